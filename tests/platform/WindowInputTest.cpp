// What users do to windows and the standard controls, through the layer's
// input calls: typing at the caret, selections, the clipboard, drop-down
// lists, list and tree navigation, the dialog keys, painting that follows
// invalidation, and templates with controls nobody here makes.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/EditScroll.h"
#include "platform/ui/Maximise.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// Builds small dialogs from templates and drives them through the Inject calls. Keys wait in the
// queue until a pump or a PeekMessage loop reads them, so tests that check the dialog keys run
// that loop themselves with IsDialogMessage in it.
class WindowInput : public ::testing::Test {
protected:
    void TearDown() override {
        // A test's own procedure captures the test's locals, which are gone
        // by now: it comes off before anything else reaches the window.
        for (auto it = subclassed_.rbegin(); it != subclassed_.rend(); ++it)
            if (IsWindow(it->first))
                SetWindowProc(it->first, it->second);
        subclassed_.clear();
        for (unsigned key : {VK_SHIFT, VK_CONTROL, VK_MENU})
            if (GetKeyState(static_cast<int>(key)) < 0) {
                InjectKeyUp(key);
                PumpPostedMessages();
            }
        ResetWindowLayer();
    }

    // The measures are dialog units of the 8 point font named here, so pixel sizes depend on that
    // font and the screen's dpi. Tests therefore compare with measured rectangles instead of fixed
    // pixels. An owner is passed just where a test is about ownership.
    HWND Dialog(std::vector<DialogItemTemplate> items, int cy = 120, HWND owner = nullptr) {
        DialogTemplate t;
        t.extended = true;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
        t.cx = 200;
        t.cy = cy;
        t.hasFont = true;
        t.pointSize = 8;
        t.weight = 400;
        t.face = "MS Shell Dlg";
        t.title = "Input";
        t.items = std::move(items);
        return CreateDialogFromTemplate(t, 900, owner, {}, 0, true);
    }

    // Left edge and width are the same for the items made here, so tests stack them by y and cy.
    // Tab order is the order in the list.
    static DialogItemTemplate Item(const char* cls, int id, int y, int cy, std::uint32_t style, const char* text = "") {
        DialogItemTemplate item;
        item.windowClass.text = cls;
        item.id = static_cast<std::uint32_t>(id);
        item.x = 5;
        item.y = y;
        item.cx = 150;
        item.cy = cy;
        item.style = style | WS_VISIBLE | WS_CHILD;
        item.title.text = text;
        return item;
    }

    // A combo box (id 12) of that style holding the entries, above an OK button.
    HWND ComboAboveButton(std::uint32_t style, std::initializer_list<const char*> entries) {
        // The combo's height of 80 includes its dropped list. The closed box is lower, which is
        // why the button can sit at 30 without being covered.
        HWND dialog = Dialog({Item("ComboBox", 12, 5, 80, WS_TABSTOP | style), Item("Button", 1, 30, 14, WS_TABSTOP, "OK")});
        for (const char* s : entries)
            SendMessage(GetDlgItem(dialog, 12), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        return dialog;
    }

    // Puts a procedure of the test's own over the window's; gives the one before.
    WNDPROC Subclass(HWND window, WNDPROC proc) {
        // The earlier procedure is recorded for TearDown as well as returned. Callers often let
        // the lambda capture by reference the very variable that receives this result; that works
        // because it is read when a message arrives, after the assignment.
        WNDPROC before = SetWindowProc(window, std::move(proc));
        subclassed_.emplace_back(window, before);
        return before;
    }

    // Takes client coordinates, as the rows and rectangles in the tests are measured, and converts
    // them because injection expects screen coordinates.
    static void Click(HWND control, int x, int y) {
        const POINT p = ClientToScreen(control, {x, y});
        InjectMouseDown(p);
        InjectMouseUp(p);
        PumpPostedMessages();
    }

    // Keys as "Home", "shift+End", "ctrl+V": the modifiers go down first and up last.
    static void Keys(std::initializer_list<std::vector<unsigned>> chords) {
        // {VK_SHIFT, VK_END} becomes Shift down, End down, End up, Shift up. The chords are queued
        // in a row and pumped once at the end, so a caller sees the result of the whole sequence.
        for (const auto& chord : chords) {
            for (unsigned k : chord)
                InjectKeyDown(k);
            for (auto it = chord.rbegin(); it != chord.rend(); ++it)
                InjectKeyUp(*it);
        }
        PumpPostedMessages();
    }

private:
    std::vector<std::pair<HWND, WNDPROC>> subclassed_;
};

TEST_F(WindowInput, AShownDialogFocusesItsFirstTabStopAndShiftTabWalksBack) {
    HWND dialog = Dialog({Item("Static", 10, 5, 10, 0, "Label"), Item("Edit", 11, 20, 14, WS_TABSTOP),
                          Item("Button", 1, 40, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"),
                          Item("Button", 2, 60, 14, WS_TABSTOP, "Cancel")});
    ASSERT_TRUE(dialog);
    // The label comes first in the template but has no WS_TABSTOP, so the edit gets the focus.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 11));
    // The key state is read as the messages are: Shift is down for the Tab
    // even though every key went up before the queue ran.
    InjectKeyDown(VK_SHIFT);
    InjectKeyDown(VK_TAB);
    InjectKeyUp(VK_TAB);
    InjectKeyUp(VK_SHIFT);
    MSG msg;
    // IsDialogMessage takes the keys that move the focus or press a button; what it declines goes
    // on to the window. Dispatching without asking it would hand Tab to the edit.
    while (PeekMessage(&msg, true))
        if (!IsDialogMessage(dialog, msg))
            DispatchMessage(msg);
    // Going back from the first tab stop comes round to the last, Cancel.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 2));
}

TEST_F(WindowInput, EnterInABoxOfSeveralLinesBreaksTheLineOnlyWhereTheBoxAsksOrCtrlIsHeld) {
    HWND dialog = Dialog({Item("Edit", 11, 5, 30, WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN),
                          Item("Edit", 12, 40, 30, WS_TABSTOP | ES_MULTILINE), Item("Edit", 13, 75, 14, WS_TABSTOP),
                          Item("Button", 1, 95, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, "OK")});
    ASSERT_TRUE(dialog);
    int oks = 0;
    WNDPROC before;
    before = Subclass(dialog, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Id 1 is the OK button. Enter that is not used for a line break presses it as the default
        // button, which arrives here as its command.
        if (m == WM_COMMAND && LOWORD(w) == 1)
            ++oks;
        return CallWindowProc(before, h, m, w, l);
    });
    // Columns are the box, whether Ctrl is held, the text left and the OK presses. Box 11 asks for
    // Enter and breaks the line either way. Box 12 does so just with Ctrl and otherwise presses
    // OK. Box 13 has a single line, so even Ctrl+Enter presses OK.
    const struct { int box; bool ctrl; const char* text; int oks; } cases[] = {
        {11, false, "\r\n", 0}, {11, true, "\r\n", 0}, {12, false, "", 1}, {12, true, "\r\n", 0}, {13, true, "", 1}};
    for (const auto& c : cases) {
        HWND box = GetDlgItem(dialog, c.box);
        SetWindowText(box, "");
        SetFocus(box);
        // Reset per case, so a press from the case before is not counted again.
        oks = 0;
        if (c.ctrl)
            InjectKeyDown(VK_CONTROL);
        InjectKeyDown(VK_RETURN);
        InjectKeyUp(VK_RETURN);
        if (c.ctrl)
            InjectKeyUp(VK_CONTROL);
        MSG msg;
        while (PeekMessage(&msg, true))
            if (!IsDialogMessage(dialog, msg))
                DispatchMessage(msg);
        EXPECT_EQ(GetWindowText(box), c.text) << "box " << c.box << (c.ctrl ? " Ctrl+Enter" : " Enter");
        EXPECT_EQ(oks, c.oks) << "box " << c.box << (c.ctrl ? " Ctrl+Enter" : " Enter");
    }
}

TEST_F(WindowInput, ArrowsWalkARadioGroupAndChooseAsTheyGo) {
    // WS_GROUP on the first radio opens the group and WS_GROUP on the OK button closes it, so the
    // arrows must stay among ids 20 to 23.
    HWND dialog = Dialog({Item("Button", 20, 5, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "One"),
                          Item("Button", 21, 17, 10, BS_AUTORADIOBUTTON, "Two"),
                          Item("Button", 22, 29, 10, BS_AUTORADIOBUTTON | WS_DISABLED, "Off"),
                          Item("Button", 23, 41, 10, BS_AUTORADIOBUTTON, "Three"),
                          Item("Button", 1, 60, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, "OK")});
    ASSERT_TRUE(dialog);
    std::vector<int> clicked;
    WNDPROC before;
    before = Subclass(dialog, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED)
            clicked.push_back(LOWORD(w));
        return CallWindowProc(before, h, m, w, l);
    });
    auto key = [&](unsigned k) {
        InjectKeyDown(k);
        InjectKeyUp(k);
        MSG msg;
        while (PeekMessage(&msg, true))
            if (!IsDialogMessage(dialog, msg))
                DispatchMessage(msg);
    };
    auto checked = [&](int id) { return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    SetFocus(GetDlgItem(dialog, 20));
    // Down and Right go on, skipping the disabled one; past the end they come round.
    const struct { unsigned key; int focus; } steps[] = {{VK_DOWN, 21}, {VK_RIGHT, 23}, {VK_DOWN, 20}, {VK_UP, 23},
                                                          {VK_LEFT, 21}};
    // From 20, Down goes to 21, Right skips the disabled 22 to 23, Down comes round to 20, Up goes
    // back round to 23, and Left skips 22 again to 21. The focus and the check mark move together.
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, step.focus));
        EXPECT_TRUE(checked(step.focus));
        for (int other : {20, 21, 23}) {
            if (other != step.focus) {
                EXPECT_FALSE(checked(other)) << other;
            }
        }
    }
    // One BN_CLICKED for the radio arrived at, per arrow. Setting the focus on 20 at the start
    // adds none.
    EXPECT_EQ(clicked, (std::vector<int>{21, 23, 20, 23, 21}));
    // A push button keeps its arrows out of the group.
    SetFocus(GetDlgItem(dialog, 1));
    key(VK_UP);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1));
    // The choice made by the last step is still in place.
    EXPECT_TRUE(checked(21));
}

TEST_F(WindowInput, TwoRadioGroupsOfOneDialogKeepTheirChoices) {
    // A group box between them starts nothing: the second group starts at
    // its first radio.
    HWND dialog = Dialog({Item("Button", 30, 5, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "Banner"),
                          Item("Button", 31, 17, 10, BS_AUTORADIOBUTTON, "Slideshow"),
                          Item("Button", 32, 29, 10, BS_GROUPBOX, "Skill"),
                          Item("Button", 33, 41, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "Novice"),
                          Item("Button", 34, 53, 10, BS_AUTORADIOBUTTON, "Advanced")});
    ASSERT_TRUE(dialog);
    auto click = [&](int id) { SendMessage(GetDlgItem(dialog, id), BM_CLICK, 0, 0); };
    auto checked = [&](int id) { return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    // One choice in each group. If the groups ran together, the click on 34 would clear 31.
    click(31);
    click(34);
    EXPECT_TRUE(checked(31));
    EXPECT_TRUE(checked(34));
    // Now back within the first group: 31 has to give way to 30 while 34 keeps its mark. The click
    // on 33 then tests the same from the other side.
    click(30);
    EXPECT_TRUE(checked(30));
    EXPECT_FALSE(checked(31));
    EXPECT_TRUE(checked(34));
    click(33);
    EXPECT_TRUE(checked(33));
    EXPECT_FALSE(checked(34));
    EXPECT_TRUE(checked(30));
}

TEST_F(WindowInput, AWindowBehindAModalDialogTakesNeitherTheFocusNorItsKeys) {
    // The two dialogs are not tied by ownership, so what keeps the first one out is that it is
    // disabled.
    HWND owner = Dialog({Item("Edit", 11, 20, 14, WS_TABSTOP)});
    HWND behind = GetDlgItem(owner, 11);
    ASSERT_EQ(GetFocus(), behind);
    // What a modal dialog does: its owner disabled, the dialog shown.
    EnableWindow(owner, false);
    HWND dialog = Dialog({Item("Edit", 12, 20, 14, WS_TABSTOP)});
    HWND edit = GetDlgItem(dialog, 12);
    ASSERT_EQ(GetFocus(), edit);
    // A late request of the window behind (a posted restore of its focus).
    EXPECT_EQ(SetFocus(behind), nullptr);
    // The refused request must leave the focus where it was, not clear it.
    EXPECT_EQ(GetFocus(), edit);
    InjectText("ok");
    PumpPostedMessages();
    EXPECT_EQ(GetWindowText(edit), "ok");
    EXPECT_EQ(GetWindowText(behind), "");
    // Keys read while the focus was left behind (set before the owner was
    // disabled) reach the dialog too.
    EnableWindow(owner, true);
    // The owner is enabled for a moment because a disabled window refuses the focus. Disabling it
    // again then recreates the state in which the focus stays behind a dialog.
    SetFocus(behind);
    EnableWindow(owner, false);
    SetActiveWindow(dialog);
    InjectText("!");
    PumpPostedMessages();
    // (focused anew, the edit selected its text, which the key replaced)
    EXPECT_EQ(GetWindowText(edit), "!");
    EXPECT_EQ(GetWindowText(behind), "");
}

TEST_F(WindowInput, APressWhoseReleaseComesUnderAModalDialogLetsTheMouseGo) {
    HWND owner = Dialog({Item("Button", 11, 20, 14, WS_TABSTOP, "Opens"), Item("Button", 12, 40, 14, WS_TABSTOP, "Other")});
    HWND opens = GetDlgItem(owner, 11), other = GetDlgItem(owner, 12);
    int otherClicks = 0;
    // Counts clicks of the second button alone, the one a capture left behind would rob.
    WNDPROC before = Subclass(owner, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMMAND && LOWORD(w) == 12 && HIWORD(w) == BN_CLICKED)
            ++otherClicks;
        return CallWindowProc(before, h, m, w, l);
    });
    // The press is handled, then a dialog opens (its owner disabled) before
    // the release comes, as on a busy machine.
    const POINT press = ClientToScreen(opens, {5, 5});
    InjectMouseDown(press);
    // The press is pumped by itself so that the button has captured the mouse and looks pushed
    // before its owner is disabled.
    PumpPostedMessages();
    ASSERT_EQ(GetCapture(), opens);
    EnableWindow(owner, false);
    EXPECT_EQ(GetCapture(), nullptr);
    // Bit 4 of the button state is the pushed look. It has to go with the capture, or the button
    // would stay drawn as pressed.
    EXPECT_EQ(SendMessage(opens, BM_GETSTATE, 0, 0) & 4, 0);
    // This release now meets a disabled owner.
    InjectMouseUp(press);
    PumpPostedMessages();
    // The dialog gone, a click on another button is that button's.
    EnableWindow(owner, true);
    const POINT at = ClientToScreen(other, {5, 5});
    InjectMouseDown(at);
    InjectMouseUp(at);
    PumpPostedMessages();
    // Had the capture stayed with the first button, this press and release would have gone there
    // and the count would be 0.
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(WindowInput, EscInADialogThatHoldsTheFocusItselfCancelsThatDialogNotItsOwner) {
    HWND owner = Dialog({Item("Edit", 11, 20, 14, WS_TABSTOP)});
    // A label alone gives the owned dialog no tab stop, so the focus can rest on the dialog window
    // itself.
    HWND owned = Dialog({Item("Static", 12, 20, 14, 0, "nothing to tab to")}, 120, owner);
    int ownerCancels = 0, ownedCancels = 0;
    // One handler serves both windows. It copies the pointer to its counter, so the two lambdas
    // stay apart after the loop variable is gone.
    for (auto [window, count] : {std::pair{owner, &ownerCancels}, std::pair{owned, &ownedCancels}})
        Subclass(window, [count](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_COMMAND && LOWORD(w) == 2)  // Cancel
                ++*count;
            // Hands the message to the window class's own procedure, so there is no need to hold
            // the one returned by Subclass.
            return CallClassProc(h, m, w, l);
        });
    SetFocus(owned);
    ASSERT_EQ(GetFocus(), owned);
    // The message is made by hand and given straight to IsDialogMessage, which fixes the dialog
    // asked and leaves the queue out of it. Taking the parent chain instead of the dialog itself
    // would let the cancel reach the owner.
    MSG escape;
    escape.hwnd = owned;
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    EXPECT_TRUE(IsDialogMessage(owned, escape));
    EXPECT_EQ(ownedCancels, 1);
    EXPECT_EQ(ownerCancels, 0);
}

TEST_F(WindowInput, AWindowGoingHandsTheKeysToItsOwner) {
    HWND owner = Dialog({Item("Edit", 11, 20, 14, WS_TABSTOP)});
    HWND edit = GetDlgItem(owner, 11);
    // The same expectations hold for hiding and destroying. The edit is emptied per round because
    // both end with the single letter k.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        SetWindowText(edit, "");
        DialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION;
        t.cx = 100;
        t.cy = 40;
        t.title = "Palette";
        DialogItemTemplate item = Item("Edit", 12, 5, 14, WS_TABSTOP);
        t.items = {item};
        HWND palette = CreateDialogFromTemplate(t, 901, owner, {}, 0, true);
        // The palette must have taken the activation first, or finding the owner active afterwards
        // would prove nothing.
        ASSERT_EQ(GetActiveWindow(), palette);
        // The focus left in neither window: what the keys find when the
        // palette goes (its own control had it).
        SetFocus(nullptr);
        if (destroy)
            DestroyWindow(palette);
        else
            ShowWindow(palette, SW_HIDE);
        EXPECT_EQ(GetActiveWindow(), owner);
        // No window was given the focus by the test, so the letter reaches the edit only if the
        // owner's activation put the focus back in it.
        InjectText("k");
        PumpPostedMessages();
        EXPECT_EQ(GetWindowText(edit), "k");
    }
}

TEST_F(WindowInput, TypingGoesToTheCaretAndKeysEditTheSelection) {
    HWND dialog = Dialog({Item("Edit", 11, 20, 14, WS_TABSTOP)});
    HWND edit = GetDlgItem(dialog, 11);
    const unsigned kC = 'C', kV = 'V', kX = 'X';
    // The cases start from "Movie" with the caret at its end. In the cut case, Home and two
    // Shift+Right choose "Mo", Ctrl+X leaves "vie", and two pastes at the end give "vieMoMo".
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected;
    } cases[] = {
        {"insert at Home", [] { Keys({{VK_HOME}}); InjectText("In"); PumpPostedMessages(); }, "InMovie"},
        {"Shift+End then Delete", [] { Keys({{VK_LEFT}, {VK_SHIFT, VK_END}, {VK_DELETE}}); }, "Movi"},
        {"Backspace before the caret", [] { Keys({{VK_HOME}, {VK_RIGHT}, {VK_BACK}}); }, "ovie"},
        {"Shift+Home selection replaced by typing", [] { Keys({{VK_END}, {VK_LEFT}, {VK_SHIFT, VK_HOME}}); InjectText("X"); PumpPostedMessages(); }, "Xe"},
        {"cut and paste through the clipboard", [&] { Keys({{VK_HOME}, {VK_SHIFT, VK_RIGHT}, {VK_SHIFT, VK_RIGHT}, {VK_CONTROL, kX}, {VK_END}, {VK_CONTROL, kV}, {VK_CONTROL, kV}}); }, "vieMoMo"},
        {"copy keeps the text", [&] { Keys({{VK_CONTROL, 'A'}, {VK_CONTROL, kC}, {VK_END}}); InjectText("!"); PumpPostedMessages(); }, "Movie!"},
    };
    // Declared outside the loop so that what the last case copied can still be read after it.
    ScopedClipboardRecorder clipboard;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowText(edit, "Movie");
        SetFocus(edit);
        // Taking the focus may select the whole text, and the first key would then replace it.
        // This puts the caret after the fifth letter with nothing selected, whatever the case
        // before left.
        SendMessage(edit, EM_SETSEL, 5, 5);
        c.act();
        EXPECT_EQ(GetWindowText(edit), c.expected);
    }
    // The last case copied the whole text before it typed "!", so the clipboard has the text
    // without it.
    EXPECT_EQ(GetClipboardText(), "Movie");
}

TEST_F(WindowInput, AClickPutsTheCaretWhereItLandsAndFocusesTheEdit) {
    HWND dialog = Dialog({Item("Button", 1, 5, 14, WS_TABSTOP, "OK"), Item("Edit", 11, 20, 14, WS_TABSTOP)});
    HWND edit = GetDlgItem(dialog, 11);
    SetWindowText(edit, "abcdef");
    // The button is the first tab stop and holds the focus at the start, so finding the edit
    // focused later is the click's doing.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1));
    // The rectangle in which the text is laid out, inside the border. One pixel from its left edge
    // falls in the near half of the first letter, so the caret lands before it.
    const RECT format = GetEditFormatRect(edit);
    Click(edit, format.left + 1, format.top + 2);  // before the first letter
    EXPECT_EQ(GetFocus(), edit);
    InjectText("X");
    PumpPostedMessages();
    EXPECT_EQ(GetWindowText(edit), "Xabcdef");
}

TEST_F(WindowInput, AMultiLineEditWrapsScrollsAndMovesByLines) {
    HWND dialog = Dialog({Item("Edit", 11, 5, 30, WS_TABSTOP | ES_MULTILINE | WS_VSCROLL)});
    HWND edit = GetDlgItem(dialog, 11);
    std::string text;
    // Twenty lines that end in a break leave an empty one after the last, hence at least 21 lines
    // below.
    for (int i = 0; i < 20; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    SetWindowText(edit, text);
    SetFocus(edit);
    EXPECT_GE(GetEditLines(edit).size(), 21u);
    Keys({{VK_CONTROL, VK_END}});
    EXPECT_GT(GetEditView(edit).firstLine, 0) << "the caret at the end is scrolled into view";
    const ScrollBarInfo bar = GetVerticalScrollBar(edit);
    EXPECT_TRUE(bar.shown);
    Keys({{VK_CONTROL, VK_HOME}, {VK_DOWN}, {VK_END}});
    InjectText("!");
    PumpPostedMessages();
    EXPECT_EQ(GetWindowText(edit).substr(0, 16), "line 0\r\nline 1!\r");
    // Long text without breaks wraps at the width.
    SetWindowText(edit, std::string(400, 'w').insert(200, " "));
    // The single blank allows one break and so two lines. More than two means that a run of 200
    // letters without a blank is broken at the width as well.
    EXPECT_GT(GetEditLines(edit).size(), 2u);
}

TEST_F(WindowInput, AnEditWithBothBarsScrollsSidewaysByItsOwnBar) {
    HWND dialog = Dialog({Item("Edit", 11, 5, 40,
                               WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL)});
    HWND edit = GetDlgItem(dialog, 11);
    SetWindowText(edit, "short\r\n" + std::string(300, 'w'));
    SetFocus(edit);
    // ES_AUTOHSCROLL turns wrapping off, which is what gives the sideways bar something to scroll.
    EXPECT_EQ(GetEditLines(edit).size(), 2u) << "the long line does not wrap";
    Keys({{VK_CONTROL, VK_END}});
    const ScrollBarInfo bar = GetEditHorizontalBar(edit);
    ASSERT_TRUE(bar.shown);
    EXPECT_LE(GetEditFormatRect(edit).bottom, bar.bar.top) << "the text stays above the bar";
    EXPECT_LE(GetVerticalScrollBar(edit).bar.bottom, bar.bar.top) << "the vertical bar stops above it";
    // The bar reports the view's own offset, so the two cannot be read as different positions.
    EXPECT_EQ(bar.pos, GetEditView(edit).scrollX);
    const RECT thumb = GetScrollThumbRect(bar);
    ASSERT_FALSE(thumb.IsEmpty());
    // The arrow at the end is a square as wide as the bar is high. A thumb that reaches the end of
    // its track touches the arrow's left side.
    EXPECT_EQ(thumb.right, bar.bar.right - bar.bar.Height()) << "the caret at the end puts the thumb at the end";
    const int y = (thumb.top + thumb.bottom) / 2;
    InjectMouseDown(ClientToScreen(edit, {thumb.left + 2, y}));
    // The pointer goes to the edge of the client area, left of where the thumb can go, so the
    // position has to stop at 0.
    InjectMouseMove(ClientToScreen(edit, {0, y}));
    InjectMouseUp(ClientToScreen(edit, {0, y}));
    PumpPostedMessages();
    EXPECT_EQ(GetEditView(edit).scrollX, 0) << "the thumb dragged to the left shows the start";
    // Two pixels in from the end lies on the arrow, not on the track.
    Click(edit, bar.bar.right - 2, y);  // the right arrow
    EXPECT_GT(GetEditView(edit).scrollX, 0);
    Click(edit, bar.bar.left + 2, y);
    EXPECT_EQ(GetEditView(edit).scrollX, 0);
    // The caret is an index into the text: 7 for "short" and its break plus 300 letters, so 307 at
    // the end. Scrolling by the bar moves the view alone.
    EXPECT_EQ(GetEditView(edit).caret, GetWindowText(edit).size()) << "the bar leaves the caret where it was";
}

TEST_F(WindowInput, AComboBoxDropsItsListPicksByClickAndMovesByArrows) {
    HWND dialog = ComboAboveButton(CBS_DROPDOWNLIST, {"five", "six", "seven", "eight"});
    HWND combo = GetDlgItem(dialog, 12);
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    // The combo is as tall as its box: the button below it takes its own clicks.
    RECT comboRect, buttonRect;
    GetWindowRect(combo, &comboRect);
    GetWindowRect(GetDlgItem(dialog, 1), &buttonRect);
    // Were the window as tall as the template's 80 units, it would cover the button and take its
    // clicks.
    EXPECT_LE(comboRect.bottom, buttonRect.top);
    int changes = 0;
    // Installed after the first selection was set, so the count starts with what the user does.
    Subclass(dialog, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMMAND && LOWORD(w) == 12 && HIWORD(w) == CBN_SELCHANGE)
            ++changes;
        return CallClassProc(h, m, w, l);
    });
    Click(combo, 10, 5);
    HWND list = GetComboDropList(combo);
    ASSERT_TRUE(list);
    const int row = GetListRowHeight(list);
    // The middle of the third row, which is index 2.
    Click(list, 10, 2 * row + row / 2);
    EXPECT_FALSE(GetComboDropList(combo)) << "a pick closes the list";
    EXPECT_EQ(GetListSelection(combo), 2);
    Keys({{VK_DOWN}});
    EXPECT_EQ(GetListSelection(combo), 3);
    Keys({{VK_UP}, {VK_UP}});
    EXPECT_EQ(GetListSelection(combo), 1);
    // One for the pick, one for Down and two for the Ups, as the selection goes 2, 3, 2, 1. Arrows
    // on the closed box report a change just as a pick does.
    EXPECT_EQ(changes, 4);
    // A click outside the open list closes it and picks nothing.
    Click(combo, 10, 5);
    ASSERT_TRUE(GetComboDropList(combo));
    // The selection read below is still 1, so the row the pointer had passed or the click's place
    // must not count as a pick.
    Click(GetDlgItem(dialog, 1), 3, 3);
    EXPECT_FALSE(GetComboDropList(combo));
    EXPECT_EQ(GetListSelection(combo), 1);
}

// A box with an edit field: a click on its text only takes the keys, its
// arrow drops the list. A list dropped by that click would lie over the
// button below and take the click meant for it as a pick, losing the text typed.
TEST_F(WindowInput, AComboBoxWithAnEditFieldDropsItsListOnlyFromItsArrow) {
    HWND dialog = ComboAboveButton(CBS_DROPDOWN, {"30", "40", "50", "60"});
    HWND combo = GetDlgItem(dialog, 12);
    // A text that is not among the entries, which a box with an edit field may hold.
    SetWindowText(combo, "100");
    Click(combo, 10, 5);
    EXPECT_FALSE(GetComboDropList(combo)) << "a click on the text drops no list";
    EXPECT_EQ(GetFocus(), combo);
    Keys({{VK_CONTROL, 'A'}});
    InjectText("55");
    PumpPostedMessages();
    Click(GetDlgItem(dialog, 1), 3, 3);
    EXPECT_EQ(GetWindowText(combo), "55");
    RECT client;
    GetClientRect(combo, &client);
    // The arrow sits at the right end of the box, so the place is measured from the client area's
    // right edge.
    Click(combo, client.right - 5, 5);
    EXPECT_TRUE(GetComboDropList(combo)) << "the arrow drops the list";
}

TEST_F(WindowInput, CtrlAChoosesAComboBoxsTextForTheNextKeysToReplace) {
    HWND dialog = Dialog({Item("ComboBox", 12, 5, 80, WS_TABSTOP | CBS_DROPDOWN)});
    HWND combo = GetDlgItem(dialog, 12);
    // The first case is the contrast to the others: after a plain SetFocus nothing is chosen, so
    // "s" is added to "Arial". With Ctrl+A before it the next key replaces the text, and Backspace
    // clears it instead of taking one letter.
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected;
    } cases[] = {
        {"typing goes on at the end", [] { InjectText("s"); PumpPostedMessages(); }, "Arials"},
        {"Ctrl+A then typing replaces", [] { Keys({{VK_CONTROL, 'A'}}); InjectText("Serif"); PumpPostedMessages(); }, "Serif"},
        {"Ctrl+A then Backspace empties", [] { Keys({{VK_CONTROL, 'A'}, {VK_BACK}}); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowText(combo, "Arial");
        SetFocus(combo);
        c.act();
        EXPECT_EQ(GetWindowText(combo), c.expected);
    }
}

TEST_F(WindowInput, AListBoxSelectsByClickAndKeysAndScrollsByWheel) {
    HWND dialog = Dialog({Item("ListBox", 13, 5, 40, WS_TABSTOP | WS_VSCROLL)});
    HWND box = GetDlgItem(dialog, 13);
    // Thirty rows are far more than a box 40 units high can show, so both End and the wheel have
    // something to scroll. The string passed is a temporary, good until SendMessage returns.
    for (int i = 0; i < 30; ++i)
        SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("item " + std::to_string(i)).c_str()));
    const int row = GetListRowHeight(box);
    // Two pixels into the second row, which is index 1.
    Click(box, 10, row + 2);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(GetListSelection(box), 1);
    Keys({{VK_END}});
    EXPECT_EQ(GetListSelection(box), 29);
    EXPECT_GT(GetListTopIndex(box), 0) << "the selection is scrolled into view";
    Keys({{VK_HOME}});
    EXPECT_EQ(GetListTopIndex(box), 0);
    InjectMouseWheel(ClientToScreen(box, {5, 5}), -WHEEL_DELTA);
    PumpPostedMessages();
    // One notch towards the user scrolls three rows, from 0 to 3.
    EXPECT_EQ(GetListTopIndex(box), 3);
}

TEST_F(WindowInput, ATreeSelectsByClickAndOpensAndClosesByKeys) {
    HWND dialog = Dialog({Item("SysTreeView32", 14, 5, 80, WS_TABSTOP)});
    HWND tree = GetDlgItem(dialog, 14);
    const HTREEITEM a = TreeInsertItem(tree, TVI_ROOT, "a", 1);
    TreeInsertItem(tree, TVI_ROOT, "b", 2);
    std::vector<HTREEITEM> expanding;
    // The parent fills the children as the item opens, as the folder browser does.
    Subclass(dialog, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == TVN_ITEMEXPANDING) {
            const auto* nm = reinterpret_cast<NMTREEVIEW*>(l);
            expanding.push_back(nm->itemNew);
            // The notice can come again for the same item, as it does when "+" reopens it below.
            // Filling it just when it is empty keeps a1 from appearing twice.
            if (TreeGetChildren(tree, nm->itemNew).empty())
                TreeInsertItem(tree, nm->itemNew, "a1", 3);
        }
        return CallClassProc(h, m, w, l);
    });
    // Half a row down is the middle of the first row, item a.
    Click(tree, 30, TreeGetRowHeight(tree) / 2);
    EXPECT_EQ(TreeGetSelection(tree), a);
    EXPECT_EQ(TreeVisibleRows(tree).size(), 2u);
    Keys({{VK_RIGHT}});
    // The notice comes before the item opens, so the child inserted there already counts in the
    // visible rows: two become three.
    EXPECT_EQ(expanding, std::vector<HTREEITEM>{a});
    EXPECT_EQ(TreeVisibleRows(tree).size(), 3u);
    Keys({{VK_DOWN}});
    EXPECT_EQ(TreeGetItemText(tree, TreeGetSelection(tree)), "a1");
    // The first Left goes from the child a1 up to a, the second closes a.
    Keys({{VK_LEFT}, {VK_LEFT}});
    EXPECT_EQ(TreeGetSelection(tree), a);
    EXPECT_FALSE(TreeIsExpanded(tree, a));
    // Typed as a character, "+" opens the selected item again.
    InjectText("+");
    PumpPostedMessages();
    EXPECT_TRUE(TreeIsExpanded(tree, a));
}

// Takes the painter's place while it lives and puts the previous one back when it goes. It draws
// nothing and notes the top window and the part to paint. paints is declared before previous, so
// the list already exists when the constructor hands this to SetPainter.
struct RecordingPainter : Painter {
    RecordingPainter() : previous(SetPainter(this)) {}
    ~RecordingPainter() override { SetPainter(previous); }
    void Paint(HWND top, const RECT& dirty) override { paints.push_back({top, dirty}); }
    std::vector<std::pair<HWND, RECT>> paints;
    Painter* previous;
};

TEST_F(WindowInput, InvalidatedPartsArePaintedBeforeTheLoopWaitsAndUpdateWindowPaintsAtOnce) {
    HWND dialog = Dialog({Item("Static", 10, 20, 10, 0, "Label")});
    RecordingPainter painter;
    // Works off the paint that a new dialog is due, so that later entries come from what the test
    // marks.
    PaintPendingWindows();
    ASSERT_EQ(painter.paints.size(), 1u);
    EXPECT_EQ(painter.paints[0].second.Width(), GetWindowRectInParent(dialog).Width()) << "first paint: all of it";
    HWND label = GetDlgItem(dialog, 10);
    const RECT part{2, 3, 12, 8};
    // The part is given in the label's client coordinates, while the dirty rectangle is kept for
    // the whole dialog window, frame included. The expected value is therefore the part shifted by
    // the label's origin less the window's corner.
    InvalidateRect(label, &part, true);
    const POINT origin = ClientToScreen(label, {0, 0});
    RECT window;
    GetWindowRect(dialog, &window);
    EXPECT_EQ(GetDirtyRect(dialog), (RECT{origin.x - window.left + 2, origin.y - window.top + 3,
                                          origin.x - window.left + 12, origin.y - window.top + 8}));
    WaitForWork(dialog);  // headless: paints, then nothing comes
    ASSERT_EQ(painter.paints.size(), 2u);
    // Painting clears the mark. If it stayed, the loop would paint again and again instead of
    // waiting.
    EXPECT_TRUE(GetDirtyRect(dialog).IsEmpty());
    EnableWindow(label, false);
    // Called on the label, it paints the dialog the label belongs to without waiting for the loop.
    UpdateWindow(label);
    EXPECT_EQ(painter.paints.size(), 3u) << "a disabled control repaints";
    UpdateWindow(label);
    EXPECT_EQ(painter.paints.size(), 3u) << "nothing marked, nothing painted";
}

// A caption set again to what it says (a dialog naming its page while it
// paints) marks nothing: else every paint asks for the next one.
TEST_F(WindowInput, TheSameTextAgainMarksNothing) {
    HWND dialog = Dialog({Item("Static", 10, 20, 10, 0, "Label")});
    RecordingPainter painter;
    // The first paint has to be out of the way, or its mark would hide whether the calls below add
    // one.
    PaintPendingWindows();
    ASSERT_EQ(painter.paints.size(), 1u);
    SetWindowText(dialog, GetWindowText(dialog));
    SetWindowText(GetDlgItem(dialog, 10), "Label");
    EXPECT_TRUE(GetDirtyRect(dialog).IsEmpty());
    // The other half of the rule: the comparison must not swallow a real change.
    SetWindowText(GetDlgItem(dialog, 10), "Other");
    EXPECT_FALSE(GetDirtyRect(dialog).IsEmpty()) << "a new text is drawn";
}

TEST_F(WindowInput, AnUnknownControlClassBecomesAPlaceholderAndAReport) {
    std::vector<std::string> problems;
    SetProblemSink([&](const std::string& text) { problems.push_back(text); });
    HWND dialog = Dialog({Item("NoSuchControl32", 15, 5, 20, WS_TABSTOP), Item("Edit", 11, 30, 14, WS_TABSTOP)});
    // The sink refers to the local list, so it comes off before the first ASSERT, which may leave
    // the test early.
    SetProblemSink({});
    ASSERT_TRUE(dialog);
    HWND placeholder = GetDlgItem(dialog, 15);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(GetWindowText(placeholder), "");
    // The placeholder was asked for with WS_TABSTOP and comes first, yet the focus skips it. Keys
    // must not end in a control that does nothing with them.
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 11)) << "the placeholder takes no focus";
    ASSERT_EQ(problems.size(), 1u);
    // The report names the class, which tells what is lacking.
    EXPECT_NE(problems[0].find("NoSuchControl32"), std::string::npos);
}

TEST_F(WindowInput, ALabelTooSmallForItsTextInTheFontUsedGrowsAndPushesWhatIsBelow) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // Set before the dialog is made, because the layout is worked out at creation. 144 is one
        // and a half times 96, so the font and the rounding differ between the rounds.
        SetScreenDpi(dpi);
        const std::string text = "Warning: using a lower than recommended version may result in a movie which does "
                                 "not play correctly, said twice: using a lower than recommended version.";
        // The label gets 10 units, from 5 to 15, and the button starts at 20. A label that grows
        // to two lines would run into the button unless it is moved.
        HWND dialog = Dialog({Item("Static", 10, 5, 10, 0, text.c_str()), Item("Button", 1, 20, 14, WS_TABSTOP, "OK")});
        HWND label = GetDlgItem(dialog, 10);
        TEXTMETRIC tm;
        // Measured in the label's own font, so the test holds whichever font stands in for the one
        // named.
        GetTextMetrics(reinterpret_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0)), &tm);
        const RECT r = GetWindowRectInParent(label);
        EXPECT_GE(r.Height(), 2 * tm.tmHeight) << "the text takes two lines or more at 150 dialog units";
        EXPECT_GE(GetWindowRectInParent(GetDlgItem(dialog, 1)).top, r.bottom) << "the button moved below it";
        DestroyWindow(dialog);
    }
    // The dpi belongs to the layer and not to the dialog, so it is put back for the tests that
    // follow.
    SetScreenDpi(96);
}

// The counter is atomic because the wake comes from a post made on another thread while the test's
// thread reads it.
struct WakeCounter : RecordingBackend {
    void Wake() override { ++wakes; }
    std::atomic<int> wakes{0};
};

TEST_F(WindowInput, PostsFromAnyThreadWakeTheBackEnd) {
    WakeCounter backend;
    HWND dialog = Dialog({});
    // Making the dialog may have woken the back end already, so counting starts here.
    backend.wakes = 0;
    // The join comes before the count is read, so the post is complete by then and no waiting is
    // needed. The post is one, so the wake is one.
    std::thread([&] { PostMessage(dialog, WM_APP, 0, 0); }).join();
    EXPECT_EQ(backend.wakes.load(), 1);
}

TEST_F(WindowInput, TheCaptionMovesTheWindowAndTheCloseBoxClosesIt) {
    HWND dialog = Dialog({});
    RECT before;
    GetWindowRect(dialog, &before);
    // The top inset includes the caption, so five pixels above its lower edge is on the caption,
    // and 30 from the left stays away from the close box at the right.
    const POINT onCaption{before.left + 30, before.top + GetNonClientInsets(dialog).top - 5};
    // Nothing is pumped before the rectangle is read: the drag has taken effect by the time these
    // calls return.
    InjectMouseDown(onCaption);
    InjectMouseMove({onCaption.x + 40, onCaption.y + 25});
    InjectMouseUp({onCaption.x + 40, onCaption.y + 25});
    RECT after;
    GetWindowRect(dialog, &after);
    EXPECT_EQ(after.left, before.left + 40);
    EXPECT_EQ(after.top, before.top + 25);
    const RECT close = GetCloseBoxRect(dialog);
    ASSERT_FALSE(close.IsEmpty());
    int closes = 0;
    Subclass(dialog, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_CLOSE)
            ++closes;
        return CallClassProc(h, m, w, l);
    });
    // The box is given relative to the window's corner, so the corner after the move has to be
    // added. The one read before would miss by 40 and 25.
    const POINT onClose{after.left + (close.left + close.right) / 2, after.top + (close.top + close.bottom) / 2};
    InjectMouseDown(onClose);
    InjectMouseUp(onClose);
    PumpPostedMessages();
    EXPECT_EQ(closes, 1);
}

// A sizable frame with a maximise box: the box and a double click on the
// caption maximise it to the work area and restore it where it was; each
// size reaches the window as WM_SIZE with its kind; Escape ends a box of one button.
TEST_F(WindowInput, TheMaximiseBoxAndACaptionDoubleClickMaximiseAndRestore) {
    RegisterWindowClass("MaxFrame", DefWindowProc);
    const RECT work{0, 0, 1000, 700};
    SetWorkArea(&work);
    CreateParams p;
    p.className = "MaxFrame";
    p.text = "Frame";
    p.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_VISIBLE;
    p.rect = RECT{100, 80, 500, 380};
    HWND frame = CreateWindowEx(p);
    ASSERT_NE(frame, nullptr);
    // The procedure goes on after creation, so the list holds the sizes caused by the clicks below
    // and not the first one.
    std::vector<unsigned> sizes;
    Subclass(frame, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_SIZE)
            sizes.push_back(static_cast<unsigned>(w));
        return CallClassProc(h, m, w, l);
    });
    const RECT box = GetMaxBoxRect(frame);
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_LT(box.right, GetCloseBoxRect(frame).left);
    // Turns the middle of a rectangle given relative to the window into a screen point. The
    // window's place is read anew per call because maximising and restoring move it.
    const auto at = [&](const RECT& r) {
        RECT w;
        GetWindowRect(frame, &w);
        return POINT{w.left + (r.left + r.right) / 2, w.top + (r.top + r.bottom) / 2};
    };
    // The hit test takes screen coordinates, packed into one parameter.
    EXPECT_EQ(SendMessage(frame, WM_NCHITTEST, 0, MAKELPARAM(at(box).x, at(box).y)), HTMAXBUTTON);
    InjectMouseDown(at(box));
    InjectMouseUp(at(box));
    PumpPostedMessages();
    RECT r;
    GetWindowRect(frame, &r);
    EXPECT_TRUE(IsZoomed(frame));
    // The outer rectangle matches the work area exactly.
    EXPECT_EQ(r, work);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), SIZE_MAXIMIZED);
    // The place to return to is what the window had before the click, kept while it is maximised.
    EXPECT_EQ(GetRestoreRect(frame), (RECT{100, 80, 500, 380}));
    // A maximised window does not move by its caption.
    const POINT onCaption{r.left + 60, r.top + GetNonClientInsets(frame).top - 5};
    // The same kind of drag that moves a restored window, by 40 and 25.
    InjectMouseDown(onCaption);
    InjectMouseMove({onCaption.x + 40, onCaption.y + 25});
    InjectMouseUp({onCaption.x + 40, onCaption.y + 25});
    GetWindowRect(frame, &r);
    EXPECT_EQ(r, work);
    // The box again restores; a double click on the caption maximises.
    InjectMouseDown(at(GetMaxBoxRect(frame)));
    // The point is worked out again for the release, while the window is still where the press
    // found it.
    InjectMouseUp(at(GetMaxBoxRect(frame)));
    PumpPostedMessages();
    GetWindowRect(frame, &r);
    EXPECT_FALSE(IsZoomed(frame));
    EXPECT_EQ(r, (RECT{100, 80, 500, 380}));
    EXPECT_EQ(sizes.back(), SIZE_RESTORED);
    // Taken while the frame is restored. The same point serves in the last part, after the frame
    // has come back to this place.
    const POINT caption{r.left + 60, r.top + GetNonClientInsets(frame).top - 5};
    for (int k = 0; k < 2; ++k) {
        // Two quick presses at one point make a double click.
        InjectMouseDown(caption);
        InjectMouseUp(caption);
    }
    PumpPostedMessages();
    EXPECT_TRUE(IsZoomed(frame));
    // Without a maximise box neither happens.
    SetStyle(frame, GetStyle(frame) & ~static_cast<std::uint32_t>(WS_MAXIMIZEBOX));
    // Back to the old rectangle, so the point on the caption is valid again. The frame is restored
    // although its maximise box is gone.
    ShowWindow(frame, SW_RESTORE);
    EXPECT_TRUE(GetMaxBoxRect(frame).IsEmpty());
    for (int k = 0; k < 2; ++k) {
        InjectMouseDown(caption);
        InjectMouseUp(caption);
    }
    PumpPostedMessages();
    // The double click depends on the same style as the box, so it now leaves the frame as it is.
    EXPECT_FALSE(IsZoomed(frame));
    // The work area was set for the whole layer; clearing it keeps later tests from inheriting
    // 1000 by 700.
    SetWorkArea(nullptr);
}

}  // namespace
