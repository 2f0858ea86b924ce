#pragma once

#include <span>
#include <vector>

#include "viewer/figures.h"

namespace viewer {

/// The points without their z.
Polyline Flatten(std::span<const CQorPoint> points);

struct Ellipse {
    Point centre;
    double majorRadius = 0.0;
    double minorRadius = 0.0;
    /// Of the major axis.
    double angle = 0.0;
};

/// The arc counter-clockwise from the parameter `start` to `end`, once round at most; empty when they are no numbers.
Polyline ArcPoints(const Ellipse& ellipse, double start, double end);

/// The pieces of the line that lie in the box. Segments with an end that is no finite point are left out.
std::vector<Polyline> ClipLine(const Polyline& line, const mek::Range2D& box);

}  // namespace viewer
