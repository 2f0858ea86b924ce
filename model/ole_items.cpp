/*
 * Reads embedded objects, whose layout depends on the version: from 8000 on the object's data lies
 * in the stream and goes to a temporary file, while older documents have only words to skip there.
 * The corners and the fields after them are common to both layouts.
 */
#include "model/ole_items.h"

#include <vector>

#include "access/archive/archive.h"
#include "access/archive/archive_strings.h"
#include "access/archive/archive_version.h"

namespace {

TempFile ReadPayload(fakemfc::CArchive& archive) {
    std::vector<char> bytes(archive.ReadDWordCount(1));
    archive.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
    TempFile payload = TempFile::Fresh();
    ScopedFile file(payload.Path().c_str(), kQorOpenCreate);
    const bool written = file.Write(bytes.data(), bytes.size());
    // Closes the file even after a failed write, and before the payload is handed on. A failure
    // gives an empty file instead of an exception; the bytes are already consumed, so reading can
    // go on.
    return file.Close() && written ? std::move(payload) : TempFile();
}

mek::Point2D<double> ReadSheetPoint(fakemfc::CArchive& archive) {
    mek::Point2D<double> point;
    archive >> point.x >> point.y;
    archive.Skip<double>();  // z
    return point;
}

}  // namespace

REGISTER_ARCHIVE_CLASS(COleItem);
REGISTER_ARCHIVE_CLASS(CRectItem);
REGISTER_ARCHIVE_CLASS(CVisioItem);
REGISTER_ARCHIVE_CLASS(CWordRectItem);
REGISTER_ARCHIVE_CLASS(CEditBomItem);

void COleItem::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive.Skip<std::uint16_t>(2);
    archive >> id;
    if (version >= 8000) {
        archive.Skip<std::uint16_t>(2);
        archive.Skip<std::uint32_t>(2);
        payload = ReadPayload(archive);
        archive.Skip<std::uint16_t>();
    } else {
        archive.Skip<std::uint16_t>(7);
    }
    firstCorner = ReadSheetPoint(archive);
    secondCorner = ReadSheetPoint(archive);
    thirdPoint = ReadSheetPoint(archive);
    shown = archive.Get<std::uint16_t>() == 1;
    archive.Skip<std::uint16_t>(5);
    // Documents before version 1031 get 1.0, not the member's initial 0.0.
    factor = version >= 1031 ? archive.Get<double>() : 1.0;
    if (version >= 1031) archive.Skip<double>();
    if (version > 1500) archive.Skip<std::uint16_t>();
    if (version > 2500) SkipString(archive);
    if (version >= 2788) SkipDWord(archive);
    if (version >= 4100) SkipDWord(archive);
    if (version >= 4400) SkipDWord(archive);
}
