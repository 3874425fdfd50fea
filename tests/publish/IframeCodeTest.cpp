// The iframe code for a published movie: each kind of code as the user
// copies it, and the preview written for Test.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "PublishFixture.h"
#include "common/Registry.h"
#include "platform/RegistryStore.h"
#include "platform/StoredFolder.h"
#include "document/ZevDoc.h"
#include "publish/IframeCode.h"
#include "publish/SwfPublishing.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "ui/UiHost.h"

namespace fs = std::filesystem;

class IframeCode : public PublishFixture {};

namespace {

// Line feeds without the carriage return before them.
int LoneLineFeeds(const std::string& text)
{
    int lone = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        lone += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    return lone;
}

}  // namespace

TEST_F(IframeCode, TheKindsOfCodeForAMovieOnTheServer)
{
    m_Doc.m_BackgroundColor = 0xFFFFFF;
    publish::CIframeCode code(m_Doc);
    code.m_sUrl = "http://example.test/movie.html";
    code.m_nFrameWidth = 550;
    code.m_nFrameHeight = 400;
    EXPECT_EQ(code.BuildIframeTag(),
              "<iframe src=\"http://example.test/movie.html\" width=\"550\" height=\"400\" frameborder=\"0\"></iframe>");
    const std::string full = code.BuildFullHtmlExample();
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 9);
    EXPECT_TRUE(full.ends_with("</body>\r\n</html>"));
    EXPECT_NE(full.find("<body style=\"background-color:#ffffff\">\r\n<iframe "), std::string::npos);

    // Narrow frames get no responsive example, only the reason.
    EXPECT_EQ(code.BuildResponsiveExample(), "");
    EXPECT_EQ(m_Messages.LastText(),
              "The responsive iframe example was designed for movies greater than 600 pixels wide. Sorry.");
    const struct {
        int width, height;
        const char* switchWidth;
        const char* padding;
    } cases[] = {{800, 450, "max-width: 550px", "padding-bottom: 56%"}, {600, 300, "max-width: 350px", "padding-bottom: 50%"}};
    for (const auto& c : cases) {
        code.m_nFrameWidth = c.width;
        code.m_nFrameHeight = c.height;
        const std::string responsive = code.BuildResponsiveExample();
        EXPECT_NE(responsive.find(c.switchWidth), std::string::npos) << responsive;
        EXPECT_NE(responsive.find(c.padding), std::string::npos) << responsive;
        EXPECT_NE(responsive.find("src=\"http://example.test/movie.html\""), std::string::npos);
        EXPECT_EQ(responsive.find('#', responsive.find("<body")), std::string::npos) << "a marker is left";
        EXPECT_EQ(LoneLineFeeds(responsive), 0) << "the template's lines end in CR LF";
    }
}

TEST_F(IframeCode, TestWritesTheFullExampleInThePlayFolder)
{
    const fs::path play = m_Folder / "play";
    fs::create_directories(play);
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", play.c_str());
    publish::CIframeCode code(m_Doc);
    code.m_sUrl = "movie.html";
    const std::string written = code.TestCode(false);
    ASSERT_EQ(written, (play / "~test.html").string()) << m_Messages.LastText();
    std::stringstream text;
    text << std::ifstream(written, std::ios::binary).rdbuf();
    EXPECT_EQ(text.str(), code.BuildFullHtmlExample() + "\r\n");

    // A document with a play folder of its own tests there.
    const fs::path own = m_Folder / "own play";
    fs::create_directories(own);
    publish::SetPlayFolder(m_Doc, own);
    EXPECT_EQ(code.TestCode(false), (own / "~test.html").string()) << m_Messages.LastText();

    // A page that cannot be written: the reason with the page's path, then
    // "Could not create the file", each in its own box.
    fs::remove(own / "~test.html");
    fs::create_directory(own / "~test.html");
    m_Messages.shown.clear();
    EXPECT_EQ(code.TestCode(false), "");
    ASSERT_EQ(m_Messages.shown.size(), 2u) << m_Messages.LastText();
    EXPECT_TRUE(m_Messages.shown[0].text.starts_with(platform::PathText(own / "~test.html") + ": "))
        << m_Messages.shown[0].text;
    EXPECT_EQ(m_Messages.shown[1].text, "Could not create the file");
}

// The HTML5 page's frame: centred and responsive by the two boxes, the
// full example around any of them, and no minimum width.
TEST_F(IframeCode, TheHtml5FrameFollowsItsTwoBoxes)
{
    publish::CIframeCodeHtml5 code(m_Doc);
    code.m_sUrl = "http://example.test/page.html";
    code.m_nFrameWidth = 800;
    code.m_nFrameHeight = 450;
    const std::string plain =
        "<iframe src=\"http://example.test/page.html\" width=\"800\" height=\"450\" scrolling=\"no\" frameborder=\"0\"></iframe>";
    EXPECT_EQ(code.BuildIframeCode(), plain);
    code.m_bCentered = 1;
    const std::string centred = code.BuildIframeCode();
    EXPECT_TRUE(centred.starts_with("<style>\r\n")) << centred;
    EXPECT_NE(centred.find("\r\n width: 800px;\r\n"), std::string::npos);
    EXPECT_TRUE(centred.ends_with(plain));
    for (const int centredToo : {0, 1}) {
        code.m_bCentered = centredToo;
        code.m_bResponsive = 1;
        const std::string responsive = code.BuildIframeCode();
        EXPECT_NE(responsive.find("src=\"http://example.test/page.html\""), std::string::npos) << responsive;
        EXPECT_NE(responsive.find("padding-bottom: 56%"), std::string::npos) << responsive;
        EXPECT_EQ(responsive.find('#'), std::string::npos) << "a marker is left: " << responsive;
        EXPECT_EQ(LoneLineFeeds(responsive), 0) << "the template's lines end in CR LF: " << responsive;
        EXPECT_EQ(centredToo != 0, responsive.find("max-width: 800px") != std::string::npos) << responsive;
        const std::string full = code.BuildFullHtmlExample();
        EXPECT_NE(full.find("\">\r\n" + responsive + "\r\n</body>"), std::string::npos) << full;
    }
    code.m_nFrameWidth = 300;  // narrow frames are refused by the movie's form only
    code.m_bResponsive = 0;
    EXPECT_NE(code.BuildIframeCode().find("width=\"300\""), std::string::npos);
}

// The notices' "don't show again" answers saved by an earlier run hold at
// the start of this one; an answer given now is kept for the run only.
TEST_F(IframeCode, TheResponsiveNoticesStartFromTheSavedAnswers)
{
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    CRegistry().WriteDWord("Software\\Pellwick", "bDontResponsiveAgain", 1);
    publish::ResponsiveNotices& answers = publish::ResponsiveNoticeAnswers();
    EXPECT_EQ(answers.m_bDontResponsiveAgain, 1);
    EXPECT_EQ(answers.m_bDontResponsive2Again, 0);
    answers.m_bDontResponsive2Again = 1;
    std::uint32_t saved = 0;
    EXPECT_FALSE(CRegistry().ReadDWord("Software\\Pellwick", "bDontResponsive2Again", saved));
    EXPECT_EQ(publish::ResponsiveNoticeAnswers().m_bDontResponsive2Again, 1);
}

// The code box of both dialogs shows the code in the user's script face and
// size at medium weight, whatever the dialog's own font.
TEST_F(IframeCode, TheCodeShowsInTheScriptFont)
{
    for (const int html5 : {0, 1}) {
        SCOPED_TRACE(html5);
        platform::LOGFONT shown;
        bool read = false;
        platform::DialogDriver driver;
        driver.ExpectDialog(html5 ? 4901 : 4879, [&](platform::HWND d) {
            const auto font = reinterpret_cast<platform::HFONT>(
                platform::SendMessage(platform::GetDlgItem(d, 1613), platform::WM_GETFONT, 0, 0));
            read = platform::GetFontInfo(font, &shown);
            platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        std::unique_ptr<publish::CIframeCode> dialog = html5 ? std::make_unique<publish::CIframeCodeHtml5>(m_Doc)
                                                              : std::make_unique<publish::CIframeCode>(m_Doc);
        dialog->DoModal();
        ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        ASSERT_TRUE(read);
        EXPECT_EQ(shown.lfFaceName, ui::UiHost().ScriptFontName());
        EXPECT_EQ(shown.lfWeight, 500);
        EXPECT_EQ(shown.lfHeight, -platform::MulDiv(ui::UiHost().ScriptFontSize(), platform::GetScreenDpi(), 72));
    }
}
