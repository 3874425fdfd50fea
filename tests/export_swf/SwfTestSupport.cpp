/*
 * Runs the SWF writer for tests in two ways: into a buffer that is read straight back, or as a
 * whole movie on disk. BufferWriter links its document, begins and then moves the position to 0,
 * so Written returns the test's own bytes and Hex makes them comparable text. WriteMovie keeps the
 * order header, tags, body, frame count patch, end tag, and returns 0 if the start or the body
 * fails.
 */
#include "SwfTestSupport.h"

#include "../support/TestFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Numbers.h"

namespace swf_test {

BufferWriter::BufferWriter(int version)
{
    writer.SetDocument(&doc);
    writer.Begin(version);
    writer.SetPosition(0);
    // Bit fields are OR-ed into zeroed bytes; clear the header Begin wrote.
    std::fill(writer.MutableBuffer(), writer.MutableBuffer() + 8, 0);
}

BufferWriter::~BufferWriter() { writer.Abort(1); }

Bytes BufferWriter::Written(int from) const
{
    // A byte only partly filled with bits is not yet in `m_Length`, so it is counted here.
    int end = writer.m_Length + (writer.m_BitCount ? 1 : 0);
    return Bytes(writer.Buffer() + from, writer.Buffer() + end);
}

std::filesystem::path OutputFile(const std::string& folder, const std::string& name)
{
    return OwnTestFolder(std::filesystem::path(PELLWICK_BUILD_DIR) / "tests" / "export_swf" / folder) / name;
}

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Hex(const Bytes& bytes)
{
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty())
            out += ' ';
        out += platform::FormatC("%02X", b);
    }
    return out;
}

Bytes FromHex(const std::string& text)
{
    Bytes out;
    std::istringstream in(text);
    std::string word;
    // Stops at the end of the text; any white space separates bytes.
    while (in >> word)
        out.push_back(static_cast<uint8_t>(platform::ParseIntC(word, 16)));
    return out;
}

}  // namespace swf_test

namespace swf_test {

int WriteMovie(CExportSwf& writer, SwfDocument& doc, int version, const std::filesystem::path& destination,
               const std::function<int(CExportSwf&)>& body)
{
    writer.SetDocument(&doc);
    if (!writer.Begin(version))
        return 0;
    writer.WriteFrameSize(doc.GetMovieWidth(), doc.GetMovieHeight());
    writer.WriteFrameRate(doc.GetFrameRate());
    // A placeholder: the real count is known only after `body` returns and is patched in below.
    writer.WriteFrameCount(1);
    if (version >= 8)
        writer.WriteFileAttributesAndMetadata(doc.GetFileAttributeFlags(), doc.GetSwfTitle(), doc.GetSwfDescription(),
                                              doc.IsAS3());
    writer.WriteSetBackgroundColor(doc.GetBackgroundColor());
    int frames = body(writer);
    // Failure is read from the writer, not from the body's result, so a body may return its frame
    // count even after a failed call.
    if (writer.Failed())
        return 0;
    writer.PatchFrameCount(frames);
    writer.WriteEndTag();
    return writer.Finish(destination.string());
}

void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }

std::string WrittenHex(const ByteCase& c)
{
    BufferWriter w;
    c.write(*w);
    return Hex(w.Written());
}

int TwoFrameTraceBody(CExportSwf& w)
{
    w.BeginDoAction();
    w.PushString("hello");
    w.WriteUI8(0x26);  // Trace
    w.EndActionTag();
    w.WriteShowFrame();
    w.BeginDoAction();
    w.PushString("frame 2");
    w.WriteUI8(0x26);
    w.WriteUI8(0x07);  // Stop
    w.EndActionTag();
    w.WriteShowFrame();
    return 2;
}

}  // namespace swf_test
