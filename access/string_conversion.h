#pragma once

#include <string>

#include "access/export.h"
#include "host/string_encoding.h"

/// Both keep embedded NULs and give an empty string for what the platform cannot convert.
std::wstring MultiByteToWString(const std::string& text, mek::StringEncoding::WindowsCodePage page);
std::string WStringToMultiByte(const std::wstring& text, mek::StringEncoding::WindowsCodePage page);

/// The same with the default code page.
DREVANOX_API std::wstring string2wstring(const std::string& text);
DREVANOX_API std::string wstring2string(const std::wstring& text);
