/*
 * Reads what a drawing stores beside its views, either from an archive that the caller has open or
 * from a stream of its own, into `m_viewArrays`. The buckets come first and have their own count;
 * the model indices, hidden names and skipped lists go by the caller's view count, and the models
 * again have their own. As nothing marks where a list begins, the order of the reads and the
 * version limits must match the stored layout, even for data that is dropped.
 */
#include "restore/view_arrays.h"

#include "access/stream_extraction.h"
#include "model/restore_state.h"
#include "model/view_bucket.h"
#include "model/visual_properties.h"
#include "parts/assembly_tessellation.h"
#include "parts/part_tessellation.h"
#include "restore/disp_lists_doc.h"
#include "restore/document_archive.h"

namespace {

using fakemfc::CArchive;

constexpr std::size_t kDWord = sizeof(std::uint32_t);

std::vector<std::wstring> ReadNames(CArchive& archive) {
    std::vector<std::wstring> names;
    for (auto count = archive.ReadIntCount(1); count > 0; --count) {
        fakemfc::CString name;
        archive >> name;
        names.push_back(std::move(name));
    }
    return names;
}

// Each view has its own count, read just before the strings it covers.
void SkipNameLists(CArchive& archive, std::uint32_t viewCount) {
    for (std::uint32_t view = 0; view < viewCount; ++view) SkipString(archive, archive.ReadIntCount(1));
}

void SkipIdLists(CArchive& archive, std::uint32_t viewCount) {
    for (std::uint32_t view = 0; view < viewCount; ++view) archive.Skip<std::uint32_t>(archive.ReadIntCount(kDWord));
}

// The object comes from the archive's pool and callers get a plain pointer, which nothing here
// deletes.
template <class Tessellation>
Tessellation* ReadTessellation(CArchive& archive) {
    auto* const tessellation = archive.GetPool().Create<Tessellation>();
    tessellation->Serialize(archive);
    return tessellation;
}

// The flag at the front decides which tessellation ends the record, so it has to be kept while the
// fields between are read. One of `part` and `assembly` is set, and the other stays null.
ReferencedModel ReadModel(CArchive& archive) {
    const auto version = VersionOf(archive);
    ReferencedModel model;
    suObArray* lights = nullptr;
    const bool isPart = archive.GetFlag();
    SkipString(archive);
    // This 16-bit value changes its place: from version 2346 on it stands here, in 2336 to 2345
    // behind the visual properties, and before that it is absent.
    if (version >= 2346) archive.Skip<std::uint16_t>();
    // The lights are read just to get past them; the pointer is not used afterwards.
    suObArray::ReadOptional(archive, &lights);
    model.visualProperties = ReadVisualProperties(archive);
    if (version >= 2336 && version < 2346) archive.Skip<std::uint16_t>();
    if (isPart) {
        model.part = ReadTessellation<uoTempPartTessData_c>(archive);
    } else {
        model.assembly = ReadTessellation<uoTempAssemblySHDDataArray_c>(archive);
    }
    return model;
}

}  // namespace

void CDispListsDoc::ReadViewArrays(CArchive& archive, std::uint32_t viewCount) {
    const auto version = VersionOf(archive);
    if (version >= 3946) {
        for (auto count = archive.ReadIntCount(CArchive::kTagSize); count > 0; --count) {
            m_viewArrays.buckets.push_back(archive.ClaimObject<uiViewBucket_c>());
        }
    }
    // With an older version, or with the flag clear, the indices, names and models are left
    // untouched. The version is tested first because older archives have no flag to read.
    if (version < 1861 || !archive.GetFlag()) return;

    // The view count comes from the caller and not from this list, so it goes through `CheckCount`
    // before memory is taken for it.
    m_viewArrays.modelIndices.resize(archive.CheckCount(viewCount, kDWord));
    for (std::int32_t& index : m_viewArrays.modelIndices) archive >> index;
    if (version >= 1891) archive.Skip<std::uint32_t>(viewCount);
    if (version >= 2068) {
        m_viewArrays.names.resize(viewCount);
        for (auto& names : m_viewArrays.names) names = ReadNames(archive);
    }
    if (version >= 2438) SkipNameLists(archive, viewCount);
    // This count is independent of the views: several views may hold the same index into `models`.
    for (auto count = archive.ReadIntCount(2 * kDWord); count > 0; --count) {
        m_viewArrays.models.push_back(ReadModel(archive));
    }
    // Version 2400 has one set of these lists, version 2470 and later two.
    if (version >= 2319) SkipIdLists(archive, viewCount);
    if (version >= 2470) SkipIdLists(archive, viewCount);
}

// Opens the document that `g_strDocPath` names, so that must be set beforehand. A document without
// the stream is no error and leaves the arrays as they are, whereas a stream that is found but
// comes out empty throws.
void CDispListsDoc::ReadViewArrayStream(std::uint32_t viewCount) {
    CQorOleStorage storage;
    storage.OleOpenFile(g_strDocPath);
    const std::wstring name = FindStreamName(storage.GetStreamNames(), L"Contents\\VBLists", {});
    if (name.empty()) return;
    TempFile file = ExtractStream(storage, name);
    // Going on would report a drawing without its edges as restored.
    if (file.IsEmpty()) throw fakemfc::CArchiveException("The view arrays cannot be extracted.");

    // The stream is decoded by the version that the builder holds, which must therefore be known
    // by now.
    DocumentArchive stream(std::move(file), m_builder.GetDocumentVersion(), m_objects);
    ReadViewArrays(stream.Get(), viewCount);
    RequireComplete(stream.Get());
}
