// The tabs of the property window: a sheet of four pages (All, Look,
// Effects, Behavior), each page one property list. Leaving a tab commits
// what its list was editing.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "properties/PropertyList.h"
#include "ui/Wnd.h"

namespace properties {

class CPropertiesPropSheet;

class CPropertiesPropPage : public ui::CWnd {
public:
    virtual CPropertyList* GetPropertyList() { return nullptr; }
    // Leaving the tab never fails: the open edit is committed first.
    virtual bool OnKillActive();
    CPropertiesPropSheet* m_pSheet = nullptr;
};

class CPropListPage : public CPropertiesPropPage {
public:
    CPropertyList* GetPropertyList() override { return &m_List; }
    CPropertyList m_List;
};

// The page kind of the shorter sheet of the bones windows.
class CPropListPageShort : public CPropListPage {};

// Nothing creates the pages by name; the named pages are the two kinds.
using CAllListPage = CPropListPage;
using CInteriorListPage = CPropListPage;
using CBorderListPage = CPropListPage;
using CEffectsListPage = CPropListPage;
using CBonesListPage = CPropListPage;
using CButtonListPage = CPropListPage;
using CAllListPageShort = CPropListPageShort;
using CInteriorListPageShort = CPropListPageShort;
using CBorderListPageShort = CPropListPageShort;
using CEffectsListPageShort = CPropListPageShort;
using CBonesListPageShort = CPropListPageShort;
using CButtonListPageShort = CPropListPageShort;

class CPropertiesPropSheet : public ui::CWnd {
public:
    static constexpr int kTabsId = 1217;
    static constexpr int kListId = 1218;
    static constexpr const char* kClassName = "PellwickPropertySheet";
    static constexpr int kPageCount = 4;

    ~CPropertiesPropSheet() override;
    // Titles before Create; the window, its tabs and every page's list after.
    void SetPageTitle(int page, const std::string& text);
    bool Create(ui::CWnd* parent, const platform::RECT& rect);

    virtual CPropertyList* GetAllList() { return ListOf(0); }
    virtual CPropertyList* GetLookList() { return ListOf(1); }
    virtual CPropertyList* GetEffectsList() { return ListOf(2); }
    virtual CPropertyList* GetBehaviorList() { return ListOf(3); }
    CPropertyList* ListOf(int page);

    int GetActiveIndex() const { return m_nActive; }
    // Shows the page (the one shown before commits its edit first).
    void SetActivePage(int page);
    CPropertyList* GetActiveList() { return ListOf(m_nActive); }
    // Commits the open edit of every list.
    void EndEditAll();

protected:
    // The four pages, built by the kind's sheet.
    virtual CPropertiesPropPage& Page(int page) = 0;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnSize(platform::UINT type, int cx, int cy) override;

private:
    void Layout();
    std::array<std::string, kPageCount> m_Titles{"All", "Look", "Effects", "Behavior"};
    ui::CWnd m_Tabs;
    int m_nActive = 0;
};

template <class PageKind>
class CPropSheetOf : public CPropertiesPropSheet {
protected:
    CPropertiesPropPage& Page(int page) override { return m_Pages[static_cast<std::size_t>(page)]; }

private:
    std::array<PageKind, kPageCount> m_Pages;
};

#define PELLWICK_PROPERTY_SHEET(Name, PageKind) \
    class Name : public CPropSheetOf<PageKind> {};

PELLWICK_PROPERTY_SHEET(CPropSheetEmpty, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetSwf, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetFlv, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetScrollBar, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetPushButton, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetCheckBox, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetListBox, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetScrollPane, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetSlideShow, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetSprite, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetButton, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetTextField, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetNonText, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetText, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetGroup, CPropListPage)
PELLWICK_PROPERTY_SHEET(CPropSheetBones, CPropListPageShort)

}  // namespace properties
