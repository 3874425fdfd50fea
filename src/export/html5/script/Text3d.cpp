/*
 * Writes the page parts of 3D texts: a scene script, a container element and a start line for
 * each. WriteHtml53dScripts has to run first, because it stores the suffix on each definition from
 * which the element ids and the init function names are built. An empty suffix makes the later
 * writers pass the text over, so a text without a script leaves no element or start line. The
 * functions ending in InClips repeat the single-timeline work over the nested clips, and the
 * typeface fonts are gathered and copied separately.
 */
#include "export/html5/script/Text3d.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "document/ZevDoc.h"
#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/CssAnimations.h"
#include "export/html5/script/Escape.h"
#include "model/effect/Effect.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace html5 {

namespace {

constexpr const char* kLineEnd3d = "\r\n";

// Looks at effect 0 alone: an HTML5 effect further down the list does not count, and the result is
// then null.
CEffect* First3dHtml5Effect(const CShapeParent& d)
{
    CEffect* effect = d.Has3dEffect() ? d.Get3dEffectAt(0) : nullptr;
    return effect && effect->IsHtml5Script() ? effect : nullptr;
}

// The used 3D texts of this timeline, in definition order.
template <class Visit>
void ForEach3dText(CZevMovie& movie, Visit visit)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i); d && !d->IsUnusedInMovie(movie) && Is3dHtml5Text(*d))
            visit(*d);
}

// The text on one line: its line breaks become blanks.
std::string TextOnOneLine(const CShapeParent& d)
{
    std::string text, line;
    d.GetText(text);
    // A "\r\n" pair counts as one break: the index steps over the "\r" and the "\n" gives the
    // single blank, so "a\r\nb" becomes "a b" while "a\n\nb" keeps two blanks.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

// Both start forms share this loop so that they name the same functions: suffix "_2" gives
// "init3d_2", either registered for the window's load event or called directly. The registration
// falls back to attachEvent in browsers without addEventListener.
void Write3dInitLines(CZevMovie& movie, std::string& out, int onlyKeyFrame, bool listeners)
{
    ForEach3dText(movie, [&](CShapeParent& d) {
        // No script defined an init function for this text, so starting it would call an undefined
        // name.
        if (d.m_s3dSuffix.empty())
            return;
        const std::string name = "init3d" + d.m_s3dSuffix;
        ForEachRecordOf(movie, d, [&](ShapeByFrame&) {
            out += listeners ? "window.addEventListener ? window.addEventListener(\"load\"," + name +
                                   ",false) : window.attachEvent && window.attachEvent(\"onload\"," + name + ");"
                             : "       " + name + "();";
            out += kLineEnd3d;
        }, onlyKeyFrame);
    });
}

}  // namespace

bool Is3dHtml5Text(const CShapeParent& d)
{
    return d.IsText() && First3dHtml5Effect(d) != nullptr;
}

// Counts any used shape, not only texts, so it can be true where Is3dHtml5Text finds nothing to
// write.
bool Has3dHtml5Effects(CZevMovie& movie)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i); d && !d->IsUnusedInMovie(movie) && First3dHtml5Effect(*d))
            return true;
    return false;
}

// Counts definitions, not the key frames that show them; the counter is added to, never reset, so
// the caller sets its start.
void Count3dHtml5Shapes(CZevMovie& movie, int& counter)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i); d && !d->IsUnusedInMovie(movie) && First3dHtml5Effect(*d))
            ++counter;
}

int CountHtml53dEffects(CZevMovie& movie)
{
    int counter = 0;
    WalkClips(movie, [&](CZevMovie& m) { Count3dHtml5Shapes(m, counter); });
    return counter;
}

void CollectTypefaceFonts(CZevMovie& movie, std::vector<std::string>& fonts)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* d = movie.GetShapeParent(i);
        if (!d || d->IsUnusedInMovie(movie) || !d->Has3dEffect())
            continue;
        // Unlike the scene scripts, which use the first effect only, this goes through all 3D
        // effects of the definition, and the definition need not be a text.
        for (int e = 0; e < d->Get3dEffectCount(); ++e) {
            CEffect* effect = d->Get3dEffectAt(e);
            std::vector<std::pair<std::string, std::string>> values;
            if (!effect || !effect->IsHtml5Script() || !effect->GetHtml5ParameterValues(values))
                continue;
            std::string taken;
            for (const auto& [name, value] : values) {
                if (name != "#typeface")
                    continue;
                std::vector<std::string> list;
                CZevDoc::ListTypefaceFonts(list);
                // With no fonts to choose from there is no first one to fall back on, so the
                // parameter is ignored.
                if (list.empty())
                    continue;
                // A value that is not a number parses as 0 and so also takes the first font; with
                // 5 fonts, "4" takes the last and "5" the first.
                const long index = std::strtol(value.c_str(), nullptr, 10);
                // Past the end, or below it, the first font.
                taken = list[index >= 0 && index < static_cast<long>(list.size()) ? index : 0];
            }
            // Fonts keep the order in which they are first met; the search also covers names the
            // caller already had in the list.
            if (!taken.empty() && std::find(fonts.begin(), fonts.end(), taken) == fonts.end())
                fonts.push_back(taken);
        }
    }
}

void CollectTypefaceFontsInClips(CZevMovie& movie, std::vector<std::string>& fonts)
{
    WalkClips(movie, [&](CZevMovie& m) { CollectTypefaceFonts(m, fonts); });
}

// The counter is shared by reference across timelines, so numbering runs on from clip to clip and
// element ids do not start over in each one. A number is spent even when the effect writes no
// script.
void WriteHtml53dScripts(CZevMovie& movie, std::string& out, int& counter, const Page3d& page)
{
    ForEach3dText(movie, [&](CShapeParent& d) {
        const std::string text = TextOnOneLine(d);
        ForEachRecordOf(movie, d, [&](ShapeByFrame& record) {
            CRect rect;
            record.GetBoundingRect(rect, CPoint{0, 0}, 1.0f);
            const double width = rect.right - rect.left, height = rect.bottom - rect.top;
            ++counter;
            d.m_s3dSuffix = "_" + std::to_string(counter);
            Html5Scene3d scene;
            scene.instance = d.m_s3dSuffix;
            scene.container = "3d" + d.m_s3dSuffix;
            scene.text = text;
            scene.size = d.GetFontSize();
            scene.height = d.GetTextHeight();
            // The scene is placed by the centre of the text's box, relative to the stage corner
            // and cut to whole pixels: left 110, right 210 and x0 10 give 110 - 10 + 50 = 150. The
            // vertical centre lies one pixel higher than the plain middle.
            scene.x = static_cast<int>(rect.left - page.x0 + width * 0.5);
            scene.y = static_cast<int>(rect.top - page.y0 - 1 + height * 0.5);
            scene.movieWidth = page.width;
            scene.movieHeight = page.height;
            scene.responsive = page.responsive;
            std::string script;
            if (CEffect* effect = First3dHtml5Effect(d); effect && effect->Write3dTextScript(script, scene)) {
                out += script + kLineEnd3d;
            } else {
                // No function to start: no element or start line either.
                d.m_s3dSuffix.clear();
                ++page.failures;
            }
        }, page.onlyKeyFrame);
    });
}

void Write3dScriptsInClips(CZevMovie& movie, std::string& out, int& counter, const Page3d& page)
{
    WalkClips(movie, [&](CZevMovie& m) {
        // The globals belong to the page, so they are written for the main movie and not again for
        // each clip. The halving is left to the script: width 800 gives "800 / 2".
        if (&m == &movie) {
            out += std::string("var\ttwopi = 2 * Math.PI;") + kLineEnd3d;
            out += "var windowHalfX = " + std::to_string(page.width) + " / 2;" + kLineEnd3d;
            out += "var windowHalfY = " + std::to_string(page.height) + " / 2;" + kLineEnd3d;
        }
        WriteHtml53dScripts(m, out, counter, page);
    });
}

void WriteHtml53dDivs(CZevMovie& movie, std::string& out, const std::string& attributes, const std::string& styleOpen,
                      const Page3d& page, int top, bool withTop)
{
    ForEach3dText(movie, [&](CShapeParent& d) {
        if (d.m_s3dSuffix.empty())
            return;
        const std::string id = "3d" + d.m_s3dSuffix;
        ForEachRecordOf(movie, d, [&](ShapeByFrame&) {
            // A responsive page ignores the given attributes, style and top, and spans the full
            // width from the top-left corner instead.
            if (page.responsive) {
                out += "  <div id=\"" + id + "\" style=\"width:100%; position:absolute; top:0; left:0;\"></div>";
            } else {
                out += "  <div id=\"" + id + "\"" + attributes + styleOpen;
                // The style attribute stays open until the position closes it.
                out += withTop ? " position:absolute; top:" + std::to_string(top) + "px; left:0;\"" : "\"";
                out += "></div>";
            }
            out += kLineEnd3d;
        }, page.onlyKeyFrame);
    });
}

void Write3dDivsInClips(CZevMovie& movie, std::string& out, const std::string& attributes,
                        const std::string& styleOpen, const Page3d& page)
{
    WalkClips(movie, [&](CZevMovie& m) { WriteHtml53dDivs(m, out, attributes, styleOpen, page, 0, true); });
}

void Write3dInitListeners(CZevMovie& movie, std::string& out, int onlyKeyFrame)
{
    Write3dInitLines(movie, out, onlyKeyFrame, true);
}

void Write3dInitCalls(CZevMovie& movie, std::string& out, int onlyKeyFrame)
{
    Write3dInitLines(movie, out, onlyKeyFrame, false);
}

// Passes no key frame, so the default of -1 applies to every timeline walked.
void Write3dLoadHandlersInClips(CZevMovie& movie, std::string& out)
{
    WalkClips(movie, [&](CZevMovie& m) { Write3dInitListeners(m, out); });
}

bool CopyTypefaceFontFiles(const std::string& folder, const std::string& subfolder,
                           const std::vector<std::string>& names, std::vector<std::string>& written,
                           std::string& problem)
{
    // Joining an empty subfolder would leave a trailing separator on the path, so the folder is
    // then used as it is.
    const fs::path target = subfolder.empty() ? fs::path(folder) : fs::path(folder) / subfolder;
    for (const std::string& name : names) {
        // Stops at the first font that fails; the ones before it stay copied.
        if (!CopyProgramFile(platform::ProgramFolder() / "Typeface Fonts" / name, target / name,
                             "Can't find " + name + " in Typeface Fonts folder.", written, problem))
            return false;
    }
    return true;
}

}  // namespace html5
