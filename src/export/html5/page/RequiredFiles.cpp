#include "export/html5/page/RequiredFiles.h"

#include <algorithm>
#include <filesystem>

#include "document/ZevDoc.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/slider/SliderPage.h"

namespace html5 {

namespace {

// Where a runtime file stands in the list: the display runtime, the 3D
// scripts, then the rest; the jQuery files come after the media.
int ListRank(const std::string& name)
{
    static const char* const order[] = {"easeljs.min.js",   "tweenx.min.js", "movieclip.min.js",
                                        "preloadjs.min.js", "preloader.min.js", "slideshow.min.js",
                                        "vornjs.min.js",    "threeX.min.js", "Detector.js",
                                        "Tween.js",         "RequestAnimationFrame.js"};
    const auto at = std::find(std::begin(order), std::end(order), name);
    return static_cast<int>(at - std::begin(order));
}

bool IsJQueryFile(const std::string& name) { return name.starts_with("jquery") || name.starts_with("images/"); }

}  // namespace

std::vector<std::string> ListRequiredFiles(CZevDoc& doc, const std::string& subfolder, PageStyle style)
{
    if (style == PageStyle::Slideshow)
        return ListSlideshowFiles(doc, subfolder);
    // The page's own part names the runtime and the media; its script part
    // would take motion scripts a page cannot play out of the document.
    PageRequest request;
    request.pagePath = "page.html";
    request.scriptFolder = subfolder;
    request.scriptFileName = "page.js";
    request.cssFileName = "page.css";
    request.writeScriptCode = false;
    const PageOutput output = BuildHtml5Page(doc, request, style);
    const std::string prefix = subfolder.empty() ? std::string() : subfolder + "/";
    std::vector<std::string> lines;
    const auto add = [&lines](std::string line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(std::move(line));
    };
    std::vector<std::string> runtime, jquery;
    for (const std::string& name : output.runtimeFiles)
        (IsJQueryFile(name) ? jquery : runtime).push_back(name);
    std::stable_sort(runtime.begin(), runtime.end(),
                     [](const std::string& a, const std::string& b) { return ListRank(a) < ListRank(b); });
    for (const std::string& name : runtime)
        add(prefix + name + " ");
    // The published libraries go with their licences.
    if (!output.runtimeFiles.empty() && std::filesystem::is_regular_file(std::filesystem::path(RuntimeFolder()) / "LICENSES.txt"))
        add(prefix + "LICENSES.txt ");
    for (const std::string& file : output.css3Files)
        add(prefix + file + " ");
    for (const std::string& font : output.typefaceFonts)
        add(prefix + font + " ");
    for (const auto& [source, name] : output.mediaFiles)
        add(name);
    for (const std::string& name : jquery)
        add(prefix + name + " ");
    return lines;
}

}  // namespace html5
