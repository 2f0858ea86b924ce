#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "access/scoped_files.h"
#include "model/drawing_view.h"

// Writes the ".meksld" files, whose layout drawing/overlay_identities.h gives.

struct OverlayModel {
    /// "prt" or "asm".
    std::string_view kind;
    std::uint32_t tessellation;
    std::uint32_t visualProperties;
};

/// A view, or one piece of a broken view, which has a position of its own.
struct PlacedView {
    const SDrawingView* view;
    CQorPoint position;
};

/// A square with a margin around the views, of which there must be at least one.
CQorRange OverlayRangeOf(std::span<const PlacedView> views);

/// The bytes that a view's names take in the file.
std::uint64_t StoredSizeOfNames(const SDrawingView& view);

/// Empty, with no file left, unless all of it could be written.
TempFile WriteViewOverlayFile(const OverlayModel& model, std::span<const PlacedView> views, const CQorRange& range);
