#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "symbols/figure.h"

namespace symbols {

/// Symbols whose codes differ only in the suffix, indexed in the order of their codes. The ">" that ends a code sorts
/// after the digits and before the letters: "19" comes before "1", but "SEAM" before "SEAMC".
///
/// Families are constants that take no work at start-up or at exit.
class Family {
public:
    std::size_t Size() const { return m_size; }
    virtual std::wstring Suffix(std::size_t index) const = 0;
    virtual CSLDSymbolDef Definition(std::size_t index) const = 0;

protected:
    constexpr explicit Family(std::size_t size) : m_size(size) {}
    ~Family() = default;

private:
    std::size_t m_size;
};

struct DrawnSymbol {
    std::wstring_view suffix;
    std::initializer_list<Shape> figure;
};

/// A family in which every member has a figure of its own.
class DrawnFamily final : public Family {
public:
    constexpr explicit DrawnFamily(std::span<const DrawnSymbol> rows) : Family(rows.size()), m_rows(rows) {}

    std::wstring Suffix(std::size_t index) const override { return std::wstring(m_rows[index].suffix); }
    CSLDSymbolDef Definition(std::size_t index) const override { return MakeDefinition(m_rows[index].figure); }

private:
    std::span<const DrawnSymbol> m_rows;
};

}  // namespace symbols
