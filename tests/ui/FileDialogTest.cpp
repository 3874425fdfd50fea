// The file dialog on the window layer: what a folder shows under each
// filter, where typed names lead, and the questions it asks before it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/FileDialog.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFilter = "Pellwick Documents (*.zev)|*.zev|All Files (*.*)|*.*||";

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test its own folder: CTest runs them side by side.
        root_ = fs::path(PELLWICK_BUILD_DIR) / "file-dialog-test" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root_);
        fs::create_directories(root_ / "Inner");
        fs::create_directories(root_ / ".hidden");
        for (const char* name : {"b.zev", "A.ZEV", "notes.txt", ".secret.zev"})
            std::ofstream(root_ / name) << "x";
        std::ofstream(root_ / "Inner" / "c.zev") << "x";
    }
    void TearDown() override {
        ResetWindowLayer();
        fs::remove_all(root_);
    }
    static std::vector<std::string> Shown(ui::CFileDialog& dialog) {
        std::vector<std::string> names;
        for (int i = 0; i < ListViewGetItemCount(dialog.List()); ++i)
            names.push_back(ListViewGetItemText(dialog.List(), i));
        return names;
    }
    // Types into the name box and presses the dialog's OK.
    static bool Enter(ui::CFileDialog& dialog, const std::string& typed) {
        SetWindowText(dialog.NameEdit(), typed);
        SetFocus(dialog.NameEdit());
        return dialog.Accept();
    }
    fs::path root_;
};

}  // namespace

TEST_F(FileDialogTest, FoldersComeFirstAndTheFilterPicksTheFiles) {
    ui::CFileDialog dialog(true, "zev", "", ui::CFileDialog::OFN_FILEMUSTEXIST, kFilter);
    dialog.m_InitialFolder = root_.string();
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(GetWindowText(dialog.GetSafeHwnd()), "Open");
    EXPECT_EQ(GetFocus(), dialog.NameEdit());
    // Hidden names stay hidden; the case of an extension does not matter.
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"Inner", "A.ZEV", "b.zev"}));
    EXPECT_EQ(ListViewGetItemText(dialog.List(), 0, 2), "Folder");
    EXPECT_EQ(ListViewGetItemText(dialog.List(), 2, 1), "1 bytes");
    SelectListItem(dialog.TypeCombo(), 1);
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"Inner", "A.ZEV", "b.zev", "notes.txt"}));
    // A typed wildcard filters instead of naming a file.
    EXPECT_FALSE(Enter(dialog, "*.txt"));
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"Inner", "notes.txt"}));
    // A click on the size column sorts by it; a second reverses it.
    SelectListItem(dialog.TypeCombo(), 1);
    NMLISTVIEW nm;
    nm.hdr.hwndFrom = dialog.List();
    nm.hdr.idFrom = ui::CFileDialog::kList;
    nm.hdr.code = LVN_COLUMNCLICK;
    nm.iSubItem = 0;
    SendMessage(dialog.GetSafeHwnd(), WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"Inner", "notes.txt", "b.zev", "A.ZEV"})) << "folders stay first";
}

TEST_F(FileDialogTest, TypedNamesLeadWhereAUserExpects) {
    platform::ScopedMessageRecorder messages;
    ui::CFileDialog dialog(true, "zev", "", ui::CFileDialog::OFN_FILEMUSTEXIST, kFilter);
    dialog.m_InitialFolder = root_.string();
    ASSERT_TRUE(dialog.Create());
    // A folder typed opens it and empties the box.
    EXPECT_FALSE(Enter(dialog, "Inner"));
    EXPECT_EQ(dialog.GetFolderPath(), (root_ / "Inner").string());
    EXPECT_EQ(GetWindowText(dialog.NameEdit()), "");
    EXPECT_EQ(Shown(dialog), std::vector<std::string>{"c.zev"});
    // A name relative to the folder shown, without its extension.
    EXPECT_TRUE(Enter(dialog, "../b"));
    EXPECT_EQ(dialog.GetPathName(), (root_ / "b.zev").string());
    EXPECT_EQ(dialog.GetFileName(), "b.zev");
    EXPECT_EQ(dialog.GetFileExt(), "zev");
    EXPECT_TRUE(messages.shown.empty());
    // A file that is not there is refused with a message, and the dialog stays.
    EXPECT_FALSE(Enter(dialog, "missing.zev"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("File not found"), std::string::npos);
    EXPECT_FALSE(Enter(dialog, "/no/such/folder/x.zev"));
    EXPECT_NE(messages.LastText().find("does not exist"), std::string::npos);
    // An absolute path, and blanks around it.
    EXPECT_TRUE(Enter(dialog, "  " + (root_ / "notes.txt").string() + " "));
    EXPECT_EQ(dialog.GetPathName(), (root_ / "notes.txt").string());
}

TEST_F(FileDialogTest, SavingAsksBeforeReplacingAFile) {
    platform::ScopedMessageRecorder messages;
    ui::CFileDialog dialog(false, "zev", (root_ / "Untitled.zev").string(), ui::CFileDialog::OFN_OVERWRITEPROMPT, kFilter);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(GetWindowText(dialog.GetSafeHwnd()), "Save As");
    // The initial name's folder is shown and the name waits in the box.
    EXPECT_EQ(dialog.GetFolderPath(), root_.string());
    EXPECT_EQ(GetWindowText(dialog.NameEdit()), "Untitled.zev");
    EXPECT_TRUE(Enter(dialog, "new"));
    EXPECT_EQ(dialog.GetPathName(), (root_ / "new.zev").string());
    EXPECT_TRUE(messages.shown.empty());
    messages.Answer(IDNO);
    EXPECT_FALSE(Enter(dialog, "b"));
    EXPECT_NE(messages.LastText().find("already exists"), std::string::npos);
    messages.Answer(IDYES);
    EXPECT_TRUE(Enter(dialog, "b"));
    EXPECT_EQ(dialog.GetPathName(), (root_ / "b.zev").string());
}

TEST_F(FileDialogTest, TheListOpensFoldersAndChoosesFiles) {
    ui::CFileDialog dialog(true, "zev", "", 0, kFilter);
    dialog.m_InitialFolder = root_.string();
    ASSERT_TRUE(dialog.Create());
    HWND list = dialog.List();
    SetFocus(list);
    // Enter on a folder in the list goes into it; Backspace comes back.
    InjectKey(VK_HOME);
    PumpPostedMessages();
    EXPECT_FALSE(dialog.Accept());
    EXPECT_EQ(dialog.GetFolderPath(), (root_ / "Inner").string());
    InjectKey(VK_BACK);
    PumpPostedMessages();
    EXPECT_EQ(dialog.GetFolderPath(), root_.string());
    // A file chosen in the list fills the name box, and Enter takes it.
    InjectKey(VK_END);
    PumpPostedMessages();
    EXPECT_EQ(GetWindowText(dialog.NameEdit()), "b.zev");
    EXPECT_TRUE(dialog.Accept());
    EXPECT_EQ(dialog.GetPathName(), (root_ / "b.zev").string());
    // The view button turns the list into large icons and back.
    ClickButton(GetDlgItem(dialog.GetSafeHwnd(), ui::CFileDialog::kViewButton));
    EXPECT_EQ(GetStyle(list) & LVS_TYPEMASK, static_cast<std::uint32_t>(LVS_ICON));
    EXPECT_EQ(GetWindowText(GetDlgItem(dialog.GetSafeHwnd(), ui::CFileDialog::kViewButton)), "Details");
}

TEST(FilePattern, MatchesAsTheDesktopDoes) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[]{
        {"a.zev", "*.zev", true},   {"A.ZEV", "*.zev", true},  {"a.zev.bak", "*.zev", false}, {"README", "*.*", true},
        {"ab.txt", "a?.txt", true}, {"a.txt", "a?.txt", false}, {"x", "*", true},            {"abc", "a*c*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    const auto pairs = ui::SplitFileFilter(kFilter);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"All Files (*.*)", "*.*"}));
}
