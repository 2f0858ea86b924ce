#pragma once

#include <cstdint>
#include <string_view>

struct uoDisplayFont_c;

// The style flags of a font item.
inline constexpr std::int32_t kFontItalic = 1;
inline constexpr std::int32_t kFontUnderline = 2;
inline constexpr std::int32_t kFontStrikeOut = 4;
inline constexpr std::int32_t kFontBold = 8;
inline constexpr std::int32_t kFontCondensed = 128;

/// The host's style bits for a font item; 0 for none.
unsigned GetFontStyleFlags(const uoDisplayFont_c* font);

/// The name that the item stores, which may be empty; the default face for a null `font`.
std::wstring_view GetFaceName(const uoDisplayFont_c* font);

/// The name under which the host's font source knows the face.
std::wstring_view NormalizeFaceName(std::wstring_view face);

inline constexpr std::wstring_view kMonospaceFace = L"Monospace 821 BT";
