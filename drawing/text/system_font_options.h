#pragma once

#include <cstdint>
#include <memory>

#include "host/basic_string.h"
#include "host/fonts.h"

namespace mek {

/// Asks the host for one of the system's fonts as a substitute.
struct SystemFontOptions final : FontOptions {
    SystemFontOptions(std::uint16_t fontFamily, std::int32_t fontCharacterSet, std::int32_t fontWeight)
        : family(fontFamily), characterSet(fontCharacterSet), weight(fontWeight) {}

    std::unique_ptr<FontOptions> Clone() const override { return std::make_unique<SystemFontOptions>(*this); }

    std::uint16_t family;
    std::int32_t characterSet;
    std::int32_t weight;
    BasicString<wchar_t> faceName;
    std::int32_t reserved = 1;
};

}  // namespace mek
