/*
 * Implements the owners of temporary and open files over the host's file functions: a temporary
 * file is deleted with its owner unless released, and a read or write succeeds only in full.
 */
#include "access/scoped_files.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t kLargestTransfer = std::numeric_limits<std::int32_t>::max();

}  // namespace

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    // `other` is released before the exchange, so moving an object onto itself keeps its path;
    // otherwise `replaced` deletes the old file on return.
    const TempFile replaced(std::exchange(m_path, other.Release()));
    return *this;
}

TempFile::~TempFile() {
    if (!m_path.empty()) QorUnlinkW(m_path.c_str());
}

TempFile TempFile::Fresh(const wchar_t* extension) {
    return TempFile(QorMakeTmpNameW() + extension);
}

ScopedFile::ScopedFile(const wchar_t* path, int mode) {
    if (path != nullptr) QorOpenFileW(path, &m_handle, mode);
}

bool ScopedFile::Read(void* buffer, std::size_t count) const {
    const auto wanted = static_cast<long>(count);
    return IsOpen() && count <= kLargestTransfer && QorReadFile(buffer, wanted, m_handle) == wanted;
}

bool ScopedFile::Write(const void* data, std::size_t count) const {
    const auto wanted = static_cast<long>(count);
    return IsOpen() && count <= kLargestTransfer && QorWriteFile(data, wanted, m_handle) == wanted;
}

bool ScopedFile::Close() {
    // The handle is cleared first, so the destructor cannot close it twice.
    return IsOpen() && QorCloseFile(std::exchange(m_handle, kQorNoFile));
}
