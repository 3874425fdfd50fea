// The object/script library's two windows: the add dialog files a record
// (a category, a title, three texts and, for object categories, the shapes
// selected on the stage); the browse window lists a category's records,
// shows their texts, places their objects on the stage and deletes them.
// Both stack the same three text pages over a placeholder.
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/StackedDialog.h"

class CMainFrame;
class CObjectLibraryStore;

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

    CMainFrame& m_Frame;
    int m_nHelpId = 0;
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

    // Fills the list with the category's records and shows the first one's
    // texts in the pages (empty texts when there is none).
    void LoadRecordList(const std::string& categoryId);
    void OnRecordSelected();
    void OnCategory();
    void OnPreview();
    void OnAddToCanvas();
    void OnDelete();
    void OnAddToLibrary();

    // The row ids of the list's rows, in the same order.
    std::vector<long long> m_RowIds;

protected:
    bool OnInitDialog() override;
    // The selected record's row id, 0 for none.
    long long SelectedRowId() const;
    // Reads the record's fragment into the output frames; false (after
    // `missing` when the record has none) when there is nothing.
    bool LoadFragment(long long rowId, const char* missing);
};
