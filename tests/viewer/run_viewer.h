#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/files.h"

struct ViewerRun {
    /// -1 when a signal ended the program.
    int status = -1;
    std::string output;
    std::string errors;

    nlohmann::json Report() const { return nlohmann::json::parse(output); }
};

/// Runs the viewer, and expects what holds for every run: no temporary file stays, and standard error has one line on
/// failure and none on success.
ViewerRun RunViewer(const support::Sandbox& sandbox, std::vector<std::string> arguments);

std::string ReadText(const std::filesystem::path& file);

/// What an STL file, binary or text, describes.
struct Solid {
    std::size_t facets = 0;
    CQorRange bounds = CQorRange::Empty();
    /// Positive when the facets face outwards.
    double volume = 0.0;
};

Solid ReadStl(const std::filesystem::path& file);
