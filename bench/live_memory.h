#pragma once

#include <cstdint>

namespace bench {

/// From now on, counts what the process allocates and frees through `operator new`, whose replacement in this program
/// serves the libraries too. Until then the operators cost no more than the usual ones, so timings stay fair.
void CountAllocations();
/// The bytes allocated and not freed since `CountAllocations`. What was allocated before and is freed since counts
/// against it.
std::int64_t LiveBytes();

}  // namespace bench
