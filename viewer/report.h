#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "access/file_validator.h"
#include "restore/sld_display_list.h"
#include "viewer/model.h"
#include "viewer/sheet.h"

namespace viewer {

/// All that a run has learnt about a document.
struct Findings {
    ESolidWorksFileType kind = eSWFileUnknown;
    long modelVersion = 0;
    long displayListVersion = 0;
    /// The first failure, when there were several restores.
    int result = kNotADocument;
    Model model;
    /// From 1, when the drawing marks one.
    std::optional<int> activeSheet;
    std::vector<Sheet> sheets;
};

/// For programs, in JSON.
std::string Report(const Findings& findings, bool withAnnotations);
/// For people.
std::string Summary(const Findings& findings, bool withAnnotations);

const char* KindName(ESolidWorksFileType kind);
/// The text with blanks for its control characters, so that it stays on its line and cannot steer a terminal.
std::string Printable(std::string_view text);

}  // namespace viewer
