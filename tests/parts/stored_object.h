#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "access/archive/archive.h"
#include "access/archive/archive_version.h"
#include "model/visual_properties.h"
#include "parts/assembly_tessellation.h"
#include "parts/body_tessellation.h"
#include "tests/support/files.h"
#include "tests/support/model_writer.h"

/// Reads what a test has written, and keeps the objects until the test ends.
class StoredObjectTest : public testing::Test {
protected:
    ~StoredObjectTest() override { g_VisPropsRegistry.Clear(); }

    /// Expects the object to take all the bytes and no more.
    template <class T>
    T& Read(const support::ArchiveWriter& writer) {
        fakemfc::CArchive archive(m_sandbox.Write("archive", writer.Data()).c_str(), m_pool);
        const moArchiveRecord record(&archive, writer.Version());
        T& object = *m_pool.Create<T>();
        object.Serialize(archive);
        EXPECT_EQ(archive.GetRemaining(), 0U);
        EXPECT_FALSE(archive.HasReadPastEnd());
        return object;
    }

    uoTempPartTessData_c& Stored(const support::Part& part, unsigned version = 9000) {
        support::ArchiveWriter writer(version);
        support::WritePart(writer, part);
        return Read<uoTempPartTessData_c>(writer);
    }

    uoTempAssemblySHDDataArray_c& Stored(const support::Assembly& assembly, unsigned version = 9000) {
        support::ArchiveWriter writer(version);
        support::WriteAssembly(writer, assembly);
        return Read<uoTempAssemblySHDDataArray_c>(writer);
    }

    static moVisualProperties_c* Properties(std::uint32_t colour) {
        moVisualProperties_c* const properties = g_VisPropsRegistry.Create();
        properties->colour = colour;
        return properties;
    }

    static uoTempFaceTessData_c& FaceOf(const uoTempPartTessData_c& part, std::size_t index) {
        return *part.GetBodies().at(0)->GetFaces().at(index);
    }

    support::Sandbox m_sandbox;

private:
    fakemfc::CObjectPool m_pool;
};

/// A part of one face. Vertex i of it, counted through all strips, is (i, i % 2, 3) with the normal (0, 0, 1).
inline support::Part PartOfStrips(std::initializer_list<int> lengths) {
    support::Face face;
    int index = 0;
    for (const int length : lengths) {
        support::Strip& strip = face.strips.emplace_back();
        for (int i = 0; i < length; ++i, ++index) strip.push_back({CQorPoint(index, index % 2, 3), {0, 0, 1}});
    }
    return {.bodies = {{.faces = {face}}}};
}
