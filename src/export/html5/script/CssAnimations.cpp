/*
 * Turns the CSS and Textillate effects of a movie into the rules, elements, scripts and file lists
 * of a page, gathered in one CssAnimations. BuildCssAnimations walks the used definitions twice:
 * the first walk gives out class numbers, the second writes rules and elements under them. The
 * Write... helpers append to the shared result, and a definition enters `written` only once its
 * elements are taken care of. The style libraries collected in `files` are names that
 * CopyCss3AnimationFiles can later copy beside the page.
 */
#include "export/html5/script/CssAnimations.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "common/TextUtils.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "export/html5/page/MediaNames.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/TimelineScript.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"

namespace html5 {

namespace {

constexpr const char* kEol = "\r\n";

// A linear search keeps the names in the order they were first met. An empty name is dropped, so
// an effect that names no library adds nothing.
void AddOnce(std::vector<std::string>& list, const std::string& name)
{
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

// The rule of one class: the animations of its CSS effects, in list order.
void WriteClass(const CShapeParent& d, int number, CssAnimations& out)
{
    std::string animations;
    // An effect that is null, of another kind, or gives no text is skipped whole: neither its
    // animation nor its library reaches the page.
    for (int i = 0; i < d.GetCssEffectCount(); ++i) {
        CEffect* css = d.GetCssEffectAt(i);
        std::string text;
        if (!css || !css->IsCssEffect() || !css->WriteCssAnimation(text) || text.empty())
            continue;
        // The separator goes in front of every entry but the first: "a 1s" and "b 2s" become "a
        // 1s, b 2s", which CSS runs together on one element.
        animations += (animations.empty() ? "" : ", ") + text;
        AddOnce(out.files, css->GetCssLibrary());
    }
    // The number has to be the one the elements carry in their class attribute, or the rule
    // matches nothing.
    out.rules += ".anim" + std::to_string(number) + " {" + kEol;
    // The prefixed property comes first so that a browser knowing both takes the standard one, as
    // the later declaration wins.
    out.rules += "  -webkit-animation: " + animations + ";" + kEol;
    out.rules += "  animation: " + animations + ";" + kEol;
    out.rules += std::string("}") + kEol;
}

// The style attribute of a text's element, as the stage shows the record:
// across from where the text starts, down from the top of its box.
std::string TextStyle(const CShapeParent& d, ShapeByFrame& record, float x0, float y0)
{
    std::string family;
    int weight = 400, italic = 0;
    bool characterHeight = false;
    if (const CShapeFont* font = d.GetFont()) {
        family = font->GetName();
        weight = font->GetWeight();
        italic = font->IsItalic();
        characterHeight = font->GetSizeUnits() != 0;
    }
    // The face is looked for in three places, each asked only while the name is still empty: the
    // font object, the font name, then the alias.
    if (family.empty())
        d.GetFontName(family);
    if (family.empty())
        d.GetFontAlias(family);
    // Alignment is written for multi-line text alone. The element has no width and shrinks to its
    // longest line, so a single line has nothing to be aligned against.
    const auto* shapeText = dynamic_cast<const CShapeText*>(&d);
    std::string align;
    if (shapeText && shapeText->IsMultiLine()) {
        if (shapeText->GetTextAlignment() == 1)
            align = "; text-align:center";
        else if (shapeText->GetTextAlignment() == 2)
            align = "; text-align:right";
    }
    // A font sized by its character height gives points, one sized by its
    // cell pixels of the em the cell holds.
    const int z = std::max(1, d.GetFontSize());
    // Both results are cut to whole numbers: a size of 40 gives 18pt by character height (40 *
    // 0.45), or 34px by cell (40 * 0.87 = 34.8).
    const std::string size = characterHeight ? std::to_string(static_cast<int>(z * 0.45)) + "pt"
                                             : std::to_string(static_cast<int>(z * 0.87)) + "px";
    CRect box;
    record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    // The two axes use different anchors: left comes from the record's own x, top from its
    // bounding box less one pixel. With m_X 120 and x0 20 left is 100; with box.top 50 and y0 10
    // top is 39.
    const int left = static_cast<int>(record.m_X - x0);
    const int top = static_cast<int>(static_cast<float>(box.top) - y0 - 1.0f);
    // Without a face of its own the text takes the browser's plain one.
    return " style=\"font-family:" + (family.empty() ? std::string("sans-serif") : HtmlEscape(CssString(family))) +
           "; font-size:" + size +
           (italic ? "; font-style:italic" : "") + (weight > 500 ? "; font-weight:bold" : "") + "; color:#" +
           ColorHex6(record.GetBodyColor()) + align + "; position:absolute; top:" + std::to_string(top) +
           "px; left:" + std::to_string(left) + "px;\"";
}

// The text escaped for the element, each line end written as `lineEnd`.
std::string ElementText(const CShapeParent& d, const std::string& lineEnd)
{
    std::string text;
    d.GetText(text);
    std::string html;
    // Escaping comes before the line ends are replaced, so that markup passed as `lineEnd`, such
    // as <BR>, goes out as markup and not as visible text.
    const std::string escaped = HtmlEscape(text);
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // A CR LF pair is one line end, so its second half is skipped; a lone CR or LF counts as
        // one too. "a\r\nb" gives a single <BR>, "a\n\nb" gives two.
        if (escaped[i] == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') {
            html += lineEnd;
            ++i;
        } else if (escaped[i] == '\n' || escaped[i] == '\r') {
            html += lineEnd;
        } else {
            html += escaped[i];
        }
    }
    return html;
}

void WriteTextElements(CZevMovie& movie, const CShapeParent& d, int number, float x0, float y0, int only,
                       CssAnimations& out)
{
    // Text and id depend on the definition alone and are built once; place and colour belong to
    // the record and are worked out for each element.
    const std::string html = ElementText(d, "<BR>");
    const std::string id = MakeHtmlId(d.Name());
    ForEachRecordOf(movie, d, [&](ShapeByFrame& record) {
        out.elements += "  <div class=\"anim" + std::to_string(number) + "\" id=\"" + HtmlEscape(id) + "\"" +
                        TextStyle(d, record, x0, y0) + ">" + html + "</div>" + kEol;
    }, only);
}

// Elements the plug-in animates letter by letter; the text stays on one line.
bool WriteTextillateElements(CZevMovie& movie, const CShapeParent& d, int number, float x0, float y0, int only,
                             CssAnimations& out)
{
    // The first Textillate effect alone is used; further ones in the list have no part in the
    // page.
    const CEffect* effect = d.GetTextillateEffectAt(0);
    const std::string cls = "anim" + std::to_string(number);
    TextillateOutput textillate;
    if (!effect || !WriteTextillateOutput(*effect, cls, textillate))
        return false;
    std::string raw;
    d.GetText(raw);
    // The raw text is tested because ElementText below has already turned the line ends into
    // blanks.
    if (raw.find_first_of("\r\n") != std::string::npos)
        out.multiLineTextillate = true;
    const std::string text = ElementText(d, " ");
    // Counts the elements written, so that a text absent from the key frames asked for brings in
    // no script or library.
    int shown = 0;
    ForEachRecordOf(movie, d, [&](ShapeByFrame& record) {
        ++shown;
        out.elements += "  <div class=\"" + cls + "\"" + textillate.attributes + TextStyle(d, record, x0, y0);
        if (textillate.texts)
            out.elements += std::string(">") + kEol + "    <ul class=\"texts\"> <li>" + text + "</li> <li></li> </ul>" +
                            kEol + "  </div>" + kEol;
        else
            out.elements += ">" + text + "</div>" + kEol;
    }, only);
    // False keeps the definition out of `written`; the scripts and files below are added once per
    // definition, however many elements it has.
    if (shown == 0)
        return false;
    out.textillateScript += textillate.readyScript;
    out.textillatePageScript += textillate.pageScript;
    for (const std::string& file : textillate.files)
        AddOnce(out.files, file);
    return true;
}

// A picture with a CSS effect as an image element over the canvas, where
// the stage shows its box; false when the browser cannot show its file.
bool WritePictureElements(CZevMovie& movie, const CShapeParent& d, int number, float x0, float y0, int only,
                          CssAnimations& out)
{
    const CShapeBitmap* bitmap = d.GetFillBitmap();
    if (!bitmap || bitmap->GetFileName().empty())
        return false;
    // The extension is compared in lower case, so "PHOTO.PNG" passes. The unsigned char parameter
    // matters: std::tolower is undefined for negative values other than EOF.
    std::string ext = std::filesystem::path(bitmap->GetFileName()).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".jpg" && ext != ".gif" && ext != ".png")
        return false;
    std::string problem;
    const std::string name = PageMediaName(MediaNames{}, bitmap->GetFileName(), problem);
    if (name.empty())
        return false;
    // Listed once per definition, before the records are walked, since all its elements show the
    // same file.
    out.mediaFiles.emplace_back(MediaSource(bitmap->GetFileName()), name);
    const std::string id = MakeHtmlId(d.Name());
    // Unlike a text, a picture takes both left and top from its bounding box.
    ForEachRecordOf(movie, d, [&](ShapeByFrame& record) {
        CRect box;
        record.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
        out.elements += "  <div class=\"anim" + std::to_string(number) + "\" id=\"" + HtmlEscape(id) +
                        "\" style=\"position:absolute; top:" + std::to_string(static_cast<int>(box.top - y0 - 1)) +
                        "px; left:" + std::to_string(static_cast<int>(box.left - x0)) + "px;\"><img src=\"" +
                        HtmlEscape(UrlPath(name)) + "\"></div>" + kEol;
    }, only);
    return true;
}

}  // namespace

bool IsCssAnimatedText(const CShapeParent& d)
{
    // Textillate effects are not asked about here. A text with both kinds counts as CSS animated,
    // and BuildCssAnimations tests this first, so it gets no Textillate element.
    return d.GetCssEffectCount() > 0 && d.IsText() && !d.IsTextField() && !d.IsMediaPlayer() && !d.IsDiv();
}

CssAnimations BuildCssAnimations(CZevMovie& movie, int left, int top, int onlyKeyFrame)
{
    CssAnimations out;
    int counter = 0;
    // Both kinds of effect draw on one counter starting at 0, and a definition with both has one
    // number. Key frames play no part here, so the numbers are the same whatever `onlyKeyFrame`
    // is.
    ForEachUsedShapeInClips(movie, [&](CZevMovie&, CShapeParent& d) {
        if (d.GetCssEffectCount() > 0 || d.GetTextillateEffectCount() > 0)
            out.numbers[&d] = counter++;
    });
    const ClipOrigins origins = FindClipOrigins(movie);
    ForEachUsedShapeInClips(movie, [&](CZevMovie& m, CShapeParent& d) {
        const auto number = out.numbers.find(&d);
        if (number == out.numbers.end())
            return;
        // The rule is written before the key frame test below, so a page of one key frame still
        // gets the rules of nested clips, though not their elements.
        if (d.GetCssEffectCount() > 0)
            WriteClass(d, number->second, out);
        // A page shows its own key frame of the main movie.
        if (onlyKeyFrame >= 0 && &m != &movie)
            return;
        const int n = number->second;
        // A clip's records stand where the clip puts its origin.
        const auto origin = origins.find(&m);
        // Subtracting the clip's origin here adds it to every record later: with left 10 and a
        // clip at 30, x0 is -20, and a record at x 5 lands at 5 + 20 = 25. A movie without an
        // entry counts as standing at (0, 0).
        const float x0 = static_cast<float>(left) - (origin != origins.end() ? origin->second.first : 0.0f);
        const float y0 = static_cast<float>(top) - (origin != origins.end() ? origin->second.second : 0.0f);
        // The branches exclude each other, so a definition is written in one form at most.
        // `written` and `numbers` hold plain pointers into the movie, usable only while its
        // definitions live.
        if (IsCssAnimatedText(d)) {
            WriteTextElements(m, d, n, x0, y0, onlyKeyFrame, out);
            out.written.push_back(&d);
        } else if (d.GetCssEffectCount() > 0 && !d.IsText() && !d.IsTextField() && !d.IsMediaPlayer() &&
                   !d.IsDiv() && WritePictureElements(m, d, n, x0, y0, onlyKeyFrame, out)) {
            out.written.push_back(&d);
        } else if (d.IsText() && !d.IsTextField() && d.GetTextillateEffectCount() > 0 &&
                   WriteTextillateElements(m, d, n, x0, y0, onlyKeyFrame, out)) {
            out.written.push_back(&d);
        }
    });
    return out;
}

void ForEachRecordOf(CZevMovie& movie, const CShapeParent& d, const std::function<void(ShapeByFrame&)>& visit,
                     int onlyKeyFrame)
{
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        // `onlyKeyFrame` is an index into m_KeyFrames with groups counted, so asking for a group's
        // index visits nothing.
        if (!frame || frame->IsGroup() || (onlyKeyFrame >= 0 && k != onlyKeyFrame))
            continue;
        for (int i = 0; i < frame->GetShapeCount(); ++i) {
            ShapeByFrame* record = frame->GetShapeAt(i);
            // Definitions are matched by address, not by name. A key frame holding several records
            // of `d` gives a visit for each.
            if (record && record->GetShape() == &d)
                visit(*record);
        }
    }
}

bool CopyCss3AnimationFiles(const std::string& folder, const std::string& subfolder,
                            const std::vector<std::string>& names, std::vector<std::string>& written,
                            std::string& problem)
{
    namespace fs = std::filesystem;
    const fs::path target = subfolder.empty() ? fs::path(folder) : fs::path(folder) / subfolder;
    for (const std::string& name : names) {
        // The source has the name twice, as folder and as file, while the copy stands directly in
        // the target: "x.css/x.css" becomes "x.css". After a failure the files already copied
        // stay, and stay listed in `written`.
        if (!CopyProgramFile(platform::ProgramFolder() / "CSS3 Animation Effects" / name / name, target / name,
                             "Can't find " + name + "\\" + name + " in CSS3 Animation Effects folder.", written,
                             problem))
            return false;
    }
    return true;
}

bool CopyProgramFile(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::string& missing, std::vector<std::string>& written, std::string& problem)
{
    std::string bytes, why;
    // The file is read whole before the target is touched, so an unreadable source leaves the
    // target as it was. The caller's message is reported in place of `why`.
    if (!platform::ReadRegularFile(source, bytes, 64u << 20, why)) {
        problem = missing;
        return false;
    }
    if (platform::WriteWholeFile(target, bytes) != platform::WriteFailure::None) {
        problem = "cannot copy " + target.filename().string() + ": " + platform::OutputProblem(target);
        return false;
    }
    // Reached only after a successful write, so the list never names a file that failed.
    written.push_back(target.string());
    return true;
}

}  // namespace html5
