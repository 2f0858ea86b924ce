/*
 * Turns a list of named streams into a compound file or a 2015+ container, and builds several of
 * the contents that such streams hold. Both formats take the version storages first and then the
 * document's streams in their order; the compound file splits names into nested storages, while
 * the container keeps one flat record per stream. Deflated is the shared base of the zlib blocks
 * and the container's compressed records, and ImplodeWriter packs the bits for the matches that
 * Imploded finds.
 */
#include "tests/support/document_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <span>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "host/docfile.h"
#include "host/string_encoding.h"
#include "tests/support/files.h"

namespace support {
namespace {

using Streams = decltype(Document::streams);

/// One small stream in each storage that states a version.
Streams VersionStreams(const Document& document) {
    // The version is stated by the storage's name alone: 8000 gives "_MO_VERSION_8000\History",
    // whose four bytes are zero.
    Streams streams;
    const auto add = [&streams](const std::wstring& storage, unsigned version) {
        if (version != 0) streams.emplace_back(storage + std::to_wstring(version) + L"\\History", Bytes(4));
    };
    add(L"_MO_VERSION_", document.modelVersion);
    add(L"_DL_VERSION_", document.displayListVersion);
    return streams;
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot write the document");
}

// Peels one storage off the name per call, so "Contents\Config-0" recurses once into "Contents"
// and then creates "Config-0" there.
void WriteStream(ole::IStorage& storage, const std::wstring& name, const Bytes& bytes) {
    const std::size_t separator = name.find(L'\\');
    if (separator == std::wstring::npos) {
        const auto stream = storage.CreateStream(name, ole::kCreateReadWrite);
        // An empty stream is still created, but Write is not called for it.
        Require(stream && (bytes.empty() || stream->Write(bytes.data(), bytes.size())));
        return;
    }
    // Opening comes first because an earlier stream may have created the storage already.
    auto child = storage.OpenStorage(name.substr(0, separator), ole::kOpenReadWrite);
    if (!child) child = storage.CreateStorage(name.substr(0, separator), ole::kCreateReadWrite);
    Require(child != nullptr);
    WriteStream(*child, name.substr(separator + 1), bytes);
}

std::string RecordName(const std::wstring& streamName) {
    std::string name;
    mek::StringEncoding::UnicodeToMultiByte(streamName.data(), streamName.size(), mek::StringEncoding::kDefaultCodePage,
                                            name);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// The sign of `windowBits` picks the framing: positive gives a zlib header and checksum, negative
// gives bare deflate data.
Bytes Deflated(std::span<const std::uint8_t> bytes, int windowBits) {
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    Require(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK);
    // The bound leaves room for the worst case, so a single call with Z_FINISH can complete the
    // stream.
    Bytes deflated(deflateBound(&stream, static_cast<uInt>(bytes.size())));
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = deflated.data();
    stream.avail_out = static_cast<uInt>(deflated.size());
    const int result = deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked after deflateEnd, so that zlib's state is released before an exception can leave.
    Require(result == Z_STREAM_END);
    return deflated;
}

// Each block is preceded by its plain size and its deflated size, and two zero sizes end the list.
// With blocks of 32768, 70000 bytes are split into 32768, 32768 and 4464; empty input gives the
// two zeros alone. `blockSize` must not be zero, or the loop would not advance.
template <class WriteSize>
void WriteBlocks(ArchiveWriter& writer, std::span<const std::uint8_t> bytes, std::size_t blockSize,
                 WriteSize writeSize) {
    for (std::size_t start = 0; start < bytes.size(); start += blockSize) {
        const auto block = bytes.subspan(start, std::min(blockSize, bytes.size() - start));
        // Every block is a complete zlib stream of its own and refers to nothing in the blocks
        // before it.
        const Bytes deflated = Deflated(block, MAX_WBITS);
        (writer.*writeSize)(static_cast<unsigned>(block.size()));
        (writer.*writeSize)(static_cast<unsigned>(deflated.size()));
        writer.Raw(deflated);
    }
    (writer.*writeSize)(0);
    (writer.*writeSize)(0);
}

/// Writes the items of imploded data.
class ImplodeWriter {
public:
    static constexpr unsigned kShortestCopy = 2;
    // The highest length that the code can express, 8 + 256 + 255, is reserved as the end mark, so
    // a real copy has at most 518 bytes.
    static constexpr unsigned kEndOfData = 519;

    explicit ImplodeWriter(unsigned dictionaryBits)
        : m_dictionaryBits(dictionaryBits), m_bytes{0, static_cast<std::uint8_t>(dictionaryBits)} {}

    // The distance code has 64 symbols, each followed by the low bits. With 6 dictionary bits that
    // reaches 4096 bytes back, but just 256 for a copy of two bytes.
    std::size_t FarthestDistance(std::size_t length) const { return std::size_t{64} << LowDistanceBits(length); }

    // A zero bit marks a literal, and the eight bits of the byte follow it, lowest first.
    void Literal(std::uint8_t byte) { Bits(unsigned{byte} << 1, 9); }

    // Distances count from 1 and are stored less one. With 6 low bits, distance 100 becomes 99:
    // symbol 1, then the low bits 35.
    void Copy(unsigned length, unsigned distance) {
        Length(length);
        Symbol(kDistanceCodeCounts, (distance - 1) >> LowDistanceBits(length));
        Bits(distance - 1, LowDistanceBits(length));
    }

    // Moves the bytes out, so the writer must not be used afterwards.
    Bytes Finish() {
        Length(kEndOfData);
        return std::move(m_bytes);
    }

private:
    /// How many symbols have codes of 1, 2, ... bits; in both codes a later symbol never has a shorter one.
    using CodeCounts = std::array<unsigned, 8>;
    // Sixteen symbols: eight for the lengths 2 to 9, and eight that take 1 to 8 extra bits.
    static constexpr CodeCounts kLengthCodeCounts = {0, 1, 3, 3, 4, 3, 2, 0};
    static constexpr CodeCounts kDistanceCodeCounts = {0, 1, 0, 2, 4, 15, 26, 16};

    unsigned LowDistanceBits(std::size_t length) const { return length == kShortestCopy ? 2 : m_dictionaryBits; }

    void Length(unsigned length) {
        Bits(1, 1);
        if (length < 10) {  // the symbols for 3, 2, 4, 5, ... 9
            Symbol(kLengthCodeCounts, length < 4 ? 3 - length : length - 2);
            return;
        }
        // The other symbols begin at 8 + 2, 8 + 4, ... 8 + 256.
        const auto extraBits = static_cast<unsigned>(std::bit_width(length - 8) - 1);
        // Length 20 leaves 12, which needs 3 extra bits: symbol 10 stands for 8 + 8, and the low
        // bits of 12 add the other 4.
        Symbol(kLengthCodeCounts, 7 + extraBits);
        Bits(length - 8, extraBits);
    }

    // Derives the code from the counts: `firstCode` is the first code of the current length, and
    // `symbol` becomes the index among the codes of that length. Codes go out inverted and highest
    // bit first, unlike plain values. Symbol 2 of the length code is 011 and is sent as 1, 0, 0.
    void Symbol(const CodeCounts& counts, unsigned symbol) {
        unsigned firstCode = 0;
        unsigned length = 1;
        for (; symbol >= counts.at(length - 1); ++length) {
            symbol -= counts.at(length - 1);
            firstCode = (firstCode + counts.at(length - 1)) << 1;
        }
        while (length-- != 0) Bits(~(firstCode + symbol) >> length, 1);
    }

    void Bits(unsigned value, unsigned count) {
        for (unsigned i = 0; i < count; ++i, m_bit = (m_bit + 1) % 8) {
            if (m_bit == 0) m_bytes.push_back(0);
            m_bytes.back() |= static_cast<std::uint8_t>((value >> i & 1) << m_bit);
        }
    }

    unsigned m_dictionaryBits;
    Bytes m_bytes;
    // The next free bit of the last byte; 0 means that the next bit starts a new byte.
    unsigned m_bit = 0;
};

// The length includes the closing zero, so an empty text is stored as length 1 and one zero byte.
void WriteText(ArchiveWriter& writer, const std::string& text) {
    writer.DWord(std::ssize(text) + 1).Raw({text.begin(), text.end()}).Byte(0);
}

/// Writes a value behind its variant type.
struct PropertyWriter {
    void operator()(int value) const { writer.DWords({3, value}); }
    void operator()(double value) const { writer.DWord(5).Double(value); }
    void operator()(bool value) const { writer.DWords({11, value ? 0xFFFF : 0}); }
    void operator()(const std::string& value) const { WriteText(writer.DWord(30), value); }
    void operator()(FileTime value) const {
        writer.DWords({64, static_cast<std::uint32_t>(value.ticks), static_cast<std::uint32_t>(value.ticks >> 32)});
    }
    void operator()(const Bytes& value) const { writer.Raw(value); }

    ArchiveWriter& writer;
};

}  // namespace

// A replaced stream moves to the end of the list, which is also the order of writing.
Document& Document::Add(const std::wstring& name, Bytes bytes) {
    std::erase_if(streams, [&name](const auto& stream) { return stream.first == name; });
    streams.emplace_back(name, std::move(bytes));
    return *this;
}

std::wstring Document::WriteCompoundFile(const std::filesystem::path& path) const {
    const auto root = ole::StgCreateDocfile(Wide(path).c_str(), ole::kCreateReadWrite);
    Require(root != nullptr);
    for (const auto& [name, bytes] : VersionStreams(*this)) WriteStream(*root, name, bytes);
    for (const auto& [name, bytes] : streams) WriteStream(*root, name, bytes);
    Require(root->Commit());
    return Wide(path);
}

std::wstring Document::WriteContainer(const std::filesystem::path& path) const {
    WriteFile(path, Container());
    return Wide(path);
}

Bytes Document::Container() const {
    ContainerWriter writer;
    for (const auto& [name, bytes] : VersionStreams(*this)) writer.Stream(RecordName(name), bytes);
    for (const auto& [name, bytes] : streams) writer.Stream(RecordName(name), bytes);
    return writer.Data();
}

Document MakeDocument(const std::string& className, unsigned version) {
    ArchiveWriter config;
    config.Word(0xFFFF).Word(1).Word(static_cast<unsigned>(className.size())).Raw({className.begin(), className.end()});
    return {version, version, {{L"Contents\\Config-0", config.Data()}}};
}

ContainerWriter::ContainerWriter(unsigned nameRotation) : m_nameRotation(nameRotation) {
    m_writer.Zeros(7).Byte(nameRotation);
}

ContainerWriter& ContainerWriter::Stream(const std::string& name, const Bytes& bytes) {
    return Record(name, true, RawDeflated(bytes), bytes.size());
}

// `statedSize` is written unchecked, so a record can claim a size that its data does not have. The
// name and the data follow the fixed fields without padding.
ContainerWriter& ContainerWriter::Record(const std::string& name, bool compressed, const Bytes& data,
                                         std::size_t statedSize) {
    m_writer.Zeros(4).Word(20).Word(6).Word(8).Zeros(6).Word(compressed ? 1 : 0);
    m_writer.DWords({std::ssize(data), static_cast<std::int64_t>(statedSize), std::ssize(name)});
    // With the default rotation of 4 the halves of each byte swap: "C", 0x43, is stored as 0x34.
    for (const char letter : name)
        m_writer.Byte(std::rotr(static_cast<std::uint8_t>(letter), static_cast<int>(m_nameRotation)));
    m_writer.Raw(data);
    return *this;
}

Bytes RawDeflated(const Bytes& bytes) {
    return Deflated(bytes, -MAX_WBITS);
}

Bytes ZlibBlocks(const Bytes& bytes, std::size_t blockSize) {
    ArchiveWriter writer;
    writer.DWords({0x71D51D23, 0xA24881DA, 0xB29858A8, 0x99EF891B});  // the marker
    WriteBlocks(writer, bytes, blockSize, &ArchiveWriter::DWord);
    return writer.Data();
}

Bytes ShortZlibBlocks(const Bytes& bytes) {
    // Small enough that the deflated size fits in 16 bits too, even when the data does not
    // compress.
    constexpr std::size_t kBlockSize = 32768;
    ArchiveWriter writer;
    WriteBlocks(writer, bytes, kBlockSize, &ArchiveWriter::Word);
    return writer.Data();
}

Bytes Imploded(const Bytes& bytes, unsigned dictionaryBits) {
    ImplodeWriter writer(dictionaryBits);
    // For each pair of bytes, the position behind the start of the last item that began with it.
    std::vector<std::size_t> lastSeen(1 << 16);
    for (std::size_t position = 0; position < bytes.size();) {
        const std::size_t longest = std::min<std::size_t>(bytes.size() - position, ImplodeWriter::kEndOfData - 1);
        // Looks up the pair and records this position in one step. Positions are stored plus one,
        // so zero means not seen; the last byte has no pair, and the guard keeps the lookup inside
        // the input.
        const std::size_t seen =
            longest > 1 ? std::exchange(lastSeen[bytes[position] << 8 | bytes[position + 1]], position + 1) : 0;
        const std::size_t distance = position + 1 - seen;
        // A match may run into the bytes that it produces: "aaaaa" becomes one literal and a copy
        // of length 4 at distance 1.
        std::size_t length = 0;
        while (seen != 0 && length < longest && bytes[seen - 1 + length] == bytes[position + length]) ++length;
        if (length >= ImplodeWriter::kShortestCopy && distance <= writer.FarthestDistance(length)) {
            writer.Copy(static_cast<unsigned>(length), static_cast<unsigned>(distance));
            position += length;
        } else {
            writer.Literal(bytes[position++]);
        }
    }
    return writer.Finish();
}

// Offsets count from the start of the section, whose sizes and offset table come before the
// values. For one property the table has two entries and the values begin at 8 + 16 = 24.
Bytes PropertySet(const std::vector<std::pair<std::string, PropertyValue>>& properties) {
    constexpr int kSectionOffset = 68;
    constexpr int kFirstId = 2;
    const std::int64_t count = std::ssize(properties) + 1;  // the dictionary counts, and has an entry without a name
    const std::int64_t valuesOffset = 8 + 8 * count;

    ArchiveWriter offsets;
    ArchiveWriter values;
    offsets.DWords({0, valuesOffset});
    WriteText(values.DWords({count, 0}), "");
    int id = kFirstId;
    for (const auto& [name, value] : properties) WriteText(values.DWord(id++), name);
    // Starts over so that each value gets the identifier under which the dictionary names it.
    id = kFirstId;
    for (const auto& [name, value] : properties) {
        offsets.DWords({id++, valuesOffset + std::ssize(values.Data())});
        std::visit(PropertyWriter{values}, value);
    }

    ArchiveWriter stream;
    // The 64 zeros and this offset field fill the 68 bytes before the section.
    stream.Zeros(kSectionOffset - 4).DWords({kSectionOffset, valuesOffset + std::ssize(values.Data()), count});
    return stream.Raw(offsets.Data()).Raw(values.Data()).Data();
}

}  // namespace support
