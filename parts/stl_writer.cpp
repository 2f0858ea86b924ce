/*
 * Turns triangle strips into binary STL facets and draws the outline of each one through the host.
 * A window of three transformed vertices slides along a strip, and from the third vertex on each
 * step completes a facet.
 */
#include "parts/stl_writer.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "access/host_link.h"
#include "parts/strips.h"

namespace {

using Triangle = std::array<CQorPoint, kTriangleCorners>;

constexpr std::int16_t kFacetAttribute = 0;

/// Of the three vertices from `first` on; not normalised.
CQorPoint MeanNormal(const float* normals, std::size_t first) {
    const CQorPoint sum = VertexAt(normals, first) + VertexAt(normals, first + 1) + VertexAt(normals, first + 2);
    return {sum.x / kTriangleCorners, sum.y / kTriangleCorners, sum.z / kTriangleCorners};
}

void WritePoint(int file, const CQorPoint& point) {
    for (const double value : {point.x, point.y, point.z}) QorWriteIntelFloat(static_cast<float>(value), file);
}

/// All but the attribute word, which follows the preview.
void WriteFacet(int file, const Triangle& triangle, const CQorPoint& normal) {
    const auto& [a, b, c] = triangle;
    // Compares the winding with the stored normal. For corners (0,0,0), (1,0,0), (0,1,0) the cross
    // product is (0,0,1); a normal of (0,0,-1) gives -1, so the last two are swapped. A result of
    // zero keeps the order.
    const bool reversed = (b - a).mult(c - a).Dot(normal) < 0.0;
    WritePoint(file, normal);
    WritePoint(file, a);
    WritePoint(file, reversed ? c : b);
    WritePoint(file, reversed ? b : c);
}

void DrawOutline(const HostLink& link, const Triangle& triangle) {
    const Triangle flat{Flattened(triangle[0]), Flattened(triangle[1]), Flattened(triangle[2])};
    link.Call(&qorx::QORX_DrawPolygon, flat.data(), kTriangleCorners, kTriangleOutlineColour, kQorNoColour);
}

}  // namespace

void CSWMeshToSTL::AddFaceTess(int stripCount, const int* stripLengths, const float* vertices, const float* normals,
                               const CQorTransform& transform) {
    if (outputOff || file == kQorNoFile) return;
    // Subtracted from each transformed normal to remove the translation, which must not affect a
    // direction.
    const CQorPoint origin = transform * CQorPoint();
    std::size_t vertex = 0;
    for (int strip = 0; strip < stripCount; ++strip) {
        Triangle triangle;
        // `vertex` runs on through all strips while `position` restarts, so a strip shorter than
        // three yields no facet but its vertices are still passed over.
        for (int position = 0; position < stripLengths[strip]; ++position, ++vertex) {
            triangle = {triangle[1], triangle[2], transform * VertexAt(vertices, vertex)};
            if (position < kTriangleCorners - 1) continue;
            WriteFacet(file, triangle, transform * MeanNormal(normals, vertex - 2) - origin);
            DrawOutline({handle, host}, triangle);
            ++facetCount;
            QorWriteIntelInt(kFacetAttribute, file);
        }
    }
}
