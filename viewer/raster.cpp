/*
 * Turns triangles on a sheet into pixels with depths, so that edges can be tested against them and
 * the result taken as a picture. `Fill` moves the corners to the grid and cuts the triangle into
 * rows, and `FillRow` tests and blends the pixels of a row. Depths grow towards the eye and only
 * opaque pixels set them, so opaque triangles must be filled before translucent ones: an opaque
 * one that came later would wipe out a translucent one in front of it.
 */
#include "viewer/raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace viewer {
namespace {

constexpr double kFinestPixel = 0.1 * kMillimetre;
constexpr double kMostPixelsPerSide = 2000.0;

/// The first whole number from `position` on, kept from 0 to `count`.
int FirstIndex(double position, int count) {
    // Clamped while still a double, because casting one beyond the range of int is undefined. With
    // a count of 10, 2.3 gives 3, -4 gives 0 and 12.5 gives 10.
    return static_cast<int>(std::fmin(std::fmax(std::ceil(position), 0.0), count));
}

CQorPoint AtRow(const CQorPoint& from, const CQorPoint& to, int row) {
    return from + (to - from) * ((row - from.y) / (to.y - from.y));
}

// The sums are not clamped, so colours must come multiplied by their alpha, or a channel could
// spill into the next.
std::uint32_t Over(std::uint32_t above, std::uint32_t below) {
    const std::uint32_t through = kFullChannel - (above >> kAlphaShift);
    for (int shift = 0; through != 0 && shift <= kAlphaShift; shift += CHAR_BIT) {
        above += (below >> shift & kFullChannel) * through / kFullChannel << shift;
    }
    return above;
}

}  // namespace

Raster::Raster(const mek::Range2D& area) : m_area(area) {
    const Point size{area.max.x - area.min.x, area.max.y - area.min.y};
    // An area 400 mm wide gets pixels of 0.2 mm; one 50 mm wide stays at 0.1 mm.
    m_pixelSize = std::max(kFinestPixel, std::max(size.x, size.y) / kMostPixelsPerSide);
    m_bitmap.width = static_cast<int>(size.x / m_pixelSize) + 1;
    m_bitmap.height = static_cast<int>(size.y / m_pixelSize) + 1;
    m_bitmap.pixels.resize(m_bitmap.width * m_bitmap.height);
    m_depths.resize(m_bitmap.pixels.size(), -std::numeric_limits<double>::infinity());
}

void Raster::Fill(std::array<CQorPoint, 3> corners, const Rgb& colour, double opacity) {
    for (CQorPoint& corner : corners) corner = ToGrid(corner);
    std::sort(corners.begin(), corners.end(), [](const CQorPoint& a, const CQorPoint& b) { return a.y < b.y; });
    const auto& [top, middle, bottom] = corners;
    const std::uint32_t pixel = ToPixel(colour, opacity);
    const int endRow = FirstIndex(bottom.y, m_bitmap.height);
    for (int row = FirstIndex(top.y, m_bitmap.height); row < endRow; ++row) {
        // Here `top.y <= row < bottom.y`, and the chosen short side spans the row likewise, so
        // `AtRow` never divides by zero.
        const CQorPoint onShortSide = row < middle.y ? AtRow(top, middle, row) : AtRow(middle, bottom, row);
        FillRow(row, AtRow(top, bottom, row), onShortSide, pixel);
    }
}

void Raster::FillRow(int row, CQorPoint from, CQorPoint to, std::uint32_t pixel) {
    if (to.x < from.x) std::swap(from, to);
    const bool isOpaque = pixel >> kAlphaShift == kFullChannel;
    // Equal ends make this infinite or NaN, but then the loop below has no columns.
    const double slope = (to.z - from.z) / (to.x - from.x);
    const int endColumn = FirstIndex(to.x, m_bitmap.width);
    for (int column = FirstIndex(from.x, m_bitmap.width); column < endColumn; ++column) {
        const int index = row * m_bitmap.width + column;
        const double depth = from.z + (column - from.x) * slope;
        if (depth < m_depths[index]) continue;
        if (isOpaque) m_depths[index] = depth;
        m_bitmap.pixels[index] = Over(pixel, m_bitmap.pixels[index]);
    }
}

bool Raster::Hides(const CQorPoint& point) const {
    // An edge lies between pixels, on the very faces that fill them: so the four around it decide, with some slack.
    const CQorPoint place = ToGrid(point);
    for (const double y : {place.y - 1.0, place.y}) {
        for (const double x : {place.x - 1.0, place.x}) {
            const int index = FirstIndex(y, m_bitmap.height - 1) * m_bitmap.width + FirstIndex(x, m_bitmap.width - 1);
            // An unfilled pixel has a depth of minus infinity, so a single one among the four
            // leaves the point visible.
            if (m_depths[index] <= point.z + m_pixelSize) return false;
        }
    }
    return true;
}

Picture Raster::TakePicture() {
    const Point topLeft{m_area.min.x, m_area.max.y};
    const Point bottomRight{topLeft.x + m_bitmap.width * m_pixelSize, topLeft.y - m_bitmap.height * m_pixelSize};
    return {std::move(m_bitmap), {{topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}}};
}

CQorPoint Raster::ToGrid(const CQorPoint& point) const {
    // The half pixel puts the first centre on 0. Rows count downwards while y grows upwards.
    return {(point.x - m_area.min.x) / m_pixelSize - 0.5, (m_area.max.y - point.y) / m_pixelSize - 0.5, point.z};
}

}  // namespace viewer
