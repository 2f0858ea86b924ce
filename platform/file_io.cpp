/*
 * Gives hosts integer handles for buffered files, along with helpers for paths, renaming and
 * deleting. Each call on a handle looks it up in one shared table and then works on the file
 * itself. Failures are reported through the return value: 0, -1 or false, depending on the
 * function.
 */
#include "host/file_io.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/buffered_file.h"
#include "platform/byte_order.h"
#include "platform/handle_table.h"
#include "platform/seek.h"
#include "platform/system.h"
#include "platform/temporary_names.h"

using platform::BufferedFile;

namespace {

constexpr const wchar_t* kSeparators = L"/\\";

/// The files behind the handles. Different threads may use different handles at the same time.
class OpenFiles {
public:
    static OpenFiles& Instance() {
        // Never destroyed, since a host's static objects may still close their files.
        static auto* const instance = new OpenFiles;
        return *instance;
    }

    int Add(std::unique_ptr<BufferedFile> file) {
        const std::lock_guard lock(m_mutex);
        return m_files.Add(std::move(file));
    }
    // The lock covers the lookup alone and the pointer is used after it is released, so a handle
    // must not be closed while another thread still uses it.
    BufferedFile* Find(int handle) {
        const std::lock_guard lock(m_mutex);
        return m_files.Find(handle);
    }
    // Hands over ownership, so that the file is closed outside the lock and does not hold up other
    // threads.
    std::unique_ptr<BufferedFile> Take(int handle) {
        const std::lock_guard lock(m_mutex);
        return m_files.Take(handle);
    }

private:
    std::mutex m_mutex;
    platform::HandleTable<BufferedFile> m_files;
};

// Writes the value's full width in little-endian order; the result is true only if all its bytes
// were accepted.
template <class T>
bool WriteIntel(T value, int handle) {
    std::array<char, sizeof(T)> bytes{};
    platform::Store(bytes.data(), value);
    return QorWriteFile(bytes.data(), sizeof(T), handle) != 0;
}

bool CopyContent(const std::wstring& from, const std::wstring& to) {
    constexpr std::size_t kChunkSize = 256 * 1024;
    std::vector<char> chunk(kChunkSize);
    BufferedFile source(from, BufferedFile::Access::kRead);
    // Checked before the target is created, so a missing source leaves no empty file behind.
    if (!source.IsOpen()) return false;
    BufferedFile target(to, BufferedFile::Access::kCreate);
    while (const std::size_t count = source.Read(chunk.data(), chunk.size())) {
        if (!target.Write(chunk.data(), count)) break;
    }
    // `Read` gives 0 at the end and on an error alike; comparing the sizes tells them apart.
    // Closing comes first, since buffered bytes may fail to be written only then.
    return target.Close() && target.Size() == source.Size();
}

/// Copies to beside the target first, so that a failure leaves both files as they were.
bool MoveToOtherFileSystem(const std::wstring& from, const std::wstring& to) {
    const wchar_t separators[] = {L'/', kQorPathSeparator, L'\0'};
    // In the target's own folder the final rename stays within one file system. For "/data/a.bin"
    // the folder part is "/data/"; without a separator `npos + 1` is 0 and the part is empty.
    const std::wstring copy = to.substr(0, to.find_last_of(separators) + 1) + platform::MakeTemporaryName();
    if (CopyContent(from, copy) && platform::Rename(copy, to) == platform::RenameResult::kDone) {
        return platform::Unlink(from);
    }
    platform::Unlink(copy);
    return false;
}

/// Takes the first `length` units off `rest`, into `part` when that is wanted.
void SplitOff(std::wstring_view& rest, std::size_t length, std::wstring* part) {
    // A `length` of `npos` takes everything, as both `substr` and `min` limit it to what is there.
    if (part != nullptr) *part = rest.substr(0, length);
    rest.remove_prefix(std::min(length, rest.size()));
}

}  // namespace

std::wstring QorPathFromNative(const std::string& path) {
    return platform::PathFromNative(path);
}

int QorOpenFileW(const wchar_t* path, int* handle, int mode) {
    if (handle == nullptr) return 0;
    *handle = kQorNoFile;
    // `*handle` already holds `kQorNoFile` here, so each failure from this point on leaves it that
    // way.
    if (path == nullptr || (mode != kQorOpenRead && mode != kQorOpenCreate)) return 0;
    const auto access = mode == kQorOpenRead ? BufferedFile::Access::kRead : BufferedFile::Access::kCreate;
    auto file = std::make_unique<BufferedFile>(path, access);
    if (!file->IsOpen()) return 0;
    *handle = OpenFiles::Instance().Add(std::move(file));
    return 1;
}

long QorReadFile(void* buffer, long count, int handle) {
    BufferedFile* file = OpenFiles::Instance().Find(handle);
    // A negative count must be stopped here, as it would turn into a huge unsigned size. A result
    // of 0 can mean the end, an error or an unknown handle.
    return file != nullptr && count > 0 ? static_cast<long>(file->Read(buffer, count)) : 0;
}

long QorWriteFile(const void* data, long count, int handle) {
    BufferedFile* file = OpenFiles::Instance().Find(handle);
    // Reports all or nothing: a failed write gives 0, even if part of the data was taken.
    return file != nullptr && count > 0 && file->Write(data, count) ? count : 0;
}

long QorSeekFile(int handle, long offset, int origin) {
    BufferedFile* file = OpenFiles::Instance().Find(handle);
    if (file == nullptr) return -1;
    const auto target = platform::SeekTarget(offset, origin, file->Position(), file->Size());
    // An impossible target leaves the position as it was.
    if (!target) return -1;
    file->Seek(*target);
    return static_cast<long>(*target);
}

bool QorCloseFile(int handle) {
    // The handle is given up even when closing fails, so a second call with it finds nothing of
    // this file.
    const auto file = OpenFiles::Instance().Take(handle);
    return file != nullptr && file->Close();
}

bool QorWriteIntelInt(std::int16_t value, int handle) {
    return WriteIntel(value, handle);
}

bool QorWriteIntelLong(std::int32_t value, int handle) {
    return WriteIntel(value, handle);
}

bool QorWriteIntelFloat(float value, int handle) {
    return WriteIntel(value, handle);
}

bool QorWriteIntelDouble(double value, int handle) {
    return WriteIntel(value, handle);
}

long QorFileSizeW(const wchar_t* path) {
    if (path == nullptr) return -1;
    const auto size = platform::RegularFileSize(path);
    // The limit keeps the size within the result type. An empty file gives 0, and only failure
    // gives -1.
    return size && *size <= platform::kLargestOffset ? static_cast<long>(*size) : -1;
}

std::wstring QorMakeTmpNameW() {
    std::wstring folder = platform::TemporaryFolder();
    // An empty folder gets no separator, since that would turn the relative name into one at the
    // root.
    if (!folder.empty() && !folder.ends_with(L'/') && !folder.ends_with(kQorPathSeparator)) folder += kQorPathSeparator;
    return folder + platform::MakeTemporaryName();
}

bool QorRenameW(const wchar_t* from, const wchar_t* to) {
    if (from == nullptr || to == nullptr) return false;
    const auto result = platform::Rename(from, to);
    // Only this result calls for copying; other failures are passed on as false.
    if (result == platform::RenameResult::kOtherFileSystem) return MoveToOtherFileSystem(from, to);
    return result == platform::RenameResult::kDone;
}

bool QorUnlinkW(const wchar_t* path) {
    return path != nullptr && platform::Unlink(path);
}

// The parts joined together give the path again. "C:\docs\a.b.txt" becomes "C:", "\docs\", "a.b"
// and ".txt". An output may be null when its part is not wanted.
void QORwsplitpath(const wchar_t* path, std::wstring* drive, std::wstring* directory, std::wstring* name,
                   std::wstring* extension) {
    constexpr std::size_t kDriveLength = 2;
    // A copy, since an output may be the string that `path` points into.
    const std::wstring whole = path != nullptr ? path : L"";
    std::wstring_view rest = whole;
    SplitOff(rest, rest.size() >= kDriveLength && rest[1] == L':' ? kDriveLength : 0, drive);
    // Without a separator `npos + 1` is 0 and the directory is empty. It must come off before the
    // search for the dot, or a dot in a folder name could be taken for the extension's.
    SplitOff(rest, rest.find_last_of(kSeparators) + 1, directory);
    // Without a dot the rest is all name, and the extension is left empty.
    SplitOff(rest, rest.rfind(L'.'), name);
    SplitOff(rest, rest.size(), extension);
}
