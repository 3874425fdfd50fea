// Editing the points of a drawn shape on the stage: drags that snap to the
// grid, typed positions, deletions that keep a shape whole; and aligning
// whole records.
#include <gtest/gtest.h>

#include <memory>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "platform/Messages.h"

namespace {

struct PointStage {
    PointStage() { host.m_CurrentMovie = &movie; }
    ~PointStage() { movie.DeleteContents(); }
    // A shape through the points (x, 0), closed or open.
    std::unique_ptr<NSidedByFrame> Shape(std::initializer_list<float> xs, int closed)
    {
        auto* definition = new NSidedShape("S", closed);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto r = std::make_unique<NSidedByFrame>(definition, 0, 1, 0, 1);
        int first = 1;
        float y = 0;
        for (float x : xs) {
            r->AddLineVertex(x, y, first);
            first = 0;
            y += 10;
        }
        return r;
    }

    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
};

TEST(PointEdits, DraggedPointsSnapToTheNearestGridLine)
{
    const struct {
        float from, by;
        int snap;
        float grid;
        float lands;
    } cases[] = {
        {12, 7, 1, 10, 20}, {14, -7, 1, 10, 10}, {12, 7, 0, 10, 19}, {12, 7, 1, 0, 19}, {-12, -7, 1, 10, -20},
    };
    for (const auto& c : cases) {
        PointStage s;
        s.main.m_SnapToGrid = c.snap;
        s.main.m_GridSize = c.grid;
        auto start = s.Shape({c.from, 50, 50}, 1);
        auto moving = s.Shape({c.from, 50, 50}, 1);
        moving->GetVertexAt(0)->Select();
        ASSERT_EQ(moving->MoveSelectedPoints(*start, c.by, 0), 1);
        EXPECT_FLOAT_EQ(moving->GetVertexAt(0)->GetX(), c.lands) << c.from << " by " << c.by;
        // Unselected points stay.
        EXPECT_FLOAT_EQ(moving->GetVertexAt(1)->GetX(), 50);
    }
}

TEST(PointEdits, ShapesKeepTheirFewestPoints)
{
    PointStage s;
    s.main.m_Zoom = 1.0f;
    auto triangle = s.Shape({0, 40, 80}, 1);
    EXPECT_EQ(triangle->DeletePointAt(IntPoint{40, 10}), 0);
    EXPECT_EQ(s.messages.LastText(), "Point cannot be deleted.");
    EXPECT_EQ(triangle->GetVertexCount(), 3);

    // A point that may go is selected for the caller to delete.
    auto path = s.Shape({0, 40, 80}, 0);
    EXPECT_EQ(path->DeletePointAt(IntPoint{40, 10}), 1);
    EXPECT_TRUE(path->GetVertexAt(1)->IsSelected());
    int kept = 1;
    path->DeleteSelectedPoints(kept);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(path->GetVertexCount(), 2);
    // Nothing under the mouse: nothing happens.
    EXPECT_EQ(path->DeletePointAt(IntPoint{300, 300}), 0);

    // Deleting the selection stops at the fewest points and says so.
    auto square = s.Shape({0, 10, 20, 30}, 1);
    for (int i = 0; i < 4; ++i)
        square->GetVertexAt(i)->Select();
    int ok = 1;
    square->Select();
    square->DeleteSelectedPoints(ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(square->GetVertexCount(), 3);
}

TEST(PointEdits, TypedPositionMovesTheFirstSelectedPoint)
{
    PointStage s;
    auto shape = s.Shape({0, 40, 80}, 1);
    shape->m_X = 5;
    shape->m_Y = 6;
    EXPECT_EQ(shape->MoveSelectedPointTo(100, 100), 0);
    shape->GetVertexAt(1)->Select();
    shape->GetVertexAt(2)->Select();
    EXPECT_EQ(shape->MoveSelectedPointTo(100, 100), 1);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetX(), 95);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetY(), 94);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(2)->GetX(), 80);
}

// A record moved onto another definition takes its point kinds: a point
// that becomes a curve bends about the middle of the edge before it (the
// last point's, for the first); a definition of too few points is refused.
TEST(PointEdits, AnotherDefinitionGivesItsPointKinds)
{
    const struct {
        const char* kinds;  // the new definition's points: l line, c curve
        int taken;
    } cases[] = {{"ll", 0}, {"lll", 1}, {"clll", 1}, {"lcl", 1}};
    for (const auto& c : cases) {
        PointStage s;
        auto shape = s.Shape({0, 40, 80}, 1);  // (0, 0), (40, 10), (80, 20)
        auto* replacement = new NSidedShape("R", 1);
        s.movie.AddShapeParent(replacement);
        for (const char* k = c.kinds; *k; ++k)
            replacement->AddVertexParent(*k == 'c' ? static_cast<CVertexParent*>(new CSplineVertexParent)
                                                   : new CLineVertexParent);
        CShapeParent* old = shape->GetShape();
        shape->ReplaceDefinition(old, replacement);
        EXPECT_EQ(shape->GetShape(), c.taken ? replacement : old) << c.kinds;
        if (!c.taken)
            continue;
        for (int i = 0; i < 3; ++i) {
            const CVertexByFrame* v = shape->GetVertexAt(i);
            EXPECT_EQ(v->GetParent(), replacement->GetVertexParentAt(i)) << c.kinds << " point " << i;
            ASSERT_EQ(v->IsCurve(), c.kinds[i] == 'c') << c.kinds << " point " << i;
            EXPECT_FLOAT_EQ(v->GetX(), 40.0f * static_cast<float>(i)) << c.kinds;
        }
        if (c.kinds[0] == 'c') {
            EXPECT_FLOAT_EQ(shape->GetVertexAt(0)->GetControlX(), 40) << "between the last point and the first";
            EXPECT_FLOAT_EQ(shape->GetVertexAt(0)->GetControlY(), 10);
        }
        if (c.kinds[1] == 'c') {
            EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetControlX(), 20);
            EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetControlY(), 5);
        }
    }
}

TEST(PointEdits, CentringHalvesTheBoxInWholePixels)
{
    PointStage s;
    auto shape = s.Shape({0, 5, 5}, 1);
    shape->Select();
    CRect box;
    shape->GetBoundingRect(box, CPoint{}, 1.0f);
    ASSERT_EQ(box.left, 0);
    ASSERT_EQ(box.right, 5);
    // The centre of 0..5 is 2.
    EXPECT_EQ(shape->AlignHorizCenter(10.0f), 1);
    EXPECT_FLOAT_EQ(shape->m_X, 8.0f);
    shape->Deselect();
    EXPECT_EQ(shape->AlignHorizCenter(0.0f), 0);
}

}  // namespace
