#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/api.h"

/// Reads a compound file. Names are full paths, storages joined by a backslash, without a leading one, and are
/// looked up regardless of case. With no file open the lists are empty and every other operation fails.
class QOR_API CQorOleStorage {
public:
    enum : int { kNoStream = -1 };

    CQorOleStorage();
    ~CQorOleStorage();
    CQorOleStorage(const CQorOleStorage&) = delete;
    CQorOleStorage& operator=(const CQorOleStorage&) = delete;

    /// Closes the file that is open first. False for anything but a compound file with a sound directory.
    bool OleOpenFile(const std::wstring& path);
    /// Closes the file and its streams.
    void OleCloseFile();

    /// In the directory's own order, depth first, each name once. Valid until the file is closed.
    const std::vector<std::wstring>& GetStorageNames() const;
    const std::vector<std::wstring>& GetStreamNames() const;

    /// A stream handle, or `kNoStream` when there is no such stream or its sector chain is broken. Of
    /// streams that share a sector, only the first to be opened is sound.
    int OleOpenStream(const std::wstring& name);
    void OleCloseStream(int stream);
    /// The number of bytes read: fewer than `count` only at the end of the stream or of a file that is cut short.
    long ReadStreamBuf(int stream, void* buffer, long count);
    /// `origin` is one of `kQorSeekSet`, `kQorSeekCurrent` and `kQorSeekEnd`. False outside the stream.
    bool OleSeekStream(int stream, long offset, int origin);
    /// Never more than the size of the file; 0 for a handle that is not open.
    long OleStreamSize(int stream) const;
    /// Also true for a handle that is not open.
    bool OleEndOfStream(int stream) const;

    /// Writes a new compound file whose root holds what the named storage holds; an empty name is the root. On
    /// failure no file is left.
    bool OleCopyStorageToFile(const std::wstring& storage, const std::wstring& path);

private:
    struct OpenFile;
    std::unique_ptr<OpenFile> m_file;
};
