// The file dialog: open or save a file chosen from a folder's list (details
// or large icons), with folder navigation (double click, Enter, Backspace,
// the Up button, a typed folder), a typed name and the file-type filters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace ui {

class CFileDialog {
public:
    enum : unsigned {
        OFN_OVERWRITEPROMPT = 0x2,
        OFN_PATHMUSTEXIST = 0x800,
        OFN_FILEMUSTEXIST = 0x1000,
    };
    // The filter is "Description|*.a;*.b|Description|*.*||"; the default
    // extension (without a dot) is added to a typed name that has none.
    CFileDialog(bool openFileDialog, std::string defaultExt = {}, std::string fileName = {}, unsigned flags = 0,
                std::string filter = {}, platform::HWND parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK with the chosen path, or IDCANCEL.
    std::intptr_t DoModal();
    // The window shown without its own loop (tests); Close takes it down.
    bool Create();
    void Close();
    ~CFileDialog() { Close(); }
    std::string GetPathName() const { return m_Path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFolderPath() const { return m_Folder; }

    // Set before DoModal: the caption (else "Open" or "Save As") and the
    // folder shown first (else the initial file's folder, a save dialog's
    // source folder or the working one).
    std::string m_Title;
    std::string m_InitialFolder;
    int m_FilterIndex = 1;  // 1-based, as chosen at the end

    // --- the window while it runs (tests and the dialog's own handlers)
    platform::HWND GetSafeHwnd() const { return m_hWnd; }
    platform::HWND List() const;
    platform::HWND NameEdit() const;
    platform::HWND TypeCombo() const;
    platform::HWND FolderLabel() const;
    // Shows a folder; false (and a message) when it cannot be read.
    bool ShowFolder(const std::string& folder);
    // What Enter or the OK button does; true when the dialog ends.
    bool Accept();
    void SetIconView(bool icons);

    enum : int {
        kFolderLabel = 1091,
        kUpButton = 1092,
        kViewButton = 1093,
        kList = 1120,
        kNameEdit = 1152,
        kTypeCombo = 1136,
    };

private:
    struct Entry {
        std::string name;
        bool folder = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;  // seconds since 1970
    };
    struct Filter {
        std::string description;
        std::vector<std::string> patterns;
    };

    void Build();
    void Refill();
    void Sort();
    void OnListNotify(const platform::NMHDR* header);
    bool OpenEntry(int item);
    bool Matches(const std::string& name) const;

    bool m_bOpen;
    std::string m_DefaultExt;
    std::string m_FileName;
    unsigned m_Flags;
    std::vector<Filter> m_Filters;
    platform::HWND m_Parent;
    platform::HWND m_hWnd = nullptr;
    std::string m_Folder;
    std::string m_Path;
    std::string m_TypedPattern;  // a wildcard typed into the name box
    std::vector<Entry> m_Entries;
    int m_SortColumn = 0;
    bool m_SortDescending = false;
};

// Where a save dialog given no folder opens (else the working folder): the
// program answers with the folder of the document being edited, so that what
// is exported or saved lands beside it.
void SetSaveFolderSource(std::function<std::string()> source);
// Its answer now; empty without a source.
std::string SaveFolder();

// The filter text split at '|' into description and pattern pairs.
std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filter);
// Whether a name matches a pattern of '*' and '?' (letters compared without case).
bool MatchesFilePattern(const std::string& name, const std::string& pattern);

}  // namespace ui
