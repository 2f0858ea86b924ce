#pragma once

#include "viewer/report.h"
#include "viewer/request.h"

namespace viewer {

/// Opens the document, restores it and writes the outputs that were asked for. Throws `UsageError` or `Failure`;
/// `findings` then holds what was learnt so far. No temporary file outlives the call.
void Restore(const Request& request, Findings& findings);

}  // namespace viewer
