/*
 * Splits a text into runs, symbols and line ends, groups them into lines and gives every element
 * its frame. The constructor does the parsing; `Format` or `FormatWrapped` then lays out the lines
 * and places them, and has to run before `Draw2D` or `Render`. The layout keeps all elements in
 * one vector and records in `m_lineStarts` where each line begins. `PlaceLines` works from those
 * two alone, so both kinds of layout share it.
 */
#include "drawing/text/paragraph.h"

#include <optional>
#include <utility>

#include "drawing/symbol_manager.h"
#include "drawing/text/symbol_element.h"
#include "drawing/text/text_run.h"

namespace {

using Split = CSLDParagraphElement::Split;

constexpr std::size_t kNotFound = std::wstring_view::npos;

/// How many line steps the first baseline lies above the origin.
double StepsAboveOrigin(int anchor, double lineCount) {
    // With four lines, a bottom anchor puts the first baseline three steps up, so that the last
    // one falls on the origin. The top anchors put the first baseline one step below it.
    switch (anchor) {
        case kAnchorBottomLeft:
        case kAnchorBottomRight:
            return lineCount - 1.0;
        case kAnchorCentre:
            return -lineCount / 2.0;
        case kAnchorTopLeft:
        case kAnchorTopRight:
        case kAnchorTopCentre:
            return -1.0;
        default:
            return 0.0;
    }
}

/// How far `line` starts before the origin.
double WidthBeforeOrigin(int anchor, std::span<const CSLDParagraphElement::Pointer> line) {
    const bool centred = anchor == kAnchorCentre || anchor == kAnchorTopCentre;
    if (!centred && anchor != kAnchorTopRight && anchor != kAnchorBottomRight) return 0.0;
    double width = 0.0;
    // Measured for each line separately, so that lines of different lengths are aligned one by
    // one.
    for (const auto& element : line) width += element->GetWidth();
    return centred ? width / 2.0 : width;
}

}  // namespace

CSLDParagraph::CSLDParagraph(std::wstring_view text, const TextStyle& style, double fitWidth)
    : m_text(text), m_style(style), m_fitWidth(fitWidth) {
    constexpr std::wstring_view kReturnAndFeed = L"\r\n";
    // Runs once more after the last break, with an empty rest if the text ends there; `AddLine`
    // adds nothing for that.
    for (std::wstring_view rest = m_text;;) {
        const std::size_t end = rest.find_first_of(kReturnAndFeed);
        AddLine(rest.substr(0, end));
        if (end == kNotFound) break;
        m_elements.push_back(std::make_unique<CSLDEndLine>());
        rest.remove_prefix(end);
        // A return and feed pair is one break; either character alone is a break too, so "\n\r"
        // makes two.
        rest.remove_prefix(rest.starts_with(kReturnAndFeed) ? kReturnAndFeed.size() : 1);
    }
}

void CSLDParagraph::AddLine(std::wstring_view line) {
    constexpr double kLeastFitWidth = 1e-5;

    std::size_t taken = 0;
    for (std::size_t open = line.find(L'<'); open != kNotFound; open = line.find(L'<', open + 1)) {
        const std::size_t close = line.find_first_of(L"<>", open + 1);
        // Another "<" before the closing bracket means that this one opens no tag; the search goes
        // on from the next. In "a<b<MOD-DIAM>", "a<b" stays text.
        if (close == kNotFound || line[close] != L'>') continue;
        const std::wstring tag(line.substr(open, close + 1 - open));
        unsigned short id = kNoSymbol;
        // A tag that names no symbol is not removed; it stays part of the surrounding text.
        if (!m_style.symbols->GetSymbolId(tag.c_str(), id)) continue;

        if (open > taken) m_elements.push_back(std::make_unique<CSLDText>(line.substr(taken, open - taken), m_style));
        m_elements.push_back(std::make_unique<CSLDSymbol>(id, m_style));
        taken = close + 1;
    }
    if (taken == line.size()) return;
    const auto fitWidth = m_fitWidth >= kLeastFitWidth ? std::optional(m_fitWidth) : std::nullopt;
    m_elements.push_back(std::make_unique<CSLDText>(line.substr(taken), m_style, fitWidth));
}

void CSLDParagraph::Format(const ParagraphPlacement& placement, const double* blockHeight) {
    Layout();
    PlaceLines(placement, blockHeight);
}

bool CSLDParagraph::FormatWrapped(const ParagraphPlacement& placement, double width, bool force,
                                  const double* blockHeight) {
    // On failure nothing is placed, and the paragraph is left empty.
    if (!(force ? LayoutForceWrap(width) : LayoutWordWrap(width))) return false;
    PlaceLines(placement, blockHeight);
    return true;
}

void CSLDParagraph::Draw2D() {
    for (const Element& element : m_elements) element->Draw2D();
}

void CSLDParagraph::Render(CZoltPMIEntity& entity) {
    for (const Element& element : m_elements) element->Render(entity);
}

void CSLDParagraph::Layout() {
    // A break at the very end would otherwise add an empty line and shift the anchored text. Only
    // one is dropped, so a second one still counts.
    DropTrailingBreak();
    m_lineStarts = {0};
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        // The line end belongs to the line it closes; the next line starts behind it.
        if (m_elements[i]->IsEndLine()) m_lineStarts.push_back(i + 1);
    }
}

template <class SplitTooWide>
bool CSLDParagraph::Wrap(double width, SplitTooWide splitTooWide) {
    DropTrailingBreak();
    // The old elements are taken out first, because the vector is refilled as they are placed,
    // possibly in more pieces than before.
    std::vector<Element> pending = std::exchange(m_elements, {});
    double used = 0.0;
    const auto startLine = [&] {
        m_lineStarts.push_back(m_elements.size());
        used = 0.0;
    };

    startLine();
    for (Element& element : pending) {
        // Every turn empties the line, or places the element and goes on with its rest, which is shorter or is text.
        while (element) {
            Split split = element->SplitToWidth(width - used);
            // An element that does not fit behind others gets a fresh line first. At width 10,
            // with 6 used, one that cannot be placed in the remaining 4 is offered the full 10
            // next.
            if (!split.placed && used != 0.0) {
                startLine();
                continue;
            }
            // A rest means that the line is full, so it continues on the next one.
            bool endsLine = element->IsEndLine() || split.rest;
            if (!split.placed) {
                split = splitTooWide(*element);
                endsLine = !split.keepLine;
            }
            // Only a forced split can fail here, since word wrapping reports every element as
            // placed.
            if (!split.placed) {
                m_elements.clear();
                return false;
            }
            // Must precede the exchange, which moves the element into the paragraph and leaves its
            // rest, or null, for the next turn.
            used += element->GetWidth();
            m_elements.push_back(std::exchange(element, std::move(split.rest)));
            if (endsLine) startLine();
        }
    }
    return true;
}

bool CSLDParagraph::LayoutWordWrap(double width) {
    return Wrap(width, [](CSLDParagraphElement& element) {
        return Split{.placed = true, .rest = element.SplitAtFirstBlank()};
    });
}

bool CSLDParagraph::LayoutForceWrap(double width) {
    return Wrap(width, [width](CSLDParagraphElement& element) { return element.ForceSplitToWidth(width); });
}

void CSLDParagraph::DropTrailingBreak() {
    if (!m_elements.empty() && m_elements.back()->IsEndLine()) m_elements.pop_back();
}

CSLDParagraph::Line CSLDParagraph::GetLine(std::size_t index) const {
    // The last line has no successor and runs to the end of the elements.
    const std::size_t end = index + 1 < m_lineStarts.size() ? m_lineStarts[index + 1] : m_elements.size();
    return Line(m_elements).first(end).subspan(m_lineStarts[index]);
}

void CSLDParagraph::SizeElements(double lineHeight) {
    for (const Element& element : m_elements) element->SetSize(lineHeight);
    if (m_elements.size() != 1) return;
    if (auto* symbol = dynamic_cast<CSLDSymbol*>(m_elements.front().get())) symbol->SetSoleElement();
}

void CSLDParagraph::PlaceLines(const ParagraphPlacement& placement, const double* blockHeight) {
    const std::size_t lineCount = m_lineStarts.size();
    // Sizes come before placing, which reads the elements' widths. A block height of 30 over three
    // lines gives 10 for each; there is at least one line, so the division is defined.
    if (blockHeight != nullptr) SizeElements(*blockHeight / static_cast<double>(lineCount));
    if (placement.mirror) {
        for (const Element& element : m_elements) element->SetMirror();
    }

    const FontMetrics metrics = blockHeight != nullptr
                                    ? m_style.context->GetFontMetrics(m_style.font, lineCount, *blockHeight)
                                    : m_style.Metrics();
    const CQorPoint step = placement.yAxis * metrics.lineStep;
    const CQorPoint thirdAxis = placement.xAxis.mult(placement.yAxis);
    CQorPoint baseline = placement.origin + step * StepsAboveOrigin(placement.anchor, static_cast<double>(lineCount));
    for (std::size_t index = 0; index < lineCount; ++index) {
        const Line line = GetLine(index);
        const CQorPoint start = baseline - placement.xAxis * WidthBeforeOrigin(placement.anchor, line);
        PlaceLine(line, start, placement.xAxis, thirdAxis);
        baseline = baseline - step;
    }
}

void CSLDParagraph::PlaceLine(Line line, CQorPoint start, const CQorPoint& xAxis, const CQorPoint& thirdAxis) {
    for (const Element& element : line) {
        element->SetFrame(start, xAxis, thirdAxis);
        // Each element starts where the one before it ends, so the order in the vector is the
        // order along the line.
        start += xAxis * element->GetWidth();
    }
}
