/*
 * Reads display lists from hand-written archives and checks how many bytes each item type takes in
 * each version, which records are refused and what the items hold afterwards. Every test goes
 * through Read, which fills one list from the writer's bytes and returns copies of its items.
 * Because Read also expects the archive to be at its end, a wrong record size shows up even where
 * the items look right.
 */
#include "model/display_list.h"

#include <gmock/gmock.h>

#include "tests/access/archive/written_archive.h"

namespace {

using support::ArchiveWriter;
using testing::ElementsAre;

class DisplayItems : public testing::Test {
protected:
    /// The list outlives its archive, and has to consume the writer's bytes exactly.
    std::vector<uoDisplayItem_c> Read(const ArchiveWriter& writer) {
        WrittenArchive archive(writer);
        // Lets a test call Read again, even after a call that threw. The variable parts of items
        // returned earlier must not be used after this, since the list that keeps them is emptied.
        m_list.RemoveAll();
        m_list.Serialize(*archive);
        EXPECT_TRUE(archive.IsAtEnd());
        std::vector<uoDisplayItem_c> items;
        for (const auto* node = m_list.GetHead(); node != nullptr; node = node->next) items.push_back(node->item);
        return items;
    }

private:
    DisplayList m_list{DisplayList::kSmallBlocks};
};

// The declared size is 80 in each case, while the known types read what their version prescribes:
// type 4 takes 52 bytes in version 3064 and 49 in 3065. Types such as 50, 102 and -1 have no
// layout of their own and are skipped by the declared size, 80 less the 8 bytes of the size and
// type, which gives 72.
TEST_F(DisplayItems, HaveTheSizeOfTheirVersion) {
    const struct {
        int type;
        unsigned version;
        std::size_t size;
    } cases[] = {
        {1, 629, 32},    {2, 629, 100},   {3, 629, 136},  {4, 3064, 52},  {4, 3065, 49},  {5, 4784, 4},
        {5, 4785, 8},    {6, 629, 8},     {7, 1834, 49},  {7, 1835, 69},  {15, 2564, 71}, {8, 1325, 59},
        {8, 1326, 67},   {9, 3237, 24},   {9, 3238, 28},  {9, 4100, 30},  {9, 6234, 34},  {10, 1326, 33},
        {10, 1327, 41},  {14, 2016, 49},  {11, 629, 1},   {12, 3159, 9},  {12, 3160, 13}, {12, 4100, 19},
        {13, 3160, 120}, {13, 3161, 136}, {16, 629, 0},   {27, 9000, 0},  {18, 2932, 39}, {18, 5192, 47},
        {18, 5194, 43},  {18, 8000, 47},  {19, 3005, 42}, {19, 3006, 46}, {23, 4224, 1},  {23, 4225, 9},
        {23, 4324, 17},  {23, 8000, 21},  {24, 629, 36},  {25, 629, 4},   {28, 629, 76},  {29, 7999, 8},
        {29, 8000, 28},  {29, 8800, 36},  {30, 629, 28},  {31, 629, 12},  {32, 629, 36},  {33, 9000, 48},
        {100, 629, 52},  {101, 629, 100}, {50, 629, 72},  {102, 629, 72}, {-1, 629, 72},
    };
    for (const auto& [type, version, size] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << type << " in version " << version);
        EXPECT_EQ(Read(ArchiveWriter(version).Count(1).DWords({80, type}).Zeros(size)).at(0).type, type);
    }
}

// The words 0 and 0x3FE00000 are strays, each in front of a record: one of 12 bytes with a single
// word of content, and one of 8 bytes that is all header. A size of 7 cannot hold the header and
// throws, as does a point count that the archive cannot satisfy.
TEST_F(DisplayItems, PassOverOneStrayWordAndRefuseARecordSmallerThanItsHeader) {
    EXPECT_EQ(Read(ArchiveWriter().Count(2).DWords({0, 12, 50, 0, 0x3FE00000, 8, 16})).size(), 2U);
    EXPECT_THROW(Read(ArchiveWriter().Count(1).DWords({7, 50})), fakemfc::CArchiveException);
    EXPECT_THROW(Read(ArchiveWriter().Count(1).DWords({8, kPolylineItem, 0x7FFFFFFF})), fakemfc::CArchiveException);
}

// The 5000 points make one item far larger than the others, and its last point must still be there
// after the archive is gone.
TEST_F(DisplayItems, KeepTheirVariablePartsInTheList) {
    ArchiveWriter writer(3100);
    writer.Count(5).DWords({8, kPolylineItem, 5000});
    for (int i = 0; i < 5000; ++i) writer.Point({1.0 * i, 0, 0});
    writer.DWords({8, kSymbolTextItem})
        .Point({})
        .DWord(1)
        .Xform({4, 5, 6})
        .Doubles({0.5, -2})
        .String(L"MOD")
        .String(L"DIAM");
    writer.DWords({8, kNoteItem}).Point({}).DWord(0).Double(0).DWord(0).String(L"abc").Word(1).DWord(1).Float(2.5F);
    writer.DWords({8, kPenItem, 0, 0, 0, 0, 0, 15});
    writer.DWords({8, kTextItem}).Point({}).Doubles({0, 0}).DWords({0, 0}).String(L"xyz").DWord(0).Doubles({0, 0});
    writer.Word(0);
    const auto items = Read(writer);

    EXPECT_EQ(items.at(0).As<uoDisplayPolyline_c>().points.back().x, 4999.0);
    const auto& symbol = items.at(1).As<uoDisplaySymbolText_c>();
    EXPECT_EQ(symbol.GetCode(), L"<MOD-DIAM>");
    EXPECT_EQ(symbol.transform->translation.ToQor(), CQorPoint(4, 5, 6));
    EXPECT_EQ(symbol.hasTransform, 1);
    const auto& note = items.at(2).As<uoDisplayNote_c>();
    EXPECT_EQ(note.text, L"abc");
    // Only one advance was stored for three characters, and the missing ones are filled with
    // zeros.
    EXPECT_THAT(std::vector(note.advances.begin(), note.advances.end()), ElementsAre(2.5F, 0, 0));
    // The stored 15 is translated on reading and not copied.
    EXPECT_EQ(items.at(3).As<uoDisplayPen_c>().lineType, 26);
    const auto& text = items.at(4).As<uoDisplayText_c>();
    EXPECT_EQ(text.text, L"xyz");
    // The work values are not taken from the archive: there is one zero for each character of the
    // text.
    EXPECT_THAT(std::vector(text.work.begin(), text.work.end()), ElementsAre(0, 0, 0));
}

}  // namespace
