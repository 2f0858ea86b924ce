#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A file name, without a folder, that nobody can guess.
std::wstring MakeTemporaryName();
/// True when the path ends in such a name, with or without an extension.
bool HasTemporaryName(std::wstring_view path);

}  // namespace platform
