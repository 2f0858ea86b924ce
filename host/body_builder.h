#pragma once

#include <vector>

#include "host/attributes.h"
#include "host/geometry.h"

/// The kind of `QORX_CreateObjects` that yields an object with a body builder, and that builder's interface id.
inline constexpr int kQorBodyObject = 2;
inline constexpr int kQorBodyBuilderInterface = 7;

/// An object that the host made for the library.
class IQorObject {
public:
    /// Stores the interface, which outlives this object, or null.
    virtual void QueryInterface(int id, void** result) = 0;
    virtual void Release() = 0;

protected:
    ~IQorObject() = default;
};

/// Builds one triangle-mesh body in the host, which owns the builder and keeps it until the restore ends. Ids and
/// face handles are the host's and come back as they were given.
class IQorBodyBuilder {
public:
    virtual void GetBodyRange(long body, CQorRange* range) = 0;
    /// Follows `SetFaceColour` and concerns the same face.
    virtual void ApplyAttribute(long body, const CQorAttribTranslucency* attribute) = 0;
    virtual long CreateBody(int flags, double tolerance) = 0;
    virtual void FinishBody(long body, int flags) = 0;
    virtual void ReserveVertices(long body, unsigned int count) = 0;
    virtual void ReserveTriangles(long body, unsigned int count) = 0;
    virtual long AddVertex(long body, const CQorPoint* point) = 0;
    virtual long AddNormal(long body, const CQorPoint* normal) = 0;
    /// Three vertex ids and three normal ids. 0 refuses the triangle.
    virtual long AddTriangle(long body, const std::vector<long>* vertices, const std::vector<long>* normals) = 0;
    virtual long BeginFace(long body) = 0;
    virtual void AddTriangleToFace(long body, long triangle, long face) = 0;
    virtual void SetFaceColour(long body, long face, long colour) = 0;
    virtual void BuildTopology(long body, int flags) = 0;

protected:
    ~IQorBodyBuilder() = default;
};
