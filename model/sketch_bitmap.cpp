/*
 * Restores a picture on a drawing sheet together with the record of its size and place. The sheet
 * object reads its own fields and reaches the record through `archive >> data`. Version tests
 * decide which fields the stream holds. Values that are not kept are still consumed, because each
 * read starts where the last one stopped.
 */
#include "model/sketch_bitmap.h"

#include <algorithm>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"
#include "model/component_property.h"

namespace {

constexpr int kExtraByteCondition = 0x20;

/// From version 1904 a picture is a feature of the document's tree, and begins with that record.
void SkipFeature(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive.ReadObject();  // the node name
    SkipDWord(archive);
    archive.Skip<float>();
    archive.Skip<std::uint32_t>(7);
    archive.Skip<std::uint8_t>();
    archive.Skip<std::uint32_t>(4);
    archive.Skip<double>();
    SkipDWord(archive);
    if (version >= 6000) SkipDWord(archive);
    archive.ReadObject();
    if (version >= 2011) SkipString(archive);
    if (version >= 2024) archive.Skip<std::uint8_t>();
    if (version >= 2057) moDisplayAttr().Read(archive);
    if (version >= 2342) SkipDWord(archive);
    if (version >= 2461) SkipDWord(archive);
    // From 2645 to 2664 a byte tells whether a string follows, and from 2665 a dword stands here
    // instead. The version is tested first, so that other versions do not consume the byte.
    if (version >= 2645 && version < 2665 && archive.Get<std::uint8_t>() != 0) SkipString(archive);
    if (version >= 2665) SkipDWord(archive);
    if (version >= 2763) archive.Skip<std::uint8_t>(2);
    if (version >= 4557) archive.Skip<std::uint32_t>(2);
}

}  // namespace

REGISTER_ARCHIVE_CLASS(moSketchBitmapData_c);
REGISTER_ARCHIVE_CLASS(moSketchBitmap_c);

void moSketchBitmapData_c::Serialize(fakemfc::CArchive& archive) {
    const moArchiveHelper_c helper(&archive);
    const auto version = helper.getVersionNumber();
    // Stream order, not declaration order: the width of a pixel comes before its height.
    archive >> origin >> pixelWidth >> pixelHeight >> angle >> width >> height;
    if (version >= 1828) archive >> since1828;
    if (version >= 1900) archive >> streamName;
    // The condition itself reads: from version 7000 one dword is consumed here, and a second
    // follows only when the first is 1.
    if (version >= 7000 && archive.Get<std::uint32_t>() == 1) SkipDWord(archive);
    if (version >= 2956) archive >> hasAlpha;
    if (version >= 2993) archive >> since2993;
    if (helper.hasCondition(kExtraByteCondition) != 0) archive.Skip<std::uint8_t>();
    if (version >= 3060 && archive.Get<std::uint8_t>() != 0) {
        // A mask, row by row. The sizes are signed here: one that is not positive holds no bytes.
        const std::uint64_t rows = std::max(static_cast<std::int32_t>(height), 0);
        // A height of 2 and a width of 3 give 6 bytes; a stored width of 0xFFFFFFFF is -1 when
        // signed, and gives none.
        const std::uint64_t columns = std::max(static_cast<std::int32_t>(width), 0);
        // The factors are 64 bits wide, so the product of two sizes below 2^31 cannot overflow.
        archive.Skip<std::uint8_t>(archive.CheckCount(rows * columns, 1));
    }
}

void moSketchBitmap_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 1904) SkipFeature(archive);
    if (version >= 4571) archive.Skip<std::uint16_t>();
    archive.Skip<std::uint32_t>(4);
    archive.Skip<std::uint16_t>();
    archive >> data;
    // Before version 1900 the flag is not read at all and the placement stays empty.
    if (version >= 1900 && archive.GetFlag()) archive >> placement.emplace();
    archive.Skip<std::uint8_t>();
    archive >> position >> scale;
    archive.Skip<std::uint8_t>();
    archive >> sheet;
}
