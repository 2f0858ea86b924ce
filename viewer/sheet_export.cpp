/*
 * Writes recorded sheets through cairo as PDF, PNG or SVG. `ExportSheets` checks the sheets, lets
 * one writer fill a pending file, and passes its success to `Commit`. The writers differ in their
 * surface and scale but share `PaintPage`. Cairo records errors in its objects and does not throw,
 * so each writer asks for the status and returns it as a bool.
 */
#include "viewer/sheet_export.h"

#include <algorithm>
#include <cmath>

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include "viewer/failure.h"
#include "viewer/files.h"
#include "viewer/painter.h"

namespace viewer {
namespace {

// An inch is 72 points or 0.0254 m, so a sheet 0.21 m wide becomes about 595 points.
constexpr double kPointsPerMetre = 72.0 / 0.0254;
constexpr int kPngWidth = 2000;

// A sheet beyond these is taken to be damaged.
constexpr double kShortestSide = kMillimetre;
constexpr double kLongestSide = 100.0;
// With `kPngWidth` this limits a PNG to 32000 rows, under the 32767 that cairo allows for an
// image.
constexpr double kMostHeightPerWidth = 16.0;

// A NaN side fails both comparisons, so it is refused as well.
bool HasSoundSize(const Sheet& sheet) {
    const auto isSound = [](double side) { return side >= kShortestSide && side <= kLongestSide; };
    return isSound(sheet.Width()) && isSound(sheet.Height()) && sheet.Height() <= kMostHeightPerWidth * sheet.Width();
}

bool PaintPage(const Surface& surface, const Sheet& sheet, double scale, Typesetter& typesetter) {
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    PaintSheet(cairo.get(), sheet, scale, typesetter);
    cairo_show_page(cairo.get());
    // An error sticks to the context, so one question after the painting covers all calls before
    // it.
    return cairo_status(cairo.get()) == CAIRO_STATUS_SUCCESS;
}

bool Finish(const Surface& surface) {
    // The end of the file is written only here, so a full disk may show up no earlier than in the
    // status that follows.
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

bool WritePdf(const std::vector<Sheet>& sheets, const char* file, Typesetter& typesetter) {
    // The size is provisional: each page sets its own, which must happen before anything is drawn
    // on it.
    const Surface surface(cairo_pdf_surface_create(file, 1.0, 1.0));
    for (const Sheet& sheet : sheets) {
        cairo_pdf_surface_set_size(surface.get(), sheet.Width() * kPointsPerMetre, sheet.Height() * kPointsPerMetre);
        if (!PaintPage(surface, sheet, kPointsPerMetre, typesetter)) return false;
    }
    return Finish(surface);
}

bool WriteSvg(const Sheet& sheet, const char* file, Typesetter& typesetter) {
    const Surface surface(
        cairo_svg_surface_create(file, sheet.Width() * kPointsPerMetre, sheet.Height() * kPointsPerMetre));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
    return PaintPage(surface, sheet, kPointsPerMetre, typesetter) && Finish(surface);
}

bool WritePng(const Sheet& sheet, const char* file, Typesetter& typesetter) {
    const double scale = kPngWidth / sheet.Width();
    // A sheet of 297 by 210 mm gets 1414 rows. A very flat one could round to 0, hence the minimum
    // of 1.
    const int height = std::max(static_cast<int>(std::lround(sheet.Height() * scale)), 1);
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPngWidth, height));
    return PaintPage(surface, sheet, scale, typesetter) &&
           cairo_surface_write_to_png(surface.get(), file) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

void ExportSheets(const std::vector<Sheet>& sheets, Format format, const std::filesystem::path& file,
                  Typesetter& typesetter) {
    if (sheets.empty()) throw Failure(kNoDisplayData);
    if (!std::all_of(sheets.begin(), sheets.end(), HasSoundSize)) throw Failure(kDamaged);
    PendingFile output(file);
    const char* path = output.Path().c_str();
    if (format == Format::kPdf) {
        output.Commit(WritePdf(sheets, path, typesetter));
    } else {
        // Whatever is neither PDF nor PNG is written as SVG, so the caller must turn model formats
        // away first, as `Restorer::Export` does.
        output.Commit((format == Format::kPng ? WritePng : WriteSvg)(sheets.front(), path, typesetter));
    }
}

}  // namespace viewer
