#include "access/archive/parser.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <string_view>

#include "access/little_endian.h"
#include "host/conversions.h"

namespace {

constexpr long kBufferSize = CParser::kWindowSize + CParser::kGuardSize;
constexpr const char* kWhiteSpace = " \t\n\r";

void AssembleIntelInt64(std::int64_t* value, const void* bytes) {
    *value = LoadLittleEndian<std::int64_t>(static_cast<const unsigned char*>(bytes));
}

void AssembleMotorInt64(std::int64_t* value, const void* bytes) {
    std::uint64_t word = 0;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), sizeof word)) {
        word = word << 8 | byte;
    }
    *value = static_cast<std::int64_t>(word);
}

}  // namespace

CParser::CParser(const wchar_t* path, int openMode) : m_file(path, openMode) {
    if (!m_file.IsOpen()) return;
    m_window = std::make_unique_for_overwrite<char[]>(kBufferSize);
    m_fileSize = std::max(QorFileSizeW(path), 0L);
}

CParser::~CParser() = default;

long CParser::GetPosition() {
    return m_position;
}

void CParser::Seek(long offset, int origin) {
    // Offsets come from files, and their sums must not overflow.
    const auto clamped = [](std::int64_t value) {
        constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
        return std::clamp(value, -kLimit, kLimit);
    };
    std::int64_t position = clamped(offset);
    if (origin == kQorSeekCurrent) position += m_position;
    if (origin == kQorSeekEnd) position = m_fileSize - position;
    m_position = static_cast<long>(clamped(position));
}

bool CParser::FillWindow() {
    const long wanted = std::min<long>(kWindowSize, m_fileSize - m_position);
    const bool placed = QorSeekFile(m_file.Handle(), m_position, kQorSeekSet) == m_position;
    const long count = placed ? std::max(QorReadFile(m_window.get(), wanted, m_file.Handle()), 0L) : 0;
    std::fill(m_window.get() + count, m_window.get() + kBufferSize, '\0');
    m_windowStart = m_position;
    m_windowEnd = m_position + count;
    if (count < wanted) m_fileSize = m_windowEnd;
    return count > 0;
}

char* CParser::EnsureBuffered(int count) {
    if (GetRemaining() == 0 || count > kWindowSize) return nullptr;
    const bool inWindow = m_position >= m_windowStart && m_position < m_windowEnd;
    const bool available = inWindow && (m_windowEnd - m_position >= count || m_windowEnd == m_fileSize) &&
                           m_position - m_windowStart + count <= kBufferSize;
    if (!available && !FillWindow()) return nullptr;
    return m_window.get() + (m_position - m_windowStart);
}

int CParser::GetBytes(void** data, int count) {
    count = std::max(count, 0);
    *data = EnsureBuffered(count);
    Skip(count);
    return *data != nullptr ? count : 0;
}

/// The usual case in one step: all units are in the window, and none is NUL.
bool CParser::TakeWholeText(std::wstring& text, int count) {
    constexpr long kUnitSize = sizeof(std::uint16_t);
    const char* const bytes = count <= kWindowSize ? TakeBuffered(count * kUnitSize) : nullptr;
    if (bytes == nullptr) return false;
    const auto unitAt = [bytes](int index) {
        return LoadLittleEndian<std::uint16_t>(reinterpret_cast<const unsigned char*>(bytes) + index * kUnitSize);
    };
    for (int i = 0; i < count; ++i) {
        if (unitAt(i) != 0) continue;
        m_position -= count * kUnitSize;
        return false;
    }
    text.resize(count);
    for (int i = 0; i < count; ++i) text[i] = unitAt(i);
    return true;
}

int CParser::ReadWString(std::wstring& text, int count) {
    if (count < 1) return 0;
    text.clear();
    const bool plain = m_mode == Mode::kBinary && m_byteOrder == ByteOrder::kIntel;
    if (plain && TakeWholeText(text, count)) return count + 1;
    for (int i = 0; i < count; ++i) {
        const std::uint16_t unit = ReadShort();
        if (unit == 0) break;
        text.push_back(unit);
    }
    return static_cast<int>(text.size()) + 1;
}

int CParser::ReadString(std::string& text, int count) {
    if (count < 1) return 0;
    text.clear();
    int left = count;
    for (bool ended = false; left > 0 && !ended;) {
        const int piece = std::min(left, kWindowSize);
        left -= piece;
        void* data = nullptr;
        if (GetBytes(&data, piece) == 0) break;
        const std::string_view bytes(static_cast<const char*>(data), piece);
        const std::size_t end = bytes.find('\0');
        text += bytes.substr(0, end);
        ended = end != std::string_view::npos;
    }
    Skip(left);
    if (m_mode == Mode::kEbcdic) EbcdicToAscii(text.data());
    return count;
}

int CParser::ScanToken(char** token, std::string_view delimiters, bool skipNul, char* foundDelimiter) {
    char* const start = EnsureBuffered(kGuardSize);
    if (start == nullptr) return 0;
    char* const limit = m_window.get() + kBufferSize;
    const auto isDelimiter = [&](char c) { return delimiters.find(c) != std::string_view::npos; };
    char* const first = std::find_if(start, limit, [&](char c) { return c == '\0' ? !skipNul : !isDelimiter(c); });
    char* const last = std::find_if(first, limit, [&](char c) { return c == '\0' || isDelimiter(c); });
    Skip(std::min<std::ptrdiff_t>(last - start + 1, m_windowEnd - m_position));
    if (last == limit) return 0;
    if (foundDelimiter != nullptr) *foundDelimiter = *last;
    *last = '\0';
    *token = first;
    return static_cast<int>(last - first);
}

int CParser::ReadToken(char** token, const char* delimiters, char* foundDelimiter) {
    return ScanToken(token, delimiters, true, foundDelimiter);
}

int CParser::ReadDelimited(char** token, char delimiter) {
    return ScanToken(token, {&delimiter, 1}, false, nullptr);
}

const char* CParser::ReadNumberToken() {
    char* token = nullptr;
    return ReadToken(&token, kWhiteSpace, nullptr) > 0 ? token : "";
}

template <class T>
T CParser::ReadBinary(void (*assemble)(T*, const void*)) {
    T value{};
    void* data = nullptr;
    if (GetBytes(&data, sizeof value) != 0) assemble(&value, data);
    return value;
}

template <class T>
T CParser::ReadByOrder(Reader<T> intel, Reader<T> motorola) {
    return (this->*(m_byteOrder == ByteOrder::kIntel ? intel : motorola))();
}

template <class T, class Text>
T CParser::ReadByMode(Reader<T> ebcdic, Reader<Text> text, Reader<T> intel, Reader<T> motorola) {
    if (m_mode == Mode::kEbcdic) return (this->*ebcdic)();
    if (m_mode == Mode::kText) return static_cast<T>((this->*text)());
    return ReadByOrder(intel, motorola);
}

// clang-format off
long CParser::ReadTextByte() { return ReadTextLong(); }
long CParser::ReadTextChar() { return ReadTextLong(); }
long CParser::ReadTextShort() { return ReadTextLong(); }
long CParser::ReadTextLong() { return QOR_atol(ReadNumberToken()); }
float CParser::ReadTextFloat() { return static_cast<float>(ReadTextDouble()); }
double CParser::ReadTextDouble() { return QOR_atof(ReadNumberToken()); }

char CParser::ReadIntelChar() { return ReadBinary(memcpyIntelChar); }
char CParser::ReadIntelUChar() { return ReadIntelChar(); }
short CParser::ReadIntelShort() { return ReadBinary(memcpyIntelInt); }
long CParser::ReadIntelLong() { return ReadBinary(memcpyIntelLong); }
float CParser::ReadIntelFloat() { return ReadBinary(memcpyIntelFloat); }
double CParser::ReadIntelDouble() { return ReadBinary(memcpyIntelDouble); }

char CParser::ReadMotorChar() { return ReadBinary(memcpyMotorChar); }
char CParser::ReadMotorUChar() { return ReadMotorChar(); }
short CParser::ReadMotorShort() { return ReadBinary(memcpyMotorInt); }
long CParser::ReadMotorLong() { return ReadBinary(memcpyMotorLong); }
float CParser::ReadMotorFloat() { return ReadBinary(memcpyMotorFloat); }
double CParser::ReadMotorDouble() { return ReadBinary(memcpyMotorDouble); }

short CParser::ReadUShort() { return ReadShort(); }
short CParser::ReadWChar() { return ReadShort(); }
long CParser::ReadULong() { return ReadLong(); }

double CParser::EbcdicToIeeeDouble(double bits) { return ebcdic2ieee_double(bits); }
float CParser::EbcdicToIeeeFloat(float bits) { return ebcdic2ieee_float(bits); }
char CParser::ReadEbcdicByte() { return ReadByOrder(&CParser::ReadIntelUChar, &CParser::ReadMotorUChar); }
char CParser::ReadEbcdicChar() { return QorEbcdicToAscii(ReadByte()); }
short CParser::ReadEbcdicShort() { return ReadByOrder(&CParser::ReadIntelShort, &CParser::ReadMotorShort); }
long CParser::ReadEbcdicLong() { return ReadByOrder(&CParser::ReadIntelLong, &CParser::ReadMotorLong); }
// clang-format on

std::int64_t CParser::ReadInt64() {
    // The bytes of a double, but never held in one: on a 32-bit build a double may pass the x87 stack, which quiets a
    // signalling NaN and so changes the integer.
    if (m_mode == Mode::kText) return std::bit_cast<std::int64_t>(ReadTextDouble());
    return ReadBinary(m_byteOrder == ByteOrder::kIntel ? AssembleIntelInt64 : AssembleMotorInt64);
}

float CParser::ReadEbcdicFloat() {
    return EbcdicToIeeeFloat(ReadByOrder(&CParser::ReadIntelFloat, &CParser::ReadMotorFloat));
}

double CParser::ReadEbcdicDouble() {
    return EbcdicToIeeeDouble(ReadByOrder(&CParser::ReadIntelDouble, &CParser::ReadMotorDouble));
}

void CParser::EbcdicToAscii(char* text) {
    std::transform(text, text + QorStrlen(text), text, QorEbcdicToAscii);
}

char CParser::ReadByte() {
    return ReadByMode(&CParser::ReadEbcdicByte, &CParser::ReadTextByte, &CParser::ReadIntelUChar,
                      &CParser::ReadMotorUChar);
}

char CParser::ReadChar() {
    return ReadByMode(&CParser::ReadEbcdicChar, &CParser::ReadTextChar, &CParser::ReadIntelChar,
                      &CParser::ReadMotorChar);
}

short CParser::ReadShort() {
    return ReadByMode(&CParser::ReadEbcdicShort, &CParser::ReadTextShort, &CParser::ReadIntelShort,
                      &CParser::ReadMotorShort);
}

long CParser::ReadLong() {
    return ReadByMode(&CParser::ReadEbcdicLong, &CParser::ReadTextLong, &CParser::ReadIntelLong,
                      &CParser::ReadMotorLong);
}

float CParser::ReadFloat() {
    return ReadByMode(&CParser::ReadEbcdicFloat, &CParser::ReadTextFloat, &CParser::ReadIntelFloat,
                      &CParser::ReadMotorFloat);
}

double CParser::ReadDouble() {
    return ReadByMode(&CParser::ReadEbcdicDouble, &CParser::ReadTextDouble, &CParser::ReadIntelDouble,
                      &CParser::ReadMotorDouble);
}

ole::GUID* CParser::ReadGUID(ole::GUID* guid) {
    *guid = {};
    guid->Data1 = static_cast<std::uint32_t>(ReadLong());
    guid->Data2 = ReadShort();
    guid->Data3 = ReadShort();
    void* data = nullptr;
    if (GetBytes(&data, sizeof guid->Data4) != 0) std::memcpy(guid->Data4.data(), data, sizeof guid->Data4);
    return guid;
}

void CParser::ReadPoint(double* xyz) {
    std::generate_n(xyz, 3, [this] { return ReadDouble(); });
}
