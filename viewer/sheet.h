#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "viewer/figures.h"

namespace viewer {

/// What the library delivers of one sheet of a drawing. All text is UTF-8.
struct Sheet {
    /// From 1.
    int number = 0;
    CQorRange range;
    std::string name;
    std::size_t views = 0;
    std::size_t pictures = 0;
    std::vector<std::string> texts;
    /// The targets of the links to other documents.
    std::vector<std::string> references;

    /// Each in the order of painting; the background lies under the foreground.
    std::vector<Figure> background;
    std::vector<Figure> foreground;

    double Width() const { return range.max.x - range.min.x; }
    double Height() const { return range.max.y - range.min.y; }
};

}  // namespace viewer
