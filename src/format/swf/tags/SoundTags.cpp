// Event sounds (DefineSound, StartSound, DefineButtonSound) and the one
// streamed sound of an export (SoundStreamHead, SoundStreamBlock). WAV files
// are compressed to ADPCM here; MP3 frames are copied as they are.
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"
#include "format/swf/SwfMessages.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"
#include "ExportStrings.h"

namespace {

constexpr int kDefineSound = 14;
constexpr int kStartSound = 15;
constexpr int kDefineButtonSound = 17;
constexpr int kSoundStreamHead = 18;
constexpr int kSoundStreamBlock = 19;
// Upper limit for the bytes read as one frame, well above the longest length a header can give:
// 144 * 320000 / 32000 + 1 = 1441.
constexpr int kMaxMp3Frame = 10240;

constexpr std::array<int, 89> kStepSizes = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Index moves per code magnitude, for 2..5 bits per code.
const int kIndex2[] = {-1, 2};
const int kIndex3[] = {-1, -1, 2, 4};
const int kIndex4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
const int kIndex5[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};
// Picked by bits - 2. Each table has one entry per code without its sign bit, so the sign must not
// be part of the index.
const int* const kIndexTables[] = {kIndex2, kIndex3, kIndex4, kIndex5};

// The position in this list is the two-bit rate code that the sound tags carry.
constexpr int kRates[] = {5512, 11025, 22050, 44100};

// Kilobits a second, by the four-bit index of the frame header; the first row is for MPEG 1, the
// second for MPEG 2 and 2.5. A 0 marks an index without a usable rate, and ParseMp3Header refuses
// it.
const int kBitRates[2][16] = {
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};

// Only the first message of an export is shown; the export is abandoned.
int SoundFailed(CExportSwf& w, const std::string& text)
{
    // The 0 returned is the failure answer of the sound writers, so they can report and leave in
    // one statement.
    w.Fail(text);
    w.Abort(1);
    return 0;
}

// Put together byte by byte, so neither alignment nor the host's byte order matters; the cast
// keeps the top byte from being shifted into an int's sign bit.
uint32_t LE32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
int LE16(const uint8_t* p) { return p[0] | p[1] << 8; }

// `found` is kept apart from `size` because a chunk can be present and empty, which gets its own
// message.
struct WavChunk {
    size_t offset = 0;
    size_t size = 0;
    bool found = false;
};

// The chunk `id` among the chunks from `begin` to `end`.
WavChunk FindChunk(const std::vector<uint8_t>& bytes, size_t begin, size_t end, const char* id)
{
    WavChunk chunk;
    size_t pos = begin;
    // `end` must not exceed the size of `bytes`. The test guarantees a whole chunk header and
    // keeps the unsigned subtractions below from wrapping.
    while (pos + 8 <= end) {
        const size_t size = LE32(&bytes[pos + 4]);
        if (std::memcmp(&bytes[pos], id, 4) == 0) {
            chunk.offset = pos + 8;
            // A chunk that claims more than is left is cut at the end.
            chunk.size = std::min(size, end - chunk.offset);
            chunk.found = true;
            return chunk;
        }
        if (size > end - pos - 8)
            break;
        // Chunks start at even offsets: a chunk at 12 with 5 bytes of data is followed by one at
        // 12 + 8 + 5 + 1 = 26.
        pos += 8 + size + (size & 1);
    }
    return chunk;
}

}  // namespace

// The factor is the samples of a frame divided by 8 bits: 1152 / 8 = 144 for MPEG 1, 576 / 8 = 72
// otherwise. At 128000 bits and 44100 Hz that makes 417 bytes, or 418 with padding. The header is
// included.
int CExportSwf::Mp3Frame::Length() const
{
    if (sampleRate <= 0)
        return 0;
    const int factor = versionIndex == 0 ? 144 : 72;
    return static_cast<int>(static_cast<long long>(factor) * bitRate / sampleRate) + (padded ? 1 : 0);
}

// Needs four readable bytes. `frame` means something only when the answer is true, since it may be
// partly filled before a bad rate is noticed. FF FB 90 00, for example, reads as MPEG 1 Layer III,
// 128 kbit/s, 44100 Hz, stereo, no padding.
bool CExportSwf::ParseMp3Header(const uint8_t* b, Mp3Frame& frame)
{
    if (b[0] != 0xFF || b[1] < 0xE0)
        return false;
    const int version = (b[1] >> 3) & 3, layer = (b[1] >> 1) & 3;
    // Version 1 is reserved, and layer code 1 stands for Layer III, the only layer accepted.
    if (version == 1 || layer != 1)
        return false;
    frame.versionIndex = version == 3 ? 0 : version == 2 ? 1 : 2;
    static const int kBaseRates[] = {44100, 48000, 32000, 0};
    // Each later version halves the base rate: 44100 becomes 22050 for index 1 and 11025 for index
    // 2.
    frame.sampleRate = kBaseRates[(b[2] >> 2) & 3] >> frame.versionIndex;
    frame.bitRate = kBitRates[frame.versionIndex == 0 ? 0 : 1][b[2] >> 4] * 1000;
    // Mode 3 is the single-channel one; the other three carry two channels.
    frame.stereo = (b[3] >> 6) != 3;
    frame.padded = (b[2] & 0x02) != 0;
    return frame.sampleRate != 0 && frame.bitRate != 0;
}

// Searches from the current position and, on success, leaves the file at the header's first byte,
// so a second call finds the same frame. On failure the bytes up to the end have been used up.
bool CExportSwf::FindMp3FrameHeader(std::FILE* file, Mp3Frame& frame)
{
    if (!file)
        return false;
    long pos = std::ftell(file);
    if (pos < 0)
        return false;
    uint8_t window[4];
    if (std::fread(window, 1, 4, file) != 4)
        return false;
    // One byte at a time, with a sliding window of four.
    for (;;) {
        if (ParseMp3Header(window, frame)) {
            // The window has already read past the header; `pos` has followed its first byte.
            std::fseek(file, pos, SEEK_SET);
            return true;
        }
        const int next = std::fgetc(file);
        if (next == EOF)
            return false;
        std::memmove(window, window + 1, 3);
        window[3] = static_cast<uint8_t>(next);
        ++pos;
    }
}

// Skips whatever precedes the next header and leaves the file just after the frame. An empty
// result means there are no more frames.
std::vector<uint8_t> CExportSwf::ReadMp3Frame(std::FILE* file, Mp3Frame* found)
{
    Mp3Frame frame;
    if (!FindMp3FrameHeader(file, frame))
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(std::clamp(frame.Length(), 4, kMaxMp3Frame)));
    // A last frame cut off by the end of the file comes back shorter than its header says.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    if (found)
        *found = frame;
    return bytes;
}

// The result is always 0..3. 16000 gives 11025, which is 4975 away against 6050 for 22050; a tie
// keeps the lower rate.
int CExportSwf::SoundRateIndex(int rate)
{
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(kRates[i] - rate) < std::abs(kRates[best] - rate))
            best = i;
    return best;
}

int CExportSwf::SoundRateOfIndex(int index) { return kRates[std::clamp(index, 0, 3)]; }

// The file is checked and decoded in full before BeginTag, so a bad file does not leave a
// half-written tag. Returns 1, or 0 after a failure.
int CExportSwf::WriteDefineSoundWav(const std::string& path, int id, int adpcmBits)
{
    std::string raw, problem;
    if (!platform::ReadRegularFile(platform::MapPath(path), raw, platform::kMaxMediaFile, problem))
        return SoundFailed(*this, swf_messages::Text(IDS_CANT_READ_SOUND) + " " + platform::ShownPathOf(path) + ": " +
                                      problem);
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    raw = std::string();
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return SoundFailed(*this, "Can't locate a RIFF");
    // The RIFF size leaves out its own 8 header bytes. It may also promise more than the file
    // holds, so the smaller limit wins.
    const size_t end = std::min(bytes.size(), static_cast<size_t>(LE32(&bytes[4])) + 8);
    const WavChunk format = FindChunk(bytes, 12, end, "fmt ");
    if (!format.found)
        return SoundFailed(*this, "Can't locate the format chunk");
    // The fields read below reach up to byte 16 of the chunk.
    if (format.size < 16)
        return SoundFailed(*this, "Can't read format chunk");
    const uint8_t* f = &bytes[format.offset];
    if (LE16(f) != 1)
        return SoundFailed(*this, swf_messages::Text(IDS_NOT_PCM_FILE));
    // The rate as the file gives it, however far from the four a movie can
    // declare.
    const uint32_t rate = LE32(f + 4);
    const int channels = LE16(f + 2), blockAlign = LE16(f + 12);
    const int bitsPerSample = LE16(f + 14);
    const WavChunk data = FindChunk(bytes, 12, end, "data");
    if (!data.found)
        return SoundFailed(*this, "Can't assend out of data subchunk");
    if (data.size == 0)
        return SoundFailed(*this, "Size of data subchunk zero");
    // The width comes from the block size, not from the bit count: a block of 6 bytes with 2
    // channels has 3 bytes a sample, of which bytes 1 and 2 are kept.
    const int sampleBytes = channels > 0 ? blockAlign / channels : 0;
    if (channels <= 0 || sampleBytes <= 0 || bitsPerSample <= 0)
        return SoundFailed(*this, "Problem reading data subchunk");

    // The first two channels, as 16-bit values: 8-bit data is unsigned,
    // wider data keeps its two highest bytes.
    const int used = std::min(channels, 2);
    // An incomplete block at the end is dropped: 1001 bytes in blocks of 4 give 250 frames.
    const int frames = static_cast<int>(data.size / static_cast<size_t>(blockAlign));
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(used));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < used; ++c) {
            const uint8_t* p = &bytes[data.offset + static_cast<size_t>(i) * blockAlign + c * sampleBytes];
            // Moves the midpoint 128 to 0: 0 becomes -32768 and 255 becomes 32512.
            if (sampleBytes == 1)
                samples.push_back(static_cast<int16_t>((p[0] - 128) * 256));
            else
                samples.push_back(static_cast<int16_t>(p[sampleBytes - 2] | p[sampleBytes - 1] << 8));
        }

    // The samples keep their rate: one far from the nearest a movie holds
    // plays at a speed of its own, which the user hears of here.
    const int rateIndex = SoundRateIndex(static_cast<int>(std::min<uint32_t>(rate, INT_MAX)));
    const uint32_t declared = static_cast<uint32_t>(SoundRateOfIndex(rateIndex));
    // Only more than about a factor of two is reported: 96000 is, since 48000 > 44100, while 48000
    // passes silently.
    if (rate < declared / 2 || rate / 2 > declared)
        swf_messages::Tell("The sound " + platform::ShownPathOf(path) + " is recorded at " + std::to_string(rate) +
                           " samples a second; the movie plays it at " + std::to_string(declared) +
                           ", at another speed.");
    // Pending bits and buffered bytes go out before the position is taken, so `start` is where the
    // tag begins.
    FlushBits();
    FlushBuffer(1);
    const int start = GetFilePosition();
    BeginTag(kDefineSound);
    WriteUI16(id);
    // Format, rate, sample size and channel bits share one byte: 1 for ADPCM, the rate code, 1 for
    // 16-bit samples, 1 for stereo.
    WriteBits(1, 4);
    WriteBits(rateIndex, 2);
    WriteBits(1, 1);
    WriteBits(used == 2 ? 1 : 0, 1);
    // Counted per channel: a stereo pair is one.
    WriteUI32(static_cast<uint32_t>(frames));
    WriteAdpcmSamples(std::clamp(adpcmBits, 2, 5), used, frames, samples);
    EndTag();
    m_SoundBytes += GetFilePosition() - start;
    return Failed() ? 0 : 1;
}

// `samples` is interleaved by channel, and each channel has its own predictor, index and step. The
// encoder repeats the decoder's arithmetic, so every difference is taken from the value the player
// will have reached and rounding errors do not pile up.
void CExportSwf::WriteAdpcmSamples(int bits, int channels, int frames, const std::vector<int16_t>& samples)
{
    bits = std::clamp(bits, 2, 5);
    const int* indexTable = kIndexTables[bits - 2];
    WriteBits(bits - 2, 2);
    int predictor[2] = {0, 0}, index[2] = {0, 0}, step[2] = {kStepSizes[0], kStepSizes[0]};
    const size_t count = std::min(samples.size(), static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t at = 0; at < count && !Failed(); ++at) {
        const int c = static_cast<int>(at % static_cast<size_t>(channels));
        const size_t f = at / static_cast<size_t>(channels);
        const int sample = samples[at];
        // Every 4096 sample frames a new packet starts with the plain sample and a step index for
        // each channel. In stereo both channels share the same `f`, so their two headers come
        // together ahead of the codes.
        if (f % 4096 == 0) {
            WriteBits(sample, 16);
            predictor[c] = sample;
            // The first step fits the channel's next sample (the next value
            // of the buffer belongs to the other channel in stereo).
            const size_t next = at + static_cast<size_t>(channels);
            const int gap = next < count ? std::abs(samples[next] - sample) : 0;
            int i = 0;
            // Finds the first step not below the gap: a gap of 100 passes 97 and stops at 107,
            // index 28.
            while (i < 88 && kStepSizes[static_cast<size_t>(i)] < gap)
                ++i;
            // The header has six bits for the index, so larger gaps start from index 63, a step of
            // 3024.
            index[c] = std::min(i, 63);
            WriteBits(index[c], 6);
            step[c] = kStepSizes[static_cast<size_t>(index[c])];
            continue;
        }
        int diff = sample - predictor[c];
        const int sign = diff < 0 ? 1 << (bits - 1) : 0;
        diff = std::abs(diff);
        // `delta` rebuilds what the decoder will add, starting with its rounding term. With 4
        // bits, step 16 and a difference of 20: delta starts at 2, 16 fits (code 4, 4 left), 8
        // does not, 4 fits (code 5), so delta ends at 22 and the index rises by kIndex4[5] = 4.
        int code = 0, s = step[c], delta = step[c] >> (bits - 1);
        for (int k = bits - 2; k >= 0; --k) {
            if (diff >= s) {
                code |= 1 << k;
                delta += s;
                if (k > 0)
                    diff -= s;
            }
            s >>= 1;
        }
        predictor[c] = std::clamp(predictor[c] + (sign ? -delta : delta), -32768, 32767);
        // `code` is still without its sign here, as the table needs; the sign is joined only when
        // the code is written.
        index[c] = std::clamp(index[c] + indexTable[code], 0, 88);
        step[c] = kStepSizes[static_cast<size_t>(index[c])];
        WriteBits(code | sign, bits);
    }
    // The codes rarely end on a byte boundary, so the last byte is filled up before the tag is
    // closed.
    FlushBits();
}

// Headers turn up by chance in any bytes; an MP3 file has a frame that the
// next one (or the file's end, or its closing tag) follows at once. The file
// is read from its start and left there.
bool CExportSwf::HoldsMp3Audio(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    bool chained = false;
    long previousEnd = -1;
    // Reads on until a frame starts exactly where the one before it ended. With previousEnd at -1
    // the first frame cannot count as chained: frames at 0 and 417 succeed on the second pass,
    // when 834 - 417 equals the previous end.
    for (std::vector<uint8_t> bytes; !chained && !(bytes = ReadMp3Frame(file)).empty();) {
        const long end = std::ftell(file);
        chained = end - static_cast<long>(bytes.size()) == previousEnd;
        previousEnd = end;
    }
    // After the last frame: nothing, or the 128 bytes of a closing tag.
    char tag[3] = {};
    // Reached with no two adjoining frames, as in a file of a single frame; at least one must have
    // been found.
    if (!chained && previousEnd >= 0)
        chained = previousEnd == size ||
                  (size - previousEnd == 128 && std::fseek(file, previousEnd, SEEK_SET) == 0 &&
                   std::fread(tag, 1, sizeof tag, file) == sizeof tag && std::memcmp(tag, "TAG", 3) == 0);
    std::rewind(file);
    return chained;
}

// The tag's length is not known until the whole file is copied, so the header and the sample count
// are written provisionally and patched in the output file at the end. EndTag is therefore not
// used here.
int CExportSwf::WriteDefineSoundMp3(const std::string& path, int id)
{
    FlushBits();
    FlushBuffer(1);
    const int start = GetFilePosition();
    BeginTag(kDefineSound);
    WriteUI32(0);  // room for the long length
    WriteUI16(id);
    // Only the format, 2 for MP3, is written now; the other four bits of this byte come from the
    // first frame. 44100 Hz stereo makes the byte 0x2F.
    WriteBits(2, 4);
    std::string problem;
    std::FILE* file = platform::OpenRegularFile(platform::MapPath(path), platform::kMaxMediaFile, problem);
    if (!file)
        return SoundFailed(*this, swf_messages::Text(IDS_CANT_READ_SOUND) + " " + platform::ShownPathOf(path) + ": " +
                                      problem);
    if (!HoldsMp3Audio(file)) {
        std::fclose(file);
        return SoundFailed(*this, swf_messages::Text(IDS_CANT_READ_SOUND) + " " + platform::ShownPathOf(path) +
                                      ": it holds no MP3 audio");
    }
    uint32_t total = 0;
    int sampleCountAt = -1;
    Mp3Frame frame;
    std::vector<uint8_t> bytes;
    while (!Failed() && !(bytes = ReadMp3Frame(file, &frame)).empty()) {
        total += static_cast<uint32_t>(frame.Samples());
        // The first frame completes the tag's head, and this must happen before any frame bytes
        // are copied. The position of the count also serves as the sign that it has been done.
        if (sampleCountAt < 0) {
            WriteBits(SoundRateIndex(frame.sampleRate), 2);
            WriteBits(1, 1);
            WriteBits(frame.stereo ? 1 : 0, 1);
            WriteUI32(0);
            sampleCountAt = GetFilePosition() - 4;
            WriteUI16(0);  // SeekSamples
        }
        WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
        FlushBuffer(0);
    }
    std::fclose(file);
    FlushBits();
    // The patches below go straight to the file, so everything buffered has to be there first.
    FlushBuffer(1);
    if (Failed())
        return 0;
    const int end = GetFilePosition();
    SeekFile(start);
    // 0x3F in the low six bits announces a 32-bit length after the tag code. That header takes 2 +
    // 4 bytes, hence the 6 subtracted from the length.
    WriteFileUI16(kDefineSound << 6 | 0x3F);
    WriteFileUI32(static_cast<uint32_t>(end - start - 6));
    if (sampleCountAt >= 0) {
        SeekFile(sampleCountAt);
        WriteFileUI32(total);
    }
    // Back to the end, or the next tag would overwrite this one.
    SeekFileToEnd();
    m_SoundBytes += end - start;
    return 1;
}

// The loop count is present only when flag 0x04 says so; zero or less leaves it out, and the sound
// plays once.
void CExportSwf::WriteSoundInfo(int loops)
{
    WriteUI8(loops > 0 ? 0x04 : 0x00);
    if (loops > 0)
        WriteUI16(loops);
}

void CExportSwf::WriteStartSound(int id, int loops)
{
    BeginTag(kStartSound);
    WriteUI16(id);
    WriteSoundInfo(loops);
    EndTag();
}

void CExportSwf::WriteDefineButtonSound(int buttonId, int upId, int upLoops, int overId, int overLoops, int downId,
                                        int downLoops)
{
    BeginTag(kDefineButtonSound);
    WriteUI16(buttonId);
    // An entry's position decides when it sounds: leaving the button, moving onto it, pressing it.
    // An id of 0 means no sound and has no sound info after it, so an entry cannot simply be
    // skipped.
    for (auto [soundId, loops] : {std::pair{upId, upLoops}, {overId, overLoops}, {downId, downLoops}}) {
        WriteUI16(soundId);
        if (soundId != 0)
            WriteSoundInfo(loops);
    }
    // The tag has four entries; players and readers want the fourth (down
    // back to over) even when no sound plays there.
    WriteUI16(0);
    EndTag();
}

// One stream at a time: while one is open, further calls do nothing. The file stays open in
// m_StreamFile across movie frames, until WriteSoundStreamBlock runs out of frames and closes it.
void CExportSwf::OpenSoundStream(const std::string& path)
{
    if (m_StreamOpen)
        return;
    std::string problem;
    m_StreamFile = platform::OpenRegularFile(platform::MapPath(path), platform::kMaxMediaFile, problem);
    // An empty file is a stream of no frames (the import writes one for a
    // movie's stream head without blocks): nothing to write, nothing lost.
    if (m_StreamFile && std::fgetc(m_StreamFile) != EOF && !HoldsMp3Audio(m_StreamFile)) {
        std::fclose(m_StreamFile);
        m_StreamFile = nullptr;
        problem = "it holds no MP3 audio";
    }
    // As a defined sound: a movie without the sound it streams is not the
    // movie asked for.
    if (!m_StreamFile) {
        m_StreamOpen = 0;
        SoundFailed(*this, swf_messages::Text(IDS_CANT_READ_SOUND) + " " + platform::ShownPathOf(path) + ": " + problem);
        return;
    }
    m_StreamOpen = 1;
    m_StreamHeadPending = 1;
    // Provisional figures until the first frame header supplies the real ones. At 12 frames a
    // second, 11000 / 12 = 916 samples come due and 916 / 574 asks for one frame, which starts the
    // stream. The frame size is used as a divisor and must not be zero.
    m_StreamRate = 11000;
    m_StreamFrameSamples = 574;
    m_StreamSamplesDue = 0;
    m_StreamSamplesWritten = 0;
}

void CExportSwf::WriteSoundStreamHead(bool stereo, int rateIndex, int samplesPerFrame)
{
    BeginTag(kSoundStreamHead);
    // The first byte describes playback and leaves its upper four bits 0; the second describes the
    // stream itself, with 2 for MP3.
    WriteBits(0, 4);
    WriteBits(rateIndex, 2);
    WriteBits(1, 1);
    WriteBits(stereo ? 1 : 0, 1);
    WriteBits(2, 4);
    WriteBits(rateIndex, 2);
    WriteBits(1, 1);
    WriteBits(stereo ? 1 : 0, 1);
    WriteUI16(samplesPerFrame);
    // MP3 streams carry their latency; readers expect the field.
    WriteSI16(0);
    EndTag();
}

// Each call accounts for one movie frame. Only whole MP3 frames can be written, so the rest is
// carried over: at 44100 Hz and 12 frames a second 3675 samples come due, three frames of 1152 go
// out, and 219 samples count towards the next call.
void CExportSwf::WriteSoundStreamBlocks()
{
    if (!m_StreamOpen)
        return;
    const unsigned rate = static_cast<unsigned>(std::max(1, m_Doc ? m_Doc->GetFrameRate() : 12));
    // Taken before this movie frame's samples are added, so it tells how far the sound written so
    // far lags behind the picture; it is negative when the sound is ahead.
    const int seek = static_cast<int>(m_StreamSamplesDue - m_StreamSamplesWritten);
    m_StreamSamplesDue += static_cast<unsigned>(m_StreamRate) / rate;
    // Both counters are unsigned, so being ahead has to be caught before the subtraction.
    const unsigned due = m_StreamSamplesDue > m_StreamSamplesWritten ? m_StreamSamplesDue - m_StreamSamplesWritten : 0;
    const int n = static_cast<int>(due / static_cast<unsigned>(m_StreamFrameSamples));
    if (n > 0)
        m_StreamSamplesWritten += static_cast<unsigned>(WriteSoundStreamBlock(n, seek) * m_StreamFrameSamples);
}

// Writes up to `frames` MP3 frames as one block and returns how many it wrote. When the file runs
// out, it also ends the stream.
int CExportSwf::WriteSoundStreamBlock(int frames, int seekSamples)
{
    if (!m_StreamFile || !m_StreamOpen || frames <= 0)
        return 0;
    FlushBits();
    FlushBuffer(1);
    const int start = GetFilePosition();
    const unsigned rate = static_cast<unsigned>(std::max(1, m_Doc ? m_Doc->GetFrameRate() : 12));
    int written = 0, total = 0, countAt = 0;
    Mp3Frame frame;
    while (!Failed() && FindMp3FrameHeader(m_StreamFile, frame)) {
        if (written >= frames) {
            // A frame rate too high for one MP3 frame per movie frame
            // leaves the first block to a later frame.
            if (written > 0)
                EndTag();
            m_SoundBytes += GetFilePosition() - start;
            return written;
        }
        // The stream head has to precede the first block, and its values come from the first MP3
        // frame. They also replace the provisional `frames`, possibly with 0, so the loop goes
        // round again to test it; the file still stands at the same header.
        if (m_StreamHeadPending) {
            m_StreamHeadPending = 0;
            const int index = SoundRateIndex(frame.sampleRate);
            m_StreamRate = SoundRateOfIndex(index);
            m_StreamFrameSamples = frame.Samples();
            const unsigned perFrame = static_cast<unsigned>(m_StreamRate) / rate;
            m_StreamSamplesDue = perFrame;
            WriteSoundStreamHead(frame.stereo, index, static_cast<int>(perFrame));
            frames = static_cast<int>(perFrame / static_cast<unsigned>(m_StreamFrameSamples));
            continue;
        }
        // The tag is opened only once a frame is there to fill it, so no empty block is written.
        if (written == 0) {
            BeginTag(kSoundStreamBlock);
            countAt = GetLength();
            // Assumes that all the frames asked for will be found; the count is corrected below if
            // the file ends sooner.
            WriteUI16(frames * frame.Samples());
            WriteSI16(seekSamples);
        }
        total += frame.Samples();
        const std::vector<uint8_t> bytes = ReadMp3Frame(m_StreamFile);
        WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
        ++written;
    }
    // The loop ended before the block was full, so the count is replaced by the samples really
    // copied.
    if (written > 0) {
        PushPosition(countAt);
        WriteUI16(total);
        PopPosition();
        EndTag();
    }
    std::fclose(m_StreamFile);
    m_StreamFile = nullptr;
    // Later calls for this stream now return at once, and another stream may be opened.
    m_StreamOpen = 0;
    m_SoundBytes += GetFilePosition() - start;
    return written;
}
