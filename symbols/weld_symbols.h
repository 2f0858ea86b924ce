#pragma once

#include "symbols/family.h"

/// Weld symbols, spacers and weld contours.
namespace symbols {

extern const DrawnFamily kAnsiSpacers;
extern const DrawnFamily kAnsiWelds;
extern const DrawnFamily kGostWelds;
extern const DrawnFamily kIsoWelds;
extern const DrawnFamily kAnsiWeldContours;
extern const DrawnFamily kIsoWeldContours;

}  // namespace symbols
