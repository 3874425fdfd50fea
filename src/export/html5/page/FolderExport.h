// Export of the movie as an HTML5 page into a folder: the optional script
// subfolder, the runtime files, the page and its separate script file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "export/html5/page/PageWriter.h"

class CZevDoc;

namespace html5 {

struct FolderExportResult {
    bool ok = false;
    // Why nothing (more) was written, when the export failed.
    std::string problem;
    // The script subfolder could not be made (the problem names it).
    bool noSubfolder = false;
    // What the user is told when it succeeded.
    std::string message;
    // Every file written or copied.
    std::vector<std::string> written;
    // Runtime files missing from the program folder (the export failed).
    std::vector<std::string> missing;
    std::map<std::string, int> skipped;
    // Media copied from outside the document's folder, as read.
    std::vector<std::string> outside;
    // Motion scripts taken out of the document (see PageOutput).
    std::vector<std::string> removedScripts;
};

// The program's "Javascripts for HTML" folder.
std::string RuntimeFolder();
// The runtime folder's sub-folder that holds a library ("" for the folder
// itself), and where the file lies.
std::string RuntimeSubfolder(const std::string& name);
std::filesystem::path RuntimeSource(const std::string& name);
// A page file that cannot be made: its path and the system's reason, then
// the standard line.
std::string CreateFailure(const std::filesystem::path& path, const std::string& reason);

// Reads a media file to be copied to `target` beside the page, whose folder
// is created; `same` (and nothing read) when it is the target itself. False,
// with the problem in the result, when it cannot be read or is not what the
// target's name makes it (a sound, a video, else a picture) and does not
// decode as one: a page without its pictures and sounds is no export, and a
// file of any other kind is not for the page's folder. One outside the
// document's folder is listed in the result's `outside`.
bool ReadMediaCopy(const std::string& source, const std::string& target, std::string& bytes, bool& same,
                   FolderExportResult& result);
std::string MissingMediaProblem(const std::string& source, const std::string& why);
// True when every named file is in the runtime folder; else false with the
// missing ones and the problem in the result.
bool CheckRuntimeFiles(const std::vector<std::string>& names, FolderExportResult& result);

// `preview`: the page the program's own Play shows (see PageRequest).
// `scriptName`: the name, without extension, of the page's script and style
// sheet; the page's own name when empty. The runtime files come first, then
// the style sheet, its effect files and fonts, the media, and the script and
// page last: a sheet that cannot be written stops the export before its
// effects and the media are copied.
FolderExportResult ExportHtml5ToFolder(CZevDoc& doc, const std::string& pagePath, PageStyle style,
                                       bool preview = false, const std::string& scriptName = {});

}  // namespace html5
