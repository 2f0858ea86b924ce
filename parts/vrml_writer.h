#pragma once

#include "access/export.h"
#include "host/file_io.h"
#include "host/geometry.h"

/// Appends faces to a file as VRML 1.0 "Group" nodes. The owner opens and closes the file and writes the header line
/// and any enclosing node; it learns of a failed write from `QorCloseFile`.
class DREVANOX_API CSWMeshToVRML {
public:
    /// `vertices` holds three floats for each vertex of every strip, and no length is negative. The normals are not
    /// used. `colour` is 0x00BBGGRR.
    void AddFaceTess(int stripCount, const int* stripLengths, const float* vertices, const float* normals,
                     const CQorTransform& transform, unsigned long colour);

    /// From `QorOpenFileW`. Without a file, or with `outputOff` set, nothing is written.
    int file = kQorNoFile;
    bool outputOff = false;
    /// Widened by every point written.
    CQorRange box = CQorRange::Empty();
};
