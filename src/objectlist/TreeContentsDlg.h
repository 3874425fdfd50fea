// "Tree Contents": edits the elements of a Tree component in place, each
// change made on the elements at once and the tree rebuilt from them.
#pragma once

#include <array>
#include <functional>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"

class CTreeComponentTreeItem;

namespace ui {

// The five buttons of the element and item dialogs, in the order add, edit,
// delete, up, down: their pictures (made once into the two strips), the
// disabled looks of all but add, and their tool tips.
void SetUpItemButtons(CWnd* dialog, const std::array<CButtonST*, 5>& buttons, const std::array<unsigned, 5>& tips,
                      CToolTipCtrl& toolTips, platform::HBITMAP& strip, platform::HBITMAP& disabledStrip);

// The plain tree of the dialog: one item selected at a time.
class CTreeCtrlSingleSelect : public CWnd {};

class CTreeContentsDlg : public CDialog {
public:
    // `root` stays the caller's.
    explicit CTreeContentsDlg(CTreeComponentTreeItem* root, CWnd* parent = nullptr);
    ~CTreeContentsDlg() override;

    // Edits an element's label and id; true on OK. `adding` for a new
    // element, which OK adds even unchanged. Nothing is edited without it.
    std::function<bool(CTreeComponentTreeItem& item, bool adding)> m_EditElement;

    // The element of the tree's selected item, or null.
    CTreeComponentTreeItem* GetSelectedElement() const;
    // Empties the tree and fills it from the root down; marked elements are
    // selected and their parents opened.
    // `expand`, when given, shows its children too.
    void Rebuild(const CTreeComponentTreeItem* expand = nullptr);

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;

    CButtonST m_btnAdd, m_btnEdit, m_btnDelete, m_btnUp, m_btnDown;
    CToolTipCtrl m_ToolTips;
    CTreeCtrlSingleSelect m_Tree;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCmdMsg(UINT id, int code, CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(MSG* msg) override;

private:
    // The selection mark moves to `element` before a rebuild.
    void MarkOnly(CTreeComponentTreeItem* element);
    void Move(int by);

    CTreeComponentTreeItem* m_pRoot;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

}  // namespace ui
