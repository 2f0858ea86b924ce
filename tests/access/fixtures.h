/*
 * Small helpers that the tests in this folder use to put together byte sequences, and a generator
 * of data that compresses well but not trivially.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/document_writer.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

namespace support {

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

inline Bytes Joined(Bytes front, const Bytes& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// `count` must not exceed the size, since nothing may be popped from an empty vector.
inline Bytes WithoutLast(Bytes bytes, std::size_t count) {
    while (count-- != 0) bytes.pop_back();
    return bytes;
}

/// Noise mixed with repeats of many lengths and distances, the same on every run.
inline Bytes SampleData(std::size_t size) {
    // The default seed is fixed, so a shorter sample is the beginning of a longer one.
    std::minstd_rand random;
    Bytes bytes;
    while (bytes.size() < size) {
        for (auto count = 1 + random() % 40; count != 0; --count) bytes.push_back(static_cast<std::uint8_t>(random()));
        // At least one byte has been added above, so the modulus below is never 0. The shift is at
        // most 12, which limits distances to 4,096.
        const std::size_t farthest = std::min(bytes.size(), std::size_t{1} << random() % 13);
        const std::size_t distance = 1 + random() % farthest;
        const unsigned longest = 1U << random() % 11;
        // A distance shorter than the count repeats bytes that were only just appended.
        for (auto count = random() % longest; count != 0; --count) bytes.push_back(bytes[bytes.size() - distance]);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace support
