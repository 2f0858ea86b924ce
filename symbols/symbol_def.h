#pragma once

#include <utility>
#include <vector>

#include "host/basic_string.h"
#include "host/geometry.h"

/// A closed polyline repeats its first point at its end.
struct CSLDSymbolPolyline {
    void AddPoint(const CQorPoint& point) { points.push_back(point); }

    std::vector<CQorPoint> points;
};

/// Runs counter-clockwise from `startAngle` to `endAngle`, both in radians from the +x axis.
struct CSLDSymbolArc {
    CSLDSymbolArc(CQorPoint arcCentre, double arcRadius, double start, double end, bool arcFlag);

    CQorPoint centre;
    double radius;
    double startAngle;
    double endAngle;
    /// Asks the host to fill the arc in a 2D drawing.
    bool flag;
};

/// A text centred on `position`. Its height and font are those of the annotation that shows the symbol.
struct CSLDSymbolTextItem {
    CSLDSymbolTextItem(CQorPoint itemPosition, mek::BasicString<wchar_t> itemText);

    CQorPoint position;
    mek::BasicString<wchar_t> text;
};

/// The geometry of one annotation symbol. The catalogue gives it in units of the text height, with z = 0.
struct CSLDSymbolDef {
    void AddPolyline(CSLDSymbolPolyline polyline) { polylines.push_back(std::move(polyline)); }
    void AddArc(const CSLDSymbolArc& arc) { arcs.push_back(arc); }
    void AddTextItem(CSLDSymbolTextItem item) { texts.push_back(std::move(item)); }

    /// Mirrors in the x axis; the arcs stay counter-clockwise.
    void Mirror();
    /// Transforms every point. Radii take the transform's scale along x, and angles its rotation about z.
    void Transform(const CQorTransform& transform);

    std::vector<CSLDSymbolPolyline> polylines;
    std::vector<CSLDSymbolArc> arcs;
    std::vector<CSLDSymbolTextItem> texts;
};
