#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/api.h"

/// Writes compound files. The namespace keeps these names apart from those of the Windows headers.
namespace ole {

inline constexpr unsigned kOpenReadWrite = 0x12;
inline constexpr unsigned kCreateReadWrite = 0x1012;

/// A stream being written; destroying it releases it. One stream of a file is open at a time.
class IStream {
public:
    virtual ~IStream() = default;
    /// Appends. False when the bytes could not be written.
    virtual bool Write(const void* data, std::size_t count) = 0;
};

/// A storage being written; destroying it releases it. Children are released before the root. Each operation gives
/// null for a name that is empty, longer than 31 units or holds one of / \ : !
class IStorage {
public:
    virtual ~IStorage() = default;
    /// Null when there is no such storage.
    virtual std::unique_ptr<IStorage> OpenStorage(const std::wstring& name, unsigned mode) = 0;
    /// Both replace an element of the same name.
    virtual std::unique_ptr<IStorage> CreateStorage(const std::wstring& name, unsigned mode) = 0;
    virtual std::unique_ptr<IStream> CreateStream(const std::wstring& name, unsigned mode) = 0;
    /// Completes and closes the whole file; releasing the root does the same but cannot report. False when any write
    /// has failed, and the file is then the caller's to remove.
    virtual bool Commit() = 0;
};

/// The root of a new compound file, or null when the file cannot be created.
QOR_API std::unique_ptr<IStorage> StgCreateDocfile(const wchar_t* path, unsigned mode);

}  // namespace ole
