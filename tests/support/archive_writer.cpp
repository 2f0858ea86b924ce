/*
 * Appends fields to one growing buffer in the layout of an MFC CArchive, so the order of the calls
 * is the order of the bytes. Integers, and floating-point numbers through their bit patterns, all
 * pass through LittleEndian. Class tags and object references depend on a running index that each
 * Object call advances.
 */
#include "tests/support/archive_writer.h"

#include <bit>

namespace support {
namespace {

// Marks an index too large for a 15-bit tag; the index then follows as a DWORD.
constexpr std::uint32_t kLongTag = 0x7FFF;

}  // namespace

// Puts the lowest byte first and drops the bits above `size` bytes: 0x1234 in two bytes gives 34
// 12, and -1 as a DWORD gives four FF bytes.
ArchiveWriter& ArchiveWriter::LittleEndian(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

ArchiveWriter& ArchiveWriter::Byte(unsigned value) {
    return LittleEndian(value, 1);
}

ArchiveWriter& ArchiveWriter::Word(unsigned value) {
    return LittleEndian(value, 2);
}

ArchiveWriter& ArchiveWriter::DWord(std::int64_t value) {
    return LittleEndian(value, 4);
}

ArchiveWriter& ArchiveWriter::DWords(std::initializer_list<std::int64_t> values) {
    for (const auto value : values) DWord(value);
    return *this;
}

ArchiveWriter& ArchiveWriter::Float(float value) {
    return DWord(std::bit_cast<std::uint32_t>(value));
}

ArchiveWriter& ArchiveWriter::Double(double value) {
    return LittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

ArchiveWriter& ArchiveWriter::Doubles(std::initializer_list<double> values) {
    for (const double value : values) Double(value);
    return *this;
}

ArchiveWriter& ArchiveWriter::Point(const CQorPoint& point) {
    return Doubles({point.x, point.y, point.z});
}

ArchiveWriter& ArchiveWriter::Raw(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ArchiveWriter& ArchiveWriter::Zeros(std::size_t count) {
    m_bytes.resize(m_bytes.size() + count);
    return *this;
}

ArchiveWriter& ArchiveWriter::ZerosFrom(unsigned gate, std::size_t count) {
    return Zeros(m_version >= gate ? count : 0);
}

ArchiveWriter& ArchiveWriter::Count(std::size_t count) {
    // 0xFFFF is the marker of the long form, so a count of exactly 65535 must take that form too.
    if (count < 0xFFFF) return LittleEndian(count, 2);
    return Word(0xFFFF).LittleEndian(count, 4);
}

ArchiveWriter& ArchiveWriter::StringLength(std::size_t length) {
    // A length of 254 is one byte, and 255 becomes FF FF 00. From 0xFFFE on the long form is
    // needed, because FF FE FF is the marker for UTF-16 text.
    if (length < 0xFF) return LittleEndian(length, 1);
    if (length < 0xFFFE) return Byte(0xFF).LittleEndian(length, 2);
    return Byte(0xFF).Word(0xFFFF).LittleEndian(length, 4);
}

ArchiveWriter& ArchiveWriter::String(std::wstring_view text) {
    // The length counts units, not bytes: "A" becomes FF FE FF 01 41 00. Only the low 16 bits of
    // each unit are kept.
    Byte(0xFF).Word(0xFFFE).StringLength(text.size());
    for (const wchar_t unit : text) Word(unit);
    return *this;
}

ArchiveWriter& ArchiveWriter::NarrowString(std::string_view text) {
    return StringLength(text.size()).Raw({text.begin(), text.end()});
}

// Classes and objects share one numbering. The first object of a class takes two indices: class 1
// and object 2, for example. The next object of that class writes tag 0x8001 and becomes object 3,
// so LastObject stays right in both cases.
ArchiveWriter& ArchiveWriter::Object(const std::string& className) {
    const auto [entry, isNew] = m_classIndices.try_emplace(className, m_nextIndex);
    m_nextIndex += isNew ? 2 : 1;
    if (isNew) return Word(0xFFFF).Word(1).Count(className.size()).Raw({className.begin(), className.end()});
    if (entry->second < kLongTag) return Word(0x8000 | entry->second);
    return Word(kLongTag).DWord(0x80000000 | entry->second);
}

ArchiveWriter& ArchiveWriter::Reference(std::uint32_t index) {
    // Without the top bit the reader takes the tag for an object already read, not for a class.
    return index < kLongTag ? Word(index) : Word(kLongTag).DWord(index);
}

ArchiveWriter& ArchiveWriter::Xform(const CQorPoint& translation, double scale) {
    // The leading byte says whether three axes follow.
    return Byte(0).Point(translation).Double(scale).Byte(0);
}

ArchiveWriter& ArchiveWriter::Xform(const CQorPoint& xAxis, const CQorPoint& yAxis, const CQorPoint& zAxis,
                                    const CQorPoint& translation, double scale) {
    return Byte(1).Point(xAxis).Point(yAxis).Point(zAxis).Point(translation).Double(scale).Byte(0);
}

ArchiveWriter& ArchiveWriter::Box(const CQorPoint& centre, double radius) {
    // With the default radius of -2 around the origin, the first corner is -2 and the second 2, so
    // the maximum lies below the minimum.
    const CQorPoint half(radius, radius, radius);
    return Point(centre).Point(centre + half).Point(centre - half).Double(radius);
}

}  // namespace support
