#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system.h"

namespace platform {

/// Where a sequence of bytes lies in a file, as the fewest contiguous pieces.
class Extents {
public:
    /// The sequence goes on with the `length` bytes at `offset` of the file.
    void Append(std::uint64_t offset, std::uint64_t length);

    std::uint64_t Size() const { return m_pieces.empty() ? 0 : m_pieces.back().end; }
    /// The offset in the file of a position below the size.
    std::uint64_t OffsetOf(std::uint64_t position) const;
    /// Reads from `position` of the sequence, with one system call for each piece. Gives the number of bytes read.
    std::size_t Read(const SystemFile& file, std::uint64_t position, void* buffer, std::size_t count) const;

private:
    /// A piece starts where the one before it ends in the sequence.
    struct Piece {
        std::uint64_t end;
        std::uint64_t endInFile;

        std::uint64_t OffsetOf(std::uint64_t position) const { return endInFile - (end - position); }
    };

    std::vector<Piece>::const_iterator PieceAt(std::uint64_t position) const;

    std::vector<Piece> m_pieces;
};

/// Reads such a sequence from a position. Small reads are served from a buffer; large ones go straight to the caller.
class ExtentReader {
public:
    /// Both must outlive the reader.
    ExtentReader(const SystemFile& file, const Extents& extents) : m_file(file), m_extents(extents) {}

    std::uint64_t Size() const { return m_extents.Size(); }
    std::uint64_t Position() const { return m_position; }
    void Seek(std::uint64_t position) { m_position = position; }
    /// The number of bytes read: fewer than `count` only at the end or on an error.
    std::size_t Read(void* buffer, std::size_t count);

private:
    void Fill();
    std::size_t TakeBuffered(char* target, std::size_t count);

    const SystemFile& m_file;
    const Extents& m_extents;
    std::uint64_t m_position = 0;
    std::uint64_t m_bufferStart = 0;
    std::vector<char> m_buffer;
};

}  // namespace platform
