#pragma once

#include <string>
#include <vector>

#include "viewer/figures.h"

namespace viewer {

/// Builds the model that a view overlay's file names, and paints each of its views, as `PaintModel` does. The model
/// exists only while the restore runs. A file that is not whole gives no views.
std::vector<ModelView> PaintViewOverlay(const std::string& bytes, const CQorRange& sheet,
                                        const std::vector<Polyline>& clip);

}  // namespace viewer
