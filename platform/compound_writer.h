#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/buffered_file.h"
#include "platform/compound_format.h"

namespace platform::cfb {

/// Writes a compound file of 512-byte sectors from front to back: the streams as they come, then the directory and
/// the tables. Elements are known by numbers, the root by `kRootEntry`.
class Writer {
public:
    explicit Writer(const std::wstring& path, const ClassId& rootClass = {});

    /// False when the file could not be created, and after `Commit`.
    bool IsOpen() const { return m_file.IsOpen(); }

    std::optional<EntryId> FindStorage(EntryId parent, const std::wstring& name) const;
    /// Both replace an element of the same name. A new stream ends the one before it.
    EntryId AddStorage(EntryId parent, const std::wstring& name, const ClassId& classId = {});
    EntryId AddStream(EntryId parent, const std::wstring& name);
    /// Appends. False for a stream that has ended, and once any write has failed.
    bool Write(EntryId stream, const void* data, std::size_t count);

    /// Completes and closes the file; later calls repeat the result. False when any write has failed.
    bool Commit();

private:
    struct Node {
        Entry entry;
        std::map<std::wstring, EntryId, NameOrder> children{};
    };
    /// Consecutive sectors.
    struct Run {
        Sector first = kEndOfChain;
        std::uint32_t count = 0;
    };

    EntryId Add(EntryId parent, Entry entry);
    void EndStream();
    void FlushMiniStream();
    std::vector<std::uint8_t> DirectoryBytes() const;
    void WriteFat(header::Bytes& head);

    void Put(const void* data, std::size_t count);
    void PutTable(std::span<const Sector> table);
    Run EndChain();

    BufferedFile m_file;
    std::vector<Node> m_nodes;
    std::vector<Sector> m_fat;
    std::vector<Sector> m_miniFat;

    EntryId m_stream = kNoEntry;
    /// The open stream's bytes, as long as it may still turn out to be a short one.
    std::vector<std::uint8_t> m_shortStream;
    /// The end of the mini stream, which is not in the file yet, and the last sector that is.
    std::vector<std::uint8_t> m_miniStreamTail;
    Sector m_lastMiniStreamSector = kEndOfChain;
    bool m_failed = false;
};

}  // namespace platform::cfb
