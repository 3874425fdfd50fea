// The text of published pages: values, escaping and the page variants.
#include <gtest/gtest.h>

#include <string>

#include "publish/EmbedCode.h"
#include "publish/PageText.h"

using namespace publish;

namespace {

// Counts the places where the piece starts. The search goes on one character after each hit, not
// past it, so overlapping matches count too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& piece)
{
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(PageText, ValuesInTheirNotations)
{
    // A colour holds red in its lowest byte, so the bytes come out reversed: 0x030201 is written
    // "010203", and 0xFF0000 is blue. Zeros are kept, to make six digits.
    EXPECT_EQ(ColourHex(0xFF0000), "0000ff");
    EXPECT_EQ(ColourHex(0x030201), "010203");
    EXPECT_EQ(ColourHex(0), "000000");
    // "=" and "&" stay as they are because they separate the names and values of FlashVars; a
    // space, a slash and the other punctuation tried here become lower-case hex escapes.
    EXPECT_EQ(UrlEscape("name=a b/c"), "name=a%20b%2fc");
    EXPECT_EQ(UrlEscape("a=1&b=two words"), "a=1&b=two%20words");
    EXPECT_EQ(UrlEscape("'\"*+,.?@%"), "%27%22%2a%2b%2c%2e%3f%40%");

    struct Rule { char rule; int version; const char* text; };
    // The same version gives different numbers under different rules: 9 is "9,0,115,0" under A but
    // "5,0,0,0" under C, and 7 is "7,0,0,0" under C but "4,0,0,0" under D.
    for (const Rule& r : {Rule{'A', 11, "4,0,0,0"}, {'A', 9, "9,0,115,0"}, {'A', 8, "8,0,0,0"}, {'B', 5, "5,0,0,0"},
                          {'B', 10, "10,0,0,0"}, {'C', 9, "5,0,0,0"}, {'C', 7, "7,0,0,0"}, {'D', 6, "6,0,0,0"},
                          {'D', 7, "4,0,0,0"}})
        EXPECT_EQ(CodebaseVersion(r.rule, r.version), r.text) << r.rule << r.version;
    // The dotted form has three parts, the comma form four.
    EXPECT_EQ(VersionDots(6), "6.0.65");
    EXPECT_EQ(VersionCommas(11), "4,0,0,0");
    EXPECT_EQ(VersionDots(4), "4.0.0");

    // The name starts after the last separator, which may be a slash, a backslash or just the
    // drive's colon.
    EXPECT_EQ(FileNameOf("D:movie.swf"), "movie.swf");
    EXPECT_EQ(FileNameOf("C:\\site\\swf\\my movie.swf"), "my movie.swf");
    EXPECT_EQ(FileNameOf("/srv/site/intro.swf"), "intro.swf");
    // The id loses the extension and the spaces. "ab", which has no extension, gives an empty id
    // and not "ab".
    EXPECT_EQ(MovieIdOf("my movie.swf"), "mymovie");
    EXPECT_EQ(MovieIdOf("ab"), "");
    EXPECT_EQ(EnsureTrailingSlash("swf"), "swf/");
    // An empty folder must stay empty: a lone "/" would turn a relative address into one from the
    // site's root.
    EXPECT_EQ(EnsureTrailingSlash(""), "");

    struct Ext { const char* path; bool template_; };
    // Case does not matter, but the dot does, and the extension must end the path: "a.swtx", a
    // bare "swt" and a dot in a folder's name do not count.
    for (const Ext& e : {Ext{"a.swt", true}, {"A.SWT", true}, {"a.swtx", false}, {"a.sw", false}, {"swt", false},
                         {"dir.swt/file", false}})
        EXPECT_EQ(HasExtension(e.path, "swt"), e.template_) << e.path;
}

// No value can leave the string, attribute or element it is written into.
TEST(PageText, EscapingForEachContext)
{
    const std::string hostile = "</script><script>alert(\"x\")</script>'\\\n&";
    const std::string js = ScriptString(hostile);
    // A browser ends a script element at "</script" even inside a string literal, so no "<" may be
    // left at all.
    EXPECT_EQ(js.find('<'), std::string::npos);
    EXPECT_EQ(js.find('\n'), std::string::npos);
    // The two counts agree only if each double quote has a backslash before it.
    EXPECT_EQ(Count(js, "\""), Count(js, "\\\""));
    // The ampersand of the input becomes "&amp;", but those of the entities written for the other
    // characters are not escaped a second time.
    EXPECT_EQ(HtmlEscape("a\"b<c>&'"), "a&quot;b&lt;c&gt;&amp;&#39;");
    // "#" and "?" would start a fragment or a query and cut the file name short, and a bare "%"
    // would be read as an escape. Spaces stay, and backslashes turn into slashes.
    EXPECT_EQ(AddressOfPath("my movie#1?.swf"), "my movie%231%3F.swf");
    EXPECT_EQ(AddressOfPath("swf\\a%b.swf"), "swf/a%25b.swf");
}

TEST(PageText, TestPageVariants)
{
    PageSettings s;
    s.flashVars = "name=a b/c";
    std::string page = BuildTestPage(PreviewTestPage(), s, 550, 400, 0xFF0000);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\r\n<html>\r\n"));
    EXPECT_TRUE(page.ends_with("</BODY>\r\n</html>\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(Count(page, "\n"), Count(page, "\r\n"));
    EXPECT_NE(page.find("\r\n<BODY BGCOLOR=\"#0000ff\">\r\n<CENTER>\r\n"), std::string::npos);
    EXPECT_NE(page.find(" id=test width=550 height=400 codebase="), std::string::npos);
    EXPECT_NE(page.find("#version=6,0,0,0\">"), std::string::npos);  // rule C, version 6
    // The FlashVars are written twice, in the object's parameter and in the tag that
    // document.write adds, and both must carry the same escaped value.
    EXPECT_NE(page.find(" <param name =\"FlashVars\" value=\"name=a%20b%2fc\">\r\n"), std::string::npos);
    EXPECT_NE(page.find("document.write(' width=550 height=400 bgcolor=\"#0000ff\" FlashVars=\"name=a%20b%2fc\""),
              std::string::npos);
    EXPECT_NE(page.find("<!-- saved from url=(0013)about:internet -->"), std::string::npos);

    // Without FlashVars and the mark of the web; scroll offsets restored.
    s.flashVars.clear();
    s.markOfWeb = false;
    TestPageOptions scrolled = PreviewTestPage();
    scrolled.scrollX = 20;
    scrolled.scrollY = -5;
    page = BuildTestPage(scrolled, s, 10, 10, 0);
    EXPECT_EQ(page.find("FlashVars"), std::string::npos);
    EXPECT_NE(page.find("<title></title>\r\n</head>"), std::string::npos);
    // The negative scrollY of -5 is written as 0, while scrollX keeps its 20.
    EXPECT_NE(page.find("<BODY onload=\"document.documentElement.scrollTop=0;document.documentElement.scrollLeft=20\" "
                        "BGCOLOR=\"#000000\">"),
              std::string::npos);

    // The browser page takes loop, full screen and viewport from the settings.
    s.loop = s.allowFullScreen = s.mobileViewport = true;
    page = BuildTestPage(BrowserTestPage(9, false), s, 10, 10, 0);
    EXPECT_NE(page.find("<BODY BGCOLOR=\"#000000\" LEFTMARGIN=\"0\""), std::string::npos);
    EXPECT_NE(page.find(" <param name=\"loop\" value=\"true\">"), std::string::npos);
    EXPECT_NE(page.find(" <param name=\"allowFullScreen\" value=\"true\" />"), std::string::npos);
    EXPECT_NE(page.find("allowFullScreen=\"true\" quality=\"high\" loop=\"true\"');"), std::string::npos);
    EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos);
    EXPECT_NE(page.find("#version=9,0,115,0"), std::string::npos);
    // The capture page: margin-free, not centred, loop off.
    page = BuildTestPage(CaptureTestPage(6), s, 10, 10, 0);
    EXPECT_EQ(page.find("<CENTER>"), std::string::npos);
    EXPECT_NE(page.find("<BODY LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\" BGCOLOR="),
              std::string::npos);
    // The settings still have loop on from the browser page above, so "false" shows that the
    // capture page overrides them.
    EXPECT_NE(page.find("loop\" value=\"false\""), std::string::npos);
}

TEST(PageText, EmbeddingFragmentAndPage)
{
    // The embedding method is left at its default here, which is the SWFObject one.
    PageSettings s;
    s.swfFolder = "swf";
    s.flashVars = "a=1&b=two words";
    s.markOfWeb = false;
    s.mobileViewport = false;
    // SWFObject: the fragment in the head, the element it replaces in the body.
    std::string page = BuildSwfHtmlPage("/site/swf/my movie.swf", s, 550, 400, 0xFF0000, 6);
    EXPECT_NE(page.find("<title></title>\r\n<meta name=\"generator\" content=\"Tarviston\">"), std::string::npos);
    EXPECT_NE(page.find("<script src=\"swfobject.js\" type=\"text/javascript\"></script>\r\n<script "), std::string::npos);
    // The value is escaped twice: UrlEscape turns the space into "%20", then the script escaping
    // turns "&" into "\x26", which JavaScript reads back as "&". Lines inside the fragment end in
    // a bare carriage return, unlike those of the page around it.
    EXPECT_NE(page.find("   flashvars: \"a=1\\x26b=two%20words\",\r   base: \"swf\",\r"), std::string::npos);
    // The address is the swf folder, a slash and the file name. The id comes from MovieIdOf, the
    // player version from VersionDots(6).
    EXPECT_NE(page.find("swfobject.embedSWF(\"swf/my movie.swf\", \"mymovie\", \"550\", \"400\", \"6.0.65\", false, "
                        "false, params, false);\r</script>\r<noscript>"),
              std::string::npos);
    // SWFObject finds the element to replace by its id, so this id must equal the second argument
    // of embedSWF.
    EXPECT_NE(page.find("<CENTER>\r\n<div id=\"mymovie\"> <p>Alternative"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</BODY>\r\n</html>\r\n"));

    // AC script: the reference in the head, the fragment in the body.
    s.embedMethod = 1;
    page = BuildSwfHtmlPage("/site/swf/my movie.swf", s, 550, 400, 0xFF0000, 6);
    EXPECT_NE(page.find("AC_RunActiveContent.js\" type=\"text/javascript\"></script>\r\n<noscript>"), std::string::npos);
    EXPECT_NE(page.find("<CENTER>\r\n<script type=\"text/javascript\">AC_FL_RunContent('codebase','"),
              std::string::npos);
    EXPECT_NE(page.find(",'FlashVars','a=1\\x26b=two%20words','bgcolor','#0000ff','width','550','height','400'"),
              std::string::npos);
    EXPECT_NE(page.find(" <param name=\"movie\" value=\"swf/my movie.swf\" />"), std::string::npos);
    EXPECT_NE(page.find("id=\"mymovie\" width=550 height=400 codebase="), std::string::npos);

    // A file name that tries to leave its string or element stays inside.
    s.embedMethod = 0;
    s.swfFolder.clear();
    page = BuildSwfHtmlPage("/site/x\");alert(1)<b>.swf", s, 10, 10, 0, 6);
    // The id keeps the quote and the brackets of the file name, so it needs escaping wherever it
    // is written, just as the address does.
    EXPECT_EQ(page.find("x\");alert"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_NE(page.find("swfobject.embedSWF(\"x\\\");alert(1)\\x3cb\\x3e.swf\", \"x\\\");alert(1)\\x3cb\\x3e\""),
              std::string::npos);
    // The browser decodes the entities, so this id is again the same text as the one in the
    // script.
    EXPECT_NE(page.find("<div id=\"x&quot;);alert(1)&lt;b&gt;\">"), std::string::npos);
}
