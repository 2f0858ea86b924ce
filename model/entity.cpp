/*
 * Reads entity objects and turns archive exceptions into a shared flag that stays set until it is
 * cleared.
 */
#include "model/entity.h"

#include "access/archive/archive.h"

std::uint32_t g_EntityVersion = 0;
bool g_bEntityReadError = false;

REGISTER_ARCHIVE_CLASS(CSolidWorksEntity);

void ClearEntityReadError() {
    g_bEntityReadError = false;
}

fakemfc::CObject* ReadEntityObject(fakemfc::CArchive& archive, bool* isNew) {
    const std::size_t known = archive.GetLoadTableSize();
    fakemfc::CObject* object = nullptr;
    try {
        archive >> object;
    } catch (const fakemfc::CArchiveException&) {
        g_bEntityReadError = true;
    }
    // Relies on a new object enlarging the load table, which a reference leaves alone.
    if (isNew != nullptr) *isNew = archive.GetLoadTableSize() != known;
    return object;
}
