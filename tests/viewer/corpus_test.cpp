/*
 * Runs the viewer over a folder of real documents and holds the results against expected reports
 * and against STL files exported by the documents' authors. One suite walks the reports in shards,
 * the other compares solids by size and volume. Both skip when the folder is absent.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "tests/support/expected_report.h"
#include "tests/viewer/run_viewer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShards = 8;

bool HoldsDisplayLists(const fs::path& folder) {
    // The default-constructed argument before this predicate is the end iterator of the folder.
    return std::any_of(fs::directory_iterator(folder), {}, [](const fs::directory_entry& dump) {
        return dump.path().filename().string().find("Contents_DisplayLists") != std::string::npos &&
               dump.file_size() > 0;
    });
}

/// In ascending order, because an author's export may have another axis up.
std::array<double, 3> Extents(const Solid& solid) {
    const CQorPoint size = solid.bounds.max - solid.bounds.min;
    std::array extents{size.x, size.y, size.z};
    std::sort(extents.begin(), extents.end());
    return extents;
}

/// The millimetres in that unit of an export which comes nearest to `ratio`.
double NearestUnit(double ratio) {
    constexpr std::array kUnits{1.0, 10.0, 25.4, 1000.0};
    return *std::min_element(kUnits.begin(), kUnits.end(),
                             [ratio](double a, double b) { return std::abs(a - ratio) < std::abs(b - ratio); });
}

class ViewerCorpus : public testing::Test {
protected:
    void SetUp() override {
        const auto folder = support::CorpusFolder();
        // A skip in SetUp keeps the test body from running, so the bodies can rely on m_corpus
        // being set.
        if (!folder) GTEST_SKIP() << "the real documents are not on this machine";
        m_corpus = *folder;
    }

    fs::path m_corpus;
};

class ViewerCorpusShard : public ViewerCorpus, public testing::WithParamInterface<int> {};

TEST_P(ViewerCorpusShard, ReportsWhatIsExpectedAndDumpsTheDisplayLists) {
    const nlohmann::json reports = support::ReadExpectedReports(m_corpus);
    // With fewer reports than shards, some shard would pass without having checked a document.
    ASSERT_GE(reports.size(), kShards);
    int index = 0;
    for (const auto& entry : reports.items()) {
        // The index advances for skipped entries too, which gives each report to exactly one
        // shard: the one at index 10 goes to shard 2.
        if (index++ % kShards != GetParam()) continue;
        SCOPED_TRACE(entry.key());
        const nlohmann::json& expected = entry.value();
        const support::Sandbox sandbox;
        std::vector<std::string> arguments{m_corpus / entry.key(), "--json", "--dump", sandbox.Path("dump")};
        if (expected.contains("annotations")) arguments.emplace_back("--annotations");
        if (expected["kind"] == "drawing") arguments.insert(arguments.end(), {"-o", sandbox.Path("sheets.pdf")});

        const ViewerRun run = RunViewer(sandbox, arguments);
        const bool restores = expected["result"] == 1;
        EXPECT_EQ(run.status, restores ? 0 : 1);
        EXPECT_THAT(support::ReportComparison(run.Report(), expected).Differences(), testing::IsEmpty());
        // A display-list dump is demanded only where the model or drawing is expected to be
        // restored.
        EXPECT_TRUE(!restores || HoldsDisplayLists(sandbox.Path("dump")));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ViewerCorpusShard, testing::Range(0, kShards));

TEST_F(ViewerCorpus, WritesTheSolidThatTheAuthorExported) {
    constexpr double kTolerance = 0.02;
    int compared = 0;
    for (const fs::path& document : support::DocumentsIn(m_corpus)) {
        const fs::path exported = fs::path(document).replace_extension(".stl");
        if (document.extension() != ".sldprt" || !fs::exists(exported)) continue;
        SCOPED_TRACE(document.filename());
        const support::Sandbox sandbox;
        ASSERT_EQ(RunViewer(sandbox, {document, "-o", sandbox.Path("part.stl")}).status, 0);

        const Solid ours = ReadStl(sandbox.Path("part.stl"));
        const Solid theirs = ReadStl(exported);
        // The longest sides decide the unit. If ours measures 50.8 and theirs 2.0, the ratio 25.4
        // picks the inch.
        const double unit = NearestUnit(Extents(ours).back() / Extents(theirs).back());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(Extents(ours)[axis] / (Extents(theirs)[axis] * unit), 1.0, kTolerance);
        }
        // Volume grows with the cube of the unit. Only the author's volume loses its sign, so ours
        // has to come out positive.
        EXPECT_NEAR(ours.volume / (std::abs(theirs.volume) * std::pow(unit, 3)), 1.0, kTolerance);
        ++compared;
    }
    // Without one pair of part and export the loop would pass having compared nothing.
    EXPECT_GT(compared, 0);
}

}  // namespace
