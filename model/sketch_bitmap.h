#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "access/archive/archive_strings.h"
#include "access/archive/object.h"
#include "model/xform.h"

/// The size and place of a sketch picture. Its pixels are in a stream of their own.
class moSketchBitmapData_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    /// The lower left corner.
    mgPoint_c origin;
    double pixelHeight = 0.001;
    double pixelWidth = 0.001;
    double angle = 0.0;
    /// In pixels, as stored: nothing has checked them against the picture's stream.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t since1828 = 0;
    /// Within the storage "Contents".
    fakemfc::CString streamName;
    std::array<std::int32_t, 4> since2993{};
    /// Non-zero: four bytes to a pixel, not three.
    std::int32_t hasAlpha = 0;
    /// Never filled: the mask that may follow in the stream is passed over.
    std::vector<std::uint8_t> mask;
};

/// A picture on a drawing sheet.
class moSketchBitmap_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    std::optional<mgXform_c> placement;
    /// May be null.
    moSketchBitmapData_c* data = nullptr;
    /// From 1.
    std::int32_t sheet = 0;
    mgPoint_c position;
    double scale = 0.0;
};
