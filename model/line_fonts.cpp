/*
 * Reads line fonts, edge styles and dash patterns from the archive and makes up for what older
 * versions did not store. The line font table fills a map from line type to font: an unnamed font
 * gets its default while the entries are read, and only afterwards are the later line types added,
 * because some of them take the font of an entry already there. Lookups then return the stored
 * font or copy its name and style.
 */
#include "model/line_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

namespace {

constexpr double kWidthUnitsPerMetre = 4000.0;
constexpr double kLargestWidth = 1e9;

// Pairs a line type with the font it gets when the stored font has no name. Both members refer to
// string literals, so the table owns nothing.
struct LineType {
    std::wstring_view name;
    const wchar_t* defaultFont;
};

/// The table has 31 slots; those from 19 on have neither a name nor a font, so an unnamed entry without a font of its
/// own still loses its style.
constexpr std::array<LineType, 20> kLineTypes{{
    {L"Visible", L"CONTINUOUS"},
    {L"Hidden", L"HIDDEN"},
    {L"Sketch", L"CONTINUOUS"},
    {L"Detail", L"CONTINUOUS"},
    {L"Section", L"HIDDEN"},
    {L"Dimensions", L"CONTINUOUS"},
    {L"Centerlines", L"CENTER"},
    {L"Crosshatch", L"CONTINUOUS"},
    {L"TanVisible", L"PHANTOM"},
    {L"DetailBorder", L"CONTINUOUS"},
    {L"CosmeticThread", L"DUMMYTHREAD"},
    {L"TanHidden", L"PHANTOM"},
    {L"ViewArrow", L"HIDDEN"},
    {L"Explodelines", L"PHANTOM"},
    {L"BreakLines", L"HIDDEN"},
    {L"*--SPACER--", L"CONTINUOUS"},
    {L"*User Dashed", L"HIDDEN"},
    {L"*User Phantom", L"PHANTOM"},
    {L"*User Center", L"CENTER"},
    {L"", L""},
}};

/// A line type that documents before a version lack.
struct LaterLineType {
    // The first version left alone: a document of version 1297 gets the entries marked 1298, one
    // of version 1298 does not.
    unsigned since;
    const wchar_t* name;
    const wchar_t* font;
    std::int32_t style = 0;
    /// The line type whose font it takes instead, when the document has that.
    const wchar_t* takenFrom = nullptr;
    /// Added only to a table of fewer entries than this.
    std::size_t onlyBelow = SIZE_MAX;
};

// The order counts, because a size limit also sees the entries added by earlier rows. A table of
// 10 that gains three here stands at 13 and still gets Explodelines; one of 11 reaches 14 and does
// not.
constexpr std::array<LaterLineType, 7> kLaterLineTypes{{
    {197, L"Centerlines", L"CENTER"},
    {204, L"Crosshatch", L"CONTINUOUS"},
    {922, L"CosmeticThread", L"DUMMYTHREAD"},
    {1298, L"TanHidden", L"PHANTOM", 0, L"TanVisible"},
    {1298, L"ViewArrow", L"HIDDEN", 1},
    {1903, L"Explodelines", L"PHANTOM", 0, nullptr, 14},
    {2020, L"BreakLines", L"HIDDEN", 0, L"Section"},
}};

// The assignment takes only name and style, so the font keeps its flag and format. A line type
// outside the table changes nothing.
void GiveDefaultFont(std::wstring_view lineType, uiLFConfig_c& font) {
    for (const LineType& known : kLineTypes) {
        if (known.name == lineType) font = uiLFConfig_c(known.defaultFont, 0, 0);
    }
}

}  // namespace

REGISTER_ARCHIVE_CLASS(uiLFConfig_c);
REGISTER_ARCHIVE_CLASS(moLineStyle_c);
REGISTER_ARCHIVE_CLASS(uiLineFontMgr_c);

void uiLineFormat_c::Read(fakemfc::CArchive& archive) {
    archive >> style >> width;
}

int RoundLineWidth(const uiLineFormat_c& format) {
    const double width = format.width;
    if (std::isnan(width)) return -1;
    // Rounds halves up: 0.00018 m gives 0.72 units and so 1, while 0.0001 m gives 0.4 and so 0.
    // Widths of 0 or less pass through unscaled.
    const double units = width > 0.0 ? std::floor(width * kWidthUnitsPerMetre + 0.5) : width;
    // Converting a double outside the range of int is undefined, hence the clamp first; NaN would
    // slip through it and is handled above.
    return static_cast<int>(std::clamp(units, -kLargestWidth, kLargestWidth));
}

uiLFConfig_c::uiLFConfig_c(const wchar_t* fontName, std::int32_t fontStyle, std::int32_t fontFlag)
    : name(fontName), style(fontStyle), flag(fontFlag) {}

uiLFConfig_c::uiLFConfig_c(const uiLFConfig_c* source) {
    if (source != nullptr) *this = *source;
}

uiLFConfig_c& uiLFConfig_c::operator=(const uiLFConfig_c& other) {
    name = other.name;
    style = other.style;
    return *this;
}

void uiLFConfig_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> name;
    if (version >= 4100) archive >> format;
    // The format must be read before this, as it supplies the code from version 4100 on; older
    // documents store 16 bits here, but 32 in an edge style.
    style = version >= 4100 ? format.style : archive.Get<std::int16_t>();
    flag = version >= 3231 ? archive.Get<std::int16_t>() : 0;
}

void gcEdgeStyle_c::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> name;
    if (version >= 4100) archive >> format;
    style = version >= 4100 ? format.style : archive.Get<std::int32_t>();
    archive >> colour;
    if (version >= 2688) {
        archive >> visible;
    } else if (version >= 2551) {
        // These versions store no visibility, so the name decides. Still older ones keep the
        // initial 1.
        visible = name != L"BLANK";
    }
}

void moLineStyle_c::Serialize(fakemfc::CArchive& archive) {
    archive >> name >> description;
    const auto count = archive.ReadWordCount(sizeof(double));
    if (!DynArrayReserve(dashes, DynArrayGetCount(dashes) + count)) throw std::bad_alloc();
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto dash = archive.Get<double>();
        DynArrayAppend(dashes, &dash);
        // The sign is dropped: dashes of 0.5 and -0.25 raise the total from 1.0 to 1.75.
        totalLength += std::abs(dash);
    }
    flag = archive.Get<std::uint8_t>();
}

void uiLineFontMgr_c::Serialize(fakemfc::CArchive& archive) {
    for (auto count = archive.ReadWordCount(1 + fakemfc::CArchive::kTagSize); count > 0; --count) {
        fakemfc::CString lineType;
        uiLFConfig_c* font = nullptr;
        archive >> lineType >> font;
        if (font == nullptr) throw fakemfc::CArchiveException("uiLineFontMgr_c: an entry is no line font.");
        if (font->name.empty()) GiveDefaultFont(lineType, *font);
        // When a line type occurs twice, the later entry wins.
        m_lineFonts[lineType] = font;
    }
    AddMissingLineTypes(archive);
}

void uiLineFontMgr_c::AddMissingLineTypes(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    for (const LaterLineType& later : kLaterLineTypes) {
        if (version >= later.since || m_lineFonts.size() >= later.onlyBelow) continue;
        const auto model = later.takenFrom != nullptr ? m_lineFonts.find(later.takenFrom) : m_lineFonts.end();
        // Shares the model's font object instead of copying it, and replaces an entry of the same
        // name if the document has one. Without a model, the archive's pool creates the font.
        m_lineFonts[later.name] = model != m_lineFonts.end()
                                      ? model->second
                                      : archive.GetPool().Create<uiLFConfig_c>(later.font, later.style, 0);
    }
}

const uiLFConfig_c* uiLineFontMgr_c::FindLineFont(std::wstring_view lineType) const {
    const auto entry = m_lineFonts.find(lineType);
    return entry != m_lineFonts.end() ? entry->second : nullptr;
}

bool uiLineFontMgr_c::FindLineFont(std::wstring_view lineType, uiLFConfig_c& out) const {
    const uiLFConfig_c* const font = FindLineFont(lineType);
    if (font != nullptr) out = *font;
    return font != nullptr;
}

bool uiLineFontMgr_c::GetLineFont(int index, uiLFConfig_c& out) const {
    if (index < 0 || index >= std::ssize(m_lineFonts)) return false;
    // Steps through the map from its start, so the cost grows with the index.
    out = *std::next(m_lineFonts.begin(), index)->second;
    return true;
}
