#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "access/archive/object.h"
#include "access/archive/object_pool.h"
#include "access/archive/parser.h"

static_assert(std::endian::native == std::endian::little, "archives copy little-endian values as they are");

namespace fakemfc {

class CException {
public:
    virtual ~CException() = default;
};

/// The stream cannot be what it claims to be.
class CArchiveException : public CException {
public:
    explicit CArchiveException(std::string message) : m_message(std::move(message)) {}
    const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

/// The types that a field of a stream can have.
template <class T>
concept ArchiveScalar = std::is_same_v<T, char> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
    std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

/// Reads the values and objects of one extracted stream.
///
/// This is where a file's numbers are checked: a count comes from one of the count operations and an object from one
/// of the typed reads, and the code behind them trusts both. Reads past the end give zeros and null objects.
class CArchive {
public:
    /// The least that an object occupies: its tag.
    static constexpr std::size_t kTagSize = 2;
    /// Real documents nest a few dozen objects deep.
    static constexpr int kMaxDepth = 400;

    /// The objects read end with the archive.
    explicit CArchive(const wchar_t* path);
    /// The objects read belong to `pool`, which must outlive the archive.
    CArchive(const wchar_t* path, CObjectPool& pool);

    int IsLoading() const { return 1; }
    int IsStoring() const { return 0; }
    std::size_t GetLoadTableSize() const { return m_loadTable.size(); }
    /// For objects that a reader makes itself and that must live as long as those it reads.
    CObjectPool& GetPool() const { return m_pool; }

    bool IsEmpty() const { return m_parser.GetFileSize() == 0; }
    std::size_t GetSize() const { return m_parser.GetFileSize(); }
    std::size_t GetRemaining() const { return m_parser.GetRemaining(); }
    bool HasReadPastEnd() const { return m_parser.HasReadPastEnd(); }

    template <ArchiveScalar T>
    T Get() {
        T value{};
        if (const char* bytes = m_parser.TakeBuffered(sizeof value)) {
            std::memcpy(&value, bytes, sizeof value);
        } else {
            Read(&value, sizeof value);
        }
        return value;
    }
    /// A 32-bit value that only says yes or no.
    bool GetFlag() { return Get<std::uint32_t>() != 0; }

    /// Copies raw bytes, a window at a time, and gives `count`. A piece that the end cuts is completed with zeros; at
    /// one that begins past the end the result is 0 and the rest of the buffer stays as it was.
    unsigned Read(void* buffer, unsigned count);
    /// Replaces `text` by up to `count` UTF-16 units; a NUL unit is consumed and ends it.
    void ReadWideText(std::wstring& text, std::uint32_t count);
    /// A buffer for a text that is needed only until the next one is read.
    std::wstring& GetScratchText() { return m_scratchText; }
    /// Passes over `count` fields of type `T`.
    template <ArchiveScalar T>
    void Skip(std::uint64_t count = 1) {
        m_parser.Skip(count * sizeof(T));
    }

    // Each count is of elements that occupy at least `elementSize` bytes. One that the rest of the stream cannot hold
    // throws `CArchiveException`.
    std::uint32_t CheckCount(std::uint64_t count, std::size_t elementSize) const;
    /// A WORD, or 0xFFFF and a DWORD.
    std::uint32_t ReadCount(std::size_t elementSize = 1);
    std::uint32_t ReadWordCount(std::size_t elementSize) { return CheckCount(Get<std::uint16_t>(), elementSize); }
    std::uint32_t ReadDWordCount(std::size_t elementSize) { return CheckCount(Get<std::uint32_t>(), elementSize); }
    /// A signed 32-bit count; a negative one is 0.
    std::uint32_t ReadIntCount(std::size_t elementSize);

    /// Reads one object tag. A reference sets `object`; a new object leaves it alone and is the caller's to read.
    bool ReadClass(std::string_view& className, CObject*& object);
    /// Null for the null tag, and for a class that is not registered, whose data stays unread. The pool owns the
    /// object. Throws `CArchiveException` for a bad tag, for nesting beyond `kMaxDepth`, and once far more objects
    /// have been read past the end than the whole stream could hold.
    CObject* ReadObject() { return ReadTaggedObject(false); }
    /// Null also when the object is no `T`.
    template <class T>
    T* ReadObjectAs() {
        return dynamic_cast<T*>(ReadObject());
    }
    /// Null also when an earlier call has claimed the object. For what has one place in a document (a face, a body, a
    /// bucket), so that a few bytes of references cannot multiply the work of a restore.
    template <class T>
    T* ClaimObject() {
        return dynamic_cast<T*>(ReadTaggedObject(true));
    }

private:
    struct LoadEntry {
        enum class Kind { kClass, kObject };
        Kind kind;
        std::string_view className;
        CObject* object = nullptr;
        bool claimed = false;
    };
    struct Tag {
        /// Of the object's entry; 0 for the null object, which a reference may also name.
        std::size_t index;
        bool isNew;
        bool isNullTag = false;
    };

    Tag ReadTag();
    std::string_view ReadNewClass();
    CObject* ReadTaggedObject(bool claim);

    std::vector<LoadEntry> m_loadTable;
    CParser m_parser;
    std::deque<std::string> m_classNames;
    std::wstring m_scratchText;
    CObjectPool m_ownPool;
    CObjectPool& m_pool;
    int m_depth = 0;
    std::size_t m_tagsPastEnd = 0;
};

template <ArchiveScalar T>
CArchive& operator>>(CArchive& archive, T& value) {
    value = archive.Get<T>();
    return archive;
}

template <class T, std::size_t kCount>
CArchive& operator>>(CArchive& archive, std::array<T, kCount>& values) {
    for (T& value : values) archive >> value;
    return archive;
}

/// A record without a tag of its own, such as a point.
template <class T>
requires requires(T record, CArchive& archive) {
    record.Read(archive);
}
CArchive& operator>>(CArchive& archive, T& record) {
    record.Read(archive);
    return archive;
}

/// The slot gets the object only if its class fits, and never owns it.
template <class T>
requires std::is_base_of_v<CObject, T> CArchive& operator>>(CArchive& archive, T*& slot) {
    slot = archive.ReadObjectAs<T>();
    return archive;
}

/// Reads a DWORD and leaves `value` as it is.
void SkipDWord(CArchive& archive, const std::uint32_t& value = 0);

}  // namespace fakemfc
