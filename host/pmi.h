#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/api.h"
#include "host/attributes.h"
#include "host/geometry.h"

struct qorx;

/// The font id that stands for "none": the host's own default.
inline constexpr unsigned long kQorNoFont = ~0UL;

struct CQorPMIAttribute {
    QorColour colour = kQorNoColour;
    CQorAttribLineStyle lineStyle{};
};

struct CQorPMITextAttribute {
    QorColour colour = kQorNoColour;
    double size = 0.0;
    unsigned long fontId = kQorNoFont;
};

/// Collects the wires and texts of one 3D annotation, and hands them to the host's `QORX_InsertPMIEntity`.
class QOR_API CZoltPMIEntity {
public:
    enum : int { PMI_NO_GROUP = -1 };
    enum Kind : int { kGroupKind = 6, kAnnotationKind = 16 };

    struct Polyline {
        std::vector<CQorPoint> points;
        CQorPMIAttribute attribute;
    };
    struct Arc {
        CQorPoint centre;
        CQorPoint normal;
        /// Where the parameter 0 lies.
        CQorPoint direction;
        double radius;
        double ratio;
        std::pair<double, double> range;
        CQorPMIAttribute attribute;
    };
    struct Text {
        std::wstring text;
        CQorPoint position;
        /// The display plane when the text was added.
        CQorPoint xAxis;
        CQorPoint yAxis;
        CQorPMITextAttribute attribute;
    };

    /// The stand-in platform has no use for the last three arguments, nor for the groups of the primitives.
    CZoltPMIEntity(qorx* host, unsigned handle, int kind, bool, long, bool);
    virtual ~CZoltPMIEntity();

    void AddPolyline(const std::vector<CQorPoint>& points, const CQorPMIAttribute& attribute, int group);
    void AddArc(const CQorPoint& centre, const CQorPoint& normal, const CQorPoint& direction, double radius,
                double ratio, const std::pair<double, double>& range, const CQorPMIAttribute& attribute, int group);
    void AddText(const std::wstring& text, const CQorPoint& position, const CQorPMITextAttribute& attribute, int group);
    void SetFontID(unsigned long fontId);
    void SetDisplayPlane(const CQorPoint& xAxis, const CQorPoint& yAxis);

    /// Completes the entity; `container` says that others will be inserted under it.
    void Add(bool container);
    /// The host's id for the entity, placed under `parent` (0: the top); 0 when the host does not take it.
    long Insert(long parent, const CQorTransform* transform);

    int GetKind() const { return m_kind; }
    bool IsContainer() const { return m_container; }
    unsigned long GetFontID() const { return m_fontId; }
    const std::vector<Polyline>& GetPolylines() const { return m_polylines; }
    const std::vector<Arc>& GetArcs() const { return m_arcs; }
    const std::vector<Text>& GetTexts() const { return m_texts; }

private:
    qorx* m_host;
    unsigned m_handle;
    int m_kind;
    bool m_container = false;
    unsigned long m_fontId = kQorNoFont;
    CQorPoint m_xAxis{1.0, 0.0, 0.0};
    CQorPoint m_yAxis{0.0, 1.0, 0.0};
    std::vector<Polyline> m_polylines;
    std::vector<Arc> m_arcs;
    std::vector<Text> m_texts;
};
