#pragma once

#include <filesystem>
#include <vector>

#include "viewer/request.h"
#include "viewer/sheet.h"

namespace viewer {

class Typesetter;

/// Writes the sheets as the pages of a PDF file, or the first of them as PNG or SVG. Throws `Failure`, and then leaves
/// `file` as it was.
void ExportSheets(const std::vector<Sheet>& sheets, Format format, const std::filesystem::path& file,
                  Typesetter& typesetter);

}  // namespace viewer
