#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/archive_writer.h"

namespace support {

/// The path as the library takes it, one UTF-16 unit per `wchar_t`, and back.
std::wstring Wide(const std::filesystem::path& path);
std::filesystem::path PathOf(const std::wstring& path);

/// Empty when the file cannot be read.
Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

/// The folder of real documents, when this machine has it.
std::optional<std::filesystem::path> CorpusFolder();
/// The parts, assemblies and drawings in `folder`, by name.
std::vector<std::filesystem::path> DocumentsIn(const std::filesystem::path& folder);

/// A folder for one test's files, removed with the object. While it lives, `TMPDIR` names an empty folder inside it.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path Path(const std::string& name) const { return m_root / name; }
    /// Writes a file and gives its path as the library takes it.
    std::wstring Write(const std::string& name, const Bytes& bytes) const;

    std::filesystem::path TempFolder() const { return Path("tmp"); }
    /// What lies in the temporary folder now.
    std::vector<std::filesystem::path> TempFiles() const;

private:
    std::filesystem::path m_root;
    std::string m_previousTempFolder;
};

}  // namespace support
