// The tool bar's three image lists derived from one strip.
#include <gtest/gtest.h>

#include "ui/controls/AlphaImageList.h"

using namespace ui;

TEST(AlphaImageList, DerivesHotAndDisabledImages) {
    // The transforms: white and black stay, mid grey 128 goes to 180 and 97.
    EXPECT_EQ(DisabledGrey(255, 255, 255), 255);
    EXPECT_EQ(HotChannel(255), 255);
    EXPECT_EQ(DisabledGrey(0, 0, 0), 0);
    EXPECT_EQ(HotChannel(0), 0);
    EXPECT_EQ(DisabledGrey(128, 128, 128), 180);
    EXPECT_EQ(HotChannel(128), 97);

    CAlphaImageList list;
    EXPECT_EQ(list.AddBitmap(1, 0), 0);  // before Create
    EXPECT_EQ(list.GetImageList(3), nullptr);

    // Two 4x2 cells; magenta is the key in the 24-bit form.
    CDibSurface strip;
    strip.Create(8, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            strip.SetPixelRGB(x, y, x == 0 ? RGB(255, 0, 255) : RGB(128, 128, 128));
    for (int controls6 : {1, 0}) {
        SCOPED_TRACE(controls6);
        CAlphaImageList::m_bCommonControls6 = controls6;
        ASSERT_EQ(list.Create(4, 2, 1, 2), 1);
        EXPECT_EQ(list.m_ColorDepth, controls6 ? 32 : 24);
        // A 24-bit strip is keyed even where 32-bit lists are possible.
        ASSERT_EQ(list.AddStrip(strip, 24, RGB(255, 0, 255)), 1);
        for (int kind : {0, 1, 2}) {
            const CImageList* images = list.GetImageList(kind);
            ASSERT_EQ(images->GetImageCount(), 2);
            const auto* first = images->GetImage(0);
            EXPECT_TRUE(first->masked);
            EXPECT_EQ(first->pixels->GetPixel(0, 0), RGB(255, 0, 255)) << "the key stays in every list";
        }
        EXPECT_EQ(list.GetImageList(2)->GetImage(1)->pixels->GetPixel(1, 1), RGB(180, 180, 180));
        EXPECT_EQ(list.GetImageList(1)->GetImage(1)->pixels->GetPixel(1, 1), RGB(97, 97, 97));
    }
    // A 32-bit strip with a newer library: no key, every pixel derived.
    CAlphaImageList::m_bCommonControls6 = 1;
    ASSERT_EQ(list.Create(4, 2, 1, 2), 1);
    ASSERT_EQ(list.AddStrip(strip, 32, RGB(255, 0, 255)), 1);
    EXPECT_FALSE(list.GetImageList(0)->GetImage(0)->masked);
    EXPECT_NE(list.GetImageList(2)->GetImage(0)->pixels->GetPixel(0, 0), RGB(255, 0, 255));
}
