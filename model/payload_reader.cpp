/*
 * Decodes display records from the archive, one Read overload for each kind. Fixed fields go
 * straight into the record, while texts, arrays and transforms are placed in the room and the
 * record only refers to them, so it must not be used after the room is gone. Each overload has to
 * consume exactly what the document's version stores, including values nobody keeps, or the next
 * record starts at the wrong place.
 */
#include "model/payload_reader.h"

#include <algorithm>
#include <limits>
#include <new>

#include "access/archive/archive_version.h"

namespace {

/// Stored line types from here on have moved up, to make room for newer ones.
constexpr std::int32_t kFirstMovedLineType = 15;
// Stored 14 stays 14, while stored 15 becomes 26.
constexpr std::int32_t kLineTypeShift = 11;

}  // namespace

PayloadReader::PayloadReader(fakemfc::CArchive& archive, BlockChain& room)
    : m_archive(archive), m_room(room), m_version(VersionOf(archive)) {}

// Checks the count before allocating, then reads the bytes straight into the elements, so T must
// be laid out in memory just as in the stream.
template <class T>
std::span<const T> PayloadReader::ReadArray(std::uint64_t count) {
    const std::span<T> values = m_room.AllocateArray<T>(m_archive.CheckCount(count, sizeof(T)));
    m_archive.Read(values.data(), static_cast<unsigned>(values.size_bytes()));
    return values;
}

// Copies the transient text into the room. The copy has no terminating null, so use it by its
// length.
std::wstring_view PayloadReader::ReadText() {
    const std::wstring_view text = ReadTransientString(m_archive);
    const std::span<wchar_t> units = m_room.AllocateArray<wchar_t>(text.size());
    std::copy(text.begin(), text.end(), units.begin());
    return {units.data(), units.size()};
}

// Built in the room's memory, so the caller must not delete it.
const mgXform_c* PayloadReader::ReadTransform() {
    auto* const transform = new (m_room.Allocate(sizeof(mgXform_c))) mgXform_c;
    m_archive >> *transform;
    return transform;
}

// Gives exactly one advance per character: 3 stored for a text of 5 are padded with two zeros, and
// of 7 stored the first 5 are used. All stored values are consumed either way.
std::span<const float> PayloadReader::ReadAdvances(std::uint64_t storedCount, std::size_t textLength) {
    const std::span<const float> stored = ReadArray<float>(storedCount);
    if (stored.size() >= textLength) return stored.first(textLength);
    const std::span<float> padded = m_room.AllocateArray<float>(textLength);
    std::fill(std::copy(stored.begin(), stored.end(), padded.begin()), padded.end(), 0.0F);
    return padded;
}

// Fills only the one that the version stores and leaves the other at its earlier value.
void PayloadReader::ReadWidth(std::int32_t& widthCode, uiLineFormat_c& format) {
    if (m_version >= 4100) {
        m_archive >> format;
    } else {
        m_archive >> widthCode;
    }
}

void PayloadReader::Read(uoDisplayPoint_c& point) {
    m_archive >> point.position >> point.markerKind >> point.tag;
}

void PayloadReader::Read(uoDisplayArc_c& arc) {
    m_archive >> arc.start >> arc.end >> arc.centre >> arc.normal >> arc.filled;
}

void PayloadReader::Read(uoDisplayEllipse_c& ellipse) {
    m_archive >> ellipse.start >> ellipse.end >> ellipse.centre >> ellipse.majorAxis >> ellipse.secondAxis;
    m_archive >> ellipse.majorRadius >> ellipse.minorRadius;
}

void PayloadReader::Read(uoDisplayLine_c& line) {
    m_archive >> line.start >> line.end;
    line.flags = m_version >= 3065 ? m_archive.Get<std::uint8_t>() : std::uint8_t{m_archive.GetFlag()};
}

void PayloadReader::Read(uoDisplayPolyline_c& polyline) {
    polyline.points = ReadArray<mgPoint_c>(m_archive.ReadIntCount(sizeof(mgPoint_c)));
    if (m_version >= 4785) SkipDWord(m_archive);
}

void PayloadReader::Read(uoDisplayPolygon_c& polygon) {
    m_archive >> polygon.filled;
    polygon.points = ReadArray<mgPoint_c>(m_archive.ReadIntCount(sizeof(mgPoint_c)));
}

void PayloadReader::Read(uoDisplayText_c& text) {
    m_archive >> text.position >> text.blockHeight >> text.angle >> text.anchor >> text.mirror;
    text.text = ReadText();
    if (m_version >= 1835) m_archive >> text.wrapMode >> text.wrapWidth >> text.wrapHeight;
    // No count is stored, only whether there are advances; their number is the text's length, so
    // the text must be read first.
    if (m_version >= 2564 && m_archive.Get<std::uint16_t>() != 0) text.advances = ReadArray<float>(text.text.size());
    // Not from the stream: a zeroed element for each character.
    const std::span<std::uint32_t> work = m_room.AllocateArray<std::uint32_t>(text.text.size());
    std::fill(work.begin(), work.end(), 0U);
    text.work = work;
}

void PayloadReader::Read(uoDisplayXformText_c& text) {
    m_archive >> text.position;
    // Stored without a flag before it, unlike the transforms of notes and symbol texts.
    text.transform = ReadTransform();
    if (m_version >= 1326) m_archive >> text.scale;
    text.text = ReadText();
}

void PayloadReader::Read(uoDisplayPen_c& pen) {
    m_archive >> pen.colourSource >> pen.tag >> pen.colour >> pen.styleCode;
    ReadWidth(pen.widthCode, pen.format);
    // Capped at the largest value less 11, so that the shift below cannot overflow.
    pen.lineType = std::min(m_archive.Get<std::int32_t>(), std::numeric_limits<std::int32_t>::max() - kLineTypeShift);
    if (pen.lineType >= kFirstMovedLineType) pen.lineType += kLineTypeShift;
    if (m_version >= 3238) m_archive >> pen.since3238;
    if (m_version >= 6234) SkipDWord(m_archive);
}

void PayloadReader::Read(uoDisplayFont_c& font) {
    m_archive >> font.height >> font.sizeCode >> font.angle >> font.lineSpacing >> font.styleFlags;
    font.name = ReadText();
    if (m_version >= 1327) m_archive >> font.widthFactor;
    if (m_version >= 2016) m_archive >> font.wrapWidth;
}

void PayloadReader::Read(uoDisplayHyperlink_c& link) {
    link.target = ReadText();
}

void PayloadReader::Read(uoDisplayLineStyle_c& style) {
    m_archive >> style.colour;
    ReadWidth(style.widthCode, style.format);
    if (m_version >= 3160) m_archive >> style.layerId;
    if (m_version >= 3238) m_archive >> style.since3238;
    style.name = ReadText();
}

void PayloadReader::Read(uoDisplayParabola_c& parabola) {
    m_archive >> parabola.focus >> parabola.vertex >> parabola.start >> parabola.end >> parabola.normal;
    if (m_version >= 3161) m_archive >> parabola.startParameter >> parabola.endParameter;
}

void PayloadReader::Read(uoDisplayNote_c& note) {
    m_archive >> note.position;
    if (m_version >= 2933 && m_archive.GetFlag()) {
        note.transform = ReadTransform();
        note.flags |= uoDisplayNote_c::kHasTransform;
    }
    m_archive >> note.angle;
    if (m_archive.GetFlag()) note.flags |= uoDisplayNote_c::kStoredFlag;
    note.text = ReadText();
    if (m_archive.Get<std::uint16_t>() != 0) {
        // Before version 2796 the count is not stored and equals the text's length. A stored count
        // may differ from it, which ReadAdvances evens out.
        const std::size_t stored = m_version >= 2796 ? m_archive.ReadDWordCount(sizeof(float)) : note.text.size();
        note.advances = ReadAdvances(stored, note.text.size());
    }
    if (m_version >= 8000) m_archive.Skip<float>();
    // Only these two versions have this extra value.
    if (m_version == 5192 || m_version == 5193) SkipDWord(m_archive);
}

void PayloadReader::Read(uoDisplaySymbolText_c& symbol) {
    m_archive >> symbol.position;
    if (m_version >= 3006 && m_archive.GetFlag()) {
        symbol.transform = ReadTransform();
        symbol.hasTransform = 1;
    }
    m_archive >> symbol.angle >> symbol.size;
    symbol.family = ReadText();
    symbol.member = ReadText();
}

void PayloadReader::Read(uoDisplayVisibility_c& visibility) {
    if (m_version >= 4225) m_archive >> visibility.tag >> visibility.visible;
    // The flag works in reverse: the ids follow only when it is clear. Before version 4324 there
    // is neither flag nor list.
    if (m_version >= 4324 && !m_archive.GetFlag()) {
        visibility.ids = ReadArray<std::uint32_t>(m_archive.ReadIntCount(sizeof(std::uint32_t)));
    }
    visibility.text = ReadText();
    if (m_version >= 8000) SkipDWord(m_archive);
}

void PayloadReader::Read(uoDisplayTaggedPoint_c& point) {
    m_archive >> point.tag >> point.point >> point.first >> point.second;
}

void PayloadReader::Read(uoDisplayWord_c& word) {
    m_archive >> word.word;
}

void PayloadReader::Read(uoDisplayFrame_c& frame) {
    m_archive >> frame.origin >> frame.firstAxis >> frame.secondAxis >> frame.tag;
}

void PayloadReader::Read(uoDisplayIntPair_c& pair) {
    m_archive >> pair.first >> pair.second;
    if (m_version < 8000) return;
    m_archive.Skip<std::uint32_t>(2);
    // The count is read first, then as many values are skipped. With a count of 3, version 8000
    // passes over 2, the count, 3 and 2 values; version 8800 ends with 4.
    m_archive.Skip<std::uint32_t>(m_archive.ReadDWordCount(sizeof(std::uint32_t)));
    m_archive.Skip<std::uint32_t>(m_version >= 8800 ? 4 : 2);
}

void PayloadReader::Read(uoDisplayDirection_c& direction) {
    m_archive >> direction.direction >> direction.tag;
}

void PayloadReader::Read(uoDisplayPipeSpline_c& spline) {
    // One count serves both arrays, so its size check covers a point and a tangent together. The
    // radius lies between the count and the points.
    const auto count = m_archive.ReadIntCount(sizeof(mgPoint_c) + sizeof(mgVector_c));
    m_archive >> spline.radius;
    spline.points = ReadArray<mgPoint_c>(count);
    spline.tangents = ReadArray<mgVector_c>(count);
}

void PayloadReader::Read(uoDisplayLineEx_c& line) {
    m_archive >> line.start >> line.end >> line.tag;
}

void PayloadReader::Read(uoDisplayArcEx_c& arc) {
    m_archive >> arc.start >> arc.end >> arc.centre >> arc.normal >> arc.tag;
}
