#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "access/export.h"
#include "access/scoped_files.h"
#include "host/ole_storage.h"

/// What an extracted file holds in front of the stream's data.
enum EDumpHeaderType {
    eDumpHeaderNone = 0,
    /// The text headers of Parasolid transmit files.
    eDumpHeaderTransmit = 1,
    eDumpHeaderTransmitPartition = 2,
    /// A bitmap file header.
    eDumpHeaderBitmap = 3,
    /// The caller's bytes.
    eDumpHeaderCustom = 4,
};

// The four functions below decode a stream into a new temporary file, whose path they store in `outFile`; the file is
// the caller's. They never throw. After a failure there is no file, except that imploded data which proves damaged
// leaves what was decoded. Where `n` applies, the header takes the place of the first `n` bytes of the data.

/// Chooses the decoder by the name: "__Zip" is imploded, "__ZLB" is zlib blocks, anything else is plain.
DREVANOX_API bool DumpData(std::wstring& outFile, CQorOleStorage& storage, const std::wstring& streamName, int n,
                           EDumpHeaderType header, const std::vector<unsigned char>* custom);
/// From the stream's position on, like the next two. Writes no custom header.
DREVANOX_API bool DumpUncompressedData(std::wstring& outFile, CQorOleStorage& storage, int stream,
                                       EDumpHeaderType header);
/// Writes only the transmit headers, and `n` applies to them.
DREVANOX_API bool DumpZipData(std::wstring& outFile, CQorOleStorage& storage, int stream, int n,
                              EDumpHeaderType header);
/// Writes any header; `n` applies only to the custom one.
DREVANOX_API bool DumpZLibData(std::wstring& outFile, CQorOleStorage& storage, int stream, int n,
                               EDumpHeaderType header, const std::vector<unsigned char>* custom);

/// The context of `ZipInputCallback`.
struct SZipInput {
    CQorOleStorage* storage;
    int stream;
    std::array<unsigned char, 32768> buffer;
};

/// Let `ExplodeData` read the stream of an `SZipInput`, and write to the file whose `int` handle `context` points at.
unsigned ZipInputCallback(void* context, const unsigned char** data);
int ZipOutputCallback(void* context, const unsigned char* data, unsigned count);

/// The decoded stream in a temporary file. Empty on any failure, which leaves no file behind.
TempFile ExtractStream(CQorOleStorage& storage, const std::wstring& name);

/// Whether `name` is that of the stream which holds the custom properties.
bool IsSummaryStreamName(std::wstring_view name);
