#include "access/explode.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "access/little_endian.h"

namespace {

// The format's code lengths. A byte stands for (high four bits + 1) symbols with the length in its low four bits.
constexpr std::uint8_t kLiteralCodeLengths[] = {
    11, 124, 8,  7,  28, 7,  188, 13,  76,  4,   10,  8,   12, 10, 12, 10, 8,  23, 8,  9,  7,  6,  7,  8,  7,
    6,  55,  8,  23, 24, 12, 11,  7,   9,   11,  12,  6,   7,  22, 5,  7,  24, 6,  11, 9,  6,  7,  22, 7,  11,
    38, 7,   9,  8,  25, 11, 8,   11,  9,   12,  8,   12,  5,  38, 5,  38, 5,  11, 7,  5,  6,  21, 6,  10, 53,
    8,  7,   24, 10, 27, 44, 253, 253, 253, 252, 252, 252, 13, 12, 45, 12, 45, 12, 61, 12, 45, 44, 173};
constexpr std::uint8_t kLengthCodeLengths[] = {2, 35, 36, 53, 38, 23};
constexpr std::uint8_t kDistanceCodeLengths[] = {2, 20, 53, 230, 247, 151, 248};

constexpr std::uint16_t kBaseLengths[] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::uint8_t kExtraLengthBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr unsigned kEndOfData = 519;
constexpr unsigned kShortestCopy = 2;
constexpr unsigned kShortestCopyDistanceBits = 2;
constexpr unsigned kFewestDictionaryBits = 4;
constexpr unsigned kMostDictionaryBits = 6;

struct Code {
    std::uint8_t symbol = 0;
    std::uint8_t length = 0;
};

/// For each value of the next `LongestCode` bits of input, the code that they begin with.
template <unsigned LongestCode>
using CodeTable = std::array<Code, std::size_t{1} << LongestCode>;

/// Codes are stored inverted, with their most significant bit first.
constexpr unsigned StoredBits(unsigned code, unsigned length) {
    unsigned bits = 0;
    for (unsigned i = 0; i < length; ++i) bits = bits << 1 | (~code >> i & 1);
    return bits;
}

/// Assigns canonical codes: shorter ones first, and in the order of the symbols within a length.
template <unsigned LongestCode>
constexpr CodeTable<LongestCode> ExplodeBuildTable(std::span<const std::uint8_t> runs) {
    CodeTable<LongestCode> table{};
    unsigned code = 0;
    for (std::uint8_t length = 1; length <= LongestCode; ++length, code <<= 1) {
        unsigned symbol = 0;
        for (const unsigned run : runs) {
            for (unsigned i = 0; i <= run >> 4; ++i, ++symbol) {
                if ((run & 0xF) != length) continue;
                for (auto bits = StoredBits(code++, length); bits < table.size(); bits += 1U << length) {
                    table[bits] = {static_cast<std::uint8_t>(symbol), length};
                }
            }
        }
    }
    return table;
}

constexpr auto kLiteralCodes = ExplodeBuildTable<13>(kLiteralCodeLengths);
constexpr auto kLengthCodes = ExplodeBuildTable<7>(kLengthCodeLengths);
constexpr auto kDistanceCodes = ExplodeBuildTable<8>(kDistanceCodeLengths);

/// Reads bits, lowest first. When the input runs out it goes on with zeros, and `HasRunOut` tells afterwards.
class BitReader {
public:
    BitReader(ExplodeInput input, void* context) : m_input(input), m_context(context) {}

    bool HasRunOut() const { return m_ranOut; }

    /// Takes in more than any one item needs, in one step, when the input at hand holds that much.
    void TopUp() {
        if (m_available < sizeof m_bits) return;
        m_bits |= LoadLittleEndian<std::uint64_t>(m_next) << m_count;
        const unsigned wholeBytes = (std::numeric_limits<std::uint64_t>::digits - 1 - m_count) / CHAR_BIT;
        m_next += wholeBytes;
        m_available -= wholeBytes;
        m_count += wholeBytes * CHAR_BIT;
    }

    unsigned ExplodeGetBits(unsigned count) {
        while (m_count < count) [[unlikely]] TakeByte();
        const auto value = static_cast<unsigned>(m_bits) & ((1U << count) - 1);
        Drop(count);
        return value;
    }

    template <std::size_t Size>
    unsigned ExplodeDecodeSymbol(const std::array<Code, Size>& table) {
        while (m_count < table[m_bits % Size].length) [[unlikely]] TakeByte();
        const Code code = table[m_bits % Size];
        Drop(code.length);
        return code.symbol;
    }

private:
    void TakeByte() {
        if (m_available == 0 && !m_ranOut) {
            const unsigned char* fresh = nullptr;  // the reader stays in registers only while its address is not taken
            m_available = m_input(m_context, &fresh);
            m_next = fresh;
            m_ranOut = m_available == 0;
        }
        if (!m_ranOut) {
            m_bits |= std::uint64_t{*m_next++} << m_count;
            --m_available;
        }
        m_count += CHAR_BIT;
    }

    void Drop(unsigned count) {
        m_bits >>= count;
        m_count -= count;
    }

    ExplodeInput m_input;
    void* m_context;
    const unsigned char* m_next = nullptr;
    unsigned m_available = 0;
    /// `m_count` bits; those above them are zeros or the input's next bits.
    std::uint64_t m_bits = 0;
    unsigned m_count = 0;
    bool m_ranOut = false;
};

/// The block being decoded with the block before it in front, so that no copy has to wrap around.
class OutputWindow {
public:
    static constexpr unsigned kBlockSize = 4096;
    static constexpr unsigned kCopyStep = 8;
    /// A copy may run past the end of the block, and its last step past the end of the copy.
    using Storage = std::array<unsigned char, 2 * kBlockSize + kEndOfData + kCopyStep>;

    OutputWindow(Storage& storage, ExplodeOutput output, void* context)
        : m_block(storage.data() + kBlockSize),
          m_earliest(m_block),
          m_end(m_block),
          m_output(output),
          m_context(context) {}

    void Put(unsigned literal) { *m_end++ = static_cast<unsigned char>(literal); }

    /// False when `distance` reaches back before the first byte.
    bool Copy(unsigned distance, unsigned length) {
        if (distance > static_cast<unsigned>(m_end - m_earliest)) return false;
        const unsigned char* const from = m_end - distance;
        if (distance >= kCopyStep) {
            for (unsigned i = 0; i < length; i += kCopyStep) std::memcpy(m_end + i, from + i, kCopyStep);
        } else {
            for (unsigned i = 0; i < length; ++i) m_end[i] = from[i];
        }
        m_end += length;
        return true;
    }

    bool FlushFullBlock() {
        if (Size() < kBlockSize) [[likely]]
            return true;
        if (m_output(m_context, m_block, kBlockSize) != 0) return false;
        m_earliest = m_block - kBlockSize;
        std::memmove(m_earliest, m_block, Size());
        m_end -= kBlockSize;
        return true;
    }

    /// Hands on the last block and gives `result`, unless that spoils a success.
    int Finish(int result) const {
        const bool failed = Size() != 0 && m_output(m_context, m_block, Size()) != 0;
        return failed && result == kExplodeDone ? kExplodeOutputFailed : result;
    }

private:
    unsigned Size() const { return static_cast<unsigned>(m_end - m_block); }

    unsigned char* m_block;
    unsigned char* m_earliest;
    unsigned char* m_end;
    ExplodeOutput m_output;
    void* m_context;
};

int ExplodeDecompress(BitReader& bits, OutputWindow& window) {
    const unsigned codedLiterals = bits.ExplodeGetBits(CHAR_BIT);
    if (codedLiterals > 1) return kExplodeBadLiteralMode;
    const unsigned dictionaryBits = bits.ExplodeGetBits(CHAR_BIT);
    if (bits.HasRunOut()) return kExplodeInputEnded;
    if (dictionaryBits < kFewestDictionaryBits || dictionaryBits > kMostDictionaryBits) return kExplodeBadDictionary;

    do {
        bits.TopUp();
        if (bits.ExplodeGetBits(1) == 0) {
            const unsigned literal =
                codedLiterals != 0 ? bits.ExplodeDecodeSymbol(kLiteralCodes) : bits.ExplodeGetBits(CHAR_BIT);
            if (bits.HasRunOut()) return kExplodeInputEnded;
            window.Put(literal);
            continue;
        }
        const unsigned lengthSymbol = bits.ExplodeDecodeSymbol(kLengthCodes);
        const unsigned length = kBaseLengths[lengthSymbol] + bits.ExplodeGetBits(kExtraLengthBits[lengthSymbol]);
        if (length == kEndOfData && !bits.HasRunOut()) return kExplodeDone;

        const unsigned lowBits = length == kShortestCopy ? kShortestCopyDistanceBits : dictionaryBits;
        const unsigned distanceSymbol = bits.ExplodeDecodeSymbol(kDistanceCodes);
        const unsigned distance = (distanceSymbol << lowBits) + bits.ExplodeGetBits(lowBits) + 1;
        if (bits.HasRunOut()) return kExplodeInputEnded;
        if (!window.Copy(distance, length)) return kExplodeBadDistance;
    } while (window.FlushFullBlock());
    return kExplodeOutputFailed;
}

}  // namespace

int ExplodeData(ExplodeInput input, void* inputContext, ExplodeOutput output, void* outputContext) {
    OutputWindow::Storage storage;
    OutputWindow window(storage, output, outputContext);
    BitReader bits(input, inputContext);
    const int result = ExplodeDecompress(bits, window);
    return result == kExplodeOutputFailed ? result : window.Finish(result);
}
