// The inside of a shape: style arrays, style-change and edge records, the
// outline walk, and the two rectangles the movie writers add on their own.
#include <algorithm>
#include <cstdlib>

#include "format/swf/ExportSwf.h"

namespace {

// Writes the body of a SWF shape tag as bit-packed records. The order of calls matters: style
// arrays first, then WriteStyleIndexWidths, which fixes how many bits later records spend on a
// style index, then a style change that moves the pen, then the edges, and last the end record.
// Edges are stored as offsets, so m_PenX and m_PenY carry the position from one record to the
// next. WriteOutline and WriteOutlineWalk turn a vertex list into such records, and the two
// rectangle shapes go through the same calls.
int ClampCoordinate(int v) { return std::clamp(v, -CExportSwf::kMaxShapeCoordinate, CExportSwf::kMaxShapeCoordinate); }

// The bits of an edge record's fields: at least 3.
int EdgeBits(std::initializer_list<int> values)
{
    // Offsets 5 and -3 need 4 and 3 signed bits, so both are written in 4; the record then stores
    // 4 - 2 = 2 as its width field.
    int bits = 3;
    for (int v : values)
        bits = std::max(bits, CExportSwf::SignedBitCount(v));
    return bits;
}

// A record's fields gathered into as few WritePackedBits calls as hold them,
// the first in the highest bits, each cut to its width as WriteBits cuts it.
class PackedFields {
public:
    explicit PackedFields(CExportSwf& writer) : m_Writer(writer) {}
    PackedFields(const PackedFields&) = delete;
    PackedFields& operator=(const PackedFields&) = delete;
    // Whatever is still gathered goes out here, so a record is complete only once its PackedFields
    // is destroyed; for a temporary that is the end of the statement.
    ~PackedFields() { Flush(); }

    PackedFields& Add(int32_t value, int width)
    {
        // Style indexes of a shape without fills or lines have width 0 and so leave no trace in
        // the record.
        if (width <= 0)
            return *this;
        width = std::min(width, 32);
        // Flushing before the shift keeps m_Bits within 56 bits: with 50 held, a 17-bit field
        // would make 67, so the 50 go out first.
        if (m_Count + width > kMostBits)
            Flush();
        // The mask strips the sign extension of negative values: -3 in 5 bits becomes 11101. It is
        // built in 64 bits because a width of 32 would overflow a 32-bit shift.
        m_Bits = m_Bits << width | (static_cast<uint32_t>(value) & ((uint64_t(1) << width) - 1));
        m_Count += width;
        m_Last = width;
        return *this;
    }

private:
    static constexpr int kMostBits = 56;
    void Flush()
    {
        if (m_Count > 0)
            m_Writer.WritePackedBits(m_Bits, m_Count, m_Last);
        m_Bits = 0;
        m_Count = 0;
    }

    CExportSwf& m_Writer;
    uint64_t m_Bits = 0;
    int m_Count = 0;
    int m_Last = 0;
};

}  // namespace

void CExportSwf::WriteStyleCount(int count)
{
    // 255 is the escape that announces a 16-bit count, so 254 takes one byte while 255 itself
    // already needs three.
    if (count < 255) {
        WriteUI8(count);
    } else {
        WriteUI8(255);
        WriteUI16(count);
    }
}

void CExportSwf::WriteSolidFillStyle(unsigned color, int transparency)
{
    WriteUI8(0x00);
    WriteRGBA(color, transparency);
}

void CExportSwf::WriteGradientFillStyle(bool radial, const SwfMatrix& matrix,
                                        const std::vector<SwfGradientRecord>& records)
{
    WriteUI8(radial ? 0x12 : 0x10);
    WriteMatrix(matrix);
    // The count byte and the loop share this capped value, so surplus records are dropped from the
    // end and the count still matches what follows.
    const int count = std::min(static_cast<int>(records.size()), GradientRecordLimit());
    WriteUI8(count);
    for (int i = 0; i < count; ++i) {
        WriteUI8(std::clamp(records[i].Ratio, 0, 255));
        WriteRGBA(records[i].Color, records[i].Transparency);
    }
}

void CExportSwf::WriteBitmapFillStyle(bool clipped, int bitmapId, const SwfMatrix& matrix)
{
    WriteUI8(clipped ? 0x41 : 0x40);
    WriteUI16(bitmapId);
    WriteMatrix(matrix);
}

void CExportSwf::WriteLineStyle(int width, unsigned color, int transparency)
{
    WriteUI16(width);
    WriteRGBA(color, transparency);
}

void CExportSwf::WriteStyleIndexWidths(int fillCount, int lineCount)
{
    // Index 0 means no style and real styles count from 1, so the width must hold the count
    // itself: 4 fills need 3 bits, not 2. Every later style change relies on these two members.
    m_FillBits = UnsignedBitCount(static_cast<uint32_t>(std::max(fillCount, 0)));
    m_LineBits = UnsignedBitCount(static_cast<uint32_t>(std::max(lineCount, 0)));
    FlushBits();
    WriteBits(m_FillBits, 4);
    WriteBits(m_LineBits, 4);
}

void CExportSwf::WriteStyleChange(int flags, int moveX, int moveY, int fillStyle0, int fillStyle1, int lineStyle)
{
    PackedFields fields(*this);
    fields.Add(0, 1).Add(flags & 0x1F, 5);
    if (flags & kStyleMoveTo) {
        moveX = ClampCoordinate(moveX);
        moveY = ClampCoordinate(moveY);
        const int bits = std::max(SignedBitCount(moveX), SignedBitCount(moveY));
        fields.Add(bits, 5).Add(moveX, bits).Add(moveY, bits);
        // The pen takes the clamped position, so the next edge's offset starts where the move
        // really landed.
        m_PenX = moveX;
        m_PenY = moveY;
    }
    if (flags & kStyleFillStyle0)
        fields.Add(fillStyle0, m_FillBits);
    if (flags & kStyleFillStyle1)
        fields.Add(fillStyle1, m_FillBits);
    if (flags & kStyleLineStyle)
        fields.Add(lineStyle, m_LineBits);
}

void CExportSwf::WriteStraightEdge(int dx, int dy)
{
    // The width field has four bits, so at most 17 bits per offset can be expressed. Callers keep
    // the offsets in range and move the pen themselves.
    const int bits = EdgeBits({dx, dy});
    PackedFields fields(*this);
    fields.Add(1, 1).Add(1, 1).Add(bits - 2, 4);
    if (dx == 0)
        fields.Add(0, 1).Add(1, 1).Add(dy, bits);
    else if (dy == 0)
        fields.Add(0, 1).Add(0, 1).Add(dx, bits);
    else
        fields.Add(1, 1).Add(dx, bits).Add(dy, bits);
}

void CExportSwf::WriteLineTo(int x, int y)
{
    // The difference of two ints can exceed 32 bits, so it is taken in 64.
    const int64_t dx = static_cast<int64_t>(x) - m_PenX;
    const int64_t dy = static_cast<int64_t>(y) - m_PenY;
    const int64_t longest = std::max(std::llabs(dx), std::llabs(dy));
    if (longest <= kMaxShapeCoordinate) {
        WriteStraightEdge(static_cast<int>(dx), static_cast<int>(dy));
        m_PenX = x;
        m_PenY = y;
        return;
    }
    const int64_t pieces = (longest + kMaxShapeCoordinate - 1) / kMaxShapeCoordinate;
    int64_t doneX = 0, doneY = 0;
    for (int64_t i = 1; i <= pieces; ++i) {
        // Each piece ends on the straight line, the last one on its end.
        const int64_t toX = dx * i / pieces, toY = dy * i / pieces;
        WriteStraightEdge(static_cast<int>(toX - doneX), static_cast<int>(toY - doneY));
        doneX = toX;
        doneY = toY;
    }
    m_PenX = x;
    m_PenY = y;
}

void CExportSwf::WriteCurveTo(int controlX, int controlY, int x, int y)
{
    const int cdx = ClampCoordinate(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(controlX) - m_PenX,
                                                                        INT32_MIN, INT32_MAX)));
    const int cdy = ClampCoordinate(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(controlY) - m_PenY,
                                                                        INT32_MIN, INT32_MAX)));
    const int adx = ClampCoordinate(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(x) - controlX,
                                                                        INT32_MIN, INT32_MAX)));
    const int ady = ClampCoordinate(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(y) - controlY,
                                                                        INT32_MIN, INT32_MAX)));
    const int bits = EdgeBits({cdx, cdy, adx, ady});
    PackedFields(*this).Add(1, 1).Add(0, 1).Add(bits - 2, 4).Add(cdx, bits).Add(cdy, bits).Add(adx, bits).Add(ady, bits);
    // The pen advances by the offsets as written, after clamping, so it stays where a player
    // reading the record would be.
    m_PenX += cdx + adx;
    m_PenY += cdy + ady;
}

void CExportSwf::WriteEndRecord()
{
    PackedFields(*this).Add(0, 1).Add(0, 5);
}

void CExportSwf::EndShapeTag()
{
    WriteEndRecord();
    EndTag();
}

void CExportSwf::WriteNewStylesRecord()
{
    // All five state flags are set, so the new style arrays and their index widths must follow
    // this record. The three indexes here still use the old widths, and the move to 0,0 is why the
    // pen is reset.
    PackedFields(*this).Add(0, 1).Add(0x1F, 5).Add(1, 5).Add(0, 1).Add(0, 1).Add(0, m_FillBits).Add(0, m_FillBits).Add(
        0, m_LineBits);
    m_PenX = m_PenY = 0;
}

void CExportSwf::WriteRect24(int left, int top, int right, int bottom)
{
    // SWF stores a rectangle as left, right, top, bottom, unlike the parameter order. The fixed
    // width makes it 101 bits long whatever the coordinates.
    WriteBits(24, 5);
    WriteBits(left, 24);
    WriteBits(right, 24);
    WriteBits(top, 24);
    WriteBits(bottom, 24);
}

int CExportSwf::OutlineStartIndex(const SwfOutline& outline)
{
    // An empty outline has no valid start, so callers test for that before using the index.
    return outline.StoredOrder ? 0 : static_cast<int>(outline.Vertices.size()) - 1;
}

void CExportSwf::WriteOutline(const SwfOutline& outline)
{
    if (outline.Vertices.empty())
        return;
    const SwfOutlineVertex& start = outline.Vertices[OutlineStartIndex(outline)];
    int flags = kStyleFillStyle1 | kStyleMoveTo;
    if (outline.Lined)
        flags |= kStyleLineStyle;
    // An unfilled shape has no fill styles, so its fill index takes no bits.
    WriteStyleChange(flags, start.X, start.Y, 0, outline.Filled ? 1 : 0, 1);
    WriteOutlineWalk(outline, false, true, Contours::EachClosed);
}

bool CExportSwf::HasSeveralContours(const SwfOutline& outline)
{
    if (outline.Vertices.empty())
        return false;
    const SwfOutlineVertex* start = &outline.Vertices[OutlineStartIndex(outline)];
    // The start vertex is left out because the walk's opening move already begins a contour there;
    // only a restart elsewhere makes a second one.
    return std::any_of(outline.Vertices.begin(), outline.Vertices.end(),
                       [&](const SwfOutlineVertex& v) { return &v != start && v.Restart; });
}

void CExportSwf::WriteOutlineWalk(const SwfOutline& outline, bool restartsAsEdges, bool lineOffWhenOpen,
                                  Contours closing)
{
    const int count = static_cast<int>(outline.Vertices.size());
    if (count == 0)
        return;
    const int start = OutlineStartIndex(outline);
    // With several contours each one closes on its own first point, as the
    // stage draws it; a closing edge back to vertex 0 would bridge a hole.
    const bool contours = closing != Contours::ClosedAtStart && !restartsAsEdges && HasSeveralContours(outline);
    // An open outline still needs its closing edge to bound the fill, but that edge must not be
    // stroked, so line style 0 is selected before it.
    const bool lineOff = !outline.Closed && lineOffWhenOpen;
    int contourStart = start;
    auto closeContour = [&] {
        const SwfOutlineVertex& first = outline.Vertices[contourStart];
        // A contour that already ended on its first point needs no edge, except in
        // EachClosedAlways, which writes even a zero-length one.
        if (closing != Contours::EachClosedAlways && m_PenX == first.X && m_PenY == first.Y)
            return;
        if (lineOff)
            WriteStyleChange(kStyleLineStyle, 0, 0, 0, 0, 0);
        WriteLineTo(first.X, first.Y);
    };
    for (int i = 1; i <= count; ++i) {
        // The last step is the closing one. With 4 vertices, stored order visits 1, 2, 3 and then
        // 4, which is past the end; reverse order visits 2, 1, 0 and then -1.
        int target = outline.StoredOrder ? i : count - 1 - i;
        if (target == count || target == -1) {
            if (contours) {
                closeContour();
                return;
            }
            target = start;
            if (lineOff)
                WriteStyleChange(kStyleLineStyle, 0, 0, 0, 0, 0);
        }
        const SwfOutlineVertex& to = outline.Vertices[target];
        // A vertex holds the curve data of the edge that leads to it in stored order. Walking
        // backwards from 3 to 2, that data sits on 3; the modulo makes the closing edge read
        // vertex 0.
        const SwfOutlineVertex& segment = outline.StoredOrder ? to : outline.Vertices[(target + 1) % count];
        if (to.Restart && !restartsAsEdges) {
            if (contours)
                closeContour();
            // The line switched off for the closing edge comes back with the move.
            const bool lineBack = contours && lineOff && outline.Lined;
            WriteStyleChange(kStyleMoveTo | (lineBack ? kStyleLineStyle : 0), to.X, to.Y, 0, 0, 1);
            contourStart = target;
        } else if (segment.Curve) {
            WriteCurveTo(segment.ControlX, segment.ControlY, to.X, to.Y);
        } else {
            WriteLineTo(to.X, to.Y);
        }
    }
}

void CExportSwf::BeginDefineShape3(int id, int left, int top, int right, int bottom)
{
    BeginTag(kSwfTagDefineShape3);
    WriteUI16(id);
    WriteRect(left, top, right, bottom);
}

namespace {

// The four corners of a rectangle walked clockwise from the top-left one,
// with fill style 1 selected and no line.
void WriteRectangleEdges(CExportSwf& w, int left, int top, int right, int bottom)
{
    // Both callers have just written one fill and one line style, so each index takes one bit.
    // This must come after those arrays.
    w.WriteStyleIndexWidths(1, 1);
    w.WriteStyleChange(CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo, left, top, 0, 1);
    w.WriteLineTo(right, top);
    w.WriteLineTo(right, bottom);
    w.WriteLineTo(left, bottom);
    w.WriteLineTo(left, top);
    w.EndShapeTag();
}

}  // namespace

void CExportSwf::WriteBitmapRectShape(int id, int bitmapId, float left, float top, float right, float bottom, int x0,
                                      int y0)
{
    BeginTag(kSwfTagDefineShape);
    WriteUI16(id);
    const auto l = static_cast<int>(left * 20.0f), t = static_cast<int>(top * 20.0f);
    const auto r = static_cast<int>(right * 20.0f), b = static_cast<int>(bottom * 20.0f);
    // The origin is in twips, 20 to a pixel, and the bounds get 50 twips of margin: left 10 with
    // x0 100 gives 200 - 100 - 50 = 50.
    WriteRect(l - x0 - 50, t - y0 - 50, r - x0 + 50, b - y0 + 50);
    WriteStyleCount(1);
    // 1310720 is 20 * 65536, a scale of 20.0 in 16.16 fixed point, so one bitmap pixel covers 20
    // twips, and the offset puts the bitmap's corner on the rectangle's.
    SwfMatrix matrix{1310720, 0, 0, 1310720, l - x0, t - y0};
    WriteBitmapFillStyle(true, bitmapId, matrix);
    WriteStyleCount(1);
    WriteUI16(20);
    // DefineShape colours have no alpha byte, so WriteLineStyle, which writes RGBA, cannot be used
    // here.
    WriteRGB(0);
    WriteRectangleEdges(*this, Twips(left) - x0, Twips(top) - y0, Twips(right) - x0, Twips(bottom) - y0);
}

// Mind the parameter order: left, right, top, bottom, where WriteBitmapRectShape takes left, top,
// right, bottom.
void CExportSwf::WriteWhiteRectShape(int id, float left, float right, float top, float bottom)
{
    const auto l = static_cast<int>(left * 20.0f), t = static_cast<int>(top * 20.0f);
    const auto r = static_cast<int>(right * 20.0f), b = static_cast<int>(bottom * 20.0f);
    BeginDefineShape3(id, l - 50, t - 50, r + 50, b + 50);
    WriteStyleCount(1);
    WriteSolidFillStyle(0xFFFFFF, 0);
    WriteStyleCount(1);
    WriteLineStyle(20, 0, 0);
    WriteRectangleEdges(*this, Twips(left), Twips(top), Twips(right), Twips(bottom));
}
