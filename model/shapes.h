#pragma once

#include "model/vector.h"

/// Bounds, as a box and as a sphere. They start unset.
class mgBox_c {
public:
    void Read(fakemfc::CArchive& archive);

    bool IsValid() const;
    /// The origin and 0 while the bounds are unset.
    void GetCentre(mgPoint_c& out) const { out = IsValid() ? m_centre : mgPoint_c{}; }
    double GetRadius() const { return IsValid() ? m_radius : 0.0; }

private:
    mgPoint_c m_centre;
    mgPoint_c m_upper{-1.0, -1.0, -1.0};
    mgPoint_c m_lower{1.0, 1.0, 1.0};
    double m_radius = -2.0;
};

struct mgPlane_c {
    void Read(fakemfc::CArchive& archive);

    mgPoint_c origin;
    mgVector_c normal;
};

/// The axis of a cylinder or a cone.
struct mgCylinder_c {
    void Read(fakemfc::CArchive& archive);

    mgPoint_c origin;
    mgVector_c axis;
    double firstParameter = 0.0;
    double secondParameter = 0.0;
};
