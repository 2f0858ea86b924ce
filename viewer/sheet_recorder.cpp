/*
 * Collects what the library draws on one sheet into a `Sheet`. Calls that set the line style, the
 * layer or the clip change state that later drawing calls pick up, so they must arrive in the
 * library's own order. Lines, arcs, markers and texts become figures of the foreground, while
 * overlays go under or over them by their z-order. Counts, names and texts are gathered for the
 * report even when figures are not kept.
 */
#include "viewer/sheet_recorder.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>

#include "access/string_conversion.h"
#include "viewer/files.h"
#include "viewer/view_overlay.h"

namespace viewer {
namespace {

/// A marker's size is in pixels of a screen.
constexpr double kMarkerPixel = 0.2 * kMillimetre;

// The points of all polygons lie in one row, and each count takes the next stretch: counts of 4
// and 3 give points 0 to 3 and 4 to 6. The counts must not add up to more than there are points.
std::vector<Polyline> Polygons(const mek::PolyPolygon<double>& outline) {
    std::vector<Polyline> polygons;
    auto next = outline.points.begin();
    for (const int count : outline.counts) {
        polygons.emplace_back(next, next + count);
        next += count;
    }
    return polygons;
}

}  // namespace

SheetRecorder::SheetRecorder(int number, const CQorRange& range, bool keepFigures) : m_keepFigures(keepFigures) {
    m_sheet.number = number;
    m_sheet.range = range;
}

void SheetRecorder::SetLineStyle(int style) {
    // The number is checked before the cast; one outside the known styles draws a continuous line.
    m_lineStyle = style >= 0 && style <= kQorChainThick ? static_cast<EQorLineStyle>(style) : kQorContinuous;
}

// The value must hold exactly the type that its key calls for, or `any_cast` throws. The outline
// comes as a pointer, but its points are copied into `m_clip`.
void SheetRecorder::SetDrawState(int category, int key, const boost::any& value) {
    if (category == kQorLayerState && key == kQorCurrentLayer) {
        const int row = boost::any_cast<int>(value);
        // A row outside the table counts as visible: with three layers, -1 and 3 both show, and
        // only 0 to 2 are looked up.
        m_layerVisible = row < 0 || row >= std::ssize(m_layers) || m_layers[row].valueFlag != 0;
    } else if (category == kQorClipState && key == kQorClipOutline) {
        m_clip = Polygons(*boost::any_cast<mek::PolyPolygon<double>*>(value));
    } else if (category == kQorClipState && key == kQorEndClip) {
        m_clip.clear();
    }
}

void SheetRecorder::SetViews(const std::vector<SViewRecord>& views) {
    m_sheet.views = std::count_if(views.begin(), views.end(), [](const auto& view) { return !view.name.empty(); });
}

void SheetRecorder::SetLinks(const std::vector<SLinkRecord>& links) {
    // The line break closes the number, so that sheet 1 does not take the name of sheet 12.
    const std::wstring ownTarget = L"PAGE=" + std::to_wstring(m_sheet.number) + L"\n";
    for (const SLinkRecord& link : links) {
        if (link.target.starts_with(ownTarget)) m_sheet.name = wstring2string(link.label);
        if (link.target.starts_with(L"DOC=")) m_sheet.references.push_back(wstring2string(link.target));
    }
}

void SheetRecorder::AddLine(std::span<const CQorPoint> points, double width, QorColour colour, QorColour fill) {
    if (Shows()) m_sheet.foreground.emplace_back(Shape{Flatten(points), colour, fill, width, m_lineStyle});
}

void SheetRecorder::AddArc(const Ellipse& ellipse, double start, double end, double width, QorColour colour,
                           QorColour fill) {
    if (Shows())
        m_sheet.foreground.emplace_back(Shape{ArcPoints(ellipse, start, end), colour, fill, width, m_lineStyle});
}

void SheetRecorder::AddMarker(const CQorPoint& position, int kind, int size, QorColour colour, QorColour fill) {
    if (!Shows()) return;
    // A size of 10 gives a radius of 1 mm.
    const double radius = size * kMarkerPixel / 2.0;
    const auto add = [&](Polyline points) { m_sheet.foreground.emplace_back(Shape{std::move(points), colour, fill}); };
    const auto addStroke = [&](double x, double y) {
        add({{position.x - x, position.y - y}, {position.x + x, position.y + y}});
    };
    if (kind == kQorMarkerDot) {
        add(ArcPoints({{position.x, position.y}, radius, radius}, 0.0, 2.0 * std::numbers::pi));
    } else {
        // A cross leans its two strokes by the full radius, which makes an X. Any other kind but
        // the dot has no lean and becomes an upright plus.
        const double lean = kind == kQorMarkerCross ? radius : 0.0;
        addStroke(radius, lean);
        addStroke(-lean, radius);
    }
}

void SheetRecorder::AddText(Text text) {
    // Recorded before the test, so the report also lists texts that are not shown. The copy must
    // come before the move below.
    m_sheet.texts.push_back(text.text);
    if (Shows()) m_sheet.foreground.emplace_back(std::move(text));
}

void SheetRecorder::AddOverlay(const mek::CQorOverlay& overlay) {
    const HandedFile file(overlay.GetFile());
    const bool isView = overlay.GetFile().ends_with(L".meksld");
    const bool liesUnder = overlay.GetZOrder() < 0;
    // Embedded objects lie above the sheet.
    if (liesUnder && !isView) ++m_sheet.pictures;
    // The picture is counted by now; stopping here spares the decoding of images and the painting
    // of views when nothing is exported.
    if (!m_keepFigures) return;

    std::vector<Figure>& figures = liesUnder ? m_sheet.background : m_sheet.foreground;
    if (!isView) {
        figures.emplace_back(Picture{LoadBitmap(file.Read()), overlay.GetCorners()});
        return;
    }
    // One file may hold several views. They get the clip in force at this moment, so an outline
    // set later does not affect them.
    for (ModelView& view : PaintViewOverlay(file.Read(), m_sheet.range, m_clip)) figures.emplace_back(std::move(view));
}

}  // namespace viewer
