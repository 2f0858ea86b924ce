/*
 * Fills an operation table with functions that mostly just count their calls, so a restore can run
 * without a real host. They are plain function pointers without a context and reach the counters
 * through `g_host`, which the constructor sets and the destructor clears.
 */
#include "tests/support/counting_host.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "host/file_io.h"

namespace support {
namespace {

CountingHost* g_host = nullptr;

/// Fills an entry of the table with an operation that counts, and gives 1 where it gives anything.
template <class Result, class... Parameters>
void CountCalls(Result (*&operation)(Parameters...)) {
    // The lambda captures nothing, as only then does it convert to a function pointer. The cast is
    // also valid for `void`.
    operation = [](Parameters...) {
        ++g_host->counts.calls;
        return static_cast<Result>(1);
    };
}

}  // namespace

void GetFixedTextExtent(unsigned /*handle*/, const wchar_t* /*face*/, const wchar_t* text, double height,
                        double characterWidth, unsigned /*style*/, double* textWidth, double* textHeight, int, int) {
    *textWidth = 0.5 * characterWidth * static_cast<double>(std::wcslen(text));
    *textHeight = std::abs(height);
}

CountingHost::CountingHost() {
    g_host = this;
    const auto count = [](auto&... operations) { (CountCalls(operations), ...); };
    count(table.QORX_BeginNode, table.QORX_EndNode, table.QORX_AttachNode, table.QORX_InstanceBody,
          table.QORX_SetAttribute, table.QORX_AddFileProperty, table.QORX_InsertPMIEntity);
    count(table.QORX_DrawLine, table.QORX_DrawWidePolyline, table.QORX_DrawPolygon, table.QORX_DrawEllipticArc,
          table.QORX_DrawMarkers, table.QORX_DrawText, table.QORX_SetLineStyle, table.QORX_SetDrawState,
          table.QORX_SetPassFlags, table.QORX_SetLayers, table.QORX_SetViews);
    count(table.QORX_CreateEntity, table.QORX_LinkGroup, table.QORX_SetNavigationLinks, table.QORX_GetOptionBool);
    table.QORX_GetTextExtent = GetFixedTextExtent;
    // Hands out the host itself as the only object, in an array from `malloc`.
    table.QORX_CreateObjects = [](unsigned, int, int, int, int, IQorObject*** objects, int* objectCount, int) {
        *objects = static_cast<IQorObject**>(std::malloc(sizeof(void*)));
        **objects = g_host;
        *objectCount = 1;
        return true;
    };
    table.QORX_AddOverlay = [](unsigned, const mek::CQorOverlay& overlay) {
        if (g_host->onOverlay) g_host->onOverlay(overlay);
        QorUnlinkW(overlay.GetFile().c_str());
        return true;
    };
}

CountingHost::~CountingHost() {
    // A copied table outlives the host, but its counting operations must not be called after this.
    g_host = nullptr;
}

}  // namespace support
