// Writes the sample assembly and the sample drawing that `scripts/run` opens.
#include <cmath>
#include <iostream>

#include "tests/support/drawing_writer.h"

namespace {

using namespace support;

// Below 8000, so a Note is written without the four bytes that DisplayItems adds from that version
// on.
constexpr unsigned kVersion = 7000;
// Turns millimetres into the metres that the documents hold: a length of 90 is written as 0.09.
constexpr double kMm = 0.001;

// A table: a top on four legs. Millimetres.
constexpr double kLength = 90;
constexpr double kDepth = 50;
constexpr double kTop = 6;
constexpr double kLeg = 8;
constexpr double kLegHeight = 40;

CQorPoint At(double x, double y, double z = 0) {
    return {x * kMm, y * kMm, z * kMm};
}

// Part 0 is the top and part 1 the leg, which four components share. Y points up, so the top is
// placed at the height of the legs, and the table is 40 + 6 = 46 high.
Assembly Table() {
    Assembly table{{Cuboid(At(kLength, kTop, kDepth)), Cuboid(At(kLeg, kLegHeight, kLeg))}};
    table.parts[0].colour = Colour{0x5FA8E0};
    table.parts[1].colour = Colour{0xC09060};
    table.components.push_back({L"Top-1@Table", 0, {At(0, kLegHeight)}});
    for (const double x : {0.0, kLength - kLeg}) {
        for (const double z : {0.0, kDepth - kLeg}) {
            // The top is already in the list, so the size before each insertion numbers the legs
            // from 1 to 4. They stand at x 0 or 82 and z 0 or 42, which keeps the far ones flush
            // with the edges of the top.
            const std::wstring name = L"Frame-1@Table/Leg-" + std::to_wstring(table.components.size()) + L"@Frame";
            table.components.push_back({name, 1, {At(x, 0, z)}});
        }
    }
    return table;
}

// Gives five points, the first one again at the end, so that a polyline through them closes.
std::vector<CQorPoint> Rectangle(double x, double y, double width, double height) {
    return {At(x, y), At(x + width, y), At(x + width, y + height), At(x, y + height), At(x, y)};
}

/// Level or upright, between two points on the sheet.
void AddDimension(DisplayItems& items, const CQorPoint& from, const CQorPoint& to, const std::wstring& text) {
    // Both vectors are one millimetre long, so the factors below read as millimetres on the sheet.
    // The two points must differ, as the direction comes from their difference.
    const CQorPoint along = (to - from).Normalised() * kMm;
    const CQorPoint across(-along.y, along.x, 0);
    items.Pen(0, DisplayItems::kDimension).Line(from, to);
    // Each end gets an extension line and a filled arrowhead, 3.5 long and 1.2 wide, whose tip
    // touches the end. For a level dimension at y 176 the extension line runs from 168 to 178,
    // which leaves 2 above a view that ends at 166.
    for (const auto& [tip, inwards] : {std::pair{from, along}, {to, along * -1}}) {
        items.Line(tip - across * 8, tip + across * 2);
        items.Polygon({tip, tip + inwards * 3.5 + across * 0.6, tip + inwards * 3.5 - across * 0.6}, true);
    }
    // The text starts a little before the middle and beside the line; the angle is 0 for a level
    // dimension and a quarter turn for an upright one.
    items.Note((from + to) * 0.5 + across * 1.5 - along * 2.5, text, {}, std::atan2(along.y, along.x));
}

DrawingView FrontView() {
    DrawingView view{.position = At(40, 120)};
    // Edges are relative to the position of the view, but the items below use sheet coordinates,
    // which is why the dimensions repeat the 40 and 120.
    view.edges = {{Rectangle(0, kLegHeight, kLength, kTop)},
                  {Rectangle(0, 0, kLeg, kLegHeight)},
                  {Rectangle(kLength - kLeg, 0, kLeg, kLegHeight)}};
    view.items.Font(L"Arial", 3.5 * kMm);
    // The labels are fixed texts, so they must be changed together with the constants of the
    // table.
    AddDimension(view.items, At(40, 176), At(40 + kLength, 176), L"90");
    AddDimension(view.items, At(30, 120), At(30, 120 + kLegHeight + kTop), L"46");
    return view;
}

DrawingView PlanView() {
    DrawingView view{.position = At(40, 45)};
    view.edges = {{Rectangle(0, 0, kLength, kDepth)}};
    for (const double x : {0.0, kLength - kLeg}) {
        for (const double y : {0.0, kDepth - kLeg})
            view.edges.push_back({Rectangle(x, y, kLeg, kLeg), ViewEdge::kHidden});
    }
    // The centre line stands at 40 + 90 / 2 = 85 and reaches 6 beyond the top's edges at y 45 and
    // 95.
    view.items.Font(L"Arial", 3.5 * kMm).Pen(0, DisplayItems::kCentreLine).Line(At(85, 39), At(85, 101));
    AddDimension(view.items, At(30, 45), At(30, 45 + kDepth), L"50");
    view.items.Note(At(40, 28), L"4 legs <MOD-BOX> 8 <MOD-PM> 0.1");
    return view;
}

DrawingView IsometricView() {
    // The axes are unit vectors at right angles to each other. The first two components of each
    // give its direction on the sheet, where all three have the length sqrt(2/3), so the edges are
    // shortened equally.
    const double half = std::sqrt(1 / 2.0);
    const double third = std::sqrt(1 / 3.0);
    const double sixth = std::sqrt(1 / 6.0);
    return {.rectangle = {0.16, 0.07, 0.28, 0.19},
            .position = At(205, 140),
            .xAxis = {half, -sixth, third},
            .yAxis = {0, 2 * sixth, third},
            .zAxis = {-half, -sixth, third},
            .type = 3,
            .model = 0};
}

Drawing TableDrawing() {
    Drawing drawing{.sheets = {{}}, .views = {FrontView(), PlanView(), IsometricView()}, .models = {{Table()}}};
    drawing.lineFonts = {{L"Visible", {L"CONTINUOUS", 1}}, {L"Hidden", {L"HIDDEN"}}};
    DisplayItems& frame = drawing.sheets[0].items;
    // The title block shares the lower right corner of the frame: both end at x 287 and start at y
    // 10.
    frame.Pen(0).Polyline(Rectangle(10, 10, 277, 190)).Polyline(Rectangle(187, 10, 100, 28));
    frame.Line(At(187, 22), At(287, 22));
    frame.Font(L"Arial", 6 * kMm).Note(At(192, 27), L"Table");
    frame.Font(L"Arial", 3 * kMm).Note(At(192, 14.5), L"Scale 1:1     All sizes in mm");
    return drawing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: drevanox-samples FOLDER\n";
        return 2;
    }
    // The assembly is written first, so a failure in the drawing can leave `table.sldasm` behind.
    // Failures give exit code 1, wrong usage gives 2.
    try {
        const std::filesystem::path folder = argv[1];
        MakeDocument("moAssembly_c", kVersion)
            .Add(L"Contents\\DisplayLists__ZLB", ZlibBlocks(AssemblyStream(kVersion, Table())))
            .Add(kSummaryStreamName, PropertySet({{"Material", std::string("Oak")}}))
            .WriteCompoundFile(folder / "table.sldasm");
        TableDrawing().ToDocument(kVersion).WriteCompoundFile(folder / "table.slddrw");
    } catch (const std::exception& error) {
        std::cerr << "drevanox-samples: " << error.what() << '\n';
        return 1;
    }
}
