/*
 * Drives the 2D renderer with single items and with whole display lists, and compares the shapes,
 * texts, layers and link groups that a recording host collects. The Renderer2D tests call the
 * renderer directly: a style or pen is set first and stays current for the shapes drawn after it.
 * The DisplayListWalk tests go through the builder, which creates its renderer once and then walks
 * the list, so they cover what depends on the order of items, such as visibility, groups and
 * hyperlinks.
 */
#include "drawing/renderer_2d.h"

#include <limits>
#include <numbers>

#include <gmock/gmock.h>

#include "access/archive/archive_version.h"
#include "drawing/builder.h"
#include "model/layers.h"
#include "tests/support/drawing_view_writer.h"
#include "tests/support/files.h"
#include "tests/support/recording_host.h"

namespace {

using testing::ElementsAre;
using Shape = support::RecordingHost::Shape;

constexpr double kPi = std::numbers::pi;
constexpr QorColour kLinkBlue = 0xFF0000;
constexpr uoDisplayLine_c kLine{{0, 0, 0}, {1, 0, 0}};

// With the source -2 the pen's own colour is used. Other sources bypass it, as the table of pens
// below shows.
uoDisplayPen_c Pen(std::int32_t colour) {
    uoDisplayPen_c pen;
    pen.colourSource = -2;
    pen.colour = colour;
    return pen;
}

uoDisplayLineStyle_c LineStyle(std::wstring_view name, std::int32_t layer = -1) {
    uoDisplayLineStyle_c style;
    style.name = name;
    style.layerId = layer;
    return style;
}

class Renderer2D : public testing::Test {
protected:
    void SetStyle(const uoDisplayLineStyle_c& style) { renderer.SetLineStyle(&style); }

    // Clears the host first, so that the shapes recorded afterwards belong to this arc alone. Some
    // arcs are drawn in several pieces, and this returns the first.
    Shape Arc(const uoDisplayArc_c& arc) {
        host.shapes.clear();
        renderer.DrawArc(&arc);
        return host.shapes.at(0);
    }

    // Does not clear the host, so the newest shape is at the back.
    Shape Line() {
        renderer.DrawLine(&kLine);
        return host.shapes.back();
    }

    template <class Object>
    const Object* Load(const support::ArchiveWriter& writer) {
        fakemfc::CArchive archive(sandbox.Write("archive", writer.Data()).c_str(), pool);
        // Not used by name, but it ties the version to the archive and so must exist before the
        // object is read.
        const moArchiveRecord record(&archive, writer.Version());
        return archive.ReadObjectAs<Object>();
    }

    support::Sandbox sandbox;
    fakemfc::CObjectPool pool;
    support::RecordingHost host;
    // Must stay below the host, whose handle and table its initialiser uses.
    CSLD2DRenderer renderer{host.Handle(), &host.table, 4000};
};

TEST_F(Renderer2D, MarkerKindsBecomeOneOrTwoHostMarkers) {
    // Kinds 2 and 7 are drawn as two markers on top of each other. Kind 3 is the one that is
    // filled.
    const std::pair<int, std::vector<int>> cases[] = {{0, {6}}, {1, {5}}, {2, {5, 6}}, {3, {2}}, {7, {5, 6}}};
    for (const auto& [kind, expected] : cases) {
        host.shapes.clear();
        const uoDisplayPoint_c point{{1, 2, 3}, kind};
        renderer.DrawPoint(&point);
        std::vector<int> kinds;
        for (const Shape& shape : host.shapes) kinds.push_back(shape.variant);
        EXPECT_EQ(kinds, expected);
        EXPECT_EQ(host.shapes.at(0).fill, kind == 3 ? 0xC0C0C0 : kQorNoColour);
    }
}

TEST_F(Renderer2D, ALineOfWidthZeroIsAHairline) {
    EXPECT_EQ(Line().kind, Shape::Kind::kWidePolyline);
    uoDisplayLineStyle_c style;
    // Without a style the line has a width and goes out as a wide polyline. The code -1 brings the
    // width to zero, which needs the host's plain line call.
    style.widthCode = -1;
    SetStyle(style);
    EXPECT_EQ(Line().kind, Shape::Kind::kLine);
}

TEST_F(Renderer2D, PolygonsAreClosedAndEmptyPointListsDrawNothing) {
    const mgPoint_c corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The first value turns the fill on. The polygon without corners asks for a fill too and must
    // still draw nothing, as must the empty polyline, which leaves three shapes out of five items.
    for (const uoDisplayPolygon_c& polygon : {uoDisplayPolygon_c{1, 0, corners}, {0, 0, corners}, {1, 0, {}}}) {
        renderer.DrawPolygon(&polygon);
    }
    for (const uoDisplayPolyline_c& polyline : {uoDisplayPolyline_c{corners}, {}}) renderer.DrawPolyline(&polyline);

    ASSERT_EQ(host.shapes.size(), 3U);
    EXPECT_THAT(host.shapes[0].points, ElementsAre(CQorPoint(), CQorPoint(1, 0, 0), CQorPoint(0, 1, 0), CQorPoint()));
    EXPECT_EQ(host.shapes[0].fill, 0xC0C0C0);
    EXPECT_EQ(host.shapes[1].fill, kQorNoColour);
    EXPECT_EQ(host.shapes[2].points.size(), 3U);
}

TEST_F(Renderer2D, ArcsRunCounterClockwiseAsSeenOnTheSheet) {
    const Shape front = Arc({{3, 1, 0}, {1, 3, 0}, {1, 1, 0}, {0, 0, 1}, 5});
    EXPECT_THAT(front.points, ElementsAre(CQorPoint(1, 1, 0)));
    EXPECT_EQ(std::tuple(front.majorRadius, front.start, front.end, front.variant), std::tuple(2.0, 0.0, kPi / 2, 1));
    // The same ends with the normal turned away from the viewer run the other way round, so start
    // and end are swapped to keep the arc counter-clockwise on the sheet.
    const Shape back = Arc({{3, 1, 0}, {1, 3, 0}, {1, 1, 0}, {0, 0, -1}});
    EXPECT_EQ(std::pair(back.start, back.end), std::pair(kPi / 2, 0.0));
    // Equal ends mean a full circle and not an empty arc.
    EXPECT_EQ(Arc({{3, 1, 0}, {3, 1, 0}, {1, 1, 0}, {0, 0, 1}}).end, 2 * kPi);
}

TEST_F(Renderer2D, ATiltedArcIsAnEllipseThroughItsEnds) {
    // The circle has radius 2 and its normal has a z part of 0.6, so on the sheet the minor radius
    // is 2 * 0.6 = 1.2. The second end is (0, 1.2, -1.6) from the centre for side 1, which has
    // length 2 and is at right angles to the normal.
    for (const double side : {1.0, -1.0}) {
        const mgPoint_c first{2, 0, 5};
        const mgPoint_c second{0, 1.2, 5 - 1.6 * side};
        const Shape arc = Arc({first, second, {0, 0, 5}, {0, 0.8 * side, 0.6}});
        EXPECT_EQ(arc.points.at(0), CQorPoint());
        EXPECT_NEAR(arc.minorRadius, 1.2, 1e-12);
        const CQorPoint axis = arc.points.at(1);
        // Evaluates the ellipse from the axis the host was given. Checking points instead of
        // angles leaves the renderer free to point the major axis either way.
        const auto at = [&](double t) {
            return axis * (2 * std::cos(t)) + CQorPoint(-axis.y, axis.x, 0) * (1.2 * std::sin(t));
        };
        EXPECT_NEAR((at(arc.start) - CQorPoint(2, 0, 0)).Length(), 0, 1e-7);
        EXPECT_NEAR((at(arc.end) - CQorPoint(0, 1.2, 0)).Length(), 0, 1e-7);
    }
    // Here the normal's z part is negative, so the ends are swapped as for an untilted arc.
    const Shape behind = Arc({{2, 0, 0}, {0, 1.2, 1.6}, {}, {0, 0.8, -0.6}});
    EXPECT_NEAR(behind.start, kPi / 2, 1e-7);
    EXPECT_NEAR(behind.end, 0, 1e-7);
}

TEST_F(Renderer2D, EllipseEndsBecomeParametersFromTheMajorAxis) {
    // The major axis is y, so a quarter turn on from it is -x. The end (-sin 1, 2 cos 1) is
    // therefore at parameter 1 for radii 2 and 1. The minor axis is left unset, so the result
    // cannot depend on it.
    const uoDisplayEllipse_c ellipse{{0, 2, 0}, {-std::sin(1.0), 2 * std::cos(1.0), 0}, {}, {0, 1, 0}, {}, 2, 1};
    renderer.DrawEllipse(&ellipse);
    EXPECT_NEAR(host.shapes.at(0).start, 0, 1e-12);
    EXPECT_NEAR(host.shapes.at(0).end, 1, 1e-12);
    EXPECT_EQ(host.shapes.at(0).points.at(1), CQorPoint(0, 1, 0));
}

TEST_F(Renderer2D, AShortCentreArcIsThreeContinuousPieces) {
    SetStyle(LineStyle(L"CENTER"));
    // At radius 0.01 the sweeps are arcs of length 0.003, 0.04 and 0.01. Only the last is split;
    // the shorter and the longer one are drawn whole in the centre style.
    for (const auto& [sweep, pieces] : {std::pair(0.3, 1U), {4.0, 1U}, {1.0, 3U}}) {
        Arc({{0.01, 0, 0}, {0.01 * std::cos(sweep), 0.01 * std::sin(sweep), 0}, {}, {0, 0, 1}});
        ASSERT_EQ(host.shapes.size(), pieces);
        EXPECT_EQ(host.shapes[0].lineStyle, pieces == 3 ? kQorContinuous : kQorCenter);
        // The pieces are drawn as continuous lines, so the centre style has to be put back for
        // whatever follows.
        EXPECT_EQ(host.lineStyle, kQorCenter);
    }
    // The middle dash comes first and reaches 0.0635 to either side of the arc's middle at 0.5.
    // The outer pieces stop 0.1905 from the middle, which leaves a gap on both sides. The shapes
    // are those of the last sweep, since Arc clears the earlier ones.
    EXPECT_NEAR(host.shapes[0].start, 0.5 - 0.0635, 1e-12);
    EXPECT_NEAR(host.shapes[1].end, 0.5 - 0.1905, 1e-12);
    EXPECT_NEAR(host.shapes[2].start, 0.5 + 0.1905, 1e-12);
}

TEST_F(Renderer2D, APenTakesItsStyleFromTheLineFontThenTheLineTypeThenItsCode) {
    support::ArchiveWriter writer(4000);
    // Line type 1 finds Hidden, and its code 2 gives width 3. Type 6 finds Centerlines, whose
    // style name is not known, so the line type supplies the centre style while code 4 still gives
    // width 5. Type 4 finds Section and takes its CHAIN, but code 9 gives no width of its own and
    // the result is 2.
    support::WriteLineFonts(
        writer, {{L"Hidden", {L"STITCH", 2}}, {L"Centerlines", {L"unknown", 4}}, {L"Section", {L"CHAIN", 9}}});
    const auto* const fonts = Load<uiLineFontMgr_c>(writer);
    // The third pen, with style code 0, must come back to this style even though the two pens
    // before it drew in another.
    SetStyle(LineStyle(L"CHAIN_THICK"));

    const struct {
        int source, styleCode, lineType;
        QorColour colour;
        double width;
        int style;
    } cases[] = {
        {15, 2, 12, 0xC0C0C0, 2, kQorCenter}, {23, 5, 12, 0xC0C0C0, 2, kQorCenter},
        {-2, 0, 12, 0xAB, 2, kQorChainThick}, {0, 2, 0, 0, 2, kQorContinuous},
        {0, 1, 29, 0, 2, kQorPhantom},        {0, 1, 1, 0, 3, kQorStitch},
        {0, 1, 6, 0, 5, kQorCenter},          {0, 1, 4, 0, 2, kQorChain},
    };
    for (const auto& row : cases) {
        uoDisplayPen_c pen = Pen(0xAB);
        std::tie(pen.colourSource, pen.styleCode, pen.lineType) = std::tuple(row.source, row.styleCode, row.lineType);
        renderer.SetPen(&pen, fonts);
        const Shape line = Line();
        EXPECT_EQ(std::tuple(line.colour, line.width, line.lineStyle), std::tuple(row.colour, row.width, row.style))
            << "line type " << row.lineType;
    }
}

TEST_F(Renderer2D, TheWidthComesFromTheLineFormatFromVersion4100) {
    // Before version 4100 the width is the pen's code plus one, and the largest code must give
    // 2^31 without overflowing a 32-bit integer. From 4100 the stored width 0.001 gives 4, and a
    // negative one falls back to the format's own code, 6 + 1 = 7.
    const std::tuple<long, float, double> cases[] = {{4099, 0.001F, 0x1p31}, {4100, 0.001F, 4}, {4100, -1.0F, 7}};
    for (const auto& [version, stored, expected] : cases) {
        CSLD2DRenderer versioned(host.Handle(), &host.table, version);
        uoDisplayPen_c pen;
        pen.widthCode = std::numeric_limits<std::int32_t>::max();
        pen.format = {stored, 0, 6};
        versioned.SetPen(&pen, nullptr);
        versioned.DrawLine(&kLine);
        EXPECT_EQ(host.shapes.back().width, expected);
    }
}

TEST_F(Renderer2D, LayersAreSentByRowAndOnlyWhenTheyChange) {
    support::ArchiveWriter writer(4000);
    // The layers are written out of order but get their rows by id, so 3 takes row 1 and 7 takes
    // row 2. The list at the end holds 7 and 9: it sets the flag of layer 7, and 9 matches no
    // layer.
    writer.Object("uiLayerMgr_c").Word(3).DWord(7).String(L"b").DWord(-1).String(L"none").DWord(3).String(L"a");
    renderer.BuildLayerTable(Load<uiLayerMgr_c>(writer.Word(1).DWords({7, 9})));
    ASSERT_EQ(host.layers.size(), 3U);
    EXPECT_EQ(std::tuple(host.layers[1].index, host.layers[1].name, host.layers[1].valueFlag), std::tuple(1, L"a", 0));
    EXPECT_EQ(host.layers[2].valueFlag, 1);

    for (const int id : {7, 7, 99, 99, 3}) SetStyle(LineStyle(L"", id));
    const uoDisplayPen_c pen;
    renderer.SetPen(&pen, nullptr);
    // Layer 7 is sent as its row 2 and layer 3 as row 1, while the unknown 99 becomes -1. Repeated
    // ids send nothing, and the default pen at the end goes back to -1.
    EXPECT_THAT(host.layerChanges, ElementsAre(2, -1, 1, -1));
}

class DisplayListWalk : public testing::Test {
protected:
    // The font comes first in the list, so that it is current for any text a test adds.
    DisplayListWalk() {
        builder.Create2DRenderer(host.Handle(), &host.table, 1);
        uoDisplayFont_c font;
        font.height = 0.01;
        Add(kFontItem, font);
    }

    template <class Payload>
    void Add(EDisplayItemType type, const Payload& payload) {
        list.AddTail({type, &payload});
    }
    void AddText() {
        uoDisplayText_c text;
        text.text = L"text";
        Add(kTextItem, text);
    }
    void AddLink(std::wstring_view target) { Add(kHyperlinkItem, uoDisplayHyperlink_c{target}); }
    void Render() { builder.RenderDisplayItems(host.Handle(), &host.table, &list, nullptr); }

    using ColourAndLink = std::pair<QorColour, int>;
    template <class Drawn>
    static std::vector<ColourAndLink> ColoursAndLinks(const std::vector<Drawn>& all) {
        std::vector<ColourAndLink> result;
        result.reserve(all.size());
        for (const Drawn& drawn : all) result.emplace_back(drawn.colour, drawn.link);
        return result;
    }

    support::RecordingHost host;
    DisplayList list;
    CSLDDisplayListBuilder builder;
};

// The first line is drawn because the visibility item before it is not directly followed by a
// group. The second such item hides the whole group, up to its end item. The line without a
// payload is skipped, and the last visibility item has nothing after it to act on.
TEST_F(DisplayListWalk, OnlyAVisibilityItemBeforeAGroupHides) {
    uoDisplayVisibility_c hidden;
    hidden.visible = 0;
    Add(kVisibilityItem, hidden);
    Add(kLineItem, kLine);
    Add(kVisibilityItem, hidden);
    Add(kBeginGroupItem, uoDisplayWord_c{});
    Add(kLineItem, kLine);
    Add(kPointItem, uoDisplayPoint_c{});
    Add(kArcItem, uoDisplayArc_c{});
    Add(kEllipseItem, uoDisplayEllipse_c{});
    Add(kEndGroupItem, uoDisplayWord_c{});
    list.AddTail({kLineItem, nullptr});
    Add(kLineItem, kLine);
    Add(kVisibilityItem, hidden);
    Render();
    EXPECT_EQ(host.shapes.size(), 2U);
}

TEST_F(DisplayListWalk, EachHyperlinkDrawsItsTextAgainInAGroupOfItsOwn) {
    Add(kPenItem, Pen(1));
    AddText();
    Add(kLineItem, kLine);
    Add(kPenItem, Pen(2));
    AddLink(L"first");
    AddLink(L"second");
    Add(kLineItem, kLine);
    Render();

    using Drawn = std::vector<ColourAndLink>;
    EXPECT_EQ(ColoursAndLinks(host.texts), (Drawn{{1, 0}, {kLinkBlue, 1}, {kLinkBlue, 2}}));
    // Both links repeat the line that follows the text, in the link colour even though pen 2 lies
    // in the repeated stretch. Afterwards pen 2 is current again for the last line.
    EXPECT_EQ(ColoursAndLinks(host.shapes), (Drawn{{1, 0}, {kLinkBlue, 1}, {kLinkBlue, 2}, {2, 0}}));
    const CSLDLinkDescriptor& link = host.linkGroups.at(1);
    EXPECT_EQ(std::tuple(link.kind, link.label, link.target), std::tuple(4, L"second", L"DOC=second"));
}

// With no text to repeat, the first link opens a group and the second closes it. The second must
// not repeat the text between them, and the pen's colour returns for the text after it.
TEST_F(DisplayListWalk, HyperlinksWithoutATextBeforeThemEncloseWhatLiesBetween) {
    Add(kPenItem, Pen(1));
    AddLink(L"open");
    AddText();
    AddLink(L"close");
    AddText();
    Render();
    EXPECT_THAT(ColoursAndLinks(host.texts), ElementsAre(ColourAndLink(kLinkBlue, 1), ColourAndLink(1, 0)));
}

TEST_F(DisplayListWalk, ManyHyperlinksAfterOneTextDoNotMultiplyTheOutput) {
    constexpr std::size_t kCount = 1000;
    AddText();
    for (std::size_t i = 0; i < kCount; ++i) {
        Add(kLineItem, kLine);
        AddLink(L"target");
    }
    Render();
    // Repeating everything since the text for each link would draw 1 + 2 + ... + 1000 = 500500
    // extra lines. The 1000 lines drawn once leave room for fewer than 1000 repeated ones.
    EXPECT_LT(host.shapes.size(), 2 * kCount);
    EXPECT_EQ(host.openLink, 0);
}

}  // namespace
