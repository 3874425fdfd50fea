// The stage tools on a document, driven as the stage view drives them:
// shapes drawn where the drag went, one undo step each; selection, moves,
// nudges and their undo; points moved, added and refused deletion.
#include "ToolTestFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "editing/tools/BonesCommands.h"
#include "editing/tools/CurveTools.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/NumericTransformWnd.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/PointTools.h"
#include "editing/tools/SelectTool.h"
#include "editing/tools/ShapeTools.h"
#include "editing/tools/ViewTools.h"
#include "render/surface/DibSurface.h"
#include "editing/tools/ToolCommands.h"
#include "editing/commands/EditCommands.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "editing/commands/SymbolContexts.h"
#include "../commands/CommandsTestHost.h"
#include "ui/UiHost.h"
#include "ui/Wnd.h"
#include "model/font/ShapeFont.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

void WaitClickDelay()
{
    std::this_thread::sleep_for(SelectShapesTool::kClickDelay + std::chrono::milliseconds(10));
}

TEST_F(ToolTest, RectangleLandsAtTheDraggedStagePlaceWithOneUndoStep)
{
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    ASSERT_EQ(ShapeCount(), 1);
    // View points less the stage origin (100, 50).
    EXPECT_EQ(Vertices(0), (std::vector<float>{40, 40, 140, 40, 140, 100, 40, 100}));
    EXPECT_TRUE(Shape(0)->IsSelected());
    EXPECT_TRUE(Shape(0)->IsClosed());
    EXPECT_EQ(Shape(0)->GetBodyColor(), 0xCFFFFFu);
    // Back to Select/Move once the handler returns.
    EXPECT_EQ(frame.posted, std::vector<int>{kToolSelectObjects});
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_TRUE(RedoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 1);
}

// A save writes what the stage shows and leaves each key frame's history:
// Ctrl+Z after Ctrl+S takes back the last change, and the saved file keeps it.
TEST_F(ToolTest, SavingKeepsTheUndoHistory)
{
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    Choose(kToolRectangle);
    Drag({300, 90}, {340, 150});
    ASSERT_EQ(ShapeCount(), 2);
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("keeps-history-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(doc.SaveDocumentFile(saved, 0), 1) << recorder.LastText();
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 1);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_TRUE(RedoToolEdit(frame));
    EXPECT_TRUE(RedoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 2);
    CZevDoc reopened;
    {
        CDocumentHost* previous = SetDocumentHost(&reopened);
        reopened.m_ComponentsLoaded = 1;
        EXPECT_TRUE(reopened.OnOpenDocument(saved));
        EXPECT_EQ(reopened.GetKeyFrame(0)->GetShapeCount(), 2);
        reopened.GetMovie()->DeleteContents();
        SetDocumentHost(previous);
    }
    std::filesystem::remove(saved);
}

TEST_F(ToolTest, ShortDragsAndTheReleaseAfterADoubleClickMakeNothing)
{
    Choose(kToolRectangle);
    Drag({100, 100}, {101, 101});
    EXPECT_EQ(ShapeCount(), 0);
    Drag({100, 100}, {101, 150});  // one axis reaching 2 is enough
    EXPECT_EQ(ShapeCount(), 1);
    registry.OnStageButtonDown(kMkLButton, {300, 300});
    registry.OnStageDoubleClick(kMkLButton, {300, 300});
    registry.OnStageButtonUp(0, {340, 340});
    EXPECT_EQ(ShapeCount(), 1);
}

TEST_F(ToolTest, ShiftTurnsTheRectangleIntoTheSquareTool)
{
    Choose(kToolRectangle);
    Drag({100, 100}, {130, 90}, kMkShift);
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(registry.GetCurrentToolId(), kToolSquare);
    EXPECT_EQ(Vertices(0), (std::vector<float>{0, 50, 30, 50, 30, 20, 0, 20}));
}

TEST_F(ToolTest, PointByPointEndsWithADoubleClickOrEscape)
{
    Choose(kToolPointByPoint);
    Click({110, 60});
    Click({210, 60});
    Click({210, 160});
    registry.OnStageButtonDown(kMkLButton, {110, 160});
    registry.OnStageButtonUp(0, {110, 160});
    registry.OnStageDoubleClick(kMkLButton, {110, 160});
    registry.OnStageButtonUp(0, {110, 160});
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(Vertices(0), (std::vector<float>{10, 10, 110, 10, 110, 110, 10, 110}));
    EXPECT_TRUE(Shape(0)->IsClosed());
    // An open line ended by Escape.
    Choose(kToolLine);
    Click({300, 300});
    Click({350, 320});
    EXPECT_TRUE(registry.OnStageKeyDown(27, 1, 0));
    ASSERT_EQ(ShapeCount(), 2);
    EXPECT_FALSE(Shape(1)->IsClosed());
    // A single click is no outline.
    Click({400, 400});
    EXPECT_TRUE(registry.OnStageKeyDown(27, 1, 0));
    EXPECT_EQ(ShapeCount(), 2);
}

// Escape with nothing drawn, or after a single point refused, hands the
// stage back to Select/Move as a finished shape does, unless the drawing
// mode stays.
TEST_F(ToolTest, PointByPointEscapeWithNoOutlineGoesBackToSelectMove)
{
    for (const bool drawModeAfter : {false, true})
        for (const int clicks : {0, 1}) {
            SCOPED_TRACE(std::to_string(clicks) + (drawModeAfter ? " clicks, drawing mode stays" : " clicks"));
            Choose(kToolPointByPoint);
            registry.Session().m_bDrawModeAfter = drawModeAfter;
            if (clicks)
                Click({110, 60});
            frame.posted.clear();
            EXPECT_TRUE(registry.OnStageKeyDown(27, 1, 0));
            EXPECT_EQ(frame.posted, drawModeAfter ? std::vector<int>{} : std::vector<int>{kToolSelectObjects});
            EXPECT_EQ(ShapeCount(), 0);
        }
}

// The drawing cross takes its light form over a dark pixel of the painted
// stage (channels adding up to 51 or less), not during a drag, and no other
// cursor changes.
TEST_F(ToolTest, TheDrawingCrossTurnsLightOverADarkPixel)
{
    CDibSurface stage;
    stage.EnsureSize(8, 1);
    ASSERT_TRUE(stage.IsCreated());
    const int sums[][3] = {{17, 17, 17}, {18, 17, 17}, {0, 0, 51}, {0, 52, 0}, {0, 0, 0}, {255, 255, 255}};
    for (int x = 0; x < 6; ++x)
        stage.SetPixelRGB(x, 0, render::MakeColorRef(sums[x][0], sums[x][1], sums[x][2]));
    Choose(kToolRectangle);
    const int want[] = {kCursorDrawDark, kCursorDraw, kCursorDrawDark, kCursorDraw, kCursorDrawDark, kCursorDraw};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(registry.GetStageCursorOver(stage, {x, 0}), want[x]) << "pixel " << x;
    // Off the painted stage nothing is read.
    EXPECT_EQ(registry.GetStageCursorOver(stage, {20, 0}), kCursorDraw);
    EXPECT_EQ(registry.GetStageCursorOver(stage, {-1, 0}), kCursorDraw);
    // A drag keeps the cross it has.
    registry.OnStageButtonDown(kMkLButton, {100, 100});
    registry.OnStageMouseMove(kMkLButton, {150, 150});
    EXPECT_EQ(registry.GetStageCursorOver(stage, {0, 0}), kCursorDraw);
    registry.OnStageButtonUp(0, {150, 150});
    // The select tool's cursor stays what it is over black.
    Choose(kToolSelectObjects);
    EXPECT_EQ(registry.GetStageCursorOver(stage, {4, 0}), registry.GetStageCursor());
    EXPECT_NE(registry.GetStageCursor(), kCursorDrawDark);
}

TEST_F(ToolTest, PointByPointDragBendsTheSegmentItEnds)
{
    Choose(kToolLine);
    // A drag on the first point only pulls the rubber line.
    registry.OnStageButtonDown(kMkLButton, {100, 100});
    registry.OnStageMouseMove(kMkLButton, {150, 150});
    EXPECT_EQ(registry.GetStageCursor(), kCursorDraw);
    registry.OnStageButtonUp(0, {150, 150});
    registry.OnStageButtonDown(kMkLButton, {200, 100});
    // Less than 3 pixels away the segment stays straight.
    registry.OnStageMouseMove(kMkLButton, {201, 101});
    EXPECT_EQ(registry.GetStageCursor(), kCursorDraw);
    registry.OnStageMouseMove(kMkLButton, {240, 140});
    EXPECT_EQ(registry.GetStageCursor(), DrawPointsTool::kCursorCurveDrag);
    registry.OnStageButtonUp(0, {240, 140});
    EXPECT_EQ(registry.GetStageCursor(), kCursorDraw);
    Click({300, 100});
    registry.OnStageDoubleClick(kMkLButton, {300, 100});
    registry.OnStageButtonUp(0, {300, 100});
    ASSERT_EQ(ShapeCount(), 1);
    ASSERT_EQ(Shape(0)->GetVertexCount(), 3);
    EXPECT_EQ(Vertices(0), (std::vector<float>{0, 50, 100, 50, 200, 50}));
    // The control point: (previous + 2 * pointer - click) / 2 = view (190, 140).
    const CVertexByFrame* bent = Shape(0)->GetVertexAt(1);
    ASSERT_TRUE(bent->IsCurve());
    EXPECT_FLOAT_EQ(bent->GetControlX() + Shape(0)->GetXTranslate(), 90);
    EXPECT_FLOAT_EQ(bent->GetControlY() + Shape(0)->GetYTranslate(), 90);
    EXPECT_FALSE(Shape(0)->GetVertexAt(2)->IsCurve());
    // A single point is no outline, and says so.
    Click({400, 400});
    EXPECT_TRUE(registry.OnStageKeyDown(27, 1, 0));
    EXPECT_EQ(ShapeCount(), 1);
    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ(frame.messages.back(), "Requires a minimum of 2 points.");
}

// In bones editing the line tool draws a bone: a bones shape named B and a
// number, its segments never bent.
TEST_F(ToolTest, InBonesEditingTheLineToolDrawsAStraightBone)
{
    frame.bonesMode = true;
    Choose(kToolLine);
    Click({100, 100});
    Drag({200, 100}, {240, 140});
    registry.OnStageButtonDown(kMkLButton, {300, 100});
    registry.OnStageDoubleClick(kMkLButton, {300, 100});
    registry.OnStageButtonUp(0, {300, 100});
    ASSERT_EQ(ShapeCount(), 1);
    const auto* bone = dynamic_cast<const CBonesByFrame*>(Shape(0));
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->GetShape()->Name().substr(0, 1), "B");
    EXPECT_EQ(Vertices(0), (std::vector<float>{0, 50, 100, 50, 200, 50}));
    for (int k = 0; k < bone->GetVertexCount(); ++k)
        EXPECT_FALSE(bone->GetVertexAt(k)->IsCurve()) << k;
}

// While a segment is bent the stage shows the two mirrored handles, a ring
// on a line from the clicked point each, and every clicked point its marker.
TEST_F(ToolTest, APointByPointBendShowsItsMirroredHandlesAndTheClickMarkers)
{
    Choose(kToolLine);
    Click({100, 100});
    registry.OnStageButtonDown(kMkLButton, {200, 100});
    registry.OnStageMouseMove(kMkLButton, {240, 140});
    CDibSurface stage;
    stage.EnsureSize(300, 200);
    ASSERT_TRUE(stage.IsCreated());
    const auto inverted = [&](int x, int y) { return stage.GetPixel(x, y) != render::MakeColorRef(255, 255, 255); };
    const auto paint = [&] {
        stage.FillRect(0, 0, 300, 200, 255, 255, 255);
        registry.DrawStageFeedback(stage);
    };
    paint();
    // h1 at the pointer, h2 mirrored through the click: (160, 60).
    struct Spot {
        int x, y;
        bool drawn;
        const char* what;
    } spots[] = {
        {243, 140, true, "the ring about the pointer"},   {237, 140, true, "the ring about the pointer"},
        {220, 120, true, "the line to the pointer's handle"},
        {163, 60, true, "the mirrored ring"},             {160, 63, true, "the mirrored ring"},
        {180, 80, true, "the line to the mirrored handle"}, {98, 98, true, "the first click's marker"},
        {102, 102, true, "the first click's marker"},     {198, 102, true, "the second click's marker"},
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(inverted(spot.x, spot.y), spot.drawn) << spot.what << " at " << spot.x << "," << spot.y;
    // After the release the handles are gone; the markers stay.
    registry.OnStageButtonUp(0, {240, 140});
    paint();
    EXPECT_FALSE(inverted(243, 140));
    EXPECT_FALSE(inverted(163, 60));
    EXPECT_TRUE(inverted(98, 98));
}

// The first move after the press is not recorded and the release adds no
// point; a long stroke ends at its last whole run of nine points.
TEST_F(ToolTest, FreehandRecordsTheMovesAfterTheFirstAndRefusesAOnePointStroke)
{
    struct Case {
        int moves;
        std::size_t vertices;  // 0: refused
        float lastX;
    };
    // Moves go one pixel right each from x 100; the release is far away.
    const Case cases[] = {{1, 0, 0}, {2, 3, 2}, {40, 5, 36}};
    for (const Case& c : cases) {
        frame.messages.clear();
        const int before = ShapeCount();
        Choose(kToolFreehandFilled);
        registry.OnStageButtonDown(kMkLButton, {100, 150});
        for (int i = 1; i <= c.moves; ++i)
            registry.OnStageMouseMove(kMkLButton, {100 + i, 150});
        registry.OnStageButtonUp(0, {400, 300});
        if (c.vertices == 0) {
            EXPECT_EQ(ShapeCount(), before) << c.moves;
            ASSERT_EQ(frame.messages.size(), 1u) << c.moves;
            EXPECT_EQ(frame.messages.back(), "Requires a minimum of 2 points.");
            continue;
        }
        ASSERT_EQ(ShapeCount(), before + 1) << c.moves;
        EXPECT_TRUE(frame.messages.empty()) << c.moves;
        const auto v = Vertices(before);
        ASSERT_EQ(v.size(), 2 * c.vertices) << c.moves;
        EXPECT_FLOAT_EQ(v[0], 0);
        EXPECT_FLOAT_EQ(v[v.size() - 2], c.lastX) << c.moves;
        EXPECT_FLOAT_EQ(v.back(), 100) << c.moves;
    }
}

TEST_F(ToolTest, SelectClickShiftClickAndBand)
{
    Choose(kToolRectangle);
    frame.state.m_nCurrentTool = kToolRectangle;
    Drag({110, 60}, {160, 110});   // shape 0: stage (10,10)-(60,60)
    Choose(kToolRectangle);
    Drag({210, 60}, {260, 110});   // shape 1
    Choose(kToolRectangle);
    Drag({400, 300}, {450, 350});  // shape 2, far away
    Choose(kToolSelectObjects);
    Click({130, 80});
    EXPECT_TRUE(Shape(0)->IsSelected());
    EXPECT_FALSE(Shape(1)->IsSelected());
    EXPECT_FALSE(Shape(2)->IsSelected());
    Click({230, 80}, kMkShift);
    EXPECT_TRUE(Shape(0)->IsSelected());
    EXPECT_TRUE(Shape(1)->IsSelected());
    Click({230, 80}, kMkShift);  // toggles off
    EXPECT_FALSE(Shape(1)->IsSelected());
    Click({350, 250});           // empty stage: nothing
    EXPECT_FALSE(Shape(0)->IsSelected());
    // A band enclosing the first two; touching the third is not enough.
    registry.OnStageButtonDown(kMkLButton, {100, 40});
    WaitClickDelay();
    registry.OnStageMouseMove(kMkLButton, {300, 120});
    registry.OnStageButtonUp(0, {300, 120});
    EXPECT_TRUE(Shape(0)->IsSelected());
    EXPECT_TRUE(Shape(1)->IsSelected());
    EXPECT_FALSE(Shape(2)->IsSelected());
}

// A drag that starts outside the selection, on an object too, moves
// nothing: 100 by 2 pixels is a click where it ends, else a band.
TEST_F(ToolTest, ADragFromOutsideTheSelectionMovesNothing)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Frame().DeselectShapes();
    const std::vector<float> before = Vertices(0);
    Choose(kToolSelectObjects);
    // From the rectangle: a band that does not enclose it; onto it: a click.
    for (const auto& [from, to] : {std::pair{IntPoint{130, 80}, IntPoint{250, 140}},
                                   std::pair{IntPoint{230, 80}, IntPoint{130, 81}}}) {
        registry.OnStageButtonDown(kMkLButton, from);
        WaitClickDelay();
        registry.OnStageMouseMove(kMkLButton, to);
        registry.OnStageButtonUp(0, to);
        EXPECT_EQ(Vertices(0), before) << from.x;
        EXPECT_EQ(Shape(0)->IsSelected(), to.y == 81) << from.x;
    }
}

// A click selects a group, a clip, a button and a text by its box: for the
// first three the click falls in the gap between their two rectangles, where
// no member's outline is. Checked on the document saved and opened again.
TEST_F(ToolTest, AClickSelectsEachKindByItsBoxAfterReopening)
{
    CommandsTestHost host(doc);
    editing::CEditCommands commands(host);
    editing::CSymbolContexts contexts(host);
    struct Row {
        const char* kind;
        int top;  // view y of the row's two rectangles
        std::function<void()> make;
        std::function<bool(const ShapeByFrame&)> is;
    };
    const std::vector<Row> rows = {
        {"group", 60, [&] { commands.Group(); },
         [](const ShapeByFrame& r) { return r.GetShape() && r.GetShape()->IsGroupParent(); }},
        {"movie clip", 160, [&] { ASSERT_NE(contexts.ConvertSelectionToMovieClip(), nullptr) << recorder.LastText(); },
         [](const ShapeByFrame& r) { return r.IsSprite() && !r.IsButton(); }},
        {"button", 260, [&] { ASSERT_NE(contexts.ConvertSelectionToButton(), nullptr) << recorder.LastText(); },
         [](const ShapeByFrame& r) { return r.IsButton(); }},
    };
    for (const Row& row : rows) {
        Choose(kToolRectangle);
        Drag({110, row.top}, {150, row.top + 40});
        Choose(kToolRectangle);
        Drag({170, row.top}, {210, row.top + 40});
        Choose(kToolSelectObjects);
        registry.OnStageButtonDown(kMkLButton, {105, row.top - 5});
        WaitClickDelay();
        registry.OnStageMouseMove(kMkLButton, {215, row.top + 45});
        registry.OnStageButtonUp(0, {215, row.top + 45});
        row.make();
    }
    Choose(kToolText);
    frame.answer = "Hi";
    Click({400, 100});
    frame.answer.clear();

    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("click-kinds-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(doc.SaveDocumentFile(saved, 0), 1) << recorder.LastText();
    CZevDoc reopened;
    CDocumentHost* previous = SetDocumentHost(&reopened);
    // Back to the fixture's document however the test ends.
    bool opened = false;
    const std::unique_ptr<void, std::function<void(void*)>> restore(&reopened, [&](void*) {
        if (opened)
            reopened.GetMovie()->DeleteContents();
        frame.doc = &doc;
        SetDocumentHost(previous);
    });
    reopened.m_ComponentsLoaded = 1;
    opened = reopened.OnOpenDocument(saved) != 0;
    ASSERT_TRUE(opened) << recorder.LastText();
    std::filesystem::remove(saved);
    frame.doc = &reopened;
    CVKeyFrame& key = *reopened.GetKeyFrame(0);
    const auto find = [&key](const std::function<bool(const ShapeByFrame&)>& is) -> ShapeByFrame* {
        for (int i = 0; i < key.GetShapeCount(); ++i)
            if (ShapeByFrame* r = key.GetShapeAt(i); r && is(*r))
                return r;
        return nullptr;
    };
    // The text's point: the middle of its box, which lies by the click that placed it.
    ShapeByFrame* text = find([](const ShapeByFrame& r) { return r.IsText(); });
    ASSERT_NE(text, nullptr);
    CRect box;
    text->GetBoundingRect(box, CPoint{frame.origin.x, frame.origin.y}, 1.0f);
    ASSERT_GT(box.right - box.left, 4);
    ASSERT_LT(std::abs(box.left - 400) + std::abs(box.top - 100), 60);
    struct Target {
        const char* kind;
        IntPoint at;
        std::function<bool(const ShapeByFrame&)> is;
    };
    std::vector<Target> clicks;
    for (const Row& row : rows)
        clicks.push_back({row.kind, {160, row.top + 20}, row.is});
    clicks.push_back({"text", {(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                      [](const ShapeByFrame& r) { return r.IsText(); }});

    Choose(kToolSelectObjects);
    for (const Target& c : clicks) {
        SCOPED_TRACE(c.kind);
        ShapeByFrame* object = find(c.is);
        ASSERT_NE(object, nullptr);
        Click(c.at);
        EXPECT_TRUE(object->IsSelected());
        for (const Target& other : clicks) {
            if (&other != &c) {
                EXPECT_FALSE(find(other.is)->IsSelected()) << other.kind;
            }
        }
        Click({600, 450});  // empty stage
        EXPECT_FALSE(object->IsSelected());
    }
}

TEST_F(ToolTest, TheReleaseAfterTheGroupMemberWindowIsNoClick)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Choose(kToolSelectObjects);
    ASSERT_TRUE(Shape(0)->IsSelected());
    // The chooser closes on its own press; only the release reaches the stage.
    registry.Session().m_bGroupSelectActive = true;
    registry.OnStageButtonUp(0, {400, 400});  // a click there drops the selection
    EXPECT_TRUE(Shape(0)->IsSelected());
    // A press on the stage begins a click of its own, even before the main
    // frame's edit-end timer clears the flag.
    registry.Session().m_bGroupSelectActive = true;
    Click({400, 400});
    EXPECT_FALSE(Shape(0)->IsSelected());
}

TEST_F(ToolTest, DragMovesTheSelectionAndUndoRestoresIt)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Choose(kToolSelectObjects);
    Click({130, 80});
    registry.OnStageButtonDown(kMkLButton, {130, 80});
    // Inside the first 50 ms a move has no effect.
    registry.OnStageMouseMove(kMkLButton, {140, 90});
    EXPECT_EQ(Vertices(0)[0], 10);
    WaitClickDelay();
    registry.OnStageMouseMove(kMkLButton, {150, 90});
    registry.OnStageMouseMove(kMkLButton, {155, 120});
    registry.OnStageButtonUp(0, {155, 120});
    EXPECT_EQ(Vertices(0)[0], 35);
    EXPECT_EQ(Vertices(0)[1], 50);
    EXPECT_TRUE(Shape(0)->IsSelected());
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 10);
    EXPECT_EQ(Vertices(0)[1], 10);
}

// With no tool current, the select tool of the selection's kind and scope
// takes over; an unknown scope counts as this frame, an unknown kind gets none.
TEST_F(ToolTest, WithNoToolTheSelectToolOfTheKindAndScopeTakesOver)
{
    const int tools[3][4] = {{kToolSelectObjects, kToolSelectObjectsAll, kToolSelectObjectsToFirst,
                              kToolSelectObjectsToLast},
                             {32881, 32895, 32915, 32914}, {625, 626, 627, 628}};
    auto& state = frame.ToolState();
    for (int kind = 0; kind <= 3; ++kind)
        for (int scope = -1; scope <= 5; ++scope) {
            state.m_nCurrentTool = 0;
            state.m_SelectionKind = kind;
            state.m_SelectionScope = scope;
            registry.SelectDefaultTool();
            const int expected = kind > 2 ? 0 : tools[kind][scope >= 1 && scope <= 3 ? scope : 0];
            EXPECT_EQ(state.m_nCurrentTool, expected) << "kind " << kind << ", scope " << scope;
        }
    state.m_SelectionKind = 0;
    state.m_SelectionScope = 0;
    Choose(kToolRectangle);
    registry.SelectDefaultTool();
    EXPECT_EQ(state.m_nCurrentTool, kToolRectangle);
}

TEST_F(ToolTest, ArrowKeysNudgeAsOneStepUntilTheNextPress)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Choose(kToolSelectObjects);
    const int before = Frame().GetModifiedFrameCount();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(registry.OnStageKeyDown(39, 1, 0));
    EXPECT_TRUE(registry.OnStageKeyDown(40, 1, 0));
    EXPECT_EQ(Vertices(0)[0], 13);
    EXPECT_EQ(Vertices(0)[1], 11);
    EXPECT_EQ(Frame().GetModifiedFrameCount(), before + 1);
    EXPECT_FALSE(registry.OnStageKeyDown('A', 1, 0));
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 10);
    // Nothing selected: the keys move nothing.
    Frame().DeselectShapes();
    registry.EndCurrentOperation(false);
    registry.OnStageKeyDown(39, 1, 0);
    EXPECT_EQ(Vertices(0)[0], 10);
}

TEST_F(ToolTest, ShiftArrowsNudgeTenPixelsEachPressItsOwnStep)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    // Only the select tools take the nudge.
    Choose(kToolRectangle);
    EXPECT_FALSE(registry.NudgeSelection(39));
    Choose(kToolSelectObjects);
    EXPECT_FALSE(registry.NudgeSelection('A'));
    // Ten pixels a press, each undone alone.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(registry.NudgeSelection(39));
    EXPECT_EQ(Vertices(0)[0], 40);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 30);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 20);
    EXPECT_TRUE(RedoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 30);
    // After a run of plain arrows the nudge still moves ten.
    EXPECT_TRUE(registry.OnStageKeyDown(38, 1, 0));
    EXPECT_TRUE(registry.NudgeSelection(38));
    EXPECT_EQ(Vertices(0)[0], 30);
    EXPECT_EQ(Vertices(0)[1], -1);

    // The point tool moves the selected points.
    Choose(kToolSelectPoints);
    Click({130, 49});
    EXPECT_TRUE(registry.NudgeSelection(40));
    EXPECT_EQ(Vertices(0)[0], 30);
    EXPECT_EQ(Vertices(0)[1], 9);
}

TEST_F(ToolTest, AMoveInAllFramesAsksOnceBeforeItReachesTheOtherFrames)
{
    const std::string question = "Are you sure you want to change other frames?";
    const auto asked = [&] {
        int n = 0;
        for (const auto& m : recorder.shown)
            n += m.text == question && (m.flags & platform::MB_YESNO) == platform::MB_YESNO ? 1 : 0;
        return n;
    };
    const auto leftOf = [&](int key) { return doc.GetKeyFrame(key)->GetShapeAt(0)->GetXTranslate() +
                                              doc.GetKeyFrame(key)->GetShapeAt(0)->GetVertexAt(0)->GetX(); };
    for (const int answer : {platform::IDYES, platform::IDNO}) {
        doc.GetMovie()->DeleteContents();
        ASSERT_EQ(doc.OnNewDocument(), 1);
        Choose(kToolRectangle);
        Drag({110, 60}, {160, 110});
        ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
        frame.state.m_CurrentFrame = 0;
        frame.state.m_ShapeSelectedByTool = 0;
        frame.state.m_PostedCommands.clear();
        const int before = asked();
        Choose(kToolSelectObjectsAll);
        ASSERT_EQ(frame.state.m_SelectionScope, 1);
        Click({130, 80});
        ASSERT_TRUE(doc.GetKeyFrame(1)->GetShapeAt(0)->IsSelected());
        // The click armed the question.
        EXPECT_EQ(frame.state.m_ShapeSelectedByTool, 1);
        recorder.Answer(answer);
        registry.OnStageButtonDown(kMkLButton, {130, 80});
        WaitClickDelay();
        registry.OnStageMouseMove(kMkLButton, {150, 90});
        // Only the current frame follows the drag.
        EXPECT_EQ(leftOf(1), 10) << answer;
        registry.OnStageButtonUp(0, {150, 90});
        EXPECT_EQ(asked(), before + 1) << answer;
        EXPECT_EQ(leftOf(0), 30) << answer;
        if (answer == platform::IDYES) {
            EXPECT_EQ(leftOf(1), 30);
            // Asked once: an arrow key reaches both frames without asking.
            EXPECT_TRUE(registry.OnStageKeyDown(39, 1, 0));
            EXPECT_TRUE(registry.OnStageKeyDown(39, 1, 0));
            EXPECT_EQ(asked(), before + 1);
            EXPECT_EQ(leftOf(0), 32);
            EXPECT_EQ(leftOf(1), 32);
            // The run of keys is one step in every frame, as Ctrl+Z takes
            // steps back.
            doc.CurrentMovie().Undo(0);
            EXPECT_EQ(leftOf(0), 30);
            EXPECT_EQ(leftOf(1), 30);
            doc.CurrentMovie().Undo(0);
            EXPECT_EQ(leftOf(0), 10);
            EXPECT_EQ(leftOf(1), 10);
        } else {
            // No: the other frame is untouched, the scope is this frame and
            // only this frame keeps a selection; undo is this frame's alone.
            EXPECT_EQ(leftOf(1), 10);
            EXPECT_EQ(frame.state.m_SelectionScope, 0);
            EXPECT_EQ(frame.state.m_PostedCommands, std::vector<int>{554});
            EXPECT_TRUE(doc.GetKeyFrame(0)->GetShapeAt(0)->IsSelected());
            EXPECT_FALSE(doc.GetKeyFrame(1)->GetShapeAt(0)->IsSelected());
            EXPECT_EQ(doc.GetKeyFrame(0)->GetCurrentAllFramesMark(), 0);
            doc.CurrentMovie().Undo(0);
            EXPECT_EQ(leftOf(0), 10);
        }
    }
}

TEST_F(ToolTest, ANewClickLetsTheOtherFramesDropTheOldSelection)
{
    // Two shapes in two key frames; the scope reaches the last frame.
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Choose(kToolRectangle);
    Drag({210, 60}, {260, 110});
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    const auto leftOf = [&](int key, int shape) {
        const ShapeByFrame* s = doc.GetKeyFrame(key)->GetShapeAt(shape);
        return s->GetXTranslate() + s->GetVertexAt(0)->GetX();
    };
    Choose(kToolSelectObjectsToLast);
    Click({130, 80});
    ASSERT_TRUE(doc.GetKeyFrame(1)->GetShapeAt(0)->IsSelected());
    // A click on empty stage: the shape lets go in every frame, not only
    // in the one shown.
    Click({350, 250});
    EXPECT_FALSE(doc.GetKeyFrame(0)->GetShapeAt(0)->IsSelected());
    EXPECT_FALSE(doc.GetKeyFrame(1)->GetShapeAt(0)->IsSelected());
    Click({230, 80});
    EXPECT_FALSE(doc.GetKeyFrame(1)->GetShapeAt(0)->IsSelected());
    EXPECT_TRUE(doc.GetKeyFrame(1)->GetShapeAt(1)->IsSelected());
    // So a move carried to the other frame moves the second shape alone.
    recorder.Answer(platform::IDYES);
    registry.OnStageButtonDown(kMkLButton, {230, 80});
    WaitClickDelay();
    registry.OnStageMouseMove(kMkLButton, {250, 80});
    registry.OnStageButtonUp(0, {250, 80});
    EXPECT_EQ(leftOf(1, 1), 130);
    EXPECT_EQ(leftOf(1, 0), 10);
    EXPECT_EQ(leftOf(0, 0), 10);
}

TEST_F(ToolTest, APointToolChosenWithObjectsSelectedEditsThosePointsOnly)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Choose(kToolRectangle);
    Drag({210, 60}, {260, 110});  // drawn last: selected
    ASSERT_TRUE(Shape(1)->IsSelected());
    Choose(kToolSelectPoints);
    // The objects let go; only the one that was selected offers its points.
    EXPECT_FALSE(Shape(1)->IsSelected());
    EXPECT_EQ(frame.state.m_bShapesSelected, 0);
    Click({110, 60});
    EXPECT_FALSE(Shape(0)->GetVertexAt(0)->IsSelected());
    Click({210, 60});
    EXPECT_TRUE(Shape(1)->GetVertexAt(0)->IsSelected());
    // The object tool drops every point; a point tool chosen with nothing
    // selected offers every object's points.
    Choose(kToolSelectObjects);
    EXPECT_FALSE(Shape(1)->GetVertexAt(0)->IsSelected());
    EXPECT_EQ(frame.state.m_bPointsSelected, 0);
    Choose(kToolSelectPoints);
    Click({110, 60});
    EXPECT_TRUE(Shape(0)->GetVertexAt(0)->IsSelected());
}

TEST_F(ToolTest, PointMovesReachTheOtherFramesOfTheScope)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});  // stage (10,10)-(60,60)
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    Choose(kToolSelectPointsAll);
    Click({110, 60});
    recorder.Answer(platform::IDYES);
    Drag({110, 60}, {100, 40});
    EXPECT_EQ(FirstCorner(0), (std::vector<float>{0, -10}));
    EXPECT_EQ(FirstCorner(1), (std::vector<float>{0, -10}));
    for (int key : {0, 1})
        EXPECT_EQ(doc.GetKeyFrame(key)->GetCurrentModifiedFrame()->m_Label.str(), "Move") << key;
    doc.CurrentMovie().Undo(0);
    EXPECT_EQ(FirstCorner(0), (std::vector<float>{10, 10}));
    EXPECT_EQ(FirstCorner(1), (std::vector<float>{10, 10}));
}

TEST_F(ToolTest, LastSelectionGivesBackWhatTheLastClickReplaced)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {160, 110});
    Choose(kToolRectangle);
    Drag({210, 60}, {260, 110});
    Choose(kToolSelectObjects);
    EXPECT_FALSE(registry.HasLastSelection());
    Click({130, 80});
    WaitClickDelay();
    Click({230, 80});
    ASSERT_TRUE(Shape(1)->IsSelected());
    ASSERT_FALSE(Shape(0)->IsSelected());
    EXPECT_TRUE(registry.RestoreLastSelection());
    EXPECT_TRUE(Shape(0)->IsSelected());
    EXPECT_FALSE(Shape(1)->IsSelected());
    EXPECT_EQ(frame.state.m_bShapesSelected, 1);
    // Nothing in the all-frames scope.
    frame.state.m_SelectionScope = 1;
    Frame().DeselectShapes();
    EXPECT_FALSE(registry.RestoreLastSelection());
    EXPECT_FALSE(Shape(0)->IsSelected());
}

TEST_F(ToolTest, PointToolsMoveAddAndRefuseToDelete)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {210, 160});  // stage (10,10)-(110,110)
    Choose(kToolMovePoint);
    Drag({110, 60}, {100, 40});
    EXPECT_EQ(Vertices(0)[0], 0);
    EXPECT_EQ(Vertices(0)[1], -10);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Vertices(0)[0], 10);

    Choose(kToolAddPoint);
    Click({160, 60});  // the middle of the top edge
    EXPECT_EQ(Shape(0)->GetVertexCount(), 5);
    Choose(kToolDeletePoint);
    Click({160, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
    Click({210, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 3);
    // A closed outline of three keeps them.
    const std::size_t shown = recorder.shown.size();
    Click({110, 60});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 3);
    ASSERT_GT(recorder.shown.size(), shown);
    EXPECT_EQ(recorder.LastText(), "Point cannot be deleted.");
    // The refused deletion left no step behind: one undo brings back the
    // fourth point.
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
}

// With the grid on, an added point lands on the lines drawn, which
// start at the movie frame's corner (stage 29, 53 here), not at the stage
// origin.
TEST_F(ToolTest, PointToolsSnapToTheGridOfTheMovieFrame)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {210, 160});  // stage (10,10)-(110,110)
    frame.state.m_SnapToGrid = 1;
    frame.state.m_GridSize = 10;
    auto onGrid = [](float x, float y) {
        return std::lround(x - 29) % 10 == 0 && std::lround(y - 53) % 10 == 0;
    };
    Choose(kToolAddPoint);
    Click({157, 61});  // on the top edge
    const std::vector<float> added = Vertices(0);
    ASSERT_EQ(added.size(), 10u);
    int fresh = 0;
    for (std::size_t k = 0; k < added.size(); k += 2)
        if (added[k] != 10 && added[k] != 110) {
            EXPECT_TRUE(onGrid(added[k], added[k + 1])) << added[k] << ", " << added[k + 1];
            ++fresh;
        }
    EXPECT_EQ(fresh, 1);
}

// A selected curve handle takes its point along when the selected points are
// deleted; an outline that would grow too short keeps it, with a message.
TEST_F(ToolTest, DeletingSelectedPointsTakesThePointsOfSelectedCurveHandles)
{
    Choose(kToolEllipse);
    Drag({110, 60}, {210, 160});
    const int before = Shape(0)->GetVertexCount();
    ASSERT_GE(before, 4);
    // The view point of vertex k's curve handle.
    auto handle = [this](int k) {
        const ShapeByFrame* s = Shape(0);
        const CVertexByFrame* v = s->GetVertexAt(k);
        return IntPoint{frame.origin.x + static_cast<int>(v->GetControlX() + s->GetXTranslate() + 0.5f),
                        frame.origin.y + static_cast<int>(v->GetControlY() + s->GetYTranslate() + 0.5f)};
    };
    ASSERT_TRUE(Shape(0)->GetVertexAt(1)->IsCurve());
    Choose(kToolSelectPoints);
    Click(handle(1));
    ASSERT_TRUE(Shape(0)->GetVertexAt(1)->IsControlSelected());
    EXPECT_TRUE(DeleteSelectedPoints(registry));
    EXPECT_EQ(Shape(0)->GetVertexCount(), before - 1);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Shape(0)->GetVertexCount(), before);

    // Down to three points, a closed outline keeps its last handle's point.
    while (Shape(0)->GetVertexCount() > 3) {
        Choose(kToolSelectPoints);
        Click(handle(0));
        ASSERT_TRUE(Shape(0)->GetVertexAt(0)->IsControlSelected());
        ASSERT_TRUE(DeleteSelectedPoints(registry));
    }
    const std::size_t shown = recorder.shown.size();
    Choose(kToolSelectPoints);
    Click(handle(0));
    ASSERT_TRUE(DeleteSelectedPoints(registry));
    EXPECT_EQ(Shape(0)->GetVertexCount(), 3);
    ASSERT_GT(recorder.shown.size(), shown);
    EXPECT_EQ(recorder.LastText(), "One or more points could not be deleted.");
}

// A notification of one of the window's controls, as the control sends it.
void SendControlCommand(const ui::CWnd& window, int id, unsigned code)
{
    platform::SendMessage(window.m_hWnd, platform::WM_COMMAND,
                          static_cast<platform::WPARAM>((code << 16) | static_cast<unsigned>(id)),
                          reinterpret_cast<platform::LPARAM>(platform::GetDlgItem(window.m_hWnd, id)));
}

// The Numeric Transform window keeps width and height in proportion while
// "Constrain proportions" is on (in pixels by the selection's box, in
// percent as the same number), enables each field with its kind, and its
// help button opens the window's help page.
TEST_F(ToolTest, NumericTransformKeepsProportionsAndOpensItsHelp)
{
    using W = CNumericTransform;
    const std::unique_ptr<W> made = NumericWindowOverABox();
    ASSERT_NE(made, nullptr);
    W& window = *made;
    const auto item = [&](int id) { return platform::GetDlgItem(window.m_hWnd, id); };
    const auto command = [&](int id, unsigned code) { SendControlCommand(window, id, code); };
    const auto text = [&](int id) { return platform::GetWindowText(item(id)); };
    EXPECT_EQ(platform::SendMessage(item(W::kConstrain), platform::BM_GETCHECK, 0, 0), platform::BST_CHECKED);
    EXPECT_FALSE(platform::IsWindowEnabled(item(W::kWidth)));
    command(W::kScale, platform::BN_CLICKED);
    EXPECT_TRUE(platform::IsWindowEnabled(item(W::kWidth)));
    EXPECT_TRUE(platform::IsWindowEnabled(item(W::kConstrain)));
    EXPECT_FALSE(platform::IsWindowEnabled(item(W::kX)));
    EXPECT_EQ(text(W::kWidth), "150.0");

    platform::SetWindowText(item(W::kWidth), "300");
    EXPECT_EQ(text(W::kHeight), "200.0");
    platform::SetWindowText(item(W::kHeight), "50");
    EXPECT_EQ(text(W::kWidth), "75.0");
    // In percent both sides take the number typed.
    platform::SendMessage(item(W::kUnit), platform::CB_SETCURSEL, 0, 0);
    command(W::kUnit, platform::CBN_SELCHANGE);
    EXPECT_EQ(text(W::kWidth), "100");
    platform::SetWindowText(item(W::kWidth), "140");
    EXPECT_EQ(text(W::kHeight), "140");
    // Without the constraint the other side stays.
    platform::SendMessage(item(W::kConstrain), platform::BM_SETCHECK, platform::BST_UNCHECKED, 0);
    command(W::kConstrain, platform::BN_CLICKED);
    platform::SetWindowText(item(W::kWidth), "60");
    EXPECT_EQ(text(W::kHeight), "140");

    ui::UiHost().lastHelpId = 0;
    command(W::kHelp, platform::BN_CLICKED);
    EXPECT_EQ(ui::UiHost().lastHelpId, W::kHelpPage);
    EXPECT_EQ(window.ToolTips().GetText(item(W::kHelp)), "Help");
    window.DestroyWindow();
}

// Each Apply carries its change to the other key frames of the scope at
// once, with the values it applied: another position typed between two
// Applies moves every frame as far as the current one, and no change waits
// for the window to close (a save in between keeps it whole).
TEST_F(ToolTest, NumericTransformCarriesEachApplyToTheOtherFramesAtOnce)
{
    using W = CNumericTransform;
    const auto leftOf = [&](int key) { return doc.GetKeyFrame(key)->GetShapeAt(0)->GetXTranslate() +
                                              doc.GetKeyFrame(key)->GetShapeAt(0)->GetVertexAt(0)->GetX(); };
    Choose(kToolRectangle);
    Drag({110, 60}, {260, 160});
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    frame.state.m_ShapeSelectedByTool = 0;
    Choose(kToolSelectObjectsAll);
    Click({150, 100});
    ASSERT_TRUE(doc.GetKeyFrame(1)->GetShapeAt(0)->IsSelected());
    frame.state.m_ShapeSelectedByTool = 0;
    W window(registry);
    ASSERT_TRUE(window.Create(nullptr, platform::POINT{40, 40}));
    const float start = leftOf(0);
    for (const char* x : {"50.0", "80.0"}) {
        SCOPED_TRACE(x);
        platform::SetWindowText(platform::GetDlgItem(window.m_hWnd, W::kX), x);
        ASSERT_TRUE(window.Apply());
        EXPECT_NE(leftOf(0), start);
        EXPECT_FLOAT_EQ(leftOf(1), leftOf(0));
    }
    window.DestroyWindow();
    EXPECT_FLOAT_EQ(leftOf(1), leftOf(0)) << "closing carries nothing more";
}

// The Numeric Transform window's fields follow what is chosen: another
// reference point shows its own position, leaving Rotate shows the angle 0
// again, and the kinds the selection cannot take are not offered (an empty
// movie clip has no size to scale, a component is never turned).
TEST_F(ToolTest, NumericTransformFieldsFollowTheChoicesAndTheSelection)
{
    using W = CNumericTransform;
    const std::unique_ptr<W> made = NumericWindowOverABox();
    ASSERT_NE(made, nullptr);
    W& window = *made;
    const auto item = [&](int id) { return platform::GetDlgItem(window.m_hWnd, id); };
    const auto command = [&](int id, unsigned code) { SendControlCommand(window, id, code); };
    const auto number = [&](int id) { return std::atof(platform::GetWindowText(item(id)).c_str()); };
    const double left = number(W::kX), top = number(W::kY);
    platform::SendMessage(item(W::kAt), platform::CB_SETCURSEL, 4, 0);  // center
    command(W::kAt, platform::CBN_SELCHANGE);
    EXPECT_DOUBLE_EQ(number(W::kX), left + 75);
    EXPECT_DOUBLE_EQ(number(W::kY), top + 50);

    command(W::kRotate, platform::BN_CLICKED);
    platform::SetWindowText(item(W::kAngle), "45");
    command(W::kPosition, platform::BN_CLICKED);
    EXPECT_EQ(platform::GetWindowText(item(W::kAngle)), "0");

    // The angle is a whole number of degrees within a turn either way.
    const std::string refused = "Enter an integer between -360 and 360.";
    command(W::kRotate, platform::BN_CLICKED);
    for (const auto& [typed, problem] : std::vector<std::pair<std::string, std::string>>{
             {"45", ""}, {" -90 ", ""}, {"45.5", refused}, {"400", refused}, {"", refused}}) {
        platform::SetWindowText(item(W::kAngle), typed);
        NumericTransform values;
        std::string said;
        EXPECT_EQ(window.ReadValues(values, said), problem.empty()) << typed;
        EXPECT_EQ(said, problem) << typed;
    }
    command(W::kPosition, platform::BN_CLICKED);

    // More than 3000 units away: nothing moves and the fields keep the entry.
    const std::vector<float> placed = Vertices(0);
    platform::SetWindowText(item(W::kX), "4000");
    EXPECT_FALSE(window.Apply());
    EXPECT_EQ(Vertices(0), placed);
    EXPECT_EQ(platform::GetWindowText(item(W::kX)), "4000");

    const auto onlySelected = [&](int index) {
        for (int i = 0; i < doc.GetKeyFrame(0)->GetShapeCount(); ++i)
            i == index ? Shape(i)->Select() : Shape(i)->Deselect();
    };
    const auto offered = [&](int id) { return platform::IsWindowEnabled(item(id)); };
    window.AllowKinds();
    EXPECT_TRUE(offered(W::kScale) && offered(W::kRotate)) << "a drawing takes every kind";

    CommandsTestHost host(doc);
    editing::CSymbolContexts contexts(host);
    ASSERT_NE(contexts.AddMovieClip(), nullptr) << recorder.LastText();
    ASSERT_TRUE(contexts.Leave());
    ASSERT_EQ(doc.GetKeyFrame(0)->GetShapeCount(), 2);
    onlySelected(1);
    command(W::kScale, platform::BN_CLICKED);
    window.AllowKinds();
    EXPECT_FALSE(offered(W::kScale)) << "an empty movie clip";
    EXPECT_TRUE(offered(W::kRotate));
    EXPECT_EQ(platform::SendMessage(item(W::kPosition), platform::BM_GETCHECK, 0, 0), platform::BST_CHECKED)
        << "the kind no longer offered gives way to Position";

    Choose(kToolListBox);
    Drag({300, 200}, {400, 260});
    onlySelected(2);
    window.AllowKinds();
    EXPECT_TRUE(offered(W::kScale));
    EXPECT_FALSE(offered(W::kRotate)) << "a component";
    window.DestroyWindow();
}

// Each point tool tells by its cursor whether the pointer is over what it
// works on: a corner, a segment, a straight segment; elsewhere its other cursor.
TEST_F(ToolTest, ThePointToolsCursorsTellWhatThePointerIsOver)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {210, 160});  // stage (10,10)-(110,110)
    const struct {
        int tool;
        int corner, segment, elsewhere;
    } cases[] = {
        {kToolMovePoint, 172, 195, 195},        {kToolAddPoint, 170, 170, 193},
        {kToolAddPointAllFrames, 170, 170, 193}, {kToolAddCurve, 172, 172, 195},
        {kToolExtendCurve, 170, 170, 170},      {kToolDeletePoint, 171, 194, 194},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        Choose(c.tool);
        const std::pair<IntPoint, int> hovers[] = {{{110, 60}, c.corner}, {{160, 60}, c.segment},
                                                   {{160, 110}, c.elsewhere}};
        for (const auto& [at, cursor] : hovers) {
            registry.OnStageMouseMove(0, at);
            EXPECT_EQ(registry.GetStageCursor(), cursor) << at.x << "," << at.y;
        }
    }
}

TEST_F(ToolTest, TheRotationJointToolTurnsTheMarkOfTheSegmentsStart)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {210, 160});  // stage (10,10)-(110,110)
    Choose(kToolOrientJoint);
    registry.OnStageMouseMove(0, {160, 60});
    EXPECT_EQ(registry.GetStageCursor(), SelectBoneTool::kCursorOverSegment);
    registry.OnStageMouseMove(0, {160, 110});
    EXPECT_EQ(registry.GetStageCursor(), SelectBoneTool::kCursorElsewhere);
    const auto marks = [&] {
        std::vector<int> out;
        for (int k = 0; k < Shape(0)->GetVertexCount(); ++k)
            out.push_back(Shape(0)->GetVertexAt(k)->GetParent()->GetReverseNormal());
        return out;
    };
    Click({160, 60});
    const std::vector<int> once = marks();
    ASSERT_EQ(std::count(once.begin(), once.end(), 1), 1);
    // The marked point starts the top edge: it and the next lie on it.
    const int k = static_cast<int>(std::find(once.begin(), once.end(), 1) - once.begin());
    const std::vector<float> v = Vertices(0);
    const std::size_t next = static_cast<std::size_t>((k + 1) % Shape(0)->GetVertexCount());
    EXPECT_EQ(v[static_cast<std::size_t>(k) * 2 + 1], 10);
    EXPECT_EQ(v[next * 2 + 1], 10);
    EXPECT_TRUE(Shape(0)->GetVertexAt(k)->IsSelected());
    // A second click turns it back; a click off every segment changes nothing.
    Click({160, 60});
    EXPECT_EQ(marks(), std::vector<int>(once.size(), 0));
    Click({160, 110});
    EXPECT_EQ(marks(), std::vector<int>(once.size(), 0));
}

TEST_F(ToolTest, TextIsPlacedAtTheClick)
{
    Choose(kToolText);
    frame.answer = "Hi";
    Click({150, 100});
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(Shape(0)->GetXTranslate(), 50);
    EXPECT_EQ(Shape(0)->GetYTranslate(), 50);
    const std::string path = (std::filesystem::temp_directory_path() / "pellwick-text-tool.zev").string();
    EXPECT_EQ(doc.OnSaveDocument(path), 1) << recorder.LastText();
    std::filesystem::remove(path);
    frame.answer.clear();
    Click({250, 100});
    EXPECT_EQ(ShapeCount(), 1);
}

TEST_F(ToolTest, BreakApartTextSplitsTheSelectedTextInOneStep)
{
    CommandsTestHost host(doc);
    editing::CEditCommands commands(host);
    ui::CWnd window;
    commands.Map(window);
    auto enabled = [&window](unsigned id) {
        ui::CCmdUI state;
        state.m_nID = id;
        window.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled;
    };
    Choose(kToolText);
    frame.answer = "Hi";
    Click({150, 100});
    ASSERT_EQ(ShapeCount(), 1);
    Choose(kToolRectangle);
    Drag({210, 60}, {260, 110});
    // A rectangle in the selection refuses both.
    Shape(0)->Select();
    Shape(1)->Select();
    EXPECT_FALSE(enabled(editing::kCmdBreakIntoCharacters));
    Shape(1)->Deselect();
    ASSERT_TRUE(enabled(editing::kCmdBreakIntoCharacters));
    window.OnCmdMsg(editing::kCmdBreakIntoCharacters, ui::CN_COMMAND, nullptr);
    // "H" and "i" beside the rectangle, then back in one undo.
    EXPECT_EQ(ShapeCount(), 3);
    EXPECT_EQ(host.m_State.m_PostedCommands, std::vector<int>{kToolSelectObjects});
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 2);
    // The shapes of the outline come from the key frame's own conversion;
    // here only its rule.
    Shape(0)->Select();
    EXPECT_TRUE(enabled(editing::kCmdConvertTextToShapes));
    host.m_Playing = true;
    EXPECT_FALSE(enabled(editing::kCmdConvertTextToShapes));
    frame.answer.clear();
}

TEST_F(ToolTest, EditTextChangesTheFirstSelectedTextAndRefusesAnEmptyOne)
{
    Choose(kToolText);
    frame.answers = {"first", "second"};
    Click({150, 100});
    Click({250, 100});
    ASSERT_EQ(ShapeCount(), 2);
    Frame().DeselectShapes();
    // Nothing selected: the command is not offered.
    EXPECT_FALSE(OnlyTextsSelected(frame));
    Shape(0)->Select();
    Shape(1)->Select();
    EXPECT_TRUE(OnlyTextsSelected(frame));
    auto* first = dynamic_cast<CShapeText*>(Shape(0)->GetShape());
    auto* second = dynamic_cast<CShapeText*>(Shape(1)->GetShape());
    ASSERT_TRUE(first && second);
    CShapeFont* font = first->GetFont();
    frame.answers = {"edited\r\n"};
    frame.asked.clear();
    const int edits = frame.edits;
    // What the edit ends on is what the next new text starts from.
    first->SetFontSize(40);
    frame.SetPrevTextFont(TextFontChoice{"Other", 12, 0, 0});
    EXPECT_TRUE(EditSelectedText(registry));
    EXPECT_EQ(frame.GetPrevTextFont().size, 40);
    EXPECT_EQ(frame.GetPrevTextFont().face, font->GetName());
    // The first text in the frame's order took it, in its own font record.
    EXPECT_EQ(first->m_Text, "edited");
    EXPECT_EQ(first->Name(), "edited");
    EXPECT_EQ(second->m_Text, "second");
    EXPECT_EQ(first->GetFont(), font);
    EXPECT_EQ(frame.edits, edits + 1);
    // An empty text is refused and changes nothing.
    frame.answers = {"\r\n"};
    EXPECT_FALSE(EditSelectedText(registry));
    EXPECT_EQ(first->m_Text, "edited");
    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ(frame.messages.back(), "Text string cannot be empty.");
    // A selected rectangle takes the command away.
    Choose(kToolRectangle);
    Drag({300, 300}, {360, 340});
    Shape(0)->Select();
    Shape(2)->Select();
    EXPECT_FALSE(OnlyTextsSelected(frame));
}

TEST_F(ToolTest, DynamicTextGoesToTheSelectedFieldsAndEmbedsTheirCharacters)
{
    auto add = [this](const char* name, bool selected) {
        auto* field = new CTextField(name);
        field->m_Visible = 1;
        field->m_FontName = "Arial";
        field->m_Text = name;
        doc.CurrentMovie().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        Frame().AddShape(record);
        if (selected)
            record->Select();
        return field;
    };
    CTextField* lower = add("lower", true);
    CTextField* upper = add("upper", true);
    CTextField* other = add("other", false);
    lower->m_EmbedFlags = 32;
    lower->m_OtherChars = "ab";
    frame.answers = {"typed\r\n"};
    frame.asked.clear();
    EXPECT_TRUE(EditDynamicText(registry));
    ASSERT_EQ(frame.asked.size(), 1u);
    EXPECT_EQ(lower->m_Text, "typed");
    EXPECT_EQ(upper->m_Text, "typed");
    EXPECT_EQ(other->m_Text, "other");
    // The embedding field holds a DefineFont2 font for its characters; the
    // other embeds nothing and keeps no font.
    ASSERT_NE(lower->GetFont(), nullptr);
    EXPECT_EQ(lower->GetFont()->m_DefineFont2, 1);
    EXPECT_EQ(upper->GetFont(), nullptr);
    // A second run finds the same font record.
    CShapeFont* font = lower->GetFont();
    frame.answers = {"again"};
    EXPECT_TRUE(EditDynamicText(registry));
    EXPECT_EQ(lower->GetFont(), font);
    // Cancelled: nothing changes.
    frame.answer.clear();
    EXPECT_FALSE(EditDynamicText(registry));
    EXPECT_EQ(lower->m_Text, "again");
}

TEST_F(ToolTest, UnknownToolsAndMissingDocumentsAreDropped)
{
    EXPECT_FALSE(registry.SelectTool(12345));
    EXPECT_EQ(registry.FindDrawTool(0), nullptr);
    Choose(kToolRectangle);
    frame.doc = nullptr;
    Drag({110, 60}, {160, 110});
    frame.doc = &doc;
    EXPECT_EQ(ShapeCount(), 0);
}

}  // namespace

namespace {

using namespace tools;

TEST(ZoomForBand, TheViewOverTheBandInWholeSteps)
{
    struct Case {
        int bw, bh;
        float zoom, expected;
    };
    const Case cases[] = {
        {30, 20, 1.0f, 15.0f},     // a band counts as at least 60 x 40
        {300, 200, 1.0f, 3.0f},
        {450, 100, 1.0f, 6.0f},    // the larger ratio wins
        {1000, 700, 1.0f, 0.5f},   // larger than the view
        {300, 200, 0.5f, 1.0f},
        {200, 200, 1.5f, 6.0f},    // trunc(4 * 1.5)
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ZoomForBand(900, 600, c.bw, c.bh, c.zoom), c.expected) << c.bw << "x" << c.bh;
}

// The movie frame lies at (129, 103)-(679, 403) in the stand-in's view.
TEST_F(ToolTest, SelectToolDragsAMovieFrameEdgeToResizeTheMovie)
{
    // A shape lying over the top edge keeps its part of the edge selectable.
    Choose(kToolRectangle);
    Drag({300, 90}, {350, 120});
    Choose(kToolSelectObjects);
    // Hovering shows the sizing cursor of the edge's axis.
    for (auto [at, cursor] : {std::pair{IntPoint{400, 103}, kCursorSizeNS}, std::pair{IntPoint{130, 300}, kCursorSizeWE},
                              std::pair{IntPoint{400, 300}, kCursorArrow}, std::pair{IntPoint{320, 103}, kCursorArrow}}) {
        registry.OnStageMouseMove(0, at);
        EXPECT_EQ(registry.GetStageCursor(), cursor) << at.x << "," << at.y;
    }
    // Hidden, the shape frees its part of the edge, and shown it takes it
    // back: the resting pointer's cursor follows without a move.
    CShapeParent* rectangle = Shape(ShapeCount() - 1)->GetShape();
    rectangle->m_Visible = 0;
    registry.FindHoverShape();
    EXPECT_EQ(registry.GetStageCursor(), kCursorSizeNS);
    rectangle->m_Visible = 1;
    registry.FindHoverShape();
    EXPECT_EQ(registry.GetStageCursor(), kCursorArrow);
    const unsigned w = doc.m_MovieWidth, h = doc.m_MovieHeight;
    frame.state.m_Zoom = 2.0f;
    Drag({679, 200}, {689, 202});  // the right edge, 10 pixels at zoom 2
    EXPECT_EQ(doc.m_MovieWidth, w + 10);
    EXPECT_EQ(doc.m_MovieHeight, h);
    EXPECT_EQ(frame.resized.x, static_cast<int>(w + 10));
    frame.state.m_Zoom = 1.0f;
    Drag({200, 102}, {203, 92});  // the top edge up 10: 20 higher
    EXPECT_EQ(doc.m_MovieHeight, h + 20);
    Drag({130, 300}, {2000, 300});  // the left edge past the right one
    EXPECT_EQ(doc.m_MovieWidth, 10u);
    Drag({300, 402}, {300, 5000});
    EXPECT_EQ(doc.m_MovieHeight, 2000u);
    // Off, or a symbol's timeline: the press is an ordinary one.
    frame.edgeDrags = false;
    Drag({300, 402}, {300, 300});
    EXPECT_EQ(doc.m_MovieHeight, 2000u);
    EXPECT_GT(frame.edits, 0);
}

TEST_F(ToolTest, TheLastClickedShapeIsTheTopmostHitAndTheScopeToolsForgetIt)
{
    Choose(kToolRectangle);
    Drag({200, 200}, {260, 240});
    Drag({230, 220}, {300, 280});  // over the first one's corner
    ASSERT_EQ(ShapeCount(), 2);
    Choose(kToolSelectObjects);
    const void*& last = frame.state.m_LastClickedShape;
    Click({240, 230});
    EXPECT_EQ(last, Shape(1)) << "the topmost of the two under the point";
    Click({205, 205});
    EXPECT_EQ(last, Shape(0));
    Click({600, 380});
    EXPECT_EQ(last, Shape(0)) << "a click on the empty stage hits nothing";
    // Every scope tool, of objects and of points, forgets it.
    for (int scope : {int{kToolSelectObjectsAll}, int{kToolSelectObjectsToFirst}, int{kToolSelectObjects},
                      int{kToolSelectPointsToLast}}) {
        Choose(kToolSelectObjects);
        Click({290, 270});
        ASSERT_EQ(last, Shape(1));
        Choose(scope);
        EXPECT_EQ(last, nullptr) << scope;
    }
}

TEST(ViewTools, ClickZoomsStepByWholeFactorsDownToAHalf)
{
    struct Case {
        float from, in, out;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 0.5f},  // out from 0.5 stays
        {0.59f, 1.0f, 0.5f}, {0.6f, 1.6f, 0.5f},  {1.0f, 2.0f, 0.5f},
        {1.1f, 2.1f, 0.5f}, {1.5f, 2.5f, 0.5f},  // a list zoom between 1 and 2 stops at the floor too
        {2.0f, 3.0f, 1.0f},  {33.0f, 34.0f, 32.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ZoomInStep(c.from), c.in) << c.from;
        EXPECT_FLOAT_EQ(ZoomOutStep(c.from), c.out) << c.from;
    }
}

TEST_F(ToolTest, ClickZoomToolsZoomAboutTheClickAndStayCurrent)
{
    ui::CWnd window;
    MapToolCommands(window, registry);
    auto state = [&window](unsigned id) {
        ui::CCmdUI cmd;
        cmd.m_nID = id;
        window.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &cmd);
        return std::pair{cmd.m_bEnabled, cmd.m_nCheck};
    };
    Choose(kToolRectangle);
    Drag({110, 60}, {210, 110});
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    ASSERT_TRUE(window.OnCmdMsg(kToolZoomIn, ui::CN_COMMAND, nullptr));
    EXPECT_EQ(registry.CurrentOverlay(), nullptr);
    EXPECT_EQ(registry.GetStageCursor(), 4864);
    EXPECT_EQ(state(kToolZoomIn), std::pair(true, 1));
    // 100 pixels right of the origin (100, 50) at zoom 1: stage (100, 30).
    Click({200, 80});
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 2.0f);
    EXPECT_EQ(frame.zoomedOn, (std::array<float, 2>{100, 30}));
    // Still armed: the next click measures with zoom 2.
    Click({300, 50});
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 3.0f);
    EXPECT_EQ(frame.zoomedOn, (std::array<float, 2>{100, 0}));
    EXPECT_EQ(registry.GetCurrentToolId(), kToolZoomIn);
    EXPECT_EQ(ShapeCount(), 1);  // nothing drawn, nothing selected away
    ASSERT_TRUE(window.OnCmdMsg(kToolZoomOut, ui::CN_COMMAND, nullptr));
    EXPECT_EQ(registry.GetStageCursor(), 4865);
    frame.state.m_Zoom = 2.0f;
    Click({150, 150});  // to 1: the canvas is centred, no point kept
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 1.0f);
    EXPECT_EQ(frame.centred, 1);
    Click({150, 150});  // to 0.5 about the click
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 0.5f);
    EXPECT_EQ(frame.zoomedOn, (std::array<float, 2>{50, 100}));
    EXPECT_EQ(state(kToolZoomOut), std::pair(false, 1));  // 0.5 is the floor
    frame.state.m_Zoom = 0.6f;
    EXPECT_EQ(state(kToolZoomOut), std::pair(true, 1));
    // Zoom in from 0.5 goes straight to 1, centred.
    frame.state.m_Zoom = 0.5f;
    ASSERT_TRUE(window.OnCmdMsg(kToolZoomIn, ui::CN_COMMAND, nullptr));
    Click({400, 400});
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 1.0f);
    EXPECT_EQ(frame.centred, 2);
    // A pan taken over the click tool gives it back.
    Choose(kToolHand);
    Drag({100, 100}, {120, 100});
    EXPECT_EQ(registry.GetCurrentToolId(), kToolZoomIn);
}

TEST_F(ToolTest, ZoomRectangleAndPanGiveTheToolBack)
{
    Choose(kToolRectangle);
    Drag({110, 60}, {210, 110});
    ASSERT_TRUE(registry.SelectOverlay(kOverlayScale));
    // The zoom rectangle works over the overlay and gives it back.
    Choose(kToolZoomRect);
    EXPECT_EQ(frame.state.m_nCurrentOverlay, kOverlayScale);
    Drag({300, 200}, {600, 400});
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 3.0f);
    // The band's centre (450, 300) in stage units, measured at the old zoom.
    EXPECT_FLOAT_EQ(frame.zoomedOn[0], 350);
    EXPECT_FLOAT_EQ(frame.zoomedOn[1], 250);
    EXPECT_EQ(registry.GetCurrentToolId(), kOverlayScale);
    EXPECT_EQ(registry.CurrentOverlay()->GetCommandId(), kOverlayScale);
    EXPECT_EQ(ShapeCount(), 1);  // nothing drawn
    // Pan sets the overlay aside while it drags the stage.
    Choose(kToolHand);
    EXPECT_EQ(registry.CurrentOverlay(), nullptr);
    Drag({100, 100}, {130, 90});
    EXPECT_EQ(frame.panned.x, 30);
    EXPECT_EQ(frame.panned.y, -10);
    EXPECT_EQ(registry.CurrentOverlay()->GetCommandId(), kOverlayScale);
}

}  // namespace
