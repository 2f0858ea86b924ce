/*
 * Restores small sample documents under faults (cut files, a full disk, no temporary folder, hosts
 * that lack, refuse or throw) and checks the result code and what reached the host. SetUp records
 * an undamaged restore in `whole`, each test then measures its faulty runs against that or against
 * fixed codes, and TearDown restores the same file again. State left behind by a fault therefore
 * shows up as a difference at the end, even if the faulty run itself gave an accepted result.
 */
#include <gmock/gmock.h>

#include "access/file_validator.h"
#include "host/file_io.h"
#include "restore/sld_display_list.h"
#include "tests/support/counting_host.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"
#include "tests/support/host_faults.h"
#include "tests/support/recording_host.h"
#include "tests/support/sample_documents.h"

namespace {

namespace fs = std::filesystem;
using support::Bytes;
using support::HostFault;
using testing::IsEmpty;

constexpr unsigned kVersion = 8000;

struct Sample {
    const char* name;
    support::Document (*make)();
    bool is3D;
    /// The distance between the lengths at which the sample is cut or its disk is full.
    std::size_t step;
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName builds the test names from
// it, so every sample name must be unique and usable within an identifier.
void PrintTo(const Sample& sample, std::ostream* stream) {
    *stream << sample.name;
}

/// After each fault, the undamaged document must give what it gave before, and no temporary file may have stayed.
class Robustness : public testing::TestWithParam<Sample> {
protected:
    struct Outcome {
        int result;
        /// The triangles of a model, or the shapes of a sheet.
        std::size_t geometry;
        std::wstring tree;
        std::vector<std::wstring> texts;
        /// The overlays, the properties and the links.
        std::size_t extras;

        // Compares all members, so `outcome != whole` and the check in TearDown also notice a lost
        // overlay, property or link.
        bool operator==(const Outcome&) const = default;
    };

    // The reference run must hold geometry and extras; otherwise comparisons such as "not more
    // geometry than the whole" would pass without testing anything.
    void SetUp() override {
        whole = Record(path);
        ASSERT_EQ(whole.result, kRestored);
        ASSERT_GT(whole.geometry, 0U);
        ASSERT_GT(whole.extras, 0U);
    }

    void TearDown() override {
        EXPECT_TRUE(Record(path) == whole);
        EXPECT_THAT(sandbox.TempFiles(), IsEmpty());
    }

    /// As a host does it: a container is converted first, and the converted file is removed afterwards.
    static int Restore(unsigned handle, qorx& table, const std::wstring& file) {
        CSWFileValidator validator(file);
        validator.Validate();
        // An empty name means that no conversion took place, and then the given file itself is
        // restored.
        const std::wstring& converted = validator.GetSolidWorks2015DocFile();
        CSLDOptions options;
        options.buildAnnotations = true;
        long version = 0;
        const int result = CSLDDisplayList(handle, &table, converted.empty() ? file : converted, L"Sample")
                               .Restore(0, nullptr, nullptr, 1, nullptr, version, GetParam().is3D, &options);
        if (!converted.empty()) QorUnlinkW(converted.c_str());
        return result;
    }

    static Outcome Record(const std::wstring& file) {
        support::RecordingHost host;
        const int result = Restore(host.Handle(), host.table, file);
        // Shapes and triangles go into one sum, so the same field serves sheets and models.
        std::size_t geometry = host.shapes.size();
        for (const auto& body : host.bodies) geometry += body.triangles.size();
        return {result, geometry, host.Tree(), host.AllTexts(),
                host.overlays.size() + host.fileProperties.size() + host.navigationLinks.size()};
    }

    // Members are initialised in this order: `path` is made by writing `document` into `sandbox`,
    // so both must be declared before it.
    support::Sandbox sandbox;
    const support::Document document = GetParam().make();
    const std::wstring path = document.WriteCompoundFile(sandbox.Path("sample"));
    Outcome whole{};
};

TEST_P(Robustness, WithoutATemporaryFolderNothingIsRestored) {
    // Written while the temporary folder still exists, so that only the restores below run without
    // it.
    const std::wstring container = document.WriteContainer(sandbox.Path("container"));
    fs::remove(sandbox.TempFolder());
    // The codes differ because the container has to be converted before its display lists can be
    // looked for, while the compound file goes straight to the restore.
    EXPECT_EQ(Record(path).result, kNoDisplayLists);
    EXPECT_EQ(Record(container).result, kNotADocument);
    // TearDown restores once more and lists this folder, so it has to be back by then.
    fs::create_directory(sandbox.TempFolder());
}

#ifndef _WIN32
TEST_P(Robustness, AFullDiskFailsTheRestoreOrCostsOnlyExtras) {
    Outcome outcome{};
    // Starts with an empty outcome, which differs from `whole` because SetUp demands geometry. The
    // room then grows by ten steps a round, for the drawing 0, 230, 460 and so on, until a restore
    // loses nothing.
    for (std::size_t room = 0; outcome != whole; room += 10 * GetParam().step) {
        {
            // The inner scope lifts the limit before the folder is checked and before the next
            // round.
            const support::FullDisk disk(room);
            outcome = Record(path);
        }
        ASSERT_THAT(sandbox.TempFiles(), IsEmpty()) << room;
        // Also bounds the loop: the complete outcome must be reached with less room than the
        // document itself takes.
        ASSERT_LT(room, fs::file_size(support::PathOf(path)));
        if (outcome.result == kRestored) {
            EXPECT_EQ(outcome.texts, whole.texts) << room;
        }
    }
}
#endif

TEST_P(Robustness, AHostMayLackOrRefuseAnyOperation) {
    for (const HostFault fault : {HostFault::kMissing, HostFault::kRefuses}) {
        // Copied from a host that is gone after this statement. The table gathers one more fault
        // in each round and is used only after the loop, when its operations no longer lead to the
        // counting host.
        qorx allBroken = support::CountingHost().table;
        for (std::size_t operation = 0; operation < support::kOperationCount; ++operation) {
            support::CountingHost host;
            support::AddFonts(host.table);
            support::BreakOperation(host.table, operation, fault);
            support::BreakOperation(allBroken, operation, fault);
            EXPECT_EQ(Restore(host.Handle(), host.table, path), kRestored) << operation;
            // One broken operation must not keep the restore from calling the others.
            EXPECT_GT(host.counts.calls, 0U) << operation;
        }
        EXPECT_EQ(Restore(1, allBroken, path), kRestored);
    }
}

TEST_P(Robustness, AHostThatRefusesBodiesOrTrianglesGetsTheRest) {
    // Pointers to members let one loop body set either switch on a fresh host.
    for (const auto refusal : {&support::RecordingHost::refuseBodies, &support::RecordingHost::refuseTriangles}) {
        support::RecordingHost host;
        host.*refusal = true;
        EXPECT_EQ(Restore(host.Handle(), host.table, path), kRestored);
        EXPECT_EQ(host.AllTexts(), whole.texts);
        EXPECT_EQ(host.Tree().empty(), whole.tree.empty());
        // `at(0)` throws for a body without faces, so a body that was kept must still have its
        // first face, only without triangles.
        for (const auto& body : host.bodies) EXPECT_THAT(body.faces.at(0).triangles, IsEmpty());
    }
}

TEST_P(Robustness, AHostThatThrowsFailsTheRestore) {
    int failures = 0;
    for (std::size_t operation = 0; operation < support::kOperationCount; ++operation) {
        support::CountingHost host;
        support::AddFonts(host.table);
        support::BreakOperation(host.table, operation, HostFault::kThrows);
        // The document does not need every operation.
        const int result = Restore(host.Handle(), host.table, path);
        EXPECT_THAT(result, testing::AnyOf(kRestored, kRestoreFailed)) << operation;
        failures += result == kRestoreFailed;
    }
    // A lower bound, so the test cannot pass when the exceptions never come up through the
    // restore.
    EXPECT_GE(failures, 8);
}

TEST_P(Robustness, AFileCutShortFailsOrKeepsItsGeometry) {
    const Bytes file = support::ReadFile(support::PathOf(path));
    // The lengths are 0, step, 2 * step and so on, always below the full size; with a step of 1,
    // the part is cut at every byte.
    for (std::size_t size = 0; size < file.size(); size += GetParam().step) {
        const Outcome outcome = Record(sandbox.Write("cut", {file.data(), file.data() + size}));
        // A cut may cost texts or extras, but a restore that reports success must have all the
        // geometry.
        if (outcome.result == kRestored) {
            EXPECT_EQ(outcome.geometry, whole.geometry) << size;
        }
    }
}

// A container keeps the records before the one that was cut, so the streams after it are simply absent.
TEST_P(Robustness, AContainerCutShortKeepsTheRecordsBeforeTheCut) {
    const Bytes file = document.Container();
    for (std::size_t size = 0; size < file.size(); size += GetParam().step) {
        const Outcome outcome = Record(sandbox.Write("cut", {file.data(), file.data() + size}));
        EXPECT_THAT(outcome.result, testing::AnyOf(kRestored, kRestoreFailed, kNotADocument, kNoDisplayLists)) << size;
        // Less geometry is allowed here even on success, unlike for a cut compound file.
        EXPECT_LE(outcome.geometry, whole.geometry) << size;
        EXPECT_THAT(sandbox.TempFiles(), IsEmpty()) << size;
    }
}

TEST_P(Robustness, DisplayListsCutShortFail) {
    support::Document cut = document;
    // Only this stream is shortened, in a copy of the document, and an intact compound file is
    // written around it. The stream must exist, since the result of the search is used unchecked.
    Bytes& stream =
        std::ranges::find(cut.streams, support::kDisplayListsName, [](auto& named) { return named.first; })->second;
    // The condition keeps the unsigned subtraction from wrapping and the stream from becoming
    // empty: with a step of 23, 50 bytes become 27, then 4, and the loop ends.
    while (stream.size() > GetParam().step) {
        stream.resize(stream.size() - GetParam().step);
        EXPECT_EQ(Record(cut.WriteCompoundFile(sandbox.Path("cut"))).result, kRestoreFailed) << stream.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, Robustness,
                         testing::Values(Sample{"Part", [] { return support::SamplePart(kVersion); }, true, 1},
                                         Sample{"Assembly", [] { return support::SampleAssembly(kVersion); }, true, 7},
                                         Sample{"Drawing", [] { return support::SampleDrawing(kVersion); }, false, 23}),
                         testing::PrintToStringParamName());

}  // namespace
