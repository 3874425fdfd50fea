#include "export/html5/script/HtmlElements.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/CssAnimations.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/TimelineScript.h"
#include "model/DocumentHost.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"

namespace html5 {

namespace {

constexpr const char* kEol = "\r\n";

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// Where the record stands on the page: the left of its box and its own y,
// both from the stage's corner; its element size, else its box's.
Box PlaceOf(ShapeByFrame& record, float x0, float y0)
{
    CRect rect;
    record.GetBoundingRect(rect, CPoint{0, 0}, 1.0f);
    Box box;
    box.left = static_cast<int>(static_cast<float>(rect.left) - x0);
    box.top = static_cast<int>(record.m_Y - y0);
    box.width = static_cast<int>(record.GetBoxWidth());
    box.height = static_cast<int>(record.GetBoxHeight());
    if (box.width <= 0 || box.height <= 0) {
        box.width = rect.right - rect.left;
        box.height = rect.bottom - rect.top;
    }
    return box;
}

std::string Px(int value)
{
    return std::to_string(value) + "px";
}

std::string Position(const Box& box)
{
    return "position:absolute; top:" + Px(box.top) + "; left:" + Px(box.left) + ";";
}

class ElementWriter {
public:
    ElementWriter(const CssAnimations& css, const MediaNames& media, int x0, int y0, int onlyKeyFrame,
                  int headerHeight, bool onPage, bool timeline, HtmlElements& out)
        : m_Css(css), m_Media(media), m_Left(x0), m_Top(y0), m_OnlyKeyFrame(onlyKeyFrame),
          m_HeaderHeight(headerHeight), m_OnPage(onPage), m_Timeline(timeline), m_Out(out)
    {
    }
    // Where the movies of nested clips stand; none: every movie at the stage's.
    void PlaceClipsOf(CZevMovie& main) { m_Origins = FindClipOrigins(main); }
    void Write(CZevMovie& movie, const CShapeParent& d)
    {
        // A clip's records stand where the clip puts its origin.
        const auto origin = m_Origins.find(&movie);
        m_X0 = static_cast<float>(m_Left) - (origin != m_Origins.end() ? origin->second.first : 0.0f);
        m_Y0 = static_cast<float>(m_Top) - (origin != m_Origins.end() ? origin->second.second : 0.0f);
        bool wrote = false;
        if (d.IsTextField())
            wrote = TextArea(movie, d);
        else if (d.IsDiv())
            wrote = Div(movie, d);
        else if (d.IsMediaPlayer()) {
            // A player with nothing a browser plays has no element, and
            // nothing of it is missing from the page.
            Video(movie, d);
            wrote = true;
        }
        if (wrote)
            m_Out.written.push_back(&d);
    }

private:
    const CssAnimations& m_Css;
    const MediaNames& m_Media;
    int m_Left, m_Top;
    float m_X0 = 0.0f, m_Y0 = 0.0f;
    ClipOrigins m_Origins;
    int m_OnlyKeyFrame;
    int m_HeaderHeight;
    bool m_OnPage;
    bool m_Timeline;
    HtmlElements& m_Out;

    // Where the record's element stands; on a page, below the header, and
    // noted for the page.
    Box PageBox(ShapeByFrame& record, const CShapeParent& d)
    {
        Box box = PlaceOf(record, m_X0, m_Y0);
        if (m_OnPage) {
            m_Out.pagePlaces.push_back({MakeHtmlId(d.Name()), box.left, box.top});
            box.top += m_HeaderHeight;
        }
        return box;
    }

    // The element's id and, when it has a CSS animation, its class.
    std::string IdAndClass(const CShapeParent& d) const
    {
        std::string text = " id=\"" + HtmlEscape(MakeHtmlId(d.Name())) + "\"";
        if (auto number = m_Css.numbers.find(&d); number != m_Css.numbers.end() && d.GetCssEffectCount() > 0)
            text += " class=\"anim" + std::to_string(number->second) + "\"";
        return text;
    }
    std::vector<ShapeByFrame*> Records(CZevMovie& movie, const CShapeParent& d, bool& placed) const;
    // The style of an element the timeline places: hidden at the canvas's
    // corner until the timeline shows it where the stage has the object.
    // The timeline's transform would fight a CSS animation's: an animated
    // element stands in a holder (`open`, `close`) that the timeline places.
    std::string Placed(const ShapeByFrame& record, const CShapeParent& d, const Box& box, std::string& open,
                       std::string& close)
    {
        const std::string id = MakeHtmlId(d.Name());
        const std::string style = "position:absolute; top:0px; left:0px; visibility:hidden; transform-origin:0 0;";
        const bool animated = m_Css.numbers.count(&d) && d.GetCssEffectCount() > 0;
        m_Out.placed[&d] = {animated ? id + "_place" : id, box.left - static_cast<int>(record.m_X - m_X0), 0};
        if (!animated)
            return style;
        open = "  <div id=\"" + HtmlEscape(id) + "_place\" style=\"width:" + Px(box.width) + "; height:" +
               Px(box.height) + "; " + style + "\">" + kEol;
        close = std::string("  </div>") + kEol;
        return "position:absolute; top:0px; left:0px;";
    }
    bool TextArea(CZevMovie& movie, const CShapeParent& d);
    bool Div(CZevMovie& movie, const CShapeParent& d);
    bool Video(CZevMovie& movie, const CShapeParent& d);
};

// The records an object's elements are written for. On the timeline's page
// an object is one element: one that moves, fades or shows in only some key
// frames is `placed`, hidden until the timeline shows it where the stage has
// it, as one element a key frame, all shown at once, would stand at every
// place of its life together.
std::vector<ShapeByFrame*> ElementWriter::Records(CZevMovie& movie, const CShapeParent& d, bool& placed) const
{
    std::vector<ShapeByFrame*> records;
    ForEachRecordOf(movie, d, [&](ShapeByFrame& record) { records.push_back(&record); }, m_OnlyKeyFrame);
    placed = false;
    if (m_OnPage || !m_Timeline || records.empty())
        return records;
    int keyFrames = 0;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
            ++keyFrames;
    const ShapeByFrame& first = *records.front();
    placed = static_cast<int>(records.size()) != keyFrames || d.GetTransitionCount() > 0;
    for (const ShapeByFrame* r : records)
        placed = placed || r->m_X != first.m_X || r->m_Y != first.m_Y || r->GetBoxWidth() != first.GetBoxWidth() ||
                 r->GetBoxHeight() != first.GetBoxHeight() || r->GetBodyTransparency() != first.GetBodyTransparency();
    records.resize(1);
    return records;
}

bool ElementWriter::TextArea(CZevMovie& movie, const CShapeParent& d)
{
    std::string family, text;
    d.GetFontName(family);
    int weight = 400, italic = 0;
    if (const CShapeFont* font = d.GetFont()) {
        if (family.empty())
            family = font->GetName();
        weight = font->GetWeight();
        italic = font->IsItalic();
    }
    // The face the movie asks the player for; a field that names none
    // takes the browser's plain face, not an empty name.
    if (family.empty())
        d.GetFontAlias(family);
    const std::string face = family.empty() ? std::string("sans-serif") : HtmlEscape(CssString(family));
    d.GetText(text);
    const int z = std::max(1, d.GetFontSize());
    const double e = z * 0.87;
    const int points = static_cast<int>(z * 0.45);
    // A line is as high as the face's ascent and descent (about 1.15 of its
    // size) plus the field's leading, as the movie lays it out.
    const auto* field = dynamic_cast<const CShapeText*>(&d);
    const int leading = field ? std::max(field->GetLeading(), 0) : 0;
    const int lineHeight = static_cast<int>(std::lround(points * 4.0 / 3.0 * 1.15)) + leading;
    bool placed = false;
    const std::vector<ShapeByFrame*> records = Records(movie, d, placed);
    const bool single = !m_OnPage;
    for (ShapeByFrame* shown : records) {
        ShapeByFrame& record = *shown;
        const Box box = PageBox(record, d);
        std::string where = Position(box);
        // A still field as see-through as the stage draws it.
        if (const int t = std::clamp(record.GetBodyTransparency(), 0, 255); single && t > 0)
            where += " opacity:" + ShortNumber(1.0 - t / 255.0) + ";";
        std::string open, close;
        if (placed)
            where = Placed(record, d, box, open, close);
        m_Out.html += open + "  <textarea" + IdAndClass(d) + (d.IsReadOnly() ? " readonly=\"readonly\"" : "") +
                      (d.GetWordWrap() ? " wrap=\"soft\"" : "") + " style=\"font-family:" + face +
                      "; font-size:" + std::to_string(points) + "pt; line-height:" +
                      Px(lineHeight) + (italic ? "; font-style:italic" : "") + (weight > 500 ? "; font-weight:bold" : "") +
                      "; color:#" + ColorHex6(record.GetBodyColor()) + "; width:" + Px(box.width) +
                      "; height:" + Px(box.height) + "; " + where + "\" rows=\"" +
                      std::to_string(static_cast<int>(box.height / (1.17 * e))) + "\" cols=\"" +
                      std::to_string(static_cast<int>(box.width / (0.5 * e))) + "\">" + HtmlEscape(text) +
                      "</textarea>" + kEol + close;
    }
    return true;
}

// The user's own HTML, as they wrote it: the div object exists to carry it.
bool ElementWriter::Div(CZevMovie& movie, const CShapeParent& d)
{
    std::string html;
    d.GetText(html);
    bool placed = false;
    for (ShapeByFrame* record : Records(movie, d, placed)) {
        const Box box = PageBox(*record, d);
        std::string open, close;
        const std::string where = placed ? Placed(*record, d, box, open, close) : Position(box);
        m_Out.html += open + "  <div" + IdAndClass(d) + " style=\"width:" + Px(box.width) + "; height:" +
                      Px(box.height) + "; " + where + "\">" + html + "</div>" + kEol + close;
    }
    return true;
}

// A media player's play list as the sources of one video element; only the
// formats a browser plays are taken.
bool ElementWriter::Video(CZevMovie& movie, const CShapeParent& d)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {".mp4", "video/mp4"}, {".ogv", "video/ogg"}, {".webm", "video/webm"}, {".3gp", "video/3gp"}};
    std::string sources;
    for (int i = 0; i < d.GetMediaItemCount(); ++i) {
        std::string stored;
        d.GetMediaItemFile(i, stored);
        std::string ext = std::filesystem::path(stored).extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                       [&](const auto& t) { return ext == t.first; });
        if (stored.empty() || type == std::end(kTypes))
            continue;
        std::string problem;
        const std::string name = PageMediaName(m_Media, stored, problem);
        if (name.empty()) {
            ++m_Out.skipped["video: " + problem];
            continue;
        }
        m_Out.mediaFiles.emplace_back(MediaSource(stored), name);
        sources += "    <source  src=\"" + HtmlEscape(UrlPath(name)) + "\" type=\"" + type->second + "\" />" + kEol;
    }
    if (sources.empty())
        return false;
    bool placed = false;
    for (ShapeByFrame* record : Records(movie, d, placed)) {
        const Box box = PageBox(*record, d);
        std::string open, close;
        const std::string where = placed ? Placed(*record, d, box, open, close) : Position(box);
        m_Out.html += open + "  <video" + IdAndClass(d) + " controls width=\"" + std::to_string(box.width) +
                      "\" height=\"" + std::to_string(box.height) + "\" style=\"" + where + "\">" + kEol + sources +
                      "    If you are reading this, it is because your browser does not support the HTML5 video "
                      "element." +
                      kEol + "  </video>" + kEol + close;
    }
    return true;
}

}  // namespace

HtmlElements BuildHtmlElements(CZevMovie& movie, const CssAnimations& css, const MediaNames& media, int x0, int y0,
                               int onlyKeyFrame, bool videosOnly, int headerHeight, bool onPage)
{
    HtmlElements out;
    // The own runtime places no elements: its videos stand as each key
    // frame has them.
    ElementWriter writer(css, media, x0, y0, onlyKeyFrame, headerHeight, onPage, !videosOnly, out);
    writer.PlaceClipsOf(movie);
    // Kind by kind, as the page stacks them: videos, text areas, divs.
    for (auto kind : {&CShapeParent::IsMediaPlayer, &CShapeParent::IsTextField, &CShapeParent::IsDiv}) {
        if (videosOnly && kind != &CShapeParent::IsMediaPlayer)
            continue;
        if (onPage) {
            for (int i = 0; i < movie.GetShapeParentCount(); ++i)
                if (CShapeParent* d = movie.GetShapeParent(i); d && (d->*kind)())
                    writer.Write(movie, *d);
            continue;
        }
        ForEachUsedShapeInClips(movie, [&](CZevMovie& m, CShapeParent& d) {
            if ((d.*kind)())
                writer.Write(m, d);
        });
    }
    return out;
}

}  // namespace html5
