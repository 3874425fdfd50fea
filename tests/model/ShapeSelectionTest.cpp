/*
 * Exercises selection on per-frame records and the operations around it, such as locking, hiding,
 * use counts, level order and tree images. A record has its own selection flag, while its
 * definition holds what all its records share: visibility, lock and the all-frames selection. A
 * call on one record can therefore change what another reports. Tests that depend on the zoom, the
 * current frame or the current movie first set up scoped global state for them. Walks over several
 * frames use marks on the shared definitions to find the matching items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

TEST(ShapeSelection, AllFramesSelectionAndDeselect)
{
    ShapeWV definition("S1");
    ShapeWVByFrame record;
    record.SetShape(&definition);

    record.SelectInAllFrames();
    // The record's own flag stays 0, since this selection is held by the definition; IsSelected is
    // satisfied by either of the two.
    EXPECT_EQ(record.m_Selected, 0);
    EXPECT_TRUE(record.IsSelected());
    EXPECT_TRUE(record.CheckSelectedAndEditable());

    // Deselecting has to clear both flags. With the definition's flag left set, the record would
    // still count as selected.
    record.Select();
    record.Deselect();
    EXPECT_FALSE(record.IsSelected());
    EXPECT_EQ(definition.m_SelectedInAllFrames, 0);

    // Editable: shown, unlocked, mask view off.
    record.Select();
    // FindSelected wants a record that is selected and editable, so hiding the definition makes it
    // return null although the selection itself is untouched.
    EXPECT_EQ(record.FindSelected(), &record);
    definition.m_Visible = 0;
    EXPECT_FALSE(record.IsEditable());
    EXPECT_EQ(record.FindSelected(), nullptr);
    definition.m_Visible = 1;
    definition.SetIsMask(1);
    definition.SetMaskShown(1);
    EXPECT_FALSE(record.IsEditable());
}

TEST(ShapeSelection, LocksHidingAndValuesActOnlyWhereTheRulesSay)
{
    ShapeWV definition("S1");
    ShapeWVByFrame record;
    record.SetShape(&definition);

    record.ToggleLock();  // not selected: nothing
    EXPECT_EQ(definition.m_Locked, 0);
    record.SetLock(1);  // no selection test
    EXPECT_TRUE(record.IsLocked());
    record.Select();
    // The call that did nothing above now clears the lock, because the record is selected by this
    // point.
    record.ToggleLock();
    EXPECT_FALSE(record.IsLocked());

    CShapeSprite clip;
    CSpriteByFrame instance;
    instance.SetShape(&clip);
    instance.ApplyLineSpacing(50);  // not selected
    instance.Select();
    instance.ApplyHitAreaValue(40);
    EXPECT_EQ(clip.GetHitAreaValue(), 40);

    // Hiding also ends the selection. That is why the second call returns null: it finds nothing
    // selected to hide.
    EXPECT_EQ(record.HideIfSelected(), &record);
    EXPECT_EQ(definition.m_Visible, 0);
    EXPECT_FALSE(record.IsSelected());
    EXPECT_EQ(record.HideIfSelected(), nullptr);
}

TEST(ShapeSelection, UseCountsFollowTheRecords)
{
    ShapeWV a("A"), b("B");
    {
        ShapeWVByFrame record;
        record.SetShape(&a);
        // Setting the same definition again must not count twice, or the count of A would not
        // return to 0 when the record moves on to B.
        record.SetShape(&a);
        EXPECT_EQ(a.GetUseCount(), 1);
        record.SetShape(&b);
        EXPECT_EQ(a.GetUseCount(), 0);
        EXPECT_EQ(b.GetUseCount(), 1);
        // A clone takes a use of its own. It and the original both go at the end of the block,
        // which brings B from 2 back to 0.
        std::unique_ptr<ShapeByFrame> copy(record.Clone());
        EXPECT_EQ(copy->GetShape(), &b);
        EXPECT_EQ(b.GetUseCount(), 2);
    }
    EXPECT_EQ(b.GetUseCount(), 0);
}

TEST(ShapeSelection, CollectedDefinitionsAreMarked)
{
    CScopedMainFrameState main;
    ShapeWV a("A"), b("B");
    ShapeWVByFrame ra, rb;
    ra.SetShape(&a);
    rb.SetShape(&b);
    rb.Select();
    int count = 0;
    // `ra` is not selected and so adds nothing to the count or the list; the single entry comes
    // from `rb`.
    ra.CollectSelectedDefinition(count);
    rb.CollectSelectedDefinition(count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(main.m_SelectedDefinitions.size(), 1u);
    EXPECT_EQ(main.m_SelectedDefinitions[0], &b);
    EXPECT_EQ(b.m_ChangeMark, 1);
    int lowest = 1000;
    b.m_Level = 7;
    // The argument is both input and result: B's level 7 lowers the 1000, and A, which the
    // collection did not mark, leaves it alone.
    rb.LowestMarkedLevel(lowest);
    ra.LowestMarkedLevel(lowest);
    EXPECT_EQ(lowest, 7);
}

TEST(ShapeSelection, MoveDefinitionAfterKeepsEveryFramesOrder)
{
    CZevMovie movie;
    ShapeWV a("A"), b("B"), c("C");
    ShapeWVByFrame ra, rb, rc;
    ra.SetShape(&a);
    rb.SetShape(&b);
    rc.SetShape(&c);
    auto order = [&] {
        std::vector<CShapeParent*> out;
        for (int i = 0; i < movie.m_LevelOrder.GetSize(); ++i)
            out.push_back(movie.m_LevelOrder.GetAt(i));
        return out;
    };
    ra.MoveDefinitionAfter(movie, nullptr);  // absent, no predecessor: to the front
    rc.MoveDefinitionAfter(movie, &a);       // absent: right after A
    EXPECT_EQ(order(), (std::vector<CShapeParent*>{&a, &c}));
    rb.MoveDefinitionAfter(movie, &a);
    EXPECT_EQ(order(), (std::vector<CShapeParent*>{&a, &b, &c}));
    rb.MoveDefinitionAfter(movie, &a);  // already right after: unchanged
    EXPECT_EQ(order(), (std::vector<CShapeParent*>{&a, &b, &c}));
    // With A taken out, C stands at index 1, so A belongs at index 2, the end of the list.
    ra.MoveDefinitionAfter(movie, &c);  // stands before its predecessor: moves behind it
    EXPECT_EQ(order(), (std::vector<CShapeParent*>{&b, &c, &a}));
    ShapeWV absent("X");
    rb.MoveDefinitionAfter(movie, &absent);  // predecessor absent: unchanged
    EXPECT_EQ(order(), (std::vector<CShapeParent*>{&b, &c, &a}));
    // The list points at definitions on the stack, which are destroyed before the movie because
    // they were declared after it. Emptying it here keeps it from outliving them.
    movie.m_LevelOrder.RemoveAll();
}

TEST(ShapeSelection, HandleSizeGrowsOnlyAboveZoomThree)
{
    CScopedMainFrameState main;
    main.m_HandleSize = 4;
    ShapeWVByFrame record;
    // The limit itself belongs to the lower range: at 3.0 the size is still the configured 4, at
    // 6.5 it has become 8.
    main.m_Zoom = 3.0f;
    EXPECT_EQ(record.GetHandleSize(), 4);
    main.m_Zoom = 6.5f;
    EXPECT_EQ(record.GetHandleSize(), 8);
}

TEST(ShapeSelection, SelectionToTheFirstFrameSelectsTheMarkedDefinitionsThere)
{
    CScopedMainFrameState main;
    CScopedDocumentHost host;
    CZevMovie movie;
    // The selection walks below take no movie argument; the host's current movie is what leads
    // them to the other frames.
    host.m_CurrentMovie = &movie;
    auto* a = new ShapeWV("A");
    movie.AddShapeParent(a);
    std::vector<ShapeWVByFrame*> records;
    // Each of the four key frames gets its own record of the one definition, so records[i] belongs
    // to frame i.
    for (int i = 0; i < 4; ++i) {
        auto* frame = CVKeyFrame::CreateEmpty();
        auto* record = new ShapeWVByFrame;
        record->SetShape(a);
        frame->AddShape(record);
        movie.AddKeyFrame(frame);
        records.push_back(record);
    }
    main.m_CurrentFrame = 2;
    // Frame 3 lies outside the range 0 to 2 of the next call. Its selection has to go, which shows
    // that the walk also deselects what it does not cover.
    records[3]->Select();
    records[2]->SelectToFirstFrame();
    EXPECT_TRUE(records[0]->m_Selected);
    EXPECT_TRUE(records[1]->m_Selected);
    EXPECT_TRUE(records[2]->m_Selected);
    EXPECT_FALSE(records[3]->m_Selected);
    // The range now runs from 2 to 3, so record 1, selected by the previous walk, is cleared
    // again.
    records[2]->SelectToLastFrame();
    EXPECT_FALSE(records[1]->m_Selected);
    EXPECT_TRUE(records[3]->m_Selected);
    movie.DeleteContents();
}

// A control point picked with the scope "to the last frame" is picked in
// every later key frame that shows the same curve point, and nowhere else;
// a mark left by an earlier walk carries nothing.
TEST(ShapeSelection, AControlPointCarriesToTheLastFrameByItsMarkedDefinition)
{
    CScopedMainFrameState main;
    CScopedDocumentHost host;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    auto* a = new ShapeWV("A");
    movie.AddShapeParent(a);
    auto* picked = new CSplineVertexParent(0);
    auto* other = new CSplineVertexParent(0);
    a->AddVertexParent(picked);
    a->AddVertexParent(other);
    std::vector<std::vector<CSplineVertexByFrame*>> points;
    for (int i = 0; i < 4; ++i) {
        auto* frame = CVKeyFrame::CreateEmpty();
        auto* record = new ShapeWVByFrame;
        record->SetShape(a);
        std::vector<CSplineVertexByFrame*> mine;
        for (CVertexParent* parent : {static_cast<CVertexParent*>(picked), static_cast<CVertexParent*>(other)}) {
            auto* v = new CSplineVertexByFrame;
            v->SetParent(parent);
            record->AddVertex(v);
            mine.push_back(v);
        }
        frame->AddShape(record);
        movie.AddKeyFrame(frame);
        // In each frame, points[frame][0] belongs to `picked` and points[frame][1] to `other`.
        points.push_back(mine);
    }
    other->m_bMarked = 1;  // stale
    main.m_CurrentFrame = 1;
    points[0][0]->SelectControl();
    points[1][0]->SelectControl();
    movie.MarkSelectedControlPoints();
    EXPECT_TRUE(picked->m_bMarked);
    EXPECT_FALSE(other->m_bMarked);
    // A plainly selected point is no control point.
    points[1][0]->DeselectControl();
    points[1][1]->Select();
    movie.MarkSelectedControlPoints();
    EXPECT_FALSE(picked->m_bMarked);
    EXPECT_FALSE(other->m_bMarked);
    points[1][1]->Deselect();

    other->m_bMarked = 1;
    // The call is made on a point that is not selected and selects it too. Frames 1 to 3 end up
    // selected, and the selection left in frame 0 since the start is removed.
    points[1][0]->SelectControlToLastFrame();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(points[static_cast<size_t>(k)][0]->IsControlSelected(), k >= 1);
        EXPECT_FALSE(points[static_cast<size_t>(k)][1]->IsControlSelected());
    }
    movie.DeleteContents();
}

}  // namespace

namespace {

TEST(ShapeSelection, TreeImagesFollowTheDefinitionsKind)
{
    struct Case {
        CShapeParent* definition;
        int image, selected, groupImage, groupSelected;
    };
    CShapeButton button;
    CShapeGifSprite gif;
    CShapeImported3DSprite imported;
    CShapeComboBox combo;
    CShapeListBox list;
    CShapeWindow window;
    CShapeMediaPlayer player;
    CShapeDiv div;
    CShapeSprite clip;
    CTextField field;
    ShapeWV vector;
    // The columns are the two pane images, then the two for the group tree. Components such as the
    // combo box have a pane image of their own but share 14 with vectors in the group tree; the
    // GIF and 3D sprites share 5 and differ only when selected.
    const Case cases[] = {
        {&button, 0, 0, 0, 0},         {&gif, 5, 29, 5, 29},     {&imported, 5, 30, 5, 30},
        {&combo, 19, 19, 14, 14},      {&list, 18, 18, 14, 14},  {&window, 32, 32, 14, 14},
        {&player, 23, 23, 14, 14},     {&div, 33, 33, 14, 14},   {&clip, 3, 3, 3, 3},
        {&field, 6, 6, 6, 6},          {&vector, 14, 14, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition->GetRuntimeClass());
        // The record is of the vector class for every kind, so differing numbers can come only
        // from the definition.
        ShapeWVByFrame record;
        record.SetShape(c.definition);
        int image = -1, selected = -1;
        record.GetShapeTreeImages(image, selected);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(selected, c.selected);
        record.GetGroupTreeImages(image, selected);
        EXPECT_EQ(image, c.groupImage);
        EXPECT_EQ(selected, c.groupSelected);
        record.SetShape(nullptr);
    }
}

}  // namespace
