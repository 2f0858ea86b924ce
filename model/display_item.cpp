/*
 * Reads display list items and copies them into flat memory. Read takes the size word and type
 * code, looks the code up in a table built at compile time, and then either builds a typed payload
 * in the scratch chain or skips the bytes. GetFlatSize and CopyFlat use the same table to measure
 * a payload with all its parts and to pack them into one stretch of memory owned by the caller.
 * Payloads are never destroyed, so their types must be trivially destructible. A payload lives in
 * the scratch chain until Release, so an item to be kept has to be copied first.
 */
#include "model/display_item.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <type_traits>

#include "model/payload_reader.h"

namespace {

/// Some lists have four stray bytes before an item: zero, or the high half of the double 0.5.
constexpr std::uint32_t kStrayHalf = 0x3FE00000;

/// Calls `visit` with each text, array and placement that a payload refers to.
template <class Payload, class Visit>
void ForEachPart(Payload& payload, Visit visit) {
    // Each line applies only to payloads that have such a member. A new member that refers to
    // scratch memory needs a line here, or a flat copy would go on pointing into the scratch
    // chain. Sizes and copies both come from this walk, so they agree.
    if constexpr (requires { payload.points; }) visit(payload.points);
    if constexpr (requires { payload.tangents; }) visit(payload.tangents);
    if constexpr (requires { payload.advances; }) visit(payload.advances);
    if constexpr (requires { payload.ids; }) visit(payload.ids);
    if constexpr (requires { payload.transform; }) visit(payload.transform);
    if constexpr (requires { payload.text; }) visit(payload.text);
    if constexpr (requires { payload.work; }) visit(payload.work);
    if constexpr (requires { payload.name; }) visit(payload.name);
    if constexpr (requires { payload.target; }) visit(payload.target);
    if constexpr (requires { payload.family; }) visit(payload.family);
    if constexpr (requires { payload.member; }) visit(payload.member);
}

template <class Run>
std::size_t PartSize(const Run& run) {
    // Rounded up so that the part behind this one starts aligned too.
    return BlockChain::Aligned(run.size() * sizeof(typename Run::value_type));
}

std::size_t PartSize(const mgXform_c* transform) {
    return transform != nullptr ? BlockChain::Aligned(sizeof(mgXform_c)) : 0;
}

template <class Run>
void MovePart(Run& run, std::byte* room) {
    auto* const copy = reinterpret_cast<typename Run::value_type*>(room);
    std::uninitialized_copy(run.begin(), run.end(), copy);
    // Points the run at its copy; the source elements are left as they are.
    run = Run(copy, run.size());
}

// The copy is never destroyed, which is sound because a placement that was read has no perspective.
void MovePart(const mgXform_c*& transform, std::byte* room) {
    if (transform != nullptr) transform = new (room) mgXform_c(*transform);
}

/// What the items of one type code do.
struct ItemType {
    // Null for a code without a payload type, in which case the record's bytes are skipped.
    const void* (*read)(fakemfc::CArchive& archive, BlockChain& room) = nullptr;
    std::size_t (*roomSize)(const uoDisplayItem_c& item) = nullptr;
    const void* (*copy)(const uoDisplayItem_c& item, std::byte* room) = nullptr;
    /// For a type without a payload: the bytes behind its header, or -1 when the record's size word tells.
    int fixedSize = -1;
};

template <class Payload>
constexpr ItemType TypeWith() {
    // No destructor is run on a payload, whether in the scratch chain or in a flat copy, and the
    // chain aligns its memory to no more than kAlignment.
    static_assert(std::is_trivially_destructible_v<Payload> && alignof(Payload) <= BlockChain::kAlignment);
    return {
        [](fakemfc::CArchive& archive, BlockChain& room) -> const void* {
            auto* const payload = new (room.Allocate(sizeof(Payload))) Payload;
            PayloadReader(archive, room).Read(*payload);
            return payload;
        },
        [](const uoDisplayItem_c& item) {
            // The payload comes first and its parts follow, each rounded up; the copy function
            // below must advance its room by the same amounts.
            std::size_t size = BlockChain::Aligned(sizeof(Payload));
            ForEachPart(item.As<Payload>(), [&size](const auto& part) { size += PartSize(part); });
            return size;
        },
        [](const uoDisplayItem_c& item, std::byte* room) -> const void* {
            // This copy is shallow and still refers to the source's parts. The loop then moves
            // each part behind the payload and redirects the reference.
            auto* const payload = new (room) Payload(item.As<Payload>());
            room += BlockChain::Aligned(sizeof(Payload));
            ForEachPart(*payload, [&room](auto& part) {
                MovePart(part, room);
                // Moving changes neither a run's length nor whether a transform is null, so the
                // size is the same as the one measured before.
                room += PartSize(part);
            });
            return payload;
        },
    };
}

// Indexed by type code. A code that is not set below keeps the defaults: no functions and a
// fixedSize of -1, so its record is skipped by its size word.
constexpr auto kItemTypes = [] {
    std::array<ItemType, kArcExItem + 1> types{};
    types[kPointItem] = TypeWith<uoDisplayPoint_c>();
    types[kArcItem] = TypeWith<uoDisplayArc_c>();
    types[kEllipseItem] = TypeWith<uoDisplayEllipse_c>();
    types[kLineItem] = TypeWith<uoDisplayLine_c>();
    types[kPolylineItem] = TypeWith<uoDisplayPolyline_c>();
    types[kPolygonItem] = TypeWith<uoDisplayPolygon_c>();
    types[kTextItem] = types[kSecondTextItem] = TypeWith<uoDisplayText_c>();
    types[kXformTextItem] = TypeWith<uoDisplayXformText_c>();
    types[kPenItem] = TypeWith<uoDisplayPen_c>();
    types[kFontItem] = types[kSecondFontItem] = TypeWith<uoDisplayFont_c>();
    types[kHyperlinkItem] = TypeWith<uoDisplayHyperlink_c>();
    types[kLineStyleItem] = TypeWith<uoDisplayLineStyle_c>();
    types[kParabolaItem] = TypeWith<uoDisplayParabola_c>();
    types[kNoteItem] = TypeWith<uoDisplayNote_c>();
    types[kSymbolTextItem] = TypeWith<uoDisplaySymbolText_c>();
    types[kVisibilityItem] = TypeWith<uoDisplayVisibility_c>();
    types[kTaggedPointItem] = TypeWith<uoDisplayTaggedPoint_c>();
    types[kBeginGroupItem] = types[kEndGroupItem] = TypeWith<uoDisplayWord_c>();
    types[kFrameItem] = TypeWith<uoDisplayFrame_c>();
    types[kIntPairItem] = TypeWith<uoDisplayIntPair_c>();
    types[kDirectionItem] = TypeWith<uoDisplayDirection_c>();
    types[kPipeSplineItem] = TypeWith<uoDisplayPipeSpline_c>();
    types[kLineExItem] = TypeWith<uoDisplayLineEx_c>();
    types[kArcExItem] = TypeWith<uoDisplayArcEx_c>();
    // The size words of these are not to be trusted: that of code 33 says 80.
    for (const int code : {16, 17, 20, 21, 22, 27}) types[code].fixedSize = 0;
    types[32].fixedSize = 36;
    types[33].fixedSize = 48;
    return types;
}();

const ItemType& TypeOf(std::int32_t code) {
    // Codes below 1 or past the end of the table share entry 0, so a code from the stream cannot
    // index outside the table.
    return kItemTypes[code > 0 && code < std::ssize(kItemTypes) ? code : 0];
}

}  // namespace

void uoDisplayItem_c::Read(fakemfc::CArchive& archive, BlockChain& scratch) {
    auto recordSize = archive.Get<std::uint32_t>();
    // If the first word is stray, the real size is the next one. Only one stray word is passed
    // over: 0, 40, type gives a record size of 40.
    if (recordSize == 0 || recordSize == kStrayHalf) archive >> recordSize;
    archive >> type;

    const ItemType& itemType = TypeOf(type);
    // A payload type reads its own fields and ignores the size word, so each payload's reader must
    // consume exactly what is stored.
    if (itemType.read != nullptr) {
        payload = itemType.read(archive, scratch);
    } else if (itemType.fixedSize >= 0) {
        archive.Skip<char>(itemType.fixedSize);
    } else if (recordSize >= kHeaderSize) {
        archive.Skip<char>(recordSize - kHeaderSize);
    } else {
        throw fakemfc::CArchiveException("uoDisplayItem_c: a record is smaller than its header.");
    }
}

void uoDisplayItem_c::Release(BlockChain& scratch) {
    // Cleared along with the rewind, because the chain hands the same memory out again to the next
    // item.
    payload = nullptr;
    scratch.Rewind();
}

std::size_t uoDisplayItem_c::GetFlatSize() const {
    const auto roomSize = TypeOf(type).roomSize;
    // Counts the item itself as well. Without a payload, that is the whole size.
    return sizeof(uoDisplayItem_c) + (payload != nullptr && roomSize != nullptr ? roomSize(*this) : 0);
}

// The room takes only the payload and its parts, which is GetFlatSize of the source less
// sizeof(uoDisplayItem_c), and must be aligned for the payload. The copy then no longer depends on
// the source's scratch chain, but is valid only as long as the room is.
void uoDisplayItem_c::CopyFlat(const uoDisplayItem_c& source, std::byte* room) {
    const auto copy = TypeOf(source.type).copy;
    type = source.type;
    payload = source.payload != nullptr && copy != nullptr ? copy(source, room) : nullptr;
}
