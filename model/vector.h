#pragma once

#include "host/geometry.h"

namespace fakemfc {
class CArchive;
}
class mgXform_c;

/// A direction.
struct mgVector_c {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr mgVector_c() = default;
    /// Normalises; a squared length below 1e-17 gives the zero vector. `Set` takes values as they are.
    mgVector_c(double dx, double dy, double dz);

    static const mgVector_c& XAxis();
    static const mgVector_c& YAxis();
    static const mgVector_c& ZAxis();

    void Set(double dx, double dy, double dz) {
        SetX(dx);
        SetY(dy);
        SetZ(dz);
    }
    void SetX(double value) { x = value; }
    void SetY(double value) { y = value; }
    void SetZ(double value) { z = value; }
    void Assign(const mgVector_c& other) { Set(other.x, other.y, other.z); }

    mgVector_c operator-() const { return Scaled(-1.0, *this); }
    mgVector_c& operator+=(const mgVector_c& other);
    mgVector_c& operator*=(double factor);
    static mgVector_c Scaled(double factor, const mgVector_c& vector);
    static double Dot(const mgVector_c& a, const mgVector_c& b);
    static void Cross(mgVector_c& out, const mgVector_c& a, const mgVector_c& b);

    /// Every component differs by less than 1e-12.
    bool IsEqual(const mgVector_c& other) const;
    /// Some component reaches 1e-8.
    bool IsNonZero() const;
    const double* GetData() const { return &x; }
    CQorPoint ToQor() const { return {x, y, z}; }

    void Read(fakemfc::CArchive& archive);
};

/// A position, in metres.
struct mgPoint_c {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    /// `out` becomes `*source`, or the origin when there is none.
    static void CopyTo(const mgPoint_c* source, mgPoint_c& out) { out = source != nullptr ? *source : mgPoint_c{}; }
    CQorPoint ToQor() const { return {x, y, z}; }

    /// Rotates, scales, moves, and projects when the placement has a perspective.
    mgPoint_c& operator*=(const mgXform_c& placement);

    void Read(fakemfc::CArchive& archive);
};
