// The question before a point edit or a fill reaches every instance of a
// drawn symbol: asked once; after a No the symbol's outline is left alone
// until a command that may change it asks again.
#include "ToolTestFrame.h"

#include <algorithm>

#include "editing/tools/CurveTools.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/PointSelectTools.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "ui/Wnd.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

// A square drawing of 20 shared by a symbol, one instance of it at stage
// (10, 10): its corners show at view (110, 60) to (130, 80).
class SymbolQuestionTest : public ToolTest {
protected:
    SymbolQuestionTest()
    {
        CZevMovie& movie = doc.CurrentMovie();
        auto* drawingDefinition = new CNonTextGlyphParent("D", 1);
        drawingDefinition->m_Visible = 1;
        movie.AddSymbolGlyphParent(drawingDefinition);
        holder = new CGlyphHolder;
        movie.AddGlyphHolder(holder);
        auto* drawing = new CNonTextGlyph(drawingDefinition, 0x0000FF, 1, 0, 1);
        drawing->AddLineVertex(0, 0, 1);
        drawing->AddLineVertex(20, 0, 0);
        drawing->AddLineVertex(20, 20, 0);
        drawing->AddLineVertex(0, 20, 0);
        holder->SetCurrentShape(drawing);
        auto* definition = new CShapeNonText("Symbol", holder);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto* instance = new CNonTextByFrame;
        instance->SetShape(definition);
        instance->m_X = 10;
        instance->m_Y = 10;
        Frame().AddShape(instance);
    }
    // Another instance of the same drawing (a definition of its own, as a
    // frame holds one record per definition), with both selected.
    void SecondInstanceSelected()
    {
        auto* definition = new CShapeNonText("Symbol 2", holder);
        definition->m_Visible = 1;
        doc.CurrentMovie().AddShapeParent(definition);
        auto* second = new CNonTextByFrame;
        second->SetShape(definition);
        Frame().AddShape(second);
        for (int i = 0; i < 2; ++i)
            Frame().GetShapeAt(i)->Select();
    }
    int Points() { return holder->GetCurrentShape()->GetVertexCount(); }
    std::size_t Asked()
    {
        return static_cast<std::size_t>(std::count_if(recorder.shown.begin(), recorder.shown.end(), [](const auto& m) {
            return m.text.find("change all instances of this symbol") != std::string::npos;
        }));
    }
    void Run(int id)
    {
        ui::CCmdTarget target;
        MapToolCommands(target, registry);
        ASSERT_TRUE(target.OnCmdMsg(static_cast<platform::UINT>(id), ui::CN_COMMAND, nullptr)) << id;
    }

    CGlyphHolder* holder = nullptr;
};

TEST_F(SymbolQuestionTest, NoHoldsUntilACommandAsksAgain)
{
    Run(kToolDeletePoint);
    recorder.Answer(platform::IDNO);
    Click({130, 60});
    EXPECT_EQ(Points(), 4);
    EXPECT_EQ(Asked(), 1u);
    // The same tool again: still refused, not asked twice.
    Click({130, 80});
    EXPECT_EQ(Points(), 4);
    EXPECT_EQ(Asked(), 1u);

    // Choosing the tool again asks afresh; Yes changes the drawing.
    Run(kToolDeletePoint);
    recorder.Answer(platform::IDYES);
    Click({130, 60});
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(Asked(), 2u);
}

// Filled Shape and Transparent Fill over two instances of one symbol: one
// question each, and the shared drawing changes.
TEST_F(SymbolQuestionTest, FillingTwoInstancesAsksOnceAndFillsTheDrawing)
{
    SecondInstanceSelected();
    frame.state.m_AskChangeAllInstances = 1;
    ShapeByFrame* drawing = holder->GetCurrentShape();
    drawing->SetUnfilled();
    recorder.answers.assign(4, platform::IDYES);
    frame.state.ArmChangeAllInstances();
    Frame().ApplyFillColor();
    EXPECT_TRUE(drawing->HasFill());
    EXPECT_EQ(Asked(), 1u);
    frame.state.ArmChangeAllInstances();
    Frame().ApplyFillTransparency();
    EXPECT_FALSE(drawing->HasFill());
    EXPECT_EQ(Asked(), 2u);
}

TEST_F(SymbolQuestionTest, TheCommandsThatMayChangeADrawingArmTheQuestion)
{
    const struct {
        int id;
        bool arms;
    } cases[] = {{kToolSelectPoints, true},  {kToolSelectPointsAll, true}, {kToolSelectJoints, true},
                 {kToolSelectJointsAll, true}, {kToolDeletePoint, true},   {kToolAddCurve, true},
                 {kToolAddPointAllFrames, true}, {kOverlaySlant, true},    {kOverlayPerspective, true},
                 {kToolMovePoint, false},      {kToolExtendCurve, false},  {kOverlayRotate, false}};
    CMainFrameState& state = frame.state;
    for (const auto& c : cases) {
        state.m_ChangeAllAnswer = 0;
        state.m_ChangeAllAsked = 1;
        Run(c.id);
        EXPECT_EQ(state.m_ChangeAllAnswer, c.arms ? 1 : 0) << c.id;
        EXPECT_EQ(state.m_ChangeAllAsked, c.arms ? 0 : 1) << c.id;
    }
}

}  // namespace
