// The colour arithmetic, as a table: the dialogs convert back and forth on
// every slider movement, so the truncation matters as much as the values.
#include <gtest/gtest.h>

#include <array>

#include "ui/controls/ColorMath.h"

using namespace ui;

TEST(ColorMath, RgbToHsv) {
    struct Case {
        std::array<int, 3> rgb, hsv;
    };
    const Case cases[] = {
        {{255, 0, 0}, {0, 255, 255}},     {{0, 255, 0}, {120, 255, 255}}, {{0, 0, 255}, {240, 255, 255}},
        {{128, 128, 128}, {0, 0, 128}},   {{0, 0, 0}, {0, 0, 0}},         {{200, 100, 50}, {20, 191, 200}},
        {{255, 0, 1}, {359, 255, 255}},   {{255, 0, 255}, {300, 255, 255}},
    };
    for (const Case& c : cases) {
        std::array<int, 3> hsv{};
        RgbToHsv(c.rgb[0], c.rgb[1], c.rgb[2], &hsv[0], &hsv[1], &hsv[2]);
        EXPECT_EQ(hsv, c.hsv) << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2];
    }
}

TEST(ColorMath, HsvToRgb) {
    struct Case {
        std::array<int, 3> hsv, rgb;
    };
    const Case cases[] = {
        {{360, 255, 255}, {255, 0, 0}},   {{60, 255, 255}, {255, 255, 0}}, {{180, 255, 255}, {0, 255, 255}},
        {{300, 255, 255}, {255, 0, 255}}, {{90, 128, 200}, {149, 200, 99}}, {{0, 0, 100}, {100, 100, 100}},
        {{359, 255, 255}, {255, 0, 4}},   {{120, 255, 255}, {0, 255, 0}},  {{240, 255, 255}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        std::array<int, 3> rgb{};
        HsvToRgb(c.hsv[0], c.hsv[1], c.hsv[2], &rgb[0], &rgb[1], &rgb[2]);
        EXPECT_EQ(rgb, c.rgb) << c.hsv[0] << "," << c.hsv[1] << "," << c.hsv[2];
    }
}

// Every grey goes to hue 0, saturation 0 and back unchanged; a full circle
// of pure hues comes back within the truncation of one step.
TEST(ColorMath, RoundTrips) {
    for (int v = 0; v < 256; v += 17) {
        int h, s, l, r, g, b;
        RgbToHsv(v, v, v, &h, &s, &l);
        HsvToRgb(h, s, l, &r, &g, &b);
        EXPECT_EQ((std::array{r, g, b}), (std::array{v, v, v}));
    }
    for (int hue = 0; hue < 360; ++hue) {
        int r, g, b, h, s, v;
        HsvToRgb(hue, 255, 255, &r, &g, &b);
        RgbToHsv(r, g, b, &h, &s, &v);
        EXPECT_NEAR(h, hue, 1) << hue;
        EXPECT_EQ(v, 255);
    }
}

TEST(ColorMath, Blends) {
    EXPECT_EQ(BlendTowardWhite(100, 128), 177);
    EXPECT_EQ(BlendTowardWhite(0, 128), 127);
    EXPECT_EQ(BlendTowardWhite(0, 255), 254);
    for (int t = 0; t < 256; t += 51)
        EXPECT_EQ(BlendTowardWhite(255, t), 255);
    EXPECT_EQ(BlendTowardWhite(37, 0), 37);
    EXPECT_EQ(BlendToward(0, 200, 128), 100);
    EXPECT_EQ(PercentToAlpha(100), 255);
    EXPECT_EQ(PercentToAlpha(50), 128);
    EXPECT_EQ(PercentToAlpha(0), 0);
    EXPECT_EQ(LightenForTransparency(MakeColor(0, 100, 255), 128), MakeColor(127, 177, 255));
}
