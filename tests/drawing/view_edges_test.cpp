/*
 * Draws the edge lists of a view bucket through the display list builder and checks which lists
 * appear, with which pens and at which positions. AddEdge uses the list's number as the x
 * coordinate of the edge's only point, so Lists can read from the recorded shapes which list each
 * came from. Draw hands the current holders, line fonts and transforms to the builder anew, so a
 * test may change them between two calls. It empties the recorded shapes first, but not the
 * recorded passes.
 */
#include <gmock/gmock.h>

#include "access/archive/archive_version.h"
#include "drawing/builder.h"
#include "model/component_property.h"
#include "model/view_bucket.h"
#include "tests/support/drawing_view_writer.h"
#include "tests/support/files.h"
#include "tests/support/recording_host.h"

namespace {

using testing::ElementsAre;
using Pen = std::tuple<double, int, QorColour>;

class ViewEdges : public testing::Test {
protected:
    gcBucketEdge_c& AddEdge(int list, std::int32_t component = -1) {
        gcBucketEdge_c& edge = bucket.bucket.Edges(list).emplace_back();
        const float point[] = {static_cast<float>(list), 0.0F, 0.0F};
        edge.points = DynArrayCreate(1, 1, DynArray::kGrowByStep, sizeof point);
        DynArrayAppend(edge.points, point);
        edge.secondId = component;
        return edge;
    }

    // The holder and its property belong to the pool, and the array only refers to them. The width
    // code is stored in the style field and comes out as a pen one wider: code 4 gives width 5.
    moComponentPropertyHolder& AddHolder(std::vector<std::uint32_t> ids, std::int32_t widthCode) {
        auto* const holder = pool.Create<moComponentPropertyHolder>();
        holder->property = pool.Create<moComponentProperty>();
        holder->property->lineFonts[0].style = widthCode;
        holder->ids.values = std::move(ids);
        holders.Add(holder);
        return *holder;
    }

    void LoadLineFonts(const std::map<std::wstring, support::LineFont>& fonts) {
        support::ArchiveWriter writer;
        support::WriteLineFonts(writer, fonts);
        fakemfc::CArchive archive(sandbox.Write("fonts", writer.Data()).c_str(), pool);
        archive >> lineFonts;
    }

    void Draw(int viewType = 0, int edgeMode = 0, unsigned version = 9000) {
        host.shapes.clear();
        fakemfc::CArchive archive(L"");
        // The version is passed to nothing else, so the builder can learn it only by way of the
        // archive. The record looks unused but has to live until the edges are built.
        const moArchiveRecord record(&archive, version);
        const moArchiveHelper_c helper(&archive);
        builder.SetComponentProperties(holders);
        builder.BuildViewEdges(host.Handle(), &host.table, &bucket, viewType, edgeMode, transform, placement, lineFonts,
                               &helper);
    }

    std::vector<double> Lists() const {
        std::vector<double> lists;
        for (const auto& shape : host.shapes) lists.push_back(shape.points.at(0).x);
        return lists;
    }

    std::vector<Pen> Pens() const {
        std::vector<Pen> pens;
        for (const auto& shape : host.shapes) pens.emplace_back(shape.width, shape.lineStyle, shape.colour);
        return pens;
    }

    support::Sandbox sandbox;
    fakemfc::CObjectPool pool;
    uiViewBucket_c bucket;
    fakemfc::CObArray holders;
    uiLineFontMgr_c* lineFonts = nullptr;
    mgXform_c transform;
    mgXform_c placement;
    support::RecordingHost host;
    CSLDDisplayListBuilder builder;
};

// The lists 11 to 14 are filled but do not appear in any of these views. The hidden list 4 comes
// first, so that later edges are drawn over it.
TEST_F(ViewEdges, TheViewTypeEdgeModeAndVersionChooseTheLists) {
    for (int list = 1; list <= 14; ++list) AddEdge(list);
    Draw();
    EXPECT_THAT(Lists(), ElementsAre(4, 1, 2, 3, 5, 6, 7, 8, 9, 10));
    // The passes have to be checked before the next Draw, which would add to them. They begin
    // after four and five shapes, so list 5 is alone between them.
    ASSERT_EQ(host.passes.size(), 2U);
    EXPECT_EQ(std::pair(host.passes[0].flags, host.passes[0].shapesBefore), std::pair(0x8000U, std::size_t{4}));
    EXPECT_EQ(std::pair(host.passes[1].flags, host.passes[1].shapesBefore), std::pair(0x10000U, std::size_t{5}));

    Draw(2);
    EXPECT_THAT(Lists(), ElementsAre(1, 2, 3, 5, 6, 7, 9, 10));
    // A shaded view keeps all its hidden edges behind the model.
    Draw(3);
    EXPECT_THAT(Lists(), ElementsAre(1, 3, 5, 6, 7, 9, 10));
    Draw(0, 2, 1857);
    EXPECT_THAT(Lists(), ElementsAre(4, 1, 3, 5, 6, 9, 10));
    // Clearing this entry brings hidden edges back: Draw(3) left out the lists 2, 4 and 8 above,
    // and at the end of the test it shows all ten.
    bucket.bucket.shownHiddenEdges.SetAt(1, 0);
    Draw(2, 2, 766);
    EXPECT_THAT(Lists(), ElementsAre(4, 1, 3, 5, 6, 7, 8, 9, 10));
    Draw(3);
    EXPECT_THAT(Lists(), ElementsAre(4, 1, 2, 3, 5, 6, 7, 8, 9, 10));
}

// Line fonts follow the same rule for widths: "Visible" with code 2 gives 3. If one half is
// unusable the other is dropped too, so no pen gets the width 5 that code 4 beside the style
// "unknown" would give.
TEST_F(ViewEdges, AClassTakesItsLineFontOnlyWhenAllOfItIsUsable) {
    for (const int list : {4, 1, 5, 7, 9}) AddEdge(list);
    LoadLineFonts({{L"Hidden", {L"CHAIN", 8}},
                   {L"Visible", {L"CONTINUOUS", 2}},
                   {L"Crosshatch", {L"CHAIN", 3}},
                   {L"TanVisible", {L"PHANTOM", 1}},
                   {L"Explodelines", {L"unknown", 4}}});
    Draw(1, 1);
    EXPECT_THAT(Pens(), ElementsAre(Pen(1, kQorHidden, 0xC0C0C0), Pen(3, kQorContinuous, 0), Pen(1, kQorContinuous, 0),
                                    Pen(2, kQorPhantom, 0), Pen(1, kQorContinuous, 0)));
    Draw(0, 0);
    EXPECT_EQ(Pens().at(0), Pen(1, kQorHidden, 0));
    // In edge mode 0 the list 7 takes the "Visible" font, while in mode 1 it had "TanVisible" with
    // its phantom style.
    EXPECT_EQ(Pens().at(3), Pen(3, kQorContinuous, 0));
}

// Four edges yield three pens, because the style whose last field is 0 keeps its edge from being
// drawn. An empty style changes nothing and leaves the component's pen, and the edge of component
// 8, which no holder names, gets the pen of its class.
TEST_F(ViewEdges, AnEdgeStyleOverridesTheComponentWhichOverridesTheClass) {
    moComponentProperty& property = *AddHolder({7}, 4).property;
    property.lineFonts[0].name = L"STITCH";
    property.displayAttributes.layer = 0;
    property.displayAttributes.line.colour = 0xFF00;
    const auto addStyled = [this](const gcEdgeStyle_c& style) {
        AddEdge(1, 7).style = std::make_unique<gcEdgeStyle_c>(style);
    };
    addStyled({});
    addStyled({L"CENTER", 1, {}, 0xFF, 1});
    addStyled({L"CENTER", 1, {}, 0xFF, 0});
    AddEdge(1, 8);
    Draw();
    EXPECT_THAT(Pens(), ElementsAre(Pen(5, kQorStitch, 0xFF00), Pen(2, kQorCenter, 0xFF), Pen(1, kQorContinuous, 0)));

    // A colour of -1 means that the component has none, so only the colour falls back to the
    // class.
    property.displayAttributes.line.colour = -1;
    // This removes the continuous edge, so the last one drawn is in the center style. The final
    // check then proves that the builder resets the host's line style.
    bucket.bucket.Edges(1).pop_back();
    Draw();
    EXPECT_EQ(Pens().at(0), Pen(5, kQorStitch, 0));
    EXPECT_EQ(host.lineStyle, kQorContinuous);
}

TEST_F(ViewEdges, ALoneHolderWithoutIdsStandsForAllAndTheFirstToNameAnIdWins) {
    AddEdge(1, 7);
    const auto width = [this] {
        Draw();
        return host.shapes.at(0).width;
    };
    AddHolder({}, 1);
    EXPECT_EQ(width(), 2);
    // The bucket is no property holder, but its presence alone means that the holder without ids
    // no longer stands for every component.
    holders.Add(&bucket);
    EXPECT_EQ(width(), 1);
    AddHolder({7}, 5).property = nullptr;
    AddHolder({6, 7}, 2);
    AddHolder({7}, 3);
    // The holder without a property is passed over, although it names 7 first. The next to name it
    // has code 2, hence 3; the last would have given 4.
    EXPECT_EQ(width(), 3);
    holders.RemoveAll();
    EXPECT_EQ(width(), 1);
}

// The point (1, 0, 0) is turned to (0, 1, 0), doubled and shifted to (1, 2, 0), then scaled by 10
// and placed at (110, 220). For edges that are already projected only the placement's translation
// counts, not its scale: 1 + 100 and 0 + 200.
TEST_F(ViewEdges, ProjectedEdgesAreOnlyMovedByThePlacement) {
    AddEdge(1);
    transform.frame = mgFrame_c(mgVector_c::YAxis(), -mgVector_c::XAxis(), mgVector_c::ZAxis());
    transform.scale = 2;
    transform.translation.Set(1, 0, 0);
    placement.scale = 10;
    placement.translation.Set(100, 200, 0);
    const auto point = [this] {
        Draw();
        return host.shapes.at(0).points.at(0);
    };
    EXPECT_EQ(point(), CQorPoint(110, 220, 0));
    bucket.bucket.is2D = true;
    EXPECT_EQ(point(), CQorPoint(101, 200, 0));
    bucket.bucket.is2D = false;
    bucket.firstTransform.emplace();
    EXPECT_EQ(point(), CQorPoint(101, 200, 0));
}

}  // namespace
