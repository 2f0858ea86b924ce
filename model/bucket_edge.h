#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/dyn_array.h"
#include "model/line_fonts.h"
#include "model/vector.h"

/// Set while a bucket is read whose edges store only x and y.
extern bool g_bBucket2D;

/// One model edge, as a polyline.
struct gcBucketEdge_c {
    /// Three ids and a point count.
    static constexpr std::size_t kMinStreamSize = 16;

    /// Kinds 1 to 3 get a copy of `curveParameters`.
    void Init(std::int32_t firstValue, std::int32_t secondValue, std::int32_t kind, const DynArray& curveParameters);
    void Read(fakemfc::CArchive& archive);
    void FreeArrays();
    /// The arrays and the style.
    void Free();

    std::size_t GetPointCount() const { return points ? points.GetHeader()->count : 0; }
    mgVector_c GetPoint(std::size_t index) const {
        const std::size_t dimensions = points.GetHeader()->elementSize / sizeof(float);
        const float* const stored = reinterpret_cast<const float*>(points.GetData()) + index * dimensions;
        mgVector_c point;
        point.Set(stored[0], stored[1], dimensions > 2 ? stored[2] : 0.0);
        return point;
    }

    std::int32_t curveKind = 0;
    /// Doubles.
    DynArray parameters;
    /// Two or three floats each, as stored: widening them here would triple the memory of a large drawing.
    DynArray points;
    std::int32_t tag = 0;
    std::int32_t firstId = -1;
    /// The component that the edge belongs to.
    std::int32_t secondId = -1;
    std::int32_t thirdId = 0;
    std::unique_ptr<gcEdgeStyle_c> style;
    std::int32_t since2102 = 0;
    std::int32_t since2079 = 0;
    std::int32_t since2749 = 0;
    std::int32_t since2771 = -1;
};

using BucketEdges = std::vector<gcBucketEdge_c>;

/// Replaces `edges` by a 32-bit count of stored edges.
void ReadBucketEdges(fakemfc::CArchive& archive, BucketEdges& edges);
/// Empties the list, and gives its memory back unless `keep` is set.
void FreeBucketEdgeArray(BucketEdges& edges, bool keep);
