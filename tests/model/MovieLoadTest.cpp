/*
 * Checks how CZevMovie reads a file into itself, transfers shapes between timelines, makes sprite
 * glyphs and imports SWF frames, with no real file involved. LoadHost takes the place of the disk:
 * its reader adds a fixed frame to whichever movie is current, its writer only logs the request,
 * and flags make either step fail. A transfer writes the selection, reads it back and places the
 * result, so what arrives in a target is the reader's record at (10, 20) and not the source's own.
 * After a transfer the fixture's movie has to be the current one again, whether it worked or not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/SelectionDocument.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"

namespace {

// A document whose reader puts one frame with one red record at (10, 20)
// into the current movie's output frames.
struct LoadHost : CScopedDocumentHost {
    // Copied, because the array belongs to the caller. The first entry is the number of
    // definitions the movie held before the read.
    void SetReadBases(const int (&bases)[8]) override { m_Bases.assign(bases, bases + 8); }
    // The path is logged even when the read is set to fail. Failure returns before anything is
    // added, so the movie stays as it was. The caller has to make the receiving movie current
    // beforehand.
    int ReadPreviewFile(const std::string& path) override
    {
        m_Read.push_back(path);
        if (!m_ReadWorks || !m_CurrentMovie)
            return 0;
        auto* frame = CVKeyFrame::CreateEmpty();
        auto* definition = new CShapeNonText("read");
        m_CurrentMovie->AddShapeParent(definition);
        auto* record = new CSymbolByFrame;
        record->SetShape(definition);
        record->SetBodyColor(m_ReadColor);
        record->SetXTranslate(10);
        record->SetYTranslate(20);
        frame->AddShape(record);
        if (m_ReadGroup) {
            auto* groupDefinition = new CShapeGroupParent("group");
            m_CurrentMovie->AddShapeParent(groupDefinition);
            auto* group = new CShapeGroup(groupDefinition);
            // Two different colours, so a change applied to the group as a whole would show up
            // against one applied to each member.
            for (uint32_t color : {0x0000FFu, 0x00FF00u}) {
                auto* child = new CSymbolByFrame;
                child->SetShape(definition);
                child->SetBodyColor(color);
                group->AddChild(child);
            }
            frame->AddShape(group);
        }
        m_CurrentMovie->AddOutputFrame(frame);
        // Gives the definition an over state, the button mark and a character id, three things a
        // transferred copy must lose.
        if (m_ReadButtonStates) {
            auto* over = new CGlyphHolder;
            m_CurrentMovie->AddGlyphHolder(over);
            definition->SetOverStateHolder(over);
            definition->SetHasButtonStates(1);
            definition->SetCharacterId(7);
        }
        return 1;
    }
    // A holder update that reads a file of its own.
    void UpdateHolderTree() override
    {
        ++m_HolderUpdates;
        // Overwrites the loaded background as a nested read would. If this value is still there
        // after the load, the file's own value was lost.
        m_LoadedStageColor = 0x123456;
    }
    int WriteSelectionDocument(CZevMovie& /*movie*/, const CSelectionDocument& request) override
    {
        // The suffix tells a single shape taken out of its group (" one") from a selection of
        // frames (" frames").
        m_Written.push_back(request.path + (request.detachFromGroup ? " one" : " frames"));
        // On success the caller gets back the value it put in the request; 0 means failure.
        return m_WriteWorks ? request.success : 0;
    }
    std::string GetWorkingFolder() const override { return "C:\\Program"; }
    bool AskImportedSwfFolder(const std::string& start, std::string& folder) override
    {
        m_SwfStart = start;
        folder = "C:\\out";
        // The folder is filled in even when the answer is no, so the caller has to go by the
        // return value.
        return m_ConfirmFolder;
    }
    int ImportSwf(const std::string& path, const std::string& folder) override
    {
        // Without an importer the base class answers, which covers the document that cannot
        // import.
        if (!m_Importer)
            return CDocumentHost::ImportSwf(path, folder);
        for (int i = 0; i < 2; ++i)
            m_CurrentMovie->AddKeyFrame(CVKeyFrame::CreateEmpty());
        return 1;
    }
    // With no scene lengths set, the document reports that it does not use scene frames.
    bool UsesSceneFrames() const override { return !m_Scenes.empty(); }
    int GetSceneCount() const override { return static_cast<int>(m_Scenes.size()); }
    int GetSceneFrameCount(int scene) const override { return m_Scenes.at(scene); }
    void AddFramesToScene(int scene, int count) override { m_Scenes.at(scene) += count; }
    int GetCurrentScene() const override { return 0; }
    void RefreshAfterImport(int total) override { m_Total = total; }

    std::vector<int> m_Bases;
    std::vector<std::string> m_Read, m_Written;
    std::vector<int> m_Scenes;
    std::string m_SwfStart;
    // m_Total starts at -1, a value no import reports, so an unexpected 0 can be told from no call
    // at all.
    int m_ReadWorks = 1, m_WriteWorks = 1, m_Total = -1, m_ReadButtonStates = 0, m_HolderUpdates = 0,
        m_ReadGroup = 0;
    bool m_ConfirmFolder = true, m_Importer = false;
    uint32_t m_ReadColor = 0x0000FF;
};

struct LoadTest : ::testing::Test {
    // Members are built in declaration order: the host, the movie, then the holder that takes the
    // movie. Destruction runs the other way, so the holder goes while the host still exists.
    LoadTest() : m_Holder(m_Movie) { m_Host.m_CurrentMovie = m_Movie; }
    LoadHost m_Host;
    CZevMovie* m_Movie = new CZevMovie;
    CZevMovieHolder m_Holder;
};

TEST_F(LoadTest, AFileIsReadAfterTheMoviesOwnEntries)
{
    for (int i = 0; i < 3; ++i)
        Place(*m_Movie, new CShapeNonText("s" + std::to_string(i)));
    m_Movie->AddOutputFrame(CVKeyFrame::CreateEmpty());
    ASSERT_EQ(m_Movie->LoadFromFile("C:\\dir\\a.zev", 1, 0, 1, 0, 0, 0), 1);
    ASSERT_EQ(m_Host.m_Bases.size(), 8u);
    // Three definitions were placed before, so the file's entries start at index 3, where "read"
    // is found next.
    EXPECT_EQ(m_Host.m_Bases[0], 3);
    EXPECT_EQ(m_Movie->GetShapeParent(3)->Name(), "read");
    EXPECT_EQ(m_Movie->GetOutputFrameCount(), 1);  // the old output frame was cleared
    EXPECT_EQ(m_Host.m_ImportFolder, "C:\\dir\\");

    // The first flag is now 0, so the output frame of the first read stays and a second joins it.
    // A path with no folder part gives an empty import folder.
    m_Movie->LoadFromFile("a.zev", 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(m_Host.m_ImportFolder, "");
    EXPECT_EQ(m_Movie->GetOutputFrameCount(), 2);

    // Set to something else first, so that the empty string below shows that a failed read
    // replaces it too.
    m_Host.SetImportFolder("C:\\kept\\");
    m_Host.m_ReadWorks = 0;
    EXPECT_EQ(m_Movie->LoadFromFile("C:\\x\\bad.zev", 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m_Host.m_ImportFolder, "");
}

TEST_F(LoadTest, ContrastIsFixedOnlyForAVeryDifferentBackground)
{
    m_Host.m_ReadColor = 0x0000FF;  // red
    m_Host.m_LoadedStageColor = 0xFFFFFF;
    m_Host.m_StageColor = 0x000000;
    // White against black is far enough apart to turn each colour over: 0xFFFFFF - 0x0000FF =
    // 0xFFFF00.
    m_Movie->LoadFromFile("a.zev", 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(m_Movie->GetOutputFrame(0)->GetShapeAt(0)->GetBodyColor(), 0xFFFF00u);  // cyan
    // Mid grey is only about half as far from black, and the red is left alone.
    m_Host.m_LoadedStageColor = 0x808080;
    m_Movie->LoadFromFile("a.zev", 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(m_Movie->GetOutputFrame(0)->GetShapeAt(0)->GetBodyColor(), 0x0000FFu);

    // A group's members keep their own colours, each turned.
    m_Host.m_ReadGroup = 1;
    m_Host.m_LoadedStageColor = 0xFFFFFF;
    m_Movie->LoadFromFile("a.zev", 1, 1, 0, 0, 0, 0);
    // The reader adds the group after the single record, hence index 1.
    auto* group = dynamic_cast<CShapeGroup*>(m_Movie->GetOutputFrame(0)->GetShapeAt(1));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(group->GetChildAt(0)->GetBodyColor(), 0xFFFF00u);
    // Green turned over: 0xFFFFFF - 0x00FF00 = 0xFF00FF.
    EXPECT_EQ(group->GetChildAt(1)->GetBodyColor(), 0xFF00FFu);
}

TEST_F(LoadTest, TheHolderUpdateLeavesTheValuesOfTheFileRead)
{
    m_Host.m_ReadColor = 0x0000FF;
    m_Host.m_LoadedStageColor = 0xFFFFFF;
    m_Host.m_StageColor = 0x000000;
    // The fifth flag asks for the holder update, which puts 0x123456 in as the loaded background.
    ASSERT_EQ(m_Movie->LoadFromFile("a.zev", 1, 1, 0, 0, 1, 0), 1);
    EXPECT_EQ(m_Host.m_HolderUpdates, 1);
    EXPECT_EQ(m_Host.GetLoadedBackgroundColor(), 0xFFFFFFu);
    // The contrast is judged by the file's own background.
    EXPECT_EQ(m_Movie->GetOutputFrame(0)->GetShapeAt(0)->GetBodyColor(), 0xFFFF00u);
}

TEST_F(LoadTest, ATransferredCopyDropsItsButtonStatesAndTheTargetsOwnKeepTheirs)
{
    auto* source = new CZevMovie;
    CZevMovieHolder sourceHolder(source);
    ShapeByFrame* record = Place(*source, new CShapeNonText("src"));
    auto* target = new CZevMovie;
    CZevMovieHolder targetHolder(target);
    // A definition of the target's own with the same kind of button states, to show that the
    // clean-up stops at the copy.
    auto* kept = new CShapeNonText("kept");
    Place(*target, kept);
    auto* keptOver = new CGlyphHolder;
    target->AddGlyphHolder(keptOver);
    kept->SetOverStateHolder(keptOver);
    kept->SetHasButtonStates(1);
    kept->SetCharacterId(3);

    m_Host.m_ReadButtonStates = 1;
    ASSERT_EQ(CZevMovie::TransferShapeToTimeline(&sourceHolder, record, 0, 0, &targetHolder), 1);
    ASSERT_EQ(target->GetKeyFrame(0)->GetShapeCount(), 2);
    // Index 0 is the record of kept, which was there first; the transferred one is added behind
    // it.
    CShapeParent* copy = target->GetKeyFrame(0)->GetShapeAt(1)->GetShape();
    ASSERT_NE(copy, kept);
    EXPECT_EQ(copy->GetOverStateHolder(), nullptr);
    EXPECT_FALSE(copy->HasButtonStates());
    EXPECT_EQ(copy->GetCharacterId(), 0);
    // The holder the copy brought in went with its last use.
    ASSERT_EQ(target->GetGlyphHolderCount(), 1);
    EXPECT_EQ(target->m_GlyphHolders.GetAt(0), keptOver);
    EXPECT_EQ(kept->GetOverStateHolder(), keptOver);
    EXPECT_TRUE(kept->HasButtonStates());
    EXPECT_EQ(kept->GetCharacterId(), 3);
}

TEST_F(LoadTest, TransfersCopyIntoTheTargetAndAFailedOneKeepsEverything)
{
    auto* source = new CZevMovie;
    CZevMovieHolder sourceHolder(source);
    ShapeByFrame* record = Place(*source, new CShapeNonText("src"));
    auto* target = new CZevMovie;
    CZevMovieHolder targetHolder(target);
    // Gives the target a key frame 0 for the shapes to land in.
    FrameAt(*target, 0);

    platform::ScopedMessageRecorder messages;
    // First the write fails: one message, no shape in the target, and neither the current movie
    // nor the selection is left altered.
    m_Host.m_WriteWorks = 0;
    EXPECT_EQ(CZevMovie::TransferShapeToTimeline(&sourceHolder, record, 4, 5, &targetHolder), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(m_Host.m_CurrentMovie, m_Movie);
    EXPECT_FALSE(record->IsSelected());
    EXPECT_EQ(target->GetKeyFrame(0)->GetShapeCount(), 0);

    m_Host.m_WriteWorks = 1;
    // Now the write works and the read fails. That brings a second message and still leaves the
    // target empty.
    m_Host.m_ReadWorks = 0;
    EXPECT_EQ(CZevMovie::TransferSelectionToTimeline(&sourceHolder, 0, 0, 0, &targetHolder), 0);
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(target->GetKeyFrame(0)->GetShapeCount(), 0);

    m_Host.m_ReadWorks = 1;
    EXPECT_EQ(CZevMovie::TransferShapeToTimeline(&sourceHolder, record, 4, 5, &targetHolder), 1);
    // The temporary file lies in the host's working folder, and " one" shows that a single shape
    // was asked for.
    EXPECT_EQ(m_Host.m_Written.back(), "C:\\Program\\~tempbuf.zev one");
    ASSERT_EQ(target->GetKeyFrame(0)->GetShapeCount(), 1);
    // The given point is taken off the reader's position: 10 - 4 = 6 and 20 - 5 = 15.
    EXPECT_EQ(target->GetKeyFrame(0)->GetShapeAt(0)->GetXTranslate(), 6);
    EXPECT_EQ(target->GetKeyFrame(0)->GetShapeAt(0)->GetYTranslate(), 15);
    // The output frames only carry the shapes over and are empty once these are placed. The source
    // keeps its record, so this is a copy and not a move.
    EXPECT_EQ(target->GetOutputFrameCount(), 0);
    EXPECT_EQ(source->GetKeyFrame(0)->GetShapeCount(), 1);
    EXPECT_EQ(m_Host.m_CurrentMovie, m_Movie);
}

TEST_F(LoadTest, ASpriteGlyphHoldsACopyOfTheRecordInItsOwnTimeline)
{
    m_Host.m_CurrentHolder = &m_Holder;
    ShapeByFrame* text = Place<CTextByFrame>(*m_Movie, new CShapeText("t"));
    ShapeByFrame* drawing = Place(*m_Movie, new CShapeNonText("n"));
    // A record that is not text gives no glyph.
    EXPECT_EQ(m_Movie->MakeSpriteGlyph(drawing, &m_Holder), nullptr);

    // The returned record is in no key frame, so the test takes charge of it.
    std::unique_ptr<ShapeByFrame> glyph(m_Movie->MakeSpriteGlyph(text, &m_Holder));
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(glyph->IsSpriteGlyph());
    ASSERT_EQ(m_Movie->GetSymbolGlyphParentCount(), 1);
    CShapeParent* parent = m_Movie->GetSymbolGlyphParent(0);
    EXPECT_EQ(glyph->GetShape(), parent);
    EXPECT_EQ(parent->GetSpriteGlyphValue(), 1);
    std::string name;
    parent->GetName(name);
    EXPECT_EQ(name, "mc1");
    ASSERT_NE(parent->GetMovie(), nullptr);
    ASSERT_EQ(parent->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    // The reader's x of 10 arrives unshifted, since no point is taken off here.
    EXPECT_EQ(parent->GetMovie()->GetKeyFrame(0)->GetShapeAt(0)->GetXTranslate(), 10);
    EXPECT_EQ(parent->GetMovieHolder()->GetParentHolder(), &m_Holder);
    EXPECT_EQ(m_Host.m_CurrentMovie, m_Movie);
    EXPECT_EQ(text->GetShape()->GetUseCount(), 1);  // the source stays

    platform::ScopedMessageRecorder messages;
    m_Host.m_WriteWorks = 0;
    EXPECT_EQ(m_Movie->MakeSpriteGlyph(text, &m_Holder), nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
    // The failed second attempt leaves no half-made parent behind; the one from the first call is
    // still the only one.
    EXPECT_EQ(m_Movie->GetSymbolGlyphParentCount(), 1);
}

TEST_F(LoadTest, ImportedSwfFramesGrowTheCurrentScene)
{
    m_Host.m_ConfirmFolder = false;
    EXPECT_EQ(m_Movie->ImportSwfFile("C:\\clips\\a.swf", 0), 0);
    // The folder question starts from the file's own folder, here without the closing backslash
    // that the import folder carries.
    EXPECT_EQ(m_Host.m_SwfStart, "C:\\clips");

    m_Host.m_ConfirmFolder = true;
    platform::ScopedMessageRecorder messages;
    EXPECT_EQ(m_Movie->ImportSwfFile("C:\\clips\\a.swf", 0), 0);  // no importer
    EXPECT_EQ(messages.LastText(), "SWF files cannot be imported in this version.");

    m_Host.m_Importer = true;
    m_Host.m_RootMovie = m_Movie;
    // Asking for frame 2 gives the movie key frames 0 to 2, matching the scene length of 3 set
    // next.
    FrameAt(*m_Movie, 2);
    m_Host.m_Scenes = {3};
    EXPECT_EQ(m_Movie->ImportSwfFile("C:\\clips\\a.swf", 0), 1);
    // The importer adds two key frames, so the scene goes from 3 to 5, and the total reported is
    // the movie's 5.
    EXPECT_EQ(m_Host.m_Scenes[0], 5);
    EXPECT_EQ(m_Host.m_Total, 5);
}

TEST(AddUniquePath, StoresBackslashesAndComparesAsGiven)
{
    std::vector<std::string> list;
    // Stored as a\b.png, which makes the next call a duplicate. The third path differs in case
    // alone and is kept as a separate entry.
    CZevMovie::AddUniquePath(list, "a/b.png");
    CZevMovie::AddUniquePath(list, "a\\b.png");
    CZevMovie::AddUniquePath(list, "A\\b.png");
    EXPECT_EQ(list, (std::vector<std::string>{"a\\b.png", "A\\b.png"}));
}

}  // namespace
