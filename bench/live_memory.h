#pragma once

#include <cstdint>

namespace bench {

/// The bytes that the process holds through `operator new`, counted by this program's replacement of it, which
/// serves the libraries too.
std::int64_t LiveBytes();

}  // namespace bench
