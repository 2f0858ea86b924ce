#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the bytes that are not UTF-8 are in wide text.
enum class StrayBytes {
    /// Their characters in Windows-1252.
    kWindows1252,
    /// The lone surrogates U+DC80 to U+DCFF, so that encoding gives the same bytes again.
    kEscaped,
};

/// Gives one UTF-16 unit per `wchar_t`.
std::wstring DecodeUtf8(std::string_view text, StrayBytes stray);
/// Joins surrogate pairs. What is no character becomes U+FFFD.
std::string EncodeUtf8(std::wstring_view text, StrayBytes stray);

}  // namespace platform
