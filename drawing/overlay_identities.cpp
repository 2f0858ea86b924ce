/*
 * Keeps the table that turns the numbers in overlay files back into objects. The table is shared,
 * while each `OverlayIdentities` lists the numbers it issued and removes just those.
 */
#include "drawing/overlay_identities.h"

#include <map>

namespace {

/// Not locked: one restore runs at a time.
std::map<std::uint32_t, OverlayIdentities::Object> g_objects;
/// Counts on across restores, so that an old file cannot name a new object.
std::uint32_t g_lastIdentity = 0;

template <class T>
T* Resolve(std::uint32_t identity) {
    const auto entry = g_objects.find(identity);
    if (entry == g_objects.end()) return nullptr;
    // Null when the entry holds another kind of object.
    T* const* const object = std::get_if<T*>(&entry->second);
    return object != nullptr ? *object : nullptr;
}

}  // namespace

uoTempPartTessData_c* ResolveOverlayPart(std::uint32_t identity) {
    return Resolve<uoTempPartTessData_c>(identity);
}

uoTempAssemblySHDDataArray_c* ResolveOverlayAssembly(std::uint32_t identity) {
    return Resolve<uoTempAssemblySHDDataArray_c>(identity);
}

moVisualProperties_c* ResolveOverlayVisualProperties(std::uint32_t identity) {
    return Resolve<moVisualProperties_c>(identity);
}

std::uint32_t OverlayIdentities::Issue(const Object& object) {
    if (std::visit([](const auto* pointer) { return pointer == nullptr; }, object)) return 0;
    // 0 stands for null, so a counter that wraps from 4294967295 goes on to 1.
    if (++g_lastIdentity == 0) ++g_lastIdentity;
    // Listed before it enters the table, so `RevokeAll` cannot miss an entry.
    m_issued.push_back(g_lastIdentity);
    g_objects[g_lastIdentity] = object;
    return g_lastIdentity;
}

void OverlayIdentities::RevokeAll() {
    for (const std::uint32_t identity : m_issued) g_objects.erase(identity);
    m_issued.clear();
}
