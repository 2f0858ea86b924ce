#pragma once

#include <bit>
#include <cstring>

/// The little-endian number at `bytes`, which need not be aligned.
template <class Number>
Number LoadLittleEndian(const unsigned char* bytes) {
    static_assert(std::endian::native == std::endian::little);
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
