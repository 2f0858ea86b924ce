#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "access/archive/archive_strings.h"
#include "access/archive/object.h"

// No collection owns its elements (see `CObjectPool`), and every `Serialize` adds to what is already there.
namespace fakemfc {

/// Null, or the one cursor of the collection that gave it; the next call that gives a position moves that cursor.
using POSITION = const void*;

/// Elements may be null.
class CObArray : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    int GetSize() const { return static_cast<int>(m_objects.size()); }
    CObject* const* GetData() const { return m_objects.empty() ? nullptr : m_objects.data(); }
    CObject* GetAt(int index) const { return m_objects[index]; }
    CObject*& ElementAt(int index) { return m_objects[index]; }
    /// Null for an index outside the array.
    CObject* GetAtSafe(int index) const { return index >= 0 && index < GetSize() ? GetAt(index) : nullptr; }
    /// Gives the new element's index.
    int Add(CObject* object) {
        m_objects.push_back(object);
        return GetSize() - 1;
    }
    void RemoveAll() { m_objects.clear(); }

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<CObject*> m_objects;
};

/// Elements may be null.
class CObList : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    POSITION AddTail(CObject* object);
    POSITION GetHeadPosition() const;
    /// Gives the element at `position` and moves on, to null after the last one.
    CObject* GetNext(POSITION& position) const;
    POSITION FindIndex(int index) const;
    CObject* GetAt(POSITION position) const;
    void RemoveAll() { m_objects.clear(); }

private:
    std::list<CObject*> m_objects;
    mutable std::list<CObject*>::const_iterator m_cursor;
};

class CDWordArray : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    std::vector<std::uint32_t> values;
};

class CUIntArray : public CDWordArray {
public:
    DECLARE_ARCHIVE_CLASS();
};

/// Values read from an archive are another process's addresses and must never be followed.
class CPtrArray : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    std::vector<std::uintptr_t> values;
};

/// Reads nothing.
class CByteArray : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();

    std::vector<std::uint8_t> values;
};

/// Reads its strings and keeps none.
class CStringArray : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;
};

class CMapPtrToPtr : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    void SetAt(std::uintptr_t key, std::uintptr_t value) { m_entries[key] = value; }
    /// `value` becomes 0 when the key is absent.
    bool Lookup(std::uintptr_t key, std::uintptr_t& value) const;
    bool RemoveKey(std::uintptr_t key) { return m_entries.erase(key) != 0; }

private:
    std::map<std::uintptr_t, std::uintptr_t> m_entries;
};

class CMapWordToPtr : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    void SetAt(std::uint16_t key, std::uintptr_t value) { m_entries[key] = value; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    std::map<std::uint16_t, std::uintptr_t> m_entries;
};

/// Keys are in ordinal order.
class CMapStringToPtr : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(CArchive& archive) override;

    void SetAt(const wchar_t* key, std::uintptr_t value) { m_entries[key] = value; }
    /// `value` stays as it is when the key is absent.
    bool Lookup(const wchar_t* key, std::uintptr_t& value) const;
    void RemoveAll() { m_entries.clear(); }
    POSITION GetStartPosition() const;
    /// Gives the entry at `position` and moves on, to null after the last one.
    void GetNextAssoc(POSITION& position, CString& key, std::uintptr_t& value) const;

private:
    using Entries = std::map<std::wstring, std::uintptr_t, std::less<>>;
    Entries m_entries;
    mutable Entries::const_iterator m_cursor;
};

/// Reads nothing.
class CMapPtrToWord : public CObject {
public:
    DECLARE_ARCHIVE_CLASS();
};

}  // namespace fakemfc
