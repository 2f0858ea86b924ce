/*
 * Derives a note's width, 0 without advances, and a symbol's bracketed code on each call.
 */
#include "model/display_payloads.h"

#include <numeric>

double uoDisplayNote_c::GetWidth() const {
    return std::accumulate(advances.begin(), advances.end(), 0.0);
}

std::wstring uoDisplaySymbolText_c::GetCode() const {
    return std::wstring(L"<").append(family).append(L"-").append(member).append(L">");
}
