/*
 * Checks how mirroring and transforming a symbol definition change its polylines, arcs and texts.
 * The tests start from the same small definition with one element of each kind, apply one
 * operation and compare the result within 1e-7. Arc angles are in radians and get the closest
 * look, since a turn has to be added to them while a scale must not disturb them.
 */
#include "symbols/symbol_def.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

namespace {

using std::numbers::pi;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr CQorPoint kZAxis(0, 0, 1);

auto Near(double value) {
    return DoubleNear(value, 1e-7);
}

auto NearPoint(double x, double y) {
    return FieldsAre(Near(x), Near(y), Near(0.0));
}

CSLDSymbolDef OneOfEach() {
    CSLDSymbolDef def;
    def.AddPolyline({{{1, 0, 0}, {1, 2, 0}}});
    def.AddArc({{3, 1, 0}, 0.5, 0.25, 1.0, true});
    def.AddTextItem({{0, 4, 0}, L"A"});
    return def;
}

TEST(SymbolDef, MirrorNegatesYAndKeepsArcsCounterClockwise) {
    CSLDSymbolDef def = OneOfEach();
    // The angles 0.25 to 1.0 become -1.0 to -0.25: negated and swapped, so that the arc still runs
    // counter-clockwise from start to end.
    def.Mirror();
    EXPECT_THAT(def.polylines[0].points, ElementsAre(NearPoint(1, 0), NearPoint(1, -2)));
    EXPECT_THAT(def.arcs[0], FieldsAre(NearPoint(3, -1), 0.5, -1.0, -0.25, true));
    EXPECT_THAT(def.texts[0].position, NearPoint(0, -4));
}

TEST(SymbolDef, TransformTurnsScalesAndMovesEverything) {
    const CQorPoint origin(10, 20, 0);
    CQorTransform transform(kZAxis, pi / 2, &origin);
    // The scale applies to the turned point but not to the origin: (1, 0) turns to (0, 1), grows
    // to (0, 2) and moves to (10, 22).
    transform.SetScale(2, 2, 2, 1);
    CSLDSymbolDef def = OneOfEach();
    def.Transform(transform);
    EXPECT_THAT(def.polylines[0].points, ElementsAre(NearPoint(10, 22), NearPoint(6, 22)));
    EXPECT_THAT(def.arcs[0], FieldsAre(NearPoint(8, 26), Near(1.0), Near(0.25 + pi / 2), Near(1.0 + pi / 2), true));
    EXPECT_THAT(def.texts[0].position, NearPoint(2, 20));
}

TEST(SymbolDef, ArcsTurnInBothDirections) {
    for (const double angle : {0.0, -0.3, 2.5, -2.5, pi}) {
        CSLDSymbolDef def = OneOfEach();
        def.Transform(CQorTransform(kZAxis, angle));
        EXPECT_THAT(def.arcs[0].startAngle, Near(0.25 + angle)) << angle;
    }
}

TEST(SymbolDef, DegenerateScalesLeaveTheAnglesAlone) {
    // The square of 1e-200 vanishes, so that the axis is longer than its measured length.
    for (const double scale : {0.0, 1e-200, static_cast<double>(NAN)}) {
        hmatrix matrix;
        matrix.m = {scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, 1};
        CSLDSymbolDef def = OneOfEach();
        def.Transform(CQorTransform(&matrix));
        EXPECT_THAT(def.arcs[0].startAngle, Near(0.25)) << scale;
    }
}

}  // namespace
