#include "cli/SwfImportCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "document/ZevDoc.h"
#include "import/swf/SwfImport.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"

namespace cli {

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pellwick import FILE.swf [--into DOC.zev] -o OUT.zev\n");
    return 2;
}

}  // namespace

int RunSwfImport(const std::vector<std::string>& args)
{
    std::string input, into, output;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (args[i] == "--into" && i + 1 < args.size())
            into = args[++i];
        else if (input.empty() && !args[i].empty() && args[i][0] != '-')
            input = args[i];
        else
            return Usage();
    }
    if (input.empty() || output.empty())
        return Usage();
    std::error_code error;
    const std::filesystem::path source = std::filesystem::absolute(input, error);
    const std::filesystem::path target = std::filesystem::absolute(output, error);
    if (error) {
        std::fprintf(stderr, "pellwick: %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }

    platform::StderrMessageSink sink;
    platform::MessageSink* previousSink = platform::SetMessageSink(&sink);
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
            ready = doc.OnOpenDocument(into) == 1;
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
    platform::SetMessageSink(previousSink);
    return status;
}

}  // namespace cli
