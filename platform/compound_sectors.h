#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/compound_format.h"
#include "platform/extents.h"
#include "platform/system.h"

namespace platform::cfb {

/// The chains of a FAT or mini FAT. A sector goes to the first who claims it and to nobody else. That stops cycles,
/// and keeps all the chains of a file together from being longer than the file.
class AllocationTable {
public:
    /// Only the first `sectorCount` sectors exist.
    explicit AllocationTable(std::uint64_t sectorCount = 0);

    std::size_t SectorCount() const { return m_claimed.size(); }
    /// Takes the table as the file stores it.
    void SetLinks(std::vector<std::uint8_t> links) { m_links = std::move(links); }
    /// False for a sector that does not exist or is taken.
    bool Claim(Sector sector);
    Sector Next(Sector sector) const;

private:
    std::vector<std::uint8_t> m_links;
    std::vector<bool> m_claimed;
};

/// The lower half of a compound file being read: the header, the allocation tables and the chains in them.
class SectorFile {
public:
    explicit SectorFile(const std::wstring& path) : m_file(path, SystemFile::Mode::kRead) {}

    /// Reads the header and the FAT, and gives the bytes of the directory. Nothing when any of them is unsound.
    std::optional<std::vector<std::uint8_t>> Open();
    /// Where the data of `stream` lies; nothing when its chain is broken. Claims the chain, so ask only once.
    std::optional<Extents> ClaimStream(const Entry& stream, const Entry& root);

    const SystemFile& File() const { return m_file; }

private:
    /// As much of a chain as is sound.
    struct Chain {
        Extents extents;
        /// What follows the last sound sector.
        Sector next = kEndOfChain;
    };
    struct MiniStream {
        Extents extents;
        AllocationTable table;

        Extents ClaimChain(Sector first, std::uint64_t wanted);
    };

    std::size_t SectorSize() const { return std::size_t{1} << m_sectorShift; }
    std::uint64_t OffsetOf(Sector sector) const { return (std::uint64_t{sector} + 1) << m_sectorShift; }
    std::uint32_t HeaderField(std::size_t field) const;
    std::uint64_t SizeOf(const Entry& entry) const;

    bool ReadHeader();
    bool ReadFat();
    std::vector<Sector> ReadDifat(std::size_t count);
    std::vector<std::uint8_t> ReadAll(const Extents& extents) const;
    MiniStream ReadMiniStream(const Entry& root);

    bool ClaimSector(Sector sector, std::uint64_t wanted, Extents& extents);
    Chain ClaimChain(Sector first, std::uint64_t wanted);

    SystemFile m_file;
    header::Bytes m_header{};
    unsigned m_sectorShift = 0;
    AllocationTable m_fat;
    /// Read when the first short stream is asked for.
    std::optional<MiniStream> m_mini;
};

}  // namespace platform::cfb
