// The main window's small view commands: Next and Previous Frame inside
// the current scene, the score's toggle, the navigation bar's placement
// (kept for the next start), File > Import...'s chooser, Shift on
// Timeline's enabling and the
// sound-import and slide overlay notices, on the walks' steps.zev.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "model/scene/Scene.h"
#include "timeline/ScenesDlg.h"
#include "app/dialogs/ImportChooserDlg.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "contexthelp.h"
#include "importchooser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"

namespace view_commands_test {

using namespace platform;

constexpr UINT kViewScore = 638, kShiftOnTimeline = 33013, kImportSound = 33190;

class ViewCommandsTest : public AppTest {
protected:
    ViewCommandsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~ViewCommandsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    bool Enabled(UINT id) { return frame.QueryCommand(id).m_bEnabled; }
    bool Checked(UINT id) { return frame.QueryCommand(id).m_nCheck == 1; }
    void Report()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

// The steps stop at the current scene's ends, in the first scene and in a
// second one of a single frame.
TEST_F(ViewCommandsTest, NextAndPreviousFrameStayInTheCurrentScene)
{
    const int frames = doc.CurrentMovie().GetKeyFrameCount();
    ASSERT_GE(frames, 2);
    frame.GoToFrame(0);
    EXPECT_FALSE(Enabled(ID_FRAME_PREVIOUS));
    EXPECT_TRUE(Enabled(ID_FRAME_NEXT));
    frame.RunCommand(ID_FRAME_NEXT);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_TRUE(Enabled(ID_FRAME_PREVIOUS));
    frame.GoToFrame(frames - 1);
    EXPECT_FALSE(Enabled(ID_FRAME_NEXT));
    frame.RunCommand(ID_FRAME_NEXT);
    EXPECT_EQ(frame.State().m_CurrentFrame, frames - 1) << "a disabled step does not run";

    doc.AddNewScene("Two");
    frame.GoToFrame(doc.GetCurSceneStartFrame());
    ASSERT_EQ(doc.m_CurrentScene, 1);
    EXPECT_FALSE(Enabled(ID_FRAME_PREVIOUS)) << "the first frame of the second scene";
    EXPECT_FALSE(Enabled(ID_FRAME_NEXT)) << "and its last";
}

// A frame of another scene, reached from the overview, the score or a
// script's Go to frame, makes that scene current: the Scenes palette, the
// navigation bar and the frame steps follow it.
TEST_F(ViewCommandsTest, GoingToAFrameOfAnotherSceneMakesThatSceneCurrent)
{
    const int firstSceneFrames = doc.CurrentMovie().GetKeyFrameCount();
    ASSERT_GE(firstSceneFrames, 2);
    doc.AddNewScene("Two");
    frame.GoToFrame(doc.GetCurSceneStartFrame());
    ASSERT_EQ(doc.m_CurrentScene, 1);
    frame.OpenScenesList();
    ASSERT_NE(frame.GetScenesPalette(), nullptr);
    frame.RunCommand(kViewScore);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    const CScoreDlg& score = *frame.GetScoreWindow();
    const HWND tree = frame.GetScenesPalette()->GetTree();
    auto sceneName = [this](int i) {
        std::string name;
        doc.GetScene(i)->GetName(name);
        return name;
    };
    CSceneTreeCtrl& scenes = frame.GetScenesPalette()->GetSceneTree();
    auto markedName = [&] { return platform::TreeGetItemText(tree, scenes.GetMarkedItem()); };
    EXPECT_EQ(platform::TreeGetItemText(tree, platform::TreeGetSelection(tree)), sceneName(1));
    EXPECT_EQ(markedName(), sceneName(1)) << "the current scene's row carries the marker";
    // Depth first from the root (0): the scenes count from 2.
    const platform::HTREEITEM root = platform::TreeGetChildren(tree, platform::TVI_ROOT).at(0);
    const std::vector<platform::HTREEITEM> rows = platform::TreeGetChildren(tree, root);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(scenes.GetItemPosition(root), 0);
    EXPECT_EQ(scenes.GetItemPosition(rows[0]), 2);
    EXPECT_EQ(scenes.GetItemPosition(rows[1]), 3);
    EXPECT_EQ(scenes.GetItemPosition(0), -1);

    frame.GoToFrame(firstSceneFrames - 1);
    EXPECT_EQ(doc.m_CurrentScene, 0);
    EXPECT_EQ(frame.State().m_CurrentFrame, firstSceneFrames - 1);
    EXPECT_EQ(platform::TreeGetItemText(tree, platform::TreeGetSelection(tree)), sceneName(0));
    EXPECT_EQ(markedName(), sceneName(0));
    EXPECT_EQ(score.CurrentSceneFrame(), firstSceneFrames - 1) << "the score shows the first scene's frames";
    EXPECT_EQ(frame.GetBars().GetFramePos(), firstSceneFrames) << "the last frame of the first scene";
    EXPECT_EQ(frame.GetBars().GetFrameLimit(), firstSceneFrames) << "the scroller spans the first scene";
    EXPECT_TRUE(Enabled(ID_FRAME_PREVIOUS)) << "the first scene has a frame before it";
    EXPECT_FALSE(Enabled(ID_FRAME_NEXT));

    frame.GoToFrame(firstSceneFrames);
    EXPECT_EQ(doc.m_CurrentScene, 1);
    EXPECT_EQ(platform::TreeGetItemText(tree, platform::TreeGetSelection(tree)), sceneName(1));
    EXPECT_EQ(frame.GetBars().GetFramePos(), 1);
    EXPECT_EQ(frame.GetBars().GetFrameLimit(), doc.GetSceneEndFrame(1) - doc.GetSceneStartFrame(1));
    EXPECT_EQ(score.CurrentSceneFrame(), 0);
    EXPECT_FALSE(Enabled(ID_FRAME_PREVIOUS)) << "the second scene starts here";
}

// Inside a symbol's own timeline there are no scenes to list, but the
// pages stay the document's: only the Pages palette opens.
TEST_F(ViewCommandsTest, InsideASymbolOnlyThePagesPaletteOpens)
{
    constexpr UINT kAddButton = 33221;
    app.m_Settings.bDontAskSuggestions = 1;
    frame.RunCommand(kAddButton);
    ASSERT_TRUE(frame.IsEditingSymbol());
    EXPECT_FALSE(Enabled(kCmdListOfScenes));
    frame.RunCommand(kCmdListOfScenes);
    EXPECT_EQ(frame.GetScenesPalette(), nullptr);
    EXPECT_TRUE(Enabled(kCmdListOfPages));
    frame.RunCommand(kCmdListOfPages);
    EXPECT_NE(frame.GetPagesPalette(), nullptr);
}

// Shift+F3 opens the score and closes it again; the mark follows it.
TEST_F(ViewCommandsTest, TheScoreCommandTogglesTheWindow)
{
    EXPECT_TRUE(Enabled(kViewScore));
    EXPECT_FALSE(Checked(kViewScore));
    frame.RunCommand(kViewScore);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    EXPECT_TRUE(Checked(kViewScore));
    frame.RunCommand(kViewScore);
    EXPECT_EQ(frame.GetScoreWindow(), nullptr);
    EXPECT_FALSE(Checked(kViewScore));
}

// A size the score kept from an earlier run opens inside the work area, even
// where the window was made at its smaller first size.
TEST_F(ViewCommandsTest, TheScoreOpensAtItsKeptSizeInsideTheWorkArea)
{
    const RECT work = GetWorkArea();
    const int width = work.right - work.left - 10, height = work.bottom - work.top - 10;
    ui::UiHost().WriteProfileInt("1da", "CX", width);
    ui::UiHost().WriteProfileInt("1da", "CY", height);
    frame.RunCommand(kViewScore);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    RECT shown{};
    GetWindowRect(frame.GetScoreWindow()->m_hWnd, &shown);
    EXPECT_EQ(shown.right - shown.left, width);
    EXPECT_EQ(shown.bottom - shown.top, height);
    EXPECT_TRUE(shown.left >= work.left && shown.top >= work.top && shown.right <= work.right &&
                shown.bottom <= work.bottom)
        << shown.left << ", " << shown.top << ", " << shown.right << ", " << shown.bottom;
}

// Top and Bottom store the choice and say it waits for the next start;
// the marks keep showing where the bar is.
TEST_F(ViewCommandsTest, TheNavigationBarPlacementWaitsForTheNextStart)
{
    const bool top = frame.GetBars().m_NavBarPos == kBarTop;
    const UINT other = top ? ID_NAV_POS_BOTTOM : ID_NAV_POS_TOP;
    const UINT current = top ? ID_NAV_POS_TOP : ID_NAV_POS_BOTTOM;
    EXPECT_TRUE(Checked(current));
    driver.ExpectMessage("Change will take effect next time Pellwick is opened.", IDOK);
    frame.RunCommand(static_cast<int>(other));
    EXPECT_EQ(app.Settings().nNavToolBarPos, top ? kBarBottom : kBarTop);
    EXPECT_TRUE(Checked(current)) << "the bar has not moved";
    EXPECT_FALSE(Checked(other));
    Report();
}

TEST_F(ViewCommandsTest, ShiftOnTimelineWantsASelectionAndTheNoticesSayWhereToGo)
{
    CVKeyFrame& shown = *doc.GetKeyFrame(frame.State().m_CurrentFrame);
    shown.DeselectShapes();
    EXPECT_FALSE(Enabled(kShiftOnTimeline));
    ASSERT_FALSE(shown.CurrentShapes().empty());
    shown.CurrentShapes().front()->m_Selected = 1;
    EXPECT_TRUE(Enabled(kShiftOnTimeline));
    driver.ExpectMessage("For button sounds, double-click on the button to access its properties.\r\n\r\n"
                         "Otherwise, use menu bar Views > Actions and Sounds or the Actions and Sounds tabbed page "
                         "of the Timeline.",
                         IDOK);
    frame.RunCommand(kImportSound);
    driver.ExpectMessage("Animated text and image overlays will be added in the future.", IDOK);
    frame.RunCommand(6269);  // the slide-show bar's overlays button
    Report();
}

// The chooser's kind runs that kind's import: its own dialog or its file
// dialog opens next; Cancel, or OK with no kind chosen, opens nothing.
TEST_F(ViewCommandsTest, TheImportChooserRunsTheChosenKindsImport)
{
    constexpr UINT kImportChooser = 33196;
    EXPECT_TRUE(Enabled(kImportChooser));
    const auto choose = [&](int radio, int button) {
        driver.ExpectDialog(IDD_MENU_IMPORT, [radio, button](HWND d) {
            for (int kind : {IDC_IMPORT_KIND_IMAGE, IDC_IMPORT_KIND_GIF, IDC_IMPORT_KIND_SWF, IDC_IMPORT_KIND_VIDEO,
                             IDC_IMPORT_KIND_VECTOR, IDC_IMPORT_KIND_3D}) {
                EXPECT_EQ(SendMessage(GetDlgItem(d, kind), BM_GETCHECK, 0, 0), BST_UNCHECKED) << kind;
                EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, kind))) << kind;
            }
            if (radio)
                ClickButton(GetDlgItem(d, radio));
            ClickButton(GetDlgItem(d, button));
        });
    };
    choose(0, IDOK);
    frame.RunCommand(kImportChooser);
    PumpPostedMessages();
    choose(IDC_IMPORT_KIND_SWF, IDOK);
    driver.ExpectDialog(IDD_IMPORT_SWF, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    frame.RunCommand(kImportChooser);
    PumpPostedMessages();
    choose(IDC_IMPORT_KIND_IMAGE, IDOK);
    driver.ExpectDialog(0, [](HWND chooser) {
        EXPECT_EQ(GetWindowText(chooser), "Import Image Graphic");
        ClickButton(GetDlgItem(chooser, IDCANCEL));
    });
    frame.RunCommand(kImportChooser);
    PumpPostedMessages();
    choose(IDC_IMPORT_KIND_VIDEO, IDCANCEL);
    frame.RunCommand(kImportChooser);
    PumpPostedMessages();
    Report();
}

// While a symbol is edited only pictures can be chosen; the help button
// shows its picture and opens the import page.
TEST_F(ViewCommandsTest, TheImportChooserOffersOnlyImagesInsideASymbol)
{
    CMenuImportDlg dialog(nullptr, true);
    driver.ExpectDialog(IDD_MENU_IMPORT, [&](HWND d) {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_IMPORT_KIND_IMAGE)));
        for (int kind : {IDC_IMPORT_KIND_GIF, IDC_IMPORT_KIND_SWF, IDC_IMPORT_KIND_VIDEO, IDC_IMPORT_KIND_VECTOR,
                         IDC_IMPORT_KIND_3D})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, kind))) << kind;
        const HWND help = GetDlgItem(d, IDC_IMPORT_HELP);
        EXPECT_NE(SendMessage(help, BM_GETIMAGE, 0, 0), 0);
        driver.ExpectDialog(IDD_CONTEXT_HELP, [](HWND page) { SendMessage(page, WM_CLOSE, 0, 0); });
        ClickButton(help);
        EXPECT_EQ(ui::UiHost().lastHelpId, IDS_IMPORT_HELP_PAGE);
        ClickButton(GetDlgItem(d, IDC_IMPORT_KIND_IMAGE));
        ClickButton(GetDlgItem(d, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nKind, 0);
    Report();
    EXPECT_EQ(LoadString(IDS_IMPORT_HELP_PAGE), "Context Help\\imports.htm");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PELLWICK_SOURCE_DIR) / "resources/Context Help/imports.htm"));
}

}  // namespace view_commands_test
