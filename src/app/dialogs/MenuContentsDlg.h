// The entries of a menu component's popup, edited in place ("Menu
// Contents", or "Menu Item with Submenu" one level down), and the pages of
// a multipage scroll pane ("Multipage Content") with their number colour.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ColorBtn.h"
#include "ui/controls/ListBoxes.h"

class CZevDoc;
class CMenuItem;
class CMenuPopup;
class CContentPage;
class CShapeScrollPane;

// Edits one entry of a popup at nesting `level`: a text entry in the "Menu
// Item" dialog (true when confirmed and changed, or confirmed when new); a
// submenu entry in a nested contents dialog, whose name, orientation and
// width it takes however that closes (always true).
bool EditMenuItem(CMenuItem& item, int level, bool isNew, CZevDoc* doc, ui::CWnd* parent);

class CMenuContentsDlg : public ui::CDialog {
public:
    CMenuContentsDlg(int templateId, CMenuPopup* popup, int level, std::string name, std::string value,
                     ui::CWnd* parent = nullptr);
    ~CMenuContentsDlg() override;

    // Marks the document changed after each change of the entries.
    CZevDoc* m_pDoc = nullptr;

    void OnAdd();
    void AddItem(bool submenu);
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    bool CanEdit() const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;

    int m_nLevel;
    int m_nSel = -1;
    int m_bChanged = 0;
    int m_nOrientation;
    std::string m_Name;
    int m_nItemWidth;
    std::string m_Value;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnCancel() override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Rebuild();
    void Changed();

    CMenuPopup* m_pPopup;
    // The layout and name as opened, which Escape gives back.
    int m_nOpenOrientation, m_nOpenItemWidth;
    std::string m_OpenName, m_OpenValue;
    ui::CFont m_Font;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    ui::CListBox m_List;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

// One page of a scroll pane: its kind and its text (the content itself, a
// file's path or a library symbol's link name). True on OK.
bool EditContentPage(CContentPage& page, ui::CWnd* parent);

class CContentPageDlg : public ui::CDialog {
public:
    CContentPageDlg(int kind, std::string text, ui::CWnd* parent = nullptr);
    int m_nKind;
    std::string m_Text;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CMultiPageDlg : public ui::CDialog {
public:
    CMultiPageDlg(CShapeScrollPane* pane, CZevDoc* doc, ui::CWnd* parent = nullptr);
    ~CMultiPageDlg() override;

    // Edits one page; true when the user confirmed. Without it pages cannot
    // be added or edited.
    std::function<bool(CContentPage&)> m_EditPage;
    // The colour chooser behind the options dialog's swatch; true on OK.
    std::function<bool(uint32_t&)> m_ChooseColour;

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnOptions();
    bool CanEdit() const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;

    int m_nSel = -1;

protected:
    bool OnInitDialog() override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void Rebuild();
    void Changed();

    CShapeScrollPane* m_pPane;
    CZevDoc* m_pDoc;
    ui::CFont m_Font;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    ui::CListBox m_List;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

class CMultiPageOptionsDlg : public ui::CDialog {
public:
    CMultiPageOptionsDlg(uint32_t colour, ui::CWnd* parent = nullptr);
    uint32_t m_PageNumberColor;
    std::function<bool(uint32_t&)> m_ChooseColour;

protected:
    bool OnInitDialog() override;

private:
    ui::CColorBtn m_Swatch;
};
