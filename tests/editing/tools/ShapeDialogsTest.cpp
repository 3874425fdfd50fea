// The shape-editing dialogs' rules without a window: the depth lists above
// and below the selection, and the instance-name rules of the rename.
#include "ToolTestFrame.h"

#include "editing/dialogs/ShapeDialogs.h"
#include "model/shape/ShapeParent.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

class ShapeDialogsTest : public ToolTest {
protected:
    // Four rectangles, bottom to top: A, B, C, D.
    void DrawFour()
    {
        Choose(kToolRectangle);
        for (int i = 0; i < 4; ++i)
            Drag({110 + 40 * i, 60}, {140 + 40 * i, 90});
        for (int i = 0; i < 4; ++i) {
            Shape(i)->GetShape()->SetName(std::string(1, static_cast<char>('A' + i)));
            Shape(i)->Deselect();
        }
    }
    static std::string Names(const std::vector<CShapeParent*>& list)
    {
        std::string out;
        for (const CShapeParent* shape : list)
            out += shape->Name();
        return out;
    }
};

TEST_F(ShapeDialogsTest, DepthListsStartFromTheSelectionsEdges)
{
    DrawFour();
    // Nothing selected: everything above, nothing below.
    EXPECT_EQ(Names(editing::ShapesAboveSelection(Frame())), "DCBA");
    EXPECT_EQ(Names(editing::ShapesBelowSelection(Frame())), "");
    Shape(1)->Select();
    Shape(2)->Select();
    EXPECT_EQ(Names(editing::ShapesAboveSelection(Frame())), "D");
    EXPECT_EQ(Names(editing::ShapesBelowSelection(Frame())), "A");
    // A definition the depth dialog holds back stays out; the cap holds.
    Shape(3)->GetShape()->m_DepthDialogItem = Shape(3);
    EXPECT_EQ(Names(editing::ShapesAboveSelection(Frame())), "");
    Shape(3)->GetShape()->m_DepthDialogItem = nullptr;
    Shape(1)->Deselect();
    Shape(2)->Deselect();
    EXPECT_EQ(Names(editing::ShapesAboveSelection(Frame(), 2)), "DC");
}

TEST_F(ShapeDialogsTest, InstanceNamesStartWithALetterAndHaveNoBlank)
{
    const std::pair<const char*, bool> cases[] = {
        {"ball", true}, {"Ball2", true}, {"2ball", false}, {"my ball", false}, {"", false},
        {"_ball", false}, {"ball\xE3\x80\x80two", false}};
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(editing::IsInstanceIdentifier(name), ok) << name;
}

}  // namespace

// The margin is 15 % of the button and a quarter of the room the object
// leaves, less its own left and top at that scale.
TEST(Thumbnail, TheObjectTakesSevenTenthsOfTheButtonAfterItsMargin)
{
    struct Case {
        float l, t, r, b;
        int w, h;
        float scale;
        int x, y;
    };
    const Case cases[] = {
        {0, 0, 100, 50, 108, 108, 0.756f, 24, 33},     // wider than high: seven tenths of the width
        {10, 10, 60, 210, 108, 108, 0.378f, 34, 20},   // higher than wide
        {5, 5, 5, 5, 20, 20, 2.8f, -10, -10},          // a point counts as five pixels a side
        {0, 0, 2, 2, 20, 20, 2.8f, 4, 4},              // and so does a 2 x 2 box
    };
    for (const Case& c : cases) {
        const editing::CThumbnail::Fit fit = editing::CThumbnail::FitBox(c.l, c.t, c.r, c.b, c.w, c.h);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.l;
        EXPECT_EQ(fit.x, c.x) << c.l;
        EXPECT_EQ(fit.y, c.y) << c.l;
    }
}
