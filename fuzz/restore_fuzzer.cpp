// The input is a `RestoreInput`.

#include <cstring>
#include <cwchar>
#include <stdexcept>

#include "drawing/overlay_identities.h"
#include "fuzz/harness.h"
#include "fuzz/restore_input.h"
#include "model/options.h"
#include "parts/assembly_tessellation.h"
#include "parts/mesh_renderer.h"
#include "parts/stl_writer.h"
#include "parts/vrml_writer.h"
#include "restore/sld_display_list.h"
#include "tests/support/counting_host.h"
#include "tests/support/host_faults.h"
#include "tests/support/sample_documents.h"

namespace fuzz {
namespace {

/// Lets the sanitizer see a count that is larger than its array.
void ReadPoints(const CQorPoint* points, int count) {
    // This check must come before the copy, because a negative count would put the end of the
    // range before its beginning.
    Require(count >= 0, "a count is not negative");
    const std::vector<CQorPoint> copy(points, points + count);
}

// Fills in what the input's head asks of the host. The fault comes last, since a later assignment
// to the same entry of the table could overwrite it.
void PrepareHost(qorx& table, const RestoreInput::Head& head) {
    table.QORX_DrawWidePolyline = [](unsigned, const CQorPoint* points, int count, double, double, int, int, QorColour,
                                     QorColour) { ReadPoints(points, count); };
    table.QORX_DrawPolygon = [](unsigned, const CQorPoint* points, int count, QorColour, QorColour) {
        ReadPoints(points, count);
    };
    if ((head.options & RestoreInput::kHostHasFonts) != 0) support::AddFonts(table);
    // `FromBytes` keeps the fault within 0 to 3. 0 leaves the host sound, and 1 to 3 become the
    // `HostFault` values 0 to 2. The remainder brings any byte to an operation that exists.
    if (head.fault != 0) {
        support::BreakOperation(table, head.faultyOperation % support::kOperationCount,
                                static_cast<support::HostFault>(head.fault - 1));
    }
}

// The two `kNo` bits are inverted, so that a zero word leaves building and placing on. For
// example, 72 is `kOneView` (8) and `kNoTessellation` (64): it picks view 0 and turns the
// tessellation off, while components are still placed. Without `kOneView` or `kProjectModels`, the
// default of that option stays.
CSLDOptions OptionsOf(unsigned chosen) {
    CSLDOptions options;
    if ((chosen & RestoreInput::kOneView) != 0) options.viewIndex = 0;
    if ((chosen & RestoreInput::kProjectModels) != 0) options.modelViewMode = CSLDOptions::kModelsProjected;
    options.drawViewOutlines = (chosen & RestoreInput::kDrawViewOutlines) != 0;
    options.buildTessellation = (chosen & RestoreInput::kNoTessellation) == 0;
    options.placeComponents = (chosen & RestoreInput::kNoPlacement) == 0;
    options.doNotAttachNodes = (chosen & RestoreInput::kDoNotAttach) != 0;
    options.buildAnnotations = true;
    return options;
}

// Both writers share one handle, which is opened and closed once here. A part takes precedence;
// without one, `assembly` is dereferenced, so the caller must pass at least one of the two.
void Export(uoTempPartTessData_c* part, uoTempAssemblySHDDataArray_c* assembly) {
    CSWMeshToSTL stl;
    CSWMeshToVRML vrml;
    QorOpenFileW(support::Wide(Scratch().Path("export")).c_str(), &stl.file, kQorOpenCreate);
    vrml.file = stl.file;
    if (part != nullptr) {
        part->BuildSTL(0, nullptr, stl, CQorTransform());
        part->BuildVRML(0, nullptr, vrml, CQorTransform(), 0, false);
    } else {
        assembly->BuildSTL(0, nullptr, stl, CQorTransform());
        assembly->BuildVRML(0, nullptr, vrml, CQorTransform());
    }
    QorCloseFile(stl.file);
}

/// Builds the model that a view overlay names, as a host does that shows it.
void ShowOverlay(support::CountingHost& host, const mek::CQorOverlay& overlay, bool exports) {
    constexpr std::size_t kIdentitiesOffset = 25;
    Require(QorFileSizeW(overlay.GetFile().c_str()) >= 0, "an overlay has a file");
    // Overlays of other kinds need only have a file; what follows reads the layout of a view
    // overlay.
    if (!overlay.GetFile().ends_with(L".meksld")) return;
    const support::Bytes bytes = support::ReadFile(support::PathOf(overlay.GetFile()));
    std::uint32_t identities[2];
    // The identities take bytes 25 to 32, and the comparison is strict, so a file of 33 bytes
    // fails and one of 34 passes.
    Require(bytes.size() > kIdentitiesOffset + sizeof identities, "a view overlay is whole");
    // Offset 25 is not aligned for a 32-bit value, so the bytes are copied and not read through a
    // cast pointer.
    std::memcpy(identities, &bytes[kIdentitiesOffset], sizeof identities);

    // The first identity is looked up both as a part and as an assembly, and one of them must be
    // found. The second names the look, which may be null and is passed on as it is.
    auto* const part = ResolveOverlayPart(identities[0]);
    auto* const assembly = ResolveOverlayAssembly(identities[0]);
    const auto* const look = ResolveOverlayVisualProperties(identities[1]);
    Require(part != nullptr || assembly != nullptr, "a view overlay names a model");
    CSLD3DMeshRenderer renderer(host.Handle(), &host.table, false, true, nullptr);
    const std::vector<mek::BasicString<wchar_t>> hidden{L"Part-2@Top"};
    if (part != nullptr) part->Build(&renderer, look);
    if (assembly != nullptr) assembly->Build(&renderer, look, &hidden, true);
    // The result is dropped; the call is there to run the calculation over what was just built.
    renderer.GetBoundingBox();
    if (exports) Export(part, assembly);
}

void RequireDocumented(int result) {
    Require(result >= kNoDisplayLists && result <= kRestored, "a restore gives one of its results");
}

/// What a sound model and a sound drawing give to a host that counts.
std::vector<std::uint64_t> RestoreSoundDocuments() {
    constexpr unsigned kVersion = 8000;
    std::vector<std::uint64_t> counts;
    // Each document gets a host of its own, so the counts do not add up across them. Each appends
    // four numbers, which makes eight in all: first the assembly's in 3D, then the drawing's.
    for (const auto& [document, want3D] :
         {std::pair{support::SampleAssembly(kVersion), 1}, std::pair{support::SampleDrawing(kVersion), 0}}) {
        support::CountingHost host;
        support::AddFonts(host.table);
        long version = 0;
        CSLDOptions options;
        options.buildAnnotations = true;
        const std::wstring path = document.WriteCompoundFile(Scratch().Path("sound"));
        const int result = CSLDDisplayList(host.Handle(), &host.table, path, L"Sound")
                               .Restore(0, nullptr, nullptr, 1, nullptr, version, want3D, &options);
        // Both documents are written to the same scratch path, so the first is removed before the
        // second is written.
        QorUnlinkW(path.c_str());
        counts.insert(counts.end(), {static_cast<std::uint64_t>(result), host.counts.bodies, host.counts.triangles,
                                     host.counts.calls});
    }
    return counts;
}

/// Whatever the inputs before did to the process, sound documents restore as they did in a fresh one.
void RequireSoundDocumentsRestore() {
    constexpr unsigned kEvery = 256;
    static const std::vector<std::uint64_t> fresh = RestoreSoundDocuments();
    static unsigned inputs = 0;
    // The counter rises before the test, so the comparison runs at the 256th input, the 512th and
    // so on. The inputs between them are spared two more restores.
    if (++inputs % kEvery == 0) Require(RestoreSoundDocuments() == fresh, "sound documents restore as before");
}

void Restore(Input bytes) {
    const RestoreInput input = RestoreInput::FromBytes(bytes);
    const auto chosen = [&input](RestoreInput::Option option) { return (input.head.options & option) != 0; };
    std::wstring path;
    try {
        path = input.ToDocument().WriteCompoundFile(Scratch().Path("input"));
    } catch (const std::runtime_error&) {
        // A stream name that no file can hold ends the input here, before there is a host or a
        // list. It is not a failure.
        return;
    }

    support::CountingHost host;
    PrepareHost(host.table, input.head);
    // The callback borrows `host` and `chosen`, so both must live for as long as a restore can
    // report an overlay.
    host.onOverlay = [&](const mek::CQorOverlay& overlay) {
        ShowOverlay(host, overlay, chosen(RestoreInput::kExportOverlays));
    };
    CSLDDisplayList list(host.Handle(), &host.table, path, L"Document.sldprt");
    CSLDOptions options = OptionsOf(input.head.options);
    std::vector<CQorRange> sheets;
    int activeSheet = 0;
    int sheetCount = 0;
    long version = 0;
    // The check and the scan use the same list, sheets and counters as the restore below, so
    // whatever they leave behind is carried into it.
    if (chosen(RestoreInput::kCheckAndScanFirst)) {
        CQorTransform view;
        list.Check(version, view);
        RequireDocumented(list.Restore(1, &sheets, &activeSheet, 1, &sheetCount, version, 0, nullptr));
        Require(host.counts.calls == 0, "a check and a scan send nothing");
        // A scan may list fewer sheets than it counts, but not more. With a count of 3, an active
        // sheet of 3 still passes and 4 does not.
        Require(std::ssize(sheets) <= sheetCount && activeSheet <= sheetCount, "the sheets agree with their count");
    }
    // The second comparison flips the first when `kWrongDimension` is set: a part then gives true
    // != true, so 2D, and a drawing false != true, so 3D.
    const bool want3D = (input.head.kind != RestoreInput::kDrawing) != chosen(RestoreInput::kWrongDimension);
    const int page = chosen(RestoreInput::kSecondSheet) ? 2 : 1;
    RequireDocumented(list.Restore(0, &sheets, &activeSheet, page, &sheetCount, version, want3D, &options));
}

}  // namespace

// The input goes first, so that the sound documents meet whatever state it left in the process.
// They take their turn even if the input could not be written.
void Run(Input input) {
    Restore(input);
    RequireSoundDocumentsRestore();
}

}  // namespace fuzz
