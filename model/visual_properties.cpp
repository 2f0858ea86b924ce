/*
 * Restores colours and materials, clones them and keeps track of the objects handed out. What
 * `ReadVisualProperties` reads and what `Clone` makes are both entered in the global
 * `g_VisPropsRegistry`. Releasing takes the object out of that set and nulls the caller's pointer,
 * but destroys nothing.
 */
#include "model/visual_properties.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

VisPropsRegistry g_VisPropsRegistry;

REGISTER_ARCHIVE_CLASS(moVisualProperties_c);

void moVisualProperties_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 145) archive >> colour;
    // The reads follow the stream and not the version numbers: this field of version 212 precedes
    // the second colour of version 173.
    if (version >= 212) archive >> since212;
    if (version >= 173) archive >> secondColour;
    archive >> material;
    if (version < 174) secondColour = kDefaultColour;
    // Below version 145 no colour was read either, so the default of a new object becomes 0 here
    // as well.
    if (version < 174 && colour == kDefaultColour) colour = 0;
    if (version >= 2860) archive >> firstName >> since2860;
    if (version >= 2900) archive >> since2900;
    if (version >= 2902) archive >> secondName;
    if (version >= 3506) archive >> since3506;
    if (version >= 3669 && version < 4128) SkipDWord(archive);
    if (version >= 4128) archive >> since4128;
    if (version >= 5196) archive >> since5196;
}

moVisualProperties_c* moVisualProperties_c::Clone() const {
    // Already registered by `Create`. The names and the fields from `since2860` on keep their
    // initial values.
    moVisualProperties_c* const clone = g_VisPropsRegistry.Create();
    clone->colour = colour;
    clone->since212 = since212;
    clone->secondColour = secondColour;
    clone->notStored = notStored;
    clone->material.CopyBasics(material);
    clone->material.SetValues(material.GetValues());
    return clone;
}

void VisPropsRegistry::Register(const moVisualProperties_c* properties) {
    // A set keeps no count: registering a shared object twice leaves one entry, which the first
    // `Unregister` removes.
    if (properties != nullptr) m_registered.insert(properties);
}

moVisualProperties_c* VisPropsRegistry::Create() {
    auto* const properties = m_clones.Create<moVisualProperties_c>();
    Register(properties);
    return properties;
}

moVisualProperties_c* ReadVisualProperties(fakemfc::CArchive& archive) {
    auto* const properties = archive.ReadObjectAs<moVisualProperties_c>();
    g_VisPropsRegistry.Register(properties);
    return properties;
}

void ReleaseVisualProperties(moVisualProperties_c*& properties) {
    if (properties != nullptr && g_VisPropsRegistry.Unregister(properties)) properties = nullptr;
}
