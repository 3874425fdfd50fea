// jQuery Mobile widgets against small definition files of our own: the
// markup each kind writes, the list labels, the attribute setters and what
// a missing definition leaves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/action/ActionKinds.h"
#include "model/font/ShapeFont.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"

namespace fs = std::filesystem;

namespace {

class JQueryMarkup : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Home = fs::temp_directory_path() / ("pellwick-jquery-" + std::to_string(::getpid()));
        const fs::path folder = m_Home / "Bin" / "Html5" / "JQuery Mobile Widgets";
        fs::create_directories(folder);
        auto write = [&](const char* file, const std::string& parameters) {
            std::ofstream(folder / file) << "<widget id=\"w\">\n<parameters>\n" << parameters << "</parameters>\n</widget>\n";
        };
        const std::string icon =
            "<parameter type=\"EnumeratedCombo\" labels=\"none,home\" default=\"none\">data-icon</parameter>\n"
            "<parameter type=\"EnumeratedCombo\" labels=\"left,right\" default=\"left\">data-iconpos</parameter>\n";
        write("button.xml", icon +
                                "<parameter type=\"Boolean\" default=\"false\">data-mini</parameter>\n"
                                "<parameter type=\"int\" default=\"3\">data-count</parameter>\n");
        write("text.xml", "<parameter type=\"EnumeratedCombo\" labels=\"h1,h2,h3,h4\" default=\"h2\">htag</parameter>\n");
        write("navbar.xml",
              "<parameter type=\"EnumeratedCombo\" labels=\"header,footer\" default=\"footer\">data-role</parameter>\n"
              "<parameter type=\"Boolean_int\" default=\"1\">data-x</parameter>\n");
        write("container.xml",
              "<parameter type=\"EnumeratedCombo\" labels=\"vertical,horizontal\" default=\"vertical\">data-type</parameter>\n");
        if (const char* home = std::getenv("PELLWICK_HOME"))
            m_Saved = home;
        ::setenv("PELLWICK_HOME", m_Home.c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PELLWICK_HOME", m_Saved.c_str(), 1);
        fs::remove_all(m_Home);
    }
    fs::path m_Home;
    std::string m_Saved;
};

std::string Markup(CShapeParent& widget)
{
    std::string out;
    widget.WriteJQueryHtml(nullptr, out);
    return out;
}

TEST_F(JQueryMarkup, ButtonsByTheirGroupIconAndAction)
{
    CShapeJQueryButton button("Button1");
    button.SetText("OK");
    button.SetNumberAttribute("data-icon", 1);
    // The icon's position only with an icon; defaults and kinds the markup
    // takes no value from stay out.
    EXPECT_EQ(Markup(button), "<a href=\"#\" data-role=\"button\" id=\"Button1\" data-icon=\"home\" "
                              "data-iconpos=\"left\">OK</a>");
    std::string label;
    button.GetListLabel(label);
    EXPECT_EQ(label, "Button [home icon, OK]");
    button.SetNumberAttribute("data-icon", 0);
    EXPECT_EQ(Markup(button), "<a href=\"#\" data-role=\"button\" id=\"Button1\">OK</a>");
    // A stored index past the labels writes nothing for that attribute.
    button.SetNumberAttribute("data-icon", 7);
    EXPECT_EQ(Markup(button), "<a href=\"#\" data-role=\"button\" id=\"Button1\">OK</a>");
    button.SetNumberAttribute("data-icon", 0);

    button.MarkContainerItem();
    EXPECT_EQ(Markup(button), "<a href=\"#\" class=\"ui-btn ui-corner-all\" id=\"Button1\">OK</a>");

    CShapeJQueryButton item("nav1");
    item.MarkNavbarItem();
    item.m_ActiveNavbarItem = 1;
    item.SetNumberAttribute("data-icon", 1);
    EXPECT_EQ(Markup(item), "<a href=\"#\" class=\"ui-btn-active ui-state-persist\" data-icon=\"home\"></a>");

    // A link's blanks go; the label names the first action.
    CShapeJQueryButton link("go");
    link.AddAction(new CGetURL("http://example.org/a b", ""));
    EXPECT_EQ(Markup(link), "<a href=\"http://example.org/ab\" data-role=\"button\" id=\"go\"></a>");
    CShapeJQueryButton bare("bare");
    bare.GetListLabel(label);
    EXPECT_EQ(label, "Button [ -- ]");
}

TEST_F(JQueryMarkup, AttributesFontSizesAndPlacement)
{
    CShapeJQueryButton button("b");
    button.SetFontSize(18);
    EXPECT_EQ(button.GetFontSize(), 18);
    button.SetNumberAttribute("data-mini", 0);
    std::string value;
    button.GetAttribute("data-mini", value);
    EXPECT_EQ(value, "true");
    EXPECT_EQ(button.GetFontSize(), 14);
    button.SetNumberAttribute("data-mini", 1);
    button.GetAttribute("data-mini", value);
    EXPECT_EQ(value, "false");
    // An integer parameter is kept but never looked up or written.
    button.GetAttribute("data-count", value);
    EXPECT_EQ(value, "");

    CShapeJQueryText text("t");
    text.SetText("Fruit");
    EXPECT_EQ(Markup(text), "<h2>Fruit</h2>");
    EXPECT_EQ(text.GetFontSize(), 46);
    text.MarkListViewItem();
    EXPECT_EQ(Markup(text), "Fruit");
    EXPECT_EQ(text.GetFontSize(), 33);

    CShapeJQueryNavbar navbar("nav");
    EXPECT_TRUE(navbar.IsFooterNavbar());
    EXPECT_FALSE(navbar.IsHeaderNavbar());
    navbar.SetNumberAttribute("data-x", 1);
    // The placing attribute is not markup; an integer Boolean writes its digit.
    EXPECT_EQ(Markup(navbar), " <div data-role=\"navbar\" id=\"nav\" data-x=\"0\">\n"
                              "  </div> <!-- end of navbar -->")
        << "an empty list stops jQuery Mobile from building the page";
    navbar.GetListLabel(value);
    EXPECT_EQ(value, "Navbar nav");

    // A copy takes the attributes and keeps the target's group flag.
    CShapeJQueryButton target("c");
    target.MarkToolbarItem();
    button.SetNumberAttribute("data-icon", 1);
    button.CopyAttributesTo(target);
    target.GetAttribute("data-icon", value);
    EXPECT_EQ(value, "home");
    EXPECT_TRUE(target.IsToolbarItem());
}

// A new widget's name is one line; its one use of a font moves with it.
TEST_F(JQueryMarkup, PropertiesSetTheNameOnOneLineAndMoveTheFontsUse)
{
    CShapeFont first;
    CShapeFont second;
    CShapeJQueryButton button("b");
    button.SetProperties("two\r\nlines\n", "OK", &first, 18);
    std::string value;
    button.GetName(value);
    EXPECT_EQ(value, "two lines ");
    button.GetText(value);
    EXPECT_EQ(value, "OK");
    EXPECT_EQ(button.GetFontSize(), 18);
    EXPECT_EQ(first.GetUseCount(), 1);
    button.SetProperties("b", "OK", &second, 18);
    EXPECT_EQ(first.GetUseCount(), 0);
    EXPECT_EQ(second.GetUseCount(), 1);
    button.SetProperties("b", "", nullptr, 12);
    EXPECT_EQ(second.GetUseCount(), 0);
    EXPECT_EQ(button.GetFont(), nullptr);
}

TEST_F(JQueryMarkup, WithoutADefinitionFileTheWritersStopEarly)
{
    CShapeJQueryCheckBox box("cb");
    box.SetText("a <b>");
    EXPECT_EQ(Markup(box), "<label><input type=\"checkbox\" name=\"cb\" id=\"cb\"");
    CShapeJQueryTextInput input("in");
    input.SetText("say \"x\"");
    EXPECT_EQ(Markup(input), "<input type=\"text\" name=\"in\" id=\"in\" value=\"say &quot;x&quot;\"");
    std::string label, value = "kept";
    box.GetListLabel(label);
    EXPECT_EQ(label, "CheckBox [a <b>]");
    box.GetAttribute("data-mini", value);
    EXPECT_EQ(value, "kept");
    CShapeJQueryToolbar bar("hdr");
    EXPECT_EQ(Markup(bar), "<div id=\"hdr\"");
    EXPECT_FALSE(bar.IsHeaderToolbar());
}

// Children's boxes add up as the kind lays them out; a child shows its
// kind's size (without a font the caption counts as 10 by 16), not the
// stored one, but for a text input's width.
TEST_F(JQueryMarkup, GroupsTakeTheSizeOfWhatTheyHold)
{
    CShapeJQueryContainer group("g");
    CShapeJQueryText text("t");
    CShapeJQueryButton button("b");
    CShapeJQueryTextInput input("i");
    auto child = [](CShapeParent& d, ShapeByFrame* record, float w, float h) {
        record->SetShape(&d);
        record->SetBoxWidth(w);
        record->SetBoxHeight(h);
        return record;
    };
    CJQueryContainerShapeGroup container;
    container.SetShape(&group);
    EXPECT_EQ(container.GetLayoutWidth(), 100);
    EXPECT_EQ(container.GetLayoutHeight(), 100);
    container.AddChild(child(text, new CJQueryTextByFrame, 50, 60));
    container.AddChild(child(button, new CJQueryButtonByFrame, 80, 47));
    // Vertical: a gap before the text and one at the end for it.
    EXPECT_EQ(container.GetLayoutHeight(), 12 + 63 + 51 + 12);
    EXPECT_EQ(container.GetLayoutWidth(), 46);
    group.SetNumberAttribute("data-type", 1);
    container.AddChild(child(input, new CJQueryTextInputByFrame, 105, 37));
    EXPECT_EQ(container.GetLayoutWidth(), 10 + 20 + 46 + 20 + 105);
    EXPECT_EQ(container.GetLayoutHeight(), 37);

    CShapeJQueryListView view("v");
    CJQueryListViewShapeGroup list;
    list.SetShape(&view);
    list.AddChild(child(text, new CJQueryTextByFrame, 50, 12));
    list.AddChild(child(text, new CJQueryTextByFrame, 50, 12));
    EXPECT_EQ(list.GetLayoutWidth(), 2 * 17 + 10);
    EXPECT_EQ(list.GetLayoutHeight(), 2 * 15 + 63 + 26 + 63);
    list.AddChild(child(button, new CJQueryButtonByFrame, 50, 12));
    EXPECT_EQ(list.GetLayoutWidth(), 2 * 17 + 46 + 25);
}

}  // namespace
