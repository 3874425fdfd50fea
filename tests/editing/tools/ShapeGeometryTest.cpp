// The outlines the shape tools build from a drag, and the grid snap.
#include <gtest/gtest.h>

#include <cmath>

#include "editing/tools/ShapeGeometry.h"
#include "editing/tools/ShapeTools.h"

namespace {

using namespace tools;

TEST(ShapeGeometry, SquareCornerTakesTheQuadrantNearestThePointer)
{
    // d1 = 30, d2 = -30; |-10 - 30| is not below |-10 + 30|: d2.
    EXPECT_EQ(SquareCorner({0, 0}, {30, -10}).y, -30);
    EXPECT_EQ(SquareCorner({0, 0}, {30, 12}).y, 30);
    // A tie takes d2.
    EXPECT_EQ(SquareCorner({0, 0}, {30, 0}).y, -30);
    const auto square = SquareVertices({0, 0}, {30, -10});
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square[2].x, 30);
    EXPECT_EQ(square[2].y, -30);
    EXPECT_EQ(square[3].x, 0);
}

TEST(ShapeGeometry, RectangleDraggedUpAndLeftKeepsItsVertexOrder)
{
    const auto v = RectangleVertices({100, 80}, {20, 10});
    const float expected[4][2] = {{100, 80}, {20, 80}, {20, 10}, {100, 10}};
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].x, expected[i][0]);
        EXPECT_EQ(v[i].y, expected[i][1]);
        EXPECT_FALSE(v[i].curve);
    }
}

TEST(ShapeGeometry, RoundedRectangleRadiusFollowsWidthUnlessTooTall)
{
    const struct {
        IntPoint p;
        float radius;
    } cases[] = {{{200, 40}, 12}, {{200, 20}, 8}, {{10, 10}, 0}};
    for (const auto& c : cases) {
        const auto v = RoundedRectangleVertices({0, 0}, c.p);
        ASSERT_EQ(v.size(), 8u);
        EXPECT_TRUE(v[0].curve);
        EXPECT_EQ(v[0].x, c.radius) << c.p.x << "x" << c.p.y;
        EXPECT_EQ(v[1].x, static_cast<float>(c.p.x) - c.radius);
        // The control point lies 5 % of the radius inside the corner.
        EXPECT_NEAR(v[0].cx, c.radius * 0.05f, 1e-4);
    }
}

TEST(ShapeGeometry, StarAndPolygonPoints)
{
    const auto star = StarVertices({0, 0}, {100, 100}, 5);
    ASSERT_EQ(star.size(), 10u);
    EXPECT_NEAR(star[0].x, 61.2, 0.1);
    EXPECT_NEAR(star[0].y, 34.5, 0.1);
    EXPECT_NEAR(star[1].x, 97.6, 0.1);
    EXPECT_NEAR(star[1].y, 34.5, 0.1);
    EXPECT_NEAR(star[9].x, 50, 0.01);
    EXPECT_NEAR(star[9].y, 0, 0.01);
    const auto hexagon = PolygonVertices({0, 0}, {100, 100}, 6);
    ASSERT_EQ(hexagon.size(), 6u);
    EXPECT_NEAR(hexagon[0].x, 50, 0.01);
    EXPECT_NEAR(hexagon[0].y, 0, 0.01);
    EXPECT_GT(hexagon[1].x, 50);  // clockwise on the screen
    // One pixel across: every point at the centre.
    for (const ToolVertex& v : PolygonVertices({0, 0}, {1, 40}, 5))
        EXPECT_NEAR(std::hypot(v.x - 0, v.y - 0), 0, 0.01);
}

TEST(ShapeGeometry, EllipseAndCircles)
{
    const auto e = EllipseVertices({0, 0}, {100, 50});
    ASSERT_EQ(e.size(), 8u);
    EXPECT_NEAR(e[0].x, 50, 1e-4);
    EXPECT_NEAR(e[0].y, 0, 1e-4);
    EXPECT_NEAR(e[2].x, 100, 1e-4);
    EXPECT_NEAR(e[2].y, 25, 1e-4);
    // 101 wide: radius and centre round up, one unit wider than the box.
    EXPECT_NEAR(EllipseVertices({0, 0}, {101, 40})[2].x, 102, 1e-4);
    EXPECT_TRUE(EllipseVertices({5, 0}, {5, 40}).empty());
    EXPECT_EQ(CircleLineVertices({0, 0}, {200, 200}).size(), 24u);
    EXPECT_EQ(CircleLineVertices({0, 0}, {202, 202}).size(), 36u);
    const auto first = CircleLineVertices({0, 0}, {200, 200})[0];
    EXPECT_NEAR(first.x, 200, 1e-3);
    EXPECT_NEAR(first.y, 100, 1e-3);
    EXPECT_EQ(CircleCurveVertices({0, 0}, {19, 19}, 1.0f).size(), 4u);
    EXPECT_EQ(CircleCurveVertices({0, 0}, {20, 20}, 1.0f).size(), 8u);
}

TEST(ShapeGeometry, GridSnapTiesMoveAwayFromTheOrigin)
{
    const struct {
        IntPoint p;
        float grid, zoom;
        IntPoint expected;
    } cases[] = {
        {{9, 9}, 10, 2, {0, 0}},        // step 20
        {{10, 10}, 10, 2, {20, 20}},    // half-way: away from the origin
        {{-10, 31}, 10, 2, {-20, 40}},
        {{7, 7}, 0.2f, 1, {7, 7}},      // step 0: unsnapped
    };
    for (const auto& c : cases) {
        const IntPoint got = SnapPoint(c.p, {0, 0}, c.grid, c.zoom);
        EXPECT_EQ(got.x, c.expected.x) << c.p.x;
        EXPECT_EQ(got.y, c.expected.y) << c.p.y;
    }
}

}  // namespace

namespace {

TEST(FreehandVertices, ShortStrokesStayStraightLongOnesAreFittedRunByRun)
{
    using tools::FreehandVertices;
    struct Case {
        int points;
        std::size_t vertices, curves, last;
    };
    // The press point, then fewer than three runs of nine straight; or one
    // curve per whole run, the points after the last run left out.
    const Case cases[] = {{2, 3, 0, 1}, {26, 27, 0, 25}, {27, 4, 3, 26}, {35, 4, 3, 26}, {36, 5, 4, 35}};
    for (const Case& c : cases) {
        std::vector<IntPoint> stroke;
        // A quarter circle of radius 200 about (100, 300), one point per degree-ish.
        for (int i = 0; i < c.points; ++i) {
            const double a = 1.5707963 * i / 40;
            stroke.push_back(IntPoint{100 + static_cast<int>(std::lround(200 * std::sin(a))),
                                      300 - static_cast<int>(std::lround(200 * std::cos(a)))});
        }
        const auto v = FreehandVertices(stroke, IntPoint{100, 50}, 1.0f);
        ASSERT_EQ(v.size(), c.vertices) << c.points;
        std::size_t curves = 0;
        for (const auto& vertex : v)
            curves += vertex.curve ? 1 : 0;
        EXPECT_EQ(curves, c.curves) << c.points;
        EXPECT_FLOAT_EQ(v.front().x, static_cast<float>(stroke.front().x));
        EXPECT_FLOAT_EQ(v.back().x, static_cast<float>(stroke[c.last].x)) << c.points;
        EXPECT_FLOAT_EQ(v.back().y, static_cast<float>(stroke[c.last].y)) << c.points;
        // Each curve ends on the last point of its run, its control point
        // close to the arc it smooths.
        for (std::size_t r = 0; r < c.curves; ++r) {
            const auto& curve = v[1 + r];
            const IntPoint end = stroke[r * 9 + 8];
            EXPECT_NEAR(curve.x, end.x, 1e-3);
            EXPECT_NEAR(curve.y, end.y, 1e-3);
            const double dist = std::hypot(curve.cx - 100.0, curve.cy - 300.0);
            EXPECT_NEAR(dist, 200, 3) << c.points << " run " << r;
        }
    }
}

}  // namespace
