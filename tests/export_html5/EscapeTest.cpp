// Text from the document in the contexts of a page.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "export/html5/page/MediaNames.h"
#include "export/html5/script/ClipWalkers.h"
#include "platform/Folders.h"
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

// The short path of the number writer against printf's digits and the float
// the text reads back as, over every twip of a wide stage, at offsets that
// put values on and near the halves.
TEST(Html5Numbers, PathNumbersMatchPrintfDigitsAndTheirReading)
{
    const float offsets[] = {0.0f, 0.5f, 137.3f, -12.7f, 0.025f};
    const double extra[] = {0.005, -0.005, 0.015, 2.675, 1.005, 0.05, -0.05, 0.25, 99999.995, 1e7, -1e7 - 0.5,
                            3e9 + 0.125, -4.5e15, -0.0011, 0.00099};
    int mismatches = 0;
    auto check = [&](double value, int precision) {
        double v = std::fabs(value) < 0.001 ? 0 : value;
        char expected[400];
        std::snprintf(expected, sizeof expected, precision ? "%.2f" : "%.1f", v);
        std::string e = expected;
        if (e.find('.') != std::string::npos) {
            while (e.back() == '0')
                e.pop_back();
            if (e.back() == '.')
                e.pop_back();
        }
        char buf[400];
        float parsed = 1234.5f;
        const std::string text(buf, html5::FormatPathNumber(value, precision, buf, &parsed));
        const float read = std::strtof(e.c_str(), nullptr);
        if ((text != e || std::memcmp(&parsed, &read, sizeof read) != 0) && ++mismatches < 10)
            ADD_FAILURE() << value << " at precision " << precision << ": " << text << " / " << parsed << ", printf "
                          << e;
    };
    for (int precision : {0, 1}) {
        for (double value : extra)
            check(value, precision);
        for (float offset : offsets)
            for (int twips = -60000; twips <= 60000; ++twips)
                check(twips / 20.0 - offset, precision);
    }
    EXPECT_EQ(mismatches, 0);
}

// A picture from outside the page's folder whose name and all 99 numbered
// names are other files there is left out: no copy takes a user's file.
TEST(Html5MediaNames, APictureWhoseNamesAreAllTakenReplacesNoFile)
{
    namespace fs = std::filesystem;
    const fs::path root = platform::TempFolder() / "html5-names-taken";
    fs::remove_all(root);
    fs::create_directories(root / "page");
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "x.png") << "mine";
    std::ofstream(root / "page" / "x.png") << "theirs";
    for (int n = 1; n <= 99; ++n)
        std::ofstream(root / "page" / ("x_" + std::to_string(n) + ".png")) << "theirs " << n;
    const std::string source = (root / "elsewhere" / "x.png").string();
    {
        const html5::ScopedPageFolder folder((root / "page").string());
        const html5::ScopedFlatMediaNames names;
        std::string problem;
        EXPECT_EQ(html5::PageMediaName(html5::MediaNames{}, source, problem), "");
        EXPECT_EQ(problem, "every name for x.png beside the page is another file's");
    }
    fs::remove(root / "page" / "x_99.png");
    const html5::ScopedPageFolder folder((root / "page").string());
    const html5::ScopedFlatMediaNames names;
    std::string problem;
    EXPECT_EQ(html5::PageMediaName(html5::MediaNames{}, source, problem), "x_99.png");
    EXPECT_EQ(problem, "");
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

    // With x_1.png to x_99.png all named already, the second x.png keeps its name.
    std::vector<std::string> crowded = {"../a/x.png", "../b/x.png"};
    for (int n = 1; n <= 99; ++n)
        crowded.push_back("x_" + std::to_string(n) + ".png");
    names.BuildHtml5MediaRenames(crowded);
    names.flatten = true;
    EXPECT_EQ(names.GetHtml5MediaName("../b/x.png", true), "x.png");
    crowded.pop_back();
    names.BuildHtml5MediaRenames(crowded);
    EXPECT_EQ(names.GetHtml5MediaName("../b/x.png", true), "x_99.png");

    for (const char* bad : {"../x.png", "a/../../x.png", "/etc/passwd", "C:\\x.png", "a\\..\\..\\x", ""})
        EXPECT_FALSE(html5::MediaNameProblem(bad).empty()) << bad;
    for (const char* good : {"x.png", "pics/x.png", "a..b.png", "pics\\x.png"})
        EXPECT_TRUE(html5::MediaNameProblem(good).empty()) << good;
}

}  // namespace
