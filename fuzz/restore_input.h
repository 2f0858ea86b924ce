#pragma once

#include <cstdint>
#include <span>

#include "tests/support/document_writer.h"

namespace fuzz {

/// An input of the restore fuzzer. Its bytes are the head, and for each stream a separator, the name on a line of its
/// own and the decoded content. No size is stored, so a mutation can insert and remove bytes anywhere.
struct RestoreInput {
    enum Kind : std::uint8_t { kPart, kAssembly, kRouteAssembly, kDrawing, kKindCount };

    /// With none of them set, a restore builds all that it can.
    enum Option : std::uint16_t {
        kCheckAndScanFirst = 1 << 0,
        /// Asks a drawing for 3D, and a model for a sheet.
        kWrongDimension = 1 << 1,
        kSecondSheet = 1 << 2,
        kOneView = 1 << 3,
        kProjectModels = 1 << 4,
        kDrawViewOutlines = 1 << 5,
        kNoTessellation = 1 << 6,
        kNoPlacement = 1 << 7,
        kDoNotAttach = 1 << 8,
        kHostHasFonts = 1 << 9,
        kExportOverlays = 1 << 10,
    };

    struct Head {
        std::uint16_t version = 0;
        std::uint16_t options = 0;
        std::uint8_t kind = kPart;
        /// 0, or one more than a `support::HostFault` of the operation.
        std::uint8_t fault = 0;
        std::uint8_t faultyOperation = 0;
        std::uint8_t unused = 0;
    };

    /// Any bytes give an input, whose kind and fault are in range.
    static RestoreInput FromBytes(std::span<const std::uint8_t> bytes);
    support::Bytes ToBytes() const;

    /// Compresses the streams whose names ask for zlib blocks. Writing it throws for a name that no file can hold.
    support::Document ToDocument() const;

    Head head;
    decltype(support::Document::streams) streams;
};

}  // namespace fuzz
