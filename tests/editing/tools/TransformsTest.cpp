// The selection-wide transforms and the numeric transform: what each does to
// a selected rectangle, one undo step per application.
#include "ToolTestFrame.h"

#include <cmath>

#include "editing/tools/Overlays.h"
#include "editing/tools/Transforms.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/surface/DibSurface.h"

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

TEST_F(TransformTest, ScaleToAllFramesTakesThisFramesSelectionEverywhere)
{
    // The text-field form of the scale: every frame, scope "this frame" too.
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    frame.state.m_SelectionScope = 0;
    CVKeyFrame& second = *doc.GetKeyFrame(1);
    second.DeselectShapes();
    Frame().GetShapeAt(0)->Select();
    const StageBox box{10, 110, 10, 60};
    CGlobalScale change(frame, registry.Session(), box, 0, 1.0f, 0, 0);
    change.Execute();
    change.PropagateToAllFrames();
    registry.EndCurrentOperation(false);
    const auto right = [&](CVKeyFrame& key) {
        return key.GetShapeAt(0)->GetVertexAt(1)->GetX() + key.GetShapeAt(0)->GetXTranslate();
    };
    EXPECT_NEAR(right(Frame()), 210, 0.01);
    EXPECT_NEAR(right(second), 210, 0.01);
    // No question, and the selection is the current frame's alone again.
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_TRUE(Frame().GetShapeAt(0)->IsSelected());
    EXPECT_FALSE(second.GetShapeAt(0)->IsSelected());
    // One step in both frames.
    doc.CurrentMovie().Undo(0);
    EXPECT_NEAR(right(Frame()), 110, 0.01);
    EXPECT_NEAR(right(second), 110, 0.01);
}

TEST_F(TransformTest, NumericTransformsReachTheOtherFramesOfTheScope)
{
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    frame.state.m_SelectionScope = 1;
    frame.state.m_ShapeSelectedByTool = 0;
    CVKeyFrame& second = *doc.GetKeyFrame(1);
    second.GetShapeAt(0)->MoveBy(50.0f, 0.0f);  // its box starts at 60
    Frame().GetShapeAt(0)->Select();
    second.GetShapeAt(0)->Select();
    const auto left = [&](CVKeyFrame& key) {
        return key.GetShapeAt(0)->GetVertexAt(0)->GetX() + key.GetShapeAt(0)->GetXTranslate();
    };
    // To stage x 20 (the movie frame's corner is at 29): 10 further here;
    // the other frame goes as far, or to the same place when absolute.
    struct Case {
        bool absolute;
        float second;
    };
    for (const Case& c : {Case{false, 70}, Case{true, 20}}) {
        NumericTransform to;
        to.x = -9, to.y = -43, to.absolute = c.absolute;
        ASSERT_TRUE(ApplyNumericTransform(frame, registry.Session(), to));
        EXPECT_NEAR(left(Frame()), 20, 0.01) << c.absolute;
        EXPECT_NEAR(left(second), c.second, 0.01) << c.absolute;
        doc.CurrentMovie().Undo(0);
        EXPECT_NEAR(left(second), 60, 0.01) << c.absolute;
    }
    // A quarter turn turns each frame's box about its own centre.
    NumericTransform turn;
    turn.kind = NumericTransform::kRotate;
    turn.angle = 90;
    ASSERT_TRUE(ApplyNumericTransform(frame, registry.Session(), turn));
    float l = 0, t = 0, r = 0, b = 0;
    second.GetShapeAt(0)->GetBounds(l, t, r, b, CPoint{}, 1.0f);
    EXPECT_NEAR(r - l, 50, 1.0);
    EXPECT_NEAR(b - t, 100, 1.0);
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

TEST_F(OverlayTest, TextsInTheSelectionAreWarnedOfBeforeATransform)
{
    // The rectangle is selected; a text of each kind is added beside it.
    auto* text = new CShapeText("label");
    doc.CurrentMovie().AddShapeParent(text);
    auto* textRecord = new CTextByFrame;
    textRecord->SetShape(text);
    Frame().AddShape(textRecord);
    auto* field = new CTextField("field");
    doc.CurrentMovie().AddShapeParent(field);
    auto* fieldRecord = new CTextFieldByFrame;
    fieldRecord->SetShape(field);
    Frame().AddShape(fieldRecord);
    const std::string slant = "Slant and perspective transforms do not apply to text.";
    const std::string scale = "You are not allowed to scale dynamic text and other types at the same time.";
    const struct {
        int overlay;
        bool rectangle, text, field;
        std::string message;
        bool selectPosted;
    } cases[] = {
        {kOverlaySlant, true, true, false, slant, false},
        {kOverlayPerspective, false, true, false, slant, false},
        {kOverlaySlant, true, false, true, "", false},
        {kOverlayScale, true, false, true, scale, true},
        {kOverlayScale, false, true, true, scale, true},
        {kOverlayScale, false, false, true, "", false},
        {kOverlayScale, true, true, false, "", false},
        {kOverlayRotate, true, true, true, "", false},
    };
    for (const auto& c : cases) {
        registry.EndCurrentOperation(true);
        for (auto [record, on] : {std::pair{Shape(0), c.rectangle}, {textRecord, c.text}, {fieldRecord, c.field}})
            on ? record->Select() : record->Deselect();
        frame.messages.clear();
        frame.posted.clear();
        registry.SelectOverlay(c.overlay);
        EXPECT_EQ(frame.messages.size(), c.message.empty() ? 0u : 1u) << c.overlay;
        if (!c.message.empty() && !frame.messages.empty()) {
            EXPECT_EQ(frame.messages[0], c.message);
        }
        EXPECT_EQ(frame.posted == std::vector<int>{kToolSelectObjects}, c.selectPosted) << c.overlay;
    }
}

// Over an overlay the zoom rectangle takes the presses and the drag, but the
// double click is the overlay's.
TEST_F(OverlayTest, TheZoomRectangleLeavesTheDoubleClickToTheOverlay)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
    ASSERT_TRUE(registry.SelectTool(kToolZoomRect));
    ASSERT_EQ(frame.ToolState().m_nCurrentOverlay, kOverlayRotate);
    CDrawTool* zoom = registry.CurrentTool();
    ASSERT_NE(zoom, nullptr);
    const auto before = Vertices(0);
    registry.OnStageDoubleClick(kMkLButton, {200, 100});
    EXPECT_FALSE(zoom->m_bDblClkPending);
    DragQuarterTurn();
    EXPECT_EQ(Vertices(0), before);
    EXPECT_NE(frame.state.m_Zoom, 1.0f);
}

TEST_F(OverlayTest, RotateFollowsThePointerAboutTheCentre)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
    // From right of the centre (160.5, 85.5) to below it: a quarter turn
    // clockwise on the screen.
    DragQuarterTurn();
    // The status bar follows the turn: clockwise reads positive.
    ASSERT_FALSE(frame.statuses.empty());
    EXPECT_EQ(frame.statuses.back(), "Rotation: 90 degrees");
    const auto v = Vertices(0);
    // The top-left corner (10, 10) turned to the top-right of the new box.
    EXPECT_NEAR(v[0], 85.5, 1.5);
    EXPECT_NEAR(v[1], -15, 1.5);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_NEAR(Vertices(0)[0], 10, 0.01);
}

TEST_F(OverlayTest, TheMovedCentreIsKeptForTheNextTurn)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
    auto* rotate = static_cast<CRotateOverlay*>(registry.CurrentOverlay());
    EXPECT_FLOAT_EQ(rotate->m_fCentreX, 160.0f);
    // The paint places the marker; it is dragged 30 right and 10 down.
    CDibSurface surface;
    surface.Create(400, 300);
    rotate->Draw(surface);
    Drag({161, 86}, {191, 96});
    registry.EndOverlay();
    ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
    EXPECT_FLOAT_EQ(rotate->m_fCentreX, 190.0f);
    EXPECT_FLOAT_EQ(rotate->m_fCentreY, 95.0f);
    // A shape that keeps another centre joins the selection: the middle again.
    registry.EndOverlay();
    Choose(kToolRectangle);
    Drag({300, 300}, {340, 340});
    Frame().GetShapeAt(0)->Select();
    ASSERT_TRUE(registry.SelectOverlay(kOverlayRotate));
    EXPECT_NE(rotate->m_fCentreX, 190.0f);
}

TEST_F(OverlayTest, APendingCentreIsTakenByTheNextPerspectiveOrRotate)
{
    CMainFrameState& state = frame.ToolState();
    ASSERT_TRUE(registry.SelectOverlay(kOverlayPerspective));
    auto* perspective = static_cast<CPerspectiveOverlay*>(registry.CurrentOverlay());
    perspective->m_fCentreX = 150.0f, perspective->m_fCentreY = 70.0f;
    registry.RememberActiveOverlay();
    EXPECT_EQ(state.m_OverlayRepost, 1);
    EXPECT_EQ(state.m_RepostCommand, kOverlayPerspective);
    const std::size_t posted = state.m_PostedCommands.size();
    state.PostPendingCommand();
    ASSERT_EQ(state.m_PostedCommands.size(), posted + 1);
    EXPECT_EQ(state.m_PostedCommands.back(), kOverlayPerspective);
    EXPECT_EQ(state.m_RepostCommand, 0);
    // Posted once only.
    state.PostPendingCommand();
    EXPECT_EQ(state.m_PostedCommands.size(), posted + 1);
    // The scale overlay leaves the centre pending; the perspective takes it once.
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    EXPECT_EQ(state.m_OverlayRepost, 1);
    ASSERT_TRUE(registry.SelectOverlay(kOverlayPerspective));
    EXPECT_FLOAT_EQ(perspective->m_fCentreX, 150.0f);
    EXPECT_FLOAT_EQ(perspective->m_fCentreY, 70.0f);
    EXPECT_EQ(state.m_OverlayRepost, 0);
    ASSERT_TRUE(registry.SelectOverlay(kOverlayPerspective));
    EXPECT_FLOAT_EQ(perspective->m_fCentreX, 160.0f);
    // Nothing active: nothing is armed.
    registry.EndOverlay();
    registry.RememberActiveOverlay();
    EXPECT_EQ(state.m_OverlayRepost, 0);
}

TEST_F(OverlayTest, RestartFollowsTheSelectionOrEndsTheOverlay)
{
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    COverlay* scale = registry.CurrentOverlay();
    // The view moved 20 pixels: the handles follow the selection.
    frame.origin.x += 20;
    registry.FitOverlayToSelection();
    EXPECT_EQ(scale->m_nLeft, 130);
    EXPECT_EQ(registry.CurrentOverlay(), scale);
    Frame().DeselectShapes();
    registry.FitOverlayToSelection();
    EXPECT_EQ(registry.CurrentOverlay(), nullptr);
    EXPECT_EQ(frame.ToolState().m_nCurrentTool, 0);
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

namespace {

using namespace tools;

class FillOverlayTest : public OverlayTest {
protected:
    void GiveGradient(float cx, float cy)
    {
        auto* gradient = new CGradient;
        gradient->m_CenterX = cx, gradient->m_CenterY = cy;
        Shape(0)->SetGradient(gradient);
    }
    void GiveImage()
    {
        auto* bitmap = new CShapeBitmap("a.png");
        doc.GetMovie()->AddShapeBitmap(bitmap);
        Frame().ApplyShapeBitmap(bitmap, 1, 1, 0, 0, 0, 0);
    }
};

TEST_F(FillOverlayTest, FillOverlaysNeedTheirFill)
{
    for (int id : {kOverlayGradient, kOverlayGradientScale, kOverlayBitmapScale, kOverlayBitmapRotate,
                   kOverlayBitmapShift})
        EXPECT_FALSE(registry.SelectOverlay(id)) << id;
    GiveGradient(0.5f, 0.5f);
    frame.state.m_bPointsSelected = 1;
    EXPECT_FALSE(registry.SelectOverlay(kOverlayGradient));
    frame.state.m_bPointsSelected = 0;
    EXPECT_TRUE(registry.SelectOverlay(kOverlayGradient));
    EXPECT_FALSE(registry.SelectOverlay(kOverlayBitmapShift));
}

TEST_F(FillOverlayTest, GradientMarkerStartsOnTheCentreAndMovesIt)
{
    // The selection box is (110, 60)-(210, 110) in view pixels.
    GiveGradient(0.25f, 0.5f);
    ASSERT_TRUE(registry.SelectOverlay(kOverlayGradient));
    auto* overlay = static_cast<CGradientFillOverlay*>(registry.CurrentOverlay());
    EXPECT_FLOAT_EQ(overlay->m_fCentreX, 135);
    EXPECT_FLOAT_EQ(overlay->m_fCentreY, 85);
    CDibSurface surface;  // the marker's hit area is laid out by the paint
    surface.Create(400, 300);
    overlay->Draw(surface);
    // The marker 10 pixels right: the centre fraction follows, no turn.
    Drag({135, 85}, {145, 85});
    const CGradient* gradient = Shape(0)->GetGradient();
    EXPECT_NEAR(gradient->m_CenterX, 0.35f, 1e-5);
    EXPECT_NEAR(gradient->m_CenterY, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(gradient->m_ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(gradient->m_RotateSkew0, 0.0f);
    EXPECT_FLOAT_EQ(overlay->m_fCentreX, 145);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_NEAR(Shape(0)->GetGradient()->m_CenterX, 0.25f, 1e-6);
}

TEST_F(FillOverlayTest, ImageShiftAccumulatesArrowKeysInOneStep)
{
    GiveImage();
    const float x0 = Shape(0)->GetFillBitmapX(), y0 = Shape(0)->GetFillBitmapY();
    ASSERT_TRUE(registry.SelectOverlay(kOverlayBitmapShift));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(registry.OnStageKeyDown(0x27, 1, 0));
    EXPECT_TRUE(registry.OnStageKeyDown(0x28, 1, 0));
    EXPECT_FLOAT_EQ(Shape(0)->GetFillBitmapX(), x0 + 3);
    EXPECT_FLOAT_EQ(Shape(0)->GetFillBitmapY(), y0 + 1);
    // Escape does not end this overlay; one undo takes back the whole run.
    EXPECT_FALSE(registry.OnStageKeyDown(27, 1, 0));
    EXPECT_EQ(registry.CurrentOverlay()->GetCommandId(), kOverlayBitmapShift);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_FLOAT_EQ(Shape(0)->GetFillBitmapX(), x0);
    // A drag anywhere moves the image by the dragged distance at zoom 2.
    frame.state.m_Zoom = 2.0f;
    Drag({300, 200}, {310, 192});
    EXPECT_FLOAT_EQ(Shape(0)->GetFillBitmapX(), x0 + 5);
    EXPECT_FLOAT_EQ(Shape(0)->GetFillBitmapY(), y0 - 4);
}

TEST_F(FillOverlayTest, ImageRotateAndScaleChangeTheFillOnly)
{
    GiveImage();
    const auto outline = Vertices(0);
    ASSERT_TRUE(registry.SelectOverlay(kOverlayBitmapScale));
    Drag({211, 85}, {311, 85});  // the right handle: about twice as wide
    EXPECT_NEAR(Shape(0)->GetBsx(), 2.0f, 0.02f);
    EXPECT_FLOAT_EQ(Shape(0)->GetBsy(), 1.0f);
    ASSERT_TRUE(registry.SelectOverlay(kOverlayBitmapRotate));
    // A quarter turn clockwise on the screen about the box centre.
    DragQuarterTurn();
    EXPECT_NEAR(Shape(0)->GetBsx(), 0.0f, 0.05f);
    EXPECT_NEAR(std::fabs(Shape(0)->GetBco()), 2.0f, 0.05f);
    EXPECT_EQ(Vertices(0), outline);
}

}  // namespace

namespace {

using namespace tools;

TEST(SquishOffsets, TheAreaIsKept)
{
    struct Case {
        int mode, offset;
        std::array<int, 4> expected;  // top, bottom, left, right
    };
    const Case cases[] = {
        // 100 x 100: the top down by 20 makes it 125 wide, 12.5 a side,
        // rounded half up.
        {1, 20, {20, 0, -13, 13}},
        // The bottom down by 25: 80 wide, -10 a side; the rounding
        // truncates -9.5 towards zero.
        {2, 25, {0, 25, 9, -9}},
        {3, -25, {9, -9, -25, 0}},
        {4, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSquishOverlay::Offsets(c.mode, c.offset, 100, 100, 10000), c.expected) << c.mode << " " << c.offset;
}

TEST_F(OverlayTest, TheScaleCornerGrowsAboutTheMiddleByTheSideToSideMotionAlone)
{
    // Box (110, 60)-(211, 111): the corner handle at (211, 60). 10 pixels
    // right: 10 more on each side, trunc(-10 * 51 / 101 + 0.5) = -4 above
    // and 4 below.
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    const auto before = Vertices(0);
    Drag({211, 60}, {211, 30});  // up alone: nothing
    EXPECT_EQ(Vertices(0), before);
    Drag({211, 60}, {221, 40});
    const auto v = Vertices(0);
    EXPECT_NEAR(v[0], 0, 0.6);
    EXPECT_NEAR(v[2], 120, 0.6);
    EXPECT_NEAR(v[1], 6, 0.6);
    EXPECT_NEAR(v[5], 64, 0.6);
}

TEST_F(OverlayTest, ASquishPressedOffItsHandlesCarriesNothingToTheOtherFrames)
{
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    frame.state.m_SelectionScope = 1;
    frame.state.m_ShapeSelectedByTool = 0;
    CVKeyFrame& second = *doc.GetKeyFrame(1);
    second.GetShapeAt(0)->Select();
    Frame().GetShapeAt(0)->Select();
    // A squish by the right handle first; its factors go with its release,
    // so the press off the handles then changes nothing anywhere.
    ASSERT_TRUE(registry.SelectOverlay(kOverlaySquish));
    Drag({210, 85}, {260, 85});
    const auto before = Vertices(0);
    Drag({150, 200}, {190, 230});
    EXPECT_EQ(Vertices(0), before);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(second.GetShapeAt(0)->GetVertexAt(i)->GetX(), Frame().GetShapeAt(0)->GetVertexAt(i)->GetX());
    EXPECT_FLOAT_EQ(second.GetShapeAt(0)->GetVertexAt(2)->GetY(), Frame().GetShapeAt(0)->GetVertexAt(2)->GetY());
}

TEST_F(OverlayTest, SquishAndPerspectiveThroughTheirHandles)
{
    // Squish: the right handle (210, 85) 50 pixels right; the height shrinks
    // about the middle to keep the area: 5000 / 150 = 33.3, -8.3 a side
    // rounded to -7.
    ASSERT_TRUE(registry.SelectOverlay(kOverlaySquish));
    Drag({210, 85}, {260, 85});
    auto v = Vertices(0);
    EXPECT_NEAR(v[2] - v[0], 150, 1.0);
    EXPECT_NEAR(v[5] - v[1], 36, 1.0);
    EXPECT_NEAR(v[1], 17, 0.5);
    EXPECT_TRUE(UndoToolEdit(frame));
    // Perspective: a drag of only the centre marker changes nothing on
    // release; the top handle 10 pixels up widens the top edge.
    ASSERT_TRUE(registry.SelectOverlay(kOverlayPerspective));
    const auto before = Vertices(0);
    Drag({160, 85}, {170, 90});
    EXPECT_EQ(Vertices(0), before);
    Drag({160, 60}, {160, 50});
    v = Vertices(0);
    EXPECT_NE(v, before);
    EXPECT_GT(v[2] - v[0], before[2] - before[0]);
}

}  // namespace
