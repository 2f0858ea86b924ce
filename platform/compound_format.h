#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The layout of compound files, after [MS-CFB].
namespace platform::cfb {

/// The number of a sector or of a mini sector. An allocation table (FAT) holds for each the next one of its chain.
using Sector = std::uint32_t;
inline constexpr Sector kLastRegularSector = 0xFFFFFFFA;
inline constexpr Sector kDifatSector = 0xFFFFFFFC;
inline constexpr Sector kFatSector = 0xFFFFFFFD;
inline constexpr Sector kEndOfChain = 0xFFFFFFFE;
inline constexpr Sector kFreeSector = 0xFFFFFFFF;

inline constexpr unsigned kSmallSectorShift = 9;
inline constexpr unsigned kLargeSectorShift = 12;
inline constexpr unsigned kMiniSectorShift = 6;
inline constexpr std::size_t kMiniSectorSize = std::size_t{1} << kMiniSectorShift;
/// Shorter streams lie in the mini stream, which is the root's data.
inline constexpr std::uint32_t kMiniStreamCutoff = 4096;

inline constexpr std::array<std::uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr std::uint16_t kByteOrderMark = 0xFFFE;

/// Where the header's fields lie. The header takes up a whole sector, before sector 0.
namespace header {
inline constexpr std::size_t kMinorVersion = 24;
inline constexpr std::size_t kMajorVersion = 26;
inline constexpr std::size_t kByteOrder = 28;
inline constexpr std::size_t kSectorShift = 30;
inline constexpr std::size_t kMiniShift = 32;
inline constexpr std::size_t kFatCount = 44;
inline constexpr std::size_t kDirectoryStart = 48;
inline constexpr std::size_t kMiniCutoff = 56;
inline constexpr std::size_t kMiniFatStart = 60;
inline constexpr std::size_t kMiniFatCount = 64;
inline constexpr std::size_t kDifatStart = 68;
inline constexpr std::size_t kDifatCount = 72;
/// The first part of the DIFAT, the list of the FAT's sectors.
inline constexpr std::size_t kDifat = 76;
inline constexpr std::size_t kDifatLength = 109;
using Bytes = std::array<std::uint8_t, 512>;
}  // namespace header

/// The number of an entry of the directory. The root is the first.
using EntryId = std::uint32_t;
inline constexpr EntryId kRootEntry = 0;
inline constexpr EntryId kNoEntry = 0xFFFFFFFF;
inline constexpr std::size_t kEntrySize = 128;
inline constexpr std::size_t kLongestName = 31;

enum class EntryType : std::uint8_t { kUnused = 0, kStorage = 1, kStream = 2, kRoot = 5 };

/// Names the program that a storage's content belongs to.
using ClassId = std::array<std::uint8_t, 16>;

/// A storage or a stream. The elements of a storage form a red-black tree below its `child`.
struct Entry {
    std::wstring name{};
    EntryType type = EntryType::kUnused;
    bool black = false;
    EntryId left = kNoEntry;
    EntryId right = kNoEntry;
    EntryId child = kNoEntry;
    ClassId classId{};
    Sector start = 0;
    std::uint64_t size = 0;
};

/// Both take `kEntrySize` bytes; those to be written must be zeros.
Entry ReadEntry(const std::uint8_t* bytes);
void WriteEntry(std::uint8_t* bytes, const Entry& entry);

/// The order of a storage's elements: shorter names first, then by upper-case units.
struct NameOrder {
    bool operator()(std::wstring_view first, std::wstring_view second) const;
};

/// How many units hold `size`.
constexpr std::uint64_t UnitsFor(std::uint64_t size, std::uint64_t unit) {
    return size / unit + (size % unit != 0 ? 1 : 0);
}

}  // namespace platform::cfb
