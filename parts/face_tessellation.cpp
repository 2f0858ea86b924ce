/*
 * Reads the triangle strips of one face and feeds them to the renderer, a 2D host, or the STL and
 * VRML writers. Reading keeps the strip lengths, vertices and normals and passes over the other
 * geometry data, whose layout depends on the archive's version. The strip count is set only once
 * the arrays are known to hold all strips, and the 2D output relies on that, since it walks them
 * without bounds tests. Visual properties are read after the geometry, by display state.
 */
#include "parts/face_tessellation.h"

#include <algorithm>
#include <array>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"
#include "access/host_link.h"
#include "model/visual_properties.h"
#include "parts/mesh_renderer.h"
#include "parts/stl_writer.h"
#include "parts/strips.h"
#include "parts/vrml_writer.h"

REGISTER_ARCHIVE_CLASS(uoTempFaceTessData_c);

namespace {

constexpr int kDoublesPerBox = 10;
constexpr int kDoublesPerVector = 3;

void SkipStripCodes(fakemfc::CArchive& archive, unsigned long version) {
    // Version 900 has none of these arrays, 1300 has four, 1400 has five and 3000 has three.
    if (version >= 990) SkipDynArray(archive, 2);  // the codes and their strides
    if (version >= 1332) SkipDynArray(archive);
    if (version >= 1254 && version < 2673) SkipDynArray(archive, 2);
}

void SkipValueList(fakemfc::CArchive& archive, unsigned long version) {
    // Before version 817 the list is an array without a flag; later a flag comes first, and the
    // count and the values follow only if it is set.
    if (version < 817) {
        SkipDynArray(archive);
    } else if (archive.GetFlag()) {
        archive.Skip<float>(archive.ReadIntCount(sizeof(float)));
    }
}

void SkipBoundsAndFlags(fakemfc::CArchive& archive, unsigned long version) {
    archive.Skip<std::int32_t>(2);
    archive.Skip<double>(kDoublesPerBox);
    // An upper bound marks a field that later versions no longer store, so it must not be read
    // there.
    if (version < 4458) archive.Skip<double>();
    if (version >= 1182 && version < 2012) archive.Skip<std::int32_t>();
    if (version >= 1254) archive.Skip<std::int32_t>();
    if (version >= 1276 && version < 3182) SkipDynArray(archive);
    if (version >= 1674) archive.Skip<std::int32_t>();
    if (version >= 2090) archive.Skip<std::int32_t>();
    if (version >= 2107) archive.Skip<std::int32_t>(2);
    if (version >= 2107) archive.Skip<float>(4);
}

void SkipOptionalRecords(fakemfc::CArchive& archive, unsigned long version) {
    // `GetFlag` consumes data, so the version test has to stand first: an older archive has no
    // flag to read.
    if (version >= 2305 && archive.GetFlag()) SkipDynArray(archive);
    if (version >= 2305 && archive.GetFlag()) SkipDynArray(archive, 2);
    if (version >= 4199 && archive.GetFlag()) {
        ReadOptionalDynArray(archive);
        ReadOptionalDynArray(archive);
    }
    if (version >= 2407 && archive.GetFlag()) uoFaceTessAuxRecord::Skip(archive, version);
    if (version >= 8000) archive.Skip<std::int32_t>();
    if (version >= 2597 && version < 3196) archive.ReadObject();  // the exact surface
}

/// The number of 32-bit values in an array; none when its elements are not made of such values.
std::size_t CountValues(const DynArray& array) {
    // Elements of 12 bytes pass, as 12 % 4 is 0. An array with elements of 6 bytes counts as 0
    // values, so `HoldsStrips` accepts no vertices from it.
    const bool fits = array && array.GetHeader()->elementSize % sizeof(float) == 0;
    return fits ? array.As<float>().size() : 0;
}

}  // namespace

void uoFaceTessAuxRecord::Skip(fakemfc::CArchive& archive, unsigned long version) {
    archive.Skip<std::int32_t>(2);
    SkipDynArray(archive, 2);
    archive.Skip<std::int32_t>();
    SkipDynArray(archive, 3);
    if (version >= 2418 && archive.GetFlag()) archive.Skip<double>(3 * kDoublesPerVector);
}

void uoFaceTessRecord::Read(fakemfc::CArchive& archive, unsigned long version) {
    archive.Skip<std::int32_t>();
    // A face whose reading fails can still be referred to, so it has no strips until they are checked.
    const auto storedCount = archive.Get<std::int32_t>();
    stripLengths = DynArrayRead(archive);
    vertices = DynArrayRead(archive);
    normals = DynArrayRead(archive);
    // The check needs all three arrays, so it comes after the last of them and before any of the
    // version-dependent data.
    if (!HoldsStrips(storedCount)) throw fakemfc::CArchiveException("the arrays of a face do not hold its strips");
    stripCount = storedCount;
    SkipStripCodes(archive, version);
    SkipValueList(archive, version);
    SkipBoundsAndFlags(archive, version);
    SkipOptionalRecords(archive, version);
}

bool uoFaceTessRecord::HoldsStrips(int count) const {
    // A count below the number of stored lengths is accepted, and the lengths behind it are
    // ignored.
    if (count < 0 || static_cast<std::size_t>(count) > CountValues(stripLengths)) return false;
    // The sum has 64 bits because the lengths together can exceed 32; even the largest count of
    // the largest lengths stays below 2^62.
    std::uint64_t vertexCount = 0;
    for (const int length : stripLengths.As<const int>().first(count)) {
        // A negative length would wrap in the unsigned sum and could cancel out others.
        if (length < 0) return false;
        vertexCount += length;
    }
    // Strips of 4 and 3 need 7 vertices in both arrays, so the shorter one decides. The division
    // drops an incomplete vertex at the end.
    return vertexCount <= std::min(CountValues(vertices), CountValues(normals)) / kFloatsPerVertex;
}

void uoFaceTessRecord::Build2D(unsigned handle, qorx* host, const CQorTransform& transform,
                               const CQorPoint& offset) const {
    // A host without wide polylines takes no 2D graphics of a model at all.
    const HostLink link{handle, host};
    if (!link.Has(&qorx::QORX_DrawWidePolyline) || !link.Has(&qorx::QORX_DrawPolygon)) return;

    const float* const points = GetVertices();
    // Runs on across the strips, whose vertices lie one behind the other in a single array.
    std::size_t vertex = 0;
    for (const int length : GetStripLengths()) {
        std::array<CQorPoint, kTriangleCorners + 1> outline;
        for (int position = 0; position < length; ++position) {
            const CQorPoint point = Flattened(transform * VertexAt(points, vertex++)) + offset;
            // Moves a window of three points along the strip and repeats its first point to close
            // the outline. Points A, B, C and D give A-B-C-A and then B-C-D-B.
            outline = {outline[1], outline[2], point, outline[1]};
            // The first two points only fill the window. A strip of fewer than three draws
            // nothing, but its vertices are still counted, so the next strip starts at the right
            // place.
            if (position < kTriangleCorners - 1) continue;
            link.Call(&qorx::QORX_DrawPolygon, outline.data(), static_cast<int>(outline.size()), kTriangleOutlineColour,
                      kQorNoColour);
        }
    }
}

void uoFaceTessRecord::BuildSTL(unsigned /*handle*/, qorx* /*host*/, CSWMeshToSTL& writer,
                                const CQorTransform& transform) const {
    writer.AddFaceTess(stripCount, GetStripLengths().data(), GetVertices(), GetNormals(), transform);
}

void uoFaceTessRecord::BuildVRML(unsigned /*handle*/, qorx* /*host*/, CSWMeshToVRML& writer,
                                 const CQorTransform& transform, unsigned long colour) const {
    writer.AddFaceTess(stripCount, GetStripLengths().data(), GetVertices(), GetNormals(), transform, colour);
}

void uoTempFaceTessData_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    record.Read(archive, version);
    m_displayStates.Read(archive, version, ReadVisualProperties);
    if (version >= 4056) archive.Skip<std::int32_t>();
    if (version >= 4477) archive.Skip<std::int32_t>();
    if (version >= 4611)
        archive.Skip<std::int32_t>(2 * archive.ReadIntCount(2 * sizeof(std::int32_t)));  // by display state
    if (version >= 5121) archive.Skip<std::int32_t>();
}

void uoTempFaceTessData_c::Build(CSLD3DMeshRenderer* renderer, std::int32_t displayState) const {
    const moVisualProperties_c* const properties =
        explicitProperties != nullptr ? explicitProperties : m_displayStates.Find(displayState);
    const Appearance appearance = Appearance().Override(properties);
    renderer->AddFaceTess(record.GetVertices(), record.GetNormals(), record.GetStripLengths().data(), record.stripCount,
                          static_cast<long>(appearance.colour), appearance.transparency, properties != nullptr);
}
