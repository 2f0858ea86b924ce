/*
 * Converts between byte strings and wide strings in two layers: the functions that take a code
 * page hand pointer and length to `StringEncoding` and return the string it fills, and the other
 * two call them with the default page.
 */
#include "access/string_conversion.h"

using mek::StringEncoding;

std::wstring MultiByteToWString(const std::string& text, StringEncoding::WindowsCodePage page) {
    std::wstring result;
    StringEncoding::MultiByteToUnicode(text.data(), text.size(), page, result);
    return result;
}

std::string WStringToMultiByte(const std::wstring& text, StringEncoding::WindowsCodePage page) {
    std::string result;
    StringEncoding::UnicodeToMultiByte(text.data(), text.size(), page, result);
    return result;
}

std::wstring string2wstring(const std::string& text) {
    return MultiByteToWString(text, StringEncoding::kDefaultCodePage);
}

std::string wstring2string(const std::wstring& text) {
    return WStringToMultiByte(text, StringEncoding::kDefaultCodePage);
}
