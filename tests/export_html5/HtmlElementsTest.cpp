// The elements a page stands over its canvas for text fields, HTML divs and
// media players: what each writes and what the canvas then leaves out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ExportFixture.h"
#include "effects/CssSets.h"
#include "export/html5/page/PageWriter.h"
#include "model/action/ActionKinds.h"
#include "model/font/ShapeFont.h"
#include "model/scene/Scene.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/sound/SwfSound.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"

namespace {

class HtmlElements : public ExportFixture {
protected:
    std::string Page()
    {
        html5::PageRequest request;
        request.pagePath = "/tmp/page.html";
        m_Output = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames);
        return m_Output.text;
    }
    CShapeMediaPlayer* Player(const char* name, std::initializer_list<const char*> files)
    {
        auto* player = new CShapeMediaPlayer(name);
        player->m_Visible = 1;
        for (const char* file : files) {
            auto item = std::make_unique<CPlayerItem>();
            item->m_Record.Assign("$fi$", file);
            player->AddPlayerItem(std::move(item));
        }
        Main().AddShapeParent(player);
        return player;
    }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    html5::PageOutput m_Output;
};

TEST_F(HtmlElements, VideosTakeOnlyTheFormatsABrowserPlays)
{
    m_Doc.AppendNewKeyFrame();
    CShapeMediaPlayer* film = Player("my.film 1", {"films/a.avi", "films/a.mp4", "films/a.WEBM"});
    Place<CMediaPlayerByFrame>(film, 0, 100, 100);
    Place<CMediaPlayerByFrame>(film, 1, 120, 100);
    Place<CMediaPlayerByFrame>(Player("old", {"films/b.avi"}), 0, 300, 100);
    const std::string page = Page();
    // One element for the player, which the timeline shows where the stage
    // has it.
    EXPECT_EQ(Count(page, "<video id=\"myfilm1\" controls"), 1) << page;
    EXPECT_EQ(Count(page, "visibility:hidden"), 1) << page;
    EXPECT_EQ(Count(page, "<source  src=\"films/a.mp4\" type=\"video/mp4\" />"), 1) << page;
    EXPECT_EQ(Count(page, "<source  src=\"films/a.WEBM\" type=\"video/webm\" />"), 1) << page;
    EXPECT_EQ(page.find("a.avi"), std::string::npos);
    // A player with nothing a browser plays writes no element.
    EXPECT_EQ(page.find("b.avi"), std::string::npos);
    EXPECT_EQ(Count(page, "<video"), 1);
    int copied = 0;
    for (const auto& [file, name] : m_Output.mediaFiles)
        copied += name == "films/a.mp4" || name == "films/a.WEBM";
    EXPECT_EQ(copied, 2);
}

// A page on the program's own runtime stands its videos over the canvas,
// inside the canvas's holder, and the canvas leaves the player out without
// calling it a kind it cannot draw.
TEST_F(HtmlElements, TheOwnRuntimesPageStandsItsVideosOverTheCanvas)
{
    m_Doc.m_Html5Export = 1;
    Place<CMediaPlayerByFrame>(Player("film", {"films/a.mp4"}), 0, 100, 100);
    const std::string page = Page();
    const std::size_t canvas = page.find("init=\"fn_canvas\""), video = page.find("<video id=\"film\" controls");
    ASSERT_NE(canvas, std::string::npos) << page;
    ASSERT_NE(video, std::string::npos) << page;
    EXPECT_LT(canvas, video);
    EXPECT_LT(video, page.find("</div>", canvas)) << page;
    EXPECT_EQ(Count(page, "<source  src=\"films/a.mp4\" type=\"video/mp4\" />"), 1) << page;
    ASSERT_EQ(m_Output.mediaFiles.size(), 1u);
    EXPECT_EQ(m_Output.mediaFiles[0].second, "films/a.mp4");
    for (const auto& [why, count] : m_Output.skipped)
        EXPECT_EQ(why.find("on the own runtime"), std::string::npos) << why;
    // A text field the own page cannot hold is named, not lost unsaid.
    CTextField* field = AddScrollingField();
    field->SetText("notes");
    Page();
    int named = 0;
    for (const auto& [why, count] : m_Output.skipped)
        named += why.find("on the own runtime") != std::string::npos ? count : 0;
    EXPECT_EQ(named, 1);
    // ... by the kind's name as the user knows it.
    EXPECT_EQ(m_Output.skipped.count("text field on the own runtime"), 1u) << m_Output.skipped.begin()->first;
}

TEST_F(HtmlElements, TextFieldsBecomeTextAreasAndDivsCarryTheirOwnHtml)
{
    CTextField* field = AddScrollingField();
    field->SetText("a < b & c");
    field->SetReadOnly(1);
    auto* div = new CShapeDiv("box");
    div->m_Visible = 1;
    div->SetText("<b id=\"mine\">bold</b>");
    Main().AddShapeParent(div);
    auto* record = Place<CDivByFrame>(div, 0, 50, 60);
    record->SetWidth(100);
    record->SetHeight(40);
    const std::string page = Page();
    const std::size_t area = page.find("<textarea id=\"notes\" readonly=\"readonly\"");
    ASSERT_NE(area, std::string::npos) << page;
    const std::string line = page.substr(area, page.find('\n', area) - area);
    EXPECT_NE(line.find("width:120px; height:200px;"), std::string::npos) << line;
    EXPECT_NE(line.find(">a &lt; b &amp; c</textarea>"), std::string::npos) << line;
    // A field that names no face takes the browser's plain one, never an
    // empty name.
    EXPECT_NE(line.find("font-family:sans-serif;"), std::string::npos) << line;
    // Its colour in all six digits, black too.
    EXPECT_NE(line.find("; color:#000000;"), std::string::npos) << line;
    EXPECT_NE(page.find(">" "<b id=\"mine\">bold</b></div>"), std::string::npos) << page;
    EXPECT_NE(page.find("<div id=\"box\" style=\"width:100px; height:40px; position:absolute;"), std::string::npos)
        << page;
    // Neither is drawn on the canvas nor noted as left out.
    EXPECT_TRUE(m_Output.skipped.empty()) << m_Output.skipped.begin()->first;
}

// A field's text size gives its points and, from its box, the rows and
// columns a browser lays out before the style applies.
TEST_F(HtmlElements, ATextAreasSizeGivesItsPointsRowsAndColumns)
{
    const struct {
        int size, width, height;
        const char* expected;
    } cases[] = {
        {20, 200, 100, "font-size:9pt;|rows=\"4\" cols=\"22\""},
        {40, 120, 200, "font-size:18pt;|rows=\"4\" cols=\"6\""},
        {11, 300, 50, "font-size:4pt;|rows=\"4\" cols=\"62\""},
    };
    CTextField* field = AddScrollingField();
    auto* record = m_Doc.GetKeyFrame(0)->FindShapeByDefinition(field);
    ASSERT_NE(record, nullptr);
    for (const auto& c : cases) {
        field->SetFontSize(c.size);
        record->SetBoxWidth(c.width);
        record->SetBoxHeight(c.height);
        const std::string page = Page();
        const std::size_t area = page.find("<textarea id=\"notes\"");
        ASSERT_NE(area, std::string::npos) << page;
        const std::string line = page.substr(area, page.find('\n', area) - area);
        const std::string expected = c.expected;
        const std::size_t bar = expected.find('|');
        EXPECT_NE(line.find(expected.substr(0, bar)), std::string::npos) << c.size << ": " << line;
        EXPECT_NE(line.find(expected.substr(bar + 1)), std::string::npos) << c.size << ": " << line;
    }
}

// A text with a CSS animation is an element of its own whose size follows
// its font: points from a character height, pixels from a cell height.
TEST_F(HtmlElements, ACssAnimatedTextsSizeFollowsItsFontsUnits)
{
    for (const auto& [units, name] : {std::pair{1, "by character"}, {0, "by cell"}}) {
        auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, units);
        Main().AddShapeFont(font);
        auto* text = new CShapeText(name, "Hi", font, 40, 0);
        text->m_Visible = 1;
        text->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
        Main().AddShapeParent(text);
        Place<CTextByFrame>(text, 0, 100, 100 + 80.0f * units);
    }
    const std::string page = Page();
    for (const auto& [id, size] : {std::pair{"bycharacter", "font-size:18pt;"}, {"bycell", "font-size:34px;"}}) {
        const std::size_t at = page.find(std::string("id=\"") + id + "\"");
        ASSERT_NE(at, std::string::npos) << id << "\n" << page;
        const std::string line = page.substr(at, page.find('\n', at) - at);
        EXPECT_NE(line.find(size), std::string::npos) << line;
    }
}

}  // namespace

namespace {

// A document that chose the program's own runtime gets the page of its
// three files: the page function builds the main timeline, the canvas names
// it, and the frame actions are calls of that timeline.
TEST_F(HtmlElements, TheOwnLibrarySettingGivesTheOwnLibraryPage)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame();
    m_Doc.GetKeyFrame(1)->AddAction(new CGoToFrame(true, true, false, false, 0));
    m_Doc.m_Html5Export = 1;
    ASSERT_TRUE(m_Doc.UsesOwnHtml5Runtime());
    const std::string page = Page();
    EXPECT_EQ(page.find("easeljs.min.js"), std::string::npos) << page;
    for (const char* line : {"<script type=\"text/javascript\" src=\"Core.js\"></script>",
                             "<script type=\"text/javascript\" src=\"Ease.js\"></script>",
                             "<script type=\"text/javascript\" src=\"ImageEffect.js\"></script>",
                             "function fn_canvas(){\r\nvar root = this.root;\r\nroot.totalFrames=6;\r\n",
                             "root.gf2(5,", " init=\"fn_canvas\" "})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    EXPECT_TRUE(m_Output.skipped.empty());
}

// The mobile pages play on the canvas runtime only, and choosing them gives
// up the own runtime for the document: a later page of the key-frame style
// is a canvas page too, and the document saves that choice.
TEST_F(HtmlElements, MobilePagesTurnTheOwnLibraryOffForTheDocument)
{
    Polygon(Main(), Definition(Main(), "square"), 0, 200, 200);
    m_Doc.m_Html5Export = 1;
    m_Doc.m_Html5ExportOn = 1;
    ASSERT_NE(Page().find("init=\"fn_canvas\""), std::string::npos);
    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    const std::string mobile = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::MobilePages).text;
    EXPECT_EQ(mobile.find("Core.js"), std::string::npos) << mobile;
    EXPECT_EQ(m_Doc.m_Html5Export, 0);
    EXPECT_EQ(m_Doc.m_Html5ExportOn, 0);
    const std::string later = Page();
    EXPECT_EQ(later.find("fn_canvas"), std::string::npos) << later;
    EXPECT_NE(later.find("easeljs.min.js"), std::string::npos) << later;
}

// Every page opens alike, on either runtime and as mobile pages: its title
// is the placeholder its author replaces, whatever the page is called.
TEST_F(HtmlElements, EveryPageOpensWithTheTitleToReplace)
{
    Polygon(Main(), Definition(Main(), "square"), 0, 200, 200);
    const std::string opening = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                                "<title>put title here</title>\r\n<meta name=\"viewport\"";
    html5::PageRequest request;
    request.pagePath = "/tmp/Intro.html";
    for (const auto& [own, style] : {std::pair{1, html5::PageStyle::KeyFrames}, {0, html5::PageStyle::KeyFrames},
                                     {0, html5::PageStyle::MobilePages}}) {
        m_Doc.m_Html5Export = own;
        const std::string page = html5::BuildHtml5Page(m_Doc, request, style).text;
        EXPECT_EQ(page.rfind(opening, 0), 0u) << page;
    }
}

// The canvas holder by the first layout setting that is on, centred or not;
// the runtime and script files named under the script folder; the separate
// script file holding code and no HTML.
TEST_F(HtmlElements, TheCanvasHolderFollowsTheFirstLayoutSettingThatIsOn)
{
    Polygon(Main(), Definition(Main(), "square"), 0, 200, 200);
    m_Doc.m_MovieWidth = 301;
    m_Doc.m_MovieHeight = 120;
    const std::string absolute = "  <canvas id=\"canvas1\" width=\"301\" height=\"120\" style=\"width:301px; "
                                 "height:120px; position:absolute; top:0; left:0;\"></canvas>";
    struct Case {
        int table, responsive, absolute, centre;
        std::string open, canvas;
    } cases[] = {
        {1, 1, 1, 1, "<div>\r\n <table>\r\n  <tr>\r\n   <td>",
         "    <canvas id=\"canvas1\" width=\"301\" height=\"120\"></canvas>\r\n   </td>\r\n  </tr>\r\n </table>"},
        {0, 1, 1, 1, "<div class=\"canvasHolder\" style=\"max-width:301px; max-height:120px; width:100%; margin:0 auto\">",
         "  <canvas id=\"canvas1\" width=\"301\" height=\"120\" style=\"width:100%\"></canvas>"},
        {0, 1, 0, 0, "<div class=\"canvasHolder\" style=\"max-width:301px; max-height:120px; width:100%\">", ""},
        {0, 0, 1, 1, "<div class=\"canvasHolder\" style=\"width: 301px; height: 120px; margin: 0 auto; position: relative;\">",
         absolute},
        {0, 0, 1, 0, "<div class=\"canvasHolder\" style=\"width: 301px; height: 120px; position: relative;\">", absolute},
        {0, 0, 0, 1, "<div class=\"canvasHolder\" style=\"width: 301px; height: 120px; margin: 0 auto;\">", absolute},
        {0, 0, 0, 0, "<div class=\"canvasHolder\" style=\"width: 301px; height: 120px;\">", absolute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        m_Doc.m_Settings.m_bCanvasInTable = c.table;
        m_Doc.m_Settings.m_bCanvasResponsive = c.responsive;
        m_Doc.m_Settings.m_bCanvasAbsolute = c.absolute;
        m_Doc.m_Settings.m_bCenterDiv = c.centre;
        const std::string page = Page();
        const std::size_t open = page.find(c.open + "\r\n");
        ASSERT_NE(open, std::string::npos) << page;
        if (!c.canvas.empty()) {
            EXPECT_EQ(page.find(c.canvas + "\r\n"), open + c.open.size() + 2) << page;
        }
        EXPECT_EQ(Count(page, "<canvas"), 1) << page;
    }
    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    request.scriptFolder = "js";
    request.scriptFileName = "page.js";
    request.writeScriptCode = false;
    const std::string page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).text;
    for (const char* line : {"<script type=\"text/javascript\" src=\"js/easeljs.min.js\"></script>",
                             "<script type=\"text/javascript\" src=\"js/vornjs.min.js\"></script>",
                             "<script type=\"text/javascript\" src=\"js/page.js\"></script>"})
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
    EXPECT_EQ(page.find("function init()"), std::string::npos) << page;
    html5::PageRequest script;
    script.pagePath = "/tmp/page.js";
    script.scriptFileName = "page.js";
    script.writeDocument = script.writeBody = script.writeHead = false;
    const std::string code = html5::BuildHtml5Page(m_Doc, script, html5::PageStyle::KeyFrames).text;
    EXPECT_EQ(code.rfind("var _m;\r\n", 0), 0u) << code;
    EXPECT_EQ(code.find('<'), std::string::npos) << code;
}

// A button's over and down sounds: calls of the press and roll-over on the
// CreateJS-based runtime, the press alone, after the button's own action, on
// the program's own one.
TEST_F(HtmlElements, ButtonSoundsPlayTheirAudioElements)
{
    auto* button = new CShapeButton("noisy");
    button->InitMovie(m_Doc);
    button->m_Visible = 1;
    Main().AddShapeParent(button);
    button->AddAction(new CBtnPlayMovie);
    auto* over = new CSwfSound("/tmp/over.wav");
    auto* down = new CSwfSound("/tmp/down.wav");
    Main().AddSound(over);
    Main().AddSound(down);
    button->SetOverSound(over);
    button->SetDownSound(down);
    auto* record = new CButtonByFrame;
    record->SetShape(button);
    m_Doc.GetKeyFrame(0)->AddShape(record);

    std::string page = Page();
    EXPECT_NE(page.find("btn0.action({mouse:\"over\", sound:\"aud0\"});"), std::string::npos) << page;
    EXPECT_NE(page.find("btn0.action({mouse:\"down\", sound:\"aud1\"});"), std::string::npos) << page;
    EXPECT_EQ(Count(page, "<audio preload=\"auto\" id=\"aud"), 2);

    m_Doc.m_Html5Export = 1;
    page = Page();
    EXPECT_EQ(page.find("over.wav"), std::string::npos) << page;
    const std::size_t action = page.find("btn0.act(function(){ root.gf(");
    const std::size_t sound = page.find("  var aud0 = document.getElementById(\"aud0\");\r\n  aud0.play();\r\n");
    ASSERT_NE(sound, std::string::npos) << page;
    EXPECT_LT(action, sound);
    EXPECT_NE(page.find("btn0.hasOwnProperty(\"action\") ? btn0.action : null"), std::string::npos) << page;
}

}  // namespace

namespace {

// The page plays without motion scripts, which stay in the document: the
// closing note names each one with its object.
TEST_F(HtmlElements, AScriptNoPageCanPlayLeavesTheDocumentAndIsNamed)
{
    struct Script : CEffect {
        std::string GetDisplayName() const override { return "wobble"; }
    };
    NSidedShape* shape = Definition(Main(), "box");
    Polygon(Main(), shape, 0, 100, 100);
    shape->AddMotionScriptEffect(new Script);
    Page();
    EXPECT_EQ(m_Output.removedScripts, std::vector<std::string>{"box, non-Html5 motion script \"wobble\" removed"});
    EXPECT_EQ(m_Output.skipped.count("motion script \"wobble\" of box"), 0u);
    EXPECT_EQ(shape->GetMotionScriptEffectCount(), 0);
}


TEST_F(HtmlElements, APageOfElementsAloneHasNoCanvasUnlessItsFramesRunScripts)
{
    AddScrollingField();
    std::string page = Page();
    for (const char* part : {"<canvas", "easeljs.min.js", "onload=\"init();\"", "function init()"})
        EXPECT_EQ(page.find(part), std::string::npos) << part << "\n" << page;
    EXPECT_NE(page.find("<textarea"), std::string::npos) << page;
    // A frame action runs on the timeline: the canvas runtime plays it.
    auto* script = new CJavascriptHtml5;
    script->m_strScript = "load();";
    m_Doc.GetKeyFrame(0)->AddAction(script);
    page = Page();
    for (const char* part : {"<canvas", "easeljs.min.js", "function init()", "js:\"myFunc0\""})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

// Pages of the page-based style each show their own first key frame; while
// a preview asks for the whole movie, every page shows every key frame.
TEST_F(HtmlElements, APreviewOfAllPagesShowsTheWholeMovieOnEachPage)
{
    m_Doc.AppendNewKeyFrame();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
    Polygon(Main(), Definition(Main(), "first"), 0, 200, 200);
    Polygon(Main(), Definition(Main(), "second"), 1, 300, 200);
    ASSERT_GE(m_Doc.GetSceneCount(), 1);
    m_Doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Second");
    second->SetFrameCount(1);
    m_Doc.AddScene(second);
    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    auto bodies = [&] {
        const std::string page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::MobilePages).text;
        const std::size_t one = page.find("function body1()"), two = page.find("function body2()");
        EXPECT_NE(one, std::string::npos) << page;
        EXPECT_NE(two, std::string::npos) << page;
        return std::pair{page.substr(one, two - one), page.substr(two, page.find("function ", two + 1) - two)};
    };
    auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };
    for (int all = 0; all < 2; ++all) {
        SCOPED_TRACE(all);
        m_Doc.m_bPreviewAllPages = all;
        const auto [first, second] = bodies();
        // A page's shape only, or both shapes and the frames between.
        for (const std::string& body : {first, second}) {
            EXPECT_EQ(count(body, "=D.v(") >= 2, all == 1) << body;
            EXPECT_EQ(count(body, "=D.v("), all ? count(body, "=D.v(") : 1) << body;
        }
        EXPECT_EQ(first.find("_m1.frames(5);") != std::string::npos, all == 1) << first;
    }
}

}  // namespace
