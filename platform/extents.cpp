/*
 * Maps positions in a scattered sequence to file offsets and reads across the gaps. `Append`
 * builds the list of pieces, `PieceAt` searches it, and the reader adds a position and a buffer on
 * top.
 */
#include "platform/extents.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 16 * 1024;

std::size_t AtMost(std::size_t count, std::uint64_t limit) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, limit));
}

}  // namespace

void Extents::Append(std::uint64_t offset, std::uint64_t length) {
    const Piece piece{Size() + length, offset + length};
    // A piece that goes on where the last one ends replaces it with later ends. Appending 512
    // bytes at 512 and 512 at 1024 leaves one piece with `end` 1024 and `endInFile` 1536.
    if (!m_pieces.empty() && m_pieces.back().endInFile == offset) {
        m_pieces.back() = piece;
    } else {
        m_pieces.push_back(piece);
    }
}

std::uint64_t Extents::OffsetOf(std::uint64_t position) const {
    return PieceAt(position)->OffsetOf(position);
}

std::size_t Extents::Read(const SystemFile& file, std::uint64_t position, void* buffer, std::size_t count) const {
    std::size_t done = 0;
    for (auto piece = PieceAt(position); piece != m_pieces.end() && done < count; ++piece) {
        const std::size_t wanted = AtMost(count - done, piece->end - (position + done));
        const std::size_t got =
            file.ReadAt(piece->OffsetOf(position + done), static_cast<char*>(buffer) + done, wanted);
        done += got;
        // Going on after a short read would leave a gap in the caller's data.
        if (got < wanted) break;
    }
    return done;
}

std::vector<Extents::Piece>::const_iterator Extents::PieceAt(std::uint64_t position) const {
    // The ends ascend, so a binary search works. A piece ending at `position` no longer contains
    // it; past the size the result is `end()`.
    return std::partition_point(m_pieces.begin(), m_pieces.end(),
                                [position](const Piece& piece) { return piece.end <= position; });
}

std::size_t ExtentReader::Read(void* buffer, std::size_t count) {
    auto* target = static_cast<char*>(buffer);
    const std::size_t buffered = TakeBuffered(target, count);
    if (buffered == count || m_position >= Size()) return buffered;

    const std::size_t wanted = count - buffered;
    // Requests of 16 KiB or more, or for all that is left, gain nothing from the buffer and bypass
    // it.
    if (wanted < AtMost(kBufferSize, Size() - m_position)) {
        Fill();
        return buffered + TakeBuffered(target + buffered, wanted);
    }
    const std::size_t direct = m_extents.Read(m_file, m_position, target + buffered, wanted);
    m_position += direct;
    return buffered + direct;
}

void ExtentReader::Fill() {
    m_bufferStart = m_position;
    m_buffer.resize(AtMost(kBufferSize, Size() - m_position));
    // Cut to what was really read, so a failed read leaves no stale bytes to serve.
    m_buffer.resize(m_extents.Read(m_file, m_position, m_buffer.data(), m_buffer.size()));
}

std::size_t ExtentReader::TakeBuffered(char* target, std::size_t count) {
    // `Seek` keeps the buffer, so the position may lie on either side of it. Testing the lower
    // side first keeps the subtraction from wrapping.
    if (m_position < m_bufferStart || m_position - m_bufferStart >= m_buffer.size()) return 0;
    const auto skipped = static_cast<std::size_t>(m_position - m_bufferStart);
    const std::size_t taken = std::min(count, m_buffer.size() - skipped);
    std::memcpy(target, m_buffer.data() + skipped, taken);
    m_position += taken;
    return taken;
}

}  // namespace platform
