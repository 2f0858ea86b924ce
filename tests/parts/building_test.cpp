/*
 * Builds stored parts and assemblies through CSLD3DMeshRenderer into a recording host and checks
 * the bodies, nodes and attributes that arrive there. A description is turned into stored objects
 * by Stored, Build walks them, and the renderer calls the functions in the host's table, which
 * note what they are given. The document path names the root node, and the restore options,
 * reached through a global, steer attaching and placing and collect the groups. Colours are stored
 * with red in the lowest byte, so 0x0000FF is red.
 */
#include <array>
#include <cstdlib>

#include <gmock/gmock.h>

#include "model/restore_state.h"
#include "parts/mesh_renderer.h"
#include "tests/parts/stored_object.h"
#include "tests/support/recording_host.h"

namespace {

using support::Cuboid;
using testing::ElementsAre;
using testing::Pair;
using Ids = std::array<long, 3>;

constexpr mek::Color kRed{0xFF, 0, 0};
constexpr mek::Color kGreen{0, 0xFF, 0};
constexpr mek::Color kBlue{0, 0, 0xFF};
constexpr mek::Color kGrey{0xC0, 0xC0, 0xC0};

class Building : public StoredObjectTest {
protected:
    // Build reads both globals, so they must be set before a test body runs. The destructor clears
    // them because m_options dies with the fixture and the pointer would dangle.
    Building() {
        g_pRestoreOptions = &m_options;
        g_strDocPath = L"C:\\models\\Doc.sldasm";
    }
    ~Building() override {
        g_pRestoreOptions = nullptr;
        g_strDocPath.clear();
    }

    /// Components of these names, which all show one part.
    void BuildNamed(const std::vector<std::wstring>& names) {
        support::Assembly assembly{{PartOfStrips({3})}};
        for (const auto& name : names) assembly.components.push_back({name, 0});
        Stored(assembly).Build(&m_renderer, nullptr, nullptr, true);
    }

    mek::Color ColourOf(const std::wstring& node) const {
        return m_host.NodeNamed(node).Attribute<mek::Color>(JORB_ATTRIB_COLOUR);
    }

    // Has to be declared before the renderer, whose initialiser takes the handle and table of this
    // member.
    support::RecordingHost m_host;
    CSLDOptions m_options;
    // The literal is split because a hex escape takes in all hex digits that follow, so \x9F and e
    // would become one escape. The name is UTF-8 here and arrives at the host as wide characters.
    QorProperties m_properties{
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         std::string("M6")}};
    CSLD3DMeshRenderer m_renderer{m_host.Handle(), &m_host.table, true, true, &m_properties};
};

TEST_F(Building, StripsBecomeTrianglesOfOneOrientationAndAShortStripConsumesNothing) {
    Stored(PartOfStrips({2, 6, 3})).Build(&m_renderer);

    const support::RecordedBody& body = m_host.bodies.at(0);
    // The strip of two makes no triangle and uses no vertex number, so the strip of six starts at
    // 1. Every second triangle swaps its corners to keep one orientation: (3, 1, 2), then (3, 2,
    // 4). The last strip continues with 7 to 9.
    EXPECT_THAT(body.triangles, ElementsAre(Ids{3, 1, 2}, Ids{3, 2, 4}, Ids{5, 3, 4}, Ids{5, 4, 6}, Ids{9, 7, 8}));
    EXPECT_THAT(body.faces.at(0).triangles, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(body.vertices.front(), CQorPoint(0, 0, 3));
    EXPECT_EQ(body.vertices.back(), CQorPoint(8, 0, 3));
    EXPECT_EQ(body.normals, std::vector(9, CQorPoint(0, 0, 1)));
    // Space is reserved for what is really built: 6 + 3 vertices and 4 + 1 triangles, without the
    // strip of two.
    EXPECT_EQ(body.reservedVertices, 9U);
    EXPECT_EQ(body.reservedTriangles, 5U);
    EXPECT_TRUE(body.released && body.hasTopology && body.finished);
    EXPECT_EQ(m_host.Tree(), L"");
}

TEST_F(Building, APartBecomesANodeWithItsBodiesAndTheDocumentsProperties) {
    // A part without bodies reports 0 and leaves the bounding box as it was.
    EXPECT_EQ(Stored(support::Part{}).Build(&m_renderer, nullptr), 0);
    EXPECT_EQ(m_renderer.GetBoundingBox(), CQorRange());

    support::Part part = Cuboid({1, 2, 3});
    part.bodies.push_back(Cuboid({4, 1, 1}).bodies[0]);
    EXPECT_EQ(Stored(part).Build(&m_renderer, nullptr), 1);

    EXPECT_EQ(m_host.Tree(), L"Doc(# #)");
    EXPECT_EQ(m_host.NodeNamed(L"Doc").kind, kQorPartNode);
    EXPECT_EQ(ColourOf(L"Doc"), kGrey);
    EXPECT_EQ(m_host.NodeNamed(L"Doc").Attribute<QorProperties>(JORB_ATTRIB_FILE_PROPERTIES).size(), 1U);
    // Name and value each reach the host with a space added at the end.
    EXPECT_THAT(m_host.fileProperties, ElementsAre(Pair(L"Gr\u00F6\u00DFe ", L"M6 ")));
    EXPECT_EQ(m_options.groups.at(0).name, L"Doc");
    // The union of both cuboids: x comes from the second, y and z from the first.
    EXPECT_EQ(m_renderer.GetBoundingBox(), CQorRange({0, 0, 0}, {4, 2, 3}));
    // Each body's range is filled in one that starts at the origin.
    for (const support::RecordedBody& body : m_host.bodies) EXPECT_THAT(body.rangesGiven, ElementsAre(CQorRange()));
}

TEST_F(Building, ColoursComeFromTheActiveDisplayStateOrElseFromTheOnlyOne) {
    struct Case {
        std::int32_t colouredState;
        bool found;
    };
    // The active state is 3. Colours stored for 3 match it, -1 stands for colours that belong to
    // no particular state and still apply, and those of state 4 are ignored in favour of the
    // properties passed in.
    for (const Case& state : {Case{3, true}, Case{-1, true}, Case{4, false}}) {
        SCOPED_TRACE(state.colouredState);
        support::Part part = Cuboid({1, 1, 1});
        part.colour = {0x0000FF};
        part.bodies[0].faces[0].colour = {0xFF0000, 0.25};
        part.colouredState = state.colouredState;
        part.activeState = 3;
        support::RecordingHost host;
        CSLD3DMeshRenderer renderer(host.Handle(), &host.table, false, true, nullptr);
        Stored(part).Build(&renderer, Properties(0x00FF00));

        const auto& faces = host.bodies.at(0).faces;
        EXPECT_EQ(host.NodeNamed(L"Doc").Attribute<mek::Color>(JORB_ATTRIB_COLOUR), state.found ? kRed : kGreen);
        EXPECT_EQ(faces.at(0).colour, state.found ? 0xFF0000 : kQorNoColour);
        // The host is given 1 minus the stored value, so 0.25 becomes 0.75 and a face without a
        // colour of its own gets 1.
        EXPECT_EQ(faces.at(0).translucency, state.found ? 0.75 : 1.0);
        EXPECT_EQ(faces.at(1).colour, kQorNoColour);
    }
}

TEST_F(Building, ExplicitPropertiesTakePrecedenceOverDisplayStates) {
    support::Part description = PartOfStrips({3});
    description.colour = description.bodies[0].faces[0].colour = {0x0000FF};
    auto& part = Stored(description);
    // Set on the stored objects after they are made. Both the part and its face also have a
    // display-state colour, which must lose.
    part.explicitProperties = Properties(0x00FF00);
    FaceOf(part, 0).explicitProperties = Properties(0xFF0000);
    part.Build(&m_renderer, nullptr);
    EXPECT_EQ(ColourOf(L"Doc"), kGreen);
    EXPECT_EQ(m_host.bodies.at(0).faces.at(0).colour, 0xFF0000);
}

TEST_F(Building, WithoutColoursOnlyAPartsNodeKeepsItsTranslucency) {
    support::Part part = PartOfStrips({3});
    part.colour = part.bodies[0].faces[0].colour = {0x0000FF, 0.25};
    CSLD3DMeshRenderer renderer(m_host.Handle(), &m_host.table, false, false, nullptr);
    Stored(part).Build(&renderer, nullptr);
    // The same part inside an assembly: the component's node gets no translucency, while the node
    // of the part built alone does.
    Stored({{part}, {{L"A@Top", 0}}}).Build(&renderer, nullptr, nullptr, true);

    EXPECT_FALSE(m_host.bodies.at(0).hasTopology);
    EXPECT_EQ(m_host.bodies.at(0).faces.at(0).colour, kQorNoColour);
    EXPECT_FALSE(m_host.NodeNamed(L"Doc").attributes.contains(JORB_ATTRIB_COLOUR));
    EXPECT_EQ(m_host.NodeNamed(L"Doc").Attribute<double>(JORB_ATTRIB_TRANSLUCENCY), 0.75);
    EXPECT_FALSE(m_host.NodeNamed(L"A").attributes.contains(JORB_ATTRIB_TRANSLUCENCY));
}

TEST_F(Building, WhatTheHostRefusesIsLeftOut) {
    const auto& part = Stored(PartOfStrips({4}));
    m_host.refuseBodies = true;
    part.Build(&m_renderer, nullptr);
    m_host.refuseBodies = false;
    m_host.refuseTriangles = true;
    part.Build(&m_renderer, nullptr);
    // A refused body leaves an empty node behind, and refused triangles leave a body whose face is
    // empty. Neither stops the build.
    EXPECT_EQ(m_host.Tree(), L"Doc() Doc(#)");
    EXPECT_TRUE(m_host.bodies.at(0).faces.at(0).triangles.empty());

    qorx nothing;
    CSLD3DMeshRenderer renderer(1, &nothing, true, true, &m_properties);
    // The result counts what was built from the part, so it is 1 even when the table has no
    // functions to call.
    EXPECT_EQ(part.Build(&renderer, nullptr), 1);
}

TEST_F(Building, AnUnexpectedNumberOfHostObjectsIsGivenBack) {
    // Static because the lambda is stored as a plain function pointer and cannot capture a local.
    static std::array<support::RecordedBody, 2> made;
    m_host.table.QORX_CreateObjects = [](unsigned, int, int, int, int, IQorObject*** objects, int* count, int) {
        *objects = static_cast<IQorObject**>(std::calloc(made.size(), sizeof(void*)));
        // The count serves as the index too, so this relies on the caller passing it in as 0.
        for (auto& body : made) (*objects)[(*count)++] = &body;
        return true;
    };
    EXPECT_EQ(CreateBodyBuilder(m_host.Handle(), &m_host.table), nullptr);
    EXPECT_TRUE(made[0].released && made[1].released);
}

TEST_F(Building, ASecondStartGoesOnWithTheOpenBody) {
    // Ending a body that was never started has no effect.
    m_renderer.EndBody();
    m_renderer.StartBody(0, 5);
    m_renderer.StartBody(3, 1);
    ASSERT_EQ(m_host.bodies.size(), 1U);
    // The sizes of the first start stand, here 0; the 3 of the second is not applied to the open
    // body.
    EXPECT_EQ(m_host.bodies[0].reservedTriangles, 0U);
}

TEST_F(Building, ComponentNamesBecomeTheTree) {
    // A name is a path of parts such as P-1@A, and the root after the first @ gives way to the
    // document's name. The number follows the last hyphen, so B-C-1 becomes B-C<1>, and a slash
    // splits only after an @, which keeps 1/4 nut whole. A repeated path starts a second root, and
    // an empty name puts the body directly below the root.
    const std::vector<std::pair<std::vector<std::wstring>, std::wstring>> cases{
        {{}, L""},
        {{L"A-1@R/P-1@A", L"A-1@R/P-2@A", L"P-3@R", L"A-2@R/B-C-1@A/P@B"},
         L"Doc(A<1>(P<1>(#) P<2>(#)) P<3>(#) A<2>(B-C<1>(P(#))))"},
        {{L"P-1@R", L"P-1@R"}, L"R(P<1>(#)) Doc(P<1>(#))"},
        {{L"1/4 nut-1@R/"}, L"Doc(1/4 nut<1>(#))"},
        {{L"no at sign"}, L"Doc((#))"},
        {{L""}, L"Doc(#)"},
    };
    for (const auto& [names, tree] : cases) {
        // Keeps the host's own first node and drops what the previous case built below it.
        m_host.nodes.resize(1);
        m_host.nodes[0].children.clear();
        BuildNamed(names);
        EXPECT_EQ(m_host.Tree(), tree);
        // One open node is left, so each node that was opened has been closed again.
        EXPECT_EQ(m_host.openNodes.size(), 1U);
    }
}

TEST_F(Building, ComponentsShareTheBodiesOfTheirPartAndKeepTheirOwnAttributes) {
    support::Part green = Cuboid({1, 1, 1});
    green.colour = {0x00FF00};
    const auto& assembly =
        Stored({{green, Cuboid({2, 2, 2})},
                {{.name = L"A-1@Top", .part = 0, .configuration = L"Long", .displayMode = 3, .displayModeFlag = true},
                 {.name = L"B-1@Top", .part = 1, .visible = false},
                 {.name = L"A-2@Top", .part = 0, .placement = {{1, 2, 3}, 2.0}, .colour = {{0x0000FF, 0.25}}},
                 {.name = L"Empty-1@Top"},
                 {.name = L"Left-1@Top", .part = 0, .level = -1},
                 {.name = L"Sub-1@Top", .part = 0, .isSubAssembly = true}}});
    // The list holds names as they are stored, not as the tree shows them.
    const std::vector<mek::BasicString<wchar_t>> hidden{L"Empty-1@Top"};
    assembly.Build(&m_renderer, Properties(0xFF0000), &hidden, true);

    EXPECT_EQ(m_host.Tree(), L"Doc(A<1> (Long)(#) B<1>(#) A<2>(#) Empty<1>())");
    // Parts are converted once: A<1> and A<2> hold the same body, which is why their children
    // share an id.
    EXPECT_EQ(m_host.bodies.size(), 2U);
    EXPECT_EQ(m_host.fileProperties.size(), 1U);
    EXPECT_EQ(m_options.groups.size(), 5U);
    const auto& first = m_host.NodeNamed(L"A<1> (Long)");
    const auto& second = m_host.NodeNamed(L"A<2>");
    EXPECT_EQ(m_host.NodeNamed(L"Doc").kind, kQorAssemblyNode);
    EXPECT_EQ(first.kind, kQorPartNode);
    EXPECT_EQ(first.children.at(0).id, second.children.at(0).id);
    // Scale goes before the move: (1, 0, 0) doubles to (2, 0, 0) and moves by (1, 2, 3).
    EXPECT_EQ(second.children.at(0).placement * CQorPoint(1, 0, 0), CQorPoint(3, 2, 3));
    EXPECT_EQ(ColourOf(L"A<1> (Long)"), kGreen);
    EXPECT_EQ(ColourOf(L"B<1>"), kBlue);
    EXPECT_EQ(ColourOf(L"A<2>"), kRed);
    EXPECT_EQ(second.Attribute<double>(JORB_ATTRIB_TRANSLUCENCY), 0.75);
    EXPECT_EQ(first.Attribute<unsigned>(JORB_ATTRIB_DISPLAY_MODE), 32U);
    EXPECT_FALSE(second.attributes.contains(JORB_ATTRIB_DISPLAY_MODE));
    EXPECT_TRUE(first.Attribute<bool>(JORB_ATTRIB_VISIBLE));
    EXPECT_FALSE(m_host.NodeNamed(L"B<1>").Attribute<bool>(JORB_ATTRIB_VISIBLE));
    EXPECT_FALSE(m_host.NodeNamed(L"Empty<1>").Attribute<bool>(JORB_ATTRIB_VISIBLE));

    // A host builds again, and outside a restore.
    g_pRestoreOptions = nullptr;
    support::RecordingHost host;
    CSLD3DMeshRenderer renderer(host.Handle(), &host.table, true, true, nullptr);
    assembly.Build(&renderer, nullptr, nullptr, false);
    // Now the component at level -1 is built as well, while the subassembly still is not.
    EXPECT_EQ(host.Tree(), L"Doc(A<1> (Long)(#) B<1>(#) A<2>(#) Empty<1>() Left<1>(#))");
}

TEST_F(Building, WithoutPlacementsTheRootIsNeitherNamedNorAttached) {
    m_options.placeComponents = false;
    // The root keeps the name Top from the component's path, and the body sits at the origin
    // although a move by (1, 2, 3) is stored.
    Stored({{PartOfStrips({3})}, {{L"A@Top", 0, {{1, 2, 3}}}}}).Build(&m_renderer, nullptr, nullptr, true);
    EXPECT_EQ(m_host.Tree(), L"");
    EXPECT_EQ(m_host.NodeNamed(L"Top").children.size(), 1U);
    EXPECT_EQ(m_host.NodeNamed(L"A").children.at(0).placement * CQorPoint(), CQorPoint());
    EXPECT_TRUE(m_host.fileProperties.empty());
}

TEST_F(Building, TheOptionsCanKeepEveryNodeUnattached) {
    m_options.doNotAttachNodes = true;
    BuildNamed({L"A-1@R/P-1@A", L"P-2@R"});
    Stored(PartOfStrips({3})).Build(&m_renderer, nullptr);
    // Nodes are still created and listed: four for the assembly (root, A<1>, P<1>, P<2>) and one
    // for the part.
    EXPECT_EQ(m_options.groups.size(), 5U);
    for (const auto& node : m_host.nodes) EXPECT_TRUE(node.children.empty());
}

// The flag decides for mode 3, where it picks 32 over 1. An unknown mode returns false but still
// writes 16, so a caller that ignores the result has a usable mode.
TEST(DisplayMode, ConvertsToTheHosts) {
    struct Case {
        int mode;
        bool flag;
        unsigned hostMode;
        bool known;
    };
    for (const Case& entry :
         {Case{0, true, 16, true}, Case{1, false, 16, true}, Case{2, true, 8, true}, Case{3, false, 1, true},
          Case{3, true, 32, true}, Case{6, true, 16, false}, Case{-1, false, 16, false}}) {
        unsigned hostMode = 0;
        EXPECT_EQ(ConvertDispModeSW2QOR(displayModeType{entry.mode}, entry.flag, hostMode), entry.known) << entry.mode;
        EXPECT_EQ(hostMode, entry.hostMode) << entry.mode;
    }
}

}  // namespace
