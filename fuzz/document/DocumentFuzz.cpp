// Documents come from outside: the reader must take any bytes, plain or
// gzip, refuse what it cannot read with a message, and leave a document that
// can be emptied and destroyed cleanly either way. Whatever opens must save,
// open again to the same save, draw its first frames and export as a movie
// without a fault or unbounded work.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "../DrawFrames.h"
#include "../FontConfiguration.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace {

void Prepare(CZevDoc& doc)
{
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The drawing draws text.
    static const bool fonts = (LoadFontConfigurationOnce(), true);
    (void)fonts;
    platform::ScopedMessageRecorder messages;
    // The unknown-tag question is answered No for inputs whose size is odd.
    for (int i = 0; i < 64; ++i)
        messages.Answer(size % 2 ? platform::IDNO : platform::IDYES);
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    Prepare(doc);
    if (doc.OpenDocumentText(std::string(reinterpret_cast<const char*>(data), size), 16u << 20)) {
        // Whatever opens saves, and the saved text opens and saves the same.
        std::ostringstream first;
        if (doc.WriteDocumentText(first)) {
            CZevDoc again;
            SetDocumentHost(&again);
            Prepare(again);
            std::ostringstream second;
            if (!again.OpenDocumentText(first.str()) || !again.WriteDocumentText(second) ||
                second.str() != first.str())
                __builtin_trap();
            SetDocumentHost(&doc);
            // Read back into the document that wrote it: nothing of the
            // first read stays behind, so the save is the same again.
            std::ostringstream third;
            if (!doc.OpenDocumentText(first.str()) || !doc.WriteDocumentText(third) || third.str() != first.str())
                __builtin_trap();
        }
        DrawFirstFrames(doc);
        const std::filesystem::path folder = platform::TempFolder();
        if (!folder.empty())
            ExportSwfMovie(doc, (folder / "fuzz.swf").string(), SwfExportOptions{});
    }
    // A second read into the same document empties the first.
    doc.OpenDocumentText("$v$\n113\n$mw$\n1\n$mh$\n1\n$fr$\n1\n$bgc$\n0\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n0\n$sq$\n0\n$sb$\n0\n"
                         "$dt$\n0\n$end$\n");
    SetDocumentHost(previous);
    return 0;
}
