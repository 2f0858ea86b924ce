#pragma once

#include <vector>

#include "viewer/figures.h"
#include "viewer/projection.h"

namespace viewer {

/// How a view shows its model.
struct ViewStyle {
    enum class HiddenEdges { kSolid, kDashed, kLeftOut };

    bool shaded = true;
    bool edges = false;
    HiddenEdges hiddenEdges = HiddenEdges::kLeftOut;
};

/// Paints what lies on `sheet` of the projection, and inside the polygons of `clip` when there are any.
ModelView PaintModel(const Projection& projection, const ViewStyle& style, const CQorRange& sheet,
                     const std::vector<Polyline>& clip);

}  // namespace viewer
