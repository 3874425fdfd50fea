// What a final SWF export has to tell the user comes back from the document
// and the writer to the publishing driver, which shows it as it always was:
// the go-to target it set back, the web-link notice when no window took it,
// and the writer's own failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExportFixture.h"
#include "PublishFixture.h"
#include "../support/SoundFiles.h"
#include "common/Notices.h"
#include "export/swf/SwfMovieExport.h"
#include "model/action/ActionKinds.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/Folders.h"
#include "publish/SwfExportDriver.h"

namespace {

class ExportMessages : public ExportFixture {
protected:
    ~ExportMessages() override
    {
        std::error_code ignored;
        std::filesystem::remove(m_Out, ignored);
    }
    std::filesystem::path m_Out = platform::TempFolder() / "export-messages.swf";
};

TEST_F(ExportMessages, TheDriverShowsWhatTheDocumentGaveBack)
{
    // A go-to past the last key frame, and a web link under local playback
    // security for player 8.
    CVKeyFrame& frame = *m_Doc.GetKeyFrame(0);
    auto* past = new CGoToFrame(true, true, false, false, 5);
    frame.AddAction(past);
    frame.AddAction(new CGetURL("http://example.com/", "_blank"));
    m_Doc.m_SwfVersion = 8;
    m_Doc.m_LocalPlaybackSecurity = 0;
    CScopedMainFrameState noWindow;

    const SwfExportResult result = publish::ExportSwf(m_Doc, m_Out.string(), 1, 1);
    EXPECT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(past->GetTargetFrame(), 0);
    ASSERT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_NE(m_Messages.shown[0].text.find("It has been reset to the first frame.frame 1"), std::string::npos)
        << m_Messages.shown[0].text;
    EXPECT_EQ(m_Messages.shown[0].flags, platform::MB_OK);
    EXPECT_NE(m_Messages.shown[1].text.find("Change the file security to Network"), std::string::npos)
        << m_Messages.shown[1].text;
    EXPECT_EQ(m_Messages.shown[1].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
    EXPECT_EQ(noWindow.m_LocalHttpWarnings, 1);
    for (const platform::MessageRequest& shown : m_Messages.shown)
        EXPECT_EQ(shown.caption, platform::AppCaption());
}

// The writer's note has no title of its own: the program's caption, as the
// box it used to open had.
TEST_F(ExportMessages, AnUntitledMessageTakesTheProgramsCaption)
{
    SwfExportResult result;
    result.messages.push_back({{}, "The SWF file was not created.", platform::MB_OK});
    result.messages.push_back({"Instance Name Issues", "two clips are named a"});
    publish::ShowSwfExportMessages(m_Doc, result);
    ASSERT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.shown[0].caption, platform::AppCaption());
    EXPECT_EQ(m_Messages.shown[0].flags, platform::MB_OK);
    EXPECT_EQ(m_Messages.shown[1].caption, "Instance Name Issues");
    EXPECT_EQ(m_Messages.shown[1].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
}

// A key frame's sound whose file is not a WAV file any more: the export
// stops, and what it has to say comes back to its caller as a value.
class FailedExport : public PublishFixture {
protected:
    std::filesystem::path SaveWithBrokenSound()
    {
        BuildMovingDocument();
        const std::filesystem::path wav = m_Folder / "boom.wav";
        sound_files::Write(wav, sound_files::Wav(1, 11025, 16, sound_files::Bytes(2000, 0x20)));
        auto* sound = new CWavSound(wav.string());
        Main().AddSound(sound);
        m_Doc.GetKeyFrame(1)->AddSound(sound);
        const std::filesystem::path path = m_Folder / "broken-sound.zev";
        EXPECT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        // Readable when the document opens, not a sound when it is exported.
        std::ofstream(wav, std::ios::binary | std::ios::trunc) << "JUNK....WAVE";
        return path;
    }
};

TEST_F(FailedExport, TheWritersFailureIsCollectedByTheCallerAndNothingIsShown)
{
    SaveWithBrokenSound();
    const std::filesystem::path out = m_Folder / "broken.swf";
    common::NoticeCollector told;
    const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.problem.empty());
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
    ASSERT_EQ(told.Notices().size(), 1u);
    EXPECT_EQ(told.Notices()[0].text, "Can't locate a RIFF");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(FailedExport, TheCommandPrintsTheMessageExitsNonZeroAndWritesNothing)
{
    const std::filesystem::path doc = SaveWithBrokenSound();
    const std::filesystem::path out = m_Folder / "broken.swf";
    std::ofstream(out, std::ios::binary) << "earlier movie";
    const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", out.string()});
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("pellwick: Can't locate a RIFF"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is as it was"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("player version"), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(out), "earlier movie");
}

}  // namespace
