/*
 * Runs the viewer on part and assembly documents made up by the tests, and checks its report,
 * summary, exports, dumps, messages and exit status. A test builds a Document or plain bytes,
 * saves them in its sandbox and passes the path to the viewer together with its options. Status 0
 * stands for success, 1 for a document or output that failed, and 2 for wrong usage.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/support/document_writer.h"
#include "tests/support/expected_report.h"
#include "tests/support/model_writer.h"
#include "tests/viewer/run_viewer.h"

namespace {

namespace fs = std::filesystem;
using support::Bytes;
using support::Document;
using testing::HasSubstr;
using testing::Not;

const std::wstring kDisplayLists = L"Contents\\DisplayLists";

// The version goes into the document and into its display-list stream, so the two agree. The
// default part is a box of 10 by 20 by 30 mm.
Document PartDocument(unsigned version = 7000, const support::Part& part = support::Cuboid({0.01, 0.02, 0.03})) {
    return support::MakeDocument("moPart_c", version).Add(kDisplayLists, support::PartStream(version, part));
}

/// A red cube of 10 mm at the origin, and a hidden one a metre away.
Document AssemblyDocument() {
    // A name is a path from the top, each step with its instance number and its parent:
    // "Sub-1@Top/Cube-1@Sub" is Cube 1 inside Sub 1. Both components use part 0, so there is one
    // body with two instances.
    const support::Assembly assembly{
        {support::Cuboid({0.01, 0.01, 0.01})},
        {{.name = L"Sub-1@Top/Cube-1@Sub", .part = 0, .colour = support::Colour{0x0000FF}},
         {.name = L"Cube-2@Top", .part = 0, .placement = {{1.0, 0.0, 0.0}}, .visible = false}}};
    return support::MakeDocument("moAssembly_c", 9000)
        .Add(kDisplayLists, support::AssemblyStream(9000, assembly))
        .Add(support::kSummaryStreamName, support::PropertySet({{"Material", std::string("6061")}}));
}

class ViewerModel : public testing::Test {
protected:
    // Without a name, a second document saved in the same test replaces the first.
    std::string Save(const Document& document, const std::string& name = "document.sldprt") const {
        document.WriteCompoundFile(m_sandbox.Path(name));
        return m_sandbox.Path(name);
    }
    // Writes the bytes as they are, for files that are cut short or are no compound file.
    std::string Save(const Bytes& bytes, const std::string& name) const {
        m_sandbox.Write(name, bytes);
        return m_sandbox.Path(name);
    }
    ViewerRun View(const std::vector<std::string>& arguments) const { return RunViewer(m_sandbox, arguments); }

    support::Sandbox m_sandbox;
};

TEST_F(ViewerModel, ReportsHiddenComponentsTooAndEachBodyOnce) {
    // The 12 triangles are those of the one cube, counted once for its two instances. The bounds
    // take in the hidden cube, which ends at 1.0 + 0.01 m.
    const auto expected = nlohmann::json::parse(R"({
        "kind": "assembly", "modelVersion": 9000, "displayListVersion": 9000, "result": 1,
        "model": {"bodies": 1, "triangles": 12, "components": 2, "instances": 2,
                  "bounds": [0.0, 0.0, 0.0, 1.01, 0.01, 0.01]},
        "properties": {"Material": "6061"}, "annotations": {"entities": 0}})");
    const ViewerRun run = View({Save(AssemblyDocument()), "--json", "--annotations"});
    EXPECT_THAT(support::ReportComparison(run.Report(), expected).Differences(), testing::IsEmpty());
}

TEST_F(ViewerModel, SummarisesAConvertedDocumentUnderItsOwnName) {
    // The file's name becomes the root of the tree, in place of the "Top" stored in the component
    // names. The dump folder and its parent do not exist yet, so the viewer has to create both.
    const ViewerRun run = View({Save(AssemblyDocument().Container(), "Gerät.sldasm"), "--dump", m_sandbox.Path("a/b")});
    EXPECT_EQ(run.output,
              "SolidWorks assembly, model version 9000, display-list version 9000\n\n"
              "Gerät\n  Sub<1>\n    Cube<1>: 12 triangles\n  Cube<2>: 12 triangles (hidden)\n\n"
              "Properties:\n  Material: 6061\n");
    // The backslash in the stream's name becomes an underscore, which keeps the dump a single file
    // in the folder.
    EXPECT_TRUE(fs::exists(m_sandbox.Path("a/b/Gerät.sldasm_Contents_DisplayLists.dump")));
}

TEST_F(ViewerModel, ExportsTheVisibleComponents) {
    const std::string document = Save(AssemblyDocument());
    // The extension is in capitals on purpose, as its case must not matter.
    ASSERT_EQ(View({document, "-o", m_sandbox.Path("model.STL")}).status, 0);
    const Solid solid = ReadStl(m_sandbox.Path("model.STL"));
    // Twelve facets are one cube, so the hidden one is left out. The STL is in millimetres: a side
    // of 10 and a volume of 1000.
    EXPECT_EQ(solid.facets, 12U);
    EXPECT_NEAR(solid.bounds.max.x, 10.0, 1e-4);
    EXPECT_NEAR(solid.volume, 1000.0, 1e-2);

    // The VRML file stays in metres: 0.01000 is a corner of the visible cube, and 1.01000 could
    // only come from the hidden one.
    ASSERT_EQ(View({document, "-o", m_sandbox.Path("model.wrl")}).status, 0);
    EXPECT_THAT(
        ReadText(m_sandbox.Path("model.wrl")),
        testing::AllOf(testing::StartsWith("#VRML V1.0 ascii\n"), HasSubstr("0.01000,"), Not(HasSubstr("1.01000")),
                       testing::ContainsRegex("diffuseColor +1.00000 +0.00000 +0.00000")));
}

TEST_F(ViewerModel, CopesWithADeepTreeAndNamesThatAreNoText) {
    // The escape character must not reach the terminal and turns into a space, and the lone
    // surrogate into U+FFFD. With two spaces of indentation, the expected line therefore starts
    // with three.
    std::wstring path = L"\x1b[2J\xD800@Top";
    // Nests the component 20000 levels deep, which whatever builds, walks or prints the tree has
    // to endure.
    for (int level = 0; level < 20000; ++level) path += L"/A@B";
    const support::Assembly assembly{{support::Cuboid({1.0, 1.0, 1.0})}, {{.name = path, .part = 0}}};
    const ViewerRun run = View({Save(
        support::MakeDocument("moAssembly_c", 7000).Add(kDisplayLists, support::AssemblyStream(7000, assembly)))});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output.substr(0, 200), HasSubstr("\n   [2J\uFFFD\n"));
}

TEST_F(ViewerModel, SaysWhyADocumentCannotBeShown) {
    const auto firstHalf = [](Bytes bytes) {
        bytes.resize(bytes.size() / 2);
        return bytes;
    };
    // A display list that breaks off in the middle, used below both in a container and as a stream
    // of an intact compound file.
    const Bytes shortStream = firstHalf(support::PartStream(7000, support::Cuboid({1.0, 1.0, 1.0})));
    // Pairs a path with the reason that has to end the error message. The cases run from files
    // that are missing or foreign, through documents without usable display data, to damage at
    // different depths.
    const struct {
        std::string document;
        const char* reason;
    } cases[] = {
        {m_sandbox.Path("miss\ning"), "no such file"},
        {Save(Bytes(), "empty"), "not a SolidWorks document"},
        {Save(Bytes(5000, 'x'), "foreign"), "not a SolidWorks document"},
        {Save(Document().Add(L"WordDocument", {1}), "letter"), "not a SolidWorks document"},
        {m_sandbox.TempFolder(), "not a SolidWorks document"},
        {Save(support::MakeDocument("moPart_c", 10000).Container(), "new"), "saved by a release newer than 2016"},
        {Save(support::MakeDocument("moPart_c", 7000), "bare"), "saved without display data"},
        {Save(firstHalf(support::ReadFile(Save(PartDocument()))), "cut file"), "damaged"},
        {Save(firstHalf(support::ContainerWriter().Stream("Contents/Config-0", shortStream).Data()), "cut container"),
         "damaged"},
        {Save(PartDocument().Add(kDisplayLists, shortStream), "cut stream"), "damaged"},
        {Save(support::MakeDocument("moPart_c", 7000).Add(kDisplayLists + L"__ZLB", Bytes(99, 7)), "noise"), "damaged"},
    };
    for (const auto& [document, reason] : cases) {
        SCOPED_TRACE(document);
        const ViewerRun run = View({document, "--json", "-o", m_sandbox.Path("out.stl")});
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, testing::EndsWith(std::string(": ") + reason + "\n"));
        // A failed document still gives a report that can be read, with a result of zero or less,
        // and leaves no output file behind.
        EXPECT_LE(run.Report().at("result"), 0);
        EXPECT_FALSE(fs::exists(m_sandbox.Path("out.stl")));
    }
}

TEST_F(ViewerModel, AModelWithoutTrianglesFailsOnlyWhenItIsToBeWritten) {
    // The part has a display list but nothing in it, which differs from a document without one:
    // showing it succeeds, and only the export has nothing to write.
    const std::string document = Save(PartDocument(7000, {}));
    const ViewerRun shown = View({document});
    EXPECT_EQ(shown.status, 0);
    EXPECT_THAT(shown.output, HasSubstr("stores no triangles"));
    EXPECT_EQ(View({document, "-o", m_sandbox.Path("out.stl")}).status, 1);
    EXPECT_FALSE(fs::exists(m_sandbox.Path("out.stl")));
}

TEST_F(ViewerModel, SaysWhatItCannotWrite) {
    const std::string document = Save(PartDocument());
    // Nothing can be created below a regular file, whatever rights the user running the test has.
    const std::string belowAFile = document + "/out.stl";
    for (const char* option : {"-o", "--dump"}) {
        const ViewerRun run = View({document, option, belowAFile});
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, HasSubstr("cannot write " + belowAFile));
    }
}

TEST_F(ViewerModel, AWriteThatFailsHalfwayLeavesTheEarlierFile) {
    support::Assembly assembly{{support::Cuboid({1.0, 1.0, 1.0})}, {}};
    // One hundred components repeat the same body. The stream holds it once, but written out as
    // text the model outgrows the stream's size.
    assembly.components.assign(100, {.name = L"Cube-1@Top", .part = 0});
    const Bytes stream = support::AssemblyStream(7000, assembly);
    const std::string document = Save(support::MakeDocument("moAssembly_c", 7000).Add(kDisplayLists, stream));
    fs::create_directory(m_sandbox.Path("out"));
    const std::string output = Save(Bytes{'o', 'l', 'd'}, "out/model.wrl");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files up to the size of the stream can still be written, and the longer model breaks off
    // partway. The hard limit stays as it was, since a lowered one could not be raised again
    // without privileges.
    const rlimit roomForTheStream{stream.size(), usual.rlim_max};
    // The limit covers this process and those it starts, so it is lifted right after the run,
    // before the test does anything else.
    setrlimit(RLIMIT_FSIZE, &roomForTheStream);
    const ViewerRun run = View({document, "-o", output});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(run.errors, HasSubstr("cannot write " + output));
    EXPECT_EQ(ReadText(output), "old");
    // The earlier file is the only entry, so no half-written one was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_sandbox.Path("out")), {}), 1);
}

TEST_F(ViewerModel, RefusesWrongUsage) {
    const std::string document = Save(PartDocument());
    // Sheet numbers and pictures belong to drawings, so even "--sheet 1" and a PNG are refused for
    // a part.
    const std::vector<std::string> cases[] = {
        {},
        {document, document},
        {document, "--colour"},
        {document, "--sheet", "0"},
        {document, "--sheet", "1"},
        {document, "-o", m_sandbox.Path("out.obj")},
        {document, "-o", m_sandbox.Path("out.png")},
    };
    for (const auto& arguments : cases) EXPECT_EQ(View(arguments).status, 2) << testing::PrintToString(arguments);
    EXPECT_THAT(View({"--help"}).output, HasSubstr("--project-models"));
}

}  // namespace
