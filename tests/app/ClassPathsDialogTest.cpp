// "Root Paths for Classes": the folders are added, ordered and deleted in the
// application itself, the buttons follow the selection, the two search orders
// hold as soon as they are picked, and the close box refuses two equal ones.
#include "AppTestSupport.h"

#include "app/ClassFileCommands.h"
#include "classpaths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

class ClassPathsDialog : public AppTest {
protected:
    // Comparing with an empty list, rather than testing for emptiness, prints the text of each
    // failure the driver collected.
    void TearDown() override { EXPECT_EQ(driver.Failures(), std::vector<std::string>{}); }
    DialogDriver driver;
};

bool Enabled(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)); }

TEST_F(ClassPathsDialog, FoldersChangeInTheApplicationAndTheButtonsFollow)
{
    app.AddSharedClassPath("/lib/one");
    app.AddSharedClassPath("/lib/two");
    CSharedClassPathsDlg dialog(app);
    std::vector<std::string> offered{"/lib/three", ""};
    // Stands in for the folder chooser and hands out the offered names in turn, with the empty one
    // meaning cancel. Each call takes an entry, so the script may press Add just twice: front() on
    // an empty vector is undefined.
    dialog.m_ChooseFolder = [&] {
        std::string next = offered.front();
        offered.erase(offered.begin());
        return next;
    };
    // The script has to be registered before DoModal, which does not return until the dialog has
    // closed.
    driver.ExpectDialog(IDD_SHARED_CLASS_PATHS, [&](HWND d) {
        const HWND list = GetDlgItem(d, IDC_SCP_LIST);
        EXPECT_EQ(GetListItems(list), (std::vector<std::string>{"/lib/one", "/lib/two"}));
        EXPECT_EQ(GetListSelection(list), 0);
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_SCP_CORE_ORDER)),
                  (std::vector<std::string>{"Search first", "Search last", "Don't search"}));
        // The index is the position in the list of orders checked above: the project starts at 0,
        // "Search first", and the core classes at 1, "Search last".
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_SCP_PROJECT_ORDER)), 0);
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_SCP_CORE_ORDER)), 1);
        EXPECT_FALSE(Enabled(d, IDC_SCP_UP)) << "the first folder cannot go up";
        EXPECT_TRUE(Enabled(d, IDC_SCP_DOWN));
        ClickButton(GetDlgItem(d, IDC_SCP_ADD));  // goes last, selected
        EXPECT_EQ(app.GetSharedClassPaths(), (std::vector<std::string>{"/lib/one", "/lib/two", "/lib/three"}));
        EXPECT_EQ(GetListSelection(list), 2);
        EXPECT_FALSE(Enabled(d, IDC_SCP_DOWN)) << "the last folder cannot go down";
        ClickButton(GetDlgItem(d, IDC_SCP_ADD));  // the chooser cancelled
        EXPECT_EQ(app.GetSharedClassPathCount(), 3);
        // The new folder moves from index 2 to 1 and changes places with "/lib/two". The selection
        // moves with it, so the Remove below deletes "/lib/three".
        ClickButton(GetDlgItem(d, IDC_SCP_UP));
        EXPECT_EQ(app.GetSharedClassPaths(), (std::vector<std::string>{"/lib/one", "/lib/three", "/lib/two"}));
        EXPECT_EQ(GetListSelection(list), 1);
        // Delete: the folder above takes the selection; none after the first.
        ClickButton(GetDlgItem(d, IDC_SCP_REMOVE));
        EXPECT_EQ(GetListItems(list), (std::vector<std::string>{"/lib/one", "/lib/two"}));
        EXPECT_EQ(GetListSelection(list), 0);
        ClickButton(GetDlgItem(d, IDC_SCP_REMOVE));
        EXPECT_EQ(GetListSelection(list), -1);
        for (int id : {IDC_SCP_REMOVE, IDC_SCP_UP, IDC_SCP_DOWN})
            EXPECT_FALSE(Enabled(d, id)) << id;
        // One folder is left but nothing is selected, which keeps Remove disabled, so it must be
        // selected before it can be deleted.
        SelectListItem(list, 0);
        ClickButton(GetDlgItem(d, IDC_SCP_REMOVE));
        EXPECT_TRUE(GetListItems(list).empty());
        EXPECT_TRUE(app.GetSharedClassPaths().empty());
        for (int id : {IDC_SCP_REMOVE, IDC_SCP_UP, IDC_SCP_DOWN})
            EXPECT_FALSE(Enabled(d, id)) << id;
        SendMessage(d, WM_CLOSE, 0, 0);
    });
    // Closing gives IDCANCEL, but the changes stay, since each one was made in the application as
    // its button was pressed.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ClassPathsDialog, OrdersHoldAtOnceAndTheCloseBoxRefusesTwoEqualOnes)
{
    CSharedClassPathsDlg dialog(app);
    driver.ExpectDialog(IDD_SHARED_CLASS_PATHS, [&](HWND d) {
        // The core classes start at 1, so picking 1 here makes the two orders equal and sets up
        // the refusal.
        SelectListItem(GetDlgItem(d, IDC_SCP_PROJECT_ORDER), 1);
        EXPECT_EQ(app.m_nProjectFolderOrder, 1) << "picked, it holds before the dialog ends";
        // The answer must be in place before WM_CLOSE is sent, because the message appears while
        // that call is still running.
        driver.ExpectMessage("Search orders for current project and core classes are the same. Change one.", IDOK);
        SendMessage(d, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindowVisible(d)) << "both last: the dialog stays";
        // The orders are now 1 and 2, so the next close goes through without a message.
        SelectListItem(GetDlgItem(d, IDC_SCP_CORE_ORDER), 2);
        SendMessage(d, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(app.m_nProjectFolderOrder, 1);
    EXPECT_EQ(app.m_nCoreClassesOrder, 2);

    // Both "Don't search" closes too.
    CSharedClassPathsDlg again(app);
    driver.ExpectDialog(IDD_SHARED_CLASS_PATHS, [&](HWND d) {
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_SCP_PROJECT_ORDER)), 1);
        // The core order is still 2 from the first dialog, so both are now 2. Equal orders are
        // refused when both folders are searched in the same place, but not when neither is
        // searched.
        SelectListItem(GetDlgItem(d, IDC_SCP_PROJECT_ORDER), 2);
        SendMessage(d, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

}  // namespace
