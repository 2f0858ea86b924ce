#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tests/support/files.h"

namespace fuzz {

using Input = std::span<const std::uint8_t>;

/// What each fuzzer defines. When it returns, the temporary folder must be empty.
void Run(Input input);

/// Ends the process, so that the fuzzer keeps the input.
void Require(bool holds, const char* what);

/// The folder of this process, which is also its temporary folder's parent.
const support::Sandbox& Scratch();
/// Stores `input` as a file of the scratch folder.
std::wstring WriteInput(Input input);

/// Does to a file what a host does that dumps it: recognises it, converts it if need be, and dumps every stream.
void ValidateAndDump(const std::wstring& path);

/// Extracts a stream whose name says how to decode it. The first byte of `input` chooses the header of the extracted
/// file, and the rest is the stream.
void DecodeStream(const std::wstring& name, Input input);

}  // namespace fuzz
