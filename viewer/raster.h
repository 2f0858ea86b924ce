#pragma once

#include <array>
#include <vector>

#include "viewer/figures.h"

namespace viewer {

/// A grid of pixels over a part of the sheet, each with the colour and the depth of what is nearest there. The order
/// of the triangles alone would not do: long ones overlap their neighbours both ways.
class Raster {
public:
    /// `area` must have a finite size above zero.
    explicit Raster(const mek::Range2D& area);

    double PixelSize() const { return m_pixelSize; }

    /// Blends the colour in where nothing opaque lies in front of the triangle.
    void Fill(std::array<CQorPoint, 3> corners, const Rgb& colour, double opacity);
    /// Whether something opaque lies in front of a point of the area, and of its surroundings too.
    bool Hides(const CQorPoint& point) const;

    /// Transparent where nothing was filled. Ends the filling.
    Picture TakePicture();

private:
    /// To columns and rows, with the centres of the pixels on whole numbers.
    CQorPoint ToGrid(const CQorPoint& point) const;
    void FillRow(int row, CQorPoint from, CQorPoint to, std::uint32_t pixel);

    mek::Range2D m_area;
    double m_pixelSize;
    Bitmap m_bitmap;
    std::vector<double> m_depths;
};

}  // namespace viewer
