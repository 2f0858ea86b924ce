#include "platform/system.h"

namespace platform {

std::size_t SystemFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        const std::size_t moved = ReadSome(offset + done, static_cast<char*>(buffer) + done, count - done);
        done += moved;
        // Knowing the size saves the call that would only report the end.
        if (moved == 0 || offset + done == m_size) break;
    }
    return done;
}

bool SystemFile::WriteAt(std::uint64_t offset, const void* data, std::size_t count) const {
    for (std::size_t done = 0; done < count;) {
        const std::size_t moved = WriteSome(offset + done, static_cast<const char*>(data) + done, count - done);
        if (moved == 0) return false;
        done += moved;
    }
    return true;
}

}  // namespace platform
