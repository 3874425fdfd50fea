// The morph source chooser: "None" first, its OK button named "Select", the line chosen at the start
// selected, the user's line read back on OK and left alone on Cancel.
#include <gtest/gtest.h>

#include "editing/dialogs/MorphSourceDlg.h"
#include "morphsource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

TEST(MorphSourceDlg, ListsNoneThenTheShapesAndReadsTheChoice)
{
    for (const int end : {IDOK, IDCANCEL}) {
        DialogDriver driver;
        driver.ExpectDialog(IDD_MORPH_SOURCE, [end](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), "Select Morph Source");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDOK)), "Select");
            HWND list = GetDlgItem(dialog, IDC_MORPH_SOURCE_LIST);
            EXPECT_EQ(GetListItems(list), (std::vector<std::string>{"None", "S1", "S 4"}));
            EXPECT_EQ(GetListSelection(list), 2);
            SelectListItem(list, 1);
            ClickButton(GetDlgItem(dialog, end));
        });
        editing::CMorphSourceDlg dialog({"S1", "S 4"}, 2);
        EXPECT_EQ(dialog.DoModal(), end);
        EXPECT_EQ(dialog.m_Chosen, end == IDOK ? 1 : 2);
        EXPECT_TRUE(driver.Failures().empty());
        ResetWindowLayer();
    }
}

// "Morphing Hints": the box shows the hint it opened with; OK reads the
// click back, Cancel keeps the hint.
TEST(MorphingHints, ShowsTheHintAndReadsTheBoxBackOnOk)
{
    for (const int start : {0, 1})
        for (const int end : {IDOK, IDCANCEL}) {
            DialogDriver driver;
            driver.ExpectDialog(IDD_MORPHING_HINTS, [start, end](HWND dialog) {
                EXPECT_EQ(GetWindowText(dialog), "Morphing Hints");
                const HWND box = GetDlgItem(dialog, IDC_MORPHING_NOT_ROTATION);
                EXPECT_EQ(GetWindowText(box), "Motion is not principally rotation");
                EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), start ? BST_CHECKED : BST_UNCHECKED);
                ClickButton(box);
                ClickButton(GetDlgItem(dialog, end));
            });
            editing::CMorphingHints dialog(start);
            EXPECT_EQ(dialog.DoModal(), end);
            EXPECT_EQ(dialog.m_bNotRotation, end == IDOK ? 1 - start : start);
            EXPECT_TRUE(driver.Failures().empty());
            ResetWindowLayer();
        }
}

}  // namespace
