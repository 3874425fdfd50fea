// The preview of one object (the blend mode dialog's): a movie of the stage
// with that object alone on the main timeline, read back by swf-parser, and
// the page that plays it on the movie's background colour, scrolled to the
// middle of a movie larger than the view.
#include "../AppTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <set>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../render/PngRead.h"
#include "../../support/ClientMissing.h"
#include "app/dialogs/BlendModeDlg.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "valuedialogs.h"

namespace {

using namespace platform;
using json = nlohmann::json;

class ShapePreviewClientTest : public AppTest {
protected:
    ShapePreviewClientTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetText("PlayFolder", scratch.Path().string().c_str());
        OpenStepsInMainFrame(doc, frame);
    }
    ~ShapePreviewClientTest() override { app.SetMainFrame(nullptr); }

    CZevDoc doc;
    CMainFrame frame{app};
};

// The depths the main timeline places something at.
std::set<int> MainDepths(const std::filesystem::path& swf)
{
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::set<int> depths;
    for (const json& tag : parsed.movie["tags"])
        if (tag["type"] == "PlaceObject" && tag.contains("depth"))
            depths.insert(tag["depth"].get<int>());
    return depths;
}

// Pixels of a screenshot that differ from its top-left one (the background).
int PaintedPixels(const std::filesystem::path& png)
{
    rendertest::Picture shot;
    std::string error;
    EXPECT_TRUE(rendertest::ReadPng(png.string(), shot, error)) << error;
    int painted = 0;
    for (const std::uint32_t p : shot.pixels)
        painted += (p & 0xFFFFFF) != (shot.pixels.empty() ? 0 : shot.pixels[0] & 0xFFFFFF);
    return painted;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ShapePreviewClientTest, TheObjectPlaysAloneOnTheMoviesBackground)
{
    SKIP_WITHOUT_SWF_PARSER();
    const auto whole = scratch.Path() / "whole.swf";
    ASSERT_TRUE(publish::ExportSwf(doc, whole.string(), 0, 1).ok);
    const std::set<int> all = MainDepths(whole);
    ASSERT_GE(all.size(), 2u) << "the document places more than one object";

    doc.m_BackgroundColor = 0x00336699;
    CShapeParent& shape = *doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    const std::string page = publish::WriteShapePreviewPage(doc, shape, 8, false, 0, 0);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(std::filesystem::path(page).filename(), "~test.html");
    const auto movie = std::filesystem::path(page).parent_path() / "~player.swf";
    EXPECT_EQ(MainDepths(movie).size(), 1u) << "the one object";
    for (int i = 0; i < doc.GetMovie()->GetShapeParentCount(); ++i)
        EXPECT_EQ(doc.GetMovie()->GetShapeParent(i)->m_Visible, 1) << "every object shows again";
    const std::string text = ReadText(page);
    EXPECT_NE(text.find("background: #996633"), std::string::npos);
    EXPECT_EQ(text.find("scrollTo"), std::string::npos) << "no offset, no scrolling";

    // A movie larger than the view starts from its middle.
    const std::string scrolled = publish::WriteShapePreviewPage(doc, shape, 8, false, 40, 0);
    EXPECT_NE(ReadText(scrolled).find("window.scrollTo(40, 0)"), std::string::npos);

    // The player draws the one object: fewer painted pixels than the whole
    // movie, on the same background.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const auto wholeSwf = clients::ClientOutput("app", "shape-preview-whole.swf");
    ASSERT_TRUE(publish::ExportSwf(doc, wholeSwf.string(), 0, 1).ok);
    const auto aloneSwf = clients::ClientOutput("app", "shape-preview-alone.swf");
    std::filesystem::copy_file(movie, aloneSwf, std::filesystem::copy_options::overwrite_existing);
    std::vector<clients::BatchMovie> played(2);
    played[0].swf = wholeSwf;
    played[1].swf = aloneSwf;
    for (std::size_t i = 0; i < played.size(); ++i) {
        played[i].options.frames = 2;
        played[i].options.screenshot = clients::ClientOutput("app", i ? "shape-preview-alone.png" : "shape-preview-whole.png");
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(played);
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].ran && results[1].ran) << results[0].report << results[1].report;
    const int wholePainted = PaintedPixels(played[0].options.screenshot);
    const int alonePainted = PaintedPixels(played[1].options.screenshot);
    EXPECT_GT(alonePainted, 50) << played[1].options.screenshot;
    EXPECT_LT(alonePainted, wholePainted) << played[1].options.screenshot;

    // The blend mode dialog shows that page.
    DialogDriver driver;
    CBlendModeDlg dialog(shape, &doc);
    driver.ExpectDialog(IDD_BLEND_MODE, std::vector<DialogDriver::Script>{
        [](HWND) {},
        [&](HWND d) {
            EXPECT_EQ(dialog.m_strPreviewPage, page);
            ClickButton(GetDlgItem(d, IDCANCEL));
        }});
    dialog.DoModal();
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// An object shown by the first key frame only stays on the preview's stage
// to the last frame: its effect is watched through the whole movie.
TEST_F(ShapePreviewClientTest, TheObjectStaysOnTheStageToTheLastFrame)
{
    SKIP_WITHOUT_SWF_PARSER();
    CZevMovie& main = doc.CurrentMovie();
    ASSERT_GE(main.GetKeyFrameCount(), 2);
    // The first object leaves the stage after the first key frame.
    CShapeParent* early = main.GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    for (int k = 1; k < main.GetKeyFrameCount(); ++k)
        main.GetKeyFrame(k)->DeleteShapesOfDefinition(early);
    ASSERT_EQ(main.GetKeyFrame(main.GetKeyFrameCount() - 1)->FindShapeByDefinition(early), nullptr);

    // Played once, the player stops on the last frame.
    doc.m_Loop = 0;
    const std::string page = publish::WriteShapePreviewPage(doc, *early, 8, false, 0, 0);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(early->m_PreviewMark, 0) << "the mark is taken off after the export";
    const auto movie = std::filesystem::path(page).parent_path() / "~player.swf";
    const clients::ParseResult parsed = clients::ParseSwf(movie);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    int frames = 0, removals = 0;
    for (const json& tag : parsed.movie["tags"]) {
        frames += tag["type"] == "ShowFrame";
        removals += tag["type"] == "RemoveObject";
    }
    EXPECT_EQ(removals, 0);
    ASSERT_GT(frames, 1);

    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    std::vector<clients::BatchMovie> played(1);
    played[0].swf = clients::ClientOutput("app", "shape-preview-last-frame.swf");
    std::filesystem::copy_file(movie, played[0].swf, std::filesystem::copy_options::overwrite_existing);
    played[0].options.frames = frames + 2;
    played[0].options.screenshot = clients::ClientOutput("app", "shape-preview-last-frame.png");
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(played);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].ran) << results[0].report;
    EXPECT_GT(PaintedPixels(played[0].options.screenshot), 50) << played[0].options.screenshot;
}

}  // namespace
