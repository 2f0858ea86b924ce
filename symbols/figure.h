#pragma once

#include <span>
#include <variant>

#include "symbols/symbol_def.h"

/// The constant form in which the catalogue's tables hold a symbol's geometry.
namespace symbols {

// The catalogue's angles have six digits, and reach the host so.
inline constexpr double kQuarterTurn = 1.5708;
inline constexpr double kHalfTurn = 3.14159;
inline constexpr double kThreeQuarterTurn = 4.71239;
inline constexpr double kFullTurn = 6.28319;

struct Point {
    double x;
    double y;
};

struct Line {
    Point from;
    Point to;
};

/// One closed polyline, which a 2D drawing fills.
struct Triangle {
    Point first;
    Point second;
    Point third;
};

struct Arc {
    Point centre;
    double radius;
    double start;
    double end;
    bool filled = false;
};

struct Circle {
    Point centre;
    double radius;
};

struct Text {
    Point position;
    const wchar_t* text;
};

using Shape = std::variant<Line, Triangle, Arc, Circle, Text>;
using Figure = std::span<const Shape>;

/// Each of the definition's lists keeps the order that its shapes have in the figure.
CSLDSymbolDef MakeDefinition(Figure figure);

}  // namespace symbols
