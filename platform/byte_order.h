#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

/// The value that `bytes`, which need not be aligned, hold in the given order.
template <class T, std::endian order = std::endian::little>
T Load(const void* bytes) {
    std::array<std::uint8_t, sizeof(T)> copy{};
    std::memcpy(copy.data(), bytes, copy.size());
    if constexpr (order != std::endian::native) std::reverse(copy.begin(), copy.end());
    return std::bit_cast<T>(copy);
}

/// Stores `value` in little-endian order.
template <class T>
void Store(void* bytes, T value) {
    const T ordered = Load<T>(&value);
    std::memcpy(bytes, &ordered, sizeof ordered);
}

}  // namespace platform
