#include "parts/stl_writer.h"

#include <array>
#include <bit>
#include <cstddef>

#include "access/host_link.h"
#include "parts/strips.h"

namespace {

using Triangle = std::array<CQorPoint, kTriangleCorners>;
using Floats = std::array<float, kFloatsPerVertex>;

/// As the file has it, but for the padding at the end.
struct Facet {
    Floats normal;
    std::array<Floats, kTriangleCorners> corners;
    std::uint16_t attribute;
};
constexpr long kFacetSize = 50;
static_assert(std::endian::native == std::endian::little);
static_assert(offsetof(Facet, attribute) + sizeof(Facet::attribute) == kFacetSize);

Floats ToFloats(const CQorPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

/// Of the three vertices from `first` on; not normalised.
CQorPoint MeanNormal(const float* normals, std::size_t first) {
    const CQorPoint sum = VertexAt(normals, first) + VertexAt(normals, first + 1) + VertexAt(normals, first + 2);
    return {sum.x / kTriangleCorners, sum.y / kTriangleCorners, sum.z / kTriangleCorners};
}

void WriteFacet(int file, const Triangle& triangle, const CQorPoint& normal) {
    const auto& [a, b, c] = triangle;
    const bool reversed = (b - a).mult(c - a).Dot(normal) < 0.0;
    const Facet facet{ToFloats(normal), {ToFloats(a), ToFloats(reversed ? c : b), ToFloats(reversed ? b : c)}, 0};
    QorWriteFile(&facet, kFacetSize, file);
}

void DrawOutline(const HostLink& link, const Triangle& triangle) {
    const Triangle flat{Flattened(triangle[0]), Flattened(triangle[1]), Flattened(triangle[2])};
    link.Call(&qorx::QORX_DrawPolygon, flat.data(), kTriangleCorners, kTriangleOutlineColour, kQorNoColour);
}

}  // namespace

void CSWMeshToSTL::AddFaceTess(int stripCount, const int* stripLengths, const float* vertices, const float* normals,
                               const CQorTransform& transform) {
    if (outputOff || file == kQorNoFile) return;
    const CQorPoint origin = transform * CQorPoint();
    std::size_t vertex = 0;
    for (int strip = 0; strip < stripCount; ++strip) {
        Triangle triangle;
        for (int position = 0; position < stripLengths[strip]; ++position, ++vertex) {
            triangle = {triangle[1], triangle[2], transform * VertexAt(vertices, vertex)};
            if (position < kTriangleCorners - 1) continue;
            WriteFacet(file, triangle, transform * MeanNormal(normals, vertex - 2) - origin);
            DrawOutline({handle, host}, triangle);
            ++facetCount;
        }
    }
}
