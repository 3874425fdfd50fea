/*
 * Builds and runs an open or save dialog out of plain controls, with its own folder listing.
 * ShowFolder reads a directory into m_Entries, and Refill sorts that list and shows the entries
 * that Matches lets through. Clicks, keys and the buttons arrive in the window procedure made by
 * Build. Choosing a file, by typing or by double-click, ends in Accept, which either sets m_Path
 * and lets the dialog close or keeps it open. DoModal ties this together: create, run the loop,
 * read the filter back, restore the focus and destroy the window.
 */
#include "ui/dialogs/FileDialog.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"

namespace ui {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr UINT kHasDefId = 0x534B;
constexpr int kWidth = 600, kHeight = 400;

std::function<std::string()>& SaveFolderSource()
{
    // A function-local static is built at first use, so a source may be set even while other
    // statics are still being initialised.
    static std::function<std::string()> source;
    return source;
}

// Our own pictures of a folder and a page, at 16 and 32 pixels.
ListViewImage Picture(int size, bool folder) {
    ListViewImage image;
    image.width = image.height = size;
    // Zero is a fully transparent ARGB pixel, so whatever the drawing below leaves out shows the
    // list's background.
    image.pixels.assign(static_cast<std::size_t>(size * size), 0);
    const auto put = [&](int x, int y, std::uint32_t argb) { image.pixels[static_cast<std::size_t>(y * size + x)] = argb; };
    // At 32 pixels u is 2 and each design cell becomes a 2 × 2 block. The size must be at least
    // 16, or u would be 0 and the divisions below would fail.
    const int u = size / 16;  // pixels per unit of the 16-pixel design
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int ux = x / u, uy = y / u;
            if (folder) {
                const bool tab = uy >= 2 && uy < 4 && ux >= 1 && ux < 7;
                const bool body = uy >= 4 && uy < 14 && ux >= 1 && ux < 15;
                const bool edge = body && (uy == 4 || uy == 13 || ux == 1 || ux == 14);
                if (tab || edge)
                    put(x, y, 0xFFB08A2A);
                else if (body)
                    put(x, y, 0xFFF2CD5C);
            } else {
                // The last condition cuts the upper right corner in steps: row 1 loses columns 11
                // and 12, row 2 only column 12, row 3 none.
                const bool page = ux >= 3 && ux < 13 && uy >= 1 && uy < 15 && !(ux >= 10 && uy < 4 && ux - 10 > uy - 1);
                const bool edge = page && (ux == 3 || ux == 12 || uy == 1 || uy == 14 || (ux >= 9 && uy == 4 && ux < 13) ||
                                           (ux == 9 && uy < 4));
                const bool line = page && !edge && uy >= 6 && uy < 13 && uy % 2 == 0 && ux >= 5 && ux < 11;
                if (edge)
                    put(x, y, 0xFF6A6A6A);
                else if (line)
                    put(x, y, 0xFF9FB6D6);
                else if (page)
                    put(x, y, 0xFFFFFFFF);
            }
        }
    }
    return image;
}

std::string SizeText(std::uintmax_t bytes) {
    if (bytes < 1024)
        return std::to_string(bytes) + " bytes";
    // Rounds up, so a file just over a limit is not shown too small: 1024 bytes are "1 KB", 1025
    // are "2 KB".
    return std::to_string((bytes + 1023) / 1024) + " KB";
}

std::string TimeText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // A time that cannot be converted leaves the cell empty.
    if (!localtime_r(&t, &tm))
        return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // The last search cannot fail here, since at least one character that is not blank was found
    // above.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

HWND Add(HWND parent, const char* cls, const std::string& text, std::uint32_t style, RECT r, int id) {
    CreateParams p;
    p.className = cls;
    p.text = text;
    p.style = WS_CHILD | WS_VISIBLE | style;
    p.rect = r;
    p.parent = parent;
    p.id = id;
    return CreateWindowEx(std::move(p));
}

}  // namespace

void SetSaveFolderSource(std::function<std::string()> source) { SaveFolderSource() = std::move(source); }

std::string SaveFolder() { return SaveFolderSource() ? SaveFolderSource()() : std::string(); }

// Splits at "|" and pairs the parts: "Text|*.txt|All|*.*||" gives (Text, *.txt) and (All, *.*).
// The first pair with both halves empty ends the list, and a description left without a pattern is
// dropped.
std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The "<=" lets a bar at the very end still yield its empty last part.
    while (from <= filter.size()) {
        const auto bar = filter.find('|', from);
        parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty())
            break;
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

bool MatchesFilePattern(const std::string& name, const std::string& pattern) {
    // "*.*" stands for every name, with or without a dot.
    if (pattern == "*.*" || pattern == "*")
        return true;
    // Lower-casing both sides makes the match ignore the case of ASCII letters, so "*.JPG" finds
    // "a.jpg".
    const std::string n = AsciiLower(name), p = AsciiLower(pattern);
    std::size_t ni = 0, pi = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++ni, ++pi;
        } else if (pi < p.size() && p[pi] == '*') {
            // Remembers the latest "*" and where its text begins, with the star first standing for
            // nothing. On a later mismatch it takes one more character and the match resumes
            // behind it. For "a*b.c" and "axbyb.c" the star grows from "" to "xby" before "b.c"
            // fits. Going back to the latest star is enough; earlier ones need no retry.
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which may stand for nothing, can remain in the pattern.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

CFileDialog::CFileDialog(bool openFileDialog, std::string defaultExt, std::string fileName, unsigned flags,
                         std::string filter, HWND parent)
    : m_bOpen(openFileDialog), m_DefaultExt(std::move(defaultExt)), m_FileName(std::move(fileName)), m_Flags(flags),
      m_Parent(parent) {
    // Each pattern half may list several patterns: "*.jpg; *.png" becomes two, trimmed of blanks,
    // and empty ones are skipped.
    for (auto& [description, patterns] : SplitFileFilter(filter)) {
        Filter f;
        f.description = description;
        std::size_t from = 0;
        while (from <= patterns.size()) {
            const auto semi = patterns.find(';', from);
            std::string one = Trimmed(patterns.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
            if (!one.empty())
                f.patterns.push_back(one);
            if (semi == std::string::npos)
                break;
            from = semi + 1;
        }
        m_Filters.push_back(std::move(f));
    }
}

std::string CFileDialog::GetFileName() const { return fs::path(m_Path).filename().string(); }

// The last extension without its dot: "a.tar.gz" gives "gz", a name without one gives an empty
// string.
std::string CFileDialog::GetFileExt() const {
    const std::string ext = fs::path(m_Path).extension().string();
    return ext.empty() ? ext : ext.substr(1);
}

HWND CFileDialog::List() const { return GetDlgItem(m_hWnd, kList); }
HWND CFileDialog::NameEdit() const { return GetDlgItem(m_hWnd, kNameEdit); }
HWND CFileDialog::TypeCombo() const { return GetDlgItem(m_hWnd, kTypeCombo); }
HWND CFileDialog::FolderLabel() const { return GetDlgItem(m_hWnd, kFolderLabel); }

// Creates the window and its controls but does not show them; Create does that once the folder and
// the name are filled in.
void CFileDialog::Build() {
    CreateParams p;
    p.className = "#32770";
    p.text = !m_Title.empty() ? m_Title : (m_bOpen ? "Open" : "Save As");
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&outer, p.style, false, 0);
    RECT around = GetWorkArea();
    HWND owner = m_Parent ? GetTopLevel(m_Parent) : GetActiveWindow();
    // Centres over the owner when that is visible, otherwise in the work area.
    if (owner && IsWindowVisible(owner))
        GetWindowRect(owner, &around);
    const int x = around.left + (around.Width() - outer.Width()) / 2;
    const int y = around.top + (around.Height() - outer.Height()) / 2;
    p.rect = RECT{x, y, x + outer.Width(), y + outer.Height()};
    p.parent = owner;
    // The procedure holds `this`, so the object must stay where it is for as long as the window
    // lives.
    p.proc = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        switch (message) {
        case WM_COMMAND: {
            const int id = static_cast<int>(LOWORD(wParam));
            const unsigned code = HIWORD(wParam);
            if (id == IDOK && code == BN_CLICKED) {
                // Accept returns false both for a refused name and for a mere change of folder or
                // filter; in each case the dialog stays open.
                if (Accept())
                    EndDialog(hwnd, IDOK);
            } else if (id == IDCANCEL && code == BN_CLICKED) {
                EndDialog(hwnd, IDCANCEL);
            } else if (id == kUpButton && code == BN_CLICKED) {
                ShowFolder(fs::path(m_Folder).parent_path().string());
            } else if (id == kViewButton && code == BN_CLICKED) {
                SetIconView((GetStyle(List()) & LVS_TYPEMASK) != LVS_ICON);
            } else if (id == kTypeCombo && code == CBN_SELCHANGE) {
                // A typed wildcard overrides the chosen type in Matches, so it has to go or the
                // new choice would have no effect.
                m_TypedPattern.clear();
                Refill();
            }
            return 0;
        }
        case WM_NOTIFY:
            OnListNotify(reinterpret_cast<const NMHDR*>(lParam));
            return 0;
        case WM_CLOSE:
            EndDialog(hwnd, IDCANCEL);
            return 0;
        case DM_GETDEFID:
            // Names OK as the default button, with the marker in the high word that says there is
            // one; this is the answer expected for the Enter key.
            return static_cast<LRESULT>(MAKEWPARAM(static_cast<unsigned>(IDOK), kHasDefId));
        default:
            return CallClassProc(hwnd, message, wParam, lParam);
        }
    };
    m_hWnd = CreateWindowEx(std::move(p));
    if (!m_hWnd)
        return;
    Add(m_hWnd, "Static", "Look in:", SS_LEFT, RECT{10, 14, 70, 30}, -1);
    Add(m_hWnd, "Static", "", SS_LEFT, RECT{74, 14, kWidth - 190, 30}, kFolderLabel);
    Add(m_hWnd, "Button", "Up", WS_TABSTOP | BS_PUSHBUTTON, RECT{kWidth - 180, 10, kWidth - 100, 34}, kUpButton);
    Add(m_hWnd, "Button", "Icons", WS_TABSTOP | BS_PUSHBUTTON, RECT{kWidth - 90, 10, kWidth - 10, 34}, kViewButton);
    HWND list = Add(m_hWnd, WC_LISTVIEW, "", WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                    RECT{10, 42, kWidth - 10, kHeight - 110}, kList);
    ListViewInsertColumn(list, 0, "Name", 260);
    ListViewInsertColumn(list, 1, "Size", 80, LVCFMT_RIGHT);
    ListViewInsertColumn(list, 2, "Type", 90);
    ListViewInsertColumn(list, 3, "Modified", 140);
    // The order sets the image indexes: 0 is the folder and 1 the page, as Refill passes them.
    ListViewSetImages(list, LVSIL_SMALL, {Picture(16, true), Picture(16, false)});
    ListViewSetImages(list, LVSIL_NORMAL, {Picture(32, true), Picture(32, false)});
    Add(m_hWnd, "Static", "File &name:", SS_LEFT, RECT{10, kHeight - 94, 100, kHeight - 76}, -1);
    Add(m_hWnd, "Edit", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, RECT{104, kHeight - 98, kWidth - 110, kHeight - 74}, kNameEdit);
    Add(m_hWnd, "Static", "Files of &type:", SS_LEFT, RECT{10, kHeight - 58, 100, kHeight - 40}, -1);
    // The rectangle reaches below the window because a combo box's height includes its drop-down
    // list.
    HWND combo = Add(m_hWnd, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST, RECT{104, kHeight - 62, kWidth - 110, kHeight + 60}, kTypeCombo);
    for (const Filter& f : m_Filters)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    // m_FilterIndex counts from 1 and the combo from 0. Values out of range are clamped: with
    // three filters, 0 selects the first and 7 the third.
    if (!m_Filters.empty())
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(std::clamp(m_FilterIndex, 1, static_cast<int>(m_Filters.size())) - 1), 0);
    Add(m_hWnd, "Button", m_bOpen ? "&Open" : "&Save", WS_TABSTOP | BS_DEFPUSHBUTTON,
        RECT{kWidth - 100, kHeight - 98, kWidth - 10, kHeight - 74}, IDOK);
    Add(m_hWnd, "Button", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, RECT{kWidth - 100, kHeight - 62, kWidth - 10, kHeight - 38}, IDCANCEL);
}

bool CFileDialog::Create() {
    Build();
    if (!m_hWnd)
        return false;
    // The first folder: the one asked for, else the initial file's, else a
    // save dialog's source (the document's folder), else the working one.
    // Callers give paths as the file system has them or as they are shown.
    std::error_code ec;
    std::string folder = PathFromText(m_InitialFolder).string();
    std::string name = PathFromText(m_FileName).string();
    // The name gives up its folder only when no initial folder was asked for; otherwise it stays
    // in the edit box as given.
    if (folder.empty() && !name.empty() && fs::path(name).has_parent_path()) {
        folder = fs::path(name).parent_path().string();
        name = fs::path(name).filename().string();
    }
    if (folder.empty() && !m_bOpen)
        folder = SaveFolder();
    if (folder.empty() || !fs::is_directory(folder, ec))
        folder = fs::current_path(ec).string();
    // The folder can exist and still be unreadable; ShowFolder has then shown its message, and the
    // root is tried instead.
    if (!ShowFolder(folder))
        ShowFolder("/");
    SetWindowText(NameEdit(), PathText(name));
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    SetFocus(NameEdit());
    // Selects the whole name, so that typing replaces it.
    SendMessage(NameEdit(), EM_SETSEL, 0, static_cast<LPARAM>(-1));
    return true;
}

std::intptr_t CFileDialog::DoModal() {
    HWND owner = m_Parent ? GetTopLevel(m_Parent) : GetActiveWindow();
    // The window that had the keyboard gets it back: the owner itself may
    // lie under another modal window (a dialog that asked for the file).
    const HWND before = GetFocus();
    // An owner that was already disabled, by another modal window, must not be enabled at the end,
    // so its state is kept here.
    const bool ownerEnabled = owner && IsWindowEnabled(owner);
    std::optional<ModalHold> hold(std::in_place);
    if (!Create())
        return IDCANCEL;
    if (ownerEnabled)
        EnableWindow(owner, false);
    int result = RunModalLoop(m_hWnd);
    // Must come before Close, which destroys the combo. Without a selection CB_GETCURSEL gives -1,
    // so the index becomes 0.
    if (HWND combo = TypeCombo())
        m_FilterIndex = static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0)) + 1;
    hold.reset();
    if (ownerEnabled)
        EnableWindow(owner, true);
    const HWND beforeTop = before && IsWindow(before) ? GetTopLevel(before) : nullptr;
    // The old focus window gets the keyboard back if it lies in the owner, or if the owner was
    // disabled all along and the window's own top level is enabled, as with a dialog above the
    // owner. Otherwise only the owner is activated.
    if (beforeTop && (beforeTop == owner || (!ownerEnabled && IsWindowEnabled(beforeTop)))) {
        SetActiveWindow(beforeTop);
        SetFocus(before);
    } else if (owner && IsWindow(owner)) {
        SetActiveWindow(owner);
    }
    Close();
    return result == IDOK ? IDOK : IDCANCEL;
}

void CFileDialog::Close() {
    if (IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

// A typed wildcard wins over the type combo. With no valid selection every name passes, while a
// filter whose pattern list is empty lets none through.
bool CFileDialog::Matches(const std::string& name) const {
    if (!m_TypedPattern.empty())
        return MatchesFilePattern(name, m_TypedPattern);
    const int index = TypeCombo() ? static_cast<int>(SendMessage(TypeCombo(), CB_GETCURSEL, 0, 0)) : -1;
    if (index < 0 || index >= static_cast<int>(m_Filters.size()))
        return true;
    const auto& patterns = m_Filters[static_cast<std::size_t>(index)].patterns;
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return MatchesFilePattern(name, p); });
}

bool CFileDialog::ShowFolder(const std::string& folder) {
    std::error_code ec;
    fs::path path = fs::absolute(folder.empty() ? fs::path("/") : fs::path(folder), ec).lexically_normal();
    // Entries are gathered in a local list, so a folder that cannot be opened leaves the current
    // folder and its listing as they were.
    std::vector<Entry> entries;
    fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        AfxMessageBox(PathText(path) + "\nThis folder cannot be opened.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // A read error midway ends the listing but keeps what was found so far.
        if (ec)
            break;
        Entry e;
        e.name = it->path().filename().string();
        if (e.name.empty() || e.name[0] == '.')
            continue;  // hidden, as the desktop's own views keep them
        // A separate error code keeps one unreadable entry from ending the loop; a dangling link,
        // for example, is listed as a file of size 0.
        std::error_code entryError;
        e.folder = it->is_directory(entryError);
        if (!e.folder) {
            e.size = it->file_size(entryError);
            if (entryError)
                e.size = 0;
        }
        const auto when = it->last_write_time(entryError);
        if (!entryError)
            e.modified = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::file_clock::to_sys(when).time_since_epoch())
                             .count();
        entries.push_back(std::move(e));
    }
    std::string text = path.string();
    // A trailing slash has to go, since the parent of "/a/b/" is "/a/b" and the Up button would
    // stay in place. The root keeps its only character.
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    m_Folder = text;
    m_Entries = std::move(entries);
    SetWindowText(FolderLabel(), PathText(m_Folder));
    Refill();
    return true;
}

void CFileDialog::Sort() {
    const int column = m_SortColumn;
    const bool down = m_SortDescending;
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [column, down](const Entry& a, const Entry& b) {
        if (a.folder != b.folder)
            return a.folder;  // folders first, whichever way
        int order = 0;
        if (column == 1 && a.size != b.size)
            order = a.size < b.size ? -1 : 1;
        else if (column == 3 && a.modified != b.modified)
            order = a.modified < b.modified ? -1 : 1;
        // Equal sizes or times, and sorting by name itself, fall to the name without case and then
        // to the exact name, so the order does not depend on how the directory was read.
        if (order == 0) {
            const std::string la = AsciiLower(a.name), lb = AsciiLower(b.name);
            order = la < lb ? -1 : (la > lb ? 1 : (a.name < b.name ? -1 : (a.name > b.name ? 1 : 0)));
        }
        // Both directions answer false for equal entries, as std::stable_sort requires; negating
        // the ascending result would break that.
        return down ? order > 0 : order < 0;
    });
}

void CFileDialog::Refill() {
    HWND list = List();
    if (!list)
        return;
    // Sorting has to precede the inserts, because each row stores its entry's index in m_Entries
    // and a later sort would make those indexes point elsewhere.
    Sort();
    ListViewDeleteAllItems(list);
    int row = 0;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const Entry& e = m_Entries[i];
        if (!e.folder && !Matches(e.name))
            continue;
        // Row and index differ once files are filtered out: with a folder, b.txt and c.png under
        // "*.png", rows 0 and 1 carry 0 and 2.
        ListViewInsertItem(list, row, PathText(e.name), e.folder ? 0 : 1, static_cast<LPARAM>(i));
        ListViewSetItemText(list, row, 1, e.folder ? std::string() : SizeText(e.size));
        std::string type = "Folder";
        if (!e.folder) {
            const std::string ext = fs::path(e.name).extension().string();
            // A name ending in a dot has the extension ".", which leaves nothing to show and so
            // counts as a plain "File".
            type = ext.size() > 1 ? Upper(ext.substr(1)) + " File" : "File";
        }
        ListViewSetItemText(list, row, 2, type);
        ListViewSetItemText(list, row, 3, TimeText(e.modified));
        ++row;
    }
}

void CFileDialog::SetIconView(bool icons) {
    HWND list = List();
    if (!list)
        return;
    ModifyStyle(list, LVS_TYPEMASK, icons ? LVS_ICON : LVS_REPORT);
    SetWindowText(GetDlgItem(m_hWnd, kViewButton), icons ? "Details" : "Icons");
    // The new layout can move the focused item out of sight, so it is scrolled back into view.
    const int focused = ListViewGetNextItem(list, -1, LVNI_FOCUSED);
    if (focused >= 0)
        ListViewEnsureVisible(list, focused);
    InvalidateRect(list, nullptr, true);
}

// True only when a file was accepted and the dialog may close; entering a folder returns false.
bool CFileDialog::OpenEntry(int item) {
    const auto index = static_cast<std::size_t>(ListViewGetItemData(List(), item));
    if (item < 0 || index >= m_Entries.size())
        return false;
    const Entry& e = m_Entries[index];
    if (e.folder) {
        // The path is put together before the call, because ShowFolder replaces m_Entries and `e`
        // must not be used afterwards.
        ShowFolder((fs::path(m_Folder) / e.name).string());
        return false;
    }
    // Goes through the edit box and Accept, so a double-clicked file meets the same checks as a
    // typed name.
    SetWindowText(NameEdit(), PathText(e.name));
    return Accept();
}

void CFileDialog::OnListNotify(const NMHDR* header) {
    if (!header || header->idFrom != static_cast<std::uintptr_t>(kList))
        return;
    // The cast comes after the id test, as only the list's notifications have this larger
    // structure; key presses use another one and are cast again below.
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(header);
    switch (header->code) {
    case LVN_ITEMCHANGED: {
        // A file chosen in the list becomes the typed name.
        if (!(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED))
            break;
        // lParam is the item's data, that is, the index in m_Entries and not the row.
        const auto index = static_cast<std::size_t>(nm->lParam);
        if (index < m_Entries.size() && !m_Entries[index].folder)
            SetWindowText(NameEdit(), PathText(m_Entries[index].name));
        break;
    }
    case NM_DBLCLK:
        if (nm->iItem >= 0 && OpenEntry(nm->iItem))
            EndDialog(m_hWnd, IDOK);
        break;
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey == VK_BACK)
            ShowFolder(fs::path(m_Folder).parent_path().string());
        break;
    case LVN_COLUMNCLICK:
        if (nm->iSubItem == 2)
            break;  // the type follows the name
        // A second click on the same column reverses it; a new column starts ascending.
        m_SortDescending = m_SortColumn == nm->iSubItem ? !m_SortDescending : false;
        m_SortColumn = nm->iSubItem;
        Refill();
        break;
    default:
        break;
    }
}

// Turns the edit box into m_Path and returns true only when every check has passed. Wildcards and
// folders change the listing instead, and the remaining refusals show a message or ask first.
bool CFileDialog::Accept() {
    // Enter on a folder in the list opens it.
    if (GetFocus() == List()) {
        const int item = ListViewGetNextItem(List(), -1, LVNI_FOCUSED);
        const auto index = static_cast<std::size_t>(ListViewGetItemData(List(), item));
        if (item >= 0 && index < m_Entries.size() && m_Entries[index].folder) {
            ShowFolder((fs::path(m_Folder) / m_Entries[index].name).string());
            return false;
        }
    }
    const std::string typed = PathFromText(Trimmed(GetWindowText(NameEdit()))).string();
    if (typed.empty())
        return false;
    if (typed.find_first_of("*?") != std::string::npos) {
        // A wildcard filters the list instead of naming a file.
        m_TypedPattern = typed;
        Refill();
        return false;
    }
    fs::path path = fs::path(typed);
    // "~" and "~/pics" are resolved against HOME, while "~name" stays an ordinary name. The slash
    // is dropped with the tilde, since joining with "/pics" would discard the home folder.
    if (typed[0] == '~' && (typed.size() == 1 || typed[1] == '/'))
        if (const char* home = std::getenv("HOME"))
            path = fs::path(home) / typed.substr(typed.size() > 1 ? 2 : 1);
    if (path.is_relative())
        path = fs::path(m_Folder) / path;
    path = path.lexically_normal();
    std::error_code ec;
    // Naming a folder goes there; the edit box is cleared only if that worked, so a failed path
    // can still be corrected.
    if (fs::is_directory(path, ec)) {
        if (ShowFolder(path.string()))
            SetWindowText(NameEdit(), "");
        return false;
    }
    // "photo" with the default "png" becomes "photo.png". "v1.2" stays as it is, because ".2"
    // counts as an extension, and so does a name without one that exists when opening.
    if (!m_DefaultExt.empty() && !path.has_extension() && !(m_bOpen && fs::exists(path, ec)))
        path += "." + m_DefaultExt;
    const std::string text = PathText(path);
    if (!fs::is_directory(path.parent_path(), ec)) {
        AfxMessageBox(text + "\nThe folder does not exist.\nCheck the path and try again.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const bool exists = fs::exists(path, ec);
    if (m_bOpen && (m_Flags & OFN_FILEMUSTEXIST) && !exists) {
        AfxMessageBox(text + "\nFile not found.\nCheck the file name and try again.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The order of the conditions matters: the question appears only when saving over an existing
    // file with the prompt flag set, and any answer but Yes keeps the dialog open.
    if (!m_bOpen && exists && (m_Flags & OFN_OVERWRITEPROMPT) &&
        AfxMessageBox(text + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return false;
    // Set last, so a refused name leaves the earlier result unchanged.
    m_Path = path.string();
    return true;
}

}  // namespace ui
