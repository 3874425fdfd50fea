// With the draw-as-symbol setting on, every drawing tool makes a non-text
// symbol: the outline in a glyph holder starting at its own origin, an
// instance in the key frame where the plain shape would have been.
#include "ToolTestFrame.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

#include "../commands/CommandsTestHost.h"
#include "editing/commands/EditCommands.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/PointTools.h"
#include "editing/tools/ToolCommands.h"
#include "editing/tools/Transforms.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

struct Gesture {
    const char* name;
    int tool;
    std::function<void()> draw;
};

class DrawnSymbolTest : public ToolTest {
protected:
    std::vector<Gesture> Gestures()
    {
        return {
            {"rectangle", kToolRectangle, [this] { Drag({140, 90}, {240, 150}); }},
            {"ellipse", kToolEllipse, [this] { Drag({300, 200}, {180, 120}); }},
            {"points", kToolPointByPoint,
             [this] {
                 Click({110, 60});
                 Click({210, 75});
                 registry.OnStageButtonDown(kMkLButton, {150, 160});
                 registry.OnStageMouseMove(kMkLButton, {190, 190});  // bends the last segment
                 registry.OnStageButtonUp(0, {190, 190});
                 registry.OnStageDoubleClick(kMkLButton, {150, 160});
                 registry.OnStageButtonUp(0, {150, 160});
             }},
            {"freehand", kToolFreehandFilled, [this] { Drag({120, 100}, {260, 170}, 0, 60); }},
        };
    }
};

TEST_F(DrawnSymbolTest, EachToolDrawsTheSameOutlineAsASymbolInOneUndoStep)
{
    frame.state.m_nFillTransDef = 64;
    for (const Gesture& g : Gestures()) {
        SCOPED_TRACE(g.name);
        frame.drawSymbols = false;
        Choose(g.tool);
        g.draw();
        ASSERT_EQ(ShapeCount(), 1);
        const std::vector<float> plain = Vertices(0);
        EXPECT_FALSE(Shape(0)->IsNonText());

        frame.drawSymbols = true;
        Choose(g.tool);
        g.draw();
        ASSERT_EQ(ShapeCount(), 2);
        ShapeByFrame* instance = Shape(1);
        ASSERT_TRUE(instance->IsNonText());
        EXPECT_TRUE(instance->IsSelected());
        EXPECT_FALSE(Shape(0)->IsSelected());
        // The same outline on the stage, in the same colours.
        const std::vector<float> drawn = Vertices(1);
        ASSERT_EQ(drawn.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i)
            EXPECT_NEAR(drawn[i], plain[i], 0.01f) << i;
        EXPECT_EQ(instance->GetBodyColor(), Shape(0)->GetBodyColor());
        EXPECT_EQ(instance->m_BorderColor, Shape(0)->m_BorderColor);
        EXPECT_EQ(instance->GetBodyTransparency(), 64);
        EXPECT_EQ(instance->IsClosed(), Shape(0)->IsClosed());

        // The outline lives in the symbol's holder with its box's top-left at
        // its origin; the instance carries the place.
        CGlyphHolder* holder = instance->GetShape()->GetGlyphHolder();
        ASSERT_NE(holder, nullptr);
        auto* outline = dynamic_cast<CNonTextGlyph*>(holder->GetCurrentShape());
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetXTranslate(), 0.0f);
        EXPECT_EQ(outline->GetYTranslate(), 0.0f);
        const PixelRect box = outline->GetBoundingRect({0, 0}, 1.0f);
        EXPECT_EQ(box.left, 0);
        EXPECT_EQ(box.top, 0);
        EXPECT_GT(instance->GetXTranslate(), 0.0f);

        EXPECT_TRUE(UndoToolEdit(frame));
        EXPECT_EQ(ShapeCount(), 1);
        EXPECT_FALSE(Shape(0)->IsNonText());
        EXPECT_TRUE(RedoToolEdit(frame));
        ASSERT_EQ(ShapeCount(), 2);
        EXPECT_TRUE(Shape(1)->IsNonText());
        EXPECT_TRUE(UndoToolEdit(frame));
        EXPECT_TRUE(UndoToolEdit(frame));
        ASSERT_EQ(ShapeCount(), 0);
    }
}

TEST_F(DrawnSymbolTest, TheDrawModeSettingKeepsTheDrawingTool)
{
    for (const bool keep : {false, true}) {
        frame.drawModeAfter = keep;
        for (const Gesture& g : Gestures()) {
            SCOPED_TRACE(std::string(g.name) + (keep ? " kept" : " given up"));
            frame.posted.clear();
            Choose(g.tool);
            g.draw();
            EXPECT_EQ(frame.posted, keep ? std::vector<int>{} : std::vector<int>{kToolSelectObjects});
            EXPECT_EQ(registry.GetCurrentToolId(), g.tool);
        }
    }
}

// A symbol drawn and taken back leaves nothing in the file: its outline
// and the outline's holder go with it, and Redo brings all three back.
TEST_F(DrawnSymbolTest, ADrawingTakenBackSavesAsBeforeAndRedoAsAfter)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("pellwick-undone-symbol-" + std::to_string(::getpid()) + ".zev");
    auto saved = [&] {
        EXPECT_EQ(doc.OnSaveDocument(path.string()), 1);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    frame.drawSymbols = true;
    for (const Gesture& g : Gestures()) {
        SCOPED_TRACE(g.name);
        const std::string before = saved();
        Choose(g.tool);
        g.draw();
        const std::string after = saved();
        ASSERT_NE(after, before);
        ASSERT_TRUE(UndoToolEdit(frame));
        EXPECT_EQ(saved(), before);
        ASSERT_TRUE(RedoToolEdit(frame));
        EXPECT_EQ(saved(), after);
    }
    std::filesystem::remove(path);
}

TEST_F(DrawnSymbolTest, AClipsOwnTimelineGetsPlainShapes)
{
    frame.drawSymbols = true;
    doc.CurrentMovie().m_IsMainMovie = 0;
    for (const Gesture& g : Gestures()) {
        SCOPED_TRACE(g.name);
        Choose(g.tool);
        g.draw();
        ASSERT_EQ(ShapeCount(), 1);
        EXPECT_FALSE(Shape(0)->IsNonText());
        EXPECT_EQ(Shape(0)->GetXTranslate(), 0.0f);
        EXPECT_TRUE(UndoToolEdit(frame));
        ASSERT_EQ(ShapeCount(), 0);
    }
    doc.CurrentMovie().m_IsMainMovie = 1;
}

}  // namespace

namespace {

using namespace tools;

// A drawn rectangle, stage (10, 10)-(110, 60), selected: with the setting
// on, a symbol whose outline starts at its own origin.
class DrawnSymbolEditTest : public tools_test::ToolTest {
protected:
    DrawnSymbolEditTest()
    {
        frame.drawSymbols = true;
        Choose(kToolRectangle);
        Drag({110, 60}, {210, 110});
    }
    void Flip(unsigned command)
    {
        CommandsTestHost host(doc);
        host.m_State.m_CurrentFrame = frame.state.m_CurrentFrame;
        editing::CEditCommands(host).Transform(command);
    }
    // The points on the stage: the outline under the instance's terms.
    std::vector<float> StagePoints(int i)
    {
        std::vector<float> out;
        ShapeByFrame* s = Shape(i);
        for (int k = 0; s && k < s->GetVertexCount(); ++k) {
            const float x = s->GetVertexAt(k)->GetX(), y = s->GetVertexAt(k)->GetY();
            out.push_back(s->GetSymbolScaleX() * x + s->GetSymbolSkew1() * y + s->GetXTranslate());
            out.push_back(s->GetSymbolSkew0() * x + s->GetSymbolScaleY() * y + s->GetYTranslate());
        }
        return out;
    }
};

TEST_F(DrawnSymbolEditTest, PointToolsAndTransformsChangeADrawnSymbolInOneUndoStepEach)
{
    ASSERT_TRUE(Shape(0)->IsNonText());
    const std::vector<float> before{10, 10, 110, 10, 110, 60, 10, 60};
    ASSERT_EQ(StagePoints(0), before);
    NumericTransform rotate;
    rotate.kind = NumericTransform::kRotate;
    rotate.angle = 90;
    NumericTransform scale;
    scale.kind = NumericTransform::kScale;
    scale.unit = 0, scale.anchor = 1, scale.width = 200, scale.height = 100;
    const struct {
        const char* what;
        std::function<void()> edit;
        std::vector<float> expected;
    } cases[] = {
        {"move point",
         [this] {
             Choose(kToolMovePoint);
             Drag({110, 60}, {100, 40});
         },
         {0, -10, 110, 10, 110, 60, 10, 60}},
        {"add point",
         [this] {
             Choose(kToolAddPoint);
             Click({160, 60});
         },
         {10, 10, 60, 10, 110, 10, 110, 60, 10, 60}},
        {"delete point",
         [this] {
             Choose(kToolDeletePoint);
             Click({210, 60});
         },
         {10, 10, 110, 60, 10, 60}},
        // A mirror image: the corners change places about the box's centre.
        {"flip horizontally", [this] { Flip(editing::kCmdFlipHorizontally); }, {110, 10, 10, 10, 10, 60, 110, 60}},
        {"flip vertically", [this] { Flip(editing::kCmdFlipVertically); }, {10, 60, 110, 60, 110, 10, 10, 10}},
        {"numeric rotate 90", [&] { EXPECT_TRUE(ApplyNumericTransform(frame, registry.Session(), rotate)); },
         {85, -15, 85, 85, 35, 85, 35, -15}},
        {"numeric scale 200 %", [&] { EXPECT_TRUE(ApplyNumericTransform(frame, registry.Session(), scale)); },
         {10, 10, 210, 10, 210, 60, 10, 60}},
        {"rotate overlay",
         [this] {
             ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
             DragQuarterTurn();
             registry.EndOverlay();
         },
         {85, -15, 85, 85, 35, 85, 35, -15}},
        {"scale overlay",
         [this] {
             ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
             Drag({211, 85}, {311, 85});
             registry.EndOverlay();
         },
         {10, 10, 210, 10, 210, 60, 10, 60}},
        // The slant goes to the shared drawing: the top edge moves by the
        // drawing's height times the factor 1.2 * 50 / 101.
        {"slant overlay",
         [this] {
             ASSERT_TRUE(registry.SelectOverlay(kOverlaySlant));
             Drag({160, 60}, {210, 60});
             registry.EndOverlay();
         },
         {40.3f, 10, 140.3f, 10, 110, 60, 10, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        const std::vector<float> got = StagePoints(0);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1.5) << i;
        EXPECT_TRUE(UndoToolEdit(frame));
        EXPECT_EQ(StagePoints(0), before);
        Choose(kToolSelectObjects);
        Shape(0)->Select();
    }
}

// A point typed in for a selected corner of the drawing: it is read and put
// where the instance shows it, whatever the instance's terms.
TEST_F(DrawnSymbolEditTest, ATypedPositionMovesTheSharedDrawingsCornerWhereTheInstanceShowsIt)
{
    Choose(kToolSelectPoints);
    Drag({200, 100}, {220, 120});  // the bottom-right corner, stage (110, 60)
    ASSERT_TRUE(Shape(0)->GetVertexAt(2)->IsSelected());
    const struct {
        float sx, skew1;
    } terms[] = {{1, 0}, {2, 0.5f}};
    for (const auto& t : terms) {
        SCOPED_TRACE(t.sx);
        ShapeByFrame* instance = Shape(0);
        instance->SetSymbolScaleX(t.sx);
        instance->SetSymbolSkew1(t.skew1);
        int found = 0;
        float x = 0, y = 0;
        ASSERT_TRUE(instance->GetSelectedPointPosition(found, x, y));
        ASSERT_EQ(found, 1);
        const std::vector<float> shown = StagePoints(0);
        EXPECT_FLOAT_EQ(x, shown[4]);
        EXPECT_FLOAT_EQ(y, shown[5]);
        EXPECT_EQ(instance->MoveSelectedPointTo(x + 20, y - 10), 1);
        const std::vector<float> moved = StagePoints(0);
        EXPECT_NEAR(moved[4], x + 20, 0.01);
        EXPECT_NEAR(moved[5], y - 10, 0.01);
        EXPECT_EQ(moved[0], shown[0]);
    }
}

// Two key frames show the one symbol: a band picks the drawing's points in
// the first frame's instance, and a later click in the second frame picks
// them in that frame's instance rather than being refused.
TEST_F(DrawnSymbolEditTest, AClickPicksPointsInTheInstanceClicked)
{
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    for (int key = 0; key < 2; ++key)
        doc.GetKeyFrame(key)->GetShapeAt(0)->Deselect();
    frame.state.m_bShapesSelected = 0;
    frame.state.m_CurrentFrame = 0;
    Choose(kToolSelectPoints);
    Drag({100, 50}, {120, 70});  // the top-left corner
    ASSERT_TRUE(Shape(0)->GetVertexAt(0)->IsSelected());
    frame.state.m_CurrentFrame = 1;
    Click({210, 110});  // the bottom-right corner
    const ShapeByFrame* second = doc.GetKeyFrame(1)->GetShapeAt(0);
    EXPECT_TRUE(second->GetVertexAt(2)->IsSelected());
    EXPECT_FALSE(second->GetVertexAt(0)->IsSelected());
}

// A dragged corner of the drawing snaps to the grid the stage shows, where
// the instance places it, not to a grid laid over the drawing's own origin.
TEST_F(DrawnSymbolEditTest, ADraggedPointOfADrawnSymbolSnapsToTheStagesGrid)
{
    frame.state.m_GridSize = 6;
    frame.state.m_SnapToGrid = 1;
    Choose(kToolSelectPoints);
    Drag({200, 100}, {220, 120});  // the bottom-right corner, stage (110, 60)
    ASSERT_TRUE(Shape(0)->GetVertexAt(2)->IsSelected());
    Drag({210, 110}, {217, 113});
    const std::vector<float> got = StagePoints(0);
    ASSERT_EQ(got.size(), 8u);
    // (117, 63) on the stage goes to the nearest grid point (119, 65): the
    // lines start at the movie frame's corner, stage (29, 53).
    EXPECT_EQ(got[4], 119.0f);
    EXPECT_EQ(got[5], 65.0f);
}

// Points of a grouped drawing: a band picks a corner of the first member,
// and a drag from it moves that corner, as it does for a shape alone.
TEST_F(DrawnSymbolEditTest, APointOfAGroupedDrawingIsPickedAndDragged)
{
    Choose(kToolRectangle);
    Drag({310, 60}, {360, 110});
    for (int i = 0; i < ShapeCount(); ++i)
        Shape(i)->Select();
    {
        CommandsTestHost host(doc);
        host.m_State.m_CurrentFrame = frame.state.m_CurrentFrame;
        editing::CEditCommands(host).Group();
    }
    ASSERT_EQ(ShapeCount(), 1);
    Shape(0)->Deselect();
    frame.state.m_bShapesSelected = 0;
    Choose(kToolSelectPoints);
    Drag({200, 100}, {220, 120});  // the first member's bottom-right corner
    ASSERT_TRUE(Shape(0)->GetChildAt(0)->HasSelectedPoints());
    Drag({210, 110}, {217, 113});
    const ShapeByFrame* drawing = Shape(0)->GetChildAt(0)->GetSymbolDrawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetVertexAt(2)->GetX(), 107.0f);
    EXPECT_EQ(drawing->GetVertexAt(2)->GetY(), 53.0f);
}

// Two key frames show the one symbol, the later one current: a point moved
// over all frames moves the shared drawing once, and one undo (or redo)
// takes it back (or again) in both.
TEST_F(DrawnSymbolEditTest, AnAllFramesPointMoveChangesTheSharedDrawingOnce)
{
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    CGlyphHolder* holder = Shape(0)->GetSymbolHolder();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(doc.GetKeyFrame(1)->GetShapeAt(0)->GetSymbolHolder(), holder);
    frame.state.m_CurrentFrame = 1;
    Choose(kToolSelectPointsAll);
    Click({110, 60});
    recorder.Answer(platform::IDYES);
    Drag({110, 60}, {100, 40});
    EXPECT_EQ(FirstCorner(0), (std::vector<float>{0, -10}));
    EXPECT_EQ(FirstCorner(1), (std::vector<float>{0, -10}));
    doc.CurrentMovie().Undo(0);
    EXPECT_EQ(FirstCorner(1), (std::vector<float>{10, 10}));
    doc.CurrentMovie().Redo(0);
    EXPECT_EQ(FirstCorner(1), (std::vector<float>{0, -10}));
}

// Three key frames show the one symbol, the middle one current, over All
// Frames: a selected point deleted (the Delete Point command) or dragged
// changes the shared drawing once, after one question, and one undo takes it
// back everywhere.
TEST_F(DrawnSymbolEditTest, AnAllFramesPointEditOfTheSharedDrawingHappensOnceAfterOneQuestion)
{
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    ASSERT_TRUE(doc.AddCopyOfFrame(1, false));
    frame.state.m_CurrentFrame = 1;
    frame.state.m_SelectionScope = 1;
    frame.state.m_AskChangeAllInstances = 1;
    const auto key = [&](int i) {
        std::vector<float> out;
        const ShapeByFrame* r = doc.GetKeyFrame(i)->GetShapeAt(0);
        for (int k = 0; k < r->GetVertexCount(); ++k) {
            out.push_back(r->GetVertexAt(k)->GetX() + r->GetXTranslate());
            out.push_back(r->GetVertexAt(k)->GetY() + r->GetYTranslate());
        }
        return out;
    };
    const std::vector<float> before{10, 10, 110, 10, 110, 60, 10, 60};
    const struct {
        const char* what;
        std::function<void()> edit;
        std::vector<float> expected;
    } cases[] = {
        {"move", [this] { Drag({210, 60}, {200, 40}); }, {10, 10, 100, -10, 110, 60, 10, 60}},
        {"delete", [this] { EXPECT_TRUE(DeleteSelectedPoints(registry)); }, {10, 10, 110, 60, 10, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(key(1), before);
        Choose(kToolSelectPointsAll);
        recorder.shown.clear();
        recorder.answers.assign(4, platform::IDYES);
        Click({210, 60});  // the top right corner
        c.edit();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(key(i), c.expected) << "key frame " << i;
        const auto questions = std::count_if(recorder.shown.begin(), recorder.shown.end(), [](const auto& m) {
            return m.text.rfind("This will change all instances of this symbol.", 0) == 0;
        });
        EXPECT_EQ(questions, 1);
        doc.CurrentMovie().Undo(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(key(i), before) << "key frame " << i;
    }
}

// With only a plain shape's point selected, the drawn symbol beside it is
// neither asked about nor changed.
TEST_F(DrawnSymbolEditTest, DeletingAPlainShapesPointLeavesTheSymbolUnasked)
{
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.drawSymbols = false;
    Choose(kToolRectangle);
    Drag({110, 160}, {210, 210});
    ASSERT_EQ(ShapeCount(), 2);
    ASSERT_FALSE(Shape(1)->IsNonText());
    frame.state.m_SelectionScope = 1;
    frame.state.m_AskChangeAllInstances = 1;
    Choose(kToolSelectPointsAll);
    Click({210, 160});
    recorder.shown.clear();
    recorder.answers.assign(4, platform::IDYES);
    EXPECT_TRUE(DeleteSelectedPoints(registry));
    EXPECT_EQ(Shape(1)->GetVertexCount(), 3);
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
    EXPECT_EQ(doc.GetKeyFrame(1)->GetShapeAt(0)->GetVertexCount(), 4);
    for (const auto& m : recorder.shown)
        EXPECT_NE(m.text.rfind("This will change all instances of this symbol.", 0), 0u) << m.text;
}

// Each step keeps the drawing as it was before; steps the history drops
// take their drawings with them.
TEST_F(DrawnSymbolEditTest, TheSharedDrawingKeepsNoMoreStatesThanTheHistory)
{
    CGlyphHolder* holder = Shape(0)->GetSymbolHolder();
    ASSERT_NE(holder, nullptr);
    Choose(kToolMovePoint);
    for (int i = 1; i <= 12; ++i)
        Drag({110, 60 + i - 1}, {110, 60 + i});
    EXPECT_EQ(StagePoints(0)[1], 22.0f);
    EXPECT_LE(holder->GetStateCount(), doc.GetSingleFrameUndoDepth() + 2);
    // What is kept still undoes.
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(StagePoints(0)[1], 21.0f);
}

// The delete tool takes point after point of one drawn symbol, and says so
// when the outline cannot lose another.
TEST_F(DrawnSymbolEditTest, DeletePointTakesPointAfterPointAndRefusesTheLastThree)
{
    Choose(kToolAddPoint);
    Click({160, 60});   // the middle of the top edge
    Click({160, 110});  // and of the bottom one
    ASSERT_EQ(Shape(0)->GetVertexCount(), 6);
    Choose(kToolDeletePoint);
    const IntPoint points[] = {{160, 60}, {210, 60}, {160, 110}};
    for (const IntPoint& p : points) {
        const int count = Shape(0)->GetVertexCount();
        Click(p);
        EXPECT_EQ(Shape(0)->GetVertexCount(), count - 1) << p.x << "," << p.y;
    }
    const std::size_t shown = recorder.shown.size();
    Click({110, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 3);
    ASSERT_GT(recorder.shown.size(), shown);
    EXPECT_EQ(recorder.LastText(), "Point cannot be deleted.");
    // The point tools still reach the drawing afterwards.
    Choose(kToolSelectPoints);
    Click({110, 60});
    EXPECT_TRUE(Shape(0)->GetVertexAt(0)->IsSelected());
}

// A No to the question whether every instance may change refuses the edit;
// choosing the point tool again asks afresh.
TEST_F(DrawnSymbolEditTest, ThePointToolsAskAgainWhetherEveryInstanceMayChange)
{
    frame.state.m_AskChangeAllInstances = 1;
    Choose(kToolDeletePoint);
    recorder.Answer(platform::IDNO);
    Click({210, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
    EXPECT_EQ(recorder.LastText().rfind("This will change all instances of this symbol.", 0), 0u);
    Click({210, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
    Choose(kToolDeletePoint);
    recorder.Answer(platform::IDYES);
    Click({210, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 3);
}

}  // namespace
