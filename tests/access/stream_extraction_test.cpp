/*
 * Stores sample data in a compound document, dumps a stream to a temporary file and compares the
 * file's bytes with the source. The stream's name picks the decoder: a plain copy, imploded data,
 * or a run of zlib blocks. The fixture reopens one storage on a newly written document for a case,
 * and the tests then go through ExtractStream or call DumpData directly. A returned path is handed
 * to a TempFile, because TearDown fails a test that leaves a temporary file behind.
 */
#include "access/stream_extraction.h"

#include <optional>

#include <gmock/gmock.h>

#include "access/dump_headers.h"
#include "tests/access/fixtures.h"

namespace {

using namespace support;
using testing::IsEmpty;

Bytes HeaderOf(EDumpHeaderType type) {
    const auto bytes = DumpHeaderBytes(type);
    return {bytes.begin(), bytes.end()};
}

class StreamExtraction : public testing::Test {
protected:
    // Closes first, because the same path is written again while the storage may still hold the
    // previous document. A failed ASSERT leaves only this function, so the calling test carries
    // on.
    void Open(const std::wstring& name, const Bytes& stored) {
        storage.OleCloseFile();
        ASSERT_TRUE(storage.OleOpenFile(Document().Add(name, stored).WriteCompoundFile(sandbox.Path("document"))));
    }

    // Gives nullopt when there is no file at all. A stream of zero bytes must still produce a
    // file, so mixing the two up would fail the size 0 cases.
    std::optional<Bytes> Extract(const std::wstring& name, const Bytes& stored) {
        Open(name, stored);
        const TempFile file = ExtractStream(storage, name);
        if (file.IsEmpty()) return std::nullopt;
        return ReadFile(PathOf(file.Path()));
    }

    void TearDown() override { EXPECT_THAT(sandbox.TempFiles(), IsEmpty()); }

    Sandbox sandbox;
    CQorOleStorage storage;
};

TEST_F(StreamExtraction, DecodesAsTheNameSays) {
    // Empty, short, a quarter of the inflater's buffer, exactly the buffer, and several pieces of input.
    for (const std::size_t size : {0, 100, 256 * 1024, 1024 * 1024, 2'500'000}) {
        SCOPED_TRACE(size);
        const Bytes data = SampleData(size);
        EXPECT_TRUE(Extract(L"Contents\\Plain", data) == data);
        EXPECT_TRUE(Extract(L"A__ZLB__Zip", Imploded(data)) == data);
        EXPECT_TRUE(Extract(L"A__ZLB", ZlibBlocks(data)) == data);
        if (size == 0) continue;
        EXPECT_TRUE(Extract(L"A__ZLB", ShortZlibBlocks(data)) == data);
    }
}

// Three blocks of 100 bytes are followed by eight zero bytes, the pair of sizes that ends the
// list. Whatever follows them is ignored. Without them the end of the stream ends the data, and
// four remaining zero bytes do too.
TEST_F(StreamExtraction, ZlibBlocksEndAtZeroSizesOrWithTheStream) {
    const Bytes data = SampleData(300);
    const Bytes blocks = ZlibBlocks(data, 100);
    EXPECT_EQ(Extract(L"A__ZLB", Joined(blocks, BytesOf("what follows the end"))), data);
    EXPECT_EQ(Extract(L"A__ZLB", WithoutLast(blocks, 8)), data);
    EXPECT_EQ(Extract(L"A__ZLB", WithoutLast(blocks, 4)), data);
}

TEST_F(StreamExtraction, AZlibBlockMayStateMoreThanItHolds) {
    const Bytes data = SampleData(300);
    Bytes blocks = ZlibBlocks(data);
    // The first block starts after a 16 byte marker, so these four bytes are its stated size. The
    // real 300 bytes come out although far more is announced.
    std::fill_n(blocks.begin() + 16, 4, 0xFF);
    EXPECT_EQ(Extract(L"A__ZLB", blocks), data);
}

TEST_F(StreamExtraction, DamagedStreamsFailAndLeaveNoFile) {
    // The blocks hold 100, 100 and 50 bytes. In the first header, offsets 16 to 19 state the
    // inflated size and 20 to 23 the stored size, low byte first, so 99 at offset 16 is one too
    // few and 0xFF at offset 23 claims over four billion bytes. The ninth byte from the end is the
    // last of the final checksum.
    const Bytes blocks = ZlibBlocks(SampleData(250), 100);
    const auto changed = [&blocks](std::size_t offset, std::uint8_t value) {
        Bytes bytes = blocks;
        bytes[offset] = value;
        return bytes;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"shorter than the marker", Bytes(15)},
        {"last block cut short", WithoutLast(blocks, 9)},
        {"header cut short", Joined(WithoutLast(blocks, 8), {1, 0, 0})},
        {"more data than stated", changed(16, 99)},
        {"block ends before its zlib stream", changed(20, 10)},
        {"block longer than the stream", changed(23, 0xFF)},
        {"wrong checksum", changed(blocks.size() - 9, static_cast<std::uint8_t>(~blocks[blocks.size() - 9]))},
    };
    for (const auto& [damage, stored] : cases) EXPECT_FALSE(Extract(L"A__ZLB", stored)) << damage;
    EXPECT_FALSE(Extract(L"A__Zip", WithoutLast(Imploded(SampleData(250)), 1)));
    EXPECT_TRUE(ExtractStream(storage, L"Missing").IsEmpty());
}

// ExtractStream gives no file for such input, but DumpData returns false and still sets the path.
// The partial file is then the caller's to remove.
TEST_F(StreamExtraction, DamagedImplodedDataLeavesWhatWasDecodedToTheCaller) {
    Open(L"A__Zip", WithoutLast(Imploded(BytesOf("decoded")), 1));
    std::wstring path;
    EXPECT_FALSE(DumpData(path, storage, L"A__Zip", 0, eDumpHeaderNone, nullptr));
    const TempFile file(path);
    EXPECT_EQ(ReadFile(PathOf(path)), BytesOf("decoded"));
}

// Whether n drops leading bytes depends on the pair of writer and header: n = 4 leaves 456789 for
// imploded data with the transmit header and for zlib data with the custom one, but is ignored in
// the other pairs. A negative n drops nothing. With n = 1000, beyond the ten bytes, 6789 still
// remains.
TEST_F(StreamExtraction, EachWriterAppliesItsOwnHeaders) {
    const Bytes data = BytesOf("0123456789");
    const Bytes tail = BytesOf("456789");
    const Bytes custom = BytesOf("custom");
    const Bytes transmit = HeaderOf(eDumpHeaderTransmit);
    const Bytes bitmap = {0x42, 0x4D, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x28, 0x04, 0, 0};
    const struct {
        const wchar_t* name;
        Bytes stored;
        int n;
        EDumpHeaderType header;
        Bytes expected;
    } cases[] = {
        {L"Plain", data, 4, eDumpHeaderBitmap, Joined(bitmap, data)},
        {L"Plain", data, 4, eDumpHeaderCustom, data},
        {L"A__Zip", Imploded(data), 4, eDumpHeaderTransmit, Joined(transmit, tail)},
        {L"A__Zip", Imploded(data), -4, eDumpHeaderTransmit, Joined(transmit, data)},
        {L"A__Zip", Imploded(data), 4, eDumpHeaderBitmap, data},
        {L"A__ZLB", ZlibBlocks(data), 4, eDumpHeaderTransmit, Joined(transmit, data)},
        {L"A__ZLB", ZlibBlocks(data), 4, eDumpHeaderCustom, Joined(custom, tail)},
        {L"A__ZLB", ZlibBlocks(data), 1000, eDumpHeaderCustom, BytesOf("custom6789")},
    };
    for (const auto& [name, stored, n, header, expected] : cases) {
        Open(name, stored);
        std::wstring path;
        EXPECT_TRUE(DumpData(path, storage, name, n, header, &custom));
        const TempFile file(path);
        EXPECT_EQ(ReadFile(PathOf(path)), expected) << testing::PrintToString(name) << ", " << n << ", " << header;
    }
    EXPECT_EQ(transmit.size(), 513U);
    EXPECT_EQ(HeaderOf(eDumpHeaderTransmitPartition).size(), 523U);
}

#ifndef _WIN32
TEST_F(StreamExtraction, AFullDiskFailsEveryWriterAndLeavesNoFile) {
    // The failure of a short write shows only when the file is closed.
    for (const std::size_t size : {2000, 500'000}) {
        const Bytes data = SampleData(size);
        const Document document{0, 0, {{L"Plain", data}, {L"A__Zip", Imploded(data)}, {L"A__ZLB", ZlibBlocks(data)}}};
        storage.OleCloseFile();
        ASSERT_TRUE(storage.OleOpenFile(document.WriteCompoundFile(sandbox.Path("document"))));
        for (const auto& [name, stored] : document.streams) {
            std::wstring path;
            // The comma operator keeps the FullDisk object alive until the end of the statement,
            // so the limit covers DumpData but not the writing of the next document.
            const bool dumped = (FullDisk(1000), DumpData(path, storage, name, 0, eDumpHeaderNone, nullptr));
            EXPECT_FALSE(dumped);
        }
    }
}
#endif

}  // namespace
