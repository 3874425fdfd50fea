// The link-name table of the script editor's "links" button: one tab per
// kind of library item in the document's order of kinds, each listing its
// items with the names scripts reach them by. "Linkage ID" renames the
// selected item, refusing a name another item of the kind has; the names
// survive save and reopen.
#include "AppTestSupport.h"

#include "app/LinkNamePages.h"
#include "document/LibraryItems.h"
#include "library.h"
#include "linknames.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"

namespace {

using namespace platform;

class LinkNamePagesTest : public AppTest {
protected:
    LinkNamePagesTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~LinkNamePagesTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    CZevMovie& AddClip(const char* description, bool button = false)
    {
        auto* movie = new CZevMovie;
        movie->SetDocument(&doc);
        movie->m_IsMainMovie = 0;
        movie->m_Description = description;
        movie->SetKeyFrameCount(1);
        movie->AppendNewKeyFrame();
        auto* entry = new CLibMovieClip(movie);
        entry->m_IsButton = button ? 1 : 0;
        EXPECT_TRUE(doc.AddLibMovieClip(entry, true));
        return *movie;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

std::vector<std::string> Tabs(HWND table)
{
    const HWND tabs = GetDlgItem(table, IDC_LINK_TABLE_TABS);
    std::vector<std::string> out;
    for (int i = 0; i < TabGetItemCount(tabs); ++i)
        out.push_back(TabGetItemText(tabs, i));
    return out;
}

// The page shown after choosing the tab of that caption.
HWND ChoosePage(HWND table, const std::string& caption)
{
    const HWND tabs = GetDlgItem(table, IDC_LINK_TABLE_TABS);
    for (int i = 0; i < TabGetItemCount(tabs); ++i)
        if (TabGetItemText(tabs, i) == caption) {
            const RECT r = TabGetItemRect(tabs, i);
            SendMessage(tabs, WM_LBUTTONDOWN, 1, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            SendMessage(tabs, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        }
    for (HWND child : GetChildren(table))
        if (IsWindowVisible(child) && GetDlgItem(child, IDC_LINK_LIST))
            return child;
    return nullptr;
}

std::vector<std::string> Rows(HWND page, int column)
{
    const HWND list = GetDlgItem(page, IDC_LINK_LIST);
    std::vector<std::string> out;
    for (int i = 0; i < ListViewGetItemCount(list); ++i)
        out.push_back(ListViewGetItemText(list, i, column));
    return out;
}

DialogDriver::Script Named(std::string text)
{
    return [=](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_LINK_NAME_EDIT), text);
        ClickButton(GetDlgItem(d, IDOK));
    };
}

TEST_F(LinkNamePagesTest, LinkageIdsAreGivenOnTheirKindsPageAndKept)
{
    CZevMovie& alpha = AddClip("Alpha");
    CZevMovie& beta = AddClip("Beta");
    alpha.m_Linkage = "hero";
    AddClip("Gamma");
    CZevMovie& press = AddClip("Press", true);
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, [&](HWND table) {
        EXPECT_EQ(GetWindowText(table), "Link Names");
        EXPECT_EQ(Tabs(table), (std::vector<std::string>{"Images", "Sounds", "Movie Clips", "Buttons", "Components"}));
        const HWND clips = ChoosePage(table, "Movie Clips");
        ASSERT_NE(clips, nullptr);
        EXPECT_EQ(Rows(clips, 0), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(Rows(clips, 1), (std::vector<std::string>{"hero", "", ""}));
        // Beta cannot take Alpha's name; Alpha keeps its own, given again.
        const HWND list = GetDlgItem(clips, IDC_LINK_LIST);
        ListViewSetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListViewSetItemState(list, 0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        driver.ExpectDialog(IDD_LINK_NAME, Named("hero"));
        driver.ExpectMessage("Linkage ID is already being used.", IDOK);
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        EXPECT_EQ(beta.m_Linkage, "");
        driver.ExpectDialog(IDD_LINK_NAME, Named("sidekick"));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        EXPECT_EQ(Rows(clips, 1), (std::vector<std::string>{"hero", "sidekick", ""}));
        // No name is no name taken: Beta's can go though Gamma has none.
        driver.ExpectDialog(IDD_LINK_NAME, Named(""));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        EXPECT_EQ(beta.m_Linkage, "");
        driver.ExpectDialog(IDD_LINK_NAME, Named("sidekick"));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        ListViewSetItemState(list, 1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        ListViewSetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        driver.ExpectDialog(IDD_LINK_NAME, Named("hero"));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        // The button is on its own page; components keep their names.
        const HWND buttons = ChoosePage(table, "Buttons");
        EXPECT_EQ(Rows(buttons, 0), (std::vector<std::string>{"Press"}));
        driver.ExpectDialog(IDD_LINK_NAME, Named("knob"));
        ClickButton(GetDlgItem(buttons, IDC_LINK_LINKAGE));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(ChoosePage(table, "Components"), IDC_LINK_LINKAGE)));
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(alpha.m_Linkage, "hero");
    EXPECT_EQ(press.m_Linkage, "knob");
    EXPECT_TRUE(doc.IsModified());

    const auto path = scratch.Path() / "names.zev";
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(path), 1);
    std::map<std::string, std::string> names;
    for (int i = 0; i < reopened.GetLibMovieClipCount(); ++i)
        if (const CZevMovie* movie = reopened.GetLibMovieClip(i)->GetMovie(); movie && !movie->m_Description.empty())
            names[movie->m_Description] = movie->m_Linkage;
    EXPECT_EQ(names, (std::map<std::string, std::string>{
                         {"Alpha", "hero"}, {"Beta", "sidekick"}, {"Gamma", ""}, {"Press", "knob"}}));
}

TEST_F(LinkNamePagesTest, AnActionScript3DocumentShowsSevenTabsOfClasses)
{
    doc.m_SwfTargetVersion = 9;
    ASSERT_TRUE(doc.IsAS3());
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, [](HWND table) {
        EXPECT_EQ(GetWindowText(table), "Classes");
        EXPECT_EQ(Tabs(table), (std::vector<std::string>{"Images", "Sounds", "Binaries", "Fonts", "Movie Clips",
                                                         "Buttons", "Components"}));
        const HWND fonts = ChoosePage(table, "Fonts");
        ASSERT_NE(fonts, nullptr);
        EXPECT_EQ(GetWindowText(GetDlgItem(fonts, IDC_LINK_LINKAGE)), "Class Name");
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

}  // namespace
