// The page's HTML5 3D texts: which objects count as one, the suffixes and
// elements their scripts name, the start lines, and the fonts they load.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ExportFixture.h"
#include "document/ZevDoc.h"
#include "export/html5/page/PageWriter.h"
#include "export/html5/script/ClipWalkers.h"
#include "export/html5/script/Text3d.h"
#include "model/font/ShapeFont.h"
#include "model/shape/sprite/SpriteByFrame.h"

namespace {

// A 3D effect as the page sees it: HTML5 or classic, with a font index.
class Fake3d : public CEffect {
public:
    // Without a typeface the effect names no font index, which tells an effect that picks a font
    // from one that leaves the choice open.
    Fake3d(bool html5, std::string typeface = "") : m_Html5(html5), m_Typeface(std::move(typeface)) {}
    bool IsHtml5Script() const override { return m_Html5; }
    // Stands in for the real scene writer: it appends one stub function whose name ends in the
    // scene's instance suffix. The return value is the outcome, 1 for written and 0 for nothing
    // written.
    int Write3dTextScript(std::string& out, const Html5Scene3d& scene) override
    {
        // Leaves `out` untouched, so a caller that goes by the result has no half-written function
        // to deal with.
        if (!m_Writes)
            return 0;
        // The container id and the text travel in a JavaScript comment, so one search of the
        // output checks suffix, element and text together.
        out += "function init3d" + scene.instance + "(){/*" + scene.container + " " + scene.text + "*/}";
        return 1;
    }
    bool GetHtml5ParameterValues(std::vector<std::pair<std::string, std::string>>& values) override
    {
        values = {{"#speed", "1"}};
        // The index is passed as text, such as "3", and stands for a position in the list of
        // typeface fonts.
        if (!m_Typeface.empty())
            values.emplace_back("#typeface", m_Typeface);
        return true;
    }
    // Public so that a test can switch the writing off after the effect is already attached to a
    // text.
    bool m_Writes = true;

private:
    bool m_Html5;
    std::string m_Typeface;
};

class Text3d : public ExportFixture {
protected:
    // Makes a visible text with a font of its own and adds both to the main timeline's
    // definitions, but puts it on no key frame. The caller must `Place` it for it to count as
    // shown. The order of the effects matters, as the first one decides.
    CShapeText* Text(const std::string& line, CEffect* first, CEffect* second = nullptr)
    {
        auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
        Main().AddShapeFont(font);
        auto* text = new CShapeText(line, line, font, 40, 0);
        text->m_Visible = 1;
        Main().AddShapeParent(text);
        for (CEffect* effect : {first, second})
            if (effect)
                text->Add3dEffect(effect);
        return text;
    }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        // The search resumes one character after the last hit, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(Text3d, OnlyAFirstHtml5EffectOfAShownObjectCounts)
{
    // Classic first, HTML5 second: no page 3D.
    Place<CTextByFrame>(Text("classic", new Fake3d(false), new Fake3d(true)), 0, 100, 100);
    EXPECT_FALSE(html5::Has3dHtml5Effects(Main()));
    EXPECT_FALSE(html5::MovieUses3dHtml5(Main()));
    // An HTML5 one no frame shows.
    Text("idle", new Fake3d(true));
    // The text is visible and defined in the movie, yet no key frame holds it, so it adds nothing.
    EXPECT_EQ(html5::CountHtml53dEffects(Main()), 0);
    // One inside a clip: the movie uses it, the main timeline has none.
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    Place<CSpriteByFrame>(clip, 0, 200, 200);
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    Main().AddShapeFont(font);
    auto* inner = new CShapeText("inner", "inner", font, 40, 0);
    inner->Add3dEffect(new Fake3d(true));
    clip->GetMovie()->AddShapeParent(inner);
    auto* record = new CTextByFrame;
    record->SetShape(inner);
    // The record goes on the clip's own key frame, not the main timeline's, which is what
    // separates the three checks below: the first looks at the main timeline alone, the other two
    // go down into the clip.
    clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
    EXPECT_FALSE(html5::Has3dHtml5Effects(Main()));
    EXPECT_TRUE(html5::MovieUses3dHtml5(Main()));
    EXPECT_EQ(html5::CountHtml53dEffects(Main()), 1);
}

TEST_F(Text3d, SuffixesNumberEachShownFrameAndNameElementsAndStartLines)
{
    // Key frames 1 and 2 must exist before the loop below puts `thrice` on frames 0 to 2.
    m_Doc.AppendNewKeyFrame();
    m_Doc.AppendNewKeyFrame();
    CShapeText* once = Text("once", new Fake3d(true));
    Place<CTextByFrame>(once, 0, 100, 100);
    CShapeText* thrice = Text("thrice\r\nover", new Fake3d(true));
    for (int k = 0; k < 3; ++k)
        Place<CTextByFrame>(thrice, k, 150, 200);
    html5::Page3d page;
    page.width = 550;
    page.height = 400;
    std::string scripts;
    int counter = 0;
    html5::Write3dScriptsInClips(Main(), scripts, counter, page);
    // One showing of `once` and three of `thrice` make four scenes.
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(once->m_s3dSuffix, "_1");
    // The shape keeps a single suffix, which each showing overwrites: `thrice` goes through _2 and
    // _3 and ends at _4. The elements and listeners written afterwards read that last value, hence
    // three of them for 3d_4 below.
    EXPECT_EQ(thrice->m_s3dSuffix, "_4");
    // `rfind` with position 0 matches only at the very start, so these shared variables must come
    // before the first scene function.
    EXPECT_EQ(scripts.rfind("var\ttwopi = 2 * Math.PI;\r\nvar windowHalfX = 550 / 2;\r\nvar windowHalfY = 400 / 2;\r\n", 0), 0u)
        << scripts;
    EXPECT_NE(scripts.find("function init3d_1(){/*3d_1 once*/}"), std::string::npos) << scripts;
    // The text's line break becomes a blank.
    EXPECT_NE(scripts.find("function init3d_2(){/*3d_2 thrice over*/}"), std::string::npos) << scripts;

    std::string divs, listeners, calls;
    html5::Write3dDivsInClips(Main(), divs, " width=\"550\" height=\"400\"", " style=\"width:550px; height:400px;", page);
    // The style passed in has no closing quote, because the writer adds the position and then
    // closes it.
    EXPECT_EQ(Count(divs, "  <div id=\"3d_1\" width=\"550\" height=\"400\" style=\"width:550px; height:400px; "
                          "position:absolute; top:0px; left:0;\"></div>\r\n"), 1) << divs;
    EXPECT_EQ(Count(divs, "<div id=\"3d_4\""), 3) << divs;
    html5::Write3dLoadHandlersInClips(Main(), listeners);
    EXPECT_EQ(Count(listeners, "window.addEventListener ? window.addEventListener(\"load\",init3d_4,false) : "
                               "window.attachEvent && window.attachEvent(\"onload\",init3d_4);\r\n"), 3) << listeners;
    EXPECT_EQ(Count(listeners, "init3d_1,false"), 1);
    // The 1 is a key frame index counted from zero. That frame holds `thrice` alone, so one call
    // is expected and none for `once`.
    html5::Write3dInitCalls(Main(), calls, 1);
    EXPECT_EQ(calls, "       init3d_4();\r\n");
    page.responsive = true;
    divs.clear();
    html5::WriteHtml53dDivs(Main(), divs, " ignored", " ignored", page, 0, true);
    // In a responsive page the caller's size strings give way to a full-width style; the count is
    // again one element per showing, 1 + 3.
    EXPECT_EQ(Count(divs, "style=\"width:100%; position:absolute; top:0; left:0;\"></div>"), 4) << divs;

    // An effect that writes no script leaves no element or start line that
    // would name a missing function.
    static_cast<Fake3d*>(once->Get3dEffectAt(0))->m_Writes = false;
    // Text left from the first pass would upset the searches and counts below, and the counter
    // restarts so that the numbering does too.
    scripts.clear(), divs.clear(), listeners.clear();
    counter = 0;
    html5::Write3dScriptsInClips(Main(), scripts, counter, page);
    // `once` is shown on one frame, so its refusal to write is met once.
    EXPECT_EQ(page.failures, 1);
    html5::Write3dDivsInClips(Main(), divs, "", "", page);
    html5::Write3dLoadHandlersInClips(Main(), listeners);
    EXPECT_EQ(Count(divs, "<div"), 3);
    EXPECT_EQ(listeners.find("init3d_1"), std::string::npos) << listeners;
}

TEST_F(Text3d, PagesLoadTheFontsTheEffectsNameAndLeaveTheTextsOffTheCanvas)
{
    std::vector<std::string> fonts;
    CZevDoc::ListTypefaceFonts(fonts);
    // An assertion, not an expectation, because `fonts[3]` is read below and needs at least four
    // entries.
    ASSERT_GE(fonts.size(), 4u) << "the program's typeface fonts are missing";
    // Font 3, font 3 again, and an index past the list: the first font.
    Place<CTextByFrame>(Text("a", new Fake3d(true, "3")), 0, 100, 100);
    Place<CTextByFrame>(Text("b", new Fake3d(true, "3")), 0, 100, 200);
    Place<CTextByFrame>(Text("c", new Fake3d(true, "99")), 0, 100, 300);
    std::vector<std::string> taken;
    html5::CollectTypefaceFontsInClips(Main(), taken);
    // Fonts come in order of first use without repeats: "3" gives fonts[3], the second "3" adds
    // nothing, and "99" falls back to fonts[0].
    EXPECT_EQ(taken, (std::vector<std::string>{fonts[3], fonts[0]}));

    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    const html5::PageOutput output = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames);
    EXPECT_TRUE(output.has3d);
    EXPECT_EQ(output.typefaceFonts, taken);
    const std::string& page = output.text;
    const std::size_t three = page.find("<script type=\"text/javascript\" src=\"threeX.min.js\"></script>");
    ASSERT_NE(three, std::string::npos) << page;
    EXPECT_LT(three, page.find("src=\"" + fonts[3] + "\"")) << page;
    EXPECT_EQ(Count(page, "<div id=\"3d_"), 3) << page;
    // Only 3D texts: nothing for the canvas to draw.
    EXPECT_EQ(page.find("<canvas"), std::string::npos) << page;
    EXPECT_EQ(Count(page, "window.addEventListener(\"load\",init3d_"), 3) << page;
}

TEST_F(Text3d, AMobilePageStartsItsSceneAsItShows)
{
    Place<CTextByFrame>(Text("a", new Fake3d(true)), 0, 100, 100);
    // The polygon gives the canvas something to draw; a page with 3D texts alone gets no canvas,
    // as the test above shows.
    Polygon(Main(), Definition(Main(), "square"), 0, 200, 200);
    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    const std::string page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::MobilePages).text;
    EXPECT_NE(page.find("function init3d_1(){"), std::string::npos) << page;
    // The canvas stands under the scene's element, at the same place.
    EXPECT_NE(page.find("<canvas id=\"canvas1\"  width="), std::string::npos) << page;
    EXPECT_NE(page.find("position:absolute; top:0px; left:0;\"></canvas>"), std::string::npos) << page;
    EXPECT_NE(page.find("<div id=\"3d_1\""), std::string::npos) << page;
    EXPECT_NE(page.find(".on('pageshow', function() {\r\n       init3d_1();\r\n    });"), std::string::npos) << page;
    // No load listener: the page starts it.
    EXPECT_EQ(page.find("\"load\",init3d_1"), std::string::npos) << page;
}

TEST_F(Text3d, TextFieldsAreCountedWhereShown)
{
    AddScrollingField();
    AddScrollingField();
    auto* idle = new CTextField("idle");
    Main().AddShapeParent(idle);
    int counter = 5;
    html5::CountTextFields(Main(), counter);
    // The count is added to the caller's value: 5 plus the two fields on the stage. `idle` is
    // defined but placed on no frame, so it is left out.
    EXPECT_EQ(counter, 7);
}

}  // namespace
