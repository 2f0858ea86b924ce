/*
 * Turns findings into a plain-text report. Summary writes the heading into one string stream,
 * passes that stream to PrintSheets for a drawing or to PrintModel for the other kinds, and
 * returns the collected text. Names, property values and annotation texts go through Printable on
 * the way, so a line break inside one can't split a line of the report.
 */
#include <algorithm>
#include <cctype>
#include <sstream>

#include "viewer/report.h"

namespace viewer {
namespace {

// Caps the indentation at 64 blanks, so a very deep tree can't make its lines grow without end;
// nodes at depths 32 and 40 line up.
constexpr std::size_t kDeepestIndent = 32;

// Without a plural, an s is added: 1 gives "1 view" and 0 gives "0 views". Words such as "entity"
// must bring their own.
std::string Counted(std::size_t count, const std::string& singular, const std::string& plural = {}) {
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural.empty() ? singular + 's' : plural);
}

void PrintNode(std::ostream& out, const Node& node) {
    out << std::string(2 * std::min(node.depth, kDeepestIndent), ' ') << Printable(node.name);
    if (node.kind == kQorPartNode) out << ": " << Counted(node.TriangleCount(), "triangle");
    out << (node.visible ? "\n" : " (hidden)\n");
}

void PrintModel(std::ostream& out, const Model& model, bool withAnnotations) {
    for (const Node& node : model.Nodes()) PrintNode(out, node);
    if (model.TriangleCount() == 0) out << "The model stores no triangles.\n";
    if (withAnnotations) {
        const Annotations& annotations = model.GetAnnotations();
        out << "\nAnnotations: " << Counted(annotations.entities, "entity", "entities") << '\n';
        for (const std::string& text : annotations.texts) out << "  " << Printable(text) << '\n';
    }
    if (!model.Properties().empty()) out << "\nProperties:\n";
    for (const auto& [name, value] : model.Properties())
        out << "  " << Printable(name) << ": " << Printable(value) << '\n';
}

void PrintSheets(std::ostream& out, const Findings& findings) {
    for (const Sheet& sheet : findings.sheets) {
        out << "Sheet " << sheet.number << ", " << Printable(sheet.name) << ": " << sheet.Width() / kMillimetre << " x "
            << sheet.Height() / kMillimetre << " mm, " << Counted(sheet.views, "view") << ", "
            << Counted(sheet.pictures, "picture") << ", " << Counted(sheet.texts.size(), "text")
            << (sheet.number == findings.activeSheet ? " (active)\n" : "\n");
    }
    if (findings.sheets.empty()) out << "The drawing stores no sheets.\n";
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string printable(text);
    // The byte is taken as unsigned because iscntrl is undefined for negative values, which UTF-8
    // letters would give where char is signed.
    std::replace_if(
        printable.begin(), printable.end(), [](unsigned char byte) { return std::iscntrl(byte); }, ' ');
    return printable;
}

std::string Summary(const Findings& findings, bool withAnnotations) {
    std::ostringstream out;
    out << "SolidWorks " << KindName(findings.kind) << ", model version " << findings.modelVersion
        << ", display-list version " << findings.displayListVersion << "\n\n";
    if (findings.kind == eSWFileDrawing) {
        PrintSheets(out, findings);
    } else {
        PrintModel(out, findings.model, withAnnotations);
    }
    return out.str();
}

}  // namespace viewer
