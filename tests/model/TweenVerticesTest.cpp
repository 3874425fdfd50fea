// A key frame's outline with one point per vertex of the shape's
// definition, for a frame made before the definition gained vertices.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "platform/Messages.h"

namespace {

struct Outline {
    Outline()
    {
        definition = new NSidedShape("Shape 1", 1);
        movie.AddShapeParent(definition);
        frame = std::make_unique<NSidedByFrame>(definition, 0x112233, 1, 0x445566, 1);
    }
    ~Outline()
    {
        movie.ClearTweenVertices();
        frame.reset();
        movie.DeleteContents();
    }
    // A definition vertex the frame does not hold, at `index`.
    void AddUnheld(int index, bool curve = false)
    {
        definition->InsertVertexParentAt(curve ? static_cast<CVertexParent*>(new CSplineVertexParent)
                                               : static_cast<CVertexParent*>(new CLineVertexParent),
                                         index);
    }
    std::vector<std::pair<float, float>> Prepared()
    {
        movie.PrepareTweenVertices(*frame);
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i < movie.GetTweenVertexCount(); ++i)
            points.emplace_back(movie.GetTweenVertex(i)->GetX(), movie.GetTweenVertex(i)->GetY());
        return points;
    }
    CZevMovie movie;
    NSidedShape* definition;
    std::unique_ptr<NSidedByFrame> frame;
    platform::ScopedMessageRecorder messages;
};

using Points = std::vector<std::pair<float, float>>;

TEST(TweenVertices, AFrameWithEveryVertexIsCopiedIndexForIndex)
{
    Outline o;
    o.frame->AddLineVertex(0, 0, 0);
    o.frame->AddCurveVertex(10, 0, 5, -4, 0);
    o.frame->AddLineVertex(10, 10, 0);
    EXPECT_EQ(o.Prepared(), (Points{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(o.movie.GetTweenVertex(1)->GetControlX(), 5);
    EXPECT_EQ(o.movie.GetTweenVertex(1)->GetControlY(), -4);
    EXPECT_EQ(o.movie.GetTweenVertex(1)->GetParent(), o.definition->GetVertexParentAt(1));

    // Same count, other definitions: still by index.
    Outline swapped;
    swapped.frame->AddLineVertex(1, 2, 0);
    swapped.frame->AddLineVertex(3, 4, 0);
    CVertexParent* first = swapped.definition->GetVertexParentAt(0);
    swapped.frame->GetVertexAt(0)->SetParent(swapped.definition->GetVertexParentAt(1));
    swapped.frame->GetVertexAt(1)->SetParent(first);
    EXPECT_EQ(swapped.Prepared(), (Points{{1, 2}, {3, 4}}));
    swapped.frame->GetVertexAt(1)->SetParent(swapped.definition->GetVertexParentAt(1));
    swapped.frame->GetVertexAt(0)->SetParent(first);
}

TEST(TweenVertices, MissingVerticesLieBetweenTheFoundOnesAroundTheOutline)
{
    // A square whose definition gained a vertex between its second and third.
    Outline square;
    square.frame->AddLineVertex(0, 0, 0);
    square.frame->AddLineVertex(30, 0, 0);
    square.frame->AddLineVertex(30, 30, 0);
    square.frame->AddLineVertex(0, 30, 0);
    square.AddUnheld(2);
    EXPECT_EQ(square.Prepared(), (Points{{0, 0}, {30, 0}, {30, 15}, {30, 30}, {0, 30}}));

    // Six vertices of which the frame holds the first and the fourth: thirds
    // of the way, forward and back round past the start.
    Outline six;
    six.frame->AddLineVertex(0, 0, 0);
    six.frame->AddLineVertex(30, 60, 0);
    six.AddUnheld(1), six.AddUnheld(1), six.AddUnheld(4), six.AddUnheld(4);
    EXPECT_EQ(six.Prepared(), (Points{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {20, 40}, {10, 20}}));

    // One vertex found: the others stand on it.
    Outline one;
    one.frame->AddLineVertex(7, 8, 0);
    one.AddUnheld(1), one.AddUnheld(2);
    EXPECT_EQ(one.Prepared(), (Points{{7, 8}, {7, 8}, {7, 8}}));
}

TEST(TweenVertices, CurvesNextToPlacedVerticesAreStraightened)
{
    Outline o;
    o.frame->AddLineVertex(0, 0, 0);
    o.frame->AddCurveVertex(20, 0, 10, -9, 0);
    o.AddUnheld(1, true);
    const Points points = o.Prepared();
    ASSERT_EQ(points, (Points{{0, 0}, {10, 0}, {20, 0}}));
    // The placed curve: halfway from the point before it.
    EXPECT_EQ(o.movie.GetTweenVertex(1)->GetControlX(), 5);
    EXPECT_EQ(o.movie.GetTweenVertex(1)->GetControlY(), 0);
    // The found curve after it loses the bend it had towards vertex 0.
    EXPECT_EQ(o.movie.GetTweenVertex(2)->GetControlX(), 15);
    EXPECT_EQ(o.movie.GetTweenVertex(2)->GetControlY(), 0);
}

TEST(TweenVertices, TheScratchListHoldsUsesOnlyUntilCleared)
{
    Outline o;
    o.frame->AddLineVertex(0, 0, 0);
    o.frame->AddLineVertex(9, 9, 0);
    o.AddUnheld(1);
    const CVertexParent* added = o.definition->GetVertexParentAt(1);
    EXPECT_EQ(added->GetUseCount(), 0);
    o.Prepared();
    o.Prepared();  // rebuilt, not added to
    EXPECT_EQ(o.movie.GetTweenVertexCount(), 3);
    EXPECT_EQ(added->GetUseCount(), 1);
    o.movie.ClearTweenVertices();
    EXPECT_EQ(o.movie.GetTweenVertexCount(), 0);
    EXPECT_EQ(added->GetUseCount(), 0);
    EXPECT_EQ(o.definition->GetVertexParentAt(0)->GetUseCount(), 1);
}

}  // namespace
