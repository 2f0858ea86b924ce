#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace fakemfc {
class CArchive;
}

/// The handle of a growable array of plain fixed-size elements, which lie in one allocation behind their header. An
/// empty handle means no array and has no elements. It cannot be copied, so no array is freed twice.
class DynArray {
public:
    static constexpr int kGrowByStep = 1;
    /// Doubles once the count has reached the step.
    static constexpr int kGrowByDoubling = 2;

    struct alignas(8) Header {
        std::uint32_t count;
        std::uint32_t capacity;
        std::int16_t elementSize;
        std::int16_t growStep;
        std::uint16_t growKind;
        std::uint16_t unused = 0;
    };

    DynArray() = default;
    /// Takes over an allocation from `malloc`, or with `owned` clear only refers to memory that outlives the handle.
    DynArray(Header* header, bool owned) : m_header(header, Free{owned}) {}

    explicit operator bool() const { return m_header != nullptr; }
    Header* GetHeader() const { return m_header.get(); }
    std::byte* GetData() const { return m_header ? reinterpret_cast<std::byte*>(m_header.get() + 1) : nullptr; }

    /// The bytes in use as so many whole `T`, whatever element size the array states.
    template <class T>
    std::span<T> As() const {
        if (!m_header) return {};
        return {reinterpret_cast<T*>(GetData()), std::size_t{m_header->count} * m_header->elementSize / sizeof(T)};
    }

private:
    struct Free {
        void operator()(Header* header) const {
            if (owned) std::free(header);
        }
        bool owned;
    };
    std::unique_ptr<Header, Free> m_header;
};

/// Empty for an element size outside 1 to 32767, a negative step, an unknown kind, or a size beyond 32 bits.
DynArray DynArrayCreate(std::uint32_t capacity, int growStep, int growKind, int elementSize);
/// The same with every element in use and none set.
DynArray DynArrayCreateFilled(std::uint32_t capacity, int growStep, int growKind, int elementSize);
DynArray DynArrayDuplicate(const DynArray& array, bool compact);
void DynArrayFree(DynArray& array);

std::uint32_t DynArrayGetCount(const DynArray& array);

// These three give false, and leave the array as it was, when it cannot grow.
bool DynArrayGrow(DynArray& array, std::uint64_t extraElements);
/// Grows by whole steps.
bool DynArrayReserve(DynArray& array, std::uint32_t capacity);
bool DynArrayAppend(DynArray& array, const void* element);

void DynArrayTruncate(DynArray& array, std::uint32_t count);
/// Does nothing unless the whole range is in use.
void DynArrayRemoveRange(DynArray& array, std::uint32_t first, std::uint32_t count);

// An array that is read lies in the memory of the archive's pool, and must not be used after that has ended.
/// Reads `count` elements without a header. Throws when the stream cannot hold them.
DynArray DynArrayReadElements(fakemfc::CArchive& archive, std::uint32_t count, int elementSize);
/// Reads a stored array. One that cannot be created is passed over and gives the empty handle; an element size of 0 or
/// above 65536 is all there is of the array.
DynArray DynArrayRead(fakemfc::CArchive& archive);
/// The same without the upper bound on the element size.
DynArray ReadOptionalDynArray(fakemfc::CArchive& archive);
/// Passes over `count` arrays as `DynArrayRead` would read them.
void SkipDynArray(fakemfc::CArchive& archive, int count = 1);
