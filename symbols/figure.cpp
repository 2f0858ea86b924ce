/*
 * Turns a constant figure into a symbol definition, shape by shape. The overload of `Add` for a
 * shape's type puts it among the polylines, arcs or texts.
 */
#include "symbols/figure.h"

#include <algorithm>
#include <initializer_list>

namespace symbols {
namespace {

CQorPoint InPlane(Point point) {
    return {point.x, point.y, 0.0};
}

// Has to name the shapes whose `Add` makes a polyline. It serves only to reserve room, so a
// mismatch would cost time or memory but not change the result.
bool IsPolyline(const Shape& shape) {
    return std::holds_alternative<Line>(shape) || std::holds_alternative<Triangle>(shape);
}

CSLDSymbolPolyline MakePolyline(std::initializer_list<Point> points) {
    CSLDSymbolPolyline polyline;
    polyline.points.reserve(points.size());
    for (const Point point : points) polyline.AddPoint(InPlane(point));
    return polyline;
}

void Add(CSLDSymbolDef& def, const Line& line) {
    def.AddPolyline(MakePolyline({line.from, line.to}));
}

// Three corners give four points, the first repeated to close the outline.
void Add(CSLDSymbolDef& def, const Triangle& triangle) {
    def.AddPolyline(MakePolyline({triangle.first, triangle.second, triangle.third, triangle.first}));
}

void Add(CSLDSymbolDef& def, const Arc& arc) {
    def.AddArc({InPlane(arc.centre), arc.radius, arc.start, arc.end, arc.filled});
}

void Add(CSLDSymbolDef& def, const Circle& circle) {
    Add(def, Arc{circle.centre, circle.radius, 0.0, kFullTurn});
}

void Add(CSLDSymbolDef& def, const Text& text) {
    def.AddTextItem({InPlane(text.position), text.text});
}

}  // namespace

CSLDSymbolDef MakeDefinition(Figure figure) {
    CSLDSymbolDef def;
    def.polylines.reserve(std::count_if(figure.begin(), figure.end(), IsPolyline));
    for (const Shape& shape : figure) {
        // A new alternative in `Shape` needs its own `Add`, or this does not compile.
        std::visit([&def](const auto& item) { Add(def, item); }, shape);
    }
    return def;
}

}  // namespace symbols
