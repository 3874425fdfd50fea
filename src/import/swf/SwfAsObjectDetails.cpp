/*
 * Takes the header values and the main timeline's frame labels out of a SWF movie and passes over
 * its characters. The file path goes through the in-memory path, which unpacks the movie, reads
 * the header and then walks the tags in file order. The members are filled only after the header
 * was read whole, while labels go straight into the document's list. A registered reader function
 * wraps this for the placing of a movie as one object and copies part of the values out.
 */
#include "import/swf/SwfAsObjectDetails.h"

#include <vector>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "model/DocumentHost.h"
#include "model/TypedPtrArray.h"
#include "model/movie/SwfObjectReader.h"
#include "import/swf/InputScript.h"
#include "import/swf/SwfBytes.h"
#include "model/font/FontName.h"

namespace swfimport {

namespace {

constexpr int kEnd = 0;
constexpr int kShowFrame = 1;
constexpr int kSetBackgroundColor = 9;
constexpr int kFrameLabel = 43;

}  // namespace

int CSwfAsObjectDetails::ImportFile(const std::string& path)
{
    std::vector<uint8_t> data;
    std::string error;
    if (!ReadSwfFile(path, m_MaxMovieBytes, data, error) || !ImportData(data.data(), data.size(), error)) {
        common::Tell(error);
        return 0;
    }
    return 1;
}

int CSwfAsObjectDetails::ImportData(const uint8_t* data, size_t size, std::string& error)
{
    LoadedSwf movie;
    if (!LoadSwfMovie(data, size, m_MaxMovieBytes, movie)) {
        error = movie.error;
        return 0;
    }
    SwfBytes bytes(movie.bytes.data(), movie.bytes.size());
    // The 8 bytes before the frame rectangle are the signature, version and length, which the
    // loader has dealt with.
    bytes.Seek(8);
    const SwfRect frame = bytes.ReadRect();
    const int rate = bytes.ReadWord();
    const int count = bytes.ReadWord();
    if (bytes.Overrun()) {
        error = "File size is too short";
        return 0;
    }
    m_Version = movie.version;
    bytes.SetUtf8(m_Version >= 6);
    // Twips to pixels: an xmax of 11000 with an xmin of 0 gives 550.
    m_Width = static_cast<int>((static_cast<long long>(frame.xmax) - frame.xmin) / 20);
    m_Height = static_cast<int>((static_cast<long long>(frame.ymax) - frame.ymin) / 20);
    // The rate is 8.8 fixed point and loses its fraction: 0x1880, or 24.5, becomes 24.
    m_FrameRate = rate >> 8;
    m_FrameCount = count;

    // Sprites are passed over whole: only the main timeline's labels count.
    int frames = 0;
    while (bytes.Remaining() >= 2) {
        size_t length = 0;
        const int code = bytes.ReadTagHeader(length);
        // Comparing with what remains, before the addition below, keeps a huge length from
        // wrapping the end position. A bad tag ends the walk, yet what was read so far still
        // counts as success.
        if (bytes.Overrun() || code == kEnd || length > bytes.Remaining())
            break;
        const size_t end = bytes.Position() + length;
        {
            SwfLimitScope scope(bytes, end);
            if (code == kShowFrame) {
                ++frames;
            } else if (code == kSetBackgroundColor) {
                const uint32_t r = bytes.ReadByte(), g = bytes.ReadByte(), b = bytes.ReadByte();
                if (!bytes.Overrun())
                    m_BackgroundColor = r | (g << 8) | (b << 16);
            } else if (code == kFrameLabel) {
                AddFrameLabel(bytes, frames);
            }
        }
        // Goes to the tag's end however much of its body was read, so unhandled tags need no code.
        bytes.Seek(end);
    }
    return 1;
}

void CSwfAsObjectDetails::AddFrameLabel(SwfBytes& bytes, int frame)
{
    const std::string label = bytes.ReadString();
    CTypedPtrArray<CLabelFrame>* labels = m_Doc.GetLabelFrames();
    if (!labels)
        return;
    // The first label of a frame wins, including one the document held before this movie.
    for (int i = 0; i < labels->GetSize(); ++i)
        if (labels->GetAt(i)->m_Frame == frame)
            return;
    labels->Add(new CLabelFrame(label, frame));
}

namespace {

bool ReadSwfObject(const std::string& path, SwfObjectFacts& facts)
{
    CSwfAsObjectDetails details(GetDocumentHost());
    if (!details.ImportFile(path))
        return false;
    facts.version = details.m_Version;
    facts.width = details.m_Width;
    facts.height = details.m_Height;
    facts.frameCount = details.m_FrameCount;
    return true;
}

}  // namespace

void RegisterSwfObjectReader() { SetSwfObjectReader(ReadSwfObject); }

}  // namespace swfimport
