// The scene list's commands on whole scenes: their order, their key frames,
// the clipboard's names and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/Messages.h"

namespace {

class SceneListTest : public ::testing::Test {
protected:
    SceneListTest() : m_Previous(SetDocumentHost(&m_Doc)) { m_Doc.m_ComponentsLoaded = 1; }
    ~SceneListTest() override { SetDocumentHost(m_Previous); }

    // Scenes named by letter, each with `counts[i]` key frames named
    // letter + number ("B1", "B2").
    void Open(const std::vector<int>& counts)
    {
        std::string scenes, frames;
        int total = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            scenes += Scene(name, counts[i]);
            for (int f = 1; f <= counts[i]; ++f)
                frames += KeyFrame(name + std::to_string(f));
            total += counts[i];
        }
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + scenes + MovieRecord(1, total) + frames + "$end$\n"), 1)
            << m_Messages.LastText();
        // Copies of key frames keep no name: their tween counts tell them apart.
        m_Names.clear();
        for (int f = 0; f < m_Doc.GetMovie()->GetKeyFrameCount(); ++f) {
            CVKeyFrame* frame = m_Doc.GetMovie()->m_KeyFrames.GetAt(f);
            frame->m_Tweens = 100 + f;
            m_Names.push_back(frame->m_Name.str());
        }
        m_Doc.SetModifiedFlag(0);
    }
    void Select(const std::string& names)
    {
        for (int i = 0; i < m_Doc.GetSceneCount(); ++i) {
            CScene* scene = m_Doc.GetScene(i);
            if (names.find(scene->m_Name) != std::string::npos)
                scene->Select();
            else
                scene->Deselect();
        }
    }
    // "A:A1 A2|B:B1" — each scene with the key frames its range holds.
    std::string Layout() const
    {
        std::string out;
        const CZevMovie& movie = *m_Doc.GetMovie();
        for (int i = 0, f = 0; i < m_Doc.GetSceneCount(); ++i) {
            const CScene* scene = m_Doc.GetScene(i);
            out += (i ? "|" : "") + scene->m_Name + ":";
            for (int k = 0; k < scene->GetFrameCount(); ++k, ++f)
                out += (k ? " " : "") + (f < movie.GetKeyFrameCount() ? Name(*movie.m_KeyFrames.GetAt(f)) : "?");
        }
        return out;
    }

    std::string Name(const CVKeyFrame& frame) const
    {
        const size_t i = static_cast<size_t>(frame.m_Tweens - 100);
        return i < m_Names.size() ? m_Names[i] : "?";
    }

    std::vector<std::string> m_Names;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
};

TEST_F(SceneListTest, UpAndDownGatherTheSelectedScenesWithTheirKeyFrames)
{
    struct Case {
        const char* selected;
        bool down;
        const char* order;
    };
    const Case cases[] = {
        {"BC", true, "A:A1|D:D1 D2|B:B1 B2|C:C1|E:E1"},
        {"AC", true, "B:B1 B2|D:D1 D2|A:A1|C:C1|E:E1"},
        {"BC", false, "B:B1 B2|C:C1|A:A1|D:D1 D2|E:E1"},
        {"BD", false, "B:B1 B2|D:D1 D2|A:A1|C:C1|E:E1"},
    };
    for (const Case& c : cases) {
        Open({1, 2, 1, 2, 1});
        Select(c.selected);
        m_Doc.m_CurrentScene = 2;  // C stays current wherever it goes
        c.down ? m_Doc.MoveScenesDown() : m_Doc.MoveScenesUp();
        EXPECT_EQ(Layout(), c.order) << c.selected << (c.down ? " down" : " up");
        EXPECT_EQ(m_Doc.GetScene(m_Doc.m_CurrentScene)->m_Name, "C");
        EXPECT_EQ(m_Doc.IsModified(), 1);
    }

    // The first scene cannot go up nor the last down: nothing changes.
    Open({1, 2, 1});
    Select("A");
    m_Doc.MoveScenesUp();
    Select("C");
    m_Doc.MoveScenesDown();
    EXPECT_EQ(Layout(), "A:A1|B:B1 B2|C:C1");
    EXPECT_EQ(m_Doc.IsModified(), 0);
}

TEST_F(SceneListTest, KeyFramesNoSceneCountsAreKeptByAMove)
{
    // The stored counts cover four of the six key frames.
    Open({1, 2, 1});
    for (int i = 0; i < 2; ++i)
        m_Doc.GetMovie()->AddKeyFrame(m_Doc.GetMovie()->m_KeyFrames.GetAt(0)->Clone(false));
    Select("C");
    m_Doc.MoveScenesUp();
    EXPECT_EQ(Layout(), "A:A1|C:C1 A1 A1|B:B1 B2");
    EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), 6);
}

TEST_F(SceneListTest, CopiesArePastedBeforeTheLastSelectedSceneWithNumberedNames)
{
    Open({1, 2, 1});
    Select("B");
    m_Doc.CopyScenes();
    EXPECT_EQ(m_Doc.IsModified(), 0);
    ASSERT_EQ(m_Doc.GetClipboardSceneCount(), 1);
    for (int i = 0; i < 3; ++i)
        m_Doc.PasteScenes();
    EXPECT_EQ(Layout(), "A:A1|Copy of B:B1 B2|Copy (2) of B:B1 B2|Copy (3) of B:B1 B2|B:B1 B2|C:C1");
    EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), 10);
    // Each paste has key frames of its own.
    EXPECT_NE(m_Doc.GetMovie()->m_KeyFrames.GetAt(1), m_Doc.GetMovie()->m_KeyFrames.GetAt(3));
    EXPECT_NE(m_Doc.GetMovie()->m_KeyFrames.GetAt(1), m_Doc.GetMovie()->m_KeyFrames.GetAt(7));
    EXPECT_EQ(m_Doc.IsModified(), 1);

    // With nothing selected the paste goes to the end.
    Select("");
    m_Doc.PasteScenes();
    EXPECT_EQ(m_Doc.GetScene(m_Doc.GetSceneCount() - 1)->m_Name, "Copy (4) of B");
}

TEST_F(SceneListTest, ACutSceneIsPastedUnderItsOwnName)
{
    Open({1, 2, 1});
    Select("A");
    ASSERT_TRUE(m_Doc.CutScenes());
    EXPECT_EQ(Layout(), "B:B1 B2|C:C1");
    // The document changed: closing it must ask.
    EXPECT_EQ(m_Doc.IsModified(), 1);
    Select("C");
    m_Doc.PasteScenes();
    EXPECT_EQ(Layout(), "B:B1 B2|A:A1|C:C1");
    m_Doc.PasteScenes();
    EXPECT_EQ(m_Doc.GetScene(2)->m_Name, "Copy of A");
}

TEST_F(SceneListTest, DeleteAndCutRefuseEveryScene)
{
    Open({1, 2, 1});
    Select("ABC");
    EXPECT_FALSE(m_Doc.DeleteScenes());
    EXPECT_FALSE(m_Doc.CutScenes());
    EXPECT_EQ(Layout(), "A:A1|B:B1 B2|C:C1");
    EXPECT_EQ(m_Doc.GetClipboardSceneCount(), 0);

    Select("AC");
    m_Doc.m_CurrentScene = 2;
    ASSERT_TRUE(m_Doc.DeleteScenes());
    EXPECT_EQ(Layout(), "B:B1 B2");
    EXPECT_EQ(m_Doc.m_CurrentScene, 0);

    // A scene whose key frames are all gone takes none of its neighbours'.
    Open({1, 2, 1});
    m_Doc.AddNewScene("Empty");
    m_Doc.GetScene(3)->SetFrameCount(0);
    delete m_Doc.GetMovie()->m_KeyFrames.GetAt(4);
    m_Doc.GetMovie()->m_KeyFrames.RemoveAt(4);
    Select("Empty");
    ASSERT_TRUE(m_Doc.DeleteScenes());
    EXPECT_EQ(Layout(), "A:A1|B:B1 B2|C:C1");
}


TEST_F(SceneListTest, GoToPageButtonsFollowTheirPagesAsPagesGoAndCome)
{
    Open({1, 2, 1});
    auto* button = new CShapeButton("next");
    m_Doc.GetMovie()->AddShapeParent(button);
    auto* toB = new CJQueryGoToPage;
    toB->m_nPage = 1;
    auto* toC = new CJQueryGoToPage;
    toC->m_nPage = 2;
    button->AddAction(toB);
    button->AddAction(toC);
    Select("A");
    ASSERT_TRUE(m_Doc.CutScenes());
    EXPECT_EQ(toB->m_nPage, 0);
    EXPECT_EQ(toC->m_nPage, 1);
    // Pasted back before C: C moves up again, B stays.
    Select("C");
    m_Doc.PasteScenes();
    EXPECT_EQ(Layout(), "B:B1 B2|A:A1|C:C1");
    EXPECT_EQ(toB->m_nPage, 0);
    EXPECT_EQ(toC->m_nPage, 2);
    // The current scene deleted: the target on it falls to the page before.
    m_Doc.m_CurrentScene = 2;
    m_Doc.DeleteCurrentScene();
    EXPECT_EQ(toC->m_nPage, 1);
    EXPECT_EQ(toB->m_nPage, 0);
    // A target past the pages left (a file written with more pages) names
    // the last page in the list and in the link.
    toC->m_nPage = 7;
    std::string listed, link;
    toC->GetListText(listed);
    toC->GetLinkUrl(link);
    EXPECT_EQ(listed, "Go to A");
    EXPECT_EQ(link, "#A");
}

TEST_F(SceneListTest, PlayMarksEveryKeyFrameOutsideTheSelectedScenes)
{
    Open({1, 2, 1});
    auto marks = [this] {
        std::string out;
        for (int f = 0; f < m_Doc.GetMovie()->GetKeyFrameCount(); ++f)
            out += m_Doc.GetMovie()->m_KeyFrames.GetAt(f)->m_ExcludedFromPlay ? 'x' : '.';
        return out;
    };
    Select("B");
    m_Doc.MarkSelectedScenesForPlay();
    EXPECT_EQ(marks(), "x..x");
    Select("");
    m_Doc.MarkSelectedScenesForPlay();
    EXPECT_EQ(marks(), "xxxx");
}

}  // namespace
