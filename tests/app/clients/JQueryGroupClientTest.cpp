// A header toolbar and a list view filled in "Content of ...": widgets
// added, moved and renamed through the editor, the document saved, opened
// again by the program and exported as a page; headless Chromium shows the
// widgets in the editor's order.
#include "html5export.h"
#include "../AppTestSupport.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "app/JQueryGroupWidgets.h"
#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "export/html5/page/FolderExport.h"
#include "jquerygroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Holds an open document with its main frame, and the helpers that work the widget editor as a
// user would. Members are built in the order they are declared, so cwd_ records the working
// directory before the document and the frame exist, and the frame is destroyed before the
// document.
class JQueryGroupClientTest : public AppTest {
protected:
    JQueryGroupClientTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        doc.GetKeyFrame(frame.State().m_CurrentFrame)->DeselectShapes();
    }
    ~JQueryGroupClientTest() override
    {
        // The destructor's body runs while `frame` still exists, so the application drops its
        // pointer before the frame goes. The working directory is put back for the tests that
        // follow.
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    // Makes the widget definition and the record that places it, hands the first to the movie and
    // the second to the current key frame, and returns the record for the editor to open. Neither
    // is deleted here. The name matters later: the page is searched for it as an element id,
    // "#bar" or "#fruit".
    template <class Definition, class Record> ShapeByFrame* AddGroup(const char* name, float y)
    {
        auto* group = new Definition(name);
        group->LoadWidgetDefinition();
        doc.CurrentMovie().AddShapeParent(group);
        auto* record = new Record;
        record->SetShape(group);
        record->m_Y = y;
        record->m_Width = 300;
        record->m_Height = 45;
        doc.GetKeyFrame(frame.State().m_CurrentFrame)->AddShape(record);
        return record;
    }
    // The prompt that asks for a caption, answered with `text`.
    static platform::DialogDriver::Script Answer(std::string text)
    {
        // The caption is captured by value because the script runs when the prompt appears, after
        // Answer has returned.
        return [text](platform::HWND prompt) {
            platform::SetWindowText(platform::GetDlgItem(prompt, IDC_WIDGET_TEXT), text);
            platform::ClickButton(platform::GetDlgItem(prompt, platform::IDOK));
        };
    }
    void AddButtons(CJQueryGroupWidgets& editor, const std::vector<std::string>& captions)
    {
        // Replaces the choice of what to add: whatever commands are offered, the answer is a
        // button.
        editor.m_ChooseAdd = [](const std::vector<unsigned>&) { return unsigned{ID_GROUP_ADD_BUTTON}; };
        for (const std::string& caption : captions) {
            // Each caption gets a driver of its own, which must live until the posted messages
            // have been pumped, since the prompt may come up only then. A failure is thus reported
            // for the caption that caused it.
            platform::DialogDriver driver;
            driver.ExpectDialog(IDD_JQUERY_WIDGET_TEXT, Answer(caption));
            platform::ClickButton(platform::GetDlgItem(editor.m_hWnd, IDC_GROUP_WIDGET_ADD));
            platform::PumpPostedMessages();
            EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
        }
    }
    // The list's entry `index` selected and its caption asked again.
    void Rename(CJQueryGroupWidgets& editor, int index, const std::string& caption)
    {
        // Setting the selection of a list box by message sends no selection-change notice, so the
        // handler is called by hand. The edit button must then have produced the property window
        // before the command that leads to the caption prompt is posted to the editor.
        platform::SendMessage(editor.m_List.m_hWnd, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(index), 0);
        editor.OnSelectionChange();
        platform::ClickButton(platform::GetDlgItem(editor.m_hWnd, IDC_GROUP_WIDGET_EDIT));
        platform::PumpPostedMessages();
        ASSERT_NE(editor.m_pPropertyWindow, nullptr);
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_JQUERY_WIDGET_TEXT, Answer(caption));
        platform::PostMessage(editor.m_hWnd, platform::WM_COMMAND, 6220, 0);
        platform::PumpPostedMessages();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    void Click(CJQueryGroupWidgets& editor, int id)
    {
        // Acts on the entry that is selected at the moment. The calls in the test rely on a newly
        // added widget being that entry.
        platform::ClickButton(platform::GetDlgItem(editor.m_hWnd, id));
        platform::PumpPostedMessages();
    }

    fs::path cwd_ = fs::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(JQueryGroupClientTest, TheEditorsOrderAndCaptionsReachThePage)
{
    // These are assertions and not skips: a missing library, node or browser fails the test before
    // any widget is made. PELLWICK_CHROMIUM, when set, takes the place of the usual path.
    ASSERT_TRUE(fs::exists(html5::RuntimeSource("jquery.mobile-1.4.3.min.js")))
        << "the published libraries are not installed (scripts/html5-runtime.sh)";
    ASSERT_TRUE(Have("node")) << "node is not installed";
    const char* chromium = std::getenv("PELLWICK_CHROMIUM");
    ASSERT_TRUE(fs::exists(chromium ? chromium : "/usr/bin/chromium")) << "chromium is not installed";

    ShapeByFrame* toolbar = AddGroup<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>("bar", 0);
    ShapeByFrame* list = AddGroup<CShapeJQueryListView, CJQueryListViewShapeGroup>("fruit", 80);
    {
        CJQueryGroupWidgets editor(toolbar, &frame);
        ASSERT_TRUE(editor.Create(IDD_JQUERY_GROUP_WIDGETS));
        // The captions go from Back, Home to Home, Back by the move up; entry 1 is then Back and
        // becomes Return, which gives Home, Return.
        AddButtons(editor, {"Back", "Home"});
        Click(editor, IDC_GROUP_WIDGET_UP);  // Home before Back
        Rename(editor, 1, "Return");
    }
    {
        CJQueryGroupWidgets editor(list, &frame);
        ASSERT_TRUE(editor.Create(IDD_JQUERY_GROUP_WIDGETS));
        // Apple, Pear, Plum becomes Apple, Plum, Pear; entry 2 is then Pear and turns into Quince.
        // Fig is added and deleted, so Apple, Plum, Quince remain.
        AddButtons(editor, {"Apple", "Pear", "Plum"});
        Click(editor, IDC_GROUP_WIDGET_UP);  // Plum before Pear
        Rename(editor, 2, "Quince");
        AddButtons(editor, {"Fig"});
        Click(editor, IDC_GROUP_WIDGET_DELETE);  // Fig goes again
    }

    const fs::path folder = clients::ClientOutput("app", "jquery-groups");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path saved = folder / "groups.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    // The program opens the saved file on its own and writes the page.
    std::string out;
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 --style pages -o '" +
                             (folder / "page.html").string() + "'",
                         out),
              0)
        << out;

    // Evaluated in the page to report what it really shows. jQuery Mobile puts ui-header and
    // ui-listview on elements it has enhanced, so these classes tell a working widget from bare
    // markup. The captions come back in document order, trimmed so that white space in the markup
    // does not upset the exact comparison.
    const char* const kOrder =
        "(function(){function texts(s){return jQuery(s).map(function(){return jQuery(this).text().trim();}).get();}"
        "return {bar:jQuery('#bar').hasClass('ui-header'),barButtons:texts('#bar a'),"
        "list:jQuery('#fruit').hasClass('ui-listview'),items:texts('#fruit li')};})()";
    // The steps wait for an active page, which jQuery Mobile marks once it has set the page up;
    // the classes and captions are read after that.
    const json pages = {{"root", folder.string()},
                        {"pages", json::array({{{"page", "page.html"},
                                                {"ready", "window.jQuery && jQuery('.ui-page-active').length > 0"},
                                                {"steps", json::array({{{"eval", kOrder}},
                                                                       {{"screenshot", (folder / "page.png").string()},
                                                                        {"selector", "[data-role=page]"}}})}}})}};
    const fs::path batch = folder / "pages.json";
    // The stream is a temporary, closed at the end of this statement, so the whole batch is on
    // disk before node reads it.
    std::ofstream(batch) << pages.dump(1);
    RunCommand("node '" PELLWICK_CLIENTS_DIR "/html5-run.mjs' --batch '" + batch.string() + "' --timeout 60000", out);
    // Text printed before the report is skipped up to the first brace. Without any brace an empty
    // object is parsed, whose "ok" defaults to false. Broken JSON does not throw here but gives a
    // discarded value, which is not an object. Either way the assertion below fails and prints the
    // raw output.
    const std::size_t brace = out.find('{');
    const json report = json::parse(brace == std::string::npos ? "{}" : out.substr(brace), nullptr, false);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
    const json& page = report["pages"][0];
    EXPECT_TRUE(page["errors"].empty()) << page["errors"].dump();
    // Indexing a constant array past its end is undefined, so an empty result list has to stop the
    // test before results[0] is read.
    ASSERT_FALSE(page["results"].empty()) << page.dump();
    const json& shown = page["results"][0];
    EXPECT_EQ(shown["bar"], true) << shown.dump();
    EXPECT_EQ(shown["barButtons"], json::parse(R"(["Home","Return"])")) << shown.dump();
    EXPECT_EQ(shown["list"], true) << shown.dump();
    EXPECT_EQ(shown["items"], json::parse(R"(["Apple","Plum","Quince"])")) << shown.dump();
}

}  // namespace
