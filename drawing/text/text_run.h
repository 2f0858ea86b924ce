#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/text/paragraph_element.h"
#include "drawing/text/text_style.h"

/// A run of characters in one font.
///
/// Splitting takes it that no text is narrower than its beginning, and costs in proportion to the part that fits,
/// however long the rest is.
class CSLDText final : public CSLDParagraphElement {
public:
    /// `text` is not copied and must outlive the run. With a `fitWidth` the characters are stretched to fill it.
    CSLDText(std::wstring_view text, const TextStyle& style, std::optional<double> fitWidth = std::nullopt);

    void Render(CZoltPMIEntity& entity) override;
    void Draw2D() override;
    /// The width before any stretching.
    double GetWidth() override;
    Split SplitToWidth(double width) override;
    Split ForceSplitToWidth(double width) override;
    Pointer SplitAtFirstBlank() override;

    /// The width of `text` in the run's font; 0 when the host cannot measure it.
    double MeasureString(std::wstring_view text) const;
    /// The host's id for a face with the host's style bits: the default font's when the host lacks the face, and
    /// `kQorNoFont` when it lacks that too.
    unsigned long GetPMIFontID(std::wstring_view face, unsigned style) const;
    static std::wstring GetStyledFaceName(std::wstring_view face, unsigned style);

private:
    unsigned long GetOwnFontID() const;
    /// How many of the first characters have a width that `fits` accepts.
    template <class Fits>
    std::size_t CountFitting(Fits fits);
    /// Keeps the first `length` characters, and gives those from `restStart` on as a new run.
    Pointer Cut(std::size_t length, std::size_t restStart);

    std::wstring_view m_text;
    TextStyle m_style;
    std::optional<double> m_fitWidth;
    /// Known once the host has been asked.
    std::optional<double> m_width;
};
