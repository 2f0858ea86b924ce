/*
 * Reads strings that start with a length prefix, as 8-bit or UTF-16 text. A prefix holds either a
 * length or a marker, and after the marker a second prefix gives the length in UTF-16 units. The
 * plain string functions decode into the archive's one scratch text, while `CUnicodeString` reads
 * units into a buffer of its own and so keeps what follows a NUL.
 */
#include "access/archive/archive_strings.h"

#include <algorithm>
#include <optional>

#include "access/archive/archive.h"
#include "host/conversions.h"

namespace {

// Lies outside the lengths 0 to 0xFFFFFFFF, which is why lengths travel as 64-bit values.
constexpr std::int64_t kWideMarker = -1;
constexpr std::uint16_t kWideMarkerWord = 0xFFFE;
/// A 32-bit length that the object, which keeps lengths in a `long`, takes for the marker too.
constexpr std::uint32_t kAllOnes = 0xFFFFFFFF;

/// A length prefix of one, three or seven bytes; nothing for the marker of UTF-16 text.
std::optional<std::uint32_t> ReadLengthPrefix(fakemfc::CArchive& archive) {
    // The bytes 05 give 5, FF 2C 01 give 300, and FF FE FF are the marker; FF FF FF announces a
    // 32-bit length.
    const auto byte = archive.Get<std::uint8_t>();
    if (byte < 0xFF) return byte;
    const auto word = archive.Get<std::uint16_t>();
    if (word == kWideMarkerWord) return std::nullopt;
    if (word < 0xFFFF) return word;
    return archive.Get<std::uint32_t>();
}

// `length` counts bytes for 8-bit text and 16-bit units for wide text.
struct StringHead {
    bool isWide;
    std::uint32_t length;
};

/// Unlike `CUnicodeString`, the plain string takes every 32-bit value for a length.
StringHead ReadStringHead(fakemfc::CArchive& archive) {
    if (const auto length = ReadLengthPrefix(archive)) return {false, *length};
    // A second marker stands for the empty string.
    return {true, ReadLengthPrefix(archive).value_or(0)};
}

template <class Unit>
std::basic_string<Unit> ReadUnits(fakemfc::CArchive& archive, std::uint32_t length) {
    // Bounds the allocation by the stream. In a stream of 100 bytes with 20 left, 40 UTF-16 units
    // are kept in full, padded with zeros, while 60 are cut to the 10 that remain and the other 50
    // are skipped.
    const std::size_t kept =
        length <= archive.GetSize() / sizeof(Unit) ? length : archive.GetRemaining() / sizeof(Unit);
    // Zeroed first, because `Read` leaves the buffer alone from the first piece that begins past
    // the end.
    std::basic_string<Unit> units(kept, Unit{});
    archive.Read(units.data(), static_cast<unsigned>(kept * sizeof(Unit)));
    archive.Skip<char>(std::uint64_t{length - kept} * sizeof(Unit));
    return units;
}

void Widen(std::wstring& text, const char* bytes, std::size_t count) {
    // Unsigned, so that the byte 0xE9 becomes the character 0xE9 and is not sign-extended.
    const auto* const values = reinterpret_cast<const unsigned char*>(bytes);
    text.assign(values, values + count);
}

}  // namespace

namespace fakemfc {

std::wstring_view ReadTransientString(CArchive& archive) {
    std::wstring& text = archive.GetScratchText();
    const StringHead head = ReadStringHead(archive);
    // An empty 8-bit string comes this way too, since `ReadWideText` clears the scratch text of
    // the previous string.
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
    // Each string has to be decoded to find the next one, as UTF-16 text can end early at a NUL.
    for (std::uint32_t i = 0; i < count; ++i) ReadTransientString(archive);
}

}  // namespace fakemfc

REGISTER_ARCHIVE_CLASS(CUnicodeString);

CUnicodeString::CUnicodeString(const char* text) {
    AssignNarrow(text, static_cast<long>(QorStrlen(text)));
}

std::int64_t CUnicodeString::ReadStringLength(fakemfc::CArchive& archive) {
    const auto length = ReadLengthPrefix(archive);
    if (!length || *length == kAllOnes) return kWideMarker;
    return *length;
}

void CUnicodeString::Serialize(fakemfc::CArchive& archive) {
    Empty();
    const std::int64_t length = ReadStringLength(archive);
    if (length == kWideMarker) {
        // The marker once more stands for the empty string.
        const std::int64_t units = std::max<std::int64_t>(ReadStringLength(archive), 0);
        const std::u16string text = ReadUnits<char16_t>(archive, static_cast<std::uint32_t>(units));
        AssignWide(text.data(), static_cast<long>(text.size()));
    } else {
        const std::string bytes = ReadUnits<char>(archive, static_cast<std::uint32_t>(length));
        AssignNarrow(bytes.data(), static_cast<long>(bytes.size()));
    }
}

void CUnicodeString::AssignWide(const char16_t* units, long count) {
    m_text.assign(units, units + count);
}

void CUnicodeString::AssignNarrow(const char* bytes, long count) {
    Widen(m_text, bytes, count);
}
