#include "viewer/typesetter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace viewer {
namespace {

/// All text is laid out at this size, unhinted, and then scaled, so that widths are in proportion to the size.
constexpr double kReferenceSize = 64.0;
/// Keeps the width of a line within Pango's integers. No sheet has room for more.
constexpr long kMostCharacters = 2000;

/// A height in metres is three quarters of the font's size, whatever the face.
constexpr double kEmPerHeight = 4.0 / 3.0;
/// Those of the authors' faces, which differ little in this; the substitutes' own would move the text.
constexpr double kDescentPerEm = 0.22;
constexpr double kLineHeightPerEm = 1.16;

/// Text that the document has stretched further is taken to be damaged.
constexpr double kMostStretch = 10.0;

constexpr std::string_view kDefaultFace = "Century Gothic";
constexpr std::string_view kLastResort = "Liberation Sans";
/// Free faces of like metrics for those that are not installed, where fontconfig knows of none or of one less like the
/// prints: its Liberation Mono for Courier New is much heavier. It knows good ones for Arial, Courier and Times.
constexpr std::pair<std::string_view, std::string_view> kSubstitutes[] = {
    {"Century Gothic", "URW Gothic"},
    {"Courier New", "Nimbus Mono PS"},
    {"Monospac821 BT", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
};

bool IsInstalled(PangoFontMap* fonts, std::string_view face) {
    return pango_font_map_get_family(fonts, std::string(face).c_str()) != nullptr;
}

/// A substitute goes before the face, because fontconfig puts its own choice right after a face that it knows of.
std::string Families(PangoFontMap* fonts, std::string_view face) {
    if (face.empty()) face = kDefaultFace;
    std::string families;
    for (const auto& [original, substitute] : kSubstitutes) {
        if (face == original && !IsInstalled(fonts, face)) families.append(substitute).append(",");
    }
    return families.append(face).append(",").append(kLastResort);
}

double Stretch(const Font& font) {
    const double stretch = std::abs(font.characterWidth / font.height);
    return std::isnormal(stretch) ? std::clamp(stretch, 1.0 / kMostStretch, kMostStretch) : 1.0;
}

PangoLayout* NewLayout() {
    const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
    const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts.get()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    PangoLayout* layout = pango_layout_new(context.get());
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    return layout;
}

void SetFont(PangoLayout* layout, const Font& font) {
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    const std::string families = Families(pango_context_get_font_map(pango_layout_get_context(layout)), font.face);
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_absolute_size(description.get(), kReferenceSize * PANGO_SCALE);
    if (font.style & kQorTextBold) pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    if (font.style & kQorTextItalic) pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout, description.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const auto add = [&](PangoAttribute* attribute) { pango_attr_list_insert(attributes.get(), attribute); };
    // The authors' text is set letter by letter.
    add(pango_attr_font_features_new("kern=0,liga=0"));
    if (font.style & kQorTextUnderline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.style & kQorTextStrikeOut) add(pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes.get());
}

/// Control characters become blanks, which Pango would show as boxes or break the line at.
std::string OneLine(const std::string& text) {
    std::string line;
    const char* next = text.c_str();
    for (long count = 0; *next != '\0' && count < kMostCharacters; ++count) {
        const char* character = std::exchange(next, g_utf8_next_char(next));
        line += g_unichar_iscntrl(g_utf8_get_char(character)) ? " " : std::string(character, next);
    }
    return line;
}

}  // namespace

double EmSize(const Font& font) {
    return font.height < 0.0 ? -font.height : font.height * kEmPerHeight;
}

double LineHeight(const Font& font) {
    return EmSize(font) * kLineHeightPerEm;
}

double Typesetter::Width(const std::string& text, const Font& font) {
    return LayOut(text, font) / kReferenceSize * EmSize(font) * Stretch(font);
}

void Typesetter::Draw(cairo_t* cairo, const Text& text) {
    const double advance = LayOut(text.text, text.font);
    const double scale = EmSize(text.font) / kReferenceSize;
    cairo_save(cairo);
    cairo_translate(cairo, text.position.x, text.position.y);
    cairo_rotate(cairo, text.angle);
    cairo_scale(cairo, scale * Stretch(text.font), -scale);
    cairo_move_to(cairo, text.centred ? -advance / 2.0 : 0.0, -kDescentPerEm * kReferenceSize);
    PangoLayoutLine* line = pango_layout_get_line_readonly(m_layout.get(), 0);
    if (cairo_surface_get_type(cairo_get_target(cairo)) == CAIRO_SURFACE_TYPE_PDF) {
        // As text, so that it can be searched and copied.
        pango_cairo_show_layout_line(cairo, line);
        cairo_new_path(cairo);
    } else {
        // As outlines, because cairo would move each glyph to a whole pixel.
        pango_cairo_layout_line_path(cairo, line);
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

double Typesetter::LayOut(const std::string& text, const Font& font) {
    if (!m_layout) m_layout.reset(NewLayout());
    SetFont(m_layout.get(), font);
    pango_layout_set_text(m_layout.get(), OneLine(text).c_str(), -1);
    int width = 0;
    pango_layout_get_size(m_layout.get(), &width, nullptr);
    return pango_units_to_double(width);
}

}  // namespace viewer
