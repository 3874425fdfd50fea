/*
 * Checks services that work across a whole movie: template colours, nested movie lookup, save ids,
 * export failure, old record upgrades and tween requests. The TemplateTest fixture pairs a movie
 * with a host, and several results appear in the host and not in the movie. Template colours are
 * gathered from the output frames into the host's slots, and the later colour calls rely on that
 * collection having run first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/tween/TweenBuild.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "platform/Messages.h"

namespace {

// A record that counts its old-format repairs.
struct OldRecord : CSymbolByFrame {
    void UpgradeOldFormat() override { ++m_Upgrades; }
    int m_Upgrades = 0;
};

struct ExportHost : CScopedDocumentHost {
    void AbortSwfExport() override { ++m_Aborts; }
    int m_Aborts = 0;
};

struct TemplateTest : ::testing::Test {
    // The contents go while both members are still alive. The host is declared before the movie
    // and so also outlives it.
    ~TemplateTest() override { m_Movie.DeleteContents(); }
    // A record of a new definition in output frame `frame`.
    ShapeByFrame* Output(uint32_t color, int transparency, int frame = 0)
    {
        while (m_Movie.GetOutputFrameCount() <= frame)
            m_Movie.AddOutputFrame(CVKeyFrame::CreateEmpty());
        auto* definition = new CShapeNonText("s");
        m_Movie.AddShapeParent(definition);
        auto* record = new CSymbolByFrame;
        record->SetShape(definition);
        record->SetBodyColor(color);
        record->SetBodyTransparency(transparency);
        m_Movie.GetOutputFrame(frame)->AddShape(record);
        return record;
    }
    const int* Entry(int i) const { return m_Host.m_TemplateSlots[i]; }
    ExportHost m_Host;
    CZevMovie m_Movie;
};

TEST_F(TemplateTest, FourteenColoursFillTheTwelveEntriesInOrder)
{
    // Seven colours go to each of two frames, so the numbering must carry on across frames. The
    // last two, 0x10C and 0x10D, find all twelve entries taken and are left out.
    for (int i = 0; i < 14; ++i)
        Output(0x100 + i, 0, i < 7 ? 0 : 1);
    Output(0x100, 0, 1);  // met again: no new entry
    m_Movie.CollectTemplateColors();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Entry(i)[0], 1);
        // Field 3 and field 4 both start as the collected colour.
        EXPECT_EQ(Entry(i)[3], 0x100 + i);
        EXPECT_EQ(Entry(i)[4], 0x100 + i);
    }
    m_Movie.ClearTemplateColors();
    for (int i = 0; i < 12; ++i)
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(Entry(i)[f], 0);
}

TEST_F(TemplateTest, SwatchChangesRecolourTheSameShapesAgain)
{
    ShapeByFrame* opaque = Output(0xFF0000, 0);
    ShapeByFrame* faint = Output(0xFF0000, 50);
    ShapeByFrame* other = Output(0x00FF00, 0);
    m_Movie.CollectTemplateColors();
    EXPECT_EQ(Entry(1)[0], 1);  // a colour at two transparencies takes two entries
    EXPECT_EQ(Entry(1)[1], 50);
    EXPECT_EQ(Entry(2)[3], 0x00FF00);

    m_Movie.SetTemplateColor(0, 0x0000FF, 10);
    EXPECT_EQ(opaque->GetBodyColor(), 0x0000FFu);
    EXPECT_EQ(opaque->GetBodyTransparency(), 10);
    // The faint record has the same loaded colour but belongs to entry 1, so a change to entry 0
    // passes it by.
    EXPECT_EQ(faint->GetBodyColor(), 0xFF0000u);
    m_Movie.SetTemplateColor(0, 0x123456, 0);
    // The record is found again although its colour is now 0x0000FF and no longer the one that was
    // loaded.
    EXPECT_EQ(opaque->GetBodyColor(), 0x123456u);
    EXPECT_EQ(other->GetBodyColor(), 0x00FF00u);
    EXPECT_EQ(Entry(0)[4], 0xFF0000);  // the loaded colour stays

    // The buffer read again from the same movie takes the chosen colour.
    opaque->SetBodyColor(0xFF0000);
    opaque->SetBodyTransparency(0);
    m_Movie.ReapplyTemplateColor(0);
    EXPECT_EQ(opaque->GetBodyColor(), 0x123456u);
}

TEST_F(TemplateTest, ContainsMovieLooksAtEveryDepth)
{
    CZevMovie middle, deepest, elsewhere;
    Place(m_Movie, new NestedClip<>("a", &middle));
    // This link runs through a glyph parent and not a placed shape, so the walk has to follow both
    // kinds.
    middle.AddSymbolGlyphParent(new NestedClip<>("glyph", &deepest));
    Place(deepest, new NestedClip<>("loop", &m_Movie));  // a cycle ends the walk
    int found = 0;
    m_Movie.ContainsMovie(&deepest, found);
    EXPECT_EQ(found, 1);
    // The answer comes back through a reference, so it is reset before the next question.
    found = 0;
    m_Movie.ContainsMovie(&elsewhere, found);
    EXPECT_EQ(found, 0);
    // A movie counts as containing itself.
    m_Movie.ContainsMovie(&m_Movie, found);
    EXPECT_EQ(found, 1);
    middle.DeleteContents();
    deepest.DeleteContents();
}

TEST_F(TemplateTest, SaveIdsGoToTheirKindOfTimeline)
{
    m_Movie.SetLibrarySaveId(4);
    m_Movie.SetComponentSaveId(5);
    // On an ordinary timeline the component id 5 is ignored and the library id 4 stays.
    EXPECT_EQ(m_Movie.m_SaveId, 4);
    m_Movie.m_IsComponentTimeline = 1;
    // The library call still returns the movie when the timeline is a component; the component id
    // is the one that sticks.
    EXPECT_EQ(m_Movie.SetLibrarySaveId(6), &m_Movie);
    m_Movie.SetComponentSaveId(7);
    EXPECT_EQ(m_Movie.m_SaveId, 7);
}

TEST_F(TemplateTest, AFailedExportDropsTheTweensAndAbortsTheWriter)
{
    m_Movie.m_TweenShapes.AddRaw(new CObject);
    m_Movie.m_TweenShapes.AddRaw(new CObject);
    platform::ScopedMessageRecorder messages;
    // One call has three effects: it empties the tween list, shows the message and tells the host
    // to abort.
    m_Movie.OnSwfExportFailed();
    EXPECT_TRUE(m_Movie.m_TweenShapes.IsEmpty());
    EXPECT_EQ(messages.LastText(), "SWF file was not created.");
    EXPECT_EQ(m_Host.m_Aborts, 1);
}

TEST_F(TemplateTest, OldRecordsAreRepairedBelowVersion18Only)
{
    auto* record = Place<OldRecord>(m_Movie, new CShapeNonText("s"));
    FrameAt(m_Movie, 0)->m_ExcludedFromPlay = 1;
    // The version is read from the host and not passed in. 18 itself counts as new, so the repair
    // starts at 17.
    m_Host.m_LoadingFileVersion = 18;
    m_Movie.UpgradeOldRecords();
    EXPECT_EQ(record->m_Upgrades, 0);
    m_Host.m_LoadingFileVersion = 17;
    m_Movie.UpgradeOldRecords();
    EXPECT_EQ(record->m_Upgrades, 1);
    m_Movie.ClearKeyFrameExportMarks();
    EXPECT_EQ(FrameAt(m_Movie, 0)->m_ExcludedFromPlay, 0);
}

TEST_F(TemplateTest, KeyFrameTweensAreBuiltWithTheNeighbouringFrames)
{
    // Keeps a copy of every request and builds nothing, so the test sees exactly what the movie
    // passed on.
    struct TweenRecord : CSymbolByFrame {
        int BuildTweens(const TweenBuildContext& context) override
        {
            m_Requests.push_back(context);
            return 0;
        }
        std::vector<TweenBuildContext> m_Requests;
    };
    for (int k = 0; k < 5; ++k) {
        m_Movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
        // Frame k gets k + 1 tweens, so each count below shows which frame it came from.
        m_Movie.GetKeyFrame(k)->SetTweens(k + 1);
    }
    auto* drawn = Place<TweenRecord>(m_Movie, new CShapeNonText("a"), 1);
    auto* widget = Place<TweenRecord>(m_Movie, new CShapeJQueryButton("w"), 1);
    m_Movie.BuildKeyFrameTweens(0, 5, 3, 7);  // past the last frame
    EXPECT_TRUE(drawn->m_Requests.empty());
    m_Movie.BuildKeyFrameTweens(1, 0, 3, 7);
    ASSERT_EQ(drawn->m_Requests.size(), 1u);
    // The button sits in the same key frame but is a jQuery shape and gets no request.
    EXPECT_TRUE(widget->m_Requests.empty());
    const TweenBuildContext& r = drawn->m_Requests[0];
    EXPECT_EQ(r.movie, &m_Movie);
    EXPECT_EQ(r.keyFrame, m_Movie.GetKeyFrame(1));
    EXPECT_EQ(r.count, 7);
    EXPECT_EQ(r.tweenOption, 3);
    EXPECT_EQ(r.next[0], m_Movie.GetKeyFrame(2));
    EXPECT_EQ(r.next[2], m_Movie.GetKeyFrame(4));
    EXPECT_EQ(r.previous[0], m_Movie.GetKeyFrame(0));
    // Frame 1 has a single frame before it, so the second slot is null.
    EXPECT_EQ(r.previous[1], nullptr);
    EXPECT_EQ(r.nextCounts[0], 3);
    EXPECT_EQ(r.nextCounts[1], 4);
    // The third following frame is the last one. Its own setting is 5, but it is reported as 0,
    // since no frame follows it to tween towards.
    EXPECT_EQ(r.nextCounts[2], 0);
    EXPECT_EQ(r.previousCounts[0], 1);
    EXPECT_EQ(r.previousCounts[1], 0);
    EXPECT_EQ(r.ranges[0].top, 1);
    EXPECT_EQ(r.intBounds[11], -2147483647);
}

}  // namespace
