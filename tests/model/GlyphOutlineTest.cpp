// The replay of native outline buffers, made by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/font/Glyph.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

using Buffer = std::vector<std::uint8_t>;

// Writes the low byte first, as the native buffers store their numbers.
void Put16(Buffer& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Buffer& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A point in whole units as 16.16.
struct Pt {
    int x, y;
};

// A whole unit is 65536, so 10 is stored as 0x000A0000. Negative values wrap to two's complement
// in the cast: -5 becomes 0xFFFB0000.
void PutPoint(Buffer& b, Pt p)
{
    Put32(b, static_cast<std::uint32_t>(p.x * 65536));
    Put32(b, static_cast<std::uint32_t>(p.y * 65536));
}

// Type 1 is a run of lines, 2 a quadratic spline and 3 a cubic one. The points exclude the
// starting point, which is the contour's start or the last point of the previous record.
struct Record {
    unsigned type;
    std::vector<Pt> points;
};

// One contour: its header with the size written in, then the records.
Buffer Contour(Pt start, const std::vector<Record>& records)
{
    // Byte layout: size at 0, type at 4, start point at 8, then the first record with its type at
    // 16, its point count at 18 and its points from 20. The damage test below overwrites bytes by
    // these offsets.
    Buffer b;
    // Holds the place of the size, which is known only after the records are written and is
    // patched in at the end. It covers the header too: one line point gives 16 + 4 + 8 = 28.
    Put32(b, 0);
    Put32(b, 24);
    PutPoint(b, start);
    for (const Record& r : records) {
        Put16(b, r.type);
        Put16(b, static_cast<unsigned>(r.points.size()));
        for (Pt p : r.points)
            PutPoint(b, p);
    }
    const auto size = static_cast<std::uint32_t>(b.size());
    for (int i = 0; i < 4; ++i)
        b[static_cast<size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    return b;
}

// Takes the first buffer by value, so the caller's copy can be used again.
Buffer Join(Buffer a, const Buffer& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A character outline on its own definition, filled by a buffer.
struct Built {
    // The members are ready before this body runs, in declaration order. The definition must stay
    // declared ahead of the outline that points at it.
    explicit Built(const Buffer& buffer)
    {
        glyph.SetOutline('A', buffer, {});
        result = glyph.BuildShape(outline);
    }
    CGlyphParent definition{"A"};
    CCharGlyph outline{&definition, 'A', 0, 1, 0, 1};
    CGlyph glyph;
    int result = 0;
};

TEST(GlyphOutline, AQuadraticSplineImpliesItsMidPoints)
{
    // S, then P0, P1, P2.
    Built b(Contour({0, 0}, {{2, {{10, 0}, {20, 10}, {0, 20}}}}));
    ASSERT_EQ(b.result, 1);
    // S, two curves, the closing line to S dropped with the single contour.
    ASSERT_EQ(b.outline.GetVertexCount(), 3);
    const CVertexByFrame* first = b.outline.GetVertexAt(1);
    ASSERT_TRUE(first->IsCurve());
    // The end point is the middle of P0 and P1, (10 + 20) / 2 = 15 and (0 + 10) / 2 = 5, with P0
    // as control. Heights change sign because the buffer counts upward and the outline downward.
    EXPECT_FLOAT_EQ(first->GetX(), 15);
    EXPECT_FLOAT_EQ(first->GetY(), -5);
    EXPECT_FLOAT_EQ(first->GetControlX(), 10);
    EXPECT_FLOAT_EQ(first->GetControlY(), 0);
    const CVertexByFrame* second = b.outline.GetVertexAt(2);
    EXPECT_FLOAT_EQ(second->GetX(), 0);
    EXPECT_FLOAT_EQ(second->GetY(), -20);
    EXPECT_FLOAT_EQ(second->GetControlX(), 20);
    EXPECT_FLOAT_EQ(second->GetControlY(), -10);
    EXPECT_TRUE(b.outline.GetVertexAt(0)->IsRestart() == false);
}

TEST(GlyphOutline, TwoContoursKeepTheirClosingPointsOneDropsIt)
{
    const Buffer square = Contour({0, 0}, {{1, {{10, 0}, {10, 10}, {0, 10}}}});
    Built one(square);
    ASSERT_EQ(one.result, 1);
    // The start and three line points; the return to the start is left out.
    EXPECT_EQ(one.outline.GetVertexCount(), 4);

    Built two(Join(square, Contour({20, 0}, {{1, {{30, 0}, {30, 10}}}})));
    ASSERT_EQ(two.result, 1);
    // The square now keeps its closing point and takes indices 0 to 4. The second contour begins
    // with a restart at 5, adds two lines and closes at 8 on its own start, x = 20.
    ASSERT_EQ(two.outline.GetVertexCount(), 9);
    EXPECT_FLOAT_EQ(two.outline.GetVertexAt(4)->GetX(), 0);
    EXPECT_TRUE(two.outline.GetVertexAt(5)->IsRestart());
    EXPECT_FLOAT_EQ(two.outline.GetVertexAt(8)->GetX(), 20);
}

TEST(GlyphOutline, CubicRecordsBecomeCurvesEndingOnTheirPoints)
{
    Built b(Contour({0, 0}, {{3, {{0, 10}, {10, 10}, {10, 0}}}, {1, {{5, -5}}}}));
    ASSERT_EQ(b.result, 1);
    // S, two halves of the cubic, the line; the closing line dropped.
    ASSERT_EQ(b.outline.GetVertexCount(), 4);
    // The curve's midpoint at t = 1/2: x = (0 + 0 + 30 + 10) / 8 = 5 and y = (0 + 30 + 30 + 0) / 8
    // = 7.5, stored negated.
    EXPECT_FLOAT_EQ(b.outline.GetVertexAt(1)->GetX(), 5);
    EXPECT_FLOAT_EQ(b.outline.GetVertexAt(1)->GetY(), -7.5f);
    EXPECT_FLOAT_EQ(b.outline.GetVertexAt(2)->GetX(), 10);
    EXPECT_FLOAT_EQ(b.outline.GetVertexAt(3)->GetY(), 5);
}

TEST(GlyphOutline, BlanksAndDamagedBuffersGiveNoPoints)
{
    // An empty buffer is a valid blank and succeeds, unlike the glyph further down that was never
    // given an outline.
    Built blank(Buffer{});
    EXPECT_EQ(blank.result, 1);
    EXPECT_EQ(blank.outline.GetVertexCount(), 0);

    Buffer zeroSize = Contour({0, 0}, {{1, {{10, 0}}}});
    zeroSize[0] = 0;
    Buffer pastTheEnd = Contour({0, 0}, {{1, {{10, 0}, {10, 10}}}});
    // 200 points would need 1600 bytes in a contour of 36.
    pastTheEnd[18] = 200;  // the record's point count
    Buffer wrongType = Contour({0, 0}, {{1, {{10, 0}}}});
    wrongType[4] = 25;
    Buffer tooLong = Join(Contour({0, 0}, {{1, {{10, 0}}}}), Contour({5, 5}, {{1, {{9, 9}}}}));
    ASSERT_GT(tooLong.size(), 4u);
    // The second contour still claims 28 bytes with 24 left. The first one is intact, yet no
    // points may come out: damage anywhere empties the whole result.
    tooLong.resize(tooLong.size() - 4);
    for (const Buffer& damaged : {zeroSize, pastTheEnd, wrongType, tooLong}) {
        Built b(damaged);
        EXPECT_EQ(b.result, 0);
        EXPECT_EQ(b.outline.GetVertexCount(), 0);
    }

    CGlyph empty;
    CGlyphParent definition("x");
    CCharGlyph outline(&definition, 'x', 0, 1, 0, 1);
    EXPECT_EQ(empty.BuildShape(outline), 0);
}

TEST(GlyphOutline, AngleZeroAsksForTheIdentity)
{
    CGlyph glyph;
    // The matrix is in 16.16 as well, so 65536 stands for 1. At 90 degrees the sine moves to eM12.
    const platform::MAT2 m = glyph.BuildTransform();
    EXPECT_EQ(m.eM11, 65536);
    EXPECT_EQ(m.eM12, 0);
    EXPECT_EQ(m.eM21, 0);
    EXPECT_EQ(m.eM22, 65536);
    glyph.SetAngle(90);
    EXPECT_EQ(glyph.BuildTransform().eM12, 65536);
    EXPECT_EQ(glyph.Load('A', nullptr, nullptr), false);
}

}  // namespace
