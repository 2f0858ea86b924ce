#include "host/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

CQorPoint CQorPoint::operator+(const CQorPoint& other) const {
    return {x + other.x, y + other.y, z + other.z};
}

CQorPoint CQorPoint::operator-(const CQorPoint& other) const {
    return {x - other.x, y - other.y, z - other.z};
}

CQorPoint CQorPoint::operator*(double factor) const {
    return {x * factor, y * factor, z * factor};
}

CQorPoint& CQorPoint::operator+=(const CQorPoint& other) {
    return *this = *this + other;
}

CQorPoint CQorPoint::mult(const CQorPoint& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

double CQorPoint::Dot(const CQorPoint& other) const {
    return x * other.x + y * other.y + z * other.z;
}

double CQorPoint::Length() const {
    return std::sqrt(Dot(*this));
}

CQorPoint CQorPoint::Normalised() const {
    const double length = Length();
    return length > 0.0 ? CQorPoint(x / length, y / length, z / length) : *this;
}

CQorRange CQorRange::Empty() {
    constexpr double kFar = std::numeric_limits<double>::max();
    return {{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
}

bool CQorRange::IsEmpty() const {
    return !(min.x <= max.x && min.y <= max.y && min.z <= max.z);
}

void CQorRange::Union(const CQorRange& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) *this = other;
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
}

CQorEllipse::CQorEllipse(const CQorPoint& centre, const CQorPoint& majorAxis, const CQorPoint& normal, double ratio,
                         int /*dimensions*/)
    : m_centre(centre), m_majorAxis(majorAxis), m_minorAxis(normal.Normalised().mult(majorAxis) * ratio) {}

double CQorEllipse::GetParamProjection(const CQorPoint& point) const {
    const CQorPoint ray = point - m_centre;
    // The sine and the cosine, both times the squares of the two radii, which saves dividing by a radius of 0.
    return std::atan2(ray.Dot(m_minorAxis) * m_majorAxis.Dot(m_majorAxis),
                      ray.Dot(m_majorAxis) * m_minorAxis.Dot(m_minorAxis));
}

double QOR_ArcAngleToParam(double angle, double ratio) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // A circle keeps its angles to the last bit.
    if (ratio == 1.0) return angle;
    const double parameter = std::atan2(std::sin(angle), ratio * std::cos(angle));
    return parameter + kTurn * std::round((angle - parameter) / kTurn);
}
