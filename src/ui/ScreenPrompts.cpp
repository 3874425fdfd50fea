#include "ui/ScreenPrompts.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"

namespace ui {

using namespace platform;

namespace {

constexpr UINT kHasDefId = 0x534B;

struct Button {
    int id;
    const char* text;
};

// A dialog window whose buttons end it with their id; `defaultId` answers Enter.
HWND CreatePromptWindow(HWND owner, const std::string& caption, RECT client, int defaultId, bool escapeCancels)
{
    CreateParams p;
    p.className = "#32770";
    p.text = caption;
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer = client;
    AdjustWindowRectEx(&outer, p.style, false, 0);
    // Centred on the active window, else on the work area.
    RECT around = GetWorkArea();
    if (owner && IsWindowVisible(owner))
        GetWindowRect(owner, &around);
    const int x = around.left + (around.Width() - outer.Width()) / 2;
    const int y = around.top + (around.Height() - outer.Height()) / 2;
    p.rect = RECT{x, y, x + outer.Width(), y + outer.Height()};
    p.parent = owner;
    p.proc = [defaultId, escapeCancels](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        switch (message) {
        case WM_COMMAND: {
            // Only a button's click ends the prompt, not the edit's notifications.
            const int id = static_cast<int>(LOWORD(wParam));
            HWND control = GetDlgItem(hwnd, id);
            if (HIWORD(wParam) != BN_CLICKED || !control || GetClassName(control) != "Button")
                return 0;
            if (id != IDCANCEL || escapeCancels)
                EndDialog(hwnd, id);
            return 0;
        }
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
    const bool ownerEnabled = owner && IsWindowEnabled(owner);
    if (ownerEnabled)
        EnableWindow(owner, false);
    ShowWindow(prompt, SW_SHOWNORMAL);
    int result = RunModalLoop(prompt);
    if (read && IsWindow(prompt))
        read(result);
    if (ownerEnabled)
        EnableWindow(owner, true);
    // The owner is active before the prompt goes, so the keyboard returns to it.
    if (owner && IsWindow(owner))
        SetActiveWindow(owner);
    if (IsWindow(prompt))
        DestroyWindow(prompt);
    return result < 0 ? fallback : result;
}

}  // namespace

CScreenMessageSink::CScreenMessageSink() : previous_(SetMessageSink(this)) {}
CScreenMessageSink::~CScreenMessageSink() { SetMessageSink(previous_); }

int CScreenMessageSink::Show(const MessageRequest& request)
{
    std::vector<Button> buttons;
    switch (request.flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}; break;
    case MB_ABORTRETRYIGNORE: buttons = {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}; break;
    case MB_YESNOCANCEL: buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}; break;
    case MB_YESNO: buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}}; break;
    case MB_RETRYCANCEL: buttons = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}; break;
    default: buttons = {{IDOK, "OK"}}; break;
    }
    const bool canCancel = std::any_of(buttons.begin(), buttons.end(), [](const Button& b) { return b.id == IDCANCEL; }) ||
                           buttons.size() == 1;
    const int defaultAnswer = DefaultAnswer(request.flags);

    HFONT font = GetDefaultGuiFont();
    CDibSurface scratch;
    scratch.Create(1, 1);
    CDC dc(&scratch);
    dc.SelectFont(font);
    RECT text{0, 0, 360, 0};
    dc.DrawText(request.text, &text, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    constexpr int kButtonW = 80, kButtonH = 24, kGap = 8, kPad = 16;
    const int rowWidth = static_cast<int>(buttons.size()) * (kButtonW + kGap) - kGap;
    const int width = std::max(text.Width(), rowWidth) + 2 * kPad;
    const int height = kPad + text.Height() + kPad + kButtonH + kPad;
    const std::string caption = request.caption.empty() ? AppCaption() : request.caption;
    // Owned by the active window, else by the window with the keyboard.
    HWND owner = GetActiveWindow();
    if (!owner && GetFocus())
        owner = GetTopLevel(GetFocus());
    HWND box = CreatePromptWindow(owner, caption, RECT{0, 0, width, height}, defaultAnswer, canCancel);
    if (!box)
        return defaultAnswer;
    AddControl(box, "Static", request.text, SS_LEFT, RECT{kPad, kPad, kPad + text.Width() + 4, kPad + text.Height()}, -1);
    int x = (width - rowWidth) / 2;
    HWND focus = nullptr;
    for (const Button& b : buttons) {
        HWND button = AddControl(box, "Button", b.text, WS_TABSTOP | (b.id == defaultAnswer ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                 RECT{x, height - kPad - kButtonH, x + kButtonW, height - kPad}, b.id);
        if (b.id == defaultAnswer || !focus)
            focus = button;
        x += kButtonW + kGap;
    }
    SetFocus(focus);
    return RunPrompt(box, canCancel ? IDCANCEL : defaultAnswer);
}

std::string AskFilePath(HWND owner, const std::string& title, const std::string& initial)
{
    constexpr int kWidth = 440, kHeight = 96;
    HWND box = CreatePromptWindow(owner ? GetTopLevel(owner) : GetActiveWindow(), title, RECT{0, 0, kWidth, kHeight}, IDOK, true);
    if (!box)
        return {};
    AddControl(box, "Static", "File &name:", SS_LEFT, RECT{12, 16, 82, 34}, -1);
    HWND edit = AddControl(box, "Edit", initial, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, RECT{86, 12, kWidth - 12, 36}, 1152);
    AddControl(box, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{kWidth - 184, 56, kWidth - 104, 80}, IDOK);
    AddControl(box, "Button", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, RECT{kWidth - 92, 56, kWidth - 12, 80}, IDCANCEL);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
    std::string answer;
    const int result = RunPrompt(box, IDCANCEL, [&](int r) {
        if (r == IDOK)
            answer = GetWindowText(edit);
    });
    if (result != IDOK)
        return {};
    // Blanks around a typed path are not part of it.
    const auto first = answer.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    answer = answer.substr(first, answer.find_last_not_of(" \t") - first + 1);
    return answer;
}

}  // namespace ui
