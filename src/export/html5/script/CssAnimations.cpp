#include "export/html5/script/CssAnimations.h"

#include <algorithm>
#include <string_view>

#include "common/TextUtils.h"
#include "model/effect/Effect.h"
#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/TimelineScript.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"

namespace html5 {

namespace {

constexpr const char* kEol = "\r\n";

// An object's name as an element id: blanks and the characters that could
// break a selector or an attribute left out.
std::string ElementId(const std::string& name)
{
    std::string id;
    for (char c : name)
        if (std::string_view(" .,:/\\\"'").find(c) == std::string_view::npos)
            id += c;
    return id;
}

void AddOnce(std::vector<std::string>& list, const std::string& name)
{
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

// The rule of one class: the animations of its CSS effects, in list order.
void WriteClass(const CShapeParent& d, int number, CssAnimations& out)
{
    std::string animations;
    for (int i = 0; i < d.GetCssEffectCount(); ++i) {
        CEffect* css = d.GetCssEffectAt(i);
        std::string text;
        if (!css || !css->IsCssEffect() || !css->WriteCssAnimation(text) || text.empty())
            continue;
        animations += (animations.empty() ? "" : ", ") + text;
        AddOnce(out.files, css->GetCssLibrary());
    }
    out.rules += ".anim" + std::to_string(number) + " {" + kEol;
    out.rules += "  -webkit-animation: " + animations + ";" + kEol;
    out.rules += "  animation: " + animations + ";" + kEol;
    out.rules += std::string("}") + kEol;
}

// One element a key frame the text stands in, as the stage shows it there.
void WriteTextElements(CZevMovie& movie, const CShapeParent& d, int number, int x0, int y0, CssAnimations& out)
{
    std::string text, family;
    d.GetText(text);
    int weight = 400, italic = 0;
    if (const CShapeFont* font = d.GetFont()) {
        family = font->GetName();
        weight = font->GetWeight();
        italic = font->IsItalic();
    }
    if (family.empty())
        d.GetFontName(family);
    // Line ends become breaks; the text itself is escaped first.
    std::string html;
    const std::string escaped = HtmlEscape(text);
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') {
            html += "<BR>";
            ++i;
        } else if (escaped[i] == '\n') {
            html += "<BR>";
        } else {
            html += escaped[i];
        }
    }
    const auto* shapeText = dynamic_cast<const CShapeText*>(&d);
    std::string align;
    if (shapeText && shapeText->IsMultiLine()) {
        if (shapeText->GetTextAlignment() == 1)
            align = "; text-align:center";
        else if (shapeText->GetTextAlignment() == 2)
            align = "; text-align:right";
    }
    const int size = static_cast<int>(static_cast<float>(std::max(1, d.GetFontSize())) * 0.87f);
    const std::string id = ElementId(d.Name());
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        for (int i = 0; i < frame->GetShapeCount(); ++i) {
            ShapeByFrame* record = frame->GetShapeAt(i);
            if (!record || record->GetShape() != &d)
                continue;
            CRect box;
            record->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
            // Across from where the text starts, down from the top of its box.
            const int left = static_cast<int>(record->m_X - static_cast<float>(x0));
            const int top = static_cast<int>(static_cast<float>(box.top - y0) - 1.0f);
            out.elements += "  <div class=\"anim" + std::to_string(number) + "\" id=\"" + HtmlEscape(id) +
                            "\" style=\"font-family:" + HtmlEscape(CssString(family)) +
                            "; font-size:" + std::to_string(size) + "px" + (italic ? "; font-style:italic" : "") +
                            (weight > 500 ? "; font-weight:bold" : "") + "; color:#" +
                            ColorHex(record->GetBodyColor()) + align + "; position:absolute; top:" +
                            std::to_string(top) + "px; left:" + std::to_string(left) + "px" + ";\">" + html +
                            "</div>" + kEol;
        }
    }
}

}  // namespace

bool IsCssAnimatedText(const CShapeParent& d)
{
    return d.GetCssEffectCount() > 0 && d.IsText() && !d.IsTextField() && !d.IsMediaPlayer() && !d.IsDiv();
}

CssAnimations BuildCssAnimations(CZevMovie& movie, int x0, int y0)
{
    CssAnimations out;
    int counter = 0;
    ForEachUsedShapeInClips(movie, [&](CZevMovie&, CShapeParent& d) {
        if (d.GetCssEffectCount() > 0 || d.GetTextillateEffectCount() > 0)
            out.numbers[&d] = counter++;
    });
    ForEachUsedShapeInClips(movie, [&](CZevMovie& m, CShapeParent& d) {
        const auto number = out.numbers.find(&d);
        if (number == out.numbers.end() || d.GetCssEffectCount() == 0)
            return;
        WriteClass(d, number->second, out);
        if (IsCssAnimatedText(d)) {
            WriteTextElements(m, d, number->second, x0, y0, out);
            out.written.push_back(&d);
        }
    });
    return out;
}

}  // namespace html5
