#include "tests/support/drawing_writer.h"

#include <algorithm>
#include <filesystem>

#include "host/file_io.h"
#include "tests/support/drawing_view_writer.h"
#include "tests/support/files.h"

namespace support {
namespace {

constexpr unsigned kViewArrayStreamVersion = 3946;
// In earlier versions neither the picture records nor their streams are written.
constexpr unsigned kSketchPictureVersion = 4400;
/// From here on embedded objects are files of their own, and picture streams are plain.
constexpr unsigned kContainerVersion = 8000;

// The record of a picture refers to its stream by this name, so both must use the same zero-based
// index. The "__ZLB" ending of a compressed stream is not part of the reference.
std::wstring PictureStreamName(std::size_t index) {
    return L"Picture" + std::to_wstring(index);
}

// Writes the layers twice, each time behind a count: first the names, then the visibility. With no
// hidden layer the comparison fails for every id, and all are visible.
void WriteLayers(ArchiveWriter& writer, const std::map<int, std::wstring>& layers, std::optional<int> hidden) {
    const auto writeCount = [&] { writer.Count(layers.size()).ZerosFrom(8000, 2); };
    writer.Object("uiLayerMgr_c");
    writeCount();
    for (const auto& [id, name] : layers) writer.DWord(id).String(name);
    writeCount();
    for (const auto& layer : layers) writer.DWords({layer.first, layer.first == hidden ? 0 : 1});
}

// Objects without a sheet are skipped, and the count leaves them out as well.
void WriteItemSheets(ArchiveWriter& writer, const std::vector<EmbeddedObject>& objects) {
    writer.DWord(std::ranges::count_if(objects, [](const EmbeddedObject& object) { return object.sheet.has_value(); }));
    for (const EmbeddedObject& object : objects) {
        if (object.sheet) writer.Word(*object.sheet).Word(0);
    }
}

void WriteSheet(ArchiveWriter& writer, const DrawingSheet& sheet) {
    sheet.items.WriteTo(writer);
    // The height comes before the width.
    if (writer.Version() >= 767) writer.Doubles({sheet.height, sheet.width});
    if (writer.Version() >= 1331) writer.String(sheet.name);
    writer.ZerosFrom(3259, 4).ZerosFrom(3288, 4);
    if (writer.Version() >= 3983) writer.Xform();
}

void WriteModelRecord(ArchiveWriter& writer, const DrawnModel& model) {
    // Null when the content is not a part; it gives the flag in the record and selects the writer
    // below.
    const Part* const part = std::get_if<Part>(&model.content);
    writer.DWord(part != nullptr).String(L"").ZerosFrom(2346, 2).DWord(0);
    WriteVisualProperties(writer, model.colour);
    if (writer.Version() >= 2336 && writer.Version() < 2346) writer.Word(0);
    if (part != nullptr) {
        WritePart(writer, *part);
    } else {
        WriteAssembly(writer, std::get<Assembly>(model.content));
    }
}

void WriteViewArrays(ArchiveWriter& writer, const Drawing& drawing) {
    const unsigned version = writer.Version();
    // Nothing at all is written before version 1861.
    if (version < 1861) return;
    // Earlier versions have the buckets inside the view records, where WriteView puts them.
    if (version >= kViewArrayStreamVersion) {
        writer.DWord(std::ssize(drawing.views));
        for (const DrawingView& view : drawing.views) WriteViewBucket(writer, view);
    }
    writer.DWord(!drawing.models.empty());
    // Without models the zero flag ends the data, though the buckets above are still written.
    if (drawing.models.empty()) return;

    // A size in bytes, four for each view, so three views take 12.
    const std::size_t dwordPerView = 4 * drawing.views.size();
    for (const DrawingView& view : drawing.views) writer.DWord(view.model);
    writer.ZerosFrom(1891, dwordPerView);
    if (version >= 2068) {
        // Those of the views that show a model come first, in view order, and empty lists fill up the rest.
        std::size_t lists = 0;
        // A view with a negative model gets no list of its own. If the first of two views has
        // none, the second view's list is written first and an empty one follows, so there are
        // still as many lists as views.
        for (const DrawingView& view : drawing.views) {
            if (view.model < 0) continue;
            writer.DWord(std::ssize(view.componentNames));
            for (const std::wstring& name : view.componentNames) writer.String(name);
            ++lists;
        }
        for (; lists < drawing.views.size(); ++lists) writer.DWord(0);
    }
    writer.ZerosFrom(2438, dwordPerView).DWord(std::ssize(drawing.models));
    for (const auto& model : drawing.models) WriteModelRecord(writer, model);
    writer.ZerosFrom(2319, dwordPerView).ZerosFrom(2470, dwordPerView);
}

// Writes two objects in a row: the sketch bitmap with its attributes, then the bitmap data with
// size, stream name and placement.
void WritePicture(ArchiveWriter& writer, const SketchPicture& picture, const std::wstring& streamName) {
    writer.Object("moSketchBitmap_c").NullObject().Zeros(65).ZerosFrom(6000, 4).NullObject().String(L"").Byte(0);
    WriteWidthCode(writer.Zeros(11), 0, 2);  // display attributes
    writer.Zeros(14).ZerosFrom(4557, 8).ZerosFrom(4571, 2).Zeros(18);

    writer.Object("moSketchBitmapData_c").Point(picture.origin);
    writer.Doubles({picture.pixelSize, picture.pixelSize, picture.angle}).DWords({picture.width, picture.height, 0});
    writer.String(streamName).ZerosFrom(7000, 4).DWord(picture.hasAlpha).Zeros(16).Byte(0);

    // The transform is present only when this flag is 1.
    writer.DWord(picture.placement.has_value());
    if (const auto& placement = picture.placement) {
        writer.Xform(placement->xAxis, placement->yAxis, placement->zAxis, placement->translation, placement->scale);
    }
    // The sheet is stored one higher than the field, so sheet 0 becomes 1.
    writer.Byte(0).Point(picture.position).Double(picture.scale).Byte(0).DWord(picture.sheet + 1);
}

// From version 2784 the name is wrapped in an object of its own; before, it is a bare string.
void WriteFileName(ArchiveWriter& writer, const std::wstring& name) {
    if (writer.Version() >= 2784) writer.Object("moCStringHandle_c");
    writer.String(name);
}

void WriteReference(ArchiveWriter& writer, const DocumentReference& reference) {
    writer.Object("moExtObject_c");
    // The two layouts place the path differently: from 4100 an empty name comes before it, while
    // earlier the path comes first, inside a file definition object, and the empty name follows.
    if (writer.Version() >= 4100) {
        WriteFileName(writer, L"");
        WriteFileName(writer, reference.path);
        writer.Zeros(12).ZerosFrom(8800, 4);
    } else {
        WriteFileName(writer.Object("moObjFileDef_c"), reference.path);
        WriteFileName(writer.DWord(0), L"");
        writer.ZerosFrom(1951, 4).Zeros(6);
    }
    writer.Word(reference.linked).Zeros(6);
    if (writer.Version() >= 2443) writer.Zeros(4).String(L"").DWord(0);
    writer.ZerosFrom(2784, 4).ZerosFrom(3800, 4);
}

// The compound file writer works on a path, so the object's file takes a detour over a temporary
// one, which is read back and removed.
Bytes CompoundFileOf(const EmbeddedObject& object) {
    const std::filesystem::path path = PathOf(QorMakeTmpNameW());
    // The zero versions keep the version storages out, so that the file holds the object's streams
    // alone.
    Document{0, 0, object.streams}.WriteCompoundFile(path);
    Bytes bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
}

void WriteObject(ArchiveWriter& writer, const EmbeddedObject& object, unsigned id) {
    const unsigned version = writer.Version();
    writer.Object(object.className).Zeros(4).Word(id).Zeros(12);
    // From version 8000 the object's whole compound file stands here, behind its 32-bit length.
    if (version >= kContainerVersion) writer.Raw(NativeStream(CompoundFileOf(object)));
    const auto [x1, y1, x2, y2] = object.corners;
    writer.Word(0).Point({x1, y1, 0.0}).Point({x2, y2, 0.0}).Point({}).Word(object.shown).Zeros(10);
    if (version >= 1031) writer.Doubles({1.0, 0.0});
    writer.ZerosFrom(1501, 2);
    if (version > 2500) writer.String(L"");
    writer.ZerosFrom(2788, 4).ZerosFrom(4100, 4).ZerosFrom(4400, 4);
}

// Ties the "__ZLB" ending to the compression, so that a name cannot disagree with its content.
void AddStream(Document& document, const std::wstring& name, const Bytes& bytes, bool compressed) {
    document.Add(L"Contents\\" + name + (compressed ? L"__ZLB" : L""), compressed ? ZlibBlocks(bytes) : bytes);
}

}  // namespace

// The 36 zeros stand in front of the length and the metafile.
Bytes PresentationStream(const Bytes& metafile) {
    return ArchiveWriter().Zeros(36).Raw(NativeStream(metafile)).Data();
}

Bytes NativeStream(const Bytes& data) {
    return ArchiveWriter().DWord(std::ssize(data)).Raw(data).Data();
}

// The sections follow in file order, each behind the version that introduced it. Layers need 3160
// and item sheets 808, for instance, so a drawing loses such content when written for an older
// version.
Bytes Drawing::DisplayLists(unsigned version) const {
    ArchiveWriter writer(version);
    writer.DWord(1);
    if (version >= 777) writer.Xform().Xform();
    writer.ZerosFrom(6000, 4).ZerosFrom(6191, 2).ZerosFrom(2608, 4);
    if (version >= 767) WriteLineFonts(writer, lineFonts);
    if (version >= 3160) WriteLayers(writer, layers, hiddenLayer);
    if (version >= 808) WriteItemSheets(writer, objects);

    writer.DWord(std::ssize(sheets));
    for (const DrawingSheet& sheet : sheets) WriteSheet(writer, sheet);
    writer.DWord(std::ssize(views));
    for (const DrawingView& view : views) WriteView(writer, view);
    writer.ZerosFrom(4605, 4).ZerosFrom(4853, 4);
    // Must stay behind the views and before the pictures, where the older layout has the arrays.
    if (version < kViewArrayStreamVersion) WriteViewArrays(writer, *this);

    if (version >= kSketchPictureVersion) {
        writer.ZerosFrom(6000, 4).DWord(std::ssize(pictures));
        for (std::size_t i = 0; i < pictures.size(); ++i) WritePicture(writer, pictures[i], PictureStreamName(i));
    }
    return writer.Data();
}

Bytes Drawing::ViewArrays(unsigned version) const {
    ArchiveWriter writer(version);
    WriteViewArrays(writer, *this);
    return writer.Data();
}

// Only the references come from the drawing; the rest is a fixed frame that varies with the
// version.
Bytes Drawing::Definition(unsigned version) const {
    ArchiveWriter writer(version);
    writer.Zeros(16).ZerosFrom(1008, 12).ZerosFrom(1500, 4).ZerosFrom(4400, 4).Object("moDrawing_c");
    writer.Object("moHeader_c").Object("su_CStringArray").Word(0).Object("su_CStringArray").Word(0);
    writer.Object("suObList").Word(1).Object("moLogs_c").Word(1).Object("moStamp_c").Zeros(10).String(L"Created");
    writer.DWord(0).String(L"Drawing").DWords({0, 0});

    writer.Object("moExtObjectList_c").Count(references.size());
    for (const DocumentReference& reference : references) WriteReference(writer, reference);
    writer.DWord(0).NullObject().Zeros(24).ZerosFrom(1950, 4).ZerosFrom(2012, 4).ZerosFrom(2443, 4);
    return writer.ZerosFrom(2784, 2).ZerosFrom(4100, 16).Data();
}

Bytes Drawing::OleItems(unsigned version) const {
    ArchiveWriter writer(version);
    writer.DWord(std::ssize(objects));
    unsigned id = 0;
    for (const EmbeddedObject& object : objects) WriteObject(writer, object, ++id);
    return writer.Data();
}

Document Drawing::ToDocument(unsigned version, bool compressed) const {
    Document document = MakeDocument("moDrawing_c", version);
    AddStream(document, L"DisplayLists", DisplayLists(version), compressed);
    if (version >= kViewArrayStreamVersion) AddStream(document, L"VBLists", ViewArrays(version), compressed);
    // These two stay plain whatever `compressed` says.
    AddStream(document, L"Definition", Definition(version), false);
    AddStream(document, L"OleItems", OleItems(version), false);

    // From version 8000 the loop does not run, because WriteObject has already put the objects
    // into OleItems. Before that, the streams of the first object go to "Embedding 1", outside
    // "Contents".
    for (std::size_t i = 0; i < objects.size() && version < kContainerVersion; ++i) {
        for (const auto& [name, bytes] : objects[i].streams) {
            document.Add(L"Embedding " + std::to_wstring(i + 1) + L'\\' + name, bytes);
        }
    }
    // Here the version decides about compression, not `compressed`. Six zero bytes precede the
    // pixels in either case.
    for (std::size_t i = 0; i < pictures.size() && version >= kSketchPictureVersion; ++i) {
        const Bytes stream = ArchiveWriter().Zeros(6).Raw(pictures[i].pixels).Data();
        AddStream(document, PictureStreamName(i), stream, version < kContainerVersion);
    }
    return document;
}

}  // namespace support
