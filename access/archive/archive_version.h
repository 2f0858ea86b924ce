#pragma once

#include <cstdint>

#include "access/export.h"

namespace fakemfc {
class CArchive;
class CMapPtrToPtr;
}  // namespace fakemfc

/// From each open archive to its `moArchiveRecord`. Not locked: one restore runs at a time.
extern fakemfc::CMapPtrToPtr g_ArchiveVersionMap;

/// While it lives, tells every `Serialize` the version of the document that an archive belongs to.
struct moArchiveRecord {
    explicit moArchiveRecord(fakemfc::CArchive* recorded, std::uint32_t documentVersion = 0);
    moArchiveRecord(const moArchiveRecord&) = delete;
    moArchiveRecord& operator=(const moArchiveRecord&) = delete;
    ~moArchiveRecord();

    fakemfc::CArchive* archive;
    std::uint32_t version;
    std::uint32_t conditions = 0;
};

/// Finds an archive's record. It must not outlive that record.
class DREVANOX_API moArchiveHelper_c {
public:
    explicit moArchiveHelper_c(fakemfc::CArchive* archive);

    /// 9000, the newest layout, when there is no record or its version is 0.
    unsigned long getVersionNumber() const;
    /// Non-zero when any bit of `condition` is set; the condition 0 asks whether none is. 0 without a record.
    int hasCondition(int condition) const;
    /// Always 0: documents do not say which service pack saved them.
    long getIsSavedBeforeSW2004sp04() const;

private:
    const moArchiveRecord* m_record = nullptr;
};

/// The version that gates the layout of what `archive` holds.
inline unsigned long VersionOf(fakemfc::CArchive& archive) {
    return moArchiveHelper_c(&archive).getVersionNumber();
}
