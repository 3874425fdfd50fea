// The frame-script editor stores its text straight into the key frame: a
// script action made, changed or removed; "Nav" asks before it drops a
// changed text and moves to the key frame picked in the list, which marks
// the key frames that hold a script and shows one scene at a time.
#include <gtest/gtest.h>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "navigation.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "scripteditor.h"
#include "timeline/ScriptEditorNavigation.h"

using namespace platform;

namespace {

// A new fixture object is built for each test, so both the document and the current-frame state
// start afresh and no test sees the scripts of another.
class ScriptEditorNavigationTest : public testing::Test {
protected:
    ScriptEditorNavigationTest()
    {
        SetDocumentHost(&doc);
        // The recorder lives for the constructor body alone; messages raised later, while a test
        // runs, are met through the driver's ExpectMessage.
        ScopedMessageRecorder messages;
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        doc.OnNewDocument();
        // Each appended key frame is matched by one frame added to scene 0, so the scene grows in
        // step with the movie. The loop stops at 7, which makes 0 to 6 the indexes the tests can
        // use.
        while (doc.CurrentMovie().GetKeyFrameCount() < 7) {
            doc.CurrentMovie().AppendNewKeyFrame();
            doc.AddFramesToScene(0, 1);
        }
    }
    ~ScriptEditorNavigationTest() override
    {
        // The windows go first, then the host pointer is cleared. Members are destroyed after this
        // body has run, so doc is still alive while both happen.
        ResetWindowLayer();
        SetDocumentHost(nullptr);
    }

    CVKeyFrame* Frame(int k) { return doc.CurrentMovie().GetKeyFrame(k); }
    std::vector<std::string> Scripts(int k)
    {
        // Actions of other kinds are skipped, so a position in the result isn't an action index:
        // with a stop at 0 and a script at 1, the script is entry 0 here.
        std::vector<std::string> texts;
        for (int a = 0; a < Frame(k)->GetActionCount(); ++a)
            if (CAction* action = Frame(k)->GetActionAt(a); action->IsActionScripting()) {
                std::string text;
                action->GetText(text);
                texts.push_back(text);
            }
        return texts;
    }
    // Runs the editor on the current key frame; `steps` act on it.
    void Edit(std::function<void(CScriptEditorWithNavigationDlg&)> act, DialogDriver& driver)
    {
        // The dialog needs a string to be constructed; the tests look for the outcome in the key
        // frame's actions and don't read this one.
        std::string text;
        CScriptEditorWithNavigationDlg dialog(text, false, false, doc);
        // The steps must be registered before DoModal, which runs them while the dialog is up.
        // Each act passed in ends by sending IDOK or IDCANCEL, which lets DoModal return.
        driver.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND) { act(dialog); });
        dialog.DoModal();
        // front() is evaluated just when the expectation fails, so it isn't called on an empty
        // list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    static void Type(CScriptEditorWithNavigationDlg& dialog, const std::string& text)
    {
        // Text is added behind the last character of the last line: " trace(3);" after "trace(1);"
        // gives "trace(1); trace(3);". Nothing reads line and column after the call.
        int line = 0, column = 0;
        const int last = dialog.m_TextBuffer.GetLineCount() - 1;
        dialog.m_TextBuffer.InsertText(nullptr, last, dialog.m_TextBuffer.GetLineLength(last), text, line, column);
    }
    static void Clear(CScriptEditorWithNavigationDlg& dialog)
    {
        const int last = dialog.m_TextBuffer.GetLineCount() - 1;
        dialog.m_TextBuffer.DeleteText(nullptr, 0, 0, last, dialog.m_TextBuffer.GetLineLength(last));
    }
    static void Ok(CScriptEditorWithNavigationDlg& dialog) { dialog.SendMessage(WM_COMMAND, ui::IDOK); }

    // Declared before doc, so it is constructed first and destroyed last, and outlives the
    // document.
    CScopedMainFrameState state;
    CZevDoc doc;
};

TEST_F(ScriptEditorNavigationTest, OkMakesChangesOrRemovesTheKeyFramesFirstScript)
{
    // The dialog gets no frame number; this setting picks the key frame. It counts from 0 and the
    // label from 1, hence "Key frame 2".
    state.m_CurrentFrame = 1;
    // A stop in front of the script shows that the editor finds the script by its kind and not by
    // taking action 0.
    Frame(1)->AddAction(new CStopMovie);
    DialogDriver driver;
    // An empty editor on a key frame without a script stores nothing.
    Edit([&](auto& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_SCRIPT_FRAME_LABEL), "Key frame 2");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d.m_hWnd, IDC_SCRIPT_NAV)));
        Ok(d);
    }, driver);
    EXPECT_EQ(Frame(1)->GetActionCount(), 1);
    // Text: one new script after the stop.
    Edit([&](auto& d) { Type(d, "trace(1);"); Ok(d); }, driver);
    // A fatal check, because the next line reads action 1 and needs it to exist.
    ASSERT_EQ(Frame(1)->GetActionCount(), 2);
    EXPECT_TRUE(Frame(1)->GetActionAt(1)->IsActionScripting());
    EXPECT_EQ(Scripts(1), std::vector<std::string>{"trace(1);"});
    EXPECT_TRUE(doc.IsModified());
    // A second script stays untouched; the first is shown and changed.
    auto* second = new CActionScripting;
    second->SetText("trace(2);");
    Frame(1)->AddAction(second);
    Edit([&](auto& d) {
        EXPECT_EQ(d.m_TextBuffer.GetAllText(), "trace(1);");
        Type(d, " trace(3);");
        Ok(d);
    }, driver);
    EXPECT_EQ(Scripts(1), (std::vector<std::string>{"trace(1); trace(3);", "trace(2);"}));
    // Emptied: the first script goes.
    Edit([&](auto& d) { Clear(d); Ok(d); }, driver);
    // A script kept with an empty text would still show up as "" in this list, so the check proves
    // that the action itself was removed.
    EXPECT_EQ(Scripts(1), std::vector<std::string>{"trace(2);"});
}

TEST_F(ScriptEditorNavigationTest, NavAsksAboutAChangedTextAndMovesToThePickedKeyFrame)
{
    auto* script = new CActionScripting;
    script->SetText("trace(\"four\");");
    Frame(4)->AddAction(script);
    DialogDriver driver;
    std::vector<std::string> lines;
    const auto pickLine = [&](int line) {
        // The picker callback runs after pickLine has returned, so line is captured by value;
        // lines belongs to the test body and can be held by reference.
        return [&, line](HWND picker) {
            const HWND list = GetDlgItem(picker, IDC_SCRIPT_FRAMES_LIST);
            lines.clear();
            for (int i = 0; i < static_cast<int>(SendMessage(list, LB_GETCOUNT)); ++i) {
                std::string text;
                // This LB_GETTEXT fills a std::string passed by address, not a character buffer as
                // on Windows.
                SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
                lines.push_back(text);
            }
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(picker, IDC_SCRIPT_FRAMES_SCENE)));
            // No button is pressed afterwards: choosing a line is enough for OnNavigate to go on
            // and move.
            SelectListItem(list, line);
        };
    };
    Edit([&](auto& d) {
        // Unchanged: no question; the fifth line is the key frame with the script.
        driver.ExpectDialog(IDD_SCRIPT_FRAMES, pickLine(4));
        d.OnNavigate();
        EXPECT_EQ(lines[4], "Key frame 5 *");
        EXPECT_EQ(lines[3], "Key frame 4");
        EXPECT_EQ(d.m_nFrameIndex, 4);
        EXPECT_EQ(d.GetDlgItemText(IDC_SCRIPT_FRAME_LABEL), "Key frame 5");
        EXPECT_EQ(d.m_TextBuffer.GetAllText(), "trace(\"four\");");
        // Changed, and No: the key frame keeps its script.
        Type(d, " trace(5);");
        driver.ExpectMessage("Current script has changed.", IDNO);
        driver.ExpectDialog(IDD_SCRIPT_FRAMES, pickLine(0));
        d.OnNavigate();
        // No gives up the typed text but not the move: the editor still goes to key frame 0, whose
        // text is empty.
        EXPECT_EQ(d.m_nFrameIndex, 0);
        EXPECT_EQ(d.m_TextBuffer.GetAllText(), "");
        // Changed, and Yes: stored before the move.
        Type(d, "trace(0);");
        driver.ExpectMessage("Current script has changed.", IDYES);
        driver.ExpectDialog(IDD_SCRIPT_FRAMES, pickLine(2));
        d.OnNavigate();
        // Cancel ends the editor on key frame 2. What Yes stored in key frame 0 must survive it,
        // so the scripts are checked after the dialog has closed.
        SendMessage(d.m_hWnd, WM_COMMAND, ui::IDCANCEL);
    }, driver);
    EXPECT_EQ(Scripts(4), std::vector<std::string>{"trace(\"four\");"});
    EXPECT_EQ(Scripts(0), std::vector<std::string>{"trace(0);"});
    EXPECT_TRUE(Scripts(2).empty());
}

TEST_F(ScriptEditorNavigationTest, WithScenesThePickerShowsTheSceneOfTheFrame)
{
    // Scenes of 3 and 4 frames cover the seven key frames. Frame 5 then lies in scene 1, which
    // starts at frame 3, so its row is 5 - 3 = 2.
    doc.GetScene(0)->SetFrameCount(3);
    auto* second = new CScene("Main");
    second->SetFrameCount(4);
    doc.AddScene(second);
    ASSERT_TRUE(doc.UsesSceneFrames());
    CScriptFramesSceneDlg picker(100, 300, doc, 5);
    EXPECT_EQ(picker.m_nShownScene, 1);
    EXPECT_EQ(picker.m_nChosenRow, 2);
    DialogDriver driver;
    std::string chosen;
    driver.ExpectDialog(IDD_SCRIPT_FRAMES_SCENES, [&](HWND d) {
        const HWND list = GetDlgItem(d, IDC_SCRIPT_FRAMES_LIST);
        EXPECT_EQ(SendMessage(list, LB_GETCOUNT), 4);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL), 2);
        RECT r;
        GetWindowRect(d, &r);
        RECT client;
        GetClientRect(d, &client);
        EXPECT_EQ(r.left, 100);
        // The given y of 300 is where the window ends, not where it starts: a height of 120 would
        // put the top at 180.
        EXPECT_EQ(r.top, 300 - client.Height()) << "opens upward from the point";
        SelectListItem(list, 3);
    });
    picker.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Row 3 of the scene starting at 3 is frame 6, the last of the movie.
    EXPECT_EQ(picker.GetShownSceneStart() + picker.m_nChosenRow, 6);
}

}  // namespace
