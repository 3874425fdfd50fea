#include "platform/ui/Controls.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

using detail::Find;

namespace {

enum : int { kCheck = -1001, kLimit = -1002, kMargins = -1003, kImage = -1004, kDefId = -1005, kPressed = -1006 };

bool IsCheckStyle(std::uint32_t type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
           type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::uint32_t type = GetStyle(hwnd) & BS_TYPEMASK;
    switch (message) {
    case WM_NCHITTEST:
        if (type == BS_GROUPBOX)
            return HTTRANSPARENT;
        break;
    case WM_LBUTTONDOWN:
        SetWindowLong(hwnd, kPressed, 1);
        SetCapture(hwnd);
        SetFocus(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        const bool pressed = GetWindowLong(hwnd, kPressed) != 0;
        SetWindowLong(hwnd, kPressed, 0);
        if (GetCapture() == hwnd)
            ReleaseCapture();
        RECT client;
        GetClientRect(hwnd, &client);
        if (pressed && client.Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            SendMessage(hwnd, BM_CLICK, 0, 0);
        return 0;
    }
    case BM_CLICK:
        if (!IsWindowEnabled(hwnd))
            return 0;
        if (type == BS_AUTOCHECKBOX)
            SendMessage(hwnd, BM_SETCHECK, GetWindowLong(hwnd, kCheck) ? BST_UNCHECKED : BST_CHECKED, 0);
        else if (type == BS_AUTO3STATE)
            SendMessage(hwnd, BM_SETCHECK, (GetWindowLong(hwnd, kCheck) + 1) % 3, 0);
        else if (type == BS_AUTORADIOBUTTON) {
            for (HWND sibling : GetChildren(GetParent(hwnd)))
                if (sibling != hwnd && GetClassName(sibling) == "Button" &&
                    (GetStyle(sibling) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                    SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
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
        return GetWindowLong(hwnd, kCheck) | (GetWindowLong(hwnd, kPressed) ? 4 : 0);
    case BM_SETSTYLE:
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

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        DefWindowProc(hwnd, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
        NotifyParent(hwnd, EN_CHANGE);
        return 1;
    }
    case WM_CHAR: {
        if (GetStyle(hwnd) & ES_READONLY)
            return 0;
        std::string text = GetWindowText(hwnd);
        const auto ch = static_cast<char>(wParam);
        if (ch == '\b') {
            if (text.empty())
                return 0;
            text.pop_back();
        } else {
            if (static_cast<unsigned char>(ch) < 0x20 && !(ch == '\r' && (GetStyle(hwnd) & ES_MULTILINE)))
                return 0;
            const auto limit = GetWindowLong(hwnd, kLimit);
            if (limit > 0 && static_cast<std::intptr_t>(text.size()) >= limit)
                return 0;
            text += ch;
            if (ch == '\r')
                text += '\n';
        }
        Find(hwnd)->text = text;
        InvalidateRect(hwnd, nullptr, true);
        NotifyParent(hwnd, EN_CHANGE);
        return 0;
    }
    case EM_LIMITTEXT:
        SetWindowLong(hwnd, kLimit, static_cast<std::intptr_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT: {
        const auto limit = GetWindowLong(hwnd, kLimit);
        return limit > 0 ? limit : 30000;
    }
    case EM_SETMARGINS: {
        auto margins = GetWindowLong(hwnd, kMargins);
        int left = static_cast<int>(margins & 0xFFFF), right = static_cast<int>(margins >> 16 & 0xFFFF);
        if (wParam & EC_LEFTMARGIN)
            left = static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        if (wParam & EC_RIGHTMARGIN)
            right = static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        SetWindowLong(hwnd, kMargins, left | right << 16);
        return 0;
    }
    case EM_GETMARGINS:
        return GetWindowLong(hwnd, kMargins);
    case EM_SETSEL:
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Combo boxes and list boxes share the item model.
LRESULT ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool combo) {
    auto* w = Find(hwnd);
    if (!w)
        return 0;
    auto& items = w->items;
    const auto count = static_cast<int>(items.size());
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    const UINT add = combo ? CB_ADDSTRING : LB_ADDSTRING;
    const UINT reset = combo ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT setSel = combo ? CB_SETCURSEL : LB_SETCURSEL;
    const UINT getSel = combo ? CB_GETCURSEL : LB_GETCURSEL;
    const UINT getCount = combo ? CB_GETCOUNT : LB_GETCOUNT;
    const UINT getText = combo ? CB_GETLBTEXT : LB_GETTEXT;
    if (message == add) {
        items.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
        InvalidateRect(hwnd, nullptr, true);
        return count;
    }
    if (message == reset) {
        items.clear();
        w->selection = -1;
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    if (message == setSel) {
        w->selection = index >= 0 && index < count ? index : -1;
        InvalidateRect(hwnd, nullptr, true);
        return index >= 0 && index < count ? index : -1;
    }
    if (message == getSel)
        return w->selection;
    if (message == getCount)
        return count;
    if (message == getText) {
        if (index < 0 || index >= count)
            return -1;
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = items[static_cast<std::size_t>(index)];
        return static_cast<LRESULT>(items[static_cast<std::size_t>(index)].size());
    }
    if (combo && message == CB_DELETESTRING) {
        if (index < 0 || index >= count)
            return -1;
        items.erase(items.begin() + index);
        if (w->selection == index)
            w->selection = -1;
        else if (w->selection > index)
            --w->selection;
        return count - 1;
    }
    if (combo && message == WM_GETTEXT && (GetStyle(hwnd) & 0x3) == CBS_DROPDOWNLIST) {
        const std::string text = w->selection >= 0 ? items[static_cast<std::size_t>(w->selection)] : std::string();
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = text;
        return static_cast<LRESULT>(text.size());
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

struct TreeItem {
    HTREEITEM parent;
    std::string text;
    LPARAM data;
};
struct TreeData {
    std::map<HTREEITEM, TreeItem> items;  // in insertion order by handle
    HTREEITEM next = 1;
    HTREEITEM selection = 0;
};

TreeData* Tree(HWND hwnd) {
    auto* w = Find(hwnd);
    if (!w || GetClassName(hwnd) != "SysTreeView32")
        return nullptr;
    if (!w->extra)
        w->extra = std::make_shared<TreeData>();
    return static_cast<TreeData*>(w->extra.get());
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
        SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, 2)));
        return 0;
    case DM_SETDEFID:
        SetWindowLong(hwnd, kDefId, static_cast<std::intptr_t>(wParam) | 0x10000);
        return 1;
    case DM_GETDEFID: {
        if (const auto set = GetWindowLong(hwnd, kDefId))
            return MAKELPARAM(static_cast<int>(set & 0xFFFF), 0x534B);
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
    state.classes["combobox"] = [](HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(h, m, w, l, true); };
    state.classes["listbox"] = [](HWND h, UINT m, WPARAM w, LPARAM l) { return ListProc(h, m, w, l, false); };
    state.classes["systreeview32"] = DefWindowProc;
    state.classes["#32770"] = DialogProc;
}

detail::State::State() { RegisterBuiltInClasses(*this); }

void ClickButton(HWND button) {
    if (IsWindow(button) && IsWindowEnabled(button))
        SendMessage(button, BM_CLICK, 0, 0);
}

void SelectListItem(HWND control, int index) {
    const bool combo = GetClassName(control) == "ComboBox";
    SendMessage(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    NotifyParent(control, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void TypeIntoEdit(HWND edit, const std::string& text) {
    if (!IsWindow(edit) || (GetStyle(edit) & ES_READONLY))
        return;
    SetWindowText(edit, text);
}

std::vector<std::string> GetListItems(HWND control) {
    auto* w = Find(control);
    return w ? w->items : std::vector<std::string>{};
}

int GetListSelection(HWND control) {
    auto* w = Find(control);
    return w ? w->selection : -1;
}

HTREEITEM TreeInsertItem(HWND tree, HTREEITEM parent, const std::string& text, LPARAM data) {
    TreeData* t = Tree(tree);
    if (!t || (parent != TVI_ROOT && parent != 0 && !t->items.count(parent)))
        return 0;
    const HTREEITEM item = t->next++;
    t->items[item] = TreeItem{parent == 0 ? TVI_ROOT : parent, text, data};
    InvalidateRect(tree, nullptr, true);
    return item;
}

void TreeDeleteAllItems(HWND tree) {
    if (TreeData* t = Tree(tree)) {
        t->items.clear();
        t->selection = 0;
    }
}

bool TreeSelectItem(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || (item != 0 && !t->items.count(item)))
        return false;
    NMTREEVIEW nm;
    nm.hdr = NMHDR{tree, static_cast<std::uintptr_t>(GetDlgCtrlID(tree)), TVN_SELCHANGED};
    nm.itemOld = t->selection;
    nm.itemNew = item;
    nm.newData = item ? t->items[item].data : 0;
    t->selection = item;
    InvalidateRect(tree, nullptr, true);
    if (HWND parent = GetParent(tree))
        SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(tree)), reinterpret_cast<LPARAM>(&nm));
    return true;
}

HTREEITEM TreeGetSelection(HWND tree) {
    TreeData* t = Tree(tree);
    return t ? t->selection : 0;
}

HTREEITEM TreeGetParent(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    if (!t || !t->items.count(item))
        return 0;
    const HTREEITEM parent = t->items[item].parent;
    return parent == TVI_ROOT ? 0 : parent;
}

std::vector<HTREEITEM> TreeGetChildren(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> out;
    if (TreeData* t = Tree(tree))
        for (auto& [h, item] : t->items)
            if (item.parent == (parent == 0 ? TVI_ROOT : parent))
                out.push_back(h);
    return out;
}

std::string TreeGetItemText(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    return t && t->items.count(item) ? t->items[item].text : std::string();
}

LPARAM TreeGetItemData(HWND tree, HTREEITEM item) {
    TreeData* t = Tree(tree);
    return t && t->items.count(item) ? t->items[item].data : 0;
}

}  // namespace platform
