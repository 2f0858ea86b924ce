/*
 * Builds summary streams with `PropertySet`, damages chosen fields and checks which names and
 * texts `CSolidWorksFileProperties` reads from them. `TextsOf` writes a stream to a sandbox file
 * and returns the properties in the order they were found. The offsets below locate the fields
 * that `Patched` overwrites. The tests tell apart damage that costs one property from damage that
 * makes the whole set give nothing. The last test covers the string conversions.
 */
#include "access/file_properties.h"

#include <gmock/gmock.h>

#include "access/string_conversion.h"
#include "tests/access/fixtures.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Where `PropertySet` puts things.
constexpr std::size_t kSectionOffset = 64;
constexpr std::size_t kCount = 72;
// An entry takes eight bytes, the identifier and then the offset of the value. Entry 1 has them at
// 84 and 88.
constexpr std::size_t IdOf(std::size_t entry) {
    return 76 + 8 * entry;
}
constexpr std::size_t OffsetOf(std::size_t entry) {
    return IdOf(entry) + 4;
}

// Overwrites four bytes in a copy, so that calls can be nested. The wide parameter takes negative
// values as well as identifiers such as 0x80000003 without narrowing; `offset` + 4 must lie within
// the bytes.
Bytes Patched(Bytes bytes, std::size_t offset, std::int64_t value) {
    std::copy_n(ArchiveWriter().DWord(value).Data().begin(), 4, bytes.begin() + offset);
    return bytes;
}

// The default version is the lowest that gives properties; 3007 gives none.
std::vector<std::pair<std::string, std::string>> TextsOf(const Bytes& stream, long version = 3008) {
    const Sandbox sandbox;
    const std::wstring path = sandbox.Write("summary", stream);
    QorProperties properties;
    const bool found = CSolidWorksFileProperties(path.c_str()).GetProperties(properties, version);
    // The vector starts out empty here, so success must mean exactly that something was added.
    EXPECT_EQ(found, !properties.empty());
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [name, value] : properties) texts.emplace_back(name, boost::any_cast<std::string>(value));
    return texts;
}

TEST(FileProperties, ShowsEachTypeAsText) {
    constexpr std::uint64_t kEpoch = 116'444'736'000'000'000;
    // File times count steps of 100 nanoseconds from 1601, ten million a second, and `kEpoch` is
    // the start of 1970. 1,452,772,800 seconds are 16,814.5 days after that.
    constexpr std::uint64_t kNoonOf14January2016 = kEpoch + 1'452'772'800ULL * 10'000'000;
    // Values that cannot be shown are dropped one by one without harm to the others. The
    // placeholder is dropped in lower and upper case, but " - None -" is kept. "Cut short" claims
    // far more than there is and, being the last, gives the one byte that is left.
    const Bytes stream = PropertySet({
        {"Text", "Steel"},
        {"Empty", ""},
        {"Integer", -42},
        {"Real", 2.5},
        {"True", true},
        {"Not quite true", ArchiveWriter().DWords({11, -1}).Data()},
        {"Date", FileTime{kNoonOf14January2016}},
        {"Kept", " - None -"},
        {"Placeholder", " - none -"},
        {"Loud placeholder", " - NONE -"},
        {"Too early", FileTime{kEpoch - 1}},
        {"Too late", FileTime{UINT64_MAX}},
        {"Other type", ArchiveWriter().DWords({2, 1}).Data()},
        {"Negative length", ArchiveWriter().DWords({30, -1}).Data()},
        {"Cut short", ArchiveWriter().DWords({30, INT32_MAX}).Byte('x').Data()},
    });
    // An empty text comes back as a single space. Noon in UTC is already the next day in zones
    // twelve or more hours ahead.
    EXPECT_THAT(TextsOf(stream),
                ElementsAre(Pair("Text", "Steel"), Pair("Empty", " "), Pair("Integer", "-42"), Pair("Real", "2.5"),
                            Pair("True", "Yes"), Pair("Not quite true", "No"),
                            Pair("Date", testing::AnyOf("14/01/2016", "15/01/2016")),  // by the time zone
                            Pair("Kept", " - None -"), Pair("Cut short", "x")));
}

TEST(FileProperties, MatchesValuesToNamesByIdentifier) {
    const Bytes stream = PropertySet({{"A", "first"}, {"B", "second"}});
    // The two properties have the identifiers 2 and 3. Exchanging them in the table exchanges the
    // values, while "A" still comes first.
    EXPECT_THAT(TextsOf(Patched(Patched(stream, IdOf(1), 3), IdOf(2), 2)),
                ElementsAre(Pair("A", "second"), Pair("B", "first")));
    // A link source, a reserved identifier, the code page, and one without a name.
    for (const std::int64_t id : {0x01000002U, 0x80000003U, 1U, 9U}) {
        EXPECT_THAT(TextsOf(Patched(stream, IdOf(2), id)), ElementsAre(Pair("A", "first"))) << id;
    }
    // An offset beyond the file costs only the property it belongs to.
    EXPECT_THAT(TextsOf(Patched(stream, OffsetOf(2), INT32_MAX)), ElementsAre(Pair("A", "first")));
}

TEST(FileProperties, ADamagedSetOrAnOldVersionGivesNothing) {
    const Bytes stream = PropertySet({{"A", "first"}, {"B", "second"}});
    // Two properties fill the entries 0 to 2, so the address of an entry 3, which is 100, is where
    // the table ends and the dictionary starts.
    constexpr std::size_t kDictionary = IdOf(3);
    constexpr std::size_t kFirstName = kDictionary + 13;
    // One wrong field is enough to lose both properties. {IdOf(2), 2}, for example, gives the
    // second property the identifier of the first.
    const std::pair<std::size_t, std::int64_t> patches[] = {
        {kSectionOffset, 1000}, {kSectionOffset, -8},   {kCount, 1},         {kCount, INT32_MAX},      {IdOf(2), 2},
        {IdOf(0), 7},           {kDictionary, 1},       {kDictionary, 5},    {kDictionary, INT32_MIN}, {kFirstName, 0},
        {kFirstName + 4, 0},    {kFirstName + 4, 1000}, {kFirstName + 8, 0},
    };
    for (const auto& [offset, value] : patches) {
        EXPECT_THAT(TextsOf(Patched(stream, offset, value)), IsEmpty()) << offset << ": " << value;
    }
    EXPECT_THAT(TextsOf(stream, 3007), IsEmpty());
    EXPECT_THAT(TextsOf({}), IsEmpty());
}

TEST(FileProperties, ValuesCannotOverlapToOutgrowTheFile) {
    Bytes stream = PropertySet({{"A", std::string(1000, 'x')}, {"B", ""}});
    // Points "B" at the value of "A". If that were accepted, many entries could share one long
    // text and add up to far more than the file holds.
    std::copy_n(stream.begin() + OffsetOf(1), 4, stream.begin() + OffsetOf(2));
    EXPECT_THAT(TextsOf(stream), IsEmpty());
}

TEST(FileProperties, AppendsToWhatTheVectorHolds) {
    const Sandbox sandbox;
    const std::wstring path = sandbox.Write("summary", PropertySet({{"A", "first"}}));
    QorProperties properties = {{"Earlier", 1}};
    // A null path fails and leaves the vector as it is.
    EXPECT_FALSE(CSolidWorksFileProperties(nullptr).GetProperties(properties, 9000));
    EXPECT_TRUE(CSolidWorksFileProperties(path.c_str()).GetProperties(properties, 9000));
    EXPECT_THAT(properties, ElementsAre(testing::Key("Earlier"), testing::Key("A")));
}

TEST(StringConversion, ConvertsTheWholeTextBothWays) {
    using namespace std::string_literals;
    // The `s` suffix keeps the characters behind the embedded zero, which a plain literal would
    // lose. C3 A9 is the UTF-8 form of U+00E9.
    EXPECT_EQ(string2wstring("a\0\xC3\xA9"s), L"a\0\xE9"s);
    EXPECT_EQ(wstring2string(L"a\0\xE9"s), "a\0\xC3\xA9"s);
}

}  // namespace
