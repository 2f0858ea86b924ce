/*
 * Turns the raw entries of a compound file's directory into a depth-first list of elements and two
 * sorted indexes of their paths. Listing comes first, because the paths are built by following the
 * depths from one element to the next. A walk with an explicit stack visits the sibling trees in
 * order and refuses an entry that it meets twice, so damaged links cannot make it loop. Lookups
 * then search the sorted indexes and return positions in the element list.
 */
#include "platform/compound_directory.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace platform::cfb {
namespace {

/// In units. Real documents stay far below it.
constexpr std::uint64_t kLongestAveragePath = 256;

/// Walks the trees of a directory with a stack of its own, since a file can make them as deep as it likes.
class TreeWalk {
public:
    explicit TreeWalk(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes), m_reached(bytes.size() / kEntrySize) {}

    /// Puts the tree below `id` before all that is still to come. False for an unsound link.
    bool Enter(EntryId id, std::size_t depth) {
        // Goes down the left links and stacks what it passes, so the leftmost entry is taken
        // first. The right subtree is left to the caller, who enters it after taking the entry.
        while (id != kNoEntry) {
            if (id >= m_reached.size() || m_reached[id]) return false;
            Entry entry = ReadEntry(&m_bytes[id * kEntrySize]);
            // Some writers leave the link to an element that they have removed.
            if (entry.type == EntryType::kUnused) break;
            // This also refuses a link back to the root, which is not marked as reached.
            if (entry.type != EntryType::kStorage && entry.type != EntryType::kStream) return false;
            m_reached[id] = true;
            id = entry.left;
            m_waiting.push_back({std::move(entry), depth});
        }
        return true;
    }

    bool IsDone() const { return m_waiting.empty(); }

    Directory::Element Take() {
        Directory::Element element = std::move(m_waiting.back());
        m_waiting.pop_back();
        return element;
    }

private:
    const std::vector<std::uint8_t>& m_bytes;
    std::vector<bool> m_reached;
    std::vector<Directory::Element> m_waiting;
};

}  // namespace

bool Directory::Read(const std::vector<std::uint8_t>& bytes) {
    return ListElements(bytes) && ListPaths();
}

std::optional<std::size_t> Directory::FindStorage(const std::wstring& path) const {
    if (path.empty()) return kRootEntry;
    return m_storages.Find(path);
}

bool Directory::ListElements(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kEntrySize) return false;
    m_elements.reserve(bytes.size() / kEntrySize);
    m_elements.push_back({ReadEntry(bytes.data()), 0});
    const Entry& root = m_elements.front().entry;
    TreeWalk walk(bytes);
    if (root.type != EntryType::kRoot || !walk.Enter(root.child, 1)) return false;

    while (!walk.IsDone()) {
        const auto& [entry, depth] = m_elements.emplace_back(walk.Take());
        // The right siblings go on the stack before the children, so the children come off first
        // and directly follow their storage.
        if (!walk.Enter(entry.right, depth)) return false;
        if (entry.type == EntryType::kStorage && !walk.Enter(entry.child, depth + 1)) return false;
    }
    return true;
}

bool Directory::ListPaths() {
    // The allowance is shared by all paths: three elements, the root included, may use 768 units
    // together, however unevenly.
    std::uint64_t allowance = kLongestAveragePath * m_elements.size();
    std::wstring path;
    // For each storage above the element, the length of the path up to and with its backslash.
    std::vector<std::size_t> prefixLengths{0};
    for (std::size_t index = 1; index < m_elements.size(); ++index) {
        const auto& [entry, depth] = m_elements[index];
        // After storage `A` at depth 1 the lengths are 0 and 2. Stream `B` at depth 2 keeps both
        // and becomes `A\B`; a further element at depth 1 drops the 2 and starts from an empty
        // path.
        prefixLengths.resize(depth);
        path.resize(prefixLengths.back());
        path += entry.name;
        if (path.size() > allowance) return false;
        allowance -= path.size();

        (entry.type == EntryType::kStream ? m_streams : m_storages).Add(path, index);
        path += L'\\';
        // A stream adds a length too, but the element after it is no deeper, so the resize drops
        // it again.
        prefixLengths.push_back(path.size());
    }
    m_streams.Sort();
    m_storages.Sort();
    return true;
}

void Directory::PathIndex::Add(const std::wstring& path, std::size_t element) {
    m_paths.push_back(path);
    m_elements.push_back(element);
}

void Directory::PathIndex::Sort() {
    m_order.resize(m_paths.size());
    std::iota(m_order.begin(), m_order.end(), 0U);
    const auto before = [this](std::uint32_t first, std::uint32_t second) {
        return NameOrder()(m_paths[first], m_paths[second]);
    };
    // Stable, so that of equal paths the first comes first.
    std::stable_sort(m_order.begin(), m_order.end(), before);

    std::vector<bool> repeated(m_paths.size());
    bool anyRepeated = false;
    for (std::size_t i = 1; i < m_order.size(); ++i) {
        // In sorted order the earlier path can only be less or equal, so "not before" means equal.
        if (before(m_order[i - 1], m_order[i])) continue;
        repeated[m_order[i]] = true;
        anyRepeated = true;
    }
    if (!anyRepeated) return;

    // Maps old path indices to those after the repeated ones are gone. For `A`, `a`, `B` the
    // second is dropped, and 0 and 2 become 0 and 1.
    std::vector<std::uint32_t> kept(m_paths.size());
    std::uint32_t next = 0;
    for (std::uint32_t i = 0; i < m_paths.size(); ++i) {
        if (repeated[i]) continue;
        kept[i] = next;
        if (next != i) {
            m_paths[next] = std::move(m_paths[i]);
            m_elements[next] = m_elements[i];
        }
        ++next;
    }
    m_paths.resize(next);
    m_elements.resize(next);
    // Repeated indices have to go before the mapping, since `kept` holds no real value for them.
    std::erase_if(m_order, [&repeated](std::uint32_t path) { return repeated[path]; });
    for (std::uint32_t& path : m_order) path = kept[path];
}

std::optional<std::size_t> Directory::PathIndex::Find(const std::wstring& path) const {
    const auto found = std::lower_bound(
        m_order.begin(), m_order.end(), path,
        [this](std::uint32_t index, const std::wstring& wanted) { return NameOrder()(m_paths[index], wanted); });
    // The search gives the first path that is not less than the wanted one; it matches only if the
    // wanted one is not less either.
    if (found == m_order.end() || NameOrder()(path, m_paths[*found])) return std::nullopt;
    return m_elements[*found];
}

}  // namespace platform::cfb
