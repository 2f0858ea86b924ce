/*
 * Restores real documents and compares what the host received with stored expectations. For each
 * document, ReportOn has the validator find its kind and convert it if needed, then passes it to
 * RestoreModel or RestoreDrawing. These run CSLDDisplayList against a RecordingHost, and ModelOf
 * and TextsOf reduce the recording to counts, bounds and texts in a JSON report. The documents are
 * divided among the instances of CorpusShard, which skip when the corpus is absent.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "access/file_validator.h"
#include "access/string_conversion.h"
#include "host/file_io.h"
#include "restore/sld_display_list.h"
#include "tests/support/expected_report.h"
#include "tests/support/files.h"
#include "tests/support/recording_host.h"

// The library's own run through the real documents. Unlike the viewer's it also runs on Windows.
namespace {

using nlohmann::json;
using support::RecordingHost;

// Used both for the remainder test and for the range of parameters, so each document falls to
// exactly one shard.
constexpr int kShards = 4;

json TextsOf(const RecordingHost& host) {
    // Starts as an array so that a document without texts reports an empty list and not null.
    json texts = json::array();
    for (const std::wstring& text : host.AllTexts()) texts.push_back(wstring2string(text));
    return texts;
}

// Triangles are counted once per body, however often it is placed. Instances are counted per
// placement. The bounds apply each placement alone, without those of nodes further up, so for
// nested assemblies they serve for comparison and are not the true extent.
json ModelOf(const RecordingHost& host) {
    std::size_t triangles = 0;
    std::size_t components = 0;
    std::size_t instances = 0;
    CQorRange box = CQorRange::Empty();
    for (const auto& body : host.bodies) triangles += body.triangles.size();
    for (const auto& node : host.nodes) {
        components += node.kind == kQorPartNode ? 1 : 0;
        for (const auto& [id, placement] : node.children) {
            // A child without a body of its own has no vertices to place and is not an instance.
            if (host.nodes[id].body == nullptr) continue;
            ++instances;
            for (const CQorPoint& vertex : host.nodes[id].body->vertices) {
                const CQorPoint placed = placement * vertex;
                // A range whose two corners are equal is a single point and not empty, so the
                // union takes it in.
                box.Union({placed, placed});
            }
        }
    }
    return {{"bodies", host.bodies.size()},
            {"triangles", triangles},
            {"components", components},
            {"instances", instances},
            {"bounds", {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z}}};
}

void RestoreModel(const std::wstring& path, json& report) {
    RecordingHost host;
    CSLDDisplayList document(host.Handle(), &host.table, path, path);
    CSLDOptions options;
    options.buildAnnotations = true;
    long version = 0;
    report["result"] = document.Restore(0, nullptr, nullptr, 1, nullptr, version, 1, &options);
    report["model"] = ModelOf(host);
    report["annotations"]["texts"] = TextsOf(host);
    for (const auto& node : host.nodes) {
        if (!node.attributes.contains(JORB_ATTRIB_FILE_PROPERTIES)) continue;
        for (const auto& [name, value] : node.Attribute<QorProperties>(JORB_ATTRIB_FILE_PROPERTIES)) {
            // JSON text must be UTF-8, so names and values take a detour through wide strings.
            const auto utf8 = [](const std::string& text) { return wstring2string(string2wstring(text)); };
            // The cast throws if a property holds anything but a std::string, which fails the
            // test.
            report["properties"][utf8(name)] = utf8(boost::any_cast<std::string>(value));
        }
    }

    // The report is complete at this point except for reading its result again, so whatever the
    // check and the second restoring add to the host does not change it. The version passed to
    // Check is the one the first restoring stored.
    CQorTransform view;
    EXPECT_TRUE(host.bodies.empty() || document.Check(version, view));
    // Without `want3D` the embedded-object list is read too, and those of real models end early.
    EXPECT_EQ(report["result"], document.Restore(0, nullptr, nullptr, 1, nullptr, version, 0, nullptr));
}

void RestoreDrawing(const std::wstring& path, json& report) {
    std::vector<CQorRange> ranges;
    long version = 0;
    report["result"] =
        CSLDDisplayList(1, nullptr, path, path).Restore(1, &ranges, nullptr, 0, nullptr, version, 0, nullptr);
    // Pages count from 1 and ranges from 0. The first page that fails ends the loop, and its
    // result is the one reported.
    for (int page = 1; page <= std::ssize(ranges) && report["result"] == kRestored; ++page) {
        RecordingHost host;
        report["result"] = CSLDDisplayList(host.Handle(), &host.table, path, path)
                               .Restore(0, nullptr, nullptr, page, nullptr, version, 0, nullptr);
        const auto isNamed = [](const SViewRecord& view) { return !view.name.empty(); };
        const auto isPicture = [](const RecordingHost::Overlay& recorded) {
            // Pictures are told from other overlays by a negative z-order together with the bitmap
            // extension.
            return recorded.overlay.GetZOrder() < 0 && recorded.overlay.GetFile().ends_with(L".bmp");
        };
        report["sheets"].push_back({{"name", wstring2string(host.navigationLinks.at(page).label)},
                                    {"width", ranges[page - 1].max.x},
                                    {"height", ranges[page - 1].max.y},
                                    {"views", std::count_if(host.views.begin(), host.views.end(), isNamed)},
                                    {"pictures", std::count_if(host.overlays.begin(), host.overlays.end(), isPicture)},
                                    {"texts", TextsOf(host)}});
    }
}

json ReportOn(const std::wstring& path) {
    // Indexed by the validator's file type, so the order must match the values of that type.
    constexpr const char* kKinds[] = {"unknown", "part", "assembly", "route", "drawing"};
    CSWFileValidator validator(path);
    validator.Validate();
    // Empty when no conversion took place. It is a reference into the validator, which must
    // therefore outlive its use.
    const std::wstring& converted = validator.GetSolidWorks2015DocFile();
    json report = {{"kind", kKinds[validator.GetFileType()]},
                   {"modelVersion", validator.GetmoVersion()},
                   {"displayListVersion", validator.GetdlVersion()}};
    (validator.GetFileType() == eSWFileDrawing ? RestoreDrawing : RestoreModel)(converted.empty() ? path : converted,
                                                                                report);
    // The converted file is temporary and is removed once the restoring is over. The caller checks
    // that no temporary file remains.
    if (!converted.empty()) QorUnlinkW(converted.c_str());
    return report;
}

class CorpusShard : public testing::TestWithParam<int> {};

TEST_P(CorpusShard, RestoresAsExpected) {
    const auto corpus = support::CorpusFolder();
    if (!corpus) GTEST_SKIP() << "the corpus of real documents is not on this machine";
    const support::Sandbox sandbox;
    // Kept in a variable because items() refers to it throughout the loop. Documents without an
    // expected report are not run.
    const json expected = support::ReadExpectedReports(*corpus);
    int index = 0;
    for (const auto& entry : expected.items()) {
        // The index advances for skipped entries too, so each shard numbers the documents alike.
        // Shard 1 of 4 takes entries 1, 5, 9 and so on.
        if (index++ % kShards != GetParam()) continue;
        SCOPED_TRACE(entry.key());
        const json report = ReportOn(support::Wide(*corpus / entry.key()));
        EXPECT_THAT(support::ReportComparison(report, entry.value()).Differences(), testing::IsEmpty());
        // Checked after each document, while its trace is active, so that a leftover file is
        // blamed on the document that caused it.
        EXPECT_THAT(sandbox.TempFiles(), testing::IsEmpty());
    }
}

// The end of the range is excluded, which gives the shards 0 to 3.
INSTANTIATE_TEST_SUITE_P(Corpus, CorpusShard, testing::Range(0, kShards));

}  // namespace
