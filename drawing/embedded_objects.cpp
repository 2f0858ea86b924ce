#include <algorithm>
#include <map>
#include <string_view>

#include "access/little_endian.h"
#include "access/scoped_stream.h"
#include "access/stream_extraction.h"
#include "access/stream_names.h"
#include "drawing/builder.h"
#include "drawing/overlays.h"
#include "drawing/renderer_2d.h"
#include "model/ole_items.h"
#include "model/restore_state.h"

namespace {

/// From this version on each object comes as a compound file of its own.
constexpr unsigned kOwnFileVersion = 8000;
constexpr std::wstring_view kStoragePrefix = L"Embedding ";
constexpr const wchar_t* kWorkbookExtension = L".xls";
constexpr std::uint16_t kEverySheet = 0xFFFF;

// Where a stream has the size of its data, which the data follows.
constexpr long kPresentationSizeOffset = 36;
constexpr long kNativeSizeOffset = 0;
constexpr std::size_t kCopyPieceSize = 64 * 1024;

/// The data that `stream` counts at `sizeOffset`, in a file of its own. Empty when the stream does not hold it all.
TempFile ExtractCountedData(CQorOleStorage& storage, const std::wstring& stream, long sizeOffset,
                            const wchar_t* extension) {
    const TempFile extracted = ExtractStream(storage, stream);
    const ScopedFile source(extracted.Path().c_str(), kQorOpenRead);
    unsigned char size[sizeof(std::uint32_t)];
    if (QorSeekFile(source.Handle(), sizeOffset, kQorSeekSet) < 0 || !source.Read(size, sizeof size)) return {};
    std::int64_t left = LoadLittleEndian<std::uint32_t>(size);
    if (left > QorFileSizeW(extracted.Path().c_str()) - sizeOffset - std::ssize(size)) return {};

    TempFile file = TempFile::Fresh(extension);
    ScopedFile target(file.Path().c_str(), kQorOpenCreate);
    std::vector<unsigned char> piece;
    for (; left > 0; left -= std::ssize(piece)) {
        piece.resize(std::min(static_cast<std::size_t>(left), kCopyPieceSize));
        if (!source.Read(piece.data(), piece.size()) || !target.Write(piece.data(), piece.size())) return {};
    }
    if (!target.Close()) return {};
    return file;
}

/// The streams of one object that the host could show, the best of each kind.
class ObjectStreams {
public:
    /// `name` must outlive the object.
    void Consider(CQorOleStorage& storage, const std::wstring& name) {
        const auto keepFirst = [&name](const std::wstring*& kept) { kept = kept != nullptr ? kept : &name; };
        if (NameContains(name, L"OlePres")) {
            ConsiderPresentation(storage, name);
        } else if (NameContains(name, L"Ole10Native")) {
            keepFirst(m_native);
        } else if (NameContains(name, L"CONTENTS")) {
            keepFirst(m_contents);
        } else if (NameContains(name, L"Workbook")) {
            m_isWorkbook = true;
        }
    }

    /// Empty when there is nothing to show or it cannot be written. `objectStorage` is empty for the root.
    TempFile Extract(CQorOleStorage& storage, const std::wstring& objectStorage) const {
        if (m_isWorkbook) {
            TempFile file = TempFile::Fresh(kWorkbookExtension);
            if (!storage.OleCopyStorageToFile(objectStorage, file.Path())) return {};
            return file;
        }
        if (m_presentation != nullptr)
            return ExtractCountedData(storage, *m_presentation, kPresentationSizeOffset, L".wmf");
        if (m_native != nullptr) return ExtractCountedData(storage, *m_native, kNativeSizeOffset, L".bmp");
        if (m_contents != nullptr) return ExtractStream(storage, *m_contents);
        return {};
    }

private:
    /// A much larger presentation is taken to be the picture, and the smaller one its icon.
    void ConsiderPresentation(CQorOleStorage& storage, const std::wstring& name) {
        const std::int64_t size = storage.OleStreamSize(ScopedStream(storage, name).Handle());
        if (m_presentation != nullptr && size <= 2 * m_presentationSize) return;
        m_presentation = &name;
        m_presentationSize = size;
    }

    bool m_isWorkbook = false;
    const std::wstring* m_presentation = nullptr;
    std::int64_t m_presentationSize = 0;
    const std::wstring* m_native = nullptr;
    const std::wstring* m_contents = nullptr;
};

/// By the name of each object's storage. One pass over the names serves all objects.
std::map<std::wstring_view, ObjectStreams> FindEmbeddings(CQorOleStorage& storage) {
    std::map<std::wstring_view, ObjectStreams> embeddings;
    for (const std::wstring& name : storage.GetStreamNames()) {
        const std::size_t start = name.find(kStoragePrefix);
        const std::size_t end = name.find(L'\\', start);
        if (end == std::wstring::npos) continue;
        embeddings[std::wstring_view(name).substr(start, end - start)].Consider(storage, name);
    }
    return embeddings;
}

void ExtractFromDocument(CQorOleStorage& storage, std::vector<CSLDOleItemEntry>& entries) {
    auto embeddings = FindEmbeddings(storage);
    for (CSLDOleItemEntry& entry : entries) {
        if (!entry.flag) continue;
        const std::wstring name = std::wstring(kStoragePrefix) + std::to_wstring(entry.item->id);
        // A storage holds one object, so it is extracted once however many items claim it.
        if (const auto embedding = embeddings.extract(name))
            entry.extractedFile = embedding.mapped().Extract(storage, name);
    }
}

void ExtractFromOwnFiles(CQorOleStorage& storage, std::vector<CSLDOleItemEntry>& entries) {
    for (CSLDOleItemEntry& entry : entries) {
        if (!entry.flag || !storage.OleOpenFile(entry.item->payload.Path())) continue;
        ObjectStreams streams;
        for (const std::wstring& name : storage.GetStreamNames()) streams.Consider(storage, name);
        entry.extractedFile = streams.Extract(storage, {});
    }
    // Windows cannot remove an item's file while it is open.
    storage.OleCloseFile();
}

/// An object whose sheet the drawing does not state is on every sheet.
bool IsOnPage(const std::vector<std::uint16_t>& itemSheets, std::size_t index, int page) {
    if (index >= itemSheets.size() || itemSheets[index] == kEverySheet) return true;
    return static_cast<std::int16_t>(itemSheets[index]) + 1 == page;
}

std::vector<CQorPoint> FrameOf(const COleItem& item) {
    const auto [x1, y1] = item.firstCorner;
    const auto [x2, y2] = item.secondCorner;
    return {{x1, y2, 0.0}, {x2, y2, 0.0}, {x2, y1, 0.0}, {x1, y1, 0.0}, {x1, y2, 0.0}};
}

}  // namespace

bool CSLDDisplayListBuilder::ExtractOleItems(CQorOleStorage& storage, unsigned /*handle*/, qorx* /*host*/,
                                             unsigned version) {
    if (m_oleItemPassMark < 0) m_oleItemPassMark = 1;
    if (m_oleItems.empty()) return true;
    if (version >= kOwnFileVersion) {
        ExtractFromOwnFiles(storage, m_oleItems);
    } else {
        ExtractFromDocument(storage, m_oleItems);
    }
    return true;
}

int CSLDDisplayListBuilder::BuildOleItemOverlays(unsigned handle, qorx* host,
                                                 const std::vector<std::uint16_t>& itemSheets, int page) {
    const bool drawsSheet = RestoreOptions().viewIndex == CSLDOptions::kAllViews;
    for (std::size_t i = 0; i < m_oleItems.size(); ++i) {
        CSLDOleItemEntry& entry = m_oleItems[i];
        TempFile file = std::move(entry.extractedFile);
        if (!drawsSheet || !entry.flag || !IsOnPage(itemSheets, i, page)) continue;

        if (!file.IsEmpty()) {
            const std::uint16_t flags = file.Path().ends_with(kWorkbookExtension) ? kWorkbookOverlay : kPictureOverlay;
            mek::CQorOverlay overlay(NextOverlayName(), "", file.Path(), 0, {}, kOverlayTypeValue, kAmongGraphics,
                                     flags);
            mek::Range2D range{entry.item->firstCorner, entry.item->firstCorner};
            ExtendRange(range, entry.item->secondCorner);
            overlay.SetTransform(range, 0, 0.0);
            HandOverOverlay({handle, host}, overlay, std::move(file));
        }
        // Framed only on request, as the views' outlines are: prints show embedded objects without a frame.
        if (m_renderer && RestoreOptions().drawViewOutlines) m_renderer->DrawOutline(FrameOf(*entry.item));
    }
    return 1;
}
