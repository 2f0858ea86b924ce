/*
 * Checks how archives read objects, strings and collections by writing a stream piece by piece and
 * comparing what comes back. ArchiveWriter builds the bytes and WrittenArchive opens them for
 * reading; IsAtEnd then shows that a test has consumed exactly what it wrote. Order matters,
 * because a read starts where the previous one stopped and because classes and objects are
 * numbered as they appear.
 */
#include <gmock/gmock.h>

#include "access/archive/collections.h"
#include "tests/access/archive/written_archive.h"

namespace {

using namespace fakemfc;
using support::ArchiveWriter;
using support::Bytes;
using testing::ElementsAre;

/// The message of what reading objects up to the end throws.
std::string ErrorOf(const ArchiveWriter& writer) {
    WrittenArchive archive(writer);
    try {
        while (archive->GetRemaining() > 0) archive->ReadObject();
    } catch (const CArchiveException& error) {
        return error.Message();
    }
    return "none";
}

TEST(Archive, ResolvesClassesAndReferences) {
    ArchiveWriter writer;
    // Classes and objects share one numbering from 1: CObArray is 1, the array 2, CDWordArray 3
    // and its first object 4. Reference(2) therefore makes the array its own first element.
    writer.Object("CObArray").Count(5).Reference(2).NullObject().Object("CDWordArray").Count(1).DWord(7);
    // The word 0x7FFF announces a 32-bit tag. The 4 after it refers to the first CDWordArray
    // again, which ends the five elements.
    writer.Object("CDWordArray").Count(0).Word(0x7FFF).DWord(4);
    // A 32-bit tag with its top bit set names a class, so 0x80000003 starts a new object of class
    // 3, CDWordArray.
    writer.Object("Unknown").DWord(42).Word(0x7FFF).DWord(0x80000003).Count(0).Reference(4);
    writer.Word(0x7FFF).DWord(0).NullObject();
    WrittenArchive archive(writer);

    const auto* const array = archive->ReadObjectAs<CObArray>();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetAt(0), array);
    EXPECT_EQ(array->GetAt(1), nullptr);
    EXPECT_THAT(dynamic_cast<CDWordArray&>(*array->GetAt(2)).values, ElementsAre(7));
    EXPECT_NE(array->GetAt(3), array->GetAt(2));
    EXPECT_EQ(array->GetAt(4), array->GetAt(2));
    EXPECT_EQ(array->GetAtSafe(5), nullptr);

    // A class that is not registered reads as null and its content stays in the stream, so the
    // next line has to take the 42 itself.
    EXPECT_EQ(archive->ReadObject(), nullptr);
    EXPECT_EQ(archive->Get<std::int32_t>(), 42);
    EXPECT_NE(archive->ReadObjectAs<CDWordArray>(), nullptr);
    std::string_view name;
    CObject* object = nullptr;
    archive->ReadClass(name, object);
    EXPECT_EQ(name, "CDWordArray");
    EXPECT_EQ(object, array->GetAt(2));
    // The null object has a name when a reference names it, and none for the null tag.
    for (const std::string_view expected : {"null pointer", ""}) {
        // Starts from a pointer that is not null, so that the check below proves ReadClass has
        // cleared it.
        object = array->GetAt(2);
        archive->ReadClass(name, object);
        EXPECT_EQ(name, expected);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_TRUE(archive.IsAtEnd());
}

TEST(Archive, RefusesWhatAStreamCannotMean) {
    const auto withObject = [] { return ArchiveWriter().Object("CObject"); };
    EXPECT_EQ(ErrorOf(ArchiveWriter().Word(0x8001)), "CArchive: bad Index for new object.");
    EXPECT_EQ(ErrorOf(withObject().Word(0x8002)), "CArchive: bad Index for new object.");
    EXPECT_EQ(ErrorOf(withObject().Reference(1)), "CArchive: bad index for existing object.");
    // 3 is the first number not yet given out.
    EXPECT_EQ(ErrorOf(withObject().Reference(3)), "CArchive: bad index for existing object.");
    EXPECT_EQ(ErrorOf(ArchiveWriter().Word(0x7FFF).DWord(0)), "none");
    // Three elements of four bytes need 12 bytes, one more than there are.
    EXPECT_EQ(ErrorOf(ArchiveWriter().Object("CDWordArray").Count(3).Zeros(11)), "CArchive: count exceeds the stream.");
    EXPECT_EQ(ErrorOf(ArchiveWriter().Object("CObList").Count(0xFFFFFFFF)), "CArchive: count exceeds the stream.");

    ArchiveWriter nested;
    // Each array is the single element of the one before it. Together with the innermost CObject
    // this makes kMaxDepth levels, the deepest nesting still accepted.
    for (int i = 0; i < CArchive::kMaxDepth - 1; ++i) nested.Object("CObArray").Count(1);
    // Works on a copy, because the next line goes on from `nested` to add the one level too many.
    EXPECT_EQ(ErrorOf(ArchiveWriter(nested).Object("CObject")), "none");
    EXPECT_EQ(ErrorOf(nested.Object("CObArray").Count(1).Object("CObject")), "CArchive: objects nest too deeply.");

    // Every array claims the same zeros.
    ArchiveWriter greedy;
    // Each array is the first element of the one before. 1000 null tags of two bytes fill the 2000
    // zeros, so each count passes by itself; the innermost array then uses them all up, and the
    // others read on past the end.
    for (int i = 0; i < 100; ++i) greedy.Object("CObArray").Count(1000);
    EXPECT_EQ(ErrorOf(greedy.Zeros(2000)), "CArchive: too many objects lie past the end.");
}

TEST(Archive, GivesSlotsOnlyObjectsThatFitAndAClaimOnlyOnce) {
    WrittenArchive archive(ArchiveWriter().Object("CObArray").Count(0).Reference(2).Reference(2).Reference(2));
    // The array is no CObList, so the result is null, but it has still been read and numbered 2.
    // The three references below find it.
    EXPECT_EQ(archive->ReadObjectAs<CObList>(), nullptr);
    const auto* const claimed = archive->ClaimObject<CObArray>();
    EXPECT_NE(claimed, nullptr);
    // The second claim gets null, while a plain read on the next line still returns the object.
    EXPECT_EQ(archive->ClaimObject<CObArray>(), nullptr);
    EXPECT_EQ(archive->ReadObjectAs<CObArray>(), claimed);
}

// Rises and falls with the Counted objects alive, so a leak or a double deletion shows in the
// number.
int g_liveCounted = 0;

struct Counted : CObArray {
    Counted() { ++g_liveCounted; }
    ~Counted() override { --g_liveCounted; }
};

TEST(Archive, LeavesEveryObjectToThePoolAlsoAfterAnError) {
    CObjectRegister::Register("Counted", []() -> CObject* { return new Counted; });
    const support::Sandbox sandbox;
    ArchiveWriter writer;
    // The inner array refers back to object 2, the outer one, so the two form a cycle. Nothing has
    // the number 99, so reading has to throw after both arrays exist.
    writer.Object("Counted").Count(4).Object("Counted").Count(1).Reference(2).Reference(3).Reference(3).Reference(99);
    {
        CObjectPool pool;
        EXPECT_THROW(CArchive(sandbox.Write("stream", writer.Data()).c_str(), pool).ReadObject(), CArchiveException);
        // The temporary archive is gone by now, yet both objects live on: they belong to the pool
        // and go with it at the end of this block.
        EXPECT_EQ(g_liveCounted, 2);
    }
    EXPECT_EQ(g_liveCounted, 0);
    // The registry outlives the test, so the entry is taken out again.
    CObjectRegister::GetRegistry().erase("Counted");
}

TEST(Archive, CopiesRawBytesAcrossWindows) {
    Bytes stored(2 * CParser::kWindowSize + 5);
    // A period of 251 instead of 256 keeps the bytes from repeating in step with blocks whose size
    // is a power of two, so a block copied twice would show.
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<std::uint8_t>(i % 251);
    // The extra byte in front is skipped below, which moves the long read off the start of the
    // stream.
    WrittenArchive archive(ArchiveWriter().Byte(0).Raw(stored));
    archive->Skip<char>();
    // Two bytes longer than the data and filled with 0xEE, so the zeros expected there must come
    // from Read itself.
    Bytes read(stored.size() + 2, 0xEE);
    stored.resize(read.size());
    EXPECT_EQ(archive->Read(read.data(), static_cast<unsigned>(read.size())), read.size());
    EXPECT_EQ(read, stored);
    EXPECT_TRUE(archive->HasReadPastEnd());
    // A read that runs over the end counts in full, but one that begins at the end returns 0.
    EXPECT_EQ(archive->Read(read.data(), 1), 0U);
}

TEST(ArchiveStrings, DecodeEveryPrefix) {
    // A length takes one byte; 0xFF passes on to 16 bits, and 0xFFFF there to 32. FF FE FF in
    // front means UTF-16 units, with a length in the same form after it. `complete` is false where
    // the stated length exceeds the stored bytes: a length of 3 over two bytes is filled up with a
    // zero, while the huge ones keep just what is there.
    const struct {
        Bytes stored;
        std::wstring text;
        bool complete = true;
    } cases[] = {
        {{0}, L""},
        {{2, 'A', 0xC4}, L"A\u00C4"},
        {{0xFF, 1, 0, 'A'}, L"A"},
        {{0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'A'}, L"A"},
        {{0xFF, 0xFE, 0xFF, 2, 'A', 0, 0x3D, 0xD8}, {L'A', 0xD83D}},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}, L""},
        {{3, 'A', 'B'}, {L'A', L'B', 0}, false},
        {{0xFF, 0xFF, 0xFF, 0, 0, 0, 0x7F, 'A', 'B'}, L"AB", false},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xF0, 'A', 0}, L"A", false},
    };
    for (const auto& [stored, text, complete] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        WrittenArchive first(ArchiveWriter().Raw(stored));
        // Old text must give way even to an empty string.
        CString plain = L"old";
        *first >> plain;
        EXPECT_EQ(plain, text);
        EXPECT_EQ(first.IsAtEnd(), complete);

        WrittenArchive second(ArchiveWriter().Raw(stored));
        CUnicodeString unicode("old");
        unicode.Serialize(*second);
        EXPECT_EQ(unicode.Text(), text);
        EXPECT_EQ(second.IsAtEnd(), complete);
    }
}

TEST(ArchiveStrings, OnlyTheObjectTakesALengthOfAllOnesForTheMarker) {
    const Bytes stored = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2, 'A', 0, 'B', 0};
    WrittenArchive first(ArchiveWriter().Raw(stored));
    CString plain;
    *first >> plain;
    // The plain string takes the 32-bit 0xFFFFFFFF for a length and reads the five bytes left as
    // characters. The object takes it for the marker of UTF-16 units, then reads the length 2 and
    // the text AB.
    EXPECT_EQ(plain, (std::wstring{2, L'A', 0, L'B', 0}));

    WrittenArchive second(ArchiveWriter().Raw(stored));
    CUnicodeString unicode;
    unicode.Serialize(*second);
    EXPECT_EQ(unicode.Text(), L"AB");
    EXPECT_TRUE(second.IsAtEnd());
}

TEST(ArchiveStrings, OnlyThePlainOneEndsAtANulUnit) {
    const std::wstring stored{L'A', 0, L'B'};
    WrittenArchive archive(ArchiveWriter().String(stored).String(stored));
    CUnicodeString unicode;
    CString plain;
    unicode.Serialize(*archive);
    *archive >> plain;
    EXPECT_EQ(unicode.Text(), stored);
    EXPECT_EQ(plain, L"A");
    // The plain string stops behind the NUL, which leaves the two bytes of the B.
    EXPECT_EQ(archive->GetRemaining(), 2U);
}

TEST(Collections, ReadTheirStoredForms) {
    ArchiveWriter writer;
    // The word 0xFFFF passes the count on to 32 bits. Key 5 comes twice, and the later value 2
    // replaces 1.
    writer.Object("CMapPtrToPtr").Word(0xFFFF).DWord(2).DWords({5, 1, 5, 2});
    writer.Object("CMapStringToPtr").Count(2).String(L"a").DWord(1).NarrowString("Z").DWord(2);
    // No count follows CByteArray or CMapPtrToWord, and the test expects the list to go on right
    // behind them.
    writer.Object("CObList").Count(3).NullObject().Object("CByteArray").Object("CMapPtrToWord");
    writer.Object("CMapWordToPtr").Count(1).Word(1).DWord(2).Object("CStringArray").Count(1).String(L"dropped");
    writer.Object("CUIntArray").Count(1).DWord(3).Object("CPtrArray").Count(1).DWord(4);
    WrittenArchive archive(writer);

    std::uintptr_t value = 0;
    auto& byAddress = *archive->ReadObjectAs<CMapPtrToPtr>();
    EXPECT_TRUE(byAddress.Lookup(5, value) && value == 2);
    // A lookup that fails also sets the value to 0; it still held 2 from the line before.
    EXPECT_TRUE(byAddress.RemoveKey(5) && !byAddress.Lookup(5, value) && value == 0);

    auto& byName = *archive->ReadObjectAs<CMapStringToPtr>();
    byName.SetAt(L"b", 3);
    EXPECT_TRUE(byName.Lookup(L"a", value) && !byName.Lookup(L"A", value) && value == 1);
    std::wstring keys;
    for (POSITION position = byName.GetStartPosition(); position != nullptr;) {
        CString key;
        byName.GetNextAssoc(position, key, value);
        keys += key;
    }
    // Keys come in the order of their character codes, with Z before a, not in the order a, Z, b
    // in which they were added.
    EXPECT_EQ(keys, L"Zab");

    const auto& list = *archive->ReadObjectAs<CObList>();
    std::vector<CObject*> elements;
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) elements.push_back(list.GetNext(position));
    EXPECT_THAT(elements, ElementsAre(nullptr, list.GetAt(list.FindIndex(1)), testing::NotNull()));
    EXPECT_EQ(list.FindIndex(3), nullptr);

    EXPECT_EQ(archive->ReadObjectAs<CMapWordToPtr>()->GetCount(), 1);
    // Reads the CStringArray just to get past it to the arrays that follow.
    archive->ReadObject();
    EXPECT_THAT(archive->ReadObjectAs<CUIntArray>()->values, ElementsAre(3));
    EXPECT_THAT(archive->ReadObjectAs<CPtrArray>()->values, ElementsAre(4));
    EXPECT_TRUE(archive.IsAtEnd());
}

TEST(ArchiveVersion, HoldsWhileItsRecordLives) {
    CArchive archive(nullptr);
    {
        moArchiveRecord record(&archive);
        EXPECT_EQ(VersionOf(archive), 9000U);
        record.version = 1;
        EXPECT_EQ(VersionOf(archive), 1U);
        EXPECT_EQ(moArchiveHelper_c(&archive).hasCondition(0), 1);
        EXPECT_EQ(moArchiveHelper_c(&archive).hasCondition(4), 0);
    }
    // With the record gone, its version 1 no longer applies and the archive is back at 9000, where
    // condition 0 does not hold.
    EXPECT_EQ(VersionOf(archive), 9000U);
    EXPECT_EQ(moArchiveHelper_c(&archive).hasCondition(0), 0);
}

}  // namespace
