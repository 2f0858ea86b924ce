/*
 * Wraps the host's text calls, so that a text is measured with the same face name and style flags
 * as it is drawn with. The host writes its results to out-parameters, and both measuring methods
 * turn them into a width and the height of the text's middle.
 */
#include "drawing/text/text_style.h"

#include "drawing/text/font_face.h"

namespace {

std::wstring FaceSpec(const uoDisplayFont_c* font) {
    return std::wstring(GetFaceName(font)).append(L"|u");
}

unsigned HostStyle(const uoDisplayFont_c* font) {
    return GetFontStyleFlags(font) | kQorTextDefaults;
}

}  // namespace

TextExtent TextStyle::Measure(const std::wstring& text, const FontMetrics& size) const {
    double width = 0.0;
    double height = 0.0;
    Host().Call(&qorx::QORX_GetTextExtent, FaceSpec(font).c_str(), text.c_str(), size.height, size.characterSize,
                HostStyle(font), &width, &height, 0, 0);
    // The host gives a full height: a text 3.0 high has its middle at 1.5.
    return {width, height / 2.0};
}

TextExtent TextStyle::MeasureById(const std::wstring& text, unsigned long fontId, double height, double spacing) const {
    double top = 0.0;
    double width = 0.0;
    double bottom = 0.0;
    const int measured = Host().Call(&qorx::QORX_GetTextExtentById, text.c_str(), fontId, kQorTextFromStart, height,
                                     spacing, {}, &top, &width, &bottom);
    // Top and bottom are averaged as signed values, so 2.5 and -0.5 give 1.0.
    return measured != 0 ? TextExtent{width, (top + bottom) / 2.0} : TextExtent{};
}

void TextStyle::Draw(const std::wstring& text, const FontMetrics& size, const CQorPoint& position, double angle,
                     int kind) const {
    constexpr CQorPoint kNoOffset;
    Host().Call(&qorx::QORX_DrawText, FaceSpec(font).c_str(), &position, &kNoOffset, text.c_str(), size.height,
                size.characterSize, angle, 0.0, kind, HostStyle(font), colour, 0, 0);
}
