// The link-name table: the names by which scripts reach the document's
// library items (linkage identifiers in ActionScript 1/2 documents, class
// names in ActionScript 3 ones), one tab per kind of item. Opened from the
// script editor's "links" button; each change goes into the document at once.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

#include "app/LibraryFiles.h"

class CLibItem;
class CObject;
class CZevDoc;
class CLinkNameTable;

// One tab: the items of one kind with their names, "Linkage ID" to rename
// the selected one and, in ActionScript 3 documents, "Export" for whether it
// goes into the movie.
class CLinkNamePage : public ui::CDialog {
public:
    CLinkNamePage(platform::UINT templateId, const char* caption);
    void SetOwnerTable(CLinkNameTable* table) { m_pOwnerTable = table; }
    CLinkNameTable* GetOwnerTable() const { return m_pOwnerTable; }
    const char* GetCaption() const { return m_Caption; }
    bool OnInitDialog() override;
    // The list and the buttons follow the page's size; the columns are made
    // at the first layout, which also fills the list.
    void OnSize(platform::UINT type, int cx, int cy) override;
    void FillList();
    // The selected item's new name, refused when another item of the kind has it.
    void OnLinkage();
    // The selected item's export flag (and order, where the kind has one).
    void OnExport();
    // Enter and Escape in a page are the table's: hiding the page alone
    // would leave an empty tab.
    void OnOK() override;
    void OnCancel() override;

    struct Entry {
        CObject* item;
        std::string description;
        // The library file entry (file pages and fonts).
        CLibItem* entry = nullptr;
    };
    virtual std::vector<Entry> Entries(const CZevDoc& doc) const = 0;
    virtual std::string NameOf(const CZevDoc& doc, const CObject& item) const = 0;
    virtual void SetName(CZevDoc& doc, CObject& item, const std::string& name) const = 0;

protected:
    // An ActionScript 3 class through the kind's own details dialog; false
    // for the kinds that take the name alone.
    virtual bool EditClassDetails(CZevDoc& /*doc*/, const Entry& /*row*/) { return false; }
    // Kinds with an "Export" button and column in ActionScript 3 documents.
    virtual bool HasExport() const { return false; }
    virtual bool ExportHasOrder() const { return false; }
    virtual void GetExport(const CObject& /*item*/, int& order, int& exported) const { order = 0, exported = 1; }
    virtual void SetExport(CObject& /*item*/, int /*order*/, int /*exported*/) const {}
    // Moves the buttons beside a list `listWidth` wide.
    virtual void PlaceButtons(int listWidth, int buttonHeight);
    virtual int ClassColumnWidth() const { return 150; }
    // Movie pages start with their first row chosen.
    virtual bool SelectsFirstRow() const { return true; }
    // The items whose names a new name must not repeat.
    virtual std::vector<Entry> NameRivals(const CZevDoc& doc) const { return Entries(doc); }
    bool NameTaken(const CZevDoc& doc, const CObject& self, const std::string& name) const;
    bool IsAS3() const;
    CZevDoc* Document() const;
    int SelectedRow() const;
    void PlaceButton(int id, int x, int y);
    // After an Add: the new entry's row chosen, its name asked for next.
    void ShowAddedEntry(CZevDoc& doc, const CLibItem* entry);

    std::vector<Entry> m_Rows;
    int m_bFirstLayout = 1;
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;

private:
    void MakeColumns(int listWidth);
    void ForwardToTable(int id);

    const char* m_Caption;
    CLinkNameTable* m_pOwnerTable = nullptr;
};

class CMovieLinkNamePage : public CLinkNamePage {
public:
    CMovieLinkNamePage();
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
    std::string NameOf(const CZevDoc& doc, const CObject& item) const override;
    void SetName(CZevDoc& doc, CObject& item, const std::string& name) const override;

protected:
    CMovieLinkNamePage(platform::UINT templateId, const char* caption);
    bool EditClassDetails(CZevDoc& doc, const Entry& row) override;
    bool HasExport() const override { return true; }
    bool ExportHasOrder() const override { return true; }
    void GetExport(const CObject& item, int& order, int& exported) const override;
    void SetExport(CObject& item, int order, int exported) const override;
    // Clips, buttons and components share one set of names.
    std::vector<Entry> NameRivals(const CZevDoc& doc) const override;
    // Which library timelines the page lists.
    virtual bool Lists(const CObject& entry) const;
};

class CButtonLinkNamePage : public CMovieLinkNamePage {
public:
    CButtonLinkNamePage();

protected:
    bool Lists(const CObject& entry) const override;
};

class CComponentLinkNamePage : public CMovieLinkNamePage {
public:
    CComponentLinkNamePage();
    bool OnInitDialog() override;

protected:
    bool Lists(const CObject& entry) const override;
    bool HasExport() const override { return false; }
    void PlaceButtons(int listWidth, int buttonHeight) override;
    int ClassColumnWidth() const override { return 200; }
};

// Sounds, images and binaries: their files, with "Add" for another file and
// "Delete" to take one out of the library.
class CFileLinkNamePage : public CLinkNamePage {
public:
    CFileLinkNamePage(platform::UINT templateId, const char* caption, LibraryFileKind kind);
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
    std::string NameOf(const CZevDoc& doc, const CObject& item) const override;
    void SetName(CZevDoc& doc, CObject& item, const std::string& name) const override;
    // A chosen file becomes an entry (one already listed is chosen again)
    // whose name is asked for next.
    void OnAdd();
    void OnDelete();

    const LibraryFileKind m_Kind;

protected:
    bool EditClassDetails(CZevDoc& doc, const Entry& row) override;
    bool HasExport() const override { return true; }
    void GetExport(const CObject& item, int& order, int& exported) const override;
    void SetExport(CObject& item, int order, int exported) const override;
    void PlaceButtons(int listWidth, int buttonHeight) override;
    bool SelectsFirstRow() const override { return false; }
};

class CSoundLinkNamePage : public CFileLinkNamePage {
public:
    CSoundLinkNamePage();
};

class CBitmapLinkNamePage : public CFileLinkNamePage {
public:
    CBitmapLinkNamePage();
};

class CBinariesPage : public CFileLinkNamePage {
public:
    CBinariesPage();
};

// The library's fonts, with "Add" for another face and "Delete" to take one out.
class CFontsPage : public CLinkNamePage {
public:
    CFontsPage();
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
    std::string NameOf(const CZevDoc& doc, const CObject& item) const override;
    void SetName(CZevDoc& doc, CObject& item, const std::string& name) const override;
    // A face chosen in the "Add Font" dialog becomes a library font whose
    // name is asked for next.
    void OnAdd();
    void OnDelete();

protected:
    bool EditClassDetails(CZevDoc& doc, const Entry& row) override;
    bool HasExport() const override { return true; }
    void GetExport(const CObject& item, int& order, int& exported) const override;
    void SetExport(CObject& item, int order, int exported) const override;
    void PlaceButtons(int listWidth, int buttonHeight) override;
    // A face added is the row chosen next.
    bool SelectsFirstRow() const override { return false; }
};

// The seven pages, made together; a kind of sheet shows those its kind of
// document uses, in its order of tabs.
class CLinkNameSheet {
public:
    virtual ~CLinkNameSheet() = default;
    virtual std::vector<CLinkNamePage*> AddedPages() { return {}; }
    std::vector<CLinkNamePage*> AllPages();

    CMovieLinkNamePage m_pageMovieClips;
    CSoundLinkNamePage m_pageSounds;
    CBitmapLinkNamePage m_pageImages;
    CBinariesPage m_pageBinaries;
    CFontsPage m_pageFonts;
    CComponentLinkNamePage m_pageComponents;
    CButtonLinkNamePage m_pageButtons;
};

class CLinkNameSheetAS1 : public CLinkNameSheet {
public:
    std::vector<CLinkNamePage*> AddedPages() override;
};

class CLinkNameSheetAS3 : public CLinkNameSheet {
public:
    std::vector<CLinkNamePage*> AddedPages() override;
};

class CLinkNameTable : public ui::CDialog {
public:
    CLinkNameTable(CZevDoc& doc, ui::CWnd* parent = nullptr);
    virtual bool IsAS3Table() const { return false; }
    virtual CLinkNameSheet* GetNameSheet() { return nullptr; }
    CZevDoc& GetDocument() const { return m_Document; }
    // The tab control in the placeholder's place, its pages in its page area.
    platform::HWND GetTabs() const { return m_hTabs; }
    void ShowPage(int tab);

protected:
    bool OnInitDialog() override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    void CreateSheetAsChild();
    void PlaceSheetOver(int placeholderId);

private:
    CZevDoc& m_Document;
    platform::HWND m_hTabs = nullptr;
    std::vector<CLinkNamePage*> m_Shown;
};

class CLinkNameTableAS1 : public CLinkNameTable {
public:
    using CLinkNameTable::CLinkNameTable;
    CLinkNameSheet* GetNameSheet() override { return &m_sheet; }
    CLinkNameSheetAS1 m_sheet;
};

class CLinkNameTableAS3 : public CLinkNameTable {
public:
    using CLinkNameTable::CLinkNameTable;
    bool IsAS3Table() const override { return true; }
    CLinkNameSheet* GetNameSheet() override { return &m_sheet; }
    CLinkNameSheetAS3 m_sheet;
};
