#pragma once

#include "tests/support/drawing_writer.h"

// The records of a drawing's views, and of the line fonts that they are drawn in.
namespace support {

/// A "uiLineFontMgr_c" object.
void WriteLineFonts(ArchiveWriter& writer, const std::map<std::wstring, LineFont>& fonts);
/// A "uiViewBucket_c" object with the view's edges and, before version 3946, its items.
void WriteViewBucket(ArchiveWriter& writer, const DrawingView& view);
/// The view's record in the display lists.
void WriteView(ArchiveWriter& writer, const DrawingView& view);

}  // namespace support
