// The page functions that carry the JavaScript of frames and buttons: how
// the script's lines are written, and which name each action is given.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ExportFixture.h"
#include "export/html5/page/PageWriter.h"
#include "export/html5/script/ActionFunctions.h"
#include "model/action/ActionKinds.h"
#include "model/shape/sprite/SpriteByFrame.h"

namespace {

class ActionFunctions : public ExportFixture {};

TEST_F(ActionFunctions, OnlyCrLfEndsALineAndTabsBecomeBlanks)
{
    const struct {
        const char* script;
        const char* body;
    } cases[] = {
        {"a();\r\nb();", "a();\r\nb();\r\n"},
        {"a();\r\n", "a();\r\n\r\n"},          // the empty last line is written
        {"", "\r\n"},
        {"\tif (x) {\ty(); }", "   if (x) {   y(); }\r\n"},
        {"a();\nb();\rc();", "a();\nb();\rc();\r\n"},  // lone ends stay as they are
    };
    int counter = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CJavascriptHtml5 action;
        action.m_strScript = c.script;
        std::ostringstream out;
        const std::string name = "myFunc" + std::to_string(counter);
        html5::WriteHtml5ActionFunction(counter, action, out);
        EXPECT_EQ(out.str(), "var " + name + " = function(){\r\n" + c.body + "};\r\n");
        EXPECT_EQ(action.m_strHtml5FunctionName, name);
    }
    EXPECT_EQ(counter, 9);
}

TEST_F(ActionFunctions, APageNamesButtonsFirstThenFramesAcrossItsClipsAndCallsThem)
{
    auto* frameScript = new CJavascriptHtml5;
    frameScript->m_strScript = "window.fromFrame = 1;";
    m_Doc.GetKeyFrame(0)->AddAction(frameScript);
    // A clip's own frame script and a button's, the button in the clip.
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    clip->m_Visible = 1;
    auto* clipScript = new CJavascriptHtml5;
    clipScript->m_strScript = "window.fromClip = 1;";
    clip->GetMovie()->GetKeyFrame(0)->AddAction(clipScript);
    Place<CSpriteByFrame>(clip, 0, 100, 100);
    auto* button = new CShapeButton("press");
    button->InitMovie(m_Doc);
    button->m_Visible = 1;
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0);
    auto* press = new CBtnJavascriptHtml5;
    press->m_strScript = "window.fromButton = 1;";
    button->AddAction(press);
    clip->GetMovie()->AddShapeParent(button);
    auto* record = new CButtonByFrame;
    record->SetShape(button);
    clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
    // A button nobody shows gets no function.
    auto* unused = new CShapeButton("unused");
    unused->InitMovie(m_Doc);
    auto* idle = new CBtnJavascriptHtml5;
    idle->m_strScript = "window.never = 1;";
    unused->AddAction(idle);
    Main().AddShapeParent(unused);

    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    const std::string page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).text;
    EXPECT_EQ(frameScript->m_strHtml5FunctionName, "myFunc0");
    EXPECT_EQ(press->m_strHtml5FunctionName, "myFunc1");
    EXPECT_EQ(clipScript->m_strHtml5FunctionName, "myFunc2");
    EXPECT_TRUE(idle->m_strHtml5FunctionName.empty());
    const std::size_t functions = page.find("var myFunc0 = function(){\r\nwindow.fromFrame = 1;\r\n};");
    ASSERT_NE(functions, std::string::npos) << page;
    // Declared at the script's top level, before the timeline that calls them.
    EXPECT_LT(functions, page.find("var _m;"));
    EXPECT_NE(page.find("js:\"myFunc0\""), std::string::npos) << page;
    EXPECT_NE(page.find("js:\"myFunc1\""), std::string::npos) << page;
    EXPECT_NE(page.find("js:\"myFunc2\""), std::string::npos) << page;
    EXPECT_EQ(page.find("window.never"), std::string::npos);
}

}  // namespace
