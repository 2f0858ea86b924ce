#pragma once

#include <cstddef>
#include <cstdint>

#include "access/archive/collections.h"
#include "model/drawing_view.h"
#include "model/shapes.h"
#include "model/xform.h"

/// A drawing view's record in the display lists, from behind its bucket on.
struct StoredView {
    static constexpr std::size_t kMinStreamSize = 2 * mgXform_c::kMinStreamSize;

    void Read(fakemfc::CArchive& archive);

    /// From the model into the view, and from the view onto the sheet.
    mgXform_c transform;
    mgXform_c placement;
    CQorRange rectangle;
    /// From 0.
    std::int32_t sheetIndex = 0;
    /// An `EEdgeMode`.
    int edgeMode = 0;
    fakemfc::CObArray componentProperties;
    SDrawingView view;

private:
    void ReadDisplayMode(fakemfc::CArchive& archive);
    void ReadOutlines(fakemfc::CArchive& archive);
    CQorRange RangeOf(const mgBox_c& bounds) const;
};
