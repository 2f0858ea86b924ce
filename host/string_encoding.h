#pragma once

#include <cstddef>
#include <string>

#include "host/api.h"

namespace mek {

/// Converts between narrow text and wide text of one UTF-16 unit per `wchar_t`.
class QOR_API StringEncoding {
public:
    enum WindowsCodePage : int {
        /// UTF-8. Bytes that are not UTF-8 are read as Windows-1252; a lone surrogate is written as U+FFFD.
        kDefaultCodePage = 0,
    };

    /// Both replace `result`, keep embedded NULs, and give false and an empty result for an unknown code page.
    static bool MultiByteToUnicode(const char* text, std::size_t length, WindowsCodePage page, std::wstring& result);
    static bool UnicodeToMultiByte(const wchar_t* text, std::size_t length, WindowsCodePage page, std::string& result);
};

}  // namespace mek
