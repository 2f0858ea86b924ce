/*
 * Checks the restore of parts and assemblies: result codes, the tree and bodies built in the host,
 * and what is collected in the options. A test puts display lists into a document, writes it as a
 * compound file in the sandbox, and then runs Restore, or Check, which looks at a document without
 * building it. Results arrive in the members `host`, `options`, `version` and `view`. The fixture
 * does not empty the host between restores, so bodies, trees and properties add up within a test.
 */
#include <gmock/gmock.h>

#include "access/file_validator.h"
#include "host/file_io.h"
#include "restore/sld_display_list.h"
#include "tests/support/display_list_writer.h"
#include "tests/support/document_writer.h"
#include "tests/support/files.h"
#include "tests/support/model_writer.h"
#include "tests/support/recording_host.h"

namespace {

using support::Bytes;
using support::Colour;
using support::Document;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const wchar_t* kDisplayLists = L"Contents\\DisplayLists";

// Both components use part 0, so the assembly needs a single body. The second differs from the
// first in being moved by 5 and coloured, and in having neither a configuration nor a model name.
support::Assembly TwoBlocks() {
    return {{support::Cuboid({1, 2, 3})},
            {{.name = L"Block-1@Top", .part = 0, .configuration = L"Long", .modelName = L"block"},
             {.name = L"Block-2@Top", .part = 0, .placement = {{5, 0, 0}}, .colour = Colour{0x0000FF, 0.5}}}};
}

Document PartDocument(unsigned version, const support::ModelSettings& settings = {}) {
    return support::MakeDocument("moPart_c", version)
        .Add(kDisplayLists, support::PartStream(version, support::Cuboid({1, 2, 3}), settings));
}

Document AssemblyDocument(unsigned version, const support::Assembly& assembly = TwoBlocks(),
                          const support::ModelSettings& settings = {}) {
    return support::MakeDocument("moAssembly_c", version)
        .Add(kDisplayLists, support::AssemblyStream(version, assembly, settings));
}

class ModelRestore : public testing::Test {
protected:
    // Restoring a model must leave no temporary file at all, unlike a drawing, whose overlays keep
    // theirs.
    void TearDown() override { EXPECT_THAT(sandbox.TempFiles(), IsEmpty()); }

    // The last argument stands for the document's original name, so the root node is called gear
    // whatever the file on disk is called.
    CSLDDisplayList Open(const std::wstring& path) {
        return {host.Handle(), &host.table, path, L"D:\\cad\\gear.SLDASM"};
    }
    CSLDDisplayList Open(const Document& document) {
        return Open(document.WriteCompoundFile(sandbox.Path("gear.sld")));
    }

    // The list is taken by value, while `version` and `options` belong to the fixture and keep
    // their values until the next restore.
    int Restore(CSLDDisplayList list, int want3D = 1) {
        return list.Restore(0, nullptr, nullptr, 1, nullptr, version, want3D, &options);
    }
    int Restore(const Document& document) { return Restore(Open(document)); }
    bool Check(const Document& document) { return Open(document).Check(version, view); }

    support::Sandbox sandbox;
    support::RecordingHost host;
    CSLDOptions options;
    // No document has this version, so a test can tell whether a call has written to it.
    long version = -1;
    CQorTransform view;
};

// The settings fill the optional parts of the stream, such as views, annotations and named views,
// since a block that is empty could hide a reader that is out of step.
TEST_F(ModelRestore, ReadsInStepOnBothSidesOfEveryGate) {
    const support::ModelSettings settings{.colour = Colour{0x112233},
                                          .views = {{}, {}},
                                          .annotations =
                                              [](auto& writer) {
                                                  support::DisplayItems().Line({}, {1, 0, 0}).WriteTo(writer);
                                              },
                                          .namedViews = 2};
    std::size_t bodies = 0;
    for (const unsigned gate : {630, 767, 773, 931, 1900, 2375, 2999, 3229, 4043, 4590, 8000, 8800, 9000}) {
        for (const unsigned stored : {gate - 1, gate}) {
            SCOPED_TRACE(stored);
            EXPECT_EQ(Restore(PartDocument(stored, settings)), kRestored);
            EXPECT_EQ(Restore(AssemblyDocument(stored, TwoBlocks(), settings)), kRestored);
            EXPECT_EQ(version, stored);
            // Each round adds two bodies: one for the part and one for the assembly, whose two
            // components share theirs.
            ASSERT_EQ(host.bodies.size(), bodies += 2);
            // A cuboid has 6 faces of 2 triangles.
            EXPECT_EQ(host.bodies.back().triangles.size(), 12U);
            EXPECT_EQ(options.entries.back().colour, 0x0000FFU);
        }
    }
}

// Versions from 629 to 9000 are accepted, and the stored version is handed back even if it is
// refused. A packed display list that cannot be unpacked counts as none. A document of another
// class is turned down although it has the stream.
TEST_F(ModelRestore, SaysWhyItCannot) {
    EXPECT_EQ(Restore(PartDocument(628)), kRestoreFailed);
    EXPECT_EQ(Restore(PartDocument(9001)), kRestoreFailed);
    EXPECT_EQ(version, 9001);
    EXPECT_EQ(Restore(support::MakeDocument("moPart_c", 7000)), kNoDisplayLists);
    EXPECT_EQ(Restore(support::MakeDocument("moPart_c", 7000).Add(L"Contents\\DisplayLists__ZLB", Bytes(40, 1))),
              kNoDisplayLists);
    EXPECT_EQ(Restore(support::MakeDocument("moOther_c", 7000).Add(kDisplayLists, {})), kNotADocument);
    EXPECT_EQ(Restore(Open(support::Wide(sandbox.Path("missing")))), kNotADocument);
    EXPECT_EQ(Restore(Open(sandbox.Write("foreign", Bytes(100, 'x')))), kNotADocument);

    // A container has to be converted by the validator first. Restoring it directly is refused,
    // but its version can still be told.
    CSLDDisplayList unconverted = Open(PartDocument(8000).WriteContainer(sandbox.Path("container")));
    EXPECT_EQ(Restore(unconverted), kNotADocument);
    EXPECT_EQ(version, 8000);
    EXPECT_FALSE(unconverted.Check(version, view));
    EXPECT_THAT(host.bodies, IsEmpty());
}

TEST_F(ModelRestore, TheRootIsNamedAfterTheDocumentAlsoWhenAConvertedFileIsRestored) {
    CSWFileValidator validator(AssemblyDocument(8000).WriteContainer(sandbox.Path("Top Assembly.SLDASM")));
    ASSERT_TRUE(validator.Validate());
    const std::wstring converted = validator.GetSolidWorks2015DocFile();
    ASSERT_FALSE(converted.empty());
    // Uses a host of its own for each call, so that the tree holds one root; the name is what
    // stands before the first bracket.
    const auto rootName = [&](const wchar_t* name) {
        support::RecordingHost recorder;
        CSLDDisplayList list(recorder.Handle(), &recorder.table, converted, name);
        EXPECT_EQ(list.Restore(0, nullptr, nullptr, 1, nullptr, version, 1, &options), kRestored);
        const std::wstring tree = recorder.Tree();
        return tree.substr(0, tree.find(L'('));
    };
    EXPECT_EQ(rootName(L"/home/ann/Top Assembly.SLDASM"), L"Top Assembly");
    // Without a name, the file that is restored gives it.
    std::wstring file;
    QORwsplitpath(converted.c_str(), nullptr, nullptr, &file, nullptr);
    EXPECT_EQ(rootName(L""), file);
    // The converted file is for the caller to remove, and TearDown expects no temporary files.
    QorUnlinkW(converted.c_str());
}

TEST_F(ModelRestore, TheLastOfTwoDisplayListsCountsAndEndsTheSearchForProperties) {
    // The first list is four zero bytes and the second a real part, so the one body proves that
    // the second was used. The material is present in the summary but must not be reported;
    // ASecondRestoreGivesTheSameAndOptionsMayBeNull shows that it is with a single list.
    const Document document =
        PartDocument(7000)
            .Add(kDisplayLists, Bytes(4, 0))
            .Add(std::wstring(kDisplayLists) + L"_2", support::PartStream(7000, support::Cuboid({1, 2, 3})))
            .Add(support::kSummaryStreamName, support::PropertySet({{"Material", std::string("6061")}}));
    EXPECT_EQ(Restore(document), kRestored);
    EXPECT_EQ(host.bodies.size(), 1U);
    EXPECT_THAT(host.fileProperties, IsEmpty());
}

// Having nothing to show is not an error for Restore, but Check answers false. The three parts
// stand for tessellation switched off, an empty stream and one of four zero bytes.
TEST_F(ModelRestore, ADocumentWithoutTessellationRestoresToNothing) {
    for (const Document& document :
         {PartDocument(7000, {.hasTessellation = false}), PartDocument(7000).Add(kDisplayLists, {}),
          PartDocument(7000).Add(kDisplayLists, Bytes(4, 0))}) {
        EXPECT_EQ(Restore(document), kRestored);
        EXPECT_FALSE(Check(document));
    }
    EXPECT_THAT(options.entries, IsEmpty());
    EXPECT_EQ(Restore(AssemblyDocument(7000, TwoBlocks(), {.hasTessellation = false})), kRestored);
    // The components are still entered in the options, although no node is built for them.
    EXPECT_EQ(options.entries.size(), 2U);
    EXPECT_EQ(host.Tree(), L"");
}

TEST_F(ModelRestore, AStreamThatEndsEarlyFailsBeforeAnythingIsBuilt) {
    const Bytes whole = support::AssemblyStream(7000, TwoBlocks());
    for (const std::size_t size : {std::size_t{2}, std::size_t{100}, whole.size() / 2, whole.size() - 1}) {
        const Document cut = AssemblyDocument(7000).Add(kDisplayLists, {whole.data(), whole.data() + size});
        EXPECT_EQ(Restore(cut), kRestoreFailed) << size;
        // Check needs no more than the front of the stream: 100 bytes are too few, half of the
        // stream is enough.
        EXPECT_EQ(Check(cut), size > 100) << size;
    }
    // The stream is read to its end before the host is called, so a failure cannot leave half a
    // model there.
    EXPECT_THAT(host.bodies, IsEmpty());
}

TEST_F(ModelRestore, CheckGivesTheLastViewAndCallsNoHost) {
    const support::ModelSettings settings{.views = {{{1, 0, 0}}, {{0, 2, 0}}}};
    EXPECT_FALSE(Check(support::MakeDocument("moDrawing_c", 7000).Add(kDisplayLists, Bytes(4, 0))));
    EXPECT_TRUE(Check(AssemblyDocument(7000, TwoBlocks(), settings)));
    EXPECT_TRUE(Check(PartDocument(1008, settings)));
    // Of the two views the last one counts, and it moves the origin to (0, 2, 0).
    EXPECT_EQ(view * CQorPoint(), CQorPoint(0, 2, 0));
    // Check leaves the version alone even when it succeeds.
    EXPECT_EQ(version, -1);
    EXPECT_THAT(host.bodies, IsEmpty());
}

TEST_F(ModelRestore, ASecondRestoreGivesTheSameAndOptionsMayBeNull) {
    CSLDDisplayList list = Open(
        PartDocument(7000).Add(support::kSummaryStreamName, support::PropertySet({{"Material", std::string("6061")}})));
    EXPECT_EQ(Restore(list), kRestored);
    // With null options the host is served as before, and `options` keeps the one entry of the
    // first restore.
    EXPECT_EQ(list.Restore(0, nullptr, nullptr, 1, nullptr, version, 1, nullptr), kRestored);
    EXPECT_EQ(host.Tree(), L"gear(#) gear(#)");
    // Name and value both reach the host with a blank at the end.
    const auto material = std::pair<std::wstring, std::wstring>(L"Material ", L"6061 ");
    EXPECT_THAT(host.fileProperties, ElementsAre(material, material));
    ASSERT_EQ(options.entries.size(), 1U);
    // The part has no colour of its own, and this grey is the default.
    EXPECT_EQ(options.entries[0].colour, 0xC0C0C0U);
}

TEST_F(ModelRestore, TheOptionsCollectComponentsAndNodes) {
    support::Assembly assembly = TwoBlocks();
    assembly.components.push_back({.name = L"Gone-1@Top", .part = 0, .level = -1});
    assembly.components.push_back({.name = L"Sub-1@Top", .isSubAssembly = true, .members = {0, 1}});
    EXPECT_EQ(Restore(AssemblyDocument(7000, assembly)), kRestored);

    // The instance number moves from "Block-1@Top" into angle brackets, and a configuration
    // follows in round ones. The component at level -1 and the subassembly get no node.
    EXPECT_EQ(host.Tree(), L"gear(Block<1> (Long)(#) Block<2>(#))");
    ASSERT_EQ(options.entries.size(), 3U);
    // The first field joins model name and configuration by "::", which stands alone if both are
    // empty. A component without a colour has 0xFFFF here.
    EXPECT_THAT(options.entries[0], testing::FieldsAre(L"block::Long", testing::_, L"Block-1@Top", 0xFFFF, 0.0));
    EXPECT_THAT(options.entries[1], testing::FieldsAre(L"::", testing::_, L"Block-2@Top", 0x0000FF, 0.5));
    EXPECT_EQ(options.entries[1].transform * CQorPoint(), CQorPoint(5, 0, 0));
    ASSERT_EQ(options.groups.size(), 3U);
    // A group's id is the index of its node in the host, and both must carry the same name.
    EXPECT_EQ(host.nodes.at(options.groups[2].id).Name(), options.groups[2].name);
}

// Without 3D, or with tessellation and annotations both off, a restore succeeds and creates no
// entity. Annotations can be built by themselves, and then no component is entered in the options.
TEST_F(ModelRestore, BuildsOnlyWhatIsAskedFor) {
    const Document document =
        PartDocument(7000, {.annotations = [](auto& writer) {
                         support::DisplayItems().Font(L"Arial", 0.003).Note({}, L"M6").WriteTo(writer);
                     }});
    EXPECT_EQ(Restore(Open(document), 0), kRestored);
    options.buildTessellation = false;
    EXPECT_EQ(Restore(document), kRestored);
    EXPECT_THAT(host.entities, IsEmpty());
    options.buildAnnotations = true;
    EXPECT_EQ(Restore(document), kRestored);
    EXPECT_THAT(host.AllTexts(), ElementsAre(L"M6"));
    EXPECT_THAT(host.bodies, IsEmpty());
    EXPECT_THAT(options.entries, IsEmpty());

    // Fresh options bring the tessellation back. The restores above made no body, so the two that
    // follow are bodies 0 and 1, the second built after the host switched topology off.
    options = {};
    Restore(document);
    host.boolOptions["MESHBUILDTOPOLOGY"] = 0;
    Restore(document);
    EXPECT_TRUE(host.bodies.at(0).hasTopology);
    EXPECT_FALSE(host.bodies.at(1).hasTopology);
}

}  // namespace
