#pragma once

#include <cstdint>
#include <span>
#include <string>

/// One record of the single-file container that documents are from 2015 on.
struct SSolidWorks2015Record {
    /// Storage names and a stream name, joined by "/".
    std::string name;
    /// A record that is not compressed is a decoy: it may bear a real stream's name, but has no data.
    bool compressed = false;
    /// Raw deflate data, inside the bytes that the record was parsed from.
    std::span<const unsigned char> data;
    /// As stated; only inflating the data shows whether it is true.
    std::uint32_t uncompressedSize = 0;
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

    /// The number of bits by which the bytes of a name are rotated, modulo 8.
    std::uint8_t nameRotation = 0;
    /// `Convert` has got as far as opening the file.
    bool converted = false;
};
