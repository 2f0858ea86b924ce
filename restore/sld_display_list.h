#pragma once

#include <memory>
#include <vector>

#include "access/export.h"
#include "host/basic_string.h"
#include "host/geometry.h"
#include "model/options.h"

class CDispListsDoc;
struct qorx;

/// The results of `CSLDDisplayList::Restore`.
enum ERestoreResult : int {
    /// Also when the document holds nothing of what was asked for.
    kRestored = 1,
    /// The version is outside `kOldestVersion` to `kNewestVersion`, or the document is damaged. The host may have
    /// received some of it.
    kRestoreFailed = 0,
    /// The file is no compound file, or no part, assembly or drawing.
    kNotADocument = -1,
    /// The display lists are missing or cannot be extracted.
    kNoDisplayLists = -2,
};

/// Reads one document and hands its content to the host. No operation throws. Only one restore may run in a process at
/// a time.
class DREVANOX_API CSLDDisplayList {
public:
    enum : long { kOldestVersion = 629, kNewestVersion = 9000 };

    /// `file` is a compound file: for a 2015+ document, the one that `CSWFileValidator` made. `name` is what the host
    /// shows for the document, a path or a file name; the root node and the document's link are named after its file
    /// name without the extension, or after that of `file` when `name` is empty. `host` must outlive the object.
    CSLDDisplayList(unsigned int handle, qorx* host, const mek::BasicString<wchar_t>& file,
                    const mek::BasicString<wchar_t>& name);
    /// Copies share one document.
    CSLDDisplayList(const CSLDDisplayList& other);
    CSLDDisplayList& operator=(const CSLDDisplayList& other);
    virtual ~CSLDDisplayList();

    /// Gives an `ERestoreResult`. With `want3D` set it builds a part or an assembly; with it clear it draws sheet
    /// `page` (from 1) of a drawing, or with `scanOnly` set only reports the sheets.
    ///
    /// The sheets' extents are appended to `sheetRanges`; `activeSheet` (from 1) is written only when the drawing marks
    /// one. Every pointer may be null; null `options` are the defaults.
    int Restore(int scanOnly, std::vector<CQorRange>* sheetRanges, int* activeSheet, int page, int* sheetCount,
                long& version, int want3D, CSLDOptions* options);

    /// Whether a part or an assembly holds tessellation. `view` receives its view transform if the document could be
    /// read. `version` is not used.
    bool Check(long& version, CQorTransform& view);

private:
    unsigned int m_handle;
    qorx* m_host;
    mek::BasicString<wchar_t> m_file;
    mek::BasicString<wchar_t> m_name;
    std::shared_ptr<CDispListsDoc> m_document;
};
