#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/colour.h"

namespace viewer {

/// Top row first, in cairo's form: each pixel is 0xAARRGGBB, with the colour already multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

inline constexpr int kAlphaShift = 24;

/// Values beyond 0 and 1 count as these, and NaN as 0.
std::uint32_t ToPixel(const Rgb& colour, double opacity);

/// The picture in the bytes of a BMP file; without pixels when they are none or a damaged one.
Bitmap LoadBitmap(const std::string& bytes);

}  // namespace viewer
