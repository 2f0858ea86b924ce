#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/line_fonts.h"
#include "model/vector.h"
#include "model/xform.h"

template <class Item, class Argument>
class suDynList;
struct uoDisplayItem_c;

// The records behind display items. They own nothing: texts, arrays and placements lie in the blocks of the list that
// holds the item, and live as long as it does. Texts are not NUL-terminated. Angles are radians.

struct uoDisplayPoint_c {
    mgPoint_c position;
    std::int32_t markerKind = 0;
    std::int32_t tag = 0;
};

struct uoDisplayArc_c {
    mgPoint_c start;
    mgPoint_c end;
    mgPoint_c centre;
    mgVector_c normal;
    std::int32_t filled = 0;
    /// Not in the stream.
    std::int32_t notStored = 0;
};

struct uoDisplayEllipse_c {
    mgPoint_c start;
    mgPoint_c end;
    mgPoint_c centre;
    mgVector_c majorAxis;
    /// In the ellipse's plane.
    mgVector_c secondAxis;
    double majorRadius = 0.0;
    double minorRadius = 0.0;
};

struct uoDisplayLine_c {
    mgPoint_c start;
    mgPoint_c end;
    std::uint8_t flags = 0;
};

struct uoDisplayPolyline_c {
    std::span<const mgPoint_c> points;
};

/// The first point is not repeated at the end.
struct uoDisplayPolygon_c {
    std::uint32_t filled = 0;
    /// Not in the stream.
    std::uint32_t notStored = 0;
    std::span<const mgPoint_c> points;
};

/// A text that is still to be laid out.
struct uoDisplayText_c {
    static constexpr std::int32_t kForceWrap = 1;

    mgPoint_c position;
    double blockHeight = 0.0;
    double angle = 0.0;
    /// The anchor code is the low 16 bits.
    std::int32_t anchor = 0;
    std::int32_t mirror = 0;
    std::int32_t wrapMode = 0;
    double wrapWidth = 1e-6;
    double wrapHeight = 1e-6;
    /// Empty, or one for each character.
    std::span<const float> advances;
    /// Room that the layout of the text could use; no layout here does.
    struct Layout {
        double firstDouble = -1.0;
        double secondDouble = -1.0;
        std::int32_t firstInt = 0;
        std::int32_t secondInt = 0;
        double thirdDouble = 1.0;
        std::int32_t thirdInt = 0;
    } layout;
    /// One zero for each character, as working space for the layout.
    std::span<const std::uint32_t> work;
    std::wstring_view text;
};

struct uoDisplayXformText_c {
    mgPoint_c position;
    const mgXform_c* transform = nullptr;
    double scale = 1.0;
    std::wstring_view text;
};

struct uoDisplayPen_c {
    std::int32_t colourSource = 0;
    std::int32_t tag = -1;
    std::int32_t colour = 0;
    std::int32_t styleCode = 0;
    /// Before version 4100; `format` from then on.
    std::int32_t widthCode = 1;
    uiLineFormat_c format;
    std::int32_t lineType = 0;
    std::int32_t since3238 = 0;
};

struct uoDisplayFont_c {
    /// True when the size code decides and not the height.
    bool HasSizeCode() const { return sizeCode != 0 && height == -1.0; }

    double height = -1.0;
    std::int32_t sizeCode = 0;
    double angle = 0.0;
    double lineSpacing = 0.0;
    std::int32_t styleFlags = 0;
    double widthFactor = 1.0;
    double wrapWidth = 0.0;
    /// Not in the stream.
    std::int32_t notStored = 0;
    std::wstring_view name;
};

struct uoDisplayHyperlink_c {
    std::wstring_view target;
};

struct uoDisplayLineStyle_c {
    std::int32_t colour = 0;
    /// Before version 4100; `format` from then on.
    std::int32_t widthCode = 0;
    uiLineFormat_c format;
    std::int32_t layerId = -1;
    std::int32_t since3238 = 0;
    std::wstring_view name;
};

struct uoDisplayParabola_c {
    mgPoint_c focus;
    mgPoint_c vertex;
    mgPoint_c start;
    mgPoint_c end;
    mgVector_c normal;
    double startParameter = 0.0;
    double endParameter = 0.0;
};

/// A run of text that is already placed.
struct uoDisplayNote_c {
    static constexpr std::uint32_t kStoredFlag = 1;
    static constexpr std::uint32_t kHasTransform = 4;

    /// The sum of the advances.
    double GetWidth() const;

    mgPoint_c position;
    const mgXform_c* transform = nullptr;
    double angle = 0.0;
    std::uint32_t flags = 0;
    /// Empty, or one for each character.
    std::span<const float> advances;
    std::wstring_view text;
    /// Not in the stream.
    float firstNotStored = 1.0F;
    float secondNotStored = 1.0F;
};

struct uoDisplaySymbolText_c {
    /// "<family-member>", the symbol's code in the catalogue.
    std::wstring GetCode() const;

    mgPoint_c position;
    const mgXform_c* transform = nullptr;
    /// 1 when there is a `transform`.
    std::int32_t hasTransform = 0;
    double angle = 0.0;
    /// Negative: mirrored.
    double size = 1.0;
    std::wstring_view family;
    std::wstring_view member;
};

struct uoDisplayVisibility_c {
    std::span<const std::uint32_t> ids;
    std::int32_t visible = 1;
    std::int32_t tag = 0;
    std::wstring_view text;
};

struct uoDisplayTaggedPoint_c {
    mgPoint_c point;
    std::int32_t tag = -1;
    std::int32_t first = 0;
    std::int32_t second = 0;
    /// No document fills it.
    const suDynList<uoDisplayItem_c, uoDisplayItem_c>* nested = nullptr;
};

struct uoDisplayWord_c {
    std::uint32_t word = 0;
};

struct uoDisplayFrame_c {
    mgPoint_c origin;
    mgVector_c firstAxis = mgVector_c::ZAxis();
    mgVector_c secondAxis = mgVector_c::YAxis();
    std::int32_t tag = 1;
};

struct uoDisplayIntPair_c {
    std::int32_t first = 199;
    std::int32_t second = 0;
};

struct uoDisplayDirection_c {
    mgVector_c direction = mgVector_c::ZAxis();
    std::int32_t tag = 0;
};

struct uoDisplayPipeSpline_c {
    double radius = 0.0;
    std::span<const mgVector_c> tangents;
    std::span<const mgPoint_c> points;
};

struct uoDisplayLineEx_c {
    mgPoint_c start;
    mgPoint_c end;
    std::int32_t tag = 99;
};

struct uoDisplayArcEx_c {
    mgPoint_c start;
    mgPoint_c end;
    mgPoint_c centre;
    mgVector_c normal;
    std::int32_t tag = 99;
};
