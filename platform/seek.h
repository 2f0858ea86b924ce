#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "host/file_io.h"

namespace platform {

/// The largest size or position that a `long` holds on every system.
inline constexpr std::int64_t kLargestOffset = std::numeric_limits<std::int32_t>::max();

/// Where a seek from `position` leads in something of `size` bytes. Nothing for an unknown origin, or a place before
/// the start or beyond `kLargestOffset`.
inline std::optional<std::uint64_t> SeekTarget(std::int64_t offset, int origin, std::int64_t position,
                                               std::int64_t size) {
    if (origin != kQorSeekSet && origin != kQorSeekCurrent && origin != kQorSeekEnd) return std::nullopt;
    const std::int64_t base = origin == kQorSeekSet ? 0 : origin == kQorSeekCurrent ? position : size;
    if (offset < -base || offset > kLargestOffset - base) return std::nullopt;
    return base + offset;
}

}  // namespace platform
