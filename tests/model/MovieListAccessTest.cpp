/*
 * Exercises CZevMovie's list access, frame-count commands, tween rescaling and linkage names on
 * movies built in memory. SceneDocument answers the movie's questions about scenes from real
 * CScene objects, while Movie supplies key frames named by index, so a frame that moved can be
 * recognised. The frame-count tests make the movie current in the document first, then run a
 * command and compare the key frame list with the scene lengths, which have to grow together.
 * Where the current scene matters, a main frame state supplies the current frame from which it is
 * found.
 */
#include "model/movie/ZevMovie.h"

#include "format/zev/ReadingState.h"
#include "model/action/ActionKinds.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/scene/Scene.h"
#include "model/scene/SceneFrames.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/shape/ShapeParent.h"

#include <gtest/gtest.h>

namespace {

// A document with scenes over its main movie.
class SceneDocument : public CScopedDocumentHost {
public:
    // Each count becomes one scene: {4, 6} puts movie frames 0 to 3 in scene 0 and 4 to 9 in scene
    // 1. Nothing here ties the counts to the movie's length.
    explicit SceneDocument(std::initializer_list<int> counts)
    {
        for (int count : counts) {
            m_Owned.push_back(std::make_unique<CScene>("scene"));
            m_Owned.back()->SetFrameCount(count);
            // The list gets a plain pointer. Each scene sits in its own allocation, so the pointer
            // stays valid when m_Owned grows.
            m_Scenes.Add(m_Owned.back().get());
        }
    }
    bool UsesSceneFrames() const override { return true; }
    int GetSceneCount() const override { return m_Scenes.GetSize(); }
    // The leading :: is needed: without it the name would find this one-argument member and not
    // the free function.
    int FindSceneOfFrame(int frame) const override { return ::FindSceneOfFrame(m_Scenes, frame); }
    int GetSceneStartFrame(int scene) const override { return SceneStartFrame(m_Scenes, scene); }
    int GetSceneFrameCount(int scene) const override { return m_Scenes.GetAt(scene)->GetFrameCount(); }
    void AddFramesToScene(int scene, int count) override
    {
        CScene* s = m_Scenes.GetAt(scene);
        s->SetFrameCount(s->GetFrameCount() + count);
    }

    // Declared before m_Scenes and so destroyed after it, which keeps the list's pointers valid
    // for as long as the list exists.
    std::vector<std::unique_ptr<CScene>> m_Owned;
    CSceneList m_Scenes;
};

// A main movie of `n` key frames, each named by its index.
struct Movie {
    explicit Movie(int n)
    {
        for (int i = 0; i < n; ++i) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetName(std::to_string(i));
            movie.AddKeyFrame(frame);
        }
    }
    // The body runs before the member is destroyed, so the contents are released while the movie
    // is still whole.
    ~Movie() { movie.DeleteContents(); }
    // A frame that was never named gives "", which is how the tests tell inserted frames from the
    // numbered ones.
    std::string NameAt(int i) const
    {
        std::string name;
        movie.m_KeyFrames.GetAt(i)->GetName(name);
        return name;
    }
    CZevMovie movie;
};

}  // namespace

TEST(MovieListAccess, KeyFrameIndexPastTheEndGivesTheLast)
{
    Movie m(4);
    EXPECT_EQ(m.movie.GetKeyFrame(4), m.movie.m_KeyFrames.GetAt(3));
    EXPECT_EQ(m.movie.GetKeyFrame(2), m.movie.m_KeyFrames.GetAt(2));
    // While frames are played from the staging list, play frames come from there.
    CVKeyFrame* staged = CVKeyFrame::CreateEmpty();
    // Adding a staged frame does not switch the source by itself. Play frame 0 still comes from
    // the key frames until m_OutputMode is set.
    m.movie.AddOutputFrame(staged);
    EXPECT_EQ(m.movie.GetPlayFrame(0), m.movie.m_KeyFrames.GetAt(0));
    m.movie.m_OutputMode = 1;
    EXPECT_EQ(m.movie.GetPlayFrame(0), staged);
    // The staging list holds one frame, and index 1 throws here, where GetKeyFrame gives the last
    // frame for an index past the end.
    EXPECT_THROW(m.movie.GetPlayFrame(1), std::invalid_argument);
}

TEST(MovieListAccess, ReservationKeepsWhatTheMovieHeld)
{
    CZevMovie movie;
    CReadingState reading;
    movie.ReserveShapeParents(3, reading);
    ASSERT_EQ(movie.GetShapeParentCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(movie.m_ShapeParents.GetAt(i), nullptr);

    // Read into a movie that holds 2 sounds already: base 2, 3 more slots.
    CZevMovie held;
    // These are not sounds. Only their addresses are compared, so they go in and out through the
    // raw accessors.
    CShapeParent a, b;
    held.m_Sounds.SetSize(2);
    held.m_Sounds.SetRaw(0, &a);
    held.m_Sounds.SetRaw(1, &b);
    reading.m_SoundBase = 2;
    held.ReserveSounds(3, reading);
    ASSERT_EQ(held.GetSoundCount(), 5);
    EXPECT_EQ(held.m_Sounds.RawAt(0), &a);
    EXPECT_EQ(held.m_Sounds.RawAt(1), &b);
    // 2 held + 3 reserved = 5 slots. Indexes 0 and 1 keep their entries, and index 4, the last new
    // one, is null.
    EXPECT_EQ(held.m_Sounds.RawAt(4), nullptr);
    // Being declared after held, a and b are destroyed before it, so the list has to drop their
    // addresses first.
    held.m_Sounds.RemoveAll();

    // Counts below 1 change nothing; key frames use no base.
    movie.ReserveShapeParents(0, reading);
    movie.ReserveShapeParents(-4, reading);
    EXPECT_EQ(movie.GetShapeParentCount(), 3);
    // Sizing the list makes two slots with no key frame in them, so removing the empty slots
    // leaves a count of 0.
    movie.SetKeyFrameCount(2);
    EXPECT_EQ(movie.GetKeyFrameCount(), 2);
    movie.RemoveEmptyKeyFrameSlots();
    EXPECT_EQ(movie.GetKeyFrameCount(), 0);
}

TEST(MovieListAccess, LastDefinitionOfALevelWins)
{
    CZevMovie movie;
    auto* first = new CShapeParent("first");
    auto* second = new CShapeParent("second");
    first->SetLevel(4);
    second->SetLevel(4);
    movie.AddShapeParent(first);
    movie.AddShapeParent(second);
    // Both definitions stay in the movie with level 4. A search that stopped at the first match
    // from the front would give the wrong one.
    EXPECT_EQ(movie.FindShapeParentByLevel(4), second);
    EXPECT_EQ(movie.FindShapeParentByLevel(5), nullptr);
    movie.DeleteContents();
}

TEST(MovieListAccess, WholeKeyFrameListOperations)
{
    Movie m(3);
    // Detaching empties the slots but leaves the frames alive, and this array is then the test's
    // only way back to them.
    CVKeyFrame* frames[] = {m.movie.m_KeyFrames.GetAt(0), m.movie.m_KeyFrames.GetAt(1), m.movie.m_KeyFrames.GetAt(2)};
    m.movie.DetachKeyFrames();
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(m.movie.m_KeyFrames.GetAt(1), nullptr);
    for (int i = 0; i < 3; ++i)
        m.movie.m_KeyFrames.SetAt(i, frames[i]);
    // Deletes frames[1] and frames[2], so from here only frames[0] may still be used.
    m.movie.DeleteKeyFramesAfterFirst();
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(m.movie.m_KeyFrames.GetAt(0), frames[0]);
}

TEST(FrameCountCommands, BlankFramesInAOneSceneMovie)
{
    // The scene starts at 1 although the movie has 10 key frames. The 13 expected below is
    // therefore the movie's whole length, not 1 + 3.
    SceneDocument document{1};
    Movie m(10);
    document.m_CurrentMovie = &m.movie;
    // Cleared so that the 1 checked later can only come from AddBlankFrames.
    m.movie.m_FramesChanged = 0;
    m.movie.AddBlankFrames(3);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 13);
    EXPECT_EQ(document.m_Scenes[0]->GetFrameCount(), 13);
    EXPECT_EQ(m.NameAt(9), "9");
    EXPECT_EQ(m.movie.m_KeyFrames.GetAt(12)->GetShapeCount(), 0);
    EXPECT_EQ(m.movie.m_FramesChanged, 1);
    EXPECT_EQ(document.m_Modified, 1);
}

TEST(FrameCountCommands, OnlyTheCurrentSceneGrows)
{
    SceneDocument document{4, 6};
    CScopedMainFrameState frame;
    Movie m(10);
    document.m_CurrentMovie = &m.movie;
    frame.m_CurrentFrame = 1;  // in the first scene
    m.movie.AddBlankFrames(2);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 12);
    // Both scenes now read 6, for different reasons: the first grew from 4 by 2, the second had 6
    // all along.
    EXPECT_EQ(document.m_Scenes[0]->GetFrameCount(), 6);
    EXPECT_EQ(document.m_Scenes[1]->GetFrameCount(), 6);
    EXPECT_EQ(m.NameAt(3), "3");
    EXPECT_EQ(m.NameAt(4), "");  // the new frames follow the scene's last frame
    EXPECT_EQ(m.NameAt(5), "");
    EXPECT_EQ(m.NameAt(6), "4");

    // Duplicate Last Frame copies the movie's last key frame whichever scene
    // is current, and puts the copies in the current scene.
    CVKeyFrame* last = m.movie.m_KeyFrames.GetAt(11);
    // A value unlike the other frames' lets the copy be recognised by its tween count.
    last->SetTweensRaw(8);
    auto* definition = new CShapeParent("ball");
    m.movie.AddShapeParent(definition);
    auto* record = new ShapeWVByFrame;
    record->SetShape(definition);
    ASSERT_TRUE(last->AddShape(record));
    record->Select();
    // A point selected in the last frame is not selected in its copies.
    auto* pathDefinition = new NSidedShape("path", 0);
    m.movie.AddShapeParent(pathDefinition);
    auto* path = new NSidedByFrame(pathDefinition, 0x00FF00, 1, 0, 1);
    path->AddLineVertex(0, 0, 1);
    path->AddLineVertex(50, 0, 0);
    ASSERT_TRUE(last->AddShape(path));
    path->GetVertexAt(1)->Select();
    m.movie.DuplicateLastFrame(1);
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 13);
    // Scene 0 now covers frames 0 to 5, so the copy lands at index 6, ahead of the key frame named
    // "4".
    CVKeyFrame* copy = m.movie.m_KeyFrames.GetAt(6);
    EXPECT_EQ(copy->m_Tweens, 8);
    ASSERT_EQ(copy->GetShapeCount(), 2);
    EXPECT_FALSE(copy->GetShapeAt(1)->HasSelectedPoints());
    EXPECT_TRUE(path->HasSelectedPoints());
    // The copy has records of its own but shares their definitions, and selection stays with the
    // source record.
    EXPECT_NE(copy->GetShapeAt(0), record);
    EXPECT_EQ(copy->GetShapeAt(0)->GetShape(), definition);
    EXPECT_FALSE(copy->GetShapeAt(0)->IsSelected());
    EXPECT_TRUE(record->IsSelected());
    EXPECT_EQ(document.m_Scenes[0]->GetFrameCount(), 7);

    // Outside the dialog's range nothing changes.
    m.movie.AddBlankFrames(0);
    m.movie.AddBlankFrames(1000);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 13);
}

// Frames added inside an earlier scene push the later key frames on: a
// "go to frame" of a later key frame follows it, one of an earlier stays.
TEST(FrameCountCommands, GoToTargetsFollowTheKeyFramesMovedOn)
{
    SceneDocument document{4, 6};
    CScopedMainFrameState frame;
    Movie m(10);
    document.m_CurrentMovie = &m.movie;
    // The target lies in the second scene while the action sits in frame 0; the other action is
    // the reverse. What counts is the frame aimed at, not the frame that holds the action.
    auto* later = new CGoToFrame(true, true, false, false, 6);
    auto* earlier = new CGoToFrame(true, true, false, false, 2);
    m.movie.m_KeyFrames.GetAt(0)->AddAction(later);
    m.movie.m_KeyFrames.GetAt(9)->AddAction(earlier);
    frame.m_CurrentFrame = 1;
    for (const bool duplicate : {false, true}) {
        // Read anew in each pass, because the first pass has already moved it. Blank frames go in
        // at 4, taking the target from 6 to 8; the duplicate goes in at 6, taking it from 8 to 9.
        const int before = later->GetTargetFrame();
        duplicate ? m.movie.DuplicateLastFrame(1) : m.movie.AddBlankFrames(2);
        EXPECT_EQ(later->GetTargetFrame(), before + (duplicate ? 1 : 2)) << duplicate;
        EXPECT_EQ(earlier->GetTargetFrame(), 2) << duplicate;
    }
}

TEST(FrameCountCommands, RescaleKeepsTheDurationOfTimedFrames)
{
    CScopedDocumentHost document;
    document.m_DefaultTweens = 6;
    Movie m(3);
    CVKeyFrame* timed = m.movie.m_KeyFrames.GetAt(0);
    CVKeyFrame* counted = m.movie.m_KeyFrames.GetAt(1);
    CVKeyFrame* byDefault = m.movie.m_KeyFrames.GetAt(2);
    timed->SetTweenUnit(1);
    timed->SetTweensRaw(5);
    counted->SetTweenUnit(0);
    counted->SetTweensRaw(5);
    byDefault->SetTweenUnit(1);  // -1: the document's 6

    // A timed key frame lasts its tweens plus itself, so that sum is scaled: (5 + 1) * 24 / 12 - 1
    // = 11, and (6 + 1) * 2 - 1 = 13. The frame with unit 0 keeps its 5.
    m.movie.RescaleTweenCounts(12, 24);
    EXPECT_EQ(timed->m_Tweens, 11);
    EXPECT_EQ(counted->m_Tweens, 5);
    EXPECT_EQ(byDefault->m_Tweens, 13);

    timed->SetTweensRaw(5);
    // Back at half the rate, (5 + 1) / 2 - 1 = 2.
    m.movie.RescaleTweenCounts(24, 12);
    EXPECT_EQ(timed->m_Tweens, 2);
    EXPECT_EQ(byDefault->GetTweens(), 6);  // 13 → int(7) - 1 = 6, the default again
    EXPECT_EQ(byDefault->m_Tweens, -1);

    timed->SetTweensRaw(0);
    // (0 + 1) / 24 cuts to 0, and less 1 gives -1. Stored as it is, that would mean the document's
    // default, so it has to stop at 0.
    m.movie.RescaleTweenCounts(24, 1);
    EXPECT_EQ(timed->m_Tweens, 0);  // never below 0
    m.movie.RescaleTweenCounts(0, 12);  // no rate, no change
    EXPECT_EQ(timed->m_Tweens, 0);
    timed->SetTweensRaw(5);
    // (5 + 1) * 100000 - 1 is 599999, far over the limit, so the limit is stored.
    m.movie.RescaleTweenCounts(1, 100000);
    EXPECT_EQ(timed->m_Tweens, kMaxTweenCount);  // more would not load again
}

TEST(MovieListAccess, LinkageOrClassNameFollowsThePlayerVersion)
{
    CScopedDocumentHost document;
    CZevMovie movie;
    // The document's player version picks the name: 8 sets and gets the linkage, 9 the class name.
    // Each is stored apart, so setting one leaves the other as it was.
    document.m_ExportFlashVersion = 8;
    movie.SetLinkageOrClassName(document, "clip_id");
    document.m_ExportFlashVersion = 9;
    movie.SetLinkageOrClassName(document, "ClipClass");
    std::string name;
    movie.GetLinkageOrClassName(name, document);
    EXPECT_EQ(name, "ClipClass");
    document.m_ExportFlashVersion = 8;
    movie.GetLinkageOrClassName(name, document);
    EXPECT_EQ(name, "clip_id");

    movie.SetClassSettings("Ball", "flash.display.MovieClip", 3, 0);
    std::string linkage, className, baseClass;
    int option = -1, exported = -1;
    movie.GetLinkageSettings(linkage, className, baseClass, option, exported);
    // The class settings replaced "ClipClass" but did not touch the linkage set earlier.
    EXPECT_EQ(linkage, "clip_id");
    EXPECT_EQ(className, "Ball");
    EXPECT_EQ(baseClass, "flash.display.MovieClip");
    EXPECT_EQ(option, 3);
    EXPECT_EQ(exported, 0);
    // The setters return the movie itself, so calls can be chained.
    EXPECT_EQ(movie.SetReturnFrame(7)->SetImportValue(2), &movie);
    EXPECT_THROW(movie.GetBufferKeyFrame(0), std::invalid_argument);
    EXPECT_THROW(movie.GetBonesParent(-1), std::invalid_argument);
}
