#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/MemberHooks.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Messages.h"

namespace {

using Log = std::vector<std::string>;

// A record that logs the point, holder and drawing calls it gets, measures
// itself as a 10 by 10 box at its position, and carries optional children.
struct Probe : ShapeByFrame {
    PELLWICK_RUNTIME_CLASS(Probe)
    Probe(Log* log, std::string name) : m_Log(log), m_Tag(std::move(name)) {}
    // Each clone adds a quote mark to its tag, so the log tells which history state answered:
    // after two modifications "plain" speaks as "plain''". Only `m_HoldsOutline` is carried over
    // by hand; point selection, the component flag and the children start at their defaults in the
    // clone, so a test must set them on the copy itself.
    ShapeByFrame* Clone() const override
    {
        auto* copy = new Probe(m_Log, m_Tag + "'");
        CopyTo(*copy);
        copy->m_HoldsOutline = m_HoldsOutline;
        return copy;
    }
    // A null log silences the record, which suits records that only serve as group children.
    void Note(const std::string& what) const
    {
        if (m_Log)
            m_Log->push_back(m_Tag + "." + what);
    }
    void DeselectAllPoints() override { Note("DeselectAllPoints"); }
    void DeselectPoints() override { Note("DeselectPoints"); }
    void DeselectDrawingPoints() override { Note("DeselectDrawingPoints"); }
    void DeselectSkeletonPoints() override { Note("DeselectSkeletonPoints"); }
    void NotifyPoints() override { Note("NotifyPoints"); }
    void MarkSelectedPointParents() override { Note("MarkSelectedPointParents"); }
    void MarkNotifiedPointParents() override { Note("MarkNotifiedPointParents"); }
    void MarkSelectedBonePointParents() override { Note("MarkSelectedBonePointParents"); }
    void SelectMarkedPoints() override { Note("SelectMarkedPoints"); }
    void NotifyMarkedPoints() override { Note("NotifyMarkedPoints"); }
    void UpdateMarkedBonePoints() override { Note("UpdateMarkedBonePoints"); }
    void PropagatePointSelection() override { Note("PropagatePointSelection"); }
    void AddToSelectionInfo(CMainFrameState&) override { Note("AddToSelectionInfo"); }
    // The return value is the test's switch: it tells the frame whether this record shows an
    // outline, and the frame decides on that whether holder states are recorded.
    int MarkHolderWithSelectedPoints() override
    {
        Note("MarkHolderWithSelectedPoints");
        return m_HoldsOutline;
    }
    int ClearHolderPointMark() override
    {
        Note("ClearHolderPointMark");
        return m_HoldsOutline;
    }
    int RecordHolderState(const std::string& label) override
    {
        Note("RecordHolderState " + label);
        return m_HoldsOutline;
    }
    void ReplaceVertexOfParent(const CShapeParent*, CVertexParent*, CVertexParent*) override
    {
        Note("ReplaceVertexOfParent");
    }
    // The position is set from the reference record and not added to the record's own, so
    // repeating a move with the same reference and offset lands on the same spot.
    int MoveSelectedPoints(const ShapeByFrame& reference, float dx, float dy) override
    {
        m_X = reference.m_X + dx;
        m_Y = reference.m_Y + dy;
        Note("MoveSelectedPoints");
        return 1;
    }
    int MoveSelectedBonePoints(const ShapeByFrame& reference, float dx, float dy) override
    {
        m_X = reference.m_X + dx;
        m_Y = reference.m_Y + dy;
        Note("MoveSelectedBonePoints");
        return 1;
    }
    // Position and size are scaled first and cut to whole pixels, then the origin is added. With x
    // 5100, zoom 2 and origin x 3 the left edge is 3 + 10200 = 10203.
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override
    {
        const int l = origin.x + static_cast<int>(m_X * zoom), t = origin.y + static_cast<int>(m_Y * zoom);
        rect = CRect{l, t, l + static_cast<int>(10 * zoom), t + static_cast<int>(10 * zoom)};
    }
    // Widens the extremes the caller passes in, so they must be set beforehand. An unselected
    // record returns early and leaves both the extremes and `found` as they were, which lets one
    // set of variables run over many records.
    void ExtendSelectedPointBounds(CPoint origin, float zoom, int& maxX, int& minX, int& maxY, int& minY,
        int& found) const override
    {
        if (!m_PointSelected)
            return;
        found = 1;
        const int x = origin.x + static_cast<int>(m_X * zoom), y = origin.y + static_cast<int>(m_Y * zoom);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    int GetChildCount() const override { return static_cast<int>(m_Children.size()); }
    // `at` throws on an index outside the list, so a walk that runs too far fails the test.
    ShapeByFrame* GetChildAt(int i) const override { return m_Children.at(static_cast<size_t>(i)); }
    bool IsComponent() const override { return m_Component; }

    Log* m_Log;
    std::string m_Tag;
    int m_HoldsOutline = 0;
    bool m_PointSelected = false;
    bool m_Component = false;
    std::vector<ShapeByFrame*> m_Children;
};

// A definition with vertex definitions of given use counts.
struct VertexOwner : ShapeWV {
    // The base takes a copy of the name before the member initializer moves it away; bases are
    // initialized first, so the move cannot empty the name too early.
    VertexOwner(Log* log, std::string name, std::vector<int> uses)
        : ShapeWV(name), m_Log(log), m_Tag(std::move(name)), m_Uses(std::move(uses))
    {
    }
    int GetVertexParentCount() const override { return static_cast<int>(m_Uses.size()); }
    int GetVertexParentUseCount(int i) const override { return m_Uses.at(static_cast<size_t>(i)); }
    // Erasing shifts the later use counts down by one index, so a caller that removes while
    // walking has to allow for that.
    void RemoveVertexParentAt(int i) override { m_Uses.erase(m_Uses.begin() + i); }
    void ClearVertexParentMarks() override
    {
        if (m_Log)
            m_Log->push_back(m_Tag + ".ClearVertexParentMarks");
    }
    // Counts the calls, so a test can tell a second relinking from the first.
    void RelinkActions(CZevMovie&) override { ++m_Relinked; }
    Log* m_Log;
    std::string m_Tag;
    std::vector<int> m_Uses;
    int m_Relinked = 0;
};

// A glyph holder that logs its upkeep calls. Unlike the probe it does not check its log, which
// therefore must not be null.
struct Holder : CObject, CGlyphHolderUpkeep {
    explicit Holder(Log* log) : m_Log(log) {}
    void ClearEditMark() override { m_Log->push_back("holder.ClearEditMark"); }
    void DeleteOtherStates() override { m_Log->push_back("holder.DeleteOtherStates"); }
    Log* m_Log;
};

// An action that remembers the movie it was last relinked to, null until then.
struct Action : CObject, CActionRelink {
    void Relink(CZevMovie& movie) override { m_Movie = &movie; }
    CZevMovie* m_Movie = nullptr;
};

// A sound with a plain use count. `Release` only lowers the count and never deletes, so deletion
// has to come from the frame or movie code under test. The destructor raises a counter that lives
// outside the object, which can still be read once the sound is gone.
struct Sound : CObject {
    explicit Sound(int* deleted) : m_Deleted(deleted) {}
    ~Sound() override { ++*m_Deleted; }
    void AddRef() { ++m_Uses; }
    void Release() { --m_Uses; }
    int GetUseCount() const { return m_Uses; }
    int m_Uses = 0;
    int* m_Deleted;
};

// A current movie with frames of probe records.
struct Movie {
    // The movie must be the host's current one before code that looks it up there is run.
    Movie() { host.m_CurrentMovie = &movie; }
    // The contents go here, in the destructor body, while the log, the host and the main frame
    // state still exist. Members are destroyed in reverse order, so the log would otherwise be
    // gone before the movie.
    ~Movie() { movie.DeleteContents(); }
    CShapeParent* Definition(std::vector<int> uses = {}, CTypedPtrArray<CShapeParent>* list = nullptr)
    {
        // The number counts both definition lists, so tags stay distinct across them: after two
        // shape definitions a bones definition becomes "D2".
        auto* d = new VertexOwner(&log, "D" + std::to_string(movie.GetShapeParentCount() + movie.GetBonesParentCount()),
            std::move(uses));
        // The level is the number of shape definitions already there, so shape definitions made in
        // a row get 0, 1, 2 and so on. The level tests rely on these starting values.
        d->m_Level = movie.GetShapeParentCount();
        // Only the address of the bones list selects the bones list; null or another list means
        // the shape definitions.
        if (list == &movie.m_BonesParents)
            movie.AddBonesParent(d);
        else
            movie.AddShapeParent(d);
        return d;
    }
    CVKeyFrame* Frame() { return movie.m_KeyFrames.GetAt(movie.AddKeyFrame(CVKeyFrame::CreateEmpty())); }
    // Without a given definition each record gets a new one of its own, so two such calls in a
    // fresh movie also create D0 and D1. Pass the same definition twice to show one object in
    // several frames.
    Probe* Put(CVKeyFrame* frame, const std::string& tag, CShapeParent* definition = nullptr)
    {
        auto* record = new Probe(&log, tag);
        record->SetShape(definition ? definition : Definition());
        EXPECT_TRUE(frame->AddShape(record));
        return record;
    }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    Log log;
};

// Looks for the whole entry, tag included, so "a.NotifyPoints" does not match the same call on
// "a'".
bool Has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(MoviePoints, WalksReachEveryFrameOrAllButTheKeptOne)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    m.Put(a, "a");
    m.Put(b, "b");
    m.movie.DeselectAllPoints();
    m.movie.DeselectAllPointsAgain();
    m.movie.NotifyAllPoints();
    m.movie.DeselectAllBonePoints();
    // Each walk finishes both frames in order before the next begins. The two deselecting walks
    // reach different record calls, and the bone walk ends in `DeselectSkeletonPoints`.
    EXPECT_EQ(m.log, (Log{"a.DeselectAllPoints", "b.DeselectAllPoints", "a.DeselectPoints", "b.DeselectPoints",
                          "a.NotifyPoints", "b.NotifyPoints", "a.DeselectSkeletonPoints", "b.DeselectSkeletonPoints"}));
    m.log.clear();
    // The argument is the frame to keep, so only the record in `b` is called.
    m.movie.DeselectOtherBonePoints(a);
    EXPECT_EQ(m.log, (Log{"b.DeselectSkeletonPoints"}));
}

TEST(MoviePoints, GlyphHoldersOfAFrameAreMarkedAndOtherFramesLoseTheirOutlinePoints)
{
    Movie m;
    m.movie.MarkGlyphHoldersOfFrame(nullptr);  // no key frames: nothing at all
    auto* holder = new Holder(&m.log);
    m.movie.AddGlyphHolder(holder);
    // Even with a holder registered, a movie without key frames leaves it alone:
    // `holder.ClearEditMark` is not logged.
    m.movie.MarkGlyphHoldersOfFrame(nullptr);
    EXPECT_TRUE(m.log.empty());

    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    m.Put(a, "a");
    m.Put(b, "b");
    m.movie.MarkGlyphHoldersOfFrame(a);
    // The holders' edit marks are cleared before the frame's records set new ones, and the other
    // frame only loses its drawing points.
    EXPECT_EQ(m.log, (Log{"holder.ClearEditMark", "a.MarkHolderWithSelectedPoints", "b.DeselectDrawingPoints"}));
    // The test deletes this holder itself, so its pointer leaves the list before the movie is torn
    // down.
    m.movie.m_GlyphHolders.RemoveAll();
    delete holder;
}

TEST(MoviePoints, KeepingThePointSelectionMarksClearsEverywhereThenReselectsInTheCurrentFrame)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    m.Put(a, "a");
    m.Put(b, "b");
    // Index 1 makes `b` the current frame, so the marks must come from its record alone.
    m.main.m_CurrentFrame = 1;
    m.log.clear();
    m.movie.KeepPointSelectionInCurrentFrame();
    // The marks sit on the vertex definitions, which outlive the deselection in all frames and
    // bring the selection back in the current one. The same marks serve twice, first for selected
    // and then for notified points, so they are cleared again in between; otherwise the points
    // marked as selected would also come back as notified.
    EXPECT_EQ(m.log, (Log{"D0.ClearVertexParentMarks", "D1.ClearVertexParentMarks", "b.MarkSelectedPointParents",
                          "a.DeselectPoints", "b.DeselectPoints", "b.SelectMarkedPoints",
                          "D0.ClearVertexParentMarks", "D1.ClearVertexParentMarks", "b.MarkNotifiedPointParents",
                          "a.NotifyPoints", "b.NotifyPoints", "b.NotifyMarkedPoints"}));

    m.log.clear();
    CShapeParent* bones = m.Definition({}, &m.movie.m_BonesParents);
    m.Put(b, "bone", bones);
    m.log.clear();
    m.movie.KeepBonePointSelectionInCurrentFrame();
    // Only the bones definition D2 has its marks cleared here; D0 and D1 belong to the shape list.
    // Both records of the current frame are asked to mark and update, whichever list their
    // definition is in.
    EXPECT_EQ(m.log, (Log{"D2.ClearVertexParentMarks", "b.MarkSelectedBonePointParents",
                          "bone.MarkSelectedBonePointParents", "a.DeselectSkeletonPoints",
                          "b.DeselectSkeletonPoints", "bone.DeselectSkeletonPoints", "b.UpdateMarkedBonePoints",
                          "bone.UpdateMarkedBonePoints"}));
}

TEST(MoviePoints, PurgingVertexDefinitionsDropsOldStatesAndUnusedDefinitions)
{
    Movie m;
    auto* shape = static_cast<VertexOwner*>(m.Definition({1, 0, 2, 0}));
    auto* bones = static_cast<VertexOwner*>(m.Definition({0, 3}, &m.movie.m_BonesParents));
    auto* holder = new Holder(&m.log);
    m.movie.AddGlyphHolder(holder);
    CVKeyFrame* frame = m.Frame();
    m.Put(frame, "a", shape);
    frame->BeginModification(0, "one", 0);
    frame->BeginModification(0, "two", 0);
    // The state the frame starts with plus the two modifications make three.
    ASSERT_EQ(frame->GetModifiedFrameCount(), 3);

    // The purge keeps just the current state, "two", and has the glyph holders drop their other
    // states as well. Unused definitions then go from both lists: {1, 0, 2, 0} becomes {1, 2} and
    // {0, 3} becomes {3}.
    EXPECT_EQ(m.movie.PurgeUnusedVertexParents(), 1);
    EXPECT_EQ(frame->GetModifiedFrameCount(), 1);
    EXPECT_EQ(frame->GetCurrentModifiedFrame()->m_Label, "two");
    EXPECT_TRUE(Has(m.log, "holder.DeleteOtherStates"));
    EXPECT_EQ(shape->m_Uses, (std::vector<int>{1, 2}));
    EXPECT_EQ(bones->m_Uses, (std::vector<int>{3}));

    shape->m_Uses = {0, -1, 0};
    platform::ScopedMessageRecorder messages;
    EXPECT_EQ(m.movie.PurgeUnusedVertexParents(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "Negative reference count for vertex parent. Quit the program.");
    // The counts are walked from the end: the last 0 is removed, then -1 stops the purge with the
    // message, so the first 0 is never reached. Walking backwards also keeps the indexes still to
    // be visited valid after a removal.
    EXPECT_EQ(shape->m_Uses, (std::vector<int>{0, -1}));  // what was removed stays removed
    EXPECT_EQ(bones->m_Uses, (std::vector<int>{3}));
    m.movie.m_GlyphHolders.RemoveAll();
    delete holder;
}

TEST(MoviePoints, TweenShapesFillTheSizedTableOnly)
{
    Movie m;
    // The table needs its size before shapes are added, because adding fills the next slot and
    // does not grow the table.
    m.movie.m_TweenShapes.SetSize(2);
    auto* first = new CObject;
    auto* second = new CObject;
    m.movie.AddTweenShape(first);
    m.movie.AddTweenShape(second);
    EXPECT_EQ(m.movie.m_TweenShapes.RawAt(0), first);
    EXPECT_EQ(m.movie.m_TweenShapes.RawAt(1), second);
    EXPECT_EQ(m.movie.m_TweenShapeCount, 2);
    EXPECT_EQ(m.movie.GetTweenShapeCount(), 2);
    // This one can live on the stack because the full table refuses it and never stores the
    // pointer.
    CObject third;
    EXPECT_THROW(m.movie.AddTweenShape(&third), std::invalid_argument);
    EXPECT_EQ(m.movie.m_TweenShapeCount, 2);
}

TEST(MoviePoints, ActionsOfFramesAndDefinitionsAreRelinkedAlsoByNewKeyFrames)
{
    Movie m;
    auto* definition = static_cast<VertexOwner*>(m.Definition());
    CVKeyFrame* frame = m.Frame();
    auto* action = new Action;
    frame->AddAction(action);
    m.movie.RelinkActions();
    EXPECT_EQ(action->m_Movie, &m.movie);
    EXPECT_EQ(definition->m_Relinked, 1);
    // Inserting a key frame relinks the whole movie again, which raises the definition's counter
    // from 1 to 2.
    m.movie.InsertEmptyKeyFrame(0, false);
    EXPECT_EQ(definition->m_Relinked, 2);
}

TEST(MoviePoints, LevelsRiseThroughGroupChildrenBeforeTheGroup)
{
    Movie m;
    CShapeParent* d0 = m.Definition();
    CShapeParent* d1 = m.Definition();
    CShapeParent* d2 = m.Definition();
    CShapeParent* d3 = m.Definition();
    CVKeyFrame* frame = m.Frame();
    m.Put(frame, "bottom", d0);
    Probe* group = m.Put(frame, "group", d3);
    // These children live on the stack and have no log; the group only points at them.
    Probe first(nullptr, "c1"), second(nullptr, "c2");
    first.SetShape(d1);
    second.SetShape(d2);
    group->m_Children = {&first, &second};
    // The check reads bottom 0, then the children 1 and 2, then their group 3. A group is compared
    // after its children, so 0, 1, 2, 3 rises and passes.
    EXPECT_EQ(m.movie.CheckLevels(), 1);

    // Now the order is 0, 2, 1, 3, which falls between the children.
    group->m_Children = {&second, &first};  // children out of order
    EXPECT_EQ(m.movie.CheckLevels(), 0);
    // With these levels the order is 0, 1, 3, 2: the children rise, but the group at 2 lies below
    // its last child at 3.
    d3->m_Level = 2;  // the group not above its last child
    d2->m_Level = 3;
    group->m_Children = {&first, &second};
    EXPECT_EQ(m.movie.CheckLevels(), 0);
    // The children are destroyed before the fixture, as they were declared after it. The group
    // must forget them and they must let go of their definitions first, or the movie's teardown
    // would meet dead records.
    group->m_Children.clear();
    first.SetShape(nullptr);
    second.SetShape(nullptr);
}

TEST(MoviePoints, MovingAShapeLevelDownShiftsTheLevelsBetween)
{
    Movie m;
    std::vector<CShapeParent*> d;
    for (int i = 0; i < 5; ++i)
        d.push_back(m.Definition());
    // The second argument moves to the level of the first. Here d[3] drops from 3 to 1, and d[1]
    // and d[2] each rise by one to make room; d[0] and d[4] lie outside the range and stay.
    m.movie.MoveShapeLevel(d[1], d[3]);
    EXPECT_EQ((std::vector<int>{d[0]->m_Level, d[1]->m_Level, d[2]->m_Level, d[3]->m_Level, d[4]->m_Level}),
        (std::vector<int>{0, 2, 3, 1, 4}));
    m.movie.MoveShapeLevel(d[4], d[0]);  // upwards would make two levels meet: refused
    EXPECT_EQ(d[0]->m_Level, 0);
    EXPECT_EQ(d[4]->m_Level, 4);
    EXPECT_EQ(m.movie.AreLevelsUnique(), 1);
}

TEST(MoviePoints, WorkingListCountsAndIndexes)
{
    Movie m;
    // Each list gets a different size, so a getter that reads the wrong list shows up at once.
    // Several getters are named differently from their list: `GetParkedKeyFrameCount` counts the
    // stashed frames, `GetBonesModeKeyFrameCount` the parked ones and `GetRippleCopyFrameCount`
    // the held output frames.
    m.movie.m_StashedKeyFrames.SetSize(2);
    m.movie.m_ParkedKeyFrames.SetSize(3);
    m.movie.m_RippleFrames.SetSize(4);
    m.movie.m_HeldOutputFrames.SetSize(5);
    m.movie.m_LevelOrder.SetSize(6);
    m.movie.m_SelectedShapeParents.SetSize(7);
    m.movie.m_SelectedBonesParents.SetSize(8);
    m.movie.m_CharGlyphParents.SetSize(9);
    m.movie.SetReturnFrame(11)->SetImportValue(12);
    EXPECT_EQ(m.movie.GetParkedKeyFrameCount(), 2);
    EXPECT_EQ(m.movie.GetBonesModeKeyFrameCount(), 3);
    EXPECT_EQ(m.movie.GetRippleFrameCount(), 4);
    EXPECT_EQ(m.movie.GetRippleCopyFrameCount(), 5);
    EXPECT_EQ(m.movie.GetLevelOrderCount(), 6);
    EXPECT_EQ(m.movie.GetSelShapeParentCount(), 7);
    EXPECT_EQ(m.movie.GetSelBonesParentCount(), 8);
    EXPECT_EQ(m.movie.GetCharGlyphParentCount(), 9);
    EXPECT_EQ(m.movie.GetSavedFrameIndex(), 11);
    EXPECT_EQ(m.movie.GetImportFrameIndex(), 12);
    EXPECT_EQ(m.movie.GetTweenShapeCount(), 0);
    // The slots were only sized and hold no real objects, so the lists are emptied before
    // teardown. Two loops are needed because a braced list of pointers must have a single element
    // type.
    for (auto* list : {&m.movie.m_StashedKeyFrames, &m.movie.m_ParkedKeyFrames, &m.movie.m_RippleFrames,
             &m.movie.m_HeldOutputFrames})
        list->RemoveAll();
    for (auto* list : {&m.movie.m_LevelOrder, &m.movie.m_SelectedShapeParents, &m.movie.m_SelectedBonesParents,
             &m.movie.m_CharGlyphParents})
        list->RemoveAll();
}

// ---- Key frame ----

TEST(KeyFrameBounds, SelectionBoxesStartFromTheIntExtremes)
{
    Movie m;
    CVKeyFrame* frame = m.Frame();
    Probe* far = m.Put(frame, "far");
    Probe* near = m.Put(frame, "near");
    far->m_X = 6000.0f;
    far->m_Y = 5200.0f;
    near->m_X = 5100.0f;
    near->m_Y = 5300.0f;

    CRect rect;
    // With nothing selected the result is false, yet the rectangle is still written with its
    // inverted starting values. Callers must test the result before using it.
    EXPECT_FALSE(frame->GetSelectionBounds(rect, CPoint{}, 1.0f));
    EXPECT_GT(rect.left, rect.right);  // left inverted
    EXPECT_EQ(rect.left, INT_MAX);

    far->Select();
    near->Select();
    ASSERT_TRUE(frame->GetSelectionBounds(rect, CPoint{}, 1.0f));
    // The box joins both records: `near` covers 5100 to 5110 across and 5300 to 5310 down, `far`
    // 6000 to 6010 and 5200 to 5210. Left and bottom come from `near`, top and right from `far`.
    EXPECT_EQ(rect.left, 5100);
    EXPECT_EQ(rect.top, 5200);
    EXPECT_EQ(rect.right, 6010);
    EXPECT_EQ(rect.bottom, 5310);
    ASSERT_TRUE(frame->GetSelectionBounds(rect, CPoint{3, 4}, 2.0f));
    EXPECT_EQ(rect.left, 10203);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(frame->GetSelectionBoundsF(l, t, r, b, CPoint{}, 1.0f));
    EXPECT_FLOAT_EQ(l, 5100.0f);
    EXPECT_FLOAT_EQ(b, 5310.0f);

    // The lock sits on the definition, so it takes `far` out of the box although its record stays
    // selected; the right edge falls from 6010 to 5110.
    far->GetShape()->m_Locked = 1;  // selected but not editable
    ASSERT_TRUE(frame->GetSelectionBounds(rect, CPoint{}, 1.0f));
    EXPECT_EQ(rect.right, 5110);

    EXPECT_FALSE(frame->GetRotateCenterRect(rect, CPoint{}, 1.0f));
    // A selected record alone is not enough: its definition must also have a rotation center
    // found.
    near->GetShape()->m_RotationCenterFound = 1;
    ASSERT_TRUE(frame->GetRotateCenterRect(rect, CPoint{}, 1.0f));
    EXPECT_EQ(rect.left, 5100);
    ASSERT_TRUE(frame->GetSelectedShapesRect(rect, CPoint{}, 1.0f));
    EXPECT_EQ(rect.left, 1);  // the base's second measure

    EXPECT_FALSE(frame->GetSelectedPointsRect(rect, CPoint{}, 1.0f));
    far->m_PointSelected = near->m_PointSelected = true;
    ASSERT_TRUE(frame->GetSelectedPointsRect(rect, CPoint{}, 1.0f));
    EXPECT_EQ(rect.left, 5100);
    // Point bounds use the bare positions, so the right edge is 6000 and not 6010. The locked
    // record `far` still counts here, unlike in the selection box.
    EXPECT_EQ(rect.right, 6000);
    ASSERT_TRUE(frame->GetSelectedPointsBoundsF(l, t, r, b, CPoint{}, 1.0f));
    EXPECT_FLOAT_EQ(t, 5200.0f);
}

TEST(KeyFrameMoves, MovesToAPositionAndPointMovesStartFromTheDragsFirstState)
{
    Movie m;
    CVKeyFrame* frame = m.Frame();
    Probe* record = m.Put(frame, "r");
    record->m_X = 100.0f;
    record->m_Y = 50.0f;
    record->Select();
    // The move calls below need an earlier state to measure from. From here the frame shows the
    // clone "r'", while the original record stays at (100, 50) in the first state.
    frame->BeginModification(0, "Move", 0);
    m.main.m_Zoom = 2.0f;
    // Bounds at zoom 2 start at (200, 100): the offset brings them to (240, 120).
    frame->MoveSelectionTo(0.0f, 0.0f, 240.0f, 120.0f);
    // The offset of (40, 20) is in zoomed pixels, so it is halved to (20, 10) and added to (100,
    // 50).
    EXPECT_FLOAT_EQ(frame->GetShapeAt(0)->m_X, 120.0f);
    EXPECT_FLOAT_EQ(frame->GetShapeAt(0)->m_Y, 60.0f);

    auto* moved = static_cast<Probe*>(frame->GetShapeAt(0));
    // Cloning does not carry this flag over, so it is set on the record the frame shows now.
    moved->m_PointSelected = true;
    m.log.clear();
    frame->MovePointsBy(3.0f, 4.0f);
    frame->MovePointsBy(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(moved->m_X, 103.0f);  // from the first state, not added up
    // The holder mark is cleared before the points move.
    EXPECT_EQ(m.log.front(), "r'.ClearHolderPointMark");
    // The offset is divided by the zoom: 8 / 2 = 4, so y becomes 50 + 4 = 54, again counted from
    // the first state.
    frame->MovePointsByScaled(8.0f, 8.0f, 2.0f);
    EXPECT_FLOAT_EQ(moved->m_Y, 54.0f);
    frame->MovePointsTo(0.0f, 0.0f, 220.0f, 100.0f);  // point box at (208, 108) at zoom 2
    // The distance is measured from where the points are now, (220 - 208) / 2 = 6, but added to
    // the first state's x of 100.
    EXPECT_FLOAT_EQ(moved->m_X, 106.0f);
    frame->MoveBonePointsByScaled(10.0f, 0.0f, 2.0f);
    // Bone points follow the same rule: 100 + 10 / 2 = 105.
    EXPECT_FLOAT_EQ(moved->m_X, 105.0f);

    moved->m_Component = true;
    frame->MovePointsBy(50.0f, 0.0f);
    EXPECT_FLOAT_EQ(moved->m_X, 105.0f);  // components keep their points
}

TEST(KeyFrameSounds, RemovingGivesBackTheUseAndDeletesAnUnusedSound)
{
    Movie m;
    int deleted = 0;
    auto* shared = new Sound(&deleted);
    auto* lone = new Sound(&deleted);
    m.movie.AddSound(shared);
    m.movie.AddSound(lone);
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    // Adding a sound to a frame takes one use, so `shared` stands at 2 and `lone` at 1 after these
    // calls.
    a->AddSound(shared);
    b->AddSound(shared);
    a->AddSound(lone);

    // An index past the end returns false and changes nothing.
    EXPECT_FALSE(a->RemoveSoundAt<Sound>(5, m.movie));
    EXPECT_TRUE(a->RemoveSound(shared, m.movie));
    // Frame `b` still uses the sound, so it stays in the movie's list at index 0.
    EXPECT_EQ(shared->GetUseCount(), 1);
    EXPECT_EQ(m.movie.FindSound(shared), 0);
    // With `shared` gone from this frame, `lone` has moved up to index 0. Its last use goes with
    // the removal, so the sound is deleted and leaves the movie's list.
    EXPECT_TRUE(a->RemoveSoundAt<Sound>(0, m.movie));  // the lone one: gone from the movie too
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(m.movie.GetSoundCount(), 1);
    EXPECT_FALSE(a->RemoveSound(shared, m.movie));

    auto* other = new Sound(&deleted);
    m.movie.AddSound(other);
    b->AddSound(shared);  // twice in one frame
    // Both entries of the frame are replaced, moving two uses across. The old sound is not deleted
    // at zero uses here; the next check still reads it.
    EXPECT_TRUE(b->ReplaceSound(shared, other));
    EXPECT_EQ(shared->GetUseCount(), 0);
    EXPECT_EQ(other->GetUseCount(), 2);
    EXPECT_EQ(b->GetSoundAt<Sound>(1), other);
    EXPECT_FALSE(b->ReplaceSound(shared, other));
    // The stand-in sounds go before the frames that would give their uses back.
    a->Sounds().RemoveAll();
    b->Sounds().RemoveAll();
    m.movie.m_Sounds.DeleteAll();
}

TEST(KeyFrameSelection, PositionSummaryPropagationAndDrawingReachTheRecords)
{
    Movie m;
    CVKeyFrame* frame = m.Frame();
    Probe* chosen = m.Put(frame, "chosen");
    Probe* other = m.Put(frame, "other");
    chosen->Select();
    frame->SetSelectedPosition(12.5f, 7.0f);
    // The position goes to the definition as well as being readable through the record, and the
    // unselected record keeps its -1.
    EXPECT_FLOAT_EQ(chosen->GetRx(), 12.5f);
    EXPECT_FLOAT_EQ(chosen->GetShape()->m_Ry, 7.0f);
    EXPECT_FLOAT_EQ(other->GetRx(), -1.0f);
    frame->SetSelectedPosition(-1.0f, -1.0f);
    EXPECT_FLOAT_EQ(chosen->GetShape()->m_Rx, -1.0f);

    other->GetShape()->m_Locked = 1;
    m.log.clear();
    frame->UpdateSelectionInfo(m.main);
    frame->PropagatePointSelection();
    // A locked record still counts in the selection summary but is skipped when the point
    // selection is passed on.
    EXPECT_EQ(m.log, (Log{"chosen.AddToSelectionInfo", "other.AddToSelectionInfo",
                          "chosen.PropagatePointSelection"}));
}

// ---- History ----

struct PointMap : Probe {
    using Probe::Probe;
    // Without its own clone method the copy would be a plain `Probe` and lose the point lookup
    // below, which is the call that joints depend on when a state is copied.
    ShapeByFrame* Clone() const override
    {
        auto* copy = new PointMap(m_Log, m_Tag + "'");
        CopyTo(*copy);
        return copy;
    }
    // Stands for "my point of the same vertex definition": the same address
    // one step on, so the test can tell which record answered.
    CVertexByFrame* GetPointOfSameParent(const CVertexByFrame* vertex) const override
    {
        return const_cast<CVertexByFrame*>(reinterpret_cast<const CVertexByFrame*>(
            reinterpret_cast<const char*>(vertex) + 1));
    }
};

TEST(BonesHistory, ACopiedBonesStateKeepsItsJointsOnTheClones)
{
    Movie m;
    CVKeyFrame* frame = m.Frame();
    auto* state = new CModifiedBonesFrame(0, "bones", 0);
    // The starting state is replaced by a bones state. The list slot and both the current and
    // newest pointers have to change together, or one would still point at the deleted state.
    delete frame->m_ModifiedFrames.GetAt(0);
    frame->m_ModifiedFrames.SetAt(0, state);
    frame->m_CurrentModifiedFrame = frame->m_NewestModifiedFrame = state;
    auto* bone = new PointMap(&m.log, "bone");
    bone->SetShape(m.Definition());
    ASSERT_TRUE(frame->AddShape(bone));
    // The vertex is only an address into this buffer. The lookup on `PointMap` answers one byte
    // further on, so a copied joint that asked the bone ends up at `vertices[1]`.
    char vertices[4] = {};
    auto* vertex = reinterpret_cast<CVertexByFrame*>(&vertices[0]);
    auto* joint = new CSharedJoint;
    joint->AddPoint(new CBonesPoint(bone, vertex));
    // A point without bone or vertex checks that copying a joint passes over nulls and keeps them.
    joint->AddPoint(new CBonesPoint(nullptr, nullptr));
    state->AddJoint(joint);
    EXPECT_EQ(frame->GetJointCount(), 0);  // a plain key frame has none of its own
    EXPECT_EQ(state->GetJointCount(), 1);

    // The new state takes the class of the one before it, so it is a bones state too and brings
    // its own copies of the joints.
    CModifiedFrame* next = frame->BeginModification(0, "Move bone", 0);
    ASSERT_EQ(next->GetRuntimeClass(), std::string("CModifiedBonesFrame"));
    ASSERT_EQ(next->GetJointCount(), 1);
    CSharedJoint* copy = next->GetJointAt(0);
    ASSERT_NE(copy, joint);
    // The copied joint must point at the clone in its own state; keeping the old bone would tie
    // the new state to the earlier one.
    EXPECT_EQ(copy->GetPointAt(0)->m_Bone, next->m_Shapes.GetAt(0));
    EXPECT_EQ(reinterpret_cast<char*>(copy->GetPointAt(0)->m_Vertex), &vertices[1]);
    EXPECT_EQ(copy->GetPointAt(1)->m_Bone, nullptr);
    EXPECT_EQ(joint->GetPointAt(0)->m_Bone, bone);  // the earlier state is untouched

    next->RebindJoints(next->m_Shapes.GetAt(0), nullptr);
    EXPECT_EQ(copy->GetPointAt(0)->m_Vertex, nullptr);
    next->RemoveJointAt(0);
    EXPECT_EQ(next->GetJointCount(), 0);
    // The joint has just been taken out of its state, so the pointer is not used again.
    copy = nullptr;
    joint->RemovePointAt(1);
    EXPECT_EQ(joint->GetPointCount(), 1);
}

TEST(BonesHistory, VertexConversionReachesEveryStateAndHolderStatesFollowTheirRecords)
{
    Movie m;
    CVKeyFrame* frame = m.Frame();
    Probe* plain = m.Put(frame, "plain");
    frame->BeginModification(0, "one", 0);
    frame->BeginModification(0, "two", 0);
    m.log.clear();
    frame->ConvertVertexInAllStates(plain->GetShape(), nullptr, nullptr);
    // One call for each state: the starting one and the two modifications. Older states must be
    // converted too, as they share the definition whose vertices change.
    EXPECT_EQ(std::count_if(m.log.begin(), m.log.end(),
                  [](const std::string& s) { return s.find("ReplaceVertexOfParent") != std::string::npos; }),
        3);

    m.log.clear();
    frame->RecordGlyphHolderStates("Fill");
    EXPECT_FALSE(Has(m.log, "plain''.RecordHolderState Fill"));  // no record shows an outline

    // The frame hands out the current state's record, the second clone, so the flag set here does
    // not touch the older states.
    auto* glyph = static_cast<Probe*>(frame->GetShapeAt(0));
    glyph->m_HoldsOutline = 1;
    m.log.clear();
    frame->RecordGlyphHolderStates("Fill");
    // The point mark is cleared before the state is recorded, and only the current state's record
    // takes part.
    EXPECT_EQ(m.log, (Log{"plain''.ClearHolderPointMark", "plain''.RecordHolderState Fill"}));
}

// ---- Motion path ----

TEST(MotionPathPlacement, InnerKeyFramesFollowTheLineByElapsedFrames)
{
    Movie m;
    CShapeParent* definition = m.Definition();
    CVKeyFrame* k0 = m.Frame();
    CVKeyFrame* k1 = m.Frame();
    CVKeyFrame* k2 = m.Frame();
    // Four tweens put `k1` five steps after `k0`, and none between `k1` and `k2` makes one more
    // step, six in all. On a line from (0, 0) to (60, 120), five sixths gives (50, 100).
    k0->SetTweensRaw(4);
    k1->SetTweensRaw(0);
    m.Put(k0, "a", definition)->m_X = 0.0f;
    Probe* middle = m.Put(k1, "b", definition);
    // The middle record starts far off the line, so an unwanted placement or a missing one is easy
    // to see.
    middle->m_X = 500.0f;
    middle->m_Y = 500.0f;
    Probe* last = m.Put(k2, "c", definition);
    last->m_X = 60.0f;
    last->m_Y = 120.0f;

    definition->ApplyMotionPathInMovie(m.movie, nullptr);
    EXPECT_FLOAT_EQ(middle->m_X, 500.0f);  // no path: nothing moves

    definition->SetMotionPath(new CLinearMotionPath);
    definition->ApplyMotionPathInMovie(m.movie, k0);  // the first frame is not inside
    EXPECT_FLOAT_EQ(middle->m_X, 500.0f);
    definition->ApplyMotionPathInMovie(m.movie, k1);
    EXPECT_FLOAT_EQ(middle->m_X, 50.0f);  // 5/6 of the way
    EXPECT_FLOAT_EQ(middle->m_Y, 100.0f);

    // A record lays its definition's path the same way.
    middle->m_X = 500.0f;
    middle->WriteDefinitionExtras(m.host, k1);
    EXPECT_FLOAT_EQ(middle->m_X, 50.0f);
}

TEST(MotionPathPlacement, AnObjectInOneKeyFrameStays)
{
    Movie m;
    CShapeParent* definition = m.Definition();
    CVKeyFrame* only = m.Frame();
    // The movie has two key frames, but the object is shown in only one, so the path has no second
    // end to lead to.
    m.Frame();
    Probe* record = m.Put(only, "a", definition);
    record->m_X = 30.0f;
    definition->SetMotionPath(new CLinearMotionPath);
    definition->ApplyMotionPathInMovie(m.movie, nullptr);
    EXPECT_FLOAT_EQ(record->m_X, 30.0f);
}

}  // namespace

namespace {

// One drawn shape (line, curve, line) shown in two key frames through one
// definition; the second frame is the current one.
struct TwoFrameShape {
    // `grouped`: each frame shows the shape inside a group.
    explicit TwoFrameShape(bool grouped = false)
    {
        host.m_CurrentMovie = &movie;
        auto* definition = new NSidedShape("S", 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto* record = new NSidedByFrame(definition, 0, 1, 0, 1);
        record->AddLineVertex(0, 0, 1);
        record->AddCurveVertex(10, 0, 5, -5, 0);
        record->AddLineVertex(10, 10, 0);
        for (int i = 0; i < 2; ++i) {
            CVKeyFrame* frame = movie.m_KeyFrames.GetAt(movie.AddKeyFrame(CVKeyFrame::CreateEmpty()));
            // The second frame gets a clone of the first record under the same definition. That
            // shared definition is what lets a selection be matched from one frame to the other.
            records[i] = i == 0 ? record : static_cast<NSidedByFrame*>(record->Clone());
            if (grouped) {
                // The group definition is made on the first pass only, so the holders in both
                // frames share it just as the shapes share theirs.
                if (!group)
                    movie.AddShapeParent(group = new CShapeGroupParent("G"));
                auto* holder = new CShapeGroup(group);
                holder->AddChild(records[i]);
                frame->AddShape(holder);
            } else {
                frame->AddShape(records[i]);
            }
        }
        main.m_CurrentFrame = 1;
    }
    ~TwoFrameShape() { movie.DeleteContents(); }
    // "P" for a selected point, "C" for a selected control point, "-" else.
    std::string Selection(int frame) const
    {
        std::string out;
        for (int i = 0; i < records[frame]->GetVertexCount(); ++i) {
            const CVertexByFrame* v = records[frame]->GetVertexAt(i);
            // A vertex with both its point and its control point selected adds two characters.
            // With three vertices, "PC-" therefore means a selected point on the first and a
            // selected control point on the second.
            out += v->IsSelected() ? (v->IsControlSelected() ? "PC" : "P") : (v->IsControlSelected() ? "C" : "-");
        }
        return out;
    }

    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    NSidedByFrame* records[2] = {};
    CShapeGroupParent* group = nullptr;
};

TEST(MoviePoints, DrawnShapesKeepThePointSelectionOfTheCurrentFrameOnly)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "inside a group" : "on its own");
        TwoFrameShape s(grouped);
        // The first frame gets a selection on other points than the current frame; it must vanish
        // and must not be mixed into the result.
        s.records[0]->GetVertexAt(2)->Select();
        s.records[0]->GetVertexAt(1)->SelectControl();
        s.records[1]->GetVertexAt(0)->Select();
        s.records[1]->GetVertexAt(1)->SelectControl();
        s.movie.KeepPointSelectionInCurrentFrame();
        EXPECT_EQ(s.Selection(1), "PC-");
        EXPECT_EQ(s.Selection(0), "---");

        s.movie.DeselectAllPoints();
        EXPECT_EQ(s.Selection(1), "---");
    }
}

TEST(MoviePoints, DrawnShapesCarryTheirPointSelectionOverTheScope)
{
    TwoFrameShape s;
    s.main.m_SelectionScope = 1;  // all frames
    s.records[1]->GetVertexAt(2)->Select();
    s.records[1]->GetVertexAt(1)->SelectControl();
    // Frame 1 is the source: its selected point 2 and control point 1 show up at the same places
    // in frame 0, giving "-CP".
    s.records[1]->PropagatePointSelection();
    EXPECT_EQ(s.Selection(0), "-CP");
    // Deselecting a point clears it in every frame.
    s.records[1]->DeselectAllPoints();
    EXPECT_EQ(s.Selection(0), "---");
}

}  // namespace
