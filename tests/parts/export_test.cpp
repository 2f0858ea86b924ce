/*
 * Checks the three flat outputs of stored parts and assemblies: outlines drawn by the host, STL
 * facets and VRML text. The fixture opens one file and hands it to both writers; a test builds
 * into a writer, then closes the file through Written and compares its content. Strips are read in
 * order here and a short one uses up its vertices, so those after it start further on.
 */
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "parts/stl_writer.h"
#include "parts/vrml_writer.h"
#include "tests/parts/stored_object.h"
#include "tests/support/recording_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

CQorTransform Moved(double x, double y, double z) {
    CQorTransform transform;
    transform.Translate(x, y, z);
    return transform;
}

class Export : public StoredObjectTest {
protected:
    /// The normal and the three corners.
    using Facet = std::array<CQorPoint, 4>;

    Export() {
        QorOpenFileW(support::Wide(m_sandbox.Path("out")).c_str(), &m_file, kQorOpenCreate);
        m_stl.file = m_vrml.file = m_file;
    }
    ~Export() override { QorCloseFile(m_file); }

    // The file must be closed before it is read. The handle is exchanged for none so that the
    // destructor does not close it again, which also means a test can call this once.
    std::string Written() {
        EXPECT_TRUE(QorCloseFile(std::exchange(m_file, kQorNoFile)));
        const support::Bytes bytes = support::ReadFile(m_sandbox.Path("out"));
        return {bytes.begin(), bytes.end()};
    }

    std::vector<Facet> WrittenFacets() {
        // Twelve floats of four bytes and two zero bytes. The writer puts out facets alone,
        // without a file header, so the file size is a multiple of this.
        constexpr std::size_t kFacetSize = 50;
        const std::string bytes = Written();
        EXPECT_EQ(bytes.size(), m_stl.facetCount * kFacetSize);
        std::vector<Facet> facets;
        for (std::size_t at = 0; at + kFacetSize <= bytes.size(); at += kFacetSize) {
            std::array<float, 12> f{};
            std::memcpy(f.data(), &bytes[at], sizeof f);
            facets.push_back({{{f[0], f[1], f[2]}, {f[3], f[4], f[5]}, {f[6], f[7], f[8]}, {f[9], f[10], f[11]}}});
            EXPECT_EQ(bytes.substr(at + sizeof f, 2), std::string(2, '\0'));
        }
        return facets;
    }

    support::RecordingHost m_host;
    CSWMeshToSTL m_stl;
    CSWMeshToVRML m_vrml;

private:
    int m_file = kQorNoFile;
};

TEST_F(Export, TrianglesAreFlattenedThenMovedAndAShortStripIsConsumed) {
    const auto& assembly = Stored({{PartOfStrips({2, 4})}, {{.part = 0, .placement = {.scale = 2}, .level = -1}, {}}});
    assembly.Build2D(m_host.Handle(), &m_host.table, Moved(100, 0, 7), {10, 20, 5});

    ASSERT_EQ(m_host.shapes.size(), 2U);
    // The strip of two is used up, so the first corner is stored vertex (2, 0, 3). Scaled and
    // moved it is (104, 0, 13); z is then flattened to 0 and the offset (10, 20, 5) added.
    const CQorPoint a(114, 20, 5);
    const CQorPoint b(116, 22, 5);
    const CQorPoint c(118, 20, 5);
    // The first point is repeated at the end to close the outline.
    EXPECT_THAT(m_host.shapes[0].points, ElementsAre(a, b, c, a));
    EXPECT_THAT(m_host.shapes[1].points, ElementsAre(b, c, CQorPoint(120, 22, 5), b));
    EXPECT_EQ(m_host.shapes[0].colour, 0xFF0000);
    EXPECT_EQ(m_host.shapes[0].fill, kQorNoColour);
}

// With either function missing nothing is drawn at all, rather than half of it.
TEST_F(Export, DrawingFlatNeedsBothPolygonsAndWidePolylines) {
    const auto& part = Stored(PartOfStrips({3}));
    std::array<qorx, 2> tables{m_host.table, m_host.table};
    tables[0].QORX_DrawPolygon = nullptr;
    tables[1].QORX_DrawWidePolyline = nullptr;
    for (qorx& table : tables) part.Build2D(m_host.Handle(), &table, CQorTransform(), {});
    EXPECT_TRUE(m_host.shapes.empty());
}

TEST_F(Export, StlFacetsAreWoundByTheirMeanNormalAndPreviewedAsStored) {
    support::Part part = PartOfStrips({2, 4});
    part.bodies[0].faces[0].strips[1][0].normal = {3, 0, 4};
    m_stl.host = &m_host.table;
    m_stl.handle = m_host.Handle();
    Stored(part).BuildSTL(0, nullptr, m_stl, Moved(10, 0, 0));

    // The normal is the mean of the corners, (3, 0, 4) and twice (0, 0, 1), which gives (1, 0, 2)
    // without normalising. The stored order of the first triangle turns against it, so two corners
    // are swapped; the second triangle already agrees.
    EXPECT_THAT(WrittenFacets(), ElementsAre(Facet{{{1, 0, 2}, {12, 0, 3}, {14, 0, 3}, {13, 1, 3}}},
                                             Facet{{{0, 0, 1}, {13, 1, 3}, {14, 0, 3}, {15, 1, 3}}}));
    ASSERT_EQ(m_host.shapes.size(), 2U);
    // The preview keeps the stored order and is flattened to z = 0.
    EXPECT_THAT(m_host.shapes[0].points, ElementsAre(CQorPoint(12, 0, 0), CQorPoint(13, 1, 0), CQorPoint(14, 0, 0)));
}

TEST_F(Export, StlOfAnAssemblyEnclosesEveryComponentAlsoAMirroredOne) {
    const support::Placement mirrored{{8, 0, 0}, 2.0, {-1, 0, 0}};
    Stored({{support::Cuboid({1, 2, 3})}, {{.part = 0, .visible = false}, {}, {.part = 0, .placement = mirrored}}})
        .BuildSTL(0, nullptr, m_stl, CQorTransform());

    double volume = 0;
    // Signed volumes of tetrahedra from the origin add up to the enclosed volume only if all
    // facets face outwards. The mirrored cuboid counts 6 x 8 = 48; wound the wrong way it would
    // subtract. The invisible component is exported as well.
    for (const auto& [normal, a, b, c] : WrittenFacets()) volume += a.Dot(b.mult(c)) / 6;
    EXPECT_EQ(m_stl.facetCount, 24U);
    EXPECT_NEAR(volume, 6 + 48, 1e-9);
}

TEST_F(Export, VrmlHasAGroupForAFaceAndNodesForEachStrip) {
    Stored(PartOfStrips({1, 4})).BuildVRML(0, nullptr, m_vrml, Moved(-1.5, 0, 0), 0x0033FF, false);

    const std::string points = "\tCoordinate3 {\n\t\tpoint[\n";
    const std::string end = "\t\t]\n\t}\n";
    const std::string triangles = end +
                                  "\tMaterial {\n\t\tdiffuseColor    1.00000     0.20000     0.00000 \n\t}\n"
                                  "\tIndexedFaceSet {\n\t\tcoordIndex[\n";
    // A strip too short for a triangle still writes its point and an empty index list. Indexes
    // start at 0 for each strip, and the second triangle swaps two of them to keep the
    // orientation.
    EXPECT_EQ(Written(), "\tGroup {\n\n" + points + "\t\t   -1.50000      0.00000      3.00000,\n" + triangles + end +
                             points +
                             "\t\t   -0.50000      1.00000      3.00000,\n"
                             "\t\t    0.50000      0.00000      3.00000,\n"
                             "\t\t    1.50000      1.00000      3.00000,\n"
                             "\t\t    2.50000      0.00000      3.00000,\n" +
                             triangles +
                             "\t\t\t    0,     1,     2,    -1,\n"
                             "\t\t\t    2,     1,     3,    -1,\n" +
                             end + "\t}\n\n");
    EXPECT_EQ(m_vrml.box, CQorRange({-1.5, 0, 3}, {2.5, 1, 3}));
}

TEST_F(Export, VrmlTakesAComponentsColourElseAnExplicitOneAndNeverADisplayStates) {
    support::Part part = PartOfStrips({3});
    part.bodies[0].faces.push_back(part.bodies[0].faces[0]);
    part.colour = part.bodies[0].faces[0].colour = {0x11};
    const auto& assembly = Stored({{part, part}, {{.part = 0}, {}, {.part = 1}, {.part = 1, .colour = {{0xFF}}}}});
    // Components 2 and 3 share this part, so its explicit colours show in the first and are
    // overridden by the component's own colour in the other.
    uoTempPartTessData_c& coloured = *assembly.GetComponents()[2]->part;
    coloured.explicitProperties = Properties(0x33);
    FaceOf(coloured, 1).explicitProperties = Properties(0x66);
    assembly.BuildVRML(0, nullptr, m_vrml, CQorTransform());

    const std::string text = Written();
    const std::string key = "diffuseColor    ";
    std::vector<std::string> reds;
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        reds.push_back(text.substr(at + key.size(), 4));
    }
    // Two faces for each component that has a part: the default 0xC0 gives 0.75, 0x33 gives 0.20,
    // 0x66 gives 0.40 and 0xFF gives 1.00. The display state's 0x11 never appears.
    EXPECT_THAT(reds, ElementsAre("0.75", "0.75", "0.20", "0.40", "1.00", "1.00"));
}

TEST_F(Export, VrmlKeepsTheLargestCoordinatesWhole) {
    // Written without an exponent this number has 309 digits before the point, so the text for a
    // coordinate must not be cut to a fixed width.
    constexpr double kLowest = std::numeric_limits<double>::lowest();
    Stored(PartOfStrips({1})).BuildVRML(0, nullptr, m_vrml, Moved(kLowest, kLowest, kLowest), 0, false);
    EXPECT_THAT(Written(), HasSubstr(".00000,\n\t\t]"));
}

TEST_F(Export, WritersThatAreOffOrHaveNoFileDoNothing) {
    const auto& part = Stored(PartOfStrips({3}));
    // The first round has a file but the writers are off, the second has them on without a file.
    // Each condition alone must be enough to write nothing.
    for (const bool off : {true, false}) {
        m_stl.outputOff = m_vrml.outputOff = off;
        if (!off) m_stl.file = m_vrml.file = kQorNoFile;
        part.BuildSTL(0, nullptr, m_stl, CQorTransform());
        part.BuildVRML(0, nullptr, m_vrml, CQorTransform(), 0, false);
    }
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(m_stl.facetCount, 0U);
    EXPECT_TRUE(m_vrml.box.IsEmpty());
}

}  // namespace
