/*
 * Tests CQorOleStorage, which opens compound files, lists and finds their streams, reads them and
 * copies storages out. Most tests take the bytes of a HandMadeFile, change a few words with Poke,
 * write the result to the sandbox and open it through Read or Open. Read yields the whole content
 * as a map for comparison, while Open leaves the file in m_storage for further calls. The damage
 * tests draw a line: a broken header or directory refuses the file, while a broken chain costs
 * only the stream it belongs to.
 */
#include "host/ole_storage.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "host/docfile.h"
#include "host/file_io.h"
#include "tests/platform/compound_tools.h"

namespace {

using support::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;

// In an allocation table this marks a free sector, and in a directory entry a missing link. kEnd
// closes a chain.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kEnd = 0xFFFFFFFE;

// Fields of the header, and of an entry.
constexpr std::size_t kByteOrderAndShift = 28, kFatCount = 44, kDirectoryStart = 48, kMiniFatStart = 60,
                      kDifatStart = 68, kDifat = 76;
// Offsets within an entry of 128 bytes. The word at kKind holds the length of the name in its low
// half and the type of the entry above it.
constexpr std::size_t kKind = 64, kLeft = 68, kRight = 72, kChild = 76, kClassId = 80, kStart = 116, kSize = 120;

// Positions in the directory, used as links between entries. With 512-byte sectors four entries
// fit into one, so kEmpty is the first in the second directory sector.
enum EntryNumber { kRoot, kFolder, kLong, kShort, kEmpty };
// Above the limit of 4096 bytes set in the header, so this stream lives in ordinary sectors. The
// short one lies below it and takes two mini sectors of 64 bytes, the second holding 36 bytes.
constexpr std::size_t kLongSize = 9000;
constexpr std::size_t kShortSize = 100;

/// A file laid out by hand, with sectors of either size. Sector 0 is the FAT, 1 and 2 the directory, 3 the mini FAT
/// and 4 the mini stream. The long stream has 6, 5, 7, 8 and so on, and the file ends with its last byte.
class HandMadeFile {
public:
    explicit HandMadeFile(unsigned shift) : m_sectorSize(std::size_t{1} << shift), m_bytes(Offset(5)) {
        const std::uint32_t version = shift == 9 ? 3 : 4;
        Put(0, {0xE011CFD0, 0xE11AB1A1, 0, 0, 0, 0, version << 16 | 0x3E, shift << 16 | 0xFFFE, 6, 0});
        // One FAT sector, the directory from sector 1, the mini FAT in sector 3 and no DIFAT
        // sectors. The last zero is the first DIFAT slot and names sector 0 as the FAT. The slots
        // after it are filled as unused.
        Put(kFatCount, {1, 1, 0, 4096, 3, 1, kEnd, 0, 0});
        std::fill(&m_bytes[kDifat + 4], &m_bytes[512], 0xFF);
        std::fill(&m_bytes[Offset(0)], &m_bytes[Offset(1)], 0xFF);
        // Sector 0 is marked as part of the FAT itself, the directory runs from 1 to 2, and
        // sectors 3 and 4 are chains of one.
        Put(Link(0), {0xFFFFFFFD, 2, kEnd, kEnd, kEnd});

        // The root's tree is a list, and out of order.
        PutEntry(kRoot, "Root Entry", 5, {kNone, kNone, kFolder}, 4, 192);
        PutEntry(kFolder, "Folder", 1, {kNone, kLong, kShort}, 0, 0);
        PutEntry(kLong, "Long", 2, {kNone, kNone, kNone}, 6, kLongSize);
        PutEntry(kShort, "Short", 2, {kEmpty, kNone, kNone}, 2, kShortSize);
        PutEntry(kEmpty, "Empty", 2, {kNone, kNone, kNone}, 0, 0);
        Poke(m_bytes, Field(kFolder, kClassId), 0x20820);

        // The short stream starts in mini sector 2 and goes on in 0, with 1 left free. A reader
        // that took mini sectors in sequence would return wrong bytes.
        Put(MiniLink(0), {kEnd, kNone, 0});
        const Bytes text = Noise(kShortSize);
        std::copy(text.begin(), text.begin() + 64, &m_bytes[Offset(4) + 128]);
        std::copy(text.begin() + 64, text.end(), &m_bytes[Offset(4)]);
        PutLongStream();
    }

    static Streams Content() {
        return {{L"Folder\\Empty", {}}, {L"Folder\\Short", Noise(kShortSize)}, {L"Long", Noise(kLongSize)}};
    }

    const Bytes& Data() const { return m_bytes; }
    std::size_t Link(std::size_t sector) const { return Offset(0) + 4 * sector; }
    std::size_t MiniLink(std::size_t sector) const { return Offset(3) + 4 * sector; }
    // Plain arithmetic is enough because the two directory sectors lie next to each other.
    std::size_t Field(std::size_t entry, std::size_t field) const { return Offset(1) + 128 * entry + field; }

private:
    // The header takes up a whole sector of either size, so sector 0 begins one sector into the
    // file.
    std::size_t Offset(std::size_t sector) const { return (sector + 1) * m_sectorSize; }

    void Put(std::size_t offset, const std::vector<std::uint32_t>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) Poke(m_bytes, offset + 4 * i, values[i]);
    }

    void PutEntry(std::size_t entry, std::string_view name, std::uint32_t type, const std::vector<std::uint32_t>& links,
                  std::uint32_t start, std::uint32_t size) {
        // Names are UTF-16. The high bytes are still zero from the new buffer, and so is the
        // terminator, which the stored length includes: "Long" counts 2 * 4 + 2 = 10 bytes.
        for (std::size_t i = 0; i < name.size(); ++i) m_bytes[Field(entry, 2 * i)] = name[i];
        Put(Field(entry, kKind), {type << 16 | static_cast<std::uint32_t>(2 * name.size() + 2)});
        Put(Field(entry, kLeft), links);
        Put(Field(entry, kStart), {start, size});
    }

    void PutLongStream() {
        const Bytes data = Noise(kLongSize);
        // The first two sectors are swapped, giving 6, 5, 7, 8. The highest sector is therefore
        // the last of the stream and may be cut short, provided that the stream has at least
        // three, as it does with 4096-byte sectors.
        const auto sectorAt = [](std::uint32_t index) { return index < 2 ? 6 - index : 5 + index; };
        m_bytes.resize(Offset(5) + data.size());
        for (std::uint32_t index = 0; index * m_sectorSize < data.size(); ++index) {
            // With 512-byte sectors, 17 full ones leave 296 bytes for the eighteenth. The file is
            // not padded after them.
            const std::size_t rest = data.size() - index * m_sectorSize;
            std::copy_n(&data[index * m_sectorSize], std::min(rest, m_sectorSize), &m_bytes[Offset(sectorAt(index))]);
            Put(Link(sectorAt(index)), {rest > m_sectorSize ? sectorAt(index + 1) : kEnd});
        }
    }

    // Must stay before m_bytes, whose initial size comes from Offset and so from this value.
    std::size_t m_sectorSize;
    Bytes m_bytes;
};

// Both helpers write to the same path "file", so each call replaces the file of the one before.
// Read leaves m_storage alone.
class OleStorage : public testing::Test {
protected:
    std::optional<Streams> Read(const Bytes& file) const { return ReadStreams(m_sandbox.Write("file", file)); }
    bool Open(const Bytes& file) { return m_storage.OleOpenFile(m_sandbox.Write("file", file)); }

    support::Sandbox m_sandbox;
    const HandMadeFile m_file{9};
    CQorOleStorage m_storage;
};

TEST_F(OleStorage, ReadsBothSectorSizes) {
    for (const unsigned shift : {9, 12}) {
        SCOPED_TRACE(shift);
        const HandMadeFile file(shift);
        EXPECT_EQ(Read(file.Data()), HandMadeFile::Content());
        ASSERT_TRUE(Open(file.Data()));
        EXPECT_THAT(m_storage.GetStorageNames(), ElementsAre(L"Folder"));
        EXPECT_THAT(m_storage.GetStreamNames(), ElementsAre(L"Folder\\Empty", L"Folder\\Short", L"Long"));
    }
}

TEST_F(OleStorage, FindsStreamsByTheirWholePathInAnyCaseAndAgain) {
    ASSERT_TRUE(Open(m_file.Data()));
    EXPECT_EQ(ReadStream(m_storage, L"Folder\\Short"), Noise(kShortSize));
    EXPECT_EQ(ReadStream(m_storage, L"FOLDER\\short"), Noise(kShortSize));
    // A name without its folder, a storage, a name one letter off and a longer name must all fail
    // to match.
    for (const wchar_t* name : {L"", L"Short", L"Folder", L"Lung", L"Folder\\Shorter"}) {
        EXPECT_EQ(m_storage.OleOpenStream(name), CQorOleStorage::kNoStream) << name;
    }
}

TEST_F(OleStorage, AFailedOpenClosesTheFileBefore) {
    ASSERT_TRUE(Open(m_file.Data()));
    const int stream = m_storage.OleOpenStream(L"Long");
    EXPECT_FALSE(m_storage.OleOpenFile(support::Wide(m_sandbox.Path("missing"))));

    char byte = 0;
    EXPECT_THAT(m_storage.GetStreamNames(), IsEmpty());
    EXPECT_EQ(m_storage.OleOpenStream(L"Long"), CQorOleStorage::kNoStream);
    // The stream number from the earlier file is now dead: it reads nothing and counts as being at
    // its end.
    EXPECT_EQ(m_storage.ReadStreamBuf(stream, &byte, 1), 0);
    EXPECT_TRUE(m_storage.OleEndOfStream(stream));
}

TEST_F(OleStorage, ReadsInStepsOfAnySizeAndSeeks) {
    const Bytes data = Noise(150'000);
    const std::wstring path = support::Wide(m_sandbox.Path("file"));
    ASSERT_TRUE(WriteStreams(path, {{L"Data", data}}));
    ASSERT_TRUE(m_storage.OleOpenFile(path));
    const int stream = m_storage.OleOpenStream(L"Data");
    const auto read = [&](long count) {
        Bytes bytes(count);
        // The buffer shrinks to the count returned, so a short read shows in the size.
        bytes.resize(m_storage.ReadStreamBuf(stream, bytes.data(), count));
        return bytes;
    };

    Bytes whole;
    // The first seven steps take 84,210 bytes. The last asks for 100,000 and must get the 65,790
    // that remain.
    for (const long step : {1, 16, 4096, 16'000, 1, 60'000, 4096, 100'000}) {
        EXPECT_FALSE(m_storage.OleEndOfStream(stream));
        const Bytes part = read(step);
        whole.insert(whole.end(), part.begin(), part.end());
    }
    EXPECT_EQ(whole, data);
    EXPECT_TRUE(m_storage.OleEndOfStream(stream));

    EXPECT_TRUE(m_storage.OleSeekStream(stream, -2, kQorSeekEnd));
    EXPECT_THAT(read(5), ElementsAre(data[149'998], data[149'999]));
    EXPECT_TRUE(m_storage.OleSeekStream(stream, 20, kQorSeekSet));
    // This leads to position 4. The next two seeks would leave the stream on either side, so they
    // are refused and the byte read is still the one at 4.
    EXPECT_TRUE(m_storage.OleSeekStream(stream, -16, kQorSeekCurrent));
    EXPECT_FALSE(m_storage.OleSeekStream(stream, -5, kQorSeekCurrent));
    EXPECT_FALSE(m_storage.OleSeekStream(stream, 1, kQorSeekEnd));
    EXPECT_THAT(read(1), ElementsAre(data[4]));
}

// One 32-bit word to overwrite in a copy of the file. An empty `lost` means that the damage must
// be tolerated.
struct Change {
    const char* what;
    std::size_t offset;
    std::uint32_t value;
    /// The stream that no longer opens.
    std::wstring lost{};

    Bytes AppliedTo(Bytes file) const {
        Poke(file, offset, value);
        return file;
    }
};

TEST_F(OleStorage, RefusesAnUnsoundHeaderOrDirectory) {
    // The file has 12,072 bytes, so sector 1000 is far outside it. The directory has eight
    // entries, so link 8 is the first that is too large. The entry that is no root keeps its name
    // length of 22 and changes only its type. An entry reached twice, in a circle or from two
    // storages, refuses the file.
    const Change changes[] = {
        {"signature", 4, 0},
        {"byte order", kByteOrderAndShift, 0x0009FEFF},
        {"sector size", kByteOrderAndShift, 0x0040FFFE},
        {"no FAT", kFatCount, 0},
        {"FAT outside the file", kDifat, 1000},
        {"no directory", kDirectoryStart, kEnd},
        {"directory outside the file", m_file.Link(1), 100},
        {"directory chain in a circle", m_file.Link(2), 1},
        {"first entry is no root", m_file.Field(kRoot, kKind), 0x00010016},
        {"link outside the directory", m_file.Field(kLong, kLeft), 8},
        {"siblings in a circle", m_file.Field(kLong, kRight), kFolder},
        {"storage inside itself", m_file.Field(kFolder, kChild), kFolder},
        {"root inside a storage", m_file.Field(kFolder, kChild), kRoot},
        {"entry in two storages", m_file.Field(kLong, kRight), kEmpty},
    };
    for (const Change& change : changes) EXPECT_FALSE(Open(change.AppliedTo(m_file.Data()))) << change.what;
}

TEST_F(OleStorage, LosesNoMoreThanTheStreamWithTheBrokenChain) {
    // The long chain begins 6, 5, 7, so sector 7 is where it is led astray. Ended there, it holds
    // 1536 of 9000 bytes. The mini stream has mini sectors 0 to 2, so a link to 3 leaves it. Entry
    // 7 exists but is unused, unlike entry 8 above, and is merely passed over.
    const Change changes[] = {
        {"chain in a circle", m_file.Link(7), 6, L"Long"},
        {"chain ends early", m_file.Link(7), kEnd, L"Long"},
        {"chain leaves the file", m_file.Link(7), 100, L"Long"},
        {"chain runs into the directory", m_file.Link(7), 1, L"Long"},
        {"one byte more than the file has", m_file.Field(kLong, kSize), kLongSize + 1, L"Long"},
        {"huge size", m_file.Field(kLong, kSize), kNone, L"Long"},
        {"mini chain in a circle", m_file.MiniLink(2), 2, L"Folder\\Short"},
        {"mini chain leaves the mini stream", m_file.MiniLink(2), 3, L"Folder\\Short"},
        {"no mini FAT", kMiniFatStart, kEnd, L"Folder\\Short"},
        {"no mini stream", m_file.Field(kRoot, kStart), kNone, L"Folder\\Short"},
        {"garbage above a 32-bit size", m_file.Field(kLong, kSize + 4), 0xDEADBEEF},
        {"FAT longer than the file", kFatCount, kNone},
        {"mini stream shorter than stated", m_file.Field(kRoot, kSize), kNone},
        {"link to an unused entry", m_file.Field(kLong, kRight), 7},
        {"child below a stream", m_file.Field(kLong, kChild), kRoot},
        {"name length beyond the field", m_file.Field(kLong, kKind), 0x0002FFFF},
    };
    for (const Change& change : changes) {
        Streams expected = HandMadeFile::Content();
        // Nothing in the content has an empty name, so for tolerated damage this removes nothing.
        expected.erase(change.lost);
        EXPECT_TRUE(Read(change.AppliedTo(m_file.Data())) == expected) << change.what;
    }
}

TEST_F(OleStorage, GivesASharedChainToOneStreamOnly) {
    Bytes file = m_file.Data();
    // Now Empty claims the same sectors and size as Long. Long is read first and keeps them, and
    // Empty then does not open.
    Poke(file, m_file.Field(kEmpty, kStart), 6);
    Poke(file, m_file.Field(kEmpty, kSize), kLongSize);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(ReadStream(m_storage, L"Long"), Noise(kLongSize));
    EXPECT_EQ(ReadStream(m_storage, L"Folder\\Empty"), std::nullopt);
}

TEST_F(OleStorage, ListsANameOnceHoweverManyStreamsBearIt) {
    Bytes file = m_file.Data();
    // It has as many letters as "Short", so the stored length still fits. It differs from its
    // sibling in case alone, which makes it the same name.
    const std::string_view name = "EMPTY";
    for (std::size_t i = 0; i < name.size(); ++i) file[m_file.Field(kShort, 2 * i)] = name[i];
    ASSERT_TRUE(Open(file));
    EXPECT_THAT(m_storage.GetStreamNames(), ElementsAre(L"Folder\\Empty", L"Long"));
}

TEST_F(OleStorage, RefusesADifatInACircle) {
    const auto path = m_sandbox.Path("large");
    // At 128 sectors to a FAT sector, 31,250 data sectors need at least 245 of them. The header
    // has room for 109, so the rest must be listed in a DIFAT sector.
    ASSERT_TRUE(WriteStreams(support::Wide(path), {{L"Data", Bytes(16'000'000)}}));
    Bytes file = support::ReadFile(path);
    ASSERT_TRUE(Open(file));
    const std::uint32_t difat = Peek(file, kDifatStart);
    // The last word of a DIFAT sector names the next one. Sector `difat` ends at (difat + 2) *
    // 512, so this makes it follow itself.
    Poke(file, (difat + 2) * 512 - 4, difat);
    EXPECT_FALSE(Open(file));
}

TEST_F(OleStorage, AFileCutAtAnyLengthGivesWholeStreamsOrNone) {
    const Streams content = HandMadeFile::Content();
    const std::wstring path = m_sandbox.Write("file", m_file.Data());
    // Runs from one byte below the full size down to zero. The long stream ends with the file, so
    // the first cut already loses it. The others may vanish but must never come back shortened.
    for (std::size_t length = m_file.Data().size(); length-- > 0;) {
        std::filesystem::resize_file(m_sandbox.Path("file"), length);
        for (const auto& [name, bytes] : ReadStreams(path).value_or(Streams())) {
            ASSERT_TRUE(name != L"Long" && bytes == content.at(name)) << length;
        }
    }
}

TEST_F(OleStorage, RefusesOnlyNestingThatMakesThePathsOutOfProportion) {
    // Each level adds "Inner" and a separator to the path, so the total length grows with the
    // square of the depth: about 7600 characters for 50 levels, but some 30,000,000,000 for
    // 100,000.
    for (const auto& [depth, opens] : {std::pair(50, true), std::pair(100'000, false)}) {
        const std::wstring path = support::Wide(m_sandbox.Path("nested"));
        const auto root = ole::StgCreateDocfile(path.c_str(), ole::kCreateReadWrite);
        auto inner = root->CreateStorage(L"Inner", ole::kCreateReadWrite);
        for (int level = 1; level < depth; ++level) inner = inner->CreateStorage(L"Inner", ole::kCreateReadWrite);
        ASSERT_TRUE(root->Commit());
        EXPECT_EQ(m_storage.OleOpenFile(path), opens) << depth;
    }
}

TEST_F(OleStorage, CopiesAStorageWithItsClass) {
    const auto copy = m_sandbox.Path("copy");
    const auto classOfEntry = [&](std::size_t entry) {
        const Bytes file = support::ReadFile(copy);
        // Finds the class in the raw bytes of the copy. Following no chain, it works for 512-byte
        // sectors and the first four entries.
        return Peek(file, (Peek(file, kDirectoryStart) + 1) * 512 + entry * 128 + kClassId);
    };
    ASSERT_TRUE(Open(m_file.Data()));

    // The copied storage becomes the root of the new file, so its streams lose the "Folder" prefix
    // and its class moves to entry 0.
    ASSERT_TRUE(m_storage.OleCopyStorageToFile(L"Folder", support::Wide(copy)));
    EXPECT_EQ(ReadStreams(support::Wide(copy)), (Streams{{L"Empty", {}}, {L"Short", Noise(kShortSize)}}));
    EXPECT_EQ(classOfEntry(0), 0x20820U);

    ASSERT_TRUE(m_storage.OleCopyStorageToFile(L"", support::Wide(copy)));
    EXPECT_EQ(ReadStreams(support::Wide(copy)), HandMadeFile::Content());
    // The empty name copies the whole file. The folder is entry 2 in the copy, though it was entry
    // 1 in the source.
    EXPECT_EQ(classOfEntry(2), 0x20820U);
}

TEST_F(OleStorage, AFailedCopyLeavesNoFile) {
    ASSERT_TRUE(Open(Change{"chain ends early", m_file.Link(7), kEnd}.AppliedTo(m_file.Data())));
    // The whole file contains the broken stream, "Long" is no storage, and "Missing" does not
    // exist. The targets are temporary names, so a file left behind would be listed below.
    for (const wchar_t* storage : {L"", L"Long", L"Missing"}) {
        EXPECT_FALSE(m_storage.OleCopyStorageToFile(storage, QorMakeTmpNameW())) << storage;
    }
    EXPECT_THAT(m_sandbox.TempFiles(), IsEmpty());
}

#ifndef _WIN32
TEST_F(OleStorage, ReadsRealDocumentsAsGsfDoes) {
    const auto corpus = support::CorpusFolder();
    if (!corpus) GTEST_SKIP() << "There is no folder of real documents.";
    int compared = 0;
    for (const auto& document : support::DocumentsIn(*corpus)) {
        // Compares the first word of the signature and skips documents that are not compound
        // files.
        if (Peek(support::ReadFile(document), 0) != Peek(m_file.Data(), 0)) continue;
        ExpectGsfReads(document, ReadStreams(support::Wide(document)).value_or(Streams()));
        ++compared;
    }
    // Without this, a folder holding no compound file would pass unnoticed.
    EXPECT_GT(compared, 0);
}
#endif

}  // namespace
