#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry.h"

namespace support {

using Bytes = std::vector<std::uint8_t>;

/// Writes the bytes of an archive, field by field.
class ArchiveWriter {
public:
    explicit ArchiveWriter(unsigned version = 9000) : m_version(version) {}

    /// The document version that the record writers gate their fields on.
    unsigned Version() const { return m_version; }
    const Bytes& Data() const { return m_bytes; }

    ArchiveWriter& Byte(unsigned value);
    ArchiveWriter& Word(unsigned value);
    /// Takes signed and unsigned 32-bit values alike.
    ArchiveWriter& DWord(std::int64_t value);
    ArchiveWriter& DWords(std::initializer_list<std::int64_t> values);
    ArchiveWriter& Float(float value);
    ArchiveWriter& Double(double value);
    ArchiveWriter& Doubles(std::initializer_list<double> values);
    ArchiveWriter& Point(const CQorPoint& point);
    ArchiveWriter& Raw(const Bytes& bytes);
    ArchiveWriter& Zeros(std::size_t count);
    /// `count` zero bytes when the version is `gate` or later.
    ArchiveWriter& ZerosFrom(unsigned gate, std::size_t count);

    /// An element count: a WORD, or 0xFFFF and a DWORD.
    ArchiveWriter& Count(std::size_t count);
    /// UTF-16 text behind its marker.
    ArchiveWriter& String(std::wstring_view text);
    ArchiveWriter& NarrowString(std::string_view text);

    /// The tag of a new object, whose fields follow.
    ArchiveWriter& Object(const std::string& className);
    ArchiveWriter& NullObject() { return Word(0); }
    /// The index of the object begun last, for `Reference`.
    std::uint32_t LastObject() const { return m_nextIndex - 1; }
    ArchiveWriter& Reference(std::uint32_t index);

    /// A placement without a frame of its own.
    ArchiveWriter& Xform(const CQorPoint& translation = {}, double scale = 1.0);
    ArchiveWriter& Xform(const CQorPoint& xAxis, const CQorPoint& yAxis, const CQorPoint& zAxis,
                         const CQorPoint& translation = {}, double scale = 1.0);
    /// Bounds around `centre`; a negative radius leaves them unset.
    ArchiveWriter& Box(const CQorPoint& centre = {}, double radius = -2.0);

private:
    ArchiveWriter& LittleEndian(std::uint64_t value, int size);
    ArchiveWriter& StringLength(std::size_t length);

    unsigned m_version;
    Bytes m_bytes;
    std::map<std::string, std::uint32_t> m_classIndices;
    std::uint32_t m_nextIndex = 1;
};

}  // namespace support
