#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/geometry.h"

/// A view on a drawing sheet. Outlines are in model coordinates and repeat their first point at the end.
struct SDrawingView {
    /// On the sheet.
    CQorPoint position;
    CQorTransform transform;
    CQorRange range;
    std::int32_t viewType = 6;
    bool flagE = false;
    /// The outline of a detail or cropped view.
    std::vector<CQorPoint> boundary;
    /// Set when the boundary is not drawn.
    bool flagF = false;
    /// The outlines of the pieces of a broken view, and how far each piece is moved.
    std::vector<std::vector<CQorPoint>> loops;
    std::vector<CQorPoint> points;
    /// Of components.
    std::vector<std::wstring> names;
};
