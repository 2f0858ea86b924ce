/*
 * Writes small documents in both formats and checks what `CSWFileValidator` finds out about them:
 * whether they are valid, their kind, their two versions and the path of a converted file. The
 * version of the display lists comes from a storage name, the kind from the first class recorded
 * in a chosen stream. `Validate` has to run before the getters have anything to tell. A container
 * is converted to a temporary file that the validator leaves behind, so the sandbox serves to
 * count those files.
 */
#include "access/file_validator.h"

#include <gmock/gmock.h>

#include "tests/access/fixtures.h"

namespace {

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

// The first stream of such a document holds the record of its class. It is copied out before the
// temporary document is destroyed.
Bytes ClassRecord(const std::string& className) {
    return MakeDocument(className, 0).streams.front().second;
}

TEST(FileValidator, RecognisesEachKindInBothFormats) {
    const Sandbox sandbox;
    const std::pair<const char*, ESolidWorksFileType> cases[] = {
        {"moPart_c", eSWFilePart},       {"moAssembly_c", eSWFileAssembly}, {"moRouteAssembly_c", eSWFileRouteAssembly},
        {"moDrawing_c", eSWFileDrawing}, {"moOther_c", eSWFileUnknown},
    };
    // An unknown class still makes a valid document, only without a kind.
    for (const auto& [className, type] : cases) {
        Document document = MakeDocument(className, 7000);
        document.displayListVersion = 4400;
        const std::wstring container = document.WriteContainer(sandbox.Path("new"));
        for (const std::wstring& path : {document.WriteCompoundFile(sandbox.Path("old")), container}) {
            CSWFileValidator validator(path);
            EXPECT_TRUE(validator.Validate());
            EXPECT_EQ(validator.GetFileType(), type) << className;
            EXPECT_EQ(validator.GetmoVersion(), 7000);
            EXPECT_EQ(validator.GetdlVersion(), 4400);
            // Only the container needs a conversion, so the path is empty for the compound file.
            EXPECT_EQ(validator.GetSolidWorks2015DocFile().empty(), path != container);
        }
    }
    // The validators are gone by now, but the file of each of the five containers is still there:
    // whoever asks for the path has to remove it.
    EXPECT_THAT(sandbox.TempFiles(), SizeIs(std::size(cases))) << "converted files outlive their validators";
}

TEST(FileValidator, ReadsTheVersionFromTheThirteenthCharacterOn) {
    const Sandbox sandbox;
    // The prefix has twelve characters and must open the name. Behind it a space and one sign are
    // allowed, and digits count up to the first other character, so " +12x3" is 12. A number out
    // of range gives 0, as does none at all.
    const std::pair<std::wstring, long> cases[] = {
        {L"_DL_VERSION_ +12x3", 12},     {L"_DL_VERSION_-5", -5}, {L"_DL_VERSION_", 0},         {L"_DL_VERSION_+-5", 0},
        {L"_DL_VERSION_99999999999", 0}, {L"x_DL_VERSION_7", 0},  {L"_DL_VERSION_8\\Inner", 8},
    };
    for (const auto& [storage, version] : cases) {
        // The stream is there only to bring its storage into being.
        CSWFileValidator validator(Document().Add(storage + L"\\A", {}).WriteCompoundFile(sandbox.Path("document")));
        EXPECT_TRUE(validator.Validate());
        EXPECT_EQ(validator.GetdlVersion(), version) << testing::PrintToString(storage);
    }
}

TEST(FileValidator, TakesTheKindFromTheFirstClassOfTheRightStream) {
    const Sandbox sandbox;
    const Bytes part = ClassRecord("moPart_c");
    const Bytes drawing = ClassRecord("moDrawing_c");
    const std::wstring config = L"Contents\\Config-0";
    const std::wstring definition = L"Contents\\Definition";
    // A configuration wins over the definition even if it is stored later, unless its name has an
    // excluded word. A stream without a readable class record makes the file invalid, while a
    // missing stream or a negative length only leaves the kind unknown.
    const struct {
        const char* what;
        decltype(Document::streams) streams;
        bool valid;
        ESolidWorksFileType type;
    } cases[] = {
        {"configuration first", {{definition, drawing}, {config, part}}, true, eSWFilePart},
        {"excluded word", {{config + L"-Partition", part}, {definition, drawing}}, true, eSWFileDrawing},
        {"no stream", {{L"Other", part}}, true, eSWFileUnknown},
        {"first class", {{config, Joined(drawing, part)}}, true, eSWFileDrawing},
        {"tag across two blocks", {{config, Joined(Bytes(4093, 0xFF), part)}}, true, eSWFilePart},
        {"no class", {{config, Bytes(9000, 0xFF)}}, false, eSWFileUnknown},
        {"no length", {{config, WithoutLast(part, 9)}}, false, eSWFileUnknown},
        {"name cut short", {{config, WithoutLast(ClassRecord("moPart_c and more"), 5)}}, true, eSWFilePart},
        {"negative length", {{config, Joined({0xFF, 0xFF, 1, 0, 0xFF, 0xFF}, part)}}, true, eSWFileUnknown},
    };
    for (const auto& [what, streams, valid, type] : cases) {
        CSWFileValidator validator(Document{0, 0, streams}.WriteCompoundFile(sandbox.Path("document")));
        EXPECT_EQ(validator.Validate(), valid) << what;
        EXPECT_EQ(validator.GetFileType(), type) << what;
    }
}

TEST(FileValidator, ConvertsOnceAndRepeatsTheResult) {
    const Sandbox sandbox;
    const Document document = MakeDocument("moPart_c", 9000);
    const std::wstring path = Wide(sandbox.Path("document"));

    // Created before the file exists, to show that a failure is not final: the same object
    // succeeds further down.
    CSWFileValidator missingAtFirst(path);
    EXPECT_FALSE(missingAtFirst.Validate());
    // Eight bytes are too few for either format.
    CSWFileValidator tooShort(sandbox.Write("document", Bytes(8)));
    EXPECT_FALSE(tooShort.Validate());
    document.WriteContainer(PathOf(path));
    // This validator stays with its refusal, although the path now holds a good container.
    EXPECT_FALSE(tooShort.Validate2015(path));
    EXPECT_THAT(sandbox.TempFiles(), IsEmpty());

    EXPECT_TRUE(missingAtFirst.Validate());
    // The copy takes over the result, so validating it gives the same path and makes no second
    // file.
    CSWFileValidator copy(missingAtFirst);
    EXPECT_TRUE(copy.Validate());
    EXPECT_EQ(copy.GetSolidWorks2015DocFile(), missingAtFirst.GetSolidWorks2015DocFile());
    EXPECT_THAT(sandbox.TempFiles(), SizeIs(1));
}

TEST(FileValidator, AForeignFileIsOfNoKind) {
    const Sandbox sandbox;
    CSWFileValidator validator(sandbox.Write("letter", BytesOf("Dear reader, this is no model.")));
    // Not being a model is no error: the file is converted like a container and only its kind
    // stays unknown.
    EXPECT_TRUE(validator.Validate());
    EXPECT_EQ(validator.GetFileType(), eSWFileUnknown);
    EXPECT_THAT(sandbox.TempFiles(), testing::ElementsAre(PathOf(validator.GetSolidWorks2015DocFile())));
}

}  // namespace
