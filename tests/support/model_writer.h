#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "tests/support/archive_writer.h"

// Plain descriptions of parts and assemblies, and writers that lay them out as `ArchiveWriter::Version()` does, for
// any version from 629 to 9000. What that version cannot store is left out.
namespace support {

struct Colour {
    /// 0x00BBGGRR.
    std::uint32_t value = 0;
    double transparency = 0.0;
};

struct Vertex {
    CQorPoint point;
    CQorPoint normal;
};
using Strip = std::vector<Vertex>;

struct Face {
    std::vector<Strip> strips{};
    std::optional<Colour> colour{};
};

struct Body {
    std::vector<Face> faces{};
};

struct Part {
    std::vector<Body> bodies{};
    /// From version 998.
    std::optional<Colour> colour{};
    /// From version 4286: the display state that the colours are stored for, and the one that the part shows.
    std::int32_t colouredState = 0;
    std::int32_t activeState = 0;
};

struct Placement {
    CQorPoint translation{};
    double scale = 1.0;
    CQorPoint xAxis{1, 0, 0};
    CQorPoint yAxis{0, 1, 0};
    CQorPoint zAxis{0, 0, 1};
};

struct Component {
    /// The path from the top assembly down, such as "Sub-1@Top/Part-2@Sub".
    std::wstring name{};
    /// An index into the assembly's parts.
    std::optional<std::size_t> part{};
    Placement placement{};
    std::optional<Colour> colour{};
    /// Both from version 931.
    std::wstring configuration{};
    std::wstring modelName{};
    /// From version 3531.
    bool visible = true;
    /// From version 3602.
    std::int32_t level = 0;
    /// From version 2725; 6 is none.
    std::int32_t displayMode = 6;
    bool displayModeFlag = false;
    bool isSubAssembly = false;
    /// From version 3551: the indices of earlier components that the record refers back to.
    std::vector<std::size_t> members{};
};

struct Assembly {
    std::vector<Part> parts{};
    std::vector<Component> components{};
};

/// What a display-list stream holds besides the tessellation.
struct ModelSettings {
    std::optional<Colour> colour{};
    /// The view transform of each configuration.
    std::vector<Placement> views{Placement{}};
    /// Writes an annotation display list, its count included: for each configuration, or before version 773 once.
    std::function<void(ArchiveWriter&)> annotations{};
    bool hasTessellation = true;
    /// From version 8000: the number of section views, of captured views and of annotation views.
    unsigned namedViews = 0;
};

/// One body from the origin to `size`. Each of its six faces is a strip of four vertices that faces outwards.
Part Cuboid(const CQorPoint& size);

/// An object slot: new visual properties, or the null object.
void WriteVisualProperties(ArchiveWriter& writer, const std::optional<Colour>& colour);
/// A `uoTempFaceTessData_c`, a `uoTempPartTessData_c` and a `uoTempAssemblySHDDataArray_c`, each without a tag.
void WriteFace(ArchiveWriter& writer, const Face& face, std::int32_t colouredState = 0);
void WritePart(ArchiveWriter& writer, const Part& part);
void WriteAssembly(ArchiveWriter& writer, const Assembly& assembly);

/// The whole display-list stream of a document, not compressed.
Bytes PartStream(unsigned version, const Part& part, const ModelSettings& settings = {});
Bytes AssemblyStream(unsigned version, const Assembly& assembly, const ModelSettings& settings = {});

}  // namespace support
