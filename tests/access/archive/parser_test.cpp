/*
 * Checks the parser that reads numbers, strings and compound values from binary, EBCDIC and text
 * files. Most tests write a few bytes to a file through the fixture and read them back in
 * sequence, so a value depends on the reads before it having consumed the right number of bytes.
 * Much of the checking concerns the end of the file, behind which binary reads yield zeros, and
 * the window through which the file is read.
 */
#include "access/archive/parser.h"

#include <bit>
#include <cstdint>
#include <optional>

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace {

using support::ArchiveWriter;
using support::Bytes;

class Parser : public testing::Test {
protected:
    // emplace replaces the parser of an earlier call, so a test works with one parser at a time.
    CParser& Open(const Bytes& bytes) { return m_parser.emplace(m_sandbox.Write("file", bytes).c_str(), kQorOpenRead); }
    CParser& Open(std::string_view text) { return Open(Bytes(text.begin(), text.end())); }

private:
    // Declared before the parser and thus destroyed after it, so the parser is gone before the
    // sandbox that holds its file.
    support::Sandbox m_sandbox;
    std::optional<CParser> m_parser;
};

TEST_F(Parser, ReadsZerosPastTheEndAndRemembersIt) {
    CParser& parser = Open(Bytes{0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0x01, 0x02});
    EXPECT_EQ(parser.ReadShort(), -2);
    EXPECT_EQ(parser.ReadLong(), -3);
    EXPECT_FALSE(parser.HasReadPastEnd());
    // Two bytes are left, 01 and 02; the missing upper two count as zeros, which gives 0x00000201.
    EXPECT_EQ(parser.ReadLong(), 0x0201);
    EXPECT_TRUE(parser.HasReadPastEnd());
    EXPECT_EQ(parser.GetPosition(), 8);
    EXPECT_EQ(parser.ReadDouble(), 0.0);

    // Offsets from the end count backwards: 2 leads to the last two bytes.
    parser.Seek(2, kQorSeekEnd);
    EXPECT_EQ(parser.ReadByte(), 1);
    // A position before the start is not moved to 0, where the bytes FE FF FD FF would give
    // another value; it reads as zeros.
    parser.Seek(-100, kQorSeekCurrent);
    EXPECT_EQ(parser.ReadLong(), 0);
    EXPECT_EQ(CParser(L"no such file", kQorOpenRead).ReadLong(), 0);
    EXPECT_EQ(CParser(nullptr, kQorOpenRead).ReadDouble(), 0.0);
}

TEST_F(Parser, ServesRequestsThatCrossOrExceedTheWindow) {
    ArchiveWriter writer;
    // The double starts three bytes before the end of the first window, so its other five lie in
    // the next.
    writer.Raw(Bytes(CParser::kWindowSize - 3, 'a')).Double(1.25).Raw(Bytes(CParser::kWindowSize - 20, 'b'));
    CParser& parser = Open(writer.Data());
    // Loads the window at the start of the file, so that the double really crosses its edge.
    parser.ReadByte();
    parser.Seek(CParser::kWindowSize - 3, kQorSeekSet);
    EXPECT_EQ(parser.ReadDouble(), 1.25);

    // A whole window from late in the last one.
    void* data = nullptr;
    parser.Seek(2, kQorSeekEnd);
    ASSERT_EQ(parser.GetBytes(&data, CParser::kWindowSize), CParser::kWindowSize);
    EXPECT_EQ(std::string(static_cast<char*>(data), CParser::kWindowSize),
              "bb" + std::string(CParser::kWindowSize - 2, '\0'));
    parser.Seek(0, kQorSeekSet);
    // One byte more than a window is refused outright.
    EXPECT_EQ(parser.GetBytes(&data, CParser::kWindowSize + 1), 0);

    std::string text;
    // The stated length is far beyond the file, and the text ends with the bytes that exist.
    Open(Bytes(100000, 'c')).ReadString(text, 2000000000);
    EXPECT_EQ(text, std::string(100000, 'c'));
}

TEST_F(Parser, EndsStringsAtANul) {
    CParser& parser = Open(Bytes{'a', 'b', 0, 'x', 'A', 0, 0, 0, 'B', 0});
    std::string narrow;
    std::wstring wide;
    // The narrow read consumes all four bytes, the x included, though the text ends at the NUL.
    // The wide read below stops behind the NUL after two of three units, which leaves the B for
    // ReadWChar.
    EXPECT_EQ(parser.ReadString(narrow, 4), 4);
    EXPECT_EQ(narrow, "ab");
    EXPECT_EQ(parser.ReadWString(wide, 3), 2);
    EXPECT_EQ(wide, L"A");
    EXPECT_EQ(parser.ReadWChar(), L'B');
}

TEST_F(Parser, AStringThatEndsEarlyKeepsNoRoomForItsStatedLength) {
    std::wstring text;
    Open(Bytes{'A', 0, 0, 0}).ReadWString(text, 4000);
    // Reserving the stated 4000 characters up front would fail here.
    EXPECT_LT(text.capacity(), 100U);
}

TEST_F(Parser, ReadsCompoundValues) {
    CParser& parser =
        Open(ArchiveWriter().DWord(1).Word(2).Word(3).DWords({4, 5}).Point({6, 7, 8}).DWords({9, 1}).Data());
    ole::GUID guid;
    std::array<double, 3> point{};
    parser.ReadGUID(&guid);
    parser.ReadPoint(point.data());
    EXPECT_THAT(guid, testing::FieldsAre(1, 2, 3, testing::ElementsAre(4, 0, 0, 0, 5, 0, 0, 0)));
    EXPECT_THAT(point, testing::ElementsAre(6, 7, 8));
    // The low half comes first: 9, then 1 for the upper 32 bits.
    EXPECT_EQ(parser.ReadInt64(), 0x100000009);
}

/// Reads doubles as a 32-bit build does through the x87 stack, which sets the quiet bit of a signalling NaN.
class X87Parser : public CParser {
public:
    using CParser::CParser;
    double ReadIntelDouble() override { return Quiet(CParser::ReadIntelDouble()); }
    double ReadMotorDouble() override { return Quiet(CParser::ReadMotorDouble()); }

private:
    static double Quiet(double value) {
        // Bit 51 is the top bit of the fraction, the quiet bit of a NaN.
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) | std::uint64_t{1} << 51);
    }
};

TEST(ParserInt64, KeepsTheBitsOfASignallingNaN) {
    support::Sandbox sandbox;
    const Bytes bytes{0x01, 0, 0, 0, 0, 0, 0xF0, 0x7F, 0x7F, 0xF0, 0, 0, 0, 0, 0, 0x02};
    X87Parser parser(sandbox.Write("file", bytes).c_str(), kQorOpenRead);
    // Reading the integer by way of ReadIntelDouble would set bit 51 and give 0x7FF8000000000001.
    EXPECT_EQ(parser.ReadInt64(), 0x7FF0000000000001);
    parser.SetByteOrder(CParser::ByteOrder::kMotorola);
    EXPECT_EQ(parser.ReadInt64(), 0x7FF0000000000002);
    // Past the end too, a detour through a double would show, as bit 51 set in a zero.
    EXPECT_EQ(parser.ReadInt64(), 0);
}

TEST_F(Parser, ReadsMotorolaAndEbcdicFiles) {
    CParser& parser =
        Open(Bytes{0x01, 0x02, 0,    0,    1,    0,    0x3F, 0xC0, 0,    0,    0xC0, 0x04, 0,    0, 0, 0, 0, 0, 0xC1,
                   0xC2, 0xF1, 0x40, 0x81, 0x81, 0x00, 0x07, 0xC2, 0x76, 0xA0, 0x00, 0x41, 0x18, 0, 0, 0, 0, 0, 0});
    parser.SetByteOrder(CParser::ByteOrder::kMotorola);
    EXPECT_EQ(parser.ReadShort(), 0x0102);
    EXPECT_EQ(parser.ReadLong(), 256);
    EXPECT_EQ(parser.ReadFloat(), 1.5F);
    EXPECT_EQ(parser.ReadDouble(), -2.5);

    std::string text;
    parser.SetMode(CParser::Mode::kEbcdic);
    parser.ReadString(text, 4);
    EXPECT_EQ(text, "AB1 ");
    EXPECT_EQ(parser.ReadChar(), 'a');
    // ReadByte returns the stored 0x81 as it is, while ReadChar has just turned the same byte into
    // an a.
    EXPECT_EQ(parser.ReadByte(), '\x81');
    EXPECT_EQ(parser.ReadShort(), 7);
    // Base-16 floating point: C2 is a minus sign with exponent 2, and the fraction 76A000 moved
    // two hex digits gives 0x76.A, or 118.625.
    EXPECT_EQ(parser.ReadFloat(), -118.625F);
    EXPECT_EQ(parser.ReadDouble(), 1.5);
}

TEST_F(Parser, ReadsTextFiles) {
    CParser& parser = Open("  12 -34\r\n\t2.5 0.25 ;;a b;last");
    parser.SetMode(CParser::Mode::kText);
    EXPECT_EQ(parser.ReadByte(), 12);
    EXPECT_EQ(parser.ReadLong(), -34);
    EXPECT_EQ(parser.ReadDouble(), 2.5);
    EXPECT_EQ(parser.ReadFloat(), 0.25F);

    char* token = nullptr;
    // Any value but NUL, so the check below proves that ReadToken has written the ending.
    char ending = 'x';
    // The empty field between the two semicolons is passed over, and the blank inside the text is
    // kept.
    ASSERT_EQ(parser.ReadDelimited(&token, ';'), 3);
    EXPECT_STREQ(token, "a b");
    ASSERT_EQ(parser.ReadToken(&token, " ", &ending), 4);
    EXPECT_STREQ(token, "last");
    EXPECT_EQ(ending, '\0');
    EXPECT_EQ(parser.ReadLong(), 0);
    // Blanks alone hold no token, and a null pointer is accepted for the ending.
    EXPECT_EQ(Open("   ").ReadToken(&token, " ", nullptr), 0);
}

}  // namespace
