#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "access/export.h"
#include "host/basic_string.h"

class CQorOleStorage;
struct qorx;

enum ESWStreamType {
    eSWStreamUnknown = 0,
    eSWStreamUnused1 = 1,
    eSWStreamPreview = 2,
    eSWStreamCMgr = 3,
    eSWStreamOleItems = 4,
    eSWStreamConfig = 5,
    eSWStreamDefinition = 6,
    eSWStreamDisplayLists = 7,
    eSWStreamZipDisplayLists = 8,
    eSWStreamZLBDisplayLists = 9,
    eSWStreamDefaultOld = 10,
    eSWStreamConfigBody = 11,
    eSWStreamConfigBodyOther = 12,
    eSWStreamPartitionOld = 13,
    eSWStreamPartition = 14,
    eSWStreamUnused15 = 15,
    eSWStreamUnused16 = 16,
    eSWStreamCMgrHdr = 17,
    eSWStreamCompInstanceTree = 18,
    eSWStreamZipCompInstanceTree = 19,
    eSWStreamZLBCompInstanceTree = 20,
    eSWStreamMaterialTree = 21,
    eSWStreamAttachmentBody = 22,
    eSWStreamLocalBodies = 23,
    eSWStreamDocumentSummaryInformation = 24,
};

/// A stream to dump. Destroying the record, or any copy of it, deletes its temporary file.
struct DREVANOX_API SSolidWorksStream {
    SSolidWorksStream();
    explicit SSolidWorksStream(const mek::BasicString<wchar_t>& streamName);
    SSolidWorksStream(const SSolidWorksStream& other);
    SSolidWorksStream& operator=(const SSolidWorksStream& other);
    ~SSolidWorksStream();

    /// The full path, as the compound file lists it.
    mek::BasicString<wchar_t> name;
    mek::BasicString<wchar_t> tempPath;
    bool dumped = false;
};

/// Several streams under one name, for the host to fill. Destroying the record, or any copy of it, deletes its
/// temporary files.
struct DREVANOX_API SSolidWorksCombinedStream {
    SSolidWorksCombinedStream();
    explicit SSolidWorksCombinedStream(const mek::BasicString<wchar_t>& combinedName);
    SSolidWorksCombinedStream(const SSolidWorksCombinedStream& other);
    SSolidWorksCombinedStream& operator=(const SSolidWorksCombinedStream& other);
    ~SSolidWorksCombinedStream();

    mek::BasicString<wchar_t> name;
    std::vector<mek::BasicString<wchar_t>> streamNames;
    std::vector<mek::BasicString<wchar_t>> tempPaths;
    bool dumped = false;
};

/// Decodes a document's streams into files, for diagnosis. Call `IsDumpEnabled`, then `DumpAllStreams`. No operation
/// throws.
class DREVANOX_API SolidWorksStreamUtils {
public:
    /// `path` names a compound file; it is not copied and must outlive the object.
    SolidWorksStreamUtils(const wchar_t* path, long moVersion);
    SolidWorksStreamUtils(const SolidWorksStreamUtils& other);
    SolidWorksStreamUtils& operator=(const SolidWorksStreamUtils& other);
    ~SolidWorksStreamUtils();

    /// 1 when the host's option "SWDUMPSTREAMS" names a directory, else 0. The host is asked until it names one.
    int IsDumpEnabled(unsigned handle, qorx* host);
    /// Empty, or ends in the system's separator.
    const mek::BasicString<wchar_t>& GetDumpDirectory() const;

    ESWStreamType GetStreamType(const mek::BasicString<wchar_t>& streamName) const;

    /// Decodes the stream into the record's temporary file, which replaces an earlier one. False for a stream that is
    /// missing, damaged or of a type that is not dumped.
    bool DumpStream(SSolidWorksStream& stream);
    /// Dumps the streams that are not yet dumped and moves the files to "DOCUMENT_STREAM.dump" in the dump directory.
    /// False when there is no stream or no directory; streams that fail do not change the result.
    bool DumpAllStreams(const std::vector<SSolidWorksStream*>& streams);

private:
    /// Fails when `storage` has no file open.
    bool DumpFrom(CQorOleStorage& storage, SSolidWorksStream& stream) const;
    std::wstring DumpPathOf(std::wstring_view streamName) const;

    long m_modelVersion;
    const wchar_t* m_path;
    mek::BasicString<wchar_t> m_dumpDirectory;
};
