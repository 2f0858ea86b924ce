/*
 * Holds affine transforms as 4 by 4 matrices, row by row, for points taken as column vectors. The
 * first three columns are the images of the axes and the fourth is the translation, so the code
 * works mostly on whole columns through Column and SetColumn. Input in the other layout is
 * transposed once, on construction, and after that the methods need only one convention. The
 * inverse builds on the constructor from axes and on the product with a point.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/geometry.h"

namespace {

constexpr int kOrder = 4;
constexpr int kAxisCount = 3;
constexpr int kTranslation = 3;
constexpr hmatrix kIdentity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

constexpr int At(int row, int column) {
    return row * kOrder + column;
}

CQorPoint Column(const hmatrix& matrix, int column) {
    return {matrix.m[At(0, column)], matrix.m[At(1, column)], matrix.m[At(2, column)]};
}

void SetColumn(hmatrix& matrix, int column, const CQorPoint& values) {
    matrix.m[At(0, column)] = values.x;
    matrix.m[At(1, column)] = values.y;
    matrix.m[At(2, column)] = values.z;
}

// Visits only the entries below the diagonal. Going over the whole matrix would swap each pair
// twice and change nothing.
void Transpose(hmatrix& matrix) {
    for (int row = 0; row < kOrder; ++row) {
        for (int column = 0; column < row; ++column) std::swap(matrix.m[At(row, column)], matrix.m[At(column, row)]);
    }
}

}  // namespace

CQorTransform::CQorTransform(const hmatrix* matrix) : m_matrix(matrix != nullptr ? *matrix : kIdentity) {}

// Needs as many values as the matrix has entries. Matrices for row vectors keep the translation in
// the last row, and the transposition moves it to the fourth column.
CQorTransform::CQorTransform(const double* values, int forRowVectors) {
    std::copy_n(values, m_matrix.m.size(), m_matrix.m.begin());
    if (forRowVectors != 0) Transpose(m_matrix);
}

// The centre becomes the translation as it is: points turn about the origin first and are then
// moved by it.
CQorTransform::CQorTransform(const CQorPoint& axis, double angle, const CQorPoint* centre) : m_matrix(kIdentity) {
    if (centre != nullptr) SetColumn(m_matrix, kTranslation, *centre);
    const CQorPoint unitAxis = axis.Normalised();
    // Without a direction there is no rotation, and the matrix keeps just the translation.
    if (unitAxis == CQorPoint()) return;

    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    for (int column = 0; column < kAxisCount; ++column) {
        const CQorPoint start = Column(kIdentity, column);
        // Splits the axis into a part along the rotation axis, which stays, and a rest, which
        // turns. For a quarter turn about z, the x axis has no part along it, its cosine term is 0
        // and the cross product gives (0, 1, 0).
        const CQorPoint along = unitAxis * unitAxis.Dot(start);
        SetColumn(m_matrix, column, along + (start - along) * cosine + unitAxis.mult(start) * sine);
    }
}

CQorTransform::CQorTransform(const CQorPoint& xAxis, const CQorPoint& yAxis, const CQorPoint& zAxis, bool transposed)
    : m_matrix(kIdentity) {
    SetColumn(m_matrix, 0, xAxis);
    SetColumn(m_matrix, 1, yAxis);
    SetColumn(m_matrix, 2, zAxis);
    if (transposed) Transpose(m_matrix);
}

CQorTransform CQorTransform::operator*(const CQorTransform& other) const {
    hmatrix product;
    for (int row = 0; row < kOrder; ++row) {
        for (int column = 0; column < kOrder; ++column) {
            for (int i = 0; i < kOrder; ++i) {
                // Adds to the entries of a default matrix, which therefore has to start at zero.
                product.m[At(row, column)] += m_matrix.m[At(row, i)] * other.m_matrix.m[At(i, column)];
            }
        }
    }
    return CQorTransform(&product);
}

CQorPoint CQorTransform::operator*(const CQorPoint& point) const {
    const auto coordinate = [&](int row) {
        const double* values = &m_matrix.m[At(row, 0)];
        return values[0] * point.x + values[1] * point.y + values[2] * point.z + values[kTranslation];
    };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

void CQorTransform::Translate(double x, double y, double z, int absolute) {
    const CQorPoint offset(x, y, z);
    SetColumn(m_matrix, kTranslation, absolute != 0 ? offset : Column(m_matrix, kTranslation) + offset);
}

// Scales the axis columns and leaves the translation alone. With a factor of 3, a column of length
// 2 gets length 3 when absolute and 6 when not.
void CQorTransform::SetScale(double x, double y, double z, int absolute) {
    const double factors[kAxisCount] = {x, y, z};
    for (int column = 0; column < kAxisCount; ++column) {
        const CQorPoint axis = Column(m_matrix, column);
        SetColumn(m_matrix, column, (absolute != 0 ? axis.Normalised() : axis) * factors[column]);
    }
}

CQorPoint CQorTransform::GetScaleR() const {
    return {Column(m_matrix, 0).Length(), Column(m_matrix, 1).Length(), Column(m_matrix, 2).Length()};
}

CQorTransform CQorTransform::Inverse() const {
    const CQorPoint x = Column(m_matrix, 0);
    const CQorPoint y = Column(m_matrix, 1);
    const CQorPoint z = Column(m_matrix, 2);
    const double determinant = x.Dot(y.mult(z));
    // Turns away zero, subnormal, infinite and NaN determinants, whose reciprocal would be
    // useless.
    if (!std::isnormal(determinant)) return CQorTransform();

    const double factor = 1.0 / determinant;
    // The cross products are the rows of the inverse, hence the transposition.
    CQorTransform inverse(y.mult(z) * factor, z.mult(x) * factor, x.mult(y) * factor, true);
    // The inverse has no translation yet, so this product applies its linear part alone. Doubling
    // followed by a move of 4 along x gives a translation of -2.
    SetColumn(inverse.m_matrix, kTranslation, CQorPoint() - inverse * Column(m_matrix, kTranslation));
    return inverse;
}
