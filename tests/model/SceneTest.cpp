/*
 * Checks how scenes divide a movie's frames, how a scene is cloned, and how its text record is
 * written and read. The frame tests build a list from plain counts and compare the ranges derived
 * from them. The clone tests look at which settings, key frames and group links reach the copy.
 * The record tests go through SaveScene and LoadScene, which use in-memory streams so that exact
 * text, reported messages and the reader's position after a record can be compared.
 */
#include "model/scene/Scene.h"
#include "model/scene/SceneFrames.h"

#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Scenes with the given frame counts; the vector owns them.
struct Scenes {
    explicit Scenes(std::initializer_list<int> counts)
    {
        for (int count : counts) {
            // Each scene is allocated on its own, so the raw pointer given to the list stays valid
            // when the vector grows.
            owned.push_back(std::make_unique<CScene>("s"));
            owned.back()->SetFrameCount(count);
            list.Add(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<CScene>> owned;
    // Declared after the vector, so the list is destroyed before the scenes it points to.
    CSceneList list;
};

}  // namespace

TEST(SceneFrames, RangesAreSummedFromTheCounts)
{
    Scenes s{2, 5, 1};
    // Counts 2, 5 and 1 start at frames 0, 2 and 7. The end is exclusive, so it equals the next
    // scene's start.
    EXPECT_EQ(SceneStartFrame(s.list, 1), 2);
    EXPECT_EQ(SceneEndFrame(s.list, 1), 7);  // frames 2 ... 6
    const struct {
        // The movie has eight frames, 0 to 7; frame 8 and frame -1 lie outside and fall back to
        // scene 0.
        int frame, scene;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {6, 1}, {7, 2}, {8, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FindSceneOfFrame(s.list, c.frame), c.scene) << "frame " << c.frame;
    // Counts changed by a command are seen at once: nothing is cached.
    s.list[0]->SetFrameCount(3);
    EXPECT_EQ(FindSceneOfFrame(s.list, 2), 0);
    // With the first count now 3, the last scene starts at 3 + 5 = 8.
    EXPECT_EQ(SceneStartFrame(s.list, 2), 8);
}

TEST(SceneFrames, SingleSceneSpansTheMovie)
{
    Scenes one{1};
    // A lone scene takes the movie's length, and the call also stores it: the count goes from 1 to
    // 12.
    EXPECT_EQ(CurrentSceneEndFrame(one.list, 0, 12), 12);
    EXPECT_EQ(one.list[0]->GetFrameCount(), 12);
    Scenes two{3, 4};
    // With two scenes the given 12 is ignored and the end is 3 + 4 = 7.
    EXPECT_EQ(CurrentSceneEndFrame(two.list, 1, 12), 7);
    EXPECT_EQ(two.list[1]->GetFrameCount(), 4);
}

TEST(Scene, CloneCopiesKeyFramesButNotThePageSettings)
{
    CScene page("Page 2");
    page.SetFrameCount(2);
    page.m_Theme = "c";
    page.m_IsDialog = 1;
    // These pointers own the key frames; the scene's list only borrows them.
    std::unique_ptr<CVKeyFrame> frames[] = {std::unique_ptr<CVKeyFrame>(CVKeyFrame::CreateEmpty()),
        std::unique_ptr<CVKeyFrame>(CVKeyFrame::CreateEmpty())};
    frames[1]->SetTweensRaw(9);
    for (auto& frame : frames)
        page.m_SceneKeyFrames.push_back(frame.get());

    auto copy = page.Clone();
    std::string name;
    copy->GetName(name);
    EXPECT_EQ(name, "Page 2");
    EXPECT_EQ(copy->GetFrameCount(), 2);
    EXPECT_EQ(copy->GetTheme(), "a");
    EXPECT_EQ(copy->IsDialog(), 0);
    ASSERT_EQ(copy->m_SceneKeyFrames.size(), 2u);
    // The frames must be new objects with equal values, not shared pointers.
    EXPECT_NE(copy->m_SceneKeyFrames[1], frames[1].get());
    EXPECT_EQ(copy->m_SceneKeyFrames[1]->m_Tweens, 9);
    for (CVKeyFrame* frame : copy->m_SceneKeyFrames)
        delete frame;  // the scratch list does not own its frames
}

// A copied scene's frames stay in the copy's own groups: pointing at the
// original's group made the saved file unreadable.
TEST(Scene, CloneKeepsFramesInTheCopysGroups)
{
    CScene scene("Intro");
    // The links run from member to nested to group to outside, and only outside is left off the
    // scene's list.
    CFrameGroup group, nested;
    std::unique_ptr<CVKeyFrame> member(CVKeyFrame::CreateEmpty());
    CFrameGroup outside;
    nested.SetGroup(&group);
    member->SetGroup(&nested);
    group.SetGroup(&outside);
    // The casts give the initializer list one element type, since the groups and the plain key
    // frame differ.
    for (CVKeyFrame* frame : {static_cast<CVKeyFrame*>(&group), static_cast<CVKeyFrame*>(&nested), member.get()})
        scene.m_SceneKeyFrames.push_back(frame);

    auto copy = scene.Clone();
    ASSERT_EQ(copy->m_SceneKeyFrames.size(), 3u);
    const auto& frames = copy->m_SceneKeyFrames;
    // Links inside the scene are moved to the copies: the nested group's copy belongs to the
    // copied group, and the member's copy to the copied nested group.
    EXPECT_EQ(frames[1]->GetGroup(), frames[0]);
    EXPECT_EQ(frames[2]->GetGroup(), frames[1]);
    EXPECT_EQ(frames[0]->GetGroup(), &outside);  // a group outside the scene stays as it was
    for (CVKeyFrame* frame : frames)
        delete frame;
}

TEST(Scene, NewSceneDefaults)
{
    CScene named("Intro");
    std::string name;
    named.GetName(name);
    EXPECT_EQ(name, "Intro");
    EXPECT_EQ(named.GetFrameCount(), 1);
    EXPECT_EQ(named.GetTheme(), "a");
    EXPECT_EQ(named.IsDialog(), 0);
    EXPECT_EQ(named.IsSelected(), 0);
    named.Select();
    EXPECT_EQ(named.IsSelected(), 1);
    named.Deselect();
    EXPECT_EQ(named.IsSelected(), 0);
}

namespace {

// Pass a state to read the problem report afterwards; without one a local state is used and
// dropped.
std::string SaveScene(const CScene& scene, bool* ok = nullptr, CWritingState* state = nullptr)
{
    CWritingState local;
    std::ostringstream stream;
    CRecordWriter out(stream, state ? *state : local);
    const bool saved = scene.Save(out);
    if (ok)
        *ok = saved;
    return stream.str();
}

// Reads "$sce$" and the scene's record from a file of the given version;
// `next` receives the line after the record.
std::unique_ptr<CScene> LoadScene(const std::string& text, int version, std::string* next = nullptr)
{
    std::istringstream stream(text);
    CReadingState state;
    state.m_LoadedVersion = version;
    CRecordReader in(stream, state);
    std::string tag;
    // The tag is consumed here because Load starts with the line after it. A wrong tag or a failed
    // load gives null.
    in.ReadLine(tag);
    auto scene = std::make_unique<CScene>();
    if (tag != "$sce$" || !scene->Load(in))
        return nullptr;
    // Shows where the reader stopped, and so whether Load took exactly its own lines.
    if (next)
        in.ReadLine(*next);
    return scene;
}

}  // namespace

TEST(SceneRecord, PageFieldsRoundTrip)
{
    // Has both a line break pair and a lone carriage return, so each must be removed from the
    // name.
    CScene page("Act\r\nOne\r\r\n");
    page.SetFrameCount(14);
    page.m_Theme = "e";
    page.m_IsDialog = 1;
    bool ok = false;
    const std::string text = SaveScene(page, &ok);
    ASSERT_TRUE(ok);
    // A name with line breaks is written on one line without them.
    EXPECT_EQ(text, "$sce$\r\n$n$\r\nActOne\r\n$s$\r\n14\r\n$t$\r\ne\r\n$d$\r\n1\r\n");
    auto back = LoadScene(text, 113);
    ASSERT_NE(back, nullptr);
    std::string name;
    back->GetName(name);
    EXPECT_EQ(name, "ActOne");
    EXPECT_EQ(back->GetFrameCount(), 14);
    EXPECT_EQ(back->GetTheme(), "e");
    EXPECT_EQ(back->IsDialog(), 1);
}

TEST(SceneRecord, VersionBefore110HasNoPageFields)
{
    std::string next;
    // Version 109 ends the scene after $s$, so $kf$ must be left for the next reader and the theme
    // and dialog fields keep their defaults.
    auto scene = LoadScene("$sce$\n$n$\nScene 1\n$s$\n4\n$kf$\n", 109, &next);
    ASSERT_NE(scene, nullptr);
    std::string name;
    scene->GetName(name);
    EXPECT_EQ(name, "Scene 1");
    EXPECT_EQ(scene->GetFrameCount(), 4);
    EXPECT_EQ(scene->GetTheme(), "a");
    EXPECT_EQ(scene->IsDialog(), 0);
    EXPECT_EQ(next, "$kf$");
}

TEST(SceneRecord, ReadFailuresNameTheTag)
{
    // Read as version 110, where $t$ and $d$ are required. The first case fails on a value, the
    // others on a missing or misplaced tag.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"$sce$\n$n$\nA\n$s$\n1\n$t$\na\n$d$\n2\n", "bad value for $d$ in CScene"},
        {"$sce$\n$name$\nA\n", "expected $n$ in CScene"},
        {"$sce$\n$n$\nA\n$t$\na\n", "expected $s$ in CScene"},
        {"$sce$\n$n$\nA\n$s$\n1\n$d$\n0\n", "expected $t$ in CScene"},
        {"$sce$\n$n$\nA\n$s$\n1\n$t$\na\n", "expected $d$ in CScene"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the count of one below covers this case alone.
        platform::ScopedMessageRecorder messages;
        EXPECT_EQ(LoadScene(c.text, 110), nullptr) << c.text;
        ASSERT_EQ(messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(messages.LastText(), c.message);
    }
}

TEST(SceneRecord, InvalidSceneIsReportedAndFailsTheSave)
{
    CScene scene("x");
    scene.m_Valid = 0;
    CWritingState state;
    // Starts as true so that the false below must come from the save.
    bool ok = true;
    // Nothing is written, not even the tag, and the problem goes to the writing state.
    EXPECT_EQ(SaveScene(scene, &ok, &state), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(state.m_ProblemReport, std::vector<std::string>{"bad scene pointer"});
}
