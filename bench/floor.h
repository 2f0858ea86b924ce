#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

struct Decoding {
    Decoding& operator+=(const Decoding& other);
    double BytesPerSecond() const { return seconds > 0.0 ? static_cast<double>(bytes) / seconds : 0.0; }

    double seconds = 0.0;
    /// Of output.
    std::uint64_t bytes = 0;
};

/// What decoding a document costs at the least: its display-list and view-array streams or, for a 2015+ container,
/// all its records.
struct Floor {
    /// zlib alone, from memory to memory. No bytes for a document without such streams.
    Decoding inflated;
    /// The library's extraction of the imploded streams, its temporary file included.
    Decoding exploded;
    /// Of all those streams, however they are stored.
    std::uint64_t decodedBytes = 0;
};

Floor MeasureFloor(const std::filesystem::path& document);

}  // namespace bench
