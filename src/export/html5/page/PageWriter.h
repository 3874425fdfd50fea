// The HTML5 page of the open movie: the whole page, the script code alone
// (the separate script file) or a fragment to paste into a page of one's own.
#pragma once

#include <map>
#include <utility>
#include <string>
#include <vector>

class CZevDoc;

namespace html5 {

struct PageRequest {
    // The file to write; runtime files are listed for copying unless it is
    // a ".js" file.
    std::string pagePath;
    // Folder of the runtime, script and CSS files relative to the page.
    std::string scriptFolder;
    // A separate script file the page loads; empty for an inline script.
    std::string scriptFileName;
    std::string cssFileName;
    bool writeDocument = true;
    bool withPasteNotes = false;
    bool writeScriptCode = true;
    bool writeBody = true;
    bool writeHead = true;
    // The page Play in Web Browser shows: a browser without a canvas is told
    // where to choose another.
    bool preview = false;
};

// User-interface styles that shape the page.
enum class PageStyle { KeyFrames, MobilePages, Slideshow };

struct PageOutput {
    // The text written.
    std::string text;
    // Runtime files the page loads, by file name.
    std::vector<std::string> runtimeFiles;
    // Media files the page refers to: (file, name beside the page).
    std::vector<std::pair<std::string, std::string>> mediaFiles;
    // What the page cannot show yet, by kind, with counts.
    std::map<std::string, int> skipped;
    // The side style sheet of the CSS animations, written beside the page
    // (in the script folder) under the request's CSS file name.
    std::string cssText;
    // The typeface font scripts the page's 3D texts load, copied from the
    // program's "Typeface Fonts" folder into the script folder.
    std::vector<std::string> typefaceFonts;
    // The style libraries of the page's CSS and textillate effects, copied
    // from the program's "CSS3 Animation Effects" folder into the script
    // folder.
    std::vector<std::string> css3Files;
    // The page holds HTML5 3D texts.
    bool has3d = false;
    // The motion scripts taken out of the document because a page cannot
    // play them, one line each.
    std::vector<std::string> removedScripts;
};

// The element id of a jQuery Mobile page: its name without blanks.
std::string MakePageId(const std::string& name);

// The text of a page as the request asks for it.
PageOutput BuildHtml5Page(CZevDoc& doc, const PageRequest& request, PageStyle style);

// Writes the page; false with `problem` when the file cannot be written (it
// is then as it was).
bool WriteHtml5Page(CZevDoc& doc, const PageRequest& request, PageStyle style, PageOutput& output,
                    std::string& problem);

}  // namespace html5
