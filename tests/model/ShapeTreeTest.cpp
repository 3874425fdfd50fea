// The records' rows in the objects pane and the group dialog, and the
// selection kept in step between the pane and the stage.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tree/TreeCtrlEx.h"
#include "platform/Messages.h"

namespace {

// A tree that keeps its rows in insertion order.
class FakeTree : public CTreeCtrlEx {
public:
    // Holds the arguments of one InsertItem call and the two states that the tree calls can change
    // afterwards.
    struct Row {
        std::string text;
        int image = 0;
        int selectedImage = 0;
        HTREEITEM parent = nullptr;
        CTreeItem* data = nullptr;
        bool selected = false;
        bool expanded = false;
    };

    // Rows are only appended, and a handle stands for an index, so handles stay valid while the
    // vector grows. A Row reference obtained from RowOf may not.
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                         CTreeItem* data) override
    {
        rows.push_back({text, image, selectedImage, parent, data});
        return Handle(rows.size() - 1);
    }
    CTreeItem* GetItemData(HTREEITEM row) const override { return At(row).data; }
    // Without keepOthers the selection is replaced: every row is cleared before this one is set.
    void SelectItem(HTREEITEM row, bool keepOthers) override
    {
        if (!keepOthers)
            for (Row& r : rows)
                r.selected = false;
        At(row).selected = true;
    }
    bool IsSelected(HTREEITEM row) const override { return At(row).selected; }
    void ClearSelected(HTREEITEM row) override { At(row).selected = false; }
    void Expand(HTREEITEM row) override { At(row).expanded = true; }

    // The rows' texts, each indented by its depth.
    std::vector<std::string> Outline() const
    {
        std::vector<std::string> out;
        // Nothing is sorted here. The result reads like a tree only if the rows were inserted
        // depth first, each parent ahead of its children.
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string indent;
            for (HTREEITEM p = rows[i].parent; p; p = At(p).parent)
                indent += "  ";
            out.push_back(indent + rows[i].text);
        }
        return out;
    }
    // Returns the first row with this text; where a text occurs twice, the later row must be
    // reached by index. A text that is not found fails the test and yields the first row, so the
    // tree must hold at least one.
    Row& RowOf(const std::string& text)
    {
        for (Row& r : rows)
            if (r.text == text)
                return r;
        ADD_FAILURE() << "no row " << text;
        return rows.front();
    }

    std::vector<Row> rows;

private:
    // Handles start at 1 because null means no row or no parent: row 0 has handle 1. A null handle
    // passed to At wraps round to the largest size_t, which makes at() throw.
    static HTREEITEM Handle(size_t index) { return reinterpret_cast<HTREEITEM>(index + 1); }
    Row& At(HTREEITEM h) { return rows.at(reinterpret_cast<size_t>(h) - 1); }
    const Row& At(HTREEITEM h) const { return rows.at(reinterpret_cast<size_t>(h) - 1); }
};

class ShapeTreeTest : public ::testing::Test {
protected:
    ShapeTreeTest()
    {
        m_Host.m_CurrentMovie = &m_Movie;
        // The frame is deleted with the movie's contents; m_Frame is only a shortcut to it.
        m_Movie.AddKeyFrame(m_Frame = new CVKeyFrame);
    }
    // The destructor body runs before any member is destroyed, so the host, the main-frame state
    // and the recorder are still there while the records are deleted.
    ~ShapeTreeTest() override { m_Movie.DeleteContents(); }

    // The definition is handed to the movie at once, but the returned record has no place in it
    // until a group or the frame takes it.
    NSidedByFrame* Shape(const std::string& name)
    {
        auto* d = new NSidedShape(name, 1);
        m_Movie.AddShapeParent(d);
        return new NSidedByFrame(d, 0, 1, 0, 1);
    }
    // Children are given from bottom to top, so the last one is the topmost. As with Shape, the
    // returned group still has to be added to a frame or another group.
    CShapeGroup* Group(const std::string& name, std::vector<ShapeByFrame*> children)
    {
        auto* d = new CShapeGroupParent(name);
        m_Movie.AddShapeParent(d);
        auto* g = new CShapeGroup(d);
        for (ShapeByFrame* c : children)
            g->AddChild(c);
        return g;
    }

    CScopedDocumentHost m_Host;
    CScopedMainFrameState m_Main;
    platform::ScopedMessageRecorder m_Messages;
    CZevMovie m_Movie;
    CVKeyFrame* m_Frame = nullptr;
    FakeTree m_Tree;
};

TEST_F(ShapeTreeTest, AGroupListsItsTopmostMemberFirstUnderItsRow)
{
    NSidedByFrame* a = Shape("A");
    NSidedByFrame* b = Shape("B");
    NSidedByFrame* c = Shape("C");
    CShapeGroup* inner = Group("G2", {b, c});
    CShapeGroup* outer = Group("G1", {a, inner});
    m_Frame->AddShape(outer);

    // The walk goes through each member list backwards: G2 was added after A and C after B, so G2
    // and C come first among their siblings.
    outer->AddToShapeTree(m_Tree, nullptr);
    EXPECT_EQ(m_Tree.Outline(), (std::vector<std::string>{"G1", "  G2", "    C", "    B", "  A"}));
    EXPECT_EQ(m_Tree.RowOf("G1").image, 34);
    EXPECT_EQ(m_Tree.RowOf("G1").selectedImage, 34);
    EXPECT_EQ(m_Tree.RowOf("A").image, 14);
    // The pane's rows are remembered with their labels; members know their group.
    EXPECT_EQ(m_Tree.GetItemData(outer->GetTreeHandle()), outer);
    EXPECT_EQ(m_Tree.GetItemData(c->GetTreeHandle()), c);
    EXPECT_EQ(c->GetLabel(), "C");
    EXPECT_EQ(c->GetOwnerItem(), inner);
    EXPECT_EQ(inner->GetOwnerItem(), outer);
}

TEST_F(ShapeTreeTest, TheDialogTreeRemembersNothingAndOpensGroupsOnRequest)
{
    NSidedByFrame* a = Shape("A");
    CShapeGroup* group = Group("G1", {a});
    m_Frame->AddShape(group);

    // The last argument decides whether groups are opened. Handles and labels stay empty in the
    // records, so filling the dialog cannot overwrite what they remember about the pane.
    group->AddToGroupTree(m_Tree, nullptr, 0);
    EXPECT_EQ(m_Tree.Outline(), (std::vector<std::string>{"G1", "  A"}));
    EXPECT_FALSE(m_Tree.RowOf("G1").expanded);
    EXPECT_EQ(group->GetTreeHandle(), nullptr);
    EXPECT_EQ(a->GetTreeHandle(), nullptr);
    EXPECT_TRUE(a->GetLabel().empty());

    // The second fill appends rows 2 and 3 to the first two. Index 2 is the new G1, whereas RowOf
    // would find the old one.
    group->AddToGroupTree(m_Tree, nullptr, 1);
    EXPECT_TRUE(m_Tree.rows[2].expanded);
}

TEST_F(ShapeTreeTest, StageSelectionShowsInThePaneAndOpensTheGroupAboveIt)
{
    NSidedByFrame* a = Shape("A");
    NSidedByFrame* b = Shape("B");
    CShapeGroup* group = Group("G1", {a, b});
    NSidedByFrame* loose = Shape("L");
    m_Frame->AddShape(group);
    m_Frame->AddShape(loose);
    group->AddToShapeTree(m_Tree, nullptr);
    loose->AddToShapeTree(m_Tree, nullptr);

    // The stage flags are set directly, so the pane shows nothing of them until the SelectTreeItem
    // calls carry them over.
    b->m_Selected = 1;
    loose->m_Selected = 1;
    EXPECT_EQ(group->SelectTreeItem(m_Tree), 1);
    EXPECT_EQ(loose->SelectTreeItem(m_Tree), 1);
    EXPECT_TRUE(m_Tree.RowOf("B").selected);
    EXPECT_TRUE(m_Tree.RowOf("L").selected);
    EXPECT_FALSE(m_Tree.RowOf("A").selected);
    EXPECT_FALSE(m_Tree.RowOf("G1").selected);
    EXPECT_TRUE(m_Tree.RowOf("G1").expanded);

    // Only rows of this group are cleared; L stands outside it. The stage flag of B remains set,
    // and the next walk relies on that.
    group->ClearTreeItemSelection(m_Tree);
    EXPECT_FALSE(m_Tree.RowOf("B").selected);
    EXPECT_TRUE(m_Tree.RowOf("L").selected);

    // The first selected row replaces the pane's selection, the later ones join it.
    int first = 0;
    // `first` carries state from call to call. At 0 it makes the group's walk drop L when
    // selecting B; the walk then sets it to 1, so the call on `loose` keeps B selected.
    group->SelectTreeItemFirst(m_Tree, first);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(m_Tree.RowOf("B").selected);
    EXPECT_FALSE(m_Tree.RowOf("L").selected);
    loose->SelectTreeItemFirst(m_Tree, first);
    EXPECT_TRUE(m_Tree.RowOf("B").selected);
    EXPECT_TRUE(m_Tree.RowOf("L").selected);
    EXPECT_TRUE(m_Messages.shown.empty());
}

TEST_F(ShapeTreeTest, ARecordWithoutARowIsReportedAndTheWalkGoesOn)
{
    NSidedByFrame* a = Shape("A");
    CShapeGroup* group = Group("G1", {a});
    m_Frame->AddShape(group);
    // The group was never added to the tree, so there are no row handles to select. The first
    // report does not end the walk: a second message follows, and the result is 0.
    a->m_Selected = 1;
    EXPECT_EQ(group->SelectTreeItem(m_Tree), 0);
    ASSERT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.shown[0].text, "hItem is NULL(1) -- write this down");
    EXPECT_TRUE(m_Tree.rows.empty());
}

TEST_F(ShapeTreeTest, PaneSelectionReachesTheStage)
{
    NSidedByFrame* a = Shape("A");
    NSidedByFrame* b = Shape("B");
    CShapeGroup* group = Group("G1", {a, b});
    m_Frame->AddShape(group);
    group->AddToShapeTree(m_Tree, nullptr);
    // The stage starts as the opposite of the pane: B and the group are selected here, while only
    // A's row is selected there. Each flag has to change for the checks to pass.
    group->m_Selected = 1;
    group->GetShape()->m_SelectedInAllFrames = 1;
    b->m_Selected = 1;
    m_Tree.RowOf("A").selected = true;
    m_Main.m_SelectionScope = 0;

    group->ApplyTreeSelection(m_Main, m_Tree, m_Frame);
    EXPECT_EQ(a->m_Selected, 1);
    EXPECT_EQ(b->m_Selected, 0);
    // The group's row is not selected: it and its definition are deselected.
    EXPECT_EQ(group->m_Selected, 0);
    EXPECT_EQ(group->GetShape()->m_SelectedInAllFrames, 0);
    EXPECT_EQ(m_Main.m_SelectionChanged, 1);
    EXPECT_TRUE(m_Messages.shown.empty());
}

TEST_F(ShapeTreeTest, ASelectedGroupRowSelectsItsMembersThroughTheParentForm)
{
    NSidedByFrame* a = Shape("A");
    CShapeGroup* group = Group("G1", {a});
    m_Frame->AddShape(group);
    group->AddToShapeTree(m_Tree, nullptr);
    // Only the group's row is selected, not A's. The parent form judges a member by the row above
    // it, which is how A becomes selected.
    m_Tree.RowOf("G1").selected = true;

    group->ApplyParentTreeSelection(m_Main, m_Tree, m_Frame);
    EXPECT_EQ(a->m_Selected, 1);
    EXPECT_EQ(group->m_Selected, 1);

    NSidedByFrame* loose = Shape("L");
    m_Frame->AddShape(loose);
    loose->m_Selected = 1;
    loose->ApplyParentTreeSelection(m_Main, m_Tree, m_Frame);
    EXPECT_EQ(loose->m_Selected, 1) << "a record shown at the top has no parent row";
}

TEST_F(ShapeTreeTest, AStaleRowChangesNothingAndAsksForTheReport)
{
    NSidedByFrame* a = Shape("A");
    NSidedByFrame* b = Shape("B");
    m_Frame->AddShape(a);
    m_Frame->AddShape(b);
    a->AddToShapeTree(m_Tree, nullptr);
    // B now refers to A's row, whose item data is A. That mismatch gives the stale handle away, so
    // the row's selected state is not applied to B.
    b->SetTreeHandle(a->GetTreeHandle());
    m_Tree.RowOf("A").selected = true;

    b->ApplyTreeSelection(m_Main, m_Tree, m_Frame);
    EXPECT_EQ(b->m_Selected, 0);
    EXPECT_EQ(m_Main.m_SelectionChanged, 0);
    ASSERT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.shown[0].text, "Bad shape pointer -- what operation occurred before select?");
    EXPECT_EQ(m_Messages.shown[1].text, ModelString(IDS_CHANGES_NOT_SAVED));
    ASSERT_FALSE(m_Host.m_BugReport.empty());
    EXPECT_EQ(m_Host.m_BugReport.back(), "Bad shape pointer");
}

// A record with one point at `vertex` and one control point at `control`.
struct PointRecord : ShapeByFrame {
    // Replaces the geometry with exact matches, so the results are known in advance: index 2 for
    // the vertex, 5 for the control point and -1 for a miss. The other arguments of the two
    // searches are ignored.
    PointRecord(IntPoint vertex, IntPoint control) : m_Vertex(vertex), m_Control(control) {}
    int FindVertexAt(IntPoint p, IntPoint, float) const override { return Same(p, m_Vertex) ? 2 : -1; }
    int FindControlPointAt(IntPoint p, IntPoint, float) const override { return Same(p, m_Control) ? 5 : -1; }
    static bool Same(IntPoint a, IntPoint b) { return a.x == b.x && a.y == b.y; }
    IntPoint m_Vertex, m_Control;
};

TEST_F(ShapeTreeTest, PointHitsNameTheTopmostMemberAndTheKind)
{
    auto* low = new PointRecord({10, 10}, {30, 30});
    auto* high = new PointRecord({10, 10}, {40, 40});
    CShapeGroup* group = Group("G1", {low, high});
    m_Frame->AddShape(group);

    struct Case {
        IntPoint at;
        ShapeByFrame* record;
        int index;
        int kind;
    };
    // 7 and 8 are the kinds this test passes to HitTestPoint for a vertex and a control point, and
    // they come back through `kind`. At 10,10 both members match and `high`, added last, wins; at
    // 30,30 only `low` matches, with its control point.
    for (const Case& c : {Case{{10, 10}, high, 2, 7}, Case{{30, 30}, low, 5, 8}, Case{{40, 40}, high, 5, 8}}) {
        // Reset for each case, or a hit from the previous one would satisfy the check.
        m_Main.m_PointHit = 0;
        int index = -1, kind = -1;
        EXPECT_EQ(group->HitTestPoint(c.at, index, kind, 7, 8), c.record) << c.at.x;
        EXPECT_EQ(index, c.index) << c.at.x;
        EXPECT_EQ(kind, c.kind) << c.at.x;
        EXPECT_EQ(m_Main.m_PointHit, 1) << c.at.x;
    }
    m_Main.m_PointHit = 0;
    int index = -1, kind = -1;
    // A miss returns null, leaves the caller's index at -1 and does not raise the hit flag.
    EXPECT_EQ(group->HitTestPoint(IntPoint{50, 50}, index, kind, 7, 8), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(m_Main.m_PointHit, 0);
}

}  // namespace
