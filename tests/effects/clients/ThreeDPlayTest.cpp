// A 3D effect's sprite in the player: the frames its template turns and
// stretches the object through, read by the SWF parser and shown by Ruffle
// at its first and its last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../export_swf/SwfTestSupport.h"
#include "ClientOutput.h"
#include "PngRead.h"
#include "RuffleHarness.h"
#include "effects/ThreeDEffects.h"
#include "format/swf/SimpleSwfDocument.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Messages.h"
#include "script/compiler/ScriptDocument.h"
#include "../../support/ClientMissing.h"
#include "../../support/RunProgram.h"

namespace fs = std::filesystem;

namespace three_d_play {

fs::path Output(const std::string& name) { return clients::ClientOutput("effects", "3d/" + name); }

// The program folder for the test: the test kind's template under it.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const std::string& script) : m_Folder(Output("home"))
    {
        const char* previous = std::getenv("PELLWICK_HOME");
        m_Previous = previous ? previous : "";
        m_Had = previous != nullptr;
        fs::create_directories(m_Folder / "3D Scripts" / "Test");
        std::ofstream(m_Folder / "3D Scripts" / "Test" / "effect.txt", std::ios::binary) << script;
        setenv("PELLWICK_HOME", m_Folder.c_str(), 1);
    }
    ~ScopedProgramFolder()
    {
        if (m_Had)
            setenv("PELLWICK_HOME", m_Previous.c_str(), 1);
        else
            unsetenv("PELLWICK_HOME");
    }

private:
    fs::path m_Folder;
    std::string m_Previous;
    bool m_Had = false;
};

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
};

// Where the picture is not white.
Box Drawn(const rendertest::Picture& p)
{
    Box box{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t v = p.pixels[static_cast<std::size_t>(x + y * p.width)];
            if (((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF) < 3 * 255 - 60) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
        }
    return box;
}

TEST(ThreeDPlay, TheTemplateTurnsTheObjectOverTheSpritesFrames)
{
    if (std::string missing = clients::MissingClients(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
    // Half a turn about z and twice as wide by the last frame.
    ScopedProgramFolder home("zrotate = frame / lastsubframe * 45;\r\nxscale = 1 + frame / lastsubframe;\n");
    CTest3d effect;
    effect.SetFrameCount(8);
    effect.SetLoop(0);
    C3dOutline square;
    for (auto [x, y] : std::vector<std::pair<float, float>>{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}, {-40, -40}})
        square.vertices.push_back({x, y});
    square.xTranslate = square.yTranslate = 200;
    C3dSubject subject;
    subject.letters.push_back({&square});
    subject.bodyColour = 0xCC6633;
    subject.left = subject.top = 160;
    subject.right = subject.bottom = 240;
    subject.movieWidth = 550;
    subject.movieHeight = 400;
    subject.name = "square";

    // The sprite playing to its last frame, and held at its first by the
    // main timeline's script.
    SimpleSwfDocument doc;
    SimpleScriptDocument scripts(8);
    platform::ScopedMessageRecorder messages;
    auto write = [&](const fs::path& path, bool holdFirst) {
        CExportSwf0 writer;
        int spriteId = 0;
        EXPECT_EQ(swf_test::WriteMovie(writer, doc, 8, path, [&](CExportSwf& w) {
                      int counter = 1;
                      if (!effect.BuildSprite(w, subject, &scripts, counter))
                          return 0;
                      spriteId = counter;
                      SwfMatrix m;
                      m.TranslateX = m.TranslateY = 20 * 125;
                      std::string name = "s";
                      w.WritePlaceObject2(counter, 1, name, nullptr, m, 0);
                      if (holdFirst) {
                          w.BeginDoAction();
                          w.WriteActionSetTarget("s");
                          w.WriteUI8(0x81);  // go to frame 0
                          w.WriteUI16(2);
                          w.WriteUI16(0);
                          w.WriteUI8(0x07);  // stop
                          w.WriteActionSetTarget("");
                          w.EndActionTag();
                      }
                      w.WriteShowFrame();
                      return 1;
                  }),
                  1)
            << messages.LastText();
        EXPECT_EQ(spriteId, 9);  // eight shapes, then the sprite
    };
    const fs::path playing = Output("playing.swf"), held = Output("held.swf");
    write(playing, false);
    write(held, true);

    clients::ParseResult parsed = clients::ParseSwf(playing);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<std::string> tags = clients::TagTypes(parsed);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "DefineShape"), 8) << parsed.movie.dump().substr(0, 1500);
    ASSERT_EQ(std::count(tags.begin(), tags.end(), "DefineSprite"), 1);
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag.value("type", "") == "DefineSprite") {
            EXPECT_EQ(tag["frameCount"], 8);
        }
    }

    std::vector<clients::BatchMovie> batch(2);
    batch[0].swf = held;
    batch[0].options.frames = 4;
    batch[0].options.screenshot = Output("first.png");
    batch[1].swf = playing;
    batch[1].options.frames = 24;
    batch[1].options.screenshot = Output("last.png");
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(batch);
    ASSERT_EQ(results.size(), 2u);
    rendertest::Picture first, last;
    std::string error;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(results[i].ok) << results[i].report;
    ASSERT_TRUE(rendertest::ReadPng(results[0].screenshot.string(), first, error)) << error;
    ASSERT_TRUE(rendertest::ReadPng(results[1].screenshot.string(), last, error)) << error;
    const Box a = Drawn(first), b = Drawn(last);
    // First the square as it stands, seen straight on: about 80 pixels.
    EXPECT_NEAR(a.right - a.left, 80, 6);
    EXPECT_NEAR(a.bottom - a.top, 80, 6);
    // Last, stretched and turned: wider and taller than any upright square
    // of its height would be.
    EXPECT_GT(b.right - b.left, 150);
    EXPECT_GT(b.bottom - b.top, 100);
    // The same centre throughout.
    EXPECT_NEAR((a.left + a.right) / 2, (b.left + b.right) / 2, 4);
    EXPECT_NEAR((a.top + a.bottom) / 2, (b.top + b.bottom) / 2, 4);
}

// A symbol that keeps no drawing of its own (a movie clip) has nothing to
// turn: its frames are written, every one an empty shape.
TEST(ThreeDPlay, AClipWithoutADrawingGetsEmptyFrames)
{
    if (std::string missing = clients::MissingClients(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
    ScopedProgramFolder home("zrotate = frame * 10;\n");
    CTest3d effect;
    effect.SetFrameCount(4);
    CShapeSprite clip("clip");
    CSpriteByFrame record;
    record.SetShape(&clip);
    SimpleSwfDocument doc;
    SimpleScriptDocument scripts(8);
    platform::ScopedMessageRecorder messages;
    const fs::path path = Output("clip.swf");
    CExportSwf0 writer;
    EXPECT_EQ(swf_test::WriteMovie(writer, doc, 8, path, [&](CExportSwf& w) {
                  int counter = 1, x = 0, y = 0;
                  if (!effect.Write3dSprite(w, record, &scripts, 550, 400, counter, x, y))
                      return 0;
                  w.WriteShowFrame();
                  return 1;
              }),
              1)
        << messages.LastText();
    const clients::ParseResult parsed = clients::ParseSwf(path);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    int shapes = 0;
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag.value("type", "") == "DefineShape") {
            ++shapes;
            EXPECT_TRUE(tag["shape"]["records"].empty()) << tag.dump().substr(0, 600);
        } else if (tag.value("type", "") == "DefineSprite") {
            EXPECT_EQ(tag["frameCount"], 4);
        }
    }
    EXPECT_EQ(shapes, 4) << parsed.movie.dump().substr(0, 1500);
}

// A red text turned by a 3D effect with half a hue cycle over its ten
// frames, exported by the program: each frame's first face is the colour
// whose hue has gone round 18 degrees a frame.
TEST(ThreeDPlay, HueCyclesTurnTheColourFrameByFrame)
{
    if (std::string missing = clients::MissingParser(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);
    const fs::path movie = clients::ClientOutput("effects", "three-d/hue-cycles.swf");
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export",
                                                         (fs::path(PELLWICK_TEST_DATA) / "document" / "hue-cycles.zev")
                                                             .string(),
                                                         "--swf", "-o", movie.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const clients::ParseResult parsed = clients::ParseSwf(movie);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<int> hues;
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag.value("type", "") != "DefineShape")
            continue;
        const auto& colour = tag["shape"]["initialStyles"]["fill"][0]["color"];
        const double r = colour["r"], g = colour["g"], b = colour["b"];
        const double high = std::max({r, g, b}), low = std::min({r, g, b});
        double hue = 0;
        if (high > low)
            hue = high == r ? 60 * (g - b) / (high - low) : high == g ? 120 + 60 * (b - r) / (high - low)
                                                                      : 240 + 60 * (r - g) / (high - low);
        hues.push_back(static_cast<int>(std::lround(hue < 0 ? hue + 360 : hue)));
    }
    ASSERT_EQ(hues.size(), 10u);
    // The light shades every channel alike; held at 255 it bends the hue a little.
    for (int f = 0; f < 10; ++f)
        EXPECT_NEAR(hues[static_cast<size_t>(f)], 18 * f, 12) << "frame " << f;
}

}  // namespace three_d_play
