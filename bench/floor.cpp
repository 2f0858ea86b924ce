/*
 * Times the bare decompression of one document, as a yardstick for a full restore. `MeasureFloor`
 * first opens the document as OLE storage and sorts its streams by name prefix and suffix; if it
 * does not open, the raw bytes are searched for compressed records instead. Both walkers return
 * blocks that merely point into the bytes they were given, and `Inflate` then runs zlib over them
 * with the clock around the inflate call alone.
 */
#include "bench/floor.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#define ZLIB_CONST
#include <zlib.h>

#include "access/stream_extraction.h"
#include "bench/timing.h"
#include "tests/support/files.h"

// The two formats are walked here once more, so that the floor owes nothing to the code that it judges.
namespace bench {
namespace {

using Bytes = std::span<const std::uint8_t>;

/// Deflate cannot do better, so a larger stated size is false.
constexpr std::size_t kBestRatio = 1032;

struct Block {
    Bytes data;
    std::size_t inflatedSize;
};

// Copies `size` bytes into the low end of a zeroed 32-bit value, so `size` may be at most 4 and
// the host must be little-endian. The caller has to make sure that the bytes are there.
std::size_t NumberAt(Bytes bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, size);
    return value;
}

std::vector<Block> BlocksOfStream(Bytes stream) {
    constexpr std::uint8_t kMarkerStart[] = {0x23, 0x1D, 0xD5, 0x71};
    constexpr std::size_t kMarkerSize = 16;
    const bool marked =
        stream.size() >= kMarkerSize && std::equal(kMarkerStart, std::end(kMarkerStart), stream.begin());
    // Two fields of this width precede a block's data, first the inflated size and then the stored
    // size. The header is thus 8 bytes long in a marked stream and 4 in another.
    const std::size_t field = marked ? 4 : 2;
    std::vector<Block> blocks;
    for (Bytes rest = stream.subspan(marked ? kMarkerSize : 0); rest.size() >= 2 * field;) {
        const std::size_t stored = NumberAt(rest, field, field);
        // The subtraction cannot wrap, as the loop condition has made sure of the header. A zero
        // or overlong size ends the walk, and the blocks found so far still count.
        if (stored == 0 || stored > rest.size() - 2 * field) break;
        blocks.push_back({rest.subspan(2 * field, stored), NumberAt(rest, 0, field)});
        rest = rest.subspan(2 * field + stored);
    }
    return blocks;
}

std::vector<Block> RecordsOfContainer(Bytes rest) {
    constexpr std::uint8_t kMarker[] = {20, 0, 6, 0, 8, 0};
    // Offsets from the marker.
    enum Field : std::size_t { kCompressed = 12, kStoredSize = 14, kInflatedSize = 18, kNameLength = 22, kName = 26 };
    std::vector<Block> records;
    while (true) {
        // Without a further marker `rest` becomes empty, and the size check below ends the loop.
        rest = {std::search(rest.begin(), rest.end(), kMarker, std::end(kMarker)), rest.end()};
        if (rest.size() < kName) return records;
        // An uncompressed record counts as having no data, so it yields no block and the search
        // goes on directly behind its name.
        const std::size_t stored = NumberAt(rest, kCompressed, 2) != 0 ? NumberAt(rest, kStoredSize, 4) : 0;
        const std::size_t start = kName + NumberAt(rest, kNameLength, 4);
        if (start + stored > rest.size()) return records;
        if (stored > 0) records.push_back({rest.subspan(start, stored), NumberAt(rest, kInflatedSize, 4)});
        rest = rest.subspan(start + stored);
    }
}

// As zlib defines it, a negative `windowBits` means raw deflate data, as in the container's
// records, and a positive one expects the zlib header and checksum.
Decoding Inflate(const std::vector<Block>& blocks, int windowBits) {
    Decoding result;
    z_stream stream{};
    inflateInit2(&stream, windowBits);
    // The stated size is capped by what the stored bytes could yield: 100 stored bytes that claim
    // 1,000,000 get a buffer of 100 x 1032 + 1 = 103,201 bytes.
    for (const Block& block : blocks) {
        // Filled before the clock starts, so that no page fault counts.
        std::vector<std::uint8_t> output(std::min(block.inflatedSize, block.data.size() * kBestRatio) + 1, 1);
        // Lets one `z_stream` serve all blocks and sets `total_out` back to zero, so that the sum
        // below adds just this block's output.
        inflateReset(&stream);
        stream.next_in = block.data.data();
        stream.avail_in = static_cast<uInt>(block.data.size());
        stream.next_out = output.data();
        stream.avail_out = static_cast<uInt>(output.size());
        result.seconds += SecondsOf([&stream] { inflate(&stream, Z_FINISH); });
        result.bytes += stream.total_out;
    }
    inflateEnd(&stream);
    return result;
}

Decoding Explode(CQorOleStorage& storage, const std::wstring& name) {
    std::wstring file;
    const double seconds = SecondsOf([&] { DumpData(file, storage, name, 0, eDumpHeaderNone, nullptr); });
    // A negative size becomes 0 here, as the cast below would turn it into a huge count.
    const long size = std::max(QorFileSizeW(file.c_str()), 0L);
    QorUnlinkW(file.c_str());
    return {seconds, static_cast<std::uint64_t>(size)};
}

support::Bytes ReadStream(CQorOleStorage& storage, const std::wstring& name) {
    const int stream = storage.OleOpenStream(name);
    support::Bytes bytes(storage.OleStreamSize(stream));
    storage.ReadStreamBuf(stream, bytes.data(), std::ssize(bytes));
    storage.OleCloseStream(stream);
    return bytes;
}

}  // namespace

// Sums time and bytes separately, so `BytesPerSecond` of a total is weighted by size and is not a
// mean of the single rates.
Decoding& Decoding::operator+=(const Decoding& other) {
    seconds += other.seconds;
    bytes += other.bytes;
    return *this;
}

Floor MeasureFloor(const std::filesystem::path& document) {
    Floor floor;
    CQorOleStorage storage;
    if (!storage.OleOpenFile(support::Wide(document))) {
        floor.inflated = Inflate(RecordsOfContainer(support::ReadFile(document)), -MAX_WBITS);
    }
    for (const std::wstring& name : storage.GetStreamNames()) {
        if (!name.starts_with(L"Contents\\DisplayLists") && !name.starts_with(L"Contents\\VBLists")) continue;
        if (name.ends_with(L"__Zip")) {
            floor.exploded += Explode(storage, name);
        } else if (name.ends_with(L"__ZLB")) {
            // The stream's bytes are a temporary that lives until the end of this statement, which
            // is as long as the blocks pointing into it are used.
            floor.inflated += Inflate(BlocksOfStream(ReadStream(storage, name)), MAX_WBITS);
        } else {
            floor.decodedBytes += ReadStream(storage, name).size();
        }
    }
    floor.decodedBytes += floor.inflated.bytes + floor.exploded.bytes;
    return floor;
}

}  // namespace bench
