// The selection across a change of key frame: with "bRetainSelection" and
// the this-frame scope the same definitions (or points) are selected in the
// new frame and nowhere else; Last Selection gives back what the frame change
// remembered; a style switch starts from the object select tool, and the
// slide show's asks before it deletes the objects on the canvas.
#include "AppTestSupport.h"

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/tools/BonesCommands.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "timeline/ScoreDlg.h"
#include "timeline/ScoreRows.h"
#include "ui/Menu.h"

namespace {

constexpr platform::UINT kLastSelection = 32991;

class RetainSelectionTest : public AppTest {
protected:
    RetainSelectionTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    ~RetainSelectionTest() override { app.SetMainFrame(nullptr); }

    // steps.zev: two key frames holding the same three definitions.
    ShapeByFrame& Record(int key, int i) { return *doc.GetKeyFrame(key)->GetShapeAt(i); }
    // "S" selected as an object, "P" with points 0 and 2 selected, "-"
    // neither, for each record of the key frame.
    std::string Selection(int key)
    {
        std::string text;
        for (int i = 0; i < doc.GetKeyFrame(key)->GetShapeCount(); ++i) {
            ShapeByFrame& r = Record(key, i);
            text += r.IsSelected() ? "S"
                    : r.GetVertexAt(0)->IsSelected() && !r.GetVertexAt(1)->IsSelected() && r.GetVertexAt(2)->IsSelected()
                        ? "P"
                        : "-";
        }
        return text;
    }

    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(RetainSelectionTest, AFrameStepCarriesTheSelectionByDefinitionWhenRetainedInThisFrameScope)
{
    struct Case {
        int retain, scope;
        bool points;
        bool byStepping;  // ">" five times instead of Next Frame
        const char* first;   // key frame 0 after the move
        const char* second;  // key frame 1 after the move
        int shapesFlag, pointsFlag;
    };
    const Case cases[] = {
        {1, 0, false, false, "---", "-S-", 1, 0},
        {1, 0, false, true, "---", "-S-", 1, 0},
        {1, 0, true, false, "---", "-P-", 0, 1},
        {1, 0, true, true, "---", "-P-", 0, 1},
        // Off, or in the all-frames scope, each frame keeps its own.
        {0, 0, false, false, "-S-", "---", 0, 0},
        {0, 0, true, false, "-P-", "---", 0, 0},
        {1, 1, false, false, "-S-", "---", 0, 0},
        {1, 1, true, true, "-P-", "---", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "retain " << c.retain << " scope " << c.scope << " points " << c.points
                                        << " stepping " << c.byStepping);
        frame.GoToFrame(0);
        for (int key : {0, 1})
            for (int i = 0; i < 3; ++i) {
                Record(key, i).Deselect();
                Record(key, i).DeselectAllPoints();
            }
        app.m_Settings.bRetainSelection = c.retain;
        frame.State().m_SelectionScope = c.scope;
        if (c.points) {
            Record(0, 1).GetVertexAt(0)->Select();
            Record(0, 1).GetVertexAt(2)->Select();
        } else {
            Record(0, 1).Select();
        }
        frame.State().UpdateSelectionKind();
        if (c.byStepping) {
            if (!frame.IsSingleStep())
                frame.RunCommand(ID_PLAY_SINGLE_STEP);
            for (int i = 0; i < 5; ++i)
                frame.RunCommand(ID_PLAY_STEP_FORWARD);
        } else {
            frame.RunCommand(ID_FRAME_NEXT);
        }
        ASSERT_EQ(frame.State().m_CurrentFrame, 1);
        EXPECT_EQ(Selection(0), c.first);
        EXPECT_EQ(Selection(1), c.second);
        EXPECT_EQ(frame.State().m_bShapesSelected, c.shapesFlag);
        EXPECT_EQ(frame.State().m_bPointsSelected, c.pointsFlag);
        EXPECT_EQ(frame.m_bRememberedSelection, c.scope == 0 ? 1 : 0);
    }
}

// A click on the score's frame ruler is the user's own frame change too.
TEST_F(RetainSelectionTest, AClickOnTheScoresRulerCarriesTheSelection)
{
    app.m_Settings.bRetainSelection = 1;
    Record(0, 1).Select();
    frame.State().UpdateSelectionKind();
    frame.ShowScoreWindow();
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    const int x = ScoreGeometry{score->FrameAreaLeft(), score->GetFirstVisibleFrame()}.CentreX(1);
    const int y = CScoreDlg::kTabHeight + CScoreDlg::kRulerHeight / 2;
    platform::SendMessage(score->m_hWnd, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MAKELPARAM(x, y));
    ASSERT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(Selection(0), "---");
    EXPECT_EQ(Selection(1), "-S-");
    EXPECT_EQ(frame.m_bRememberedSelection, 1);
}

// A click on a row's name in the score selects the object as a click on the
// stage does: the commands on a selection (its pages' effects) take it.
TEST_F(RetainSelectionTest, AClickOnARowsNameInTheScoreSelectsForTheSelectionsCommands)
{
    frame.State().UpdateSelectionKind();
    ASSERT_EQ(frame.State().m_bShapesSelected, 0);
    frame.ShowScoreWindow();
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    const int y = CScoreDlg::kListTop + ScoreGeometry::kRowHeight / 2;
    platform::SendMessage(score->m_hWnd, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MAKELPARAM(60, y));
    EXPECT_NE(Selection(0), "---");
    EXPECT_EQ(frame.State().m_bShapesSelected, 1);
    constexpr platform::UINT kFadeSize = 637;
    EXPECT_TRUE(frame.QueryCommand(kFadeSize).m_bEnabled);
}

// The score's row menu greys what the main window would refuse: the wider
// scopes while a button's states or bones are edited, Move Up and Move Down
// where the selection cannot change depth.
TEST_F(RetainSelectionTest, TheScoresRowMenuGreysWhatTheMainWindowWouldRefuse)
{
    frame.ShowScoreWindow();
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    // This Frame, the three wider scopes, Move Up, Move Down: "+" enabled, "-" greyed.
    auto states = [&] {
        ui::CMenu menu;
        score->BuildSelectionMenu(menu);
        std::string text;
        for (platform::UINT id : {554u, 557u, 558u, 559u, 33199u, 33198u})
            text += (menu.GetMenuState(id, ui::MF_BYCOMMAND) & ui::MF_GRAYED) ? '-' : '+';
        return text;
    };
    auto selectOnly = [&](int i) {
        for (int k = 0; k < 3; ++k)
            Record(0, k).Deselect();
        Record(0, i).Select();
        frame.State().UpdateSelectionKind();
    };
    selectOnly(1);
    EXPECT_EQ(states(), "++++++");
    selectOnly(2);  // the top object
    EXPECT_EQ(states(), "++++-+");
    selectOnly(0);
    EXPECT_EQ(states(), "+++++-");
    selectOnly(1);
    doc.CurrentMovie().m_ExportsInline = 1;
    EXPECT_EQ(states().substr(0, 4), "+---");
    doc.CurrentMovie().m_ExportsInline = 0;
    frame.RunCommand(tools::kCmdCreateBones);
    ASSERT_TRUE(frame.IsBonesMode());
    EXPECT_EQ(states(), "+-----");
    frame.RunCommand(tools::kCmdShapeBody);
    ASSERT_FALSE(frame.IsBonesMode());
    EXPECT_EQ(states(), "++++++");
}

TEST_F(RetainSelectionTest, OnlyTheUsersFrameStepsCarryAndLastSelectionGivesItBack)
{
    app.m_Settings.bRetainSelection = 0;
    Record(0, 2).Select();
    frame.State().UpdateSelectionKind();
    // A command's own frame change remembers nothing.
    frame.GoToFrame(1);
    EXPECT_EQ(frame.m_bRememberedSelection, 0);
    EXPECT_EQ(Selection(1), "---");
    frame.RunCommand(ID_FRAME_PREVIOUS);
    EXPECT_EQ(frame.m_bRememberedSelection, 1);
    EXPECT_EQ(Selection(0), "--S");

    // Without retaining, Next leaves the selection behind and remembers it;
    // Last Selection brings it into this frame.
    frame.RunCommand(ID_FRAME_NEXT);
    EXPECT_EQ(Selection(1), "---");
    EXPECT_TRUE(frame.QueryCommand(kLastSelection).m_bEnabled);
    frame.RunCommand(kLastSelection);
    EXPECT_EQ(Selection(1), "--S");
    EXPECT_EQ(frame.State().m_bShapesSelected, 1);
    // Selected elsewhere now: Last Selection takes this frame's selection
    // away first (every frame gives its objects up).
    Record(0, 0).Select();
    frame.RunCommand(kLastSelection);
    EXPECT_EQ(Selection(0), "---");
    EXPECT_EQ(Selection(1), "--S");
}

TEST_F(RetainSelectionTest, LastSelectionGivesBackWhatUnselectAllTookAway)
{
    constexpr platform::UINT kUnselectAll = 32824;
    Record(0, 0).Select();
    Record(0, 2).Select();
    frame.State().UpdateSelectionKind();
    frame.RunCommand(kUnselectAll);
    EXPECT_EQ(Selection(0), "---");
    EXPECT_TRUE(frame.QueryCommand(kLastSelection).m_bEnabled);
    frame.RunCommand(kLastSelection);
    EXPECT_EQ(Selection(0), "S-S");
    EXPECT_EQ(frame.State().m_bShapesSelected, 1);
}

TEST_F(RetainSelectionTest, AStyleSwitchStartsFromTheObjectSelectToolAndTheSlideShowAsksFirst)
{
    Record(0, 0).Select();
    frame.State().m_nCurrentTool = 32775;  // rectangle
    frame.State().m_bShapesSelected = 0;
    frame.SwitchStyle(ID_STYLE_JQUERY);
    EXPECT_EQ(frame.State().m_nCurrentTool, 0);
    EXPECT_EQ(frame.State().m_bShapesSelected, 1);
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.State().m_nCurrentTool, static_cast<int>(ID_SELECT_OBJECTS));

    // The same style again changes nothing.
    frame.State().m_nCurrentTool = 32775;
    frame.SwitchStyle(ID_STYLE_JQUERY);
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.State().m_nCurrentTool, 32775);

    // The slide show asks to delete the objects first, No the default
    // answer; No keeps them and the style, Yes empties every key frame in
    // one step that one undo takes back.
    messages.shown.clear();
    messages.Answer(platform::IDNO);
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("non-slideshow (Jssor slider) objects"), std::string::npos);
    EXPECT_EQ(messages.shown[0].flags,
              static_cast<unsigned>(platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2));
    EXPECT_EQ(frame.GetSkillLevel(), static_cast<int>(ID_STYLE_JQUERY));
    EXPECT_EQ(doc.GetKeyFrame(1)->GetShapeCount(), 3);
    messages.Answer(platform::IDYES);
    frame.SwitchStyle(ID_STYLE_SLIDESHOW);
    EXPECT_EQ(frame.GetSkillLevel(), 6268);
    EXPECT_EQ(doc.GetKeyFrame(0)->GetShapeCount() + doc.GetKeyFrame(1)->GetShapeCount(), 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(frame.State().m_bShapesSelected, 0);
    EXPECT_EQ(frame.State().m_nCurrentTool, 0);
    platform::PumpPostedMessages();
    EXPECT_EQ(frame.State().m_nCurrentTool, 0);
    const int before = doc.GetKeyFrame(0)->GetShapeCount() + doc.GetKeyFrame(1)->GetShapeCount();
    frame.RunCommand(ID_EDIT_UNDO);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(doc.GetKeyFrame(1)->GetShapeCount(), 3);
    EXPECT_GT(doc.GetKeyFrame(0)->GetShapeCount(), 0);
}

}  // namespace
