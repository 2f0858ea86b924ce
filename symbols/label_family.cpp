/*
 * Gives each member of a numbered or lettered family the ending of its code and its drawing. Both
 * start from MemberNumber, which turns an index into a number from 1, so that code and label
 * belong to the same member. The index is not checked here and must stay below the count that the
 * constructor passes to Family.
 */
#include "symbols/label_family.h"

#include <algorithm>
#include <array>
#include <utility>

namespace symbols {
namespace {

constexpr double kLabelY = 0.5;

/// 1 to `count` in the order of their codes: 10 to 19, 1, 20 to 29, 2 and so on.
template <int count>
constexpr std::array<int, count> NumbersInCodeOrder() {
    std::array<int, count> numbers{};
    auto next = numbers.begin();
    for (int digit = 1; digit <= 9; ++digit) {
        // With a count of 26, digit 2 gives 20 to 26 and then 2, while digits 3 to 9 give just
        // themselves. The array fills exactly for a count of 9 to 99.
        for (int number = 10 * digit; number <= std::min(10 * digit + 9, count); ++number) *next++ = number;
        *next++ = digit;
    }
    return numbers;
}

constexpr auto kNumberOrder = NumbersInCodeOrder<LabelFamily::kNumberCount>();
constexpr auto kNumberedLetterOrder = NumbersInCodeOrder<LabelFamily::kLetterCount>();

/// For 1 to 99, without the cost of the printf behind `std::to_wstring`.
std::wstring Digits(int number) {
    const auto units = static_cast<wchar_t>(L'0' + number % 10);
    if (number < 10) return {units};
    return {static_cast<wchar_t>(L'0' + number / 10), units};
}

std::wstring Letter(int number) {
    return {static_cast<wchar_t>(L'A' + number - 1)};
}

}  // namespace

std::wstring LabelFamily::Suffix(std::size_t index) const {
    const int number = MemberNumber(index);
    return m_rule.series == Series::kLetters ? Letter(number) : Digits(number);
}

CSLDSymbolDef LabelFamily::Definition(std::size_t index) const {
    const int number = MemberNumber(index);
    std::wstring label = m_rule.series == Series::kNumbers ? Digits(number) : Letter(number);
    if (m_rule.period) label += L'.';

    CSLDSymbolDef def = MakeDefinition(m_rule.frame);
    def.AddTextItem({{LabelX(number), kLabelY, 0.0}, std::move(label)});
    return def;
}

int LabelFamily::MemberNumber(std::size_t index) const {
    if (m_rule.series == Series::kLetters) return static_cast<int>(index) + 1;
    // Index 0 is number 10, so a numbered letter there has 10 in its code and J in its label.
    return m_rule.series == Series::kNumbers ? kNumberOrder[index] : kNumberedLetterOrder[index];
}

double LabelFamily::LabelX(int number) const {
    // Both bounds are inclusive, and where ranges overlap the first shift wins.
    for (const LabelShift& shift : m_rule.shifts) {
        if (number >= shift.first && number <= shift.last) return shift.x;
    }
    return m_rule.labelX;
}

}  // namespace symbols
