// A document with every jQuery Mobile widget kind, saved, opened and saved
// again by the program, exported as pages and shown in headless Chromium:
// each widget comes out as jQuery Mobile enhances it, in the document's
// order, and answers a click or keys as the user gives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../support/RunProgram.h"
#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "export/html5/page/FolderExport.h"
#include "model/action/ActionKinds.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/scene/Scene.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

fs::path WidgetOutput(const std::string& name) { return clients::ClientOutput("export_html5", "widgets/" + name); }

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The batch `pages` shown in Chromium: the runner's report, or no object
// when it gave none; `out` holds what it printed.
json RunPages(const json& pages, const fs::path& folder, int timeoutMs, std::string& out)
{
    const fs::path list = folder / "pages.json";
    std::ofstream(list) << pages.dump(1);
    RunCommand("node '" PELLWICK_CLIENTS_DIR "/html5-run.mjs' --batch '" + list.string() + "' --timeout " +
                   std::to_string(timeoutMs),
               out);
    const std::size_t brace = out.find('{');
    return json::parse(brace == std::string::npos ? "{}" : out.substr(brace), nullptr, false);
}

class JQueryWidgetPage : public ExportFixture {
protected:
    template <class Definition, class Record>
    Definition* Widget(const char* name, const char* caption, ShapeByFrame* group = nullptr, float x = 0, float y = 0)
    {
        auto* widget = new Definition(name);
        widget->SetText(caption);
        widget->SetFontSize(18);
        // The caption's outlines, as the widget tools leave them, so the
        // stage shows the caption.
        if (!m_Font) {
            m_Font = new CShapeFont("arial", 400, 0, GetKeyboardCharSet(), 0);
            m_Doc.AddShapeFont(m_Font);
        }
        platform::LOGFONT description = DescribeForOutlines(*m_Font);
        BuildGlyphs(description, *m_Font, caption, 0);
        widget->SetFont(m_Font);
        widget->LoadWidgetDefinition();
        widget->AssignTopLevel(Main());
        Main().AddShapeParent(widget);
        auto* record = new Record;
        record->SetShape(widget);
        // The movie's corner stands there on the stage.
        record->m_X = x + 304 - static_cast<float>(m_Doc.m_MovieWidth / 2);
        record->m_Y = y + 203 - static_cast<float>(m_Doc.m_MovieHeight / 2);
        record->m_Width = 120;
        record->m_Height = 40;
        if (group)
            group->AddChild(record);
        else
            m_Doc.GetKeyFrame(0)->AddShape(record);
        return widget;
    }
    template <class Definition, class Record>
    Record* Group(const char* name, float x, float y, float height)
    {
        auto* group = new Definition(name);
        group->LoadWidgetDefinition();
        group->AssignTopLevel(Main());
        Main().AddShapeParent(group);
        auto* record = new Record;
        record->SetShape(group);
        record->m_X = x + 304 - static_cast<float>(m_Doc.m_MovieWidth / 2);
        record->m_Y = y + 203 - static_cast<float>(m_Doc.m_MovieHeight / 2);
        record->m_Height = height;
        m_Doc.GetKeyFrame(0)->AddShape(record);
        return record;
    }
    CShapeFont* m_Font = nullptr;
};

TEST_F(JQueryWidgetPage, EveryKindShowsAsJQueryMobileBuildsIt)
{
    ASSERT_TRUE(fs::exists(html5::RuntimeSource("jquery.mobile-1.4.3.min.js")))
        << "the published libraries are not installed (scripts/html5-runtime.sh)";
    ASSERT_TRUE(Have("node")) << "node is not installed";
    const char* chromium = std::getenv("PELLWICK_CHROMIUM");
    ASSERT_TRUE(fs::exists(chromium ? chromium : "/usr/bin/chromium")) << "chromium is not installed";

    m_Doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Second page");
    second->SetFrameCount(1);
    m_Doc.AddScene(second);
    m_Doc.AppendNewKeyFrame();

    // A header bar with one button at its right end, a footer navbar of two.
    auto* header = Group<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>("hdr", 0, 0, 45);
    auto* back = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("back", "Back", header);
    back->MarkToolbarItem();
    back->SetNumberAttribute("toolbar-position", 2);
    back->SetNumberAttribute("data-icon", 6);
    auto* text = Widget<CShapeJQueryText, CJQueryTextByFrame>("title", "Widgets", nullptr, 20, 10);
    text->SetNumberAttribute("htag", 1);
    auto* go = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("go", "Next page", nullptr, 20, 70);
    auto* toPage = new CJQueryGoToPage;
    toPage->m_nPage = 1;
    go->AddAction(toPage);
    go->SetNumberAttribute("data-icon", 3);
    go->SetNumberAttribute("data-inline", 0);
    Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>("name", "Say \"hi\"", nullptr, 20, 130);
    Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("agree", "I <b>agree</b>", nullptr, 20, 190);
    Widget<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>("pick", "Pick me", nullptr, 20, 250);
    auto* list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("fruit", 300, 10, 0);
    for (const char* item : {"Apple", "Pear"})
        Widget<CShapeJQueryText, CJQueryTextByFrame>(item, item, list)->MarkListViewItem();
    list->GetShape()->SetNumberAttribute("data-inset", 0);
    // A duplicate of the list beside it: definitions of its own, its name
    // the kind's.
    ShapeByFrame* copy = list->DuplicateWithNewDefinition();
    ASSERT_NE(copy, nullptr);
    copy->MoveBy(130, 0);
    m_Doc.GetKeyFrame(0)->AddShape(copy);
    std::string copyName;
    copy->GetShape()->GetName(copyName);
    ASSERT_EQ(copyName.rfind("listv", 0), 0u) << copyName;
    auto* group = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("sizes", 300, 200, 0);
    group->GetShape()->SetNumberAttribute("data-type", 1);
    for (const char* size : {"Small", "Large"})
        Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>(size, size, group)->MarkContainerItem();
    auto* navbar = Group<CShapeJQueryNavbar, CJQueryNavbarShapeGroup>("nav", 0, 300, 36);
    navbar->GetShape()->SetNumberAttribute("data-role", 1);
    // The same bar on the second page, its second item that page's.
    auto* navbar2 = new CJQueryNavbarShapeGroup;
    navbar2->SetShape(navbar->GetShape());
    navbar2->m_Height = 36;
    m_Doc.GetKeyFrame(1)->AddShape(navbar2);
    for (const char* item : {"One", "Two"}) {
        auto* button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>(item, item, navbar);
        button->MarkNavbarItem();
        auto* again = new CJQueryButtonByFrame;
        again->SetShape(button);
        navbar2->AddChild(again);
    }

    // Saved, then opened and saved again by the program: the same bytes.
    const fs::path folder = WidgetOutput("");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path first = folder / "widgets.zev", again = folder / "again.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(first.string()), 1) << m_Messages.LastText();
    std::string out;
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' save '" + first.string() + "' -o '" + again.string() + "'", out), 0)
        << out;
    const fs::path third = folder / "third.zev";
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' save '" + again.string() + "' -o '" + third.string() + "'", out), 0)
        << out;
    EXPECT_EQ(FileBytes(again), FileBytes(third));
    EXPECT_NE(FileBytes(again).find("$jsb$"), std::string::npos);
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + again.string() + "' --html5 --style pages -o '" +
                             (folder / "page.html").string() + "'", out), 0)
        << out;
    EXPECT_EQ(out.find("not exported"), std::string::npos) << "the widgets are in the page:\n" << out;
    const std::string html = FileBytes(folder / "page.html");
    // The markup as written, before any script runs.
    EXPECT_NE(html.find("<a href=\"#Secondpage\" data-role=\"button\" id=\"go\" data-icon=\"arrow-r\" "
                        "data-iconpos=\"left\" data-inline=\"true\">Next page</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"#\" data-icon=\"back\" class=\"ui-btn-right\">Back</a>\n    "
                        "<span class=\"ui-title\" />\n </div> <!-- end of toolbar -->"), std::string::npos) << html;
    EXPECT_NE(html.find("value=\"Say &quot;hi&quot;\""), std::string::npos);

    const json pages = {{"root", folder.string()},
                        {"pages", json::array({{{"page", "page.html"},
                                                {"ready", "window.jQuery && jQuery('.ui-page-active').length > 0"},
                                                {"steps", json::array()}}})}};
    json& steps = const_cast<json&>(pages["pages"][0]["steps"]);
    const std::string lookScript =
        "(function(){var p=jQuery('[data-role=page]').first();"
        "var seen={},twice=[];p.find('[id]').each(function(){if(seen[this.id])twice.push(this.id);seen[this.id]=1;});"
        "var ids=p.find('[id]').map(function(){return this.id;}).get().filter(function(i){"
        "return ['hdr','titlediv','go','name','agree','pick','fruit','sizes','Small','Large','nav'].indexOf(i)>=0;});"
        "return {ids:ids,"
        "header:jQuery('#hdr').hasClass('ui-header'),"
        "headerButton:jQuery('#hdr a.ui-btn.ui-btn-right').text(),"
        "heading:p.find('#titlediv h2').text(),"
        "button:jQuery('#go').hasClass('ui-btn')&&jQuery('#go').hasClass('ui-btn-icon-left'),"
        "input:jQuery('#name').parent().hasClass('ui-input-text')&&jQuery('#name').val(),"
        "check:jQuery('#agree').closest('.ui-checkbox').length===1&&jQuery('#agree').parent().find('label b').text(),"
        "radio:jQuery('#pick').closest('.ui-radio').length===1,"
        "list:jQuery('#fruit').hasClass('ui-listview')&&jQuery('#fruit li').map(function(){return jQuery(this).text();}).get().join(','),"
        "group:jQuery('#sizes').hasClass('ui-controlgroup-horizontal')&&jQuery('#sizes .ui-checkbox').length,"
        "navbar:p.find('#nav').hasClass('ui-navbar')&&p.find('#nav a.ui-btn-active').text(),"
        "copy:jQuery('#" + copyName + "').hasClass('ui-listview')&&jQuery('#" + copyName +
        " li').map(function(){return jQuery(this).text();}).get().join(','),"
        "twice:twice};})()";
    steps.push_back({{"eval", lookScript}});
    steps.push_back({{"screenshot", (folder / "page1-chromium.png").string()}, {"selector", "[data-role=page]"}});
    // The button's action: a mouse click on the link turns to the second page.
    steps.push_back({{"press", "#go"}});
    steps.push_back({{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){"
                              "var id=jQuery('.ui-page-active').attr('id');"
                              "if(id!=='Secondpage'&&Date.now()-t0<8000){setTimeout(poll,100);return;}"
                              "done([id,jQuery('#Secondpage #nav a.ui-btn-active').text()]);})();})"}});
    const json report = RunPages(pages, folder, 60000, out);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
    const json& page = report["pages"][0];
    EXPECT_TRUE(page["errors"].empty()) << page["errors"].dump();
    const json& results = page["results"];
    ASSERT_GE(results.size(), 4u) << page.dump();
    const json look = results[0];
    EXPECT_EQ(look["ids"], json::parse(R"(["hdr","titlediv","go","name","agree","pick","fruit","sizes","Small","Large","nav"])"))
        << look.dump();
    EXPECT_EQ(look["header"], true);
    EXPECT_EQ(look["headerButton"], "Back");
    EXPECT_EQ(look["heading"], "Widgets");
    EXPECT_EQ(look["button"], true);
    EXPECT_EQ(look["input"], "Say \"hi\"") << "a caption with a quote cuts the value short";
    EXPECT_EQ(look["check"], "agree");
    EXPECT_EQ(look["radio"], true);
    EXPECT_EQ(look["list"], "Apple,Pear");
    EXPECT_EQ(look["group"], 2);
    EXPECT_EQ(look["navbar"], "One");
    EXPECT_EQ(look["copy"], "Apple,Pear") << "the duplicated list is not on the page";
    EXPECT_EQ(look["twice"], json::array()) << "ids given twice on the page";
    EXPECT_EQ(results[3], json::parse(R"(["Secondpage","Two"])")) << results.dump();

    // The libraries came beside the page with their licences: nothing is
    // fetched (the runner lets no request leave the page's folder).
    for (const char* file : {"jquery.min.js", "jquery.mobile-1.4.3.min.js", "jquery.mobile-1.4.3.min.css"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    const std::string licences = FileBytes(folder / "LICENSES.txt");
    EXPECT_NE(licences.find("jquery 2.2.4: MIT"), std::string::npos) << licences;
    EXPECT_NE(licences.find("jquery-mobile 1.4.1"), std::string::npos) << licences;

    // The stage shows each widget's sketch from the document as opened.
    const fs::path stage = folder / "stage.png";
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' render '" + again.string() + "' -o '" + stage.string() + "'", out), 0)
        << out;
    EXPECT_EQ(out.find("not drawn"), std::string::npos) << out;
}

// A navbar as the widget tool makes it, with no items yet, beside a button:
// the page is built and shows the button, where an empty list used to throw
// in jQuery Mobile and leave the page blank.
TEST_F(JQueryWidgetPage, ANewNavbarLeavesThePageWorking)
{
    ASSERT_TRUE(Have("node")) << "node is not installed";
    m_Doc.GetScene(0)->SetFrameCount(1);
    Widget<CShapeJQueryButton, CJQueryButtonByFrame>("go", "Go on", nullptr, 20, 70);
    for (const char* role : {"footer", "header"}) {
        SCOPED_TRACE(role);
        const fs::path folder = WidgetOutput(std::string("new-navbar-") + role);
        fs::remove_all(folder);
        fs::create_directories(folder);
        auto* navbar = Group<CShapeJQueryNavbar, CJQueryNavbarShapeGroup>("navbar1", 0, 300, 36);
        navbar->GetShape()->SetNumberAttribute("data-role", role == std::string("header") ? 0 : 1);
        const fs::path saved = folder / "navbar.zev";
        ASSERT_EQ(m_Doc.OnSaveDocument(saved.string()), 1) << m_Messages.LastText();
        std::string out;
        ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 --style pages -o '" +
                                 (folder / "page.html").string() + "'", out), 0)
            << out;
        EXPECT_EQ(out.find("not exported"), std::string::npos) << out;
        const json pages = {{"root", folder.string()},
                            {"pages", json::array({{{"page", "page.html"},
                                                    {"ready", "window.jQuery && jQuery('.ui-page-active').length > 0"},
                                                    {"steps", json::array({{{"eval",
                                                        "[jQuery('#go').hasClass('ui-btn')&&jQuery('#go').is(':visible'),"
                                                        "jQuery('#navbar1').hasClass('ui-navbar')]"}}})}}})}};
        const json report = RunPages(pages, folder, 30000, out);
        ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
        const json& page = report["pages"][0];
        EXPECT_TRUE(page["errors"].empty()) << page["errors"].dump();
        EXPECT_EQ(page["results"], json::parse("[[true,true]]")) << page.dump();
        m_Doc.GetKeyFrame(0)->RemoveShape(navbar);
        delete navbar;
    }
}

// A header bar pushes the page's canvas down by the height jQuery Mobile
// gives it: the text area and the widget over the canvas stand where the
// stage has them on the canvas, with the bar as without it, and so while a
// preview shows the whole movie on each page.
TEST_F(JQueryWidgetPage, ElementsStandOnTheCanvasBelowAHeader)
{
    ASSERT_TRUE(Have("node")) << "node is not installed";
    m_Doc.GetScene(0)->SetFrameCount(1);
    Widget<CShapeJQueryButton, CJQueryButtonByFrame>("go", "Go on", nullptr, 40, 200);
    auto* field = new CTextField("notes");
    field->m_Visible = 1;
    field->SetText("notes");
    Main().AddShapeParent(field);
    auto* box = new CTextFieldByFrame;
    box->SetShape(field);
    box->m_X = 40 + 304 - static_cast<float>(m_Doc.m_MovieWidth / 2);
    box->m_Y = 120 + 203 - static_cast<float>(m_Doc.m_MovieHeight / 2);
    box->SetBoxWidth(120);
    box->SetBoxHeight(40);
    m_Doc.GetKeyFrame(0)->AddShape(box);
    const std::string look =
        "(function(){var c=document.querySelector('#canvas1').getBoundingClientRect();"
        "var r=function(s){var e=document.querySelector(s).getBoundingClientRect();"
        "return [Math.round(e.left-c.left),Math.round(e.top-c.top)];};"
        "return [r('textarea#notes'),r('#godiv'),r('#go'),Math.round(c.top)];})()";
    json seen = json::array();
    for (const int pass : {0, 1, 2}) {
        const bool withHeader = pass > 0, allPages = pass == 2;
        SCOPED_TRACE(allPages ? "the whole movie" : withHeader ? "with a header" : "without a header");
        if (pass == 1) {
            ShapeByFrame* header = Group<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>("hdr", 0, 0, 45);
            Widget<CShapeJQueryButton, CJQueryButtonByFrame>("back", "Back", header)->MarkToolbarItem();
        }
        const fs::path folder = WidgetOutput(allPages ? "all-pages" : withHeader ? "below-header" : "no-header");
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::string out;
        if (allPages) {
            // The flag lives only while a preview runs: no file carries it.
            m_Doc.m_bPreviewAllPages = 1;
            const auto done = html5::ExportHtml5ToFolder(m_Doc, (folder / "page.html").string(),
                                                         html5::PageStyle::MobilePages);
            m_Doc.m_bPreviewAllPages = 0;
            ASSERT_TRUE(done.ok) << done.problem;
        } else {
            const fs::path saved = folder / "page.zev";
            ASSERT_EQ(m_Doc.OnSaveDocument(saved.string()), 1) << m_Messages.LastText();
            ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 --style pages -o '" +
                                     (folder / "page.html").string() + "'", out), 0)
                << out;
        }
        const json pages = {{"root", folder.string()},
                            {"pages", json::array({{{"page", "page.html"},
                                                    {"ready", "window.jQuery && jQuery('.ui-page-active').length > 0"},
                                                    {"steps", json::array({{{"eval", look}}})}}})}};
        const json report = RunPages(pages, folder, 30000, out);
        ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
        const json& page = report["pages"][0];
        EXPECT_TRUE(page["errors"].empty()) << page["errors"].dump();
        ASSERT_EQ(page["results"].size(), 1u) << page.dump();
        seen.push_back(page["results"][0]);
        // The page starts its canvas as it is made, and a header sets the
        // elements below itself as the page shows.
        const std::string html = FileBytes(folder / "page.html");
        EXPECT_NE(html.find("    $('#Scene1').on('pagecreate', function() {\r\n       init1();"), std::string::npos)
            << html;
        const std::size_t offsets = html.find("      var _header = $('#hdr').outerHeight();\r\n"
                                              "      $('#notes').offset({'top': 120 + _header, 'left': 40});");
        EXPECT_EQ(offsets != std::string::npos, withHeader) << html;
        EXPECT_EQ(html.find("_header") != std::string::npos, withHeader) << html;
    }
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(seen[pass][0], seen[0][0]) << "the text area: " << seen.dump();
        EXPECT_EQ(seen[pass][1], seen[0][1]) << "the widget's div: " << seen.dump();
        EXPECT_EQ(seen[pass][2], seen[0][2]) << "the widget in its div: " << seen.dump();
        EXPECT_GT(seen[pass][3].get<int>(), 0) << "the header does not push the canvas down: " << seen.dump();
    }
    // The button's body where the stage draws it: its label offset below
    // its translation (`render` draws its box from row 208).
    EXPECT_EQ(seen[0][2], json::array({40, 200 + 8})) << "the button: " << seen.dump();
}

}  // namespace

namespace {

// One user action on the page and what the page shows after it.
struct WidgetRow {
    const char* what;
    json action;      // a runner step: press or type
    std::string look;  // an expression of the page after the action
    json expected;
};

// Once the active page is the one `id` gives (a script expression), or
// after eight seconds: whether it is, and the navbar item marked on it.
std::string ActivePageOnce(const std::string& id)
{
    return "new Promise(function(done){var t0=Date.now(),want=" + id +
           ";(function poll(){var a=jQuery('.ui-page-active').attr('id');"
           "if(a!==want&&Date.now()-t0<8000){setTimeout(poll,100);return;}"
           "done([a===want||a,jQuery('.ui-page-active #nav a.ui-btn-active').text()]);})();})";
}

// Each widget kind on a saved page answers a click or keys in Chromium as
// jQuery Mobile makes it: a check box ticks and clears, a radio box is
// chosen, a text input takes keys, a check box in a control group ticks
// alone, and the buttons of a header bar and of a navbar turn to the page
// their action names, where the navbar marks that page's item. (A heading
// and a list view's items carry no action to try.)
TEST_F(JQueryWidgetPage, EachKindAnswersAClickOrKeys)
{
    ASSERT_TRUE(Have("node")) << "node is not installed";
    m_Doc.GetScene(0)->SetFrameCount(1);
    auto* scene = new CScene("Second page");
    scene->SetFrameCount(1);
    m_Doc.AddScene(scene);
    m_Doc.AppendNewKeyFrame();
    const auto toPage = [](int page) {
        auto* action = new CJQueryGoToPage;
        action->m_nPage = page;
        return action;
    };

    auto* header = Group<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>("hdr", 0, 0, 45);
    auto* onward = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("onward", "Onward", header);
    onward->MarkToolbarItem();
    onward->AddAction(toPage(1));
    Widget<CShapeJQueryText, CJQueryTextByFrame>("title", "Widgets", nullptr, 20, 10);
    Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>("name", "Say", nullptr, 20, 60);
    Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("agree", "I agree", nullptr, 20, 120);
    Widget<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>("pick", "Pick me", nullptr, 20, 180);
    auto* list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("fruit", 300, 10, 0);
    for (const char* item : {"Apple", "Pear"})
        Widget<CShapeJQueryText, CJQueryTextByFrame>(item, item, list)->MarkListViewItem();
    auto* group = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("sizes", 300, 200, 0);
    for (const char* size : {"Small", "Large"})
        Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>(size, size, group)->MarkContainerItem();
    auto* navbar = Group<CShapeJQueryNavbar, CJQueryNavbarShapeGroup>("nav", 0, 300, 36);
    navbar->GetShape()->SetNumberAttribute("data-role", 1);
    auto* navbar2 = new CJQueryNavbarShapeGroup;
    navbar2->SetShape(navbar->GetShape());
    navbar2->m_Height = 36;
    m_Doc.GetKeyFrame(1)->AddShape(navbar2);
    int page = 0;
    for (const char* item : {"One", "Two"}) {
        auto* button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>(item, item, navbar);
        button->MarkNavbarItem();
        button->AddAction(toPage(page++));
        auto* again = new CJQueryButtonByFrame;
        again->SetShape(button);
        navbar2->AddChild(again);
    }

    const fs::path folder = WidgetOutput("clicks");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path saved = folder / "clicks.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(saved.string()), 1) << m_Messages.LastText();
    std::string out;
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 --style pages -o '" +
                             (folder / "page.html").string() + "'", out), 0)
        << out;

    const std::string first = "jQuery('[data-role=page]').first().attr('id')";
    // A row that turns the page waits for the page its button names.
    const std::string second = ActivePageOnce("'Secondpage'"), back = ActivePageOnce(first);
    const std::vector<WidgetRow> rows = {
        {"check box ticks", {{"press", "#agreediv label"}}, "jQuery('#agree').prop('checked')", true},
        {"check box clears", {{"press", "#agreediv label"}}, "jQuery('#agree').prop('checked')", false},
        {"radio box is chosen", {{"press", "#pickdiv label"}}, "jQuery('#pick').prop('checked')", true},
        {"text input takes keys", {{"type", " hello"}, {"into", "#name"}}, "jQuery('#name').val()", "Say hello"},
        {"group check box ticks alone",
         {{"press", "#sizes label:text-is('Large')"}},
         "[jQuery('#Small').prop('checked'),jQuery('#Large').prop('checked')]",
         json::array({false, true})},
        {"header button turns the page", {{"press", "#hdr a:text-is('Onward')"}}, second, json::array({true, "Two"})},
        {"navbar item turns back", {{"press", ".ui-page-active #nav a:text-is('One')"}}, back, json::array({true, "One"})},
        {"navbar item turns on", {{"press", ".ui-page-active #nav a:text-is('Two')"}}, second, json::array({true, "Two"})},
    };
    json steps = json::array();
    for (const WidgetRow& row : rows) {
        steps.push_back(row.action);
        steps.push_back({{"eval", row.look}});
    }
    const json pages = {{"root", folder.string()},
                        {"pages", json::array({{{"page", "page.html"},
                                                {"ready", "window.jQuery && jQuery('.ui-page-active').length > 0"},
                                                {"steps", steps}}})}};
    const json report = RunPages(pages, folder, 60000, out);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
    const json& played = report["pages"][0];
    EXPECT_TRUE(played["errors"].empty()) << played["errors"].dump();
    const json& results = played["results"];
    ASSERT_EQ(results.size(), 2 * rows.size()) << played.dump();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(results[1 + 2 * i], rows[i].expected) << rows[i].what;
}

}  // namespace
