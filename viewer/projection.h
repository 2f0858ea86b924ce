#pragma once

#include <array>
#include <vector>

#include "viewer/model.h"

namespace viewer {

/// A model's visible components in the coordinates of a sheet, with z towards the eye. Every number is finite.
struct Projection {
    struct Triangle {
        /// Counter-clockwise when seen from outside the body.
        std::array<CQorPoint, 3> corners;
        Appearance appearance;

        CQorPoint Normal() const { return (corners[1] - corners[0]).mult(corners[2] - corners[0]).Normalised(); }
    };
    using Edge = std::array<CQorPoint, 2>;

    /// Back to front.
    std::vector<Triangle> triangles;
    /// The borders of the faces, and the lines along which a face turns away from the eye.
    std::vector<Edge> edges;
    CQorRange bounds = CQorRange::Empty();
};

Projection Project(const Model& model, const CQorTransform& toSheet, bool withEdges);

}  // namespace viewer
