/*
 * Turns a document's slideshow into a web page run by the Jssor slider library, together with the
 * script, image and skin files that page refers to. ReadSliderOptions turns the stored record into
 * plain options, LoadArrowSkin adds the skin's texts to them, and WriteJssorSliderPage builds the
 * page text from both, so the skin has to be loaded before the page is written. WriteSlideshow
 * gathers page, scripts and pictures in memory, checks every target, and then writes them. Export,
 * preview and file listing all name pictures through SlideImageName, which keeps the addresses in
 * the page and the files on disk in step.
 */
#include "export/html5/slider/SliderPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/TimelineScript.h"
#include "model/effect/EffectFactory.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace html5 {

namespace {

// Page and script lines end in CR LF on every platform, because the text is built as bytes and not
// through a text-mode stream.
constexpr const char* kEol = "\r\n";

// Reads a whole decimal number from the record. A missing tag, an empty value or trailing
// characters give the fallback, so "12px" counts as unset and is not read as 12.
int Int(const CHeldRecord& r, const char* tag, int fallback)
{
    const std::string* v = r.Find(tag);
    if (!v || v->empty())
        return fallback;
    char* end = nullptr;
    // strtol leaves `end` at the first character it could not use, so a terminator there proves
    // that the whole text was a number. The clamp keeps the cast to int in range where long is
    // wider: "5000000000" becomes 1000000000.
    const long n = std::strtol(v->c_str(), &end, 10);
    return end && *end == '\0' ? static_cast<int>(std::clamp<long>(n, -1000000000L, 1000000000L)) : fallback;
}

// A missing tag and an empty value look the same to the caller; both give an empty string.
std::string Text(const CHeldRecord& r, const char* tag)
{
    const std::string* v = r.Find(tag);
    return v ? *v : std::string();
}

// Colours in the page: six lower-case digits.
std::string Hex(unsigned c)
{
    // Room for six digits and the terminator. Red sits in the low byte of the stored colour and is
    // printed first, so 0x0000FF becomes "ff0000".
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buf;
}

// The name a slide's picture stands under beside the page: its stored path
// when that is relative and stays in the page's folder, else its place
// under the export folder. With `copied` a picture outside that folder is
// copied beside the page under its file name, as the key-frame export does;
// without, a name that would leave the page's folder is refused by the
// caller.
std::string SlideImageName(const std::string& stored, const std::string& exportFolder, bool copied)
{
    // An address on the web is used as it stands; the folder rules below apply to files.
    if (IsWebSlide(stored))
        return stored;
    if (std::string below = NameBelowFolder(stored, exportFolder); !below.empty())
        return below;
    // From here on the name uses forward slashes, the form that both the name check and the page's
    // addresses work with.
    std::string rel = stored;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    if (!exportFolder.empty() && !MediaNameProblem(rel).empty()) {
        // A stored path leads from the document's folder.
        std::error_code ec;
        // With the error code form a path that cannot be resolved does not throw. It gives an
        // empty path, which is not absolute, so `rel` keeps the stored name.
        const fs::path file = fs::weakly_canonical(MediaSource(stored), ec);
        // Both sides are resolved first, so "." and ".." parts do not spoil the comparison. With
        // the export folder C:/site, C:/site/pics/a.png gives "pics/a.png" and C:/other/a.png
        // gives "../other/a.png". On different drives the result is empty, which is why the next
        // test asks for that too.
        if (file.is_absolute())
            rel = file.lexically_relative(fs::weakly_canonical(exportFolder, ec)).generic_string();
        if (copied && (rel.empty() || !MediaNameProblem(rel).empty()))
            rel = file.filename().string();
    }
    // The name may still be one that MediaNameProblem objects to, so callers test it before they
    // write an address or a file with it.
    return rel;
}

// The folder part of a slide's name in the page, with its "/"; none for a
// picture on the web, whose folder the export cannot write into.
std::string SlideFolder(const std::string& name)
{
    // "pics/a.png" gives "pics/" and "a.png" gives an empty string. The slash is kept so that a
    // file name can be appended directly.
    const std::size_t cut = name.rfind('/');
    return cut == std::string::npos || IsWebSlide(name) ? std::string() : name.substr(0, cut + 1);
}

// A slide's address in the page: a picture on the web as it was given.
std::string SlideSource(const std::string& name)
{
    // The URL escaping comes first and the HTML escaping last, because the text lands inside a
    // quoted attribute. A web address skips the first step, which could escape it a second time.
    return HtmlEscape(IsWebSlide(name) ? name : UrlPath(name));
}

// A transition is one object of Jssor's option names and numbers; anything
// that could run as code is refused.
bool IsTransitionObject(const std::string& code)
{
    // The text is pasted unquoted into the script's array, so it has to be one brace-enclosed
    // object. A lone "{" fails too, since its last character is not "}".
    if (code.empty() || code.front() != '{' || code.back() != '}')
        return false;
    // The permitted characters are letters, digits and the punctuation of names, numbers and
    // nested lists. Parentheses, quotes, "=" and ";" are missing, so a call, a string or an
    // assignment cannot be spelled.
    return std::all_of(code.begin(), code.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || std::string_view("$_:,.{}[]-+ \t").find(c) != std::string_view::npos;
    });
}

// Links the slides open: web addresses and names of pages, never script.
bool IsSafeLink(const std::string& link)
{
    // Browsers drop tabs and line breaks inside an address, so "java", a tab and "script:" would
    // still be read as one scheme. Blanks and control characters are removed here before the
    // scheme is compared, and lower case makes "HTTP:" match.
    std::string lower;
    for (char c : link)
        if (!std::isspace(static_cast<unsigned char>(c)) && !std::iscntrl(static_cast<unsigned char>(c)))
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A colon names a scheme only when it stands before any "/", "?" or "#". In "page.html?t=1:2"
    // the "?" comes first, so the link is a relative name and is accepted.
    const std::size_t colon = lower.find(':');
    if (colon == std::string::npos || lower.find_first_of("/?#") < colon)
        return true;
    // With a scheme present the list decides: the three named ones pass and any other, such as
    // "javascript" or "data", is refused.
    const std::string scheme = lower.substr(0, colon);
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// Two decimals without trailing zeros: 0.6 goes from "0.60" to "0.6", and 1 goes from "1.00"
// through "1." to "1".
std::string Opacity(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    // The point goes after the zeros are gone; removing it first would let the zero loop eat into
    // a whole number.
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

}  // namespace

namespace {

// True once LoadArrowSkin has read both texts. Options straight from ReadSliderOptions give false
// even when arrows are switched on, so the page writer, the export and the listing depend on that
// call having been made.
bool ArrowSkinLoaded(const SliderOptions& o)
{
    return o.m_bArrows && !o.m_sArrowStyle.empty() && !o.m_sArrowMarkup.empty();
}

// A skin file's text with "##" replaced, one output line per line of it.
void WriteSkinLines(std::ostringstream& out, const std::string& text, const std::string& with)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Near the end of the text compare looks at just what is left, so a single last "#" is not
        // a match and is copied. In "###" the first two are replaced and the third stays.
        if (text.compare(at, 2, "##") == 0) {
            filled += with;
            // Skips the second "#"; the loop's own step passes the first.
            ++at;
        } else {
            filled += text[at];
        }
    }
    std::size_t start = 0;
    while (start <= filled.size()) {
        const std::size_t end = filled.find('\n', start);
        std::string piece = filled.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The carriage return of a CR LF file is removed because kEol adds its own.
        std::erase(piece, '\r');
        // The rest after the last line break is written only when it holds text. A file that ends
        // in a line break therefore gets no extra blank line, while blank lines inside it are
        // kept.
        if (end == std::string::npos) {
            if (!piece.empty())
                out << piece << kEol;
            break;
        }
        out << piece << kEol;
        start = end + 1;
    }
}

}  // namespace

// Returns an empty text on success and also when there is nothing to load, because arrows are off
// or no skin is chosen. Otherwise the returned text is the message for the user, and the options
// keep the style and markup they had.
std::string LoadArrowSkin(SliderOptions& o, const fs::path& skinsFolder)
{
    if (!o.m_bArrows || o.m_sArrowSkin.empty())
        return {};
    // The name comes from the document: a skin is one folder of the
    // program's skins, never a path that leads elsewhere.
    if (o.m_sArrowSkin.find_first_of("/\\:") != std::string::npos || o.m_sArrowSkin == "." || o.m_sArrowSkin == "..")
        return "the arrow skin \"" + o.m_sArrowSkin + "\" is not installed; the arrows have no style";
    const fs::path folder = skinsFolder / o.m_sArrowSkin;
    std::string texts[2];
    const char* const names[] = {"style.txt", "data-u.txt"};
    for (int i = 0; i < 2; ++i) {
        std::string problem;
        // Each file may be at most 1 MiB. The first one that cannot be read ends the load, so a
        // missing style.txt is reported before data-u.txt is looked at.
        if (!platform::ReadRegularFile(folder / names[i], texts[i], 1u << 20, problem))
            return std::string(i == 0 ? "Missing style.txt -- " : "Missing data-u.txt -- ") +
                   (folder / names[i]).string();
        // Tabs read as three blanks.
        std::string expanded;
        for (const char c : texts[i])
            expanded += c == '\t' ? std::string("   ") : std::string(1, c);
        texts[i] = std::move(expanded);
    }
    // Stored only after both files were read, so a skin with one missing file leaves neither text
    // behind and ArrowSkinLoaded stays false.
    o.m_sArrowStyle = texts[0];
    o.m_sArrowMarkup = texts[1];
    // The skin's one picture, which its style sheet names.
    o.m_ArrowPictures.clear();
    // A skin without the picture still counts as loaded here. The empty list is what lets
    // WriteSlideshow report the missing picture later.
    if (std::error_code error; fs::is_regular_file(folder / "arrows.png", error))
        o.m_ArrowPictures.push_back((folder / "arrows.png").string());
    return {};
}

// Every setting has a default for records that lack its tag. The slides are copied in the slider's
// order, so later changes to the items do not reach the returned options.
SliderOptions ReadSliderOptions(const CJssorSlider& slider)
{
    const CHeldRecord& r = slider.m_Record;
    SliderOptions o;
    // A flag is on only for the value 1. A missing "$rj$" gives true through its default, while a
    // stored 2 gives false.
    o.m_bResponsive = Int(r, "$rj$", 1) == 1;
    o.m_bAdBanner = Int(r, "$ga$", 0) == 1;
    o.m_bLoadingScreen = Int(r, "$lg$", 1) == 1;
    o.m_bUseJQuery = Int(r, "$ju$", 0) == 1;
    o.m_bBullets = Int(r, "$jb$", 1) == 1;
    o.m_bArrows = Int(r, "$ja$", 0) == 1;
    o.m_bBulletsAutoCenter = Int(r, "$hp$", 1) == 1;
    o.m_nBulletWidth = Int(r, "$bw$", 10);
    o.m_nBulletHeight = Int(r, "$bh$", 10);
    o.m_nBulletSpacing = Int(r, "$bs$", 10);
    o.m_nBulletX = Int(r, "$bx$", 40);
    o.m_nBulletY = Int(r, "$by$", 20);
    o.m_nBulletBorder = Int(r, "$bt$", 1);
    o.m_nBulletShape = Int(r, "$bsh$", 0);
    o.m_bBulletsFromLeft = Int(r, "$bxc$", 0) == 1;
    o.m_bBulletsFromTop = Int(r, "$byc$", 0) == 1;
    o.m_sArrowSkin = Text(r, "$nf$");
    o.m_nArrowNumber = Int(r, "$mo$", 5);
    o.m_nIdle = Int(r, "$du$", 3000);
    const std::string opacity = Text(r, "$bo$");
    // Text that is not a number reads as 0 through atof and does not get the default; the 0.6
    // stands only for an empty or missing value. Results outside the range are clamped, so "1.5"
    // becomes 1.
    o.m_fBulletOpacity = opacity.empty() ? 0.6 : std::clamp(std::atof(opacity.c_str()), 0.0, 1.0);
    // The default colours are decimal forms of greys, for which the byte order makes no
    // difference: 7895160 is 0x787878 and prints as "787878".
    o.m_cBulletBorder = static_cast<unsigned>(Int(r, "$bc$", 7895160));
    o.m_cBulletNormal = static_cast<unsigned>(Int(r, "$nc$", 10526880));
    o.m_cBulletActive = static_cast<unsigned>(Int(r, "$ac$", 16777215));
    o.m_cBulletHover = static_cast<unsigned>(Int(r, "$hc$", 13882323));
    o.m_cBulletDown = static_cast<unsigned>(Int(r, "$dc$", 3618615));
    for (const auto& item : slider.m_Items) {
        SliderOptions::Slide s;
        s.image = item->m_sImageFile;
        s.width = item->m_nWidth;
        s.height = item->m_nHeight;
        s.link = item->m_sHyperlink;
        s.code = item->m_sTransitionCode;
        o.slides.push_back(std::move(s));
    }
    return o;
}

// Builds the text and writes no file. The request's flags choose the parts, so one function yields
// a complete page, a page that links to a script file, or that script alone. What had to be left
// out is appended to `problems`, and the text is returned all the same.
std::string WriteJssorSliderPage(const SliderOptions& o, const SliderRequest& r, std::vector<std::string>& problems)
{
    std::ostringstream out;
    // Adds the line ending to a finished line; pieces of a line go straight to `out`.
    auto line = [&](const std::string& text) { out << text << kEol; };
    // The slider is as wide as the widest slide and as high as the highest, which may be two
    // different slides: 600 by 300 and 500 by 400 give 600 by 400.
    int W = -1, H = -1;
    for (const auto& s : o.slides)
        W = std::max(W, s.width), H = std::max(H, s.height);
    const std::string w = std::to_string(W), h = std::to_string(H);
    // Stays empty when the scripts stand beside the page, because a lone "/" would point to the
    // root of the site.
    const std::string prefix = r.scriptFolder.empty() ? "" : UrlPath(r.scriptFolder) + "/";
    // Images stand beside the page under their names relative to it.
    auto imageUrl = [&](const std::string& image) { return SlideImageName(image, r.exportFolder, r.copiesOutside); };
    // The folder, as an address, in which the page looks for bullets.png, loading5.gif and the
    // skin's picture. WriteSlideshow works out the same folder from the same first slide to place
    // those files, so a change to either has to be made in both.
    std::string M;
    if (!o.slides.empty()) {
        const std::string first = imageUrl(o.slides.front().image);
        if (MediaNameProblem(first).empty())
            M = UrlPath(SlideFolder(first));
    }
    // Shape 0 is drawn by style rules and shape 1 is cut from a picture. Any other shape gets no
    // bullet rules here, though the navigator is still written.
    const bool cssBullets = o.m_bBullets && o.m_nBulletShape == 0;
    const bool imageBullets = o.m_bBullets && o.m_nBulletShape == 1;
    const int bw = o.m_nBulletWidth;

    if (r.fullPage) {
        line("<!DOCTYPE html>");
        line("<html>");
        line("<head>");
        line("<meta charset = \"utf-8\">");
        line("<title>put title here</title>");
    }
    if (r.headExtras && r.pasteNotes) {
        if (r.fullPage)
            line(" ");
        line("<!-- NOTE: paste following code between <head> and </head> tags -->");
    }
    if (r.fullPage) {
        line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">");
        if (o.m_bUseJQuery)
            line("<script type=\"text/javascript\" src=\"" + prefix + "jquery.min.js\"></script>");
    }
    if (r.headExtras) {
        if (o.m_bAdBanner) {
            line("<meta name=\"ad.size\" content=\"width=" + w + ",height=" + h + "\">");
            // The network's script defines the ExitApi the click-through calls.
            line("<script type = \"text/javascript\" src=\"https://tpc.googlesyndication.com/pagead/gadgets/html5/api/"
                 "exitapi.js\"></script>");
        }
        // The same condition closes the element further down; the two have to stay alike or the
        // tags no longer pair.
        if (o.m_bBullets || o.m_bArrows)
            line("<style>");
        if (cssBullets) {
            line(".slider_1_bullets {");
            line("  position: absolute;");
            line("}");
            line(".slider_1_bullets div, .slider_1_bullets div:hover, .slider_1_bullets .av {");
            line("  position: absolute;");
            line("  width: " + std::to_string(o.m_nBulletWidth) + "px;");
            line("  height: " + std::to_string(o.m_nBulletHeight) + "px; ");
            // The older filter form takes a percentage and the standard property a fraction, so
            // 0.6 is written as 60 here and as 0.6 below.
            line("  filter: alpha(opacity = " + std::to_string(static_cast<int>(o.m_fBulletOpacity * 100)) + "); ");
            line("  opacity: " + Opacity(o.m_fBulletOpacity) + "; ");
            line("  overflow: hidden;");
            line("  cursor: pointer;");
            line("  border: #" + Hex(o.m_cBulletBorder) + " " + std::to_string(o.m_nBulletBorder) + "px solid; ");
            line("}");
            line(".slider_1_bullets div {  background-color: #" + Hex(o.m_cBulletNormal) + "; }");
            line(".slider_1_bullets div:hover, .slider_1_bullets .av:hover {  background-color: #" +
                 Hex(o.m_cBulletHover) + "; }");
            line(".slider_1_bullets .av { background-color: #" + Hex(o.m_cBulletActive) + "; }");
            // This rule has to follow the hover rule: ".dn:hover" and ".av:hover" weigh the same,
            // so the later one wins. Without its own hover selector a pressed bullet would show
            // the hover colour, since it lies under the pointer.
            line(".slider_1_bullets .dn, .slider_1_bullets .dn:hover { background-color: #" + Hex(o.m_cBulletDown) +
                 "; }");
        } else if (imageBullets) {
            line(".slider_1_bullets {");
            line("  position: absolute;");
            line("}");
            line(".slider_1_bullets div, .slider_1_bullets div:hover, .slider_1_bullets .av {");
            line("  position: absolute;");
            // Each bullet is a window onto the picture, four pixels larger than the circle, which
            // leaves two pixels on every side for the border that reaches past the circle's edge.
            line("  width: " + std::to_string(bw + 4) + "px;");
            line("  height: " + std::to_string(bw + 4) + "px; ");
            line("  background:url('" + M + "bullets.png') no-repeat;");
            line("  overflow: hidden;");
            line("  cursor: pointer;");
            line("}");
            // The offsets follow the layout in BulletSpritePng, where circle i starts at 6 + i *
            // (width + 6), and each window starts two pixels before its circle. For width 10 the
            // circles start at 6, 22, 38 and 54 and the windows at 4, 20, 36 and 52, in the order
            // normal, active, hover, pressed.
            line(".slider_1_bullets div { background-position: -4px -4px; }");
            line(".slider_1_bullets div:hover, .slider_1_bullets .av:hover { background-position: -" +
                 std::to_string(2 * bw + 16) + "px -4px; }");
            line(".slider_1_bullets .av { background-position: -" + std::to_string(bw + 10) + "px -4px; }");
            line(".slider_1_bullets .dn, .slider_1_bullets .dn:hover { background-position: -" +
                 std::to_string(3 * bw + 22) + "px -4px; }");
        }
        // In the style sheet "##" stands for the folder of the skin's picture; in the markup,
        // further down, it stands for the arrow number.
        if (ArrowSkinLoaded(o))
            WriteSkinLines(out, o.m_sArrowStyle, M);
        else if (o.m_bArrows && !o.m_sArrowSkin.empty())
            problems.push_back("the arrow skin \"" + o.m_sArrowSkin + "\" is not installed; the arrows have no style");
        if (o.m_bBullets || o.m_bArrows)
            line("</style>");
    }
    if (r.headExtras && r.pasteNotes) {
        line("<!-- NOTE: paste preceding code between <head> and </head> tags -->");
        if (r.fullPage)
            line(" ");
    }
    if (r.fullPage) {
        line("</head>");
        line("<body style=\"padding:0px; margin:0px; background-color:#fff; font-family:Arial, sans-serif\">");
    }
    if (r.sliderMarkup || r.initScript) {
        if (r.pasteNotes) {
            line(" ");
            line("<!-- NOTE: paste following code where you want the slider object to display on the page -->");
        }
        if (r.sliderMarkup) {
            // The library is loaded before the init script, which uses its classes. The file name
            // has to agree with the one WriteSlideshow copies for the same jQuery setting.
            line("<script type=\"text/javascript\" src=\"" + prefix +
                 (o.m_bUseJQuery ? "jssor.slider.mini.js" : "jssor.slider.min.js") + "\"></script>");
            if (!r.scriptFile.empty())
                line("<script type=\"text/javascript\" src=\"" + prefix + HtmlEscape(UrlPath(r.scriptFile)) +
                     "\"></script>");
            else
                line("<script type=\"text/javascript\">");
        }
        // The init code is written inside the page when there is no script file, and also when
        // this call produces the text of that file. A page that links to the file leaves it out.
        if (r.scriptFile.empty() || r.initScript) {
            // With jQuery the code waits for the document by itself. Without it the code becomes a
            // global function, so that a separate script element after the markup can call it.
            line(o.m_bUseJQuery ? "  jQuery(document).ready(function ($) {" : "  slider_1_init = function() {");
            // The slide-in scripts name the easings as older slider
            // libraries did; the shipped one keeps them under $Jease$.
            if (std::any_of(o.slides.begin(), o.slides.end(),
                            [](const SliderOptions::Slide& s) { return s.code.find("$JssorEasing$") != std::string::npos; }))
                line("    var $JssorEasing$ = window.$JssorEasing$ || (function() { var e = {}; "
                     "for (var k in $Jease$) e[\"$Ease\" + k.slice(1)] = $Jease$[k]; return e; })();");
            line("    var slider_1_SlideshowTransitions = [");
            // A refused transition is replaced by a plain fade and not dropped, so the array keeps
            // one entry for each slide and the commas stay right.
            for (std::size_t i = 0; i < o.slides.size(); ++i) {
                std::string code = o.slides[i].code;
                if (!IsTransitionObject(code)) {
                    problems.push_back("slide " + std::to_string(i + 1) +
                                       ": its transition is not a plain option object and was left out");
                    code = "{$Duration:800,$Opacity:2}";
                }
                line("      " + code + (i + 1 < o.slides.size() ? "," : ""));
            }
            line("    ];");
            line("    var slider_1_options = {");
            line("      $FillMode: 4,");
            line("      $AutoPlay: true,");
            line("      $Idle: " + std::to_string(o.m_nIdle) + ",");
            line("      $SlideshowOptions: {");
            line("        $Class: $JssorSlideshowRunner$,");
            line("        $Transitions: slider_1_SlideshowTransitions,");
            line("        $TransitionsOrder: 1");
            // The comma depends on whether another option block follows, so that the list has no
            // trailing comma. The arrow block does the same with regard to the bullets.
            line(o.m_bBullets || o.m_bArrows ? "      }," : "      }");
            if (o.m_bArrows) {
                line("      $ArrowNavigatorOptions: {");
                line("        $Class: $JssorArrowNavigator$");
                line(o.m_bBullets ? "      }," : "      }");
            }
            if (o.m_bBullets) {
                line("      $BulletNavigatorOptions: {");
                line("        $Class: $JssorBulletNavigator$,");
                // The picture's windows are four pixels wider than the circles, so the gap shrinks
                // by four to keep the pitch: width 10 and spacing 10 give 14 + 6 = 20, the same as
                // 10 + 10 for plain bullets.
                line("        $SpacingX: " + std::to_string(imageBullets ? o.m_nBulletSpacing - 4 : o.m_nBulletSpacing));
                line("      }");
            }
            line("    };");
            // The constructor looks the element up by this id, so the text must match the id in
            // the markup below, and the element has to exist when the function runs.
            line("    var slider_1_Slider = new $JssorSlider$(\"slider_1\", slider_1_options);");
            // The slider follows the width of its parent but does not grow past its own: with 600
            // wide slides a parent of 800 gives 600 and one of 320 gives 320. A parent not laid
            // out yet reports 0, and the script then tries again after 30 milliseconds.
            if (o.m_bResponsive) {
                line("    function ScaleSlider() {");
                line("      var refSize = slider_1_Slider.$Elmt.parentNode.clientWidth;");
                line("      if (refSize) {");
                line("        refSize = Math.min(refSize, " + w + "); ");
                line("        slider_1_Slider.$ScaleWidth(refSize);");
                line("      }");
                line("      else {");
                line("        window.setTimeout(ScaleSlider, 30);");
                line("      }");
                line("    }");
                line("    ScaleSlider();");
                if (o.m_bUseJQuery) {
                    line("    $(window).bind(\"load\", ScaleSlider);");
                    line("    $(window).bind(\"resize\", ScaleSlider);");
                    line("    $(window).bind(\"orientationchange\", ScaleSlider);");
                } else {
                    line("    $Jssor$.$AddEvent(window, \"load\", ScaleSlider);");
                    line("    $Jssor$.$AddEvent(window, \"resize\", ScaleSlider);");
                    line("    $Jssor$.$AddEvent(window, \"orientationchange\", ScaleSlider);");
                }
            }
            line(o.m_bUseJQuery ? "  });" : "  };");
        }
        // Closes the inline script. A link to a script file was already closed on its own line.
        if (r.sliderMarkup && r.scriptFile.empty())
            line("</script>");
        if (r.sliderMarkup) {
            line("<div id=\"slider_1\" style =\"position:relative; margin:0 auto; top:0px; left:0px; width:" + w +
                 "px; height:" + h + "px; overflow:hidden; visibility:hidden; \">");
            if (o.m_bLoadingScreen) {
                line("  <div data-u=\"loading\" style =\"position:absolute; top:0px; left:0px;\">");
                line("    <div style=\"filter:alpha(opacity=70); opacity:0.7; position:absolute; display:block; "
                     "top:0px; left:0px; width:100%; height:100%;\"></div>");
                line("    <div style=\"position:absolute; display:block; background:url('" + M +
                     "loading5.gif') no-repeat center center; top:0px; left:0px; width:100%; height:100%;\"></div>");
                line("  </div>");
            }
            line("  <div data-u=\"slides\" style =\"cursor:default; position:relative; top:0px;left:0px; width:" + w +
                 "px; height:" + h + "px; overflow: hidden; \">");
            for (std::size_t i = 0; i < o.slides.size(); ++i) {
                const auto& s = o.slides[i];
                const std::string image = imageUrl(s.image);
                // A slide whose picture has no usable name is reported by its number, counted from
                // one, and left out, while the others go on. Its size still counted towards the
                // slider's width and height.
                if (const std::string problem = MediaNameProblem(image); !problem.empty()) {
                    problems.push_back("slide " + std::to_string(i + 1) + ": " + problem);
                    continue;
                }
                // A refused link costs the slide its link only; the picture is still shown.
                const bool link = !s.link.empty() && IsSafeLink(s.link);
                if (!s.link.empty() && !link)
                    problems.push_back("slide " + std::to_string(i + 1) + ": the link \"" + s.link +
                                       "\" is not a web address and was left out");
                // The slider shows its slides itself; a hidden slide stays hidden.
                line("    <div data-p=\"112.50\">");
                // The two blanks after the line break indent the image line that follows, inside
                // the link.
                if (link)
                    out << "      <a href = \"" << HtmlEscape(s.link) << "\">" << kEol << "  ";
                line("      <img data-u=\"image\" src =\"" + SlideSource(image) + "\" alt =\"slide\" />");
                if (link)
                    line("      </a>");
                line("    </div>");
            }
            // A transparent link laid over the whole slider, so that a click anywhere on it
            // reports the exit to the ad network.
            if (o.m_bAdBanner)
                line("    <a data-u=\"any\" onclick=\"ExitApi.exit()\" href=\"#\" style=\"position:absolute;top:0;"
                     "left:0;width:" + w + "px; height:" + h + "px; opacity:0; \"></a>");
            line("  </div>");
            if (o.m_bBullets) {
                // The same two numbers serve either edge: the flags decide whether they count from
                // the top or the bottom, and from the left or the right.
                out << "  <div data-u=\"navigator\" class=\"slider_1_bullets\" style=\""
                    << (o.m_bBulletsFromTop ? "top: " : "bottom: ") << o.m_nBulletY
                    << (o.m_bBulletsFromLeft ? "px; left:" : "px; right:") << o.m_nBulletX << "px;\""
                    << (o.m_bBulletsAutoCenter ? " data-autocenter=\"1\"" : "") << ">" << kEol;
                // The sample bullet has to have the size given in the style rules, four pixels
                // more in each direction for picture bullets.
                line("    <div data-u=\"prototype\" style=\"width: " +
                     std::to_string(imageBullets ? bw + 4 : o.m_nBulletWidth) + "px; height: " +
                     std::to_string(imageBullets ? bw + 4 : o.m_nBulletHeight) + "px;\"></div>");
                line("  </div>");
            }
            if (ArrowSkinLoaded(o))
                WriteSkinLines(out, o.m_sArrowMarkup, std::to_string(o.m_nArrowNumber));
            line("</div>");
            // Stands after the slider's closing tag because the init function needs the element.
            // With jQuery the ready handler does this work.
            if (!o.m_bUseJQuery) {
                line("<script>");
                line("  slider_1_init();");
                line("</script>");
            }
        }
        if (r.pasteNotes) {
            line("<!-- NOTE: paste preceding code where you want the slider object to display on the page -->");
            line(" ");
        }
    }
    if (r.fullPage) {
        line("</body>");
        line("</html>");
    }
    return out.str();
}

// An empty text means that the banner meets the rules. The extensions are checked slide by slide
// first, so a wrong file type is reported before a wrong size.
std::string AdBannerProblem(const SliderOptions& o)
{
    static const char* const kPolicy = "https://support.google.com/adwordspolicy/answer/176108";
    static const int kSizes[][2] = {{468, 60},  {728, 90},  {320, 50},  {250, 250}, {200, 200}, {336, 280},
                                    {300, 250}, {120, 600}, {160, 600}, {300, 600}, {970, 90},  {320, 100},
                                    {970, 250}, {300, 1050}, {980, 120}, {930, 180}, {250, 360}, {580, 400}};
    int w = 0, h = 0;
    for (const auto& slide : o.slides) {
        w = std::max(w, slide.width);
        h = std::max(h, slide.height);
        // Lower case lets ".JPG" pass like ".jpg". A file without an extension gives an empty text
        // and is refused.
        std::string ext = fs::path(slide.image).extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext != ".gif" && ext != ".png" && ext != ".jpg" && ext != ".jpeg")
            return std::string("Image file extension is not compliant with Google ad requirements -- ") + kPolicy;
    }
    // Width and height must both match one pair exactly. What counts is the largest width and the
    // largest height over all slides, so 300 by 50 and 120 by 250 together pass as 300 by 250.
    for (const auto& size : kSizes)
        if (size[0] == w && size[1] == h)
            return {};
    return std::string("Width/height of slideshow doesn't comply with Google ad requirements -- ") + kPolicy;
}

// Draws the four states of a round bullet side by side into one PNG and returns its bytes. The
// result is empty when the slider has no picture bullets, the width lies outside 1 to 500, or the
// image cannot be allocated or encoded; callers take that as "no file".
std::string BulletSpritePng(const SliderOptions& o)
{
    if (!o.m_bBullets || o.m_nBulletShape != 1)
        return {};
    // Sizes past what a bullet can be make no sprite rather than a huge one.
    const int w = o.m_nBulletWidth, h2 = w / 2;
    if (w < 1 || w > 500)
        return {};
    render::Image image;
    // For width 10 the image is 75 by 22. The last window of the page's style rules ends at 52 +
    // 14 = 66, so it stays inside.
    if (!render::AllocateImage(image, h2 + 4 * w + 30, 2 * h2 + 12, false))
        return {};
    image.bitCount = 32;
    image.hasAlpha = true;
    // The opacity as a byte: 0.6 gives 153.
    const int alpha = std::min(255, static_cast<int>(o.m_fBulletOpacity * 255));
    // Widths past 100 are held to 100. Through the unsigned cast a negative width counts as a huge
    // one and ends at 100 as well.
    const double border = static_cast<unsigned>(o.m_nBulletBorder) > 100u ? 100.0 : o.m_nBulletBorder;
    // The order is fixed by the background offsets in the page's style rules; swapping two entries
    // would show the wrong state.
    const unsigned fills[4] = {o.m_cBulletNormal, o.m_cBulletActive, o.m_cBulletHover, o.m_cBulletDown};
    const double r = w / 2.0;
    constexpr int kSamples = 4;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Coverage of the fill and of the border, four by four samples
            // a pixel; a pixel lies in one cell at most.
            int cell = -1;
            double fill = 0, pen = 0;
            for (int i = 0; i < 4; ++i) {
                // Centres are spaced width + 6 apart. For width 10 the third one lies at 6 + 32 +
                // 5 = 43 across, and all four lie at 11 down.
                const double cx = 6 + i * (w + 6) + r, cy = 6 + r;
                int inFill = 0, inPen = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit in the middle of a four by four grid inside the pixel, at
                        // 0.125, 0.375, 0.625 and 0.875, which gives smooth edges without a
                        // second, larger image.
                        const double px = x + (sx + 0.5) / kSamples, py = y + (sy + 0.5) / kSamples;
                        const double d = std::hypot(px - cx, py - cy);
                        inFill += d <= r;
                        // The border is a ring centred on the circle's edge, half of it inside and
                        // half outside. Radius 5 and border 2 cover distances from 4 to 6. With
                        // border 0 the first test keeps samples that hit the edge exactly from
                        // counting.
                        inPen += border > 0 && std::fabs(d - r) <= border / 2;
                    }
                if (inFill || inPen) {
                    cell = i;
                    // The share of the 16 samples that hit: 8 hits make 0.5.
                    fill = static_cast<double>(inFill) / (kSamples * kSamples);
                    pen = static_cast<double>(inPen) / (kSamples * kSamples);
                    break;
                }
            }
            std::uint32_t argb = 0;
            // Pixels that no circle touches stay 0, which is fully transparent.
            if (cell >= 0) {
                // The border over the fill, both at the bullets' opacity.
                const double a = alpha / 255.0, af = fill * a, ap = pen * a, out = ap + af * (1 - ap);
                auto channel = [&](int shift) {
                    // The colours are weighted by their share and divided by the total opacity,
                    // because the pixel holds plain colour beside its alpha. Full fill and full
                    // border at 0.6 give 0.6 + 0.6 * 0.4 = 0.84, of which the border makes 0.6 and
                    // the fill 0.24. At opacity 0 the test avoids a division by zero.
                    const double f = (fills[cell] >> shift) & 0xFF, b = (o.m_cBulletBorder >> shift) & 0xFF;
                    return out > 0 ? static_cast<std::uint32_t>(std::lround((b * ap + f * af * (1 - ap)) / out)) : 0u;
                };
                // COLORREF red is the low byte.
                argb = static_cast<std::uint32_t>(std::lround(out * 255)) << 24 | channel(0) << 16 | channel(8) << 8 |
                       channel(16);
            }
            image.pixels[static_cast<std::size_t>(y) * image.width + x] = argb;
        }
    }
    std::string bytes;
    return render::EncodePng(image, bytes) ? bytes : std::string();
}

namespace {

// The slider page and what it needs beside it. A preview is one page with
// its script inside, beside the slides where they are, without the loading
// overlay, the banner parts, jQuery or the responsive script; the
// document's settings stay as they are.
FolderExportResult WriteSlideshow(CZevDoc& doc, const std::string& pagePath, bool preview)
{
    FolderExportResult result;
    SliderOptions o = doc.m_JssorSlider ? ReadSliderOptions(*doc.m_JssorSlider) : SliderOptions{};
    o.m_bLoadingScreen = !preview;
    // Has to come before the page is written, since the options hold no skin texts until then. A
    // failure is only noted and the export goes on without the arrows' style.
    const std::string skinProblem = LoadArrowSkin(o, platform::ProgramFolder() / "Bin" / "Jssor" / "arrow navigation");
    // Done before the banner test, so a preview is not turned away for its size. Dropping jQuery
    // here also decides which library file is copied later.
    if (preview)
        o.m_bResponsive = o.m_bAdBanner = o.m_bUseJQuery = false;
    if (o.m_bAdBanner) {
        result.problem = AdBannerProblem(o);
        if (!result.problem.empty())
            return result;
    }
    const fs::path page(pagePath);
    // A bare file name has no parent path, so the current folder is used.
    const fs::path folder = page.parent_path().empty() ? fs::path(".") : page.parent_path();
    // A copy, so the preview's changes below do not reach the document.
    CDocumentSettings s = doc.m_Settings;
    if (preview)
        s.m_nHtml5UseSubdir = s.m_bLoadJavascript = 0;
    std::string subdir;
    std::error_code ec;
    if (s.m_nHtml5UseSubdir == 1 && !s.m_sHtml5Subdir.empty()) {
        // The subfolder becomes part of both a path and an address, so a name with a separator or
        // ".." is refused before anything is created.
        if (s.m_sHtml5Subdir.find_first_of("/\\") != std::string::npos || s.m_sHtml5Subdir == "..") {
            result.problem = "the script subfolder \"" + s.m_sHtml5Subdir + "\" is not a plain folder name";
            return result;
        }
        subdir = s.m_sHtml5Subdir;
        fs::create_directory(folder / subdir, ec);
        // Asks whether the folder is there and ignores the error from creating it, because a
        // folder left by an earlier export is just as good.
        if (!fs::is_directory(folder / subdir)) {
            result.problem = "Couldn't create subdirectory";
            return result;
        }
    }
    const fs::path scriptDir = subdir.empty() ? folder : folder / subdir;
    std::vector<std::string> problems;
    if (!skinProblem.empty())
        problems.push_back(skinProblem);
    // Everything to be written, as path and bytes. It is filled completely before the first write,
    // so a source that cannot be read stops the export with no file written.
    std::vector<std::pair<fs::path, std::string>> files;
    SliderRequest request;
    request.exportFolder = folder.string();
    // A preview shows the slides where they lie; a page takes them along.
    request.copiesOutside = !preview;
    if (!s.m_bLoadJavascript) {
        request.scriptFolder = subdir;
        files.emplace_back(page, WriteJssorSliderPage(o, request, problems));
    } else {
        const std::string script = page.stem().string() + ".js";
        // With a separate script the same options go through the writer twice. This request keeps
        // the init code and drops the page around it; the second keeps the page, links to the
        // script and drops the init code.
        SliderRequest js = request;
        js.scriptFile = script;
        js.fullPage = js.sliderMarkup = js.headExtras = false;
        js.initScript = true;
        std::vector<std::string> ignored;
        files.emplace_back(scriptDir / script, WriteJssorSliderPage(o, js, ignored));
        SliderRequest html = request;
        html.scriptFolder = subdir;
        html.scriptFile = script;
        html.initScript = false;
        files.emplace_back(page, WriteJssorSliderPage(o, html, problems));
    }
    // Equal messages share one entry with a count.
    for (const std::string& p : problems)
        ++result.skipped[p];

    // The runtime the page loads.
    const fs::path from = RuntimeFolder();
    // Must be the name that WriteJssorSliderPage puts into the page for the same setting.
    std::vector<std::string> runtime = {o.m_bUseJQuery ? "jssor.slider.mini.js" : "jssor.slider.min.js"};
    if (o.m_bUseJQuery)
        runtime.push_back("jquery.min.js");
    const bool loading = o.m_bLoadingScreen && !o.slides.empty();
    std::vector<std::string> needed = runtime;
    if (loading)
        needed.push_back("loading5.gif");
    // Asks for all the runtime files at once, before any is read, and a failure ends the export
    // with what was put into `result`.
    if (!CheckRuntimeFiles(needed, result))
        return result;
    for (const std::string& name : runtime) {
        std::string bytes, problem;
        // The limit is 64 MiB a file.
        if (!platform::ReadRegularFile(RuntimeSource(name), bytes, 64u << 20, problem)) {
            result.problem = "cannot read " + RuntimeSource(name).string() + ": " + problem;
            return result;
        }
        // The scripts go where the page's script prefix points: the subfolder if there is one,
        // else beside the page.
        files.emplace_back(scriptDir / name, bytes);
    }
    // The slide images, beside the page under their names in it.
    for (const auto& slide : preview ? std::vector<SliderOptions::Slide>{} : o.slides) {
        // The same call with the same arguments as in the page writer, so the file lands under the
        // name the page asks for.
        const std::string name = SlideImageName(slide.image, request.exportFolder, request.copiesOutside);
        if (IsWebSlide(slide.image) || !MediaNameProblem(name).empty())
            continue;
        const fs::path target = folder / name;
        std::string bytes;
        bool same = false;
        if (!ReadMediaCopy(MediaSource(slide.image), target.string(), bytes, same, result))
            return result;
        // When the copy is reported as already the same, nothing is queued for that picture.
        if (!same)
            files.emplace_back(target, bytes);
    }
    // The folder of the first slide in the page, where the loading overlay's
    // picture and the image bullets' picture are looked for.
    const std::string first =
        o.slides.empty() ? std::string()
                         : SlideImageName(o.slides.front().image, request.exportFolder, request.copiesOutside);
    // SlideFolder ends in a slash and parent_path takes it off: "pics/" becomes "pics". An empty
    // folder stays empty, and the files then go beside the page.
    const fs::path firstDir = fs::path(SlideFolder(first)).parent_path();
    if (loading && MediaNameProblem(first).empty()) {
        std::string bytes, problem;
        if (!platform::ReadRegularFile(RuntimeSource("loading5.gif"), bytes, 1u << 20, problem)) {
            result.problem = "cannot read " + RuntimeSource("loading5.gif").string() + ": " + problem;
            return result;
        }
        files.emplace_back(folder / firstDir / "loading5.gif", bytes);
    }
    // With bullets drawn by style rules the sprite is empty and no file is added.
    if (const std::string sprite = BulletSpritePng(o); !sprite.empty() && !o.slides.empty()) {
        if (MediaNameProblem(first).empty())
            files.emplace_back(folder / firstDir / "bullets.png", sprite);
    }
    // The arrow pictures stand where the skin's style sheet looks for them.
    const bool arrows = ArrowSkinLoaded(o) && !o.slides.empty() && MediaNameProblem(first).empty();
    if (o.m_bArrows && !o.m_sArrowSkin.empty() && !o.slides.empty()) {
        if (ArrowSkinLoaded(o) && o.m_ArrowPictures.empty())
            ++result.skipped["Can't find arrows.png."];
        if (!arrows || o.m_ArrowPictures.empty())
            ++result.skipped["arrows.png not copied for some reason."];
    }
    // Copied under the bare file name into the first slide's folder, which is the folder put in
    // place of "##" in the style sheet.
    if (arrows)
        for (const std::string& picture : o.m_ArrowPictures) {
            std::string bytes, problem;
            if (!platform::ReadRegularFile(picture, bytes, 16u << 20, problem)) {
                result.problem = "cannot read " + picture + ": " + problem;
                return result;
            }
            files.emplace_back(folder / firstDir / fs::path(picture).filename(), bytes);
        }
    // All targets are tested before any is written, so one that cannot be written does not leave
    // half an export behind. The page itself and the files beside it are judged by different
    // rules.
    for (const auto& [path, bytes] : files) {
        const std::string problem = path == page ? platform::OutputProblem(path) : platform::SideFileProblem(path);
        if (!problem.empty()) {
            result.problem = CreateFailure(path, problem);
            return result;
        }
    }
    // A write that fails here ends the export. Files written before it stay on disk, and `written`
    // names them.
    for (const auto& [path, bytes] : files) {
        int error = 0;
        if (platform::WriteWholeFile(path, bytes, &error) != platform::WriteFailure::None) {
            result.problem = CreateFailure(path, std::error_code(error, std::generic_category()).message());
            return result;
        }
        result.written.push_back(path.string());
    }
    if (!preview)
        result.message = s.m_bLoadJavascript ? "Html5 and javascript files saved." : "Html5 file saved.";
    result.ok = true;
    return result;
}

}  // namespace

// Lists the names an export would put beside the page, without writing any. It repeats the naming
// of WriteSlideshow, so a file added to the export has to be added here too.
std::vector<std::string> ListSlideshowFiles(CZevDoc& doc, const std::string& subfolder)
{
    SliderOptions o = doc.m_JssorSlider ? ReadSliderOptions(*doc.m_JssorSlider) : SliderOptions{};
    // The returned message is dropped, because only the skin's texts and picture paths matter for
    // the list.
    LoadArrowSkin(o, platform::ProgramFolder() / "Bin" / "Jssor" / "arrow navigation");
    const std::string prefix = subfolder.empty() ? std::string() : subfolder + "/";
    std::vector<std::string> lines;
    // The runtime the export copies, then what it puts beside the slides.
    lines.push_back(prefix + (o.m_bUseJQuery ? "jssor.slider.mini.js " : "jssor.slider.min.js "));
    if (o.m_bUseJQuery)
        lines.push_back(prefix + "jquery.min.js ");
    // Addresses lead from the document's folder, where the page is saved
    // as a rule; a picture outside it goes beside the page.
    const std::string folder = doc.GetDocFolder().empty() ? std::string() : platform::MapPath(doc.GetDocFolder()).string();
    for (std::size_t i = 0; i < o.slides.size(); ++i) {
        const std::string name = SlideImageName(o.slides[i].image, folder, true);
        // The arrow, bullet and loading pictures go into the folder of the first slide, so they
        // are listed once, with that slide. If its name is refused they are not listed.
        if (i == 0 && MediaNameProblem(name).empty()) {
            const std::string R = SlideFolder(name);
            if (ArrowSkinLoaded(o))
                for (const std::string& picture : o.m_ArrowPictures)
                    lines.push_back(R + fs::path(picture).filename().string());
            // The sprite is drawn in full just to learn whether there will be one, so the list
            // follows the same limits as the export.
            if (!BulletSpritePng(o).empty())
                lines.push_back(R + "bullets.png");
            lines.push_back(R + "loading5.gif");
        }
        // Pictures on the web and those with a refused name are not copied, so they are not
        // listed.
        if (!IsWebSlide(o.slides[i].image) && MediaNameProblem(name).empty())
            lines.push_back(name);
    }
    return lines;
}

FolderExportResult ExportSlideshowPage(CZevDoc& doc, const std::string& pagePath)
{
    const DefinitionErrorsTold told;
    // A picture moved since the save is found, or asked for, before the
    // page names it.
    if (doc.m_JssorSlider)
        for (const auto& item : doc.m_JssorSlider->m_Items)
            item->CheckImageFile(doc);
    // Runs after the pictures were checked, because the options copy each item's file name when
    // they are read.
    return WriteSlideshow(doc, pagePath, false);
}

// `pagePath` is a result: it receives the path of the page to show and is left alone when there is
// no slide or no folder.
FolderExportResult PreviewSlideshowPage(CZevDoc& doc, std::string& pagePath)
{
    FolderExportResult result;
    if (!doc.m_JssorSlider || doc.m_JssorSlider->GetItemCount() == 0) {
        result.problem = "The slideshow has no slides.";
        return result;
    }
    // The page stands where the slides' addresses lead from: the document's
    // folder, or the first slide's when the document has none.
    fs::path folder = doc.GetDocFolder().empty() ? fs::path() : platform::MapPath(doc.GetDocFolder());
    if (folder.empty()) {
        const SliderOptions o = ReadSliderOptions(*doc.m_JssorSlider);
        // Used for a document without a folder of its own; the page then stands beside the first
        // slide's picture.
        folder = o.slides.empty() ? fs::path() : fs::path(MediaSource(o.slides.front().image)).parent_path();
    }
    if (folder.empty()) {
        result.problem = "The slideshow's first slide has no folder to preview it in.";
        return result;
    }
    // The name is fixed, so a new preview in the same folder uses the same file again.
    pagePath = (folder / "~test.html").string();
    return WriteSlideshow(doc, pagePath, true);
}

}  // namespace html5
