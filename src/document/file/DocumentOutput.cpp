/*
 * Buffers text written through a standard stream and passes it, compressed if asked, to a file
 * that replaces its target at the end. Open must come first; then overflow, xsputn and Finish send
 * text on through Drain and Pass. The first failure is remembered in m_Failed, after which Pass
 * refuses more text and Finish abandons the file. Destroying the object without a successful
 * Finish drops what was written.
 */
#include "document/file/DocumentOutput.h"

#include "document/file/ZevFile.h"

#include <cstring>

namespace {

constexpr size_t kBlock = 65535;

}  // namespace

CDocumentOutput::~CDocumentOutput()
{
    Abandon();
}

bool CDocumentOutput::Fail(const std::string& problem)
{
    // Only the first problem is kept, so later errors that follow from it do not hide the cause.
    // The result is false so that callers can return it directly.
    if (!m_Failed) {
        m_Failed = true;
        m_Problem = problem;
    }
    return false;
}

bool CDocumentOutput::FailFile()
{
    const char* step = m_File.FailedStep();
    return Fail(std::string(*step ? step : "writing") + " " + m_Target.string() + ": " + m_File.Problem());
}

bool CDocumentOutput::Open(const std::filesystem::path& target, bool gzip)
{
    Abandon();
    m_Failed = false;
    m_Problem.clear();
    m_Target = target;
    m_Gzip = gzip;
    m_TextSize = 0;
    if (!m_File.Open(target))
        return FailFile();
    if (gzip) {
        m_Stream = z_stream{};
        // 16 over the window bits: a gzip wrapper with no name and no time, so
        // the same document always gives the same bytes.
        if (deflateInit2(&m_Stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            m_File.Abandon();
            return Fail("Unable to start compressing " + target.string());
        }
        // Set only once deflateInit2 has succeeded, so deflateEnd is run just for a stream that
        // was started.
        m_StreamOpen = true;
        m_Compressed.resize(kBlock);
    }
    m_Buffer.resize(kBlock);
    setp(m_Buffer.data(), m_Buffer.data() + m_Buffer.size());
    return true;
}

bool CDocumentOutput::Drain(int flush)
{
    // The size is measured before setp moves the write position back to the start; the bytes
    // themselves stay in m_Buffer for Pass.
    const size_t size = static_cast<size_t>(pptr() - pbase());
    setp(m_Buffer.data(), m_Buffer.data() + m_Buffer.size());
    return Pass(m_Buffer.data(), size, flush);
}

bool CDocumentOutput::Pass(const char* text, size_t size, int flush)
{
    if (m_Failed)
        return false;
    // What cannot be opened again is not saved.
    m_TextSize += size;
    // The limit applies to uncompressed text, even for gzip, and is checked before any of this
    // piece is written.
    if (m_TextSize > kMaxDocumentText)
        return Fail("The document's text is larger than the " + platform::SizeText(kMaxDocumentText) +
                    " that can be opened; " + m_Target.string() + " is not written");
    if (!m_Gzip)
        return m_File.Write(text, size) || FailFile();
    m_Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text));
    m_Stream.avail_in = static_cast<uInt>(size);
    for (;;) {
        m_Stream.next_out = m_Compressed.data();
        m_Stream.avail_out = static_cast<uInt>(m_Compressed.size());
        const int result = deflate(&m_Stream, flush);
        // Z_BUF_ERROR is not treated as a failure, since it only means that no progress was
        // possible, for example with no input.
        if (result == Z_STREAM_ERROR)
            return Fail("Unable to compress the text of " + m_Target.string());
        const size_t produced = m_Compressed.size() - m_Stream.avail_out;
        if (produced && !m_File.Write(m_Compressed.data(), produced))
            return FailFile();
        // When finishing, the loop runs until the stream's end is written. Otherwise, spare output
        // room shows that deflate has taken all the input.
        if (flush == Z_FINISH ? result == Z_STREAM_END : m_Stream.avail_out != 0)
            return true;
    }
}

std::streamsize CDocumentOutput::xsputn(const char* text, std::streamsize size)
{
    // A large piece of plain text (a record writer's gathered lines) goes to
    // the file from where it is, not copied through the buffer first; the
    // compressor is fed as before.
    if (m_Gzip || size < static_cast<std::streamsize>(m_Buffer.size() / 2) || !pbase())
        return std::streambuf::xsputn(text, size);
    // Text already buffered must go out first, or this piece would land ahead of it. The direct
    // route starts at half the buffer: 65535 / 2 gives 32767 bytes.
    if (pptr() != pbase() && !Drain(Z_NO_FLUSH))
        return 0;
    return Pass(text, static_cast<size_t>(size), Z_NO_FLUSH) ? size : 0;
}

CDocumentOutput::int_type CDocumentOutput::overflow(int_type c)
{
    if (!Drain(Z_NO_FLUSH))
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        // Drain has just emptied the buffer, so there is room for the character that did not fit.
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CDocumentOutput::sync()
{
    // The text stays buffered until Finish; only a failure is reported.
    return m_Failed ? -1 : 0;
}

bool CDocumentOutput::Finish()
{
    // With gzip this must run even when the buffer is empty, because Z_FINISH writes the remaining
    // compressed data and the trailer.
    const bool drained = Drain(m_Gzip ? Z_FINISH : Z_NO_FLUSH);
    if (m_StreamOpen) {
        deflateEnd(&m_Stream);
        m_StreamOpen = false;
    }
    if (!drained || m_Failed) {
        m_File.Abandon();
        return false;
    }
    if (!m_File.Commit())
        return FailFile();
    return true;
}

void CDocumentOutput::Abandon()
{
    if (m_StreamOpen) {
        deflateEnd(&m_Stream);
        m_StreamOpen = false;
    }
    m_File.Abandon();
    setp(nullptr, nullptr);
}
