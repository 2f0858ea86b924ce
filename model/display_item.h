#pragma once

#include <cstddef>
#include <cstdint>

#include "access/archive/block_chain.h"
#include "model/display_payloads.h"

/// The type codes of display items, each with its payload. Any other code has none.
enum EDisplayItemType : std::int32_t {
    kPointItem = 1,         // uoDisplayPoint_c
    kArcItem = 2,           // uoDisplayArc_c
    kEllipseItem = 3,       // uoDisplayEllipse_c
    kLineItem = 4,          // uoDisplayLine_c
    kPolylineItem = 5,      // uoDisplayPolyline_c
    kPolygonItem = 6,       // uoDisplayPolygon_c
    kTextItem = 7,          // uoDisplayText_c
    kXformTextItem = 8,     // uoDisplayXformText_c
    kPenItem = 9,           // uoDisplayPen_c
    kFontItem = 10,         // uoDisplayFont_c
    kHyperlinkItem = 11,    // uoDisplayHyperlink_c
    kLineStyleItem = 12,    // uoDisplayLineStyle_c
    kParabolaItem = 13,     // uoDisplayParabola_c
    kSecondFontItem = 14,   // uoDisplayFont_c
    kSecondTextItem = 15,   // uoDisplayText_c
    kNoteItem = 18,         // uoDisplayNote_c
    kSymbolTextItem = 19,   // uoDisplaySymbolText_c
    kVisibilityItem = 23,   // uoDisplayVisibility_c
    kTaggedPointItem = 24,  // uoDisplayTaggedPoint_c
    kBeginGroupItem = 25,   // uoDisplayWord_c
    kEndGroupItem = 26,     // uoDisplayWord_c
    kFrameItem = 28,        // uoDisplayFrame_c
    kIntPairItem = 29,      // uoDisplayIntPair_c
    kDirectionItem = 30,    // uoDisplayDirection_c
    kPipeSplineItem = 31,   // uoDisplayPipeSpline_c
    kLineExItem = 100,      // uoDisplayLineEx_c
    kArcExItem = 101,       // uoDisplayArcEx_c
};

/// One primitive or state change of a display list.
struct uoDisplayItem_c {
    /// Every item has a size and a type code.
    static constexpr std::size_t kHeaderSize = 8;

    /// The payload of an item whose type the caller has tested. An item that was read has one if its type does.
    template <class Payload>
    const Payload& As() const {
        return *static_cast<const Payload*>(payload);
    }

    /// Reads one record into a fresh item and puts its payload into `scratch`.
    void Read(fakemfc::CArchive& archive, BlockChain& scratch);
    /// Gives up the payload that `Read` put into `scratch`.
    void Release(BlockChain& scratch);

    /// The bytes that the item needs in a list: itself, its payload and all that the payload refers to.
    std::size_t GetFlatSize() const;
    /// Becomes a copy of `source` with everything laid out in `room`, the rest of its flat size.
    void CopyFlat(const uoDisplayItem_c& source, std::byte* room);

    std::int32_t type = 0;
    const void* payload = nullptr;
};
