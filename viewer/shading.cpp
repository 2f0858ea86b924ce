#include "viewer/shading.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "viewer/raster.h"

namespace viewer {
namespace {

/// The light comes from behind the eye, somewhat from above and from the right: in the authors' prints a face on top is
/// the lightest and one to the left the darkest. Yet most faces there are light, so one that turns from the light keeps
/// most of its colour, and one that faces it has all.
constexpr CQorPoint kTowardsLight(0.2, 0.4, 0.894);
constexpr double kAmbientLight = 0.6;
constexpr double kDirectLight = 0.4;

constexpr double kEdgeWidth = 1.0;
/// Keeps the outermost edges off the border of the raster.
constexpr double kMargin = 1.0 * kMillimetre;
constexpr double kMostSamplesPerEdge = 4000.0;

Rgb Lit(QorColour colour, const CQorPoint& normal) {
    const double light = kAmbientLight + kDirectLight * std::abs(normal.Dot(kTowardsLight));
    const Rgb rgb = ToRgb(colour);
    return {rgb.red * light, rgb.green * light, rgb.blue * light};
}

std::optional<mek::Range2D> AreaToPaint(const CQorRange& model, const CQorRange& sheet,
                                        const std::vector<Polyline>& clip) {
    CQorRange inside = clip.empty() ? sheet : CQorRange::Empty();
    for (const Polyline& polygon : clip) {
        for (const Point& point : polygon) inside.Union({{point.x, point.y, 0.0}, {point.x, point.y, 0.0}});
    }
    const Point low{std::max({model.min.x - kMargin, sheet.min.x, inside.min.x}),
                    std::max({model.min.y - kMargin, sheet.min.y, inside.min.y})};
    const Point high{std::min({model.max.x + kMargin, sheet.max.x, inside.max.x}),
                     std::min({model.max.y + kMargin, sheet.max.y, inside.max.y})};
    if (!(high.x > low.x && high.y > low.y) || !std::isfinite((high.x - low.x) + (high.y - low.y))) return std::nullopt;
    return mek::Range2D{low, high};
}

void AddStretch(std::vector<Shape>& lines, const CQorPoint& from, const CQorPoint& to, bool hidden,
                const ViewStyle& style) {
    if (hidden && style.hiddenEdges == ViewStyle::HiddenEdges::kLeftOut) return;
    const bool dashed = hidden && style.hiddenEdges == ViewStyle::HiddenEdges::kDashed;
    lines.push_back({.points = {{from.x, from.y}, {to.x, to.y}},
                     .width = kEdgeWidth,
                     .style = dashed ? kQorHidden : kQorContinuous});
}

/// Walks along the edge pixel by pixel, and cuts it where it passes behind something or comes out again.
void AddEdge(std::vector<Shape>& lines, const Projection::Edge& edge, const Raster& raster, const ViewStyle& style) {
    const CQorPoint along = edge[1] - edge[0];
    const double steps = std::fmin(std::ceil(std::hypot(along.x, along.y) / raster.PixelSize()), kMostSamplesPerEdge);
    const auto at = [&](double step) { return edge[0] + along * (step / steps); };
    for (int start = 0, end = 0; start < steps; start = end) {
        const bool hidden = raster.Hides(at(start + 0.5));
        while (++end < steps && raster.Hides(at(end + 0.5)) == hidden) continue;
        AddStretch(lines, at(start), at(end), hidden, style);
    }
}

}  // namespace

ModelView PaintModel(const Projection& projection, const ViewStyle& style, const CQorRange& sheet,
                     const std::vector<Polyline>& clip) {
    ModelView view{.clip = clip};
    const std::optional<mek::Range2D> area = AreaToPaint(projection.bounds, sheet, clip);
    if (!area) return view;

    Raster raster(*area);
    // What is translucent goes over all that is opaque, and only with the side that faces the eye.
    for (const bool opaque : {true, false}) {
        for (const Projection::Triangle& triangle : projection.triangles) {
            const double opacity = style.shaded ? triangle.appearance.opacity : 1.0;
            const CQorPoint normal = triangle.Normal();
            if (opaque ? opacity < 1.0 : opacity >= 1.0 || normal.z < 0.0) continue;
            raster.Fill(triangle.corners, Lit(triangle.appearance.colour, normal), opacity);
        }
    }
    for (const Projection::Edge& edge : projection.edges) AddEdge(view.edges, edge, raster, style);
    if (style.shaded) view.shading = raster.TakePicture();
    return view;
}

}  // namespace viewer
