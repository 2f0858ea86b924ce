#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"

struct qorx;

namespace mek {

template <class T>
struct Point2D {
    T x{};
    T y{};

    bool operator==(const Point2D& other) const = default;
};

struct Range2D {
    Point2D<double> min;
    Point2D<double> max;
};

/// Polygons one after another in `points`, with the number of points of each in `counts`.
template <class T>
struct PolyPolygon {
    std::vector<Point2D<T>> points;
    std::vector<int> counts;
};

/// A file that the host shows on the sheet. The file belongs to the host once the overlay is registered.
class QOR_API CQorOverlay {
public:
    /// Top left, top right, bottom right and bottom left corner of the content, in sheet coordinates.
    using Corners = std::array<Point2D<double>, 4>;

    CQorOverlay(std::string name, std::string type, std::wstring file, unsigned page, const Range2D& range,
                int typeValue, int zOrder, std::uint16_t flags);

    /// Fits the content to `range`, mirrored left to right when `flip` is set, then turned counter-clockwise about
    /// its centre by `rotation` radians.
    void SetTransform(const Range2D& range, int flip, double rotation);
    void SetTransform(const Corners& corners);

    const std::string& GetName() const { return m_name; }
    const std::string& GetType() const { return m_type; }
    const std::wstring& GetFile() const { return m_file; }
    unsigned GetPage() const { return m_page; }
    /// The content's own range, as given to the constructor.
    const Range2D& GetRange() const { return m_range; }
    int GetTypeValue() const { return m_typeValue; }
    /// Below 0: under the sheet's graphics.
    int GetZOrder() const { return m_zOrder; }
    std::uint16_t GetFlags() const { return m_flags; }
    const Corners& GetCorners() const { return m_corners; }

private:
    std::string m_name;
    std::string m_type;
    std::wstring m_file;
    unsigned m_page;
    Range2D m_range;
    int m_typeValue;
    int m_zOrder;
    std::uint16_t m_flags;
    Corners m_corners{};
};

namespace qorx {

/// Hands the overlay to the host's `QORX_AddOverlay`. False when the host has not taken it.
QOR_API bool QORX_Overlay(::qorx* host, unsigned handle, const CQorOverlay& overlay);

}  // namespace qorx
}  // namespace mek
