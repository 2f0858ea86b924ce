/*
 * Walks a display list once from head to tail and passes its items to the matching renderer calls.
 * Pens, fonts and line styles change the renderer's state for the items after them, so the order
 * of the list matters. A hyperlink can make the walk step back: it returns to the state saved
 * before the last text, draws from there up to the link again, and then picks up the state it had
 * at the link. `Run` steers, `Draw` handles single items, and `BeginLink` and `EndLink` bracket
 * the repeated stretch.
 */
#include "drawing/builder.h"
#include "drawing/renderer_2d.h"

namespace {

using Node = DisplayList::Node;

// The keys of the renderer's saved states.
constexpr int kStateBeforeText = 0;
constexpr int kStateBeforeLink = 1;

/// Each link draws its text and what follows it again, so their number has to be bounded.
constexpr int kMaxLinksPerText = 4;

/// One pass over a display list.
///
/// A hyperlink item comes after the text that it belongs to, which is then drawn a second time inside a link group.
/// One that has no text before it opens a group that lasts until the next hyperlink item.
class DisplayListWalk {
public:
    DisplayListWalk(CSLD2DRenderer& renderer, const uiLineFontMgr_c* lineFonts)
        : m_renderer(renderer), m_lineFonts(lineFonts) {}

    void Run(const DisplayList& list) {
        for (const Node* node = list.GetHead(); node != nullptr; node = node->next) {
            if (node->item.type == kHyperlinkItem && node->item.payload != nullptr) {
                FollowHyperlink(*node);
            } else {
                Draw(*node);
            }
        }
    }

private:
    void Draw(const Node& node) {
        const uoDisplayItem_c& item = node.item;
        // Comes before the payload check, so a group's end shows items again even when it has no
        // payload.
        if (item.type == kVisibilityItem || item.type == kEndGroupItem) m_renderer.SetVisible(!BeginsHiddenGroup(node));
        if (item.payload == nullptr) return;
        if (item.type == kTextItem || item.type == kNoteItem) MarkText(node);

        switch (item.type) {
            case kPointItem:
                return m_renderer.DrawPoint(&item.As<uoDisplayPoint_c>());
            case kArcItem:
                return m_renderer.DrawArc(&item.As<uoDisplayArc_c>());
            case kEllipseItem:
                return m_renderer.DrawEllipse(&item.As<uoDisplayEllipse_c>());
            case kLineItem:
                return m_renderer.DrawLine(&item.As<uoDisplayLine_c>());
            case kPolylineItem:
                return m_renderer.DrawPolyline(&item.As<uoDisplayPolyline_c>());
            case kPolygonItem:
                return m_renderer.DrawPolygon(&item.As<uoDisplayPolygon_c>());
            case kTextItem:
                return m_renderer.DrawText(&item.As<uoDisplayText_c>());
            case kPenItem:
                return m_renderer.SetPen(&item.As<uoDisplayPen_c>(), m_lineFonts);
            case kFontItem:
                return m_renderer.SetFont(&item.As<uoDisplayFont_c>());
            case kLineStyleItem:
                return m_renderer.SetLineStyle(&item.As<uoDisplayLineStyle_c>());
            case kNoteItem:
                return m_renderer.DrawNote(&item.As<uoDisplayNote_c>());
            case kSymbolTextItem:
                return m_renderer.DrawSymbolText(&item.As<uoDisplaySymbolText_c>());
            default:
                return;
        }
    }

    // Visibility 0 counts only when a group starts right after it; followed by a line, it leaves
    // that line visible.
    static bool BeginsHiddenGroup(const Node& node) {
        return node.item.type == kVisibilityItem && node.item.payload != nullptr &&
               node.item.As<uoDisplayVisibility_c>().visible == 0 && node.next != nullptr &&
               node.next->item.type == kBeginGroupItem;
    }

    void MarkText(const Node& node) {
        // During a repeat the texts pass through `Draw` once more. Marking them would overwrite
        // the saved state, move `m_text` and reset the link count that bounds the work.
        if (m_linkOpen) return;
        m_renderer.SaveState(kStateBeforeText);
        m_text = &node;
        m_linksOfText = 0;
    }

    void FollowHyperlink(const Node& link) {
        // The item that closes a group opens none itself.
        if (m_linkOpen) {
            EndLink();
        } else if (m_text == nullptr) {
            BeginLink(link);
        } else if (m_linksOfText < kMaxLinksPerText) {
            ++m_linksOfText;
            BeginLink(link);
            // `m_text` stays, so a second link repeats the first one's stretch too: with text,
            // link A, line, link B, B covers text and line. Link A goes through `Draw`, which
            // ignores it, so links never nest.
            for (const Node* node = m_text; node != &link; node = node->next) Draw(*node);
            EndLink();
        }
    }

    void BeginLink(const Node& link) {
        // The current state has to be saved first, as the next call replaces it.
        m_renderer.SaveState(kStateBeforeLink);
        m_renderer.RestoreState(kStateBeforeText);
        m_renderer.OpenLink(&link.item.As<uoDisplayHyperlink_c>());
        m_linkOpen = true;
    }

    void EndLink() {
        m_renderer.CloseLink();
        m_renderer.RestoreState(kStateBeforeLink);
        m_linkOpen = false;
    }

    CSLD2DRenderer& m_renderer;
    const uiLineFontMgr_c* m_lineFonts;
    bool m_linkOpen = false;
    /// The last text or note outside a link.
    const Node* m_text = nullptr;
    int m_linksOfText = 0;
};

}  // namespace

void CSLDDisplayListBuilder::RenderDisplayItems(unsigned /*handle*/, qorx* /*host*/, const DisplayList* list,
                                                const uiLineFontMgr_c* lineFonts) {
    if (m_renderer && list != nullptr) DisplayListWalk(*m_renderer, lineFonts).Run(*list);
}
