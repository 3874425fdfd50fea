/*
 * Builds menu trees, shows them as drop-down windows, draws the menu bar and turns accelerator
 * keys into commands. Everything on screen reads the same CMenu items: painting, hit testing and
 * window sizing all go through Popup::ItemTop, or EntryRect for the bar, so they agree on where a
 * row lies. RunMenu is the core: a modal loop holding a stack of open drop-downs, the deepest
 * last, which gets all mouse and key input while a menu is up. TrackPopupMenu and
 * CMenuBar::OpenEntry both call it and act on its TrackResult, the bar by looping on to a
 * neighbouring entry. Chosen commands reach the owner as WM_COMMAND, posted after the drop-downs
 * are gone.
 */
#include "ui/Menu.h"

#include <algorithm>
#include <cctype>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "ui/Dc.h"
#include "ui/UiTree.h"

namespace ui {

using namespace platform;

// ---- menu trees

void CMenu::AppendMenu(UINT flags, UINT id, const std::string& text)
{
    Item item;
    // A separator gets id 0, and MF_POPUP is stripped below because this item has no submenu; only
    // AppendPopup sets that flag, together with the submenu itself.
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    item.text = text;
    item.flags = flags & ~MF_POPUP;
    items_.push_back(std::move(item));
}

// The returned reference survives later appends: items_ may reallocate, but the submenu sits on
// the heap behind a unique_ptr. It dies when its item is deleted.
CMenu& CMenu::AppendPopup(const std::string& text, UINT flags)
{
    Item item;
    item.text = text;
    item.flags = flags | MF_POPUP;
    item.popup = std::make_unique<CMenu>();
    items_.push_back(std::move(item));
    return *items_.back().popup;
}

// Gives null both for a position out of range and for an item without a submenu, so callers may
// pass a selection of -1.
CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return items_[static_cast<std::size_t>(position)].popup.get();
}

// With MF_BYPOSITION, looks at this level only. Otherwise searches by id, depth first through the
// submenus, and the first match wins when an id occurs twice. Items that open a submenu and
// separators are never matched by id. `owner`, if given, receives the menu that directly holds the
// item, and is left untouched when nothing is found. The pointer returned points into items_, so
// appending or deleting there invalidates it.
CMenu::Item* CMenu::Find(UINT item, UINT flags, CMenu** owner)
{
    if (flags & MF_BYPOSITION) {
        if (item >= items_.size())
            return nullptr;
        if (owner)
            *owner = this;
        return &items_[item];
    }
    for (Item& i : items_) {
        if (i.popup) {
            if (Item* found = i.popup->Find(item, flags, owner))
                return found;
        } else if (i.id == item && !(i.flags & MF_SEPARATOR)) {
            if (owner)
                *owner = this;
            return &i;
        }
    }
    return nullptr;
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const { return const_cast<CMenu*>(this)->Find(item, flags); }

// Returns the earlier grayed and disabled bits, or -1 if there is no such item; 0 therefore means
// it was enabled. Both bits are replaced together, so passing neither enables the item fully.
int CMenu::EnableMenuItem(UINT item, UINT flags)
{
    Item* i = Find(item, flags);
    if (!i)
        return -1;
    const int previous = static_cast<int>(i->flags & (MF_GRAYED | MF_DISABLED));
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

int CMenu::CheckMenuItem(UINT item, UINT flags)
{
    Item* i = Find(item, flags);
    if (!i)
        return -1;
    const int previous = static_cast<int>(i->flags & MF_CHECKED);
    i->flags = (i->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

// All bits set stands for "no such item", since 0 is a valid state: a plain, enabled, unchecked
// entry.
UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* i = Find(item, flags);
    return i ? i->flags : 0xFFFFFFFFu;
}

bool CMenu::DeleteMenu(UINT item, UINT flags)
{
    CMenu* owner = nullptr;
    Item* i = Find(item, flags, &owner);
    if (!i)
        return false;
    auto& list = owner->items_;
    // Find returned a pointer into the owner's vector, which may be a submenu's rather than this
    // one's; its distance from data() is the index to erase. Erasing an item with a submenu
    // destroys that whole branch.
    list.erase(list.begin() + (i - list.data()));
    return true;
}

bool CMenu::SetMenuText(UINT id, const std::string& text)
{
    Item* i = Find(id, MF_BYCOMMAND);
    if (!i)
        return false;
    i->text = text;
    return true;
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const
{
    const Item* i = Find(item, flags);
    return i ? i->text : std::string();
}

// Compares the text without "&" and shortcut, so "&File" is found as "File". Only this level is
// searched.
CMenu* CMenu::FindPopup(const std::string& text) const
{
    for (const Item& i : items_)
        if (i.popup && PlainText(i.text) == text)
            return i.popup.get();
    return nullptr;
}

// Stops at the tab that starts the shortcut and drops each "&" while keeping the character after
// it: "Save &As\tF12" becomes "Save As", and "R&&D" becomes "R&D". A lone "&" at the very end is
// kept.
std::string CMenu::PlainText(const std::string& text)
{
    std::string out;
    for (std::size_t k = 0; k < text.size() && text[k] != '\t'; ++k) {
        if (text[k] == '&' && k + 1 < text.size())
            ++k;
        out += text[k];
    }
    return out;
}

// The lower-case character after the first single "&", or 0 if there is none: "Cu&t" gives 't'. A
// doubled "&&" is a literal ampersand and is stepped over as a pair, so "R&&D" gives 0.
char CMenu::Mnemonic(const std::string& text)
{
    for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != '&')
            continue;
        if (text[k + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[k + 1])));
        ++k;
    }
    return 0;
}

// Asks the target for the state of each command at this level. Submenus are skipped, so each needs
// its own call.
void UpdateMenuItems(CMenu& menu, CCmdTarget& target)
{
    for (int k = 0; k < menu.GetMenuItemCount(); ++k) {
        const CMenu::Item& item = menu.GetItem(k);
        if (item.popup || (item.flags & MF_SEPARATOR) || item.id == 0)
            continue;
        CCmdUI state;
        state.m_nID = item.id;
        // An item nobody answers for keeps its present state.
        if (!target.OnCmdMsg(item.id, CN_UPDATE_COMMAND_UI, &state))
            continue;
        // Addressed by position, because a search by id would always hit the first item when two
        // share an id.
        if (state.m_bEnableChanged)
            menu.EnableMenuItem(static_cast<UINT>(k), MF_BYPOSITION | (state.m_bEnabled ? MF_ENABLED : MF_GRAYED));
        // A negative m_nCheck means the handler did not touch the check mark; any value above 0
        // shows as checked.
        if (state.m_nCheck >= 0)
            menu.CheckMenuItem(static_cast<UINT>(k), MF_BYPOSITION | (state.m_nCheck ? UINT{MF_CHECKED} : UINT{0}));
        if (state.m_bTextChanged)
            const_cast<CMenu::Item&>(item).text = state.m_strText;
    }
}

// ---- drop-down and pop-up menus

namespace {

constexpr const char* kPopupClass = "PellwickMenu";
constexpr int kSeparatorHeight = 7;
constexpr int kMargin = 3;

// Text height in the window's own font plus 8, which leaves 4 pixels above and below. The
// one-pixel surface exists only to give the context something to measure on.
int RowHeight(HWND hwnd)
{
    CDibSurface scratch;
    scratch.Create(1, 1);
    CDC dc(&scratch);
    dc.SelectFont(reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0)));
    return dc.GetTextExtent("Ag").cy + 8;
}

// Whether the item may be chosen. Grayed items fail this but can still be highlighted, since Step
// and the mouse skip only separators.
bool Selectable(const CMenu::Item& item)
{
    return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

// The item a typed letter picks: the first whose mnemonic it is, else the
// first whose text starts with it (entries written without "&"); -1 for none.
int FindMnemonic(const CMenu& menu, char c)
{
    // Control characters and space pick nothing, so the characters that Enter or Escape produce do
    // not act a second time. `c` must already be lower case.
    if (c <= ' ')
        return -1;
    for (int k = 0; k < menu.GetMenuItemCount(); ++k)
        if (CMenu::Mnemonic(menu.GetItem(k).text) == c)
            return k;
    // Only reached when no mnemonic matched, and only for entries without one: 'e' picks "Exit"
    // but not "E&xit", which answers to 'x'.
    for (int k = 0; k < menu.GetMenuItemCount(); ++k) {
        const std::string plain = CMenu::PlainText(menu.GetItem(k).text);
        if (!plain.empty() && std::tolower(static_cast<unsigned char>(plain[0])) == c &&
            CMenu::Mnemonic(menu.GetItem(k).text) == 0)
            return k;
    }
    return -1;
}

// One open drop-down: its window, the menu it shows and the row under the
// pointer or chosen by the keys.
struct Popup {
    HWND hwnd = nullptr;
    CMenu* menu = nullptr;
    int selected = -1;
    int rowHeight = 20;

    // Row k covers ItemTop(k) up to, not including, ItemTop(k + 1), so `index` may equal the item
    // count and then gives the bottom of the last row. With rows of 20 and a separator second of
    // three, the tops are 3, 23 and 30, and the end is 50.
    int ItemTop(int index) const
    {
        int y = kMargin;
        for (int k = 0; k < index; ++k)
            y += (menu->GetItem(k).flags & MF_SEPARATOR) ? kSeparatorHeight : rowHeight;
        return y;
    }
    // Gives -1 beside the window and in its top and bottom margins. A separator does return its
    // index, so callers have to check for that.
    int ItemAt(POINT client) const
    {
        RECT r;
        GetClientRect(hwnd, &r);
        if (client.x < 0 || client.x >= r.right)
            return -1;
        for (int k = 0; k < menu->GetMenuItemCount(); ++k) {
            const int top = ItemTop(k), bottom = ItemTop(k + 1);
            if (client.y >= top && client.y < bottom)
                return k;
        }
        return -1;
    }
    // Moves the highlight to the next item that is not a separator, wrapping at both ends: from 0
    // upwards in a menu of 3, (0 - 1 + 3) % 3 is 2. Without a selection it starts at the first
    // item going down, at the last going up. The try count ends the loop in a menu of separators
    // only, leaving the selection alone.
    void Step(int direction)
    {
        const int count = menu->GetMenuItemCount();
        if (count == 0)
            return;
        int k = selected;
        for (int tries = 0; tries < count; ++tries) {
            k = k < 0 ? (direction > 0 ? 0 : count - 1) : (k + direction + count) % count;
            if (!(menu->GetItem(k).flags & MF_SEPARATOR)) {
                selected = k;
                InvalidateRect(hwnd, nullptr, true);
                return;
            }
        }
    }
};

Popup* PopupOf(HWND hwnd) { return reinterpret_cast<Popup*>(GetWindowLong(hwnd, GWLP_USERDATA)); }

// Only paints: mouse and keys are handled in RunMenu's loop. WM_PAINT carries the CDC to draw on
// in wParam.
LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProc(hwnd, message, wParam, lParam);
    Popup* popup = PopupOf(hwnd);
    CDC& dc = *reinterpret_cast<CDC*>(wParam);
    RECT client;
    GetClientRect(hwnd, &client);
    dc.FillRect(client, GetSysColor(COLOR_3DFACE));
    // The user data is attached only after the window has been created, so until then there is
    // just the background to draw.
    if (!popup)
        return 1;
    dc.SetBkMode(TRANSPARENT);
    for (int k = 0; k < popup->menu->GetMenuItemCount(); ++k) {
        const CMenu::Item& item = popup->menu->GetItem(k);
        const int top = popup->ItemTop(k), bottom = popup->ItemTop(k + 1);
        if (item.flags & MF_SEPARATOR) {
            dc.FillSolidRect(2, top + 3, client.right - 4, 1, GetSysColor(COLOR_3DSHADOW));
            dc.FillSolidRect(2, top + 4, client.right - 4, 1, GetSysColor(COLOR_3DHILIGHT));
            continue;
        }
        const bool selected = k == popup->selected;
        if (selected)
            dc.FillSolidRect(2, top, client.right - 4, bottom - top, RGB(0x33, 0x66, 0xCC));
        const bool grayed = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        // Gray wins over the highlight's white, so a disabled item still looks disabled on the
        // selection bar.
        dc.SetTextColor(grayed ? GetSysColor(COLOR_3DSHADOW) : selected ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNTEXT));
        if (item.flags & MF_CHECKED)
            dc.TextOut(6, top + 4, "\xD7");
        const std::size_t tab = item.text.find('\t');
        // The left 22 pixels are kept for the check mark and the right 20 for the submenu arrow.
        // The label and the shortcut share this rectangle, one aligned left and the other right.
        RECT text{22, top, client.right - 20, bottom};
        dc.DrawText(item.text.substr(0, tab), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (tab != std::string::npos)
            dc.DrawText(item.text.substr(tab + 1), &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (item.popup)
            dc.TextOut(client.right - 14, top + 4, ">");
    }
    dc.Draw3dRect(client, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
    return 1;
}

// An open pop-up's entries for the window tree (text without its shortcut,
// enabled or grayed, the highlighted one selected), so that a test can pick
// one as a user does.
std::vector<UiTreeRow> PopupRows(HWND hwnd)
{
    std::vector<UiTreeRow> rows;
    const Popup* popup = PopupOf(hwnd);
    if (!popup || !popup->menu)
        return rows;
    RECT client;
    GetClientRect(hwnd, &client);
    const POINT origin = ClientToScreen(hwnd, POINT{0, 0});
    // Separators are left out, so an index in the result can be lower than the item's position in
    // the menu. The rectangles are in screen coordinates.
    for (int k = 0; k < popup->menu->GetMenuItemCount(); ++k) {
        const CMenu::Item& item = popup->menu->GetItem(k);
        if (item.flags & MF_SEPARATOR)
            continue;
        const int top = origin.y + popup->ItemTop(k), bottom = origin.y + popup->ItemTop(k + 1);
        rows.push_back({CMenu::PlainText(item.text.substr(0, item.text.find('\t'))),
                        Selectable(item) ? "enabled" : "grayed", k == popup->selected,
                        RECT{origin.x, top, origin.x + client.right, bottom}, (item.flags & MF_CHECKED) != 0});
    }
    return rows;
}

void EnsurePopupClass()
{
    if (!IsWindowClassRegistered(kPopupClass)) {
        RegisterWindowClass(kPopupClass, PopupProc);
        SetUiTreeRowReader(kPopupClass, PopupRows);
    }
}

// Measures the menu, places the window and shows it. `at` is the preferred top-left corner, or the
// top-right one with `rightAlign`. Returns null, with popup.hwnd null too, if the window cannot be
// created.
HWND CreatePopupWindow(Popup& popup, POINT at, POINT flip, HWND owner, bool rightAlign = false)
{
    EnsurePopupClass();
    HFONT font = reinterpret_cast<HFONT>(SendMessage(owner, WM_GETFONT, 0, 0));
    CDibSurface scratch;
    scratch.Create(1, 1);
    CDC dc(&scratch);
    dc.SelectFont(font);
    // Must be set before the height is worked out below, because ItemTop uses it.
    popup.rowHeight = dc.GetTextExtent("Ag").cy + 8;
    int width = 120;
    for (int k = 0; k < popup.menu->GetMenuItemCount(); ++k) {
        const std::string& text = popup.menu->GetItem(k).text;
        const std::size_t tab = text.find('\t');
        // The 50 covers the 22 and 20 pixels kept free at the sides plus 8 spare; a shortcut adds
        // its own width and a gap of 24.
        int w = dc.GetTextExtent(CMenu::PlainText(text)).cx + 50;
        if (tab != std::string::npos)
            w += dc.GetTextExtent(text.substr(tab + 1)).cx + 24;
        width = std::max(width, w);
    }
    const int height = popup.ItemTop(popup.menu->GetMenuItemCount()) + kMargin;
    const RECT work = GetWorkArea();
    if (rightAlign)
        at.x = std::max(at.x - width, static_cast<int>(work.left));
    // Kept on the screen: where it does not fit right of or below `at` it
    // ends at `flip` instead, so a pop-up menu has the pointer at a corner
    // and the release of the click that opened it lands on no item; moved
    // in where neither side fits.
    if (at.x + width > work.right)
        at.x = flip.x - width >= work.left ? flip.x - width : std::max(work.left, work.right - width);
    if (at.y + height > work.bottom)
        at.y = flip.y - height >= work.top ? flip.y - height : std::max(work.top, work.bottom - height);
    CreateParams p;
    p.className = kPopupClass;
    p.style = WS_POPUP;
    p.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    p.rect = RECT{at.x, at.y, at.x + width, at.y + height};
    p.parent = owner;
    popup.hwnd = CreateWindowEx(std::move(p));
    if (!popup.hwnd)
        return nullptr;
    SendMessage(popup.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    // Done before the window is shown, so that its first paint finds the items.
    SetWindowLong(popup.hwnd, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(&popup));
    ShowWindow(popup.hwnd, SW_SHOWNORMAL);
    return popup.hwnd;
}

// What ended a menu run.
struct TrackResult {
    UINT command = 0;
    int switchTo = 0;  // -1 / +1: the neighbouring drop-down of the bar
    int barEntry = -1;  // a click on another entry of the bar
};

// Runs a cascade of drop-downs from `root` until a command is chosen or the
// menu is left; `bar` (may be null) is the menu bar it hangs from.
TrackResult RunMenu(CMenu& root, POINT at, HWND owner, CMenuBar* bar, bool selectFirst, bool rightAlign = false)
{
    TrackResult result;
    std::vector<std::unique_ptr<Popup>> stack;
    auto open = [&](CMenu& menu, POINT where, POINT flip, bool alignRight = false) {
        // Sent before the window is measured, so the owner can still change the items' text and
        // state and have the size come out right.
        SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&menu), 0);
        auto popup = std::make_unique<Popup>();
        popup->menu = &menu;
        if (!CreatePopupWindow(*popup, where, flip, owner, alignRight))
            return false;
        stack.push_back(std::move(popup));
        // The deepest drop-down holds the capture, so that moves and clicks outside the menu
        // windows reach the loop too; closeTop hands it back to the parent menu.
        SetCapture(stack.back()->hwnd);
        return true;
    };
    auto closeTop = [&]() {
        DestroyWindow(stack.back()->hwnd);
        stack.pop_back();
        if (!stack.empty())
            SetCapture(stack.back()->hwnd);
    };
    // Opens the selected item's submenu, if it has one and is not grayed. `first` highlights its
    // first item, as the keyboard needs; opening by pointer leaves it without a highlight.
    auto openSub = [&](Popup& popup, bool first) {
        CMenu* sub = popup.menu->GetSubMenu(popup.selected);
        if (!sub || !Selectable(popup.menu->GetItem(popup.selected)))
            return;
        RECT r;
        GetWindowRect(popup.hwnd, &r);
        // A submenu that does not fit goes left of its menu, or ends level with its item.
        if (open(*sub, POINT{r.right - 2, r.top + popup.ItemTop(popup.selected) - kMargin},
                 POINT{r.left + 2, r.top + popup.ItemTop(popup.selected + 1) + kMargin}) &&
            first)
            stack.back()->Step(+1);
    };
    // Returns true only when the run is over. Opening a submenu, or hitting a grayed item, leaves
    // the menu up.
    auto choose = [&](Popup& popup) {
        if (popup.selected < 0)
            return false;
        const CMenu::Item& item = popup.menu->GetItem(popup.selected);
        if (!Selectable(item))
            return false;
        if (item.popup) {
            openSub(popup, true);
            return false;
        }
        result.command = item.id;
        return true;
    };
    // The owner hears of each new highlighted item, as it may show its prompt.
    const CMenu* told = nullptr;
    int toldItem = -1;
    bool toldAny = false;
    auto tellSelection = [&]() {
        // Searched from the deepest drop-down: while a new submenu has no highlight of its own,
        // the parent's item still counts as the current one.
        auto it = std::find_if(stack.rbegin(), stack.rend(), [](const auto& p) { return p->selected >= 0; });
        const CMenu* menu = it == stack.rend() ? nullptr : (*it)->menu;
        const int item = menu ? (*it)->selected : -1;
        if (menu == told && item == toldItem)
            return;
        told = menu;
        toldItem = item;
        if (!menu)
            return;
        toldAny = true;
        const CMenu::Item& chosen = menu->GetItem(item);
        const UINT flags = chosen.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
        // As in Win32, an item with a submenu is reported by its position and the others by their
        // command id.
        SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(chosen.popup ? static_cast<UINT>(item) : chosen.id, flags),
                    reinterpret_cast<LPARAM>(menu));
    };
    if (!open(root, at, at, rightAlign))
        return result;
    if (selectFirst)
        stack.back()->Step(+1);
    tellSelection();

    // The root window stays open until the loop has ended, since nothing inside the loop closes
    // the last drop-down. That makes it a fixed handle for EndDialog.
    HWND anchor = stack.front()->hwnd;
    bool done = false;
    // A window appearing under a still pointer reports a move; only real
    // moves choose items or slide along the bar.
    POINT pointer = GetCursorPos();
    // A menu opened by a press may open under the pointer: the release of
    // that press, where it went down, chooses nothing.
    const POINT opened = pointer;
    bool pointerActed = false;
    RunModalLoop(anchor, [&](MSG& msg) {
        if (done || stack.empty())
            return false;
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: {
            const POINT screen = ClientToScreen(msg.hwnd, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
            if (msg.message == WM_MOUSEMOVE) {
                if (screen == pointer)
                    break;
                pointer = screen;
            }
            // Any real move or press makes later releases count. Without one, a release still
            // counts if it happens away from where the menu opened.
            if (msg.message != WM_LBUTTONUP && msg.message != WM_RBUTTONUP)
                pointerActed = true;
            else if (!pointerActed && screen == opened)
                break;
            // The deepest drop-down under the pointer.
            int level = -1;
            // Deepest first, because a submenu overlaps its parent by two pixels and should win
            // there.
            for (int k = static_cast<int>(stack.size()) - 1; k >= 0 && level < 0; --k) {
                RECT r;
                GetWindowRect(stack[static_cast<std::size_t>(k)]->hwnd, &r);
                if (r.Contains(screen))
                    level = k;
            }
            // Outside all drop-downs, a press closes the menu. If it lands on another entry of the
            // bar, that entry is passed back for OpenEntry to open; on the entry already open it
            // simply closes. Releases out here do nothing.
            if (level < 0) {
                if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN) {
                    if (bar) {
                        const int entry = bar->EntryAt(ScreenToClient(bar->m_hWnd, screen));
                        if (entry >= 0 && entry != bar->GetHotEntry())
                            result.barEntry = entry;
                    }
                    done = true;
                } else if (msg.message == WM_MOUSEMOVE && bar && (msg.wParam & MK_LBUTTON) == 0) {
                    // Sliding along the bar opens the entry under the pointer.
                    const int entry = bar->EntryAt(ScreenToClient(bar->m_hWnd, screen));
                    if (entry >= 0 && entry != bar->GetHotEntry()) {
                        result.barEntry = entry;
                        done = true;
                    }
                }
                break;
            }
            Popup& popup = *stack[static_cast<std::size_t>(level)];
            const int item = popup.ItemAt(ScreenToClient(popup.hwnd, screen));
            // A click on the entry whose submenu the pointer's rest opened
            // leaves that submenu open, as a click opens a closed one.
            const bool onOpenParent = item >= 0 && item == popup.selected && popup.menu->GetItem(item).popup &&
                                      static_cast<int>(stack.size()) > level + 1;
            // A press or release in a parent menu closes the deeper ones at once. A move does not,
            // so the pointer can cross a margin or separator without losing the submenu.
            while (static_cast<int>(stack.size()) > level + 1 && msg.message != WM_MOUSEMOVE && !onOpenParent)
                closeTop();
            if (msg.message == WM_MOUSEMOVE) {
                // Moving to a different item closes what hung from the old one before the new
                // submenu opens, so the stack remains a single chain.
                if (item >= 0 && item != popup.selected && !(popup.menu->GetItem(item).flags & MF_SEPARATOR)) {
                    while (static_cast<int>(stack.size()) > level + 1)
                        closeTop();
                    popup.selected = item;
                    InvalidateRect(popup.hwnd, nullptr, true);
                    if (popup.menu->GetItem(item).popup)
                        openSub(popup, false);
                }
            } else if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
                // Items are chosen on release, which also allows pressing, dragging to an item and
                // letting go.
                if (item >= 0 && !onOpenParent) {
                    popup.selected = item;
                    done = choose(popup);
                }
            }
            break;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            // Keys go to the deepest drop-down. closeTop destroys what `top` refers to, so it must
            // not be used after that call.
            Popup& top = *stack.back();
            switch (msg.wParam) {
            case VK_UP: top.Step(-1); break;
            case VK_DOWN: top.Step(+1); break;
            case VK_RIGHT:
                // Right opens a submenu where there is one; only on other items does it move to
                // the bar's next entry. Left likewise closes a submenu first and changes entry
                // only from the root.
                if (top.selected >= 0 && top.menu->GetItem(top.selected).popup)
                    openSub(top, true);
                else if (bar) {
                    result.switchTo = +1;
                    done = true;
                }
                break;
            case VK_LEFT:
                if (stack.size() > 1)
                    closeTop();
                else if (bar) {
                    result.switchTo = -1;
                    done = true;
                }
                break;
            case VK_RETURN: done = choose(top); break;
            case VK_ESCAPE:
                if (stack.size() > 1)
                    closeTop();
                else
                    done = true;
                break;
            case VK_MENU:
            case VK_F1 + 9:  // F10
                done = true;
                break;
            default: break;
            }
            break;
        }
        case WM_CHAR:
        case WM_SYSCHAR: {
            // A mnemonic: the first item with it is chosen (or opened).
            const char c = static_cast<char>(std::tolower(static_cast<int>(msg.wParam & 0xFF)));
            Popup& top = *stack.back();
            // A match on a grayed item moves the highlight there, but choose refuses it and the
            // menu stays open.
            if (const int k = FindMnemonic(*top.menu, c); k >= 0) {
                top.selected = k;
                InvalidateRect(top.hwnd, nullptr, true);
                done = choose(top);
            }
            break;
        }
        // Key releases take the handled path below rather than the default one.
        case WM_KEYUP:
        case WM_SYSKEYUP:
            break;
        default:
            // Timers, paints and posts go on while the menu is up.
            return false;
        }
        tellSelection();
        if (done)
            EndDialog(anchor, 0);
        return true;
    });
    if (GetCapture())
        ReleaseCapture();
    // The owner is active before the drop-downs go, so the keyboard returns to it.
    if (HWND top = GetTopLevel(owner); top && IsWindow(top))
        SetActiveWindow(top);
    // closeTop passes the capture to the next menu down each time, so with submenus open it is
    // held again by the end and has to be released once more.
    while (!stack.empty())
        closeTop();
    if (GetCapture())
        ReleaseCapture();
    // Flags of 0xFFFF with no menu are the Win32 signal that the menu has closed, so the owner can
    // clear its prompt. It goes out only if an item was ever reported.
    if (toldAny)
        SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    return result;
}

}  // namespace

// Blocks until the menu is left. With TPM_RETURNCMD the command id is returned and nothing is
// posted; otherwise the command is posted and the result is only 1 or 0.
int TrackPopupMenu(CMenu& menu, UINT flags, POINT screen, HWND owner)
{
    const TrackResult result = RunMenu(menu, screen, owner, nullptr, false, (flags & TPM_RIGHTALIGN) != 0);
    if (flags & TPM_RETURNCMD)
        return static_cast<int>(result.command);
    if (result.command)
        PostMessage(owner, WM_COMMAND, result.command, 0);
    return result.command != 0;
}

// ---- the menu bar

bool CMenuBar::Create(CWnd* frame, int id)
{
    if (!IsWindowClassRegistered("PellwickMenuBar"))
        RegisterWindowClass("PellwickMenuBar", platform::DefWindowProc);
    RECT client;
    frame->GetClientRect(&client);
    if (!CreateEx(0, "PellwickMenuBar", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, client.right, 20}, frame, id))
        return false;
    // GetHeight and EntryRect measure with the bar's own font, so it has to be set before either
    // gives the right size.
    SetFont(frame->GetFont(), false);
    return true;
}

// The bar keeps the pointer, not a copy, so the menu must live as long as it is shown here. The
// highlight is reset because its index belonged to the previous menu.
void CMenuBar::SetMenu(CMenu* menu)
{
    menu_ = menu;
    hot_ = -1;
    Invalidate();
}

int CMenuBar::GetHeight() const { return RowHeight(m_hWnd); }

RECT CMenuBar::EntryRect(int index) const
{
    if (!menu_ || index < 0 || index >= menu_->GetMenuItemCount())
        return RECT{};
    CDibSurface scratch;
    scratch.Create(1, 1);
    CDC dc(&scratch);
    dc.SelectFont(GetFont());
    RECT client;
    GetClientRect(&client);
    int x = 2;
    // Has no end condition, as the check above guarantees that `index` is reached. Texts 20 and 30
    // wide give entries at 2..38 and 38..84.
    for (int k = 0;; ++k) {
        const int w = dc.GetTextExtent(CMenu::PlainText(menu_->GetItem(k).text)).cx + 16;
        if (k == index)
            return RECT{x, 0, x + w, client.bottom};
        x += w;
    }
}

int CMenuBar::EntryAt(POINT p) const
{
    if (!menu_)
        return -1;
    for (int k = 0; k < menu_->GetMenuItemCount(); ++k)
        if (EntryRect(k).Contains(p))
            return k;
    return -1;
}

bool CMenuBar::OnPaint(CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, GetSysColor(COLOR_3DFACE));
    dc->FillSolidRect(0, client.bottom - 1, client.right, 1, GetSysColor(COLOR_3DSHADOW));
    if (!menu_)
        return true;
    dc->SetBkMode(TRANSPARENT);
    for (int k = 0; k < menu_->GetMenuItemCount(); ++k) {
        RECT r = EntryRect(k);
        if (k == hot_)
            dc->Draw3dRect(r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        const bool grayed = (menu_->GetItem(k).flags & (MF_GRAYED | MF_DISABLED)) != 0;
        dc->SetTextColor(grayed ? GetSysColor(COLOR_3DSHADOW) : GetSysColor(COLOR_BTNTEXT));
        dc->DrawText(menu_->GetItem(k).text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return true;
}

void CMenuBar::OnLButtonDown(UINT, POINT point)
{
    const int entry = EntryAt(point);
    if (entry >= 0)
        OpenEntry(entry, false);
}

// Runs drop-downs one after another until a command is chosen or the menu is left. An entry that
// is grayed or has no submenu ends the walk.
void CMenuBar::OpenEntry(int index, bool selectFirst)
{
    HWND frame = platform::GetParent(m_hWnd);
    while (menu_ && index >= 0 && index < menu_->GetMenuItemCount()) {
        CMenu* sub = menu_->GetSubMenu(index);
        const CMenu::Item& item = menu_->GetItem(index);
        if (!sub || (item.flags & (MF_GRAYED | MF_DISABLED)))
            break;
        // Set before RunMenu, which compares the entry under the pointer with the hot one to tell
        // whether another was reached.
        hot_ = index;
        Invalidate();
        const RECT r = EntryRect(index);
        const POINT at = platform::ClientToScreen(m_hWnd, POINT{r.left, r.bottom});
        const TrackResult result = RunMenu(*sub, at, frame, this, selectFirst);
        hot_ = -1;
        Invalidate();
        if (result.command) {
            platform::PostMessage(frame, WM_COMMAND, result.command, 0);
            break;
        }
        const int count = menu_->GetMenuItemCount();
        if (result.switchTo) {
            // Adding `count` keeps the left step from going negative: from entry 0 of 5, (0 - 1 +
            // 5) % 5 is 4. Arrow keys highlight the first item of the new drop-down; the mouse
            // does not.
            index = (index + result.switchTo + count) % count;
            selectFirst = true;
        } else if (result.barEntry >= 0) {
            index = result.barEntry;
            selectFirst = false;
        } else {
            break;
        }
    }
}

// Returns whether an entry has that letter, after its menu run is over. The letter may be in
// either case.
bool CMenuBar::OpenByMnemonic(char letter)
{
    if (!menu_)
        return false;
    const int k = FindMnemonic(*menu_, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    if (k < 0)
        return false;
    OpenEntry(k, true);
    return true;
}

// ---- accelerators

UINT CAcceleratorTable::Match(unsigned key) const
{
    const bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    const bool ctrl = GetKeyState(VK_CONTROL) & 0x8000;
    const bool alt = GetKeyState(VK_MENU) & 0x8000;
    for (const Accelerator& a : entries_)
        if (a.key == key && ((a.fVirt & Accelerator::FSHIFT) != 0) == shift &&
            ((a.fVirt & Accelerator::FCONTROL) != 0) == ctrl && ((a.fVirt & Accelerator::FALT) != 0) == alt)
            return a.cmd;
    return 0;
}

// True means the key was used. WM_SYSKEYDOWN is accepted as well, since combinations with Alt
// arrive that way. The command is sent, so its handler has finished on return; the 1 in the high
// word marks it as coming from an accelerator.
bool CAcceleratorTable::Translate(HWND hwnd, const MSG& msg) const
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    const UINT cmd = Match(static_cast<unsigned>(msg.wParam));
    if (!cmd)
        return false;
    SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
    return true;
}

}  // namespace ui
