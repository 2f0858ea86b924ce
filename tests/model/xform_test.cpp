/*
 * Checks placements, their frames and boxes, both read from an archive and built in memory. The
 * same placement is applied as a point operation, a vector operation and a converted
 * CQorTransform, which must agree. Numbers are chosen so that a wrong order of steps gives another
 * result.
 */
#include "model/xform.h"

#include <cmath>

#include <gmock/gmock.h>

#include "model/shapes.h"
#include "tests/access/archive/written_archive.h"

namespace {

using support::ArchiveWriter;

template <class Record>
Record Read(const ArchiveWriter& writer) {
    WrittenArchive archive(writer);
    Record record;
    *archive >> record;
    EXPECT_TRUE(archive.IsAtEnd());
    return record;
}

// The point (1, 2, 3) rotates to (-2, 1, 3), doubles to (-4, 2, 6) and moves to (6, 22, 36). A
// direction is rotated and scaled but not moved.
TEST(Xform, RotatesThenScalesThenMovesInEveryForm) {
    const auto placement = Read<mgXform_c>(ArchiveWriter().Xform({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 20, 30}, 2.0));
    mgPoint_c point{1, 2, 3};
    mgVector_c direction;
    CQorTransform transform;
    TransformVector(direction, mgVector_c::XAxis(), placement);
    EXPECT_EQ((point *= placement).ToQor(), CQorPoint(6, 22, 36));
    EXPECT_EQ(placement.GetQorTransform(transform) * CQorPoint(1, 2, 3), CQorPoint(6, 22, 36));
    EXPECT_EQ(direction.ToQor(), CQorPoint(0, 2, 0));

    ArchiveWriter image;
    image.Doubles({0, 1, 0, -1, 0, 0, 0, 0, 1}).DWords({0, 0}).Doubles({10, 20, 30, 2}).DWords({0, 0xDEADBEEF});
    WrittenArchive archive(image);
    mgXform_c raw;
    raw.ReadRaw(*archive);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_EQ(raw.GetQorTransform(transform) * CQorPoint(1, 2, 3), CQorPoint(6, 22, 36));
}

TEST(Xform, KeepsEachAxisToItselfUnderTheIdentityFrame) {
    mgXform_c placement;
    placement.translation.SetX(1.0);
    // Multiplying by the full matrix would compute 0 times infinity and turn x and z into NaN, so
    // an identity frame has to skip the rotation.
    mgPoint_c point{0, INFINITY, 2};
    EXPECT_EQ((point *= placement).ToQor(), CQorPoint(1, INFINITY, 2));
}

TEST(Xform, RepairsItsFrameByOneStepAndKeepsItsHandedness) {
    const auto frame = Read<mgXform_c>(ArchiveWriter().Xform({1.01, 0, 0}, {0.001, 1, 0}, {0, 0, -1})).frame;
    // One step scales the row by 0.98995, giving about 0.99985 and not exactly 1. The frame is
    // brought closer to unit length, not normalised.
    EXPECT_DOUBLE_EQ(frame.rows[0].x, 1.01 * (1 + 0.5 * (1 - 1.01 * 1.01)));
    EXPECT_NEAR(frame.rows[1].x, 0.0, 2e-5);
    EXPECT_NEAR(frame.rows[2].z, -1.0, 1e-3);
    EXPECT_EQ(frame.isIdentity, 0);
    EXPECT_EQ(mgFrame_c(mgVector_c(2, 0, 0), mgVector_c::YAxis(), mgVector_c::ZAxis()).isIdentity, 1);
    EXPECT_FALSE(mgVector_c(1e-9, 0, 0).IsNonZero());
}

TEST(Xform, IsTidiedByCopying) {
    // A scale of 0, below 0, too small or too large becomes 1; 2e-13 is still kept.
    for (const auto& [stored, copied] : {std::pair{0.0, 1.0}, {-1.0, 1.0}, {1e-13, 1.0}, {6e12, 1.0}, {2e-13, 2e-13}}) {
        mgXform_c placement;
        placement.scale = stored;
        placement.translation.SetX(1e-9);
        EXPECT_EQ(mgXform_c(placement).scale, copied);
        EXPECT_EQ(mgXform_c(placement).translation.x, 0.0);
    }
}

TEST(Xform, ProjectsByAPerspectiveThatAssignmentKeeps) {
    mgXform_c source;
    source.perspective = std::make_unique<mgPerspInfo_c>();
    source.perspective->firstDistance = 2.0;
    mgXform_c placement = source;
    // Assigning a placement without a perspective must not remove the one already held; halved x
    // and y show that it is still applied.
    placement = mgXform_c();
    mgPoint_c point{2, 4, 4};
    EXPECT_EQ((point *= placement).ToQor(), CQorPoint(1, 2, 4));
}

TEST(Box, HasNoCentreOrRadiusWhileUnset) {
    mgPoint_c centre;
    const auto point = Read<mgBox_c>(ArchiveWriter().Box({1, 2, 3}, 0.0));
    point.GetCentre(centre);
    EXPECT_EQ(centre.ToQor(), CQorPoint(1, 2, 3));
    const auto inverted = Read<mgBox_c>(ArchiveWriter().Doubles({1, 2, 3, 0, 0, 0, 0, 1, 0, 5}));
    inverted.GetCentre(centre);
    // The variable still held (1, 2, 3), so an inverted box must write the origin and not just
    // return.
    EXPECT_EQ(centre.ToQor(), CQorPoint());
    EXPECT_EQ(inverted.GetRadius(), 0.0);
}

}  // namespace
