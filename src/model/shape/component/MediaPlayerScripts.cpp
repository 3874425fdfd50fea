// The media player's set-up scripts: the ActionScript 2 clip's events,
// which hand the clip its playlist as an array, and the ActionScript 3
// class's set-up, which hands it the playlist as XML.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/DocumentHost.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ComponentScriptText.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/FileSystem.h"

// Named: the build may join this file with others.
namespace media_player_scripts {

using component_script::ColorOf;
using component_script::Number;
using component_script::OverlayText;
using component_script::OverlayValue;
using component_script::PlayListText;
using component_script::Quoted;
using component_script::XmlSafe;



// Works on its own copy, so the caller's text keeps its case; GetAS3InitScript uses it to compare
// endings whatever their case.
std::string Lower(std::string text)
{
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// After the last dot of the file name; empty without one.
std::string Extension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    // A separator after the last dot means the dot belongs to a folder: "a.b\clip" has no
    // extension. A name ending in a dot gives an empty one too.
    if (dot == std::string::npos || path.find_first_of("\\/", dot) != std::string::npos)
        return {};
    return path.substr(dot + 1);
}






// The border shadow as a share: 20 gives " 0.20".
std::string Shadow(int percent)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%#5.2f", percent * 0.01);
    return buffer;
}

bool FileExists(const std::string& stored)
{
    // The overload taking an error code reports a missing or unreadable path as false instead of
    // throwing, so building a script goes on.
    std::error_code error;
    return std::filesystem::is_regular_file(platform::MapPath(stored), error);
}

}  // namespace media_player_scripts

namespace mps = media_player_scripts;

// Resolves the stored path in full first, then makes it relative to the document. A result that
// still begins with a drive letter is retried from the same full path against the alternate media
// folder. The result is unescaped; both script builders pass it through PlayListText before
// writing it.
std::string CShapeMediaPlayer::MediaScriptPath(const std::string& stored) const
{
    const CDocumentHost& document = GetDocumentHost();
    const std::string full = document.ResolvePath(stored);
    std::string path = document.MakeRelativePath(full);
    // Still on a drive of its own: perhaps under the alternate media folder.
    if (path.size() > 2 && path[1] == ':')
        path = document.MakeRelativePathTo(full, document.GetAlternateMediaFolder());
    return path;
}

// Replaces whatever `out` held, unlike GetAS3InitScript, which appends. The look goes into the
// construct and load events; the playlist and play settings follow inside the load event.
void CShapeMediaPlayer::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const auto color = [this](const char* tag) { return mps::ColorOf(KindValue(tag)); };
    std::string prefix;
    // Spaces are dropped from the style name for the prefix alone: "Dark Blue" gives 'DarkBlue_'.
    // The style lookup further down uses the name as saved.
    for (const char ch : GetPlayerSkin())
        if (ch != ' ')
            prefix += ch;
    out = "onClipEvent(construct){\r\n";
    out += "width = " + std::to_string(width) + ";\r\nheight = " + std::to_string(height) + ";\r\n";
    out += "s = [" + std::to_string(GetBevelThickness()) + "," + std::to_string(GetBevelAngle()) + "," +
           mps::Shadow(GetBorderShadow()) + "];\r\n";
    out += "prefix = '" + mps::PlayListText(prefix) + "_';\r\n}\r\n";
    out += "onClipEvent(load){\r\n";
    // The colours are told apart by position only, and the ActionScript 3 set-up lists them in the
    // same order.
    out += "c = [" + color("$bc$") + "," + color("$c1$") + "," + color("$c2$") + "," + color("$c3$") + "," +
           color("$cb$") + "," + color("$dc$") + "];\r\n";
    const CDocumentHost& document = GetDocumentHost();
    // The style's lines go in as they stand; a name without a style adds none.
    if (const CMediaPlayerStyle* style = document.FindPlayerStyleForSize(GetPlayerSkin()))
        out += style->m_LoadScript;
    out += "\r\n";
    // An empty list leaves out the play settings as well as the playlist.
    if (!m_Items.empty()) {
        out += "items = new Array();\r\n";
        for (const auto& item : m_Items) {
            std::string path = MediaScriptPath(item->GetFile());
            // An item with frequency data plays from the ".fd" file beside its mp3: "music\a.mp3"
            // becomes "music\a.fd". With a document folder the file must exist, else the mp3
            // stays; without one the name is taken unchecked.
            if (item->GetFrequencyData() && mps::Extension(path) == "mp3") {
                const std::string data = path.substr(0, path.size() - 4) + ".fd";
                if (document.GetDocFolder().empty() || mps::FileExists(document.ResolvePath(data)))
                    path = data;
            }
            out += "items.push({label: '" + mps::Quoted(item->GetLabel()) + "', value:'" + mps::PlayListText(path) +
                   "'});\r\n";
        }
        if (const int scale = KindNumber("$sm$"); scale <= 2)
            out += "setScaleMode(" + std::to_string(scale) + ",true);\r\n";
        out += "setBufferTime(" + std::to_string(KindNumber("$ft$")) + ");\r\n";
        // Multiplied as long long, so a large value cannot overflow int: 5 gives 5000. The XML
        // playlist's itime takes the same value unmultiplied.
        out += "setStillsDuration(" + std::to_string(KindNumber("$sd$") * 1000LL) + ");\r\n";
        out += "setVolume(" + std::to_string(KindNumber("$av$")) + ");\r\n";
        out += "setRepeat(" + std::to_string(KindNumber("$r$")) + ");\r\n";
        out += KindNumber("$sb$") ? "setPlaylist(items,0,true);\r\n" : "setPlaylist(items,0);\r\n";
    }
    out += "}\r\n";
}

void CShapeMediaPlayer::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const auto color = [this](const char* tag) { return mps::ColorOf(KindValue(tag)); };
    out += "setSize(" + std::to_string(width) + "," + std::to_string(height) + "); \r\n";
    out += "var s:Array = [" + std::to_string(GetBevelThickness()) + "," + std::to_string(GetBevelAngle()) + "," +
           mps::Shadow(GetBorderShadow()) + "];\r\n";
    out += "var c:Array = [" + color("$bc$") + "," + color("$c1$") + "," + color("$c2$") + "," + color("$c3$") + "," +
           color("$cb$") + "," + color("$dc$") + "];\r\n";
    // The skin's lines come after `s` and `c` are set, so they can read both.
    if (!skin.empty())
        out += skin + " \r\n";
    out += "videoBufferTime = " + std::to_string(KindNumber("$ft$")) + "; \r\n";
    char volume[48];
    // A saved volume of 80 gives "  0.80", padded to six characters.
    std::snprintf(volume, sizeof volume, "%#6.2f", KindNumber("$av$") * 0.01);
    out += std::string("soundTransform = new SoundTransform(") + volume + "); \r\n";
    std::string font;
    // The script face "$fan$" is used, not the text's own "$fn$". In the format below, only a
    // weight of exactly 700 counts as bold.
    GetScriptFontName(font);
    // The face name is the file's text inside a script string.
    out += "defaultTextFormat = new TextFormat('" + mps::Quoted(font) + "'," + std::to_string(GetFontSize()) + "," +
           mps::ColorOf(ComponentValue("$tck$")) + "," + std::to_string(GetFontWeight() == 700 ? 1 : 0) + "," +
           std::to_string(KindNumber("$it$")) + ");\r\n";
    const bool paused = KindNumber("$sb$") != 0;
    const int repeat = KindNumber("$r$");
    // Starting paused holds whatever the repeat; repeating the selected
    // file alone is not a playlist setting.
    out += "var plist:XML = <playlist start='0'";
    if (paused)
        out += " pause ='init'";
    out += repeat == 2 ? " repeat='true'" : " repeat='false'";
    out += KindNumber("$uf$") ? " shuffle='true'>\r\n" : " shuffle='false'>\r\n";
    const CDocumentHost& document = GetDocumentHost();
    for (const auto& item : m_Items) {
        const std::string file = item->GetFile();
        // Lowered first, so "CLIP.OGV" is passed over too. A skipped item leaves no element, so
        // positions in the XML can differ from those in m_Items.
        const std::string kind = mps::Lower(mps::Extension(document.ResolvePath(file)));
        if (kind == "ogv" || kind == "webm")
            continue;
        const std::string path = mps::PlayListText(MediaScriptPath(file));
        const std::string src = mps::XmlSafe(path);
        // Taken before the XML escaping, so the escapes cannot alter the ending. The size check
        // keeps the subtraction from wrapping on paths under three characters.
        const std::string last = mps::Lower(path.size() >= 3 ? path.substr(path.size() - 3) : path);
        const int scale = item->GetCropScale();
        const std::string scaleMode = scale <= 2 ? " scalemode='" + std::to_string(scale) + "'" : std::string();
        // The label's quote and the start tag stay open here; each branch below closes them, as
        // stills add a timing attribute first.
        out += "  <item label='" + mps::XmlSafe(mps::Quoted(item->GetLabel()));
        if (last == "mp3")
            out += "'>\r\n    <audio src='" + src + "'/>\r\n";
        else if (last == "png" || last == "gif" || last == "jpg")
            out += "' timing='still'>\r\n    <still src='" + src + "'" + scaleMode + " itime='" +
                   std::to_string(KindNumber("$sd$")) + "'/>\r\n";
        else
            out += "'>\r\n    <video src='" + src + "'" + scaleMode + "/>\r\n";
        if (!item->m_Overlays.empty()) {
            const int transition = item->GetTransition();
            const int duration = item->GetOverlayDuration();
            const int fade = item->GetTransitionDuration();
            out += "    <overlays";
            // The saved transition counts from 1, with 0 for none, and is written from 0.
            // Transition 3, fade 10 and duration 100 give transition='2' timeframe='0,11,89,100'.
            if (transition > 0)
                out += " transition='" + std::to_string(transition - 1) + "' timeframe='0," + std::to_string(fade + 1) +
                       "," + std::to_string(duration - fade - 1) + "," + std::to_string(duration) + "'";
            out += ">";
            for (const auto& overlay : item->m_Overlays) {
                // An empty link is passed on empty; otherwise it is escaped for the script string
                // first, then for XML.
                const std::string link = mps::OverlayValue(*overlay, "$ur$");
                out += component_script::OverlayElement(*overlay, width, height,
                                                        link.empty() ? link : mps::XmlSafe(mps::Quoted(link)));
            }
            out += "    </overlays>\r\n";
        }
        out += "  </item>\r\n";
    }
    out += "</playlist>;\r\nsetXMLPlaylist(plist);\r\n";
}
