/*
 * Finds the folder for temporary files and ties files on disk to the lifetime of objects. A
 * HandedFile is deleted with its owner. A PendingFile is filled under a temporary name, and Commit
 * renames it over the target, which until then stays as it was.
 */
#include "viewer/files.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "host/file_io.h"
#include "viewer/failure.h"

namespace viewer {
namespace {

constexpr const char* kUniqueName = ".drevanox-XXXXXX";

/// The permissions that a newly created file gets.
mode_t UsualPermissions() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

}  // namespace

std::filesystem::path TemporaryRoot() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

HandedFile::HandedFile(std::wstring path) : m_path(std::move(path)) {}

HandedFile::~HandedFile() {
    if (!m_path.empty()) QorUnlinkW(m_path.c_str());
}

std::string HandedFile::Read() const {
    // A negative size counts as empty.
    std::string bytes(std::max(QorFileSizeW(m_path.c_str()), 0L), '\0');
    int file = kQorNoFile;
    if (QorOpenFileW(m_path.c_str(), &file, kQorOpenRead) == 0) return {};
    bytes.resize(QorReadFile(bytes.data(), std::ssize(bytes), file));
    QorCloseFile(file);
    return bytes;
}

PendingFile::PendingFile(std::filesystem::path target) : m_target(std::move(target)) {
    // Beside the target, because rename cannot cross file systems.
    std::string path = m_target.parent_path() / kUniqueName;
    const int file = mkstemp(path.data());
    if (file < 0) throw CannotWrite(m_target);
    close(file);
    m_path = path;
}

PendingFile::~PendingFile() {
    if (!m_path.empty()) unlink(m_path.c_str());
}

void PendingFile::Commit(bool complete) {
    // mkstemp lets only the owner in.
    chmod(m_path.c_str(), UsualPermissions());
    if (!complete || rename(m_path.c_str(), m_target.c_str()) != 0) throw CannotWrite(m_target);
    // With the path cleared the destructor leaves the file alone; after a throw it still removes
    // it.
    m_path.clear();
}

}  // namespace viewer
