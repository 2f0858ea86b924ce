#include "viewer/document.h"

#include <algorithm>
#include <fstream>
#include <list>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "access/stream_dump.h"
#include "access/string_conversion.h"
#include "host/file_io.h"
#include "host/ole_storage.h"
#include "restore/sld_display_list.h"
#include "viewer/failure.h"
#include "viewer/host.h"

namespace viewer {
namespace {

/// Whether the file begins as a compound file or a 2015+ container does, whatever has become of its rest.
bool HasKnownSignature(const std::filesystem::path& path) {
    using namespace std::string_view_literals;
    std::string start(8, ' ');
    std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
    return start == "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv || start.ends_with("\0\0\0\4"sv);
}

}  // namespace

Document::Document(std::filesystem::path path)
    : m_path(std::move(path)), m_file(QorPathFromNative(m_path)), m_validator(m_file) {
    // Whatever this finds, the restore has the last word.
    m_validator.Validate();
    const std::wstring& converted = m_validator.GetSolidWorks2015DocFile();
    if (converted.empty()) return;
    m_file = converted;
    m_converted.emplace(converted);
}

std::wstring Document::Name() const {
    return QorPathFromNative(m_path.filename());
}

bool Document::Dump(Host& host, const std::filesystem::path& folder) const {
    std::list<SSolidWorksStream> records;
    std::vector<SSolidWorksStream*> streams;
    for (const std::wstring& name : StreamNames()) streams.push_back(&records.emplace_back(name));

    SolidWorksStreamUtils utilities(m_file.c_str(), ModelVersion());
    if (utilities.IsDumpEnabled(host.Handle(), Host::Operations()) == 0) return false;
    utilities.DumpAllStreams(streams);
    if (m_converted) NameDumpsAfterDocument(folder);
    // A dump that could not be moved still lies where it was decoded.
    return std::none_of(records.begin(), records.end(), [](const SSolidWorksStream& stream) {
        return stream.dumped && QorFileSizeW(stream.tempPath.c_str()) >= 0;
    });
}

/// The library names each dump after the file that it reads, which for a 2015+ document is the converted one.
void Document::NameDumpsAfterDocument(const std::filesystem::path& folder) const {
    const std::string converted = wstring2string(m_file.substr(m_file.rfind(kQorPathSeparator) + 1)) + '_';
    const std::string document = m_path.filename().native() + '_';
    std::vector<std::filesystem::path> dumps;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().native().starts_with(converted)) dumps.push_back(entry.path());
    }
    for (const std::filesystem::path& dump : dumps) {
        const std::string rest = dump.filename().native().substr(converted.size());
        std::filesystem::rename(dump, folder / (document + rest), ignored);
    }
}

std::string Document::Explain(int result) const {
    std::error_code ignored;
    if (!std::filesystem::exists(m_path, ignored)) return "no such file";
    if (access(m_path.c_str(), R_OK) != 0) return "no permission to read it";
    if (access(TemporaryRoot().c_str(), W_OK) != 0) return CannotWrite(TemporaryRoot()).what();
    if (!LooksLikeADocument()) return "not a SolidWorks document";

    const long version = DisplayListVersion() > 0 ? DisplayListVersion() : ModelVersion();
    if (version > CSLDDisplayList::kNewestVersion) return "saved by a release newer than 2016";
    if (version > 0 && version < CSLDDisplayList::kOldestVersion) return "damaged, or saved by a release before 1997";
    return result == kNoDisplayLists && !HasDisplayLists() ? kNoDisplayData : kDamaged;
}

std::vector<std::wstring> Document::StreamNames() const {
    CQorOleStorage storage;
    storage.OleOpenFile(m_file);
    return storage.GetStreamNames();
}

bool Document::HasDisplayLists() const {
    const std::vector<std::wstring> names = StreamNames();
    return std::any_of(names.begin(), names.end(), [](const std::wstring& name) {
        return name.find(L"Contents\\DisplayLists") != std::wstring::npos;
    });
}

bool Document::LooksLikeADocument() const {
    if (Kind() != eSWFileUnknown || ModelVersion() > 0 || DisplayListVersion() > 0) return true;
    // A compound file that opens but states no version is another program's. What does not open gets converted.
    return m_converted && HasKnownSignature(m_path);
}

}  // namespace viewer
