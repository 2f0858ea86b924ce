#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/archive_writer.h"

namespace support {

/// The items of a display list, to be written in the layout of any version. Lengths are metres and angles radians.
class DisplayItems {
public:
    /// The line types of a pen; each selects a line font of the drawing.
    enum LineType { kVisible = 0, kHidden = 1, kSection = 4, kDimension = 5, kCentreLine = 6, kNoLineType = 12 };

    DisplayItems& Marker(const CQorPoint& position, int kind);
    DisplayItems& Line(const CQorPoint& from, const CQorPoint& to);
    DisplayItems& Polyline(const std::vector<CQorPoint>& points);
    DisplayItems& Polygon(const std::vector<CQorPoint>& points, bool filled);
    /// Counter-clockwise about the normal; a full circle when it ends where it starts.
    DisplayItems& Arc(const CQorPoint& start, const CQorPoint& end, const CQorPoint& centre,
                      const CQorPoint& normal = {0.0, 0.0, 1.0});
    /// A whole ellipse whose major axis is the x axis.
    DisplayItems& Ellipse(const CQorPoint& centre, double majorRadius, double minorRadius);

    /// A width code is one less than the width in quarters of a millimetre.
    DisplayItems& Pen(std::int32_t colour, LineType lineType = kVisible, int widthCode = 0);
    DisplayItems& LineStyle(const std::wstring& name, std::int32_t colour = 0, int widthCode = 0, int layer = -1);
    DisplayItems& Font(const std::wstring& name, double height, unsigned styleFlags = 0);

    /// A text that the library lays out; it may hold line breaks and symbol tags.
    DisplayItems& Text(const CQorPoint& position, const std::wstring& text, int anchor = 1, double angle = 0.0);
    /// With `advance`, one run whose characters are all that wide.
    DisplayItems& Note(const CQorPoint& position, const std::wstring& text, std::optional<float> advance = {},
                       double angle = 0.0);
    DisplayItems& Symbol(const CQorPoint& position, const std::wstring& family, const std::wstring& member,
                         double size);
    /// Follows the text that it belongs to.
    DisplayItems& Hyperlink(const std::wstring& target);

    /// Documents before version 4225 cannot hide a group.
    DisplayItems& BeginGroup(bool visible);
    DisplayItems& EndGroup();
    /// Any item; `fields` writes what follows its header, which holds no objects.
    DisplayItems& Item(std::int32_t type, std::function<void(ArchiveWriter&)> fields);

    /// The count and the items.
    void WriteTo(ArchiveWriter& writer) const;

private:
    struct Record {
        std::int32_t type;
        std::function<void(ArchiveWriter&)> fields;
    };
    std::vector<Record> m_records;
};

/// From version 4100 a line format that leaves the width to the code; before, the code in `oldSize` bytes, 2 or 4.
void WriteWidthCode(ArchiveWriter& writer, int widthCode, int oldSize);
/// A 32-bit count and the points.
void WritePoints(ArchiveWriter& writer, const std::vector<CQorPoint>& points);

}  // namespace support
