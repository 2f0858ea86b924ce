/*
 * Sends triangle strips to the host as bodies and keeps the finished ones for measuring and
 * placing. `StartBody` obtains a builder and a body id in `m_body`, `AddFaceTess` passes each long
 * enough strip to `AddStrip`, and `EndBody` moves the pair to `m_finishedBodies`, from which
 * `GetBoundingBox` works. When no builder was obtained, the calls up to `EndBody` return early, so
 * that body is left out without an error.
 */
#include "parts/mesh_renderer.h"

#include <cstdlib>
#include <memory>
#include <span>
#include <utility>

#include "host/body_builder.h"
#include "parts/strips.h"

namespace {

constexpr int kCreateBodyFlags = 0;
/// In metres.
constexpr double kBodyTolerance = 1e-6;
constexpr int kTopologyFlags = 8;
constexpr int kFinishBodyFlags = 1;

struct FreeObjectArray {
    void operator()(IQorObject** objects) const { std::free(objects); }
};

}  // namespace

// Accepts the host's answer only if it holds exactly one object. With any other count the result
// stays null, but every object is still released.
IQorBodyBuilder* CreateBodyBuilder(unsigned handle, qorx* host) {
    if (handle == 0) return nullptr;
    IQorObject** objects = nullptr;
    int count = 0;
    const HostLink link{handle, host};
    if (!link.Call(&qorx::QORX_CreateObjects, kQorBodyObject, 0, 0, 0, &objects, &count, 0)) return nullptr;
    if (objects == nullptr) return nullptr;

    // Frees the array on every path from here on; the references in it are given back one by one
    // in the loop.
    const std::unique_ptr<IQorObject*, FreeObjectArray> owner(objects);
    void* builder = nullptr;
    for (int index = 0; index < count; ++index) {
        if (objects[index] == nullptr) continue;
        if (count == 1) objects[index]->QueryInterface(kQorBodyBuilderInterface, &builder);
        objects[index]->Release();
    }
    return static_cast<IQorBodyBuilder*>(builder);
}

// The two id vectors get their three elements here because `AddStrip` writes to them by index and
// never resizes them.
CSLD3DMeshRenderer::CSLD3DMeshRenderer(unsigned handle, qorx* host, bool buildTopology, bool setColour,
                                       const QorProperties* properties)
    : m_host{handle, host},
      m_triangleVertices(kTriangleCorners),
      m_triangleNormals(kTriangleCorners),
      m_buildTopology(buildTopology),
      m_setColour(setColour),
      m_properties(properties) {}

CSLD3DMeshRenderer::CSLD3DMeshRenderer(const CSLD3DMeshRenderer& other) = default;
CSLD3DMeshRenderer& CSLD3DMeshRenderer::operator=(const CSLD3DMeshRenderer& other) = default;
CSLD3DMeshRenderer::~CSLD3DMeshRenderer() = default;

void CSLD3DMeshRenderer::StartBody(unsigned vertexCount, unsigned triangleCount) {
    if (m_body.builder != nullptr) return;
    m_body.builder = CreateBodyBuilder(m_host.handle, m_host.host);
    if (m_body.builder == nullptr) return;
    m_body.id = m_body.builder->CreateBody(kCreateBodyFlags, kBodyTolerance);
    if (vertexCount == 0 || triangleCount == 0) return;
    m_body.builder->ReserveVertices(m_body.id, vertexCount);
    m_body.builder->ReserveTriangles(m_body.id, triangleCount);
}

void CSLD3DMeshRenderer::AddFaceTess(const float* vertices, const float* normals, const int* stripLengths,
                                     int stripCount, long colour, double transparency, bool hasColour) {
    if (m_body.builder == nullptr) return;
    const long face = m_body.builder->BeginFace(m_body.id);
    // Counts vertices, not floats, and moves on only past strips that are sent. For lengths 4, 2
    // and 5 the last strip starts at vertex 4, which is float 12, since the strip of 2 has nothing
    // in the arrays.
    std::size_t first = 0;
    for (int strip = 0; strip < stripCount; ++strip) {
        const int length = stripLengths[strip];
        if (length < kTriangleCorners) continue;
        AddStrip(face, vertices + first * kFloatsPerVertex, normals + first * kFloatsPerVertex, length);
        first += length;
    }
    if (m_setColour && hasColour) {
        m_body.builder->SetFaceColour(m_body.id, face, colour);
        const CQorAttribTranslucency translucency{1.0 - transparency};
        m_body.builder->ApplyAttribute(m_body.id, &translucency);
    }
}

void CSLD3DMeshRenderer::AddStrip(long face, const float* vertices, const float* normals, int length) {
    // In locals, these need not be loaded again after every call of the host.
    const auto [builder, body] = m_body;
    long* const vertexIds = m_triangleVertices.data();
    long* const normalIds = m_triangleNormals.data();

    for (int position = 0; position < length; ++position) {
        const CQorPoint point = VertexAt(vertices, position);
        const CQorPoint normal = VertexAt(normals, position);
        // New vertices take the first and the last corner in turn and push the one that was there to the middle, which
        // gives all triangles of the strip the same orientation.
        const int corner = position % 2 == 0 ? 0 : 2;
        // For vertices v0 to v4 the triangles are (v2, v0, v1), (v2, v1, v3) and (v4, v2, v3). Ids
        // left over from the strip before are all replaced by the third vertex, when the first
        // triangle is sent.
        vertexIds[1] = std::exchange(vertexIds[corner], builder->AddVertex(body, &point));
        normalIds[1] = std::exchange(normalIds[corner], builder->AddNormal(body, &normal));
        if (position < kTriangleCorners - 1) continue;
        const long triangle = builder->AddTriangle(body, &m_triangleVertices, &m_triangleNormals);
        if (triangle != 0) builder->AddTriangleToFace(body, triangle, face);
    }
}

// Topology has to be requested while the body is still unfinished. The exchange empties `m_body`,
// which is what lets the next `StartBody` open another body.
void CSLD3DMeshRenderer::EndBody() {
    if (m_body.builder == nullptr) return;
    if (m_buildTopology) m_body.builder->BuildTopology(m_body.id, kTopologyFlags);
    m_body.builder->FinishBody(m_body.id, kFinishBodyFlags);
    m_finishedBodies.push_back(std::exchange(m_body, {}));
}

CQorRange CSLD3DMeshRenderer::GetBoundingBox() const {
    // Every range that the host is given starts at the origin: the first body's becomes the result.
    CQorRange box;
    if (m_finishedBodies.empty()) return box;
    // Joining this range to the default one instead would pull the origin in: a body from x = 5 to
    // x = 6 would measure 0 to 6.
    m_finishedBodies.front().builder->GetBodyRange(m_finishedBodies.front().id, &box);
    for (const Body& body : std::span(m_finishedBodies).subspan(1)) {
        CQorRange range;
        body.builder->GetBodyRange(body.id, &range);
        box.Union(range);
    }
    return box;
}
