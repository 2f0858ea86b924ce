/*
 * Declares the framed label families so that all users share the one object of each, defined in
 * the source file. The catalogue binds them to their code names by reference.
 */
#pragma once

#include "symbols/label_family.h"

/// Numbers and letters in a frame: balloons, revision marks and flag notes.
namespace symbols {

// Other files see no value here, just an object to refer to. That is enough for the catalogue's
// constant table, but a constant expression there could not read a family's size.
extern const LabelFamily kCircleNumbers;
extern const LabelFamily kCircleNumbersWithPeriod;
extern const LabelFamily kCircleLetters;
extern const LabelFamily kCircleLettersWithPeriod;

extern const LabelFamily kFlagNumbers;
extern const LabelFamily kFlagNumbersWithPeriod;
extern const LabelFamily kFlagLetters;
extern const LabelFamily kFlagLettersWithPeriod;

extern const LabelFamily kSquareNumbers;
extern const LabelFamily kSquareNumbersWithPeriod;
extern const LabelFamily kSquareLetters;
extern const LabelFamily kSquareLettersWithPeriod;

extern const LabelFamily kSquareCircleNumbers;
extern const LabelFamily kSquareCircleNumbersWithPeriod;
extern const LabelFamily kSquareCircleLetters;
extern const LabelFamily kSquareCircleLettersWithPeriod;

extern const LabelFamily kTriangleNumbers;
extern const LabelFamily kTriangleNumbersWithPeriod;
extern const LabelFamily kTriangleLetters;
extern const LabelFamily kTriangleLettersWithPeriod;

}  // namespace symbols
