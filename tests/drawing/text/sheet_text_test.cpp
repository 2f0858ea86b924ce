/*
 * Draws text, note and symbol items through the 2D renderer and checks what reaches the recording
 * host. The renderer is given the font item once and keeps a pointer to it, so a test changes the
 * font between two draws to see which setting comes from where. Recorded texts pile up over a test
 * unless it clears them, which is why several checks list the output of all draws in order.
 * Symbols are compared with their stored definitions, scaled, shifted and turned by hand.
 */
#include <algorithm>
#include <numbers>

#include "drawing/renderer_2d.h"
#include "drawing/text/font_face.h"
#include "drawing/text/symbol_element.h"
#include "tests/drawing/text/text_fixture.h"

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

class SheetText : public TextFixture {
protected:
    SheetText() { renderer.SetFont(&font); }

    static uoDisplayText_c Text(std::wstring_view characters) {
        uoDisplayText_c text;
        text.text = characters;
        text.anchor = 1;
        return text;
    }

    /// Checks that "<GTOL-FLAT>" was drawn with its origin at (x, y), and forgets it.
    void ExpectFlatness(double x, double y, double unit, double ySign = 1.0) {
        // The assertion leaves only this helper when it fails, not the test, and then the shapes
        // are not cleared for the next call.
        const auto points = DefinitionOf(L"<GTOL-FLAT>").polylines.at(0).points;
        ASSERT_EQ(host.shapes.at(0).points.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_THAT(host.shapes[0].points[i], IsAt(x + unit * points[i].x, y + ySign * unit * points[i].y, 0));
        }
        host.shapes.clear();
    }

    CSLD2DRenderer renderer{host.Handle(), &host.table, kVersion};
};

TEST_F(SheetText, ATextTakesTheFontsFaceStyleAndAngle) {
    font.styleFlags = kFontBold | kFontUnderline;
    uoDisplayText_c text = Text(L"ab");
    text.position = {1, 2, 0};
    text.angle = 0.5;
    // Only the low part selects the anchor, here 4. "ab" is 2 wide and has to end at the text's
    // position, so after the quarter turn it starts 2 below (1, 2), at (1, 0).
    text.anchor = 0x70000 + 4;
    renderer.DrawText(&text);
    // The font's angle takes the place of the text's 0.5 and is not added to it.
    font.angle = kQuarterTurn;
    renderer.DrawText(&text);

    EXPECT_DOUBLE_EQ(host.texts.at(0).angle, 0.5);
    const auto& drawn = host.texts.at(1);
    EXPECT_DOUBLE_EQ(drawn.angle, kQuarterTurn);
    EXPECT_THAT(drawn.position, IsAt(1, 0, 0));
    EXPECT_EQ(drawn.face, L"Arial|u");
    EXPECT_EQ(drawn.style, 0x280A0005U);
    EXPECT_EQ(drawn.kind, kQorTextFromStart);
    EXPECT_EQ(drawn.colour, 0xC0C0C0);
}

// The item's wrap width has no effect until its mode is set, and a font width of 1e-6 counts as
// none. At 3.0 the font wraps by words and leaves "abcd" whole, though it is 4 wide; the forced
// item cuts it at 2.5.
TEST_F(SheetText, TheItemsWrapWidthForcesAndTheFontsDoesNot) {
    uoDisplayText_c text = Text(L"abcd e");
    text.wrapWidth = 2.5;
    font.wrapWidth = 1e-6;
    renderer.DrawText(&text);
    font.wrapWidth = 3.0;
    renderer.DrawText(&text);
    text.wrapMode = uoDisplayText_c::kForceWrap;
    renderer.DrawText(&text);
    EXPECT_EQ(host.AllTexts(), (Texts{L"abcd e", L"abcd", L"e", L"ab", L"cd", L"e"}));
}

// Without advances the break splits the note, and the last baseline lies on its position. With
// them the break is an ordinary character: the advances add up to 4.5 for 3 measured characters,
// so the character width is 2.0 * 4.5 / 3 = 3.0.
TEST_F(SheetText, ANoteWithAdvancesIsOneStretchedRun) {
    const float advances[] = {1.0F, 2.0F, 1.5F};
    uoDisplayNote_c note;
    note.text = L"a\nb";
    renderer.DrawNote(&note);
    note.advances = advances;
    renderer.DrawNote(&note);

    ASSERT_EQ(host.AllTexts(), (Texts{L"a", L"b", L"a\nb"}));
    EXPECT_THAT(host.texts[1].position, IsAt(0, 0, 0));
    EXPECT_DOUBLE_EQ(host.texts[2].characterWidth, 3.0);
}

TEST_F(SheetText, WhatIsHiddenBlankOrUnknownDrawsNothing) {
    const uoDisplayText_c text = Text(L"a");
    const uoDisplayText_c blanks = Text(L"  ");
    const uoDisplaySymbolText_c flatness{.position = {}, .family = L"GTOL", .member = L"FLAT"};
    const uoDisplaySymbolText_c unknown{.position = {}, .family = L"XYZ", .member = L"FLAT"};
    uoDisplayNote_c note;
    note.text = L"a";

    // The blank text and the unknown symbol are drawn while the renderer is still visible and has
    // a font, so nothing but their content can stop them.
    renderer.DrawText(&blanks);
    renderer.DrawSymbolText(&unknown);
    renderer.SetVisible(false);
    renderer.DrawText(&text);
    renderer.DrawNote(&note);
    renderer.DrawSymbolText(&flatness);
    renderer.SetVisible(true);
    renderer.SetFont(nullptr);
    renderer.DrawText(&text);
    EXPECT_TRUE(host.texts.empty());
    EXPECT_TRUE(host.shapes.empty());
}

// An item of size 5 has a unit of 0.8 * 5 = 4 and a margin of 0.1 * 5 = 0.5 on both axes. A
// negative size mirrors the symbol downwards, margin included, so y becomes 2 - 0.5. In a text the
// font's height of 2.0 sets the unit, unless a block height replaces it.
TEST_F(SheetText, ASymbolIsSizedByItsItemItsBlockOrItsFont) {
    uoDisplaySymbolText_c item{.position = {1, 2, 0}, .size = 5.0, .family = L"GTOL", .member = L"FLAT"};
    renderer.DrawSymbolText(&item);
    ExpectFlatness(1.5, 2.5, 4.0);
    item.size = -5.0;
    renderer.DrawSymbolText(&item);
    ExpectFlatness(1.5, 1.5, 4.0, -1.0);

    uoDisplayText_c text = Text(L"<GTOL-FLAT>");
    renderer.DrawText(&text);
    ExpectFlatness(0.2, 2.0 / 7, 2.0 * 0.95 * 1.333);
    text.mirror = 1;
    renderer.DrawText(&text);
    ExpectFlatness(0.2, 2.0 * 27 / 70, 2.0 * 0.95 * 1.333, -1.0);

    text.mirror = 0;
    text.blockHeight = 0.5;
    renderer.DrawText(&text);
    ExpectFlatness(0, 0, 0.5);
    text.text = L"<GTOL-FLAT>a";
    renderer.DrawText(&text);
    ExpectFlatness(0, 0.05, 0.5);
}

// A quarter turn takes (x, y) to (-y, x), so a point at 0.5 + 4x, 0.5 + 4y ends up at -0.5 - 4y,
// 0.5 + 4x. An arc keeps its radius, and both its angles grow by the turn.
TEST_F(SheetText, TheArcsAndTextsOfATurnedSymbolTurnWithIt) {
    const CSLDSymbolDef stored = DefinitionOf(L"<MOD-MMC>");
    const uoDisplaySymbolText_c item{
        .position = {}, .angle = kQuarterTurn, .size = 5.0, .family = L"MOD", .member = L"MMC"};
    renderer.DrawSymbolText(&item);

    const CSLDSymbolArc& arc = stored.arcs.at(0);
    // The host receives all polylines before the first arc.
    const auto& drawn = host.shapes.at(stored.polylines.size());
    EXPECT_THAT(drawn.points.at(0), IsAt(-0.5 - 4 * arc.centre.y, 0.5 + 4 * arc.centre.x, 0));
    EXPECT_DOUBLE_EQ(drawn.majorRadius, 4 * arc.radius);
    EXPECT_DOUBLE_EQ(drawn.start, arc.startAngle + kQuarterTurn);
    EXPECT_DOUBLE_EQ(drawn.end, arc.endAngle + kQuarterTurn);

    // Half the text's height below its centre, which is to the right here.
    const CQorPoint centre = stored.texts.at(0).position;
    EXPECT_THAT(host.texts.at(0).position, IsAt(-0.5 - 4 * centre.y + 1, 0.5 + 4 * centre.x, 0));
    EXPECT_EQ(host.texts[0].kind, kQorTextCentred);
}

TEST_F(SheetText, ASymbolAdvancesByItsExtent) {
    const CSLDSymbolArc circle = DefinitionOf(L"<MOD-MMC>").arcs.at(0);
    // A part left of the origin adds to the extent, but a gap there does not reduce it.
    const double extent = circle.centre.x + circle.radius - std::min(0.0, circle.centre.x - circle.radius);
    EXPECT_DOUBLE_EQ(CSLDSymbol(IdOf(L"<MOD-MMC>"), style).GetWidth(), 2 * extent * 1.1 * 1.333 + 0.4);
}

}  // namespace
