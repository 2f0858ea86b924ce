#pragma once

#include <optional>
#include <string>

#include "drawing/text/paragraph_element.h"
#include "drawing/text/text_style.h"

struct CSLDSymbolDef;

/// A symbol of the catalogue, in a line of text or on its own.
class CSLDSymbol final : public CSLDParagraphElement {
public:
    /// An `id` that names no symbol shows nothing. With an `itemSize`, `Draw2D` takes that and not the font's size.
    CSLDSymbol(unsigned short id, const TextStyle& style, std::optional<double> itemSize = std::nullopt);

    void Render(CZoltPMIEntity& entity) override;
    void Draw2D() override;
    /// Follows the font, whatever other size the symbol has.
    double GetWidth() override;
    void SetSize(double size) override { m_ownSize = size; }
    Split SplitToWidth(double width) override;
    /// The symbol vanishes, and its code follows as text.
    Split ForceSplitToWidth(double width) override;

    /// Says that its paragraph holds nothing else, so there is no text to line up with.
    void SetSoleElement() { m_soleElement = true; }

private:
    /// Where the symbol's origin lies from the frame's position on a sheet, and the length of its unit.
    struct Placement {
        double along;
        double up;
        double unit;
    };

    CSLDSymbolDef GetDefinition() const;
    /// The font's, with the symbol's own size as the height when it has one.
    FontMetrics GetTextSize() const;
    Placement GetSheetPlacement() const;
    double MeasureWidth() const;

    unsigned short m_id;
    TextStyle m_style;
    std::optional<double> m_itemSize;
    /// 0: none.
    double m_ownSize = 0.0;
    bool m_soleElement = false;
    std::optional<double> m_width;
    /// The characters of the run that `ForceSplitToWidth` gave.
    std::wstring m_code;
};
