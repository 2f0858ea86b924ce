/*
 * Checks what a drawing restore draws and reports besides overlays: edges and items, texts, links,
 * views and sheets, across the format versions. Shapes are told apart by the x at which they
 * begin, which is why the tests give views and lines distinct x values and compare them through
 * Starts. Most tests describe a drawing and call Draw; those on damaged data replace a stream of
 * the written document first. Page numbers count from 1, while sheet numbers in `drawing` count
 * from 0.
 */
#include <limits>

#include "tests/restore/drawing_fixture.h"

namespace {

using support::DrawingView;
using testing::ElementsAre;
using testing::IsEmpty;

/// Each side of every gate in a drawing's streams.
std::vector<unsigned> GatedVersions() {
    // 629 and 9000 are the two ends of the range. Each gate adds the version just below it and its
    // own, so neighbouring gates such as 1500 and 1501 repeat a version, which does no harm.
    std::vector<unsigned> versions{629, 9000};
    for (const unsigned gate :
         {709,  761,  767,  777,  808,  916,  922,  1008, 1031, 1171, 1181, 1216, 1236, 1290, 1298, 1303, 1327, 1331,
          1337, 1500, 1501, 1835, 1858, 1861, 1876, 1882, 1891, 1902, 1950, 1951, 2012, 2016, 2020, 2033, 2068, 2079,
          2102, 2139, 2283, 2319, 2336, 2346, 2366, 2438, 2443, 2470, 2501, 2564, 2606, 2607, 2608, 2627, 2650, 2688,
          2749, 2754, 2755, 2758, 2771, 2784, 2788, 2796, 2933, 3006, 3065, 3160, 3217, 3231, 3238, 3259, 3288, 3292,
          3668, 3800, 3890, 3932, 3946, 3954, 3983, 4100, 4152, 4225, 4248, 4324, 4400, 4533, 4557, 4571, 4605, 4606,
          4785, 4788, 4819, 4838, 4853, 5192, 5194, 5244, 5246, 6000, 6191, 6221, 6234, 7000, 8000, 8800}) {
        versions.insert(versions.end(), {gate - 1, gate});
    }
    return versions;
}

class DrawingRestore : public DrawingFixture {
protected:
    /// A view with one edge that begins at `x` on the sheet.
    DrawingView& AddView(int sheet, double x) {
        // The edge is given relative to the view's position, so it begins at x + 0 on the sheet.
        // The rectangle reaches from x to x + 1 and from 0 to 2.
        return drawing.views.emplace_back(DrawingView{
            .sheet = sheet, .rectangle = {x, 0, x + 1, 2}, .position = {x, 0, 0}, .edges = {{{{0, 0, 0}, {1, 1, 0}}}}});
    }

    std::vector<double> Starts() const {
        std::vector<double> starts;
        // A shape without points makes at() throw, which fails the test.
        for (const auto& shape : host.shapes) starts.push_back(shape.points.at(0).x);
        return starts;
    }

    std::vector<std::wstring> Links() const {
        std::vector<std::wstring> links;
        for (const SLinkRecord& link : host.navigationLinks) {
            // The level and mark come first without a separator: "12Sheet1|PAGE=1" is level 1,
            // mark 2, label Sheet1.
            links.push_back(std::to_wstring(link.level) + std::to_wstring(link.mark) + link.label + L'|' + link.target);
        }
        return links;
    }
};

// The document holds one of as many kinds of records as possible, numbered by their x from 1 to 9.
// A field that is read too early, too late or with the wrong size shifts everything after it, so
// the full sequence appears only if the reader stays in step. New gates belong in GatedVersions,
// new kinds of records here.
TEST_F(DrawingRestore, EveryVersionReadsInStep) {
    auto& items = drawing.sheets[1].items;
    items.LineStyle(L"HIDDEN", 0, 1, 4).Pen(0xFF).BeginGroup(true).Marker({1, 0, 0}, 0).Line({2, 0, 0}, {});
    items.Polyline({{3, 0, 0}, {}}).Polygon({{4, 0, 0}, {}}, true).Arc({}, {}, {5, 0, 0}).Ellipse({6, 0, 0}, 2, 1);
    items.Font(L"Arial", 0.01).Text({}, L"text").Hyperlink(L"target").Note({}, L"note", 0.01F);
    items.Symbol({}, L"no", L"symbol", 0.01).EndGroup();
    drawing.layers = {{4, L"Layer"}};
    drawing.lineFonts = {{L"Visible", {L"CONTINUOUS", 1}}};
    drawing.models = {{support::Cuboid({1, 1, 1})}};
    drawing.objects.resize(2, {.streams = {{L"CONTENTS", {1}}}, .sheet = 1});
    drawing.pictures = {{.width = 1, .height = 1, .pixels = {1, 2, 3}, .sheet = 1}};
    drawing.references = {{L"unlinked", false}, {L"part"}};
    // This view must be read past but not drawn, so 99 may not turn up among the starts.
    AddView(0, 99).edgesAreFlat = true;
    DrawingView& view = AddView(1, 8);
    view.items.Line({7, 0, 0}, {});
    view.edges[0].component = 3;
    // The second edge begins at 1 within a view at 8, hence 9 on the sheet. It brings a style of
    // its own.
    view.edges.push_back({.points = {{1, 0, 0}}, .style = {{{L"CENTER", 2}, 0xFF00}}});
    // The override is for component 3, which the first edge was given above.
    view.overrides = {{{3}, {L"CHAIN", 4}, 0xAB}};
    view.model = 0;
    view.componentNames = {L"name"};
    view.boundary = {{}, {1, 1, 0}};

    for (const unsigned version : GatedVersions()) {
        SCOPED_TRACE(version);
        ASSERT_EQ(Draw(version, 2), kRestored);
        ASSERT_THAT(Starts(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
        EXPECT_THAT(host.AllTexts(), ElementsAre(L"text", L"text", L"note"));
        // The hyperlink repeats the text before it with a link attached. Draw does not empty
        // linkGroups, so the number is compared with the present size and not with a constant.
        EXPECT_EQ(host.texts.at(1).link, std::ssize(host.linkGroups));
        // Overrides are absent from version 2606 up to 2757, and the edge falls back to the line
        // font there.
        const bool hasOverrides = (version >= 777 && version < 2606) || version >= 2758;
        // Widths are one more than the number in the font: CHAIN with 4 gives 5, the Visible font
        // with 1 gives 2. Before 767 that font has no effect and the width is 1.
        EXPECT_EQ(host.shapes[7].width, hasOverrides ? 5 : version >= 767 ? 2 : 1);
        EXPECT_EQ(host.shapes[7].colour, hasOverrides && version >= 1171 ? 0xAB : 0);
        EXPECT_EQ(host.shapes[8].colour, version >= 761 ? 0xFF00 : 0);
        // Both objects appear in all versions, the picture from 1861 on and the model view from
        // 4400 on.
        EXPECT_EQ(host.overlays.size(), 2U + (version >= 1861) + (version >= 4400));
        EXPECT_EQ(Links().back(), L"12part|DOC=part");
    }
    EXPECT_EQ(host.layers.at(0).name, L"Layer");
}

// A first argument of 1 asks for a scan, which fills in the count, the ranges and the active
// sheet. No options are needed, and the lines, objects and links in the drawing must not reach the
// host.
TEST_F(DrawingRestore, AScanReportsTheSheetsAndDrawsNothing) {
    drawing.sheets = {{L"A", 0.4, 0.2}, {L"B-Active"}, {L"C"}};
    drawing.sheets[0].items.Line({}, {});
    drawing.objects = {{.streams = {{L"CONTENTS", {1}}}}};
    AddView(0, 1);
    // Before 767 the sheet comes out as 0.3 by 0.25 instead of its own size. From 2501 on the
    // ending "-Active" marks the active sheet, counted from 1; zero means that none is known.
    const std::tuple<unsigned, int, CQorPoint> cases[] = {
        {766, 0, {0.3, 0.25, 0}}, {2500, 0, {0.4, 0.2, 0}}, {2501, 2, {0.4, 0.2, 0}}};
    for (const auto& [stored, expectedActive, corner] : cases) {
        std::vector<CQorRange> ranges;
        int active = 0;
        int count = 0;
        long version = 0;
        EXPECT_EQ(Open(drawing.ToDocument(stored)).Restore(1, &ranges, &active, 1, &count, version, 0, nullptr),
                  kRestored);
        EXPECT_EQ(std::tuple(count, ranges.size(), active), std::tuple(3, 3U, expectedActive));
        EXPECT_EQ(ranges.at(0), CQorRange({}, corner));
    }
    EXPECT_THAT(host.shapes, IsEmpty());
    EXPECT_THAT(host.navigationLinks, IsEmpty());
}

TEST_F(DrawingRestore, LinksNameTheDocumentItsSheetsAndItsReferences) {
    drawing.sheets = {{L""}, {L"Layout-Active"}};
    drawing.references = {{L"x/y\\z.sldprt"}, {L"unlinked", false}, {L""}};
    // Page 3 does not exist, yet the restore succeeds and the links are complete. A sheet without
    // a name is called by its number, the "-Active" ending is cut off, and a label is what follows
    // the last separator of either kind. References that are unlinked or empty get no link.
    ASSERT_EQ(Draw(7000, 3), kRestored);
    EXPECT_THAT(Links(), ElementsAre(L"01Plan|", L"12Sheet1|PAGE=1\nFIT=BOTH", L"12Layout|PAGE=2\nFIT=BOTH",
                                     L"12z.sldprt|DOC=x/y\\z.sldprt"));

    // The last reference is cut off by a bad object tag.
    drawing.references.pop_back();
    support::Bytes definition = drawing.Definition(7000);
    std::fill(definition.end() - 56, definition.end(), 0x70);
    ASSERT_EQ(Draw(Open(drawing.ToDocument(7000).Add(L"Contents\\Definition", definition))), kRestored);
    // The document and its two sheets keep their links, and damage to this stream does not fail
    // the restore.
    EXPECT_EQ(Links().size(), 3U);
}

// Back references keep the stream small, but 2000 links with a path of 200000 characters each
// would copy 400 million characters. The number of links must therefore stop growing long before
// 2000, without dropping to nothing.
TEST_F(DrawingRestore, ManyReferencesToOneLongPathDoNotMultiplyIt) {
    constexpr unsigned kCount = 2000;
    support::ArchiveWriter writer(7000);
    writer.Zeros(36)
        .Object("moDrawing_c")
        .NullObject()
        .Object("moExtObjectList_c")
        .Word(kCount)
        .Object("moExtObject_c");
    // The number has to be fetched here, before the objects nested in this one are written and
    // become the last.
    const std::uint32_t reference = writer.LastObject();
    writer.NullObject().Object("moCStringHandle_c").String(std::wstring(200000, L'x')).Zeros(12).Word(1).Zeros(23);
    for (unsigned i = 1; i < kCount; ++i) writer.Reference(reference);
    ASSERT_EQ(Draw(Open(drawing.ToDocument(7000).Add(L"Contents\\Definition", writer.Zeros(64).Data()))), kRestored);
    EXPECT_THAT(host.navigationLinks.size(), testing::AllOf(testing::Gt(10U), testing::Lt(100U)));
}

// The index counts from 0 among the views of the page's own sheet, so 1 means the view at 30 and
// not the one at 20. With an index set, neither the sheet's own line at 5 nor its object is drawn.
TEST_F(DrawingRestore, TheViewIndexPicksOneViewOfTheSheet) {
    drawing.sheets[1].items.Line({5, 0, 0}, {});
    drawing.objects = {{.streams = {{L"CONTENTS", {1}}}, .sheet = 1}};
    AddView(1, 10);
    AddView(0, 20);
    AddView(1, 30);
    options.viewIndex = 1;
    options.drawViewOutlines = true;
    ASSERT_EQ(Draw(7000, 2), kRestored);

    // Both shapes belong to the chosen view: first its outline, then its edge.
    ASSERT_THAT(Starts(), ElementsAre(30, 30));
    EXPECT_THAT(host.shapes[0].points, ElementsAre(CQorPoint(30, 0, 0), CQorPoint(31, 0, 0), CQorPoint(31, 2, 0),
                                                   CQorPoint(30, 2, 0), CQorPoint(30, 0, 0)));
    EXPECT_THAT(host.overlays, IsEmpty());
    ASSERT_EQ(host.views.size(), 3U);
    // Views that are not drawn are reported as well. The number counts from 1 and the name from 0,
    // so number 2 goes with "View 1".
    EXPECT_EQ(std::tuple(host.views[1].number, host.views[1].name, host.views[2].name), std::tuple(2, L"View 1", L""));
    EXPECT_EQ(host.views[1].range, CQorRange({30, 0, 0}, {31, 2, 0}));
}

// In mode 0 a tangent edge uses the Visible font (width 1 + 1), in mode 1 the TanVisible font (3 +
// 1), and in mode 5 it is not drawn. A hidesTangents of 7 suppresses it in both modes tried.
TEST_F(DrawingRestore, AViewsTangentSettingsChooseHowItsTangentEdgesAreDrawn) {
    drawing.lineFonts = {{L"Visible", {L"CONTINUOUS", 1}}, {L"TanVisible", {L"PHANTOM", 3}}};
    DrawingView& view = AddView(0, 10);
    view.edges[0].list = support::ViewEdge::kTangent;
    using Pen = std::pair<double, int>;
    const struct {
        int hides, mode;
        std::vector<Pen> pens;
    } cases[] = {{0, 0, {{2, kQorContinuous}}}, {0, 1, {{4, kQorPhantom}}}, {0, 5, {}}, {7, 0, {}}, {7, 1, {}}};
    for (const auto& [hides, mode, pens] : cases) {
        std::tie(view.hidesTangents, view.tangentMode) = std::pair(hides, mode);
        ASSERT_EQ(Draw(), kRestored);
        std::vector<Pen> drawn;
        for (const auto& shape : host.shapes) drawn.emplace_back(shape.width, shape.lineStyle);
        EXPECT_EQ(drawn, pens) << hides << ", " << mode;
    }
}

// With a radius of 2 and a scale of 0.5, the centre (2, 4) lands at (10 + 1, 0 + 2) and the square
// reaches 1 to each side. A negative radius means that there are no bounds, and the rectangle is
// used.
TEST_F(DrawingRestore, AViewsRangeIsASquareAboutItsModelOrElseItsRectangle) {
    DrawingView& view = AddView(0, 10);
    view.scale = 0.5;
    view.boundsCentre = {2, 4, 0};
    for (const auto& [radius, range] :
         {std::pair(2.0, CQorRange({10, 1, 0}, {12, 3, 0})), std::pair(-1.0, CQorRange({10, 0, 0}, {11, 2, 0}))}) {
        view.boundsRadius = radius;
        ASSERT_EQ(Draw(), kRestored);
        EXPECT_EQ(host.views.at(0).range, range) << radius;
    }
}

// Nothing may carry over from one page to the next. The font set on the first sheet serves the
// text in that sheet's view, but on the second sheet there is none and the text is left out. Going
// back to page 1 must give the first result again.
TEST_F(DrawingRestore, OneObjectRestoresSheetAfterSheet) {
    drawing.sheets[0].items.Font(L"Arial", 0.01);
    drawing.objects = {{.streams = {{L"CONTENTS", {1}}}}};
    AddView(0, 10).items.Text({}, L"in the sheet's font");
    AddView(1, 20).items.Text({}, L"without a font");
    for (const unsigned version : {3000, 8000}) {
        const CSLDDisplayList list = Open(drawing.ToDocument(version));
        for (const int page : {1, 2, 1}) {
            ASSERT_EQ(Draw(list, page), kRestored);
            EXPECT_EQ(Starts(), std::vector{page == 1 ? 10.0 : 20.0});
            EXPECT_EQ(host.texts.size(), page == 1 ? 1U : 0U);
        }
        EXPECT_EQ(host.overlays.at(0).overlay.GetName(), "0x00010001");
    }
}

TEST_F(DrawingRestore, AStreamThatEndsEarlyFails) {
    drawing.sheets[0].items.Line({}, {});
    drawing.objects = {{.streams = {{L"CONTENTS", {1}}}}};
    drawing.models = {{support::Cuboid({1, 1, 1})}};
    AddView(0, 1).model = 0;
    const std::pair<std::wstring, support::Bytes> streams[] = {{L"Contents\\DisplayLists", drawing.DisplayLists(8000)},
                                                               {L"Contents\\VBLists", drawing.ViewArrays(8000)}};
    for (const auto& [name, whole] : streams) {
        // Steps of 23 bytes let the cuts fall at many different places within the records. The
        // next Draw also checks that a failed restore left no temporary file behind.
        for (auto size = std::ssize(whole) - 1; size > 0; size -= 23) {
            const support::Bytes cut(whole.begin(), whole.begin() + size);
            EXPECT_EQ(Draw(Open(drawing.ToDocument(8000, false).Add(name, cut))), kRestoreFailed) << size;
        }
    }
}

// A missing stream is a drawing without edges; one that is present but cannot be unpacked is an
// error.
TEST_F(DrawingRestore, ViewArraysThatCannotBeDecodedFailButMissingOnesDoNot) {
    constexpr const wchar_t* kViewArrays = L"Contents\\VBLists__ZLB";
    AddView(0, 10);
    support::Document document = drawing.ToDocument(8000);
    EXPECT_EQ(Draw(Open(document.Add(kViewArrays, support::Bytes(40, 1)))), kRestoreFailed);
    // Removes the bad stream added above along with any other of that name.
    std::erase_if(document.streams, [&](const auto& stream) { return stream.first == kViewArrays; });
    EXPECT_EQ(Draw(Open(document)), kRestored);
    EXPECT_THAT(host.shapes, IsEmpty());
}

// Model 1 is one past the end, -2 is below any index, and the largest int as a sheet number would
// overflow if one were added to it. Views with a wrong model keep their edges and just lose the
// overlay.
TEST_F(DrawingRestore, ListsNeedNotAgreeWithTheViews) {
    drawing.models = {{support::Cuboid({1, 1, 1})}};
    AddView(0, 10).model = 1;
    AddView(std::numeric_limits<int>::max(), 20).model = 0;
    AddView(0, 30).model = -2;
    ASSERT_EQ(Draw(), kRestored);
    EXPECT_THAT(Starts(), ElementsAre(10, 30));
    EXPECT_THAT(host.overlays, IsEmpty());

    // The arrays come from a drawing with the first view alone, so the third view has none. It
    // loses its edge at 30 but still draws its own item, whose x of 31 is on the sheet and not
    // relative to the view.
    const support::Drawing withOneBucket{.views = {drawing.views[0]}};
    drawing.views[2].items.Line({31, 0, 0}, {});
    ASSERT_EQ(Draw(Open(drawing.ToDocument(7000, false).Add(L"Contents\\VBLists", withOneBucket.ViewArrays(7000)))),
              kRestored);
    EXPECT_THAT(Starts(), ElementsAre(10, 31));
}

}  // namespace
