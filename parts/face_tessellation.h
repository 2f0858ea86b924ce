#pragma once

#include <cstdint>
#include <span>

#include "access/archive/object.h"
#include "host/geometry.h"
#include "model/dyn_array.h"
#include "parts/display_states.h"

class CSLD3DMeshRenderer;
class CSWMeshToSTL;
class CSWMeshToVRML;
class moVisualProperties_c;
struct qorx;

/// The triangle strips of one face. The rest of what a document stores with them is passed over.
class uoFaceTessRecord {
public:
    /// Throws `fakemfc::CArchiveException` when the arrays do not hold the strips, so that the builds can trust them.
    void Read(fakemfc::CArchive& archive, unsigned long version);

    /// The number of vertices of each strip.
    std::span<const int> GetStripLengths() const { return stripLengths.As<const int>().first(stripCount); }
    const float* GetVertices() const { return vertices.As<const float>().data(); }
    const float* GetNormals() const { return normals.As<const float>().data(); }

    void Build2D(unsigned handle, qorx* host, const CQorTransform& transform, const CQorPoint& offset) const;
    void BuildSTL(unsigned handle, qorx* host, CSWMeshToSTL& writer, const CQorTransform& transform) const;
    void BuildVRML(unsigned handle, qorx* host, CSWMeshToVRML& writer, const CQorTransform& transform,
                   unsigned long colour) const;

    int stripCount = 0;
    DynArray stripLengths;
    /// Three floats for each vertex, strip after strip.
    DynArray vertices;
    DynArray normals;

private:
    bool HoldsStrips(int count) const;
};

/// An optional record behind a face's strips, of which no output uses anything.
struct uoFaceTessAuxRecord {
    static void Skip(fakemfc::CArchive& archive, unsigned long version);
};

class uoTempFaceTessData_c : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;

    /// Adds the face to the renderer's open body, with its colour in that display state if it has one.
    void Build(CSLD3DMeshRenderer* renderer, std::int32_t displayState) const;

    uoFaceTessRecord record;
    /// Take precedence over the display states. No document stores them; not owned.
    moVisualProperties_c* explicitProperties = nullptr;

private:
    DisplayStates<moVisualProperties_c> m_displayStates;
};
