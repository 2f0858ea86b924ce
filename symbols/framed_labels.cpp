/*
 * Defines the label families by combining a frame, a series of labels, the choice of a period and
 * the text's x position. Some families add a table of shifts for labels that need another
 * position. The frames are shared between families, so a change to one shows in all that use it.
 */
#include "symbols/framed_labels.h"

namespace symbols {
namespace {

using enum Series;

// Spans 0 to 1.6 in x and -0.3 to 1.3 in y, the same extent as the square.
constexpr Shape kCircle[] = {Circle{{0.8, 0.5}, 0.8}};
// Separate lines rather than a `Triangle`, which a 2D drawing would fill.
constexpr Shape kFlag[] = {
    Line{{2.1, 0.48}, {-0.03, -0.8}},
    Line{{-0.03, -0.8}, {-0.03, 1.78}},
    Line{{2.1, 0.48}, {-0.03, 1.78}},
};
constexpr Shape kSquare[] = {
    Line{{0, -0.3}, {1.6, -0.3}},
    Line{{1.6, -0.3}, {1.6, 1.3}},
    Line{{1.6, 1.3}, {0, 1.3}},
    Line{{0, 1.3}, {0, -0.3}},
};
// The circle touches the middle of each side. The sides are picked by index, so this must follow a
// change in the number of lines in `kSquare`.
constexpr Shape kSquareCircle[] = {kSquare[0], kSquare[1], kSquare[2], kSquare[3], kCircle[0]};
constexpr Shape kTriangle[] = {
    Line{{-0.3, 0}, {0.8, 1.65}},
    Line{{0.8, 1.65}, {1.9, 0}},
    Line{{-0.3, 0}, {1.9, 0}},
};

constexpr double kCentreX = 0.8;
/// Keeps a single character near the frame's centre when a period follows it.
constexpr double kPeriodX = 0.92;
// The flag narrows to the right, so its text sits left of 1.035, the middle of its width. The
// corners' average x is 0.68.
constexpr double kFlagX = 0.72;
constexpr bool kPeriod = true;
constexpr bool kNoPeriod = false;

// A row gives the first and last number it covers, then their x position. Numbers outside the rows
// keep the family's own.
constexpr LabelShift kSingleDigits[] = {{1, 9, kPeriodX}};
constexpr LabelShift kFlagShifts[] = {{50, 50, 0.71}};
constexpr LabelShift kSquareCircleShifts[] = {
    {1, 9, kPeriodX}, {21, 21, 0.82}, {30, 30, 0.82}, {49, 49, 0.82}, {77, 77, 0.82}, {98, 98, 0.82},
};

}  // namespace

// The header must stay included: its `extern` declarations give these constants external linkage,
// which `constexpr` alone would not, and the catalogue could then not link to them.
constexpr LabelFamily kCircleNumbers({kCircle, kNumbers, kNoPeriod, kCentreX});
constexpr LabelFamily kCircleNumbersWithPeriod({kCircle, kNumbers, kPeriod, kCentreX, kSingleDigits});
constexpr LabelFamily kCircleLetters({kCircle, kLetters, kNoPeriod, kCentreX});
// Here the shifted position applies to the whole family, while the numbers above get it just for 1
// to 9.
constexpr LabelFamily kCircleLettersWithPeriod({kCircle, kLetters, kPeriod, kPeriodX});

constexpr LabelFamily kFlagNumbers({kFlag, kNumbers, kNoPeriod, kFlagX, kFlagShifts});
constexpr LabelFamily kFlagNumbersWithPeriod({kFlag, kNumbers, kPeriod, kFlagX, kFlagShifts});
constexpr LabelFamily kFlagLetters({kFlag, kNumberedLetters, kNoPeriod, kFlagX});
constexpr LabelFamily kFlagLettersWithPeriod({kFlag, kNumberedLetters, kPeriod, kFlagX});

constexpr LabelFamily kSquareNumbers({kSquare, kNumbers, kNoPeriod, kCentreX});
constexpr LabelFamily kSquareNumbersWithPeriod({kSquare, kNumbers, kPeriod, kCentreX, kSingleDigits});
constexpr LabelFamily kSquareLetters({kSquare, kLetters, kNoPeriod, kCentreX});
constexpr LabelFamily kSquareLettersWithPeriod({kSquare, kLetters, kPeriod, kPeriodX});

constexpr LabelFamily kSquareCircleNumbers({kSquareCircle, kNumbers, kNoPeriod, kCentreX});
constexpr LabelFamily kSquareCircleNumbersWithPeriod({kSquareCircle, kNumbers, kPeriod, kCentreX, kSquareCircleShifts});
constexpr LabelFamily kSquareCircleLetters({kSquareCircle, kLetters, kNoPeriod, kCentreX});
constexpr LabelFamily kSquareCircleLettersWithPeriod({kSquareCircle, kLetters, kPeriod, kPeriodX});

constexpr LabelFamily kTriangleNumbers({kTriangle, kNumbers, kNoPeriod, kCentreX});
// Unlike the circle and square numbers, these use the shifted position for two digits as well.
constexpr LabelFamily kTriangleNumbersWithPeriod({kTriangle, kNumbers, kPeriod, kPeriodX});
constexpr LabelFamily kTriangleLetters({kTriangle, kLetters, kNoPeriod, kCentreX});
constexpr LabelFamily kTriangleLettersWithPeriod({kTriangle, kLetters, kPeriod, kPeriodX});

}  // namespace symbols
