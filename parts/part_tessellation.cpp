/*
 * Reads the bodies and display states of a part and passes each kind of output on to the bodies.
 * `Serialize` fills the array and `m_activeState`; the builds then go through `GetBodies`, which
 * leaves out null elements. The active display state is looked up at each use, and explicit
 * properties come before it.
 */
#include "parts/part_tessellation.h"

#include <unordered_set>

#include "access/archive/archive_version.h"
#include "model/visual_properties.h"
#include "parts/body_tessellation.h"
#include "parts/mesh_renderer.h"

REGISTER_ARCHIVE_CLASS(uoTempPartTessData_c);

uoTempPartTessData_c::uoTempPartTessData_c() = default;
uoTempPartTessData_c::uoTempPartTessData_c(const uoTempPartTessData_c& other) = default;
uoTempPartTessData_c& uoTempPartTessData_c::operator=(const uoTempPartTessData_c& other) = default;
uoTempPartTessData_c::~uoTempPartTessData_c() = default;

// Each field exists from a certain version on, and the order of the reads is that of the document.
// Skipped fields must still be consumed, or the next read would start at the wrong place. Version
// 2000, for example, has the bodies, the display states and one skipped integer, and
// `m_activeState` keeps its default.
void uoTempPartTessData_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    ClaimElements<uoTempBodyTessData_c>(archive);
    if (version >= 998) m_displayStates.Read(archive, version, ReadVisualProperties);
    if (version >= 1271) archive.Skip<std::int32_t>();
    // The count is that of one array, so a count of 5 passes over 10 integers.
    if (version >= 2131) archive.Skip<std::int32_t>(2 * archive.ReadIntCount(2 * sizeof(std::int32_t)));  // two arrays
    if (version >= 4056) ReadAppearances(archive, m_appearances);
    if (version >= 4286) archive >> m_activeState;
    if (version >= 4862) archive.Skip<std::int32_t>();
}

int uoTempPartTessData_c::getNumBodies() const {
    return GetSize();
}

std::vector<uoTempBodyTessData_c*> uoTempPartTessData_c::GetBodies() const {
    return Elements<uoTempBodyTessData_c>();
}

moVisualProperties_c* uoTempPartTessData_c::getModelVizProp() const {
    return explicitProperties;
}

moVisualProperties_c* uoTempPartTessData_c::GetActiveDisplayState() const {
    return m_displayStates.Find(m_activeState);
}

moVisualProperties_c* uoTempPartTessData_c::GetEffectiveVizProp() const {
    return explicitProperties != nullptr ? explicitProperties : GetActiveDisplayState();
}

int uoTempPartTessData_c::Build(CSLD3DMeshRenderer* renderer, const moVisualProperties_c* documentProperties) const {
    if (getNumBodies() == 0) return 0;
    // Must come before `ClosePart`, which makes its instances from the bodies finished here.
    Build(renderer);
    // The part's own properties are applied last and so win over the document's.
    const Appearance appearance = Appearance().Override(documentProperties).Override(GetEffectiveVizProp());
    renderer->ClosePart(appearance.colour, appearance.transparency);
    return 1;
}

void uoTempPartTessData_c::Build(CSLD3DMeshRenderer* renderer) const {
    for (const auto* body : GetBodies()) body->Build(renderer, m_activeState);
}

void uoTempPartTessData_c::Build2D(unsigned handle, qorx* host, const CQorTransform& transform,
                                   const CQorPoint& offset) const {
    for (const auto* body : GetBodies()) body->Build2D(handle, host, transform, offset);
}

void uoTempPartTessData_c::BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer,
                                    const CQorTransform& transform) const {
    for (const auto* body : GetBodies()) body->BuildSTL(handle, host, writer, transform);
}

void uoTempPartTessData_c::BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform,
                                     unsigned long colour, bool keepColour) const {
    if (!keepColour && explicitProperties != nullptr) colour = explicitProperties->colour;
    for (const auto* body : GetBodies()) body->BuildVRML(handle, host, writer, transform, colour, keepColour);
}

void uoTempPartTessData_c::getVisPropsForDelete(suObArray& taken) {
    taken.RemoveAll();
    // Shared by the calls for all bodies, so that properties used by faces of several bodies are
    // taken only once.
    std::unordered_set<const fakemfc::CObject*> held;
    for (auto* body : GetBodies()) body->TakeFaceProperties(taken, held);
}

void uoTempPartTessData_c::cleanUpPartTessellationData() {
    suObArray taken;
    // The properties have to be collected while the bodies are still in the array, since they are
    // reached through the faces.
    getVisPropsForDelete(taken);
    ReleaseFaceProperties(taken);
    DeleteAll();
}
