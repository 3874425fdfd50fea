// Sounds of an exported movie: event sounds defined once and started by key
// frames, a streamed sound carried by the frames, button sounds.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/SoundFiles.h"
#include "../support/SwfTags.h"
#include "ExportFixture.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/sound/SwfSound.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;
using swf_read::Tag;

namespace {

constexpr int kShowFrame = 1, kDefineSound = 14, kStartSound = 15, kDefineButtonSound = 17, kStreamHead = 18,
              kStreamBlock = 19;

class MovieSounds : public ExportFixture {
protected:
    MovieSounds()
    {
        fs::create_directories(m_Folder);
        sound_files::Write(m_Folder / "beep.wav", sound_files::Wav(1, 11025, 16, sound_files::Bytes(400, 0x10)));
        sound_files::Write(m_Folder / "music.mp3", sound_files::Mp3Frames(60));
        m_Doc.m_FrameRate = 12;
    }
    ~MovieSounds() override
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }
    template <class Kind>
    Kind* Sound(const char* file)
    {
        auto* sound = new Kind((m_Folder / file).string());
        Main().AddSound(sound);
        return sound;
    }
    swf_read::Movie Export()
    {
        SwfExportResult result = ExportSwfMovie(m_Doc, (m_Folder / "out.swf").string(), {});
        EXPECT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        return swf_read::ReadMovie(m_Folder / "out.swf");
    }
    // The codes of the sound tags, with -1 for each ShowFrame.
    static std::vector<int> SoundTrack(const std::vector<Tag>& tags)
    {
        std::vector<int> track;
        for (const Tag& t : tags)
            if (t.code == kShowFrame)
                track.push_back(-1);
            else if (t.code >= kDefineSound && t.code <= kStreamBlock)
                track.push_back(t.code);
        return track;
    }

    fs::path m_Folder = platform::TempFolder() / "movie-sounds";
};

}  // namespace

TEST_F(MovieSounds, EventSoundsAreDefinedOnceAndStartedByTheirFrames)
{
    auto* beep = Sound<CWavSound>("beep.wav");
    auto* ogg = Sound<COggSound>("tune.ogg");
    auto* gone = Sound<CWavSound>("gone.wav");
    gone->m_bMissing = 1;
    CVKeyFrame* first = m_Doc.GetKeyFrame(0);
    first->AddSound(beep);
    first->SetSoundLoops(2);
    first->SetTweensRaw(0);
    for (CSwfSound* sound : {static_cast<CSwfSound*>(ogg), static_cast<CSwfSound*>(gone), static_cast<CSwfSound*>(beep)}) {
        CVKeyFrame* frame = m_Doc.AppendNewKeyFrame();
        frame->AddSound(sound);
        frame->SetTweensRaw(0);
    }
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    // One definition; the Ogg sound and the missing file start nothing.
    EXPECT_EQ(SoundTrack(movie.tags), (std::vector<int>{kDefineSound, kStartSound, -1, -1, -1, kStartSound, -1}));
    std::vector<std::vector<uint8_t>> starts;
    for (const Tag& t : movie.tags) {
        if (t.code == kStartSound)
            starts.push_back(t.body);
        if (t.code == kDefineSound) {
            EXPECT_EQ(t.UI16(0), 1);
        }
    }
    // Loops on the first start only.
    EXPECT_EQ(starts, (std::vector<std::vector<uint8_t>>{{1, 0, 0x04, 2, 0}, {1, 0, 0}}));
    // A script-3 movie starts its sounds the same way, with no script of its own.
    m_Doc.m_SwfVersion = 9;
    movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.version, 9);
    EXPECT_EQ(SoundTrack(movie.tags), (std::vector<int>{kDefineSound, kStartSound, -1, -1, -1, kStartSound, -1}));
}

// Output frames used alone start their own sounds and, one frame long, stop
// a movie whose single-frame stop is on; appended after the key frames they
// start none, and the stop counts the key frames.
TEST_F(MovieSounds, OutputFramesAloneStartTheirSoundsAndStop)
{
    m_Doc.m_StopSingleKeyFrame = 1;
    CVKeyFrame* first = m_Doc.GetKeyFrame(0);
    first->AddSound(Sound<CWavSound>("beep.wav"));
    first->SetSoundLoops(2);
    first->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CVKeyFrame* output = CVKeyFrame::CreateEmpty();
    output->SetTweensRaw(0);
    output->AddSound(Sound<CWavSound>("beep.wav"));
    output->SetSoundLoops(3);
    Main().AddOutputFrame(output);
    struct Case {
        const char* name;
        bool alone;
        std::vector<int> track;
        int loops;  // of the one sound started
        bool stops;
    };
    const Case cases[] = {
        {"alone", true, {kDefineSound, kStartSound, -1}, 3, true},
        {"appended", false, {kDefineSound, kStartSound, -1, -1, -1}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main().m_OutputMode = c.alone ? 1 : 0;
        Main().m_OutputOverlay = c.alone ? 0 : 1;
        Main().m_OutputFrameOffset = c.alone ? 0 : 2;
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        EXPECT_EQ(SoundTrack(movie.tags), c.track);
        bool stops = false;
        for (const Tag& t : movie.tags) {
            if (t.code == kStartSound) {
                EXPECT_EQ(t.body, (std::vector<uint8_t>{t.body[0], t.body[1], 0x04, static_cast<uint8_t>(c.loops), 0}));
            }
            stops = stops || (t.code == 12 && t.body == std::vector<uint8_t>{0x07, 0x00});
        }
        EXPECT_EQ(stops, c.stops);
    }
    Main().m_OutputMode = Main().m_OutputOverlay = Main().m_OutputFrameOffset = 0;
    Main().DeleteOutputFrames();
}

TEST_F(MovieSounds, AStreamedSoundIsCarriedByTheFramesAfterItsKeyFrame)
{
    auto* music = Sound<CMP3Sound>("music.mp3");
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    CVKeyFrame* second = m_Doc.AppendNewKeyFrame();
    second->AddSound(music);
    second->SetSoundStream(1);
    second->SetTweensRaw(3);
    m_Doc.AppendNewKeyFrame();
    swf_read::Movie movie = Export();
    ASSERT_TRUE(movie.ok);
    // Never a DefineSound: the head and a block in each frame from the
    // second on (44100 Hz at 12 frames a second: 3 or 4 MP3 frames each).
    const std::vector<int> track = {-1, kStreamHead, kStreamBlock, -1, kStreamBlock, -1,
                                    kStreamBlock, -1, kStreamBlock, -1, kStreamBlock, -1};
    EXPECT_EQ(SoundTrack(movie.tags), track);
    m_Doc.m_SwfVersion = 9;
    movie = Export();
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(SoundTrack(movie.tags), track);
}

// Two buttons that play one sound: it is defined once, before the first,
// and both refer to it; in a player 9 movie as in a player 8 one.
TEST_F(MovieSounds, AButtonSoundIsDefinedBeforeTheButtonThatPlaysIt)
{
    auto* beep = Sound<CWavSound>("beep.wav");
    for (const char* name : {"Go", "Again"}) {
        auto* button = new CShapeButton(name);
        button->InitMovie(m_Doc);
        button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Main().AddShapeParent(button);
        Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0);
        button->SetDownSound(beep);
        button->SetDownSoundLoops(1);
        auto* record = new CButtonByFrame;
        record->SetShape(button);
        record->m_X = name[0] == 'G' ? 200.0f : 350.0f;
        record->m_Y = 150;
        m_Doc.GetKeyFrame(0)->AddShape(record);
    }
    for (const int version : {8, 9}) {
        SCOPED_TRACE(version);
        m_Doc.m_SwfVersion = version;
        swf_read::Movie movie = Export();
        ASSERT_TRUE(movie.ok);
        EXPECT_EQ(SoundTrack(movie.tags), (std::vector<int>{kDefineSound, kDefineButtonSound, kDefineButtonSound, -1}));
        int soundId = -1;
        for (const Tag& t : movie.tags) {
            if (t.code == kDefineSound)
                soundId = t.UI16(0);
            if (t.code == kDefineButtonSound) {
                // No up or over sound; the down sound once; none on the way back up.
                EXPECT_EQ(std::vector<uint8_t>(t.body.begin() + 2, t.body.end()),
                          (std::vector<uint8_t>{0, 0, 0, 0, static_cast<uint8_t>(soundId), 0, 0x04, 1, 0, 0, 0}));
            }
        }
    }
}

TEST_F(MovieSounds, SoundFilesAreFoundByTheirStoredPathAndReadOnlyWhenBoundedAndRegular)
{
    // A relative path written on Windows, as documents store them.
    fs::create_directories(m_Folder / "snd");
    fs::copy_file(m_Folder / "beep.wav", m_Folder / "snd" / "s.wav");
    m_Doc.m_DocumentFolder = m_Folder.string();
    auto* stored = new CWavSound("snd\\s.wav");
    Main().AddSound(stored);
    m_Doc.GetKeyFrame(0)->AddSound(stored);
    EXPECT_EQ(SoundTrack(Export().tags), (std::vector<int>{kDefineSound, kStartSound, -1}));

    // A FIFO would block the read, /dev/zero never ends, a 2 GB file would
    // fill the memory: each fails the export with a message naming it.
    ASSERT_EQ(::mkfifo((m_Folder / "fifo.wav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_Folder / "zero.mp3");
    std::ofstream(m_Folder / "big.wav").close();
    fs::resize_file(m_Folder / "big.wav", uintmax_t{2} << 30);
    for (const char* name : {"fifo.wav", "zero.mp3", "big.wav"}) {
        SCOPED_TRACE(name);
        const std::string path = (m_Folder / name).string();
        CSwfSound* sound = std::string(name).ends_with(".mp3") ? static_cast<CSwfSound*>(new CMP3Sound(path))
                                                               : new CWavSound(path);
        Main().AddSound(sound);
        m_Doc.GetKeyFrame(0)->RemoveSoundAt(0, Main());
        m_Doc.GetKeyFrame(0)->AddSound(sound);
        m_Messages.shown.clear();
        const SwfExportResult result = ExportSwfMovie(m_Doc, (m_Folder / "hostile.swf").string(), {});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(m_Messages.LastText().find(path), std::string::npos) << m_Messages.LastText();
    }
}
