// The overlay dialog run modally: its trackbar dragged with the mouse writes
// the box, the check box and the box come back after OK, and a number beyond
// the range is taken as its nearer end.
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
        int button;
        int overlay, transparency;
    } cases[] = {
        {"dragged to 80, overlay off", 80, nullptr, IDOK, 0, 80},
        {"250 typed is 100", -1, "250", IDOK, 0, 100},
        {"-3 typed is 0", -1, "-3", IDOK, 0, 0},
        {"Cancel leaves the check box's flag", 10, nullptr, IDCANCEL, 1, 0},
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
