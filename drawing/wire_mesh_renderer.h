#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/symbol_manager.h"
#include "drawing/text/paragraph.h"
#include "drawing/text/text_context.h"
#include "host/pmi.h"

/// Collects the wires and texts of 3D annotations into PMI entities, and inserts those under one group.
///
/// The operations that add something give false, and do nothing, unless an entity is open: from `NewEntity` to `Flush`.
/// Arcs run counter-clockwise about their normal, all the way round when their ends coincide.
class CSLD3DWireMeshRenderer {
public:
    CSLD3DWireMeshRenderer(unsigned handle, qorx* host, long documentVersion);
    /// Does not flush.
    virtual ~CSLD3DWireMeshRenderer();

    /// The next entity that is inserted gets a new group.
    void StartGroup() { m_newGroup = true; }
    /// Drops the open entity, if any.
    void NewEntity();
    /// Lays out the queued texts and closes the entity. An empty one is not inserted.
    void Flush();
    /// Names the group and hides it. Does nothing when the host has no group.
    void SetGroupAttributes(const std::wstring& name);

    void SetColour(QorColour colour) { m_style.colour = colour; }
    /// `font` may be null, and must live until the texts that use it are flushed.
    void SetFont(const uoDisplayFont_c* font) { m_style.font = font; }

    bool AddPolyline(const std::vector<CQorPoint>& points);
    bool AddCircularArc(const CQorPoint& normal, const CQorPoint& centre, const CQorPoint& start, const CQorPoint& end);
    bool AddEllipticArc(const CQorPoint& normal, const CQorPoint& centre, const CQorPoint& majorAxis,
                        double majorRadius, double minorRadius, const CQorPoint& start, const CQorPoint& end);
    bool AddParabolicArc(const CQorPoint& normal, const CQorPoint& focus, const CQorPoint& vertex,
                         const CQorPoint& start, const CQorPoint& end);
    /// `transform` takes the unit axes to those of the text.
    bool QueueText(std::wstring_view text, const CQorPoint& position, const CQorTransform& transform, int anchor,
                   bool mirror, double fitWidth);

private:
    struct STextBlock {
        ParagraphPlacement placement;
        std::unique_ptr<CSLDParagraph> paragraph;
    };

    /// Whether an entity is open; if so, it no longer counts as empty.
    bool UseEntity();
    bool AddArc(const CQorPoint& centre, const CQorPoint& normal, const CQorPoint& axis, double radius, double ratio,
                const std::pair<double, double>& range);
    std::unique_ptr<CZoltPMIEntity> MakeEntity(int kind) const;
    void InsertEntity();

    HostLink m_host;
    /// 0 also when the host refused the group.
    long m_groupId = 0;
    bool m_newGroup = true;
    std::unique_ptr<CZoltPMIEntity> m_entity;
    bool m_entityEmpty = true;
    CSLDSymbolManager m_symbols;
    CSLDTextContext m_textContext;
    TextStyle m_style;
    std::vector<STextBlock> m_textQueue;
};
