// pellwick export through the publishing drivers: SWF (with its web page),
// frame captures, AVI and MP4 videos and animated GIFs.
#include "cli/PublishCommand.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "document/ZevDoc.h"
#include "effects/RemovedMotionScripts.h"
#include "model/movie/ZevMovie.h"
#include "format/swf/ExportSwf0.h"
#include "media/VideoWriter.h"
#include "model/DocumentHost.h"
#include "platform/Ascii.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "publish/FrameCapture.h"
#include "publish/PageText.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace cli {

namespace {

// Returns the exit status for bad arguments, so that callers can write return Usage().
int Usage()
{
    std::fprintf(stderr,
                 "usage: pellwick export FILE.zev --swf -o OUT.swf|OUT.swt [--page] [--trace-prelude]\n"
                 "       pellwick export FILE.zev --svg -o OUT.svg [--frame N]\n"
                 "       pellwick export FILE.zev --html5 -o PAGE.html [--style keyframes|pages|slideshow]\n"
                 "       pellwick export FILE.zev --frames DIR [--format png|jpg|bmp] | --frames FIRST.png|jpg|bmp\n"
                 "       pellwick export FILE.zev --avi OUT.avi [--codec NAME]\n"
                 "       pellwick export FILE.zev --mp4 OUT.mp4 [--codec NAME]\n"
                 "       pellwick export FILE.zev --gif OUT.gif|DIR [--delay MS] [--loops N] [--layers optimize|optimizeplus]\n"
                 "         (a folder receives animate_using_optimize.gif, animate_using_optimizeplus.gif and\n"
                 "          animate_bestquality.gif)\n");
    return 2;
}

// The whole variable must be a number of zero or more: "250" gives 250, while "250ms", "-5" or an
// empty value falls back to 1000. Zero prints a line for every frame reported.
long ProgressMilliseconds()
{
    const char* text = std::getenv("PELLWICK_PROGRESS_MS");
    if (!text || !*text)
        return 1000;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' && value >= 0 ? value : 1000;
}

// "frame F of N" lines on stderr, no closer together than the interval.
class ProgressLine {
public:
    // m_Interval is declared before m_Next and so is set first, which the sum relies on. The first
    // line is due one interval after construction, so a short export prints none.
    ProgressLine() : m_Interval(ProgressMilliseconds()), m_Next(Clock::now() + m_Interval) {}
    void operator()(int frame, int total)
    {
        const auto now = Clock::now();
        if (now < m_Next)
            return;
        std::fprintf(stderr, "frame %d of %d\n", frame, total);
        // Counted from this line rather than from the time it was due, so a slow frame is not
        // followed by a burst of lines.
        m_Next = now + m_Interval;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds m_Interval;
    Clock::time_point m_Next;
};

// While files are written, a file-size limit fails the write (which is then
// reported and cleaned up) instead of killing the program with a temporary
// left behind.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        // With the signal ignored, a write past the limit returns an error (EFBIG) that the
        // writing code can handle.
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_Saved = ::sigaction(SIGXFSZ, &ignore, &m_Previous) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        // The previous action is put back only if it was really fetched; otherwise m_Previous is
        // just zeros.
        if (m_Saved)
            ::sigaction(SIGXFSZ, &m_Previous, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_Previous {};
    bool m_Saved = false;
};

enum class Output { None, Swf, Frames, Avi, Mp4, Gif };

// What the command line asked for. The defaults double as "not given": an empty codec means the
// container's default, and gifChoices records that a GIF option appeared, since the values in gif
// alone cannot tell.
struct Request {
    std::string input, output;
    Output kind = Output::None;
    bool page = false, tracePrelude = false;
    std::string format = "png", codec;
    publish::GifOptions gif;
    bool gifChoices = false;
};

// Accepts a whole decimal number that fits an int and leaves value alone otherwise: "12" passes,
// "12x" and "" do not. The int limits are tested separately because long can be wider than int.
bool ParseInt(const std::string& text, int& value)
{
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Sets the output kind once; a second kind is a usage error.
bool Choose(Request& r, Output kind)
{
    // Naming the same kind again is allowed, and the later output then replaces the earlier one.
    if (r.kind != Output::None && r.kind != kind)
        return false;
    r.kind = kind;
    return true;
}

// Joins the codec names for a message, as in "a, b", or gives "none" for an empty list.
std::string CodecList(media::VideoContainer container)
{
    std::string list;
    for (const media::VideoCodec& codec : media::VideoCodecs(container))
        list += (list.empty() ? "" : ", ") + codec.name;
    return list.empty() ? "none" : list;
}

// The page goes beside its movie; a movie in the folder the page settings
// name for it goes one folder below its page, where the page looks for it.
std::string PagePathOf(const CZevDoc& doc, const std::string& swf)
{
    // Made absolute so that a bare "intro.swf" has a parent folder too. With the subfolder "swf",
    // /site/swf/intro.swf gets the page /site/intro.html; /site/intro.swf gets the same page,
    // since "site" is not the subfolder's name. The comparison ignores ASCII case.
    const fs::path movie = fs::absolute(swf);
    fs::path folder = movie.parent_path();
    if (!doc.m_SwfSubfolder.empty() && folder.has_parent_path() &&
        platform::AsciiLower(folder.filename().string()) == platform::AsciiLower(doc.m_SwfSubfolder))
        folder = folder.parent_path();
    return (folder / movie.stem()).string() + ".html";
}

// Removes the scripts first, exports the movie, then writes the page, which needs the version the
// export found. Each step that fails prints its own message and returns 1, so Publish adds
// nothing.
int ExportSwfWithPage(CZevDoc& doc, const Request& r, CliMessageSink& sink, ProgressLine& progress)
{
    SwfExportOptions options;
    options.tracePrelude = r.tracePrelude;
    // Captures progress by reference; it belongs to Publish and outlives this call.
    options.progress = [&progress](int f, int n) { progress(f, n); };
    options.classSearch = SettingsClassSearch();
    // The motion scripts a SWF cannot carry leave as in the menu's export,
    // named here in place of the window's notice.
    std::vector<std::string> removed;
    if (CZevMovie* movie = doc.GetMovie())
        effects::RemoveUnusableMotionScripts(doc, *movie, platform::LoadString(IDS_MAIN_MOVIE), removed);
    for (const std::string& line : removed)
        std::fprintf(stderr, "pellwick: %s\n", line.c_str());
    // With its page the movie, the page and its script appear together or
    // not at all: a full disk or a page that fails leaves the folders as they
    // were, the page's one folder up included.
    const std::string pagePath = PagePathOf(doc, r.output);
    std::optional<platform::StagedFiles> staged;
    if (r.page) {
        // Set up before the export, because it has to be in place when the movie is written. Each
        // failing return below leaves it uncommitted.
        staged.emplace(publish::SharedFolderOf(r.output, pagePath), std::vector<fs::path>{r.output});
        if (!staged->Ok()) {
            std::fprintf(stderr, "pellwick: %s; %s is as it was\n", staged->Problem().c_str(), r.output.c_str());
            return 1;
        }
    }
    // A ".swt" name asks for a generator template, which is a test export.
    const SwfExportResult result = publish::HasExtension(r.output, "swt")
                                       ? publish::SaveGeneratorTemplate(doc, r.output, options)
                                       : publish::ExportSwf(doc, r.output, 1, 1, options);
    // Notices and skipped items are printed before the result is tested, so a failed export still
    // shows them.
    for (const std::string& notice : result.notices)
        std::fprintf(stderr, "pellwick: %s\n", notice.c_str());
    for (const auto& [kind, count] : result.skipped)
        std::fprintf(stderr, "pellwick: not exported yet: %d %s\n", count, kind.c_str());
    if (!result.ok) {
        // A problem told already was printed as its message.
        if (result.problemTold)
            std::fprintf(stderr, "pellwick: %s is as it was\n", r.output.c_str());
        else
            std::fprintf(stderr, "pellwick: %s; %s is as it was\n", sink.UserText(result.problem).c_str(),
                         r.output.c_str());
        return 1;
    }
    publish::PagePublishResult page;
    if (r.page) {
        page = publish::WriteSwfHtmlPage(doc, r.output, pagePath, result.version);
        if (!page.warning.empty())
            std::fprintf(stderr, "pellwick: %s\n", page.warning.c_str());
        if (!page.ok) {
            std::fprintf(stderr, "pellwick: cannot write the page %s: %s; %s is as it was\n", pagePath.c_str(),
                         page.problem.c_str(), r.output.c_str());
            return 1;
        }
        // Reached only when both movie and page were written. The "wrote" lines come after it, so
        // they never name files that were not put in place.
        if (!staged->Commit()) {
            std::fprintf(stderr, "pellwick: %s\n", staged->Problem().c_str());
            return 1;
        }
    }
    // The version the movie needs, once it is written.
    if (result.version > 0)
        std::printf("player version %d%s%s\n", result.version, result.reason.empty() ? "" : ": ", result.reason.c_str());
    if (!r.page)
        return 0;
    for (const std::string& file : page.written)
        std::printf("wrote %s\n", file.c_str());
    // What goes on the web server, as the page refers to it.
    std::printf("files to upload:\n");
    // Gets bare file names, not the full paths, since the list is about the server's folders.
    // Lines that are empty or all spaces are left out.
    for (const std::string& line : publish::ListRequiredFiles(doc, doc.m_SwfSubfolder,
                                                              fs::path(pagePath).filename().string(),
                                                              fs::path(r.output).filename().string()))
        if (line.find_first_not_of(' ') != std::string::npos)
            std::printf("  %s\n", line.c_str());
    return 0;
}

// SWF reports for itself and returns at once. The other kinds fill result and break to the shared
// ending, which prints either the problem or the frame count.
int Publish(CZevDoc& doc, const Request& r, CliMessageSink& sink)
{
    ProgressLine progress;
    auto report = [&progress](int f, int n) { progress(f, n); };
    publish::CaptureResult result;
    switch (r.kind) {
    case Output::Swf: return ExportSwfWithPage(doc, r, sink, progress);
    case Output::Frames: {
        // A folder, or the first picture's name ("shots/frame12.jpg").
        std::error_code ec;
        // An existing folder wins even if its name has a dot, such as "shots.v2". Otherwise a name
        // with an extension is the first picture, and a name without one is passed on as a folder.
        if (!fs::is_directory(r.output, ec) && fs::path(r.output).has_extension()) {
            publish::CaptureNaming naming;
            if (!publish::CaptureNamingFromPath(r.output, naming, result.problem))
                break;
            // The pictures' folder must exist, as every output's must.
            if (const fs::path folder = fs::path(r.output).parent_path(); !fs::is_directory(folder, ec)) {
                // Both breaks in this branch fill in only the problem and rely on a fresh
                // CaptureResult not being ok.
                result.problem = "the folder " + folder.string() + " does not exist";
                break;
            }
            result = publish::WriteFrameCaptures(doc, naming, report);
        } else {
            result = publish::WriteFrameCaptures(doc, r.output, r.format, report);
        }
        break;
    }
    case Output::Avi:
    case Output::Mp4: {
        const auto container = r.kind == Output::Avi ? media::VideoContainer::Avi : media::VideoContainer::Mp4;
        const std::string codec = r.codec.empty() ? media::DefaultVideoCodec(container) : r.codec;
        // Only the default can be empty here, as a codec given by the user is taken as it stands.
        if (codec.empty()) {
            std::fprintf(stderr, "pellwick: the installed FFmpeg has no video encoder for this file\n");
            return 1;
        }
        result = publish::WriteVideo(doc, r.output, container, codec, report);
        // Matches the start of the problem's wording, so a change to that text in the video writer
        // would silently drop the list of installed codecs.
        if (!result.ok && result.problem.starts_with("no video encoder"))
            result.problem += " (installed: " + CodecList(container) + ")";
        break;
    }
    case Output::Gif: {
        std::error_code ec;
        // Decides between one file and the set of variants, and the listing below follows the same
        // choice.
        const bool folder = fs::is_directory(r.output, ec);
        result = folder ? publish::WriteAnimatedGifVariants(doc, r.output, r.gif, report)
                        : publish::WriteAnimatedGif(doc, r.output, r.gif, report);
        // For a single GIF the loop runs over an empty vector and names nothing. It runs before
        // the result is tested, so variants listed in a failed result are named as well.
        for (const std::string& file : folder ? result.files : std::vector<std::string>{})
            std::printf("wrote %s\n", file.c_str());
        break;
    }
    // RunPublishExport turns this kind away earlier; the case keeps the switch complete.
    case Output::None: return Usage();
    }
    if (!result.ok) {
        std::fprintf(stderr, "pellwick: cannot write %s: %s\n", r.output.c_str(), result.problem.c_str());
        return 1;
    }
    std::printf("%d frame%s\n", result.frames, result.frames == 1 ? "" : "s");
    // The pictures are the stage as drawn, not a player's run.
    if (doc.GetMovie() && doc.ScanActionScripting(doc.GetMovie()))
        std::fprintf(stderr, "pellwick: the movie's scripts do not run in drawn frames; what they change is not in "
                             "the pictures\n");
    return 0;
}

}  // namespace

// Reads the arguments in one pass, then checks how they combine, then the paths and the temporary
// folder, and only then opens the document. Bad arguments thus return 2 before anything is
// touched, and later failures return 1.
int RunPublishExport(const std::vector<std::string>& args)
{
    Request r;
    std::string swfOutput;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option whose value is missing fails its own test and drops through the chain to
        // Usage, because it starts with a dash. The value itself may start with one: "--delay -5"
        // is read as a number and left to GifOptionsProblem.
        const bool hasValue = i + 1 < args.size();
        // Hands over the full argument list, so whatever was gathered in r so far is dropped.
        if (arg == "--svg" || arg == "--html5")
            return RunExport(args);
        if (arg == "-o" && hasValue)
            swfOutput = args[++i];
        else if (arg == "--swf" && Choose(r, Output::Swf))
            continue;
        else if (arg == "--page")
            r.page = true;
        else if (arg == "--trace-prelude")
            r.tracePrelude = true;
        else if (arg == "--frames" && hasValue && Choose(r, Output::Frames))
            r.output = args[++i];
        else if (arg == "--format" && hasValue)
            r.format = args[++i];
        else if (arg == "--avi" && hasValue && Choose(r, Output::Avi))
            r.output = args[++i];
        else if (arg == "--mp4" && hasValue && Choose(r, Output::Mp4))
            r.output = args[++i];
        else if (arg == "--codec" && hasValue)
            r.codec = args[++i];
        else if (arg == "--gif" && hasValue && Choose(r, Output::Gif))
            r.output = args[++i];
        else if (arg == "--delay" && hasValue && ParseInt(args[i + 1], r.gif.delayMs))
            ++i, r.gifChoices = true;
        else if (arg == "--loops" && hasValue && ParseInt(args[i + 1], r.gif.loops))
            ++i, r.gifChoices = true;
        else if (arg == "--layers" && hasValue && (args[i + 1] == "optimize" || args[i + 1] == "optimizeplus")) {
            // The condition let only two words through, so what is not "optimize" is
            // "optimizeplus". The index moves past the value here.
            r.gif.layers = args[++i] == "optimize" ? publish::GifLayers::Optimize : publish::GifLayers::OptimizePlus;
            r.gifChoices = true;
        }
        else if (!arg.empty() && arg[0] != '-' && r.input.empty())
            r.input = arg;
        else
            return Usage();
    }
    // -o is kept apart until now because it may come before --swf. The other kinds carry their
    // output in their own option, so -o beside them is an error.
    if (r.kind == Output::Swf)
        r.output = swfOutput;
    else if (!swfOutput.empty())
        return Usage();
    if (r.input.empty() || r.output.empty() || r.kind == Output::None)
        return Usage();
    // Options must suit the output: --page needs SWF, --codec a video, and the GIF options a GIF.
    // "--format jpg" with --gif is refused, but "--format png" passes with any kind, as it equals
    // the default.
    if ((r.page && r.kind != Output::Swf) || (!r.codec.empty() && r.kind != Output::Avi && r.kind != Output::Mp4) ||
        (r.format != "png" && r.format != "jpg" && r.format != "bmp") || (r.format != "png" && r.kind != Output::Frames) ||
        (r.gifChoices && r.kind != Output::Gif))
        return Usage();
    // Numbers that parsed but are not acceptable get their own message, still with the status for
    // bad arguments.
    if (const std::string problem = publish::GifOptionsProblem(r.gif); !problem.empty()) {
        std::fprintf(stderr, "pellwick: %s\n", problem.c_str());
        return 2;
    }
    if (!ResolveArgumentPath(r.input) || !ResolveArgumentPath(r.output))
        return 1;
    std::error_code ec;
    const bool gifFolder = r.kind == Output::Gif && fs::is_directory(r.output, ec);
    // Frame captures and a GIF folder do not name one output file, so this check of a single file
    // does not apply to them.
    if (r.kind != Output::Frames && !gifFolder) {
        if (const std::string problem = platform::OutputProblem(r.output, {r.input}); !problem.empty()) {
            std::fprintf(stderr, "pellwick: cannot write %s: %s\n", r.output.c_str(), problem.c_str());
            return 1;
        }
    }
    // Checked before the temporary movie's path is asked for below, and before any work is spent
    // on the document.
    if (platform::TempFolder().empty()) {
        std::fprintf(stderr, "pellwick: no temporary folder: %s\n", platform::TempFolderProblem().c_str());
        return 1;
    }
    platform::RemoveTempFolderOnSignals();
    // A named local, so the signal stays ignored until the function returns, after the document is
    // gone.
    FileSizeSignalIgnored fileSizeSignal;

    CliMessageSink sink;
    if (r.kind == Output::Swf) {
        // The movie is written to a temporary first; the user knows it by
        // the name given.
        sink.Rename(CExportSwf0::TempFilePath().string(), r.output);
        // A message may hold the temporary's full path or just its file name, so both are mapped
        // to the output.
        sink.Rename(CExportSwf0::kTempFileName, r.output);
    }
    // Declared after sink and so destroyed before it.
    ScopedCliSink scoped(sink);
    int status = 1;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (OpenDocumentToExport(doc, r.input))
            status = Publish(doc, r, sink);
        // Cleared while doc still exists, whether or not it opened, so the host never points at a
        // destroyed document.
        SetDocumentHost(nullptr);
    }
    return status;
}

}  // namespace cli
