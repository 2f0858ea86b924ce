/*
 * Converts directory entries between their 128-byte stored form and `Entry`, and defines the order
 * in which names are compared. Fields are read and written at fixed offsets in little-endian
 * order, whatever the machine's own order. Names are limited to 31 units in both directions.
 */
#include "platform/compound_format.h"

#include <algorithm>

#include "platform/byte_order.h"
#include "platform/letter_case.h"

namespace platform::cfb {
namespace {

// Where an entry's fields lie. The name comes first; its size is in bytes and counts the closing NUL.
constexpr std::size_t kNameSize = 64;
constexpr std::size_t kType = 66;
constexpr std::size_t kColour = 67;
constexpr std::size_t kLeft = 68;
constexpr std::size_t kRight = 72;
constexpr std::size_t kChild = 76;
constexpr std::size_t kClassId = 80;
constexpr std::size_t kStart = 116;
constexpr std::size_t kSize = 120;

constexpr std::size_t kUnitSize = sizeof(std::uint16_t);

std::wstring ReadName(const std::uint8_t* bytes) {
    // A stated size of 10 bytes means five units, the last being the NUL. The array is one unit
    // longer than the limit and starts as zeros, so the name ends in a NUL even if the stored one
    // does not.
    const std::size_t stated = std::min(Load<std::uint16_t>(bytes + kNameSize) / kUnitSize, kLongestName);
    std::array<wchar_t, kLongestName + 1> units{};
    for (std::size_t i = 0; i < stated; ++i) units[i] = Load<std::uint16_t>(bytes + i * kUnitSize);
    return units.data();
}

void WriteName(std::uint8_t* bytes, std::wstring_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) Store(bytes + i * kUnitSize, static_cast<std::uint16_t>(name[i]));
    // The NUL is counted but not written; it is there because the buffer starts as zeros. A name
    // of 31 units gives 64.
    Store(bytes + kNameSize, static_cast<std::uint16_t>((name.size() + 1) * kUnitSize));
}

}  // namespace

Entry ReadEntry(const std::uint8_t* bytes) {
    // The class id is a plain run of bytes, so it is loaded in native order, which leaves it
    // unreversed.
    return {.name = ReadName(bytes),
            .type = static_cast<EntryType>(bytes[kType]),
            .black = bytes[kColour] != 0,
            .left = Load<EntryId>(bytes + kLeft),
            .right = Load<EntryId>(bytes + kRight),
            .child = Load<EntryId>(bytes + kChild),
            .classId = Load<ClassId, std::endian::native>(bytes + kClassId),
            .start = Load<Sector>(bytes + kStart),
            .size = Load<std::uint64_t>(bytes + kSize)};
}

void WriteEntry(std::uint8_t* bytes, const Entry& entry) {
    // An unused entry keeps a name size of 0, where an empty name would store 2.
    if (entry.type != EntryType::kUnused) WriteName(bytes, std::wstring_view(entry.name).substr(0, kLongestName));
    Store(bytes + kType, entry.type);
    Store(bytes + kColour, static_cast<std::uint8_t>(entry.black));
    Store(bytes + kLeft, entry.left);
    Store(bytes + kRight, entry.right);
    Store(bytes + kChild, entry.child);
    std::copy(entry.classId.begin(), entry.classId.end(), bytes + kClassId);
    Store(bytes + kStart, entry.start);
    Store(bytes + kSize, entry.size);
}

bool NameOrder::operator()(std::wstring_view first, std::wstring_view second) const {
    // Length decides before any letter does: `B` comes before `AA`. Names that differ only in case
    // are equal, as neither comes before the other.
    if (first.size() != second.size()) return first.size() < second.size();
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(),
                                        [](wchar_t a, wchar_t b) { return a != b && ToUpper(a) < ToUpper(b); });
}

}  // namespace platform::cfb
