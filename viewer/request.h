#pragma once

#include <filesystem>
#include <optional>

namespace viewer {

enum class Format { kNone, kStl, kVrml, kPdf, kPng, kSvg };

/// What the command line asks for.
struct Request {
    std::filesystem::path document;
    std::filesystem::path output;
    /// Follows from the extension of `output`.
    Format format = Format::kNone;
    /// From 1.
    std::optional<int> sheet;
    bool annotations = false;
    bool projectModels = false;
    std::filesystem::path dumpFolder;
    bool json = false;
};

/// Gives nothing when the user asked for help, which is then printed. Throws `UsageError`.
std::optional<Request> ParseCommandLine(int count, char** arguments);

}  // namespace viewer
