#pragma once

#include <algorithm>
#include <cstdint>

#include "access/host_link.h"
#include "access/scoped_files.h"
#include "host/overlay.h"

// What embedded objects, sketch pictures and model views share on their way to the host.

inline constexpr int kOverlayTypeValue = -1;

// Z-orders.
inline constexpr int kUnderGraphics = -1;
inline constexpr int kAmongGraphics = 0;

// Flags.
inline constexpr std::uint16_t kPictureOverlay = 10;
inline constexpr std::uint16_t kModelOverlay = 14;
inline constexpr std::uint16_t kWorkbookOverlay = 138;

inline mek::Point2D<double> OnSheet(const CQorPoint& point) {
    return {point.x, point.y};
}

inline void ExtendRange(mek::Range2D& range, const mek::Point2D<double>& point) {
    range.min = {std::min(range.min.x, point.x), std::min(range.min.y, point.y)};
    range.max = {std::max(range.max.x, point.x), std::max(range.max.y, point.y)};
}

/// Registers the overlay. Its file becomes the host's, or is removed when the host does not take it.
inline void HandOverOverlay(const HostLink& host, const mek::CQorOverlay& overlay, TempFile file) {
    if (mek::qorx::QORX_Overlay(host.host, host.handle, overlay)) file.Release();
}
