#ifndef _WIN32

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr mode_t kPrivatePermissions = 0600;
constexpr mode_t kUsualPermissions = 0666;

/// The system refuses the empty text, so that stands for what is no path.
std::string Native(const std::wstring& path) {
    return IsPath(path) ? EncodeUtf8(path, StrayBytes::kEscaped) : std::string();
}

template <class Call>
auto Uninterrupted(const Call& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

int OpenFlags(SystemFile::Mode mode) {
    // Without O_NONBLOCK, opening a FIFO waits for its other end. Regular files ignore the flag.
    constexpr int kAlways = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode == SystemFile::Mode::kRead) return kAlways | O_RDONLY;
    return kAlways | O_WRONLY | O_CREAT | (mode == SystemFile::Mode::kCreatePrivate ? O_EXCL : O_TRUNC);
}

}  // namespace

SystemFile::SystemFile(const std::wstring& path, Mode mode) {
    const std::string name = Native(path);
    const mode_t permissions = mode == Mode::kCreatePrivate ? kPrivatePermissions : kUsualPermissions;
    m_handle = Uninterrupted([&] { return open(name.c_str(), OpenFlags(mode), permissions); });
    if (!IsOpen() || mode != Mode::kRead) return;

    struct stat status {};
    if (fstat(static_cast<int>(m_handle), &status) == 0 && S_ISREG(status.st_mode)) {
        m_size = status.st_size;
    } else {
        Close();
    }
}

std::size_t SystemFile::ReadSome(std::uint64_t offset, void* buffer, std::size_t count) const {
    const auto moved = Uninterrupted([&] { return pread(static_cast<int>(m_handle), buffer, count, offset); });
    return moved < 0 ? 0 : moved;
}

std::size_t SystemFile::WriteSome(std::uint64_t offset, const void* data, std::size_t count) const {
    const auto moved = Uninterrupted([&] { return pwrite(static_cast<int>(m_handle), data, count, offset); });
    return moved < 0 ? 0 : moved;
}

bool SystemFile::Close() {
    return IsOpen() && close(static_cast<int>(std::exchange(m_handle, kClosed))) == 0;
}

std::optional<std::uint64_t> RegularFileSize(const std::wstring& path) {
    struct stat status {};
    if (stat(Native(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

bool Unlink(const std::wstring& path) {
    return unlink(Native(path).c_str()) == 0;
}

RenameResult Rename(const std::wstring& from, const std::wstring& to) {
    const std::string source = Native(from);
    const std::string target = Native(to);
    if (std::rename(source.c_str(), target.c_str()) == 0) return RenameResult::kDone;
    return errno == EXDEV ? RenameResult::kOtherFileSystem : RenameResult::kFailed;
}

std::wstring TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return PathFromNative(folder != nullptr && *folder != '\0' ? folder : P_tmpdir);
}

std::wstring PathFromNative(const std::string& path) {
    return DecodeUtf8(path, StrayBytes::kEscaped);
}

int FormatClassic(char* buffer, std::size_t size, const char* format, std::va_list arguments) {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(classic);
    const int length = std::vsnprintf(buffer, size, format, arguments);
    uselocale(previous);
    return length;
}

}  // namespace platform

#endif
