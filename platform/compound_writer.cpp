/*
 * Streams reach the file as they are written, while the tables that describe them grow in memory
 * until `Commit`. A stream that reaches the cutoff gets sectors of its own; shorter ones are
 * padded and gathered in the mini stream, which belongs to the root entry. Streams, mini stream,
 * mini FAT and directory must each be closed by `EndChain` before other data is put, since that
 * records their sectors in `m_fat`. `Commit` then relies on its order, because each later part
 * describes the earlier ones.
 */
#include "platform/compound_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "platform/byte_order.h"

namespace platform::cfb {
namespace {

constexpr std::uint16_t kMajorVersion = 3;
constexpr std::uint16_t kMinorVersion = 0x3E;
constexpr std::size_t kSectorSize = std::size_t{1} << kSmallSectorShift;
constexpr std::size_t kLinksPerSector = kSectorSize / sizeof(Sector);
/// The last link of a DIFAT sector leads to the next one.
constexpr std::size_t kDifatLinksPerSector = kLinksPerSector - 1;
/// Short streams are gathered up to about this size, so that the mini stream lies in few pieces.
constexpr std::size_t kMiniStreamBatch = 64 * 1024;
constexpr std::array<std::uint8_t, kSectorSize> kEmptySector{};

std::size_t RoundedUp(std::size_t size, std::size_t unit) {
    return static_cast<std::size_t>(UnitsFor(size, unit) * unit);
}

/// Lengthens the table to `size` with one chain, and gives its start.
Sector AppendChain(std::vector<Sector>& table, std::uint64_t size) {
    // Nothing to add means no chain, as for an empty stream. Otherwise a table of 4 lengthened to
    // 7 gets the links 5, 6 and the end mark, and 4 is returned.
    if (table.size() >= size) return kEndOfChain;
    const auto first = static_cast<Sector>(table.size());
    while (table.size() + 1 < size) table.push_back(static_cast<Sector>(table.size() + 1));
    table.push_back(kEndOfChain);
    return first;
}

/// Links the sorted entries from `first` to before `last` into a tree, and gives its top. Halving fills every level
/// but the lowest, so the tree is red-black when the full levels are black.
EntryId LinkTree(std::vector<Entry>& entries, std::size_t first, std::size_t last, int fullLevels) {
    if (first == last) return kNoEntry;
    const std::size_t middle = first + (last - first) / 2;
    Entry& top = entries[middle];
    // The count drops by one at each level, so entries below the full levels see 0 and turn red.
    top.black = fullLevels > 0;
    top.left = LinkTree(entries, first, middle, fullLevels - 1);
    top.right = LinkTree(entries, middle + 1, last, fullLevels - 1);
    return static_cast<EntryId>(middle);
}

std::size_t DifatSectorsFor(std::size_t fatSectors) {
    // Subtracting the smaller value keeps the unsigned difference at zero when the header has room
    // for all links.
    const std::size_t beyondHeader = fatSectors - std::min(fatSectors, header::kDifatLength);
    return static_cast<std::size_t>(UnitsFor(beyondHeader, kDifatLinksPerSector));
}

/// The FAT also describes its own sectors and those of the DIFAT.
std::size_t FatSectorsFor(std::size_t otherSectors) {
    // Starts from a lower bound and stops at the first count that suffices. With 128 links per
    // sector and 128 other sectors, 1 falls short because the FAT sector needs a link too, so the
    // result is 2.
    std::size_t count = otherSectors / kLinksPerSector;
    while (count * kLinksPerSector < otherSectors + count + DifatSectorsFor(count)) ++count;
    return count;
}

header::Bytes BlankHeader() {
    header::Bytes head{};
    std::copy(kSignature.begin(), kSignature.end(), head.begin());
    Store(&head[header::kMinorVersion], kMinorVersion);
    Store(&head[header::kMajorVersion], kMajorVersion);
    Store(&head[header::kByteOrder], kByteOrderMark);
    // The explicit type fixes the field's width, whatever type the constant has.
    Store<std::uint16_t>(&head[header::kSectorShift], kSmallSectorShift);
    Store<std::uint16_t>(&head[header::kMiniShift], kMiniSectorShift);
    Store(&head[header::kMiniCutoff], kMiniStreamCutoff);
    return head;
}

}  // namespace

Writer::Writer(const std::wstring& path, const ClassId& rootClass) : m_file(path, BufferedFile::Access::kCreate) {
    // The root has to be the first node, since `kRootEntry` is used as its index.
    m_nodes.push_back(
        {{.name = L"Root Entry", .type = EntryType::kRoot, .black = true, .classId = rootClass, .start = kEndOfChain}});
    // The header comes last, so an unfinished file is no compound file.
    Put(kEmptySector.data(), kEmptySector.size());
}

std::optional<EntryId> Writer::FindStorage(EntryId parent, const std::wstring& name) const {
    const auto& children = m_nodes[parent].children;
    const auto child = children.find(name);
    // A stream of that name counts as not found.
    if (child == children.end() || m_nodes[child->second].entry.type != EntryType::kStorage) return std::nullopt;
    return child->second;
}

EntryId Writer::AddStorage(EntryId parent, const std::wstring& name, const ClassId& classId) {
    return Add(parent, {.name = name, .type = EntryType::kStorage, .classId = classId});
}

EntryId Writer::AddStream(EntryId parent, const std::wstring& name) {
    // Only one stream can be open, as `m_shortStream` and the pending chain belong to it alone.
    EndStream();
    m_stream = Add(parent, {.name = name, .type = EntryType::kStream});
    return m_stream;
}

bool Writer::Write(EntryId stream, const void* data, std::size_t count) {
    if (stream != m_stream) return false;
    Entry& entry = m_nodes[stream].entry;
    // Counted first, so that the test below sees the total. With a cutoff of 4096, 200 bytes after
    // 4000 bring the size to 4200: the 4000 held back are put first, then the 200.
    entry.size += count;
    if (entry.size < kMiniStreamCutoff) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_shortStream.insert(m_shortStream.end(), bytes, bytes + count);
    } else {
        Put(m_shortStream.data(), m_shortStream.size());
        m_shortStream.clear();
        Put(data, count);
    }
    return !m_failed;
}

bool Writer::Commit() {
    if (!IsOpen()) return !m_failed;
    // The last stream may still add to the mini stream, and flushing that completes the mini FAT
    // and the root entry, which are written next.
    EndStream();
    FlushMiniStream();
    header::Bytes head = BlankHeader();

    // Without short streams nothing is put, and the header gets an end mark and a count of 0.
    PutTable(m_miniFat);
    const Run miniFat = EndChain();
    Store(&head[header::kMiniFatStart], miniFat.first);
    Store(&head[header::kMiniFatCount], miniFat.count);

    const std::vector<std::uint8_t> directory = DirectoryBytes();
    Put(directory.data(), directory.size());
    Store(&head[header::kDirectoryStart], EndChain().first);

    WriteFat(head);
    m_file.Seek(0);
    Put(head.data(), head.size());
    if (!m_file.Close()) m_failed = true;
    return !m_failed;
}

EntryId Writer::Add(EntryId parent, Entry entry) {
    const auto id = static_cast<EntryId>(m_nodes.size());
    m_nodes.push_back({std::move(entry)});
    // A replaced node stays in `m_nodes`, so ids remain valid indices; it is merely no longer
    // reachable from its parent. The name is read from the node because `entry` has been moved
    // from.
    m_nodes[parent].children[m_nodes[id].entry.name] = id;
    return id;
}

void Writer::EndStream() {
    if (m_stream == kNoEntry) return;
    // Clearing `m_stream` makes a second call harmless and turns down later writes to this stream.
    Entry& entry = m_nodes[std::exchange(m_stream, kNoEntry)].entry;
    if (entry.size >= kMiniStreamCutoff) {
        entry.start = EndChain().first;
        return;
    }
    m_shortStream.resize(RoundedUp(m_shortStream.size(), kMiniSectorSize));
    // The links and the padded bytes grow together, so a link's index is also its mini sector's
    // number. With mini sectors of 64 bytes, a stream of 100 is padded to 128 and gets two links.
    entry.start = AppendChain(m_miniFat, m_miniFat.size() + m_shortStream.size() / kMiniSectorSize);
    m_miniStreamTail.insert(m_miniStreamTail.end(), m_shortStream.begin(), m_shortStream.end());
    m_shortStream.clear();
    if (m_miniStreamTail.size() >= kMiniStreamBatch) FlushMiniStream();
}

void Writer::FlushMiniStream() {
    // The padding of the last sector becomes free mini sectors.
    m_miniFat.resize(RoundedUp(m_miniFat.size(), kSectorSize / kMiniSectorSize), kFreeSector);
    Put(m_miniStreamTail.data(), m_miniStreamTail.size());
    m_miniStreamTail.clear();
    const Run run = EndChain();
    if (run.count == 0) return;

    // The first run starts the root's chain. A later one is joined to it by overwriting the end
    // mark of the last mini stream sector, as streams may lie between the two.
    Entry& root = m_nodes[kRootEntry].entry;
    (root.size == 0 ? root.start : m_fat[m_lastMiniStreamSector]) = run.first;
    root.size += run.count * kSectorSize;
    m_lastMiniStreamSector = run.first + run.count - 1;
}

/// Numbers the entries afresh, level by level, which leaves out what has been replaced.
std::vector<std::uint8_t> Writer::DirectoryBytes() const {
    // `nodes` and `entries` run in parallel: the same index holds the id in the writer and the
    // entry to be written.
    std::vector<EntryId> nodes{kRootEntry};
    std::vector<Entry> entries{m_nodes[kRootEntry].entry};
    for (std::size_t parent = 0; parent < nodes.size(); ++parent) {
        // The children are appended side by side in the map's order, which gives `LinkTree` the
        // sorted range it needs.
        const std::size_t first = entries.size();
        for (const auto& [name, child] : m_nodes[nodes[parent]].children) {
            nodes.push_back(child);
            entries.push_back(m_nodes[child].entry);
        }
        // 3 children fill 2 levels, so all are black; 4 also fill 2, and the one left over on the
        // third level is red.
        const int fullLevels = static_cast<int>(std::bit_width(entries.size() - first + 1)) - 1;
        entries[parent].child = LinkTree(entries, first, entries.size(), fullLevels);
    }

    entries.resize(RoundedUp(entries.size(), kSectorSize / kEntrySize));
    std::vector<std::uint8_t> bytes(entries.size() * kEntrySize);
    for (std::size_t i = 0; i < entries.size(); ++i) WriteEntry(&bytes[i * kEntrySize], entries[i]);
    return bytes;
}

void Writer::WriteFat(header::Bytes& head) {
    const std::size_t firstFat = m_fat.size();
    const std::size_t fatCount = FatSectorsFor(firstFat);
    const std::size_t difatCount = DifatSectorsFor(fatCount);
    // These sectors are marked by kind and not chained. They must be in the table before it is
    // written, since it describes them too.
    m_fat.insert(m_fat.end(), fatCount, kFatSector);
    m_fat.insert(m_fat.end(), difatCount, kDifatSector);
    PutTable(m_fat);

    const auto fatSector = [&](std::size_t i) {
        return i < fatCount ? static_cast<Sector>(firstFat + i) : kFreeSector;
    };
    const auto difatSector = [&](std::size_t i) {
        return i < difatCount ? static_cast<Sector>(firstFat + fatCount + i) : kEndOfChain;
    };
    Store(&head[header::kFatCount], static_cast<std::uint32_t>(fatCount));
    Store(&head[header::kDifatStart], difatSector(0));
    Store(&head[header::kDifatCount], static_cast<std::uint32_t>(difatCount));

    // Counts on through both loops: the header takes the first FAT sector numbers, the DIFAT
    // sectors the rest.
    std::size_t listed = 0;
    for (; listed < header::kDifatLength; ++listed) {
        Store(&head[header::kDifat + listed * sizeof(Sector)], fatSector(listed));
    }
    for (std::size_t i = 0; i < difatCount; ++i) {
        std::array<Sector, kLinksPerSector> links{};
        std::generate_n(links.begin(), kDifatLinksPerSector, [&] { return fatSector(listed++); });
        links.back() = difatSector(i + 1);
        PutTable(links);
    }
}

void Writer::Put(const void* data, std::size_t count) {
    // After one failure nothing more is written, and the failure sticks.
    m_failed = m_failed || !m_file.Write(data, count);
}

/// Fills the last sector with free links.
void Writer::PutTable(std::span<const Sector> table) {
    // Filling by bytes works because all bytes of `kFreeSector` are alike.
    std::vector<std::uint8_t> bytes(RoundedUp(table.size_bytes(), kSectorSize), static_cast<std::uint8_t>(kFreeSector));
    for (std::size_t i = 0; i < table.size(); ++i) Store(&bytes[i * sizeof(Sector)], table[i]);
    Put(bytes.data(), bytes.size());
}

/// Makes one chain of all that has been put since the last one.
Writer::Run Writer::EndChain() {
    const auto written = static_cast<std::size_t>(m_file.Position());
    Put(kEmptySector.data(), RoundedUp(written, kSectorSize) - written);
    // After a failed write the position says nothing reliable about sectors, so no chain is made.
    if (m_failed) return {};
    const std::size_t before = m_fat.size();
    // The header's sector has no link, hence the 1 taken off. If 700 bytes are in the file,
    // padding leads to 1024, and the table grows to one link for the one sector after the header.
    const Sector first = AppendChain(m_fat, m_file.Position() / kSectorSize - 1);
    return {first, static_cast<std::uint32_t>(m_fat.size() - before)};
}

}  // namespace platform::cfb
