// Vector shapes drawn into a surface: each scene must match its checked-in
// picture bit for bit. PELLWICK_UPDATE_GOLDEN=1 rewrites the pictures after a
// change that is meant to alter the output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "../render/GoldenCheck.h"
#include "ShapeScenes.h"
#include "model/MainFrameState.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "render/surface/PixelFormat.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

namespace {

TEST(ShapeDraw, BorderWidthFollowsTheZoomAndFadeMovesTowardInvisible)
{
    EXPECT_EQ(ShapeWVByFrame::ZoomedBorderWidth(1, 0.5f), 1);
    EXPECT_EQ(ShapeWVByFrame::ZoomedBorderWidth(3, 0.5f), 1);
    EXPECT_EQ(ShapeWVByFrame::ZoomedBorderWidth(3, 2.0f), 6);
    EXPECT_EQ(ShapeWVByFrame::FadeTransparency(0, 128), 127);
    EXPECT_EQ(ShapeWVByFrame::FadeTransparency(100, 128), 177);
}

TEST(ShapeDraw, TooManyPointsIsShownOnceAndTheOutlineIsCut)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    shapescenes::Shape shape(0);
    for (int i = 0; i < 4100; ++i)
        shape.record->AddLineVertex(static_cast<float>(i % 50), static_cast<float>(i / 50), 0);
    CDibSurface surface;
    surface.Create(60, 90);
    CRectFloat extent{1e9f, 1e9f, -1e9f, -1e9f};
    ShapeDrawRequest request;
    request.surface = &surface;
    request.extent = &extent;
    shape.record->Draw(request);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "Too many points");
    // Points past the limit were never drawn.
    EXPECT_LT(extent.bottom, 81.0f);
}

// A glyph with a border (imported text keeps its stroke): the fill works in
// sub-pixels, the border must still be drawn in pixels, over the fill and
// not four times as far out.
TEST(ShapeDraw, AGlyphBorderLiesOnItsFill)
{
    CScopedMainFrameState main;
    auto definition = std::make_unique<NSidedShape>("Glyph", 1);
    definition->m_Visible = 1;
    CCharGlyph glyph(definition.get(), 'A', 0x3080E0, 1, 0x000000, 1);
    glyph.AddLineVertex(10, 10, 1);
    glyph.AddLineVertex(40, 10, 0);
    glyph.AddLineVertex(40, 30, 0);
    glyph.AddLineVertex(10, 30, 0);
    glyph.AddLineVertex(10, 10, 0);
    CDibSurface surface;
    surface.Create(200, 160);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    glyph.Draw(request);
    int outside = 0, border = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            const COLORREF c = surface.GetPixel(x, y) & 0xFFFFFF;
            if (c != 0xFFFFFF && (x < 8 || x > 42 || y < 8 || y > 32))
                ++outside;
            if ((x == 25 && (y == 10 || y == 30)) || (y == 20 && (x == 10 || x == 40)))
                border += render::RedOf(c) < 128 ? 1 : 0;
        }
    EXPECT_EQ(outside, 0) << "pixels drawn away from the glyph";
    EXPECT_EQ(border, 4) << "the border is not on the glyph's edges";
}

// A glyph's fill is supersampled whether or not the glyph has a border
// (glyphs of text keep a one-pixel one): a slanted edge shows the blends
// between the body and the background. The border is see-through here so
// that only the fill is seen.
TEST(ShapeDraw, AGlyphFillIsSmoothWithOrWithoutABorder)
{
    for (const int border : {0, 1}) {
        SCOPED_TRACE(border);
        CScopedMainFrameState main;
        auto definition = std::make_unique<NSidedShape>("Glyph", 1);
        definition->m_Visible = 1;
        CCharGlyph glyph(definition.get(), 'V', 0x000000, border, 0x0000FF, 1);
        glyph.m_BorderTransparency = 255;
        glyph.AddLineVertex(10, 10, 1);
        glyph.AddLineVertex(50, 10, 0);
        glyph.AddLineVertex(30, 47, 0);
        glyph.AddLineVertex(10, 10, 0);
        CDibSurface surface;
        surface.Create(64, 64);
        surface.Clear(255, 255, 255);
        ShapeDrawRequest request;
        request.surface = &surface;
        request.antiAlias = 1;
        glyph.Draw(request);
        std::set<COLORREF> colours;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                colours.insert(surface.GetPixel(x, y) & 0xFFFFFF);
        EXPECT_GE(colours.size(), 8u) << "the slanted edges are not blended";
    }
}

class ShapeGolden : public testing::TestWithParam<std::string> {};

TEST_P(ShapeGolden, MatchesTheCheckedInPicture)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    const std::string name = GetParam();
    CDibSurface surface;
    shapescenes::Draw(name, surface);
    rendertest::ExpectGoldenPicture(surface, name);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShapeGolden, testing::ValuesIn(shapescenes::Names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == '-')
                                     c = '_';
                             return n;
                         });

}  // namespace
