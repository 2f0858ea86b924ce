/*
 * Reads the saved state of a document's window: a name, one or two splitter layouts with their
 * cells, and values added by later versions. The splitters are members, so their `Serialize` is
 * called directly and not through an object slot.
 */
#include "model/user_environment.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

REGISTER_ARCHIVE_CLASS(uiSplitterInfo_c);
REGISTER_ARCHIVE_CLASS(uiUserModelEnv_c);

void uiSplitterInfo_c::Cell::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> firstPlacement >> secondPlacement;
    firstWord = archive.Get<std::uint16_t>();
    if (version >= 1117) secondWord = archive.Get<std::uint16_t>();
    // Turns only a stored 0xFFFF into 0. The -1 that stays before version 1117 is a different
    // 32-bit value and is kept.
    if (secondWord == 0xFFFF) secondWord = 0;
    if (version >= 438) archive >> scale;
    if (version >= 3035) archive >> name;
}

void uiSplitterInfo_c::Serialize(fakemfc::CArchive& archive) {
    archive >> rows >> columns >> sizes;
    for (auto count = archive.CheckCount(std::uint64_t{rows} * columns, 2 * mgXform_c::kMinStreamSize); count > 0;
         --count) {
        Cell dropped;
        // With 3 rows and 2 columns, six cells are read: four are kept and two land in `dropped`,
        // which keeps the stream position right.
        archive >> (cells.size() < kMaxCells ? cells.emplace_back() : dropped);
    }
}

void uiUserModelEnv_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> name;
    firstSplitter.Serialize(archive);
    if (version >= 904) archive >> since904;
    if (version >= 1301) secondSplitter.Serialize(archive);
    if (version >= 2278) archive >> since2278;
    if (version >= 3926) archive >> since3926;
    if (version >= 8800) SkipDWord(archive);
}
