#pragma once

#include <array>
#include <cstdint>

#include "access/archive/collections.h"
#include "model/line_fonts.h"

struct moLineAttr {
    void Read(fakemfc::CArchive& archive);

    std::int32_t colour = -1;
    std::int16_t style = -1;
    /// Before version 4100; `format` from then on.
    std::int16_t widthCode = -1;
    uiLineFormat_c format;
};

struct moDisplayAttr {
    void Read(fakemfc::CArchive& archive);

    std::int16_t layer = -1;
    std::uint16_t overrides = 0;
    std::int32_t visible = 1;
    moLineAttr line;
};

/// How a drawing view draws the edges of some components.
class moComponentProperty : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    moDisplayAttr displayAttributes;
    /// By line type.
    std::array<uiLFConfig_c, 27> lineFonts;
    std::int32_t since5244 = 0;
};

/// A component property and the components that it applies to. Several views may share one holder.
class moComponentPropertyHolder : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    fakemfc::CObject* component = nullptr;
    fakemfc::CString name;
    /// May be null.
    moComponentProperty* property = nullptr;
    fakemfc::CDWordArray ids;
    std::array<std::int32_t, 2> since4152{};
};
