/*
 * Builds small drawings, runs the viewer on them and checks its report, messages and painted
 * output. A test describes sheets, views, models and pictures in a Drawing; View saves it in the
 * sandbox and runs the viewer, and Paint also asks for a PNG and loads it, so that the test can
 * probe colours at points of the sheet. Drawings hold lengths in metres, while probes are in
 * millimetres from the sheet's lower left corner. File names are reused within a test, so a later
 * run overwrites the output of an earlier one.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cairo.h>
#include <gmock/gmock.h>

#include "tests/support/drawing_writer.h"
#include "tests/support/expected_report.h"
#include "tests/viewer/run_viewer.h"

namespace {

using support::DisplayItems;
using support::Drawing;
using testing::HasSubstr;

// As the picture has them: 0xRRGGBB.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// Colours given to the drawing run the other way, 0xBBGGRR: a line styled with 0x0000FF is
// expected as kRed.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

/// Whether a pixel shows a line, which may cover it only in part.
bool IsInk(std::uint32_t colour) {
    // Each channel has to be below 0x40: 0x3F3F3F is ink and 0x404040 is not.
    return (colour & 0xC0C0C0) == 0;
}

// Takes millimetres and gives the metres that the drawing stores.
CQorPoint Mm(double x, double y, double z = 0.0) {
    return CQorPoint(x, y, z) * 0.001;
}

/// A sheet of 200 by 100 mm, which a PNG shows with ten pixels to the millimetre.
support::DrawingSheet SheetWith(const DisplayItems& items, const std::wstring& name = L"Sheet1") {
    return {name, 0.2, 0.1, items};
}

DisplayItems BlackPen() {
    return DisplayItems().Pen(0);
}

class Png {
public:
    explicit Png(const std::filesystem::path& file)
        : m_image(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}

    int Width() const { return cairo_image_surface_get_width(m_image.get()); }
    int Height() const { return cairo_image_surface_get_height(m_image.get()); }

    /// The colour at a point of the sheet, in millimetres.
    std::uint32_t At(double x, double y) const {
        // Rows count from the top and y from the bottom, so y = 90.8 on a sheet of 1000 rows is
        // row 1000 - 908 = 92. Nothing checks the range: x has to stay below the sheet's width,
        // and y between 0.1 and its height, because y = 0 would give the row after the last.
        return Pixel(static_cast<int>(x * kPixelsPerMm), Height() - static_cast<int>(y * kPixelsPerMm));
    }

    /// The box around all that is not white, in millimetres.
    CQorRange Ink() const {
        // Stays empty when the whole picture is white. Otherwise the box is made of the upper left
        // corners of the pixels, which makes it exact to a tenth of a millimetre.
        CQorRange ink = CQorRange::Empty();
        for (int row = 0; row < Height(); ++row) {
            for (int column = 0; column < Width(); ++column) {
                const CQorPoint point(column / kPixelsPerMm, (Height() - row) / kPixelsPerMm, 0.0);
                if (Pixel(column, row) != kWhite) ink.Union({point, point});
            }
        }
        return ink;
    }

private:
    // Holds for a sheet 200 mm wide. The square sheet of 100 mm also comes out 2000 pixels wide,
    // which is twenty to the millimetre, so At and Ink would be wrong there.
    static constexpr double kPixelsPerMm = 10.0;

    std::uint32_t Pixel(int column, int row) const {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(m_image.get()));
        // The mask drops the top byte, which holds alpha or nothing of meaning. Indexing by width
        // alone works because a pixel takes four bytes and such rows need no padding. A surface
        // without data reads as white, so a check for white alone does not prove that a picture
        // was loaded.
        return pixels != nullptr ? pixels[row * Width() + column] & kWhite : kWhite;
    }

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_image;
};

class ViewerDrawing : public testing::Test {
protected:
    // Saves the drawing under a fixed name and passes that path as the last argument, after the
    // options of the caller.
    ViewerRun View(const Drawing& drawing, std::vector<std::string> arguments) const {
        drawing.ToDocument(7000).WriteCompoundFile(m_sandbox.Path("drawing.slddrw"));
        arguments.push_back(m_sandbox.Path("drawing.slddrw"));
        return RunViewer(m_sandbox, arguments);
    }

    Png Paint(const Drawing& drawing, std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.end(), {"-o", m_sandbox.Path("sheet.png")});
        // An EXPECT, because an ASSERT returns without a value and cannot stand in a function that
        // returns a Png.
        EXPECT_EQ(View(drawing, arguments).status, 0);
        // The pixels are in memory from here on, so a Png stays valid when the next call
        // overwrites the file.
        return Png(m_sandbox.Path("sheet.png"));
    }

    support::Sandbox m_sandbox;
};

TEST_F(ViewerDrawing, ReportsEverySheetAndWritesAPageForEach) {
    // The lone surrogate 0xD800 is no character and has to arrive in the report as U+FFFD. The
    // suffix "-Active" marks the active sheet and is not part of its reported name. The view's
    // sheet index counts from zero, whereas activeSheet in the report counts from one.
    const Drawing drawing{
        .sheets = {SheetWith(BlackPen().Font(L"Arial", 0.005).Text(Mm(10, 10), L"\x0416 \xD800"), L"First"),
                   {L"Second-Active"}},
        .views = {{.sheet = 1}},
        .pictures = {{1, 1, {0, 0, 0}}},
        .references = {{L"bracket"}}};
    const auto expected = nlohmann::json::parse(R"({
        "kind": "drawing", "result": 1, "activeSheet": 2, "references": ["DOC=bracket"],
        "sheets": [{"name": "First", "width": 0.2, "height": 0.1, "views": 0, "pictures": 1, "texts": ["\u0416 \uFFFD"]},
                   {"name": "Second", "width": 0.297, "height": 0.21, "views": 1, "pictures": 0}]})");
    const ViewerRun run = View(drawing, {"--json", "-o", m_sandbox.Path("all.pdf")});
    EXPECT_THAT(support::ReportComparison(run.Report(), expected).Differences(), testing::IsEmpty());
    // Page widths are in points: 200 mm / 25.4 * 72 = 566.929 for the first sheet, and 297 mm
    // gives 841.889 for the second, whose size is left at its default.
    EXPECT_THAT(ReadText(m_sandbox.Path("all.pdf")),
                testing::AllOf(HasSubstr("/MediaBox [ 0 0 566.929"), HasSubstr("/MediaBox [ 0 0 841.889")));
}

TEST_F(ViewerDrawing, APictureShowsTheActiveSheetUnlessAnotherIsChosen) {
    const Drawing drawing{.sheets = {SheetWith({}), {L"Square-Active", 0.1, 0.1}}};
    const Png active = Paint(drawing);
    // The longer side is 2000 pixels for either sheet, so the square one is told from the other by
    // its height of 2000 instead of 1000.
    EXPECT_EQ(active.Width(), 2000);
    EXPECT_EQ(active.Height(), 2000);
    EXPECT_EQ(Paint(drawing, {"--sheet", "1"}).Height(), 1000);
    EXPECT_THAT(View(drawing, {"--sheet", "1", "-o", m_sandbox.Path("sheet.svg")}).output,
                testing::EndsWith("\n\nSheet 1, Sheet1: 200 x 100 mm, 0 views, 0 pictures, 0 texts\n"));
    EXPECT_THAT(ReadText(m_sandbox.Path("sheet.svg")), HasSubstr("width=\"566.929"));

    // A sheet number past the last and a solid format for a drawing both count as wrong usage,
    // status 2, rather than as a failure of the document.
    EXPECT_EQ(View(drawing, {"--sheet", "3"}).status, 2);
    EXPECT_EQ(View(drawing, {"-o", m_sandbox.Path("sheet.stl")}).status, 2);
}

TEST_F(ViewerDrawing, PaintsLinesInTheirWidthStyleAndColour) {
    DisplayItems items;
    // The ends lie a kilometre off the sheet on either side, so the line has to survive being cut
    // to the page. Width code 7 is a pen of 2 mm: the line covers y from 89 to 91, hence red at
    // 90.8 and white at 91.3.
    items.LineStyle(L"CONTINUOUS", 0x0000FF, 7).Line(Mm(-1e6, 90), Mm(1e6, 90));
    items.LineStyle(L"HIDDEN", 0, 1).Line(Mm(10, 70), Mm(100, 70));
    // The arguments are start, end and centre. From (70, 30) counter-clockwise to (50, 10) around
    // (50, 30) is three quarters of a circle of radius 20. The missing quarter has its middle at
    // 50 + 14.1 and 30 - 14.1, which is the white probe at (64.1, 15.9).
    items.LineStyle(L"CONTINUOUS", 0, 1).Arc(Mm(70, 30), Mm(50, 10), Mm(50, 30));
    // A filled triangle; the probe at (110, 20) is well inside, away from its outline.
    items.Polygon({Mm(100, 10), Mm(140, 10), Mm(100, 50)}, true);
    const Png png = Paint({.sheets = {SheetWith(items)}});

    EXPECT_EQ(png.At(100, 90.8), kRed);
    EXPECT_EQ(png.At(100, 91.3), kWhite);
    EXPECT_EQ(png.At(10.6, 70), kBlack);
    EXPECT_EQ(png.At(11.6, 70), kWhite) << "the first gap";
    EXPECT_EQ(png.At(30, 30), kBlack);
    EXPECT_EQ(png.At(64.1, 15.9), kWhite) << "the quarter that the arc leaves out";
    EXPECT_EQ(png.At(110, 20), kBlack);
}

TEST_F(ViewerDrawing, DrawsEachWidthWithItsPen) {
    struct Case {
        int code;
        double millimetres;
    };
    // The library's width is one more than the code: the pens of widths 1, 2, 5 and 8, one beyond, and the widest.
    constexpr Case kCases[] = {{0, 0.18}, {1, 0.25}, {4, 0.7}, {7, 2.0}, {9, 4.0}, {30, 10.0}};
    DisplayItems items;
    for (const Case& line : kCases) items.LineStyle(L"CONTINUOUS", 0, line.code).Line(Mm(10, 10), Mm(100, 10));
    ASSERT_EQ(View({.sheets = {SheetWith(items)}}, {"-o", m_sandbox.Path("sheet.svg")}).status, 0);

    const std::string svg = ReadText(m_sandbox.Path("sheet.svg"));
    constexpr double kMillimetresPerPoint = 25.4 / 72.0;
    constexpr std::string_view kStrokeWidth = "stroke-width:";
    std::vector<double> millimetres;
    // Reads the stroke widths in the order in which the SVG holds them, which has to be the order
    // of kCases. The number ends at the first character that stod cannot use.
    for (auto at = svg.find(kStrokeWidth); at != std::string::npos; at = svg.find(kStrokeWidth, at + 1)) {
        millimetres.push_back(std::stod(svg.substr(at + kStrokeWidth.size())) * kMillimetresPerPoint);
    }
    // Has to stop the test on a mismatch, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(millimetres.size(), std::size(kCases));
    for (std::size_t line = 0; line < millimetres.size(); ++line) {
        EXPECT_NEAR(millimetres[line], kCases[line].millimetres, 0.001) << "code " << kCases[line].code;
    }
}

TEST_F(ViewerDrawing, LeavesOutALayerThatIsSwitchedOff) {
    DisplayItems items;
    // The lines differ only in height and in the last argument, the layer, so a missing line at y
    // = 10 can be put down to the hidden layer 7.
    items.LineStyle(L"CONTINUOUS", 0, 1, 7).Line(Mm(0, 10), Mm(50, 10));
    items.LineStyle(L"CONTINUOUS", 0, 1, 3).Line(Mm(0, 20), Mm(50, 20));
    const Png png = Paint({.sheets = {SheetWith(items)}, .layers = {{3, L"On"}, {7, L"Off"}}, .hiddenLayer = 7});
    EXPECT_EQ(png.At(25, 10), kWhite);
    EXPECT_EQ(png.At(25, 20), kBlack);
}

TEST_F(ViewerDrawing, StretchesTextToTheWidthThatTheDocumentStores) {
    for (const float advance : {0.006F, 0.02F}) {
        // The advance is the width of one character in metres. Six characters of 0.006 end at 20 +
        // 36 = 56 mm, and six of 0.02 at 20 + 120 = 140 mm.
        const DisplayItems items = BlackPen().Font(L"No Such Face", 0.01).Note(Mm(20, 50), L"HHHHHH", advance);
        const CQorRange ink = Paint({.sheets = {SheetWith(items)}}).Ink();
        const double character = advance * 1000.0;
        EXPECT_NEAR(ink.min.x, 20.0, character / 5.0);
        EXPECT_NEAR(ink.max.x, 20.0 + 6.0 * character, character / 5.0);
        // The vertical limits are the same for both advances: stretching must change the width of
        // the letters and leave their height alone.
        EXPECT_NEAR(ink.min.y, 52.9, 0.2);
        EXPECT_NEAR(ink.max.y, 62.5, 0.6);
    }
}

// A PDF names an embedded subset with six letters, a plus sign and the face, so the leading plus
// ties the match to the start of the face's name.
TEST_F(ViewerDrawing, SetsTextInTheFreeFaceNearestTheAuthors) {
    // Fontconfig's own choice for Courier New is heavier than the prints.
    const std::pair<const wchar_t*, const char*> faces[] = {{L"Courier New", "+NimbusMonoPS-Regular"},
                                                            {L"Century Gothic", "+URWGothic-Book"}};
    for (const auto& [face, embedded] : faces) {
        const DisplayItems items = BlackPen().Font(face, 0.005).Text(Mm(10, 10), L"Chamber");
        ASSERT_EQ(View({.sheets = {SheetWith(items)}}, {"-o", m_sandbox.Path("sheet.pdf")}).status, 0);
        EXPECT_THAT(ReadText(m_sandbox.Path("sheet.pdf")), HasSubstr(embedded));
    }
}

TEST_F(ViewerDrawing, PaintsPicturesUprightAndUnderTheGraphics) {
    // Pixels of 30 mm make the picture 30 by 90 mm, from (10, 5) to (40, 95). The first pixel is
    // the top one: red covers y from 65 to 95, the clear one 35 to 65 and blue 5 to 35. A picture
    // painted upside down would swap the colours at the first two probes.
    const support::SketchPicture redClearBlue{.width = 1,
                                              .height = 3,
                                              .pixels = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255},
                                              .hasAlpha = true,
                                              .origin = Mm(10, 5),
                                              .pixelSize = 0.03};
    const Png png =
        Paint({.sheets = {SheetWith(DisplayItems().LineStyle(L"CONTINUOUS", 0, 3).Line(Mm(0, 90), Mm(99, 90)))},
               .pictures = {redClearBlue}});
    EXPECT_EQ(png.At(15, 85), kRed);
    EXPECT_EQ(png.At(35, 15), kBlue);
    EXPECT_GT(png.At(25, 50) & kBlue, 0xF0U) << "the sheet shows through";
    // The line crosses the red pixel here, so black shows that the graphics lie over the picture.
    EXPECT_EQ(png.At(30, 90), kBlack);
    EXPECT_EQ(png.At(55, 15), kWhite);
}

TEST_F(ViewerDrawing, ShadesTheNearerComponentInsideTheViewsOutline) {
    const auto cube = [](const wchar_t* name, double z, std::uint32_t colour) {
        return support::Component{
            .name = name, .part = 0, .placement = {Mm(0, 0, z)}, .colour = support::Colour{colour}};
    };
    // Seen from above, the hidden green cube would cover the red one, and the red one covers the
    // blue. The list is not in order of height, so the later blue cube must not simply paint over
    // the red.
    const support::Assembly assembly{
        {support::Cuboid(Mm(40, 40, 40))},
        {cube(L"Near-1@Top", 50, 0x0000FF), cube(L"Far-1@Top", 0, 0xFF0000), cube(L"Hidden-1@Top", 100, 0x00FF00)}};
    const Drawing drawing{.sheets = {SheetWith({})},
                          .views = {{.position = Mm(100, 30),
                                     .type = 3,
                                     .model = 0,
                                     .componentNames = {L"Hidden-1@Top"},
                                     .boundary = {Mm(0, 0), Mm(40, 0), Mm(0, 40)}}},
                          .models = {{assembly}}};
    const Png shaded = Paint(drawing);
    // The shade is left open: the probe needs some red, and no trace of the blue or green cube.
    EXPECT_NE(shaded.At(105, 40) & kRed, 0U);
    EXPECT_EQ(shaded.At(105, 40) & ~kRed, 0U);
    // Inside the square of the cube but outside the triangular outline: the offset from the view's
    // position is (35, 30), and 35 + 30 exceeds the 40 at which the slanted side runs.
    EXPECT_EQ(shaded.At(135, 60), kWhite);

    // With this option the model is drawn as lines: the middle of the face stays white, while the
    // ink still reaches the cube's right side at 100 + 40 = 140 mm.
    const Png projected = Paint(drawing, {"--project-models"});
    EXPECT_EQ(projected.At(105, 40), kWhite);
    EXPECT_NEAR(projected.Ink().max.x, 140.0, 0.5);
}

TEST_F(ViewerDrawing, ShadesAnIsometricViewLightWithTheTopLightest) {
    const support::Assembly whiteCube{{support::Cuboid(Mm(40, 40, 40))},
                                      {{.name = L"Cube-1@Top", .part = 0, .colour = support::Colour{0xFFFFFF}}}};
    // Seen along the diagonal, with y up.
    const double across = 1.0 / std::sqrt(2.0);
    const double down = 1.0 / std::sqrt(6.0);
    const double near = 1.0 / std::sqrt(3.0);
    // Each axis gives the place on the sheet, and the height above it, of one step along that
    // model axis. All three have the same positive height, so the faces at the far ends of x, y
    // and z are the ones in sight.
    const Png png = Paint({.sheets = {SheetWith({})},
                           .views = {{.position = Mm(100, 50),
                                      .xAxis = {across, -down, near},
                                      .yAxis = {0.0, 2.0 * down, near},
                                      .zAxis = {-across, -down, near},
                                      .type = 3,
                                      .model = 0}},
                           .models = {{whiteCube}}});
    // The cube is white, so one channel is enough to tell the shade.
    const auto grey = [&png](double x, double y) { return png.At(x, y) & 0xFF; };
    // The probes are the centres of the faces. For the top it is 40 steps along y and 20 along x
    // and z, which gives 0 across and 32.7 - 16.3 = 16.3 up from (100, 50).
    const std::uint32_t top = grey(100, 66);
    const std::uint32_t right = grey(114, 42);
    const std::uint32_t left = grey(86, 42);
    // Each face keeps two thirds of its colour at least.
    for (const std::uint32_t face : {top, right, left}) EXPECT_GE(face, 0xAAU);
    EXPECT_GT(top, std::max(right, left));
}

TEST_F(ViewerDrawing, DrawsTheEdgesOfADraftView) {
    // On the sheet the near cube covers x from 100 to 140 and y from 30 to 70, the far one 120 to
    // 160 and 50 to 90. The far cube's lower edge at y = 50 is therefore free at x = 150 and
    // behind the near cube at x = 130.
    const support::Assembly oneBehindTheOther{
        {support::Cuboid(Mm(40, 40, 40))},
        {{.name = L"Near-1@Top", .part = 0}, {.name = L"Far-1@Top", .part = 0, .placement = {Mm(20, 20, -50)}}}};
    constexpr int kWireFrame = 0;
    constexpr int kHiddenLinesRemoved = 2;
    for (const int type : {kWireFrame, kHiddenLinesRemoved}) {
        const Png png = Paint({.sheets = {SheetWith({})},
                               .views = {{.position = Mm(100, 30), .type = type, .model = 0}},
                               .models = {{oneBehindTheOther}}});
        EXPECT_TRUE(IsInk(png.At(150, 50)));
        const std::uint32_t behind = png.At(130, 50);
        EXPECT_TRUE(type == kWireFrame ? IsInk(behind) : behind == kWhite) << "the same edge, behind the near cube";
        // The faces are stored as triangles, and the side that two triangles of a flat face share
        // must not be drawn as an edge. Both diagonals are probed because either could be the
        // shared one.
        EXPECT_EQ(png.At(110, 40), kWhite) << "a diagonal of the face";
        EXPECT_EQ(png.At(110, 60), kWhite) << "the other diagonal";
    }
}

TEST_F(ViewerDrawing, ShowsAShadedViewAndAnEmbeddedPictureAsTheirAuthorsPrintThem) {
    // The green plate lies behind the red cube and reaches far beyond it, so it would fill the
    // view's outline if it were not hidden.
    const support::Assembly assembly{
        {support::Cuboid(Mm(40, 40, 40)), support::Cuboid(Mm(400, 400, 5))},
        {{.name = L"Part-1@Top", .part = 0, .colour = support::Colour{0x0000FF}},
         {.name = L"Plate-1@Top", .part = 1, .placement = {Mm(-200, -200, -20)}, .colour = support::Colour{0x00FF00}}}};
    // Edge and outline count from the view's position: the edge from (70, 50) to (95, 50) lies on
    // the sheet from (170, 80) to (195, 80), where the loop below looks for it.
    const support::DrawingView shaded{
        .position = Mm(100, 30),
        .type = 3,
        .edges = {{.points = {Mm(70, 50), Mm(95, 50)}, .list = support::ViewEdge::kHiddenToo}},
        .edgesAreFlat = true,
        .model = 0,
        .componentNames = {L"Plate-1@Top"},
        .boundary = {Mm(-20, -20), Mm(60, -20), Mm(60, 60), Mm(-20, 60)}};
    // Two blue pixels over two more, rows padded to four bytes.
    support::ArchiveWriter bitmap;
    // The file header and the info header take 54 bytes together, and the two rows 16: six bytes
    // of colour and two of padding each. A bitmap stores blue first, so 255, 0, 0 is blue.
    bitmap.Raw({'B', 'M'}).DWords({54 + 16, 0, 54, 40, 2, 2}).Word(1).Word(24).DWords({0, 16}).Zeros(16);
    for (int row = 0; row < 2; ++row) bitmap.Raw({255, 0, 0, 255, 0, 0, 0, 0});
    const Png png =
        Paint({.sheets = {SheetWith({})},
               // The first view shows no model, and the names of hidden components skip it.
               .views = {{.position = Mm(10, 10)}, shaded},
               .models = {{assembly}},
               .objects = {{{{L"Ole10Native", support::NativeStream(bitmap.Data())}}, {0.02, 0.07, 0.04, 0.09}}}});

    EXPECT_EQ(png.At(120, 50) & ~kRed, 0U) << "the part";
    EXPECT_EQ(png.At(150, 20), kWhite) << "the plate that the view hides";
    // Dark means that all three channels are below 0x80, which also finds a faint line that IsInk
    // would miss. The blue of the picture does not count as dark, so along its left side at x = 20
    // only a frame would.
    const auto isDark = [](std::uint32_t colour) {
        return (colour >> 16 & 0xFF) < 0x80 && (colour >> 8 & 0xFF) < 0x80 && (colour & 0xFF) < 0x80;
    };
    for (double x = 170; x < 195; x += 0.5) EXPECT_FALSE(isDark(png.At(x, 80))) << "a hidden edge at " << x;
    EXPECT_EQ(png.At(30, 80), kBlue);
    for (double y = 72; y < 88; y += 0.5) EXPECT_FALSE(isDark(png.At(20, y))) << "the picture's frame at " << y;
}

constexpr double kWildNumbers[] = {std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -1e308,
                                   1e30,
                                   5000.0,
                                   1e-300,
                                   0.0};

TEST_F(ViewerDrawing, PaintsWhatIsSoundAmongWildNumbers) {
    Drawing drawing{.models = {{support::Cuboid(Mm(10, 10, 10))}}};
    DisplayItems items;
    for (const double wild : kWildNumbers) {
        const CQorPoint far(wild, -wild, 0.0);
        // The width is one more than the code, so this is the largest code whose width still fits
        // an int.
        items.LineStyle(L"HIDDEN", 0, std::numeric_limits<int>::max() - 1).Line(Mm(5, 5), far).Marker(far, 3);
        items.LineStyle(L"HIDDEN").Arc(Mm(5, 5), Mm(6, 6), far).Ellipse(Mm(5, 5), wild, 0.01);
        items.Polygon({Mm(1, 1), Mm(9, 1), far}, true);
        items.Font(L"Arial", wild).Text(Mm(5, 5), L"size");
        items.Font(L"Arial", 0.003).Text(far, L"place").Text(Mm(5, 5), L"angle", 1, wild);
        drawing.pictures.push_back({.width = 1, .height = 1, .pixels = {0, 0, 0}, .pixelSize = wild});
        // Adds a view for each number, with a wild scale and a wild corner in its outline.
        drawing.views.push_back({.scale = wild, .type = 3, .model = 0, .boundary = {Mm(0, 0), Mm(9, 0), far}});
    }
    items.Note(Mm(5, 5), std::wstring(100000, L'W')).Note(Mm(5, 5), L"stretch", 1e30F);
    // The sound line comes last, so finding it red shows that painting went on past the wild items
    // before it.
    drawing.sheets = {SheetWith(items.LineStyle(L"CONTINUOUS", 0x0000FF, 7).Line(Mm(0, 90), Mm(200, 90)))};

    EXPECT_EQ(Paint(drawing).At(100, 90), kRed);
    for (const char* name : {"sheet.pdf", "sheet.svg"})
        EXPECT_EQ(View(drawing, {"-o", m_sandbox.Path(name)}).status, 0);
}

TEST_F(ViewerDrawing, ASheetOfAbsurdSizeIsDamaged) {
    for (const double wild : kWildNumbers) {
        // Only the height is wild. The finite values have to be refused as well: 5000 is a sheet
        // of five kilometres, and 0 has no area.
        const ViewerRun run = View({.sheets = {{L"Sheet1", 0.2, wild}}}, {"--json", "-o", m_sandbox.Path("sheet.png")});
        EXPECT_THAT(run.errors, testing::EndsWith(": damaged\n")) << wild;
        // The report is still written and lists the sheet, although no picture can be made of it.
        EXPECT_EQ(run.Report().at("sheets").size(), 1U);
    }
}

}  // namespace
