#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "host/ole_storage.h"
#include "tests/support/files.h"

/// The bytes of each stream, by path.
using Streams = std::map<std::wstring, support::Bytes>;

/// Bytes without a period, and others for every size.
support::Bytes Noise(std::size_t size);

/// Little-endian fields of 32 bits.
std::uint32_t Peek(const support::Bytes& file, std::size_t offset);
void Poke(support::Bytes& file, std::size_t offset, std::uint32_t value);

/// Nothing when the stream does not open.
std::optional<support::Bytes> ReadStream(CQorOleStorage& storage, const std::wstring& name);
/// The streams that open; nothing when the file does not.
std::optional<Streams> ReadStreams(const std::wstring& path);
/// The result of `Commit`.
bool WriteStreams(const std::wstring& path, const Streams& streams);

#ifndef _WIN32
/// Expects Debian's `gsf` to find these streams in the file, with the same bytes, and no others.
void ExpectGsfReads(const std::filesystem::path& file, const Streams& streams);
#endif
