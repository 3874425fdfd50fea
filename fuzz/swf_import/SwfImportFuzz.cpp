// Movies come from outside: the import must take any bytes, refuse what it
// cannot read with a message, never read past the data or run away with
// time or memory, and leave a document that saves and draws.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "../DrawFrames.h"
#include "../FontConfiguration.h"
#include "document/ZevDoc.h"
#include "import/swf/SwfImport.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The drawing draws text.
    static const bool fonts = (LoadFontConfigurationOnce(), true);
    (void)fonts;
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState frame;
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    if (doc.OnNewDocument()) {
        swfimport::SwfImportOptions options;
        options.maxMovieBytes = 16u << 20;
        const swfimport::SwfImportReport report = swfimport::ImportSwfData(doc, data, size, options);
        if (!report.ok && report.error.empty())
            __builtin_trap();
        std::ostringstream saved;
        if (report.ok && !doc.WriteDocumentText(saved))
            __builtin_trap();
        if (report.ok)
            DrawFirstFrames(doc, static_cast<int>(size % 3));
    }
    SetDocumentHost(previous);
    return 0;
}
