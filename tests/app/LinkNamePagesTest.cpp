// The link-name table of the script editor's "links" button: one tab per
// kind of library item in the document's order of kinds, each listing its
// items with the names scripts reach them by. "Linkage ID" renames the
// selected item, refusing a name another item of the kind has; the names
// survive save and reopen.
#include "AppTestSupport.h"
#include "../support/SoundFiles.h"

#include <fstream>
#include <tuple>

#include "app/LinkNamePages.h"
#include "document/LibraryItems.h"
#include "library.h"
#include "linknames.h"
#include "model/binary/SwfBinary.h"
#include "model/font/ShapeFont.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "ui/dialogs/FileDialog.h"

namespace {

using namespace platform;

// A test fills the library, registers with the driver what is to be done in the table, and then
// calls ShowLinkNames. The scripts run inside that call, so locals captured by reference are still
// alive, and failures are collected from the driver afterwards.
class LinkNamePagesTest : public AppTest {
protected:
    LinkNamePagesTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    // The application lets go of the frame while it still exists; the members are destroyed after
    // this body.
    ~LinkNamePagesTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    // This builds a library clip with one key frame. The button flag is on the library entry, not
    // on the movie, and decides whether the item is listed under Buttons or Movie Clips. The movie
    // is returned so that a test can set or read its names directly.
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

// The captions are read from left to right, so comparing the result checks the order of kinds too.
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
    // The tab is chosen by a mouse press and release at its middle, so the switch goes through the
    // tab control's own handling. A tab from 40 to 100 is hit at 70.
    const HWND tabs = GetDlgItem(table, IDC_LINK_TABLE_TABS);
    for (int i = 0; i < TabGetItemCount(tabs); ++i)
        if (TabGetItemText(tabs, i) == caption) {
            const RECT r = TabGetItemRect(tabs, i);
            SendMessage(tabs, WM_LBUTTONDOWN, 1, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            SendMessage(tabs, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        }
    // The page is recognised as the visible child that has a link list. If no tab had the caption,
    // no click was sent and the page already showing is returned; with no such child the result is
    // null.
    for (HWND child : GetChildren(table))
        if (IsWindowVisible(child) && GetDlgItem(child, IDC_LINK_LIST))
            return child;
    return nullptr;
}

// Column 0 is the description and 1 the linkage or class name. Column 2, the export flag, is there
// in ActionScript 3 tables only.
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
    // The text is captured by copy, because the script runs when the dialog opens, after this
    // function has returned.
    return [=](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_LINK_NAME_EDIT), text);
        ClickButton(GetDlgItem(d, IDOK));
    };
}

TEST_F(LinkNamePagesTest, LinkageIdsAreGivenOnTheirKindsPageAndKept)
{
    CZevMovie& alpha = AddClip("Alpha");
    CZevMovie& beta = AddClip("Beta");
    // One clip has its name before the table opens, which gives a name to collide with.
    alpha.m_Linkage = "hero";
    AddClip("Gamma");
    CZevMovie& press = AddClip("Press", true);
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, [&](HWND table) {
        EXPECT_EQ(GetWindowText(table), "Link Names");
        // With the document's earlier script version there are five tabs; Binaries and Fonts are
        // not among them.
        EXPECT_EQ(Tabs(table), (std::vector<std::string>{"Images", "Sounds", "Movie Clips", "Buttons", "Components"}));
        const HWND clips = ChoosePage(table, "Movie Clips");
        ASSERT_NE(clips, nullptr);
        EXPECT_EQ(Rows(clips, 0), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(Rows(clips, 1), (std::vector<std::string>{"hero", "", ""}));
        // Beta cannot take Alpha's name; Alpha keeps its own, given again.
        const HWND list = GetDlgItem(clips, IDC_LINK_LIST);
        // Beta's row is selected and Alpha's cleared, so that the name is asked for one definite
        // item. The mask limits the change to the selected and focused states.
        ListViewSetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListViewSetItemState(list, 0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        // Both windows are registered before the click, in the order they appear: the name is
        // typed first and refused after. Beta must still be without a name then.
        driver.ExpectDialog(IDD_LINK_NAME, Named("hero"));
        driver.ExpectMessage("Linkage ID is already being used.", IDOK);
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        EXPECT_EQ(beta.m_Linkage, "");
        driver.ExpectDialog(IDD_LINK_NAME, Named("sidekick"));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        EXPECT_EQ(Rows(clips, 1), (std::vector<std::string>{"hero", "sidekick", ""}));
        // No name is no name taken: Beta's can go though Gamma has none.
        driver.ExpectDialog(IDD_LINK_NAME, Named(""));
        // An empty name is exempt from the check for duplicates; otherwise Gamma's blank would
        // block Beta's.
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        EXPECT_EQ(beta.m_Linkage, "");
        driver.ExpectDialog(IDD_LINK_NAME, Named("sidekick"));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        ListViewSetItemState(list, 1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        ListViewSetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // No message is expected this time, so one appearing here would count as a failure: an
        // item does not collide with itself.
        driver.ExpectDialog(IDD_LINK_NAME, Named("hero"));
        ClickButton(GetDlgItem(clips, IDC_LINK_LINKAGE));
        // The button is on its own page; components keep their names.
        const HWND buttons = ChoosePage(table, "Buttons");
        EXPECT_EQ(Rows(buttons, 0), (std::vector<std::string>{"Press"}));
        // Clips and buttons share one set of names.
        driver.ExpectDialog(IDD_LINK_NAME, Named("hero"));
        driver.ExpectMessage("Linkage ID is already being used.", IDOK);
        // No row is selected by the script on this page; the name goes to Press, its single row.
        ClickButton(GetDlgItem(buttons, IDC_LINK_LINKAGE));
        EXPECT_EQ(press.m_Linkage, "");
        driver.ExpectDialog(IDD_LINK_NAME, Named("knob"));
        ClickButton(GetDlgItem(buttons, IDC_LINK_LINKAGE));
        // The visibility of the button is tested directly, as components offer no renaming at all.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(ChoosePage(table, "Components"), IDC_LINK_LINKAGE)));
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    // This call opens the table and runs the script above, so the checks that follow see the
    // finished session.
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
    // Entries without a movie or description and the timelines of components are left out, so the
    // map holds the four clips made here. Gamma stays in with an empty name, which shows that a
    // blank is kept as a blank.
    for (int i = 0; i < reopened.GetLibMovieClipCount(); ++i)
        if (const CZevMovie* movie = reopened.GetLibMovieClip(i)->GetMovie();
            movie && !movie->m_Description.empty() && !movie->m_IsComponentTimeline)
            names[movie->m_Description] = movie->m_Linkage;
    EXPECT_EQ(names, (std::map<std::string, std::string>{
                         {"Alpha", "hero"}, {"Beta", "sidekick"}, {"Gamma", ""}, {"Press", "knob"}}));
}

void Select(HWND page, int row)
{
    // Every row is set, not just the wanted one, so an earlier selection cannot remain beside it.
    // A row number outside the list, such as -1, clears the selection.
    const HWND list = GetDlgItem(page, IDC_LINK_LIST);
    for (int i = 0; i < ListViewGetItemCount(list); ++i)
        ListViewSetItemState(list, i, i == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
}

// True takes both visible and enabled; false does not tell which of the two is lacking.
bool Shown(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) && IsWindowEnabled(GetDlgItem(page, id)); }

TEST_F(LinkNamePagesTest, AnActionScript3DocumentShowsSevenTabsOfClasses)
{
    // Version 9 is enough to make the document an ActionScript 3 one, which is confirmed before
    // the table is opened.
    doc.m_SwfTargetVersion = 9;
    ASSERT_TRUE(doc.IsAS3());
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 1);
    // The last argument is the export flag, so the font starts with the class Body and no export.
    // The row must then read no, and the click below turns it to yes.
    font->SetClassSettings("Body", "flash.text.Font", 0, 0);
    ASSERT_TRUE(doc.AddLibFont(new CLibFont(font)));
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, [this](HWND table) {
        EXPECT_EQ(GetWindowText(table), "Classes");
        EXPECT_EQ(Tabs(table), (std::vector<std::string>{"Images", "Sounds", "Binaries", "Fonts", "Movie Clips",
                                                         "Buttons", "Components"}));
        const HWND fonts = ChoosePage(table, "Fonts");
        ASSERT_NE(fonts, nullptr);
        // The same control that reads Linkage ID in earlier documents carries the class wording
        // here.
        EXPECT_EQ(GetWindowText(GetDlgItem(fonts, IDC_LINK_LINKAGE)), "Class Name");
        // Face, class and export flag, in widths of 220, 150 and 50.
        const HWND list = GetDlgItem(fonts, IDC_LINK_LIST);
        ASSERT_EQ(ListViewGetColumnCount(list), 3);
        EXPECT_EQ(ListViewGetColumnText(list, 0), "Symbol Description");
        EXPECT_EQ(ListViewGetColumnText(list, 1), "Class Name");
        EXPECT_EQ(ListViewGetColumnText(list, 2), "Export");
        // This width divides the other two below, so it has to be above zero first.
        ASSERT_GT(ListViewGetColumnWidth(list, 2), 0);
        // Ratios are compared, not pixels, so the check holds at any dialog scale: 220 / 50 is 4.4
        // and 150 / 50 is 3.0. The margin of 0.2 leaves room for rounding.
        EXPECT_NEAR(double(ListViewGetColumnWidth(list, 0)) / ListViewGetColumnWidth(list, 2), 4.4, 0.2);
        EXPECT_NEAR(double(ListViewGetColumnWidth(list, 1)) / ListViewGetColumnWidth(list, 2), 3.0, 0.2);
        // Sized again, the page stretches its list but makes no columns anew.
        const int firstWidth = ListViewGetColumnWidth(list, 0);
        RECT before{};
        GetWindowRect(list, &before);
        // The page is told of a size of 900 by 500 directly. Only the list may grow: a handler
        // that inserted columns again would give six, and one that resized them would change the
        // first width.
        SendMessage(fonts, WM_SIZE, 0, MAKELPARAM(900, 500));
        RECT after{};
        GetWindowRect(list, &after);
        EXPECT_GT(after.right - after.left, before.right - before.left);
        EXPECT_EQ(ListViewGetColumnCount(list), 3);
        EXPECT_EQ(ListViewGetColumnWidth(list, 0), firstWidth);
        EXPECT_EQ(Rows(fonts, 0), (std::vector<std::string>{"DejaVu Sans"}));
        EXPECT_EQ(Rows(fonts, 1), (std::vector<std::string>{"Body"}));
        EXPECT_EQ(Rows(fonts, 2), (std::vector<std::string>{"no"}));
        EXPECT_TRUE(Shown(fonts, IDC_LINK_EXPORT));
        Select(fonts, 0);
        // The dialog must open with the box clear, matching the no in the row; one click on it
        // then sets the flag.
        driver.ExpectDialog(IDD_LIBRARY_EXPORT, [](HWND d) {
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_CLASS_EXPORT), BM_GETCHECK, 0, 0), BST_UNCHECKED);
            ClickButton(GetDlgItem(d, IDC_CLASS_EXPORT));
            ClickButton(GetDlgItem(d, IDOK));
        });
        ClickButton(GetDlgItem(fonts, IDC_LINK_EXPORT));
        EXPECT_EQ(Rows(fonts, 2), (std::vector<std::string>{"yes"}));
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    std::string linkage, className, baseClass;
    // Both start at -1, which is not a flag value, so the checks cannot pass on numbers left
    // unset.
    int option = -1, exported = -1;
    font->GetLinkageSettings(linkage, className, baseClass, option, exported);
    EXPECT_EQ(className, "Body");
    EXPECT_EQ(exported, 1);
    EXPECT_TRUE(doc.IsModified());
}

// "Export" in an ActionScript 3 document: the order list comes with the
// flag for timelines; unticking turns the row's third column to "no" and
// leaves the class alone, through save and reopen.
// The editor's dialect list picks the version the table is for, though the
// document takes it only when the editor has closed.
TEST_F(LinkNamePagesTest, TheTableFollowsADialectPickedInTheOpenEditor)
{
    // The two rounds cross the border in both directions. From 8 to 9 the title must be Classes;
    // from 10 to 8 it must be Link Names, though the document itself still says 10. A table that
    // read the document's version would fail both.
    for (const auto& [from, picked, title] : {std::tuple{8, 9, "Classes"}, std::tuple{10, 8, "Link Names"}}) {
        doc.m_SwfTargetVersion = from;
        app.ChangeScriptVersion(nullptr, picked);
        std::string shown;
        driver.ExpectDialog(IDD_LINK_NAME_TABLE, [&](HWND table) {
            shown = GetWindowText(table);
            ClickButton(GetDlgItem(table, IDCANCEL));
        });
        app.ShowLinkNames(nullptr);
        EXPECT_EQ(shown, title) << "from version " << from << " to " << picked;
        // The pending version is handed over at the end of the round. The next round then sets the
        // document's version itself before picking again.
        app.ApplyScriptVersion();
    }
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(LinkNamePagesTest, ExportTakesTheFlagAndOrderOfAClip)
{
    // Both version numbers are set to 9 here, before the class settings are given and the document
    // is later saved.
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    CZevMovie& hero = AddClip("Hero");
    // The last two arguments are order 0 and export 1. These are the first list entry and the
    // ticked box that the dialog must show.
    hero.SetClassSettings("Hero", "flash.display.MovieClip", 0, 1);
    AddClip("Knob", true).SetClassSettings("Knob", "flash.display.SimpleButton", 0, 1);
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, [&](HWND table) {
        const HWND clips = ChoosePage(table, "Movie Clips");
        ASSERT_NE(clips, nullptr);
        EXPECT_TRUE(Shown(clips, IDC_LINK_EXPORT));
        EXPECT_EQ(Rows(clips, 2), (std::vector<std::string>{"yes"}));
        // The buttons stand beside the list, one under the other.
        RECT list{}, linkage{}, exportButton{};
        GetWindowRect(GetDlgItem(clips, IDC_LINK_LIST), &list);
        GetWindowRect(GetDlgItem(clips, IDC_LINK_LINKAGE), &linkage);
        GetWindowRect(GetDlgItem(clips, IDC_LINK_EXPORT), &exportButton);
        // The distances are taken between window edges: 10 from the list to the first button and 5
        // from that button down to the second, with their left edges in line.
        EXPECT_EQ(linkage.left - list.right, 10);
        EXPECT_EQ(exportButton.left, linkage.left);
        EXPECT_EQ(exportButton.top - linkage.bottom, 5);
        driver.ExpectDialog(IDD_LIBRARY_EXPORT, [](HWND d) {
            EXPECT_EQ(GetWindowText(d), "Export");
            EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_CLASS_EXPORT), BM_GETCHECK, 0, 0), BST_CHECKED);
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_CLASS_ORDER)));
            EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_CLASS_ORDER)),
                      (std::vector<std::string>{"export at beginning", "export when needed"}));
            // The box starts ticked, so one click clears it. Order index 1 is export when needed;
            // both values are read back from the clip after the table has closed.
            ClickButton(GetDlgItem(d, IDC_CLASS_EXPORT));
            SendMessage(GetDlgItem(d, IDC_CLASS_ORDER), CB_SETCURSEL, 1, 0);
            ClickButton(GetDlgItem(d, IDOK));
        });
        ClickButton(GetDlgItem(clips, IDC_LINK_EXPORT));
        // The class name is read again because the export dialog must change the flag without
        // touching the name.
        EXPECT_EQ(Rows(clips, 1), (std::vector<std::string>{"Hero"}));
        EXPECT_EQ(Rows(clips, 2), (std::vector<std::string>{"no"}));
        // Cancel keeps the flag.
        driver.ExpectDialog(IDD_LIBRARY_EXPORT, [](HWND d) {
            // The click would turn the flag back to yes if it were taken, so the no read
            // afterwards shows that Cancel drops it.
            ClickButton(GetDlgItem(d, IDC_CLASS_EXPORT));
            ClickButton(GetDlgItem(d, IDCANCEL));
        });
        ClickButton(GetDlgItem(clips, IDC_LINK_EXPORT));
        EXPECT_EQ(Rows(clips, 2), (std::vector<std::string>{"no"}));
        // Components take no export of their own.
        EXPECT_FALSE(Shown(ChoosePage(table, "Components"), IDC_LINK_EXPORT));
        // Knob was given export 1 and not edited, so a change made to the clip must not have
        // reached the Buttons page.
        EXPECT_EQ(Rows(ChoosePage(table, "Buttons"), 2), (std::vector<std::string>{"yes"}));
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_TRUE(doc.IsModified());
    {
        std::string linkage, className, baseClass;
        int order = -1, exported = -1;
        // The clip itself is asked, not the row: order 1 and export 0 are what the dialog was
        // given.
        hero.GetLinkageSettings(linkage, className, baseClass, order, exported);
        EXPECT_EQ(order, 1);
        EXPECT_EQ(exported, 0);
    }

    // The file keeps the flag; the order lives only while the program runs.
    const auto path = scratch.Path() / "exports.zev";
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(path), 1);
    for (int i = 0; i < reopened.GetLibMovieClipCount(); ++i)
        if (const CZevMovie* movie = reopened.GetLibMovieClip(i)->GetMovie(); movie && movie->m_Description == "Hero") {
            std::string linkage, className, baseClass;
            int order = -1, exported = -1;
            movie->GetLinkageSettings(linkage, className, baseClass, order, exported);
            // Only the name and the flag are compared after reopening. The order is read with them
            // but not checked, since it is not kept in the file.
            EXPECT_EQ(className, "Hero");
            EXPECT_EQ(exported, 0);
        }
}

// The file pages: Add takes a file through the file dialog and asks its name
// at once (the same file again finds its entry), Export takes the flag
// alone, Delete takes the entry away; a kind's name may be another kind's.
TEST_F(LinkNamePagesTest, FilePagesAddNameExportAndDelete)
{
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    // The files are made in a folder of their own, which is also set as the document's folder; the
    // document is saved there later.
    const auto folder = scratch.Path() / "work";
    std::filesystem::create_directories(folder);
    doc.SetDocFolder(folder.string());
    auto write = [&](const char* name, const std::string& bytes) {
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before its path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    const auto frames = sound_files::Mp3Frames(20);
    // Each kind is a tab, the file to add, the text its row must show and the base class the
    // details dialog must offer.
    struct Kind {
        const char* tab;
        std::string file;
        const char* listed;
        const char* base;
    };
    // The picture holds plain words, so adding it cannot depend on decoding an image. The sound is
    // given real MP3 frames instead.
    const Kind kinds[] = {
        {"Images", write("picture.png", "read when exported"), "picture.png", "flash.display.BitmapData"},
        {"Sounds", write("song.mp3", std::string(frames.begin(), frames.end())), "song.mp3", "flash.media.Sound"},
        {"Binaries", write("data.bin", "any bytes"), "data.bin", "flash.utils.ByteArray"},
    };
    // The file dialog is expected under the number 0, having none of the table's dialog numbers.
    // The path is captured by value because the script runs after this lambda has returned.
    auto choose = [this](const std::string& file) {
        driver.ExpectDialog(0, [file](HWND chooser) {
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), file);
            ClickButton(GetDlgItem(chooser, IDOK));
        });
    };
    // The page is set in the first step of a kind and used by its next two, so it is declared
    // outside the loop and captured by reference. The order of the steps therefore matters.
    HWND page = nullptr;
    // Three steps per kind and a closing one make ten. A step that ends in Add leaves its outcome
    // to be read by the next.
    std::vector<DialogDriver::Script> steps;
    for (const Kind& kind : kinds) {
        steps.push_back([&, kind](HWND table) {
            SCOPED_TRACE(kind.tab);
            page = ChoosePage(table, kind.tab);
            ASSERT_NE(page, nullptr);
            for (int id : {IDC_LINK_ADD, IDC_LINK_LINKAGE, IDC_LINK_DELETE, IDC_LINK_EXPORT})
                EXPECT_TRUE(Shown(page, id)) << id;
            // The file dialog is expected first and the class details after it, since Add asks for
            // the file and then at once for its name.
            choose(kind.file);
            // Every kind names its file "Shared": the kinds do not meet.
            driver.ExpectDialog(IDD_CLASS_DETAILS, [kind](HWND d) {
                EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), kind.base);
                SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Shared");
                ClickButton(GetDlgItem(d, IDOK));
            });
            ClickButton(GetDlgItem(page, IDC_LINK_ADD));
        });
        steps.push_back([&, kind](HWND) {
            SCOPED_TRACE(kind.tab);
            // The row lists the bare file name, not the path that was typed, and a newly added
            // file starts as exported.
            EXPECT_EQ(Rows(page, 0), (std::vector<std::string>{kind.listed}));
            EXPECT_EQ(Rows(page, 1), (std::vector<std::string>{"Shared"}));
            EXPECT_EQ(Rows(page, 2), (std::vector<std::string>{"yes"}));
            // The same file again: its own entry, its own name accepted.
            choose(kind.file);
            driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
                EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_NAME)), "Shared");
                ClickButton(GetDlgItem(d, IDOK));
            });
            ClickButton(GetDlgItem(page, IDC_LINK_ADD));
        });
        // One row, though Add was used twice, shows that the known file was not entered again.
        steps.push_back([&, kind](HWND) {
            SCOPED_TRACE(kind.tab);
            EXPECT_EQ(Rows(page, 0).size(), 1u);
            driver.ExpectDialog(IDD_LIBRARY_EXPORT, [](HWND d) {
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CLASS_ORDER)));
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_CLASS_ORDER_LABEL)));
                ClickButton(GetDlgItem(d, IDC_CLASS_EXPORT));
                ClickButton(GetDlgItem(d, IDOK));
            });
            // The row is selected explicitly, so that the export flag is changed for a definite
            // entry.
            Select(page, 0);
            ClickButton(GetDlgItem(page, IDC_LINK_EXPORT));
            EXPECT_EQ(Rows(page, 1), (std::vector<std::string>{"Shared"}));
            EXPECT_EQ(Rows(page, 2), (std::vector<std::string>{"no"}));
        });
    }
    steps.push_back([](HWND table) { ClickButton(GetDlgItem(table, IDCANCEL)); });
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, steps);
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    // Nine steps over three kinds must leave one entry in each part of the library. The counts are
    // asserted because index 0 is read from the reopened document below.
    ASSERT_EQ(doc.GetLibBitmapCount(), 1);
    ASSERT_EQ(doc.GetLibSoundCount(), 1);
    ASSERT_EQ(doc.GetLibBinaryCount(), 1);

    // Saved and opened again: names and flags kept.
    ASSERT_EQ(doc.OnSaveDocument(folder / "files.zev"), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(folder / "files.zev"), 1);
    ASSERT_EQ(reopened.GetLibBitmapCount(), 1);
    ASSERT_EQ(reopened.GetLibSoundCount(), 1);
    ASSERT_EQ(reopened.GetLibBinaryCount(), 1);
    const auto* bitmap = dynamic_cast<CShapeBitmap*>(reopened.GetLibBitmap(0)->GetItem());
    const auto* sound = dynamic_cast<CSwfSound*>(reopened.GetLibSound(0)->GetItem());
    const auto* binary = dynamic_cast<CSwfBinary*>(reopened.GetLibBinary(0)->GetItem());
    // A cast gives null if an entry came back as another type, so all three are checked before
    // they are used.
    ASSERT_TRUE(bitmap && sound && binary);
    EXPECT_EQ(bitmap->GetExportName(reopened), "Shared");
    EXPECT_EQ(bitmap->GetExportFlag(), 0);
    EXPECT_EQ(sound->GetExportName(reopened), "Shared");
    EXPECT_EQ(sound->GetExportFlag(), 0);
    EXPECT_EQ(binary->GetLinkageOrClassName(reopened), "Shared");
    EXPECT_EQ(binary->GetExportFlag(), 0);

    // Delete needs a row; with one it takes the entry out of the library.
    DialogDriver second;
    // The second session has its own driver, so its failures are collected apart from those of the
    // first.
    second.ExpectDialog(IDD_LINK_NAME_TABLE, [&](HWND table) {
        const HWND images = ChoosePage(table, "Images");
        // This first click comes without a selected row and must change nothing; the count checked
        // next proves it before a row is chosen.
        ClickButton(GetDlgItem(images, IDC_LINK_DELETE));
        EXPECT_EQ(doc.GetLibBitmapCount(), 1) << "no row chosen";
        Select(images, 0);
        ClickButton(GetDlgItem(images, IDC_LINK_DELETE));
        EXPECT_TRUE(Rows(images, 0).empty());
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : second.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(doc.GetLibBitmapCount(), 0);
}

// ActionScript 1/2: two columns, no "Export", linkage names through the
// plain dialog on the file pages too.
// Each kind's rows read in alphabetical order; letter case decides only
// between texts that are otherwise equal.
TEST_F(LinkNamePagesTest, RowsFollowTheAlphabetWhateverTheLetterCase)
{
    // The clips are added out of order and in mixed case on purpose. A plain comparison of
    // character codes would give Mike, Zulu, alpha, as capitals come before small letters; the
    // page must give alpha, Mike, Zulu.
    for (const char* description : {"Zulu", "alpha", "Mike"})
        AddClip(description);
    // The sounds repeat the check on a file page: A, b, Zoo is expected where character codes
    // would put Zoo before b.
    for (const char* file : {"b.mp3", "Zoo.mp3", "A.mp3"}) {
        auto* entry = new CLibSound(new CMP3Sound(file));
        entry->OwnItem();
        doc.AddLibSound(entry);
    }
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, [&](HWND table) {
        EXPECT_EQ(Rows(ChoosePage(table, "Movie Clips"), 0), (std::vector<std::string>{"alpha", "Mike", "Zulu"}));
        EXPECT_EQ(Rows(ChoosePage(table, "Sounds"), 0), (std::vector<std::string>{"A.mp3", "b.mp3", "Zoo.mp3"}));
        ClickButton(GetDlgItem(table, IDCANCEL));
    });
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// No version is set, so the document keeps the earlier script dialect it was opened with. The same
// Add button then asks for a linkage ID in the plain name dialog, not for class details.
TEST_F(LinkNamePagesTest, EarlierScriptsNameFilesWithoutExport)
{
    const auto folder = scratch.Path() / "work";
    std::filesystem::create_directories(folder);
    doc.SetDocFolder(folder.string());
    std::ofstream(folder / "picture.png", std::ios::binary) << "read when exported";
    // The table is worked in two steps: the first ends with the click on Add, and the second reads
    // the new row and closes the table.
    driver.ExpectDialog(IDD_LINK_NAME_TABLE, std::vector<DialogDriver::Script>{
        [&](HWND table) {
            const HWND images = ChoosePage(table, "Images");
            EXPECT_FALSE(Shown(images, IDC_LINK_EXPORT));
            EXPECT_EQ(GetWindowText(GetDlgItem(images, IDC_LINK_LINKAGE)), "Linkage ID");
            EXPECT_EQ(ListViewGetColumnCount(GetDlgItem(images, IDC_LINK_LIST)), 2);
            driver.ExpectDialog(0, [&](HWND chooser) {
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), (folder / "picture.png").string());
                ClickButton(GetDlgItem(chooser, IDOK));
            });
            driver.ExpectDialog(IDD_LINK_NAME, Named("backdrop"));
            ClickButton(GetDlgItem(images, IDC_LINK_ADD));
        },
        [&](HWND table) {
            EXPECT_EQ(Rows(ChoosePage(table, "Images"), 1), (std::vector<std::string>{"backdrop"}));
            ClickButton(GetDlgItem(table, IDCANCEL));
        }});
    app.ShowLinkNames(nullptr);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ASSERT_EQ(doc.GetLibBitmapCount(), 1);
    // The name is read from the bitmap's linkage field, which shows that it was stored on the item
    // and not just written into the list.
    EXPECT_EQ(dynamic_cast<CShapeBitmap*>(doc.GetLibBitmap(0)->GetItem())->m_strLinkage, "backdrop");
}

}  // namespace
