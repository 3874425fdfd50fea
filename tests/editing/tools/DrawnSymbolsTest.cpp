// With the draw-as-symbol setting on, every drawing tool makes a non-text
// symbol: the outline in a glyph holder starting at its own origin, an
// instance in the key frame where the plain shape would have been.
#include "ToolTestFrame.h"

#include <functional>

#include "editing/tools/ToolCommands.h"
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
