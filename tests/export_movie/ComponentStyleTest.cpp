// The style lines a component placed without a library clip gets in the
// frame script of each key frame that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "../support/SwfTags.h"
#include "ExportFixture.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDoAction = 12;

// Whether the tag's bytes hold `text`; names of older players' scripts are
// compiled in lower case.
bool Holds(const swf_read::Tag& tag, const std::string& text)
{
    auto same = [](uint8_t a, char b) { return std::tolower(a) == std::tolower(static_cast<unsigned char>(b)); };
    return std::search(tag.body.begin(), tag.body.end(), text.begin(), text.end(), same) != tag.body.end();
}

TEST(ComponentStyle, TheScriptCarriesFlagsColoursAndAQuotedFont)
{
    CShapePushButton button("Go");
    button.SetComponentValue("$grk$", "1");
    button.SetComponentValue("$lik$", "0");
    button.SetComponentValue("$ark$", "10");
    button.SetComponentValue("$fan$", "Odd \"Face\"");
    button.SetComponentValue("$z$", "14");
    std::string script;
    button.GetStyleScript(script);
    for (const char* line : {"myStyle.gradient = true;\r\n", "myStyle.liquid = false;\r\n",
                             "myStyle.arrow = 0x0a0000;\r\n", "myStyle.textSelected = 0x",
                             "myStyle.textFont = \"Odd \\\"Face\\\"\";\r\nmyStyle.textSize = 14;\r\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << "\n" << script;

    // Without a script font there are no font lines: 3 flags and 10 colours.
    button.SetComponentValue("$fan$", "");
    script.clear();
    button.GetStyleScript(script);
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 13) << script;

    // A component bound to the library clip styles itself.
    button.m_ComponentVersion = 1;
    script.clear();
    button.GetStyleScript(script);
    EXPECT_EQ(script, "");
}

class ComponentStyleExport : public ExportFixture {
protected:
    ~ComponentStyleExport() override
    {
        std::error_code ignored;
        fs::remove(m_Out, ignored);
    }
    // The DoAction tags of the exported main movie that make the style
    // object and hold `text` (the run-time classes read the same field
    // names, in a script of their own).
    int ActionsHolding(const std::string& text)
    {
        const SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
        EXPECT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        const swf_read::Movie movie = swf_read::ReadMovie(m_Out);
        return static_cast<int>(std::count_if(movie.tags.begin(), movie.tags.end(), [&](const swf_read::Tag& t) {
            return t.code == kDoAction && Holds(t, "myStyle") && Holds(t, text);
        }));
    }
    fs::path m_Out = platform::TempFolder() / "component-style.swf";
};

TEST_F(ComponentStyleExport, AFrameWithAPlainComponentCompilesItsStyleLines)
{
    EXPECT_EQ(ActionsHolding("myStyle"), 0);
    auto* button = new CShapePushButton("Go");
    button->SetComponentValue("$fan$", "Arial");
    button->m_Visible = 1;
    Main().AddShapeParent(button);
    Place<CPushButtonByFrame>(button, 0, 40.0f, 40.0f);
    // One frame script makes the style object and sets its fields.
    for (const char* name : {"myStyle", "gradient", "scrollTrack", "textFont", "Arial"})
        EXPECT_EQ(ActionsHolding(name), 1) << name;
}

}  // namespace
