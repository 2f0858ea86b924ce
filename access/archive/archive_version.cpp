/*
 * Lets code that holds only an archive find the version and conditions of its document. A record
 * enters itself in the global map under the archive's address and leaves when it ends; a helper
 * looks it up once, on construction, so the record must exist by then.
 */
#include "access/archive/archive_version.h"

#include "access/archive/collections.h"

namespace {

constexpr unsigned long kNewestLayout = 9000;

std::uintptr_t AsSlot(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}

}  // namespace

fakemfc::CMapPtrToPtr g_ArchiveVersionMap;

moArchiveRecord::moArchiveRecord(fakemfc::CArchive* recorded, std::uint32_t documentVersion)
    : archive(recorded), version(documentVersion) {
    // Keep one record per archive: a second would replace this entry, and the first to end would
    // remove it.
    g_ArchiveVersionMap.SetAt(AsSlot(archive), AsSlot(this));
}

moArchiveRecord::~moArchiveRecord() {
    g_ArchiveVersionMap.RemoveKey(AsSlot(archive));
}

moArchiveHelper_c::moArchiveHelper_c(fakemfc::CArchive* archive) {
    std::uintptr_t record = 0;
    g_ArchiveVersionMap.Lookup(AsSlot(archive), record);
    m_record = reinterpret_cast<const moArchiveRecord*>(record);  // NOLINT(performance-no-int-to-ptr)
}

unsigned long moArchiveHelper_c::getVersionNumber() const {
    return m_record != nullptr && m_record->version != 0 ? m_record->version : kNewestLayout;
}

int moArchiveHelper_c::hasCondition(int condition) const {
    if (m_record == nullptr) return 0;
    // With conditions 6, asking for 2 gives 2, and asking for 1 or 0 gives 0.
    return condition == 0 ? m_record->conditions == 0 : static_cast<int>(m_record->conditions & condition);
}

long moArchiveHelper_c::getIsSavedBeforeSW2004sp04() const {
    return 0;
}
