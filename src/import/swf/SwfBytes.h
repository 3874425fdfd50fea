// Bounded little-endian reading of SWF data: every read stops at a limit
// (the end of the current tag or record list) and a read past it yields
// zeros and marks the reader as overrun, so no length in the file can move
// a read outside the bytes that are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace swfimport {

struct SwfRect {
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// a, b, c, d in 16.16, translation in twips.
struct SwfMatrix {
    int scaleX = 0x10000, skew0 = 0, skew1 = 0, scaleY = 0x10000, translateX = 0, translateY = 0;
};

struct SwfColorTransform {
    int alphaMult = 256, alphaAdd = 0, redMult = 256, redAdd = 0, greenMult = 256, greenAdd = 0, blueMult = 256,
        blueAdd = 0;
};

class SwfBytes {
public:
    SwfBytes() = default;
    SwfBytes(const uint8_t* data, size_t size) : m_Data(data), m_Size(size), m_Limit(size) {}

    size_t Position() const { return m_Pos; }
    size_t Size() const { return m_Size; }
    size_t Limit() const { return m_Limit; }
    // Moves the read position; a position past the limit ends reading there.
    void Seek(size_t pos)
    {
        m_Pos = pos <= m_Limit ? pos : m_Limit;
        ResetBits();
    }
    // The limit never grows past the data.
    void SetLimit(size_t limit) { m_Limit = limit <= m_Size ? limit : m_Size; }
    size_t Remaining() const { return m_Pos < m_Limit ? m_Limit - m_Pos : 0; }
    bool AtEnd() const { return m_Pos >= m_Limit; }
    bool Overrun() const { return m_Overrun; }
    void ClearOverrun() { m_Overrun = false; }
    const uint8_t* Data() const { return m_Data; }

    void ResetBits()
    {
        m_BitCount = 0;
        m_BitBuffer = 0;
    }
    uint8_t ReadByte()
    {
        ResetBits();
        return Fetch();
    }
    uint16_t ReadWord()
    {
        const uint16_t lo = ReadByte();
        return static_cast<uint16_t>(lo | (ReadByte() << 8));
    }
    uint32_t ReadDWord()
    {
        const uint32_t lo = ReadWord();
        return lo | (static_cast<uint32_t>(ReadWord()) << 16);
    }
    uint32_t ReadBits(int n);
    int32_t ReadSignedBits(int n);
    SwfRect ReadRect();
    SwfMatrix ReadMatrix();
    SwfColorTransform ReadColorTransform(bool withAlpha);
    // Up to the zero byte (the position ends after it); a string without its
    // terminator ends at the limit. Strings of UTF-8 movies come in the
    // document's code page.
    std::string ReadString();
    // The same as the movie holds it, without conversion.
    std::string ReadStringBytes();
    // Movies of player 6 and later write their strings in UTF-8.
    void SetUtf8(bool utf8) { m_Utf8 = utf8; }
    bool Utf8() const { return m_Utf8; }
    // Text of the movie in the document's code page; characters it lacks
    // become '?' and set LostCharacters.
    std::string FromMovieText(const std::string& bytes);
    bool LostCharacters() const { return m_LostCharacters; }
    // A tag's header: its code, and its body's length in `length` (the long
    // form's 32-bit length when the short field holds 63).
    int ReadTagHeader(size_t& length)
    {
        const uint16_t header = ReadWord();
        length = header & 0x3F;
        if (length == 0x3F)
            length = ReadDWord();
        return header >> 6;
    }
    // Passes over n bytes, at most to the limit.
    void Skip(size_t n)
    {
        ResetBits();
        if (n > Remaining()) {
            m_Overrun = true;
            m_Pos = m_Limit;
        } else {
            m_Pos += n;
        }
    }

private:
    uint8_t Fetch()
    {
        if (m_Pos >= m_Limit) {
            m_Overrun = true;
            return 0;
        }
        return m_Data[m_Pos++];
    }

    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
    size_t m_Limit = 0;
    size_t m_Pos = 0;
    uint32_t m_BitBuffer = 0;
    int m_BitCount = 0;
    bool m_Overrun = false;
    bool m_Utf8 = false;
    bool m_LostCharacters = false;
};

// Temporarily narrows the limit to a record's end, restoring it afterwards.
class SwfLimitScope {
public:
    SwfLimitScope(SwfBytes& bytes, size_t end) : m_Bytes(bytes), m_Saved(bytes.Limit())
    {
        bytes.SetLimit(end < m_Saved ? end : m_Saved);
    }
    ~SwfLimitScope() { m_Bytes.SetLimit(m_Saved); }
    SwfLimitScope(const SwfLimitScope&) = delete;
    SwfLimitScope& operator=(const SwfLimitScope&) = delete;

private:
    SwfBytes& m_Bytes;
    size_t m_Saved;
};

}  // namespace swfimport
