// The bitmap fill's mapping and transparency rules, and the stage renderers'
// choices: which fill wins, which border draws an open outline's closing
// segment, what a two-point outline gives.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "RenderTestSupport.h"
#include "common/Mask.h"
#include "render/polygon/BitmapPolygon.h"
#include "render/polygon/ShapeFootPrint.h"
#include "render/stage/StageRenderers.h"

using rendertest::Grey;

namespace {

// A picture whose pixel (x, y) has red x and green y.
struct Picture : CBitmapSource {
    // Tests count on these defaults: with 8 columns and 4 rows, a coordinate of -1 wraps to column
    // 7 and row 3, so the two axes cannot be mistaken for each other.
    int w = 8, h = 4;
    bool alpha = false;
    // Has an effect only while alpha is set; otherwise GetAlpha answers 255 whatever stands here.
    int alphaValue = 255;
    bool transparentInUse = false;
    COLORREF transparent = 0;
    int GetWidth() const override { return w; }
    int GetHeight() const override { return h; }
    // Nothing is wrapped or clamped here, so a coordinate outside the picture would show up as an
    // odd red or green value. The constant blue of 200 sets picture pixels apart from the grey and
    // plain backgrounds.
    COLORREF GetPixel(int x, int y) const override { return render::MakeColorRef(x, y, 200); }
    int HasAlpha() const override { return alpha; }
    int GetAlpha(int, int) const override { return alpha ? alphaValue : 255; }
    int IsTransparentInUse() const override { return transparentInUse; }
    COLORREF GetTransparentColor() const override { return transparent; }
};

// Identity matrices, zoom z, origin (ox, oy).
struct Fill : CBitmapPolygon {
    Fill(CDibSurface* s, const CBitmapSource* b, float zoom, int t, float ox, float oy)
        : CBitmapPolygon(s, nullptr, 0, 0, 1, 0, b, zoom, t, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, ox, oy)
    {
        // Done in the constructor so that a test can call MapToBitmap, FillSpan or
        // SampleTransparency straight away, without going through Render.
        PrepareFill();
    }
    using CBitmapPolygon::FillSpan;
};

// The fill repeats every w columns and h rows, counted from its origin. C++'s % keeps the sign (-1
// % 8 is -1), so coordinates left of or above the origin need a wrap of their own.
TEST(BitmapFill, TilesFromTheOriginAndWrapsNegativeCoordinates)
{
    Picture picture;
    CDibSurface surface;
    surface.Create(40, 30);
    Fill fill(&surface, &picture, 1.0f, 0, 10, 20);
    int u = -1, v = -1;
    fill.MapToBitmap(10, 20, u, v);
    EXPECT_EQ(std::pair(u, v), std::pair(0, 0));
    // Column 18 is 8 right of the origin, exactly one picture width, so it starts the next tile at
    // 0.
    fill.MapToBitmap(10 + picture.w, 20, u, v);
    EXPECT_EQ(std::pair(u, v), std::pair(0, 0));
    fill.MapToBitmap(9, 19, u, v);  // one before the origin: u = -1, v = -1
    EXPECT_EQ(std::pair(u, v), std::pair(7, 3));
    // Column 2 is 8 left of the origin. An exact negative multiple must give 0, not 8, which would
    // lie outside the picture.
    fill.MapToBitmap(10 - 8, 20, u, v);
    EXPECT_EQ(u, 0);
}

// At zoom 2 a picture column is two surface columns wide: column 5 maps to 5 / 2 = 2.5, which is
// rounded down to 2.
TEST(BitmapFill, ZoomTwoPairsColumns)
{
    Picture picture;
    CDibSurface surface;
    surface.Create(16, 4);
    Fill fill(&surface, &picture, 2.0f, 0, 0, 0);
    std::vector<int> columns;
    for (int c = 0; c < 6; ++c) {
        int u = 0, v = 0;
        fill.MapToBitmap(c, 0, u, v);
        columns.push_back(u);
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 0, 1, 1, 2, 2}));
}

// Left of and above the origin the picture tiles on at the same step: no
// column or row of it is doubled where the fill's coordinates turn negative.
TEST(BitmapFill, ZoomTwoTilesBothSidesOfTheOriginAlike)
{
    Picture picture;
    CDibSurface surface;
    surface.Create(20, 20);
    Fill fill(&surface, &picture, 2.0f, 0, 10, 10);
    std::vector<int> columns, rows;
    // The loop takes four pixels on either side of the origin at 10, down the diagonal so that one
    // pass checks both axes. Column 9 gives -1 / 2 = -0.5, which must round down to -1 and wrap to
    // 7 (row 3). Cutting it towards zero would give 0 and make the origin's column three pixels
    // wide.
    for (int c = 6; c < 14; ++c) {
        int u = 0, v = 0;
        fill.MapToBitmap(c, c, u, v);
        columns.push_back(u);
        rows.push_back(v);
    }
    EXPECT_EQ(columns, (std::vector<int>{6, 6, 7, 7, 0, 0, 1, 1}));
    EXPECT_EQ(rows, (std::vector<int>{2, 2, 3, 3, 0, 0, 1, 1}));
}

// A turned fill is sampled at pixel centres, as the players sample it: a
// quarter turn (x = -v, y = u) shows the picture's last row in the first
// column right of the origin, and its first column in the first row below.
TEST(BitmapFill, ATurnedFillIsSampledAtPixelCentres)
{
    Picture picture;
    CDibSurface surface;
    surface.Create(20, 20);
    // Fill fixes both matrices to identity, so the quarter turn needs a type of its own. Only the
    // second matrix differs: its diagonal is 0, 0 and the other two entries are 1 and -1.
    struct Turned : CBitmapPolygon {
        Turned(CDibSurface* s, const CBitmapSource* b)
            : CBitmapPolygon(s, nullptr, 0, 0, 1, 0, b, 1.0f, 0, 0, 1, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 10, 10)
        {
            PrepareFill();
        }
    } fill(&surface, &picture);
    // Pixel (10, 10) has its centre at (0.5, 0.5) from the origin. With x = -v and y = u that
    // gives u = 0.5 and v = -0.5, so column 0 and row -1, which wraps to 3. Sampling at the
    // pixel's corner would give row 0 instead. Pixel (9, 10) has x = -0.5, so v = 0.5 and row 0.
    const struct {
        int column, row, u, v;
    } cases[] = {{10, 10, 0, 3}, {11, 10, 0, 2}, {10, 11, 1, 3}, {9, 10, 0, 0}};
    for (const auto& c : cases) {
        // Starting at -1, which no case expects, keeps an unwritten result from passing as a
        // match.
        int u = -1, v = -1;
        fill.MapToBitmap(c.column, c.row, u, v);
        EXPECT_EQ(std::pair(u, v), std::pair(c.u, c.v)) << c.column << "," << c.row;
    }
}

TEST(BitmapFill, AlphaAndTransparentColourDecideTheWrite)
{
    const struct {
        bool alpha;
        int alphaValue;
        bool keyed;
        COLORREF expected;  // at (1, 0) over grey 100
    } cases[] = {
        {true, 0, false, Grey(100)},                              // skipped
        {true, 255, false, render::MakeColorRef(1, 0, 200)},      // t = 0
        {false, 255, true, Grey(100)},                            // the transparent colour
        {false, 255, false, render::MakeColorRef(1, 0, 200)},
    };
    for (const auto& c : cases) {
        Picture picture;
        picture.alpha = c.alpha;
        picture.alphaValue = c.alphaValue;
        picture.transparentInUse = c.keyed;
        // The colour is set in all four cases and equals the picture's pixel (1, 0). Only the
        // keyed flag decides whether it counts, as the last case shows by drawing that pixel.
        picture.transparent = render::MakeColorRef(1, 0, 200);
        CDibSurface surface;
        surface.Create(4, 1);
        // Grey 100 cannot come from the picture, whose blue is 200, so finding it afterwards
        // proves that the pixel was skipped.
        surface.Clear(Grey(100));
        Fill fill(&surface, &picture, 1.0f, 0, 0, 0);
        fill.FillSpan(0, 3, 0);
        EXPECT_EQ(surface.GetPixel(1, 0), c.expected) << c.alpha << c.alphaValue << c.keyed;
    }
    Picture half;
    half.alpha = true;
    half.alphaValue = 128;
    CDibSurface surface;
    surface.Create(2, 1);
    // The fill's own transparency is 0, so the result comes from the picture's alpha alone: alpha
    // counts opacity and t counts transparency, hence 255 - 128 = 127.
    Fill fill(&surface, &half, 1.0f, 0, 0, 0);
    int t = -1;
    ASSERT_TRUE(fill.SampleTransparency(0, 0, 0, t));
    EXPECT_EQ(t, 127);
}

// Whole pixels, smoothed or not, at any precision: the last column shows its
// own column of the picture, not the one inside it again.
TEST(BitmapFill, AnAxisAlignedRectangleCopiesThePictureExactly)
{
    // The factor is the number of outline units in a pixel and must equal 1 << shift, as in 8 and
    // 3.
    for (const auto& [antiAlias, factor, shift] : {std::tuple{0, 1, 0}, {1, 1, 0}, {1, 8, 3}}) {
        Picture picture;
        CDibSurface surface;
        surface.Create(30, 20);
        // Corners are in outline units. The rectangle spans 13 - 5 = 8 columns and 7 - 3 = 4 rows,
        // exactly one tile of the picture.
        const OutlinePoint rect[] = {
            {5 * factor, 3 * factor}, {13 * factor, 3 * factor}, {13 * factor, 7 * factor}, {5 * factor, 7 * factor}};
        // The last two arguments put the fill's origin on the rectangle's top left corner. They
        // are whole pixels and stay 5, 3 at every precision, while the corners are scaled by the
        // factor.
        CRenderPolygon body(&surface, nullptr, 0, antiAlias, factor, shift, 4, rect, 0, 0, 0, 0, 0, 0, 0, &picture,
                            nullptr, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 5, 3);
        body.Render();
        // The right and bottom edges are exclusive: the last column drawn is 12, which must show
        // picture column 12 - 5 = 7.
        for (int y = 3; y < 7; ++y)
            for (int x = 5; x < 13; ++x)
                EXPECT_EQ(surface.GetPixel(x, y), picture.GetPixel(x - 5, y - 3))
                    << x << "," << y << " smoothed " << antiAlias << " at " << factor;
    }
}

// A picture of one red and one blue column, tiled into stripes.
struct Stripes : CBitmapSource {
    int GetWidth() const override { return 2; }
    int GetHeight() const override { return 1; }
    // With the fill's origin at 0, even surface columns are red and odd ones blue, so the lowest
    // bit of x tells which hue a pixel should have.
    COLORREF GetPixel(int x, int) const override { return x ? render::MakeColorRef(0, 0, 255) : render::MakeColorRef(255, 0, 0); }
    int HasAlpha() const override { return 0; }
    int GetAlpha(int, int) const override { return 255; }
    int IsTransparentInUse() const override { return 0; }
    COLORREF GetTransparentColor() const override { return 0; }
};

// Over white, a partly covered pixel of a stripe keeps the stripe's own hue:
// red stays full where its column is red, blue where it is blue.
TEST(BitmapFill, SlantedEdgePixelsShowTheirOwnColumn)
{
    const Stripes stripes;
    CDibSurface surface;
    surface.Create(40, 24);
    // White has every channel full. Blending red into it lowers green and blue but leaves red at
    // 255, which is what the check below rests on.
    surface.Clear(255, 255, 255);
    // Both sides slanted: every row has a part-covered pixel at each end.
    const OutlinePoint shape[] = {{10 * 8, 2 * 8}, {26 * 8, 2 * 8}, {33 * 8, 22 * 8}, {3 * 8, 22 * 8}};
    CRenderPolygon body(&surface, nullptr, 0, 1, 8, 3, 4, shape, 0, 0, 0, 0, 0, 0, 0, &stripes, nullptr, 0, 0, 0, 0, 0,
                        1.0f, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    body.Render();
    int partial = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            const COLORREF c = surface.GetPixel(x, y);
            if (c == render::MakeColorRef(255, 255, 255))
                continue;
            // On an even column, half-covered red over white gives red 255 and blue about 127, so
            // own is 255 and other is not 0. Had the neighbouring blue been used, red would have
            // dropped below 255 and the check would fail. A fully covered pixel has other = 0 and
            // is not counted as partial.
            const int own = (x & 1) ? render::BlueOf(c) : render::RedOf(c);
            const int other = (x & 1) ? render::RedOf(c) : render::BlueOf(c);
            partial += other != 0;
            EXPECT_EQ(own, 255) << "pixel " << x << "," << y << " shows the column beside it";
        }
    // Keeps the test from passing with no blended pixels at all. The shape covers 20 rows with two
    // slanted ends in each, so about 40 are possible.
    EXPECT_GT(partial, 20) << "the edges drew no part-covered pixels";
}

// ---- renderers ----

GradientTables RedGradient()
{
    GradientTables g;
    // Every entry is the same, so the pixel read comes out red wherever it lies along the
    // gradient.
    for (int i = 0; i < 256; ++i)
        g.m_ColorTable[GradientTables::kRed][i] = 255;
    return g;
}

// Offers the fills together and leaves the choice to CRenderPolygon. The plain colour, the picture
// and the gradient give three different colours, so the centre pixel tells which one won.
COLORREF CentreAfter(int glyph, bool bitmap, bool gradient)
{
    Picture picture;
    // One pixel tiled everywhere makes the picture a flat (0, 0, 200), whatever position the
    // centre maps to.
    picture.w = picture.h = 1;
    const GradientTables tables = RedGradient();
    CDibSurface surface;
    surface.Create(20, 20);
    // The corners are in quarter pixels, matching factor 4 and shift 2, so the square runs from 2
    // to 18 and pixel (10, 10) lies well inside it.
    const OutlinePoint square[] = {{2 * 4, 2 * 4}, {18 * 4, 2 * 4}, {18 * 4, 18 * 4}, {2 * 4, 18 * 4}};
    CRenderPolygon body(&surface, nullptr, 0, 0, 4, 2, 4, square, render::MakeColorRef(0, 0, 255), 0, glyph, 0, 80, 0,
                        0, bitmap ? &picture : nullptr, gradient ? &tables : nullptr, 1, 2, 2, 18, 18, 1.0f, 0, 0, 0,
                        1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    body.Render();
    return surface.GetPixel(10, 10);
}

TEST(StageRenderers, GlyphBeatsBitmapBeatsGradient)
{
    const COLORREF blue = render::MakeColorRef(0, 0, 255);
    const COLORREF pictureColour = render::MakeColorRef(0, 0, 200);
    EXPECT_EQ(CentreAfter(0, true, true), pictureColour);
    // With glyph set, the plain colour is used even though both a picture and a gradient are
    // passed.
    EXPECT_EQ(CentreAfter(1, true, true), blue);
    EXPECT_EQ(CentreAfter(0, false, true), render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(CentreAfter(0, false, false), blue);
}

TEST(StageRenderers, TwoPointsDrawOnlyTheBorder)
{
    CDibSurface surface;
    surface.Create(20, 20);
    CMask mask;
    mask.Create(20, 20);
    CShapeFootPrint footPrint;
    footPrint.Create(20, 20);
    const OutlinePoint line[] = {{15, 2}, {2, 2}};
    CRenderPolygon body(&surface, nullptr, 0, 0, 1, 0, 2, line, 0xFF, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, 0, 0, 0,
                        0, 1.0f, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    body.Render();
    CRenderMask(&mask, 1, 0, 2, line).Render();
    CRenderFootPrint(&footPrint, 2, line).Render();
    // All 20 × 20 pixels are still black, so the body drew nothing in its colour 0xFF. The mask
    // and footprint are checked cell by cell below.
    EXPECT_EQ(rendertest::Count(surface, 0), 400);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(footPrint.GetCell(x, y), 0);
            mask.m_bUsed = 1;
            ASSERT_EQ(mask.GetCoverage(x, y), 0);
        }
    CRenderBorders border(&surface, nullptr, 0, 0, 0, 0, 1, 2, line, 0, render::MakeColorRef(255, 255, 255), 1, 0);
    border.Render();
    // Columns 2 to 15 are 14 pixels counting both ends; 13 means that one end pixel is left
    // undrawn.
    EXPECT_EQ(rendertest::Count(surface, render::MakeColorRef(255, 255, 255)), 13);
}

// An open, filled triangle; the closing segment is the left side, from
// (5, 40) back up to (5, 5).
COLORREF ClosingSegmentColour(int antiAlias, bool cairo)
{
    CDibSurface surface;
    surface.Create(50, 50);
    // Fill and border colours differ, so the pixel read back tells which of them drew the closing
    // segment, and black means that neither did.
    const COLORREF fill = render::MakeColorRef(0, 255, 0), border = render::MakeColorRef(255, 0, 0);
    // The first three points are the outline proper, and the fourth only ends the closing segment.
    // That is why the calls below pass 3 and 4 as counts.
    const OutlinePoint ints[] = {{40, 5}, {40, 40}, {5, 40}, {5, 5}};
    const OutlinePointF floats[] = {{40, 5}, {40, 40}, {5, 40}, {5, 5}};
    if (cairo)
        CRenderBordersGdiPlus(&surface, nullptr, 0, antiAlias, 0, 1, 3, 4, floats, fill, border, 3, 0).Render();
    else
        CRenderBorders(&surface, nullptr, 0, antiAlias, 0, 1, 3, 4, ints, fill, border, 3, 0).Render();
    // Halfway down the left side, clear of both corners, so only the closing segment can colour
    // it.
    return surface.GetPixel(5, 22);
}

// The plain renderer draws the segment when smoothing is on, giving green 255 × 480 / 512 = 239.
// Without smoothing, or with Cairo, the pixel stays black.
TEST(StageRenderers, OpenFilledOutlineClosesInFillColourOnlyWhenPlainAndAntiAliased)
{
    // The anti-aliased body of a vertical line keeps 480/512 of the colour.
    EXPECT_EQ(ClosingSegmentColour(1, false), render::MakeColorRef(0, 239, 0));
    EXPECT_EQ(ClosingSegmentColour(0, false), 0u);
    EXPECT_EQ(ClosingSegmentColour(1, true), 0u);
}

TEST(StageRenderers, CairoBorderStrokesTheClosedOutline)
{
    CDibSurface surface;
    surface.Create(50, 50);
    const OutlinePointF floats[] = {{40, 5}, {40, 40}, {5, 40}, {5, 5}};
    CRenderBordersGdiPlus(&surface, nullptr, 0, 1, 1, 0, 3, 4, floats, 0, render::MakeColorRef(255, 0, 0), 4, 0).Render();
    EXPECT_EQ(surface.GetPixel(5, 22), render::MakeColorRef(255, 0, 0));
    // The top side runs from the fourth point back to the first. It is not in the list as a
    // segment, so red here shows that the outline was closed.
    EXPECT_EQ(surface.GetPixel(22, 5), render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(22, 22), 0u);
    // Rows are stored from the top with 50 pixels each, so this is pixel (22, 5), just found red.
    // Its top byte holds no colour and must still be 0 after Cairo has drawn there.
    EXPECT_EQ(surface.GetBits()[5 * 50 + 22] >> 24, 0u);
}

// A closed outline as a shape gives it (the first point again at the end):
// all four outer corners of the thick border are drawn alike, the one where
// the outline starts too.
TEST(StageRenderers, CairoBorderDrawsEveryCornerOfAClosedOutline)
{
    const COLORREF red = render::MakeColorRef(255, 0, 0);
    const OutlinePointF asDrawn[] = {{10, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10}};
    // The same square from another starting point and without the repeated one, so its end lies on
    // a different corner. In both forms the total is one more than the main count.
    const OutlinePointF asTested[] = {{40, 10}, {40, 40}, {10, 40}, {10, 10}};
    for (const auto& [points, main, total] :
         {std::tuple{asDrawn, 4, 5}, std::tuple{asTested, 3, 4}}) {
        CDibSurface surface;
        surface.Create(50, 50);
        // A width of 6 reaches 3 pixels to each side of the outline. Pixel (8, 8) lies diagonally
        // outside corner (10, 10), where only a join between the two sides covers it; flat line
        // ends would leave it black.
        CRenderBordersGdiPlus(&surface, nullptr, 0, 1, 1, 0, main, total, points, 0, red, 6, 0).Render();
        for (const auto& [x, y] : {std::pair{8, 8}, {42, 8}, {42, 42}, {8, 42}}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(surface.GetPixel(x, y), red);
        }
    }
}

// A slanted line of a border: anti-aliased, its edges blend into the
// background; without (Options > Antialiased Rendering off) every pixel is
// the border's colour or untouched.
TEST(StageRenderers, CairoBorderBlendsItsEdgesOnlyWhenAntiAliased)
{
    const COLORREF red = render::MakeColorRef(255, 0, 0);
    const OutlinePointF line[] = {{5, 5}, {44, 31}};
    for (int antiAlias : {1, 0}) {
        CDibSurface surface;
        surface.Create(50, 50);
        CRenderBordersGdiPlus(&surface, nullptr, 0, antiAlias, 0, 0, 1, 2, line, 0, red, 1, 0).Render();
        int blended = 0, drawn = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                const COLORREF pixel = surface.GetPixel(x, y);
                // The surface starts black, so a pixel is the exact border colour, untouched, or a
                // blend of the two.
                drawn += pixel == red;
                blended += pixel != red && pixel != 0;
            }
        SCOPED_TRACE(antiAlias);
        // The line spans about 40 columns, so this shows that it was drawn over its length.
        // Without it, an empty surface would pass the check for no blended pixels.
        EXPECT_GT(drawn + blended, 40);
        EXPECT_EQ(blended > 0, antiAlias == 1);
    }
}

TEST(StageRenderers, BorderChoice)
{
    CDibSurface surface;
    surface.Create(10, 10);
    CMask mask;
    mask.Create(10, 10);
    const OutlinePoint rect[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}};
    // The first side falls by one row from (1, 1) to (8, 2), which is enough to make the outline
    // no longer axis-aligned.
    const OutlinePoint slanted[] = {{1, 1}, {8, 2}, {8, 8}, {1, 8}};
    // The third member marks a point that starts a new part, so this outline has two parts.
    const OutlinePoint twoMoves[] = {{1, 1, 1}, {8, 2}, {8, 8, 1}, {1, 8}};
    using render::BorderRenderer;
    // These cases change one thing at a time. A thin upright rectangle stays Plain, while a width
    // of 2 or a slanted side calls for Cairo. An outline in two parts goes back to Plain even when
    // it is thick and slanted.
    EXPECT_EQ(render::ChooseBorderRenderer(surface, &mask, 0, 1, 4, rect), BorderRenderer::Plain);
    EXPECT_EQ(render::ChooseBorderRenderer(surface, &mask, 0, 2, 4, rect), BorderRenderer::Cairo);
    EXPECT_EQ(render::ChooseBorderRenderer(surface, &mask, 0, 1, 4, slanted), BorderRenderer::Cairo);
    EXPECT_EQ(render::ChooseBorderRenderer(surface, &mask, 0, 3, 4, twoMoves), BorderRenderer::Plain);
    EXPECT_EQ(render::ChooseBorderRenderer(surface, &mask, 1, 3, 4, slanted), BorderRenderer::Cairo);
    // Nothing but this flag differs from the call before it, so it is the mask being in use that
    // turns Cairo into Plain.
    mask.m_bUsed = 1;
    EXPECT_EQ(render::ChooseBorderRenderer(surface, &mask, 1, 3, 4, slanted), BorderRenderer::Plain);
    // With a transparency of 0 the opacity decides: (1 - 0.5) × 255 = 127.5, cut to 127. A
    // transparency of 40 is taken as it is, and the opacity is then ignored.
    EXPECT_EQ(render::CairoBorderTransparency(0.5f, 0), 127);
    EXPECT_EQ(render::CairoBorderTransparency(0.5f, 40), 40);
    EXPECT_EQ(render::CairoBorderTransparency(1.0f, 0), 0);
}

TEST(StageRenderers, TransparencyIsClampedWhenConstructed)
{
    CDibSurface surface;
    surface.Create(20, 20);
    surface.Clear(Grey(50));
    const OutlinePoint line[] = {{2, 10}, {18, 10}};
    // 300 is stored as 255: the line leaves the surface as it was.
    CRenderBorders(&surface, nullptr, 0, 1, 0, 0, 2, 2, line, 0, render::MakeColorRef(255, 255, 255), 1, 300).Render();
    EXPECT_EQ(rendertest::Count(surface, Grey(50)), 400);
    // Here -5 acts as 0, fully opaque. The line still falls short of pure white because smoothing
    // lets a little of the grey through.
    CRenderBorders(&surface, nullptr, 0, 1, 0, 0, 2, 2, line, 0, render::MakeColorRef(255, 255, 255), 1, -5).Render();
    EXPECT_EQ(surface.GetPixel(10, 10), Grey(243));  // the softened body over grey 50
}

TEST(StageRenderers, CornerDotsOnlyInModeTwo)
{
    CDibSurface surface;
    surface.Create(10, 10);
    // The corners are drawn through the device context and read back from the surface, as both
    // share the same pixels.
    CDibSurface::MemDC* dc = surface.GetMemDC();
    const OutlinePoint points[] = {{5, 5}};
    CRenderCorners(dc, 0, 0, 0, 1, 1, points, 0, render::MakeColorRef(200, 0, 0), 1).Render();
    EXPECT_EQ(surface.GetPixel(5, 5), 0u);
    // Only the last argument differs from the call above. In mode 2 the dot is full colour
    // directly beside the point, half colour on the diagonal, and gone two pixels out.
    CRenderCorners(dc, 0, 0, 0, 1, 1, points, 0, render::MakeColorRef(200, 0, 0), 2).Render();
    EXPECT_EQ(surface.GetPixel(5, 4), render::MakeColorRef(200, 0, 0));
    EXPECT_EQ(surface.GetPixel(4, 4), render::MakeColorRef(100, 0, 0));  // 128 × 200 >> 8 over black
    EXPECT_EQ(surface.GetPixel(3, 3), 0u);
}

}  // namespace

namespace {

TEST(DeviceBitmaps, CaptureCopyAndBitsMoveTheRightRegion)
{
    CDibSurface screen;
    screen.Create(8, 6);
    // Each pixel carries its own position as red = 10x and green = 10y, so a copied pixel tells
    // where it came from.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            screen.SetPixelRGB(x, y, render::MakeColorRef(x * 10, y * 10, 0));
    CDibSurface captured;
    // The 4 by 3 region starts at (6, 4) on an 8 by 6 screen, so only columns 6 and 7 and rows 4
    // and 5 exist. Captured (1, 1) is screen (7, 5), while captured (2, 0) would be column 8,
    // which is past the edge.
    ASSERT_EQ(captured.CaptureFromDC(screen.GetMemDC(), 6, 4, 4, 3), 1);
    EXPECT_EQ(captured.GetPixel(0, 0), render::MakeColorRef(60, 40, 0));
    EXPECT_EQ(captured.GetPixel(1, 1), render::MakeColorRef(70, 50, 0));
    EXPECT_EQ(captured.GetPixel(2, 0), 0u);  // beyond the context: black
    EXPECT_EQ(captured.GetPixel(0, 2), 0u);

    CDibSurface window;
    window.Create(3, 3);
    // The offsets pick the source's starting point: window (0, 0) shows screen (2, 1), and window
    // (2, 2) shows screen (4, 3). The 3 by 3 window takes only that part.
    ASSERT_EQ(screen.BltTo(window.GetMemDC(), 2, 1), 1);
    EXPECT_EQ(window.GetPixel(0, 0), render::MakeColorRef(20, 10, 0));
    EXPECT_EQ(window.GetPixel(2, 2), render::MakeColorRef(40, 30, 0));

    CDibSurface bitmap;
    bitmap.Create(8, 6);
    ASSERT_EQ(screen.WriteBitmapBits(nullptr, bitmap), 1);
    // A separate surface, so its pixels can only have come by way of the bitmap. The far corner
    // (7, 5) is (70, 50, 0), which a surface left black would not match.
    CDibSurface back;
    back.Create(8, 6);
    ASSERT_EQ(back.ReadBitmapBits(nullptr, bitmap), 1);
    EXPECT_EQ(back.GetPixel(7, 5), screen.GetPixel(7, 5));
}

}  // namespace
