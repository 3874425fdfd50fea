// Reads back the bit fields the SWF writer wrote, for tests that check
// fields rather than whole byte strings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace swf_test {

// A cursor over bits, most significant bit of a byte first. U and S read from wherever it stands,
// while UI8 and UI16 first move to a byte border.
class BitReader {
public:
    explicit BitReader(const std::vector<uint8_t>& bytes, size_t offset = 0) : m_Bytes(bytes), m_Bit(offset * 8) {}

    // `bits` may be 0 to 32; 0 gives 0 and leaves the cursor alone. Reading past the end throws,
    // so a test fails there and does not compare made-up zeros.
    uint32_t U(int bits)
    {
        uint32_t v = 0;
        for (int i = 0; i < bits; ++i) {
            const size_t byte = m_Bit / 8;
            if (byte >= m_Bytes.size())
                throw std::out_of_range("read past the written bytes");
            v = (v << 1) | ((m_Bytes[byte] >> (7 - m_Bit % 8)) & 1u);
            ++m_Bit;
        }
        return v;
    }
    int32_t S(int bits)
    {
        // A zero-width field is valid in SWF and means 0; without this the sign test would shift
        // by -1.
        if (bits == 0)
            return 0;
        const uint32_t v = U(bits);
        // Extends the sign: 5 bits 11101 are 29, bit 16 is set, and OR-ing in the upper bits gives
        // -3. At 32 bits nothing is left to extend.
        if (bits < 32 && (v & (1u << (bits - 1))))
            return static_cast<int32_t>(v | ~((1u << bits) - 1));
        return static_cast<int32_t>(v);
    }
    // Rounds up to a byte border: bit 9 goes to 16, while bit 8 stays.
    void Align() { m_Bit = (m_Bit + 7) / 8 * 8; }
    int UI8() { Align(); return static_cast<int>(U(8)); }
    int UI16()
    {
        // Read in a statement of its own, because C++ does not fix which operand of `|` is
        // evaluated first.
        const int lo = UI8();
        return lo | (UI8() << 8);
    }
    size_t BytePosition() const { return m_Bit / 8; }
    size_t BitPosition() const { return m_Bit; }

private:
    std::vector<uint8_t> m_Bytes;  // a copy: callers pass temporaries
    size_t m_Bit;
};

// An edge or style-change record of a shape, decoded.
struct ShapeRecord {
    enum Kind { End, StyleChange, Straight, Curved } kind = End;
    int flags = 0;       // style-change flags
    int moveBits = 0;
    int x = 0, y = 0;    // move target, or straight deltas
    int cx = 0, cy = 0, ax = 0, ay = 0;  // curve deltas
    int numBits = 0;     // an edge's NumBits field
    int fill0 = 0, fill1 = 0, line = 0;
};

inline ShapeRecord ReadShapeRecord(BitReader& r, int fillBits, int lineBits)
{
    ShapeRecord rec;
    if (r.U(1) == 0) {
        // All five flags clear mark the end record; otherwise the fields follow in the fixed order
        // move, fill 0, fill 1, line.
        rec.flags = static_cast<int>(r.U(5));
        if (rec.flags == 0)
            return rec;
        rec.kind = ShapeRecord::StyleChange;
        if (rec.flags & 0x01) {
            rec.moveBits = static_cast<int>(r.U(5));
            rec.x = r.S(rec.moveBits);
            rec.y = r.S(rec.moveBits);
        }
        if (rec.flags & 0x02)
            rec.fill0 = static_cast<int>(r.U(fillBits));
        if (rec.flags & 0x04)
            rec.fill1 = static_cast<int>(r.U(fillBits));
        if (rec.flags & 0x08)
            rec.line = static_cast<int>(r.U(lineBits));
        return rec;
    }
    const bool straight = r.U(1) != 0;
    rec.numBits = static_cast<int>(r.U(4));
    // NumBits is stored two less than the width, so 0 means 2-bit deltas.
    const int n = rec.numBits + 2;
    if (straight) {
        rec.kind = ShapeRecord::Straight;
        // A set bit means both deltas follow. Otherwise one more bit picks the axis: 1 vertical, 0
        // horizontal.
        if (r.U(1)) {
            rec.x = r.S(n);
            rec.y = r.S(n);
        } else if (r.U(1)) {
            rec.y = r.S(n);
        } else {
            rec.x = r.S(n);
        }
    } else {
        rec.kind = ShapeRecord::Curved;
        rec.cx = r.S(n);
        rec.cy = r.S(n);
        rec.ax = r.S(n);
        rec.ay = r.S(n);
    }
    return rec;
}

// Every record up to and including the end record.
inline std::vector<ShapeRecord> ReadShapeRecords(BitReader& r, int fillBits, int lineBits)
{
    std::vector<ShapeRecord> out;
    // Ends at the end record, or by the reader's exception if the bytes run out first.
    for (;;) {
        out.push_back(ReadShapeRecord(r, fillBits, lineBits));
        if (out.back().kind == ShapeRecord::End)
            return out;
    }
}

}  // namespace swf_test
