#pragma once

#include <cstddef>
#include <string>

#include "symbols/symbol_def.h"

/// The built-in annotation symbols. A symbol's slot is the rank of its code among all codes, compared unit by unit.
namespace symbols {

inline constexpr std::size_t kSlotCount = 1404;

// The first call of either makes all symbols from the tables, once for the process; both then give copies of what
// was made. Any thread may call them.

/// The code "<family-suffix>" by which documents name the symbol. Throws `std::out_of_range` past the last slot.
std::wstring CodeAt(std::size_t slot);
/// A new copy of the symbol's geometry. Throws `std::out_of_range` past the last slot.
CSLDSymbolDef DefinitionAt(std::size_t slot);

}  // namespace symbols
