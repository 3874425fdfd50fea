/*
 * Reads a SWF movie from bytes and rebuilds it in a document as key frames, shapes, clips,
 * buttons, sounds and scripts. Import unpacks the data, then ParseTags walks the tag list once:
 * definition tags fill m_Dictionary by character id, placement tags edit a timeline's display
 * list, and CommitFrame turns that list into a key frame when something changed. A clip's tags go
 * through ParseTags again with a Timeline of their own, while the byte reader, the script
 * translator and the budgets are shared between the levels. Definitions have to come before their
 * use, because placements look ids up at the moment they are read. Clearing m_Continue ends the
 * walk and keeps what was built; Fail also makes the import end with an error, and the media files
 * written so far are then removed.
 */
#include "import/swf/InputScript.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "format/zev/RecordReader.h"
#include "model/gradient/Gradient.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/EffectFactory.h"
#include "model/effect/HeldEffect.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ImportedKeyFrames.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "script/avm1/Avm1Handlers.h"

namespace swfimport {

namespace {

// Codes as ReadTagHeader returns them, so the numbers are fixed by the file format. Their order
// here has no meaning, since ParseTags picks its handler by value.
enum Tag {
    kEnd = 0, kShowFrame = 1, kDefineShape = 2, kFreeCharacter = 3, kPlaceObject = 4, kRemoveObject = 5,
    kDefineBits = 6, kDefineButton = 7, kJpegTables = 8, kSetBackgroundColor = 9, kDefineFont = 10,
    kDefineText = 11, kDoAction = 12, kDefineFontInfo = 13, kDefineSound = 14, kStartSound = 15,
    kDefineButtonSound = 17, kSoundStreamHead = 18, kSoundStreamBlock = 19, kDefineBitsLossless = 20,
    kDefineBitsJpeg2 = 21, kDefineShape2 = 22, kDefineButtonCxform = 23, kPlaceObject2 = 26,
    kRemoveObject2 = 28, kDefineShape3 = 32, kDefineText2 = 33, kDefineButton2 = 34, kDefineBitsJpeg3 = 35,
    kDefineBitsLossless2 = 36, kDefineEditText = 37, kDefineSprite = 39, kNameCharacter = 40, kFrameLabel = 43,
    kSoundStreamHead2 = 45, kDefineMorphShape = 46, kDefineFont2 = 48, kDefineFontInfo2 = 62, kDefineFont3 = 75,
    kDoInitAction = 59, kPlaceObject3 = 70, kFileAttributes = 69, kDoAbcDefine = 72, kDoAbc = 82, kDefineShape4 = 83,
    kDefineMorphShape2 = 84, kExportAssets = 56, kScriptLimits = 65,
};

// Pixels in one twip: the format counts coordinates and widths in twentieths of a pixel, so 200
// twips times 0.05 are 10 pixels.
constexpr float kTwips = 0.05f;

// Red goes into the lowest byte: Bgr(255, 128, 0) is 255 + (128 << 8), which is 0x0080FF. The
// channels are not masked here, so they must be within 0 to 255 already or they would spill into
// their neighbours.
uint32_t Bgr(int r, int g, int b) { return static_cast<uint32_t>(r | (g << 8) | (b << 16)); }

int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// One channel through a colour transform: multiply (8.8), then add.
int TransformChannel(int value, int mult, int add) { return Clamp255(value * mult / 256 + add); }

// Scale and skew are 16.16 fixed point and the translation is in twips: a scaleX of 98304 becomes
// 1.5 and a translateX of 200 becomes 10 pixels. The result is used as x' = a * x + c * y + tx and
// y' = b * x + d * y + ty, so skew0 acts on y and skew1 on x.
Placement ToPlacement(const SwfMatrix& m)
{
    Placement p;
    p.a = static_cast<float>(m.scaleX / 65536.0);
    p.b = static_cast<float>(m.skew0 / 65536.0);
    p.c = static_cast<float>(m.skew1 / 65536.0);
    p.d = static_cast<float>(m.scaleY / 65536.0);
    p.tx = static_cast<float>(m.translateX * 0.05);
    p.ty = static_cast<float>(m.translateY * 0.05);
    return p;
}

// What the import carries over of each kind of tag it does not convert.
const char* UnsupportedTag(int code)
{
    // A code that is not listed gives null, and ParseTags then passes over the tag without a
    // warning.
    switch (code) {
    case kFreeCharacter: return "Missing free character";
    case kDefineButtonSound: return "Missing button sound";
    case kDefineButtonCxform: return "Missing button color transform";
    case kNameCharacter: return "Missing character name";
    default: return nullptr;
    }
}

// A script as documents hold it: every line ends with a line feed.
std::string StoredScript(const std::string& text)
{
    // Taking out the carriage returns turns the "\r\n" that the handler texts are joined with into
    // plain line feeds: "a\r\nb" is stored as "a\nb\n". Empty text stays empty and gets no line
    // feed.
    std::string out;
    out.reserve(text.size() + 1);
    for (char c : text)
        if (c != '\r')
            out += c;
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    return out;
}

}  // namespace

// The warnings follow in both cases, one to a line. After a failure just the error stands before
// them, as the figures may not have been filled in by then.
std::string SwfImportReport::Text() const
{
    std::string text;
    if (!ok) {
        text += "SWF import failed: " + error + "\n";
    } else {
        text += "SWF version " + std::to_string(version) + ", " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels, " + std::to_string(frameRate) + " frames per second, " +
                std::to_string(frameCount) + " frames\n";
        text += "Imported " + std::to_string(keyFrames) + " key frames, " + std::to_string(shapes) + " shapes, " +
                std::to_string(clips) + " movie clips, " + std::to_string(scripts) + " scripts, " +
                std::to_string(sounds) + " sounds, " + std::to_string(texts) + " texts\n";
    }
    for (const std::string& w : warnings)
        text += w + "\n";
    return text;
}

// Appends the inflated bytes of one zlib stream to `out`, at most `limit` of them, behind what
// `out` already holds. A stream that breaks off early or holds more than `limit` still gives true,
// so a caller that needs a full length has to compare sizes itself. `error` must be empty on entry
// because the result is read from it. Bytes produced before an error stay in `out`.
bool InflateBounded(const uint8_t* data, size_t size, size_t limit, std::vector<uint8_t>& out, std::string& error)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "Zlib data error : cannot start inflation";
        return false;
    }
    const size_t base = out.size();
    // Grows with what the stream really holds, never past the limit, so
    // a bomb stops at the declared length.
    size_t room = std::min<size_t>(limit, std::max<size_t>(size * 4, 1 << 16));
    // Reserved once: growing within it copies nothing, and pages the
    // stream never fills are never touched.
    out.reserve(base + limit);
    out.resize(base + room);
    stream.next_in = const_cast<Bytef*>(data);
    size_t fedIn = 0, produced = 0;
    int result = Z_OK;
    while (true) {
        // zlib counts its buffers in uInt, so input and output are handed over in pieces of at
        // most 1 GiB, while `size` and `room` may be larger than that.
        const size_t inChunk = std::min<size_t>(size - fedIn, 1u << 30);
        const size_t outChunk = std::min<size_t>(room - produced, 1u << 30);
        stream.next_in = const_cast<Bytef*>(data + fedIn);
        stream.avail_in = static_cast<uInt>(inChunk);
        stream.next_out = out.data() + base + produced;
        stream.avail_out = static_cast<uInt>(outChunk);
        result = inflate(&stream, Z_SYNC_FLUSH);
        // inflate leaves in avail_in and avail_out what it did not use, so the differences are
        // what this call consumed and produced.
        fedIn += inChunk - stream.avail_in;
        produced += outChunk - stream.avail_out;
        if (result == Z_STREAM_END)
            break;
        // Z_BUF_ERROR is no damage: it says that this call could not move on. The tests below find
        // out whether output room or input was missing.
        if (result != Z_OK && result != Z_BUF_ERROR) {
            error = std::string("Zlib data error : ") + (stream.msg ? stream.msg : "damaged stream");
            break;
        }
        // This test has to come before the one for used-up input: zlib may have taken in the last
        // input byte while it still holds output that did not fit.
        if (produced == room) {
            if (room == limit)
                break;  // the declared length is reached: the rest is not read
            // For a small input and a limit of 1,000,000 the room grows through 65,536, 131,072,
            // 262,144 and 524,288 to 1,000,000. The reserve above covers the limit, so the data
            // does not move.
            room = std::min(limit, room * 2);
            out.resize(base + room);
            continue;
        }
        if (fedIn == size) {
            // Ran out of input before the stream ended.
            break;
        }
        // Room and input are both left at this point, so another turn with the same state would
        // loop without end.
        if (result == Z_BUF_ERROR) {
            error = "Zlib data error : no progress";
            break;
        }
    }
    inflateEnd(&stream);
    // Cuts off the part of the last growth that the stream did not fill.
    out.resize(base + produced);
    return error.empty();
}

// The translator's callbacks capture `this`, so the object must stay where it was made for as long
// as the translator may call them.
CInputScript::CInputScript(CZevDoc& doc, const SwfImportOptions& options, SwfImportReport& report)
    : m_Doc(doc), m_Options(options), m_Report(report)
{
    m_Translator.m_OnWarning = [this](const std::string& text) { Warn(text); };
    // m_Current is the timeline whose tags are being read, so an action decoded inside a clip
    // marks the clip's frame and not the frame of the movie around it.
    m_Translator.m_OnAction = [this]() {
        if (m_Current)
            m_Current->frameDirty = true;
    };
}

CInputScript::~CInputScript()
{
    // Clips never placed belong to nobody else.
    for (auto& [id, character] : m_Dictionary) {
        // A clip, sound or bitmap belongs to its character until a movie takes it on first use,
        // and the flag records that moment. Deleting one whose flag is set would take it away from
        // the movie that holds it.
        if (character->sprite && !character->spritePlaced)
            delete character->sprite;
        if (character->sound && !character->soundUsed)
            delete character->sound;
        ReleaseFont(*character);
        if (character->bitmap && !character->bitmapUsed)
            delete character->bitmap;
    }
}

// Frees a font that is still the character's own. An entry in fontInMovie means that a movie holds
// it, and then just the pointers are cleared. As they are cleared in both cases, calling this
// twice for one character does nothing the second time.
void CInputScript::ReleaseFont(Character& character)
{
    // A font no text bound: its outlines first, then their definitions.
    if (character.font && character.fontInMovie.empty()) {
        delete character.font;
        for (CGlyphParent* definition : character.glyphDefinitions)
            delete definition;
    }
    character.font = nullptr;
    character.glyphDefinitions.clear();
}

// The closing line brings the list to 1001 entries, so later calls reach the return and go neither
// into the report nor to the `warned` callback.
void CInputScript::Warn(const std::string& text)
{
    // A hostile file could repeat one problem endlessly: the report keeps a
    // bounded number of lines.
    if (m_Report.warnings.size() < 1000)
        m_Report.warnings.push_back(text);
    else if (m_Report.warnings.size() == 1000)
        m_Report.warnings.push_back("(further warnings left out)");
    else
        return;
    if (m_Options.warned)
        m_Options.warned(m_Report.warnings.back());
}

// Checks the 8-byte header and gives the movie uncompressed in movie.bytes. The header is copied
// in front as it stands, so that positions count from the start of the file; a compressed movie
// therefore still has its "CWS" there.
bool LoadSwfMovie(const uint8_t* data, size_t size, size_t maxBytes, LoadedSwf& movie)
{
    if (size < 8) {
        movie.error = "Can't read the header of file";
        return false;
    }
    const bool compressed = data[0] == 'C' && data[1] == 'W' && data[2] == 'S';
    if (!compressed && !(data[0] == 'F' && data[1] == 'W' && data[2] == 'S')) {
        movie.error = "Illegal Header - not a Shockwave Flash File";
        return false;
    }
    movie.version = data[3];
    // The length is stored with its lowest byte first: the bytes 0, 1, 0, 0 mean 256. The top byte
    // is made unsigned before the shift, as a value of 128 or more shifted by 24 does not fit an
    // int.
    const uint32_t length = data[4] | (data[5] << 8) | (data[6] << 16) | (static_cast<uint32_t>(data[7]) << 24);
    // This lower bound also keeps `length - 8` below from wrapping around.
    if (length < 21) {
        movie.error = "File size is too short";
        return false;
    }
    // Tested before anything is unpacked, because InflateBounded reserves memory for the whole
    // declared length.
    if (length > maxBytes) {
        movie.error = "the header declares " + std::to_string(length) + " bytes, more than the " +
                      std::to_string(maxBytes) + " the import takes";
        return false;
    }
    movie.bytes.assign(data, data + 8);
    if (compressed) {
        // `length` counts the 8 header bytes that movie.bytes already holds, so the stream may add
        // at most length - 8.
        if (!InflateBounded(data + 8, size - 8, length - 8, movie.bytes, movie.error))
            return false;
    } else {
        // Bytes behind the declared length are left out. With size at least 8 and length at least
        // 21 the end cannot lie before data + 8.
        movie.bytes.insert(movie.bytes.end(), data + 8, data + std::min<size_t>(size, length));
    }
    // A compressed stream that breaks off early is noticed here too, since InflateBounded reports
    // no error for it.
    movie.shortened = movie.bytes.size() < length;
    return true;
}

// Reads the file in steps into a buffer that starts at 64 KiB, or at maxBytes when that is
// smaller, so the size of the file need not be known for the reading.
bool ReadSwfFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& data, std::string& error)
{
    std::string problem;
    // A compressed movie is smaller than the movie it holds.
    std::FILE* file = platform::OpenRegularFile(path, maxBytes, problem);
    if (!file) {
        error = "ERROR: Can't open file " + path + ": " + problem;
        return false;
    }
    data.resize(maxBytes < (size_t{1} << 16) ? maxBytes : size_t{1} << 16);
    size_t used = 0;
    for (;;) {
        // A full buffer doubles until it is maxBytes long. Once that much has been read the loop
        // ends, and what may follow in the file stays unread.
        if (used == data.size()) {
            if (data.size() >= maxBytes)
                break;
            data.resize(std::min(maxBytes, data.size() * 2));
        }
        const size_t got = std::fread(data.data() + used, 1, data.size() - used, file);
        used += got;
        if (got == 0)
            break;
    }
    // fread gives 0 at the end of the file as well as on an error; ferror tells the two apart and
    // has to be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    data.resize(used);
    if (failed) {
        error = "Can't read the header of file";
        return false;
    }
    return true;
}

bool CInputScript::LoadMovie(const uint8_t* data, size_t size)
{
    LoadedSwf movie;
    if (!LoadSwfMovie(data, size, m_Options.maxMovieBytes, movie)) {
        m_Report.error = movie.error;
        return false;
    }
    m_Version = movie.version;
    m_Data = std::move(movie.bytes);
    if (movie.shortened)
        Warn("The movie is shorter than its header says; it is read up to its last byte");
    // The reader points into m_Data, so m_Data must be filled first and must not change its size
    // while m_Bytes is in use.
    m_Bytes = SwfBytes(m_Data.data(), m_Data.size());
    // Strings are UTF-8 from version 6 on; earlier movies keep them in a code page.
    m_Bytes.SetUtf8(m_Version >= 6);
    m_Translator.m_Version = m_Version;
    return true;
}

bool CInputScript::Import(const uint8_t* data, size_t size)
{
    if (!LoadMovie(data, size))
        return false;
    // The 8 bytes of signature, version and length are done with. The stage rectangle comes next;
    // it is packed in bits and varies in size, so the rate and the frame count can be found only
    // by reading through it.
    m_Bytes.Seek(8);
    const SwfRect frame = m_Bytes.ReadRect();
    const int rate = m_Bytes.ReadWord();
    const int count = m_Bytes.ReadWord();
    if (m_Bytes.Overrun()) {
        m_Report.error = "File size is too short";
        return false;
    }
    m_Report.version = m_Version;
    // Widened before subtracting, as the difference of two ints may not fit an int. Twips become
    // pixels: 0 to 11000 gives 550.
    m_Report.width = static_cast<int>((static_cast<long long>(frame.xmax) - frame.xmin) / 20);
    m_Report.height = static_cast<int>((static_cast<long long>(frame.ymax) - frame.ymin) / 20);
    // The rate is 8.8 fixed point and loses its fraction here: 12.5 frames per second is stored as
    // 3200 and gives 12.
    m_Report.frameRate = rate >> 8;
    m_Report.frameCount = count;

    // The movie goes into the timeline being edited: the main movie's or a
    // clip's.
    CZevMovie* movie = m_Doc.GetCurrentMovie() ? m_Doc.GetCurrentMovie() : m_Doc.GetMovie();
    if (!movie) {
        m_Report.error = "the document has no movie to import into";
        return false;
    }
    if (m_Options.adoptMovieProperties) {
        // A side the document cannot hold leaves the document's own, as the
        // rate is brought into range: each with a word, as the reader of
        // documents gives them.
        const auto holds = [](int side) {
            // The bounds are cast to int so that a negative side compares as negative and fails,
            // where an unsigned comparison would take it for a huge number.
            return side >= static_cast<int>(CZevDoc::kMinMovieSide) && side <= static_cast<int>(CZevDoc::kMaxMovieSide);
        };
        if (holds(m_Report.width))
            m_Doc.m_MovieWidth = static_cast<uint32_t>(m_Report.width);
        if (holds(m_Report.height))
            m_Doc.m_MovieHeight = static_cast<uint32_t>(m_Report.height);
        if (!holds(m_Report.width) || !holds(m_Report.height))
            Warn("The movie's stage of " + std::to_string(m_Report.width) + " x " + std::to_string(m_Report.height) +
                 " pixels is outside " + std::to_string(CZevDoc::kMinMovieSide) + " to " +
                 std::to_string(CZevDoc::kMaxMovieSide) + " pixels a side; the stage is " +
                 std::to_string(m_Doc.m_MovieWidth) + " x " + std::to_string(m_Doc.m_MovieHeight) + ".");
        m_Doc.m_FrameRate = std::clamp(static_cast<uint32_t>(m_Report.frameRate), CZevDoc::kMinFrameRate,
                                       CZevDoc::kMaxFrameRate);
        if (m_Doc.m_FrameRate != static_cast<uint32_t>(m_Report.frameRate))
            Warn("The movie's frame rate of " + std::to_string(m_Report.frameRate) + " frames per second is outside " +
                 std::to_string(CZevDoc::kMinFrameRate) + " to " + std::to_string(CZevDoc::kMaxFrameRate) + "; " +
                 std::to_string(m_Doc.m_FrameRate) + " is used.");
        // Scripts convert values, compare names and encode text as the player
        // of the movie's version does: the export keeps it (player 4 turns
        // a text that is no number into 0, player 5 into NaN). A later
        // movie of ActionScript 1 and 2 plays as player 8 plays it. Movies
        // of the first three players have the scripts of player 4.
        if (m_Version <= 8)
            m_Doc.m_SwfVersion = std::max(m_Version, 4);
        else if (!UsesActionScript3())
            m_Doc.m_SwfVersion = 8;
    }
    if (movie->m_IsMainMovie) {
        // The movie's stage goes onto the document's stage.
        m_StageX = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2);
        m_StageY = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
        // Stage offsets are in pixels and origins in twips. For a document 550 pixels wide
        // m_StageX is 304 - 275 = 29, and a movie whose xmin is 0 gets m_OriginX 580. Taking away
        // xmin brings the movie's left edge to the stage's left edge when the rectangle does not
        // start at 0.
        m_OriginX = m_StageX * 20 - frame.xmin;
        m_OriginY = m_StageY * 20 - frame.ymin;
    } else {
        // A clip's origin is the centre of the movie's stage.
        m_OriginX = static_cast<int>(-(static_cast<long long>(frame.xmax) + frame.xmin) / 2);
        // A stage from 0 to 8000 twips gives -4000, so a point at its middle ends at 0 once the
        // origin is added.
        m_OriginY = static_cast<int>(-(static_cast<long long>(frame.ymax) + frame.ymin) / 2);
    }
    m_Doc.SetModifiedFlag(1);
    // Taken once before the walk, so that CommitFrame gives the same id to the key frames of the
    // movie and of its clips.
    m_ChangeId = m_Doc.NewObjectId();

    Timeline main;
    main.movie = movie;
    main.root = true;
    // Shifts the movie's frames within the document's timeline: with a startFrame of 5 the first
    // one goes to ordinal 5, counted from 0. A negative value counts as 0.
    main.frameBase = std::max(0, m_Options.startFrame);
    ParseTags(main, 0);
    m_Report.keyFrames = main.committed;
    movie->RecomputeLevels();
    if (m_Bytes.LostCharacters())
        Warn("Characters the document's code page lacks became \"?\"");
    // m_Failed decides the result and not m_Continue: a walk cut short by a budget or by the
    // progress callback still counts as imported.
    if (m_Failed)
        return false;
    m_Report.ok = true;
    return true;
}

// Looks ahead through the tag list with a reader of its own, so that m_Bytes stays where Import
// left it. An ABC tag answers yes; a FileAttributes tag that comes first settles it by its flag; a
// list with neither is taken as ActionScript 1 or 2.
bool CInputScript::UsesActionScript3() const
{
    SwfBytes bytes(m_Data.data(), m_Data.size());
    bytes.Seek(8);
    bytes.ReadRect();
    // The frame rate and the frame count, two bytes each.
    bytes.Skip(4);
    while (!bytes.AtEnd() && !bytes.Overrun()) {
        size_t length = 0;
        const int code = bytes.ReadTagHeader(length);
        if (code == 0)
            break;
        if (code == kDoAbc || code == kDoAbcDefine)
            return true;
        // The flag stands in the first byte of the tag. The test for remaining bytes is needed
        // because the length comes from the tag header and may promise more than the data holds.
        if (code == kFileAttributes && length > 0 && bytes.Remaining() > 0)
            return (bytes.Data()[bytes.Position()] & 0x08) != 0;
        bytes.Skip(length);
    }
    return false;
}

static CVKeyFrame* KeyFrameAt(CZevMovie& movie, KeyFrameCursor& cursor, int ordinal, bool add);

// Walks one tag list, the movie's at level 0 or a clip's one level deeper, and writes its frames
// into timeline.movie. m_Current is saved at the start and put back at the end, so that after a
// nested clip the outer timeline is again the one the translator's callback marks.
void CInputScript::ParseTags(Timeline& timeline, unsigned level)
{
    Timeline* outer = m_Current;
    m_Current = &timeline;
    // The translator is shared with the list around this one, so text and indentation are cleared
    // on entry and again on leaving. The outer frame's script is not lost by that, because it
    // waits in its Timeline.
    m_Translator.ResetTimeline();
    // For a nested clip this is the end of its own tag, as the caller's SwfLimitScope is still in
    // force.
    const size_t listEnd = m_Bytes.Limit();
    while (m_Continue) {
        if (m_Bytes.Remaining() < 2) {
            // The data ends without an End tag: as if one stood here.
            break;
        }
        size_t length = 0;
        const int code = m_Bytes.ReadTagHeader(length);
        if (m_Bytes.Overrun())
            break;
        const size_t start = m_Bytes.Position();
        // Compared as a difference, because `start + length` could wrap around for a huge length
        // where size_t has 32 bits.
        if (length > listEnd - start) {
            Warn("A tag runs past the end of the movie; the import stops there");
            break;
        }
        const size_t end = start + length;
        if (code == kEnd)
            break;
        {
            // For the handler the tag's end is the end of the data, so a damaged tag runs into its
            // own limit instead of reading the tag behind it.
            SwfLimitScope scope(m_Bytes, end);
            switch (code) {
            case kShowFrame: CommitFrame(timeline); break;
            case kDefineShape: ImportShape(1); break;
            case kDefineShape2: ImportShape(2); break;
            case kDefineShape3: ImportShape(3); break;
            case kDefineShape4: ImportShape(4); break;
            case kDefineMorphShape: ImportMorphShape(1); break;
            case kDefineMorphShape2: ImportMorphShape(2); break;
            case kPlaceObject: ImportPlaceObject(timeline, 1); break;
            case kPlaceObject2: ImportPlaceObject(timeline, 2); break;
            case kPlaceObject3: ImportPlaceObject(timeline, 3); break;
            case kDoInitAction: ImportDoInitAction(); break;
            case kExportAssets: ImportExportAssets(); break;
            case kScriptLimits: {
                // How deep the movie's scripts may recurse and how long they
                // may run: the export writes them again.
                const int depth = m_Bytes.ReadWord(), seconds = m_Bytes.ReadWord();
                if (m_Options.adoptMovieProperties && !m_Bytes.Overrun()) {
                    m_Doc.m_ScriptRecursionLimit = depth;
                    m_Doc.m_ScriptTimeLimit = seconds;
                }
                break;
            }
            case kRemoveObject: ImportRemoveObject(timeline, true); break;
            case kRemoveObject2: ImportRemoveObject(timeline, false); break;
            case kSetBackgroundColor: {
                const int r = m_Bytes.ReadByte(), g = m_Bytes.ReadByte(), b = m_Bytes.ReadByte();
                m_Report.background = Bgr(r, g, b);
                if (m_Options.adoptMovieProperties && !m_Bytes.Overrun())
                    m_Doc.m_BackgroundColor = m_Report.background;
                break;
            }
            case kFrameLabel:
                // A label needs a key frame of its own.
                timeline.label = m_Bytes.ReadString();
                timeline.frameDirty = true;
                break;
            case kDoAction: ImportDoAction(timeline); break;
            case kDefineButton: ImportButton(1); break;
            case kDefineSound: ImportSound(); break;
            case kStartSound: ImportStartSound(timeline); break;
            case kSoundStreamHead: case kSoundStreamHead2: ImportSoundStreamHead(timeline); break;
            case kSoundStreamBlock: ImportSoundStreamBlock(timeline); break;
            case kDefineButton2: ImportButton(2); break;
            case kDefineFont: ImportFont(1); break;
            case kDefineFont2: ImportFont(2); break;
            case kDefineFont3: ImportFont(3); break;
            case kDefineFontInfo: ImportFontInfo(1); break;
            case kDefineFontInfo2: ImportFontInfo(2); break;
            case kDefineText: ImportText(false); break;
            case kDefineText2: ImportText(true); break;
            case kDefineEditText: ImportEditText(); break;
            case kJpegTables: case kDefineBits: case kDefineBitsJpeg2: case kDefineBitsJpeg3:
            case kDefineBitsLossless: case kDefineBitsLossless2: ImportBitmap(code); break;
            case kDefineSprite:
                // A clip found at level n is read at level n + 1. One that is left out gets no
                // entry in m_Dictionary, so a later placement of its id ends with a warning and
                // places nothing.
                if (level + 1 > kMaxSpriteNesting)
                    Warn("Movie clips nest too deep; a nested clip was left out");
                else
                    ImportDefineSprite(level);
                break;
            default:
                if (const char* missing = UnsupportedTag(code))
                    Warn(missing);
                break;
            }
        }
        // The next header starts at `end` whatever the handler read: handlers return early on an
        // error and leave bytes they do not need.
        m_Bytes.Seek(end);
        // Reported from the movie's own list only, where `end` out of `listEnd` is the share of
        // the whole that is done. A callback that returns false stops the walk without making it a
        // failure.
        if (level == 0 && m_Continue && m_Options.progress && !m_Options.progress(end, listEnd)) {
            m_Report.stopped = true;
            m_Continue = false;
        }
    }
    // A last key frame when none was written or the frame changed since.
    if (timeline.committed == 0 || timeline.frameDirty)
        CommitFrame(timeline);
    // A timeline's last key frame lasts one frame wherever it plays: the
    // frames the movie shows unchanged after it end in a copy of it.
    const int lastIndex = timeline.frameBase + timeline.keyFrameIndex - 1;
    // A key frame followed by 4 unchanged frames has framesSinceKey 4. When no key frame follows
    // it in the document it is cut back to 3, and one more key frame is written for the last
    // frame: 1 + 3 + 1 are the same 5 frames. Calling KeyFrameAt with `add` false asks for the
    // next key frame without making one.
    if (m_Continue && timeline.framesSinceKey > 0 &&
        !KeyFrameAt(*timeline.movie, timeline.found, lastIndex + 1, false)) {
        if (CVKeyFrame* last = KeyFrameAt(*timeline.movie, timeline.found, lastIndex, false))
            last->SetTweensRaw(timeline.framesSinceKey - 1);
        // Forces CommitFrame to write the copy although nothing changed. It carries no label,
        // script or sound, as those were cleared when the key frame before it was committed.
        timeline.frameDirty = true;
        CommitFrame(timeline);
    }
    std::string error;
    // The blocks of a streamed sound are spread over the frames of the list, so its file can be
    // closed only once the list has ended.
    if (timeline.streamFile && !timeline.streamFile->Close(error))
        Fail(error);
    m_Translator.ResetTimeline();
    m_Current = outer;
}

// ---- Shapes ----

void CInputScript::ReadColor(bool withAlpha, uint32_t& color, int& transparency)
{
    const int r = m_Bytes.ReadByte(), g = m_Bytes.ReadByte(), b = m_Bytes.ReadByte();
    // Documents keep transparency, the reverse of alpha: alpha 255 becomes 0 and alpha 64 becomes
    // 191. A colour without an alpha byte is opaque.
    const int a = withAlpha ? m_Bytes.ReadByte() : 255;
    color = Bgr(r, g, b);
    transparency = 255 - a;
}

// Appends one fill style in the form of an Outline whose fill members are set; OutlineBuilder
// copies them with CopyFill. In a morph the values stand in pairs, start and then end, and both
// have to be read even where just the start is used, or what follows would be misread.
void CInputScript::ReadFillStyle(bool alpha, bool morph, std::vector<Outline>& fills)
{
    Outline style;
    style.filled = true;
    const int type = m_Bytes.ReadByte();
    // Bit 0x10 marks a gradient and 0x40 a bitmap; a type with neither is read as a plain colour.
    if (type & 0x10) {
        const SwfMatrix m = m_Bytes.ReadMatrix();
        // The end matrix is read and dropped, so a gradient keeps its start matrix for the whole
        // morph.
        if (morph)
            m_Bytes.ReadMatrix();
        // The count is in the low four bits; the settings in the upper bits are not kept.
        const int records = m_Bytes.ReadByte() & 0x0F;
        auto gradient = std::make_shared<GradientFill>();
        gradient->linear = type == 0x10;
        gradient->a = m.scaleX / 65536.0;
        gradient->b = m.skew0 / 65536.0;
        gradient->c = m.skew1 / 65536.0;
        gradient->d = m.scaleY / 65536.0;
        gradient->tx = static_cast<float>(m.translateX * 0.05);
        gradient->ty = static_cast<float>(m.translateY * 0.05);
        // The bands' mean is the colour where no gradient is drawn.
        int sum[2][4] = {};
        for (int k = 0; k < records; ++k) {
            for (int half = 0; half < (morph ? 2 : 1); ++half) {
                int band[5];
                band[0] = m_Bytes.ReadByte();  // position
                for (int channel = 0; channel < 4; ++channel) {
                    // Morphs and shapes that have alpha store four bytes for a band's colour,
                    // other shapes three; for those the missing alpha counts as 255.
                    band[channel + 1] = channel < 3 || alpha || morph ? m_Bytes.ReadByte() : 255;
                    sum[half][channel] += band[channel + 1];
                }
                // A morph keeps its start gradient.
                if (half == 0)
                    gradient->bands.push_back({static_cast<float>(band[0] / 255.0),
                                               Bgr(band[1], band[2], band[3]), 255 - band[4]});
            }
        }
        if (records)
            style.gradient = std::move(gradient);
        if (type == 0x13)
            m_Bytes.ReadWord();  // focal point
        // Without bands there is no mean, and the divisions below would be by zero.
        if (records) {
            // Two bands with red 0 and 200 give a red of 100. For a shape that is no morph sum[1]
            // stays 0; the end values made from it are replaced below.
            style.fillColor = Bgr(sum[0][0] / records, sum[0][1] / records, sum[0][2] / records);
            style.fillTransparency = 255 - sum[0][3] / records;
            style.endFillColor = Bgr(sum[1][0] / records, sum[1][1] / records, sum[1][2] / records);
            style.endFillTransparency = 255 - sum[1][3] / records;
        }
    } else if (type & 0x40) {
        // 65535 names no bitmap; 0 is a character like any other.
        if (const int id = m_Bytes.ReadWord(); id != 0xFFFF)
            style.bitmapId = id;
        const SwfMatrix m = m_Bytes.ReadMatrix();
        if (morph)
            m_Bytes.ReadMatrix();
        // A bitmap pixel is 20 twips at scale 1.
        style.bitmapA = static_cast<float>(m.scaleX / 65536.0 / 20.0);
        style.bitmapB = static_cast<float>(m.skew0 / 65536.0 / 20.0);
        style.bitmapC = static_cast<float>(m.skew1 / 65536.0 / 20.0);
        style.bitmapD = static_cast<float>(m.scaleY / 65536.0 / 20.0);
        style.bitmapX = static_cast<float>(m.translateX * 0.05);
        style.bitmapY = static_cast<float>(m.translateY * 0.05);
        // A bitmap fill brings no colour of its own, so this grey is the one its records are
        // coloured with.
        style.fillColor = 0xC0C0C0;
    } else {
        // A morph's colours have an alpha byte whatever `alpha` says, and the end colour follows
        // the start colour directly.
        ReadColor(alpha || morph, style.fillColor, style.fillTransparency);
        if (morph)
            ReadColor(true, style.endFillColor, style.endFillTransparency);
    }
    // A fill without an end colour of its own gets its start colour as the end, so that MorphStep
    // mixes two equal values and the colour stands still.
    if (!morph || (type & 0x40)) {
        style.endFillColor = style.fillColor;
        style.endFillTransparency = style.fillTransparency;
    }
    fills.push_back(style);
}

// Refills both arrays from their beginning. Pointers taken into them before the call are no longer
// good after it, which is why OutlineBuilder finishes its outlines first and clears its selected
// styles afterwards.
void CInputScript::ReadStyleArrays(bool alpha, bool morph, std::vector<Outline>& fills, std::vector<Outline>& lines,
                                   bool lineStyles2)
{
    size_t count = m_Bytes.ReadByte();
    // A count byte of 255 announces a 16-bit count: 300 styles are stored as 255 and then 300.
    if (count == 0xFF)
        count = m_Bytes.ReadWord();
    fills.clear();
    // The overrun test ends the loop when the data does. Without it a count of 65535 over a few
    // bytes would append that many empty styles.
    for (size_t i = 0; i < count && !m_Bytes.Overrun(); ++i)
        ReadFillStyle(alpha, morph, fills);
    count = m_Bytes.ReadByte();
    if (count == 0xFF)
        count = m_Bytes.ReadWord();
    lines.clear();
    for (size_t i = 0; i < count && !m_Bytes.Overrun(); ++i) {
        Outline style;
        // Widths are stored in twips: 30 gives 1.5 pixels.
        style.borderWidth = m_Bytes.ReadWord() * kTwips;
        style.endBorderWidth = morph ? m_Bytes.ReadWord() * kTwips : style.borderWidth;
        if (lineStyles2) {
            // Caps, joins and scaling are not kept; a filled line takes its
            // fill's colour.
            const int flags = m_Bytes.ReadWord();
            // The miter limit is there only for this kind of join; it has to be passed over to
            // reach the colour or fill behind it.
            if (((flags >> 4) & 3) == 2)
                m_Bytes.ReadWord();  // miter limit
            if (flags & 0x08) {
                std::vector<Outline> fill;
                ReadFillStyle(alpha, morph, fill);
                if (!fill.empty()) {
                    style.borderColor = fill[0].fillColor;
                    style.borderTransparency = fill[0].fillTransparency;
                }
                // A morph's line fill moves to its own end colour.
                style.endBorderColor = morph && !fill.empty() ? fill[0].endFillColor : style.borderColor;
                style.endBorderTransparency =
                    morph && !fill.empty() ? fill[0].endFillTransparency : style.borderTransparency;
                lines.push_back(style);
                // A filled line has no colour record of its own, so the reading of one below must
                // be skipped.
                continue;
            }
        }
        ReadColor(alpha || morph, style.borderColor, style.borderTransparency);
        if (morph) {
            ReadColor(true, style.endBorderColor, style.endBorderTransparency);
        } else {
            style.endBorderColor = style.borderColor;
            style.endBorderTransparency = style.borderTransparency;
        }
        lines.push_back(style);
    }
}

namespace {

// Cuts a shape's edge records into outlines: every move-to starts one,
// except where a closed, filled outline without a line goes on with the same
// fill: the next sub-path continues it, so that the holes the player cuts
// (the sub-paths of one fill are filled together) stay holes. Where edges
// fill both their sides (shapes that touch), the outlines of that style
// group are rebuilt per fill instead: see Regroup.
class OutlineBuilder {
public:
    // `keepAll`: outlines without fill or line are kept too (a morph's
    // edges pair up by their order).
    // `keepEmpty`: outlines without vertices are handed over too.
    OutlineBuilder(SwfBytes& bytes, std::vector<Outline>& out, bool keepAll = false, bool keepEmpty = false)
        : m_Bytes(bytes), m_Out(out), m_KeepAll(keepAll), m_KeepEmpty(keepEmpty), m_GroupStart(out.size())
    {
    }

    // Reads records up to the end record; false when the records ran out.
    bool Read(std::vector<Outline>& fills, std::vector<Outline>& lines,
              const std::function<void(std::vector<Outline>&, std::vector<Outline>&)>& newStyles)
    {
        m_Bytes.ResetBits();
        // The bit widths of the fill and line indexes stand ahead of the records and hold until a
        // record brings new styles.
        int fillBits = static_cast<int>(m_Bytes.ReadBits(4));
        int lineBits = static_cast<int>(m_Bytes.ReadBits(4));
        while (!m_Bytes.Overrun()) {
            // A first bit of 0 means a style change, and one whose five flags are all zero is the
            // end record. Within a style change the parts follow in a fixed order: move, left
            // fill, right fill, line, new styles.
            if (!m_Bytes.ReadBits(1)) {
                const int flags = static_cast<int>(m_Bytes.ReadBits(5));
                if (flags == 0)
                    break;
                if (flags & 0x01) {
                    const int n = static_cast<int>(m_Bytes.ReadBits(5));
                    // A move gives a position counted from the shape's origin, unlike the edges
                    // below, which add to the position reached.
                    m_X = m_Bytes.ReadSignedBits(n);
                    m_Y = m_Bytes.ReadSignedBits(n);
                    // Here it is known only that the open outline could go on. Whether it does is
                    // settled further down, once this record's own fill and line have been read.
                    if (CanContinue())
                        m_PendingRestart = true;
                    else
                        Finish();
                    m_Started = true;
                }
                if (flags & 0x02)
                    Select(fills, m_Bytes.ReadBits(fillBits), m_Fill0);
                if (flags & 0x04)
                    Select(fills, m_Bytes.ReadBits(fillBits), m_Fill1);
                if (flags & 0x08)
                    Select(lines, m_Bytes.ReadBits(lineBits), m_Line);
                if (flags & 0x10) {
                    // Indexes after new styles count from the new arrays.
                    Finish();
                    // Has to run before newStyles: the stored edges point into the style arrays,
                    // and newStyles fills those again.
                    Regroup();
                    newStyles(fills, lines);
                    // The selected styles pointed into the old arrays. Until an index is read
                    // again there is no fill and no line.
                    m_Fill0 = m_Fill1 = m_Line = nullptr;
                    // The style arrays end on a byte, so the bit reader starts afresh, and the new
                    // arrays come with index widths of their own.
                    m_Bytes.ResetBits();
                    fillBits = static_cast<int>(m_Bytes.ReadBits(4));
                    lineBits = static_cast<int>(m_Bytes.ReadBits(4));
                }
                // Another fill or line ends the outline a move-to left open.
                if (m_PendingRestart && (Fill() != m_CurrentFill || m_Line != m_CurrentLine))
                    Finish();
                // An Outline has one fill and one line, so a style change without a move restyles
                // the open outline as a whole. Where the new selection is none, ApplyStyles leaves
                // the fill or line the outline already had.
                if (m_Current)
                    ApplyStyles(*m_Current);
                continue;
            }
            const bool straight = m_Bytes.ReadBits(1) != 0;
            // The width is stored less 2: a stored 5 means steps of 7 bits.
            const int n = static_cast<int>(m_Bytes.ReadBits(4)) + 2;
            // Made before m_X and m_Y move, so it holds the edge's true start. Edges stay in whole
            // twips because Regroup joins them where their end points are exactly equal.
            Edge edge{m_X, m_Y, 0, 0, 0, 0, !straight, m_Fill0, m_Fill1, m_Line};
            // The outline starts where its first edge does.
            if (!m_Current)
                Begin();
            // The restart vertex is written with the first edge of the sub-path and not at the
            // move itself, so several moves in a row leave just one.
            if (m_PendingRestart) {
                OutlineVertex start;
                start.restart = true;
                start.x = static_cast<float>(m_X) * kTwips;
                start.y = static_cast<float>(m_Y) * kTwips;
                m_Current->vertices.push_back(start);
                // IsClosed compares the last point with this start, so it must be that of the
                // newest sub-path.
                m_SubStartX = start.x, m_SubStartY = start.y;
                m_PendingRestart = false;
            }
            OutlineVertex v;
            if (straight) {
                int dx = 0, dy = 0;
                // A first bit of 1 brings both steps. Otherwise a second bit tells a vertical
                // line, which stores dy, from a horizontal one, which stores dx.
                if (m_Bytes.ReadBits(1)) {
                    dx = m_Bytes.ReadSignedBits(n);
                    dy = m_Bytes.ReadSignedBits(n);
                } else if (m_Bytes.ReadBits(1)) {
                    dy = m_Bytes.ReadSignedBits(n);
                } else {
                    dx = m_Bytes.ReadSignedBits(n);
                }
                m_X += dx, m_Y += dy;
            } else {
                // The control point is a step from the current point and the end point a step from
                // the control point. From (100, 100) the steps (20, 0) and (20, 40) give the
                // control point (120, 100) and the end (140, 140).
                m_X += m_Bytes.ReadSignedBits(n);
                m_Y += m_Bytes.ReadSignedBits(n);
                v.curve = true;
                v.cx = static_cast<float>(m_X) * kTwips;
                v.cy = static_cast<float>(m_Y) * kTwips;
                edge.cx = m_X, edge.cy = m_Y;
                m_X += m_Bytes.ReadSignedBits(n);
                m_Y += m_Bytes.ReadSignedBits(n);
            }
            v.x = static_cast<float>(m_X) * kTwips;
            v.y = static_cast<float>(m_Y) * kTwips;
            m_Current->vertices.push_back(v);
            // A longer outline ends the reading as incomplete. The outline being built is not
            // handed over then, as Finish is not reached.
            if (m_Current->vertices.size() > 1000000)
                return false;
            // A morph's outlines have to stay in the order its moves cut them, so no edges are
            // stored for it and Regroup leaves its outlines alone.
            if (!m_KeepAll) {
                edge.x1 = m_X, edge.y1 = m_Y;
                // One edge between two different fills is enough to have the whole style group
                // rebuilt. An edge with the same fill on both sides does not count.
                m_TwoSided = m_TwoSided || (edge.fill0 && edge.fill1 && edge.fill0 != edge.fill1);
                if (m_Edges.size() < kMaxGroupEdges)
                    m_Edges.push_back(edge);
                else
                    m_Overflow = true;
            }
        }
        Finish();
        // Also done when the records ran out, so that the edges read up to there are still drawn.
        Regroup();
        return !m_Bytes.Overrun();
    }

private:
    // One edge record in twips, with the styles on its left (fill0) and
    // right (fill1) side and its line.
    struct Edge {
        int x0, y0, x1, y1, cx, cy;
        bool curve;
        const Outline *fill0, *fill1, *line;
    };

    // Sets the fill members and leaves line, start point and vertices as they are, so it can run
    // on an outline that already has edges. The gradient is a shared pointer: outlines of one
    // style use the same GradientFill.
    static void CopyFill(Outline& o, const Outline& fill)
    {
        o.filled = true;
        o.fillColor = fill.fillColor;
        o.fillTransparency = fill.fillTransparency;
        o.endFillColor = fill.endFillColor;
        o.endFillTransparency = fill.endFillTransparency;
        o.bitmapId = fill.bitmapId;
        o.gradient = fill.gradient;
        o.bitmapA = fill.bitmapA, o.bitmapB = fill.bitmapB, o.bitmapC = fill.bitmapC;
        o.bitmapD = fill.bitmapD, o.bitmapX = fill.bitmapX, o.bitmapY = fill.bitmapY;
    }
    static void CopyLine(Outline& o, const Outline& line)
    {
        o.borderColor = line.borderColor;
        o.borderTransparency = line.borderTransparency;
        // A width of 0 still draws a hairline in the player, while an Outline with borderWidth 0
        // has no line. At least one twip, 0.05 pixels, keeps the two apart.
        o.borderWidth = std::max(line.borderWidth, 0.05f);
        o.endBorderColor = line.endBorderColor;
        o.endBorderTransparency = line.endBorderTransparency;
        o.endBorderWidth = std::max(line.endBorderWidth, 0.05f);
    }
    // The first edge of an outline sets its start point. A further loop (`restart`) begins with a
    // vertex that moves to its start instead, and so becomes a sub-path of the same outline.
    static void AddEdge(Outline& o, const Edge& e, bool restart)
    {
        if (o.vertices.empty() && !restart) {
            o.startX = static_cast<float>(e.x0) * kTwips;
            o.startY = static_cast<float>(e.y0) * kTwips;
        }
        if (restart) {
            OutlineVertex start;
            start.restart = true;
            start.x = static_cast<float>(e.x0) * kTwips;
            start.y = static_cast<float>(e.y0) * kTwips;
            o.vertices.push_back(start);
        }
        OutlineVertex v;
        v.curve = e.curve;
        v.cx = static_cast<float>(e.cx) * kTwips;
        v.cy = static_cast<float>(e.cy) * kTwips;
        v.x = static_cast<float>(e.x1) * kTwips;
        v.y = static_cast<float>(e.y1) * kTwips;
        o.vertices.push_back(v);
    }

    // The player fills each style of a group with the edges that have it on
    // either side, the left side's edges taken backwards, and draws the
    // lines over the fills. Outlines cut by move-tos cannot give that where
    // an edge fills both its sides: the outlines of such a group are made
    // again, one per fill style (its loops chained into sub-paths) in the
    // order of the styles, then the runs of each line.
    void Regroup()
    {
        // Moved out at once, so that the members are empty for the next style group whichever way
        // this method ends.
        std::vector<Edge> edges = std::move(m_Edges);
        m_Edges.clear();
        const size_t first = m_GroupStart;
        // A group too large to hold keeps the outlines its move-tos cut.
        const bool twoSided = m_TwoSided && !m_Overflow;
        m_TwoSided = m_Overflow = false;
        if (!twoSided || edges.empty()) {
            m_GroupStart = m_Out.size();
            return;
        }
        // Drops the outlines that the moves cut since this group began. Those of earlier groups
        // stand before `first` and stay.
        m_Out.resize(first);
        std::vector<const Outline*> fillStyles, lineStyles;
        for (const Edge& e : edges) {
            for (const Outline* f : {e.fill0, e.fill1})
                if (f && std::find(fillStyles.begin(), fillStyles.end(), f) == fillStyles.end())
                    fillStyles.push_back(f);
            if (e.line && std::find(lineStyles.begin(), lineStyles.end(), e.line) == lineStyles.end())
                lineStyles.push_back(e.line);
        }
        // The styles by their place in the style array.
        std::sort(fillStyles.begin(), fillStyles.end());
        // For pointers into one vector the order of addresses is the order of indexes, so the
        // third style comes after the first even if its edges were read earlier.
        std::sort(lineStyles.begin(), lineStyles.end());
        for (const Outline* style : fillStyles) {
            std::vector<Edge> own;
            for (const Edge& e : edges) {
                if (e.fill0 == e.fill1)
                    continue;  // the same fill on both sides bounds nothing
                // An edge with the style on its right is taken as it runs, one with the style on
                // its left is turned round: start and end change places and the control point
                // stays. The edges around an area then all run the same way, and the end of one
                // meets the start of the next.
                if (e.fill1 == style)
                    own.push_back(e);
                if (e.fill0 == style)
                    own.push_back({e.x1, e.y1, e.x0, e.y0, e.cx, e.cy, e.curve, e.fill1, e.fill0, e.line});
            }
            if (own.empty())
                continue;
            // Edges by their start point, taken in the order they come.
            std::multimap<std::pair<int, int>, size_t> starts;
            // Finds the edges that start at a point without searching the whole list for each
            // step, which matters with up to kMaxGroupEdges edges.
            for (size_t i = 0; i < own.size(); ++i)
                starts.emplace(std::make_pair(own[i].x0, own[i].y0), i);
            std::vector<bool> used(own.size(), false);
            Outline o;
            CopyFill(o, *style);
            bool closed = true;
            for (size_t i = 0; i < own.size(); ++i) {
                if (used[i])
                    continue;
                const int startX = own[i].x0, startY = own[i].y0;
                size_t at = i;
                // The first loop uses the outline's own start point, later ones begin with a
                // restart. Loops of one fill thus share an outline, which lets an inner loop cut a
                // hole.
                bool restart = !o.vertices.empty();
                for (;;) {
                    // One more edge is marked on each turn and marked edges are not taken again,
                    // so the chain ends even where the edges meet in odd ways.
                    used[at] = true;
                    AddEdge(o, own[at], restart);
                    restart = false;
                    if (own[at].x1 == startX && own[at].y1 == startY)
                        break;
                    size_t next = own.size();
                    // The next edge is the first unused one that starts where this one ends. The
                    // edges (0,0)-(10,0), (10,0)-(10,10), (10,10)-(0,10) and (0,10)-(0,0) chain
                    // into a square whatever order they were read in, and the loop closes at the
                    // fourth.
                    const auto [lo, hi] = starts.equal_range({own[at].x1, own[at].y1});
                    for (auto it = lo; it != hi; ++it)
                        if (!used[it->second]) {
                            next = it->second;
                            break;
                        }
                    if (next == own.size()) {
                        closed = false;  // a loop the movie left open
                        break;
                    }
                    at = next;
                }
            }
            // A single loop that does not close makes the whole outline count as open.
            o.closed = closed;
            m_Out.push_back(std::move(o));
        }
        // Lines come after the fills of their group. They keep the order in which their edges were
        // read and are not chained, so an outline here is a run of edges that follow one another.
        for (const Outline* style : lineStyles) {
            Outline o;
            int atX = 0, atY = 0, runX = 0, runY = 0;
            const auto finish = [&]() {
                if (o.vertices.empty())
                    return;
                // The run is closed when its last point is the one it began at; whole twips allow
                // an exact test.
                o.closed = atX == runX && atY == runY;
                m_Out.push_back(std::move(o));
                // The outline was moved from and has to be a fresh one before the next run uses
                // it.
                o = Outline();
            };
            for (const Edge& e : edges) {
                if (e.line != style)
                    continue;
                // An edge that does not start where the last one of this line ended begins a new
                // outline, or a stroke would be drawn across the gap.
                if (!o.vertices.empty() && (e.x0 != atX || e.y0 != atY))
                    finish();
                if (o.vertices.empty()) {
                    CopyLine(o, *style);
                    runX = e.x0, runY = e.y0;
                }
                AddEdge(o, e, false);
                atX = e.x1, atY = e.y1;
            }
            finish();
        }
        m_GroupStart = m_Out.size();
    }

    // Indexes count from 1, and 0 means no style. An index past the end of the array is taken as
    // no style as well, so the pointer cannot lead outside.
    void Select(std::vector<Outline>& styles, uint32_t index, const Outline*& slot)
    {
        slot = index >= 1 && index <= styles.size() ? &styles[index - 1] : nullptr;
    }
    void Begin()
    {
        m_Current = std::make_unique<Outline>();
        m_Current->startX = static_cast<float>(m_X) * kTwips;
        m_Current->startY = static_cast<float>(m_Y) * kTwips;
        m_SubStartX = m_Current->startX, m_SubStartY = m_Current->startY;
        ApplyStyles(*m_Current);
    }
    // An Outline holds one fill, so the right side goes first and the left side counts only when
    // the right has none. Where both sides have different fills one of them is lost here, and
    // Regroup makes the outlines again from the edges.
    const Outline* Fill() const { return m_Fill1 ? m_Fill1 : m_Fill0; }
    // The points are floats in pixels, so they are compared with a tolerance of 0.001, far below
    // the 0.05 of one twip.
    bool IsClosed(const Outline& o) const
    {
        if (o.vertices.empty())
            return false;
        const OutlineVertex& last = o.vertices.back();
        return std::fabs(last.x - m_SubStartX) < 0.001f && std::fabs(last.y - m_SubStartY) < 0.001f;
    }
    // Morph edges pair up outline by outline, so a morph never continues.
    bool CanContinue() const
    {
        // An outline with a line is not continued. m_PendingRestart stands for a second move with
        // no edge in between: the outline was found closed at the first one and is still so.
        return !m_KeepAll && m_Current && m_CurrentFill && !m_CurrentLine && m_Current->filled &&
               (m_PendingRestart || IsClosed(*m_Current));
    }
    // The outline takes the fill on either side of its edges and its line.
    void ApplyStyles(Outline& o)
    {
        const Outline* fill = Fill();
        m_CurrentFill = fill;
        m_CurrentLine = m_Line;
        if (fill)
            CopyFill(o, *fill);
        if (m_Line)
            CopyLine(o, *m_Line);
    }
    // Hands the open outline to m_Out or drops it, and clears what belongs to it. With no outline
    // open it does nothing, so it can be called at any record.
    void Finish()
    {
        if (!m_Current)
            return;
        Outline& o = *m_Current;
        m_PendingRestart = false;
        if (!o.vertices.empty())
            o.closed = IsClosed(o);
        // An outline with neither fill nor line draws nothing.
        if ((!o.vertices.empty() || m_KeepEmpty) && (o.filled || o.borderWidth > 0 || m_KeepAll))
            m_Out.push_back(std::move(o));
        // The unique pointer is emptied so that the next edge calls Begin and starts from the
        // styles then selected.
        m_Current.reset();
        m_CurrentFill = m_CurrentLine = nullptr;
    }

    SwfBytes& m_Bytes;
    std::vector<Outline>& m_Out;
    std::unique_ptr<Outline> m_Current;
    const Outline* m_Fill0 = nullptr;
    const Outline* m_Fill1 = nullptr;
    const Outline* m_Line = nullptr;
    // The styles the current outline took, and where its last sub-path began.
    const Outline* m_CurrentFill = nullptr;
    const Outline* m_CurrentLine = nullptr;
    float m_SubStartX = 0, m_SubStartY = 0;
    bool m_PendingRestart = false;
    // The current point in twips. As whole numbers the steps add up without rounding errors over a
    // long shape; the conversion to pixels is made anew for each vertex.
    int m_X = 0, m_Y = 0;
    bool m_Started = false;
    bool m_KeepAll = false;
    bool m_KeepEmpty = false;
    // The edges of the style group being read, and where its outlines start.
    static constexpr size_t kMaxGroupEdges = 1000000;
    std::vector<Edge> m_Edges;
    size_t m_GroupStart = 0;
    // m_TwoSided says that the group has to be rebuilt, m_Overflow that it cannot be because not
    // all of its edges were kept. Both start again with each group.
    bool m_TwoSided = false, m_Overflow = false;
};

}  // namespace

// Stores the character under its id and gives true, or gives false and disposes of what the
// character holds. The first definition of an id stays in force, as instances already placed refer
// to it by that id.
bool CInputScript::DefineCharacter(int id, std::unique_ptr<Character> character)
{
    const bool twice = m_Dictionary.count(id) != 0;
    // The order of the test matters: a second definition of an id does not count towards
    // kMaxObjects.
    if (!twice && ++m_Objects <= kMaxObjects) {
        m_Dictionary[id] = std::move(character);
        return true;
    }
    if (twice) {
        Warn("Character " + std::to_string(id) + " is defined twice; the second definition is left out");
    } else {
        Warn("Exceeded number of objects that Tarviston can effectively handle");
        // Too many objects end the whole walk, whereas a repeated id costs just the one
        // definition.
        m_Continue = false;
    }
    // What was written for the character is not left beside the document.
    std::vector<std::string> written;
    if (character->sound)
        written.push_back(character->sound->GetFileName());
    if (character->bitmap)
        written.push_back(character->bitmap->GetFileName());
    for (const std::string& path : written) {
        // A file is removed only if the report lists it, which means that this import wrote it.
        auto listed = std::find(m_Report.mediaFiles.begin(), m_Report.mediaFiles.end(), path);
        if (listed != m_Report.mediaFiles.end()) {
            import_media::RemoveFiles({path});
            m_Report.mediaFiles.erase(listed);
        }
    }
    // The clip is handed to m_DroppedClips and not deleted here; a character without a clip adds a
    // null entry. Sound and bitmap can go at once, as no movie has taken them yet.
    m_DroppedClips.emplace_back(character->sprite);
    delete character->sound;
    delete character->bitmap;
    ReleaseFont(*character);
    return false;
}

// Reads a shape into a Character in the shape's own coordinates. Nothing goes onto a timeline
// here: PlaceSymbols makes the drawings when the character is placed.
void CInputScript::ImportShape(int version)
{
    const int id = m_Bytes.ReadWord();
    m_Bytes.ReadRect();
    // Version 4 has the bounds of the edges and a byte of flags ahead of the styles; they are read
    // just to get past them.
    if (version >= 4) {
        m_Bytes.ReadRect();
        m_Bytes.ReadByte();
    }
    auto character = std::make_unique<Character>();
    std::vector<Outline> fills, lines;
    const bool alpha = version >= 3, lineStyles2 = version >= 4;
    ReadStyleArrays(alpha, false, fills, lines, lineStyles2);
    OutlineBuilder builder(m_Bytes, character->outlines, false, true);
    // Styles defined in the middle of the edges have the same layout as the first ones, so the
    // same flags are passed on.
    const bool complete = builder.Read(fills, lines, [&](std::vector<Outline>& f, std::vector<Outline>& l) {
        ReadStyleArrays(alpha, false, f, l, lineStyles2);
    });
    if (!complete)
        Warn("Shape " + std::to_string(id) + " ends early; the outlines read so far are kept");
    // A move-to followed at once by another leaves no trace.
    for (size_t i = character->outlines.size(); i-- > 0;)
        if (character->outlines[i].vertices.empty())
            DiscardOutline(*character, i);
    DefineCharacter(id, std::move(character));
}

void CInputScript::ImportMorphShape(int version)
{
    const int id = m_Bytes.ReadWord();
    m_Bytes.ReadRect();
    m_Bytes.ReadRect();
    if (version >= 2) {
        // The edge bounds and the stroke scaling flags: not kept.
        m_Bytes.ReadRect();
        m_Bytes.ReadRect();
        m_Bytes.ReadByte();
    }
    // The offset counts from the byte after its own four: with the field at position 100 and an
    // offset of 50, the end edges begin at 154.
    const size_t offsetField = m_Bytes.Position();
    const uint32_t offset = m_Bytes.ReadDWord();
    auto character = std::make_unique<Character>();
    character->kind = Character::Morph;
    std::vector<Outline> fills, lines;
    ReadStyleArrays(true, true, fills, lines, version >= 2);
    // The start edges, then the end edges from the offset on.
    const size_t endEdges = offsetField + 4 + static_cast<size_t>(offset);
    std::vector<Outline> start, end;
    {
        // Keeps the start edges from running on into the end edges when their end record is
        // missing.
        SwfLimitScope scope(m_Bytes, endEdges);
        OutlineBuilder builder(m_Bytes, start, true);
        builder.Read(fills, lines, [](std::vector<Outline>&, std::vector<Outline>&) {});
    }
    if (endEdges < m_Bytes.Limit()) {
        m_Bytes.Seek(endEdges);
        // The end edges name no styles, so the arrays stay empty. The builder's keepAll flag keeps
        // their outlines although they have neither fill nor line.
        std::vector<Outline> none;
        OutlineBuilder builder(m_Bytes, end, true);
        builder.Read(none, none, [](std::vector<Outline>&, std::vector<Outline>&) {});
    }
    // Outlines pair up by order; one without fill or line draws nothing.
    bool paired = end.size() == start.size();
    // Pairing needs equally many outlines and equally many vertices in each pair. A straight edge
    // may face a curve, which MorphStep evens out.
    for (size_t i = 0; i < start.size() && paired; ++i)
        paired = start[i].vertices.size() == end[i].vertices.size();
    if (!paired && !end.empty())
        Warn("Morph shape " + std::to_string(id) + " has end edges unlike its start; it stays at its start");
    // Outlines that draw nothing are dropped only after the pairing and from both lists at once,
    // so index i stays a pair. If the lists do not pair, the start serves as the end too and the
    // shape stands still.
    for (size_t i = 0; i < start.size(); ++i) {
        if (!start[i].filled && start[i].borderWidth <= 0)
            continue;
        character->outlines.push_back(start[i]);
        character->endOutlines.push_back(paired ? end[i] : start[i]);
    }
    DefineCharacter(id, std::move(character));
}

// A morph's outline at a step between its start (0) and its end (1).
static Outline MorphStep(const Outline& start, const Outline& end, float t)
{
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    // The three channels are mixed byte by byte, since mixing the packed number would carry from
    // one channel into the next. From 255 to 0 at t = 0.5 a channel becomes 127.5, rounded to 128.
    auto mixColor = [t](uint32_t a, uint32_t b) {
        uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const float from = static_cast<float>((a >> shift) & 0xFF), to = static_cast<float>((b >> shift) & 0xFF);
            out |= static_cast<uint32_t>(std::lround(from + (to - from) * t)) << shift;
        }
        return out;
    };
    // The copy brings along what is not mixed: whether the outline is closed, its gradient, its
    // bitmap and its restart marks.
    Outline o = start;
    // The styles move from their start values to their end values too.
    o.fillColor = mixColor(start.fillColor, start.endFillColor);
    o.fillTransparency = static_cast<int>(std::lround(mix(start.fillTransparency, start.endFillTransparency)));
    o.borderColor = mixColor(start.borderColor, start.endBorderColor);
    o.borderTransparency = static_cast<int>(std::lround(mix(start.borderTransparency, start.endBorderTransparency)));
    // A width of 0 means no line and must stay 0; anything above it would make a line appear
    // during the morph.
    if (start.borderWidth > 0)
        o.borderWidth = mix(start.borderWidth, start.endBorderWidth);
    o.startX = mix(start.startX, end.startX);
    o.startY = mix(start.startY, end.startY);
    for (size_t i = 0; i < o.vertices.size() && i < end.vertices.size(); ++i) {
        const OutlineVertex& a = start.vertices[i];
        const OutlineVertex& b = end.vertices[i];
        OutlineVertex& v = o.vertices[i];
        // A straight edge paired with a curve bends through its middle.
        const float ax0 = i ? start.vertices[i - 1].x : start.startX, ay0 = i ? start.vertices[i - 1].y : start.startY;
        const float bx0 = i ? end.vertices[i - 1].x : end.startX, by0 = i ? end.vertices[i - 1].y : end.startY;
        // A straight edge from (0, 0) to (10, 20) gets the control point (5, 10) and keeps its
        // form, so it can be mixed with a real control point on the other side.
        const float acx = a.curve ? a.cx : (ax0 + a.x) / 2, acy = a.curve ? a.cy : (ay0 + a.y) / 2;
        const float bcx = b.curve ? b.cx : (bx0 + b.x) / 2, bcy = b.curve ? b.cy : (by0 + b.y) / 2;
        v.curve = a.curve || b.curve;
        v.x = mix(a.x, b.x);
        v.y = mix(a.y, b.y);
        v.cx = mix(acx, bcx);
        v.cy = mix(acy, bcy);
    }
    return o;
}

// ---- Display list and timeline ----

CZevMovie* CInputScript::NewClip(Character& character, CShapeSprite* clip)
{
    clip->m_Visible = 1;
    clip->InitMovie(m_Doc);
    // From here on the character owns the clip, until its first placement hands it to a movie.
    character.sprite = clip;
    return clip->GetMovie();
}

// Translates the actions up to `end` and wraps them as a handler: head, brace, body, brace. The
// translator's script and indentation are shared, so both are put back to empty and 0. Callers
// seek to their next record themselves, as the reading position is left where the action list
// stopped.
std::string CInputScript::TranslateHandler(const std::string& head, size_t end)
{
    m_Translator.ResetScript();
    m_Translator.m_Indent = 3;
    {
        SwfLimitScope scope(m_Bytes, end);
        m_Translator.TranslateActionList();
    }
    m_Translator.m_Indent = 0;
    std::string text = head + " {\r\n" + m_Translator.m_Script + "\r\n}";
    m_Translator.ResetScript();
    return text;
}

void CInputScript::ImportDefineSprite(unsigned level)
{
    const int id = m_Bytes.ReadWord();
    m_Bytes.ReadWord();  // frame count: the ShowFrame tags decide
    if (m_Bytes.Overrun())
        return;
    auto character = std::make_unique<Character>();
    character->kind = Character::Sprite;
    // The clip's timeline is not marked as root, so the stage's origin is not added to what is
    // placed inside it.
    Timeline inner;
    inner.movie = NewClip(*character, new CShapeSprite("mc"));
    ParseTags(inner, level + 1);
    inner.movie->RecomputeLevels();
    // Defined once its timeline is complete: a clip that placed itself
    // (or an ancestor) would hold itself.
    if (DefineCharacter(id, std::move(character)))
        ++m_Report.clips;
}

// Gives the "on (...)" handlers of a button, one for each record with a condition that has a name.
// A record consists of its size, its condition bits and its actions, and the size counts from the
// record's own start.
std::string CInputScript::ReadButtonConditions()
{
    static const struct {
        // An entry may cover two flags, and one of them is enough: the conditions 0x0010 and
        // 0x0100 both give dragOut.
        int bits;
        const char* name;
    } kConditions[] = {{0x0110, "dragOut"}, {0x00A0, "dragOver"}, {0x0040, "releaseOutside"}, {0x0008, "release"},
                       {0x0004, "press"},   {0x0002, "rollOut"},  {0x0001, "rollOver"}};
    std::string text;
    for (;;) {
        const size_t at = m_Bytes.Position();
        const int size = m_Bytes.ReadWord();
        const int condition = m_Bytes.ReadWord();
        if (m_Bytes.Overrun())
            break;
        std::string names;
        for (const auto& c : kConditions)
            if (condition & c.bits)
                names += (names.empty() ? "" : ", ") + std::string(c.name);
        // The key code stands in the bits from 9 up: 0x4000 >> 9 is 32. It can be combined with
        // the mouse events in the low bits, so it is added to the names found so far.
        if (const int key = condition >> 9) {
            const std::string keyName = KeyPressText(key);
            if (keyName.empty())
                Warn("A button's key press of key code " + std::to_string(key) + " has no name; it was left out");
            else
                names += (names.empty() ? "keyPress " : ", keyPress ") + QuoteString(keyName);
        }
        // A record's actions end where the next record starts.
        const size_t end = size ? at + static_cast<size_t>(size) : m_Bytes.Limit();
        // A record left without a name gets no handler, since "on ()" would name no event. The
        // walk still goes on to the record behind it.
        if (!names.empty()) {
            if (!text.empty())
                text += "\r\n";
            text += TranslateHandler("on (" + names + ")", end);
        }
        // The last record has size 0; a size that would not move forward or
        // leaves the tag ends the list too.
        if (size < 4 || at + static_cast<size_t>(size) > m_Bytes.Limit())
            break;
        m_Bytes.Seek(at + static_cast<size_t>(size));
    }
    m_Translator.ResetScript();
    return text;
}

void CInputScript::ImportButton(int version)
{
    const int id = m_Bytes.ReadWord();
    size_t actions = 0;
    if (version == 2) {
        m_Bytes.ReadByte();
        const size_t field = m_Bytes.Position();
        const int offset = m_Bytes.ReadWord();
        // The offset counts from its own field: with the field at 10 and an offset of 30 the
        // actions begin at 40. An offset of 0 means that there are none.
        actions = offset ? field + static_cast<size_t>(offset) : 0;
    }
    // The up state's characters, in record order.
    struct Record {
        int id, depth;
        SwfMatrix matrix;
        SwfColorTransform color;
    };
    std::vector<Record> up;
    for (;;) {
        const int flags = m_Bytes.ReadByte();
        // A flag byte of 0 ends the list of records.
        if (flags == 0 || m_Bytes.Overrun())
            break;
        Record r;
        r.id = m_Bytes.ReadWord();
        r.depth = m_Bytes.ReadWord();
        r.matrix = m_Bytes.ReadMatrix();
        if (version == 2)
            r.color = m_Bytes.ReadColorTransform(true);
        // The records of the other states are read through to reach the next one and then dropped.
        if (flags & 0x01)
            up.push_back(r);
        if (flags & 0x30) {
            // Filters and blend modes follow; the states read so far are kept.
            Warn("Missing button filters");
            break;
        }
    }
    std::string script;
    if (version == 1) {
        // The actions of a plain button run when it is released.
        const size_t at = m_Bytes.Position();
        // A first byte of 0 is an End action with nothing before it, so no empty handler is
        // written.
        if (m_Bytes.Remaining() && m_Bytes.Data()[at] != 0)
            script = TranslateHandler("on (release)", m_Bytes.Limit());
    } else if (actions) {
        // Reached by its own offset, so the scripts are found even when the loop above stopped
        // early at a filter.
        m_Bytes.Seek(actions);
        script = ReadButtonConditions();
    }
    if (m_Bytes.Overrun())
        Warn("Button " + std::to_string(id) + " ends early");

    auto character = std::make_unique<Character>();
    character->kind = Character::Button;
    // Kept as text with the character, because PlaceInstance gives it to each placed instance of
    // the button.
    character->script = script;
    // The button's timeline shows its up state.
    Timeline states;
    states.movie = NewClip(*character, new CShapeButton("button"));
    Timeline* outer = m_Current;
    // Actions and placements now count for the button's own timeline; the one around it is put
    // back below.
    m_Current = &states;
    for (const Record& r : up) {
        auto found = m_Dictionary.find(r.id);
        // A button within a button's state is not placed, and neither is a character that was not
        // defined before.
        if (found == m_Dictionary.end() || found->second->kind == Character::Button) {
            Warn("Missing button up state");
            continue;
        }
        PlacedCharacter placed;
        placed.id = r.id;
        placed.matrix = ToPlacement(r.matrix);
        placed.color = r.color;
        PlaceInstance(states, placed);
        states.displayList[r.depth] = std::move(placed);
    }
    // Nothing has been committed on this timeline yet, so this writes its one key frame.
    CommitFrame(states);
    states.movie->RecomputeLevels();
    m_Current = outer;
    DefineCharacter(id, std::move(character));
}

namespace {

// An MPEG audio frame header: its sample rate, bit rate and body length
// after the four header bytes; false when it is not Layer III or its rates
// are not valid.
bool ReadMp3Header(const uint8_t* h, int& sampleRate, int& bitRate, size_t& body)
{
    static const int kRates[3] = {44100, 48000, 32000};
    static const int kBitRates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitRates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // A frame starts with eleven set bits: the whole first byte and the top three bits of the
    // second.
    if (h[0] != 0xFF || h[1] < 0xE0)
        return false;
    const int version = (h[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (h[1] >> 1) & 3;    // 1: Layer III
    const int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 3)
        return false;
    // MPEG-2 halves the rates of the table and MPEG-2.5 quarters them: index 0 means 44100, 22050
    // or 11025.
    sampleRate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    bitRate = (version == 3 ? kBitRates1 : kBitRates2)[h[2] >> 4] * 1000;
    // A table entry of 0 means that the header gives no usable bit rate, and so no frame length
    // can be worked out from it.
    if (bitRate == 0)
        return false;
    const int padding = (h[2] >> 1) & 1;
    // At 128 kbit/s and 44100 Hz an MPEG-1 frame has 144 * 128000 / 44100 = 417 bytes, plus one
    // when padded. Without its four header bytes the body is 413.
    const int length = (version == 3 ? 144 : 72) * bitRate / sampleRate + padding;
    body = length > 4 ? static_cast<size_t>(length - 4) : 0;
    return true;
}

}  // namespace

// Makes the import end as failed. The first error is the one reported, as later ones may just
// follow from it; m_Continue stops the loops that are still running.
void CInputScript::Fail(const std::string& error)
{
    if (!m_Failed)
        m_Report.error = error;
    m_Failed = true;
    m_Continue = false;
}

// Writes one media file and gives its path. The path goes into the report's list, from which
// ImportSwfData removes the files of a failed import and DefineCharacter those of a refused
// character. A file that cannot be written fails the whole import.
bool CInputScript::WriteMedia(const std::string& kind, int& number, const std::string& extension,
                              const std::string& bytes, std::string& path)
{
    std::string error;
    if (!import_media::WriteNewFile(m_Options.mediaFolder, m_Options.mediaTitle + kind, number, extension, bytes,
                                    path, error)) {
        Fail(error);
        return false;
    }
    m_Report.mediaFiles.push_back(path);
    return true;
}

// Appends the MP3 frames up to the tag's end to `out`. `bytes` adds up the frame bodies and is
// kept by the caller, so that a streamed sound's duration covers its earlier blocks too. Fewer
// than four bytes at the end hold no header and are left out.
bool CInputScript::WriteMp3Frames(std::string& out, CSwfSound& sound, size_t& bytes)
{
    while (m_Bytes.Remaining() >= 4) {
        const uint8_t* header = m_Bytes.Data() + m_Bytes.Position();
        int sampleRate = 0, bitRate = 0;
        size_t body = 0;
        if (!ReadMp3Header(header, sampleRate, bitRate, body)) {
            Warn("Bad MP3 frame header");
            // A bad header stops the walk over the movie as well. The frames before it stay in
            // `out` for the caller to write.
            m_Continue = false;
            return false;
        }
        // A last frame that runs past the tag is cut at its end.
        const size_t length = std::min(body + 4, m_Bytes.Remaining());
        out.append(reinterpret_cast<const char*>(header), length);
        bytes += length - 4;
        sound.m_nSampleRate = sampleRate;
        // Worked out again after each frame from the total so far and this frame's bit rate: 100
        // bodies of 413 bytes at 128000 bits per second are 41300 * 8 / 128000, about 2.58
        // seconds.
        sound.m_fDuration = static_cast<float>(static_cast<double>(bytes) * 8.0 / bitRate);
        m_Bytes.Skip(length);
    }
    return true;
}

void CInputScript::ImportSound()
{
    const int id = m_Bytes.ReadWord();
    const int format = m_Bytes.ReadByte() >> 4;
    const uint32_t samples = m_Bytes.ReadDWord();
    if (m_Bytes.Overrun())
        return;
    // Format 2 is MP3, which can be written to a file as it stands; sounds in other formats are
    // left out with a warning.
    if (format != 2) {
        Warn(format == 1 ? "Missing wav sound" : "Missing sound");
        return;
    }
    m_Bytes.ReadWord();  // seek samples
    if (m_Options.mediaFolder.empty()) {
        Warn("Missing sound (no folder for extracted media)");
        return;
    }
    // Made without a name, as WriteMp3Frames needs the object for rate and duration before
    // WriteMedia has settled the file's path.
    auto sound = std::make_unique<CMP3Sound>(std::string());
    std::string data;
    size_t bytes = 0;
    if (samples > 0)
        WriteMp3Frames(data, *sound, bytes);
    std::string path;
    if (!WriteMedia("_Aud", m_SoundFiles, ".mp3", data, path))
        return;
    sound->SetFileName(path);
    auto character = std::make_unique<Character>();
    character->kind = Character::Sound;
    // The character owns the sound from here on, and DefineCharacter frees it if the id is taken.
    character->sound = sound.release();
    if (DefineCharacter(id, std::move(character)))
        ++m_Report.sounds;
}

void CInputScript::ImportSoundStreamHead(Timeline& timeline)
{
    m_Bytes.ReadByte();  // playback format
    const int compression = m_Bytes.ReadByte() >> 4;
    m_Bytes.ReadWord();  // samples per frame
    if (m_Bytes.Overrun())
        return;
    if (compression != 2) {
        Warn("Missing stream sound");
        return;
    }
    if (m_Options.mediaFolder.empty()) {
        Warn("Missing stream sound (no folder for extracted media)");
        return;
    }
    // A second head starts a new file; the one before is complete.
    std::string error;
    // Closing can fail like writing, and then the import fails too, since the sound before this
    // one would be incomplete.
    if (timeline.streamFile && !timeline.streamFile->Close(error)) {
        Fail(error);
        return;
    }
    auto file = std::make_unique<import_media::NewFile>();
    if (!file->Create(m_Options.mediaFolder, m_Options.mediaTitle + "_Aud", m_SoundFiles, ".mp3", error)) {
        Fail(error);
        return;
    }
    // Listed before any sound data is in it, so that a failure later in the walk still has the
    // file removed.
    m_Report.mediaFiles.push_back(file->Path());
    auto* sound = new CMP3Sound(file->Path());
    // A streamed sound has no character id, so the timeline's movie takes it at once and not at a
    // first use, as UseSound does for defined sounds.
    timeline.movie->AddSound(sound);
    ++m_Report.sounds;
    timeline.streamFile = std::move(file);
    timeline.streamSound = sound;
    // The duration of the new sound starts from nothing; without this it would go on from the
    // stream before.
    timeline.streamBytes = 0;
    timeline.sounds.push_back(sound);
    // The mark and the sound wait for the next CommitFrame, and frameDirty makes sure that it
    // writes a key frame to carry them.
    timeline.startsStream = true;
    timeline.frameDirty = true;
}

void CInputScript::ImportSoundStreamBlock(Timeline& timeline)
{
    // A block without an MP3 stream open has nowhere to go.
    if (!timeline.streamFile || !timeline.streamFile->IsOpen() || !timeline.streamSound)
        return;
    m_Bytes.Skip(4);  // sample count, seek samples
    std::string data, error;
    // What was read before a bad header is still appended to the file, so the result is not asked
    // for here.
    WriteMp3Frames(data, *timeline.streamSound, timeline.streamBytes);
    if (!timeline.streamFile->Append(data.data(), data.size(), error))
        Fail(error);
}

void CInputScript::ImportStartSound(Timeline& timeline)
{
    const int id = m_Bytes.ReadWord();
    auto found = m_Dictionary.find(id);
    if (found == m_Dictionary.end() || found->second->kind != Character::Sound) {
        Warn("Missing sound");
        return;
    }
    CSwfSound* sound = UseSound(*found->second, *timeline.movie);
    if (!sound) {
        Warn("Missing sound");
        return;
    }
    timeline.sounds.push_back(sound);
    // Sounds hang on key frames, so a frame that starts one needs a key frame even if its picture
    // did not change.
    timeline.frameDirty = true;
}

CSwfSound* CInputScript::UseSound(Character& character, CZevMovie& movie)
{
    // A key frame's sound is saved as an index into its own movie's list:
    // the first movie that starts the sound takes it, every further one a
    // copy of its own.
    if (auto own = character.soundInMovie.find(&movie); own != character.soundInMovie.end())
        return own->second;
    CSwfSound* sound = character.sound;
    if (!character.soundUsed) {
        movie.AddSound(sound);
        character.soundUsed = true;
    } else {
        sound = sound->CloneInto(movie);
    }
    // If no copy could be made nothing is noted, and a later start in the same movie tries again.
    if (sound)
        character.soundInMovie[&movie] = sound;
    return sound;
}

void CInputScript::ImportDoAction(Timeline& timeline)
{
    m_Translator.ResetScript();
    // A frame may hold several action tags. The text so far goes back into the translator, which
    // appends to it, so the scripts run in the order of the tags.
    m_Translator.m_Script = timeline.frameScript;
    m_Translator.TranslateActionList();
    timeline.frameScript = m_Translator.m_Script;
    timeline.frameDirty = true;
}

void CInputScript::ImportDoInitAction()
{
    const int id = m_Bytes.ReadWord();
    auto found = m_Dictionary.find(id);
    // The init actions are stored in the clip's first key frame, so the clip must be defined and
    // must have one.
    if (m_Bytes.Overrun() || found == m_Dictionary.end() || found->second->kind != Character::Sprite ||
        !found->second->sprite || found->second->sprite->GetMovie()->GetKeyFrameCount() == 0) {
        Warn("Missing init actions of character " + std::to_string(id));
        return;
    }
    m_Translator.ResetScript();
    m_Translator.TranslateActionList();
    // Copied before the reset below clears the translator's text.
    const std::string script = m_Translator.m_Script;
    m_Translator.ResetScript();
    if (script.empty())
        return;
    // The clip's first frame script in an #initclip block is what the
    // export writes as the clip's init actions: it goes in front. Its
    // order number keeps the order of the movie's init actions, which
    // define classes that later ones use.
    CVKeyFrame* first = found->second->sprite->GetMovie()->GetKeyFrame(0);
    auto* action = new CHeldAction(*FindHeldKind("$as$"));
    action->Record().Assign("$cdm$", StoredScript("#initclip " + std::to_string(m_InitClips++) + "\r\n" + script +
                                                  "\r\n#endinitclip"));
    // The action belongs to the frame only when AddAction accepts it; otherwise it has to be
    // deleted here.
    if (!first->AddAction(action)) {
        delete action;
        Warn("Missing init actions of character " + std::to_string(id));
        return;
    }
    // The new action stands last. Swapping it forward one place at a time keeps the order of the
    // others: a, b, new becomes new, a, b.
    for (int i = first->GetActionCount() - 1; i > 0; --i)
        first->SwapActions(i, i - 1);
    ++m_Report.scripts;
}

void CInputScript::ImportExportAssets()
{
    const int count = m_Bytes.ReadWord();
    for (int i = 0; i < count; ++i) {
        const int id = m_Bytes.ReadWord();
        const std::string name = m_Bytes.ReadString();
        // Ends the loop when the data is used up, so that a name read past the end is not given to
        // a clip.
        if (m_Bytes.Overrun())
            return;
        auto found = m_Dictionary.find(id);
        Character* character = found == m_Dictionary.end() ? nullptr : found->second.get();
        // Fonts are written with the texts that use them.
        if (character && character->kind == Character::Font)
            continue;
        if (!character || character->kind != Character::Sprite || !character->sprite) {
            Warn("Missing linkage name \"" + name + "\" of character " + std::to_string(id));
            continue;
        }
        // Scripts attach the clip by this name, or its init actions define
        // classes: it goes into the library under it, placed or not.
        CZevMovie* movie = character->sprite->GetMovie();
        movie->SetLinkageOrClassName(m_Doc, name);
        // A description that is already there is kept; a clip exported under two names is
        // described by the first.
        if (movie->m_Description.empty())
            movie->m_Description = name;
        auto* entry = new CLibMovieClip(movie);
        // An entry that the library does not accept stays with the caller and is freed here.
        if (!m_Doc.AddLibMovieClip(entry))
            delete entry;
    }
}

// Gives the "onClipEvent (...)" handlers of a placement, one for each record with an event that
// has a name, joined by line ends.
std::string CInputScript::ReadClipActions()
{
    static const struct {
        uint32_t bit;
        const char* name;
    } kEvents[] = {{0x10000, "dragOut"}, {0x8000, "dragOver"}, {0x1000, "releaseOutside"}, {0x0800, "release"},
                   {0x0400, "press"},     {0x4000, "rollOut"},   {0x2000, "rollOver"},       {0x0200, "initialize"},
                   {0x20000, "keyPress"}, {0x0001, "load"},      {0x0002, "enterFrame"},     {0x0004, "unload"},
                   {0x0008, "mouseMove"}, {0x0010, "mouseDown"}, {0x0020, "mouseUp"},        {0x0040, "keyDown"},
                   {0x0080, "keyUp"},     {0x0100, "data"},        {0x40000, "construct"}};
    // From version 6 on the event flags are 32 bits wide, before that 16. Both the flags ahead of
    // the list and those of each record follow this, so a wrong width would shift everything after
    // it.
    const bool wide = m_Version >= 6;
    m_Bytes.ReadWord();
    // These flags sum up the events of the records that follow, so they are read and not used.
    wide ? m_Bytes.ReadDWord() : m_Bytes.ReadWord();
    std::string text;
    while (!m_Bytes.AtEnd()) {
        const uint32_t events = wide ? m_Bytes.ReadDWord() : m_Bytes.ReadWord();
        if (events == 0 || m_Bytes.Overrun())
            break;
        const uint32_t size = m_Bytes.ReadDWord();
        // Taken before the key code is read, because the record's size includes that byte. The
        // size is cut to what the tag still holds.
        const size_t end = m_Bytes.Position() + std::min<size_t>(size, m_Bytes.Remaining());
        const int key = wide && (events & 0x20000) ? m_Bytes.ReadByte() : 0;
        std::string names;
        for (const auto& e : kEvents)
            if (events & e.bit) {
                names += (names.empty() ? "" : ", ") + std::string(e.name);
                if (e.bit == 0x20000 && key)
                    if (!KeyPressText(key).empty())
                        names += " " + QuoteString(KeyPressText(key));
            }
        if (key && KeyPressText(key).empty())
            Warn("A clip's key press of key code " + std::to_string(key) + " has no name; it waits for any key");
        if (names.empty()) {
            Warn("Clip events the script language cannot name were left out");
        } else {
            if (!text.empty())
                text += "\r\n";
            text += TranslateHandler("onClipEvent (" + names + ")", end);
        }
        // Goes to the next record wherever the translation stopped, and also when the record was
        // left out.
        m_Bytes.Seek(end);
    }
    m_Translator.ResetScript();
    return text;
}

// Reads a placement tag completely and changes the timeline only afterwards. Without a character
// id it alters the instance at the depth; with one it places a new instance there, and an instance
// already at the depth moves to `removed`.
void CInputScript::ImportPlaceObject(Timeline& timeline, int version)
{
    // A ratio of -1 means that the tag has none, which must differ from 0, the start of a morph.
    int id = 0, depth = 0, flags = 0, ratio = -1;
    bool hasMatrix = false, hasColor = false;
    SwfMatrix matrix;
    SwfColorTransform color;
    std::string name, clipScript;
    int flags2 = 0, blendMode = 0;
    bool cacheAsBitmap = false;
    std::vector<std::string> filters;
    if (version == 1) {
        id = m_Bytes.ReadWord();
        depth = m_Bytes.ReadWord();
        matrix = m_Bytes.ReadMatrix();
        hasMatrix = true;
        if (!m_Bytes.AtEnd()) {
            color = m_Bytes.ReadColorTransform(false);
            hasColor = true;
        }
        // Marks the character id as present, so that a tag of the first version is handled below
        // like a later one.
        flags = 0x02;
    } else {
        flags = m_Bytes.ReadByte();
        if (version == 3)
            flags2 = m_Bytes.ReadByte();
        depth = m_Bytes.ReadWord();
        // The class of a bitmap an ActionScript 3 movie places.
        if ((flags2 & 0x08) || ((flags2 & 0x10) && (flags & 0x02))) {
            m_Bytes.ReadString();
            Warn("Missing class name of a placement");
        }
        // From here on the fields come in the file's own order, and each is there only if its flag
        // is set. One that is not read would turn the next into nonsense, so values the import
        // does not keep are read as well.
        if (flags & 0x02)
            id = m_Bytes.ReadWord();
        if (flags & 0x04) {
            matrix = m_Bytes.ReadMatrix();
            hasMatrix = true;
        }
        if (flags & 0x08) {
            color = m_Bytes.ReadColorTransform(true);
            hasColor = true;
        }
        if (flags & 0x10)
            ratio = m_Bytes.ReadWord();
        if (flags & 0x20)
            name = m_Bytes.ReadString();
        if (flags & 0x40) {
            m_Bytes.ReadWord();
            Warn("Clip depth");
        }
        if (flags2 & 0x01)
            filters = ReadFilterList();
        if (flags2 & 0x02)
            blendMode = m_Bytes.ReadByte();
        if (flags2 & 0x04)
            cacheAsBitmap = m_Bytes.ReadByte() != 0;
        if (flags2 & 0x20) {
            m_Bytes.ReadByte();
            Warn("Missing visibility of a placement");
        }
        if (flags2 & 0x40) {
            m_Bytes.Skip(4);
            Warn("Missing background colour of a placement");
        }
        if (flags & 0x80)
            clipScript = ReadClipActions();
    }
    // Nothing on the timeline has been touched up to here, so a tag cut short leaves the display
    // list as it was.
    if (m_Bytes.Overrun()) {
        Warn("A placement tag ends early and was left out");
        return;
    }
    const bool move = (flags & 0x01) != 0;
    auto existing = timeline.displayList.find(depth);
    if (id == 0) {
        // A change to the instance at the depth.
        if (existing == timeline.displayList.end())
            return;
        if (hasMatrix)
            existing->second.matrix = ToPlacement(matrix);
        if (hasColor)
            existing->second.color = color;
        if (ratio >= 0)
            existing->second.ratio = ratio;
        // A tag that changes none of these does not ask for a key frame.
        if (hasMatrix || hasColor || ratio >= 0)
            timeline.frameDirty = true;
        // The look is one for the whole life of an instance.
        if (flags2 & 0x07)
            Warn("Missing change of a placement's filters, blend mode or bitmap cache");
        return;
    }
    auto found = m_Dictionary.find(id);
    if (found == m_Dictionary.end()) {
        Warn("Missing shape/text");
        return;
    }
    if (existing != timeline.displayList.end()) {
        if (!move) {
            Warn("Two characters placed at depth " + std::to_string(depth) + "; the first is replaced");
        }
        // Moved to `removed` before the new character is matched, so that a shape can go on from a
        // morph that stood at the same depth.
        timeline.removed.push_back(std::move(existing->second));
        timeline.displayList.erase(existing);
    }
    // Bounds the instances shown at once, since CommitFrame goes through all of them for each key
    // frame.
    if (timeline.displayList.size() >= kMaxObjects) {
        Warn("Exceeded number of objects that Tarviston can effectively handle");
        m_Continue = false;
        return;
    }
    PlacedCharacter placed;
    placed.id = id;
    placed.matrix = hasMatrix ? ToPlacement(matrix) : Placement{};
    if (hasColor)
        placed.color = color;
    placed.name = name;
    placed.clipScript = clipScript;
    placed.ratio = std::max(ratio, 0);
    placed.blendMode = blendMode;
    placed.cacheAsBitmap = cacheAsBitmap;
    placed.filters = std::move(filters);
    // A shape where a morph just ended, or a morph that starts where a
    // morph on the stage ends, goes on as that object.
    if (!MatchRemovedOutline(timeline, placed) && !MatchDisplayedMorph(timeline, placed)) {
        // New definitions and their look are made only for an instance that starts afresh. One
        // that carries a morph on already has its objects.
        PlaceInstance(timeline, placed);
        ApplyPlacementLook(placed);
    }
    timeline.displayList[depth] = std::move(placed);
    timeline.frameDirty = true;
    // A timeline of that many definitions is as much as the movie takes:
    // the walk ends after this tag.
    if (timeline.movie && timeline.movie->GetShapeParentCount() > kMaxMovieDefinitions)
        m_Continue = false;
}

namespace {

// A filter setting that stays as it is over the instance's frames.
constexpr const char* kFullSchedule = "#100|0#100|20#100|40#100|60#100|80#100|100";

// Signed 16.16 fixed point: 0x00050000 is 5.0 and 0xFFFF8000 is -0.5. The cast to a signed type is
// what makes the second one negative.
double Fixed(uint32_t value) { return static_cast<int32_t>(value) / 65536.0; }

// An RGBA colour as the filters keep it: 0x00BBGGRR and its alpha.
void FilterColor(SwfBytes& bytes, uint32_t& color, int& alpha)
{
    const int r = bytes.ReadByte(), g = bytes.ReadByte(), b = bytes.ReadByte();
    // Kept as alpha, not turned into transparency as ReadColor does.
    alpha = bytes.ReadByte();
    color = Bgr(r, g, b);
}

}  // namespace

// Turns the filters it keeps into text records, a tag line and then pairs of name and value lines,
// which ApplyPlacementLook loads as effects. Filters it does not keep must be skipped by their
// exact size, because the next filter starts right behind them.
std::vector<std::string> CInputScript::ReadFilterList()
{
    static const char* const kNames[] = {"drop shadow", "blur", "glow", "bevel", "gradient glow", "convolution",
                                         "colour matrix", "gradient bevel"};
    std::vector<std::string> records;
    const int count = m_Bytes.ReadByte();
    for (int n = 0; n < count && !m_Bytes.Overrun(); ++n) {
        const int kind = m_Bytes.ReadByte();
        auto line = [](std::string& record, const char* tag, long long value) {
            record += std::string(tag) + "\n" + std::to_string(value) + "\n";
        };
        // The number of passes becomes one of three levels: 0 and 1 give 0, 2 gives 1, and 3 or
        // more give 2.
        auto quality = [](int passes) { return std::clamp(passes - 1, 0, 2); };
        std::string record;
        uint32_t color = 0;
        int alpha = 0;
        switch (kind) {
        case 0:
        case 2: {
            FilterColor(m_Bytes, color, alpha);
            // The parts of one declaration are worked out from left to right, so blurX is read
            // before blurY. The same holds for angle and distance, which kind 2 does not have.
            const double blurX = Fixed(m_Bytes.ReadDWord()), blurY = Fixed(m_Bytes.ReadDWord());
            const double angle = kind == 0 ? Fixed(m_Bytes.ReadDWord()) : 0, distance = kind == 0 ? Fixed(m_Bytes.ReadDWord()) : 0;
            const int strength = m_Bytes.ReadWord();
            const int bits = m_Bytes.ReadByte();
            record = kind == 0 ? "$dsf$\n" : "$glf$\n";
            line(record, "$al$", alpha);
            if (kind == 0)
                line(record, "$an$", std::lround(angle * 180 / 3.141592653589793));
            line(record, "$bx$", std::lround(blurX));
            line(record, "$by$", std::lround(blurY));
            if (kind == 0)
                line(record, "$di$", std::lround(distance));
            // The strength is 8.8 fixed point and becomes a percentage: 256 gives 100 and 512
            // gives 200.
            line(record, "$st$", std::lround(strength / 2.56));
            if (kind == 0)
                line(record, "$ho$", (bits & 0x20) ? 0 : 1);
            line(record, "$in$", (bits & 0x80) ? 0 : 1);
            line(record, "$kn$", (bits & 0x40) ? 1 : 0);
            line(record, "$qu$", quality(bits & (kind == 0 ? 0x0F : 0x1F)));
            line(record, "$co$", color);
            static const std::vector<const char*> kShadow = {"$als$", "$ans$", "$bxs$", "$bys$", "$dis$"},
                                                  kGlow = {"$als$", "$bxs$", "$bys$"};
            for (const char* schedule : kind == 0 ? kShadow : kGlow)
                record += std::string(schedule) + "\n" + kFullSchedule + "\n";
            break;
        }
        case 1: {
            const double blurX = Fixed(m_Bytes.ReadDWord()), blurY = Fixed(m_Bytes.ReadDWord());
            const int bits = m_Bytes.ReadByte();
            record = "$blr$\n";
            line(record, "$bx$", std::lround(blurX));
            line(record, "$by$", std::lround(blurY));
            // For a blur the passes stand in the upper five bits: 0x10 means 2 passes, which gives
            // level 1.
            line(record, "$qu$", quality(bits >> 3));
            for (const char* schedule : {"$bxs$", "$bys$"})
                record += std::string(schedule) + "\n" + kFullSchedule + "\n";
            break;
        }
        case 3: m_Bytes.Skip(27); break;
        case 4:
        // A colour takes four bytes and its position one, and 19 bytes of settings follow: with 3
        // colours 34 bytes are skipped after the count.
        case 7: m_Bytes.Skip(5u * m_Bytes.ReadByte() + 19); break;
        case 5: {
            const int x = m_Bytes.ReadByte(), y = m_Bytes.ReadByte();
            // The matrix has x * y values of four bytes, with 8 bytes before and 5 behind it: a 3
            // by 3 matrix makes 8 + 36 + 5 = 49.
            m_Bytes.Skip(8 + 4u * static_cast<size_t>(x * y) + 5);
            break;
        }
        case 6: m_Bytes.Skip(80); break;
        default:
            // No size is known for the rest of the list.
            Warn("Missing filters of an unknown kind; the rest of the placement was left out");
            m_Bytes.Skip(m_Bytes.Remaining());
            return records;
        }
        // An empty record stands for a kind that was skipped. The name lookup stays within its
        // table, because a kind above 7 has already returned.
        if (record.empty())
            Warn(std::string("Missing ") + kNames[kind] + " filter");
        else
            records.push_back(std::move(record));
    }
    return records;
}

// Gives a new instance's definitions their blend mode, bitmap cache and filters. An instance has
// either a clip, a text definition or shapes and symbols; the first that is set decides where the
// look goes.
void CInputScript::ApplyPlacementLook(const PlacedCharacter& placed)
{
    std::vector<CShapeParent*> definitions;
    if (placed.clip)
        definitions.push_back(placed.clip);
    else if (placed.definition)
        definitions.push_back(placed.definition);
    else
        definitions.assign(placed.shapes.begin(), placed.shapes.end());
    definitions.insert(definitions.end(), placed.symbols.begin(), placed.symbols.end());
    for (CShapeParent* d : definitions) {
        // Blend modes 0 and 1 both mean normal and need no setting.
        if (placed.blendMode > 1)
            d->SetBlendMode(placed.blendMode);
        if (auto* symbol = dynamic_cast<CShapeSymbol*>(d); symbol && placed.cacheAsBitmap)
            symbol->m_bBcFlag = 1;
    }
    if (placed.cacheAsBitmap && !placed.clip && !placed.definition && placed.symbols.empty())
        Warn("Missing bitmap cache of a shape");
    if (placed.filters.empty())
        return;
    // The player draws filters on clips, buttons and texts only.
    if (!placed.clip && !dynamic_cast<CTextField*>(placed.definition)) {
        Warn("Missing filters of a shape");
        return;
    }
    for (const std::string& text : placed.filters) {
        const std::string tag = text.substr(0, text.find('\n'));
        std::unique_ptr<CEffect> filter(CreateEffectForTag(tag));
        CReadingState reading;
        CRecordReader reader(std::string_view(text), reading);
        std::string line;
        // The record's first line is the tag the effect was chosen by. It is read off here so that
        // Load begins with the first setting.
        if (!filter || !reader.ReadLine(line) || !filter->Load(reader)) {
            Warn("Missing filter " + tag);
            continue;
        }
        // Only a clip or a text gets this far, so the front entry is that one definition, and it
        // takes over the filter.
        definitions.front()->AddFilterEffectV8(filter.release());
    }
}

void CInputScript::ImportRemoveObject(Timeline& timeline, bool withId)
{
    const int id = withId ? m_Bytes.ReadWord() : 0;
    const int depth = m_Bytes.ReadWord();
    if (m_Bytes.Overrun())
        return;
    // RemoveObject names a character: every instance of it goes, at
    // whatever depth; RemoveObject2 names a depth.
    for (auto it = timeline.displayList.begin(); it != timeline.displayList.end();) {
        if (withId ? it->second.id == id : it->first == depth) {
            // Kept until the frame is committed, so that a placement later in the same frame can
            // take over its shapes.
            timeline.removed.push_back(std::move(it->second));
            it = timeline.displayList.erase(it);
            timeline.frameDirty = true;
        } else {
            ++it;
        }
    }
}

namespace {

// The outline's points where a placement puts them.
std::vector<OutlineVertex> PlacedVertices(const Outline& outline, const Placement& m)
{
    std::vector<OutlineVertex> out = outline.vertices;
    for (OutlineVertex& v : out) {
        // The old values are copied first, because v.x is overwritten before v.y is worked out
        // from both.
        const float x = v.x, y = v.y, cx = v.cx, cy = v.cy;
        v.x = m.a * x + m.c * y + m.tx;
        v.y = m.b * x + m.d * y + m.ty;
        v.cx = m.a * cx + m.c * cy + m.tx;
        v.cy = m.b * cx + m.d * cy + m.ty;
    }
    return out;
}

// Outline for outline, the same kinds of vertex at the same places (to a
// hundredth of a pixel: the two placements are computed apart).
bool SameOutlines(const std::vector<Outline>& a, const Placement& ma, const std::vector<Outline>& b,
                  const Placement& mb)
{
    // Two empty lists do not count as the same, or a character without outlines would match
    // another one.
    if (a.empty() || a.size() != b.size())
        return false;
    constexpr float kSame = 0.01f;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].vertices.size() != b[i].vertices.size() || a[i].closed != b[i].closed ||
            (a[i].bitmapId >= 0) != (b[i].bitmapId >= 0))
            return false;
        const std::vector<OutlineVertex> pa = PlacedVertices(a[i], ma), pb = PlacedVertices(b[i], mb);
        for (size_t j = 0; j < pa.size(); ++j) {
            if (pa[j].curve != pb[j].curve || std::fabs(pa[j].x - pb[j].x) > kSame ||
                std::fabs(pa[j].y - pb[j].y) > kSame)
                return false;
            // Control points are compared for curves only; on straight edges they have no effect
            // on the picture.
            if (pa[j].curve && (std::fabs(pa[j].cx - pb[j].cx) > kSame || std::fabs(pa[j].cy - pb[j].cy) > kSame))
                return false;
        }
    }
    return true;
}

}  // namespace

// Tells whether `next` looks at its start exactly as the morph `shown` looks at its end, each in
// its own placement. An instance whose shapes were handed on has none left and cannot match again.
// next.id must be in m_Dictionary, since at() throws for an unknown id.
bool CInputScript::EndsWhereStarts(const PlacedCharacter& shown, const PlacedCharacter& next) const
{
    auto morph = m_Dictionary.find(shown.id);
    return shown.id != next.id && !shown.shapes.empty() && morph != m_Dictionary.end() &&
           morph->second->kind == Character::Morph &&
           SameOutlines(morph->second->endOutlines, shown.matrix, m_Dictionary.at(next.id)->outlines, next.matrix);
}

bool CInputScript::MatchRemovedOutline(Timeline& timeline, PlacedCharacter& placed)
{
    // The morph's definitions take the shape's outlines from here on.
    return m_Dictionary.at(placed.id)->kind == Character::Shape && TakeRemovedOutline(timeline, placed);
}

bool CInputScript::MatchDisplayedMorph(Timeline& timeline, PlacedCharacter& placed)
{
    if (m_Dictionary.at(placed.id)->kind != Character::Morph)
        return false;
    for (auto it = timeline.displayList.begin(); it != timeline.displayList.end(); ++it) {
        // Only a morph shown at its end: taking it off the stage changes
        // nothing that shows.
        if (it->second.ratio != 65535 || !EndsWhereStarts(it->second, placed))
            continue;
        // The shape objects pass to the new morph, so its records continue the same objects. The
        // old entry is left without shapes and goes off the display list.
        placed.shapes = std::move(it->second.shapes);
        timeline.displayList.erase(it);
        return true;
    }
    // A morph replaced at its own depth in this frame goes on too.
    return TakeRemovedOutline(timeline, placed);
}

// Searches the instances taken off since the last committed frame. A match is erased, so it can be
// carried on by one placement only.
bool CInputScript::TakeRemovedOutline(Timeline& timeline, PlacedCharacter& placed)
{
    for (auto it = timeline.removed.begin(); it != timeline.removed.end(); ++it) {
        if (!EndsWhereStarts(*it, placed))
            continue;
        placed.shapes = std::move(it->shapes);
        timeline.removed.erase(it);
        return true;
    }
    return false;
}

// Cuts both lists at the same index, so that the start and end outlines of a morph stay paired. A
// plain shape has no end outlines, which is why each list is tested by itself.
void CInputScript::DiscardOutline(Character& character, size_t index)
{
    if (index < character.outlines.size())
        character.outlines.erase(character.outlines.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < character.endOutlines.size())
        character.endOutlines.erase(character.endOutlines.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {

// A colour and its transparency through a placement's colour transform.
void Recolor(const SwfColorTransform& ct, uint32_t color, int transparency, uint32_t& outColor, int& outTransparency)
{
    const int r = TransformChannel(color & 0xFF, ct.redMult, ct.redAdd);
    const int g = TransformChannel((color >> 8) & 0xFF, ct.greenMult, ct.greenAdd);
    const int b = TransformChannel((color >> 16) & 0xFF, ct.blueMult, ct.blueAdd);
    // The transform works on alpha, so transparency is turned round before and after: transparency
    // 55 is alpha 200, an alphaMult of 128 halves it to 100, and 155 is stored.
    const int a = TransformChannel(255 - transparency, ct.alphaMult, ct.alphaAdd);
    outColor = Bgr(r, g, b);
    outTransparency = 255 - a;
}

// Line widths scale with the placement.
float LineScale(const Placement& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// Documents count whole pixels, with at least 1 for a line that exists: 0.05 gives 1, 2.6 gives 3,
// and 0 stays 0 for no line.
int Thickness(float width) { return width <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(width))); }

// A record of the outline in its colours through the placement's colour
// transform, its border as wide as the placement makes it.
template <class Record, class Definition>
Record* NewOutlineRecord(Definition* definition, const Outline& o, const SwfColorTransform& ct, float scale)
{
    uint32_t fill, border;
    int fillT, borderT;
    Recolor(ct, o.fillColor, o.fillTransparency, fill, fillT);
    Recolor(ct, o.borderColor, o.borderTransparency, border, borderT);
    const float width = o.borderWidth * scale;
    const int thickness = Thickness(width);
    auto* record = new Record(definition, fill, thickness, border, o.filled ? 1 : 0);
    record->SetBodyTransparency(fillT);
    record->SetBorderTransparency(borderT);
    // Keeps the true width next to the whole one: a width of 0.5 has thickness 1 and the ratio
    // 0.5. With no line there is nothing to divide by.
    if (thickness > 0)
        record->SetSu(width / static_cast<float>(thickness));
    return record;
}

// The outline's vertices onto `record`, each point through `place`.
//
// A definition placed again (a later key frame, a morph's next step) keeps
// its vertex definitions: the records of every frame share them, as the
// frames of a drawn shape do. New ones for each frame would grow every
// record's outline with the frames (the export puts the missing ones back
// in between).
template <class Place>
void AppendOutline(NSidedByFrame& record, NSidedShape& definition, const Outline& o, Place place)
{
    // addVertex reads these four through its capture, so `place` has to fill them before each
    // call.
    float x, y, cx, cy;
    const bool subPaths =
        std::any_of(o.vertices.begin(), o.vertices.end(), [](const OutlineVertex& v) { return v.restart; });
    // An open path adds its start point as a vertex; one with sub-paths adds the start point and
    // the closing move. So 4 vertices of an open path need 5, and 9 vertices with sub-paths need
    // 11.
    const size_t needed = o.vertices.size() + (!o.closed || subPaths ? 1 : 0) + (subPaths ? 1 : 0);
    const bool shared = definition.GetVertexParentCount() == static_cast<int>(needed);
    int next = 0;
    auto addVertex = [&](bool curve, int restart) {
        CVertexParent* parent = shared ? definition.GetVertexParentAt(next++) : nullptr;
        // Equal counts are not enough: a vertex definition is shared only if it is also of the
        // same kind, straight or curved, restart or not. Otherwise this vertex gets a definition
        // of its own.
        if (!parent || parent->IsCurve() != curve || parent->IsRestart() != (restart != 0)) {
            if (curve)
                record.AddCurveVertex(x, y, cx, cy, restart);
            else
                record.AddLineVertex(x, y, restart);
            return;
        }
        if (curve)
            record.AddVertex(new CSplineVertexByFrame(parent, x, y, cx, cy));
        else
            record.AddVertex(new CLineVertexByFrame(parent, x, y));
    };
    if (!o.closed || subPaths) {
        // An open path keeps its first point; so does one of sub-paths,
        // whose closing segment would else run from its last sub-path.
        place(o.startX, o.startY, x, y);
        addVertex(false, 0);
    }
    for (const OutlineVertex& v : o.vertices) {
        place(v.x, v.y, x, y);
        if (v.curve)
            place(v.cx, v.cy, cx, cy);
        addVertex(v.curve, v.restart ? 1 : 0);
    }
    if (subPaths) {
        // The outline's closing segment runs from its last point to its
        // first: a move back to the first point keeps it from cutting
        // across the last sub-path.
        place(o.startX, o.startY, x, y);
        // Marked as a restart, so no edge is drawn to the point.
        addVertex(false, 1);
    }
}

}  // namespace

// Makes the definition visible and gives it the outline's bitmap if it names one. When the id
// leads to no bitmap the definition stays without it, so callers ask HasFillBitmap before they set
// the fill's matrix.
void CInputScript::GiveBitmap(NSidedShape& definition, const Outline& o, CZevMovie& movie)
{
    definition.m_Visible = 1;
    if (o.bitmapId < 0)
        return;
    if (CShapeBitmap* bitmap = UseBitmap(o.bitmapId, movie))
        definition.SetFillBitmap(bitmap);
    else
        Warn("Missing bitmap fill");
}

// Each outline of a shape becomes a symbol over a drawing of its own, kept
// where the shape defines it: the placement goes into the instances' terms,
// so the symbol can carry actions and effects and move as one.
void CInputScript::PlaceSymbols(CZevMovie& movie, const Character& character, PlacedCharacter& placed)
{
    const SwfColorTransform& ct = placed.color;
    const float scale = LineScale(placed.matrix);
    for (const Outline& o : character.outlines) {
        // Asked before anything is made, so that nothing has to be undone when the limit is
        // reached.
        if (!Budget(o.vertices.size() + 1))
            return;
        auto* drawing = new CNonTextGlyphParent("glyph", o.closed ? 1 : 0);
        GiveBitmap(*drawing, o, movie);
        movie.AddSymbolGlyphParent(drawing);
        // The border is drawn in stage pixels: its width is the placement's.
        auto* outline = NewOutlineRecord<CNonTextGlyph>(drawing, o, ct, scale);
        if (o.bitmapId >= 0 && drawing->HasFillBitmap()) {
            outline->SetBsx(o.bitmapA);
            outline->SetBco(o.bitmapB);
            outline->SetBsi(o.bitmapC);
            outline->SetBsy(o.bitmapD);
            outline->SetFillBitmapX(o.bitmapX);
            outline->SetFillBitmapY(o.bitmapY);
        }
        // The points stay in the shape's own coordinates. The placement's matrix goes into the
        // records that AddSymbolRecords makes for each key frame.
        AppendOutline(*outline, *drawing, o, [](float x, float y, float& outX, float& outY) {
            outX = x;
            outY = y;
        });
        // Comes after AppendOutline because GiveGradient measures the record's bounds. The plain
        // Placement and zero origin match the unplaced points.
        if (o.gradient && o.filled && o.bitmapId < 0)
            GiveGradient(*outline, *o.gradient, Placement{}, 0.0f, 0.0f, ct);
        // The symbol leads to the holder, the holder to the outline record and the record to the
        // drawing. AddSymbolRecords follows the same way back to find the border and the gradient.
        auto* holder = new CGlyphHolder;
        movie.AddGlyphHolder(holder);
        holder->SetCurrentShape(outline);
        std::string name;
        m_Doc.MakeUniqueSymbolName(name);
        auto* symbol = new CShapeNonText(name, holder);
        symbol->m_Visible = 1;
        movie.AddShapeParent(symbol);
        // Entry i belongs to outline i of the character, and AddSymbolRecords relies on that. If
        // the budget stops the loop, the list is a shorter beginning and still matches.
        placed.symbols.push_back(symbol);
        ++m_Report.shapes;
    }
}

// Writes one record for each symbol of a placed shape into a key frame. The outline is not
// repeated there; position, scale and tint are what differ from frame to frame.
void CInputScript::AddSymbolRecords(Timeline& timeline, CVKeyFrame& frame, const PlacedCharacter& placed)
{
    const Placement& m = placed.matrix;
    const Character& character = *m_Dictionary.at(placed.id);
    for (size_t i = 0; i < placed.symbols.size() && i < character.outlines.size(); ++i) {
        if (!Budget(0))
            return;
        CShapeNonText* symbol = placed.symbols[i];
        const CGlyphHolder* holder = symbol->GetGlyphHolder();
        const auto* outline = holder ? dynamic_cast<const ShapeWVByFrame*>(holder->GetCurrentShape()) : nullptr;
        if (!outline)
            continue;
        auto* record = new CNonTextByFrame;
        record->SetShape(symbol);
        uint32_t fill;
        int fillT;
        // A frame's colour transform tints the body; a gradient carries its own.
        Recolor(placed.color, character.outlines[i].fillColor, character.outlines[i].fillTransparency, fill, fillT);
        record->m_BodyColor = fill;
        record->m_BorderThickness = outline->m_BorderThickness;
        record->m_BorderColor = outline->m_BorderColor;
        record->m_HasFill = 1;
        record->SetBodyTransparency(outline->GetGradient() ? 0 : fillT);
        record->m_fSx = m.a;
        record->m_fSy = m.d;
        // b goes into m_fCos and c into m_fSin: the members carry the skew terms of the matrix as
        // they are, not a cosine and a sine. AddRecords fills clip records in the same way.
        record->m_fCos = m.b;
        record->m_fSin = m.c;
        // The origin puts the movie on the stage, so it is added for the root timeline only. What
        // lies in a clip moves with the clip.
        record->m_X = m.tx + (timeline.root ? static_cast<float>(m_OriginX) * kTwips : 0.0f);
        record->m_Y = m.ty + (timeline.root ? static_cast<float>(m_OriginY) * kTwips : 0.0f);
        // A record that the frame does not accept still belongs to this method; it is deleted and
        // the walk ends.
        if (!frame.AddShape(record)) {
            delete record;
            m_Continue = false;
            return;
        }
    }
}

// Makes the objects that an instance needs in its timeline's movie and notes them in `placed`. The
// records that show them in a key frame come later, from AddRecords. A character that cannot be
// placed leaves `placed` without objects.
void CInputScript::PlaceInstance(Timeline& timeline, PlacedCharacter& placed)
{
    Character& character = *m_Dictionary.at(placed.id);
    CZevMovie& movie = *timeline.movie;
    // Each placement makes definitions of its own: a file that places a
    // large shape again and again must not exhaust memory.
    m_Definitions += std::max<size_t>(character.outlines.size(), 1);
    if (m_Definitions > kMaxDefinitions) {
        // m_Continue is still set only the first time, so the warning is given once.
        if (m_Continue)
            Warn("The movie holds more than the import can handle; it stops here");
        m_Continue = false;
        return;
    }
    if (character.kind == Character::Font || character.kind == Character::Sound) {
        Warn("Character " + std::to_string(placed.id) + " cannot be placed");
        return;
    }
    if (character.kind == Character::Text || character.kind == Character::TextField) {
        placed.definition = MakeTextDefinition(timeline, character, placed.name);
        if (placed.definition)
            ++m_Report.texts;
        return;
    }
    if (character.kind == Character::Sprite || character.kind == Character::Button) {
        const bool button = character.kind == Character::Button;
        CShapeSprite* clip = nullptr;
        std::string name = placed.name;
        if (name.empty())
            name = FreeNumberedName(movie, "mc", &CZevMovie::MakeUniqueClipName);
        if (!character.spritePlaced) {
            // The first placement hands the character's own clip to the movie. The flag below
            // stops the destructor from deleting it and sends later placements down the other
            // branch.
            clip = character.sprite;
            character.spritePlaced = true;
            clip->SetName(name);
        } else {
            // A further instance shares the clip's timeline.
            clip = button ? new CShapeButton(name) : new CShapeSprite(name);
            clip->m_Visible = 1;
            clip->InitMovie(m_Doc, character.sprite->GetMovie());
        }
        movie.AddShapeParent(clip);
        // The script is attached to the instance and not to the shared timeline, so each further
        // instance of the button needs an action of its own.
        if (button && !character.script.empty()) {
            auto* action = new CHeldAction(*FindHeldKind("$bas$"));
            action->Record().Assign("$cdm$", StoredScript(character.script));
            clip->AddAction(action);
            ++m_Report.scripts;
        }
        if (!button && !placed.clipScript.empty()) {
            auto* action = new CHeldAction(*FindHeldKind("$sas$"));
            action->Record().Assign("$cdm$", StoredScript(placed.clipScript));
            clip->AddAction(action);
            ++m_Report.scripts;
        }
        placed.clip = clip;
        return;
    }
    if (character.kind == Character::Shape) {
        PlaceSymbols(movie, character, placed);
        return;
    }
    // Morphs get here. Their outlines change from frame to frame, so they become shapes whose
    // vertices AddRecords writes for each key frame, not symbols over a fixed drawing. A bitmap
    // character has no outlines, so placing one makes nothing.
    for (const Outline& outline : character.outlines) {
        std::string name;
        m_Doc.MakeUniqueSymbolName(name);
        auto* shape = new NSidedShape(name, outline.closed ? 1 : 0);
        GiveBitmap(*shape, outline, movie);
        movie.AddShapeParent(shape);
        placed.shapes.push_back(shape);
        ++m_Report.shapes;
    }
}

// Counts one record and its vertices against the limits of the whole import. It is called before
// the record is made, and on false the caller makes none. The warning is given once, as m_Continue
// is cleared with it.
bool CInputScript::Budget(size_t vertices)
{
    m_Vertices += vertices;
    if (++m_Records <= kMaxRecords && m_Vertices <= kMaxVertices)
        return true;
    if (m_Continue)
        Warn("The movie holds more than the import can handle; it stops here");
    m_Continue = false;
    return false;
}

// Writes one instance into one key frame. The kinds of instance are tried in turn: clip, text,
// symbols, and last the shapes of a morph, whose outlines are worked out for the present ratio.
void CInputScript::AddRecords(Timeline& timeline, CVKeyFrame& frame, PlacedCharacter& placed)
{
    const Placement& m = placed.matrix;
    const float ox = timeline.root ? static_cast<float>(m_OriginX) * kTwips : 0.0f;
    const float oy = timeline.root ? static_cast<float>(m_OriginY) * kTwips : 0.0f;
    if (placed.clip) {
        if (!Budget(0))
            return;
        CSpriteByFrame* record = placed.clip->IsButton() ? new CButtonByFrame : new CSpriteByFrame;
        record->SetShape(placed.clip);
        record->m_fSx = m.a;
        record->m_fSy = m.d;
        record->m_fCos = m.b;
        record->m_fSin = m.c;
        record->m_X = m.tx + ox;
        record->m_Y = m.ty + oy;
        // The export writes placements up to 3,500 pixels from the stage's
        // corner and refuses the movie past them.
        const float baseX = timeline.root ? static_cast<float>(m_StageX) : 0.0f;
        const float baseY = timeline.root ? static_cast<float>(m_StageY) : 0.0f;
        // With m_StageX at 29 the x of a clip on the main timeline is held between -3470 and 3528.
        // Inside a clip the distance counts from the clip's own origin.
        const float reach = 3499.0f;
        if (std::fabs(record->m_X - baseX) > reach || std::fabs(record->m_Y - baseY) > reach) {
            std::string name;
            placed.clip->GetName(name);
            Warn(name + " lay more than 3,500 pixels off the stage, farther than a movie is written; it was moved "
                        "to that distance");
            record->m_X = std::clamp(record->m_X, baseX - reach, baseX + reach);
            record->m_Y = std::clamp(record->m_Y, baseY - reach, baseY + reach);
        }
        if (!frame.AddShape(record)) {
            delete record;
            m_Continue = false;
        }
        return;
    }
    if (placed.definition) {
        if (Budget(0))
            AddTextRecord(timeline, frame, placed);
        return;
    }
    if (!placed.symbols.empty()) {
        AddSymbolRecords(timeline, frame, placed);
        return;
    }
    const Character& character = *m_Dictionary.at(placed.id);
    const SwfColorTransform& ct = placed.color;
    // Takes a point of the shape to its place in the document: through the placement's matrix,
    // then by the stage's origin.
    auto transform = [&](float x, float y, float& outX, float& outY) {
        outX = m.a * x + m.c * y + m.tx + ox;
        outY = m.b * x + m.d * y + m.ty + oy;
    };
    const float scale = LineScale(m);
    for (size_t i = 0; i < placed.shapes.size() && i < character.outlines.size(); ++i) {
        // Stays without vertices unless a morph has moved off its start; the character's own
        // outline is used then and no copy is made.
        Outline step;
        if (character.kind == Character::Morph && placed.ratio > 0 && i < character.endOutlines.size())
            step = MorphStep(character.outlines[i], character.endOutlines[i], placed.ratio / 65535.0f);
        const Outline& o = step.vertices.empty() ? character.outlines[i] : step;
        if (!Budget(o.vertices.size() + 1))
            return;
        auto* record = NewOutlineRecord<NSidedByFrame>(placed.shapes[i], o, ct, scale);
        if (o.bitmapId >= 0 && placed.shapes[i]->HasFillBitmap()) {
            // The fill's matrix follows the placement.
            record->SetBsx(m.a * o.bitmapA + m.c * o.bitmapB);
            record->SetBco(m.b * o.bitmapA + m.d * o.bitmapB);
            record->SetBsi(m.a * o.bitmapC + m.c * o.bitmapD);
            record->SetBsy(m.b * o.bitmapC + m.d * o.bitmapD);
            float bx, by;
            transform(o.bitmapX, o.bitmapY, bx, by);
            record->SetFillBitmapX(bx);
            record->SetFillBitmapY(by);
        }
        AppendOutline(*record, *placed.shapes[i], o, transform);
        // The vertices must already be in the record, as GiveGradient takes its bounds from them.
        if (o.gradient && o.filled && o.bitmapId < 0)
            GiveGradient(*record, *o.gradient, m, ox, oy, ct);
        if (!frame.AddShape(record)) {
            delete record;
            m_Continue = false;
            return;
        }
    }
}

void CInputScript::GiveGradient(NSidedByFrame& record, const GradientFill& fill, const Placement& m, float ox,
                                float oy, const SwfColorTransform& ct)
{
    // The gradient square through the shape's matrix and the placement.
    const double a = m.a * fill.a + m.c * fill.b, b = m.b * fill.a + m.d * fill.b;
    // The product of the two matrices, the fill's applied first and the placement's second; the
    // translation goes through the placement in the same way.
    const double c = m.a * fill.c + m.c * fill.d, d = m.b * fill.c + m.d * fill.d;
    const double tx = m.a * fill.tx + m.c * fill.ty + m.tx + ox, ty = m.b * fill.tx + m.d * fill.ty + m.ty + oy;
    // Documents keep it relative to the record's bounds: a scale of 1 spans
    // them, the centre is a fraction of them.
    CRect box;
    record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    // At least 1, so that a shape without width or height does not divide by zero.
    const double w = std::max(1, box.right - box.left), h = std::max(1, box.bottom - box.top);
    auto finite = [](double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; };
    auto gradient = std::make_unique<CGradient>();
    gradient->m_Linear = fill.linear ? 1 : 0;
    // 65536 / 40 is 1638.4 pixels, the side of the gradient square of 32768 twips. With a = 0.5 it
    // spans 819.2 pixels, and over bounds 819 pixels wide the scale is about 1.
    gradient->m_ScaleX = finite(a * 65536.0 / (40.0 * w));
    gradient->m_RotateSkew0 = finite(b * 65536.0 / (40.0 * w));
    gradient->m_RotateSkew1 = finite(c * 65536.0 / (40.0 * h));
    gradient->m_ScaleY = finite(d * 65536.0 / (40.0 * h));
    // The centre as a share of the bounds: tx = 60 in a box from 10 to 110 gives 0.5.
    gradient->m_CenterX = finite((tx - box.left) / w);
    gradient->m_CenterY = finite((ty - box.top) / h);
    for (const GradientFill::Band& b : fill.bands) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = b.position;
        // The placement's colour transform goes into every band.
        band->m_Color = Bgr(TransformChannel(b.color & 0xFF, ct.redMult, ct.redAdd),
                            TransformChannel((b.color >> 8) & 0xFF, ct.greenMult, ct.greenAdd),
                            TransformChannel((b.color >> 16) & 0xFF, ct.blueMult, ct.blueAdd));
        band->m_Transparency = 255 - TransformChannel(255 - b.transparency, ct.alphaMult, ct.alphaAdd);
        gradient->AddBand(std::move(band));
    }
    CGradient* owned = gradient.release();
    record.SetGradient(owned);
    // The record holds the gradient only if it gives back the same pointer; if not, the gradient
    // is freed here. Once held, the bands carry the transparency, so the body's own is set to 0.
    if (record.GetGradient() != owned)
        delete owned;
    else
        record.SetBodyTransparency(0);
}

// The key frame of that ordinal, passing over frame groups (which hold no
// records); with `add`, empty key frames are appended to reach it. The
// search starts at the cursor's key frame when it is still in its place
// and not past the one asked for, which keeps a long import linear.
static CVKeyFrame* KeyFrameAt(CZevMovie& movie, KeyFrameCursor& cursor, int ordinal, bool add)
{
    if (ordinal < 0)
        return nullptr;
    const int count = movie.GetKeyFrameCount();
    int i = 0, seen = 0;
    if (cursor.frame && cursor.ordinal <= ordinal && cursor.index < count &&
        movie.GetKeyFrame(cursor.index) == cursor.frame) {
        i = cursor.index;
        seen = cursor.ordinal;
    }
    for (; i < count; ++i) {
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        if (!frame || frame->IsGroup())
            continue;
        // Ordinals count from 0 and leave groups out: in key frame, group, key frame the ordinal 1
        // is the one at index 2. The cursor remembers both numbers for the next search.
        if (seen++ == ordinal) {
            cursor = {ordinal, i, frame};
            return frame;
        }
    }
    if (!add)
        return nullptr;
    CVKeyFrame* frame = nullptr;
    // With 2 key frames present and ordinal 4 wanted, three are added and the last of them is
    // returned.
    for (; seen <= ordinal; ++seen) {
        frame = CVKeyFrame::CreateEmpty();
        // A frame that fills a gap comes before others: count afresh.
        if (movie.AddKeyFrame(frame) < count)
            cursor = {};
    }
    return frame;
}

// Ends one frame of a timeline. If something changed, or no key frame has been written yet, the
// whole display list goes into a new key frame; otherwise the last key frame just lasts one frame
// longer.
void CInputScript::CommitFrame(Timeline& timeline)
{
    CZevMovie& movie = *timeline.movie;
    if (timeline.frameDirty || timeline.committed == 0) {
        // keyFrameIndex counts the key frames written on this timeline and frameBase shifts them,
        // so an import at a later start frame fills key frames from there on.
        CVKeyFrame* frame = KeyFrameAt(movie, timeline.found, timeline.frameBase + timeline.keyFrameIndex, true);
        ++timeline.keyFrameIndex;
        ++timeline.committed;
        if (frame) {
            // One undo step over every key frame the import writes.
            frame->BeginModification(1, "Import SWF", m_ChangeId);
            for (auto& [depth, placed] : timeline.displayList) {
                AddRecords(timeline, *frame, placed);
                // A budget or a refused record ends the instances here, but label, sounds and
                // script are still attached to the key frame.
                if (!m_Continue)
                    break;
            }
            if (!timeline.label.empty())
                frame->SetName(timeline.label);
            for (CSwfSound* sound : timeline.sounds)
                frame->AddSound(sound);
            if (timeline.startsStream)
                frame->SetSoundStream(1);
            if (!timeline.frameScript.empty()) {
                auto* action = new CHeldAction(*FindHeldKind("$as$"));
                action->Record().Assign("$cdm$", StoredScript(timeline.frameScript));
                frame->AddAction(action);
                ++m_Report.scripts;
            }
        }
        // These belong to the frame just written and must not show up again in the next key frame.
        timeline.label.clear();
        timeline.frameScript.clear();
        timeline.sounds.clear();
        timeline.startsStream = false;
        timeline.framesSinceKey = 0;
    } else {
        ++timeline.framesSinceKey;
    }
    timeline.frameDirty = false;
    // A morph can be carried on only by a placement in the same frame, so what was taken off is
    // forgotten now.
    timeline.removed.clear();
    // A document's key frame lasts at most so many frames: a longer still
    // stretch would make a document that cannot be opened again.
    if (timeline.framesSinceKey > kMaxTweenCount) {
        Fail("the movie shows one picture for more than " + std::to_string(kMaxTweenCount + 1) +
             " frames, longer than a key frame of a document lasts");
        return;
    }
    // Set anew for each frame, so the key frame has the right length wherever the walk ends. After
    // a new key frame the count is 0.
    if (CVKeyFrame* last = KeyFrameAt(movie, timeline.found, timeline.frameBase + timeline.keyFrameIndex - 1, false))
        last->SetTweensRaw(timeline.framesSinceKey);
}

SwfImportReport ImportSwfData(CZevDoc& doc, const uint8_t* data, size_t size, const SwfImportOptions& options)
{
    SwfImportReport report;
    {
        // The inner braces end the reader before its result is used: its destructor frees the
        // characters that no movie took.
        CInputScript reader(doc, options, report);
        reader.Import(data, size);
    }
    if (report.ok)
        JoinImportedKeyFramesToScene(doc.CurrentMovie());
    if (!report.ok) {
        // A failed import leaves no media files beside the document, and the report then names
        // none.
        import_media::RemoveFiles(report.mediaFiles);
        report.mediaFiles.clear();
    }
    return report;
}

// Reads the file and passes its bytes on. If reading fails the report carries just the error, and
// the document has not been touched.
SwfImportReport ImportSwfFile(CZevDoc& doc, const std::string& path, const SwfImportOptions& options)
{
    SwfImportReport report;
    std::vector<uint8_t> data;
    if (!ReadSwfFile(path, options.maxMovieBytes, data, report.error))
        return report;
    SwfImportOptions withTitle = options;
    // The file's name without its extension starts the names of extracted media: from "intro.swf"
    // sounds get names that begin with "intro_Aud". A title given by the caller goes first.
    if (withTitle.mediaTitle.empty())
        withTitle.mediaTitle = std::filesystem::path(path).stem().string();
    return ImportSwfData(doc, data.data(), data.size(), withTitle);
}

}  // namespace swfimport
