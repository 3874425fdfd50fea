// pellwick export: a document as a SWF movie, as File > Export does.
#include "cli/ExportCommand.h"
#include "cli/Html5ExportCommand.h"
#include "cli/ImportCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ZevApp.h"
#include "cli/CommandLine.h"
#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "format/swf/ExportSwf0.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "publish/SwfExportDriver.h"

namespace cli {

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pellwick export FILE.zev --swf -o OUT.swf [--trace-prelude]\n"
                         "       pellwick export FILE.zev --svg -o OUT.svg [--frame N]\n");
    return 2;
}

// Milliseconds between progress lines: one second unless the environment
// asks for another interval.
long ProgressInterval()
{
    // A whole number of 0 or more is taken, and anything else gives 1000. "250" gives 250, "0"
    // lets each progress call print, and "250ms" or "-5" falls back to 1000.
    const char* text = std::getenv("PELLWICK_PROGRESS_MS");
    if (!text || !*text)
        return 1000;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    return end && *end == '\0' && value >= 0 ? value : 1000;
}

}  // namespace

CClassPathSearch SettingsClassSearch()
{
    // The app exists only to read the settings. The search is copied out of it before it is
    // destroyed.
    CZevApp app;
    app.ReadSettingsAsStartUp();
    CClassPathSearch search = app.ClassSearch();
    search.m_ProjectFolder.clear();
    return search;
}

void ReadStartUpDocumentSettings(CZevDoc& doc)
{
    CZevApp app;
    // The app borrows doc just for the read. The link is cleared again before the app is
    // destroyed, so its destructor never runs while it still points at the caller's document.
    app.SetDocument(&doc);
    app.ReadSettingsAsStartUp();
    app.SetDocument(nullptr);
}

int RunExport(const std::vector<std::string>& args)
{
    // One --html5 anywhere hands over the whole list, not yet parsed, because the HTML5 export has
    // its own options. Combined with --swf it ends in that command's usage message.
    for (const std::string& arg : args)
        if (arg == "--html5")
            return RunHtml5Export(args);
    std::string input, output;
    bool swf = false, svg = false;
    // A --frame value that is no number comes out of atoll as 0, which ExportSvgFrame refuses as a
    // key frame that does not exist.
    long long keyFrame = 1;
    SwfExportOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that lacks its value, such as a trailing -o, fails this test and falls through
        // to the usage message. So does a second file name.
        if (arg == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (arg == "--swf")
            swf = true;
        else if (arg == "--svg")
            svg = true;
        else if (arg == "--frame" && i + 1 < args.size())
            keyFrame = std::atoll(args[++i].c_str());
        else if (arg == "--trace-prelude")
            options.tracePrelude = true;
        else if (!arg.empty() && arg[0] != '-' && input.empty())
            input = arg;
        else
            return Usage();
    }
    // swf == svg holds both when neither format was asked for and when both were.
    if (input.empty() || output.empty() || swf == svg)
        return Usage();
    if (!ResolveOutputOf(output, {&input}))
        return 1;
    if (svg)
        return ExportSvgFrame(input, output, keyFrame);
    if (platform::TempFolder().empty()) {
        std::fprintf(stderr, "pellwick: no temporary folder: %s\n", platform::TempFolderProblem().c_str());
        return 1;
    }
    platform::RemoveTempFolderOnSignals();

    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(ProgressInterval());
    auto nextReport = Clock::now() + interval;
    // The callback holds nextReport and interval by reference, so both must outlive the export
    // call. The next time counts from now, not from the missed deadline: at 1000 ms, a line
    // printed at 2500 is followed by none before 3500, however late it came.
    options.progress = [&](int frame, int total) {
        const auto now = Clock::now();
        if (now < nextReport)
            return;
        std::fprintf(stderr, "frame %d of %d\n", frame, total);
        nextReport = now + interval;
    };

    CliMessageSink sink;
    // The movie is written to a temporary first; the user knows it by the
    // name given.
    sink.Rename(CExportSwf0::TempFilePath().string(), output);
    sink.Rename(CExportSwf0::kTempFileName, output);
    ScopedCliSink scoped(sink);
    int status = 1;
    {
        // The inner block destroys the document while the sink is still installed, and the host
        // pointer is cleared before that. A document that does not open leaves status at 1.
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (OpenDocumentToExport(doc, input)) {
            options.classSearch = SettingsClassSearch();
            SwfExportResult result;
            {
                // What the export told (why it stopped) is printed once it
                // returned, before the result's own lines.
                common::NoticeCollector told;
                result = ExportSwfMovie(doc, output, options);
                told.PassOn();
            }
            publish::ShowSwfExportMessages(doc, result);
            // A failed export names no version: nothing was written that needs one.
            if (result.ok && result.version > 0)
                std::printf("player version %d%s%s\n", result.version, result.reason.empty() ? "" : ": ",
                            result.reason.c_str());
            // Skipped kinds are listed for a failed export too.
            for (const auto& [kind, count] : result.skipped)
                std::fprintf(stderr, "pellwick: not exported yet: %d %s\n", count, kind.c_str());
            if (result.ok)
                status = 0;
            else
                std::fprintf(stderr, "pellwick: %s; %s is as it was\n", sink.UserText(result.problem).c_str(),
                             output.c_str());
        }
        SetDocumentHost(nullptr);
    }
    return status;
}

}  // namespace cli
