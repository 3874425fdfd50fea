/*
 * Implements the button, static and dialog window procedures and fills the table that maps class
 * names to the built-in controls' procedures. Button state lives in numbered slots of the window
 * itself, not in objects. A mouse click runs from press through capture to release and ends in
 * BM_CLICK, the same message ClickButton sends, so both update the check mark and tell the parent
 * along one path. A dialog takes the resulting WM_COMMAND and ends itself for ids 1 and 2.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

using detail::Find;

namespace {

// Slots for SetWindowLong and GetWindowLong. The code relies on a slot that was not set reading as
// 0: unchecked, not pressed, no default id.
enum : int { kCheck = -1001, kImage = -1004, kDefId = -1005, kPressed = -1006 };

bool IsCheckStyle(std::uint32_t type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
           type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read afresh for each message, because BM_SETSTYLE can change the type of a living button.
    const std::uint32_t type = GetStyle(hwnd) & BS_TYPEMASK;
    switch (message) {
    case WM_NCHITTEST:
        // Lets the mouse through to the controls that the group box surrounds.
        if (type == BS_GROUPBOX)
            return HTTRANSPARENT;
        break;
    case WM_GETDLGCODE:
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus frame comes and goes.
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A double click counts as a press too, so fast clicking loses none. The capture brings
        // the release here even if the pointer has left the button.
        SetWindowLong(hwnd, kPressed, 1);
        SetCapture(hwnd);
        SetFocus(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        const bool pressed = GetWindowLong(hwnd, kPressed) != 0;
        SetWindowLong(hwnd, kPressed, 0);
        // Given up before the click is reported: while it is held, all pointer input goes to this
        // button, including any meant for a dialog the click opens.
        if (GetCapture() == hwnd)
            ReleaseCapture();
        RECT client;
        GetClientRect(hwnd, &client);
        // Counts as a click only if the press began here and the release is still inside.
        if (pressed && client.Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            SendMessage(hwnd, BM_CLICK, 0, 0);
        return 0;
    }
    // Drops the press without a click, so a later release does nothing.
    case WM_CANCELMODE:
        SetWindowLong(hwnd, kPressed, 0);
        if (GetCapture() == hwnd)
            ReleaseCapture();
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case BM_CLICK:
        if (!IsWindowEnabled(hwnd))
            return 0;
        // The automatic types change their mark before the parent is told, so its handler reads
        // the new value. Three-state boxes go 0, 1, 2 and back to 0. Other types leave the mark to
        // the parent.
        if (type == BS_AUTOCHECKBOX)
            SendMessage(hwnd, BM_SETCHECK, GetWindowLong(hwnd, kCheck) ? BST_UNCHECKED : BST_CHECKED, 0);
        else if (type == BS_AUTO3STATE)
            SendMessage(hwnd, BM_SETCHECK, (GetWindowLong(hwnd, kCheck) + 1) % 3, 0);
        else if (type == BS_AUTORADIOBUTTON) {
            // Its group runs from a radio that starts one (WS_GROUP) to the
            // next such radio: two groups of one window keep their choices.
            const std::vector<HWND> siblings = GetChildren(GetParent(hwnd));
            auto isRadio = [](HWND w) {
                return GetClassName(w) == "Button" && (GetStyle(w) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
            };
            auto startsGroup = [&isRadio](HWND w) { return isRadio(w) && (GetStyle(w) & WS_GROUP); };
            const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
            auto first = at;
            // Walks back to the radio that starts the group, or to the first child if none does.
            // With A (group), B, C, D (group), E, a click on C gives the range A to C, so A and B
            // are cleared while D and E keep their state.
            while (first != siblings.begin() && !(first != siblings.end() && startsGroup(*first)))
                --first;
            // Guards against stepping past the end when the button is not among its parent's
            // children.
            auto last = at == siblings.end() ? at : at + 1;
            while (last != siblings.end() && !startsGroup(*last))
                ++last;
            for (auto it = first; it != last; ++it)
                if (*it != hwnd && isRadio(*it))
                    SendMessage(*it, BM_SETCHECK, BST_UNCHECKED, 0);
            SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        }
        NotifyParent(hwnd, BN_CLICKED);
        return 0;
    case BM_GETCHECK:
        return IsCheckStyle(type) ? GetWindowLong(hwnd, kCheck) : 0;
    case BM_SETCHECK:
        if (IsCheckStyle(type)) {
            SetWindowLong(hwnd, kCheck, static_cast<std::intptr_t>(wParam));
            InvalidateRect(hwnd, nullptr, true);
        }
        return 0;
    case BM_GETSTATE:
        // The pressed bit is added to the check value, so a checked button held down reads 1 | 4 =
        // 5.
        return GetWindowLong(hwnd, kCheck) | (GetWindowLong(hwnd, kPressed) ? 4 : 0);
    case BM_SETSTYLE:
        // Replaces the low 16 bits, which hold the button's own styles; the general window styles
        // above them stay.
        SetStyle(hwnd, (GetStyle(hwnd) & ~0xFFFFu) | (static_cast<std::uint32_t>(wParam) & 0xFFFF));
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case BM_GETIMAGE:
        return GetWindowLong(hwnd, kImage);
    case BM_SETIMAGE:
        InvalidateRect(hwnd, nullptr, true);
        return SetWindowLong(hwnd, kImage, lParam);
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        // A label that does not ask for notifications is transparent to the mouse.
        if (!(GetStyle(hwnd) & SS_NOTIFY))
            return HTTRANSPARENT;
        break;
    case WM_LBUTTONUP:
        if (GetStyle(hwnd) & SS_NOTIFY)
            NotifyParent(hwnd, STN_CLICKED);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        const int id = static_cast<int>(LOWORD(wParam));
        if ((id == 1 || id == 2) && HIWORD(wParam) == BN_CLICKED)
            EndDialog(hwnd, id);
        return 0;
    }
    case WM_CLOSE:
        // Takes the same route as a click on button 2, so closing the window ends the dialog with
        // result 2.
        SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, 2)));
        return 0;
    case DM_SETDEFID:
        // The extra bit marks the slot as set, so that an id of 0 differs from no id at all. Id 7
        // is stored as 0x10007 and masked back to 7 when read.
        SetWindowLong(hwnd, kDefId, static_cast<std::intptr_t>(wParam) | 0x10000);
        return 1;
    case DM_GETDEFID: {
        if (const auto set = GetWindowLong(hwnd, kDefId))
            return MAKELPARAM(static_cast<int>(set & 0xFFFF), 0x534B);
        // With no id set explicitly, the first default push button among the children answers.
        for (HWND c : GetChildren(hwnd))
            if (GetClassName(c) == "Button" && (GetStyle(c) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return MAKELPARAM(GetDlgCtrlID(c), 0x534B);
        return 0;
    }
    case DM_REPOSITION: {
        if (GetStyle(hwnd) & WS_CHILD)
            return 0;
        RECT r, work = GetWorkArea();
        GetWindowRect(hwnd, &r);
        int x = r.left, y = r.top;
        // The right and bottom limits come first and the left and top ones last, so a dialog too
        // large for the work area keeps its top left corner in view. In a work area from 0 to
        // 1000, a dialog 300 wide at 900 moves to 700; one 1200 wide would land at -200 and is put
        // at 0.
        if (r.right > work.right)
            x = work.right - r.Width();
        if (r.bottom > work.bottom)
            y = work.bottom - r.Height();
        x = std::max(x, work.left);
        y = std::max(y, work.top);
        if (x != r.left || y != r.top)
            SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void detail::RegisterBuiltInClasses(State& state) {
    state.classes["button"] = ButtonProc;
    state.classes["static"] = StaticProc;
    state.classes["edit"] = EditProc;
    state.classes["combobox"] = ComboProc;
    state.classes["listbox"] = ListBoxProc;
    // Shares the list box procedure; the separate name lets InjectMouseButton recognise a
    // drop-down list and not activate it.
    state.classes["combolbox"] = ListBoxProc;
    state.classes["systreeview32"] = TreeProc;
    state.classes["msctls_trackbar32"] = TrackbarProc;
    state.classes["msctls_updown32"] = UpDownProc;
    state.classes["scrollbar"] = ScrollBarProc;
    state.classes["systabcontrol32"] = TabControlProc;
    state.classes["syslistview32"] = ListViewProc;
    state.classes["#32770"] = DialogProc;
    RegisterWebViewClasses(state);
}

// Registers the classes during construction, so they are there before a state can be used.
detail::State::State() { RegisterBuiltInClasses(*this); }

void ClickButton(HWND button) {
    // Goes straight to BM_CLICK, so neither capture nor focus changes.
    if (IsWindow(button) && IsWindowEnabled(button))
        SendMessage(button, BM_CLICK, 0, 0);
}

void SelectListItem(HWND control, int index) {
    const bool combo = GetClassName(control) == "ComboBox";
    SendMessage(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // Setting the selection by message does not notify the parent by itself, so the notice a
    // user's choice would cause is sent here. Any class but ComboBox is treated as a list box.
    NotifyParent(control, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void TypeIntoEdit(HWND edit, const std::string& text) {
    // A read-only edit is left alone, as it would be for a user typing. Otherwise the text
    // replaces the whole content instead of being inserted.
    if (!IsWindow(edit) || (GetStyle(edit) & ES_READONLY))
        return;
    SetWindowText(edit, text);
}

}  // namespace platform
