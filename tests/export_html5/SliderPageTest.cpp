// The slider page's text: its options, its refusals and the ad-banner rules.
#include <gtest/gtest.h>

#include "export/html5/slider/SliderPage.h"

namespace {

html5::SliderOptions::Slide Slide(const char* image, int w, int h, const char* code = "{$Duration:800,$Opacity:2}")
{
    html5::SliderOptions::Slide s;
    s.image = image;
    s.width = w;
    s.height = h;
    s.code = code;
    return s;
}

TEST(SliderPage, AdBannerSizesAndImages)
{
    struct Case {
        std::vector<html5::SliderOptions::Slide> slides;
        bool ok;
    } cases[] = {
        {{Slide("a.jpeg", 300, 250)}, true},
        {{Slide("a.png", 300, 50), Slide("b.JPG", 10, 250)}, true},  // the largest of each, from different slides
        {{Slide("a.bmp", 300, 250)}, false},
        {{Slide("a.png", 301, 250)}, false},
    };
    for (const Case& c : cases) {
        html5::SliderOptions o;
        o.slides = c.slides;
        EXPECT_EQ(html5::AdBannerProblem(o).empty(), c.ok) << c.slides.front().image;
    }
    html5::SliderOptions bmp;
    bmp.slides = {Slide("a.bmp", 300, 250)};
    EXPECT_NE(html5::AdBannerProblem(bmp).find("extension"), std::string::npos);
}

TEST(SliderPage, TextOfOptionsAndRefusals)
{
    std::vector<std::string> problems;
    html5::SliderOptions empty;
    std::string page = html5::WriteJssorSliderPage(empty, {}, problems);
    EXPECT_NE(page.find("width:-1px; height:-1px;"), std::string::npos);
    EXPECT_NE(page.find("  filter: alpha(opacity = 60); \r\n  opacity: 0.6; \r\n"), std::string::npos);
    EXPECT_NE(page.find("  slider_1_init();"), std::string::npos);

    html5::SliderOptions o;
    o.m_bUseJQuery = true;
    o.m_bBullets = o.m_bArrows = false;
    o.slides = {Slide("pics/a.png", 300, 250, "{$Duration:800};alert(1)"), Slide("../b.png", 300, 250),
                Slide("c.png", 300, 250)};
    o.slides[2].link = "javascript:alert(1)";
    page = html5::WriteJssorSliderPage(o, {}, problems);
    EXPECT_EQ(page.find("alert"), std::string::npos);
    EXPECT_EQ(page.find("../b.png"), std::string::npos);
    EXPECT_NE(page.find("jssor.slider.mini.js"), std::string::npos);
    EXPECT_NE(page.find("  });"), std::string::npos);
    EXPECT_EQ(page.find("slider_1_init();"), std::string::npos);
    EXPECT_EQ(page.find("<style>"), std::string::npos);
    EXPECT_NE(page.find("      }\r\n    };"), std::string::npos);
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
