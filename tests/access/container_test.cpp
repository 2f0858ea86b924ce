/*
 * Builds container files with `ContainerWriter`, converts them with `SSolidWorks2015Container` and
 * reads the results back through `CQorOleStorage`. `StreamsOf` is the path most tests take: write
 * the input, convert it, open the result, and map stream names to their contents. The fixture's
 * sandbox holds the input, and its teardown demands that no temporary file is left, after failures
 * too. The tests cover records that turn into streams, damaged or badly named records that are
 * left out, what the converter object keeps, and a conversion that cannot write its output.
 */
#include "access/container.h"

#include <map>

#include <gmock/gmock.h>

#include "access/stream_extraction.h"
#include "tests/access/fixtures.h"

namespace {

using namespace support;
using testing::IsEmpty;
using Streams = std::map<std::wstring, Bytes>;

class Container : public testing::Test {
protected:
    // The returned `TempFile` owns the converted file, and an empty one means that the conversion
    // failed.
    TempFile Convert(const Bytes& container) const {
        return TempFile(SSolidWorks2015Container().Convert(sandbox.Write("container", container)));
    }

    /// The streams of the converted file.
    Streams StreamsOf(const Bytes& container) {
        // Declared before `storage`, so it is destroyed after it: the file must outlast the
        // storage that has it open.
        const TempFile converted = Convert(container);
        CQorOleStorage storage;
        EXPECT_TRUE(storage.OleOpenFile(converted.Path()));
        // A second result next to the returned map, overwritten by each call.
        storageNames = storage.GetStorageNames();
        Streams streams;
        for (const auto& name : storage.GetStreamNames()) {
            streams[name] = ReadFile(PathOf(ExtractStream(storage, name).Path()));
        }
        return streams;
    }

    // Runs after the locals of a test are destroyed but while `sandbox` still exists, so what it
    // finds is a file that nobody owned.
    void TearDown() override { EXPECT_THAT(sandbox.TempFiles(), IsEmpty()); }

    Sandbox sandbox;
    std::vector<std::wstring> storageNames;
    const Bytes good = BytesOf("good");
};

TEST_F(Container, RecordsBecomeStoragesAndStreams) {
    const Bytes large = SampleData(700'000);
    for (const unsigned rotation : {0, 3, 8, 255}) {
        ContainerWriter writer(rotation);
        // "A/One" is written twice, and the later content wins. The slashes of the record names
        // separate storages, so "A/B/Two" comes back as "A\B\Two".
        writer.Stream("A/One", BytesOf("replaced")).Stream("A/B/Two", large).Stream("Empty", {}).Stream("A/One", good);
        const Streams expected = {{L"A\\One", good}, {L"A\\B\\Two", large}, {L"Empty", {}}};
        EXPECT_TRUE(StreamsOf(writer.Data()) == expected) << rotation;
    }
}

TEST_F(Container, DecoysAddOnlyTheirStoragesAndFillersAreSkipped) {
    // Records with `false` are the decoys. This one has the name of a real stream and must not
    // replace its content.
    const Bytes first = ContainerWriter().Stream("Real", good).Record("Real", false, Bytes(50, 20), 50).Data();
    const Bytes second = ContainerWriter().Record("Storage/Decoy", false, good, 4).Stream("Last", good).Data();
    // Two containers back to back are read as one: whatever opens the second, and the nine bytes
    // at the end, must not stop or add anything.
    EXPECT_EQ(StreamsOf(Joined(Joined(first, second), Bytes(9, 20))), (Streams{{L"Real", good}, {L"Last", good}}));
    EXPECT_THAT(storageNames, testing::ElementsAre(L"Storage"));
}

TEST_F(Container, TheFirstRecordIsFoundAcrossThePiecesInWhichAForeignFileIsSearched) {
    // What followed the first eight bytes now starts at offsets 16,363 to 16,382, so the 16 KiB
    // mark falls from 21 down to 2 bytes behind that start.
    for (std::size_t filler = 16'355; filler < 16'375; ++filler) {
        Bytes bytes = ContainerWriter().Stream("A", good).Data();
        bytes.insert(bytes.begin() + 8, filler, 1);
        EXPECT_EQ(StreamsOf(bytes), (Streams{{L"A", good}})) << filler;
    }
}

TEST_F(Container, ARecordThatDoesNotInflateToItsSizeIsLeftOut) {
    // The long one proves damaged only when its stream is already being written.
    for (const std::size_t size : {1000, 700'000}) {
        // The cases state a size one too small, one too large and the largest possible, then cut
        // the data short. The run of 0xFF fails at once, since its first bits ask for the reserved
        // deflate block type 3.
        const Bytes deflated = RawDeflated(SampleData(size));
        const std::pair<Bytes, std::size_t> cases[] = {
            {deflated, size - 1},    {deflated, size + 1}, {deflated, 0xFFFFFFFF}, {WithoutLast(deflated, 20), size},
            {Bytes(20, 0xFF), size},
        };
        for (const auto& [data, statedSize] : cases) {
            ContainerWriter writer;
            // The damaged "A" must leave the earlier content in place, the damaged "B" must not
            // leave a partial stream, and "C" shows that parsing goes on behind them.
            writer.Stream("A", good)
                .Record("A", true, data, statedSize)
                .Record("B", true, data, statedSize)
                .Stream("C", good);
            EXPECT_TRUE((StreamsOf(writer.Data()) == Streams{{L"A", good}, {L"C", good}}))
                << size << ", " << statedSize;
        }
    }
}

TEST_F(Container, NamesThatACompoundFileCannotHoldAreSkipped) {
    std::string deep;
    for (int i = 0; i < 50'000; ++i) deep += "a/";
    ContainerWriter writer;
    // An empty part at the front, in the middle and at the end, a name of 32 characters where a
    // compound file allows 31, and a stream below 50,000 nested storages.
    for (const std::string& name :
         {std::string("/a"), std::string("a//b"), std::string("a/"), std::string(32, 'x'), deep + "b"}) {
        writer.Stream(name, good);
    }
    EXPECT_EQ(StreamsOf(writer.Stream("Last", good).Data()), (Streams{{L"Last", good}}));
}

TEST_F(Container, ParsingEndsAtTheFirstRecordThatIsNotWhole) {
    ContainerWriter writer;
    const std::size_t firstEnd = writer.Stream("First", good).Data().size();
    const Streams first = {{L"First", good}};
    // The copy leaves `writer` with its first record only, for the loop below. A record with an
    // empty name ends the parsing, so "Last" is not reached.
    EXPECT_EQ(StreamsOf(ContainerWriter(writer).Stream("", good).Stream("Last", good).Data()), first);

    // Cuts off one byte at a time, down to nine. The second record is never whole; the first is,
    // as long as `firstEnd` bytes remain.
    for (Bytes bytes = writer.Stream("Second", good).Data(); bytes.size() > 9;) {
        bytes.pop_back();
        EXPECT_EQ(StreamsOf(bytes), bytes.size() >= firstEnd ? first : Streams()) << bytes.size();
    }
}

TEST_F(Container, KeepsEveryRecordItParsedButNoneOfTheirData) {
    Bytes bytes = ContainerWriter().Stream("A", good).Record("Decoy", false, {}, 4).Data();
    // The decoy record, which has no data, takes up the last 35 bytes.
    const auto decoyStart = static_cast<std::int32_t>(bytes.size() - 35);
    bytes = Joined(bytes, Bytes(9, 20));
    // Bytes 0 and 3 are the lowest and highest of a little-endian word, which gives the 0x04000001
    // expected below.
    bytes[0] = 1;
    bytes[3] = 4;
    SSolidWorks2015Container container;
    EXPECT_FALSE(TempFile(container.Convert(sandbox.Write("container", bytes))).IsEmpty());

    EXPECT_EQ(container.firstWord, 0x04000001U);
    EXPECT_EQ(container.fileSize, bytes.size());
    ASSERT_EQ(container.records.size(), 3U);
    // `std::tie` makes a tuple of references, so the three names refer to the records themselves
    // and nothing is copied.
    const auto& [stream, decoy, unparsed] =
        std::tie(*container.records[0], *container.records[1], *container.records[2]);
    EXPECT_EQ(stream.name, "A");
    EXPECT_EQ(stream.headerWords[1], 0x00060014U);
    EXPECT_EQ(stream.endOffset, decoyStart);
    EXPECT_EQ(decoy.compressed, 0);
    EXPECT_EQ(decoy.endOffset, decoyStart + 35);
    // The nine bytes at the end leave a third record, without a name and with the end offset of
    // the last whole one.
    EXPECT_EQ(unparsed.name, "");
    EXPECT_EQ(unparsed.endOffset, decoy.endOffset);
    for (const auto& record : container.records) EXPECT_TRUE(record->data.empty() && record->reserved == -1);
}

TEST_F(Container, FailsWithoutATemporaryFolder) {
    std::filesystem::remove(sandbox.TempFolder());
    EXPECT_TRUE(Convert(ContainerWriter().Stream("A", good).Data()).IsEmpty());
    // `TearDown` goes on to list this folder, so it has to exist again.
    std::filesystem::create_directory(sandbox.TempFolder());
}

#ifndef _WIN32
TEST_F(Container, FailsWhenTheDiskFillsUp) {
    for (const std::size_t size : {10, 700'000}) {
        const std::wstring path = sandbox.Write("container", ContainerWriter().Stream("A", SampleData(size)).Data());
        // Limits the disk only after the input has been written, so that the conversion is what
        // fails.
        const FullDisk disk(1000);
        // The bare path is checked, without a `TempFile` to remove anything, so a partial file
        // left behind would show up in `TearDown`.
        EXPECT_THAT(SSolidWorks2015Container().Convert(path), IsEmpty());
    }
}
#endif

}  // namespace
