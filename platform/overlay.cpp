#include "host/overlay.h"

#include <cmath>
#include <utility>

#include "host/qorx.h"

namespace mek {

CQorOverlay::CQorOverlay(std::string name, std::string type, std::wstring file, unsigned page, const Range2D& range,
                         int typeValue, int zOrder, std::uint16_t flags)
    : m_name(std::move(name)),
      m_type(std::move(type)),
      m_file(std::move(file)),
      m_page(page),
      m_range(range),
      m_typeValue(typeValue),
      m_zOrder(zOrder),
      m_flags(flags) {
    SetTransform(range, 0, 0.0);
}

void CQorOverlay::SetTransform(const Range2D& range, int flip, double rotation) {
    const double left = flip != 0 ? range.max.x : range.min.x;
    const double right = flip != 0 ? range.min.x : range.max.x;
    m_corners = {{{left, range.max.y}, {right, range.max.y}, {right, range.min.y}, {left, range.min.y}}};
    if (rotation == 0.0) return;

    const CQorPoint centre((left + right) / 2.0, (range.min.y + range.max.y) / 2.0, 0.0);
    const CQorTransform turn({0.0, 0.0, 1.0}, rotation, &centre);
    for (Point2D<double>& corner : m_corners) {
        const CQorPoint turned = turn * (CQorPoint(corner.x, corner.y, 0.0) - centre);
        corner = {turned.x, turned.y};
    }
}

void CQorOverlay::SetTransform(const Corners& corners) {
    m_corners = corners;
}

bool qorx::QORX_Overlay(::qorx* host, unsigned handle, const CQorOverlay& overlay) {
    return host != nullptr && host->QORX_AddOverlay != nullptr && host->QORX_AddOverlay(handle, overlay);
}

}  // namespace mek
