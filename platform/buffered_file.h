#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system.h"

namespace platform {

/// A file with a position, open either for reading or for writing. It gathers small writes and passes large ones on.
class BufferedFile {
public:
    enum class Access {
        kRead,
        /// A file with a temporary name is created exclusively and privately; any other is created or emptied.
        kCreate,
    };

    BufferedFile(const std::wstring& path, Access access);

    bool IsOpen() const { return m_file.IsOpen(); }
    std::uint64_t Position() const { return m_position; }
    std::uint64_t Size() const { return m_size; }

    void Seek(std::uint64_t position);
    std::size_t Read(void* buffer, std::size_t count);
    /// False once any write has failed. One fails that would end beyond `kLargestOffset`, where nothing can be read
    /// back.
    bool Write(const void* data, std::size_t count);
    /// Writes what is gathered, which destruction does not. False when any write has failed.
    bool Close();

private:
    void Flush();

    SystemFile m_file;
    Access m_access;
    std::uint64_t m_position = 0;
    std::uint64_t m_size;
    /// Belongs just before the position.
    std::vector<char> m_gathered;
    bool m_failed = false;
};

}  // namespace platform
