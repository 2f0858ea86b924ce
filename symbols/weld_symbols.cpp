/*
 * Holds the drawings of weld symbols, spacers and contours as tables built at compile time, one
 * for each family defined at the end. A row pairs a code with its lines, circles, arcs and texts;
 * an arc gives centre, radius, start and end angle in radians, counter-clockwise. Codes such as
 * FILL, SPOT and FLT occur in several tables with different sizes, so a code identifies a drawing
 * only together with its family.
 */
#include "symbols/weld_symbols.h"

namespace symbols {
namespace {

/// The line of no length at x = -0.96 shows at most as a dot, but counts in the width that the symbol takes in a text.
constexpr DrawnSymbol kAnsiSpacerRows[] = {
    {L"SPB",
     {Line{{-0.96, 0}, {-0.96, 0}}, Line{{0, -1.76}, {0, 1.76}}, Line{{0, 0.8}, {3.2, 0.8}},
      Line{{3.2, 0.8}, {3.2, -0.8}}, Line{{3.2, -0.8}, {0, -0.8}}, Line{{3.2, 0.8}, {4.16, 1.76}},
      Line{{3.2, -0.8}, {4.16, -1.76}}}},
    {L"SPFB",
     {Line{{-0.96, 0}, {-0.96, 0}}, Line{{0, -1.76}, {0, 1.76}}, Line{{0, 0.8}, {3.2, 0.8}},
      Line{{3.2, 0.8}, {3.2, -0.8}}, Line{{3.2, -0.8}, {0, -0.8}}, Arc{{4.16, 0.8}, 0.96, kQuarterTurn, kHalfTurn},
      Arc{{4.16, -0.8}, 0.96, kHalfTurn, kThreeQuarterTurn}}},
    {L"SPFV",
     {Line{{0, -0.8}, {0, 0.8}}, Line{{0, 0.8}, {3.2, 0.8}}, Line{{3.2, 0.8}, {3.2, -0.8}},
      Line{{3.2, -0.8}, {0, -0.8}}, Arc{{-0.96, -0.8}, 0.96, kThreeQuarterTurn, kFullTurn},
      Arc{{-0.96, 0.8}, 0.96, 0, kQuarterTurn}, Arc{{4.16, 0.8}, 0.96, kQuarterTurn, kHalfTurn},
      Arc{{4.16, -0.8}, 0.96, kHalfTurn, kThreeQuarterTurn}}},
    {L"SPJ",
     {Line{{-0.96, 0}, {-0.96, 0}}, Line{{0, -1.76}, {0, 1.76}}, Line{{0, 0.8}, {3.2, 0.8}},
      Line{{3.2, 0.8}, {3.2, -0.8}}, Line{{3.2, -0.8}, {0, -0.8}}, Arc{{3.2, 1.76}, 0.96, kThreeQuarterTurn, kFullTurn},
      Arc{{3.2, -1.76}, 0.96, 0, kQuarterTurn}}},
    {L"SPU",
     {Line{{0, -0.8}, {0, 0.8}}, Line{{0, 0.8}, {3.2, 0.8}}, Line{{3.2, 0.8}, {3.2, -0.8}},
      Line{{3.2, -0.8}, {0, -0.8}}, Arc{{0, -1.76}, 0.96, kQuarterTurn, kHalfTurn},
      Arc{{0, 1.76}, 0.96, kHalfTurn, kThreeQuarterTurn}, Arc{{3.2, 1.76}, 0.96, kThreeQuarterTurn, kFullTurn},
      Arc{{3.2, -1.76}, 0.96, 0, kQuarterTurn}}},
    {L"SPV",
     {Line{{0, -0.8}, {0, 0.8}}, Line{{0, 0.8}, {3.2, 0.8}}, Line{{3.2, 0.8}, {3.2, -0.8}},
      Line{{3.2, -0.8}, {0, -0.8}}, Line{{0, -0.8}, {-0.96, -1.76}}, Line{{0, 0.8}, {-0.96, 1.76}},
      Line{{3.2, 0.8}, {4.16, 1.76}}, Line{{3.2, -0.8}, {4.16, -1.76}}}},
};

// Arcs are placed to meet the lines beside them, so the two have to be changed together. In FCOR
// the arc about (1.5, 0.75) with radius 0.75 starts at (0.75, 0.75), the foot of the short line.
// The arc of NBACK runs from 33 to 147 degrees and ends at about y = 0.008, practically on its
// base line; SMELT is the same arc, filled and without the line. SEAM and SPOT rest their circle
// on y = 0, whereas SEAMC and SPOTC centre it there.
constexpr DrawnSymbol kAnsiWeldRows[] = {
    {L"FCOR",
     {Line{{0, 0}, {0, 1.5}}, Line{{0.75, 0.75}, {0.75, 1.5}}, Arc{{1.5, 0.75}, 0.75, kHalfTurn, kThreeQuarterTurn}}},
    {L"FEDG",
     {Line{{0.75, 0.75}, {0.75, 1.5}}, Line{{1.5, 0.75}, {1.5, 1.5}},
      Arc{{0, 0.75}, 0.75, kThreeQuarterTurn, kFullTurn}, Arc{{2.25, 0.75}, 0.75, kHalfTurn, kThreeQuarterTurn}}},
    {L"FILL", {Line{{0, 0}, {0, 1.25}}, Line{{0, 1.25}, {1.25, 0}}, Line{{1.25, 0}, {0, 0}}}},
    {L"GBVL", {Line{{0, 0}, {0, 1.2}}, Line{{0, 0}, {1.2, 1.2}}}},
    {L"GFLB", {Line{{0, 0}, {0, 0.8}}, Arc{{1.52, 0}, 0.79, kQuarterTurn, kHalfTurn}}},
    {L"GFLV", {Arc{{0, 0}, 0.79, 0, kQuarterTurn}, Arc{{2.3, 0}, 0.79, kQuarterTurn, kHalfTurn}}},
    {L"GJ", {Line{{0, 0}, {0, 1.53}}, Arc{{0, 1.6}, 0.79, kThreeQuarterTurn, 6.19592}}},
    {L"GSCR", {Line{{0, 0}, {1.5, 1.5}}, Line{{1, 0}, {2.5, 1.5}}}},
    {L"GSQ", {Line{{0, 0}, {0, 1.52}}, Line{{0.74, 0}, {0.74, 1.52}}}},
    {L"GU", {Line{{1, 0}, {1, 0.79}}, Arc{{1, 1.55}, 0.77, kHalfTurn, kFullTurn}}},
    {L"GV", {Line{{0, 1.2}, {1.2, 0}}, Line{{1.2, 0}, {2.4, 1.2}}}},
    {L"NBACK", {Line{{0.1, 0}, {2.3, 0}}, Arc{{1.2, -0.7}, 1.3, 0.575959, 2.56563}}},
    {L"PLUG", {Line{{0, 0}, {0, 1.53}}, Line{{0, 1.53}, {3.03, 1.53}}, Line{{3.03, 1.53}, {3.03, 0}}}},
    {L"SEAM", {Line{{0.3, 1.1}, {2.5, 1.1}}, Line{{0.3, 0.37}, {2.5, 0.37}}, Circle{{1.4, 0.75}, 0.75}}},
    {L"SEAMC", {Line{{0.3, 0.37}, {2.5, 0.37}}, Line{{0.3, -0.37}, {2.5, -0.37}}, Circle{{1.4, 0}, 0.75}}},
    {L"SMELT", {Arc{{1.2, -0.7}, 1.3, 0.575959, 2.56563, /*filled=*/true}}},
    {L"SPOT", {Circle{{1, 0.75}, 0.75}}},
    {L"SPOTC", {Circle{{1, 0}, 0.75}}},
    {L"SQR", {Line{{0, 0}, {1.6, 0}}, Line{{1.6, 0}, {1.6, 1.6}}, Line{{1.6, 1.6}, {0, 1.6}}, Line{{0, 1.6}, {0, 0}}}},
    {L"STUD", {Line{{0.5, 0.2}, {1.5, 1.3}}, Line{{1.5, 0.2}, {0.5, 1.3}}, Circle{{1, 0.75}, 0.75}}},
    {L"SURF", {Arc{{0.96, 0}, 0.73, 0, kHalfTurn}, Arc{{2.42, 0}, 0.73, 0, kHalfTurn}}},
};

// The circle of HEAT and the two half circles of SMOO have a radius of 0.5 and their centres at y
// = 0.5, so they just touch the base line. The half circles of SMOO also meet each other at (1,
// 0.5). NAA is left open on its left side.
constexpr DrawnSymbol kGostWeldRows[] = {
    {L"CSTG", {Line{{0, 0}, {0.577, 1}}}},
    {L"FILL", {Line{{1, 0}, {0, 0}}, Line{{0, 0}, {0, 1}}, Line{{0, 1}, {1, 0}}}},
    {L"HEAT", {Line{{0, 0}, {2, 0}}, Circle{{1, 0.5}, 0.5}}},
    {L"KSTG", {Line{{0.577, 0}, {0, 0}}, Line{{0, 0}, {0.577, 1}}, Line{{0.577, 1}, {0, 1}}}},
    {L"NAA", {Line{{0, 0}, {2, 0}}, Line{{2, 0}, {2, 1}}, Line{{2, 1}, {0, 1}}}},
    {L"NUM", {Circle{{1.05, 0.825}, 0.125}, Text{{0.4, 0.5}, L"N"}}},
    {L"SMOO",
     {Line{{0, 0}, {2, 0}}, Arc{{0.5, 0.5}, 0.5, kHalfTurn, kFullTurn}, Arc{{1.5, 0.5}, 0.5, kHalfTurn, kFullTurn}}},
};

constexpr DrawnSymbol kIsoWeldRows[] = {
    {L"BACK", {Line{{0.1, 0}, {0.9, 0}}, Arc{{0.5, 0}, 0.4, 0, kHalfTurn}}},
    {L"BUSB", {Line{{0.2, 0}, {0.2, 1}}, Line{{0.2, 0}, {1, 1}}}},
    {L"BUSBR", {Line{{0.25, 0}, {0.25, 1}}, Line{{0.25, 0.33}, {0.95, 1}}}},
    {L"BUSJ",
     {Line{{0.25, 0}, {0.25, 1}}, Line{{0.65, 0.73}, {0.65, 1}}, Arc{{0.25, 0.73}, 0.4, kThreeQuarterTurn, kFullTurn}}},
    {L"BUSQ", {Line{{0.2, 0}, {0.2, 1.1}}, Line{{0.8, 0}, {0.8, 1.1}}}},
    {L"BUSU",
     {Line{{0.5, 0}, {0.5, 0.33}}, Line{{0.1, 0.73}, {0.1, 1}}, Line{{0.9, 0.73}, {0.9, 1}},
      Arc{{0.5, 0.73}, 0.4, kHalfTurn, kFullTurn}}},
    {L"BUSV", {Line{{0.5, 0}, {0, 1}}, Line{{0.5, 0}, {1, 1}}}},
    {L"BUSVBR", {Line{{0.5, 0}, {0.5, 0.33}}, Line{{0.5, 0.33}, {0.05, 1}}, Line{{0.5, 0.33}, {0.95, 1}}}},
    {L"BUTT", {Arc{{0, 0.45}, 0.45, kThreeQuarterTurn, kFullTurn}, Arc{{1, 0.45}, 0.45, kHalfTurn, kThreeQuarterTurn}}},
    {L"FILL", {Line{{0.1, 0}, {0.9, 0}}, Line{{0.1, 0}, {0.1, 0.9}}, Line{{0.1, 0.9}, {0.9, 0}}}},
    {L"JSM",
     {Line{{0, 1}, {2, -1}}, Line{{0, -1}, {2, 1}}, Line{{1, 1}, {1, -1}}, Line{{2, 1}, {4, -1}}, Line{{2, -1}, {4, 1}},
      Line{{3, 1}, {3, -1}}}},
    {L"JSPT", {Line{{0, 1}, {2, -1}}, Line{{0, -1}, {2, 1}}, Line{{1, 1}, {1, -1}}}},
    {L"PLUG", {Line{{0, 0}, {0, 0.4}}, Line{{1, 0}, {1, 0.4}}, Line{{0, 0.4}, {1, 0.4}}}},
    {L"SEAM", {Line{{0, 0.5}, {1, 0.5}}, Line{{0, 0.3}, {1, 0.3}}, Circle{{0.5, 0.4}, 0.4}}},
    {L"SEAMC", {Line{{0, 0.1}, {1, 0.1}}, Line{{0, -0.1}, {1, -0.1}}, Circle{{0.5, 0}, 0.4}}},
    {L"SPOT", {Circle{{0.5, 0.4}, 0.4}}},
    {L"SPOTC", {Circle{{0.5, 0}, 0.4}}},
};

// CNC, CNV and FLT all span x = 0 to 2.4. The first two are arcs of 60 degrees with radius 2.4,
// whose chord equals the radius: CNC dips to y = 0 and CNV rises to 0.4. FFLT runs parallel to the
// sloping side of FILL in kAnsiWeldRows, with x + y at 1.8 against 1.25.
constexpr DrawnSymbol kAnsiWeldContourRows[] = {
    {L"CNC", {Arc{{1.2, 2.4}, 2.4, 4.18879, 5.23599}}},  {L"CNV", {Arc{{1.2, -2}, 2.4, 1.0472, 2.0944}}},
    {L"FCNC", {Arc{{2.2, 1.9}, 1.6, 3.28122, 4.39823}}}, {L"FCNV", {Arc{{0, 0}, 1.6, 0.226893, 1.3439}}},
    {L"FFLT", {Line{{1.5, 0.3}, {0.3, 1.5}}}},           {L"FLT", {Line{{0, 0}, {2.4, 0}}}},
};

// CNC, CNV and FLT are those of kAnsiWeldContourRows divided by 2.4, so they span x = 0 to 1; the
// centre of CNV, for example, goes from -2 to -0.833. The contours that begin with F for the
// sloping side, such as FCNV, have a radius of 0.9 instead of 1.6.
constexpr DrawnSymbol kIsoWeldContourRows[] = {
    {L"CNC", {Arc{{0.5, 1}, 1, 4.18879, 5.23599}}},
    {L"CNV", {Arc{{0.5, -0.833}, 1, 1.0472, 2.0944}}},
    {L"FCNC", {Arc{{1.275, 1.06875}, 0.9, 3.28122, 4.39823}}},
    {L"FCNV", {Arc{{0, 0}, 0.9, 0.226893, 1.3439}}},
    {L"FFLT", {Line{{0.25, 0.85}, {0.85, 0.15}}}},
    {L"FLT", {Line{{0, 0}, {1, 0}}}},
};

}  // namespace

// All six spacers reach from x = -0.96 to 4.16 and from y = -1.76 to 1.76, so exchanging one for
// another keeps the extent of the drawing.
constexpr DrawnFamily kAnsiSpacers(kAnsiSpacerRows);
constexpr DrawnFamily kAnsiWelds(kAnsiWeldRows);
constexpr DrawnFamily kGostWelds(kGostWeldRows);
constexpr DrawnFamily kIsoWelds(kIsoWeldRows);
constexpr DrawnFamily kAnsiWeldContours(kAnsiWeldContourRows);
constexpr DrawnFamily kIsoWeldContours(kIsoWeldContourRows);

}  // namespace symbols
