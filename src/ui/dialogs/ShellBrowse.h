// The folder browser: a modal dialog with a folder tree, the way to choose a
// folder that folder choosers build on. Items are folders of the file system
// (their paths as the file system has them: "/home/u/Movies") or virtual
// items with no path ("Network"). Special folders are the user's XDG folders.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Window.h"

namespace ui {

struct ItemIdList {
    std::string path;  // empty for a virtual item
    std::string name;
    bool isVirtual = false;
    bool isLink = false;  // a symbolic link (a shortcut)
};
using LPITEMIDLIST = ItemIdList*;

enum : platform::UINT {
    BFFM_INITIALIZED = 1,
    BFFM_SELCHANGED = 2,
    BFFM_VALIDATEFAILED = 3,
    BFFM_IUNKNOWN = 5,
    BFFM_SETSTATUSTEXT = platform::WM_USER + 100,
    BFFM_ENABLEOK = platform::WM_USER + 101,
    BFFM_SETSELECTION = platform::WM_USER + 102,
};
enum : platform::UINT {
    BIF_RETURNONLYFSDIRS = 0x1,
    BIF_STATUSTEXT = 0x4,
    BIF_EDITBOX = 0x10,
    BIF_VALIDATE = 0x20,
    BIF_NEWDIALOGSTYLE = 0x40,
    BIF_NONEWFOLDERBUTTON = 0x200,
};
// Special folders.
enum : int {
    CSIDL_DESKTOP = 0x00,
    CSIDL_PERSONAL = 0x05,
    CSIDL_MYMUSIC = 0x0D,
    CSIDL_MYVIDEO = 0x0E,
    CSIDL_DRIVES = 0x11,
    CSIDL_NETWORK = 0x12,
    CSIDL_MYPICTURES = 0x27,
    CSIDL_PROFILE = 0x28,
};

// Callback (browse window, event, event value, caller's value) → 0, or for
// BFFM_VALIDATEFAILED non-zero to keep the dialog open.
using BFFCALLBACK = std::function<int(platform::HWND, platform::UINT, platform::LPARAM, platform::LPARAM)>;

struct BROWSEINFO {
    platform::HWND hwndOwner = nullptr;
    LPITEMIDLIST pidlRoot = nullptr;  // null: the whole namespace
    std::string* pszDisplayName = nullptr;
    std::string lpszTitle;
    platform::UINT ulFlags = 0;
    BFFCALLBACK lpfn;
    platform::LPARAM lParam = 0;
    int iImage = 0;
};

// The item chosen (the caller frees it with the allocator), or null when cancelled.
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info);
// The item's path; false for a virtual item.
bool SHGetPathFromIDList(const ItemIdList* item, std::string* path);
// An item for a special folder, or null.
LPITEMIDLIST SHGetSpecialFolderLocation(int csidl);
std::string SpecialFolderPath(int csidl);
// An item for a folder that exists, or null.
LPITEMIDLIST ParseDisplayName(const std::string& path);
LPITEMIDLIST CloneItem(const ItemIdList* item);

// The shell's allocator: frees item lists. Getting it can be made to fail (tests).
class IMalloc {
public:
    void Free(ItemIdList* item) { delete item; }
    void Release() {}
};
bool SHGetMalloc(IMalloc** allocator);
void SetShellAllocatorFailure(bool fail);

// Counts error beeps (a headless system has no speaker).
void MessageBeep();
int MessageBeepCount();

}  // namespace ui
