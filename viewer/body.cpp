/*
 * Collects a mesh from the library's builder calls into flat arrays of floats, divided into faces
 * and strips. A face must begin before its vertices, triangles and colour arrive, because these
 * calls work on the newest face or look one up by number. Vertices, faces and triangles are
 * numbered from 1 in the order of their arrival.
 */
#include "viewer/body.h"

#include <algorithm>

namespace viewer {
namespace {

/// Each builder makes one body, so any id but 0 serves.
constexpr long kBodyId = 1;

// Returns the number of the point just added: three floats make it 1, six make it 2.
long Append(std::vector<float>& coordinates, const CQorPoint& point) {
    for (const double value : {point.x, point.y, point.z}) coordinates.push_back(static_cast<float>(value));
    return std::ssize(coordinates) / 3;
}

}  // namespace

CQorRange Body::Bounds(const CQorTransform& placement) const {
    CQorRange box = CQorRange::Empty();
    for (std::size_t index = 0; index < m_vertices.size(); index += 3) {
        // Placing each vertex, not the corners of a finished box, keeps the result tight under a
        // rotation. Without vertices the box stays empty.
        const CQorPoint point = placement * PointAt(m_vertices.data(), index);
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y), std::min(box.min.z, point.z)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y), std::max(box.max.z, point.z)};
    }
    return box;
}

void Body::QueryInterface(int id, void** result) {
    *result = id == kQorBodyBuilderInterface ? static_cast<IQorBodyBuilder*>(this) : nullptr;
}

void Body::GetBodyRange(long /*body*/, CQorRange* range) {
    *range = Bounds(CQorTransform());
}

void Body::ApplyAttribute(long /*body*/, const CQorAttribTranslucency* attribute) {
    // Reaches only the newest face, and only once it has a colour. A later SetFaceColour replaces
    // the whole appearance and puts the opacity back to 1.
    if (auto& appearance = m_faces.back().appearance) appearance->opacity = attribute->value;
}

long Body::CreateBody(int /*flags*/, double /*tolerance*/) {
    return kBodyId;
}

void Body::FinishBody(long /*body*/, int /*flags*/) {
    m_finished = true;
}

void Body::ReserveVertices(long /*body*/, unsigned int count) {
    m_vertices.reserve(std::size_t{3} * count);
    m_normals.reserve(std::size_t{3} * count);
}

long Body::AddVertex(long /*body*/, const CQorPoint* point) {
    ++m_verticesSinceTriangle;
    return Append(m_vertices, *point);
}

long Body::AddNormal(long /*body*/, const CQorPoint* normal) {
    return Append(m_normals, *normal);
}

long Body::AddTriangle(long /*body*/, const std::vector<long>* /*vertices*/, const std::vector<long>* /*normals*/) {
    std::vector<int>& strips = m_faces.back().stripLengths;
    // A strip's first triangle follows three new vertices, each later one a single vertex. More
    // than one therefore opens a new strip: arrivals of 3, 1, 1 and 3 give strips of 5 and 3.
    if (m_verticesSinceTriangle > 1) strips.push_back(0);
    strips.back() += m_verticesSinceTriangle;
    m_verticesSinceTriangle = 0;
    return static_cast<long>(++m_triangleCount);
}

long Body::BeginFace(long /*body*/) {
    // Counts floats, not vertices: after four vertices the next face starts at 12.
    m_faces.emplace_back().firstCoordinate = m_vertices.size();
    return std::ssize(m_faces);
}

void Body::SetFaceColour(long /*body*/, long face, long colour) {
    m_faces[face - 1].appearance = Appearance{static_cast<QorColour>(colour)};
}

}  // namespace viewer
