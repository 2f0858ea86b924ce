#ifdef _WIN32

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <utility>

#include <windows.h>

#include "platform/system.h"

namespace platform {
namespace {

constexpr int kHalfBits = 32;
constexpr std::size_t kLargestTransfer = 1U << 30;

/// The system refuses the empty text, so that stands for what is no path.
const wchar_t* Native(const std::wstring& path) {
    return IsPath(path) ? path.c_str() : L"";
}

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> kHalfBits);
    return position;
}

DWORD TransferSize(std::size_t count) {
    return static_cast<DWORD>(std::min(count, kLargestTransfer));
}

/// A private file needs no rights of its own: it inherits those of the user's temporary folder.
DWORD Disposition(SystemFile::Mode mode) {
    if (mode == SystemFile::Mode::kRead) return OPEN_EXISTING;
    return mode == SystemFile::Mode::kCreatePrivate ? CREATE_NEW : CREATE_ALWAYS;
}

/// The text of a call that, given too small a buffer, tells the size that it needs. Empty on failure.
template <class Call>
std::wstring TextOf(const Call& call) {
    std::wstring text(call(nullptr, 0), L'\0');
    const DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
    text.resize(length < text.size() ? length : 0);
    return text;
}

}  // namespace

SystemFile::SystemFile(const std::wstring& path, Mode mode) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE file = CreateFileW(Native(path), mode == Mode::kRead ? GENERIC_READ : GENERIC_WRITE, kShareAll,
                                    nullptr, Disposition(mode), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    if (mode != Mode::kRead) return;

    LARGE_INTEGER size{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size)) {
        m_size = size.QuadPart;
    } else {
        Close();
    }
}

std::size_t SystemFile::ReadSome(std::uint64_t offset, void* buffer, std::size_t count) const {
    OVERLAPPED position = At(offset);
    DWORD moved = 0;
    return ReadFile(AsHandle(m_handle), buffer, TransferSize(count), &moved, &position) ? moved : 0;
}

std::size_t SystemFile::WriteSome(std::uint64_t offset, const void* data, std::size_t count) const {
    OVERLAPPED position = At(offset);
    DWORD moved = 0;
    return WriteFile(AsHandle(m_handle), data, TransferSize(count), &moved, &position) ? moved : 0;
}

bool SystemFile::Close() {
    return IsOpen() && CloseHandle(AsHandle(std::exchange(m_handle, kClosed)));
}

std::optional<std::uint64_t> RegularFileSize(const std::wstring& path) {
    // Opening follows links and turns devices away; the file's attributes would do neither.
    const SystemFile file(path, SystemFile::Mode::kRead);
    if (!file.IsOpen()) return std::nullopt;
    return file.Size();
}

bool Unlink(const std::wstring& path) {
    return DeleteFileW(Native(path));
}

RenameResult Rename(const std::wstring& from, const std::wstring& to) {
    if (MoveFileExW(Native(from), Native(to), MOVEFILE_REPLACE_EXISTING)) return RenameResult::kDone;
    return GetLastError() == ERROR_NOT_SAME_DEVICE ? RenameResult::kOtherFileSystem : RenameResult::kFailed;
}

std::wstring TemporaryFolder() {
    std::wstring folder =
        TextOf([](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"TMPDIR", buffer, size); });
    if (folder.empty()) folder = TextOf([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
    return folder;
}

std::wstring PathFromNative(const std::string& path) {
    // No code page gives more units than it has bytes.
    std::wstring wide(path.size(), L'\0');
    const auto size = static_cast<int>(path.size());
    wide.resize(MultiByteToWideChar(CP_ACP, 0, path.data(), size, wide.data(), size));
    return wide;
}

int FormatClassic(char* buffer, std::size_t size, const char* format, std::va_list arguments) {
    const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
    if (locale == "C") return std::vsnprintf(buffer, size, format, arguments);

    // Keeps the change from other threads, where the C runtime can.
    const int threadMode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    std::setlocale(LC_NUMERIC, "C");
    const int length = std::vsnprintf(buffer, size, format, arguments);
    std::setlocale(LC_NUMERIC, locale.c_str());
    if (threadMode == _DISABLE_PER_THREAD_LOCALE) _configthreadlocale(threadMode);
    return length;
}

}  // namespace platform

#endif
