#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "access/host_link.h"
#include "model/line_fonts.h"

// What display items and view edges share: the style and the width of a line, and the host calls that draw it.

inline constexpr QorColour kBlack = 0;

/// The host's code for "CONTINUOUS", "HIDDEN" and so on. False, with `code` untouched, for any other name.
bool LineStyleCodeFromName(std::wstring_view name, std::int16_t& code);

/// Widths are in the host's units.
inline double WidthFromCode(std::int32_t widthCode) {
    return widthCode + 1.0;
}
/// Whether a line font's width code is one of the eight that a user can choose.
inline bool IsStandardWidthCode(std::int32_t widthCode) {
    return widthCode >= 0 && widthCode < 8;
}
/// The width of a record that has a width code or a line format, depending on the document's version.
double StoredLineWidth(long version, std::int32_t widthCode, const uiLineFormat_c& format);

/// Gives the style as the host has left it.
std::int16_t SendLineStyle(const HostLink& host, std::int16_t style);
void SendPolyline(const HostLink& host, std::span<const CQorPoint> points, double width, QorColour colour);
