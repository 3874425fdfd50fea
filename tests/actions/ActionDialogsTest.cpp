// The action parameter dialogs as the action kinds open them: each is shown
// with the action's values, a user changes a control and presses OK or
// Cancel, and the action holds what the dialog gave back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actiondialogs.h"
#include "buttonactions.h"
#include "customjavascript.h"
#include "actions/GoToFrameDlg.h"
#include "actions/InstalledActionDialogs.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "platform/ui/Backend.h"

using namespace platform;

namespace {

// Holds what the tests share across the whole process: the registered dialogs, the document host
// and the window layer. Googletest builds a fresh fixture for each test, so registration happens
// in the constructor and is undone in the destructor, and no test sees the windows of the one
// before.
class ActionDialogsTest : public testing::Test {
protected:
    ActionDialogsTest() { actions::RegisterActionDialogs(); }
    // A test's local document is destroyed before the fixture is. The host pointer that
    // NewDocument set must therefore be cleared here, or the next test would start with a pointer
    // to a dead document.
    ~ActionDialogsTest() override
    {
        SetActionDialogs(nullptr);
        SetDocumentHost(nullptr);
        ResetWindowLayer();
    }
    // A new document of `keyFrames` key frames in its one scene, the one
    // the dialogs read.
    bool NewDocument(CZevDoc& doc, int keyFrames = 1)
    {
        // The host keeps the bare address and stays set after the return, so the caller's document
        // has to outlive each dialog the test opens.
        SetDocumentHost(&doc);
        ScopedMessageRecorder messages;
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        // A result other than 1 means no usable document. Callers wrap this method in ASSERT_TRUE,
        // so the test stops there instead of going on to read the movie.
        if (doc.OnNewDocument() != 1)
            return false;
        // Each round adds one key frame to the movie and one frame to scene 0, so that the scene
        // grows along with the movie. The key frames a new document brings count too: if it starts
        // with one, asking for 3 takes two rounds, and asking for 1 takes none.
        while (doc.CurrentMovie().GetKeyFrameCount() < keyFrames) {
            doc.CurrentMovie().AppendNewKeyFrame();
            doc.AddFramesToScene(0, 1);
        }
        return true;
    }
};

std::string Text(HWND dialog, int id) { return GetWindowText(GetDlgItem(dialog, id)); }

// Puts the whole text in at once and then sends the EN_CHANGE command to the dialog itself, with
// the control id in the low word and the notification in the high word. Setting the text this way
// is not typing, so the edit's typing limit does not cut it; the 5001 character case depends on
// that.
void Type(HWND dialog, int id, const std::string& text)
{
    SetWindowText(GetDlgItem(dialog, id), text);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), EN_CHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Selects the zero-based entry and then reports it. CB_SETCURSEL alone sends no CBN_SELCHANGE, so
// without the second message the dialog would not learn of the choice.
void Choose(HWND dialog, int id, int index)
{
    SendMessage(GetDlgItem(dialog, id), CB_SETCURSEL, static_cast<WPARAM>(index));
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The check mark is set before BN_CLICKED goes out, so a handler that reads the button's state
// already finds it on.
void Click(HWND dialog, int id)
{
    SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, 1);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// SendMessage returns only after the dialog has handled the command, but a refused value can leave
// the dialog open afterwards. Scripts therefore cannot take a call to Ok as the end of the dialog.
void Ok(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDOK, 0); }
void Cancel(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); }

// Joins the two text getters with a bar, so one string checks both. What they return depends on
// the kind: a URL and a window for a link, the command and its arguments for an FS command. A part
// the action leaves empty shows as nothing, as in "intro.swf|".
std::string Fields(const CAction& a)
{
    std::string url, window;
    a.GetText(url);
    a.GetWindow(window);
    return url + "|" + window;
}

TEST_F(ActionDialogsTest, EachDialogShowsTheActionsValuesAndGivesBackWhatTheUserLeft)
{
    CScopedDocumentHost host;
    // One row for each dialog run. `seen` is what the script noted before it changed anything, and
    // stays empty where the script notes nothing. `result` is what EditParameters returns, which
    // tells whether the action changed and not which button was pressed: OK on untouched values
    // gives false.
    struct Case {
        const char* name;
        int templateId;
        std::function<CAction*()> make;
        std::function<void(HWND, std::string&)> user;  // notes what it saw
        std::string seen;
        bool result;
        std::function<std::string(const CAction&)> fields;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"load movie", IDD_LOAD_MOVIE, [] { return new CLoadMovie; },
         [](HWND d, std::string& seen) {
             // A new action shows an empty URL and level 1, which reads as "@1".
             seen = Text(d, IDC_ACTION_MOVIE_URL) + "@" + Text(d, IDC_ACTION_LEVEL);
             Type(d, IDC_ACTION_MOVIE_URL, "intro.swf");
             Type(d, IDC_ACTION_LEVEL, "3");
             Ok(d);
         },
         "@1", true, [](const CAction& a) { return Fields(a) + "@" + std::to_string(a.GetLevel()); }, "intro.swf|@3"},
        {"unload movie", IDD_UNLOAD_MOVIE, [] { return new CUnloadMovie; },
         [](HWND d, std::string& seen) {
             seen = Text(d, IDC_ACTION_LEVEL);
             Type(d, IDC_ACTION_LEVEL, "0");
             Ok(d);
         },
         "1", true, [](const CAction& a) { return std::to_string(a.GetLevel()); }, "0"},
        {"FS command: a new one starts from the prefix", IDD_FS_COMMAND, [] { return new CFSCommand; },
         [](HWND d, std::string& seen) {
             seen = Text(d, IDC_ACTION_COMMAND) + "|" + Text(d, IDC_ACTION_ARGUMENTS);
             // The edit accepts a line break, but the action must not hold one: "FScommand:", the
             // break and "fullscreen" come back as "FScommand:fullscreen".
             Type(d, IDC_ACTION_COMMAND, "FScommand:\r\nfullscreen");
             Type(d, IDC_ACTION_ARGUMENTS, "true");
             Ok(d);
         },
         "FScommand:|", true, Fields, "FScommand:fullscreen|true"},
        {"FS command: each field keeps 1023 characters", IDD_FS_COMMAND, [] { return new CFSCommand; },
         [](HWND d, std::string&) {
             // The prefix counts towards the limit. It has 10 characters, so of the 1100 that
             // follow it 1013 are kept, making 1023. The arguments have a limit of their own and
             // keep 1023 of 1100.
             Type(d, IDC_ACTION_COMMAND, "FScommand:" + std::string(1100, 'c'));
             Type(d, IDC_ACTION_ARGUMENTS, std::string(1100, 'a'));
             Ok(d);
         },
         "", true, Fields, "FScommand:" + std::string(1013, 'c') + "|" + std::string(1023, 'a')},
        {"QuickTime movie: the URL keeps 511 characters", IDD_DEFINE_MOVIE, [] { return new CDefineMovie; },
         [](HWND d, std::string&) {
             Type(d, IDC_ACTION_URL, std::string(600, 'u'));
             Ok(d);
         },
         "", true, Fields, std::string(511, 'u') + "|"},
        {"send variables: GET opens as GET; OK with nothing changed is no change", IDD_SEND_VARIABLES,
         [] {
             auto* a = new CSendVariables;
             // Method 1 is GET, the value the dialog must show by name and hand back untouched.
             a->m_nSendMethod = 1;
             a->m_strUrl = "form.php";
             return a;
         },
         [](HWND d, std::string& seen) {
             seen = Text(d, IDC_ACTION_METHOD);
             Ok(d);
         },
         "GET", false, [](const CAction& a) { return Fields(a) + std::to_string(a.GetSendMethod()); },
         "form.php|_self1"},
        {"QuickTime movie: no layer chosen", IDD_DEFINE_MOVIE, [] { return new CDefineMovie; },
         [](HWND d, std::string& seen) {
             // The dialog's caption is appended to the check state, so the expected "1" says two
             // things: the bottom layer is checked for a new action, and the caption is empty.
             seen = std::to_string(SendMessage(GetDlgItem(d, IDC_ACTION_LAYER_BOTTOM), BM_GETCHECK)) + GetWindowText(d);
             // With this button cleared no layer is left chosen, and the action's flag comes back
             // as 0.
             SendMessage(GetDlgItem(d, IDC_ACTION_LAYER_BOTTOM), BM_SETCHECK, 0);
             Type(d, IDC_ACTION_URL, "clip.mov");
             Ok(d);
         },
         "1", true, [](const CAction& a) { return Fields(a) + std::to_string(a.GetDefineMovieFlag()); }, "clip.mov|0"},
        {"load variables: the line break goes", IDD_LOAD_VARIABLES, [] { return new CLoadVariables; },
         [](HWND d, std::string&) {
             Type(d, IDC_ACTION_URL, "data\r\n.txt");
             Ok(d);
         },
         "", true, Fields, "data.txt|"},
        {"send variables: GET to a window of the user's own", IDD_SEND_VARIABLES, [] { return new CSendVariables; },
         [](HWND d, std::string& seen) {
             // Notes the defaults of a new action in one string: the window _self, the method POST
             // and five entries in the window list.
             seen = Text(d, IDC_ACTION_WINDOW) + " " + Text(d, IDC_ACTION_METHOD) + " " +
                    std::to_string(GetListItems(GetDlgItem(d, IDC_ACTION_WINDOW)).size());
             Choose(d, IDC_ACTION_METHOD, 1);
             // The window name is set without a change notification, so it reaches the action only
             // if the dialog reads the box itself when OK is pressed.
             SetWindowText(GetDlgItem(d, IDC_ACTION_WINDOW), "results");
             Type(d, IDC_ACTION_SEND_URL, "form\r\n.php");  // a line break typed with Ctrl+Enter goes
             Ok(d);
         },
         "_self POST 5", true, [](const CAction& a) { return Fields(a) + std::to_string(a.GetSendMethod()); },
         "form.php|results1"},
        {"get URL: the window list chooses _blank", IDD_GET_URL, [] { return new CGetURL("a.html", "_blank"); },
         [](HWND d, std::string& seen) {
             // The action's "_blank" has to be found in the list and selected, not just shown as
             // text: it is entry 1, counted from zero.
             seen = Text(d, IDC_ACTION_URL) + " " + std::to_string(GetListSelection(GetDlgItem(d, IDC_ACTION_WINDOW)));
             Type(d, IDC_ACTION_URL, "b.html");
             Ok(d);
         },
         "a.html 1", true, Fields, "b.html|_blank"},
        {"get URL: Cancel keeps the action", IDD_GET_URL, [] { return new CGetURL("a.html", ""); },
         [](HWND d, std::string&) {
             // The edit really holds the new URL when Cancel arrives, so "a.html" survives only if
             // nothing is written to the action before OK.
             Type(d, IDC_ACTION_URL, "b.html");
             Cancel(d);
         },
         "", false, Fields, "a.html|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A driver for each row keeps the expected dialog and the failures of one case out of the
        // next.
        DialogDriver driver;
        std::string seen;
        // A help button shows the help picture.
        bool pictured = true;
        // The script is registered before EditParameters is called, because that call does not
        // return until the dialog has ended. The captured locals are still alive then and are
        // checked afterwards.
        driver.ExpectDialog(c.templateId, [&](HWND d) {
            // A dialog without a help button leaves `pictured` true, so the picture is demanded
            // only where there is a button to carry it.
            if (HWND help = GetDlgItem(d, IDC_ACTION_HELP))
                pictured = SendMessage(help, BM_GETIMAGE, 0, 0) != 0;
            c.user(d, seen);
        });
        std::unique_ptr<CAction> action(c.make());
        EXPECT_EQ(action->EditParameters(false), c.result);
        EXPECT_TRUE(pictured) << "help picture";
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(c.fields(*action), c.expected);
        // Googletest evaluates the streamed part only when the expectation fails, so front() is
        // not called on an empty list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

// One EditParameters call spans all three scripts. A refused OK shows its message and leaves the
// dialog open, and the next script then works on that same dialog. 101 is above the range, "two"
// is no number, and 2 is accepted and stored.
TEST_F(ActionDialogsTest, ALevelOutsideZeroToHundredKeepsTheDialogOpen)
{
    CScopedDocumentHost host;
    DialogDriver driver;
    driver.ExpectDialog(IDD_LOAD_MOVIE, std::vector<DialogDriver::Script>{
                                            [](HWND d) {
                                                Type(d, IDC_ACTION_LEVEL, "101");
                                                Ok(d);
                                            },
                                            [](HWND d) {
                                                Type(d, IDC_ACTION_LEVEL, "two");
                                                Ok(d);
                                            },
                                            [](HWND d) {
                                                Type(d, IDC_ACTION_LEVEL, "2");
                                                Ok(d);
                                            }});
    // The two messages are expected in the order of the refused entries: the range first, then the
    // text that is not an integer.
    driver.ExpectMessage("Enter an integer between 0 and 100.", IDOK);
    driver.ExpectMessage("Enter an integer.", IDOK);
    CLoadMovie action;
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(action.GetLevel(), 2);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ActionDialogsTest, SetDynamicTextListsTheTextFieldsAndTakesTheChosenOnesVariable)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // "score" is added before "Banner", so a list that merely kept the order of insertion would
    // not match the sorted one the cases expect.
    for (auto [name, variable] : {std::pair{"score", "scoreVar"}, {"Banner", "bannerVar"}}) {
        auto* field = new CTextField(name);
        field->m_VariableName = variable;
        doc.CurrentMovie().AddShapeParent(field);
    }
    struct Case {
        const char* object;
        std::function<void(HWND)> user;
        std::string list;  // the entries, the chosen one in brackets
        std::string expected;
        bool changed;
    };
    // The cases differ in the object the action starts with. The return value follows the object
    // and the text; a variable name that was only refreshed does not count as a change.
    const std::vector<Case> cases = {
        // No object yet: the first field in the sorted list, with its variable.
        {"", [](HWND d) { Ok(d); }, "[Banner] score", "Banner|bannerVar|", true},
        // Only the variable name taken afresh: stored, but no change.
        {"Banner", [](HWND d) { Ok(d); }, "[Banner] score", "Banner|bannerVar|", false},
        // Another field chosen: its variable comes along.
        {"Banner",
         [](HWND d) {
             Choose(d, IDC_ACTION_TEXT_OBJECT, 1);
             Type(d, IDC_ACTION_TEXT, "Hi");
             Ok(d);
         },
         "[Banner] score", "score|scoreVar|Hi", true},
        // A name the movie lacks: nothing chosen, an empty variable.
        {"gone", [](HWND d) { Ok(d); }, "Banner score", "gone||", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        DialogDriver driver;
        std::string list;
        driver.ExpectDialog(IDD_SET_DYNAMIC_TEXT, [&](HWND d) {
            const HWND objects = GetDlgItem(d, IDC_ACTION_TEXT_OBJECT);
            const auto items = GetListItems(objects);
            for (std::size_t i = 0; i < items.size(); ++i) {
                // When nothing is chosen the selection matches no index, so no entry gets
                // brackets. That is how the case with the missing name ends up as plain "Banner
                // score".
                const bool chosen = static_cast<int>(i) == GetListSelection(objects);
                list += (i ? " " : "") + (chosen ? "[" + items[i] + "]" : items[i]);
            }
            c.user(d);
        });
        CSetDynamicText action;
        action.m_strTextObject = c.object;
        // A starting value that no field uses. Each case expects something else in its place,
        // which shows that OK rewrites the variable name even when the dialog reports no change.
        action.m_strVariableName = "old";
        EXPECT_EQ(action.EditParameters(false), c.changed);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(action.m_strTextObject + "|" + action.m_strVariableName + "|" + action.m_strText, c.expected);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
}

// The button kind's dialog: the fields sorted, and a "Text" of at most 5000
// characters (the edit stops there; a longer one put in is refused on OK).
TEST_F(ActionDialogsTest, ButtonSetDynamicTextKeepsTheTextWithinItsLimit)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // Added in the reverse of the sorted order, so that "Counter;title;" can only come from
    // sorting.
    for (const char* name : {"title", "Counter"})
        doc.CurrentMovie().AddShapeParent(new CTextField(name));
    DialogDriver driver;
    std::string list;
    LRESULT limit = 0;
    // The first script puts in one character more than the limit and is refused, leaving the
    // dialog open. The second uses exactly 5000, the longest text that is still accepted.
    driver.ExpectDialog(IDD_BTN_SET_DYNAMIC_TEXT, std::vector<DialogDriver::Script>{
        [&](HWND d) {
            for (const std::string& item : GetListItems(GetDlgItem(d, IDC_ACTION_TEXT_OBJECT)))
                list += item + ";";
            limit = SendMessage(GetDlgItem(d, IDC_ACTION_TEXT), EM_GETLIMITTEXT);
            Type(d, IDC_ACTION_TEXT, std::string(5001, 'x'));
            Ok(d);
        },
        [&](HWND d) {
            Type(d, IDC_ACTION_TEXT, std::string(5000, 'y'));
            Ok(d);
        }});
    driver.ExpectMessage("Enter no more than 5000 characters.", IDOK);
    CBtnSetDynamicText action;
    EXPECT_TRUE(action.EditParameters(true));
    EXPECT_EQ(list, "Counter;title;");
    EXPECT_EQ(limit, 5000);
    // The action named no object and the scripts chose none, so the first entry of the sorted list
    // is taken.
    EXPECT_EQ(action.m_strTextObject, "Counter");
    // Compared inside EXPECT_TRUE so that a failure prints only the length, not two texts of
    // thousands of characters.
    EXPECT_TRUE(action.m_strText == std::string(5000, 'y')) << "the text kept has " << action.m_strText.size()
                                                           << " characters";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// The reduced form opens 60 pixels left of where the same template would
// have its client area, level with it.
TEST_F(ActionDialogsTest, TheReducedGoToFrameFormOpensSixtyPixelsLeft)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc, 2));
    RECT plain{}, reduced{};
    POINT plainClient{};
    DialogDriver driver;
    // Both forms use the same template, so only the order tells the two expectations apart: this
    // one belongs to the plain dialog, which must be opened first because the reduced form is
    // measured against it.
    driver.ExpectDialog(IDD_GO_TO_KEY_FRAME, [&](HWND d) {
        GetWindowRect(d, &plain);
        // Takes the client origin in screen coordinates while the window still exists; after
        // Cancel there would be nothing left to ask.
        plainClient = ClientToScreen(d, POINT{0, 0});
        Cancel(d);
    });
    driver.ExpectDialog(IDD_GO_TO_KEY_FRAME, [&](HWND d) {
        GetWindowRect(d, &reduced);
        Cancel(d);
    });
    actions::CGoToFrameDlg(IDD_GO_TO_KEY_FRAME, 1, 1, 0, 0, 1).DoModal();
    actions::CGoToFrameMobileBtn(1, 1, 1).DoModal();
    // The reduced form's outer corner is compared with the plain form's client corner, not with
    // its outer one. If the plain client area begins at (200, 150), the reduced window must begin
    // at (140, 150).
    EXPECT_EQ(reduced.left, plainClient.x - 60);
    EXPECT_EQ(reduced.top, plainClient.y);
    EXPECT_EQ(reduced.right - reduced.left, plain.right - plain.left) << "the size stays";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(ActionDialogsTest, GoToFrameListsTheKeyFramesAndTakesTheTargetChosen)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc, 3));
    CZevMovie& movie = doc.CurrentMovie();
    // Key frames are counted from zero here, so this names the second one. The unnamed ones are
    // listed by number counted from one.
    movie.GetKeyFrame(1)->SetName("Intro");
    DialogDriver driver;
    std::string seen;
    driver.ExpectDialog(IDD_GO_TO_FRAME, [&](HWND d) {
        for (const std::string& item : GetListItems(GetDlgItem(d, IDC_GOTO_KEY_FRAMES)))
            seen += item + ";";
        // Selection and play mode are appended without a separator after the last entry, giving "1
        // and stop": entry 1 is the action's key frame, and "and stop" is its mode before the user
        // changes it.
        seen += std::to_string(GetListSelection(GetDlgItem(d, IDC_GOTO_KEY_FRAMES))) + " " +
                Text(d, IDC_GOTO_PLAY_MODE);
        if (SendMessage(GetDlgItem(d, IDC_ACTION_HELP), BM_GETIMAGE, 0, 0) == 0)
            seen += " (help without its picture)";
        Choose(d, IDC_GOTO_KEY_FRAMES, 2);
        // Entry 1 of the play mode is the one that does not stop, so m_bStop is expected to be 0
        // afterwards.
        Choose(d, IDC_GOTO_PLAY_MODE, 1);
        Ok(d);
    });
    CGoToFrame action;
    action.m_nKeyFrame = 1;
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_EQ(seen, "Key Frame  1;Intro;Key Frame  3;1 and stop");
    EXPECT_EQ(action.m_nKeyFrame, 2);
    EXPECT_EQ(action.m_bStop, 0);

    // Previous frame: the key-frame controls go grey; OK gives previous only.
    bool enabled = true;
    // Runs on the same action, which now targets key frame 2, so the switch to the previous frame
    // has to clear a by-key-frame choice that was in force.
    driver.ExpectDialog(IDD_GO_TO_FRAME, [&](HWND d) {
        Click(d, IDC_GOTO_PREVIOUS);
        // Either control still enabled makes this true. The flag also starts as true, so the check
        // fails if the script never runs.
        enabled = IsWindowEnabled(GetDlgItem(d, IDC_GOTO_KEY_FRAMES)) || IsWindowEnabled(GetDlgItem(d, IDC_GOTO_VIEW));
        Ok(d);
    });
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(action.m_bPrevious, 1);
    EXPECT_EQ(action.m_bByKeyFrame, 0);
    EXPECT_EQ(action.m_bNext, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// The skill level decides which template the same action kind opens: with kStyleHtml5KeyFrames it
// is IDD_GO_TO_KEY_FRAME in place of the full IDD_GO_TO_FRAME form.
TEST_F(ActionDialogsTest, TheHtml5StylesGoToAKeyFrameOfTheActionsSceneOnly)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc, 3));
    CMainFrameState& state = GetMainFrameState();
    // The main frame state is shared by the whole process, so the level is saved here and put back
    // right after the edit. Left changed, it would give later tests the reduced forms.
    const int style = state.m_SkillLevel;
    state.m_SkillLevel = kStyleHtml5KeyFrames;
    DialogDriver driver;
    std::string seen;
    driver.ExpectDialog(IDD_GO_TO_KEY_FRAME, [&](HWND d) {
        seen = std::to_string(GetListItems(GetDlgItem(d, IDC_GOTO_KEY_FRAMES)).size()) + " " +
               std::to_string(GetListSelection(GetDlgItem(d, IDC_GOTO_KEY_FRAMES)));
        Choose(d, IDC_GOTO_KEY_FRAMES, 2);
        Choose(d, IDC_GOTO_PLAY_MODE, 1);
        Ok(d);
    });
    CGoToFrame action;
    // The action starts out as a "next frame" one. OK in the reduced form must turn on the key
    // frame target by itself, since the script clicks no button for it.
    action.m_bByKeyFrame = 0;
    action.m_bNext = 1;
    action.m_nKeyFrame = 1;
    EXPECT_TRUE(action.EditParameters(false));
    state.m_SkillLevel = style;
    // Three key frames are listed, and entry 1 is selected from m_nKeyFrame although the action
    // was not going by key frame.
    EXPECT_EQ(seen, "3 1");
    EXPECT_EQ(action.m_nKeyFrame, 2);
    EXPECT_EQ(action.m_bStop, 0);
    EXPECT_EQ(action.m_bByKeyFrame, 1);
    EXPECT_EQ(action.m_bNext, 1) << "the reduced form leaves next as it was";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// A link holds at most 511 characters, in the full form and in the HTML5
// styles' link-only form: a longer one pasted is cut, and so is one the
// action already held.
TEST_F(ActionDialogsTest, ALinkKeepsItsFirst511Characters)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    CMainFrameState& state = GetMainFrameState();
    const int style = state.m_SkillLevel;
    // Both links have 600 characters, 20 of address and 580 of filler, so 491 of the filler
    // survive a cut to 511. The differing filler letters show which of the two links the action
    // ended up with.
    const std::string pasted = "https://example.com/" + std::string(580, 'p');
    const std::string held = "https://example.com/" + std::string(580, 'h');
    struct Case {
        const char* name;
        int skillLevel;
        int templateId;
        bool paste;  // else OK on the link the action held
    };
    // Each form is opened twice, because a long link can arrive by two routes: through the edit,
    // where the field's limit stops it, or from the action, where no typing is involved.
    for (const Case& c : {Case{"full form, pasted", 0, IDD_BTN_GET_URL, true},
                          Case{"full form, held", 0, IDD_BTN_GET_URL, false},
                          Case{"link-only form, pasted", kStyleHtml5KeyFrames, IDD_GET_URL_ONLY, true},
                          Case{"link-only form, held", kStyleHtml5KeyFrames, IDD_GET_URL_ONLY, false}}) {
        SCOPED_TRACE(c.name);
        state.m_SkillLevel = c.skillLevel;
        DialogDriver driver;
        std::string shown;
        driver.ExpectDialog(c.templateId, [&](HWND d) {
            const HWND edit = GetDlgItem(d, IDC_ACTION_URL);
            if (c.paste) {
                // Selecting everything and replacing the selection behaves like a paste and is
                // subject to the edit's limit. Setting the window text would go round that limit
                // and prove nothing about the field.
                SendMessage(edit, EM_SETSEL, 0, -1);
                SendMessage(edit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(pasted.c_str()));
            }
            // Read before OK, so that the limit of the field is checked apart from what the action
            // stores.
            shown = GetWindowText(edit);
            Ok(d);
        });
        CBtnGetURL action;
        action.m_strUrl = c.paste ? "a.html" : held;
        action.m_strWindow = "_blank";
        action.m_bRelease = 0;
        action.m_bRollOver = 1;
        action.EditParameters(false);
        EXPECT_EQ(action.m_strUrl, (c.paste ? pasted : held).substr(0, 511));
        // The window and the events stay as the action had them, in either form.
        EXPECT_EQ(action.m_strWindow, "_blank");
        // Packs the two event flags into one number: release 0 and roll over 1 give 0 * 10 + 1 =
        // 1. Any change to either flag gives another value.
        EXPECT_EQ(action.m_bRelease * 10 + action.m_bRollOver, 1);
        if (c.paste) {
            EXPECT_EQ(shown.size(), 511u) << "the field takes no more";
        }
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    // Restored once after the loop, since each case sets the level it needs before opening its
    // dialog.
    state.m_SkillLevel = style;
}

// The target window's box takes no more than 500 typed characters.
TEST_F(ActionDialogsTest, ALinkTargetTakesAtMost500TypedCharacters)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_BTN_GET_URL, [&](HWND d) {
        const HWND target = GetDlgItem(d, IDC_ACTION_WINDOW);
        SetFocus(target);
        // The characters are sent one by one as keystrokes, because the limit applies to typing.
        // Of the 520 sent, the last 20 must be dropped.
        for (int i = 0; i < 520; ++i)
            SendMessage(target, WM_CHAR, 'w', 0);
        shown = GetWindowText(target);
        Ok(d);
    });
    CBtnGetURL action;
    action.m_strUrl = "a.html";
    action.EditParameters(false);
    EXPECT_EQ(shown.size(), 500u);
    // The name typed is in no way chosen from the list, so this also shows that the box's own text
    // reaches the action.
    EXPECT_EQ(action.m_strWindow, std::string(500, 'w'));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// The custom JavaScript of a jQuery Mobile action: Return in the text adds a
// line and closes nothing; OK takes the text, Cancel leaves the action's.
TEST_F(ActionDialogsTest, CustomJavascriptTakesItsLinesOnOkOnly)
{
    CJavascriptJQuery action;
    action.m_strScript = "var a = 1;";
    std::string shown;
    bool open = false;
    DialogDriver driver;
    // Return is injected at the end of the first script and its effect is looked at in the second,
    // which runs only if the dialog is still there to receive it.
    driver.ExpectDialog(IDD_CUSTOM_JAVASCRIPT, std::vector<DialogDriver::Script>{
                                                   [&](HWND d) {
                                                       HWND edit = GetDlgItem(d, IDC_CJS_TEXT);
                                                       shown = GetWindowText(edit);
                                                       SetFocus(edit);
                                                       // Position 10 is just behind the semicolon, as "var
                                                       // a = 1;" has 10 characters, so the break goes after
                                                       // the text and not into it.
                                                       SendMessage(edit, EM_SETSEL, 10, 10);
                                                       InjectKey(VK_RETURN);
                                                   },
                                                   [&](HWND d) {
                                                       // Asked before OK is sent; afterwards the dialog
                                                       // would have ended anyway and the answer would say
                                                       // nothing about Return.
                                                       open = !IsDialogEnded(d);
                                                       HWND edit = GetDlgItem(d, IDC_CJS_TEXT);
                                                       // Appends to what the edit holds now. The break in
                                                       // the expected script is therefore the one Return
                                                       // put in, not one added here.
                                                       SetWindowText(edit, GetWindowText(edit) + "var b = 2;");
                                                       SendMessage(d, WM_COMMAND, IDOK, 0);
                                                   }});
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(shown, "var a = 1;");
    EXPECT_TRUE(open) << "Return closed the dialog";
    EXPECT_EQ(action.m_strScript, "var a = 1;\r\nvar b = 2;");

    // The action still holds the two lines from the first run, so Cancel is checked against a
    // script that a dialog has already stored.
    DialogDriver cancelled;
    cancelled.ExpectDialog(IDD_CUSTOM_JAVASCRIPT, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_CJS_TEXT), "lost");
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(action.EditParameters(true));
    EXPECT_EQ(action.m_strScript, "var a = 1;\r\nvar b = 2;");
    EXPECT_TRUE(cancelled.Failures().empty()) << cancelled.Failures().front();
}

}  // namespace
