// pellwick play: Play in Web Browser and Play in Stand-Alone Player.
#include "cli/PlayCommand.h"

#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "document/ZevDoc.h"
#include "format/swf/ExportSwf0.h"
#include "model/DocumentHost.h"
#include "publish/SwfPublishing.h"

namespace cli {

int RunPlay(const std::vector<std::string>& args)
{
    std::string input;
    bool player = false;
    for (const std::string& arg : args) {
        if (arg == "--player") {
            player = true;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            // Only the first plain argument is taken as the document; a second one, an empty one
            // or an unknown switch ends in the usage message.
            input = arg;
        } else {
            std::fprintf(stderr, "usage: pellwick play FILE.zev [--player]\n");
            return 2;
        }
    }
    if (input.empty()) {
        std::fprintf(stderr, "usage: pellwick play FILE.zev [--player]\n");
        return 2;
    }
    if (!ResolveArgumentPath(input))
        return 1;
    CliMessageSink sink;
    // Messages about the temporary movie then show the name the user knows. Both this and the
    // scoped sink come before the document, so that opening it can already report through them.
    sink.Rename(CExportSwf0::TempFilePath().string(), "~player.swf");
    ScopedCliSink scoped(sink);
    // Stays 1 when the document does not open or the movie cannot be shown.
    int status = 1;
    {
        CZevDoc doc;
        ReadStartUpDocumentSettings(doc);
        // The host points at a local document, so it is cleared below, before the closing brace
        // destroys doc.
        SetDocumentHost(&doc);
        if (OpenDocumentToExport(doc, input)) {
            SwfExportOptions options;
            options.classSearch = SettingsClassSearch();
            const publish::PlayResult result = player ? publish::PlayInStandAlonePlayer(doc, options)
                                                      : publish::PlayInBrowser(doc, true, options);
            if (result.ok) {
                // Standard output gets just the path of what was opened, the movie or its page;
                // problems go to stderr.
                std::printf("%s\n", player ? result.moviePath.c_str() : result.pagePath.c_str());
                status = 0;
            } else {
                std::fprintf(stderr, "pellwick: %s\n", sink.UserText(result.problem).c_str());
            }
        }
        SetDocumentHost(nullptr);
    }
    return status;
}

}  // namespace cli
