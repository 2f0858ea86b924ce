#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/overlay.h"
#include "host/qorx.h"
#include "viewer/bitmap.h"

// What a sheet is made of. Lengths are metres, y is up and angles are radians counter-clockwise. The numbers are the
// document's and may be anything, infinite and NaN included.
namespace viewer {

using Point = mek::Point2D<double>;
using Polyline = std::vector<Point>;

inline constexpr double kMillimetre = 0.001;

/// A line through points, whose inside may be filled.
struct Shape {
    Polyline points;
    QorColour colour = 0;
    QorColour fill = kQorNoColour;
    /// In the library's units.
    double width = 0.0;
    EQorLineStyle style = kQorContinuous;
};

/// A font as the library's text operations describe it.
struct Font {
    std::string face;
    double height = 0.0;
    double characterWidth = 0.0;
    unsigned style = 0;
};

struct Text {
    /// UTF-8.
    std::string text;
    Font font;
    /// On the bottom of the line, below the descenders: its start, or its middle when `centred`.
    Point position;
    bool centred = false;
    double angle = 0.0;
    QorColour colour = 0;
};

/// Without pixels it shows as its frame.
struct Picture {
    Bitmap bitmap;
    mek::CQorOverlay::Corners corners;
};

/// A model as one view shows it.
struct ModelView {
    std::optional<Picture> shading{};
    std::vector<Shape> edges{};
    /// Only what lies inside these polygons shows; everything when there are none.
    std::vector<Polyline> clip;
};

using Figure = std::variant<Shape, Text, Picture, ModelView>;

}  // namespace viewer
