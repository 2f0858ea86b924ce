#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/compound_format.h"

namespace platform::cfb {

/// The upper half of a compound file being read: its storages and streams, and their paths.
class Directory {
public:
    struct Element {
        Entry entry;
        /// The number of storages above it, the root included.
        std::size_t depth = 0;
    };

    /// False for a link that leads outside the directory or to an entry already reached, and for storages nested so
    /// deeply that the paths would be out of all proportion to the file. The shape of the trees is not judged.
    bool Read(const std::vector<std::uint8_t>& bytes);

    /// Depth first, starting with the root.
    const std::vector<Element>& Elements() const { return m_elements; }
    const std::vector<std::wstring>& StoragePaths() const { return m_storages.Paths(); }
    const std::vector<std::wstring>& StreamPaths() const { return m_streams.Paths(); }

    /// Both give an index of `Elements` and ignore case. The root's path is empty.
    std::optional<std::size_t> FindStorage(const std::wstring& path) const;
    std::optional<std::size_t> FindStream(const std::wstring& path) const { return m_streams.Find(path); }

private:
    /// Files are opened again and again and their paths are looked up a few times each, so the paths are sorted once
    /// rather than kept in a tree.
    class PathIndex {
    public:
        void Add(const std::wstring& path, std::size_t element);
        /// Of equal paths only the first counts: whoever reads all that is listed would read it once for each.
        void Sort();
        const std::vector<std::wstring>& Paths() const { return m_paths; }
        std::optional<std::size_t> Find(const std::wstring& path) const;

    private:
        std::vector<std::wstring> m_paths;
        /// The element of each path.
        std::vector<std::size_t> m_elements;
        /// The indices of the paths in `NameOrder`.
        std::vector<std::uint32_t> m_order;
    };

    bool ListElements(const std::vector<std::uint8_t>& bytes);
    bool ListPaths();

    std::vector<Element> m_elements;
    PathIndex m_storages;
    PathIndex m_streams;
};

}  // namespace platform::cfb
