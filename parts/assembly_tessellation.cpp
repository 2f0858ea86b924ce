/*
 * Reads the shaded components of an assembly from an archive and hands their geometry to a
 * renderer, a 2D host, or the STL and VRML writers. Each record pairs component data with a
 * pointer to a part that other records may share. The renderer path uses that sharing: a part is
 * built when its first component turns up, and later components are given the body instances of
 * the one before. The other outputs run the part again for each component, under its own
 * placement. The cleaning calls change the records themselves, so they belong after the last build
 * that needs parts or face colours.
 */
#include "parts/assembly_tessellation.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "access/archive/archive_version.h"
#include "model/restore_state.h"
#include "parts/body_tessellation.h"
#include "parts/component_reader.h"
#include "parts/mesh_renderer.h"

REGISTER_ARCHIVE_CLASS(uoTempAssemblySHDData_c);
REGISTER_ARCHIVE_CLASS(uoTempSubAssemblySHDData_c);
REGISTER_ARCHIVE_CLASS(uoTempAssemblySHDDataArray_c);

namespace {

// These are the host's numbers, not those of `displayModeType`: shaded is 3 in a document and 1 or
// 32 here.
constexpr unsigned kHostShaded = 1;
constexpr unsigned kHostHiddenLine = 8;
constexpr unsigned kHostWireFrame = 16;
constexpr unsigned kHostShadedWithEdges = 32;

/// One "instance@assembly" of a component's name. Both are empty when there is no "@".
struct NameStep {
    // Both are views into the name they were cut from and hold only while it lives;
    // `ComponentPath` copies them into strings.
    std::wstring_view instance;
    std::wstring_view assembly;
};

/// Removes the first step from `name`, together with the "/" behind it.
NameStep TakeStep(std::wstring_view& name) {
    // Emptying `name` at once ends the caller's loop when no "@" is left or no "/" follows it.
    const std::wstring_view text = std::exchange(name, {});
    const auto at = text.find(L'@');
    if (at == std::wstring_view::npos) return {};
    // The search starts at the "@", so a "/" inside the instance name stays part of it.
    const auto slash = text.find(L'/', at);
    if (slash != std::wstring_view::npos) name = text.substr(slash + 1);
    // In "Sub-1@Top/Part-2@Sub" the "@" is at 5 and the "/" at 9, which gives "Sub-1" and "Top".
    // Without a slash, `substr(0, npos)` keeps the whole text.
    return {text.substr(0, at), text.substr(0, slash).substr(at + 1)};
}

/// "Sub-1@Top/Part-2@Sub" gives "Top", "Sub-1" and "Part-2".
std::vector<mek::BasicString<wchar_t>> ComponentPath(std::wstring_view name) {
    std::vector<mek::BasicString<wchar_t>> path;
    std::wstring_view whole = name;
    // The top assembly is cut from a copy, since the loop needs the first step again for its
    // instance. A name without "@" gives two empty entries, and an empty name gives one.
    path.emplace_back(TakeStep(whole).assembly);
    while (!name.empty()) path.emplace_back(TakeStep(name).instance);
    return path;
}

/// Gives the ids of the component's body instances.
std::vector<long> AddComponent(CSLD3DMeshRenderer& renderer, const uoTempAssemblySHDData_c& record,
                               const moVisualProperties_c* documentProperties, bool hidden,
                               const std::vector<long>* instances) {
    const moViewerComponentData_c& component = record.component;
    // A later override wins over an earlier one, so the order of the calls is the precedence:
    // document, part, component.
    Appearance appearance;
    appearance.Override(documentProperties);
    if (record.part != nullptr) appearance.Override(record.part->GetEffectiveVizProp());
    appearance.Override(component.visualProperties);

    unsigned hostMode = 0;
    // For a mode outside the four, `hostMode` still holds the wire frame, so it counts only
    // together with `hasDisplayMode`.
    const bool hasDisplayMode =
        ConvertDispModeSW2QOR(displayModeType{component.displayMode}, component.displayModeFlag != 0, hostMode);
    const mgXform_c* const placement = RestoreOptions().placeComponents ? &component.placement : nullptr;
    return renderer.AddPartToAssembly(ComponentPath(component.name), component.GetConfigurationName(), placement,
                                      appearance.colour, appearance.transparency, hasDisplayMode, hostMode,
                                      component.visible != 0 && !hidden, instances);
}

}  // namespace

bool ConvertDispModeSW2QOR(displayModeType mode, bool withEdges, unsigned int& hostMode) {
    // Set first, so that the two wire-frame cases and an unknown mode share it. `withEdges`
    // matters for the shaded mode alone.
    hostMode = kHostWireFrame;
    switch (mode) {
        case kDisplayWireFrame:
        case kDisplayHiddenLinesVisible:
            return true;
        case kDisplayHiddenLinesRemoved:
            hostMode = kHostHiddenLine;
            return true;
        case kDisplayShaded:
            hostMode = withEdges ? kHostShadedWithEdges : kHostShaded;
            return true;
    }
    return false;
}

void uoTempAssemblySHDData_c::Serialize(fakemfc::CArchive& archive) {
    // The reads follow the stored order, and each test guards a field that older archives lack; a
    // wrong bound would shift everything behind it. Version 3600, for instance, has the array and
    // the related component but none of the fields from 3959 on.
    const auto version = VersionOf(archive);
    ReadComponentData(archive, component);
    archive >> part;
    if (version >= 3183) archive.Skip<std::int32_t>();
    // The temporary array only moves the archive past these entries.
    if (version >= 3551) suObArray().Serialize(archive);  // the components of a sub-assembly
    if (version >= 3551) archive.ReadObject();            // a related component
    if (version >= 3959) archive.Skip<std::int32_t>();
    if (version >= 4056) ReadAppearances(archive, m_appearances);
    if (version >= 4286) archive.Skip<std::int32_t>();
    // The count is read first, as the argument, and then that many values are passed over.
    if (version >= 4528) archive.Skip<std::int32_t>(archive.ReadIntCount(sizeof(std::int32_t)));
}

CQorTransform uoTempAssemblySHDData_c::Placed(const CQorTransform& transform) const {
    CQorTransform placement;
    // The right factor acts first: a point goes through the component's placement and then through
    // `transform`.
    return transform * component.placement.GetQorTransform(placement);
}

void uoTempAssemblySHDData_c::Build2D(unsigned handle, qorx* host, const CQorTransform& transform,
                                      const CQorPoint& offset) const {
    if (part != nullptr) part->Build2D(handle, host, Placed(transform), offset);
}

void uoTempAssemblySHDData_c::BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer,
                                       const CQorTransform& transform) const {
    if (part != nullptr) part->BuildSTL(handle, host, writer, Placed(transform));
}

void uoTempAssemblySHDData_c::BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer,
                                        const CQorTransform& transform) const {
    if (part == nullptr) return;
    const moVisualProperties_c* const own = component.visualProperties;
    // The last argument tells the part whether the colour is the component's own, in which case
    // the colours of single faces give way to it.
    part->BuildVRML(handle, host, writer, Placed(transform), Appearance().Override(own).colour, own != nullptr);
}

uoTempAssemblySHDDataArray_c::uoTempAssemblySHDDataArray_c() = default;
uoTempAssemblySHDDataArray_c::uoTempAssemblySHDDataArray_c(const uoTempAssemblySHDDataArray_c& other) = default;
uoTempAssemblySHDDataArray_c& uoTempAssemblySHDDataArray_c::operator=(const uoTempAssemblySHDDataArray_c& other) =
    default;
uoTempAssemblySHDDataArray_c::~uoTempAssemblySHDDataArray_c() = default;

void uoTempAssemblySHDDataArray_c::Serialize(fakemfc::CArchive& archive) {
    ClaimElements<uoTempAssemblySHDData_c>(archive);
}

std::vector<uoTempAssemblySHDData_c*> uoTempAssemblySHDDataArray_c::GetComponents() const {
    return Elements<uoTempAssemblySHDData_c>();
}

void uoTempAssemblySHDDataArray_c::Build(CSLD3DMeshRenderer* renderer, const moVisualProperties_c* documentProperties,
                                         const std::vector<mek::BasicString<wchar_t>>* hiddenNames,
                                         bool skipNegativeLevel) const {
    // The set holds views into `hiddenNames`, so the list must stay unchanged until the loop ends.
    std::unordered_set<std::wstring_view> hidden;
    if (hiddenNames != nullptr) hidden.insert(hiddenNames->begin(), hiddenNames->end());

    std::unordered_map<const uoTempPartTessData_c*, std::vector<long>> instancesByPart;
    for (const auto* record : GetComponents()) {
        // A sub-assembly needs no node here, because its components are elements of this same
        // array.
        if (record->IsSubAssembly() || (skipNegativeLevel && record->component.level < 0)) continue;
        const auto [entry, isNew] = instancesByPart.try_emplace(record->part);
        // A null part is a key like any other: nothing is built for it, but its components still
        // get nodes.
        if (isNew && record->part != nullptr) record->part->Build(renderer);
        // With components A, B and C on one part, A passes null, B passes the ids that A returned,
        // and C those of B. The old ids are read before the assignment replaces them.
        entry->second = AddComponent(*renderer, *record, documentProperties, hidden.contains(record->component.name),
                                     isNew ? nullptr : &entry->second);
    }
    renderer->CloseAssembly();
}

void uoTempAssemblySHDDataArray_c::Build2D(unsigned handle, qorx* host, const CQorTransform& transform,
                                           const CQorPoint& offset) const {
    // Sub-assembly records are not left out as in `Build`; a record without a part adds nothing.
    for (const auto* record : GetComponents()) record->Build2D(handle, host, transform, offset);
}

void uoTempAssemblySHDDataArray_c::BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer,
                                            const CQorTransform& transform) const {
    for (const auto* record : GetComponents()) record->BuildSTL(handle, host, writer, transform);
}

void uoTempAssemblySHDDataArray_c::BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer,
                                             const CQorTransform& transform) const {
    for (const auto* record : GetComponents()) record->BuildVRML(handle, host, writer, transform);
}

void uoTempAssemblySHDDataArray_c::getVisPropsForDelete(suObArray& taken) {
    // `held` starts empty, so `taken` must too, or a property already in it could be added twice.
    taken.RemoveAll();
    std::unordered_set<const uoTempPartTessData_c*> visited;
    std::unordered_set<const fakemfc::CObject*> held;
    for (const auto* record : GetComponents()) {
        // The second insertion of a part fails, which saves a walk over faces whose pointers are
        // already cleared.
        if (record->part == nullptr || !visited.insert(record->part).second) continue;
        for (auto* body : record->part->GetBodies()) body->TakeFaceProperties(taken, held);
    }
}

void uoTempAssemblySHDDataArray_c::cleanUpFaceVizProps() {
    suObArray taken;
    // The faces lose their pointers before anything is released, so none is left pointing to a
    // released object.
    getVisPropsForDelete(taken);
    ReleaseFaceProperties(taken);
}

void uoTempAssemblySHDDataArray_c::cleanUpPartTessellationData() {
    // Cleared while the array can still list its records. A copy of the array shares them and so
    // loses the parts too.
    for (auto* record : GetComponents()) record->part = nullptr;
    DeleteAll();
}
