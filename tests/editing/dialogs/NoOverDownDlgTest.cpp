// The question for an empty over or down state: the caption it is given, the
// up state chosen at the start, the other two offered only when allowed.
#include <gtest/gtest.h>

#include "editing/dialogs/ShapeDialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"
#include "platform/Resources.h"
#include "ui/UiHost.h"

using namespace platform;

namespace {

TEST(NoOverDownDlg, OffersTheUpStateFirstAndOnlyTheAllowedCopies)
{
    struct Case {
        bool over, down;
        int click;  // the radio clicked before OK, 0 for none
    };
    for (const Case c : {Case{false, false, 0}, Case{false, true, IDC_STATE_COPY_DOWN}, Case{true, false, IDC_STATE_DRAW_IT}}) {
        DialogDriver driver;
        driver.ExpectDialog(IDD_NO_OVER_DOWN, [c](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), "No Over Button State");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_STATE_COPY_UP)));
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_STATE_COPY_OVER)), c.over);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_STATE_COPY_DOWN)), c.down);
            if (c.click)
                ClickButton(GetDlgItem(dialog, c.click));
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        editing::CNoOverDownDlg dialog(c.over, c.down, "No Over Button State");
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_bCopyUp, c.click == 0 ? 1 : 0);
        EXPECT_EQ(dialog.m_bCopyDown, c.click == IDC_STATE_COPY_DOWN ? 1 : 0);
        EXPECT_EQ(dialog.m_bDrawIt, c.click == IDC_STATE_DRAW_IT ? 1 : 0);
        EXPECT_TRUE(driver.Failures().empty());
        ResetWindowLayer();
    }
}

// The help button opens the dialog's help page; an idle moment greys again a
// copy that is not allowed, even after something enabled it.
TEST(NoOverDownDlg, HelpOpensItsPageAndIdleKeepsTheDisallowedCopiesGrey)
{
    DialogDriver driver;
    driver.ExpectDialog(IDD_NO_OVER_DOWN, [](HWND dialog) {
        const HWND help = GetDlgItem(dialog, IDC_STATE_HELP);
        EXPECT_TRUE(IsWindowVisible(help));
        ui::UiHost().lastHelpId = 0;
        ClickButton(help);
        EXPECT_EQ(ui::UiHost().lastHelpId, IDS_NO_OVER_DOWN_HELP);
        EnableWindow(GetDlgItem(dialog, IDC_STATE_COPY_OVER), true);
        SendMessage(dialog, WM_KICKIDLE, 0, 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_STATE_COPY_OVER)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_STATE_COPY_DOWN)));
        ClickButton(GetDlgItem(dialog, IDCANCEL));
    });
    editing::CNoOverDownDlg dialog(false, true, "No Down Button State");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(platform::LoadString(IDS_NO_OVER_DOWN_HELP), "Context Help\\nooverdown.htm");
    ResetWindowLayer();
}

}  // namespace
