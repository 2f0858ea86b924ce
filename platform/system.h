#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

/// Everything that differs between operating systems. A path that is empty or holds a NUL names no file.
namespace platform {

/// An open file that child processes do not inherit. Every operation on one that did not open fails.
class SystemFile {
public:
    enum class Mode {
        /// Regular files only; never waits for anything else.
        kRead,
        /// Creates or empties.
        kCreate,
        /// Fails when the name is taken, also by a link. Nobody but the owner may read the file.
        kCreatePrivate,
    };

    SystemFile(const std::wstring& path, Mode mode);
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile() { Close(); }

    bool IsOpen() const { return m_handle != kClosed; }
    /// At the time of opening.
    std::uint64_t Size() const { return m_size; }

    /// The number of bytes read: fewer than `count` only at the end of the file or on an error.
    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const;
    /// True when all bytes were written.
    bool WriteAt(std::uint64_t offset, const void* data, std::size_t count) const;
    bool Close();

private:
    static constexpr std::intptr_t kClosed = -1;

    /// One system call each. They give the number of bytes moved, and 0 on an error.
    std::size_t ReadSome(std::uint64_t offset, void* buffer, std::size_t count) const;
    std::size_t WriteSome(std::uint64_t offset, const void* data, std::size_t count) const;

    std::intptr_t m_handle = kClosed;
    std::uint64_t m_size = 0;
};

inline bool IsPath(const std::wstring& path) {
    return !path.empty() && path.find(L'\0') == std::wstring::npos;
}

/// Nothing when `path` is no regular file.
std::optional<std::uint64_t> RegularFileSize(const std::wstring& path);
bool Unlink(const std::wstring& path);

enum class RenameResult { kDone, kFailed, kOtherFileSystem };
/// Replaces `to`.
RenameResult Rename(const std::wstring& from, const std::wstring& to);

/// What `TMPDIR` names now or, when that is empty or unset, the system's default.
std::wstring TemporaryFolder();
std::wstring PathFromNative(const std::string& path);

/// `vsnprintf` in the "C" locale.
int FormatClassic(char* buffer, std::size_t size, const char* format, std::va_list arguments);

}  // namespace platform
