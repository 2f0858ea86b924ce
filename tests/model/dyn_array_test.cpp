/*
 * Exercises the growth, editing and reading of an array whose element size is known only at run
 * time. Functions work on a DynArray handle, whose header carries the capacity, and report by
 * their result whether they succeeded.
 */
#include "model/dyn_array.h"

#include <gmock/gmock.h>

#include "tests/access/archive/written_archive.h"

namespace {

using testing::ElementsAre;

std::vector<int> ValuesOf(const DynArray& array) {
    return {array.As<int>().begin(), array.As<int>().end()};
}

TEST(DynArray, GrowsByItsKindAndStep) {
    const struct {
        unsigned capacity;
        int step;
        int kind;
        unsigned grown;
    } cases[] = {{8, 16, 1, 24}, {6, 4, 2, 12}, {2, 4, 2, 6}, {3, 0, 1, 3}};
    // A filled array has no room, so one append must grow it. Kind 1 adds the step (8 + 16 = 24);
    // kind 2 adds the larger of capacity and step (6 + 6, but 2 + 4); step 0 cannot grow.
    for (const auto& [capacity, step, kind, grown] : cases) {
        DynArray array = DynArrayCreateFilled(capacity, step, kind, sizeof(int));
        const int element = 7;
        EXPECT_EQ(DynArrayAppend(array, &element), grown > capacity);
        EXPECT_EQ(array.GetHeader()->capacity, grown);
    }
    DynArray array = DynArrayCreate(1, 4, 1, sizeof(int));
    EXPECT_TRUE(DynArrayReserve(array, 6));
    // This many ints need 2^32 bytes, which wraps to 0 in 32 bits.
    EXPECT_FALSE(DynArrayReserve(array, 0x40000000));
    EXPECT_EQ(array.GetHeader()->capacity, 9U);
}

TEST(DynArray, EditsOnlyWhatIsInUseAndCanBeFreedTwice) {
    DynArray array = DynArrayCreate(0, 2, DynArray::kGrowByDoubling, sizeof(int));
    for (int i = 0; i < 6; ++i) DynArrayAppend(array, &i);
    // Elements 4 to 6 reach past the six in use, so nothing is removed.
    DynArrayRemoveRange(array, 4, 3);
    DynArrayRemoveRange(array, 2, 3);
    DynArrayTruncate(array, 9);
    const DynArray copy = DynArrayDuplicate(array, true);
    DynArrayTruncate(array, 1);
    EXPECT_THAT(ValuesOf(array), ElementsAre(0));
    DynArrayFree(array);
    DynArrayFree(array);
    EXPECT_THAT(ValuesOf(copy), ElementsAre(0, 1, 5));
    EXPECT_EQ(copy.GetHeader()->capacity, 3U);
}

TEST(DynArray, StaysInStepWithArraysThatItCannotMake) {
    support::ArchiveWriter writer;
    writer.DWord(0).DWord(65537).DWords({4, 1, 9, 1, 0}).DWords({40000, 1, 1, 1}).Zeros(40000);
    writer.DWords({70000, 1, 1, 0}).DWords({4, 1, 1, 2, 7, 8}).DWords({4, 1, 1, 0x40000000});
    WrittenArchive archive(writer);
    // Each rejected array must still consume its bytes, otherwise 7 and 8 would not be found.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(DynArrayRead(*archive));
    EXPECT_FALSE(ReadOptionalDynArray(*archive));
    EXPECT_THAT(ValuesOf(DynArrayRead(*archive)), ElementsAre(7, 8));
    EXPECT_THROW(DynArrayRead(*archive), fakemfc::CArchiveException);
}

}  // namespace
