#include "document/file/ZevFile.h"

#include <zlib.h>

#include <new>

#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "format/zev/RecordReader.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"

using document::ShowDocMessage;
using document::ShowDocString;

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
bool Gunzip(const std::string& data, std::string& out, size_t limit, bool& tooLarge)
{
    tooLarge = false;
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
        if (out.size() + produced > limit) {
            tooLarge = true;
            ok = false;
            break;
        }
        out.append(chunk, produced);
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
    std::string data;
    std::string problem;
    if (!platform::ReadRegularFile(m_Path, data, m_TextLimit, problem)) {
        ShowDocMessage("Unable to open " + m_Path.string() + " in CZevFile::Parse: " + problem);
        return 0;
    }
    return LoadData(std::move(data));
}

int CZevFile::LoadData(std::string data)
{
    const std::string name = m_Path.string();
    if (data.empty()) {
        ShowDocMessage("The file " + name + " is empty.");
        return 0;
    }
    switch (RecogniseContainer(data)) {
    case Container::Unknown:
        if (data.find_first_not_of('\0') == std::string::npos)
            ShowDocString(IDS_NOT_A_DOCUMENT);
        else
            ShowDocString(IDS_UNKNOWN_COMPRESSION);
        return 0;
    case Container::Plain:
        if (data.size() > m_TextLimit) {
            ShowDocMessage("The file " + name + " is larger than the " + LimitText() + " a document can have.");
            return 0;
        }
        m_Text = std::move(data);
        break;
    case Container::Gzip: {
        std::string text;
        bool tooLarge = false;
        bool ok = false;
        try {
            ok = Gunzip(data, text, m_TextLimit, tooLarge);
        } catch (const std::bad_alloc&) {
            tooLarge = true;
        }
        if (!ok) {
            if (tooLarge)
                ShowDocMessage("The file " + name + " expands to more than the " + LimitText() +
                    " a document can have; it was not opened.");
            else
                ShowDocMessage("Unable to expand " + name + ": the compressed data is damaged or cut short.");
            return 0;
        }
        m_Text = std::move(text);
        break;
    }
    }
    m_TextLoaded = true;
    return 1;
}

int CZevFile::ParseText(std::string text)
{
    m_Text = std::move(text);
    m_TextLoaded = true;
    return ParseText();
}

int CZevFile::ParseText()
{
    CReadingState& state = m_Doc.Reading();
    state.m_CurrentMovie = m_Doc.m_CurrentMovie;
    // Counts in the file may presize lists with as many empty entries as the
    // text has bytes; past that a count is only a hint.
    state.m_SlotBudget = static_cast<long long>(m_Text.size());
    CRecordReader in(m_Text, state);
    int result = 1;
    if (!ParseHeader(in) || (m_Doc.m_LoadedVersion < 72 && !ParseOldPreloader(in)) || !ParseBody(in)) {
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
        ShowDocString(IDS_NOT_A_DOCUMENT);
        return 0;
    }
    const int version = in.ReadInt();
    m_Doc.m_LoadedVersion = version;
    state.m_LoadedVersion = version;
    if (version > m_Doc.m_FileVersion)
        ShowDocString(IDS_NEWER_VERSION);

    in.ReadLine(line);
    if (line == "$lang$") {
        in.ReadInt();
        in.ReadLine(line);
    }
    if (!CRecordReader::IsTag(line, "$mw$", "$moviewidth$"))
        return in.Fail("expected $mw$ in CZevDoc");
    const uint32_t width = in.ReadUnsigned();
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
    if (apply) {
        m_Doc.m_MovieWidth = width;
        m_Doc.m_MovieHeight = height;
        m_Doc.m_FrameRate = rate;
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

// Files before version 72 keep the preloader's settings in the header. The
// lines are read in their order; the preloader effects that could take them
// are not part of this program yet, so the values are passed over.
int CZevFile::ParseOldPreloader(CRecordReader& in)
{
    const int version = m_Doc.m_LoadedVersion;
    int value = 0;
    std::string text;
    if (version > 9 && !in.Int(value, "$ldp$"))
        return 0;
    if (version > 16 && (!in.Int(value, "$sty$") || !in.Text(text, "$pf$")))
        return 0;
    if (version > 9 && (!in.Text(text, "$lds$") || !in.Int(value, "$ldc$") || !in.Int(value, "$ldz$")))
        return 0;
    if (version > 33) {
        in.SetClass("CZevFile");
        if (!in.ExpectTag("$lcs$"))
            return 0;
        std::string line;
        in.ReadLine(line);
        // The charset's value line may be missing.
        if (line != "$ltf$" && !in.ExpectTag("$ltf$"))
            return 0;
        in.ReadText();
        if (!in.Int(value, "$ltw$") || !in.Int(value, "$lti$"))
            return 0;
        in.SetClass("CZevDoc");
    }
    if (version > 23) {
        int progressBar = 0;
        if (!in.Int(progressBar, "$pb$"))
            return 0;
        if (progressBar) {
            for (const char* tag : {"$pbc$", "$pbt$", "$pbw$", "$pbh$", "$pbx$", "$pby$"})
                if (!in.Int(value, tag))
                    return 0;
        }
    }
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
    frame->InsertShapeAt(record, -1);
}

void CZevFile::PlaceRecord(ShapeByFrame* record, CVKeyFrame* frame)
{
    if (CShapeParent* group = record->GetGroupParent())
        for (ShapeByFrame* shape : frame->CurrentShapes())
            if (ShapeByFrame* holder = shape ? shape->FindGroupByShape(group) : nullptr) {
                holder->AddChildFromFile(record);
                return;
            }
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
    auto* frame = new CVKeyFrame;
    frame->Init();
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
