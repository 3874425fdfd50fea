// "List Box Items": the items of a list-box or combo-box component, each a
// name shown to the viewer and an optional value, kept as text parameters
// of the component. Every change is made on the component at once, so OK and
// Cancel both keep it.
#pragma once

#include <functional>
#include <string>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"

class CParameter;
class CShapeSprite;

namespace ui {

class CListBoxItems;

// The report list of the dialog: a left click tells the dialog which row it
// hit (-1 below the last), before the list selects as usual. Keys move the
// selection without telling.
class CItemListCtrl : public CWnd {
public:
    void SetOwner(CListBoxItems* owner) { m_pOwner = owner; }
    CListBoxItems* m_pOwner = nullptr;

protected:
    void OnLButtonDown(UINT flags, POINT point) override;
};

// "List Item": one item's name and value.
class CListItem : public CDialog {
public:
    CListItem(std::string name, std::string value, CWnd* parent = nullptr);
    std::string m_strValue;
    std::string m_strName;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// An item's name and value: "$n$" and "$v$" of its parameter record.
std::string ListItemName(const CParameter& item);
std::string ListItemValue(const CParameter& item);
// Runs "List Item" over the item: OK stores both texts and reports whether
// either changed (always for a new item); Cancel keeps the old texts.
bool EditListItem(CParameter& item, bool isNew, CWnd* parent);

class CListBoxItems : public CDialog {
public:
    // `shape` stays the caller's; its parameters are the items.
    explicit CListBoxItems(CShapeSprite* shape, CWnd* parent = nullptr);
    ~CListBoxItems() override;

    // The row of the last click in the list; -1 for none.
    int m_nSel = -1;
    CShapeSprite* m_pShape;
    // The item editor; "List Item" unless a caller puts its own.
    std::function<bool(CParameter& item, bool isNew)> m_EditItem;
    // After each change: the document is modified; after a deletion the
    // score is refreshed too.
    std::function<void()> m_OnModified;
    std::function<void()> m_OnDeleted;

    CFont m_Font;
    CToolTipCtrl m_ToolTip;
    CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    CItemListCtrl m_ItemList;

    // Refills the list from the items; the row at `m_nSel` is selected.
    void Rebuild();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    bool CanEdit() const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCmdMsg(UINT id, int code, CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(MSG* msg) override;

private:
    int ItemCount() const;
    void Changed();

    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

}  // namespace ui
