// The overlay dialog run modally: its trackbar dragged with the mouse writes
// the box, its arrows step the number in the box, the check box and the box
// come back after OK, and a number beyond the range is taken as its nearer
// end as it is typed.
#include <gtest/gtest.h>

#include "overlayparent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "SliderDrag.h"
#include "ui/dialogs/ViewSpriteParent.h"

using namespace platform;

TEST(ViewSpriteParent, SliderBoxAndCheckComeBackAfterOk) {
    struct Case {
        const char* what;
        int drag;           // -1: no drag
        const char* typed;  // null: nothing typed
        int arrow;          // 1 the up arrow, -1 the down arrow, 0 neither
        const char* shown;  // the box before OK; null: not looked at
        int button;
        int overlay, transparency;
    } cases[] = {
        {"dragged to 80, overlay off", 80, nullptr, 0, nullptr, IDOK, 0, 80},
        {"250 typed is 100", -1, "250", 0, "100", IDOK, 0, 100},
        {"-3 typed is 0", -1, "-3", 0, "0", IDOK, 0, 0},
        {"up from a typed 42", -1, "42", 1, "43", IDOK, 0, 43},
        {"down from the start", -1, nullptr, -1, "49", IDOK, 0, 49},
        {"Cancel leaves the check box's flag", 10, nullptr, 0, nullptr, IDCANCEL, 1, 0},
    };
    DialogDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::CViewSpriteParent dialog(1, 50);
        driver.ExpectDialog(IDD_VIEW_SPRITE_PARENT, [&](HWND d) {
            const HWND edit = GetDlgItem(d, IDC_OVERLAY_TRANS_EDIT);
            EXPECT_EQ(GetWindowText(edit), "50");
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_OVERLAY_TRANS_SLIDER), TBM_GETPOS, 0, 0), 50);
            if (c.drag >= 0) {
                DragSliderTo(GetDlgItem(d, IDC_OVERLAY_TRANS_SLIDER), c.drag);
                EXPECT_EQ(GetWindowText(edit), std::to_string(c.drag));
            }
            if (c.typed)
                SetWindowText(edit, c.typed);
            if (c.arrow) {
                const HWND spin = GetDlgItem(d, IDC_OVERLAY_TRANS_SPIN);
                ASSERT_TRUE(spin && IsWindowVisible(spin));
                RECT r{};
                GetClientRect(spin, &r);
                const int y = c.arrow > 0 ? 1 : r.bottom - 2;
                SendMessage(spin, WM_LBUTTONDOWN, 1, MAKELPARAM(2, y));
                SendMessage(spin, WM_LBUTTONUP, 0, MAKELPARAM(2, y));
            }
            if (c.shown) {
                EXPECT_EQ(GetWindowText(edit), c.shown);
            }
            ClickButton(GetDlgItem(d, IDC_OVERLAY_MOVIE));
            ClickButton(GetDlgItem(d, c.button));
        });
        EXPECT_EQ(dialog.DoModal(), c.button);
        EXPECT_EQ(dialog.m_bOverlay, c.overlay);
        if (c.button == IDOK) {  // the opener reads nothing after Cancel
            EXPECT_EQ(dialog.m_nTransparency, c.transparency);
        }
    }
    EXPECT_TRUE(driver.Failures().empty());
    ResetWindowLayer();
}
