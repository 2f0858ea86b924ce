/*
 * Converts between UTF-8 and UTF-16 without ever rejecting the input. Decoding takes one sequence
 * at a time; where none is well formed, it turns a single byte into one unit and tries again at
 * the next byte. Encoding joins surrogate pairs and, in escaped mode, writes the units of such
 * bytes as the raw bytes they came from, which makes the round trip exact. Both directions take
 * lead bytes and length limits from the same table, whose index is the number of trailing bytes.
 */
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr int kTrailBits = 6;
constexpr char32_t kTrailMark = 0x80;
constexpr char32_t kTrailPayload = 0x3F;

/// The sequences of UTF-8, by their number of trailing bytes.
struct SequenceForm {
    char32_t leadMark;
    char32_t leadPayload;
    char32_t smallest;
};
constexpr std::array<SequenceForm, 4> kForms{
    {{0x00, 0x7F, 0}, {0xC0, 0x1F, kFirstNonAscii}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, kFirstPaired}}};

/// From 0x80; the later bytes are those of Latin-1. The five unassigned ones stand for themselves, as on Windows.
constexpr std::array<wchar_t, 32> kWindows1252{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A value below the range wraps round to a huge unsigned number, so one comparison tests both
// ends.
bool IsSurrogate(char32_t value, char32_t kind) {
    return value - kind < kSurrogatesOfAKind;
}

bool IsCharacter(char32_t value) {
    return value <= kLastCharacter && !IsSurrogate(value, kHighSurrogates) && !IsSurrogate(value, kLowSurrogates);
}

// The range starts at U+DC80 because a byte below 0x80 is a whole sequence by itself and is never
// escaped.
bool IsEscapedByte(char32_t value) {
    return value >= kLowSurrogates + kFirstNonAscii && value <= kLowSurrogates + UINT8_MAX;
}

// Needs a byte from 0x80 up, or the index would wrap. Byte 0x80 has index 0 and gives U+20AC; byte
// 0xE9 has index 105, past the table, and stays U+00E9.
wchar_t StrayUnit(std::uint8_t byte, StrayBytes stray) {
    if (stray == StrayBytes::kEscaped) return static_cast<wchar_t>(kLowSurrogates + byte);
    const std::size_t index = byte - kFirstNonAscii;
    return index < kWindows1252.size() ? kWindows1252[index] : static_cast<wchar_t>(byte);
}

/// The length of the well-formed sequence at the start of `text`, or 0.
std::size_t DecodeSequence(std::string_view text, char32_t& character) {
    const char32_t lead = static_cast<std::uint8_t>(text.front());
    const auto form = std::find_if(kForms.begin(), kForms.end(), [lead](const SequenceForm& candidate) {
        // Clears the payload bits and compares what is left. 0xE2 without its low four bits is
        // 0xE0, the form with two trailing bytes. A trailing byte in the lead's place matches no
        // form.
        return (lead & ~candidate.leadPayload) == candidate.leadMark;
    });
    const std::size_t trailCount = form - kForms.begin();
    if (form == kForms.end() || trailCount >= text.size()) return 0;

    character = lead & form->leadPayload;
    for (const char byte : text.substr(1, trailCount)) {
        const char32_t trail = static_cast<std::uint8_t>(byte);
        if ((trail & ~kTrailPayload) != kTrailMark) return 0;
        // Each trailing byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        character = character << kTrailBits | (trail & kTrailPayload);
    }
    // Refuses overlong forms as well: C0 80 decodes to 0, which is below the smallest value for
    // two bytes.
    return character >= form->smallest && IsCharacter(character) ? trailCount + 1 : 0;
}

void AppendUnits(std::wstring& text, char32_t character) {
    if (character < kFirstPaired) {
        text += static_cast<wchar_t>(character);
        return;
    }
    // U+1F600 lies 0xF600 above the first paired character, which splits into 0x3D and 0x200 and
    // gives D83D DE00.
    text += static_cast<wchar_t>(kHighSurrogates + (character - kFirstPaired) / kSurrogatesOfAKind);
    text += static_cast<wchar_t>(kLowSurrogates + (character - kFirstPaired) % kSurrogatesOfAKind);
}

void AppendSequence(std::string& text, char32_t character) {
    std::size_t trailCount = 0;
    while (trailCount + 1 < kForms.size() && character >= kForms[trailCount + 1].smallest) ++trailCount;
    // U+20AC needs two trailing bytes, so its top bits, 0x2, join the mark 0xE0 to make 0xE2.
    text += static_cast<char>(kForms[trailCount].leadMark | character >> (trailCount * kTrailBits));
    for (; trailCount > 0; --trailCount) {
        text += static_cast<char>(kTrailMark | (character >> ((trailCount - 1) * kTrailBits) & kTrailPayload));
    }
}

}  // namespace

std::wstring DecodeUtf8(std::string_view text, StrayBytes stray) {
    std::wstring result;
    result.reserve(text.size());
    while (!text.empty()) {
        char32_t character = 0;
        const std::size_t length = DecodeSequence(text, character);
        AppendUnits(result, length != 0 ? character : StrayUnit(text.front(), stray));
        // Moves on by at least one byte, or a malformed one would keep the loop here for good.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

std::string EncodeUtf8(std::wstring_view text, StrayBytes stray) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto value = static_cast<char32_t>(text[i]);
        // A high surrogate without a low one after it stays as it is and ends up as the
        // replacement character.
        if (IsSurrogate(value, kHighSurrogates) && i + 1 < text.size() && IsSurrogate(text[i + 1], kLowSurrogates)) {
            value = kFirstPaired + (value - kHighSurrogates) * kSurrogatesOfAKind + (text[++i] - kLowSurrogates);
        }
        // A joined pair is at least 0x10000 and cannot be taken for an escaped byte.
        if (stray == StrayBytes::kEscaped && IsEscapedByte(value)) {
            result += static_cast<char>(value - kLowSurrogates);
        } else {
            AppendSequence(result, IsCharacter(value) ? value : kReplacement);
        }
    }
    return result;
}

}  // namespace platform
