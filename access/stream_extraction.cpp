/*
 * Decodes streams of a compound file into temporary files by copying them, exploding imploded data
 * or inflating zlib blocks. DumpData opens a stream by its name and picks the decoder; the
 * decoders take an open stream and read on from its position. Each gives WriteTempFile a function
 * that writes the data, and WriteTempFile adds the header and deletes the file on failure.
 * ExtractStream wraps DumpData for callers who want an owned file.
 */
#include "access/stream_extraction.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "access/dump_headers.h"
#include "access/explode.h"
#include "access/inflater.h"
#include "access/little_endian.h"
#include "access/no_throw.h"
#include "access/scoped_stream.h"
#include "access/stream_names.h"

namespace {

using Bytes = std::span<const unsigned char>;

/// A power of two, which file systems write a third faster, and large, since they take large writes faster still.
constexpr long kPieceSize = 1024 * 1024;

/// Begins a stream of zlib blocks whose sizes have 32 bits instead of 16.
using BlockMarker = std::array<unsigned char, 16>;
constexpr BlockMarker kWideBlocksMarker = {0x23, 0x1D, 0xD5, 0x71, 0xDA, 0x81, 0x48, 0xA2,
                                           0xA8, 0x58, 0x98, 0xB2, 0x1B, 0x89, 0xEF, 0x99};

/// Makes a temporary file of `header` and of what `writeData` writes, the header covering the first `overlap` bytes of
/// that. The file stays only when `writeData` gives true and all of it could be written.
template <class WriteData>
bool WriteTempFile(std::wstring& outFile, Bytes header, int overlap, const WriteData& writeData) {
    // Declared before `file`, so that an early return closes the handle first and deletes the file
    // afterwards. `outFile` is set at once and still names the path after a failure.
    TempFile path = TempFile::Fresh();
    outFile = path.Path();
    ScopedFile file(outFile.c_str(), kQorOpenCreate);
    // With a header of 10 bytes and an overlap of 4, `covered` is 4 and `dataStart` 6: six header
    // bytes are written, then the data, and at the end the last four header bytes go over the
    // data's first four. A negative overlap counts as 0, and one longer than the header as the
    // header's length.
    const std::size_t covered = std::min<std::size_t>(std::max(overlap, 0), header.size());
    const std::size_t dataStart = header.size() - covered;
    if (!file.IsOpen() || (dataStart != 0 && !file.Write(header.data(), dataStart)) || !writeData(file)) return false;
    if (covered != 0) {
        const bool placed = QorSeekFile(file.Handle(), static_cast<long>(dataStart), kQorSeekSet) >= 0;
        if (!placed || !file.Write(header.data() + dataStart, covered)) return false;
    }
    // Closing can still fail to write something, so the file is released from deletion only after
    // it.
    if (!file.Close()) return false;
    path.Release();
    return true;
}

/// Most streams are short, and need no piece as large as the longest do.
long PieceSizeFor(CQorOleStorage& storage, int stream) {
    return std::clamp(storage.OleStreamSize(stream), 1L, kPieceSize);
}

bool CopyStream(CQorOleStorage& storage, int stream, const ScopedFile& file) {
    const long pieceSize = PieceSizeFor(storage, stream);
    const auto piece = std::make_unique_for_overwrite<unsigned char[]>(pieceSize);
    // No more than the stream's size is copied, so the loop ends even when the end is never
    // reported; a read that gives nothing before the end is a failure.
    long allowed = storage.OleStreamSize(stream);
    while (!storage.OleEndOfStream(stream)) {
        const long count = storage.ReadStreamBuf(stream, piece.get(), pieceSize);
        if (count <= 0 || count > allowed || !file.Write(piece.get(), count)) return false;
        allowed -= count;
    }
    return true;
}

// Each block is an inflated size, a stored size and the stored bytes. With 16-bit sizes the header
// 10 00 0A 00 announces 10 stored bytes that inflate to 16. Two zero sizes end the data, and only
// then is the gathered output flushed, so the file is whole only when InflateTo gives true.
class ZlibBlockReader {
public:
    ZlibBlockReader(CQorOleStorage& storage, int stream, bool wideSizes)
        : m_storage(storage),
          m_stream(stream),
          m_wideSizes(wideSizes),
          m_pieceSize(PieceSizeFor(storage, stream)),
          m_piece(std::make_unique_for_overwrite<unsigned char[]>(m_pieceSize)) {}

    bool InflateTo(const ScopedFile& file) {
        const Inflater::Sink write = [&file](Bytes bytes) { return file.Write(bytes.data(), bytes.size()); };
        while (true) {
            const std::optional<BlockSizes> sizes =
                m_wideSizes ? ReadSizes<std::uint32_t>() : ReadSizes<std::uint16_t>();
            if (!sizes) return false;
            if (sizes->inflated == 0 && sizes->stored == 0) return m_inflater.Flush(write);
            if (!InflateBlock(*sizes, write)) return false;
        }
    }

private:
    struct BlockSizes {
        std::uint32_t inflated;
        std::uint32_t stored;
    };

    /// The end of the stream reads as zeros, also behind some padding; a header that is cut short gives nothing.
    template <class Size>
    std::optional<BlockSizes> ReadSizes() {
        unsigned char header[2 * sizeof(Size)] = {};
        const bool whole = ReadExactly(m_storage, m_stream, header);
        const BlockSizes sizes{LoadLittleEndian<Size>(header), LoadLittleEndian<Size>(header + sizeof(Size))};
        if (whole || (sizes.inflated == 0 && sizes.stored == 0 && m_storage.OleEndOfStream(m_stream))) return sizes;
        return std::nullopt;
    }

    /// The blocks' output is gathered, since most blocks are small and the file system takes large writes faster.
    bool InflateBlock(BlockSizes sizes, const Inflater::Sink& write) {
        m_inflater.Continue(sizes.inflated);
        // A block of 2,500,000 stored bytes read with a piece of 1,048,576 takes two full pieces
        // and one of 402,848. A stored size that is too large makes a read fail and never enlarges
        // the buffer.
        for (std::size_t left = sizes.stored; left != 0;) {
            const std::span piece(m_piece.get(), std::min<std::size_t>(left, m_pieceSize));
            if (!ReadExactly(m_storage, m_stream, piece) || !m_inflater.Feed(piece, write)) return false;
            left -= piece.size();
        }
        return m_inflater.HasEnded();
    }

    CQorOleStorage& m_storage;
    int m_stream;
    bool m_wideSizes;
    // Must stay declared before `m_piece`, whose allocation uses it: members are initialised in
    // this order.
    std::size_t m_pieceSize;
    std::unique_ptr<unsigned char[]> m_piece;
    Inflater m_inflater{Inflater::Format::kZlib};
};

}  // namespace

bool DumpData(std::wstring& outFile, CQorOleStorage& storage, const std::wstring& streamName, int n,
              EDumpHeaderType header, const std::vector<unsigned char>* custom) {
    return FalseIfThrown([&] {
        const ScopedStream stream(storage, streamName);
        if (!stream.IsOpen()) return false;
        if (NameContains(streamName, L"__Zip")) return DumpZipData(outFile, storage, stream.Handle(), n, header);
        if (NameContains(streamName, L"__ZLB"))
            return DumpZLibData(outFile, storage, stream.Handle(), n, header, custom);
        return DumpUncompressedData(outFile, storage, stream.Handle(), header);
    });
}

bool DumpUncompressedData(std::wstring& outFile, CQorOleStorage& storage, int stream, EDumpHeaderType header) {
    return FalseIfThrown([&] {
        return WriteTempFile(outFile, DumpHeaderBytes(header), 0,
                             [&](const ScopedFile& file) { return CopyStream(storage, stream, file); });
    });
}

bool DumpZipData(std::wstring& outFile, CQorOleStorage& storage, int stream, int n, EDumpHeaderType header) {
    return FalseIfThrown([&] {
        // Kept outside the function, since damaged input and failed output differ: only
        // kExplodeOutputFailed makes `explode` give false and the file go, while any other result
        // but kExplodeDone keeps what was decoded and still makes the whole call false.
        int result = kExplodeDone;
        const auto explode = [&](const ScopedFile& file) {
            const auto input = std::make_unique_for_overwrite<SZipInput>();
            input->storage = &storage;
            input->stream = stream;
            int handle = file.Handle();
            result = ExplodeData(ZipInputCallback, input.get(), ZipOutputCallback, &handle);
            return result != kExplodeOutputFailed;
        };
        const Bytes headerBytes = header == eDumpHeaderBitmap ? Bytes() : DumpHeaderBytes(header);
        return WriteTempFile(outFile, headerBytes, n, explode) && result == kExplodeDone;
    });
}

bool DumpZLibData(std::wstring& outFile, CQorOleStorage& storage, int stream, int n, EDumpHeaderType header,
                  const std::vector<unsigned char>* custom) {
    return FalseIfThrown([&] {
        BlockMarker marker;
        if (!ReadExactly(storage, stream, marker)) return false;
        const bool wideSizes = marker == kWideBlocksMarker;
        // Without the marker, these 16 bytes already belong to the blocks, so the position goes
        // back for them to be read again as sizes and data.
        if (!wideSizes && !storage.OleSeekStream(stream, -static_cast<long>(marker.size()), kQorSeekCurrent))
            return false;

        const bool isCustom = header == eDumpHeaderCustom && custom != nullptr;
        return WriteTempFile(
            outFile, isCustom ? Bytes(*custom) : DumpHeaderBytes(header), isCustom ? n : 0,
            [&](const ScopedFile& file) { return ZlibBlockReader(storage, stream, wideSizes).InflateTo(file); });
    });
}

unsigned ZipInputCallback(void* context, const unsigned char** data) {
    auto& input = *static_cast<SZipInput*>(context);
    *data = input.buffer.data();
    const auto room = static_cast<long>(input.buffer.size());
    // A negative count is turned into 0; cast directly, -1 would become 4,294,967,295 bytes.
    return static_cast<unsigned>(std::max(input.storage->ReadStreamBuf(input.stream, input.buffer.data(), room), 0L));
}

int ZipOutputCallback(void* context, const unsigned char* data, unsigned count) {
    const int handle = *static_cast<const int*>(context);
    const auto wanted = static_cast<long>(count);
    return handle != kQorNoFile && QorWriteFile(data, wanted, handle) == wanted ? 0 : 1;
}

TempFile ExtractStream(CQorOleStorage& storage, const std::wstring& name) {
    std::wstring path;
    const bool extracted = DumpData(path, storage, name, 0, eDumpHeaderNone, nullptr);
    // Takes the path after a failure too, so the part that damaged imploded data leaves behind is
    // deleted on return.
    TempFile file(std::move(path));
    if (!extracted) return {};
    return file;
}

bool IsSummaryStreamName(std::wstring_view name) {
    const std::wstring_view unmarked = WithoutPropertySetMark(name);
    // The sizes differ only when a mark was removed, so the bare name "DocumentSummaryInformation"
    // gives false and the same name behind 0x05 or "|" true.
    return unmarked.size() != name.size() && unmarked == L"DocumentSummaryInformation";
}
