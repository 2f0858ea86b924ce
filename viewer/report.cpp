/*
 * Builds the JSON text of a run's findings. `Report` writes four fields about the document first
 * and lets the kind choose the rest: `AddDrawing` for a drawing, `AddModel` for a model, nothing
 * more for an unknown kind. The JSON type keeps its keys in the order of insertion, so the order
 * of the statements is the order in the output.
 */
#include "viewer/report.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace viewer {
namespace {

using Json = nlohmann::ordered_json;

Json ModelReport(const Model& model) {
    const auto& bodies = model.Bodies();
    std::size_t components = 0;
    std::size_t instances = 0;
    for (const Node& node : model.Nodes()) {
        components += node.kind == kQorPartNode ? 1 : 0;
        instances += node.instances.size();
    }
    Json report = {
        {"bodies", std::count_if(bodies.begin(), bodies.end(), [](const Body& body) { return body.IsFinished(); })},
        {"triangles", model.TriangleCount()},
        {"components", components},
        {"instances", instances},
    };
    // The key is left out for an empty box, so a reader of the report must allow for its absence.
    if (const CQorRange box = model.Bounds(); !box.IsEmpty()) {
        report["bounds"] = {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    }
    return report;
}

void AddModel(Json& report, const Model& model, bool withAnnotations) {
    report["model"] = ModelReport(model);
    // The map is in order already, which spares the search for each key.
    report["properties"] = Json::object_t(model.Properties().begin(), model.Properties().end());
    if (!withAnnotations) return;
    report["annotations"] = {{"entities", model.GetAnnotations().entities}, {"texts", model.GetAnnotations().texts}};
}

void AddDrawing(Json& report, const Findings& findings) {
    if (findings.activeSheet) report["activeSheet"] = *findings.activeSheet;
    // An ordered object keeps its members in a vector, so adding a key may move them: this
    // reference must not be used once "references" has been added.
    Json& sheets = report["sheets"] = Json::array();
    for (const Sheet& sheet : findings.sheets) {
        sheets.push_back({
            {"name", sheet.name},
            {"width", sheet.Width()},
            {"height", sheet.Height()},
            {"views", sheet.views},
            {"pictures", sheet.pictures},
            {"texts", sheet.texts},
        });
    }
    // Every sheet comes with the same links.
    report["references"] = findings.sheets.empty() ? Json::array() : Json(findings.sheets.front().references);
}

}  // namespace

// A value that matches no case ends as "unknown" too.
const char* KindName(ESolidWorksFileType kind) {
    switch (kind) {
        case eSWFilePart:
            return "part";
        case eSWFileAssembly:
            return "assembly";
        case eSWFileRouteAssembly:
            return "route";
        case eSWFileDrawing:
            return "drawing";
        case eSWFileUnknown:
            break;
    }
    return "unknown";
}

std::string Report(const Findings& findings, bool withAnnotations) {
    Json report = {
        {"kind", KindName(findings.kind)},
        {"modelVersion", findings.modelVersion},
        {"displayListVersion", findings.displayListVersion},
        {"result", findings.result},
    };
    if (findings.kind == eSWFileDrawing) {
        AddDrawing(report, findings);
    } else if (findings.kind != eSWFileUnknown) {
        AddModel(report, findings.model, withAnnotations);
    }
    // Bytes that are not valid UTF-8 become U+FFFD; the default handler would throw and lose the
    // whole report. Other text beyond ASCII is written unescaped.
    return report.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace viewer
