// Select/Move Points on a drawn rectangle: a click on a corner selects it,
// a drag from a selected point moves every selected point as one undo step,
// a drag beside them draws a band, a thin band counts as a click, and the
// release after a double click changes nothing.
#include "ToolTestFrame.h"

#include "editing/tools/PointSelectTools.h"
#include "editing/tools/PointTools.h"
#include "model/vertex/VertexByFrame.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

class PointSelectTest : public ToolTest {
protected:
    // A rectangle at stage (10, 10)-(110, 110): view (110, 60)-(210, 160).
    void DrawRectangle()
    {
        Choose(kToolRectangle);
        Drag({110, 60}, {210, 160});
        Shape(0)->Deselect();
    }
    std::vector<int> Selected()
    {
        std::vector<int> out;
        for (int k = 0; k < Shape(0)->GetVertexCount(); ++k)
            if (Shape(0)->GetVertexAt(k)->IsSelected())
                out.push_back(k);
        return out;
    }
};

TEST_F(PointSelectTest, ClickBandAndShiftChooseThePoints)
{
    DrawRectangle();
    Choose(kToolSelectPoints);
    Click({111, 61});
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(frame.state.m_bPointsSelected, 1);
    Click({210, 60}, kMkShift);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    // A click on empty stage drops them.
    Click({400, 400});
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(frame.state.m_bPointsSelected, 0);
    // A band around the bottom edge.
    Drag({100, 150}, {220, 170});
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3}));
    // 50 pixels wide and 2 high is a click, on nothing.
    Drag({100, 100}, {150, 102});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(PointSelectTest, ADragFromASelectedPointMovesTheSelectionAsOneStep)
{
    DrawRectangle();
    Choose(kToolSelectPoints);
    Drag({100, 50}, {220, 70});  // the top edge
    ASSERT_EQ(Selected(), (std::vector<int>{0, 1}));
    // The press square of a selected point is three times the area.
    Drag({205, 65}, {225, 45});
    EXPECT_EQ(Vertices(0), (std::vector<float>{30, -10, 130, -10, 110, 110, 10, 110}));
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0), (std::vector<float>{10, 10, 110, 10, 110, 110, 10, 110}));
    // The arrow keys nudge: three presses, one step.
    EXPECT_TRUE(RedoToolEdit(frame));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(registry.OnStageKeyDown(39, 1, 0));
    EXPECT_EQ(Vertices(0)[0], 33);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 30);
}

TEST_F(PointSelectTest, TheReleaseAfterADoubleClickIsIgnored)
{
    DrawRectangle();
    Choose(kToolSelectPoints);
    registry.OnStageButtonDown(kMkLButton, {111, 61});
    registry.OnStageDoubleClick(kMkLButton, {111, 61});
    registry.OnStageButtonUp(0, {111, 61});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(PointSelectTest, EachScopeVariantSetsTheScopeAndMapsBack)
{
    const int cases[][3] = {{kToolSelectPoints, 1, 0}, {kToolSelectPointsAll, 1, 1}, {kToolSelectPointsToFirst, 1, 2},
                            {kToolSelectPointsToLast, 1, 3}, {kToolSelectJoints, 2, 0}, {kToolSelectJointsAll, 2, 1},
                            {kToolSelectJointsToFirst, 2, 2}, {kToolSelectJointsToLast, 2, 3}};
    for (const auto& c : cases) {
        Choose(c[0]);
        EXPECT_EQ(frame.state.m_SelectionScope, c[2]) << c[0];
        EXPECT_EQ(PointToolForScope(c[1], c[2]), c[0]);
    }
    EXPECT_EQ(PointToolForScope(1, 4), 0);
}

TEST_F(PointSelectTest, TheDefaultToolKeepsToPointsOnceAPointToolWasChosen)
{
    DrawRectangle();
    // After a drawing tool, the hand-over goes back to the select tool of
    // the kind and scope last chosen.
    const int cases[] = {kToolSelectPoints,        kToolSelectPointsAll,  kToolSelectPointsToFirst,
                         kToolSelectPointsToLast,  kToolSelectJoints,     kToolSelectJointsToLast,
                         kToolSelectObjectsToFirst, kToolSelectObjects};
    for (int tool : cases) {
        Choose(tool);
        Choose(kToolRectangle);
        registry.HandOverToDefaultTool();
        EXPECT_EQ(frame.state.m_nCurrentTool, tool);
    }
    // Deleting points leaves the point tool current.
    Choose(kToolSelectPoints);
    Click({111, 61});
    ASSERT_EQ(Selected(), std::vector<int>{0});
    ASSERT_TRUE(DeleteSelectedPoints(registry));
    EXPECT_EQ(Shape(0)->GetVertexCount(), 3);
    EXPECT_EQ(frame.state.m_nCurrentTool, kToolSelectPoints);
}

}  // namespace
