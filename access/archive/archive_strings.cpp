#include "access/archive/archive_strings.h"

#include <algorithm>

#include "access/archive/archive.h"
#include "host/conversions.h"

namespace {

constexpr std::int64_t kWideMarker = -1;

struct StringHead {
    bool isWide;
    std::uint32_t length;
};

StringHead ReadStringHead(fakemfc::CArchive& archive) {
    const std::int64_t length = CUnicodeString::ReadStringLength(archive);
    if (length != kWideMarker) return {false, static_cast<std::uint32_t>(length)};
    // A second marker stands for the empty string.
    return {true, static_cast<std::uint32_t>(std::max<std::int64_t>(CUnicodeString::ReadStringLength(archive), 0))};
}

template <class Unit>
std::basic_string<Unit> ReadUnits(fakemfc::CArchive& archive, std::uint32_t length) {
    const std::size_t kept =
        length <= archive.GetSize() / sizeof(Unit) ? length : archive.GetRemaining() / sizeof(Unit);
    std::basic_string<Unit> units(kept, Unit{});
    archive.Read(units.data(), static_cast<unsigned>(kept * sizeof(Unit)));
    archive.Skip<char>(std::uint64_t{length - kept} * sizeof(Unit));
    return units;
}

void Widen(std::wstring& text, const char* bytes, std::size_t count) {
    const auto* const values = reinterpret_cast<const unsigned char*>(bytes);
    text.assign(values, values + count);
}

}  // namespace

namespace fakemfc {

std::wstring_view ReadTransientString(CArchive& archive) {
    std::wstring& text = archive.GetScratchText();
    const StringHead head = ReadStringHead(archive);
    if (head.isWide || head.length == 0) {
        archive.ReadWideText(text, head.length);
    } else {
        const std::string bytes = ReadUnits<char>(archive, head.length);
        Widen(text, bytes.data(), bytes.size());
    }
    return text;
}

CArchive& operator>>(CArchive& archive, CString& text) {
    text.assign(ReadTransientString(archive));
    return archive;
}

void SkipString(CArchive& archive, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) ReadTransientString(archive);
}

}  // namespace fakemfc

REGISTER_ARCHIVE_CLASS(CUnicodeString);

CUnicodeString::CUnicodeString(const char* text) {
    AssignNarrow(text, static_cast<long>(QorStrlen(text)));
}

std::int64_t CUnicodeString::ReadStringLength(fakemfc::CArchive& archive) {
    const auto byte = archive.Get<std::uint8_t>();
    if (byte < 0xFF) return byte;
    const auto word = archive.Get<std::uint16_t>();
    if (word == 0xFFFE) return kWideMarker;
    if (word < 0xFFFF) return word;
    const auto dword = archive.Get<std::uint32_t>();
    return dword == 0xFFFFFFFF ? kWideMarker : dword;
}

void CUnicodeString::Serialize(fakemfc::CArchive& archive) {
    Empty();
    const StringHead head = ReadStringHead(archive);
    if (head.isWide) {
        const std::u16string units = ReadUnits<char16_t>(archive, head.length);
        AssignWide(units.data(), static_cast<long>(units.size()));
    } else {
        const std::string bytes = ReadUnits<char>(archive, head.length);
        AssignNarrow(bytes.data(), static_cast<long>(bytes.size()));
    }
}

void CUnicodeString::AssignWide(const char16_t* units, long count) {
    m_text.assign(units, units + count);
}

void CUnicodeString::AssignNarrow(const char* bytes, long count) {
    Widen(m_text, bytes, count);
}
