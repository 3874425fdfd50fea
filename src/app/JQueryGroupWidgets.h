// "Content of ...": the widgets of a jQuery Mobile toolbar, control group,
// list view or navbar in their order, which is the order their page writes
// them. Every change is made on the group at once; OK and Cancel both keep
// it. The widget chosen in the list is edited in a property window of the
// editor's own, whose rows post their commands to the editor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PropertiesDlg.h"
#include "app/TitleBarDlg.h"
#include "properties/PropertyRows.h"
#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ListBoxes.h"

class CMainFrame;
class ShapeByFrame;

class CJQueryGroupWidgets : public ui::CDialog {
public:
    // `group` (a widget group's record) stays the caller's.
    CJQueryGroupWidgets(ShapeByFrame* group, CMainFrame* frame, ui::CWnd* parent = nullptr);
    ~CJQueryGroupWidgets() override;

    // Set while the button's actions or a widget's caption are asked:
    // the list's buttons do nothing meanwhile.
    bool m_bButtonEventsOpen = false;
    bool m_bTextEditOpen = false;
    CMainFrame* m_pFrame;
    ShapeByFrame* m_pGroup;
    ShapeByFrame* m_pPropertyWidget = nullptr;
    bool m_bPropertyWindowShown = false;
    int m_nSelection = -1;
    // The attribute and choice an attribute row of the window hands over
    // before it posts its command.
    properties::CJQueryPending m_Pending;
    std::unique_ptr<CPropertiesDlg> m_pPropertyWindow;
    // The caption bar made hidden with each property window and gone with it.
    std::unique_ptr<CPropertiesTitleDlg> m_pTitleWindow;
    // Whether the group or one of its widgets was changed.
    bool m_bChanged = false;

    // The add menu's commands the group's kind offers, in menu order.
    std::vector<unsigned> AddCommands() const;
    // Picks one of the offered commands; the pop-up menu under "add" unless
    // a caller puts its own (0: none).
    std::function<unsigned(const std::vector<unsigned>&)> m_ChooseAdd;

    void OnAdd();
    void OnAddCommand(unsigned id);
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnDoubleClick();
    void OnSelectionChange();
    bool CanEdit();
    bool CanDelete() const { return m_nSelection != -1; }
    bool CanMoveUp() const { return m_nSelection > 0; }
    bool CanMoveDown() const;

    void OpenPropertyWindow(ShapeByFrame* child);
    void RefreshPropertyWindow();
    void ClosePropertyWindow();
    void BuildPropertyRecord(CSelectionValues& record, ShapeByFrame& child);
    void OnSetAttribute();
    void OnEditText();
    void OnButtonEvents();
    void OnEditContent();

    // The list's entries as shown.
    std::vector<std::string> ListedLabels() const;
    ui::CListBox m_List;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

private:
    int ChildCount() const;
    void ClampSelection();
    // The list commands' common start: nothing while a child dialog is open;
    // the property window closes; false unless an entry from `lowest` on is
    // chosen.
    bool TakeSelectedEntry(int lowest);
    void FillList();
    void SelectEntry();
    // The document is marked; `changed` when the group or a widget was.
    void Modified(bool changed);
    void TakeKeysBack();
    // The window's dialog class for the record's kind; empty for none.
    std::string DialogClassFor(const ShapeByFrame& child) const;
    void CreatePropertyWindow(const std::string& dialogClass, const CSelectionValues& record);

    ui::CFont m_Font;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton, m_HelpButton;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};
