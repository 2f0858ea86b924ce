/*
 * Reads bounds, planes and cylinder axes in stream order, and tells set bounds from unset ones.
 */
#include "model/shapes.h"

#include "access/archive/archive.h"

void mgBox_c::Read(fakemfc::CArchive& archive) {
    archive >> m_centre >> m_upper >> m_lower >> m_radius;
}

bool mgBox_c::IsValid() const {
    // Unset bounds fail by their radius of -2 and by an upper corner below the lower one.
    return m_radius >= 0.0 && m_upper.x >= m_lower.x && m_upper.y >= m_lower.y && m_upper.z >= m_lower.z;
}

void mgPlane_c::Read(fakemfc::CArchive& archive) {
    archive >> origin >> normal;
}

void mgCylinder_c::Read(fakemfc::CArchive& archive) {
    archive >> origin >> axis >> firstParameter >> secondParameter;
}
