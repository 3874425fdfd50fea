// The text-area loader and the jQuery Mobile page link set in their dialogs,
// the document saved, then opened and exported by the program: in headless
// Chromium the text area fills with the file's text, and the button turns
// to the page the dialog chose.
#include "../AppTestSupport.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "actiondialogs.h"
#include "actions/InstalledActionDialogs.h"
#include "export/html5/page/FolderExport.h"
#include "html5actions.h"
#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

namespace web_actions_client_test {

namespace fs = std::filesystem;
using json = nlohmann::json;
using platform::HWND;

// Sets the control's text, then sends the dialog the change notice itself: the control id in the
// low word, EN_CHANGE in the high word and the control's handle as the last parameter, the form a
// Win32 command handler expects.
void Type(HWND dialog, int id, const std::string& text)
{
    platform::SetWindowText(platform::GetDlgItem(dialog, id), text);
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::MAKEWPARAM(static_cast<unsigned>(id), platform::EN_CHANGE),
                          reinterpret_cast<platform::LPARAM>(platform::GetDlgItem(dialog, id)));
}

// Index counts from zero. CB_SETCURSEL moves the selection without notifying the parent, so
// CBN_SELCHANGE follows by hand; without it the dialog would not hear of the choice.
void Choose(HWND dialog, int id, int index)
{
    platform::SendMessage(platform::GetDlgItem(dialog, id), platform::CB_SETCURSEL, static_cast<platform::WPARAM>(index));
    platform::SendMessage(dialog, platform::WM_COMMAND,
                          platform::MAKEWPARAM(static_cast<unsigned>(id), platform::CBN_SELCHANGE),
                          reinterpret_cast<platform::LPARAM>(platform::GetDlgItem(dialog, id)));
}

void Ok(HWND dialog) { platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK, 0); }

// The pages of `batch` in Chromium; the report of the first.
json RunPage(const fs::path& folder, const json& page)
{
    const json pages = {{"root", folder.string()}, {"pages", json::array({page})}};
    const fs::path batch = folder / "pages.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before node reads it.
    std::ofstream(batch) << pages.dump(1);
    std::string out;
    // The path macro is joined to the neighbouring literals at compile time, and the single quotes
    // keep a path with blanks as one shell argument.
    RunCommand("node '" PELLWICK_CLIENTS_DIR "/html5-run.mjs' --batch '" + batch.string() + "' --timeout 60000", out);
    // Anything printed ahead of the report is skipped: "note {"ok":true}" is parsed from its brace
    // on. Output without a brace is parsed as an empty object and fails the check below.
    const std::size_t brace = out.find('{');
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // the test fails with the raw output instead of throwing.
    const json report = json::parse(brace == std::string::npos ? "{}" : out.substr(brace), nullptr, false);
    EXPECT_TRUE(report.is_object() && report.value("ok", false)) << out;
    // Without a pages entry the caller gets an empty object, whose missing results then fail its
    // own assertion.
    return report.is_object() && report.contains("pages") ? report["pages"][0] : json::object();
}

// Holds the one document each test edits and makes it the global document host for the test's
// lifetime. A test builds its shapes and action in doc, sets the action through its scripted
// dialog, then passes the folder from SaveAndExport to RunPage.
class WebActionsClientTest : public AppTest {
protected:
    WebActionsClientTest()
    {
        actions::RegisterActionDialogs();
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnNewDocument(), 1);
    }
    // The body runs before the member doc is destroyed, so the global host pointer is cleared
    // while the document still exists.
    ~WebActionsClientTest() override
    {
        SetActionDialogs(nullptr);
        SetDocumentHost(nullptr);
    }
    // ASSERT macros return from the function they stand in and so need one that returns void,
    // which a constructor is not.
    void RequireClients()
    {
        ASSERT_TRUE(fs::exists(html5::RuntimeSource("jquery.mobile-1.4.3.min.js")))
            << "the published libraries are not installed (scripts/html5-runtime.sh)";
        ASSERT_TRUE(Have("node")) << "node is not installed";
        const char* chromium = std::getenv("PELLWICK_CHROMIUM");
        // The environment variable takes precedence; when it is unset, getenv gives null and the
        // usual path is tried.
        ASSERT_TRUE(fs::exists(chromium ? chromium : "/usr/bin/chromium")) << "chromium is not installed";
    }
    // Saved here, then exported by the program from the file.
    fs::path SaveAndExport(const std::string& name, const char* style)
    {
        const fs::path folder = clients::ClientOutput("app", "web-actions/" + name);
        // Emptying the folder first keeps a page left by an earlier run from passing for this
        // one's. It also means that files a test adds must be written after this call.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path saved = folder / (name + ".zev");
        // This function returns a path, so only the EXPECT forms can be used here; a failure is
        // recorded and the function goes on.
        EXPECT_EQ(doc.OnSaveDocument(saved), 1) << messages.LastText();
        std::string out;
        EXPECT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 --style " + style +
                                 " -o '" + (folder / "page.html").string() + "'",
                             out),
                  0)
            << out;
        return folder;
    }

    CZevDoc doc;
};

TEST_F(WebActionsClientTest, TheTextAreaLoadsTheFileTheDialogNamed)
{
    RequireClients();
    // The name has to match the element id "story" that the page script below looks up.
    auto* field = new CTextField("story");
    field->m_Visible = 1;
    doc.CurrentMovie().AddShapeParent(field);
    auto* record = new CTextFieldByFrame;
    // The field itself belongs to the movie's list of shapes, while this record gives its place
    // and size in the key frame.
    record->SetShape(field);
    record->m_X = 200;
    record->m_Y = 150;
    record->SetBoxWidth(200);
    record->SetBoxHeight(80);
    doc.GetKeyFrame(0)->AddShape(record);

    auto* load = new CLoadTextAreaHtml5;
    platform::DialogDriver driver;
    // The script must be in place before EditParameters is called, since that call opens the
    // dialog.
    driver.ExpectDialog(IDD_LOAD_TEXT_AREA, [](HWND d) {
        Type(d, IDC_ACTION_URL, "news.txt");
        Ok(d);
    });
    ASSERT_TRUE(load->EditParameters(false));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    doc.GetKeyFrame(0)->AddAction(load);

    const fs::path folder = SaveAndExport("load-text", "keyframes");
    // Written after the export because SaveAndExport clears the folder, and beside page.html
    // because the dialog was given the bare name news.txt.
    std::ofstream(folder / "news.txt") << "Fresh news from the server";
    // The file arrives some time after the page is ready, so the script looks every 100 ms for up
    // to 8 seconds. On running out of time it still returns the current value, so the comparison
    // shows what the area held.
    const json page = RunPage(
        folder, {{"page", "page.html"},
                 {"ready", "document.getElementById('story') !== null"},
                 {"steps", json::array({{{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){"
                                                  "var v=document.getElementById('story').value;"
                                                  "if(v.indexOf('Fresh')<0&&Date.now()-t0<8000){setTimeout(poll,100);"
                                                  "return;}done(v);})();})"}}})}});
    EXPECT_TRUE(page.value("errors", json::array()).empty()) << page.dump();
    // The page is const here, so the result must be known to exist before it is indexed below.
    ASSERT_FALSE(page.value("results", json::array()).empty()) << page.dump();
    EXPECT_EQ(page["results"][0], "Fresh news from the server") << page.dump();
}

TEST_F(WebActionsClientTest, TheButtonGoesToThePageTheDialogChose)
{
    RequireClients();
    doc.GetScene(0)->SetName("Home");
    doc.GetScene(0)->SetFrameCount(1);
    // With the first scene these give Home 0, Contact 1 and About 2, the order the dialog's list
    // is checked against.
    for (const char* name : {"Contact", "About"}) {
        auto* scene = new CScene(name);
        scene->SetFrameCount(1);
        doc.AddScene(scene);
        doc.AppendNewKeyFrame();
    }
    auto* button = new CShapeJQueryButton("go");
    button->SetText("Onwards");
    button->LoadWidgetDefinition();
    button->AssignTopLevel(doc.CurrentMovie());
    doc.CurrentMovie().AddShapeParent(button);
    auto* record = new CJQueryButtonByFrame;
    record->SetShape(button);
    // On the stage, where the page shows it.
    record->m_X = 100;
    record->m_Y = 100;
    record->m_Width = 120;
    record->m_Height = 40;
    doc.GetKeyFrame(0)->AddShape(record);

    auto* toPage = new CJQueryGoToPage;
    std::string listed;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_JQUERY_GO_TO_PAGE, [&](HWND d) {
        for (const std::string& item : platform::GetListItems(platform::GetDlgItem(d, IDC_JQUERY_PAGES)))
            listed += item + ";";
        // Row 2 is About. Contact lies between it and Home, so a button that merely went to the
        // next page would not pass.
        Choose(d, IDC_JQUERY_PAGES, 2);
        Ok(d);
    });
    ASSERT_TRUE(toPage->EditParameters(false));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(listed, "Home;Contact;About;");
    // The action is put on the button, not on the key frame as in the test above, so it is the
    // press that sets it off.
    button->AddAction(toPage);

    const fs::path folder = SaveAndExport("go-to-page", "pages");
    // The selector #go is the button's name. The active page changes only after the press, so its
    // id is polled until it is About or 8 seconds have gone by.
    const json page = RunPage(
        folder, {{"page", "page.html"},
                 {"ready", "window.jQuery && jQuery('.ui-page-active').length > 0"},
                 {"steps", json::array({{{"press", "#go"}},
                                        {{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){"
                                                  "var id=jQuery('.ui-page-active').attr('id');"
                                                  "if(id!=='About'&&Date.now()-t0<8000){setTimeout(poll,100);return;}"
                                                  "done(id);})();})"}}})}});
    EXPECT_TRUE(page.value("errors", json::array()).empty()) << page.dump();
    ASSERT_FALSE(page.value("results", json::array()).empty()) << page.dump();
    // The script that reads the page id is the last step, so its answer is taken from the end,
    // whatever the press may have reported before it.
    EXPECT_EQ(page["results"].back(), "About") << page.dump();
}

}  // namespace web_actions_client_test
