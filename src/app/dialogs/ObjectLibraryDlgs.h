// The object/script library's two windows: the add dialog files a record
// (a category, a title, three texts and, for object categories, the shapes
// selected on the stage); the browse window lists a category's records,
// shows their texts, places their objects on the stage and deletes them.
// Both stack the same three text pages over a placeholder. While another
// program holds the library, a small window waits for it with a Cancel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/ObjectLibraryStore.h"
#include "platform/ui/Backend.h"
#include "ui/dialogs/StackedDialog.h"

class CMainFrame;

// "Another program is using the object library": shown after a moment of
// waiting over the window that asked, which it disables meanwhile. Between
// the store's tries it runs the program's messages, so every window
// repaints, under a busy cursor.
class CObjectLibraryWait : public ui::CDialog {
public:
    explicit CObjectLibraryWait(ui::CWnd* owner);
    ~CObjectLibraryWait() override;

    // Runs the windows for a moment; false once the user chose Cancel.
    bool Wait(int waitedMs);

protected:
    void OnCancel() override;
    void OnTimer(std::uintptr_t id) override;

private:
    platform::HWND m_hOwner = nullptr;
    bool m_bOwnerWasEnabled = false;
    bool m_bCancelled = false;
    bool m_bTicked = false;
    platform::WaitCursor m_Cursor;
};

// A page holding one multi-line text.
class CLibTextPage : public TStackedPage {
public:
    using TStackedPage::TStackedPage;
    std::string GetText() const;
    void SetText(const std::string& text);

protected:
    bool OnInitDialog() override;
};

class CLibDescriptionPage : public CLibTextPage {
public:
    explicit CLibDescriptionPage(ui::CWnd* parent = nullptr);
};

class CLibScriptPage : public CLibTextPage {
public:
    explicit CLibScriptPage(ui::CWnd* parent = nullptr);
};

class CLibCommentsPage : public CLibTextPage {
public:
    explicit CLibCommentsPage(ui::CWnd* parent = nullptr);
};

// What both windows share: the page list on the left and its three pages.
class CObjectLibraryPages : public TStackedDialog {
public:
    CObjectLibraryPages(platform::UINT templateId, CMainFrame& frame, ui::CWnd* parent);

    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}
    void OnPageList();

    CLibDescriptionPage* m_pDescriptionPage = nullptr;
    CLibScriptPage* m_pScriptPage = nullptr;
    CLibCommentsPage* m_pCommentsPage = nullptr;
    std::vector<platform::UINT> m_PageIds;
    std::string m_CategoryId;

protected:
    // Adds the pages and their rows, the help button's tip; shows the first.
    void AddPages();
    // The category menu under the Category button; the label, or empty when
    // nothing was chosen (the id then empty too).
    std::string ChooseCategory(bool hideAll, bool hideScripts);
    void SetPageTexts(const std::string& description, const std::string& code, const std::string& comments);
    // The category file in the program folder's Bin.
    static std::string CategoryFile();

    // The user's library, waiting over this window for another program.
    CObjectLibraryStore Store();

    bool PreTranslateMessage(platform::MSG* msg) override;

    CMainFrame& m_Frame;
    int m_nHelpId = 0;

public:
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }

private:
    ui::CToolTipCtrl m_ToolTip;
};

class CAddToObjectLibrary : public CObjectLibraryPages {
public:
    CAddToObjectLibrary(int hasSelection, CMainFrame& frame, ui::CWnd* parent = nullptr);

    void OnCategory();
    int m_bHasSelection;
    int m_bAddSelected;
    // The row id of the record the last Submit stored, 0 when none.
    long long m_nSavedRowId = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

class CObjectLibrary : public CObjectLibraryPages {
public:
    explicit CObjectLibrary(CMainFrame& frame, ui::CWnd* parent = nullptr);

    // The list shows this many records at a time.
    static constexpr int kRowsShown = 500;

    // Fills the list with the category's first records and shows the first
    // one's texts in the pages (empty texts when there is none).
    void LoadRecordList(const std::string& categoryId);
    // The records from `first` on, as far as the list shows them.
    void LoadRows(long long first);
    void OnRecordSelected();
    void OnCategory();
    void OnPreview();
    void OnAddToCanvas();
    void OnDelete();
    void OnAddToLibrary();

    // The row ids of the list's rows, in the same order.
    std::vector<long long> m_RowIds;
    // Where the shown rows start among the category's records, and how many
    // records it has.
    long long m_nFirstRow = 0;
    long long m_nRecordCount = 0;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    // The selected record's row id, 0 for none.
    long long SelectedRowId() const;
    // Reads the record's fragment into the output frames; false (after
    // `missing` when the record has none) when there is nothing.
    bool LoadFragment(long long rowId, const char* missing);
};
