#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/body_builder.h"

namespace viewer {

/// How a face or a node is painted.
struct Appearance {
    QorColour colour = 0xC0C0C0;
    double opacity = 1.0;
};

/// One triangle mesh, and the builder through which the library fills it.
///
/// The library sends a face strip by strip, with a triangle after every vertex from a strip's third on. The mesh is
/// kept as those strips, which is also the form that the library's STL and VRML writers take.
class Body final : public IQorObject, public IQorBodyBuilder {
public:
    struct Face {
        /// Where its vertices and normals start.
        std::size_t firstCoordinate = 0;
        std::vector<int> stripLengths;
        /// Without one the face looks like the node that shows it.
        std::optional<Appearance> appearance;
    };

    const std::vector<Face>& Faces() const { return m_faces; }
    /// x, y and z of each vertex, in metres, and of its normal.
    const std::vector<float>& Vertices() const { return m_vertices; }
    const std::vector<float>& Normals() const { return m_normals; }
    std::size_t TriangleCount() const { return m_triangleCount; }
    bool IsFinished() const { return m_finished; }
    /// The box around the placed vertices.
    CQorRange Bounds(const CQorTransform& placement) const;

    void QueryInterface(int id, void** result) override;
    void Release() override {}

    void GetBodyRange(long body, CQorRange* range) override;
    void ApplyAttribute(long body, const CQorAttribTranslucency* attribute) override;
    long CreateBody(int flags, double tolerance) override;
    void FinishBody(long body, int flags) override;
    void ReserveVertices(long body, unsigned int count) override;
    void ReserveTriangles(long /*body*/, unsigned int /*count*/) override {}
    long AddVertex(long body, const CQorPoint* point) override;
    long AddNormal(long body, const CQorPoint* normal) override;
    long AddTriangle(long body, const std::vector<long>* vertices, const std::vector<long>* normals) override;
    long BeginFace(long body) override;
    void AddTriangleToFace(long /*body*/, long /*triangle*/, long /*face*/) override {}
    void SetFaceColour(long body, long face, long colour) override;
    void BuildTopology(long /*body*/, int /*flags*/) override {}

private:
    std::vector<Face> m_faces;
    std::vector<float> m_vertices;
    std::vector<float> m_normals;
    std::size_t m_triangleCount = 0;
    int m_verticesSinceTriangle = 0;
    bool m_finished = false;
};

/// The point that starts at `index` of a body's vertices or normals.
inline CQorPoint PointAt(const float* coordinates, std::size_t index) {
    return {coordinates[index], coordinates[index + 1], coordinates[index + 2]};
}

}  // namespace viewer
