#pragma once

#include <algorithm>
#include <string_view>

/// Streams and storages are told apart by words anywhere in their full names; case matters.
inline bool NameContains(std::wstring_view name, std::wstring_view word) {
    return name.find(word) != std::wstring_view::npos;
}

template <class Words>
bool NameContainsAny(std::wstring_view name, const Words& words) {
    return std::any_of(std::begin(words), std::end(words),
                       [name](const auto& word) { return NameContains(name, word); });
}

/// `name` without the first character that marks a property set: 0x05, which some readers list as "|".
inline std::wstring_view WithoutPropertySetMark(std::wstring_view name) {
    return name.starts_with(L'\x05') || name.starts_with(L'|') ? name.substr(1) : name;
}
