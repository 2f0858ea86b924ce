/*
 * Puts shaded part and assembly views on the sheet as overlays, whose files name the model by the
 * identities issued here. A view with loops becomes one clipped overlay per piece, a view with a
 * boundary becomes one clipped overlay, and the remaining views share a single one. All three ways
 * meet in `WriteViewOverlay`, which writes the file, fits it to the sheet and hands it to the
 * host.
 */
#include "drawing/builder.h"
#include "drawing/lines.h"
#include "drawing/overlays.h"
#include "drawing/renderer_2d.h"
#include "drawing/view_overlay_file.h"

namespace {

/// The range that a view overlay states for its own content.
constexpr mek::Range2D kUnitSquare{{-0.5, -0.5}, {0.5, 0.5}};

std::vector<CQorPoint> PlaceOutline(const std::vector<CQorPoint>& outline, const PlacedView& placed) {
    std::vector<CQorPoint> points;
    points.reserve(outline.size());
    // Same placement as the model gets, so the outline fits it: with an identity transform,
    // position (0.1, 0.2) and point (0.05, 0) give (0.15, 0.2).
    for (const CQorPoint& point : outline) points.push_back(placed.position + placed.view->transform * point);
    return points;
}

void SetClipState(const HostLink& host, int key, const boost::any& value) {
    host.Call(&qorx::QORX_SetDrawState, kQorClipState, key, 0, &value);
}

}  // namespace

void CSLDDisplayListBuilder::BuildPartViews(unsigned handle, qorx* host, const std::vector<SDrawingView>& views,
                                            uoTempPartTessData_c* part, moVisualProperties_c* visualProperties) {
    BuildModelViews({handle, host}, views, {"prt", m_identities.Issue(part), m_identities.Issue(visualProperties)});
}

void CSLDDisplayListBuilder::BuildAssemblyViews(unsigned handle, qorx* host, const std::vector<SDrawingView>& views,
                                                uoTempAssemblySHDDataArray_c* assembly,
                                                moVisualProperties_c* visualProperties) {
    BuildModelViews({handle, host}, views, {"asm", m_identities.Issue(assembly), m_identities.Issue(visualProperties)});
}

void CSLDDisplayListBuilder::BuildModelViews(const HostLink& host, const std::vector<SDrawingView>& views,
                                             const OverlayModel& model) {
    std::vector<PlacedView> plainViews;
    for (const SDrawingView& view : views) {
        const PlacedView whole{&view, view.position};
        if (!view.loops.empty()) {
            BuildBrokenView(host, view, model);
        } else if (!view.boundary.empty()) {
            const std::vector<CQorPoint> outline = PlaceOutline(view.boundary, whole);
            WriteClippedOverlay(host, whole, outline, model);
            // Flag F leaves out only the border line; the clipped overlay has been dealt with by
            // now.
            if (view.flagF) continue;
            host.Call(&qorx::QORX_DrawWidePolyline, outline.data(), static_cast<int>(outline.size()), 0.0, 0.0, 0, 0,
                      kBlack, kBlack);
        } else {
            plainViews.push_back(whole);
        }
    }
    if (!plainViews.empty()) WriteViewOverlay(host, plainViews, model);
}

void CSLDDisplayListBuilder::BuildBrokenView(const HostLink& host, const SDrawingView& view,
                                             const OverlayModel& model) {
    // `points[i]` is the offset of `loops[i]`, so unequal counts give no pairs to place.
    if (view.loops.size() != view.points.size()) return;
    // The file of every piece repeats the view's names.
    const std::uint64_t namesSize = StoredSizeOfNames(view);
    for (std::size_t i = 0; i < view.loops.size(); ++i) {
        // The first piece is free and each later one is charged, so five pieces cost four times
        // `namesSize`. Once a charge is refused, the remaining pieces are left out.
        if (i > 0 && !m_reuse.Spend(namesSize)) return;
        const PlacedView piece{&view, view.position + view.points[i]};
        WriteClippedOverlay(host, piece, PlaceOutline(view.loops[i], piece), model);
    }
}

void CSLDDisplayListBuilder::WriteClippedOverlay(const HostLink& host, const PlacedView& view,
                                                 const std::vector<CQorPoint>& outline, const OverlayModel& model) {
    mek::PolyPolygon<double> clip{{}, {static_cast<int>(outline.size())}};
    for (const CQorPoint& point : outline) clip.points.push_back(OnSheet(point));
    SetClipState(host, kQorBeginClip, 0);
    // The value holds a pointer to `clip`, not a copy, so `clip` has to live until the clip ends.
    SetClipState(host, kQorClipOutline, &clip);
    WriteViewOverlay(host, {&view, 1}, model);
    // Sent even when no overlay was written, or later drawing would stay clipped.
    SetClipState(host, kQorEndClip, 0);
}

void CSLDDisplayListBuilder::WriteViewOverlay(const HostLink& host, std::span<const PlacedView> views,
                                              const OverlayModel& model) {
    if (m_renderer) m_renderer->ResetLayer();
    const CQorRange range = OverlayRangeOf(views);
    TempFile file = WriteViewOverlayFile(model, views, range);
    if (file.IsEmpty()) return;
    mek::CQorOverlay overlay(NextOverlayName(), "", file.Path(), 0, kUnitSquare, kOverlayTypeValue, kUnderGraphics,
                             kModelOverlay);
    // Stretches the unit square over the views' range on the sheet.
    overlay.SetTransform({OnSheet(range.min), OnSheet(range.max)}, 0, 0.0);
    // The overlay needed the file's path, so the file can move only now.
    HandOverOverlay(host, overlay, std::move(file));
}
