/*
 * Decodes one stream into values, texts, checked counts and objects. Object tags index a single
 * load table, where classes and objects are numbered together in order of arrival and entry 0 is
 * the null object. `ReadTag` resolves or extends that table, and `ReadTaggedObject` then makes a
 * new object through the class registry, hands it to the pool and lets it read itself, which can
 * lead back here for nested objects. Tags must therefore be read in stream order, since a skipped
 * one would shift the later indices.
 */
#include "access/archive/archive.h"

#include <algorithm>
#include <limits>

#include "access/scoped_value.h"

namespace fakemfc {
namespace {

constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
/// A 32-bit tag follows.
constexpr std::uint16_t kLongTag = 0x7FFF;
// Set in a short tag for a new object of a class that the table already holds, clear for a
// reference to an object.
constexpr std::uint16_t kClassBit = 0x8000;
constexpr std::uint32_t kLongClassBit = 0x80000000;
/// A 32-bit count follows.
constexpr std::uint16_t kLongCount = 0xFFFF;

}  // namespace

CArchive::CArchive(const wchar_t* path) : m_parser(path, kQorOpenRead), m_pool(m_ownPool) {}

CArchive::CArchive(const wchar_t* path, CObjectPool& pool) : m_parser(path, kQorOpenRead), m_pool(pool) {}

unsigned CArchive::Read(void* buffer, unsigned count) {
    // Tries for a piece that lies whole in the parser's buffer; larger or unbuffered requests go
    // through the loop.
    if (const char* bytes = count > 0 && count <= CParser::kWindowSize ? m_parser.TakeBuffered(count) : nullptr) {
        std::memcpy(buffer, bytes, count);
        return count;
    }
    for (unsigned done = 0; done < count;) {
        const int piece = static_cast<int>(std::min<unsigned>(count - done, CParser::kWindowSize));
        void* data = nullptr;
        if (m_parser.GetBytes(&data, piece) == 0) return 0;
        std::memcpy(static_cast<char*>(buffer) + done, data, piece);
        done += piece;
    }
    return count;
}

void CArchive::ReadWideText(std::wstring& text, std::uint32_t count) {
    text.clear();
    // The parser takes an `int`, so a count such as 0xFFFFFFFF is lowered to 2147483647 and cannot
    // turn negative.
    m_parser.ReadWString(text, static_cast<int>(std::min<std::uint32_t>(count, std::numeric_limits<int>::max())));
}

std::uint32_t CArchive::CheckCount(std::uint64_t count, std::size_t elementSize) const {
    // The first test keeps the product from overflowing.
    if (count > GetRemaining() || count * elementSize > GetRemaining()) {
        throw CArchiveException("CArchive: count exceeds the stream.");
    }
    return static_cast<std::uint32_t>(count);
}

std::uint32_t CArchive::ReadCount(std::size_t elementSize) {
    const auto count = Get<std::uint16_t>();
    return count == kLongCount ? ReadDWordCount(elementSize) : CheckCount(count, elementSize);
}

std::uint32_t CArchive::ReadIntCount(std::size_t elementSize) {
    return CheckCount(std::max(Get<std::int32_t>(), 0), elementSize);
}

std::string_view CArchive::ReadNewClass() {
    Skip<std::uint16_t>();  // schema
    // A deque leaves its strings in place as it grows, so the views that the load table keeps of
    // them stay valid.
    std::string& name = m_classNames.emplace_back();
    m_parser.ReadString(name, Get<std::uint16_t>());
    m_loadTable.push_back({LoadEntry::Kind::kClass, name});
    return name;
}

CArchive::Tag CArchive::ReadTag() {
    if (m_loadTable.empty()) m_loadTable.push_back({LoadEntry::Kind::kObject, "null pointer"});
    const auto word = Get<std::uint16_t>();
    // Each of many nested arrays can claim the rest of the stream for itself, and go on to read as many null objects.
    if (HasReadPastEnd() && ++m_tagsPastEnd > GetSize() + kMaxDepth) {
        throw CArchiveException("CArchive: too many objects lie past the end.");
    }
    if (word == kNullTag) return {0, false, true};

    std::string_view className;
    if (word == kNewClassTag) {
        className = ReadNewClass();
    } else {
        const std::uint32_t tag =
            word == kLongTag ? Get<std::uint32_t>() : ((word & kClassBit) != 0 ? kLongClassBit : 0) | (word & kLongTag);
        const std::size_t index = tag & ~kLongClassBit;
        const auto is = [&](LoadEntry::Kind kind) {
            return index < m_loadTable.size() && m_loadTable[index].kind == kind;
        };
        if ((tag & kLongClassBit) == 0) {
            if (!is(LoadEntry::Kind::kObject)) throw CArchiveException("CArchive: bad index for existing object.");
            return {index, false};
        }
        if (!is(LoadEntry::Kind::kClass)) throw CArchiveException("CArchive: bad Index for new object.");
        className = m_loadTable[index].className;
    }
    // A new class takes one entry and its object the next: the first object of a stream has its
    // class at 1 and itself at 2.
    m_loadTable.push_back({LoadEntry::Kind::kObject, className});
    return {m_loadTable.size() - 1, true};
}

bool CArchive::ReadClass(std::string_view& className, CObject*& object) {
    const Tag tag = ReadTag();
    className = tag.isNullTag ? std::string_view() : m_loadTable[tag.index].className;
    if (!tag.isNew) object = m_loadTable[tag.index].object;
    return true;
}

CObject* CArchive::ReadTaggedObject(bool claim) {
    const Tag tag = ReadTag();
    LoadEntry& entry = m_loadTable[tag.index];
    // The first claim marks the entry and goes on; a later one stops here, even though the object
    // exists.
    if (claim && std::exchange(entry.claimed, true)) return nullptr;
    if (!tag.isNew) return entry.object;

    const auto& registry = CObjectRegister::GetRegistry();
    const auto factory = registry.find(entry.className);
    // The entry stays in the table with a null object, so the numbering holds and later references
    // give null too.
    if (factory == registry.end()) return nullptr;
    if (m_depth >= kMaxDepth) throw CArchiveException("CArchive: objects nest too deeply.");

    // Entered before it is read, so that its own data can refer to it.
    CObject* const object = m_pool.Adopt(std::unique_ptr<CObject>(factory->second()));
    entry.object = object;
    const ScopedValue deeper(m_depth, m_depth + 1);
    // Nested reads can grow the load table and move its entries, so `entry` must not be used after
    // this call.
    object->Serialize(*this);
    return object;
}

void SkipDWord(CArchive& archive, const std::uint32_t& /*value*/) {
    archive.Skip<std::uint32_t>();
}

}  // namespace fakemfc
