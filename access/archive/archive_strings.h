#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "access/archive/object.h"
#include "host/basic_string.h"

namespace fakemfc {

using CString = mek::BasicString<wchar_t>;

/// 8-bit text is widened byte by byte. UTF-16 text ends at a NUL unit, and what follows that stays in the stream. A
/// string longer than the whole stream is cut to what is there.
CArchive& operator>>(CArchive& archive, CString& text);

/// The same without an allocation; the text is valid until the archive reads the next string.
std::wstring_view ReadTransientString(CArchive& archive);
/// Passes over `count` strings.
void SkipString(CArchive& archive, std::uint32_t count = 1);

}  // namespace fakemfc

/// A string that is an archive object of its own. Unlike `fakemfc::CString` it keeps NUL units.
class CUnicodeString : public fakemfc::CObject {
public:
    DECLARE_ARCHIVE_CLASS();

    CUnicodeString() = default;
    /// Widens byte by byte; null gives the empty string.
    explicit CUnicodeString(const char* text);

    void Serialize(fakemfc::CArchive& archive) override;
    /// A length prefix, or -1 for the marker of UTF-16 text and for a 32-bit length of all ones.
    static std::int64_t ReadStringLength(fakemfc::CArchive& archive);

    void AssignWide(const char16_t* units, long count);
    void AssignNarrow(const char* bytes, long count);
    void Empty() { m_text.clear(); }

    const std::wstring& Text() const { return m_text; }

private:
    std::wstring m_text;
};
