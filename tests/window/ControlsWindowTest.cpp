// The common controls on a real X server (the fixture's Xvfb), used with a
// real pointer and keyboard through xdotool: the multi-selection tree's
// table of clicks and keys, slider drags in the colour adjustment dialog,
// and clicks on the hexagon picker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../controls/TreeSelectionCases.h"
#include "colordialogs.h"
#include "display/SdlDisplay.h"
#include "editing/dialogs/ColorDlgs.h"
#include "platform/ui/DialogDriver.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/controls/ColorMath.h"
#include "ui/controls/ColorAdjust.h"
#include "ui/controls/XColorHexagonCtrl.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "objectlist/gradient/GradientStrip.h"
#include "model/gradient/Gradient.h"
#include "objectlist/gradient/MultiSlider.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ToolPaletteHost.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/controls/ListBoxes.h"
#include "ui/Bitmaps.h"

using namespace platform;

namespace {

// Each test gets its own connection to the X server and gives it back afterwards. Input comes from
// a separate xdotool process, while the windows live on the test's own thread, so nothing is
// handled until the message loop runs. The helpers therefore pair the input with a run of the
// loop, and a test may check the result as soon as Xdotool returns.
class RealControls : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(PELLWICK_XVFB_DIR "/display");
        std::string name;
        // A file that is absent or empty fails the read and skips the test. A skip in SetUp keeps
        // the test body from running, but TearDown still runs.
        if (!(file >> name))
            GTEST_SKIP() << "no X server for the window tests (Debian package xvfb)";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing (Debian package xdotool)";
        // This must come before Open, which is given no display name. The xdotool children inherit
        // the variable too, so the pointer and the windows meet on one server, whatever DISPLAY
        // held before.
        setenv("DISPLAY", name.c_str(), 1);
        std::string error;
        screen_ = display::SdlDisplay::Open(&error);
        ASSERT_TRUE(screen_) << error;
        // Clicks of a case on one spot are separate clicks.
        SetDoubleClickTime(1);
    }
    // The window layer is reset while the connection is still open. After a skip or a failed Open,
    // screen_ is empty and its reset does nothing.
    void TearDown() override {
        ResetWindowLayer();
        screen_.reset();
    }

    // Lets the loop take what the server sent and paint, until three turns
    // in a row bring nothing but timers (the input of a click comes over
    // several turns); `dialog` gets its dialog keys as a modal loop gives them.
    static void Settle(HWND dialog = nullptr) {
        // A turn that handles something other than a timer sets the count back to zero. A click
        // handled in turn 1 with nothing after it ends the loop after turn 4. The limit of 200
        // turns ends it even when a window keeps sending itself messages.
        for (int quiet = 0, turn = 0; quiet < 3 && turn < 200; ++turn) {
            HWND any = GetActiveWindow();
            // The short timer gives the wait something to wake for when no input is coming. It is
            // set afresh in each turn, since dispatching can change the active window, and `any`
            // keeps the handle so that the same window's timer is killed below.
            if (any)
                SetTimer(any, 77, 15);
            WaitForWork(nullptr);
            MSG msg;
            bool handled = false;
            while (PeekMessage(&msg, true)) {
                handled = handled || msg.message != WM_TIMER;
                // The order matters: the dialog gets its keys first, then the pretranslate walk,
                // and only a message that neither of them took is dispatched. Without a `dialog`,
                // Tab and Enter are not treated as dialog keys here.
                if (!(dialog && IsDialogMessage(dialog, msg)) && !ui::CWnd::WalkPreTranslateTree(nullptr, &msg))
                    DispatchMessage(msg);
            }
            if (any)
                KillTimer(any, 77);
            quiet = handled ? 0 : quiet + 1;
        }
    }
    // The shell call waits for xdotool to finish, then the loop runs without a dialog. A test that
    // needs Tab or Enter as a dialog key calls std::system itself and then Settle with the dialog.
    // The assertion leaves only this helper, so after a failed command the test body goes on.
    static void Xdotool(const std::string& args) {
        ASSERT_EQ(std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()), 0) << args;
        Settle();
    }
    // Gives "x y" as xdotool's mousemove takes it. The numbers are screen coordinates, so points
    // inside a control go through ClientToScreen first.
    static std::string At(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    std::unique_ptr<display::SdlDisplay> screen_;
};

// Lets the shared tree cases act through the real pointer and keyboard. It only sends the input;
// the loop that takes it in is run by the callback handed to RunCases beside it.
class XdotoolInput : public tree_cases::Input {
public:
    void Click(POINT p, const std::string& modifier) override {
        const std::string at = "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y);
        if (modifier.empty())
            Run(at + " click 1");
        else
            Run(at + " keydown " + modifier + " click 1 keyup " + modifier);
    }
    // The drag is sent in three commands, with a stop halfway down, so the pointer moves with the
    // button held before it reaches the place of release. From (50, 40) to (60, 100) the pointer
    // goes by (50, 70): x changes only in the last move.
    void Drag(POINT from, POINT to) override {
        Run("mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1");
        Run("mousemove " + std::to_string(from.x) + " " + std::to_string((from.y + to.y) / 2));
        Run("mousemove " + std::to_string(to.x) + " " + std::to_string(to.y) + " mouseup 1");
    }
    void Key(const std::string& key) override { Run("key " + key); }

private:
    // Like the fixture's Xdotool, but it doesn't run the loop.
    static void Run(const std::string& args) {
        ASSERT_EQ(std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()), 0) << args;
    }
};

}  // namespace

TEST_F(RealControls, MultiSelectionTreeTakesClicksModifiersArrowsAndDrags) {
    tree_cases::TreeWindow window;
    ASSERT_TRUE(window.Open(60, 60));
    Settle();
    XdotoolInput input;
    // Settle has a parameter with a default, which a plain function pointer would lose; the lambda
    // gives a call without arguments.
    tree_cases::RunCases(window, input, [] { Settle(); });
}

TEST_F(RealControls, ColourSlidersDraggedKeepBothGroupsInStep) {
    ui::CFillPageValues page;
    // The three texts and the colour given to the dialog agree: red 0, green 0, blue 1.
    page.m_Text[0] = "0", page.m_Text[1] = "0", page.m_Text[2] = "1";
    ui::CColorAdjust adjust(IDD_COLOR_ADJUST, &page, nullptr, ui::RGB(0, 0, 1), 0, 40, 250);
    ASSERT_TRUE(adjust.Create(IDD_COLOR_ADJUST));
    adjust.ShowWindow(SW_SHOW);
    Settle();
    HWND red = GetDlgItem(adjust.m_hWnd, IDC_RED_SLIDER);
    // Both rectangles are in the slider's client coordinates. They are read once, before the drag
    // moves the thumb.
    const RECT thumb = GetTrackbarThumbRect(red), channel = GetTrackbarChannelRect(red);
    const POINT from = ClientToScreen(red, POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2});
    // The goal lies 30 pixels beyond the channel's right end, so the result doesn't hang on where
    // exactly the thumb was gripped or on rounding.
    const POINT to = ClientToScreen(red, POINT{channel.right + 30, (thumb.top + thumb.bottom) / 2});
    Xdotool("mousemove " + At(from) + " mousedown 1");
    Xdotool("mousemove " + At(POINT{(from.x + to.x) / 2, from.y}));
    Xdotool("mousemove " + At(to) + " mouseup 1");
    // Past the end the thumb stays at the end: red 255, and the HSL group follows.
    EXPECT_EQ(SendMessage(red, TBM_GETPOS), 255);
    EXPECT_EQ(page.m_Text[ui::CFillPageLink::kRed], "255");
    // With red 255, green 0 and blue 1 the hue lies just short of a full turn: 360 - 60 / 254 is
    // about 359.8, which reads as 359 and not as 0.
    EXPECT_EQ(SendMessage(GetDlgItem(adjust.m_hWnd, IDC_HUE_SLIDER), TBM_GETPOS), 359);
    EXPECT_EQ(SendMessage(GetDlgItem(adjust.m_hWnd, IDC_LIGHTNESS_SLIDER), TBM_GETPOS), 255);
    // The keyboard on the focused slider: one step left on the hue, then back.
    HWND hue = GetDlgItem(adjust.m_hWnd, IDC_HUE_SLIDER);
    const RECT hueThumb = GetTrackbarThumbRect(hue);
    // The press lands on the middle of the thumb, so it gives the slider the focus without paging
    // the value.
    Xdotool("mousemove " + At(ClientToScreen(hue, POINT{(hueThumb.left + hueThumb.right) / 2, 4})) +
            " click 1");
    Xdotool("key Left Right");
    // Left and Right end on hue 359 again, but the colour is now worked out from the whole degree.
    // One degree short of red mixes in 1/60 of 255, which is 4.25, so blue becomes 4 and not the 1
    // it started with.
    EXPECT_EQ(page.m_Text[ui::CFillPageLink::kBlue], "4");
    EXPECT_EQ(SendMessage(GetDlgItem(adjust.m_hWnd, IDC_BLUE_SLIDER), TBM_GETPOS), 4);
}

TEST_F(RealControls, HexagonPickerReportsTheCellsClicked) {
    std::vector<COLORREF> changes;
    CreateParams p;
    p.className = "#32770";
    p.text = "Colours";
    p.style = WS_POPUP | WS_CAPTION;
    p.rect = RECT{80, 80, 320, 360};
    // Notes the colour that comes with each change message and passes everything on to the class
    // procedure. It holds `changes` by reference, so the vector is declared ahead of it.
    p.proc = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == ui::CXColorHexagonCtrl::SelChangeMessage())
            changes.push_back(static_cast<COLORREF>(w));
        return CallClassProc(h, m, w, l);
    };
    HWND parent = CreateWindowEx(p);
    ui::CXColorHexagonCtrl picker;
    ASSERT_TRUE(picker.Create(nullptr, WS_VISIBLE | WS_TABSTOP, RECT{8, 8, 200, 220}, parent, 6251,
                              ui::CXColorHexagonCtrl::kNone, 0));
    ShowWindow(parent, SW_SHOW);
    Settle();
    ASSERT_TRUE(picker.m_bBuilt);
    // A cell's X and Y are in the picker's client coordinates; 7 pixels further in both directions
    // is a point inside the cell.
    auto centre = [&](int i) {
        const auto* c = picker.GetCell(i);
        return ClientToScreen(picker.m_hWnd, POINT{c->X + 7, c->Y + 7});
    };
    Xdotool("mousemove " + At(centre(63)) + " click 1");
    Xdotool("mousemove " + At(centre(140)) + " click 1");
    Xdotool("key Right");
    // The whole list is compared, so a repeated, missing or misplaced message fails too. The Right
    // key starts from the cell clicked last and goes from 140 to 141, which works only because the
    // click gave the picker the focus.
    EXPECT_EQ(changes, (std::vector<COLORREF>{ui::RGB(255, 255, 255), picker.GetCell(140)->Color,
                                              picker.GetCell(141)->Color}));
    EXPECT_EQ(GetFocus(), picker.m_hWnd);
}

namespace {

// Which tree items carry instance names, and which names the document uses.
class RenameHost : public ui::CTreeRenameHost {
public:
    // One switch answers for whatever item is asked about; a case sets it before its clicks.
    bool GetNamedObject(CTreeItem&) override { return named; }
    bool IsInstanceNameUsed(const std::string& name) override { return name == "taken"; }
    // Each call is kept as "old>new". An object that had no name before shows an empty left side,
    // as in ">Hero".
    void RenameInstanceReferences(const std::string& oldName, const std::string& newName) override {
        renames.push_back(oldName + ">" + newName);
    }
    bool named = false;
    std::vector<std::string> renames;
};

}  // namespace

// Renaming in the tree: a click on the caret item's label opens the editor;
// Enter keeps the text when the rules allow it, Escape never does.
TEST_F(RealControls, TreeLabelsAreRenamedByTheRules) {
    tree_cases::TreeWindow window;
    ASSERT_TRUE(window.Open(60, 60));
    Settle();
    ui::CShapeTreeCtrl& tree = window.Dialog().m_Tree;
    RenameHost host;
    // The host is registered by address and lives on this test's stack, so the registration is
    // cleared at the end of the test.
    ui::SetTreeRenameHost(&host);
    platform::ScopedMessageRecorder messages;
    struct Case {
        const char* item;
        bool named;
        const char* typed;
        const char* end;  // "Return" or "Escape"
        const char* label;  // the item's text afterwards
        const char* message;  // "" for none
        const char* rename;  // "" for none
    } cases[] = {
        {"b", false, "Box one", "Return", "Box one", "", ""},
        {"c", false, "Gone", "Escape", "c", "", ""},
        {"d", true, "9lives", "Return", "d", "Name must contain no spaces and begin with a character (a-z or A-Z).", ""},
        {"d", true, "my box", "Return", "d", "Name must contain no spaces and begin with a character (a-z or A-Z).", ""},
        {"d", true, "taken", "Return", "d", "Name is already in use.", ""},
        {"d", true, "Hero", "Return", "Hero", "", ">Hero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.typed);
        // Filling the tree again brings back the first labels, so each case finds its item by the
        // same text whatever the case before it renamed.
        window.Fill();
        Settle();
        host.named = c.named;
        host.renames.clear();
        messages.shown.clear();
        // The first click makes the item the caret, the second one, on the caret's label, opens
        // the editor. The double click time of 1 ms set by the fixture keeps the two from counting
        // as a double click.
        Xdotool("mousemove " + At(window.Centre(c.item)) + " click 1");
        Xdotool("mousemove " + At(window.Centre(c.item)) + " click 1");
        ASSERT_TRUE(tree.IsEditingLabel());
        EXPECT_EQ(GetFocus(), tree.GetEditControl());
        Xdotool("key ctrl+a BackSpace");
        // The single quotes are for the shell and keep "Box one" as one argument. A typed text
        // with an apostrophe in it would end the quoting early.
        Xdotool(std::string("type '") + c.typed + "'");
        Xdotool(std::string("key ") + c.end);
        EXPECT_FALSE(tree.IsEditingLabel());
        // Selected gives the labels of the selected items, so this one check covers both the text
        // left on the item and the selection staying on it.
        EXPECT_EQ(window.Selected(), std::set<std::string>{c.label});
        if (*c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        EXPECT_EQ(host.renames, *c.rename ? std::vector<std::string>{c.rename} : std::vector<std::string>{});
    }
    // The first root item is never renamed.
    window.Fill();
    Settle();
    Xdotool("mousemove " + At(window.Centre("Objects")) + " click 1");
    Xdotool("mousemove " + At(window.Centre("Objects")) + " click 1");
    EXPECT_FALSE(tree.IsEditingLabel());
    ui::SetTreeRenameHost(nullptr);
}

namespace {

// The gradient page as the bar and the strip see it.
class GradientPage : public objectlist::CGradientPageLink {
public:
    objectlist::CMarkerList& Markers() override { return list; }
    int GetMode() const override { return mode; }
    void SetMode(int m) override { mode = m; }
    void ShowSelectedMarker() override { ++shown; }
    void RepaintPreview() override {
        ++previews;
        if (strip)
            InvalidateRect(strip, nullptr, false);
    }
    void SetPositionText(const std::string& text) override { position = text; }
    objectlist::CMarkerList list;
    HWND strip = nullptr;
    int mode = 0, shown = 0, previews = 0;
    std::string position;
};

}  // namespace

// Each thumb of the gradient bar dragged with the real pointer moves alone
// and tells its page; an armed click adds a stop; the strip repaints.
TEST_F(RealControls, GradientBarThumbsDragOneAtATime) {
    CreateParams p;
    p.className = "#32770";
    p.text = "Gradient";
    p.style = WS_POPUP | WS_CAPTION;
    p.rect = RECT{120, 120, 460, 260};
    HWND parent = CreateWindowEx(p);
    ui::CWnd frame;
    // The frame object is put on a window that already exists, to serve as parent of the two
    // controls. It is detached again at the end, before the object goes out of scope.
    frame.Attach(parent);
    GradientPage page;
    // Red, green and blue stops at the start, the middle and the end. The list takes over
    // ownership of each.
    for (auto [pos, color] : {std::pair{0.0f, ui::RGB(255, 0, 0)}, std::pair{0.5f, ui::RGB(0, 255, 0)},
                              std::pair{1.0f, ui::RGB(0, 0, 255)}}) {
        auto m = std::make_unique<objectlist::CMarker>();
        m->m_fPos = pos;
        m->m_crColor = color;
        page.list.AddMarker(std::move(m));
    }
    objectlist::CMultiSlider bar;
    bar.m_pGradientPage = &page;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, RECT{10, 10, 310, 50}, &frame, 1200));
    objectlist::CGradientStrip strip;
    strip.SetMarkers(&bar);
    ASSERT_TRUE(strip.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 60, 310, 80}, &frame, 1201));
    page.strip = strip.m_hWnd;
    ShowWindow(parent, SW_SHOW);
    Settle();
    ASSERT_TRUE(bar.m_bLaidOut);
    const int y = bar.m_rcThumb.top + 4;
    // Turns a stop's position from 0 to 1 into a client x on the track. On a track from 20 to 280,
    // 0.3 gives 20 + 0.3 * 260 = 98.
    auto x = [&](double pos) { return static_cast<int>(bar.m_rcTrack.left + pos * (bar.m_rcTrack.right - bar.m_rcTrack.left)); };
    auto drag = [&](double from, double to) {
        Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(from), y})) + " mousedown 1");
        Xdotool("mousemove " + At(ClientToScreen(bar, POINT{(x(from) + x(to)) / 2, y})));
        Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(to), y})) + " mouseup 1");
    };
    struct Case {
        double from, to;
        std::vector<double> after;
        int selected;
    } cases[] = {
        {0.5, 0.3, {0.0, 0.3, 1.0}, 1},
        {0.0, 0.1, {0.1, 0.3, 1.0}, 0},
        {1.0, 0.8, {0.1, 0.3, 0.8}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const int previews = page.previews;
        drag(c.from, c.to);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(page.list.GetMarker(i)->m_fPos, c.after[static_cast<size_t>(i)], 0.01);
        EXPECT_EQ(bar.m_nSelected, c.selected);
        // Only growth is asked for, since the number of repaints depends on how many moves of the
        // pointer arrive.
        EXPECT_GT(page.previews, previews);
    }
    // The text tells of the thumb moved last. Only the first three characters are compared,
    // because the digits after them depend on the pixel hit.
    EXPECT_EQ(page.position.substr(0, 3), "0.8");
    // The strip shows the stops' colours at their places.
    CDibSurface shot;
    ASSERT_TRUE(ui::PaintWindow(parent, shot));
    RECT sr = GetWindowRectInParent(strip);
    // The picture includes the parent's frame, while the strip's rectangle is counted from the
    // client area. The left inset is added to both left and right because the rectangle is moved,
    // not shrunk.
    const RECT frameInsets = GetNonClientInsets(parent);
    sr.left += frameInsets.left, sr.right += frameInsets.left, sr.top += frameInsets.top;
    // The outer stops are now at 0.1 and 0.8. Two pixels from the left edge lies before the first
    // stop and two from the right edge after the last, so the pure end colours are expected there,
    // with no mixing.
    EXPECT_EQ(shot.GetPixel(sr.left + 2, sr.top + 5), ui::RGB(255, 0, 0));
    EXPECT_EQ(shot.GetPixel(sr.right - 2, sr.top + 5), ui::RGB(0, 0, 255));
    // Armed, a click between two stops adds a black one there.
    page.mode = objectlist::CGradientPageLink::kAddMarkerMode;
    Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(0.55), y})) + " click 1");
    // The stops are kept in order of position: 0.1, 0.3, 0.55, 0.8. The new one therefore has
    // index 2 and is the selected one. The mode is back at 0 afterwards, so one arming is good for
    // one stop.
    ASSERT_EQ(page.list.GetMarkerCount(), 4);
    EXPECT_EQ(bar.m_nSelected, 2);
    EXPECT_EQ(page.list.GetMarker(2)->m_crColor, ui::RGB(0, 0, 0));
    EXPECT_EQ(page.mode, 0);
    frame.Detach();
}

// The fill window's gradient page used with the real pointer: "+" then a
// click on the bar adds a stop, its thumb dragged moves it, and the delete
// button takes the chosen stop away once the question is answered Yes.
TEST_F(RealControls, GradientPageAddsMovesAndDeletesStopsByMouse) {
    DialogDriver answers;
    editing::CFillBodyDlg dialog(ui::RGB(0, 0, 0), 0, nullptr, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_SHAPE_FILL, nullptr));
    dialog.ShowWindow(SW_SHOW);
    Settle();
    auto clickOn = [&](HWND control, POINT at) { Xdotool("mousemove " + At(ClientToScreen(control, at)) + " click 1"); };
    // A client rectangle starts at 0, 0, so half of right and bottom is the centre, in the
    // control's own coordinates as clickOn takes them.
    auto middle = [](HWND control) {
        RECT r{};
        GetClientRect(control, &r);
        return POINT{r.right / 2, r.bottom / 2};
    };
    const HWND gradient = GetDlgItem(dialog.m_hWnd, IDC_FILL_GRADIENT);
    clickOn(gradient, POINT{5, middle(gradient).y});
    // The page pointer is read through from here on, so the test stops if the click on the
    // gradient choice didn't make the page.
    ASSERT_NE(dialog.m_pGradientPage, nullptr);
    Settle();
    objectlist::CMultiSlider& bar = dialog.m_pGradientPage->m_Slider;
    ASSERT_EQ(dialog.GetMarkerCount(), 2);
    ASSERT_TRUE(bar.m_bLaidOut);
    const int y = bar.m_rcThumb.top + 4;
    auto x = [&](double pos) { return static_cast<int>(bar.m_rcTrack.left + pos * (bar.m_rcTrack.right - bar.m_rcTrack.left)); };

    const HWND add = GetDlgItem(dialog.m_pGradientPage->m_hWnd, IDC_GRADIENT_ADD);
    clickOn(add, middle(add));
    // The add button only arms the bar; it is the second click, on the bar at 0.4, that places the
    // stop between the two at 0 and 1, which gives it index 1.
    clickOn(bar.m_hWnd, POINT{x(0.4), y});
    ASSERT_EQ(dialog.GetMarkerCount(), 3);
    EXPECT_NEAR(dialog.GetMarker(1)->m_fPos, 0.4, 0.02);
    EXPECT_EQ(bar.m_nSelected, 1);

    // The drag starts where the stop was just placed and goes by 0.55 to 0.7. The two outer stops
    // are checked with a much tighter tolerance, since they must not move at all.
    Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(0.4), y})) + " mousedown 1");
    Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(0.55), y})));
    Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(0.7), y})) + " mouseup 1");
    EXPECT_NEAR(dialog.GetMarker(1)->m_fPos, 0.7, 0.02);
    EXPECT_NEAR(dialog.GetMarker(0)->m_fPos, 0.0, 0.001);
    EXPECT_NEAR(dialog.GetMarker(2)->m_fPos, 1.0, 0.001);

    // The selected stop made fully transparent by its box: the strip shows
    // it lightened, the swatch hatched in the stop's own colour.
    const HWND page = dialog.m_pGradientPage->m_hWnd;
    clickOn(GetDlgItem(page, IDC_FILL_TRANSPARENCY), middle(GetDlgItem(page, IDC_FILL_TRANSPARENCY)));
    Xdotool("key ctrl+a BackSpace");
    Xdotool("type 100");
    Settle();
    ASSERT_EQ(dialog.GetMarker(1)->m_nTransparency, 100);
    const COLORREF pure = dialog.GetMarker(1)->m_crColor;
    // The value 100 in the box goes with the full amount, 255, in the blend. The expected colour
    // is worked out from the stop's own colour, which the box leaves as it was.
    const COLORREF lightened = ui::MakeColor(ui::BlendTowardWhite(ui::GetRValue(pure), 255),
                                             ui::BlendTowardWhite(ui::GetGValue(pure), 255),
                                             ui::BlendTowardWhite(ui::GetBValue(pure), 255));
    CDibSurface shot;
    ASSERT_TRUE(ui::PaintWindow(dialog.m_hWnd, shot));
    const HWND strip = GetDlgItem(page, IDC_GRADIENT_STRIP), swatch = GetDlgItem(page, IDC_GRADIENT_SWATCH);
    RECT sr{}, wr{}, dr{};
    GetWindowRect(strip, &sr);
    GetWindowRect(swatch, &wr);
    GetWindowRect(dialog.m_hWnd, &dr);
    // The picture covers the whole dialog with its frame, so taking away the dialog's window
    // corner turns screen points into picture points and no insets are needed. A strip 200 pixels
    // wide is looked at 140 pixels in, where the stop at 0.7 stands.
    const POINT at{sr.left - dr.left + static_cast<int>(0.7 * (sr.right - sr.left)), sr.top - dr.top + 3};
    EXPECT_EQ(shot.GetPixel(at.x, at.y), lightened) << "the strip at the transparent stop";
    const int hatchRow = wr.top - dr.top + 12, bodyRow = wr.top - dr.top + 7, mid = (wr.left + wr.right) / 2 - dr.left;
    int hatched = 0;
    // Counts the pixels of one row that have the pure colour, leaving out 3 at each side for the
    // border. More than half the width must match, which a few stray pixels can't reach.
    for (int x = wr.left - dr.left + 3; x < wr.right - dr.left - 3; ++x)
        hatched += shot.GetPixel(x, hatchRow) == pure;
    EXPECT_GT(hatched, (wr.right - wr.left) / 2) << "a hatch line 10 pixels down in the pure colour";
    EXPECT_EQ(shot.GetPixel(mid + 1, bodyRow), lightened) << "the swatch's body lightened";

    // The answer is prepared before the click, because the question comes up while that click is
    // still being handled.
    answers.ExpectMessage("delete the selected color pointer", IDYES);
    const HWND remove = GetDlgItem(dialog.m_pGradientPage->m_hWnd, IDC_GRADIENT_DELETE);
    clickOn(remove, middle(remove));
    ASSERT_EQ(dialog.GetMarkerCount(), 2);
    // Index 1 is the end stop again, which shows that the middle one was taken and not a
    // neighbour.
    EXPECT_NEAR(dialog.GetMarker(1)->m_fPos, 1.0, 0.001);
    // Two stops are the least: the button then asks nothing and keeps them.
    clickOn(remove, middle(remove));
    EXPECT_EQ(dialog.GetMarkerCount(), 2);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(answers.Failures().empty()) << answers.Failures().front();
    dialog.DestroyWindow();
}

// A gradient bevel's chooser keeps its middle stop, a gradient glow's its
// first: a drag is refused with a message shown the first time only.
TEST_F(RealControls, FilterGradientChooserKeepsItsFixedStop) {
    const struct {
        editing::FixedStop fixed;
        int stop;
    } cases[] = {{editing::FixedStop::kMiddle, 1}, {editing::FixedStop::kFirst, 0}};
    for (const auto& c : cases) {
        CGradient gradient;
        for (float pos : {0.0f, 0.5f, 1.0f}) {
            auto band = std::make_unique<CGradientBand>();
            band->m_Position = pos;
            gradient.AddBand(std::move(band));
        }
        DialogDriver answers;
        // One answer is prepared for two drags. Each case has its own dialog and expects the
        // message again, so "the first time" counts for one dialog and not for the whole run.
        answers.ExpectMessage("Transparency or position can't be changed.", IDOK);
        editing::CBasicGradientNoTransDlg dialog(&gradient, nullptr, nullptr, c.fixed);
        ASSERT_TRUE(dialog.Create(IDD_COLOR_OPTION, nullptr));
        dialog.ShowWindow(SW_SHOW);
        Settle();
        ASSERT_NE(dialog.m_pGradientPage, nullptr);
        objectlist::CMultiSlider& bar = dialog.m_pGradientPage->m_Slider;
        ASSERT_EQ(dialog.GetMarkerCount(), 3);
        const float before = dialog.GetMarker(c.stop)->m_fPos;
        const int y = bar.m_rcThumb.top + 4;
        auto x = [&](double pos) { return static_cast<int>(bar.m_rcTrack.left + pos * (bar.m_rcTrack.right - bar.m_rcTrack.left)); };
        // Both drags begin at the same place, since the stop must not have moved. For the middle
        // stop the pointer goes from 0.5 by 0.6 to 0.7, for the first from 0 by 0.1 to 0.2.
        for (int drag = 0; drag < 2; ++drag) {
            Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(before), y})) + " mousedown 1");
            Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(before + 0.1), y})));
            Xdotool("mousemove " + At(ClientToScreen(bar, POINT{x(before + 0.2), y})) + " mouseup 1");
        }
        // Compared exactly, without a tolerance: a refused drag must not write the position back
        // at all, not even rounded to a pixel.
        EXPECT_EQ(dialog.GetMarker(c.stop)->m_fPos, before) << "stop " << c.stop;
        EXPECT_EQ(answers.messages.size(), 1u) << "stop " << c.stop;
        EXPECT_TRUE(answers.Failures().empty()) << "stop " << c.stop;
        dialog.DestroyWindow();
    }
}

// A palette tool button: a quick click posts its command, a held press
// opens its drawer and posts nothing.
TEST_F(RealControls, ToolButtonClickAndLongPress) {
    std::vector<int> commands;
    CreateParams p;
    p.className = "#32770";
    p.text = "Tools";
    p.style = WS_POPUP | WS_CAPTION;
    p.rect = RECT{140, 140, 260, 220};
    // Counts only commands whose low word is 777, the button's m_CommandId. The control itself has
    // id 5, so a notification under the control's own id isn't mistaken for the tool's command.
    p.proc = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_COMMAND && LOWORD(w) == 777)
            commands.push_back(777);
        return CallClassProc(h, m, w, l);
    };
    HWND parent = CreateWindowEx(p);
    ui::CWnd frame;
    frame.Attach(parent);
    struct Host : ui::CToolPaletteHost {
        void OpenTransformDrawer() override { ++drawers; }
        int drawers = 0;
    } host;
    ui::SetToolPaletteHost(&host);
    ui::CTransformBtn button;
    ASSERT_TRUE(button.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 42, 42}, &frame, 5));
    button.m_CommandId = 777;
    ShowWindow(parent, SW_SHOW);
    Settle();
    const POINT at = ClientToScreen(button, POINT{8, 8});
    Xdotool("mousemove " + At(at) + " click 1");
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(host.drawers, 0);
    // The pointer still rests on the button after the click, so it stays hot. The long press below
    // relies on this and presses without moving.
    EXPECT_EQ(button.m_bHot, 1);
    Xdotool("mousedown 1");
    // The hold time has to pass while the loop runs. Settle handles timers but doesn't stay for
    // them, so it is called up to ten times, until the drawer has opened.
    for (int i = 0; i < 10 && !host.drawers; ++i)
        Settle();
    Xdotool("mouseup 1");
    EXPECT_EQ(host.drawers, 1);
    // Still the one command from the quick click: letting go after a long press must not count as
    // a click.
    EXPECT_EQ(commands.size(), 1u);
    ui::SetToolPaletteHost(nullptr);
    frame.Detach();
}

// A tool tip comes up after the pointer rests on a tool, shows the tool's
// text on the screen, and goes with a click.
TEST_F(RealControls, ToolTipAppearsOverAToolAndGoesWithAClick) {
    ui::CShapesDlg dialog(nullptr);
    dialog.m_bRememberSize = 0;
    ASSERT_TRUE(dialog.Create(IDD_SHAPES));
    SetWindowPos(dialog.m_hWnd, nullptr, 300, 100, 240, 320, SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOW);
    Settle();
    HWND cut = GetDlgItem(dialog.m_hWnd, IDC_SHAPE_CUT);
    HWND tip = dialog.m_ToolTips.GetTipWindow();
    ASSERT_TRUE(tip);
    RECT r;
    GetWindowRect(cut, &r);
    // Two moves, both inside the tool, put the pointer over it and then let it rest there. No
    // button is pressed, as a click is what takes the tip away.
    Xdotool("mousemove " + At(POINT{r.left + 3, r.top + 3}));
    Xdotool("mousemove " + At(POINT{r.left + 5, r.top + 5}));
    EXPECT_FALSE(IsWindowVisible(tip)) << "no tip before the delay";
    for (int i = 0; i < 40 && !IsWindowVisible(tip); ++i)
        Settle();
    ASSERT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(GetWindowText(tip), "Cut");
    EXPECT_EQ(dialog.m_ToolTips.GetShownTool(), cut);
    // What the screen shows there is the tip's own face, not the dialog's.
    RECT tipRect;
    GetWindowRect(tip, &tipRect);
    // ImageMagick's import cuts one pixel out of the root window and writes it as three raw bytes:
    // red, green, blue. The pixel lies just inside the tip's lower right corner. Where import
    // gives no output, the size check below fails the test; it doesn't skip it.
    const std::string command = "import -window root -crop 1x1+" + std::to_string(tipRect.right - 2) + "+" +
                                std::to_string(tipRect.bottom - 2) + " -depth 8 rgb:- 2>/dev/null";
    const COLORREF face = ui::GetSysColor(ui::COLOR_INFOBK);
    // The server shows a new window a moment after it is mapped: look again for a while.
    COLORREF shown = 0;
    // The first look is taken at once; only the later ones run the loop before it. After 20 looks
    // the last colour seen goes to the check below.
    for (int attempt = 0; attempt < 20 && shown != face; ++attempt) {
        if (attempt)
            Settle();
        std::string pixel;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            // The buffer has room for more than three bytes, so output that is too long shows up
            // in the size check instead of being cut off.
            char buffer[8];
            pixel.assign(buffer, fread(buffer, 1, sizeof buffer, pipe));
            pclose(pipe);
        }
        ASSERT_EQ(pixel.size(), 3u);
        // A plain char may be signed, so a byte above 127 would turn negative without the casts.
        shown = ui::RGB(static_cast<unsigned char>(pixel[0]), static_cast<unsigned char>(pixel[1]),
                        static_cast<unsigned char>(pixel[2]));
    }
    EXPECT_EQ(shown, face);
    Xdotool("click 1");
    EXPECT_FALSE(IsWindowVisible(tip));
}

namespace {

std::set<int> ListSelection(HWND list) {
    std::set<int> out;
    // Starting from -1 makes the search include row 0, and a result below 0 ends it. With nothing
    // selected the set is empty.
    for (int i = ListViewGetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListViewGetNextItem(list, i, LVNI_SELECTED))
        out.insert(i);
    return out;
}

}  // namespace

// A list view of the report kind with real Ctrl and Shift clicks, arrows and
// a header click; the parent hears each change.
TEST_F(RealControls, ListViewSelectsByClicksWithModifiersAndByKeys) {
    int changes = 0, columnClicks = 0;
    CreateParams p;
    p.className = "#32770";
    p.text = "List";
    p.style = WS_POPUP | WS_CAPTION;
    p.rect = RECT{80, 80, 420, 360};
    p.proc = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_NOTIFY) {
            // The header is read during the call that brings it, and only the code is taken from
            // it. Each comparison adds 0 or 1 to its counter.
            const auto code = reinterpret_cast<const NMHDR*>(l)->code;
            changes += code == LVN_ITEMCHANGED;
            columnClicks += code == LVN_COLUMNCLICK;
        }
        return CallClassProc(h, m, w, l);
    };
    HWND parent = CreateWindowEx(p);
    CreateParams c;
    c.className = WC_LISTVIEW;
    c.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT;
    c.rect = RECT{8, 8, 300, 240};
    c.parent = parent;
    c.id = 1120;
    HWND list = CreateWindowEx(c);
    ListViewInsertColumn(list, 0, "Name", 150);
    ListViewInsertColumn(list, 1, "Kind", 100);
    for (int i = 0; i < 8; ++i) {
        ListViewInsertItem(list, i, "item " + std::to_string(i));
        ListViewSetItemText(list, i, 1, i % 2 ? "odd" : "even");
    }
    ShowWindow(parent, SW_SHOW);
    Settle();
    // Gives a point inside the row's label, 6 pixels from its left edge. The steps below call it
    // while the table is built, so all the rows' places are fixed before the first click.
    auto row = [&](int i) {
        const RECT r = ListViewGetItemRect(list, i, LVIR_LABEL);
        return At(ClientToScreen(list, POINT{r.left + 6, (r.top + r.bottom) / 2}));
    };
    const struct {
        std::string input;
        // Each step goes on from the one before. Ctrl on row 4 adds it and makes it the anchor, so
        // Shift on 6 selects 4 to 6 and drops row 1. Three times Shift+Up takes the caret from 6
        // to 3 and leaves 3 and 4. Down then selects row 4 alone, and End the last of the eight,
        // 7.
        std::set<int> selected;
    } steps[]{
        {"mousemove " + row(1) + " click 1", {1}},
        {"mousemove " + row(4) + " keydown ctrl click 1 keyup ctrl", {1, 4}},
        {"mousemove " + row(6) + " keydown shift click 1 keyup shift", {4, 5, 6}},
        {"key shift+Up shift+Up shift+Up", {3, 4}},
        {"key Down", {4}},
        {"key End", {7}},
    };
    for (const auto& step : steps) {
        Xdotool(step.input);
        EXPECT_EQ(ListSelection(list), step.selected) << step.input;
    }
    EXPECT_EQ(GetFocus(), list);
    EXPECT_GT(changes, 8);
    const RECT header = ListViewGetHeaderRect(list);
    // The first column is 150 pixels wide and the second 100, so x = 170 falls on the header of
    // the second.
    Xdotool("mousemove " + At(ClientToScreen(list, POINT{170, (header.top + header.bottom) / 2})) + " click 1");
    EXPECT_EQ(columnClicks, 1);
}

// The file dialog used with the mouse: a double click opens a folder, a click
// on a file names it, the header sorts, the view button shows large icons
// where a click picks a file too.
TEST_F(RealControls, FileDialogTakesRealClicks) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(PELLWICK_XVFB_DIR) / ".." / "file-dialog";
    // Files left by a run that was broken off would change the item counts and indexes below, so
    // the folder is built from nothing each time.
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    for (const char* name : {"one.zev", "two.zev"})
        std::ofstream(root / name) << "x";
    std::ofstream(root / "sub" / "three.zev") << "x";
    ui::CFileDialog dialog(true, "zev", "", ui::CFileDialog::OFN_FILEMUSTEXIST,
                           "Pellwick Documents (*.zev)|*.zev|All Files (*.*)|*.*||");
    dialog.m_InitialFolder = root.string();
    ASSERT_TRUE(dialog.Create());
    Settle();
    HWND list = dialog.List();
    // The place is worked out anew at each call, because the list's contents and order change
    // during the test.
    auto label = [&](int i) {
        const RECT r = ListViewGetItemRect(list, i, LVIR_LABEL);
        return At(ClientToScreen(list, POINT{r.left + 6, (r.top + r.bottom) / 2}));
    };
    ASSERT_EQ(ListViewGetItemText(list, 0), "sub");
    // With the fixture's 1 ms, two clicks 60 ms apart would be two single clicks. The time is
    // raised for this one double click and put back so that the later clicks stay separate.
    SetDoubleClickTime(400);
    Xdotool("mousemove " + label(0) + " click --repeat 2 --delay 60 1");
    SetDoubleClickTime(1);
    EXPECT_EQ(fs::path(dialog.GetFolderPath()).filename(), "sub");
    ASSERT_EQ(ListViewGetItemCount(list), 1);
    // Back up with the button, then a click on the second file names it.
    const HWND up = GetDlgItem(dialog.GetSafeHwnd(), ui::CFileDialog::kUpButton);
    Xdotool("mousemove " + At(ClientToScreen(up, POINT{10, 10})) + " click 1");
    // Back in the root the rows are "sub", "one.zev" and "two.zev", so index 2 is the second file.
    ASSERT_EQ(ListViewGetItemCount(list), 3);
    Xdotool("mousemove " + label(2) + " click 1");
    EXPECT_EQ(GetWindowText(dialog.NameEdit()), "two.zev");
    // The name header: a click turns the files' order round, folders stay first.
    const RECT header = ListViewGetHeaderRect(list);
    Xdotool("mousemove " + At(ClientToScreen(list, POINT{20, (header.top + header.bottom) / 2})) + " click 1");
    // The order is now "sub", "two.zev", "one.zev". It holds in the icon view as well, which is
    // why index 2 gives "one.zev" further down.
    EXPECT_EQ(ListViewGetItemText(list, 1), "two.zev");
    // Large icons: a click on a picture picks its file.
    const HWND view = GetDlgItem(dialog.GetSafeHwnd(), ui::CFileDialog::kViewButton);
    Xdotool("mousemove " + At(ClientToScreen(view, POINT{10, 10})) + " click 1");
    // The mask leaves only the bits that tell the kind of view, so other list styles don't disturb
    // the comparison.
    ASSERT_EQ(GetStyle(list) & LVS_TYPEMASK, static_cast<std::uint32_t>(LVS_ICON));
    const RECT icon = ListViewGetItemRect(list, 2, LVIR_ICON);
    Xdotool("mousemove " + At(ClientToScreen(list, POINT{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2})) +
            " click 1");
    EXPECT_EQ(GetWindowText(dialog.NameEdit()), "one.zev");
    // Enter from the list takes the file picked.
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    Settle(dialog.GetSafeHwnd());
    int result = 0;
    EXPECT_TRUE(IsDialogEnded(dialog.GetSafeHwnd(), &result));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(fs::path(dialog.GetPathName()).filename(), "one.zev");
    dialog.Close();
    fs::remove_all(root);
}

namespace {

// A window whose object passes owner-draw requests on to its controls.
class OwnerWindow {
public:
    explicit OwnerWindow(RECT rect) {
        CreateParams p;
        p.className = "#32770";
        p.text = "Owner";
        p.style = WS_POPUP | WS_CAPTION;
        p.rect = rect;
        parent.SubclassWindow(CreateWindowEx(p));
    }
    HWND Add(const char* cls, std::uint32_t style, RECT rect, int id) {
        CreateParams c;
        c.className = cls;
        c.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
        c.rect = rect;
        c.parent = parent.m_hWnd;
        c.id = id;
        return CreateWindowEx(c);
    }
    ui::CWnd parent;
};

// Keeps the rows it was asked to draw: item and state.
struct DrawLog {
    std::vector<std::pair<int, unsigned>> rows;
    // True if the row was drawn at least once with all the bits of `state` set; further bits don't
    // matter. With state 0 any drawing of the row will do.
    bool Drew(int item, unsigned state) const {
        for (const auto& r : rows)
            if (r.first == item && (r.second & state) == state)
                return true;
        return false;
    }
};

class LoggedCheckList : public ui::CCheckedListBox {
public:
    // Notes the request and then lets the base class draw as usual, so the rows on the screen are
    // the real ones.
    void DrawItem(ui::CDC& dc, const DRAWITEMSTRUCT& item) override {
        log.rows.emplace_back(item.itemID, item.itemState);
        ui::CCheckedListBox::DrawItem(dc, item);
    }
    DrawLog log;
};

class LoggedBitmapCombo : public ui::CBitmapCombo {
public:
    int DrawBitmap(ui::CDC& dc, const DRAWITEMSTRUCT& item, bool selected) override {
        log.rows.emplace_back(item.itemID, item.itemState);
        return ui::CBitmapCombo::DrawBitmap(dc, item, selected);
    }
    DrawLog log;
};

// Makes a picture 18 by 17 pixels in one colour. The surface is handed over to the bitmap, and the
// caller deletes the bitmap when done.
HBITMAP Swatch(ui::COLORREF color) {
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(18, 17);
    ui::CDC dc(surface.get());
    dc.FillRect(RECT{0, 0, 18, 17}, color);
    return ui::CreateBitmapFromSurface(std::move(surface));
}

}  // namespace

// Owner-drawn lists: the rows are measured and drawn by the control's object
// through its parent, a real click picks a row of the check-mark list and of
// the picture combo's dropped list.
TEST_F(RealControls, OwnerDrawnListAndComboDrawTheirRowsAndTakeClicks) {
    OwnerWindow window(RECT{80, 80, 420, 380});
    LoggedCheckList list;
    list.SubclassWindow(window.Add("ListBox", static_cast<unsigned>(WS_BORDER) | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, RECT{8, 8, 160, 200}, 1698));
    // The rows are added only after the object has taken over the control, so it can have its say
    // in their heights.
    for (const char* text : {"No effect", "Fade in", "A long description that wraps onto a second line here"})
        list.AddString(text);
    LoggedBitmapCombo combo;
    combo.SubclassWindow(window.Add("ComboBox", static_cast<unsigned>(CBS_DROPDOWNLIST) | CBS_OWNERDRAWFIXED, RECT{180, 8, 240, 200}, 1457));
    const HBITMAP swatches[]{Swatch(ui::RGB(255, 0, 0)), Swatch(ui::RGB(0, 160, 0)), Swatch(ui::RGB(0, 0, 255)),
                             Swatch(ui::RGB(0, 0, 0))};
    for (HBITMAP b : swatches) {
        combo.AddString("1");
        // The row's item data carries the bitmap's handle; the text "1" is the same in all four.
        // The row just added is the last one, hence GetCount() - 1.
        SendMessage(combo.m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(combo.GetCount() - 1), reinterpret_cast<LPARAM>(b));
    }
    combo.SetCurSel(0);
    ShowWindow(window.parent.m_hWnd, SW_SHOW);
    Settle();
    // Rows as tall as their text, at least 16 pixels.
    EXPECT_EQ(list.GetItemHeight(0), 16);
    EXPECT_GT(list.GetItemHeight(2), 16);
    EXPECT_TRUE(list.log.Drew(2, 0));
    const RECT row = list.GetItemRect(1);
    Xdotool("mousemove " + At(ClientToScreen(list.m_hWnd, POINT{30, (row.top + row.bottom) / 2})) + " click 1");
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_TRUE(list.log.Drew(1, ui::ODS_SELECTED)) << "the clicked row is drawn selected";
    // The picture combo: rows of 19 pixels; its box shows the selected picture.
    EXPECT_EQ(GetListRowHeight(combo.m_hWnd), 19);
    EXPECT_TRUE(combo.log.Drew(0, ODS_COMBOBOXEDIT));
    Xdotool("mousemove " + At(ClientToScreen(combo.m_hWnd, POINT{20, 8})) + " click 1");
    HWND dropped = GetComboDropList(combo.m_hWnd);
    ASSERT_TRUE(dropped);
    // Emptied once the list is open, so what the log shows afterwards was drawn after this point.
    combo.log.rows.clear();
    Settle();
    const RECT third = GetListItemRect(dropped, 2);
    EXPECT_EQ(third.top, 38);
    Xdotool("mousemove " + At(ClientToScreen(dropped, POINT{10, third.top + 9})) + " click 1");
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_FALSE(GetComboDropList(combo.m_hWnd));
    // The box itself must have been painted again with the picture picked; a change of the
    // selection alone isn't enough.
    EXPECT_TRUE(combo.log.Drew(2, ODS_COMBOBOXEDIT));
    list.UnsubclassWindow();
    combo.UnsubclassWindow();
    window.parent.UnsubclassWindow();
    // The bitmaps go last, after the objects that draw them have let go of their controls.
    for (HBITMAP b : swatches)
        ui::DeleteBitmap(b);
}

// The flat combo box: raised while the pointer is over it, flat again when
// it leaves, raised while it has the focus.
TEST_F(RealControls, FlatComboRaisesUnderThePointer) {
    OwnerWindow window(RECT{80, 80, 420, 300});
    ui::CCJFlatComboBox flat;
    flat.SubclassWindow(window.Add("ComboBox", CBS_DROPDOWNLIST, RECT{20, 20, 200, 200}, 1627));
    window.Add("Button", BS_PUSHBUTTON, RECT{20, 120, 100, 144}, 1);
    for (const char* text : {"alpha", "beta"})
        flat.AddString(text);
    ShowWindow(window.parent.m_hWnd, SW_SHOW);
    Settle();
    // The focus goes to the button first, since a focused combo box would be raised and hide what
    // the pointer does.
    SetFocus(GetDlgItem(window.parent.m_hWnd, 1));
    Settle();
    EXPECT_EQ(flat.PaintedState(), ui::CCJFlatComboBox::kNormal);
    Xdotool("mousemove " + At(ClientToScreen(flat.m_hWnd, POINT{30, 8})));
    EXPECT_EQ(flat.PaintedState(), ui::CCJFlatComboBox::kRaised);
    // The window has y = 110 here: below the closed combo box and above the button, which starts
    // at 120. The pointer is thus over neither of them.
    Xdotool("mousemove " + At(ClientToScreen(flat.m_hWnd, POINT{30, 90})));
    Settle();
    EXPECT_EQ(flat.PaintedState(), ui::CCJFlatComboBox::kNormal);
    EXPECT_FALSE(flat.m_bPainted);
    // Tab to it: the focus raises it wherever the pointer is.
    ASSERT_EQ(std::system("xdotool key shift+Tab"), 0);
    Settle(window.parent.m_hWnd);
    EXPECT_EQ(GetFocus(), flat.m_hWnd);
    EXPECT_EQ(flat.PaintedState(), ui::CCJFlatComboBox::kRaised);
    flat.UnsubclassWindow();
    window.parent.UnsubclassWindow();
}
