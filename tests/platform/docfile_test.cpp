/*
 * Tests the writer of compound files by what others make of its output. Files are written with
 * `WriteStreams`, then read by the project's own reader and, outside Windows, by `gsf`. Where a
 * reader would not notice a flaw, as in the colours of the directory tree or the number of DIFAT
 * sectors, the tests look at the raw fields. The rest covers replacement, names and failures,
 * partly by direct calls on the root storage.
 */
#include "host/docfile.h"

#include <vector>

#include <gmock/gmock.h>

#include "tests/platform/compound_tools.h"

namespace {

using ole::kCreateReadWrite;
using ole::kOpenReadWrite;
using support::Bytes;

class Docfile : public testing::Test {
protected:
    void ExpectReadBack(const Streams& streams) const {
        ASSERT_TRUE(WriteStreams(m_path, streams));
        EXPECT_TRUE(ReadStreams(m_path) == streams);
#ifndef _WIN32
        ExpectGsfReads(support::PathOf(m_path), streams);
#endif
    }

    // Has to stand before `m_path`, which is initialised from it.
    support::Sandbox m_sandbox;
    const std::wstring m_path = support::Wide(m_sandbox.Path("file"));
};

TEST_F(Docfile, StreamsOfEverySizeReadBack) {
    Streams streams{{L"A\\B\\\u00C4\u4E2D", Noise(7)}, {std::wstring(31, L'n'), Noise(8)}};
    // The sizes surround 64, the length of a mini sector, and 4096, from which a stream gets
    // sectors of its own. The name of 31 characters above is the longest allowed.
    for (const std::size_t size : {0, 1, 63, 64, 65, 4095, 4096, 4097, 65'536, 100'000}) {
        streams[L"A\\" + std::to_wstring(size)] = Noise(size);
    }
    // Enough short streams, between long ones, for the mini stream to lie in several pieces.
    for (std::size_t i = 0; i < 100; ++i)
        streams[L"Many\\" + std::to_wstring(i)] = Noise(i % 9 == 0 ? 5000 + i : 3000 + i);
    ExpectReadBack(streams);
}

TEST_F(Docfile, LargeFilesGetADifat) {
    // The header lists 109 FAT sectors of 128 links, and a DIFAT sector another 127. One sector is the directory.
    constexpr std::size_t kFullHeader = (109 * 127 - 1) * 512;
    constexpr std::size_t kDifatCount = 72;
    // A FAT sector also has a link for itself, which leaves 127. At the first size 13842 sectors
    // of data, one of directory and 109 of FAT fill 109 * 128 links exactly. One byte more needs a
    // 110th FAT sector, and so a DIFAT sector. 16,000,000 bytes need 247, which is 138 beyond the
    // header and more than one DIFAT sector lists.
    for (const auto& [size, count] : {std::pair(kFullHeader, 0U), {kFullHeader + 1, 1}, {16'000'000, 2}}) {
        SCOPED_TRACE(size);
        ExpectReadBack({{L"Data", Noise(size)}});
        EXPECT_EQ(Peek(support::ReadFile(support::PathOf(m_path)), kDifatCount), count);
    }
}

/// The number of black entries on every way down from `entry`, of a directory in consecutive sectors.
int CheckedBlackHeight(const Bytes& file, std::uint32_t entry, bool belowRed) {
    if (entry == 0xFFFFFFFF) return 0;
    // Field 48 of the header is the first directory sector, and the header itself takes up the
    // first 512 bytes. Entries have 128 bytes, with the colour at 67 (0 is red) and the siblings
    // at 68 and 72.
    const std::size_t offset = (Peek(file, 48) + 1) * 512 + entry * 128;
    const bool red = file.at(offset + 67) == 0;
    EXPECT_FALSE(red && belowRed);
    const int height = CheckedBlackHeight(file, Peek(file, offset + 68), red);
    // Both sides must have the same height, so returning one of them is enough.
    EXPECT_EQ(CheckedBlackHeight(file, Peek(file, offset + 72), red), height);
    return height + (red ? 0 : 1);
}

TEST_F(Docfile, SiblingsFormRedBlackTreesInTheFormatsOrder) {
    // Shorter names first, then by capitals: "_" comes after "Z", though before "z".
    const std::vector<std::wstring> ordered{L"a",  L"B",  L"z",  L"_",   L"\u00E4", L"\u00D6",
                                            L"AA", L"ab", L"AC", L"000", L"zzz",    L"Aaaa"};
    Streams streams;
    for (const auto& name : ordered) {
        streams[name] = {};
        // Written anew after every name, so that the tree is checked at each size from 1 to 12.
        ASSERT_TRUE(WriteStreams(m_path, streams));
        const Bytes file = support::ReadFile(support::PathOf(m_path));
        // The root is the first entry, and its field 76 leads to the top of the tree. Passing
        // `true` below makes a red top fail as well.
        const std::uint32_t top = Peek(file, (Peek(file, 48) + 1) * 512 + 76);
        EXPECT_GT(CheckedBlackHeight(file, top, true), 0) << streams.size();
    }
    CQorOleStorage storage;
    ASSERT_TRUE(storage.OleOpenFile(m_path));
    EXPECT_EQ(storage.GetStreamNames(), ordered);
}

TEST_F(Docfile, CreatingReplacesAndReleasingTheRootCompletes) {
    {
        // There is no `Commit`: the file is complete once `root` goes out of scope, which is why
        // it has a block of its own.
        const auto root = ole::StgCreateDocfile(m_path.c_str(), kCreateReadWrite);
        root->CreateStorage(L"Folder", kCreateReadWrite)->CreateStream(L"Gone", kCreateReadWrite)->Write("1", 1);
        // Creating the storage again empties it, so "Gone" is missing at the end.
        root->CreateStorage(L"Folder", kCreateReadWrite);
        const auto replaced = root->CreateStream(L"data", kCreateReadWrite);
        EXPECT_TRUE(replaced->Write(Noise(5000).data(), 5000));
        // Names differing only in case are the same, so this replaces "data", and the handle to
        // the old stream refuses further writing.
        root->CreateStream(L"DATA", kCreateReadWrite)->Write("2", 1);
        EXPECT_FALSE(replaced->Write("3", 1));
        EXPECT_EQ(root->OpenStorage(L"DATA", kOpenReadWrite), nullptr);
    }
    EXPECT_EQ(ReadStreams(m_path), (Streams{{L"DATA", {'2'}}}));
}

TEST_F(Docfile, RefusesBadNames) {
    const auto root = ole::StgCreateDocfile(m_path.c_str(), kCreateReadWrite);
    // 32 characters are one too many, and four signs are reserved. The last name needs its length
    // given, or it would end at the zero and be a valid "a".
    const std::wstring names[] = {L"",    std::wstring(32, L'n'),  L"a/b", L"a\\b", L"a:b",
                                  L"a!b", std::wstring(L"a\0b", 3)};
    for (const auto& name : names) {
        EXPECT_EQ(root->CreateStream(name, kCreateReadWrite), nullptr) << name;
        EXPECT_EQ(root->CreateStorage(name, kCreateReadWrite), nullptr) << name;
    }
    EXPECT_TRUE(root->Commit());
    // The refusals leave no trace: the file opens and has no streams, which is not the same as no
    // result.
    EXPECT_EQ(ReadStreams(m_path), Streams());
}

TEST_F(Docfile, ReportsAFileThatCannotBeWritten) {
    EXPECT_EQ(ole::StgCreateDocfile(support::Wide(m_sandbox.Path("no/file")).c_str(), kCreateReadWrite), nullptr);
#ifndef _WIN32
    // The device can be opened, but writing to it fails as on a full disk. A short and a long
    // stream must both lead to a failure that the caller sees.
    for (const std::size_t size : {10, 100'000}) EXPECT_FALSE(WriteStreams(L"/dev/full", {{L"Data", Noise(size)}}));
#endif
}

}  // namespace
