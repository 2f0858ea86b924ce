#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "access/host_link.h"
#include "drawing/symbol_manager.h"
#include "drawing/text/text_style.h"
#include "model/display_payloads.h"

class uiLayerMgr_c;

/// Turns the display items of a drawing into the host's 2D operations. Its state carries over from one list to the
/// next, so the lists must outlive it. No payload may be null.
class CSLD2DRenderer {
public:
    CSLD2DRenderer(unsigned handle, qorx* host, long documentVersion);
    virtual ~CSLD2DRenderer();

    // Geometry. Nothing is drawn, text included, while the renderer is not visible.
    void DrawPoint(const uoDisplayPoint_c* point);
    void DrawLine(const uoDisplayLine_c* line);
    void DrawPolyline(const uoDisplayPolyline_c* polyline);
    void DrawPolygon(const uoDisplayPolygon_c* polygon);
    void DrawEllipse(const uoDisplayEllipse_c* ellipse);
    void DrawArc(const uoDisplayArc_c* arc);
    /// Thin, black and continuous, whatever the current pen.
    void DrawOutline(const std::vector<CQorPoint>& points);

    // Text.
    void SetFont(const uoDisplayFont_c* font);
    void DrawText(const uoDisplayText_c* text);
    void DrawNote(const uoDisplayNote_c* note);
    void DrawSymbolText(const uoDisplaySymbolText_c* symbol);

    // The drawing state.
    /// `lineFonts` may be null. A pen also ends the current layer.
    void SetPen(const uoDisplayPen_c* pen, const uiLineFontMgr_c* lineFonts);
    void SetLineStyle(const uoDisplayLineStyle_c* style);
    void SetVisible(bool visible) { m_visible = visible; }
    /// Sends the layers to the host, unless there are none.
    void BuildLayerTable(const uiLayerMgr_c* layers);
    /// Makes no layer current.
    void ResetLayer();
    /// Neither tells the host. Restoring a key that was never saved does nothing.
    void SaveState(int key);
    void RestoreState(int key);

    /// What is drawn until `CloseLink` is a link to the payload's target. Links do not nest.
    void OpenLink(const uoDisplayHyperlink_c* link);
    void CloseLink();

private:
    static constexpr std::int32_t kNoLayer = -1;
    static constexpr QorColour kDefaultPenColour = 0xC0C0C0;

    struct State {
        QorColour colour = kDefaultPenColour;
        /// In the host's units.
        double width = 1.0;
        std::int16_t lineStyle = kQorContinuous;
        /// What a pen without a style of its own selects.
        std::int16_t defaultLineStyle = kQorContinuous;
        /// Null before the first font item.
        const uoDisplayFont_c* font = nullptr;
        /// The document's id.
        std::int32_t layer = kNoLayer;
    };

    void CopyPoints(std::span<const mgPoint_c> points);
    void DrawFlatArc(const uoDisplayArc_c& arc);
    void DrawTiltedArc(const uoDisplayArc_c& arc);
    void SelectLineType(std::int32_t lineType, const uiLineFontMgr_c* lineFonts);
    void SelectLayer(std::int32_t id);
    TextStyle GetTextStyle();

    long m_version;
    HostLink m_host;
    State m_state;
    bool m_visible = true;
    std::map<int, State> m_savedStates;
    /// The host's id of the open group, or 0.
    std::int32_t m_linkGroup = 0;
    /// From a layer's id to its row in the host's table.
    std::map<std::int32_t, int> m_layerRows{{kNoLayer, kNoLayer}};
    CSLDSymbolManager m_symbols;
    CSLDTextContext m_textContext;
    /// Kept from item to item, so that drawing allocates nothing.
    std::vector<CQorPoint> m_points;
};
