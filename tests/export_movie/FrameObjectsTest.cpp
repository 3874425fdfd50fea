// The objects of a frame as the body writes them: shapes, morphs, clips,
// buttons and texts, defined and placed step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "../support/SwfTags.h"
#include "export/swf/SwfMovieExport.h"
#include "export/swf/SwfMovieWriter.h"
#include "format/swf/ExportSwf.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/motionpath/MotionPath.h"
#include "model/scene/Scene.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Folders.h"
#include "resource.h"

namespace fs = std::filesystem;
using swf_read::Tag;

namespace {

constexpr int kShowFrame = 1, kPlaceObject2 = 26, kPlaceObject3 = 70, kRemoveObject2 = 28, kDefineShape3 = 32, kDefineButton2 = 34,
              kDefineText2 = 33, kDefineSprite = 39, kDefineMorphShape = 46,
              kDefineVideoStream = 60;
constexpr int kSetBackgroundColor = 9, kFileAttributes = 69, kMetadata = 77;
constexpr int kHasCharacter = 0x02, kHasMove = 0x01, kHasName = 0x20, kHasRatio = 0x10;

class FrameObjects : public ExportFixture {
protected:
    ~FrameObjects() override
    {
        std::error_code ignored;
        fs::remove(m_Out, ignored);
    }
    // Key frames of the main movie with these in-between counts.
    void Frames(std::initializer_list<int> tweens)
    {
        bool first = true;
        for (int t : tweens) {
            (first ? m_Doc.GetKeyFrame(0) : m_Doc.AppendNewKeyFrame())->SetTweensRaw(t);
            first = false;
        }
    }
    swf_read::Movie Export()
    {
        SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
        EXPECT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        return swf_read::ReadMovie(m_Out);
    }
    // The tags of SWF frame `index` (from 0) of the main timeline.
    static std::vector<Tag> FrameTags(const swf_read::Movie& movie, int index)
    {
        std::vector<Tag> tags;
        int frame = 0;
        for (const Tag& t : movie.tags) {
            if (t.code == kShowFrame) {
                if (frame++ == index)
                    break;
                continue;
            }
            if (frame == index && t.code != kDefineSprite && t.code != kSetBackgroundColor &&
                t.code != kFileAttributes && t.code != kMetadata)
                tags.push_back(t);
        }
        return tags;
    }
    static std::vector<int> Codes(const std::vector<Tag>& tags)
    {
        std::vector<int> codes;
        for (const Tag& t : tags)
            codes.push_back(t.code);
        return codes;
    }
    static const Tag* First(const swf_read::Movie& movie, int code)
    {
        for (const Tag& t : movie.tags)
            if (t.code == code)
                return &t;
        return nullptr;
    }

    fs::path m_Out = platform::TempFolder() / "objects.swf";
};

// Two key frames with no in-betweens, the second a copy of the first (its
// record shares the vertices, as a copied key frame's does): unchanged, the
// shape is written once; moved, the second frame writes it again.
TEST_F(FrameObjects, AShapeIsWrittenAgainOnlyWhenTheNextKeyFrameChangesIt)
{
    for (const float moveBy : {0.0f, 40.0f}) {
        SCOPED_TRACE(moveBy);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        Frames({0, 0});
        NSidedShape* shape = Definition(Main(), "shape");
        NSidedByFrame* first = Polygon(Main(), shape, 0, 300, 200);
        auto* second = static_cast<NSidedByFrame*>(first->Clone());
        for (int i = 0; i < second->GetVertexCount(); ++i)
            second->GetVertexAt(i)->SetX(first->GetVertexAt(i)->GetX() + moveBy);
        m_Doc.GetKeyFrame(1)->AddShape(second);
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        EXPECT_EQ(movie.frameCount, 2);
        const std::vector<int> once = Codes(FrameTags(movie, 0));
        EXPECT_EQ(std::count(once.begin(), once.end(), kDefineShape3), 1);
        EXPECT_EQ(std::count(once.begin(), once.end(), kPlaceObject2), 1);
        const std::vector<int> again = Codes(FrameTags(movie, 1));
        if (moveBy == 0.0f)
            EXPECT_TRUE(again.empty());
        else
            EXPECT_NE(std::find(again.begin(), again.end(), kPlaceObject2), again.end());
    }
}

// A shape that stands still over three key frames is written once, unless
// the third begins a scene of its own: a scene starts from its own objects.
TEST_F(FrameObjects, AStillShapeIsWrittenAgainWhereASceneBegins)
{
    for (const bool twoScenes : {false, true}) {
        SCOPED_TRACE(twoScenes);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        Frames({0, 0, 0});
        NSidedShape* shape = Definition(Main(), "still");
        NSidedByFrame* first = Polygon(Main(), shape, 0, 300, 200);
        for (int k = 1; k < 3; ++k)
            m_Doc.GetKeyFrame(k)->AddShape(first->Clone());
        if (twoScenes) {
            ASSERT_GE(m_Doc.GetSceneCount(), 1);
            m_Doc.GetScene(0)->SetFrameCount(2);
            auto* second = new CScene("Second");
            second->SetFrameCount(1);
            m_Doc.AddScene(second);
        }
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        EXPECT_EQ(movie.frameCount, 3);
        EXPECT_TRUE(FrameTags(movie, 1).empty());
        const std::vector<int> third = Codes(FrameTags(movie, 2));
        if (twoScenes)
            EXPECT_EQ(third, (std::vector<int>{kDefineShape3, kPlaceObject2}));
        else
            EXPECT_TRUE(third.empty());
    }
}

// A hidden object is neither defined nor placed, and takes no id.
TEST_F(FrameObjects, AHiddenShapeLeavesNothingInTheMovie)
{
    Frames({0});
    NSidedShape* shown = Definition(Main(), "shown");
    Polygon(Main(), shown, 0, 100, 100);
    NSidedShape* hidden = Definition(Main(), "hidden");
    hidden->m_Visible = 0;
    Polygon(Main(), hidden, 0, 300, 100);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(Codes(FrameTags(movie, 0)), (std::vector<int>{kDefineShape3, kPlaceObject2}));
    const Tag* defined = First(movie, kDefineShape3);
    ASSERT_NE(defined, nullptr);
    EXPECT_EQ(defined->body[0] | defined->body[1] << 8, 1);
}

TEST_F(FrameObjects, AManyEdgedTweenIsOneMorphGivingWayToAShapeAtTheEnd)
{
    // Only a tween whose progress stays within 0..1 morphs: an easing that
    // says so or, without one, a motion path; a plain tween is drawn step
    // by step.
    struct Case {
        const char* what;
        int easing;
        bool path;
        bool morphs;
    } cases[] = {
        {"an easing in range", 1, false, true},
        {"a motion path", 0, true, true},
        {"neither", 0, false, false},
        {"an elastic easing with a path", 22, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        Frames({9, 0});
        NSidedShape* moving = Definition(Main(), "moving");
        Polygon(Main(), moving, 0, 250, 200, 10)->SetEasing(c.easing);
        Polygon(Main(), moving, 1, 350, 220, 10);
        if (c.path)
            moving->SetMotionPath(new CLinearMotionPath);
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        EXPECT_EQ(movie.frameCount, 11);
        if (!c.morphs) {
            EXPECT_EQ(swf_read::Count(movie.tags, kDefineMorphShape), 0);
            EXPECT_EQ(swf_read::Count(movie.tags, kDefineShape3), 11);
            continue;
        }
        EXPECT_EQ(swf_read::Count(movie.tags, kDefineMorphShape), 1);
        EXPECT_EQ(Codes(FrameTags(movie, 0)), (std::vector<int>{kDefineMorphShape, kPlaceObject2}));
        // An in-between only moves the ratio on.
        const std::vector<Tag> middle = FrameTags(movie, 5);
        ASSERT_EQ(Codes(middle), (std::vector<int>{kPlaceObject2}));
        EXPECT_EQ(middle[0].body[0], kHasMove | kHasRatio);
        EXPECT_EQ(Codes(FrameTags(movie, 10)), (std::vector<int>{kRemoveObject2, kDefineShape3, kPlaceObject2}));
    }
}

TEST_F(FrameObjects, AnEdgeLongerThanOneRecordKeepsATweenOutOfAMorph)
{
    // The end's edges of 3,708 pixels would be written in two records
    // each, the start's in one: the two ends could not match.
    Frames({9, 0});
    NSidedShape* growing = Definition(Main(), "growing");
    Polygon(Main(), growing, 0, 250, 200, 10);
    Polygon(Main(), growing, 1, 250, 200, 10, 6000.0f);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineMorphShape), 0);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineShape3), 11);
}

TEST_F(FrameObjects, AFewEdgesOverFewStepsAreAShapePerStep)
{
    // 8·3 + 5·2 + 57 = 91 bytes of morph against 2·13·3 = 78 of shapes.
    Frames({2, 0});
    NSidedShape* triangle = Definition(Main(), "triangle");
    Polygon(Main(), triangle, 0, 250, 200, 3);
    Polygon(Main(), triangle, 1, 260, 200, 3);
    swf_read::Movie movie = Export();
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineMorphShape), 0);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineShape3), 4);  // three steps, then the last frame
    // Each later step replaces the character at the same depth.
    const std::vector<Tag> second = FrameTags(movie, 1);
    ASSERT_EQ(Codes(second), (std::vector<int>{kDefineShape3, kPlaceObject2}));
    EXPECT_EQ(second[1].body[0], kHasMove | kHasCharacter);
}

TEST_F(FrameObjects, AShapeThatLeavesIsRemovedAfterItsLastFrame)
{
    Frames({0, 0});
    NSidedShape* gone = Definition(Main(), "gone");
    Polygon(Main(), gone, 0, 250, 200);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(Codes(FrameTags(movie, 0)), (std::vector<int>{kDefineShape3, kPlaceObject2}));
    EXPECT_EQ(Codes(FrameTags(movie, 1)), (std::vector<int>{kRemoveObject2}));
}

// A point farther than SWF twips reach, in a still shape and in a tween
// (a morph and a shape per step): the export is refused and names the
// shape, and no file is left.
TEST_F(FrameObjects, AShapeBeyondWhatTwipsHoldIsRefusedByName)
{
    for (const int tweens : {0, 4, 30}) {
        SCOPED_TRACE(tweens);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        Frames({tweens, 0});
        NSidedShape* far = Definition(Main(), "far away");
        Polygon(Main(), far, 0, 250, 200);
        Polygon(Main(), far, 1, 250, 200, 4, 100000000.0f);
        std::error_code ignored;
        fs::remove(m_Out, ignored);
        SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(m_Messages.LastText().find("\"far away\""), std::string::npos) << m_Messages.LastText();
        EXPECT_FALSE(fs::exists(m_Out));
    }
}

TEST_F(FrameObjects, AClipEntersUnderItsIdAndNameThenOnlyMoves)
{
    Frames({2, 0});
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0);
    Place<CSpriteByFrame>(clip, 0, 300, 200);
    Place<CSpriteByFrame>(clip, 1, 360, 200);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    const Tag* sprite = First(movie, kDefineSprite);
    ASSERT_NE(sprite, nullptr);
    // The clip's shape is defined ahead of it, at the top of the file.
    std::vector<Tag> first = FrameTags(movie, 0);
    ASSERT_EQ(Codes(first), (std::vector<int>{kDefineShape3, kPlaceObject2}));
    first.erase(first.begin());
    EXPECT_EQ(first[0].body[0] & (kHasCharacter | kHasName), kHasCharacter | kHasName);
    EXPECT_EQ(first[0].UI16(3), sprite->UI16(0));
    const std::string body(first[0].body.begin(), first[0].body.end());
    EXPECT_NE(body.find(std::string("Ball") + '\0'), std::string::npos);
    for (int f = 1; f <= 3; ++f) {
        const std::vector<Tag> step = FrameTags(movie, f);
        ASSERT_EQ(Codes(step), (std::vector<int>{kPlaceObject2})) << "frame " << f;
        EXPECT_EQ(step[0].body[0] & (kHasMove | kHasCharacter), kHasMove) << "frame " << f;
    }
}

// A placed video is an empty stream of its size, filled by script at run
// time, placed under its name.
TEST_F(FrameObjects, AVideoIsAnEmptyStreamOfItsSizePlacedByName)
{
    auto* flv = new CShapeFlv("clip", "v.flv", 320, 240);
    flv->m_Visible = 1;
    Main().AddShapeParent(flv);
    Place<CFlvByFrame>(flv, 0, 100, 80);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    const std::vector<Tag> first = FrameTags(movie, 0);
    ASSERT_EQ(Codes(first), (std::vector<int>{kDefineVideoStream, kPlaceObject2}));
    const Tag& stream = first[0];
    ASSERT_EQ(stream.body.size(), 10u);
    EXPECT_EQ(stream.UI16(2), 0);  // no frames
    EXPECT_EQ(stream.UI16(4), 320);
    EXPECT_EQ(stream.UI16(6), 240);
    EXPECT_EQ(stream.body[8], 0);  // no deblocking, no smoothing
    EXPECT_EQ(stream.body[9], 0);  // no codec
    EXPECT_EQ(first[1].UI16(3), stream.UI16(0));
    const std::string body(first[1].body.begin(), first[1].body.end());
    EXPECT_NE(body.find(std::string("clip") + '\0'), std::string::npos);
}

TEST_F(FrameObjects, AClipCachedAsABitmapIsPlacedWithItsCacheFlag)
{
    Frames({0});
    CShapeSprite* cached = AddClip(Main(), "Cached", {0});
    Polygon(*cached->GetMovie(), Definition(*cached->GetMovie(), "disc"), 0, 0, 0);
    cached->m_bBcFlag = 1;
    CShapeSprite* plain = AddClip(Main(), "Plain", {0});
    Polygon(*plain->GetMovie(), Definition(*plain->GetMovie(), "box"), 0, 0, 0);
    Place<CSpriteByFrame>(cached, 0, 300, 200);
    Place<CSpriteByFrame>(plain, 0, 100, 100);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    std::vector<int> placements;
    for (const Tag& t : FrameTags(movie, 0)) {
        if (t.code != kPlaceObject2 && t.code != kPlaceObject3)
            continue;
        placements.push_back(t.code);
        if (t.code == kPlaceObject3) {
            // HasCacheAsBitmap in the second flag byte; the BitmapCache byte
            // closes the tag.
            EXPECT_EQ(t.body[1], 0x04);
            EXPECT_EQ(t.body.back(), 1);
        }
    }
    std::sort(placements.begin(), placements.end());
    EXPECT_EQ(placements, (std::vector<int>{kPlaceObject2, kPlaceObject3}));
}

TEST_F(FrameObjects, AStillClipWithRunningFiltersPlacesOnlyItsFiltersEachFrame)
{
    Frames({2, 0});
    CShapeSprite* clip = AddClip(Main(), "Glow", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0);
    clip->AddFilterEffectV8(new GrowingBlur);
    Place<CSpriteByFrame>(clip, 0, 300, 200);
    Place<CSpriteByFrame>(clip, 1, 300, 200);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    std::vector<uint32_t> radii;
    for (int f = 0; f <= 3; ++f) {
        std::vector<Tag> step = FrameTags(movie, f);
        // Entering (after the clip's shape): by id and name; after that: the
        // depth and the filters alone.
        if (f == 0) {
            ASSERT_EQ(Codes(step), (std::vector<int>{kDefineShape3, kPlaceObject3}));
            EXPECT_EQ(step[1].body[0] & (kHasCharacter | kHasName), kHasCharacter | kHasName);
            continue;
        }
        ASSERT_EQ(Codes(step), (std::vector<int>{kPlaceObject3})) << "frame " << f;
        const Tag& p = step[0];
        const uint8_t moveOnly = kHasMove;
        ASSERT_EQ(p.body.size(), 2u + 2u + 1u + 10u) << "frame " << f;
        EXPECT_EQ(p.body[0], moveOnly) << "frame " << f;
        EXPECT_EQ(p.body[1], 0x01) << "frame " << f;  // a filter list
        EXPECT_EQ(p.body[4], 1);                       // one filter
        EXPECT_EQ(p.body[5], 1);                       // a blur
        radii.push_back(static_cast<uint32_t>(p.UI16(6) | p.UI16(8) << 16));
    }
    EXPECT_TRUE(std::is_sorted(radii.begin(), radii.end()) && radii.front() < radii.back());
}

TEST_F(FrameObjects, AButtonOfOneShapeNeedsNoHitShapeAndAnswersARelease)
{
    Frames({0});
    auto* button = new CShapeButton("Go");
    button->InitMovie(m_Doc);
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddShapeParent(button);
    Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0);
    Place<CButtonByFrame>(button, 0, 200, 150);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineShape3), 1);
    const Tag* tag = First(movie, kDefineButton2);
    ASSERT_NE(tag, nullptr);
    // The action offset leads to one last record: size 0, on release, end.
    const size_t actions = 3 + static_cast<size_t>(tag->UI16(3));
    ASSERT_EQ(tag->body.size(), actions + 5);
    EXPECT_EQ(tag->UI16(actions), 0);
    EXPECT_EQ(tag->UI16(actions + 2), 0x0008);
    EXPECT_EQ(tag->body[actions + 4], 0);
    const std::vector<Tag> frame = FrameTags(movie, 0);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.back().code, kPlaceObject2);
    EXPECT_EQ(frame.back().UI16(3), tag->UI16(0));
}

// A button is placed under its name only where a script can reach it by
// that name: from player 6, no blank, a letter first, not another's name.
TEST_F(FrameObjects, AButtonIsNamedOnlyByAUsableName)
{
    struct Case {
        const char* name;
        int version;
        bool sharedName;
        bool named;
    };
    // A name past ASCII goes out in UTF-8, as players from 6 read strings.
    for (const Case& c : {Case{"Go", 6, false, true}, Case{"\xC9lan", 6, false, true}, Case{"Go", 5, false, false},
                          Case{"my go", 6, false, false}, Case{"1go", 6, false, false}, Case{"Go", 6, true, false}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.version) + (c.sharedName ? " shared" : ""));
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_SwfVersion = c.version;
        Frames({0});
        auto* button = new CShapeButton(c.name);
        button->InitMovie(m_Doc);
        button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Main().AddShapeParent(button);
        Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0);
        Place<CButtonByFrame>(button, 0, 200, 150);
        if (c.sharedName)
            Polygon(Main(), Definition(Main(), c.name), 0, 400, 150);
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        ASSERT_EQ(movie.version, c.version);
        const Tag* button2 = First(movie, kDefineButton2);
        ASSERT_NE(button2, nullptr);
        int placements = 0;
        for (const Tag& t : FrameTags(movie, 0)) {
            if (t.code != kPlaceObject2 || t.UI16(3) != button2->UI16(0))
                continue;
            ++placements;
            const std::string body(t.body.begin(), t.body.end());
            EXPECT_EQ((t.body[0] & kHasName) != 0, c.named);
            const std::string written = c.name[0] == '\xC9' ? "\xC3\x89lan" : c.name;
            EXPECT_EQ(body.find(written + '\0') != std::string::npos, c.named);
        }
        EXPECT_EQ(placements, 1);
    }
}

TEST_F(FrameObjects, ATimelineExportedAsAButtonDefinesEachStateThenTheButton)
{
    // The same shape in both states is defined for each: the states are
    // read from their own records.
    CZevMovie& states = *AddClip(Main(), "States", {0, 0})->GetMovie();
    NSidedShape* face = Definition(states, "face");
    NSidedByFrame* up = Polygon(states, face, 0, 0, 0);
    NSidedByFrame* over = Polygon(states, face, 1, 0, 0);
    CExportSwf& writer = m_Doc.GetSwfWriter();
    writer.SetDocument(&m_Doc.GetSwfDocument());
    ASSERT_EQ(writer.Begin(6), 1);
    CSwfMovieWriter body(m_Doc, writer);
    int next = 5;
    ASSERT_EQ(body.ExportAsButton(states, next, 0, 0, 0), 1);
    EXPECT_EQ(up->m_ExportId, 6);
    EXPECT_EQ(over->m_ExportId, 7);
    EXPECT_EQ(states.GetSwfCharacterId(), 8);
    EXPECT_EQ(next, 8);
    writer.Abort(1);
}

TEST_F(FrameObjects, AStaticTextTakesTwoIdsAndAShadowedOneThree)
{
    // The document's fonts come first; the text's id follows its font's
    // candidate id, and a shadow takes one more before it.
    int plain = 0;
    for (bool shadow : {false, true}) {
        SCOPED_TRACE(shadow ? "shadowed" : "plain");
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        Frames({0});
        auto* text = new CShapeText("Hi", "Hi", nullptr, 20, 0);
        text->SetShadow(shadow);
        Main().AddShapeParent(text);
        Place<CTextByFrame>(text, 0, 100, 100);
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        std::vector<int> ids;
        for (const Tag& t : movie.tags)
            if (t.code == kDefineText2)
                ids.push_back(t.UI16(0));
        if (!shadow) {
            ASSERT_EQ(ids.size(), 1u);
            plain = ids[0];
            continue;
        }
        EXPECT_EQ(ids, (std::vector<int>{plain, plain + 1}));
    }
}

// A text near the stage whose drop shadow lies past the reach of the
// stage: the shadow's place is checked as the object's is.
TEST_F(FrameObjects, AShadowPastTheReachOfTheStageFailsTheExport)
{
    for (const int offset : {20, 4000}) {
        SCOPED_TRACE(offset);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Messages.shown.clear();
        Frames({0});
        auto* text = new CShapeText("Hi", "Hi", nullptr, 20, 0);
        text->SetShadow(true);
        text->SetShadowOffsetX(offset);
        Main().AddShapeParent(text);
        Place<CTextByFrame>(text, 0, 100, 100);
        std::error_code ignored;
        fs::remove(m_Out, ignored);
        SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
        if (offset == 20) {
            EXPECT_TRUE(result.ok) << m_Messages.LastText();
            continue;
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(fs::exists(m_Out));
        ASSERT_EQ(m_Messages.shown.size(), 1u);
        EXPECT_NE(m_Messages.LastText().find("too far off stage"), std::string::npos) << m_Messages.LastText();
    }
}

TEST_F(FrameObjects, AnObjectPastTheReachOfTheStageFailsTheExportOnce)
{
    // The stage of 550 by 400 starts 580 twips right of the origin.
    const float limit = (70000.0f + 580.0f) / 20.0f;
    for (float x : {limit, limit + 1.0f}) {
        SCOPED_TRACE(x);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        m_Messages.shown.clear();
        Frames({0});
        CShapeSprite* clip = AddClip(Main(), "Far", {0});
        Place<CSpriteByFrame>(clip, 0, x, 100);
        std::error_code ignored;
        fs::remove(m_Out, ignored);
        SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
        if (x == limit) {
            EXPECT_TRUE(result.ok) << m_Messages.LastText();
            continue;
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(fs::exists(m_Out));
        ASSERT_EQ(m_Messages.shown.size(), 1u);
        EXPECT_NE(m_Messages.shown[0].text.find("Far "), std::string::npos);
        EXPECT_NE(m_Messages.shown[0].text.find("too far off stage"), std::string::npos);
    }
}

}  // namespace

namespace {

// A kind the SWF movie cannot show (an HTML page division) takes no id and
// no placement: a placement of character 0 would stand for nothing.
TEST_F(FrameObjects, AKindTheMovieCannotShowIsNeitherDefinedNorPlaced)
{
    m_Doc.m_CompressSwf = 0;
    Frames({2, 0});
    auto* div = new CShapeDiv("notes");
    div->m_Visible = 1;
    Main().AddShapeParent(div);
    for (int k = 0; k < 2; ++k) {
        auto* record = new CDivByFrame;
        record->SetShape(div);
        record->m_X = 40.0f + 30.0f * static_cast<float>(k);
        record->m_Y = 40;
        record->SetBoxWidth(100);
        record->SetBoxHeight(50);
        m_Doc.GetKeyFrame(k)->AddShape(record);
    }
    Polygon(Main(), Definition(Main(), "shape"), 0, 300, 200);
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    int placements = 0;
    for (const Tag& t : movie.tags) {
        if (t.code != kPlaceObject2 && t.code != kPlaceObject3)
            continue;
        const size_t flagsAt = 0, depthAt = t.code == kPlaceObject3 ? 2 : 1;
        ASSERT_FALSE(t.body.empty());
        if (t.body[flagsAt] & kHasCharacter) {
            EXPECT_NE(t.UI16(depthAt + 2), 0) << "a placement of character 0";
            ++placements;
        }
    }
    EXPECT_EQ(placements, 1);
}

}  // namespace
