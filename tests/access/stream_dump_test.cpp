/*
 * Checks how `SolidWorksStreamUtils` classifies streams, decodes them into temporary files and
 * copies those into a dump directory. The type follows from the stream name and the document
 * version, and these also decide which bytes in front of the data are skipped, how it is unpacked
 * and which header the dump gets. An `SSolidWorksStream` carries the request in and the path of
 * the temporary file out, and it removes that file when it is destroyed. The `DumpDirectory`
 * fixture plays the host that names the directory, which has to be asked for before streams are
 * dumped there.
 */
#include "access/stream_dump.h"

#include <gmock/gmock.h>

#include "access/dump_headers.h"
#include "host/qorx.h"
#include "tests/access/fixtures.h"

namespace {

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

TEST(StreamDump, ClassifiesStreamsByNameAndVersion) {
    // The types are written as numbers, which pins the values of the enumerators. Neighbouring
    // versions such as 1007 and 1008 mark where the same name changes its type, and pairs such as
    // "CMgrHdr2" and "CMgr" need the longer name to be recognised first.
    const struct {
        const wchar_t* name;
        long version;
        int type;
    } cases[] = {
        {L"swXmlContents\\COMPINSTANCETREE", 9000, 18},
        {L"swXmlContents\\COMPINSTANCETREE__Zip", 9000, 19},
        {L"swXmlContents\\COMPINSTANCETREE__ZLB", 9000, 20},
        {L"swXmlContents\\MATERIALTREE", 9000, 21},
        {L"Contents\\Config-0-Preview", 9000, 2},
        {L"Contents\\CMgrHdr2", 9000, 17},
        {L"Contents\\CMgr", 9000, 3},
        {L"Contents\\OleItems", 9000, 4},
        {L"Contents\\Definition", 1007, 5},
        {L"Contents\\Definition", 1008, 6},
        {L"Contents\\DisplayLists", 9000, 7},
        {L"Contents\\DisplayLists__Zip", 9000, 8},
        {L"Contents\\DisplayLists__ZLB", 9000, 9},
        {L"Contents\\Config-0__Zip", 9000, 11},
        {L"Contents\\Config-0__ZLB", 9000, 0},
        {L"Contents\\Default__Zip", 1007, 11},
        {L"Contents\\Default__Zip", 1008, 0},
        {L"Contents\\Default", 1007, 10},
        {L"Contents\\Default", 1008, 0},
        {L"Contents\\Config-0", 9000, 5},
        {L"Contents\\Config-0-Body", 9000, 11},
        {L"Contents\\Config-0-Body-1", 9000, 12},
        {L"Contents\\Config-0-Partition", 2993, 13},
        {L"Contents\\Config-0-GhostPartition", 2994, 14},
        {L"Contents\\Config-0-Partition-1", 9000, 0},
        {L"Contents\\Config-0-LWDATA", 9000, 0},
        {L"Attachments\\Config-0-caBody", 9000, 22},
        {L"Attachments\\FeatureBodies\\LocalBodies", 9000, 0},
        {L"Config-0-FeatureBodies\\LocalBodies", 9000, 23},
        {L"\005DocumentSummaryInformation", 9000, 24},
        {L"|DocumentSummaryInformation", 9000, 24},
        {L"DocumentSummaryInformation", 9000, 0},
        {L"", 9000, 0},
    };
    for (const auto& [name, version, type] : cases) {
        // Name and version are enough here; the path is empty and no document is opened.
        EXPECT_EQ(SolidWorksStreamUtils(L"", version).GetStreamType(name), type)
            << testing::PrintToString(name) << version;
    }
}

TEST(StreamDump, DecodesEachLayout) {
    const Sandbox sandbox;
    const Bytes data = BytesOf("the content");
    // Four bytes that precede the data in many layouts and must not appear in the output.
    const Bytes field = {0, 1, 2, 3};
    const Bytes imploded = Joined(field, Imploded(data));
    // One more byte in front of the field, as some versions have it.
    const Bytes flagged = Joined({0}, imploded);
    const Bytes blocks = Joined(field, ZlibBlocks(data));
    const wchar_t* const body = L"Contents\\Config-0-Body";
    const wchar_t* const otherBody = L"Contents\\Config-0-Body-1";
    const wchar_t* const attachment = L"Attachments\\Config-0-caBody";
    const wchar_t* const partition = L"Contents\\Config-0-Partition";
    // For a body the field is packed together with the data up to version 1299 and lies in front
    // of it from 1300 on. Versions 1951 to 2499 put a flag before it: after 0 the whole field
    // follows, so five bytes are skipped, but after 1 only three more bytes do, so four are.
    // "Config-0-Body-1" keeps the flag one version longer, up to 2500.
    const struct {
        const wchar_t* name;
        long version;
        Bytes stored;
        EDumpHeaderType header;
    } cases[] = {
        {L"Contents\\CMgr", 9000, data, eDumpHeaderNone},
        {L"Contents\\DisplayLists__Zip", 9000, Imploded(data), eDumpHeaderNone},
        {L"Contents\\DisplayLists__ZLB", 9000, ZlibBlocks(data), eDumpHeaderNone},
        {L"Preview", 9000, Joined(field, data), eDumpHeaderBitmap},
        {L"Contents\\Default", 1007, data, eDumpHeaderTransmit},
        {body, 1299, Imploded(Joined(field, data)), eDumpHeaderTransmit},
        {body, 1300, imploded, eDumpHeaderTransmit},
        {body, 1950, imploded, eDumpHeaderTransmit},
        {body, 1951, flagged, eDumpHeaderTransmit},
        {body, 2499, flagged, eDumpHeaderTransmit},
        {body, 2499, Joined({1, 0, 0, 0}, Imploded(data)), eDumpHeaderTransmit},
        {body, 2500, imploded, eDumpHeaderTransmit},
        {otherBody, 2500, flagged, eDumpHeaderTransmit},
        {otherBody, 2501, imploded, eDumpHeaderTransmit},
        {body, 2994, blocks, eDumpHeaderTransmit},
        {body, 3400, Joined(field, blocks), eDumpHeaderTransmit},
        {attachment, 3399, Joined({0}, blocks), eDumpHeaderTransmit},
        {partition, 2993, imploded, eDumpHeaderTransmitPartition},
        {partition, 9000, blocks, eDumpHeaderTransmitPartition},
    };
    for (const auto& [name, version, stored, header] : cases) {
        SCOPED_TRACE(testing::PrintToString(name) + std::to_string(version));
        // Each round overwrites the same file with a document that holds nothing but the stream of
        // the case.
        const std::wstring path = Document().Add(name, stored).WriteCompoundFile(sandbox.Path("document"));
        SSolidWorksStream stream(name);
        EXPECT_TRUE(SolidWorksStreamUtils(path.c_str(), version).DumpStream(stream));
        EXPECT_TRUE(stream.dumped);
        const auto headerBytes = DumpHeaderBytes(header);
        // The header of the type comes first, then the decoded content without the skipped bytes.
        // `stream` must still be alive here, since it owns the file.
        EXPECT_EQ(ReadFile(PathOf(stream.tempPath)), Joined({headerBytes.begin(), headerBytes.end()}, data));
    }
}

TEST(StreamDump, RecordsOwnTheirFilesAndFailuresMakeNone) {
    const Sandbox sandbox;
    // The three names below fail in different ways: "OleItems" exists but is of a type that is not
    // dumped, the body has five bytes that do not unpack, and "Config-9" is not in the document.
    const Document document{
        0, 0, {{L"Contents\\CMgr", {1}}, {L"Contents\\OleItems", {1}}, {L"Contents\\Config-0-Body", {1, 2, 3, 4, 5}}}};
    const std::wstring path = document.WriteCompoundFile(sandbox.Path("document"));
    SolidWorksStreamUtils utils(path.c_str(), 9000);
    for (const wchar_t* name : {L"Contents\\OleItems", L"Contents\\Config-0-Body", L"Contents\\Config-9"}) {
        SSolidWorksStream stream(name);
        EXPECT_FALSE(utils.DumpStream(stream));
        EXPECT_FALSE(stream.dumped);
        EXPECT_TRUE(stream.tempPath.empty());
    }
    {
        SSolidWorksStream stream(L"Contents\\CMgr");
        EXPECT_TRUE(utils.DumpStream(stream));
        // Dumping the same record again succeeds and must not leave a second file.
        EXPECT_TRUE(utils.DumpStream(stream));
        EXPECT_THAT(sandbox.TempFiles(), SizeIs(1));
        SSolidWorksCombinedStream combined;
        // A combined stream owns a list of files, in which an empty path does no harm.
        combined.tempPaths = {L"", sandbox.Write("tmp/part", {1})};
    }
    // Both records went out of scope with the block above and took their files with them.
    EXPECT_THAT(sandbox.TempFiles(), IsEmpty());
}

class DumpDirectory : public testing::Test {
protected:
    DumpDirectory() {
        // `option` is static and so outlives each test; it has to be cleared for the next one.
        option.clear();
        // Captures nothing, which is why the option is static. It answers only to the right handle
        // and key and gives the fallback otherwise, so a question for anything else finds no
        // directory.
        host.QORX_GetOptionString = [](unsigned handle, const char* group, const char* key, const wchar_t* fallback,
                                       std::wstring* value, int, const char*) {
            *value = handle == kHandle && std::string(group) + "/" + key == "Options/SWDUMPSTREAMS" ? option : fallback;
        };
        std::filesystem::create_directory(sandbox.Path("dump"));
    }

    /// The names of the files that dumping `streams` leaves in the directory.
    std::vector<std::string> DumpAll(const std::wstring& document, const std::vector<SSolidWorksStream*>& streams) {
        option = Wide(sandbox.Path("dump"));
        SolidWorksStreamUtils utils(document.c_str(), 9000);
        // Has to come before the dump, because this call fetches the directory from the host.
        EXPECT_EQ(utils.IsDumpEnabled(kHandle, &host), 1);
        // An empty list counts as failure even when dumping is enabled.
        EXPECT_FALSE(utils.DumpAllStreams({}));
        EXPECT_TRUE(utils.DumpAllStreams(streams));
        std::vector<std::string> names;
        // The order of a directory listing is unspecified, so several names must be compared
        // without regard to order.
        for (const auto& entry : std::filesystem::directory_iterator(sandbox.Path("dump"))) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    static constexpr unsigned kHandle = 7;
    static inline std::wstring option;
    qorx host;
    Sandbox sandbox;
};

TEST_F(DumpDirectory, IsAskedForUntilTheHostNamesOne) {
    const std::wstring directory = std::wstring(L"dump") + kQorPathSeparator;
    // With and without the separator at the end: it is added where it is missing and not doubled
    // where it is there.
    for (const std::wstring& value : {std::wstring(L"dump"), directory}) {
        // A new object for each value, because it keeps the first directory it gets. The null path
        // does no harm, since no document is read.
        SolidWorksStreamUtils utils(nullptr, 9000);
        SSolidWorksStream stream;
        option.clear();
        EXPECT_EQ(utils.IsDumpEnabled(kHandle, nullptr), 0);
        // Without a host, or as long as the option is empty, the answer is 0, and the question may
        // be repeated later.
        EXPECT_EQ(utils.IsDumpEnabled(kHandle, &host), 0);
        EXPECT_FALSE(utils.DumpAllStreams({&stream}));
        option = value;
        EXPECT_EQ(utils.IsDumpEnabled(kHandle, &host), 1);
        // The directory is settled by now, so a later change of the option has no effect.
        option = L"other";
        EXPECT_EQ(utils.IsDumpEnabled(kHandle, &host), 1);
        EXPECT_EQ(utils.GetDumpDirectory(), directory);
    }
}

TEST_F(DumpDirectory, ReceivesTheStreamsThatCouldBeDumped) {
    const Document document{0, 0, {{L"Contents\\DisplayLists", {1, 2}}, {kSummaryStreamName, {3}}, {L"Other", {4}}}};
    SSolidWorksStream lists(L"Contents\\DisplayLists");
    SSolidWorksStream summary(kSummaryStreamName);
    SSolidWorksStream other(L"Other");
    // The null pointer and "Other", which has no type that can be dumped, are passed over without
    // making the call fail. File names join the document and the stream with underscores in place
    // of the separators.
    EXPECT_THAT(
        DumpAll(document.WriteCompoundFile(sandbox.Path("gear")), {&other, &lists, nullptr, &summary}),
        testing::UnorderedElementsAre("gear_Contents_DisplayLists.dump", "gear_DocumentSummaryInformation.dump"));
    EXPECT_EQ(ReadFile(sandbox.Path("dump/gear_Contents_DisplayLists.dump")), (Bytes{1, 2}));
    // The records are still alive at this point, so it is the dump itself and not their
    // destructors that has cleared the temporary files.
    EXPECT_THAT(sandbox.TempFiles(), IsEmpty());
}

TEST_F(DumpDirectory, NoStreamNameLeadsOutOfIt) {
    // A name that would climb two folders up if it were used as a path.
    SSolidWorksStream stream(L"/../../Preview");
    stream.tempPath = sandbox.Write("tmp/decoded", {1});
    // Marked as dumped by hand, so the file above is taken as it is; there is no document "gear"
    // to read from.
    stream.dumped = true;
    // Each slash has become an underscore, the first one next to the underscore behind "gear". The
    // dots stay, but without separators they are just part of a file name.
    EXPECT_THAT(DumpAll(L"gear", {&stream}), testing::ElementsAre("gear__.._.._Preview.dump"));
}

}  // namespace
