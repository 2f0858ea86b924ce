/*
 * Loads, copies and releases one assembly component. Serialize reads the fields in stream order
 * behind version gates and hands the tail to ReadLaterFields; a field whose gate fails keeps the
 * value it had. The visual properties are a raw pointer that each object releases itself, so
 * assignment clones them instead of sharing.
 */
#include "model/component_data.h"

#include <utility>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

REGISTER_ARCHIVE_CLASS(moViewerComponentData_c);

// Stores the given properties without cloning them. The destructor releases them, so the caller
// hands over its claim.
moViewerComponentData_c::moViewerComponentData_c(fakemfc::CString componentName, const mgXform_c& componentPlacement,
                                                 const mgBox_c& componentBounds, moVisualProperties_c* properties)
    : name(std::move(componentName)),
      placement(componentPlacement),
      bounds(componentBounds),
      visualProperties(properties) {}

moViewerComponentData_c& moViewerComponentData_c::operator=(const moViewerComponentData_c& other) {
    // Without this test, self-assignment would release the very properties that are cloned next.
    if (this == &other) return *this;
    name = other.name;
    placement = other.placement;
    bounds = other.bounds;
    ReleaseVisualProperties(visualProperties);
    visualProperties = other.visualProperties != nullptr ? other.visualProperties->Clone() : nullptr;
    configurationName = other.configurationName;
    kind = other.kind;
    label = other.label;
    modelName = other.modelName;
    since2971 = other.since2971;
    return *this;
}

moViewerComponentData_c::~moViewerComponentData_c() {
    ReleaseVisualProperties(visualProperties);
}

void moViewerComponentData_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> name >> placement >> bounds;
    visualProperties = ReadVisualProperties(archive);
    archive >> configurationName;
    state = version >= 2131 ? archive.Get<std::int32_t>() : archive.GetFlag();
    archive >> kind;
    SkipDWord(archive);
    archive >> label >> modelName;
    if (version >= 1897) archive >> since1897;
    if (version >= 2149) {
        ids.values.resize(archive.ReadIntCount(sizeof(std::uint32_t)));
        for (std::uint32_t& id : ids.values) archive >> id;
    }
    if (version >= 2725) archive >> displayMode;
    // Before version 2725 no mode is read, so a new object still has kNoDisplayMode and these two
    // values, absent from the stream, are not read either.
    if (displayMode != kNoDisplayMode) archive >> displayModeFlag >> displayModeExtra;
    if (version >= 2971) archive >> since2971;
    if (version >= 3531) archive >> visible;
    // Keeps the loaded value apart, so that a later change to visible can be told from what the
    // stream said.
    visibleAsRead = visible;
    ReadLaterFields(archive);
}

// The gates are not in ascending order.
void moViewerComponentData_c::ReadLaterFields(fakemfc::CArchive& archive) {
    // The order of the reads is the stream's and must not be sorted. Version 4000 starts with
    // since3551 and ends with level, while version 4820 has since4817 and since4820 in front of
    // them.
    const auto version = VersionOf(archive);
    if (version >= 4817) archive >> since4817;
    if (version >= 4820) archive >> since4820;
    // The second element comes first in the stream.
    if (version >= 3551) archive >> since3551[1] >> since3551[0];
    if (version >= 3555) archive >> since3555;
    if (version >= 3602) archive >> level;
    if (version >= 4221) archive >> since4221;
    if (version >= 4316) archive >> since4316;
    if (version >= 4804) archive >> since4804;
    if (version >= 4832) SkipString(archive, archive.ReadIntCount(1));
    if (version >= 4835) {
        // An entry takes at least 5 bytes: one for the first string and four for the count of the
        // strings after it.
        for (auto count = archive.ReadIntCount(1 + sizeof(std::uint32_t)); count > 0; --count) {
            SkipString(archive);
            SkipString(archive, archive.ReadIntCount(1));
        }
    }
    if (version >= 4841) archive >> since4841;
    if (version >= 6132) archive >> since6132;
    if (version >= 6134) archive >> since6134;
    if (version >= 6206) archive >> since6206;
}
