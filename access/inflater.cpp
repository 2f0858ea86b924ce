#include "access/inflater.h"

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace {

/// Large against zlib's window, which is copied once per buffer, and for the file system, which takes large writes
/// faster.
constexpr uInt kBufferSize = 1024 * 1024;

}  // namespace

Inflater::Inflater(Format format)
    : m_buffer(std::make_unique_for_overwrite<unsigned char[]>(kBufferSize)), m_stream(std::make_unique<z_stream>()) {
    if (inflateInit2(m_stream.get(), format == Format::kRaw ? -MAX_WBITS : MAX_WBITS) != Z_OK) throw std::bad_alloc();
    EmptyBuffer();
}

Inflater::~Inflater() {
    inflateEnd(m_stream.get());
}

void Inflater::Begin(std::uint32_t limit) {
    EmptyBuffer();
    Continue(limit);
}

void Inflater::Continue(std::uint32_t limit) {
    inflateReset(m_stream.get());
    m_limit = limit;
    m_output = 0;
    m_ended = false;
}

bool Inflater::Feed(Bytes input, const Sink& sink) {
    m_stream->next_in = input.data();
    m_stream->avail_in = static_cast<uInt>(input.size());
    while (!m_ended) {
        if (m_stream->avail_out == 0 && !Flush(sink)) return false;
        // Z_FINISH spares a short stream the window; Z_BUF_ERROR then only says that the stream goes on.
        const uInt room = m_stream->avail_out;
        const int result = inflate(m_stream.get(), Z_FINISH);
        m_output += room - m_stream->avail_out;
        m_ended = result == Z_STREAM_END;
        if ((!m_ended && result != Z_BUF_ERROR) || OutputSize() > m_limit) return false;
        if (m_stream->avail_out != 0) break;
    }
    return true;
}

bool Inflater::Flush(const Sink& sink) {
    const Bytes output = Buffered();
    EmptyBuffer();
    return sink(output);
}

Inflater::Bytes Inflater::Buffered() const {
    return {m_buffer.get(), kBufferSize - m_stream->avail_out};
}

void Inflater::EmptyBuffer() {
    m_stream->next_out = m_buffer.get();
    m_stream->avail_out = kBufferSize;
}
