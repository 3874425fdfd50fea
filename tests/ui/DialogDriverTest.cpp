/*
 * Pins how the dialog driver reports surprises as failure texts. A dialog nobody announced is
 * cancelled and so is one its script leaves open, which keeps DoModal from blocking the test. Each
 * block has its own driver, so its list starts empty.
 */
#include <gtest/gtest.h>

#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/dialogs/InfoAskAgain.h"

using namespace platform;

namespace {

TEST(DialogDriver, UnexpectedStuckAndMissingDialogsAreFailures) {
    {
        DialogDriver driver;
        CInfoAskAgain box("a", "b");
        EXPECT_EQ(box.DoModal(), ui::IDCANCEL) << "an unexpected dialog is cancelled";
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{"unexpected dialog 4866"});
    }
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [](HWND) {});
        CInfoAskAgain box("a", "b");
        EXPECT_EQ(box.DoModal(), ui::IDCANCEL);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{"dialog 4866 still open after its script"});
    }
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [](HWND) {});
        driver.ExpectMessage("Saved", IDOK);
        EXPECT_EQ(AfxMessageBox("Something else"), IDOK);
        // The unexpected box comes first, then the unmet expectations in the order they were set.
        // The extra parentheses keep the macro from splitting the list at its commas.
        EXPECT_EQ(driver.Failures(), (std::vector<std::string>{"unexpected message box \"Something else\"",
                                                               "dialog 4866 was never shown",
                                                               "message box \"Saved\" was never shown"}));
    }
    ResetWindowLayer();
}

}  // namespace
