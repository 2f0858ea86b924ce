#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

struct z_stream_s;

/// Inflates one deflate stream after another through a buffer of fixed size, so that no stated size is ever allocated.
class Inflater {
public:
    enum class Format { kRaw, kZlib };
    using Bytes = std::span<const unsigned char>;
    /// Takes the next piece of output; false stops the inflation.
    using Sink = std::function<bool(Bytes)>;

    /// Throws `std::bad_alloc` when zlib cannot start.
    explicit Inflater(Format format);
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater();

    /// Starts a stream that may give up to `limit` bytes, and drops the output still buffered.
    void Begin(std::uint32_t limit);
    /// The same for a stream whose output goes on from that of the one before: the buffered output stays, and goes to
    /// the sink first.
    void Continue(std::uint32_t limit);
    /// Inflates the next piece of the stream; input behind its end is ignored. Output goes to `sink` only when the
    /// buffer is full. False when the data is damaged, exceeds the limit or is refused by the sink.
    bool Feed(Bytes input, const Sink& sink);
    /// Hands the buffered output, even none, to `sink`.
    bool Flush(const Sink& sink);

    bool HasEnded() const { return m_ended; }
    /// The bytes of the stream inflated since `Begin` or `Continue`, flushed or not.
    std::uint64_t OutputSize() const { return m_output; }

private:
    Bytes Buffered() const;
    void EmptyBuffer();

    std::unique_ptr<unsigned char[]> m_buffer;
    std::unique_ptr<z_stream_s> m_stream;
    std::uint32_t m_limit = 0;
    /// zlib's own count has 32 bits on Windows.
    std::uint64_t m_output = 0;
    bool m_ended = false;
};
