// Views > Symbol Library... in the main window: the window lists the
// document's library timelines by kind; "Linkage ID" names a clip for
// scripts (refusing a name another symbol has), "Class Name" does the same
// with a class in an ActionScript 3 document; Describe renames, Delete and
// Cleanup take library entries away; the names survive save and reopen.
#include "AppTestSupport.h"
#include "../support/SoundFiles.h"

#include <algorithm>
#include <fstream>

#include "app/SymbolLibrary.h"
#include "document/LibraryItems.h"
#include "editing/commands/SymbolContexts.h"
#include "addoptions.h"
#include "library.h"
#include "shapedialogs.h"
#include "webbrowser.h"
#include "editing/commands/FrameRecords.h"
#include "model/movie/VKeyFrame.h"
#include "model/sound/SwfSound.h"
#include "model/font/ShapeFont.h"
#include "addtext.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"

namespace {

using namespace platform;

// Drives the symbol library window through its control ids. Dialogs and messages opened by a
// button run inside the press, so their answers are queued in driver first; a dialog that does not
// match the queue shows up in driver.Failures(), which the tests read near their end.
class SymbolLibraryTest : public AppTest {
protected:
    SymbolLibraryTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~SymbolLibraryTest() override
    {
        // frame is destroyed before the base class's application, so the application must let go
        // of it first.
        app.SetMainFrame(nullptr);
        // Opening a document moves into its folder, which the scratch folder's end removes.
        std::filesystem::current_path(cwd_);
    }

    // Makes a timeline with one key frame, wraps it in a library entry and gives that entry to the
    // document. The returned reference is to the timeline, not the entry, and stays good while a
    // library entry or a placed instance holds it.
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
    // Asked for anew at each use because the window comes and goes; it is null while the window is
    // closed.
    CSymbolLibrary* Library() { return frame.GetSymbolLibrary(); }
    // Needs an open window. The list belongs to the active page, so a handle kept from before a
    // change of kind would point at another page's list.
    HWND List() { return GetDlgItem(Library()->ActivePage()->m_hWnd, IDC_LIB_LIST); }
    // Reads one column from top to bottom in display order; a cell without text gives an empty
    // string, so the size is the number of rows.
    std::vector<std::string> Column(int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ListViewGetItemCount(List()); ++i)
            texts.push_back(ListViewGetItemText(List(), i, column));
        return texts;
    }
    void Press(int id) { ClickButton(GetDlgItem(Library()->m_hWnd, id)); }
    // Captures by value, because the script runs later, when Typed has returned and its text
    // parameter is gone.
    static DialogDriver::Script Typed(int edit, std::string text, int button)
    {
        return [=](HWND d) {
            SetWindowText(GetDlgItem(d, edit), text);
            ClickButton(GetDlgItem(d, button));
        };
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    // Declared after doc and therefore destroyed before it, so the frame does not outlive the
    // document it shows.
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(SymbolLibraryTest, LinkageIdsAreGivenCheckedAndKept)
{
    // Added in reverse alphabetical order, so that the expected "Alpha", "Zulu" can come only from
    // sorting.
    CZevMovie& zulu = AddClip("Zulu");
    CZevMovie& alpha = AddClip("Alpha");
    AddClip("Press", true);
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    EXPECT_EQ(GetWindowText(Library()->m_hWnd), "Symbol Library (Action Script 1.0)");
    // This document shows three kinds; their positions 0, 1 and 2 are what the later selections
    // refer to.
    EXPECT_EQ(GetListItems(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS)),
              (std::vector<std::string>{"Movie clips", "Buttons", "Components"}));
    EXPECT_EQ(GetWindowText(GetDlgItem(Library()->m_hWnd, IDC_LIB_LINKAGE)), "Linkage ID");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Alpha", "Zulu"})) << "sorted by description";
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0", "0"}));

    // Row 0 after the fill: "Alpha" is named; Cancel changes nothing.
    driver.ExpectDialog(IDD_LINK_NAME, Typed(IDC_LINK_NAME_EDIT, "ignored", IDCANCEL));
    Press(IDC_LIB_LINKAGE);
    EXPECT_EQ(alpha.m_Linkage, "");
    // Checked after Cancel and before the first OK, so that the later modified flag is known to
    // come from the accepted name.
    EXPECT_FALSE(doc.IsModified());
    driver.ExpectDialog(IDD_LINK_NAME, Typed(IDC_LINK_NAME_EDIT, "hero", IDOK));
    Press(IDC_LIB_LINKAGE);
    EXPECT_EQ(alpha.m_Linkage, "hero");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"hero", ""}));
    EXPECT_TRUE(doc.IsModified());

    // The same name for "Zulu" is refused; its own name again is not.
    Library()->ActivePage()->m_nSelected = 1;
    // Row 1 is "Zulu" here. The dialog accepts the text, then the duplicate is refused with a
    // message and the clip keeps its empty name.
    driver.ExpectDialog(IDD_LINK_NAME, Typed(IDC_LINK_NAME_EDIT, "hero", IDOK));
    driver.ExpectMessage("Linkage ID is already being used.", IDOK);
    Press(IDC_LIB_LINKAGE);
    EXPECT_EQ(zulu.m_Linkage, "");
    // Back on "Alpha", which already owns "hero": the duplicate check must leave out the clip
    // being named, or confirming an unchanged name would be refused.
    Library()->ActivePage()->m_nSelected = 0;
    driver.ExpectDialog(IDD_LINK_NAME, Typed(IDC_LINK_NAME_EDIT, "hero", IDOK));
    Press(IDC_LIB_LINKAGE);
    EXPECT_EQ(alpha.m_Linkage, "hero");

    // Describe renames; the buttons page lists the button alone.
    driver.ExpectDialog(IDD_NAME_SYMBOL, [](HWND d) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_NAME_SYMBOL_CLASS))) << "no class box for ActionScript 1/2";
        SetWindowText(GetDlgItem(d, IDC_NAME_SYMBOL_EDIT), "Hero");
        ClickButton(GetDlgItem(d, IDOK));
    });
    Press(IDC_LIB_DESCRIBE);
    EXPECT_EQ(alpha.m_Description, "Hero");
    // Choosing another kind changes the active page, so Column now reads the buttons' list.
    SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), 1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Press"}));
    SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), 2);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_LINKAGE))) << "components keep their names";
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;

    // Saved and opened again, the name and description are the clip's.
    const auto path = scratch.Path() / "library.zev";
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    CZevDoc reopened;
    // A separate document reads the file, so a match cannot come from what is still in memory.
    ASSERT_EQ(reopened.OnOpenDocument(path), 1);
    // The loop finds the clip by its new description and then looks at its name; it stays false if
    // either one was lost in the file.
    bool found = false;
    for (int i = 0; i < reopened.GetLibMovieClipCount(); ++i)
        if (const CZevMovie* movie = reopened.GetLibMovieClip(i)->GetMovie(); movie && movie->m_Description == "Hero")
            found = movie->m_Linkage == "hero";
    EXPECT_TRUE(found);

    // F11 again closes the window.
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    // The open command works as a switch: run while the window is up, it closes it.
    EXPECT_EQ(Library(), nullptr);
}

TEST_F(SymbolLibraryTest, ClassNamesInAnActionScript3Document)
{
    // Set before the window is opened, since the title and the label of the naming button depend
    // on the script version.
    doc.m_SwfTargetVersion = 9;
    CZevMovie& clip = AddClip("Clip");
    CZevMovie& other = AddClip("Other", true);
    // The taken class belongs to a button while the test names a movie clip, which shows that the
    // check reaches across the two pages.
    other.SetClassSettings("Taken", "flash.display.SimpleButton", 0, 1);
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    EXPECT_EQ(GetWindowText(Library()->m_hWnd), "Symbol Library (Action Script 3.0)");
    EXPECT_EQ(GetWindowText(GetDlgItem(Library()->m_hWnd, IDC_LIB_LINKAGE)), "Class Name");

    // The dialog refuses a space and a blank name and stays open; a class
    // another symbol (a button) has is refused by the page after OK.
    driver.ExpectDialog(IDD_CLASS_DETAILS, std::vector<DialogDriver::Script>{
        [](HWND d) {
            EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), "flash.display.MovieClip");
            EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_CLASS_ORDER)),
                      (std::vector<std::string>{"export at beginning", "export when needed"}));
            // The blank at the end is deliberate: even a trailing space is refused, not trimmed.
            SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Hero ");
            ClickButton(GetDlgItem(d, IDOK));
        },
        Typed(IDC_CLASS_NAME, "", IDOK), Typed(IDC_CLASS_NAME, "Taken", IDOK)});
    // The three messages follow the three scripts: the first two come while the dialog is open,
    // the third after its last OK has closed it.
    driver.ExpectMessage("There is a space in the class name.", IDOK);
    driver.ExpectMessage("Class name is blank.", IDOK);
    driver.ExpectMessage("Class name is already used.", IDOK);
    Press(IDC_LIB_LINKAGE);
    // After the third refusal the dialog is already gone, and nothing of what was typed may have
    // reached the clip.
    EXPECT_EQ(clip.m_ClassName, "");

    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Hero");
        SetWindowText(GetDlgItem(d, IDC_CLASS_BASE), "flash.display.Sprite");
        // The second entry, "export when needed", is stored as order 1.
        SelectListItem(GetDlgItem(d, IDC_CLASS_ORDER), 1);
        ClickButton(GetDlgItem(d, IDOK));
    });
    Press(IDC_LIB_LINKAGE);
    std::string linkage, className, baseClass;
    // Both start at -1, so an order that was not filled in could not pass for the expected 1.
    int order = -1, exported = -1;
    clip.GetLinkageSettings(linkage, className, baseClass, order, exported);
    EXPECT_EQ(className, "Hero");
    EXPECT_EQ(baseClass, "flash.display.Sprite");
    EXPECT_EQ(order, 1);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"Hero"}));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(SymbolLibraryTest, DeleteAndCleanupTakeLibraryEntriesAway)
{
    AddClip("One");
    AddClip("Two");
    AddClip("Three");
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // Row 0 is selected after the fill. The sorted rows are "One", "Three", "Two", so Delete takes
    // "One" and leaves the other two.
    Press(IDC_LIB_DELETE);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Three", "Two"}));
    // The same question is answered twice: No has to leave both rows alone, and Yes then removes
    // both, since neither is placed.
    driver.ExpectMessage("no longer referenced", IDNO);
    Press(IDC_LIB_CLEANUP);
    EXPECT_EQ(Column(0).size(), 2u);
    driver.ExpectMessage("no longer referenced", IDYES);
    Press(IDC_LIB_CLEANUP);
    EXPECT_TRUE(Column(0).empty()) << "nothing is placed: every row reads 0";
    // With an empty list there is no row to act on, so the button must be greyed.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_DELETE)));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(SymbolLibraryTest, EditOpensTheLibraryTimelineOnTheStageUntilTheStageIsBack)
{
    CZevMovie& hero = AddClip("Hero");
    CZevMovie& press = AddClip("Press", true);
    CZevMovie& main = *doc.GetMovie();
    // Handles queued messages until none are left. Part of the window's work, such as closing
    // itself, is done through posted messages, so a check made without this could come too early.
    auto pump = [] {
        platform::MSG msg;
        while (platform::PeekMessage(&msg))
            platform::DispatchMessage(msg);
    };
    // Opens the window, picks a kind and edits its first row. An ASSERT in here returns from the
    // lambda alone, so the test body would carry on after a failure.
    auto edit = [&](int kind) {
        frame.RunCommand(CSymbolLibrary::kOpenCommand);
        ASSERT_NE(Library(), nullptr);
        SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), kind);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_EDIT)));
        Press(IDC_LIB_EDIT);
        pump();
        EXPECT_EQ(Library(), nullptr) << "Edit closes the window";
    };

    // A clip: the stage edits the library's own timeline, named after it.
    edit(0);
    // Compares addresses: the stage works on the library's own timeline, not on a copy, so edits
    // reach the library directly.
    EXPECT_EQ(&doc.CurrentMovie(), &hero);
    ASSERT_NE(frame.State().m_EditedSymbol, nullptr);
    EXPECT_EQ(frame.SymbolContexts().Context().path, (std::vector<std::string>{"Main movie", "Hero"}));
    EXPECT_EQ(frame.SymbolContexts().Context().kind, editing::CEditingContext::MovieClip);

    // While the stage shows it, the window opened again edits nothing and
    // takes nothing away; it follows the stage back to the main movie.
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // These three would replace or remove a timeline while the stage is using it; Describe,
    // checked next, changes just the name and stays available.
    for (int id : {IDC_LIB_EDIT, IDC_LIB_DELETE, IDC_LIB_CLEANUP})
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, id))) << id;
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_DESCRIBE)));
    // Sent straight to the window, past the greyed buttons: the command handlers must refuse by
    // themselves, not rely on the buttons being disabled.
    SendMessage(Library()->m_hWnd, WM_COMMAND, IDC_LIB_DELETE, 0);
    SendMessage(Library()->m_hWnd, WM_COMMAND, IDC_LIB_EDIT, 0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Hero"})) << "the edited clip stays in the library";
    EXPECT_EQ(&doc.CurrentMovie(), &hero);
    frame.RunCommand(editing::kCmdExitMovieClip);
    EXPECT_EQ(&doc.CurrentMovie(), &main);
    // The buttons are brought up to date during idle time, so one idle pass is run by hand before
    // looking at them.
    frame.OnIdle(0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_EDIT)));
    frame.RunCommand(CSymbolLibrary::kCloseCommand);
    pump();
    EXPECT_EQ(Library(), nullptr);

    // A button, at its Up state.
    edit(1);
    EXPECT_EQ(&doc.CurrentMovie(), &press);
    EXPECT_TRUE(frame.SymbolContexts().InButtonStates());
    EXPECT_EQ(frame.State().m_CurrentFrame, 0) << "the Up state";
    // AddClip gave the button a single key frame; opening it for editing has brought that to
    // three: 0 is Up, 1 is Over and 2 is Down.
    EXPECT_EQ(press.GetKeyFrameCount(), 3) << "Over and Down are reachable";
    EXPECT_EQ(frame.SymbolContexts().Context().path, (std::vector<std::string>{"Main movie", "Press"}));
    // Going to Down brings up a dialog; even when it is cancelled the frame still changes to 2.
    driver.ExpectDialog(IDD_NO_OVER_DOWN, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    frame.RunCommand(editing::kCmdButtonDownState);
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);

    // Leaving brings the main movie back and ends the hold.
    frame.RunCommand(editing::kCmdExitButtonStates);
    // Leaving must undo the whole hold: the current movie, the edited symbol in the frame state
    // and the library symbol kept by the document.
    EXPECT_EQ(&doc.CurrentMovie(), &main);
    EXPECT_EQ(frame.State().m_EditedSymbol, nullptr);
    EXPECT_EQ(doc.GetLibrarySymbol(), nullptr);

    // A document replaced while a library symbol is open takes it along.
    edit(0);
    EXPECT_NE(doc.GetLibrarySymbol(), nullptr);
    // From here on the test leaves hero, press and main alone, as they refer to timelines of the
    // document that was just replaced.
    frame.NewDocument();
    EXPECT_EQ(doc.GetLibrarySymbol(), nullptr);
    EXPECT_EQ(frame.State().m_EditedSymbol, nullptr);
    EXPECT_TRUE(doc.CurrentMovie().m_IsMainMovie);
    // Editing a clip of the new document shows that nothing of the former session blocks it: the
    // path again has two parts and ends in the new name.
    CZevMovie& again = AddClip("Again");
    edit(0);
    EXPECT_EQ(&doc.CurrentMovie(), &again);
    EXPECT_EQ(frame.SymbolContexts().Context().path, (std::vector<std::string>{"Main movie", "Again"}));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The timelines the main movie's first key frame places, by description.
std::vector<std::string> PlacedTimelines(const CZevDoc& doc)
{
    // One name is added per placement, so a clip placed twice appears twice, in the order of the
    // records.
    std::vector<std::string> names;
    const CVKeyFrame* frame = doc.GetMovie()->GetKeyFrame(0);
    // A missing key frame gives an empty list. Records without a shape, and shapes without a
    // timeline, are skipped, so the result names symbols alone.
    for (const ShapeByFrame* record : frame ? editing::RecordsOf(*frame) : std::vector<ShapeByFrame*>{})
        if (const CShapeParent* shape = record->GetShape(); shape && shape->GetMovie())
            names.push_back(shape->GetMovie()->m_Description);
    return names;
}

TEST_F(SymbolLibraryTest, AddUsageAndReplaceReachThePlacements)
{
    CZevMovie& hero = AddClip("Hero");
    AddClip("Other");
    AddClip("Press", true);
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // Nothing placed yet: Usage lists nothing.
    driver.ExpectDialog(IDD_LIB_USAGE, [](HWND d) {
        EXPECT_TRUE(GetListItems(GetDlgItem(d, IDC_USAGE_LIST)).empty());
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    Press(IDC_LIB_USAGE);

    // Row 0 is "Hero": placed twice in the main movie's key frame.
    Press(IDC_LIB_ADD_TO_MOVIE);
    Press(IDC_LIB_ADD_TO_MOVIE);
    EXPECT_EQ(PlacedTimelines(doc), (std::vector<std::string>{"Hero", "Hero"}));
    // Column 1 is the use count. It is read with no refresh in between, so adding has to update
    // the open list itself.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"2", "0"})) << "the list counts the new instances";
    EXPECT_TRUE(doc.IsModified());
    driver.ExpectDialog(IDD_LIB_USAGE, [](HWND d) {
        // One line per placement rather than per clip, hence two; each starts with where it was
        // found, here the main movie.
        const std::vector<std::string> lines = GetListItems(GetDlgItem(d, IDC_USAGE_LIST));
        EXPECT_EQ(lines.size(), 2u);
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind("Main Movie/", 0), 0u) << line;
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    Press(IDC_LIB_USAGE);

    // Replace offers the other clip only (not itself, not the button);
    // Cancel and OK without a choice change nothing.
    driver.ExpectDialog(IDD_REPLACE_LIB_CLIP, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Replace Occurrences of Hero");
        EXPECT_EQ(GetListItems(GetDlgItem(d, IDC_REPLACE_LIST)), (std::vector<std::string>{"Other"}));
        // OK is pressed with no row chosen, which has to act like Cancel.
        ClickButton(GetDlgItem(d, IDOK));
    });
    Press(IDC_LIB_REPLACE);
    EXPECT_EQ(PlacedTimelines(doc), (std::vector<std::string>{"Hero", "Hero"}));
    driver.ExpectDialog(IDD_REPLACE_LIB_CLIP, [](HWND d) {
        SelectListItem(GetDlgItem(d, IDC_REPLACE_LIST), 0);
        ClickButton(GetDlgItem(d, IDOK));
    });
    Press(IDC_LIB_REPLACE);
    // Both placements now show "Other". Replace changes the instances and not the library, so the
    // counts swap from 2 and 0 to 0 and 2.
    EXPECT_EQ(PlacedTimelines(doc), (std::vector<std::string>{"Other", "Other"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Hero", "Other"})) << "the replaced clip stays in the library";
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0", "2"}));

    // Saved and opened again, the instances show the replacement.
    const auto path = scratch.Path() / "replaced.zev";
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(path), 1);
    EXPECT_EQ(PlacedTimelines(reopened), (std::vector<std::string>{"Other", "Other"}));

    // A clip is not added into its own timeline.
    frame.RunCommand(CSymbolLibrary::kCloseCommand);
    // Opens "Hero" on the stage without the window, so that row 0 of the list and the current
    // timeline are the same clip.
    ASSERT_TRUE(frame.SymbolContexts().OpenLibrarySymbol(hero, false));
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // The button stays enabled here; the recursive case is found when it is pressed and answered
    // with a message.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_ADD_TO_MOVIE)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_NEW))) << "the stage edits a symbol";
    driver.ExpectMessage("This libary movie clip is the same as the movie clip you are trying to add it to. This is recursive.", IDOK);
    Press(IDC_LIB_ADD_TO_MOVIE);
    // The refusal must come before anything is placed: a timeline holding itself would have no end
    // when followed.
    EXPECT_TRUE(editing::RecordsOf(*hero.GetKeyFrame(0)).empty());
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The rows follow the alphabet whatever the letter case, and a clicked row
// acts on the clip it shows.
TEST_F(SymbolLibraryTest, RowsFollowTheAlphabetWhateverTheLetterCase)
{
    // A plain character comparison would put "Mike" and "Zulu" before "alpha", because capitals
    // have lower codes than small letters.
    AddClip("Zulu");
    CZevMovie& alpha = AddClip("alpha");
    AddClip("Mike");
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"alpha", "Mike", "Zulu"}));
    driver.ExpectDialog(IDD_LINK_NAME, Typed(IDC_LINK_NAME_EDIT, "first", IDOK));
    Press(IDC_LIB_LINKAGE);  // row 0 after the fill
    // The sort moved "alpha" from second place to row 0; the name landing on it shows that rows
    // lead to the clip shown and not to the order of adding.
    EXPECT_EQ(alpha.m_Linkage, "first");
    // The columns, their widths a share of the list's: 185, 50 and 185 of 423.
    RECT r{};
    GetClientRect(List(), &r);
    // The list's width less 6 is shared out in parts of 423, multiplying before the whole-number
    // division. A client width of 300 leaves 294, so 185 parts give 128 and 50 parts give 34, both
    // rounded down.
    const int room = r.right - r.left - 6;
    const std::vector<std::pair<const char*, int>> columns{{"Symbol Description", 185}, {"Used", 50}, {"Linkage ID", 185}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ListViewGetColumnText(List(), i), columns[i].first);
        EXPECT_EQ(ListViewGetColumnWidth(List(), i), columns[i].second * room / 423) << i;
    }
    SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), 1);
    // The header is one space rather than an empty text.
    EXPECT_EQ(ListViewGetColumnText(List(), 2), " ") << "the buttons page's third header is blank";
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// Uses are counted from the main movie: a clip placed only inside a library
// clip that is placed nowhere reads 0, and Cleanup takes both.
TEST_F(SymbolLibraryTest, CleanupCountsUsesFromTheMainMovie)
{
    CZevMovie& outer = AddClip("Outer");
    AddClip("Inner");
    AddClip("Kept");
    // With "Outer" open on the stage, adding from the library goes into it and not into the main
    // movie.
    ASSERT_TRUE(frame.SymbolContexts().OpenLibrarySymbol(outer, false));
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    ASSERT_EQ(Column(0), (std::vector<std::string>{"Inner", "Kept", "Outer"}));
    Press(IDC_LIB_ADD_TO_MOVIE);  // row 0, "Inner", into "Outer"
    ASSERT_EQ(editing::RecordsOf(*outer.GetKeyFrame(0)).size(), 1u);
    frame.RunCommand(editing::kCmdExitMovieClip);
    // Lets the open window notice that the stage is back on the main movie, so the next add lands
    // there.
    frame.OnIdle(0);
    Library()->ActivePage()->m_nSelected = 1;
    Press(IDC_LIB_ADD_TO_MOVIE);  // "Kept" onto the main movie
    // "Inner" does have a placement, but it sits in "Outer", which the main movie cannot reach, so
    // it reads 0 just as "Outer" does. "Kept" is placed on the main movie and reads 1.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0", "1", "0"}));
    driver.ExpectMessage("no longer referenced", IDYES);
    Press(IDC_LIB_CLEANUP);
    // Both unreachable clips go in a single pass; removing "Outer" does not first have to make
    // "Inner" unused.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(PlacedTimelines(doc), (std::vector<std::string>{"Kept"}));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// A new description reaches every placed instance (they share the
// timeline); a placed clip deleted from the library keeps its timeline: the
// instances still show it after save and reopen. A timeline the library
// alone holds counts one use.
TEST_F(SymbolLibraryTest, RenameReachesTheInstancesAndDeleteKeepsThem)
{
    CZevMovie& hero = AddClip("Hero");
    EXPECT_EQ(hero.GetUseCount(), 1) << "held by its library entry alone";
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    Press(IDC_LIB_ADD_TO_MOVIE);
    Press(IDC_LIB_ADD_TO_MOVIE);
    // One hold by the library entry plus one for each of the two placements makes 3.
    EXPECT_EQ(hero.GetUseCount(), 3);
    driver.ExpectDialog(IDD_NAME_SYMBOL, Typed(IDC_NAME_SYMBOL_EDIT, "Villain", IDOK));
    Press(IDC_LIB_DESCRIBE);
    EXPECT_EQ(PlacedTimelines(doc), (std::vector<std::string>{"Villain", "Villain"}));
    Press(IDC_LIB_DELETE);
    EXPECT_TRUE(Column(0).empty());
    // Delete gives up the library's hold alone, taking 3 to 2. The timeline must live on, which is
    // also why hero may still be used here.
    EXPECT_EQ(hero.GetUseCount(), 2) << "the instances' holds stay";
    const auto path = scratch.Path() / "deleted.zev";
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(path), 1);
    // The two halves belong together: the library read back must not list the clip, while the
    // placements below must still bring its timeline with them.
    for (int i = 0; i < reopened.GetLibMovieClipCount(); ++i)
        EXPECT_NE(reopened.GetLibMovieClip(i)->GetMovie()->m_Description, "Villain");
    EXPECT_EQ(PlacedTimelines(reopened), (std::vector<std::string>{"Villain", "Villain"}));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// In an ActionScript 3 document a library component goes onto the stage
// through its kind's tool; a class no tool places is left to scripts.
TEST_F(SymbolLibraryTest, ComponentsArePlacedByTheirKindsTool)
{
    // Both versions are set before the component file is loaded and the window opened, so that
    // each sees an ActionScript 3 document.
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    doc.LoadComponentFile();
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), 2);
    auto* page = Library()->TimelinePage();
    ASSERT_NE(page, nullptr);
    // Finds a row by its class in column 2, since rows are sorted by description: LabelButton, for
    // instance, is described as "Button". A missing class gives -1, so the result is checked
    // before it is used as a selection.
    const auto row = [&](const std::string& className) {
        const std::vector<std::string> classes = Column(2);
        const auto at = std::find(classes.begin(), classes.end(), className);
        return at == classes.end() ? -1 : static_cast<int>(at - classes.begin());
    };
    ASSERT_GE(row("zq.components.LabelButton"), 0);
    page->m_nSelected = row("zq.components.LabelButton");
    // Which key frames it goes into: the current one.
    driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
    // The press opens the options dialog, and its OK places the component in the current key
    // frame, which is frame 0.
    Press(IDC_LIB_ADD_TO_MOVIE);
    int buttons = 0;
    // Counts the push buttons among the records instead of all records, so this also proves that
    // the right kind of shape was made.
    for (const ShapeByFrame* record : editing::RecordsOf(*doc.GetMovie()->GetKeyFrame(0)))
        buttons += record->GetShape() && record->GetShape()->IsPushButton() ? 1 : 0;
    EXPECT_EQ(buttons, 1) << "a push button on the stage";
    // The clips without an "Add Component" command, some of which have a
    // stage tool all the same, are left to scripts.
    const int placed = doc.GetMovie()->GetKeyFrame(0)->GetShapeCount();
    // Each of the six classes has to bring its own message; the shape count taken before the loop
    // shows afterwards that none of them slipped onto the stage.
    for (const char* cls : {"RadioGroup", "ColorPicker", "Knob", "ToolTip", "Tree", "Window"}) {
        const std::string name = std::string("zq.components.") + cls;
        ASSERT_GE(row(name), 0) << name;
        page->m_nSelected = row(name);
        driver.ExpectMessage("Add this component using action script. The gui does not support adding this component "
                             "to the canvas.",
                             IDOK);
        Press(IDC_LIB_ADD_TO_MOVIE);
    }
    EXPECT_EQ(doc.GetMovie()->GetKeyFrame(0)->GetShapeCount(), placed) << "nothing more was placed";
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The built-in component clips, in their order, with the library's names
// and the commands that place them.
TEST_F(SymbolLibraryTest, BuiltInComponentClipsCarryTheirNamesAndInsertCommands)
{
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    // Set to 7 so that it differs from the expected 0; a component frame that took the document's
    // default would be noticed below.
    doc.m_DefaultTweens = 7;
    doc.LoadComponentFile();
    // The rows are in library order, since the loop below compares by position. A command of 0
    // marks a component without an insert command; those six are the ones the preceding test sees
    // refused.
    const struct {
        const char* cls;
        const char* name;
        int command;
    } rows[] = {
        {"CheckBox", "CheckBox", 793}, {"ColorPicker", "ColorPicker", 0}, {"ComboBox", "ComboBox", 33224},
        {"ContentPane", "ContentPane/ScrollPane", 795}, {"DateChooser", "DateChooser", 33256}, {"Knob", "Knob", 0},
        {"LabelButton", "Button", 792}, {"List", "ListBox", 794}, {"MediaPlayer", "MediaPlayer/SlideShow", 6084},
        {"Menu", "Menu", 6191}, {"RadioGroup", "RadioGroup", 0}, {"RichTextEditor", "RichTextEditor", 33257},
        {"ScrollBar", "ScrollBar/Slider", 33225}, {"SpectrumAnalyzer", "SpectrumAnalyzer", 33253},
        {"ToolTip", "ToolTip", 0}, {"Tree", "Tree", 0}, {"Window", "Window", 0},
    };
    std::vector<const CZevMovie*> builtIn;
    // Keeps the clips whose class begins with "zq.", so other library entries would not shift the
    // positions.
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && clip->GetMovie() &&
                                                                clip->GetMovie()->m_ClassName.starts_with("zq."))
            builtIn.push_back(clip->GetMovie());
    // Stops here on a different count, because the loop uses the same index for both lists and
    // would otherwise run past the end of the table.
    ASSERT_EQ(builtIn.size(), std::size(rows));
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        const CZevMovie& movie = *builtIn[i];
        SCOPED_TRACE(rows[i].cls);
        EXPECT_EQ(movie.m_ClassName, std::string("zq.components.") + rows[i].cls);
        // ContentPane is the exception: its base is the scroll pane class, while the rest share
        // the common component base.
        EXPECT_EQ(movie.m_BaseClass, std::string(rows[i].cls) == "ContentPane" ? "zq.components.ScrollPane"
                                                                                : "zq.core.UIComponent");
        EXPECT_EQ(movie.m_Description, rows[i].name);
        EXPECT_EQ(movie.m_InsertCommandId, rows[i].command);
        ASSERT_EQ(movie.GetKeyFrameCount(), 1);
        // Its own count of 0, not the document's default.
        EXPECT_EQ(movie.GetKeyFrame(0)->GetTweens(), 0);
    }
}

TEST_F(SymbolLibraryTest, NewMakesATimelineOfThePagesKindAndOpensIt)
{
    AddClip("Hero");
    AddClip("Other");
    AddClip("Press", true);
    const int before = doc.GetLibMovieClipCount();
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // Cancel, and an empty description, make nothing.
    driver.ExpectDialog(IDD_NAME_SYMBOL, [](HWND d) {
        // The suggested name counts on from the library: three symbols exist, so the next is
        // number 4.
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_NAME_SYMBOL_EDIT)), "Symbol 4");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    Press(IDC_LIB_NEW);
    driver.ExpectDialog(IDD_NAME_SYMBOL, Typed(IDC_NAME_SYMBOL_EDIT, "", IDOK));
    Press(IDC_LIB_NEW);
    // Checked after both attempts, so neither Cancel nor an empty name may have left an entry
    // behind.
    EXPECT_EQ(doc.GetLibMovieClipCount(), before);

    // On the buttons page: the class dialog follows even in ActionScript
    // 1/2 (its box is hidden but ticked); Cancel there still makes it.
    SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), 1);
    driver.ExpectDialog(IDD_NAME_SYMBOL, Typed(IDC_NAME_SYMBOL_EDIT, "Knob", IDOK));
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    // Two dialogs belong to this one press. Cancelling the second gives up the class details but
    // not the symbol, which is named by then.
    Press(IDC_LIB_NEW);
    platform::MSG msg;
    // Opening the symbol and closing the window are finished by posted messages, which have to be
    // handled before the checks.
    while (platform::PeekMessage(&msg))
        platform::DispatchMessage(msg);
    EXPECT_EQ(Library(), nullptr) << "the new symbol opens on the stage and the window goes";
    ASSERT_EQ(doc.GetLibMovieClipCount(), before + 1);
    // New entries go to the end: with three symbols before, the new one has index 3, the same
    // number as the old count.
    const CLibMovieClip* made = doc.GetLibMovieClip(before);
    ASSERT_NE(made->GetMovie(), nullptr);
    EXPECT_EQ(made->GetMovie()->m_Description, "Knob");
    EXPECT_EQ(made->m_IsButton, 1);
    EXPECT_EQ(made->GetMovie()->GetKeyFrameCount(), 3) << "Up, Over and Down";
    EXPECT_EQ(&doc.CurrentMovie(), made->GetMovie());
    EXPECT_TRUE(frame.SymbolContexts().InButtonStates());

    // An empty first key frame previews at 100 by 100.
    int width = 0, height = 0;
    // The new button's first frame has nothing to measure, so the preview falls back to a fixed
    // size instead of 0 by 0.
    CLibraryPage::PreviewExtent(*made->GetMovie(), width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(100, 100));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(SymbolLibraryTest, PlayShowsTheClipAloneInThePlayWindow)
{
    AddClip("Hero");
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // The play window is modal, so it has to be closed from its script or the press would not
    // return.
    driver.ExpectDialog(IDD_WEB_BROWSER, [](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Play");
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    Press(IDC_LIB_PLAY);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    const std::string page = Library()->m_strPlayedPage;
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(std::filesystem::exists(page));
    // The movie is written beside the page under a fixed name, so this path also serves for the
    // second play further down.
    const auto movie = std::filesystem::path(page).parent_path() / "~player.swf";
    // Reads the file afresh at each call. A SWF file begins with a three-byte signature followed
    // by the version, so the version is byte 3; if the file cannot be read the array stays zero
    // and the result is 0.
    auto version = [&] {
        std::ifstream in(movie, std::ios::binary);
        char header[4] = {};
        in.read(header, 4);
        return static_cast<int>(header[3]);
    };
    EXPECT_EQ(version(), 6) << "the document's own player";

    // A button of an ActionScript 3 document plays as a player 8 movie; the
    // document keeps its version.
    frame.RunCommand(CSymbolLibrary::kCloseCommand);
    doc.m_SwfVersion = 9;
    AddClip("Press", true);
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    SelectListItem(GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS), 1);
    driver.ExpectDialog(IDD_WEB_BROWSER, [](HWND d) { SendMessage(d, WM_COMMAND, IDCANCEL, 0); });
    Press(IDC_LIB_PLAY);
    // The same file now carries 8: the button was exported with a lowered version, and the next
    // line shows that the document's own 9 was not left changed.
    EXPECT_EQ(version(), 8);
    EXPECT_EQ(doc.m_SwfVersion, 9);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(SymbolLibraryTest, FilePagesAddNameAndDeleteLibraryFiles)
{
    doc.m_SwfVersion = doc.m_SwfTargetVersion = 9;
    // Beside the document, away from the program folder.
    const auto folder = scratch.Path() / "work";
    std::filesystem::create_directories(folder);
    // The library shows paths relative to this folder, which is why plain names such as "data.bin"
    // are expected in the lists.
    doc.SetDocFolder(folder.string());
    // Writes the bytes unchanged and returns the full path, the form in which a file chooser would
    // hand it over.
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    const std::string blob = write("data.bin", "any bytes");
    const std::string other = write("other.bin", "more bytes");
    const std::string bmp = write("picture.bmp", "BM");
    // Taking a PNG does not look at its contents, so plain text is enough here.
    const std::string png = write("picture.png", "not read until exported");
    const std::string wav = write("noise.wav", "RIFF");
    // The song is built from 20 MP3 frames, while the other files hold mere placeholder text.
    const auto frames = sound_files::Mp3Frames(20);
    const std::string song = write("song.mp3", std::string(frames.begin(), frames.end()));
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    const HWND kinds = GetDlgItem(Library()->m_hWnd, IDC_LIB_KINDS);
    // An ActionScript 3 document adds four kinds to the usual three; the numbers 3 to 6 used below
    // are their positions in this list.
    EXPECT_EQ(GetListItems(kinds), (std::vector<std::string>{"Movie clips", "Buttons", "Components", "Sounds",
                                                              "Bitmaps", "Binaries", "Fonts"}));
    auto pump = [] {
        platform::MSG msg;
        while (platform::PeekMessage(&msg))
            platform::DispatchMessage(msg);
    };
    // Selects the kind, replaces the page's file chooser with one that returns the given path, and
    // presses New. The page must be one of the file kinds, or the cast gives null and the lambda
    // stops.
    auto add = [&](int kind, const std::string& file) {
        SelectListItem(kinds, kind);
        auto* page = dynamic_cast<CMediaLibraryPage*>(Library()->ActivePage());
        ASSERT_NE(page, nullptr);
        page->m_ChooseFile = [file](CMediaLibraryPage&) { return file; };
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Library()->m_hWnd, IDC_LIB_NEW)));
        Press(IDC_LIB_NEW);
        pump();
    };

    // A binary file: listed by its path relative to the document, its class
    // asked for at once with the kind's base class.
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), "flash.utils.ByteArray");
        SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Blob");
        ClickButton(GetDlgItem(d, IDOK));
    });
    add(5, blob);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"data.bin"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Blob"}));
    // The same file again opens its class again without a second entry.
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_NAME)), "Blob");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    add(5, blob);
    // The file was recognised as already present, so the second add led to its existing entry.
    EXPECT_EQ(doc.GetLibBinaryCount(), 1);
    // Another file may not take a class its kind has already.
    driver.ExpectDialog(IDD_CLASS_DETAILS, Typed(IDC_CLASS_NAME, "Blob", IDOK));
    driver.ExpectMessage("Class name is already used.", IDOK);
    // The refused class does not undo the add: "other.bin" is listed, with an empty class beside
    // it.
    add(5, other);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Blob", ""}));

    // Images: a kind the page does not take is said; a PNG is taken.
    driver.ExpectMessage("Not a supported image format", IDOK);
    add(4, bmp);
    // The unsupported image is turned away before an entry is made, so no class is asked for.
    EXPECT_EQ(doc.GetLibBitmapCount(), 0);
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), "flash.display.BitmapData");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    add(4, png);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"picture.png"}));

    // Sounds: MP3 only, silently.
    add(3, wav);
    EXPECT_EQ(doc.GetLibSoundCount(), 0);
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), "flash.media.Sound");
        SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Song");
        ClickButton(GetDlgItem(d, IDOK));
    });
    add(3, song);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Song"}));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;

    // Saved and opened again, the files keep their classes.
    ASSERT_EQ(doc.OnSaveDocument(folder / "files.zev"), 1);
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(folder / "files.zev"), 1);
    // Both binaries are saved, including "other.bin", which has no class.
    ASSERT_EQ(reopened.GetLibBinaryCount(), 2);
    ASSERT_EQ(reopened.GetLibSoundCount(), 1);
    EXPECT_TRUE(reopened.IsAS3());
    EXPECT_EQ(dynamic_cast<CSwfSound*>(reopened.GetLibSound(0)->GetItem())->m_strClass, "Song");

    // A font: the face chosen in Add Font, its outlines built, its class
    // asked for next.
    SelectListItem(kinds, 6);
    driver.ExpectDialog(IDD_ADD_FONT, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_BASE)), "flash.text.Font");
        SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), "Heading");
        ClickButton(GetDlgItem(d, IDOK));
    });
    // Two dialogs follow one another here: the face first, then the class of the font just made.
    Press(IDC_LIB_NEW);
    pump();
    ASSERT_EQ(doc.GetLibFontCount(), 1);
    const auto* font = dynamic_cast<CShapeFont*>(doc.GetLibFont(0)->GetItem());
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->GetGlyphParentCount(), 26) << "every character of the script";
    EXPECT_EQ(Column(0), (std::vector<std::string>{font->GetName()}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Heading"}));
    ASSERT_EQ(doc.OnSaveDocument(folder / "fonts.zev"), 1);
    CZevDoc withFont;
    ASSERT_EQ(withFont.OnOpenDocument(folder / "fonts.zev"), 1);
    ASSERT_EQ(withFont.GetLibFontCount(), 1);
    // Given true, the call returns the class name; the reopened font must have kept it.
    EXPECT_EQ(dynamic_cast<CShapeFont*>(withFont.GetLibFont(0)->GetItem())->GetLinkageOrClassName(true), "Heading");
    // Selects through the list itself, as a click would, so the page has to pick up the row from
    // the list's own notification.
    ASSERT_TRUE(ListViewSetItemState(List(), 0, LVIS_SELECTED, LVIS_SELECTED));
    Press(IDC_LIB_DELETE);
    EXPECT_EQ(doc.GetLibFontCount(), 0);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;

    // Two fonts may not share a class; case tells names apart, and a font
    // may keep its own.
    auto className = [&](const DialogDriver::Script& more) {
        return [more](HWND d) {
            more(d);
            ClickButton(GetDlgItem(d, IDOK));
        };
    };
    // Captures the pointer and not the text; that holds because the names passed in are string
    // literals, which last for the whole run.
    auto named = [](const char* name) {
        return [name](HWND d) { SetWindowText(GetDlgItem(d, IDC_CLASS_NAME), name); };
    };
    auto ok = [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); };
    // Add Font opens on the face of the last text made, upright and regular.
    app.SetTextSetting("PrevFontName", "DejaVu Serif");
    driver.ExpectDialog(IDD_ADD_FONT, [](HWND d) {
        const HWND face = GetDlgItem(d, IDC_TEXT_FACE);
        // The combo box answers -1 when nothing is chosen, so this is checked before it is used as
        // an index.
        const auto at = SendMessage(face, CB_GETCURSEL, 0, 0);
        ASSERT_GE(at, 0);
        EXPECT_EQ(GetListItems(face)[static_cast<size_t>(at)], "DejaVu Serif");
        const HWND style = GetDlgItem(d, IDC_TEXT_STYLE);
        const auto styleAt = SendMessage(style, CB_GETCURSEL, 0, 0);
        ASSERT_GE(styleAt, 0);
        EXPECT_EQ(GetListItems(style)[static_cast<size_t>(styleAt)], "Regular");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TEXT_SIZE)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_TEXT_EDIT)));
        ClickButton(GetDlgItem(d, IDOK));
    });
    driver.ExpectDialog(IDD_CLASS_DETAILS, className(named("Heading")));
    Press(IDC_LIB_NEW);
    pump();
    ASSERT_EQ(doc.GetLibFontCount(), 1);
    const auto* first = dynamic_cast<CShapeFont*>(doc.GetLibFont(0)->GetItem());
    EXPECT_EQ(first->GetName(), "DejaVu Serif");
    // Face and class in 150 and 270 parts of the list's width less 6, by 423.
    {
        RECT client{};
        GetClientRect(List(), &client);
        // Kept as a fraction and cut to a whole number at the end. A client width of 300 gives 294
        // / 423, about 0.695, so 150 parts become 104 and 270 parts become 187.
        const double unit = (client.right - client.left - 6) / 423.0;
        ASSERT_EQ(ListViewGetColumnCount(List()), 2);
        EXPECT_EQ(ListViewGetColumnText(List(), 0), "Symbol Description");
        EXPECT_EQ(ListViewGetColumnText(List(), 1), "Class Name");
        EXPECT_EQ(ListViewGetColumnWidth(List(), 0), static_cast<int>(150 * unit));
        EXPECT_EQ(ListViewGetColumnWidth(List(), 1), static_cast<int>(270 * unit));
    }
    EXPECT_EQ(first->GetWeight(), 400);
    EXPECT_EQ(first->IsItalic(), 0);
    driver.ExpectDialog(IDD_ADD_FONT, ok);
    driver.ExpectDialog(IDD_CLASS_DETAILS, className(named("Heading")));
    driver.ExpectMessage("Class name is already used.", IDOK);
    Press(IDC_LIB_NEW);
    pump();
    ASSERT_EQ(doc.GetLibFontCount(), 2);
    const auto* second = dynamic_cast<CShapeFont*>(doc.GetLibFont(1)->GetItem());
    // As with the binaries, the font stays in the library and only the refused class is missing.
    EXPECT_EQ(second->GetLinkageOrClassName(true), "");
    // A difference in letter case is enough to make a class name distinct, so this one is accepted
    // beside "Heading".
    driver.ExpectDialog(IDD_CLASS_DETAILS, className(named("heading")));
    Press(IDC_LIB_LINKAGE);
    EXPECT_EQ(second->GetLinkageOrClassName(true), "heading");
    // Confirming the name unchanged must not be taken for a clash of the font with itself; no
    // message is queued, so one would be a failure.
    driver.ExpectDialog(IDD_CLASS_DETAILS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_CLASS_NAME)), "heading");
        ClickButton(GetDlgItem(d, IDOK));
    });
    Press(IDC_LIB_LINKAGE);
    EXPECT_EQ(second->GetLinkageOrClassName(true), "heading");
    std::vector<std::string> classes = Column(1);
    // Sorted so that the check does not depend on the order of the two rows; capitals sort first,
    // which puts "Heading" ahead of "heading".
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<std::string>{"Heading", "heading"}));
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;

    // Delete takes the selected row's entry away.
    SelectListItem(kinds, 5);
    // Row 1 is "other.bin"; choosing it over row 0 shows that Delete goes by the selection and not
    // by the first row.
    ASSERT_TRUE(ListViewSetItemState(List(), 1, LVIS_SELECTED, LVIS_SELECTED));
    Press(IDC_LIB_DELETE);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"data.bin"}));
    EXPECT_EQ(doc.GetLibBinaryCount(), 1);
}

TEST_F(SymbolLibraryTest, TheWindowOpensWhereItWasLastMoved)
{
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    // The zero sizes are ignored because of SWP_NOSIZE, so the window is moved and nothing else.
    SetWindowPos(Library()->m_hWnd, nullptr, 140, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const POINT client = ClientToScreen(Library()->m_hWnd, POINT{0, 0});
    // The position is in the settings right after the move, before the window is closed.
    EXPECT_EQ(app.Settings().nXSymbolsDlg, client.x);
    // A client area whose top is at 300 is stored as 276. The same figure must come back below as
    // the top of the reopened window, so saving and opening have to use the same 24 or the window
    // would creep at each opening.
    EXPECT_EQ(app.Settings().nYSymbolsDlg, client.y - 24) << "the client area's top, less 24";
    frame.RunCommand(CSymbolLibrary::kCloseCommand);
    platform::MSG msg;
    // The close is finished by posted messages. Without this loop the next open command could
    // still meet the old window.
    while (platform::PeekMessage(&msg))
        platform::DispatchMessage(msg);
    frame.RunCommand(CSymbolLibrary::kOpenCommand);
    ASSERT_NE(Library(), nullptr);
    RECT placed;
    GetWindowRect(Library()->m_hWnd, &placed);
    EXPECT_EQ(placed.left, client.x);
    EXPECT_EQ(placed.top, client.y - 24);
    // Help shows the window's topic.
    Press(IDC_LIB_HELP);
    EXPECT_EQ(ui::UiHost().lastHelpId, CSymbolLibrary::kHelpTopic);
}

}  // namespace
