/*
 * Writes the frames that play while a movie loads, in the form of a script file, a text message or
 * another document, and collects the scripts of the ActionScript 3 preloader. The text and
 * document forms share one scheme: the first frame compares the loaded bytes with a share of the
 * total and jumps past the preloader when enough is there, and the last frame returns to frame 1.
 * After that last frame the preloader's depths are removed, so the movie starts on an empty
 * display list. A simulation script, if given, goes in front of the code that asks for the loaded
 * bytes.
 */
#include "export/swf/Preloaders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "export/swf/FontTags.h"
#include "export/swf/PreloaderBar.h"
#include "export/swf/SwfMovieWriter.h"
#include "export/swf/SwfScriptActions.h"
#include "export/swf/TextTags.h"
#include "export/swf/as3/As3DocumentClasses.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfRecords.h"
#include "model/effect/Effect.h"
#include "model/DocumentHost.h"
#include "model/font/GlyphBuilder.h"
#include "model/movie/ZevMovie.h"
#include "model/font/ShapeFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/vertex/OutlinePoint.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

// Replaces getBytesLoaded with a function of the time played, capped at the total. The rate is in
// bytes per millisecond: after 10 seconds Dialup reports 5.66 * 10000 = 56600 bytes, or 226400
// when compressed.
void AppendDownloadSimulation(std::string& script, DownloadSimulation speed, bool compressed)
{
    if (speed == DownloadSimulation::None)
        return;
    const char* rate = speed == DownloadSimulation::Dialup ? "5.66" : "25.6";
    script += "getBytesLoaded = function(){\r\n";
    script += std::string("   return Math.min(") + (compressed ? "4 * " : "") + rate +
              " * getTimer(), getBytesTotal());}\r\n";
}

// Writes two frames: the first runs the variables, the simulation and the file's text as one
// script, in that order, and the second stops while perc is not 1.
SwfStatus WriteScriptPreloader(CExportSwf& writer, CSwfActionWriter& scripts, const CEffect& preloader,
                               const std::string& simulation)
{
    const std::filesystem::path path = platform::ProgramFolder() / "Bin" / "preloader.as";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::string text = "Can't find preload.as file in bin folder";
        common::Tell(text);
        return SwfStatus::Failure(text, true);
    }
    std::string script;
    preloader.WriteScriptVariables(script);
    script += simulation;
    for (std::string line; std::getline(file, line);) {
        // The file is opened as binary, so the carriage returns are dropped here and each join
        // adds a full line end, whichever of the two line ends the file uses.
        std::erase(line, '\r');
        if (!script.empty())
            script += "\r\n";
        script += line;
    }
    scripts.SetWhere("the preloader");
    writer.BeginDoAction();
    if (SwfStatus done = scripts.CompileScriptText(script); !done)
        return done;
    writer.EndActionTag();
    writer.WriteShowFrame();
    writer.BeginDoAction();
    if (SwfStatus done = scripts.CompileScriptText("if (perc != 1) stop();"); !done)
        return done;
    writer.EndActionTag();
    writer.WriteShowFrame();
    return WriterStatus(writer);
}

// The simulation has to come first, since its function must be in place before the test calls it.
// A fraction of 0.8 is written as 0.800, so a movie of 1000 bytes jumps once 800 are loaded. The
// target counts frames from 1.
std::string PreloaderCheckScript(const std::string& simulation, double fraction, int target)
{
    char share[32];
    std::snprintf(share, sizeof share, "%#6.3f", fraction);
    return simulation + "if (getBytesLoaded() >= Math.floor(" + share + " * getBytesTotal()))\r\n{\r\n   gotoAndPlay(" +
           std::to_string(target) + ");\r\n}\r\n";
}

namespace {

// The scripts around the bar clip "barmc": it starts empty, then follows the
// loaded share.
constexpr const char* kBarStart = "if (plcount == undefined) barmc._xscale = 0;";
// Setting plcount keeps kBarStart from emptying the bar again: on the first pass it is undefined
// and the width becomes 0, and after the loop frame has run the width set here stays.
constexpr const char* kBarUpdate = "plcount = 1;\r\nbarmc._xscale = getBytesLoaded() / getBytesTotal() * 100;\r\n";

// Writes the script into the current frame and leaves the ShowFrame to the caller. On failure the
// action tag is left open, so the output cannot be continued.
SwfStatus CompileFrameScript(CExportSwf& writer, CSwfActionWriter& scripts, const std::string& text)
{
    writer.BeginDoAction();
    if (SwfStatus done = scripts.CompileScriptText(text); !done)
        return done;
    writer.EndActionTag();
    return WriterStatus(writer);
}

// The preloader's font: found in the document or made there, with the
// outlines of the message. Its face carries a "_" before the real name,
// which the outlines are fetched under.
CShapeFont* PreloaderFont(CZevDoc& doc, const TextPreloaderValues& v)
{
    const std::string face = v.fontName.empty() ? std::string(kMessageFontFace) : v.fontName;
    const std::string name = "_" + face;
    // The lookup uses the prefixed name, which keeps this font apart from one the document holds
    // under the plain face. A new font is handed to the document and not freed here.
    CShapeFont* font = doc.FindShapeFont(name, v.fontWeight, 0, 0, v.italic, v.charSet, 0);
    if (!font) {
        font = new CShapeFont(name, v.fontWeight, v.italic, v.charSet, 0);
        doc.AddShapeFont(font);
    }
    // The plain name is set only while the outlines are fetched. The prefixed one has to come
    // back, or the next lookup would not find this font.
    font->SetName(face);
    platform::LOGFONT description = DescribeForOutlines(*font);
    BuildGlyphs(description, *font, v.message, 0);
    font->SetName(name);
    return font;
}

}  // namespace

SwfStatus WritePreloaderCheckFrame(CExportSwf& writer, CSwfActionWriter& scripts, const std::string& simulation,
                                   double fraction, bool hasBar, int lastPreloaderFrame)
{
    // The jump goes to the frame after the preloader's last one, which is the movie's first.
    std::string check = PreloaderCheckScript(simulation, fraction, lastPreloaderFrame + 1);
    if (hasBar)
        check += kBarStart;
    return CompileFrameScript(writer, scripts, check);
}

SwfStatus WritePreloaderLoopFrame(CExportSwf& writer, CSwfActionWriter& scripts, int depths, bool hasBar)
{
    if (SwfStatus done = CompileFrameScript(writer, scripts, std::string(hasBar ? kBarUpdate : "") + "gotoAndPlay(1);");
        !done)
        return done;
    writer.WriteShowFrame();
    // The bar's outline and clip lie one and two depths above the preloader's own, so 4 depths
    // with a bar remove 1 to 6. The removals follow the ShowFrame and so belong to the next frame,
    // where the jump lands.
    const int last = depths + (hasBar ? 2 : 0);
    for (int depth = 1; depth <= last; ++depth)
        writer.WriteRemoveObject2(depth);
    return WriterStatus(writer);
}

// Writes two frames, the check with the message and bar, then the loop, which is why the check
// jumps to frame 3. Font, text and bar are defined ahead of the placements that use them.
SwfStatus WriteTextPreloader(CExportSwf& writer, CSwfActionWriter& scripts, CZevDoc& doc,
                             const TextPreloaderValues& v, const std::string& simulation, int stageWidth,
                             int stageHeight, int& nextId)
{
    const int cx = stageWidth / 2, cy = stageHeight / 2;
    CShapeFont* font = PreloaderFont(doc, v);
    std::string shapeName = v.message;
    std::erase(shapeName, '\r');
    std::erase(shapeName, '\n');
    CShapeText text(shapeName.substr(0, 12), v.message, font, v.fontSize, 0);
    const int textWidth = text.GetTextWidth(v.message);

    // The movie's own texts in this font use the tag written here.
    const int fontId = ++nextId;
    WriteFontTags(writer, *font, fontId);
    font->SetExportId(fontId);

    scripts.SetWhere("the preloader");
    std::string check = PreloaderCheckScript(simulation, v.percent / 100.0, 3);
    if (v.hasBar)
        check += kBarStart;
    if (SwfStatus done = CompileFrameScript(writer, scripts, check); !done)
        return done;

    const int textId = ++nextId;
    writer.FlushBits();
    writer.FlushBuffer(0);
    writer.BeginTag(kSwfTagDefineText2);
    WriteStaticText(writer, text, PixelRect{0, 0, textWidth, v.fontSize}, textId, fontId, v.textColor, 0, 0, 0);
    const SwfColorTransform none = CExportSwf::AddColor(0, 0, 0, 0);
    // Positions are worked out in pixels and scaled at the end: a 550 wide stage and a text 100
    // wide give (275 - 50) * 20 = 4500 twips.
    writer.WritePlaceObject2Translate(textId, 1, (cx - textWidth / 2) * 20, (cy + v.fontSize) * 20, none, true, 0);
    if (v.hasBar) {
        SwfPreloaderBar bar;
        bar.width = v.barWidth;
        bar.height = v.barHeight;
        bar.color = v.barColor;
        // Percent becomes 0 to 255, rounded down: 50 gives 127.
        bar.transparency = v.barTransparency * 255 / 100;
        const int outline = WritePreloaderBarFrame(writer, nextId, bar);
        const int clip = WritePreloaderBarClip(writer, nextId, bar);
        const int x = (cx + v.offsetX - v.barWidth / 2) * 20;
        // The bar starts 5 pixels below the y position of the text, plus its own offset.
        const int y = (cy + v.offsetY + v.fontSize + 5) * 20;
        writer.WritePlaceObject2Translate(outline, 2, x, y, none, true, 0);
        std::string name = "barmc";
        writer.WritePlaceObject2TranslateNamed(clip, 3, name, nullptr, x, y, none, true, 0);
    }
    writer.WriteShowFrame();

    if (SwfStatus done =
            CompileFrameScript(writer, scripts, std::string(v.hasBar ? kBarUpdate : "") + "gotoAndPlay(1);");
        !done)
        return done;
    writer.WriteShowFrame();
    // Covers the depths placed above: 1 for the text, 2 and 3 for the bar.
    for (int depth = 1; depth <= (v.hasBar ? 3 : 1); ++depth)
        writer.WriteRemoveObject2(depth);
    return WriterStatus(writer);
}

void As3PreloaderScripts(const CEffect& preloader, DownloadSimulation speed, As3PreloaderFrames& frames)
{
    // Clears what an earlier call may have left. Only the first frame's script depends on the
    // speed.
    frames = {};
    // A script that cannot be read has been told; its frame goes out
    // without one.
    if (speed == DownloadSimulation::Dialup)
        preloader.WritePreloaderFrame1Dialup(frames.frame1);
    else if (speed == DownloadSimulation::Dsl)
        preloader.WritePreloaderFrame1Dsl(frames.frame1);
    else
        preloader.WritePreloaderFrame1(frames.frame1);
    preloader.WritePreloaderFrame2(frames.frame2);
}

SwfStatus WriteFilePreloader(CExportSwf& writer, CSwfActionWriter& scripts, CZevDoc& doc,
                             const ZevFilePreloaderValues& v, const std::string& simulation, int& nextId, int& frames,
                             std::vector<std::string>& told)
{
    const std::filesystem::path path = platform::MapPath(doc.ResolvePath(v.fileName));
    std::string extension = path.extension().string();
    // The extension is compared in lower case. The unsigned char parameter matters because tolower
    // is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".zev")
        return SwfStatus::Failure(kNotZevPreloader);
    // The preloader document is read and written as the current document;
    // the movie's own is back when it is done.
    CZevDoc preloader;
    CDocumentHost* previous = SetDocumentHost(&preloader);
    // Puts the previous host back on every return path. It is declared after the preloader
    // document and so is destroyed before it, which means the host never points to a dead
    // document.
    struct Restore {
        CDocumentHost* host;
        ~Restore() { SetDocumentHost(host); }
    } restore{previous};
    preloader.m_Defaults.m_ObjectLibrary = 0;
    preloader.m_ComponentsLoaded = 1;
    // An unknown record in it is decided as in the document itself.
    preloader.m_UnknownTagAnswer = doc.m_UnknownTagAnswer;
    CZevMovie* movie = preloader.OpenPreloaderDocument(path, doc) ? preloader.GetMovie() : nullptr;
    if (!movie)
        return SwfStatus::Failure("the preloader movie " + path.string() + " could not be read");
    CSwfMovieWriter body(preloader, writer);
    SwfPreloaderBar bar;
    bar.width = v.barWidth;
    bar.height = v.barHeight;
    bar.offsetX = v.offsetX;
    bar.offsetY = v.offsetY;
    bar.color = v.barColor;
    bar.transparency = v.barTransparency * 255 / 100;
    // The body writer only borrows the bar, which has to stay alive until WriteSwfBody is done.
    body.m_PreloaderBar = v.hasBar ? &bar : nullptr;
    const int movieFrames = body.SwfFrameCount(*movie);

    scripts.SetWhere("the preloader");
    // Told failures keep the step as the reason; their text has gone to
    // the user already.
    auto failed = [](const SwfStatus& cause, const char* step) {
        return cause.Told() || cause.Text().empty() ? SwfStatus::Failure(step) : cause;
    };
    if (SwfStatus done =
            WritePreloaderCheckFrame(writer, scripts, simulation, v.percent / 100.0, v.hasBar, movieFrames + 1);
        !done)
        return failed(done, "the preloader's script could not be written");
    // The sprites are defined before the body, whose frames may place them.
    SwfStatus done = body.ExportAllSprites(*movie, nextId, 0, 0, 0);
    if (done)
        done = body.WriteSwfBody(*movie, nullptr, nextId, 0, 1, 0, SwfBodyPass{});
    if (!done) {
        // The body writer ends with this function, so its messages are copied out for the caller
        // first.
        told.insert(told.end(), body.m_Told.begin(), body.m_Told.end());
        return failed(done, "the preloader movie could not be written");
    }
    // The top depth is read only now, after the body has been written.
    if (SwfStatus loop = WritePreloaderLoopFrame(writer, scripts, body.m_PreloaderTopDepth, v.hasBar); !loop)
        return failed(loop, "the preloader's script could not be written");
    // The loop frame counts as one more frame on top of those the body showed.
    frames = body.m_MainShowFrames + 1;
    return {};
}
