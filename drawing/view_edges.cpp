/*
 * Sends the edges of a view bucket to the host as polylines, list after list. `BuildViewEdges`
 * chooses the lists by view type, tangent mode and file version, and `BuildEdgeList` draws one of
 * them. A pen is built in layers: the line font of the edge class, then the property of the
 * component, then the edge's own style, where a later layer wins. `SetComponentProperties` has to
 * run before the edges are built, and the properties must outlive the map, which holds plain
 * pointers to them.
 */
#include "drawing/view_edges.h"

#include <iterator>
#include <string_view>

#include "access/archive/archive_version.h"
#include "drawing/builder.h"
#include "drawing/lines.h"
#include "drawing/renderer_2d.h"
#include "model/component_property.h"
#include "model/view_bucket.h"

namespace {

// View types.
constexpr int kHiddenEdgesGrey = 1;
constexpr int kHiddenEdgesRemoved = 2;
constexpr int kShaded = 3;
constexpr QorColour kHiddenEdgeColour = 0xC0C0C0;

// The map key for a property that holds for components without an entry of their own.
constexpr std::int32_t kEveryComponent = -1;
/// About what an entry of the component map takes.
constexpr std::uint64_t kBytesPerComponent = 64;

struct EdgeClassRow {
    /// The key of the drawing's line font; empty for none.
    std::wstring_view lineType;
    EQorLineStyle fallbackStyle;
    int componentFont;
};
/// In the order of `EEdgeClass`.
constexpr EdgeClassRow kEdgeClasses[] = {
    {L"Visible", kQorContinuous, 0},    {L"Visible", kQorContinuous, 0},      {L"Hidden", kQorHidden, 1},
    {L"CrossHatch", kQorContinuous, 7}, {L"Visible", kQorContinuous, 0},      {L"Visible", kQorContinuous, 0},
    {L"Hidden", kQorHidden, 1},         {L"Explodelines", kQorContinuous, 0},
};

// `edgeClass` must already be a valid row. The mode changes kTangentEdges alone; hidden tangent
// edges keep their table row. Removed tangents get a row without a line type, which matters for
// files before version 767, where they are drawn all the same.
EdgeClassRow RowOf(int edgeClass, int edgeMode) {
    if (edgeClass != kTangentEdges || edgeMode == kTangentsVisible) return kEdgeClasses[edgeClass];
    if (edgeMode == kTangentsWithFont) return {L"TanVisible", kQorContinuous, 8};
    return {{}, kQorContinuous, 0};
}

struct EdgePen {
    // `fontIndex` comes from the `componentFont` column, so `lineFonts` must reach index 8.
    void Override(const moComponentProperty& property, int fontIndex) {
        const uiLFConfig_c& font = property.lineFonts[fontIndex];
        width = WidthFromCode(font.style);
        LineStyleCodeFromName(font.name, style);
        const moDisplayAttr& attributes = property.displayAttributes;
        // A component that is on no layer has no colour of its own.
        if (attributes.layer >= 0 && attributes.line.colour != kQorNoColour) colour = attributes.line.colour;
    }

    // Each field is tested by itself: a style that sets just a colour keeps the width and line
    // style of the layers below.
    void Override(const gcEdgeStyle_c& edgeStyle, long version) {
        if (edgeStyle.colour != gcEdgeStyle_c::kUnset) colour = edgeStyle.colour;
        if (edgeStyle.style != gcEdgeStyle_c::kUnset)
            width = StoredLineWidth(version, edgeStyle.style, edgeStyle.format);
        if (edgeStyle.HasName()) LineStyleCodeFromName(edgeStyle.name, style);
    }

    double width;
    std::int16_t style;
    QorColour colour;
};

EdgePen PenOfClass(const EdgeView& view, int edgeClass) {
    const EdgeClassRow row = RowOf(edgeClass, view.edgeMode);
    // Hidden tangent edges stay black, even in a view of the grey type.
    const bool isGrey = edgeClass == kHiddenEdges && view.viewType == kHiddenEdgesGrey;
    EdgePen pen{1.0, row.fallbackStyle, isGrey ? kHiddenEdgeColour : kBlack};
    if (view.lineFonts == nullptr || row.lineType.empty()) return pen;
    const uiLFConfig_c* const font = view.lineFonts->FindLineFont(row.lineType);
    // The name is looked up after the width code has passed, so a font with a non-standard width
    // changes neither style nor width, and the pen keeps 1.0 and the row's fallback style.
    if (font != nullptr && IsStandardWidthCode(font->style) && LineStyleCodeFromName(font->name, pen.style)) {
        pen.width = WidthFromCode(font->style);
    }
    return pen;
}

// Replaces the content of `points`. For projected edges the origin is simply added: with an origin
// of (10, 20, 0), the point (1, 2, 0) becomes (11, 22, 0).
void PlaceOnSheet(const gcBucketEdge_c& edge, const EdgeView& view, std::vector<CQorPoint>& points) {
    const mgVector_c& origin = view.placement.translation;
    points.clear();
    for (std::size_t i = 0, count = edge.GetPointCount(); i < count; ++i) {
        mgVector_c point = edge.GetPoint(i);
        if (!view.isProjected) {
            TransformVector(point, point, view.viewTransform);
            // The view's translation has to go in before the placement, which then transforms it
            // along with the point. The placement's own translation follows last.
            point += view.viewTransform.translation;
            TransformVector(point, point, view.placement);
        }
        points.emplace_back(point.x + origin.x, point.y + origin.y, point.z + origin.z);
    }
}

}  // namespace

bool EdgeClassToLineFont(int edgeClass, int edgeMode, int& index) {
    // This check protects the table lookup in `RowOf`, which makes none.
    if (edgeClass < 0 || edgeClass >= std::ssize(kEdgeClasses)) return false;
    index = RowOf(edgeClass, edgeMode).componentFont;
    return true;
}

// Rebuilds the map from nothing, so no property of an earlier call stays. The result counts all
// the holders, also those that were skipped.
int CSLDDisplayListBuilder::SetComponentProperties(const fakemfc::CObArray& holders) {
    m_componentProperties.clear();
    for (const fakemfc::CObject* object : holders) {
        const auto* const holder = dynamic_cast<const moComponentPropertyHolder*>(object);
        if (holder == nullptr || holder->property == nullptr) continue;
        const std::vector<std::uint32_t>& ids = holder->ids.values;
        // An empty id list means all components if its holder is the sole one; among several
        // holders it adds nothing.
        if (ids.empty() && holders.GetSize() == 1) m_componentProperties[kEveryComponent] = holder->property;
        // The cost is put forward before the ids are entered: 1000 ids count as 64000 bytes. A
        // refused holder adds none of its ids.
        if (!m_reuse.Admit(holder, ids.size() * kBytesPerComponent)) continue;
        // When an id occurs in two holders, the first one keeps it, since `try_emplace` does not
        // overwrite.
        for (const std::uint32_t id : ids)
            m_componentProperties.try_emplace(static_cast<std::int32_t>(id), holder->property);
    }
    return holders.GetSize();
}

// An entry for the component itself goes before the general one. Null means that the class pen
// gets no component layer.
const moComponentProperty* CSLDDisplayListBuilder::FindComponentProperty(std::int32_t component) const {
    auto entry = m_componentProperties.find(component);
    if (entry == m_componentProperties.end()) entry = m_componentProperties.find(kEveryComponent);
    return entry != m_componentProperties.end() ? entry->second : nullptr;
}

void CSLDDisplayListBuilder::BuildViewEdges(unsigned handle, qorx* host, const uiViewBucket_c* bucket, int viewType,
                                            int edgeMode, const mgXform_c& viewTransform, const mgXform_c& placement,
                                            const uiLineFontMgr_c* lineFonts, const moArchiveHelper_c* archiveVersion) {
    if (m_renderer) m_renderer->ResetLayer();
    const gcBucket_c& lists = bucket->bucket;
    const bool isProjected = lists.is2D || bucket->firstTransform.has_value();
    const EdgeView view{{handle, host}, viewType, edgeMode, lineFonts, viewTransform, placement, isProjected};
    const auto draw = [&](int list, EEdgeClass edgeClass) { BuildEdgeList(view, lists.Edges(list), edgeClass); };

    const auto version = archiveVersion->getVersionNumber();
    // A shaded view stores its hidden edges too, in every list of them, but they do not shine through the model.
    const bool hasShownHidden = lists.shownHiddenEdges.GetCount() > 0;
    const bool showsHidden = (viewType != kHiddenEdgesRemoved && viewType != kShaded) || hasShownHidden;
    // This differs from `showsHidden` for view type 2: without shown hidden edges, list 4 is left
    // out, but list 2 is still drawn from version 1858 on. Type 3 then leaves out both.
    const bool showsStoredHidden = viewType != kShaded || hasShownHidden;
    const bool showsTangents = version < 767 || edgeMode != kTangentsRemoved;
    SPassRecord pass;

    if (showsHidden) draw(4, kHiddenEdges);
    draw(1, kVisibleEdges);
    if (version >= 1858 && showsStoredHidden) draw(2, kHiddenEdges);
    draw(3, kSilhouetteEdges);
    // The two pass calls share one record and must enclose the hatch list alone. They are sent
    // even when that list is empty.
    view.host.Call(&qorx::QORX_SetPassFlags, kQorBeginHatchPass, &pass);
    draw(5, kHatchEdges);
    view.host.Call(&qorx::QORX_SetPassFlags, kQorEndHatchPass, &pass);
    draw(6, kOtherVisibleEdges);
    if (showsTangents) draw(7, kTangentEdges);
    if (showsTangents && showsHidden) draw(8, kHiddenTangentEdges);
    draw(9, kExplodeLines);
    draw(10, kExplodeLines);
}

void CSLDDisplayListBuilder::BuildEdgeList(const EdgeView& view, const BucketEdges& edges, int edgeClass) {
    int fontIndex = 0;
    if (edges.empty() || !EdgeClassToLineFont(edgeClass, view.edgeMode, fontIndex)) return;
    const EdgePen classPen = PenOfClass(view, edgeClass);
    for (const gcBucketEdge_c& edge : edges) {
        if (edge.style && edge.style->visible == 0) continue;
        // A fresh copy for each edge, so that overrides do not carry over to the next one.
        EdgePen pen = classPen;
        if (const auto* const property = FindComponentProperty(edge.secondId)) pen.Override(*property, fontIndex);
        if (edge.style) pen.Override(*edge.style, m_version);

        PlaceOnSheet(edge, view, m_edgePoints);
        SendLineStyle(view.host, pen.style);
        SendPolyline(view.host, m_edgePoints, pen.width, pen.colour);
        // The line style stays set in the host, so it goes back to continuous before anything else
        // is drawn.
        SendLineStyle(view.host, kQorContinuous);
    }
}
