/*
 * Checks the conversions of text and numbers against values worked out by hand: code pages, letter
 * case, byte orders, IBM formats, parsing and printing. The cases sit at the edges of ranges,
 * where a wrong bound shows. Most tests are independent of each other, but the last one changes
 * the locale of the whole process and has to put it back.
 */
#include "host/conversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "host/basic_string.h"
#include "host/string_encoding.h"
#include "tests/support/files.h"

namespace {

using mek::StringEncoding;
using namespace std::string_literals;

std::wstring Widened(const std::string& text) {
    // The old content must be gone afterwards, even when the input is empty.
    std::wstring result = L"stale";
    EXPECT_TRUE(StringEncoding::MultiByteToUnicode(text.data(), text.size(), StringEncoding::kDefaultCodePage, result));
    return result;
}

std::string Narrowed(const std::wstring& text) {
    std::string result = "stale";
    EXPECT_TRUE(StringEncoding::UnicodeToMultiByte(text.data(), text.size(), StringEncoding::kDefaultCodePage, result));
    return result;
}

TEST(CodePages, Utf8GoesBothWays) {
    // The first and last characters of each sequence length, from one byte to four. Wide text is
    // UTF-16 even where `wchar_t` has 32 bits, so U+10000 is expected as the pair D800 DC00. The
    // suffix `s` keeps the text from ending at the zero.
    const std::pair<std::string, std::wstring> cases[] = {
        {"", L""},
        {"a\0\x7F"s, L"a\0\x7F"s},
        {"\xC2\x80\xDF\xBF", L"\x80\x7FF"},
        {"\xE0\xA0\x80\xEF\xBF\xBF", L"\x800\xFFFF"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", L"\xD800\xDC00\xDBFF\xDFFF"},
    };
    for (const auto& [narrow, wide] : cases) {
        EXPECT_EQ(Widened(narrow), wide);
        EXPECT_EQ(Narrowed(wide), narrow);
    }
}

TEST(CodePages, WhatIsNotUtf8IsWindows1252) {
    // The choice is made within the text, not for all of it: C3 A9 is valid and becomes one
    // character, while the stray bytes around it are taken singly from Windows-1252.
    EXPECT_EQ(Widened("\x80 \x9F \xE9t\xC3\xA9 \xFF"), L"\x20AC \x178 \xE9t\xE9 \xFF");
    EXPECT_EQ(Widened("\xE2\x82"), L"\xE2\x201A") << "cut short";
    EXPECT_EQ(Widened("\xC0\xAF"), L"\xC0\xAF") << "an overlong slash";
    EXPECT_EQ(Widened("\xED\xA0\xA0"), L"\xED\xA0\xA0") << "a surrogate";
    EXPECT_EQ(Widened("\xF4\xA0\xA0\xA0"), L"\xF4\xA0\xA0\xA0") << "beyond Unicode";
}

TEST(CodePages, LoneSurrogatesAreReplaced) {
    // A low half alone, a high half before something else, and a high half at the end each become
    // U+FFFD, which is EF BF BD.
    EXPECT_EQ(Narrowed(L"\xDC80 \xD800 \xD800"), "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD");
}

TEST(CodePages, AnUnknownPageFails) {
    const auto page = static_cast<StringEncoding::WindowsCodePage>(932);
    std::wstring wide = L"stale";
    std::string narrow = "stale";
    EXPECT_FALSE(StringEncoding::MultiByteToUnicode("a", 1, page, wide));
    EXPECT_FALSE(StringEncoding::UnicodeToMultiByte(L"a", 1, page, narrow));
    // Failure empties the output, so no caller goes on with the stale text.
    EXPECT_TRUE(wide.empty() && narrow.empty());
}

TEST(LetterCase, LowersCapitalsOnly) {
    // Neighbours of the capitals must stay: "@" and "[" around A to Z, and the multiplication sign
    // amid the Latin ones. The distances differ too: U+0178 goes down to U+00FF, U+0401 up by
    // 0x50, U+042F by 0x20.
    const mek::BasicString<wchar_t> text(L"@AZ[ \u00C4\u00D7\u00DF \u0141\u0142\u0178 \u03A9\u0401\u042F \u4E2D\uFF21");
    EXPECT_EQ(text.ToLower(), L"@az[ \u00E4\u00D7\u00DF \u0142\u0142\u00FF \u03C9\u0451\u044F \u4E2D\uFF41");
}

TEST(Conversions, ByteOrders) {
    const std::array<std::uint8_t, 9> bytes{0, 0xC0, 0x04, 0, 0, 0, 0, 0, 0};
    std::int16_t word = 0;
    std::int32_t integer = 0;
    double real = 0.0;
    memcpyIntelInt(&word, &bytes[1]);
    memcpyMotorLong(&integer, bytes.data());
    // The bytes C0 04 and six zeros hold the sign, an exponent of 1 and a fraction of 1.25, hence
    // -2.5.
    memcpyMotorDouble(&real, &bytes[1]);
    EXPECT_EQ(word, 0x04C0);
    EXPECT_EQ(integer, 0x00C00400);
    EXPECT_EQ(real, -2.5);
}

TEST(Conversions, IbmNumbersAndText) {
    // The exponent counts powers of 16 from 64. 0xC2 is a minus with 66, so 0x0.76A times 16
    // squared is 0x76.A, or 118.625. The next number is 16 to the power of 62, too large for a
    // float, and is held at the maximum.
    EXPECT_EQ(ebcdic2ieee_float(std::bit_cast<float>(0xC276A000U)), -118.625F);
    EXPECT_EQ(ebcdic2ieee_float(std::bit_cast<float>(0x7F100000U)), std::numeric_limits<float>::max());
    EXPECT_EQ(ebcdic2ieee_double(std::bit_cast<double>(0x4028000000000000ULL)), 0.15625);

    std::string text = "\xC1\xE9\x81\xF1\x40\x4B";
    std::transform(text.begin(), text.end(), text.begin(), QorEbcdicToAscii);
    EXPECT_EQ(text, "AZa1 .");
}

TEST(Conversions, ParsesTheNumberAtTheStart) {
    EXPECT_EQ(QOR_atol(" \t+12.9"), 12);
    EXPECT_EQ(QOR_atol("-7x"), -7);
    // Too many digits give 0, not the largest value as `strtol` would.
    EXPECT_EQ(QOR_atol("99999999999999999999"), 0);
    EXPECT_EQ(QOR_atof(" -.5e2mm"), -50.0);
    for (const char* text : {"", "+", "x1", "+-1"}) EXPECT_EQ(QOR_atof(text), 0.0) << text;
}

TEST(Conversions, SprintfGivesWhatItStored) {
    std::array<char, 4> buffer{};
    // "123456" is cut to three characters and the terminator. The result is 3, where `snprintf`
    // would give 6.
    EXPECT_EQ(QorSprintf(buffer.data(), buffer.size(), "%d", 123456), 3);
    // With no room nothing is written, not even a terminator, so the text from the call before is
    // still there.
    EXPECT_EQ(QorSprintf(buffer.data(), 0, "%d", 7), 0);
    EXPECT_STREQ(buffer.data(), "123");
}

TEST(Conversions, AnyToString) {
    EXPECT_EQ(QorAny::ToString("text"s), "text");
    EXPECT_EQ(QorAny::ToString(-12L), "-12");
    EXPECT_EQ(QorAny::ToString(0.1), "0.1");
    // A type it does not convert gives an empty string.
    EXPECT_EQ(QorAny::ToString(true), "");
}

/// Few machines have such a locale installed, so it is built on the spot.
bool UseDecimalComma() {
#ifdef _WIN32
    return std::setlocale(LC_NUMERIC, "German") != nullptr;
#else
    const support::Sandbox sandbox;
    std::ofstream(sandbox.Path("source")) << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\n"
                                             "END LC_NUMERIC\n";
    // Set before the command, which takes its folder from the variable, and before `setlocale`,
    // which searches there.
    setenv("LOCPATH", sandbox.TempFolder().c_str(), 1);
    // The command complains of the categories that are left out, but does its work.
    const bool ran = std::system("cd \"$LOCPATH\" && localedef -c -i ../source ./comma >/dev/null 2>&1") != -1;
    // Whether the locale can be set decides. The exit status does not, since the command reports
    // its complaints there; -1 only means that it could not be started.
    const bool set = ran && std::setlocale(LC_NUMERIC, "comma") != nullptr;
    unsetenv("LOCPATH");
    return set;
#endif
}

TEST(Conversions, NumbersIgnoreTheLocaleAndLeaveItAlone) {
    if (!UseDecimalComma()) GTEST_SKIP() << "There is no locale with a decimal comma.";
    std::array<char, 32> buffer{};
    QorSprintf(buffer.data(), buffer.size(), "%.2f, %g", 1234.5, 1e-7);
    EXPECT_STREQ(buffer.data(), "1234.50, 1e-07");
    EXPECT_EQ(QOR_atof("1.5"), 1.5);
    EXPECT_EQ(QorAny::ToString(1234.5), "1234.5");
    // The comma must still be in force, so the functions have not reset the locale on their way.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
