#pragma once

#include <cstdint>
#include <map>

#include "access/archive/archive.h"

class moVisualProperties_c;

/// The id of the single display state that documents have before version 4221.
inline constexpr std::int32_t kOnlyDisplayState = -1;

/// Reads a record's objects, one for each display state, with `readObject`.
template <class T, class Reader>
void ReadByDisplayState(fakemfc::CArchive& archive, unsigned long version, std::map<std::int32_t, T*>& objects,
                        Reader readObject) {
    if (version < 4221) {
        objects[kOnlyDisplayState] = readObject(archive);
        return;
    }
    for (auto count = archive.ReadIntCount(sizeof(std::int32_t) + fakemfc::CArchive::kTagSize); count > 0; --count) {
        const auto id = archive.Get<std::int32_t>();
        objects[id] = readObject(archive);
    }
}

/// The visual properties of a part or a face in each display state.
class DisplayStates {
public:
    void Read(fakemfc::CArchive& archive, unsigned long version);
    /// What is stored for `id`, even if that is null; failing that, what is stored for `kOnlyDisplayState`.
    moVisualProperties_c* Find(std::int32_t id) const;

private:
    std::map<std::int32_t, moVisualProperties_c*> m_properties;
};
