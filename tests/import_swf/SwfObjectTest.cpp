// A SWF movie placed whole as one object: the object and its place, the
// key frames made at the movie's labels, the ActionScript 3 question and
// files that are no movie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/ScratchFolder.h"
#include "SwfBuilder.h"
#include "document/ZevDoc.h"
#include "import/swf/SwfAsObjectDetails.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "platform/Messages.h"

namespace {

using namespace swfbuild;

Bytes Label(const std::string& text)
{
    Bytes body;
    Str(body, text);
    return Tag(43, body);
}

// A movie of `frames` frames with labels at the given frames.
Bytes LabelledMovie(int frames, const std::vector<std::pair<int, std::string>>& labels, int version = 8)
{
    Bytes list;
    for (int f = 0; f < frames; ++f) {
        for (const auto& [at, text] : labels)
            if (at == f)
                Append(list, Label(text));
        Append(list, ShowFrame());
    }
    Bytes movie = Movie({list}, version, 160, 90);
    // Movie() counts the ShowFrame tags it is handed one by one.
    movie[8 + 9 + 2] = static_cast<uint8_t>(frames & 0xFF);
    movie[8 + 9 + 3] = static_cast<uint8_t>(frames >> 8);
    return movie;
}

class SwfObject : public ::testing::Test {
protected:
    SwfObject() : m_Previous(SetDocumentHost(&m_Doc))
    {
        swfimport::RegisterSwfObjectReader();
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1);
        m_State.m_NameKeyFramesByLabel = 1;
    }
    ~SwfObject() override { SetDocumentHost(m_Previous); }
    // Each movie gets its own name in this process's own folder: the tests
    // run side by side.
    std::string Write(const Bytes& bytes)
    {
        return m_Folder.Write("movie-" + std::to_string(m_Written++) + ".swf", std::string(bytes.begin(), bytes.end()))
            .string();
    }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    // The key frames as "name:tweens".
    std::vector<std::string> KeyFrames()
    {
        std::vector<std::string> out;
        for (int k = 0; k < Main().GetKeyFrameCount(); ++k) {
            std::string name;
            Main().GetKeyFrame(k)->GetName(name);
            out.push_back(name + ":" + std::to_string(Main().GetKeyFrame(k)->GetTweens()));
        }
        return out;
    }
    // The placed records of key frame k.
    std::vector<ShapeByFrame*> Placed(int k)
    {
        std::vector<ShapeByFrame*> out;
        for (ShapeByFrame* r : Main().GetKeyFrame(k)->CurrentShapes())
            if (r && r->IsSwf())
                out.push_back(r);
        return out;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_State;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    ScratchFolder m_Folder;
    int m_Written = 0;
};

TEST_F(SwfObject, TheMoviePlaysAsOneObjectCentredOnTheStage)
{
    const std::string path = Write(LabelledMovie(12, {{0, "start"}, {5, "middle"}}));
    ASSERT_EQ(m_Doc.ImportSwfAsObject(path), 1) << m_Messages.LastText();

    // Without the slides option the labels make no key frames.
    EXPECT_EQ(Main().GetKeyFrameCount(), 1);
    const std::vector<ShapeByFrame*> placed = Placed(0);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0]->IsSelected());
    const auto* definition = dynamic_cast<const CShapeSwf*>(placed[0]->GetShape());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strSwfPath, path);
    EXPECT_EQ(definition->m_rcFrame.right, 160);
    EXPECT_EQ(definition->m_rcFrame.bottom, 90);
    EXPECT_EQ(definition->m_Name.rfind("swf", 0), 0u) << definition->m_Name;
    // Its middle on the stage's centre.
    float left = 0, top = 0, right = 0, bottom = 0;
    placed[0]->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
    EXPECT_FLOAT_EQ((left + right) / 2, 304);
    EXPECT_FLOAT_EQ((top + bottom) / 2, 203);

    // The select tool follows, the note is shown, and the labels are gone.
    EXPECT_EQ(m_State.m_PostedCommands.back(), 32882);
    ASSERT_EQ(m_State.m_InfoNotes.size(), 1u);
    EXPECT_NE(m_State.m_InfoNotes[0].find("the swf won't play"), std::string::npos);
    EXPECT_EQ(m_Doc.GetLabelFrameCount(), 0);

    // A second import is a second object with a name of its own.
    ASSERT_EQ(m_Doc.ImportSwfAsObject(path), 1);
    const std::vector<ShapeByFrame*> both = Placed(0);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0]->GetShape()->m_Name, both[1]->GetShape()->m_Name);
}

// With the slides option each labelled frame of the movie starts a key
// frame named after its label; the object goes to all of them.
TEST_F(SwfObject, SlidesMakeAKeyFrameAtEachLabel)
{
    m_State.m_SlidesOption = 1;
    struct Case {
        int frames;
        std::vector<std::pair<int, std::string>> labels;
        int tweenMode;
        std::vector<std::string> keyFrames;
    } cases[] = {
        // Labels at the first and last frames: no labels are added.
        {10, {{0, "intro"}, {4, "middle"}, {9, "end"}}, 1, {"intro:3", "middle:4", "end:0"}},
        {10, {{3, "a"}, {6, "b"}}, 1, {"beginslides:2", "a:2", "b:2", "endslides:0"}},
        // Mode 2 caps the in-betweens at the default; the rest of a stretch
        // becomes a key frame without a name.
        {10, {{0, "intro"}, {9, "end"}}, 2, {"intro:6", ":1", "end:0"}},
        // Mode 0: every frame its own key frame.
        {4, {{0, "x"}, {2, "y"}, {3, "z"}}, 0, {"x:0", ":0", "y:0", "z:0"}},
        // A movie without labels is one object on the current key frame.
        {10, {}, 1, {":6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyFrames.front());
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_DefaultTweens = 6;
        m_State.m_SlideTweenMode = c.tweenMode;
        ASSERT_EQ(m_Doc.ImportSwfAsObject(Write(LabelledMovie(c.frames, c.labels))), 1);
        EXPECT_EQ(KeyFrames(), c.keyFrames);
        for (int k = 0; k < Main().GetKeyFrameCount(); ++k)
            EXPECT_EQ(Placed(k).size(), 1u) << "key frame " << k;
        EXPECT_EQ(m_State.m_NavMax, Main().GetKeyFrameCount());
        EXPECT_EQ(m_Doc.GetLabelFrameCount(), 0);
    }
}

// Player 9 movies run ActionScript 3: the movie is converted when the user
// agrees, and nothing is placed when not.
TEST_F(SwfObject, APlayer9MovieAsksForActionScript3)
{
    const std::string path = Write(LabelledMovie(2, {}, 9));
    m_State.m_ConvertToAs3Answer = 0;
    EXPECT_EQ(m_Doc.ImportSwfAsObject(path), 0);
    EXPECT_TRUE(Placed(0).empty());
    EXPECT_LT(m_Doc.GetExportFlashVersion(), 9);

    m_State.m_ConvertToAs3Answer = 1;
    EXPECT_EQ(m_Doc.ImportSwfAsObject(path), 1);
    EXPECT_EQ(Placed(0).size(), 1u);
    EXPECT_GE(m_Doc.GetExportFlashVersion(), 9);
    EXPECT_EQ(m_State.m_ConvertedToAs3, 1);
}

TEST_F(SwfObject, AFileThatIsNoMovieAddsNothing)
{
    const std::string text = m_Folder.Write("text.swf", "no movie here").string();
    const Bytes cut = LabelledMovie(3, {{0, "a"}});
    for (const std::string& path : {text, Write(Bytes(cut.begin(), cut.begin() + 12)),
                                    std::string("/no/such/movie.swf")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(m_Doc.ImportSwfAsObject(path), 0);
        EXPECT_TRUE(Placed(0).empty());
        EXPECT_FALSE(m_Messages.LastText().empty());
        EXPECT_EQ(Main().GetShapeParentCount(), 0);
    }
}

}  // namespace
