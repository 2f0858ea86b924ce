#include "platform/letter_case.h"

#include "host/basic_string.h"

namespace {

/// Every `step`th unit from `first` to `last` is a capital whose small letter lies `distance` further on.
struct CapitalRun {
    int first;
    int last;
    int step;
    int distance;

    bool Holds(int unit) const { return unit >= first && unit <= last && (unit - first) % step == 0; }
};

constexpr int kLastAscii = 0x7F;
constexpr int kLastUnit = 0xFFFF;
constexpr int kAsciiDistance = 'a' - 'A';

/// The Latin, Greek, Cyrillic and Armenian letters of living languages, and the full-width Latin ones.
constexpr CapitalRun kCapitals[] = {
    {0x00C0, 0x00D6, 1, 32}, {0x00D8, 0x00DE, 1, 32}, {0x0100, 0x012E, 2, 1},    {0x0132, 0x0136, 2, 1},
    {0x0139, 0x0147, 2, 1},  {0x014A, 0x0176, 2, 1},  {0x0178, 0x0178, 1, -121}, {0x0179, 0x017D, 2, 1},
    {0x01A0, 0x01A4, 2, 1},  {0x01AF, 0x01AF, 1, 1},  {0x01CD, 0x01DB, 2, 1},    {0x01DE, 0x01EE, 2, 1},
    {0x01F8, 0x021E, 2, 1},  {0x0386, 0x0386, 1, 38}, {0x0388, 0x038A, 1, 37},   {0x038C, 0x038C, 1, 64},
    {0x038E, 0x038F, 1, 63}, {0x0391, 0x03A1, 1, 32}, {0x03A3, 0x03AB, 1, 32},   {0x0400, 0x040F, 1, 80},
    {0x0410, 0x042F, 1, 32}, {0x0460, 0x0480, 2, 1},  {0x048A, 0x04BE, 2, 1},    {0x04C1, 0x04CD, 2, 1},
    {0x04D0, 0x052E, 2, 1},  {0x0531, 0x0556, 1, 48}, {0x1E00, 0x1E94, 2, 1},    {0x1EA0, 0x1EFE, 2, 1},
    {0xFF21, 0xFF3A, 1, 32},
};

bool IsBeyondAscii(int unit) {
    return unit > kLastAscii && unit <= kLastUnit;
}

}  // namespace

wchar_t QorToLower(wchar_t unit) {
    if (unit >= L'A' && unit <= L'Z') return static_cast<wchar_t>(unit + kAsciiDistance);
    if (!IsBeyondAscii(unit)) return unit;
    for (const CapitalRun& run : kCapitals) {
        if (run.Holds(unit)) return static_cast<wchar_t>(unit + run.distance);
    }
    return unit;
}

wchar_t platform::ToUpper(wchar_t unit) {
    if (unit >= L'a' && unit <= L'z') return static_cast<wchar_t>(unit - kAsciiDistance);
    if (!IsBeyondAscii(unit)) return unit;
    for (const CapitalRun& run : kCapitals) {
        if (run.Holds(unit - run.distance)) return static_cast<wchar_t>(unit - run.distance);
    }
    return unit;
}
