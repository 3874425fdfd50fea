/*
 * Provides a folder chooser and shell-style folder lookups on top of std::filesystem and the XDG
 * user folders. SHBrowseForFolder runs a modal dialog whose state lives in a Browser on its stack;
 * BrowserProc fills the tree, reads subfolders when an item is expanded or selected, and reports
 * to the caller's callback, which can answer with BFFM messages to select a folder, set the status
 * text or enable OK. Items are plain heap objects: the tree owns its own, and those returned to a
 * caller are separate objects that the caller must release.
 */
#include "ui/dialogs/ShellBrowse.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "resource.h"

namespace ui {

using namespace platform;
namespace fs = std::filesystem;

namespace {

bool g_allocatorFails = false;
IMalloc g_allocator;
int g_beeps = 0;

// An unset or empty HOME gives the root folder, so the result is never an empty path.
fs::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::path("/");
}

// An XDG user folder from user-dirs.dirs, or the usual name below home.
fs::path XdgFolder(const char* key, const char* fallback) {
    std::string bytes;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path file = (config && *config ? fs::path(config) : Home() / ".config") / "user-dirs.dirs";
    if (ReadWholeFile(file, bytes)) {
        const std::string prefix = std::string(key) + "=\"";
        std::size_t at = bytes.find(prefix);
        if (at != std::string::npos) {
            at += prefix.size();
            const std::size_t end = bytes.find('"', at);
            std::string value = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // "$HOME/Music" is cut after six characters to "Music" and joined to the home folder;
            // with the slash kept, "/Music" would be absolute and replace the home folder in the
            // join.
            if (value.rfind("$HOME", 0) == 0)
                return Home() / value.substr(value.size() > 6 ? 6 : 5);
            if (!value.empty() && value[0] == '/')
                return fs::path(value);
        }
    }
    return Home() / fallback;
}

ItemIdList* MakeFolderItem(const fs::path& p) {
    auto* item = new ItemIdList;
    item->path = p.string();
    // The root has no file name, so "/" is shown as its whole path, while "/srv/media" becomes
    // "media".
    item->name = p.filename().empty() ? p.string() : p.filename().string();
    std::error_code ec;
    item->isLink = fs::is_symlink(p, ec);
    return item;
}

ItemIdList* MakeVirtualItem(const std::string& name) {
    auto* item = new ItemIdList;
    item->name = name;
    item->isVirtual = true;
    return item;
}

// The running browse dialog's state.
struct Browser {
    BROWSEINFO* info = nullptr;
    HWND hwnd = nullptr;
    HWND tree = nullptr;
    std::vector<std::unique_ptr<ItemIdList>> items;  // tree item data: index + 1
    std::vector<bool> expanded;
    LPITEMIDLIST result = nullptr;

    HTREEITEM Add(HTREEITEM parent, ItemIdList* item) {
        // Takes ownership of the item. The tree stores the size after the push, so the first item
        // carries 1 and 0 is left to mean no item.
        items.emplace_back(item);
        expanded.push_back(false);
        // The name in its own letters; the item keeps the file system's path.
        return TreeInsertItem(tree, parent, item->isVirtual ? item->name : PathText(fs::path(item->name)),
                              static_cast<LPARAM>(items.size()));
    }
    ItemIdList* ItemOf(HTREEITEM h) {
        const LPARAM index = TreeGetItemData(tree, h);
        return index > 0 && static_cast<std::size_t>(index) <= items.size() ? items[static_cast<std::size_t>(index - 1)].get()
                                                                            : nullptr;
    }
    void Expand(HTREEITEM h) {
        const LPARAM index = TreeGetItemData(tree, h);
        if (index <= 0 || expanded[static_cast<std::size_t>(index - 1)])
            return;
        // Set before reading, so a folder is read once at most and an empty or unreadable one is
        // not tried again.
        expanded[static_cast<std::size_t>(index - 1)] = true;
        ItemIdList* item = ItemOf(h);
        if (!item || item->isVirtual)
            return;
        std::vector<fs::path> folders;
        std::error_code ec;
        // The error_code overloads end the loop quietly at a folder that cannot be read. Names
        // starting with a dot are left out, so Locate cannot step into them either.
        for (fs::directory_iterator it(fs::path(item->path), ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec) && it->path().filename().string()[0] != '.')
                folders.push_back(it->path());
        std::sort(folders.begin(), folders.end());
        for (const auto& f : folders)
            Add(h, MakeFolderItem(f));
    }
    // Finds (expanding on the way) the tree item of a folder.
    HTREEITEM Locate(const std::string& folder) {
        std::error_code ec;
        // Both sides of the comparison are made canonical, so a path with ".." or a symbolic link
        // still matches its folder.
        const std::string wanted = fs::weakly_canonical(MapPath(folder), ec).string();
        std::function<HTREEITEM(HTREEITEM)> search = [&](HTREEITEM parent) -> HTREEITEM {
            for (HTREEITEM h : TreeGetChildren(tree, parent)) {
                ItemIdList* item = ItemOf(h);
                if (!item || item->isVirtual)
                    continue;
                const std::string here = fs::weakly_canonical(fs::path(item->path), ec).string();
                if (here == wanted)
                    return h;
                // Only an ancestor of the wanted folder is entered. The added slash keeps
                // "/data/ar" from passing as a parent of "/data/art", and the root already ends in
                // one.
                if (wanted.rfind(here == "/" ? here : here + "/", 0) == 0) {
                    Expand(h);
                    // A miss falls through to the next sibling, so a folder not reachable under
                    // the home item can still be found under "/".
                    if (HTREEITEM found = search(h))
                        return found;
                }
            }
            return 0;
        };
        return search(TVI_ROOT);
    }
    int Callback(UINT event, LPARAM value) {
        return info->lpfn ? info->lpfn(hwnd, event, value, info->lParam) : 0;
    }
};

LRESULT BrowserProc(Browser& b, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        // Stored first, because b.Callback passes this handle on and BFFM_INITIALIZED is sent from
        // within this message.
        b.hwnd = hwnd;
        b.tree = GetDlgItem(hwnd, IDC_BROWSE_TREE);
        SetWindowText(GetDlgItem(hwnd, IDC_BROWSE_TITLE), b.info->lpszTitle);
        if (!(b.info->ulFlags & BIF_STATUSTEXT))
            ShowWindow(GetDlgItem(hwnd, IDC_BROWSE_STATUS), SW_HIDE);
        if (!(b.info->ulFlags & BIF_EDITBOX))
            ShowWindow(GetDlgItem(hwnd, IDC_BROWSE_EDIT), SW_HIDE);
        if (b.info->pidlRoot) {
            // A clone, since the tree deletes its items and the root stays the caller's.
            b.Add(TVI_ROOT, CloneItem(b.info->pidlRoot));
        } else {
            b.Add(TVI_ROOT, MakeFolderItem(Home()));
            b.Add(TVI_ROOT, MakeFolderItem(fs::path("/")));
            b.Add(TVI_ROOT, MakeVirtualItem("Network"));
        }
        // Sent last, when the tree has its roots, so that the callback can already ask for a
        // selection.
        b.Callback(BFFM_INITIALIZED, 0);
        return 1;
    }
    case WM_NOTIFY: {
        const auto* nm = reinterpret_cast<const NMTREEVIEW*>(lParam);
        if (nm && nm->hdr.code == TVN_ITEMEXPANDING && nm->newData == TVE_EXPAND) {
            b.Expand(nm->itemNew);
            return 0;
        }
        if (nm && nm->hdr.code == TVN_SELCHANGED) {
            b.Expand(nm->itemNew);
            // The callback gets a borrowed item that lives only as long as the browser.
            b.Callback(BFFM_SELCHANGED, reinterpret_cast<LPARAM>(b.ItemOf(nm->itemNew)));
        }
        return 0;
    }
    case BFFM_SETSELECTION: {
        if (!lParam)
            return 0;
        const std::string path = reinterpret_cast<const char*>(lParam);
        if (HTREEITEM h = b.Locate(path))
            TreeSelectItem(b.tree, h);
        return 1;
    }
    case BFFM_SETSTATUSTEXT:
        SetWindowText(GetDlgItem(hwnd, IDC_BROWSE_STATUS), lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 0;
    case BFFM_ENABLEOK:
        EnableWindow(GetDlgItem(hwnd, 1), lParam != 0);
        return 0;
    case WM_COMMAND: {
        const int id = static_cast<int>(LOWORD(wParam));
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        if (id == 1) {
            if (b.info->ulFlags & BIF_EDITBOX) {
                const std::string typed = GetWindowText(GetDlgItem(hwnd, IDC_BROWSE_EDIT));
                if (!typed.empty()) {
                    std::error_code ec;
                    if (!fs::is_directory(MapPath(typed), ec)) {
                        // A nonzero answer from the callback keeps the dialog open for another
                        // try; zero, or no callback, ends it as cancelled.
                        if (b.Callback(BFFM_VALIDATEFAILED, reinterpret_cast<LPARAM>(typed.c_str())))
                            return 0;
                        EndDialog(hwnd, 2);
                        return 0;
                    }
                    b.result = ParseDisplayName(MapPath(typed).string());
                    EndDialog(hwnd, 1);
                    return 0;
                }
            }
            // With nothing selected the dialog still ends with 1 but result stays null, which the
            // caller sees just as a cancel.
            if (ItemIdList* item = b.ItemOf(TreeGetSelection(b.tree))) {
                b.result = CloneItem(item);
                if (b.info->pszDisplayName)
                    *b.info->pszDisplayName = item->name;
            }
            EndDialog(hwnd, 1);
        } else if (id == 2) {
            EndDialog(hwnd, 2);
        }
        return 0;
    }
    default:
        return CallClassProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info) {
    if (!info)
        return nullptr;
    auto t = LoadDialogTemplate(IDD_FOLDER_BROWSER);
    if (!t)
        return nullptr;
    Browser b;
    b.info = info;
    HWND owner = info->hwndOwner;
    // Only an owner that was enabled is disabled and later enabled again, so one that was already
    // disabled stays so.
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, false);
    // Held in an optional so that it can be released before the owner is enabled, not at the end
    // of the function.
    std::optional<ModalHold> hold(std::in_place);
    HWND dialog = CreateDialogFromTemplate(
        *t, IDD_FOLDER_BROWSER, owner,
        [&b](HWND h, UINT m, WPARAM w, LPARAM l) { return BrowserProc(b, h, m, w, l); }, 0, true);
    int result = -1;
    if (dialog) {
        result = RunModalLoop(dialog);
        // The window procedure refers to the local b, so the window has to be gone before this
        // function returns.
        if (IsWindow(dialog))
            DestroyWindow(dialog);
    }
    hold.reset();
    if (ownerWasEnabled && IsWindow(owner))
        EnableWindow(owner, true);
    // The keys go back to the window that asked, as its messages that follow expect.
    if (owner && IsWindow(owner))
        SetActiveWindow(GetTopLevel(owner));
    // The value is still -1 when the dialog could not be made, so that case ends like a cancel.
    if (result != 1) {
        delete b.result;
        return nullptr;
    }
    return b.result;
}

bool SHGetPathFromIDList(const ItemIdList* item, std::string* path) {
    if (!item || item->isVirtual || item->path.empty())
        return false;
    if (path)
        *path = item->path;
    return true;
}

std::string SpecialFolderPath(int csidl) {
    switch (csidl) {
    case CSIDL_DESKTOP:
        return XdgFolder("XDG_DESKTOP_DIR", "Desktop").string();
    case CSIDL_PERSONAL:
        return XdgFolder("XDG_DOCUMENTS_DIR", "Documents").string();
    case CSIDL_MYMUSIC:
        return XdgFolder("XDG_MUSIC_DIR", "Music").string();
    case CSIDL_MYVIDEO:
        return XdgFolder("XDG_VIDEOS_DIR", "Videos").string();
    case CSIDL_MYPICTURES:
        return XdgFolder("XDG_PICTURES_DIR", "Pictures").string();
    case CSIDL_PROFILE:
        return Home().string();
    default:
        return {};
    }
}

LPITEMIDLIST SHGetSpecialFolderLocation(int csidl) {
    if (csidl == CSIDL_DRIVES)
        return MakeVirtualItem("Computer");
    if (csidl == CSIDL_NETWORK)
        return MakeVirtualItem("Network");
    // The folder is not checked for existence here, unlike in ParseDisplayName, so the item may
    // name one that is yet to be made.
    const std::string path = SpecialFolderPath(csidl);
    if (path.empty())
        return nullptr;
    auto* item = new ItemIdList;
    item->path = path;
    item->name = fs::path(path).filename().string();
    return item;
}

LPITEMIDLIST ParseDisplayName(const std::string& path) {
    std::error_code ec;
    const fs::path p(path);
    if (path.empty() || !fs::is_directory(p, ec))
        return nullptr;
    return MakeFolderItem(p);
}

LPITEMIDLIST CloneItem(const ItemIdList* item) { return item ? new ItemIdList(*item) : nullptr; }

bool SHGetMalloc(IMalloc** allocator) {
    // The out pointer is written only on success; SetShellAllocatorFailure forces the failure.
    if (!allocator || g_allocatorFails)
        return false;
    *allocator = &g_allocator;
    return true;
}

void SetShellAllocatorFailure(bool fail) { g_allocatorFails = fail; }

// Makes no sound; the calls are only counted for MessageBeepCount.
void MessageBeep() { ++g_beeps; }
int MessageBeepCount() { return g_beeps; }

}  // namespace ui
