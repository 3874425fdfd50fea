// What a final SWF export has to tell the user comes back from the document
// and the writer to the publishing driver, which shows it as it always was:
// the go-to target it set back, the web-link notice when no window took it,
// and the writer's own failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExportFixture.h"
#include "export/swf/SwfMovieExport.h"
#include "model/action/ActionKinds.h"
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

}  // namespace
