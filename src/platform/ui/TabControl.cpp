#include "platform/ui/TabControl.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/fonts/Fonts.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

namespace {

struct TabData {
    std::vector<TCITEM> items;
    int selection = -1;
    int minWidth = 0;
};

constexpr int kPadding = 6;  // each side of a tab's text
constexpr int kRaise = 2;    // the selected tab stands this much higher and wider

TabData* Data(HWND hwnd) { return detail::ExtraOf<TabData>(hwnd); }

HFONT FontOf(HWND hwnd) {
    const auto* w = detail::Find(hwnd);
    return w && w->font ? w->font : GetDefaultGuiFont();
}

int TabHeight(HWND hwnd) {
    TEXTMETRIC tm;
    GetTextMetrics(FontOf(hwnd), &tm);
    return std::max(1, tm.tmHeight) + 6;
}

// Tells the parent; the answer of TCN_SELCHANGING decides.
LRESULT NotifyParentOf(HWND hwnd, UINT code) {
    HWND parent = GetParent(hwnd);
    if (!parent)
        return 0;
    NMHDR hdr;
    hdr.hwndFrom = hwnd;
    hdr.idFrom = static_cast<std::uintptr_t>(GetDlgCtrlID(hwnd));
    hdr.code = code;
    return SendMessage(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// The user's choice: asks, selects, tells.
void UserSelect(HWND hwnd, TabData& d, int index) {
    if (index < 0 || index >= static_cast<int>(d.items.size()) || index == d.selection)
        return;
    if (NotifyParentOf(hwnd, TCN_SELCHANGING) != 0)
        return;
    if (!IsWindow(hwnd))
        return;
    d.selection = index;
    InvalidateRect(hwnd, nullptr, true);
    NotifyParentOf(hwnd, TCN_SELCHANGE);
}

}  // namespace

int TabInsertItem(HWND tab, int index, const std::string& text, LPARAM data) {
    TCITEM item;
    item.text = text;
    item.lParam = data;
    return static_cast<int>(SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

int TabGetItemCount(HWND tab) {
    const TabData* d = Data(tab);
    return d ? static_cast<int>(d->items.size()) : 0;
}

int TabGetCurSel(HWND tab) {
    const TabData* d = Data(tab);
    return d ? d->selection : -1;
}

std::string TabGetItemText(HWND tab, int index) {
    const TabData* d = Data(tab);
    if (!d || index < 0 || index >= static_cast<int>(d->items.size()))
        return {};
    return d->items[static_cast<std::size_t>(index)].text;
}

RECT TabGetItemRect(HWND tab, int index) {
    const TabData* d = Data(tab);
    if (!d || index < 0 || index >= static_cast<int>(d->items.size()))
        return RECT{};
    const HFONT font = FontOf(tab);
    int x = kRaise;
    const int height = TabHeight(tab);
    for (int i = 0;; ++i) {
        const int width =
            std::max(d->minWidth, GetTextExtent(font, d->items[static_cast<std::size_t>(i)].text).cx + 2 * kPadding);
        if (i == index)
            return RECT{x, kRaise, x + width, kRaise + height};
        x += width;
    }
}

int TabHitTest(HWND tab, POINT client) {
    const int count = TabGetItemCount(tab);
    const int selected = TabGetCurSel(tab);
    // The selected tab is drawn raised over its neighbours: it wins where they overlap.
    if (selected >= 0) {
        RECT r = TabGetItemRect(tab, selected);
        r = RECT{r.left - kRaise, r.top - kRaise, r.right + kRaise, r.bottom};
        if (r.Contains(client))
            return selected;
    }
    for (int i = 0; i < count; ++i)
        if (TabGetItemRect(tab, i).Contains(client))
            return i;
    return -1;
}

LRESULT detail::TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TabData* d = Data(hwnd);
    if (!d)
        return 0;
    switch (message) {
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(d->items.size());
    case TCM_SETMINTABWIDTH: {
        const int before = d->minWidth;
        d->minWidth = std::max(0, static_cast<int>(lParam));
        InvalidateRect(hwnd, nullptr, true);
        return before;
    }
    case TCM_INSERTITEM: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item)
            return -1;
        const int at = std::clamp(static_cast<int>(wParam), 0, static_cast<int>(d->items.size()));
        d->items.insert(d->items.begin() + at, *item);
        if (d->selection >= at)
            ++d->selection;
        else if (d->selection < 0)
            d->selection = 0;
        InvalidateRect(hwnd, nullptr, true);
        return at;
    }
    case TCM_GETITEM: {
        auto* item = reinterpret_cast<TCITEM*>(lParam);
        const int i = static_cast<int>(wParam);
        if (!item || i < 0 || i >= static_cast<int>(d->items.size()))
            return 0;
        *item = d->items[static_cast<std::size_t>(i)];
        return 1;
    }
    case TCM_DELETEITEM: {
        const int i = static_cast<int>(wParam);
        if (i < 0 || i >= static_cast<int>(d->items.size()))
            return 0;
        d->items.erase(d->items.begin() + i);
        if (d->selection > i || d->selection >= static_cast<int>(d->items.size()))
            --d->selection;
        InvalidateRect(hwnd, nullptr, true);
        return 1;
    }
    case TCM_DELETEALLITEMS:
        d->items.clear();
        d->selection = -1;
        InvalidateRect(hwnd, nullptr, true);
        return 1;
    case TCM_GETITEMRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            *r = TabGetItemRect(hwnd, static_cast<int>(wParam));
            return !r->IsEmpty();
        }
        return 0;
    case TCM_GETCURSEL:
        return d->selection;
    case TCM_SETCURSEL: {
        const int old = d->selection;
        const int i = static_cast<int>(wParam);
        if (i < 0 || i >= static_cast<int>(d->items.size()))
            return -1;
        d->selection = i;
        InvalidateRect(hwnd, nullptr, true);
        return old;
    }
    case TCM_ADJUSTRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            const int top = kRaise + TabHeight(hwnd);
            if (wParam)
                *r = RECT{r->left - 2, r->top - top - 2, r->right + 2, r->bottom + 2};
            else
                *r = RECT{r->left + 2, r->top + top + 2, r->right - 2, r->bottom - 2};
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_LBUTTONDOWN: {
        const int hit = TabHitTest(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (hit >= 0) {
            if ((GetStyle(hwnd) & WS_TABSTOP) && GetFocus() != hwnd)
                SetFocus(hwnd);
            UserSelect(hwnd, *d, hit);
        }
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT) {
            UserSelect(hwnd, *d, d->selection + (wParam == VK_LEFT ? -1 : 1));
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
