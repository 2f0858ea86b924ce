/*
 * Runs one document through the library: an optional dump, the restore, then the export.
 * `Restorer` opens the document as it is constructed, and `Run` takes the steps in order. A model
 * needs one restore; a drawing needs a scan that finds its sheets and then one restore for each
 * chosen sheet. Results go into the caller's `Findings` as soon as they are known, so that a step
 * that throws leaves the earlier ones there to report.
 */
#include "viewer/restore.h"

#include <numeric>
#include <utility>

#include "host/file_io.h"
#include "viewer/document.h"
#include "viewer/failure.h"
#include "viewer/host.h"
#include "viewer/model_export.h"
#include "viewer/sheet_export.h"
#include "viewer/typesetter.h"

namespace viewer {
namespace {

bool IsModelFormat(Format format) {
    return format == Format::kStl || format == Format::kVrml;
}

/// The dialogue with the library about one document.
class Restorer {
public:
    Restorer(const Request& request, Findings& findings)
        : m_request(request),
          m_findings(findings),
          m_document(request.document),
          m_displayList(m_host.Handle(), Host::Operations(), m_document.File(), m_document.Name()) {
        m_host.typesetter = &m_typesetter;
        m_options.buildAnnotations = request.annotations;
        if (request.projectModels) m_options.modelViewMode = CSLDOptions::kModelsProjected;
        // Filled in before any restore, so that even a failed one can be reported with the
        // document's kind and versions.
        findings.kind = m_document.Kind();
        findings.modelVersion = m_document.ModelVersion();
        findings.displayListVersion = m_document.DisplayListVersion();
    }

    // A failed dump is held back until the restore is over. If both fail, the restore's failure is
    // the one thrown; if only the dump fails, nothing is exported.
    void Run() {
        // The dump comes first because it is wanted most when the restore fails.
        const bool dumped = m_request.dumpFolder.empty() || Dump();
        if (m_document.Kind() == eSWFileDrawing) {
            RestoreDrawing();
        } else {
            RestoreModel();
        }
        if (!dumped) throw CannotWrite(m_request.dumpFolder);
        if (m_request.format != Format::kNone) Export();
    }

private:
    bool Dump() {
        std::error_code error;
        // A folder that exists already is no error. The overload with an error code keeps a
        // failure from throwing, which would skip the restore.
        std::filesystem::create_directories(m_request.dumpFolder, error);
        m_host.dumpFolder = QorPathFromNative(m_request.dumpFolder);
        return !error && m_document.Dump(m_host, m_request.dumpFolder);
    }

    void RestoreModel() {
        const int result = m_displayList.Restore(/*scanOnly=*/0, nullptr, nullptr, /*page=*/1, nullptr, m_version,
                                                 /*want3D=*/1, &m_options);
        // Taken before the result is checked, so that what was read before a failure still reaches
        // the findings.
        m_findings.model = std::move(m_host.model);
        Require(result);
        if (m_request.sheet) throw UsageError("only a drawing has sheets");
    }

    void RestoreDrawing() {
        std::vector<CQorRange> ranges;
        int active = 0;
        // This pass only scans: it yields one range for each sheet and the number of the active
        // one, which stays 0 when none is marked.
        Require(m_displayList.Restore(/*scanOnly=*/1, &ranges, &active, /*page=*/1, nullptr, m_version, /*want3D=*/0,
                                      &m_options));
        if (active > 0) m_findings.activeSheet = active;

        for (const int page : ChooseSheets(static_cast<int>(ranges.size()))) {
            // Each sheet gets a fresh recorder, which replaces the last one, so the reference
            // holds for this turn only. Without an export the figures are not kept, as the report
            // needs just names, counts and texts.
            SheetRecorder& recorder =
                m_host.recorder.emplace(page, ranges[page - 1], m_request.format != Format::kNone);
            Require(m_displayList.Restore(/*scanOnly=*/0, nullptr, nullptr, page, nullptr, m_version, /*want3D=*/0,
                                          &m_options));
            m_findings.sheets.push_back(recorder.Finish());
        }
    }

    // With three sheets of which the second is active, PNG and SVG get {2}, while PDF or no export
    // gets {1, 2, 3}. Asking for sheet 5 throws. A drawing without sheets gives an empty list,
    // which only an export turns into a failure.
    std::vector<int> ChooseSheets(int count) const {
        if (m_request.sheet) {
            if (*m_request.sheet > count)
                throw UsageError("the drawing has no sheet " + std::to_string(*m_request.sheet));
            return {*m_request.sheet};
        }
        const bool holdsOneSheet = m_request.format == Format::kPng || m_request.format == Format::kSvg;
        if (holdsOneSheet && count > 0) return {m_findings.activeSheet.value_or(1)};
        std::vector<int> pages(count);
        std::iota(pages.begin(), pages.end(), 1);
        return pages;
    }

    // The result is stored before the throw, so the findings end with the first failure or with
    // the last success.
    void Require(int result) {
        m_findings.result = result;
        if (result != kRestored) throw Failure(m_document.Explain(result));
    }

    void Export() {
        if (m_document.Kind() == eSWFileDrawing) {
            if (IsModelFormat(m_request.format)) throw UsageError("a drawing is written to .pdf, .png or .svg");
            ExportSheets(m_findings.sheets, m_request.format, m_request.output, m_typesetter);
        } else {
            if (!IsModelFormat(m_request.format)) throw UsageError("a model is written to .stl or .wrl");
            ExportModel(m_findings.model, m_request.format, m_request.output);
        }
    }

    const Request& m_request;
    Findings& m_findings;
    // The order of these members matters: `m_displayList` is constructed from the host and the
    // document, so it must come after both, and it is then destroyed before them.
    Document m_document;
    Typesetter m_typesetter;
    Host m_host;
    CSLDOptions m_options;
    CSLDDisplayList m_displayList;
    /// Every restore reports it; the viewer knows it from the validator.
    long m_version = 0;
};

}  // namespace

void Restore(const Request& request, Findings& findings) {
    Restorer(request, findings).Run();
}

}  // namespace viewer
