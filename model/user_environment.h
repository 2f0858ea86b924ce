#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "access/archive/archive_strings.h"
#include "model/xform.h"

/// How the document's window was split into views.
class uiSplitterInfo_c : public fakemfc::CObject {
public:
    static constexpr std::size_t kMaxCells = 4;

    struct Cell {
        void Read(fakemfc::CArchive& archive);

        mgXform_c firstPlacement;
        mgXform_c secondPlacement;
        std::int32_t firstWord = -1;
        std::int32_t secondWord = -1;
        double scale = -1.0;
        fakemfc::CString name;
    };

    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    std::uint16_t rows = 1;
    std::uint16_t columns = 1;
    std::array<std::uint16_t, 6> sizes{};
    /// Row by row. Cells beyond `kMaxCells` are read and dropped.
    std::vector<Cell> cells;
};

/// The state of the author's window. No output uses it.
class uiUserModelEnv_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    fakemfc::CString name;
    uiSplitterInfo_c firstSplitter;
    uiSplitterInfo_c secondSplitter;
    std::array<std::int32_t, 2> since904{-1, -1};
    std::array<std::int32_t, 2> since2278{};
    std::int32_t since3926 = 0;
};
