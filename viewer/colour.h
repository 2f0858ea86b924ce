/*
 * Converts packed colours, which hold red in the lowest byte, then green and blue, to channels
 * from 0 to 1, and packs the host's colours likewise: 0x0000FF is red.
 */
#pragma once

#include "host/attributes.h"

namespace viewer {

/// Each from 0 to 1.
struct Rgb {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

inline constexpr int kFullChannel = 0xFF;

inline Rgb ToRgb(QorColour colour) {
    const auto channel = [colour](int shift) {
        return static_cast<double>(colour >> shift & kFullChannel) / kFullChannel;
    };
    return {channel(0), channel(8), channel(16)};
}

inline QorColour ToColour(const mek::Color& colour) {
    return colour.red | colour.green << 8 | colour.blue << 16;
}

}  // namespace viewer
