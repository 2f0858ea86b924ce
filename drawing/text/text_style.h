#pragma once

#include <string>

#include "drawing/text/text_context.h"

class CSLDSymbolManager;

/// The size of a text as the host measures it; all zero when the host cannot.
struct TextExtent {
    double width = 0.0;
    /// How far above the baseline the middle of the text lies.
    double middle = 0.0;
};

/// How a renderer writes at one moment: its text context and symbols, with its current font and colour. It owns
/// nothing, and what it points to must outlive every paragraph and element made with it.
struct TextStyle {
    const HostLink& Host() const { return context->GetHost(); }
    FontMetrics Metrics() const { return context->GetFontMetrics(font); }

    /// Measures in this font at the given size, as `Draw` would draw.
    TextExtent Measure(const std::wstring& text, const FontMetrics& size) const;
    /// Measures in one of the host's fonts.
    TextExtent MeasureById(const std::wstring& text, unsigned long fontId, double height, double spacing) const;
    /// Draws on the sheet. `kind` says where on the baseline `position` lies.
    void Draw(const std::wstring& text, const FontMetrics& size, const CQorPoint& position, double angle,
              int kind) const;

    const CSLDTextContext* context;
    CSLDSymbolManager* symbols;
    /// Null: the default face, with all metrics zero.
    const uoDisplayFont_c* font;
    QorColour colour;
};
