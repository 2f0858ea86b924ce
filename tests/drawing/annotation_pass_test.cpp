/*
 * Feeds hand-made display lists to the builder's annotation pass and checks the entities that the
 * host receives. Items are appended in drawing order, because pens, line styles and fonts act on
 * what comes after them; Build then runs the pass over the whole list. Entity 0 is the group and
 * the drawn content starts at entity 1. The tests cover where the output is cut into entities, how
 * arcs and parabolas are converted, and how texts and symbols are placed, turned and sized.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/builder.h"
#include "tests/drawing/text/text_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class Annotations : public TextFixture {
protected:
    // The template takes any payload, so the caller must pair the item type with the struct that
    // belongs to it.
    template <class Payload>
    void Add(EDisplayItemType type, const Payload& payload) {
        list.AddTail({type, &payload});
    }

    void AddNote(std::wstring_view text, const mgXform_c* transform, std::span<const float> advances = {},
                 double angle = 0.0) {
        Add(kNoteItem, uoDisplayNote_c{{1, 2, 3}, transform, angle, 0, advances, text});
    }

    void Build() { EXPECT_TRUE(builder.BuildAnnotations(host.Handle(), &host.table, {&list})); }

    // Expects the group plus a single entity of content. The reference points into the host, so it
    // must be read before another Build adds entities.
    const CZoltPMIEntity& BuildOneEntity() {
        Build();
        EXPECT_EQ(host.entities.size(), 2U);
        return host.entities.at(1).content;
    }

    /// Takes the x axis to y, y to z and z to x.
    static mgXform_c SidePlane() {
        mgXform_c plane;
        plane.frame = mgFrame_c(mgVector_c::YAxis(), mgVector_c::ZAxis(), mgVector_c::XAxis());
        // The offset is there to be ignored: the tests that use this plane expect positions built
        // on the item's own (1, 2, 3), with only the axes taken from the plane.
        plane.translation.Set(7, 8, 9);
        return plane;
    }

    DisplayList list;
    CSLDDisplayListBuilder builder;
};

TEST_F(Annotations, PensAndLineStylesCutTheOutputIntoEntitiesOfOneHiddenGroup) {
    const mgPoint_c corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    uoDisplayPen_c pen;
    pen.colourSource = 23;
    pen.colour = 0xFF;
    uoDisplayLineStyle_c lineStyle;
    lineStyle.colour = 0xFF00;

    Add(kLineItem, uoDisplayLine_c{corners[0], corners[1]});
    Add(kPenItem, pen);
    // The repeated pen must not leave an empty entity behind, so three drawn items give three
    // entities beside the group.
    Add(kPenItem, pen);
    Add(kPolylineItem, uoDisplayPolyline_c{corners});
    Add(kLineStyleItem, lineStyle);
    Add(kPolygonItem, uoDisplayPolygon_c{0, 0, corners});
    Build();

    ASSERT_EQ(host.entities.size(), 4U);
    // The line precedes any pen and gets the default colour. For the pen, the source 23 is itself
    // the colour and 0xFF is not used. The polygon's three corners become four points because the
    // outline is closed.
    const std::pair<QorColour, std::size_t> expected[] = {{0xC0C0C0, 2}, {23, 3}, {0xFF00, 4}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& entity = host.entities[i + 1];
        EXPECT_EQ(entity.parent, host.entities[0].id);
        EXPECT_EQ(entity.content.GetPolylines().at(0).attribute.colour, expected[i].first);
        EXPECT_EQ(entity.content.GetPolylines().at(0).points.size(), expected[i].second);
    }
    const auto& group = host.NodeNamed(L"Annotations");
    EXPECT_EQ(group.kind, CZoltPMIEntity::kGroupKind);
    EXPECT_FALSE(group.Attribute<bool>(JORB_ATTRIB_VISIBLE));
    EXPECT_TRUE(group.Attribute<bool>(PMI_ATTRIB_RENDERABOVEMODEL));
}

// A pen, a polygon without corners and a second text item draw nothing, so no group is made
// either. The list is then extended, not cleared, and built again with the insert function set to
// null; the pass must still succeed, but set no attributes.
TEST_F(Annotations, WithoutAGroupNoAttributesAreSet) {
    uoDisplayText_c text;
    text.text = L"a";
    Add(kPenItem, uoDisplayPen_c{});
    Add(kPolygonItem, uoDisplayPolygon_c{});
    Add(kSecondTextItem, text);
    Build();
    EXPECT_TRUE(host.entities.empty());

    Add(kTextItem, text);
    host.table.QORX_InsertPMIEntity = nullptr;
    Build();
    EXPECT_TRUE(host.nodes.at(0).attributes.empty());
}

TEST_F(Annotations, ArcsRunCounterClockwiseFromStartToEnd) {
    // Seen from the centre (1, 0, 0), the start lies along +y and the end along +x.
    // Counter-clockwise that is three quarters of a turn, so the range ends at 1.5 pi, measured
    // from the start direction. The next arc starts where it ends and counts as a full circle.
    Add(kArcItem, uoDisplayArc_c{{1, 2, 0}, {3, 0, 0}, {1, 0, 0}, mgVector_c::ZAxis()});
    Add(kArcItem, uoDisplayArc_c{{1, 2, 0}, {1, 2, 0}, {1, 0, 0}, mgVector_c::ZAxis()});
    // The start is at parameter pi/2 and the end at 0, which is raised to 2 pi so that the range
    // never runs backwards.
    Add(kEllipseItem, uoDisplayEllipse_c{{0, 1, 0}, {4, 0, 0}, {}, mgVector_c::XAxis(), mgVector_c::YAxis(), 4, 1});
    // Off its axes, a point's parameter tells the major radius from the minor one.
    const double diagonal = std::sqrt(0.5);
    // Dividing by the radii 4 and 1 gives equal parts, hence pi/4. The plain angle of the point
    // would be about 0.245.
    Add(kEllipseItem, uoDisplayEllipse_c{
                          {4 * diagonal, diagonal, 0}, {-4, 0, 0}, {}, mgVector_c::XAxis(), mgVector_c::YAxis(), 4, 1});
    const auto& arcs = BuildOneEntity().GetArcs();

    ASSERT_EQ(arcs.size(), 4U);
    EXPECT_THAT(arcs[0].direction, IsAt(0, 1, 0));
    EXPECT_EQ(arcs[0].radius, 2.0);
    EXPECT_DOUBLE_EQ(arcs[0].range.second, 1.5 * kPi);
    EXPECT_EQ(arcs[1].range, std::pair(0.0, 2 * kPi));
    EXPECT_THAT(arcs[2].normal, IsAt(0, 0, 1));
    EXPECT_EQ(arcs[2].ratio, 4.0);
    EXPECT_DOUBLE_EQ(arcs[2].range.first, 0.5 * kPi);
    EXPECT_DOUBLE_EQ(arcs[2].range.second, 2 * kPi);
    EXPECT_DOUBLE_EQ(arcs[3].range.first, 0.25 * kPi);
    EXPECT_DOUBLE_EQ(arcs[3].range.second, kPi);
}

TEST_F(Annotations, AParabolaMayOpenInAnyDirectionAndHasABoundedNumberOfPoints) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    // y = x^2 / 4, whose axis has no x component.
    Add(kParabolaItem, uoDisplayParabola_c{{0, 1, 0}, {}, {4, 4, 0}, {-2, 1, 0}, mgVector_c::ZAxis()});
    // The distance between these ends overflows a double, yet the number of points must stay at
    // 51. The default parabola below has its focus on its apex and shrinks to one point.
    Add(kParabolaItem, uoDisplayParabola_c{{0, 1, 0}, {}, {kHuge, 0, 0}, {-kHuge, 0, 0}, mgVector_c::ZAxis()});
    Add(kParabolaItem, uoDisplayParabola_c{});
    const auto& curves = BuildOneEntity().GetPolylines();

    ASSERT_EQ(curves.at(0).points.size(), 51U);
    EXPECT_THAT(curves[0].points.front(), IsAt(-2, 1, 0));
    EXPECT_THAT(curves[0].points.back(), IsAt(4, 4, 0));
    for (const CQorPoint& point : curves[0].points) EXPECT_THAT(point, IsAt(point.x, point.x * point.x / 4, 0));
    EXPECT_EQ(curves.at(1).points.size(), 51U);
    EXPECT_THAT(curves.at(2).points, testing::ElementsAre(IsAt(0, 0, 0)));
}

TEST_F(Annotations, TextsFaceTheViewInTheFontThatWasCurrent) {
    CQorTransform view({1, 0, 0}, -kPi / 2);
    view.Translate(5, 6, 7);
    builder.SetViewTransform(view);
    uoDisplayText_c text;
    text.text = L"ab";
    text.angle = kPi / 2;
    // Bottom right, with flags above the code that the layout does not take.
    text.anchor = 0x70000 + 4;
    const float advances[] = {1.0F, 2.0F, 3.0F};
    // Too small to be snapped to pixels, as the builder's version 0 would have it.
    font.height = 0.002;

    Add(kTextItem, text);
    Add(kFontItem, font);
    Add(kTextItem, text);
    AddNote(L"abc", nullptr, advances);
    const auto& texts = BuildOneEntity().GetTexts();

    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[0].attribute.size, 0.0);
    // Unturned, the text would read along x with z as its up direction. The quarter turn takes its
    // x axis to z and its y axis to -x.
    EXPECT_THAT(texts[1].xAxis, IsAt(0, 0, 1));
    EXPECT_THAT(texts[1].yAxis, IsAt(-1, 0, 0));
    // The right anchor moves the text back by 0.002 along its own x axis. The view's translation
    // (5, 6, 7) has no effect here.
    EXPECT_THAT(texts[1].position, IsAt(0, 0, -0.002));
    EXPECT_DOUBLE_EQ(texts[1].attribute.size, 0.002 * 0.76);
    EXPECT_THAT(texts[2].xAxis, IsAt(1, 0, 0));
    // The advances add up to 6, so the note is stretched by 6 / 0.003 = 2000 and its size becomes
    // 4.528.
    EXPECT_DOUBLE_EQ(texts[2].attribute.size, 0.002 * (6.0 / 0.003) * 1.132);
}

TEST_F(Annotations, ANoteWithItsOwnPlaneIsScaledWithTheModelAndNotFitted) {
    const mgXform_c plane = SidePlane();
    const float advances[] = {5.0F};
    builder.SetModelScale(3.0);
    Add(kFontItem, font);
    AddNote(L"a", &plane, advances, kPi / 2);
    const auto& text = BuildOneEntity().GetTexts().at(0);

    EXPECT_THAT(text.position, IsAt(1, 2, 3));
    // The plane takes x to y and y to z; the quarter turn then makes the text read along z, with
    // -y as its up direction. The model scale 3 shows in the length of the axes, while the size
    // below stays free of both the scale and the advance of 5.
    EXPECT_THAT(text.xAxis, IsAt(0, 0, 3));
    EXPECT_THAT(text.yAxis, IsAt(0, -3, 0));
    EXPECT_DOUBLE_EQ(text.attribute.size, 2 * 0.76);
}

TEST_F(Annotations, ASymbolLiesInItsPlaneAndIsMirroredByANegativeSize) {
    host.table.QORX_GetTextExtentById = [](unsigned, const wchar_t*, unsigned long, int, double, double,
                                           const std::vector<double>&, double* top, double* width, double* bottom) {
        *top = 1.5;
        *width = 0.5;
        *bottom = -0.5;
        return 1;
    };
    const mgXform_c plane = SidePlane();
    Add(kFontItem, font);
    Add(kSymbolTextItem, uoDisplaySymbolText_c{{1, 2, 3}, &plane, 1, 0.0, 1.0, L"MOD", L"MMC"});
    Add(kSymbolTextItem, uoDisplaySymbolText_c{{1, 2, 3}, &plane, 1, 0.0, -1.0, L"MOD", L"MMC"});
    const auto& entity = BuildOneEntity();

    constexpr double kUnit = 2 * 0.95;
    const CSLDSymbolDef stored = DefinitionOf(L"<MOD-MMC>");
    const CSLDSymbolArc& circle = stored.arcs.at(0);
    const auto& arcs = entity.GetArcs();
    // The plane puts the symbol's x on the world's y and its y on the world's z. A negative size
    // flips only the symbol's y, so the second circle differs in the sign of the last term.
    EXPECT_THAT(arcs.at(0).centre, IsAt(1, 2 + kUnit * circle.centre.x, 3 + kUnit * circle.centre.y));
    EXPECT_THAT(arcs.at(1).centre, IsAt(1, 2 + kUnit * circle.centre.x, 3 - kUnit * circle.centre.y));
    EXPECT_THAT(arcs[0].normal, IsAt(1, 0, 0));
    EXPECT_DOUBLE_EQ(arcs[0].radius, kUnit * circle.radius);
    EXPECT_EQ(arcs[0].range, std::pair(circle.startAngle, circle.endAngle));

    const CQorPoint centre = stored.texts.at(0).position;
    // The text is centred on its point: half the width 0.5 is 0.25, and the middle between top 1.5
    // and bottom -0.5 is 0.5.
    EXPECT_THAT(entity.GetTexts().at(0).position, IsAt(1, 2 + kUnit * centre.x - 0.25, 3 + kUnit * centre.y - 0.5));
}

}  // namespace
