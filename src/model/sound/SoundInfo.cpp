// Measuring a sound file: its sample rate and length in seconds, read when a
// sound is chosen so the dialogs can show them and the score can draw how
// far a sound reaches. Only the headers are read, never the whole file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/Notices.h"
#include "format/swf/ExportSwf.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/sound/SoundPreview.h"
#include "model/sound/SwfSound.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "ExportStrings.h"

namespace {

struct FileCloser {
    std::FILE* file;
    ~FileCloser()
    {
        if (file)
            std::fclose(file);
    }
};

uint32_t LE32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
int LE16(const uint8_t* p) { return p[0] | p[1] << 8; }

// The registered names of the wave formats a PCM reader meets most.
constexpr std::pair<int, const char*> kWaveFormats[] = {
    {2, "ADPCM"},
    {3, "IEEE_FLOAT"},
    {5, "IBM_CVSD"},
    {6, "ALAW"},
    {7, "MULAW"},
    {16, "OKI_ADPCM"},
    {17, "DVI_ADPCM"},
    {18, "MEDIASPACE_ADPCM"},
    {19, "SIERRA_ADPCM"},
    {20, "G723_ADPCM"},
    {21, "DIGISTD"},
    {22, "DIGIFIX"},
    {23, "DIALOGIC_OKI_ADPCM"},
    {24, "MEDIAVISION_ADPCM"},
    {32, "YAMAHA_ADPCM"},
    {33, "SONARC"},
    {34, "DSPGROUP_TRUESPEECH"},
    {35, "ECHOSC1"},
    {36, "AUDIOFILE_AF36"},
    {37, "APTX"},
    {38, "AUDIOFILE_AF10"},
    {48, "DOLBY_AC2"},
    {49, "GSM610"},
    {50, "MSNAUDIO"},
    {51, "ANTEX_ADPCME"},
    {52, "CONTROL_RES_VQLPC"},
    {53, "DIGIREAL"},
    {54, "DIGIADPCM"},
    {55, "CONTROL_RES_CR10"},
    {56, "NMS_VBXADPCM"},
    {57, "CS_IMAADPCM"},
    {58, "ECHOSC3"},
    {59, "ROCKWELL_ADPCM"},
    {60, "ROCKWELL_DIGITALK"},
    {61, "XEBEC"},
    {64, "G721_ADPCM"},
    {65, "G728_CELP"},
    {80, "MPEG"},
    {85, "MPEGLAYER3"},
    {96, "CIRRUS"},
    {97, "ESPCM"},
    {98, "VOXWARE"},
    {100, "G726_ADPCM"},
    {101, "G722_ADPCM"},
    {103, "DSAT_DISPLAY"},
    {128, "SOFTSOUND"},
    {256, "RHETOREX_ADPCM"},
    {512, "CREATIVE_ADPCM"},
    {514, "CREATIVE_FASTSPEECH8"},
    {515, "CREATIVE_FASTSPEECH10"},
    {544, "QUARTERDECK"},
    {768, "FM_TOWNS_SND"},
    {1024, "BTV_DIGITAL"},
    {4096, "OLIGSM"},
    {4097, "OLIADPCM"},
    {4098, "OLICELP"},
    {4099, "OLISBC"},
    {4100, "OLIOPR"},
    {4352, "LH_CODEC"},
    {5120, "NORRIS"},
    {65535, "DEVELOPMENT"},
};

std::string NotPcmMessage(int tag)
{
    for (const auto& [id, name] : kWaveFormats)
        if (id == tag)
            return std::string("Not a PCM file. Format is ") + name + ".";
    return "Not a PCM file. Wave format unknown.";
}

int Refuse(const std::string& text)
{
    common::Tell(text);
    return 0;
}

std::FILE* OpenSound(CDocumentHost& document, const std::string& stored)
{
    std::string problem;
    return platform::OpenRegularFile(platform::MapPath(document.ResolvePath(stored)), platform::kMaxMediaFile,
                                     problem);
}

// Moves the file to the body of the next chunk called `id` before `end`;
// its size, or -1 when there is none.
long long FindChunk(std::FILE* file, long long end, const char* id)
{
    uint8_t header[8];
    for (long long pos = std::ftell(file); pos >= 0 && pos + 8 <= end;) {
        if (std::fread(header, 1, 8, file) != 8)
            return -1;
        const long long size = LE32(header + 4);
        if (std::string(reinterpret_cast<const char*>(header), 4) == id)
            return size;
        pos += 8 + size + (size & 1);
        if (std::fseek(file, static_cast<long>(pos), SEEK_SET) != 0)
            return -1;
    }
    return -1;
}

}  // namespace

int CWavSound::Play(CDocumentHost& document, int infoOnly)
{
    std::FILE* opened = OpenSound(document, m_strFile);
    if (!opened)
        return Refuse(ModelString(IDS_CANT_READ_SOUND));
    FileCloser closer{opened};
    uint8_t riff[12];
    if (std::fread(riff, 1, 12, opened) != 12 || std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff + 8), 4) != "WAVE")
        return Refuse("Can't locate a RIFF");
    const long long end = 8 + static_cast<long long>(LE32(riff + 4));
    const long long formatSize = FindChunk(opened, end, "fmt ");
    if (formatSize < 0)
        return Refuse("Can't locate the format chunk");
    uint8_t format[16];
    if (formatSize < 16 || std::fread(format, 1, 16, opened) != 16)
        return Refuse("Can't read format chunk");
    const int tag = LE16(format);
    if (tag != 1)
        return Refuse(NotPcmMessage(tag));
    const long long rate = LE32(format + 4);
    const int blockAlign = LE16(format + 12);
    if (rate == 0 || blockAlign == 0)
        return Refuse("Waveform output device doesn't support format");
    if (std::fseek(opened, static_cast<long>(12), SEEK_SET) != 0)
        return Refuse("Can't assend out of data subchunk");
    // The data chunk may come before or after the format.
    const long long dataSize = FindChunk(opened, end, "data");
    if (dataSize < 0)
        return Refuse("Can't assend out of data subchunk");
    if (dataSize == 0)
        return Refuse("Size of data zero");
    m_nSampleRate = static_cast<int>(rate);
    m_fDuration = static_cast<float>(static_cast<double>(dataSize / blockAlign) / static_cast<double>(rate));
    if (!infoOnly) {
        // One sound at a time: the one playing stops for this one.
        platform::AudioSink& out = platform::CurrentAudioSink();
        out.StopAll();
        if (!out.Play(platform::MapPath(document.ResolvePath(m_strFile)).string(), 1))
            return Refuse("Problem opening output device");
    }
    return 1;
}

namespace {

SoundBrowserPlayer& BrowserPlayer()
{
    static SoundBrowserPlayer player;
    return player;
}

}  // namespace

void SetSoundBrowserPlayer(SoundBrowserPlayer player) { BrowserPlayer() = std::move(player); }

void PlaySoundInBrowser(CDocumentHost& document, CSwfSound& sound)
{
    if (BrowserPlayer())
        BrowserPlayer()(document, sound);
}

int CMP3Sound::Play(CDocumentHost& document, int infoOnly)
{
    std::FILE* opened = OpenSound(document, m_strFile);
    if (!opened)
        return Refuse(ModelString(IDS_CANT_READ_SOUND));
    FileCloser closer{opened};
    long long total = 0;
    CExportSwf::Mp3Frame frame, last;
    bool found = false;
    // Headers found by chance in other data (a Layer II file's) measure nothing.
    const bool holdsFrames = CExportSwf::HoldsMp3Audio(opened);
    while (holdsFrames) {
        const std::vector<uint8_t> bytes = CExportSwf::ReadMp3Frame(opened, &frame);
        if (bytes.empty())
            break;
        total += static_cast<long long>(bytes.size());
        last = frame;
        found = true;
    }
    m_nSampleRate = found ? last.sampleRate : 0;
    m_fDuration = found && last.bitRate > 0
                      ? static_cast<float>(static_cast<double>(total) * 8.0 / static_cast<double>(last.bitRate))
                      : 0.0f;
    if (!infoOnly) {
        closer.file = nullptr;
        std::fclose(opened);
        PlaySoundInBrowser(document, *this);
    }
    return 1;
}

namespace {

// An Ogg page's granule position: the samples decoded up to its last
// packet; -1 on a page where no packet ends.
int64_t Granule(const uint8_t* page)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | page[6 + i];
    return static_cast<int64_t>(value);
}

}  // namespace

int COggSound::Play(CDocumentHost& document, int /*infoOnly*/)
{
    // Nothing plays an Ogg sound here; its rate and length come from the
    // stream's first header and the granule of its last page.
    std::FILE* opened = OpenSound(document, m_strFile);
    if (!opened)
        return 1;
    FileCloser closer{opened};
    uint8_t first[27 + 255 + 19];
    const size_t got = std::fread(first, 1, sizeof first, opened);
    if (got < 27 || std::string(reinterpret_cast<char*>(first), 4) != "OggS" || got < 27u + first[26] + 19u)
        return 1;
    const uint8_t* header = first + 27 + first[26];
    const uint32_t serial = LE32(first + 14);
    int64_t rate = 0, skipped = 0;
    if (std::string(reinterpret_cast<const char*>(header), 7) == "\x01vorbis") {
        rate = LE32(header + 12);
    } else if (std::string(reinterpret_cast<const char*>(header), 8) == "OpusHead") {
        // Opus counts its granules at 48 kHz, after the encoder's lead-in.
        rate = 48000;
        skipped = LE16(header + 10);
    }
    if (rate <= 0)
        return 1;
    // The stream's last page starts within the file's last 64 KiB (a page
    // holds at most 65,307 bytes).
    std::fseek(opened, 0, SEEK_END);
    const long size = std::ftell(opened);
    if (size < 0)
        return 1;
    const long from = size > 65536 ? size - 65536 : 0;
    std::vector<uint8_t> tail(static_cast<size_t>(size - from));
    if (std::fseek(opened, from, SEEK_SET) != 0 || std::fread(tail.data(), 1, tail.size(), opened) != tail.size())
        return 1;
    int64_t granule = -1;
    for (size_t at = 0; at + 27 <= tail.size(); ++at)
        if (tail[at] == 'O' && std::string(reinterpret_cast<char*>(&tail[at]), 4) == "OggS" &&
            LE32(&tail[at] + 14) == serial && Granule(&tail[at]) >= 0)
            granule = Granule(&tail[at]);
    m_nSampleRate = static_cast<int>(rate);
    m_fDuration = granule > skipped
                      ? static_cast<float>(static_cast<double>(granule - skipped) / static_cast<double>(rate))
                      : 0.0f;
    return 1;
}
