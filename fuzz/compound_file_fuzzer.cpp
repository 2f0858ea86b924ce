// The input is a compound file.

#include <algorithm>

#include "fuzz/harness.h"
#include "host/file_io.h"
#include "host/ole_storage.h"

namespace fuzz {
namespace {

/// Reads the stream in pieces that end inside sectors, and then its second half once more in one piece.
void ReadStream(CQorOleStorage& storage, int stream, long fileSize) {
    constexpr long kPieceSize = 700;
    const long size = storage.OleStreamSize(stream);
    Require(size >= 0 && size <= fileSize, "a stream fits its file");
    // A piece more than the stream needs: a read may start right at its end and still ask for a
    // full piece. For 1000 bytes the reads start at 0, 700 and 1000, and the buffer holds 1700.
    support::Bytes bytes(size + kPieceSize);
    long total = 0;
    while (const long count = storage.ReadStreamBuf(stream, &bytes[total], kPieceSize)) {
        total += count;
        // Checked before the next read, whose target depends on `total`.
        Require(count > 0 && total <= size, "reading stays inside the stream");
    }

    // The second half gets the odd byte: of 5 bytes, the reading starts at 2 and takes 3.
    support::Bytes half(total - total / 2);
    Require(storage.OleSeekStream(stream, total / 2, kQorSeekSet), "seeking inside the stream");
    Require(storage.ReadStreamBuf(stream, half.data(), std::ssize(half)) == std::ssize(half) &&
                std::equal(half.begin(), half.end(), bytes.begin() + total / 2),
            "a second reading agrees");
}

void CopyStorage(CQorOleStorage& storage, const std::wstring& name) {
    const std::wstring copy = QorMakeTmpNameW();
    if (!storage.OleCopyStorageToFile(name, copy)) return;
    // The temporary storage object is gone at the end of this statement, before the copy is
    // deleted.
    Require(CQorOleStorage().OleOpenFile(copy), "a copy opens");
    QorUnlinkW(copy.c_str());
}

}  // namespace

void Run(Input input) {
    const std::wstring path = WriteInput(input);
    CQorOleStorage storage;
    // Input that does not open as a compound file is no failure.
    if (!storage.OleOpenFile(path)) return;
    for (const std::wstring& name : storage.GetStreamNames()) {
        const int stream = storage.OleOpenStream(name);
        // A listed stream may refuse to open, and is then passed over.
        if (stream == CQorOleStorage::kNoStream) continue;
        ReadStream(storage, stream, std::ssize(input));
        storage.OleCloseStream(stream);
    }
    CopyStorage(storage, {});
    if (!storage.GetStorageNames().empty()) CopyStorage(storage, storage.GetStorageNames().front());
    ValidateAndDump(path);
}

}  // namespace fuzz
