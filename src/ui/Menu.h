// Menus on the window layer: menu trees with enable and check states, the
// menu bar of a frame window, drop-down and pop-up menus run by mouse and
// keyboard (arrows, Enter, Escape, mnemonics), and accelerator tables that
// turn key presses into commands.
//
// Before a drop-down or pop-up menu shows, its owner gets WM_INITMENUPOPUP
// (the menu in wParam); `UpdateMenuItems` asks a command target's update
// handlers for each item's state, as idle processing does for tool bars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"

namespace ui {

enum : UINT {
    MF_BYCOMMAND = 0x0,
    MF_ENABLED = 0x0,
    MF_GRAYED = 0x1,
    MF_DISABLED = 0x2,
    MF_CHECKED = 0x8,
    MF_POPUP = 0x10,
    MF_SEPARATOR = 0x800,
    MF_BYPOSITION = 0x400,
    WM_INITMENUPOPUP = 0x0117,
    // To the owner whenever the highlighted item changes: the item's command
    // (its position for a submenu) and flags in wParam, the menu in lParam;
    // flags 0xFFFF with no menu once the menu is gone.
    WM_MENUSELECT = 0x011F,
    // TrackPopupMenu: answer the chosen command instead of posting it.
    TPM_RETURNCMD = 0x100,
    // TrackPopupMenu: the menu's right edge at the point instead of its left.
    TPM_RIGHTALIGN = 0x8,
};

class CMenu {
public:
    struct Item {
        UINT id = 0;
        std::string text;  // "&File", "&Save\tCtrl+S"
        UINT flags = 0;
        std::unique_ptr<CMenu> popup;
    };

    void AppendMenu(UINT flags, UINT id = 0, const std::string& text = {});
    // Appends a submenu; the menu keeps it.
    CMenu& AppendPopup(const std::string& text, UINT flags = 0);
    int GetMenuItemCount() const { return static_cast<int>(items_.size()); }
    const Item& GetItem(int position) const { return items_[static_cast<std::size_t>(position)]; }
    CMenu* GetSubMenu(int position) const;
    // By command, searched through the submenus; by position in this menu.
    // -1 when there is no such item, else the previous state.
    int EnableMenuItem(UINT item, UINT flags);
    int CheckMenuItem(UINT item, UINT flags);
    // The item's flags, or 0xFFFFFFFF when there is none.
    UINT GetMenuState(UINT item, UINT flags) const;
    bool DeleteMenu(UINT item, UINT flags);
    bool SetMenuText(UINT id, const std::string& text);
    std::string GetMenuString(UINT item, UINT flags) const;
    // The submenu whose text is `text` without its "&" ("File"), or null.
    CMenu* FindPopup(const std::string& text) const;

    // The item text with the mnemonic marker removed and the tab's shortcut cut off.
    static std::string PlainText(const std::string& text);
    // The mnemonic character of an item text, lower case; 0 when none.
    static char Mnemonic(const std::string& text);

private:
    Item* Find(UINT item, UINT flags, CMenu** owner = nullptr);
    const Item* Find(UINT item, UINT flags) const;
    std::vector<Item> items_;
};

// Asks `target`'s update handlers for every item of `menu` (not its
// submenus): enabled, checked, text.
void UpdateMenuItems(CMenu& menu, CCmdTarget& target);

class CMenuBar;

// Shows `menu` at a screen point and runs it until an item is chosen or it
// is dismissed. Without TPM_RETURNCMD the chosen command is posted to
// `owner` as WM_COMMAND and the answer is non-zero when one was chosen;
// with it the command (0: none) is answered.
int TrackPopupMenu(CMenu& menu, UINT flags, POINT screen, HWND owner);

// The row of top-level entries of a frame's menu, a child window at the top
// of the frame's client area. A click or Alt plus a mnemonic opens the
// entry's drop-down; Left and Right move between drop-downs.
class CMenuBar : public CWnd {
public:
    bool Create(CWnd* frame, int id);
    // The menu shown (not owned; null: none).
    void SetMenu(CMenu* menu);
    CMenu* GetMenu() const { return menu_; }
    // The bar's height for the current font.
    int GetHeight() const;
    // Opens the drop-down of entry `index` and runs it; what was chosen is
    // posted to the frame.
    void OpenEntry(int index, bool selectFirst);
    // Alt plus a letter: opens the entry whose mnemonic it is; false when none.
    bool OpenByMnemonic(char letter);
    // The entry at a point in the bar's client area, or -1.
    int EntryAt(POINT client) const;
    RECT EntryRect(int index) const;
    int GetHotEntry() const { return hot_; }

protected:
    bool OnPaint(CDC* dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;

private:
    CMenu* menu_ = nullptr;
    int hot_ = -1;
};

// A key that runs a command: the virtual key with its modifiers.
struct Accelerator {
    enum : unsigned char { FVIRTKEY = 0x1, FSHIFT = 0x4, FCONTROL = 0x8, FALT = 0x10 };
    unsigned char fVirt = FVIRTKEY;
    unsigned key = 0;
    UINT cmd = 0;
};

class CAcceleratorTable {
public:
    void Add(unsigned char modifiers, unsigned key, UINT cmd) { entries_.push_back({static_cast<unsigned char>(modifiers | Accelerator::FVIRTKEY), key, cmd}); }
    // The command of a key press with the current modifier state, 0 when none.
    UINT Match(unsigned key) const;
    // A WM_KEYDOWN or WM_SYSKEYDOWN that matches becomes WM_COMMAND (code 1)
    // sent to `hwnd`; true when it did.
    bool Translate(HWND hwnd, const MSG& msg) const;
    const std::vector<Accelerator>& Entries() const { return entries_; }

private:
    std::vector<Accelerator> entries_;
};

}  // namespace ui
