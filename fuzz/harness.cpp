/*
 * Runs one fuzz input after another through the `Run` of a target and checks what must hold for
 * any input. Targets for whole files go through `WriteInput` and `ValidateAndDump`, and those for
 * single streams through `DecodeStream`. All of them work in one scratch folder that lives as long
 * as the process. A broken expectation aborts, which the fuzzer reports as a crash.
 */
#include "fuzz/harness.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "access/file_validator.h"
#include "access/stream_dump.h"
#include "access/stream_extraction.h"
#include "host/ole_storage.h"
#include "host/qorx.h"
#include "tests/support/document_writer.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

void DumpEveryStream(const std::wstring& path, long version) {
    CQorOleStorage storage;
    storage.OleOpenFile(path);
    // A deque keeps its elements in place as it grows, so the pointers collected in `streams` stay
    // valid.
    std::deque<SSolidWorksStream> records;
    std::vector<SSolidWorksStream*> streams;
    for (const std::wstring& name : storage.GetStreamNames()) streams.push_back(&records.emplace_back(name));

    qorx host;
    // Answers the option query with the dump folder, whatever option is asked for.
    host.QORX_GetOptionString = [](unsigned, const char*, const char*, const wchar_t*, std::wstring* value, int,
                                   const char*) { *value = support::Wide(Scratch().Path("dump")); };
    fs::create_directory(Scratch().Path("dump"));
    SolidWorksStreamUtils dump(path.c_str(), version);
    Require(dump.IsDumpEnabled(1, &host) == 1, "the dump is enabled");
    // With no streams to dump, the expected result is false.
    Require(dump.DumpAllStreams(streams) == !streams.empty(), "the dump's result");
    fs::remove_all(Scratch().Path("dump"));
}

}  // namespace

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

const support::Sandbox& Scratch() {
    // Made on first use and shared by later runs, so each input overwrites the one before.
    static const support::Sandbox scratch;
    return scratch;
}

std::wstring WriteInput(Input input) {
    return Scratch().Write("input", {input.begin(), input.end()});
}

void ValidateAndDump(const std::wstring& path) {
    CSWFileValidator validator(path);
    const bool valid = validator.Validate();
    Require(valid || validator.GetFileType() == eSWFileUnknown, "only a valid document has a kind");
    const std::wstring& converted = validator.GetSolidWorks2015DocFile();
    Require(converted.empty() || CQorOleStorage().OleOpenFile(converted), "a converted file opens");
    DumpEveryStream(converted.empty() ? path : converted, validator.GetmoVersion());
    // The converted file must go, since the run ends with a check for an empty temporary folder.
    if (!converted.empty()) QorUnlinkW(converted.c_str());
}

void DecodeStream(const std::wstring& name, Input input) {
    if (input.empty()) return;
    constexpr int kHeaderTypes = eDumpHeaderCustom + 1;
    // One byte sets both options: 4 * kHeaderTypes + 1 gives header type 1 and 4 as `covered`.
    const auto header = static_cast<EDumpHeaderType>(input[0] % kHeaderTypes);
    const int covered = input[0] / kHeaderTypes;
    const support::Bytes custom(8, 'c');
    const support::Document document{.streams = {{name, {input.begin() + 1, input.end()}}}};
    CQorOleStorage storage;
    Require(storage.OleOpenFile(document.WriteCompoundFile(Scratch().Path("input"))), "a written file opens");

    std::wstring file;
    const bool decoded = DumpData(file, storage, name, covered, header, &custom);
    // Deleting cleans up and also tells whether there was a file, so it must come before both
    // checks.
    const bool made = QorUnlinkW(file.c_str());
    Require(made || !decoded, "a decoded stream has a file");
    // Only damaged imploded data leaves what was decoded.
    Require(decoded || !made || name.ends_with(L"__Zip"), "a failure leaves no file");
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path tempFolder = fuzz::Scratch().TempFolder();
    fuzz::Run({data, size});
    // Checked after `Run` has returned, when its local objects have been destroyed.
    fuzz::Require(fs::is_empty(tempFolder), "no temporary file stays");
    return 0;
}
