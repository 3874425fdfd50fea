/*
 * Covers choosing a folder, from the rules for names and paths up to the dialogs built on them.
 * The dialogs are modal, so a test registers its scripts and the expected message boxes with the
 * driver before it calls DoModal or ConfirmFolder. Folders are really created on disk, inside a
 * directory of the fixture that is removed at the end. TearDown demands an empty failure list, so
 * a question that was not expected, or an expected one that never came, fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/dialogs/FolderChoosers.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FolderChoosers : public ::testing::Test {
protected:
    FolderChoosers() {
        SetScreenDpi(96);
        // The process id keeps test processes that run side by side out of each other's folders.
        dir = fs::temp_directory_path() / ("pellwick-folders-" + std::to_string(getpid()));
        fs::create_directories(dir / "Existing");
        folder = dir.string();
    }
    ~FolderChoosers() override { fs::remove_all(dir); }
    void TearDown() override {
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
        // The failure switch is not part of the fixture, so it is turned off here or it could
        // carry over into the next test.
        ui::SetShellAllocatorFailure(false);
    }
    fs::path dir;
    std::string folder;  // as the file system has it
    DialogDriver driver;
};

TEST(FolderNames, ValidityRules) {
    const std::pair<const char*, bool> names[] = {
        {"Movies", true}, {"", false},   {" x", false},   {"x.", false},   {"\tx", false}, {"a|b", false},
        {"a:b", false},   {"a\\b", false}, {"a/b", false}, {"a*b", false}, {"a?b", false},  {"a\"b", false},
        {"a<b", false},   {"a>b", false},  {"a b.c", true},
    };
    for (auto [name, valid] : names)
        EXPECT_EQ(IsValidFolderName(name), valid) << '"' << name << '"';
}

TEST(FolderNames, MakeFoldersTestOnly) {
    // Paths of this file system; the stored Windows form is no folder here.
    const std::pair<const char*, int> paths[] = {
        {"/Bad|Name", 1}, {"/Dir/", 1},       {"/", 0},          {"", 1},         {"relative/x", 1},
        {"/home/u", 0},   {"/a/b/c", 0},      {"//server/share", 1}, {"/a b/c.d", 0}, {"C:\\Movies", 1},
        {"\\home\\u", 1},
    };
    for (auto [path, result] : paths)
        EXPECT_EQ(MakeFolders(path, true), result) << path;
    // The root already ends in a slash and gets no second one; "/x" needs one added. An empty path
    // or a null pointer gives 1, since there is nothing to append to.
    std::string p = "/";
    EXPECT_EQ(AppendFolderName(&p, "x"), 0);
    EXPECT_EQ(p, "/x");
    EXPECT_EQ(AppendFolderName(&p, "y"), 0);
    EXPECT_EQ(p, "/x/y");
    std::string empty;
    EXPECT_EQ(AppendFolderName(&empty, "y"), 1);
    EXPECT_EQ(AppendFolderName(nullptr, "y"), 1);
}

TEST_F(FolderChoosers, ConfirmFolderAsksAndCreatesEveryMissingLevel) {
    const std::string target = folder + "/NewA/NewB";
    // ExpectMessage matches a part of the text, and its second argument is the button the driver
    // presses. The results of ConfirmFolder are -1 for declined, 0 for a folder that exists or was
    // created, 1 for an invalid path and 2 for a folder that could not be created.
    driver.ExpectMessage("does not exist. Do you want the folder to be created?", IDNO);
    EXPECT_EQ(ConfirmFolder(target), -1);
    EXPECT_FALSE(fs::exists(dir / "NewA"));
    driver.ExpectMessage("The folder:\n\n" + target + "\n\ndoes not exist.", IDYES);
    EXPECT_EQ(ConfirmFolder(target), 0);
    EXPECT_TRUE(fs::is_directory(dir / "NewA" / "NewB"));
    EXPECT_EQ(ConfirmFolder(folder + "/Existing"), 0) << "no question for a folder that exists";
    driver.ExpectMessage("is invalid. Please reenter.", IDOK);
    EXPECT_EQ(ConfirmFolder("/Bad|Name"), 1);
    // A plain file stands where a parent folder would be needed, so the creation fails after the
    // user has agreed to it, and a second box reports that.
    std::ofstream(dir / "file") << "x";
    driver.ExpectMessage("does not exist", IDYES);
    driver.ExpectMessage("can not be created. Please double check.", IDOK);
    EXPECT_EQ(ConfirmFolder(folder + "/file/sub"), 2);
    EXPECT_EQ(driver.messages.back().flags & MB_ICONMASK, static_cast<unsigned>(MB_ICONWARNING));
}

TEST_F(FolderChoosers, PathDialogAcceptsATypedFolderAfterCreatingIt) {
    const std::string typed = folder + "/NewA/NewB";
    CPathDialog chooser("Select Folder", nullptr, folder.c_str());
    // Two steps for one dialog: the first presses OK on an invalid path, the second finds the
    // dialog still open after the refusal and goes on with it.
    driver.ExpectDialog(IDD_FOLDER_BROWSER, std::vector<DialogDriver::Script>{
                                                [&](HWND d) {
                                                    EXPECT_EQ(GetWindowText(d), "Select Folder");
                                                    HWND edit = GetDlgItem(d, IDC_PATH_EDIT);
                                                    ASSERT_TRUE(edit);
                                                    EXPECT_EQ(GetWindowText(edit), folder) << "the initial folder, as the file system has it";
                                                    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_BROWSE_STATUS)));
                                                    const RECT tree = GetWindowRectInParent(GetDlgItem(d, IDC_BROWSE_TREE));
                                                    // The edit box sits above the tree at the same
                                                    // width, 23 pixels high (27 - 4) with a gap of 4
                                                    // below it.
                                                    EXPECT_EQ(GetWindowRectInParent(edit),
                                                              (RECT{tree.left, tree.top - 27, tree.right, tree.top - 4}));
                                                    TypeIntoEdit(edit, "/Bad|Name");
                                                    ClickButton(GetDlgItem(d, IDOK));
                                                },
                                                [&](HWND d) {
                                                    EXPECT_FALSE(IsDialogEnded(d)) << "an invalid path keeps it open";
                                                    EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_PATH_EDIT));
                                                    TypeIntoEdit(GetDlgItem(d, IDC_PATH_EDIT), "");
                                                    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
                                                    TypeIntoEdit(GetDlgItem(d, IDC_PATH_EDIT), typed);
                                                    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDOK)));
                                                    ClickButton(GetDlgItem(d, IDOK));
                                                }});
    // The boxes come in this order: the first step's bad path, then the question about the missing
    // folders of the second.
    driver.ExpectMessage("is invalid. Please reenter.", IDOK);
    driver.ExpectMessage("does not exist", IDYES);
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetPathName(), typed);
    EXPECT_TRUE(fs::is_directory(dir / "NewA" / "NewB"));
}

TEST_F(FolderChoosers, LongPathsAreNotCutAndVirtualItemsDisableOk) {
    std::string typed = folder;
    // Each round adds 15 characters, so the path ends up between 300 and 314 long, beyond the
    // classic Windows limit of 260, while each name stays short enough for the file system.
    while (typed.size() < 300)
        typed += "/LongFolderName";
    CPathDialog chooser("Select Folder", nullptr, folder.c_str());
    driver.ExpectDialog(IDD_FOLDER_BROWSER, [&](HWND d) {
        HWND tree = GetDlgItem(d, IDC_BROWSE_TREE);
        // Network has no path in the file system: selecting it empties the edit box and disables
        // OK, and typing a path makes OK usable again.
        for (HTREEITEM item : TreeGetChildren(tree, TVI_ROOT))
            if (TreeGetItemText(tree, item) == "Network")
                TreeSelectItem(tree, item);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_PATH_EDIT)), "");
        TypeIntoEdit(GetDlgItem(d, IDC_PATH_EDIT), typed);
        ClickButton(GetDlgItem(d, IDOK));
    });
    driver.ExpectMessage("does not exist", IDYES);
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetPathName(), typed);
    EXPECT_EQ(chooser.GetPathName().size(), typed.size());
}

TEST_F(FolderChoosers, NoAllocatorNoDialog) {
    // No dialog is announced to the driver, so one that opened anyway would be reported in
    // TearDown.
    ui::SetShellAllocatorFailure(true);
    CPathDialog chooser("Select Folder", nullptr, nullptr);
    EXPECT_EQ(chooser.DoModal(), -1);
}

TEST_F(FolderChoosers, FolderDialogHooksAndResults) {
    struct Dialog : CFolderDialog {
        using CFolderDialog::CFolderDialog;
        std::vector<std::string> status;
        // The base class updates the status line, so it has to run before the text is read; the
        // other way round would record the previous selection.
        void OnSelChanged(ui::LPITEMIDLIST item) override {
            CFolderDialog::OnSelChanged(item);
            status.push_back(GetWindowText(GetDlgItem(m_hBrowseWnd, IDC_BROWSE_STATUS)));
        }
    };
    Dialog cancelled("", "", nullptr, ui::BIF_RETURNONLYFSDIRS | ui::BIF_NEWDIALOGSTYLE);
    driver.ExpectDialog(IDD_FOLDER_BROWSER, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetFolderPath(), "");

    const std::string existing = folder + "/Existing";
    Dialog chosen("", existing.c_str(), nullptr, ui::BIF_RETURNONLYFSDIRS | ui::BIF_STATUSTEXT);
    driver.ExpectDialog(IDD_FOLDER_BROWSER, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
    EXPECT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetFolderPath(), existing);
    ASSERT_FALSE(chosen.status.empty());
    EXPECT_EQ(chosen.status.back(), existing) << "the status line follows the selection";

    // Same selection as before without BIF_STATUSTEXT: the hook still runs, but the line it reads
    // is empty.
    Dialog quiet("", existing.c_str(), nullptr, ui::BIF_RETURNONLYFSDIRS);
    driver.ExpectDialog(IDD_FOLDER_BROWSER, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
    quiet.DoModal();
    ASSERT_FALSE(quiet.status.empty());
    EXPECT_EQ(quiet.status.back(), "") << "without the status flag the line stays empty";

    Dialog virt("", nullptr, nullptr, ui::BIF_RETURNONLYFSDIRS);
    driver.ExpectDialog(IDD_FOLDER_BROWSER, [](HWND d) {
        HWND tree = GetDlgItem(d, IDC_BROWSE_TREE);
        for (HTREEITEM item : TreeGetChildren(tree, TVI_ROOT))
            if (TreeGetItemText(tree, item) == "Network")
                TreeSelectItem(tree, item);
        ClickButton(GetDlgItem(d, IDOK));
    });
    // OK was pressed, yet there is no path to return, so the result is -1 and differs from
    // IDCANCEL.
    EXPECT_EQ(virt.DoModal(), -1) << "an item without a path";

    // The root is replaced only when the new path can be parsed, and a null path clears it, after
    // which GetRootFolderPath answers false.
    EXPECT_TRUE(virt.SetRootFolder(existing.c_str()));
    std::string root;
    EXPECT_TRUE(virt.GetRootFolderPath(&root));
    EXPECT_EQ(root, existing);
    EXPECT_FALSE(virt.SetRootFolder((folder + "/Missing").c_str()));
    EXPECT_TRUE(virt.GetRootFolderPath(&root)) << "a failed parse keeps the old root";
    EXPECT_TRUE(virt.SetRootFolder(nullptr));
    EXPECT_FALSE(virt.GetRootFolderPath(&root));
}

TEST_F(FolderChoosers, BrowseForFolderLaysOutTheDialogAndReturnsThePath) {
    std::string out = "old";
    // Returns false, and no dialog is expected here, so opening one would fail the test in
    // TearDown.
    EXPECT_FALSE(BrowseForFolder(nullptr, folder, -1, -1, "Pick", &out, 259, false));
    const std::string existing = folder + "/Existing";
    CreateParams p;
    p.className = "#32770";
    p.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    p.rect = RECT{100, 100, 400, 300};
    HWND owner = CreateWindowEx(std::move(p));
    // The owner must be the active window before the call, or the last check could not show that
    // activation returns to it.
    SetActiveWindow(owner);
    driver.ExpectDialog(IDD_FOLDER_BROWSER, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Pick");
        RECT client;
        GetClientRect(d, &client);
        const RECT cancel = GetWindowRectInParent(GetDlgItem(d, IDCANCEL));
        const RECT ok = GetWindowRectInParent(GetDlgItem(d, IDOK));
        // Buttons are placed from the bottom right corner with margins of 10, and the tree takes
        // the height left between the edit box and the buttons.
        EXPECT_EQ(cancel.right, client.right - 10);
        EXPECT_EQ(cancel.bottom, client.bottom - 10);
        EXPECT_EQ(ok.right, cancel.left - 10);
        EXPECT_EQ(ok.Width(), cancel.Width());
        const RECT edit = GetWindowRectInParent(GetDlgItem(d, IDC_BROWSE_EDIT));
        EXPECT_EQ((POINT{edit.left, edit.top}), (POINT{10, 10}));
        const RECT tree = GetWindowRectInParent(GetDlgItem(d, IDC_BROWSE_TREE));
        EXPECT_EQ(tree.top, edit.bottom + 5);
        EXPECT_EQ(tree.bottom, cancel.top - 10);
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_TRUE(BrowseForFolder(owner, existing, -1, -1, "Pick", &out, 260, true));
    EXPECT_EQ(out, existing);
    EXPECT_EQ(GetActiveWindow(), owner) << "the keys go back to the window that asked";
}

}  // namespace
