/*
 * Declares two class families that a face's archived geometry is loaded into: edges under
 * gcFCEdgeData_c and surfaces under gcFCAnalyticData_c. A surface object holds its edges in one
 * list, and each class reads itself through its own Serialize. GetType is the run-time tag by
 * which a caller picks the class to cast to, and both bases answer kOther. The C++ hierarchy is
 * not a safe substitute for that tag, since one surface class derives from another for its fields.
 */
#pragma once

#include <cstdint>

#include "access/archive/collections.h"
#include "access/archive/object_pool.h"
#include "model/shapes.h"

// The exact surfaces and curves that faces of versions 2597 to 3195 carry. No output uses them.

class gcFCEdgeData_c : public fakemfc::CObject {
public:
    // The numbers belong to this family alone: kOther is 3 here and 5 in gcFCAnalyticData_c::Type,
    // so the two must not be mixed.
    enum Type { kLine, kCircle, kEllipse, kOther };

    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    // A subclass that does not override this counts as kOther.
    virtual int GetType() const { return kOther; }

    mgPoint_c start;
    mgPoint_c end;
    std::int32_t firstTag = 0;
    mgBox_c bounds;
    std::int32_t secondTag = 0;
};

class gcFCLine_c : public gcFCEdgeData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kLine; }

    mgPoint_c point;
    mgVector_c direction;
};

class gcFCCircle_c : public gcFCEdgeData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kCircle; }

    mgPoint_c centre;
    double radius = 0.0;
    mgVector_c normal;
};

class gcFCEllipse_c : public gcFCEdgeData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kEllipse; }

    mgPoint_c centre;
    double firstRadius = 0.0;
    double secondRadius = 0.0;
    mgVector_c firstAxis;
    mgVector_c secondAxis;
};

class gcFCAnalyticData_c : public fakemfc::CObject {
public:
    enum Type { kPlane, kCylinder, kCone, kSphere, kTorus, kOther };

    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    virtual int GetType() const { return kOther; }
    /// Replaces the edges by copies, made in `pool`, of another face's; what is no line, circle or ellipse gives null.
    virtual void RebuildEdges(const gcFCAnalyticData_c& source, fakemfc::CObjectPool& pool);

    // Entries can be null after RebuildEdges, so test each one before calling GetType on it.
    fakemfc::CObList edges;
};

class gcFCPlane_c : public gcFCAnalyticData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kPlane; }

    mgPlane_c plane;
};

class gcFCCylinder_c : public gcFCAnalyticData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kCylinder; }

    mgCylinder_c axis{{}, mgVector_c::ZAxis(), 0.01};
};

/// Stored as a cylinder is, but no kind of one.
class gcFCCone_c : public gcFCAnalyticData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kCone; }

    mgCylinder_c axis{{}, mgVector_c::ZAxis(), -2.0, -2.0};
};

class gcFCSphere_c : public gcFCAnalyticData_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kSphere; }

    mgPoint_c centre;
    double radius = 0.0;
};

// Derives from the sphere to reuse centre and radius, so a dynamic_cast to gcFCSphere_c succeeds
// for a torus as well. Use GetType to tell them apart.
class gcFCTorus_c : public gcFCSphere_c {
public:
    DECLARE_ARCHIVE_CLASS();
    void Serialize(fakemfc::CArchive& archive) override;
    int GetType() const override { return kTorus; }

    double secondRadius = 0.0;
    mgVector_c axis;
};
