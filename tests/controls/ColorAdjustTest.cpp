// The colour adjustment dialog on its real template: dragging a slider with
// the mouse writes the page's channels, and the other group follows.
#include <gtest/gtest.h>

#include "platform/ui/Backend.h"
#include "platform/ui/Trackbar.h"
#include "resource.h"
#include "SliderDrag.h"
#include "ui/controls/ColorAdjust.h"

using namespace platform;
using namespace ui;

namespace {

class ColorAdjustTest : public ::testing::Test {
protected:
    void SetUp() override {
        page_.m_Text[0] = "0", page_.m_Text[1] = "0", page_.m_Text[2] = "1", page_.m_Text[3] = "20";
        adjust_ = std::make_unique<CColorAdjust>(IDD_COLOR_ADJUST, &page_, nullptr, RGB(0, 0, 1), 20, 100, 400);
        ASSERT_TRUE(adjust_->Create(IDD_COLOR_ADJUST));
        adjust_->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        adjust_.reset();
        ResetWindowLayer();
    }
    int Pos(int id) const { return static_cast<int>(SendMessage(GetDlgItem(adjust_->m_hWnd, id), TBM_GETPOS)); }
    // Drags the slider's thumb to the position `to` of its range with the mouse.
    void DragTo(int id, int to) { DragSliderTo(GetDlgItem(adjust_->m_hWnd, id), to); }

    CFillPageValues page_;
    std::unique_ptr<CColorAdjust> adjust_;
};

}  // namespace

TEST_F(ColorAdjustTest, OpensWithBothGroupsOfTheColourBesideTheAnchor) {
    EXPECT_EQ(Pos(IDC_RED_SLIDER), 0);
    EXPECT_EQ(Pos(IDC_BLUE_SLIDER), 1);
    EXPECT_EQ(Pos(IDC_HUE_SLIDER), 240);
    EXPECT_EQ(Pos(IDC_SATURATION_SLIDER), 255);
    EXPECT_EQ(Pos(IDC_LIGHTNESS_SLIDER), 1);
    EXPECT_EQ(Pos(IDC_TRANSPARENCY_SLIDER), 20);
    RECT r;
    GetWindowRect(adjust_->m_hWnd, &r);
    EXPECT_EQ(r.left, 134);
    EXPECT_EQ(r.top, 230);
    EXPECT_EQ(page_.m_nApplied, 0);  // setting positions from code reports nothing
}

// Red to 255 on (0, 0, 1): hue 359, saturation and lightness 255; a step of
// the hue back and forth gives blue 4, not 1 (the conversions truncate).
TEST_F(ColorAdjustTest, RgbDragMovesHslAndBack) {
    DragTo(IDC_RED_SLIDER, 255);
    EXPECT_EQ(page_.m_Text[CFillPageLink::kRed], "255");
    EXPECT_EQ(page_.m_Spin[CFillPageLink::kRed], 255);
    EXPECT_EQ(Pos(IDC_HUE_SLIDER), 359);
    EXPECT_EQ(Pos(IDC_SATURATION_SLIDER), 255);
    EXPECT_EQ(Pos(IDC_LIGHTNESS_SLIDER), 255);
    EXPECT_GT(page_.m_nApplied, 0);

    HWND hue = GetDlgItem(adjust_->m_hWnd, IDC_HUE_SLIDER);
    SetFocus(hue);
    InjectKey(VK_LEFT);
    InjectKey(VK_RIGHT);
    PumpPostedMessages();
    EXPECT_EQ(Pos(IDC_HUE_SLIDER), 359);
    EXPECT_EQ(page_.m_Text[CFillPageLink::kBlue], "4");
    EXPECT_EQ(Pos(IDC_BLUE_SLIDER), 4);
    EXPECT_EQ(Pos(IDC_RED_SLIDER), 255);
}

// A grey stays grey whatever the hue; the lightness carries the largest channel.
TEST_F(ColorAdjustTest, HslDragOfAGreyAndTheTransparency) {
    DragTo(IDC_SATURATION_SLIDER, 0);
    DragTo(IDC_LIGHTNESS_SLIDER, 128);
    const std::string grey = page_.m_Text[CFillPageLink::kRed];
    EXPECT_EQ(page_.m_Text[CFillPageLink::kGreen], grey);
    EXPECT_EQ(page_.m_Text[CFillPageLink::kBlue], grey);
    EXPECT_EQ(std::to_string(Pos(IDC_LIGHTNESS_SLIDER)), grey);
    DragTo(IDC_HUE_SLIDER, 100);
    EXPECT_EQ(page_.m_Text[CFillPageLink::kRed], grey);
    EXPECT_EQ(page_.m_Text[CFillPageLink::kGreen], grey);
    DragTo(IDC_TRANSPARENCY_SLIDER, 100);
    EXPECT_EQ(page_.m_Text[CFillPageLink::kTransparency], "100");
    EXPECT_EQ(page_.m_Spin[CFillPageLink::kTransparency], 100);
}

// A channel typed into the page meanwhile is used at the next slider movement.
TEST_F(ColorAdjustTest, TypedChannelsAreReadAtTheNextMovement) {
    page_.m_Text[CFillPageLink::kGreen] = "200x";
    DragTo(IDC_RED_SLIDER, 200);
    EXPECT_EQ(Pos(IDC_HUE_SLIDER), 60);
    EXPECT_EQ(Pos(IDC_LIGHTNESS_SLIDER), 200);
    page_.m_Text[CFillPageLink::kGreen] = "";  // no digits: 0
    DragTo(IDC_RED_SLIDER, 100);
    EXPECT_EQ(Pos(IDC_HUE_SLIDER), 359);  // (100, 0, 1)
    EXPECT_EQ(Pos(IDC_LIGHTNESS_SLIDER), 100);
}
