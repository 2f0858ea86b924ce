#pragma once

#include <filesystem>
#include <stdexcept>

namespace viewer {

/// Ends the run with status 1. The message says why, in a user's words.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ends the run with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDamaged = "damaged";
inline constexpr const char* kNoDisplayData = "saved without display data";

inline Failure CannotWrite(const std::filesystem::path& file) {
    return Failure("cannot write " + file.string());
}

}  // namespace viewer
