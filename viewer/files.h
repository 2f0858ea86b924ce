#pragma once

#include <filesystem>
#include <string>

namespace viewer {

/// Where the library and the viewer keep their temporary files.
std::filesystem::path TemporaryRoot();

/// A file that the library has handed over. It is removed when the object ends.
class HandedFile {
public:
    explicit HandedFile(std::wstring path);
    HandedFile(const HandedFile&) = delete;
    HandedFile& operator=(const HandedFile&) = delete;
    ~HandedFile();

    /// Its bytes; none when it cannot be read.
    std::string Read() const;

private:
    std::wstring m_path;
};

/// An output that is written under another name beside its target, so that the target is either whole or untouched.
class PendingFile {
public:
    /// Throws `Failure`, as `Commit` does.
    explicit PendingFile(std::filesystem::path target);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    const std::filesystem::path& Path() const { return m_path; }
    /// Puts the file in the target's place, unless the writer says that it is not `complete`.
    void Commit(bool complete);

private:
    std::filesystem::path m_target;
    std::filesystem::path m_path;
};

}  // namespace viewer
