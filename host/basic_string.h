#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/api.h"

/// The lower-case form of one UTF-16 unit, the same in every locale.
QOR_API wchar_t QorToLower(wchar_t unit);

namespace mek {

/// A standard string with the platform's extra operations. Wide text holds one UTF-16 unit per `wchar_t`.
template <class Char>
class BasicString : public std::basic_string<Char> {
public:
    using Base = std::basic_string<Char>;
    using Base::Base;

    BasicString() = default;
    BasicString(Base text) : Base(std::move(text)) {}

    /// Ordinal comparison: -1, 0 or 1.
    int Compare(std::basic_string_view<Char> other) const {
        const int order = this->compare(other);
        return (order > 0) - (order < 0);
    }
    int CompareNoCase(const BasicString& other) const { return ToLower().Compare(other.ToLower()); }

    /// The index of the first occurrence at or after `start`, or -1.
    int Find(const Char* text, int start = 0) const {
        const auto index = this->find(text, start);
        return index == Base::npos ? -1 : static_cast<int>(index);
    }

    BasicString ToLower() const {
        BasicString lower = *this;
        for (Char& unit : lower) unit = QorToLower(unit);
        return lower;
    }

    bool IsEmpty() const { return this->empty(); }
    const Char* GetString() const { return this->c_str(); }
    Char* GetBuffer(int /*length*/) { return this->data(); }
};

}  // namespace mek
