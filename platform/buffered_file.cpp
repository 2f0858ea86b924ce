/*
 * Keeps a position over a system file that is read and written at explicit offsets. Small writes
 * collect in memory and reach the file when the buffer would overflow, the position jumps or the
 * file is closed. A failure is remembered, so a later write or the close reports it.
 */
#include "platform/buffered_file.h"

#include <algorithm>

#include "platform/seek.h"
#include "platform/temporary_names.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
/// From here on a system call costs less than the copy.
constexpr std::size_t kLargeWrite = kBufferSize / 2;

SystemFile::Mode ModeFor(const std::wstring& path, BufferedFile::Access access) {
    if (access == BufferedFile::Access::kRead) return SystemFile::Mode::kRead;
    return HasTemporaryName(path) ? SystemFile::Mode::kCreatePrivate : SystemFile::Mode::kCreate;
}

}  // namespace

BufferedFile::BufferedFile(const std::wstring& path, Access access)
    : m_file(path, ModeFor(path, access)), m_access(access), m_size(m_file.Size()) {}

void BufferedFile::Seek(std::uint64_t position) {
    // The gathered bytes are placed by the position, so they must be out before it moves.
    if (position != m_position) Flush();
    m_position = position;
}

std::size_t BufferedFile::Read(void* buffer, std::size_t count) {
    const std::size_t done = m_file.ReadAt(m_position, buffer, count);
    m_position += done;
    return done;
}

bool BufferedFile::Write(const void* data, std::size_t count) {
    if (m_access != Access::kCreate || !IsOpen() || count > kLargestOffset - m_position) m_failed = true;
    // A large write also flushes first, so that earlier bytes are written at their own offset
    // before the position moves on.
    if (count >= kLargeWrite || m_gathered.size() + count > kBufferSize) Flush();
    if (m_failed) return false;

    if (count >= kLargeWrite) {
        m_failed = !m_file.WriteAt(m_position, data, count);
    } else {
        const auto* bytes = static_cast<const char*>(data);
        m_gathered.reserve(kBufferSize);
        m_gathered.insert(m_gathered.end(), bytes, bytes + count);
    }
    m_position += count;
    m_size = std::max(m_size, m_position);
    return !m_failed;
}

bool BufferedFile::Close() {
    Flush();
    return m_file.Close() && !m_failed;
}

void BufferedFile::Flush() {
    // With the position at 100 and 30 bytes gathered, they go to offset 70.
    if (!m_file.WriteAt(m_position - m_gathered.size(), m_gathered.data(), m_gathered.size())) m_failed = true;
    m_gathered.clear();
}

}  // namespace platform
