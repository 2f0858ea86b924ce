#include "access/file_validator.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "access/little_endian.h"
#include "access/no_throw.h"
#include "access/scoped_stream.h"
#include "access/stream_names.h"
#include "access/string_conversion.h"

namespace {

using namespace std::string_view_literals;

constexpr auto kDisplayListVersionWord = L"_DL_VERSION_"sv;
constexpr auto kModelVersionWord = L"_MO_VERSION_"sv;

/// An archive's new-class tag and the schema number 1.
constexpr auto kClassRecordStart = "\xFF\xFF\x01\x00"sv;

struct DocumentClass {
    std::string_view name;
    ESolidWorksFileType type;
};
constexpr DocumentClass kDocumentClasses[] = {
    {"moPart_c", eSWFilePart},
    {"moRouteAssembly_c", eSWFileRouteAssembly},
    {"moAssembly_c", eSWFileAssembly},
    {"moDrawing_c", eSWFileDrawing},
};

/// Stores the decimal number that `text` begins with, after any white space. Without one `version` stays as it is.
void ParseVersion(const std::wstring& text, long& version) {
    const std::string digits = wstring2string(text);
    std::size_t start = digits.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos) return;
    if (digits[start] == '+' && digits[start + 1] != '-') ++start;
    std::int32_t number = 0;
    if (std::from_chars(digits.data() + start, digits.data() + digits.size(), number).ec == std::errc()) {
        version = number;
    }
}

std::wstring FindDefinitionStream(const std::vector<std::wstring>& names) {
    std::wstring name = FindStreamName(names, L"Contents\\Config",
                                       {L"Body", L"Partition", L"LWDATA", L"Attachment", L"CnfgObjs", L"MatesList",
                                        L"ResolvedFeatures", L"GhostPartition"});
    if (name.empty()) name = FindStreamName(names, L"Contents\\Definition", {});
    return name;
}

/// Leaves the stream right behind the first occurrence of `pattern`.
bool SeekPast(CQorOleStorage& storage, int stream, std::string_view pattern) {
    char block[4096];
    while (true) {
        const long count = storage.ReadStreamBuf(stream, block, sizeof block);
        if (count < std::ssize(pattern)) return false;
        const std::size_t found = std::string_view(block, count).find(pattern);
        if (found != std::string_view::npos) {
            return storage.OleSeekStream(stream, static_cast<long>(found + pattern.size()) - count, kQorSeekCurrent);
        }
        // The pattern may lie across the end of the block.
        if (!storage.OleSeekStream(stream, 1 - static_cast<long>(pattern.size()), kQorSeekCurrent)) return false;
    }
}

std::optional<std::string> ReadFirstClassName(CQorOleStorage& storage, int stream) {
    unsigned char lengthBytes[sizeof(std::int16_t)];
    if (!SeekPast(storage, stream, kClassRecordStart) || !ReadExactly(storage, stream, lengthBytes))
        return std::nullopt;
    const long length = std::max<long>(LoadLittleEndian<std::int16_t>(lengthBytes), 0);
    std::string name(length + 1, '\0');
    storage.ReadStreamBuf(stream, name.data(), length);
    name.resize(name.find('\0'));
    return name;
}

}  // namespace

std::wstring FindStreamName(const std::vector<std::wstring>& names, const std::wstring& key,
                            const std::vector<std::wstring>& excluded) {
    for (const std::wstring& name : names) {
        if (NameContains(name, key) && !NameContainsAny(name, excluded)) return name;
    }
    return {};
}

CSWFileValidator::CSWFileValidator(const mek::BasicString<wchar_t>& path) : m_path(path) {}
CSWFileValidator::CSWFileValidator(const CSWFileValidator& other) = default;
CSWFileValidator& CSWFileValidator::operator=(const CSWFileValidator& other) = default;
CSWFileValidator::~CSWFileValidator() = default;

bool CSWFileValidator::Validate() {
    return FalseIfThrown([this] {
        CQorOleStorage storage;
        if (!storage.OleOpenFile(m_path)) {
            storage.OleCloseFile();
            if (!Validate2015(m_path) || !storage.OleOpenFile(m_convertedFile)) return false;
        }
        ReadVersions(storage);
        return ReadFileType(storage);
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): hosts link against this signature
bool CSWFileValidator::Validate2015(mek::BasicString<wchar_t> path) {
    return FalseIfThrown([&] {
        if (!m_container.converted) {
            m_convertedFile = m_container.Convert(path);
            m_conversionSucceeded = !m_convertedFile.empty();
        }
        return m_conversionSucceeded;
    });
}

ESolidWorksFileType CSWFileValidator::GetFileType() const {
    return m_fileType;
}

long CSWFileValidator::GetmoVersion() const {
    return m_modelVersion;
}

long CSWFileValidator::GetdlVersion() const {
    return m_displayListVersion;
}

mek::BasicString<wchar_t>& CSWFileValidator::GetSolidWorks2015DocFile() {
    return m_convertedFile;
}

void CSWFileValidator::ReadVersions(const CQorOleStorage& storage) {
    for (const std::wstring& name : storage.GetStorageNames()) {
        if (NameContains(name, kDisplayListVersionWord)) {
            ParseVersion(name.substr(kDisplayListVersionWord.size()), m_displayListVersion);
        } else if (NameContains(name, kModelVersionWord)) {
            ParseVersion(name.substr(kModelVersionWord.size()), m_modelVersion);
        }
    }
}

bool CSWFileValidator::ReadFileType(CQorOleStorage& storage) {
    const ScopedStream stream(storage, FindDefinitionStream(storage.GetStreamNames()));
    if (!stream.IsOpen()) return true;
    const std::optional<std::string> className = ReadFirstClassName(storage, stream.Handle());
    if (!className) return false;
    for (const DocumentClass& documentClass : kDocumentClasses) {
        if (className->find(documentClass.name) == std::string::npos) continue;
        m_fileType = documentClass.type;
        break;
    }
    return true;
}
