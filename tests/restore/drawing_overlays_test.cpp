/*
 * Checks the overlays that restoring a drawing gives the host: embedded objects, pictures and
 * model views, each backed by a temporary file. A test describes the sheet in `drawing`, calls
 * Draw, and then looks at `host.overlays`, whose order is that of registration, comparing corners,
 * flags and the bytes of the files. Checks that need a value while the restore is still running
 * hang on `host.onOverlay`. Objects, pictures and views are also fed with data that cannot be
 * used, which must cost their overlay but not the result of the restore.
 */
#include <cstring>
#include <numbers>

#include "drawing/overlay_identities.h"
#include "host/ole_storage.h"
#include "tests/restore/drawing_fixture.h"

#ifndef _WIN32
#include <csignal>

#include <sys/resource.h>
#endif

namespace {

using support::ArchiveWriter;
using support::Bytes;
using support::DrawingView;
using support::NativeStream;
using support::PresentationStream;
using testing::ElementsAre;
using testing::IsEmpty;
using Corners = mek::CQorOverlay::Corners;
using Outline = std::vector<mek::Point2D<double>>;

class DrawingOverlays : public DrawingFixture {
protected:
    // Model 0 is there from the start because AddModelView refers to it.
    DrawingOverlays() { drawing.models = {{support::Cuboid({1, 1, 1}), {{0xFF}}}}; }

    const mek::CQorOverlay& Overlay(std::size_t index) const { return host.overlays.at(index).overlay; }
    std::filesystem::path PathOf(std::size_t index) const { return support::PathOf(Overlay(index).GetFile()); }
    Bytes Content(std::size_t index) const { return support::ReadFile(PathOf(index)); }

    /// A value in the file of the overlay that was registered last.
    template <class T>
    T Stored(std::size_t offset) const {
        // A file that is too short gives zero, so the comparison in the test fails instead of the
        // read running past the end. The copy by memcpy is needed because the offsets, 25 for one,
        // are not aligned.
        T value{};
        const Bytes bytes = Content(host.overlays.size() - 1);
        if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
        return value;
    }
    // The file begins with 25 characters of text, followed by three 32-bit values: 25 + 4 = 29, 29
    // + 4 = 33, 33 + 4 = 37. A change to the head of the format moves all four offsets.
    static constexpr std::size_t kModelOffset = 25;
    static constexpr std::size_t kPropertiesOffset = 29;
    static constexpr std::size_t kViewCountOffset = 33;
    static constexpr std::size_t kFirstViewOffset = 37;

    // Use the returned reference before the next view is added, as growing the list may move its
    // elements.
    DrawingView& AddModelView(const std::array<double, 4>& rectangle = {0, 0, 1, 1}) {
        return drawing.views.emplace_back(
            DrawingView{.rectangle = rectangle, .position = {10, 20, 0}, .scale = 2, .type = 3, .model = 0});
    }

    // Gives four overlays on the first sheet: one for the view, two for the objects and one for
    // the picture, whose 10 x 4 pixels of 3 bytes make up the 120 bytes.
    void AddOneOfEachKind() {
        AddModelView();
        drawing.objects = {{{{L"Workbook", Bytes(10)}}}, {{{L"Ole10Native", NativeStream(Bytes(200))}}}};
        drawing.pictures = {{.width = 10, .height = 4, .pixels = Bytes(120)}};
    }
};

// Fixes the order of preference among the streams of one object. A workbook beats a presentation,
// and native data beats CONTENTS. Of two presentations the first is taken while the second is not
// large enough: against 10 bytes, 60 still lose and 61 win.
TEST_F(DrawingOverlays, AnObjectGivesItsBestStream) {
    const Bytes large(3 * 65536 + 1, 7);
    drawing.objects = {
        {{{L"\2OlePres000", PresentationStream({1})}, {L"Workbook", {2}}}},
        {{{L"\2OlePres000", PresentationStream(Bytes(10, 1))}, {L"\2OlePres001", PresentationStream(Bytes(60, 2))}}},
        {{{L"\2OlePres000", PresentationStream(Bytes(10, 1))}, {L"\2OlePres001", PresentationStream(Bytes(61, 2))}}},
        {{{L"\1Ole10Native", NativeStream(large)}, {L"CONTENTS", {3}}}},
    };
    // The names of the storages from "Embedding 10" on begin like that of the first.
    for (std::uint8_t i = 0; i < 7; ++i) drawing.objects.push_back({{{L"CONTENTS", {i}}}});

    // The two versions stand on either side of the format gate at 8000; the overlays must not
    // differ between them.
    for (const unsigned version : {7999, 8000}) {
        SCOPED_TRACE(version);
        ASSERT_EQ(Draw(version), kRestored);
        ASSERT_EQ(host.overlays.size(), 11U);
        // For a workbook the file is a compound file with all streams of the object, not just the
        // chosen one.
        CQorOleStorage workbook;
        ASSERT_TRUE(workbook.OleOpenFile(Overlay(0).GetFile()));
        EXPECT_THAT(workbook.GetStreamNames(), testing::UnorderedElementsAre(L"\2OlePres000", L"Workbook"));
        // The flags differ by a single bit: 138 is 128 + 10, and the metafile below has 10.
        EXPECT_EQ(std::pair(PathOf(0).extension().string(), +Overlay(0).GetFlags()),
                  std::pair(std::string(".xls"), 138));
        EXPECT_EQ(std::pair(PathOf(1).extension().string(), +Overlay(1).GetFlags()),
                  std::pair(std::string(".wmf"), 10));
        EXPECT_EQ(Content(1), Bytes(10, 1));
        EXPECT_EQ(Content(2), Bytes(61, 2));
        EXPECT_EQ(PathOf(3).extension(), ".bmp");
        EXPECT_EQ(Content(3), large);
        // The eleventh object holds the byte 6, the last value of the loop above. Mixing up
        // storages whose names share a beginning would bring another object's byte here.
        EXPECT_EQ(Content(10), Bytes{6});
        EXPECT_EQ(Overlay(10).GetName(), "0x000a0001");
    }
}

// An object's one byte of content is its index, so the contents tell which objects were shown. On
// page 2, which is sheet index 1, these are 1 (on that sheet), 2 (on every sheet) and 5 (no sheet
// given). Object 0 is on the other sheet, 3 is not shown and 4 is dropped for its class name.
TEST_F(DrawingOverlays, AnObjectIsShownOnItsOwnSheetsAndFramedOnRequest) {
    const auto add = [this](std::optional<int> sheet) -> support::EmbeddedObject& {
        // The number is taken before the object is added, so that it equals the object's index.
        const auto number = static_cast<std::uint8_t>(drawing.objects.size());
        return drawing.objects.emplace_back(support::EmbeddedObject{{{L"CONTENTS", {number}}}, {3, 2, 1, 4}, sheet});
    };
    add(0);
    add(1);
    add(support::EmbeddedObject::kEverySheet);
    add(1).shown = false;
    add(1).className = "CEditBomItem";
    add(std::nullopt);
    ASSERT_EQ(Draw(7000, 2), kRestored);
    EXPECT_THAT(host.shapes, IsEmpty());
    options.drawViewOutlines = true;
    ASSERT_EQ(Draw(7000, 2), kRestored);

    ASSERT_EQ(host.overlays.size(), 3U);
    EXPECT_THAT((std::vector{Content(0), Content(1), Content(2)}), ElementsAre(Bytes{1}, Bytes{2}, Bytes{5}));
    // The rectangle is given as {3, 2, 1, 4}, with its x values reversed. The corners come out in
    // order, from the upper left by way of the right, whereas the frame below keeps the given
    // direction and starts at x = 3.
    EXPECT_EQ(Overlay(0).GetCorners(), (Corners{{{1, 4}, {3, 4}, {3, 2}, {1, 2}}}));
    EXPECT_EQ(Overlay(0).GetZOrder(), 0);
    ASSERT_EQ(host.shapes.size(), 3U);
    EXPECT_THAT(host.shapes[0].points, ElementsAre(CQorPoint(3, 4, 0), CQorPoint(1, 4, 0), CQorPoint(1, 2, 0),
                                                   CQorPoint(3, 2, 0), CQorPoint(3, 4, 0)));
}

// Five ways to have no content: a stream of an unknown name, a native stream that announces 5
// bytes and holds 4, one that announces 0xFFFFFFFF and holds none, a presentation one byte short
// of the usual 40-byte header, and a packed stream that cannot be unpacked. The restore succeeds
// all the same and draws five frames.
TEST_F(DrawingOverlays, AnObjectWithoutUsableDataGetsOnlyItsFrame) {
    drawing.objects = {{{{L"Other", {1}}}},
                       {{{L"Ole10Native", ArchiveWriter().DWord(5).Zeros(4).Data()}}},
                       {{{L"Ole10Native", ArchiveWriter().DWord(-1).Data()}}},
                       {{{L"OlePres", Bytes(39)}}},
                       {{{L"CONTENTS__ZLB", Bytes(40, 1)}}}};
    options.drawViewOutlines = true;
    for (const unsigned version : {7999, 8000}) {
        ASSERT_EQ(Draw(version), kRestored);
        EXPECT_THAT(host.overlays, IsEmpty());
        EXPECT_EQ(host.shapes.size(), 5U);
    }
}

TEST_F(DrawingOverlays, APictureBecomesATopDownBitmap) {
    // Builds the 54 bytes before the pixels: 14 of file header and 40 of bitmap header. The
    // negative height is how a bitmap says that its rows run from top to bottom.
    const auto header = [](int width, int height, int bits, int dataSize) {
        ArchiveWriter writer;
        writer.Raw({'B', 'M'}).DWords({54 + dataSize, 0, 54, 40, width, -height}).Word(1).Word(bits);
        return writer.DWords({0, dataSize}).Zeros(16);
    };
    // Just the last byte is set, so a row that is lost or shifted anywhere among the 50000 shows
    // at the end of the file.
    Bytes tall(3 * 50000);
    tall.back() = 9;
    drawing.pictures = {
        {.width = 2,
         .height = 2,
         .pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         .origin = {5, 6, 7},
         .pixelSize = 2},
        {.width = 1, .height = 1, .pixels = {1, 2, 3}, .sheet = 1},
        {.width = 1,
         .height = 1,
         .pixels = {1, 2, 3, 4},
         .hasAlpha = true,
         .pixelSize = 1,
         .angle = std::numbers::pi / 2},
        {.width = 1, .height = 50000, .pixels = tall},
    };
    for (const unsigned version : {7999, 8000}) {
        ASSERT_EQ(Draw(version), kRestored);
        // Three of the four pictures count, as the second one lies on the other sheet.
        ASSERT_EQ(host.overlays.size(), 3U);
        // Red and blue change places, and rows are filled up to a multiple of 4 bytes: two pixels
        // take 6 bytes and become 8, so two rows make 16.
        EXPECT_EQ(Content(0), header(2, 2, 24, 16).Raw({3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0}).Data());
        EXPECT_EQ(Content(1), header(1, 1, 32, 4).Raw({3, 2, 1, 4}).Data());
        EXPECT_EQ(Content(2), header(1, 50000, 24, 200000).Zeros(199996).Raw({9, 0, 0, 0}).Data());
        // Two pixels of size 2 from the origin (5, 6) reach to (9, 10).
        EXPECT_EQ(Overlay(0).GetCorners(), (Corners{{{5, 10}, {9, 10}, {9, 6}, {5, 6}}}));
        // A quarter turn takes the upper right corner from (1, 1) to (-1, 1). The tolerance is for
        // the rounding in sine and cosine.
        EXPECT_NEAR(Overlay(1).GetCorners()[1].x, -1, 1e-12);
        EXPECT_NEAR(Overlay(1).GetCorners()[1].y, 1, 1e-12);
        EXPECT_EQ(std::pair(PathOf(0).extension().string(), Overlay(0).GetZOrder()),
                  std::pair(std::string(".bmp"), -1));
    }
}

// The order of the steps shows in the numbers. The picture spans x 1 to 3 and y 0 to 1; the
// placement doubles that and moves it up by 1, giving x 2 to 6 and y 1 to 3; the scale of 10 and
// the position then give x 120 to 160 and y 210 to 230.
TEST_F(DrawingOverlays, APictureGoesThroughItsPlacementAndThenItsScale) {
    drawing.pictures = {{.width = 2,
                         .height = 1,
                         .pixels = Bytes(6),
                         .origin = {1, 0, 0},
                         .pixelSize = 1,
                         .placement = {{{0, 1, 0}, 2}},
                         .scale = 10,
                         .position = {100, 200, 0}}};
    ASSERT_EQ(Draw(), kRestored);
    EXPECT_EQ(Overlay(0).GetCorners(), (Corners{{{120, 230}, {160, 230}, {160, 210}, {120, 210}}}));
}

TEST_F(DrawingOverlays, APictureThatItsStreamDoesNotHoldIsLeftOut) {
    // With 11 bytes of pixels, 2 x 2 needs 12 and is one byte short. The extreme sizes aim at the
    // multiplication: 0x55555556 x 3 is 2 in 32 bits and would seem to fit. A side of zero leaves
    // no pixels. Just 3 x 1 is accepted, with 9 bytes that are padded to 12.
    for (const auto& [width, height] :
         {std::pair(2U, 2U), {0U, ~0U}, {~0U, 0U}, {~0U, ~0U}, {0x55555556U, 1U}, {3U, 1U}}) {
        drawing.pictures.push_back({.width = width, .height = height, .pixels = Bytes(11)});
    }
    ASSERT_EQ(Draw(), kRestored);
    ASSERT_EQ(host.overlays.size(), 1U);
    EXPECT_EQ(Content(0).size(), 54U + 12);
}

// Two views of one model that are neither cropped nor broken go into one file, and the third stays
// out because of its sheet. The whole file is compared, so this test also documents the format.
TEST_F(DrawingOverlays, PlainViewsOfAModelShareOneFile) {
    AddModelView({0, 0, 6, 4}).componentNames = {L"V1"};
    AddModelView({4, 1, 10, 3});
    AddModelView().sheet = 1;
    ASSERT_EQ(Draw(), kRestored);
    ASSERT_EQ(host.overlays.size(), 1U);

    const std::string head = "mek solidworks overlayprt";
    ArchiveWriter expected;
    expected.Raw({head.begin(), head.end()});
    // The two identities are read back from the file because they change from restore to restore
    // and cannot be written down here.
    expected.DWords({Stored<std::uint32_t>(kModelOffset), Stored<std::uint32_t>(kPropertiesOffset), 2});
    const auto view = [&expected](std::initializer_list<double> range) -> ArchiveWriter& {
        // A view's placement is its position followed by a 4 x 4 matrix with the scale of 2 on the
        // diagonal.
        expected.Point({10, 20, 0}).Doubles({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
        return expected.Doubles(range).Word(3).Word(0);
    };
    view({0, 0, 0, 6, 4, 0}).DWords({1, 2, 'V', '1'});
    // The last six numbers are the range of the whole overlay. The rectangles together cover x 0
    // to 10 and y 0 to 4; the range is a square of side 12 about the same centre, (5, 2).
    view({4, 1, 0, 10, 3, 0}).DWord(0).Doubles({-1, -4, 0, 11, 8, 0});
    EXPECT_EQ(Content(0), expected.Data());
    EXPECT_EQ(Overlay(0).GetCorners(), (Corners{{{-1, 8}, {11, 8}, {11, -4}, {-1, -4}}}));
    EXPECT_EQ(std::tuple(PathOf(0).extension().string(), Overlay(0).GetZOrder(), Overlay(0).GetFlags()),
              std::tuple(".meksld", -1, 14));
}

// The views with a model have indices 1 and 4 among those added before the last, but 0 and 1 when
// views without a model are skipped. The names must follow their own view under both ways of
// counting.
TEST_F(DrawingOverlays, HiddenComponentsBelongToTheViewsThatShowAModel) {
    drawing.models.push_back(drawing.models[0]);
    drawing.views.push_back({.sheet = 1});
    AddModelView().componentNames = {L"A"};
    drawing.views.push_back({.sheet = 1});
    drawing.views.push_back({.sheet = 1});
    AddModelView().componentNames = {L"B", L"C"};
    drawing.views.back().model = 1;
    AddModelView().sheet = 1;
    ASSERT_EQ(Draw(), kRestored);

    // A file of one view: the names stand after its placement, range, type and flag.
    const auto namesIn = [this](std::size_t overlay) {
        const Bytes bytes = Content(overlay);
        std::size_t at = kFirstViewOffset + 3 * 8 + 16 * 8 + 6 * 8 + 2 * 2;
        // Past the end of the file this yields zero, so a truncated file reads as a list without
        // names.
        const auto next = [&] {
            std::uint32_t value = 0;
            if (at + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[at], sizeof value);
            at += sizeof value;
            return value;
        };
        std::vector<std::wstring> names(next());
        for (std::wstring& name : names) {
            name.resize(next());
            for (wchar_t& unit : name) unit = static_cast<wchar_t>(next());
        }
        return names;
    };
    ASSERT_EQ(host.overlays.size(), 2U);
    EXPECT_THAT(namesIn(0), ElementsAre(L"A"));
    EXPECT_THAT(namesIn(1), ElementsAre(L"B", L"C"));
}

// The plain view is added first but registered last. Before it come a file for each cropped view
// and one for each loop of the broken view whose two loops have two offsets. The broken view with
// three offsets for two loops gives no file and does not join the plain one either, hence the view
// count of 1.
TEST_F(DrawingOverlays, CroppedAndBrokenViewsAreClipped) {
    const std::vector<CQorPoint> outline = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    AddModelView();
    AddModelView().boundary = outline;
    AddModelView().boundary = outline;
    drawing.views.back().hideBoundary = false;
    for (const std::size_t offsets : {2, 3}) {
        DrawingView& broken = AddModelView();
        broken.loops = {outline, outline};
        broken.loopOffsets.resize(offsets);
        broken.loopOffsets[1].x = 5;
    }
    std::vector<double> positions;
    // The position is read inside the callback, as Stored looks at the overlay that was registered
    // last.
    host.onOverlay = [&](const mek::CQorOverlay&) { positions.push_back(Stored<double>(kFirstViewOffset)); };
    ASSERT_EQ(Draw(), kRestored);

    ASSERT_THAT(positions, ElementsAre(10, 10, 10, 15, 10));
    // The outline is scaled by 2, moved to (10, 20) and closed by repeating its first point, which
    // makes 4 points out of 3.
    EXPECT_EQ(host.overlays[0].clip.points, (Outline{{10, 20}, {12, 20}, {10, 22}, {10, 20}}));
    EXPECT_THAT(host.overlays[0].clip.counts, ElementsAre(4));
    // The offset of 5 moves the loop in sheet units: x becomes 10 + 5, not 10 + 2 x 5.
    EXPECT_EQ(host.overlays[3].clip.points, (Outline{{15, 20}, {17, 20}, {15, 22}, {15, 20}}));
    EXPECT_THAT(host.overlays[4].clip.points, IsEmpty());
    EXPECT_EQ(Stored<std::uint32_t>(kViewCountOffset), 1U);
    // One boundary line is drawn, that of the view with hideBoundary off.
    ASSERT_EQ(host.shapes.size(), 1U);
    EXPECT_EQ(std::pair(host.shapes[0].points.at(1), host.shapes[0].width), std::pair(CQorPoint(12, 20, 0), 0.0));
}

// In the first overlay the model identity resolves as a part (p) and the second value as visual
// properties (v); in the second overlay they are an assembly (a) and zero. Any identity that
// resolved as more than one kind would add a letter to the string.
TEST_F(DrawingOverlays, IdentitiesResolveByKindAndOnlyWhileTheirRestoreRuns) {
    drawing.models.push_back({support::Assembly{{support::Cuboid({1, 1, 1})}, {{L"Part-1@Top", 0}}}});
    AddModelView();
    AddModelView().model = 1;
    std::vector<std::uint32_t> earlier;
    std::string resolved;
    host.onOverlay = [&](const mek::CQorOverlay&) {
        for (const auto offset : {kModelOffset, kPropertiesOffset}) {
            const auto identity = Stored<std::uint32_t>(offset);
            if (ResolveOverlayPart(identity) != nullptr) resolved += 'p';
            if (ResolveOverlayAssembly(identity) != nullptr) resolved += 'a';
            if (ResolveOverlayVisualProperties(identity) != nullptr) resolved += 'v';
            if (identity == 0) resolved += '0';
            // Identities other than zero are never used twice, not even by a second restore of the
            // same list. The value is compared before it joins `earlier`, or it would find itself.
            EXPECT_TRUE(identity == 0 || std::ranges::count(earlier, identity) == 0);
            earlier.push_back(identity);
        }
    };
    const CSLDDisplayList list = Open(drawing.ToDocument(7000));
    ASSERT_EQ(Draw(list), kRestored);
    ASSERT_EQ(Draw(list), kRestored);
    EXPECT_EQ(resolved, "pva0pva0");
    // Offset 22 lies in the text at the head of the file, where a part has 'p'.
    EXPECT_EQ(Stored<char>(22), 'a');
    // Entry 4 is the part's identity in the second restore, which resolved in the callback and
    // must not do so any more.
    EXPECT_EQ(ResolveOverlayPart(earlier.at(4)), nullptr);
}

TEST_F(DrawingOverlays, OtherModesProjectTheModelOrLeaveItOut) {
    AddModelView();
    for (const int mode : {static_cast<int>(CSLDOptions::kModelsProjected), 0}) {
        options.modelViewMode = mode;
        ASSERT_EQ(Draw(), kRestored);
        EXPECT_THAT(host.overlays, IsEmpty());
        // Projection turns the model into shapes, while mode 0 draws nothing at all for the view.
        EXPECT_EQ(host.shapes.empty(), mode == 0);
    }
}

TEST_F(DrawingOverlays, FilesThatTheHostRefusesAreRemoved) {
    AddOneOfEachKind();
    ASSERT_EQ(Draw(8000), kRestored);
    EXPECT_EQ(host.overlays.size(), 4U);
    // An empty table leaves the host without functions that could take a file. Draw has already
    // removed the files of the first restore, so what is checked below comes from the second.
    host.table = {};
    ASSERT_EQ(Draw(8000), kRestored);
    EXPECT_THAT(sandbox.TempFiles(), IsEmpty());
}

#ifndef _WIN32
TEST_F(DrawingOverlays, AFileThatCannotBeWrittenWholeGivesNoOverlay) {
    AddOneOfEachKind();
    // The document is written before the limit is lowered, since it would not fit under it itself.
    const CSLDDisplayList list = Open(drawing.ToDocument(7000));
    // The disk fills up once the views are read: the picture's stream still fits, the files made after that do not.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    host.table.QORX_SetViews = [](unsigned, const std::vector<SViewRecord>*) {
        // Only the soft limit goes down, so that it can be raised again. With 150 bytes the 120
        // bytes of pixels still pass, but the bitmap needs 54 + 4 x 32 = 182 and the view's file
        // is larger still.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 150;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // Without this, writing past the limit would end the process by a signal; ignored, the write
    // reports an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const int result = Draw(list);
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, kRestored);
    // The two objects were written before the limit fell, so their overlays remain.
    ASSERT_EQ(host.overlays.size(), 2U);
    EXPECT_EQ(Content(1), Bytes(200));
}
#endif

}  // namespace
