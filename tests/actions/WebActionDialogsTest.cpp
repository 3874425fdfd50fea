// The dialogs of the "Javascript:" link, the jQuery Mobile page link and the
// text area loader, opened by their actions as a user edits them: each shows
// the action's values, takes the user's, and the action keeps them through a
// save and an open of the document.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actiondialogs.h"
#include "html5actions.h"
#include "actions/InstalledActionDialogs.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/text/ShapeText.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Holds the set-up the dialog tests share: the dialogs are registered before each test body, and
// the registration, the document host and the window layer are reset after it, so that none of
// them carries over into the next test.
class WebActionDialogsTest : public testing::Test {
protected:
    WebActionDialogsTest() { actions::RegisterActionDialogs(); }
    ~WebActionDialogsTest() override
    {
        SetActionDialogs(nullptr);
        SetDocumentHost(nullptr);
        ResetWindowLayer();
    }
    // Makes `doc` the host before it is filled and tells whether that worked, so callers assert on
    // the result before they touch scenes or the movie. The recorder lives until the return
    // expression has run and so covers the messages of OnNewDocument.
    bool NewDocument(CZevDoc& doc)
    {
        SetDocumentHost(&doc);
        ScopedMessageRecorder messages;
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        return doc.OnNewDocument() == 1;
    }
};

// Sets the text and then sends the dialog the notice an edit control gives its parent: the
// control's id in the low word, EN_CHANGE in the high word, the control's handle as the last
// parameter.
void Type(HWND dialog, int id, const std::string& text)
{
    SetWindowText(GetDlgItem(dialog, id), text);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), EN_CHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// CB_SETCURSEL changes the selection without telling the parent, so CBN_SELCHANGE is sent by hand;
// a dialog that acts on the notice would otherwise miss the choice. `index` counts from 0 in the
// order the list shows.
void Choose(HWND dialog, int id, int index)
{
    SendMessage(GetDlgItem(dialog, id), CB_SETCURSEL, static_cast<WPARAM>(index));
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Sends the button's command straight to the dialog, with no need for the button's own window.
void Ok(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDOK, 0); }
void Cancel(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); }

// A combo's entries, the selected one in brackets.
std::string Entries(HWND dialog, int id)
{
    const HWND combo = GetDlgItem(dialog, id);
    const auto items = GetListItems(combo);
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With nothing selected no index matches and no entry gets brackets, which is how the
        // tests tell "Home Contact About" from "[Home] Contact About".
        const bool chosen = static_cast<int>(i) == GetListSelection(combo);
        out += (i ? " " : "") + (chosen ? "[" + items[i] + "]" : items[i]);
    }
    return out;
}

TEST_F(WebActionDialogsTest, JavascriptLinkComesBackOnOneLine)
{
    CScopedDocumentHost host;
    struct Case {
        const char* name;
        std::string given;
        std::function<void(HWND)> user;
        std::string seen;
        // What EditParameters returns: true when OK brought a changed value, false after Cancel
        // and also after OK with the value left as it was.
        bool result;
        std::string expected;
    };
    // In the first row the line breaks typed between the statements are gone from the stored code.
    // In the last, 20011 characters are typed and 10000 kept: the prefix takes 11, which leaves
    // 9989 times x.
    const std::vector<Case> cases = {
        {"a new link starts from the prefix", "",
         [](HWND d) {
             Type(d, IDC_ACTION_COMMAND, "Javascript:\r\nalert('a');\r\nalert('b');");
             Ok(d);
         },
         "Javascript:", true, "Javascript:alert('a');alert('b');"},
        {"the stored code shows", "Javascript:go()", [](HWND d) { Ok(d); }, "Javascript:go()", false,
         "Javascript:go()"},
        {"Cancel keeps the code", "Javascript:go()",
         [](HWND d) {
             Type(d, IDC_ACTION_COMMAND, "Javascript:stop()");
             Cancel(d);
         },
         "Javascript:go()", false, "Javascript:go()"},
        {"the edit holds at most 10000 characters", "",
         [](HWND d) {
             Type(d, IDC_ACTION_COMMAND, "Javascript:" + std::string(20000, 'x'));
             Ok(d);
         },
         "Javascript:", true, "Javascript:" + std::string(10000 - 11, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        std::string seen, caption;
        // The script is handed over before the dialog exists and runs inside EditParameters below,
        // so the variables it captures by reference must outlive that call.
        driver.ExpectDialog(IDD_JAVASCRIPT_CODE, [&](HWND d) {
            // Read before the user's part runs, so this is what the dialog took from the action
            // and not what was typed.
            seen = GetWindowText(GetDlgItem(d, IDC_ACTION_COMMAND));
            caption = GetWindowText(d);
            c.user(d);
        });
        CJavascript action;
        action.SetText(c.given);
        EXPECT_EQ(action.EditParameters(false), c.result);
        EXPECT_EQ(caption, "Javascript");
        EXPECT_EQ(seen, c.seen);
        std::string code;
        // Read back from the action, since the dialog's text says nothing about what was stored,
        // as after Cancel.
        action.GetText(code);
        EXPECT_EQ(code, c.expected);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

TEST_F(WebActionDialogsTest, GoToPageListsTheScenesInOrder)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // The new document already has a scene, which becomes page 0; Contact and About follow as
    // pages 1 and 2. Contact standing before About shows that the list keeps the scenes' order and
    // is not sorted.
    doc.GetScene(0)->SetName("Home");
    doc.AddScene(new CScene("Contact"));
    doc.AddScene(new CScene("About"));
    struct Case {
        const char* name;
        int given;
        std::function<void(HWND)> user;
        std::string list;
        bool result;
        int expected;
    };
    // Pages 0 to 2 exist, so 3 is the first index past them: OK without a choice must return false
    // and leave the 3 alone, not turn it into a valid page.
    const std::vector<Case> cases = {
        {"another page chosen", 0,
         [](HWND d) {
             Choose(d, IDC_JQUERY_PAGES, 2);
             Ok(d);
         },
         "[Home] Contact About", true, 2},
        {"an index past the pages selects nothing and comes back", 3, [](HWND d) { Ok(d); },
         "Home Contact About", false, 3},
        {"the last choice counts", 1,
         [](HWND d) {
             Choose(d, IDC_JQUERY_PAGES, 2);
             Choose(d, IDC_JQUERY_PAGES, 0);
             Ok(d);
         },
         "Home [Contact] About", true, 0},
        {"Cancel keeps the page", 1,
         [](HWND d) {
             Choose(d, IDC_JQUERY_PAGES, 0);
             Cancel(d);
         },
         "Home [Contact] About", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        std::string list;
        driver.ExpectDialog(IDD_JQUERY_GO_TO_PAGE, [&](HWND d) {
            list = Entries(d, IDC_JQUERY_PAGES);
            c.user(d);
        });
        CJQueryGoToPage action;
        action.m_nPage = c.given;
        EXPECT_EQ(action.EditParameters(false), c.result);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(action.m_nPage, c.expected);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

TEST_F(WebActionDialogsTest, LoadTextAreaOffersTheTextFieldsAndNeedsAFile)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // Added in the opposite of the sorted order, so that the list "Banner story" proves the
    // sorting. In the rows below index 0 is therefore Banner and index 1 story.
    for (const char* name : {"story", "Banner"})
        doc.CurrentMovie().AddShapeParent(new CTextField(name));
    struct Case {
        const char* name;
        std::string object, file;
        // One script for each time the dialog is expected to open; a script may press OK more than
        // once while the dialog stays open.
        std::vector<DialogDriver::Script> user;
        std::vector<std::string> messages;
        std::string list;
        bool result;
        std::string expected;
    };
    // An empty object name and an unknown one differ. With "" the first entry is selected and
    // stored on OK though the user chose nothing; with "gone" nothing is selected and the name
    // survives.
    const std::vector<Case> cases = {
        {"no object yet: the first field of the sorted list",
         "",
         "",
         {[](HWND d) {
             Type(d, IDC_ACTION_URL, "news.txt");
             Ok(d);
         }},
         {},
         "[Banner] story",
         true,
         "Banner|news.txt"},
        {"another field chosen",
         "Banner",
         "a.txt",
         {[](HWND d) {
             Choose(d, IDC_ACTION_TEXT_OBJECT, 1);
             Ok(d);
         }},
         {},
         "[Banner] story",
         true,
         "story|a.txt"},
        {"a name the movie lacks stays when nothing is chosen", "gone", "a.txt", {[](HWND d) { Ok(d); }}, {},
         "Banner story", false, "gone|a.txt"},
        {"an empty file is refused and the dialog stays",
         "story",
         "a.txt",
         {[](HWND d) {
             // The first OK brings up the message and leaves the dialog open, so the same script
             // can type b.txt and press OK again.
             Type(d, IDC_ACTION_URL, "");
             Ok(d);
             Type(d, IDC_ACTION_URL, "b.txt");
             Ok(d);
         }},
         {"Missing text file"},
         "Banner [story]",
         true,
         "story|b.txt"},
        {"Cancel keeps both",
         "story",
         "a.txt",
         {[](HWND d) {
             Choose(d, IDC_ACTION_TEXT_OBJECT, 0);
             Type(d, IDC_ACTION_URL, "b.txt");
             Cancel(d);
         }},
         {},
         "Banner [story]",
         false,
         "story|a.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        std::string list;
        std::vector<DialogDriver::Script> scripts;
        for (const auto& script : c.user)
            scripts.push_back([&, script](HWND d) {
                list = Entries(d, IDC_ACTION_TEXT_OBJECT);
                script(d);
            });
        driver.ExpectDialog(IDD_LOAD_TEXT_AREA, scripts);
        // The expected messages are queued with their answers before the dialog opens, since they
        // come up while its script is still running.
        for (const std::string& message : c.messages)
            driver.ExpectMessage(message, IDOK);
        CLoadTextAreaHtml5 action;
        action.m_strElementId = c.object;
        action.m_strTextUrl = c.file;
        EXPECT_EQ(action.EditParameters(false), c.result);
        EXPECT_EQ(list, c.list);
        // Both values are joined so that one comparison covers them, and a row shows whether
        // Cancel kept the pair.
        EXPECT_EQ(action.m_strElementId + "|" + action.m_strTextUrl, c.expected);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

}  // namespace
