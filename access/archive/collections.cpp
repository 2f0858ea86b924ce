/*
 * Fills arrays, lists and maps from an archive and walks the lists and string maps. Counts are
 * checked against the rest of the stream before elements are read. A position is the address of a
 * cursor inside the collection, not of an element, so a collection supports one walk at a time.
 */
#include "access/archive/collections.h"

#include <iterator>

#include "access/archive/archive.h"

namespace fakemfc {
namespace {

template <class Value>
void AppendDWords(CArchive& archive, std::vector<Value>& values) {
    for (auto count = archive.ReadCount(sizeof(std::uint32_t)); count > 0; --count) {
        values.push_back(archive.Get<std::uint32_t>());
    }
}

template <class StoredKey, class Map>
void ReadPairs(CArchive& archive, Map& entries) {
    // Checks only the 4 bytes of each value, a lower bound that holds for keys of every size.
    for (auto count = archive.ReadCount(sizeof(std::uint32_t)); count > 0; --count) {
        StoredKey key{};
        archive >> key;
        // A key that comes twice keeps its last value.
        entries[key] = archive.Get<std::uint32_t>();
    }
}

}  // namespace

// Without its registration, an object of a class reads as null and its data stays unread.
REGISTER_ARCHIVE_CLASS(CObArray);
REGISTER_ARCHIVE_CLASS(CObList);
REGISTER_ARCHIVE_CLASS(CDWordArray);
REGISTER_ARCHIVE_CLASS(CUIntArray);
REGISTER_ARCHIVE_CLASS(CPtrArray);
REGISTER_ARCHIVE_CLASS(CByteArray);
REGISTER_ARCHIVE_CLASS(CStringArray);
REGISTER_ARCHIVE_CLASS(CMapPtrToPtr);
REGISTER_ARCHIVE_CLASS(CMapWordToPtr);
REGISTER_ARCHIVE_CLASS(CMapStringToPtr);
REGISTER_ARCHIVE_CLASS(CMapPtrToWord);

void CObArray::Serialize(CArchive& archive) {
    // Nulls are added as well, so that each element keeps the index it has in the stream.
    for (auto count = archive.ReadCount(CArchive::kTagSize); count > 0; --count) Add(archive.ReadObject());
}

void CObList::Serialize(CArchive& archive) {
    for (auto count = archive.ReadCount(CArchive::kTagSize); count > 0; --count) AddTail(archive.ReadObject());
}

POSITION CObList::AddTail(CObject* object) {
    m_cursor = m_objects.insert(m_objects.end(), object);
    return &m_cursor;
}

POSITION CObList::GetHeadPosition() const {
    // Null for an empty list, because index 0 is then out of range.
    return FindIndex(0);
}

CObject* CObList::GetNext(POSITION& position) const {
    // The cursor alone decides which element is read; `position` is only set to null at the end.
    // Adding to the list during a walk moves the cursor to the new element.
    CObject* const object = *m_cursor++;
    if (m_cursor == m_objects.end()) position = nullptr;
    return object;
}

POSITION CObList::FindIndex(int index) const {
    if (index < 0 || index >= std::ssize(m_objects)) return nullptr;
    m_cursor = std::next(m_objects.begin(), index);
    return &m_cursor;
}

CObject* CObList::GetAt(POSITION /*position*/) const {
    return *m_cursor;
}

void CDWordArray::Serialize(CArchive& archive) {
    AppendDWords(archive, values);
}

void CPtrArray::Serialize(CArchive& archive) {
    AppendDWords(archive, values);
}

void CStringArray::Serialize(CArchive& archive) {
    // The default element size of 1 fits, as an empty string is a single prefix byte.
    SkipString(archive, archive.ReadCount());
}

void CMapPtrToPtr::Serialize(CArchive& archive) {
    ReadPairs<std::uint32_t>(archive, m_entries);
}

bool CMapPtrToPtr::Lookup(std::uintptr_t key, std::uintptr_t& value) const {
    const auto entry = m_entries.find(key);
    value = entry != m_entries.end() ? entry->second : 0;
    return entry != m_entries.end();
}

void CMapWordToPtr::Serialize(CArchive& archive) {
    ReadPairs<std::uint16_t>(archive, m_entries);
}

void CMapStringToPtr::Serialize(CArchive& archive) {
    ReadPairs<CString>(archive, m_entries);
}

bool CMapStringToPtr::Lookup(const wchar_t* key, std::uintptr_t& value) const {
    // The map's transparent comparison takes the characters directly, without building a
    // `std::wstring`, so `key` must not be null.
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end()) return false;
    value = entry->second;
    return true;
}

POSITION CMapStringToPtr::GetStartPosition() const {
    m_cursor = m_entries.begin();
    return m_entries.empty() ? nullptr : &m_cursor;
}

void CMapStringToPtr::GetNextAssoc(POSITION& position, CString& key, std::uintptr_t& value) const {
    key = m_cursor->first;
    value = m_cursor->second;
    // The entry is copied out before the cursor moves, since past the last one there is nothing to
    // read.
    if (++m_cursor == m_entries.end()) position = nullptr;
}

}  // namespace fakemfc
