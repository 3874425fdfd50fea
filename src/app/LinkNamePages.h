// The link-name table: the names by which scripts reach the document's
// library items (linkage identifiers in ActionScript 1/2 documents, class
// names in ActionScript 3 ones), one tab per kind of item. Opened from the
// script editor's "links" button; each change goes into the document at once.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

class CObject;
class CZevDoc;
class CLinkNameTable;

// One tab: the items of one kind with their names, and "Linkage ID" to
// rename the selected one.
class CLinkNamePage : public ui::CDialog {
public:
    CLinkNamePage(platform::UINT templateId, const char* caption);
    void SetOwnerTable(CLinkNameTable* table) { m_pOwnerTable = table; }
    CLinkNameTable* GetOwnerTable() const { return m_pOwnerTable; }
    const char* GetCaption() const { return m_Caption; }
    bool OnInitDialog() override;
    void FillList();
    // The selected item's new name, refused when another item of the kind has it.
    void OnLinkage();

    struct Entry {
        CObject* item;
        std::string description;
    };
    virtual std::vector<Entry> Entries(const CZevDoc& doc) const = 0;
    virtual std::string NameOf(const CZevDoc& doc, const CObject& item) const = 0;
    virtual void SetName(CZevDoc& doc, CObject& item, const std::string& name) const = 0;

protected:
    // An ActionScript 3 class through the kind's own details dialog; false
    // for the kinds that take the name alone.
    virtual bool EditClassDetails(CZevDoc& /*doc*/, CObject& /*item*/) { return false; }
    bool NameTaken(const CZevDoc& doc, const CObject& self, const std::string& name) const;
    bool IsAS3() const;
    CZevDoc* Document() const;

    std::vector<CObject*> m_Rows;

private:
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
    bool EditClassDetails(CZevDoc& doc, CObject& item) override;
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
};

// Sounds and images share their naming.
class CSoundLinkNamePage : public CLinkNamePage {
public:
    CSoundLinkNamePage();
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
    std::string NameOf(const CZevDoc& doc, const CObject& item) const override;
    void SetName(CZevDoc& doc, CObject& item, const std::string& name) const override;

protected:
    CSoundLinkNamePage(platform::UINT templateId, const char* caption);
};

class CBitmapLinkNamePage : public CSoundLinkNamePage {
public:
    CBitmapLinkNamePage();
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
};

class CBinariesPage : public CLinkNamePage {
public:
    CBinariesPage();
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
    std::string NameOf(const CZevDoc& doc, const CObject& item) const override;
    void SetName(CZevDoc& doc, CObject& item, const std::string& name) const override;
};

class CFontsPage : public CLinkNamePage {
public:
    CFontsPage();
    std::vector<Entry> Entries(const CZevDoc& doc) const override;
    std::string NameOf(const CZevDoc& doc, const CObject& item) const override;
    void SetName(CZevDoc& doc, CObject& item, const std::string& name) const override;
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
