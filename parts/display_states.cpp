/*
 * Reads visual properties by display state and finds one by id, falling back to the entry for
 * `kOnlyDisplayState` and then to null.
 */
#include "parts/display_states.h"

#include "model/visual_properties.h"

void DisplayStates::Read(fakemfc::CArchive& archive, unsigned long version) {
    ReadByDisplayState(archive, version, m_properties, ReadVisualProperties);
}

moVisualProperties_c* DisplayStates::Find(std::int32_t id) const {
    auto entry = m_properties.find(id);
    if (entry == m_properties.end()) entry = m_properties.find(kOnlyDisplayState);
    return entry != m_properties.end() ? entry->second : nullptr;
}
