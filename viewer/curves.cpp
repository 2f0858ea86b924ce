/*
 * Turns curves into polylines and cuts polylines to a box. ArcPoints picks the number of chords
 * from the radius and the sweep, so that flat pieces stay close to the arc. ClipLine narrows each
 * segment to the fractions inside the box, first by x and then by y, and joins neighbouring
 * results into pieces.
 */
#include "viewer/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace viewer {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
/// How far a chord may lie from its arc.
constexpr double kArcTolerance = 0.002 * kMillimetre;
constexpr double kMostChords = 360.0;

double Sweep(double start, double end) {
    const double sweep = end - start;
    // From 3π/2 to π/2 the difference of -π becomes a sweep of π. NaN passes through, for
    // ArcPoints to catch.
    return sweep < 0.0 ? std::fmod(sweep, kFullTurn) + kFullTurn : std::min(sweep, kFullTurn);
}

int ChordCount(double radius, double sweep) {
    // A chord over the angle s lies about r·s²/8 from its arc. A full turn at a radius of 1.6 mm
    // needs 62.8 chords and gets 64. For NaN, fmin gives the upper limit, so the cast stays in
    // range.
    const double needed = sweep * std::sqrt(std::abs(radius) / (8.0 * kArcTolerance));
    return static_cast<int>(std::fmin(needed, kMostChords)) + 2;
}

/// A stretch of a segment, in fractions of its length.
struct Stretch {
    double from = 0.0;
    double to = 1.0;

    /// Keeps the part where one coordinate, going from `start` to `end`, lies between `low` and `high`.
    bool Narrow(double start, double end, double low, double high) {
        const double step = end - start;
        if (!std::isfinite(step)) return false;
        // A coordinate that does not change is inside for the whole segment or not at all, and
        // would divide by zero below.
        if (step == 0.0) return start >= low && start <= high;
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        // The segment may run either way, hence the min and max. Going from 0 to 10 between 2 and
        // 4 leaves the fractions 0.2 to 0.4. Each call narrows what the previous one left.
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
        return from <= to;
    }
};

/// Clamped, because between huge ends rounding can put the point anywhere.
Point Between(const Point& start, const Point& end, double fraction, const mek::Range2D& box) {
    return {std::clamp(std::lerp(start.x, end.x, fraction), box.min.x, box.max.x),
            std::clamp(std::lerp(start.y, end.y, fraction), box.min.y, box.max.y)};
}

}  // namespace

Polyline Flatten(std::span<const CQorPoint> points) {
    Polyline line;
    line.reserve(points.size());
    for (const CQorPoint& point : points) line.push_back({point.x, point.y});
    return line;
}

Polyline ArcPoints(const Ellipse& ellipse, double start, double end) {
    const double sweep = Sweep(start, end);
    if (std::isnan(sweep)) return {};
    const int chords = ChordCount(ellipse.majorRadius, sweep);
    const Point axis{std::cos(ellipse.angle), std::sin(ellipse.angle)};
    Polyline line;
    line.reserve(chords + 1);
    for (int index = 0; index <= chords; ++index) {
        const double parameter = start + sweep * index / chords;
        const double along = ellipse.majorRadius * std::cos(parameter);
        const double across = ellipse.minorRadius * std::sin(parameter);
        line.push_back(
            {ellipse.centre.x + along * axis.x - across * axis.y, ellipse.centre.y + along * axis.y + across * axis.x});
    }
    return line;
}

std::vector<Polyline> ClipLine(const Polyline& line, const mek::Range2D& box) {
    std::vector<Polyline> pieces;
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Point& start = line[index - 1];
        const Point& end = line[index];
        Stretch inside;
        if (!inside.Narrow(start.x, end.x, box.min.x, box.max.x)) continue;
        if (!inside.Narrow(start.y, end.y, box.min.y, box.max.y)) continue;
        const Point first = Between(start, end, inside.from, box);
        // A segment that starts exactly where the last piece ended continues it. This holds for
        // unclipped joints because lerp is exact at 0 and 1.
        if (pieces.empty() || pieces.back().back() != first) pieces.push_back({first});
        pieces.back().push_back(Between(start, end, inside.to, box));
    }
    return pieces;
}

}  // namespace viewer
