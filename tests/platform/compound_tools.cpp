/*
 * Helpers that write compound files through the storage interface, read them back through
 * `CQorOleStorage`, and have `gsf` confirm the result independently. A `Streams` map is the common
 * currency: its keys are paths with backslashes, from which the writer makes nested storages, and
 * the reader returns the same form, so two maps can simply be compared. `Peek` and `Poke` reach
 * the raw bytes of a file where a test needs its fields.
 */
#include "tests/platform/compound_tools.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "host/docfile.h"

using support::Bytes;

namespace {

// Takes one storage off the front of the path and calls itself for the rest, until only the name
// of the stream is left.
void WriteStream(ole::IStorage& storage, const std::wstring& path, const Bytes& bytes) {
    const std::size_t separator = path.find(L'\\');
    const std::wstring name = path.substr(0, separator);
    if (separator != std::wstring::npos) {
        // Opening comes first because creating a storage replaces one of the same name, and with
        // it the streams already written there.
        auto child = storage.OpenStorage(name, ole::kOpenReadWrite);
        if (!child) child = storage.CreateStorage(name, ole::kCreateReadWrite);
        WriteStream(*child, path.substr(separator + 1), bytes);
        return;
    }
    // In two steps, so that a long stream starts out as a short one.
    const auto stream = storage.CreateStream(name, ole::kCreateReadWrite);
    // A stream of 5000 bytes is written as 100 and 4900, so it grows past the 4096 bytes below
    // which the format keeps streams in the mini stream. Up to 100 bytes the second write is
    // empty.
    const std::size_t head = std::min<std::size_t>(bytes.size(), 100);
    stream->Write(bytes.data(), head);
    stream->Write(bytes.data() + head, bytes.size() - head);
}

}  // namespace

Bytes Noise(std::size_t size) {
    // The size is the seed, so a second call with the same size gives the same bytes to compare
    // with.
    std::minstd_rand random(static_cast<unsigned>(size));
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() >> 8);
    return bytes;
}

std::uint32_t Peek(const Bytes& file, std::size_t offset) {
    std::uint32_t value = 0;
    // Runs from the highest byte down: 01 02 00 00 gives 0x0201. `at` throws when the field
    // reaches past the end of the file.
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | file.at(offset + i);
    return value;
}

void Poke(Bytes& file, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) file.at(offset + i) = static_cast<std::uint8_t>(value >> 8 * i);
}

std::optional<Bytes> ReadStream(CQorOleStorage& storage, const std::wstring& name) {
    const int stream = storage.OleOpenStream(name);
    if (stream == CQorOleStorage::kNoStream) return std::nullopt;
    const long size = storage.OleStreamSize(stream);
    Bytes bytes(size);
    EXPECT_EQ(storage.ReadStreamBuf(stream, bytes.data(), size), size);
    storage.OleCloseStream(stream);
    return bytes;
}

std::optional<Streams> ReadStreams(const std::wstring& path) {
    CQorOleStorage storage;
    if (!storage.OleOpenFile(path)) return std::nullopt;
    Streams streams;
    for (const auto& name : storage.GetStreamNames()) {
        // A stream that is listed but does not open is left out, so a comparison with the expected
        // map fails.
        if (auto bytes = ReadStream(storage, name)) streams[name] = std::move(*bytes);
    }
    return streams;
}

bool WriteStreams(const std::wstring& path, const Streams& streams) {
    const auto root = ole::StgCreateDocfile(path.c_str(), ole::kCreateReadWrite);
    if (!root) return false;
    for (const auto& [name, bytes] : streams) WriteStream(*root, name, bytes);
    return root->Commit();
}

#ifndef _WIN32

namespace {

std::string Quoted(const std::string& argument) {
    std::string quoted = " '";
    // Nothing can be escaped within single quotes, so a quote closes them, adds an escaped one and
    // opens them again: it's becomes 'it'\''s'. The space in front lets arguments be joined
    // directly.
    for (const char byte : argument) quoted += byte == '\'' ? std::string("'\\''") : std::string(1, byte);
    return quoted + "'";
}

/// What the command prints, complaints included.
Bytes RunGsf(const std::string& arguments) {
    const support::Sandbox sandbox;
    // The order of the redirections matters: errors follow the output into the file only because
    // that one is redirected first.
    const std::string command = "LC_ALL=C.UTF-8 gsf " + arguments + " >" + Quoted(sandbox.Path("output")) + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "gsf comes with the package libgsf-bin";
    return support::ReadFile(sandbox.Path("output"));
}

}  // namespace

void ExpectGsfReads(const std::filesystem::path& file, const Streams& streams) {
    SCOPED_TRACE(file);
    std::string arguments = "cat" + Quoted(file);
    Bytes expected;
    for (const auto& [name, bytes] : streams) {
        std::string member = support::PathOf(name);
        std::replace(member.begin(), member.end(), '\\', '/');
        arguments += Quoted(member);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    // `gsf` prints the members one after another in the order of the arguments, which is the order
    // in which `expected` was put together.
    EXPECT_TRUE(RunGsf(arguments) == expected);

    // The list has a line for each storage and each stream.
    CQorOleStorage storage;
    ASSERT_TRUE(storage.OleOpenFile(support::Wide(file)));
    const Bytes list = RunGsf("list" + Quoted(file));
    // The contents alone would not reveal a stream too many; the number of lines does.
    const std::size_t headingAndRoot = 2;
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'),
              headingAndRoot + storage.GetStorageNames().size() + streams.size());
}

#endif
