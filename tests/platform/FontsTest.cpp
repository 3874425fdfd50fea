/*
 * Checks font substitution, text measuring and glyph output against fixed pixel values, which hold
 * only for the DejaVu Sans files that the dialog faces map to. Fonts are handles that each test
 * creates and deletes itself.
 */
#include <gtest/gtest.h>

#include "platform/fonts/Fonts.h"

using namespace platform;

namespace {

TEST(Fonts, DialogFacesMapToOneOpenFace) {
    for (const char* face : {"Segoe UI", "Tahoma", "MS Shell Dlg", "ms sans serif"})
        EXPECT_EQ(SubstituteFace(face), "DejaVu Sans") << face;
    EXPECT_EQ(SubstituteFace("DejaVu Serif"), "DejaVu Serif");
    const std::string file = FindFontFile("Segoe UI", FW_NORMAL, false);
    ASSERT_FALSE(file.empty()) << "fonts-dejavu-core is missing";
    EXPECT_NE(file.find("DejaVuSans.ttf"), std::string::npos) << file;
    EXPECT_NE(FindFontFile("Tahoma", FW_BOLD, false).find("DejaVuSans-Bold"), std::string::npos);
}

TEST(Fonts, MetricsAndExtentsAtTwelvePixels) {
    // A negative height asks for a character height of 12 pixels without internal leading; the
    // full cell, ascent plus descent, comes to 15.
    HFONT font = CreateFont(-12, FW_NORMAL, false, false, "Segoe UI");
    ASSERT_TRUE(font);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(font, &tm));
    // ceil(1901 × 12 / 2048) and ceil(483 × 12 / 2048)
    EXPECT_EQ(tm.tmAscent, 12);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmHeight, 15);
    EXPECT_EQ(GetTextExtent(font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").cx, 385);
    EXPECT_EQ(GetTextExtent(font, "").cx, 0);
    // Each character's advance is rounded on its own.
    int sum = 0;
    for (char c : std::string("Close"))
        sum += GetTextExtent(font, std::string(1, c)).cx;
    EXPECT_EQ(GetTextExtent(font, "Close").cx, sum);
    EXPECT_TRUE(DeleteFont(font));
    // The first call already ended the handle, so deleting it again reports failure.
    EXPECT_FALSE(DeleteFont(font));
}

TEST(Fonts, GlyphsCoverTheirAdvance) {
    HFONT font = CreateFont(-12, FW_NORMAL, false, false, "Tahoma");
    int glyphs = 0, inked = 0;
    const int width = ForEachGlyph(font, "Hi", [&](int, const GlyphImage& g) {
        ++glyphs;
        // Adds one for each pixel with nonzero coverage, so blank glyphs would leave the count at
        // 0.
        for (auto c : g.coverage)
            inked += c != 0;
    });
    EXPECT_EQ(glyphs, 2);
    EXPECT_GT(inked, 10);
    // The width returned by drawing must match the measured one.
    EXPECT_EQ(width, GetTextExtent(font, "Hi").cx);
    DeleteFont(font);
}

}  // namespace
