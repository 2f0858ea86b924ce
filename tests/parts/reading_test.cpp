/*
 * Writes the bytes of stored tessellation data by hand or with the model writer, reads them back
 * as objects, and checks both the values and how far the reader got. Most tests go through `Read`,
 * which fails unless the object takes exactly the bytes written, so a test can prove a layout
 * without looking at a value. The objects belong to the fixture's pool and outlive the call that
 * read them. The last test instead follows the release of visual properties shared between faces.
 */
#include <vector>

#include "model/entity.h"
#include "parts/wire_frame.h"
#include "tests/parts/stored_object.h"

namespace {

using support::ArchiveWriter;
using Reading = StoredObjectTest;

// Puts the four header fields before the data, which is all zeros, and returns the writer so that
// calls can be nested. `Array(writer, 4, 3)` gives 16 bytes of header and 12 of data.
ArchiveWriter& Array(ArchiveWriter& writer, int elementSize, int count) {
    return writer.DWords({elementSize, 100, 1, count}).Zeros(elementSize * count);
}

TEST_F(Reading, StaysInStepOnBothSidesOfEveryVersionGate) {
    support::Part part = support::Cuboid({1, 2, 3});
    part.colour = {0x0000FF};
    part.bodies[0].faces[5].colour = {0x00FF00};
    const support::Assembly assembly{
        {part},
        {{.name = L"A-1@Top", .part = 0, .displayMode = 2},
         {.name = L"A-2@Top", .part = 0, .placement = {{4, 5, 6}}, .colour = {{0xFF0000, 0.5}}},
         {.name = L"Sub-1@Top", .isSubAssembly = true, .members = {0, 1}}}};

    // Each gate is tried from both sides, as 997 and 998 for instance. A field that writer and
    // reader gate differently shifts all that follows, which shows in the values below or in the
    // bytes left over.
    for (const unsigned gate : {630,  731,  817,  931,  990,  998,  1182, 1254, 1271, 1276, 1287, 1332, 1674, 2012,
                                2090, 2091, 2107, 2131, 2305, 2407, 2597, 2673, 2891, 3182, 3183, 3196, 3551, 3959,
                                4056, 4199, 4221, 4286, 4292, 4458, 4477, 4528, 4611, 4862, 5121, 8000, 8800, 9000}) {
        for (const unsigned version : {gate - 1, gate}) {
            SCOPED_TRACE(version);
            const auto components = Stored(assembly, version).GetComponents();
            ASSERT_EQ(components.size(), 3U);
            const moViewerComponentData_c& second = components[1]->component;
            EXPECT_EQ(second.name, L"A-2@Top");
            EXPECT_EQ(second.placement.translation.y, 5);
            EXPECT_EQ(second.visualProperties->material.transparency, 0.5);
            // Both components name part 0, so they must share one object instead of holding a copy
            // each.
            EXPECT_EQ(components[0]->part, components[1]->part);
            EXPECT_EQ(components[1]->part->GetActiveDisplayState() != nullptr, version >= 998);
            // A vertex takes three floats, so index 11 is the z of the fourth one (3 * 3 + 2),
            // here the height of the cuboid.
            EXPECT_EQ(FaceOf(*components[1]->part, 5).record.GetVertices()[11], 3);
            EXPECT_TRUE(components[2]->IsSubAssembly());
        }
    }
}

// Has no expectations of its own: the check in `Read` that nothing remains is the test. 2417 and
// 2418 lie on the two sides of one gate, and 9000 takes the newer branch throughout.
TEST_F(Reading, PassesOverEveryOptionalRecordOfAFace) {
    for (const unsigned version : {2417, 2418, 9000}) {
        SCOPED_TRACE(version);
        const bool old = version < 9000;
        ArchiveWriter writer(version);
        const auto arrays = [&writer](int count) {
            while (count-- > 0) Array(writer, 4, 3);
        };
        writer.DWords({0, 0});
        arrays(old ? 8 : 6);
        writer.DWords({1, 2}).Float(1).Float(2).DWords({0, 0}).Box().Zeros(old ? 8 : 0).DWord(0);  // values, bounds
        arrays(old ? 1 : 0);
        writer.Zeros(32).DWord(1);
        arrays(1);
        writer.DWord(1);
        arrays(2);
        // The flags are written before `Array` runs, as they are its argument. An element size of
        // 70000 does not fit in 16 bits.
        if (!old) Array(writer.DWords({1, 0}), 70000, 1);
        writer.DWords({1, 0, 0});  // the auxiliary record
        arrays(2);
        writer.DWord(0);
        arrays(3);
        if (version >= 2418) writer.DWord(1).Zeros(72);
        if (old) writer.NullObject();
        if (!old) writer.DWords({0, 0, 0, 0, 2, 1, 7, 2, 7, 0});
        Read<uoTempFaceTessData_c>(writer);
    }
}

// Varies one thing at a time from a face that reads well, so that each refusal has a single cause.
// The defaults of 12 floats are just enough for the four vertices of one strip.
TEST_F(Reading, RefusesAFaceWhoseArraysDoNotHoldItsStrips) {
    struct Case {
        const char* fault;
        int stripCount;
        std::vector<int> lengths;
        int vertexFloats = 12;
        int normalFloats = 12;
        int elementSize = 4;
    };
    const auto read = [this](const Case& face) {
        ArchiveWriter writer(629);
        writer.DWords({0, face.stripCount, 4, 100, 1}).DWord(face.lengths.size());
        for (const int length : face.lengths) writer.DWord(length);
        Array(Array(writer, face.elementSize, face.vertexFloats), 4, face.normalFloats);
        Read<uoTempFaceTessData_c>(writer.DWords({0, 0, 0}).Box().Double(0).NullObject());
    };
    // Only the first `stripCount` lengths matter: the 1000 lies beyond the single strip and must
    // not be added to the vertices needed.
    EXPECT_NO_THROW(read({"none", 1, {4, 1000}}));
    // Several cases would pass a careless sum. -3 + 7 is 4, which 12 floats can hold; twice
    // INT32_MAX plus 5 wraps to 3 in 32 bits; 48 elements of one byte fill as much space as 12
    // floats. Strips of 1 and 4 vertices need 15 floats.
    for (const Case& face : std::vector<Case>{{"negative count", -1, {4}},
                                              {"more strips than lengths", 2, {4}},
                                              {"negative length", 2, {-3, 7}},
                                              {"lengths that wrap around", 3, {INT32_MAX, INT32_MAX, 5}},
                                              {"short strips count too", 2, {1, 4}},
                                              {"few vertices", 1, {4}, 11},
                                              {"few normals", 1, {4}, 12, 11},
                                              {"vertices of bytes", 1, {4}, 48, 12, 1}}) {
        EXPECT_THROW(read(face), fakemfc::CArchiveException) << face.fault;
    }
}

TEST_F(Reading, AFaceWhoseErrorWasCaughtHasNoStrips) {
    // The first element catches the error of its member, a face whose first array exceeds the stream.
    ArchiveWriter writer(629);
    writer.Count(2).Object("moDrawing_c").Object("uoTempFaceTessData_c");
    // The face claims 1000 strips and an array of 1000 elements, but only the reference follows.
    // That reference, the second element of the body, leads to the same half-read face.
    writer.DWords({0, 1000, 4, 100, 1, 1000}).Reference(writer.LastObject());
    const auto faces = Read<uoTempBodyTessData_c>(writer).GetFaces();
    ClearEntityReadError();
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0]->record.stripCount, 0);
}

TEST_F(Reading, ElementsOfAnotherClassAndRepeatedOnesBecomeNull) {
    ArchiveWriter writer(629);
    writer.Count(4).Object("uoTempBodyTessData_c");
    // Taken before the face is written, because `LastObject` would then name the face.
    const auto body = writer.LastObject();
    writer.Count(3).Object("uoTempFaceTessData_c");
    const auto face = writer.LastObject();
    support::WriteFace(writer, {});
    // The body's three slots are the face, the same face again and the body itself, so one face
    // remains. The part's four slots are the body, its repetition, a null and an object of another
    // class.
    writer.Reference(face).Reference(body);
    writer.Reference(body).NullObject().Object("suObArray").Count(0);

    const auto& part = Read<uoTempPartTessData_c>(writer);
    // `getNumBodies` counts the slots, nulls included, while `GetBodies` gives only the bodies
    // that are there.
    EXPECT_EQ(part.getNumBodies(), 4);
    ASSERT_EQ(part.GetBodies().size(), 1U);
    EXPECT_EQ(part.GetBodies()[0]->GetFaces().size(), 1U);
}

TEST_F(Reading, WireFrameComponents) {
    ArchiveWriter writer(629);
    writer.Count(1).Object("uoTempAssemblyWFRData_c").String(L"A-1@Top").Xform().Box().NullObject().NullObject();
    writer.DWord(1).DWords({0, 0, 0, 1}).Float(1).Float(2).Float(3).DWord(0);

    const auto* record = dynamic_cast<uoTempAssemblyWFRData_c*>(Read<uoTempAssemblyWFRDataArray_c>(writer).GetAt(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->component.name, L"A-1@Top");
    EXPECT_EQ(record->edges.at(0).GetPoint(0).z, 3);
}

TEST_F(Reading, AnOptionalArrayFollowsItsFlag) {
    ArchiveWriter writer;
    writer.DWord(1).Count(2).NullObject().NullObject().DWord(0);
    fakemfc::CArchive archive(m_sandbox.Write("archive", writer.Data()).c_str());
    suObArray* array = nullptr;
    suObArray::ReadOptional(archive, &array);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetSize(), 2);
    // The pointer still holds the first array, so this shows that a zero flag sets it to null and
    // does not merely leave it alone.
    suObArray::ReadOptional(archive, &array);
    EXPECT_EQ(array, nullptr);
}

TEST_F(Reading, CleanUpReleasesTheExplicitPropertiesOfFacesOnce) {
    auto& assembly = Stored({{support::Cuboid({1, 1, 1})}, {{.part = 0}, {.part = 0}, {}}});
    // The copy refers to the same face objects as the assembly. It keeps them within reach after
    // the assembly has dropped its components, and the pool keeps them alive.
    uoTempPartTessData_c part = *assembly.GetComponents()[0]->part;
    moVisualProperties_c* const shared = Properties(1);
    FaceOf(part, 0).explicitProperties = FaceOf(part, 1).explicitProperties = shared;
    suObArray taken;
    // An entry put in beforehand shows that the call replaces the contents: the size is 1
    // afterwards, not 2. The properties appear once although two faces hold them and two
    // components lead to the part.
    taken.Add(nullptr);
    assembly.getVisPropsForDelete(taken);
    ASSERT_EQ(taken.GetSize(), 1);
    EXPECT_EQ(taken.GetAt(0), shared);
    EXPECT_EQ(FaceOf(part, 1).explicitProperties, nullptr);

    FaceOf(part, 0).explicitProperties = shared;
    assembly.cleanUpFaceVizProps();
    // `Unregister` gives false for what is no longer registered, so the clean-up has already taken
    // the properties out.
    EXPECT_FALSE(g_VisPropsRegistry.Unregister(shared));
    assembly.cleanUpPartTessellationData();
    EXPECT_TRUE(assembly.GetComponents().empty());

    moVisualProperties_c* const other = FaceOf(part, 2).explicitProperties = Properties(2);
    FaceOf(part, 0).explicitProperties = FaceOf(part, 3).explicitProperties = shared;
    part.getVisPropsForDelete(taken);
    // Faces 0, 2 and 3 hold `shared`, `other` and `shared`, which gives two entries in the order
    // of first appearance.
    ASSERT_EQ(taken.GetSize(), 2);
    EXPECT_EQ(taken.GetAt(0), shared);
    EXPECT_EQ(taken.GetAt(1), other);
    FaceOf(part, 2).explicitProperties = other;
    part.cleanUpPartTessellationData();
    EXPECT_FALSE(g_VisPropsRegistry.Unregister(other));
    EXPECT_EQ(part.getNumBodies(), 0);
}

}  // namespace
