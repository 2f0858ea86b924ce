#pragma once

#include <chrono>

namespace bench {

/// The wall-clock seconds that `work` takes.
template <class Work>
double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
