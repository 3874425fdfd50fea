#include "publish/SwfPreviewPage.h"

#include <filesystem>
#include <fstream>

#include "platform/Folders.h"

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

}  // namespace

bool WriteSwfPreviewPage(const std::string& page, const std::string& movie, int width, int height,
                         std::string* problem) {
    const std::filesystem::path ruffle = platform::ProgramFolder() / "Ruffle";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruffle / "ruffle.js", ec)) {
        if (problem)
            *problem = "the SWF player of the previews is missing (" + (ruffle / "ruffle.js").string() + ")";
        return false;
    }
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    // The player and the movie are reached with the page's own scheme, so
    // that the web view serves them with their types.
    const std::string folder = ScriptString(ruffle.string() + "/");
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>SWF preview</title>\n"
        << "<style>body { margin: 0; background: #fff; } ruffle-player { display: block; }</style>\n"
        << "<script>\nvar base = location.protocol + \"//\" + encodeURI(" << folder << ");\n"
        << "window.RufflePlayer = window.RufflePlayer || {};\n"
        << "window.RufflePlayer.config = { publicPath: base, autoplay: \"on\", unmuteOverlay: \"hidden\",\n"
        << "  splashScreen: false, letterbox: \"off\", contextMenu: \"off\", allowNetworking: \"none\",\n"
        << "  warnOnUnsupportedContent: false, showSwfDownload: false };\n"
        << "document.write('<script src=\"' + base + 'ruffle.js\"><\\/script>');\n</script>\n</head>\n<body>\n"
        << "<div id=\"stage\"></div>\n<script>\n"
        << "window.addEventListener(\"load\", async function () {\n"
        << "  var player = window.RufflePlayer.newest().createPlayer();\n"
        << "  player.style.width = \"" << width << "px\";\n"
        << "  player.style.height = \"" << height << "px\";\n"
        << "  document.getElementById(\"stage\").appendChild(player);\n"
        << "  while (!player.ruffle) await new Promise(function (ok) { setTimeout(ok, 10); });\n"
        << "  player.ruffle().load({ url: location.protocol + \"//\" + encodeURI(" << ScriptString(movie)
        << ") }).then(function () { document.title = \"SWF preview playing\"; },\n"
        << "    function (e) { document.title = \"SWF preview failed: \" + e; });\n"
        << "});\n</script>\n</body>\n</html>\n";
    out.close();
    if (!out) {
        if (problem)
            *problem = "the page " + page + " cannot be written";
        return false;
    }
    return true;
}

}  // namespace publish
