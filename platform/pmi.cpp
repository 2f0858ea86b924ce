#include "host/pmi.h"

#include "host/qorx.h"

CZoltPMIEntity::CZoltPMIEntity(qorx* host, unsigned handle, int kind, bool, long, bool)
    : m_host(host), m_handle(handle), m_kind(kind) {}

CZoltPMIEntity::~CZoltPMIEntity() = default;

void CZoltPMIEntity::AddPolyline(const std::vector<CQorPoint>& points, const CQorPMIAttribute& attribute,
                                 int /*group*/) {
    m_polylines.push_back({points, attribute});
}

void CZoltPMIEntity::AddArc(const CQorPoint& centre, const CQorPoint& normal, const CQorPoint& direction, double radius,
                            double ratio, const std::pair<double, double>& range, const CQorPMIAttribute& attribute,
                            int /*group*/) {
    m_arcs.push_back({centre, normal, direction, radius, ratio, range, attribute});
}

void CZoltPMIEntity::AddText(const std::wstring& text, const CQorPoint& position, const CQorPMITextAttribute& attribute,
                             int /*group*/) {
    m_texts.push_back({text, position, m_xAxis, m_yAxis, attribute});
}

void CZoltPMIEntity::SetFontID(unsigned long fontId) {
    m_fontId = fontId;
}

void CZoltPMIEntity::SetDisplayPlane(const CQorPoint& xAxis, const CQorPoint& yAxis) {
    m_xAxis = xAxis;
    m_yAxis = yAxis;
}

void CZoltPMIEntity::Add(bool container) {
    m_container = container;
}

long CZoltPMIEntity::Insert(long parent, const CQorTransform* transform) {
    if (m_host == nullptr || m_host->QORX_InsertPMIEntity == nullptr) return 0;
    return m_host->QORX_InsertPMIEntity(m_handle, *this, parent, transform);
}
