#include "cli/SwfImportCommand.h"

#include "cli/CommandLine.h"

#include <cstdio>
#include <filesystem>

#include "document/ZevDoc.h"
#include "import/swf/SwfImport.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"

namespace cli {

int RunSwfImport(const std::string& input, const std::string& into, const std::string& output)
{
    const std::filesystem::path source = input;
    const std::filesystem::path target = output;

    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    CScopedMainFrameState frame;
    int status = 1;
    {
        CZevDoc doc;
        CDocumentHost* previousHost = SetDocumentHost(&doc);
        bool ready;
        swfimport::SwfImportOptions options;
        // Extracted sounds go beside the document.
        options.mediaFolder = target.parent_path().string();
        if (into.empty()) {
            doc.m_Defaults.m_ObjectLibrary = 0;
            doc.m_ComponentsLoaded = 1;
            ready = doc.OnNewDocument() == 1;
        } else {
            ready = OpenDocumentInPlace(doc, into) == 1;
            options.adoptMovieProperties = false;
        }
        if (!ready) {
            std::fprintf(stderr, "pellwick: the document to import into could not be made\n");
        } else {
            const swfimport::SwfImportReport report = swfimport::ImportSwfFile(doc, source.string(), options);
            std::fputs(report.Text().c_str(), report.ok ? stdout : stderr);
            if (report.ok)
                status = doc.OnSaveDocument(target) ? 0 : 1;
        }
        SetDocumentHost(previousHost);
    }
    return status;
}

}  // namespace cli
