// The bones commands and the shape-editing dialogs through the main window's
// commands: bones mode with its palette and the skeleton, the point position
// dialog with its range check and undo step, and the rename dialog.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "document/ZevDoc.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"

namespace {

using namespace platform;

class BonesAndShapeDialogsTest : public AppTest {
protected:
    BonesAndShapeDialogsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~BonesAndShapeDialogsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    CVKeyFrame& Frame() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    ShapeByFrame* FirstVectorShape()
    {
        for (ShapeByFrame* record : Frame().CurrentShapes())
            if (record && record->GetVertexCount() > 2 && record->CanHaveBones())
                return record;
        return nullptr;
    }
    // The first vector shape, alone selected (null when there is none).
    ShapeByFrame* SelectOnlyFirstVectorShape()
    {
        ShapeByFrame* shape = FirstVectorShape();
        if (!shape)
            return nullptr;
        for (ShapeByFrame* record : Frame().CurrentShapes())
            record->Deselect();
        shape->Select();
        return shape;
    }
    static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(BonesAndShapeDialogsTest, SetPositionRefusesAnXPast1200ThenMovesThePointAsOneStep)
{
    ShapeByFrame* shape = FirstVectorShape();
    ASSERT_NE(shape, nullptr);
    shape->GetVertexAt(0)->Select();
    const float x0 = shape->GetVertexAt(0)->GetX() + shape->GetXTranslate();
    float shown = 0;
    DialogDriver driver;
    driver.ExpectDialog(IDD_SET_POINT_POSITION, std::vector<DialogDriver::Script>{
        [&shown](HWND dialog) {
            shown = std::stof(GetWindowText(Item(dialog, IDC_POINT_CUR_X)));
            SetWindowText(Item(dialog, IDC_POINT_NEW_X), "1201");
            ClickButton(Item(dialog, IDOK));
        },
        [](HWND dialog) {
            SetWindowText(Item(dialog, IDC_POINT_NEW_X), "40");
            SetWindowText(Item(dialog, IDC_POINT_NEW_Y), "30");
            ClickButton(Item(dialog, IDOK));
        }});
    driver.ExpectMessage("Enter a number between -500 and 1200.", IDOK);
    frame.RunCommand(32899);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Positions count from the movie frame's corner, which lies inside the
    // stage.
    const float corner = x0 - shown;
    EXPECT_GT(corner, 0.0f);
    const ShapeByFrame* moved = FirstVectorShape();
    EXPECT_FLOAT_EQ(moved->GetVertexAt(0)->GetX() + moved->GetXTranslate(), 40.0f + corner);
    frame.RunCommand(ID_EDIT_UNDO);
    const ShapeByFrame* back = FirstVectorShape();
    EXPECT_FLOAT_EQ(back->GetVertexAt(0)->GetX() + back->GetXTranslate(), x0);
}

// Get and Set Position read one point: two picked, in one shape or in two,
// leave them unoffered.
TEST_F(BonesAndShapeDialogsTest, PositionCommandsWantExactlyOnePickedPoint)
{
    ShapeByFrame* shape = FirstVectorShape();
    ASSERT_NE(shape, nullptr);
    const auto offered = [this](unsigned id) {
        ui::CCmdUI state;
        state.m_nID = id;
        frame.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled;
    };
    EXPECT_FALSE(offered(32899));
    shape->GetVertexAt(0)->Select();
    EXPECT_TRUE(offered(32899));
    EXPECT_TRUE(offered(32900));
    shape->GetVertexAt(1)->Select();
    EXPECT_FALSE(offered(32899));
    EXPECT_FALSE(offered(32900));
}

TEST_F(BonesAndShapeDialogsTest, RenameTakesAPlainShapesNameWithoutLineBreaks)
{
    ShapeByFrame* shape = FirstVectorShape();
    ASSERT_NE(shape, nullptr);
    shape->Select();
    DialogDriver driver;
    driver.ExpectDialog(IDD_RENAME_SHAPE, [](HWND dialog) {
        SetWindowText(Item(dialog, IDC_RENAME_EDIT), "Sun\r\nrise");
        ClickButton(Item(dialog, IDOK));
    });
    frame.RunCommand(33116);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(shape->GetShape()->Name(), "Sunrise");
}

// Rename Shape is offered with one selected record or none (and then says
// what to do), never with two.
TEST_F(BonesAndShapeDialogsTest, RenameShapeIsOfferedForOneOrNoneAndAsksForASelection)
{
    ASSERT_GE(Frame().GetShapeCount(), 2);
    Frame().DeselectShapes();
    const auto offered = [this] {
        ui::CCmdUI state;
        state.m_nID = 33116;
        frame.OnCmdMsg(33116, ui::CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled;
    };
    EXPECT_TRUE(offered());
    DialogDriver driver;
    driver.ExpectMessage("First select a shape.", IDOK);
    frame.RunCommand(33116);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    Frame().GetShapeAt(0)->Select();
    EXPECT_TRUE(offered());
    Frame().GetShapeAt(1)->Select();
    EXPECT_FALSE(offered());
}

TEST_F(BonesAndShapeDialogsTest, AClickOnAMemberRowSelectsItInPlaceOfTheGroup)
{
    ASSERT_GE(Frame().GetShapeCount(), 2);
    for (ShapeByFrame* record : Frame().CurrentShapes())
        record->Select();
    frame.RunCommand(32816);  // Group
    ASSERT_EQ(Frame().GetShapeCount(), 1);
    ShapeByFrame* group = Frame().GetShapeAt(0);
    ASSERT_TRUE(group->IsGroup());
    group->Select();
    std::string clicked;
    DialogDriver driver;
    driver.ExpectDialog(IDD_GROUP_SELECT, [&clicked](HWND dialog) {
        const HWND tree = Item(dialog, IDC_GROUP_TREE);
        const auto roots = TreeGetChildren(tree, 0);
        ASSERT_EQ(roots.size(), 1u);
        const auto members = TreeGetChildren(tree, roots[0]);
        ASSERT_GE(members.size(), 2u);
        clicked = TreeGetItemText(tree, members[1]);
        const RECT r = TreeGetItemRect(tree, members[1], true);
        SendMessage(tree, WM_LBUTTONDOWN, 1, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    });
    EXPECT_TRUE(frame.ChooseGroupMember());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // The release that ended the dialog is no stage click until the
    // edit-end timer fires.
    EXPECT_TRUE(frame.GetTools()->Session().GroupSelectActive());
    SendMessage(frame.m_hWnd, WM_TIMER, 1222, 0);
    EXPECT_FALSE(frame.GetTools()->Session().GroupSelectActive());
    EXPECT_FALSE(group->IsSelected());
    int selected = 0;
    for (int i = 0; i < group->GetChildCount(); ++i)
        if (group->GetChildAt(i)->IsSelected()) {
            std::string name;
            group->GetChildAt(i)->GetName(name);
            EXPECT_EQ(name, clicked);
            ++selected;
        }
    EXPECT_EQ(selected, 1);
}

TEST_F(BonesAndShapeDialogsTest, TheMemberChoiceWantsOneGroupAloneAndSurvivesAMissingTimer)
{
    ASSERT_GE(Frame().GetShapeCount(), 3);
    Frame().GetShapeAt(0)->Select();
    Frame().GetShapeAt(1)->Select();
    frame.RunCommand(32816);  // Group
    ShapeByFrame* group = Frame().GetShapeAt(0)->IsGroup() ? Frame().GetShapeAt(0) : Frame().GetShapeAt(1);
    ASSERT_TRUE(group->IsGroup());
    // No dialog: a group with another object, or no group.
    for (ShapeByFrame* record : Frame().CurrentShapes())
        record->Select();
    EXPECT_FALSE(frame.ChooseGroupMember());
    for (ShapeByFrame* record : Frame().CurrentShapes())
        record->Deselect();
    for (ShapeByFrame* record : Frame().CurrentShapes())
        if (!record->IsGroup())
            record->Select();
    EXPECT_FALSE(frame.ChooseGroupMember());
    for (ShapeByFrame* record : Frame().CurrentShapes())
        record->Deselect();
    group->Select();
    // Closed without a choice and no timer to be had: the message, and the
    // stage takes clicks again at once.
    DialogDriver driver;
    driver.ExpectDialog(IDD_GROUP_SELECT, [](HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
    driver.ExpectMessage("Unable to obtain timer", IDOK);
    SetTimerFailure(true);
    EXPECT_TRUE(frame.ChooseGroupMember());
    SetTimerFailure(false);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(frame.GetTools()->Session().GroupSelectActive());
    EXPECT_TRUE(group->IsSelected());
}

// Nor do the preferences open, which hold the style too.
TEST_F(BonesAndShapeDialogsTest, NoStyleCanBeChosenWhileBonesAreMade)
{
    ASSERT_NE(SelectOnlyFirstVectorShape(), nullptr);
    const UINT styles[] = {ID_STYLE_WIZARDS, ID_STYLE_HTML5, ID_STYLE_JQUERY, ID_STYLE_SLIDESHOW, 32908};
    for (UINT id : styles)
        EXPECT_TRUE(frame.QueryCommand(id).m_bEnabled) << id;
    frame.RunCommand(tools::kCmdCreateBones);
    ASSERT_TRUE(frame.IsBonesMode());
    for (UINT id : styles)
        EXPECT_FALSE(frame.QueryCommand(id).m_bEnabled) << id;
    frame.RunCommand(tools::kCmdShapeBody);
    ASSERT_FALSE(frame.IsBonesMode());
    EXPECT_TRUE(frame.QueryCommand(ID_STYLE_JQUERY).m_bEnabled);
}

// The component tools wait while bones are made or a button's states are
// edited, and never show a check mark.
TEST_F(BonesAndShapeDialogsTest, NoComponentToolArmsWhileBonesAreMadeOrAButtonIsEdited)
{
    const UINT components[] = {33233, 6084, 6229, 792, 33256};
    frame.RunCommand(6229);
    ASSERT_EQ(frame.State().m_nCurrentTool, 6229);
    for (UINT id : components) {
        EXPECT_TRUE(frame.QueryCommand(id).m_bEnabled) << id;
        EXPECT_EQ(frame.QueryCommand(id).m_nCheck, 0) << id;
    }
    frame.State().m_EditingButtonState = 1;
    for (UINT id : components)
        EXPECT_FALSE(frame.QueryCommand(id).m_bEnabled) << id;
    frame.State().m_EditingButtonState = 0;
    ASSERT_NE(SelectOnlyFirstVectorShape(), nullptr);
    frame.RunCommand(tools::kCmdCreateBones);
    ASSERT_TRUE(frame.IsBonesMode());
    for (UINT id : components)
        EXPECT_FALSE(frame.QueryCommand(id).m_bEnabled) << id;
    frame.RunCommand(6084);
    EXPECT_NE(frame.State().m_nCurrentTool, 6084);
    frame.RunCommand(tools::kCmdShapeBody);
}

// While bones are made no drawing tool arms; the line tool draws the bones
// and the select tool stays.
TEST_F(BonesAndShapeDialogsTest, NoDrawingToolArmsWhileBonesAreMade)
{
    const UINT drawing[] = {32775, 32780, 32997, 32779, 287, 32778, 945, 946, 32781, 32783, 136, 952, 32788};
    for (UINT id : drawing)
        EXPECT_TRUE(frame.QueryCommand(id).m_bEnabled) << id;
    ASSERT_NE(SelectOnlyFirstVectorShape(), nullptr);
    frame.RunCommand(tools::kCmdCreateBones);
    ASSERT_TRUE(frame.IsBonesMode());
    for (UINT id : drawing)
        EXPECT_FALSE(frame.QueryCommand(id).m_bEnabled) << id;
    for (UINT id : {32784u, 619u, 32882u})
        EXPECT_TRUE(frame.QueryCommand(id).m_bEnabled) << id;
    frame.RunCommand(32775);
    EXPECT_NE(frame.State().m_nCurrentTool, 32775);
    frame.RunCommand(tools::kCmdShapeBody);
}

TEST_F(BonesAndShapeDialogsTest, BonesModeShowsItsPaletteAndWritesTheSkeletonBack)
{
    ASSERT_NE(SelectOnlyFirstVectorShape(), nullptr);
    const int frames = doc.CurrentMovie().GetKeyFrameCount();
    frame.RunCommand(tools::kCmdCreateBones);
    ASSERT_TRUE(frame.IsBonesMode());
    EXPECT_EQ(frame.QueryCommand(tools::kCmdCreateBones).m_nCheck, 1);
    // The compact bar names the context, then the step; the bones bar shows the zoom.
    CMainBars& bars = frame.GetBars();
    const auto compact = [&bars] {
        CTopToolBar* bar = bars.GetBar(ID_BAR_NAVX);
        return bar ? GetWindowText(bar->GetItem(ID_NAV_FRAME_LABEL)) : std::string("(none)");
    };
    EXPECT_EQ(compact(), " Draw Step");
    EXPECT_EQ(bars.GetBar(ID_BAR_NAV), nullptr);
    ASSERT_NE(bars.GetBar(ID_BAR_BONES), nullptr);
    EXPECT_EQ(GetListSelection(bars.GetBar(ID_BAR_BONES)->GetItem(ID_ZOOM_LIST)), 1);
    tools::CBonesToolsDlg* palette = frame.GetBonesPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->Buttons().size(), 9u);
    EXPECT_EQ(palette->Tips().GetText(palette->ButtonControl(0)->m_hWnd), "Select/move bones");
    EXPECT_EQ(palette->Tips().GetText(palette->ButtonControl(8)->m_hWnd),
              "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective");
    // It opens at the palette place and keeps where it is moved to (the
    // window's corner, caption included) for the next palette of the run.
    AppSettings& settings = app.Settings();
    platform::RECT placed;
    platform::GetWindowRect(palette->m_hWnd, &placed);
    EXPECT_EQ(placed.left, settings.nXToolsDlg);
    EXPECT_EQ(placed.top, settings.nYToolsDlg);
    platform::SetWindowPos(palette->m_hWnd, nullptr, 300, 200, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    EXPECT_EQ(settings.nXToolsDlg, 300);
    EXPECT_EQ(settings.nYToolsDlg, 200);
    // An empty bones frame: nothing to join.
    EXPECT_FALSE(palette->IsButtonEnabled(6));
    // The skeleton button adds the figure; join needs two bones.
    const HWND skeleton = palette->ButtonControl(2)->m_hWnd;
    SendMessage(skeleton, WM_LBUTTONDOWN, 1, MAKELPARAM(5, 5));
    SendMessage(skeleton, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PumpPostedMessages();
    EXPECT_EQ(Frame().GetShapeCount(), 3);
    palette->UpdateControls();
    EXPECT_TRUE(palette->IsButtonEnabled(6));
    EXPECT_TRUE(palette->IsButtonEnabled(7));
    // The point button chooses Select/Move Points and shows pressed.
    frame.RunCommand(32881);
    EXPECT_TRUE(palette->IsButtonPressed(1));
    frame.RunCommand(tools::kCmdOrientBones);
    EXPECT_EQ(frame.GetBonesPalette(), nullptr);
    EXPECT_EQ(compact(), " Orient Step");
    frame.RunCommand(tools::kCmdCreateBones);
    EXPECT_EQ(compact(), " Draw Step");
    frame.RunCommand(tools::kCmdShapeBody);
    EXPECT_FALSE(frame.IsBonesMode());
    EXPECT_EQ(compact(), "(none)");
    ASSERT_NE(bars.GetBar(ID_BAR_NAV), nullptr);
    EXPECT_EQ(GetWindowText(bars.GetBar(ID_BAR_NAV)->GetItem(ID_NAV_FRAME_LABEL)), " Key frame 1");
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), frames);
    const ShapeByFrame* owner = FirstVectorShape();
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(owner->HasSkeleton());
}

}  // namespace
