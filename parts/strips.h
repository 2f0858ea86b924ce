#pragma once

#include <cstddef>

#include "host/attributes.h"
#include "host/geometry.h"

inline constexpr int kFloatsPerVertex = 3;
inline constexpr int kTriangleCorners = 3;
/// Of the triangles that are drawn flat: blue.
inline constexpr QorColour kTriangleOutlineColour = 0xFF0000;

/// The point or the normal of vertex `index`.
inline CQorPoint VertexAt(const float* values, std::size_t index) {
    const float* const xyz = values + index * kFloatsPerVertex;
    return {xyz[0], xyz[1], xyz[2]};
}

inline CQorPoint Flattened(const CQorPoint& point) {
    return {point.x, point.y, 0.0};
}

/// From 0x00BBGGRR.
inline mek::Color ToColor(unsigned long colour) {
    return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour >> 16)};
}
