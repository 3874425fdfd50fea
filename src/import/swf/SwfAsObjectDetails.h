// Reads a SWF movie that is placed whole as one object: its header values
// and its frame labels, without importing any of its characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CDocumentHost;

namespace swfimport {

class SwfBytes;

class CSwfAsObjectDetails {
public:
    // The frame labels of the main timeline go into `doc`'s label frames.
    explicit CSwfAsObjectDetails(CDocumentHost& doc) : m_Doc(doc) {}

    // 1 when the file was read, else 0 after the message of what is wrong;
    // the results keep their defaults then.
    int ImportFile(const std::string& path);
    // The same for a movie in memory (the whole file, header included);
    // `error` says what is wrong instead of a message.
    int ImportData(const uint8_t* data, size_t size, std::string& error);

    int m_Width = 0, m_Height = 0;  // pixels
    int m_FrameRate = 0;
    int m_FrameCount = 0;
    int m_Version = 4;
    uint32_t m_BackgroundColor = 0;  // 0x00BBGGRR; 0 when the movie sets none
    // The largest uncompressed movie read.
    size_t m_MaxMovieBytes = size_t{128} << 20;

private:
    // The label of a FrameLabel tag for the frame `frame` (counting from 0),
    // unless the document has a label for that frame already.
    void AddFrameLabel(SwfBytes& bytes, int frame);

    CDocumentHost& m_Doc;
};

// Installs the reader that places a SWF file as one object
// (CZevMovie::ImportSwfAsObject): the details of the file, its labels going
// to the current document's list.
void RegisterSwfObjectReader();

}  // namespace swfimport
