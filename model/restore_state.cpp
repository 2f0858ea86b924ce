/*
 * Holds the options and document names of a restore, with default options to fall back on.
 */
#include "model/restore_state.h"

CSLDOptions* g_pRestoreOptions = nullptr;
mek::BasicString<wchar_t> g_strDocPath;
mek::BasicString<wchar_t> g_strDocName;

const CSLDOptions& RestoreOptions() {
    static const CSLDOptions defaults;
    return g_pRestoreOptions != nullptr ? *g_pRestoreOptions : defaults;
}
