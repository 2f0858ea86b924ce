/*
 * Reads model edges from an archive, where the archive's version decides which fields are present.
 * Read first resets the edge through Init, then takes the fields in stream order. ReadBucketEdges
 * does this for a counted list, and g_bBucket2D has to be set to match the data before either
 * runs.
 */
#include "model/bucket_edge.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"

bool g_bBucket2D = false;

namespace {

bool HasParameters(std::int32_t curveKind) {
    return curveKind >= 1 && curveKind <= 3;
}

}  // namespace

void gcBucketEdge_c::Init(std::int32_t firstValue, std::int32_t secondValue, std::int32_t kind,
                          const DynArray& curveParameters) {
    Free();
    curveKind = kind;
    tag = firstValue;
    secondId = secondValue;
    thirdId = 0;
    since2749 = 0;
    since2771 = -1;
    if (HasParameters(kind)) parameters = DynArrayDuplicate(curveParameters, true);
}

void gcBucketEdge_c::Read(fakemfc::CArchive& archive) {
    const auto version = VersionOf(archive);
    // Kind 0 set here also serves versions before 916, which store no kind: HasParameters is then
    // false and no parameters are read.
    Init(0, -1, 0, {});
    archive >> firstId >> secondId >> thirdId;
    // Older streams still hold the value, so it is read to keep the position and then discarded.
    if (version < 1646) firstId = -1;
    const auto pointCount = archive.Get<std::int32_t>();
    // An edge without points ends here in the stream; reading on would consume the next edge's
    // bytes.
    if (pointCount <= 0) return;

    // Elements are 8 or 12 bytes. GetPoint recovers the dimension from that element size, not from
    // the flag, which may have changed since.
    points = DynArrayReadElements(archive, pointCount, (g_bBucket2D ? 2 : 3) * sizeof(float));
    if (version >= 761 && archive.Get<std::uint8_t>() != 0) {
        style = std::make_unique<gcEdgeStyle_c>();
        archive >> *style;
    }
    if (version >= 916) archive >> curveKind;
    if (HasParameters(curveKind)) {
        parameters = DynArrayReadElements(archive, archive.Get<std::uint32_t>(), sizeof(double));
    }
    if (version >= 2079) archive >> since2079;
    if (version >= 2102) archive >> since2102;
    if (version >= 2749) archive >> since2749;
    if (version >= 2771) archive >> since2771;
    if (version >= 4838) SkipDWord(archive);
}

void gcBucketEdge_c::FreeArrays() {
    DynArrayFree(points);
    DynArrayFree(parameters);
}

void gcBucketEdge_c::Free() {
    FreeArrays();
    style.reset();
}

void ReadBucketEdges(fakemfc::CArchive& archive, BucketEdges& edges) {
    // Clearing before the resize makes each element a newly constructed edge, while the vector's
    // capacity is kept for reuse.
    FreeBucketEdgeArray(edges, true);
    edges.resize(archive.ReadIntCount(gcBucketEdge_c::kMinStreamSize));
    for (gcBucketEdge_c& edge : edges) archive >> edge;
}

void FreeBucketEdgeArray(BucketEdges& edges, bool keep) {
    edges.clear();
    if (!keep) edges.shrink_to_fit();
}
