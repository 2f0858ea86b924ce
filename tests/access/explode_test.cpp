/*
 * Feeds compressed bytes to `ExplodeData` and checks its result code, its output and the sizes of
 * the blocks it delivers. The helper `Explode` supplies the read and write callbacks, which share
 * one `Context` through the opaque pointer. The inputs are short sequences written by hand, for
 * exact codes, and sample data packed by `Imploded`, for long runs, divided input, refused output
 * and input that is cut short.
 */
#include "access/explode.h"

#include <gmock/gmock.h>

#include "tests/access/fixtures.h"

namespace {

using namespace support;
using testing::ElementsAre;

struct Exploded {
    int result = 0;
    // Includes a refused block, because the callback stores the bytes before it answers.
    Bytes output;
    std::vector<unsigned> blockSizes;
};

/// Hands the input over in pieces of `pieceSize`, and refuses every block of output after `acceptedBlocks`.
Exploded Explode(const Bytes& input, std::size_t pieceSize = 2048, std::size_t acceptedBlocks = 1000) {
    struct Context {
        const Bytes& input;
        std::size_t pieceSize;
        std::size_t acceptedBlocks;
        std::size_t position = 0;
        // Keeps the piece handed out last alive; the next read replaces it, so the decoder may use
        // the pointer only until then.
        Bytes piece = {};
        Exploded exploded = {};
    } context{input, pieceSize, acceptedBlocks};

    // Neither lambda captures anything, so both convert to plain function pointers, and their
    // state has to come through `opaque`.
    const auto read = [](void* opaque, const unsigned char** data) {
        auto& state = *static_cast<Context*>(opaque);
        // Once the input is used up this is 0, which tells the decoder that there is no more.
        const std::size_t count = std::min(state.pieceSize, state.input.size() - state.position);
        state.piece = Bytes(state.input.data() + state.position, state.input.data() + state.position + count);
        state.position += count;
        *data = state.piece.data();
        return static_cast<unsigned>(count);
    };
    const auto write = [](void* opaque, const unsigned char* data, unsigned count) {
        auto& state = *static_cast<Context*>(opaque);
        state.exploded.output.insert(state.exploded.output.end(), data, data + count);
        state.exploded.blockSizes.push_back(count);
        // The block just stored counts too: with `acceptedBlocks` 0 the first one is refused, with
        // 2 the third.
        return state.exploded.blockSizes.size() > state.acceptedBlocks ? 1 : 0;
    };
    context.exploded.result = ExplodeData(read, &context, write, &context);
    return context.exploded;
}

TEST(Explode, DecodesKnownDataAndNamesEachDamage) {
    // The results are 0 for complete data, 2 for input that ends too early, -1 for a first byte
    // other than 0 or 1, -2 for a second byte outside 4 to 6, and -3 for a copy from before the
    // start of the output.
    const struct {
        Bytes input;
        int result;
        std::string output;
    } cases[] = {
        {{0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F}, 0, "AIAIAIAIAIAIA"},
        {{0x00, 0x04, 0x01, 0xFF}, 0, ""},
        // Coded literals: the first code of all, that of the space, and the last, that of the byte 0xFF.
        {{0x01, 0x04, 0x1E, 0x00, 0x08, 0xF8, 0x07}, 0, " \xFF"},
        {{0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80}, 2, "AIAIAIAIAIAIA"},
        {{}, 2, ""},
        {{0x00}, 2, ""},
        {{0x02}, -1, ""},
        {{0x00, 0x03}, -2, ""},
        {{0x00, 0x07}, -2, ""},
        // One literal, then a copy from two bytes back.
        {{0x00, 0x04, 0x82, 0x7E, 0x00, 0x00}, -3, "A"},
    };
    for (const auto& [input, result, output] : cases) {
        SCOPED_TRACE(testing::PrintToString(input));
        const Exploded exploded = Explode(input);
        EXPECT_EQ(exploded.result, result);
        // What was decoded before the damage is still delivered, such as the "A" in front of the
        // impossible copy.
        EXPECT_EQ(exploded.output, BytesOf(output));
    }
}

TEST(Explode, RestoresLongDataHoweverTheInputIsDivided) {
    const Bytes block = SampleData(4096);
    // `SampleData` always starts the same way, so the data opens with the same 4,096 bytes three
    // times. That allows copies from 4,096 bytes back, the farthest that a dictionary of 6 bits
    // reaches.
    const Bytes data = Joined(Joined(block, block), SampleData(100'000));
    for (const unsigned dictionaryBits : {4, 5, 6}) {
        const Bytes imploded = Imploded(data, dictionaryBits);
        // With pieces of one byte, any code longer than that has to be put together from several
        // reads.
        for (const std::size_t pieceSize : {1, 9, 2048}) {
            const Exploded exploded = Explode(imploded, pieceSize);
            EXPECT_EQ(exploded.result, 0);
            EXPECT_TRUE(exploded.output == data) << dictionaryBits << " bits, pieces of " << pieceSize;
        }
    }
}

TEST(Explode, DeliversWholeBlocksAndStopsWhenOneIsRefused) {
    // Output that exactly fills a block must not be followed by an empty one.
    EXPECT_THAT(Explode(Imploded(SampleData(4096))).blockSizes, ElementsAre(4096));
    const Bytes imploded = Imploded(SampleData(8200));
    // 8,200 is twice 4,096 and 8 left over, which come as a last, short block.
    EXPECT_THAT(Explode(imploded).blockSizes, ElementsAre(4096, 4096, 8));

    const Exploded refused = Explode(imploded, 2048, 0);
    EXPECT_EQ(refused.result, 1);
    EXPECT_THAT(refused.blockSizes, ElementsAre(4096));
    // The refusal of the last, short block is reported as well, although the data is complete by
    // then.
    EXPECT_EQ(Explode(imploded, 2048, 2).result, 1);
    // Input that ends too early takes precedence: the result is 2, though a third block would not
    // be accepted either.
    EXPECT_EQ(Explode(WithoutLast(imploded, 1), 2048, 2).result, 2);
}

TEST(Explode, InventsNothingWhenTheInputIsCutShort) {
    const Bytes data = SampleData(3000);
    for (Bytes imploded = Imploded(data); !imploded.empty();) {
        imploded.pop_back();
        const Exploded exploded = Explode(imploded);
        ASSERT_EQ(exploded.result, 2) << imploded.size();
        // Has to precede the comparison, which would read past the end of `data` if the output
        // were longer.
        ASSERT_LE(exploded.output.size(), data.size());
        ASSERT_TRUE(std::equal(exploded.output.begin(), exploded.output.end(), data.begin())) << imploded.size();
    }
}

}  // namespace
