#include "access/container.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "access/inflater.h"
#include "access/little_endian.h"
#include "access/scoped_files.h"
#include "access/string_conversion.h"
#include "host/docfile.h"

namespace {

constexpr unsigned kFileHeaderSize = 8;
constexpr unsigned kNameRotationOffset = 7;

constexpr unsigned char kMarker[] = {20, 0, 6, 0, 8, 0};
constexpr unsigned kMarkerOffset = 4;
constexpr unsigned kCompressedFlagOffset = 16;
constexpr unsigned kCompressedSizeOffset = 18;
constexpr unsigned kUncompressedSizeOffset = 22;
constexpr unsigned kNameLengthOffset = 26;
constexpr unsigned kRecordHeaderSize = 30;

/// Real names have one storage at most. Each level adds a full path to the compound file's list of names.
constexpr std::ptrdiff_t kDeepestStorage = 16;

/// The offset of the first marker behind the offset `after`, or 0 when there is none.
unsigned FindMarker(const unsigned char* data, unsigned size, unsigned after) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t found = bytes.find(reinterpret_cast<const char*>(kMarker), after + 1, sizeof kMarker);
    return found == std::string_view::npos ? 0 : static_cast<unsigned>(found);
}

/// Reads the file in pieces, so that a large foreign one is never held whole. A failed read gives true, and is
/// left for the reading of the records to report.
bool HasMarker(const ScopedFile& file, long fileSize) {
    constexpr long kPieceSize = 16 * 1024;
    constexpr long kOverlap = sizeof kMarker;
    unsigned char piece[kPieceSize];
    for (long start = 0;; start += kPieceSize - kOverlap) {
        const long count = std::min(kPieceSize, fileSize - start);
        if (QorSeekFile(file.Handle(), start, kQorSeekSet) != start || !file.Read(piece, count)) return true;
        if (FindMarker(piece, static_cast<unsigned>(count), 0) != 0) return true;
        if (count < kPieceSize) return false;
    }
}

std::string RotatedName(std::span<const unsigned char> stored, int rotation) {
    std::string name;
    for (const unsigned char byte : stored) {
        if (byte == 0) break;
        name.push_back(static_cast<char>(std::rotl(byte, rotation)));
    }
    return name;
}

/// The open storages on the way to a record's stream.
class StoragePath {
public:
    explicit StoragePath(ole::IStorage& root) : m_root(root) {}
    StoragePath(const StoragePath&) = delete;
    StoragePath& operator=(const StoragePath&) = delete;
    ~StoragePath() {
        while (!m_storages.empty()) m_storages.pop_back();  // deepest first
    }

    ole::IStorage& Deepest() const { return m_storages.empty() ? m_root : *m_storages.back(); }

    /// Opens or creates the storages that `name` begins with, and leaves its last component.
    bool Descend(std::wstring& name) {
        if (std::count(name.begin(), name.end(), L'/') > kDeepestStorage) return false;
        for (auto slash = name.find(L'/'); slash != std::wstring::npos; slash = name.find(L'/')) {
            const std::wstring component = name.substr(0, slash);
            auto storage = Deepest().OpenStorage(component, ole::kOpenReadWrite);
            if (!storage) storage = Deepest().CreateStorage(component, ole::kCreateReadWrite);
            if (!storage) return false;
            m_storages.push_back(std::move(storage));
            name.erase(0, slash + 1);
        }
        return true;
    }

private:
    ole::IStorage& m_root;
    std::vector<std::unique_ptr<ole::IStorage>> m_storages;
};

/// Writes a container's records into a compound file while they inflate, so that none is ever held whole. A short
/// record proves damaged before its stream is begun. A long one may do so only afterwards, and since a stream cannot be
/// taken back, the file is then written once more without such records.
class CompoundFileBuilder {
public:
    explicit CompoundFileBuilder(const std::vector<std::shared_ptr<SSolidWorks2015Record>>& records)
        : m_records(records) {}

    TempFile Build() {
        TempFile file = WriteFile();
        if (!m_damaged.empty()) file = WriteFile();
        return file;
    }

private:
    TempFile WriteFile() {
        TempFile file = TempFile::Fresh();
        const auto root = ole::StgCreateDocfile(file.Path().c_str(), ole::kCreateReadWrite);
        if (!root) return {};
        for (const auto& record : m_records) {
            if (!record->name.empty()) WriteRecord(*root, *record);
        }
        if (!root->Commit()) return {};
        return file;
    }

    void WriteRecord(ole::IStorage& root, const SSolidWorks2015Record& record) {
        std::wstring name = string2wstring(record.name);
        StoragePath path(root);
        if (!path.Descend(name) || record.compressed == 0 || m_damaged.contains(&record)) return;

        std::unique_ptr<ole::IStream> stream;
        bool written = true;  // a failed write is left for the commit to report
        const Inflater::Sink write = [&](Inflater::Bytes bytes) {
            if (!stream) stream = path.Deepest().CreateStream(name, ole::kCreateReadWrite);
            written = stream && stream->Write(bytes.data(), bytes.size());
            return written;
        };
        m_inflater.Begin(record.uncompressedSize);
        if (m_inflater.Feed(record.data, write) && m_inflater.OutputSize() == record.uncompressedSize) {
            m_inflater.Flush(write);
        } else if (stream && written) {
            m_damaged.insert(&record);
        }
    }

    const std::vector<std::shared_ptr<SSolidWorks2015Record>>& m_records;
    Inflater m_inflater{Inflater::Format::kRaw};
    /// The records that proved damaged after their streams were begun.
    std::set<const SSolidWorks2015Record*> m_damaged;
};

}  // namespace

unsigned SSolidWorks2015Container::ParseRecord(SSolidWorks2015Record& record, const unsigned char* data,
                                               unsigned size) const {
    const unsigned marker = FindMarker(data, size, 0);
    if (marker < kMarkerOffset) return 0;
    const unsigned start = marker - kMarkerOffset;
    if (size - start < kRecordHeaderSize) return 0;

    const unsigned char* const header = data + start;
    for (std::size_t i = 0; i < record.headerWords.size(); ++i) {
        record.headerWords[i] = LoadLittleEndian<std::uint32_t>(header + i * sizeof(std::uint32_t));
    }
    record.compressed = LoadLittleEndian<std::uint16_t>(header + kCompressedFlagOffset);
    record.compressedSize = LoadLittleEndian<std::uint32_t>(header + kCompressedSizeOffset);
    record.uncompressedSize = LoadLittleEndian<std::uint32_t>(header + kUncompressedSizeOffset);
    const auto nameLength = LoadLittleEndian<std::uint32_t>(header + kNameLengthOffset);

    const unsigned nameStart = start + kRecordHeaderSize;
    const unsigned dataSize = record.compressed != 0 ? record.compressedSize : 0;
    if (record.compressedSize > size || nameLength > size - nameStart || dataSize > size - nameStart - nameLength) {
        return 0;
    }
    record.name = RotatedName({data + nameStart, nameLength}, nameRotation);
    if (record.name.empty()) return 0;
    record.data = {data + nameStart + nameLength, dataSize};

    const unsigned dataEnd = nameStart + nameLength + dataSize;
    const unsigned nextMarker = FindMarker(data, size, dataEnd);
    return nextMarker != 0 ? nextMarker - kMarkerOffset : dataEnd;
}

std::wstring SSolidWorks2015Container::Convert(const std::wstring& path) {
    const long size = QorFileSizeW(path.c_str());
    fileSize = static_cast<std::uint32_t>(size);
    ScopedFile file(path.c_str(), kQorOpenRead);
    if (!file.IsOpen()) return {};
    converted = true;
    if (size <= static_cast<long>(kFileHeaderSize)) return {};

    // A file without a single marker holds no record, and is not read beyond its header.
    const std::size_t readSize = HasMarker(file, size) ? size : kFileHeaderSize;
    const auto bytes = std::make_unique_for_overwrite<unsigned char[]>(readSize);
    if (QorSeekFile(file.Handle(), 0, kQorSeekSet) != 0 || !file.Read(bytes.get(), readSize)) return {};
    file.Close();
    firstWord = LoadLittleEndian<std::uint32_t>(bytes.get());
    nameRotation = bytes[kNameRotationOffset] % CHAR_BIT;

    ParseRecords({bytes.get(), readSize});
    TempFile compoundFile = CompoundFileBuilder(records).Build();
    for (const auto& record : records) record->data = {};  // it lies in `bytes`
    return compoundFile.Release();
}

void SSolidWorks2015Container::ParseRecords(std::span<const unsigned char> file) {
    records.clear();
    unsigned offset = kFileHeaderSize;
    do {
        SSolidWorks2015Record& record = *records.emplace_back(std::make_shared<SSolidWorks2015Record>());
        const unsigned next = ParseRecord(record, file.data() + offset, static_cast<unsigned>(file.size() - offset));
        offset += next;
        record.endOffset = static_cast<std::int32_t>(offset);
        if (next == 0) break;
    } while (offset < file.size());
}
