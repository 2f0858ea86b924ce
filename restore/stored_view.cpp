/*
 * Decodes one view record, whose layout depends on the archive's version. The fields follow one
 * another without markers, so each step must consume just what its version stored, or everything
 * behind it is misread; values without a use are therefore still read past. `Read` goes through
 * the record from front to back, with helpers for the display mode, the outlines and the tail.
 * When the record is consumed, it derives the transform, position and range that go into `view`.
 */
#include "restore/stored_view.h"

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"
#include "drawing/view_edges.h"

namespace {

using fakemfc::CArchive;

constexpr std::size_t kDWord = sizeof(std::uint32_t);

std::vector<CQorPoint> ReadPoints(CArchive& archive) {
    std::vector<CQorPoint> points(archive.ReadIntCount(sizeof(mgPoint_c)));
    for (CQorPoint& point : points) archive >> point.x >> point.y >> point.z;
    return points;
}

// Closes the outline by repeating its first point: stored A, B, C become A, B, C, A. An empty list
// stays empty, as it has no front to repeat.
std::vector<CQorPoint> ReadOutline(CArchive& archive) {
    std::vector<CQorPoint> points = ReadPoints(archive);
    if (!points.empty()) points.push_back(points.front());
    return points;
}

void SkipTail(CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 3668) SkipDWord(archive);
    if (version >= 3954) mgXform_c().ReadRaw(archive);
    if (version >= 4248) {
        for (auto count = archive.ReadIntCount(2 * CArchive::kTagSize); count > 0; --count) {
            // An entry is a number and one object from version 4254 on, and two objects before.
            // The objects are read and dropped, since their extent in the stream is found only by
            // reading them.
            if (version >= 4254) SkipDWord(archive);
            if (version < 4254) archive.ReadObject();
            archive.ReadObject();
        }
    }
    // The count is of pairs: 5 entries skip 10 numbers.
    if (version >= 4533) archive.Skip<std::uint32_t>(2 * archive.ReadIntCount(2 * kDWord));
    if (version >= 4606 && archive.GetFlag()) {
        SkipString(archive);
        archive.Skip<std::uint32_t>(version >= 8800 ? 3 : 1);
    }
}

}  // namespace

void StoredView::Read(CArchive& archive) {
    const auto version = VersionOf(archive);
    mgBox_c bounds;
    archive >> transform >> placement;
    SkipDWord(archive);
    archive >> rectangle.min.x >> rectangle.min.y >> rectangle.max.x >> rectangle.max.y;
    if (version >= 2754) archive.Skip<double>(4);
    archive >> sheetIndex;
    ReadDisplayMode(archive);
    // Versions 2606 to 2757 lack this array, as do those below 777; it then stays as it was.
    if ((version >= 777 && version < 2606) || version >= 2758) componentProperties.Serialize(archive);
    if (version >= 1337) archive.Skip<double>();
    if (version >= 1337) archive >> bounds;
    if (version >= 1882 && archive.GetFlag()) mgPoint_c().Read(archive);
    ReadOutlines(archive);
    // Four doubles, one byte and one 32-bit number: 37 bytes in all.
    if (version >= 2607) archive.Skip<std::uint8_t>(4 * sizeof(double) + 1 + kDWord);
    if (version >= 2755) SkipDWord(archive);
    // Before version 3292 no flag is stored. The short circuit then gives true without consuming
    // anything.
    view.flagF = version < 3292 || archive.GetFlag();
    SkipTail(archive);

    // The transform and position must be set before the range, because `RangeOf` reads both from
    // `view`.
    transform.GetQorTransform(view.transform);
    view.position = placement.translation.ToQor();
    view.range = RangeOf(bounds);
}

void StoredView::ReadDisplayMode(CArchive& archive) {
    const auto version = VersionOf(archive);
    std::int32_t hidesTangentEdges = 0;
    std::int32_t tangentMode = 0;
    view.viewType = 0;
    if (version >= 767) archive >> view.viewType >> hidesTangentEdges >> tangentMode;
    if (version >= 1861) SkipDWord(archive);
    if (version >= 1861) view.flagE = archive.GetFlag();
    const bool showsTangents =
        hidesTangentEdges == 0 && (tangentMode == kTangentsVisible || tangentMode == kTangentsWithFont);
    // Tangent edges count as removed when the hide value is nonzero, or when the mode is neither
    // of the two that show them.
    edgeMode = showsTangents ? tangentMode : kTangentsRemoved;
}

// A record of version 2300 has the boundary but neither loops nor points, which begin with 2366.
void StoredView::ReadOutlines(CArchive& archive) {
    const auto version = VersionOf(archive);
    if (version >= 2283) view.boundary = ReadOutline(archive);
    if (version < 2366) return;
    view.loops.resize(archive.ReadIntCount(kDWord));
    for (auto& loop : view.loops) loop = ReadOutline(archive);
    view.points = ReadPoints(archive);
}

CQorRange StoredView::RangeOf(const mgBox_c& bounds) const {
    if (!bounds.IsValid()) return rectangle;
    mgPoint_c modelCentre;
    bounds.GetCentre(modelCentre);
    const CQorPoint centre = view.position + view.transform * modelCentre.ToQor();
    const double radius = bounds.GetRadius() * transform.scale;
    const CQorPoint half(radius, radius, 0.0);
    return {centre - half, centre + half};
}
