/*
 * Draws, measures and cuts runs of text. Both width splits count the characters that fit by
 * measuring beginnings of the run, then let Cut shorten it and return the remainder. The two runs
 * view the same characters, so a cut copies none. The width is measured on first use and kept
 * until a cut makes it stale. The font id for 3D text comes from the face name with the style
 * spelled out in it.
 */
#include "drawing/text/text_run.h"

#include <algorithm>
#include <cmath>

#include "drawing/text/font_face.h"
#include "drawing/text/system_font_options.h"
#include "host/pmi.h"

namespace {

constexpr wchar_t kBlank = L' ';

// Recognises the second half of a UTF-16 pair that encodes one character.
bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

CSLDText::CSLDText(std::wstring_view text, const TextStyle& style, std::optional<double> fitWidth)
    : m_text(text), m_style(style), m_fitWidth(fitWidth) {}

void CSLDText::Render(CZoltPMIEntity& entity) {
    constexpr double kPlainFactor = 0.76;
    constexpr double kFittedFactor = 1.132;
    constexpr double kLeastWidth = 1e-5;

    const bool fitted = m_fitWidth && *m_fitWidth > kLeastWidth && GetWidth() > kLeastWidth;
    // Fitting in 3D scales the height: a run 0.02 wide fitted to 0.03 gets 1.5 * 1.132 = 1.698
    // times the font's height. Draw2D scales the character size instead and keeps the height.
    const double factor = fitted ? *m_fitWidth / GetWidth() * kFittedFactor : kPlainFactor;
    const CQorPMITextAttribute attribute{m_style.colour, std::abs(m_style.Metrics().height * factor), GetOwnFontID()};
    entity.AddText(std::wstring(m_text), m_position, attribute, CZoltPMIEntity::PMI_NO_GROUP);
    entity.SetFontID(attribute.fontId);
}

void CSLDText::Draw2D() {
    if (m_text.find_first_not_of(kBlank) == std::wstring_view::npos) return;
    FontMetrics size = m_style.Metrics();
    if (m_fitWidth && GetWidth() > 0.0) size.characterSize *= *m_fitWidth / GetWidth();
    m_style.Draw(std::wstring(m_text), size, m_position, GetAngle(), kQorTextFromStart);
}

double CSLDText::GetWidth() {
    if (!m_width) m_width = MeasureString(m_text);
    return *m_width;
}

template <class Fits>
std::size_t CSLDText::CountFitting(Fits fits) {
    // Most runs are shorter than this, and are measured once.
    constexpr std::size_t kFirstProbe = 64;
    const auto prefixFits = [&](std::size_t length) {
        return fits(length == m_text.size() ? GetWidth() : MeasureString(m_text.substr(0, length)));
    };

    // The first fitting characters are taken to fit, and once the doubling stops short of the end,
    // tooMany is known not to. With 90 of 200 characters fitting, 64 passes and 128 fails, and
    // halving that gap ends at 90. An empty run gives 0 without a measurement.
    std::size_t fitting = 0;
    std::size_t tooMany = std::min(kFirstProbe, m_text.size());
    while (fitting < m_text.size() && prefixFits(tooMany)) {
        fitting = tooMany;
        tooMany = std::min(2 * tooMany, m_text.size());
    }
    while (tooMany - fitting > 1) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        (prefixFits(middle) ? fitting : tooMany) = middle;
    }
    return fitting;
}

CSLDText::Split CSLDText::SplitToWidth(double width) {
    // Not even an empty run fits into a width that is negative or not a number.
    if (!(width >= 0.0)) return {};
    const std::size_t fitting = CountFitting([width](double measured) { return measured <= width; });
    if (fitting == m_text.size()) return {.placed = true};

    // The search includes the first character that does not fit, since the blank itself is
    // dropped. With "ab cd" and two characters fitting, the blank at index 2 leaves "ab" and "cd".
    const std::size_t blank = m_text.rfind(kBlank, fitting);
    if (blank == std::wstring_view::npos) return {};
    return {.placed = true, .rest = Cut(blank, blank + 1)};
}

CSLDText::Split CSLDText::ForceSplitToWidth(double width) {
    constexpr double kNoWidth = 1e-7;
    // A beginning of practically no width passes however narrow the line is, so text that the host
    // cannot measure stays whole.
    std::size_t fitting = CountFitting([width](double measured) { return measured < width || measured <= kNoWidth; });
    if (fitting == m_text.size()) return {.placed = true};
    // Moves the cut in front of a surrogate pair, which would otherwise be torn apart. If that
    // pair opens the run, nothing is left to place and the run is refused.
    if (fitting > 0 && IsLowSurrogate(m_text[fitting])) --fitting;
    if (fitting == 0) return {};
    return {.placed = true, .rest = Cut(fitting, fitting)};
}

// The blank itself is dropped. A leading one leaves this run empty, and a run without blanks stays
// unchanged.
CSLDText::Pointer CSLDText::SplitAtFirstBlank() {
    const std::size_t blank = m_text.find(kBlank);
    return blank != std::wstring_view::npos ? Cut(blank, blank + 1) : nullptr;
}

CSLDText::Pointer CSLDText::Cut(std::size_t length, std::size_t restStart) {
    // Must come before m_text is shortened, which would lose these characters. The rest gets no
    // fit width.
    auto rest = std::make_unique<CSLDText>(m_text.substr(restStart), m_style);
    m_text = m_text.substr(0, length);
    m_width.reset();
    return rest;
}

double CSLDText::MeasureString(std::wstring_view text) const {
    if (text.empty()) return 0.0;
    const FontMetrics size = m_style.Metrics();
    if (m_style.Host().Has(&qorx::QORX_GetTextExtentById)) {
        return m_style.MeasureById(std::wstring(text), GetOwnFontID(), std::abs(size.height), 0.0).width;
    }
    return m_style.Measure(std::wstring(text), size).width;
}

unsigned long CSLDText::GetOwnFontID() const {
    return GetPMIFontID(GetFaceName(m_style.font), GetFontStyleFlags(m_style.font));
}

unsigned long CSLDText::GetPMIFontID(std::wstring_view face, unsigned style) const {
    constexpr std::int32_t kCharacterSet = 1;
    constexpr std::uint16_t kFamily = 32;
    constexpr int kHeightType = 4;
    constexpr mek::FontRequest kRequest{mek::kNormalFontWeight, kCharacterSet, 0, {0, 0, 8, 0}};
    constexpr mek::FontSearchFlags kSearchFlags{1, 0, 0};

    const auto manager = m_style.Host().Call(&qorx::QORX_GetFontManager);
    const auto source = m_style.Host().Call(&qorx::QORX_GetFontSource);
    if (!manager || !source) return kQorNoFont;

    // The name alone carries the style, as the request asks for normal weight in every case.
    const std::wstring name = GetStyledFaceName(NormalizeFaceName(face), style);
    const auto defaultFont = manager->GetDefaultFont();
    if (const auto font = source->FindFont(name, name, kRequest, kSearchFlags)) {
        const mek::SystemFontOptions options(kFamily, kCharacterSet, mek::kNormalFontWeight);
        const auto substitute = font->GetSubstitute(font, options, {defaultFont, false, kHeightType});
        if (substitute) return substitute->GetID();
    }
    // Also reached when the face is found but has no substitute.
    return defaultFont ? defaultFont->GetID() : kQorNoFont;
}

std::wstring CSLDText::GetStyledFaceName(std::wstring_view face, unsigned style) {
    // By the style bits; a face with any further bit keeps its plain name.
    constexpr std::wstring_view kStyleNames[] = {L"", L" Bold", L" Italic", L" Bold Italic"};
    std::wstring name(face);
    if (style >= std::size(kStyleNames)) return name;
    // This face's foundry mark stays last.
    return name.insert(face == kMonospaceFace ? face.rfind(kBlank) : face.size(), kStyleNames[style]);
}
