// The selection commands on a real document (three objects in each of two
// key frames), reached through the command ids the menus post.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "CommandsTestHost.h"
#include "editing/commands/FrameRecords.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/SelectionCommands.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "ui/Wnd.h"

using namespace editing;

namespace {

class SelectionCommandsTest : public ::testing::Test {
protected:
    SelectionCommandsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_TRUE(m_Doc.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
        m_Commands.Map(m_Window);
    }
    ~SelectionCommandsTest() override { SetDocumentHost(m_Previous); }

    CVKeyFrame& Frame(int index) { return *m_Doc.CurrentMovie().m_KeyFrames.GetAt(index); }
    ShapeByFrame& Record(int index, int frame = 0) { return ObjectAt(Frame(frame), index); }
    void Select(std::initializer_list<int> which)
    {
        Frame(0).DeselectAll(1);
        for (int i : which)
            Record(i).Select();
    }
    std::vector<bool> Selected()
    {
        return {Record(0).IsSelected(), Record(1).IsSelected(), Record(2).IsSelected()};
    }
    void Run(unsigned id) { m_Window.OnCmdMsg(id, ui::CN_COMMAND, nullptr); }
    ui::CCmdUI Query(unsigned id)
    {
        ui::CCmdUI state;
        state.m_nID = id;
        m_Window.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state);
        return state;
    }

    CDocumentHost* m_Previous;
    CZevDoc m_Doc;
    CommandsTestHost m_Host{m_Doc};
    ui::CWnd m_Window;
    CSelectionCommands m_Commands{m_Host};
};

TEST_F(SelectionCommandsTest, InvertSelectionSwapsTheSelectionAndNeedsOne)
{
    Select({});
    EXPECT_FALSE(Query(kCmdInvertSelection).m_bEnabled);
    Select({1});
    EXPECT_TRUE(Query(kCmdInvertSelection).m_bEnabled);
    Run(kCmdInvertSelection);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m_Host.m_State.m_bShapesSelected, 1);
    // Every object selected: none is left.
    Select({0, 1, 2});
    Run(kCmdInvertSelection);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(m_Host.m_State.m_bShapesSelected, 0);
    // In all-frames scope the new selection reaches the other key frame.
    Select({0});
    m_Host.m_State.m_SelectionScope = 1;
    Run(kCmdInvertSelection);
    EXPECT_TRUE(Record(1, 1).IsSelected());
    // Playing, editing a button's states or bones: refused.
    m_Host.m_State.m_SelectionScope = 0;
    m_Host.m_State.m_EditingButtonState = 1;
    EXPECT_FALSE(Query(kCmdInvertSelection).m_bEnabled);
}

TEST_F(SelectionCommandsTest, HideObjectsHidesTheSelectionEverywhereAndShowBringsAllBack)
{
    // Something hidden in another way comes back too.
    Record(2).GetShape()->m_Visible = 0;
    Select({0});
    Run(kCmdHideObjects);
    EXPECT_EQ(Record(0).GetShape()->m_Visible, 0);
    EXPECT_FALSE(Record(0, 1).IsShown());
    EXPECT_FALSE(Record(0).IsSelected());
    EXPECT_EQ(Record(1).GetShape()->m_Visible, 1);
    EXPECT_EQ(m_Host.m_Texts[kCmdHideObjects], "Show Objects\tCtrl+H");
    EXPECT_EQ(m_Host.m_HoverFinds, 1) << "the pointer's hover follows at once";
    // With nothing selected Show stays available.
    EXPECT_TRUE(Query(kCmdHideObjects).m_bEnabled);
    Run(kCmdHideObjects);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Record(i).GetShape()->m_Visible, 1) << i;
    EXPECT_EQ(m_Host.m_Texts[kCmdHideObjects], "Hide Objects\tCtrl+H");
    EXPECT_EQ(m_Host.m_HoverFinds, 2);
    EXPECT_FALSE(Query(kCmdHideObjects).m_bEnabled);
}

TEST_F(SelectionCommandsTest, SelectSameColorAddsTheObjectsOfTheSelectedColours)
{
    const struct {
        uint32_t colors[3];
        std::initializer_list<int> selected;
        std::vector<bool> after;
    } cases[] = {
        {{0xff0000, 0x00ff00, 0xff0000}, {0}, {true, false, true}},
        {{0xff0000, 0x00ff00, 0x0000ff}, {0, 1}, {true, true, false}},
        {{0xff0000, 0x00ff00, 0x00ff00}, {1}, {false, true, true}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i)
            Record(i).SetBodyColor(c.colors[i]);
        Select(c.selected);
        Run(kCmdSelectSameColor);
        EXPECT_EQ(Selected(), c.after);
    }
    // A locked object is left out.
    for (int i = 0; i < 3; ++i)
        Record(i).SetBodyColor(0x123456);
    Record(2).GetShape()->m_Locked = 1;
    Select({0});
    Run(kCmdSelectSameColor);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false}));
    Select({});
    EXPECT_FALSE(Query(kCmdSelectSameColor).m_bEnabled);
}

TEST_F(SelectionCommandsTest, TheDeleteKeyTakesTheObjectsElseThePoints)
{
    CEditCommands edit(m_Host);
    edit.Map(m_Window);
    int pointDeletes = 0;
    m_Window.OnCommandId(kCmdDeletePoints, [&pointDeletes] { ++pointDeletes; });
    Select({});
    EXPECT_FALSE(Query(kCmdDeleteKey).m_bEnabled);
    m_Host.m_State.m_bPointsSelected = 1;
    ASSERT_TRUE(Query(kCmdDeleteKey).m_bEnabled);
    Run(kCmdDeleteKey);
    EXPECT_EQ(pointDeletes, 1);
    EXPECT_EQ(RecordsOf(Frame(0)).size(), 3u);
    Select({1});
    Run(kCmdDeleteKey);
    EXPECT_EQ(pointDeletes, 1);
    EXPECT_EQ(RecordsOf(Frame(0)).size(), 2u);
}

// With nothing selected, Copy and Cut stay in reach and say what to do first;
// the player running disables them.
TEST_F(SelectionCommandsTest, CopyAndCutWithoutASelectionAskForOne)
{
    platform::ScopedMessageRecorder messages;
    CEditCommands edit(m_Host);
    edit.Map(m_Window);
    Select({});
    for (unsigned id : {kCmdCopyObjects, kCmdCutObjects}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Query(id).m_bEnabled);
        const std::size_t shown = messages.shown.size();
        Run(id);
        ASSERT_EQ(messages.shown.size(), shown + 1);
        EXPECT_EQ(messages.LastText(), "First select a shape.");
        EXPECT_EQ(RecordsOf(Frame(0)).size(), 3u);
        m_Host.m_Playing = true;
        EXPECT_FALSE(Query(id).m_bEnabled);
        m_Host.m_Playing = false;
    }
}

TEST_F(SelectionCommandsTest, SelectedPointColourIsOneChoiceOfThree)
{
    EXPECT_EQ(Query(kCmdPointsDefault).m_nCheck, 1);
    Run(kCmdPointsDark);
    EXPECT_EQ(m_Host.m_State.m_SelectedPointChoice, static_cast<int>(kCmdPointsDark));
    EXPECT_EQ(Query(kCmdPointsDark).m_nCheck, 1);
    EXPECT_EQ(Query(kCmdPointsDefault).m_nCheck, 0);
    Run(kCmdPointsDefault);
    EXPECT_EQ(Query(kCmdPointsDefault).m_nCheck, 1);
    m_Host.m_Playing = true;
    Run(kCmdPointsLight);
    EXPECT_EQ(m_Host.m_State.m_SelectedPointChoice, static_cast<int>(kCmdPointsDefault));
    EXPECT_FALSE(Query(kCmdPointsLight).m_bEnabled);
}

}  // namespace
