#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "host/file_io.h"

/// Owns the file at a path, which need not exist yet, and removes it unless it is handed on.
class TempFile {
public:
    TempFile() = default;
    explicit TempFile(std::wstring path) : m_path(std::move(path)) {}
    TempFile(TempFile&& other) noexcept : m_path(other.Release()) {}
    TempFile& operator=(TempFile&& other) noexcept;
    ~TempFile();

    /// A fresh temporary path; no file is made.
    static TempFile Fresh(const wchar_t* extension = L"");

    const std::wstring& Path() const { return m_path; }
    bool IsEmpty() const { return m_path.empty(); }
    /// Gives the file up to the caller.
    std::wstring Release() noexcept { return std::exchange(m_path, {}); }

private:
    std::wstring m_path;
};

/// An open platform file. Reads and writes on one that did not open fail.
class ScopedFile {
public:
    ScopedFile(const wchar_t* path, int mode);
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    ~ScopedFile() { Close(); }

    bool IsOpen() const { return m_handle != kQorNoFile; }
    int Handle() const { return m_handle; }

    /// True when all `count` bytes were read, or accepted.
    bool Read(void* buffer, std::size_t count) const;
    bool Write(const void* data, std::size_t count) const;
    /// True when the file was open and everything written has reached it.
    bool Close();

private:
    int m_handle = kQorNoFile;
};
