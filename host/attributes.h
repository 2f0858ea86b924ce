#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

/// 0x00BBGGRR, red in the low byte.
using QorColour = std::int32_t;
/// As a fill colour: not filled.
inline constexpr QorColour kQorNoColour = -1;

/// A document's custom properties: names and values that hold a `std::string`, both in code page 0.
using QorProperties = std::vector<std::pair<std::string, boost::any>>;

namespace mek {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color& other) const = default;
};

}  // namespace mek

// The attributes of `QORX_SetAttribute`, each with the type that its value holds. Compare the names as text.
inline constexpr const char* JORB_ATTRIB_NAME = "Name";                         // std::wstring or mek::BasicString
inline constexpr const char* JORB_ATTRIB_COLOUR = "Colour";                     // mek::Color
inline constexpr const char* JORB_ATTRIB_TRANSLUCENCY = "Translucency";         // double, 1.0 is opaque
inline constexpr const char* JORB_ATTRIB_DISPLAY_MODE = "DisplayMode";          // unsigned int
inline constexpr const char* JORB_ATTRIB_VISIBLE = "Visible";                   // bool
inline constexpr const char* JORB_ATTRIB_FILE_PROPERTIES = "FileProperties";    // QorProperties
inline constexpr const char* PMI_ATTRIB_RENDERABOVEMODEL = "RenderAboveModel";  // bool

struct CQorAttribTranslucency {
    /// 1.0 is opaque.
    double value = 1.0;
};

struct CQorAttribLineStyle {
    std::int16_t style = 0;
};
