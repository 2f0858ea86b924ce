/*
 * Reads a drawing's stream from front to back and has the builder draw one page of it. The order
 * is a flag, the head, the sheets, the views and the sketch pictures, and since fields follow one
 * another without gaps, unwanted ones must still be read or skipped. A scan ends after the sheets,
 * when names, sizes and the active sheet are known. Models are built last, because they need both
 * the views and the view arrays.
 */
#include "model/layers.h"
#include "model/restore_state.h"
#include "model/sketch_bitmap.h"
#include "restore/disp_lists_doc.h"
#include "restore/document_archive.h"
#include "restore/sheet_views.h"
#include "restore/stored_view.h"

namespace {

using fakemfc::CArchive;

constexpr std::size_t kDWord = sizeof(std::uint32_t);
constexpr const wchar_t* kActiveMark = L"-Active";

/// What a drawing stores before its sheets.
struct DrawingHead {
    void Read(CArchive& archive);

    /// Either may be null.
    uiLineFontMgr_c* lineFonts = nullptr;
    uiLayerMgr_c* layers = nullptr;
    std::vector<std::uint16_t> itemSheets;
};

void DrawingHead::Read(CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 777) SkipXform(archive, 2);
    // The argument is a lower bound for the size of one entry, here the three numbers after its
    // string.
    for (auto count = version >= 6000 ? archive.ReadIntCount(3 * kDWord) : 0; count > 0; --count) {
        CUnicodeString().Serialize(archive);
        archive.Skip<std::uint32_t>(3);
    }
    if (version >= 6191) fakemfc::CStringArray().Serialize(archive);
    for (auto count = version >= 2608 ? archive.ReadIntCount(CArchive::kTagSize) : 0; count > 0; --count) {
        // The object is not kept; reading it brings the archive to the next field.
        archive.ReadObject();  // a line style
    }
    if (version >= 767) archive >> lineFonts;
    if (version >= 3160) archive >> layers;
    // Each entry is two 16-bit values, of which only the first is kept. In older drawings the list
    // stays empty and the loop below does nothing.
    if (version >= 808) itemSheets.resize(archive.ReadIntCount(2 * sizeof(std::uint16_t)));
    for (std::uint16_t& sheet : itemSheets) {
        archive >> sheet;
        archive.Skip<std::uint16_t>();
    }
}

struct StoredSheet {
    void Read(CArchive& archive);

    std::unique_ptr<DisplayList> items = std::make_unique<DisplayList>();
    /// The oldest drawings state no size.
    CQorRange range{{}, {0.3, 0.25, 0.0}};
    fakemfc::CString name;
    bool isActive = false;
};

void StoredSheet::Read(CArchive& archive) {
    const auto version = VersionOf(archive);
    items->Serialize(archive);
    // The height is stored before the width. The minimum stays at the origin.
    if (version >= 767) archive >> range.max.y >> range.max.x;
    if (version >= 1331) archive >> name;
    if (version >= 3259) SkipDWord(archive);
    if (version >= 3288) SkipDWord(archive);
    if (version >= 3983) SkipXform(archive);
    RequireComplete(archive);

    // The active sheet is marked in its name: "Sheet1-Active" has the mark at 6, so the sheet is
    // active and its name becomes "Sheet1". In versions before 2501 such an ending is part of the
    // name.
    const int mark = version >= 2501 ? name.Find(kActiveMark) : -1;
    isActive = mark >= 0;
    if (isActive) name.erase(mark);
}

void BuildSketchPictures(CSLDDisplayListBuilder& builder, HostLink host, CArchive& archive, int page) {
    if (VersionOf(archive) >= 6000) SkipDWord(archive);  // an older count
    const auto count = archive.ReadIntCount(CArchive::kTagSize);
    std::vector<const moSketchBitmap_c*> pictures;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto* const picture = archive.ClaimObject<moSketchBitmap_c>();
        // Pictures of other pages are claimed too, since the archive must move past them.
        if (picture != nullptr && picture->sheet == page) pictures.push_back(picture);
    }
    // Comes before the building, so that a stream that ends early adds no pictures.
    RequireComplete(archive);
    if (!pictures.empty()) builder.BuildSketchPictureOverlays(host.handle, host.host, g_strDocPath, pictures);
}

}  // namespace

void CDispListsDoc::ReadDrawing(unsigned handle, qorx* host, CArchive& archive, int scanOnly,
                                std::vector<CQorRange>* sheetRanges, int* activeSheet, int page, int* sheetCount) {
    const auto version = VersionOf(archive);
    // Created before the flag is tested, so a drawing without content still gets its renderer.
    if (scanOnly == 0) m_builder.Create2DRenderer(handle, host, page);
    if (!archive.GetFlag()) return;
    DrawingHead head;
    archive >> head;
    if (head.layers != nullptr) m_builder.BuildLayerTable(head.layers);

    const int sheets = static_cast<int>(archive.ReadIntCount(sizeof(std::uint16_t)));
    // A request for a single view leaves out the sheet's own items.
    const bool drawsSheet = scanOnly == 0 && RestoreOptions().viewIndex == CSLDOptions::kAllViews;
    if (sheetCount != nullptr) *sheetCount = sheets;
    std::vector<fakemfc::CString> sheetNames;
    for (int number = 1; number <= sheets; ++number) {
        StoredSheet sheet;
        archive >> sheet;
        sheetNames.push_back(sheet.name);
        if (sheetRanges != nullptr) sheetRanges->push_back(sheet.range);
        // Sheets count from 1. Without a marked sheet the caller's value stays, and with several
        // the last one counts.
        if (activeSheet != nullptr && sheet.isActive) *activeSheet = number;
        if (drawsSheet && number == page) {
            // The renderer's font stays in this list while the views are drawn.
            m_builder.RenderDisplayItems(handle, host, m_objects.Adopt(std::move(sheet.items)), head.lineFonts);
        }
    }
    if (scanOnly != 0) return;

    const auto viewCount = archive.ReadIntCount(StoredView::kMinStreamSize);
    SheetViews views(m_builder, {handle, host}, page, head.lineFonts);
    // From version 3946 the views need the arrays while they are read, as their buckets are
    // completed from them. In older drawings the arrays follow the views in this same stream and
    // are read further down.
    if (version >= 3946) ReadViewArrayStream(viewCount);
    views.Read(archive, viewCount, m_viewArrays);
    if (version >= 4605) SkipDWord(archive);
    views.SendViewRecords();
    if (version >= 4853) SkipDWord(archive);
    if (version < 3946) ReadViewArrays(archive, viewCount);
    // Checked before any model is built from the arrays.
    RequireComplete(archive);

    views.BuildModels(m_viewArrays);
    m_builder.BuildOleItemOverlays(handle, host, head.itemSheets, page);
    if (version >= 4400) BuildSketchPictures(m_builder, {handle, host}, archive, page);
    m_builder.BuildSheetLinks(handle, host, sheetNames);
}
