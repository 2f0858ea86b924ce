#pragma once

#include <filesystem>

#include "viewer/model.h"
#include "viewer/request.h"

namespace viewer {

/// Writes the visible components as binary STL in millimetres, or as VRML 1.0 in metres. Throws `Failure`, and then
/// leaves `file` as it was.
void ExportModel(const Model& model, Format format, const std::filesystem::path& file);

}  // namespace viewer
