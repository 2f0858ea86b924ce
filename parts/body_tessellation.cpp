/*
 * Reads a body as an array of faces and passes each drawing or export call on to them. The
 * renderer is told the size of the body before the first face and is closed after the last, while
 * the other outputs simply visit the faces in order. Explicit face properties are removed in two
 * steps, first collected without duplicates and then released.
 */
#include "parts/body_tessellation.h"

#include <utility>

#include "access/archive/archive_version.h"
#include "model/visual_properties.h"
#include "parts/mesh_renderer.h"
#include "parts/strips.h"

REGISTER_ARCHIVE_CLASS(uoBodyPropInfo_c);
REGISTER_ARCHIVE_CLASS(uoTempBodyTessData_c);

void uoBodyPropInfo_c::Serialize(fakemfc::CArchive& archive) {
    archive >> visualProperties;
    for (std::int32_t& value : values) archive >> value;
}

void uoTempBodyTessData_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    ClaimElements<uoTempFaceTessData_c>(archive);
    if (version >= 1287) archive.Skip<std::int32_t>();
    if (version >= 2091) archive.Skip<std::int32_t>();
    if (version >= 2131) archive.Skip<std::int32_t>();
    if (version >= 2891) ReadProperties(archive, version);
    if (version >= 4056) ReadAppearances(archive, m_appearances);
    if (version >= 8800) fakemfc::SkipString(archive);
}

void uoTempBodyTessData_c::ReadProperties(fakemfc::CArchive& archive, unsigned long version) {
    // The reader runs once for each stored display state. Up to version 4291 it makes the record
    // itself, in the archive's pool: version 4250 gives the values 1, 3, 1, 1 and version 4000
    // gives 1, 6, 1, 1.
    m_properties.Read(archive, version, [version](fakemfc::CArchive& from) {
        if (version >= 4292) return from.ReadObjectAs<uoBodyPropInfo_c>();
        // Older documents store nothing but the visual properties.
        return from.GetPool().Create<uoBodyPropInfo_c>(from.ReadObject(), 1, version >= 4221 ? 3 : 6, 1, 1);
    });
}

void uoTempBodyTessData_c::Build(CSLD3DMeshRenderer* renderer, std::int32_t displayState) const {
    const auto faces = GetFaces();
    unsigned vertexCount = 0;
    unsigned triangleCount = 0;
    for (const auto* face : faces) {
        for (const int length : face->record.GetStripLengths()) {
            // A strip of n vertices makes n - 2 triangles, so lengths 4 and 2 count as 4 vertices
            // and 2 triangles. Without this test a length of 1 would take one away from the
            // unsigned count.
            if (length < kTriangleCorners) continue;
            vertexCount += length;
            triangleCount += length - 2;
        }
    }
    renderer->StartBody(vertexCount, triangleCount);
    for (const auto* face : faces) face->Build(renderer, displayState);
    renderer->EndBody();
}

void uoTempBodyTessData_c::Build2D(unsigned handle, qorx* host, const CQorTransform& transform,
                                   const CQorPoint& offset) const {
    for (const auto* face : GetFaces()) face->record.Build2D(handle, host, transform, offset);
}

void uoTempBodyTessData_c::BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer,
                                    const CQorTransform& transform) const {
    for (const auto* face : GetFaces()) face->record.BuildSTL(handle, host, writer, transform);
}

void uoTempBodyTessData_c::BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform,
                                     unsigned long colour, bool keepColour) const {
    for (const auto* face : GetFaces()) {
        // A face's own colour is used only when the caller does not insist on its colour;
        // otherwise `colour` covers the whole body.
        const bool ownColour = !keepColour && face->explicitProperties != nullptr;
        face->record.BuildVRML(handle, host, writer, transform, ownColour ? face->explicitProperties->colour : colour);
    }
}

void uoTempBodyTessData_c::TakeFaceProperties(suObArray& taken, std::unordered_set<const fakemfc::CObject*>& held) {
    for (auto* face : GetFaces()) {
        // The pointer is cleared even if `held` already has the object, since several faces may
        // share one and none may keep it after the release.
        fakemfc::CObject* const properties = std::exchange(face->explicitProperties, nullptr);
        if (properties != nullptr && held.insert(properties).second) taken.Add(properties);
    }
}

void ReleaseFaceProperties(const suObArray& taken) {
    for (fakemfc::CObject* const object : taken) {
        // The cast is unchecked, so `taken` may hold nothing but visual properties.
        auto* properties = static_cast<moVisualProperties_c*>(object);
        ReleaseVisualProperties(properties);
    }
}
