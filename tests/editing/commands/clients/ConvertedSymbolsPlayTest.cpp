// A document whose shapes became a movie clip and a button, saved, exported
// by `pellwick export` and played in Ruffle: the movie looks as it did
// before the conversion, and a click on the button runs its script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../../../support/RunProgram.h"
#include "../../../support/SoundFiles.h"
#include "ClientOutput.h"
#include "PngRead.h"
#include "RuffleHarness.h"
#include "../CommandsTestHost.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/SymbolContexts.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/sound/SwfSound.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;
using namespace editing;

namespace {

ShapeByFrame* Named(CVKeyFrame& frame, const std::string& name)
{
    for (ShapeByFrame* r : frame.CurrentShapes()) {
        std::string n;
        if (r && r->GetShape() && (r->GetShape()->GetName(n), n == name))
            return r;
    }
    return nullptr;
}

// The definition of that name in a movie, or none.
CShapeParent* DefinitionNamed(CZevMovie& movie, const std::string& name)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie.GetShapeParent(i); p && p->Name() == name)
            return p;
    return nullptr;
}

// The timeline of the main movie's clip mc1, or none.
CZevMovie* ClipTimeline(CZevDoc& doc)
{
    CShapeParent* clip = DefinitionNamed(*doc.GetMovie(), "mc1");
    return clip ? clip->GetMovie() : nullptr;
}

// The centre of the pixels of `colour` (0xRRGGBB) in a picture, or (-1, -1).
std::pair<int, int> CentreOf(const rendertest::Picture& picture, uint32_t colour)
{
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixels[static_cast<size_t>(y * picture.width + x)] == colour)
                sx += x, sy += y, ++n;
    return n ? std::pair<int, int>(static_cast<int>(sx / n), static_cast<int>(sy / n)) : std::pair<int, int>(-1, -1);
}

class ConvertedSymbolsPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A missing client fails: these checks never pass unseen.
        if (std::string missing = clients::MissingClients(); !missing.empty())
            FAIL() << "SWF clients unavailable: " << missing;
    }

    // A document of the window tests (steps.zev) held on its first frame,
    // saved as `name` after `change`.
    fs::path Saved(const std::string& name, const std::function<void(CZevDoc&, CSymbolContexts&)>& change,
                   const std::string& fixture = "steps.zev")
    {
        CZevDoc doc;
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_ComponentsLoaded = 1;
        EXPECT_TRUE(doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "window" / fixture));
        doc.GetKeyFrame(0)->AddAction(new CStopMovie);
        CommandsTestHost host(doc);
        CSymbolContexts contexts(host);
        change(doc, contexts);
        const fs::path path = clients::ClientOutput("editing", name + ".zev");
        EXPECT_EQ(doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        SetDocumentHost(previous);
        return path;
    }

    fs::path Exported(const fs::path& zev)
    {
        fs::path swf = zev;
        swf.replace_extension(".swf");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--swf", "-o", swf.string()},
                                          {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return swf;
    }

    platform::ScopedMessageRecorder m_Messages;
};

TEST_F(ConvertedSymbolsPlay, TheConvertedMovieLooksTheSameAndItsButtonAnswersAClick)
{
    uint32_t buttonColour = 0;
    const fs::path original = Exported(Saved("original", [](CZevDoc&, CSymbolContexts&) {}));
    const fs::path converted = Exported(Saved("converted", [&](CZevDoc& doc, CSymbolContexts& contexts) {
        CVKeyFrame& frame = *doc.GetKeyFrame(0);
        frame.DeselectAll(1);
        Named(frame, "S1")->Select();
        ASSERT_NE(contexts.ConvertSelectionToMovieClip(), nullptr);
        frame.DeselectAll(1);
        // The topmost shape, as the new symbol lies above every other.
        ShapeByFrame* s3 = Named(frame, "S3");
        buttonColour = s3->GetBodyColor() & 0xFFFFFF;
        s3->Select();
        CShapeParent* button = contexts.ConvertSelectionToButton();
        ASSERT_NE(button, nullptr);
        button->AddAction(new CBtnActionScripting("on (release) {\r\n  trace(\"clicked\");\r\n}"));
    }));

    // Where the button's shape shows: found in the original's picture.
    clients::BatchMovie before{original, {}};
    before.options.frames = 3;
    before.options.screenshot = clients::ClientOutput("editing", "original.png");
    std::vector<clients::RuffleResult> first = clients::RunRuffleBatch({before});
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0].ran) << first[0].report;
    rendertest::Picture was;
    std::string error;
    ASSERT_TRUE(rendertest::ReadPng(first[0].screenshot.string(), was, error)) << error;
    // Stored colours are 0xBBGGRR; the picture's words are 0xRRGGBB.
    const uint32_t rgb = ((buttonColour & 0xFF) << 16) | (buttonColour & 0xFF00) | (buttonColour >> 16);
    const auto [x, y] = CentreOf(was, rgb);
    ASSERT_GE(x, 0) << "no pixel of colour " << std::hex << rgb;

    clients::BatchMovie after{converted, {}};
    after.options.frames = 3;
    after.options.traces = 1;
    after.options.clicks = {{x, y}};
    after.options.screenshot = clients::ClientOutput("editing", "converted.png");
    std::vector<clients::RuffleResult> second = clients::RunRuffleBatch({after});
    ASSERT_EQ(second.size(), 1u);
    const clients::RuffleResult& run = second[0];
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_TRUE(run.errors.empty()) << run.report;
    EXPECT_EQ(run.traces, std::vector<std::string>{"clicked"}) << run.report;

    // The pointer rests on the button (its Over state falls back to Up):
    // the picture is the original's but for edge pixels.
    rendertest::Picture now;
    ASSERT_TRUE(rendertest::ReadPng(run.screenshot.string(), now, error)) << error;
    ASSERT_EQ(now.width, was.width);
    ASSERT_EQ(now.height, was.height);
    int differing = 0;
    for (size_t i = 0; i < now.pixels.size(); ++i)
        differing += now.pixels[i] != was.pixels[i];
    EXPECT_LT(differing, static_cast<int>(now.pixels.size() / 200)) << run.report;
}

// Media placed as used and nothing exported by name: the clip is defined
// in its first frame, after that frame's script, and the movie plays as the
// one that defines it ahead (saved and reopened by the program).
TEST_F(ConvertedSymbolsPlay, AClipDefinedWhereFirstShownPlaysAsOneDefinedAhead)
{
    auto clipped = [](int loadFirst) {
        return [loadFirst](CZevDoc& doc, CSymbolContexts& contexts) {
            CVKeyFrame& frame = *doc.GetKeyFrame(0);
            frame.AddAction(new CActionScripting("trace(\"main\");"));
            frame.DeselectAll(1);
            Named(frame, "S1")->Select();
            CShapeParent* clip = contexts.ConvertSelectionToMovieClip();
            ASSERT_NE(clip, nullptr);
            ASSERT_NE(clip->GetMovie(), nullptr);
            clip->GetMovie()->m_KeyFrames.GetAt(0)->AddAction(new CActionScripting("trace(\"clip\");"));
            doc.m_LoadFirst = loadFirst;
        };
    };
    const fs::path ahead = Exported(Saved("clip-ahead", clipped(1)));
    const fs::path asUsed = Exported(Saved("clip-as-used", clipped(0)));

    // Where the clip's DefineSprite stands against frame 1's script.
    auto spriteAfterScript = [](const fs::path& swf) {
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        const std::vector<std::string> types = clients::TagTypes(parsed);
        const auto sprite = std::find(types.begin(), types.end(), "DefineSprite");
        const auto script = std::find(types.begin(), types.end(), "DoAction");
        EXPECT_NE(sprite, types.end());
        EXPECT_NE(script, types.end());
        return sprite > script;
    };
    EXPECT_FALSE(spriteAfterScript(ahead));
    EXPECT_TRUE(spriteAfterScript(asUsed));

    std::vector<clients::BatchMovie> movies;
    for (const fs::path& swf : {ahead, asUsed}) {
        clients::BatchMovie movie{swf, {}};
        movie.options.frames = 3;
        movie.options.traces = 2;
        movie.options.screenshot = fs::path(swf).replace_extension(".png");
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> runs = clients::RunRuffleBatch(movies);
    ASSERT_EQ(runs.size(), 2u);
    rendertest::Picture pictures[2];
    for (int i = 0; i < 2; ++i) {
        const clients::RuffleResult& run = runs[static_cast<size_t>(i)];
        ASSERT_TRUE(run.ran) << run.report;
        EXPECT_TRUE(run.errors.empty()) << run.report;
        EXPECT_EQ(run.traces, (std::vector<std::string>{"main", "clip"})) << run.report;
        std::string error;
        ASSERT_TRUE(rendertest::ReadPng(run.screenshot.string(), pictures[i], error)) << error;
    }
    EXPECT_EQ(pictures[0].pixels, pictures[1].pixels);
}

// The main movie's text "Walk" and a text "Zoo" inside the placed clip mc1
// or a library clip no timeline places, each movie with its own copy of the
// face: one face of both texts' glyphs goes into the movie; a face that
// differs (bold) stays a face of its own; a library clip not exported by
// name brings nothing.
TEST_F(ConvertedSymbolsPlay, AFaceTwoTimelinesShareIsExportedOnceWithTheGlyphsOfBoth)
{
    auto withClipText = [](int weightChange, const char* library) {
        return [weightChange, library](CZevDoc& doc, CSymbolContexts&) {
            CZevMovie& main = *doc.GetMovie();
            ASSERT_EQ(main.GetShapeFontCount(), 1);
            const CShapeFont& face = *main.GetShapeFont(0);
            CZevMovie* clip = nullptr;
            if (library) {
                clip = new CZevMovie;
                clip->SetDocument(&doc);
                clip->m_IsMainMovie = 0;
                clip->SetKeyFrameCount(1);
                clip->AppendNewKeyFrame();
                clip->m_Linkage = library;
                ASSERT_TRUE(doc.AddLibMovieClip(new CLibMovieClip(clip), true));
            }
            if (!clip)
                clip = ClipTimeline(doc);
            ASSERT_NE(clip, nullptr);
            auto* font = new CShapeFont(face.m_Name, face.m_Weight + weightChange, face.m_Italic, face.m_CharSet,
                                        face.m_SizeUnits);
            clip->AddShapeFont(font);
            // The outlines go into the current movie, as the text tool's do.
            doc.m_CurrentMovie = clip;
            platform::LOGFONT described = DescribeForOutlines(*font);
            const int built = BuildGlyphs(described, *font, "Zoo", 0);
            doc.m_CurrentMovie = &main;
            ASSERT_EQ(built, 1);
            auto* text = new CShapeText("zoo", "Zoo", font, 30, 0);
            text->m_Visible = 1;
            clip->AddShapeParent(text);
            auto* record = new CTextByFrame;
            record->SetShape(text);
            record->m_X = 20;
            record->m_Y = 20;
            clip->m_KeyFrames.GetAt(0)->AddShape(record);
        };
    };
    const struct {
        const char* name;
        int weightChange;
        const char* library;
        std::vector<size_t> glyphs;
    } cases[] = {{"one-face", 0, nullptr, {6}}, {"bold-face", 300, nullptr, {2, 4}},
        {"exported-library-clip", 0, "Zoo", {6}}, {"unexported-library-clip", 0, "", {4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const clients::ParseResult parsed = clients::ParseSwf(
            Exported(Saved(c.name, withClipText(c.weightChange, c.library), "command-walk.zev")));
        ASSERT_TRUE(parsed.ok) << parsed.error;
        std::vector<size_t> glyphs;
        std::vector<int> fontIds, textFonts;
        for (const auto& tag : parsed.movie["tags"]) {
            if (tag["type"] == "DefineGlyphFont") {
                glyphs.push_back(tag["glyphs"].size());
                fontIds.push_back(tag["id"].get<int>());
            }
        }
        EXPECT_EQ(glyphs, c.glyphs);
        // Every text, the clip's included, names a face the movie defines.
        const std::string dump = parsed.movie.dump();
        for (size_t at = dump.find("\"fontId\":"); at != std::string::npos; at = dump.find("\"fontId\":", at + 1))
            textFonts.push_back(std::atoi(dump.c_str() + at + 9));
        ASSERT_FALSE(textFonts.empty());
        for (int id : textFonts)
            EXPECT_NE(std::find(fontIds.begin(), fontIds.end(), id), fontIds.end()) << id;
    }
}

// The main movie and its clip mc1 play a sound each in their first key
// frames, or fill a shape each with a picture: one file is one sound or
// bitmap in the movie, two files are two.
TEST_F(ConvertedSymbolsPlay, AMediaFileTwoTimelinesUseIsExportedOnce)
{
    const fs::path one = clients::ClientOutput("editing", "one.wav"), two = clients::ClientOutput("editing", "two.wav");
    // A tenth of a second of 8-bit mono at 8 kHz.
    for (const fs::path& wav : {one, two})
        sound_files::Write(wav, sound_files::Wav(1, 8000, 8, sound_files::Bytes(800, 160)));
    const fs::path picture = fs::path(PELLWICK_TEST_DATA) / "window" / "import" / "yellow.png";
    const fs::path other = fs::path(PELLWICK_TEST_DATA) / "document" / "picture-fill.png";
    using Change = std::function<void(CZevDoc&, CSymbolContexts&)>;
    auto playing = [](const fs::path& main, const fs::path& clip) -> Change {
        return [main, clip](CZevDoc& doc, CSymbolContexts&) {
            CZevMovie* inner = ClipTimeline(doc);
            ASSERT_NE(inner, nullptr);
            for (auto [timeline, file] : {std::pair{doc.GetMovie(), main}, std::pair{inner, clip}}) {
                auto* sound = new CWavSound(file.string());
                timeline->AddSound(sound);
                timeline->m_KeyFrames.GetAt(0)->AddSound(sound);
            }
        };
    };
    auto filled = [](const fs::path& main, const fs::path& clip) -> Change {
        return [main, clip](CZevDoc& doc, CSymbolContexts&) {
            CZevMovie* inner = ClipTimeline(doc);
            ASSERT_NE(inner, nullptr);
            for (auto [timeline, file, shape] :
                 {std::tuple{doc.GetMovie(), main, "S1"}, std::tuple{inner, clip, "S3"}}) {
                CShapeParent* definition = DefinitionNamed(*timeline, shape);
                ASSERT_NE(definition, nullptr) << shape;
                auto* bitmap = new CShapeBitmap(file.string());
                timeline->AddShapeBitmap(bitmap);
                definition->SetFillBitmap(bitmap);
            }
        };
    };
    const struct {
        const char* name;
        Change change;
        const char* tag;
        long count;
    } cases[] = {{"one-sound", playing(one, one), "DefineSound", 1}, {"two-sounds", playing(one, two), "DefineSound", 2},
        {"one-picture", filled(picture, picture), "DefineBitmap", 1},
        {"two-pictures", filled(picture, other), "DefineBitmap", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const clients::ParseResult parsed = clients::ParseSwf(Exported(Saved(c.name, c.change, "command-walk.zev")));
        ASSERT_TRUE(parsed.ok) << parsed.error;
        const std::vector<std::string> types = clients::TagTypes(parsed);
        EXPECT_EQ(std::count(types.begin(), types.end(), c.tag), c.count);
    }
}
}  // namespace
