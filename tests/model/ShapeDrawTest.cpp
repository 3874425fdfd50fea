// Vector shapes drawn into a surface: each scene must match its checked-in
// picture bit for bit. PELLWICK_UPDATE_GOLDEN=1 rewrites the pictures after a
// change that is meant to alter the output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../render/GoldenCheck.h"
#include "ShapeScenes.h"
#include "model/MainFrameState.h"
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
