/*
 * Draws points, lines, polygons, arcs and ellipses through host calls, with the colour, width and
 * line style kept in `m_state`. The shape methods return at once while `m_visible` is false. Arcs
 * take one of two ways: one that lies flat in the sheet stays a circle, and a tilted one is
 * projected to an ellipse. Both hand the host angles that run counterclockwise, so arcs seen from
 * behind have their ends turned round first.
 */
#include "drawing/renderer_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "drawing/lines.h"

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kAngleTolerance = 1e-12;

constexpr int kMarkerSize = 7;
// The marker kinds of a point item; any other is a star.
constexpr std::int32_t kCrossPoint = 0;
constexpr std::int32_t kPlusPoint = 1;
constexpr std::int32_t kDotPoint = 3;

// A centre line too short for the host's pattern is drawn as a dash between two gaps. Lengths along the arc:
constexpr double kShortestCentreArc = 0.00381;
constexpr double kLongestCentreArc = 0.03429;
constexpr double kMiddleToDashEnd = 0.000635;
// Twice this is the shortest length above, so the two outer strokes have some length left.
constexpr double kMiddleToGapEnd = 0.001905;

double AngleAbout(const mgPoint_c& centre, const mgPoint_c& point) {
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

/// An arc that ends where it starts goes all the way round.
double EndAngle(double start, double end) {
    // The tolerance takes in rounding. Start and end at 0.5 give an end of 0.5 plus a full turn
    // instead of an empty arc.
    return std::abs(end - start) <= kAngleTolerance ? end + kFullTurn : end;
}

double RadiusOf(const uoDisplayArc_c& arc) {
    return (arc.start.ToQor() - arc.centre.ToQor()).Length();
}

}  // namespace

CSLD2DRenderer::CSLD2DRenderer(unsigned handle, qorx* host, long documentVersion)
    : m_version(documentVersion),
      m_host{handle, host},
      m_symbols(handle, host),
      m_textContext(documentVersion, handle, host) {}

CSLD2DRenderer::~CSLD2DRenderer() = default;

void CSLD2DRenderer::DrawPoint(const uoDisplayPoint_c* point) {
    if (!m_visible) return;
    const CQorPoint position = point->position.ToQor();
    const auto mark = [&](int kind, QorColour fill) {
        m_host.Call(&qorx::QORX_DrawMarkers, &position, 1, kind, kMarkerSize, m_state.colour, fill, 0);
    };
    if (point->markerKind == kDotPoint) {
        mark(kQorMarkerDot, m_state.colour);
        return;
    }
    // A kind that is neither cross nor plus passes both tests, and the two markers together make
    // the star.
    if (point->markerKind != kCrossPoint) mark(kQorMarkerPlus, kQorNoColour);
    if (point->markerKind != kPlusPoint) mark(kQorMarkerCross, kQorNoColour);
}

void CSLD2DRenderer::DrawLine(const uoDisplayLine_c* line) {
    if (!m_visible) return;
    const CQorPoint ends[] = {line->start.ToQor(), line->end.ToQor()};
    if (m_state.width != 0.0) {
        SendPolyline(m_host, ends, m_state.width, m_state.colour);
    } else {
        m_host.Call(&qorx::QORX_DrawLine, &ends[0], &ends[1], m_state.colour);
    }
}

void CSLD2DRenderer::CopyPoints(std::span<const mgPoint_c> points) {
    m_points.clear();
    for (const mgPoint_c& point : points) m_points.push_back(point.ToQor());
}

void CSLD2DRenderer::DrawPolyline(const uoDisplayPolyline_c* polyline) {
    if (!m_visible || polyline->points.empty()) return;
    CopyPoints(polyline->points);
    SendPolyline(m_host, m_points, m_state.width, m_state.colour);
}

void CSLD2DRenderer::DrawPolygon(const uoDisplayPolygon_c* polygon) {
    if (!m_visible || polygon->points.empty()) return;
    CopyPoints(polygon->points);
    // Closes the ring: four corners go out as five points.
    m_points.push_back(m_points.front());
    m_host.Call(&qorx::QORX_DrawPolygon, m_points.data(), static_cast<int>(m_points.size()), m_state.colour,
                polygon->filled != 0 ? m_state.colour : kQorNoColour);
}

void CSLD2DRenderer::DrawEllipse(const uoDisplayEllipse_c* ellipse) {
    if (!m_visible) return;
    const CQorPoint centre = ellipse->centre.ToQor();
    const CQorPoint axis = ellipse->majorAxis.ToQor();
    const double axisAngle = std::atan2(axis.y, axis.x);
    // Angles count from the major axis, because the host gets that axis as the reference: 90
    // degrees on the sheet with the axis at 30 gives 60.
    const double start = AngleAbout(ellipse->centre, ellipse->start) - axisAngle;
    const double end = EndAngle(start, AngleAbout(ellipse->centre, ellipse->end) - axisAngle);
    const double ratio = ellipse->minorRadius / ellipse->majorRadius;
    m_host.Call(&qorx::QORX_DrawEllipticArc, &centre, ellipse->majorRadius, ellipse->minorRadius,
                QOR_ArcAngleToParam(start, ratio), QOR_ArcAngleToParam(end, ratio), m_state.colour, kBlack, 0,
                -m_state.width, &axis);
}

void CSLD2DRenderer::DrawArc(const uoDisplayArc_c* arc) {
    if (!m_visible) return;
    if (arc->normal.x == 0.0 && arc->normal.y == 0.0) {
        DrawFlatArc(*arc);
    } else {
        DrawTiltedArc(*arc);
    }
}

void CSLD2DRenderer::DrawFlatArc(const uoDisplayArc_c& arc) {
    const CQorPoint centre = arc.centre.ToQor();
    const double radius = RadiusOf(arc);
    const auto draw = [&](double from, double to) {
        m_host.Call(&qorx::QORX_DrawEllipticArc, &centre, radius, radius, from, to, m_state.colour, m_state.colour,
                    arc.filled != 0, -m_state.width, nullptr);
    };

    double start = AngleAbout(arc.centre, arc.start);
    double end = AngleAbout(arc.centre, arc.end);
    if (arc.normal.z < 0.0) std::swap(start, end);
    // Has to follow the swap. Before it, the added turn would land on the start, and a full circle
    // would get a sweep of 0.
    end = EndAngle(start, end);

    // `atan2` jumps at 180 degrees: from 135 to -135 the difference is -270, and the full turn
    // makes it 90.
    const double sweep = end < start ? end - start + kFullTurn : end - start;
    const double length = sweep * radius;
    if (m_state.lineStyle == kQorCenter && length > kShortestCentreArc && length < kLongestCentreArc) {
        const double middle = start + sweep / 2.0;
        // The dash and the gaps are made here, so the host must not lay its own pattern over the
        // pieces.
        SendLineStyle(m_host, kQorContinuous);
        // Dividing a length by the radius gives an angle; the length test above rules out a zero
        // radius.
        draw(middle - kMiddleToDashEnd / radius, middle + kMiddleToDashEnd / radius);
        draw(start, middle - kMiddleToGapEnd / radius);
        draw(middle + kMiddleToGapEnd / radius, end);
        m_state.lineStyle = SendLineStyle(m_host, m_state.lineStyle);
    } else {
        draw(start, end);
    }
}

/// A circle that is tilted against the sheet shows as an ellipse.
void CSLD2DRenderer::DrawTiltedArc(const uoDisplayArc_c& arc) {
    const CQorPoint normal = arc.normal.ToQor().Normalised();
    // The direction in which the normal leans. Across it the circle keeps its full width, along it
    // the circle shrinks: normal (0.6, 0, 0.8) and radius 10 give radii 10 and 8.
    const CQorPoint tilt = CQorPoint(normal.x, normal.y, 0.0).Normalised();
    const CQorPoint majorAxis(tilt.y, -tilt.x, 0.0);
    const CQorPoint minorAxis = normal.mult(majorAxis);
    const auto parameterOf = [&](const mgPoint_c& point) {
        const CQorPoint direction = (point.ToQor() - arc.centre.ToQor()).Normalised();
        // Rounding can push the product just past 1, where `acos` has no value.
        const double angle = std::acos(std::clamp(direction.Dot(majorAxis), -1.0, 1.0));
        // `acos` covers only half a turn, so the side of the minor axis gives the sign.
        return direction.Dot(minorAxis) < 0.0 ? -angle : angle;
    };

    // From behind, the minor axis projects against `tilt`, which flips the signs, and the ends
    // swap: 30 to 90 becomes -90 to -30.
    const bool seenFromBehind = normal.z < 0.0;
    const double start = seenFromBehind ? -parameterOf(arc.end) : parameterOf(arc.start);
    const double end = seenFromBehind ? -parameterOf(arc.start) : parameterOf(arc.end);
    const CQorPoint centre(arc.centre.x, arc.centre.y, 0.0);
    const double radius = RadiusOf(arc);
    m_host.Call(&qorx::QORX_DrawEllipticArc, &centre, radius, std::abs(minorAxis.Dot(tilt)) * radius, start,
                EndAngle(start, end), m_state.colour, m_state.colour, arc.filled != 0, -m_state.width, &majorAxis);
}

void CSLD2DRenderer::DrawOutline(const std::vector<CQorPoint>& points) {
    if (!m_visible) return;
    SendLineStyle(m_host, kQorContinuous);
    SendPolyline(m_host, points, 1.0, kBlack);
    m_state.lineStyle = SendLineStyle(m_host, m_state.lineStyle);
}
