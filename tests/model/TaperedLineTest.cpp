// Drawn shapes: the band around a tapered line, its drawing, the footprint
// of an outline, the point markers and the overview row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenScenes.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/tree/MovieTree.h"
#include "platform/Messages.h"
#include "render/polygon/ShapeFootPrint.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

using tweenscenes::Point;

// An open line with the given taper.
struct Line {
    // Builds a visible definition and one state on it. The points are added as line vertices in
    // the given order, which fixes the side on which the band starts.
    Line(const std::vector<Point>& points, int style, int width, int taper)
    {
        definition = std::make_unique<NSidedShape>("Line", 0);
        definition->m_Visible = 1;
        state = std::make_unique<NSidedByFrame>(definition.get(), 0xFFFFFF, width, 0x0000FF, 0);
        state->m_nLineStyle = style;
        state->m_nTaperWidth = taper;
        for (const Point& p : points)
            state->AddLineVertex(p.x, p.y, 0);
    }
    // The state was built on the definition's raw pointer, so it has to go first.
    ~Line() { state.reset(); }
    // Copies the band's points out and clears it again. BuildOutlineVertices appends, so without
    // the clear a second call would return both bands.
    std::vector<Point> Band()
    {
        state->BuildOutlineVertices();
        std::vector<Point> band;
        for (int i = 0; i < state->GetOutlineVertexCount(); ++i)
            band.push_back({state->GetOutlineVertexAt(i)->GetX(), state->GetOutlineVertexAt(i)->GetY()});
        state->ClearOutlineVertices();
        return band;
    }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> state;
};

// An input line with its border width and taper width, and the band expected for it: first the
// points along one side from start to end, then the other side from end to start.
struct BandCase {
    std::string name;
    std::vector<Point> line;
    int style, width, taper;
    std::vector<Point> band;
};

class TaperedBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(TaperedBand, RunsAlongOneSideAndBackAlongTheOther)
{
    const BandCase& c = GetParam();
    Line line(c.line, c.style, c.width, c.taper);
    const std::vector<Point> band = line.Band();
    // Stops the test on a wrong count, since the loop below indexes both lists by the same number.
    ASSERT_EQ(band.size(), c.band.size());
    for (size_t i = 0; i < band.size(); ++i) {
        EXPECT_NEAR(band[i].x, c.band[i].x, 1e-4) << "entry " << i;
        EXPECT_NEAR(band[i].y, c.band[i].y, 1e-4) << "entry " << i;
    }
}

// A point is offset by half the width that applies there. WideAtTheEnd goes from 2 / 2 = 1 to 6 /
// 2 = 3; style 3 reverses this and style 1 puts the taper width in the middle. In CloseNeighbours
// the half pixel step is divided by 1 and not by its length, so the offset shrinks from 1 to 0.5.
// A single point has no direction and yields no band.
INSTANTIATE_TEST_SUITE_P(
    Styles, TaperedBand,
    ::testing::Values(
        BandCase{"WideAtTheEnd", {{0, 0}, {10, 0}}, 2, 2, 6, {{0, -1}, {10, -3}, {10, 3}, {0, 1}}},
        BandCase{"WideInTheMiddle",
                 {{0, 0}, {10, 0}, {20, 0}},
                 1,
                 2,
                 10,
                 {{0, -1}, {10, -5}, {20, -1}, {20, 1}, {10, 5}, {0, 1}}},
        BandCase{"WideAtTheStart", {{0, 0}, {10, 0}}, 3, 2, 6, {{0, -3}, {10, -1}, {10, 1}, {0, 3}}},
        BandCase{"TaperNarrowerThanBorder", {{0, 0}, {10, 0}}, 2, 6, 2, {{0, -3}, {10, -1}, {10, 1}, {0, 3}}},
        // Points closer than a pixel: the direction counts as one pixel long.
        BandCase{"CloseNeighbours", {{0, 0}, {0.5f, 0}}, 2, 2, 2, {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}},
        // A style without a width rule keeps the starting half width of 1.
        BandCase{"UnknownStyle", {{0, 0}, {10, 0}}, 7, 2, 6, {{0, -1}, {10, -1}, {10, 1}, {0, 1}}},
        BandCase{"SinglePoint", {{0, 0}}, 2, 2, 6, {}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

TEST(TaperedBandBuild, SidesKindsAndDefinitions)
{
    // A curve in the middle: both sides follow it, offset by the half width.
    auto definition = std::make_unique<NSidedShape>("Curve", 0);
    // Border width and taper width are both 2, so the half width is 1 all along and every offset
    // below is exactly one unit.
    auto state = std::make_unique<NSidedByFrame>(definition.get(), 0xFFFFFF, 2, 0, 0);
    state->m_nLineStyle = 2;
    state->m_nTaperWidth = 2;
    state->AddLineVertex(0, 0, 0);
    state->AddCurveVertex(20, 0, 10, -10, 0);
    state->AddLineVertex(40, 0, 0);
    state->BuildOutlineVertices();
    ASSERT_EQ(state->GetOutlineVertexCount(), 6);
    // Definition index for each band entry. A vertex describes the segment that leads to it, so on
    // the way back the indices shift: entry 3 is the cap and takes definition 0, entry 4 is
    // reached over the last line (2), and entry 5 over the curve (1).
    const int parents[6] = {0, 1, 2, 0, 2, 1};
    for (int i = 0; i < 6; ++i) {
        const CVertexByFrame* v = state->GetOutlineVertexAt(i);
        // The two flags mark the side: T1 for the first pass along the line, T2 for the way back.
        EXPECT_EQ(v->IsT1(), i < 3) << i;
        EXPECT_EQ(v->IsT2(), i >= 3) << i;
        EXPECT_EQ(v->GetParent(), definition->GetVertexParentAt(parents[i])) << i;
    }
    const CVertexByFrame* forward = state->GetOutlineVertexAt(1);
    ASSERT_TRUE(forward->IsCurve());
    EXPECT_FLOAT_EQ(forward->GetY(), -1.0f);
    EXPECT_FLOAT_EQ(forward->GetControlX(), 10.0f);
    // The control point moves with its side: -10 - 1 = -11 here, and -10 + 1 = -9 on the way back.
    EXPECT_FLOAT_EQ(forward->GetControlY(), -11.0f);
    const CVertexByFrame* back = state->GetOutlineVertexAt(5);
    ASSERT_TRUE(back->IsCurve());
    EXPECT_FLOAT_EQ(back->GetY(), 1.0f);
    EXPECT_FLOAT_EQ(back->GetControlY(), -9.0f);
    // Building again appends; clearing gives the definitions their uses back.
    state->BuildOutlineVertices();
    // Two builds of six entries each. Code that wants a fresh band has to clear the old one first.
    EXPECT_EQ(state->GetOutlineVertexCount(), 12);
    state->ClearOutlineVertices();
    EXPECT_EQ(state->GetOutlineVertexCount(), 0);
    // An index outside the band gives null, also when the band is empty.
    EXPECT_EQ(state->GetOutlineVertexAt(0), nullptr);

    // A curve first vertex has no point before it: its controls sit on the
    // band's points. A closed outline has no band.
    auto curveDefinition = std::make_unique<NSidedShape>("C", 0);
    auto curved = std::make_unique<NSidedByFrame>(curveDefinition.get(), 0xFFFFFF, 2, 0, 0);
    curved->m_nLineStyle = 1;
    curved->AddCurveVertex(0, 0, -5, -5, 0);
    curved->AddLineVertex(10, 0, 0);
    curved->BuildOutlineVertices();
    ASSERT_EQ(curved->GetOutlineVertexCount(), 4);
    const CVertexByFrame* first = curved->GetOutlineVertexAt(0);
    // Entry 2 opens the way back and takes the first definition, as entry 3 did above. That
    // definition is a curve here, so the cap needs usable controls too.
    const CVertexByFrame* cap = curved->GetOutlineVertexAt(2);
    EXPECT_EQ(first->GetControlX(), first->GetX());
    EXPECT_EQ(first->GetControlY(), first->GetY());
    EXPECT_EQ(cap->GetControlX(), cap->GetX());
    // Clearing comes before the closed case because a build appends: the four old entries would
    // hide that the closed outline added none.
    curved->ClearOutlineVertices();
    curveDefinition->m_Closed = 1;
    curved->BuildOutlineVertices();
    EXPECT_EQ(curved->GetOutlineVertexCount(), 0);
    // The states go before the definitions they were built on.
    curved.reset();
    state.reset();
}

// The settings that decide between a band and a plain stroke, and whether the band is expected.
struct DrawCase {
    std::string name;
    int filled, outlineOnly, style;
    bool banded;
};

class TaperedDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(TaperedDraw, OpaqueBandInTheBorderColour)
{
    const DrawCase& c = GetParam();
    CScopedMainFrameState main;
    // The half width grows from 1 at x 5 to 8 at x 55. At x 52 it is about 7.6, so a pixel 6 below
    // the line is covered; at x 7 it is about 1.3, so a pixel 4 below stays white.
    Line line({{5, 15}, {55, 15}}, c.style, 2, 16);
    line.state->m_BorderColor = render::MakeColorRef(255, 0, 0);
    // The band ignores this transparency: the test expects pure red, not a blend with the white
    // background.
    line.state->m_BorderTransparency = 200;
    line.state->m_HasFill = c.filled;
    CDibSurface surface;
    surface.Create(60, 30);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.fade = 100;
    request.outlineOnly = c.outlineOnly;
    line.state->Draw(request);
    // Near the wide end, well off the line itself.
    const uint32_t wide = surface.GetPixel(52, 21);
    EXPECT_EQ(wide, c.banded ? render::MakeColorRef(255, 0, 0) : render::MakeColorRef(255, 255, 255));
    // The narrow end is about the border width.
    EXPECT_EQ(surface.GetPixel(7, 19), render::MakeColorRef(255, 255, 255));
    // Draw builds the band for its own use and must leave none behind, or the next Draw would
    // append to it.
    EXPECT_EQ(line.state->GetOutlineVertexCount(), 0);
}

// A band needs an open line without fill, a style other than 0 and a normal draw. Each of the last
// three cases breaks one of these conditions and must leave the wide pixel white.
INSTANTIATE_TEST_SUITE_P(Cases, TaperedDraw,
                         ::testing::Values(DrawCase{"OpenUnfilled", 0, 0, 2, true},
                                           DrawCase{"Filled", 1, 0, 2, false},
                                           DrawCase{"OutlineOnly", 0, 1, 2, false},
                                           DrawCase{"NoTaper", 0, 0, 0, false}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST(TaperedDrawLimits, TooManyPointsKeepsWhatWasEmitted)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    std::vector<Point> points;
    // Rows of 100 points, 21 rows in all. The band has two sides, so it would need 4200 entries.
    for (int i = 0; i < 2100; ++i)
        points.push_back({static_cast<float>(i % 100), static_cast<float>(i / 100)});
    Line line(points, 1, 2, 6);
    CDibSurface surface;
    surface.Create(120, 40);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.zoom = 4.0f;
    line.state->Draw(request);
    // The limit is reported once per draw and not once per surplus point. The band is cleared on
    // this path as well.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(line.state->GetOutlineVertexCount(), 0);
}

TEST(NSidedFootprint, MarksTheCellsTheOutlineCovers)
{
    tweenscenes::Morph m({{5, 5}, {35, 5}, {20, 35}});
    CShapeFootPrint grid;
    grid.Create(40, 40);
    grid.Clear();
    m.start->DrawFootprint(grid, {0, 0});
    // At height 15 the triangle spans x 10 to 30, so cell 20 lies inside; (3, 30) is left of its
    // slanted side.
    EXPECT_NE(grid.GetCell(20, 15), 0);
    EXPECT_EQ(grid.GetCell(3, 30), 0);
    // Moved by the translation and the origin.
    grid.Clear();
    // A point x now lands in cell x + 2 - 20. Cell 2 shows the point 20, inside the triangle, and
    // cell 20 the point 38, past its right corner.
    m.start->m_X = 2;
    m.start->DrawFootprint(grid, {-20, 0});
    EXPECT_NE(grid.GetCell(2, 15), 0);
    EXPECT_EQ(grid.GetCell(20, 15), 0);
    grid.Clear();
    m.definition->m_Visible = 0;
    m.start->DrawFootprint(grid, {0, 0});
    EXPECT_EQ(grid.GetCell(2, 15), 0);
}

TEST(NSidedPointMarkers, GreySquaresOnPointsAndControls)
{
    tweenscenes::Morph m({{10, 10}});
    m.start->AddCurveVertex(20, 20, 24, 6, 0);
    // Moves every marker one pixel right: the first point is drawn at (11, 10), the second at (21,
    // 20) and the control at (25, 6).
    m.start->m_X = 1;
    CDibSurface surface;
    surface.Create(40, 40);
    surface.Clear(255, 255, 255);
    m.start->DrawPointMarkers(surface, {0, 0}, 1.0f);
    const uint32_t grey = render::MakeColorRef(193, 193, 193), white = render::MakeColorRef(255, 255, 255);
    // The square is not centred on its point: it reaches two pixels up and left but just one down
    // and right, so (13, 12) is already white.
    EXPECT_EQ(surface.GetPixel(9, 8), grey);
    EXPECT_EQ(surface.GetPixel(12, 11), grey);
    EXPECT_EQ(surface.GetPixel(13, 12), white);
    EXPECT_EQ(surface.GetPixel(21, 20), grey);
    EXPECT_EQ(surface.GetPixel(25, 6), grey);
    // Halfway between the two points. It stays white because only markers are drawn, not the
    // segment joining them.
    EXPECT_EQ(surface.GetPixel(16, 15), white);
}

// Stands in for the tree control by overriding the two calls that add a row, and keeps what was
// passed so the test can inspect it.
struct RecordingTree : CMovieTree {
    void AddItemObject(std::unique_ptr<CMovieItem> item) override { items.push_back(std::move(item)); }
    HTREEITEM InsertItem(const std::string& text, int image, HTREEITEM, CMovieItem*) override
    {
        texts.push_back(text);
        images.push_back(image);
        // The handle is the number of rows so far, so the first row gets 1 and no row gets a null
        // handle.
        return reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(texts.size()));
    }
    std::vector<std::unique_ptr<CMovieItem>> items;
    std::vector<std::string> texts;
    std::vector<int> images;
};

TEST(NSidedOverview, PictureItemForABitmapFill)
{
    tweenscenes::Morph m({{0, 0}, {10, 0}, {10, 10}});
    RecordingTree tree;
    m.start->AddToMovieTree(tree, nullptr, nullptr, nullptr, 7);
    CShapeBitmap bitmap;
    m.definition->SetFillBitmap(&bitmap);
    m.end->AddToMovieTree(tree, nullptr, nullptr, nullptr, 3);
    // The bitmap is a local declared after the scene and is destroyed before it, so the definition
    // must let go of the pointer here.
    m.definition->SetFillBitmap(nullptr);
    ASSERT_EQ(tree.items.size(), 2u);
    EXPECT_NE(dynamic_cast<CMovieShapeNSided*>(tree.items[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CMovieShapeImage*>(tree.items[1].get()), nullptr);
    EXPECT_EQ(tree.images[1], 2);
    EXPECT_EQ(tree.texts[0], "Morph");
    EXPECT_EQ(tree.items[0]->m_Value, 7);
    // The tree owns the item, while the shape keeps a plain pointer to it to find its row again.
    EXPECT_EQ(m.start->GetMovieItem(), tree.items[0].get());
    // The handle returned by InsertItem is stored back in the item; 2 is the second row.
    EXPECT_EQ(tree.items[1]->GetTreeHandle(), reinterpret_cast<HTREEITEM>(2));
}

}  // namespace
