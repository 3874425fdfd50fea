// The stream a document is saved through: plain text or a gzip stream, into
// a file that replaces the target only when everything was written.
#pragma once

#include <zlib.h>

#include <filesystem>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

class CDocumentOutput : public std::streambuf {
public:
    CDocumentOutput() = default;
    ~CDocumentOutput() override;
    CDocumentOutput(const CDocumentOutput&) = delete;
    CDocumentOutput& operator=(const CDocumentOutput&) = delete;

    // Makes the temporary file beside `target`; false with Problem() set.
    bool Open(const std::filesystem::path& target, bool gzip);
    // Ends the gzip stream, writes the rest, flushes to disk and replaces the
    // target; false with Problem() set, the target untouched and no
    // temporary left.
    bool Finish();
    // Drops what was written; the target stays as it was.
    void Abandon();
    // What failed, in words naming the file and the step.
    const std::string& Problem() const { return m_Problem; }
    // The file layer's words alone, for a message that names the file itself.
    std::string FileProblem() const { return m_File.Problem(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    // Passes the buffered text on, through the compressor when there is one.
    bool Drain(int flush);
    // Passes `size` bytes of text on, as Drain does with the buffer's.
    bool Pass(const char* text, size_t size, int flush);
    bool Fail(const std::string& problem);
    bool FailFile();

    platform::ReplacingFile m_File;
    std::filesystem::path m_Target;
    std::vector<char> m_Buffer;
    std::vector<unsigned char> m_Compressed;
    z_stream m_Stream{};
    bool m_Gzip = false;
    bool m_StreamOpen = false;
    bool m_Failed = false;
    // The plain text passed on so far, held to what the reader accepts.
    size_t m_TextSize = 0;
    std::string m_Problem;
};
