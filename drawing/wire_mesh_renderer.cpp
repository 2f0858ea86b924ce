/*
 * Builds PMI entities out of wires and texts. Wires go into the open entity at once, while texts
 * wait in a queue until `Flush` lays them out, each in its own display plane. Everything that is
 * added passes `UseEntity`, which also records that the entity is worth inserting. A caller runs
 * `NewEntity`, the adding operations and `Flush` in this order, and `SetGroupAttributes` after a
 * flush that inserted something.
 */
#include "drawing/wire_mesh_renderer.h"

#include <algorithm>
#include <numbers>

#include "model/visual_properties.h"

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr std::pair kFullTurn(0.0, kTurn);
constexpr int kSpaceDimensions = 3;

// Ends no further apart than this tolerance count as one point, which turns an arc into a full
// turn.
bool AreApart(const CQorPoint& a, const CQorPoint& b) {
    constexpr double kTolerance = 1e-6;
    return (a - b).Length() > kTolerance;
}

/// The parameters from `start` onwards to `end`.
std::pair<double, double> Ascending(double start, double end) {
    // Adds a single turn, so both values must come from the same turn: 6.0 to 1.0 becomes 6.0 to
    // about 7.28.
    return {start, end < start ? end + kTurn : end};
}

/// The curve vertex - axis t^2 / 4 + side t, with the axis from the focus to the vertex.
class Parabola {
public:
    // The side is the axis turned by a quarter about the normal. It is computed from `m_axis`,
    // which therefore has to be declared before `m_side`.
    Parabola(const CQorPoint& normal, const CQorPoint& focus, const CQorPoint& vertex)
        : m_vertex(vertex), m_axis(vertex - focus), m_side(CQorTransform(normal, kTurn / 4.0) * m_axis) {}

    // At t = 2 this is vertex - axis + 2 side, the point beside the focus.
    CQorPoint PointAt(double t) const { return m_vertex - m_axis * (t * t / 4.0) + m_side * t; }

    // With the normal square to the axis, the axis has no part along the side, so the projection
    // gives t directly. A focus that coincides with the vertex leaves no side, and 0 avoids the
    // division by zero.
    double ParameterOf(const CQorPoint& point) const {
        const double squaredLength = m_side.Dot(m_side);
        return squaredLength > 0.0 ? (point - m_vertex).Dot(m_side) / squaredLength : 0.0;
    }

private:
    CQorPoint m_vertex;
    CQorPoint m_axis;
    CQorPoint m_side;
};

}  // namespace

// The style points to this object's own symbols and text context, which must therefore outlive the
// queued paragraphs. The queue is declared last and so destroyed first.
CSLD3DWireMeshRenderer::CSLD3DWireMeshRenderer(unsigned handle, qorx* host, long documentVersion)
    : m_host{handle, host},
      m_symbols(handle, host),
      m_textContext(documentVersion, handle, host),
      m_style{&m_textContext, &m_symbols, nullptr, kDefaultColour} {}

CSLD3DWireMeshRenderer::~CSLD3DWireMeshRenderer() = default;

void CSLD3DWireMeshRenderer::NewEntity() {
    m_entity = MakeEntity(CZoltPMIEntity::kAnnotationKind);
    m_entityEmpty = true;
}

void CSLD3DWireMeshRenderer::Flush() {
    if (!m_entity) return;
    for (const auto& [placement, paragraph] : m_textQueue) {
        // Set anew for each text, since queued texts may lie in different planes.
        m_entity->SetDisplayPlane(placement.xAxis, placement.yAxis);
        paragraph->Format(placement);
        paragraph->Render(*m_entity);
    }
    m_textQueue.clear();
    // Inserting has to wait until the texts are rendered into the entity.
    if (!m_entityEmpty) InsertEntity();
    m_entity.reset();
}

void CSLD3DWireMeshRenderer::SetGroupAttributes(const std::wstring& name) {
    // While a new group is pending, `m_groupId` still belongs to the previous group, which must
    // not be changed.
    if (m_newGroup || m_groupId == 0) return;
    m_host.Call(&qorx::QORX_SetAttribute, m_groupId, JORB_ATTRIB_NAME, name);
    m_host.Call(&qorx::QORX_SetAttribute, m_groupId, JORB_ATTRIB_VISIBLE, false);
    m_host.Call(&qorx::QORX_SetAttribute, m_groupId, PMI_ATTRIB_RENDERABOVEMODEL, true);
}

bool CSLD3DWireMeshRenderer::AddPolyline(const std::vector<CQorPoint>& points) {
    if (!UseEntity()) return false;
    m_entity->AddPolyline(points, {m_style.colour}, CZoltPMIEntity::PMI_NO_GROUP);
    return true;
}

bool CSLD3DWireMeshRenderer::AddCircularArc(const CQorPoint& normal, const CQorPoint& centre, const CQorPoint& start,
                                            const CQorPoint& end) {
    const CQorPoint axis = start - centre;
    const CQorEllipse circle(centre, axis, normal, 1.0, kSpaceDimensions);
    // The circle's axis runs through the start, so the start has parameter 0, and an end a quarter
    // further on gives 0 to about 1.57.
    const auto range = AreApart(start, end) ? Ascending(0.0, circle.GetParamProjection(end)) : kFullTurn;
    return AddArc(centre, normal, axis, axis.Length(), 1.0, range);
}

bool CSLD3DWireMeshRenderer::AddEllipticArc(const CQorPoint& normal, const CQorPoint& centre,
                                            const CQorPoint& majorAxis, double majorRadius, double minorRadius,
                                            const CQorPoint& start, const CQorPoint& end) {
    // Radii of 4 and 2 give a ratio of 0.5 here and 2.0 for the entity, so neither may be zero.
    const CQorEllipse ellipse(centre, majorAxis.Normalised() * majorRadius, normal, minorRadius / majorRadius,
                              kSpaceDimensions);
    const auto range = AreApart(start, end)
                           ? Ascending(ellipse.GetParamProjection(start), ellipse.GetParamProjection(end))
                           : kFullTurn;
    // The entity takes the ratio the other way up.
    return AddArc(centre, normal, majorAxis, majorRadius, majorRadius / minorRadius, range);
}

bool CSLD3DWireMeshRenderer::AddParabolicArc(const CQorPoint& normal, const CQorPoint& focus, const CQorPoint& vertex,
                                             const CQorPoint& start, const CQorPoint& end) {
    constexpr int kSegments = 50;
    const Parabola parabola(normal, focus, vertex);
    // Sorting the parameters makes the order of the ends irrelevant.
    const auto [first, last] = std::minmax({parabola.ParameterOf(start), parabola.ParameterOf(end)});

    std::vector<CQorPoint> points;
    if (first < last) {
        // Leaves out the last parameter, which is added below without rounding, for 51 points in
        // all. From 0 to 2 the step is 0.04. Equal parameters give one point.
        for (int i = 0; i < kSegments; ++i) points.push_back(parabola.PointAt(first + (last - first) * i / kSegments));
    }
    points.push_back(parabola.PointAt(last));
    return AddPolyline(points);
}

bool CSLD3DWireMeshRenderer::QueueText(std::wstring_view text, const CQorPoint& position,
                                       const CQorTransform& transform, int anchor, bool mirror, double fitWidth) {
    // This counts the entity as used already, so one that holds nothing but text is inserted too.
    if (!UseEntity()) return false;
    const CQorPoint xAxis = transform * CQorPoint(1.0, 0.0, 0.0);
    const CQorPoint yAxis = transform * CQorPoint(0.0, 1.0, 0.0);
    m_textQueue.push_back(
        {{position, xAxis, yAxis, anchor, mirror}, std::make_unique<CSLDParagraph>(text, m_style, fitWidth)});
    return true;
}

bool CSLD3DWireMeshRenderer::UseEntity() {
    if (!m_entity) return false;
    m_entityEmpty = false;
    return true;
}

bool CSLD3DWireMeshRenderer::AddArc(const CQorPoint& centre, const CQorPoint& normal, const CQorPoint& axis,
                                    double radius, double ratio, const std::pair<double, double>& range) {
    if (!UseEntity()) return false;
    m_entity->AddArc(centre, normal, axis.Normalised(), radius, ratio, range, {m_style.colour},
                     CZoltPMIEntity::PMI_NO_GROUP);
    return true;
}

std::unique_ptr<CZoltPMIEntity> CSLD3DWireMeshRenderer::MakeEntity(int kind) const {
    return std::make_unique<CZoltPMIEntity>(m_host.host, m_host.handle, kind, false, -1, false);
}

void CSLD3DWireMeshRenderer::InsertEntity() {
    // The group is made with its first entity, because its id is needed to insert anything under
    // it. If the host refuses it, the id is 0 and no second attempt follows until `StartGroup`.
    if (m_newGroup) {
        const auto group = MakeEntity(CZoltPMIEntity::kGroupKind);
        group->Add(true);
        m_groupId = group->Insert(0, nullptr);
        m_newGroup = false;
    }
    m_entity->Add(false);
    m_entity->Insert(m_groupId, nullptr);
}
