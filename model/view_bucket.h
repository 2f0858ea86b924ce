#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "access/archive/collections.h"
#include "model/bucket_edge.h"
#include "model/display_list.h"
#include "model/xform.h"

/// What a drawing view shows: its projected edges, list by list, and two display lists.
class gcBucket_c : public fakemfc::CObject {
public:
    /// Edges that documents before version 2650 keep in groups. Nothing draws them.
    struct Group {
        std::array<std::int32_t, 5> values{};
        std::uint32_t unused = 0;
        BucketEdges edges;
        /// Never in the stream.
        BucketEdges secondEdges;
    };

    void Read(fakemfc::CArchive& archive);

    /// The lists are numbered 1 to 14.
    BucketEdges& Edges(int number) { return m_edgeLists[number - 1]; }
    const BucketEdges& Edges(int number) const { return m_edgeLists[number - 1]; }

private:
    void ReadEdgeLists(fakemfc::CArchive& archive);
    void ReadGroups(fakemfc::CArchive& archive);

    std::array<BucketEdges, 14> m_edgeLists;

public:
    /// Has an entry when some hidden edges are shown although the view hides them.
    fakemfc::CMapWordToPtr shownHiddenEdges;
    /// Nothing in the stream fills them.
    std::array<fakemfc::CMapPtrToPtr, 4> pointerMaps;
    DisplayList firstList{DisplayList::kLargeBlocks};
    DisplayList secondList{DisplayList::kSmallBlocks};
    mgVector_c viewDirection = mgVector_c::ZAxis();
    std::uint32_t firstValue = 0;
    std::uint32_t secondValue = 0;
    double scale = 1.0;
    std::uint32_t thirdValue = 25;
    /// This and the other `NotStored` fields are not in the stream.
    std::int32_t firstNotStored = -1;
    std::uint32_t since5246 = 0;
    std::int32_t secondNotStored = 0;
    std::vector<Group> groups;
    /// The edges are already in the plane of the sheet.
    bool is2D = false;
    std::int32_t thirdNotStored = 0;
    /// There when `is2D` is set.
    std::optional<mgXform_c> transform;
};

/// A view's bucket with its placements and the buckets below it.
class uiViewBucket_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    bool ShowsEdges() const { return (flags & 1U) != 0; }

    gcBucket_c bucket;
    std::optional<mgXform_c> firstTransform;
    std::uint32_t tag = 0;
    /// None is null.
    std::vector<const uiViewBucket_c*> subBuckets;
    fakemfc::CObject* related = nullptr;
    std::optional<mgXform_c> secondTransform;
    std::array<std::uint32_t, 5> values{0, 0, 2, 0, 0};
    /// Neither this nor the last two are in the stream.
    std::uint32_t notStored = 0;
    std::uint32_t flags = 1;
    std::array<std::uint32_t, 2> lastNotStored{};
};

class CMapWordToString : public fakemfc::CObject {
public:
    void Serialize(fakemfc::CArchive& archive) override;

    std::map<std::uint16_t, fakemfc::CString> entries;
};
