// The flattened outlines kept between draws: found again only for the same
// vertices under the same transform, and bounded however many are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/shape/vector/OutlineMemo.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// Owns the vertices; the memo is only handed plain pointers to them, so an outline must live while
// it is being described.
struct Outline {
    std::vector<std::unique_ptr<CVertexByFrame>> vertices;
    EmitTransform t;
};

// A closed outline of a line and two curves.
Outline Curved()
{
    // The values set here are the ones the cases below depart from, such as qx 100 against 101 and
    // factor 8 against 4.
    Outline o;
    o.vertices.push_back(std::make_unique<CLineVertexByFrame>(nullptr, 10.0f, 10.0f));
    o.vertices.push_back(std::make_unique<CSplineVertexByFrame>(nullptr, 40.0f, 12.0f, 25.0f, -5.0f));
    o.vertices.push_back(std::make_unique<CSplineVertexByFrame>(nullptr, 30.0f, 35.0f, 45.0f, 30.0f));
    o.t.factor = 8;
    o.t.qx = 100;
    return o;
}

// Begin comes first and announces how many vertices follow; Add then gives them in drawing order.
// Find and Store afterwards refer to the outline described last.
void Describe(COutlineMemo& memo, const void* owner, const Outline& o)
{
    memo.Begin(owner, o.t, static_cast<int>(o.vertices.size()));
    for (const auto& v : o.vertices)
        memo.Add(v.get());
}

TEST(OutlineMemoTest, KeptPointsComeBackOnlyForTheSameVerticesAndTransform)
{
    const std::vector<OutlinePointF> points = {{1.0f, 2.0f, 0, 1}, {3.0f, 4.0f, 0, 0}, {5.0f, 1.0f, 0, 0}};
    // Each case changes one thing between storing and looking up. The step from 10 to 10.0001
    // shows that coordinates are compared without tolerance, and the curve that replaces the line
    // keeps the point (10, 10), so its position cannot tell them apart.
    const struct Case {
        std::string change;
        std::function<void(Outline&)> apply;
        bool found;
    } cases[] = {
        {"nothing", [](Outline&) {}, true},
        {"a point", [](Outline& o) { o.vertices[0]->SetX(10.0001f); }, false},
        {"a curve's point", [](Outline& o) { o.vertices[2]->SetY(35.5f); }, false},
        {"a control point", [](Outline& o) { o.vertices[1]->SetControlX(25.25f); }, false},
        {"a line for a curve", [](Outline& o) { o.vertices[0] = std::make_unique<CSplineVertexByFrame>(nullptr, 10.0f, 10.0f); },
         false},
        {"the place", [](Outline& o) { o.t.qx = 101; }, false},
        {"the scale", [](Outline& o) { o.t.scale = 1.5f; }, false},
        {"the precision", [](Outline& o) { o.t.factor = 4; }, false},
        {"the curve depth", [](Outline& o) { o.t.depth = 3; }, false},
    };
    COutlineMemo& memo = COutlineMemo::ForThisThread();
    for (const Case& c : cases) {
        // The memo belongs to the thread and outlasts a case, so without this an earlier entry
        // could answer the first Find.
        memo.Clear();
        Outline o = Curved();
        Describe(memo, &o, o);
        ASSERT_TRUE(memo.Keeps());
        EXPECT_EQ(memo.Find(), nullptr) << c.change;
        // Files the points under the description just given, so no other Describe may come
        // between.
        memo.Store(points.data(), static_cast<int>(points.size()), 2);
        c.apply(o);
        // The owner is the same as before, which leaves the change as the only reason for a miss.
        Describe(memo, &o, o);
        const COutlineMemo::Kept* kept = memo.Find();
        EXPECT_EQ(kept != nullptr, c.found) << c.change;
        if (kept) {
            EXPECT_EQ(kept->points.size(), points.size());
            EXPECT_EQ(kept->openCount, 2);
        }
    }
}

TEST(OutlineMemoTest, StraightOutlinesAreNotKeptAndTheKeptOnesStayBounded)
{
    COutlineMemo& memo = COutlineMemo::ForThisThread();
    memo.Clear();
    Outline box;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {9.0f, 0.0f}, {9.0f, 9.0f}})
        box.vertices.push_back(std::make_unique<CLineVertexByFrame>(nullptr, x, y));
    Describe(memo, &box, box);
    EXPECT_FALSE(memo.Keeps());
    // One outline at ever new places (a shape dragged about) keeps no more
    // than the bound, in entries and in points.
    Outline o = Curved();
    // Entries alternate between 3000 points and 3. The large ones press on the bound for points,
    // the small ones add to the count of entries, and both bounds are checked after each Store.
    const std::vector<OutlinePointF> many(3000);
    for (int i = 0; i < 2 * static_cast<int>(COutlineMemo::kMostKept); ++i) {
        // A new place makes a new description each time, so nothing stored earlier is matched.
        o.t.qx = i;
        Describe(memo, &o, o);
        memo.Store(many.data(), i % 2 ? 3 : static_cast<int>(many.size()), 1);
        ASSERT_LE(memo.Entries(), COutlineMemo::kMostKept);
        ASSERT_LE(memo.Points(), COutlineMemo::kMostPoints);
    }
    // Guards against a memo that meets its bounds by keeping next to nothing.
    EXPECT_GT(memo.Entries(), 100u);
    // The entries carry the address of a local outline as their owner, so they are dropped before
    // it goes.
    memo.Clear();
}

}  // namespace
