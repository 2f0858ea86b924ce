#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "access/export.h"

class moVisualProperties_c;
class uoTempAssemblySHDDataArray_c;
class uoTempPartTessData_c;

// A drawing view that shows a shaded model reaches the host as an overlay whose file ends in ".meksld". The host
// renders the model into the overlay's corners. The file is little-endian, without gaps:
//
//   22 bytes    "mek solidworks overlay"
//    3 bytes    "prt" or "asm"
//   uint32      the identity of the model, for `ResolveOverlayPart` or `ResolveOverlayAssembly`
//   uint32      the identity of its visual properties, for `ResolveOverlayVisualProperties`; 0 when it has none
//   uint32      the number of views, and for each view:
//      3 doubles   its position; a model point p lies at position + matrix * p on the sheet
//     16 doubles   its matrix, as `hmatrix` stores it
//      6 doubles   its range on the sheet: minimum x, y, z, maximum x, y, z
//     uint16       its view type
//     uint16       its flag E, 0 or 1
//     uint32       the number of component names, and for each name its length as a uint32, then each UTF-16 unit as
//                  a uint32
//   6 doubles   the overlay's range on the sheet, a square with a margin around the views
//
// The objects end with the restore, so the host has to use them before `Restore` returns, best in `QORX_AddOverlay`.

/// Each gives null for 0, for an identity of another kind, and for one that no running restore has issued.
DREVANOX_API uoTempPartTessData_c* ResolveOverlayPart(std::uint32_t identity);
DREVANOX_API uoTempAssemblySHDDataArray_c* ResolveOverlayAssembly(std::uint32_t identity);
DREVANOX_API moVisualProperties_c* ResolveOverlayVisualProperties(std::uint32_t identity);

/// The identities that one restore has issued; the library's own. They stand in for addresses, which need not fit the
/// file's 32 bits.
class OverlayIdentities {
public:
    using Object = std::variant<uoTempPartTessData_c*, uoTempAssemblySHDDataArray_c*, moVisualProperties_c*>;

    OverlayIdentities() = default;
    OverlayIdentities(const OverlayIdentities&) = delete;
    OverlayIdentities& operator=(const OverlayIdentities&) = delete;
    ~OverlayIdentities() { RevokeAll(); }

    /// A new identity, or 0 for null.
    std::uint32_t Issue(const Object& object);
    void RevokeAll();

private:
    std::vector<std::uint32_t> m_issued;
};
