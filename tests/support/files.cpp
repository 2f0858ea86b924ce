/*
 * Moves test files between disk and memory, converts between paths and the library's wide strings,
 * and gives a test its own folder. A `Sandbox` redirects `TMPDIR` for the whole process, so
 * sandboxes that overlap must end in reverse order of creation for the right value to come back.
 */
#include "tests/support/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "host/basic_string.h"
#include "host/file_io.h"

namespace fs = std::filesystem;

namespace support {
namespace {

void SetTempFolder(const std::string& folder) {
#ifdef _WIN32
    _putenv_s("TMPDIR", folder.c_str());
#else
    setenv("TMPDIR", folder.c_str(), 1);
#endif
}

}  // namespace

std::wstring Wide(const fs::path& path) {
    // `make_preferred` changes the path in place, hence the copy. A character beyond U+FFFF stays
    // two units, even where `wchar_t` has 32 bits.
    const std::u16string units = fs::path(path).make_preferred().u16string();
    return {units.begin(), units.end()};
}

fs::path PathOf(const std::wstring& path) {
    return std::u16string(path.begin(), path.end());
}

Bytes ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing file and an empty one give the same result.
    if (error) return {};
    Bytes bytes(static_cast<std::size_t>(size));
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Throws at once if opening failed; set before the write and `close`, it also reports a failed
    // flush.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
}

std::optional<fs::path> CorpusFolder() {
    const fs::path folder = DREVANOX_CORPUS;
    if (!fs::exists(folder / "expected.json")) return std::nullopt;
    return folder;
}

std::vector<fs::path> DocumentsIn(const fs::path& folder) {
    std::vector<fs::path> documents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto extension = mek::BasicString<wchar_t>(Wide(entry.path().extension())).ToLower();
        if (extension == L".sldprt" || extension == L".sldasm" || extension == L".slddrw") documents.push_back(entry);
    }
    // Directory iteration has no fixed order.
    std::sort(documents.begin(), documents.end());
    return documents;
}

Sandbox::Sandbox() : m_root(PathOf(QorMakeTmpNameW())) {
    if (const char* folder = std::getenv("TMPDIR")) m_previousTempFolder = folder;
    // Creates the root as well, being the parent of "tmp".
    fs::create_directories(TempFolder());
    SetTempFolder(TempFolder().string());
}

Sandbox::~Sandbox() {
    SetTempFolder(m_previousTempFolder);
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the process.
    fs::remove_all(m_root, ignored);
}

std::wstring Sandbox::Write(const std::string& name, const Bytes& bytes) const {
    WriteFile(Path(name), bytes);
    return Wide(Path(name));
}

std::vector<fs::path> Sandbox::TempFiles() const {
    return {fs::directory_iterator(TempFolder()), fs::directory_iterator()};
}

}  // namespace support
