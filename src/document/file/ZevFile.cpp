#include "document/file/ZevFile.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "common/Notices.h"
#include "common/StandardMessages.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "format/zev/RecordReader.h"
#include "model/effect/HeldEffect.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"


namespace {

enum class Container { Plain, Gzip, Unknown };

Container RecogniseContainer(std::string_view head)
{
    if (head.size() < 3)
        return Container::Unknown;
    if (head.substr(0, 3) == "$v$")
        return Container::Plain;
    if (static_cast<unsigned char>(head[0]) == 0x1F && static_cast<unsigned char>(head[1]) == 0x8B &&
        static_cast<unsigned char>(head[2]) == 0x08)
        return Container::Gzip;
    return Container::Unknown;
}

// Expands every gzip member of `data` into `out`, in memory: the expansion
// never passes through a file another process could read or replace.
// Answers false for a damaged stream or when `limit` bytes would be passed.
bool Gunzip(std::string_view data, platform::LoadedText& out, size_t limit, bool& tooLarge)
{
    tooLarge = false;
    // The last member's trailer gives its expanded size: room for that much
    // is made ahead (a wrong hint costs nothing, pages are used as written).
    if (data.size() >= 18) {
        const auto* tail = reinterpret_cast<const unsigned char*>(data.data() + data.size() - 4);
        const size_t hint = tail[0] | tail[1] << 8 | tail[2] << 16 | static_cast<size_t>(tail[3]) << 24;
        out.Reserve(std::min(hint, limit));
    }
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    char chunk[65535];
    bool ok = true;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - stream.avail_out;
        if (out.Size() + produced > limit) {
            tooLarge = true;
            ok = false;
            break;
        }
        out.Append({chunk, produced});
        if (result == Z_STREAM_END) {
            // A further member continues the text, as gzip tools read it.
            if (stream.avail_in == 0)
                break;
            if (inflateReset(&stream) != Z_OK) {
                ok = false;
                break;
            }
            continue;
        }
        if (result != Z_OK || (stream.avail_in == 0 && produced == 0)) {
            ok = false;
            break;
        }
    }
    inflateEnd(&stream);
    return ok;
}

}  // namespace

size_t CZevFile::s_ReadWindow = CZevFile::kReadWindow;

CZevFile::CZevFile(CZevDoc& document, std::filesystem::path path)
    : m_Doc(document), m_Path(std::move(path)), m_InitialMovie(document.m_CurrentMovie),
      m_InitialHolder(document.m_CurrentHolder)
{
}

int CZevFile::Parse()
{
    if (!m_TextLoaded && !LoadText())
        return 0;
    return ParseText();
}

std::string CZevFile::LimitText() const
{
    return platform::SizeText(m_TextLimit);
}

int CZevFile::LoadText()
{
    // A large file is read a window at a time as the parse goes: its text is
    // never held whole, and its pages never made afresh.
    platform::LoadedText data;
    std::string problem;
    if (!platform::ReadRegularFile(m_Path, data, m_TextLimit, problem, s_ReadWindow)) {
        common::Tell("Unable to open " + m_Path.string() + " in CZevFile::Parse: " + problem);
        return 0;
    }
    return LoadBytes(std::move(data));
}

void CZevFile::KeepPlainCopy() const
{
    int error = 0;
    if (platform::WriteWholeFile(platform::TempFolder() / "~ascii.zev", m_Text.View(), &error) ==
        platform::WriteFailure::None)
        return;
    common::Tell(ErrorText("CopyFile", error));
    common::TellString(IDS_COULD_NOT_CREATE_FILE);
}

int CZevFile::LoadData(std::string data)
{
    platform::LoadedText bytes;
    bytes.Append(data);
    return LoadBytes(std::move(bytes));
}

int CZevFile::LoadBytes(platform::LoadedText bytes)
{
    const std::string name = m_Path.string();
    // Only a plain text is read as it is parsed: the rest is expanded or
    // looked through whole.
    if (bytes.Following() && RecogniseContainer(bytes.View()) != Container::Plain) {
        bytes.ReadRest();
        if (!bytes.Problem().empty()) {
            common::Tell("Unable to open " + name + " in CZevFile::Parse: " + bytes.Problem());
            return 0;
        }
    }
    const std::string_view data = bytes.View();
    switch (RecogniseContainer(data)) {
    case Container::Unknown:
        if (!data.empty() && data.find_first_not_of('\0') == std::string_view::npos)
            common::TellString(IDS_NOT_A_DOCUMENT);
        else
            common::TellString(IDS_UNKNOWN_COMPRESSION);
        return 0;
    case Container::Plain:
        if (bytes.FullSize() > m_TextLimit) {
            common::Tell("The file " + name + " is larger than the " + LimitText() + " a document can have.");
            return 0;
        }
        m_Text = std::move(bytes);
        break;
    case Container::Gzip: {
        m_Text.Clear();
        bool tooLarge = false;
        bool ok = false;
        try {
            ok = Gunzip(data, m_Text, m_TextLimit, tooLarge);
        } catch (const std::bad_alloc&) {
            tooLarge = true;
        }
        if (!ok) {
            m_Text.Clear();
            if (tooLarge)
                common::Tell("The file " + name + " expands to more than the " + LimitText() +
                    " a document can have; it was not opened.");
            else
                common::Tell("Unable to expand data using gzread");
            return 0;
        }
        if (m_Doc.m_Settings.m_bMakeAsciiZev)
            KeepPlainCopy();
        break;
    }
    }
    m_TextLoaded = true;
    return 1;
}

int CZevFile::ParseText(std::string text)
{
    m_Text.Clear();
    m_Text.Append(text);
    m_TextLoaded = true;
    return ParseText();
}

int CZevFile::ParseText()
{
    CReadingState& state = m_Doc.Reading();
    state.m_CurrentMovie = m_Doc.m_CurrentMovie;
    // Counts in the file may presize lists with as many empty entries as the
    // text has bytes; past that a count is only a hint.
    state.m_SlotBudget = static_cast<long long>(m_Text.FullSize());
    CRecordReader in(m_Text, state);
    int result = 1;
    const bool parsed =
        ParseHeader(in) && (m_Doc.m_LoadedVersion >= 72 || ParseOldPreloader(in)) && ParseBody(in);
    // A file read as it was parsed must have stayed one version of itself to
    // its end; when it did not, that is the cause of any failure too.
    m_Text.Finish();
    if (!m_Text.Problem().empty())
        common::Tell("Unable to open " + m_Path.string() + " in CZevFile::Parse: " + m_Text.Problem());
    if (!parsed || !m_Text.Problem().empty()) {
        OnParseFailed();
        result = 0;
    }
    // Movie numbers belong to one file: later reads number their own, and a
    // movie deleted after this read must not be found by its number.
    m_Doc.ClearNumberedMovies();
    return result;
}

int CZevFile::ParseHeader(CRecordReader& in)
{
    CReadingState& state = m_Doc.Reading();
    state.m_ReaderLine = 0;
    in.SetClass("CZevDoc");
    const bool apply = AppliesHeader();

    std::string line;
    in.ReadLine(line);
    if (!CRecordReader::IsTag(line, "$v$", "$version$")) {
        common::TellString(IDS_NOT_A_DOCUMENT);
        return 0;
    }
    in.SetClass("CZevDoc");
    int version = 0;
    if (!in.ReadInt(version, "$v$"))
        return 0;
    m_Doc.m_LoadedVersion = version;
    state.m_LoadedVersion = version;
    if (version > m_Doc.m_FileVersion)
        common::TellString(IDS_NEWER_VERSION);

    in.ReadLine(line);
    if (int language = 0; line == "$lang$") {
        if (!in.ReadInt(language, "$lang$"))
            return 0;
        in.ReadLine(line);
    }
    if (!CRecordReader::IsTag(line, "$mw$", "$moviewidth$"))
        return in.Fail("expected $mw$ in CZevDoc");
    uint32_t width = 0;
    if (!in.ReadUnsigned(width, "$mw$"))
        return 0;
    m_Doc.m_FileMovieWidth = width;
    uint32_t height = 0, rate = 0, color = 0;
    if (!in.Unsigned(height, "$mh$", "$movieheight$", "$mh$") ||
        !in.Unsigned(rate, "$fr$", "$framerate$", "$framerate$") ||
        !in.Unsigned(color, "$bgc$", "$bgcolor$", "$bgcolor$"))
        return 0;
    m_Doc.m_FileMovieHeight = height;
    m_Doc.m_FileBackgroundColor = color;
    std::string image;
    int imageX = 0, imageY = 0, quality = 90, jpegQuality = 90, wavBits = 4;
    if (version > 2 && !in.Text(image, "$jpeg$"))
        return 0;
    if (version > 3 && (!in.Int(imageX, "$xi$", "$ximage$", "$ximage$") || !in.Int(imageY, "$yi$", "$yimage$", "$yimage$")))
        return 0;
    if (version > 5 && !in.Int(quality, "$q$", "$quality$", "$quality$"))
        return 0;
    if (version > 7 && !in.Int(jpegQuality, "$sq$", nullptr, "$quality$"))
        return 0;
    if (version > 15 && !in.Int(wavBits, "$sb$"))
        return 0;
    uint32_t tweens = 0;
    if (!in.Unsigned(tweens, "$dt$", "$defaulttweens$", "$defaulttweens$"))
        return 0;
    if (tweens > static_cast<uint32_t>(kMaxTweenCount))
        return in.BadValue("$defaulttweens$");
    if (apply) {
        m_Doc.m_MovieWidth = std::clamp(width, CZevDoc::kMinMovieSide, CZevDoc::kMaxMovieSide);
        m_Doc.m_MovieHeight = std::clamp(height, CZevDoc::kMinMovieSide, CZevDoc::kMaxMovieSide);
        if (m_Doc.m_MovieWidth != width || m_Doc.m_MovieHeight != height)
            common::Tell("The stage size of " + m_Path.filename().string() + " is outside " +
                         std::to_string(CZevDoc::kMinMovieSide) + " to " + std::to_string(CZevDoc::kMaxMovieSide) +
                         " pixels a side; " + std::to_string(m_Doc.m_MovieWidth) + " x " +
                         std::to_string(m_Doc.m_MovieHeight) + " is used.");
        m_Doc.m_FrameRate = std::clamp(rate, CZevDoc::kMinFrameRate, CZevDoc::kMaxFrameRate);
        if (m_Doc.m_FrameRate != rate)
            common::Tell("The frame rate of " + m_Path.filename().string() + " is outside " +
                         std::to_string(CZevDoc::kMinFrameRate) + " to " + std::to_string(CZevDoc::kMaxFrameRate) +
                         " frames per second; " + std::to_string(m_Doc.m_FrameRate) + " is used.");
        m_Doc.m_BackgroundColor = color;
        if (version > 2)
            m_Doc.m_BackgroundImagePath = image;
        if (version > 3) {
            m_Doc.m_BackgroundImageX = imageX;
            m_Doc.m_BackgroundImageY = imageY;
        }
        if (version > 5)
            m_Doc.m_Quality = quality;
        if (version > 7)
            m_Doc.m_JpegQuality = jpegQuality;
        if (version > 15)
            m_Doc.m_WavBits = wavBits;
        m_Doc.m_DefaultTweens = static_cast<int>(tweens);
    }
    return 1;
}

// Files before version 72 keep the preloader's settings in the header.
namespace fs = std::filesystem;

namespace {

// A Windows colour (0x00BBGGRR) as the opaque ARGB the preloaders keep.
std::string OpaqueArgb(int colorRef)
{
    const uint32_t c = static_cast<uint32_t>(colorRef);
    const uint32_t argb = 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    return std::to_string(static_cast<int32_t>(argb));
}

}  // namespace

int CZevFile::ParseOldPreloader(CRecordReader& in)
{
    const int version = m_Doc.m_LoadedVersion;
    // The block's values with their defaults.
    int percentage = 100, on = 0, style = 0, color = 0, size = 10, charset = 0, weight = 500, italic = 0;
    int bar = 0, barColor = 0, barTransparency = 0, barWidth = 80, barHeight = 6, barX = 0, barY = 0;
    std::string path, message = platform::LoadString(IDS_PRELOADER_LOADING), font;
    in.SetClass("CZevDoc");
    if (version > 9) {
        if (!in.Int(percentage, "$ldp$"))
            return 0;
        if (version >= 12) {
            on = percentage != 0;
            if (!on)
                percentage = 100;
        }
    }
    if (version > 16 && (!in.Int(style, "$sty$") || !in.Text(path, "$pf$")))
        return 0;
    if (version > 9 && (!in.Text(message, "$lds$") || !in.Int(color, "$ldc$") || !in.Int(size, "$ldz$")))
        return 0;
    if (version > 33) {
        in.SetClass("CZevFile");
        if (!in.ExpectTag("$lcs$"))
            return 0;
        std::string line;
        in.ReadLine(line);
        // The charset's value line may be missing.
        if (line != "$ltf$") {
            if (!ParseRecordInt(line, charset))
                return in.BadValue("$lcs$");
            if (!in.ExpectTag("$ltf$"))
                return 0;
        }
        font = in.ReadText();
        if (!in.Int(weight, "$ltw$") || !in.Int(italic, "$lti$"))
            return 0;
        in.SetClass("CZevDoc");
    }
    if (version > 23) {
        if (!in.Int(bar, "$pb$"))
            return 0;
        if (bar && (!in.Int(barColor, "$pbc$") || !in.Int(barTransparency, "$pbt$") || !in.Int(barWidth, "$pbw$") ||
                       !in.Int(barHeight, "$pbh$") || !in.Int(barX, "$pbx$") || !in.Int(barY, "$pby$")))
            return 0;
    }
    if (!AppliesHeader())
        return 1;
    // Before version 17 the block names no style: nothing is made to show.
    if (!on || version <= 16 || (style != 0 && style != 1)) {
        m_Doc.SetPreloaderEffect(nullptr);
        return 1;
    }
    // A movie-file preloader whose file is gone is asked for; without one it
    // is dropped: there is nothing it could show.
    if (style == 1 && !path.empty() && !fs::exists(platform::MapPath(m_Doc.ResolvePath(path))))
        path = AskForPreloaderMovie(m_Doc, m_Doc.ResolvePath(path));
    if (style == 1 && path.empty()) {
        m_Doc.SetPreloaderEffect(nullptr);
        return 1;
    }
    auto preloader = std::make_unique<CHeldEffect>(*FindHeldKind(style == 0 ? "$tpr$" : "$fup$"));
    CHeldRecord& record = preloader->Record();
    const std::pair<const char*, std::string> shared[] = {{"$pp$", std::to_string(percentage)},
        {"$pb$", std::to_string(bar != 0)}, {"$bw$", std::to_string(barWidth)}, {"$bh$", std::to_string(barHeight)},
        {"$bc$", OpaqueArgb(barColor)}, {"$bt$", std::to_string(barTransparency)}, {"$bx$", std::to_string(barX)},
        {"$by$", std::to_string(barY)}};
    for (const auto& [tag, value] : shared)
        record.Assign(tag, value);
    if (style == 1) {
        record.Assign("$pf$", path);
    } else {
        const std::pair<const char*, std::string> text[] = {{"$pm$", message}, {"$ps$", std::to_string(size)},
            {"$pc$", OpaqueArgb(color)}, {"$pf$", font}, {"$pw$", std::to_string(weight)},
            {"$pi$", std::to_string(italic)}, {"$ph$", std::to_string(charset)}};
        for (const auto& [tag, value] : text)
            record.Assign(tag, value);
    }
    m_Doc.SetPreloaderEffect(std::move(preloader));
    return 1;
}

bool CZevFile::AtTopLevel() const
{
    return m_Doc.m_CurrentMovie == m_InitialMovie;
}

void CZevFile::OnParseFailed()
{
    CCurrentMovieGuard guard(m_Doc);
    guard.SwitchTo(m_InitialHolder);
    // The main movie has no holder while it is current in some callers.
    m_Doc.m_CurrentMovie = m_InitialMovie;
    m_Doc.Reading().m_CurrentMovie = m_InitialMovie;
}

int CZevFile::ParseKeyFrameDetails(CRecordReader& in)
{
    const int version = m_Doc.m_LoadedVersion;
    in.SetClass("ParseKeyFrameDetails");
    int value = 0;
    std::string text;
    if (!in.Text(text, "$n$", "$name$", "$name$") || !in.Int(value, "$g$", "$group$", "$group$") ||
        !in.Int(value, "$t$", "$ntweens$"))
        return 0;
    if (version > 42 && !in.Int(value, "$tu$"))
        return 0;
    if (version > 12 && !in.Int(value, "$sl$"))
        return 0;
    if (version > 38 && !in.Int(value, "$ss$"))
        return 0;
    if (version > 34 && !in.Int(value, "$nsh$"))
        return 0;
    return 1;
}

void CZevFile::AddByFrameToKeyFrame(ShapeByFrame* record, CVKeyFrame* frame)
{
    // The reader has refused a second record of the definition.
    frame->AddCheckedShape(record);
}

void CZevFile::PlaceRecord(ShapeByFrame* record, CVKeyFrame* frame)
{
    if (CShapeParent* group = record->GetGroupParent()) {
        std::vector<ShapeByFrame*> holders;
        if (frame)
            holders = frame->CurrentShapes();
        else if (const CZevMovie* movie = m_Doc.m_CurrentMovie)
            for (int i = 0; i < movie->GetBufferShapeCount(); ++i)
                holders.push_back(movie->GetBufferShape(i));
        for (ShapeByFrame* shape : holders)
            if (ShapeByFrame* holder = shape ? shape->FindGroupByShape(group) : nullptr) {
                holder->AddChildFromFile(record);
                return;
            }
    }
    // A record whose group is not in the frame stands on its own, and is
    // saved and counted as such.
    record->SetGroupParent(nullptr);
    AddByFrameToKeyFrame(record, frame);
}

void CZevFile::ReserveKeyFrames(int) {}

CVKeyFrame* CZevFile::ReadKeyFrame(CRecordReader&, int& flag)
{
    flag = 1;
    return nullptr;
}

CVKeyFrame* CZevFile::ReadKeyFrameInto(CRecordReader& in, int& flag, bool outputFrames)
{
    flag = 1;
    // No first undo state yet: the frame makes it when a record or an edit
    // needs it, so untouched frames of a large document stay small.
    auto* frame = new CVKeyFrame;
    if (outputFrames)
        m_Doc.AddOutputFrame(frame);
    else
        m_Doc.AddKeyFrame(frame);
    if (frame->Load(in))
        return frame;
    // The frame stays in the list it was placed in.
    return nullptr;
}

void COpenFile::ReserveKeyFrames(int count)
{
    Document().SetKeyFrameCount(count);
}

CVKeyFrame* COpenFile::ReadKeyFrame(CRecordReader& in, int& flag)
{
    return ReadKeyFrameInto(in, flag, false);
}

CVKeyFrame* CPreviewMovie::ReadKeyFrame(CRecordReader& in, int& flag)
{
    return ReadKeyFrameInto(in, flag, AtTopLevel());
}

bool CIntermovieShapeEditFile::TakesLooseRecords() const
{
    return AtTopLevel();
}

void CIntermovieShapeEditFile::AddByFrameToKeyFrame(ShapeByFrame* record, CVKeyFrame* frame)
{
    if (AtTopLevel())
        Document().AddBufferShape(record);
    else
        CEditFile::AddByFrameToKeyFrame(record, frame);
}

CVKeyFrame* CIntermovieShapeEditFile::ReadKeyFrame(CRecordReader& in, int& flag)
{
    if (!AtTopLevel())
        return ReadKeyFrameInto(in, flag, false);
    flag = 1;
    ParseKeyFrameDetails(in);
    flag = 0;
    return nullptr;
}

CVKeyFrame* CIntermovieFrameEditFile::ReadKeyFrame(CRecordReader& in, int& flag)
{
    if (!AtTopLevel())
        return ReadKeyFrameInto(in, flag, false);
    flag = 1;
    auto* frame = new CVKeyFrame;
    frame->Init();
    Document().AddBufferKeyFrame(frame);
    ParseKeyFrameDetails(in);
    return frame;
}
