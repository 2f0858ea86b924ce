#pragma once

#include "symbols/family.h"

/// The signs that qualify a dimension, a tolerance or a surface finish.
namespace symbols {

extern const DrawnFamily kHoles;
extern const DrawnFamily kKeys;
extern const DrawnFamily kLays;
extern const DrawnFamily kModifiers;

}  // namespace symbols
