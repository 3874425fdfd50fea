#include "publish/SwfPreviewPage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "common/PlayingPage.h"
#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/process/Process.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"
#include "resource.h"

namespace publish {

namespace {

// A path as the text of a JavaScript string in the page.
std::string ScriptString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += static_cast<char>(c);
        else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
            static const char* digits = "0123456789abcdef";
            out += "\\u00";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// "#rrggbb" of a colour with red in the low byte.
std::string CssColour(unsigned colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

}  // namespace

std::string SwfPlayerLoader() {
    const std::filesystem::path ruffle = platform::ProgramFolder() / "Ruffle";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruffle / "ruffle.js", ec))
        return {};
    // The player is reached with the page's own scheme, so that the web
    // view serves it with its types.
    const std::string folder = ScriptString(ruffle.string() + "/");
    return "<script>\nvar base = location.protocol + \"//\" + encodeURI(" + folder + ");\n"
           "window.RufflePlayer = window.RufflePlayer || {};\n"
           "window.RufflePlayer.config = { publicPath: base, autoplay: \"on\", unmuteOverlay: \"hidden\",\n"
           "  splashScreen: false, letterbox: \"off\", contextMenu: \"off\", allowNetworking: \"none\",\n"
           "  warnOnUnsupportedContent: false, showSwfDownload: false };\n"
           "document.write('<script src=\"' + base + 'ruffle.js\"><\\/script>');\n"
           // The page says it plays once a player has its movie and a few
           // frames of the page have been drawn since, the first of the
           // movie's among them: the windows showing it wait for that title.
           "window.addEventListener(\"loadeddata\", function (e) {\n"
           "  if (!e.target.tagName || e.target.tagName.indexOf(\"RUFFLE-\") != 0) return;\n"
           "  var frames = 12;\n"
           "  (function next() {\n"
           "    if (--frames > 0) requestAnimationFrame(next);\n"
           "    else document.title = " +
           ScriptString(std::string(common::kMoviePlayingTitle)) + ";\n  })();\n}, true);\n</script>\n";
}

bool WriteSwfPreviewPage(const std::string& page, const std::string& movie, int width, int height,
                         std::string* problem) {
    return WriteSwfPreviewPage(page, movie, width, height, PreviewPageLook{}, problem);
}

bool WriteSwfPreviewPage(const std::string& page, const std::string& movie, int width, int height,
                         const PreviewPageLook& look, std::string* problem) {
    const std::string loader = SwfPlayerLoader();
    if (loader.empty()) {
        if (problem)
            *problem = "the SWF player of the previews is missing (" +
                       (platform::ProgramFolder() / "Ruffle" / "ruffle.js").string() + ")";
        return false;
    }
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>SWF preview</title>\n"
        << "<style>body { margin: 0; background: " << CssColour(look.background)
        << "; } ruffle-player { display: block; margin: " << std::max(look.marginTop, 0) << "px 0 0 "
        << std::max(look.marginLeft, 0) << "px; }</style>\n"
        << loader << "</head>\n<body>\n"
        << "<div id=\"stage\"></div>\n<script>\n"
        << "window.addEventListener(\"load\", async function () {\n"
        << "  var player = window.RufflePlayer.newest().createPlayer();\n"
        << "  player.style.width = \"" << width << "px\";\n"
        << "  player.style.height = \"" << height << "px\";\n"
        << "  document.getElementById(\"stage\").appendChild(player);\n"
        << "  while (!player.ruffle) await new Promise(function (ok) { setTimeout(ok, 10); });\n"
        << "  player.ruffle().load({ url: location.protocol + \"//\" + encodeURI(" << ScriptString(movie)
        << ") }).catch(function (e) {\n    document.title = " << ScriptString(std::string(common::kMovieFailedTitle))
        << " + e; });\n"
        << "});\n";
    // A movie larger than the view is shown from its middle.
    if (look.scrollLeft > 0 || look.scrollTop > 0)
        out << "window.addEventListener(\"load\", function () { window.scrollTo(" << std::max(look.scrollLeft, 0)
            << ", " << std::max(look.scrollTop, 0) << "); });\n";
    out << "</script>\n</body>\n</html>\n";
    int error = 0;
    if (platform::WriteWholeFile(page, out.str(), &error) != platform::WriteFailure::None) {
        // The system's reason, for the path the user may have to free.
        if (problem)
            *problem = platform::PathText(page) + ": " + std::strerror(error ? error : EIO);
        return false;
    }
    return true;
}

bool WritePreviewProblemPage(const std::string& page, const std::string& problem) {
    const std::string text = HtmlEscape(problem);
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" << HtmlEscape(common::kMovieFailedTitle)
        << text << "</title>\n<style>body { margin: 8px; font: 13px sans-serif; color: #800000; }</style>\n"
        << "</head>\n<body>\n<p>The preview cannot be shown.</p>\n<p>" << text << "</p>\n</body>\n</html>\n";
    out.close();
    return static_cast<bool>(out);
}

std::string WriteShapePreviewPage(CZevDoc& doc, CShapeParent& definition, int /*playerVersion*/, bool open,
                                  int scrollLeft, int scrollTop, const std::string& into, bool mediaPlayer,
                                  bool componentAlone, const CClassPathSearch* classSearch) {
    std::string problem;
    const std::string folder = into.empty() ? PlayFolder(doc, &problem) : into;
    CZevMovie* main = doc.GetMovie();
    if (folder.empty() || !main) {
        platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        return {};
    }
    const std::string movie = (std::filesystem::path(folder) / "~player.swf").string();
    const std::string page = (std::filesystem::path(folder) / "~test.html").string();
    // The other objects of the main timeline stay out of this movie: the
    // writer leaves hidden definitions out; each gets its flag back after.
    // An object inside a symbol shows in its place in the whole movie.
    std::vector<std::pair<CShapeParent*, int>> hidden;
    bool onMain = false;
    for (int i = 0; i < main->GetShapeParentCount(); ++i)
        onMain = onMain || main->GetShapeParent(i) == &definition;
    for (int i = 0; onMain && i < main->GetShapeParentCount(); ++i)
        if (CShapeParent* other = main->GetShapeParent(i); other && other != &definition) {
            hidden.emplace_back(other, other->m_Visible);
            other->m_Visible = 0;
        }
    SwfExportOptions options;
    options.mediaPlayerPreview = mediaPlayer;
    if (classSearch)
        options.classSearch = *classSearch;
    // A media player's skin shows its controls below the video: the
    // preview is never lower than they need.
    constexpr int kSkinPreviewHeight = 350;
    const int height = static_cast<int>(doc.GetMovieHeight());
    componentAlone = componentAlone && !mediaPlayer && doc.IsAS3();
    if (componentAlone)
        options.previewedComponent = &definition;
    options.minFrameHeight = mediaPlayer || componentAlone ? kSkinPreviewHeight : 0;
    // The object's effect shows at once, without the movie's preloader.
    const int mark = std::exchange(definition.m_PreviewMark, 1);
    const int preloader = std::exchange(doc.m_HasPreloader, 0);
    const SwfExportResult exported = ExportSwf(doc, movie, 0, 1, options);
    doc.m_HasPreloader = preloader;
    definition.m_PreviewMark = mark;
    for (const auto& [other, visible] : hidden)
        other->m_Visible = visible;
    if (!exported.ok) {
        // Said once: what the export told already, else why it stopped.
        if (exported.messages.empty() && !exported.problem.empty())
            platform::AfxMessageBox(exported.problem, platform::MB_OK);
        return {};
    }
    PreviewPageLook look;
    look.background = doc.GetBackgroundColor();
    look.scrollLeft = scrollLeft;
    look.scrollTop = scrollTop;
    if (!WriteSwfPreviewPage(page, movie, static_cast<int>(doc.GetMovieWidth()), std::max(height, options.minFrameHeight),
                             look, &problem)) {
        platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        return {};
    }
    if (open)
        platform::ShellOpen(page);
    return page;
}

}  // namespace publish
