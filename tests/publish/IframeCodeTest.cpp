// The iframe code for a published movie: each kind of code as the user
// copies it, and the preview written for Test.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "PublishFixture.h"
#include "common/Registry.h"
#include "platform/RegistryStore.h"
#include "document/ZevDoc.h"
#include "publish/IframeCode.h"

namespace fs = std::filesystem;

class IframeCode : public PublishFixture {};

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
}
