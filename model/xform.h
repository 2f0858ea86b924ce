#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/geometry.h"
#include "model/vector.h"

/// An orientation: the directions that the x, y and z axes take.
struct mgFrame_c {
    mgFrame_c() {
        rows[0].x = 1.0;
        rows[1].y = 1.0;
        rows[2].z = 1.0;
    }
    /// Takes one `Orthonormalise` step and sets `isIdentity`.
    mgFrame_c(const mgVector_c& xAxis, const mgVector_c& yAxis, const mgVector_c& zAxis);

    /// One correction step towards unit length and right angles; the handedness stays.
    void Orthonormalise();

    std::array<mgVector_c, 3> rows;
    std::int32_t isIdentity = 1;
};

/// A central projection. No document stores one; a placement gets it only from another placement.
class mgPerspInfo_c {
public:
    virtual ~mgPerspInfo_c() = default;
    virtual void GetTargetPoint(mgPoint_c& out) const;
    void GetCentre(mgPoint_c& out) const { out = centre; }

    /// Projects x and y of `point` by the perspective of `placement`.
    static void Apply(mgPoint_c& point, const mgXform_c& placement);

    mgPoint_c centre;
    double firstDistance = 0.0;
    double secondDistance = 0.0;
    double thirdDistance = -1.0;
};

/// A placement: rotate by the frame, scale, then move.
///
/// Reading takes any values. A copy is tidied: a scale outside (1e-13, 6e12) becomes 1 and a translation below 1e-8
/// becomes 0.
class mgXform_c {
public:
    /// The least that `Read` consumes.
    static constexpr std::size_t kMinStreamSize = 34;

    mgXform_c() = default;
    mgXform_c(const mgXform_c& other);
    /// Keeps its own perspective when `other` has none.
    mgXform_c& operator=(const mgXform_c& other);
    ~mgXform_c() = default;

    void Read(fakemfc::CArchive& archive);
    void ReadFrame(fakemfc::CArchive& archive);
    /// Reads the 120-byte memory image that some records hold.
    void ReadRaw(fakemfc::CArchive& archive);

    void CopyPerspective(const mgXform_c& other);
    /// 0, with `out` untouched, when there is no perspective.
    int GetPerspective(mgPerspInfo_c& out) const;

    /// Neither matrix includes the perspective.
    CQorTransform& GetQorTransform(CQorTransform& out) const;
    /// 16 values row by row, for row vectors.
    void GetMatrix4x4(double* out) const;

    mgFrame_c frame;
    mgVector_c translation;
    double scale = 1.0;
    std::int32_t flags = 0;
    std::unique_ptr<mgPerspInfo_c> perspective;
};

/// `direction` under the frame and the scale of `placement`. `out` may be `direction`.
void TransformVector(mgVector_c& out, const mgVector_c& direction, const mgXform_c& placement);

/// Passes over `count` placements.
void SkipXform(fakemfc::CArchive& archive, int count = 1);
