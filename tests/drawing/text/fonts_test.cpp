/*
 * Checks how font items turn into character sizes and line steps, and how face names turn into the
 * ids by which a host measures and renders text. The metric tests need no host: they build a
 * CSLDTextContext with a null function table and compare plain numbers. The id tests put fake font
 * objects behind the recording host's function table, so GetPMIFontID ends up asking the fakes.
 * The fakes are shared through a static pointer, and a test may change them halfway to make the
 * next lookup fail.
 */
#include "host/fonts.h"

#include <boost/make_shared.hpp>

#include "drawing/text/font_face.h"
#include "drawing/text/text_run.h"
#include "tests/drawing/text/text_fixture.h"

namespace {

constexpr double kPixel = 0.0254 / 96.0;
// The factor is 1.333 and not 4/3; the tolerance of 1e-15 in the tests tells the two apart.
constexpr double kPoint = 1.333 * kPixel;

// In version 2799 a height of 12.5 pixels gives a character size of 12, exactly 12 pixels give 11,
// and 5.5 stays 5.5. In version 2800 the 12.5 is kept, and the height counts although a size code
// is set too. A size code alone yields a negative height. Condensed "Arial Narrow" shrinks only
// the character size, to two thirds, while the bold one shrinks both values to 0.7.
TEST(FontMetrics, SizesFollowTheItemAndTheVersion) {
    const struct {
        long version;
        uoDisplayFont_c font;
        double height;
        double characterSize;
    } cases[] = {
        {2799, {.sizeCode = 10, .name = L""}, -10 * kPoint, 10 * kPoint},
        {2799, {.sizeCode = 2, .name = L""}, -2 * kPoint * 2 / 3, 2 * kPoint * 2 / 3},
        {2799, {.height = 0.003175, .name = L""}, 12 * kPixel, 11 * kPixel},
        {2799, {.height = 12.5 * kPixel, .name = L""}, 12.5 * kPixel, 12 * kPixel},
        {2799, {.height = 5.5 * kPixel, .name = L""}, 5.5 * kPixel, 5.5 * kPixel},
        {2800, {.height = 12.5 * kPixel, .sizeCode = 10, .name = L""}, 12.5 * kPixel, 12.5 * kPixel},
        {2800, {.height = 0.003, .styleFlags = kFontCondensed, .name = L"Arial Narrow"}, 0.003, 0.002},
        {2800, {.height = 0.01, .styleFlags = kFontBold, .name = L"Arial Narrow"}, 0.007, 0.007},
        {2800, {.height = 0.01, .styleFlags = kFontBold, .name = L"Arial"}, 0.01, 0.01},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const FontMetrics metrics = CSLDTextContext(row.version, 0, nullptr).GetFontMetrics(&row.font);
        EXPECT_NEAR(metrics.height, row.height, 1e-15);
        EXPECT_NEAR(metrics.characterSize, row.characterSize, 1e-15);
    }
}

// A block is shared out among its lines, 0.06 / 3 = 0.02, but not in version 1008, and not if the
// share falls below the font's height: 0.013 stays whole instead of becoming 0.0043. A block of
// 5.0 is too large to be believed, so the step comes from the font: 1.334 times the height, or
// 0.001 more than the coded size.
TEST(FontMetrics, LineStepOfABlock) {
    const uoDisplayFont_c byHeight{.height = 0.01, .name = L""};
    const uoDisplayFont_c spaced{.height = 0.01, .lineSpacing = 0.002, .name = L""};
    const uoDisplayFont_c byCode{.sizeCode = 10, .name = L""};
    const struct {
        long version;
        const uoDisplayFont_c* font;
        std::size_t lines;
        double block;
        double step;
    } cases[] = {
        {1009, &byHeight, 3, 0.06, 0.02},
        {1008, &byHeight, 3, 0.06, 0.06},
        {1009, &byHeight, 3, 0.013, 0.013},
        {1009, &byHeight, 1, 0.0, 0.01},
        {1009, &byHeight, 2, 5.0, 0.01334},
        {1009, &spaced, 1, 0.01, 0.012},
        {1009, &byCode, 2, 10.5 * kPoint, 10.5 * kPoint},
        {1009, &byCode, 2, 30 * kPoint, 15 * kPoint},
        {1009, &byCode, 2, 5.0, 0.001 + 10 * kPoint},
        {1009, &byCode, 1, 0.5, 10 * kPoint},
        {1009, nullptr, 2, 0.5, 0.0},
    };
    for (const auto& row : cases) {
        const CSLDTextContext context(row.version, 0, nullptr);
        EXPECT_NEAR(context.GetFontMetrics(row.font, row.lines, row.block).lineStep, row.step, 1e-15) << &row - cases;
    }
}

/// Stands in for itself, unless its id is `kRefused`.
struct FakeFont final : mek::Font {
    static constexpr unsigned long kRefused = 13;

    explicit FakeFont(unsigned long fontId) : id(fontId) {}
    unsigned long GetID() const override { return id; }
    boost::shared_ptr<Font> GetSubstitute(const boost::shared_ptr<Font>& font, const mek::FontOptions& options,
                                          const mek::SubstituteInfo& /*info*/) override {
        // A clone has to compare equal to its original, so each substitution checks the options'
        // Clone and Compare as well.
        EXPECT_TRUE(options.Clone()->Compare(options));
        return id != kRefused ? font : nullptr;
    }

    unsigned long id;
};

struct FakeFonts final : mek::FontManager, mek::FontSource {
    boost::shared_ptr<mek::Font> GetDefaultFont() override { return defaultFont; }
    boost::shared_ptr<mek::Font> FindFont(const std::wstring& name, const std::wstring& /*fullName*/,
                                          const mek::FontRequest& /*request*/,
                                          const mek::FontSearchFlags& /*flags*/) override {
        // The match is literal, so the caller has to ask for the complete styled name; null
        // reports a miss.
        return ids.contains(name) ? boost::make_shared<FakeFont>(ids.at(name)) : nullptr;
    }

    boost::shared_ptr<mek::Font> defaultFont = boost::make_shared<FakeFont>(1);
    std::map<std::wstring, unsigned long> ids{
        {L"Arial", 2},
        {L"Arial Bold Italic", 3},
        {L"Century Gothic", 4},
        {L"Monospace 821 Bold BT", 5},
        {L"Broken", FakeFont::kRefused},
    };
};

/// A host with font ids. It measures a character as wide as the font's id times the height, and fails for the id 1.
class FontIds : public TextFixture {
protected:
    FontIds() {
        fonts = boost::make_shared<FakeFonts>();
        host.table.QORX_GetFontManager = [](unsigned) -> boost::shared_ptr<mek::FontManager> { return fonts; };
        host.table.QORX_GetFontSource = [](unsigned) -> boost::shared_ptr<mek::FontSource> { return fonts; };
        // The width is written even for the id 1, where only the returned 0 tells the caller not
        // to use it.
        host.table.QORX_GetTextExtentById = [](unsigned, const wchar_t* text, unsigned long id, int, double height,
                                               double, const std::vector<double>&, double*, double* width, double*) {
            *width = static_cast<double>(std::wstring_view(text).size() * id) * height;
            return id != 1 ? 1 : 0;
        };
    }

    // Static, because only lambdas without captures convert to the table's plain function
    // pointers. The constructor replaces the object, so a default font reset by one test is back
    // in the next.
    static inline boost::shared_ptr<FakeFonts> fonts;
};

// "Arial Bold" is not among the ids, yet the bold run gets 2, the plain face, and not the
// default's 1. An empty name stands for "Century Gothic".
TEST_F(FontIds, FacesAreLookedUpByTheirStyledNames) {
    const CSLDText run(L"", style);
    EXPECT_EQ(run.GetPMIFontID(L"Arial", kQorTextBold | kQorTextItalic), 3U);
    EXPECT_EQ(run.GetPMIFontID(L"Arial", kQorTextBold | kQorTextUnderline), 2U);
    EXPECT_EQ(run.GetPMIFontID(L"", 0), 4U);
    EXPECT_EQ(run.GetPMIFontID(L"Monospac821 BT", kQorTextBold), 5U);
}

TEST_F(FontIds, ARefusedFontFallsBackToTheDefaultAndThenToNone) {
    const CSLDText run(L"", style);
    EXPECT_EQ(run.GetPMIFontID(L"Unknown", 0), 1U);
    EXPECT_EQ(run.GetPMIFontID(L"Broken", 0), 1U);
    fonts->defaultFont.reset();
    EXPECT_EQ(run.GetPMIFontID(L"Broken", 0), kQorNoFont);
    // The manager still knows "Arial", but without a source there is no usable font, and the
    // default is already gone.
    host.table.QORX_GetFontSource = nullptr;
    EXPECT_EQ(run.GetPMIFontID(L"Arial", 0), kQorNoFont);
}

TEST_F(FontIds, TextIsMeasuredAndRenderedById) {
    font.styleFlags = kFontBold | kFontItalic;
    CSLDText run(L"ab", style);
    EXPECT_EQ(run.GetWidth(), 2 * 3 * 2.0);

    CZoltPMIEntity entity(nullptr, 0, CZoltPMIEntity::kAnnotationKind, false, -1, false);
    run.Render(entity);
    EXPECT_EQ(entity.GetTexts().at(0).attribute.fontId, 3U);
    EXPECT_EQ(entity.GetFontID(), 3U);

    // The run sees the new name because its style points to the item. The name leads to the
    // default font with the id 1, whose measuring fails, so the width is 0.
    font.name = L"Unknown";
    EXPECT_EQ(run.MeasureString(L"ab"), 0.0);
}

}  // namespace
