// The small value dialogs run modally as a user answers them: the bevel
// lists select by the number's text, the line style's width list follows
// the style, and a custom size out of range keeps the dialog open.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/ValueDialogs.h"
#include "valuedialogs.h"

using namespace platform;

// Each script runs inside DoModal, which returns once the script has pressed a button, so the
// script is registered first and the dialog's members are read last.
TEST(ValueDialogs, BevelListsSelectByTextAndReturnTheirNumbers) {
    struct Case {
        const char* what;
        int angle, thickness;
        int shownAngle, shownThickness;  // list indices, -1 none
        // The picks and selections fit a list that starts at 30 and rises by 5: 30 is index 0, 45
        // is index 3 and 60 is index 6.
        int pickAngle;                   // list index to pick, -1 none
        int angleAfter, thicknessAfter;
    } cases[] = {
        {"45 and 3 shown and kept", 45, 3, 3, 3, -1, 45, 3},
        {"33 matches no item: empty list, OK gives 0", 33, 2, -1, 2, -1, 0, 2},
        {"60 picked", 30, 0, 0, 0, 6, 60, 0},
    };
    DialogDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::CBevelSettings dialog(c.angle, c.thickness);
        driver.ExpectDialog(IDD_BEVEL_SETTINGS, [&](HWND d) {
            // An angle whose text is not in the list leaves the selection at -1. It is not moved
            // to the nearest item, so 33 does not become 35.
            EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_BEVEL_ANGLE_LIST)), c.shownAngle);
            EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_BEVEL_THICKNESS_LIST)), c.shownThickness);
            if (c.pickAngle >= 0)
                SelectListItem(GetDlgItem(d, IDC_BEVEL_ANGLE_LIST), c.pickAngle);
            ClickButton(GetDlgItem(d, IDOK));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // The members hold the numbers themselves, not list indices: picking index 6 gives 60.
        EXPECT_EQ(dialog.m_nAngle, c.angleAfter);
        EXPECT_EQ(dialog.m_nThickness, c.thicknessAfter);
    }
    // The driver gathers its failures on its own, so they are passed on here. Without this loop, a
    // dialog that went wrong inside the driver would not fail the test.
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ResetWindowLayer();
}

TEST(ValueDialogs, LineStyleWidthListFollowsTheStyle) {
    DialogDriver driver;
    // Style 0 is "None", and 4 is an index into the width list, not a width.
    ui::CBorderStyleDlg dialog(0, 4);
    driver.ExpectDialog(IDD_LINE_STYLE, [&](HWND d) {
        const HWND styles = GetDlgItem(d, IDC_LINE_STYLE_LIST), widths = GetDlgItem(d, IDC_WIDEST_WIDTH_LIST);
        EXPECT_EQ(GetListItems(styles),
                  (std::vector<std::string>{"None", "Tapered both ends", "Tapered end 1", "Tapered end 2"}));
        EXPECT_EQ(GetListItems(widths).front(), "2");
        EXPECT_EQ(GetListItems(widths).back(), "10");
        EXPECT_FALSE(IsWindowEnabled(widths)) << "\"None\" has no width";
        // The width list is enabled by the time the call returns, so the dialog has already
        // handled the change of selection.
        SelectListItem(styles, 2);
        EXPECT_TRUE(IsWindowEnabled(widths));
        EXPECT_EQ(GetListSelection(widths), 4) << "enabling keeps the width";
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nStyle, 2);
    EXPECT_EQ(dialog.m_nWidestIndex, 4);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ResetWindowLayer();
}

TEST(ValueDialogs, CustomSizeOutOfRangeKeepsTheDialogOpen) {
    DialogDriver driver;
    ui::CCustomSize dialog(320, 240);
    // One dialog gets two scripts. The first ends in a refused OK, and the second carries on with
    // the same window once the message is answered.
    driver.ExpectDialog(IDD_CUSTOM_SIZE, std::vector<DialogDriver::Script>{
        [](HWND d) {
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CUSTOM_WIDTH)), "320");
            // 5001 is the first width above the range. The height of 2 typed later is the lowest
            // value allowed, so both ends are covered.
            SetWindowText(GetDlgItem(d, IDC_CUSTOM_WIDTH), "5001");
            ClickButton(GetDlgItem(d, IDOK));
        },
        [](HWND d) {
            ASSERT_TRUE(IsWindowVisible(d)) << "the refused width keeps the dialog open";
            SetWindowText(GetDlgItem(d, IDC_CUSTOM_WIDTH), "640");
            SetWindowText(GetDlgItem(d, IDC_CUSTOM_HEIGHT), "2");
            ClickButton(GetDlgItem(d, IDOK));
        }});
    // The message comes up while DoModal is running, so its answer has to be lined up beforehand.
    driver.ExpectMessage("integer between 2 and 5000.", IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nWidth, 640);
    EXPECT_EQ(dialog.m_nHeight, 2);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ResetWindowLayer();
}
