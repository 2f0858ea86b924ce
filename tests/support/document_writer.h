#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/support/archive_writer.h"

namespace support {

/// The streams of a document, to be written in either file format. The writers throw when they fail.
struct Document {
    /// 0 leaves the storage that states the version out.
    unsigned modelVersion = 0;
    unsigned displayListVersion = 0;
    /// Full names, storages joined by a backslash.
    std::vector<std::pair<std::wstring, Bytes>> streams;

    /// Replaces a stream of the same name.
    Document& Add(const std::wstring& name, Bytes bytes);

    /// Both give the path as the library takes it.
    std::wstring WriteCompoundFile(const std::filesystem::path& path) const;
    std::wstring WriteContainer(const std::filesystem::path& path) const;
    /// The bytes of the 2015+ container.
    Bytes Container() const;
};

/// A document with both versions set and the stream "Contents\Config-0", by which it is recognised as a "moPart_c",
/// "moAssembly_c", "moRouteAssembly_c" or "moDrawing_c".
Document MakeDocument(const std::string& className, unsigned version);

/// Writes a 2015+ container record by record, sound or not. Names are joined by "/".
class ContainerWriter {
public:
    explicit ContainerWriter(unsigned nameRotation = 4);

    const Bytes& Data() const { return m_writer.Data(); }

    ContainerWriter& Stream(const std::string& name, const Bytes& bytes);
    /// Stores `data` as it is.
    ContainerWriter& Record(const std::string& name, bool compressed, const Bytes& data, std::size_t statedSize);

private:
    unsigned m_nameRotation;
    ArchiveWriter m_writer;
};

/// Deflate data without a header or a checksum.
Bytes RawDeflated(const Bytes& bytes);
/// The content of a "__ZLB" stream: with the marker and 32-bit block headers, or without it and with 16-bit ones.
Bytes ZlibBlocks(const Bytes& bytes, std::size_t blockSize = 1 << 20);
Bytes ShortZlibBlocks(const Bytes& bytes);
/// The content of a "__Zip" stream, with plain literals. `dictionaryBits` is 4, 5 or 6.
Bytes Imploded(const Bytes& bytes, unsigned dictionaryBits = 6);

inline const std::wstring kSummaryStreamName = L"\005DocumentSummaryInformation";

/// A count of 100-ns intervals since 1601-01-01 UTC.
struct FileTime {
    std::uint64_t ticks = 0;
};
/// `Bytes` are stored as they are, and begin with their type.
using PropertyValue = std::variant<std::string, int, double, bool, FileTime, Bytes>;

/// The content of the summary stream, with these custom properties under the identifiers 2, 3 and so on.
Bytes PropertySet(const std::vector<std::pair<std::string, PropertyValue>>& properties);

}  // namespace support
