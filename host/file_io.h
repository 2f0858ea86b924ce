#pragma once

#include <cstdint>
#include <string>

#include "host/api.h"

inline constexpr int kQorNoFile = -1;

inline constexpr int kQorOpenRead = 0;
/// Creates or empties a file for writing.
inline constexpr int kQorOpenCreate = 257;

inline constexpr int kQorSeekSet = 0;
inline constexpr int kQorSeekCurrent = 1;
inline constexpr int kQorSeekEnd = 2;

#ifdef _WIN32
inline constexpr wchar_t kQorPathSeparator = L'\\';
#else
inline constexpr wchar_t kQorPathSeparator = L'/';
#endif

/// The wide path for a path in the system's own narrow form, such as a program's argument. On POSIX systems a byte
/// that is not UTF-8 becomes a lone surrogate from U+DC80 to U+DCFF, which every operation here turns back into it.
QOR_API std::wstring QorPathFromNative(const std::string& path);

/// Non-zero on success; otherwise `*handle` is `kQorNoFile`. Only regular files open for reading.
QOR_API int QorOpenFileW(const wchar_t* path, int* handle, int mode);
/// The number of bytes read: fewer than `count` only at the end of the file or on an error.
QOR_API long QorReadFile(void* buffer, long count, int handle);
/// The number of bytes accepted. Small writes are buffered, so a failure may show only in `QorCloseFile`. No file
/// grows beyond what a 32-bit offset can reach.
QOR_API long QorWriteFile(const void* data, long count, int handle);
/// The new position, or -1.
QOR_API long QorSeekFile(int handle, long offset, int origin);
/// False when the handle is not open or any write since the open has failed.
QOR_API bool QorCloseFile(int handle);

/// Little-endian writers of 16, 32, 32 and 64 bits. False when the bytes were not accepted.
QOR_API bool QorWriteIntelInt(std::int16_t value, int handle);
QOR_API bool QorWriteIntelLong(std::int32_t value, int handle);
QOR_API bool QorWriteIntelFloat(float value, int handle);
QOR_API bool QorWriteIntelDouble(double value, int handle);

/// -1 when `path` is no regular file or is too large for a 32-bit offset.
QOR_API long QorFileSizeW(const wchar_t* path);
/// A path in the temporary folder (`TMPDIR`) that nobody can guess. No file is made. The path, also with an extension
/// appended, is created exclusively and for its owner alone.
QOR_API std::wstring QorMakeTmpNameW();
/// Replaces `to`; works across file systems.
QOR_API bool QorRenameW(const wchar_t* from, const wchar_t* to);
QOR_API bool QorUnlinkW(const wchar_t* path);

/// Splits a path that may use either separator. The directory keeps its last separator and the extension its dot.
/// Any of the outputs may be null.
QOR_API void QORwsplitpath(const wchar_t* path, std::wstring* drive, std::wstring* directory, std::wstring* name,
                           std::wstring* extension);
