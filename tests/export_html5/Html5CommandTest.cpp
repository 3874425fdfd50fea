// pellwick export --html5: what it writes and what it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/RunProgram.h"
#include "../support/SoundFiles.h"
#include "../support/TestFolder.h"
#include "ExportFixture.h"
#include "effects/CssSets.h"
#include "export/html5/script/CssAnimations.h"
#include "media/VideoWriter.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/sound/SwfSound.h"
#include "platform/Folders.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

int RunExport(const std::string& args, std::string& out, const std::string& env = "")
{
    out.clear();
    FILE* pipe = popen((env + "'" PELLWICK_PROGRAM "' export " + args + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Html5Command, WritesThePageItsScriptAndTheRuntime)
{
    const fs::path folder = platform::TempFolder() / "html5-command";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string out;
    ASSERT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (folder / "hello.html").string() + "'", out), 0)
        << out;
    for (const char* name : {"hello.html", "hello.js", "movieclip.min.js", "tweenx.min.js", "vornjs.min.js"})
        EXPECT_TRUE(fs::exists(folder / name)) << name << "\n" << out;
    EXPECT_NE(out.find("wrote " + (folder / "hello.html").string()), std::string::npos) << out;
    std::ifstream page(folder / "hello.html");
    const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<script type=\"text/javascript\" src=\"hello.js\"></script>"), std::string::npos);
    EXPECT_NE(html.find("<canvas id=\"canvas1\""), std::string::npos);
    fs::remove_all(folder);
}

TEST(Html5Command, RefusesBadArgumentsAndTargets)
{
    const fs::path folder = platform::TempFolder() / "html5-command-bad";
    fs::remove_all(folder);
    fs::create_directories(folder / "taken.html");
    std::string out;
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 --style sideways -o '" + (folder / "a.html").string() + "'",
                  out),
              2);
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5", out), 2);
    // A folder where the page would go: nothing is written.
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (folder / "taken.html").string() + "'", out), 1)
        << out;
    EXPECT_FALSE(fs::exists(folder / "movieclip.min.js"));
    fs::remove_all(folder);
}

// The export settings the user's settings give every document at start-up
// (here: the runtime in the subfolder "scripts", the script inside the
// page) shape the page the command writes, as they shape the window's
// export.
TEST(Html5Command, FollowsTheUsersExportSettings)
{
    const fs::path root = platform::TempFolder() / "html5-command-settings";
    fs::remove_all(root);
    fs::create_directories(root / "config/pellwick");
    fs::create_directories(root / "out");
    std::ofstream(root / "config/pellwick/registry.reg")
        << "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Pellwick]\r\n"
           "\"nHtml5UseSubdir\"=dword:00000001\r\n\"sHtml5Subdir\"=\"scripts\"\r\n"
           "\"bLoadJavascript\"=dword:00000000\r\n";
    std::string out;
    ASSERT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (root / "out/hello.html").string() + "'",
                        out, "XDG_CONFIG_HOME='" + (root / "config").string() + "' "),
              0)
        << out;
    EXPECT_NE(out.find("and the javascript and css files are in subdirectory scripts."), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "out/scripts/movieclip.min.js")) << out;
    EXPECT_FALSE(fs::exists(root / "out/movieclip.min.js")) << out;
    EXPECT_FALSE(fs::exists(root / "out/hello.js")) << out;
    EXPECT_FALSE(fs::exists(root / "out/scripts/hello.js")) << out;
    std::ifstream page(root / "out/hello.html");
    const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("src=\"scripts/movieclip.min.js\""), std::string::npos) << html.substr(0, 2000);
    EXPECT_EQ(html.find("src=\"hello.js\""), std::string::npos);
    // A subfolder the dialog would refuse, set by hand, leads nowhere outside
    // the page's folder: nothing is written.
    fs::remove_all(root / "out");
    fs::create_directories(root / "out");
    std::ofstream(root / "config/pellwick/registry.reg")
        << "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Pellwick]\r\n"
           "\"nHtml5UseSubdir\"=dword:00000001\r\n\"sHtml5Subdir\"=\"../up\"\r\n";
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (root / "out/hello.html").string() + "'",
                        out, "XDG_CONFIG_HOME='" + (root / "config").string() + "' "),
              1)
        << out;
    EXPECT_TRUE(fs::is_empty(root / "out")) << out;
    EXPECT_FALSE(fs::exists(root / "up")) << out;
    fs::remove_all(root);
}

// A program folder whose runtime lacks one published library: the export
// fails naming it and writes no page, where before the page came out blank.
TEST(Html5Command, FailsWhenTheRuntimeIsIncomplete)
{
    const fs::path root = platform::TempFolder() / "html5-command-runtime";
    // Each library in its folder of the runtime; the tween library's message has no full stop.
    // The slide show's loading picture lies with the slider's other pictures.
    const struct {
        const char* lacking;
        const char* told;
        const char* document;
        const char* style;
    } cases[] = {
        {"Javascripts for HTML/CreateJS/easeljs.min.js",
         "Can't find easeljs.min.js in Javascripts for HTML\\CreateJS folder.", PELLWICK_EXAMPLES "/hello.zev", ""},
        {"Javascripts for HTML/CreateJS/tweenx.min.js",
         "Can't find tweenx.min.js in Javascripts for HTML\\CreateJS folder", PELLWICK_EXAMPLES "/hello.zev", ""},
        {"Bin/Jssor/loading gifs/loading5.gif", "Can't find loading5.gif in bin\\jssor\\loading gifs folder.",
         PELLWICK_TEST_DATA "/document/components.zev", " --style slideshow"},
    };
    for (const auto& [lacking, told, document, style] : cases) {
        SCOPED_TRACE(lacking);
        fs::remove_all(root);
        fs::create_directories(root / "out");
        fs::copy(platform::ProgramFolder(), root / "home", fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(root / "home" / lacking));
        std::string out;
        EXPECT_EQ(RunExport("'" + std::string(document) + "' --html5 -o '" + (root / "out/hello.html").string() + "'" +
                                style,
                            out, "PELLWICK_HOME='" + (root / "home").string() + "' "),
                  1)
            << out;
        EXPECT_NE(out.find(told), std::string::npos) << out;
        if (std::string(lacking).find("tweenx") != std::string::npos)
            EXPECT_EQ(out.find(std::string(told) + "."), std::string::npos) << out;
        EXPECT_TRUE(fs::is_empty(root / "out")) << out;
    }
    fs::remove_all(root);
}

// A page's picture, sound and video are copied beside it only when they
// decode as one: a key, random bytes or a cut picture named as a medium
// fail the export by name and leave the folder empty. A medium from outside
// the document's folder is copied and named in the report.
class Html5Media : public ExportFixture {
protected:
    Html5Media() : m_Root(OwnTestFolder(platform::TempFolder() / "html5-media"))
    {
        fs::create_directories(m_Root / "doc");
        fs::create_directories(m_Root / "secret");
        render::Image image;
        render::AllocateImage(image, 16, 16, false);
        std::string png;
        render::EncodePng(image, png);
        Put("doc/good.png", png);
        Put("secret/good.png", png);
        Put("doc/cut.png", png.substr(0, png.size() / 2));
        Put("secret/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
        std::string noise;
        for (unsigned v = 12345; noise.size() < 4096; v = v * 1103515245 + 12345)
            noise += static_cast<char>(v >> 16);
        for (const char* name : {"doc/noise.png", "doc/noise.mp3", "doc/noise.mp4"})
            Put(name, noise);
        media::VideoWriter video;
        EXPECT_TRUE(video.Open((m_Root / "doc/clip.mp4").string(), media::VideoContainer::Mp4,
                               media::DefaultVideoCodec(media::VideoContainer::Mp4), 16, 16, 10))
            << video.Problem();
        const std::vector<std::uint32_t> frame(16 * 16, 0x2040C0);
        for (int i = 0; i < 3; ++i)
            video.WriteFrame(frame.data(), 16);
        EXPECT_TRUE(video.Finish()) << video.Problem();
        sound_files::Write(m_Root / "doc/beep.wav", sound_files::Wav(1, 22050, 16, sound_files::Bytes(2000, 0x20)));
        sound_files::Write(m_Root / "doc/silent.wav", sound_files::Wav(1, 22050, 16, {}));
    }
    ~Html5Media() override { fs::remove_all(m_Root); }

    void Put(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_Root / name, std::ios::binary) << bytes;
    }

    // The document with a square filled with `picture`, `sound` on its first
    // frame and a media player of `video`, exported into a new folder.
    ProgramRun Export(const std::string& picture, const std::string& sound, const std::string& video = "doc/clip.mp4")
    {
        auto* bitmap = new CDavBitmap((m_Root / picture).string());
        Main().AddShapeBitmap(bitmap);
        NSidedShape* square = Definition(Main(), "square");
        Polygon(Main(), square, 0, 300, 250, 4, 40, 0);
        square->SetFillBitmap(bitmap);
        auto* wav = new CWavSound((m_Root / sound).string());
        Main().AddSound(wav);
        m_Doc.GetKeyFrame(0)->AddSound(wav);
        auto item = std::make_unique<CPlayerItem>();
        item->SetFile((m_Root / video).string());
        PlacePlayer()->AddPlayerItem(std::move(item));
        EXPECT_EQ(m_Doc.OnSaveDocument((m_Root / "doc/movie.zev").string()), 1) << m_Messages.LastText();
        fs::remove_all(m_Root / "out");
        fs::create_directories(m_Root / "out");
        return RunProgram(PELLWICK_PROGRAM, {"export", (m_Root / "doc/movie.zev").string(), "--html5", "-o",
                                             (m_Root / "out/page.html").string()});
    }

    // A media player of 100 by 80 on the first key frame.
    CShapeMediaPlayer* PlacePlayer()
    {
        auto* player = new CShapeMediaPlayer("player");
        Main().AddShapeParent(player);
        auto* placed = new CMediaPlayerByFrame;
        placed->SetShape(player);
        placed->m_Width = 100;
        placed->m_Height = 80;
        m_Doc.GetKeyFrame(0)->AddShape(placed);
        return player;
    }

    fs::path m_Root;
};

struct MediaCase {
    const char* name;
    const char* picture;
    const char* sound;
    const char* video;
    // What the refusal names; none when the export succeeds.
    const char* refused;
};

void PrintTo(const MediaCase& c, std::ostream* out) { *out << c.name; }

class Html5MediaCases : public Html5Media, public ::testing::WithParamInterface<MediaCase> {};

TEST_P(Html5MediaCases, OnlyMediaThatDecodeAreCopied)
{
    const MediaCase& c = GetParam();
    const ProgramRun run = Export(c.picture, c.sound, c.video);
    if (!*c.refused) {
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (const char* name : {"good.png", "beep.wav", "clip.mp4"})
            EXPECT_TRUE(fs::exists(m_Root / "out" / name)) << name;
        EXPECT_EQ(run.err.find("outside"), std::string::npos) << run.err;
        return;
    }
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find((m_Root / c.refused).string() + " beside the page"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(m_Root / "out"));
}

INSTANTIATE_TEST_SUITE_P(Media, Html5MediaCases,
                         ::testing::Values(
                             MediaCase{"Good", "doc/good.png", "doc/beep.wav", "doc/clip.mp4", ""},
                             MediaCase{"Key", "secret/id_rsa", "doc/beep.wav", "doc/clip.mp4", "secret/id_rsa"},
                             MediaCase{"NoisePicture", "doc/noise.png", "doc/beep.wav", "doc/clip.mp4",
                                       "doc/noise.png"},
                             MediaCase{"CutPicture", "doc/cut.png", "doc/beep.wav", "doc/clip.mp4", "doc/cut.png"},
                             MediaCase{"NoiseSound", "doc/good.png", "doc/noise.mp3", "doc/clip.mp4", "doc/noise.mp3"},
                             MediaCase{"SilentSound", "doc/good.png", "doc/silent.wav", "doc/clip.mp4",
                                       "doc/silent.wav"},
                             MediaCase{"NoiseVideo", "doc/good.png", "doc/beep.wav", "doc/noise.mp4", "doc/noise.mp4"}),
                         [](const ::testing::TestParamInfo<MediaCase>& info) { return info.param.name; });

TEST_F(Html5Media, AMediumFromOutsideTheDocumentsFolderIsNamed)
{
    const ProgramRun run = Export("secret/good.png", "doc/beep.wav");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(m_Root / "out/good.png"));
    EXPECT_NE(run.err.find("copied from outside the document's folder: " + (m_Root / "secret/good.png").string()),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("beep.wav"), std::string::npos) << run.err;
}

// A new media player has no video yet: the page has no element for it, and
// the export does not call it missing.
TEST_F(Html5Media, APlayerWithNothingToPlayIsNotReportedMissing)
{
    PlacePlayer();
    ASSERT_EQ(m_Doc.OnSaveDocument((m_Root / "doc/movie.zev").string()), 1) << m_Messages.LastText();
    fs::create_directories(m_Root / "out");
    for (const char* style : {"keyframes", "pages"}) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", (m_Root / "doc/movie.zev").string(), "--html5",
                                                             "--style", style, "-o", (m_Root / "out/page.html").string()});
        EXPECT_EQ(run.exitCode, 0) << style << ": " << run.err;
        EXPECT_EQ(run.err.find("not exported"), std::string::npos) << style << ": " << run.err;
    }
}

// The CSS effects' style libraries come from the program's effects folder,
// each kept there as NAME/NAME; at the first one missing the export stops
// by name, the ones before it copied.
TEST_F(Html5Media, CssEffectLibrariesAreCopiedFromTheEffectsFolder)
{
    auto* bitmap = new CDavBitmap((m_Root / "doc/good.png").string());
    Main().AddShapeBitmap(bitmap);
    NSidedShape* square = Definition(Main(), "square");
    Polygon(Main(), square, 0, 300, 250, 4, 40, 0);
    square->SetFillBitmap(bitmap);
    square->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
    square->AddCssEffect(new CCSSEffectParameters("shake", "shake.css"));
    ASSERT_EQ(m_Doc.OnSaveDocument((m_Root / "doc/movie.zev").string()), 1) << m_Messages.LastText();
    const fs::path home = m_Root / "home", effects = home / "CSS3 Animation Effects";
    fs::copy(platform::ProgramFolder(), home, fs::copy_options::recursive);
    ASSERT_TRUE(fs::is_regular_file(effects / "animate.min.css" / "animate.min.css"));
    for (const bool withShake : {true, false}) {
        SCOPED_TRACE(withShake ? "both there" : "shake missing");
        fs::remove_all(effects / "shake.css");
        if (withShake) {
            fs::create_directories(effects / "shake.css");
            Put("home/CSS3 Animation Effects/shake.css/shake.css", ".shake { color: red; }\n");
        }
        fs::remove_all(m_Root / "out");
        fs::create_directories(m_Root / "out");
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"export", (m_Root / "doc/movie.zev").string(), "--html5", "-o",
                                          (m_Root / "out/page.html").string()},
                       {{"PELLWICK_HOME", home.string()}});
        if (withShake) {
            ASSERT_EQ(run.exitCode, 0) << run.err;
            std::ifstream copied(m_Root / "out/animate.min.css", std::ios::binary), kept(
                effects / "animate.min.css" / "animate.min.css", std::ios::binary);
            const std::string copiedText(std::istreambuf_iterator<char>(copied), {}),
                keptText(std::istreambuf_iterator<char>(kept), {});
            EXPECT_TRUE(!keptText.empty() && copiedText == keptText) << run.err;
            EXPECT_TRUE(fs::exists(m_Root / "out/shake.css"));
            std::ifstream page(m_Root / "out/page.html");
            const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
            for (const char* name : {"animate.min.css", "shake.css"})
                EXPECT_NE(html.find("<link rel=\"stylesheet\" href=\"" + std::string(name) + "\" />"),
                          std::string::npos)
                    << name;
        } else {
            // The command's files come together or not at all.
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_NE(run.err.find("Can't find shake.css\\shake.css in CSS3 Animation Effects folder."),
                      std::string::npos)
                << run.err;
            EXPECT_TRUE(fs::is_empty(m_Root / "out"));
        }
    }
    // The copy itself goes in order and stops at the missing one.
    const char* old = std::getenv("PELLWICK_HOME");
    const std::string kept = old ? old : "";
    setenv("PELLWICK_HOME", home.c_str(), 1);
    std::vector<std::string> written;
    std::string problem;
    EXPECT_FALSE(html5::CopyCss3AnimationFiles((m_Root / "out").string(), "", {"animate.min.css", "shake.css", "animate.css"},
                                               written, problem));
    if (old)
        setenv("PELLWICK_HOME", kept.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    EXPECT_EQ(problem, "Can't find shake.css\\shake.css in CSS3 Animation Effects folder.");
    EXPECT_EQ(written, std::vector<std::string>{(m_Root / "out/animate.min.css").string()});
    EXPECT_FALSE(fs::exists(m_Root / "out/animate.css"));
}

}  // namespace

// The style sheets of CSS effects go beside the runtime in their order; one
// the program lacks is named and ends the copy, the ones before it copied.
TEST(Html5Command, AMissingCss3EffectEndsTheCopyAfterTheOnesBefore)
{
    const fs::path folder = platform::TempFolder() / "html5-css3-copy";
    fs::remove_all(folder);
    fs::create_directories(folder / "js");
    std::vector<std::string> written;
    std::string problem;
    EXPECT_FALSE(html5::CopyCss3AnimationFiles(folder.string(), "js", {"animate.min.css", "shake.css", "animate.css"},
                                               written, problem));
    EXPECT_EQ(problem, "Can't find shake.css\\shake.css in CSS3 Animation Effects folder.");
    EXPECT_TRUE(fs::is_regular_file(folder / "js" / "animate.min.css"));
    EXPECT_FALSE(fs::exists(folder / "js" / "animate.css"));
    EXPECT_EQ(written, std::vector<std::string>{(folder / "js" / "animate.min.css").string()});
}
