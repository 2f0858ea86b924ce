/*
 * Serialises the views of a drawing and its line fonts in the layout of the version that the
 * writer carries. The order of the writes is the file layout, and version tests decide which
 * fields exist, so a field cannot move or drop out without shifting what follows it. WriteView
 * writes the main record and, before version 3946, puts the view's bucket of edges and items at
 * its start; from then on it writes the items itself, and WriteViewBucket is called separately for
 * the buckets.
 */
#include "tests/support/drawing_view_writer.h"

#include <algorithm>

namespace support {
namespace {

// Pairs a list number, matched against an edge's `list`, with the first version that stores that
// list. The table order is the stream order, which is why 11 stands behind 13.
struct StoredList {
    int number;
    unsigned since;
};
/// In stream order.
constexpr StoredList kEdgeLists[] = {{1, 0}, {2, 1858}, {3, 0},     {4, 0},     {5, 0},     {6, 0},    {7, 0},
                                     {8, 0}, {9, 1876}, {10, 1876}, {12, 4518}, {13, 4518}, {11, 2033}};

// The first row whose `below` is greater than the version applies: version 1000 passes 709 and
// 922, stops at 1298 and gets 11 fonts.
struct FontCount {
    unsigned below;
    int count;
};
/// The line fonts of a component property, with those that the library drops.
constexpr FontCount kComponentFonts[] = {{709, 9},   {922, 10},  {1298, 11}, {1902, 13}, {2020, 14}, {3890, 15},
                                         {3932, 23}, {4788, 24}, {4819, 25}, {6000, 26}, {~0U, 30}};

void WriteLineFont(ArchiveWriter& writer, const LineFont& font) {
    WriteWidthCode(writer.String(font.pattern), font.widthCode, 2);
    writer.ZerosFrom(3231, 2);
}

void WriteEdgeStyle(ArchiveWriter& writer, const ViewEdge::Style& style) {
    WriteWidthCode(writer.String(style.font.pattern), style.font.widthCode, 4);
    writer.DWord(style.colour);
    // The flag is 0 for the "BLANK" pattern and 1 for any other.
    if (writer.Version() >= 2688) writer.DWord(style.font.pattern != L"BLANK");
}

void WriteEdge(ArchiveWriter& writer, const ViewEdge& edge, bool isFlat) {
    writer.DWords({-1, edge.component, 0, std::ssize(edge.points)});
    // An edge without points ends at its count, with no style or later fields.
    if (edge.points.empty()) return;
    for (const CQorPoint& point : edge.points) {
        writer.Float(static_cast<float>(point.x)).Float(static_cast<float>(point.y));
        if (!isFlat) writer.Float(static_cast<float>(point.z));
    }
    if (writer.Version() >= 761) {
        writer.Byte(edge.style.has_value());
        if (edge.style) WriteEdgeStyle(writer, *edge.style);
    }
    // Each gate that the version has reached adds four bytes: version 2500 has passed three of
    // them, which makes 12.
    for (const unsigned gate : {916U, 2079U, 2102U, 2749U, 2771U, 4838U}) writer.ZerosFrom(gate, 4);
}

void WriteBucket(ArchiveWriter& writer, const DrawingView& view) {
    const unsigned version = writer.Version();
    // Versions before 1181 have no flat flag, so their points keep the z coordinate even when the
    // view asks for flat edges.
    const bool isFlat = view.edgesAreFlat && version >= 1181;
    writer.Point({0.0, 0.0, 1.0}).DWords({0, 0}).Double(1.0).DWord(25);
    if (version >= 1181) writer.DWord(isFlat);
    if (isFlat) writer.Xform();
    for (const StoredList& list : kEdgeLists) {
        // Edges of a list that the version does not know are left out altogether.
        if (version < list.since) continue;
        const auto isListed = [&list](const ViewEdge& edge) { return edge.list == list.number; };
        writer.DWord(std::ranges::count_if(view.edges, isListed));
        for (const ViewEdge& edge : view.edges) {
            if (isListed(edge)) WriteEdge(writer, edge, isFlat);
        }
    }
    // The items that follow are the view's own only before version 3946. Later the bucket holds an
    // empty list, because WriteView stores them.
    if (version < 2650) writer.DWord(0);  // groups
    (version < 3946 ? view.items : DisplayItems()).WriteTo(writer);
    writer.ZerosFrom(1216, 2).ZerosFrom(1236, 4).ZerosFrom(2650, 2).ZerosFrom(2771, 16);
    writer.ZerosFrom(5246, 4).ZerosFrom(6221, 4).ZerosFrom(8000, 4);
}

void WriteComponentProperty(ArchiveWriter& writer, const ComponentOverride& property) {
    const unsigned version = writer.Version();
    const auto fonts = std::ranges::find_if(kComponentFonts, [&](const FontCount& row) { return version < row.below; });
    writer.Object("moComponentProperty");
    // The same font fills all the slots, since an override has one font.
    for (int i = 0; i < fonts->count; ++i) WriteLineFont(writer, property.font);
    if (version >= 1171) {
        writer.Word(property.colour == -1 ? 0xFFFF : 0).Word(0).Byte(1).DWord(property.colour).Word(0xFFFF);
        WriteWidthCode(writer, -1, 2);
    }
    writer.ZerosFrom(1303, 1).ZerosFrom(5244, 4);
}

void WriteOverride(ArchiveWriter& writer, const ComponentOverride& property) {
    const unsigned version = writer.Version();
    writer.Object("moComponentPropertyHolder").ZerosFrom(2606, 2).String(L"");
    WriteComponentProperty(writer, property);
    // The older layout has room for one component: the first is kept, the others are dropped, and
    // -1 stands for none.
    if (version < 2139) {
        writer.DWord(property.components.empty() ? -1 : property.components.front());
    } else {
        writer.Count(property.components.size());
        for (const std::int32_t id : property.components) writer.DWord(id);
    }
    writer.ZerosFrom(4152, 8);
}

// The boundary is stored from version 2283, but the loops and their offsets only from 2366.
void WriteOutlines(ArchiveWriter& writer, const DrawingView& view) {
    if (writer.Version() >= 2283) WritePoints(writer, view.boundary);
    if (writer.Version() < 2366) return;
    writer.DWord(std::ssize(view.loops));
    for (const auto& loop : view.loops) WritePoints(writer, loop);
    WritePoints(writer, view.loopOffsets);
}

}  // namespace

// Entries follow the order of the map, each as its line type and then an object with the font.
void WriteLineFonts(ArchiveWriter& writer, const std::map<std::wstring, LineFont>& fonts) {
    writer.Object("uiLineFontMgr_c").Count(fonts.size());
    for (const auto& [lineType, font] : fonts) WriteLineFont(writer.String(lineType).Object("uiLFConfig_c"), font);
}

void WriteViewBucket(ArchiveWriter& writer, const DrawingView& view) {
    WriteBucket(writer.Object("uiViewBucket_c"), view);
    writer.DWord(0).ZerosFrom(1290, 4);  // no transforms
    writer.DWords({0, 0, 0, 2, 0, 0});
    writer.DWords({1, 0});  // shows its edges, has no buckets below it
    if (writer.Version() >= 2627 && writer.Version() < 2650) writer.DWord(0);
    writer.ZerosFrom(3217, 2);
}

void WriteView(ArchiveWriter& writer, const DrawingView& view) {
    const unsigned version = writer.Version();
    if (version >= 3946) {
        view.items.WriteTo(writer.DWord(1));
    } else {
        WriteViewBucket(writer, view);
    }
    // The view's axes and scale go into the first transform without a translation; its position is
    // a transform of its own.
    writer.Xform(view.xAxis, view.yAxis, view.zAxis, {}, view.scale).Xform(view.position).DWord(0);
    for (const double bound : view.rectangle) writer.Double(bound);
    writer.ZerosFrom(2754, 32).DWord(view.sheet);
    if (version >= 767) writer.DWords({view.type, view.hidesTangents, view.tangentMode});
    writer.ZerosFrom(1861, 8);
    // Versions 2606 to 2757 have no overrides at this place, so at 2700, for example, they are not
    // written.
    if ((version >= 777 && version < 2606) || version >= 2758) {
        writer.Count(view.overrides.size());
        for (const ComponentOverride& property : view.overrides) WriteOverride(writer, property);
    }
    if (version >= 1337) writer.Double(-1.0).Box(view.boundsCentre, view.boundsRadius);
    writer.ZerosFrom(1882, 4);
    WriteOutlines(writer, view);
    writer.ZerosFrom(2607, 37).ZerosFrom(2755, 4);
    if (version >= 3292) writer.DWord(view.hideBoundary);
    writer.ZerosFrom(3668, 4).ZerosFrom(3954, 120).ZerosFrom(4248, 4).ZerosFrom(4533, 4).ZerosFrom(4606, 4);
}

}  // namespace support
