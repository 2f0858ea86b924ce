/*
 * Turns the command line into a `Request`, with the output format taken from the file's extension.
 * Bad arguments leave as `UsageError`, whatever CLI11 threw. Whether the format and the sheet suit
 * the document is not decided here, since its kind is unknown until `Restorer` has opened it.
 */
#include "viewer/request.h"

#include <iostream>
#include <limits>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "host/basic_string.h"
#include "viewer/failure.h"

namespace viewer {
namespace {

constexpr std::pair<const wchar_t*, Format> kExtensions[] = {
    {L".stl", Format::kStl}, {L".wrl", Format::kVrml}, {L".pdf", Format::kPdf},
    {L".png", Format::kPng}, {L".svg", Format::kSvg},
};

// Only the last extension counts, in either case: "plan.v2.PDF" gives `kPdf`, while "plan" has
// none and throws. Widening character by character is enough, as the known extensions are plain
// ASCII.
Format FormatOf(const std::filesystem::path& output) {
    const std::string text = output.extension().string();
    const mek::BasicString<wchar_t> extension(text.begin(), text.end());
    for (const auto& [known, format] : kExtensions) {
        if (extension.CompareNoCase(known) == 0) return format;
    }
    throw UsageError("-o takes a file that ends in .stl, .wrl, .pdf, .png or .svg");
}

}  // namespace

std::optional<Request> ParseCommandLine(int count, char** arguments) {
    Request request;
    CLI::App app("Shows what the library reads from a SolidWorks part, assembly or drawing.", "drevanox-viewer");
    app.add_option("DOCUMENT", request.document, "The document to open")->required()->type_name("");
    const CLI::Option* output =
        app.add_option("-o", request.output,
                       "Write a model to .stl or .wrl, a drawing to .pdf, a sheet to .png or .svg")
            ->type_name("FILE");
    // 0 and negative numbers fail here; the upper limit is checked in `ChooseSheets`, once the
    // sheets are counted.
    app.add_option("--sheet", request.sheet, "Only this sheet, from 1")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    app.add_flag("--annotations", request.annotations, "Ask for 3D annotations");
    app.add_flag("--project-models", request.projectModels, "Draw the triangles of shaded views as outlines");
    app.add_option("--dump", request.dumpFolder, "Dump the document's streams into this folder")->type_name("DIR");
    app.add_flag("--json", request.json, "Print a report in JSON in place of the summary");
    try {
        app.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    if (output->count() > 0) request.format = FormatOf(request.output);
    return request;
}

}  // namespace viewer
