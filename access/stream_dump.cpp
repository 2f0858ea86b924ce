/*
 * Decodes the streams of a document into files for diagnosis. A stream's name and the model
 * version give its type, and the type decides which leading fields are skipped, which decoder runs
 * and which header goes in front. DumpStream and DumpAllStreams hand their records to DumpFrom,
 * which stores the temporary path and the outcome in them. DumpAllStreams then moves the files, so
 * IsDumpEnabled must have found a directory before; DumpStream works without one.
 */
#include "access/stream_dump.h"

#include <algorithm>
#include <string>

#include "access/host_link.h"
#include "access/no_throw.h"
#include "access/scoped_stream.h"
#include "access/stream_extraction.h"
#include "access/stream_names.h"

namespace {

// The first model versions in which...
constexpr long kConfigStreamsVersion = 1008;  // a configuration has streams of its own
constexpr long kBodyLengthVersion = 1300;     // a body's length precedes its compressed data
constexpr long kBodyFlagVersion = 1951;       // a zero byte may precede that length
constexpr long kZlibBodiesVersion = 2994;     // bodies are zlib blocks, not imploded
constexpr long kBodyPrefixVersion = 3400;     // a body begins with one more field
// The last ones with that zero byte.
constexpr long kLastBodyFlagVersion = 2499;
constexpr long kLastOtherBodyFlagVersion = 2500;

/// The size of a length, and of the other fields in front of a stream's data.
constexpr int kFieldSize = 4;

constexpr std::wstring_view kUndumpedConfigWords[] = {L"Attachment",       L"LWDATA",    L"CnfgObjs",
                                                      L"ResolvedFeatures", L"MatesList", L"GhostPartition"};

ESWStreamType ConfigStreamType(std::wstring_view name, long version) {
    // A name that has "Body" in it and ends in "y" gives the first type, any other ending the
    // second; the two differ only in the last version that may have the zero byte, 2499 against
    // 2500.
    if (NameContains(name, L"Body")) return name.ends_with(L'y') ? eSWStreamConfigBody : eSWStreamConfigBodyOther;
    if (NameContains(name, L"Partition")) {
        if (!name.ends_with(L'n')) return eSWStreamUnknown;
        return version < kZlibBodiesVersion ? eSWStreamPartitionOld : eSWStreamPartition;
    }
    return NameContainsAny(name, kUndumpedConfigWords) ? eSWStreamUnknown : eSWStreamConfig;
}

// The order of the tests matters, since a name can hold several of the words. "CMgrHdr" must come
// before "CMgr", which it contains, and "Zip" and "ZLB" before "Config", or a compressed stream
// could be taken for a plain one. Below version 1008 a name with "Default" can stand for a
// configuration too.
ESWStreamType ContentsStreamType(std::wstring_view name, long version) {
    const auto has = [name](std::wstring_view word) { return NameContains(name, word); };
    const bool isOld = version < kConfigStreamsVersion;
    const bool isOldDefault = isOld && has(L"Default");
    const bool isDisplayLists = has(L"DisplayLists");

    if (has(L"CMgrHdr")) return eSWStreamCMgrHdr;
    if (has(L"OleItems")) return eSWStreamOleItems;
    if (has(L"Definition")) return isOld ? eSWStreamConfig : eSWStreamDefinition;
    if (has(L"CMgr")) return eSWStreamCMgr;
    if (has(L"Zip")) {
        if (isDisplayLists) return eSWStreamZipDisplayLists;
        return has(L"Config") || isOldDefault ? eSWStreamConfigBody : eSWStreamUnknown;
    }
    if (has(L"ZLB")) return isDisplayLists ? eSWStreamZLBDisplayLists : eSWStreamUnknown;
    if (has(L"Config")) return ConfigStreamType(name, version);
    if (isOldDefault) return eSWStreamDefaultOld;
    return isDisplayLists ? eSWStreamDisplayLists : eSWStreamUnknown;
}

// An attachment body may have the zero byte whatever the version; for the other two types the
// range starts at 1951. At 2500, for example, eSWStreamConfigBody gives false and
// eSWStreamConfigBodyOther true.
bool MayHaveBodyFlag(ESWStreamType type, long version) {
    if (type == eSWStreamAttachmentBody) return true;
    if (version < kBodyFlagVersion) return false;
    return (type == eSWStreamConfigBody && version <= kLastBodyFlagVersion) ||
           (type == eSWStreamConfigBodyOther && version <= kLastOtherBodyFlagVersion);
}

bool SkipField(CQorOleStorage& storage, int stream) {
    unsigned char field[kFieldSize];
    return ReadExactly(storage, stream, field);
}

/// Passes over what precedes a body's compressed data.
bool SkipBodyLength(CQorOleStorage& storage, int stream, ESWStreamType type, long version) {
    if (version >= kBodyPrefixVersion && !SkipField(storage, stream)) return false;
    unsigned char length[kFieldSize];
    if (!ReadExactly(storage, stream, length)) return false;
    // The length itself is not used, only the position behind it. With the bytes 00 34 12 00 00
    // the first four are read, but the leading 00 is the extra byte and the length is the last
    // four, so one more byte is read. Without that the decoder would start one byte early.
    const bool beganWithFlag = length[0] == 0 && MayHaveBodyFlag(type, version);
    return !beganWithFlag || ReadExactly(storage, stream, {length, 1});
}

// Below version 1300 there is no length to skip, and the header covers the first four decoded
// bytes. From 1300 on the length is skipped and the header goes in front of all the data, which is
// imploded up to 2993 and zlib blocks from 2994.
bool DumpBody(std::wstring& outFile, CQorOleStorage& storage, int stream, ESWStreamType type, long version) {
    const EDumpHeaderType header = type == eSWStreamPartitionOld ? eDumpHeaderTransmitPartition : eDumpHeaderTransmit;
    if (version < kBodyLengthVersion) return DumpZipData(outFile, storage, stream, kFieldSize, header);
    if (!SkipBodyLength(storage, stream, type, version)) return false;
    if (version < kZlibBodiesVersion) return DumpZipData(outFile, storage, stream, 0, header);
    return DumpZLibData(outFile, storage, stream, 0, header, nullptr);
}

bool DumpByType(std::wstring& outFile, CQorOleStorage& storage, int stream, ESWStreamType type, long version) {
    switch (type) {
        case eSWStreamCMgr:
        case eSWStreamCMgrHdr:
        case eSWStreamConfig:
        case eSWStreamDisplayLists:
        case eSWStreamCompInstanceTree:
        case eSWStreamDocumentSummaryInformation:
            return DumpUncompressedData(outFile, storage, stream, eDumpHeaderNone);
        case eSWStreamZipDisplayLists:
        case eSWStreamZipCompInstanceTree:
            return DumpZipData(outFile, storage, stream, 0, eDumpHeaderNone);
        case eSWStreamZLBDisplayLists:
        case eSWStreamZLBCompInstanceTree:
            return DumpZLibData(outFile, storage, stream, 0, eDumpHeaderNone, nullptr);
        case eSWStreamPreview:
            SkipField(storage, stream);
            return DumpUncompressedData(outFile, storage, stream, eDumpHeaderBitmap);
        case eSWStreamDefaultOld:
            return DumpUncompressedData(outFile, storage, stream, eDumpHeaderTransmit);
        case eSWStreamPartition:
            return SkipField(storage, stream) &&
                   DumpZLibData(outFile, storage, stream, 0, eDumpHeaderTransmitPartition, nullptr);
        case eSWStreamConfigBody:
        case eSWStreamConfigBodyOther:
        case eSWStreamPartitionOld:
        case eSWStreamAttachmentBody:
            return DumpBody(outFile, storage, stream, type, version);
        default:
            return false;
    }
}

// An empty path means that there is no file. The result of the deletion is not looked at, so the
// path may name a file that has already been moved away.
void RemoveTempFile(const std::wstring& path) {
    if (!path.empty()) QorUnlinkW(path.c_str());
}

}  // namespace

SSolidWorksStream::SSolidWorksStream() = default;
SSolidWorksStream::SSolidWorksStream(const mek::BasicString<wchar_t>& streamName) : name(streamName) {}
SSolidWorksStream::SSolidWorksStream(const SSolidWorksStream& other) = default;
SSolidWorksStream& SSolidWorksStream::operator=(const SSolidWorksStream& other) = default;

SSolidWorksStream::~SSolidWorksStream() {
    RemoveTempFile(tempPath);
}

SSolidWorksCombinedStream::SSolidWorksCombinedStream() = default;
SSolidWorksCombinedStream::SSolidWorksCombinedStream(const mek::BasicString<wchar_t>& combinedName)
    : name(combinedName) {}
SSolidWorksCombinedStream::SSolidWorksCombinedStream(const SSolidWorksCombinedStream& other) = default;
SSolidWorksCombinedStream& SSolidWorksCombinedStream::operator=(const SSolidWorksCombinedStream& other) = default;

SSolidWorksCombinedStream::~SSolidWorksCombinedStream() {
    for (const auto& path : tempPaths) RemoveTempFile(path);
}

SolidWorksStreamUtils::SolidWorksStreamUtils(const wchar_t* path, long moVersion)
    : m_modelVersion(moVersion), m_path(path != nullptr ? path : L"") {}
SolidWorksStreamUtils::SolidWorksStreamUtils(const SolidWorksStreamUtils& other) = default;
SolidWorksStreamUtils& SolidWorksStreamUtils::operator=(const SolidWorksStreamUtils& other) = default;
SolidWorksStreamUtils::~SolidWorksStreamUtils() = default;

int SolidWorksStreamUtils::IsDumpEnabled(unsigned handle, qorx* host) {
    return FalseIfThrown([&] {
        if (!m_dumpDirectory.empty()) return true;
        std::wstring directory;
        HostLink{handle, host}.Call(&qorx::QORX_GetOptionString, "Options", "SWDUMPSTREAMS", L"", &directory, 0, "");
        if (directory.empty()) return false;
        // DumpPathOf appends the file name directly, so the separator must be there.
        if (directory.back() != kQorPathSeparator) directory += kQorPathSeparator;
        m_dumpDirectory = std::move(directory);
        return true;
    });
}

const mek::BasicString<wchar_t>& SolidWorksStreamUtils::GetDumpDirectory() const {
    return m_dumpDirectory;
}

// The "swXmlContents" tests must come before the one for "Contents", which that word contains;
// otherwise those streams would be sorted by the rules of ContentsStreamType. A name that matches
// no test is unknown and is not dumped.
ESWStreamType SolidWorksStreamUtils::GetStreamType(const mek::BasicString<wchar_t>& streamName) const {
    const auto has = [&streamName](std::wstring_view word) { return NameContains(streamName, word); };
    if (has(L"swXmlContents\\COMPINSTANCETREE")) {
        if (has(L"__Zip")) return eSWStreamZipCompInstanceTree;
        return has(L"__ZLB") ? eSWStreamZLBCompInstanceTree : eSWStreamCompInstanceTree;
    }
    if (has(L"swXmlContents\\MATERIALTREE")) return eSWStreamMaterialTree;
    if (has(L"Preview")) return eSWStreamPreview;
    if (has(L"Contents")) return ContentsStreamType(streamName, m_modelVersion);
    if (has(L"Attachments")) return has(L"Config") && has(L"caBody") ? eSWStreamAttachmentBody : eSWStreamUnknown;
    if (has(L"FeatureBodies\\LocalBodies")) return eSWStreamLocalBodies;
    return IsSummaryStreamName(streamName) ? eSWStreamDocumentSummaryInformation : eSWStreamUnknown;
}

bool SolidWorksStreamUtils::DumpStream(SSolidWorksStream& stream) {
    return FalseIfThrown([&] {
        CQorOleStorage storage;
        storage.OleOpenFile(m_path);
        return DumpFrom(storage, stream);
    });
}

bool SolidWorksStreamUtils::DumpAllStreams(const std::vector<SSolidWorksStream*>& streams) {
    if (streams.empty() || m_dumpDirectory.empty()) return false;
    return FalseIfThrown([&] {
        CQorOleStorage storage;
        storage.OleOpenFile(m_path);
        for (SSolidWorksStream* stream : streams) {
            // A stream that DumpStream already decoded is only moved. Null entries and streams
            // that fail are passed over, so one damaged stream does not keep the rest from being
            // dumped.
            if (stream == nullptr || !(stream->dumped || DumpFrom(storage, *stream))) continue;
            // The record keeps its old `tempPath`: after a move nothing is left there for the
            // destructor to delete, and after a failed one the file is deleted with the record.
            QorRenameW(stream->tempPath.c_str(), DumpPathOf(stream->name).c_str());
        }
        return true;
    });
}

bool SolidWorksStreamUtils::DumpFrom(CQorOleStorage& storage, SSolidWorksStream& stream) const {
    // The record is reset first, so a stream that cannot be opened leaves no path to an old file
    // and `dumped` false. A failed decoder may still set `tempPath`, and the record's destructor
    // then deletes whatever is there.
    RemoveTempFile(stream.tempPath);
    stream.tempPath.clear();
    stream.dumped = false;
    const ScopedStream source(storage, stream.name);
    if (!source.IsOpen()) return false;
    stream.dumped = DumpByType(stream.tempPath, storage, source.Handle(), GetStreamType(stream.name), m_modelVersion);
    return stream.dumped;
}

std::wstring SolidWorksStreamUtils::DumpPathOf(std::wstring_view streamName) const {
    const std::wstring_view path = m_path;
    // Without a separator rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as
    // the document's name.
    const std::wstring documentName(path.substr(path.rfind(kQorPathSeparator) + 1));
    // The name comes from the document, and must not lead out of the directory.
    std::wstring flatName(WithoutPropertySetMark(streamName));
    // Both kinds of slash become "_", so the stream `Contents\Config-0` of `part.sldprt` goes to
    // `part.sldprt_Contents_Config-0.dump` in the dump directory.
    std::replace_if(
        flatName.begin(), flatName.end(), [](wchar_t unit) { return unit == L'\\' || unit == L'/'; }, L'_');
    return m_dumpDirectory + documentName + L"_" + flatName + L".dump";
}
