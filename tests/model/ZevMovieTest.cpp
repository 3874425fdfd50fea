/*
 * Checks the lists a movie keeps: definitions, key frames, and the records in those frames that
 * refer to the definitions. A record takes a use of its definition in SetShape and gives it back
 * when its frame is deleted; the purge goes by these counts. Tests note the raw pointers while
 * they fill a movie and later compare positions against them, so they see moves and deletions and
 * not just equal contents. The last part adds a host with two scenes, because new key frames are
 * placed by scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

// A definition that counts its deletions.
struct CountedShape : ShapeWV {
    // The counter is shared by pointer and must outlive the shape, because the destructor writes
    // to it.
    explicit CountedShape(int* deleted) : m_Deleted(deleted) {}
    ~CountedShape() override { ++*m_Deleted; }
    int* m_Deleted;
};

// Gives the levels in list order. Each entry is dereferenced, so the list must have no empty slots
// when this is called.
std::vector<int> Levels(const CZevMovie& movie)
{
    std::vector<int> out;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        out.push_back(movie.m_ShapeParents.GetAt(i)->m_Level);
    return out;
}

TEST(ZevMovie, ANewMovieIsEmptyWithItsDefaults)
{
    CZevMovie movie;
    EXPECT_EQ(movie.GetKeyFrameCount(), 0);
    EXPECT_EQ(movie.GetOutputFrameCount(), 0);
    EXPECT_EQ(movie.GetShapeParentCount(), 0);
    EXPECT_EQ(movie.GetBonesParentCount(), 0);
    EXPECT_EQ(movie.GetSymbolGlyphParentCount(), 0);
    EXPECT_EQ(movie.GetShapeFontCount(), 0);
    EXPECT_EQ(movie.GetShapeBitmapCount(), 0);
    EXPECT_EQ(movie.GetSoundCount(), 0);
    EXPECT_EQ(movie.GetGlyphHolderCount(), 0);
    EXPECT_TRUE(movie.m_BufferShapes.IsEmpty());
    EXPECT_TRUE(movie.m_TweenShapes.IsEmpty());
    EXPECT_TRUE(movie.m_LevelOrder.IsEmpty());
    EXPECT_EQ(movie.m_IsMainMovie, 1);
    EXPECT_EQ(movie.m_OwnsContents, 1);
    EXPECT_EQ(movie.m_Exported, 1);
    EXPECT_EQ(movie.m_ScriptState, -1);
    EXPECT_EQ(movie.m_ClassName, "");
    EXPECT_EQ(movie.m_Linkage, "");
    EXPECT_EQ(movie.GetKeyFrame(0), nullptr);
    EXPECT_EQ(movie.NewObjectId(), 1);
    EXPECT_EQ(movie.NewObjectId(), 2);
}

TEST(ZevMovie, DeleteContentsOfAMovieThatDoesNotOwnThemDeletesKeyFramesOnly)
{
    int deleted = 0;
    CountedShape* kept = nullptr;
    {
        CZevMovie movie;
        kept = new CountedShape(&deleted);
        movie.AddShapeParent(kept);
        movie.m_ShapeParents.Add(nullptr);  // a reserved slot survives too
        auto* frame = CVKeyFrame::CreateEmpty();
        auto* record = new ShapeWVByFrame;
        record->SetShape(kept);
        frame->AddShape(record);
        movie.AddKeyFrame(frame);
        // Gives up ownership of the definitions, so it has to come before DeleteContents. Key
        // frames are deleted all the same, and kept must still exist then because the deleted
        // record releases it.
        movie.DetachContents();
        movie.DeleteContents();
        EXPECT_EQ(movie.GetKeyFrameCount(), 0);
        EXPECT_EQ(movie.GetShapeParentCount(), 0);
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(kept->GetUseCount(), 0);  // the record gave its use back
    }
    // The movie dropped the pointer without deleting the shape, so the test still owns it; the
    // counter goes from 0 to 1 here.
    delete kept;
    EXPECT_EQ(deleted, 1);

    // A movie owns its contents unless it is detached, so the same call now deletes the shape and
    // the counter reaches 2.
    CZevMovie owner;
    owner.AddShapeParent(new CountedShape(&deleted));
    owner.DeleteContents();
    EXPECT_EQ(deleted, 2);
}

TEST(ZevMovie, StashAndRestoreLeaveEveryListAsItWas)
{
    CZevMovie movie;
    std::vector<CShapeParent*> shapes;
    for (int i = 0; i < 3; ++i) {
        shapes.push_back(new ShapeWV("S" + std::to_string(i)));
        movie.AddShapeParent(shapes.back());
    }
    auto* bones = new ShapeWV("B");
    movie.AddBonesParent(bones);
    std::vector<CVKeyFrame*> frames = {CVKeyFrame::CreateEmpty(), CVKeyFrame::CreateEmpty()};
    for (auto* f : frames)
        movie.AddKeyFrame(f);
    auto* buffered = new ShapeWVByFrame;
    movie.m_BufferShapes.Add(buffered);

    // The stash takes the pointers and leaves the live lists empty. No object is copied, so the
    // pointers noted above must come back at the same positions.
    movie.StashContents();
    EXPECT_EQ(movie.GetShapeParentCount(), 0);
    EXPECT_EQ(movie.GetKeyFrameCount(), 0);
    EXPECT_EQ(movie.m_StashedShapeParents.GetSize(), 3);
    movie.RestoreContents();

    ASSERT_EQ(movie.GetShapeParentCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(movie.GetShapeParent(i), shapes[static_cast<size_t>(i)]);
    EXPECT_EQ(movie.m_BonesParents.GetAt(0), bones);
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(0), frames[0]);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(1), frames[1]);
    EXPECT_EQ(movie.m_BufferShapes.GetAt(0), buffered);
    EXPECT_TRUE(movie.m_StashedShapeParents.IsEmpty());
    EXPECT_TRUE(movie.m_StashedKeyFrames.IsEmpty());
    movie.DeleteContents();
}

TEST(ZevMovieLists, AddersFillTheFirstGapThenAppend)
{
    CZevMovie movie;
    auto* a = new ShapeWV("A");
    auto* b = new ShapeWV("B");
    movie.m_ShapeParents.Add(a);
    movie.m_ShapeParents.Add(nullptr);
    movie.m_ShapeParents.Add(b);
    auto* c = new ShapeWV("C");
    auto* d = new ShapeWV("D");
    // The list is A, empty, B: C takes the gap at 1, and D, with no gap left, goes to the end at
    // 3.
    EXPECT_EQ(movie.AddShapeParent(c), 1);
    EXPECT_EQ(movie.AddShapeParent(d), 3);
    EXPECT_EQ(c->m_ListMark, kListShapeParents);
    EXPECT_EQ(movie.FindShapeParent(d), 3);
    EXPECT_EQ(movie.FindShapeParent(nullptr), -1);
    // The copy-buffer list always appends.
    movie.m_SelectedShapeParents.Add(nullptr);
    EXPECT_EQ(movie.AddSelectedShapeParent(a), 1);
    EXPECT_EQ(a->m_ListMark, kListSelectedShapeParents);
    // a is also in m_ShapeParents. This list is emptied so that only one list holds it when the
    // contents are deleted.
    movie.m_SelectedShapeParents.RemoveAll();

    std::string name;
    movie.ProposeBonesName(name);
    EXPECT_EQ(name, "B1");
    movie.DeleteContents();
}

TEST(ZevMovieLists, SortByLevelRenumbersOrFailsWithoutChanges)
{
    struct Case {
        std::vector<int> levels;
        int result;
        std::vector<int> after;
        std::vector<int> order;  // original positions in the resulting list
    };
    // Levels 2, 0, 5 become 0, 1, 2, and the list then holds the second, first and third
    // definition made. Equal levels above 0 or a negative level fail, and an empty list succeeds.
    const Case cases[] = {
        {{2, 0, 5}, 1, {0, 1, 2}, {1, 0, 2}},
        {{1, 1}, 0, {1, 1}, {0, 1}},
        {{0, 0}, 1, {0, 0}, {0, 1}},  // highest level 0: nothing to sort
        {{3, -1}, 0, {3, -1}, {0, 1}},
        {{}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        CZevMovie movie;
        std::vector<CShapeParent*> made;
        for (int level : c.levels) {
            auto* p = new ShapeWV;
            p->m_Level = level;
            movie.AddShapeParent(p);
            made.push_back(p);
        }
        EXPECT_EQ(movie.SortShapeParentsByLevel(), c.result);
        EXPECT_EQ(Levels(movie), c.after);
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(movie.GetShapeParent(static_cast<int>(i)), made[static_cast<size_t>(c.order[i])]);
        movie.DeleteContents();
    }
}

TEST(ZevMovieLists, PurgeDeletesUnusedDefinitionsAndStopsAtANegativeCount)
{
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    auto* used = new ShapeWV("used");
    used->m_Level = 4;
    movie.AddShapeParent(used);
    movie.AddShapeParent(new ShapeWV("unused"));
    auto* frame = CVKeyFrame::CreateEmpty();
    auto* record = new ShapeWVByFrame;
    record->SetShape(used);
    frame->AddShape(record);
    movie.AddKeyFrame(frame);
    EXPECT_EQ(movie.PurgeUnusedDefinitions(), 1);
    ASSERT_EQ(movie.GetShapeParentCount(), 1);
    EXPECT_EQ(movie.GetShapeParent(0), used);
    EXPECT_EQ(used->m_Level, 0);  // renumbered from 0
    EXPECT_TRUE(messages.shown.empty());

    auto* broken = new ShapeWV("broken");
    // A new definition has no uses, so one release takes the count to -1.
    broken->Release();
    movie.AddShapeParent(broken);
    movie.AddShapeParent(new ShapeWV("unused, after the broken one"));
    movie.AddShapeParent(new ShapeWV("unused, last"));
    EXPECT_EQ(movie.PurgeUnusedDefinitions(), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "Negative reference count for shape parent. Quit the program.");
    // The walk runs from the last entry: the two behind the broken one are
    // gone, the rest stays.
    EXPECT_EQ(movie.GetShapeParentCount(), 2);
    // Puts the count back at 0 before the contents are deleted.
    broken->AddRef();
    movie.DeleteContents();
}

TEST(ZevMovieLists, LevelsRecomputedFromTheFramesOrder)
{
    // Definitions A, B, C by index; each frame's records in order, then the
    // list after the levels are found again, and whether every frame's
    // levels then rise. A frame that puts a definition after one placed
    // later moves it there.
    struct Case {
        std::vector<std::vector<int>> frames;
        std::vector<int> order;
        int rising;
    };
    // In the first case C must stand before A and A before B, which gives C, A, B. In the second,
    // the first frame agrees with A, B, C, but the next needs A after C and moves it to the end.
    // In B, C, A the first frame has levels 2, 0, 1, which do not rise: no order suits both
    // frames.
    const Case cases[] = {
        {{{2, 0}, {0, 1}}, {2, 0, 1}, 1},
        {{{0, 1, 2}, {2, 0}}, {1, 2, 0}, 0},
        {{{0, 1, 2}, {0, 1, 2}, {1, 2}}, {0, 1, 2}, 1},
    };
    for (const Case& k : cases) {
        CZevMovie movie;
        std::vector<CShapeParent*> made;
        for (const char* name : {"A", "B", "C"}) {
            auto* p = new ShapeWV(name);
            p->m_Level = 1;  // all equal: the sort cannot run
            movie.AddShapeParent(p);
            made.push_back(p);
        }
        for (const std::vector<int>& order : k.frames) {
            auto* frame = CVKeyFrame::CreateEmpty();
            for (int i : order) {
                auto* r = new ShapeWVByFrame;
                r->SetShape(made[static_cast<size_t>(i)]);
                frame->AddShape(r);
            }
            movie.AddKeyFrame(frame);
        }
        EXPECT_EQ(movie.CheckLevels(), 0);
        // Every definition is used in some frame of each case, so the purge deletes none, and what
        // changes is the order and the levels.
        EXPECT_EQ(movie.PurgeUnusedDefinitions(), 1);
        for (size_t i = 0; i < k.order.size(); ++i)
            EXPECT_EQ(movie.GetShapeParent(static_cast<int>(i)), made[static_cast<size_t>(k.order[i])]);
        EXPECT_EQ(Levels(movie), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(movie.CheckLevels(), k.rising);
        movie.DeleteContents();
    }
}

}  // namespace

namespace {

// Two scenes of two key frames each.
struct TwoScenes : CScopedDocumentHost {
    bool UsesSceneFrames() const override { return true; }
    int GetSceneCount() const override { return 2; }
    // m_Counts[0] is both the length of the first scene and the start of the second, so frames
    // added to the first push the second back. At the start frames 0 and 1 are in scene 0, 2 and 3
    // in scene 1.
    int FindSceneOfFrame(int frame) const override { return frame < m_Counts[0] ? 0 : 1; }
    int GetSceneStartFrame(int scene) const override { return scene == 0 ? 0 : m_Counts[0]; }
    int GetSceneFrameCount(int scene) const override { return m_Counts[scene]; }
    void AddFramesToScene(int scene, int count) override { m_Counts[scene] += count; }
    int m_Counts[2] = {2, 2};
};

TEST(ZevMovieFrames, NewKeyFramesGoAfterTheirSourceOrToTheEndOfItsScene)
{
    TwoScenes host;
    CScopedMainFrameState main;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    auto* shape = new ShapeWV("A");
    movie.AddShapeParent(shape);
    for (int i = 0; i < 4; ++i)
        movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
    auto* record = new ShapeWVByFrame;
    record->SetShape(shape);
    record->Select();
    movie.GetKeyFrame(0)->AddShape(record);
    movie.GetKeyFrame(0)->SetTweensRaw(3);

    EXPECT_EQ(movie.InsertDuplicateKeyFrame(0, false), 1);
    EXPECT_EQ(movie.GetKeyFrameCount(), 5);
    EXPECT_EQ(movie.GetKeyFrame(1)->GetShapeCount(), 1);
    EXPECT_EQ(movie.GetKeyFrame(1)->m_Tweens, 3);
    EXPECT_FALSE(record->IsSelected());  // the source drops its selection
    EXPECT_EQ(host.m_Counts[0], 3);

    // At the scene's end: after the scene's last frame, not after frame 0.
    EXPECT_EQ(movie.InsertEmptyKeyFrame(0, true), 3);
    EXPECT_EQ(movie.GetKeyFrame(3)->GetShapeCount(), 0);
    EXPECT_EQ(host.m_Counts[0], 4);
    // The host would put frame 17 in scene 1, so the -1 comes from the movie, which has 6 frames
    // by now.
    EXPECT_EQ(movie.InsertEmptyKeyFrame(17, true), -1);

    // From the last frame of the first scene the selection goes into a new
    // frame of that scene.
    record->Select();
    // Frame 1 follows in the same scene, so the selection is copied into it and no frame is added:
    // the count stays at 6.
    main.m_CurrentFrame = 0;
    EXPECT_EQ(movie.CopySelectionToNextKeyFrame(), 1);
    EXPECT_EQ(movie.GetKeyFrameCount(), 6);
    // Scene 0 now holds frames 0 to 3, so frame 3 is its last. It was inserted empty and needs a
    // selected record before there is something to copy; the new frame lands at 4 and scene 0
    // grows to 5.
    main.m_CurrentFrame = 3;
    movie.GetKeyFrame(3)->AddShape(movie.GetKeyFrame(1)->GetShapeAt(0)->Clone());
    movie.GetKeyFrame(3)->GetShapeAt(0)->Select();
    EXPECT_EQ(movie.CopySelectionToNextKeyFrame(), 4);
    EXPECT_EQ(movie.GetKeyFrameCount(), 7);
    EXPECT_EQ(host.m_Counts[0], 5);
    EXPECT_EQ(movie.GetKeyFrame(4)->GetShapeCount(), 1);
    movie.DeleteContents();
}

}  // namespace
