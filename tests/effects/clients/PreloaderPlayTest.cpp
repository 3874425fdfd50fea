// A saved document with a gradient bar preloader, exported by the program
// and played in Ruffle: the preloader's two frames come first, then the
// movie plays, and a go-to action of the movie still lands on its key frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "RuffleHarness.h"
#include "effects/Preloaders.h"
#include "model/action/ActionKinds.h"
#include "platform/Folders.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

class PreloaderPlay : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingPlayer(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    }
};

TEST_F(PreloaderPlay, TheMovieStartsAfterTheGradientBar)
{
    m_Doc.m_CompressSwf = 0;
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("trace(\"start \" + _currentframe + \" \" + perc);"));
    m_Doc.GetKeyFrame(0)->AddAction(new CGoToFrame(true, true, false, false, 2));
    m_Doc.GetKeyFrame(1)->AddAction(new CActionScripting("trace(\"skipped\");"));
    m_Doc.GetKeyFrame(2)->AddAction(new CActionScripting("trace(\"third \" + _currentframe);"));
    auto bar = std::make_unique<CTolvanePreloader>();
    bar->m_Display = 1;
    for (int i = 0; i < 2; ++i) {
        auto band = std::make_unique<CFilterGradientBand>();
        band->m_Color = i ? 0xFFFFFF : 0x353535;
        band->m_Position = static_cast<float>(i);
        bar->AddFirstGradientBand(std::move(band));
        auto outer = std::make_unique<CFilterGradientBand>();
        outer->m_Color = 0xE0D0D0;
        outer->m_Position = static_cast<float>(i);
        bar->AddSecondGradientBand(std::move(outer));
    }
    m_Doc.SetPreloaderEffect(std::move(bar));

    const fs::path doc = clients::ClientOutput("effects", "preloader/bar.zev");
    const fs::path swf = doc.parent_path() / "bar.swf";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", doc.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    clients::RuffleOptions options;
    options.frames = 8;
    options.traces = 2;
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    EXPECT_TRUE(played.errors.empty()) << played.report;
    // The movie's first frame is the third of the file, after the loaded
    // share reached 1; its go-to skips the second key frame.
    ASSERT_EQ(played.traces.size(), 2u) << played.report;
    EXPECT_EQ(played.traces[0], "start 3 1");
    EXPECT_EQ(played.traces[1], "third 5");
}

// Each kind's document, saved, exported by the program and played in one
// browser: the movie's first frame traces once the preloader let it start.
class PreloaderKinds : public PreloaderPlay {
protected:
    // The document with the preloader, its first key frame tracing where
    // it runs; the exported movie's path.
    fs::path Export(const std::string& name, std::unique_ptr<CEffect> preloader, int swfVersion,
                    const std::string& trace, const std::vector<std::pair<std::string, std::string>>& env = {})
    {
        return ExportSaved(Save(name, std::move(preloader), swfVersion, trace), env);
    }

    fs::path ExportSaved(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& env = {})
    {
        const fs::path swf = fs::path(path).replace_extension(".swf");
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"export", path.string(), "--swf", "-o", swf.string()}, env);
        EXPECT_EQ(run.exitCode, 0) << path << ": " << run.err;
        return swf;
    }

    // Two key frames, the first tracing; with `defaultTweens` the document's
    // default, which key frames without a count of their own (`frameTweens`
    // -1) take.
    fs::path Save(const std::string& name, std::unique_ptr<CEffect> preloader, int swfVersion,
                  const std::string& trace, int defaultTweens = -1, int frameTweens = 0)
    {
        CZevDoc doc;
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnNewDocument(), 1) << m_Messages.LastText();
        doc.m_CompressSwf = 0;
        doc.m_SwfVersion = swfVersion;
        if (defaultTweens >= 0)
            doc.m_DefaultTweens = defaultTweens;
        doc.GetKeyFrame(0)->SetTweensRaw(frameTweens);
        doc.AppendNewKeyFrame()->SetTweensRaw(frameTweens);
        doc.GetKeyFrame(0)->AddAction(new CActionScripting(trace));
        doc.SetPreloaderEffect(std::move(preloader));
        const fs::path path = clients::ClientOutput("effects", "preloader/" + name + ".zev");
        EXPECT_EQ(doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        SetDocumentHost(previous);
        return path;
    }

    struct LentFrames {
        std::string name, frame1, frame2;
    };

    // A program folder like the installed one whose preloader frames also
    // hold these folders of two frame scripts each, a kind's own folder
    // replaced where one has its name.
    static fs::path HomeWithPreloaderFrames(const std::vector<LentFrames>& lent)
    {
        const fs::path installed = platform::ProgramFolder();
        const fs::path home = clients::ClientOutput("effects", "preloader/home");
        fs::remove_all(home);
        // Each folder on the way down to the preloader frames is made;
        // everything beside it links to the installed one.
        const std::vector<fs::path> levels{"", "Bin", "Bin/AS3", "Bin/AS3/Preloader frames"};
        for (size_t n = 0; n < levels.size(); ++n) {
            fs::create_directories(home / levels[n]);
            for (const auto& entry : fs::directory_iterator(installed / levels[n]))
                if (n + 1 == levels.size() || entry.path().filename() != levels[n + 1].filename())
                    fs::create_symlink(entry.path(), home / levels[n] / entry.path().filename());
        }
        for (const LentFrames& frames : lent) {
            const fs::path own = home / "Bin/AS3/Preloader frames" / frames.name;
            fs::remove(own);
            fs::create_directories(own);
            std::ofstream(own / "frame1.as") << frames.frame1;
            std::ofstream(own / "frame2.as") << frames.frame2;
        }
        return home;
    }
};

TEST_F(PreloaderKinds, EachKindPlaysBeforeTheMovie)
{
    auto text = std::make_unique<CTextPreloader>();
    text->m_Message = "Loading the movie";
    text->m_FontSize = 14;
    text->m_Percent = 50;
    auto plain = std::make_unique<CTextPreloader>();
    plain->m_HasBar = 0;
    auto clockwise = std::make_unique<CTolvanePreloader>();
    clockwise->m_ProgressType = 2;
    clockwise->m_Display = 1;
    for (int i = 0; i < 2; ++i) {
        auto band = std::make_unique<CFilterGradientBand>();
        band->m_Color = i ? 0xFFFFFF : 0x353535;
        band->m_Position = static_cast<float>(i);
        clockwise->AddFirstGradientBand(std::move(band));
    }
    // The glow bar's first frame (saved with a byte-order mark) asks for its
    // settings twice, and its second frame once, which it must not get; the
    // moving lines' first frame does not ask at all.
    const fs::path home = HomeWithPreloaderFrames(
        {{"MyPreloader", "trace('mine ' + currentFrame);", "trace('mine 2');"},
         {"GlowBarPreloader",
          "\xEF\xBB\xBFvar _pl_:Object = new Object();\n// customize here\ntrace('first ' + _pl_.bar_width);\n"
          "_pl_.bar_width = 1;\n// customize here\ntrace('again ' + _pl_.bar_width);\n",
          "_pl_.bar_width = 2;\n// customize here\ntrace('second ' + _pl_.bar_width);\n"},
         {"MovingLinesPreloader", "var _pl_:Object = new Object();\n", "trace('unasked ' + _pl_.bar_width);\n"}});

    const std::string as2 = "trace(\"start \" + _currentframe);";
    const std::string as3 = "trace(\"start \" + currentFrame);";
    // A movie of two frames beside the document, named relative to it.
    Export("pre", nullptr, 6, "trace(\"pre \" + _currentframe);");
    auto file = std::make_unique<CZevFilePreloader>();
    file->m_FileName = "pre.zev";
    file->m_HasBar = 1;
    struct Case {
        std::string name;
        fs::path swf;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"text", Export("text", std::move(text), 6, as2), {"start 3"}});
    cases.push_back({"text without bar", Export("text-plain", std::move(plain), 6, as2), {"start 3"}});
    // The whole file is there at once: the check in the first frame jumps
    // past the preloader movie's two frames and its loop frame before the
    // preloader's own first-frame script runs.
    cases.push_back({"movie file", Export("file", std::move(file), 6, as2), {"pre 4", "start 4"}});
    // The movie chosen by editing the preloader's row on the command line.
    auto unchosen = std::make_unique<CZevFilePreloader>();
    unchosen->m_FileName = "missing.zev";
    const fs::path unedited = Save("file-unchosen", std::move(unchosen), 6, as2);
    const fs::path edited = unedited.parent_path() / "file-edited.zev";
    const ProgramRun save = RunProgram(PELLWICK_PROGRAM, {"save", unedited.string(), "-o", edited.string(),
                                                          "--preloader", "Pellwick .zev file=pre.zev"});
    EXPECT_EQ(save.exitCode, 0) << save.err;
    cases.push_back({"movie file chosen by an edited row", ExportSaved(edited), {"pre 4", "start 4"}});
    // A movie whose own header counts nine in-betweens a key frame: it is
    // read as part of this one, with this document's three, and its own
    // preloader is passed over: a movie file that is gone is not looked
    // for, a gradient bar's bands are read with it and dropped.
    auto ownHeader = [&](const std::string& name, std::unique_ptr<CEffect> its) {
        Save(name, std::move(its), 6, "trace(\"own \" + _currentframe);", 9, -1);
        auto file = std::make_unique<CZevFilePreloader>();
        file->m_FileName = name + ".zev";
        const fs::path path = Save("file-" + name, std::move(file), 6, as2, 3);
        const fs::path swf = fs::path(path).replace_extension(".swf");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", path.string(), "--swf", "-o", swf.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("gone.zev"), std::string::npos) << run.err;
        return swf;
    };
    auto gone = std::make_unique<CZevFilePreloader>();
    gone->m_FileName = "gone.zev";
    auto bands = std::make_unique<CTolvanePreloader>();
    for (int i = 0; i < 2; ++i) {
        auto band = std::make_unique<CFilterGradientBand>();
        band->m_Position = static_cast<float>(i);
        bands->AddFirstGradientBand(std::move(band));
        bands->AddSecondGradientBand(std::make_unique<CFilterGradientBand>());
    }
    // 1 + 4 frames of the preloader movie and its loop frame come first.
    cases.push_back({"movie file with a header of its own", ownHeader("own", std::move(gone)), {"own 7", "start 7"}});
    cases.push_back({"movie file with a gradient bar", ownHeader("own-bar", std::move(bands)), {"own 7", "start 7"}});
    // Quotes and a backslash in the message stay text in the frame script.
    auto quoted = std::make_unique<CTextPreloader>();
    quoted->m_Message = "It's \"nearly\" here \\ wait";
    cases.push_back({"text, player 9", Export("text-as3", std::move(quoted), 9, as3), {"start 3"}});
    cases.push_back({"gradient bar, player 9", Export("bar-as3", std::move(clockwise), 9, as3), {"start 3"}});
    cases.push_back({"glow bar", Export("glow", std::make_unique<CGlowBarPreloader>(), 9, as3), {"start 3"}});
    cases.push_back({"moving lines", Export("lines", std::make_unique<CMovingLinesPreloader>(), 9, as3), {"start 3"}});
    cases.push_back({"user-defined",
                     Export("user", std::make_unique<CUserDefinedPreloader>("MyPreloader"), 9, as3,
                            {{"PELLWICK_HOME", home.string()}}),
                     {"mine 1", "mine 2", "start 3"}});
    auto glowAsking = std::make_unique<CGlowBarPreloader>();
    glowAsking->m_Width = 123;
    auto linesUnasked = std::make_unique<CMovingLinesPreloader>();
    linesUnasked->m_Width = 123;
    const std::vector<std::pair<std::string, std::string>> lent{{"PELLWICK_HOME", home.string()}};
    cases.push_back({"settings asked for twice, and not in the second frame",
                     Export("glow-asking", std::move(glowAsking), 9, as3, lent),
                     {"first 123", "again 123", "second 2", "start 3"}});
    cases.push_back({"settings not asked for", Export("lines-unasked", std::move(linesUnasked), 9, as3, lent),
                     {"unasked undefined", "start 3"}});
    // A kind whose first-frame script is missing: the message tells the
    // path, and both frames still come first, the first one without a script.
    const fs::path noFirst = home / "Bin/AS3/Preloader frames/NoFirst";
    fs::create_directories(noFirst);
    std::ofstream(noFirst / "frame2.as") << "trace('second only');";
    {
        const fs::path saved = Save("user-no-first", std::make_unique<CUserDefinedPreloader>("NoFirst"), 9, as3);
        const fs::path swf = fs::path(saved).replace_extension(".swf");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", saved.string(), "--swf", "-o", swf.string()},
                                          {{"PELLWICK_HOME", home.string()}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("Could not open the file " + (noFirst / "frame1.as").string()), std::string::npos)
            << run.err;
        cases.push_back({"user-defined without a first-frame script", swf, {"second only", "start 3"}});
    }

    // A movie that is not there would hold the player up to its time-out.
    if (HasFailure())
        return;
    std::vector<clients::BatchMovie> movies;
    for (const Case& c : cases) {
        clients::RuffleOptions options;
        options.frames = 8;
        options.traces = static_cast<int>(c.expected.size());
        movies.push_back({c.swf, options});
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(played[i].ran) << played[i].report;
        EXPECT_TRUE(played[i].errors.empty()) << played[i].report;
        // The movie loops; its first frame is the one after the preloader.
        ASSERT_GE(played[i].traces.size(), cases[i].expected.size()) << played[i].report;
        for (size_t t = 0; t < cases[i].expected.size(); ++t)
            EXPECT_EQ(played[i].traces[t], cases[i].expected[t]);
    }
}

// A preloader naming another kind of file fails the export; one whose movie
// is gone is told on opening, and with none chosen the movie is written
// without it.
TEST_F(ExportFixture, FilePreloaderProblemsAtExport)
{
    const fs::path folder = clients::ClientOutput("effects", "preloader-problems");
    fs::create_directories(folder);
    std::ofstream(folder / "notes.txt") << "not a movie";
    const struct {
        const char* file;
        const char* reason;
        bool written;
    } cases[] = {
        {"notes.txt", "Preloader file is not a .zev file.", false},
        {"missing.zev", "Can't find preloader movie file - ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto preloader = std::make_unique<CZevFilePreloader>();
        preloader->m_FileName = c.file;
        m_Doc.SetPreloaderEffect(std::move(preloader));
        const fs::path doc = folder / "movie.zev", swf = folder / "movie.swf";
        std::ofstream(swf) << "before";
        ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", doc.string(), "--swf", "-o", swf.string()});
        EXPECT_EQ(run.exitCode == 0, c.written) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        std::ifstream kept(swf);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}) != "before", c.written);
    }
}

// `info` lists the preloader's rows; `save --preloader` changes one as the
// preloader dialog would and refuses what the row does not take.
TEST_F(ExportFixture, PreloaderRowsAreListedAndEdited)
{
    auto glow = std::make_unique<CGlowBarPreloader>();
    m_Doc.m_SwfVersion = 9;
    m_Doc.SetPreloaderEffect(std::move(glow));
    const fs::path folder = clients::ClientOutput("effects", "preloader-rows");
    fs::create_directories(folder);
    const fs::path doc = folder / "glow.zev", edited = folder / "glow-edited.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    fs::remove(folder / "refused.zev");

    const ProgramRun save = RunProgram(PELLWICK_PROGRAM, {"save", doc.string(), "-o", edited.string(), "--preloader",
                                                          "Progress bar width=240", "--preloader", "Glow color=#102030"});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const ProgramRun info = RunProgram(PELLWICK_PROGRAM, {"info", edited.string()});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("\"kind\": \"Glow Bar\""), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"label\": \"Progress bar width\",\n        \"value\": \"240\""), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("\"value\": \"#102030\""), std::string::npos) << info.out;

    const struct {
        std::vector<std::string> edit;
        const char* reason;
    } refused[] = {
        {{"--preloader", "Progress bar width=0"}, "takes 1.000 to 500.000, not 0"},
        {{"--preloader", "Progress bar width"}, "takes LABEL=VALUE"},
        {{"--preloader", "Speed=fast"}, "has no row 'Speed'"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> args{"save", edited.string(), "-o", (folder / "refused.zev").string()};
        args.insert(args.end(), c.edit.begin(), c.edit.end());
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(folder / "refused.zev"));
    }
}
