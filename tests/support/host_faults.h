#pragma once

#include <cstddef>

#include "host/qorx.h"

namespace support {

/// The entries of `qorx`, which are numbered from 0 in the order of their declaration.
inline constexpr std::size_t kOperationCount = sizeof(qorx) / sizeof(void (*)());

enum class HostFault {
    kMissing,
    /// The operation does nothing, and gives 0, false or no font.
    kRefuses,
    kThrows,
};

void BreakOperation(qorx& table, std::size_t operation, HostFault fault);

/// Gives the host fonts, and has it measure text by their ids.
void AddFonts(qorx& table);

}  // namespace support
