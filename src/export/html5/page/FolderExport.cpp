/*
 * Exports a movie as an HTML5 page into an existing folder and copies beside it what the page
 * needs. ExportHtml5ToFolder first builds the page, and its script when that is a file of its own,
 * in memory; it then checks the output paths and the runtime, media and font sources, and after
 * that it writes. The helpers share one FolderExportResult: a failing step fills in the problem
 * and the export returns early. Nothing is rolled back, so `written` tells what already lies on
 * disk. Two scoped objects keep the page's folder and the media names given out while the page is
 * built.
 */
#include "export/html5/page/FolderExport.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "document/ZevDoc.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/CssAnimations.h"
#include "export/html5/script/Text3d.h"
#include "media/MediaCheck.h"
#include "model/DocumentHost.h"
#include "model/effect/EffectFactory.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace html5 {

namespace {

// 67,108,864 bytes (64 MiB), the limit for reading one runtime file into memory. Media have their
// own, larger limit in ReadMediaCopy.
constexpr std::size_t kRuntimeFileLimit = 64u << 20;

// The subfolder name is one plain folder name.
bool IsPlainFolderName(const std::string& name)
{
    // The name is joined to the page's folder and also goes into the page as its script folder, so
    // it has to be exactly one level: "js" passes, while "", "..", "a/b" and "a\b" do not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Copies by reading the whole file into memory and writing it out again. On false, `problem` holds
// the reason without the file's name, which the caller puts in front.
bool CopyRuntimeFile(const fs::path& from, const fs::path& to, std::string& problem)
{
    std::string bytes;
    if (!platform::ReadRegularFile(from, bytes, kRuntimeFileLimit, problem))
        return false;
    int error = 0;
    if (platform::WriteWholeFile(to, bytes, &error) != platform::WriteFailure::None) {
        // What OutputProblem finds wrong with the target path comes first; when it finds nothing,
        // the system's text for the error number is used.
        problem = platform::OutputProblem(to);
        if (problem.empty())
            problem = std::error_code(error, std::generic_category()).message();
        return false;
    }
    return true;
}

// `from` must not be empty: an empty pattern is found at every position and the loop would not
// end.
void ReplaceEvery(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A 3D scene keeps its size; a responsive page shows the page in a frame
// that keeps the movie's proportions.
bool WriteIframePage(const CZevDoc& doc, const fs::path& page, FolderExportResult& result)
{
    // The page is made from a template in the program folder, in which two placeholders are filled
    // in.
    const fs::path source = platform::ProgramFolder() / "Bin" / "Responsive" / "iframe_3d_responsive.html";
    std::string text, problem;
    if (!platform::ReadRegularFile(source, text, 1u << 20, problem)) {
        result.problem = "Could not open the file " + source.string() + (problem.empty() ? "" : ": " + problem);
        return false;
    }
    const auto w = static_cast<unsigned>(doc.m_MovieWidth), h = static_cast<unsigned>(doc.m_MovieHeight);
    // Height as a whole percentage of the width, rounded down: a movie of 800 by 600 gives 600 *
    // 100 / 800 = 75. A width of 0 gives 0 instead of a division by zero.
    ReplaceEvery(text, "#paddingbottom", std::to_string(w ? h * 100 / w : 0));
    // The bare file name is enough as the address, because the iframe page is written into the
    // same folder as the page it shows.
    ReplaceEvery(text, "#iframeurl", HtmlEscape(UrlPath(page.filename().string())));
    std::erase(text, '\n');
    // "movie.html" becomes "movie_iframe.html" in the same folder.
    const fs::path iframe = page.parent_path() / (page.stem().string() + "_iframe" + page.extension().string());
    int error = 0;
    if (platform::WriteWholeFile(iframe, text, &error) != platform::WriteFailure::None) {
        result.problem = CreateFailure(iframe, std::error_code(error, std::generic_category()).message());
        return false;
    }
    result.written.push_back(iframe.string());
    result.message += "\r\n\r\nThe movie contains a 3D effect and the export setting was set for responsive design. "
                      "In order to get a responsive web page, the movie has to be displayed using an iframe.\r\n\r\n"
                      "A separate html file with _iframe appended to the name has been exported with an iframe.\r\n\r\n"
                      "Unfortunately, this solution has the problem that the animation doesn't respond to browser zoom.";
    return true;
}

bool HasExtensionOf(const std::string& path, std::initializer_list<const char*> extensions)
{
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const char* extension) { return render::HasImageExtension(path, extension); });
}

// Why `bytes`, read from `source`, are not the medium the page takes the
// file `target` for; empty when they are.
std::string MediumProblem(const std::string& source, const std::string& target, const std::string& bytes)
{
    // The extension of the target decides the check, not that of the source, since the page refers
    // to the file by its target name. Sounds and videos are checked through the file at `source`;
    // pictures are decoded from `bytes`.
    if (HasExtensionOf(target, {"mp3", "wav", "ogg"}))
        return media::SoundFileProblem(source);
    if (HasExtensionOf(target, {"mp4", "ogv", "webm", "3gp"}))
        return media::VideoFileProblem(source);
    // Every other medium of a page is a picture.
    render::Image image;
    const int code = render::DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image,
                                         render::HasImageExtension(target, "tga"));
    if (code == render::kImageOk)
        return {};
    // An empty string means success to the caller, so a decoder error without a message of its own
    // needs this substitute text.
    const std::string message = render::ImageResultMessage(code, source);
    return message.empty() ? "it is no picture that can be read" : message;
}

// True when `source` lies in the document's folder or below it; a new
// document has no folder, and so nothing outside it.
bool InDocumentFolder(const std::string& source)
{
    // Both paths are made canonical before they are compared, so links and ".." parts do not
    // mislead the test. With the folder /a/doc, the file /a/doc/img/x.png gives "img/x.png" and is
    // inside, while /a/x.png gives "../x.png" and is outside. Paths with different roots, such as
    // two drives, have no relative path and count as outside.
    const std::string stored = GetDocumentHost().GetDocFolder();
    if (stored.empty())
        return true;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(platform::MapPath(stored), ec);
    const fs::path file = fs::weakly_canonical(source, ec);
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

// Reads and checks but does not write the copy: the caller writes `bytes` when this returns true
// and `same` is false.
bool ReadMediaCopy(const std::string& source, const std::string& target, std::string& bytes, bool& same,
                   FolderExportResult& result)
{
    std::error_code ec;
    // A target that does not exist yet makes equivalent report an error through `ec` and return
    // false, which is the ordinary case of a first copy.
    same = fs::equivalent(source, target, ec);
    if (same)
        return true;
    std::string problem;
    if (!platform::ReadRegularFile(source, bytes, 512u << 20, problem)) {
        result.problem = MissingMediaProblem(source, problem);
        return false;
    }
    // The check needs the bytes just read, and on failure they are cleared, so the caller is not
    // left holding content that was refused.
    if (problem = MediumProblem(source, target, bytes); !problem.empty()) {
        result.problem = "cannot copy " + source + " beside the page: " + problem;
        bytes.clear();
        return false;
    }
    std::vector<std::string>& outside = result.outside;
    // A source can come up more than once, so it is looked for first and listed a single time.
    if (!InDocumentFolder(source) && std::find(outside.begin(), outside.end(), source) == outside.end())
        outside.push_back(source);
    // A media name may hold subfolders, as in "img/a.png". An error here is not reported at this
    // point; the caller's write into the missing folder fails and tells it.
    fs::create_directories(fs::path(target).parent_path(), ec);
    return true;
}

std::string MissingMediaProblem(const std::string& source, const std::string& why)
{
    return "media file not found: " + source + (why.empty() ? "" : " (" + why + ")");
}

std::string RuntimeSubfolder(const std::string& name)
{
    // The table is built once, on the first call. A name it does not list yields "", which means
    // the file lies directly in the runtime folder. A key may contain a path, as
    // "images/ajax-loader.gif" does.
    static const std::map<std::string, std::string> kFolders = {
        {"threeX.min.js", "ThreeJS"},         {"Detector.js", "ThreeJS"},
        {"Tween.js", "ThreeJS"},              {"RequestAnimationFrame.js", "ThreeJS"},
        {"easeljs.min.js", "CreateJS"},       {"tweenx.min.js", "CreateJS"},
        {"movieclip.min.js", "CreateJS"},     {"vornjs.min.js", "CreateJS"},
        {"preloadjs.min.js", "CreateJS"},     {"preloader.min.js", "CreateJS"},
        {"slideshow.min.js", "CreateJS"},     {"jquery.mobile-1.4.3.min.css", "JQuery"},
        {"jquery.min.js", "JQuery"},          {"jquery.mobile-1.4.3.min.js", "JQuery"},
        {"jquery.lettering.js", "JQuery"},    {"jquery.textillate.js", "JQuery"},
        {"images/ajax-loader.gif", "JQuery"}, {"jssor.slider.min.js", "Jssor"},
        {"jssor.slider.mini.js", "Jssor"},
    };
    const auto found = kFolders.find(name);
    return found == kFolders.end() ? std::string() : found->second;
}

fs::path RuntimeSource(const std::string& name)
{
    // The slider's loading picture lies with its other pictures.
    if (name == "loading5.gif")
        return platform::ProgramFolder() / "Bin" / "Jssor" / "loading gifs" / name;
    // "jquery.min.js" is looked for in the JQuery subfolder, while a name without a table entry is
    // looked for in the runtime folder itself.
    const std::string folder = RuntimeSubfolder(name);
    return folder.empty() ? fs::path(RuntimeFolder()) / name : fs::path(RuntimeFolder()) / folder / name;
}

// Adds to `missing` and `problem` without clearing them, so the result should come in with both
// empty: a name left in `missing` makes this return false even when the files are there.
bool CheckRuntimeFiles(const std::vector<std::string>& names, FolderExportResult& result)
{
    for (const std::string& name : names) {
        std::error_code ec;
        if (!fs::is_regular_file(RuntimeSource(name), ec))
            result.missing.push_back(name);
    }
    if (result.missing.empty())
        return true;
    // Every file the page would lack is named, not only the first.
    for (const std::string& name : result.missing) {
        std::string folder = RuntimeSubfolder(name);
        if (folder == "Jssor")
            folder = "jssor";  // as the slider's message has always spelt it
        // For "jquery.min.js" this gives "Can't find jquery.min.js in Javascripts for HTML\JQuery
        // folder."; the message for tweenx.min.js ends without the full stop.
        std::string told = "Can't find " + name + " in Javascripts for HTML" + (folder.empty() ? "" : "\\" + folder) +
                           " folder" + (name == "tweenx.min.js" ? "" : ".");
        if (name == "loading5.gif")
            told = "Can't find loading5.gif in bin\\jssor\\loading gifs folder.";
        // Several missing files give one line each, with no line break before the first.
        result.problem += (result.problem.empty() ? "" : "\n") + told;
    }
    return false;
}

std::string CreateFailure(const fs::path& path, const std::string& reason)
{
    return path.string() + ": " + reason + "\nCould not create the file";
}

std::string RuntimeFolder() { return (platform::ProgramFolder() / "Javascripts for HTML").string(); }

// `ok` turns true only at the very end, so every early return reports a failure. The document is
// not const because building the page may take motion scripts out of it, and that is not undone
// when a later step fails.
FolderExportResult ExportHtml5ToFolder(CZevDoc& doc, const std::string& pagePath, PageStyle style, bool preview,
                                       const std::string& scriptName)
{
    // A definition the page reads several times is told wrong once.
    const DefinitionErrorsTold told;
    FolderExportResult result;
    const fs::path page(pagePath);
    // A bare name like "movie.html" has no parent path; "." then stands for the current folder, so
    // the tests and joins below have something to work on.
    fs::path folder = page.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        result.problem = "the folder " + folder.string() + " does not exist";
        return result;
    }

    const CDocumentSettings& s = doc.m_Settings;
    std::string subdir;
    // Both the switch and a name are needed; otherwise `subdir` stays empty and the scripts go
    // into the page's own folder.
    if (s.m_nHtml5UseSubdir == 1 && !s.m_sHtml5Subdir.empty()) {
        if (!IsPlainFolderName(s.m_sHtml5Subdir)) {
            result.problem = "the script subfolder \"" + s.m_sHtml5Subdir + "\" is not a plain folder name";
            return result;
        }
        subdir = s.m_sHtml5Subdir;
        // A folder that already exists is no error here. The second test catches a name that is
        // taken by something other than a folder. The subfolder stays on disk when a later step
        // fails.
        fs::create_directory(folder / subdir, ec);
        if (ec || !fs::is_directory(folder / subdir)) {
            result.problem = "Couldn't create subdirectory";
            result.noSubfolder = true;
            return result;
        }
    }
    const fs::path scriptDir = subdir.empty() ? folder : folder / subdir;
    // For "movie.html" and no script name, the title is "movie", which gives movie.js and
    // movie.css. The names put into the requests and the files written below both come from it, so
    // they have to change together.
    const std::string title = scriptName.empty() ? page.stem().string() : scriptName;

    // The page and its script are built first: the runtime files they name
    // are then copied, and nothing is written when a page cannot be.
    std::vector<std::pair<fs::path, PageOutput>> outputs;
    // Both objects must exist before the first BuildHtml5Page call and outlive the last one.
    // NameFor then gives a source the same name in the script and in the page, and can compare it
    // with files already in the folder.
    const ScopedPageFolder pageFolder(folder.string());
    const ScopedFlatMediaNames flatNames;
    // With a separate script the document is built twice, once for the code alone and once for the
    // page without it. The script goes into `outputs` first, and so it is also written before the
    // page.
    if (s.m_bLoadJavascript) {
        PageRequest script;
        script.pagePath = (scriptDir / (title + ".js")).string();
        script.scriptFileName = title + ".js";
        script.writeDocument = script.writeBody = script.writeHead = false;
        script.writeScriptCode = true;
        PageRequest html;
        html.pagePath = pagePath;
        html.preview = preview;
        html.scriptFolder = subdir;
        html.scriptFileName = title + ".js";
        html.cssFileName = title + ".css";
        html.writeScriptCode = false;
        outputs.emplace_back(script.pagePath, BuildHtml5Page(doc, script, style));
        outputs.emplace_back(html.pagePath, BuildHtml5Page(doc, html, style));
    } else {
        PageRequest html;
        html.pagePath = pagePath;
        html.preview = preview;
        html.scriptFolder = subdir;
        html.cssFileName = title + ".css";
        outputs.emplace_back(html.pagePath, BuildHtml5Page(doc, html, style));
    }
    // The document has lost them whether or not the page is written.
    for (const auto& [path, output] : outputs)
        result.removedScripts.insert(result.removedScripts.end(), output.removedScripts.begin(),
                                     output.removedScripts.end());
    // The page's own path and that of the separate script go through different checks, and both
    // are done before the first file is written.
    for (const auto& [path, output] : outputs) {
        const std::string problem =
            path == page ? platform::OutputProblem(path) : platform::SideFileProblem(path);
        if (!problem.empty()) {
            result.problem = CreateFailure(path, problem);
            return result;
        }
    }

    std::set<std::string> runtime;
    for (const auto& [path, output] : outputs) {
        runtime.insert(output.runtimeFiles.begin(), output.runtimeFiles.end());
        // The larger count is taken, not the sum, because the script and the page come from the
        // same document: 3 skipped in each is told as 3, not 6.
        for (const auto& [kind, count] : output.skipped)
            result.skipped[kind] = std::max(result.skipped[kind], count);
    }
    // A name becomes a path below the script folder, so one that is absolute or contains a ".."
    // part is dropped before it is looked up or copied.
    std::erase_if(runtime, [](const std::string& name) { return !MediaNameProblem(name).empty(); });
    if (!CheckRuntimeFiles({runtime.begin(), runtime.end()}, result))
        return result;
    // Every media file is there before anything is written.
    for (const auto& [path, output] : outputs)
        for (const auto& [source, name] : output.mediaFiles)
            if (MediaNameProblem(name).empty() && !fs::is_regular_file(source, ec)) {
                result.problem = MissingMediaProblem(source, "");
                return result;
            }
    // A vector with a search instead of a set, because the order in which the page names the files
    // has to survive; a set would sort them.
    std::vector<std::string> css3;
    for (const auto& [path, output] : outputs)
        for (const std::string& file : output.css3Files)
            if (MediaNameProblem(file).empty() && std::find(css3.begin(), css3.end(), file) == css3.end())
                css3.push_back(file);
    // The 3D texts' fonts beside the runtime; a font gone fails the export
    // before anything is written.
    std::vector<std::string> fonts;
    bool has3d = false;
    for (const auto& [path, output] : outputs) {
        has3d = has3d || output.has3d;
        for (const std::string& font : output.typefaceFonts)
            if (std::find(fonts.begin(), fonts.end(), font) == fonts.end())
                fonts.push_back(font);
    }
    std::erase_if(fonts, [](const std::string& name) { return !MediaNameProblem(name).empty(); });
    for (const std::string& font : fonts)
        if (!fs::is_regular_file(platform::ProgramFolder() / "Typeface Fonts" / font, ec)) {
            result.problem = "Can't find " + font + " in Typeface Fonts folder.";
            return result;
        }
    fs::create_directories(scriptDir, ec);
    const fs::path from = RuntimeFolder();
    for (const std::string& name : runtime) {
        std::string problem;
        // The library's own subfolder is not repeated in the export, but a path within the name
        // is: "images/ajax-loader.gif" comes from JQuery and lands in "images" below the script
        // folder, which has to be made first.
        fs::create_directories((scriptDir / name).parent_path(), ec);
        if (!CopyRuntimeFile(RuntimeSource(name), scriptDir / name, problem)) {
            result.problem = "cannot copy " + name + ": " + problem;
            return result;
        }
        result.written.push_back((scriptDir / name).string());
    }
    // The published libraries go with their licences.
    if (!runtime.empty() && fs::is_regular_file(from / "LICENSES.txt", ec)) {
        std::string problem;
        if (!CopyRuntimeFile(from / "LICENSES.txt", scriptDir / "LICENSES.txt", problem)) {
            result.problem = "cannot copy LICENSES.txt: " + problem;
            return result;
        }
        result.written.push_back((scriptDir / "LICENSES.txt").string());
    }
    // The side style sheet of the page's CSS animations, before the effects
    // it names: the page is no use without it.
    for (const auto& [path, output] : outputs) {
        // An output without CSS text makes no sheet, so a page without such animations gets no
        // empty file.
        if (output.cssText.empty())
            continue;
        const fs::path css = scriptDir / (title + ".css");
        int error = 0;
        if (platform::WriteWholeFile(css, output.cssText, &error) != platform::WriteFailure::None) {
            result.problem = CreateFailure(css, std::error_code(error, std::generic_category()).message());
            return result;
        }
        result.written.push_back(css.string());
    }
    // The effects' style libraries in the page's order; one gone ends the
    // export there, the ones before it copied.
    if (std::string problem; !CopyCss3AnimationFiles(folder.string(), subdir, css3, result.written, problem)) {
        result.problem = problem;
        return result;
    }
    if (std::string problem; !CopyTypefaceFontFiles(folder.string(), subdir, fonts, result.written, problem)) {
        result.problem = problem;
        return result;
    }

    // The media the page plays, beside it under their names in the page.
    std::set<std::string> copied;
    for (const auto& [path, output] : outputs)
        for (const auto& [source, name] : output.mediaFiles) {
            // The script and the page can both list the same medium; the set lets each target name
            // through once. A name refused by MediaNameProblem was also left out of the existence
            // check above.
            if (!copied.insert(name).second || !MediaNameProblem(name).empty())
                continue;
            const fs::path target = folder / name;
            std::string bytes;
            bool same = false;
            if (!ReadMediaCopy(source, target.string(), bytes, same, result))
                return result;
            // The medium already lies where the page expects it. `bytes` is empty in this case, so
            // writing would wipe out the source file.
            if (same)
                continue;
            if (platform::WriteWholeFile(target, bytes) != platform::WriteFailure::None) {
                result.problem = "cannot copy " + source + " to " + target.string();
                return result;
            }
            result.written.push_back(target.string());
        }
    // Reached only when the runtime files, fonts and media are in place, so a failed copy does not
    // leave a newly written page that lacks them.
    for (const auto& [path, output] : outputs) {
        int error = 0;
        if (platform::WriteWholeFile(path, output.text, &error) != platform::WriteFailure::None) {
            result.problem = CreateFailure(path, std::error_code(error, std::generic_category()).message());
            return result;
        }
        result.written.push_back(path.string());
    }

    // Assigned before WriteIframePage runs, because that appends its own paragraph to the message.
    result.message = "The project image/sound/video files have been copied\r\n"
                     "to the same folder with the Html5 file you just saved\r\n";
    result.message += subdir.empty() ? "as well as the javascript and css files."
                                     : "and the javascript and css files are in subdirectory " + subdir + ".";
    // Needs both a 3D effect and the responsive setting. If the iframe page fails, the export
    // counts as failed although the page itself is already written and listed.
    if (has3d && s.m_bCanvasResponsive && !WriteIframePage(doc, page, result))
        return result;
    result.ok = true;
    return result;
}

}  // namespace html5
