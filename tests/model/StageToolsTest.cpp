// The point tools, the text conversions and the pickers on the records of a
// key frame: what each click, rectangle or command changes, including a
// symbol's shared drawing; and the bindings of shape points to bones.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "model/action/ActionKinds.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "format/zev/HeldRecord.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/action/Action.h"
#include "model/effect/HeldEffect.h"
#include "model/shape/DialogValues.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/sound/SwfSound.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Messages.h"
#include "render/polygon/ShapeFootPrint.h"
#include "render/surface/DibSurface.h"

namespace {

// Passed as the flags argument of the selection calls, where 0 stands for a plain click. The tests
// use it to tell adding to a selection from replacing it.
constexpr int kShift = 4;

// A key frame of the current movie at zoom 1 with its origin at (0, 0).
struct Stage {
    // The order matters for the tests: the movie is made current before a frame exists, and the
    // frame is in the movie before a test adds shapes to it.
    Stage()
    {
        host.m_CurrentMovie = &movie;
        // The model's questions are asked as the window asks them.
        main.m_AskUser = platform::AskYesNo;
        // The raw pointer stays usable for the length of a test because the frame joins the movie
        // on the next line. Tests borrow it and do not delete it.
        frame = CVKeyFrame::CreateEmpty();
        movie.AddKeyFrame(frame);
    }
    // The destructor body runs before any member is destroyed, so the contents are deleted while
    // the host, the window state and the message recorder still exist.
    ~Stage() { movie.DeleteContents(); }

    // A drawn shape through `points`, added to the frame.
    NSidedByFrame* Shape(std::initializer_list<std::pair<float, float>> points, int closed)
    {
        // The definition holds what records share, such as the name and whether the path is
        // closed; the record made below holds the colour, the points and the placement. Several
        // tests clone the record and rely on both copies pointing to this one definition.
        auto* definition = new NSidedShape("S", closed);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto* r = new NSidedByFrame(definition, 0x00FF00, 1, 0, 1);
        int first = 1;
        for (const auto& [x, y] : points) {
            // The third argument marks the start of a contour. It is 1 for the first point and 0
            // for the rest, so a list of points makes a single contour however long it is.
            r->AddLineVertex(x, y, first);
            first = 0;
        }
        frame->AddShape(r);
        return r;
    }

    // Members are destroyed in reverse order of declaration, so the movie goes before the
    // recorder, the window state and the host. Keep these scoped objects above the movie, or its
    // destructor would run after they had been undone.
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    CVKeyFrame* frame = nullptr;
};

// A symbol whose holder keeps two states of a square drawing (the first is
// where drags start from), and an instance of it moved to (100, 0) and
// stretched twice as wide.
struct SymbolStage : Stage {
    SymbolStage()
    {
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
        // The second state gives drags an earlier drawing to start from. Once DeleteOtherStates
        // has removed it, MovePointBy on the instance returns 0.
        holder->AddState("drag");
        definition = new CShapeNonText("Symbol", holder);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        instance = new CNonTextByFrame;
        instance->SetShape(definition);
        instance->m_X = 100;
        // With the move to 100, a drawing x shows at 100 + 2 * x while y is unchanged. The corner
        // (20, 20) therefore shows at (140, 20), the point that the symbol tests click.
        instance->m_fSx = 2;
        frame->AddShape(instance);
    }
    // Asks the holder on each call instead of keeping a pointer, so a test reads the state that is
    // current after a command. The static_cast is unchecked and relies on the constructor having
    // put a vector drawing in the holder.
    ShapeWVByFrame* Drawing() const { return static_cast<ShapeWVByFrame*>(holder->GetCurrentShape()); }

    CGlyphHolder* holder = nullptr;
    CShapeNonText* definition = nullptr;
    CNonTextByFrame* instance = nullptr;
};

// ---- Selecting points ----

TEST(PointSelection, AClickSelectsGrabsOrDeselectsThePointUnderIt)
{
    // The argument `taken` goes in as whether the click is already used up and comes back as
    // whether it is now, which is why a case holds both `taken` and `takenAfter`. `keep` is the
    // expected m_KeepSelection, a side effect that is separate from the point's own state.
    struct Case {
        const char* name;
        bool selected;
        int flags;
        int taken;
        bool staysSelected;
        int changed, takenAfter, keep;
    } cases[] = {
        {"plain click selects", false, 0, 0, true, 1, 1, 0},
        {"plain click grabs the selection", true, 0, 0, true, 0, 1, 1},
        {"shift click deselects", true, kShift, 0, false, 1, 0, 1},
        {"taken click deselects", true, 0, 1, false, 1, 1, 0},
        {"taken click does not select", false, 0, 1, false, 0, 1, 0},
        {"shift click adds", false, kShift, 1, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // A new stage for each case, since the selection and m_KeepSelection would otherwise carry
        // over from one case to the next.
        Stage s;
        NSidedByFrame* shape = s.Shape({{10, 10}, {50, 10}, {50, 40}}, 1);
        // The offset makes local and window coordinates differ: vertex 1 is stored at x 50 but is
        // hit at 55. A hit test that left out the record's placement would miss it.
        shape->m_X = 5;
        if (c.selected)
            shape->GetVertexAt(1)->Select();
        int changed = 0, taken = c.taken;
        shape->SelectPointAt(c.flags, IntPoint{55, 10}, changed, taken);
        EXPECT_EQ(shape->GetVertexAt(1)->IsSelected(), c.staysSelected) << c.name;
        EXPECT_EQ(changed, c.changed) << c.name;
        EXPECT_EQ(taken, c.takenAfter) << c.name;
        EXPECT_EQ(s.main.m_KeepSelection, c.keep) << c.name;
        // The anchor is checked just for the cases in which this click selected the point. Its x
        // is 50 + 5 = 55, so it is a window position and not the stored coordinate.
        if (!c.selected && c.staysSelected) {
            // The drag starts from the point's window position.
            EXPECT_EQ(s.main.m_DragAnchorX, 55) << c.name;
            EXPECT_EQ(s.main.m_DragAnchorY, 10) << c.name;
        }
    }
}

TEST(PointSelection, PlainClickElsewhereDeselectsAndRecordsWithoutPointEditingAreSkipped)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{10, 10}, {50, 10}, {50, 40}}, 1);
    shape->GetVertexAt(0)->Select();
    int changed = 0, taken = 0;
    // Nothing lies at (300, 300). With Shift such a miss leaves the selection as it was and raises
    // m_KeepSelection; the plain click that follows at the same place clears the selection.
    shape->SelectPointAt(kShift, IntPoint{300, 300}, changed, taken);
    EXPECT_TRUE(shape->GetVertexAt(0)->IsSelected());
    EXPECT_EQ(s.main.m_KeepSelection, 1);
    shape->SelectPointAt(0, IntPoint{300, 300}, changed, taken);
    EXPECT_FALSE(shape->GetVertexAt(0)->IsSelected());
    EXPECT_EQ(changed, 1);

    shape->m_PointEditing = 0;
    changed = taken = 0;
    // The click falls exactly on vertex 0 and the rectangle below covers the whole shape, so both
    // would select something if the record still allowed point editing.
    shape->SelectPointAt(0, IntPoint{10, 10}, changed, taken);
    PixelRect all{0, 0, 500, 500};
    int added = 0;
    shape->SelectPointsInRect(0, all, changed, added);
    EXPECT_FALSE(shape->GetVertexAt(0)->IsSelected());
    EXPECT_EQ(changed + taken + added, 0);
}

TEST(PointSelection, TheRectangleSelectsThePointsInsideIt)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{10, 10}, {50, 10}, {50, 40}}, 1);
    shape->GetVertexAt(2)->Select();
    int changed = 0, added = 0;
    // The rectangle holds just (10, 10). Vertex 2 at (50, 40) was selected beforehand and lies
    // outside, so a rectangle without Shift replaces the old selection instead of adding to it.
    shape->SelectPointsInRect(0, PixelRect{0, 0, 30, 30}, changed, added);
    EXPECT_TRUE(shape->GetVertexAt(0)->IsSelected());
    EXPECT_FALSE(shape->GetVertexAt(1)->IsSelected());
    EXPECT_FALSE(shape->GetVertexAt(2)->IsSelected());
    EXPECT_EQ(added, 1);
    // `changed` is 1 although two points changed state, vertex 0 to selected and vertex 2 to
    // deselected. `added` is 1 for the one newly selected point.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(s.main.m_DragAnchorX, 10);

    // With Shift a point inside toggles off and the others stay.
    changed = added = 0;
    // Vertex 1 at (50, 10) is inside and not selected at this moment, so the toggle turns it on.
    // Vertex 0 at (10, 10) is outside and keeps the selection from the first rectangle.
    shape->SelectPointsInRect(kShift, PixelRect{40, 0, 60, 20}, changed, added);
    EXPECT_TRUE(shape->GetVertexAt(0)->IsSelected());
    EXPECT_TRUE(shape->GetVertexAt(1)->IsSelected());
}

TEST(PointSelection, ASymbolsRectangleMarksItsDrawingForThisInstance)
{
    SymbolStage s;
    // The drawing's (20, 0) lies at window (100 + 2 x 20, 0).
    int changed = 0, added = 0;
    // The rectangle is ten units wide around x 140, so it holds the shown position of vertex 1 and
    // no other corner. Vertex 0 shows at x 100 and stays unselected.
    s.instance->SelectPointsInRect(0, PixelRect{135, -5, 145, 5}, changed, added);
    EXPECT_TRUE(s.Drawing()->GetVertexAt(1)->IsSelected());
    EXPECT_FALSE(s.Drawing()->GetVertexAt(0)->IsSelected());
    // The selection is stored in the shared drawing, so two marks go with it: one on the holder,
    // saying that its points are in use, and one on the instance that is using them. The second
    // instance below is kept out while these are set.
    EXPECT_EQ(s.holder->m_PointMark, 1);
    EXPECT_EQ(s.instance->m_SymbolPointEditing, 1);

    // Another instance leaves the drawing alone while this one edits it.
    CNonTextByFrame other;
    other.SetShape(s.definition);
    changed = added = 0;
    // The rectangle is large enough to hold the whole drawing, so the zero result comes from the
    // marks and not from a miss.
    other.SelectPointsInRect(0, PixelRect{-500, -500, 500, 500}, changed, added);
    EXPECT_EQ(changed + added, 0);
    // The local record lets go of the shared definition before its own destructor runs, because
    // the stage still uses that definition afterwards.
    other.SetShape(nullptr);
}

TEST(PointSelection, OnlyOneSelectedPointHasAPosition)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{10, 10}, {50, 10}, {50, 40}}, 1);
    shape->m_X = 3;
    shape->m_Y = 4;
    int found = 0;
    float x = 0, y = 0;
    shape->GetVertexAt(1)->Select();
    // The position includes the record's placement: 50 + 3 = 53 and 10 + 4 = 14. `found` is passed
    // by reference, so the test sets it back to 0 before asking again.
    EXPECT_TRUE(shape->GetSelectedPointPosition(found, x, y));
    EXPECT_EQ(found, 1);
    EXPECT_FLOAT_EQ(x, 53);
    EXPECT_FLOAT_EQ(y, 14);
    shape->GetVertexAt(2)->Select();
    found = 0;
    EXPECT_FALSE(shape->GetSelectedPointPosition(found, x, y));
}

// ---- Editing points ----

// A selected record's bounds in stage units, whatever the view's scroll
// and zoom; a record that is not selected reports the unit placeholder.
TEST(PointEditing, DocumentBoundsAreInStageUnitsAtAnyZoom)
{
    for (const float zoom : {1.0f, 2.0f, 0.5f}) {
        Stage s;
        // Scroll and zoom are set to values that would show up in the result if the bounds were
        // left in window units. The expected numbers below are the path's own coordinates for each
        // zoom.
        s.main.m_ScrollOriginX = 120;
        s.main.m_ScrollOriginY = 40;
        s.main.m_Zoom = zoom;
        NSidedByFrame* path = s.Shape({{10, 20}, {110, 20}, {110, 70}}, 1);
        float l = 0, r = 0, t = 0, b = 0;
        path->GetDocumentBounds(l, r, t, b);
        EXPECT_EQ(std::vector<float>({l, r, t, b}), std::vector<float>({1, 1, 1, 1})) << zoom;
        path->Select();
        path->GetDocumentBounds(l, r, t, b);
        // The tolerance is two window pixels expressed in stage units: 2 at zoom 1, 1 at zoom 2
        // and 4 at zoom 0.5. Bounds that pass through whole pixels lose more stage units the
        // smaller the zoom is.
        EXPECT_NEAR(l, 10, 2.0 / zoom) << zoom;
        EXPECT_NEAR(r, 110, 2.0 / zoom) << zoom;
        EXPECT_NEAR(t, 20, 2.0 / zoom) << zoom;
        EXPECT_NEAR(b, 70, 2.0 / zoom) << zoom;
    }
}

// One open path chosen: each selected open path, and in point mode each
// selected end point of one, flips the answer; closed paths do not count.
TEST(PointEditing, ASingleOpenPathIsSelectedAfterOneHitNotTwo)
{
    // `selected` selects the path as a whole, while `points` selects single vertices without
    // selecting the path. Both can be set for one path, and in point mode they then count as
    // separate hits.
    struct Path {
        int closed;
        bool selected;
        std::vector<int> points;  // selected vertices
    };
    const struct {
        const char* name;
        bool pointMode;
        std::vector<Path> paths;
        bool single;
    } cases[] = {
        {"one selected open path", false, {{0, true, {}}}, true},
        {"two selected open paths", false, {{0, true, {}}, {0, true, {}}}, false},
        {"a closed path beside", false, {{0, true, {}}, {1, true, {}}}, true},
        {"only closed", false, {{1, true, {}}}, false},
        {"nothing selected", false, {{0, false, {}}}, false},
        {"points ignored outside point mode", false, {{0, false, {0}}}, false},
        {"first point in point mode", true, {{0, false, {0}}}, true},
        {"both ends in point mode", true, {{0, false, {0, 2}}}, false},
        {"a middle point in point mode", true, {{0, false, {1}}}, false},
        {"selected path and its end: back to none", true, {{0, true, {2}}}, false},
        {"end points of two paths", true, {{0, false, {0}}, {0, false, {2}}}, false},
    };
    // The answer starts as false and each hit inverts it. In point mode with vertices 0 and 2
    // selected it goes false, true, false, so one path with both ends selected gives the same
    // answer as two selected paths.
    for (const auto& c : cases) {
        Stage s;
        s.main.m_PointEditMode = c.pointMode ? 1 : 0;
        for (const Path& p : c.paths) {
            // Each path has three points, so vertices 0 and 2 are its ends and vertex 1 is the
            // middle point that does not count.
            NSidedByFrame* path = s.Shape({{0, 0}, {50, 20}, {100, 0}}, p.closed);
            if (p.selected)
                path->Select();
            for (int v : p.points)
                path->GetVertexAt(v)->Select();
        }
        EXPECT_EQ(s.frame->HasSingleOpenPathSelected(), c.single) << c.name;
    }
}

TEST(PointEditing, PathsExtendFromTheNearerEndAndATieTakesTheFirst)
{
    // `selectedPoint` of -1 means that no vertex is selected. The tie case clicks (50, 50), which
    // is equally far from (0, 0) and (100, 0), about 70.7 each, and the first end wins. A selected
    // end point decides by itself: the click at (95, 5) still extends from the start when vertex 0
    // is selected.
    struct Case {
        const char* name;
        bool wholeSelected;
        int selectedPoint;
        IntPoint click;
        int extended;
        bool fromEnd;
    } cases[] = {
        {"tie", true, -1, {50, 50}, 1, false},
        {"nearer the end", true, -1, {95, 5}, 1, true},
        {"first point selected", false, 0, {95, 5}, 1, false},
        {"last point selected", false, 2, {0, 0}, 1, true},
        {"nothing selected", false, -1, {0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        Stage s;
        NSidedByFrame* path = s.Shape({{0, 0}, {50, 20}, {100, 0}}, 0);
        if (c.wholeSelected)
            path->Select();
        if (c.selectedPoint >= 0)
            path->GetVertexAt(c.selectedPoint)->Select();
        // CanExtendPath is asked first because ExtendPath changes the path. Both must give the
        // same answer, so that a tool which asks beforehand is not refused afterwards.
        EXPECT_EQ(path->CanExtendPath(), c.extended) << c.name;
        ASSERT_EQ(path->ExtendPath(c.click), c.extended) << c.name;
        if (!c.extended)
            continue;
        ASSERT_EQ(path->GetVertexCount(), 4) << c.name;
        // The new point is expected at index 3 when the path grows from its last point and at
        // index 0 when it grows from its first. In the second case the old vertices all move up by
        // one index.
        const CVertexByFrame* added = path->GetVertexAt(c.fromEnd ? 3 : 0);
        EXPECT_FLOAT_EQ(added->GetX(), static_cast<float>(c.click.x)) << c.name;
    }
    Stage s;
    NSidedByFrame* closed = s.Shape({{0, 0}, {50, 20}, {100, 0}}, 1);
    closed->Select();
    EXPECT_EQ(closed->CanExtendPath(), 0);
    EXPECT_EQ(closed->ExtendPath(IntPoint{0, 0}), 0);
}

TEST(PointEditing, BendingTurnsAStraightSegmentIntoACurveOnce)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{0, 0}, {100, 0}, {100, 100}}, 1);
    ASSERT_EQ(shape->IsStraightSegmentAt(IntPoint{50, 0}), 1);
    ASSERT_EQ(shape->BendSegmentAt(IntPoint{50, 0}), 1);
    // The segment from vertex 0 to vertex 1 is stored on its end point, so vertex 1 is the one
    // that becomes a curve. Its control point takes the clicked x of 50.
    const CVertexByFrame* bent = shape->GetVertexAt(1);
    ASSERT_TRUE(bent->IsCurve());
    EXPECT_FLOAT_EQ(bent->GetControlX(), 50);
    EXPECT_EQ(shape->IsStraightSegmentAt(IntPoint{50, 0}), 0);
    // The right side from (100, 0) to (100, 100) is still hit at its middle, so bending one
    // segment leaves its neighbour in place.
    EXPECT_EQ(shape->IsSegmentAt(IntPoint{100, 50}), 1);

    // A curve point's control handle turns it back into a line point.
    EXPECT_EQ(shape->IsPointAt(IntPoint{50, 0}), 1);
    ASSERT_EQ(shape->ConvertPointAt(IntPoint{50, 0}), 1);
    EXPECT_FALSE(shape->GetVertexAt(1)->IsCurve());
}

TEST(PointEditing, AnInsertedPointIsRememberedForTheDrag)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{0, 0}, {100, 0}, {100, 100}}, 1);
    // The click at (40, 0) lies on the segment between vertices 0 and 1. The new point takes index
    // 1 and the old vertices 1 and 2 become 2 and 3.
    ASSERT_EQ(shape->InsertPointAt(IntPoint{40, 0}, IntPoint{}, 1.0f), 1);
    ASSERT_EQ(shape->GetVertexCount(), 4);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetX(), 40);
    EXPECT_EQ(s.main.m_InsertedDefinition, shape->GetShape());
    EXPECT_EQ(s.main.m_InsertedVertexParent, shape->GetVertexAt(1)->GetParent());

    // A second record of the definition takes the new point too; another
    // definition's record does not.
    auto twin = std::unique_ptr<ShapeByFrame>(shape->Clone());
    // A null definition does not match the clone's own, so the call adds nothing and returns 0.
    EXPECT_EQ(twin->AddVertexIfDefinition(nullptr, s.main.m_InsertedVertexParent), 0);

    // Only selected shapes while the tools edit their points only.
    s.main.m_EditSelectedPointsOnly = 1;
    // Neither the shape nor a point of it is selected here, so a click on its right side inserts
    // nothing and even its corner at (0, 0) is no longer reported as a point.
    EXPECT_EQ(shape->InsertPointAt(IntPoint{100, 40}, IntPoint{}, 1.0f), 0);
    EXPECT_EQ(shape->IsPointAt(IntPoint{0, 0}), 0);
}

TEST(PointEditing, ASymbolsPointsChangeInItsDrawingAfterOneQuestion)
{
    SymbolStage s;
    // The answer has to be in place before the command runs, because the question is asked from
    // inside the delete call.
    s.messages.Answer(platform::IDYES);
    // Nothing lies at the instance's own coordinates; the drawing's
    // corner (20, 20) shows at (140, 20).
    EXPECT_EQ(s.instance->IsPointAt(IntPoint{20, 20}), 0);
    EXPECT_EQ(s.instance->IsPointAt(IntPoint{140, 20}), 1);
    ASSERT_EQ(s.instance->DeletePointAt(IntPoint{140, 20}), 1);
    int kept = 1;
    // The two delete calls share the one Yes. Afterwards a single corner is gone from the drawing
    // and a single message has been shown, so the second call neither asked again nor removed
    // another point.
    s.instance->DeleteSelectedPoints(kept);
    EXPECT_EQ(s.Drawing()->GetVertexCount(), 3);
    EXPECT_EQ(s.messages.shown.size(), 1u);
    // One change of the shared drawing per command.
    EXPECT_EQ(s.instance->DeletePointAt(IntPoint{100, 0}), 0);

    // A separate stage, since the first one already holds a Yes and a changed drawing. It is
    // declared later and so destroyed first, which unwinds its scoped host and window state before
    // those of the first stage.
    SymbolStage declined;
    declined.messages.Answer(platform::IDNO);
    EXPECT_EQ(declined.instance->DeletePointAt(IntPoint{140, 20}), 0);
    EXPECT_EQ(declined.Drawing()->GetVertexCount(), 4);
    EXPECT_EQ(declined.main.m_ChangeAllAnswer, 0);
}

TEST(PointEditing, PointMovesStartFromTheStateBeforeTheDrag)
{
    SymbolStage s;
    NSidedByFrame* shape = s.Shape({{0, 0}, {100, 0}, {100, 100}}, 1);
    auto start = std::unique_ptr<ShapeByFrame>(shape->Clone());
    // An index of -1 is refused with 0 and moves nothing, so the next move still starts from
    // unchanged points.
    EXPECT_EQ(shape->MovePointBy(*start, -1, 10, 10, 1.0f), 0);
    ASSERT_EQ(shape->MovePointBy(*start, 1, 10, 6, 2.0f), 1);
    // The drag distance is divided by the zoom given as the last argument: 100 + 10 / 2 = 105 and
    // 0 + 6 / 2 = 3. It is added to the point in `start`, so repeated calls during one drag do not
    // add up.
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetX(), 105);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetY(), 3);

    // The symbol moves its drawing's point, back through its terms, from
    // the drawing as it was before the drag.
    ASSERT_EQ(s.instance->MovePointBy(*start, 1, 10, 6, 1.0f), 1);
    // The drawing's point starts at (20, 0). The instance is stretched by 2 across, so 10 window
    // units become 5 and x ends at 25, while y takes the full 6. The `start` passed in belongs to
    // another shape, with this point at x 100, and does not affect the result.
    EXPECT_FLOAT_EQ(s.Drawing()->GetVertexAt(1)->GetX(), 25);
    EXPECT_FLOAT_EQ(s.Drawing()->GetVertexAt(1)->GetY(), 6);

    // Without an earlier state there is nothing to start from.
    s.holder->DeleteOtherStates();
    EXPECT_EQ(s.instance->MovePointBy(*start, 1, 10, 6, 1.0f), 0);
}

// ---- Text conversion ----

// A font of line height 60 with "A" and "B" (20 by 30 boxes on the
// baseline, advance 25), a blank of advance 10 and an apostrophe; and a
// selected text record of size 51 (scale 1) at (5, 7).
struct TextStage : Stage {
    TextStage()
    {
        font = new CShapeFont("Test Sans", 400, 0, 0, 0);
        font->SetLineHeight(60);
        movie.AddShapeFont(font);
        // The three glyphs share one box, so differences in the results come from the layout
        // alone. The box has four points and no closing one, which lets the outline test see the
        // fifth point that the conversion adds.
        for (const char letter : {'A', 'B', '\''}) {
            auto* definition = new CGlyphParent(std::string(1, letter));
            movie.AddCharGlyphParent(definition);
            auto* glyph = new CCharGlyph(definition, letter, 0, 0, 0, 1);
            glyph->AddLineVertex(0, -30, 1);
            glyph->AddLineVertex(20, -30, 0);
            glyph->AddLineVertex(20, 0, 0);
            glyph->AddLineVertex(0, 0, 0);
            // The advance of 25 is wider than the 20 wide box, so a layout that used the drawn
            // width instead of the advance would put the next letter 5 units too far left.
            glyph->m_fWidth = 25;
            font->AddGlyph(glyph);
        }
        auto* blankDefinition = new CGlyphParent("space");
        movie.AddCharGlyphParent(blankDefinition);
        // The blank gets an advance but no vertices. It moves the pen without leaving anything to
        // draw, which the conversions have to cope with.
        auto* blank = new CCharGlyph(blankDefinition, ' ', 0, 0, 0, 1);
        blank->m_fWidth = 10;
        font->AddGlyph(blank);
    }
    CTextByFrame* Text(const std::string& content)
    {
        auto* text = new CShapeText(content, content, font, 51, 0);
        text->m_Visible = 1;
        movie.AddShapeParent(text);
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = 5;
        record->m_Y = 7;
        record->m_BodyColor = 0x123456;
        // Both conversions skip a record that is not selected, so the helper selects it, and the
        // test for the unselected case has to undo this.
        record->Select();
        frame->AddShape(record);
        return record;
    }
    // The records the frame gained after the first `before`.
    std::vector<ShapeByFrame*> Added(int before) const
    {
        std::vector<ShapeByFrame*> added;
        // Relies on new records being appended behind the existing ones. A caller passes the
        // number of records that were there before the conversion, so 1 skips the text itself.
        for (int i = before; i < frame->GetShapeCount(); ++i)
            added.push_back(frame->GetShapeAt(i));
        return added;
    }
    CShapeFont* font = nullptr;
};

TEST(TextConversion, TwoLinesBecomeOneShapeNamedOnOneLine)
{
    TextStage s;
    CTextByFrame* text = s.Text("A\r\nB");
    ASSERT_EQ(text->ConvertTextToOutline(*s.frame), 1);
    const auto added = s.Added(1);
    ASSERT_EQ(added.size(), 1u);
    auto* shape = dynamic_cast<NSidedByFrame*>(added[0]);
    ASSERT_NE(shape, nullptr);
    // The line break inside the text, two characters long, becomes a single space in the name.
    EXPECT_EQ(shape->GetShape()->Name(), "A B");
    EXPECT_EQ(shape->GetBodyColor(), 0x123456u);
    EXPECT_FLOAT_EQ(shape->m_X, 5);
    EXPECT_TRUE(shape->IsSelected());
    // Each box closes on its first point: five points a letter, B's one
    // line (60) lower at the start of the line.
    ASSERT_EQ(shape->GetVertexCount(), 10);
    // Vertex 5 is the first point of B and starts a second contour in the same shape. Its y is -30
    // + 60 = 30, one line height below A, and its x is back at 0. These values are relative to the
    // record, which keeps the text's own position of 5.
    EXPECT_TRUE(shape->GetVertexAt(5)->IsRestart());
    EXPECT_FLOAT_EQ(shape->GetVertexAt(5)->GetX(), 0);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(5)->GetY(), 30);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(4)->GetY(), -30);
    // The text itself stays for the key frame to remove.
    EXPECT_EQ(s.frame->GetShapeAt(0), text);
}

TEST(TextConversion, ABlankAloneMakesNothing)
{
    TextStage s;
    // The two commands report a blank differently: the outline conversion returns 1 for the
    // selected text, while breaking into letters returns 0 because no letter came out. Neither
    // adds a record, so the count of 2 is the two texts themselves.
    EXPECT_EQ(s.Text(" ")->ConvertTextToOutline(*s.frame), 1);
    EXPECT_EQ(s.Text(" ")->BreakTextIntoLetters(*s.frame), 0);
    EXPECT_EQ(s.frame->GetShapeCount(), 2);

    CTextByFrame* unselected = s.Text("AB");
    unselected->Deselect();
    EXPECT_EQ(unselected->ConvertTextToOutline(*s.frame), 0);
    EXPECT_EQ(unselected->BreakTextIntoLetters(*s.frame), 0);
}

TEST(TextConversion, LettersAreNamedAndPlacedAlongThePen)
{
    TextStage s;
    CTextByFrame* text = s.Text("A 'B");
    ASSERT_EQ(text->BreakTextIntoLetters(*s.frame), 1);
    const auto added = s.Added(1);
    ASSERT_EQ(added.size(), 3u);
    // The pen starts at the text's x of 5. A advances it by 25 to 30 and the blank by 10 to 40,
    // where the quote stands; the quote advances it by 25 to 65 for B. Four characters give three
    // records, since the blank makes none.
    const struct {
        const char* name;
        float x;
    } expected[] = {{"A", 5}, {"single quote", 40}, {"B", 65}};
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i]->GetShape()->Name(), expected[i].name);
        EXPECT_FLOAT_EQ(added[i]->m_X, expected[i].x) << expected[i].name;
        EXPECT_FLOAT_EQ(added[i]->m_Y, 7);
        EXPECT_EQ(added[i]->GetBodyColor(), 0x123456u);
    }
}

// ---- Pickers ----

TEST(Pickers, TheColourComesFromTheShapeOrFromTheScreenOverABitmapFill)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 1);
    shape->m_BodyTransparency = 30;
    CColorPickPage page;
    EXPECT_EQ(shape->PickColor(IntPoint{100, 100}, page), 0);
    // The click at (20, 20) is inside the square, so the page takes the shape's own body colour
    // and transparency and redraws its sample once. The click outside, just before, returned 0.
    ASSERT_EQ(shape->PickColor(IntPoint{20, 20}, page), 1);
    EXPECT_EQ(page.m_Color, 0x00FF00u);
    EXPECT_EQ(page.m_Transparency, 30);
    EXPECT_EQ(page.m_SampleRedraws, 1);

    CShapeBitmap bitmap;
    shape->GetShape()->SetFillBitmap(&bitmap);
    CDibSurface screen;
    ASSERT_TRUE(screen.Create(50, 50));
    screen.SetPixelRGB(20, 20, 0x336699);
    // No screen to read: the page keeps what it had.
    EXPECT_EQ(shape->PickColor(IntPoint{20, 20}, page), 1);
    EXPECT_EQ(page.m_Color, 0x00FF00u);
    s.main.m_PresentedSurface = &screen;
    // With a surface to read, the colour comes from the pixel under the click. The transparency of
    // 30 picked earlier is replaced by 0 and not carried over to the sampled colour.
    EXPECT_EQ(shape->PickColor(IntPoint{20, 20}, page), 1);
    EXPECT_EQ(page.m_Color, 0x336699u);
    EXPECT_EQ(page.m_Transparency, 0);
    // The bitmap is a local object and is destroyed before the stage, so the definition must let
    // go of it here. Otherwise the stage would empty its movie while a definition still pointed to
    // a dead bitmap.
    shape->GetShape()->SetFillBitmap(nullptr);
}

TEST(Pickers, TheGradientFillsTheDialogWithItsBands)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 1);
    CGradientPickPage page;
    // A return of 1 means that the shape was hit, not that it had a gradient. Without one the page
    // is left alone, as m_Focused staying 0 shows.
    EXPECT_EQ(shape->PickGradient(IntPoint{20, 20}, page), 1);
    EXPECT_EQ(page.m_Focused, 0);

    auto* gradient = new CGradient;
    gradient->m_Linear = 0;
    gradient->m_ScaleX = 2;
    // The two bands differ in position, colour and transparency, so a value taken from the wrong
    // band would show in the checks below.
    for (const auto& [position, color, transparency] :
        {std::tuple{0.0f, 0x0000FFu, 255}, std::tuple{1.0f, 0xFFFFFFu, 0}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = color;
        band->m_Transparency = transparency;
        gradient->AddBand(std::move(band));
    }
    shape->SetGradient(gradient);
    ASSERT_EQ(shape->PickGradient(IntPoint{20, 20}, page), 1);
    EXPECT_EQ(page.m_Radial, 1);
    EXPECT_FLOAT_EQ(page.m_Matrix[2], 2);
    ASSERT_EQ(page.m_Markers.size(), 2u);
    EXPECT_EQ(page.m_CurrentMarker, 0);
    // The first band becomes the current marker and fills the fields. Its colour 0x0000FF gives
    // 255 in the first field and 0 in the second, so red is the lowest byte, as in a COLORREF. Its
    // transparency of 255 appears as 100, on a percent scale.
    EXPECT_EQ(page.m_SampleColor, 0x0000FFu);
    EXPECT_EQ(page.m_Fields[0], "255");
    EXPECT_EQ(page.m_Fields[1], "0");
    EXPECT_EQ(page.m_Fields[3], "100");
}

// ---- Bones ----

// A skeleton of one two-point bone from (0, 0) to (100, 0).
struct BoneStage : Stage {
    BoneStage()
    {
        auto* boneDefinition = new NSidedShape("bone", 0);
        movie.AddShapeParent(boneDefinition);
        bone = new CBonesByFrame(boneDefinition);
        bone->AddLineVertex(0, 0, 1);
        bone->AddLineVertex(100, 0, 0);
        skeleton.AddBone(bone);
    }
    // As a member of the derived struct, the skeleton is destroyed before the base destructor
    // empties the movie. The bone's definition, which the movie holds, is therefore still there
    // when the skeleton goes.
    CSkeleton skeleton;
    CBonesByFrame* bone = nullptr;
    CShapeFootPrint open;
};

TEST(BoneBindings, EachPointFollowsItsTwoNearestBonePoints)
{
    BoneStage s;
    NSidedByFrame* shape = s.Shape({{10, 10}, {90, 10}, {90, 30}}, 1);
    // The point (10, 10) is about 14 from the bone point at (0, 0) and about 91 from the one at
    // (100, 0), so they become its first and second anchor. For (90, 10) the order is reversed.
    // Each straight point makes one mapping, in vertex order.
    shape->BindPointsToBones(&s.skeleton, s.open, 0, 0);
    ASSERT_EQ(s.skeleton.GetMappingCount(), 3);
    const CBonesMapping* first = s.skeleton.GetMappingAt(0);
    EXPECT_EQ(first->m_Point, shape->GetVertexAt(0));
    EXPECT_EQ(first->m_FirstAnchor, s.bone->GetVertexAt(0));
    EXPECT_EQ(first->m_SecondAnchor, s.bone->GetVertexAt(1));
    EXPECT_EQ(first->m_Shape, shape);
    EXPECT_EQ(s.skeleton.GetMappingAt(1)->m_FirstAnchor, s.bone->GetVertexAt(1));

    // Marks follow the selected points; the bindings of a point go with it.
    shape->GetVertexAt(0)->Select();
    shape->MarkBoundBonePoints(&s.skeleton);
    // The two marks keep the roles apart: the nearest bone point of the selected vertex gets the
    // first mark and the other one gets the second.
    EXPECT_EQ(s.bone->GetVertexAt(0)->m_bFirstBound, 1);
    EXPECT_EQ(s.bone->GetVertexAt(1)->m_bSecondBound, 1);
    ShapeByFrame::ClearBonePointMarks(&s.skeleton);
    EXPECT_EQ(s.bone->GetVertexAt(0)->m_bFirstBound, 0);
    // Removing by point takes the one mapping of vertex 0 and leaves those of the other two.
    // Removing by shape then takes the rest.
    ShapeByFrame::RemoveBindingsOfPoint(&s.skeleton, shape->GetVertexAt(0));
    EXPECT_EQ(s.skeleton.GetMappingCount(), 2);
    ShapeByFrame::RemoveBindingsOf(&s.skeleton, shape);
    EXPECT_EQ(s.skeleton.GetMappingCount(), 0);
}

TEST(BoneBindings, ALoneBonePointServesTwiceAndCurvesGetTwoBindings)
{
    BoneStage s;
    // Leaves the bone with its point at (0, 0) alone, so there is no second nearest point. The
    // same point is then used for both anchors instead of leaving one empty.
    s.bone->RemoveLastVertex();
    auto* definition = new NSidedShape("C", 1);
    s.movie.AddShapeParent(definition);
    NSidedByFrame curve(definition, 0, 1, 0, 1);
    curve.AddCurveVertex(10, 10, 5, 5, 1);
    curve.BindPointsToBones(&s.skeleton, s.open, 0, 0);
    // One curve vertex gives two mappings: the first for the point itself and the second, with
    // IsSpline true, for its control point.
    ASSERT_EQ(s.skeleton.GetMappingCount(), 2);
    EXPECT_FALSE(s.skeleton.GetMappingAt(0)->IsSpline());
    EXPECT_TRUE(s.skeleton.GetMappingAt(1)->IsSpline());
    EXPECT_EQ(s.skeleton.GetMappingAt(0)->m_FirstAnchor, s.skeleton.GetMappingAt(0)->m_SecondAnchor);

    // A straight point in its place rebuilds the control-point binding.
    auto* parent = new CLineVertexParent(0);
    definition->AddVertexParent(parent);
    CLineVertexByFrame straight(parent, 10, 10);
    // The replacement has no control point, so the second mapping stops being a spline one and now
    // refers to the new vertex.
    ShapeByFrame::ReplaceBoundPoint(&s.skeleton, curve.GetVertexAt(0), &straight);
    EXPECT_FALSE(s.skeleton.GetMappingAt(1)->IsSpline());
    EXPECT_EQ(s.skeleton.GetMappingAt(1)->m_Point, &straight);
    // The mappings refer to a local vertex that is destroyed before the skeleton, so they are
    // removed while the vertex still exists.
    ShapeByFrame::RemoveBindingsOfPoint(&s.skeleton, &straight);
}

// ---- Groups ----

// A group in the frame holding a rectangle and a nested group of one more.
struct GroupStage : Stage {
    GroupStage()
    {
        group = new CShapeGroup(GroupDefinition("G1"));
        plain = Shape({{0, 0}, {10, 0}, {10, 10}}, 1);
        inner = Shape({{20, 0}, {30, 0}, {30, 10}}, 1);
        nested = new CShapeGroup(GroupDefinition("G2"));
        // The frame holds the outer group only.
        frame->Shapes().RemoveAll();
        // The rectangles were put into the frame by Shape and have just been taken out again.
        // RemoveAll drops the pointers without deleting the records, which is why they can be
        // handed to the groups here. Left in the frame, each would have two holders.
        nested->AddChild(inner);
        group->AddChild(plain);
        group->AddChild(nested);
        frame->AddShape(group);
    }
    CShapeGroupParent* GroupDefinition(const std::string& name)
    {
        auto* definition = new CShapeGroupParent(name);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        return definition;
    }
    CShapeGroup* group = nullptr;
    CShapeGroup* nested = nullptr;
    NSidedByFrame* plain = nullptr;
    NSidedByFrame* inner = nullptr;
};

TEST(GroupChildren, AnEmptiedNestedGroupGoesAndTheLastChildTakesTheGroup)
{
    GroupStage s;
    s.inner->Select();
    // Selecting the one child of the nested group empties that group, and the outer group then
    // drops it as well. The result is 0 while the outer group still has its plain child.
    EXPECT_EQ(s.group->RemoveSelectedChildren(), 0);
    ASSERT_EQ(s.group->GetChildCount(), 1);
    EXPECT_EQ(s.group->GetChildAt(0), s.plain);

    // The key frame deletes a group once nothing is left in it.
    s.plain->Select();
    // The group itself is not selected; its last child is. The records may be gone after this
    // call, so the test looks only at the frame's count.
    s.frame->DeleteSelectedShapes();
    EXPECT_EQ(s.frame->GetShapeCount(), 0);
}

TEST(GroupChildren, ANewRecordReplacesThePlainChildOfItsDefinition)
{
    GroupStage s;
    // The clone shares its definition with `inner`, and that is how the search finds the child to
    // replace, even one level down in the nested group. After a result of 1 the group holds the
    // new record, and `inner` should no longer be used.
    auto* replacement = static_cast<ShapeByFrame*>(s.inner->Clone());
    replacement->m_X = 9;
    ASSERT_EQ(s.group->IsChildRedundant(replacement), 1);
    EXPECT_EQ(s.nested->GetChildAt(0), replacement);
    EXPECT_EQ(s.nested->GetChildCount(), 1);

    auto* stranger = new NSidedByFrame;
    EXPECT_EQ(s.group->IsChildRedundant(stranger), 0);
    // A result of 0 means that no group took the record, so it still belongs to the caller, who
    // has to delete it.
    delete stranger;
}

TEST(GroupChildren, TheButtonClipBorrowsTheChildren)
{
    GroupStage s;
    // The clip is a new object that the caller must delete, while the records in its key frame are
    // the group's own and not copies, as the pointer comparison below shows.
    std::unique_ptr<CShapeParent> clip(s.group->FindChildFor());
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->Name().find("_grpbtn"), std::string::npos);
    CVKeyFrame* frame = clip->GetMovie()->GetKeyFrame(0);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetShapeCount(), 2);
    EXPECT_EQ(frame->GetShapeAt(0), s.plain);
    // Destroying the clip here, before the group is read again, tests the borrowing: if the clip
    // deleted its shapes, the group would be left with dead children.
    clip.reset();
    // The group keeps its children.
    EXPECT_EQ(s.group->GetChildAt(0), s.plain);
    EXPECT_EQ(s.plain->GetVertexCount(), 3);
}

// ---- Export schedule and effect lists ----

std::unique_ptr<CAction> Action(const char* tag)
{
    // Wraps the raw pointer from the factory, so an action that is not handed on is freed. Callers
    // use release() when they pass it to AddAction.
    return std::unique_ptr<CAction>(CreateActionForTag(tag));
}

TEST(FrameSounds, AButtonSoundRunsUntilItEndsOrAStopAction)
{
    SymbolStage s;
    CSwfSound sound;
    sound.m_fDuration = 2.0f;
    s.definition->SetOverSound(&sound);
    CFrameSoundSchedule schedule;
    schedule.m_Rows.resize(6);
    // Entry 0 of row 2 is taken already: the sound moves to entry 1.
    schedule.m_Rows[2].m_Kinds[0] = 9;
    // Two seconds at one frame a second start in row 1 with kind 1 and run on through rows 2 and 3
    // with kind 2. Entry 0 is free in row 1, yet the sound uses entry 1 there too, so one sound
    // keeps the same entry in all its rows.
    s.instance->ScheduleEffects(schedule, 1, 1.0f);
    const int expected[] = {0, 1, 2, 2, 0, 0};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(schedule.m_Rows[static_cast<size_t>(r)].m_Kinds[1], expected[r]) << "row " << r;
    EXPECT_EQ(schedule.m_Rows[1].m_Definitions[1], s.definition);
    // Once per pass.
    schedule.m_Rows[5].m_Kinds[1] = 0;
    // The first call left a mark on the definition, so this second one books nothing, although row
    // 4 is free. Clearing m_ChangeMark below starts a new pass.
    s.instance->ScheduleEffects(schedule, 4, 1.0f);
    EXPECT_EQ(schedule.m_Rows[4].m_Kinds[0], 0);

    // At no frame rate the sound lasts to the end, or to a stop action.
    s.definition->m_ChangeMark = 0;
    CFrameSoundSchedule endless;
    endless.m_Rows.resize(5);
    auto stopFrame = std::unique_ptr<CVKeyFrame>(CVKeyFrame::CreateEmpty());
    stopFrame->AddAction(Action("$sts$").release());
    endless.m_Rows[3].m_KeyFrame = stopFrame.get();
    // A rate of 0 gives no length to count, so the sound runs on from row 0 until something stops
    // it. Row 2 still carries it, and row 3, whose key frame holds the stop action, does not.
    s.instance->ScheduleEffects(endless, 0, 0.0f);
    EXPECT_EQ(endless.m_Rows[2].m_Kinds[0], 2);
    EXPECT_EQ(endless.m_Rows[3].m_Kinds[0], 0);
    // The sound is a local object that is destroyed before the stage, so the definition has to let
    // go of it first.
    s.definition->SetOverSound(nullptr);
}

TEST(FrameSounds, GoToActionsAreBookedAsJumpsBackOrForward)
{
    SymbolStage s;
    // Scheduling happens at row 2. The two frame jumps differ in their last value alone: target 0
    // lies before row 2 and is booked as 11, the kind for going back, while target 5 lies after it
    // and is booked as 12, even though the schedule has just three rows.
    const struct {
        const char* field;
        CGoToFrame action;
        int kind;
    } cases[] = {{"$bp$", {true, false, true, false, 0}, 11},
                 {"$bn$", {true, false, false, true, 0}, 12},
                 {"$kf$", {true, true, false, false, 0}, 11},
                 {"$kf$", {true, true, false, false, 5}, 12}};
    // The cases are constant local objects, so the definition gets a copy of each that can outlive
    // them.
    for (const auto& c : cases)
        s.definition->AddAction(c.action.Clone());
    s.definition->AddAction(Action("$stm$").release());
    CFrameSoundSchedule schedule;
    schedule.m_Rows.resize(3);
    s.instance->ScheduleEffects(schedule, 2, 12.0f);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(schedule.m_Rows[2].m_Kinds[i], cases[i].kind) << cases[i].field;
    // The actions fill the entries of the row in the order in which they were added. The four
    // jumps take entries 0 to 3, which leaves entry 4 for the last action.
    EXPECT_EQ(schedule.m_Rows[2].m_Kinds[4], 4);
    EXPECT_EQ(s.definition->m_ChangeMark, 1);
}

TEST(EffectLists, TheTypedListsLoseTheirFirstEffect)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{0, 0}, {10, 0}, {10, 10}}, 1);
    CShapeParent& d = *shape->GetShape();
    // The effects are stored on the definition, not on the record. FindHeldKind is dereferenced
    // directly, so the tag has to be one that it knows.
    d.AddFilterEffectV8(new CHeldEffect(*FindHeldKind("$blr$")));
    d.AddFilterEffectV8(new CHeldEffect(*FindHeldKind("$glf$")));
    EXPECT_EQ(shape->RemoveFilterV8(), 0);
    shape->Select();
    // The same call returned 0 before the shape was selected. Now it takes the effect added first,
    // and the glow that was second moves to index 0.
    EXPECT_EQ(shape->RemoveFilterV8(), 1);
    ASSERT_EQ(d.GetFilterEffectV8Count(), 1);
    EXPECT_EQ(d.GetFilterEffectV8At<CHeldEffect>(0)->GetDisplayName(), "CGlowFilter");
    EXPECT_EQ(shape->RemoveCssEffect(), 0);
    EXPECT_EQ(s.host.m_Modified, 1);

    // Transitions kept as records answer their kind tests too.
    d.AddTransition(new CHeldEffect(*FindHeldKind("$exp$")));
    d.AddTransition(new CHeldEffect(*FindHeldKind("$fai$")));
    // The fade in was added second, behind the expand, so it is found by its kind and not by its
    // place in the list.
    EXPECT_EQ(shape->RemoveFadeIn(), 1);
    EXPECT_EQ(d.GetTransitionCount(), 1);
}

TEST(EffectCommands, AnAddedEffectLengthensTheTimelineToShowIt)
{
    Stage s;
    // Five key frames; the object shows in the last three.
    NSidedByFrame* shape = s.Shape({{0, 0}, {10, 0}, {10, 10}}, 1);
    s.frame->Shapes().RemoveAll();
    for (int k = 0; k < 4; ++k)
        s.movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
    // The shape was taken out of frame 0 above without being deleted, so the same record can start
    // in frame 2. The clones in frames 3 and 4 share its definition and therefore its transitions.
    s.movie.GetKeyFrame(2)->AddShape(shape);
    s.movie.GetKeyFrame(3)->AddShape(static_cast<ShapeByFrame*>(shape->Clone()));
    s.movie.GetKeyFrame(4)->AddShape(static_cast<ShapeByFrame*>(shape->Clone()));
    shape->Select();
    ASSERT_EQ(shape->AddExpand(10, 1), 1);
    ASSERT_EQ(s.main.m_InsertedFrames.size(), 1u);
    // The pair begins with 4, the index of the last key frame in which the object shows. Three
    // frames are too few for an expand of ten, so frames are inserted there.
    EXPECT_EQ(s.main.m_InsertedFrames[0], std::make_pair(4, 8));
    CShapeParent& d = *shape->GetShape();
    ASSERT_EQ(d.GetTransitionCount(), 1);
    EXPECT_TRUE(d.GetTransitionAt(0)->IsExpand());
    EXPECT_EQ(d.GetTransitionAt(0)->GetKeyFrameCount(), 10);

    // A second expand changes nothing; retiming reaches the one there is.
    s.host.m_Modified = 0;
    EXPECT_EQ(shape->AddExpand(3, 0), 0);
    EXPECT_EQ(s.host.m_Modified, 0);
    // There is no fade in to retime, so nothing changes and the movie is not marked as modified.
    // The expand below exists, so it is retimed and the movie is marked.
    EXPECT_EQ(shape->SetFadeInTiming(4, 0), 0);
    EXPECT_EQ(s.host.m_Modified, 0);
    EXPECT_EQ(shape->SetExpandTiming(4, 0), 1);
    EXPECT_EQ(d.GetTransitionAt(0)->GetKeyFrameCount(), 4);
    EXPECT_EQ(s.host.m_Modified, 1);

    // The marked forms go by the definition's change mark.
    shape->Deselect();
    EXPECT_EQ(shape->AddSpin(2, 90), 0);
    d.m_ChangeMark = 1;
    // The shape is not selected, so the plain form was refused just before. This form looks at the
    // definition's mark instead and adds the spin.
    EXPECT_EQ(shape->AddSpinIfMarked(2, 90), 1);
    EXPECT_TRUE(d.GetSpinRotateEffectAt(0)->IsSpin());
    d.m_ChangeMark = 0;
}

TEST(GroupTransforms, ChildrenFollowTheSourceGroupsChildren)
{
    GroupStage s;
    std::unique_ptr<ShapeByFrame> twin(s.group->Clone());
    ASSERT_EQ(twin->GetChildCount(), 2);
    twin->GetChildAt(0)->m_X = 7;
    // Children are paired by index and the offset (3, 1) is added to the other group's placement.
    // The plain child gets 7 + 3 = 10 and 0 + 1 = 1. The inner one gets 0 + 3 = 3, so nested
    // groups are followed too.
    EXPECT_EQ(s.group->MatchPlacement(*twin, 3, 1), 1);
    EXPECT_FLOAT_EQ(s.plain->m_X, 10);
    EXPECT_FLOAT_EQ(s.plain->m_Y, 1);
    EXPECT_FLOAT_EQ(s.inner->m_X, 3);

    // Moving a group selected as a whole moves its children.
    s.group->Select();
    s.group->MoveByIfEditable(5, 0);
    EXPECT_FLOAT_EQ(s.plain->m_X, 15);
    EXPECT_FLOAT_EQ(s.inner->m_X, 8);
}

TEST(FillBitmap, TheBitmapIsPlacedFromTheShapesCorner)
{
    Stage s;
    NSidedByFrame* shape = s.Shape({{10, 20}, {40, 20}, {40, 50}}, 1);
    shape->SetGradient(new CGradient);
    // The transparency comes from the window state and not from an argument, so it has to be set
    // before the bitmap is applied.
    s.main.m_Transparency = 77;
    CShapeBitmap bitmap;
    shape->ApplyFillBitmap(&bitmap, 2, 3, 0.5f, 0.25f, 1, 1);
    EXPECT_EQ(shape->GetShape()->GetFillBitmap(), nullptr);
    shape->Select();
    shape->ApplyFillBitmap(&bitmap, 2, 3, 0.5f, 0.25f, 1, 1);
    EXPECT_EQ(shape->GetShape()->GetFillBitmap(), &bitmap);
    EXPECT_FLOAT_EQ(shape->GetBsx(), 2);
    EXPECT_FLOAT_EQ(shape->GetBsi(), 0.25f);
    // The last two arguments are an offset from the shape's top left corner at (10, 20), so the
    // bitmap starts at (11, 21).
    EXPECT_FLOAT_EQ(shape->GetFillBitmapX(), 11);
    EXPECT_FLOAT_EQ(shape->GetFillBitmapY(), 21);
    // The bitmap takes the place of the gradient set earlier; the shape does not keep both fills.
    EXPECT_EQ(shape->GetGradient(), nullptr);
    EXPECT_EQ(shape->GetBodyTransparency(), 77);
    shape->GetShape()->SetFillBitmap(nullptr);
}

TEST(GroupTransforms, AButtonGroupTweensAsOneObject)
{
    GroupStage s;
    int counter = 0;
    // The count goes down into the nested group, so the plain and the inner rectangle give 2. As a
    // button the whole group counts as 1. The call adds to the counter, so it is set back to 0 in
    // between.
    s.group->CountTweenShapes(counter);
    EXPECT_EQ(counter, 2);
    s.group->SetLegacyButton(1);
    counter = 0;
    s.group->CountTweenShapes(counter);
    EXPECT_EQ(counter, 1);
}

}  // namespace
