/*
 * Builds small part, assembly and drawing documents that exercise many record kinds at once, for a
 * version chosen by the caller. Shared helpers describe one two-faced part, an assembly that
 * reuses it, and a set of drawing views; the writers then turn these into streams. The pieces
 * refer to each other by index, name and layer number, so a change to one helper can break a
 * reference in another.
 */
#include "tests/support/sample_documents.h"

#include "tests/support/drawing_writer.h"
#include "tests/support/model_writer.h"

namespace support {
namespace {

constexpr int kLayer = 4;
constexpr int kTextItem = 7;

// Three corners, with the first not repeated at the end.
std::vector<CQorPoint> Triangle() {
    return {{0.0, 0.0, 0.0}, {0.02, 0.0, 0.0}, {0.0, 0.01, 0.0}};
}

/// A text item that is wrapped to a width of a few characters, also inside words.
void WriteWrappedText(ArchiveWriter& writer) {
    writer.Point({}).Doubles({0.02, 0.0}).DWords({2, 0}).String(L"some words <GTOL-POSI>\r\nunbreakable");
    // These fields exist only from version 1835, so older layouts must go without them to keep
    // what follows in place.
    if (writer.Version() >= 1835) writer.DWord(1).Doubles({0.02, 0.0});
    writer.ZerosFrom(2564, 2);
}

// Keeps two of the cuboid's six faces. The first has its own half-transparent red (0xFF in
// 0x00BBGGRR); the second has none, beside a green set on the part.
Part TwoFaces() {
    Part part = Cuboid({0.03, 0.02, 0.01});
    part.bodies[0].faces.resize(2);
    part.bodies[0].faces[0].colour = Colour{0xFF, 0.5};
    part.colour = Colour{0xFF00};
    return part;
}

// The sub-assembly follows its part because `members` may only name earlier components: the 0 is
// the first entry. Both part components share part 0, and only the last has a colour.
Assembly ThreeComponents() {
    return {{TwoFaces()},
            {{.name = L"Sub-1@Top/Part-1@Sub", .part = 0, .configuration = L"Default", .level = 1, .displayMode = 3},
             {.name = L"Sub-1@Top", .isSubAssembly = true, .members = {0}},
             {.name = L"Part-2@Top", .part = 0, .placement = {{0.1, 0.0, 0.0}}, .colour = Colour{0xFF0000}}}};
}

Document ModelDocument(const std::string& className, unsigned version, Bytes displayLists) {
    return MakeDocument(className, version)
        .Add(kDisplayListsName, std::move(displayLists))
        .Add(kSummaryStreamName, SampleProperties());
}

// The model numbers index the list in SampleDrawing, where 0 is the part and 1 the assembly. The
// cropped view names a component of that assembly, so the two must stay in step.
std::vector<DrawingView> Views() {
    DrawingView plain{.rectangle = {0.0, 0.0, 0.1, 0.1}, .type = 1, .model = 0};
    plain.items.Text({}, L"view");
    plain.edges = {{.points = Triangle(), .component = 3},
                   {.points = Triangle(), .list = ViewEdge::kHidden, .style = {{{L"CENTER", 2}, 0xFF00}}}};
    // The 3 is the component given to the first edge above.
    plain.overrides = {{{3}, {L"CHAIN", 4}, 0xAB}};
    const DrawingView cropped{.model = 1, .componentNames = {L"Part-2@Top"}, .boundary = Triangle()};
    // Loops and offsets pair up by position: the same triangle is used twice, the second time with
    // an offset of 0.1 along x.
    const DrawingView broken{.model = 0, .loops = {Triangle(), Triangle()}, .loopOffsets = {{}, {0.1, 0.0, 0.0}}};
    return {plain, cropped, broken};
}

}  // namespace

DisplayItems SampleItems() {
    DisplayItems items;
    // The layer must be the one that SampleDrawing declares, which is why both use the constant.
    items.LineStyle(L"CENTER", 0, 1, kLayer).Arc({0.002, 0.0, 0.0}, {0.0, 0.002, 0.0}, {});
    items.Pen(0xFF).BeginGroup(true).Marker({}, 0).Line({}, {0.1, 0.1, 0.0}).Polyline(Triangle()).EndGroup();
    items.Polygon(Triangle(), true).Ellipse({}, 0.02, 0.01);
    items.Font(L"Arial", 0.005).Text({}, L"a <MOD-DIAM>\n<C#-12> b").Hyperlink(L"target").Note({}, L"note", 0.01F);
    return items.Item(kTextItem, WriteWrappedText).Symbol({}, L"WELD", L"FILL", 0.01);
}

Bytes SampleProperties() {
    // The date needs a 64-bit literal, as the shift goes past 32 bits. Its low half is zero, so
    // the value rests on the high half alone.
    return PropertySet(
        {{"Text", "steel"}, {"Number", 7}, {"Real", 0.5}, {"Flag", true}, {"Date", FileTime{1ULL << 57}}});
}

Document SamplePart(unsigned version, const DisplayItems& annotations) {
    // The lambda holds `annotations` by reference. That works because the stream is written before
    // this function returns, while even a default argument is still alive.
    const ModelSettings settings{.annotations = [&](ArchiveWriter& writer) { annotations.WriteTo(writer); }};
    return ModelDocument("moPart_c", version, PartStream(version, TwoFaces(), settings));
}

Document SampleAssembly(unsigned version) {
    const ModelSettings settings{.colour = Colour{0x808080}, .namedViews = 1};
    return ModelDocument("moAssembly_c", version, AssemblyStream(version, ThreeComponents(), settings));
}

Document SampleDrawing(unsigned version) {
    // The second sheet is left at its defaults. The picture's six bytes are 2 by 1 pixels of three
    // bytes each.
    const Drawing drawing{
        .sheets = {{.name = L"First-Active", .items = SampleItems()}, {}},
        .layers = {{kLayer, L"Layer"}},
        .lineFonts = {{L"Visible", {L"CONTINUOUS", 1}}},
        .views = Views(),
        .models = {{TwoFaces(), Colour{0xFF}}, {ThreeComponents()}},
        .objects = {{{{L"\2OlePres000", PresentationStream({1, 2, 3})}}},
                    {{{L"\1Ole10Native", NativeStream({4, 5})}}},
                    {{{L"Workbook", {6}}}}},
        .pictures = {{.width = 2, .height = 1, .pixels = {1, 2, 3, 4, 5, 6}}},
        .references = {{L"folder\\part.sldprt"}},
    };
    return drawing.ToDocument(version, false);
}

}  // namespace support
