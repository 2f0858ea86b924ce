/*
 * Holds the drawings of four symbol families as tables built at compile time. A row pairs a code
 * with the lines, circles, triangles and texts that make up its symbol. The tables are private to
 * this file; other code reaches them through the families at the end, which the header declares
 * extern.
 */
#include "symbols/modifier_symbols.h"

namespace symbols {
namespace {

// DIAM is drawn here exactly as in kModifierRows, so a change to one has to be made in the other
// to keep them alike.
constexpr DrawnSymbol kHoleRows[] = {
    {L"DEPTH",
     {Line{{0, 0.875}, {0.8, 0.875}}, Line{{0.4, 0.875}, {0.4, 0.075}}, Line{{0.1, 0.555}, {0.4, 0.075}},
      Line{{0.7, 0.555}, {0.4, 0.075}}}},
    {L"DIAM", {Line{{0.3, 0}, {0.7, 1}}, Circle{{0.5, 0.5}, 0.35}}},
    {L"SINK", {Line{{0, 0.875}, {0.8, 0.075}}, Line{{0.8, 0.075}, {1.6, 0.875}}}},
    {L"SPOT", {Line{{0, 0.875}, {0, 0.075}}, Line{{0, 0.075}, {1.6, 0.075}}, Line{{1.6, 0.075}, {1.6, 0.875}}}},
};

constexpr DrawnSymbol kKeyRows[] = {
    {L"Key",
     {Line{{0, 0}, {2, 0}}, Line{{2, 0}, {3.2, 0.8}}, Line{{3.2, 0.8}, {2, 1.6}}, Line{{2, 1.6}, {0, 1.6}},
      Line{{0, 1.6}, {0, 0}}, Text{{1.1, 0.8}, L"KEY"}}},
};

constexpr DrawnSymbol kLayRows[] = {
    {L"PERP", {Line{{0, 0.25}, {1, 0.25}}, Line{{0.5, 0.25}, {0.5, 1}}}},
};

// The circled letters share a circle of radius 0.75 about (0.5, 0.5), which reaches from -0.25 to
// 1.25 on both axes. SLP1 to SLP4 are one right triangle, 3.73 by 1, with its right angle at the
// lower left, lower right, upper right and upper left in turn. SPHDIA is DIAM moved 0.5 to the
// right, which leaves room for the S.
constexpr DrawnSymbol kModifierRows[] = {
    {L"BOX2",
     {Line{{0.2, 0.2}, {0.8, 0.2}}, Line{{0.2, 0.2}, {0.2, 0.8}}, Line{{0.2, 0.8}, {0.8, 0.8}},
      Line{{0.8, 0.8}, {0.8, 0.2}}, Line{{0.2, 0.2}, {0.8, 0.8}}, Line{{0.2, 0.8}, {0.8, 0.2}}}},
    {L"BOX",
     {Line{{0.2, 0.2}, {0.8, 0.2}}, Line{{0.2, 0.2}, {0.2, 0.8}}, Line{{0.2, 0.8}, {0.8, 0.8}},
      Line{{0.8, 0.8}, {0.8, 0.2}}}},
    {L"CL", {Text{{0.4, 0.6}, L"C"}, Text{{0.6, 0.3}, L"L"}}},
    {L"DEG", {Circle{{0.2, 0.8}, 0.1}}},
    {L"DIAM", {Line{{0.3, 0}, {0.7, 1}}, Circle{{0.5, 0.5}, 0.35}}},
    {L"EP", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"E"}}},
    {L"FLT",
     {Line{{0.5, 0.125}, {1.5, 0.125}}, Triangle{{1.5, 0.125}, {0.9, 0.25}, {0.9, 0}}, Circle{{0.5, 0.5}, 0.375}}},
    {L"FMC", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"S"}}},
    {L"FREES", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"F"}}},
    {L"LMC", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"L"}}},
    {L"MMC", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"M"}}},
    {L"PL", {Text{{0.4, 0.6}, L"P"}, Text{{0.7, 0.2}, L"L"}}},
    {L"PM", {Line{{0.1, 0.1}, {0.5, 0.1}}, Line{{0.3, 0.3}, {0.3, 0.7}}, Line{{0.1, 0.5}, {0.5, 0.5}}}},
    {L"PTZ", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"P"}}},
    {L"SLP1", {Line{{0, 0}, {3.73, 0}}, Line{{0, 0}, {0, 1}}, Line{{0, 1}, {3.73, 0}}}},
    {L"SLP2", {Line{{0, 0}, {3.73, 0}}, Line{{3.73, 0}, {3.73, 1}}, Line{{3.73, 1}, {0, 0}}}},
    {L"SLP3", {Line{{0, 1}, {3.73, 1}}, Line{{3.73, 0}, {3.73, 1}}, Line{{0, 1}, {3.73, 0}}}},
    {L"SLP4", {Line{{0, 1}, {3.73, 1}}, Line{{0, 0}, {0, 1}}, Line{{0, 0}, {3.73, 1}}}},
    {L"SPHDIA", {Line{{0.8, 0}, {1.2, 1}}, Circle{{1, 0.5}, 0.35}, Text{{0.3, 0.525}, L"S"}}},
    {L"STT",
     {Line{{0, 0.5}, {0.25, 1.25}}, Line{{0.25, 1.25}, {2.25, 1.25}}, Line{{2.25, 1.25}, {2.5, 0.5}},
      Line{{2.5, 0.5}, {2.25, -0.25}}, Line{{2.25, -0.25}, {0.25, -0.25}}, Line{{0.25, -0.25}, {0, 0.5}},
      Text{{0.85, 0.5}, L"S"}, Text{{1.65, 0.5}, L"T"}}},
    {L"TANP", {Circle{{0.5, 0.5}, 0.75}, Text{{0.5, 0.5}, L"T"}}},
};

}  // namespace

// A constexpr variable at namespace scope has internal linkage unless an earlier declaration says
// otherwise, so these definitions rely on the extern ones in the header.
constexpr DrawnFamily kHoles(kHoleRows);
constexpr DrawnFamily kKeys(kKeyRows);
constexpr DrawnFamily kLays(kLayRows);
constexpr DrawnFamily kModifiers(kModifierRows);

}  // namespace symbols
