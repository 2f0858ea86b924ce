/*
 * Reads what a drawing view shows. A view bucket reads its embedded `gcBucket_c`, then its
 * optional placements, its flags and the buckets below it. The inner bucket reads a header, the
 * edge lists, the display lists and later additions, each present only from some version on.
 * Whether the edges are 2D is passed to the edge reading through the global `g_bBucket2D`, so that
 * flag has to be read before the first list.
 */
#include "model/view_bucket.h"

#include "access/archive/archive_version.h"
#include "access/scoped_value.h"

namespace {

// `number` is the number that `Edges` takes, and `since` is the first version whose stream holds
// the list.
struct StoredList {
    int number;
    unsigned since;
};

/// In stream order. List 14 comes at the very end of the bucket.
constexpr std::array<StoredList, 13> kStoredLists{{{1, 0},
                                                   {2, 1858},
                                                   {3, 0},
                                                   {4, 0},
                                                   {5, 0},
                                                   {6, 0},
                                                   {7, 0},
                                                   {8, 0},
                                                   {9, 1876},
                                                   {10, 1876},
                                                   {12, 4518},
                                                   {13, 4518},
                                                   {11, 2033}}};

/// Four tables from an object to edges of its own.
void SkipEdgesByObject(fakemfc::CArchive& archive) {
    // Takes the edges of one entry after another; they are read only to move past them.
    BucketEdges dropped;
    for (int table = 0; table < 4; ++table) {
        for (auto count = archive.ReadIntCount(fakemfc::CArchive::kTagSize); count > 0; --count) {
            archive.ReadObject();
            ReadBucketEdges(archive, dropped);
        }
    }
}

}  // namespace

REGISTER_ARCHIVE_CLASS(uiViewBucket_c);

void gcBucket_c::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> viewDirection >> firstValue >> secondValue >> scale >> thirdValue;
    // Before version 1181 there is no flag to read, and the bucket is not 2D.
    is2D = version >= 1181 && archive.GetFlag();
    if (is2D) archive >> transform.emplace();
    {
        // The block ends the life of this guard after the lists and groups; list 14 and the
        // skipped tables are read outside it.
        const ScopedValue dimensions(g_bBucket2D, is2D);
        ReadEdgeLists(archive);
        if (version < 2650) ReadGroups(archive);
    }
    // Emptied even when the version is too old to store them, so nothing from an earlier read
    // stays.
    firstList.RemoveAll();
    secondList.RemoveAll();
    if (version >= 596) firstList.Serialize(archive);
    if (version >= 1216) secondList.Serialize(archive);
    // The flag is turned into an entry: key 1 with the value 0, so it is the presence of the key
    // that counts.
    if (version >= 1236 && archive.GetFlag()) shownHiddenEdges.SetAt(1, 0);
    // A temporary takes the map, which is read only to reach what follows it.
    if (version >= 2650) CMapWordToString().Serialize(archive);
    if (version >= 2771) SkipEdgesByObject(archive);
    if (version >= 5246) archive >> since5246;
    if (version >= 6221) ReadBucketEdges(archive, Edges(14));
    if (version >= 8000) SkipDWord(archive);
}

void gcBucket_c::ReadEdgeLists(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    for (const StoredList& list : kStoredLists) {
        // Version 1876 fills lists 1 to 10 and passes over 12, 13 and 11; version 2033 adds list
        // 11 straight after 10.
        if (version >= list.since) ReadBucketEdges(archive, Edges(list.number));
    }
}

void gcBucket_c::ReadGroups(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    groups.resize(archive.ReadIntCount(sizeof(Group::values)));
    for (Group& group : groups) {
        archive >> group.values;
        // Only versions 1860 to 1866 have this extra dword between the values and the edges.
        if (version >= 1860 && version <= 1866) SkipDWord(archive);
        ReadBucketEdges(archive, group.edges);
    }
}

void uiViewBucket_c::Serialize(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    archive >> bucket;
    if (archive.GetFlag()) archive >> firstTransform.emplace();
    if (version >= 1290 && archive.GetFlag()) archive >> secondTransform.emplace();
    archive >> tag >> values;
    // Before version 916 a single flag stands here and becomes the whole of `flags`, of which
    // `ShowsEdges` tests bit 0.
    flags = version >= 916 ? archive.Get<std::uint32_t>() : archive.GetFlag();
    for (auto count = archive.ReadIntCount(fakemfc::CArchive::kTagSize); count > 0; --count) {
        // A slot that gives null still uses up one of the count, so `subBuckets` can end up
        // shorter than the stored number.
        if (const auto* subBucket = archive.ClaimObject<uiViewBucket_c>()) subBuckets.push_back(subBucket);
    }
    // The count is of groups of three dwords: a count of 2 skips 6 dwords.
    if (version >= 2627 && version <= 2649)
        archive.Skip<std::uint32_t>(3 * archive.ReadIntCount(3 * sizeof(std::uint32_t)));
    if (version >= 3217) archive >> related;
}

void CMapWordToString::Serialize(fakemfc::CArchive& archive) {
    for (auto count = archive.ReadCount(sizeof(std::uint16_t)); count > 0; --count) {
        const auto key = archive.Get<std::uint16_t>();
        // A key that occurs twice has one entry, which is read into again.
        archive >> entries[key];
    }
}
