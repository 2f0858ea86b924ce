/*
 * Reads an assembly component in its stored order; the last 32-bit value is skipped to keep the
 * archive aligned.
 */
#include "parts/wire_frame.h"

#include "parts/component_reader.h"

REGISTER_ARCHIVE_CLASS(uoTempAssemblyWFRData_c);
REGISTER_ARCHIVE_CLASS(uoTempAssemblyWFRDataArray_c);

void uoTempAssemblyWFRData_c::Serialize(fakemfc::CArchive& archive) {
    ReadComponentData(archive, component);
    archive >> model;
    ReadBucketEdges(archive, edges);
    archive.Skip<std::int32_t>();
}
