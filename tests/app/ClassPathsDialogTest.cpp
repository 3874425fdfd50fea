// "Root Paths for Classes": the folders are added, ordered and removed in
// the list, and only OK hands them back.
#include <gtest/gtest.h>

#include "app/ClassFileCommands.h"
#include "classpaths.h"
#include "platform/RegistryStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

class ClassPathsDialog : public ::testing::Test {
protected:
    ClassPathsDialog() : scoped(store) {}
    void TearDown() override
    {
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
    }
    RegistryStore store;
    ScopedRegistryStore scoped;
    DialogDriver driver;
};

TEST_F(ClassPathsDialog, FoldersAreAddedOrderedAndRemoved)
{
    CSharedClassPathsDlg dialog({"/lib/one", "/lib/two"});
    std::vector<std::string> offered{"/lib/three", "/lib/one", ""};
    std::vector<std::string> startedFrom;
    dialog.m_ChooseFolder = [&](const std::string& from) {
        startedFrom.push_back(from);
        std::string next = offered.front();
        offered.erase(offered.begin());
        return next;
    };
    driver.ExpectDialog(IDD_SHARED_CLASS_PATHS, [&](HWND d) {
        HWND list = GetDlgItem(d, IDC_SCP_LIST);
        EXPECT_EQ(GetListItems(list), (std::vector<std::string>{"/lib/one", "/lib/two"}));
        EXPECT_EQ(GetListSelection(list), 0);
        ClickButton(GetDlgItem(d, IDC_SCP_ADD));  // a new folder goes last
        EXPECT_EQ(GetListItems(list).size(), 3u);
        EXPECT_EQ(GetListSelection(list), 2);
        ClickButton(GetDlgItem(d, IDC_SCP_ADD));  // one listed is selected, not repeated
        EXPECT_EQ(GetListItems(list).size(), 3u);
        EXPECT_EQ(GetListSelection(list), 0);
        ClickButton(GetDlgItem(d, IDC_SCP_ADD));  // none chosen
        ClickButton(GetDlgItem(d, IDC_SCP_UP));   // the first stays first
        ClickButton(GetDlgItem(d, IDC_SCP_DOWN));
        EXPECT_EQ(GetListItems(list), (std::vector<std::string>{"/lib/two", "/lib/one", "/lib/three"}));
        EXPECT_EQ(GetListSelection(list), 1);
        SelectListItem(list, 2);
        ClickButton(GetDlgItem(d, IDC_SCP_REMOVE));
        EXPECT_EQ(GetListItems(list), (std::vector<std::string>{"/lib/two", "/lib/one"}));
        EXPECT_EQ(GetListSelection(list), 1);
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_Paths, (std::vector<std::string>{"/lib/two", "/lib/one"}));
    EXPECT_EQ(startedFrom, (std::vector<std::string>{"/lib/one", "/lib/three", "/lib/one"}));
}

}  // namespace
