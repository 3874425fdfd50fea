// Event sounds and the streamed sound, read back from whole movie files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "../support/SoundFiles.h"
#include "../support/SwfTags.h"
#include "SwfTestSupport.h"
#include "platform/Messages.h"

using namespace swf_test;
namespace fs = std::filesystem;

namespace {

fs::path OutputPath(const std::string& name) { return swf_test::OutputFile("sounds", name); }

using sound_files::Mp3Frames;
using sound_files::Put16;
using sound_files::Wav;
const auto WriteBytes = sound_files::Write;

// Puts `body` inside a complete uncompressed version 6 movie and reads the finished file back. A
// failed write is recorded but does not stop the function, so callers must check `ok` or the tag
// pointer before using the contents.
swf_read::Movie WriteSoundMovie(const std::string& name, const std::function<int(CExportSwf&)>& body, int rate = 12)
{
    SimpleSwfDocument doc;
    doc.compress = false;
    doc.frameRate = rate;
    CExportSwf0 writer;
    const fs::path path = OutputPath(name);
    EXPECT_EQ(WriteMovie(writer, doc, 6, path, body), 1);
    return swf_read::ReadMovie(path);
}

// The pointer refers into `movie.tags`, so the movie must outlive it. Null means no tag has that
// code; tests assert on that before they dereference it.
const swf_read::Tag* First(const swf_read::Movie& movie, int code)
{
    for (const auto& tag : movie.tags)
        if (tag.code == code)
            return &tag;
    return nullptr;
}

// SWF ADPCM back to samples, for `channels` channels.
std::vector<int> DecodeAdpcm(const Bytes& data, int channels, int frames)
{
    // Step sizes by index 0 to 88; the clamp on `index` below keeps lookups inside the table.
    static const int kSteps[89] = {
        7,    8,    9,    10,   11,   12,   13,   14,   16,   17,   19,   21,    23,    25,    28,    31,    34,   37,
        41,   45,   50,   55,   60,   66,   73,   80,   88,   97,   107,  118,   130,   143,   157,   173,   190,  209,
        230,  253,  279,  307,  337,  371,  408,  449,  494,  544,  598,  658,   724,   796,   876,   963,   1060, 1166,
        1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026,  4428,  4871,  5358,  5894, 6484,
        7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
    // Index change by the three magnitude bits of a 4-bit code. Small magnitudes (0 to 3) shrink
    // the step by one place, large ones (4 to 7) grow it by 2 to 8.
    static const int kIndex4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
    size_t bit = 0;
    // Takes the most significant bit first and runs on across byte borders, because ADPCM fields
    // are not byte aligned. It has no bounds check of its own: `data` must hold as many frames as
    // the caller asks for.
    auto read = [&](int n) {
        int v = 0;
        for (int i = 0; i < n; ++i, ++bit)
            v = v << 1 | ((data[bit / 8] >> (7 - bit % 8)) & 1);
        return v;
    };
    // The two-bit field stores the code size minus 2, so a stored 2 means 4-bit codes. The sign
    // mask 8 and `kIndex4` below fit that size only, hence the check.
    const int bits = read(2) + 2;
    EXPECT_EQ(bits, 4);
    std::vector<int> out;
    // One predictor and step index per channel, so `channels` can be 1 or 2 at most.
    int predictor[2] = {0, 0}, index[2] = {0, 0};
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            // Every 4096 frames a packet begins, and each channel has a 16-bit sample and a 6-bit
            // step index, 22 bits together. That sample is itself the output for the frame, so no
            // code is read for it, and a packet of n frames holds n - 1 codes per channel.
            if (f % 4096 == 0) {
                predictor[c] = static_cast<int16_t>(read(16));
                index[c] = read(6);
            } else {
                const int code = read(bits);
                // The delta starts at an eighth of the step, and each magnitude bit adds the step,
                // its half or its quarter. With index 0 (step 7) and code 5: 7 >> 3 is 0, bit 4
                // adds 7, bit 2 is clear, bit 1 adds 1, so the predictor moves by +8 and the index
                // by +4.
                int step = kSteps[index[c]], delta = step >> (bits - 1);
                for (int k = bits - 2; k >= 0; --k, step >>= 1)
                    if (code & (1 << k))
                        delta += step;
                // Bit 8 of the code is the sign. The clamp keeps the prediction in the 16-bit
                // range, so a loud passage saturates and does not wrap.
                predictor[c] = std::clamp(predictor[c] + ((code & 8) ? -delta : delta), -32768, 32767);
                index[c] = std::clamp(index[c] + kIndex4[code & 7], 0, 88);
            }
            out.push_back(predictor[c]);
        }
    return out;
}

}  // namespace

TEST(SoundTags, RatesAreTheNearestSwfRateWithTiesGoingDown)
{
    // The pair 16537 and 16538 straddles the midpoint of 11025 and 22050: the first is 5512 from
    // the lower rate and 5513 from the upper. 33075 is a true tie, 11025 away from both 22050 and
    // 44100, and goes down to index 2.
    const std::pair<int, int> cases[] = {{5512, 0}, {8000, 0}, {11025, 1}, {16537, 1}, {16538, 2},
                                         {33075, 2}, {32000, 2}, {44100, 3}, {48000, 3}};
    for (auto [rate, index] : cases)
        EXPECT_EQ(CExportSwf::SoundRateIndex(rate), index) << rate;
}

TEST(SoundTags, Mp3HeadersGiveRateChannelsAndLength)
{
    CExportSwf::Mp3Frame frame;
    ASSERT_TRUE(CExportSwf::ParseMp3Header(Mp3Frames(1).data(), frame));
    EXPECT_EQ(frame.sampleRate, 44100);
    EXPECT_TRUE(frame.stereo);
    // An MPEG-1 Layer III frame takes 144 × bit rate / sample rate bytes: 144 × 128000 / 44100 is
    // 417.96, cut to 417. The stream tests below rely on this length to count frames in a block.
    EXPECT_EQ(frame.Length(), 417);
    EXPECT_EQ(frame.Samples(), 1152);
    // The same object is parsed into again, so a value left from the first header would show up
    // here.
    ASSERT_TRUE(CExportSwf::ParseMp3Header(Mp3Frames(1, true).data(), frame));
    EXPECT_EQ(frame.sampleRate, 22050);
    EXPECT_FALSE(frame.stereo);
    // MPEG-2 frames hold half the samples, so the factor is 72: 72 × 64000 / 22050 is 208.98, cut
    // to 208.
    EXPECT_EQ(frame.Length(), 208);
    EXPECT_EQ(frame.Samples(), 576);
    // A 32 kHz MPEG-1 frame still holds 1152 samples.
    const uint8_t mpeg1At32k[] = {0xFF, 0xFB, 0x98, 0x44};
    ASSERT_TRUE(CExportSwf::ParseMp3Header(mpeg1At32k, frame));
    EXPECT_EQ(frame.sampleRate, 32000);
    EXPECT_EQ(frame.Samples(), 1152);
    // Reserved version, other layers, free and bad bit rates are no frames.
    for (const Bytes& bad : {Bytes{0xFF, 0xEB, 0x90, 0x44}, Bytes{0xFF, 0xFD, 0x90, 0x44}, Bytes{0xFF, 0xFB, 0x00, 0x44},
                             Bytes{0xFF, 0xFB, 0xF0, 0x44}, Bytes{0xFF, 0xFB, 0x9C, 0x44}, Bytes{0xFE, 0xFB, 0x90, 0x44}})
        EXPECT_FALSE(CExportSwf::ParseMp3Header(bad.data(), frame)) << Hex(bad);
}

TEST(SoundTags, An8BitMonoWavIsDeclaredAsSixteenBitAdpcm)
{
    const fs::path wav = OutputPath("mono8.wav");
    Bytes data(1000);
    // 8-bit WAV samples are unsigned with silence at 128. The amplitude of 100 keeps the values
    // between 28 and 228, so the cast cannot wrap.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(128 + 100 * std::sin(static_cast<double>(i) / 20.0));
    WriteBytes(wav, Wav(1, 22050, 8, data));
    swf_read::Movie movie = WriteSoundMovie("mono8.swf", [&](CExportSwf& w) {
        EXPECT_EQ(w.WriteDefineSoundWav(wav.string(), 7, 4), 1);
        w.WriteStartSound(7, 0);
        w.WriteShowFrame();
        return 1;
    });
    ASSERT_TRUE(movie.ok);
    const swf_read::Tag* sound = First(movie, 14);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->UI16(0), 7);
    // ADPCM, 22050 Hz, 16-bit, mono; 1000 samples.
    EXPECT_EQ(sound->body[2], 0x1 << 4 | 2 << 2 | 1 << 1 | 0);
    // The sample count is a 32-bit little-endian field, put together from its two 16-bit halves.
    EXPECT_EQ(sound->UI16(3) | sound->UI16(5) << 16, 1000);
    // Code size, one packet header of 22 bits, 999 codes of 4 bits.
    EXPECT_EQ(sound->body.size(), 7u + (2 + 22 + 999 * 4 + 7) / 8);
    // The ADPCM bits begin after 7 bytes: the id (2), the format byte (1) and the sample count
    // (4).
    const std::vector<int> decoded = DecodeAdpcm(Bytes(sound->body.begin() + 7, sound->body.end()), 1, 1000);
    // ADPCM loses detail, so the test bounds the largest error and does not ask for equal samples.
    // The expected value is the 8-bit sample moved to zero and scaled by 256: 228 becomes 25600.
    int worst = 0;
    for (size_t i = 0; i < decoded.size(); ++i)
        worst = std::max(worst, std::abs(decoded[i] - (data[i] - 128) * 256));
    EXPECT_LT(worst, 1500);
    const swf_read::Tag* start = First(movie, 15);
    ASSERT_NE(start, nullptr);
    // The sound id, low byte first, then a zero flags byte: with 0 loops no loop count follows.
    EXPECT_EQ(Hex(start->body), "07 00 00");
}

TEST(SoundTags, StereoPacketsRestartEvery4096Frames)
{
    const fs::path wav = OutputPath("stereo16.wav");
    // One frame more than a packet holds, so the second packet consists of its two channel headers
    // and no codes.
    const int frames = 4097;
    Bytes data;
    std::vector<int> original;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < 2; ++c) {
            // The channels have different periods, so swapped or mixed channels would break the
            // error bound below.
            const int v = static_cast<int>(12000 * std::sin(i / (c ? 9.0 : 15.0)));
            original.push_back(v);
            Put16(data, v);
        }
    WriteBytes(wav, Wav(2, 8000, 16, data));
    swf_read::Movie movie = WriteSoundMovie("stereo16.swf", [&](CExportSwf& w) {
        EXPECT_EQ(w.WriteDefineSoundWav(wav.string(), 3, 4), 1);
        w.WriteShowFrame();
        return 1;
    });
    const swf_read::Tag* sound = First(movie, 14);
    ASSERT_NE(sound, nullptr);
    // 8000 Hz is declared as 5512 Hz; stereo.
    EXPECT_EQ(sound->body[2], 0x1 << 4 | 0 << 2 | 1 << 1 | 1);
    // The code size is stored once for the sound, not once per packet. The bits are 2 + 44 + 32760
    // + 44 = 32850, which round up to 4107 bytes, plus the 7 bytes before them.
    EXPECT_EQ(sound->body.size(), 7u + (2 + 2 * 22 + 4095 * 8 + 2 * 22 + 7) / 8);
    const std::vector<int> decoded = DecodeAdpcm(Bytes(sound->body.begin() + 7, sound->body.end()), 2, frames);
    // Fatal, because the loop below indexes `original` by the length of `decoded`.
    ASSERT_EQ(decoded.size(), original.size());
    int worst = 0;
    for (size_t i = 0; i < decoded.size(); ++i)
        worst = std::max(worst, std::abs(decoded[i] - original[i]));
    EXPECT_LT(worst, 2500);
    // The second packet starts from the exact sample.
    EXPECT_EQ(decoded[2 * 4096], original[2 * 4096]);
}

// The samples keep their rate, declared as the nearest a movie holds; a
// rate further than twice from it plays at another speed, which is told.
// A rate past what an int holds is still the nearest, not the lowest.
TEST(SoundTags, AWavRateFarFromEveryMovieRateIsTold)
{
    // 96000 is about 2.18 times 44100 and 2000 is well under half of 5512, so both are told. 48000
    // and 8000 lie within a factor of two of their nearest rate and stay silent.
    const struct {
        uint32_t rate;
        int index;
        bool told;
    } cases[] = {{8000, 0, false}, {48000, 3, false}, {96000, 3, true}, {4000000000u, 3, true}, {2000, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        // The file is built for 22050 Hz and then bytes 24 to 27, the sample rate field of the WAV
        // header, are overwritten low byte first. 96000 (0x17700) becomes 00 77 01 00.
        Bytes file = Wav(1, 22050, 16, {1, 2, 3, 4});
        for (int i = 0; i < 4; ++i)
            file[24 + static_cast<size_t>(i)] = static_cast<uint8_t>(c.rate >> (8 * i));
        const fs::path wav = OutputPath("rate.wav");
        WriteBytes(wav, file);
        // A fresh recorder for each case, in place before the export runs, so the count below
        // covers this case alone.
        platform::ScopedMessageRecorder messages;
        swf_read::Movie movie = WriteSoundMovie("rate.swf", [&](CExportSwf& w) {
            EXPECT_EQ(w.WriteDefineSoundWav(wav.string(), 1, 4), 1);
            w.WriteShowFrame();
            return 1;
        });
        const swf_read::Tag* sound = First(movie, 14);
        ASSERT_NE(sound, nullptr);
        // Bits 2 and 3 of the format byte hold the rate index.
        EXPECT_EQ(sound->body[2] >> 2 & 3, c.index);
        // Fatal, because the text of the first message is read next.
        ASSERT_EQ(messages.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(messages.shown[0].text, "The sound " + wav.string() + " is recorded at " + std::to_string(c.rate) +
                                                  " samples a second; the movie plays it at " +
                                                  std::to_string(CExportSwf::SoundRateOfIndex(c.index)) +
                                                  ", at another speed.");
        }
    }
}

// Bytes that hold MP3 frame headers only by chance (no frame followed by
// the next) are no sound, defined or streamed: the export stops, naming the
// file. So does a streamed file that cannot be read.
TEST(SoundTags, AnMp3FileOfOtherBytesStopsTheExport)
{
    // A fixed seed makes the noise the same on every run. Among 200000 bytes, the 11 set bits of a
    // frame sync turn up by chance at about one position in 2048, so the reader does meet false
    // starts.
    Bytes noise(200000);
    uint32_t state = 12345;
    for (uint8_t& b : noise) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 23);
    }
    const fs::path mp3 = OutputPath("noise.mp3"), folder = OutputPath("folder.mp3");
    WriteBytes(mp3, noise);
    fs::create_directories(folder);
    const auto stream = [](const fs::path& file) {
        // `file` is captured by value because the returned body runs after the call to `stream`
        // has ended and its parameter is gone.
        return [file](CExportSwf& w) {
            w.OpenSoundStream(file.string());
            for (int f = 0; f < 4; ++f) {
                w.WriteSoundStreamBlocks();
                w.WriteShowFrame();
            }
            return 4;
        };
    };
    const struct {
        const char* name;
        std::function<int(CExportSwf&)> body;
        std::string message;
    } cases[] = {
        {"defined", [&](CExportSwf& w) { return w.WriteDefineSoundMp3(mp3.string(), 1); },
         "Can't read sound file " + mp3.string() + ": it holds no MP3 audio"},
        {"streamed", stream(mp3), "Can't read sound file " + mp3.string() + ": it holds no MP3 audio"},
        {"a folder streamed", stream(folder), "Can't read sound file " + folder.string() + ": it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedMessageRecorder messages;
        SimpleSwfDocument doc;
        CExportSwf0 writer;
        // The streamed bodies still return 4 frames; the 0 comes from WriteMovie asking the writer
        // whether it failed.
        EXPECT_EQ(WriteMovie(writer, doc, 6, OutputPath("noise.swf"), c.body), 0);
        // Not fatal, so the remaining cases still run; the check for an empty list guards the
        // access below.
        EXPECT_EQ(messages.shown.size(), 1u);
        if (!messages.shown.empty()) {
            // `rfind` with position 0 can match only at the start, so this tests for a prefix and
            // leaves the rest of the message open.
            EXPECT_EQ(messages.shown[0].text.rfind(c.message, 0), 0u) << messages.shown[0].text;
        }
    }
}

// The import writes an empty file for a movie's stream head without blocks:
// the copy streams nothing, as the movie did, and says nothing.
TEST(SoundTags, AnEmptyStreamedFileWritesTheMovieWithoutIt)
{
    const fs::path mp3 = OutputPath("empty-stream.mp3");
    WriteBytes(mp3, {});
    platform::ScopedMessageRecorder messages;
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    EXPECT_EQ(WriteMovie(writer, doc, 6, OutputPath("empty-stream.swf"), [&](CExportSwf& w) {
                  w.OpenSoundStream(mp3.string());
                  // The block call must be harmless when the stream has no data: the movie still
                  // finishes with result 1.
                  w.WriteSoundStreamBlocks();
                  w.WriteShowFrame();
                  return 1;
              }),
              1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(SoundTags, UnusableWavFilesStopTheExportWithOneMessage)
{
    struct Case {
        const char* name;
        Bytes file;
        const char* message;
    };
    // Each file breaks a different step of the reading: the leading chunk id, the format tag (3 is
    // floating point, PCM is 1) and the length of the sample data.
    const Case cases[] = {
        {"notriff.wav", {'J', 'U', 'N', 'K', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "Can't locate a RIFF"},
        {"float.wav", Wav(1, 22050, 16, {1, 2, 3, 4}, 3), "Not a PCM file"},
        {"empty.wav", Wav(1, 22050, 16, {}), "Size of data subchunk zero"},
    };
    for (const Case& c : cases) {
        const fs::path wav = OutputPath(c.name);
        WriteBytes(wav, c.file);
        platform::ScopedMessageRecorder messages;
        SimpleSwfDocument doc;
        CExportSwf0 writer;
        EXPECT_EQ(WriteMovie(writer, doc, 6, OutputPath("bad.swf"), [&](CExportSwf& w) {
                      EXPECT_EQ(w.WriteDefineSoundWav(wav.string(), 1, 4), 0);
                      // A second bad sound of the same export says nothing.
                      EXPECT_EQ(w.WriteDefineSoundWav(wav.string(), 2, 4), 0);
                      // The frame count returned here does not matter: once a sound has failed,
                      // WriteMovie gives 0.
                      return 1;
                  }),
                  0)
            << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, c.message);
    }
    // A missing file is tested apart from the table because there are no bytes to write and only
    // the start of its message is compared.
    platform::ScopedMessageRecorder messages;
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    EXPECT_EQ(WriteMovie(writer, doc, 6, OutputPath("bad.swf"), [&](CExportSwf& w) {
                  return w.WriteDefineSoundWav(OutputPath("absent.wav").string(), 1, 4);
              }),
              0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Can't read sound file " + OutputPath("absent.wav").string(), 0), 0u)
        << messages.shown[0].text;
}

TEST(SoundTags, Mp3SoundsCopyTheirFramesAndSkipWhatLiesBetween)
{
    const fs::path mp3 = OutputPath("tagged.mp3");
    // An ID3v2 tag: a 10-byte header whose last byte gives the size of the 10 bytes after it.
    // Those start with FF FF, which resembles a frame sync, so the tag must not end up in the
    // sound.
    Bytes file = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 10, 0xFF, 0xFF, 0, 1, 2, 3, 4, 5, 6, 7};
    const Bytes frames = Mp3Frames(3, true);
    file.insert(file.end(), frames.begin(), frames.end());
    WriteBytes(mp3, file);
    swf_read::Movie movie = WriteSoundMovie("mp3.swf", [&](CExportSwf& w) {
        EXPECT_EQ(w.WriteDefineSoundMp3(mp3.string(), 9), 1);
        w.WriteShowFrame();
        return 1;
    });
    ASSERT_TRUE(movie.ok);
    const swf_read::Tag* sound = First(movie, 14);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->UI16(0), 9);
    // MP3, 22050 Hz, 16-bit, mono; 3 × 576 samples; SeekSamples 0.
    EXPECT_EQ(sound->body[2], 0x2 << 4 | 2 << 2 | 1 << 1 | 0);
    EXPECT_EQ(sound->UI16(3) | sound->UI16(5) << 16, 3 * 576);
    EXPECT_EQ(sound->UI16(7), 0);
    // Audio starts after 9 bytes: id (2), format (1), sample count (4) and SeekSamples (2).
    // Equality with `frames` shows that the ID3 bytes were dropped and no frame was changed.
    EXPECT_EQ(Bytes(sound->body.begin() + 9, sound->body.end()), frames);
}

TEST(SoundTags, StartAndButtonSoundsCarrySoundInfoOnlyForSounds)
{
    // The first two bytes of each tag are code << 6 | length, low byte first. StartSound is 15 <<
    // 6 | 5 = 0x3C5, so C5 03; DefineButtonSound is 17 << 6 | 13 = 0x44D, so 4D 04. A button state
    // without a sound is a zero id with no SoundInfo after it.
    BufferWriter w;
    w->WriteStartSound(4, 3);
    w->WriteDefineButtonSound(6, 0, 0, 0, 0, 5, 2);
    EXPECT_EQ(Hex(w.Written()),
              // StartSound: id 4, HasLoops, 3 loops.
              "C5 03 04 00 04 03 00 "
              // DefineButtonSound: button 6, no up, no over, down 5 with 2 loops, none back to over.
              "4D 04 06 00 00 00 00 00 05 00 04 02 00 00 00");
}

namespace {

struct StreamCase {
    const char* name;
    int frameRate;
    // Per movie frame: the MP3 frames of its block (0: no block) and the
    // block's SeekSamples.
    std::vector<std::pair<int, int>> blocks;
    // Sound samples per movie frame, cut to a whole number: 44100 / 24 = 1837.5 gives 1837.
    int samplesPerFrame;
};

// GoogleTest finds this by its name and argument types and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StreamBlocks : public testing::TestWithParam<StreamCase> {};

}  // namespace

TEST_P(StreamBlocks, FollowTheMovieFrames)
{
    const StreamCase& c = GetParam();
    // One file per case: the cases run side by side in processes of their own.
    const fs::path mp3 = OutputPath(std::string("stream_") + c.name + ".mp3");
    // More MP3 frames than any case uses (Rate12 takes 19), so the end of the file plays no part
    // here.
    WriteBytes(mp3, Mp3Frames(40));
    const int movieFrames = static_cast<int>(c.blocks.size());
    swf_read::Movie movie = WriteSoundMovie(
        std::string("stream_") + c.name + ".swf",
        [&](CExportSwf& w) {
            w.OpenSoundStream(mp3.string());
            for (int f = 0; f < movieFrames; ++f) {
                w.WriteSoundStreamBlocks();
                w.WriteShowFrame();
            }
            return movieFrames;
        },
        c.frameRate);
    ASSERT_TRUE(movie.ok);
    int heads = 0, frame = 0;
    // Movie frames without a block keep {0, 0}, the same pair the cases use for "no block".
    std::vector<std::pair<int, int>> seen(c.blocks.size(), {0, 0});
    for (const auto& tag : movie.tags) {
        if (tag.code == 18) {
            ++heads;
            // Rate 44100, 16-bit, stereo; MP3 at the same; samples per
            // frame; no latency.
            EXPECT_EQ(Hex(Bytes(tag.body.begin(), tag.body.begin() + 2)), "0F 2F");
            EXPECT_EQ(tag.UI16(2), c.samplesPerFrame);
            EXPECT_EQ(tag.body.size(), 6u);
            EXPECT_EQ(tag.UI16(4), 0);
        } else if (tag.code == 19) {
            // A block is 4 bytes (sample count and SeekSamples) followed by whole MP3 frames of
            // 417 bytes.
            const int mp3Frames = static_cast<int>((tag.body.size() - 4) / 417);
            EXPECT_EQ(tag.UI16(0), mp3Frames * 1152);
            // SeekSamples is a signed field, so the unsigned read is cast before it is compared.
            seen[static_cast<size_t>(frame)] = {mp3Frames, static_cast<int16_t>(tag.UI16(2))};
            EXPECT_EQ(heads, 1) << "the head comes before the first block";
        } else if (tag.code == 1) {
            // A ShowFrame closes the current movie frame, so blocks are credited to the frame
            // whose ShowFrame follows them.
            ++frame;
        }
    }
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(seen, c.blocks);
}

// At 12 frames a second a movie frame lasts 3675 samples and three MP3 frames hold 3456, so
// SeekSamples grows by 219 a frame. In the fifth frame 876 + 3675 = 4551 samples are due, short of
// the 4608 in four MP3 frames; in the sixth 1095 + 3675 = 4770 are, so that block takes four.
INSTANTIATE_TEST_SUITE_P(
    SoundTags, StreamBlocks,
    testing::Values(StreamCase{"Rate12", 12, {{3, 0}, {3, 219}, {3, 438}, {3, 657}, {3, 876}, {4, 1095}}, 3675},
                    StreamCase{"Rate24", 24, {{0, 0}, {1, 458}, {2, 685}, {1, 218}}, 1837}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundTags, AStreamEndsWithItsFileAndASecondOpensAfterIt)
{
    const fs::path mp3 = OutputPath("short.mp3");
    WriteBytes(mp3, Mp3Frames(4));
    swf_read::Movie movie = WriteSoundMovie("short.swf", [&](CExportSwf& w) {
        w.OpenSoundStream(mp3.string());
        // Ignored while the first stream plays.
        w.OpenSoundStream(OutputPath("stream.mp3").string());
        // Three movie frames for four MP3 frames: the first takes three, the second the last one,
        // and the third finds the file used up and gets no block.
        for (int f = 0; f < 3; ++f) {
            w.WriteSoundStreamBlocks();
            w.WriteShowFrame();
        }
        // The writer closes the stream itself when the file runs out; the body makes no call for
        // it.
        EXPECT_EQ(w.m_StreamOpen, 0);
        return 3;
    });
    ASSERT_TRUE(movie.ok);
    std::vector<int> blocks;
    for (const auto& tag : movie.tags)
        if (tag.code == 19) {
            blocks.push_back(tag.UI16(0));
            // The block size must agree with its own sample count: 3456 samples are 3 frames, so 4
            // + 3 × 417 = 1255 bytes.
            EXPECT_EQ(tag.body.size(), 4u + static_cast<size_t>(tag.UI16(0) / 1152) * 417);
        }
    // 3 frames, then the last one alone.
    EXPECT_EQ(blocks, (std::vector<int>{3456, 1152}));
}
