#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/text/paragraph_element.h"
#include "drawing/text/text_style.h"

/// Anchor codes: the point of a paragraph that lies on its origin. With any other code it is the start of the first
/// baseline.
enum EParagraphAnchor : int {
    kAnchorTopLeft = 0,
    kAnchorBottomLeft = 1,
    kAnchorCentre = 2,
    kAnchorTopRight = 3,
    kAnchorBottomRight = 4,
    kAnchorTopCentre = 5,
};

/// Where a paragraph goes. The lengths of the axes scale its advances and its line steps.
struct ParagraphPlacement {
    CQorPoint origin;
    CQorPoint xAxis;
    CQorPoint yAxis;
    int anchor = kAnchorBottomLeft;
    /// Turns the symbols upside down.
    bool mirror = false;
};

/// Lays out one annotation text: its line breaks, its symbols (catalogue codes such as "<MOD-DIAM>") and the runs
/// between them. Call `Format` or `FormatWrapped` once, then `Draw2D` or `Render`.
class CSLDParagraph {
public:
    /// A `fitWidth` of at least 1e-5 stretches the last run of each line to that width.
    CSLDParagraph(std::wstring_view text, const TextStyle& style, double fitWidth = 0.0);
    CSLDParagraph(const CSLDParagraph&) = delete;
    CSLDParagraph& operator=(const CSLDParagraph&) = delete;

    /// `blockHeight`, the height that the document states for all lines together, may be null.
    void Format(const ParagraphPlacement& placement, const double* blockHeight = nullptr);
    /// Breaks lines at blanks, and with `force` inside words that are wider than `width`. False, leaving nothing to
    /// show, when `force` meets a character that is wider itself.
    bool FormatWrapped(const ParagraphPlacement& placement, double width, bool force,
                       const double* blockHeight = nullptr);

    void Draw2D();
    void Render(CZoltPMIEntity& entity);

private:
    using Element = CSLDParagraphElement::Pointer;
    using Line = std::span<const Element>;

    void AddLine(std::wstring_view line);

    void Layout();
    bool LayoutWordWrap(double width);
    bool LayoutForceWrap(double width);
    /// `splitTooWide` deals with an element that does not fit at the start of a line.
    template <class SplitTooWide>
    bool Wrap(double width, SplitTooWide splitTooWide);
    void DropTrailingBreak();

    Line GetLine(std::size_t index) const;
    void SizeElements(double lineHeight);
    void PlaceLines(const ParagraphPlacement& placement, const double* blockHeight);
    static void PlaceLine(Line line, CQorPoint start, const CQorPoint& xAxis, const CQorPoint& thirdAxis);

    /// The runs point into it.
    const std::wstring m_text;
    TextStyle m_style;
    double m_fitWidth;
    std::vector<Element> m_elements;
    /// The index of each line's first element.
    std::vector<std::size_t> m_lineStarts;
};
