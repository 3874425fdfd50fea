// The media player's skin preview movie: the chosen style's skin images
// from id 17000 and the video holder, named as the player's scripts attach
// them. swf-parser reads the tags; Ruffle attaches each by its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "model/action/ActionKinds.h"
#include "model/shape/component/ComponentSkins.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

// Writes the skin preview through WriteShapePreviewPage and checks the result from several sides:
// the tags a parser finds, the traces a player prints, the size in the file's details and the text
// of the page. The tests share m_Doc and m_Folder: pictures go to disk first because a style holds
// only their paths, then a style and a square are added, and the output folder is created before
// the call. The movie is read back as ~player.swf from that folder.
class MediaPlayerPreview : public PublishFixture {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs without the parser
        // and the player.
        ASSERT_EQ(clients::MissingClients(), "");
        m_Doc.m_MovieWidth = kWidth;
        m_Doc.m_MovieHeight = kHeight;
        m_Doc.m_SwfVersion = 8;
        m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    }
    // A picture of w × h in one colour; with alpha, half transparent.
    fs::path Picture(const std::string& name, int w, int h, std::uint32_t argb)
    {
        render::Image image;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(render::AllocateImage(image, w, h, false));
        // The top byte of the colour decides the format: 0x80FF0000 gives 0x80, so 32 bits with
        // alpha; 0xFF2040C0 gives 0xFF, so 24 bits without.
        image.bitCount = (argb >> 24) == 0xFF ? 24 : 32;
        image.hasAlpha = (argb >> 24) != 0xFF;
        for (std::uint32_t& p : image.pixels)
            p = argb;
        const fs::path file = m_Folder / name;
        EXPECT_EQ(render::WriteImageFile(file.string(), image), render::kImageOk);
        return file;
    }
    // The order of the images matters: the first test expects ids to count up from 17000 in this
    // order. The style stays referenced by the document's list, so callers must not delete the
    // returned pointer.
    CMediaPlayerStyle* AddStyle(const std::string& name, std::vector<std::string> images, bool used)
    {
        auto* style = new CMediaPlayerStyle;
        style->m_Name = name;
        style->m_Images = std::move(images);
        style->m_bUsed = used ? 1 : 0;
        m_Doc.m_MediaPlayerStyles.Add(style);
        return style;
    }
};

TEST_F(MediaPlayerPreview, SkinsAndTheVideoHolderAttachByTheirNames)
{
    // The two sizes differ so that the traced width and height prove which picture each name
    // brought back.
    const fs::path play = Picture("play.png", 24, 16, 0x80FF0000);
    const fs::path bar = Picture("bar.png", 40, 8, 0xFF2040C0);
    // Added first and with a picture that exists, so its absence from the movie can come only from
    // its not being the used style.
    AddStyle("Other", {Picture("other.png", 4, 4, 0xFF00FF00).string()}, false);
    // The export name is the style's name without its space, an underscore and the file name
    // without its extension: "Dark Blue" and play.png give DarkBlue_play.
    AddStyle("Dark Blue", {play.string(), bar.string()}, true);
    NSidedShape* square = Definition(Main(), "square");
    Polygon(Main(), square, 0, 100, 100);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "var BitmapData = flash.display.BitmapData;\n"
        "var a = BitmapData.loadBitmap(\"DarkBlue_play\"); trace(\"play \" + a.width + \"x\" + a.height);\n"
        "var b = BitmapData.loadBitmap(\"DarkBlue_bar\"); trace(\"bar \" + b.width + \"x\" + b.height);\n"
        "trace(\"other \" + (BitmapData.loadBitmap(\"Other_other\") == undefined));\n"
        "var h = this.attachMovie(\"VC8_VideoHolder\", \"holder\", 5); trace(\"holder \" + (typeof h));\n"
        "trace(\"video \" + h._video._width + \"x\" + h._video._height);\n"
        "stop();"));

    const fs::path folder = m_Folder / "preview";
    fs::create_directories(folder);
    const std::string page = publish::WriteShapePreviewPage(m_Doc, *square, 8, false, 0, 0, folder.string(), true);
    EXPECT_EQ(fs::path(page).filename(), "~test.html") << m_Messages.LastText();
    const fs::path swf = folder / "~player.swf";
    ASSERT_TRUE(fs::exists(swf));
    EXPECT_EQ(m_Doc.m_VideoHolderId, 0) << "a later export names no holder";

    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Keyed by id, so two bitmaps sharing an id would count once and fail the size check. The
    // assets are kept in a vector because their order is checked too.
    std::map<int, std::string> bitmaps;
    std::vector<std::pair<std::string, int>> assets;
    for (const nlohmann::json& tag : parsed.movie["tags"]) {
        const std::string type = tag["type"].get<std::string>();
        if (type == "DefineBitmap")
            bitmaps[tag["id"].get<int>()] = tag["mediaType"].get<std::string>();
        if (type == "ExportAssets")
            for (const nlohmann::json& asset : tag["assets"])
                assets.emplace_back(asset["name"].get<std::string>(), asset["id"].get<int>());
    }
    // The half-transparent play button keeps its alpha (JPEG with an alpha
    // plane, the style asking for no ARGB), the opaque bar is a JPEG.
    ASSERT_EQ(bitmaps.size(), 2u);
    // operator[] inserts an empty string for an absent id, so the size has to be checked before
    // these lookups.
    EXPECT_EQ(bitmaps[17000], "image/x-swf-jpeg3");
    EXPECT_EQ(bitmaps[17001], "image/jpeg");
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0], (std::pair<std::string, int>{"DarkBlue_play", 17000}));
    EXPECT_EQ(assets[1], (std::pair<std::string, int>{"DarkBlue_bar", 17001}));
    EXPECT_EQ(assets[2].first, "VC8_VideoHolder");

    clients::BatchMovie movie;
    movie.swf = swf;
    // Equals the number of trace calls in the script above; adding one there means changing this
    // and the expected list.
    movie.options.traces = 5;
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].ok) << played[0].report;
    EXPECT_EQ(played[0].traces,
              (std::vector<std::string>{"play 24x16", "bar 40x8", "other true", "holder movieclip", "video 160x120"}))
        << played[0].report;

    // The whole movie's export names none of the preview's media.
    const fs::path whole = m_Folder / "whole.swf";
    // Exports the same document object after the preview, so skin names left behind in it would
    // show up here.
    ASSERT_TRUE(publish::ExportSwf(m_Doc, whole.string(), 1, 1).ok);
    const clients::ParseResult wholeParsed = clients::ParseSwf(whole);
    ASSERT_TRUE(wholeParsed.ok) << wholeParsed.error;
    for (const nlohmann::json& tag : wholeParsed.movie["tags"])
        EXPECT_NE(tag["type"], "ExportAssets") << tag.dump();
}

// The skin's controls need room: a low stage is raised to 350 pixels in
// the movie's frame and on the page; a higher one keeps its height.
TEST_F(MediaPlayerPreview, TheSkinPreviewIsAtLeast350PixelsHigh)
{
    AddStyle("Dark Blue", {Picture("play.png", 8, 8, 0xFF2040C0).string()}, true);
    NSidedShape* square = Definition(Main(), "square");
    Polygon(Main(), square, 0, 100, 100);
    m_Doc.m_MovieWidth = 550;
    // The first number is the stage height set, the second the height expected: 200 is raised to
    // 350, 400 stays.
    for (const auto& [stage, shown] : {std::pair{200u, 350}, std::pair{400u, 400}}) {
        m_Doc.m_MovieHeight = stage;
        // A folder for each height, so the second pass can't read the movie or page of the first.
        const fs::path folder = m_Folder / ("high" + std::to_string(stage));
        fs::create_directories(folder);
        const std::string page = publish::WriteShapePreviewPage(m_Doc, *square, 8, false, 0, 0, folder.string(), true);
        ASSERT_FALSE(page.empty()) << m_Messages.LastText();
        const publish::SwfFileDetails details = publish::ReadSwfFileDetails((folder / "~player.swf").string());
        ASSERT_TRUE(details.read) << stage;
        EXPECT_EQ(details.width, 550) << stage;
        EXPECT_EQ(details.height, shown) << stage;
        const std::string text = ReadBytes(page);
        EXPECT_NE(text.find("player.style.height = \"" + std::to_string(shown) + "px\""), std::string::npos) << text;
    }
}

TEST_F(MediaPlayerPreview, AMissingSkinImageStopsThePreview)
{
    // This path is never written. The output folder below does exist, which leaves the skin image
    // as the reason for the failure.
    AddStyle("Dark Blue", {(m_Folder / "gone.png").string()}, true);
    NSidedShape* square = Definition(Main(), "square");
    Polygon(Main(), square, 0, 100, 100);
    const fs::path folder = m_Folder / "missing";
    fs::create_directories(folder);
    // Failure is reported as an empty page path, with the reason, including the image's full path,
    // in the last message.
    EXPECT_EQ(publish::WriteShapePreviewPage(m_Doc, *square, 8, false, 0, 0, folder.string(), true), "");
    EXPECT_NE(m_Messages.LastText().find("Can't find media player skin image " + (m_Folder / "gone.png").string()),
              std::string::npos)
        << m_Messages.LastText();
}

}  // namespace
