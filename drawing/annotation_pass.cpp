/*
 * Draws the annotations of a 3D model by turning display items into calls on a wire renderer.
 * `BuildAnnotations` opens a group, walks the linked lists in order and gives each item to
 * `AnnotationPass`, which dispatches on its type. Pens, line styles and fonts draw nothing but set
 * the renderer's state for the items that follow, even in the next list, so the order must be
 * kept. Texts are queued with a plane that is either their own or derived from the view.
 */
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "drawing/builder.h"
#include "drawing/wire_mesh_renderer.h"

namespace {

/// A plane gives a text only its directions; the position is the item's.
CQorTransform WithoutTranslation(CQorTransform transform) {
    transform.Translate(0.0, 0.0, 0.0, 1);
    return transform;
}

/// The plane of a text that has a placement of its own.
CQorTransform PlaneOf(const mgXform_c& placement) {
    std::array<double, 16> values{};
    placement.GetMatrix4x4(values.data());
    return WithoutTranslation(CQorTransform(values.data(), 1));
}

/// `plane` turned about its own normal and enlarged.
CQorTransform Turned(const CQorTransform& plane, double angle, double scale = 1.0) {
    // The axis is the z axis carried over by `plane`. It is a pure direction only if `plane` has
    // no translation, which the callers see to through `WithoutTranslation`.
    CQorTransform turn(plane * CQorPoint(0.0, 0.0, 1.0), angle);
    turn.SetScale(scale, scale, scale, 0);
    return turn * plane;
}

/// Hands display items to the wire renderer.
class AnnotationPass {
public:
    // The inverse of the view's rotation cancels that rotation, so a text on this plane stays
    // parallel to the screen however the model is turned.
    AnnotationPass(CSLD3DWireMeshRenderer& renderer, const CQorTransform& view, double modelScale)
        : m_renderer(renderer), m_viewPlane(WithoutTranslation(view).Inverse()), m_modelScale(modelScale) {}

    void AddItem(const uoDisplayItem_c& item) {
        // What is pending must go out before the colour changes, and the new colour gets a new
        // entity. This comes before the payload check, so a pen without a payload still splits the
        // entities.
        if (item.type == kPenItem || item.type == kLineStyleItem) {
            m_renderer.Flush();
            m_renderer.NewEntity();
        }
        if (item.payload == nullptr) return;
        switch (item.type) {
            case kArcItem:
                return AddArc(item.As<uoDisplayArc_c>());
            case kEllipseItem:
                return AddEllipse(item.As<uoDisplayEllipse_c>());
            case kParabolaItem:
                return AddParabola(item.As<uoDisplayParabola_c>());
            case kLineItem:
                // The temporary array lasts until the call returns, which is enough because
                // `AddWire` copies the points.
                return AddWire(std::array{item.As<uoDisplayLine_c>().start, item.As<uoDisplayLine_c>().end}, false);
            case kPolylineItem:
                return AddWire(item.As<uoDisplayPolyline_c>().points, false);
            case kPolygonItem:
                return AddWire(item.As<uoDisplayPolygon_c>().points, true);
            case kPenItem:
                // Unlike on a sheet, the colour source itself serves as the colour.
                return m_renderer.SetColour(item.As<uoDisplayPen_c>().colourSource);
            case kLineStyleItem:
                return m_renderer.SetColour(item.As<uoDisplayLineStyle_c>().colour);
            case kFontItem:
                return m_renderer.SetFont(&item.As<uoDisplayFont_c>());
            case kTextItem:
                return AddText(item.As<uoDisplayText_c>());
            case kNoteItem:
                return AddNote(item.As<uoDisplayNote_c>());
            case kSymbolTextItem:
                return AddSymbolText(item.As<uoDisplaySymbolText_c>());
            default:
                return;
        }
    }

private:
    void AddArc(const uoDisplayArc_c& arc) {
        m_renderer.AddCircularArc(arc.normal.ToQor(), arc.centre.ToQor(), arc.start.ToQor(), arc.end.ToQor());
    }

    void AddEllipse(const uoDisplayEllipse_c& ellipse) {
        const CQorPoint axis = ellipse.majorAxis.ToQor();
        // The item stores no normal, so it is formed from the major and the second axis; their
        // order decides which way it points, and with it the sense of the arc.
        m_renderer.AddEllipticArc(axis.mult(ellipse.secondAxis.ToQor()), ellipse.centre.ToQor(), axis,
                                  ellipse.majorRadius, ellipse.minorRadius, ellipse.start.ToQor(), ellipse.end.ToQor());
    }

    void AddParabola(const uoDisplayParabola_c& parabola) {
        m_renderer.AddParabolicArc(parabola.normal.ToQor(), parabola.focus.ToQor(), parabola.vertex.ToQor(),
                                   parabola.start.ToQor(), parabola.end.ToQor());
    }

    void AddWire(std::span<const mgPoint_c> points, bool closed) {
        // A closed wire needs a first point to return to, so an empty polygon must stop before
        // `front()` is called below.
        if (closed && points.empty()) return;
        m_points.clear();
        for (const mgPoint_c& point : points) m_points.push_back(point.ToQor());
        // The outline is closed by repeating its start: a triangle A, B, C is sent as A, B, C, A.
        if (closed) m_points.push_back(points.front().ToQor());
        m_renderer.AddPolyline(m_points);
    }

    void AddText(const uoDisplayText_c& text) {
        // The item keeps other flags above the anchor code, as on a sheet.
        const int anchor = static_cast<std::uint16_t>(text.anchor);
        m_renderer.QueueText(text.text, text.position.ToQor(), Turned(m_viewPlane, text.angle), anchor, false, 0.0);
    }

    void AddNote(const uoDisplayNote_c& note) {
        // A note with its own placement lies in the model, so it is enlarged by the model scale
        // and passes no width. One without it faces the viewer at its plain size and passes its
        // width.
        const bool placed = note.transform != nullptr;
        const CQorTransform plane =
            placed ? Turned(PlaneOf(*note.transform), note.angle, m_modelScale) : Turned(m_viewPlane, note.angle);
        m_renderer.QueueText(note.text, note.position.ToQor(), plane, kAnchorBottomLeft, false,
                             placed ? 0.0 : note.GetWidth());
    }

    void AddSymbolText(const uoDisplaySymbolText_c& symbol) {
        // Unlike a note, a symbol with its own placement takes neither its angle nor the model
        // scale into account.
        const CQorTransform plane =
            symbol.transform != nullptr ? PlaneOf(*symbol.transform) : Turned(m_viewPlane, symbol.angle);
        // Of `size` just the sign is used here.
        m_renderer.QueueText(symbol.GetCode(), symbol.position.ToQor(), plane, kAnchorBottomLeft, symbol.size < 0.0,
                             0.0);
    }

    CSLD3DWireMeshRenderer& m_renderer;
    /// The plane of texts that face the viewer.
    CQorTransform m_viewPlane;
    double m_modelScale;
    /// Reused from wire to wire.
    std::vector<CQorPoint> m_points;
};

}  // namespace

// The view transform and the model scale must be set on the builder before this call, as the pass
// copies the scale and derives its text plane from the view once, at the start.
bool CSLDDisplayListBuilder::BuildAnnotations(unsigned handle, qorx* host,
                                              const std::vector<const DisplayList*>& lists) {
    CSLD3DWireMeshRenderer renderer(handle, host, m_version);
    renderer.StartGroup();
    renderer.NewEntity();

    AnnotationPass pass(renderer, m_viewTransform, m_modelScale);
    for (const DisplayList* list : lists) {
        if (list == nullptr) continue;
        for (const auto* node = list->GetHead(); node != nullptr; node = node->next) pass.AddItem(node->item);
    }
    // No pen or line style need follow the last items, so what they left pending is sent here,
    // before the group gets its attributes.
    renderer.Flush();
    renderer.SetGroupAttributes(L"Annotations");
    return true;
}
