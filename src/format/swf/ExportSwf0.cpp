/*
 * Turns bit fields, integers, strings and tags into bytes in a buffer and spills that buffer into
 * a file. m_Length is the index of the byte being filled and m_BitCount the number of its bits in
 * use, so whole-byte writers call FlushBits first. Value writers claim space through HasRoom
 * before storing, and a refusal abandons the export. Closing a tag fills in its length, provided
 * its header is still buffered. m_Flushed counts the bytes already spilled, so m_Flushed +
 * m_Length is a position in the file.
 */
#include "format/swf/ExportSwf0.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "format/swf/SwfDocument.h"
#include "format/swf/SwfMessages.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"

CExportSwf0::CExportSwf0() { m_IsMeasuringPass = 0; }

CExportSwf0::~CExportSwf0()
{
    // An export left open keeps no file behind.
    if (m_File || m_StreamFile)
        Abort(1);
}

bool CExportSwf0::NoRoom()
{
    // Once abandoned, every later write is refused at once.
    if (Failed())
        return false;
    Fail(!m_OverflowText.empty() ? m_OverflowText : swf_messages::Text(IDS_SWF_BUFFER_EXCEEDED));
    Abort(1);
    return false;
}

// m_Length already points at the partly filled byte, so closing it just steps past it. After 3
// bits at offset 10, the next whole byte lands at 11.
void CExportSwf0::FlushBits()
{
    if (!HasRoom(1))
        return;
    if (m_BitCount != 0)
        m_Length++;
    m_BitCount = 0;
}

void CExportSwf0::WriteBits(int32_t value, int bitCount)
{
    if (bitCount <= 0)
        return;
    if (!HasRoom(4))
        return;
    if (bitCount > 32)
        bitCount = 32;
    uint64_t bits = static_cast<uint32_t>(value);
    // Keeps the low bits, so a negative value is stored as two's complement in its width: -3 in 5
    // bits becomes 11101.
    if (bitCount < 32)
        bits &= (uint64_t(1) << bitCount) - 1;
    PutBits(bits, bitCount);
}

// The value must have no bits set above bitCount, because PutBits would or the excess into bits
// already stored.
void CExportSwf0::WritePackedBits(uint64_t bits, int bitCount, int lastWidth)
{
    if (bitCount <= 0)
        return;
    // PutBits takes at most 56: with up to 7 bits already held, the total of 63 still fits its
    // 64-bit word.
    if (bitCount > 56) {
        CExportSwf::WritePackedBits(bits, bitCount, lastWidth);
        return;
    }
    // The room WriteBits would ask for, field by field: four bytes from the
    // byte the last field starts in.
    int lastStart = m_Length;
    if (bitCount > lastWidth) {
        const bool full = m_BitCount == 8;
        // The -1 keeps a just-filled byte current, as PutBits does. With 3 bits held, 40 to write
        // and a last field of 10, (3 + 40 - 10 - 1) / 8 = 4, so eight bytes are requested.
        lastStart = (full ? m_Length + 1 : m_Length) + ((full ? 0 : m_BitCount) + bitCount - lastWidth - 1) / 8;
    }
    if (!HasRoom(lastStart - m_Length + 4))
        return;
    PutBits(bits, bitCount);
}

void CExportSwf0::PutBits(uint64_t bits, int bitCount)
{
    if (m_BitCount == 8) {
        m_Length++;
        m_BitCount = 0;
    }
    // The bits go below the ones the current byte holds, in the eight bytes
    // from it read as one big-endian word (the buffer has room past its
    // limit; the bytes past the field are or-ed with 0); the last byte they
    // reach becomes the current one, full or not.
    const int total = m_BitCount + bitCount;
    uint8_t* at = m_Buffer.get() + m_Length;
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    // Or-ing relies on the target bits being 0, which is why FlushBuffer clears the used part of
    // the buffer.
    word = __builtin_bswap64(__builtin_bswap64(word) | bits << (64 - total));
    std::memcpy(at, &word, sizeof word);
    m_Length += (total - 1) / 8;
    // With 5 bits held and 13 added, total is 18: m_Length moves by 17 / 8 = 2 and m_BitCount
    // becomes 2. A total of 16 moves it by 1 and leaves 8, a full byte that the next write steps
    // past.
    m_BitCount = total - (total - 1) / 8 * 8;
}

void CExportSwf0::WriteUI8(int value)
{
    FlushBits();
    if (!HasRoom(1))
        return;
    m_Buffer[m_Length++] = static_cast<uint8_t>(value);
}

void CExportSwf0::WriteUI16(int value)
{
    FlushBits();
    if (!HasRoom(2))
        return;
    m_Buffer[m_Length++] = static_cast<uint8_t>(value);
    m_Buffer[m_Length++] = static_cast<uint8_t>(value >> 8);
}

void CExportSwf0::WriteSI16(int value)
{
    WriteUI8(value & 0xFF);
    WriteUI8((value >> 8) & 0xFF);
}

void CExportSwf0::WriteUI32(uint32_t value)
{
    FlushBits();
    if (!HasRoom(4))
        return;
    for (int i = 0; i < 4; ++i)
        m_Buffer[m_Length++] = static_cast<uint8_t>(value >> (8 * i));
}

void CExportSwf0::WriteSI32(int32_t value)
{
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        WriteUI8((bits >> (8 * i)) & 0xFF);
}

// Seven bits go into a byte, lowest first, with 0x80 marking that more follow: 300 becomes AC 02.
// Negative values and those from 2^28 up take a fixed five-byte form.
void CExportSwf0::WriteU30(int32_t value)
{
    uint32_t bits = static_cast<uint32_t>(value);
    if (value >= 0 && bits < (1u << 28)) {
        while (bits >= 0x80) {
            WriteUI8(static_cast<int>((bits & 0x7F) | 0x80));
            bits >>= 7;
        }
        WriteUI8(static_cast<int>(bits));
        return;
    }
    for (int i = 0; i < 4; ++i)
        WriteUI8(static_cast<int>(((bits >> (7 * i)) & 0x7F) | 0x80));
    WriteUI8((value >> 28) & 0xFF);  // arithmetic shift keeps the sign bits
}

void CExportSwf0::WriteS24(int32_t value)
{
    // Adding 2^24 gives the 24-bit two's complement: -2 becomes 0xFFFFFE, stored as FE FF FF.
    if (value < 0)
        value += 0x1000000;
    WriteUI8(value & 0xFF);
    WriteUI8((value >> 8) & 0xFF);
    WriteUI8((value >> 16) & 0xFF);
}

std::string CExportSwf0::Encode(std::string_view text) const
{
    // Plain ASCII reads the same in every supported code page and in UTF-8;
    // most names and numbers are, so they skip the conversion.
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (m_StringVersion > 5 && !ascii)
        return platform::ToUtf8(text, TextCodePage());
    return std::string(text);
}

void CExportSwf0::WriteString(std::string_view text, int terminate)
{
    FlushBits();
    std::string bytes = Encode(text);
    int count = static_cast<int>(bytes.size()) + (terminate ? 1 : 0);
    if (!HasRoom(count))
        return;
    std::memcpy(&m_Buffer[m_Length], bytes.data(), bytes.size());
    m_Length += static_cast<int>(bytes.size());
    if (terminate)
        m_Buffer[m_Length++] = 0;
}

// Counts encoded bytes, without the terminator WriteString may add.
int CExportSwf0::GetStringLength(std::string_view text) { return static_cast<int>(Encode(text).size()); }

void CExportSwf0::BeginTag(int code)
{
    // The low six bits stay 0 for the length: code 9 gives 0x0240, stored as 40 02.
    WriteUI16(code << 6);
    // Computed after the write, because WriteUI16 may first close a partial byte and shift the
    // start.
    m_TagStart = m_Length - 2;
    m_TagFilePos = m_Flushed + m_TagStart;
}

void CExportSwf0::BeginSpriteTag(int code)
{
    WriteUI16(code << 6);
    // Kept apart from m_TagStart, so tags written inside the sprite do not overwrite its start.
    m_SpriteTagStart = m_Length - 2;
    m_SpriteTagFilePos = m_Flushed + m_SpriteTagStart;
}

void CExportSwf0::CloseTagAt(int tagStart, int tagFilePos, int forceLong, int* inserted)
{
    *inserted = 0;
    if (!HasRoom(1))
        return;
    FlushBits();
    int n = m_Length - tagStart - 2;
    if (tagFilePos != m_Flushed + tagStart || n < 0)
        return;  // the header went to the file with an earlier flush
    // Lengths up to 62 fit the header's six bits; 63 there announces a 32-bit length after it.
    if (n < 63 && !forceLong) {
        m_Buffer[tagStart] |= static_cast<uint8_t>(n);
        return;
    }
    m_Buffer[tagStart] |= 0x3F;
    // The body moves up four bytes to make way for the long length; the ranges can overlap, hence
    // memmove.
    std::memmove(&m_Buffer[tagStart + 6], &m_Buffer[tagStart + 2], n);
    for (int i = 0; i < 4; ++i)
        m_Buffer[tagStart + 2 + i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
    m_Length = tagStart + 6 + n;
    // The inserted bytes were not claimed through HasRoom, so the next flush must be told to clear
    // them.
    m_Dirty = std::max(m_Dirty, m_Length);
    *inserted = 4;
}

// Returns 4 when the body was shifted for a long header, otherwise 0, so offsets noted inside the
// body can be corrected.
int CExportSwf0::EndTag(int forceLong)
{
    int inserted = 0;
    CloseTagAt(m_TagStart, m_TagFilePos, forceLong, &inserted);
    return inserted;
}

void CExportSwf0::EndSpriteTag()
{
    bool as3 = m_Doc ? m_Doc->IsAS3() : m_IsAS3 != 0;
    int inserted = 0;
    CloseTagAt(m_SpriteTagStart, m_SpriteTagFilePos, as3 ? 1 : 0, &inserted);
}

void CExportSwf0::FlushBuffer(int force)
{
    if (!force && m_Length < kFlushThreshold)
        return;
    if (!m_File || !m_Buffer)
        return;
    // SeekFile and the WriteFile functions may have left the file position elsewhere.
    std::fseek(m_File, m_Flushed, SEEK_SET);
    m_Flushed += m_Length;
    if (m_Length > 0) {
        std::fwrite(m_Buffer.get(), 1, static_cast<size_t>(m_Length), m_File);
        m_Length = 0;
        m_BitCount = 0;
        m_FlushCount++;
        // Only the bytes written since the buffer was last clear; the rest
        // of it may never have been touched.
        std::memset(m_Buffer.get(), 0, static_cast<size_t>(std::min(std::max(m_Dirty, kHeaderBytes), kBufferSize)));
        m_Dirty = 0;
    }
}

int CExportSwf0::SeekFile(int offset)
{
    if (!m_File)
        return 0;
    std::fflush(m_File);
    // Bytes past m_Flushed are still in the buffer and cannot be reached through the file.
    if (offset > m_Flushed)
        return 0;
    return std::fseek(m_File, offset, SEEK_SET) == 0 ? 1 : 0;
}

int CExportSwf0::SeekFileToEnd()
{
    if (m_File)
        std::fseek(m_File, 0, SEEK_END);
    return 1;
}

// Writes at the file's current position, bypassing the buffer and leaving m_Flushed unchanged.
void CExportSwf0::WriteFileUI8(int value)
{
    if (m_File)
        std::fputc(value & 0xFF, m_File);
}

void CExportSwf0::WriteFileUI16(int value)
{
    WriteFileUI8(value);
    WriteFileUI8(value >> 8);
}

void CExportSwf0::WriteFileUI32(uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        WriteFileUI8(static_cast<int>(value >> (8 * i)));
}

int CExportSwf0::WriteBytes(const void* data, int count)
{
    FlushBits();
    if (count <= 0)
        return 1;
    if (!HasRoom(count))
        return 0;
    std::memcpy(&m_Buffer[m_Length], data, static_cast<size_t>(count));
    m_Length += count;
    return 1;
}

void CExportSwf0::MoveBytes(int destination, int source, int count)
{
    if (!m_Buffer || count < 0 || destination < 0 || source < 0 || destination + count > kBufferSize ||
        source + count > kBufferSize)
        return;
    std::memmove(&m_Buffer[destination], &m_Buffer[source], static_cast<size_t>(count));
    // The moved block becomes the end of the data: moving 20 bytes from 13 to 10 leaves m_Length
    // at 30.
    m_Length = destination + count;
    m_Dirty = std::max(m_Dirty, m_Length);
}

void CExportSwf0::DropLastInstruction()
{
    m_Length -= m_LastInstructionLength;
    if (m_Length < 0)
        m_Length = 0;
}

int CExportSwf0::ByteAt(int offset) const
{
    return m_Buffer && offset >= 0 && offset < m_Length ? m_Buffer[static_cast<size_t>(offset)] : -1;
}

// There is one save slot, so a second push before PopPosition replaces the first. The bit count is
// saved too, letting writing resume in mid-byte.
void CExportSwf0::PushPosition(int offset)
{
    m_SavedLength = m_Length;
    m_SavedBitCount = m_BitCount;
    m_Length = offset;
    m_BitCount = 0;
}

void CExportSwf0::SetPosition(int offset)
{
    FlushPending();
    m_Length = offset;
    m_BitCount = 0;
}

void CExportSwf0::PopPosition()
{
    FlushPending();
    m_Length = m_SavedLength;
    m_BitCount = m_SavedBitCount;
}

void CExportSwf0::HexDump(std::ostream& out) const
{
    out << "Offset                   Hex Values" << "                           Ascii\n";
    out << std::string(73, '-') << '\n';
    for (int row = 0; m_Buffer && row < m_Length; row += 16) {
        out << platform::FormatC("0x%08lX: ", static_cast<unsigned long>(row));
        for (int i = 0; i < 16; ++i) {
            int at = row + i;
            // The last row is filled to 16 columns, so it can show bytes beyond m_Length.
            out << platform::FormatC("%02X ", at < kBufferSize ? m_Buffer[at] : 0);
        }
        out << '\n';
    }
}

void CExportSwf0::HexDump()
{
    std::ofstream out(platform::TempFolder() / "hexdump.out", std::ios::binary | std::ios::trunc);
    HexDump(out);
}
