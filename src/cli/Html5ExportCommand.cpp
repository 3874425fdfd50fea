// pellwick export --html5: the movie as a web page, as File > Export/Publish
// Movie > As Html5 Web Page does.
#include "cli/Html5ExportCommand.h"

#include <cstdio>
#include <filesystem>

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "document/ZevDoc.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/slider/SliderPage.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace cli {

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pellwick export FILE.zev --html5 -o DIR/PAGE.html [--style keyframes|pages|slideshow]\n");
    return 2;
}

}  // namespace

int RunHtml5Export(const std::vector<std::string>& args)
{
    // The list still holds the --html5 that led here, so the loop has to accept and skip it.
    // Without --style the page is made in the keyframes style.
    std::string input, output, style = "keyframes";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (arg == "--style" && i + 1 < args.size())
            style = args[++i];
        else if (arg == "--html5")
            continue;
        else if (!arg.empty() && arg[0] != '-' && input.empty())
            input = arg;
        else
            return Usage();
    }
    // Because unknown styles stop here, the choice further down can treat whatever is neither
    // slideshow nor pages as keyframes.
    if (input.empty() || output.empty() || (style != "keyframes" && style != "pages" && style != "slideshow"))
        return Usage();
    if (!ResolveOutputOf(output, {&input}))
        return 1;
    // A signal takes the private folder of the files being written with it.
    platform::RemoveTempFolderOnSignals();
    // The sink is declared before the document, so it is destroyed after it and is still there for
    // messages the document gives while closing.
    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    int status = 1;
    CZevDoc doc;
    ReadStartUpDocumentSettings(doc);
    SetDocumentHost(&doc);
    if (OpenDocumentInPlace(doc, input)) {
        // The page, its script, the runtime and the media appear together or
        // not at all.
        platform::StagedFiles staged(std::filesystem::path(output).parent_path(), {output});
        html5::FolderExportResult result;
        // This branch sets just the problem and leaves result.ok at its default, which has to be
        // false for the problem to be printed and the exit status to stay 1.
        if (!staged.Ok())
            result.problem = staged.Problem();
        else if (style == "slideshow")
            result = html5::ExportSlideshowPage(doc, output);
        else
            result = html5::ExportHtml5ToFolder(doc, output,
                                                style == "pages" ? html5::PageStyle::MobilePages
                                                                 : html5::PageStyle::KeyFrames);
        // Commit runs only after a successful export. When it fails, the result is turned into a
        // failure, so no "wrote" line is printed for files that did not appear.
        if (result.ok && !staged.Commit()) {
            result.ok = false;
            result.problem = staged.Problem();
        }
        // The window shows these in its notice of removed scripts.
        for (const std::string& line : result.removedScripts)
            std::fprintf(stderr, "pellwick: %s\n", platform::EscapeControlBytes(line).c_str());
        for (const auto& [kind, count] : result.skipped)
            std::fprintf(stderr, "pellwick: not exported to HTML5 yet: %d %s\n", count, kind.c_str());
        // Like the two lists before it, this one is printed whether or not the export succeeded.
        // The names can hold control bytes, which are escaped before they reach the terminal.
        for (const std::string& file : result.outside)
            std::fprintf(stderr, "pellwick: copied from outside the document's folder: %s\n",
                         platform::EscapeControlBytes(file).c_str());
        if (result.ok) {
            for (const std::string& file : result.written)
                std::printf("wrote %s\n", file.c_str());
            std::string message = result.message;
            // Takes out each carriage return, so "a\r\nb" is printed as "a\nb".
            for (std::size_t at; (at = message.find('\r')) != std::string::npos;)
                message.erase(at, 1);
            std::printf("%s\n", message.c_str());
            status = 0;
        } else {
            std::fprintf(stderr, "pellwick: %s\n", result.problem.c_str());
        }
    }
    // Reached after a failed open as well, so the host never keeps a pointer to doc once it is
    // destroyed on return.
    SetDocumentHost(nullptr);
    return status;
}

}  // namespace cli
