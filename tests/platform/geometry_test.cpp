/*
 * Checks the geometry the host interface is built on, with small cases whose results can be worked
 * out by hand: transforms, ranges and ellipses first, then the overlays, link descriptors and PMI
 * entities that carry such values. The tests share no state. Computed points are compared through
 * IsAt within a tolerance, while results that need no rounding, such as an identity matrix or a
 * union, are compared exactly.
 */
#include "host/geometry.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "host/drawing_records.h"
#include "host/overlay.h"
#include "host/pmi.h"
#include "host/qorx.h"

namespace {

using std::numbers::pi;

constexpr double kTolerance = 1e-12;
constexpr CQorPoint kUp(0, 0, 1);

// Compares the distance between the points, not each coordinate. A NaN coordinate fails, since no
// comparison with it is true.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return (arg - CQorPoint(x, y, z)).Length() < kTolerance;
}

TEST(Transform, TurnsCounterClockwiseAndThenMoves) {
    const CQorPoint centre(10, 20, 30);
    // The axis need not have unit length. The turn takes (1, 0, 2) to (0, 1, 2), and only then is
    // the centre added, so it is a displacement and not the pivot.
    EXPECT_THAT(CQorTransform({0, 0, 5}, pi / 2, &centre) * CQorPoint(1, 0, 2), IsAt(10, 21, 32));
    // A third of a turn about the diagonal moves x to y, y to z and z to x.
    EXPECT_THAT(CQorTransform({1, 1, 1}, 2 * pi / 3) * CQorPoint(1, 2, 3), IsAt(3, 1, 2));
    // An axis of length zero gives no direction, so the angle has no effect.
    EXPECT_THAT(CQorTransform(CQorPoint(), 1.0) * CQorPoint(1, 2, 3), IsAt(1, 2, 3));
}

TEST(Transform, AProductAppliesItsRightSideFirst) {
    CQorTransform move;
    move.Translate(1, 0, 0);
    const CQorTransform turn(kUp, pi / 2);
    EXPECT_THAT(turn * move * CQorPoint(), IsAt(0, 1, 0));
    EXPECT_THAT(move * turn * CQorPoint(), IsAt(1, 0, 0));
}

TEST(Transform, TakesRowsOrColumns) {
    const double forRows[] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    const CQorTransform transform(forRows, 1);
    // The first row is the image of the x axis, (0, 1, 0), and the last row adds (5, 6, 7).
    EXPECT_THAT(transform * CQorPoint(1, 0, 0), IsAt(5, 7, 7));
    EXPECT_EQ(CQorTransform(transform.GetMatrix().m.data(), 0).GetMatrix().m, transform.GetMatrix().m);
    EXPECT_THAT(CQorTransform({0, 1, 0}, {-1, 0, 0}, kUp, false) * CQorPoint(1, 0, 0), IsAt(0, 1, 0));
    // Taken as rows instead of columns, the same three vectors give the opposite turn.
    EXPECT_THAT(CQorTransform({0, 1, 0}, {-1, 0, 0}, kUp, true) * CQorPoint(1, 0, 0), IsAt(0, -1, 0));
}

TEST(Transform, ScalesAndMovesRelativelyOrAbsolutely) {
    CQorTransform transform(kUp, pi / 2);
    for (int i = 0; i < 2; ++i) {
        transform.Translate(1, 2, 3);
        transform.SetScale(2, 3, 4);
    }
    // Relative scales multiply, 2 * 2 = 4, while the moves add up to (2, 4, 6) and are not scaled.
    // The point (1, 0, 0) is scaled to (4, 0, 0), turned to (0, 4, 0) and moved to (2, 8, 6).
    EXPECT_THAT(transform.GetScaleR(), IsAt(4, 9, 16));
    EXPECT_THAT(transform * CQorPoint(1, 0, 0), IsAt(2, 8, 6));

    // With 1 as the last argument, the old move and the old scale are replaced, but the turn
    // stays.
    transform.Translate(0, 0, 1, 1);
    transform.SetScale(5, 5, 5, 1);
    EXPECT_THAT(transform * CQorPoint(1, 0, 0), IsAt(0, 5, 1));
}

TEST(Transform, TheInverseUndoesOrIsTheIdentity) {
    // These axes are neither perpendicular nor of unit length, so transposing the matrix would not
    // invert it.
    CQorTransform skewed({2, 1, 0}, {0, 3, 1}, {1, 0, -4}, false);
    skewed.Translate(5, 6, 7);
    EXPECT_THAT(skewed.Inverse() * (skewed * CQorPoint(1, 2, 3)), IsAt(1, 2, 3));
    // A zero scale leaves nothing to invert, and NaN would slip past a plain test for a zero
    // determinant. Both give the exact identity, without the move.
    for (const double scale : {0.0, std::nan("")}) {
        CQorTransform flat = skewed;
        flat.SetScale(1, scale, 1);
        EXPECT_EQ(flat.Inverse().GetMatrix().m, CQorTransform().GetMatrix().m);
    }
}

TEST(Range, UnionPassesOverEmptyRanges) {
    CQorRange range = CQorRange::Empty();
    EXPECT_TRUE(range.IsEmpty());
    range.Union({{1, 1, 1}, {2, 2, 2}});
    // Reversed in x alone, this range is empty as a whole and its y extent must not count. The
    // next one is flat in z, which is not empty.
    range.Union({{9, -9, 0}, {8, 9, 0}});
    range.Union({{0, 1, 1}, {1, 3, 1}});
    EXPECT_EQ(range, CQorRange({0, 1, 1}, {2, 3, 2}));
}

TEST(Ellipse, GivesTheParameterOnTheRayThroughAPoint) {
    const CQorPoint centre(1, 2, 3);
    const CQorEllipse ellipse(centre, {0, 4, 0}, {0, 0, 7}, 0.5, 3);
    for (const double t : {-3.0, -1.0, 0.0, 0.5, 2.0}) {
        // The second axis is the unit normal crossed with (0, 4, 0), times 0.5, which is (-2, 0,
        // 0). The point lies at three times the ray, off the curve, and must still give t.
        const CQorPoint ray(-2 * std::sin(t), 4 * std::cos(t), 0);
        EXPECT_NEAR(ellipse.GetParamProjection(centre + ray * 3), t, kTolerance);
    }
}

// The tangent of the parameter is that of the angle divided by the ratio, so atan(0.5) at ratio
// 0.5 becomes pi / 4. The quadrant and the number of full turns must survive.
TEST(Ellipse, AnAngleBecomesAParameterOfTheSameTurn) {
    for (const double turns : {-2.0, 0.0, 1.0}) {
        const double start = turns * 2 * pi;
        EXPECT_NEAR(QOR_ArcAngleToParam(start + std::atan(0.5), 0.5), start + pi / 4, kTolerance);
        EXPECT_NEAR(QOR_ArcAngleToParam(start + pi, 0.5), start + pi, kTolerance);
        EXPECT_NEAR(QOR_ArcAngleToParam(start + pi + std::atan(0.5), 0.5), start + 5 * pi / 4, kTolerance);
    }
}

TEST(Overlay, IsMirroredAndThenTurnedAboutItsCentre) {
    mek::CQorOverlay overlay("name", "type", L"file", 1, {{0, 0}, {1, 1}}, 0, 0, 0);
    const auto corner = [&](int i) { return CQorPoint(overlay.GetCorners()[i].x, overlay.GetCorners()[i].y, 0); };
    overlay.SetTransform({{0, 0}, {4, 2}}, 0, 0.0);
    EXPECT_EQ(overlay.GetCorners(), (mek::CQorOverlay::Corners{{{0, 2}, {4, 2}, {4, 0}, {0, 0}}}));
    overlay.SetTransform({{0, 0}, {4, 2}}, 1, pi / 2);
    // About the centre (2, 1), mirroring takes the corner (0, 2) to (4, 2), and the quarter turn
    // takes that to (1, 3).
    EXPECT_THAT(corner(0), IsAt(1, 3, 0));
    EXPECT_THAT(corner(1), IsAt(1, -1, 0));

    // A table without callbacks makes the call return false.
    qorx bare;
    EXPECT_FALSE(mek::qorx::QORX_Overlay(&bare, 1, overlay));
}

TEST(LinkDescriptor, OnlyTheFirstTwoKindsHaveARange) {
    const CQorRange range({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(CSLDLinkDescriptor(1, 7, L"target", L"label", &range).range, range);
    EXPECT_EQ(CSLDLinkDescriptor(2, 7, L"target", L"label", &range).range, CQorRange::Empty());
    EXPECT_EQ(CSLDLinkDescriptor(0, 7, L"target", L"label", nullptr).range, CQorRange::Empty());
}

TEST(PmiEntity, ReachesTheHostWithEachTextInItsOwnPlane) {
    qorx host;
    CZoltPMIEntity entity(&host, 1, CZoltPMIEntity::kAnnotationKind, false, 0, false);
    entity.AddText(L"flat", {}, {}, CZoltPMIEntity::PMI_NO_GROUP);
    entity.SetDisplayPlane({1, 0, 0}, kUp);
    // The display plane applies to texts added after it is set. The first text keeps the default
    // plane.
    entity.AddText(L"upright", {}, {}, CZoltPMIEntity::PMI_NO_GROUP);
    // Without a callback the insertion gives 0. The callback set below is found by the same
    // entity, so the table is looked up at each insertion.
    EXPECT_EQ(entity.Insert(4, nullptr), 0);

    host.QORX_InsertPMIEntity = [](unsigned, const CZoltPMIEntity& inserted, long parent, const CQorTransform*) {
        EXPECT_THAT(inserted.GetTexts().at(0).yAxis, IsAt(0, 1, 0));
        EXPECT_THAT(inserted.GetTexts().at(1).yAxis, IsAt(0, 0, 1));
        return parent + 1;
    };
    EXPECT_EQ(entity.Insert(4, nullptr), 5);
}

}  // namespace
