/*
 * Checks how outline points are flattened, emitted, tweened, hit-tested and stored as text
 * records. Two kinds run through the tests, a line point and a curve point with one control point;
 * both refer to a definition that may be shared and that counts its uses. Definitions are declared
 * before the points that use them, so that they are destroyed after them. Output goes into arrays
 * owned by the caller through a running count, which goes back to 0 before index 0 is read again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RecordTestSupport.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/vertex/AntiAlias.h"
#include "model/vertex/TweenVertex.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "platform/Messages.h"

namespace {

// The count starts at 0 on each call, so the result is the number of points this call wrote. Depth
// d gives at most 2^d points, 16 for the depth of 4 used below.
int Flatten(float scale, int depth, int factor, double x0, double y0, double cx, double cy, double x1, double y1,
            SubdividedPoint* out)
{
    int n = 0;
    CAntiAlias::Subdivide(scale, depth, factor, x0, y0, cx, cy, x1, y1, out, n);
    return n;
}

TEST(Subdivision, StopsAtDepthZeroOrASmallBoxAndHalvesOtherwise)
{
    SubdividedPoint p[64];
    // Depth 0: the end point alone.
    ASSERT_EQ(Flatten(1.0f, 0, 1, 0, 0, 50, 100, 100, 0, p), 1);
    EXPECT_EQ(p[0].x, 100.0);
    // W + H = 3 at factor 1, scale 1 (limit 8): not split.
    EXPECT_EQ(Flatten(1.0f, 4, 1, 0, 0, 1, 1, 2, 0, p), 1);
    // W + H = 11: split at scale 1 (limit 8), not at scale 3 (limit 12).
    EXPECT_GT(Flatten(1.0f, 4, 1, 0, 0, 5, 1, 10, 0, p), 1);
    EXPECT_EQ(Flatten(3.0f, 4, 1, 0, 0, 5, 1, 10, 0, p), 1);
    // Factor 2 at scale 1: limit 8, so 7 stays whole and 8 splits.
    EXPECT_EQ(Flatten(1.0f, 4, 2, 0, 0, 3, 1, 6, 0, p), 1);
    // Both ends lie on y = 0, so the height of 1 comes from the control point alone. Width 7 plus
    // height 1 is exactly the limit, and only a box below the limit stays whole.
    EXPECT_GT(Flatten(1.0f, 4, 2, 0, 0, 3, 1, 7, 0, p), 1);
    // A large straight segment splits to the depth bound, evenly spaced.
    ASSERT_EQ(Flatten(1.0f, 3, 1, 0, 0, 400, 0, 800, 0, p), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(p[i].x, 100.0 * (i + 1));
    ASSERT_EQ(Flatten(1.0f, 4, 1, 0, 0, 800, 0, 1600, 0, p), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(p[i].x, 100.0 * (i + 1));
}

TEST(Subdivision, FineSplitsTheFirstTimeFromFactorTimesOneAndRoundsToFloat)
{
    SubdividedPoint p[64];
    int n = 0;
    // Subdivide leaves this same curve whole, its box being 2 + 1 = 3 against a limit of 8. Here 3
    // reaches the first limit of 1, and the halves then fall under the ordinary limit, which gives
    // 2 points.
    CAntiAlias::SubdivideFine(1.0f, 4, 1, 0, 0, 1, 1, 2, 0, p, n);
    EXPECT_EQ(n, 2);
    n = 0;
    CAntiAlias::Subdivide(1.0f, 0, 1, 0, 0, 0, 0, 0.1, 0.0, p, n);
    // 0.1 has no exact binary form, so its float widened to double differs from the double 0.1.
    // Equality holds only if the point went through float.
    EXPECT_EQ(p[0].x, static_cast<double>(0.1f));
}

// The halving by its plain definition: split while the box (width plus
// height, by std::max and std::min of the three points) is not below the
// limit and depth is left, each half at one level less.
void HalveByDefinition(double limit, int depth, double x0, double y0, double cx, double cy, double x1, double y1,
                       std::vector<SubdividedPoint>& out)
{
    // The order inside the braces matters. std::max and std::min keep the earlier of equal values
    // and pass over a later NaN, but a NaN in first place stays: the maximum of {nan, 1, 2} is
    // NaN, that of {1, nan, 2} is 2.
    const double w = std::max({x1, x0, cx}) - std::min({x1, x0, cx});
    const double h = std::max({y1, y0, cy}) - std::min({y1, y0, cy});
    // A NaN sum is not below the limit, so such a box is split until the depth runs out; the depth
    // test alone ends it.
    if (depth <= 0 || w + h < limit) {
        // Only the end is written, since the start is already known or is the end of the piece
        // before. Rounding to float happens here, not in the halving.
        out.push_back({static_cast<float>(x1), static_cast<float>(y1)});
        return;
    }
    const double m1x = (x0 + cx) / 2, m1y = (y0 + cy) / 2;
    const double m2x = (cx + x1) / 2, m2y = (cy + y1) / 2;
    const double mx = (m1x + m2x) / 2, my = (m1y + m2y) / 2;
    HalveByDefinition(limit, depth - 1, x0, y0, m1x, m1y, mx, my, out);
    HalveByDefinition(limit, depth - 1, mx, my, m2x, m2y, x1, y1, out);
}

TEST(Subdivision, PointsAreThoseOfThePlainHalvingBitForBit)
{
    std::mt19937 random(125);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Ties, signed zeros, NaNs and infinities decide the box by which of
    // equal or unordered values the comparisons keep.
    const double special[] = {0.0, -0.0, 8.0, -8.0, nan, -nan, inf, -inf, 1e300, -1e300};
    // Depth reaches 17 at most, and 2^17 is the most points that depth can give.
    std::vector<SubdividedPoint> points(1 << 17);
    std::vector<SubdividedPoint> expected;
    for (int round = 0; round < 4000; ++round) {
        double c[6];
        for (double& v : c) {
            switch (random() % 4) {
                case 0: v = special[random() % std::size(special)]; break;
                case 1: v = std::uniform_real_distribution<double>(-20, 20)(random); break;
                case 2: v = std::uniform_real_distribution<double>(-5000, 5000)(random); break;
                // The cast comes before the subtraction because random() is unsigned and would
                // wrap below zero. Whole numbers from -4 to 4 make equal coordinates frequent.
                default: v = static_cast<double>(static_cast<int>(random() % 9) - 4); break;
            }
        }
        // Deeper than the callers' 4 (to the in-place stack's 16 and past it)
        // only where every coordinate is finite and small, so the boxes end.
        bool small = true;
        for (double v : c)
            small = small && std::isfinite(v) && std::fabs(v) <= 5000;
        // The usual depth runs from -1 to 5, so zero and negative depths are covered. Every
        // seventh round, if small, takes 16 for an even round number and 17 for an odd one.
        const int depth = small && round % 7 == 0 ? 16 + round % 2 : static_cast<int>(random() % 7) - 1;
        const float scale = std::array{0.5f, 1.0f, 2.9f, 7.0f}[random() % 4];
        const int factor = std::array{1, 4, 8}[random() % 3];
        // Cut to a whole number before the factor is applied: scale 2.9 gives 11, so factor 4
        // makes the limit 44 and not 46.4. At scale 1 or less, factor 1 gives 8 and factor 8 gives
        // 8 * 4 = 32.
        const int u = scale > 1.0f ? static_cast<int>(4.0f * scale) : (factor == 1 ? 8 : 4);
        const double limit = static_cast<double>(factor) * u;
        int n = 0;
        CAntiAlias::Subdivide(scale, depth, factor, c[0], c[1], c[2], c[3], c[4], c[5], points.data(), n);
        expected.clear();
        HalveByDefinition(limit, depth, c[0], c[1], c[2], c[3], c[4], c[5], expected);
        ASSERT_EQ(n, static_cast<int>(expected.size())) << "round " << round;
        for (int i = 0; i < n; ++i) {
            // Bits are compared because == calls a NaN unequal to itself and takes 0.0 and -0.0
            // for equal.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(points[i].x), std::bit_cast<std::uint64_t>(expected[i].x))
                << "round " << round << ", point " << i;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(points[i].y), std::bit_cast<std::uint64_t>(expected[i].y))
                << "round " << round << ", point " << i;
        }
    }
}

// GoogleTest builds a new fixture for each test, so the use counts, the restart flag and count
// start fresh every time.
struct EmitFixture : ::testing::Test {
    CLineVertexParent line{0};
    CSplineVertexParent curve{0};
    OutlinePoint points[64];
    int count = 0;
};

TEST_F(EmitFixture, LinePointIsRoundedHalfUpTowardZeroAfterTheFactor)
{
    CLineVertexByFrame v(&line, 10.4f, -3.6f);
    EmitTransform t;
    t.factor = 8;
    IntPoint pen;
    EXPECT_EQ(v.EmitPoints(pen, t, points, count), 0);
    ASSERT_EQ(count, 1);
    // 10.4 * 8 is 83.2 and -3.6 * 8 is -28.8. Adding a half and cutting toward zero gives 83 and
    // -28, where rounding to the nearest would give -29.
    EXPECT_EQ(points[0].x, 83);
    EXPECT_EQ(points[0].y, -28);
    EXPECT_EQ(points[0].edge, 1);

    OutlinePointF f[4];
    int fc = 0;
    float px = 0, py = 0;
    v.EmitPointsF(px, py, t, f, fc);
    EXPECT_FLOAT_EQ(f[0].x, 83.2f);
    EXPECT_FLOAT_EQ(f[0].y, -28.8f);

    count = 0;
    v.EmitControlPolygon(t, points, count);
    EXPECT_EQ(points[0].x, 10);
    EXPECT_EQ(points[0].y, -3);
}

TEST_F(EmitFixture, CurveFlattensFromThePenAndReportsItsRestart)
{
    CSplineVertexByFrame big(&curve, 200, 0, 100, 200);
    EmitTransform t;
    t.depth = 4;
    IntPoint pen{0, 0};
    EXPECT_EQ(big.EmitPoints(pen, t, points, count), 0);
    ASSERT_EQ(count, 16);
    EXPECT_EQ(points[15].x, 200);
    EXPECT_EQ(points[15].y, 0);
    EXPECT_EQ(pen.x, 200);

    CSplineVertexByFrame tiny(&curve, 2, 0, 1, 1);
    count = 0;
    // The pen is the start of the curve, and the last call left it at (200, 0). Without this reset
    // the small curve would begin there and its box would be wide enough to split.
    pen = {0, 0};
    tiny.EmitPoints(pen, t, points, count);
    EXPECT_EQ(count, 1);

    // The flag sits on the shared definition, so it changes the result of a point made earlier.
    // EmitPoints then returns 1 and also marks the first point it writes.
    curve.SetRestart(1);
    count = 0;
    pen = {0, 0};
    EXPECT_EQ(big.EmitPoints(pen, t, points, count), 1);
    EXPECT_EQ(points[0].restart, 1);

    count = 0;
    big.EmitControlPolygon(t, points, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(points[0].x, 100);
    EXPECT_EQ(points[1].x, 200);
}

TEST(TweenVertex, LinearAndCubicInterpolation)
{
    CLineVertexParent parent(0);
    std::unique_ptr<CTweenVertex> linear(parent.CreateTweenVertex());
    EXPECT_EQ(parent.GetUseCount(), 0);
    linear->m_fX1 = 10;
    linear->m_fY1 = 20;
    // The start comes from the arguments and the end from the fields, so halfway x is (4 + 10) / 2
    // = 7 and y is (-4 + 20) / 2 = 8.
    linear->SetupLinear(4, -4);
    EXPECT_FLOAT_EQ(linear->GetXAt(0.5f), 7.0f);
    EXPECT_FLOAT_EQ(linear->GetYAt(0.5f), 8.0f);

    std::unique_ptr<CTweenVertex> cubic(parent.CreateCubicTweenVertex());
    auto* c = static_cast<CTweenLineVertexCubic*>(cubic.get());
    c->m_fX0 = 0, c->m_fX1 = 30, c->m_fX2 = -12, c->m_fX3 = 50;
    c->SetupCubic(0, 0, 0, 0, 5, 0, 7, 0, 1, 0, 2, 0);
    const float keys[] = {0 + 5, 30 + 7, -12 + 1, 50 + 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(c->m_X.At(i, 3) - c->m_fTX0, keys[i] - 5, 1e-3) << i;

    // Filled through the base's setters as the tween fills it: a curve keeps
    // all four control points, a line ignores them.
    CSplineVertexParent curveParent(0);
    std::unique_ptr<CTweenVertex> curve(curveParent.CreateCubicTweenVertex());
    const float controls[] = {4, -8, 16, 2};
    curve->SetX0(1), curve->SetX1(2), curve->SetX2(3), curve->SetX3(4);
    curve->SetControlX0(controls[0]), curve->SetControlX1(controls[1]);
    curve->SetControlX2(controls[2]), curve->SetControlX3(controls[3]);
    // Segment -i starts at key frame i.
    for (int i = 0; i < 4; ++i) {
        // With -i as first argument, time 0 falls on key i, so one object set up four times
        // reaches all four keys. The zero offsets leave the values as they were set.
        curve->SetupCubic(-i, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_NEAR(curve->GetControlXAt(0), controls[i], 1e-3) << i;
        EXPECT_NEAR(curve->GetXAt(0), i + 1, 1e-3) << i;
    }
    cubic->SetControlX3(9);
    EXPECT_EQ(cubic->GetControlX3(), 0.0f);
    EXPECT_EQ(cubic->GetX3(), 50.0f);

    CubicFrames frames{0, 2, 3, 0};
    EXPECT_EQ(frames.FrameIndex(0.5f), 1);
    frames.segment = -1;
    EXPECT_EQ(frames.FrameIndex(0.5f), 5);
}

TEST(VertexParent, UseCountsConversionAndClones)
{
    CLineVertexParent parent(1);
    parent.m_bSelectedInAllFrames = 1;
    {
        CLineVertexByFrame a(&parent), b(&parent);
        { CLineVertexByFrame c(&parent); }
        EXPECT_EQ(parent.GetUseCount(), 2);
        // The converted definition takes over the count of 2 along with the flags, although a and
        // b still point to parent.
        std::unique_ptr<CVertexParent> converted(parent.CreateConverted());
        EXPECT_TRUE(converted->IsCurve());
        EXPECT_EQ(converted->GetUseCount(), 2);
        EXPECT_TRUE(converted->IsRestart());
        EXPECT_EQ(converted->m_bSelectedInAllFrames, 1);
    }
    std::unique_ptr<CVertexParent> clone(parent.Clone());
    EXPECT_EQ(clone->GetUseCount(), 0);
    EXPECT_EQ(clone->m_bSelectedInAllFrames, 0);
    EXPECT_TRUE(clone->IsRestart());
}

// Two threads drawing frames clone the same points at once: every use taken
// is given back, none lost to the other thread.
TEST(VertexParent, UsesTakenOnTwoThreadsAtOnceAllComeBack)
{
    CLineVertexParent parent(0);
    CLineVertexByFrame original(&parent, 1, 2);
    // Each round takes two uses, one in Clone and one in CopyTo, and gives both back when copy and
    // other go out of scope. Two threads of 20000 rounds make 80000 of each, which leaves only the
    // use of original.
    auto cloneMany = [&] {
        for (int i = 0; i < 20000; ++i) {
            std::unique_ptr<CVertexByFrame> copy(original.Clone());
            CLineVertexByFrame other;
            copy->CopyTo(other);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back(cloneMany);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(parent.GetUseCount(), 1);
    // Copying onto a point that already uses the definition keeps one use.
    CLineVertexByFrame same(&parent);
    original.CopyTo(same);
    EXPECT_EQ(parent.GetUseCount(), 2);
}

TEST(VertexByFrame, ConvertKindKeepsPointAndSelectionAndMovesTheParent)
{
    CLineVertexParent old(0);
    CSplineVertexParent fresh(0);
    CLineVertexByFrame line(&old, 10, 20);
    line.Select();
    std::unique_ptr<CVertexByFrame> curve(line.ConvertKind(&fresh, 5, 5));
    ASSERT_TRUE(curve->IsCurve());
    EXPECT_EQ(curve->GetParent(), &fresh);
    EXPECT_FLOAT_EQ(curve->GetX(), 10);
    EXPECT_FLOAT_EQ(curve->GetControlX(), 5);
    EXPECT_TRUE(curve->IsSelected());
    // The converted point moved its use: the old definition keeps the
    // original's only.
    EXPECT_EQ(old.GetUseCount(), 1);
    EXPECT_EQ(fresh.GetUseCount(), 1);
    curve.reset();
    EXPECT_EQ(fresh.GetUseCount(), 0);

    CSplineVertexByFrame s(&fresh, 1, 2, 3, 4);
    // The movement is divided by the scale and applied to both points: x becomes 1 + 3 / 2 = 2.5
    // and the control y becomes 4 - 6 / 2 = 1.
    s.MoveBy(3, -6, 2.0f);
    EXPECT_FLOAT_EQ(s.GetX(), 2.5f);
    EXPECT_FLOAT_EQ(s.GetControlY(), 1.0f);
}

TEST(VertexByFrame, HitSquareIncludesLeftAndTopEdgesOnly)
{
    // The half size is read from this state, so it must exist before the calls below. A second
    // argument of 1 triples 3 to 9; with 0 the scale makes no difference.
    CScopedMainFrameState main;
    main.m_PointSelectionArea = 3;
    EXPECT_EQ(PointHitHalfSize(4.0f, 0), 3);
    EXPECT_EQ(PointHitHalfSize(1.0f, 1), 9);
    EXPECT_EQ(PointHitHalfSize(1.0f, 0), 3);
    CLineVertexParent parent(0);
    CLineVertexByFrame v(&parent, 10, 10);
    EXPECT_TRUE(v.HitTest({7, 10}, 0, 0, {0, 0}, 1.0f, 0));
    EXPECT_FALSE(v.HitTest({13, 10}, 0, 0, {0, 0}, 1.0f, 0));
    EXPECT_TRUE(v.HitTest({10, 7}, 0, 0, {0, 0}, 1.0f, 0));
    EXPECT_FALSE(v.HitTest({10, 13}, 0, 0, {0, 0}, 1.0f, 0));
}

// Records ---------------------------------------------------------------

struct VertexRecords : ::testing::Test {
    CZevMovie movie;
    ShapeWV shape;
    platform::ScopedMessageRecorder messages;
    VertexRecords()
    {
        // By index the kinds are line, curve, line, and the last has restart set. Vertex records
        // name their definition by this index, so the tests below rely on the order.
        for (int i = 0; i < 3; ++i)
            shape.AddVertexParent(i == 1 ? static_cast<CVertexParent*>(new CSplineVertexParent(0))
                                         : static_cast<CVertexParent*>(new CLineVertexParent(i == 2)));
    }
    std::string LastMessage() const { return messages.shown.empty() ? "" : messages.LastText(); }
};

TEST_F(VertexRecords, DefinitionsAndVerticesRoundTripExactly)
{
    static_cast<CLineVertexParent*>(shape.GetVertexParentAt(0))->SetReverseNormal(1);
    CLineVertexByFrame line(shape.GetVertexParentAt(0), 1.5f, -2.25f);
    CSplineVertexByFrame curve(shape.GetVertexParentAt(1), 3, 4, 5.5f, 6);
    RecordWriting w(movie);
    // Definitions are written first because a vertex stores only the index of its definition,
    // which must be in the shape again before the vertex is loaded.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(shape.GetVertexParentAt(i)->Save(w.writer), 1);
    ASSERT_EQ(line.Save(w.writer, shape), 1);
    ASSERT_EQ(curve.Save(w.writer, shape), 1);
    const std::string text = w.Text();
    // 29 characters cover the whole first definition, 23 with its line ends, and the 6 of the next
    // tag.
    EXPECT_EQ(text.substr(0, 29), "$lv$\r\n$rn$\r\n1\r\n$r$\r\n0\r\n$sv$\r\n");

    RecordReading r(text, movie);
    std::string tag;
    ShapeWV readShape;
    for (int i = 0; i < 3; ++i) {
        r.reader.ReadLine(tag);
        CVertexParent* p = tag == "$lv$" ? static_cast<CVertexParent*>(new CLineVertexParent)
                                         : static_cast<CVertexParent*>(new CSplineVertexParent);
        readShape.AddVertexParent(p);
        ASSERT_EQ(p->Load(r.reader), 1);
    }
    CLineVertexByFrame readLine;
    CSplineVertexByFrame readCurve;
    r.reader.ReadLine(tag);
    ASSERT_EQ(readLine.Load(r.reader, readShape), 1);
    r.reader.ReadLine(tag);
    ASSERT_EQ(readCurve.Load(r.reader, readShape), 1);
    EXPECT_EQ(readShape.GetVertexParentAt(1)->GetUseCount(), 1);

    RecordWriting again(movie);
    for (int i = 0; i < 3; ++i)
        readShape.GetVertexParentAt(i)->Save(again.writer);
    readLine.Save(again.writer, readShape);
    readCurve.Save(again.writer, readShape);
    EXPECT_EQ(again.Text(), text);
}

struct BadVertexText {
    const char* name;
    int version;
    const char* text;
    bool line;  // a definition record ("$lv$") else a curve vertex
    const char* message;
};
// GoogleTest finds this by argument lookup in the same namespace; without it a failure would print
// the bytes of the struct.
void PrintTo(const BadVertexText& c, std::ostream* os) { *os << c.name; }

class VertexRecordErrors : public VertexRecords, public ::testing::WithParamInterface<BadVertexText> {};

TEST_P(VertexRecordErrors, AreRefusedWithTheirMessage)
{
    const BadVertexText& c = GetParam();
    RecordReading r(c.text, movie, c.version);
    int result = 0;
    if (c.line) {
        CLineVertexParent p;
        result = p.Load(r.reader);
    } else {
        CSplineVertexByFrame v;
        result = v.Load(r.reader, shape);
        // v is still alive here, so a use kept by the failed load would show in the count.
        EXPECT_EQ(shape.GetVertexParentAt(0)->GetUseCount(), 0);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(LastMessage(), c.message);
}

// The shape has definitions 0 to 2, which puts 9 and -1 outside. Version 87 demands $rn$, while
// the case at 86 gets past it to the restart flag. A message may give the long name of a tag, as
// $xcontrol$ for $xc$.
INSTANTIATE_TEST_SUITE_P(
    Cases, VertexRecordErrors,
    ::testing::Values(
        BadVertexText{"ReverseNormalMissingFrom87", 87, "$r$\n0\n", true, "expected $rn$ in CLineVertexParent"},
        BadVertexText{"ReverseNormalTwo", 87, "$rn$\n2\n$r$\n0\n", true, "bad value for $rn$ in CLineVertexParent"},
        BadVertexText{"RestartMissing", 86, "$x$\n0\n", true, "expected $restart$ in CVertexParent"},
        BadVertexText{"ParentBeyondTheDefinition", 113, "$p$\n9\n$x$\n0\n$y$\n0\n$xc$\n0\n$yc$\n0\n", false,
                      "bad value for $p$ in CVertexByFrame"},
        BadVertexText{"ParentNegative", 113, "$p$\n-1\n$x$\n0\n$y$\n0\n$xc$\n0\n$yc$\n0\n", false,
                      "bad value for $p$ in CVertexByFrame"},
        BadVertexText{"ControlMissing", 113, "$p$\n1\n$x$\n0\n$y$\n0\n$yc$\n0\n", false,
                      "expected $xcontrol$ in CSplineVertexByFrame"}),
    [](const ::testing::TestParamInfo<BadVertexText>& info) { return std::string(info.param.name); });

TEST_F(VertexRecords, OldAndLongFormsRead)
{
    // Version 86 has no reverse normal in its record, so it reads as 0. Lines end in a bare
    // newline here and with a carriage return in saved text; the reader takes both.
    RecordReading old("$r$\n1\n", movie, 86);
    CLineVertexParent p;
    ASSERT_EQ(p.Load(old.reader), 1);
    EXPECT_EQ(p.GetReverseNormal(), 0);
    EXPECT_TRUE(p.IsRestart());

    RecordReading longForm("$parent$\n1\n$xpoint$\n1\n$ypoint$\n2\n$xcontrol$\n3\n$ycontrol$\n4\n", movie);
    CSplineVertexByFrame v;
    ASSERT_EQ(v.Load(longForm.reader, shape), 1);
    EXPECT_FLOAT_EQ(v.GetControlY(), 4);

    // A tapered-band kind reads back as the plain kind it is written as.
    CT1SplineVertexByFrame t1(shape.GetVertexParentAt(1), 1, 2, 3, 4);
    RecordWriting w(movie);
    t1.Save(w.writer, shape);
    EXPECT_NE(w.Text().find("$ps$"), std::string::npos);
}

}  // namespace
