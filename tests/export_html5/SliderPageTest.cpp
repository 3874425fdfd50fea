// The slider page's text: its options, its refusals and the ad-banner rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/html5/slider/SliderPage.h"
#include "render/image/Image.h"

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

// A banner's click-through calls the ad network's exit function: the page
// loads the network's script that defines it, right after the size tag.
TEST(SliderPage, AnAdBannerLoadsTheExitScriptItsClickCalls)
{
    html5::SliderOptions o;
    o.m_bAdBanner = true;
    o.slides = {Slide("a.png", 300, 250)};
    std::vector<std::string> problems;
    const std::string page = html5::WriteJssorSliderPage(o, {}, problems);
    EXPECT_NE(page.find("<meta name=\"ad.size\" content=\"width=300,height=250\">\r\n<script type = \"text/javascript\" "
                        "src=\"https://tpc.googlesyndication.com/pagead/gadgets/html5/api/exitapi.js\"></script>\r\n"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("onclick=\"ExitApi.exit()\""), std::string::npos);
    o.m_bAdBanner = false;
    EXPECT_EQ(html5::WriteJssorSliderPage(o, {}, problems).find("exitapi"), std::string::npos);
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

// A web slide's address stands as it is, and the loading picture stays beside
// the page rather than in a folder of that address; a file's name is made a
// URL path.
TEST(SliderPage, SlideImagesAreAddressesThePageCanLoad)
{
    html5::SliderOptions o;
    o.slides = {Slide("http://example.com/b.jpg?s=1&t=2", 300, 250), Slide("https://example.com/c.jpg", 300, 250),
                Slide("pics\\a b.png", 300, 250)};
    std::vector<std::string> problems;
    const std::string page = html5::WriteJssorSliderPage(o, {}, problems);
    for (const char* src : {"src =\"http://example.com/b.jpg?s=1&amp;t=2\"", "src =\"https://example.com/c.jpg\"",
                            "src =\"pics/a%20b.png\""})
        EXPECT_NE(page.find(src), std::string::npos) << src;
    EXPECT_NE(page.find("background:url('loading5.gif')"), std::string::npos) << page;
}

TEST(SliderPage, ImageBulletsAreFourCirclesInTheirStateColours)
{
    html5::SliderOptions o;
    o.m_nBulletShape = 1;
    o.m_nBulletBorder = 0;
    const std::string png = html5::BulletSpritePng(o);
    render::Image image;
    ASSERT_EQ(render::DecodePng(reinterpret_cast<const std::uint8_t*>(png.data()), png.size(), image), 0);
    EXPECT_EQ(image.width, 75);
    EXPECT_EQ(image.height, 22);
    // Cell centres at x 11, 27, 43, 59: normal, active, hover and down, at
    // the bullets' opacity 0.6; the corners stay clear.
    const std::uint32_t centres[4] = {image.At(11, 11), image.At(27, 11), image.At(43, 11), image.At(59, 11)};
    EXPECT_EQ(centres[0], 0x99A0A0A0u);
    EXPECT_EQ(centres[1], 0x99FFFFFFu);
    EXPECT_EQ(centres[2], 0x99D3D3D3u);
    EXPECT_EQ(centres[3], 0x99373737u);
    EXPECT_EQ(image.At(0, 0) >> 24, 0u);
    EXPECT_EQ(image.At(21, 11) >> 24, 0u);  // between two cells
    // A border of its own colour rings each cell.
    o.m_nBulletBorder = 2;
    o.m_cBulletBorder = 0x0000FF;
    const std::string ringed = html5::BulletSpritePng(o);
    ASSERT_EQ(render::DecodePng(reinterpret_cast<const std::uint8_t*>(ringed.data()), ringed.size(), image), 0);
    // At the rim the border lies over the fill: mostly its red, and less
    // clear than either alone.
    const std::uint32_t rim = image.At(6, 11);
    EXPECT_GT((rim >> 16) & 0xFF, 200u);
    EXPECT_LT((rim >> 8) & 0xFF, 60u);
    EXPECT_GT(rim >> 24, 0x99u);
    EXPECT_EQ(image.At(11, 11), 0x99A0A0A0u);
    // An odd width; CSS bullets draw no picture.
    o.m_nBulletWidth = 11;
    const std::string odd = html5::BulletSpritePng(o);
    ASSERT_EQ(render::DecodePng(reinterpret_cast<const std::uint8_t*>(odd.data()), odd.size(), image), 0);
    EXPECT_EQ(image.height, 22);
    o.m_nBulletShape = 0;
    EXPECT_TRUE(html5::BulletSpritePng(o).empty());
}

}  // namespace

namespace {

// The skins the program ships: each is found and written into the page,
// its "##" filled with the pictures' folder and the arrows' margin.
TEST(SliderPage, ShippedArrowSkinsGiveTheArrowsTheirStyleMarkupAndPictures)
{
    const std::filesystem::path skins =
        std::filesystem::path(PELLWICK_SOURCE_DIR) / "resources/Bin/Jssor/arrow navigation";
    for (const char* skin : {"Round", "Square"}) {
        html5::SliderOptions o;
        o.m_bArrows = true;
        o.m_bBullets = false;
        o.m_nArrowNumber = 17;
        o.m_sArrowSkin = skin;
        o.slides = {Slide("pics/a.png", 300, 250)};
        ASSERT_EQ(html5::LoadArrowSkin(o, skins), "") << skin;
        ASSERT_EQ(o.m_ArrowPictures.size(), 1u) << skin;
        std::vector<std::string> problems;
        const std::string page = html5::WriteJssorSliderPage(o, {}, problems);
        EXPECT_EQ(problems, std::vector<std::string>{}) << skin;
        const std::string picture = std::filesystem::path(o.m_ArrowPictures[0]).filename().string();
        EXPECT_NE(page.find("url('pics/" + picture + "')"), std::string::npos) << skin;
        EXPECT_NE(page.find("data-u=\"arrowleft\" class=\"slider_1_arrowl\" style=\"top:0px; left:17px;\""),
                  std::string::npos)
            << skin;
        EXPECT_NE(page.find("right:17px;"), std::string::npos) << skin;
        EXPECT_EQ(page.find("##"), std::string::npos) << skin;
        EXPECT_LT(page.find("arrowright"), page.rfind("</div>"));
    }
    html5::SliderOptions missing;
    missing.m_bArrows = true;
    missing.m_sArrowSkin = "Nowhere";
    EXPECT_EQ(html5::LoadArrowSkin(missing, skins), "Missing style.txt -- " + (skins / "Nowhere" / "style.txt").string());
    // A name from the document that leads out of the skins' folder is none.
    html5::SliderOptions outside = missing;
    outside.m_sArrowSkin = "../Round";
    EXPECT_NE(html5::LoadArrowSkin(outside, skins / "x"), "");
    EXPECT_TRUE(outside.m_sArrowStyle.empty());
    std::vector<std::string> problems;
    html5::WriteJssorSliderPage(missing, {}, problems);
    EXPECT_EQ(problems.size(), 1u) << "the arrows go without a style";
}

}  // namespace
