/*
 * Reads the analytic surfaces of a model and their boundary edges from an archive, and copies edge
 * lists between surfaces. Each `Serialize` first runs that of its base class and then extracts its
 * own fields, so the order of the statements is the stored layout and must not change. The
 * registrations name the edge and surface classes to the archive code.
 */
#include "model/analytic_data.h"

#include "access/archive/archive.h"

namespace {

// Tries each concrete edge type in turn and copy-constructs the match in `pool`. A null edge or
// one of another type, such as a bare `gcFCEdgeData_c`, gives null.
fakemfc::CObject* CopyEdge(const fakemfc::CObject* edge, fakemfc::CObjectPool& pool) {
    if (const auto* line = dynamic_cast<const gcFCLine_c*>(edge)) return pool.Create<gcFCLine_c>(*line);
    if (const auto* circle = dynamic_cast<const gcFCCircle_c*>(edge)) return pool.Create<gcFCCircle_c>(*circle);
    if (const auto* ellipse = dynamic_cast<const gcFCEllipse_c*>(edge)) return pool.Create<gcFCEllipse_c>(*ellipse);
    return nullptr;
}

}  // namespace

REGISTER_ARCHIVE_CLASS(gcFCEdgeData_c);
REGISTER_ARCHIVE_CLASS(gcFCLine_c);
REGISTER_ARCHIVE_CLASS(gcFCCircle_c);
REGISTER_ARCHIVE_CLASS(gcFCEllipse_c);
REGISTER_ARCHIVE_CLASS(gcFCAnalyticData_c);
REGISTER_ARCHIVE_CLASS(gcFCPlane_c);
REGISTER_ARCHIVE_CLASS(gcFCCylinder_c);
REGISTER_ARCHIVE_CLASS(gcFCCone_c);
REGISTER_ARCHIVE_CLASS(gcFCSphere_c);
REGISTER_ARCHIVE_CLASS(gcFCTorus_c);

void gcFCEdgeData_c::Serialize(fakemfc::CArchive& archive) {
    archive >> start >> end >> firstTag >> bounds >> secondTag;
}

void gcFCLine_c::Serialize(fakemfc::CArchive& archive) {
    gcFCEdgeData_c::Serialize(archive);
    archive >> point >> direction;
}

void gcFCCircle_c::Serialize(fakemfc::CArchive& archive) {
    gcFCEdgeData_c::Serialize(archive);
    archive >> centre >> radius >> normal;
}

void gcFCEllipse_c::Serialize(fakemfc::CArchive& archive) {
    gcFCEdgeData_c::Serialize(archive);
    archive >> centre >> firstRadius >> secondRadius >> firstAxis >> secondAxis;
}

void gcFCAnalyticData_c::Serialize(fakemfc::CArchive& archive) {
    edges.Serialize(archive);
}

// `source` must be another object, because this list is emptied before the source is read.
void gcFCAnalyticData_c::RebuildEdges(const gcFCAnalyticData_c& source, fakemfc::CObjectPool& pool) {
    edges.RemoveAll();
    for (auto position = source.edges.GetHeadPosition(); position != nullptr;) {
        // `GetNext` also advances `position`. A null copy is still appended, so the edges keep
        // their count and order.
        edges.AddTail(CopyEdge(source.edges.GetNext(position), pool));
    }
}

void gcFCPlane_c::Serialize(fakemfc::CArchive& archive) {
    gcFCAnalyticData_c::Serialize(archive);
    archive >> plane;
}

void gcFCCylinder_c::Serialize(fakemfc::CArchive& archive) {
    gcFCAnalyticData_c::Serialize(archive);
    archive >> axis;
}

void gcFCCone_c::Serialize(fakemfc::CArchive& archive) {
    gcFCAnalyticData_c::Serialize(archive);
    archive >> axis;
}

void gcFCSphere_c::Serialize(fakemfc::CArchive& archive) {
    gcFCAnalyticData_c::Serialize(archive);
    archive >> centre >> radius;
}

void gcFCTorus_c::Serialize(fakemfc::CArchive& archive) {
    // Goes through the sphere, so the stored order is edges, centre, radius, axis, second radius.
    gcFCSphere_c::Serialize(archive);
    archive >> axis >> secondRadius;
}
