// Published files read by programs nobody on the team wrote: the web page in
// Chromium with the Ruffle web player, videos through ffprobe and ffmpeg,
// the animated GIF through ImageMagick; every picture compared with what
// `pellwick render --frame N` draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "PublishFixture.h"
#include "ScrollBarBorders.h"
#include "effects/FilterEffects.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "../../support/SoundFiles.h"
#include "common/Registry.h"
#include "document/LibraryItems.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "publish/SwfExportDriver.h"
#include "model/sound/SwfSound.h"
#include "platform/RegistryStore.h"
#include "publish/SoundPlay.h"
#include "RuffleHarness.h"
#include "render/image/Image.h"
#include "PictureCompare.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Why `program` cannot run here; empty when it can.
std::string Missing(const std::string& program)
{
    const ProgramRun run = RunProgram("/bin/sh", {"-c", "command -v " + program + " >/dev/null"});
    return run.exitCode == 0 ? "" : program + " is not installed";
}

}  // namespace

class PublishClients : public PublishFixture {
protected:
    // `pellwick render --movie --frame N` of the document, as a picture.
    render::Image Rendered(const fs::path& doc, int frame)
    {
        if (const auto known = m_Rendered.find(frame); known != m_Rendered.end())
            return known->second;
        const fs::path png = m_Folder / ("render" + std::to_string(frame) + ".png");
        const ProgramRun run =
            Pellwick({"render", doc.string(), "--movie", "--frame", std::to_string(frame), "-o", png.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return m_Rendered[frame] = Read(png);
    }
    std::map<int, render::Image> m_Rendered;
    // The document saved beside `swf` and exported to it by the command,
    // as the parser reads it.
    clients::ParseResult SaveAndExport(const fs::path& swf)
    {
        fs::path zev = swf;
        zev.replace_extension(".zev");
        EXPECT_EQ(m_Doc.OnSaveDocument(zev), 1) << m_Messages.LastText();
        const ProgramRun run = Pellwick({"export", zev.string(), "--swf", "-o", swf.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        clients::ParseResult parsed = clients::ParseSwf(swf);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        return parsed;
    }
    // ffprobe's view of the video stream: frames counted, rate, size.
    nlohmann::json Probe(const fs::path& video)
    {
        const ProgramRun run = RunProgram("/usr/bin/env", {"ffprobe", "-v", "error", "-count_frames", "-select_streams",
                                                           "v:0", "-show_entries",
                                                           "stream=codec_name,width,height,r_frame_rate,nb_read_frames",
                                                           "-of", "json", video.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json report = nlohmann::json::parse(run.out, nullptr, false);
        return report.is_object() && report.contains("streams") && !report["streams"].empty() ? report["streams"][0]
                                                                                              : nlohmann::json{};
    }
    // Frame `n` (from 1) of a video decoded by ffmpeg.
    render::Image Decoded(const fs::path& video, int n)
    {
        const fs::path png = m_Folder / (video.stem().string() + "-" + std::to_string(n) + ".png");
        const ProgramRun run =
            RunProgram("/usr/bin/env", {"ffmpeg", "-v", "error", "-i", video.string(), "-vf",
                                        "select=eq(n\\," + std::to_string(n - 1) + ")", "-frames:v", "1", "-y",
                                        png.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Read(png);
    }
};

// The page of "--swf --page" opens in Chromium, where the Ruffle web player
// takes the place of the element the embedding script makes and plays the
// movie at the size and colour of the document's settings.
TEST_F(PublishClients, TheWebPagePlaysTheMovie)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const fs::path doc = SaveMovingDocument();
    const fs::path site = m_Folder / "site";
    fs::create_directory(site);
    const fs::path movie = site / "my movie.swf";
    const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "--page", "-o", movie.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(fs::exists(site / "swfobject.js"));
    std::stringstream page;
    page << std::ifstream(site / "my movie.html").rdbuf();
    EXPECT_NE(page.str().find("swfobject.embedSWF(\"my movie.swf\", \"mymovie\", \"320\", \"240\", \"6.0.65\""),
              std::string::npos);
    EXPECT_NE(page.str().find("<BODY BGCOLOR=\"#f0c040\">"), std::string::npos);

    const fs::path shot = m_Folder / "page.png";
    const clients::ProcessResult played = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page", (site / "my movie.html").string(),
         "--frames", std::to_string(kFrames + 2), "--screenshot", shot.string(), "--shots", "3"},
        120);
    const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << played.out << played.err;
    EXPECT_TRUE(report["ok"].get<bool>()) << played.out;
    const nlohmann::json& player = report["player"];
    EXPECT_EQ(player["tag"], "ruffle-object");
    EXPECT_EQ(player["width"], kWidth);
    EXPECT_EQ(player["height"], kHeight);
    EXPECT_EQ(player["metadata"]["numFrames"], kFrames);
    EXPECT_EQ(player["metadata"]["backgroundColor"], "#F0C040");
    EXPECT_EQ(player["metadata"]["swfVersion"], 6);
    // The stage shows the movie on its background: the corner in the
    // document's colour, the shapes drawn in theirs. The movie loops and the
    // square passes over the hexagon half way, so each picture counts both.
    // A loaded machine may take the first picture before the player has
    // drawn the whole stage: the best of the four pictures is judged.
    auto near = [](std::uint32_t pixel, std::uint32_t colour) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) >= 24)
                return false;
        return true;
    };
    int drawn = 0;
    std::vector<std::string> shots{shot.string()};
    for (const auto& later : report["shots"])
        shots.push_back(later.get<std::string>());
    ASSERT_EQ(shots.size(), 4u) << played.out;
    for (const std::string& path : shots) {
        const render::Image stage = Read(path);
        ASSERT_EQ(stage.width, kWidth);
        EXPECT_EQ(stage.At(2, 2) & 0xFFFFFF, 0xF0C040u);
        int inShot = 0;
        for (std::uint32_t pixel : stage.pixels)
            inShot += near(pixel, 0x30A030) || near(pixel, 0xC04020);
        drawn = std::max(drawn, inShot);
    }
    EXPECT_GT(drawn, kWidth * kHeight / 40);
}

// One picture per frame, each what render draws for that frame.
TEST_F(PublishClients, FramesAreTheRenderedFrames)
{
    const fs::path doc = SaveMovingDocument();
    const fs::path frames = m_Folder / "frames";
    fs::create_directories(frames / "named");
    for (const char* format : {"png", "bmp", "jpg"}) {
        const ProgramRun run =
            Pellwick({"export", doc.string(), "--frames", (frames / format).string(), "--format", format});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        int count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(frames / format))
            ++count;
        EXPECT_EQ(count, kFrames) << format;
    }
    // Numbered on from a chosen first picture.
    const ProgramRun named = Pellwick({"export", doc.string(), "--frames", (frames / "named" / "shot12.png").string()});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_TRUE(SamePixels(Read(frames / "named" / "shot14.png"), Rendered(doc, 3)));
    EXPECT_TRUE(fs::exists(frames / "named" / "shot18.png"));
    EXPECT_FALSE(fs::exists(frames / "named" / "shot19.png"));
    for (int n : {1, 3, kFrames}) {
        const render::Image rendered = Rendered(doc, n);
        const std::string name = "capture0000" + std::to_string(n);
        EXPECT_TRUE(SamePixels(Read(frames / "png" / (name + ".png")), rendered)) << n;
        EXPECT_TRUE(SamePixels(Read(frames / "bmp" / (name + ".bmp")), rendered)) << n;
        EXPECT_GT(Psnr(Read(frames / "jpg" / (name + ".jpg")), rendered), 30.0) << n;
    }
}

// ffprobe reads each video with the movie's frame count, rate and size, and
// ffmpeg's decoding of a frame matches the rendered frame.
TEST_F(PublishClients, VideosReadByFfmpeg)
{
    for (const char* program : {"ffprobe", "ffmpeg"})
        if (const std::string missing = Missing(program); !missing.empty())
            PELLWICK_CLIENT_MISSING(missing);
    const fs::path doc = SaveMovingDocument();
    struct Video { const char* option; const char* file; const char* codec; const char* expected; double psnr; };
    for (const Video& v : {Video{"--avi", "mjpeg.avi", "", "mjpeg", 30}, {"--avi", "mpeg4.avi", "mpeg4", "mpeg4", 25},
                           {"--mp4", "movie.mp4", "", "h264", 25}}) {
        std::vector<std::string> args{"export", doc.string(), v.option, (m_Folder / v.file).string()};
        if (*v.codec)
            args.insert(args.end(), {"--codec", v.codec});
        const ProgramRun run = Pellwick(args);
        ASSERT_EQ(run.exitCode, 0) << v.file << run.err;
        const nlohmann::json stream = Probe(m_Folder / v.file);
        EXPECT_EQ(stream.value("codec_name", ""), v.expected) << v.file;
        EXPECT_EQ(stream.value("width", 0), kWidth) << v.file;
        EXPECT_EQ(stream.value("height", 0), kHeight) << v.file;
        EXPECT_EQ(stream.value("r_frame_rate", ""), std::to_string(kRate) + "/1") << v.file;
        EXPECT_EQ(stream.value("nb_read_frames", ""), std::to_string(kFrames)) << v.file;
        for (int n : {1, 4, kFrames})
            EXPECT_GT(Psnr(Decoded(m_Folder / v.file, n), Rendered(doc, n)), v.psnr) << v.file << " frame " << n;
    }
}

// ImageMagick's identify sees one image per frame with the delay of the
// frame rate, and each frame matches the rendered one.
TEST_F(PublishClients, AnimatedGifReadByImageMagick)
{
    for (const char* program : {"identify", "convert"})
        if (const std::string missing = Missing(program); !missing.empty())
            PELLWICK_CLIENT_MISSING(missing);
    const fs::path doc = SaveMovingDocument();
    const fs::path gif = m_Folder / "movie.gif";
    const ProgramRun run = Pellwick({"export", doc.string(), "--gif", gif.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ProgramRun identify = RunProgram("/usr/bin/env", {"identify", "-format", "%T %s %wx%h\n", gif.string()});
    ASSERT_EQ(identify.exitCode, 0) << identify.err;
    std::string expected;
    for (int i = 0; i < kFrames; ++i)
        expected += "10 " + std::to_string(i) + " 320x240\n";  // 10 frames a second: 10 hundredths
    EXPECT_EQ(identify.out, expected);
    for (int n : {1, 4, kFrames}) {
        const fs::path png = m_Folder / ("gif" + std::to_string(n) + ".png");
        ASSERT_EQ(RunProgram("/usr/bin/env", {"convert", gif.string() + "[" + std::to_string(n - 1) + "]", png.string()})
                      .exitCode,
                  0);
        EXPECT_GT(Psnr(Read(png), Rendered(doc, n)), 25.0) << n;
    }
}

// A folder receives the three variants from one set of frames; each keeps
// every frame (the optimised ones once coalesced), the chosen delay and
// loop count.
TEST_F(PublishClients, AnimatedGifVariantsWithTheirOptions)
{
    for (const char* program : {"identify", "convert"})
        if (const std::string missing = Missing(program); !missing.empty())
            PELLWICK_CLIENT_MISSING(missing);
    const fs::path doc = SaveMovingDocument();
    const fs::path folder = m_Folder / "gifs";
    fs::create_directory(folder);
    const ProgramRun run =
        Pellwick({"export", doc.string(), "--gif", folder.string(), "--delay", "250", "--loops", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"animate_using_optimize.gif", "animate_using_optimizeplus.gif", "animate_bestquality.gif"}) {
        const fs::path gif = folder / name;
        const ProgramRun delays = RunProgram("/usr/bin/env", {"identify", "-format", "%T\n", gif.string()});
        ASSERT_EQ(delays.exitCode, 0) << name << delays.err;
        std::string expected;
        for (int i = 0; i < kFrames; ++i)
            expected += "25\n";  // 250 ms in hundredths
        EXPECT_EQ(delays.out, expected) << name;
        const ProgramRun verbose = RunProgram("/usr/bin/env", {"identify", "-verbose", gif.string() + "[0]"});
        EXPECT_NE(verbose.out.find("Iterations: 3"), std::string::npos) << name;
        const fs::path png = m_Folder / (std::string(name) + "-4.png");
        ASSERT_EQ(RunProgram("/usr/bin/env", {"convert", gif.string(), "-coalesce", "-delete", "0-2,4-6", png.string()})
                      .exitCode,
                  0);
        EXPECT_GT(Psnr(Read(png), Rendered(doc, 4)), 25.0) << name;
    }
}

// The loops chosen are the times the animation plays, as gifsicle reads
// the loop extension: none for one play, N - 1 repeats for N, 0 for ever.
TEST_F(PublishClients, AnimatedGifLoopCounts)
{
    if (const std::string missing = Missing("gifsicle"); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const fs::path doc = SaveMovingDocument();
    for (const auto& [loops, expected] : {std::pair{"0", "loop forever"}, std::pair{"1", ""},
                                          std::pair{"3", "loop count 2"}, std::pair{"10", "loop count 9"}}) {
        const fs::path gif = m_Folder / (std::string("loops") + loops + ".gif");
        const ProgramRun run = Pellwick({"export", doc.string(), "--gif", gif.string(), "--loops", loops});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const ProgramRun info = RunProgram("/usr/bin/env", {"gifsicle", "--info", gif.string()});
        ASSERT_EQ(info.exitCode, 0) << info.err;
        EXPECT_NE(info.out.find(std::to_string(kFrames) + " images"), std::string::npos) << info.out;
        if (*expected)
            EXPECT_NE(info.out.find(expected), std::string::npos) << loops << info.out;
        else
            EXPECT_EQ(info.out.find("\n  loop "), std::string::npos) << loops << info.out;
    }
}

// An MP3 sound's preview: swf-parser reads the sound defined and started in
// the one frame, and the page shows a player 5 stage of 200 by 100 on white
// in Chromium through the Ruffle web player.
TEST_F(PublishClients, AnMp3SoundsPreviewPageShowsItsOneFrameMovie)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    BuildMovingDocument();
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    const fs::path play = m_Folder / "play";
    CRegistry().WriteString("Software\\Pellwick", "PlayFolder", play.c_str());
    const fs::path song = m_Folder / "song.mp3";
    sound_files::Write(song, sound_files::Mp3Frames(40));
    CMP3Sound sound(song.string());
    const publish::PlayResult written = publish::PlaySoundInBrowser(m_Doc, sound, false);
    ASSERT_TRUE(written.ok) << written.problem << m_Messages.LastText();

    const clients::ParseResult parsed = clients::ParseSwf(play / "~player.swf");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(clients::TagTypes(parsed),
              (std::vector<std::string>{"SetBackgroundColor", "DefineSceneAndFrameLabelData", "DefineSound",
                                        "StartSound", "ShowFrame"}));
    for (const nlohmann::json& tag : parsed.movie["tags"]) {
        if (tag["type"] == "DefineSound") {
            EXPECT_EQ(tag["id"], 1) << tag.dump().substr(0, 200);
        }
        if (tag["type"] == "StartSound") {
            EXPECT_EQ(tag["soundId"], 1) << tag.dump();
        }
    }

    const clients::ProcessResult played = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page", written.pagePath,
         "--frames", "2"},
        120);
    const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << played.out << played.err;
    EXPECT_TRUE(report["ok"].get<bool>()) << played.out;
    const nlohmann::json& player = report["player"];
    EXPECT_EQ(player["width"], 200);
    EXPECT_EQ(player["height"], 100);
    EXPECT_EQ(player["metadata"]["swfVersion"], 5);
    EXPECT_EQ(player["metadata"]["numFrames"], 1);
    EXPECT_EQ(player["metadata"]["backgroundColor"], "#FFFFFF");
}

// Library media of an ActionScript 1/2 movie that only a script uses: the
// sound and the picture are defined once each (the frame that plays the
// same sound file takes the library's definition) and named in the asset
// table, so the Ruffle player attaches both by their linkage names.
TEST_F(PublishClients, LibrarySoundsAndBitmapsAreAttachedByTheirLinkageNames)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    const fs::path wav = m_Folder / "boom.wav";
    // One second of 16-bit mono at 11,025 Hz.
    sound_files::Write(wav, sound_files::Wav(1, 11025, 16, sound_files::Bytes(22050, 0x20)));
    auto* librarySound = new CWavSound(wav.string());
    librarySound->m_strLinkage = "boom";
    auto* soundEntry = new CLibSound(librarySound);
    soundEntry->OwnItem();
    ASSERT_EQ(m_Doc.AddLibSound(soundEntry), 1);
    auto* frameSound = new CWavSound(wav.string());
    Main().AddSound(frameSound);
    m_Doc.GetKeyFrame(1)->AddSound(frameSound);

    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 12, 7, false));
    for (std::uint32_t& pixel : picture.pixels)
        pixel = 0xFF2080C0;
    const fs::path png = m_Folder / "pic.png";
    ASSERT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
    auto* libraryBitmap = new CDavBitmap(png.string());
    libraryBitmap->m_strLinkage = "pic";
    auto* bitmapEntry = new CLibBitmap(libraryBitmap);
    bitmapEntry->OwnItem();
    ASSERT_EQ(m_Doc.AddLibBitmap(bitmapEntry), 1);
    // A picture whose file is gone is defined nowhere, so it is not named.
    auto* goneBitmap = new CDavBitmap((m_Folder / "gone.png").string());
    goneBitmap->m_strLinkage = "gone";
    auto* goneEntry = new CLibBitmap(goneBitmap);
    goneEntry->OwnItem();
    ASSERT_EQ(m_Doc.AddLibBitmap(goneEntry), 1);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "var s = new Sound(); s.attachSound(\"boom\"); trace(\"sound \" + s.duration);"
        "var b = flash.display.BitmapData.loadBitmap(\"pic\"); trace(\"bitmap \" + b.width + \"x\" + b.height);"));

    const fs::path swf = m_Folder / "library.swf";
    const SwfExportResult exported = publish::ExportSwf(m_Doc, swf.string(), 1, 1);
    ASSERT_TRUE(exported.ok) << exported.problem << m_Messages.LastText();
    // A second export gives the same ids again, nothing left from the first.
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok);

    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<int> soundIds, startedIds;
    std::map<std::string, int> assets;
    for (const nlohmann::json& tag : parsed.movie["tags"]) {
        if (tag["type"] == "DefineSound")
            soundIds.push_back(tag["id"].get<int>());
        if (tag["type"] == "StartSound")
            startedIds.push_back(tag["soundId"].get<int>());
        if (tag["type"] == "ExportAssets")
            for (const nlohmann::json& asset : tag["assets"])
                assets[asset["name"].get<std::string>()] = asset["id"].get<int>();
    }
    ASSERT_EQ(soundIds.size(), 1u) << "the frame's use of boom.wav defines nothing more";
    EXPECT_EQ(assets["boom"], soundIds[0]);
    EXPECT_EQ(startedIds, std::vector<int>{soundIds[0]});
    EXPECT_GT(assets["pic"], 0);
    EXPECT_EQ(assets.count("gone"), 0u);

    clients::RuffleOptions options;
    options.frames = 2;
    options.traces = 2;
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    ASSERT_EQ(played.traces.size(), 2u) << played.report;
    EXPECT_EQ(played.traces[0].rfind("sound ", 0), 0u) << played.traces[0];
    EXPECT_NEAR(std::atof(played.traces[0].c_str() + 6), 1000.0, 5.0) << played.traces[0];
    EXPECT_EQ(played.traces[1], "bitmap 12x7");
}

// A blend mode chosen for a definition reaches the player: the hexagon drawn
// "Difference" over the stage shows |background - fill| per channel, while
// the stage around it keeps its colour.
TEST_F(PublishClients, BlendModeShowsInThePlayer)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    CShapeParent* hexagon = nullptr;
    for (int i = 0; i < Main().GetShapeParentCount(); ++i)
        if (CShapeParent* p = Main().GetShapeParent(i); p && p->Name() == "hexagon")
            hexagon = p;
    ASSERT_NE(hexagon, nullptr);
    auto shot = [&](int mode, const char* name) {
        hexagon->SetBlendMode(mode);
        const fs::path swf = m_Folder / (std::string(name) + ".swf");
        EXPECT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok) << m_Messages.LastText();
        clients::RuffleOptions options;
        options.screenshot = m_Folder / (std::string(name) + ".png");
        const clients::RuffleResult played = clients::RunRuffle(swf, options);
        EXPECT_TRUE(played.ran) << played.report;
        return Read(played.screenshot);
    };
    const render::Image normal = shot(1, "normal");
    const render::Image difference = shot(7, "difference");
    ASSERT_EQ(normal.width, kWidth);
    ASSERT_EQ(difference.width, kWidth);
    auto rgb = [](const render::Image& image, int x, int y) {
        const std::uint32_t p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
        return std::array<int, 3>{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                                  static_cast<int>(p & 0xFF)};
    };
    auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
        return std::abs(a[0] - b[0]) <= 8 && std::abs(a[1] - b[1]) <= 8 && std::abs(a[2] - b[2]) <= 8;
    };
    // The hexagon moves, and the two pictures need not catch it at one
    // place: each is searched for an inside pixel of its colour, away from
    // the edge.
    auto inside = [&](const render::Image& image, std::array<int, 3> colour) {
        for (int y = 0; y + 6 < image.height; ++y)
            for (int x = 0; x + 6 < image.width; ++x)
                if (near(rgb(image, x, y), colour) && near(rgb(image, x + 6, y + 6), colour))
                    return true;
        return false;
    };
    ASSERT_TRUE(inside(normal, {0x30, 0xA0, 0x30})) << "the hexagon shows in the normal drawing";
    EXPECT_FALSE(inside(normal, {0xC0, 0x20, 0x10})) << "nothing of the difference colour without the mode";
    EXPECT_TRUE(inside(difference, {0xC0, 0x20, 0x10})) << "the hexagon shows |background - fill|";
    EXPECT_EQ(rgb(normal, 2, 2), rgb(difference, 2, 2)) << "the stage around keeps its colour";
}

// A library clip named in an ActionScript 1/2 document is attached by that
// name in the player.
TEST_F(PublishClients, LibraryClipIsAttachedByItsLinkageName)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    BuildMovingDocument();
    m_Doc.m_SwfVersion = 8;
    auto* movie = new CZevMovie;
    movie->SetDocument(&m_Doc);
    movie->m_IsMainMovie = 0;
    movie->m_Description = "Hero";
    movie->SetKeyFrameCount(1);
    movie->AppendNewKeyFrame();
    movie->SetLinkageOrClassName(m_Doc, "hero");
    ASSERT_TRUE(m_Doc.AddLibMovieClip(new CLibMovieClip(movie), true));
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "var m = attachMovie(\"hero\", \"h\", 5); trace(typeof m); trace(h == m);"));
    const fs::path swf = m_Folder / "attach.swf";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, swf.string(), 1, 1).ok) << m_Messages.LastText();
    clients::RuffleOptions options;
    options.traces = 2;
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    EXPECT_EQ(played.traces, (std::vector<std::string>{"movieclip", "true"})) << played.report;
}

// A saved still clip with a growing blur and bitmap caching, exported by the
// command: every placement carries the blur at its own time and the cache
// flag, and the player sees the blur grow on the clip (a filtered clip is
// cached whatever the flag, so the player cannot tell the flag).
TEST_F(PublishClients, ASavedClipsGrowingBlurAndBitmapCacheReachThePlayer)
{
    m_Doc.m_SwfVersion = 8;
    m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* clip = AddClip(Main(), "Glow", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0);
    auto* blur = new CBlurFilter;
    blur->m_nBlurX = blur->m_nBlurY = 20;
    blur->m_BlurXSchedule = blur->m_BlurYSchedule = "#20|0#100|100";
    clip->AddFilterEffectV8(blur);
    clip->m_bBcFlag = 1;
    for (int k = 0; k < 2; ++k)
        Place<CSpriteByFrame>(clip, k, 300, 200);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "function look() {\r\n  trace(Glow.filters[0].blurX);\r\n}\r\n"
        "look();\r\nthis.onEnterFrame = look;"));
    m_Doc.GetKeyFrame(1)->AddAction(new CActionScripting("stop();"));
    const fs::path swf = m_Folder / "glow.swf";
    const clients::ParseResult parsed = SaveAndExport(swf);
    ASSERT_TRUE(parsed.ok);
    std::vector<double> blurs;
    for (const auto& tag : parsed.movie["tags"])
        if (tag["type"] == "PlaceObject") {
            ASSERT_TRUE(tag.contains("filters") && tag["filters"].size() == 1) << tag;
            blurs.push_back(tag["filters"][0]["blurX"]["epsilons"].get<double>() / 65536.0);
            EXPECT_EQ(tag.value("bitmapCache", false), true) << tag;
        }
    ASSERT_EQ(blurs.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(blurs[static_cast<size_t>(i)], 4.0 + 16.0 * i / 3, 1e-3) << i;
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    clients::RuffleOptions options;
    options.traces = 4;
    options.frames = 6;
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    ASSERT_GE(played.traces.size(), 4u) << played.report;
    EXPECT_EQ(std::vector<std::string>(played.traces.begin(), played.traces.begin() + 4),
              (std::vector<std::string>{"4", "9.33332824707031", "14.6666564941406", "20"}))
        << played.report;
}

// A saved document's scroll bars with and without borders, exported by the
// command.
TEST_F(PublishClients, ASavedScrollBarsBordersShrinkItsKnobAndTrack)
{
    for (const auto& c : kScrollBarBorderCases)
        SetScrollBarBorders(*AddScrollingField(), c);
    const fs::path swf = m_Folder / "bars.swf";
    const clients::ParseResult parsed = SaveAndExport(swf);
    ASSERT_TRUE(parsed.ok);
    ExpectScrollBarBorders(parsed.movie["tags"]);
}
