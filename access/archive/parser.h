#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "access/scoped_files.h"

namespace ole {

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};
};

}  // namespace ole

/// Reads typed values from one file through a window. Nothing fails: what the file does not hold, or a file that did
/// not open, reads as zeros, and `HasReadPastEnd` tells afterwards.
class CParser {
public:
    enum class ByteOrder { kIntel = 0, kMotorola = 1 };
    enum class Mode { kBinary = 0, kEbcdic = 1, kText = 3 };

    static constexpr int kWindowSize = 65536;
    /// Zeros behind the window, which a request may run into and a token must end within.
    static constexpr int kGuardSize = 4096;

    CParser(const wchar_t* path, int openMode);
    virtual ~CParser();

    virtual long GetPosition();
    /// `kQorSeekEnd` counts `offset` back from the end. The position may lie outside the file.
    virtual void Seek(long offset, int origin);

    /// Up to `count` UTF-16 units, or to a NUL unit, which is consumed. Gives the units stored plus 1.
    virtual int ReadWString(std::wstring& text, int count);
    /// Consumes `count` bytes and keeps those before the first NUL.
    virtual int ReadString(std::string& text, int count);
    /// The token lies in the window and is valid until the next read. Both give its length, or 0 for none.
    virtual int ReadToken(char** token, const char* delimiters, char* foundDelimiter);
    virtual int ReadDelimited(char** token, char delimiter);
    /// Points `*data` at `count` bytes that are valid until the next read, and gives the count. Gives 0 and null at
    /// the end of the file, and for more than `kWindowSize` bytes, which are passed over.
    virtual int GetBytes(void** data, int count);

    virtual long ReadTextByte();
    virtual long ReadTextChar();
    virtual long ReadTextShort();
    virtual long ReadTextLong();
    virtual float ReadTextFloat();
    virtual double ReadTextDouble();

    virtual double EbcdicToIeeeDouble(double bits);
    virtual float EbcdicToIeeeFloat(float bits);
    virtual void EbcdicToAscii(char* text);
    virtual char ReadEbcdicByte();
    virtual char ReadEbcdicChar();
    virtual short ReadEbcdicShort();
    virtual long ReadEbcdicLong();
    virtual float ReadEbcdicFloat();
    virtual double ReadEbcdicDouble();

    virtual char ReadIntelChar();
    virtual char ReadIntelUChar();
    virtual short ReadIntelShort();
    virtual long ReadIntelLong();
    virtual float ReadIntelFloat();
    virtual double ReadIntelDouble();

    virtual char ReadMotorChar();
    virtual char ReadMotorUChar();
    virtual short ReadMotorShort();
    virtual long ReadMotorLong();
    virtual float ReadMotorFloat();
    virtual double ReadMotorDouble();

    // These read by the mode and the byte order. A "long" of the file is 32 bits and signed.
    virtual char ReadByte();
    virtual char ReadChar();
    virtual short ReadUShort();
    virtual short ReadShort();
    virtual long ReadLong();
    virtual std::int64_t ReadInt64();
    virtual float ReadFloat();
    virtual double ReadDouble();
    virtual ole::GUID* ReadGUID(ole::GUID* guid);
    virtual short ReadWChar();
    virtual long ReadULong();
    virtual void ReadPoint(double* xyz);

    /// Makes up to `kWindowSize` bytes from the position contiguous; null at the end of the file.
    virtual char* EnsureBuffered(int count);

    void SetByteOrder(ByteOrder order) { m_byteOrder = order; }
    void SetMode(Mode mode) { m_mode = mode; }

    long GetFileSize() const { return m_fileSize; }
    std::size_t GetRemaining() const {
        return m_position >= 0 && m_position < m_fileSize ? m_fileSize - m_position : 0;
    }
    bool HasReadPastEnd() const { return m_readPastEnd; }
    /// Passes over `count` bytes as if they had been read.
    void Skip(std::uint64_t count) {
        const bool overruns = count > GetRemaining();
        m_position = overruns ? m_fileSize : m_position + static_cast<long>(count);
        m_readPastEnd |= overruns;
    }

    /// Consumes and gives the next `count` bytes when the window already holds them, else null. Archives read millions
    /// of small values, and this spares them the virtual calls.
    const char* TakeBuffered(long count) {
        if (m_position < m_windowStart || m_windowEnd - m_position < count) return nullptr;
        const char* const bytes = m_window.get() + (m_position - m_windowStart);
        m_position += count;
        return bytes;
    }

private:
    template <class T>
    T ReadBinary(void (*assemble)(T*, const void*));
    template <class T>
    using Reader = T (CParser::*)();
    template <class T>
    T ReadByOrder(Reader<T> intel, Reader<T> motorola);
    template <class T, class Text>
    T ReadByMode(Reader<T> ebcdic, Reader<Text> text, Reader<T> intel, Reader<T> motorola);
    bool FillWindow();
    bool TakeWholeText(std::wstring& text, int count);
    int ScanToken(char** token, std::string_view delimiters, bool skipNul, char* foundDelimiter);
    const char* ReadNumberToken();

    ScopedFile m_file;
    long m_position = 0;
    long m_windowStart = 0;
    long m_windowEnd = 0;
    long m_fileSize = 0;
    ByteOrder m_byteOrder = ByteOrder::kIntel;
    Mode m_mode = Mode::kBinary;
    std::unique_ptr<char[]> m_window;
    bool m_readPastEnd = false;
};
