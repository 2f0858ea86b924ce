/*
 * Pins down the symbol catalogue, a table read by slot through CodeAt and DefinitionAt. Broad
 * tests walk the slots to check the order of the codes, the amount of geometry and the placing of
 * labels; narrow ones compare chosen symbols number by number. Coordinates and angles are compared
 * exactly, without a tolerance, so that a literal that was recomputed or rounded differently shows
 * up. The helpers search linearly, which needs no trust in the order that the first test checks.
 */
#include "symbols/catalogue.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace {

using symbols::CodeAt;
using symbols::DefinitionAt;
using symbols::kSlotCount;
using testing::ElementsAre;
using testing::FieldsAre;

/// Polylines, their points, arcs and texts.
using Totals = std::array<std::size_t, 4>;

// Both ends are included, so a run from 0 to 80 covers 81 slots.
Totals TotalsOf(std::size_t first, std::size_t last) {
    Totals totals{};
    for (std::size_t slot = first; slot <= last; ++slot) {
        const CSLDSymbolDef def = DefinitionAt(slot);
        totals[0] += def.polylines.size();
        for (const auto& polyline : def.polylines) totals[1] += polyline.points.size();
        totals[2] += def.arcs.size();
        totals[3] += def.texts.size();
    }
    return totals;
}

// An unknown code ends the search too: CodeAt throws std::out_of_range past the last slot, so a
// mistyped code fails the test instead of looping.
CSLDSymbolDef DefinitionOf(const std::wstring& code) {
    std::size_t slot = 0;
    while (CodeAt(slot) != code) ++slot;
    return DefinitionAt(slot);
}

// Compares x exactly and returns codes in slot order. A symbol with two labels at that x would be
// listed twice.
std::vector<std::wstring> CodesWithLabelAt(double x) {
    std::vector<std::wstring> codes;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        for (const auto& item : DefinitionAt(slot).texts) {
            if (item.position.x == x) codes.push_back(CodeAt(slot));
        }
    }
    return codes;
}

// FieldsAre must match the number of fields, so this also states that a polyline consists of its
// points alone. A second field would stop it from compiling.
template <class... Points>
auto IsPolyline(Points... points) {
    return FieldsAre(ElementsAre(points...));
}

CQorPoint At(double x, double y) {
    return {x, y, 0.0};
}

// Strict order also rules out duplicate codes. It is an order by character, not by number:
// "<C#-59>" comes before "<C#-5>" because '9' sorts before '>'.
TEST(SymbolCatalogue, CodesAscendStrictlyUpToTheLastSlot) {
    for (std::size_t slot = 1; slot < kSlotCount; ++slot) ASSERT_LT(CodeAt(slot - 1), CodeAt(slot));
    EXPECT_THROW(CodeAt(kSlotCount), std::out_of_range);
}

// Splitting the table into runs narrows a failure down to some 80 slots, and the final row repeats
// the check over all 1404. The totals can be checked by reason: slots 641 to 720 hold 320
// polylines and 640 points, which averages four lines of two points for each symbol.
TEST(SymbolCatalogue, EveryRunOfSlotsHoldsItsCodesAndTotals) {
    const struct {
        std::size_t first;
        std::size_t last;
        const wchar_t* firstCode;
        const wchar_t* lastCode;
        Totals totals;
    } runs[] = {
        {0, 80, L"<ASPC-SPB>", L"<C#-59>", {65, 130, 83, 54}},
        {81, 160, L"<C#-5>", L"<C#P-41>", {0, 0, 80, 80}},
        {161, 240, L"<C#P-42>", L"<CL-P>", {0, 0, 80, 80}},
        {241, 320, L"<CL-Q>", L"<FlagNotes#NPer-Flag-26>", {132, 264, 36, 80}},
        {321, 400, L"<FlagNotes#NPer-Flag-27>", L"<FlagNotes#NPer-Flag-99>", {240, 480, 0, 80}},
        {401, 480, L"<FlagNotes#NPer-Flag-9>", L"<FlagNotes-Flag-58>", {240, 480, 0, 80}},
        {481, 560, L"<FlagNotes-Flag-59>", L"<GWLD-CSTG>", {220, 474, 14, 46}},
        {561, 640, L"<GWLD-FILL>", L"<S#-24>", {192, 386, 32, 32}},
        {641, 720, L"<S#-25>", L"<S#-97>", {320, 640, 0, 80}},
        {721, 800, L"<S#-98>", L"<S#P-7>", {320, 640, 0, 80}},
        {801, 880, L"<S#P-80>", L"<SC#-62>", {320, 640, 58, 80}},
        {881, 960, L"<SC#-63>", L"<SC#P-45>", {320, 640, 80, 80}},
        {961, 1040, L"<SC#P-46>", L"<SCL-T>", {320, 640, 80, 80}},
        {1041, 1120, L"<SCL-U>", L"<SLP-V>", {320, 640, 32, 80}},
        {1121, 1200, L"<SLP-W>", L"<T#-79>", {244, 488, 0, 80}},
        {1201, 1280, L"<T#-7>", L"<T#P-61>", {240, 480, 0, 80}},
        {1281, 1360, L"<T#P-62>", L"<TLP-L>", {240, 480, 0, 80}},
        {1361, 1403, L"<TLP-M>", L"<WLDSI-FLT>", {82, 164, 17, 14}},
        {0, 1403, L"<ASPC-SPB>", L"<WLDSI-FLT>", {3815, 7666, 592, 1266}},
    };
    for (const auto& run : runs) {
        // Names the run in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(testing::Message() << run.first << " to " << run.last);
        EXPECT_EQ(CodeAt(run.first), run.firstCode);
        EXPECT_EQ(CodeAt(run.last), run.lastCode);
        EXPECT_EQ(TotalsOf(run.first, run.last), run.totals);
    }
}

// Samples each family for two things. The text is the number or letter of the code, with a dot in
// some families; two of the flag families turn the number into a letter, so 10 gives J and 26
// gives Z. The x depends on the shape and the length: "9." stands at 0.92 but "10." at 0.8, while
// the T codes with a dot keep 0.92 even for "99." and flags keep 0.72.
TEST(SymbolCatalogue, EveryFramedFamilyFollowsItsLabelRule) {
    const struct {
        const wchar_t* code;
        std::wstring label;
        double x;
    } members[] = {
        {L"<C#-1>", L"1", 0.8},
        {L"<C#P-9>", L"9.", 0.92},
        {L"<C#P-10>", L"10.", 0.8},
        {L"<CL-Z>", L"Z", 0.8},
        {L"<CLP-A>", L"A.", 0.92},
        {L"<FlagNotes# az-Flag-10>", L"J.", 0.72},
        {L"<FlagNotes#NPer-Flag-9>", L"9", 0.72},
        {L"<FlagNotes#noper-Flag-26>", L"Z", 0.72},
        {L"<FlagNotes-Flag-1>", L"1.", 0.72},
        {L"<S#-40>", L"40", 0.8},
        {L"<S#P-1>", L"1.", 0.92},
        {L"<S#P-99>", L"99.", 0.8},
        {L"<SC#-7>", L"7", 0.8},
        {L"<SC#P-4>", L"4.", 0.92},
        {L"<SC#P-22>", L"22.", 0.8},
        {L"<SCL-U>", L"U", 0.8},
        {L"<SCLP-Z>", L"Z.", 0.92},
        {L"<SL-A>", L"A", 0.8},
        {L"<SLP-W>", L"W.", 0.92},
        {L"<T#-80>", L"80", 0.8},
        {L"<T#P-99>", L"99.", 0.92},
        {L"<TL-S>", L"S", 0.8},
        {L"<TLP-S>", L"S.", 0.92},
    };
    for (const auto& member : members) {
        // ElementsAre with one matcher also requires that the symbol has exactly one text.
        EXPECT_THAT(DefinitionOf(member.code).texts, ElementsAre(FieldsAre(At(member.x, 0.5), member.label)))
            << member.code;
    }
}

// The usual x would be 0.72 for the two flags and 0.8 for the five others. The lists are complete,
// so a further label at either x fails the test as well.
TEST(SymbolCatalogue, SevenLabelsStandOffTheirRule) {
    EXPECT_THAT(CodesWithLabelAt(0.71), ElementsAre(L"<FlagNotes#NPer-Flag-50>", L"<FlagNotes-Flag-50>"));
    EXPECT_THAT(CodesWithLabelAt(0.82),
                ElementsAre(L"<SC#P-21>", L"<SC#P-30>", L"<SC#P-49>", L"<SC#P-77>", L"<SC#P-98>"));
}

// The arrowhead has four points, the last equal to the first. The circle ends at 6.28319, which is
// a full turn rounded to six digits, and a more exact value of two pi would not match.
TEST(SymbolCatalogue, TrianglesAreClosedAndCirclesEndAtTheRoundedTurn) {
    const CSLDSymbolDef def = DefinitionOf(L"<MOD-FLT>");
    EXPECT_THAT(def.polylines, ElementsAre(IsPolyline(At(0.5, 0.125), At(1.5, 0.125)),
                                           IsPolyline(At(1.5, 0.125), At(0.9, 0.25), At(0.9, 0), At(1.5, 0.125))));
    EXPECT_THAT(def.arcs, ElementsAre(FieldsAre(At(0.5, 0.5), 0.375, 0.0, 6.28319, false)));
}

TEST(SymbolCatalogue, KeepsItsOddLiteralsAsWritten) {
    // A figure repeated at an offset holds literals of its own: 1.05 + 1.6 is not the double 2.65, nor 0.5 - 0.4 the
    // double 0.1.
    const struct {
        // Each row picks one point by symbol, polyline index and point index, both from 0. An
        // index that does not exist throws from at().
        const wchar_t* code;
        std::size_t polyline;
        std::size_t point;
        CQorPoint at;
    } points[] = {
        {L"<ASPC-SPB>", 0, 1, At(-0.96, 0)},      {L"<GGTOL-TRUN>", 5, 1, At(2.65, 1.04)},
        {L"<GGTOL-TRUN>", 8, 1, At(2.94, 0.91)},  {L"<GTOL-TORUN>", 6, 1, At(1.922, 0.88)},
        {L"<GTOL-TRUN>", 4, 2, At(2.283, 0.572)}, {L"<GTOL-FLAT>", 0, 1, At(0.5773, 1)},
        {L"<GWLD-CSTG>", 0, 1, At(0.577, 1)},     {L"<JWELD-SEAMC>", 1, 0, At(0, -0.1)},
        {L"<WELD-SEAMC>", 0, 1, At(1, 0.1)},
    };
    for (const auto& point : points) {
        EXPECT_EQ(DefinitionOf(point.code).polylines.at(point.polyline).points.at(point.point), point.at) << point.code;
    }
    // The fields are centre, radius, start, end and the filled flag. Angles are radians rounded to
    // six digits: 4.71239 is 270 degrees and 6.19592 is 355.
    EXPECT_THAT(DefinitionOf(L"<AWLD-GJ>").arcs, ElementsAre(FieldsAre(At(0, 1.6), 0.79, 4.71239, 6.19592, false)));
    EXPECT_THAT(DefinitionOf(L"<WLDSI-CNV>").arcs, ElementsAre(FieldsAre(At(0.5, -0.833), 1, 1.0472, 2.0944, false)));
    EXPECT_THAT(DefinitionOf(L"<WLDSI-FCNC>").arcs,
                ElementsAre(FieldsAre(At(1.275, 1.06875), 0.9, 3.28122, 4.39823, false)));
    EXPECT_THAT(DefinitionOf(L"<MOD-SPHDIA>").texts, ElementsAre(FieldsAre(At(0.3, 0.525), L"S")));
}

// Goes through every slot, so it fails both when the flag is lost on this arc and when it appears
// on another.
TEST(SymbolCatalogue, OnlyTheMeltThroughArcIsFilled) {
    std::vector<std::wstring> filled;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        for (const auto& arc : DefinitionAt(slot).arcs) {
            if (arc.flag) filled.push_back(CodeAt(slot));
        }
    }
    EXPECT_THAT(filled, ElementsAre(L"<AWLD-SMELT>"));
}

}  // namespace
