#include "host/ole_storage.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/compound_directory.h"
#include "platform/compound_sectors.h"
#include "platform/compound_writer.h"
#include "platform/extents.h"
#include "platform/handle_table.h"
#include "platform/seek.h"

namespace cfb = platform::cfb;
using platform::ExtentReader;

namespace {

const std::vector<std::wstring>& NoNames() {
    static const std::vector<std::wstring> none;
    return none;
}

}  // namespace

struct CQorOleStorage::OpenFile {
    explicit OpenFile(const std::wstring& path) : sectors(path) {}

    /// Null when the chain of the directory's element is broken.
    std::unique_ptr<ExtentReader> OpenStream(std::size_t element);
    bool CopyStream(std::size_t element, cfb::Writer& writer, cfb::EntryId parent);
    bool CopyStorage(std::size_t element, cfb::Writer& writer);

    cfb::SectorFile sectors;
    cfb::Directory directory;
    /// By element, for the streams whose chains have been claimed.
    std::map<std::size_t, std::optional<platform::Extents>> chains;
    platform::HandleTable<ExtentReader> streams;
};

std::unique_ptr<ExtentReader> CQorOleStorage::OpenFile::OpenStream(std::size_t element) {
    const auto [place, isNew] = chains.try_emplace(element);
    auto& chain = place->second;
    if (isNew) chain = sectors.ClaimStream(directory.Elements()[element].entry, directory.Elements().front().entry);
    if (!chain) return nullptr;
    return std::make_unique<ExtentReader>(sectors.File(), *chain);
}

bool CQorOleStorage::OpenFile::CopyStream(std::size_t element, cfb::Writer& writer, cfb::EntryId parent) {
    constexpr std::uint64_t kChunkSize = 256 * 1024;
    const auto reader = OpenStream(element);
    if (reader == nullptr) return false;
    const cfb::EntryId copy = writer.AddStream(parent, directory.Elements()[element].entry.name);
    std::vector<char> chunk(static_cast<std::size_t>(std::min(reader->Size(), kChunkSize)));
    while (reader->Position() < reader->Size()) {
        const std::size_t count = reader->Read(chunk.data(), chunk.size());
        if (count == 0 || !writer.Write(copy, chunk.data(), count)) return false;
    }
    return true;
}

bool CQorOleStorage::OpenFile::CopyStorage(std::size_t element, cfb::Writer& writer) {
    const auto& elements = directory.Elements();
    const std::size_t topDepth = elements[element].depth;
    // The copies of the storages above the element in hand.
    std::vector<cfb::EntryId> parents{cfb::kRootEntry};
    for (std::size_t i = element + 1; i < elements.size() && elements[i].depth > topDepth; ++i) {
        const cfb::Entry& entry = elements[i].entry;
        parents.resize(elements[i].depth - topDepth);
        if (entry.type == cfb::EntryType::kStorage) {
            parents.push_back(writer.AddStorage(parents.back(), entry.name, entry.classId));
        } else if (!CopyStream(i, writer, parents.back())) {
            return false;
        }
    }
    return true;
}

CQorOleStorage::CQorOleStorage() = default;
CQorOleStorage::~CQorOleStorage() = default;

bool CQorOleStorage::OleOpenFile(const std::wstring& path) {
    auto file = std::make_unique<OpenFile>(path);
    OleCloseFile();
    const auto directory = file->sectors.Open();
    if (!directory || !file->directory.Read(*directory)) return false;
    m_file = std::move(file);
    return true;
}

void CQorOleStorage::OleCloseFile() {
    m_file.reset();
}

const std::vector<std::wstring>& CQorOleStorage::GetStorageNames() const {
    return m_file ? m_file->directory.StoragePaths() : NoNames();
}

const std::vector<std::wstring>& CQorOleStorage::GetStreamNames() const {
    return m_file ? m_file->directory.StreamPaths() : NoNames();
}

int CQorOleStorage::OleOpenStream(const std::wstring& name) {
    const auto element = m_file ? m_file->directory.FindStream(name) : std::nullopt;
    auto reader = element ? m_file->OpenStream(*element) : nullptr;
    return reader ? m_file->streams.Add(std::move(reader)) : kNoStream;
}

void CQorOleStorage::OleCloseStream(int stream) {
    if (m_file) m_file->streams.Take(stream);
}

long CQorOleStorage::ReadStreamBuf(int stream, void* buffer, long count) {
    ExtentReader* reader = m_file ? m_file->streams.Find(stream) : nullptr;
    return reader != nullptr && count > 0 ? static_cast<long>(reader->Read(buffer, count)) : 0;
}

bool CQorOleStorage::OleSeekStream(int stream, long offset, int origin) {
    ExtentReader* reader = m_file ? m_file->streams.Find(stream) : nullptr;
    if (reader == nullptr) return false;
    const auto target = platform::SeekTarget(offset, origin, reader->Position(), reader->Size());
    if (!target || *target > reader->Size()) return false;
    reader->Seek(*target);
    return true;
}

long CQorOleStorage::OleStreamSize(int stream) const {
    const ExtentReader* reader = m_file ? m_file->streams.Find(stream) : nullptr;
    return reader != nullptr ? static_cast<long>(reader->Size()) : 0;
}

bool CQorOleStorage::OleEndOfStream(int stream) const {
    const ExtentReader* reader = m_file ? m_file->streams.Find(stream) : nullptr;
    return reader == nullptr || reader->Position() >= reader->Size();
}

bool CQorOleStorage::OleCopyStorageToFile(const std::wstring& storage, const std::wstring& path) {
    const auto element = m_file ? m_file->directory.FindStorage(storage) : std::nullopt;
    if (!element) return false;
    cfb::Writer writer(path, m_file->directory.Elements()[*element].entry.classId);
    if (!writer.IsOpen()) return false;
    if (m_file->CopyStorage(*element, writer) && writer.Commit()) return true;
    platform::Unlink(path);
    return false;
}
