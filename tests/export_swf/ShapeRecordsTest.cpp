/*
 * Checks how the SWF writer packs shapes into bits, from single edges and style tables to outlines
 * and rectangle tags. The simplest calls are compared with exact bytes; the others are written to
 * a buffer and decoded with BitReader, so that a test can speak of deltas and flags. Edge records
 * hold offsets from the pen, so several tests add up the deltas and compare where the pen ends.
 * Style indexes have no fixed width, so Walk reads the two widths from the stream before it reads
 * the records. The last test drives the writer against the end of its buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "SwfBitReader.h"
#include "SwfTestSupport.h"

using namespace swf_test;

namespace {

class ShapeRecordBytes : public testing::TestWithParam<ByteCase> {};

// The expected text goes through FromHex and back through Hex, so the spacing used in the table
// below does not have to match what Hex prints.
TEST_P(ShapeRecordBytes, WriteExactBytes) { EXPECT_EQ(WrittenHex(GetParam()), Hex(FromHex(GetParam().bytes))); }

// Multi-byte values are little-endian: 300 is 0x012C, written 2C 01 after the FF that marks a long
// count. Colours keep red in the low byte and come with a transparency, so 0x00332211 with 0 gives
// 11 22 33 and alpha FF, while 255 gives alpha 00. WriteRect24 puts its second and third arguments
// in swapped order, as the format wants both x values first: 1, 2, 3, 4 are stored as 1, 3, 2, 4
// after the five-bit width 24. A zero translation still takes one bit per axis: 0, 0, 00001, 0, 0,
// padded to 02 00.
INSTANTIATE_TEST_SUITE_P(
    Swf, ShapeRecordBytes,
    testing::Values(
        // 1, 1, 0001, 0, 0, 001: n raised to 3.
        ByteCase{"OneTwipHorizontalEdge", [](CExportSwf& w) { w.WriteStraightEdge(1, 0); }, "C4 20"},
        // n = 4: 1, 1, 0010, 0, 0, 0101.
        ByteCase{"FiveTwipHorizontalEdge", [](CExportSwf& w) { w.WriteStraightEdge(5, 0); }, "C8 50"},
        // Zero length comes out vertical: 1, 1, 0001, 0, 1, 000.
        ByteCase{"ZeroEdgeIsVertical", [](CExportSwf& w) { w.WriteStraightEdge(0, 0); }, "C5 00"},
        ByteCase{"StyleCount254", [](CExportSwf& w) { w.WriteStyleCount(254); }, "FE"},
        ByteCase{"StyleCount255IsLong", [](CExportSwf& w) { w.WriteStyleCount(255); }, "FF FF 00"},
        ByteCase{"StyleCount300", [](CExportSwf& w) { w.WriteStyleCount(300); }, "FF 2C 01"},
        ByteCase{"SolidFill", [](CExportSwf& w) { w.WriteSolidFillStyle(0x00332211, 0); }, "00 11 22 33 FF"},
        ByteCase{"LineStyle", [](CExportSwf& w) { w.WriteLineStyle(60, 0x0000FF, 255); }, "3C 00 FF 00 00 00"},
        ByteCase{"IndexWidths", [](CExportSwf& w) { w.WriteStyleIndexWidths(1, 0); }, "10"},
        ByteCase{"EndRecord", [](CExportSwf& w) { w.WriteEndRecord(); }, "00"},
        // 0 11111 00001 0 0, no index bits with both widths 0.
        ByteCase{"NewStylesRecord", [](CExportSwf& w) { w.WriteNewStylesRecord(); }, "7C 20"},
        ByteCase{"Rect24", [](CExportSwf& w) { w.WriteRect24(1, 2, 3, 4); },
                 "C0 00 00 08 00 00 18 00 00 10 00 00 20"},
        ByteCase{"ClippedBitmapFill",
                 [](CExportSwf& w) { w.WriteBitmapFillStyle(true, 7, SwfMatrix::Translation(0, 0)); },
                 "41 07 00 02 00"}),
    ByteCaseName{});

TEST(ShapeRecords, MoveBeyondTheLimitIsClampedTo17Bits)
{
    BufferWriter w;
    w->WriteStyleChange(CExportSwf::kStyleMoveTo, 70000, -70000);
    BitReader r(w.Written());
    ShapeRecord rec = ReadShapeRecord(r, 0, 0);
    EXPECT_EQ(rec.kind, ShapeRecord::StyleChange);
    // A signed 17-bit field reaches from -65536 to 65535, but the clamp is symmetric, so -70000
    // becomes -65535 and not -65536.
    EXPECT_EQ(rec.moveBits, 17);
    EXPECT_EQ(rec.x, 65535);
    EXPECT_EQ(rec.y, -65535);
}

TEST(ShapeRecords, LongStraightEdgesAreSplitAndEndAtTheirEnd)
{
    struct Case {
        int x, y;
    };
    // The cases cover each axis, both signs and a lopsided diagonal. 200001 needs at least four
    // pieces, since three of 65535 reach only 196605, and the 3 on the other axis must not be lost
    // or counted twice when it is shared among them.
    for (Case c : {Case{70000, 0}, Case{0, -70000}, Case{200001, 3}, Case{-131071, 131070}}) {
        BufferWriter w;
        w->WriteLineTo(c.x, c.y);
        w->WriteEndRecord();
        BitReader r(w.Written());
        int x = 0, y = 0, pieces = 0;
        for (const ShapeRecord& rec : ReadShapeRecords(r, 0, 0)) {
            if (rec.kind != ShapeRecord::Straight)
                continue;
            // The format stores the delta width less two in four bits, so 15 stands for the widest
            // delta, 17 bits.
            EXPECT_LE(rec.numBits, 15);
            x += rec.x;
            y += rec.y;
            ++pieces;
        }
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_GE(pieces, 2);
    }
}

TEST(ShapeRecords, CurveDeltasAreClampedAndThePenFollows)
{
    BufferWriter w;
    w->WriteCurveTo(100, 80000, 200, 80000);
    // The points passed in are absolute, while the record holds deltas. The pen has to stop where
    // the clamped record really ends, at 65535; if it went on to the requested 80000, the next
    // relative edge would be off by 14465 twips.
    EXPECT_EQ(w->m_PenX, 200);
    EXPECT_EQ(w->m_PenY, 65535);
    BitReader r(w.Written());
    ShapeRecord rec = ReadShapeRecord(r, 0, 0);
    EXPECT_EQ(rec.kind, ShapeRecord::Curved);
    EXPECT_EQ(rec.cy, 65535);
    // The anchor is stored relative to the control point, not to the pen: 200 - 100 = 100.
    EXPECT_EQ(rec.ax, 100);
}

TEST(ShapeRecords, GradientKeepsFifteenRecordsFromVersion8AndEightBefore)
{
    // Twenty bands are more than either limit, so both versions have to cut the list.
    std::vector<SwfGradientRecord> bands(20);
    for (int version : {7, 8}) {
        BufferWriter w(version);
        w->WriteGradientFillStyle(false, SwfMatrix::Translation(0, 0), bands);
        Bytes b = w.Written();
        ASSERT_GE(b.size(), 4u);
        EXPECT_EQ(b[0], 0x10);
        EXPECT_EQ(b[3], version >= 8 ? 15 : 8);
        // The four bytes ahead of the bands are the fill type, a two-byte matrix for the zero
        // translation, and the band count. Each band takes five bytes, its position and RGBA,
        // which gives 79 bytes for version 8 and 44 for version 7.
        EXPECT_EQ(b.size(), 4u + (version >= 8 ? 15u : 8u) * 5u);
    }
}

// A closed square walked clockwise from the top.
SwfOutline Square(bool stored, bool closed, bool filled, bool lined)
{
    SwfOutline o;
    o.Vertices = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // When false, WriteOutline walks the same vertices from the last one back to the first.
    o.StoredOrder = stored;
    o.Closed = closed;
    o.Filled = filled;
    o.Lined = lined;
    return o;
}

std::vector<ShapeRecord> Walk(const SwfOutline& o, int fills, int lines)
{
    // A fresh writer has its pen at the origin and no style selected, so the records depend on the
    // outline alone.
    BufferWriter w;
    w->WriteStyleIndexWidths(fills, lines);
    w->WriteOutline(o);
    w->WriteEndRecord();
    Bytes bytes = w.Written();
    BitReader r(bytes);
    // The widths are taken from the stream, not from the arguments: fills and lines are counts of
    // styles, while the reader needs the number of bits each index takes.
    const int fillBits = static_cast<int>(r.U(4));
    const int lineBits = static_cast<int>(r.U(4));
    return ReadShapeRecords(r, fillBits, lineBits);
}

TEST(ShapeOutline, FilledWithoutLineSelectsFillOnly)
{
    auto recs = Walk(Square(true, true, true, false), 1, 0);
    // One style change, three edges between the four vertices, the closing edge and the end
    // record.
    ASSERT_EQ(recs.size(), 6u);
    EXPECT_EQ(recs[0].flags, CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo);
    EXPECT_EQ(recs[0].fill1, 1);
    EXPECT_EQ(recs[1].kind, ShapeRecord::Straight);
    EXPECT_EQ(recs[1].x, 100);
    EXPECT_EQ(recs[4].y, -100);  // the closing edge back up
}

TEST(ShapeOutline, ReverseOrderStartsFromTheLastVertex)
{
    auto recs = Walk(Square(false, true, true, false), 1, 0);
    // The walk is (0, 100), (100, 100), (100, 0), (0, 0), so the move goes to the last vertex of
    // the list.
    EXPECT_EQ(recs[0].x, 0);
    EXPECT_EQ(recs[0].y, 100);
    EXPECT_EQ(recs[1].x, 100);  // to (100, 100)
    EXPECT_EQ(recs[1].y, 0);
}

TEST(ShapeOutline, OpenOutlineSwitchesTheLineOffBeforeItsClosingEdge)
{
    auto recs = Walk(Square(true, false, true, true), 1, 1);
    // One record more than the closed square has: the style change that drops the line. The
    // closing edge itself is still written, because the fill needs a closed contour even where no
    // line may show.
    ASSERT_EQ(recs.size(), 7u);
    EXPECT_EQ(recs[0].line, 1);
    EXPECT_EQ(recs[4].kind, ShapeRecord::StyleChange);
    // Only the line changes here; a fill flag in this record would touch the selection that the
    // closing edge still depends on.
    EXPECT_EQ(recs[4].flags, CExportSwf::kStyleLineStyle);
    EXPECT_EQ(recs[4].line, 0);
    EXPECT_EQ(recs[5].kind, ShapeRecord::Straight);
}

TEST(ShapeOutline, RestartMovesAndCurvesUseTheSegmentVertex)
{
    SwfOutline o = Square(true, true, true, false);
    // The curve data sits on the vertex where the segment ends, so this bends the segment from
    // (100, 0) to (100, 100).
    o.Vertices[2].Curve = true;
    o.Vertices[2].ControlX = 150;
    o.Vertices[2].ControlY = 50;
    // The last value starts a new contour at this vertex, which must give a move instead of an
    // edge from (0, 100).
    o.Vertices.push_back({500, 500, 0, 0, false, true});
    o.Vertices.push_back({600, 500});
    auto recs = Walk(o, 1, 0);
    EXPECT_EQ(recs[2].kind, ShapeRecord::Curved);
    // From the pen at (100, 0) to the control point (150, 50) is (50, 50), and from there to the
    // anchor (100, 100) is (-50, 50).
    EXPECT_EQ(recs[2].cx, 50);
    EXPECT_EQ(recs[2].cy, 50);
    EXPECT_EQ(recs[2].ax, -50);
    EXPECT_EQ(recs[2].ay, 50);
    EXPECT_EQ(recs[4].kind, ShapeRecord::Straight);  // the first contour closes
    EXPECT_EQ(recs[5].kind, ShapeRecord::StyleChange);
    // The fill picked by the first record stays in force across the move, so it is not selected
    // again.
    EXPECT_EQ(recs[5].flags, CExportSwf::kStyleMoveTo);
    EXPECT_EQ(recs[5].x, 500);
}

// Replays the records: every contour must end where it began, or the
// player joins it to the next one and draws a bridge across the hole.
struct ContourWalk {
    // Each entry is the pen's position less the contour's start, so a closed contour gives {0, 0}
    // and any other value is the size of the gap.
    std::vector<std::pair<int, int>> ends;    // pen, then the contour's start, at each move and at the end
    std::vector<bool> linedClosing;           // whether each closing edge carried the line
};

// Takes the line index in force before the first record, then follows the pen and the line through
// the records. A contour has no end record of its own: it is finished by the next move, or by the
// end of the list.
ContourWalk Contours(const std::vector<ShapeRecord>& recs, int firstLine)
{
    ContourWalk walk;
    int penX = 0, penY = 0, startX = 0, startY = 0, line = firstLine;
    bool started = false;
    for (const ShapeRecord& r : recs) {
        if (r.kind == ShapeRecord::StyleChange) {
            if (r.flags & CExportSwf::kStyleLineStyle)
                line = r.line;
            if (r.flags & CExportSwf::kStyleMoveTo) {
                // The first move opens a contour without finishing one, so there is nothing to
                // record yet.
                if (started)
                    walk.ends.push_back({penX - startX, penY - startY});
                penX = startX = r.x;
                penY = startY = r.y;
                started = true;
            }
        } else if (r.kind == ShapeRecord::Straight) {
            penX += r.x;
            penY += r.y;
            // A straight edge that lands on the contour's start counts as its closing edge. An
            // edge of zero length written after a contour had already closed would be counted a
            // second time, which the size of this list gives away.
            if (penX == startX && penY == startY)
                walk.linedClosing.push_back(line != 0);
        } else if (r.kind == ShapeRecord::Curved) {
            // The anchor delta starts at the control point, so both deltas together move the pen.
            penX += r.cx + r.ax;
            penY += r.cy + r.ay;
        }
    }
    // No move follows the last contour, so its gap is recorded here.
    walk.ends.push_back({penX - startX, penY - startY});
    return walk;
}

TEST(ShapeOutline, EachContourClosesOnItsOwnFirstPoint)
{
    struct Case {
        const char* name;
        bool closed, lined, selfClosed;
    };
    for (const Case& c : {Case{"filled square with a hole", true, false, false},
                          Case{"contours that repeat their first point", true, false, true},
                          Case{"open outline with a line", false, true, false}}) {
        SCOPED_TRACE(c.name);
        SwfOutline o = Square(true, c.closed, true, c.lined);
        // Repeats the outer square's first point, so its own last edge closes it and WriteOutline
        // must not add another.
        if (c.selfClosed)
            o.Vertices.push_back({0, 0});
        // The inner square runs against the direction of the outer one, as a hole does. The first
        // pair is spelled out because it gives the braced ones after it their type.
        for (auto [x, y] : {std::pair{30, 30}, {30, 70}, {70, 70}, {70, 30}})
            o.Vertices.push_back({x, y, 0, 0, false, x == 30 && y == 30});
        if (c.selfClosed)
            o.Vertices.push_back({30, 30});
        const ContourWalk walk = Contours(Walk(o, 1, c.lined ? 1 : 0), c.lined ? 1 : 0);
        EXPECT_EQ(walk.ends, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
        // Two contours, hence two closing edges. In all three cases the expected value is false:
        // either there is no line, or the outline is open and the line is dropped first.
        EXPECT_EQ(walk.linedClosing, std::vector<bool>(2, c.closed && c.lined));
        if (c.lined) {
            // The inner square's own edges keep the line.
            auto recs = Walk(o, 1, 1);
            // The search skips record 0, which is the outer square's own move. The move found must
            // select the line again, as it was switched off for the closing edge before it;
            // otherwise the inner square would lose its outline.
            const auto move = std::find_if(recs.begin() + 1, recs.end(), [](const ShapeRecord& r) {
                return r.kind == ShapeRecord::StyleChange && (r.flags & CExportSwf::kStyleMoveTo);
            });
            ASSERT_NE(move, recs.end());
            EXPECT_EQ(move->flags & CExportSwf::kStyleLineStyle, CExportSwf::kStyleLineStyle);
            EXPECT_EQ(move->line, 1);
        }
    }
}

TEST(ShapeOutline, NoVerticesWritesNothing)
{
    BufferWriter w;
    w->WriteOutline(SwfOutline{});
    // Without a first vertex there is nowhere to move to, so not even a style change may come out.
    EXPECT_TRUE(w.Written().empty());
}

// 100 x 50 pixels at (10, 20): bounds 150..2250 by 350..1450, a move to
// (200, 400), then edges of 2000, 1000, -2000, -1000.
TEST(RectShapes, BitmapRectangle)
{
    BufferWriter w;
    w->WriteBitmapRectShape(3, 9, 10, 20, 110, 70, 0, 0);
    w->FlushBits();
    Bytes b = w.Written();
    BitReader r(b);
    EXPECT_EQ(r.UI16() >> 6, 2);  // short header, code 2
    EXPECT_EQ(r.UI16(), 3);
    const int nbits = static_cast<int>(r.U(5));
    // The bounds lie 50 twips outside the rectangle on each side: 10 * 20 - 50 = 150 and 110 * 20
    // + 50 = 2250.
    EXPECT_EQ(r.S(nbits), 150);
    EXPECT_EQ(r.S(nbits), 2250);
    EXPECT_EQ(r.S(nbits), 350);
    EXPECT_EQ(r.S(nbits), 1450);
    EXPECT_EQ(r.UI8(), 1);
    EXPECT_EQ(r.UI8(), 0x41);
    EXPECT_EQ(r.UI16(), 9);
    r.Align();
    EXPECT_EQ(r.U(1), 1u);  // scale 20.0
    const int sbits = static_cast<int>(r.U(5));
    // Scales are 16.16 fixed point, so 20.0 is 20 * 65536: one bitmap pixel covers 20 twips.
    EXPECT_EQ(r.S(sbits), 1310720);
    EXPECT_EQ(r.S(sbits), 1310720);
    EXPECT_EQ(r.U(1), 0u);
    const int tbits = static_cast<int>(r.U(5));
    EXPECT_EQ(r.S(tbits), 200);
    EXPECT_EQ(r.S(tbits), 400);
    EXPECT_EQ(r.UI8(), 1);
    EXPECT_EQ(r.UI16(), 20);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.UI8(), 0);  // RGB black, no alpha
    r.Align();
    EXPECT_EQ(r.U(4), 1u);
    EXPECT_EQ(r.U(4), 1u);
    auto recs = ReadShapeRecords(r, 1, 1);
    ASSERT_EQ(recs.size(), 6u);
    // The line style is in the table, but no line flag is set here, so the rectangle is drawn
    // without a border.
    EXPECT_EQ(recs[0].flags, CExportSwf::kStyleFillStyle1 | CExportSwf::kStyleMoveTo);
    EXPECT_EQ(recs[0].x, 200);
    EXPECT_EQ(recs[0].y, 400);
    EXPECT_EQ(recs[0].fill1, 1);
    EXPECT_EQ(recs[1].x, 2000);
    EXPECT_EQ(recs[2].y, 1000);
    EXPECT_EQ(recs[3].x, -2000);
    EXPECT_EQ(recs[4].y, -1000);
}

TEST(RectShapes, WhiteRectangleIsInStageTwips)
{
    BufferWriter w;
    // The arguments run left, right, top, bottom, unlike those of WriteBitmapRectShape above, yet
    // they give the same bounds.
    w->WriteWhiteRectShape(4, 10, 110, 20, 70);
    w->FlushBits();
    Bytes b = w.Written();
    BitReader r(b);
    EXPECT_EQ(r.UI16() >> 6, 32);
    EXPECT_EQ(r.UI16(), 4);
    const int nbits = static_cast<int>(r.U(5));
    EXPECT_EQ(r.S(nbits), 150);
    EXPECT_EQ(r.S(nbits), 2250);
    EXPECT_EQ(r.S(nbits), 350);
    EXPECT_EQ(r.S(nbits), 1450);
    EXPECT_EQ(r.UI8(), 1);
    EXPECT_EQ(r.UI8(), 0x00);
    EXPECT_EQ(r.UI8(), 0xFF);
}

// An edge record is written as one packed field; near the end of the buffer
// it must fail exactly where writing its fields one by one fails, and write
// the same bits where it does not.
TEST(ShapeRecords, PackedRecordsFailAtTheBufferLimitAsTheirFieldsDo)
{
    // A copy of the list: the array behind an initializer list ends with
    // the expression that made it, before the records run.
    auto fields = [](std::initializer_list<std::pair<int, int>> list) {
        return [list = std::vector<std::pair<int, int>>(list)](CExportSwf& w) {
            for (const auto& [value, width] : list)
                w.WriteBits(value, width);
        };
    };
    struct Record {
        const char* name;
        std::function<void(CExportSwf&)> packed, oneByOne;
    };
    // The field lists spell out what the packed calls must produce. The four-bit width is two less
    // than the delta's: 17 bits are stored as 15, and 300 needs 10 signed bits, stored as 8. The
    // curve's anchor (120000, 0) becomes (60000, 60000) from its control point. The lengths run
    // from 6 bits for the end record to 74 for the curve, so each record meets the limit at a
    // different offset.
    const Record records[] = {
        {"general edge", [](CExportSwf& w) { w.WriteStraightEdge(65535, -65535); },
         fields({{1, 1}, {1, 1}, {15, 4}, {1, 1}, {65535, 17}, {-65535, 17}})},
        {"vertical edge", [](CExportSwf& w) { w.WriteStraightEdge(0, 300); },
         fields({{1, 1}, {1, 1}, {8, 4}, {0, 1}, {1, 1}, {300, 10}})},
        {"curve", [](CExportSwf& w) { w.WriteCurveTo(60000, -60000, 120000, 0); },
         fields({{1, 1}, {0, 1}, {15, 4}, {60000, 17}, {-60000, 17}, {60000, 17}, {60000, 17}})},
        {"end record", [](CExportSwf& w) { w.WriteEndRecord(); }, fields({{0, 1}, {0, 5}})},
    };
    int failed = 0;
    for (const Record& record : records)
        for (int offset = CExportSwf::kBufferLimit - 10; offset < CExportSwf::kBufferLimit; ++offset)
            for (int used : {0, 1, 5, 8}) {
                SCOPED_TRACE(std::string(record.name) + " at " + std::to_string(offset) + ", " +
                             std::to_string(used) + " bits used");
                BufferWriter packed, oneByOne;
                // Puts both writers at the same place near the limit, with a partly used byte in
                // front of the record. The bits are a 1 followed by zeros, 10000 for five, so a
                // record that overwrote them would show in the comparison.
                for (BufferWriter* w : {&packed, &oneByOne}) {
                    (*w)->PushPosition(offset);
                    (*w)->WriteBits(0x80 >> (8 - used), used);
                }
                record.packed(*packed);
                record.oneByOne(*oneByOne);
                ASSERT_EQ(packed->Failed(), oneByOne->Failed());
                failed += packed->Failed();
                // After a failure only the flag has to agree; length and bytes are compared just
                // where both writers succeeded.
                if (!packed->Failed()) {
                    ASSERT_EQ(packed->GetLength(), oneByOne->GetLength());
                    ASSERT_EQ(0, std::memcmp(packed->Buffer() + offset, oneByOne->Buffer() + offset, 16));
                }
            }
    // Both sides of the limit were reached.
    EXPECT_GT(failed, 0);
    // Four records, ten offsets and four bit counts make 160 runs, and at least one of them must
    // have succeeded.
    EXPECT_LT(failed, 4 * 10 * 4);
}

}  // namespace
