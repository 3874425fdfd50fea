// The main window's own floating windows without a screen: the List of
// Objects with its caption bar, the tool palette toggle, the history
// lists' rows and the tip of the day's reading of the tips file.
#include "AppTestSupport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "app/TitleBarDlg.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "app/bars/TrueColorToolBar.h"
#include "app/dialogs/ConfigureWizard.h"
#include "app/dialogs/ModHistoryDlg.h"
#include "app/dialogs/TipDlg.h"
#include "mainwindows.h"
#include "document/ZevDoc.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/ToolPalette.h"
#include "editing/tools/ToolRegistry.h"
#include "render/surface/DibSurface.h"
#include "ui/controls/ToolPaletteHost.h"
#include "model/bones/SharedJoint.h"
#include "model/movie/VKeyFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/movie/ZevMovie.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "properties/PropertyList.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/ScoreDlg.h"
#include "model/MainFrameState.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "editing/dialogs/FillDlg.h"
#include "resource.h"
#include "timeline/KeyFrameCommands.h"
#include "ui/dialogs/FileDialog.h"

namespace {

using platform::UINT;

class MainWindowsTest : public AppTest {
protected:
    MainWindowsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~MainWindowsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    bool Checked(UINT id) { return frame.QueryCommand(id).m_nCheck == 1; }
    bool Enabled(UINT id) { return frame.QueryCommand(id).m_bEnabled; }
    bool Visible(platform::HWND window) { return window && platform::IsWindowVisible(window); }
    // A new document's tool palette and the index of its primitive shapes
    // button (-1 when missing).
    tools::CToolPalette* NewDocumentsPalette()
    {
        frame.NewDocument();
        frame.ShowToolPalette(frame.GetSkillLevel());
        return frame.GetToolPalette();
    }
    static int PrimitiveButton(tools::CToolPalette& palette)
    {
        for (std::size_t i = 0; i < palette.Buttons().size(); ++i)
            if (palette.Buttons()[i].name == "primitive")
                return static_cast<int>(i);
        return -1;
    }
    // The shown key frame's first shape selected and its scale handles up.
    bool ScaleFirstShape()
    {
        CVKeyFrame* shown = doc.GetKeyFrame(frame.State().m_CurrentFrame);
        if (!shown || shown->GetShapeCount() == 0)
            return false;
        shown->CurrentShapes().front()->Select();
        frame.State().UpdateSelectionKind();
        frame.RunCommand(4147);  // Scale/Resize
        return frame.State().m_nCurrentOverlay == 4147;
    }
    // Runs what was posted to the windows (the close and row commands).
    static void Pump()
    {
        platform::MSG msg;
        while (platform::PeekMessage(&msg))
            platform::DispatchMessage(msg);
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(MainWindowsTest, AnotherFrameOrAMinimisedWindowEndsTheTransformUnderWay)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
    ASSERT_GE(doc.CurrentMovie().GetKeyFrameCount(), 2);
    // The bar's first and last frame buttons, a frame chosen in a list, and
    // the window minimised (the frame stays).
    struct Move {
        std::function<void()> run;
        bool otherFrame;
    };
    const Move moves[] = {
        {[this] { frame.RunCommand(ID_NAV_LAST_FRAME); }, true},
        {[this] { frame.RunCommand(ID_NAV_FIRST_FRAME); }, true},
        {[this] { frame.GoToFrame(1); }, true},
        {[this] { platform::SendMessage(frame.m_hWnd, platform::WM_SIZE, platform::SIZE_MINIMIZED, 0); }, false},
    };
    for (std::size_t k = 0; k < std::size(moves); ++k) {
        ASSERT_TRUE(ScaleFirstShape()) << k;
        const int before = frame.State().m_CurrentFrame;
        frame.m_bFrameChanged = 0;
        moves[k].run();
        EXPECT_EQ(frame.m_bFrameChanged, moves[k].otherFrame ? 1 : 0) << k;
        ASSERT_EQ(frame.State().m_CurrentFrame != before, moves[k].otherFrame) << k;
        EXPECT_EQ(frame.State().m_nCurrentOverlay, 0) << k;
        EXPECT_EQ(frame.State().m_nCurrentTool, 32882) << k;
    }
}

// Every import leaves a transform under way alone while its file chooser is
// open; the Select/Move posted after the chooser ends it.
TEST_F(MainWindowsTest, AnImportEndsTheTransformUnderWayOnlyAfterItsChooser)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
    for (UINT command : {32979u, 32978u, 33291u}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(ScaleFirstShape());
        int during = -1;
        platform::DialogDriver driver;
        driver.ExpectDialog(0, [&](platform::HWND chooser) {
            during = frame.State().m_nCurrentOverlay;
            platform::SendMessage(chooser, platform::WM_COMMAND, ui::IDCANCEL, 0);
        });
        frame.RunCommand(static_cast<int>(command));
        ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(during, 4147);
        Pump();
        EXPECT_EQ(frame.State().m_nCurrentOverlay, 0);
        EXPECT_EQ(frame.State().m_nCurrentTool, 32882);
    }
}

TEST_F(MainWindowsTest, AnAutoSaveTimerThatCannotBeHadIsReported)
{
    frame.State().m_bAutoSave = 1;
    platform::DialogDriver driver;
    driver.ExpectMessage("Unable to obtain timer", platform::IDOK);
    platform::SetTimerFailure(true);
    frame.StartAutoSaveTimer();
    platform::SetTimerFailure(false);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(driver.messages.front().caption, "IDT_TIMER_2");
}

TEST_F(MainWindowsTest, ChoosingTheStyleInForceClosesTheListsAndKeepsTheBars)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
    ASSERT_EQ(frame.GetSkillLevel(), ID_STYLE_HTML5);
    frame.OpenObjectsList();
    ASSERT_TRUE(frame.IsObjectsListOpen());
    const CTopToolBar* bar = frame.GetBars().GetActiveToolBar();
    const ui::CMenu* menu = frame.GetMenu();
    frame.RunCommand(ID_STYLE_HTML5);
    EXPECT_FALSE(frame.IsObjectsListOpen());
    EXPECT_EQ(frame.GetBars().GetActiveToolBar(), bar);
    EXPECT_EQ(frame.GetMenu(), menu);
    Pump();
    EXPECT_FALSE(frame.IsObjectsListOpen()) << "the closed list is not reopened";
}

// Going to another of a button's states leaves the list of objects as it
// was, even when a retained selection would refresh it; no navigation bar
// is there to touch (the compact bar stands in for it).
TEST_F(MainWindowsTest, AStateChangeInAButtonLeavesTheListOfObjects)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "as3doc" / "timeline8.zev").string()));
    ShapeByFrame* button = nullptr;
    for (ShapeByFrame* r : doc.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes())
        if (r && r->IsButton() && r->GetShape()->GetMovieHolder())
            button = r;
    ASSERT_NE(button, nullptr);
    frame.RunCommand(4144);
    ASSERT_NE(frame.GetObjectList(), nullptr);
    const platform::HWND tree = frame.GetObjectList()->m_Tree.m_hWnd;
    const auto rows = [tree] {
        const auto roots = platform::TreeGetChildren(tree, platform::TVI_ROOT);
        return roots.empty() ? 0 : static_cast<int>(platform::TreeGetChildren(tree, roots[0]).size());
    };
    app.m_Settings.bRetainSelection = 1;
    frame.State().m_SelectionScope = 0;
    ASSERT_TRUE(frame.SymbolContexts().EnterButtonStates(button->GetShape(), 0));
    const CZevMovie& states = doc.CurrentMovie();
    ASSERT_EQ(states.GetKeyFrame(1)->GetShapeCount(), 0);
    const int before = rows();
    states.GetKeyFrame(0)->GetShapeAt(0)->Select();
    frame.State().UpdateSelectionKind();
    frame.GoToFrame(1, true);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(rows(), before);
    EXPECT_GT(before, 0);
    EXPECT_EQ(frame.GetBars().GetNavBar(), nullptr);
    EXPECT_FALSE(Enabled(32908)) << "no preferences while a button's states are edited";
    ASSERT_TRUE(frame.SymbolContexts().Leave(-1));
    EXPECT_TRUE(Enabled(32908));
    frame.StartPlaying(false);
    EXPECT_FALSE(Enabled(32908)) << "nor while the movie plays";
    frame.EndPlayState();
}

// Help > Tip of the Day... does nothing while the movie plays.
TEST_F(MainWindowsTest, TipOfTheDayWaitsForTheMovieToStop)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
    for (bool playing : {true, false}) {
        int shown = 0;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_TIP, [&shown](platform::HWND dialog) {
            ++shown;
            platform::SendMessage(dialog, platform::WM_COMMAND, ui::IDCANCEL, 0);
        });
        const size_t before = messages.shown.size();
        if (playing)
            frame.StartPlaying(false);
        frame.RunCommand(33183);
        frame.EndPlayState();
        EXPECT_EQ(shown + static_cast<int>(messages.shown.size() - before), playing ? 0 : 1) << playing;
    }
}

TEST_F(MainWindowsTest, ListOfObjectsOpensClosesAndCollapsesToItsCaptionBar)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string()));
    // The close command of a window that is not open changes nothing.
    frame.RunCommand(601);
    EXPECT_EQ(frame.GetObjectList(), nullptr);
    EXPECT_FALSE(Enabled(168));

    frame.RunCommand(4144);
    ASSERT_NE(frame.GetObjectList(), nullptr);
    EXPECT_TRUE(Checked(4144));
    EXPECT_TRUE(Enabled(168));
    EXPECT_TRUE(frame.IsObjectsListOpen());
    ui::CShapesDlg& list = *frame.GetObjectList();
    CTitleBarDlg* bar = frame.GetObjectListBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Visible(list.m_hWnd));
    EXPECT_FALSE(Visible(bar->m_hWnd));
    // The tree holds the records of the frame shown under its root.
    const auto roots = platform::TreeGetChildren(list.m_Tree.m_hWnd, platform::TVI_ROOT);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(static_cast<int>(platform::TreeGetChildren(list.m_Tree.m_hWnd, roots[0]).size()),
              doc.CurrentMovie().GetKeyFrame(0)->GetShapeCount());

    // Collapsed: the bar at the list's right edge and top, with its caption;
    // expanded: the list back at the bar's right edge and top.
    list.SetWindowPos(nullptr, 300, 120, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    platform::RECT full, small;
    list.GetWindowRect(&full);
    list.OnCollapse();
    EXPECT_FALSE(Visible(list.m_hWnd));
    ASSERT_TRUE(Visible(bar->m_hWnd));
    bar->GetWindowRect(&small);
    EXPECT_EQ(small.right, full.right);
    EXPECT_EQ(small.top, full.top);
    EXPECT_LT(small.Width(), full.Width());
    EXPECT_EQ(bar->GetWindowText(), list.GetWindowText());
    bar->SetWindowPos(nullptr, 500, 200, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    bar->OnExpand();
    EXPECT_FALSE(Visible(bar->m_hWnd));
    ASSERT_TRUE(Visible(list.m_hWnd));
    platform::RECT back;
    list.GetWindowRect(&back);
    EXPECT_EQ(back.right, 500 + small.Width());
    EXPECT_EQ(back.top, 200);
    EXPECT_EQ(back.Width(), full.Width());

    // The bar's close box closes the window too; F9 opens the full window again.
    list.OnCollapse();
    bar->SendMessage(platform::WM_CLOSE);
    Pump();
    EXPECT_EQ(frame.GetObjectList(), nullptr);
    EXPECT_EQ(frame.GetObjectListBar(), nullptr);
    EXPECT_FALSE(Checked(4144));
    frame.RunCommand(4144);
    ASSERT_NE(frame.GetObjectList(), nullptr);
    EXPECT_TRUE(Visible(frame.GetObjectList()->m_hWnd));
    // Escape closes it as well, so the next F9 opens it at once.
    frame.GetObjectList()->SendMessage(platform::WM_COMMAND, platform::IDCANCEL, 0);
    Pump();
    EXPECT_EQ(frame.GetObjectList(), nullptr);
    EXPECT_FALSE(Checked(4144));
    frame.RunCommand(4144);
    ASSERT_NE(frame.GetObjectList(), nullptr);
    EXPECT_TRUE(Visible(frame.GetObjectList()->m_hWnd));
    frame.RunCommand(168);
    EXPECT_EQ(frame.GetObjectList(), nullptr);
}

TEST_F(MainWindowsTest, ListOfObjectsButtonsNeedASelectionAndToFileWritesTheBuffer)
{
    const std::string steps = (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string();
    ASSERT_TRUE(frame.OpenDocumentFile(steps));
    frame.RunCommand(4144);
    ASSERT_NE(frame.GetObjectList(), nullptr);
    ui::CShapesDlg& list = *frame.GetObjectList();
    CVKeyFrame& key = *doc.CurrentMovie().GetKeyFrame(0);
    ASSERT_GE(key.GetShapeCount(), 1);
    auto shown = [&](int button) {
        list.OnKickIdle();
        return platform::IsWindowEnabled(platform::GetDlgItem(list.m_hWnd, button));
    };
    const int buttons[] = {IDC_SHAPE_CUT, IDC_SHAPE_COPY, IDC_SHAPE_DELETE, IDC_SHAPE_LOCK, IDC_SHAPE_TO_FILE};
    struct Case {
        const char* what;
        bool select;
        int scope;
        bool buttonStates;
        bool copied;
        bool expected[5];  // cut, copy, delete, lock, to file
    };
    const Case cases[] = {
        {"nothing selected", false, 0, false, false, {false, false, false, false, false}},
        {"one selected", true, 0, false, false, {true, true, true, true, false}},
        {"all-frames scope", true, 3, false, false, {true, true, false, true, false}},
        {"copied, nothing selected", false, 0, false, true, {false, false, false, false, true}},
        {"copied, button states edited", true, 0, true, true, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.EditCommands().ClearPasteBuffer();
        frame.State().m_SelectionScope = 0;
        frame.State().m_EditingButtonState = 0;
        key.GetShapeAt(0)->Select();
        frame.State().UpdateSelectionKind();
        if (c.copied)
            frame.RunCommand(57634);
        if (!c.select)
            key.GetShapeAt(0)->Deselect();
        frame.State().UpdateSelectionKind();
        frame.State().m_SelectionScope = c.scope;
        frame.State().m_EditingButtonState = c.buttonStates ? 1 : 0;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown(buttons[i]), c.expected[i]) << buttons[i];
    }
    frame.State().m_SelectionScope = 0;
    frame.State().m_EditingButtonState = 0;
    // The Edit menu still offers Delete and Cut: they say what to select.
    EXPECT_TRUE(Enabled(32796));
    EXPECT_TRUE(Enabled(57635));

    // "to file" writes the copied object as a document that opens again.
    const std::string copy = (scratch.Path() / "copied.zev").string();
    platform::DialogDriver driver;
    driver.ExpectDialog(0, [&](platform::HWND chooser) {
        platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), copy);
        platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
    });
    platform::PostMessage(list.m_hWnd, platform::WM_COMMAND, IDC_SHAPE_TO_FILE, 0);
    Pump();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    ASSERT_TRUE(std::filesystem::is_regular_file(scratch.Path() / "copied.zev"));
    // A file that cannot be made (a folder of the system's own that takes
    // none): the system's words after its path, then the program's own
    // message with the path, and no third word on top of them.
    const std::string lost = "/proc/copied.zev";
    driver.ExpectDialog(0, [&](platform::HWND chooser) {
        platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), lost);
        platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
    });
    for (const char* text : {"No such file or directory", "Could not create the file"})
        driver.ExpectMessage(text, platform::IDOK);
    driver.messages.clear();
    platform::PostMessage(list.m_hWnd, platform::WM_COMMAND, IDC_SHAPE_TO_FILE, 0);
    Pump();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    ASSERT_EQ(driver.messages.size(), 2u) << driver.messages.back().text;
    EXPECT_EQ(driver.messages[0].text, lost + ": No such file or directory");
    EXPECT_EQ(driver.messages[1].text, "Could not create the file " + lost);
    ASSERT_TRUE(frame.OpenDocumentFile(copy));
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrame(0)->GetShapeCount(), 1);
}

// Cut and Copy Frames take the key frames marked in the frame lists and
// Paste Frames what they buffered: without them the menu shows them disabled
// rather than running to nothing.
TEST_F(MainWindowsTest, TheFrameClipboardEntriesNeedMarkedFramesOrBufferedOnes)
{
    constexpr UINT kCut = 32936, kCopy = 32937, kPaste = 32938;
    frame.NewDocument();
    frame.RunCommand(32826);  // Add Blank Frame
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        movie.m_KeyFrames.GetAt(k)->m_Selected = 0;
    EXPECT_FALSE(Enabled(kCut));
    EXPECT_FALSE(Enabled(kCopy));
    EXPECT_FALSE(Enabled(kPaste));
    SelectOnlyKeyFrame(movie, 1);
    EXPECT_TRUE(Enabled(kCut));
    EXPECT_TRUE(Enabled(kCopy));
    EXPECT_FALSE(Enabled(kPaste));
    frame.RunCommand(kCopy);
    ASSERT_GT(movie.GetBufferKeyFrameCount(), 0);
    EXPECT_TRUE(Enabled(kPaste));
    frame.RunCommand(kPaste);
    EXPECT_EQ(movie.GetKeyFrameCount(), 3);
}

// Points > Selection Area is the user's for one document: a new one starts at Medium.
TEST_F(MainWindowsTest, TheSelectionAreaComesBackToMediumWithANewDocument)
{
    frame.RunCommand(32834);  // Big
    ASSERT_EQ(frame.State().m_PointSelectionArea, 4);
    frame.NewDocument();
    EXPECT_EQ(frame.State().m_PointSelectionArea, 3);
}

// On an empty key frame the point tools have nothing to act on: Move Point
// is off, and the others leave the select tool current.
TEST_F(MainWindowsTest, ThePointToolsWaitForAShapeInTheKeyFrame)
{
    ASSERT_NE(doc.GetKeyFrame(frame.State().m_CurrentFrame), nullptr);
    ASSERT_EQ(doc.GetKeyFrame(frame.State().m_CurrentFrame)->GetShapeCount(), 0);
    ASSERT_EQ(frame.State().m_nCurrentTool, 32882);
    EXPECT_FALSE(Enabled(32787));
    for (UINT id : {32787u, 32881u, 32895u, 32788u, 32786u}) {
        frame.RunCommand(id);
        EXPECT_EQ(frame.State().m_nCurrentTool, 32882) << id;
    }
}

// Ctrl+Z takes back an added key frame and Ctrl+Y adds it again where it was.
TEST_F(MainWindowsTest, AnAddedKeyFrameComesBackOnRedo)
{
    constexpr UINT kUndo = 57643, kRedo = 57644, kAddBlank = 32826, kAddCopyToEnd = 142;
    frame.NewDocument();
    CZevMovie& movie = doc.CurrentMovie();
    frame.RunCommand(kAddBlank);
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    frame.RunCommand(kUndo);
    EXPECT_EQ(movie.GetKeyFrameCount(), 1);
    ASSERT_TRUE(Enabled(kRedo));
    frame.RunCommand(kRedo);
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(1)->GetShapeCount(), 0);
    // A copy of the first frame to the end comes back at the end.
    frame.State().m_CurrentFrame = 0;
    frame.RunCommand(kAddCopyToEnd);
    ASSERT_EQ(movie.GetKeyFrameCount(), 3);
    CVKeyFrame* second = movie.m_KeyFrames.GetAt(1);
    frame.RunCommand(kUndo);
    EXPECT_EQ(movie.GetKeyFrameCount(), 2);
    frame.RunCommand(kRedo);
    ASSERT_EQ(movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(1), second);
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);
}

// Movie > Loop Movie changes the document: one undo step, made again by Redo.
TEST_F(MainWindowsTest, LoopMovieIsOneUndoStep)
{
    constexpr UINT kUndo = 57643, kRedo = 57644, kLoopMovie = 33102;
    frame.NewDocument();
    const int loop = doc.m_Loop;
    frame.RunCommand(kLoopMovie);
    EXPECT_NE(doc.m_Loop, loop);
    ASSERT_TRUE(Enabled(kUndo));
    frame.RunCommand(kUndo);
    EXPECT_EQ(doc.m_Loop, loop);
    ASSERT_TRUE(Enabled(kRedo));
    frame.RunCommand(kRedo);
    EXPECT_NE(doc.m_Loop, loop);
}

// No Bones, Identify Rotation Joint, Body and Unjoin Shared Joints show
// disabled with nothing to act on, and enabled once there is something. The
// Actions and Sounds Overview waits for bones mode to end.
TEST_F(MainWindowsTest, TheBonesEntriesNeedBonesToActOn)
{
    constexpr UINT kNoBones = 529, kOrient = 6063, kBody = 531, kUnjoin = 629, kOverview = 32907;
    const std::string steps = (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string();
    ASSERT_TRUE(frame.OpenDocumentFile(steps));
    auto select = [&] {
        CVKeyFrame& key = *doc.CurrentMovie().GetKeyFrame(frame.State().m_CurrentFrame);
        ASSERT_GE(key.GetShapeCount(), 1);
        key.GetShapeAt(0)->Select();
        frame.State().UpdateSelectionKind();
    };
    select();
    struct Case {
        const char* what;
        std::function<void()> make;
        bool expected[5];  // no bones, orient, body, unjoin, overview
    };
    const Case cases[] = {
        {"a shape without bones", [] {}, {false, false, false, false, true}},
        {"the shape given bones", [&] { frame.RunCommand(530); }, {true, false, false, false, true}},
        {"bones mode", [&] { frame.RunCommand(6064); Pump(); }, {false, true, true, false, false}},
        {"a joint's point selected",
         [&] {
             frame.RunCommand(634);
             Pump();
             CVKeyFrame& bones = *doc.CurrentMovie().GetKeyFrame(0);
             ASSERT_GT(bones.GetJointCount(), 0);
             bones.GetJointAt(0)->GetPointAt(0)->m_Vertex->Select();
         },
         {false, true, true, true, false}},
        {"bones mode left", [&] { frame.RunCommand(531); Pump(); select(); }, {true, false, false, false, true}},
    };
    const UINT ids[] = {kNoBones, kOrient, kBody, kUnjoin, kOverview};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Enabled(ids[i]), c.expected[i]) << ids[i];
    }
}

// Has Bones and Add a Basic Human Skeleton each change the document by one
// undo step: Ctrl+Z gives back the saved bytes of before (no skeleton, no
// bones left in the file), Ctrl+Y those after.
TEST_F(MainWindowsTest, TheBonesCommandsAreOneUndoStepEach)
{
    constexpr UINT kUndo = 57643, kRedo = 57644;
    const std::string steps = (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev").string();
    const std::filesystem::path file = scratch.Path() / "bones.zev";
    auto saved = [&] {
        EXPECT_TRUE(doc.OnSaveDocument(file.string()));
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (UINT command : {530u, 634u}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(frame.OpenDocumentFile(steps));
        CVKeyFrame& key = *doc.CurrentMovie().GetKeyFrame(0);
        ASSERT_GE(key.GetShapeCount(), 1);
        key.GetShapeAt(0)->Select();
        frame.State().UpdateSelectionKind();
        const std::string before = saved();
        frame.RunCommand(command);
        Pump();
        const std::string after = saved();
        EXPECT_NE(after, before);
        ASSERT_TRUE(Enabled(kUndo));
        frame.RunCommand(kUndo);
        EXPECT_EQ(saved(), before);
        ASSERT_TRUE(Enabled(kRedo));
        frame.RunCommand(kRedo);
        EXPECT_EQ(saved(), after);
    }
}

TEST_F(MainWindowsTest, CopyFramesRefusesAKeyFrameInsideAGroup)
{
    frame.NewDocument();
    frame.RunCommand(32826);  // Add Blank Frame
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    SelectOnlyKeyFrame(movie, 1);
    EXPECT_FALSE(HasGroupedSelectedKeyFrame(movie));
    EXPECT_TRUE(GetKeyFrameCommandState(doc).canCopy);
    EXPECT_TRUE(GetKeyFrameCommandState(doc).canCut);
    EXPECT_TRUE(Enabled(32937));
    // The first frame stands in for a group entry: the second one lies in it.
    movie.m_KeyFrames.GetAt(1)->SetGroup(movie.m_KeyFrames.GetAt(0));
    EXPECT_TRUE(HasGroupedSelectedKeyFrame(movie));
    EXPECT_FALSE(GetKeyFrameCommandState(doc).canCopy);
    EXPECT_FALSE(GetKeyFrameCommandState(doc).canCut);
    EXPECT_FALSE(Enabled(32937));
    // Selected on its own the first one copies again.
    SelectOnlyKeyFrame(movie, 0);
    EXPECT_TRUE(Enabled(32937));
    movie.m_KeyFrames.GetAt(1)->SetGroup(nullptr);
    // Editing a button's states blocks it.
    frame.State().m_EditingButtonState = 1;
    EXPECT_FALSE(Enabled(32937));
    frame.State().m_EditingButtonState = 0;
}

TEST_F(MainWindowsTest, ToolsHidesAndShowsThePaletteOfTheStyle)
{
    frame.ShowToolPalette(frame.GetSkillLevel());
    ASSERT_NE(frame.GetToolPalette(), nullptr);
    const platform::HWND palette = frame.GetToolPalette()->m_hWnd;
    ASSERT_TRUE(Visible(palette));
    platform::RECT before;
    platform::GetWindowRect(palette, &before);
    EXPECT_TRUE(Checked(32927));
    frame.RunCommand(32927);
    EXPECT_FALSE(Visible(palette));
    EXPECT_FALSE(Checked(32927));
    frame.RunCommand(32927);
    EXPECT_TRUE(Visible(palette));
    platform::RECT after;
    platform::GetWindowRect(palette, &after);
    EXPECT_EQ(after, before);
}

// With the "Mini toolbar" setting a palette drawer floats as a row of its
// commands beside the button; a pick becomes the button's tool and the
// next editing action closes the drawer.
TEST_F(MainWindowsTest, ADrawerOpensAsAMiniToolBarBesideItsButton)
{
    tools::CToolPalette* palette = NewDocumentsPalette();
    ASSERT_NE(palette, nullptr);
    const int primitive = PrimitiveButton(*palette);
    ASSERT_GE(primitive, 0);
    const std::vector<int> commands = palette->Buttons()[static_cast<std::size_t>(primitive)].drawer;

    // The pop-up setting leaves the drawer to the palette's menu.
    app.Settings().nIconSubmenu = 0;
    EXPECT_FALSE(ui::OpenDrawerBar(ui::DrawerBarRequest{}));
    EXPECT_EQ(frame.GetDrawer(), nullptr);

    app.Settings().nIconSubmenu = 1;
    palette->OpenDrawer(primitive);
    CSubMenuBar* drawer = frame.GetDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(frame.m_nOpenDrawer, 143);
    EXPECT_TRUE(Visible(drawer->m_hWnd));
    ASSERT_EQ(drawer->GetButtonCount(), static_cast<int>(commands.size()));
    for (int command : commands)
        EXPECT_NE(drawer->GetItem(static_cast<UINT>(command)), nullptr) << command;
    // Its top-left: 3 pixels inside the button's right edge, at half its height.
    const platform::RECT cell = palette->ButtonRect(primitive);
    const platform::POINT corner = platform::ClientToScreen(palette->m_hWnd, {cell.right, cell.top});
    platform::RECT placed;
    drawer->GetWindowRect(&placed);
    EXPECT_EQ(placed.left, corner.x - 3);
    EXPECT_EQ(placed.top, corner.y + cell.Height() / 2);

    // A second drawer replaces the first.
    palette->OpenDrawer(primitive);
    ASSERT_NE(frame.GetDrawer(), nullptr);
    drawer = frame.GetDrawer();

    // A click on Ellipse: the palette's button takes it and the tool is chosen.
    const platform::HWND ellipse = drawer->GetItem(tools::kToolEllipse);
    ASSERT_NE(ellipse, nullptr);
    platform::SendMessage(ellipse, platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(3, 3));
    platform::SendMessage(ellipse, platform::WM_LBUTTONUP, 0, platform::MAKELPARAM(3, 3));
    Pump();
    EXPECT_EQ(palette->Buttons()[static_cast<std::size_t>(primitive)].command, tools::kToolEllipse);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolEllipse);

    frame.EndCurrentOperation(false, false);
    EXPECT_EQ(frame.GetDrawer(), nullptr);
    EXPECT_EQ(frame.m_nOpenDrawer, 0);
}

// A play first ends what is open on the stage: a drawer left open would sit
// over the player's window.
TEST_F(MainWindowsTest, APlayCommandClosesAnOpenDrawerBeforeThePlayerStarts)
{
    tools::CToolPalette* palette = NewDocumentsPalette();
    ASSERT_NE(palette, nullptr);
    const int primitive = PrimitiveButton(*palette);
    ASSERT_GE(primitive, 0);
    app.Settings().nIconSubmenu = 1;
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    // No browser opener on the PATH; the new document is in the HTML5 style,
    // which the stand-alone player refuses: nothing starts outside.
    setenv("PATH", scratch.Path().c_str(), 1);
    for (UINT command : {4241u, 32928u}) {
        SCOPED_TRACE(command);
        palette->OpenDrawer(primitive);
        EXPECT_NE(frame.GetDrawer(), nullptr);
        platform::ScopedMessageRecorder told;
        frame.RunCommand(static_cast<int>(command));
        Pump();
        EXPECT_EQ(frame.GetDrawer(), nullptr);
        EXPECT_EQ(frame.m_nOpenDrawer, 0);
        if (command == 4241u)
            EXPECT_NE(told.LastText().find("Stand-alone Flash player can't display Html5 animation"), std::string::npos)
                << told.LastText();
    }
    setenv("PATH", savedPath.c_str(), 1);
}

// The advanced palette's command buttons open their own drawers (mini tool
// bars of their ids); a command picked there runs without becoming the
// button's own, a tool picked there does.
TEST_F(MainWindowsTest, TheAdvancedPalettesCommandButtonsOpenTheirDrawers)
{
    frame.NewDocument();
    // No style of today's program enters the advanced level; its palette
    // is still the one whose buttons have every drawer.
    frame.ShowToolPalette(tools::CToolPalette::kLevelAdvanced);
    tools::CToolPalette* palette = frame.GetToolPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->Level(), tools::CToolPalette::kLevelAdvanced);
    const auto indexOf = [palette](const std::string& name) {
        for (std::size_t i = 0; i < palette->Buttons().size(); ++i)
            if (palette->Buttons()[i].name == name)
                return static_cast<int>(i);
        return -1;
    };
    app.Settings().nIconSubmenu = 1;
    struct Case {
        const char* button;
        int drawerId;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {"import", 649, {32979, 6176, 635, 33195, 32978, 6177}},
        {"makesprite", 706, {33082, 33081}},
        {"makebutton", 961, {33221, 33222}},
        {"libraries", 707, {33117, 33066, 33110, 33085, 32951}},
        {"transform", 138, {4147, 4148, 32811, 32812, 32840, 146, 32878}},
        {"effect", 987, {731, 637, 730, 33223, 33227, 33261, 993, 32981}},
        {"component", 798, {6084, 33233, 795, 794, 6191, 33264, 33224, 792, 793, 33225, 33258, 33256, 33259, 33257,
                            33253}},
    };
    for (const Case& c : cases) {
        const int index = indexOf(c.button);
        ASSERT_GE(index, 0) << c.button;
        ui::CToolbarBtn* control = palette->ButtonControl(index);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->m_bHasDrawer) << c.button;
        control->OpenDrawer();
        ASSERT_NE(frame.GetDrawer(), nullptr) << c.button;
        EXPECT_EQ(frame.m_nOpenDrawer, c.drawerId) << c.button;
        EXPECT_EQ(frame.GetDrawer()->GetButtonCount(), static_cast<int>(c.commands.size())) << c.button;
        for (int command : c.commands)
            EXPECT_NE(frame.GetDrawer()->GetItem(static_cast<UINT>(command)), nullptr) << c.button << " " << command;
        frame.EndCurrentOperation(false, false);
    }
    const int import = indexOf("import"), component = indexOf("component");
    // An import re-points its button as it runs: a plain click runs it again.
    palette->ChooseFromDrawer(import, 32978);
    Pump();
    EXPECT_EQ(palette->Buttons()[static_cast<std::size_t>(import)].command, 32978);
    EXPECT_EQ(palette->ButtonControl(import)->m_CommandId, 32978);
    // So does an import from the menu, except Import SVG, which has no
    // picture of its own on the palette.
    for (const int command : {32979, 33291}) {
        platform::DialogDriver driver;
        driver.ExpectDialog(0, [](platform::HWND chooser) {
            platform::ClickButton(platform::GetDlgItem(chooser, platform::IDCANCEL));
        });
        frame.RunCommand(static_cast<UINT>(command));
        Pump();
        EXPECT_TRUE(driver.Failures().empty()) << command;
        EXPECT_EQ(palette->Buttons()[static_cast<std::size_t>(import)].command, 32979) << command;
    }
    palette->ChooseFromDrawer(component, tools::kToolListBox);
    Pump();
    EXPECT_EQ(palette->Buttons()[static_cast<std::size_t>(component)].command, tools::kToolListBox);
    EXPECT_EQ(frame.GetTools()->GetCurrentToolId(), tools::kToolListBox);
}

// A strip's transparent colour: the top-right pixel with the corner flag,
// else the first pixel of the bitmap's bottom-up data; a narrower
// remainder at the right is no image.
TEST(TrueColorStripTest, MaskColourAndWholeCells)
{
    CDibSurface strip;
    ASSERT_EQ(strip.Create(37, 4), 1);
    strip.Clear(0x00FF00);
    strip.SetPixelRGB(36, 0, 0x0000FF);  // top-right
    strip.SetPixelRGB(0, 3, 0xFF0000);   // bottom-left
    strip.SetPixelRGB(5, 1, 0x0000FF);
    strip.SetPixelRGB(6, 1, 0xFF0000);
    const platform::COLORREF face = 0xC0C0C0;
    auto corner = MaskedImageStrip(strip, 16, true, face);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetWidth(), 32);
    EXPECT_EQ(corner->GetHeight(), 4);
    EXPECT_EQ(corner->GetPixel(5, 1), face);
    EXPECT_EQ(corner->GetPixel(6, 1), 0xFF0000u);
    auto first = MaskedImageStrip(strip, 16, false, face);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixel(0, 3), face);
    EXPECT_EQ(first->GetPixel(6, 1), face);
    EXPECT_EQ(first->GetPixel(5, 1), 0x0000FFu);
    EXPECT_EQ(first->GetPixel(10, 2), 0x00FF00u);
    EXPECT_EQ(MaskedImageStrip(strip, 40, false, face), nullptr);
}

TEST_F(MainWindowsTest, HistoryRowsListTheStepsNewestFirstWithTheFrameEditOnTop)
{
    doc.OnNewDocument();
    CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(0);
    ASSERT_NE(key, nullptr);
    key->BeginModification(0, "one", 0);
    key->BeginModification(0, "two", 0);
    // The last step changed every frame (a later single-frame step would
    // end that mark).
    key->BeginModification(1, "three", 0);
    HistoryRows undo = BuildHistoryRows(key, true, 0);
    EXPECT_EQ(undo.texts, (std::vector<std::string>{"three (global)", "two", "one"}));
    EXPECT_EQ(undo.rows.size(), 3u);
    EXPECT_EQ(BuildHistoryRows(key, false, 0).texts.size(), 0u);
    HistoryRows added = BuildHistoryRows(key, true, 5);
    ASSERT_EQ(added.texts.size(), 4u);
    EXPECT_EQ(added.texts[0], "Frame added");
    EXPECT_EQ(added.rows[0].m_FrameEdit, 1);
    EXPECT_EQ(added.rows[0].m_Snapshot, nullptr);
    EXPECT_EQ(BuildHistoryRows(key, true, 4).texts[0], "Frame edit");
    // Two steps back: the redo list then offers them, the next first.
    ASSERT_TRUE(key->Undo(2));
    EXPECT_EQ(BuildHistoryRows(key, false, 0).texts, (std::vector<std::string>{"two", "three (global)"}));
    EXPECT_EQ(BuildHistoryRows(key, true, 0).texts, (std::vector<std::string>{"one"}));
}

TEST_F(MainWindowsTest, UndoHistoryOpensOnceAndItsLastRowUndoesEveryStep)
{
    frame.NewDocument();
    CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(0);
    ASSERT_NE(key, nullptr);
    for (const char* label : {"one", "two", "three"})
        key->BeginModification(0, label, 0);
    ASSERT_TRUE(Enabled(32918));
    EXPECT_FALSE(Enabled(32919));
    frame.RunCommand(32918);
    CModHistoryDlg* list = frame.GetHistoryList();
    ASSERT_NE(list, nullptr);
    frame.RunCommand(32918);
    ASSERT_NE(frame.GetHistoryList(), nullptr);
    EXPECT_EQ(frame.GetHistoryList()->Rows().texts, (std::vector<std::string>{"three", "two", "one"}));
    EXPECT_NE(dynamic_cast<CUndoHistoryDlg*>(frame.GetHistoryList()), nullptr);
    EXPECT_EQ(frame.GetHistoryList()->EntryCount(), 3);
    // A click on the last row: every step back to the first state.
    const platform::HWND rows = frame.GetHistoryList()->GetList();
    platform::SendMessage(rows, platform::LB_SETCURSEL, 2, 0);
    platform::SendMessage(frame.GetHistoryList()->m_hWnd, platform::WM_COMMAND,
                          platform::MAKEWPARAM(IDC_MOD_HISTORY_LIST, platform::LBN_SELCHANGE),
                          reinterpret_cast<platform::LPARAM>(rows));
    Pump();
    EXPECT_EQ(frame.GetHistoryList(), nullptr);
    EXPECT_EQ(key->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_TRUE(Enabled(32919));
    EXPECT_TRUE(doc.IsModified());
    // The redo list lists the next step first; its second row redoes two.
    frame.RunCommand(32919);
    CModHistoryDlg* redo = frame.GetHistoryList();
    ASSERT_NE(dynamic_cast<CRedoHistoryDlg*>(redo), nullptr);
    EXPECT_EQ(redo->Rows().texts, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(redo->EntryCount(), 3);
    platform::SendMessage(redo->GetList(), platform::LB_SETCURSEL, 1, 0);
    platform::SendMessage(redo->m_hWnd, platform::WM_COMMAND,
                          platform::MAKEWPARAM(IDC_MOD_HISTORY_LIST, platform::LBN_SELCHANGE),
                          reinterpret_cast<platform::LPARAM>(redo->GetList()));
    Pump();
    EXPECT_EQ(frame.GetHistoryList(), nullptr);
    EXPECT_EQ(key->IndexOfCurrentModifiedFrame(), 2);
}

// Without a timer the group tool's edit end and the property window's
// reopening after a drawing say so, system-modal, and return nothing.
TEST_F(MainWindowsTest, AStageTimerRefusedBySystemIsToldAndReturnsNothing)
{
    for (auto start : {&CMainFrame::StartEditEndTimer, &CMainFrame::StartPlayTimer}) {
        messages.shown.clear();
        platform::SetTimerFailure(true);
        const std::uintptr_t refused = (frame.*start)();
        platform::SetTimerFailure(false);
        EXPECT_EQ(refused, 0u);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Unable to obtain timer");
        EXPECT_EQ(messages.shown[0].caption, "IDT_TIMER_0");
        EXPECT_NE(messages.shown[0].flags & 0x1000u, 0u);
        EXPECT_NE((frame.*start)(), 0u);
    }
    EXPECT_TRUE(frame.StopPlayTimer());
    EXPECT_FALSE(frame.StopPlayTimer());
    // The close sequence stops them all, the auto-save timer too.
    frame.State().m_bAutoSave = 1;
    frame.StartAutoSaveTimer();
    frame.StartPlayTimer();
    frame.KillFrameTimers();
    for (const std::uintptr_t id : {1222u, 1229u})
        EXPECT_FALSE(platform::KillTimer(frame.m_hWnd, id)) << id;
    frame.State().m_bAutoSave = 0;
}

TEST_F(MainWindowsTest, AFloatingWindowHandsTheFrameItsFewShortcutKeys)
{
    Pump();
    // message, key, key data: the command posted to the frame (0: none).
    const struct {
        UINT message;
        platform::WPARAM key;
        platform::LPARAM data;
        UINT posted;
    } table[] = {
        {platform::WM_KEYUP, platform::VK_UP, 0xC0480001, 602},
        {platform::WM_KEYUP, platform::VK_DOWN, 0xC0500001, 603},
        {platform::WM_KEYDOWN, platform::VK_UP, 0x00480001, 0},
        {platform::WM_KEYDOWN, platform::VK_RETURN, 0x001C0001, ID_PLAY_INTERNAL},
        {platform::WM_KEYDOWN, platform::VK_RETURN, 0x201C0001, 4241},
        // Alt+Enter as the display hands it on: a system key, no key data.
        {platform::WM_SYSKEYDOWN, platform::VK_RETURN, 0, 4241},
        {platform::WM_KEYUP, 'R', 0xE0130001, 4148},
        {platform::WM_KEYUP, 'S', 0xE01F0001, 4147},
        {platform::WM_KEYUP, 'T', 0xE0140001, 146},
        {platform::WM_KEYUP, 'R', 0xC0130001, 0},
        {platform::WM_CHAR, 'r', 0x00130001, 0},
    };
    for (const auto& row : table) {
        platform::MSG msg{};
        msg.hwnd = frame.m_hWnd;
        msg.message = row.message;
        msg.wParam = row.key;
        msg.lParam = row.data;
        EXPECT_EQ(frame.TranslateShortcutKey(&msg), row.posted != 0) << row.key;
        platform::MSG posted{};
        const bool any = platform::PeekMessage(&posted);
        EXPECT_EQ(any && posted.message == platform::WM_COMMAND ? static_cast<UINT>(posted.wParam) : 0u, row.posted)
            << row.key;
        Pump();
    }
}

// The tool palette, the key-frame list, the score and the property window
// hand the frame the same keys; the property grid keeps Enter and the arrows
// for its rows, and an edit box keeps every key.
TEST_F(MainWindowsTest, TheFloatingWindowsHandTheFrameItsShortcutKeysButTheirFieldsKeepThem)
{
    frame.ShowToolPalette(frame.GetSkillLevel());
    frame.ShowKeyFramesPalette();
    frame.ShowScoreWindow();
    frame.OpenPropertiesPanel();
    Pump();
    ASSERT_NE(frame.GetToolPalette(), nullptr);
    ASSERT_NE(frame.GetKeyFramesPalette(), nullptr);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    ASSERT_NE(frame.GetPropertiesPanel(), nullptr);
    properties::CPropertyList* grid = frame.GetPropertiesPanel()->GetActivePropertyList();
    ASSERT_NE(grid, nullptr);
    const platform::HWND palette = frame.GetToolPalette()->m_hWnd;
    const platform::HWND paletteButton = platform::GetWindow(palette, platform::GW_CHILD);
    const platform::HWND edit = grid->GetEditDialog() ? grid->GetEditDialog()->m_hWnd : nullptr;
    ASSERT_NE(edit, nullptr);
    // The background colour window: a fill window with push and radio buttons.
    frame.RunCommand(1055);
    Pump();
    ASSERT_NE(frame.GetColorDialog(), nullptr);
    platform::HWND fillButton = nullptr;
    for (platform::HWND child : platform::GetChildren(frame.GetColorDialog()->m_hWnd))
        if (!fillButton && platform::AsciiLower(platform::GetClassName(child)) == "button")
            fillButton = child;
    // The command the frame was posted for the key (0: the window kept it).
    auto posted = [&](platform::HWND target, UINT message, platform::WPARAM key) {
        platform::SetFocus(target);
        platform::MSG msg{};
        msg.hwnd = target;
        msg.message = message;
        msg.wParam = key;
        const bool taken = frame.PreTranslateMessage(&msg);
        UINT command = 0;
        platform::MSG out{};
        while (platform::PeekMessage(&out))
            if (out.hwnd == frame.m_hWnd && out.message == platform::WM_COMMAND)
                command = static_cast<UINT>(out.wParam);
        return taken ? command : 0u;
    };
    const struct {
        const char* where;
        platform::HWND target;
        UINT message;
        platform::WPARAM key;
        UINT command;
    } table[] = {
        {"palette", palette, platform::WM_KEYDOWN, platform::VK_RETURN, ID_PLAY_INTERNAL},
        {"palette button", paletteButton, platform::WM_KEYUP, platform::VK_DOWN, 603},
        {"palette button", paletteButton, platform::WM_SYSKEYDOWN, platform::VK_RETURN, 4241},
        {"key frames", frame.GetKeyFramesPalette()->m_hWnd, platform::WM_KEYDOWN, platform::VK_RETURN,
         ID_PLAY_INTERNAL},
        {"score", frame.GetScoreWindow()->m_hWnd, platform::WM_KEYUP, platform::VK_UP, 602},
        {"property window", frame.GetPropertiesPanel()->m_hWnd, platform::WM_KEYDOWN, platform::VK_RETURN,
         ID_PLAY_INTERNAL},
        {"grid", grid->m_hWnd, platform::WM_KEYDOWN, platform::VK_RETURN, 0},
        {"grid", grid->m_hWnd, platform::WM_KEYUP, platform::VK_DOWN, 0},
        {"grid", grid->m_hWnd, platform::WM_SYSKEYUP, 'R', 4148},
        {"row editor", edit, platform::WM_KEYDOWN, platform::VK_RETURN, 0},
        {"row editor", edit, platform::WM_SYSKEYUP, 'S', 0},
        // A button of the fill window is pressed by Enter, and the arrows walk its group.
        {"fill window button", fillButton, platform::WM_KEYDOWN, platform::VK_RETURN, 0},
        {"fill window button", fillButton, platform::WM_KEYUP, platform::VK_DOWN, 0},
        {"fill window button", fillButton, platform::WM_SYSKEYUP, 'T', 146},
    };
    for (const auto& row : table) {
        ASSERT_NE(row.target, nullptr) << row.where;
        EXPECT_EQ(posted(row.target, row.message, row.key), row.command) << row.where << " " << row.key;
    }
}

// ---- tip of the day

class TipsTest : public AppTest {
protected:
    std::string Write(const std::string& text)
    {
        const auto path = scratch.Path() / "Tips.tip";
        std::ofstream(path, std::ios::binary) << text;
        return Stored(scratch.Path()) + "\\Tips.tip";
    }
    static constexpr const char* kKey = "Software\\Test\\Tip";
};

TEST_F(TipsTest, ShowsEachTipInTurnSkippingCommentsAndContinuesNextTime)
{
    const std::string path = Write("; comment\n\n  indented\n\tTabbed\nFirst tip\nSecond tip\n;\nThird tip\n");
    {
        CTipDlg tip(path, kKey);
        EXPECT_EQ(tip.m_TipText, "First tip\n");
        EXPECT_EQ(tip.m_ShowAtStartup, 1);
        tip.ReadNextTip();
        EXPECT_EQ(tip.m_TipText, "Second tip\n");
        tip.ReadNextTip();
        EXPECT_EQ(tip.m_TipText, "Third tip\n");
        // After the last tip the first comes again.
        tip.ReadNextTip();
        EXPECT_EQ(tip.m_TipText, "First tip\n");
    }
    // The next showing goes on after the last tip read.
    EXPECT_EQ(CTipDlg(path, kKey).m_TipText, "Second tip\n");
    EXPECT_EQ(CTipDlg(path, kKey).m_TipText, "Third tip\n");
    EXPECT_TRUE(messages.shown.empty());

    // An edited file starts again from its first tip.
    Write("; comment\nNew first\nNew second\n");
    std::filesystem::last_write_time(scratch.Path() / "Tips.tip",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    EXPECT_EQ(CTipDlg(path, kKey).m_TipText, "New first\n");

    registry.WriteDWord(kKey, "StartUp", 1);
    EXPECT_EQ(CTipDlg(path, kKey).m_ShowAtStartup, 0);
}

// The box unticked is kept by OK alone: the close box and Esc leave
// "StartUp" as it was.
TEST_F(TipsTest, OnlyOkStoresTheStartUpBox)
{
    const std::string path = Write("A tip\n");
    const auto untickThen = [](platform::UINT message, platform::WPARAM wParam) {
        return [=](platform::HWND dialog) {
            platform::ClickButton(platform::GetDlgItem(dialog, IDC_TIP_STARTUP));
            platform::SendMessage(dialog, message, wParam, 0);
        };
    };
    const struct {
        const char* how;
        platform::UINT message;
        platform::WPARAM wParam;
        uint32_t stored;
    } cases[] = {
        {"close box", platform::WM_SYSCOMMAND, platform::SC_CLOSE, 0},
        {"Esc", platform::WM_COMMAND, ui::IDCANCEL, 0},
        {"OK", platform::WM_COMMAND, ui::IDOK, 1},
    };
    for (const auto& c : cases) {
        registry.WriteDWord(kKey, "StartUp", 0);
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_TIP, untickThen(c.message, c.wParam));
        CTipDlg tip(path, kKey);
        ASSERT_EQ(tip.m_ShowAtStartup, 1);
        tip.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << c.how;
        uint32_t stored = 9;
        EXPECT_TRUE(registry.ReadDWord(kKey, "StartUp", stored)) << c.how;
        EXPECT_EQ(stored, c.stored) << c.how;
    }
}

TEST_F(TipsTest, AFileWithoutTipsOrNoFileEndsQuietlyOrTellsTheUser)
{
    const std::string path = Write("; only\n; comments\n\n");
    CTipDlg empty(path, kKey);
    EXPECT_EQ(empty.m_TipText, "");
    empty.ReadNextTip();
    EXPECT_EQ(empty.m_TipText, "");

    CTipDlg missing(Stored(scratch.Path()) + "\\NoTips.tip", kKey);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "Tips file does not exist in the prescribed directory.");
    // No dialog without a file: OK at once.
    EXPECT_EQ(missing.DoModal(), ui::IDOK);
}

TEST_F(TipsTest, TheFileTimeHasTheFixedTwentyFourCharacterForm)
{
    const std::string text = CTipDlg::FileTimeText(Write("A tip\n"));
    ASSERT_EQ(text.size(), 24u) << text;
    EXPECT_EQ(text[3], ' ');
    EXPECT_EQ(text[7], ' ');
    EXPECT_EQ(text[13], ':');
}

}  // namespace

TEST(ConfigureWizard, EachTaskAndSkillGivesItsRecommendations)
{
    struct Case {
        int task, skill;
        int level, retain, scenes, timeline, unit;
    };
    const Case cases[] = {
        {kTaskBanner, kSkillNovice, 4, 0, 0, 0, 1},
        {kTaskBanner, kSkillIntermediate, 4, 0, 0, 1, 1},
        {kTaskBanner, kSkillAdvanced, 4, 0, 0, 1, 0},
        {kTaskSlideshow, kSkillAdvanced, 6, 0, 0, 1, 1},
        {kTaskEffects, kSkillIntermediate, 4, 0, 0, 1, 1},
        {kTaskEffects, kSkillAdvanced, 4, 1, 1, 1, 0},
        {kTaskWidgets, kSkillAdvanced, 5, 1, 0, 1, 0},
        {kTaskWidgets, -1, 5, 0, 0, 0, 1},
        {kTaskMobileApp, kSkillAdvanced, 4, 1, 0, 1, 0},
        {kTaskOther, kSkillAdvanced, 4, 1, 1, 1, 0},
        {-1, -1, 4, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const ConfigureChoice r = RecommendConfiguration(c.task, c.skill);
        const std::string at = std::to_string(c.task) + "/" + std::to_string(c.skill);
        EXPECT_EQ(r.levelCode, c.level) << at;
        EXPECT_EQ(r.retainSelection, c.retain) << at;
        EXPECT_EQ(r.scenesIcon, c.scenes) << at;
        EXPECT_EQ(r.timeline, c.timeline) << at;
        EXPECT_EQ(r.tweenUnit, c.unit) << at;
        EXPECT_EQ(r.drawSymbols, 1) << at;
        EXPECT_EQ(r.drawModeAfter, 0) << at;
        EXPECT_EQ(r.defaultTweens, 6) << at;
    }
    EXPECT_EQ(ConfigureLevelOf(0), 6196);
    EXPECT_EQ(ConfigureLevelOf(1), 6213);
    EXPECT_EQ(ConfigureLevelOf(2), 6268);
}
