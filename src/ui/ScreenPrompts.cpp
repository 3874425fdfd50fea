/*
 * Puts questions to the user in modal boxes: a message with a row of buttons, or a request for a
 * file path. Both build a hidden popup, add its controls, set the focus and then hand the box to
 * one shared routine that shows it, waits and destroys it. The box's window procedure turns
 * clicks, Escape and closing into the id that ends the wait. While a message sink object lives,
 * message requests come to it, and it gives the earlier sink back at its end.
 */
#include "ui/ScreenPrompts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"
#include "ui/dialogs/FileDialog.h"

namespace ui {

using namespace platform;

namespace {

// High word of the DM_GETDEFID answer; it tells the asker that the low word holds the id of a
// default button.
constexpr UINT kHasDefId = 0x534B;

// `text` is not owned: it points at string literals, in which an ampersand marks the access key.
struct Button {
    int id;
    const char* text;
};

// A dialog window whose buttons end it with their id; `defaultId` answers Enter.
HWND CreatePromptWindow(HWND owner, const std::string& caption, RECT client, int defaultId, bool escapeCancels)
{
    // The style lacks WS_VISIBLE, so the box stays hidden while its controls are added; RunPrompt
    // shows it.
    CreateParams p;
    p.className = "#32770";
    p.text = caption;
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer = client;
    AdjustWindowRectEx(&outer, p.style, false, 0);
    // Centred on the active window, else on the work area; always whole on
    // the work area (a palette at the screen's edge is narrower than the box).
    RECT around = GetWorkArea();
    if (owner && IsWindowVisible(owner))
        GetWindowRect(owner, &around);
    // An owner narrower than the box gives a negative offset: for an owner from 0 to 100 and a box
    // of 300, x is -100, and KeepOnWorkArea has to bring the box back.
    const int x = around.left + (around.Width() - outer.Width()) / 2;
    const int y = around.top + (around.Height() - outer.Height()) / 2;
    p.rect = KeepOnWorkArea(RECT{x, y, x + outer.Width(), y + outer.Height()});
    p.parent = owner;
    // The settings are captured by value because the procedure goes on running after this function
    // has returned.
    p.proc = [defaultId, escapeCancels](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        switch (message) {
        case WM_COMMAND: {
            // Only a button's click ends the prompt, not the edit's notifications.
            const int id = static_cast<int>(LOWORD(wParam));
            HWND control = GetDlgItem(hwnd, id);
            // Escape in a box without a Cancel button (a lone OK) closes it.
            if (id == IDCANCEL && !control && HIWORD(wParam) == BN_CLICKED) {
                if (escapeCancels)
                    EndDialog(hwnd, IDCANCEL);
                return 0;
            }
            // BN_CLICKED is 0, a code that other kinds of control can send too, so the class is
            // checked as well as the code.
            if (HIWORD(wParam) != BN_CLICKED || !control || GetClassName(control) != "Button")
                return 0;
            if (id != IDCANCEL || escapeCancels)
                EndDialog(hwnd, id);
            return 0;
        }
        // Handled here without the class's own closing: the modal loop ends through EndDialog and
        // RunPrompt destroys the window. A prompt that cannot be cancelled ignores the request.
        case WM_CLOSE:
            if (escapeCancels)
                EndDialog(hwnd, IDCANCEL);
            return 0;
        case DM_GETDEFID:
            return static_cast<LRESULT>(MAKEWPARAM(static_cast<unsigned>(defaultId), kHasDefId));
        default:
            return CallClassProc(hwnd, message, wParam, lParam);
        }
    };
    return CreateWindowEx(std::move(p));
}

constexpr int kIconSize = 32;
constexpr const char* kIconClass = "PellwickMessageIcon";

// The icon of a message's kind (MB_ICONSTOP, MB_ICONQUESTION,
// MB_ICONEXCLAMATION, MB_ICONINFORMATION) in a 32 x 32 square.
void DrawMessageIcon(CDC& dc, unsigned icon)
{
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    // The centre 15.5 is the middle of pixels 0 to 31. Pixels at a distance from 14.5 up to 15.5
    // form a dark rim; those farther out are left alone, so the background shows in the corners.
    const auto disc = [&](COLORREF fill) {
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x) {
                const double dx = x - 15.5, dy = y - 15.5;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < 15.5)
                    dc.SetPixel(x, y, d >= 14.5 ? RGB(40, 40, 40) : fill);
            }
    };
    switch (icon) {
    case MB_ICONSTOP:
        disc(RGB(210, 30, 30));
        // Both strokes are blocks 2 pixels high that move down by 1, so successive blocks overlap
        // and leave no gaps.
        for (int k = 0; k < 14; ++k) {
            dc.FillSolidRect(9 + k, 9 + k, 3, 2, white);
            dc.FillSolidRect(20 - k, 9 + k, 3, 2, white);
        }
        return;
    case MB_ICONQUESTION: {
        disc(RGB(30, 90, 200));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(white);
        RECT r{0, 0, kIconSize, kIconSize};
        dc.DrawText("?", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    case MB_ICONEXCLAMATION:
        // A yellow triangle with an exclamation mark.
        for (int y = 2; y < 30; ++y) {
            // Half the width of the row, growing from 0 at the top to 14 at row 29. Row 16 gives
            // 14 * 15 / 28 = 7: 16 black pixels from 8, then 14 yellow ones from 9, which leaves a
            // black outline of one pixel. The last row stays black as the base.
            const int half = (y - 2) * 15 / 28;
            dc.FillSolidRect(16 - half - 1, y, 2 * half + 2, 1, black);
            if (y < 29 && half > 0)
                dc.FillSolidRect(16 - half, y, 2 * half, 1, RGB(250, 210, 20));
        }
        dc.FillSolidRect(15, 10, 3, 11, black);
        dc.FillSolidRect(15, 23, 3, 3, black);
        return;
    case MB_ICONINFORMATION:
        disc(RGB(30, 90, 200));
        dc.FillSolidRect(14, 7, 4, 4, white);
        dc.FillSolidRect(14, 13, 4, 12, white);
        return;
    default:
        return;
    }
}

// `r` is in the parent's client coordinates. Controls that give no answer, such as labels, are
// added with the id -1.
HWND AddControl(HWND parent, const char* cls, const std::string& text, std::uint32_t style, RECT r, int id)
{
    CreateParams p;
    p.className = cls;
    p.text = text;
    p.style = WS_CHILD | WS_VISIBLE | style;
    p.rect = r;
    p.parent = parent;
    p.id = id;
    return CreateWindowEx(std::move(p));
}

// Runs the prompt with its owner disabled; the answer, or `fallback` when
// the window went away unanswered. `read` sees the controls before they go.
int RunPrompt(HWND prompt, int fallback, const std::function<void(int)>& read = {})
{
    HWND owner = GetParent(prompt);
    // Remembered so that an owner that was already disabled, by another prompt for instance, is
    // not enabled when this one ends.
    const bool ownerEnabled = owner && IsWindowEnabled(owner);
    if (ownerEnabled)
        EnableWindow(owner, false);
    // Held in an optional so that it can be let go before the owner is enabled and activated, not
    // at the end of the function.
    std::optional<ModalHold> hold(std::in_place);
    ShowWindow(prompt, SW_SHOWNORMAL);
    int result = RunModalLoop(prompt);
    // The window may have been destroyed while the loop ran; `read` is then skipped and the
    // caller's variables stay as they were.
    if (read && IsWindow(prompt))
        read(result);
    hold.reset();
    if (ownerEnabled)
        EnableWindow(owner, true);
    // The owner is active before the prompt goes, so the keyboard returns to it.
    if (owner && IsWindow(owner))
        SetActiveWindow(owner);
    if (IsWindow(prompt))
        DestroyWindow(prompt);
    // A negative result means that the loop ended without an answer.
    return result < 0 ? fallback : result;
}

}  // namespace

// Sinks nest through `previous_`, so they must be destroyed in the reverse order of their
// creation; otherwise a pointer to a dead sink would be put back.
CScreenMessageSink::CScreenMessageSink() : previous_(SetMessageSink(this)) {}
CScreenMessageSink::~CScreenMessageSink() { SetMessageSink(previous_); }

// Measures the text first, since the size of the box follows from it, then creates the box, its
// icon, label and buttons, and waits for the answer.
int CScreenMessageSink::Show(const MessageRequest& request)
{
    std::vector<Button> buttons;
    switch (request.flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}; break;
    case MB_YESNOCANCEL: buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}; break;
    case MB_YESNO: buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}}; break;
    case MB_RETRYCANCEL: buttons = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}; break;
    // A type not listed above gets the lone OK button too.
    default: buttons = {{IDOK, "OK"}}; break;
    }
    // Yes/No and Abort/Retry/Ignore have no Cancel, so Escape and the close box do nothing there
    // and the user has to choose.
    const bool canCancel = std::any_of(buttons.begin(), buttons.end(), [](const Button& b) { return b.id == IDCANCEL; }) ||
                           buttons.size() == 1;
    const int defaultAnswer = DefaultAnswer(request.flags);

    HFONT font = GetDefaultGuiFont();
    CDibSurface scratch;
    // The text is just measured on this surface, not drawn, so one pixel is enough; the selected
    // font is what counts.
    scratch.Create(1, 1);
    CDC dc(&scratch);
    dc.SelectFont(font);
    // The 360 is the widest line before wrapping. DT_CALCRECT replaces it with the size the text
    // really takes.
    RECT text{0, 0, 360, 0};
    dc.DrawText(request.text, &text, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    constexpr int kButtonW = 80, kButtonH = 24, kGap = 8, kPad = 16;
    // The gap after the last button is taken off: three buttons need 3 * 88 - 8 = 256.
    const int rowWidth = static_cast<int>(buttons.size()) * (kButtonW + kGap) - kGap;
    // The kind's icon left of the text.
    const unsigned icon = request.flags & MB_ICONMASK;
    const int iconSpace = icon ? kIconSize + kPad : 0;
    // The wider of text and button row decides. A text of 200 with an icon needs 248, less than a
    // row of 256, so the box is 256 + 32 = 288 wide.
    const int width = std::max(text.Width() + iconSpace, rowWidth) + 2 * kPad;
    const int height = kPad + std::max<int>(text.Height(), icon ? kIconSize : 0) + kPad + kButtonH + kPad;
    const std::string caption = request.caption.empty() ? AppCaption() : request.caption;
    // Owned by the active window, else by the window with the keyboard.
    HWND owner = GetActiveWindow();
    if (!owner && GetFocus())
        owner = GetTopLevel(GetFocus());
    HWND box = CreatePromptWindow(owner, caption, RECT{0, 0, width, height}, defaultAnswer, canCancel);
    // The caller still gets an answer when no box can be made.
    if (!box)
        return defaultAnswer;
    if (icon) {
        // Registered on first use and kept for later boxes; the procedure captures nothing, so it
        // does not depend on this call.
        if (!IsWindowClassRegistered(kIconClass))
            RegisterWindowClass(kIconClass, [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                // The message carries the drawing context as a CDC pointer in wParam; without one
                // it goes to the default procedure.
                if (m == WM_PAINT && w) {
                    auto* dc = reinterpret_cast<CDC*>(w);
                    dc->FillRect(RECT{0, 0, kIconSize, kIconSize}, GetSysColor(COLOR_3DFACE));
                    DrawMessageIcon(*dc, static_cast<unsigned>(GetWindowLong(h, GWLP_USERDATA)));
                    return 1;
                }
                // Leaves the mouse to what lies beneath the picture.
                if (m == WM_NCHITTEST)
                    return HTTRANSPARENT;
                return DefWindowProc(h, m, w, l);
            });
        HWND picture = AddControl(box, kIconClass, "", 0, RECT{kPad, kPad, kPad + kIconSize, kPad + kIconSize}, -1);
        // The kind is stored after creation, but the box is still hidden, so it is in place before
        // the picture first shows.
        SetWindowLong(picture, GWLP_USERDATA, static_cast<std::intptr_t>(icon));
    }
    // A text lower than the icon is centred against it: at 13 pixels it starts at 16 + 19 / 2 =
    // 25. A taller one starts at the padding, as the difference is cut off at 0.
    const int textTop = kPad + std::max(0, (icon ? kIconSize : 0) - static_cast<int>(text.Height())) / 2;
    AddControl(box, "Static", request.text, SS_LEFT,
               RECT{kPad + iconSpace, textTop, kPad + iconSpace + text.Width() + 4, textTop + text.Height()}, -1);
    int x = (width - rowWidth) / 2;
    HWND focus = nullptr;
    for (const Button& b : buttons) {
        HWND button = AddControl(box, "Button", b.text, WS_TABSTOP | (b.id == defaultAnswer ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                 RECT{x, height - kPad - kButtonH, x + kButtonW, height - kPad}, b.id);
        // The first button takes the focus until the default one turns up, so there is a focus
        // even if no id matches.
        if (b.id == defaultAnswer || !focus)
            focus = button;
        x += kButtonW + kGap;
    }
    SetFocus(focus);
    // A box that vanishes unanswered counts as cancelled where that is possible, else as the
    // default answer.
    const int answer = RunPrompt(box, canCancel ? IDCANCEL : defaultAnswer);
    // A lone button's box answers with that button however it was closed.
    return buttons.size() == 1 ? buttons.front().id : answer;
}

// With a filter the file dialog asks and insists on an existing file; without one a plain box
// takes a typed path, which is not checked. An empty string means that no path was given.
std::string AskFilePath(HWND owner, const std::string& title, const std::string& initial, const std::string& filter)
{
    if (!filter.empty()) {
        CFileDialog chooser(true, {}, initial, CFileDialog::OFN_PATHMUSTEXIST | CFileDialog::OFN_FILEMUSTEXIST, filter,
                            owner ? GetTopLevel(owner) : GetActiveWindow());
        chooser.m_Title = title;
        return chooser.DoModal() == IDOK ? chooser.GetPathName() : std::string();
    }
    constexpr int kWidth = 440, kHeight = 96;
    HWND box = CreatePromptWindow(owner ? GetTopLevel(owner) : GetActiveWindow(), title, RECT{0, 0, kWidth, kHeight}, IDOK, true);
    if (!box)
        return {};
    AddControl(box, "Static", "File &name:", SS_LEFT, RECT{12, 16, 82, 34}, -1);
    HWND edit = AddControl(box, "Edit", initial, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, RECT{86, 12, kWidth - 12, 36}, 1152);
    AddControl(box, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{kWidth - 184, 56, kWidth - 104, 80}, IDOK);
    AddControl(box, "Button", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, RECT{kWidth - 92, 56, kWidth - 12, 80}, IDCANCEL);
    SetFocus(edit);
    // Selects the whole initial path, so typing replaces it.
    SendMessage(edit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
    std::string answer;
    // The edit has to be read in this callback, because RunPrompt destroys the box before it
    // returns.
    const int result = RunPrompt(box, IDCANCEL, [&](int r) {
        if (r == IDOK)
            answer = GetWindowText(edit);
    });
    if (result != IDOK)
        return {};
    // Blanks around a typed path are not part of it.
    const auto first = answer.find_first_not_of(" \t");
    // A path of nothing but blanks counts as no answer, like Cancel.
    if (first == std::string::npos)
        return {};
    // A non-blank was found above, so the backward search finds one too. Two blanks, "a.png" and
    // one more blank give first 2, last 6 and a length of 5.
    answer = answer.substr(first, answer.find_last_not_of(" \t") - first + 1);
    return answer;
}

}  // namespace ui
