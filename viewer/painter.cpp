#include "viewer/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>

#include "viewer/colour.h"
#include "viewer/curves.h"
#include "viewer/typesetter.h"

namespace viewer {
namespace {

/// The pens of ISO 128, in millimetres, for the library's widths 1, 2, 3 and on. The authors' prints draw widths 1 to 5
/// so, and a smaller width with the first pen.
constexpr double kPens[] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
/// Beyond the last pen, each further width is this much wider, as from one pen to the next.
constexpr double kPenStep = std::numbers::sqrt2;
constexpr double kThinnestLineInPixels = 1.25;
constexpr double kWidestLine = 10.0 * kMillimetre;
/// What is smaller than this share of a pixel or a point cannot be seen.
constexpr double kSpeck = 0.05;

constexpr QorColour kBlack = 0;
/// The library's colour for the sheet's frame and for hidden edges. A line of a pixel or two needs a darker one.
constexpr QorColour kLightGrey = 0xC0C0C0;
constexpr QorColour kLightGreyOnPixels = 0x999999;

/// In metres. A width between two pens is drawn in proportion between them.
double PenWidth(double width) {
    const std::span pens(kPens);
    if (!(width > 1.0)) return pens.front() * kMillimetre;
    const auto last = static_cast<double>(pens.size());
    if (width >= last) return std::min(pens.back() * kMillimetre * std::pow(kPenStep, width - last), kWidestLine);
    const double whole = std::floor(width);
    const auto pen = static_cast<std::size_t>(whole) - 1;
    return std::lerp(pens[pen], pens[pen + 1], width - whole) * kMillimetre;
}

/// Dashes and gaps in turn, in millimetres.
std::vector<double> DashPattern(EQorLineStyle style) {
    switch (style) {
        case kQorHidden:
            return {1.27, 0.635};
        case kQorPhantom:
            return {6.35, 1.27, 1.27, 1.27, 1.27, 1.27};
        case kQorChain:
        case kQorChainThick:
            return {6.35, 1.27, 1.27, 1.27};
        case kQorCenter:
            return {15.24, 1.27, 1.27, 1.27};
        case kQorStitch:
            return {0.0, 0.635};
        case kQorContinuous:
            break;
    }
    return {};
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
    if (unsigned char* data = cairo_image_surface_get_data(surface.get())) {
        // Rows of whole words have no padding.
        std::memcpy(data, bitmap.pixels.data(), std::span(bitmap.pixels).size_bytes());
        cairo_surface_mark_dirty(surface.get());
    }
    return surface;
}

/// Cairo gives up for good on a matrix without an inverse, and takes long over paths far beyond the page. So only what
/// has a visible size and lies within reach of the page gets through.
class Painter {
public:
    Painter(cairo_t* cairo, const Sheet& sheet, double scale, Typesetter& typesetter)
        : m_cairo(cairo),
          m_typesetter(typesetter),
          m_deviceUnit(1.0 / scale),
          m_isRaster(cairo_surface_get_type(cairo_get_target(cairo)) == CAIRO_SURFACE_TYPE_IMAGE),
          m_pageSize(std::max(sheet.Width(), sheet.Height())),
          m_reach{{sheet.range.min.x - m_pageSize, sheet.range.min.y - m_pageSize},
                  {sheet.range.max.x + m_pageSize, sheet.range.max.y + m_pageSize}} {}

    void operator()(const Shape& shape) const {
        if (shape.fill != kQorNoColour && AddPolygon(shape.points)) {
            SetColour(shape.fill);
            cairo_fill(m_cairo);
        }
        for (const Polyline& piece : ClipLine(shape.points, m_reach)) AddLine(piece);
        SetColour(LineColour(shape));
        Stroke(shape.width, shape.style);
    }

    void operator()(const Text& text) const {
        const double size = EmSize(text.font);
        const bool sizeIsSound = size > kSpeck * m_deviceUnit && size < m_pageSize;
        if (!sizeIsSound || !IsWithinReach(text.position) || !std::isfinite(text.angle)) return;
        SetColour(text.colour);
        m_typesetter.Draw(m_cairo, text);
    }

    void operator()(const Picture& picture) const {
        const auto& [topLeft, topRight, bottomRight, bottomLeft] = picture.corners;
        const Bitmap& bitmap = picture.bitmap;
        if (bitmap.pixels.empty()) return (*this)(Shape{{topLeft, topRight, bottomRight, bottomLeft, topLeft}});

        const Point across{topRight.x - topLeft.x, topRight.y - topLeft.y};
        const Point down{bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y};
        const double area = std::abs(across.x * down.y - across.y * down.x);
        const double longerSide = std::max(std::hypot(across.x, across.y), std::hypot(down.x, down.y));
        if (!(area > longerSide * m_deviceUnit) || !AddPolygon(picture.corners)) return;

        const cairo_matrix_t placement{across.x / bitmap.width,
                                       across.y / bitmap.width,
                                       down.x / bitmap.height,
                                       down.y / bitmap.height,
                                       topLeft.x,
                                       topLeft.y};
        cairo_save(m_cairo);
        cairo_transform(m_cairo, &placement);
        cairo_set_source_surface(m_cairo, ToSurface(bitmap).get(), 0.0, 0.0);
        cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
        cairo_fill(m_cairo);
        cairo_restore(m_cairo);
    }

    void operator()(const ModelView& view) const {
        cairo_save(m_cairo);
        for (const Polyline& polygon : view.clip) AddPolygon(polygon);
        if (!view.clip.empty()) cairo_clip(m_cairo);
        if (view.shading) (*this)(*view.shading);
        for (const Shape& edge : view.edges) (*this)(edge);
        cairo_restore(m_cairo);
    }

private:
    bool IsWithinReach(const Point& point) const {
        return point.x >= m_reach.min.x && point.x <= m_reach.max.x && point.y >= m_reach.min.y &&
               point.y <= m_reach.max.y;
    }

    void AddLine(std::span<const Point> points) const {
        cairo_new_sub_path(m_cairo);
        for (const Point& point : points) cairo_line_to(m_cairo, point.x, point.y);
    }

    /// Adds nothing, and gives false, unless the whole polygon is within reach.
    bool AddPolygon(std::span<const Point> points) const {
        if (!std::all_of(points.begin(), points.end(), [this](const Point& point) { return IsWithinReach(point); })) {
            return false;
        }
        AddLine(points);
        return true;
    }

    void SetColour(QorColour colour) const {
        const Rgb rgb = ToRgb(colour);
        cairo_set_source_rgb(m_cairo, rgb.red, rgb.green, rgb.blue);
    }

    QorColour LineColour(const Shape& shape) const {
        if (shape.colour != kLightGrey) return shape.colour;
        // Hidden edges are grey on the screen only; their authors print them black.
        if (shape.style == kQorHidden) return kBlack;
        return m_isRaster ? kLightGreyOnPixels : kLightGrey;
    }

    /// In the device's units, because in metres the gaps are so small that cairo takes them for none.
    void Stroke(double width, EQorLineStyle style) const {
        cairo_save(m_cairo);
        cairo_identity_matrix(m_cairo);
        // On pixels a thinner line would fade away, and so would the gaps of a finer pattern.
        const double finest = m_isRaster ? kThinnestLineInPixels : 0.0;
        cairo_set_line_width(m_cairo, std::max(PenWidth(width) / m_deviceUnit, finest));
        std::vector<double> dashes = DashPattern(style);
        for (double& length : dashes) length *= std::max(kMillimetre / m_deviceUnit, 2.0 * finest);
        cairo_set_dash(m_cairo, dashes.data(), static_cast<int>(dashes.size()), 0.0);
        // Round ends would close the gaps between dashes, but they make the dots of a stitched line.
        const bool round = style == kQorContinuous || style == kQorStitch;
        cairo_set_line_cap(m_cairo, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_stroke(m_cairo);
        cairo_restore(m_cairo);
    }

    cairo_t* m_cairo;
    Typesetter& m_typesetter;
    /// A pixel or a point, in metres.
    double m_deviceUnit;
    bool m_isRaster;
    double m_pageSize;
    mek::Range2D m_reach;
};

}  // namespace

void PaintSheet(cairo_t* cairo, const Sheet& sheet, double scale, Typesetter& typesetter) {
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 1.0, 1.0, 1.0);
    cairo_paint(cairo);
    cairo_scale(cairo, scale, -scale);
    cairo_translate(cairo, -sheet.range.min.x, -sheet.range.max.y);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    const Painter painter(cairo, sheet, scale, typesetter);
    for (const Figure& figure : sheet.background) std::visit(painter, figure);
    for (const Figure& figure : sheet.foreground) std::visit(painter, figure);
    cairo_restore(cairo);
}

}  // namespace viewer
