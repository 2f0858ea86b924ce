#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/support/display_list_writer.h"
#include "tests/support/document_writer.h"
#include "tests/support/model_writer.h"

// Describes a drawing and writes it in the layout of any version. What a version cannot hold is left out. Lengths are
// metres, and sheets count from 0.
namespace support {

struct LineFont {
    /// "CONTINUOUS", "HIDDEN" and so on.
    std::wstring pattern;
    /// One less than the width in quarters of a millimetre.
    int widthCode = 0;
};

struct ViewEdge {
    /// The bucket's lists that are drawn. Both 2 and 4 hold hidden edges.
    enum List { kVisible = 1, kHiddenToo = 2, kHidden = 4, kHatch = 5, kTangent = 7 };
    struct Style {
        LineFont font;
        std::int32_t colour = -1;
    };

    std::vector<CQorPoint> points;
    List list = kVisible;
    std::int32_t component = -1;
    std::optional<Style> style{};
};

/// How a view draws the edges of some components, or of all when it names none.
struct ComponentOverride {
    std::vector<std::int32_t> components;
    LineFont font;
    std::int32_t colour = -1;
};

struct DrawingView {
    int sheet = 0;
    /// x0, y0, x1, y1 on the sheet.
    std::array<double, 4> rectangle{};
    /// A model point (x, y, z) lies at position + scale * (x xAxis + y yAxis + z zAxis).
    CQorPoint position{};
    double scale = 1.0;
    CQorPoint xAxis{1.0, 0.0, 0.0};
    CQorPoint yAxis{0.0, 1.0, 0.0};
    CQorPoint zAxis{0.0, 0.0, 1.0};
    /// 1 shows hidden edges in grey, 2 removes them.
    int type = 0;
    /// Tangent edges are drawn with `tangentMode` 0 as visible edges and with 1 in their own line font; with any other
    /// mode, or when `hidesTangents` is set, they are not drawn.
    int hidesTangents = 0;
    int tangentMode = 0;
    /// Of the model, in model coordinates; a radius that is not positive leaves them unset.
    CQorPoint boundsCentre{};
    double boundsRadius = -2.0;

    /// In sheet coordinates.
    DisplayItems items{};
    /// In model coordinates, or when `edgesAreFlat` is set in sheet coordinates from `position`.
    std::vector<ViewEdge> edges{};
    bool edgesAreFlat = false;
    std::vector<ComponentOverride> overrides{};

    /// An index into `Drawing::models`.
    int model = -1;
    /// Of the components that the view hides; only a view that shows a model has them.
    std::vector<std::wstring> componentNames{};
    /// Outlines are in model coordinates and not closed.
    std::vector<CQorPoint> boundary{};
    bool hideBoundary = true;
    std::vector<std::vector<CQorPoint>> loops{};
    std::vector<CQorPoint> loopOffsets{};
};

/// A model that a drawing carries for its shaded views, from version 1861.
struct DrawnModel {
    std::variant<Part, Assembly> content;
    std::optional<Colour> colour{};
};

struct DrawingSheet {
    /// A name that ends in "-Active" marks the active sheet.
    std::wstring name = L"Sheet1";
    double width = 0.297;
    double height = 0.21;
    DisplayItems items{};
};

struct EmbeddedObject {
    static constexpr int kEverySheet = 0xFFFF;

    /// The streams of the object's storage.
    std::vector<std::pair<std::wstring, Bytes>> streams;
    /// x1, y1, x2, y2.
    std::array<double, 4> corners{0.01, 0.02, 0.05, 0.04};
    /// Without one, the object is missing from the list of item sheets, and so must be among the last.
    std::optional<int> sheet = 0;
    std::string className = "CRectItem";
    bool shown = true;
};

/// The content of an "OlePres" stream and of an "Ole10Native" stream.
Bytes PresentationStream(const Bytes& metafile);
Bytes NativeStream(const Bytes& data);

struct SketchPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// Red, green, blue and, with `hasAlpha`, alpha; top row first.
    Bytes pixels{};
    bool hasAlpha = false;
    int sheet = 0;
    /// The lower left corner.
    CQorPoint origin{};
    double pixelSize = 0.001;
    double angle = 0.0;
    /// The origin and the size go through the placement, are multiplied by `scale`, and are moved by `position`.
    std::optional<Placement> placement{};
    double scale = 1.0;
    CQorPoint position{};
};

struct DocumentReference {
    std::wstring path;
    bool linked = true;
};

struct Drawing {
    /// The streams "Contents\DisplayLists__ZLB", "Contents\VBLists__ZLB", "Contents\Definition", "Contents\OleItems"
    /// and those of the objects and pictures. With `compressed` clear the first two are plain, without the suffix.
    Document ToDocument(unsigned version, bool compressed = true) const;

    /// The decoded streams.
    Bytes DisplayLists(unsigned version) const;
    /// A stream of its own from version 3946 on.
    Bytes ViewArrays(unsigned version) const;
    Bytes Definition(unsigned version) const;
    Bytes OleItems(unsigned version) const;

    std::vector<DrawingSheet> sheets{};
    /// By id.
    std::map<int, std::wstring> layers{};
    /// The id of one layer that is switched off.
    std::optional<int> hiddenLayer{};
    /// By line type: "Visible", "Hidden" and so on.
    std::map<std::wstring, LineFont> lineFonts{};
    std::vector<DrawingView> views{};
    std::vector<DrawnModel> models{};
    std::vector<EmbeddedObject> objects{};
    std::vector<SketchPicture> pictures{};
    std::vector<DocumentReference> references{};
};

}  // namespace support
