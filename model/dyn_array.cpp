/*
 * Keeps growable arrays in single blocks, a header followed by the elements, and reads them from
 * an archive. `MakeHeader` is the gate for element size, step and kind that creating and reading
 * share, and `Allocate` copies into a new block for a growth or a duplicate. Arrays read from a
 * stream lie in the archive's pool under a handle that does not own them; growing one moves it to
 * a block of its own from `malloc`.
 */
#include "model/dyn_array.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include "access/archive/archive.h"

namespace {

using Header = DynArray::Header;

constexpr int kLargestField = std::numeric_limits<std::int16_t>::max();
constexpr std::uint32_t kLargestStoredElement = 65536;
constexpr std::uint64_t kLargestSize = std::numeric_limits<std::uint32_t>::max();

std::size_t Bytes(const Header& header, std::uint32_t count) {
    return std::size_t{count} * header.elementSize;
}

// Refuses an element size that its 16-bit field cannot hold, but only cuts a large step down, so
// 40000 is stored as 32767.
std::optional<Header> MakeHeader(int growStep, int growKind, int elementSize) {
    if (elementSize < 1 || elementSize > kLargestField || growStep < 0) return std::nullopt;
    if (growKind != DynArray::kGrowByStep && growKind != DynArray::kGrowByDoubling) return std::nullopt;
    return Header{0, 0, static_cast<std::int16_t>(elementSize),
                  static_cast<std::int16_t>(std::min(growStep, kLargestField)), static_cast<std::uint16_t>(growKind)};
}

/// An array shaped like `header` but of another capacity, holding the `header.count` elements at `elements`.
DynArray Allocate(Header header, std::uint64_t capacity, const std::byte* elements) {
    // The product is formed in 64 bits, so it cannot wrap before the test. The header counts
    // towards the limit too.
    if (capacity > kLargestSize || capacity * header.elementSize + sizeof header > kLargestSize) return {};
    header.capacity = static_cast<std::uint32_t>(capacity);
    void* const memory = std::malloc(sizeof header + Bytes(header, header.capacity));
    if (memory == nullptr) return {};
    DynArray array(new (memory) Header(header), true);
    // Callers pass a capacity of at least `header.count`; the copy relies on it.
    if (elements != nullptr) std::memcpy(array.GetData(), elements, Bytes(header, header.count));
    return array;
}

/// `count` has been checked against the stream.
DynArray ReadIntoPool(fakemfc::CArchive& archive, Header header, std::uint32_t count) {
    header.count = header.capacity = count;
    const std::size_t size = Bytes(header, count);
    DynArray array(new (archive.GetPool().GetArrayRoom().Allocate(sizeof header + size)) Header(header), false);
    archive.Read(array.GetData(), static_cast<unsigned>(size));
    return array;
}

struct StoredHead {
    std::uint32_t elementSize;
    std::int32_t growStep;
    std::int32_t growKind;
    std::uint32_t count;

    std::uint32_t ByteCount() const { return count * elementSize; }
};

// A refused element size ends the read right after its own four bytes; nothing else is consumed.
std::optional<StoredHead> ReadHead(fakemfc::CArchive& archive, std::uint64_t largestElement) {
    StoredHead head{};
    archive >> head.elementSize;
    if (head.elementSize == 0 || head.elementSize > largestElement) return std::nullopt;
    archive >> head.growStep >> head.growKind;
    head.count = archive.ReadDWordCount(head.elementSize);
    return head;
}

DynArray ReadStored(fakemfc::CArchive& archive, std::uint64_t largestElement) {
    const auto head = ReadHead(archive, largestElement);
    if (!head) return {};
    const auto header = MakeHeader(head->growStep, head->growKind, static_cast<int>(head->elementSize));
    if (header) return ReadIntoPool(archive, *header, head->count);
    // The elements still have to be passed over so that the archive stands at whatever follows the
    // array.
    archive.Skip<char>(head->ByteCount());
    return {};
}

}  // namespace

DynArray DynArrayCreate(std::uint32_t capacity, int growStep, int growKind, int elementSize) {
    const auto header = MakeHeader(growStep, growKind, elementSize);
    return header ? Allocate(*header, capacity, nullptr) : DynArray();
}

DynArray DynArrayCreateFilled(std::uint32_t capacity, int growStep, int growKind, int elementSize) {
    DynArray array = DynArrayCreate(capacity, growStep, growKind, elementSize);
    if (array) array.GetHeader()->count = capacity;
    return array;
}

DynArray DynArrayDuplicate(const DynArray& array, bool compact) {
    if (!array) return {};
    const Header& header = *array.GetHeader();
    return Allocate(header, compact ? header.count : header.capacity, array.GetData());
}

void DynArrayFree(DynArray& array) {
    array = {};
}

std::uint32_t DynArrayGetCount(const DynArray& array) {
    return array ? array.GetHeader()->count : 0;
}

bool DynArrayGrow(DynArray& array, std::uint64_t extraElements) {
    if (!array || extraElements > kLargestSize) return false;
    // Adding in 64 bits lets a total beyond 32 bits reach the test in `Allocate`. The old block is
    // given up only after the copy has succeeded.
    DynArray grown = Allocate(*array.GetHeader(), array.GetHeader()->capacity + extraElements, array.GetData());
    if (!grown) return false;
    array = std::move(grown);
    return true;
}

bool DynArrayReserve(DynArray& array, std::uint32_t capacity) {
    if (!array) return false;
    const Header& header = *array.GetHeader();
    if (capacity <= header.capacity) return true;
    // A step of 0 counts as 1 to avoid dividing by zero. From capacity 4 with step 4, asking for
    // 10 adds (6 + 3) / 4 * 4 = 8 and gives 12.
    const std::uint64_t step = std::max<int>(header.growStep, 1);
    return DynArrayGrow(array, (capacity - header.capacity + step - 1) / step * step);
}

bool DynArrayAppend(DynArray& array, const void* element) {
    if (!array) return false;
    if (const Header& full = *array.GetHeader(); full.count == full.capacity) {
        const std::uint32_t step = full.growStep;
        // With doubling and step 4 the capacity goes 0, 4, 8, 16. A growth of 0, as when growing
        // by a step of 0, makes the append fail.
        const std::uint32_t growth = full.growKind == DynArray::kGrowByDoubling ? std::max(full.count, step) : step;
        if (growth == 0 || !DynArrayGrow(array, growth)) return false;
    }
    Header& header = *array.GetHeader();
    std::memcpy(array.GetData() + Bytes(header, header.count), element, header.elementSize);
    ++header.count;
    return true;
}

void DynArrayTruncate(DynArray& array, std::uint32_t count) {
    if (count < DynArrayGetCount(array)) array.GetHeader()->count = count;
}

void DynArrayRemoveRange(DynArray& array, std::uint32_t first, std::uint32_t count) {
    // The sum is 64 bits wide so that it cannot wrap. An empty handle counts 0 elements and ends
    // here too.
    if (count == 0 || std::uint64_t{first} + count > DynArrayGetCount(array)) return;
    Header& header = *array.GetHeader();
    std::byte* const gap = array.GetData() + Bytes(header, first);
    // Source and target may overlap. Removing 3 of 10 elements from index 2 moves the last 5 down
    // and leaves 7.
    std::memmove(gap, gap + Bytes(header, count), Bytes(header, header.count - first - count));
    header.count -= count;
}

DynArray DynArrayReadElements(fakemfc::CArchive& archive, std::uint32_t count, int elementSize) {
    // `value` throws for an element size outside 1 to 32767.
    const Header header = MakeHeader(1, DynArray::kGrowByDoubling, elementSize).value();
    return ReadIntoPool(archive, header, archive.CheckCount(count, elementSize));
}

DynArray DynArrayRead(fakemfc::CArchive& archive) {
    return ReadStored(archive, kLargestStoredElement);
}

DynArray ReadOptionalDynArray(fakemfc::CArchive& archive) {
    return ReadStored(archive, kLargestSize);
}

void SkipDynArray(fakemfc::CArchive& archive, int count) {
    for (int i = 0; i < count; ++i) {
        // Step and kind are not tested, as an array that cannot be created takes the same bytes.
        if (const auto head = ReadHead(archive, kLargestStoredElement)) archive.Skip<char>(head->ByteCount());
    }
}
