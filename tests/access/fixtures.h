#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/document_writer.h"
#include "tests/support/files.h"

#ifndef _WIN32
#include <csignal>

#include <sys/resource.h>
#endif

namespace support {

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

inline Bytes Joined(Bytes front, const Bytes& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

inline Bytes WithoutLast(Bytes bytes, std::size_t count) {
    while (count-- != 0) bytes.pop_back();
    return bytes;
}

/// Noise mixed with repeats of many lengths and distances, the same on every run.
inline Bytes SampleData(std::size_t size) {
    std::minstd_rand random;
    Bytes bytes;
    while (bytes.size() < size) {
        for (auto count = 1 + random() % 40; count != 0; --count) bytes.push_back(static_cast<std::uint8_t>(random()));
        const std::size_t farthest = std::min(bytes.size(), std::size_t{1} << random() % 13);
        const std::size_t distance = 1 + random() % farthest;
        const unsigned longest = 1U << random() % 11;
        for (auto count = random() % longest; count != 0; --count) bytes.push_back(bytes[bytes.size() - distance]);
    }
    bytes.resize(size);
    return bytes;
}

#ifndef _WIN32
/// While it lives, no file grows beyond `size` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{size, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};
#endif

}  // namespace support
