// Vector shapes drawn into a surface: each scene must match its checked-in
// picture bit for bit. PELLWICK_UPDATE_GOLDEN=1 rewrites the pictures after a
// change that is meant to alter the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "../render/GoldenCheck.h"
#include "ShapeScenes.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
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

// Told once per shape however often it is drawn; a new shape is told again,
// even one made where a deleted one lay.
TEST(ShapeDraw, TooManyPointsIsShownOnceAndTheOutlineIsCut)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    std::optional<NSidedShape> definition;  // the same storage for both shapes
    for (size_t shape = 1; shape <= 2; ++shape) {
        SCOPED_TRACE(shape);
        definition.emplace("Shape", 0);
        definition->m_Visible = 1;
        auto record = std::make_unique<NSidedByFrame>(&*definition, 0x3080E0, 0, 0x202020, 1);
        for (int i = 0; i < 4100; ++i)
            record->AddLineVertex(static_cast<float>(i % 50), static_cast<float>(i / 50), 0);
        CDibSurface surface;
        surface.Create(60, 90);
        for (int draw = 0; draw < 2; ++draw) {
            CRectFloat extent{1e9f, 1e9f, -1e9f, -1e9f};
            ShapeDrawRequest request;
            request.surface = &surface;
            request.extent = &extent;
            record->Draw(request);
            // Points past the limit were never drawn.
            EXPECT_LT(extent.bottom, 81.0f);
        }
        ASSERT_EQ(messages.shown.size(), shape);
        EXPECT_EQ(messages.LastText(), "Too many points");
        record.reset();
        definition.reset();
    }
}

// A one-pixel border along the axes takes the plain lines, a slanted one the
// smooth poly-line: zoomed out, only the smooth one draws half transparent,
// and only the plain lines close an open filled outline in the fill colour.
TEST(ShapeDraw, AnAxisAlignedOnePixelBorderTakesThePlainLines)
{
    CScopedMainFrameState main;
    struct Case {
        const char* name;
        int closed;
        float zoom;
        float slant;  // how far the right side leans
        int x, y;     // a pixel of the left side's line
        bool dark;    // its darkest channel below 64, else above 100
        bool closedInFill;
    };
    const Case cases[] = {
        {"closed rectangle zoomed out", 1, 0.5f, 0, 10, 25, true, false},
        {"slanted outline zoomed out", 1, 0.5f, 30, 10, 25, false, false},
        {"open filled rectangle", 0, 1.0f, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shapescenes::Shape shape(c.closed);
        shape.record->SetOutlineThickness(1);
        shape.record->SetOutlineColor(0x000000);
        shape.record->SetBodyColor(0x00FFFF);
        shape.record->AddLineVertex(20, 20, 0);
        shape.record->AddLineVertex(100 + c.slant, 20, 0);
        shape.record->AddLineVertex(100, 80, 0);
        shape.record->AddLineVertex(20, 80, 0);
        CDibSurface surface;
        surface.Create(120, 100);
        surface.Clear(255, 255, 255);
        ShapeDrawRequest request;
        request.surface = &surface;
        request.zoom = c.zoom;
        shape.record->Draw(request);
        if (c.closedInFill) {
            // The left side is the closing one: its line's outer edge is
            // tinted yellow, not left white.
            const COLORREF out = surface.GetPixel(19, 50) & 0xFFFFFF;
            EXPECT_EQ(render::GreenOf(out), 255);
            EXPECT_LT(render::BlueOf(out), 250) << std::hex << out;
            continue;
        }
        int darkest = 255;
        for (int x = c.x - 2; x <= c.x + 2; ++x)
            darkest = std::min(darkest, static_cast<int>(render::RedOf(surface.GetPixel(x, c.y))));
        if (c.dark)
            EXPECT_LT(darkest, 64);
        else
            EXPECT_GT(darkest, 100);
    }
}

// A glyph's fill works in sub-pixels and is smooth without its border; in
// outline-only mode the border is the drawing, in pixels on the glyph's
// edges and not four times as far out.
TEST(ShapeDraw, AGlyphBorderShowsOnlyAsItsOutline)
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
    for (const int outlineOnly : {0, 1}) {
        SCOPED_TRACE(outlineOnly);
        CDibSurface surface;
        surface.Create(200, 160);
        surface.Clear(255, 255, 255);
        ShapeDrawRequest request;
        request.surface = &surface;
        request.outlineOnly = outlineOnly;
        glyph.Draw(request);
        int outside = 0, border = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 200; ++x) {
                const COLORREF c = surface.GetPixel(x, y) & 0xFFFFFF;
                if (c != 0xFFFFFF && (x < 8 || x > 42 || y < 8 || y > 32))
                    ++outside;
                if ((x == 25 && (y == 10 || y == 30)) || (y == 20 && (x == 10 || x == 40)))
                    border += render::RedOf(c) < 128 && render::BlueOf(c) < 128 ? 1 : 0;
            }
        EXPECT_EQ(outside, 0) << "pixels drawn away from the glyph";
        EXPECT_EQ(border, outlineOnly ? 4 : 0) << "the border's pixels on the glyph's edges";
    }
}

// A plain rectangle filled one to one with its bitmap shows the bitmap's
// pixels exactly, wholly on the surface (where they are copied) and partly
// off it (where the fill draws them), the picture starting at the pixel
// whose centre its corner lies left of: left of the surface too.
TEST(ShapeDraw, ABitmapRectangleShowsItsPixelsExactly)
{
    CScopedMainFrameState main;
    struct Picture : CShapeBitmap {
        Picture() : CShapeBitmap("picture.png")
        {
            m_Width = 30, m_Height = 20;
            for (int i = 0; i < 600; ++i)
                m_Pixels.push_back(render::MakeColorRef(i % 30 * 8, i / 30 * 12, i * 37 % 256));
        }
    } picture;
    auto definition = std::make_unique<NSidedShape>("Photo", 1);
    definition->m_Visible = 1;
    definition->SetFillBitmap(&picture);
    // Left, fill origin, the column the picture starts at, width.
    for (const auto& [left, fillX, first, width] :
         {std::tuple{10, 10.0f, 10, 30}, {80, 80.0f, 80, 30}, {-20, -19.7f, -20, 130}}) {
        SCOPED_TRACE(left);
        NSidedByFrame rectangle(definition.get(), 0xFFFFFF, 0, 0, 1);
        rectangle.AddLineVertex(static_cast<float>(left), 10, 0);
        rectangle.AddLineVertex(static_cast<float>(left + width), 10, 0);
        rectangle.AddLineVertex(static_cast<float>(left + width), 30, 0);
        rectangle.AddLineVertex(static_cast<float>(left), 30, 0);
        rectangle.SetFillBitmapX(fillX);
        rectangle.SetFillBitmapY(10);
        CDibSurface surface;
        surface.Create(100, 60);
        surface.Clear(255, 255, 255);
        ShapeDrawRequest request;
        request.surface = &surface;
        rectangle.Draw(request);
        int wrong = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                const int u = x - first, v = y - 10;
                const bool inside = x >= left && x < left + width && v >= 0 && v < 20;
                const COLORREF expected = inside ? picture.m_Pixels[v * 30 + (u % 30 + 30) % 30] : 0xFFFFFF;
                wrong += (surface.GetPixel(x, y) & 0xFFFFFF) != expected ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
    }
    definition->SetFillBitmap(nullptr);
}

// A drawn shape with effects the stage does not show is framed in violet,
// one with transitions or turns in green; a plain one, or a drawing asked
// without markers, is not framed.
TEST(ShapeDraw, EffectsAreMarkedRoundTheShape)
{
    CScopedMainFrameState main;
    const COLORREF violet = render::MakeColorRef(150, 130, 255), green = render::MakeColorRef(0, 155, 70);
    const struct {
        const char* effect;
        int noMarkers;
        COLORREF marker;
    } cases[] = {{"", 0, 0}, {"3d", 0, violet}, {"filter", 0, violet}, {"transition", 0, green},
                 {"turn", 0, green}, {"3d", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + (c.noMarkers ? " without markers" : ""));
        NSidedShape definition("Marked", 1);
        definition.m_Visible = 1;
        const std::string effect = c.effect;
        if (effect == "3d")
            definition.Add3dEffect(new CEffect);
        else if (effect == "filter")
            definition.AddFilterEffectV10(new CEffect);
        else if (effect == "transition")
            definition.AddTransition(new CEffect);
        else if (effect == "turn")
            definition.AddSpinRotateEffect(new CEffect);
        NSidedByFrame square(&definition, 0x808080, 0, 0, 1);
        square.AddLineVertex(20, 20, 0);
        square.AddLineVertex(60, 20, 0);
        square.AddLineVertex(60, 50, 0);
        square.AddLineVertex(20, 50, 0);
        CDibSurface surface;
        surface.Create(100, 80);
        surface.Clear(255, 255, 255);
        ShapeDrawRequest request;
        request.surface = &surface;
        request.noMarkers = c.noMarkers;
        square.Draw(request);
        // The frame lies 4 pixels out from the shape at zoom 1.
        int violetSeen = 0, greenSeen = 0, other = 0;
        for (int y = 10; y < 60; ++y) {
            const COLORREF p = surface.GetPixel(16, y) & 0xFFFFFF;
            violetSeen += p == violet, greenSeen += p == green, other += p != violet && p != green && p != 0xFFFFFF;
        }
        EXPECT_EQ(other, 0);
        EXPECT_EQ(violetSeen > 0, c.marker == violet);
        EXPECT_EQ(greenSeen > 0, c.marker == green);
        definition.DeleteTransitions();
        definition.DeleteSpinRotateEffects();
        definition.Delete3dEffects();
        definition.DeleteFilterEffectsV10();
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
