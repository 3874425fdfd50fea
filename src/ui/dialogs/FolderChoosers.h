// Ways to let the user pick a folder: CPathDialog (the folder browser with an
// edit box for a typed path, which is checked and created on request),
// BrowseForFolder (the browser re-laid out, with an optional root and initial
// folder) and CFolderDialog (the browser with overridable hooks).
//
// Paths are the file system's own ("/home/u/Movies"), given and taken as
// UTF-8; a caller that keeps a folder in the stored Windows form converts it
// on the way in (platform::ShownPathOf) and out (platform::StoredPathOf).
#pragma once

#include <optional>
#include <string>

#include "ui/Wnd.h"
#include "ui/dialogs/ShellBrowse.h"

// 0 accepted, 1 invalid, 2 cannot be created.
int MakeFolders(const std::string& path, bool testOnly);
bool IsValidFolderName(const std::string& name);
// 0, or 1 for a missing buffer or an empty path.
int AppendFolderName(std::string* path, const std::string& name);
// 0 accepted, -1 the user declined creation, 1 invalid, 2 cannot be created;
// every refusal is reported in a message box.
int ConfirmFolder(const std::string& path);

class CPathDialog;

// Takes over the browser's window so that its OK button and the added edit
// box reach the chooser.
class CPathDialogSub : public ui::CWnd {
public:
    explicit CPathDialogSub(CPathDialog* dialog) : m_pDialog(dialog) {}
    CPathDialog* m_pDialog;

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CPathDialog {
public:
    CPathDialog(const char* caption, const char* title, const char* initialFolder, ui::CWnd* parent = nullptr);
    virtual ~CPathDialog() = default;

    // IDOK when a folder was accepted, else -1.
    virtual int DoModal();
    std::string GetPathName() const { return m_szPath; }

    // Copies: callers pass texts that need not outlive the constructor.
    std::optional<std::string> m_Caption;
    std::optional<std::string> m_InitialFolder;
    std::string m_szPath;
    ui::BROWSEINFO m_bi;
    platform::HWND m_hWnd = nullptr;
    platform::HWND m_hOwner = nullptr;
    int m_bOK = 0;
    CPathDialogSub m_Sub;

private:
    friend class CPathDialogSub;
    int Callback(platform::HWND hwnd, platform::UINT event, platform::LPARAM value);
    bool OnOK();
    void OnEditChange();
};

// TRUE when a folder was chosen; `initialSpecialFolder` (a special-folder
// number, or -1) stands in for an empty `initialFolder`; `rootFolder` is a
// special-folder number or -1 for the whole namespace.
bool BrowseForFolder(platform::HWND owner, const std::string& initialFolder, int initialSpecialFolder, int rootFolder,
                     const std::string& caption, std::string* output, std::size_t outputSize, bool editBox);

class CFolderDialog {
public:
    CFolderDialog(const char* title, const char* initialFolder, ui::CWnd* parent, platform::UINT flags);
    virtual ~CFolderDialog();
    CFolderDialog(const CFolderDialog&) = delete;
    CFolderDialog& operator=(const CFolderDialog&) = delete;

    // IDOK with a folder, IDCANCEL when cancelled, -1 for an item with no path.
    virtual std::intptr_t DoModal();
    std::string GetFolderPath() const { return m_szSelectedPath; }
    bool SetRootFolder(const char* path);
    bool GetRootFolderPath(std::string* path) const;
    void SetSelection(const std::string& path);
    void SetStatusText(const std::string& text);

    ui::BROWSEINFO m_bi;
    std::string m_szInitialFolder;
    std::string m_szSelectedPath;
    platform::HWND m_hBrowseWnd = nullptr;

protected:
    virtual void OnInitialized();
    virtual void OnSelChanged(ui::LPITEMIDLIST item);
    virtual int OnValidateFailed(const std::string& typedName);
    virtual void OnIUnknown(void* /*unknown*/) {}

private:
    std::string displayName_;
    ui::CWnd* parent_;
};
