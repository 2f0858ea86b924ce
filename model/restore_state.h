#pragma once

#include "host/basic_string.h"
#include "model/options.h"

// What the running restore was asked for. Not locked: one restore runs at a time in a process.

/// Null outside a restore.
extern CSLDOptions* g_pRestoreOptions;
extern mek::BasicString<wchar_t> g_strDocPath;
/// The name that the host shows for the document.
extern mek::BasicString<wchar_t> g_strDocName;

/// Those of the running restore, and outside one the defaults.
const CSLDOptions& RestoreOptions();
