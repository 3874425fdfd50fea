// A slide show bound to the component file's slide-show clip, saved,
// exported by the command and played by Ruffle: its first picture fades in
// under its caption, and the bar's forward button brings the next picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "../../render/PngRead.h"

namespace fs = std::filesystem;

namespace {

// The colour at a point of a picture, 0x00RRGGBB; -1 when it cannot be read.
long PixelAt(const fs::path& png, int x, int y)
{
    // Pixels are stored row by row, so in a picture 200 wide the point (100, 80) is entry 80 * 200
    // + 100 = 16100. The size is compared only after ReadPng succeeds, because the conditions stop
    // at the first true one.
    rendertest::Picture p;
    std::string error;
    if (!rendertest::ReadPng(png.string(), p, error) || x >= p.width || y >= p.height)
        return -1;
    return static_cast<long>(p.pixels[static_cast<std::size_t>(y * p.width + x)]);
}

// Each channel within `slack` of the wanted colour's.
bool Near(long got, long want, int slack = 40)
{
    // This must come before the channels are compared: -1 has all its bits set, so an unreadable
    // picture would otherwise pass for white.
    if (got < 0)
        return false;
    // Blue, green and red in turn; bits above the 24 are ignored. With the usual slack of 40, a
    // wanted 0x20C040 accepts a green between 152 and 232, which leaves room for smoothing and
    // scaling in the player.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > slack)
            return false;
    return true;
}

class SlideShowClip : public PublishFixture {};

TEST_F(SlideShowClip, TheFirstPictureShowsUnderItsCaptionAndTheBarMovesOn)
{
    // A missing tool fails the test instead of skipping it, so a run without the players cannot
    // look like a pass.
    ASSERT_EQ(clients::MissingClients(), "");
    if (!fs::exists("/usr/bin/convert"))
        GTEST_FAIL() << "ImageMagick (Debian imagemagick) is not installed";
    // Each picture is one flat colour, so a single sampled pixel tells which slide is on the
    // stage. One is a PNG and the other a GIF, so both kinds are loaded.
    for (const auto& [file, colour] : {std::pair{"green.png", "#20C040"}, std::pair{"purple.gif", "#A020C0"}}) {
        const clients::ProcessResult made = clients::RunProcess(
            {"/usr/bin/convert", "-size", "200x131", std::string("xc:") + colour, (m_Folder / file).string()}, 60);
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    m_Doc.m_MovieWidth = 200;
    m_Doc.m_MovieHeight = 150;
    m_Doc.m_FrameRate = 12;
    m_Doc.m_BackgroundColor = 0xFFFFFF;
    m_Doc.m_SwfVersion = 8;
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);

    auto* show = new CShapeSlideShow("show");
    show->m_Visible = 1;
    show->SetComponentVersion(1);
    show->SetKindValue("$l$", "1");
    // A fade, blinds, then the first picture again on the transition a new
    // slide has, which draws from the program's transitions picture.
    const char* const files[] = {"green.png", "purple.gif", "green.png"};
    const char* const transitions[] = {"1", "7", "0x4013ff40"};
    for (int i = 0; i < 3; ++i) {
        auto slide = std::make_unique<CSlidePage>();
        slide->SetImageFile(files[i]);
        slide->SetTransitionId(transitions[i]);
        slide->SetSlideDuration(3);
        slide->SetField("$tt$", "0");  // one second
        if (i == 0) {
            auto caption = std::make_unique<CTextOverlayItem>();
            caption->m_Record.Assign("$tx$", "Summer");
            // The number holds red in its lowest byte: 65535 is 0x00FFFF, so red and green are 255
            // and blue is 0. The screenshot check below expects the same colour as 0xFFFF00.
            caption->m_Record.Assign("$bg$", "65535");  // yellow
            // The caption is moved into the slide, and the slide into the show further down, so
            // each must be filled in before it is handed over; the local pointer is empty
            // afterwards.
            slide->AddTextOverlay(std::move(caption));
        }
        show->AddSlidePage(std::move(slide));
    }
    Main().AddShapeParent(show);
    auto* record = new CSlideShowByFrame;
    record->SetShape(show);
    // Half the movie's size is taken from (304, 203), which puts the show's corner on the movie's
    // corner. A point of the show is then the same point of the screenshot.
    record->m_X = 304 - 100;
    record->m_Y = 203 - 75;
    record->m_Width = 200;
    record->m_Height = 150;
    m_Doc.GetKeyFrame(0)->AddShape(record);

    const fs::path doc = m_Folder / "captions.zev";
    // The export command is given a path, so the document has to be on disk before it runs.
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const fs::path swf = m_Folder / "captions.swf";
    const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each picture once, the transitions picture, and the names the clip
    // finds the pictures by.
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    int bitmaps = 0;
    std::map<std::string, int> assets;
    for (const nlohmann::json& tag : parsed.movie["tags"]) {
        const std::string type = tag["type"].get<std::string>();
        bitmaps += type.starts_with("DefineBitmap") || type.starts_with("DefineJpeg") ? 1 : 0;
        // Names are gathered over all ExportAssets tags, so it does not matter whether the
        // exporter writes one tag or several.
        if (type == "ExportAssets")
            for (const nlohmann::json& asset : tag["assets"])
                assets[asset["name"].get<std::string>()] = asset["id"].get<int>();
    }
    // Three slides use two different files, and the transitions picture makes three. If the
    // repeated green.png were written again, the count would be 4.
    EXPECT_EQ(bitmaps, 3) << clients::TagTypes(parsed).size();
    // Indexing the map adds a missing name with the id 0, so an absent export fails here as 0 > 0.
    // The third name is looked up with count instead, which adds nothing.
    EXPECT_GT(assets["VC8_SLIDEIMAGE_0"], 0);
    EXPECT_GT(assets["VC8_SLIDEIMAGE_1"], 0);
    EXPECT_EQ(assets.count("VC8_SLIDEIMAGE_2"), 0u);
    EXPECT_GT(assets["VC8_SlideShow"], 0);

    clients::BatchMovie watched{swf, {}};
    // The fade lasts one second, so at 1500 milliseconds the first picture should have its full
    // colour.
    watched.options.milliseconds = 1500;
    watched.options.screenshot = clients::ClientOutput("publish", "slide-caption.png");
    clients::BatchMovie clicked{swf, {}};
    clicked.options.milliseconds = 300;
    clicked.options.clicks = {{121, 140}};  // the bar's forward button
    clicked.options.screenshot = clients::ClientOutput("publish", "slide-forward.png");
    // The movies are copied into the list, so their options have to be complete by now.
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({watched, clicked});
    ASSERT_EQ(played.size(), 2u);
    for (const clients::RuffleResult& result : played)
        EXPECT_TRUE(result.ok) << result.report;
    // The height 80 is well below the caption box, which ends at 10 + 30 = 40, so this point shows
    // the picture itself; 35 in the next check is still inside the box.
    const fs::path& caption = watched.options.screenshot;
    EXPECT_TRUE(Near(PixelAt(caption, 100, 80), 0x20C040)) << std::hex << PixelAt(caption, 100, 80);
    // The caption box: 20 from the left, 10 from the top, 30 high.
    EXPECT_TRUE(Near(PixelAt(caption, 150, 35), 0xFFFF00)) << std::hex << PixelAt(caption, 150, 35);
    const fs::path& forward = clicked.options.screenshot;
    EXPECT_TRUE(Near(PixelAt(forward, 100, 80), 0xA020C0)) << std::hex << PixelAt(forward, 100, 80);
}

// Files beside the movie: a slide that loads its picture from the movie's
// folder, and a scroll pane without a library clip that loads its file,
// named with backslashes as the document stores it. Played from a page.
TEST_F(SlideShowClip, APictureBesideTheMovieShowsInTheSlideAndInAPlainScrollPane)
{
    // Only the player is needed here, as this test never parses the movie.
    ASSERT_EQ(clients::MissingPlayer(), "");
    if (!fs::exists("/usr/bin/convert"))
        GTEST_FAIL() << "ImageMagick (Debian imagemagick) is not installed";
    // Document, movie, page and pictures share this folder because the slide and the pane name
    // their files relative to it.
    const fs::path site = m_Folder / "site";
    fs::create_directories(site / "pics");
    for (const auto& [file, colour] : {std::pair{"orange.png", "#F08020"}, std::pair{"pics/sea.png", "#2060E0"}}) {
        const clients::ProcessResult made = clients::RunProcess(
            {"/usr/bin/convert", "-size", "160x160", std::string("xc:") + colour, (site / file).string()}, 60);
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    m_Doc.m_MovieWidth = 320;
    m_Doc.m_MovieHeight = 160;
    m_Doc.m_FrameRate = 12;
    m_Doc.m_BackgroundColor = 0xFFFFFF;
    m_Doc.m_SwfVersion = 8;
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    // Again the movie's top left corner: half of 320 by 160 taken from (304, 203).
    const float x0 = 304 - 160, y0 = 203 - 80;

    auto* show = new CShapeSlideShow("show");
    show->m_Visible = 1;
    show->SetComponentVersion(1);
    show->SetKindValue("$na$", "0");
    auto slide = std::make_unique<CSlidePage>();
    slide->SetImageFile("orange.png");
    slide->SetImageEmbedLoad(1);
    show->AddSlidePage(std::move(slide));
    Main().AddShapeParent(show);
    auto* showRecord = new CSlideShowByFrame;
    showRecord->SetShape(show);
    showRecord->m_X = x0;
    showRecord->m_Y = y0;
    showRecord->m_Width = showRecord->m_Height = 160;
    m_Doc.GetKeyFrame(0)->AddShape(showRecord);

    auto* pane = new CShapeScrollPane("pane");
    pane->m_Visible = 1;
    pane->SetKindValue("$ip$", "pics\\sea.png");
    Main().AddShapeParent(pane);
    auto* paneRecord = new CScrollPaneByFrame;
    paneRecord->SetShape(pane);
    // The slide fills the left 160 pixels. The pane covers 170 to 310 across and 10 to 150 down,
    // so the two never overlap.
    paneRecord->m_X = x0 + 170;
    paneRecord->m_Y = y0 + 10;
    paneRecord->m_Width = paneRecord->m_Height = 140;
    m_Doc.GetKeyFrame(0)->AddShape(paneRecord);

    const fs::path doc = site / "beside.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", (site / "movie.swf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The pane's file is all its content: nothing is reported left out.
    EXPECT_EQ(run.err, "");
    const fs::path page = site / "beside.html";
    // The stream is a temporary that closes at the end of this statement, so the page is fully
    // written before the player opens it. The zero margin makes page pixels equal movie pixels.
    std::ofstream(page) << "<!DOCTYPE html>\n<html><head></head><body style=\"margin:0\">\n"
                           "<embed src=\"movie.swf\" width=\"320\" height=\"160\">\n</body></html>\n";
    const fs::path shot = clients::ClientOutput("publish", "slide-beside.png");
    const clients::ProcessResult played = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page", page.string(), "--ms",
         "2500", "--screenshot", shot.string()},
        120);
    // With exceptions turned off, output that is not JSON gives a discarded value, which is no
    // object; the next check then fails and prints what the script wrote.
    const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << played.out << played.err;
    EXPECT_TRUE(report["ok"].get<bool>()) << played.out;
    // These are the middles of the two components: 160 / 2 = 80 for the slide, and 170 + 140 / 2 =
    // 240 for the pane.
    EXPECT_TRUE(Near(PixelAt(shot, 80, 80), 0xF08020)) << std::hex << PixelAt(shot, 80, 80);
    EXPECT_TRUE(Near(PixelAt(shot, 240, 80), 0x2060E0)) << std::hex << PixelAt(shot, 240, 80);
}

}  // namespace
