// Text from the document in the contexts of a page.
#include <gtest/gtest.h>

#include "export/html5/page/MediaNames.h"
#include "export/html5/script/Escape.h"
#include "export/html5/script/TimelineScript.h"

namespace {

TEST(Html5Escape, NoTextEndsItsContext)
{
    const std::string hostile = "a\"b'c</script><!--\r\n\t\\\xE2\x80\xA8z";
    const std::string js = html5::JsString(hostile);
    EXPECT_EQ(js, "\"a\\\"b\\'c\\x3C/script\\x3E\\x3C!--\\r\\n\\t\\\\\\u2028z\"");
    EXPECT_EQ(HtmlEscape("<b a=\"1\">&'"), "&lt;b a=&quot;1&quot;&gt;&amp;&#39;");
    EXPECT_EQ(html5::CssString("a\"}</style>"), "\"a\\22 }\\3C /style\\3E \"");
    EXPECT_EQ(html5::UrlPath("my pics\\a\"b.png"), "my%20pics/a%22b.png");
}

TEST(Html5KindNames, ClassNamesAsTheUserNamesKinds)
{
    const std::pair<const char*, const char*> cases[] = {{"CTextField", "text field"},
                                                         {"CTextFieldByFrame", "text field"},
                                                         {"CShapeHTMLText", "shape html text"}};
    for (const auto& [runtimeClass, shown] : cases)
        EXPECT_EQ(html5::KindShownName(runtimeClass), shown) << runtimeClass;
}

TEST(Html5Numbers, PathNumbersAndColours)
{
    struct Case {
        double value;
        int precision;
        const char* text;
    } cases[] = {{12.5, 1, "12.5"}, {3.0, 0, "3"}, {-0.04, 0, "-0"}, {0.0005, 1, "0"}, {12.345, 1, "12.35"},
                 {-7.25, 0, "-7.2"}};
    for (const Case& c : cases)
        EXPECT_EQ(html5::PathNumber(c.value, c.precision), c.text) << c.value;
    EXPECT_EQ(html5::ColorHex(0xFFFFFF), "FFF");
    EXPECT_EQ(html5::ColorHex(0), "000");
    EXPECT_EQ(html5::ColorHex(0x00FF05), "05ff00");
    EXPECT_EQ(html5::CanvasColor(0x0000FF, 128), "rgba(255,0,0,0.5)");
    EXPECT_EQ(html5::CanvasColor(0x0000FF, 255), "rgba(255,0,0,0)");
}

TEST(Html5MediaNames, FlattenedNamesAndRefusals)
{
    html5::MediaNames names;
    names.BuildHtml5MediaRenames({"..\\a\\x.png", "..\\b\\x.png", "pics/y.png", "../c/X.PNG"});
    names.flatten = true;
    EXPECT_EQ(names.GetHtml5MediaName("..\\a\\x.png", false), "x.png");
    EXPECT_EQ(names.GetHtml5MediaName("..\\b\\x.png", false), "x_1.png");
    EXPECT_EQ(names.GetHtml5MediaName("../b/x.png", true), "x_1.png");
    EXPECT_EQ(names.GetHtml5MediaName("../c/X.PNG", false), "x_2.png");
    EXPECT_EQ(names.GetHtml5MediaName("pics/y.png", false), "pics/y.png");
    names.flatten = false;
    EXPECT_EQ(names.GetHtml5MediaName("../a/x.png", true), "../a/x.png");

    for (const char* bad : {"../x.png", "a/../../x.png", "/etc/passwd", "C:\\x.png", "a\\..\\..\\x", ""})
        EXPECT_FALSE(html5::MediaNameProblem(bad).empty()) << bad;
    for (const char* good : {"x.png", "pics/x.png", "a..b.png", "pics\\x.png"})
        EXPECT_TRUE(html5::MediaNameProblem(good).empty()) << good;
}

}  // namespace
