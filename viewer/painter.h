#pragma once

#include <cairo.h>

#include "viewer/owned.h"
#include "viewer/sheet.h"

namespace viewer {

class Typesetter;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Paints the sheet on white, with its top left corner at the origin of `cairo` and `scale` units to the metre. The
/// sheet's range must be a sound one; its figures may be anything.
void PaintSheet(cairo_t* cairo, const Sheet& sheet, double scale, Typesetter& typesetter);

}  // namespace viewer
