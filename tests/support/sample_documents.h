#pragma once

#include "tests/support/display_list_writer.h"
#include "tests/support/document_writer.h"

// Small documents that hold a little of everything, in the layout of any version. Their display lists are not
// compressed.
namespace support {

inline const std::wstring kDisplayListsName = L"Contents\\DisplayLists";

/// Shapes, texts, symbols and links.
DisplayItems SampleItems();
/// One custom property of each type.
Bytes SampleProperties();

Document SamplePart(unsigned version, const DisplayItems& annotations = SampleItems());
Document SampleAssembly(unsigned version);
/// The first sheet has every kind of view and of overlay.
Document SampleDrawing(unsigned version);

}  // namespace support
