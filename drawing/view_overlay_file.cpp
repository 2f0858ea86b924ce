/*
 * Writes placed views to an overlay file: a magic text, the model's kind and two numbers, then the
 * view count, the views and the overall range. The order and widths of the fields are the format,
 * so a change to `WriteView` changes what a reader must expect. `OverlayRangeOf` computes a square
 * range from the views.
 */
#include "drawing/view_overlay_file.h"

#include <algorithm>

#include "drawing/overlays.h"

namespace {

constexpr std::string_view kMagic = "mek solidworks overlay";
/// At each end of a side, as a share of its length.
constexpr double kMargin = 0.1;

// Stored in 32 bits, so the number must fit a signed 32-bit integer.
void WriteNumber(std::size_t number, int file) {
    QorWriteIntelLong(static_cast<std::int32_t>(number), file);
}

void WritePoint(const CQorPoint& point, int file) {
    for (const double coordinate : {point.x, point.y, point.z}) QorWriteIntelDouble(coordinate, file);
}

void WriteRange(const CQorRange& range, int file) {
    WritePoint(range.min, file);
    WritePoint(range.max, file);
}

void WriteView(const PlacedView& placed, int file) {
    const SDrawingView& view = *placed.view;
    WritePoint(placed.position, file);
    for (const double element : view.transform.GetMatrix().m) QorWriteIntelDouble(element, file);
    WriteRange(view.range, file);
    QorWriteIntelInt(static_cast<std::int16_t>(view.viewType), file);
    QorWriteIntelInt(view.flagE ? 1 : 0, file);
    WriteNumber(view.names.size(), file);
    for (const std::wstring& name : view.names) {
        WriteNumber(name.size(), file);
        for (const wchar_t unit : name) QorWriteIntelLong(unit, file);
    }
}

}  // namespace

CQorRange OverlayRangeOf(std::span<const PlacedView> views) {
    const CQorRange& first = views.front().view->range;
    // Starting from a corner of the first view keeps the sheet's origin out of the extent unless a
    // view reaches it.
    mek::Range2D extent{OnSheet(first.min), OnSheet(first.min)};
    for (const PlacedView& placed : views) {
        ExtendRange(extent, OnSheet(placed.view->range.min));
        ExtendRange(extent, OnSheet(placed.view->range.max));
    }
    const double width = extent.max.x - extent.min.x;
    const double height = extent.max.y - extent.min.y;
    const double side = std::max(width, height);
    // Views covering 4 by 2 have a side of 4: growX is 0.4 and growY 1.4, which makes both sides
    // 4.8.
    const double growX = (side - width) / 2.0 + kMargin * side;
    const double growY = (side - height) / 2.0 + kMargin * side;
    return {{extent.min.x - growX, extent.min.y - growY, first.min.z},
            {extent.max.x + growX, extent.max.y + growY, first.max.z}};
}

// Must match the name loop in `WriteView`: "Top" takes 4 bytes for its length and 3 times 4 for
// its characters, 16 in all.
std::uint64_t StoredSizeOfNames(const SDrawingView& view) {
    std::uint64_t size = 0;
    for (const std::wstring& name : view.names) size += sizeof(std::uint32_t) * (1 + std::uint64_t{name.size()});
    return size;
}

TempFile WriteViewOverlayFile(const OverlayModel& model, std::span<const PlacedView> views, const CQorRange& range) {
    // Declared before `file`, so that the file is closed before the path is destroyed on the way
    // out.
    TempFile path = TempFile::Fresh(L".meksld");
    ScopedFile file(path.Path().c_str(), kQorOpenCreate);
    file.Write(kMagic.data(), kMagic.size());
    // No length is stored with the kind.
    file.Write(model.kind.data(), model.kind.size());
    WriteNumber(model.tessellation, file.Handle());
    WriteNumber(model.visualProperties, file.Handle());
    WriteNumber(views.size(), file.Handle());
    for (const PlacedView& view : views) WriteView(view, file.Handle());
    WriteRange(range, file.Handle());
    // Closing tells whether the file was made and every write has reached it.
    if (!file.Close()) return {};
    return path;
}
