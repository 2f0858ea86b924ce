#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// One record of the single-file container that documents are from 2015 on.
///
/// Its data is never held inflated: a record's stream is inflated straight into the compound file, piece by piece, so
/// that memory stays bounded whatever size a record states.
struct SSolidWorks2015Record {
    /// The header's first four words as stored; the second and third hold the record's marker.
    std::array<std::uint32_t, 4> headerWords{};
    /// Non-zero: the data is compressed. A record that is not is a decoy: it may bear a real stream's name, but has no
    /// data.
    std::uint16_t compressed = 0;
    /// Raw deflate data, inside the bytes that the record was parsed from; empty once the conversion has ended.
    std::span<const unsigned char> data;
    /// As stated.
    std::uint32_t compressedSize = 0;
    /// As stated; only inflating the data shows whether it is true.
    std::uint32_t uncompressedSize = 0;
    /// Storage names and a stream name, joined by "/".
    std::string name;
    /// The offset in the file at which the next record is looked for; -1 until the record has been parsed.
    std::int32_t endOffset = -1;
    /// Always -1.
    std::int32_t reserved = -1;
};

/// Turns a container into a compound file, which is all that the readers understand.
struct SSolidWorks2015Container {
    /// Fills `record` from the first record in the `size` bytes at `data`. Gives the offset from `data` at which to
    /// look for the next one, or 0 when there is no whole record.
    unsigned ParseRecord(SSolidWorks2015Record& record, const unsigned char* data, unsigned size) const;

    /// Writes the records of the file at `path` into a temporary compound file and gives its path; the file is the
    /// caller's. Damaged records are left out, so a foreign file gives an empty compound file. The path is empty, and
    /// no file stays, when the container cannot be read, is no longer than its header, or cannot be written out.
    std::wstring Convert(const std::wstring& path);

    /// The file's first four bytes, as stored; 0 until the file is read.
    std::uint32_t firstWord = 0;
    std::uint32_t fileSize = 0;
    /// The number of bits by which the bytes of a name are rotated, modulo 8.
    std::uint8_t nameRotation = 0;
    /// `Convert` has got as far as opening the file.
    bool converted = false;
    /// In file order, the last one unparsed when parsing stopped short of the end. Copies of the container share them.
    std::vector<std::shared_ptr<SSolidWorks2015Record>> records;

private:
    /// Replaces `records` by those of `file`, the whole container or its header alone.
    void ParseRecords(std::span<const unsigned char> file);
};
