/*
 * Mirrors and transforms the geometry of a symbol in place. Points go through the transform whole,
 * but an arc is stored as centre, radius and angles, so the scale and the turn for it are first
 * taken out of the matrix. Texts change in position alone.
 */
#include "symbols/symbol_def.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The angle by which `transform` turns about z; 0 when it has none to tell, as with a zero scale.
double RotationAboutZ(const CQorTransform& transform, double scale) {
    const auto& matrix = transform.GetMatrix().m;
    const double cosine = matrix[0] / scale;
    // 0 / 0 is NaN, which clamp would let through into the angles of the arcs.
    if (std::isnan(cosine)) return 0.0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
    // acos yields 0 to pi, so a turn of -30 degrees comes out as 30 and gets its sign here.
    return matrix[4] < 0.0 ? -angle : angle;
}

}  // namespace

CSLDSymbolArc::CSLDSymbolArc(CQorPoint arcCentre, double arcRadius, double start, double end, bool arcFlag)
    : centre(arcCentre), radius(arcRadius), startAngle(start), endAngle(end), flag(arcFlag) {}

CSLDSymbolTextItem::CSLDSymbolTextItem(CQorPoint itemPosition, mek::BasicString<wchar_t> itemText)
    : position(itemPosition), text(std::move(itemText)) {}

void CSLDSymbolDef::Mirror() {
    for (auto& polyline : polylines) {
        for (auto& point : polyline.points) point.y = -point.y;
    }
    for (auto& arc : arcs) {
        arc.centre.y = -arc.centre.y;
        // Negating an angle reverses the direction of travel, so the ends swap as well: 0 to 90
        // degrees becomes -90 to 0.
        arc.startAngle = -std::exchange(arc.endAngle, -arc.startAngle);
    }
    for (auto& item : texts) item.position.y = -item.position.y;
}

void CSLDSymbolDef::Transform(const CQorTransform& transform) {
    for (auto& polyline : polylines) {
        for (auto& point : polyline.points) point = transform * point;
    }
    const double scale = transform.GetScaleR().x;
    const double rotation = RotationAboutZ(transform, scale);
    for (auto& arc : arcs) {
        arc.centre = transform * arc.centre;
        arc.radius *= scale;
        arc.startAngle += rotation;
        arc.endAngle += rotation;
    }
    for (auto& item : texts) item.position = transform * item.position;
}
