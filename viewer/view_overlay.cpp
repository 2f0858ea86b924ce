/*
 * Decodes a view overlay's bytes and paints each view they hold. PaintViewOverlay checks the
 * signature, then reads header and views in file order through a single FieldReader, whose
 * position and whole flag are the state of the parse. For each view, BuildAndProject has the model
 * draw into a fresh Host and projects the result, which PaintModel then paints in the view's
 * style.
 */
#include "viewer/view_overlay.h"

#include <cstdint>
#include <string_view>

#include "drawing/overlay_identities.h"
#include "host/conversions.h"
#include "parts/assembly_tessellation.h"
#include "parts/mesh_renderer.h"
#include "parts/part_tessellation.h"
#include "viewer/host.h"
#include "viewer/shading.h"

namespace viewer {
namespace {

constexpr std::string_view kSignature = "mek solidworks overlay";
constexpr std::string_view kPartKind = "prt";

/// Reads the fields that overlay_identities.h describes. Beyond the end they are zeros.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_rest(bytes) {}

    // Once a read falls short this stays false, so a caller can read a run of fields and check
    // once at the end.
    bool IsWhole() const { return m_whole; }

    // With 3 bytes left, Bytes(8) gives those 3 and five zeros. Only the bytes really taken are
    // removed, since remove_prefix beyond the end is undefined.
    std::string Bytes(std::size_t count) {
        std::string bytes(m_rest.substr(0, count));
        m_whole = m_whole && bytes.size() == count;
        m_rest.remove_prefix(bytes.size());
        bytes.resize(count);
        return bytes;
    }
    std::int16_t Word() { return Number(memcpyIntelInt); }
    std::uint32_t Long() { return Number(memcpyIntelLong); }
    double Double() { return Number(memcpyIntelDouble); }
    // Braces guarantee evaluation from left to right, so x, y and z are read in file order.
    CQorPoint Position() { return {Double(), Double(), Double()}; }

private:
    template <class T>
    T Number(void (*assemble)(T*, const void*)) {
        // T follows from the assembling function, and its size decides how far the reader moves
        // on.
        T value{};
        assemble(&value, Bytes(sizeof value).data());
        return value;
    }

    std::string_view m_rest;
    bool m_whole = true;
};

enum ViewType { kWireFrame, kHiddenLinesShown, kHiddenLinesRemoved };

/// Most views of lines come as lines. Those of draft quality come as a model, like the shaded ones.
ViewStyle StyleOf(int viewType, bool withEdges) {
    // The enumerators are matched against the stored number, so their order matters: 0, 1 and 2
    // are line styles, and other values are shaded.
    switch (viewType) {
        case kWireFrame:
            return {.shaded = false, .edges = true, .hiddenEdges = ViewStyle::HiddenEdges::kSolid};
        case kHiddenLinesShown:
            return {.shaded = false, .edges = true, .hiddenEdges = ViewStyle::HiddenEdges::kDashed};
        case kHiddenLinesRemoved:
            return {.shaded = false, .edges = true};
        default:
            return {.shaded = true, .edges = withEdges};
    }
}

struct View {
    /// From the model to the sheet, with z towards the eye.
    CQorTransform toSheet;
    ViewStyle style{};
    std::vector<mek::BasicString<wchar_t>> hiddenComponents{};
};

View ReadView(FieldReader& fields) {
    const CQorPoint position = fields.Position();
    hmatrix matrix;
    for (double& element : matrix.m) element = fields.Double();
    View view{CQorTransform(&matrix)};
    view.toSheet.Translate(position.x, position.y, position.z);
    fields.Position();  // range
    fields.Position();
    // Read in its own statement, because the order in which a call's arguments are evaluated is
    // unspecified and the edge flag comes after the type.
    const int type = fields.Word();
    view.style = StyleOf(type, fields.Word() != 0);
    // A damaged count could ask for billions of names; the check for wholeness ends both loops
    // soon after the bytes run out.
    for (std::uint32_t names = fields.Long(); names > 0 && fields.IsWhole(); --names) {
        auto& name = view.hiddenComponents.emplace_back();
        for (std::uint32_t units = fields.Long(); units > 0 && fields.IsWhole(); --units) {
            name += static_cast<wchar_t>(fields.Long());
        }
    }
    return view;
}

Projection BuildAndProject(bool isPart, std::uint32_t model, std::uint32_t visualProperties, const View& view) {
    // A document of its own keeps the model apart from the drawing.
    Host host;
    // The renderer draws through the host's operations, which is how Build fills the model
    // projected below. The host is declared first so that it outlives the renderer.
    CSLD3DMeshRenderer renderer(host.Handle(), Host::Operations(), /*buildTopology=*/false, /*setColour=*/true,
                                nullptr);
    moVisualProperties_c* look = ResolveOverlayVisualProperties(visualProperties);
    if (isPart) {
        if (auto* part = ResolveOverlayPart(model)) part->Build(&renderer, look);
    } else if (auto* assembly = ResolveOverlayAssembly(model)) {
        assembly->Build(&renderer, look, &view.hiddenComponents, /*skipNegativeLevel=*/true);
    }
    return Project(host.model, view.toSheet, view.style.edges);
}

}  // namespace

std::vector<ModelView> PaintViewOverlay(const std::string& bytes, const CQorRange& sheet,
                                        const std::vector<Polyline>& clip) {
    FieldReader fields(bytes);
    if (fields.Bytes(kSignature.size()) != kSignature) return {};
    const bool isPart = fields.Bytes(kPartKind.size()) == kPartKind;
    const std::uint32_t model = fields.Long();
    const std::uint32_t visualProperties = fields.Long();

    std::vector<ModelView> views;
    for (std::uint32_t count = fields.Long(); count > 0; --count) {
        const View view = ReadView(fields);
        // Checked before anything is built from the view, so padding zeros are not painted. One
        // short view also drops those already painted.
        if (!fields.IsWhole()) return {};
        views.push_back(PaintModel(BuildAndProject(isPart, model, visualProperties, view), view.style, sheet, clip));
    }
    return views;
}

}  // namespace viewer
