/*
 * Checks how model records are read from archives that the tests write by hand, field by field. An
 * ArchiveWriter collects the bytes for a version, a WrittenArchive makes them readable, and the
 * object that comes out is compared with what was written. Where a record lies in a stream matters
 * as much as its values: one byte too many or too few spoils what follows, hence the checks for
 * the end of the archive. The flat-bucket and read-error flags are globals, so the tests that look
 * at them set or clear them before they read.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "model/analytic_data.h"
#include "model/component_data.h"
#include "model/component_property.h"
#include "model/definition.h"
#include "model/ole_items.h"
#include "model/sketch_bitmap.h"
#include "model/user_environment.h"
#include "model/view_bucket.h"
#include "tests/access/archive/written_archive.h"

namespace {

using support::ArchiveWriter;
using testing::ElementsAre;

// Real documents come in a few versions only. These sizes, of records that are all zeros, pin the gates between them.
TEST(DocumentClasses, HaveTheSizeOfTheirVersion) {
    const struct {
        const char* name;
        // Each pair is a version and the bytes that the record takes there. A later version can be
        // smaller: uiViewBucket_c goes from 148 bytes at 2627 to 142 at 2650, so sizes cannot be
        // derived by adding up additions.
        std::vector<std::pair<unsigned, std::size_t>> sizes;
    } classes[] = {
        {"moVisualProperties_c",
         {{144, 54},
          {173, 62},
          {212, 66},
          {2389, 90},
          {2902, 101},
          {3669, 113},
          {3870, 117},
          {4128, 117},
          {5196, 121}}},
        {"moViewerComponentData_c",
         {{1896, 132}, {2149, 140}, {2725, 152}, {3531, 164}, {3602, 184}, {4804, 195}, {4841, 215}, {6206, 227}}},
        {"moComponentProperty",
         {{708, 27},
          {709, 30},
          {1171, 46},
          {1303, 53},
          {3231, 89},
          {3890, 129},
          {4100, 234},
          {5244, 256},
          {6000, 292},
          {7000, 292}}},
        {"moComponentPropertyHolder", {{2138, 7}, {2139, 5}, {2606, 6}, {2711, 7}, {4152, 15}}},
        {"uiViewBucket_c",
         {{629, 114},
          {1216, 120},
          {1290, 128},
          {1876, 140},
          {2627, 148},
          {2650, 142},
          {3217, 160},
          {4518, 168},
          {8000, 180}}},
        {"uiLayerMgr_c", {{7999, 4}, {8000, 8}}},
        {"moAmbientLight_c", {{1030, 134}, {1031, 133}, {1064, 45}, {1108, 50}, {3330, 58}, {4598, 86}}},
        {"moDirectionLight_c", {{1063, 133}, {1064, 69}, {4516, 114}}},
        {"moSpotLight_c", {{1063, 133}, {1064, 101}, {1087, 141}, {4516, 214}}},
        {"moPointLight_c", {{1064, 69}, {4516, 134}}},
        {"moEyeLight_c", {{1063, 133}}},
        {"uiUserModelEnv_c", {{903, 17}, {904, 25}, {1301, 41}, {3926, 53}, {8800, 57}}},
        {"gcFCPlane_c", {{3000, 50}}},
        {"gcFCCylinder_c", {{3000, 66}}},
        {"gcFCCone_c", {{3000, 66}}},
        {"gcFCSphere_c", {{3000, 34}}},
        {"gcFCTorus_c", {{3000, 66}}},
        {"gcFCLine_c", {{3000, 184}}},
        {"gcFCCircle_c", {{3000, 192}}},
        {"gcFCEllipse_c", {{3000, 224}}},
        {"moSketchBitmap_c",
         {{1899, 58}, {1900, 62}, {1904, 131}, {2057, 146}, {2645, 155}, {2763, 160}, {4571, 174}, {6000, 178}}},
        {"moSketchBitmapData_c", {{1827, 56}, {1900, 61}, {3060, 82}, {7000, 86}}},
        {"CRectItem", {{1030, 104}, {1500, 120}, {1501, 122}, {2501, 123}, {7999, 135}, {8000, 139}}},
        {"moObjFileDef_c", {{1950, 20}, {1951, 24}, {2443, 33}, {2784, 39}, {3800, 43}, {4100, 41}, {8800, 45}}},
        {"moExtObjectList_c", {{1949, 32}, {2012, 40}, {2784, 46}, {4100, 62}}},
    };
    for (const auto& [name, sizes] : classes) {
        for (const auto& [version, size] : sizes) {
            // The 1000 zeros exceed the largest size in the table, 292, so a record never runs out
            // of data. The class name is written before them and does not count towards the size.
            WrittenArchive archive(ArchiveWriter(version).Object(name).Zeros(1000));
            g_EntityVersion = version;
            // The error flag outlives a read, so one left by an earlier class must not reach this
            // one.
            ClearEntityReadError();
            EXPECT_NE(archive->ReadObject(), nullptr) << name;
            EXPECT_EQ(1000 - archive->GetRemaining(), size) << name << " in version " << version;
        }
    }
}

// Three entries are stored, and the manager fills in the rest. An empty font name is replaced by
// the default of a known line type (Hidden becomes HIDDEN/0) but kept for an unknown one (Own
// stays /5). TanHidden is not stored and comes out like the stored TanVisible, STITCH/2.
TEST(LineFonts, AreCompletedForOldDocuments) {
    ArchiveWriter writer(1297);
    writer.Object("uiLineFontMgr_c").Word(3);
    writer.String(L"Hidden").Object("uiLFConfig_c").String(L"").Word(5);
    writer.String(L"Own").Object("uiLFConfig_c").String(L"").Word(5);
    writer.String(L"TanVisible").Object("uiLFConfig_c").String(L"STITCH").Word(2);
    WrittenArchive archive(writer);
    const auto& fonts = *archive->ReadObjectAs<uiLineFontMgr_c>();

    const auto find = [&fonts](const wchar_t* lineType) {
        uiLFConfig_c font;
        return fonts.FindLineFont(lineType, font) ? font.name + L'/' + std::to_wstring(font.style) : L"none";
    };
    EXPECT_EQ(find(L"Hidden"), L"HIDDEN/0");
    EXPECT_EQ(find(L"Own"), L"/5");
    EXPECT_EQ(find(L"TanHidden"), L"STITCH/2");
    EXPECT_EQ(find(L"ViewArrow"), L"HIDDEN/1");
    EXPECT_EQ(find(L"Explodelines"), L"PHANTOM/0");
    EXPECT_EQ(find(L"CosmeticThread"), L"none");
    uiLFConfig_c first;
    // Indexes 0 to 6 are the three stored entries and the four added ones: BreakLines,
    // Explodelines, TanHidden and ViewArrow. Index 7 is therefore the first that must fail.
    EXPECT_TRUE(fonts.GetLineFont(0, first) && !fonts.GetLineFont(7, first));
    EXPECT_EQ(first.name, L"HIDDEN");  // of "BreakLines"

    // An entry whose object is of another class than the font must end the read with an exception,
    // not be cast.
    WrittenArchive wrong(ArchiveWriter().Object("uiLineFontMgr_c").Word(1).String(L"Hidden").Object("CObject"));
    EXPECT_THROW(wrong->ReadObject(), fakemfc::CArchiveException);
}

TEST(LineFonts, GiveAnEntryWithoutAFontTheDefaultOfItsLineType) {
    ArchiveWriter writer(3231);
    writer.Object("uiLineFontMgr_c").Word(3);
    for (const wchar_t* lineType : {L"Centerlines", L"", L"Own"}) {
        // A font at this version has one more word after its style than at 1297. Without it the
        // next entry would start two bytes early.
        writer.String(lineType).Object("uiLFConfig_c").String(L"").Word(3).Word(0);
    }
    WrittenArchive archive(writer);
    const auto& fonts = *archive->ReadObjectAs<uiLineFontMgr_c>();
    // The default replaces the style as well as the name: Centerlines and the empty line type lose
    // their stored 3, while Own, which has no default, keeps it.
    for (const auto& [lineType, font] : {std::pair{L"Centerlines", L"CENTER/0"}, {L"", L"/0"}, {L"Own", L"/3"}}) {
        const uiLFConfig_c* const found = fonts.FindLineFont(lineType);
        ASSERT_NE(found, nullptr) << lineType;
        EXPECT_EQ(found->name + L'/' + std::to_wstring(found->style), font) << lineType;
    }
}

// Positive widths round to the nearest unit (0.001 gives 4, 0.00018 gives 1) and negative ones
// lose their fraction (-1.7 gives -1, -0.5 gives 0). NaN and infinity need fixed results, because
// converting them to an integer is undefined in C++.
TEST(LineFonts, RoundAnyWidth) {
    for (const auto& [width, units] :
         {std::pair{0.001F, 4}, {0.00018F, 1}, {-0.5F, 0}, {-1.7F, -1}, {NAN, -1}, {INFINITY, 1000000000}}) {
        EXPECT_EQ(RoundLineWidth({width, 0, 0}), units) << width;
    }
}

TEST(LineStyle, SumsItsDashes) {
    WrittenArchive archive(
        ArchiveWriter().Object("moLineStyle_c").String(L"A").String(L"").Word(2).Doubles({0.5, -0.25}).Byte(1));
    const auto& style = *archive->ReadObjectAs<moLineStyle_c>();
    // The magnitudes 0.5 and 0.25 plus 1 make 1.75, so the sign of a dash does not reduce the
    // total. The stored dash itself keeps its sign.
    EXPECT_EQ(style.totalLength, 1.75);
    EXPECT_EQ(style.dashes.As<double>().back(), -0.25);
}

TEST(BucketEdges, ReadFlatAndSpatialPointsAndTheirStyle) {
    for (const bool flat : {true, false}) {
        ArchiveWriter writer(2600);
        // The heads of both edges come before any point. Each has four words and ends with its
        // point count: {1, 2, 3, 0} is an edge without points, {1, 7, 3, 2} one with two.
        writer.DWord(2).DWords({1, 2, 3, 0}).DWords({1, 7, 3, 2});
        for (int i = 1; i <= (flat ? 4 : 6); ++i) writer.Float(static_cast<float>(i));
        writer.Byte(1).String(L"BLANK").DWords({2, 0xFF}).DWords({2, 1}).Double(0.5).DWords({0, 0});
        WrittenArchive archive(writer);
        BucketEdges edges;
        // The stream does not say whether a point has two or three floats; the reader takes that
        // from this global. The second point is thus (3, 4) with z set to 0, or (4, 5, 6).
        g_bBucket2D = flat;
        ReadBucketEdges(*archive, edges);
        EXPECT_TRUE(archive.IsAtEnd());
        EXPECT_EQ(edges.at(0).GetPointCount(), 0U);
        EXPECT_EQ(edges.at(1).secondId, 7);
        EXPECT_EQ(edges.at(1).GetPoint(1).ToQor(), flat ? CQorPoint(3, 4, 0) : CQorPoint(4, 5, 6));
        EXPECT_EQ(edges.at(1).style->visible, 0);
        EXPECT_EQ(edges.at(1).style->colour, 0xFF);
    }
}

// The global says spatial before the read, yet the edge holds two floats for a point. The bucket
// has to switch the flag for its own edges and put it back, or the next bucket would be read with
// the wrong point size.
TEST(ViewBucket, ReadsFlatEdgesAndAnyCountOfShownHiddenEdges) {
    ArchiveWriter writer(1236);
    writer.Object("uiViewBucket_c").Zeros(44).DWord(1).Xform();
    writer.DWord(1).DWords({0, 0, 0, 2}).Float(1).Float(2).Float(3).Float(4).Byte(0).DWord(0);
    // The count 0x80000000 is negative as a signed 32-bit number. It must neither loop for ages
    // nor fail: one entry comes out and the read ends exactly at the end of the archive.
    writer.Zeros(6 * 4).DWord(0).Count(0).Count(0).DWord(0x80000000).Zeros(36);
    WrittenArchive archive(writer);
    g_bBucket2D = false;
    const gcBucket_c& bucket = archive->ReadObjectAs<uiViewBucket_c>()->bucket;
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_FALSE(g_bBucket2D);
    EXPECT_TRUE(bucket.is2D);
    EXPECT_EQ(bucket.Edges(1).at(0).GetPoint(1).ToQor(), CQorPoint(3, 4, 0));
    EXPECT_EQ(bucket.shownHiddenEdges.GetCount(), 1);
}

TEST(VisualProperties, SurviveTheirReleaseByOneOfSeveralOwners) {
    ArchiveWriter writer(629);
    writer.Object("moVisualProperties_c")
        .DWords({0x123456, 0, 0})
        .String(L"")
        .String(L"")
        .Doubles({1, 1, 1, 1, 0.25, 0});
    // Three material values follow: kind 7 without data, kind 1 with the number 42 and kind 2 with
    // a string. The string is therefore the value at index 2.
    writer.DWords({3, 7, 1, 42, 2}).String(L"user");
    WrittenArchive archive(writer);
    moVisualProperties_c* const shared = ReadVisualProperties(*archive);
    EXPECT_TRUE(archive.IsAtEnd());

    shared->notStored = shared->secondNotStored = 5;
    moViewerComponentData_c copy;
    // The temporary takes a share in the properties and gives it back at the end of this
    // statement. The assignment makes a copy of its own, which carries notStored over but leaves
    // secondNotStored at 0.
    copy = moViewerComponentData_c(L"Part-1@Top", {}, {}, shared);
    EXPECT_EQ(shared->colour, 0x123456U);
    ASSERT_NE(copy.visualProperties, shared);
    EXPECT_EQ(copy.visualProperties->notStored, 5);
    EXPECT_EQ(copy.visualProperties->secondNotStored, 0);
    EXPECT_THAT(Appearance().Override(copy.visualProperties).Override(nullptr), testing::FieldsAre(0x123456, 0.25));
    EXPECT_EQ(std::get<fakemfc::CString>(copy.visualProperties->material.GetValues().at(2).value), L"user");

    // A release clears the pointer it is given when the last owner lets go. The shared object has
    // another owner, so this pointer stays; the copy has one owner, so its pointer becomes null.
    moVisualProperties_c* released = shared;
    ReleaseVisualProperties(released);
    ReleaseVisualProperties(copy.visualProperties);
    EXPECT_EQ(released, shared);
    EXPECT_EQ(copy.visualProperties, nullptr);
}

TEST(Splitter, StaysInStepWithMoreThanFourCells) {
    ArchiveWriter writer(1117);
    writer.Object("uiSplitterInfo_c").Word(2).Word(3).Zeros(12);
    // Two by three makes six cells in the stream but four are kept. The other two must still be
    // read, or the archive would stop short of its end.
    for (int cell = 0; cell < 6; ++cell) writer.Xform().Xform().Word(cell).Word(0xFFFF).Double(1.0);
    WrittenArchive archive(writer);
    const auto& cells = archive->ReadObjectAs<uiSplitterInfo_c>()->cells;
    EXPECT_TRUE(archive.IsAtEnd());
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_EQ(cells[3].firstWord, 3);
    EXPECT_EQ(cells[3].secondWord, 0);
}

TEST(SketchPicture, PassesOverAMaskOfAnySize) {
    // The mask takes width times height bytes, 2 x 3 = 6. A negative or zero side means no bytes
    // at all, and a negative product must not be taken for a huge unsigned size.
    for (const auto& [width, height, maskSize] : {std::tuple{2, 3, 6}, {-1, 2, 0}, {2, -1, 0}, {0, 5, 0}}) {
        ArchiveWriter writer(3060);
        writer.Object("moSketchBitmapData_c").Zeros(48).DWords({width, height}).Zeros(4).String(L"").Zeros(20);
        WrittenArchive archive(writer.Byte(1).Zeros(maskSize));
        EXPECT_NE(archive->ReadObjectAs<moSketchBitmapData_c>(), nullptr);
        EXPECT_TRUE(archive.IsAtEnd()) << width << " x " << height;
    }
}

TEST(AnalyticFace, CopiesTheEdgesThatItKnows) {
    ArchiveWriter writer(3000);
    writer.Object("gcFCSphere_c").Count(2).Object("gcFCCircle_c").Zeros(160).Double(0.5).Zeros(24);
    // A plain edge is of no kind that the copy knows. It becomes a null entry instead of being
    // dropped, so the edges after it would keep their index.
    writer.Object("gcFCEdgeData_c").Zeros(136).Zeros(32);
    WrittenArchive archive(writer);
    gcFCPlane_c copy;
    copy.RebuildEdges(*archive->ReadObjectAs<gcFCAnalyticData_c>(), archive->GetPool());
    EXPECT_EQ(dynamic_cast<gcFCCircle_c&>(*copy.edges.GetAt(copy.edges.FindIndex(0))).radius, 0.5);
    ASSERT_NE(copy.edges.FindIndex(1), nullptr);
    EXPECT_EQ(copy.edges.GetAt(copy.edges.FindIndex(1)), nullptr);
}

TEST(Definition, StopsAtAnErrorAndKeepsWhatItHasRead) {
    ArchiveWriter writer;
    writer.Object("moDrawing_c").Object("moHeader_c").Object("CStringArray").Count(0).Object("CStringArray").Count(0);
    // The list announces three entries. The first is an object, the second refers to number 500,
    // which does not exist, and there reading stops: the third entry and the 100 zeros stay
    // untouched, and the list holds two entries, the second null.
    writer.Object("suObList").Word(3).Object("moLogs_c").Word(0).DWord(0).String(L"").Reference(500).Zeros(100);
    WrittenArchive archive(writer);
    bool isNew = false;
    ClearEntityReadError();
    const auto& drawing = dynamic_cast<moDrawing_c&>(*ReadEntityObject(*archive, &isNew));
    EXPECT_TRUE(isNew && g_bEntityReadError);
    EXPECT_EQ(archive->GetRemaining(), 100U);
    EXPECT_NE(drawing.header->secondOldArray, nullptr);
    EXPECT_THAT(drawing.header->logs->logs, ElementsAre(testing::NotNull(), nullptr));
}

TEST(OleItem, OwnsItsPayloadFileAndChecksItsSize) {
    std::wstring path;
    WrittenArchive archive(
        ArchiveWriter(8000).Zeros(18).DWord(2).Byte(7).Byte(8).Zeros(117).Zeros(18).DWord(0x7FFFFFFF));
    {
        // The item owns the file that its payload is unpacked to, so the path is copied out to
        // check, after this scope, that the destructor deleted it.
        COleItem item;
        item.Serialize(*archive);
        path = item.payload.Path();
        EXPECT_THAT(support::ReadFile(support::PathOf(path)), ElementsAre(7, 8));
    }
    EXPECT_FALSE(std::filesystem::exists(support::PathOf(path)));
    EXPECT_THROW(COleItem().Serialize(*archive), fakemfc::CArchiveException);
}

}  // namespace
