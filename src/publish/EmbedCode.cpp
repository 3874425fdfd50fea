/*
 * Builds the HTML that shows an SWF movie: pages for test plays, whole published pages and
 * fragments to paste into a page. The page's choices come in through PageSettings, and its
 * embedMethod splits the published code into two paths: 1 writes an AC_FL_RunContent call with an
 * object tag for browsers without script, anything else a swfobject call that fills a div. The
 * same settings are written in several spellings (script argument, param, embed attribute), so a
 * new setting has to go into each of them. Size, version and colour come either from the caller or
 * from the header of the SWF file itself.
 */
#include "publish/EmbedCode.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/Registry.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "publish/PageText.h"
#include "publish/SwfPreviewPage.h"

namespace publish {

namespace {

constexpr const char* kCrLf = "\r\n";
// BuildTestPage also places this text unescaped in a single-quoted document.write string, so it
// must stay free of apostrophes, backslashes and line breaks. It ends in "go to" because a link
// follows it.
constexpr const char* kUnavailable =
    "The animation cannot be displayed. Either the web browser does not have a Flash plug-in or Javascript is not "
    "enabled. To obtain a free Flash plug-in, go to";
// Stands inside the div that swfobject replaces with the movie, so a visitor sees it only when the
// replacement did not take place.
constexpr const char* kAlternative =
    "<p>Alternative content -- To debug missing content: has swfobject.js been uploaded to the server?</p>";

// Versions 6 to 9 take the newer cabinet address and any other the old one: 8 gives the first, 5
// and 10 the second.
std::string CabAddress(int version)
{
    return version >= 6 && version <= 9 ? std::string(kCabObjectHost) + "/pub/shockwave/cabs/flash/swflash.cab"
                                        : std::string(kCabOldHost) + "/flash2/cabs/swflash.cab";
}

// The SWFObject parameter entries, joined by "," and `eol`.
std::string SwfObjectParams(const PageSettings& s, const std::string& bg, bool scale, const std::string& base,
                            const char* eol)
{
    // The entries are collected before they are joined, since which one comes last is known only
    // then. The loop entry and the bgcolor entry are always there, so the list is never empty.
    std::vector<std::string> entries;
    entries.push_back(std::string("   loop: \"") + (s.loop ? "true" : "false") + "\"");
    if (scale)
        entries.push_back("   scale: \"exactFit\"");
    if (s.transparentWindow)
        entries.push_back("   wmode: \"transparent\"");
    // The URL escape comes first because the script engine undoes its own escapes before the
    // player reads the variables.
    if (!s.flashVars.empty())
        entries.push_back("   flashvars: \"" + ScriptString(UrlEscape(s.flashVars)) + "\"");
    if (!s.swfFolder.empty())
        entries.push_back("   base: \"" + ScriptString(AddressOfPath(base)) + "\"");
    if (s.allowFullScreen)
        entries.push_back("   allowFullScreen: \"true\"");
    entries.push_back("   bgcolor: \"#" + bg + "\"");
    std::string out;
    // The last entry gets only the line end: old versions of Internet Explorer reject an object
    // literal with a comma after its last member.
    for (std::size_t i = 0; i < entries.size(); ++i)
        out += entries[i] + (i + 1 < entries.size() ? std::string(",") + eol : std::string(eol));
    return out;
}

// The call names the script variable `params`, so it must follow the block that declares it. `id`
// has to be the id of the div on the page. The false arguments stand for express install, the
// flashvars object and the attributes; FlashVars travel inside params instead.
std::string EmbedSwfCall(const std::string& movie, const std::string& id, const std::string& width,
                         const std::string& height, int version)
{
    return "swfobject.embedSWF(\"" + ScriptString(AddressOfPath(movie)) + "\", \"" + ScriptString(id) + "\", \"" +
           ScriptString(width) + "\", \"" + ScriptString(height) + "\", \"" + VersionDots(version) +
           "\", false, false, params, false);";
}

// The AC_FL_RunContent line without its closing "');".
std::string AcRunContent(const PageSettings& s, const std::string& bg, const std::string& w, const std::string& h,
                         const std::string& id, const std::string& base, int version)
{
    auto q = [](const std::string& text) { return ScriptString(text); };
    std::string line = "<script type=\"text/javascript\">AC_FL_RunContent('codebase','" + std::string(kCabScriptHost) +
                       "/pub/shockwave/cabs/flash/swflash.cab#version=" + VersionCommas(version) + "'";
    line += s.loop ? ",'loop','true'" : ",'loop','false'";
    if (s.allowFullScreen)
        line += ",'allowFullScreen','true'";
    if (s.transparentWindow)
        line += ",'wmode','transparent'";
    if (!s.flashVars.empty())
        line += ",'FlashVars','" + q(UrlEscape(s.flashVars)) + "'";
    line += ",'bgcolor','#" + bg + "'";
    line += ",'width','" + q(w) + "','height','" + q(h) + "','src','" + q(AddressOfPath(id)) +
            "','quality','high','pluginspage','" + std::string(kGetPlayer) + "'";
    // The value is left without its closing quote. The base part, when written, begins with the
    // quote that closes it, and the caller's "');" closes whichever value came last. A part added
    // after this one must keep to the same pattern.
    line += ",'movie','" + q(AddressOfPath(id));
    if (!s.swfFolder.empty())
        line += "','base','" + q(AddressOfPath(base));
    return line;
}

// `size` is ready attribute text and follows the id's closing quote directly, so it must begin
// with a blank, as in " width=550 height=400". The tag is left open for the params; the caller
// writes the closing object tag.
std::string ObjectOpen(const std::string& objectId, const std::string& size, int version)
{
    return "<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=\"" + HtmlEscape(objectId) + "\"" +
           size + " codebase=\"" + CabAddress(version) + "#version=" + VersionCommas(version) + "\">";
}

// The responsive page's layout, shipped in the program folder; a template
// that is not there is said, and the page carries an empty block.
std::string ResponsiveTemplate()
{
    std::string text;
    ReadTextFile((platform::ProgramFolder() / "Bin" / "Responsive" / "swfobject_responsive.html").string(), text);
    return text;
}

}  // namespace

// Leaves the head element open so that callers can add their own lines, and they must close it.
// The mark asks Internet Explorer to treat a page opened from disk as one from the Internet zone.
std::string TestPageStart(bool markOfWeb)
{
    std::string head = std::string("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">") + kCrLf +
                       "<html>" + kCrLf + "<head>" + kCrLf + "<title></title>" + kCrLf;
    if (markOfWeb)
        head += std::string("<!-- saved from url=(0013)about:internet -->") + kCrLf;
    return head;
}

std::string BlankTestPage(bool markOfWeb)
{
    return TestPageStart(markOfWeb) + "</head>" + kCrLf + "<BODY BGCOLOR=\"#ffffff\">" + kCrLf + "</BODY>" + kCrLf +
           "</html>" + kCrLf;
}

// Returns the path only when the page was written completely; an empty folder, a file that cannot
// be opened and a failed write all give an empty string. Binary mode keeps the CR LF pairs as they
// are, where text mode on Windows would add a second CR.
std::string WriteBlankTestPage(const std::string& folder, bool markOfWeb)
{
    if (folder.empty())
        return {};
    const std::string path = (std::filesystem::path(folder) / "~test.html").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out << BlankTestPage(markOfWeb);
    // Closing comes before the test because it flushes the buffer: a full disk may show only here,
    // and testing earlier would report success.
    out.close();
    return out ? path : std::string();
}

namespace {

// The opening lines of a published page, up to its generator line.
std::string PublishedPageHead(const PageSettings& s)
{
    std::string head = TestPageStart(s.markOfWeb);
    if (s.mobileViewport)
        head += std::string("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>") + kCrLf;
    return head + "<meta name=\"generator\" content=\"Tarviston\">" + kCrLf;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, because an empty string is found at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool MarkOfWebSetting()
{
    // The mark is on unless the registry read puts 0 here; any other number counts as on.
    std::uint32_t value = 1;
    CRegistry().ReadDWord("Software\\Pellwick", "bMarkOfWeb", value);
    return value != 0;
}

// Takes a copy of the document's settings, so later changes to the document do not reach a page
// being built. The mark of the web is the exception: it comes from the user's registry and not
// from the document.
PageSettings PageSettingsOf(const CZevDoc& doc)
{
    PageSettings s;
    s.loop = doc.m_Loop != 0;
    s.transparentWindow = doc.m_TransparentBackground != 0;
    s.allowFullScreen = doc.m_AllowFullScreen != 0;
    s.mobileViewport = doc.m_MetaViewport != 0;
    // Any stored value other than 1 becomes 0, the swfobject method, which matches the "!= 1"
    // tests in the page builders.
    s.embedMethod = doc.m_EmbedScript == 1 ? 1 : 0;
    s.flashVars = doc.m_FlashVars;
    s.swfFolder = doc.m_SwfSubfolder;
    s.markOfWeb = MarkOfWebSetting();
    return s;
}

// With no margins and no centring, the movie sits in the page's top left corner.
TestPageOptions CaptureTestPage(int version)
{
    TestPageOptions o;
    o.body = TestBody::MarginFree;
    o.centred = false;
    o.rule = 'A';
    o.version = version;
    return o;
}

// The scroll position is stored for both bodies, but BuildTestPage reads it only for the
// ScrollRestoring one.
TestPageOptions BrowserTestPage(int version, bool scrollRestoring, int scrollX, int scrollY)
{
    TestPageOptions o;
    o.body = scrollRestoring ? TestBody::ScrollRestoring : TestBody::ColourFirstMarginFree;
    o.rule = 'A';
    o.version = version;
    o.loopFromSettings = o.fullScreenParameter = o.viewportLine = true;
    o.scrollX = scrollX;
    o.scrollY = scrollY;
    return o;
}

TestPageOptions PreviewTestPage(bool withFlashVars)
{
    TestPageOptions o;
    o.flashVars = withFlashVars;
    return o;
}

// Rule 0 makes BuildTestPage take fixedVersion as it stands, so the page asks for 5,0,0,0 whatever
// the movie's version is.
TestPageOptions ClipTestPage()
{
    TestPageOptions o;
    o.body = TestBody::Plain;
    o.rule = 0;
    o.fixedVersion = "5,0,0,0";
    return o;
}

// The movie is offered twice: as an object tag, and inside it as an embed tag that a script writes
// when the browser reports a Flash plug-in. Both name ~player.swf without a folder, so the test
// movie must lie in the same folder as the page.
std::string BuildTestPage(const TestPageOptions& o, const PageSettings& s, int width, int height,
                          std::uint32_t background)
{
    const std::string bg = ColourHex(background);
    const std::string size = " width=" + std::to_string(width) + " height=" + std::to_string(height);
    const std::string ver = o.rule ? CodebaseVersion(o.rule, o.version) : o.fixedVersion;
    // Each of these needs both the page kind's option and the document's setting. With
    // loopFromSettings off, a looping movie still gets loop "false".
    const bool loop = o.loopFromSettings && s.loop;
    const bool fullScreen = o.fullScreenParameter && s.allowFullScreen;
    const bool flashVars = o.flashVars && !s.flashVars.empty();
    // FlashVars stand in an attribute and, through document.write, in a
    // script string holding markup.
    const std::string fvAttribute = HtmlEscape(UrlEscape(s.flashVars));
    // The escapes are applied in the reverse of the order in which they are undone: the script
    // engine reads the string first, the HTML parser then reads the attribute, and the player
    // reads the variables last.
    const std::string fvScript = ScriptString(fvAttribute);
    const std::string fallback = std::string(kUnavailable) + " <A HREF=\"" + kVendorHome + "\">" + kVendorHome + "</A>";

    std::string p;
    auto line = [&p](const std::string& text) { p += text + kCrLf; };
    p += TestPageStart(s.markOfWeb);
    if (o.viewportLine && s.mobileViewport)
        line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>");
    if (o.swfPlayer)
        p += SwfPlayerLoader();
    line("</head>");
    switch (o.body) {
    case TestBody::ScrollRestoring: {
        std::string body = "<BODY ";
        // The handler is written only when there is something to scroll, and a negative value
        // counts as 0: scrollY 300 with scrollX -5 gives scrollTop=300 and scrollLeft=0. It runs
        // on load because the page cannot scroll before it is laid out.
        if (o.scrollX > 0 || o.scrollY > 0)
            body += "onload=\"document.documentElement.scrollTop=" + std::to_string(std::max(0, o.scrollY)) +
                    ";document.documentElement.scrollLeft=" + std::to_string(std::max(0, o.scrollX)) + "\" ";
        line(body + "BGCOLOR=\"#" + bg + "\">");
        break;
    }
    case TestBody::Plain: line("<BODY BGCOLOR=\"#" + bg + "\">"); break;
    case TestBody::MarginFree:
        line("<BODY LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\" BGCOLOR=\"#" + bg + "\">");
        break;
    case TestBody::ColourFirstMarginFree:
        line("<BODY BGCOLOR=\"#" + bg + "\" LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\">");
        break;
    }
    if (o.centred)
        line("<CENTER>");
    // The object stays open down to the closing OBJECT line. Its params come first, and what
    // follows them is the content a browser shows when it cannot run the object.
    line(std::string(o.centred ? " \t    " : "") + "<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=test" +
         size + " codebase=\"" + kCabOldHost + "/flash2/cabs/swflash.cab#version=" + ver + "\">" +
         " <param name=\"movie\" value=\"~player.swf\"> <param name=\"quality\" value=\"high\">");
    line(" <param name=\"play\" value=\"true\">");
    line(std::string(" <param name=\"loop\" value=\"") + (loop ? "true" : "false") + "\">");
    if (fullScreen)
        line(" <param name=\"allowFullScreen\" value=\"true\" />");
    if (flashVars)
        line(" <param name =\"FlashVars\" value=\"" + fvAttribute + "\">");
    line(" <param name=\"bgcolor\" value=\"#" + bg + "\">");
    line(" <SCRIPT LANGUAGE=JavaScript>");
    // The HTML comment hides the code from browsers that know no scripts. Its end mark stands
    // behind "//" so that the script engine skips it.
    line(" <!--");
    line(" var ShockMode = 0;");
    line(" if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
         "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {");
    line(" \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])");
    line(" \t   ShockMode = 1;");
    line(" } if (ShockMode ) {");
    // Three document.write calls make up one embed tag, and only the third closes it. The second
    // continues directly after the src attribute and relies on the blank at the start of `size`.
    line("   document.write('<embed src=\"~player.swf\"');");
    std::string embed = "   document.write('" + size + " bgcolor=\"#" + bg + "\"";
    if (flashVars)
        embed += " FlashVars=\"" + fvScript + "\"";
    if (fullScreen)
        embed += " allowFullScreen=\"true\"";
    embed += loop ? " quality=\"high\" loop=\"true\"');" : " quality=\"high\" loop=\"false\"');";
    line(embed);
    line("   document.write(' TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\"" + std::string(kVendorHome) +
         "/shockwave/download/\">');");
    line(" document.write('</EMBED>');");
    line(" } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
         "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('<P>" +
         fallback + "</P>');");
    line("}");
    line(" //-->");
    line(" </SCRIPT><NOEMBED><P>" + fallback + "</P></NOEMBED>");
    line("<NOSCRIPT><P>" + fallback + "</P></NOSCRIPT>");
    line("</OBJECT>");
    if (o.centred)
        line("</CENTER>");
    line("</BODY>");
    line("</html>");
    return p;
}

// What comes back depends on the method. For swfobject it is only the script for the page's head,
// and the caller must add a div with the same id; for method 1 it is the complete visible code, to
// be placed where the movie shall appear. Lines end in a bare CR, unlike the CR LF of the pages.
std::string MakeEmbedScript(const EmbedScriptArgs& a, const PageSettings& s)
{
    const char* cr = "\r";
    std::string out;
    if (s.embedMethod != 1) {
        out += std::string("<script type=\"text/javascript\">") + cr;
        out += std::string("var params = {") + cr;
        // The fragment passes the sub-folder as stored.
        out += SwfObjectParams(s, a.bg, false, s.swfFolder, cr);
        out += std::string("};") + cr;
        out += EmbedSwfCall(a.swfPath, a.id, a.width, a.height, a.version) + cr;
        out += std::string("</script>") + cr;
        return out;
    }
    const std::string fv = HtmlEscape(UrlEscape(s.flashVars));
    const std::string base = HtmlEscape(AddressOfPath(a.base));
    // The path arrives with quotes around it, and they come off before escaping, which would
    // otherwise turn them into text. For "media/intro.swf" in quotes, 17 characters, the middle 15
    // are escaped and quoted anew.
    const std::string quoted = "\"" + HtmlEscape(AddressOfPath(a.quotedMovie.size() >= 2 && a.quotedMovie.front() == '"'
                                                                   ? a.quotedMovie.substr(1, a.quotedMovie.size() - 2)
                                                                   : a.quotedMovie)) + "\"";
    out += AcRunContent(s, a.bg, a.acWidth, a.acHeight, a.id, a.base, a.version) + "');" + cr;
    out += "</script><noscript>" + ObjectOpen(a.objectId, a.size, a.version) + cr;
    out += " <param name=\"movie\" value=" + quoted + " />" + cr;
    out += std::string(" <param name=\"quality\" value=\"high\" />") + cr;
    out += std::string(" <param name=\"play\" value=\"true\" />") + cr;
    out += std::string(" <param name=\"loop\" value=\"") + (s.loop ? "true" : "false") + "\" />" + cr;
    if (s.allowFullScreen)
        out += std::string(" <param name=\"allowFullScreen\" value=\"true\" />") + cr;
    if (!s.flashVars.empty())
        out += " <param name =\"FlashVars\" value=\"" + fv + "\" />" + cr;
    if (!s.swfFolder.empty())
        out += " <param name =\"base\" value=\"" + base + "\" />" + cr;
    if (s.transparentWindow)
        out += std::string(" <param name=\"wmode\" value=\"transparent\" />") + cr;
    out += " <param name=\"bgcolor\" value=\"#" + a.bg + "\" />" + cr;
    std::string embed = " <embed src=" + quoted + " " + a.size + " bgcolor=\"#" + a.bg + "\"";
    if (!s.flashVars.empty())
        embed += " FlashVars=\"" + fv + "\"" + cr;
    if (!s.swfFolder.empty())
        embed += " base=\"" + base + "\"" + cr;
    if (s.allowFullScreen)
        embed += " allowFullScreen=\"true\"";
    if (s.transparentWindow)
        embed += " wmode=\"transparent\"";
    embed += s.loop ? " quality=\"high\" loop=\"true\"" : " quality=\"high\" loop=\"false\"";
    out += embed + cr;
    out += "  type=\"application/x-shockwave-flash\" pluginspage=\"" + std::string(kGetPlayer) + "\" />" + cr;
    out += "</object></noscript>";
    return out;
}

// Checks the file step by step and stops at the first problem, with its text in `problem`. `read`
// is set only once the whole header has been decoded, so callers can tell a usable result by it.
SwfFileDetails ReadSwfFileDetails(const std::string& path)
{
    SwfFileDetails d;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        d.problem = "ERROR: Can't open file";
        return d;
    }
    std::string raw;
    raw.resize(8);
    if (!in.read(raw.data(), 8)) {
        d.problem = "Can't read the header of file";
        return d;
    }
    const char kind = raw[0];
    // F marks a plain file and C one compressed with zlib after the first eight bytes. The LZMA
    // kind, marked Z, is refused here as well.
    if ((kind != 'F' && kind != 'C') || raw[1] != 'W' || raw[2] != 'S') {
        d.problem = "Illegal Header - not a Shockwave Flash File";
        return d;
    }
    const auto byte = [&raw](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(raw[i])); };
    // The length is stored with its lowest byte first: 15 00 00 00 in hex is 21, the smallest
    // accepted. It is the length the header states, not the size measured on disk.
    if ((byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24) < 21) {
        d.problem = "File size is too short";
        return d;
    }
    const int version = static_cast<unsigned char>(raw[3]);
    // Only the start is needed: the header and the first tags.
    std::string rest(std::size_t(1) << 20, '\0');
    in.read(rest.data(), static_cast<std::streamsize>(rest.size()));
    // A file shorter than the buffer puts the stream into a failed state, which is expected;
    // gcount tells how much really arrived.
    rest.resize(static_cast<std::size_t>(in.gcount()));
    std::string body;
    if (kind == 'C') {
        body.resize(std::size_t(1) << 16);
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return d;
        z.next_in = reinterpret_cast<Bytef*>(rest.data());
        z.avail_in = static_cast<uInt>(rest.size());
        z.next_out = reinterpret_cast<Bytef*>(body.data());
        z.avail_out = static_cast<uInt>(body.size());
        // One call is enough, since only the first 64 KB of output are wanted. Running out of
        // input or of output space is therefore no error here; the size checks further down catch
        // a body that is too short.
        const int r = inflate(&z, Z_SYNC_FLUSH);
        // avail_out is the space left unused: with 60000 of 65536 bytes left, 5536 are kept.
        body.resize(body.size() - z.avail_out);
        const std::string message = z.msg ? z.msg : "";
        inflateEnd(&z);
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) {
            d.problem = "Zlib data error : " + message;
            return d;
        }
    } else {
        body = std::move(rest);
    }
    // RECT: 5 bits of field width, then four signed fields of that width.
    std::size_t bit = 0;
    // Reads from the highest bit of each byte downwards and moves `bit` on: 0x78 is 01111000, so
    // the first five bits give 15. Past the end it returns -1 and leaves `bit` at the end of the
    // body.
    auto bits = [&](int n) -> long long {
        long long v = 0;
        for (int i = 0; i < n; ++i, ++bit) {
            if (bit / 8 >= body.size())
                return -1;
            v = (v << 1) | ((static_cast<unsigned char>(body[bit / 8]) >> (7 - bit % 8)) & 1);
        }
        return v;
    };
    const int nbits = static_cast<int>(bits(5));
    if (nbits <= 0) {
        d.problem = "Can't read the header of file";
        return d;
    }
    // Turns an n-bit two's complement field into a signed number: 11000 in five bits reads as 24,
    // its top bit is set, and 24 - 32 gives -8.
    auto sbits = [&](int n) {
        long long v = bits(n);
        if (n > 0 && (v >> (n - 1)) & 1)
            v -= 1LL << n;
        return v;
    };
    const long long xmin = sbits(nbits), xmax = sbits(nbits), ymin = sbits(nbits), ymax = sbits(nbits);
    // The fields after the rectangle start on a whole byte. With 15-bit fields it takes 5 + 60 =
    // 65 bits, so they begin at byte 9. If the rectangle ran past the end, `at` lands on the end
    // of the body and the next test refuses the file.
    std::size_t at = (bit + 7) / 8;
    if (at + 4 > body.size()) {
        d.problem = "Can't read the header of file";
        return d;
    }
    d.version = version;
    // SWF measures in twips, 20 to a pixel: 11000 becomes 550, and a fraction of a pixel is
    // dropped.
    d.width = static_cast<int>((xmax - xmin) / 20);
    d.height = static_cast<int>((ymax - ymin) / 20);
    auto u8 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(body[i])); };
    // The rate is an 8.8 fixed-point number with the fraction in its first byte, which is skipped:
    // 12.5 frames a second reads as 12.
    d.frameRate = static_cast<int>(u8(at + 1));
    d.frameCount = static_cast<int>(u8(at + 2) | u8(at + 3) << 8);
    at += 4;
    // Set before the search for the colour, because a movie without a background tag is still read
    // successfully; `background` then keeps its initial value.
    d.read = true;
    // Writers put SetBackgroundColor first, after ShowFrame and the control
    // tags that carry no content: FileAttributes, the Metadata this
    // program's own export writes when the movie has a title, and the
    // protection, debugger, script-limit and product tags of other tools.
    const auto passed = [](unsigned code) {
        return code == 1 || code == 69 || code == 77 || code == 24 || code == 58 || code == 64 || code == 65 ||
               code == 41;
    };
    while (at + 2 <= body.size()) {
        // The upper ten bits are the tag's code and the lower six its length: the bytes 43 02 make
        // 0x0243, which is code 9 with length 3. A length of 0x3F means that the real one follows
        // in four bytes.
        const unsigned head = u8(at) | u8(at + 1) << 8;
        at += 2;
        std::size_t length = head & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > body.size())
                break;
            length = u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | static_cast<std::size_t>(u8(at + 3)) << 24;
            at += 4;
        }
        const unsigned code = head >> 6;
        if (code == 9) {
            // The tag stores red, green, blue, and red goes into the lowest byte: FF 80 00 becomes
            // 0x0080FF.
            if (length >= 3 && at + 3 <= body.size())
                d.background = u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16;
            break;
        }
        // The first tag outside the list ends the search. The length is compared with what is
        // left, rather than added to `at`, so that a huge value cannot overflow; `at` never
        // exceeds the body's size here, so the subtraction cannot wrap.
        if (!passed(code) || length > body.size() - at)
            break;
        at += length;
    }
    return d;
}

// Gives a whole page, a head part and a display part to paste, or the display part alone;
// wholePage wins when both flags are set. Size, version and colour are read from the SWF file, so
// it must already exist when this is called. An empty path gives an empty string.
std::string MakeSwfEmbedCode(const std::string& swfPath, bool wholePage, bool headPart, bool responsive,
                             const PageSettings& s, std::string* warning)
{
    if (swfPath.empty())
        return {};
    const SwfFileDetails d = ReadSwfFileDetails(swfPath);
    const std::string bg = ColourHex(d.background);
    const std::string file = FileNameOf(swfPath);
    const std::string id = MovieIdOf(file);
    const std::string folder = EnsureTrailingSlash(s.swfFolder);
    const std::string movie = s.swfFolder.empty() ? file : folder + file;
    // Only the swfobject call uses this width. The AC_FL_RunContent path keeps the width in
    // pixels, and the height is in pixels in both.
    const std::string width = responsive ? "100%" : std::to_string(d.width);
    const std::string height = std::to_string(d.height);
    const std::string size = " width=" + std::to_string(d.width) + " height=" + std::to_string(d.height);
    // Compares the movie's last folder with the sub-folder setting, ignoring case. The warning
    // does not stop the code from being made, and the caller's string is left untouched when the
    // two agree; a null pointer skips the check.
    if (!s.swfFolder.empty() && warning) {
        std::string parent = swfPath.substr(0, swfPath.size() - file.size());
        while (!parent.empty() && (parent.back() == '/' || parent.back() == '\\'))
            parent.pop_back();
        std::string last = FileNameOf(parent), setting = s.swfFolder;
        auto lower = [](std::string& t) { std::transform(t.begin(), t.end(), t.begin(), ::tolower); };
        lower(last);
        lower(setting);
        if (last != setting)
            *warning = "There is an inconsistency which should be corrected. You indicated that the swf file is "
                       "contained in a sub-folder relative to the html file, yet that folder is not present in the "
                       "path you selected for the swf file.";
    }
    std::string out;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    auto swfObjectBlock = [&](bool scale) {
        line("<script type=\"text/javascript\">");
        line("var params = {");
        out += SwfObjectParams(s, bg, scale, folder, kCrLf);
        line("};");
        line(EmbedSwfCall(movie, id, width, height, d.version));
        line("</script>");
    };
    if (wholePage) {
        out += PublishedPageHead(s);
        if (s.embedMethod != 1) {
            line("<script src=\"swfobject.js\" type=\"text/javascript\"></script>");
            line("<noscript>JavaScript is not enabled in your browser.</noscript>");
            swfObjectBlock(responsive);
            if (responsive) {
                std::string block = ResponsiveTemplate();
                // The switch width is 250 below the movie's width but at least 350: a movie 800
                // wide gives 550, one 550 wide gives 350. The leading # keeps "#width" from
                // matching inside "#switchwidth".
                ReplaceAll(block, "#switchwidth", std::to_string(std::max(d.width - 250, 350)));
                ReplaceAll(block, "#width", std::to_string(d.width));
                ReplaceAll(block, "#height", std::to_string(d.height));
                out += kCrLf + block + kCrLf;
            }
        } else {
            // Only the library is loaded in the head. AC_FL_RunContent writes its tags where it is
            // called, so the call itself belongs in the body.
            line("<script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>");
        }
        line("</head>");
        line("<body bgcolor=\"#" + bg + "\">");
        if (!responsive)
            line("<CENTER>");
    } else if (headPart) {
        line("<!-- NOTE: paste following code between <head> and </head> tags -->");
        if (s.embedMethod != 1) {
            line("<script src=\"swfobject.js\" type=\"text/javascript\"></script>");
            line("<noscript>JavaScript is not enabled in your browser.</noscript>");
            swfObjectBlock(false);
        } else {
            line("<script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>");
        }
        line("");
        line("<!-- NOTE: paste following code where you want the swf to display on the page -->");
    }
    // From here on comes the display part, which each of the three forms contains. The div's id
    // must equal the one given to embedSWF, and both come from `id`.
    if (s.embedMethod != 1) {
        if (responsive)
            out += std::string("<div id=\"container\">") + kCrLf + "   <div id=\"flashcontainer\">" + kCrLf + "      ";
        out += "<div id=\"" + HtmlEscape(id) + "\"> " + kAlternative + " </div>";
        if (responsive)
            out += std::string(kCrLf) + "   </div>" + kCrLf + "   <div id=\"nonflashcontainer\">" + kCrLf +
                   "      <p style=\"font-family:verdana; font-size:40px; text-align:center; color:white\">"
                   "Non-Flash content</p>" + kCrLf + "   </div>" + kCrLf + "</div>" + kCrLf;
    } else {
        const std::string fv = HtmlEscape(UrlEscape(s.flashVars));
        const std::string movieAttr = HtmlEscape(AddressOfPath(movie));
        const std::string baseAttr = HtmlEscape(AddressOfPath(folder));
        line(AcRunContent(s, bg, std::to_string(d.width), std::to_string(d.height), id, folder, d.version) + "');");
        line("</script><noscript>" + ObjectOpen(id, size, d.version));
        line(" <param name=\"movie\" value=\"" + movieAttr + "\" />");
        line(" <param name=\"quality\" value=\"high\" />");
        line(" <param name=\"play\" value=\"true\" />");
        line(std::string(" <param name=\"loop\" value=\"") + (s.loop ? "true" : "false") + "\" />");
        if (s.allowFullScreen)
            line(" <param name=\"allowFullScreen\" value=\"true\" />");
        if (!s.flashVars.empty())
            line(" <param name =\"FlashVars\" value=\"" + fv + "\" />");
        if (!s.swfFolder.empty())
            line(" <param name =\"base\" value=\"" + baseAttr + "\" />");
        if (s.transparentWindow)
            line(" <param name=\"wmode\" value=\"transparent\" />");
        line(" <param name=\"bgcolor\" value=\"#" + bg + "\" />");
        std::string embed = " <embed src=\"" + movieAttr + "\" " + size + " bgcolor=\"#" + bg + "\" quality=\"high\"" +
                            (s.loop ? " loop=\"true\"" : " loop=\"false\"");
        if (s.allowFullScreen)
            embed += " allowFullScreen=\"true\"";
        if (!s.flashVars.empty())
            embed += " FlashVars=\"" + fv + "\"";
        if (!s.swfFolder.empty())
            embed += " base=\"" + baseAttr + "\"";
        if (s.transparentWindow)
            embed += " wmode=\"transparent\"";
        line(embed);
        line("  type=\"application/x-shockwave-flash\" pluginspage=\"" + std::string(kGetPlayer) + "\" />");
        out += "</object></noscript>";
    }
    if (wholePage) {
        out += kCrLf;
        if (!responsive)
            out += std::string("</CENTER>") + kCrLf;
        out += std::string("</body>") + kCrLf + "</html>";
    }
    return out;
}

// Only the file name of `swfPath` is used: the page addresses the movie relative to itself, so the
// folder on disk is dropped and the sub-folder setting goes in front. The quotes around
// quotedMovie are the ones MakeEmbedScript takes off again.
EmbedScriptArgs MovieEmbedArgs(const std::string& swfPath, const PageSettings& s, int width, int height,
                               std::uint32_t background, int version)
{
    const std::string file = FileNameOf(swfPath);
    const std::string id = MovieIdOf(file);
    const std::string base = EnsureTrailingSlash(s.swfFolder);
    const std::string url = s.swfFolder.empty() ? file : base + file;
    EmbedScriptArgs a;
    a.bg = ColourHex(background);
    a.swfPath = url;
    a.id = a.objectId = id;
    a.width = a.acWidth = std::to_string(width);
    a.height = a.acHeight = std::to_string(height);
    a.size = " width=" + a.width + " height=" + a.height;
    a.quotedMovie = "\"" + url + "\"";
    a.base = base;
    a.version = version;
    return a;
}

std::string AlternativeContentDiv(const std::string& id)
{
    return "<div id=\"" + HtmlEscape(id) + "\"> " + kAlternative + " </div>";
}

// Unlike MakeSwfEmbedCode, this does not open the movie: size, colour and version are the
// caller's, so the page can be built before the SWF exists.
std::string BuildSwfHtmlPage(const std::string& swfPath, const PageSettings& s, int width, int height,
                             std::uint32_t background, int version)
{
    const EmbedScriptArgs a = MovieEmbedArgs(swfPath, s, width, height, background, version);
    const std::string& id = a.id;
    const std::string fragment = MakeEmbedScript(a, s);

    std::string p;
    auto line = [&p](const std::string& text) { p += text + kCrLf; };
    p += PublishedPageHead(s);
    // The swfobject script may stand in the head, ahead of its div, because embedSWF waits until
    // the document is loaded. The other method's fragment has to go into the body, where its
    // output appears.
    if (s.embedMethod != 1) {
        line("<script src=\"swfobject.js\" type=\"text/javascript\"></script>");
        p += fragment;
    } else {
        line("<script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>");
    }
    line("<noscript>JavaScript is not enabled in your browser.</noscript>");
    line("</head>");
    line("<BODY BGCOLOR=\"#" + a.bg + "\">");
    line("<CENTER>");
    if (s.embedMethod != 1)
        line(AlternativeContentDiv(id));
    else
        line(fragment);
    line("</CENTER>");
    line("</BODY>");
    line("</html>");
    return p;
}

// Returns 1 with the members filled, or 0 with the members as they were before. A failure that
// carries no text ends without a message box.
int CSwfFileDetails::ImportFile(const std::string& path)
{
    const SwfFileDetails d = ReadSwfFileDetails(path);
    if (!d.read) {
        if (!d.problem.empty())
            platform::AfxMessageBox(d.problem, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return 0;
    }
    m_nMovieWidth = d.width;
    m_nMovieHeight = d.height;
    m_nFrameRate = d.frameRate;
    m_nFrameCount = d.frameCount;
    m_nSwfVersion = d.version;
    m_nBackgroundColor = d.background;
    return 1;
}

}  // namespace publish
