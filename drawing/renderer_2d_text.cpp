/*
 * Draws text items by turning each into a paragraph or a single element, placing it in the plane
 * of the sheet and drawing it at once. Font and colour come from the current state through
 * `GetTextStyle`, so font and pen items have to precede the text they apply to.
 */
#include <cmath>
#include <cstdint>

#include "drawing/renderer_2d.h"
#include "drawing/text/paragraph.h"
#include "drawing/text/symbol_element.h"
#include "drawing/text/text_run.h"
#include "model/display_payloads.h"

namespace {

// The angle is in radians. A quarter turn gives the x axis (0, 1, 0) and the y axis (-1, 0, 0).
ParagraphPlacement OnSheet(const mgPoint_c& position, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {position.ToQor(), {cosine, sine, 0.0}, {-sine, cosine, 0.0}};
}

void DrawAlone(CSLDParagraphElement& element, const mgPoint_c& position, double angle) {
    const ParagraphPlacement placement = OnSheet(position, angle);
    element.SetFrame(placement.origin, placement.xAxis, placement.yAxis);
    element.Draw2D();
}

}  // namespace

void CSLD2DRenderer::SetFont(const uoDisplayFont_c* font) {
    m_state.font = font;
}

void CSLD2DRenderer::DrawText(const uoDisplayText_c* text) {
    constexpr double kNoWrapWidth = 1e-6;

    const uoDisplayFont_c* font = m_state.font;
    if (!m_visible || font == nullptr || text->text.empty()) return;
    // A font angle other than zero wins over the text's own; with a font angle of 0, a text angle
    // of 0.5 is used.
    ParagraphPlacement placement = OnSheet(text->position, font->angle != 0.0 ? font->angle : text->angle);
    placement.anchor = static_cast<std::uint16_t>(text->anchor);
    placement.mirror = text->mirror != 0;

    CSLDParagraph paragraph(text->text, GetTextStyle());
    // Forced wrapping uses the text's own width; otherwise the font's width decides whether there
    // is any wrapping.
    if (text->wrapMode == uoDisplayText_c::kForceWrap) {
        paragraph.FormatWrapped(placement, text->wrapWidth, true, &text->blockHeight);
    } else if (font->wrapWidth > kNoWrapWidth) {
        paragraph.FormatWrapped(placement, font->wrapWidth, false, &text->blockHeight);
    } else {
        paragraph.Format(placement, &text->blockHeight);
    }
    // A failed wrap needs no check, because it leaves the paragraph without elements to draw.
    paragraph.Draw2D();
}

void CSLD2DRenderer::DrawNote(const uoDisplayNote_c* note) {
    if (!m_visible) return;
    // Without stored advances the text is parsed for line breaks and symbol tags. With them it is
    // one run, fitted to the note's width.
    if (note->advances.empty()) {
        CSLDParagraph paragraph(note->text, GetTextStyle());
        paragraph.Format(OnSheet(note->position, note->angle));
        paragraph.Draw2D();
    } else {
        CSLDText run(note->text, GetTextStyle(), note->GetWidth());
        DrawAlone(run, note->position, note->angle);
    }
}

void CSLD2DRenderer::DrawSymbolText(const uoDisplaySymbolText_c* symbol) {
    unsigned short id = kNoSymbol;
    if (!m_visible || !m_symbols.GetSymbolId(symbol->GetCode().c_str(), id)) return;
    CSLDSymbol element(id, GetTextStyle(), std::abs(symbol->size));
    // The sign of the size only carries the mirroring: -0.005 draws at 0.005, mirrored.
    if (symbol->size < 0.0) element.SetMirror();
    DrawAlone(element, symbol->position, symbol->angle);
}

// Points into this renderer, so what is built with the style must not outlive it.
TextStyle CSLD2DRenderer::GetTextStyle() {
    return {&m_textContext, &m_symbols, m_state.font, m_state.colour};
}
