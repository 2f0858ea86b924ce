/*
 * Reads the head of a drawing's definition stream as a tree of objects, starting at moDrawing_c:
 * the header with its string arrays and logs, then the list of external documents. Layouts depend
 * on the global g_EntityVersion, which must be set before reading starts. ReadEntity returns false
 * when reading has to stop, and each Serialize then returns at once, leaving its later fields
 * untouched. Much of the data is skipped, but its size still matters for the position of what
 * follows.
 */
#include "model/definition.h"

#include "access/archive/archive.h"

namespace {

/// A 16-bit count and that many objects. False when reading has to stop.
template <class T>
bool ReadEntities(fakemfc::CArchive& archive, std::vector<T*>& slots) {
    for (auto count = archive.ReadWordCount(fakemfc::CArchive::kTagSize); count > 0; --count) {
        // The slot is added before its object is read, so a stopped read leaves the list with a
        // last slot that may be null.
        if (!ReadEntity(archive, slots.emplace_back())) return false;
    }
    return true;
}

/// A name is a handle from version 2784, and a bare string before.
bool ReadName(fakemfc::CArchive& archive, moCStringHandle_c*& name) {
    if (g_EntityVersion >= 2784) return ReadEntity(archive, name);
    // The handle is made here and filled directly, so callers get a moCStringHandle_c in both
    // layouts.
    name = archive.GetPool().Create<moCStringHandle_c>();
    name->Serialize(archive);
    return true;
}

}  // namespace

REGISTER_ARCHIVE_CLASS(su_CStringArray);
REGISTER_ARCHIVE_CLASS(moStamp_c);
REGISTER_ARCHIVE_CLASS(moLogs_c);
REGISTER_ARCHIVE_CLASS(suObList);
REGISTER_ARCHIVE_CLASS(moHeader_c);
REGISTER_ARCHIVE_CLASS(moCStringHandle_c);
REGISTER_ARCHIVE_CLASS(moObjFileDef_c);
REGISTER_ARCHIVE_CLASS(moExtObject_c);
REGISTER_ARCHIVE_CLASS(moExtObjectList_c);
REGISTER_ARCHIVE_CLASS(moDrawing_c);

void su_CStringArray::Serialize(fakemfc::CArchive& archive) {
    SkipString(archive, archive.ReadWordCount(1));
}

void moStamp_c::Serialize(fakemfc::CArchive& archive) {
    archive.Skip<std::uint16_t>(5);
    SkipString(archive);
}

void moLogs_c::Serialize(fakemfc::CArchive& archive) {
    if (!ReadEntities(archive, stamps)) return;
    SkipDWord(archive);
    SkipString(archive);
}

void suObList::Serialize(fakemfc::CArchive& archive) {
    // The tag lies behind the list and can be read only once the list is complete.
    if (ReadEntities(archive, logs)) archive >> tag;
}

void moHeader_c::Serialize(fakemfc::CArchive& archive) {
    // Read as a plain CObject because its class tells which form the header has. At most one of
    // the two casts succeeds, and the second array is then read in the same form. If neither does,
    // no second array is read.
    fakemfc::CObject* first = nullptr;
    if (!ReadEntity(archive, first)) return;
    firstArray = dynamic_cast<su_CStringArray*>(first);
    firstOldArray = dynamic_cast<fakemfc::CStringArray*>(first);
    if (firstArray != nullptr && !ReadEntity(archive, secondArray)) return;
    if (firstOldArray != nullptr && !ReadEntity(archive, secondOldArray)) return;
    if (ReadEntity(archive, logs)) SkipDWord(archive);
}

void moCStringHandle_c::Serialize(fakemfc::CArchive& archive) {
    text.Serialize(archive);
}

void moObjFileDef_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = g_EntityVersion;
    // The two layouts differ in more than size: from version 4100 the second name precedes the
    // first, and tag is not read.
    if (!(version >= 4100 ? ReadHead(archive) : ReadOldHead(archive))) return;
    archive >> flagWord;
    archive.Skip<std::uint16_t>(3);
    // The gates add up: version 2784 has this block and one more 32-bit value, version 3800 yet
    // another.
    if (version >= 2443) {
        archive.Skip<std::uint16_t>(2);
        SkipString(archive);
        SkipDWord(archive);
    }
    if (version >= 2784) SkipDWord(archive);
    if (version >= 3800) SkipDWord(archive);
}

bool moObjFileDef_c::ReadHead(fakemfc::CArchive& archive) {
    // The short circuit keeps the stream order and stops before the first name if the second
    // fails.
    if (!ReadName(archive, secondName) || !ReadName(archive, firstName)) return false;
    archive.Skip<std::uint16_t>();
    archive.Skip<std::uint8_t>();
    SkipDWord(archive);
    if (g_EntityVersion >= 8800) SkipDWord(archive);
    archive.Skip<std::uint8_t>();
    SkipDWord(archive);
    return true;
}

bool moObjFileDef_c::ReadOldHead(fakemfc::CArchive& archive) {
    if (!ReadName(archive, firstName)) return false;
    archive >> tag;
    if (!ReadName(archive, secondName)) return false;
    // Ten bytes after version 1950, six up to and including it.
    archive.Skip<std::uint16_t>(g_EntityVersion > 1950 ? 5 : 3);
    return true;
}

CUnicodeString moObjFileDef_c::GetName() const {
    return firstName != nullptr ? firstName->text : CUnicodeString();
}

void moExtObject_c::Serialize(fakemfc::CArchive& archive) {
    if (g_EntityVersion < 4100) {
        ReadEntity(archive, fileDefinition);
        return;
    }
    // From version 4100 the definition is embedded in place, so it is created here and read
    // directly, not through ReadEntity.
    fileDefinition = archive.GetPool().Create<moObjFileDef_c>();
    fileDefinition->Serialize(archive);
}

CUnicodeString moExtObject_c::GetName() const {
    return fileDefinition != nullptr ? fileDefinition->GetName() : CUnicodeString();
}

void moExtObjectList_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = g_EntityVersion;
    if (!ReadEntities(archive, objects)) return;
    SkipDWord(archive);
    if (!ReadEntity(archive, furtherObject)) return;
    // The trailing bytes grow with the version: 2784 skips 28 + 4 + 4 + 2 = 38 here, and 4100
    // skips 16 more.
    archive.Skip<std::uint8_t>(version >= 1950 ? 28 : 24);
    if (version >= 2012) SkipDWord(archive);
    if (version >= 2443) SkipDWord(archive);
    if (version >= 2784) archive.Skip<std::uint16_t>();
    if (version >= 4100) archive.Skip<std::uint8_t>(16);
}

void moDrawing_c::Serialize(fakemfc::CArchive& archive) {
    // The external objects follow the header, so they are read only if the header was read to its
    // end.
    if (ReadEntity(archive, header)) ReadEntity(archive, externalObjects);
}
