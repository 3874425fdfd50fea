#include "model/gradient/Gradient.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct BandSpec {
    float position;
    uint32_t color;
    int transparency;
};

std::unique_ptr<CGradient> MakeGradient(std::initializer_list<BandSpec> specs)
{
    auto gradient = std::make_unique<CGradient>();
    for (const BandSpec& spec : specs) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = spec.position;
        band->m_Color = spec.color;
        band->m_Transparency = spec.transparency;
        gradient->AddBand(std::move(band));
    }
    return gradient;
}

// The four channels at one index.
std::array<int32_t, 4> At(const CGradient& g, int j)
{
    const auto& t = g.GetColorTables();
    return {t[0][j], t[1][j], t[2][j], t[3][j]};
}

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

}  // namespace

TEST(GradientColorTable, BlackToWhiteIsTheIdentityRamp)
{
    auto g = MakeGradient({{0.0f, 0, 0}, {1.0f, kWhite, 255}});
    g->BuildColorTable(0);
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(*g, j), (std::array<int32_t, 4>{j, j, j, j})) << "index " << j;
}

TEST(GradientColorTable, OneBandFillsTheWholeTable)
{
    auto g = MakeGradient({{0.4f, 0x123456, 7}});
    g->BuildColorTable(0);
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(*g, j), (std::array<int32_t, 4>{0x56, 0x34, 0x12, 7})) << "index " << j;
}

TEST(GradientColorTable, FadeMovesTransparencyTowardOpaqueEnd)
{
    auto g = MakeGradient({{0.0f, 0, 100}, {1.0f, 0, 255}});
    g->BuildColorTable(128);
    EXPECT_EQ(At(*g, 0)[3], 177);  // 100 + (155 × 128 >> 8)
    EXPECT_EQ(At(*g, 255)[3], 254);  // the ramp's step truncates: (78 << 8) / 255 = 78
}

TEST(GradientColorTable, BandSharingAnIndexIsPassedOver)
{
    // 0.5 and 0.501 both map to index 127: the blue band is passed over and
    // the white one interpolates from red.
    auto g = MakeGradient({{0.0f, 0, 0}, {0.5f, kRed, 0}, {0.501f, kBlue, 0}, {1.0f, kWhite, 0}});
    g->BuildColorTable(0);
    EXPECT_EQ(At(*g, 127), (std::array<int32_t, 4>{255, 0, 0, 0}));
    EXPECT_EQ(At(*g, 255), (std::array<int32_t, 4>{255, 255, 255, 0}));
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(*g, j)[2] == At(*g, j)[1], true) << "no blue anywhere, index " << j;
}

TEST(GradientColorTable, PassedOverLastBandLeavesNoStaleTail)
{
    auto g = MakeGradient({{0.0f, kBlue, 0}, {1.0f, kBlue, 0}});
    g->BuildColorTable(0);
    auto h = MakeGradient({{0.0f, 0, 0}, {0.5f, kRed, 0}, {0.501f, kWhite, 0}});
    std::copy(&g->m_ColorTable[0][0], &g->m_ColorTable[0][0] + 4 * 256, &h->m_ColorTable[0][0]);
    h->BuildColorTable(0);
    // Index 127 ends the ramp toward red; after it the red stop holds.
    for (int j = 128; j < 256; ++j)
        ASSERT_EQ(At(*h, j), (std::array<int32_t, 4>{255, 0, 0, 0})) << "index " << j;
}

TEST(GradientColorTable, FreshAndEmptyGradientsHoldZeros)
{
    CGradient g;
    g.BuildColorTable(0);
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(g, j), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST(GradientColorTable, ValuesFromAFileStayInsideTheTable)
{
    // Positions outside 0...1 (or not a number) and transparencies outside
    // 0...255 neither write past the table nor leave it out of range.
    auto g = MakeGradient({{-3.0f, kRed, -40}, {7.5f, kWhite, 100000}, {NAN, 0, 0}});
    g->BuildColorTable(0);
    EXPECT_EQ(At(*g, 0), (std::array<int32_t, 4>{255, 0, 0, 0}));
    EXPECT_EQ(At(*g, 255), (std::array<int32_t, 4>{255, 255, 255, 255}));
    g->BuildColorTable(1000);
    for (int j = 0; j < 256; ++j)
        ASSERT_LE(At(*g, j)[3], 255);
}

TEST(Gradient, SqrtIndex)
{
    const struct {
        int v, index;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {3, 1}, {4, 2}, {65024, 254}, {65025, 255}, {65535, 255}, {65536, 255}, {1 << 30, 255}, {100, 10}, {99, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(CGradient::SqrtIndex(c.v), c.index) << "v = " << c.v;
}

TEST(Gradient, CloneCopiesBandsKindAndMatrix)
{
    auto g = MakeGradient({{0.25f, kRed, 3}});
    g->AddBand(std::make_unique<CFilterGradientBand>());
    g->m_Linear = 0;
    g->m_ScaleX = 2;
    g->m_ScaleY = 3;
    g->m_RotateSkew0 = 0.5f;
    g->m_RotateSkew1 = -0.5f;
    g->m_CenterX = 0.1f;
    g->m_CenterY = 0.9f;
    auto c = g->Clone();
    ASSERT_EQ(c->GetBandCount(), 2);
    EXPECT_NE(c->GetBand(0), g->GetBand(0));
    EXPECT_EQ(c->GetBand(0)->m_Position, 0.25f);
    EXPECT_EQ(c->GetBand(0)->m_Color, kRed);
    EXPECT_EQ(c->GetBand(0)->m_Transparency, 3);
    EXPECT_NE(dynamic_cast<CFilterGradientBand*>(c->GetBand(1)), nullptr);
    EXPECT_EQ(c->m_Linear, 0);
    EXPECT_EQ(c->m_ScaleX, 2);
    EXPECT_EQ(c->m_ScaleY, 3);
    EXPECT_EQ(c->m_RotateSkew0, 0.5f);
    EXPECT_EQ(c->m_RotateSkew1, -0.5f);
    EXPECT_EQ(c->m_CenterX, 0.1f);
    EXPECT_EQ(c->m_CenterY, 0.9f);
    EXPECT_THROW(g->GetBand(2), std::out_of_range);
}
