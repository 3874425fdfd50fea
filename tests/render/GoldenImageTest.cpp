// Each fill kind draws a fixed scene that must match its checked-in picture
// bit for bit. PELLWICK_UPDATE_GOLDEN=1 rewrites the pictures after a change
// that is meant to alter the output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GoldenCheck.h"
#include "PngRead.h"
#include "platform/Folders.h"
#include "render/surface/SurfacePng.h"
#include "scenes/RasterScenes.h"

namespace {

class GoldenImageTest : public testing::TestWithParam<scenes::Scene> {};

TEST_P(GoldenImageTest, MatchesTheCheckedInPicture) {
    CDibSurface surface;
    scenes::Draw(GetParam().name, surface);
    rendertest::ExpectGoldenPicture(surface, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenImageTest, testing::ValuesIn(scenes::AllScenes()),
                         [](const testing::TestParamInfo<scenes::Scene>& info) { return info.param.name; });

TEST(SurfacePngTest, WritesWhatItDrewAndKeepsTargetsOnFailure) {
    CDibSurface s;
    s.Create(3, 2);
    s.SetPixelRGB(0, 0, 0x0000FF);
    s.SetPixelRGB(2, 1, 0xFF0000);
    const auto path = platform::TempFolder() / "small.png";
    std::string error;
    ASSERT_TRUE(render::WriteSurfacePng(s, path, &error)) << error;
    rendertest::Picture back;
    ASSERT_TRUE(rendertest::ReadPng(path.string(), back, error)) << error;
    ASSERT_EQ(back.width, 3);
    EXPECT_EQ(back.pixels, std::vector<std::uint32_t>(s.GetBits(), s.GetBits() + 6));

    CDibSurface empty;
    EXPECT_FALSE(render::WriteSurfacePng(empty, path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(rendertest::ReadPng(path.string(), back, error));  // still intact
    EXPECT_FALSE(render::WriteSurfacePng(s, platform::TempFolder() / "no-such-folder" / "x.png", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

}  // namespace
