#pragma once

#include <span>
#include <string>

#include "host/file_io.h"
#include "host/ole_storage.h"

/// An open stream of a compound file, which must stay open for as long.
class ScopedStream {
public:
    ScopedStream(CQorOleStorage& storage, const std::wstring& name)
        : m_storage(storage), m_handle(name.empty() ? CQorOleStorage::kNoStream : storage.OleOpenStream(name)) {}
    ScopedStream(const ScopedStream&) = delete;
    ScopedStream& operator=(const ScopedStream&) = delete;
    ~ScopedStream() {
        if (IsOpen()) m_storage.OleCloseStream(m_handle);
    }

    bool IsOpen() const { return m_handle != CQorOleStorage::kNoStream; }
    int Handle() const { return m_handle; }

private:
    CQorOleStorage& m_storage;
    int m_handle;
};

/// True when the stream held enough to fill `buffer`.
inline bool ReadExactly(CQorOleStorage& storage, int stream, std::span<unsigned char> buffer) {
    const auto count = static_cast<long>(buffer.size());
    return storage.ReadStreamBuf(stream, buffer.data(), count) == count;
}
