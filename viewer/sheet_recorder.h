#pragma once

#include <span>
#include <vector>

#include "viewer/curves.h"
#include "viewer/sheet.h"

namespace viewer {

/// Stands behind the host's 2D operations and notes what they draw. A sheet is painted only once it is whole, because
/// the overlays that lie under it come last.
class SheetRecorder {
public:
    /// Without `keepFigures` it notes only what the report tells of the sheet.
    SheetRecorder(int number, const CQorRange& range, bool keepFigures);

    Sheet Finish() { return std::move(m_sheet); }

    void SetLineStyle(int style);
    void SetDrawState(int category, int key, const boost::any& value);
    void SetLayers(const std::vector<SLayerRecord>& layers) { m_layers = layers; }
    void SetViews(const std::vector<SViewRecord>& views);
    void SetLinks(const std::vector<SLinkRecord>& links);

    void AddLine(std::span<const CQorPoint> points, double width, QorColour colour, QorColour fill);
    void AddArc(const Ellipse& ellipse, double start, double end, double width, QorColour colour, QorColour fill);
    void AddMarker(const CQorPoint& position, int kind, int size, QorColour colour, QorColour fill);
    void AddText(Text text);
    /// Takes over the overlay's file.
    void AddOverlay(const mek::CQorOverlay& overlay);

private:
    bool Shows() const { return m_keepFigures && m_layerVisible; }

    Sheet m_sheet;
    bool m_keepFigures;
    EQorLineStyle m_lineStyle = kQorContinuous;
    std::vector<SLayerRecord> m_layers;
    bool m_layerVisible = true;
    std::vector<Polyline> m_clip;
};

}  // namespace viewer
