/*
 * Drives a movie through its key-frame work: undo and redo, moving, inserting and merging frames,
 * converting buttons, locating timeline frames and reading effect lengths. Most tests build frames
 * through the Movie fixture, which ties a host and a main-window state to one movie. Other hosts
 * replace reading and writing: their reader adds definitions to m_CurrentMovie and stages output
 * frames there, which the movie call under test then takes up, so m_CurrentMovie has to be set
 * first. Steps begun in several frames under one nonzero id are undone and redone together.
 * Contents are deleted while the host still exists.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/action/Action.h"
#include "model/effect/Effect.h"
#include "model/effect/SimpleTransforms.h"
#include "model/holder/GlyphHolder.h"
#include "model/MainFrameState.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/MemberHooks.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/action/ActionKinds.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "resource.h"
#include "RecordingShape.h"

namespace {

// A frame action that jumps to a key-frame index.
struct GoTo : CGoToFrame {
    // m_Target is bound to the base class's own field, so a test that reads it sees the index as
    // the movie has rewritten it, not the one passed in.
    explicit GoTo(int target) : CGoToFrame(true, true, false, false, target), m_Target(m_nKeyFrame) {}
    int& m_Target;
};

struct StubAction : CObject {};

// A document whose frames are counted by scene: scene i has m_Scenes[i]
// frames, one after the other.
struct ScenesHost : CScopedDocumentHost {
    // With m_Scenes empty the host reports no scenes, so the tests that never fill it run the
    // movie as one undivided list.
    bool UsesSceneFrames() const override { return !m_Scenes.empty(); }
    int GetSceneCount() const override { return static_cast<int>(m_Scenes.size()); }
    // Adds up the scenes before this one. With {2, 3}, scene 0 starts at frame 0 and scene 1 at
    // frame 2.
    int GetSceneStartFrame(int scene) const override
    {
        int start = 0;
        for (int i = 0; i < scene; ++i)
            start += m_Scenes[static_cast<size_t>(i)];
        return start;
    }
    int GetSceneFrameCount(int scene) const override { return m_Scenes[static_cast<size_t>(scene)]; }
    // Returns the first scene whose end lies beyond the frame. With {2, 3}, frame 1 is in scene 0,
    // frame 2 in scene 1, and frame 5 lies past the end and gives -1.
    int FindSceneOfFrame(int frame) const override
    {
        for (int i = 0; i < GetSceneCount(); ++i)
            if (frame < GetSceneStartFrame(i) + m_Scenes[static_cast<size_t>(i)])
                return i;
        return -1;
    }
    void AddFramesToScene(int scene, int count) override { m_Scenes[static_cast<size_t>(scene)] += count; }
    std::vector<int> m_Scenes;
};

struct Movie {
    // The members are built before this body runs, so the address is that of a finished movie. The
    // host needs it because its readers add to the current movie.
    Movie() { host.m_CurrentMovie = &movie; }
    // Members are destroyed in reverse order, so the movie goes first and the host and window
    // state outlive it. The contents are deleted here while both are still in place.
    ~Movie() { movie.DeleteContents(); }
    // A frame holding one record of a new definition.
    CVKeyFrame* Frame(bool withRecord = true)
    {
        CVKeyFrame* frame = movie.AppendNewKeyFrame();
        if (withRecord) {
            // The count is read before the definition is added, so the names run S0, S1 and so on
            // as long as nothing else adds definitions.
            auto* d = new ShapeWV("S" + std::to_string(movie.GetShapeParentCount()));
            movie.AddShapeParent(d);
            frame->AddShape(CRecordingShape::Box(d, 0, 0, 1, 1));
        }
        return frame;
    }
    ScenesHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
};

TEST(MovieUndo, AOneFrameStepUndoesThatFrameOnly)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    // Both steps carry the id 0, which ties nothing together. Undo(0) therefore takes back the
    // step of a alone, and b stays on its own step.
    b->BeginModification(0, "draw", 0);
    a->BeginModification(0, "move", 0);
    m.movie.Undo(0);
    EXPECT_EQ(a->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_EQ(b->IndexOfCurrentModifiedFrame(), 1);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 2);
    std::string newest;
    EXPECT_TRUE(m.host.m_AuditTrail.GetAction(m.host.m_AuditTrail.GetCount() - 1, newest));
    EXPECT_EQ(newest, "Undo");
}

TEST(MovieUndo, ASharedStepUndoesEveryFrameAndCanBeRedone)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    CVKeyFrame* untouched = m.Frame();
    // A fresh nonzero id shared by both steps is what makes them one. Undo(1) and Redo(0) are
    // given different numbers, yet both reach a and b.
    const int stamp = m.movie.NewObjectId();
    a->BeginModification(1, "colour", stamp);
    b->BeginModification(1, "colour", stamp);
    m.movie.Undo(1);
    EXPECT_EQ(a->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_EQ(b->IndexOfCurrentModifiedFrame(), 0);
    // One modified frame is the starting state itself, so this frame never took part in the step.
    EXPECT_EQ(untouched->GetModifiedFrameCount(), 1);
    // No frame left the list, so the frame view need not be rebuilt. The test below removes one
    // and expects one refresh.
    EXPECT_EQ(m.main.m_FrameViewRefreshes, 0);
    m.movie.Redo(0);
    EXPECT_EQ(a->GetCurrentStepId(), stamp);
    EXPECT_EQ(b->GetCurrentStepId(), stamp);
    EXPECT_EQ(untouched->IndexOfCurrentModifiedFrame(), 0);
}

// Undo takes away the frames the step added (not one that took a frame
// action since) and Redo puts them back where they stood; a step begun in
// between ends that Redo and the kept frames go.
TEST(MovieUndo, UndoingAStepThatAppendedFramesSetsThemAsideForItsRedo)
{
    Movie m;
    platform::ScopedMessageRecorder messages;
    CVKeyFrame* a = m.Frame();
    a->BeginModification(0, "draw", 0);
    const int stamp = m.movie.NewObjectId();
    a->BeginModification(1, "Inserted Movie", stamp);
    // Two frames came with the step; one of them also got a frame action.
    std::vector<CVKeyFrame*> added;
    for (int i = 0; i < 2; ++i) {
        added.push_back(m.Frame(false));
        // The mark tells Undo that the frame exists only because of this step. The step is also
        // begun in the frame under the same id, and Redo brings the frame back on that id.
        added.back()->SetAddedByStep(stamp);
        added.back()->BeginModification(1, "Inserted Movie", stamp);
        if (i == 0)
            added.back()->AddAction(new StubAction);
    }
    // Shows the last frame, the one about to be taken away, so the undo also has to choose another
    // frame to show.
    m.main.m_CurrentFrame = 2;
    m.movie.Undo(0);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(m.movie.GetKeyFrame(1)->GetActionCount(), 1);
    EXPECT_EQ(a->GetCurrentModifiedFrame()->m_Label, "draw");
    EXPECT_TRUE(a->CanUndo());
    // The frame shown went: the one before it is shown.
    EXPECT_EQ(m.main.m_CurrentFrame, 1);
    EXPECT_EQ(m.main.m_NavMax, 2);
    EXPECT_EQ(m.main.m_FrameViewRefreshes, 1);

    ASSERT_TRUE(a->CanRedo());
    m.movie.Redo(0);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 3);
    // Redo returns the very same object, so the frame was set aside and not rebuilt. Pointers to
    // it hold across an undo and its redo, but not once a new step has ended that redo.
    EXPECT_EQ(m.movie.GetKeyFrame(2), added[1]);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(m.movie.GetKeyFrame(k)->GetCurrentStepId(), stamp) << "key frame " << k;
    // Redo raises the navigation limit back to 3 but does not return to the frame that was shown
    // before the undo.
    EXPECT_EQ(m.main.m_CurrentFrame, 1);
    EXPECT_EQ(m.main.m_NavMax, 3);

    // Undone again, then a new step everywhere: nothing is left to redo.
    m.movie.Undo(0);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    // A new step cuts off the redo in every frame. The count stays at 2 afterwards, since the
    // frame set aside can no longer come back.
    m.movie.BeginStepInEveryFrame("draw again");
    EXPECT_FALSE(a->CanRedo());
    EXPECT_FALSE(m.movie.GetKeyFrame(1)->CanRedo());
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(MovieUndo, AnEmptyMovieAndEveryEmptySceneKeepOneFrame)
{
    {
        Movie m;
        const int stamp = m.movie.NewObjectId();
        CVKeyFrame* only = m.Frame(false);
        // The only frame was itself added by the step. Undo would leave the movie without any
        // frame, so it stays.
        only->SetAddedByStep(stamp);
        only->BeginModification(1, "add", stamp);
        m.movie.Undo(0);
        EXPECT_EQ(m.movie.GetKeyFrameCount(), 1);
    }
    Movie m;
    // Scene 0 holds frames 0 and 1, scene 1 holds frames 2 to 4. Only frame 0 is older than the
    // step, so scene 1 would lose all its frames; one of them stays and the counts become {1, 1}.
    m.host.m_Scenes = {2, 3};
    const int stamp = m.movie.NewObjectId();
    for (int i = 0; i < 5; ++i) {
        CVKeyFrame* f = m.Frame(i == 0);
        f->SetAddedByStep(i == 0 ? 0 : stamp);
        f->BeginModification(1, "add", stamp);
    }
    m.movie.Undo(0);
    EXPECT_EQ(m.host.m_Scenes, (std::vector<int>{1, 1}));
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 2);
}

TEST(MovieUndo, TheOnlySceneTakesTheFramesLeftAfterAnUndo)
{
    Movie m;
    m.host.m_Scenes = {3};
    const int stamp = m.movie.NewObjectId();
    for (int i = 0; i < 3; ++i) {
        CVKeyFrame* f = m.Frame(i == 0);
        // The id 0 marks a frame that no step added. Frames 1 and 2 go with the undo, and the
        // scene's count has to drop from 3 to 1 with them.
        f->SetAddedByStep(i == 0 ? 0 : stamp);
        f->BeginModification(1, "add", stamp);
    }
    m.movie.Undo(0);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(m.host.m_Scenes, std::vector<int>{1});
    EXPECT_EQ(m.main.m_NavMax, 1);
}

TEST(MovieUndo, HistoryRowsStepBackToTheChosenRowAndStopAtTheStart)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    // The history of a is now the first state, "one", "two" and "three", each step on its own
    // under the id 0.
    for (const char* label : {"one", "two", "three"})
        a->BeginModification(0, label, 0);
    m.main.m_CurrentFrame = 0;
    // Rows run from the newest step back. Choosing row 1 undoes "three" and "two", the chosen row
    // included, so "one" is current afterwards.
    m.main.m_UndoRows = {{a->GetCurrentModifiedFrame(), 0}, {a->GetPreviousModifiedFrame(), 0}};
    m.main.m_UndoRowSelected = 1;
    m.movie.UndoToHistoryRow();
    EXPECT_EQ(a->GetCurrentModifiedFrame()->m_Label, "one");
    EXPECT_EQ(b->IndexOfCurrentModifiedFrame(), 0);

    // A shared row steps every frame, each only as far as its history goes.
    const int stamp = m.movie.NewObjectId();
    a->BeginModification(1, "all", stamp);
    b->BeginModification(1, "all", stamp);
    // The rows are built again because the earlier ones name states from before the undo. Two
    // steps back take a from "all" past "one" to its first state, while b has a single step to
    // give and must stop there without a message.
    m.main.m_UndoRows = {{a->GetCurrentModifiedFrame(), 0}, {a->GetPreviousModifiedFrame(), 0}};
    m.main.m_UndoRowSelected = 1;
    platform::ScopedMessageRecorder messages;
    m.movie.UndoToHistoryRow();
    // Two rows back from "all": the first state, and b before the step.
    EXPECT_EQ(b->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_EQ(a->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The history window's rows take a step that added a key frame back and
// make it again as Ctrl+Z and Ctrl+Y do: the frame goes and comes back.
TEST(MovieUndo, HistoryRowsTakeAwayAndBringBackTheFramesAStepAdded)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    a->BeginModification(0, "draw", 0);
    // The step is begun in the existing frames first, and its id is then handed to the new frame.
    // That shared id is what lets one history row remove the frame and bring it back.
    const int stamp = m.movie.BeginStepInEveryFrame("Add Blank Frames");
    CVKeyFrame* added = CZevMovie::NewFrameOfStep(stamp, "Add Blank Frames", a, true);
    m.movie.AddKeyFrame(added);
    ASSERT_EQ(added->GetShapeCount(), 1) << "the step's copy of the records";
    m.main.m_CurrentFrame = 0;
    m.main.m_UndoRows = {{a->GetCurrentModifiedFrame(), 0}};
    m.main.m_UndoRowSelected = 0;
    m.movie.UndoToHistoryRow();
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(a->GetCurrentModifiedFrame()->m_Label, "draw");

    // The state after the current one exists only once the step has been undone, so the redo row
    // can be built only now.
    m.main.m_RedoRows = {{a->GetModifiedFrameAfterCurrent(0), 0}};
    m.main.m_RedoRowSelected = 0;
    m.movie.RedoToHistoryRow();
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(m.movie.GetKeyFrame(1), added);
    EXPECT_EQ(added->GetCurrentStepId(), stamp);
    EXPECT_EQ(added->GetShapeCount(), 1);
}

TEST(MovieUndo, ASharedRedoRowStepsEveryFrameForward)
{
    Movie m;
    CVKeyFrame* a = m.Frame();
    CVKeyFrame* b = m.Frame();
    const int stamp = m.movie.NewObjectId();
    a->BeginModification(1, "all", stamp);
    b->BeginModification(1, "all", stamp);
    m.movie.Undo(0);
    // The row names a state of a alone. Because its step id is shared, b has to step forward as
    // well.
    m.main.m_RedoRows = {{a->GetModifiedFrameAfterCurrent(0), 0}};
    m.main.m_RedoRowSelected = 0;
    m.movie.RedoToHistoryRow();
    EXPECT_EQ(a->GetCurrentStepId(), stamp);
    EXPECT_EQ(b->GetCurrentStepId(), stamp);
}

TEST(MovieKeyFrames, GoToTargetsFollowDeletionsAndMoves)
{
    Movie m;
    for (int i = 0; i < 5; ++i)
        m.Frame(false);
    std::vector<GoTo*> jumps;
    // With frame 3 removed, the jump to 4 becomes 3 and still reaches the same frame. The jump to
    // 3 has lost its frame and falls back to 2, while 2 and 0 lie before the gap and stay.
    for (int target : {4, 3, 2, 0}) {
        jumps.push_back(new GoTo(target));
        m.movie.GetKeyFrame(0)->AddAction(jumps.back());
    }
    CVKeyFrame* third = m.movie.GetKeyFrame(3);
    // The jumps are corrected by this separate call, made while the frame still has its index.
    // RemoveKeyFrame only takes the frame out of the list, so the caller deletes it.
    m.movie.NotifyKeyFrameRemoved(3);
    m.movie.RemoveKeyFrame(third);
    delete third;
    std::vector<int> targets;
    for (GoTo* g : jumps)
        targets.push_back(g->m_Target);
    EXPECT_EQ(targets, (std::vector<int>{3, 2, 2, 0}));
}

TEST(MovieKeyFrames, MovingFramesOfALongMovieKeepsEachJumpOnItsFrame)
{
    Movie m;
    for (int i = 0; i < 6000; ++i)
        m.Frame(false);
    std::vector<GoTo*> jumps;
    // Remembers the frame behind each target index. After a move the index may differ, but it must
    // lead to the same frame object.
    std::vector<CVKeyFrame*> aimed;
    for (int target : {0, 10, 11, 12, 500, 5120, 5999}) {
        jumps.push_back(new GoTo(target));
        aimed.push_back(m.movie.GetKeyFrame(target));
        m.movie.GetKeyFrame(3)->AddAction(jumps.back());
    }
    // The selection moves as one block gathered around its last frame: 5120 goes to 5121 and frame
    // 10 lands at 5119, next to it, instead of moving from 10 to 11.
    for (int selected : {10, 11, 5120})
        m.movie.GetKeyFrame(selected)->Select();
    m.movie.MoveSelectedFramesLater();
    EXPECT_EQ(m.movie.GetKeyFrame(5121), aimed[5]);
    EXPECT_EQ(m.movie.GetKeyFrame(5119), aimed[1]);
    for (size_t i = 0; i < jumps.size(); ++i)
        EXPECT_EQ(m.movie.GetKeyFrame(jumps[i]->m_Target), aimed[i]) << i;

    // Two moves back take the start of the gathered block from 5119 to 5117. The block stays
    // together; the frames do not return to their old places.
    m.movie.MoveSelectedFramesEarlier();
    m.movie.MoveSelectedFramesEarlier();
    EXPECT_EQ(m.movie.GetKeyFrame(5117), aimed[1]);
    for (size_t i = 0; i < jumps.size(); ++i)
        EXPECT_EQ(m.movie.GetKeyFrame(jumps[i]->m_Target), aimed[i]) << i;
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 6000);
}

TEST(MovieKeyFrames, MovesStopAtTheSceneEdgesAndWithoutASelection)
{
    Movie m;
    for (int i = 0; i < 4; ++i)
        m.Frame(false);
    std::vector<CVKeyFrame*> before;
    for (int i = 0; i < 4; ++i)
        before.push_back(m.movie.GetKeyFrame(i));
    auto order = [&] {
        std::vector<CVKeyFrame*> now;
        for (int i = 0; i < 4; ++i)
            now.push_back(m.movie.GetKeyFrame(i));
        return now;
    };
    m.movie.MoveSelectedFramesEarlier();
    m.movie.MoveSelectedFramesLater();
    EXPECT_EQ(order(), before);
    // Frame 0 has no room in front of it, so the whole move is refused and frame 2 does not move
    // alone either.
    before[0]->Select();
    before[2]->Select();
    m.movie.MoveSelectedFramesEarlier();
    EXPECT_EQ(order(), before);
    // Frames 2 and 3 are selected now. Moving later is refused because 3 is the last frame, but
    // moving earlier works and puts frame 1 behind both.
    before[0]->Deselect();
    before[3]->Select();
    m.movie.MoveSelectedFramesLater();
    EXPECT_EQ(order(), before);
    m.movie.MoveSelectedFramesEarlier();
    EXPECT_EQ(order(), (std::vector<CVKeyFrame*>{before[0], before[2], before[3], before[1]}));
}

TEST(MovieKeyFrames, LabelsNameGroupsAndNumberFrames)
{
    Movie m;
    CVKeyFrame* named = m.Frame(false);
    named->m_Name = "A";
    // Groups sit in the same list as key frames but are numbered apart: list index 2 is the second
    // group, "Scene 2". The last frame is entry 4 of the list, yet it is labelled "3" because
    // groups are not counted.
    m.movie.AddKeyFrame(new CFrameGroup);
    m.movie.AddKeyFrame(new CFrameGroup);
    m.Frame(false);
    CVKeyFrame* third = m.Frame(false);
    m.movie.LabelKeyFrames();
    EXPECT_EQ(named->GetLabel(), "A");
    EXPECT_EQ(m.movie.m_KeyFrames.GetAt(2)->GetLabel(), "Scene 2");
    EXPECT_EQ(third->GetLabel(), "3");
}

TEST(MovieKeyFrames, BonesEditingSetsTheFramesAsideAndBringsThemBack)
{
    Movie m;
    CVKeyFrame* a = m.Frame(false);
    m.Frame(false);
    m.main.m_CurrentFrame = 1;
    // The movie's own frames leave the list but are not deleted, so a is still the same object
    // after the edit. The shown frame is remembered too and comes back as 1.
    m.movie.BeginBonesEdit();
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 0);
    EXPECT_EQ(m.main.m_CurrentFrame, 0);
    CVKeyFrame* bones = m.movie.AppendBonesFrame();
    EXPECT_EQ(bones->GetJointCount(), 0);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 1);
    // The count is 2 again, so the bones frame is no longer in the list, and the test does not
    // touch its pointer after this call.
    m.movie.EndBonesEdit();
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(m.movie.GetKeyFrame(0), a);
    EXPECT_EQ(m.main.m_CurrentFrame, 1);
}

TEST(MovieKeyFrames, LevelMovesShiftTheLevelsBetween)
{
    Movie m;
    std::vector<CShapeParent*> d;
    for (int i = 0; i < 5; ++i) {
        d.push_back(new ShapeWV("L" + std::to_string(i)));
        d.back()->SetLevel(i);
        m.movie.AddShapeParent(d.back());
    }
    // The first argument is the shape that moves: d[1] goes from level 1 to 3, and d[2] and d[3]
    // each drop by one to close the gap.
    m.movie.MoveShapeUpToLevel(d[1], d[3]);
    std::vector<int> levels;
    for (CShapeParent* p : d)
        levels.push_back(p->m_Level);
    EXPECT_EQ(levels, (std::vector<int>{0, 3, 1, 2, 4}));
    // Here the second argument moves, the reverse of the call above. d[1] goes from 3 back to 1,
    // the level d[2] holds, and d[2] and d[3] each rise by one.
    m.movie.MoveShapeDownToLevel(d[2], d[1]);
    levels.clear();
    for (CShapeParent* p : d)
        levels.push_back(p->m_Level);
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(MovieInsert, StagedFramesReplaceALoneEmptyFrameAndMoveIntoClips)
{
    Movie m;
    m.Frame(false);
    auto* staged = CVKeyFrame::CreateEmpty();
    auto* d = new ShapeWV("T");
    m.movie.AddShapeParent(d);
    staged->AddShape(CRecordingShape::Box(d, 10, 20, 30, 40));
    m.movie.AddOutputFrame(staged);
    // Outside the main movie, inserted records are shifted by (-304.5, -203.0). The clip art test
    // below uses the same shift.
    m.movie.m_IsMainMovie = 0;
    m.movie.AppendOutputFramesAsKeyFrames(1);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
    // The staged frame itself becomes the key frame, not a copy of it, and takes the place of the
    // lone empty one, so the count stays 1.
    EXPECT_EQ(m.movie.GetKeyFrame(0), staged);
    EXPECT_EQ(m.movie.GetOutputFrameCount(), 0);
    EXPECT_FLOAT_EQ(staged->GetShapeAt(0)->GetXTranslate(), -304.5f);
    EXPECT_FLOAT_EQ(staged->GetShapeAt(0)->GetYTranslate(), -203.0f);

    // The main movie keeps the coordinates, and a frame with content stays.
    float x = 0, y = 0;
    m.movie.m_IsMainMovie = 1;
    m.movie.GetInsertOffset(x, y);
    EXPECT_EQ(x, 0.0f);
    // The staged frame is empty this time, but the movie's frame holds a record and so is not
    // replaced. The new frame goes behind it.
    m.movie.AddOutputFrame(CVKeyFrame::CreateEmpty());
    m.movie.AppendOutputFramesAsKeyFrames(1);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 2);
}

TEST(MovieInsert, ScopesReachTheirFramesAndNeverAGroup)
{
    Movie m;
    std::vector<CVKeyFrame*> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(m.Frame(false));
        if (i == 1)
            m.movie.AddKeyFrame(new CFrameGroup);
    }
    // The list reads frame 0, frame 1, group, frame 2, frame 3, frame 4. The group lies behind the
    // current entry, so entry 1 is frames[1] here.
    m.main.m_CurrentFrame = 1;
    using List = std::vector<CVKeyFrame*>;
    EXPECT_EQ(m.movie.KeyFramesOfScope(588), (List{frames[1]}));
    EXPECT_EQ(m.movie.KeyFramesOfScope(589), frames);
    EXPECT_EQ(m.movie.KeyFramesOfScope(1299), (List{frames[1], frames[2], frames[3], frames[4]}));
    // Without a named frame ahead, "to the next label" runs to the end.
    EXPECT_EQ(m.movie.KeyFramesOfScope(882), m.movie.KeyFramesOfScope(1299));
    // The named frame ends the range and is not part of it, so frames 1 and 2 are left.
    frames[3]->m_Name = "next";
    EXPECT_EQ(m.movie.KeyFramesOfScope(882), (List{frames[1], frames[2]}));
    // Scene 0 now holds frames 0 to 2. Scope 1826 begins at the current frame rather than at the
    // scene's start, so frame 0 is left out, and an unknown scope number gives an empty list.
    m.host.m_Scenes = {3, 2};
    EXPECT_EQ(m.movie.KeyFramesOfScope(1826), (List{frames[1], frames[2]}));
    EXPECT_TRUE(m.movie.KeyFramesOfScope(7).empty());
}

TEST(MovieInsert, AGroupBeforeTheCurrentFrameKeepsNewObjectsOnIt)
{
    // The current frame counts the group entries of the list.
    Movie m;
    m.movie.AddKeyFrame(new CFrameGroup);
    std::vector<CVKeyFrame*> frames{m.Frame(false), m.Frame(false), m.Frame(false)};
    // Entry 0 is the group, so entry 1 is frames[0]. Taking the number as a count of key frames
    // alone would put the object on frames[1] instead.
    m.main.m_CurrentFrame = 1;
    using List = std::vector<CVKeyFrame*>;
    EXPECT_EQ(m.movie.KeyFramesOfScope(588), (List{frames[0]}));
    auto* d = new ShapeWV("box");
    m.movie.AddShapeParent(d);
    auto* box = CRecordingShape::Box(d, 0, 0, 10, 10);
    m.main.m_AddOptionsAnswer = 2;  // from the current frame on
    ASSERT_TRUE(m.movie.AddInstanceToFrames(frames[0], box));
    ASSERT_EQ(frames[0]->GetShapeCount(), 1);
    // The record passed in lands on the current frame, and the later frames get one record each.
    EXPECT_EQ(frames[0]->GetShapeAt(0), box);
    EXPECT_EQ(frames[2]->GetShapeCount(), 1);
}

TEST(MovieInsert, NewObjectsAreCentredAndAddedToTheChosenFrames)
{
    Movie m;
    std::vector<CVKeyFrame*> frames{m.Frame(false), m.Frame(false), m.Frame(false)};
    m.main.m_CurrentFrame = 1;
    auto* d = new ShapeWV("box");
    m.movie.AddShapeParent(d);
    // The box has its centre at (100.25, 50.75). Bringing that to (304.5, 203.0) takes a shift of
    // (204.25, 152.25), and the expected translation is that shift without its fraction.
    auto* box = CRecordingShape::Box(d, 90.25f, 40.75f, 110.25f, 60.75f);
    box->Select();
    m.main.m_AddOptionsAnswer = 2;  // from the current frame on
    ASSERT_TRUE(m.movie.AddInstanceToFrames(frames[1], box));
    EXPECT_FLOAT_EQ(box->GetXTranslate(), 204.0f);
    EXPECT_FLOAT_EQ(box->GetYTranslate(), 152.0f);
    EXPECT_EQ(frames[0]->GetShapeCount(), 0);
    EXPECT_EQ(frames[1]->GetShapeAt(0), box);
    ASSERT_EQ(frames[2]->GetShapeCount(), 1);
    // The box was selected before it was added, so a plain copy would be selected too. Copies on
    // the other frames have to drop the selection.
    EXPECT_FALSE(frames[2]->GetShapeAt(0)->IsSelected());
    // One id across both frames means that a single undo takes the object off every frame it was
    // added to.
    EXPECT_EQ(frames[1]->GetCurrentStepId(), frames[2]->GetCurrentStepId());
    EXPECT_EQ(frames[1]->GetCurrentModifiedFrame()->m_Label, "Add to Movie");

    // Cancel: the object and its definition go.
    auto* other = new ShapeWV("other");
    m.movie.AddShapeParent(other);
    m.main.m_AddOptionsAnswer = -1;
    EXPECT_FALSE(m.movie.AddInstanceToFrames(frames[1], CRecordingShape::Box(other, 0, 0, 1, 1)));
    // The definition is gone by now, and its pointer serves only as a value to search for.
    EXPECT_EQ(m.movie.FindShapeParent(other), -1);
    EXPECT_EQ(frames[1]->GetShapeCount(), 1);

    // A text goes from the current frame on, its copies selected.
    auto* t = new ShapeWV("text");
    m.movie.AddShapeParent(t);
    auto* text = CRecordingShape::Box(t, 0, 0, 2, 2);
    m.movie.AddTextToFrames(frames[1], text);
    EXPECT_TRUE(frames[2]->FindShapeByDefinition(t)->IsSelected());
}

TEST(MovieInsert, TheScopeRulesAskOnlyWhenTheyMust)
{
    Movie m;
    auto* d = new ShapeWV("box");
    m.movie.AddShapeParent(d);
    CRecordingShape* box = CRecordingShape::Box(d, 0, 0, 1, 1);
    // The answer is set to cancel before the movie has its second frame. Getting 588 with a single
    // frame therefore shows that the question was not asked.
    m.main.m_AddOptionsAnswer = -1;
    m.Frame(false);
    EXPECT_EQ(m.movie.ChooseAddScope(*box, IDS_ADD_TO_MOVIE), 588);  // one frame
    m.Frame(false);
    EXPECT_EQ(m.movie.ChooseAddScope(*box, IDS_ADD_TO_MOVIE), -1);
    m.main.m_AddOptionsAnswer = 4;
    EXPECT_EQ(m.movie.ChooseAddScope(*box, IDS_ADD_TO_MOVIE), 1826);
    // The answer is still 4, which gave 1826 a moment ago. Getting 588 shows that switching the
    // message off skips the question.
    m.main.m_AddToMovieMsg = 0;
    EXPECT_EQ(m.movie.ChooseAddScope(*box, IDS_ADD_TO_MOVIE), 588);
    // The message is on again here, so it is the skill level alone that skips the question this
    // time.
    m.main.m_SkillLevel = 6213;
    m.main.m_AddToMovieMsg = 1;
    EXPECT_EQ(m.movie.ChooseAddScope(*box, IDS_ADD_TO_MOVIE), 588);
    // ChooseAddScope only looks at the record. It was never handed to a frame, so the test has to
    // delete it.
    delete box;
}

// A document that reads a file as one frame of one record, and fails on a
// file named "z.zev".
struct FolderHost : ScenesHost {
    int ReadPreviewFile(const std::string& path) override
    {
        // The path is noted before the failure check, so the file that fails counts as read too.
        m_Read.push_back(path);
        // The length is tested first because substr with a wrapped start position would throw on a
        // shorter path.
        if (path.size() >= 5 && path.substr(path.size() - 5) == "z.zev") {
            platform::AfxMessageBox("A problem was encountered in parsing the .zev file", platform::MB_OK);
            return 0;
        }
        auto* frame = CVKeyFrame::CreateEmpty();
        auto* d = new ShapeWV("read");
        m_CurrentMovie->AddShapeParent(d);
        frame->AddShape(CRecordingShape::Box(d, 0, 0, 1, 1));
        m_CurrentMovie->AddOutputFrame(frame);
        return 1;
    }
    // Notes how many records the buffer holds at the moment of writing, which shows what the movie
    // put there for the write.
    int WriteSelectionDocument(CZevMovie& movie, const CSelectionDocument& request) override
    {
        m_BufferSizes.push_back(movie.GetBufferShapeCount());
        return m_WriteWorks ? request.success : 0;
    }
    std::vector<std::string> m_Read;
    std::vector<int> m_BufferSizes;
    int m_WriteWorks = 1;
};

TEST(MovieKeyFrames, AFolderPreviewReadsDocumentsInNameOrderUntilOneFails)
{
    namespace fs = std::filesystem;
    // The process id keeps two runs of the tests on one machine from sharing a folder. Anything
    // left by an earlier run is removed first.
    const fs::path folder = fs::temp_directory_path() / ("pellwick-preview-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A folder whose name ends in .zev must be skipped like the .txt file, while "Intro Two.ZEV"
    // must be taken despite its capitals.
    fs::create_directories(folder / "sub.zev");
    for (const char* name : {"z.zev", "b.txt", "Intro Two.ZEV", "c.zev"})
        std::ofstream(folder / name) << "x";

    FolderHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    // The reads go Intro Two, c, z. The third fails and makes the result 0, but the two frames
    // staged before it are kept.
    EXPECT_EQ(movie.LoadFolderAsOutputFrames(folder.string(), 0), 0);
    ASSERT_EQ(host.m_Read.size(), 3u);
    EXPECT_EQ(host.m_Read[0], folder.string() + "\\Intro Two.ZEV");
    ASSERT_EQ(movie.GetOutputFrameCount(), 2);
    // The frame takes the file's name without the extension and without the blank.
    EXPECT_EQ(movie.GetOutputFrame(0)->m_Name, "IntroTwo");
    EXPECT_EQ(movie.GetOutputFrame(1)->m_Name, "c");
    EXPECT_EQ(messages.shown.size(), 1u);
    movie.DeleteContents();
    fs::remove_all(folder);
}

TEST(MovieKeyFrames, ASoundWhoseFileIsGoneIsMarkedMissing)
{
    Movie m;
    // The sound stays in the movie and is only marked, so a missing file does not cost the
    // definition.
    auto* sound = new CSwfSound("/nonexistent-folder/gone.wav");
    m.movie.AddSound(sound);
    m.movie.ReloadChangedSounds();
    EXPECT_EQ(sound->m_bMissing, 1);
}

TEST(MovieKeyFrames, CopiesOfBufferRecordsGoThroughTheBufferDocument)
{
    FolderHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    auto* d = new ShapeWV("source");
    movie.AddShapeParent(d);
    std::vector<ShapeByFrame*> buffer{CRecordingShape::Box(d, 0, 0, 1, 1), CRecordingShape::Box(d, 5, 5, 6, 6)};
    for (ShapeByFrame* r : buffer)
        movie.AddBufferShape(r);

    // Only the record to be copied is in the buffer while it is written, hence the single size of
    // 1. The reader then gives the copy a definition of its own, which is renamed from "read".
    ShapeByFrame* copy = movie.DuplicateBufferShape(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetShape(), d);
    EXPECT_EQ(host.m_BufferSizes, std::vector<int>{1});
    EXPECT_EQ(movie.GetOutputFrameCount(), 0);
    std::string name;
    copy->GetShape()->GetName(name);
    EXPECT_NE(name, "read");
    // The copy is in no frame and not in the buffer, so it belongs to the caller.
    delete copy;

    // Outside the buffer, or when the buffer cannot be written: nothing.
    EXPECT_EQ(movie.DuplicateBufferShape(2), nullptr);
    EXPECT_TRUE(messages.shown.empty());
    host.m_WriteWorks = 0;
    EXPECT_EQ(movie.DuplicateBufferShape(0), nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
    ASSERT_EQ(movie.GetBufferShapeCount(), 2);
    EXPECT_EQ(movie.GetBufferShape(0), buffer[0]);
    EXPECT_EQ(movie.GetBufferShape(1), buffer[1]);
    movie.DeleteBufferObjects();
    movie.DeleteContents();
}

// A group record that owns its children.
class CRecordingGroup : public CRecordingShape {
public:
    ~CRecordingGroup() override
    {
        for (ShapeByFrame* child : m_Children)
            delete child;
    }
    int GetChildCount() const override { return static_cast<int>(m_Children.size()); }
    ShapeByFrame* GetChildAt(int i) const override { return m_Children[static_cast<size_t>(i)]; }
    // The child is only detached, not deleted. From here on it belongs to whoever removed it, and
    // the destructor no longer reaches it.
    void RemoveChild(ShapeByFrame* child) override { std::erase(m_Children, child); }
    // The children are cloned as well. Copying their pointers would make the group and its copy
    // delete the same records.
    ShapeByFrame* Clone() const override
    {
        auto* copy = new CRecordingGroup;
        CopyTo(*copy);
        for (ShapeByFrame* child : m_Children)
            copy->m_Children.push_back(child->Clone());
        return copy;
    }
    std::vector<ShapeByFrame*> m_Children;
};

TEST(MovieKeyFrames, UngroupingPutsTheChildrenWhereTheGroupWas)
{
    Movie m;
    std::vector<CVKeyFrame*> frames{m.Frame(), m.Frame()};
    auto* g = new ShapeWV("G1");
    m.movie.AddShapeParent(g);
    for (CVKeyFrame* f : frames) {
        auto* group = new CRecordingGroup;
        group->SetShape(g);
        for (const char* name : {"a", "b"}) {
            auto* d = new ShapeWV(name);
            m.movie.AddShapeParent(d);
            group->m_Children.push_back(CRecordingShape::Box(d, 0, 0, 1, 1));
        }
        // The group goes in front of the record the frame already has. After ungrouping, "a" and
        // "b" stand at 0 and 1 and the old record has moved to 2, which makes three.
        f->InsertShapeAt(group, 0);
    }
    m.movie.Ungroup(g);
    for (CVKeyFrame* f : frames) {
        ASSERT_EQ(f->GetShapeCount(), 3);
        std::string first, second;
        f->GetShapeAt(0)->GetShape()->GetName(first);
        f->GetShapeAt(1)->GetShape()->GetName(second);
        EXPECT_EQ(first + second, "ab");
        EXPECT_EQ(f->GetCurrentModifiedFrame()->m_Label, "Ungroup Objects");
        EXPECT_EQ(f->GetCurrentStepId(), frames[0]->GetCurrentStepId());
        // The step can be undone: the state before still holds the group.
        EXPECT_EQ(f->GetPreviousModifiedFrame()->m_Shapes.GetAt(0)->GetChildCount(), 2);
    }
}

// A document whose buffer carries the selected records of `m_Source`.
struct ButtonHost : ScenesHost {
    ~ButtonHost() override
    {
        for (ShapeByFrame* r : m_Written)
            delete r;
    }
    int WriteSelectionDocument(CZevMovie& /*movie*/, const CSelectionDocument& request) override
    {
        // Records left from an earlier write were never read, so they still belong to the host.
        // They go before the failure check, which means a failed write leaves the buffer empty.
        for (ShapeByFrame* r : m_Written)
            delete r;
        m_Written.clear();
        if (!m_WriteWorks)
            return 0;
        // Clones are kept because the movie may change or delete its own records between the write
        // and the read.
        for (const CSelectionFrame& frame : request.frames)
            for (const ShapeByFrame* r : frame.records)
                m_Written.push_back(r->Clone());
        return request.success;
    }
    // Like the reader, each record read gets a new definition in the movie
    // read into.
    int ReadPreviewFile(const std::string& /*path*/) override
    {
        auto* frame = CVKeyFrame::CreateEmpty();
        for (ShapeByFrame* r : m_Written) {
            auto* d = new ShapeWV("read");
            m_CurrentMovie->AddShapeParent(d);
            r->SetShape(d);
            frame->AddShape(r);
        }
        // The records now belong to the staged frame, so the list is emptied without deleting
        // them. Reading again without a new write would stage an empty frame.
        m_Written.clear();
        m_CurrentMovie->AddOutputFrame(frame);
        return 1;
    }
    std::vector<ShapeByFrame*> m_Written;
    CVKeyFrame* m_Source = nullptr;
    int m_WriteWorks = 1;
};

TEST(MovieKeyFrames, AGalleryButtonTakesItsLooseShapesIntoItsUpState)
{
    ButtonHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    CVKeyFrame* frame = movie.AppendNewKeyFrame();
    host.m_Source = frame;
    auto* button = new CShapeButton("btn1");
    movie.AddShapeParent(button);
    // Gives the button the inner movie that its states live in. The first key frame of that movie
    // is the up state, which takes the loose shapes below.
    button->InitMovie(host);
    CZevMovie* inner = button->GetMovieHolder()->GetMovie();
    inner->AppendNewKeyFrame();
    auto* instance = new CButtonByFrame;
    instance->SetShape(button);
    instance->Select();
    frame->AddShape(instance);
    for (int i = 0; i < 2; ++i) {
        auto* d = new ShapeWV("loose" + std::to_string(i));
        movie.AddShapeParent(d);
        // The boxes span 10 to 30 and 40 to 50, so together they reach from 10 to 50 with the
        // centre at 30. That is the -30 expected below; the first box alone would have given -20.
        auto* r = CRecordingShape::Box(d, 10.0f + 30 * i, 10.0f + 30 * i, 30.0f + 20 * i, 30.0f + 20 * i);
        r->SetBodyTransparency(i == 1 ? 255 : 0);
        frame->AddShape(r);
    }

    // A buffer that cannot be written changes nothing.
    host.m_WriteWorks = 0;
    EXPECT_EQ(movie.MoveSelectionIntoButton(*frame), 0);
    EXPECT_EQ(frame->GetShapeCount(), 3);
    EXPECT_EQ(inner->GetKeyFrame(0)->GetShapeCount(), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
    // The reader adds to the host's current movie. Whatever the call sets it to in between, it has
    // to be the outer movie again even after a failure.
    EXPECT_EQ(host.GetCurrentMovie(), &movie);

    host.m_WriteWorks = 1;
    EXPECT_EQ(movie.MoveSelectionIntoButton(*frame), 1);
    ASSERT_EQ(frame->GetShapeCount(), 1);
    EXPECT_EQ(frame->GetShapeAt(0), instance);
    ASSERT_EQ(inner->GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_FLOAT_EQ(inner->GetKeyFrame(0)->GetShapeAt(0)->GetXTranslate(), -30.0f);
    EXPECT_EQ(host.GetCurrentMovie(), &movie);
    // The inner movie is reached through the button, so it is emptied before the outer movie's
    // contents, the button among them, are deleted.
    inner->DeleteContents();
    movie.DeleteContents();
}

TEST(MovieKeyFrames, LegacyButtonsBecomeButtonSymbolsOnce)
{
    ButtonHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    auto* movie = new CZevMovie;
    CZevMovieHolder holder(movie);
    host.m_CurrentMovie = movie;
    host.m_CurrentHolder = &holder;
    CVKeyFrame* a = movie->AppendNewKeyFrame();
    CVKeyFrame* b = movie->AppendNewKeyFrame();
    host.m_Source = a;
    auto* legacy = new ShapeWV("old button");
    movie->AddShapeParent(legacy);
    legacy->m_LegacyButton = 1;
    // Without instances a legacy definition is left alone (and purged).
    auto* unused = new ShapeWV("never shown");
    movie->AddShapeParent(unused);
    unused->m_LegacyButton = 1;
    // Two instances of one old definition at different places: the conversion has to make one
    // button and reuse it for both.
    for (auto [frame, x] : {std::pair{a, 100.0f}, std::pair{b, 300.0f}}) {
        auto* r = CRecordingShape::Box(legacy, 0, 0, 40, 40);
        r->SetXTranslate(x);
        r->SetYTranslate(50);
        frame->AddShape(r);
    }

    movie->ConvertLegacyButtons(&holder);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(a->GetShapeCount(), 1);
    ShapeByFrame* first = a->GetShapeAt(0);
    ShapeByFrame* second = b->GetShapeAt(0);
    ASSERT_TRUE(first->IsButton());
    EXPECT_EQ(first->GetShape(), second->GetShape());
    // The 40 by 40 box has its centre at (20, 20). The instance moves by that much, from (100, 50)
    // to (120, 70), and the drawing inside moves by (-20, -20), so the button looks unmoved on the
    // stage.
    EXPECT_FLOAT_EQ(first->GetXTranslate(), 120.0f);
    EXPECT_FLOAT_EQ(first->GetYTranslate(), 70.0f);
    EXPECT_FLOAT_EQ(second->GetXTranslate(), 320.0f);
    EXPECT_EQ(movie->FindShapeParent(legacy), -1);
    int buttons = 0;
    // Entries are tested for null before use. The unused legacy definition must not have become a
    // button, so the count is 1.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        buttons += movie->GetShapeParent(i) && movie->GetShapeParent(i)->IsButton() ? 1 : 0;
    EXPECT_EQ(buttons, 1);
    std::string name;
    first->GetShape()->GetName(name);
    EXPECT_EQ(name, "old button");

    CZevMovie* states = first->GetShape()->GetMovieHolder()->GetMovie();
    ASSERT_EQ(states->GetKeyFrameCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(states->GetKeyFrame(i)->m_Tweens, 0);
    ASSERT_EQ(states->GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_FLOAT_EQ(states->GetKeyFrame(0)->GetShapeAt(0)->GetXTranslate(), -20.0f);
    EXPECT_FLOAT_EQ(states->GetKeyFrame(0)->GetShapeAt(0)->GetYTranslate(), -20.0f);

    // A second run finds nothing to convert.
    const int definitions = movie->GetShapeParentCount();
    movie->ConvertLegacyButtons(&holder);
    EXPECT_EQ(movie->GetShapeParentCount(), definitions);
    EXPECT_EQ(a->GetShapeAt(0), first);
    states->DeleteContents();
    movie->DeleteContents();
}

// Clone returns a new object of the same kind, so that the old definition and the button can each
// own one.
struct CopiedEffect : CEffect {
    CEffect* Clone() const override { return new CopiedEffect; }
};
struct CopiedAction : CAction {
    CAction* Clone() const override { return new CopiedAction; }
};

TEST(MovieKeyFrames, ALegacyButtonKeepsItsStatesEffectsActionsAndOnlyTwoSounds)
{
    ButtonHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    auto* movie = new CZevMovie;
    CZevMovieHolder holder(movie);
    host.m_CurrentMovie = movie;
    host.m_CurrentHolder = &holder;
    CVKeyFrame* frame = movie->AppendNewKeyFrame();
    host.m_Source = frame;
    auto* legacy = new CShapeNonText("old button");
    movie->AddShapeParent(legacy);
    legacy->m_LegacyButton = 1;
    auto* r = CRecordingShape::Box(legacy, 0, 0, 40, 40);
    r->SetXTranslate(100);
    r->SetYTranslate(50);
    frame->AddShape(r);

    legacy->AddTransition(new CopiedEffect);
    legacy->AddMotionScriptEffect(new CopiedEffect);
    // The style effect is the one kind that does not reach the button: its count is 0 below, while
    // the transition, the motion effect and the action arrive.
    legacy->AddCssEffect(new CopiedEffect);
    ASSERT_TRUE(legacy->AddAction(new CopiedAction));
    std::vector<CSwfSound*> sounds;
    for (const char* file : {"up.wav", "over.wav", "down.wav"}) {
        sounds.push_back(new CWavSound(file));
        movie->AddSound(sounds.back());
    }
    // All three states get a sound, but the button keeps those of the over and down states. Its up
    // sound is null after the conversion.
    legacy->SetUpSound(sounds[0]);
    legacy->SetOverSound(sounds[1]);
    legacy->SetDownSound(sounds[2]);
    // The rollover drawing is a clip outline at (5, 5); the pressed state
    // holds nothing.
    auto* overDrawing = new CShapeSprite("over drawing");
    movie->AddSymbolGlyphParent(overDrawing);
    auto* overRecord = new CSpriteByFrame;
    overRecord->SetShape(overDrawing);
    overRecord->SetXTranslate(5);
    overRecord->SetYTranslate(5);
    auto* over = new CGlyphHolder;
    over->SetCurrentShape(overRecord);
    movie->AddGlyphHolder(over);
    legacy->SetOverStateHolder(over);
    // This holder has no current shape. The pressed state still gets its key frame, only without
    // records, so the button keeps three frames.
    auto* down = new CGlyphHolder;
    movie->AddGlyphHolder(down);
    legacy->SetDownStateHolder(down);

    movie->ConvertLegacyButtons(&holder);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    ASSERT_EQ(frame->GetShapeCount(), 1);
    ShapeByFrame* instance = frame->GetShapeAt(0);
    ASSERT_TRUE(instance->IsButton());
    CShapeParent* button = instance->GetShape();
    EXPECT_FLOAT_EQ(instance->GetXTranslate(), 120.0f);
    // The old record was neither scaled nor skewed, and the button instance must start out the
    // same way.
    EXPECT_FLOAT_EQ(instance->GetSymbolScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(instance->GetSymbolSkew1(), 0.0f);

    EXPECT_EQ(button->GetTransitionCount(), 1);
    EXPECT_EQ(button->GetMotionScriptEffectCount(), 1);
    EXPECT_EQ(button->GetCssEffectCount(), 0);
    EXPECT_EQ(button->GetActionCount(), 1);
    EXPECT_EQ(button->GetUpSound(), nullptr);
    ASSERT_NE(button->GetOverSound(), nullptr);
    ASSERT_NE(button->GetDownSound(), nullptr);
    EXPECT_EQ(button->GetOverSound()->m_strFile, "over.wav");
    EXPECT_EQ(button->GetDownSound()->m_strFile, "down.wav");

    CZevMovie* states = button->GetMovieHolder()->GetMovie();
    ASSERT_EQ(states->GetKeyFrameCount(), 3);
    EXPECT_EQ(states->GetKeyFrame(0)->GetShapeCount(), 1);
    // The over drawing keeps its place relative to the instance: it moves
    // with the instance's (-20, -20) shift.
    ASSERT_EQ(states->GetKeyFrame(1)->GetShapeCount(), 1);
    EXPECT_FLOAT_EQ(states->GetKeyFrame(1)->GetShapeAt(0)->GetXTranslate(), -15.0f);
    EXPECT_FLOAT_EQ(states->GetKeyFrame(1)->GetShapeAt(0)->GetYTranslate(), -15.0f);
    EXPECT_EQ(states->GetKeyFrame(2)->GetShapeCount(), 0);
    EXPECT_EQ(host.GetCurrentMovie(), movie);
    states->DeleteContents();
    movie->DeleteContents();
}

// Two records staged for a gallery insert.
CVKeyFrame* StageTwoRecords(CZevMovie& movie)
{
    auto* staged = CVKeyFrame::CreateEmpty();
    for (int i = 0; i < 2; ++i) {
        auto* d = new ShapeWV("art" + std::to_string(i));
        movie.AddShapeParent(d);
        auto* r = CRecordingShape::Box(d, 0, 0, 10, 10);
        // The records stand 100 apart, so a test can tell a common shift of both from a lost
        // position.
        r->SetXTranslate(100.0f * i);
        // They are staged selected, so an insert has to clear the selection on the frames that are
        // not shown.
        r->Select();
        staged->AddShape(r);
    }
    movie.AddOutputFrame(staged);
    return staged;
}

TEST(MovieInsert, ClipArtGoesIntoEachFrameAsOneGroupOfOneDefinition)
{
    // Runs once as the main movie, which keeps the coordinates, and once as a clip, which shifts
    // them. In the clip the second record goes from 100 to 100 - 304.5 = -204.5.
    for (const bool main : {true, false}) {
        Movie m;
        m.movie.m_IsMainMovie = main ? 1 : 0;
        std::vector<CVKeyFrame*> frames{m.Frame(false), m.Frame(false), m.Frame(false)};
        m.main.m_CurrentFrame = 1;
        StageTwoRecords(m.movie);
        m.movie.InsertClipArt(589, 0);
        EXPECT_EQ(m.movie.GetOutputFrameCount(), 0);
        const CShapeParent* definition = nullptr;
        for (size_t f = 0; f < frames.size(); ++f) {
            ASSERT_EQ(frames[f]->GetShapeCount(), 1);
            ShapeByFrame* group = frames[f]->GetShapeAt(0);
            ASSERT_TRUE(group->IsGroup());
            // The first frame's definition is the yardstick for the rest. A group definition per
            // frame would fail on the second frame.
            if (!definition)
                definition = group->GetShape();
            EXPECT_EQ(group->GetShape(), definition);
            EXPECT_EQ(group->IsSelected(), f == 1);
            ASSERT_EQ(group->GetChildCount(), 2);
            const ShapeByFrame* second = group->GetChildAt(1);
            // Selecting the group selects its members; elsewhere none is.
            EXPECT_EQ(second->IsSelected(), f == 1);
            // The members' definitions have to point back to the group's, the link that the
            // rotating-group search at the end of the tests follows outward.
            EXPECT_EQ(second->GetShape()->m_GroupDefinition, definition);
            EXPECT_FLOAT_EQ(second->GetXTranslate(), main ? 100.0f : 100.0f - 304.5f);
            EXPECT_FLOAT_EQ(second->GetYTranslate(), main ? 0.0f : -203.0f);
            EXPECT_EQ(frames[f]->GetCurrentModifiedFrame()->m_Label, "Add Clip Art");
            EXPECT_EQ(frames[f]->GetCurrentStepId(), frames[0]->GetCurrentStepId());
        }
        std::string name;
        definition->GetName(name);
        EXPECT_EQ(name, "G1");
    }
}

TEST(MovieInsert, AGalleryIndexOutsideTheStagedFramesOnlyDropsThem)
{
    Movie m;
    CVKeyFrame* frame = m.Frame(false);
    StageTwoRecords(m.movie);
    // One frame is staged, so 0 is the one valid index. Both 1 and -1 must leave the key frame
    // empty and still clear the staged frames, or the next insert would find them.
    m.movie.InsertClipArt(588, 1);
    EXPECT_EQ(m.movie.GetOutputFrameCount(), 0);
    EXPECT_EQ(frame->GetShapeCount(), 0);
    StageTwoRecords(m.movie);
    m.movie.InsertLibraryButton(588, -1);
    EXPECT_EQ(m.movie.GetOutputFrameCount(), 0);
    EXPECT_EQ(frame->GetShapeCount(), 0);
}

TEST(MovieInsert, ALibraryButtonIsRenamedAndKeepsOnlyActionsAnAs3MovieRuns)
{
    ButtonHost host;
    // With this export version the button's action has to be dropped, so the placed definition
    // ends with no actions.
    host.m_ExportFlashVersion = 9;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    std::vector<CVKeyFrame*> frames{movie.AppendNewKeyFrame(), movie.AppendNewKeyFrame()};
    auto* staged = CVKeyFrame::CreateEmpty();
    movie.AddOutputFrame(staged);
    host.m_Source = staged;
    auto* button = new CShapeButton("gallery button");
    movie.AddShapeParent(button);
    button->InitMovie(host);
    button->GetMovieHolder()->GetMovie()->AppendNewKeyFrame();
    ASSERT_TRUE(button->AddAction(new CopiedAction));
    auto* instance = new CButtonByFrame;
    instance->SetShape(button);
    staged->AddShape(instance);

    movie.InsertLibraryButton(589, 0);
    EXPECT_EQ(movie.GetOutputFrameCount(), 0);
    for (size_t f = 0; f < frames.size(); ++f) {
        ASSERT_EQ(frames[f]->GetShapeCount(), 1);
        ShapeByFrame* placed = frames[f]->GetShapeAt(0);
        EXPECT_TRUE(placed->IsButton());
        // The current frame was never set here, and the instance on the first key frame is the
        // selected one.
        EXPECT_EQ(placed->IsSelected(), f == 0);
        EXPECT_EQ(placed->GetShape()->GetActionCount(), 0);
        std::string name;
        placed->GetShape()->GetName(name);
        // rfind with position 0 tests for a prefix: it gives 0 only if the name begins with "btn",
        // so the old name "gallery button" would fail.
        EXPECT_EQ(name.rfind("btn", 0), 0u) << name;
        EXPECT_EQ(frames[f]->GetCurrentModifiedFrame()->m_Label, "Add Library Button");
    }
    button->GetMovieHolder()->GetMovie()->DeleteContents();
    movie.DeleteContents();
}

// A document whose reader stages two frames of one record each.
struct WebHost : ScenesHost {
    int ReadPreviewFile(const std::string& path) override
    {
        m_Read.push_back(path);
        for (int i = 0; i < 2; ++i) {
            auto* frame = CVKeyFrame::CreateEmpty();
            // The number of reads and the frame index go into the name, so the first read makes
            // "web10" and "web11".
            auto* d = new ShapeWV("web" + std::to_string(m_Read.size()) + std::to_string(i));
            m_CurrentMovie->AddShapeParent(d);
            frame->AddShape(CRecordingShape::Box(d, 0, 0, 1, 1));
            m_CurrentMovie->AddOutputFrame(frame);
        }
        return 1;
    }
    void ReopenPalettes() override { ++m_Palettes; }
    void FinishInsertedMovie() override { ++m_Finished; }
    std::vector<std::string> m_Read;
    int m_Palettes = 0, m_Finished = 0;
};

TEST(MovieInsert, AWebInterfaceIsAppendedOrMergedOrDropped)
{
    struct Case {
        int result;
        const char* path;
        int keyFrames, shapesInFirst, finished;
    };
    // Starting from one key frame, 1216 appends both staged frames and gives three. 1217 merges:
    // the first staged frame joins key frame 0, which then has two records, and the second makes
    // key frame 1. Any other result, or an empty path, leaves the movie as it was.
    for (const Case& c : {Case{1216, "C:\\ui.zev", 3, 1, 1}, Case{1217, "C:\\ui.zev", 2, 2, 1},
             Case{2, "C:\\ui.zev", 1, 1, 0}, Case{1216, "", 1, 1, 0}}) {
        SCOPED_TRACE(c.result);
        WebHost host;
        CScopedMainFrameState main;
        CZevMovie movie;
        host.m_CurrentMovie = &movie;
        CVKeyFrame* first = movie.AppendNewKeyFrame();
        auto* d = new ShapeWV("own");
        movie.AddShapeParent(d);
        first->AddShape(CRecordingShape::Box(d, 0, 0, 1, 1));
        host.m_WebInterfaceResult = c.result;
        host.m_WebInterfacePath = c.path;
        movie.FinishWebInterfaceInsert();
        EXPECT_EQ(movie.GetKeyFrameCount(), c.keyFrames);
        EXPECT_EQ(movie.GetKeyFrame(0)->GetShapeCount(), c.shapesInFirst);
        EXPECT_EQ(movie.GetOutputFrameCount(), 0);
        EXPECT_EQ(host.m_Finished, c.finished);
        // The palettes are reopened in every case, even when nothing was inserted, while the
        // finishing call comes only after an insert.
        EXPECT_EQ(host.m_Palettes, 1);
        if (c.result == 1217) {
            EXPECT_EQ(movie.GetKeyFrame(1)->GetCurrentModifiedFrame()->m_Label, "Inserted Movie");
        }
        movie.DeleteContents();
    }
}

// A picker's frames merged into key frames first .. last: a lone empty key
// frame gives way, frames past the end are made (the timeline growing from
// its end), staged frames beyond the range are dropped, each filled frame
// takes the staged records, tween count, actions and name, and one undo
// takes the whole merge back.
TEST(MovieKeyFrames, MergedStagedFramesFillTheRangeAndUndoAsOneStep)
{
    struct Case {
        const char* what;
        int frames;  // records-holding key frames before; 0: one empty key frame
        int staged, first, last;
        int keyFramesAfter;
        std::vector<std::pair<int, int>> filled;  // key frame, staged frame
    };
    // "Over the end" has key frames 0 to 4, so 4 takes staged frame 0, frames 5 and 6 are made,
    // and staged frames 3 and 4 are dropped. In "a start past the end" the filling moves up to
    // frame 5, the first free place, but the list still grows to the last index 9, so frames 7 to
    // 9 stay empty.
    const Case cases[] = {
        {"a new movie", 0, 3, 0, 2, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"over the end", 5, 5, 4, 6, 7, {{4, 0}, {5, 1}, {6, 2}}},
        {"a start past the end", 5, 2, 8, 9, 10, {{5, 0}, {6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Movie m;
        if (c.frames == 0)
            m.Frame(false);
        for (int i = 0; i < c.frames; ++i)
            m.Frame();
        const int before = m.movie.GetKeyFrameCount();
        for (int i = 0; i < c.staged; ++i) {
            CVKeyFrame* staged = CVKeyFrame::CreateEmpty();
            auto* d = new ShapeWV("T" + std::to_string(i));
            m.movie.AddShapeParent(d);
            staged->AddShape(CRecordingShape::Box(d, 0, 0, 1, 1));
            // Tween count, name and action all carry the staged index, so a staged frame that
            // lands on the wrong key frame shows up in each of them.
            staged->SetTweensRaw(10 + i);
            staged->SetName("staged" + std::to_string(i));
            staged->AddAction(new CGoToFrame(true, true, false, false, i));
            m.movie.AddOutputFrame(staged);
        }
        m.movie.MergeBufferedFrames(c.first, c.last, "Inserted Movie", 0);

        EXPECT_EQ(m.movie.GetOutputFrameCount(), 0);
        ASSERT_EQ(m.movie.GetKeyFrameCount(), c.keyFramesAfter);
        for (int k = 0; k < c.keyFramesAfter; ++k) {
            SCOPED_TRACE("key frame " + std::to_string(k));
            const CVKeyFrame* frame = m.movie.GetKeyFrame(k);
            const auto filled = std::find_if(c.filled.begin(), c.filled.end(), [k](auto p) { return p.first == k; });
            std::string name;
            frame->GetName(name);
            // A frame that existed before keeps its own record and gains the staged one, which
            // makes two. A frame made by the merge has just the staged one.
            const bool had = k < c.frames;
            if (filled == c.filled.end()) {
                EXPECT_EQ(frame->GetShapeCount(), had ? 1 : 0);
                EXPECT_EQ(frame->GetActionCount(), 0);
                continue;
            }
            const int s = filled->second;
            EXPECT_EQ(frame->GetShapeCount(), had ? 2 : 1);
            EXPECT_EQ(frame->GetTweens(), 10 + s);
            EXPECT_EQ(name, "staged" + std::to_string(s));
            ASSERT_EQ(frame->GetActionCount(), 1);
        }
        // Frame actions are not part of a frame's history: a made frame that
        // took one stays, empty of records.
        m.main.m_CurrentFrame = 0;
        m.movie.Undo(0);
        // Frames made by the merge may stay because of their actions, so the count can be above
        // the old one but never below it.
        EXPECT_GE(m.movie.GetKeyFrameCount(), before);
        for (int k = 0; k < m.movie.GetKeyFrameCount(); ++k)
            EXPECT_EQ(m.movie.GetKeyFrame(k)->GetShapeCount(), k < c.frames ? 1 : 0) << "one undo, key frame " << k;
    }
}

// What the stage steps through and plays: a key frame and its in-between
// frames; the last key frame shows none of its own, unless it is the only
// one. Each case lists the tweens of its entries (-9 a frame group) and, per
// timeline frame, the entry and step it shows.
TEST(TimelineFrames, TheLastKeyFrameShowsItsInBetweensOnlyWhenAlone)
{
    // In {2, -9, 0, 3} the first entry shows steps 0 to 2, the group at entry 1 is passed over,
    // entry 2 shows itself, and the last shows none of its three tweens: 3 + 1 + 1 = 5 frames.
    // Entry numbers still count the group, so the last two are 2 and 3.
    const struct {
        std::vector<int> tweens;
        std::vector<std::pair<int, int>> frames;
    } cases[] = {
        {{5}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
        {{0}, {{0, 0}}},
        {{5, 5}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}}},
        {{2, -9, 0, 3}, {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {3, 0}}},
        {{-9, 4}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        Movie m;
        std::string label;
        for (int t : c.tweens) {
            label += std::to_string(t) + " ";
            if (t == -9)
                m.movie.AddKeyFrame(new CFrameGroup);
            else
                m.Frame()->SetTweensRaw(t);
        }
        SCOPED_TRACE("tweens " + label);
        EXPECT_EQ(CountTimelineFrames(m.movie), static_cast<long long>(c.frames.size()));
        for (size_t n = 0; n < c.frames.size(); ++n) {
            int key = -1, step = -1;
            // Timeline frames are numbered from 1, so n + 1 is asked for. Both 0 and the number
            // after the last frame are refused, which leaves an empty movie with no valid frame at
            // all.
            ASSERT_TRUE(LocateFrame(m.movie, static_cast<long long>(n + 1), key, step)) << "frame " << n + 1;
            EXPECT_EQ(std::make_pair(key, step), c.frames[n]) << "frame " << n + 1;
        }
        int key = -1, step = -1;
        EXPECT_FALSE(LocateFrame(m.movie, static_cast<long long>(c.frames.size() + 1), key, step));
        EXPECT_FALSE(LocateFrame(m.movie, 0, key, step));
    }
}

// A fill picture is taken only from a picture file: another name is told
// and nothing is added; a picture that cannot be read adds nothing either.
TEST(MovieMedia, AFillPictureNeedsAPictureExtension)
{
    // The folder does not exist, so no case can yield a bitmap and only the message tells the two
    // kinds of failure apart. "jpeg" is not among the accepted extensions, while "JPG" shows that
    // case does not matter.
    const struct {
        const char* name;
        bool told;
    } cases[] = {{"notes.txt", true}, {"noextension", true}, {"photo.jpeg", true}, {"missing.png", false}, {"missing.JPG", false}};
    for (const auto& c : cases) {
        Movie m;
        platform::ScopedMessageRecorder messages;
        const std::string path = (std::filesystem::temp_directory_path() / "pellwick-no-such-folder" / c.name).string();
        EXPECT_EQ(m.movie.GetBitmapForFile(path), nullptr) << c.name;
        EXPECT_EQ(m.movie.GetShapeBitmapCount(), 0) << c.name;
        // An accepted name that cannot be read may bring up some other message, so the exact text
        // is compared and not just whether anything was shown.
        const bool told = !messages.shown.empty() && messages.LastText() == "File extension is missing or not supported.";
        EXPECT_EQ(told, c.told) << c.name << ": " << (messages.shown.empty() ? "" : messages.LastText());
    }
}

// The frames a definition's transitions need: each side's longest, fades
// and grow/shrink counted apart from the whole span.
TEST(DefinitionEffects, FramesNeededTakeTheLongestOfEachSide)
{
    CShapeParent d("ball");
    EXPECT_EQ(d.GetFadeFramesNeeded(), 0);
    EXPECT_FALSE(d.HasSpinRotateEffect());
    const auto add = [&d](CEffect* e, int frames) {
        e->SetKeyFrameCount(frames);
        d.AddTransition(e);
    };
    // Of the two fade-ins the longer counts, not their sum: 5 + 2 = 7. Grow and shrink give 4 + 1
    // = 5. The whole span takes the longest entrance, 5 over 4, and the longest exit, 2 over 1,
    // which is 7 again.
    add(new CFadeIn, 3);
    add(new CFadeIn, 5);
    add(new CFadeOut, 2);
    add(new CExpand, 4);
    add(new CShrink, 1);
    EXPECT_EQ(d.GetFadeFramesNeeded(), 5 + 2);
    EXPECT_EQ(d.GetExpandShrinkFramesNeeded(), 4 + 1);
    EXPECT_EQ(d.GetEffectFrameSpan(), 5 + 2);
    d.AddSpinRotateEffect(new CSpinEffect);
    EXPECT_TRUE(d.HasSpinRotateEffect());
    EXPECT_FALSE(d.HasTextillateEffect());
    EXPECT_FALSE(d.HasMotionScriptEffectOfKind(-1));
    EXPECT_TRUE(d.HasTransition());
    // The spin added above does not count as a rotation, although both kinds go through
    // AddSpinRotateEffect.
    EXPECT_FALSE(d.HasRotateEffect());
}

// The outermost rotating group around a record: the chain outward stops at
// the first group that does not rotate.
TEST(DefinitionEffects, TheOutermostRotatingGroupEndsTheChainOfTurningGroups)
{
    CShapeParent shape("shape"), inner("inner"), middle("middle"), outer("outer");
    // Each definition names the group around it, so the search goes from shape through inner and
    // middle to outer.
    shape.m_GroupDefinition = &inner;
    inner.m_GroupDefinition = &middle;
    middle.m_GroupDefinition = &outer;
    ShapeWVByFrame record;
    record.SetShape(&shape);
    EXPECT_EQ(record.FindOutermostRotatingGroup(), nullptr);
    inner.AddSpinRotateEffect(new CRotateEffect);
    EXPECT_EQ(record.FindOutermostRotatingGroup(), &inner);
    middle.AddSpinRotateEffect(new CSpinEffect);  // a spin is no rotation
    // outer rotates now, but middle only spins and breaks the chain, so the answer stays inner.
    outer.AddSpinRotateEffect(new CRotateEffect);
    EXPECT_EQ(record.FindOutermostRotatingGroup(), &inner);
    // middle now has a spin and a rotation. One rotation among its effects is enough to join inner
    // and outer.
    middle.AddSpinRotateEffect(new CRotateEffect);
    EXPECT_EQ(record.FindOutermostRotatingGroup(), &outer);
    record.SetShape(nullptr);
}

}  // namespace
