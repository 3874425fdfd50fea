#include "export/html5/page/PageWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "document/ZevDoc.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/script/ActionFunctions.h"
#include "export/html5/script/SlideEffects.h"
#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/CssAnimations.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/HtmlElements.h"
#include "export/html5/script/JQueryWidgetElements.h"
#include "export/html5/script/OwnTimeline.h"
#include "export/html5/script/Text3d.h"
#include "export/html5/script/TimelineScript.h"
#include "model/action/Action.h"
#include "model/action/ActionOutput.h"
#include "model/effect/Effect.h"
#include "model/shape/ShapeParent.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace html5 {

namespace {

constexpr const char* kEol = "\r\n";

// The element of `id` in jQuery: by its selector where the id is a plain
// name, else by the id itself, which a selector would misread.
std::string ElementById(const std::string& id)
{
    const bool plain = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    return plain ? "$('#" + id + "')" : "$(document.getElementById(" + JsString(id) + "))";
}

class PageBuilder {
public:
    PageBuilder(CZevDoc& doc, const PageRequest& request, PageStyle style, PageOutput& output)
        : m_Doc(doc), m_R(request), m_Style(style), m_Output(output)
    {
    }

    void Build();

private:
    CZevDoc& m_Doc;
    const PageRequest& m_R;
    PageStyle m_Style;
    PageOutput& m_Output;
    std::ostringstream m_Out;
    int m_W = 0, m_H = 0;
    // Images loaded before the movie starts.
    PreloadAssets m_Assets;
    bool Preloading() const { return !m_Assets.names.empty(); }
    // The stage's background image under its name in the page, when shown.
    std::string m_Background;
    // Whether the page draws anything on its canvas; a page of elements only
    // has neither the canvas nor its runtime.
    bool m_HasCanvas = true;
    void WriteBackground(const std::string& clip);
    // The start of a timeline: `body` at once, or once the images are in.
    std::string StartBody(const std::string& clip, const std::string& body) const
    {
        if (!Preloading())
            return body + "();";
        return "_preloader=new sld.Preloader([" + m_Assets.text + "]," + clip + "," + body + ",100,'#333',120,5,2);";
    }
    void NoteEffects();
    std::string m_Colour;
    // HTML5 3D texts: scenes over the canvas, not drawn on it.
    bool m_Has3d = false;
    std::vector<const CShapeParent*> m_3dTexts;
    void Note3dFailures(const Page3d& page)
    {
        if (page.failures > 0)
            m_Output.skipped["3D text whose effect script could not be written"] =
                std::max(m_Output.skipped["3D text whose effect script could not be written"], page.failures);
    }
    Page3d Scene3d(int onlyKeyFrame = -1) const
    {
        Page3d page;
        page.x0 = StageLeft();
        page.y0 = StageTop();
        page.width = m_W;
        page.height = m_H;
        page.responsive = m_Doc.m_Settings.m_bCanvasResponsive != 0;
        page.onlyKeyFrame = onlyKeyFrame;
        return page;
    }
    // The CSS-animated texts and their classes.
    CssAnimations m_Css;
    // Text fields, divs and videos; in the page style, per page.
    HtmlElements m_Html;
    std::vector<HtmlElements> m_PageHtml;
    std::vector<CssAnimations> m_PageCss;
    void Elements(TimelineContext& context) const
    {
        context.elements = m_Css.written;
        context.elements.insert(context.elements.end(), m_3dTexts.begin(), m_3dTexts.end());
        context.elements.insert(context.elements.end(), m_Html.written.begin(), m_Html.written.end());
        context.placedFields = m_Html.placed;
        for (const HtmlElements& page : m_PageHtml)
            context.elements.insert(context.elements.end(), page.written.begin(), page.written.end());
        // The pages write the widgets as jQuery Mobile markup.
        if (m_Style == PageStyle::MobilePages && m_Doc.GetMovie()) {
            CZevMovie& movie = *m_Doc.GetMovie();
            for (int i = 0; i < movie.GetShapeParentCount(); ++i)
                if (const CShapeParent* d = movie.GetShapeParent(i); d && (d->IsJQuery() || d->IsGroupParentJQuery()))
                    context.elements.push_back(d);
        }
    }
    void AddElements(const HtmlElements& elements)
    {
        m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), elements.mediaFiles.begin(), elements.mediaFiles.end());
        for (const auto& [why, count] : elements.skipped)
            m_Output.skipped[why] += count;
    }

    std::string Prefixed(const std::string& name) const
    {
        return UrlPath(m_R.scriptFolder.empty() ? name : m_R.scriptFolder + "/" + name);
    }
    void Line(const std::string& text) { m_Out << text << kEol; }
    void Include(const std::string& name, bool runtime = true)
    {
        if (runtime)
            m_Output.runtimeFiles.push_back(name);
        Line("<script type=\"text/javascript\" src=\"" + HtmlEscape(Prefixed(name)) + "\"></script>");
    }
    void Stylesheet(const std::string& name)
    {
        m_Output.runtimeFiles.push_back(name);
        Link(name);
    }
    void Link(const std::string& name)
    {
        Line("<link rel=\"stylesheet\" href=\"" + HtmlEscape(Prefixed(name)) + "\" />");
    }
    bool CodeWritten() const { return (m_R.writeHead && m_R.scriptFileName.empty()) || m_R.writeScriptCode; }
    bool HasButtons(CZevMovie& movie, int depth = 0) const;
    bool HasFrameScripts(CZevMovie& movie) const;
    void WriteCanvasScript();
    void BuildOwnPage();
    // The fragment's notes where the head's code ends and the body's begins.
    void NoteHeadEnd()
    {
        if (m_R.writeHead && m_R.withPasteNotes) {
            Line("<!-- NOTE: paste preceding code between <head> and </head> tags -->");
            if (m_R.writeDocument)
                Line(" ");
        }
    }
    // The body's closing note, the document's end, and the page's text.
    void FinishBody()
    {
        if (m_R.writeBody && m_R.withPasteNotes) {
            Line("<!-- NOTE: paste preceding code where you want the animation to display on the page -->");
            Line(" ");
        }
        if (m_R.writeDocument) {
            Line("</body>");
            Line("</html>");
        }
        m_Output.text = m_Out.str();
    }
    void NoteBodyStart()
    {
        if (m_R.withPasteNotes) {
            Line(" ");
            Line("<!-- NOTE: paste following code where you want the animation to display on the page -->");
        }
    }
    // The document's opening up to its viewport line, and the paste note.
    void WriteHeadOpening()
    {
        if (m_R.writeDocument) {
            Line("<!DOCTYPE html>");
            Line("<html>");
            Line("<head>");
            Line("<meta charset=\"utf-8\">");
            // A placeholder the page's author replaces.
            Line("<title>put title here</title>");
        }
        if (m_R.writeHead && m_R.withPasteNotes) {
            if (m_R.writeDocument)
                Line(" ");
            Line("<!-- NOTE: paste following code between <head> and </head> tags -->");
        }
        if (m_R.writeDocument)
            Line(m_Doc.m_MetaViewport ? "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                      : "<meta name=\"viewport\" content=\"width=device-width\">");
    }
    void WriteOwnTimeline(std::ostream& out);
    void SharpStage(const std::string& stage);
    void WriteHeaderOffsets(const std::string& id, const JQueryWidgetElements& widgets, std::vector<PagePlace> places);
    void WriteCreateJsScript(CZevMovie* movie);
    void WriteActionFunctions();
    void WriteMobileScript();
    void WriteCanvasHolder();
    void WriteMobilePages();
    // The audio elements of the sounds the script plays.
    std::string m_Audio;
    void Collect(TimelineContext& context)
    {
        m_Audio += context.audio.str();
        m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), context.mediaFiles.begin(), context.mediaFiles.end());
        for (const auto& [kind, count] : context.skipped)
            m_Output.skipped[kind] += count;
    }
    // Where the stage's top-left corner lies in the document's coordinates:
    // the work area centres the stage on the point (304, 203).
    int StageLeft() const { return 304 - static_cast<int>(m_Doc.m_MovieWidth / 2); }
    int StageTop() const { return 203 - static_cast<int>(m_Doc.m_MovieHeight / 2); }
    std::string SizeAttrs() const
    {
        return " width=\"" + std::to_string(m_W) + "\" height=\"" + std::to_string(m_H) + "\"";
    }
    std::string SizeStyleOpen() const
    {
        return " style=\"width:" + std::to_string(m_W) + "px; height:" + std::to_string(m_H) + "px;";
    }
    std::vector<CScene*> Pages() const
    {
        std::vector<CScene*> pages;
        for (int i = 0; i < m_Doc.GetSceneCount(); ++i)
            if (CScene* scene = m_Doc.GetScene(i))
                pages.push_back(scene);
        return pages;
    }
    // The key frame a page's objects and timeline are taken from, or -1
    // for the whole movie while a preview asks for every page to show it.
    int PageKeyFrame(std::size_t page) const
    {
        return m_Doc.m_bPreviewAllPages ? -1 : FirstKeyFrameOfPage(page);
    }
    // The key frame each page starts at.
    int FirstKeyFrameOfPage(std::size_t page) const
    {
        int first = 0;
        const std::vector<CScene*> pages = Pages();
        for (std::size_t i = 0; i < page && i < pages.size(); ++i)
            first += std::max(0, pages[i]->GetFrameCount());
        return first;
    }
};

// Frame actions and frame sounds run on the timeline, which only the
// canvas runtime plays.
bool PageBuilder::HasFrameScripts(CZevMovie& movie) const
{
    bool found = false;
    WalkClips(movie, [&](CZevMovie& m) {
        for (int k = 0; k < m.GetKeyFrameCount() && !found; ++k)
            if (const CVKeyFrame* frame = m.m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
                found = frame->GetActionCount() > 0 || frame->GetSoundCount() > 0;
    });
    return found;
}

bool PageBuilder::HasButtons(CZevMovie& movie, int depth) const
{
    if (depth > 32)
        return false;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* d = movie.GetShapeParent(i);
        if (!d)
            continue;
        if (d->IsButton())
            return true;
        if (d->IsSprite() && !d->IsComponent() && d->GetMovie() && d->GetMovie() != &movie &&
            HasButtons(*d->GetMovie(), depth + 1))
            return true;
    }
    return false;
}

void PageBuilder::Build()
{
    m_W = static_cast<int>(m_Doc.m_MovieWidth);
    m_H = static_cast<int>(m_Doc.m_MovieHeight);
    const unsigned bg = m_Doc.GetBackgroundColor();
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02x%02x%02x", bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF);
    m_Colour = colour;
    const bool mobile = m_Style == PageStyle::MobilePages;
    // The mobile pages have given the own runtime up (BuildHtml5Page).
    if (m_Doc.UsesOwnHtml5Runtime()) {
        BuildOwnPage();
        return;
    }
    if (CZevMovie* movie = m_Doc.GetMovie()) {
        // The stage's background image first: it stands behind the movie.
        std::string ext = std::filesystem::path(m_Doc.m_BackgroundImagePath).extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".jpg" || ext == ".gif" || ext == ".png")
            m_Background = AddPreloadAsset(MediaNames{}, m_Doc.m_BackgroundImagePath, m_Assets);
        CollectPreloadAssetsInClips(*movie, MediaNames{}, m_Assets);
        m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), m_Assets.files.begin(), m_Assets.files.end());
        for (const auto& [why, count] : m_Assets.refused)
            m_Output.skipped[why] += count;
        if (!mobile) {
            m_Css = BuildCssAnimations(*movie, StageLeft(), StageTop());
            m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), m_Css.mediaFiles.begin(), m_Css.mediaFiles.end());
            m_Html = BuildHtmlElements(*movie, m_Css, MediaNames{}, StageLeft(), StageTop());
            AddElements(m_Html);
        } else {
            // Each page shows its first key frame's elements under its canvas.
            // A header moves them down, as it does the canvas.
            for (std::size_t i = 0; i < std::max<std::size_t>(1, Pages().size()); ++i) {
                const int header = BuildJQueryWidgetElements(*movie, FirstKeyFrameOfPage(i), static_cast<int>(i),
                                                             StageLeft(), StageTop()).headerHeight;
                m_PageCss.push_back(BuildCssAnimations(*movie, StageLeft(), StageTop() - header, PageKeyFrame(i)));
                const CssAnimations& css = m_PageCss.back();
                m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), css.mediaFiles.begin(), css.mediaFiles.end());
                m_PageHtml.push_back(BuildHtmlElements(*movie, css, MediaNames{}, StageLeft(), StageTop(),
                                                       PageKeyFrame(i), false, header, true));
                AddElements(m_PageHtml.back());
            }
            // The classes, style files and rules are the same on every page.
            m_Css.rules = m_PageCss.front().rules;
            for (const CssAnimations& css : m_PageCss) {
                for (const std::string& file : css.files)
                    if (std::find(m_Css.files.begin(), m_Css.files.end(), file) == m_Css.files.end())
                        m_Css.files.push_back(file);
                m_Css.written.insert(m_Css.written.end(), css.written.begin(), css.written.end());
                m_Css.textillatePageScript += css.textillatePageScript;
                m_Css.multiLineTextillate = m_Css.multiLineTextillate || css.multiLineTextillate;
            }
        }
        if (m_Css.multiLineTextillate)
            platform::AfxMessageBox("Texillate doesn't support text with line feeds. It is suggested that you "
                                    "break the text into separate lines and apply the effect to each line.");
        m_Has3d = MovieUses3dHtml5(*movie);
        m_Output.has3d = m_Has3d;
        if (m_Has3d) {
            if (m_R.writeHead)
                CollectTypefaceFontsInClips(*movie, m_Output.typefaceFonts);
        }
        // Only texts have a 3D scene in a page; the classic 3D effects are
        // the SWF player's.
        ForEachUsedShapeInClips(*movie, [&](CZevMovie&, CShapeParent& d) {
            const CEffect* first = d.Has3dEffect() ? d.Get3dEffectAt(0) : nullptr;
            if (Is3dHtml5Text(d))
                m_3dTexts.push_back(&d);
            else if (first && first->IsHtml5Script())
                ++m_Output.skipped["HTML5 3D effect of what is no text"];
            else if (first)
                ++m_Output.skipped["3D effect"];
        });
        NoteEffects();
        // A text field the timeline places needs the timeline, alone too.
        m_HasCanvas = mobile || !m_Background.empty() || MovieUsesCanvasObjects(*movie) || HasFrameScripts(*movie) ||
                      !m_Html.placed.empty();
    }

    WriteHeadOpening();
    if (m_R.writeHead) {
        if (m_Has3d)
            for (const char* name : {"threeX.min.js", "Detector.js", "Tween.js", "RequestAnimationFrame.js"})
                Include(name);
        if (mobile) {
            Stylesheet("jquery.mobile-1.4.3.min.css");
            // The style sheet's page-loading picture.
            m_Output.runtimeFiles.push_back("images/ajax-loader.gif");
            Include("jquery.min.js");
            Include("jquery.mobile-1.4.3.min.js");
            if (!m_Css.textillatePageScript.empty()) {
                Include("jquery.lettering.js");
                Include("jquery.textillate.js");
            }
            // Without the page theme the pages take the movie's background.
            if (m_Doc.m_UpSetting == 0)
                Line("<style> .ui-page { background:#" + m_Colour + ";} </style>");
        } else if (!m_Css.textillateScript.empty()) {
            Include("jquery.min.js");
            Include("jquery.lettering.js");
            Include("jquery.textillate.js");
        }
        if (m_HasCanvas) {
            Line("<script type=\"text/javascript\">");
            Line("try{");
            Line("document.createElement('canvas').getContext('2d');");
            Line("} catch(e){");
            Line(m_R.preview ? "alert('HTML5 Canvas is not supported by this browser version.\\r\\n\\r\\n"
                                     "Canvas is supported in Internet Explorer 9 or greater.\\r\\n"
                                     "Try switching to Default Browser in File > Preferences - Play tab.');"
                                   : "alert('HTML5 Canvas is not supported by this browser version.');");
            Line("}");
            Line("</script>");
            Line("<noscript>JavaScript is not enabled in your browser.</noscript>");
        }
        for (const std::string& file : m_Css.files) {
            m_Output.css3Files.push_back(file);
            Link(file);
        }
        for (const std::string& font : m_Output.typefaceFonts)
            Include(font, false);
        if (!m_Css.rules.empty()) {
            if (!m_R.cssFileName.empty()) {
                m_Output.cssText = m_Css.rules;
                Line("<link rel=\"stylesheet\" href=\"" + HtmlEscape(Prefixed(m_R.cssFileName)) + "\"/>");
            } else {
                // No side file asked for: the rules stand in the page.
                Line("<style>");
                m_Out << m_Css.rules;
                Line("</style>");
            }
        }
        if (m_HasCanvas) {
            Include("easeljs.min.js");
            Include("tweenx.min.js");
            Include("movieclip.min.js");
            if (Preloading()) {
                Include("preloadjs.min.js");
                Include("preloader.min.js");
            }
            if (m_Assets.slideShow)
                Include("slideshow.min.js");
            Include("vornjs.min.js");
        }
        // The document's own script, as its author wrote it.
        if (m_Doc.m_CustomJavascript) {
            std::string code;
            m_Doc.m_CustomJavascript->GetText(code);
            code.erase(std::remove(code.begin(), code.end(), '\r'), code.end());
            if (!code.empty())
                m_Out << code << kEol;
        }
        if (!m_R.scriptFileName.empty())
            Include(m_R.scriptFileName, false);
        else
            Line("<script type=\"text/javascript\">");
    }
    if (CodeWritten()) {
        if (mobile)
            WriteMobileScript();
        else
            WriteCanvasScript();
    }
    if (m_R.writeHead && m_R.scriptFileName.empty())
        Line("</script>");
    NoteHeadEnd();
    if (m_R.writeDocument)
        Line("</head>");
    const bool onloadBody = m_Doc.m_Settings.m_nHtml5Onload == 0 && !mobile && m_HasCanvas;
    if (!onloadBody && m_R.writeDocument) {
        Line("<body style=\"background-color:#" + m_Colour + "\">");
    } else if (onloadBody && (m_R.writeBody || m_R.writeDocument)) {
        if (m_R.withPasteNotes) {
            Line(" ");
            Line("<!-- NOTE: edit body tag to include onload=init(); -->");
        }
        Line("<body onload=\"init();\" style=\"background-color:#" + m_Colour + "\">");
    }
    if (m_R.writeBody) {
        NoteBodyStart();
        if (!CodeWritten()) {
            // The script lives in its own file: its sounds are gathered
            // again for the elements, and the 3D texts numbered again.
            std::ostringstream discard;
            if (CZevMovie* movie = m_Doc.GetMovie()) {
                if (m_Has3d) {
                    std::string scripts;
                    int counter = 0;
                    const Page3d page = Scene3d();
                    Write3dScriptsInClips(*movie, scripts, counter, page);
                    Note3dFailures(page);
                }
                TimelineContext context(m_Doc, discard);
                context.quiet = true;
                Elements(context);
                context.preloaded = m_Assets.names;
                ExportHtml5ComponentSkins(context, *movie, "_m", 0, 0);
                m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), context.mediaFiles.begin(),
                                           context.mediaFiles.end());
                m_Audio = context.audio.str();
            }
        }
        m_Out << m_Audio;
        if (mobile)
            WriteMobilePages();
        else
            WriteCanvasHolder();
    }
    FinishBody();
}

// The main timeline on the program's own runtime, drawn relative to the
// stage's corner; its sounds' elements and files are gathered for the body.
void PageBuilder::WriteOwnTimeline(std::ostream& out)
{
    CZevMovie* movie = m_Doc.GetMovie();
    if (!movie)
        return;
    TimelineContext context(m_Doc, out);
    context.precision = m_Doc.m_Settings.m_nPrecision;
    Elements(context);
    // The stage's background image stands behind the movie.
    std::string ext = std::filesystem::path(m_Doc.m_BackgroundImagePath).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".jpg" || ext == ".gif" || ext == ".png") {
        std::string problem;
        if (const std::string name = PageMediaName(MediaNames{}, m_Doc.m_BackgroundImagePath, problem); !name.empty()) {
            out << "var bg = new D(D.BITMAP, " << JsString(name) << ");" << kEol << "bg.x = "
                << m_Doc.m_BackgroundImageX - StageLeft() << ";" << kEol << "bg.y = "
                << m_Doc.m_BackgroundImageY - StageTop() << ";" << kEol << "root.addChild(bg);" << kEol;
            context.mediaFiles.emplace_back(MediaSource(m_Doc.m_BackgroundImagePath), name);
        } else {
            ++context.skipped["background image: " + problem];
        }
    }
    WriteHtml5Timeline(context, *movie, StageLeft(), StageTop());
    m_Audio = context.audio.str();
    m_Output.mediaFiles.insert(m_Output.mediaFiles.end(), context.mediaFiles.begin(), context.mediaFiles.end());
    for (const auto& [kind, count] : context.skipped)
        m_Output.skipped[kind] += count;
}

// A page on the program's own runtime: its three files, the page function
// that builds the main timeline, and the canvas that names it.
void PageBuilder::BuildOwnPage()
{
    // Media players stand over the canvas as video elements.
    if (CZevMovie* movie = m_Doc.GetMovie()) {
        m_Html = BuildHtmlElements(*movie, m_Css, MediaNames{}, StageLeft(), StageTop(), -1, true);
        AddElements(m_Html);
    }
    WriteHeadOpening();
    if (m_R.writeHead) {
        for (const char* name : {"Core.js", "Ease.js", "ImageEffect.js"})
            Include(name);
        if (!m_R.scriptFileName.empty())
            Include(m_R.scriptFileName, false);
        else
            Line("<script type=\"text/javascript\">");
    }
    if (CodeWritten()) {
        CZevMovie* movie = m_Doc.GetMovie();
        // The frames' and buttons' own JavaScript, where their calls find it.
        if (movie) {
            int counter = 0;
            WriteHtml5ActionScripts(*movie, counter, m_Out);
        }
        Line("function fn_canvas(){");
        Line("var root = this.root;");
        Line("root.totalFrames=" + std::to_string(movie ? OwnTimelineFrameCount(*movie) : 1) + ";");
        WriteOwnTimeline(m_Out);
        Line("}");
    }
    if (m_R.writeHead && m_R.scriptFileName.empty())
        Line("</script>");
    NoteHeadEnd();
    if (m_R.writeDocument) {
        Line("</head>");
        // The preview stands on grey, its stage's edges in sight.
        Line(m_R.preview ? std::string("<body bgcolor=\"#777777\">")
                         : "<body style=\"background-color:#" + m_Colour + "\">");
    }
    if (m_R.writeBody) {
        NoteBodyStart();
        if (!CodeWritten()) {
            // The script lives in its own file: its sounds are gathered again.
            std::ostringstream discard;
            WriteOwnTimeline(discard);
        }
        m_Out << m_Audio;
        Line("<div style=\"width: " + std::to_string(m_W) + "px; height: " + std::to_string(m_H) +
             "px; margin: 0 auto; position: relative;\">");
        Line("  <canvas" + SizeAttrs() + (m_Doc.m_Loop ? " loop=\"true\"" : "") + " fps=\"" +
             std::to_string(m_Doc.m_FrameRate) + "\" bgcolor=\"#" + m_Colour +
             "\" init=\"fn_canvas\" style=\"position:absolute; top:0; left:0;\"></canvas>");
        m_Out << m_Html.html;
        Line("</div>");
    }
    FinishBody();
}

// The effects a page does not play yet: the objects show without them,
// and the closing note names them.
void PageBuilder::NoteEffects()
{
    CZevMovie& movie = *m_Doc.GetMovie();
    const std::pair<const char*, bool> kinds[] = {{"CSS effect", MovieUsesCssEffects(movie) && m_Css.rules.empty()},
                                                  {"Textillate effect",
                                                   MovieUsesTextillate(movie) && m_Css.textillateScript.empty() &&
                                                       m_Css.textillatePageScript.empty()},
                                                 };
    for (const auto& [kind, used] : kinds)
        if (used)
            ++m_Output.skipped[kind];
    // The scripts that stayed are HTML5 ones; the page plays the first one
    // of a text or a picture, and none of the others.
    ForEachUsedShapeInClips(movie, [&](CZevMovie&, CShapeParent& d) {
        std::string played;
        const CEffect* runs = FirstHtml5MotionScript(d, played, "v");
        for (int i = 0; i < d.GetMotionScriptEffectCount(); ++i)
            if (const CEffect* script = d.GetMotionScriptEffectAt(i); script && script != runs)
                ++m_Output.skipped[platform::EscapeControlBytes("motion script \"" + script->GetDisplayName() +
                                                                "\" of " + d.Name())];
    });
}

// The background image behind everything the timeline shows, placed where
// the stage shows it.
void PageBuilder::WriteBackground(const std::string& clip)
{
    if (m_Background.empty())
        return;
    const int x = m_Doc.m_BackgroundImageX - (m_W >> 1) - StageLeft();
    const int y = m_Doc.m_BackgroundImageY - (m_H >> 1) - StageTop();
    Line("var bg=D.i(_preloader.getAsset(" + JsString(m_Background) + ")).set({x:" + std::to_string(x) +
         ",y:" + std::to_string(y) + "});");
    Line(clip + ".add(bg);");
    Line(clip + ".setChildIndex(bg,0);");
}

// The frames' and buttons' own JavaScript and the slides' transition
// classes, at the script's top level where the timeline finds them by name.
void PageBuilder::WriteActionFunctions()
{
    CZevMovie* movie = m_Doc.GetMovie();
    if (!movie)
        return;
    int counter = 0;
    WriteHtml5ActionScripts(*movie, counter, m_Out);
    int effects = 0;
    WriteSlideEffectsInClips(*movie, effects, m_Out);
}

void PageBuilder::WriteCanvasScript()
{
    CZevMovie* movie = m_Doc.GetMovie();
    m_Out << m_Css.textillateScript;
    WriteActionFunctions();
    if (m_Has3d && movie) {
        std::string scripts;
        int counter = 0;
        const Page3d page = Scene3d();
        Write3dScriptsInClips(*movie, scripts, counter, page);
        Note3dFailures(page);
        m_Out << scripts;
    }
    WriteCreateJsScript(movie);
    if (m_Has3d && movie) {
        std::string handlers;
        Write3dLoadHandlersInClips(*movie, handlers);
        m_Out << handlers;
    }
}

// Sharp on high-density screens; the runtime's tween plug-ins hold how, so
// that a small movie's page does not carry it.
void PageBuilder::SharpStage(const std::string& stage) { Line("createjs.SharpStage(" + stage + ");"); }

void PageBuilder::WriteCreateJsScript(CZevMovie* movie)
{
    const int halfW = m_W >> 1, halfH = m_H >> 1;
    const bool buttons = movie && HasButtons(*movie);
    if (!m_HasCanvas)
        return;
    Line("var _m;");
    if (Preloading())
        Line("var _preloader;");
    Line("function init() {");
    Line("createjs.ColorPlugin.install();");
    Line("createjs.ShapeTweenPlugin.install();");
    Line("createjs.TransformPlugin.install();");
    Line("var stage = new createjs.Stage(\"canvas1\");");
    SharpStage("stage");
    Line("createjs.Ticker.addEventListener(\"tick\",stage);");
    if (buttons)
        Line("stage.enableMouseOver();");
    // Labels of the main timeline: the named key frames and where they start.
    std::string labels;
    if (movie) {
        int position = 0;
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
            const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(i);
            if (!frame || frame->IsGroup())
                continue;
            std::string name;
            frame->GetName(name);
            if (!name.empty())
                labels += (labels.empty() ? "{" : ",") + JsString(name) + ":" + std::to_string(position);
            position += std::max(0, frame->GetTweens()) + 1;
        }
    }
    labels = labels.empty() ? "null" : labels + "}";
    Line("_m=new MC(false, " + labels + ").set({x:" + std::to_string(halfW) + ", y:" + std::to_string(halfH) + "});");
    Line("stage.addChild(_m);");
    Line(StartBody("_m", "body"));
    Line("createjs.Ticker.setFPS(" + std::to_string(m_Doc.m_FrameRate) + ");");
    Line("_m.start();");
    Line("}");
    Line("function body() {");
    Line("var Tw=createjs.Tween;");
    if (movie) {
        TimelineContext context(m_Doc, m_Out);
        Elements(context);
        context.precision = m_Doc.m_Settings.m_nPrecision;
        context.preloaded = m_Assets.names;
        ExportHtml5ComponentSkins(context, *movie, "_m", static_cast<float>(halfW + StageLeft()),
                                  static_cast<float>(halfH + StageTop()));
        Collect(context);
    }
    WriteBackground("_m");
    Line("}");
    if (m_Doc.m_Settings.m_nHtml5Onload == 1)
        Line("window.addEventListener ? window.addEventListener(\"load\",init,false) : "
             "window.attachEvent && window.attachEvent(\"onload\",init);");
}

void PageBuilder::WriteMobileScript()
{
    CZevMovie* movie = m_Doc.GetMovie();
    const int halfW = m_W >> 1, halfH = m_H >> 1;
    const std::vector<CScene*> pages = Pages();
    const std::size_t count = std::max<std::size_t>(1, pages.size());
    const bool buttons = movie && HasButtons(*movie);
    WriteActionFunctions();
    if (Preloading())
        Line("var _preloader;");
    int counter3d = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string k = std::to_string(i + 1);
        if (m_Has3d && movie) {
            std::string scripts = std::string("var\ttwopi = 2 * Math.PI;") + kEol + "var windowHalfX = " +
                                  std::to_string(m_W) + " / 2;" + kEol + "var windowHalfY = " + std::to_string(m_H) +
                                  " / 2;" + kEol;
            const Page3d page = Scene3d(PageKeyFrame(i));
            WriteHtml53dScripts(*movie, scripts, counter3d, page);
            Note3dFailures(page);
            m_Out << scripts;
        }
        Line("var _m" + k + ";");
        Line("function init" + k + "() {");
        if (i == 0) {
            Line("createjs.ColorPlugin.install();");
            Line("createjs.ShapeTweenPlugin.install();");
            Line("createjs.TransformPlugin.install();");
        }
        Line("var stage=new createjs.Stage(\"canvas" + k + "\");");
        SharpStage("stage");
        Line("createjs.Ticker.addEventListener(\"tick\",stage);");
        if (buttons)
            Line("stage.enableMouseOver();");
        Line("_m" + k + "=new MC(false, null).set({x:" + std::to_string(halfW) + ", y:" + std::to_string(halfH) +
             "});");
        Line("stage.addChild(_m" + k + ");");
        // Only the first page waits for the images; the others find them in.
        Line(i == 0 ? StartBody("_m1", "body1") : "body" + k + "();");
        Line("createjs.Ticker.setFPS(" + std::to_string(m_Doc.m_FrameRate) + ");");
        // A page is a still without frame actions: its timeline need not
        // follow the ticker.
        if (buttons)
            Line("createjs.Ticker.addListener(stage,false);");
        Line("}");
        Line("function body" + k + "() {");
        if (movie) {
            TimelineContext context(m_Doc, m_Out);
            Elements(context);
            context.precision = m_Doc.m_Settings.m_nPrecision;
            context.preloaded = m_Assets.names;
            context.onlyKeyFrame = PageKeyFrame(i);
            ExportHtml5ComponentSkins(context, *movie, "_m" + k, static_cast<float>(halfW + StageLeft()),
                                      static_cast<float>(halfH + StageTop()));
            Collect(context);
        }
        // The images are in by the first page's body; later pages are
        // built after it.
        WriteBackground("_m" + k);
        Line("}");
    }
}

// jQuery Mobile gives the header its own height: as the page shows, the
// elements are set that far below it, where the canvas stands.
void PageBuilder::WriteHeaderOffsets(const std::string& id, const JQueryWidgetElements& widgets,
                                     std::vector<PagePlace> places)
{
    places.insert(places.end(), widgets.places.begin(), widgets.places.end());
    Line("  <script type=\"text/javascript\">");
    Line("    $('#" + id + "').on('pageshow', function() {");
    Line("      var _header = " + ElementById(widgets.headerName) + ".outerHeight();");
    for (const PagePlace& place : places)
        Line("      " + ElementById(place.id) + ".offset({'top': " + std::to_string(place.top) +
             " + _header, 'left': " + std::to_string(place.left) + "});");
    Line("    });");
    Line("  </script>");
}

void PageBuilder::WriteCanvasHolder()
{
    const std::string w = std::to_string(m_W), h = std::to_string(m_H);
    const bool centre = m_Doc.m_Settings.m_bCenterDiv != 0;
    const std::string canvasLine =
        "  <canvas id=\"canvas1\"" + SizeAttrs() + SizeStyleOpen() + " position:absolute; top:0; left:0;\"></canvas>";
    if (m_Doc.m_Settings.m_bCanvasInTable) {
        Line("<div>");
        if (m_HasCanvas) {
            Line(" <table>");
            Line("  <tr>");
            Line("   <td>");
            Line("    <canvas id=\"canvas1\"" + SizeAttrs() + "></canvas>");
            Line("   </td>");
            Line("  </tr>");
            Line(" </table>");
        }
    } else if (m_Doc.m_Settings.m_bCanvasResponsive) {
        Line("<div class=\"canvasHolder\" style=\"max-width:" + w + "px; max-height:" + h +
             (centre ? "px; width:100%; margin:0 auto\">" : "px; width:100%\">"));
        if (m_HasCanvas)
            Line("  <canvas id=\"canvas1\"" + SizeAttrs() + " style=\"width:100%\"></canvas>");
    } else if (m_Doc.m_Settings.m_bCanvasAbsolute) {
        Line("<div class=\"canvasHolder\" style=\"width: " + w + "px; height: " + h +
             (centre ? "px; margin: 0 auto; position: relative;\">" : "px; position: relative;\">"));
        if (m_HasCanvas)
            Line(canvasLine);
    } else {
        Line("<div class=\"canvasHolder\" style=\"width: " + w + "px; height: " + h +
             (centre ? "px; margin: 0 auto;\">" : "px;\">"));
        if (m_HasCanvas)
            Line(canvasLine);
    }
    if (m_Has3d && m_Doc.GetMovie()) {
        std::string divs;
        Write3dDivsInClips(*m_Doc.GetMovie(), divs, SizeAttrs(), SizeStyleOpen(), Scene3d());
        m_Out << divs;
    }
    m_Out << m_Html.html << m_Css.elements;
    Line("</div>");
}

void PageBuilder::WriteMobilePages()
{
    const std::vector<CScene*> pages = Pages();
    const std::size_t count = std::max<std::size_t>(1, pages.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string k = std::to_string(i + 1);
        std::string name = "Page " + k, theme = "a";
        bool dialog = false;
        if (i < pages.size()) {
            pages[i]->GetName(name);
            theme = pages[i]->GetTheme().empty() ? "a" : pages[i]->GetTheme();
            dialog = pages[i]->IsDialog() != 0;
        }
        std::string id = MakePageId(name);
        Line("<!-- Start of page-->");
        Line("<div data-role=\"page\" id=\"" + HtmlEscape(id) + "\"" +
             (theme != "a" ? " data-theme=\"" + HtmlEscape(theme) + "\"" : "") +
             (dialog ? " data-dialog=\"true\"" : "") + ">");
        Line("  <script type=\"text/javascript\">");
        // The page id holds letters, digits, "-" and "_" only: safe as it stands.
        Line("    $('#" + id + "').on('pagecreate', function() {");
        Line("       init" + k + "();");
        Line("    });");
        Line("  </script>");
        if (i < m_PageCss.size())
            m_Out << m_PageCss[i].textillatePageScript;
        JQueryWidgetElements widgets;
        if (m_Doc.GetMovie())
            widgets = BuildJQueryWidgetElements(*m_Doc.GetMovie(), FirstKeyFrameOfPage(i), static_cast<int>(i),
                                                StageLeft(), StageTop());
        m_Out << widgets.header;
        const std::string header = std::to_string(widgets.headerHeight);
        // Under a 3D scene the canvas stands at the same place.
        if (m_Has3d)
            Line("  <canvas id=\"canvas" + k + "\" " + SizeAttrs() + SizeStyleOpen() + " position:absolute; top:" +
                 header + "px; left:0;\"></canvas>");
        else
            Line("  <canvas id=\"canvas" + k + "\" " + SizeAttrs() + " style=\"width:" + std::to_string(m_W) +
                 "px; height:" + std::to_string(m_H) + "px;\"></canvas>");
        std::string calls;
        if (m_Has3d && m_Doc.GetMovie()) {
            std::string divs;
            WriteHtml53dDivs(*m_Doc.GetMovie(), divs, SizeAttrs(), SizeStyleOpen(), Scene3d(PageKeyFrame(i)),
                             widgets.headerHeight, true);
            m_Out << divs;
            Write3dInitCalls(*m_Doc.GetMovie(), calls, PageKeyFrame(i));
        }
        if (i < m_PageHtml.size())
            m_Out << m_PageHtml[i].html;
        m_Out << widgets.body;
        if (i < m_PageCss.size())
            m_Out << m_PageCss[i].elements;
        m_Out << widgets.footer;
        if (!widgets.headerName.empty())
            WriteHeaderOffsets(id, widgets, i < m_PageHtml.size() ? m_PageHtml[i].pagePlaces : std::vector<PagePlace>{});
        if (!calls.empty()) {
            Line("  <script type=\"text/javascript\">");
            Line("    $('#" + id + "').on('pageshow', function() {");
            m_Out << calls;
            Line("    });");
            Line("  </script>");
        }
        Line("</div><!-- end of page -->");
    }
}

}  // namespace

std::string MakePageId(const std::string& name)
{
    // Blanks go; anything a selector or an attribute would read as syntax
    // becomes "_", so the id is safe wherever the page names it.
    std::string id;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ')
            continue;
        id += std::isalnum(u) || c == '-' || c == '_' ? c : '_';
    }
    return id.empty() ? "page" : id;
}

PageOutput BuildHtml5Page(CZevDoc& doc, const PageRequest& request, PageStyle style)
{
    // The mobile pages are built on the canvas runtime only: choosing them
    // gives the own runtime up for the document, later pages too.
    if (style == PageStyle::MobilePages)
        doc.m_Html5Export = doc.m_Html5ExportOn = 0;
    // The actions write the calls of the runtime the document chose.
    CActionOutput actions;
    actions.m_OwnHtml5Runtime = doc.UsesOwnHtml5Runtime();
    CScopedActionOutput scoped(actions);
    const ScopedFlatMediaNames flatNames;
    PageOutput output;
    // Scripts a page cannot play leave the document before its script is
    // written, and the user is told which.
    if (CZevMovie* movie = doc.GetMovie(); movie && request.writeScriptCode)
        doc.RemoveNonHtml5MotionScripts(*movie, "", output.removedScripts);
    PageBuilder(doc, request, style, output).Build();
    return output;
}

bool WriteHtml5Page(CZevDoc& doc, const PageRequest& request, PageStyle style, PageOutput& output,
                    std::string& problem)
{
    output = BuildHtml5Page(doc, request, style);
    int error = 0;
    const platform::WriteFailure failure = platform::WriteWholeFile(request.pagePath, output.text, &error);
    if (failure != platform::WriteFailure::None) {
        problem = platform::OutputProblem(request.pagePath);
        if (problem.empty())
            problem = std::string("Could not create the file: ") + std::strerror(error ? error : EIO);
        return false;
    }
    if (!output.cssText.empty() && !request.cssFileName.empty()) {
        std::filesystem::path css = std::filesystem::path(request.pagePath).parent_path();
        if (!request.scriptFolder.empty())
            css /= request.scriptFolder;
        css /= request.cssFileName;
        if (platform::WriteWholeFile(css.string(), output.cssText, &error) != platform::WriteFailure::None) {
            problem = platform::OutputProblem(css.string());
            if (problem.empty())
                problem = std::string("Could not create the file: ") + std::strerror(error ? error : EIO);
            return false;
        }
    }
    return true;
}

}  // namespace html5
