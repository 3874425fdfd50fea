// Point edits over the selection scope: deleting points and the numeric
// transform's move of selected points, in the frames the scope reaches, one
// undo step for all of them.
#include "ToolTestFrame.h"

#include <algorithm>

#include "editing/tools/Overlays.h"
#include "editing/tools/PointTools.h"
#include "editing/tools/Transforms.h"
#include "model/vertex/VertexByFrame.h"
#include "ui/Wnd.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

constexpr const char* kOtherFrames = "Are you sure you want to change other frames?";

// A square of stage (10, 10)-(110, 110) in three key frames, the middle one
// current.
class PointScopeTest : public ToolTest {
protected:
    PointScopeTest()
    {
        Choose(kToolRectangle);
        Drag({110, 60}, {210, 160});
        EXPECT_TRUE(doc.AddCopyOfFrame(0, false));
        EXPECT_TRUE(doc.AddCopyOfFrame(1, false));
        frame.state.m_CurrentFrame = 1;
        for (int i = 0; i < 3; ++i)
            Key(i).GetShapeAt(0)->Deselect();
        frame.state.m_bShapesSelected = 0;
    }
    CVKeyFrame& Key(int i) { return *doc.GetKeyFrame(i); }
    ShapeByFrame* Square(int i) { return Key(i).GetShapeAt(0); }
    std::vector<int> Counts()
    {
        std::vector<int> n;
        for (int i = 0; i < 3; ++i)
            n.push_back(Square(i)->GetVertexCount());
        return n;
    }
    std::size_t Shown(const std::string& text)
    {
        return static_cast<std::size_t>(std::count_if(recorder.shown.begin(), recorder.shown.end(),
                                                      [&](const auto& m) { return m.text == text; }));
    }
    // Ctrl+Z: one step back from the current frame.
    void Undo() { doc.CurrentMovie().Undo(frame.state.m_CurrentFrame); }
    // A tool command as the main window runs it.
    void Run(int id)
    {
        ui::CCmdTarget target;
        MapToolCommands(target, registry);
        ASSERT_TRUE(target.OnCmdMsg(static_cast<platform::UINT>(id), ui::CN_COMMAND, nullptr));
    }
    // Stage position of vertex k of the square in key frame i.
    std::pair<float, float> At(int i, int k)
    {
        const ShapeByFrame* s = Square(i);
        return {s->GetVertexAt(k)->GetX() + s->GetXTranslate(), s->GetVertexAt(k)->GetY() + s->GetYTranslate()};
    }
};

struct ScopeCase {
    int scope;
    std::vector<int> counts;
};

class DeletePointScopeTest : public PointScopeTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(DeletePointScopeTest, TheClickedPointGoesInTheFramesOfTheScopeAndOneUndoBringsItBack)
{
    const ScopeCase& c = GetParam();
    Choose(kToolDeletePoint);
    frame.state.m_SelectionScope = c.scope;
    frame.state.m_ShapeSelectedByTool = 1;
    recorder.Answer(platform::IDYES);
    Click({210, 60});  // the top right corner
    EXPECT_EQ(Counts(), c.counts);
    EXPECT_EQ(Shown(kOtherFrames), c.scope == 0 ? 0u : 1u);
    // The corner is what went.
    EXPECT_EQ(At(1, 1), (std::pair<float, float>{110, 110}));
    Undo();
    EXPECT_EQ(Counts(), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(At(1, 1), (std::pair<float, float>{110, 10}));
}

INSTANTIATE_TEST_SUITE_P(Scopes, DeletePointScopeTest,
                         ::testing::Values(ScopeCase{0, {4, 3, 4}}, ScopeCase{1, {3, 3, 3}}, ScopeCase{2, {3, 3, 4}},
                                           ScopeCase{3, {4, 3, 3}}));

TEST_F(PointScopeTest, OutlinesTooShortKeepTheirPointsAndSaySoOnce)
{
    // The other two frames are down to three points already.
    Choose(kToolDeletePoint);
    for (int i : {0, 2}) {
        frame.state.m_CurrentFrame = i;
        Click({110, 160});  // the bottom left corner
    }
    ASSERT_EQ(Counts(), (std::vector<int>{3, 4, 3}));
    frame.state.m_CurrentFrame = 1;
    frame.state.m_SelectionScope = 1;
    frame.state.m_ShapeSelectedByTool = 1;
    recorder.Answer(platform::IDYES);
    Click({210, 60});
    EXPECT_EQ(Counts(), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(Shown("One or more points could not be deleted."), 1u);
    // Where this frame's outline is too short the click is refused and no
    // step is left behind.
    const std::size_t before = recorder.shown.size();
    Click({210, 160});
    EXPECT_EQ(Counts(), (std::vector<int>{3, 3, 3}));
    ASSERT_GT(recorder.shown.size(), before);
    EXPECT_EQ(recorder.LastText(), "Point cannot be deleted.");
    Undo();
    EXPECT_EQ(Counts(), (std::vector<int>{3, 4, 3}));
}

TEST_F(PointScopeTest, AnswerNoKeepsTheDeletionInThisFrame)
{
    Choose(kToolDeletePoint);
    frame.state.m_SelectionScope = 1;
    frame.state.m_ShapeSelectedByTool = 1;
    recorder.Answer(platform::IDNO);
    Click({210, 60});
    EXPECT_EQ(Counts(), (std::vector<int>{4, 3, 4}));
    EXPECT_EQ(frame.state.m_SelectionScope, 0);
    Undo();
    EXPECT_EQ(Counts(), (std::vector<int>{4, 4, 4}));
}

TEST_F(PointScopeTest, TheDeleteCommandTakesTheSelectedPointsElseChoosesTheTool)
{
    // Nothing selected: the command makes the tool current.
    Run(kToolDeletePoint);
    EXPECT_EQ(registry.GetCurrentToolId(), kToolDeletePoint);
    EXPECT_EQ(Counts(), (std::vector<int>{4, 4, 4}));

    frame.state.m_SelectionScope = 1;
    frame.state.m_ShapeSelectedByTool = 0;
    Square(1)->GetVertexAt(0)->SelectInAllFrames();
    frame.state.m_bPointsSelected = 1;
    Run(kToolDeletePoint);
    EXPECT_EQ(Counts(), (std::vector<int>{3, 3, 3}));
    // Select/Move of the scope takes the stage back.
    EXPECT_EQ(registry.GetCurrentToolId(), kToolSelectObjectsAll);
    Undo();
    EXPECT_EQ(Counts(), (std::vector<int>{4, 4, 4}));
}

TEST_F(PointScopeTest, NumericPositionMovesTheSelectedPointsInEveryFrame)
{
    // The last frame's square sits 50 further right.
    Square(2)->MoveBy(50.0f, 0.0f);
    frame.state.m_SelectionScope = 1;
    frame.state.m_ShapeSelectedByTool = 0;
    for (int k : {0, 1})
        Square(1)->GetVertexAt(k)->SelectInAllFrames();
    frame.state.m_bPointsSelected = 1;
    // The top edge's left end to stage (20, 0) (the movie frame's corner
    // is at (29, 53)); the last frame goes as far, or to the same place
    // when absolute. The bottom corners stay.
    struct Case {
        bool absolute;
        float lastX;
    };
    for (const Case& c : {Case{false, 70}, Case{true, 20}}) {
        NumericTransform to;
        to.x = -9, to.y = -53, to.absolute = c.absolute;
        ASSERT_TRUE(ApplyNumericTransform(frame, registry.Session(), to)) << c.absolute;
        EXPECT_EQ(At(1, 0), (std::pair<float, float>{20, 0})) << c.absolute;
        EXPECT_EQ(At(1, 1), (std::pair<float, float>{120, 0})) << c.absolute;
        EXPECT_EQ(At(1, 3), (std::pair<float, float>{10, 110})) << c.absolute;
        EXPECT_EQ(At(2, 0), (std::pair<float, float>{c.lastX, 0})) << c.absolute;
        EXPECT_EQ(At(2, 3), (std::pair<float, float>{60, 110})) << c.absolute;
        Undo();
        EXPECT_EQ(At(2, 0), (std::pair<float, float>{60, 10})) << c.absolute;
        EXPECT_EQ(At(1, 0), (std::pair<float, float>{10, 10})) << c.absolute;
    }
    // A scale measures the points' box: the top edge doubles in width
    // about its centre and the bottom stays.
    NumericTransform wider;
    wider.kind = NumericTransform::kScale;
    wider.unit = 0, wider.width = 200, wider.height = 100;
    ASSERT_TRUE(ApplyNumericTransform(frame, registry.Session(), wider));
    EXPECT_FLOAT_EQ(At(1, 0).first, -40);
    EXPECT_FLOAT_EQ(At(1, 1).first, 160);
    EXPECT_EQ(At(1, 2), (std::pair<float, float>{110, 110}));
    // In the last frame the selected points are a horizontal line again,
    // a box of no height: the carrying stops there.
    EXPECT_EQ(At(2, 0), (std::pair<float, float>{60, 10}));
    EXPECT_EQ(At(2, 1), (std::pair<float, float>{160, 10}));
}

TEST_F(PointScopeTest, TheScaleOverlayTakesTheBoxOfTheSelectedPoints)
{
    // Three corners: the box is the square's, but the bottom left corner
    // is not selected and stays where the bottom edge leaves it.
    for (int k : {0, 1, 2})
        Square(1)->GetVertexAt(k)->Select();
    frame.state.m_bPointsSelected = 1;
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    Drag({160, 160}, {160, 210});
    EXPECT_EQ(At(1, 0), (std::pair<float, float>{10, 10}));
    EXPECT_EQ(At(1, 2), (std::pair<float, float>{110, 160}));
    EXPECT_EQ(At(1, 3), (std::pair<float, float>{10, 110}));
}

}  // namespace
