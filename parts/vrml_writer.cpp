/*
 * Turns triangle strips into VRML text and appends it to an open file. Within the group of a face,
 * a strip becomes three nodes in turn: its transformed points, its colour and the corner indices
 * of its triangles. The points are listed anew for each strip, so the indices start again at 0. A
 * failed write of a list's opening or closing text ends the face at once.
 */
#include "parts/vrml_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "host/conversions.h"
#include "parts/strips.h"

namespace {

constexpr std::string_view kListEnd = "\t\t]\n\t}\n";
constexpr long kEndOfPolygon = -1;
/// Holds a line with three of the largest doubles, which have 309 digits before the point.
constexpr std::size_t kLineSize = 1024;

/// False when the file did not take all of it.
bool Write(int file, std::string_view text) {
    const auto size = static_cast<long>(text.size());
    return QorWriteFile(text.data(), size, file) == size;
}

template <class... Values>
void WriteFormatted(int file, const char* format, Values... values) {
    std::array<char, kLineSize> line;
    QorSprintf(line.data(), line.size(), format, values...);
    Write(file, {line.data(), QorStrlen(line.data())});
}

void Widen(CQorRange& box, const CQorPoint& point) {
    box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y), std::min(box.min.z, point.z)};
    box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y), std::max(box.max.z, point.z)};
}

bool WritePoints(int file, const float* vertices, int length, const CQorTransform& transform, CQorRange& box) {
    if (!Write(file, "\tCoordinate3 {\n\t\tpoint[\n")) return false;
    for (int vertex = 0; vertex < length; ++vertex) {
        const CQorPoint point = transform * VertexAt(vertices, vertex);
        WriteFormatted(file, "\t\t %10.5lf   %10.5lf   %10.5lf,\n", point.x, point.y, point.z);
        // The box takes the transformed point, so it is in the same coordinates as the text.
        Widen(box, point);
    }
    return Write(file, kListEnd);
}

void WriteMaterial(int file, const mek::Color& colour) {
    // VRML wants each channel between 0 and 1: 255 becomes 1 and 51 becomes 0.2.
    constexpr double kFull = 255.0;
    WriteFormatted(file, "\tMaterial {\n\t\tdiffuseColor %10.5lf  %10.5lf  %10.5lf \n\t}\n", colour.red / kFull,
                   colour.green / kFull, colour.blue / kFull);
}

bool WriteTriangles(int file, int length) {
    if (!Write(file, "\tIndexedFaceSet {\n\t\tcoordIndex[\n")) return false;
    // A strip of five points gives three triangles; one of fewer than three points leaves the list
    // empty.
    for (long first = 0; first + 2 < length; ++first) {
        const long odd = first % 2;  // every other triangle of a strip is wound the other way
        // Swapping the first two corners keeps the facing the same along the strip: `first` 0
        // gives 0, 1, 2 and `first` 1 gives 2, 1, 3.
        WriteFormatted(file, "\t\t\t%5ld, %5ld, %5ld, %5ld,\n", first + odd, first + 1 - odd, first + 2, kEndOfPolygon);
    }
    return Write(file, kListEnd);
}

}  // namespace

void CSWMeshToVRML::AddFaceTess(int stripCount, const int* stripLengths, const float* vertices,
                                const float* /*normals*/, const CQorTransform& transform, unsigned long colour) {
    if (outputOff || file == kQorNoFile || !Write(file, "\tGroup {\n\n")) return;
    for (int strip = 0; strip < stripCount; ++strip) {
        const int length = stripLengths[strip];
        if (!WritePoints(file, vertices, length, transform, box)) return;
        WriteMaterial(file, ToColor(colour));
        if (!WriteTriangles(file, length)) return;
        // The points of the strips lie back to back, so even a strip too short for a triangle must
        // be stepped over.
        vertices += static_cast<std::size_t>(length) * kFloatsPerVertex;
    }
    Write(file, "\t}\n\n");
}
