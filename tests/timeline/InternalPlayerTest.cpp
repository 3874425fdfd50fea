// The internal player's pacing on the virtual clock: the frames a second
// of play shows, the end of play once, the loop back to frame 1, a
// receiver that looks late, and the sounds it sets off.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/sound/SwfSound.h"
#include "platform/Audio.h"
#include "platform/ui/Window.h"
#include "timeline/InternalPlayer.h"

namespace {

// Frames shown while the clock runs `ms` in steps of the player's tick.
std::vector<long long> Play(CInternalPlayer& player, platform::VirtualClock& clock, int ms)
{
    std::vector<long long> shown;
    const int step = static_cast<int>(player.TickPeriodMs());
    for (int t = 0; t < ms && player.IsRunning(); t += step) {
        const long long frame = player.FrameNow();
        if (frame && (shown.empty() || shown.back() != frame))
            shown.push_back(frame);
        clock.Advance(step);
    }
    return shown;
}

TEST(InternalPlayer, ShowsTheMovieRateInOneSecond)
{
    struct Case {
        unsigned rate;
        std::size_t frames;
    };
    for (const Case c : {Case{12, 12}, Case{16, 16}, Case{1, 1}, Case{30, 30}, Case{0, 1}}) {
        platform::VirtualClock clock;
        CInternalPlayer player;
        player.Start(1, 1000, c.rate, true);
        const auto shown = Play(player, clock, 1000);
        EXPECT_EQ(shown.size(), c.frames) << "rate " << c.rate;
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], static_cast<long long>(i + 1)) << "rate " << c.rate;
    }
}

TEST(InternalPlayer, OnceEndsAfterTheLastFramesPeriodAndTheLoopGoesBackToOne)
{
    platform::VirtualClock clock;
    CInternalPlayer once;
    once.Start(2, 4, 10, true);
    EXPECT_EQ(Play(once, clock, 2000), (std::vector<long long>{2, 3, 4}));
    EXPECT_FALSE(once.IsRunning());
    EXPECT_EQ(once.FrameNow(), 0);

    CInternalPlayer loop;
    loop.Start(3, 4, 10, false);
    EXPECT_EQ(Play(loop, clock, 700), (std::vector<long long>{3, 4, 1, 2, 3, 4, 1}));
    EXPECT_TRUE(loop.IsRunning());
    loop.Stop();
    EXPECT_EQ(loop.FrameNow(), 0);
}

TEST(InternalPlayer, ALateLookSkipsToTheFrameOfTheTimeInsteadOfFallingBehind)
{
    platform::VirtualClock clock;
    CInternalPlayer player;
    player.Start(1, 100, 12, false);
    EXPECT_EQ(player.FrameNow(), 1);
    clock.Advance(2500);  // the window was busy for 2.5 s
    EXPECT_EQ(player.FrameNow(), 31);
    // A start beyond the end begins at the last frame.
    player.Start(50, 5, 12, true);
    EXPECT_EQ(player.FrameNow(), 5);
}

// At the fastest speed every look shows the next frame though the clock
// stands; switched off, the clock goes on from the frame reached.
TEST(InternalPlayer, AtTheFastestSpeedEachLookShowsTheNextFrame)
{
    platform::VirtualClock clock;
    CInternalPlayer player;
    player.SetFastest(true);
    player.Start(1, 3, 10, false);
    EXPECT_EQ(player.TickPeriodMs(), 1u);
    std::vector<long long> shown;
    for (int i = 0; i < 5; ++i)
        shown.push_back(player.FrameNow());
    EXPECT_EQ(shown, (std::vector<long long>{1, 2, 3, 1, 2}));
    player.SetFastest(false);
    EXPECT_EQ(player.FrameNow(), 2);
    clock.Advance(100);
    EXPECT_EQ(player.FrameNow(), 3);
    EXPECT_EQ(player.TickPeriodMs(), 21u);
    // Switched on while playing: on from the frame of the time.
    clock.Advance(100);
    player.SetFastest(true);
    EXPECT_EQ(player.FrameNow(), 1);
    EXPECT_EQ(player.FrameNow(), 2);
    // Play once still ends after the last frame.
    CInternalPlayer once(&clock);
    once.SetFastest(true);
    once.Start(2, 3, 10, true);
    EXPECT_EQ(once.FrameNow(), 2);
    EXPECT_EQ(once.FrameNow(), 3);
    EXPECT_EQ(once.FrameNow(), 0);
    EXPECT_FALSE(once.IsRunning());
}

}  // namespace

// The sounds the player sets off, heard by a recording sink: each key
// frame's at its frame's moment, as often as its loop count says, again on
// the next round of the loop; a stop silences them, the end of play once
// lets them play out.
class InternalPlayerSounds : public testing::Test {
protected:
    InternalPlayerSounds() : m_Previous(platform::SetAudioSink(&sink))
    {
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnNewDocument(), 1);
        CZevMovie& movie = doc.CurrentMovie();
        while (movie.GetKeyFrameCount() < 3)
            movie.AppendNewKeyFrame();
        // Frames 1-5, 6-10 and 11.
        movie.GetKeyFrame(0)->SetTweensRaw(4);
        movie.GetKeyFrame(1)->SetTweensRaw(4);
        auto* click = new CWavSound("click.wav");
        auto* tune = new CMP3Sound("tune.mp3");
        auto* gone = new CMP3Sound("gone.mp3");
        gone->m_bMissing = 1;
        for (CSwfSound* sound : std::initializer_list<CSwfSound*>{click, tune, gone})
            movie.AddSound(sound);
        movie.GetKeyFrame(0)->AddSound(click);
        movie.GetKeyFrame(1)->AddSound(tune);
        movie.GetKeyFrame(1)->SetSoundLoops(3);
        movie.GetKeyFrame(2)->AddSound(gone);
    }
    ~InternalPlayerSounds() override
    {
        platform::SetAudioSink(m_Previous);
        SetDocumentHost(nullptr);
    }

    // What the sink heard while the clock ran `ms`, asked at every tick.
    std::vector<std::string> Run(CInternalPlayer& player, platform::VirtualClock& clock, int ms)
    {
        const int step = static_cast<int>(player.TickPeriodMs());
        for (int t = 0; t < ms && player.IsRunning(); t += step) {
            if (player.FrameNow())
                player.StartSounds(doc.CurrentMovie(), doc);
            clock.Advance(step);
        }
        std::vector<std::string> heard;
        for (const platform::AudioRequest& r : sink.requests) {
            if (r.kind == platform::AudioRequest::Kind::Play) {
                char at[32];
                std::snprintf(at, sizeof at, "%.2f", r.at);
                heard.push_back(std::filesystem::path(r.path).filename().string() + " x" + std::to_string(r.plays) +
                                " at " + at);
            } else {
                heard.push_back(r.kind == platform::AudioRequest::Kind::StopAll ? "stop" : "start");
            }
        }
        sink.requests.clear();
        return heard;
    }

    platform::RecordingAudioSink sink;
    platform::AudioSink* m_Previous;
    CZevDoc doc;
};

TEST_F(InternalPlayerSounds, KeyFramesSoundAtTheirMomentsAndAgainOnTheNextRound)
{
    platform::VirtualClock clock;
    CInternalPlayer loop;
    loop.Start(1, 11, 10, false);
    EXPECT_EQ(Run(loop, clock, 1300), (std::vector<std::string>{"start", "click.wav x1 at 0.00", "tune.mp3 x3 at 0.50",
                                                                "click.wav x1 at 1.10"}));
    loop.Stop();
    EXPECT_EQ(Run(loop, clock, 0), (std::vector<std::string>{"stop"}));

    // From frame 6: the tune at once; play once ends without a stop.
    CInternalPlayer once;
    once.Start(6, 11, 10, true);
    EXPECT_EQ(Run(once, clock, 2000), (std::vector<std::string>{"start", "tune.mp3 x3 at 0.00"}));
    EXPECT_FALSE(once.IsRunning());
    once.Stop();
    EXPECT_TRUE(sink.requests.empty());
}

// A button's sounds as the pointer meets it during play: its over sound
// on entering, none for a move inside it, its down sound on every press,
// its up sound on leaving; a missing sound and a stopped player stay quiet.
TEST_F(InternalPlayerSounds, AButtonSoundsAsThePointerEntersPressesAndLeavesIt)
{
    CZevMovie& movie = doc.CurrentMovie();
    auto* up = new CWavSound("up.wav");
    auto* over = new CWavSound("over.wav");
    auto* down = new CMP3Sound("down.mp3");
    auto* lost = new CWavSound("lost.wav");
    lost->m_bMissing = 1;
    for (CSwfSound* sound : std::initializer_list<CSwfSound*>{up, over, down, lost})
        movie.AddSound(sound);
    CShapeButton first("First"), second("Second");
    first.SetUpSound(up);
    first.SetOverSound(over);
    first.SetOverSoundLoops(2);
    first.SetDownSound(down);
    second.SetOverSound(lost);

    platform::VirtualClock clock;
    CInternalPlayer player;
    player.PointerOver(&first, true, doc);  // before play
    player.Start(1, 11, 10, false);
    Run(player, clock, 0);
    for (auto [button, pressed] : std::initializer_list<std::pair<const CShapeParent*, bool>>{
             {nullptr, false}, {&first, false}, {&first, false}, {&first, true}, {&first, true}, {&second, false},
             {&first, false}, {nullptr, false}})
        player.PointerOver(button, pressed, doc);
    EXPECT_EQ(Run(player, clock, 0),
              (std::vector<std::string>{"over.wav x2 at -1.00", "down.mp3 x1 at -1.00", "down.mp3 x1 at -1.00",
                                        "up.wav x1 at -1.00", "over.wav x2 at -1.00", "up.wav x1 at -1.00"}));
    // Play starts again with the pointer over no button.
    player.Stop();
    player.Start(1, 11, 10, false);
    player.PointerOver(&first, false, doc);
    EXPECT_EQ(Run(player, clock, 0), (std::vector<std::string>{"stop", "start", "over.wav x2 at -1.00"}));
}
