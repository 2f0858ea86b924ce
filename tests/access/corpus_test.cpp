/*
 * Runs the validator, the stream dump and the property reader over real documents from a corpus
 * folder, and skips where the machine has none. The first test takes its documents and
 * expectations from `expected.json`; the second converts the documents it finds and lets GSF
 * confirm the streams that `ReadStreams` gives. `RealDocument` validates and opens a document for
 * the first test. Both tests also demand that something was compared, so a corpus without suitable
 * documents fails instead of passing unnoticed.
 */
#include <fstream>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "access/file_properties.h"
#include "access/file_validator.h"
#include "access/stream_dump.h"
#include "access/stream_extraction.h"
#include "access/string_conversion.h"
#include "tests/platform/compound_tools.h"
#include "tests/support/files.h"

namespace {

using namespace support;

/// A real document, converted where it has to be.
struct RealDocument {
    // `Validate` has to come first, since it makes the converted file. A document in the older
    // format has none, and its original path is opened instead.
    explicit RealDocument(const std::filesystem::path& original) : validator(Wide(original)) {
        EXPECT_TRUE(validator.Validate());
        converted = TempFile(validator.GetSolidWorks2015DocFile());
        path = converted.IsEmpty() ? Wide(original) : converted.Path();
        EXPECT_TRUE(storage.OleOpenFile(path));
    }

    CSWFileValidator validator;
    // The validator does not remove the file it made, so this member takes it over.
    TempFile converted;
    std::wstring path;
    // Declared last and so destroyed first, before `converted` goes.
    CQorOleStorage storage;
};

// Gives the properties as a map from name to text, empty for a document without a summary stream.
std::map<std::string, std::string> PropertiesOf(RealDocument& document) {
    const auto& names = document.storage.GetStreamNames();
    const auto summary = std::find_if(names.begin(), names.end(), IsSummaryStreamName);
    if (summary == names.end()) return {};
    const TempFile file = ExtractStream(document.storage, *summary);
    QorProperties properties;
    CSolidWorksFileProperties(file.Path().c_str()).GetProperties(properties, document.validator.GetmoVersion());
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : properties) {
        // Names and values pass through wide text and back, so they are compared in the UTF-8 that
        // `wstring2string` writes. A value that is not a `std::string` makes the cast throw.
        texts[wstring2string(string2wstring(name))] =
            wstring2string(string2wstring(boost::any_cast<std::string>(value)));
    }
    return texts;
}

TEST(Corpus, EveryDocumentGivesItsDisplayListsAndProperties) {
    const auto corpus = CorpusFolder();
    if (!corpus) GTEST_SKIP() << "this machine has no corpus";
    const Sandbox sandbox;
    // A missing or broken file makes the parser throw, which fails the test.
    const auto expectations = nlohmann::json::parse(std::ifstream(*corpus / "expected.json"));
    std::set<ESWStreamType> encodings;
    std::size_t comparedProperties = 0;

    for (const auto& [name, expected] : expectations.items()) {
        SCOPED_TRACE(name);
        // Lives for one round, so the converted file of a document is gone before the next one is
        // opened.
        RealDocument document(*corpus / name);
        SolidWorksStreamUtils utils(document.path.c_str(), document.validator.GetmoVersion());
        SSolidWorksStream lists(FindStreamName(document.storage.GetStreamNames(), L"Contents\\DisplayLists", {}));
        // A document with result 1 is dumped even if no stream was found: the empty name has a
        // type outside the three expected below, so its absence cannot go unnoticed.
        if (expected.value("result", 0) == 1 || !lists.name.empty()) {
            EXPECT_TRUE(utils.DumpStream(lists));
            encodings.insert(utils.GetStreamType(lists.name));
        }

        const auto properties = PropertiesOf(document);
        // Only the listed properties have to be there; a document may have more, and one without a
        // list adds no comparison.
        for (const auto& property : expected.value("properties", std::map<std::string, std::string>())) {
            EXPECT_THAT(properties, testing::Contains(property));
            ++comparedProperties;
        }
    }
    // A set is sorted, so the order is that of the enumerators. Each of the three encodings must
    // occur in the corpus at least once.
    EXPECT_THAT(encodings,
                testing::ElementsAre(eSWStreamDisplayLists, eSWStreamZipDisplayLists, eSWStreamZLBDisplayLists));
    EXPECT_GT(comparedProperties, 0U);
    EXPECT_THAT(sandbox.TempFiles(), testing::IsEmpty());
}

#ifndef _WIN32
TEST(Corpus, GsfReadsWhatTheDocumentsAreConvertedTo) {
    const auto corpus = CorpusFolder();
    if (!corpus) GTEST_SKIP() << "this machine has no corpus";
    const Sandbox sandbox;
    int compared = 0;
    for (const auto& document : DocumentsIn(*corpus)) {
        CSWFileValidator validator(Wide(document));
        // The result is ignored on purpose: a document that is refused or needs no conversion has
        // no converted file and is passed over below.
        validator.Validate();
        const TempFile converted(validator.GetSolidWorks2015DocFile());
        if (converted.IsEmpty()) continue;
        SCOPED_TRACE(document.filename());
        const std::optional<Streams> streams = ReadStreams(converted.Path());
        // Ends the test at once, as the streams are dereferenced next; the destructor of
        // `converted` still runs.
        ASSERT_TRUE(streams);
        EXPECT_FALSE(streams->empty());
        ExpectGsfReads(PathOf(converted.Path()), *streams);
        ++compared;
    }
    EXPECT_GT(compared, 0);
}
#endif

}  // namespace
