/*
 * Restores or checks one document: learns its version and kind, extracts the streams it needs to
 * temporary files and passes an archive on them to the reader for that kind. The builder has to
 * see the file first, because version and kind decide every later step. A restore shares its path,
 * name, options and visual properties with the readers through process-wide variables, which a
 * scope object sets and clears. A check uses an object pool of its own and stops once it knows
 * whether there is tessellation.
 */
#include "restore/disp_lists_doc.h"

#include "access/scoped_value.h"
#include "access/stream_extraction.h"
#include "model/restore_state.h"
#include "model/visual_properties.h"
#include "restore/document_archive.h"
#include "restore/sld_display_list.h"

namespace {

constexpr const wchar_t* kDisplayListStream = L"Contents\\DisplayLists";

bool IsSupported(long version) {
    return version >= CSLDDisplayList::kOldestVersion && version <= CSLDDisplayList::kNewestVersion;
}

bool IsAssembly(ESolidWorksFileType kind) {
    return kind == eSWFileAssembly || kind == eSWFileRouteAssembly;
}

struct RestoreStreams {
    std::wstring displayLists;
    std::wstring summary;
};

// Matches the display lists by part of the name, and leaves a name empty when no stream fits. The
// search ends at the second match, since one stream of each sort is all that a restore uses.
RestoreStreams FindRestoreStreams(const CQorOleStorage& storage) {
    RestoreStreams streams;
    int found = 0;
    for (const std::wstring& name : storage.GetStreamNames()) {
        const bool isDisplayLists = name.find(kDisplayListStream) != std::wstring::npos;
        if (!isDisplayLists && !IsSummaryStreamName(name)) continue;
        (isDisplayLists ? streams.displayLists : streams.summary) = name;
        if (++found == 2) break;
    }
    return streams;
}

}  // namespace

/// Sets the process-wide state for one restore, and on every way out ends all that the restore has made.
class CDispListsDoc::RestoreScope {
public:
    RestoreScope(CDispListsDoc& document, const fakemfc::CString& file, const fakemfc::CString& name,
                 CSLDOptions* options)
        : m_document(document), m_options(g_pRestoreOptions, options != nullptr ? options : &m_defaults) {
        // Has to come before the assignments, because it clears the same two strings.
        ResetCaches();
        g_strDocPath = file;
        g_strDocName = name;
    }
    RestoreScope(const RestoreScope&) = delete;
    RestoreScope& operator=(const RestoreScope&) = delete;

    ~RestoreScope() {
        // The builder finishes while the objects it was given still exist. The pool goes after the
        // view arrays, which refer to objects read from the archives.
        m_document.m_builder.EndRestore();
        m_document.m_viewArrays = {};
        m_document.m_objects = {};
        ResetCaches();
    }

private:
    CDispListsDoc& m_document;
    // Declared before the scoped pointer, which may point to it, so that it is built first and
    // destroyed last.
    CSLDOptions m_defaults;
    ScopedValue<CSLDOptions*> m_options;
};

void CDispListsDoc::ResetCaches() {
    g_strDocPath.clear();
    g_strDocName.clear();
    g_VisPropsRegistry.Clear();
}

int CDispListsDoc::Restore(unsigned handle, qorx* host, const fakemfc::CString& file, const fakemfc::CString& name,
                           int scanOnly, std::vector<CQorRange>* sheetRanges, int* activeSheet, int page,
                           int* sheetCount, long& version, int want3D, CSLDOptions* options) {
    const RestoreScope scope(*this, file, name, options);
    m_builder.SetVersions(file);
    // OLE items belong to the drawing of a page, so neither a scan nor a 3D restore reads them.
    if (scanOnly == 0 && want3D == 0) ReadOleItems(handle, host, file, m_builder.GetDocumentVersion());
    // Set before the first result code is returned, so the caller also learns the version of a
    // document that is turned down.
    version = m_builder.GetDocumentVersion();

    CQorOleStorage storage;
    const bool opened = storage.OleOpenFile(file);
    // The order decides the code. A file that cannot be opened is no document if it has no version
    // either, but a failed restore if its version is known and outside the supported range.
    if (!opened && version == 0) return kNotADocument;
    if (!IsSupported(version)) return kRestoreFailed;
    if (!opened) return kNotADocument;

    const RestoreStreams streams = FindRestoreStreams(storage);
    TempFile displayLists = ExtractStream(storage, streams.displayLists);
    if (displayLists.IsEmpty()) return kNoDisplayLists;
    // The summary is optional: without it the restore goes on, whereas missing display lists end
    // it.
    if (const TempFile summary = ExtractStream(storage, streams.summary); !summary.IsEmpty()) {
        m_builder.ReadSummaryProperties(summary.Path().c_str());
    }
    // From here on the display lists are read from their temporary file.
    storage.OleCloseFile();

    DocumentArchive stream(std::move(displayLists), version, m_objects);
    fakemfc::CArchive& archive = stream.Get();
    const ESolidWorksFileType kind = m_builder.GetDocumentKind();
    if (kind == eSWFileUnknown) return kNotADocument;
    // When the kind does not fit what was asked for, such as a part with `want3D` at 0, no reader
    // runs and the result is still `kRestored`.
    if (want3D != 0 && kind == eSWFilePart) ReadPart(handle, host, archive, 0);
    if (want3D != 0 && IsAssembly(kind)) ReadAssembly(handle, host, archive, 0);
    if (want3D == 0 && kind == eSWFileDrawing) {
        ReadDrawing(handle, host, archive, scanOnly, sheetRanges, activeSheet, page, sheetCount);
    }
    RequireComplete(archive);
    return kRestored;
}

// Gives false for drawings, unsupported versions and files without display lists, and then leaves
// `view` as it was.
bool CDispListsDoc::Check(unsigned handle, qorx* host, const fakemfc::CString& file, CQorTransform& view) {
    m_builder.SetVersions(file);
    const ESolidWorksFileType kind = m_builder.GetDocumentKind();
    const long version = m_builder.GetDocumentVersion();
    CQorOleStorage storage;
    if (!IsSupported(version) || !(kind == eSWFilePart || IsAssembly(kind)) || !storage.OleOpenFile(file)) return false;
    TempFile displayLists = ExtractStream(storage, FindStreamName(storage.GetStreamNames(), kDisplayListStream, {}));
    if (displayLists.IsEmpty()) return false;
    storage.OleCloseFile();

    // A check is no restore, and leaves nothing of its own in the state of one.
    const ScopedValue registry(g_VisPropsRegistry, {});
    // Declared before the archive that fills it, so that it outlives the archive.
    fakemfc::CObjectPool objects;
    DocumentArchive stream(std::move(displayLists), version, objects);
    const bool hasTessellation =
        kind == eSWFilePart ? ReadPart(handle, host, stream.Get(), 1) : ReadAssembly(handle, host, stream.Get(), 1);
    RequireComplete(stream.Get());
    // The readers set this transform on the way to the tessellation, so it is fetched after them.
    view = m_builder.GetViewTransform();
    return hasTessellation;
}

bool CDispListsDoc::ReadOleItems(unsigned handle, qorx* host, const fakemfc::CString& path, long version) {
    CQorOleStorage storage;
    storage.OleOpenFile(path);
    if (TempFile file = ExtractStream(storage, L"Contents\\Definition"); !file.IsEmpty()) {
        // The temporary archive lives until the end of this statement, and so through the whole
        // call. What it reads goes to the restore's pool and stays.
        m_builder.ReadDefinition(handle, host, DocumentArchive(std::move(file), version, m_objects).Get(), version);
    }
    if (TempFile file = ExtractStream(storage, L"Contents\\OleItems"); !file.IsEmpty()) {
        m_builder.ReadOleItemList(DocumentArchive(std::move(file), version, m_objects).Get());
    }
    m_builder.ExtractOleItems(storage, handle, host, static_cast<unsigned>(version));
    return true;
}
