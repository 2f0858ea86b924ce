/*
 * Finds where the streams of a compound file lie by following chains of sectors through its
 * allocation tables. Opening checks the header, collects the FAT's own sectors, loads the links
 * and then follows the directory's chain. Streams are claimed after that: long ones through the
 * FAT, short ones through the mini FAT, whose sectors are pieces of the root's data. Claims are
 * shared by everything read from the file, so a sector used for a table or for one stream is
 * refused to any other.
 */
#include "platform/compound_sectors.h"

#include <algorithm>

#include "platform/byte_order.h"
#include "platform/seek.h"

namespace platform::cfb {
namespace {

void AppendSectors(std::vector<Sector>& sectors, const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) sectors.push_back(Load<Sector>(bytes + i * sizeof(Sector)));
}

}  // namespace

// The cap keeps the special values, such as `kEndOfChain` and `kFreeSector`, outside the table, so
// `Claim` refuses them without a test of their own.
AllocationTable::AllocationTable(std::uint64_t sectorCount)
    : m_claimed(static_cast<std::size_t>(std::min<std::uint64_t>(sectorCount, kLastRegularSector))) {}

bool AllocationTable::Claim(Sector sector) {
    if (sector >= m_claimed.size() || m_claimed[sector]) return false;
    m_claimed[sector] = true;
    return true;
}

Sector AllocationTable::Next(Sector sector) const {
    // A sector without a stored link leads to `kFreeSector`, which cannot be claimed, so the chain
    // stops there.
    return sector < m_links.size() / sizeof(Sector) ? Load<Sector>(&m_links[sector * sizeof(Sector)]) : kFreeSector;
}

std::optional<std::vector<std::uint8_t>> SectorFile::Open() {
    if (!ReadHeader() || !ReadFat()) return std::nullopt;
    // The directory's size is not known beforehand, so the chain is followed to its end, which
    // must be a proper end mark.
    const Chain directory = ClaimChain(HeaderField(header::kDirectoryStart), kLargestOffset);
    if (directory.next != kEndOfChain) return std::nullopt;
    return ReadAll(directory.extents);
}

std::optional<Extents> SectorFile::ClaimStream(const Entry& stream, const Entry& root) {
    const std::uint64_t size = SizeOf(stream);
    if (size == 0) return Extents();
    // No stream can be longer than its file, so an absurd size is refused before anything is
    // claimed.
    if (size > std::min<std::uint64_t>(m_file.Size(), kLargestOffset)) return std::nullopt;

    Extents extents;
    if (size < kMiniStreamCutoff) {
        // The result is kept for later calls, so `root` matters only for the first short stream.
        if (!m_mini) m_mini = ReadMiniStream(root);
        extents = m_mini->ClaimChain(stream.start, size);
    } else {
        extents = ClaimChain(stream.start, size).extents;
    }
    // A chain that broke off early gives fewer bytes than the entry states.
    if (extents.Size() != size) return std::nullopt;
    return extents;
}

std::uint32_t SectorFile::HeaderField(std::size_t field) const {
    return Load<std::uint32_t>(&m_header[field]);
}

std::uint64_t SectorFile::SizeOf(const Entry& entry) const {
    // With small sectors a size has 32 bits, and old writers left garbage in the rest of the field.
    return m_sectorShift == kSmallSectorShift ? static_cast<std::uint32_t>(entry.size) : entry.size;
}

bool SectorFile::ReadHeader() {
    if (m_file.ReadAt(0, m_header.data(), m_header.size()) != m_header.size()) return false;
    m_sectorShift = Load<std::uint16_t>(&m_header[header::kSectorShift]);
    return std::equal(kSignature.begin(), kSignature.end(), m_header.begin()) &&
           Load<std::uint16_t>(&m_header[header::kByteOrder]) == kByteOrderMark &&
           (m_sectorShift == kSmallSectorShift || m_sectorShift == kLargeSectorShift) &&
           Load<std::uint16_t>(&m_header[header::kMiniShift]) == kMiniSectorShift &&
           HeaderField(header::kMiniCutoff) == kMiniStreamCutoff && m_file.Size() > SectorSize();
}

bool SectorFile::ReadFat() {
    // The header check made sure that the file is longer than one sector, so the subtraction
    // cannot wrap. A file of 1300 bytes with sectors of 512 has 788 bytes after the header, which
    // makes two sectors, the last one partial.
    m_fat = AllocationTable(UnitsFor(m_file.Size() - SectorSize(), SectorSize()));
    // What the FAT says of sectors beyond the end of the file is of no interest.
    const auto useful = static_cast<std::size_t>(UnitsFor(m_fat.SectorCount(), SectorSize() / sizeof(Sector)));
    // The stated count comes from the file; the limit also bounds how much `ReadDifat` collects.
    const std::size_t count = std::min<std::size_t>(HeaderField(header::kFatCount), useful);

    Extents extents;
    for (const Sector sector : ReadDifat(count)) {
        // Only the last sector of the FAT may be the file's unpadded one.
        if (extents.Size() % SectorSize() != 0 || !ClaimSector(sector, SectorSize(), extents)) return false;
    }
    m_fat.SetLinks(ReadAll(extents));
    return true;
}

/// The first `count` sectors of the FAT; `kFreeSector` for those that a broken DIFAT does not name.
std::vector<Sector> SectorFile::ReadDifat(std::size_t count) {
    std::vector<Sector> sectors;
    AppendSectors(sectors, &m_header[header::kDifat], std::min(count, header::kDifatLength));
    // The header holds the first 109 numbers, and further ones come in chained sectors. Claiming
    // those stops a chain that runs in a circle.
    for (Sector next = HeaderField(header::kDifatStart); sectors.size() < count && m_fat.Claim(next);) {
        // Filled with 0xFF bytes, so what a short read leaves untouched reads as `kFreeSector`.
        std::vector<std::uint8_t> bytes(SectorSize(), static_cast<std::uint8_t>(kFreeSector));
        m_file.ReadAt(OffsetOf(next), bytes.data(), bytes.size());
        AppendSectors(sectors, bytes.data(), bytes.size() / sizeof(Sector));
        // The last number in the sector is the link to the next one, not a part of the FAT: a
        // sector of 512 bytes names 127 FAT sectors.
        next = sectors.back();
        sectors.pop_back();
    }
    // Cuts off the surplus of the last sector read, or pads a list that broke off; the padding
    // then makes `ReadFat` fail.
    sectors.resize(count, kFreeSector);
    return sectors;
}

std::vector<std::uint8_t> SectorFile::ReadAll(const Extents& extents) const {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(extents.Size()));
    // A short read shortens the result instead of leaving zeros at its end.
    bytes.resize(extents.Read(m_file, 0, bytes.data(), bytes.size()));
    return bytes;
}

/// Damage to either chain costs only the streams that lie behind it.
SectorFile::MiniStream SectorFile::ReadMiniStream(const Entry& root) {
    Extents extents = ClaimChain(root.start, SizeOf(root)).extents;
    AllocationTable table(UnitsFor(extents.Size(), kMiniSectorSize));
    // Four bytes for each mini sector that exists are enough; links beyond them would not be used.
    const std::uint64_t tableSize = std::uint64_t{table.SectorCount()} * sizeof(Sector);
    table.SetLinks(ReadAll(ClaimChain(HeaderField(header::kMiniFatStart), tableSize).extents));
    return {std::move(extents), std::move(table)};
}

/// Appends at most `wanted` bytes of the sector, and fewer when the file ends inside it.
bool SectorFile::ClaimSector(Sector sector, std::uint64_t wanted, Extents& extents) {
    if (!m_fat.Claim(sector)) return false;
    const std::uint64_t offset = OffsetOf(sector);
    // A claimed sector starts inside the file, so this subtraction cannot wrap, and claiming has
    // to come first.
    extents.Append(offset, std::min({wanted, std::uint64_t{SectorSize()}, m_file.Size() - offset}));
    return true;
}

SectorFile::Chain SectorFile::ClaimChain(Sector first, std::uint64_t wanted) {
    Chain chain{{}, first};
    // Stops at the wanted size, after a sector cut short or at a link that cannot be claimed. For
    // 5000 bytes in sectors of 512 it takes nine whole sectors and 392 bytes of a tenth.
    while (chain.extents.Size() < wanted && chain.extents.Size() % SectorSize() == 0 &&
           ClaimSector(chain.next, wanted - chain.extents.Size(), chain.extents)) {
        chain.next = m_fat.Next(chain.next);
    }
    return chain;
}

Extents SectorFile::MiniStream::ClaimChain(Sector first, std::uint64_t wanted) {
    Extents chain;
    for (Sector sector = first; chain.Size() < wanted && table.Claim(sector); sector = table.Next(sector)) {
        // Mini sector 9 starts at byte 576 of the mini stream, which is 64 bytes into its second
        // sector when sectors have 512 bytes.
        const std::uint64_t position = std::uint64_t{sector} << kMiniSectorShift;
        const std::uint64_t length = std::min<std::uint64_t>(wanted - chain.Size(), kMiniSectorSize);
        // The count of mini sectors is rounded up, so the last may be partial; a piece that
        // reaches past the data ends the chain.
        if (position + length > extents.Size()) break;
        // A sector's size is a multiple of 64, so a mini sector does not straddle two sectors and
        // one offset is enough.
        chain.Append(extents.OffsetOf(position), length);
    }
    return chain;
}

}  // namespace platform::cfb
