// Movies put into pages of the user's own, shown by Chromium with the
// Ruffle web player: the movie plays where the chosen picture was and the
// page's other pictures stay where the page puts them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "publish/AddMovieToPage.h"
#include "publish/Html5WebWizard.h"
#include "publish/IframeCode.h"
#include "publish/PasteToPage.h"
#include "publish/SwfPublishing.h"
#include "publish/SwfExportDriver.h"

namespace fs = std::filesystem;

class AddMovieClient : public PublishFixture {
protected:
    // Writes the page and plays it: the player inside shows the whole movie.
    void ExpectPagePlaysTheMovie(const fs::path& path, const std::string& page)
    {
        std::ofstream(path, std::ios::binary) << page;
        const clients::ProcessResult played = clients::RunProcess(
            {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page", path.string(),
             "--frames", std::to_string(kFrames + 2)},
            120);
        const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << played.out << played.err;
        EXPECT_TRUE(report["ok"].get<bool>()) << played.out;
        EXPECT_EQ(report["player"]["metadata"]["numFrames"], kFrames);
        EXPECT_EQ(report["player"]["width"], kWidth);
    }
};

TEST_F(AddMovieClient, TheMovieReplacesTheSecondPictureInChromium)
{
    ASSERT_EQ(clients::MissingPlayer(), "");
    BuildMovingDocument();
    const fs::path site = m_Folder / "site";
    fs::create_directories(site);
    fs::copy(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "publish" / "site", site,
             fs::copy_options::recursive);
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (site / "my movie.swf").string(), 1, 1).ok);
    const fs::path page = site / "three-images.html";
    std::stringstream original;
    original << std::ifstream(page, std::ios::binary).rdbuf();

    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage(page.string())) << m_Messages.LastText();
    ASSERT_EQ(window.GetWebImageCount(), 3);
    window.ChooseSwf((site / "my movie.swf").string());
    window.m_nLayout = 1;
    window.m_nImage = 1;
    const fs::path out = site / "with-movie.html";
    ASSERT_TRUE(window.SaveWebPageAs(out.string())) << m_Messages.LastText();
    std::stringstream unchanged;
    unchanged << std::ifstream(page, std::ios::binary).rdbuf();
    EXPECT_EQ(unchanged.str(), original.str());

    const clients::ProcessResult played = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page", out.string(),
         "--frames", std::to_string(kFrames + 2)},
        120);
    const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << played.out << played.err;
    EXPECT_TRUE(report["ok"].get<bool>()) << played.out;
    const nlohmann::json& player = report["player"];
    EXPECT_EQ(player["width"], kWidth);
    EXPECT_EQ(player["height"], kHeight);
    EXPECT_EQ(player["metadata"]["numFrames"], kFrames);
    // The first and third pictures are left, both shown; the player lies
    // between them, where the second one was.
    const nlohmann::json& images = report["images"];
    ASSERT_EQ(images.size(), 2u) << images.dump();
    EXPECT_EQ(images[0]["src"], "images/first.png");
    EXPECT_EQ(images[1]["src"], "images/third.png");
    EXPECT_TRUE(images[0]["loaded"].get<bool>());
    EXPECT_TRUE(images[1]["loaded"].get<bool>());
    EXPECT_GE(player["y"].get<int>(), images[0]["y"].get<int>() + 40);
    EXPECT_LE(player["y"].get<int>() + kHeight, images[1]["y"].get<int>());
}

// The iframe code of each kind, pasted into a page of its own, shows the
// movie's published page, whose player plays the movie inside the frame.
TEST_F(AddMovieClient, TheIframeCodePastedIntoABlankPagePlaysTheMovie)
{
    ASSERT_EQ(clients::MissingPlayer(), "");
    const fs::path doc = SaveMovingDocument();
    const fs::path site = m_Folder / "site";
    fs::create_directories(site);
    const ProgramRun run =
        Pellwick({"export", doc.string(), "--swf", "--page", "-o", (site / "movie.swf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    publish::CIframeCode code(m_Doc);
    code.m_sUrl = "movie.html";
    code.m_nFrameWidth = kWidth + 40;
    code.m_nFrameHeight = kHeight + 40;
    const struct {
        const char* name;
        std::string page;
    } pages[] = {
        {"iframe-only.html", "<!DOCTYPE html>\n<html><head></head><body>\n" + code.BuildIframeTag() + "\n</body></html>\n"},
        {"full-example.html", code.BuildFullHtmlExample()},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        ExpectPagePlaysTheMovie(site / p.name, p.page);
    }
}

// The code of the paste window, movie code only and the full example, pasted
// into a blank page beside the movie and its embedding script, plays it.
TEST_F(AddMovieClient, ThePasteWindowsCodeInABlankPagePlaysTheMovie)
{
    ASSERT_EQ(clients::MissingPlayer(), "");
    BuildMovingDocument();
    const fs::path site = m_Folder / "paste";
    fs::create_directories(site);
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (site / "movie.swf").string(), 1, 1).ok);
    std::string problem;
    ASSERT_TRUE(publish::CopyEmbedScriptFile(m_Doc.m_EmbedScript, site.string(), problem)) << problem;
    publish::CPasteToHtmlDlg paste(m_Doc);
    paste.ChooseSwf((site / "movie.swf").string());
    const std::string codeOnly = paste.m_sCode;
    paste.m_bFullHtml = 1;
    const std::string fullPage = paste.BuildMovieCode(false);
    ASSERT_NE(codeOnly.find("paste following code where you want the swf"), std::string::npos) << codeOnly;
    const struct {
        const char* name;
        std::string page;
    } pages[] = {
        {"code-only.html", "<!DOCTYPE html>\n<html><head></head><body>\n" + codeOnly + "\n</body></html>\n"},
        {"full-example.html", fullPage},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        ExpectPagePlaysTheMovie(site / p.name, p.page);
    }
}

// The HTML5 wizard's head and body code, pasted into a blank page beside the
// files its folder page wrote, runs the animation in Chromium.
TEST_F(AddMovieClient, TheHtml5WizardsCodeInABlankPageRunsTheAnimation)
{
    ASSERT_EQ(clients::MissingPlayer(), "");
    BuildMovingDocument();
    const fs::path site = m_Folder / "html5-site";
    fs::create_directories(site);
    publish::CAddToWebPageHtml5Wizard wizard(m_Doc);
    wizard.m_sAnimationName = "Banner";
    wizard.m_sScriptSubfolder = "js";
    publish::CAddCodeHtml5Page code(&wizard);
    publish::CAddFilesHtml5Page files(&wizard);
    code.RefreshCode();
    files.WriteAnimationFiles(site.string());
    ASSERT_EQ(files.m_Files.empty() ? "" : files.m_Files.front(), "js/Banner.js");
    std::ofstream(site / "blank.html", std::ios::binary)
        << "<!DOCTYPE html>\n<html><head><title>Blank</title>\n" << code.m_sHeadCode << "\n</head><body>\n<p>Before</p>\n"
        << code.m_sBodyCode << "\n<p>After</p>\n</body></html>\n";
    const fs::path shot = m_Folder / "html5-site.png";
    const nlohmann::json batch = {
        {"root", site.string()},
        {"pages",
         {{{"page", "blank.html"},
           {"ready", "window.MC && MC.root() && MC.root().stage"},
           {"steps", {{{"frame", 0}, {"screenshot", shot.string()}}}}}}}};
    std::ofstream(m_Folder / "pages.json") << batch.dump();
    const clients::ProcessResult ran = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/html5-run.mjs", "--batch",
         (m_Folder / "pages.json").string(), "--timeout", "120000"},
        180);
    const std::size_t brace = ran.out.find('{');
    const nlohmann::json report =
        nlohmann::json::parse(brace == std::string::npos ? "{}" : ran.out.substr(brace), nullptr, false);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << ran.out << ran.err;
    ASSERT_EQ(report["pages"].size(), 1u);
    EXPECT_TRUE(report["pages"][0]["errors"].empty()) << report["pages"][0]["errors"].dump();
    // The canvas shows the movie's shapes on its background, not one colour.
    const clients::ProcessResult spread =
        clients::RunProcess({"/usr/bin/env", "convert", shot.string(), "-format", "%[fx:standard_deviation]", "info:"}, 60);
    EXPECT_GT(std::atof(spread.out.c_str()), 0.01) << spread.out << spread.err;
}
