/*
 * Implements arithmetic, comparison and reading for directions and positions. The constructor from
 * three numbers normalises, while `Set`, the operators and `Read` do not, so a computed or
 * restored vector need not have unit length. A placement moves a point by way of a temporary
 * vector: frame and scale first, then the translation, then any perspective.
 */
#include "model/vector.h"

#include <cmath>

#include "access/archive/archive.h"
#include "model/xform.h"

namespace {

constexpr double kLeastSquaredLength = 1e-17;
constexpr double kEqualWithin = 1e-12;
constexpr double kZeroBelow = 1e-8;

}  // namespace

mgVector_c::mgVector_c(double dx, double dy, double dz) {
    const double squaredLength = dx * dx + dy * dy + dz * dz;
    // The members are already zero here, so leaving early yields the zero vector and avoids
    // dividing by a length below about 3.2e-9.
    if (squaredLength < kLeastSquaredLength) return;
    Set(dx, dy, dz);
    *this *= 1.0 / std::sqrt(squaredLength);
}

const mgVector_c& mgVector_c::XAxis() {
    static const mgVector_c axis(1.0, 0.0, 0.0);
    return axis;
}

const mgVector_c& mgVector_c::YAxis() {
    static const mgVector_c axis(0.0, 1.0, 0.0);
    return axis;
}

const mgVector_c& mgVector_c::ZAxis() {
    static const mgVector_c axis(0.0, 0.0, 1.0);
    return axis;
}

mgVector_c& mgVector_c::operator+=(const mgVector_c& other) {
    Set(x + other.x, y + other.y, z + other.z);
    return *this;
}

mgVector_c& mgVector_c::operator*=(double factor) {
    Set(x * factor, y * factor, z * factor);
    return *this;
}

mgVector_c mgVector_c::Scaled(double factor, const mgVector_c& vector) {
    mgVector_c scaled = vector;
    return scaled *= factor;
}

double mgVector_c::Dot(const mgVector_c& a, const mgVector_c& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void mgVector_c::Cross(mgVector_c& out, const mgVector_c& a, const mgVector_c& b) {
    // All three components are worked out before `Set` stores one, so `out` may be `a` or `b`.
    out.Set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

bool mgVector_c::IsEqual(const mgVector_c& other) const {
    // The tolerance is absolute, whatever the size of the components, and a NaN in either vector
    // makes them unequal.
    return std::abs(x - other.x) < kEqualWithin && std::abs(y - other.y) < kEqualWithin &&
           std::abs(z - other.z) < kEqualWithin;
}

bool mgVector_c::IsNonZero() const {
    return std::abs(x) >= kZeroBelow || std::abs(y) >= kZeroBelow || std::abs(z) >= kZeroBelow;
}

void mgVector_c::Read(fakemfc::CArchive& archive) {
    archive >> x >> y >> z;
}

mgPoint_c& mgPoint_c::operator*=(const mgXform_c& placement) {
    mgVector_c moved;
    // Not the constructor, which would normalise the coordinates and lose the distance from the
    // origin.
    moved.Set(x, y, z);
    TransformVector(moved, moved, placement);
    moved += placement.translation;
    *this = {moved.x, moved.y, moved.z};
    // Has to come last, since the projection works on the point after it was moved.
    if (placement.perspective) mgPerspInfo_c::Apply(*this, placement);
    return *this;
}

void mgPoint_c::Read(fakemfc::CArchive& archive) {
    archive >> x >> y >> z;
}
