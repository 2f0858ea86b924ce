/*
 * Collects drawing items as functions that write their fields, and turns them into bytes only in
 * WriteTo. The version of the target writer is therefore known when the fields are written, and
 * the same items can go into documents of different versions. Each method adds its record at the
 * end, so items come out in the order of the calls.
 */
#include "tests/support/display_list_writer.h"

#include <utility>

namespace support {
namespace {

// The size and the type, a DWORD each; the size that is written includes them.
constexpr int kItemHeaderSize = 8;
constexpr int kOwnColourSource = -2;
constexpr int kContinuousPen = 1;

}  // namespace

// From version 4100 on, the code takes six bytes: a WORD and a float. Before that it takes two or
// four, depending on `oldSize`, which has no effect on newer versions.
void WriteWidthCode(ArchiveWriter& writer, int widthCode, int oldSize) {
    if (writer.Version() >= 4100) {
        writer.Word(widthCode).Float(-1.0F);
    } else if (oldSize == 2) {
        writer.Word(widthCode);
    } else {
        writer.DWord(widthCode);
    }
}

void WritePoints(ArchiveWriter& writer, const std::vector<CQorPoint>& points) {
    writer.DWord(std::ssize(points));
    for (const CQorPoint& point : points) writer.Point(point);
}

// `fields` runs later, in WriteTo, so it must own what it needs; the methods below capture their
// arguments by value for this reason.
DisplayItems& DisplayItems::Item(std::int32_t type, std::function<void(ArchiveWriter&)> fields) {
    m_records.push_back({type, std::move(fields)});
    return *this;
}

void DisplayItems::WriteTo(ArchiveWriter& writer) const {
    writer.Count(m_records.size());
    for (const Record& record : m_records) {
        // The size stands before the fields, so they are first written to a buffer of their own. A
        // Marker has 24 bytes of position and 8 of numbers, which gives a size of 40. This writer
        // numbers objects from 1 again, so fields must not contain object tags that count on the
        // outer archive.
        ArchiveWriter fields(writer.Version());
        record.fields(fields);
        writer.DWords({kItemHeaderSize + std::ssize(fields.Data()), record.type}).Raw(fields.Data());
    }
}

DisplayItems& DisplayItems::Marker(const CQorPoint& position, int kind) {
    return Item(1, [=](ArchiveWriter& writer) { writer.Point(position).DWords({kind, 0}); });
}

DisplayItems& DisplayItems::Arc(const CQorPoint& start, const CQorPoint& end, const CQorPoint& centre,
                                const CQorPoint& normal) {
    return Item(2, [=](ArchiveWriter& writer) { writer.Point(start).Point(end).Point(centre).Point(normal).DWord(0); });
}

DisplayItems& DisplayItems::Ellipse(const CQorPoint& centre, double majorRadius, double minorRadius) {
    return Item(3, [=](ArchiveWriter& writer) {
        const CQorPoint start = centre + CQorPoint(majorRadius, 0.0, 0.0);
        // The same point serves as start and end, which makes the ellipse a full one. The two axes
        // are fixed to x and y, so it cannot be tilted.
        writer.Point(start).Point(start).Point(centre).Point({1.0, 0.0, 0.0}).Point({0.0, 1.0, 0.0});
        writer.Doubles({majorRadius, minorRadius});
    });
}

DisplayItems& DisplayItems::Line(const CQorPoint& from, const CQorPoint& to) {
    return Item(4,
                [=](ArchiveWriter& writer) { writer.Point(from).Point(to).Zeros(writer.Version() >= 3065 ? 1 : 4); });
}

DisplayItems& DisplayItems::Polyline(const std::vector<CQorPoint>& points) {
    return Item(5, [=](ArchiveWriter& writer) {
        WritePoints(writer, points);
        writer.ZerosFrom(4785, 4);
    });
}

DisplayItems& DisplayItems::Polygon(const std::vector<CQorPoint>& points, bool filled) {
    // The argument is evaluated first, so the fill flag comes before the number of points.
    return Item(6, [=](ArchiveWriter& writer) { WritePoints(writer.DWord(filled), points); });
}

DisplayItems& DisplayItems::Text(const CQorPoint& position, const std::wstring& text, int anchor, double angle) {
    return Item(7, [=](ArchiveWriter& writer) {
        writer.Point(position).Doubles({0.0, angle}).DWords({anchor, 0}).String(text);
        writer.ZerosFrom(1835, 20).ZerosFrom(2564, 2);  // no wrapping, no advances
    });
}

DisplayItems& DisplayItems::Pen(std::int32_t colour, LineType lineType, int widthCode) {
    return Item(9, [=](ArchiveWriter& writer) {
        // The four numbers are written while the argument is evaluated, and so precede the width.
        WriteWidthCode(writer.DWords({kOwnColourSource, -1, colour, kContinuousPen}), widthCode, 4);
        writer.DWord(lineType).ZerosFrom(3238, 4).ZerosFrom(6234, 4);
    });
}

DisplayItems& DisplayItems::Font(const std::wstring& name, double height, unsigned styleFlags) {
    return Item(10, [=](ArchiveWriter& writer) {
        writer.Double(height).DWord(0).Doubles({0.0, 0.0}).DWord(styleFlags).String(name);
        if (writer.Version() >= 1327) writer.Double(1.0);  // width factor
        writer.ZerosFrom(2016, 8);
    });
}

DisplayItems& DisplayItems::Hyperlink(const std::wstring& target) {
    return Item(11, [=](ArchiveWriter& writer) { writer.String(target); });
}

DisplayItems& DisplayItems::LineStyle(const std::wstring& name, std::int32_t colour, int widthCode, int layer) {
    return Item(12, [=](ArchiveWriter& writer) {
        WriteWidthCode(writer.DWord(colour), widthCode, 4);
        // Older versions have no layer here, so the argument is then dropped without notice.
        if (writer.Version() >= 3160) writer.DWord(layer);
        writer.ZerosFrom(3238, 4).String(name);
    });
}

DisplayItems& DisplayItems::Note(const CQorPoint& position, const std::wstring& text, std::optional<float> advance,
                                 double angle) {
    return Item(18, [=](ArchiveWriter& writer) {
        // The last WORD tells whether advances follow. They are the same for every character:
        // "Abc" with an advance gives 1, then from version 2796 on the count 3, then three floats.
        writer.Point(position).ZerosFrom(2933, 4).Double(angle).DWord(0).String(text).Word(advance.has_value());
        if (advance) {
            if (writer.Version() >= 2796) writer.DWord(std::ssize(text));
            for (std::size_t i = 0; i < text.size(); ++i) writer.Float(*advance);
        }
        writer.ZerosFrom(8000, 4);
        // Just these two versions have one more DWORD here; 5191 and 5194 do not.
        if (writer.Version() == 5192 || writer.Version() == 5193) writer.DWord(0);
    });
}

DisplayItems& DisplayItems::Symbol(const CQorPoint& position, const std::wstring& family, const std::wstring& member,
                                   double size) {
    return Item(19, [=](ArchiveWriter& writer) {
        writer.Point(position).ZerosFrom(3006, 4).Doubles({0.0, size}).String(family).String(member);
    });
}

// Adds two items, 23 with the properties of the group and 25 to open it, so it counts twice in the
// number that WriteTo puts first. EndGroup adds the matching 26.
DisplayItems& DisplayItems::BeginGroup(bool visible) {
    Item(23, [=](ArchiveWriter& writer) {
        // Before version 4225 the flag is not written, so a hidden group cannot be told from a
        // visible one.
        if (writer.Version() >= 4225) writer.DWords({0, visible});
        if (writer.Version() >= 4324) writer.DWord(1);  // no ids
        writer.String(L"").ZerosFrom(8000, 4);
    });
    return Item(25, [](ArchiveWriter& writer) { writer.DWord(0); });
}

DisplayItems& DisplayItems::EndGroup() {
    return Item(26, [](ArchiveWriter& writer) { writer.DWord(0); });
}

}  // namespace support
