/*
 * Keeps the state that later items are drawn with and turns a document's codes into the host's
 * values. `SetPen` and `SetLineStyle` put a colour, a width and a line style into `m_state`; of
 * these three, only the line style is sent to the host here. `BuildLayerTable` has to run before a
 * line style can select a layer of the document, because it fills the map of host rows that
 * `SelectLayer` reads. Saved states and the one open link group are kept beside the current state.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "drawing/lines.h"
#include "drawing/renderer_2d.h"
#include "model/layers.h"

namespace {

// The colour sources of a pen that do not mean black.
constexpr std::int32_t kOwnColourSource = -2;
constexpr std::int32_t kGreySources[] = {15, 23};

constexpr std::int32_t kDefaultPenStyle = 0;
struct PenStyle {
    std::int32_t code;
    EQorLineStyle style;
};
// A code missing here, such as 5, selects nothing, so the previous line style stays unless the
// line type sets one.
constexpr PenStyle kPenStyles[] = {{1, kQorContinuous}, {2, kQorCenter}, {3, kQorHidden},
                                   {4, kQorPhantom},    {6, kQorChain},  {7, kQorStitch}};

struct LineType {
    std::int32_t code;
    /// The key of its line font.
    std::wstring_view name;
    /// For a drawing whose line font says nothing usable.
    EQorLineStyle style;
};
constexpr LineType kLineTypes[] = {
    {0, L"Visible", kQorContinuous},      {1, L"Hidden", kQorHidden},         {2, L"Sketch", kQorContinuous},
    {3, L"Detail", kQorContinuous},       {4, L"Section", kQorHidden},        {5, L"Dimensions", kQorContinuous},
    {6, L"Centerlines", kQorCenter},      {7, L"CrossHatch", kQorContinuous}, {8, L"TanVisible", kQorPhantom},
    {9, L"DetailBorder", kQorContinuous}, {28, L"*User Dashed", kQorHidden},  {29, L"*User Phantom", kQorPhantom},
    {30, L"*User Center", kQorCenter},
};

constexpr int kDocumentLinkKind = 4;
constexpr QorColour kLinkColour = 0xFF0000;

/// Null when the table has no such row.
template <class Row, std::size_t kCount>
const Row* FindRow(const Row (&table)[kCount], std::int32_t code) {
    const Row* const row = std::ranges::find(table, code, &Row::code);
    return row != std::end(table) ? row : nullptr;
}

}  // namespace

// The style comes from up to three sources, the later overriding the earlier: the style code, the
// line type's own style, and the name of its line font. Style code 2 with line type 1 thus starts
// as `kQorCenter` and becomes `kQorHidden`, which the line font may still replace.
void CSLD2DRenderer::SetPen(const uoDisplayPen_c* pen, const uiLineFontMgr_c* lineFonts) {
    if (pen->colourSource == kOwnColourSource) {
        m_state.colour = pen->colour;
    } else {
        m_state.colour = std::ranges::count(kGreySources, pen->colourSource) != 0 ? kDefaultPenColour : kBlack;
    }
    m_state.width = StoredLineWidth(m_version, pen->widthCode, pen->format);
    if (pen->styleCode == kDefaultPenStyle) m_state.lineStyle = m_state.defaultLineStyle;
    if (const PenStyle* const style = FindRow(kPenStyles, pen->styleCode)) m_state.lineStyle = style->style;
    SelectLineType(pen->lineType, lineFonts);

    // Sent once, after all the sources have been applied; the state keeps what the call returns.
    m_state.lineStyle = SendLineStyle(m_host, m_state.lineStyle);
    ResetLayer();
}

void CSLD2DRenderer::SelectLineType(std::int32_t lineType, const uiLineFontMgr_c* lineFonts) {
    const LineType* const type = FindRow(kLineTypes, lineType);
    // An unknown type, such as 10, leaves the width and style that the pen itself gave.
    if (type == nullptr) return;
    m_state.lineStyle = type->style;
    const uiLFConfig_c* const font = lineFonts != nullptr ? lineFonts->FindLineFont(type->name) : nullptr;
    if (font == nullptr) return;
    // A width code that is not standard leaves the pen's width in force.
    if (IsStandardWidthCode(font->style)) m_state.width = WidthFromCode(font->style);
    LineStyleCodeFromName(font->name, m_state.lineStyle);
}

void CSLD2DRenderer::SetLineStyle(const uoDisplayLineStyle_c* style) {
    m_state.colour = style->colour;
    m_state.width = StoredLineWidth(m_version, style->widthCode, style->format);
    std::int16_t code = kQorContinuous;
    LineStyleCodeFromName(style->name, code);
    // Also becomes the default, so that later pens with style code 0 come back to it.
    m_state.lineStyle = m_state.defaultLineStyle = SendLineStyle(m_host, code);
    // `SelectLayer` throws for an id without a row, so an unknown layer has to become no layer
    // first.
    SelectLayer(m_layerRows.contains(style->layerId) ? style->layerId : kNoLayer);
}

void CSLD2DRenderer::BuildLayerTable(const uiLayerMgr_c* layers) {
    std::vector<int> ids;
    std::vector<SLayerRecord> records;
    for (const int id : layers->GetLayerIds(ids)) {
        fakemfc::CString name;
        layers->GetLayerName(id, name);
        const int row = static_cast<int>(records.size());
        records.push_back({.index = row, .name = std::move(name), .valueFlag = layers->GetLayerValue(id) != 0});
        // The entry for `kNoLayer` must keep its row of -1, or `ResetLayer` would select a real
        // layer. Ids 7, -1 and 4 give three records, but only 7 and 4 are mapped, to rows 0 and 2.
        if (id != kNoLayer) m_layerRows[id] = row;
    }
    if (!records.empty()) m_host.Call(&qorx::QORX_SetLayers, &records, 0, 0);
}

void CSLD2DRenderer::ResetLayer() {
    SelectLayer(kNoLayer);
}

void CSLD2DRenderer::SelectLayer(std::int32_t id) {
    if (id == m_state.layer) return;
    m_state.layer = id;
    // The `boost::any` holds an `int`, the map's value type; a cast to another type would fail on
    // the receiving side.
    const boost::any row = m_layerRows.at(id);
    m_host.Call(&qorx::QORX_SetDrawState, kQorLayerState, kQorCurrentLayer, 0, &row);
}

void CSLD2DRenderer::SaveState(int key) {
    // A key used again overwrites its state, and restoring keeps the entry, so one save can serve
    // several restores.
    m_savedStates[key] = m_state;
}

void CSLD2DRenderer::RestoreState(int key) {
    const auto saved = m_savedStates.find(key);
    if (saved != m_savedStates.end()) m_state = saved->second;
}

void CSLD2DRenderer::OpenLink(const uoDisplayHyperlink_c* link) {
    if (m_linkGroup != 0) return;
    std::int32_t entity = -1;
    m_host.Call(&qorx::QORX_CreateEntity, kQorLinkEntity, &entity, 0, 0, 0);
    const std::wstring label(link->target);
    const CSLDLinkDescriptor descriptor(kDocumentLinkKind, entity, L"DOC=" + label, label, nullptr);
    // If the host answers 0, no group counts as open: `CloseLink` does nothing and the next link
    // is tried afresh.
    m_linkGroup = m_host.Call(&qorx::QORX_LinkGroup, reinterpret_cast<std::intptr_t>(&descriptor), kOpenLinkGroup);
    // Stays in force until a pen, a line style or a restored state replaces it.
    m_state.colour = kLinkColour;
}

void CSLD2DRenderer::CloseLink() {
    if (m_linkGroup == 0) return;
    m_host.Call(&qorx::QORX_LinkGroup, m_linkGroup, kCloseLinkGroup);
    m_linkGroup = 0;
}
