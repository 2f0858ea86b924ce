/*
 * Stateless helpers that turn foreign data into native values: numbers in little-endian or
 * big-endian order, IBM hexadecimal floating point, EBCDIC characters and text. Bad input leads to
 * a plain result such as zero, a clamped number or an empty string, and not to an error report.
 */
#include "host/conversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <limits>

#include "platform/byte_order.h"
#include "platform/system.h"

using platform::Load;

namespace {

// Indexed by the unsigned value of a byte. The lookup has no range check, so all 256 entries must
// stay.
constexpr std::array<std::uint8_t, 256> kLatin1OfEbcdic{
    0x00, 0x01, 0x02, 0x03, 0x9C, 0x09, 0x86, 0x7F, 0x97, 0x8D, 0x8E, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,  // 00
    0x10, 0x11, 0x12, 0x13, 0x9D, 0x85, 0x08, 0x87, 0x18, 0x19, 0x92, 0x8F, 0x1C, 0x1D, 0x1E, 0x1F,  // 10
    0x80, 0x81, 0x82, 0x83, 0x84, 0x0A, 0x17, 0x1B, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x05, 0x06, 0x07,  // 20
    0x90, 0x91, 0x16, 0x93, 0x94, 0x95, 0x96, 0x04, 0x98, 0x99, 0x9A, 0x9B, 0x14, 0x15, 0x9E, 0x1A,  // 30
    0x20, 0xA0, 0xE2, 0xE4, 0xE0, 0xE1, 0xE3, 0xE5, 0xE7, 0xF1, 0xA2, 0x2E, 0x3C, 0x28, 0x2B, 0x7C,  // 40
    0x26, 0xE9, 0xEA, 0xEB, 0xE8, 0xED, 0xEE, 0xEF, 0xEC, 0xDF, 0x21, 0x24, 0x2A, 0x29, 0x3B, 0xAC,  // 50
    0x2D, 0x2F, 0xC2, 0xC4, 0xC0, 0xC1, 0xC3, 0xC5, 0xC7, 0xD1, 0xA6, 0x2C, 0x25, 0x5F, 0x3E, 0x3F,  // 60
    0xF8, 0xC9, 0xCA, 0xCB, 0xC8, 0xCD, 0xCE, 0xCF, 0xCC, 0x60, 0x3A, 0x23, 0x40, 0x27, 0x3D, 0x22,  // 70
    0xD8, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0xAB, 0xBB, 0xF0, 0xFD, 0xFE, 0xB1,  // 80
    0xB0, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0xAA, 0xBA, 0xE6, 0xB8, 0xC6, 0xA4,  // 90
    0xB5, 0x7E, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0xA1, 0xBF, 0xD0, 0xDD, 0xDE, 0xAE,  // A0
    0x5E, 0xA3, 0xA5, 0xB7, 0xA9, 0xA7, 0xB6, 0xBC, 0xBD, 0xBE, 0x5B, 0x5D, 0xAF, 0xA8, 0xB4, 0xD7,  // B0
    0x7B, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0xAD, 0xF4, 0xF6, 0xF2, 0xF3, 0xF5,  // C0
    0x7D, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0xB9, 0xFB, 0xFC, 0xF9, 0xFA, 0xFF,  // D0
    0x5C, 0xF7, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0xB2, 0xD4, 0xD6, 0xD2, 0xD3, 0xD5,  // E0
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0xB3, 0xDB, 0xDC, 0xD9, 0xDA, 0x9F,  // F0
};

/// The bits are a sign, a power of 16 in excess-64 notation, and a fraction.
double IbmValue(std::uint64_t bits) {
    constexpr int kFractionBits = 56;
    constexpr int kExponentMask = 0x7F;
    constexpr int kExponentBias = 64;
    constexpr int kBitsPerDigit = 4;
    // The fraction is taken as a whole number here, and `ldexp` moves the point back by 56 bits.
    // For the bits 0x4110000000000000 the exponent is 65 - 64 = 1 and the fraction 2^52, which
    // gives 2^(52 + 4 - 56) = 1. A `double` holds 53 bits, so the lowest of the 56 may be rounded.
    const auto fraction = static_cast<double>(bits & ((std::uint64_t{1} << kFractionBits) - 1));
    const int exponent = (static_cast<int>(bits >> kFractionBits) & kExponentMask) - kExponentBias;
    const double size = std::ldexp(fraction, exponent * kBitsPerDigit - kFractionBits);
    // The sign is the top bit, which is also the sign of the 64-bit integer.
    return static_cast<std::int64_t>(bits) < 0 ? -size : size;
}

// `from_chars` accepts neither leading white space nor a plus sign, so both are skipped first. The
// plus stays in "+-5", which therefore gives 0. Text after the number is ignored, while a missing
// or out-of-range number leaves the 0.
template <class Number>
Number Parse(const char* text) {
    Number value = 0;
    if (text == nullptr) return value;
    text += std::strspn(text, " \t\n\v\f\r");
    if (text[0] == '+' && text[1] != '-') ++text;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

/// The shortest text that reads back as the same number.
std::string ShortestText(double value) {
    // The longest result for a `double` has 24 characters, so the conversion cannot run out of
    // room and its error code needs no check.
    constexpr std::size_t kLongestText = 32;
    std::array<char, kLongestText> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace

void memcpyIntelChar(char* value, const void* bytes) {
    *value = Load<char>(bytes);
}

void memcpyIntelInt(std::int16_t* value, const void* bytes) {
    *value = Load<std::int16_t>(bytes);
}

// The width is 32 bits even where `long` has 64.
void memcpyIntelLong(std::int32_t* value, const void* bytes) {
    *value = Load<std::int32_t>(bytes);
}

void memcpyIntelFloat(float* value, const void* bytes) {
    *value = Load<float>(bytes);
}

void memcpyIntelDouble(double* value, const void* bytes) {
    *value = Load<double>(bytes);
}

// Byte order makes no difference to a single byte; the function completes the set.
void memcpyMotorChar(char* value, const void* bytes) {
    *value = Load<char, std::endian::big>(bytes);
}

void memcpyMotorInt(std::int16_t* value, const void* bytes) {
    *value = Load<std::int16_t, std::endian::big>(bytes);
}

void memcpyMotorLong(std::int32_t* value, const void* bytes) {
    *value = Load<std::int32_t, std::endian::big>(bytes);
}

void memcpyMotorFloat(float* value, const void* bytes) {
    *value = Load<float, std::endian::big>(bytes);
}

void memcpyMotorDouble(double* value, const void* bytes) {
    *value = Load<double, std::endian::big>(bytes);
}

// The argument only carries 32 bits in the host's order; its value as an IEEE number has no
// meaning.
float ebcdic2ieee_float(float bits) {
    // The short form is the first half of the long one, and has the same range.
    constexpr int kMissingBits = 32;
    // IBM numbers reach about 7.2e75, far beyond a `float`. Clamping gives the largest finite
    // value with the right sign, where a bare conversion would be undefined.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double value = IbmValue(std::uint64_t{std::bit_cast<std::uint32_t>(bits)} << kMissingBits);
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

// The argument carries raw bits here too. No clamping is needed, as the whole IBM range fits a
// `double`.
double ebcdic2ieee_double(double bits) {
    return IbmValue(std::bit_cast<std::uint64_t>(bits));
}

char QorEbcdicToAscii(char byte) {
    // `char` may be signed, and without the inner cast bytes from 0x80 up would give a negative
    // index.
    return static_cast<char>(kLatin1OfEbcdic[static_cast<std::uint8_t>(byte)]);
}

// Reading stops at the first character that does not fit, so "12.7" gives 12.
long QOR_atol(const char* text) {
    return Parse<long>(text);
}

// The decimal point is a dot whatever the locale, unlike with `std::atof`.
double QOR_atof(const char* text) {
    return Parse<double>(text);
}

int QorSprintf(char* buffer, std::size_t size, const char* format, ...) {
    if (size == 0) return 0;
    std::va_list arguments;
    va_start(arguments, format);
    const int wanted = platform::FormatClassic(buffer, size, format, arguments);
    va_end(arguments);
    // The result is what was stored, not what was wanted: 20 characters for a buffer of 8 give 7,
    // and a negative result gives 0 and an empty string.
    const std::size_t stored = std::min<std::size_t>(std::max(wanted, 0), size - 1);
    buffer[stored] = '\0';
    return static_cast<int>(stored);
}

std::size_t QorStrlen(const char* text) {
    return text == nullptr ? 0 : std::strlen(text);
}

// The pointer form of `any_cast` gives null for another type and does not throw. Types must match
// exactly, so an `int` is not taken for a `long` and yields an empty string.
std::string QorAny::ToString(const boost::any& value) {
    if (const auto* text = boost::any_cast<std::string>(&value)) return *text;
    if (const auto* integer = boost::any_cast<long>(&value)) return std::to_string(*integer);
    if (const auto* real = boost::any_cast<double>(&value)) return ShortestText(*real);
    return {};
}
