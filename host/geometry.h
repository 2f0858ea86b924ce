#pragma once

#include <array>

#include "host/api.h"

/// A position or a direction. Document coordinates are metres.
struct QOR_API CQorPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr CQorPoint() = default;
    constexpr CQorPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}

    CQorPoint operator+(const CQorPoint& other) const;
    CQorPoint operator-(const CQorPoint& other) const;
    CQorPoint operator*(double factor) const;
    CQorPoint& operator+=(const CQorPoint& other);
    bool operator==(const CQorPoint& other) const = default;

    /// The cross product of this and `other`.
    CQorPoint mult(const CQorPoint& other) const;
    double Dot(const CQorPoint& other) const;
    double Length() const;
    /// The direction at length 1; the zero vector stays as it is.
    CQorPoint Normalised() const;
};

/// The point of the host's drawing operations.
using tagQOR_Point = CQorPoint;

/// A 4x4 matrix for column vectors, stored row by row: the translation is elements 3, 7 and 11.
struct hmatrix {
    std::array<double, 16> m{};
    /// Carried along for the host; the stand-in platform leaves it 0.
    int state = 0;
};

/// An affine transform. `a * b` applies `b` first.
class QOR_API CQorTransform {
public:
    /// The identity when `matrix` is null.
    explicit CQorTransform(const hmatrix* matrix = nullptr);
    /// From 16 values stored row by row; with `forRowVectors` set they are transposed.
    CQorTransform(const double* values, int forRowVectors);
    /// Turns counter-clockwise by `angle` radians about `axis`, then moves the origin to `centre` when given.
    CQorTransform(const CQorPoint& axis, double angle, const CQorPoint* centre = nullptr);
    /// Takes the unit axes to the three given ones, or with `transposed` set has them as its rows.
    CQorTransform(const CQorPoint& xAxis, const CQorPoint& yAxis, const CQorPoint& zAxis, bool transposed);

    CQorTransform operator*(const CQorTransform& other) const;
    CQorPoint operator*(const CQorPoint& point) const;

    /// Adds to the translation, or with `absolute` set replaces it.
    void Translate(double x, double y, double z, int absolute = 0);
    /// Multiplies the lengths of the three axes, or with `absolute` set gives them these lengths. The translation
    /// stays where it is.
    void SetScale(double x, double y, double z, int absolute = 0);
    /// The lengths of the three axes.
    CQorPoint GetScaleR() const;
    /// The identity when there is no inverse.
    CQorTransform Inverse() const;

    const hmatrix& GetMatrix() const { return m_matrix; }

private:
    hmatrix m_matrix;
};

/// An axis-aligned box.
struct QOR_API CQorRange {
    CQorPoint min;
    CQorPoint max;

    /// Both corners at the origin.
    constexpr CQorRange() = default;
    constexpr CQorRange(const CQorPoint& lower, const CQorPoint& upper) : min(lower), max(upper) {}
    /// The empty range: `min` at the largest finite double and `max` at its negation.
    static CQorRange Empty();

    bool IsEmpty() const;
    /// Grows to hold `other`; an empty range adds nothing.
    void Union(const CQorRange& other);
    bool operator==(const CQorRange& other) const = default;
};

/// The ellipse centre + majorAxis cos t + ratio (unit normal x majorAxis) sin t.
class QOR_API CQorEllipse {
public:
    CQorEllipse(const CQorPoint& centre, const CQorPoint& majorAxis, const CQorPoint& normal, double ratio,
                int dimensions);

    /// The parameter t, from -pi to pi, of the point where the ray from the centre through `point` meets the ellipse.
    double GetParamProjection(const CQorPoint& point) const;

private:
    CQorPoint m_centre;
    CQorPoint m_majorAxis;
    CQorPoint m_minorAxis;
};

/// The parameter of the point seen under `angle` from the centre of an ellipse whose minor axis is `ratio` times its
/// major one. It lies in the same turn as the angle, so angles 2 pi apart give parameters 2 pi apart.
QOR_API double QOR_ArcAngleToParam(double angle, double ratio);
