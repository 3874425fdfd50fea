// A media player and a scroll pane, saved, exported by the command in both
// script generations and played by Ruffle from a page beside their files:
// the player plays its sound and then shows its still, telling each new
// item to the movie's script; the pane shows its picture page under its
// scroll bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "model/action/ActionKinds.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "../../render/PngRead.h"

namespace fs = std::filesystem;

// Named: the build may join this file with others.
namespace media_player_client {

// The colour at a point of a picture, 0x00RRGGBB; -1 when it cannot be read.
long PixelAt(const fs::path& png, int x, int y)
{
    rendertest::Picture p;
    std::string error;
    if (!rendertest::ReadPng(png.string(), p, error) || x >= p.width || y >= p.height)
        return -1;
    return static_cast<long>(p.pixels[static_cast<std::size_t>(y * p.width + x)]);
}

// Each channel within `slack` of the wanted colour's.
bool Near(long got, long want, int slack = 40)
{
    if (got < 0)
        return false;
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > slack)
            return false;
    return true;
}

constexpr long kGreen = 0x20C040, kOrange = 0xF0A020;

class MediaPlayerClient : public PublishFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(clients::MissingClients(), "");
        m_Site = m_Folder / "site";
        fs::create_directories(m_Site);
        for (const char* file : {"still.png", "tone.mp3"})
            fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "publish" / "player" / file,
                          m_Site / file);
        m_Doc.m_MovieWidth = 340;
        m_Doc.m_MovieHeight = 240;
        m_Doc.m_FrameRate = 12;
        m_Doc.m_BackgroundColor = 0xFFFFFF;
        m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    }

    // A definition placed at (x, y) of the movie with its size.
    template <class Record, class Definition>
    Definition* Place(Definition* definition, int form, float x, float y, float width, float height)
    {
        const float x0 = 304 - 340 / 2, y0 = 203 - static_cast<float>(m_Doc.m_MovieHeight) / 2;
        definition->m_Visible = 1;
        definition->SetComponentVersion(form);
        Main().AddShapeParent(definition);
        auto* record = new Record;
        record->SetShape(definition);
        record->m_X = x0 + x;
        record->m_Y = y0 + y;
        record->m_Width = width;
        record->m_Height = height;
        m_Doc.GetKeyFrame(0)->AddShape(record);
        return definition;
    }
    // A player at (10, 10), 200 by 150, of the items (label, file).
    CShapeMediaPlayer* AddPlayer(int form, const std::vector<std::pair<const char*, const char*>>& items)
    {
        auto* player = Place<CMediaPlayerByFrame>(new CShapeMediaPlayer("player"), form, 10, 10, 200, 150);
        for (const auto& [label, file] : items) {
            auto item = std::make_unique<CPlayerItem>();
            item->SetLabel(label);
            item->SetFile(file);
            player->AddPlayerItem(std::move(item));
        }
        return player;
    }
    CShapeScrollPane* AddPane(const char* name, int form, float x, float y, float width, float height,
                              const std::vector<std::pair<int, const char*>>& pages)
    {
        auto* pane = Place<CScrollPaneByFrame>(new CShapeScrollPane(name), form, x, y, width, height);
        for (const auto& [kind, text] : pages) {
            auto page = std::make_unique<CContentPage>();
            page->SetKindAndText(kind, text);
            pane->AddContentPage(std::move(page));
        }
        return pane;
    }

    // The player: the sound, then the still, once through; the pane at
    // (230, 10), 100 by 80, with the still as its first page and a text as
    // its second (the clip numbers its pages below them, the class shows
    // only the first); a pane at (10, 170), 200 by 60, of a text file
    // beside the movie.
    CShapeMediaPlayer* AddPlayerAndPane(int form)
    {
        auto* player = AddPlayer(form, {{"tone", "tone.mp3"}, {"still", "still.png"}});
        player->SetKindValue("$r$", "0");
        AddPane("pane", form, 230, 10, 100, 80, {{4, "still.png"}, {0, "Second page\nof text"}});
        std::ofstream(m_Site / "note.txt") << "Notes from a file\r\nread beside the movie";
        AddPane("notes", form, 10, 170, 200, 60, {{2, "note.txt"}});
        return player;
    }

    // Saves, exports and plays the document from a page; the report, with
    // the stage's picture at `shot`.
    nlohmann::json SaveExportAndPlay(const std::string& name, const fs::path& shot)
    {
        const fs::path doc = m_Site / (name + ".zev");
        EXPECT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
        const fs::path swf = m_Site / "movie.swf";
        const ProgramRun run =
            m_Home.empty() ? Pellwick({"export", doc.string(), "--swf", "-o", swf.string()})
                           : RunProgram(PELLWICK_PROGRAM, {"export", doc.string(), "--swf", "-o", swf.string()},
                                        {{"PELLWICK_HOME", m_Home.string()}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        const fs::path page = m_Site / (name + ".html");
        std::ofstream(page) << "<!DOCTYPE html>\n<html><head></head><body style=\"margin:0\">\n"
                               "<embed src=\"movie.swf\" width=\"340\" height=\""
                            << m_Doc.m_MovieHeight << "\">\n</body></html>\n";
        // Well into the still's seven seconds, after the sound's two thirds of one.
        const clients::ProcessResult played = clients::RunProcess(
            {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page", page.string(),
             "--ms", "4500", "--screenshot", shot.string()},
            120);
        nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
        EXPECT_TRUE(report.is_object()) << played.out << played.err;
        return report.is_object() ? report : nlohmann::json::object();
    }

    // The still in the player's screen and in the pane's view.
    static void ExpectPictures(const fs::path& shot)
    {
        // The player crops and centres the 120 by 90 still on its screen.
        EXPECT_TRUE(Near(PixelAt(shot, 140, 100), kGreen)) << std::hex << PixelAt(shot, 140, 100);
        EXPECT_TRUE(Near(PixelAt(shot, 70, 40), kOrange)) << std::hex << PixelAt(shot, 70, 40);
        // The text file's lines: dark pixels on the text's background.
        rendertest::Picture picture;
        std::string error;
        ASSERT_TRUE(rendertest::ReadPng(shot.string(), picture, error)) << error;
        int dark = 0;
        for (int y = 172; y < 228 && y < picture.height; ++y)
            for (int x = 12; x < 190 && x < picture.width; ++x)
                dark += Near(static_cast<long>(picture.pixels[static_cast<std::size_t>(y * picture.width + x)]), 0, 90);
        EXPECT_GT(dark, 100);
        // The pane shows the picture from its top left.
        EXPECT_TRUE(Near(PixelAt(shot, 250, 25), kOrange)) << std::hex << PixelAt(shot, 250, 25);
        EXPECT_TRUE(Near(PixelAt(shot, 300, 40), kGreen)) << std::hex << PixelAt(shot, 300, 40);
    }

    // Links to the entries of `from` in `to`, all but `except`: a program
    // folder of our own for files a user adds.
    static void LinkEntries(const fs::path& from, const fs::path& to, const std::string& except)
    {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != except)
                fs::create_symlink(entry.path(), to / entry.path().filename());
    }

    fs::path m_Site;
    fs::path m_Home;  // the program folder when not the build's
};

TEST_F(MediaPlayerClient, TheActionScript2ClipsPlayTheirMedia)
{
    m_Doc.m_SwfVersion = 8;
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "player.onChange = function(i, label) { trace(\"item \" + i + \" \" + label); };\nstop();"));
    AddPlayerAndPane(1);
    const fs::path shot = clients::ClientOutput("publish", "media-player-as2.png");
    const nlohmann::json report = SaveExportAndPlay("player2", shot);
    EXPECT_TRUE(report.value("ok", false)) << report.dump();
    EXPECT_EQ(report.value("traces", std::vector<std::string>{}),
              (std::vector<std::string>{"item 0 tone", "item 1 still"}))
        << report.dump();
    ExpectPictures(shot);
}

// The version 8 player shows a video in the clip the movie carries for it:
// the player finds the clip and puts the video's screen in it. Its style is
// one the user put in the program's folder: the style's pictures go with the
// movie under the style's name without blanks and the file's title.
TEST_F(MediaPlayerClient, TheActionScript2PlayerHasItsVideoClip)
{
    m_Doc.m_SwfVersion = 8;
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "publish" / "player" / "blue.flv",
                  m_Site / "blue.flv");
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "var shown = setInterval(function() {\n"
        "    clearInterval(shown);\n"
        "    trace(\"video \" + (player.screenVideo != undefined));\n"
        "    trace(\"skin \" + flash.display.BitmapData.loadBitmap(\"MySkin_play_up\").width);\n"
        "}, 1500);\nstop();"));
    AddPlayer(1, {{"blue", "blue.flv"}})->SetKindValue("$st$", "My Skin");
    m_Home = m_Folder / "home";
    LinkEntries(PELLWICK_BUILD_DIR "/resources", m_Home, "Bin");
    LinkEntries(PELLWICK_BUILD_DIR "/resources/Bin", m_Home / "Bin", "media player");
    LinkEntries(PELLWICK_BUILD_DIR "/resources/Bin/media player", m_Home / "Bin" / "media player", "");
    const fs::path skin = m_Home / "Bin" / "media player" / "My Skin";
    fs::create_directories(skin);
    std::ofstream(skin / "name.txt") << "My Skin\r\n";
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "document" / "picture-fill.png",
                  skin / "play_up.png");
    const fs::path shot = clients::ClientOutput("publish", "media-player-video-as2.png");
    const nlohmann::json report = SaveExportAndPlay("video2", shot);
    EXPECT_TRUE(report.value("ok", false)) << report.dump();
    EXPECT_EQ(report.value("traces", std::vector<std::string>{}),
              (std::vector<std::string>{"video true", "skin 40"}))
        << report.dump();
}

TEST_F(MediaPlayerClient, TheActionScript3ClassesPlayTheirMedia)
{
    m_Doc.m_SwfVersion = 10;
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "import flash.events.*;\n"
        "function onItem(e:Event):void { trace(\"item \" + player.selectedIndex + \" \" + player.selectedLabel); }\n"
        "player.addEventListener(Event.CHANGE, onItem);\nstop();"));
    // A red overlay across the still's middle, there the whole time.
    CPlayerItem* still = AddPlayerAndPane(2)->GetPlayItem(1);
    ASSERT_NE(still, nullptr);
    still->SetTransition(0);
    auto overlay = std::make_unique<CTextOverlayItem>();
    overlay->m_Record.Assign("$l$", "8");
    overlay->m_Record.Assign("$t$", "60");
    overlay->m_Record.Assign("$h$", "20");
    overlay->m_Record.Assign("$bg$", "255");
    overlay->m_Record.Assign("$bo$", "255");
    still->AddTextOverlay(std::move(overlay));
    // The slide show's class is the player's: a slide from beside the
    // movie, fitted to its screen below the pane.
    auto* show = new CShapeSlideShow("show");
    show->m_Visible = 1;
    show->SetComponentVersion(2);
    auto slide = std::make_unique<CSlidePage>();
    slide->SetImageFile("still.png");
    slide->SetImageEmbedLoad(1);
    slide->SetCropScale(0);
    slide->SetSlideDuration(30);
    show->AddSlidePage(std::move(slide));
    Main().AddShapeParent(show);
    auto* showRecord = new CSlideShowByFrame;
    showRecord->SetShape(show);
    showRecord->m_X = 304 - 170 + 230;
    showRecord->m_Y = 203 - static_cast<float>(m_Doc.m_MovieHeight) / 2 + 100;
    showRecord->m_Width = 100;
    showRecord->m_Height = 100;
    m_Doc.GetKeyFrame(0)->AddShape(showRecord);
    const fs::path shot = clients::ClientOutput("publish", "media-player-as3.png");
    const nlohmann::json report = SaveExportAndPlay("player3", shot);
    EXPECT_TRUE(report.value("ok", false)) << report.dump();
    EXPECT_EQ(report.value("traces", std::vector<std::string>{}),
              (std::vector<std::string>{"item 0 tone", "item 1 still"}))
        << report.dump();
    ExpectPictures(shot);
    // The overlay: 8 in from either side, 60 down, 20 high.
    EXPECT_TRUE(Near(PixelAt(shot, 30, 80), 0xFF0000)) << std::hex << PixelAt(shot, 30, 80);
    EXPECT_TRUE(Near(PixelAt(shot, 140, 80), 0xFF0000)) << std::hex << PixelAt(shot, 140, 80);
    // Its screen is 100 by 76: the still fills its width.
    EXPECT_TRUE(Near(PixelAt(shot, 260, 115), kOrange)) << std::hex << PixelAt(shot, 260, 115);
    EXPECT_TRUE(Near(PixelAt(shot, 310, 160), kGreen)) << std::hex << PixelAt(shot, 310, 160);
}

// The bar's buttons under the mouse, in both forms: next moves on, also
// past the last item of a list that does not repeat, and pause holds the
// item until next is pressed. The files are not there: each still keeps
// its time all the same. The pane's arrow scrolls its text a step.
TEST_F(MediaPlayerClient, TheBarsButtonsAnswerClicks)
{
    auto* player = AddPlayer(1, {{"a", "gone-a.png"}, {"b", "gone-b.png"}, {"c", "gone-c.png"}});
    player->SetKindValue("$r$", "0");
    // A pane of a long text beside it.
    std::string text = "line 1";
    for (int i = 2; i <= 30; ++i)
        text += "\nline " + std::to_string(i);
    auto* pane = AddPane("pane", 1, 230, 10, 100, 80, {{0, text.c_str()}});
    // The same document in each form.
    std::vector<clients::BatchMovie> movies;
    for (const int form : {1, 2}) {
        m_Doc.m_SwfVersion = form == 1 ? 8 : 10;
        player->SetComponentVersion(form);
        pane->SetComponentVersion(form);
        while (m_Doc.GetKeyFrame(0)->GetActionCount() > 0)
            m_Doc.GetKeyFrame(0)->RemoveActionAt(0);
        m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
            form == 1 ? "player.onChange = function(i, label) { trace(\"item \" + i + \" \" + label); };\nstop();"
                      : "import flash.events.*;\n"
                        "function onItem(e:Event):void { trace(\"item \" + player.selectedIndex + \" \" + "
                        "player.selectedLabel + \" \" + player.paused); }\n"
                        "function onPane(e:Event):void { trace(\"pane \" + pane.vScrollBar.scrollPosition); }\n"
                        "player.addEventListener(Event.CHANGE, onItem);\n"
                        "pane.addEventListener(Event.SCROLL, onPane);\nstop();"));
        const std::string name = "buttons" + std::to_string(form);
        const fs::path doc = m_Site / (name + ".zev");
        ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
        const fs::path swf = m_Site / (name + ".swf");
        const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "-o", swf.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        clients::BatchMovie movie{swf, {}};
        movie.options.frames = 3;
        // Next, next, next past the end, pause, next; the pane's lower arrow.
        movie.options.clicks = {{42, 148}, {42, 148}, {42, 148}, {21, 148}, {42, 148}, {322, 82}};
        movie.options.screenshot = clients::ClientOutput("publish", name + ".png");
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].traces, (std::vector<std::string>{"item 0 a", "item 1 b", "item 2 c", "item 0 a", "item 1 b"}))
        << played[0].report;
    EXPECT_EQ(played[1].traces, (std::vector<std::string>{"item 0 a false", "item 1 b false", "item 2 c false",
                                                          "item 0 a false", "item 1 b false", "pane 10"}))
        << played[1].report;
    for (const clients::RuffleResult& result : played)
        for (const std::string& error : result.errors)
            EXPECT_EQ(error.find("Error #"), std::string::npos) << error;
}

}  // namespace media_player_client
