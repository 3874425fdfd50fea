/*
 * Lets the user pick a folder through the shell's folder browser, wrapped in three ways: a dialog
 * with a typed path box that can create folders, a one-call function that rearranges the browser's
 * controls, and a class whose callback hands events to its own handlers. Each fills a BROWSEINFO,
 * passes it to SHBrowseForFolder, and steers the window from the callback while that call runs.
 * Path helpers at the top check and create absolute "/" paths one component at a time; the path
 * box dialog relies on them before it closes. Item lists returned by the browser are owned here
 * and must be released after their path is read.
 */
#include "ui/dialogs/FolderChoosers.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "resource.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Passing an error_code keeps is_directory from throwing, so a path that can't be examined counts
// as not existing, as does an empty one.
bool FolderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(fs::path(path), ec);
}

// Where the components start: after the leading "/"; 0 when the path is not
// absolute.
std::size_t RootLength(const std::string& path) { return !path.empty() && path[0] == '/' ? 1 : 0; }

bool IsAbsolute(const std::string& path) { return RootLength(path) != 0; }

// Speaks only for results 1 and 2 of MakeFolders; any other value shows nothing.
void ReportFolder(int result, const std::string& folder) {
    const std::string path = PathText(folder);
    if (result == 1)
        AfxMessageBox("The folder:\n\n" + path + "\n\nis invalid. Please reenter.", MB_OK | MB_ICONWARNING);
    else if (result == 2)
        AfxMessageBox("The folder:\n\n" + path + "\n\ncan not be created. Please double check.",
                      MB_OK | MB_ICONWARNING);
}

}  // namespace

// Checks a single path component, not a whole path, since "/" is among the refused characters. The
// dot rule on both ends refuses ".", ".." and names such as ".config", while "my.data v2" passes
// because its dot and space are inside.
bool IsValidFolderName(const std::string& name) {
    if (name.empty())
        return false;
    auto edge = [](char c) { return c == '\t' || c == ' ' || c == '.'; };
    if (edge(name.front()) || edge(name.back()))
        return false;
    return name.find_first_of("\"*/:<>?\\|") == std::string::npos;
}

// Returns 0 on success, 1 when the path is relative or has a bad component, and 2 when a folder
// can't be made. With testOnly the disk isn't touched except for nothing but name checks, so 0
// then means well formed, not present.
int MakeFolders(const std::string& path, bool testOnly) {
    const std::size_t root = RootLength(path);
    if (root == 0)
        return 1;
    if (path.size() == root) {
        // The root of the file system.
        return testOnly || FolderExists(path) ? 0 : 2;
    }
    // For "/a/b" the first pass takes "a" and makes "/a", the second takes "b" and makes "/a/b",
    // then the missing "/" ends the loop. For "/a/" the second component is empty and gives 1.
    // Without testOnly "/a" has been made by then, so test the whole path first, as ConfirmFolder
    // does.
    std::size_t start = root;
    for (;;) {
        const std::size_t end = path.find('/', start);
        const std::string component = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!IsValidFolderName(component))
            return 1;  // also a trailing "/"
        if (!testOnly) {
            const std::string upTo = path.substr(0, end == std::string::npos ? path.size() : end);
            std::error_code ec;
            // The error is ignored on purpose: a parent that already exists is the normal case,
            // and the check that follows decides whether the folder is there.
            fs::create_directory(fs::path(upTo), ec);
            if (!FolderExists(upTo))
                return 2;
        }
        if (end == std::string::npos)
            return 0;
        start = end + 1;
    }
}

int AppendFolderName(std::string* path, const std::string& name) {
    if (!path || path->empty())
        return 1;
    // The root already ends in the separator: "/" plus "a" gives "/a", while "/x" plus "a" gives
    // "/x/a". The name itself isn't checked here.
    if (*path != "/")
        *path += '/';
    *path += name;
    return 0;
}

// Returns 0 when the folder exists at the end, 1 or 2 after showing a message, and -1 without one
// when the user declines to create it. Names are tested before the question is asked, so a
// malformed path is refused before anything is created.
int ConfirmFolder(const std::string& path) {
    int result = MakeFolders(path, true);
    if (result) {
        ReportFolder(result, path);
        return result;
    }
    if (FolderExists(path))
        return 0;
    const std::string question =
        "The folder:\n\n" + PathText(path) + "\n\ndoes not exist. Do you want the folder to be created?";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return -1;
    result = MakeFolders(path, false);
    if (result) {
        ReportFolder(result, path);
        return result;
    }
    return 0;
}

// --- CPathDialog

CPathDialog::CPathDialog(const char* caption, const char* title, const char* initialFolder, ui::CWnd* parent)
    : m_Sub(this) {
    if (caption)
        m_Caption = caption;
    // A null folder leaves the optional unset, which later selects the working folder; an empty
    // string is kept as given.
    if (initialFolder)
        m_InitialFolder = initialFolder;
    HWND owner = parent ? GetTopLevel(parent->m_hWnd) : GetActiveWindow();
    m_hOwner = owner;
    m_bi.hwndOwner = owner;
    m_bi.lpszTitle = title ? title : "";
    m_bi.ulFlags = ui::BIF_RETURNONLYFSDIRS | ui::BIF_STATUSTEXT;
    m_bi.lpfn = [this](HWND hwnd, UINT event, LPARAM value, LPARAM) { return Callback(hwnd, event, value); };
}

// The answer comes from m_bOK, which OnOK sets, and not from the browser's chosen item, because a
// typed folder may not be the one selected in the tree. The path to use is then in m_szPath.
int CPathDialog::DoModal() {
    std::string displayName;
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
    m_bi.pszDisplayName = &displayName;
    ui::IMalloc* allocator = nullptr;
    if (!ui::SHGetMalloc(&allocator))
        return -1;
    // Cleared on each run so that an OK from an earlier run can't be taken for this one.
    m_bOK = 0;
    ui::LPITEMIDLIST chosen = ui::SHBrowseForFolder(&m_bi);
    allocator->Free(chosen);
    allocator->Release();
    // displayName is a local, so the pointer to it must not outlive this call.
    m_bi.pszDisplayName = nullptr;
    return m_bOK ? IDOK : -1;
}

int CPathDialog::Callback(HWND hwnd, UINT event, LPARAM value) {
    if (event == ui::BFFM_INITIALIZED) {
        m_hWnd = hwnd;
        if (m_Caption)
            SetWindowText(hwnd, *m_Caption);
        // From here the window's commands pass through CPathDialogSub, which is how edits to the
        // path box and the OK button reach this class.
        m_Sub.SubclassWindow(hwnd);
        ShowWindow(GetDlgItem(hwnd, IDC_BROWSE_STATUS), SW_HIDE);
        const RECT tree = ScreenToClient(hwnd, [&] {
            RECT r;
            GetWindowRect(GetDlgItem(hwnd, IDC_BROWSE_TREE), &r);
            return r;
        }());
        CreateParams p;
        p.exStyle = WS_EX_CLIENTEDGE;
        p.className = "Edit";
        p.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
        // Places the box in the strip above the tree, 23 high with a gap of 4: a tree top of 60
        // gives a box from 33 to 56.
        p.rect = RECT{tree.left, tree.top - 27, tree.right, tree.top - 4};
        p.parent = hwnd;
        p.id = IDC_PATH_EDIT;
        if (HWND edit = CreateWindowEx(p))
            SendMessage(edit, WM_SETFONT, static_cast<WPARAM>(SendMessage(hwnd, WM_GETFONT, 0, 0)), 0);
        std::error_code ec;
        std::string initial = m_InitialFolder ? *m_InitialFolder : fs::current_path(ec).string();
        // Sent after the path box exists, so that the selection change it causes has a box to fill
        // in.
        SendMessage(hwnd, ui::BFFM_SETSELECTION, 1, reinterpret_cast<LPARAM>(initial.c_str()));
    } else if (event == ui::BFFM_SELCHANGED) {
        std::string path;
        const bool real = ui::SHGetPathFromIDList(reinterpret_cast<const ui::ItemIdList*>(value), &path) &&
                          IsAbsolute(path);
        // Items that aren't file system folders empty the box and disable OK, so no path from the
        // previous selection remains.
        if (!real)
            path.clear();
        SendMessage(hwnd, ui::BFFM_ENABLEOK, 0, real);
        const std::string shown = PathText(path);
        SendMessage(hwnd, ui::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        SetWindowText(GetDlgItem(hwnd, IDC_PATH_EDIT), shown);
    }
    return 0;
}

// Keeps the raw text and asks only that it isn't empty; the full check waits for OnOK, so
// half-typed paths raise no messages.
void CPathDialog::OnEditChange() {
    m_szPath = GetWindowText(GetDlgItem(m_hWnd, IDC_PATH_EDIT));
    EnableWindow(GetDlgItem(m_hWnd, IDOK), !m_szPath.empty());
}

bool CPathDialog::OnOK() {
    HWND edit = GetDlgItem(m_hWnd, IDC_PATH_EDIT);
    // The box shows the folder in the program's letters; the file system's
    // own path is what is checked, made and given back.
    const std::string typed = GetWindowText(edit);
    m_szPath = typed.empty() ? typed : MapPath(typed).string();
    // Any nonzero result, including a declined creation, keeps the dialog open with the focus back
    // in the box.
    if (ConfirmFolder(m_szPath) != 0) {
        SetFocus(edit);
        return false;
    }
    m_bOK = 1;
    EndDialog(m_hWnd, IDOK);
    return true;
}

bool CPathDialogSub::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const unsigned code = HIWORD(wParam);
    if (id == IDC_PATH_EDIT && code == EN_CHANGE) {
        m_pDialog->OnEditChange();
        return true;
    }
    // Returning true even when OnOK refuses keeps the command from the base handler, so the
    // browser's own OK handling can't close the window with an unconfirmed path.
    if (id == IDOK && code == BN_CLICKED) {
        m_pDialog->OnOK();
        return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// --- BrowseForFolder

namespace {

// Takes the first tree and first edit control among the children, enlarges the window, then places
// everything from the bottom right corner up. Without a tree nothing is changed.
void LayOutBrowser(HWND dialog, bool editBox) {
    HWND tree = nullptr, edit = nullptr;
    for (HWND c : GetChildren(dialog)) {
        const std::string cls = GetClassName(c);
        if (!tree && cls == "SysTreeView32")
            tree = c;
        else if (!edit && cls == "Edit")
            edit = c;
    }
    if (!tree)
        return;
    int editHeight = 0;
    if (edit && editBox) {
        ShowWindow(edit, SW_SHOW);
        editHeight = GetWindowRectInParent(edit).Height();
    } else if (edit) {
        // An unwanted edit box is moved far outside the window as well as hidden.
        MoveWindow(edit, 20000, 20000, 10, 10, false);
        ShowWindow(edit, SW_HIDE);
    }
    RECT window;
    GetWindowRect(dialog, &window);
    SetWindowPos(dialog, nullptr, 0, 0, window.Width() + 40,
                 window.Height() + (edit && editBox ? editHeight + 35 : 30), SWP_NOMOVE | SWP_NOZORDER);
    // Read after the resize, since all positions below derive from the new client size.
    RECT client;
    GetClientRect(dialog, &client);
    const int margin = 10;
    HWND ok = GetDlgItem(dialog, IDOK), cancel = GetDlgItem(dialog, IDCANCEL);
    int buttonsTop = client.bottom - margin;
    if (cancel) {
        const RECT c = GetWindowRectInParent(cancel);
        // With a 300 by 300 client area and 75 by 23 buttons, Cancel lands at left 215, top 267,
        // and OK at left 130, using Cancel's size so that the two match.
        const RECT placed{client.right - margin - c.Width(), client.bottom - margin - c.Height(), client.right - margin,
                          client.bottom - margin};
        MoveWindow(cancel, placed.left, placed.top, placed.Width(), placed.Height());
        buttonsTop = placed.top;
        if (ok)
            MoveWindow(ok, placed.left - margin - c.Width(), placed.top, c.Width(), placed.Height());
    }
    int treeTop = margin;
    if (edit && editBox) {
        MoveWindow(edit, margin, margin, client.right - 2 * margin, editHeight);
        treeTop = margin + editHeight + 5;
    }
    // The tree fills what is left, with a margin above the buttons: continuing the example, top 10
    // and height 247, or top 35 and height 222 under an edit box 20 high.
    MoveWindow(tree, margin, treeTop, client.right - 2 * margin, buttonsTop - margin - treeTop);
}

}  // namespace

// Returns true with the path in output, or false with output empty when the user cancels or the
// choice has no path. A null output or an outputSize under 260 is refused before output is
// touched.
bool BrowseForFolder(HWND owner, const std::string& initialFolder, int initialSpecialFolder, int rootFolder,
                     const std::string& caption, std::string* output, std::size_t outputSize, bool editBox) {
    if (!output || outputSize < 260)
        return false;
    output->clear();
    ui::LPITEMIDLIST root = rootFolder != -1 ? ui::SHGetSpecialFolderLocation(rootFolder) : nullptr;
    std::string initial = initialFolder;
    // The start folder is the given one, else the special folder if its number isn't negative,
    // else the working folder. The last applies only without a root, as the working folder may lie
    // outside that root.
    if (initial.empty() && initialSpecialFolder >= 0)
        initial = ui::SpecialFolderPath(initialSpecialFolder);
    std::error_code ec;
    if (initial.empty() && !root)
        initial = fs::current_path(ec).string();
    ui::BROWSEINFO bi;
    bi.hwndOwner = owner;
    bi.pidlRoot = root;
    bi.ulFlags = ui::BIF_RETURNONLYFSDIRS | ui::BIF_NONEWFOLDERBUTTON | (editBox ? static_cast<UINT>(ui::BIF_EDITBOX) : 0u);
    // Capturing locals by reference works because the callback is used only while
    // SHBrowseForFolder below is running.
    bi.lpfn = [&](HWND hwnd, UINT event, LPARAM value, LPARAM) -> int {
        if (event == ui::BFFM_INITIALIZED) {
            ModifyStyle(hwnd, DS_CONTEXTHELP, 0);
            ModifyStyleEx(hwnd, WS_EX_CONTEXTHELP, 0);
            if (!initial.empty())
                SendMessage(hwnd, ui::BFFM_SETSELECTION, 1, reinterpret_cast<LPARAM>(initial.c_str()));
            if (!caption.empty())
                SetWindowText(hwnd, caption);
            LayOutBrowser(hwnd, editBox);
        } else if (event == ui::BFFM_SELCHANGED) {
            const auto* item = reinterpret_cast<const ui::ItemIdList*>(value);
            std::string path;
            // OK is enabled only for an item that resolves to an existing folder and isn't a link.
            const bool usable = ui::SHGetPathFromIDList(item, &path) && FolderExists(path) && !item->isLink;
            SendMessage(hwnd, ui::BFFM_ENABLEOK, 0, usable);
        }
        return 0;
    };
    ui::IMalloc* allocator = nullptr;
    const bool haveAllocator = ui::SHGetMalloc(&allocator);
    ui::LPITEMIDLIST chosen = ui::SHBrowseForFolder(&bi);
    std::string path;
    const bool ok = chosen && ui::SHGetPathFromIDList(chosen, &path);
    if (ok)
        *output = path;
    // Both lists are released only after the path has been read from chosen; root was made by this
    // function too.
    if (haveAllocator) {
        allocator->Free(chosen);
        allocator->Free(root);
    } else {
        delete chosen;
        delete root;
    }
    return ok;
}

// --- CFolderDialog

CFolderDialog::CFolderDialog(const char* title, const char* initialFolder, ui::CWnd* parent, UINT flags)
    : parent_(parent) {
    m_bi.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_bi.lpszTitle = title ? title : "";
    m_bi.ulFlags = flags;
    m_bi.lpfn = [this](HWND hwnd, UINT event, LPARAM value, LPARAM) -> int {
        // Handlers reach the window through m_hBrowseWnd, which is cleared on the way out, so
        // SetSelection and SetStatusText are meant to be called from within a handler.
        m_hBrowseWnd = hwnd;
        int result = 0;
        switch (event) {
        case ui::BFFM_INITIALIZED:
            OnInitialized();
            break;
        case ui::BFFM_SELCHANGED:
            OnSelChanged(reinterpret_cast<ui::LPITEMIDLIST>(value));
            break;
        case ui::BFFM_VALIDATEFAILED:
            result = OnValidateFailed(value ? reinterpret_cast<const char*>(value) : "");
            break;
        case ui::BFFM_IUNKNOWN:
            OnIUnknown(reinterpret_cast<void*>(value));
            break;
        default:
            break;
        }
        m_hBrowseWnd = nullptr;
        return result;
    };
    m_bi.lParam = reinterpret_cast<LPARAM>(this);
    m_bi.pszDisplayName = &displayName_;
    if (initialFolder)
        m_szInitialFolder = initialFolder;
}

// The root item list belongs to this object. Resetting m_bi also drops the callback, which holds
// this.
CFolderDialog::~CFolderDialog() {
    ui::IMalloc* allocator = nullptr;
    if (ui::SHGetMalloc(&allocator))
        allocator->Free(m_bi.pidlRoot);
    else
        delete m_bi.pidlRoot;
    m_bi = ui::BROWSEINFO{};
}

std::intptr_t CFolderDialog::DoModal() {
    // The owner is worked out again at each run, replacing the one set in the constructor: the
    // parent's top-level window, or the active window without a parent.
    m_bi.hwndOwner = parent_ ? GetTopLevel(parent_->m_hWnd) : GetActiveWindow();
    ui::LPITEMIDLIST chosen = ui::SHBrowseForFolder(&m_bi);
    std::intptr_t result = IDCANCEL;
    if (chosen) {
        std::string path;
        // Three outcomes: IDOK with m_szSelectedPath updated, IDCANCEL when nothing was chosen,
        // and -1 when the chosen item has no file system path. The last two leave the earlier
        // selected path as it was.
        result = ui::SHGetPathFromIDList(chosen, &path) ? IDOK : -1;
        if (result == IDOK)
            m_szSelectedPath = path;
        ui::IMalloc* allocator = nullptr;
        if (ui::SHGetMalloc(&allocator))
            allocator->Free(chosen);
        else
            delete chosen;
    }
    return result;
}

// Takes effect at the next DoModal; null removes the root.
bool CFolderDialog::SetRootFolder(const char* path) {
    if (!path) {
        delete m_bi.pidlRoot;
        m_bi.pidlRoot = nullptr;
        return true;
    }
    ui::LPITEMIDLIST item = ui::ParseDisplayName(path);
    // The new root is parsed before the old one is deleted, so a path that fails to parse leaves
    // the current root in place.
    if (!item)
        return false;
    delete m_bi.pidlRoot;
    m_bi.pidlRoot = item;
    return true;
}

bool CFolderDialog::GetRootFolderPath(std::string* path) const { return ui::SHGetPathFromIDList(m_bi.pidlRoot, path); }

void CFolderDialog::SetSelection(const std::string& path) {
    SendMessage(m_hBrowseWnd, ui::BFFM_SETSELECTION, 1, reinterpret_cast<LPARAM>(path.c_str()));
}

void CFolderDialog::SetStatusText(const std::string& text) {
    SendMessage(m_hBrowseWnd, ui::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CFolderDialog::OnInitialized() {
    if (!m_szInitialFolder.empty())
        SetSelection(m_szInitialFolder);
}

void CFolderDialog::OnSelChanged(ui::LPITEMIDLIST item) {
    // Without the status text flag the browser has no line to write to, so the path isn't looked
    // up.
    if (!(m_bi.ulFlags & ui::BIF_STATUSTEXT))
        return;
    std::string path;
    if (ui::SHGetPathFromIDList(item, &path))
        SetStatusText(PathText(path));
}

int CFolderDialog::OnValidateFailed(const std::string&) {
    ui::MessageBeep();
    // A nonzero answer to a failed validation tells the browser to stay open, so the user can
    // correct the name.
    return 1;
}
