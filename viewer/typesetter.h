#pragma once

#include <string>

#include <pango/pangocairo.h>

#include "viewer/figures.h"
#include "viewer/owned.h"

namespace viewer {

/// The font's size, in metres.
double EmSize(const Font& font);
/// From the bottom of a line to its top, in metres.
double LineHeight(const Font& font);

/// Measures and draws single lines of text, both by the same rules. The system's fonts are not looked at before the
/// first text.
class Typesetter {
public:
    /// The advance of UTF-8 text, in metres.
    double Width(const std::string& text, const Font& font);
    /// Draws in the current colour, where user space is the sheet's.
    void Draw(cairo_t* cairo, const Text& text);

private:
    /// Lays the text out at the reference size, and gives its advance there.
    double LayOut(const std::string& text, const Font& font);

    Owned<PangoLayout, g_object_unref> m_layout;
};

}  // namespace viewer
