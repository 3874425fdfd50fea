// A 3D effect chosen in the chooser on a shape of the user's movie: the
// saved document, exported by the program, carries the effect's sprite (one
// shape per frame) that the SWF parser reads, and the player shows the
// shape turning into its place.
#include "../AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "app/dialogs/ThreeDEffectDlgs.h"
#include "editing/tools/TextTools.h"
#include "effects/ThreeDCatalogue.h"
#include "effects/ThreeDEffects.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/image/Image.h"
#include "threedeffects.h"

namespace {

namespace fs = std::filesystem;
using platform::DialogDriver;
using platform::HWND;

using ThreeDEffectClientTest = AppTest;

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// Where the picture's colour passes `is` (red, green, blue).
template <class Is>
Box ColourBox(const render::Image& picture, Is is)
{
    Box box;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x);
            const std::uint32_t v = picture.IsPalette() ? picture.palette[picture.indices[at]] : picture.pixels[at];
            if (is(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF))) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
        }
    return box;
}

// The chooser's "Tossing" put on `shape` by a click on its row and OK.
void ChooseTossing(CShapeParent& shape, CMainFrame& frame, CZevDoc& doc)
{
    C3DEffectDlg dialog(shape, &frame, &frame, &doc, 0, false, &frame);
    DialogDriver driver;
    driver.ExpectDialog(IDD_3D_EFFECTS, std::vector<DialogDriver::Script>{
        [](HWND d) {
            HWND list = platform::GetDlgItem(d, IDC_3D_LIST);
            const std::vector<std::string> rows = platform::GetListItems(list);
            platform::SelectListItem(list, static_cast<int>(std::find(rows.begin(), rows.end(), "Tossing") - rows.begin()));
        },
        [](HWND d) { platform::ClickButton(platform::GetDlgItem(d, platform::IDOK)); }});
    dialog.DoModal();
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The document saved as `name`.zev and exported by the program: swf-parser
// finds Tossing's one clip of 40 frames, and Ruffle's pictures while it
// turns differ from the one at rest. A player slowed by a busy machine may
// catch up its first frames at once, so the turning is looked for at
// several moments.
void SaveExportAndPlay(CZevDoc& doc, const fs::path& folder, const std::string& name,
                       std::vector<render::Image>& turning, render::Image& rest,
                       std::vector<std::string>* traces = nullptr, std::vector<std::string>* placedAs = nullptr,
                       int clips = 1)
{
    const fs::path saved = folder / (name + ".zev"), swf = folder / (name + ".swf");
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::vector<std::string> tags = clients::TagTypes(parsed);
    EXPECT_GE(std::count(tags.begin(), tags.end(), "DefineShape"), 40 * clips) << "one shape per frame of the effect";
    int sprites = 0;
    for (const auto& tag : parsed.movie["tags"])
        if (tag.value("type", "") == "DefineSprite") {
            ++sprites;
            EXPECT_EQ(tag["frameCount"], 40) << "Tossing runs 40 frames";
        }
    EXPECT_EQ(sprites, clips);
    if (placedAs)
        for (const auto& tag : parsed.movie["tags"])
            if (tag.value("type", "") == "PlaceObject" && tag.contains("name"))
                placedAs->push_back(tag["name"].get<std::string>());

    clients::BatchMovie played;
    played.swf = swf;
    played.options.milliseconds = 150;
    played.options.screenshot = folder / (name + "-150.png");
    for (int ms : {400, 800, 1400})
        played.options.laterShots.emplace_back(ms, folder / (name + "-" + std::to_string(ms) + ".png"));
    played.options.laterShots.emplace_back(4000, folder / (name + "-rest.png"));
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({played});
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].ok) << results[0].report;
    if (traces)
        *traces = results[0].traces;
    std::vector<fs::path> shots = {played.options.screenshot};
    for (const auto& [ms, shot] : played.options.laterShots)
        shots.push_back(shot);
    ASSERT_EQ(render::ReadImageFile(shots.back().string(), rest), render::kImageOk);
    shots.pop_back();
    turning.clear();
    for (const fs::path& shot : shots) {
        render::Image image;
        ASSERT_EQ(render::ReadImageFile(shot.string(), image), render::kImageOk);
        if (image.pixels != rest.pixels)
            turning.push_back(std::move(image));
    }
    EXPECT_FALSE(turning.empty()) << "the object moves before it comes to rest";
}

TEST_F(ThreeDEffectClientTest, AChosenEffectIsSavedExportedAndTurnsTheShapeInThePlayer)
{
    if (const std::string missing = clients::MissingClients(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    const fs::path folder = clients::ClientOutput("app", "three-d");
    fs::create_directories(folder);
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    CShapeParent* shape = doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front()->GetShape();
    ChooseTossing(*shape, frame, doc);
    ASSERT_EQ(shape->Get3dEffectCount(), 1);
    // The green shape made a symbol first: its effect draws the drawing the
    // symbol's definition keeps.
    const auto isGreen = [](std::uint32_t c) {
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        return g > r + 60 && g > b + 60;
    };
    for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (isGreen(record->GetBodyColor()))
            record->Select();
    frame.PropertyCommands().ConvertSelectionToSymbol(0);
    ShapeByFrame* symbol = nullptr;
    for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record->IsSymbol())
            symbol = record;
    ASSERT_NE(symbol, nullptr);
    ChooseTossing(*symbol->GetShape(), frame, doc);
    ASSERT_EQ(symbol->GetShape()->Get3dEffectCount(), 1);
    // A script reaches the effect's clip by the object's name, its blanks
    // and points left out.
    shape->SetName("blue box.1");
    doc.CurrentMovie().GetKeyFrame(0)->AddAction(
        new CActionScripting("trace(typeof(bluebox1) + \" \" + bluebox1._name);"));
    std::vector<render::Image> turning;
    render::Image rest;
    std::vector<std::string> traces;
    std::vector<std::string> placedAs;
    SaveExportAndPlay(doc, folder, "tossing", turning, rest, &traces, &placedAs, 2);
    EXPECT_NE(std::find(placedAs.begin(), placedAs.end(), "bluebox1"), placedAs.end());
    ASSERT_FALSE(traces.empty()) << "the frame script traced nothing";
    EXPECT_EQ(traces.front(), "movieclip bluebox1");
    // At rest the extruded square faces the viewer at its own 120 by 80
    // pixels; before, it is turned and lifted. It is the blue one (the
    // movie's other shapes are orange and green).
    const auto blue = [](int r, int g, int b) { return b > r + 100 && g < 140; };
    const Box atRest = ColourBox(rest, blue);
    EXPECT_NEAR(atRest.right - atRest.left, 120, 4);
    EXPECT_NEAR(atRest.bottom - atRest.top, 80, 4);
    EXPECT_TRUE(std::any_of(turning.begin(), turning.end(),
                            [&](const render::Image& image) { return ColourBox(image, blue).top < atRest.top; }))
        << "lifted by the effect's y distance";
    const Box green = ColourBox(rest, [](int r, int g, int b) { return g > r + 60 && g > b + 60; });
    EXPECT_GT(green.right - green.left, 20) << "the symbol's drawing at rest";
    app.SetMainFrame(nullptr);
}

// A text's letters through the same effect: each letter extruded from its
// glyph and turned.
TEST_F(ThreeDEffectClientTest, ATextsLettersAreExtrudedAndTurnInThePlayer)
{
    if (const std::string missing = clients::MissingClients(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    const fs::path folder = clients::ClientOutput("app", "three-d-text");
    fs::create_directories(folder);
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    ASSERT_NE(frame.GetTools(), nullptr);
    tools::CWizardText tool(*frame.GetTools());
    ShapeByFrame* record = tool.CreateTextShape("HI", 60, 700, 0, "DejaVu Sans", 0, 0, 0);
    ASSERT_NE(record, nullptr);
    record->SetBodyColor(0x0000E0);
    doc.CurrentMovie().AddToFramesFrom(doc.CurrentMovie().GetKeyFrame(0), record);
    CShapeParent* text = record->GetShape();
    ChooseTossing(*text, frame, doc);
    ASSERT_EQ(text->Get3dEffectCount(), 1);
    std::vector<render::Image> turning;
    render::Image rest;
    SaveExportAndPlay(doc, folder, "letters", turning, rest);
    // At rest the two 60-pixel red letters face the viewer: wider than tall.
    const Box letters = ColourBox(rest, [](int r, int g, int b) { return r > 120 && g < 50 && b < 50; });
    EXPECT_GT(letters.bottom - letters.top, 30) << "the letters' height";
    EXPECT_GT(letters.right - letters.left, letters.bottom - letters.top) << "two letters side by side";
    app.SetMainFrame(nullptr);
}

// Every named kind on a text of its own, saved (and saved again unchanged
// after an open) and exported by the program:
// the SWF parser finds a clip per kind with its number of frames, whose
// frame shapes differ, and Ruffle plays the movie without an
// error, the letters moving between two pictures.
TEST_F(ThreeDEffectClientTest, EveryKindExportsItsTurningFramesAndPlays)
{
    if (const std::string missing = clients::MissingClients(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    const fs::path folder = clients::ClientOutput("app", "three-d-kinds");
    fs::create_directories(folder);
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    ASSERT_NE(frame.GetTools(), nullptr);
    tools::CWizardText tool(*frame.GetTools());
    const std::vector<C3dKindInfo>& kinds = effects::Named3dKinds();
    std::vector<int> frames;
    for (size_t i = 0; i < kinds.size(); ++i) {
        ShapeByFrame* record = tool.CreateTextShape("Ab", 24, 700, 0, "DejaVu Sans", 0, 0, 0);
        ASSERT_NE(record, nullptr);
        doc.CurrentMovie().AddToFramesFrom(doc.CurrentMovie().GetKeyFrame(0), record);
        C3dEffect* effect = effects::Create3dEffectForKind(kinds[i].kindId);
        ASSERT_NE(effect, nullptr) << kinds[i].name;
        frames.push_back(effect->GetFrameCount());
        record->GetShape()->Add3dEffect(effect);
    }
    const fs::path saved = folder / "kinds.zev", swf = folder / "kinds.swf";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    {
        // Opened and saved again, the document keeps every kind byte for byte.
        CZevDoc reopened;
        ASSERT_EQ(reopened.OnOpenDocument(saved.string()), 1);
        // Saved as the program's setting says, as the first save was.
        reopened.m_Settings.m_bSaveCompressed = doc.m_Settings.m_bSaveCompressed;
        const fs::path again = folder / "kinds-again.zev";
        ASSERT_EQ(reopened.OnSaveDocument(again), 1);
        EXPECT_TRUE(FileBytes(saved) == FileBytes(again)) << "the second save differs";
    }
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 300);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;

    std::map<int, const nlohmann::json*> shapes;
    std::vector<const nlohmann::json*> sprites;
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag.value("type", "") == "DefineShape")
            shapes[tag.value("id", -1)] = &tag;
        else if (tag.value("type", "") == "DefineSprite")
            sprites.push_back(&tag);
    }
    // The clips come in the order the texts stand in the frame.
    ASSERT_EQ(sprites.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        const nlohmann::json& sprite = *sprites[i];
        EXPECT_EQ(sprite["frameCount"], frames[i]);
        std::vector<int> placed;
        for (const auto& tag : sprite["tags"])
            if (tag.contains("characterId"))
                placed.push_back(tag["characterId"]);
        std::set<std::string> drawings;
        for (const int id : placed)
            if (shapes.count(id))
                drawings.insert((*shapes[id])["shape"].dump());
        // Some kinds come back to where they started: a frame between differs.
        EXPECT_GE(drawings.size(), 2u) << "the frames draw the letters differently (" << placed.size() << " placed)";
    }

    clients::BatchMovie played;
    played.swf = swf;
    played.options.milliseconds = 300;
    played.options.screenshot = folder / "kinds-early.png";
    played.options.laterShots = {{1500, folder / "kinds-later.png"}};
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({played});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].report;
    render::Image early, later;
    ASSERT_EQ(render::ReadImageFile(played.options.screenshot.string(), early), render::kImageOk);
    ASSERT_EQ(render::ReadImageFile(played.options.laterShots[0].second.string(), later), render::kImageOk);
    EXPECT_NE(early.pixels, later.pixels) << "the letters move between the two moments";
    app.SetMainFrame(nullptr);
}

}  // namespace
