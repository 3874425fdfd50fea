// The selection-wide transforms and the numeric transform: what each does to
// a selected rectangle, one undo step per application.
#include "ToolTestFrame.h"

#include <cmath>

#include "editing/tools/Overlays.h"
#include "editing/tools/Transforms.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

class TransformTest : public ToolTest {
protected:
    TransformTest()
    {
        Choose(kToolRectangle);
        Drag({110, 60}, {210, 110});  // stage (10, 10)-(110, 60), selected
    }
    std::vector<float> Apply(const NumericTransform& t)
    {
        EXPECT_TRUE(ApplyNumericTransform(frame, registry.Session(), t));
        return Vertices(0);
    }
};

TEST_F(TransformTest, NumericTransformFormulas)
{
    const auto scale = [](int unit, int anchor, float w, float h) {
        NumericTransform t;
        t.kind = NumericTransform::kScale;
        t.unit = unit, t.anchor = anchor, t.width = w, t.height = h;
        return t;
    };
    NumericTransform rotate;
    rotate.kind = NumericTransform::kRotate;
    rotate.angle = 90;
    NumericTransform move;
    move.at = 4, move.x = 0, move.y = 0;  // the centre to the movie frame's corner (29, 53)
    const struct {
        const char* what;
        NumericTransform t;
        std::vector<float> expected;
    } cases[] = {
        // Clockwise a quarter turn about the centre (60, 35).
        {"rotate 90", rotate, {85, -15, 85, 85, 35, 85, 35, -15}},
        {"200 % wide, upper left stays", scale(0, 1, 200, 100), {10, 10, 210, 10, 210, 60, 10, 60}},
        {"50 x 20 pixels about the centre", scale(1, 0, 50, 20), {35, 25, 85, 25, 85, 45, 35, 45}},
        {"width 200, lower right stays", scale(1, 4, 200, 50), {-90, 10, 110, 10, 110, 60, -90, 60}},
        {"centre to the corner", move, {-21, 28, 79, 28, 79, 78, -21, 78}},
    };
    for (const auto& c : cases) {
        const auto got = Apply(c.t);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 0.01) << c.what << " at " << i;
        // One step each, undone at once.
        EXPECT_TRUE(UndoToolEdit(frame)) << c.what;
        EXPECT_EQ(Vertices(0), (std::vector<float>{10, 10, 110, 10, 110, 60, 10, 60})) << c.what;
    }
}

TEST_F(TransformTest, DragTransformsReapplyToTheSavedState)
{
    StageBox box{10, 110, 10, 60};
    CGlobalScale(frame, registry.Session(), box, 0, 0.5f, 0, 0).Execute();
    CGlobalScale(frame, registry.Session(), box, 0, 1.0f, 0, 0).Execute();
    EXPECT_EQ(Vertices(0)[2], 210);  // not 260: the last call wins
    CGlobalSlant(frame, registry.Session(), box, 0, 0, 0, 0).Execute();
    registry.EndCurrentOperation(false);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[2], 110);
}

TEST_F(TransformTest, RefusalsChangeNothing)
{
    NumericTransform far;
    far.x = 5000;
    EXPECT_FALSE(ApplyNumericTransform(frame, registry.Session(), far));
    Frame().DeselectShapes();
    EXPECT_FALSE(ApplyNumericTransform(frame, registry.Session(), NumericTransform{}));
    EXPECT_EQ(Vertices(0), (std::vector<float>{10, 10, 110, 10, 110, 60, 10, 60}));
    EXPECT_EQ(AnchorDisplacements(6, 10, 4), (std::array<float, 4>{-5, 5, -4, 0}));
}

}  // namespace

namespace {

using namespace tools;

class OverlayTest : public tools_test::ToolTest {
protected:
    OverlayTest()
    {
        Choose(kToolRectangle);
        Drag({110, 60}, {210, 110});  // stage (10, 10)-(110, 60): view box (110, 60)-(211, 111)
    }
};

TEST_F(OverlayTest, ScaleHandleDragsTheEdgeAndUndoesInOneStep)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    EXPECT_EQ(registry.GetCurrentToolId(), kOverlayScale);
    // The right handle sits at the box's right edge, half-way down.
    Drag({211, 85}, {311, 85});
    const auto v = Vertices(0);
    EXPECT_NEAR(v[0], 10, 0.01);
    EXPECT_NEAR(v[2], 210, 1.0);  // about twice as wide, the left edge kept
    EXPECT_NEAR(v[5], 60, 0.01);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_NEAR(Vertices(0)[2], 110, 0.01);
    // Past the opposite handle nothing happens; Escape ends the overlay.
    Drag({211, 85}, {100, 85});
    EXPECT_NEAR(Vertices(0)[2], 110, 0.01);
    EXPECT_TRUE(registry.OnStageKeyDown(27, 1, 0));
    EXPECT_EQ(registry.CurrentOverlay(), nullptr);
    EXPECT_EQ(registry.GetCurrentToolId(), kToolSelectObjects);
}

TEST_F(OverlayTest, RotateFollowsThePointerAboutTheCentre)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
    // From right of the centre (160.5, 85.5) to below it: a quarter turn
    // clockwise on the screen.
    registry.OnStageButtonDown(kMkLButton, {260, 85});
    for (int step = 1; step <= 6; ++step) {
        const double a = -step * 3.1415926535 / 12;  // screen clockwise
        registry.OnStageMouseMove(kMkLButton, {static_cast<int>(160.5 + 100 * std::cos(a)),
                                               static_cast<int>(85.5 - 100 * std::sin(a))});
    }
    registry.OnStageButtonUp(0, {160, 185});
    const auto v = Vertices(0);
    // The top-left corner (10, 10) turned to the top-right of the new box.
    EXPECT_NEAR(v[0], 85.5, 1.5);
    EXPECT_NEAR(v[1], -15, 1.5);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_NEAR(Vertices(0)[0], 10, 0.01);
}

TEST_F(OverlayTest, OverlaysNeedASelection)
{
    Frame().DeselectShapes();
    EXPECT_FALSE(registry.SelectOverlay(kOverlayRotate));
    EXPECT_FALSE(registry.SelectOverlay(999));
}

}  // namespace

namespace {

using namespace tools;

TEST_F(OverlayTest, SlantTopHandleShearsByTheEdgeFactor)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlaySlant));
    // The top handle at the middle of the top edge (160, 60); 50 pixels to
    // the right give a top factor of 1.2 * 50 / 101.
    Drag({160, 60}, {210, 60});
    const float g = static_cast<float>(1.2 * 50 / 101);
    const auto v = Vertices(0);
    // x = x0 + (bottom - y0) * top factor: the top corners move, the bottom ones stay.
    EXPECT_NEAR(v[0], 10 + 51 * g, 0.6);  // the measured box edge, within a pixel
    EXPECT_NEAR(v[6], 10, 0.05);
    EXPECT_NEAR(v[1], 10, 0.05);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_NEAR(Vertices(0)[0], 10, 0.01);
}

}  // namespace
