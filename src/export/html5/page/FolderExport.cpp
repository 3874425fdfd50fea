#include "export/html5/page/FolderExport.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "document/ZevDoc.h"
#include "export/html5/page/MediaNames.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace html5 {

namespace {

constexpr std::size_t kRuntimeFileLimit = 64u << 20;

// The subfolder name is one plain folder name.
bool IsPlainFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

bool CopyRuntimeFile(const fs::path& from, const fs::path& to, std::string& problem)
{
    std::string bytes;
    if (!platform::ReadRegularFile(from, bytes, kRuntimeFileLimit, problem))
        return false;
    int error = 0;
    if (platform::WriteWholeFile(to, bytes, &error) != platform::WriteFailure::None) {
        problem = platform::OutputProblem(to);
        if (problem.empty())
            problem = std::error_code(error, std::generic_category()).message();
        return false;
    }
    return true;
}

}  // namespace

bool ReadMediaCopy(const std::string& source, const std::string& target, std::string& bytes,
                   FolderExportResult& result)
{
    std::error_code ec;
    if (fs::equivalent(source, target, ec))
        return false;
    std::string problem;
    if (!platform::ReadRegularFile(source, bytes, 512u << 20, problem)) {
        ++result.skipped["media file not found: " + source];
        return false;
    }
    fs::create_directories(fs::path(target).parent_path(), ec);
    return true;
}

std::string RuntimeFolder() { return (platform::ProgramFolder() / "Javascripts for HTML").string(); }

FolderExportResult ExportHtml5ToFolder(CZevDoc& doc, const std::string& pagePath, PageStyle style)
{
    FolderExportResult result;
    const fs::path page(pagePath);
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
    if (s.m_nHtml5UseSubdir == 1 && !s.m_sHtml5Subdir.empty()) {
        if (!IsPlainFolderName(s.m_sHtml5Subdir)) {
            result.problem = "the script subfolder \"" + s.m_sHtml5Subdir + "\" is not a plain folder name";
            return result;
        }
        subdir = s.m_sHtml5Subdir;
        fs::create_directory(folder / subdir, ec);
        if (ec || !fs::is_directory(folder / subdir)) {
            result.problem = "Couldn't create subdirectory " + (folder / subdir).string();
            return result;
        }
    }
    const fs::path scriptDir = subdir.empty() ? folder : folder / subdir;
    const std::string title = page.stem().string();

    // The page and its script are built first: the runtime files they name
    // are then copied, and nothing is written when a page cannot be.
    std::vector<std::pair<fs::path, PageOutput>> outputs;
    if (s.m_bLoadJavascript) {
        PageRequest script;
        script.pagePath = (scriptDir / (title + ".js")).string();
        script.scriptFileName = title + ".js";
        script.writeDocument = script.writeBody = script.writeHead = false;
        script.writeScriptCode = true;
        PageRequest html;
        html.pagePath = pagePath;
        html.scriptFolder = subdir;
        html.scriptFileName = title + ".js";
        html.cssFileName = title + ".css";
        html.writeScriptCode = false;
        outputs.emplace_back(script.pagePath, BuildHtml5Page(doc, script, style));
        outputs.emplace_back(html.pagePath, BuildHtml5Page(doc, html, style));
    } else {
        PageRequest html;
        html.pagePath = pagePath;
        html.scriptFolder = subdir;
        html.cssFileName = title + ".css";
        outputs.emplace_back(html.pagePath, BuildHtml5Page(doc, html, style));
    }
    for (const auto& [path, output] : outputs) {
        const std::string problem = platform::OutputProblem(path);
        if (!problem.empty()) {
            result.problem = "cannot write " + path.string() + ": " + problem;
            return result;
        }
    }

    std::set<std::string> runtime;
    for (const auto& [path, output] : outputs) {
        runtime.insert(output.runtimeFiles.begin(), output.runtimeFiles.end());
        for (const auto& [kind, count] : output.skipped)
            result.skipped[kind] = std::max(result.skipped[kind], count);
    }
    const fs::path from = RuntimeFolder();
    for (const std::string& name : runtime) {
        if (!MediaNameProblem(name).empty())
            continue;
        std::string problem;
        if (!fs::is_regular_file(from / name, ec)) {
            result.missing.push_back(name);
            continue;
        }
        fs::create_directories((scriptDir / name).parent_path(), ec);
        if (!CopyRuntimeFile(from / name, scriptDir / name, problem)) {
            result.problem = "cannot copy " + name + ": " + problem;
            return result;
        }
        result.written.push_back((scriptDir / name).string());
    }

    // The media the page plays, beside it under their names in the page.
    std::set<std::string> copied;
    for (const auto& [path, output] : outputs)
        for (const auto& [source, name] : output.mediaFiles) {
            if (!copied.insert(name).second || !MediaNameProblem(name).empty())
                continue;
            const fs::path target = folder / name;
            std::string bytes;
            if (!ReadMediaCopy(source, target.string(), bytes, result))
                continue;
            if (platform::WriteWholeFile(target, bytes) != platform::WriteFailure::None) {
                result.problem = "cannot copy " + source + " to " + target.string();
                return result;
            }
            result.written.push_back(target.string());
        }
    for (const auto& [path, output] : outputs) {
        int error = 0;
        if (platform::WriteWholeFile(path, output.text, &error) != platform::WriteFailure::None) {
            result.problem = "Could not create the file " + path.string() + ": " +
                             std::error_code(error, std::generic_category()).message();
            return result;
        }
        result.written.push_back(path.string());
        // The side style sheet of the page's CSS animations.
        if (!output.cssText.empty()) {
            const fs::path css = scriptDir / (title + ".css");
            if (platform::WriteWholeFile(css, output.cssText, &error) != platform::WriteFailure::None) {
                result.problem = "Could not create the file " + css.string() + ": " +
                                 std::error_code(error, std::generic_category()).message();
                return result;
            }
            result.written.push_back(css.string());
        }
    }

    result.message = "The project image/sound/video files have been copied\r\n"
                     "to the same folder with the Html5 file you just saved\r\n";
    result.message += subdir.empty() ? "as well as the javascript and css files."
                                     : "and the javascript and css files are in subdirectory " + subdir + ".";
    result.ok = true;
    return result;
}

}  // namespace html5
