// The movie overview's row menus on the real main window: which commands
// each kind of row offers, and what Properties and Rename do for key frames,
// scenes and objects.
#include "ScoreDocument.h"

#include <algorithm>
#include <filesystem>

#include "app/MainFrame.h"
#include "app/TitleBarDlg.h"
#include "document/ZevDoc.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/TreeImages.h"
#include "render/surface/DibSurface.h"
#include "scenelists.h"
#include "shapedialogs.h"
#include "resource.h"
#include "timeline/MovieOverviewDlg.h"
#include "ui/Paint.h"

using namespace platform;

namespace {

// Short names for the two row commands most tests use. kEdit is the Properties command, and what
// it opens depends on the kind of row; kRename opens one of the two rename dialogs.
constexpr unsigned kEdit = CAllObjectsDlg::kEditItem, kRename = CAllObjectsDlg::kRenameItem;

// Fixture for the overview's tests. Tests find a row by kind and label with RowOf, make it the
// target, run a command on it, and then check the document, the frame's state and the rows.
// Dialogs are answered by a DialogDriver, whose expectation has to be in place before the command
// that opens the dialog. googletest builds a new fixture for each test, so rows, names and
// selections do not carry over between tests through it.
class MovieOverviewTest : public ScoreDocumentTest {
protected:
    // Command 33150 has to run before the pointer is fetched. A constructor cannot use ASSERT_
    // macros, since they return from the function, so the tests that use the pointer check it for
    // null themselves.
    MovieOverviewTest()
    {
        frame.RunCommand(33150);
        overview = frame.GetMovieOverview();
    }

    // The first row of the kind (with that label when one is given).
    int RowOf(OverviewKind kind, const std::string& label = {}) const
    {
        const auto& rows = overview->Rows();
        // An empty label accepts any row of the kind, so the topmost one wins. With a label the
        // match is exact: "Key frame 2" does not find "Key frame 20".
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == kind && (label.empty() || rows[i].label == label))
                return static_cast<int>(i);
        // -1 stands for no such row. It must not be used as an index, so callers assert that the
        // result is at least 0 before reading Rows() with it.
        return -1;
    }

    // Runs a row menu's command; the rename dialog, when it opens, gets `name`.
    std::string Run(int row, unsigned id, const std::string& name = {})
    {
        // Returns what the rename dialog showed when it opened, as "caption: old name", for
        // instance "Rename: S2". The result stays empty when the command is not kRename or when no
        // dialog came up, so comparing it also proves that the dialog opened.
        DialogDriver driver;
        std::string shown;
        // A scene has its own rename dialog.
        const bool scene = row >= 0 && overview->Rows()[static_cast<std::size_t>(row)].kind == OverviewKind::Scene;
        const int templateId = scene ? IDD_RENAME_SCENE : IDD_RENAME_FRAME;
        const int edit = scene ? IDC_RENAME_SCENE_NAME : IDC_RENAME_FRAME_NAME;
        // Registered before the command runs, as the dialog is answered from inside it. For other
        // commands nothing is expected.
        if (id == kRename)
            driver.ExpectDialog(templateId, [&](HWND dialog) {
                // The old text must be read before the next line overwrites it. The lambda writes
                // to locals by reference, which works because the dialog is over before Run
                // returns.
                shown = GetWindowText(dialog) + ": " + GetWindowText(GetDlgItem(dialog, edit));
                SetWindowText(GetDlgItem(dialog, edit), name);
                SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
            });
        // RunItemCommand takes no row of its own; it acts on the row set here, so the target comes
        // first.
        overview->SetTargetRow(row);
        overview->RunItemCommand(id);
        PumpPostedMessages();
        // googletest evaluates the streamed part after a failed check and not otherwise, so
        // front() is not reached while the list is empty. The same form is used throughout the
        // tests.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        return shown;
    }

    // Borrowed from the main frame and valid while the window stays open. A test that closes the
    // overview has to ask the frame for the new one instead of using this pointer.
    CAllObjectsDlg* overview = nullptr;
};

TEST_F(MovieOverviewTest, EachKindOfRowOffersItsCommands)
{
    ASSERT_NE(overview, nullptr);
    struct Case {
        OverviewKind kind;
        std::vector<unsigned> commands;
    };
    // The vectors are compared whole, so both the set of commands and their order count:
    // Properties stands before Rename, and a scene has Rename alone.
    const Case cases[] = {
        {OverviewKind::Scene, {kRename}},
        {OverviewKind::KeyFrame, {kEdit, kRename}},
        {OverviewKind::Object, {kEdit, kRename}},
        {OverviewKind::ObjectsGroup, {kEdit}},
        {OverviewKind::Movie, {kEdit}},
    };
    for (const Case& c : cases) {
        const int row = RowOf(c.kind);
        ASSERT_GE(row, 0) << static_cast<int>(c.kind);
        EXPECT_EQ(overview->ItemMenuCommands(row), c.commands) << static_cast<int>(c.kind);
    }
    // The document row's menu is checked for holding these three commands, not for equality, so
    // further entries or another order do not fail the test.
    const std::vector<unsigned> movie = overview->ItemMenuCommands(RowOf(OverviewKind::Document));
    for (const unsigned id : {CAllObjectsDlg::kMovieSize, CAllObjectsDlg::kBackgroundColour, CAllObjectsDlg::kMovieSpeed})
        EXPECT_NE(std::find(movie.begin(), movie.end(), id), movie.end()) << id;
}

TEST_F(MovieOverviewTest, RenamingAKeyFrameOrASceneNamesItAndTheTreeFollows)
{
    ASSERT_NE(overview, nullptr);
    // The flag is cleared first so that IsModified() below can be true because of the rename and
    // not because of earlier work on the document.
    doc.SetModifiedFlag(0);
    // The dialog shows an empty name although the row reads "Key frame 2": that label is made from
    // the frame's position and is not a stored name. Position 2 is index 1 in m_KeyFrames, which
    // is where the new name is looked up.
    EXPECT_EQ(Run(RowOf(OverviewKind::KeyFrame, "Key frame 2"), kRename, "Intro"), "Rename: ");
    std::string name;
    doc.CurrentMovie().m_KeyFrames.GetAt(1)->GetName(name);
    EXPECT_EQ(name, "Intro");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GE(RowOf(OverviewKind::KeyFrame, "Intro"), 0) << "the overview shows the new name";

    std::string scene;
    // The old name is read from the document rather than written into the test, because the
    // scene's dialog is expected to open with it.
    doc.GetScene(0)->GetName(scene);
    EXPECT_EQ(Run(RowOf(OverviewKind::Scene), kRename, "Opening"), "Rename Scene: " + scene);
    doc.GetScene(0)->GetName(scene);
    EXPECT_EQ(scene, "Opening");
    EXPECT_GE(RowOf(OverviewKind::Scene, "Opening"), 0);

    // A blank name leaves the scene's.
    Run(RowOf(OverviewKind::Scene), kRename, "");
    doc.GetScene(0)->GetName(scene);
    EXPECT_EQ(scene, "Opening");
}

TEST_F(MovieOverviewTest, RenamingAnObjectRenamesItsDefinition)
{
    ASSERT_NE(overview, nullptr);
    const int row = RowOf(OverviewKind::Object, "S2");
    ASSERT_GE(row, 0);
    // The record is copied out of the row before the rename, since the rows may be rebuilt by it.
    // The definition is then reached through the record, which shows that the name changed in the
    // document and not just in the row's label.
    ShapeByFrame* record = overview->Rows()[static_cast<std::size_t>(row)].record;
    doc.SetModifiedFlag(0);
    EXPECT_EQ(Run(row, kRename, "Hero"), "Rename: S2");
    EXPECT_EQ(record->GetShape()->Name(), "Hero");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GE(RowOf(OverviewKind::Object, "Hero"), 0);
}

TEST_F(MovieOverviewTest, PropertiesOfAKeyFrameOpenItsActionsAndSoundOnThatFrame)
{
    ASSERT_NE(overview, nullptr);
    // Starting on frame 0 makes the later check meaningful: the current frame can become 2, the
    // zero-based index of "Key frame 3", through the command alone.
    frame.GoToFrame(0);
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) { SendMessage(dialog, WM_CLOSE); });
    overview->SetTargetRow(RowOf(OverviewKind::KeyFrame, "Key frame 3"));
    overview->RunItemCommand(kEdit);
    PumpPostedMessages();
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    // The Objects row opens the List of Objects, the timeline row the List of Key Frames.
    overview->SetTargetRow(RowOf(OverviewKind::ObjectsGroup));
    overview->RunItemCommand(kEdit);
    overview->SetTargetRow(RowOf(OverviewKind::Movie));
    overview->RunItemCommand(kEdit);
    PumpPostedMessages();
    EXPECT_TRUE(frame.IsObjectsListOpen());
    EXPECT_TRUE(frame.IsKeyFramesListOpen());
}

}  // namespace

TEST_F(MovieOverviewTest, ButtonsAreListedWithTheirStatesAndOpenTheirActionsAndSounds)
{
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    // Refresh lists the newly opened document. The row indexes below are all taken after it,
    // because an index belongs to one listing of the rows.
    overview->Refresh("timeline8");
    const auto& rows = overview->Rows();
    const int heading = RowOf(OverviewKind::Buttons, "Buttons");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(heading)].parent, RowOf(OverviewKind::Movie));
    const int button = RowOf(OverviewKind::Button, "go");
    ASSERT_GE(button, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(button)].parent, heading);
    // The button's row carries its definition, whose movie holder owns the timeline with the
    // button's states. The expected objects are counted from that timeline, independently of the
    // rows.
    CShapeParent* definition = rows[static_cast<std::size_t>(button)].button;
    ASSERT_NE(definition, nullptr);
    ASSERT_NE(definition->GetMovieHolder(), nullptr);
    const CZevMovie& own = *definition->GetMovieHolder()->GetMovie();

    // Each state lists the objects of its own key frame of the button's timeline.
    std::vector<std::string> states;
    std::size_t listed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != OverviewKind::ButtonState || rows[i].parent != button)
            continue;
        states.push_back(rows[i].label);
        // The state's place among the button's state rows is also its key frame index: Up State is
        // 0, Over State 1 and Down State 2. The label was pushed just before, hence the minus one.
        const int s = static_cast<int>(states.size()) - 1;
        std::size_t objects = 0;
        // An object hangs two levels below its state, with the Objects row between them, so it is
        // the parent of the object's parent that must be row i.
        for (const OverviewRow& r : rows)
            if (r.kind == OverviewKind::Object && r.parent >= 0 &&
                rows[static_cast<std::size_t>(r.parent)].parent == static_cast<int>(i))
                ++objects;
        // Stays 0 when the button's timeline has fewer key frames than the overview has states.
        // Empty slots and records without a shape are not counted either, as they have no object
        // row.
        std::size_t expected = 0;
        if (s < own.GetKeyFrameCount())
            for (const ShapeByFrame* record : own.m_KeyFrames.GetAt(s)->CurrentShapes())
                expected += record && record->GetShape() ? 1 : 0;
        EXPECT_EQ(objects, expected) << rows[i].label;
        listed += objects;
    }
    // Without this the comparison above could pass with 0 equal to 0 for each state.
    EXPECT_GT(listed, 0u);
    EXPECT_EQ(states, (std::vector<std::string>{"Up State", "Over State", "Down State"}));
    EXPECT_EQ(overview->ItemMenuCommands(button), std::vector<unsigned>{kEdit});
    EXPECT_TRUE(overview->ItemMenuCommands(RowOf(OverviewKind::ButtonState)).empty());

    DialogDriver driver;
    // Filled in by the dialog's callback, so it is still empty, and the comparison below fails, if
    // the dialog did not open.
    std::string caption;
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
        caption = GetWindowText(dialog);
        SendMessage(dialog, WM_CLOSE);
    });
    overview->SetTargetRow(button);
    overview->RunItemCommand(kEdit);
    EXPECT_EQ(caption, "Button Actions and Sounds");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(MovieOverviewTest, TheOverviewAndTheScoreCollapseToTheirCaptionBarsAndBack)
{
    ASSERT_NE(overview, nullptr);
    frame.RunCommand(638);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    // Pairs a window with the caption bar that takes its place, so that both windows go through
    // the same steps.
    struct Case {
        HWND window;
        CTitleBarDlg* bar;
    };
    for (const Case c : {Case{overview->m_hWnd, frame.GetOverviewBar()},
                         Case{frame.GetScoreWindow()->m_hWnd, frame.GetScoreBar()}}) {
        ASSERT_NE(c.bar, nullptr);
        const std::string caption = GetWindowText(c.window);
        // Measured while the window is still showing, to compare with the place of the bar
        // afterwards.
        RECT before{};
        GetWindowRect(c.window, &before);
        // The click is handed straight to PreTranslateMessage as a hand-made message. A true
        // result means the frame has dealt with the press itself, and the window's visibility is
        // checked right after it.
        MSG press{};
        press.hwnd = GetDlgItem(c.window, kCollapseButtonId);
        press.message = WM_LBUTTONDOWN;
        ASSERT_NE(press.hwnd, nullptr) << caption;
        EXPECT_TRUE(frame.PreTranslateMessage(&press)) << caption;
        EXPECT_FALSE(IsWindowVisible(c.window)) << caption;
        ASSERT_TRUE(IsWindowVisible(c.bar->m_hWnd)) << caption;
        EXPECT_EQ(GetWindowText(c.bar->m_hWnd), caption);
        RECT bar{};
        GetWindowRect(c.bar->m_hWnd, &bar);
        // The bar keeps the window's top right corner. The left and bottom edges are not compared,
        // so the bar may have a size of its own.
        EXPECT_EQ(bar.right, before.right) << caption;
        EXPECT_EQ(bar.top, before.top) << caption;

        c.bar->OnExpand();
        EXPECT_TRUE(IsWindowVisible(c.window)) << caption;
        EXPECT_FALSE(IsWindowVisible(c.bar->m_hWnd)) << caption;
    }
}

TEST_F(MovieOverviewTest, AFindWithoutAMatchSaysNotFoundAndHighlightsNothing)
{
    ASSERT_NE(overview, nullptr);
    DialogDriver driver;
    // Runs one search through the Find dialog. With a message given, a message box with that text
    // is expected after the dialog and answered with OK; without one, no box is expected.
    auto find = [&](const char* text, const char* message = nullptr) {
        driver.ExpectDialog(IDD_OVERVIEW_FIND, [text](HWND dialog) {
            SetWindowText(GetDlgItem(dialog, IDC_FIND_TEXT), text);
            SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
        });
        if (message)
            driver.ExpectMessage(message, IDOK);
        overview->OnFind();
    };
    find("S2");
    EXPECT_EQ(overview->GetTreeCtrl().m_strSearch, "S2");
    // The search before this one left "S2" in m_strSearch, so the empty string afterwards shows
    // that a miss clears the old highlight and does not merely leave it alone.
    find("Nobody", "Not found");
    EXPECT_EQ(overview->GetTreeCtrl().m_strSearch, "");
    // A name matches whole, in any case; a part of one is not found.
    find("s2");
    EXPECT_EQ(overview->GetTreeCtrl().m_strSearch, "s2");
    // "S" is the beginning of the existing name "S2", which makes it the case for a partial match.
    // The search before it shows that the highlight keeps the text as typed, "s2", and not the
    // object's spelling.
    find("S", "Not found");
    EXPECT_EQ(overview->GetTreeCtrl().m_strSearch, "");
    // Cancel empties the highlight too.
    find("S2");
    driver.ExpectDialog(IDD_OVERVIEW_FIND, [](HWND dialog) { SendMessage(dialog, WM_COMMAND, ui::IDCANCEL, 0); });
    overview->OnFind();
    EXPECT_EQ(overview->GetTreeCtrl().m_strSearch, "");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

namespace {

// The rows as indented labels.
std::vector<std::string> OutlineOf(const std::vector<OverviewRow>& rows)
{
    std::vector<std::string> out;
    for (const OverviewRow& row : rows) {
        int depth = 0;
        // Counts the steps up to the root, whose parent is negative, and indents two spaces for
        // each. The document gets 0 spaces, "Main movie" 2, and a key frame under a scene 6, so a
        // line tells a row's level as well as its label.
        for (int p = row.parent; p >= 0; p = rows[static_cast<std::size_t>(p)].parent)
            ++depth;
        out.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + row.label);
    }
    return out;
}

// The tree's items depth first, which is the order of the rows.
void CollectItems(HWND tree, platform::HTREEITEM parent, std::vector<platform::HTREEITEM>& out)
{
    // Each item is added before its children, so out[i] is the tree item of Rows()[i]. Tests rely
    // on this pairing to get from a row to its handle. Items are appended, so callers pass in an
    // empty vector.
    for (platform::HTREEITEM item : TreeGetChildren(tree, parent)) {
        out.push_back(item);
        CollectItems(tree, item, out);
    }
}

TEST_F(MovieOverviewTest, TheViewButtonsOpenEveryGroupAndGiveEachClipABranch)
{
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    overview->Refresh("timeline8");
    const HWND tree = overview->GetTree();
    // Sends the button's command and returns whether the button is checked afterwards. A second
    // press of the same button therefore returns false.
    auto press = [&](int id) {
        SendMessage(overview->m_hWnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
        return SendMessage(GetDlgItem(overview->m_hWnd, id), BM_GETCHECK) == 1;
    };
    // Handles are collected again after each change of the view, because a rebuilt tree has new
    // items. The size check guards the pairing of handles and rows by index.
    auto items = [&] {
        std::vector<platform::HTREEITEM> out;
        CollectItems(tree, TVI_ROOT, out);
        EXPECT_EQ(out.size(), overview->Rows().size());
        return out;
    };

    // View All Actions opens every Actions group and is kept as a setting.
    EXPECT_TRUE(press(CAllObjectsDlg::kViewActionsId));
    EXPECT_EQ(frame.GetApp().Settings().bViewActions, 1);
    auto handles = items();
    int groups = 0;
    for (std::size_t i = 0; i < handles.size() && i < overview->Rows().size(); ++i)
        if (overview->Rows()[i].kind == OverviewKind::ActionsGroup) {
            EXPECT_TRUE(TreeIsExpanded(tree, handles[i])) << i;
            ++groups;
        }
    // The exact count makes sure that the loop has really met Actions groups and not passed by
    // finding none.
    EXPECT_EQ(groups, 3);

    // Display All Movie Clips: the clip's own branch under the document;
    // its rows take editing into the clip, the main movie's back out.
    EXPECT_TRUE(press(CAllObjectsDlg::kAllClipsId));
    EXPECT_EQ(frame.GetApp().Settings().bViewSprites, 1);
    std::vector<std::string> outline = OutlineOf(overview->Rows());
    const auto clip = std::find(outline.begin(), outline.end(), "  ball (in Main movie)");
    ASSERT_NE(clip, outline.end());
    // Compared up to the end of the outline, so the clip's branch must also be the last thing
    // listed.
    EXPECT_EQ(std::vector<std::string>(clip, outline.end()),
              (std::vector<std::string>{"  ball (in Main movie)", "    Key frame 1", "      Objects", "        face",
                                        "    Key frame 2", "      Actions", "        stop();"}));
    handles = items();
    // Finds a line at or after a given row. A missing line gives outline.size(), which the
    // ASSERT_LT checks below catch before it is used as an index.
    const auto rowOf = [&](const std::string& line, std::size_t from) {
        return static_cast<std::size_t>(std::find(outline.begin() + static_cast<long>(from), outline.end(), line) -
                                        outline.begin());
    };
    // Both timelines have a "Key frame 2", and the indentation tells them apart: 4 spaces in the
    // clip's branch, which hangs under the document, and 6 in the main movie, where a scene lies
    // between.
    const std::size_t clipFrame = rowOf("    Key frame 2", static_cast<std::size_t>(clip - outline.begin()));
    const std::size_t mainFrame = rowOf("      Key frame 2", 0);
    ASSERT_LT(clipFrame, handles.size());
    ASSERT_LT(mainFrame, handles.size());
    CZevDoc& edited = *frame.GetZevDoc();
    // In a short window the rebuilt tree scrolls to the timeline editing went into.
    RECT window;
    GetWindowRect(overview->m_hWnd, &window);
    platform::MoveWindow(overview->m_hWnd, window.left, window.top, window.Width(), 160);
    // Selecting the row is what moves editing into the clip. Three things must follow: the current
    // movie is no longer the main one, the holder is the row's own, and the current frame is 1,
    // the index of "Key frame 2".
    TreeSelectItem(tree, handles[clipFrame]);
    EXPECT_FALSE(edited.CurrentMovie().m_IsMainMovie);
    EXPECT_EQ(edited.GetCurrentMovieHolder(), overview->Rows()[clipFrame].holder);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    {
        // The idle step brings the tree up to date with the timeline now being edited, so the rows
        // are copied and the handles collected anew after it.
        overview->OnFrameIdle("timeline8");
        const auto now = overview->Rows();
        const auto revealed = std::find_if(now.begin(), now.end(), [](const OverviewRow& r) {
            return r.label == "ball (in Main movie)";
        });
        ASSERT_NE(revealed, now.end());
        std::vector<platform::HTREEITEM> rebuilt;
        CollectItems(tree, TVI_ROOT, rebuilt);
        RECT client;
        GetClientRect(tree, &client);
        const RECT row = TreeGetItemRect(tree, rebuilt[static_cast<std::size_t>(revealed - now.begin())], false);
        // A top row above 0 proves that the tree has scrolled, and the checks that follow that the
        // clip's heading lies wholly inside the client area.
        EXPECT_GT(TreeGetTopRow(tree), 0);
        EXPECT_FALSE(row.IsEmpty());
        EXPECT_GE(row.top, 0);
        EXPECT_LE(row.bottom, client.bottom);
    }
    platform::MoveWindow(overview->m_hWnd, window.left, window.top, window.Width(), window.Height());
    // The idle step may have replaced the items, so the index found earlier is used with fresh
    // handles.
    handles = items();
    TreeSelectItem(tree, handles[mainFrame]);
    EXPECT_TRUE(edited.CurrentMovie().m_IsMainMovie);
    // Both rows lead to frame index 1, so it is m_IsMainMovie that shows the move back to the main
    // movie.
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);

    // Without it, a clip being edited hangs under the main movie.
    EXPECT_FALSE(press(CAllObjectsDlg::kAllClipsId));
    frame.GoToFrame(0);
    // Command 33192 works on the selection, so the clip's record is selected on the first key
    // frame before it runs.
    for (ShapeByFrame* r : edited.CurrentMovie().m_KeyFrames.GetAt(0)->CurrentShapes())
        if (r && r->GetShape() && r->GetShape()->Name() == "ball")
            r->Select();
    frame.RunCommand(33192);
    ASSERT_FALSE(edited.CurrentMovie().m_IsMainMovie);
    overview->Refresh("timeline8");
    outline = OutlineOf(overview->Rows());
    // The whole outline is compared: while the clip is edited this way, the main movie's scenes
    // are not listed, and the clip's key frames sit one level deeper than in the clip's own branch
    // above, 6 spaces instead of 4.
    EXPECT_EQ(outline, (std::vector<std::string>{"timeline8", "  Main movie", "    ball",
                                                 "      Key frame 1", "        Objects", "          face",
                                                 "      Key frame 2", "        Actions", "          stop();"}));
}

// Each row shows its kind's cell of the row picture strip, drawn where the
// tree puts the row's picture.
TEST_F(MovieOverviewTest, EachRowShowsThePictureOfItsKind)
{
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    SendMessage(overview->m_hWnd, WM_COMMAND, static_cast<WPARAM>(CAllObjectsDlg::kAllClipsId), 0);
    // Rows to look for, in the order of the overview, each with its cell number in the picture
    // strip. Rows in between may be left out. The first entry has no label because the document's
    // row is checked by index, not by text.
    const std::vector<std::pair<std::string, int>> expected = {
        {"", 37},  // the document
        {"  Main movie", 35},
        {"    Scene 1", 40},
        {"      Key frame 1", 10},
        {"        Actions", 12},
        {"          trace(\"one\");", 14},
        {"        Objects", 13},
        {"          label", 6},  // a text field
        {"          go", 0},     // a button
        {"          ball", 3},   // a movie clip
        {"    Buttons", 0},
        {"      go", 0},
        {"        Up State", 0},
        {"            face", 14},  // a drawn shape
        {"  ball (in Main movie)", 3},
    };
    const auto& rows = overview->Rows();
    const std::vector<std::string> outline = OutlineOf(rows);
    std::vector<platform::HTREEITEM> handles;
    CollectItems(overview->GetTree(), TVI_ROOT, handles);
    ASSERT_EQ(handles.size(), rows.size());
    std::size_t from = 1;
    std::vector<std::pair<platform::HTREEITEM, int>> shown{{handles[0], rows[0].image}};
    EXPECT_EQ(rows[0].image, 37);
    for (std::size_t e = 1; e < expected.size(); ++e) {
        // The search goes on from the last row found, so a line that occurs more than once is
        // matched in its proper place and the table's order is checked as well.
        const auto at = std::find(outline.begin() + static_cast<long>(from), outline.end(), expected[e].first);
        ASSERT_NE(at, outline.end()) << expected[e].first;
        from = static_cast<std::size_t>(at - outline.begin());
        EXPECT_EQ(rows[from].image, expected[e].second) << expected[e].first;
        // Asked with both values of the flag, so the tree must hold the same picture in both
        // cases.
        EXPECT_EQ(TreeGetItemImage(overview->GetTree(), handles[from], false), expected[e].second) << expected[e].first;
        EXPECT_EQ(TreeGetItemImage(overview->GetTree(), handles[from], true), expected[e].second) << expected[e].first;
        shown.emplace_back(handles[from], expected[e].second);
    }

    // The painted tree holds the strip's cell at each row's picture.
    ui::CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(4410));
    const CDibSurface* strip = ui::BitmapSurface(bitmap);
    ASSERT_NE(strip, nullptr);
    // The strip has 41 cells of 16 by 15 pixels in one row, so cell numbers run from 0 to 40. The
    // scene's picture, 40, is the last one and starts at x = 640.
    EXPECT_EQ(strip->GetWidth(), 41 * 16);
    EXPECT_EQ(strip->GetHeight(), 15);
    RECT client;
    GetClientRect(overview->GetTree(), &client);
    CDibSurface surface;
    ASSERT_TRUE(ui::PaintWindow(overview->GetTree(), surface));
    const RECT frameInsets = GetNonClientInsets(overview->GetTree());  // the surface holds the whole window
    int compared = 0;
    for (const auto& [item, image] : shown) {
        const RECT icon = TreeGetItemIconRect(overview->GetTree(), item);
        // A row cut off at the bottom is left out as well, since its picture would not be painted
        // whole.
        if (icon.IsEmpty() || icon.bottom > client.bottom)
            continue;  // scrolled out of the window
        int differing = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                differing += surface.GetPixel(frameInsets.left + icon.left + x, frameInsets.top + icon.top + y) !=
                             strip->GetPixel(image * 16 + x, y);
        EXPECT_EQ(differing, 0) << TreeGetItemText(overview->GetTree(), item);
        ++compared;
    }
    // Of the 15 rows in the table at least 10 must have been visible, so that skipping rows cannot
    // empty the comparison.
    EXPECT_GE(compared, 10);
}

// What the paste buffer holds hangs closed under "Paste clipboard" and
// offers nothing; a clip's own actions show as its clip events.
TEST_F(MovieOverviewTest, ThePasteBufferAndAClipsEventsHaveRowsOfTheirOwn)
{
    ASSERT_NE(overview, nullptr);
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_GE(movie.GetKeyFrameCount(), 2);
    // Sets the flag for index 1 and clears it for all others, so exactly one key frame is copied.
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        movie.m_KeyFrames.GetAt(k)->m_Selected = k == 1;
    frame.RunCommand(32937);  // Copy Frames: key frame 2
    ASSERT_EQ(movie.GetBufferKeyFrameCount(), 1);
    overview->Refresh("score");
    std::vector<std::string> outline = OutlineOf(overview->Rows());
    auto at = std::find(outline.begin(), outline.end(), "    Paste clipboard");
    ASSERT_NE(at, outline.end());
    const int heading = static_cast<int>(at - outline.begin());
    // The copy came from key frame 2 but is listed as "Key frame 1", its position in the buffer.
    // std::min keeps the range inside the outline when fewer than three lines are left.
    EXPECT_EQ(std::vector<std::string>(at, std::min(at + 3, outline.end())),
              (std::vector<std::string>{"    Paste clipboard", "      Key frame 1", "        Objects"}));
    std::vector<platform::HTREEITEM> handles;
    CollectItems(overview->GetTree(), TVI_ROOT, handles);
    ASSERT_EQ(handles.size(), overview->Rows().size());
    EXPECT_EQ(overview->Rows()[static_cast<std::size_t>(heading)].image, 36);
    EXPECT_FALSE(TreeIsExpanded(overview->GetTree(), handles[static_cast<std::size_t>(heading)]));
    EXPECT_FALSE(TreeIsExpanded(overview->GetTree(), handles[static_cast<std::size_t>(heading + 1)]));
    for (std::size_t i = static_cast<std::size_t>(heading); i < outline.size() && outline[i].rfind("      ", 0) == 0; ++i) {
        EXPECT_TRUE(overview->Rows()[i].clipboard) << outline[i];
        EXPECT_TRUE(overview->ItemMenuCommands(static_cast<int>(i)).empty()) << outline[i];
    }
    // Rename and Properties of the copied key frame do nothing: no dialog opens.
    {
        DialogDriver driver;
        overview->SetTargetRow(heading + 1);
        overview->RunItemCommand(kRename);
        overview->RunItemCommand(kEdit);
        PumpPostedMessages();
        // The driver was given no expectations, so an unexpected dialog would show up here and a
        // message box in the check below.
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_TRUE(driver.messages.empty());
    }

    // Copied objects: their rows, top first, under an Objects row.
    CVKeyFrame* first = movie.m_KeyFrames.GetAt(0);
    for (ShapeByFrame* record : first->CurrentShapes())
        if (record && record->GetShape() && record->GetShape()->Name() == "S2")
            record->Select();
    frame.RunCommand(ID_EDIT_COPY);
    ASSERT_EQ(movie.GetBufferShapeCount(), 1);
    overview->Refresh("score");
    outline = OutlineOf(overview->Rows());
    at = std::find(outline.begin(), outline.end(), "    Paste clipboard");
    ASSERT_NE(at, outline.end());
    // Copied objects have no key frame in the buffer, so their Objects row hangs directly under
    // the heading, one level higher than for copied frames.
    EXPECT_EQ(std::vector<std::string>(at, std::min(at + 3, outline.end())),
              (std::vector<std::string>{"    Paste clipboard", "      Objects", "        S2"}));
    EXPECT_TRUE(overview->Rows()[static_cast<std::size_t>(at - outline.begin() + 2)].clipboard);

    // A clip with an action of its own: "on clip events" under its timeline.
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    CShapeParent* ball = nullptr;
    for (int i = 0; i < doc.CurrentMovie().GetShapeParentCount(); ++i)
        if (CShapeParent* p = doc.CurrentMovie().GetShapeParent(i); p && p->Name() == "ball")
            ball = p;
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->AddAction(new CStopMovie));
    // The clip gets a branch of its own in this view, which is where its events are looked for.
    // The action is added first so that the new listing includes it.
    SendMessage(overview->m_hWnd, WM_COMMAND, static_cast<WPARAM>(CAllObjectsDlg::kAllClipsId), 0);
    outline = OutlineOf(overview->Rows());
    at = std::find(outline.begin(), outline.end(), "  ball (in Main movie)");
    ASSERT_NE(at, outline.end());
    // Makes sure that at[1] and at[2], read below, exist.
    ASSERT_LT(at + 2, outline.end());
    EXPECT_EQ(at[1], "    on clip events");
    EXPECT_EQ(at[2].rfind("      ", 0), 0u);  // the action's own row
    const int events = static_cast<int>(at - outline.begin()) + 1;
    const OverviewRow& group = overview->Rows()[static_cast<std::size_t>(events)];
    // A clip's events use the same row kind as a button's actions. The row's button field then
    // points to the clip's definition, and the picture is cell 12, that of an Actions group.
    EXPECT_EQ(group.kind, OverviewKind::ButtonActions);
    EXPECT_EQ(group.button, ball);
    EXPECT_EQ(group.image, 12);
    EXPECT_EQ(overview->ItemMenuCommands(events), std::vector<unsigned>{kEdit});
}

// Edit... on an action's row runs the action's parameter dialog: OK keeps the
// change and marks the document, Cancel changes nothing.
TEST_F(MovieOverviewTest, EditingAnActionRowRunsItsParameterDialog)
{
    ASSERT_NE(overview, nullptr);
    // Stands in for the real parameter dialogs. It fills in new values even when it is about to
    // report Cancel, so the test can tell whether the caller drops them on a false result.
    struct Dialogs : CActionDialogs {
        bool ok = true;
        bool LoadMovie(std::string& url, int& level) override
        {
            url = "next.swf";
            level = 3;
            return ok;
        }
    } dialogs;
    // The call returns the dialogs used until now, which are kept to be put back at the end of the
    // test.
    CActionDialogs* before = SetActionDialogs(&dialogs);
    auto* load = new CLoadMovie;
    load->m_strUrl = "first.swf";
    doc.CurrentMovie().m_KeyFrames.GetAt(1)->AddAction(load);
    // Pressing the button also lists the rows anew, so the action just added gets its row before
    // RowOf looks for it.
    SendMessage(overview->m_hWnd, WM_COMMAND, static_cast<WPARAM>(CAllObjectsDlg::kViewActionsId), 0);
    const int row = RowOf(OverviewKind::Action);
    ASSERT_GE(row, 0);
    EXPECT_EQ(overview->ItemMenuCommands(row), std::vector<unsigned>{kEdit});

    // Cancel is tried first, while the URL is still "first.swf"; after an accepted edit an
    // unchanged value would prove nothing.
    dialogs.ok = false;
    doc.SetModifiedFlag(0);
    overview->SetTargetRow(row);
    overview->RunItemCommand(kEdit);
    EXPECT_EQ(load->m_strUrl, "first.swf");
    EXPECT_FALSE(doc.IsModified());

    dialogs.ok = true;
    // The row is looked up again rather than reused, in case the first edit has rebuilt the rows.
    overview->SetTargetRow(RowOf(OverviewKind::Action));
    overview->RunItemCommand(kEdit);
    EXPECT_EQ(load->m_strUrl, "next.swf");
    EXPECT_EQ(load->m_nLevel, 3);
    EXPECT_TRUE(doc.IsModified());
    SetActionDialogs(before);
}

// Each button of the window names what it does in its tool tip.
TEST_F(MovieOverviewTest, TheButtonsCarryTheirToolTips)
{
    ASSERT_NE(overview, nullptr);
    const std::pair<int, const char*> tips[] = {
        {CAllObjectsDlg::kShowPropertiesId, "Show Properties of Selected Item"},
        {CAllObjectsDlg::kViewActionsId, "View All Actions"},
        {CAllObjectsDlg::kViewSoundsId, "View All Sounds"},
        {CAllObjectsDlg::kAllClipsId, "Display All Movie Clips"},
        {CAllObjectsDlg::kFindButtonId, "Find"},
        {kCollapseButtonId, "Collapse to Title Bar"},
    };
    for (const auto& [id, tip] : tips) {
        // The tip is looked up by the button's window handle, not by its id, so the button must
        // exist first.
        const HWND button = GetDlgItem(overview->m_hWnd, id);
        ASSERT_NE(button, nullptr) << tip;
        EXPECT_EQ(overview->ToolTips().GetText(button), tip);
    }
}

// A button's state rows take editing into the button's own timeline at that
// state; inside it, they show the state as the state commands do.
TEST_F(MovieOverviewTest, AButtonsStateRowsOpenItsStates)
{
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    CZevDoc& edited = *frame.GetZevDoc();
    const HWND tree = overview->GetTree();
    // Outside the button a state has a row of its own under the button's
    // row; inside, the overview lists the button's timeline, a state being
    // its key frame.
    const auto selectState = [&](int state, OverviewKind kind = OverviewKind::ButtonState) {
        overview->Refresh("timeline8");
        std::vector<platform::HTREEITEM> handles;
        CollectItems(tree, TVI_ROOT, handles);
        const auto& rows = overview->Rows();
        EXPECT_EQ(handles.size(), rows.size());
        for (std::size_t i = 0; i < rows.size() && i < handles.size(); ++i)
            if (rows[i].kind == kind && rows[i].keyFrame == state && rows[i].holder) {
                TreeSelectItem(tree, handles[i]);
                PumpPostedMessages();
                return rows[i].holder;
            }
        ADD_FAILURE() << "no row for state " << state;
        // The cast is needed because a lambda's return statements must all deduce the same type,
        // and a bare nullptr has another type than the holder pointer returned above.
        return static_cast<CZevMovieHolder*>(nullptr);
    };
    for (int state = 0; state < 3; ++state) {
        SCOPED_TRACE(state);
        CZevMovieHolder* holder = selectState(state);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(edited.GetCurrentMovieHolder(), holder);
        EXPECT_EQ(frame.State().m_CurrentFrame, state);
        EXPECT_EQ(frame.State().m_EditingButtonState, 1);
        // Leaves the button again, so that each round starts from the main movie, where the state
        // rows are of the ButtonState kind.
        frame.RunCommand(959);
        EXPECT_TRUE(edited.CurrentMovie().m_IsMainMovie);
    }
    // From the Up state to the Down state without leaving the button; an
    // empty state first offers a copy, which the test declines.
    CZevMovieHolder* holder = selectState(0);
    ASSERT_NE(holder, nullptr);
    const CVKeyFrame* down = holder->GetMovie()->m_KeyFrames.GetAt(2);
    DialogDriver driver;
    // The question is expected just when the Down state's key frame holds nothing, as the driver
    // must not be left waiting for a dialog that does not come.
    if (down && down->CurrentShapes().empty())
        driver.ExpectDialog(IDD_NO_OVER_DOWN, [](HWND dialog) { SendMessage(dialog, WM_COMMAND, ui::IDCANCEL, 0); });
    // The same holder as for the Up state proves that the step between states stayed inside the
    // button's timeline.
    EXPECT_EQ(selectState(2, OverviewKind::KeyFrame), holder);
    EXPECT_EQ(edited.GetCurrentMovieHolder(), holder);
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// Moving the overview or its Find dialog keeps its place with the
// settings: each opens there again (as long as it fits the screen).
TEST_F(MovieOverviewTest, TheOverviewAndItsFindOpenWhereTheyWereMoved)
{
    frame.ShowMovieOverview();
    ASSERT_NE(frame.GetMovieOverview(), nullptr);
    RECT r{};
    GetWindowRect(frame.GetMovieOverview()->m_hWnd, &r);
    // The size is kept, so only the place changes. The settings are read straight after the move,
    // which shows that the place is stored then and not on closing.
    MoveWindow(frame.GetMovieOverview()->m_hWnd, 310, 120, r.right - r.left, r.bottom - r.top);
    EXPECT_EQ(frame.GetApp().Settings().nXExplorerDlg, 310);
    EXPECT_EQ(frame.GetApp().Settings().nYExplorerDlg, 120);
    frame.CloseMovieOverview();
    ASSERT_EQ(frame.GetMovieOverview(), nullptr);
    // Closing has ended the first window, so the position read below belongs to a new one that
    // took its place from the settings.
    frame.ShowMovieOverview();
    ASSERT_NE(frame.GetMovieOverview(), nullptr);
    GetWindowRect(frame.GetMovieOverview()->m_hWnd, &r);
    EXPECT_EQ((std::vector<int>{r.left, r.top}), (std::vector<int>{310, 120}));

    DialogDriver driver;
    std::vector<int> opened;
    // The dialog is moved and then cancelled, so its place must be kept even when no search is
    // made.
    driver.ExpectDialog(IDD_OVERVIEW_FIND, [](HWND d) {
        RECT at{};
        GetWindowRect(d, &at);
        MoveWindow(d, 205, 330, at.right - at.left, at.bottom - at.top);
        SendMessage(d, WM_COMMAND, ui::IDCANCEL, 0);
    });
    frame.GetMovieOverview()->OnFind();
    EXPECT_EQ(frame.GetApp().Settings().nXExplorerFindDlg, 205);
    EXPECT_EQ(frame.GetApp().Settings().nYExplorerFindDlg, 330);
    driver.ExpectDialog(IDD_OVERVIEW_FIND, [&](HWND d) {
        RECT at{};
        GetWindowRect(d, &at);
        // Recorded as the dialog opens, before anything moves it. The vector stays empty if the
        // dialog does not come up, and the comparison below then fails.
        opened = {at.left, at.top};
        SendMessage(d, WM_COMMAND, ui::IDCANCEL, 0);
    });
    frame.GetMovieOverview()->OnFind();
    EXPECT_EQ(opened, (std::vector<int>{205, 330}));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

}  // namespace
