/*
 * Flattens a model into triangles and edges in the sheet's coordinates. For each visible face,
 * `AddTriangles` unrolls the strips and `AddEdges` then looks for borders and outlines among the
 * triangles just added. The eye looks down the z axis, so a greater z is nearer, and the triangles
 * end up sorted from back to front.
 */
#include "viewer/projection.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

namespace viewer {
namespace {

using Triangle = Projection::Triangle;

/// One side of a triangle, its ends in ascending order.
struct Side {
    Projection::Edge ends;
    bool facesTheEye;
};

// Holds references, so the point must outlive the key. Keys compare by x, then y, then z.
auto Key(const CQorPoint& point) {
    return std::tie(point.x, point.y, point.z);
}

auto Key(const Projection::Edge& edge) {
    return std::tuple_cat(Key(edge[0]), Key(edge[1]));
}

// The sum orders triangles just as the mean would.
double Depth(const Triangle& triangle) {
    return triangle.corners[0].z + triangle.corners[1].z + triangle.corners[2].z;
}

// Slides a window of three corners along each strip, so a strip of 5 vertices gives at most 3
// triangles. `next` counts coordinates and runs on from strip to strip.
void AddTriangles(Projection& projection, const PlacedFace& face, const CQorTransform& transform) {
    std::size_t next = 0;
    for (const int length : face.stripLengths) {
        std::array<CQorPoint, 3> last;
        for (int index = 0; index < length; ++index, next += 3) {
            last = {last[1], last[2], transform * PointAt(face.vertices, next)};
            Triangle triangle{last, face.appearance};
            // Without an area, or with a number that is not finite, there is no normal of length 1.
            if (index < 2 || !(triangle.Normal().Length() > 0.5)) continue;
            // Subtracting the moved origin removes the shift and leaves only the turn and scale,
            // as a direction needs.
            const CQorPoint outwards = transform * PointAt(face.normals, next) - transform * CQorPoint();
            // The winding alternates along a strip; the stored normal settles which side is out,
            // and swapping two corners turns the triangle over.
            if (triangle.Normal().Dot(outwards) < 0.0) std::swap(triangle.corners[0], triangle.corners[1]);
            for (const CQorPoint& corner : last) projection.bounds.Union({corner, corner});
            projection.triangles.push_back(triangle);
        }
    }
}

/// Within a face, a side is no edge when it joins two triangles that face the same way.
void AddEdges(std::vector<Projection::Edge>& edges, std::span<const Triangle> face) {
    std::vector<Side> sides;
    for (const Triangle& triangle : face) {
        const bool facesTheEye = triangle.Normal().z > 0.0;
        const auto& [a, b, c] = triangle.corners;
        for (Projection::Edge ends : {Projection::Edge{a, b}, {b, c}, {c, a}}) {
            // Neighbours may run along their common side in opposite directions; ordering the ends
            // makes the two equal.
            if (Key(ends[1]) < Key(ends[0])) std::swap(ends[0], ends[1]);
            sides.push_back({ends, facesTheEye});
        }
    }
    std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return Key(a.ends) < Key(b.ends); });
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        const bool isShared = index + 1 < sides.size() && sides[index + 1].ends == side.ends;
        // The increment skips the partner of a shared side. A lone side is a border, and a pair
        // that faces both ways is an outline. A flat square of two triangles has 6 sides: the
        // diagonal's pair drops out and 4 edges remain.
        if (!isShared || sides[++index].facesTheEye != side.facesTheEye) edges.push_back(side.ends);
    }
}

}  // namespace

Projection Project(const Model& model, const CQorTransform& toSheet, bool withEdges) {
    Projection projection;
    model.ForEachVisibleFace([&](const PlacedFace& placed) {
        const std::size_t first = projection.triangles.size();
        AddTriangles(projection, placed, toSheet * placed.placement);
        // Needs this face's triangles still together at the end of the list, so it must come
        // before the sort by depth.
        if (withEdges) AddEdges(projection.edges, std::span(projection.triangles).subspan(first));
    });
    // Triangles of equal depth keep the model's order.
    std::stable_sort(projection.triangles.begin(), projection.triangles.end(),
                     [](const Triangle& a, const Triangle& b) { return Depth(a) < Depth(b); });

    // Two faces share most edges.
    std::vector<Projection::Edge>& edges = projection.edges;
    // `std::unique` drops only adjacent duplicates, hence the sort. A cube's 6 faces give 24
    // edges, of which 12 remain if shared corners match exactly.
    std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return Key(a) < Key(b); });
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return projection;
}

}  // namespace viewer
