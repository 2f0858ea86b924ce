/*
 * Declares a reader with one `Read` overload for each payload type, so the static type of the
 * argument selects the layout. The private helpers handle pieces such as arrays, texts and
 * transforms. What they return are views and pointers that own nothing.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "access/archive/archive.h"
#include "access/archive/block_chain.h"
#include "model/display_payloads.h"

/// Reads the fields of display-item payloads. Their texts, arrays and placements go into `room`.
class PayloadReader {
public:
    // Both arguments are kept by reference, so the archive and the room must outlive the reader.
    PayloadReader(fakemfc::CArchive& archive, BlockChain& room);

    void Read(uoDisplayPoint_c& point);
    void Read(uoDisplayArc_c& arc);
    void Read(uoDisplayEllipse_c& ellipse);
    void Read(uoDisplayLine_c& line);
    void Read(uoDisplayPolyline_c& polyline);
    void Read(uoDisplayPolygon_c& polygon);
    void Read(uoDisplayText_c& text);
    void Read(uoDisplayXformText_c& text);
    void Read(uoDisplayPen_c& pen);
    void Read(uoDisplayFont_c& font);
    void Read(uoDisplayHyperlink_c& link);
    void Read(uoDisplayLineStyle_c& style);
    void Read(uoDisplayParabola_c& parabola);
    void Read(uoDisplayNote_c& note);
    void Read(uoDisplaySymbolText_c& symbol);
    void Read(uoDisplayVisibility_c& visibility);
    void Read(uoDisplayTaggedPoint_c& point);
    void Read(uoDisplayWord_c& word);
    void Read(uoDisplayFrame_c& frame);
    void Read(uoDisplayIntPair_c& pair);
    void Read(uoDisplayDirection_c& direction);
    void Read(uoDisplayPipeSpline_c& spline);
    void Read(uoDisplayLineEx_c& line);
    void Read(uoDisplayArcEx_c& arc);

private:
    // A span does not keep its elements alive: it holds good only as long as the storage behind
    // it.
    template <class T>
    std::span<const T> ReadArray(std::uint64_t count);
    std::wstring_view ReadText();
    const mgXform_c* ReadTransform();
    // Takes the length of the text, which therefore has to be known before the advances are read.
    std::span<const float> ReadAdvances(std::uint64_t storedCount, std::size_t textLength);
    void ReadWidth(std::int32_t& widthCode, uiLineFormat_c& format);

    fakemfc::CArchive& m_archive;
    BlockChain& m_room;
    unsigned long m_version;
};
