#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/materials.h"
#include "parts/face_tessellation.h"
#include "parts/ob_array.h"

/// How a body looks in one display state. No output uses it.
class uoBodyPropInfo_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();

    uoBodyPropInfo_c() = default;
    uoBodyPropInfo_c(fakemfc::CObject* properties, std::int32_t first, std::int32_t second, std::int32_t third,
                     std::int32_t fourth)
        : values{first, second, third, fourth}, visualProperties(properties) {}

    void Serialize(fakemfc::CArchive& archive) override;

    std::array<std::int32_t, 4> values{1, 3, 1, 1};
    fakemfc::CObject* visualProperties = nullptr;
};

/// One body of a part: an array of faces.
class uoTempBodyTessData_c : public suObArray {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    /// Those that are not null.
    std::vector<uoTempFaceTessData_c*> GetFaces() const { return Elements<uoTempFaceTessData_c>(); }

    void Build(CSLD3DMeshRenderer* renderer, std::int32_t displayState) const;
    void Build2D(unsigned handle, qorx* host, const CQorTransform& transform, const CQorPoint& offset) const;
    void BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer, const CQorTransform& transform) const;
    void BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform,
                   unsigned long colour, bool keepColour) const;

    /// Takes the explicit visual properties away from the faces, and adds those to `taken` that it does not hold yet.
    /// `held` is what `taken` holds, so that a part with many faces is not searched once per face.
    void TakeFaceProperties(suObArray& taken, std::unordered_set<const fakemfc::CObject*>& held);

private:
    void ReadProperties(fakemfc::CArchive& archive, unsigned long version);

    AppearanceList m_appearances;
    DisplayStates<uoBodyPropInfo_c> m_properties;
};

/// Releases the visual properties that `uoTempBodyTessData_c::TakeFaceProperties` has collected.
void ReleaseFaceProperties(const suObArray& taken);
