/*
 * Exports the visible faces of a model as STL or VRML. `ExportModel` opens a pending file, lets
 * one of the two writers fill it through a file handle, and commits it only if both writing and
 * closing went well.
 */
#include "viewer/model_export.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "host/file_io.h"
#include "parts/stl_writer.h"
#include "parts/vrml_writer.h"
#include "viewer/failure.h"
#include "viewer/files.h"

namespace viewer {
namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr long kStlTitleSize = 80;

void Write(std::string_view text, int file) {
    QorWriteFile(text.data(), std::ssize(text), file);
}

bool WriteStl(const Model& model, int file) {
    std::string header = "drevanox-viewer, millimetres";
    // The title is padded to 80 bytes, and 4 more hold the place of the triangle count, which is
    // known only after the last face.
    header.resize(kStlTitleSize + sizeof(std::uint32_t), ' ');
    Write(header, file);

    CSWMeshToSTL writer;
    writer.file = file;
    CQorTransform toMillimetres;
    toMillimetres.SetScale(kMillimetresPerMetre, kMillimetresPerMetre, kMillimetresPerMetre);
    std::vector<float> normals;
    model.ForEachVisibleFace([&](const PlacedFace& face) {
        // The writer scales the normals along with the points, so they go in that much shorter.
        const long vertexCount = std::reduce(face.stripLengths.begin(), face.stripLengths.end(), 0L);
        normals.assign(face.normals, face.normals + 3 * vertexCount);
        // A normal of length 1 goes in with length 0.001, and the scale of 1000 brings it back to
        // 1.
        for (float& coordinate : normals) coordinate /= static_cast<float>(kMillimetresPerMetre);
        // The placement applies first and the scale after it, so a shift of 0.5 metres becomes 500
        // millimetres.
        writer.AddFaceTess(face.StripCount(), face.stripLengths.data(), face.vertices, normals.data(),
                           toMillimetres * face.placement);
    });
    // Goes back to the gap after the title; the count is written only if the seek arrived there.
    return QorSeekFile(file, kStlTitleSize, kQorSeekSet) == kStlTitleSize &&
           QorWriteIntelLong(static_cast<std::int32_t>(writer.facetCount), file);
}

// Coordinates stay in metres, so the normals need no correction.
bool WriteVrml(const Model& model, int file) {
    Write("#VRML V1.0 ascii\n\nSeparator {\n", file);
    CSWMeshToVRML writer;
    writer.file = file;
    model.ForEachVisibleFace([&](const PlacedFace& face) {
        writer.AddFaceTess(face.StripCount(), face.stripLengths.data(), face.vertices, face.normals, face.placement,
                           face.appearance.colour);
    });
    Write("}\n", file);
    return true;
}

}  // namespace

void ExportModel(const Model& model, Format format, const std::filesystem::path& file) {
    // Comes before the pending file, so a model without triangles creates no output.
    if (model.TriangleCount() == 0) throw Failure(std::string(kNoDisplayData) + ": the model stores no triangles");
    PendingFile output(file);
    int handle = kQorNoFile;
    if (QorOpenFileW(QorPathFromNative(output.Path()).c_str(), &handle, kQorOpenCreate) == 0) throw CannotWrite(file);
    // `QorCloseFile` stands first in the condition below so that the file is closed even when
    // writing has failed.
    const bool written = format == Format::kStl ? WriteStl(model, handle) : WriteVrml(model, handle);
    // Closing tells of every write that has failed.
    output.Commit(QorCloseFile(handle) && written);
}

}  // namespace viewer
