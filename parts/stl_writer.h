#pragma once

#include <cstdint>

#include "access/export.h"
#include "host/file_io.h"
#include "host/geometry.h"

struct qorx;

/// Appends binary STL facets to a file. The owner opens and closes the file and writes the 80-byte header and the
/// facet count; it learns of a failed write from `QorCloseFile`.
class DREVANOX_API CSWMeshToSTL {
public:
    /// `vertices` and `normals` hold three floats for each vertex of every strip, and no length is negative. The
    /// normals decide which way a facet is wound.
    void AddFaceTess(int stripCount, const int* stripLengths, const float* vertices, const float* normals,
                     const CQorTransform& transform);

    /// From `QorOpenFileW`. Without a file, or with `outputOff` set, nothing is written, drawn or counted.
    int file = kQorNoFile;
    std::uint32_t facetCount = 0;
    bool outputOff = false;
    /// When set, the outline of each facet is also drawn there, without its z.
    qorx* host = nullptr;
    unsigned handle = 0;
};
