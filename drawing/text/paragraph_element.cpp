/*
 * Stores an element's frame and derives its baseline angle, in radians, from the x axis, whatever
 * that axis's length.
 */
#include "drawing/text/paragraph_element.h"

#include <cmath>

void CSLDParagraphElement::SetFrame(const CQorPoint& position, const CQorPoint& xAxis, const CQorPoint& thirdAxis) {
    m_position = position;
    m_xAxis = xAxis;
    m_thirdAxis = thirdAxis;
}

double CSLDParagraphElement::GetAngle() const {
    return std::atan2(m_xAxis.y, m_xAxis.x);
}
