/*
 * Decodes the bit-packed records and the strings of a SWF movie on top of the header's bounded
 * byte fetch. The bit readers share a buffer holding the unread low bits of the last byte fetched,
 * and each record reader drops them first because records start on a byte boundary. Failures are
 * not returned: the values turn to zeros and the caller asks for the overrun flag afterwards.
 */
#include "import/swf/SwfBytes.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace swfimport {

uint32_t SwfBytes::ReadBits(int n)
{
    if (n <= 0)
        return 0;
    if (n > 32)
        n = 32;
    uint32_t result = 0;
    for (;;) {
        // s is how many bits are still wanting after the buffered ones. For n = 5 and an empty
        // buffer, a byte 0x78 is fetched, s becomes -3, the result is 15 and the low 3 bits stay
        // for the next read.
        const int s = n - m_BitCount;
        if (s > 0) {
            // A shift by 32 is undefined in C++; it comes up only with an empty buffer, which adds
            // nothing.
            result |= s >= 32 ? 0 : m_BitBuffer << s;
            n -= m_BitCount;
            m_BitBuffer = Fetch();
            m_BitCount = 8;
        } else {
            result |= m_BitBuffer >> -s;
            m_BitCount -= n;
            m_BitBuffer &= 0xFFu >> (8 - m_BitCount);
            return result;
        }
    }
}

int32_t SwfBytes::ReadSignedBits(int n)
{
    if (n <= 0)
        return 0;
    uint32_t v = ReadBits(n);
    // Extends the sign: 5 bits 11110 read as 30 and become -2.
    if (n < 32 && (v & (1u << (n - 1))))
        v |= ~0u << n;
    return static_cast<int32_t>(v);
}

SwfRect SwfBytes::ReadRect()
{
    ResetBits();
    const int n = static_cast<int>(ReadBits(5));
    SwfRect r;
    r.xmin = ReadSignedBits(n);
    r.xmax = ReadSignedBits(n);
    r.ymin = ReadSignedBits(n);
    r.ymax = ReadSignedBits(n);
    return r;
}

SwfMatrix SwfBytes::ReadMatrix()
{
    ResetBits();
    SwfMatrix m;
    if (ReadBits(1)) {
        const int n = static_cast<int>(ReadBits(5));
        m.scaleX = ReadSignedBits(n);
        m.scaleY = ReadSignedBits(n);
    }
    if (ReadBits(1)) {
        const int n = static_cast<int>(ReadBits(5));
        m.skew0 = ReadSignedBits(n);
        m.skew1 = ReadSignedBits(n);
    }
    const int n = static_cast<int>(ReadBits(5));
    m.translateX = ReadSignedBits(n);
    m.translateY = ReadSignedBits(n);
    return m;
}

SwfColorTransform SwfBytes::ReadColorTransform(bool withAlpha)
{
    ResetBits();
    // The add flag comes first, but the multipliers are stored before the added terms.
    const bool add = ReadBits(1) != 0;
    const bool mult = ReadBits(1) != 0;
    const int n = static_cast<int>(ReadBits(4));
    SwfColorTransform c;
    if (mult) {
        c.redMult = ReadSignedBits(n);
        c.greenMult = ReadSignedBits(n);
        c.blueMult = ReadSignedBits(n);
        if (withAlpha)
            c.alphaMult = ReadSignedBits(n);
    }
    if (add) {
        c.redAdd = ReadSignedBits(n);
        c.greenAdd = ReadSignedBits(n);
        c.blueAdd = ReadSignedBits(n);
        if (withAlpha)
            c.alphaAdd = ReadSignedBits(n);
    }
    return c;
}

std::string SwfBytes::ReadString() { return FromMovieText(ReadStringBytes()); }

std::string SwfBytes::ReadStringBytes()
{
    ResetBits();
    std::string text;
    while (m_Pos < m_Limit) {
        const char c = static_cast<char>(m_Data[m_Pos++]);
        if (c == '\0')
            return text;
        text += c;
    }
    m_Overrun = true;
    return text;
}

std::string SwfBytes::FromMovieText(const std::string& bytes)
{
    // Plain ASCII is the same in both encodings.
    if (!m_Utf8 || std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return bytes;
    std::string text = platform::FromUtf8(bytes);
    // Converting back reveals characters that the code page could not hold.
    if (platform::ToUtf8(text) != bytes)
        m_LostCharacters = true;
    return text;
}

}  // namespace swfimport
