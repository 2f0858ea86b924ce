/*
 * Loads two maps keyed by layer id, one of names and one of integer values, and answers lookups
 * from them.
 */
#include "model/layers.h"

#include "access/archive/archive_version.h"

REGISTER_ARCHIVE_CLASS(uiLayerMgr_c);

void uiLayerMgr_c::Serialize(fakemfc::CArchive& archive) {
    // The forms differ in how the entry count is read, so both maps must use the same one.
    if (VersionOf(archive) >= 8000) {
        m_names.SerializeNewForm(archive);
        m_values.SerializeNewForm(archive);
    } else {
        m_names.Serialize(archive);
        m_values.Serialize(archive);
    }
}

bool uiLayerMgr_c::GetLayerName(int id, fakemfc::CString& name) const {
    const auto entry = m_names.entries.find(id);
    if (entry == m_names.entries.end()) return false;
    name = entry->second;
    return true;
}

int uiLayerMgr_c::GetLayerValue(int id) const {
    const auto entry = m_values.entries.find(id);
    return entry != m_values.entries.end() ? entry->second : 0;
}

std::vector<int>& uiLayerMgr_c::GetLayerIds(std::vector<int>& ids) const {
    // The map is sorted by key, which gives the order; ids already in the vector stay.
    for (const auto& [id, name] : m_names.entries) ids.push_back(id);
    return ids;
}
