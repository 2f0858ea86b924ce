#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "host/api.h"

/// Assemble a value from little-endian (Intel) or big-endian (Motorola) bytes.
QOR_API void memcpyIntelChar(char* value, const void* bytes);
QOR_API void memcpyIntelInt(std::int16_t* value, const void* bytes);
QOR_API void memcpyIntelLong(std::int32_t* value, const void* bytes);
QOR_API void memcpyIntelFloat(float* value, const void* bytes);
QOR_API void memcpyIntelDouble(double* value, const void* bytes);
QOR_API void memcpyMotorChar(char* value, const void* bytes);
QOR_API void memcpyMotorInt(std::int16_t* value, const void* bytes);
QOR_API void memcpyMotorLong(std::int32_t* value, const void* bytes);
QOR_API void memcpyMotorFloat(float* value, const void* bytes);
QOR_API void memcpyMotorDouble(double* value, const void* bytes);

/// The value of the IBM hexadecimal floating-point number whose bits `bits` holds.
QOR_API float ebcdic2ieee_float(float bits);
QOR_API double ebcdic2ieee_double(double bits);
/// The Latin-1 character of an EBCDIC (code page 37) byte.
QOR_API char QorEbcdicToAscii(char byte);

/// The decimal number at the start of `text`, the same in every locale; 0 when there is none or it does not fit.
QOR_API long QOR_atol(const char* text);
QOR_API double QOR_atof(const char* text);

/// `snprintf` that is the same in every locale. Gives the number of characters stored.
QOR_API int QorSprintf(char* buffer, std::size_t size, const char* format, ...);
/// 0 for a null pointer.
QOR_API std::size_t QorStrlen(const char* text);

class QOR_API QorAny {
public:
    /// The text of a `std::string`, `long` or `double`; empty for any other value.
    static std::string ToString(const boost::any& value);
};
