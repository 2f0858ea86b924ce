#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "access/archive/archive.h"
#include "access/archive/archive_strings.h"

namespace fakemfc {

/// A map whose keys and values the archive can read. A repeated key replaces the earlier entry.
template <class Key, class Value>
class CMap : public CObject {
public:
    /// The form of documents before version 8000.
    void Serialize(CArchive& archive) override { ReadEntries(archive, archive.ReadCount(sizeof(Key))); }
    virtual void SerializeNewForm(CArchive& archive) { ReadEntries(archive, archive.ReadDWordCount(sizeof(Key))); }

    std::map<Key, Value> entries;

private:
    void ReadEntries(CArchive& archive, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto key = archive.Get<Key>();
            archive >> entries[key];
        }
    }
};

}  // namespace fakemfc

/// A drawing's layers, by id.
class uiLayerMgr_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    /// False, with `name` untouched, for an unknown id.
    bool GetLayerName(int id, fakemfc::CString& name) const;
    /// 0 for an id without a value.
    int GetLayerValue(int id) const;
    /// Appends the ids that have a name, in ascending order.
    std::vector<int>& GetLayerIds(std::vector<int>& ids) const;

private:
    fakemfc::CMap<std::int32_t, fakemfc::CString> m_names;
    fakemfc::CMap<std::int32_t, std::int32_t> m_values;
};
