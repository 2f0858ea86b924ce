#pragma once

#include "symbols/family.h"

/// The characteristics of geometric tolerancing, in the proportions of three standards.
namespace symbols {

extern const DrawnFamily kAnsiTolerances;
extern const DrawnFamily kGostTolerances;
extern const DrawnFamily kIsoTolerances;

}  // namespace symbols
