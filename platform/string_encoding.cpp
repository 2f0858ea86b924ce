#include "host/string_encoding.h"

#include "platform/utf8.h"

namespace mek {

bool StringEncoding::MultiByteToUnicode(const char* text, std::size_t length, WindowsCodePage page,
                                        std::wstring& result) {
    const bool known = page == kDefaultCodePage;
    result = known ? platform::DecodeUtf8({text, length}, platform::StrayBytes::kWindows1252) : std::wstring();
    return known;
}

bool StringEncoding::UnicodeToMultiByte(const wchar_t* text, std::size_t length, WindowsCodePage page,
                                        std::string& result) {
    const bool known = page == kDefaultCodePage;
    result = known ? platform::EncodeUtf8({text, length}, platform::StrayBytes::kWindows1252) : std::string();
    return known;
}

}  // namespace mek
