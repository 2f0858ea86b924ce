/*
 * Builds the bytes of a part or assembly stream as a given version lays them out. `PartStream` and
 * `AssemblyStream` both go through `ModelStream`, which writes the header, views and settings and
 * then calls `WritePart` or `WriteAssembly` for the geometry. The `ArchiveWriter` holds the
 * version, and the helpers ask it which fields to put in, so their calls must stay in stream
 * order. A part that several components show is written once and afterwards referred to by its
 * index.
 */
#include "tests/support/model_writer.h"

#include <array>

// Fields that no output uses are zeros, so every list among them is empty and every optional record absent.
namespace support {
namespace {

constexpr std::size_t kInt = 4;
constexpr std::size_t kDouble = 8;
/// An array with the element size 0, an empty narrow string, and the null tag or a count of 0.
constexpr std::size_t kNoArray = 4;
constexpr std::size_t kNoText = 1;
constexpr std::size_t kNoObject = 2;
// A component in this mode is written without the two values that otherwise follow the mode.
constexpr std::int32_t kNoDisplayMode = 6;

/// `count` zero bytes from version `first` to the one before `end`.
void ZerosBetween(ArchiveWriter& writer, unsigned first, unsigned end, std::size_t count) {
    // The range is half open: with 1254 and 2673, version 2672 still gets the zeros and 2673 does
    // not.
    if (writer.Version() < end) writer.ZerosFrom(first, count);
}

void WritePlacement(ArchiveWriter& writer, const Placement& placement) {
    writer.Xform(placement.xAxis, placement.yAxis, placement.zAxis, placement.translation, placement.scale);
}

void WriteMaterial(ArchiveWriter& writer, double transparency) {
    writer.Zeros(2 * kNoText).Doubles({1.0, 1.0, 1.0, 0.3125, transparency, 0.0});
    writer.ZerosFrom(2360, kInt).ZerosFrom(2389, 5 * kInt).ZerosFrom(2566, kNoText);
    writer.ZerosFrom(3508, kInt).ZerosFrom(3870, kInt).Zeros(kInt);
}

// For state 5, version 4286 writes 1, 5 and the colour, version 4250 writes 1, -1 and the colour,
// and version 4220 the colour alone.
void WriteDisplayStates(ArchiveWriter& writer, const std::optional<Colour>& colour, std::int32_t state) {
    // Until 4286 a part cannot say which state it shows, and only the state -1 is found.
    if (writer.Version() >= 4221) writer.DWords({1, writer.Version() >= 4286 ? state : -1});
    WriteVisualProperties(writer, colour);
}

/// The header of an array of 32-bit values.
void BeginArray(ArchiveWriter& writer, std::size_t count) {
    constexpr int kGrowStep = 100;
    constexpr int kGrowByStep = 1;
    writer.DWords({kInt, kGrowStep, kGrowByStep, static_cast<std::int64_t>(count)});
}

// Vertices are not stored strip by strip. The strip lengths come first, then all points in one
// flat array, then all normals in another. Strips of 4 and 3 vertices give the lengths 4 and 3 and
// two arrays of 21 floats.
void WriteStrips(ArchiveWriter& writer, const std::vector<Strip>& strips) {
    std::size_t vertexCount = 0;
    writer.Zeros(kInt).DWord(strips.size());
    BeginArray(writer, strips.size());
    for (const Strip& strip : strips) {
        writer.DWord(strip.size());
        // Summed beforehand because each array states its length ahead of its values.
        vertexCount += strip.size();
    }
    for (const auto field : {&Vertex::point, &Vertex::normal}) {
        BeginArray(writer, 3 * vertexCount);
        for (const Strip& strip : strips) {
            for (const Vertex& vertex : strip) {
                const auto [x, y, z] = vertex.*field;
                // The array header promises elements of 4 bytes, so the doubles are narrowed.
                writer.Float(static_cast<float>(x)).Float(static_cast<float>(y)).Float(static_cast<float>(z));
            }
        }
    }
}

void WriteRestOfFaceRecord(ArchiveWriter& writer) {
    writer.ZerosFrom(990, 2 * kNoArray).ZerosFrom(1332, kNoArray);
    ZerosBetween(writer, 1254, 2673, 2 * kNoArray);
    // Both choices are 4 bytes long: an empty array before 817, an integer from then on.
    writer.Zeros(writer.Version() < 817 ? kNoArray : kInt).Zeros(2 * kInt).Box();
    ZerosBetween(writer, 0, 4458, kDouble);
    ZerosBetween(writer, 1182, 2012, kInt);
    writer.ZerosFrom(1254, kInt);
    ZerosBetween(writer, 1276, 3182, kNoArray);
    writer.ZerosFrom(1674, kInt).ZerosFrom(2090, kInt).ZerosFrom(2107, 6 * kInt);
    writer.ZerosFrom(2305, 2 * kInt).ZerosFrom(4199, kInt).ZerosFrom(2407, kInt).ZerosFrom(8000, kInt);
    ZerosBetween(writer, 2597, 3196, kNoObject);
}

void WriteBody(ArchiveWriter& writer, const Body& body, std::int32_t colouredState) {
    writer.Count(body.faces.size());
    for (const Face& face : body.faces) WriteFace(writer.Object("uoTempFaceTessData_c"), face, colouredState);
    writer.ZerosFrom(1287, kInt).ZerosFrom(2091, kInt).ZerosFrom(2131, kInt);
    // From 4292 the body has a property object of its own; from 2891 to 4291 it has display states
    // without a colour, and before that neither.
    if (writer.Version() >= 4292) {
        writer.DWords({1, colouredState}).Object("uoBodyPropInfo_c").NullObject().DWords({1, 3, 1, 1});
    } else if (writer.Version() >= 2891) {
        WriteDisplayStates(writer, std::nullopt, colouredState);
    }
    writer.ZerosFrom(4056, kInt).ZerosFrom(8800, kNoText);
}

void WriteComponentData(ArchiveWriter& writer, const Component& component) {
    const unsigned version = writer.Version();
    // `String` returns the writer, so the name is written before `WritePlacement` starts.
    WritePlacement(writer.String(component.name), component.placement);
    WriteVisualProperties(writer.Box(), component.colour);
    // The oldest records end here, so configuration, model name, visibility and level are lost in
    // them.
    if (version < 931) return;
    writer.String(component.configuration).Zeros(3 * kInt + kNoText).String(component.modelName);
    writer.ZerosFrom(1897, kInt).ZerosFrom(2149, kInt);
    if (version >= 2725) writer.DWord(component.displayMode);
    // In version 2800, mode 6 is written alone, while mode 2 with the flag 1 becomes 2, 1, 1.
    if (version >= 2725 && component.displayMode != kNoDisplayMode) writer.DWords({component.displayModeFlag, 1});
    writer.ZerosFrom(2971, kDouble);
    if (version >= 3531) writer.DWord(component.visible);
    writer.ZerosFrom(4817, kInt).ZerosFrom(4820, kInt).ZerosFrom(3551, 2 * kInt).ZerosFrom(3555, 2 * kInt);
    if (version >= 3602) writer.DWord(component.level);
    writer.ZerosFrom(4221, kInt).ZerosFrom(4316, kInt).ZerosFrom(4804, 3 * kNoText);
    for (const unsigned gate : {4832, 4835, 4841, 6132, 6134, 6206}) writer.ZerosFrom(gate, kInt);
}

/// Writes the part where it is first shown, and a reference to that afterwards. `index` is 0 until then.
void WriteSharedPart(ArchiveWriter& writer, const Part& part, std::uint32_t& index) {
    if (index != 0) {
        writer.Reference(index);
        return;
    }
    // The index has to be taken before `WritePart`, which writes body and face objects and so
    // moves `LastObject` on.
    index = writer.Object("uoTempPartTessData_c").LastObject();
    WritePart(writer, part);
}

void WriteCamera(ArchiveWriter& writer) {
    writer.String(L"View").Xform().Xform().String(L"Default");
}

void WriteThumbnail(ArchiveWriter& writer) {
    constexpr int kWidth = 2;
    constexpr int kHeight = 3;
    constexpr int kRowSize = 8;
    // The pixels are 3 rows of 8 bytes, 24 zeros in all, and must match the sizes written before
    // them.
    writer.DWords({kWidth, kHeight, kRowSize}).Word(1).Word(24).Zeros(kHeight * kRowSize);
}

void WriteSectionView(ArchiveWriter& writer) {
    WriteCamera(writer);
    writer.DWord(1).Zeros(writer.Version() >= 8800 ? 76 : 60);
}

void WriteCapturedView(ArchiveWriter& writer) {
    WriteCamera(writer);
    WriteThumbnail(writer);
    writer.String(L"Capture").Zeros(2 * kInt);
}

void WriteAnnotationView(ArchiveWriter& writer) {
    WriteCamera(writer.String(L"Notes").Zeros(4 * kInt));
    WriteThumbnail(writer);
}

// The three lists each carry their own count, in this order. A count of 2 gives six views; a count
// of 0 leaves just three counts, without the trailing integers.
void WriteNamedViews(ArchiveWriter& writer, unsigned count) {
    for (const auto writeView : {WriteSectionView, WriteCapturedView, WriteAnnotationView}) {
        writer.DWord(count);
        for (unsigned view = 0; view < count; ++view) writeView(writer);
        if (count > 0) writer.ZerosFrom(8800, 2 * kInt);
    }
}

void WriteAnnotations(ArchiveWriter& writer, const ModelSettings& settings) {
    if (settings.annotations) {
        settings.annotations(writer);
    } else {
        writer.Count(0);
    }
}

template <class Model>
Bytes ModelStream(unsigned version, const Model& model, void (*writeModel)(ArchiveWriter&, const Model&),
                  const ModelSettings& settings) {
    ArchiveWriter writer(version);
    writer.DWord(1).DWord(settings.views.size()).Box().ZerosFrom(4043, kDouble);
    // Before 773 the annotations stand once, ahead of the views. Later they are repeated inside
    // each view, so the callback runs once per view, and not at all when there are none.
    if (version < 773) WriteAnnotations(writer, settings);
    writer.NullObject().ZerosFrom(767, kNoObject);
    if (version >= 3229) writer.Xform();
    if (version >= 8000) WriteNamedViews(writer, settings.namedViews);
    // The number of views was already written in the header, and this loop must produce exactly
    // that many.
    for (const Placement& view : settings.views) {
        WritePlacement(writer.Zeros(kInt), view);
        writer.Xform().ZerosFrom(2999, kNoText).Zeros(2 * kInt).ZerosFrom(2375, kInt).NullObject();
        if (version >= 773) WriteAnnotations(writer, settings);
    }
    writer.DWord(settings.hasTessellation).Zeros(kInt);
    WriteVisualProperties(writer, settings.colour);
    writeModel(writer, model);
    return writer.ZerosFrom(1900, kInt).ZerosFrom(4590, kInt).Data();
}

/// The parallelogram on `first` and `second`, which faces the side from where they turn counter-clockwise.
Face Parallelogram(const CQorPoint& corner, const CQorPoint& first, const CQorPoint& second) {
    const CQorPoint normal = first.mult(second).Normalised();
    // The order makes the four corners a triangle strip: two triangles that share the diagonal
    // from `corner + first` to `corner + second`.
    const Strip strip{
        {corner, normal}, {corner + first, normal}, {corner + second, normal}, {corner + first + second, normal}};
    return {.strips = {strip}};
}

}  // namespace

// Makes two opposite faces per axis, with one corner of the cuboid at the origin. The edges are
// swapped between the two so that both look outwards: for x, the face at the origin takes z then y
// and looks along -x, and the one at `size.x` takes y then z and looks along +x. This holds for
// positive sizes.
Part Cuboid(const CQorPoint& size) {
    const std::array<CQorPoint, 3> edges{{{size.x, 0, 0}, {0, size.y, 0}, {0, 0, size.z}}};
    Body body;
    for (std::size_t axis = 0; axis < edges.size(); ++axis) {
        const CQorPoint& next = edges[(axis + 1) % edges.size()];
        const CQorPoint& last = edges[(axis + 2) % edges.size()];
        body.faces.push_back(Parallelogram({}, last, next));
        body.faces.push_back(Parallelogram(edges[axis], next, last));
    }
    return {.bodies = {body}};
}

void WriteVisualProperties(ArchiveWriter& writer, const std::optional<Colour>& colour) {
    // A missing colour still takes up its place, as a null object.
    if (!colour) {
        writer.NullObject();
        return;
    }
    writer.Object("moVisualProperties_c").DWord(colour->value).Zeros(2 * kInt);
    WriteMaterial(writer, colour->transparency);
    writer.ZerosFrom(2860, kNoText + kInt).ZerosFrom(2900, kInt).ZerosFrom(2902, kNoText).ZerosFrom(3506, kInt);
    writer.ZerosFrom(3669, kInt).ZerosFrom(5196, kInt);
}

// The face's colour belongs to `colouredState`, which the caller passes down from the part.
void WriteFace(ArchiveWriter& writer, const Face& face, std::int32_t colouredState) {
    WriteStrips(writer, face.strips);
    WriteRestOfFaceRecord(writer);
    WriteDisplayStates(writer, face.colour, colouredState);
    for (const unsigned gate : {4056, 4477, 4611, 5121}) writer.ZerosFrom(gate, kInt);
}

void WritePart(ArchiveWriter& writer, const Part& part) {
    writer.Count(part.bodies.size());
    for (const Body& body : part.bodies) WriteBody(writer.Object("uoTempBodyTessData_c"), body, part.colouredState);
    if (writer.Version() >= 998) WriteDisplayStates(writer, part.colour, part.colouredState);
    writer.ZerosFrom(1271, kInt).ZerosFrom(2131, kInt).ZerosFrom(4056, kInt);
    // Starts at 4286, the version from which `WriteDisplayStates` writes the real state number
    // instead of -1.
    if (writer.Version() >= 4286) writer.DWord(part.activeState);
    writer.ZerosFrom(4862, kInt);
}

void WriteAssembly(ArchiveWriter& writer, const Assembly& assembly) {
    // One index per part, 0 until the part is written. A part that no component names never
    // reaches the stream.
    std::vector<std::uint32_t> partIndices(assembly.parts.size());
    std::vector<std::uint32_t> componentIndices;
    writer.Count(assembly.components.size());
    for (const Component& component : assembly.components) {
        writer.Object(component.isSubAssembly ? "uoTempSubAssemblySHDData_c" : "uoTempAssemblySHDData_c");
        // Taken before the component's data and part add further objects.
        componentIndices.push_back(writer.LastObject());
        WriteComponentData(writer, component);
        if (component.part) {
            // When three components show part 0, the first holds it in full and the other two hold
            // a reference.
            WriteSharedPart(writer, assembly.parts.at(*component.part), partIndices.at(*component.part));
        } else {
            writer.NullObject();
        }
        writer.ZerosFrom(3183, kInt);
        if (writer.Version() >= 3551) {
            writer.Count(component.members.size());
            // Members must come earlier in the list than the component that holds them: a later
            // one has no index yet, and `at` throws. Before 3551 members are not written.
            for (const std::size_t member : component.members) writer.Reference(componentIndices.at(member));
            writer.NullObject();
        }
        for (const unsigned gate : {3959, 4056, 4286, 4528}) writer.ZerosFrom(gate, kInt);
    }
}

Bytes PartStream(unsigned version, const Part& part, const ModelSettings& settings) {
    return ModelStream(version, part, WritePart, settings);
}

// Here the model begins with a count of components and its bodies lie nested within them, whereas
// a part stream's model begins with the bodies.
Bytes AssemblyStream(unsigned version, const Assembly& assembly, const ModelSettings& settings) {
    return ModelStream(version, assembly, WriteAssembly, settings);
}

}  // namespace support
