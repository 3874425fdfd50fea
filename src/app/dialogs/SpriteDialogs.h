// The two dialogs of one movie clip: its event scripts ("Movie Clip
// Actions", every change made on the clip at once) and its typed parameters
// ("Movie Clip Parameters", changed in place; the caller keeps a copy for
// Cancel).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/ParameterLists.h"
#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"

class CAction;
class CParameter;
class CShapeSprite;
class CShapeSymbol;

namespace effects {
class CParameter;
}

class CSpriteActionsDlg : public ui::CDialog {
public:
    CSpriteActionsDlg(CShapeSymbol* clip, ui::CWnd* parent = nullptr);
    ~CSpriteActionsDlg() override;

    // After each change of the list.
    std::function<void()> m_OnModified;

    void FillActionList();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    // The add step: the action's editor as a new action; Cancel drops it.
    void AddNewAction(CAction* action);
    bool CanEdit() const;
    bool CanDelete() const { return m_nSelRow != -1; }
    bool CanMoveUp() const { return m_nSelRow > 0; }
    bool CanMoveDown() const;

    int m_nSelRow = -1;
    CShapeSymbol* m_pClip;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void Changed(int select);

    ui::CToolTipCtrl m_ToolTip;
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

// The colour text of a colour parameter: "#" and the decimal of the opaque
// ARGB value. ColorFromParameterText reads the low 24 bits back as a colour.
std::string ParameterTextOfColor(std::uint32_t colorRef);
std::uint32_t ColorFromParameterText(const std::string& text);

class CSpriteParameters : public ui::CDialog {
public:
    enum : platform::UINT {
        kAddArray = 33175,
        kAddBoolean = 33171,
        kAddColor = 33173,
        kAddNumber = 33170,
        kAddString = 33172,
        kAddFont = 33174,
        kCloseWithOk = 766,
    };

    CSpriteParameters(CShapeSprite* clip, ui::CWnd* parent = nullptr);
    ~CSpriteParameters() override;

    // The colour chooser of the colour rows (a COLORREF in and out); false
    // on Cancel.
    std::function<bool(std::uint32_t&)> m_ChooseColor;
    std::function<void()> m_OnModified;

    void FillParameterRows();
    void OnAdd();
    void AddParameterOfKind(platform::UINT command);
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnLock();
    bool CanAdd() const { return !m_bLock; }
    bool CanEdit() const;
    bool CanDelete() const { return !m_bLock && SelectedRow() != -1; }
    bool CanMoveUp() const { return !m_bLock && SelectedRow() >= 1; }
    bool CanMoveDown() const;
    int SelectedRow() const;
    // Selects the row (none for -1) and shows its help.
    void SelectParameter(int row);

    CShapeSprite* m_pClip;
    int m_bLock = 0;
    CParameterList m_List;
    std::string m_strDescription;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;

private:
    // Runs the name dialog over the clip's parameter; true when it changed
    // (always for a new one on OK).
    bool EditName(CParameter& parameter, bool isNew);
    void EndEditing();
    // A value the list's editors sent for the row being edited.
    void TakeRowValue(platform::UINT command);
    void Changed(int select);

    // The rows' own parameters, one per clip parameter in the same order,
    // rebuilt with the rows.
    std::vector<std::unique_ptr<effects::CParameter>> m_RowParameters;
    ui::CFont m_Font;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    // Drawn pressed while the lock is on.
    ui::CButtonST m_LockButton;
    platform::HBITMAP m_hLockPicture = nullptr;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};
