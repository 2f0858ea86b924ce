#pragma once

#include <cstdint>

#include "access/archive/archive_strings.h"
#include "access/archive/object.h"

/// The version that gates the layouts of the `CSolidWorksEntity` family, in place of the archive's own.
extern std::uint32_t g_EntityVersion;
/// Set when `ReadEntityObject` has met an archive error. Every reader of the family stops once it is.
extern bool g_bEntityReadError;

void ClearEntityReadError();

/// Reads one object; an archive error sets `g_bEntityReadError` and gives null. `*isNew`, when asked for, tells a new
/// object from a reference to an earlier one.
fakemfc::CObject* ReadEntityObject(fakemfc::CArchive& archive, bool* isNew = nullptr);

/// Reads one object into a slot that takes it if its class fits. False when reading has to stop.
template <class T>
bool ReadEntity(fakemfc::CArchive& archive, T*& slot) {
    slot = dynamic_cast<T*>(ReadEntityObject(archive));
    return !g_bEntityReadError;
}

/// The base of the classes in a document's definition stream.
class CSolidWorksEntity : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();

    virtual void Prepare() {}
    virtual int GetId() const { return 0; }
    virtual int GetSubId() const { return 0; }
    virtual int GetKind() const { return 0; }
    virtual double GetFactor() const { return 1.0; }
    virtual CUnicodeString GetName() const { return {}; }
    virtual int GetIndex() const { return 0; }

    /// Never used.
    std::uint32_t firstWord = 0;
    std::uint32_t secondWord = 0;
};
