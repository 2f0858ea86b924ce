#include "drawing/text/font_face.h"

#include <cstddef>
#include <utility>

#include "host/qorx.h"
#include "model/display_payloads.h"

namespace {

constexpr std::wstring_view kDefaultFace = L"Century Gothic";
/// Far beyond any real name. The name goes to the host with every run, so its length must not be the document's choice.
constexpr std::size_t kLongestFaceName = 256;

constexpr std::pair<std::int32_t, unsigned> kHostStyles[] = {
    {kFontBold, kQorTextBold},
    {kFontItalic, kQorTextItalic},
    {kFontUnderline, kQorTextUnderline},
    {kFontStrikeOut, kQorTextStrikeOut},
};

}  // namespace

unsigned GetFontStyleFlags(const uoDisplayFont_c* font) {
    if (font == nullptr) return 0;
    unsigned style = 0;
    for (const auto& [flag, hostStyle] : kHostStyles) {
        if ((font->styleFlags & flag) != 0) style |= hostStyle;
    }
    return style;
}

std::wstring_view GetFaceName(const uoDisplayFont_c* font) {
    return font != nullptr ? font->name.substr(0, kLongestFaceName) : kDefaultFace;
}

std::wstring_view NormalizeFaceName(std::wstring_view face) {
    if (face.empty()) return kDefaultFace;
    return face == L"Monospac821 BT" ? kMonospaceFace : face;
}
