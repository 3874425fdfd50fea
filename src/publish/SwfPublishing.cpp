/*
 * Puts a movie on a web page, either as the user's published page with its embed script or as a
 * test movie played from the play folder. The play functions share one path: choose the folder,
 * export, write the page, then open it or leave it to a dialog's own view. The HTML5 styles branch
 * off early to a replaceable player function. A PlayResult or PagePublishResult carries the paths
 * and the problem along, and ok is set as the last step. Two pieces of state last between calls:
 * the HTML5 player and the one-time request to play as SWF.
 */
#include "publish/SwfPublishing.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "common/Registry.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/MovieTree.h"
#include "platform/StoredFolder.h"
#include "platform/FileSystem.h"
#include "platform/LoadedText.h"
#include "platform/Folders.h"
#include "platform/process/Process.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr const char* kScriptArticle = "https://github.com/swfobject/swfobject";

// Open, Write and Commit run in that order and stop at the first failure, whose reason goes into
// the problem. On success the problem is left untouched.
bool WriteWholeText(const std::string& path, const std::string& text, std::string& problem)
{
    platform::ReplacingFile file;
    if (!file.Open(path) || !file.Write(text) || !file.Commit()) {
        problem = file.Problem();
        return false;
    }
    return true;
}

// A page a dialog plays in its own view, smaller than the movie, opens on
// the movie's middle: a script at the end of its body scrolls there.
bool ScrollPageOnLoad(const std::string& path, int scrollX, int scrollY, std::string& problem)
{
    platform::LoadedText text;
    // Pages over 64 MiB are refused.
    if (!platform::ReadRegularFile(path, text, std::size_t(1) << 26, problem))
        return false;
    std::string page(text.View());
    // The search runs on a lower-case copy so that "</BODY>" is found too. Lowering goes byte by
    // byte and keeps the length, so the position also holds in the original page.
    std::string lower = page;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The last match is taken, because the same text may occur earlier inside a script.
    const std::size_t end = lower.rfind("</body>");
    const std::string script = "<script>window.addEventListener(\"load\", function () { window.scrollTo(" +
                               std::to_string(std::max(0, scrollX)) + ", " + std::to_string(std::max(0, scrollY)) +
                               "); });</script>\n";
    // A page without a closing body tag gets the script at its very end.
    page.insert(end == std::string::npos ? page.size() : end, script);
    return WriteWholeText(path, page, problem);
}

}  // namespace

// Copies the script that the page's markup calls into the page's folder. Nothing is written unless
// the source is there, the target can be written and the source has been read whole.
bool CopyEmbedScriptFile(int embedMethod, const std::string& destFolder, std::string& problem)
{
    // Method 1 takes the first script and every other value the second. ListRequiredFiles and
    // WriteSwfHtmlPage make the same choice themselves, so a new method has to be added in all
    // three places.
    const std::string name = embedMethod == 1 ? "AC_RunActiveContent.js" : "swfobject.js";
    const fs::path source = platform::ProgramFolder() / "Javascripts for HTML" / name;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        problem = "Can't find " + name + " in Javascripts for HTML folder.\r\n\r\nDownload from " + kScriptArticle;
        return false;
    }
    const fs::path target = fs::path(destFolder) / name;
    // The target is checked before the source is read, so that the message can name the file that
    // stands in the way.
    if (std::string refused = platform::OutputProblem(target); !refused.empty()) {
        problem = "cannot write " + target.string() + ": " + refused;
        return false;
    }
    platform::LoadedText text;
    // The script may be at most 1 MiB.
    if (!platform::ReadRegularFile(source, text, std::size_t(1) << 20, problem))
        return false;
    return WriteWholeText(target.string(), std::string(text.View()), problem);
}

// Builds the upload list from names alone, with general wording where a name is empty. The order
// matters: the script and the page come before the folder line, and what follows that line goes
// into the folder.
std::vector<std::string> ListRequiredFiles(int embedMethod, const std::string& folderName,
                                           const std::string& pageName, const std::string& swfName)
{
    std::vector<std::string> lines;
    lines.push_back(std::string(embedMethod == 1 ? "AC_RunActiveContent.js " : "swfobject.js ") +
                    "[for explanation, see Context Help -- upper, right icon ]");
    lines.push_back(pageName.empty() ? "html/htm file" : pageName);
    if (!folderName.empty())
        lines.push_back("-- ftp following files into " + folderName + " folder --");
    lines.push_back(swfName.empty() ? "swf file [ftp as binary]" : swfName + " [ftp as binary]");
    // This must stay the last line, because the overload that takes a document removes it with
    // pop_back.
    lines.push_back("any media files not embedded in the swf");
    return lines;
}

std::vector<std::string> ListRequiredFiles(CZevDoc& doc, const std::string& folderName,
                                           const std::string& pageName, const std::string& swfName)
{
    std::vector<std::string> lines =
        ListRequiredFiles(PageSettingsOf(doc).embedMethod, folderName, pageName, swfName);
    // The general line about media files gives way to the actual names. Without a movie it is
    // still removed and nothing takes its place.
    lines.pop_back();
    if (const CZevMovie* movie = doc.GetMovie())
        CollectMediaFileNames(*movie, lines);
    lines.push_back("  ");
    return lines;
}

// Names are gathered over the whole tree of movies first, then appended, so the lines already in
// the list keep their place.
void CollectMediaFileNames(const CZevMovie& movie, std::vector<std::string>& lines)
{
    std::vector<std::string> files;
    movie_tree::ForEachMovie(movie, [&files](CZevMovie& m) { m.CollectReferencedFiles(files); });
    lines.insert(lines.end(), files.begin(), files.end());
}

// Whole folder names are compared from the root down, up to the first difference.
// "/site/a/swf/m.swf" and "/site/a/index.html" share "/site/a", while "/site/ab/m.swf" and
// "/site/a/index.html" share just "/site". A ".." in a path is compared like any other name, since
// fs::absolute does not resolve it.
fs::path SharedFolderOf(const std::string& swfPath, const std::string& pagePath)
{
    fs::path common;
    const fs::path swfFolder = fs::absolute(swfPath).parent_path(), pageFolder = fs::absolute(pagePath).parent_path();
    for (auto a = swfFolder.begin(), b = pageFolder.begin(); a != swfFolder.end() && b != pageFolder.end() && *a == *b;
         ++a, ++b)
        common /= *a;
    return common;
}

// Publishes the page for a movie file that is named but not exported here. The script is copied
// before the page is written, so a missing script leaves no new page behind. If the page then
// fails, the written list still names the script.
PagePublishResult WriteSwfHtmlPage(CZevDoc& doc, const std::string& swfPath, const std::string& pagePath,
                                   int version)
{
    PagePublishResult result;
    const PageSettings settings = PageSettingsOf(doc);
    const fs::path pageFolder = fs::absolute(pagePath).parent_path();
    // The files the page needs are named from its folder.
    doc.m_PageFolder = platform::StoredFolderOf(pageFolder);
    // A folder that does not match gives a warning, and publishing goes on. Only the movie's
    // innermost folder is compared, without regard to case: "/site/Movies/a.swf" agrees with the
    // setting "movies".
    if (!settings.swfFolder.empty()) {
        // The page names the movie through the sub-folder; the movie should be there.
        std::string parent = fs::absolute(swfPath).parent_path().filename().string();
        std::string setting = settings.swfFolder;
        for (auto* t : {&parent, &setting})
            for (char& c : *t)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (parent != setting)
            result.warning = "There is an inconsistency which should be corrected. You indicated that the swf file "
                             "is contained in a sub-folder relative to the html file, yet that folder is not present "
                             "in the path you selected for the swf file.";
    }
    std::string problem;
    if (!CopyEmbedScriptFile(settings.embedMethod, pageFolder.string(), problem)) {
        result.problem = problem;
        return result;
    }
    // This name has to match the one CopyEmbedScriptFile has just used.
    result.written.push_back((pageFolder / (settings.embedMethod == 1 ? "AC_RunActiveContent.js" : "swfobject.js"))
                                 .string());
    const std::string page = BuildSwfHtmlPage(swfPath, settings, static_cast<int>(doc.m_MovieWidth),
                                              static_cast<int>(doc.m_MovieHeight), doc.GetBackgroundColor(), version);
    if (!WriteWholeText(pagePath, page, problem)) {
        result.problem = problem + "\nCould not create the file";
        return result;
    }
    result.written.push_back(pagePath);
    result.ok = true;
    return result;
}

// The folder for plays without a document setting: the stored one, else "play" in the application
// data folder. It is created when needed, and an empty return means failure.
std::string PlayFolder(std::string* problem)
{
    std::string folder;
    CRegistry().ReadString("Software\\Pellwick", "PlayFolder", folder);
    if (folder.empty() && !platform::AppDataFolder().empty())
        folder = (platform::AppDataFolder() / "play").string();
    std::error_code ec;
    // create_directories also answers false when there was nothing to create, so an existing
    // folder has to be recognised first.
    if (folder.empty() || (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec))) {
        if (problem)
            *problem = folder.empty() ? "no folder for the test movie" : "cannot make the play folder " + folder +
                                                                             ": " + ec.message();
        return {};
    }
    return folder;
}

// A working folder set in the document wins over the shared one. If it cannot be created the call
// fails, with no fallback to the shared folder.
std::string PlayFolder(const CZevDoc& doc, std::string* problem)
{
    const std::string& own = doc.m_Settings.m_WorkingFolder;
    if (own.empty())
        return PlayFolder(problem);
    std::string folder = platform::MapPath(own).string();
    // Trailing slashes go, but a lone "/" stays: "/tmp/play//" becomes "/tmp/play".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
        if (problem)
            *problem = "cannot make the play folder " + folder + ": " + ec.message();
        return {};
    }
    return folder;
}

// The folder is stored in absolute form, so it does not depend on the current directory later. If
// it cannot be made absolute, it is stored as given.
void SetPlayFolder(CZevDoc& doc, const fs::path& folder)
{
    std::error_code ec;
    const fs::path full = fs::absolute(folder, ec);
    doc.m_Settings.m_WorkingFolder = platform::StoredFolderOf(ec ? folder : full);
}

namespace {

// An empty name means PlayFolder failed and has already put its reason into the result. The paths
// then stay as they were.
bool TakePlayPathsIn(const std::string& folderName, PlayResult& result)
{
    if (folderName.empty())
        return false;
    const fs::path folder = folderName;
    result.moviePath = (folder / "~player.swf").string();
    result.pagePath = (folder / "~test.html").string();
    return true;
}

}  // namespace

bool TakePlayPaths(const CZevDoc& doc, PlayResult& result)
{
    return TakePlayPathsIn(PlayFolder(doc, &result.problem), result);
}

bool TakePlayPaths(PlayResult& result)
{
    return TakePlayPathsIn(PlayFolder(&result.problem), result);
}

namespace {

// May be empty after SetHtml5Player, so test it before each call; both play functions report an
// empty one as a problem.
Html5Player g_Html5Player = &PlayHtml5Page;

}  // namespace

void SetHtml5Player(Html5Player player)
{
    g_Html5Player = player;
}

int StyleSetting()
{
    // A running window knows the style the user chose; without one the
    // setting is read as start-up reads it (unset: the HTML5 style).
    if (const int shown = GetMainFrameState().m_SkillLevel)
        return shown;
    std::uint32_t style = kStyleHtml5KeyFrames;
    CRegistry().ReadDWord("Software\\Pellwick", "nSkillLevel", style);
    return CurrentStyleOf(static_cast<int>(style));
}

bool Html5StyleSetting()
{
    return IsHtml5Style(StyleSetting());
}

namespace {

// Compared by address and never dereferenced, so it does not keep the document alive or need it to
// be.
const CZevDoc* g_SwfPlayNext = nullptr;

}  // namespace

// Lasts until the next PlayInBrowser call, whichever document that call is for. RunPlayCommand
// neither reads nor clears it.
void PlayNextAsSwf(const CZevDoc& doc)
{
    g_SwfPlayNext = &doc;
}

// Plays the document with its own settings, through the HTML5 player or as an exported SWF with a
// test page. With open false the files are written and the result is ok without a browser
// starting.
PlayResult PlayInBrowser(CZevDoc& doc, bool open, const SwfExportOptions& options, bool ownView)
{
    PlayResult result;
    const bool swfAsked = g_SwfPlayNext == &doc;
    // Cleared before the first return, so the request is spent even if this play fails or concerns
    // another document.
    g_SwfPlayNext = nullptr;
    if (Html5StyleSetting() && !swfAsked) {
        if (g_Html5Player)
            return g_Html5Player(doc, open);
        result.problem = "HTML5 previews are not available in this build.";
        return result;
    }
    if (!TakePlayPaths(doc, result))
        return result;
    result.exported = ExportSwf(doc, result.moviePath, 0, 1, options);
    if (!result.exported.ok) {
        // Empty when ExportSwf has already shown the problem, so the caller must accept a failure
        // without text.
        result.problem = UntoldProblem(result.exported);
        return result;
    }
    const PageSettings settings = PageSettingsOf(doc);
    // A clip played alone has a page of its own, which leaves the movie's
    // loop, full-screen and viewport settings out.
    const bool clipAlone = options.testedClip && options.testedClip != doc.GetMovie() && result.exported.version <= 8;
    // A clip on its own gets the short page up to version 8. The same clip exported for version 9
    // gets the ordinary movie page.
    TestPageOptions pageOptions = clipAlone ? ClipTestPage() : BrowserTestPage(result.exported.version, false);
    pageOptions.swfPlayer = ownView;
    const std::string page = BuildTestPage(pageOptions, settings,
                                           static_cast<int>(doc.m_MovieWidth), static_cast<int>(doc.m_MovieHeight),
                                           doc.GetBackgroundColor());
    std::string problem;
    if (!WriteWholeText(result.pagePath, page, problem)) {
        result.problem = problem + "\nCould not create the file";
        return result;
    }
    return OpenWrittenPage(std::move(result), open);
}

// Plays with preloader, loop and full screen switched off, then restores them. A showPage of 0
// means a dialog shows the page in its own view, so no browser is opened.
PlayResult RunPlayCommand(CZevDoc& doc, int showPage, int scrollX, int scrollY, const SwfExportOptions& options)
{
    const int preloader = doc.m_HasPreloader, loop = doc.m_Loop, fullScreen = doc.m_AllowFullScreen;
    doc.m_HasPreloader = doc.m_Loop = doc.m_AllowFullScreen = 0;
    // The steps sit in a lambda so that each early return still comes back to the lines that
    // restore the three flags.
    const auto play = [&]() -> PlayResult {
        PlayResult result;
        if (Html5StyleSetting()) {
            if (!g_Html5Player) {
                result.problem = "HTML5 previews are not available in this build.";
                return result;
            }
            result = g_Html5Player(doc, showPage != 0);
            // The HTML5 player takes no scroll position, so its finished page is changed
            // afterwards, and only for a dialog's view with a positive offset. On the SWF route
            // the offsets go into the page as it is built.
            if (result.ok && showPage == 0 && (scrollX > 0 || scrollY > 0) &&
                !ScrollPageOnLoad(result.pagePath, scrollX, scrollY, result.problem))
                result.ok = false;
            return result;
        }
        if (!TakePlayPaths(doc, result))
            return result;
        SwfExportOptions exportOptions = options;
        exportOptions.absoluteMediaPaths = true;
        result.exported = ExportSwf(doc, result.moviePath, 0, 1, exportOptions);
        if (!result.exported.ok) {
            result.problem = UntoldProblem(result.exported);
            return result;
        }
        TestPageOptions pageOptions =
            BrowserTestPage(result.exported.version, true, std::max(0, scrollX), std::max(0, scrollY));
        // A page the dialog shows in its own web view plays through the program's player.
        pageOptions.swfPlayer = showPage == 0;
        const std::string page = BuildTestPage(pageOptions, PageSettingsOf(doc), static_cast<int>(doc.m_MovieWidth),
                                               static_cast<int>(doc.m_MovieHeight), doc.GetBackgroundColor());
        std::string problem;
        if (!WriteWholeText(result.pagePath, page, problem)) {
            result.problem = problem + "\nCould not create the file";
            return result;
        }
        return OpenWrittenPage(std::move(result), showPage != 0);
    };
    PlayResult result = play();
    doc.m_HasPreloader = preloader;
    doc.m_Loop = loop;
    doc.m_AllowFullScreen = fullScreen;
    return result;
}

// The common last step of a play, called once the page is on disk. It takes the result by value
// and returns it with ok set, or with the reason the opener failed.
PlayResult OpenWrittenPage(PlayResult result, bool open)
{
    if (open) {
        // The opener's verdict: a browser that does not start is said.
        std::string error;
        // Waits for the opener's status. 2 and 3 have their own messages, and any other value but
        // 0 is reported with the opener's error text, or with the number when there is no text.
        const int status = platform::ShellOpenAndWait(result.pagePath, &error);
        if (status == 2) {
            result.problem = "The following file was not found: " + fs::path(result.pagePath).filename().string();
            return result;
        }
        if (status == 3) {
            result.problem = "There is no application associated with this file extension.";
            return result;
        }
        if (status != 0) {
            result.problem = "The web browser could not be started to show " + result.pagePath +
                             (error.empty() ? " (the opener ended with status " + std::to_string(status) + ")."
                                            : ": " + error);
            return result;
        }
    }
    result.ok = true;
    return result;
}

std::string StandAlonePlayerSetting()
{
    std::string program;
    CRegistry().ReadString("Software\\Pellwick", "StandAlonePlayer", program);
    return program;
}

// Exports the movie and starts the user's player program on it. HTML5 styles and a missing program
// setting are turned away before anything is exported.
PlayResult PlayInStandAlonePlayer(CZevDoc& doc, const SwfExportOptions& options)
{
    PlayResult result;
    if (Html5StyleSetting()) {
        result.problem = "Stand-alone Flash player can't display Html5 animation. Use Play in Web Browser.";
        return result;
    }
    const std::string program = StandAlonePlayerSetting();
    if (program.empty()) {
        result.problem = "You do not have a stand-alone player. Name its program in the \"StandAlonePlayer\" setting.";
        return result;
    }
    // No page is needed here, so the folder is asked for directly and pagePath stays unset.
    const std::string folder = PlayFolder(doc, &result.problem);
    if (folder.empty())
        return result;
    result.moviePath = (fs::path(folder) / "~player.swf").string();
    result.exported = ExportSwf(doc, result.moviePath, 0, 1, options);
    if (!result.exported.ok) {
        result.problem = UntoldProblem(result.exported);
        return result;
    }
    std::string error;
    const pid_t child = platform::SpawnProcess({program, result.moviePath}, &error);
    if (child < 0) {
        result.problem = "the stand-alone player " + program + " could not be started: " + error;
        return result;
    }
    // Reaped when it ends; nobody waits for it.
    platform::WatchProcess(child, [](pid_t, int) {});
    // Tells that the player process was started, not that it could show the movie.
    result.ok = true;
    return result;
}

// The answers are read from the registry once, at the first call. Later calls return the same
// object by reference, so a change made by a caller is seen by the others but is not stored from
// here.
ResponsiveNotices& ResponsiveNoticeAnswers()
{
    static ResponsiveNotices answers = [] {
        ResponsiveNotices read;
        std::uint32_t value = 0;
        if (CRegistry().ReadDWord("Software\\Pellwick", "bDontResponsiveAgain", value))
            read.m_bDontResponsiveAgain = value != 0;
        value = 0;
        if (CRegistry().ReadDWord("Software\\Pellwick", "bDontResponsive2Again", value))
            read.m_bDontResponsive2Again = value != 0;
        return read;
    }();
    return answers;
}

}  // namespace publish
