// The button kinds' parameter dialogs as the actions open them: the values
// and the mouse events shown, changed by a user and given back on OK; the
// ActionScript 3 forms; Cancel keeping the action.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actiondialogs.h"
#include "actions/ButtonActionDialogs.h"
#include "actions/InstalledActionDialogs.h"
#include "buttonactions.h"
#include "scripteditor.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace button_dialogs {

// Gives the tests the real dialogs and a real document as host, instead of scripted ones. The
// document gets three key frames, which the go to frame test counts on.
class ButtonActionDialogsTest : public testing::Test {
protected:
    ButtonActionDialogsTest()
    {
        actions::RegisterActionDialogs();
        SetDocumentHost(&m_Doc);
        ScopedMessageRecorder messages;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.OnNewDocument();
        // Each pass adds a key frame and one frame to scene 0, so a document that starts with
        // fewer than three key frames ends up with exactly three.
        while (m_Doc.CurrentMovie().GetKeyFrameCount() < 3) {
            m_Doc.CurrentMovie().AppendNewKeyFrame();
            m_Doc.AddFramesToScene(0, 1);
        }
    }
    ~ButtonActionDialogsTest() override
    {
        // The destructor body runs before m_Doc is destroyed, so the host pointer is cleared while
        // the document still exists and no later code is left with a dangling one.
        SetActionDialogs(nullptr);
        SetDocumentHost(nullptr);
        ResetWindowLayer();
    }
    CZevDoc m_Doc;
};

std::string Text(HWND d, int id) { return GetWindowText(GetDlgItem(d, id)); }
bool Checked(HWND d, int id) { return SendMessage(GetDlgItem(d, id), BM_GETCHECK) != 0; }
// Sets the mark by message and sends no WM_COMMAND, unlike Choose. A dialog has to read the boxes
// on OK to notice it.
void Tick(HWND d, int id, bool on) { SendMessage(GetDlgItem(d, id), BM_SETCHECK, on ? 1 : 0); }

// CB_SETCURSEL by itself raises no CBN_SELCHANGE, which a user's choice would, so the notification
// is sent by hand with the id in the low word and the code in the high one.
void Choose(HWND d, int id, int index)
{
    SendMessage(GetDlgItem(d, id), CB_SETCURSEL, static_cast<WPARAM>(index));
    SendMessage(d, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
}

// The event boxes as a user sees them: "-" for a hidden box, else 0 or 1,
// in the order double click, press, release, release outside, roll over,
// roll out, drag over, drag out.
std::string Boxes(HWND d)
{
    std::string out;
    for (int id : {IDC_EVENT_DOUBLE_CLICK, IDC_EVENT_PRESS, IDC_EVENT_RELEASE, IDC_EVENT_RELEASE_OUTSIDE,
                   IDC_EVENT_ROLL_OVER, IDC_EVENT_ROLL_OUT, IDC_EVENT_DRAG_OVER, IDC_EVENT_DRAG_OUT}) {
        const HWND box = GetDlgItem(d, id);
        // A box that the template lacks counts as hidden. "-0100000" reads: no double click
        // offered, press off, release on, the other five off.
        out += !box || !IsWindowVisible(box) ? '-' : Checked(d, id) ? '1' : '0';
    }
    return out;
}

// Uses the order of Boxes, so the two strings compare column by column, but shows the flags of
// hidden boxes too. Adding a flag to '0' gives one digit because flags are 0 or 1.
std::string Flags(const CAction& a)
{
    const MouseEvents e = a.GetMouseEvents();
    std::string out;
    for (int f : {e.doubleClick, e.press, e.release, e.releaseOutside, e.rollOver, e.rollOut, e.dragOver, e.dragOut})
        out += static_cast<char>('0' + f);
    return out;
}

std::string Values(const CAction& a)
{
    std::string text, window;
    a.GetText(text);
    a.GetWindow(window);
    return text + "|" + window;
}

// In each row a scripted user reads the open dialog into seen, changes it and presses OK;
// afterwards seen is compared with the opening values and fields with what the action stored.
TEST_F(ButtonActionDialogsTest, EachDialogShowsTheValuesAndEventsAndGivesBackWhatTheUserLeft)
{
    struct Case {
        const char* name;
        int templateId;
        std::function<CAction*()> make;
        std::function<void(HWND, std::string&)> user;  // notes what it saw
        std::string seen;
        std::function<std::string(const CAction&)> fields;
        std::string expected;
    };
    const auto ok = [](HWND d) { SendMessage(d, WM_COMMAND, IDOK, 0); };
    const std::vector<Case> cases = {
        {"get URL: the target list sorted, roll over added", IDD_BTN_GET_URL, [] { return new CBtnGetURL("a.html", "_s"); },
         [&](HWND d, std::string& seen) {
             const auto items = GetListItems(GetDlgItem(d, IDC_ACTION_WINDOW));
             // The action's window is "_s", yet the box shows the list entry "_self", and OK
             // stores that entry. The list has five entries with "_blank" second.
             seen = Text(d, IDC_ACTION_URL) + " " + Text(d, IDC_ACTION_WINDOW) + " " + std::to_string(items.size()) +
                    " " + items[1] + " " + Boxes(d) + " " + GetWindowText(d);
             SetWindowText(GetDlgItem(d, IDC_ACTION_URL), "https://example.com/");
             // Release was already on, so the flags end as 00101000: the third column for release
             // and the fifth for roll over.
             Tick(d, IDC_EVENT_ROLL_OVER, true);
             ok(d);
         },
         "a.html _self 5 _blank -0100000 Go to URL", [](const CAction& a) { return Values(a) + " " + Flags(a); },
         "https://example.com/|_self 00101000"},
        {"mouse events: the action's name as the caption", IDD_BTN_MOUSE_EVENTS, [] { return new CBtnStopSounds; },
         [&](HWND d, std::string& seen) {
             seen = Boxes(d) + " " + GetWindowText(d);
             Tick(d, IDC_EVENT_DRAG_OUT, true);
             ok(d);
         },
         "-0100000 Stop Sounds", Flags, "00100001"},
        {"tell target: the path, no double click", IDD_BTN_TELL_TARGET, [] { return new CBtnPlayMovieTellTarget; },
         [&](HWND d, std::string& seen) {
             seen = Boxes(d);
             SetWindowText(GetDlgItem(d, IDC_BTN_TARGET), "_root.clip");
             ok(d);
         },
         "-0100000", [](const CAction& a) { return a.m_strTarget + " " + Flags(a); }, "_root.clip 00100000"},
        {"FS command: a new one starts from the prefix", IDD_BTN_FS_COMMAND, [] { return new CBtnFSCommand; },
         [&](HWND d, std::string& seen) {
             seen = Text(d, IDC_ACTION_COMMAND);
             SetWindowText(GetDlgItem(d, IDC_ACTION_COMMAND), "FScommand:\r\nquit");
             ok(d);
         },
         "FScommand:", Values, "FScommand:quit|"},
        {"JavaScript: a new one starts from the prefix", IDD_BTN_JAVASCRIPT, [] { return new CBtnJavascript; },
         [&](HWND d, std::string& seen) {
             seen = Text(d, IDC_ACTION_COMMAND);
             SetWindowText(GetDlgItem(d, IDC_ACTION_COMMAND), "Javascript:alert(1)");
             ok(d);
         },
         "Javascript:", Values, "Javascript:alert(1)|"},
        {"e-mail: address and subject", IDD_BTN_EMAIL, [] { return new CBtnEmail; },
         [&](HWND d, std::string&) {
             SetWindowText(GetDlgItem(d, IDC_BTN_TARGET), "me@example.com");
             SetWindowText(GetDlgItem(d, IDC_BTN_SUBJECT), "Hi");
             ok(d);
         },
         "", Values, "me@example.com|Hi"},
        {"unload movie: seven events", IDD_BTN_UNLOAD_MOVIE, [] { return new CBtnUnloadMovie; },
         [&](HWND d, std::string& seen) {
             seen = Boxes(d);
             SetWindowText(GetDlgItem(d, IDC_ACTION_LEVEL), "4");
             ok(d);
         },
         "-0100000", [](const CAction& a) { return std::to_string(a.GetLevel()); }, "4"},
        {"send variables: GET", IDD_BTN_SEND_VARIABLES, [] { return new CBtnSendVariables; },
         [&](HWND d, std::string&) {
             // Entry 1 becomes method 1, the last digit of "_self1"; the text before it is the
             // untouched window.
             Choose(d, IDC_ACTION_METHOD, 1);
             SetWindowText(GetDlgItem(d, IDC_ACTION_SEND_URL), "form.php");
             ok(d);
         },
         "", [](const CAction& a) { return Values(a) + std::to_string(a.GetSendMethod()); }, "form.php|_self1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        std::string seen;
        // Has to be registered before EditParameters, which runs the dialog and does not return
        // until it is closed. seen is captured by reference and is filled in during that call.
        driver.ExpectDialog(c.templateId, [&](HWND d) { c.user(d, seen); });
        std::unique_ptr<CAction> action(c.make());
        EXPECT_TRUE(action->EditParameters(false));
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(c.fields(*action), c.expected);
        // The streamed part is evaluated just when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

// Opens the form for ActionScript 3 with press and release outside on and release off, then
// cancels, to show which change to the events survives.
TEST_F(ButtonActionDialogsTest, ActionScript3FormsTurnPressIntoClickEvenOnCancel)
{
    m_Doc.m_SwfTargetVersion = 9;
    DialogDriver driver;
    std::string seen;
    driver.ExpectDialog(IDD_BTN_GET_URL_AS3, [&](HWND d) {
        seen = Boxes(d) + " " + Text(d, IDC_EVENT_RELEASE);
        // Ticked and then cancelled: the first column of the flags stays 0, so what the user
        // changed is dropped while the conversion of press is kept.
        Tick(d, IDC_EVENT_DOUBLE_CLICK, true);
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    CBtnGetURL action("a.html", "");
    action.m_bPress = 1;
    action.m_bRelease = 0;
    action.m_bReleaseOutside = 1;
    EXPECT_FALSE(action.EditParameters(false));
    // Press and release outside are hidden: the first became release, the
    // second stays as it was.
    EXPECT_EQ(seen, "0-1-0000 Click");
    // Before the call the columns were 01010000. Press moved to release, giving 00110000, and the
    // release outside flag stayed although its box was hidden.
    EXPECT_EQ(Flags(action), "00110000");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ButtonActionDialogsTest, GoToFrameTakesTheKeyFrameChosenWithTheEvents)
{
    DialogDriver driver;
    std::string seen;
    driver.ExpectDialog(IDD_BTN_GO_TO_FRAME, [&](HWND d) {
        const HWND frames = GetDlgItem(d, IDC_GOTO_KEY_FRAMES);
        // Three key frames are listed and the selection is 2, counted from 0: the target 7 was
        // brought down to the last of them.
        seen = std::to_string(GetListItems(frames).size()) + " " + std::to_string(GetListSelection(frames)) + " " +
               Boxes(d);
        // Both lists count from 0: entry 1 gives key frame 1, and entry 1 of the play mode ends
        // with m_bStop at 0.
        Choose(d, IDC_GOTO_KEY_FRAMES, 1);
        Choose(d, IDC_GOTO_PLAY_MODE, 1);
        Tick(d, IDC_EVENT_PRESS, true);
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    // A target past the movie's end opens on its last key frame.
    CBtnGoToFrame action(true, true, false, false, 7);
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(seen, "3 2 -0100000");
    EXPECT_EQ(action.m_nKeyFrame, 1);
    EXPECT_EQ(action.m_bStop, 0);
    EXPECT_EQ(Flags(action), "01100000");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ButtonActionDialogsTest, LevelOutsideTheRangeKeepsTheLoadMovieDialogOpen)
{
    DialogDriver driver;
    // The scripts are run in turn on one dialog: the first OK is refused with the message expected
    // below, the dialog stays, and the second script goes on from there.
    driver.ExpectDialog(IDD_BTN_LOAD_MOVIE, std::vector<DialogDriver::Script>{
                                                [](HWND d) {
                                                    SetWindowText(GetDlgItem(d, IDC_ACTION_LEVEL), "101");
                                                    SendMessage(d, WM_COMMAND, IDOK, 0);
                                                },
                                                [](HWND d) {
                                                    SetWindowText(GetDlgItem(d, IDC_ACTION_LEVEL), "5");
                                                    Tick(d, IDC_EVENT_ROLL_OUT, true);
                                                    SendMessage(d, WM_COMMAND, IDOK, 0);
                                                }});
    driver.ExpectMessage("Enter an integer between 0 and 100.", IDOK);
    CBtnLoadMovie action;
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(action.GetLevel(), 5);
    EXPECT_EQ(Flags(action), "00100100");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// Goes through three endings of the editor on one action: errors mended before closing, faulty
// text kept with its mark, and Cancel. Later parts start from the script the earlier ones left.
TEST_F(ButtonActionDialogsTest, ScriptEditorChecksOnOkAndNamesTheLineOfTheError)
{
    const auto setText = [](HWND d, const char* text) { SetWindowText(GetDlgItem(d, IDC_SCRIPT_EDITOR), text); };
    std::string opened;
    DialogDriver driver;
    driver.ExpectDialog(IDD_SCRIPT_EDITOR, std::vector<DialogDriver::Script>{
                                               [&](HWND d) {
                                                   SendMessage(d, WM_KICKIDLE, 0, 0);  // the buttons' states
                                                   // Gathers the text, cursor position and dialect and,
                                                   // if undo is enabled, a further note. The expected
                                                   // string lacks that note: the text loaded at opening
                                                   // is not something to undo.
                                                   opened = Text(d, IDC_SCRIPT_EDITOR) + "|" + Text(d, IDC_SCRIPT_STATUS) +
                                                            "|" + Text(d, IDC_SCRIPT_DIALECT) +
                                                            (IsWindowEnabled(GetDlgItem(d, IDC_SCRIPT_UNDO))
                                                                 ? "|undo offered" : "");
                                                   setText(d, "trace(1);\r\nvar a = ;");
                                                   SendMessage(d, WM_COMMAND, IDOK, 0);  // Yes: stays open
                                               },
                                               [&](HWND d) {
                                                   setText(d, "trace(1);\r\nvar a = 2;");
                                                   // The test button reports and leaves the editor
                                                   // open, so the third script still finds it for OK.
                                                   SendMessage(d, WM_COMMAND, IDC_SCRIPT_TEST, 0);
                                               },
                                               [&](HWND d) { SendMessage(d, WM_COMMAND, IDOK, 0); }});
    // Messages are met in this order: the faulty line, the question whether to stay, then the
    // result of the test. The last OK brings none, since the text passes the check by then.
    driver.ExpectMessage("Line 2: var a = ;", IDOK);
    driver.ExpectMessage("Errors were found. Do you wish to keep the script editor open and fix the errors?", IDYES);
    driver.ExpectMessage("No errors.", IDOK);
    // Starts with the three bytes of a UTF-8 byte order mark; the opened text is "stop();" without
    // them.
    CActionScripting action("\xEF\xBB\xBFstop();");
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(opened, "stop();|Ln 1, Col 1|ActionScript 1.0");
    EXPECT_EQ(action.m_strScript, "trace(1);\r\nvar a = 2;");
    EXPECT_EQ(action.m_bBad, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    // No keeps the faulty text, marked bad; the mark is saved with it.
    DialogDriver again;
    again.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND d) {
        setText(d, "if (a {");
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    again.ExpectMessage("Line 1: if (a {", IDOK);
    // Just the start of the question is given here, where the first part spelled it out. Answering
    // No closes the editor and keeps the text.
    again.ExpectMessage("Errors were found.", IDNO);
    // A faulty script kept by the user still counts as a change, so callers must look at IsBad and
    // not at the result.
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(action.m_strScript, "if (a {");
    EXPECT_TRUE(action.IsBad());
    EXPECT_TRUE(again.Failures().empty()) << again.Failures().front();

    // Cancel keeps the action as it was.
    DialogDriver cancelled;
    cancelled.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND d) {
        setText(d, "play();");
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(action.EditParameters(false));
    EXPECT_EQ(action.m_strScript, "if (a {");
}

// The button's and the clip's editors check the text as their owner's
// script: event handlers only at the top; the frame's editor takes no
// button handler.
TEST_F(ButtonActionDialogsTest, ButtonAndClipEditorsCheckTheirOwnersHandlers)
{
    // action is a bare pointer to one of the three locals below, which outlive the table. told is
    // the part of the message that must appear.
    struct Case {
        const char* what;
        CActionScripting* action;
        const char* text;
        const char* told;
    };
    CBtnActionScripting button;
    CSpriteActionScripting clip;
    CActionScripting frame;
    const Case cases[] = {
        {"button handler", &button, "on (release) {\r\n  play();\r\n}", "No errors."},
        {"button plain", &button, "play();", "expecting a mouse event statement"},
        {"clip handler", &clip, "onClipEvent (load) {\r\n  stop();\r\n}", "No errors."},
        {"clip plain", &clip, "stop();", "expecting a clip event statement"},
        {"frame with a button's", &frame, "on (release) {\r\n  play();\r\n}", "Line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogDriver driver;
        // The second script cancels, so the action keeps its script and the next row can use the
        // same object in its starting state.
        driver.ExpectDialog(IDD_SCRIPT_EDITOR, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) {
                                                       SetWindowText(GetDlgItem(d, IDC_SCRIPT_EDITOR), c.text);
                                                       SendMessage(d, WM_COMMAND, IDC_SCRIPT_TEST, 0);
                                                   },
                                                   [](HWND d) { SendMessage(d, WM_COMMAND, IDCANCEL, 0); }});
        driver.ExpectMessage(c.told, IDOK);
        c.action->EditParameters(false);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

// The HTML5 JavaScript actions open the JavaScript editor: only "test", the
// edit buttons, the editor and its status show; the text is checked as
// JavaScript in a player-8 document too: functions without a name and
// nested ones pass, a type annotation does not.
TEST_F(ButtonActionDialogsTest, JavascriptEditorChecksTheTextAsJavascript)
{
    // The JavaScript check must not depend on an ActionScript 3 document, so the test makes sure
    // it runs without one.
    ASSERT_FALSE(m_Doc.IsAS3());
    const auto setText = [](HWND d, const char* text) { SetWindowText(GetDlgItem(d, IDC_SCRIPT_EDITOR), text); };
    std::string shown;
    // Appends one digit per control. The first four, test, cut, replace and status, must show and
    // the other eleven must not, hence 1111 and eleven zeros. It is called once, as a second call
    // would append to the same string.
    const auto visible = [&](HWND d) {
        for (int id : {IDC_SCRIPT_TEST, IDC_SCRIPT_CUT, IDC_SCRIPT_REPLACE, IDC_SCRIPT_STATUS, IDC_SCRIPT_HELP,
                       IDC_SCRIPT_PRINT, IDC_SCRIPT_DICT, IDC_SCRIPT_LIBRARY, IDC_SCRIPT_DOC, IDC_SCRIPT_LINKS,
                       IDC_SCRIPT_OPEN, IDC_SCRIPT_SAVE, IDC_SCRIPT_NAV, IDC_SCRIPT_FRAME_LABEL, IDC_SCRIPT_DIALECT})
            shown += IsWindowVisible(GetDlgItem(d, id)) ? '1' : '0';
    };
    DialogDriver driver;
    driver.ExpectDialog(IDD_JAVASCRIPT_EDITOR, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) {
                                                       visible(d);
                                                       // "a:int" is the type annotation that brings the
                                                       // message expected below; the question after it is
                                                       // answered with Yes, which leaves the editor open
                                                       // for the next script.
                                                       setText(d, "function f(a:int) {\r\n}");
                                                       SendMessage(d, WM_COMMAND, IDOK, 0);  // Yes: stays open
                                                   },
                                                   [&](HWND d) {
                                                       setText(d, "var g = function () {\r\n"
                                                                  "  function inner() { return 1; }\r\n"
                                                                  "  return inner();\r\n};");
                                                       SendMessage(d, WM_COMMAND, IDC_SCRIPT_TEST, 0);
                                                   },
                                                   [&](HWND d) { SendMessage(d, WM_COMMAND, IDOK, 0); }});
    driver.ExpectMessage("variable types are not supported by javascript", IDOK);
    driver.ExpectMessage("Errors were found.", IDYES);
    driver.ExpectMessage("No errors.", IDOK);
    CJavascriptHtml5 action;
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(shown, "111100000000000");
    EXPECT_NE(action.m_strScript.find("function inner()"), std::string::npos);
    EXPECT_FALSE(action.IsBad());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    // A button's: No keeps the faulty text, marked bad.
    DialogDriver again;
    again.ExpectDialog(IDD_JAVASCRIPT_EDITOR, [&](HWND d) {
        setText(d, "var x:Number = 1;");
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    again.ExpectMessage("variable types are not supported by javascript", IDOK);
    again.ExpectMessage("Errors were found.", IDNO);
    // The script has a type annotation again, now on a variable. On No, EditParameters returns
    // true, stores the text as typed and marks it bad, as the ActionScript editor does.
    CBtnJavascriptHtml5 button;
    EXPECT_TRUE(button.EditParameters(false));
    EXPECT_EQ(button.m_strScript, "var x:Number = 1;");
    EXPECT_TRUE(button.IsBad());
    EXPECT_TRUE(again.Failures().empty()) << again.Failures().front();
}

// The button picker lists every button definition of the movie, two of one
// name as two entries, and gives back the one chosen; no choice gives none.
TEST_F(ButtonActionDialogsTest, TheButtonPickerGivesTheChosenDefinition)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    // The pointers are kept because the two definitions share the name "go" and can be told apart
    // by address alone.
    auto* first = new CShapeButton("go");
    auto* second = new CShapeButton("go");
    movie.AddShapeParent(first);
    // A sprite stands between the two buttons, so the picker must skip it: row 1 of the list is
    // second although it was the third definition added.
    movie.AddShapeParent(new CShapeSprite("clip"));
    movie.AddShapeParent(second);
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        std::intptr_t result;
        CShapeParent* chosen;
    };
    const std::vector<Case> cases = {
        {"the second of two of one name", [](HWND d) { Choose(d, IDC_ADD_URL_BUTTONS, 1); SendMessage(d, WM_COMMAND, IDOK, 0); },
         ui::IDOK, second},
        {"typed text that selects nothing", [](HWND d) {
             // The typed "go" equals both entries, but the picker goes by the selection. OK then
             // gives no button, so callers have to test m_pChosenButton for null even after IDOK.
             SetWindowText(GetDlgItem(d, IDC_ADD_URL_BUTTONS), "go");
             SendMessage(d, WM_COMMAND, IDOK, 0);
         }, ui::IDOK, nullptr},
        {"cancel", [](HWND d) { Choose(d, IDC_ADD_URL_BUTTONS, 0); SendMessage(d, WM_COMMAND, IDCANCEL, 0); },
         ui::IDCANCEL, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows;
        DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_GET_URL_BTN, [&](HWND d) {
            const HWND list = GetDlgItem(d, IDC_ADD_URL_BUTTONS);
            for (int i = 0; i < static_cast<int>(SendMessage(list, CB_GETCOUNT)); ++i) {
                std::string row;
                // This window layer takes a std::string pointer in lParam and fills it, in place
                // of the character buffer that Win32 expects.
                SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&row));
                rows.push_back(row);
            }
            // -1 means no entry is selected, so a definition comes back from a choice and not from
            // a default.
            EXPECT_EQ(SendMessage(list, CB_GETCURSEL), -1);
            c.act(d);
        });
        actions::CAddGetUrlBtn picker;
        EXPECT_EQ(picker.DoModal(), c.result);
        EXPECT_EQ(picker.m_pChosenButton, c.chosen);
        EXPECT_EQ(rows, (std::vector<std::string>{"go", "go"}));
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

}  // namespace button_dialogs
