#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "symbols/family.h"

namespace symbols {

/// How a family's members, numbered from 1, are named and labelled.
enum class Series {
    /// 1 to 99, in the code and in the label.
    kNumbers,
    /// A to Z, in the code and in the label.
    kLetters,
    /// 1 to 26 in the code, A to Z in the label.
    kNumberedLetters,
};

/// The labels of the members `first` to `last` stand at `x` rather than where the rule puts them.
struct LabelShift {
    int first;
    int last;
    double x;
};

struct LabelRule {
    Figure frame;
    Series series;
    /// Whether a period follows the label.
    bool period;
    double labelX;
    std::span<const LabelShift> shifts = {};
};

/// A family whose members share a frame and differ in the number or letter inside it.
class LabelFamily final : public Family {
public:
    static constexpr int kNumberCount = 99;
    static constexpr int kLetterCount = 26;

    constexpr explicit LabelFamily(const LabelRule& rule)
        : Family(rule.series == Series::kNumbers ? kNumberCount : kLetterCount), m_rule(rule) {}

    std::wstring Suffix(std::size_t index) const override;
    CSLDSymbolDef Definition(std::size_t index) const override;

private:
    int MemberNumber(std::size_t index) const;
    double LabelX(int number) const;

    LabelRule m_rule;
};

}  // namespace symbols
