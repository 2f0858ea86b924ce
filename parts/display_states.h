#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "access/archive/archive.h"

/// The id of the single display state that documents have before version 4221.
inline constexpr std::int32_t kOnlyDisplayState = -1;

/// A record's objects, one for each display state. They lie in the pool of the archive that read them.
template <class T>
class DisplayStates {
public:
    /// Reads each object with `readObject`.
    template <class Reader>
    void Read(fakemfc::CArchive& archive, unsigned long version, Reader readObject) {
        const bool hasIds = version >= 4221;
        const std::uint32_t count =
            hasIds ? archive.ReadIntCount(sizeof(std::int32_t) + fakemfc::CArchive::kTagSize) : 1;
        // Room is taken only for what has been read, since an object read here may hold display states of its own.
        const auto readEntry = [&] {
            const std::int32_t id = hasIds ? archive.Get<std::int32_t>() : kOnlyDisplayState;
            return Entry{id, readObject(archive)};
        };
        if (count == 1) return Keep(archive, std::array{readEntry()});
        std::vector<Entry> entries;
        for (std::uint32_t i = 0; i < count; ++i) entries.push_back(readEntry());
        std::stable_sort(entries.begin(), entries.end());
        Keep(archive, entries);
    }

    /// What is stored for `id`, even if that is null; failing that, what is stored for `kOnlyDisplayState`.
    T* Find(std::int32_t id) const {
        for (const std::int32_t wanted : {id, kOnlyDisplayState}) {
            const auto [first, last] = std::equal_range(m_entries.begin(), m_entries.end(), Entry{wanted, nullptr});
            if (first != last) return last[-1].object;
        }
        return nullptr;
    }

private:
    struct Entry {
        bool operator<(const Entry& other) const { return id < other.id; }

        std::int32_t id;
        T* object;
    };

    void Keep(fakemfc::CArchive& archive, std::span<const Entry> entries) {
        const std::span<Entry> room = archive.GetPool().GetArrayRoom().AllocateArray<Entry>(entries.size());
        std::copy(entries.begin(), entries.end(), room.begin());
        m_entries = room;
    }

    /// By id; of equal ids the last counts.
    std::span<const Entry> m_entries;
};
