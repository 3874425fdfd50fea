// A skin chosen in the movie-wide skin change reaches the exported movie:
// the same ActionScript 3 button saved once in each skin, exported by the
// program from the saved file and played by Ruffle, shows its face in the
// chosen skin's colour.
#include "../AppTestSupport.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "app/dialogs/ComponentSkinDlgs.h"
#include "componentskins.h"
#include "document/LibraryItems.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/image/Image.h"
#include "publish/SwfPreviewPage.h"

namespace {

using ComponentSkinClientTest = AppTest;

TEST_F(ComponentSkinClientTest, TheSkinPickedForAllButtonsColoursTheirFaceInThePlayer)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    SetNumber("nSkillLevel", 779);
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    // ActionScript 3 needs at least version 9, and the button gets its ActionScript 3 component
    // clip below.
    doc.m_SwfVersion = 9;
    doc.LoadComponentSkins();
    CZevMovie& movie = doc.CurrentMovie();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        movie.m_KeyFrames.GetAt(i)->DeselectShapes();
    auto* button = new CShapePushButton("go");
    button->m_Visible = 1;
    // An empty label keeps text away from the face, whose colour is read from a single pixel
    // later.
    button->SetLabel("");
    movie.AddShapeParent(button);
    ASSERT_EQ(button->AttachAS3ComponentClip(doc, doc.FindComponentClip(button->AS3ClassName()), 0), 1);
    // The known starting skin; the first export shows it, so the second can prove that the dialog
    // changed something.
    button->SetSkinName("Azure");
    // In every key frame, so the picture shows the button whichever frame the
    // player has reached.
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        // Each key frame gets a record of its own, but all of them share the one button shape, so
        // a single change of skin reaches every frame.
        auto* record = new CPushButtonByFrame;
        record->SetShape(button);
        record->m_X = 304 + 20 - static_cast<float>(doc.m_MovieWidth) / 2;
        record->m_Y = 203 + 20 - static_cast<float>(doc.m_MovieHeight) / 2;
        record->m_Width = 200;
        record->m_Height = 60;
        movie.m_KeyFrames.GetAt(i)->AddShape(record);
    }

    const std::filesystem::path folder = clients::ClientOutput("app", "component-skin");
    std::filesystem::create_directories(folder);
    std::vector<clients::BatchMovie> movies;
    // Saves the document as it stands at the moment of the call, exports that file and queues the
    // movie for the player. It is called once before and once after the skin change. An ASSERT in
    // here leaves just the lambda, so a failed export shows up again as a missing entry in the
    // count of results.
    const auto exportAs = [&](const char* name) {
        const std::filesystem::path saved = folder / (std::string(name) + ".zev"),
                                    swf = folder / (std::string(name) + ".swf");
        ASSERT_EQ(doc.OnSaveDocument(saved), 1);
        const clients::ProcessResult run =
            clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        clients::BatchMovie played;
        played.swf = swf;
        // Time-based: a loaded machine draws the first frames late.
        played.options.frames = 24;
        played.options.screenshot = folder / (std::string(name) + "-ruffle.png");
        movies.push_back(played);
    };
    exportAs("azure");

    platform::DialogDriver driver;
    // The first step clicks the edit button, which brings up the skin picker and a question while
    // this dialog is still open. Both are announced inside the step, just before the click that
    // causes them. The second step closes the dialog.
    driver.ExpectDialog(IDD_CHANGE_SKINS, std::vector<platform::DialogDriver::Script>{
        [&](platform::HWND d) {
            driver.ExpectDialog(IDD_SKIN_PICKER, [](platform::HWND picker) {
                // Entry 1 of the list is the skin "Slate", as the name read back from the button
                // confirms.
                platform::SelectListItem(platform::GetDlgItem(picker, IDC_SKP_LIST), 1);
                platform::ClickButton(platform::GetDlgItem(picker, platform::IDOK));
            });
            driver.ExpectMessage("Do you want to export at the higher Flash version?", platform::IDYES);
            platform::ClickButton(platform::GetDlgItem(d, IDC_CS_EDIT));
        },
        [](platform::HWND d) { platform::SendMessage(d, platform::WM_CLOSE, 0, 0); }});
    // The dialogs run within this call, so the driver's failures and the button's skin can be read
    // right after it.
    frame.RunCommand(33272);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    std::string skin;
    button->GetSkinName(skin);
    // Stops here if the change did not reach the button, since the second export would then repeat
    // the first.
    ASSERT_EQ(skin, "Slate");
    exportAs("slate");

    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
    ASSERT_EQ(results.size(), 2u);
    std::vector<std::uint32_t> faces;
    for (const clients::RuffleResult& result : results) {
        ASSERT_TRUE(result.ok) << result.report;
        render::Image picture;
        // The number of faces read so far is also the index of the current movie: 0 for "azure", 1
        // for "slate". This holds because each round adds one face at its end.
        ASSERT_EQ(render::ReadImageFile(movies[faces.size()].options.screenshot.string(), picture), render::kImageOk);
        // Slate's button takes the skin's fixed 120 by 30: the point lies on both faces.
        faces.push_back(picture.At(40, 30) & 0xFFFFFF);
    }
    // Azure draws the component's own colours (a grey face here), Slate its fixed slate.
    EXPECT_EQ(faces[0], 0x808080u) << "Azure's face";
    EXPECT_EQ(faces[1], 0x4A5A6Au) << "Slate's face";
    app.SetMainFrame(nullptr);
}

// The skin picker's preview: a movie of two frames that shows the component
// alone in the picked skin, 10 pixels in from the corner of a stage at
// least 350 high, wherever the document places it; the document keeps its
// own skin.
TEST_F(ComponentSkinClientTest, TheSkinPreviewShowsTheComponentAloneNearTheCorner)
{
    SKIP_WITHOUT_SWF_PARSER();
    SetNumber("bDontAskGuideWizard", 1);
    SetNumber("nSkillLevel", 779);
    const std::filesystem::path folder = clients::ClientOutput("app", "skin-preview");
    std::filesystem::create_directories(folder);
    SetText("PlayFolder", folder.string().c_str());
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    doc.m_SwfVersion = 9;
    doc.m_MovieWidth = 550;
    // Lower than 350 on purpose for the check: the preview has to raise the height to its minimum,
    // which the header and the screenshot show below.
    doc.m_MovieHeight = 300;
    doc.LoadComponentSkins();
    CZevMovie& movie = doc.CurrentMovie();
    // The space in the name is part of the test: the preview has to place the component as "gonow"
    // and use the same spelling in its class name.
    auto* button = new CShapePushButton("go now");
    button->m_Visible = 1;
    button->SetLabel("");
    movie.AddShapeParent(button);
    ASSERT_EQ(button->AttachAS3ComponentClip(doc, doc.FindComponentClip(button->AS3ClassName()), 0), 1);
    button->SetSkinName("Azure");
    auto* record = new CPushButtonByFrame;
    record->SetShape(button);
    // Well away from 10 in both directions, so a preview that copied the document's placement
    // would fail the check on the matrix.
    record->m_X = 300 - 275;
    record->m_Y = 200 - 150;
    record->m_Width = 200;
    record->m_Height = 60;
    movie.GetKeyFrame(0)->AddShape(record);
    // The document's own script and library stay out of the preview.
    movie.GetKeyFrame(0)->AddAction(new CActionScripting("trace(\"the document's script\");"));
    // A library clip of the document with an exported class. If it were taken along, "Own" would
    // turn up beside the component among the bound classes.
    auto* own = new CZevMovie;
    own->SetDocument(&doc);
    own->m_IsMainMovie = 0;
    own->SetKeyFrameCount(1);
    own->AppendNewKeyFrame();
    own->m_ClassName = "Own";
    own->SetExportFlag(1);
    ASSERT_TRUE(doc.AddLibMovieClip(new CLibMovieClip(own), true));

    // The skin is passed as an argument and not set on the button first, so the button's own skin
    // can be checked for being unchanged afterwards.
    WriteComponentSkinPreview(doc, *button, "Slate");
    ASSERT_FALSE(doc.m_TestPagePath.empty());
    std::string skin;
    button->GetSkinName(skin);
    EXPECT_EQ(skin, "Azure") << "the document keeps its skin";
    const std::filesystem::path swf = std::filesystem::path(doc.m_TestPagePath).parent_path() / "~player.swf";
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const nlohmann::json& header = parsed.movie["header"];
    EXPECT_EQ(header["swfVersion"], 9) << header.dump();
    EXPECT_EQ(header["frameCount"], 2) << header.dump();
    // SWF files measure in twips, 20 to a pixel, so a stage 350 pixels high ends at 7000.
    EXPECT_EQ(header["frameSize"]["yMax"], 350 * 20) << header.dump();
    int placed = 0, shown = 0;
    // Walks the tags once, counting the frames and checking each placement. One placement is
    // enough for two frames, because an object stays on the display list until it is removed.
    for (const nlohmann::json& tag : parsed.movie["tags"]) {
        if (tag["type"] == "ShowFrame")
            ++shown;
        if (tag["type"] != "PlaceObject")
            continue;
        ++placed;
        EXPECT_EQ(tag["depth"], 1) << tag.dump();
        EXPECT_EQ(tag["name"], "gonow") << tag.dump();
        // 200 twips are 10 pixels, the distance from the corner in both directions.
        EXPECT_EQ(tag["matrix"]["translateX"], 200) << tag.dump();
        EXPECT_EQ(tag["matrix"]["translateY"], 200) << tag.dump();
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(shown, 2);
    // The one class the movie binds is the component's, named as it is.
    std::vector<std::string> bound;
    for (const nlohmann::json& tag : parsed.movie["tags"])
        if (tag["type"] == "SymbolClass")
            for (const nlohmann::json& symbol : tag["symbols"])
                bound.push_back(symbol["name"].get<std::string>());
    EXPECT_EQ(bound, std::vector<std::string>{"zq.instances.gonow"}) << ::testing::PrintToString(bound);

    // Asked this late because the checks on the parsed file above need no player and can run
    // without one.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    std::vector<clients::BatchMovie> movies(1);
    movies[0].swf = folder / "preview.swf";
    // The copy sits beside the screenshot under a name of its own; overwriting lets the test run
    // again over the results of an earlier run.
    std::filesystem::copy_file(swf, movies[0].swf, std::filesystem::copy_options::overwrite_existing);
    movies[0].options.frames = 24;
    movies[0].options.screenshot = folder / "preview-ruffle.png";
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].ok) << results[0].report;
    EXPECT_TRUE(results[0].traces.empty()) << ::testing::PrintToString(results[0].traces);
    render::Image picture;
    ASSERT_EQ(render::ReadImageFile(movies[0].options.screenshot.string(), picture), render::kImageOk);
    EXPECT_EQ(picture.height, 350);
    // Slate's fixed 120 by 30 face from (10, 10); nothing where the
    // document has the button.
    EXPECT_EQ(picture.At(50, 25) & 0xFFFFFF, 0x4A5A6Au) << movies[0].options.screenshot;
    // The point near the lower right corner serves as the background, so the test need not know
    // the stage's colour.
    EXPECT_EQ(picture.At(320, 215) & 0xFFFFFF, picture.At(540, 340) & 0xFFFFFF) << movies[0].options.screenshot;
    app.SetMainFrame(nullptr);
}

// The media player's style preview names, in its ExportAssets, the chosen
// style's skin images from 17000 and the video holder, each a character the
// movie defines, and plays cleanly.
TEST_F(ComponentSkinClientTest, TheMediaPlayerStylePreviewNamesItsSkinsAndTheVideoHolder)
{
    SKIP_WITHOUT_SWF_PARSER();
    SetNumber("bDontAskGuideWizard", 1);
    SetNumber("nSkillLevel", 779);
    const std::filesystem::path folder = clients::ClientOutput("app", "player-style-preview");
    std::filesystem::create_directories(folder);
    SetText("PlayFolder", folder.string().c_str());
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    CZevMovie& movie = doc.CurrentMovie();
    auto* player = new CShapeMediaPlayer("player");
    player->m_Visible = 1;
    // The player gets no record in a key frame: the preview is handed the shape itself and doesn't
    // depend on a placement.
    movie.AddShapeParent(player);
    const std::filesystem::path picture = PELLWICK_TEST_DATA "/document/picture-fill.png";
    // One picture under two file names is enough, because the names checked below are built from
    // the file names.
    for (const char* name : {"play.png", "stop.png"})
        std::filesystem::copy_file(picture, folder / name, std::filesystem::copy_options::overwrite_existing);
    // Both styles hold the same two images, so the second one shows that the preview takes the
    // images of the style asked for and leaves the others out.
    for (const char* name : {"Dark Blue", "Other"}) {
        auto* style = new CMediaPlayerStyle;
        style->m_Name = name;
        style->AddImage((folder / "play.png").string());
        style->AddImage((folder / "stop.png").string());
        doc.m_MediaPlayerStyles.Add(style);
    }
    WriteMediaPlayerSkinPreview(doc, *player, "Dark Blue");
    ASSERT_FALSE(doc.m_TestPagePath.empty()) << messages.LastText();
    const std::filesystem::path swf = std::filesystem::path(doc.m_TestPagePath).parent_path() / "~player.swf";
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // One set collects the ids the movie defines, the list keeps the exported names in file order.
    // They are compared after the loop, so the order of the tags doesn't matter.
    std::set<int> defined;
    std::vector<std::pair<int, std::string>> named;
    for (const nlohmann::json& tag : parsed.movie["tags"]) {
        if (tag.contains("id"))
            defined.insert(tag["id"].get<int>());
        if (tag["type"] == "ExportAssets")
            for (const nlohmann::json& asset : tag["assets"])
                named.emplace_back(asset["id"].get<int>(), asset["name"].get<std::string>());
    }
    // The library's component clips lead; the other style's images are not
    // in the movie.
    ASSERT_GE(named.size(), 3u);
    const std::size_t n = named.size();
    // The style's name loses its space and is joined to the file name without its extension: "Dark
    // Blue" and play.png give "DarkBlue_play". The two images take 17000 and 17001 in the order
    // they were added.
    EXPECT_EQ(named[n - 3], (std::pair<int, std::string>{17000, "DarkBlue_play"}));
    EXPECT_EQ(named[n - 2], (std::pair<int, std::string>{17001, "DarkBlue_stop"}));
    EXPECT_EQ(named[n - 1].second, "VC8_VideoHolder");
    // The next id after the two images must be free; a third skin image would have come from the
    // other style.
    EXPECT_FALSE(defined.count(17002));
    // An exported name is of use to a script just when its id belongs to a character in the movie,
    // so each one is looked up.
    for (const auto& [id, name] : named)
        EXPECT_TRUE(defined.count(id)) << name << " " << id;

    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    clients::RuffleOptions play;
    play.frames = 4;
    const clients::RuffleResult played = clients::RunRuffle(swf, play);
    // No picture or trace is expected here; it is enough that the player ran the movie and
    // reported no errors.
    EXPECT_TRUE(played.ran) << played.report;
    EXPECT_TRUE(played.errors.empty()) << played.report;
    // The frame is a local and is destroyed at the end of the test, so the application has to let
    // go of it first.
    app.SetMainFrame(nullptr);
}

}  // namespace
