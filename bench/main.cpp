/*
 * Command-line benchmark that restores documents against a counting host. `Run` takes the flags
 * out of the arguments, turns folders into lists of files and picks one of four measurements,
 * whose named figures are printed as JSON or as plain lines. The measurements share `Open`, which
 * does one complete restore; scaling feeds it assemblies generated on the spot. A restore that
 * returns false is an error in the scaling run alone. The exit code is 2 for wrong usage and 1 for
 * an exception.
 */
#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "access/file_validator.h"
#include "bench/floor.h"
#include "bench/live_memory.h"
#include "bench/timing.h"
#include "host/file_io.h"
#include "restore/sld_display_list.h"
#include "tests/support/counting_host.h"
#include "tests/support/document_writer.h"
#include "tests/support/files.h"
#include "tests/support/model_writer.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Figures = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: drevanox-bench [--json] PATH...            time against zlib's, for files or folders\n"
    "       drevanox-bench [--json] --memory PATH...   peak memory against 3 x the decoded streams + 32 MB\n"
    "       drevanox-bench [--json] --growth PATH...   memory in use after the first and the last of 20 passes\n"
    "       drevanox-bench [--json] --scaling          time per component of generated assemblies\n";
constexpr double kMegabyte = 1e6;

/// What a host does to show a document. True when it was restored.
bool Open(const fs::path& file, support::CountingHost& host) {
    const std::wstring path = support::Wide(file);
    CSWFileValidator validator(path);
    const bool valid = validator.Validate();
    const std::wstring& converted = validator.GetSolidWorks2015DocFile();
    const bool isDrawing = validator.GetFileType() == eSWFileDrawing;

    CSLDDisplayList document(host.Handle(), &host.table, converted.empty() ? path : converted, path);
    CSLDOptions options;
    std::vector<CQorRange> ranges;
    int sheet = 1;
    int sheetCount = 0;
    long version = 0;
    // A drawing takes two restores: the first gets pointers to the ranges, the sheet and the sheet
    // count, and the second uses `sheet` as the first left it. A part or an assembly goes straight
    // to the second with sheet 1. The `&&` chain stops at the first failure.
    const bool restored =
        valid &&
        (!isDrawing || document.Restore(1, &ranges, &sheet, 0, &sheetCount, version, 0, &options) == kRestored) &&
        document.Restore(0, nullptr, nullptr, sheet, nullptr, version, isDrawing ? 0 : 1, &options) == kRestored;
    // Reached after a failed restore too, so the converted copy does not pile up over many
    // documents.
    if (!converted.empty()) QorUnlinkW(converted.c_str());
    return restored;
}

Figures MeasureTime(const std::vector<fs::path>& documents) {
    support::CountingHost host;
    Floor total;
    int restored = 0;
    double seconds = 0.0;
    double secondsWithFloor = 0.0;
    for (const fs::path& document : documents) {
        const Floor floor = MeasureFloor(document);
        const double taken = SecondsOf([&] { restored += Open(document, host) ? 1 : 0; });
        total.inflated += floor.inflated;
        total.exploded += floor.exploded;
        seconds += taken;
        // Documents without zlib data must stay out of the ratio. If one with a floor of 0.1 s
        // takes 0.3 s and one without takes 0.5 s, the result is 3.0 and not 8.0.
        if (floor.inflated.bytes > 0) secondsWithFloor += taken;
    }
    return {{"documents", documents.size()},
            {"restored", restored},
            {"triangles", host.counts.triangles},
            {"restoreSeconds", seconds},
            {"restoreSecondsOfThoseWithAFloor", secondsWithFloor},
            {"floorSeconds", total.inflated.seconds},
            {"timesTheFloor", total.inflated.bytes > 0 ? secondsWithFloor / total.inflated.seconds : 0.0},
            {"zlibMegabytesPerSecond", total.inflated.BytesPerSecond() / kMegabyte},
            {"implodeMegabytesPerSecond", total.exploded.BytesPerSecond() / kMegabyte}};
}

/// The peak resident size, in megabytes, of a process that opens just this document.
double PeakMemoryOf(const fs::path& document) {
    // The peak resident size of a process does not fall again, so a document needs a process of
    // its own to be measured apart from those before it.
    const pid_t child = fork();
    if (child == 0) {
        support::CountingHost host;
        Open(document, host);
        // Leaves without running exit handlers or flushing output buffers that were copied from
        // the parent. The code is 0 even if the document was not restored, so what the parent sees
        // as failure is a crash or an exception that reached `main` in the child.
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
        throw std::runtime_error("cannot measure " + document.string());
    }
    // Linux gives `ru_maxrss` in units of 1024 bytes: 50,000 becomes 51.2 megabytes.
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

Figures MeasureMemory(const std::vector<fs::path>& documents) {
    // All of them before any floor, whose buffers a child would inherit.
    std::vector<double> peaks(documents.size());
    std::transform(documents.begin(), documents.end(), peaks.begin(), PeakMemoryOf);
    Figures tightest{{"shareOfLimit", 0.0}};
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const double decoded = static_cast<double>(MeasureFloor(documents[i]).decodedBytes) / kMegabyte;
        // For 10 decoded megabytes the limit is 3 x 10 + 32 = 62, so a peak of 31 gives a share of
        // 0.5. The constant keeps the divisor above zero for a document with no such streams.
        const double share = peaks[i] / (3 * decoded + 32);
        // On a tie the earlier document stays. The starting share of 0 also makes this lookup
        // valid for the first one.
        if (share <= tightest["shareOfLimit"].get<double>()) continue;
        tightest = {{"nearestToLimit", documents[i].filename().string()},
                    {"decodedMegabytes", decoded},
                    {"peakMegabytes", peaks[i]},
                    {"shareOfLimit", share}};
    }
    return tightest;
}

/// Restores every document 20 times in one process: what a restore keeps must not accumulate.
Figures MeasureGrowth(const std::vector<fs::path>& documents) {
    constexpr int kPasses = 20;
    // Comes before the host is created, so that the host's own memory is in both figures.
    CountAllocations();
    support::CountingHost host;
    std::int64_t afterFirst = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        for (const fs::path& document : documents) Open(document, host);
        // What the first pass leaves behind for good belongs to the baseline, so a difference at
        // the end shows growth from pass to pass.
        if (pass == 1) afterFirst = LiveBytes();
    }
    return {{"bytesInUseAfterPass1", afterFirst}, {"bytesInUseAfterPass20", LiveBytes()}};
}

/// Every tenth component brings a new part, and every hundred make a sub-assembly.
support::Document GeneratedAssembly(std::size_t componentCount) {
    constexpr unsigned kVersion = 7000;
    support::Assembly assembly;
    // Component `i` uses part `i / 10`, so the count must be a multiple of ten: with 25
    // components, number 24 would ask for part 2 while just parts 0 and 1 exist.
    assembly.parts.assign(componentCount / 10, support::Cuboid({0.01, 0.02, 0.03}));
    for (std::size_t i = 0; i < componentCount; ++i) {
        // Component 250 becomes `Group-2@Top/Part-250@Group`, uses part 25 and is shifted by 12.5
        // along x.
        const std::wstring name = L"Group-" + std::to_wstring(i / 100) + L"@Top/Part-" + std::to_wstring(i) + L"@Group";
        assembly.components.push_back({name, i / 10, {{0.05 * static_cast<double>(i), 0, 0}}});
    }
    return support::MakeDocument("moAssembly_c", kVersion)
        .Add(L"Contents\\DisplayLists__ZLB", support::ZlibBlocks(support::AssemblyStream(kVersion, assembly)));
}

Figures MeasureScaling() {
    const support::Sandbox sandbox;
    support::CountingHost host;
    Figures figures;
    for (const std::size_t count : {1000, 10000, 100000}) {
        const fs::path file = sandbox.Path(std::to_string(count) + ".sldasm");
        GeneratedAssembly(count).WriteCompoundFile(file);
        std::vector<double> seconds(5);
        for (double& taken : seconds) {
            taken = SecondsOf([&] {
                if (!Open(file, host)) throw std::runtime_error("the generated assembly does not restore");
            });
        }
        std::sort(seconds.begin(), seconds.end());
        // After sorting, index 2 of the five runs is the median, which one slow run cannot
        // distort. A median of 0.25 s for 10,000 components gives 25 microseconds.
        figures["microsecondsPerComponentOf" + std::to_string(count)] = seconds[2] * 1e6 / static_cast<double>(count);
    }
    return figures;
}

int Run(std::vector<std::string_view> arguments) {
    // Removes every occurrence of the flag and tells whether there was one. What no call takes, a
    // mistyped flag included, is left over as a path.
    const auto take = [&arguments](std::string_view flag) { return std::erase(arguments, flag) > 0; };
    const bool json = take("--json");
    const bool memory = take("--memory");
    const bool scaling = take("--scaling");
    const bool growth = take("--growth");
    // Paths are required without `--scaling` and refused with it; one comparison catches both
    // mistakes.
    if (arguments.empty() != scaling) {
        std::cerr << kUsage;
        return 2;
    }
    std::vector<fs::path> documents;
    for (const fs::path path : arguments) {
        const auto found = fs::is_regular_file(path) ? std::vector{path} : support::DocumentsIn(path);
        documents.insert(documents.end(), found.begin(), found.end());
    }

    // If several modes are given, scaling goes before memory and memory before growth; with none
    // of them, time is measured.
    const Figures figures = scaling ? MeasureScaling()
                                    : (memory   ? MeasureMemory
                                       : growth ? MeasureGrowth
                                                : MeasureTime)(documents);
    if (json) {
        std::cout << figures.dump(2) << '\n';
    } else {
        for (const auto& figure : figures.items()) std::cout << figure.key() << ": " << figure.value() << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        return bench::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "drevanox-bench: " << error.what() << '\n';
        return 1;
    }
}
