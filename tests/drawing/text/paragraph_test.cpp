/*
 * Checks how a paragraph splits its text into lines, symbols and runs, and where it puts them.
 * Each test goes through Draw or DrawWrapped, which empty the recording host, lay the text out and
 * draw it, so that the host holds the result of the latest call alone. Lines then turns the
 * recorded baselines back into one string, which lets most expectations be read as text. The last
 * test replaces the host's measuring function to count the characters it is given, and so bounds
 * the cost of wrapping.
 */
#include "drawing/text/paragraph.h"

#include <cmath>
#include <limits>

#include "drawing/text/symbol_element.h"
#include "tests/drawing/text/text_fixture.h"

namespace {

using testing::ElementsAre;

constexpr double kStep = 2.4;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
/// The first baseline starts at the origin.
constexpr ParagraphPlacement kFromOrigin{{}, {1, 0, 0}, {0, 1, 0}, 6};

// Appends whole pieces, so the result can be longer than asked for. The piece must not be empty,
// or the loop would not end.
std::wstring Repeated(std::wstring_view piece, std::size_t length) {
    std::wstring text;
    while (text.size() < length) text += piece;
    return text;
}

class Paragraph : public TextFixture {
protected:
    void Draw(std::wstring_view text, const ParagraphPlacement& placement = kFromOrigin, double fitWidth = 0.0) {
        host.texts.clear();
        host.shapes.clear();
        CSLDParagraph paragraph(text, style, fitWidth);
        paragraph.Format(placement);
        paragraph.Draw2D();
    }

    bool DrawWrapped(std::wstring_view text, double width, bool force) {
        host.texts.clear();
        host.shapes.clear();
        CSLDParagraph paragraph(text, style);
        // Drawing goes ahead even when the layout reports failure, so that a test can see that a
        // failed paragraph shows nothing.
        const bool laidOut = paragraph.FormatWrapped(kFromOrigin, width, force);
        paragraph.Draw2D();
        return laidOut;
    }

    /// What was drawn, with a "|" for every step down to the next baseline.
    std::wstring Lines() const {
        std::wstring lines;
        long line = 0;
        for (const auto& text : host.texts) {
            // The y position divided by the step gives the line number, so this works only for
            // upright text placed by kFromOrigin and drawn from top to bottom. Blank lines after
            // the last text leave no trace.
            for (; line < std::lround(-text.position.y / kStep); ++line) lines += L'|';
            lines += text.text;
        }
        return lines;
    }
};

// A "\r\n" is one break, but "\n\r" is two, which leaves the blank line between "d" and "e".
TEST_F(Paragraph, EveryKindOfLineBreakCountsOnce) {
    Draw(L"a\r\nb\nc\rd\n\re");
    EXPECT_EQ(Lines(), L"a|b|c|d||e");
}

// With the bottom anchor the last line sits on the origin, so the height of the first baseline
// reveals how many lines there are: the second "\n" adds a blank one and lifts "a" by one step.
TEST_F(Paragraph, OneTrailingBreakAddsNoLine) {
    const ParagraphPlacement bottom{{}, {1, 0, 0}, {0, 1, 0}, kAnchorBottomLeft};
    Draw(L"a\r\n", bottom);
    EXPECT_THAT(host.texts.at(0).position, IsAt(0, 0, 0));
    Draw(L"a\n\n", bottom);
    EXPECT_THAT(host.texts.at(0).position, IsAt(0, kStep, 0));
}

TEST_F(Paragraph, AnchorsPlaceTheBlockAndAlignEachLine) {
    const struct {
        int anchor;
        double firstBaseline;
        double shareBeforeOrigin;
    } cases[] = {{0, -kStep, 0},   {1, 2 * kStep, 0}, {2, -1.5 * kStep, 0.5}, {3, -kStep, 1}, {4, 2 * kStep, 1},
                 {5, -kStep, 0.5}, {-1, 0, 0}};
    for (const auto& [anchor, first, share] : cases) {
        SCOPED_TRACE(anchor);
        // A quarter turn: lines run up, and follow each other to the right.
        Draw(L"abcd\n\nab", {{10, 20, 0}, {0, 1, 0}, {-1, 0, 0}, anchor});
        EXPECT_THAT(host.texts.at(0).position, IsAt(10 - first, 20 - 4 * share, 0));
        EXPECT_THAT(host.texts.at(1).position, IsAt(10 - first + 2 * kStep, 20 - 2 * share, 0));
    }
}

// Only the innermost brackets belong to a tag, so doubled ones leave "<" and ">" as text. An
// unknown code, a missing ">" or a break inside the tag leaves the characters as they are, without
// splitting the run.
TEST_F(Paragraph, OnlyWholeKnownTagsBecomeSymbols) {
    const std::pair<std::wstring_view, Texts> cases[] = {
        {L"A<GTOL-FLAT>10", {L"A", L"10"}},
        {L"A<GTOL-NONE>10", {L"A<GTOL-NONE>10"}},
        {L"<<GTOL-FLAT>>", {L"<", L">"}},
        {L"<GTOL-FLAT><GTOL-FLAT>", {}},
        {L"<GTOL-\nFLAT> <GTOL-FLAT", {L"<GTOL-", L"FLAT> <GTOL-FLAT"}},
    };
    for (const auto& [text, runs] : cases) {
        Draw(text);
        EXPECT_EQ(host.AllTexts(), runs);
    }
    Draw(L"A<GTOL-FLAT>10");
    EXPECT_FALSE(host.shapes.empty());
    EXPECT_THAT(host.texts.at(1).position, IsAt(1 + CSLDSymbol(IdOf(L"<GTOL-FLAT>"), style).GetWidth(), 0, 0));
}

// The character width is scaled by the fit width over the run's measured width: "cd" gets 2.0 *
// 2.5 / 2 = 2.5 and "efghi" gets 2.0 * 2.5 / 5 = 1.0. Without a measuring function it stays at
// 2.0.
TEST_F(Paragraph, TheFitWidthStretchesTheLastRunOfEachLine) {
    Draw(L"ab<GTOL-FLAT>cd\nefghi", kFromOrigin, 2.5);
    std::vector<double> widths;
    for (const auto& text : host.texts) widths.push_back(text.characterWidth);
    EXPECT_THAT(widths, ElementsAre(2.0, 2.5, 1.0));

    host.table.QORX_GetTextExtent = nullptr;
    Draw(L"ab", kFromOrigin, 2.5);
    EXPECT_EQ(host.texts.at(0).characterWidth, 2.0);
}

// Without an item the line step is 0, so "b" lands on the same baseline as "a" and Lines shows no
// bar.
TEST_F(Paragraph, WithoutAFontItemTheDefaultFaceIsUsed) {
    style.font = nullptr;
    Draw(L"a<GTOL-FLAT>\nb");
    EXPECT_EQ(Lines(), L"ab");
    EXPECT_EQ(host.texts.at(0).face, L"Century Gothic|u");
}

// A line may fill the width exactly, and the blank at a break is dropped. A word that is too long
// overflows unless forced, and a forced piece need not be the longest possible: "bcdefgh" becomes
// "bcd" and "efgh" at width 4. A surrogate pair is never cut, so "ab" ends before it although
// three units would fit. The long line has 201 characters, and " yz" makes it 204, one too many
// for 203.
TEST_F(Paragraph, Wrapping) {
    const std::wstring longLine = Repeated(L"x ", 200) + L"x";
    const struct {
        std::wstring text;
        double width;
        std::wstring byWords;
        std::wstring forced;
    } cases[] = {
        {L"aaa bbb ccc", 11, L"aaa bbb ccc", L"aaa bbb ccc"},
        {L"aaa bbb ccc", 7, L"aaa bbb|ccc", L"aaa bbb|ccc"},
        {L"aaa bbb\nccc", 6.9, L"aaa|bbb|ccc", L"aaa|bbb|ccc"},
        {L"a bcdefgh i", 4, L"a|bcdefgh|i", L"a|bcd|efgh|i"},
        {L"ab\xD83D\xDE00", 3.5, L"ab\xD83D\xDE00", L"ab|\xD83D\xDE00"},
        {longLine + L" yz", 203, longLine + L"|yz", longLine + L"|yz"},
    };
    for (const auto& [text, width, byWords, forced] : cases) {
        EXPECT_TRUE(DrawWrapped(text, width, false));
        EXPECT_EQ(Lines(), byWords);
        EXPECT_TRUE(DrawWrapped(text, width, true));
        EXPECT_EQ(Lines(), forced);
    }
}

TEST_F(Paragraph, ASymbolMovesToTheNextLineOrIsForcedIntoItsCode) {
    const double symbolWidth = CSLDSymbol(IdOf(L"<GTOL-FLAT>"), style).GetWidth();
    // "ab" and the symbol exceed this width by 0.5, while the symbol and "c" fit with 0.5 to
    // spare.
    DrawWrapped(L"ab<GTOL-FLAT>c", symbolWidth + 1.5, true);
    EXPECT_EQ(Lines(), L"ab|c");

    DrawWrapped(L"<GTOL-FLAT>", 2.5, true);
    EXPECT_EQ(Lines(), L"<G|TO|L-|FL|AT|>");
    EXPECT_TRUE(host.shapes.empty());
}

// A character is exactly 1 wide, and still forcing fails at width 1.0. NaN is included because
// every ordered comparison with it is false. Wrapping by words succeeds at each of these widths,
// since a word may overflow.
TEST_F(Paragraph, ForcingFailsAndShowsNothingWhenNoCharacterFits) {
    for (const double width : {1.0, 0.0, -1.0, kNaN}) {
        EXPECT_FALSE(DrawWrapped(L"\nab cd", width, true)) << width;
        EXPECT_TRUE(host.texts.empty());
        EXPECT_TRUE(DrawWrapped(L"ab cd", width, false));
        EXPECT_EQ(Lines(), L"ab|cd");
    }
}

TEST_F(Paragraph, MeasuringStaysInProportionToTheTextForEveryWidthAndMeasure) {
    static std::size_t measured = 0;
    static double characterWidth = 0.0;
    host.table.QORX_GetTextExtent = [](unsigned, const wchar_t*, const wchar_t* text, double, double, unsigned,
                                       double* width, double*, int, int) {
        const std::size_t length = std::wstring_view(text).size();
        measured += length;
        *width = characterWidth * static_cast<double>(length);
    };
    host.table.QORX_DrawText = nullptr;

    constexpr std::size_t kLength = 3000;
    for (const auto* piece : {L"a ", L" ", L"<", L"\n", L"<GTOL-FLAT>a bc"}) {
        for (const double measure : {1.0, 0.0, -1.0, kInfinity, kNaN}) {
            for (const double width : {3.0, 500.0, 0.0, -1.0, kInfinity, kNaN}) {
                measured = 0;
                characterWidth = measure;
                DrawWrapped(Repeated(piece, kLength), width, false);
                DrawWrapped(Repeated(piece, kLength), width, true);
                // The limit for both layouts together is 1,125,000 characters, 375 times the text.
                // Measuring every prefix of the text once would already take about 4.5 million.
                EXPECT_LT(measured, kLength * kLength / 8) << piece << ' ' << measure << ' ' << width;
            }
        }
    }

    // Half of this word counts as having no width, and still a line has room for one character only.
    measured = 0;
    // The whole word measures 2e-7, and its half 1e-7.
    characterWidth = 2e-7 / kLength;
    DrawWrapped(Repeated(L"a", kLength), 1.5 * characterWidth, true);
    EXPECT_LT(measured, kLength * kLength / 8);
}

}  // namespace
