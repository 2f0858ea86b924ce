/*
 * Draws a catalogue symbol, measures it for line breaking and turns it back into text when no line
 * can hold it. Both drawing paths fetch the definition, take it from symbol units into place with
 * one transform, and pass on its polylines, arcs and texts. Render works in the annotation's plane
 * and Draw2D on the sheet, where margins and a rise are added. The width follows the font alone
 * and is kept once measured, so a later SetSize does not disturb the line breaks.
 */
#include "drawing/text/symbol_element.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/symbol_manager.h"
#include "drawing/text/text_run.h"
#include "host/pmi.h"
#include "model/display_payloads.h"

namespace {

constexpr double kUnitPerTextHeight = 0.95;

/// A height from a size code has this factor in it already.
double SheetFactor(const uoDisplayFont_c* font) {
    return font != nullptr && font->HasSizeCode() ? 1.0 : 1.333;
}

/// From the origin, or from the leftmost point when that lies before it, to the rightmost point.
double AdvanceOf(const CSLDSymbolDef& symbol) {
    constexpr double kHalfTextWidth = 0.125;
    double left = 0.0;
    // Stays empty until something is covered, so a symbol wholly left of its origin keeps its
    // negative right end, and one without content has no advance. Points from -0.5 to 1.0 give
    // 1.5; points from 0.2 to 1.0 give 1.0, because left starts at 0.
    std::optional<double> right;
    const auto cover = [&](double x, double reach) {
        left = std::min(left, x - reach);
        right = std::max(right.value_or(x + reach), x + reach);
    };
    for (const auto& polyline : symbol.polylines) {
        for (const auto& point : polyline.points) cover(point.x, 0.0);
    }
    // An arc counts as its full circle, whatever its angles.
    for (const auto& arc : symbol.arcs) cover(arc.centre.x, arc.radius);
    for (const auto& item : symbol.texts) cover(item.position.x, kHalfTextWidth);
    return right.value_or(0.0) - left;
}

}  // namespace

CSLDSymbol::CSLDSymbol(unsigned short id, const TextStyle& style, std::optional<double> itemSize)
    : m_id(id), m_style(style), m_itemSize(itemSize) {}

void CSLDSymbol::Render(CZoltPMIEntity& entity) {
    constexpr int kNoGroup = CZoltPMIEntity::PMI_NO_GROUP;
    constexpr double kDefaultSpacing = -1.0;

    const double height = std::abs(GetTextSize().height);
    // An own size is the unit itself, while the font's height is reduced first: 0.01 gives 0.0095.
    const double unit = m_ownSize != 0.0 ? m_ownSize : kUnitPerTextHeight * height;
    const CQorPoint up = m_thirdAxis.mult(m_xAxis);
    CQorTransform transform(m_xAxis, up, m_thirdAxis, false);
    transform.Translate(m_position.x, m_position.y, m_position.z, 1);
    transform.SetScale(unit, unit, unit, 1);

    const CSLDSymbolDef stored = GetDefinition();
    CSLDSymbolDef placed = stored;
    placed.Transform(transform);

    const CQorPMIAttribute pen{m_style.colour};
    for (const auto& polyline : placed.polylines) entity.AddPolyline(polyline.points, pen, kNoGroup);
    for (std::size_t i = 0; i < placed.arcs.size(); ++i) {
        // These angles count from the frame's x axis, so they do not turn with it.
        const std::pair range(stored.arcs[i].startAngle, stored.arcs[i].endAngle);
        entity.AddArc(placed.arcs[i].centre, m_thirdAxis, m_xAxis, placed.arcs[i].radius, 1.0, range, pen, kNoGroup);
    }
    for (const auto& item : placed.texts) {
        const TextExtent extent = m_style.MeasureById(item.text, kQorNoFont, height, kDefaultSpacing);
        // Going back by half the width and down by the middle centres the text on its position.
        const CQorPoint start = item.position - up * extent.middle - m_xAxis * (extent.width / 2.0);
        entity.AddText(item.text, start, {m_style.colour, height}, kNoGroup);
    }
}

void CSLDSymbol::Draw2D() {
    constexpr int kFilledArc = 2;
    constexpr double kNegatedLineWidth = -1.0;

    const double angle = GetAngle();
    const CQorPoint up(-m_xAxis.y, m_xAxis.x, 0.0);
    const Placement placement = GetSheetPlacement();
    const CQorPoint origin = m_position + m_xAxis * placement.along + up * placement.up;
    CQorTransform transform({0.0, 0.0, 1.0}, angle, &origin);
    transform.SetScale(placement.unit, placement.unit, placement.unit, 1);

    CSLDSymbolDef placed = GetDefinition();
    placed.Transform(transform);

    const HostLink& host = m_style.Host();
    const QorColour colour = m_style.colour;
    for (const auto& [points] : placed.polylines) {
        host.Call(&qorx::QORX_DrawPolygon, points.data(), static_cast<int>(points.size()), colour, colour);
    }
    for (const auto& arc : placed.arcs) {
        host.Call(&qorx::QORX_DrawEllipticArc, &arc.centre, arc.radius, arc.radius, arc.startAngle, arc.endAngle,
                  colour, colour, arc.flag ? kFilledArc : 0, kNegatedLineWidth, nullptr);
    }
    const FontMetrics size = GetTextSize();
    for (const auto& item : placed.texts) {
        const CQorPoint onBaseline = item.position - up * m_style.Measure(item.text, size).middle;
        m_style.Draw(item.text, size, onBaseline, angle, kQorTextCentred);
    }
}

double CSLDSymbol::GetWidth() {
    // Tested before the stored width, which may date from before ForceSplitToWidth emptied the
    // symbol.
    if (m_id == kNoSymbol) return 0.0;
    if (!m_width) m_width = MeasureWidth();
    return *m_width;
}

// A symbol cannot be cut, so it fits whole or is refused without a rest.
CSLDSymbol::Split CSLDSymbol::SplitToWidth(double width) {
    return {.placed = GetWidth() <= width};
}

CSLDSymbol::Split CSLDSymbol::ForceSplitToWidth(double /*width*/) {
    // The new run only points at its characters, so the code has to live in this element. The
    // exchange returns the old id for the lookup and blanks the symbol in the same step.
    m_code = m_style.symbols->GetSymbolName(std::exchange(m_id, kNoSymbol));
    return {.placed = true, .rest = std::make_unique<CSLDText>(m_code, m_style), .keepLine = true};
}

CSLDSymbolDef CSLDSymbol::GetDefinition() const {
    CSLDSymbolDef definition;
    m_style.symbols->GetSymbolDef(m_id, m_mirror, definition);
    return definition;
}

FontMetrics CSLDSymbol::GetTextSize() const {
    FontMetrics size = m_style.Metrics();
    if (m_ownSize != 0.0) size.height = m_ownSize;
    return size;
}

// An item size comes first, then the own size, then the font. An item size of 0.01 gives a margin
// of 0.001 and a unit of 0.008. A font of height 0.007 without a size code gives a rise of 0.001,
// or 0.0027 when mirrored, and a unit of about 0.0089.
CSLDSymbol::Placement CSLDSymbol::GetSheetPlacement() const {
    constexpr double kMargin = 0.1;
    constexpr double kUnitPerItemSize = 0.8;
    constexpr double kRise = 1.0 / 7.0;
    constexpr double kMirroredRise = 2.0 * kRise + kMargin;

    if (m_itemSize) {
        const double margin = kMargin * *m_itemSize;
        return {margin, m_mirror ? -margin : margin, kUnitPerItemSize * *m_itemSize};
    }
    if (m_ownSize != 0.0) return {0.0, m_soleElement ? 0.0 : kMargin * std::abs(m_ownSize), m_ownSize};

    const FontMetrics size = m_style.Metrics();
    const double height = std::abs(size.height);
    return {kMargin * size.characterSize, (m_mirror ? kMirroredRise : kRise) * height,
            kUnitPerTextHeight * height * SheetFactor(m_style.font)};
}

// Allows as much margin behind the symbol as GetSheetPlacement leaves before it. With height and
// character size 0.01, an advance of 1 and no size code, the sum is 0.01466 + 0.002, about 0.0167.
double CSLDSymbol::MeasureWidth() const {
    constexpr double kWidening = 1.1;
    constexpr double kBothMargins = 0.2;
    const FontMetrics size = m_style.Metrics();
    return std::abs(size.height) * AdvanceOf(GetDefinition()) * kWidening * SheetFactor(m_style.font) +
           kBothMargins * size.characterSize;
}
