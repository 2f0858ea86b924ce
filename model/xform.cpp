/*
 * Reads placements, tidies them when they are copied, and applies them to points, vectors and
 * matrices. The axes of a frame are rows, and a vector is multiplied from the left, then scaled.
 * `Read` builds its frame through the constructor, which orthonormalises and sets `isIdentity`;
 * `ReadRaw` takes rows and flag as stored, which is why `TransformVector` compares the rows
 * themselves.
 */
#include "model/xform.h"

#include <cmath>

#include "access/archive/archive.h"

namespace {

constexpr double kOrthonormalWithin = 1e-15;
constexpr double kUnitScaleWithin = 1e-8;
constexpr double kInEyePlaneWithin = 1e-8;
constexpr double kLeastScale = 1.0000000000000002e-13;
constexpr double kLargestScale = 6e12;

/// By value: the flag of a raw image need not agree with its rows.
bool IsExactIdentity(const mgFrame_c& frame) {
    const auto& [a, b, c] = frame.rows;
    return a.x == 1.0 && a.y == 0.0 && a.z == 0.0 && b.x == 0.0 && b.y == 1.0 && b.z == 0.0 && c.x == 0.0 &&
           c.y == 0.0 && c.z == 1.0;
}

}  // namespace

mgFrame_c::mgFrame_c(const mgVector_c& xAxis, const mgVector_c& yAxis, const mgVector_c& zAxis)
    : rows{xAxis, yAxis, zAxis} {
    Orthonormalise();
    isIdentity = rows[0].IsEqual(mgVector_c::XAxis()) && rows[1].IsEqual(mgVector_c::YAxis()) &&
                 rows[2].IsEqual(mgVector_c::ZAxis());
}

// Makes one correcting step, meant for axes that are nearly right: 1 + error / 2 approximates the
// exact factor. An axis of length 1.001 has an error of -0.002001 and comes out at about
// 0.9999985.
void mgFrame_c::Orthonormalise() {
    auto& [a, b, c] = rows;
    const auto dot = mgVector_c::Dot;
    const double errorA = 1.0 - dot(a, a);
    const double errorB = 1.0 - dot(b, b);
    const double skew = dot(a, b);
    const double error = std::abs(errorA) + std::abs(errorB) + std::abs(1.0 - dot(c, c)) + std::abs(skew) +
                         std::abs(dot(a, c)) + std::abs(dot(b, c));
    // Leaves rows that are good enough untouched to the last bit.
    if (error < kOrthonormalWithin) return;

    a *= 1.0 + 0.5 * errorA;
    b *= 1.0 + 0.5 * errorB;
    // Takes out of `b` its part along `a`, which has to happen before the cross product is formed.
    b += mgVector_c::Scaled(-skew, a);
    mgVector_c third;
    mgVector_c::Cross(third, a, b);
    // The third axis is rebuilt from the other two, with the sign that keeps a left-handed frame
    // left-handed.
    c = dot(third, c) < 0.0 ? -third : third;
}

void mgPerspInfo_c::GetTargetPoint(mgPoint_c& out) const {
    out = {centre.x, centre.y, centre.z + firstDistance};
}

void mgPerspInfo_c::Apply(mgPoint_c& point, const mgXform_c& placement) {
    mgPerspInfo_c view;
    placement.GetPerspective(view);
    const double depth = point.z - view.centre.z;
    // A point this close to the plane of the eye stays as it is, since the division by its depth
    // would blow up.
    if (view.thirdDistance == 0.0 || std::abs(depth) <= kInEyePlaneWithin) return;
    // With a distance of 2 and a depth of 4 the factor is 0.5, which halves the offsets from the
    // centre; z is not changed.
    const double factor = (view.thirdDistance > 0.0 ? view.thirdDistance : view.firstDistance) / depth;
    point.x = view.centre.x + (point.x - view.centre.x) * factor;
    point.y = view.centre.y + (point.y - view.centre.y) * factor;
}

// Goes through the assignment, so that a copy is tidied in the same way.
mgXform_c::mgXform_c(const mgXform_c& other) {
    *this = other;
}

mgXform_c& mgXform_c::operator=(const mgXform_c& other) {  // NOLINT(bugprone-unhandled-self-assignment): it only tidies
    frame = other.frame.isIdentity != 0 ? mgFrame_c() : other.frame;
    translation = other.translation.IsNonZero() ? other.translation : mgVector_c();
    // Zero, negative and NaN scales fail the comparisons too, and become 1.
    scale = other.scale > kLeastScale && other.scale < kLargestScale ? other.scale : 1.0;
    flags = other.flags;
    CopyPerspective(other);
    return *this;
}

void mgXform_c::ReadFrame(fakemfc::CArchive& archive) {
    // After a zero byte no rows follow, and the frame stays as it was.
    if (archive.Get<std::uint8_t>() == 0) return;
    std::array<mgVector_c, 3> rows;
    archive >> rows;
    frame = mgFrame_c(rows[0], rows[1], rows[2]);
}

void mgXform_c::Read(fakemfc::CArchive& archive) {
    ReadFrame(archive);
    archive >> translation >> scale;
    archive.Skip<std::uint8_t>();
}

void mgXform_c::ReadRaw(fakemfc::CArchive& archive) {
    archive >> frame.rows >> frame.isIdentity;
    SkipDWord(archive);  // padding
    archive >> translation >> scale >> flags;
    SkipDWord(archive);  // the writer's address of its perspective
    // An address from the writer's process means nothing here, so a raw image ends up without a
    // perspective.
    perspective.reset();
}

void mgXform_c::CopyPerspective(const mgXform_c& other) {
    if (other.perspective) perspective = std::make_unique<mgPerspInfo_c>(*other.perspective);
}

int mgXform_c::GetPerspective(mgPerspInfo_c& out) const {
    // `out` is not touched in this case, so the caller's values stand.
    if (!perspective) return 0;
    out = *perspective;
    return 1;
}

CQorTransform& mgXform_c::GetQorTransform(CQorTransform& out) const {
    std::array<double, 16> values{};
    GetMatrix4x4(values.data());
    return out = CQorTransform(values.data(), 1);
}

void mgXform_c::GetMatrix4x4(double* out) const {
    const auto putRow = [&out](const mgVector_c& row, double last) {
        for (const double value : {row.x, row.y, row.z, last}) *out++ = value;
    };
    // `out` needs room for 16 values. The scale goes into the rows, so an identity frame with
    // scale 2 has the diagonal 2, 2, 2, 1; the translation fills entries 12 to 14.
    for (const mgVector_c& row : frame.rows) putRow(mgVector_c::Scaled(scale, row), 0.0);
    putRow(translation, 1.0);
}

void TransformVector(mgVector_c& out, const mgVector_c& direction, const mgXform_c& placement) {
    // Leaves early, so that an infinite or NaN axis or scale cannot turn a zero vector into NaN.
    if (direction.x == 0.0 && direction.y == 0.0 && direction.z == 0.0) {
        out.Assign(direction);
        return;
    }
    // The identity is not multiplied out, so that a coordinate that is not finite stays on its own axis.
    if (IsExactIdentity(placement.frame)) {
        out.Assign(direction);
    } else {
        const auto& [a, b, c] = placement.frame.rows;
        const auto [x, y, z] = direction;
        // The sums are complete before `Set` writes, so `out` may be `direction` itself, as in
        // `mgPoint_c::operator*=`. With rows (0,1,0), (-1,0,0), (0,0,1) the direction (1,0,0)
        // becomes (0,1,0).
        out.Set(x * a.x + y * b.x + z * c.x, x * a.y + y * b.y + z * c.y, x * a.z + y * b.z + z * c.z);
    }
    if (std::abs(placement.scale - 1.0) > kUnitScaleWithin) out *= placement.scale;
}

void SkipXform(fakemfc::CArchive& archive, int count) {
    // One object takes every read in turn; a count of zero or less reads nothing.
    mgXform_c dropped;
    for (int i = 0; i < count; ++i) archive >> dropped;
}
