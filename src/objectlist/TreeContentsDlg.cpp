/*
 * Edits a component's tree of elements through a tree view and five buttons. The elements
 * themselves hold the state: a command finds the element behind the selected row, changes the
 * elements at once, marks one with MarkOnly and calls Rebuild, which throws away the rows and
 * makes new ones. Row handles therefore do not outlive a command, and the m_bSelected marks carry
 * the selection across. OnCmdMsg serves both the button presses and the enable queries sent at
 * idle time.
 */
#include "objectlist/TreeContentsDlg.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/shape/component/ComponentParts.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"
#include "resource.h"
#include "ui/Bitmaps.h"

namespace ui {

using namespace platform;

namespace {

constexpr int kCell = 16;
// The order is shared by the cells of the strip and by the button and tip arrays given to
// SetUpItemButtons, so all of them have to change together.
enum Picture { kAdd, kEdit, kDelete, kUp, kDown, kPictureCount };

// The five pictures, 16 pixels each, on the button face: a plus, a pen, a
// cross and two arrows.
HBITMAP MakeStrip(COLORREF ink) {
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(kCell * kPictureCount, kCell);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    surface->FillRect(0, 0, kCell * kPictureCount, kCell, render::RedOf(face), render::GreenOf(face), render::BlueOf(face));
    // Shifts a point into its cell: x = 5 in cell 2 lands at 2 * 16 + 5 = 37.
    auto dot = [&](int cell, int x, int y) { surface->SetPixelRGB(cell * kCell + x, y, ink); };
    for (int i = 3; i <= 12; ++i) {
        // Columns and rows 7 and 8 are the middle of a 16-pixel cell, and 3 to 12 leaves three
        // pixels free at both ends.
        for (int w = 7; w <= 8; ++w) {
            dot(kAdd, i, w);
            dot(kAdd, w, i);
        }
        dot(kEdit, i, 15 - i);
        // The second pixel thickens the pen's stroke; it reaches x = 13 at most, still inside the
        // cell.
        dot(kEdit, i + 1, 15 - i);
        dot(kDelete, i, i);
        dot(kDelete, i, 15 - i);
    }
    // Each row is two pixels wider than the one before: row 0 is empty (8 to 7), row 1 covers 7 to
    // 8 and row 5 covers 3 to 12. The up arrow thus runs from its tip at y = 5 to y = 9, the down
    // arrow from its tip at y = 10 back to y = 6.
    for (int row = 0; row < 6; ++row)
        for (int x = 8 - row; x <= 7 + row; ++x) {
            dot(kUp, x, 4 + row);
            dot(kDown, x, 11 - row);
        }
    return CreateBitmapFromSurface(std::move(surface));
}

}  // namespace

// The buttons must already have their windows, since their control ids are read here. Both strips
// are handed back through the references and belong to the caller, who has to delete them after
// the buttons are done with them.
void SetUpItemButtons(CWnd* dialog, const std::array<CButtonST*, 5>& buttons, const std::array<unsigned, 5>& tips,
                      CToolTipCtrl& toolTips, HBITMAP& strip, HBITMAP& disabledStrip) {
    // The strips are drawn on the first call only; a later call with the same handles reuses them.
    if (!strip) {
        strip = MakeStrip(RGB(0, 0, 128));
        disabledStrip = MakeStrip(RGB(160, 160, 160));
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetBitmapCell(strip, static_cast<int>(i), kCell, buttons[i]->GetDlgCtrlID());
        // Add gets no disabled picture; in this dialog its command has no condition and stays
        // enabled.
        if (i != kAdd)
            buttons[i]->SetDisabledBitmapCell(disabledStrip, static_cast<int>(i), kCell);
    }
    if (toolTips.Create(dialog)) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            toolTips.AddTool(buttons[i], LoadString(tips[i]));
        toolTips.Activate(true);
    }
}

// The root stays the caller's and has to outlive the dialog, because edits go straight into it and
// there is no working copy to drop on Cancel.
CTreeContentsDlg::CTreeContentsDlg(CTreeComponentTreeItem* root, CWnd* parent)
    : CDialog(IDD_TREE_CONTENTS, parent), m_pRoot(root) {}

CTreeContentsDlg::~CTreeContentsDlg() {
    // The window goes first, as its buttons draw from the strips deleted next.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    DeleteBitmap(m_hStrip);
    DeleteBitmap(m_hDisabledStrip);
}

void CTreeContentsDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_TREE_ADD, m_btnAdd);
    DDX_Control(dx, IDC_TREE_EDIT, m_btnEdit);
    DDX_Control(dx, IDC_TREE_DELETE, m_btnDelete);
    DDX_Control(dx, IDC_TREE_UP, m_btnUp);
    DDX_Control(dx, IDC_TREE_DOWN, m_btnDown);
    DDX_Control(dx, IDC_SHAPE_TREE, m_Tree);
}

bool CTreeContentsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpItemButtons(this, {&m_btnAdd, &m_btnEdit, &m_btnDelete, &m_btnUp, &m_btnDown},
                     {IDS_TREE_ADD_TIP, IDS_TREE_EDIT_TIP, IDS_TREE_DELETE_TIP, IDS_TREE_UP_TIP, IDS_TREE_DOWN_TIP},
                     m_ToolTips, m_hStrip, m_hDisabledStrip);
    if (m_pRoot) {
        m_pRoot->m_bSelected = 0;
        for (int i = 0; i < m_pRoot->GetChildCount(); ++i)
            m_pRoot->GetChildAt(i)->m_bSelected = 0;
        m_pRoot->m_bSelected = 1;
    }
    m_Tree.ModifyStyle(TVS_HASLINES, 0);
    m_Tree.ModifyStyle(0, TVS_HASLINES);
    // Leaves the focus on the tree; returning false keeps the dialog manager from moving it to the
    // first control.
    Rebuild();
    // The tree has the focus.
    return false;
}

// The root row is opened each time, and the row of `expand` as well if one is given; null opens
// nothing more.
void CTreeContentsDlg::Rebuild(const CTreeComponentTreeItem* expand) {
    const HWND tree = m_Tree.m_hWnd;
    if (!tree)
        return;
    TreeDeleteAllItems(tree);
    if (!m_pRoot)
        return;
    // Without recursion: a deep tree read from a file must not run the stack out.
    std::vector<std::pair<CTreeComponentTreeItem*, HTREEITEM>> pending{{m_pRoot, TVI_ROOT}};
    std::vector<HTREEITEM> marked;
    HTREEITEM rootItem = 0, opened = 0;
    while (!pending.empty()) {
        // A copy, not a reference: the entry is popped at once, and the pushes below may move the
        // vector's storage.
        auto [element, parent] = pending.back();
        pending.pop_back();
        // The row keeps the bare element pointer that GetSelectedElement reads back, so the rows
        // must be rebuilt after an element is removed.
        const HTREEITEM item = TreeInsertItem(tree, parent, element->GetLabel(), reinterpret_cast<LPARAM>(element));
        if (!rootItem)
            rootItem = item;
        if (element->m_bSelected)
            marked.push_back(item);
        if (element == expand)
            opened = item;
        // Pushed last to first because the stack hands back the newest entry: children A, B, C go
        // in as C, B, A, so A and everything below it is inserted before B.
        for (int i = element->GetChildCount() - 1; i >= 0; --i)
            pending.emplace_back(element->GetChildAt(i), item);
    }
    TreeExpand(tree, rootItem, TVE_EXPAND);
    if (opened)
        TreeExpand(tree, opened, TVE_EXPAND);
    // Done once all rows exist. Making a row visible also opens its closed parents; if several
    // elements are marked, the last one ends up selected.
    for (HTREEITEM item : marked) {
        TreeEnsureVisible(tree, item);
        TreeSelectItem(tree, item);
    }
    // The selection stays on the tree, drawn as chosen, whichever button
    // was used.
    platform::SetFocus(tree);
}

CTreeComponentTreeItem* CTreeContentsDlg::GetSelectedElement() const {
    const HTREEITEM item = m_Tree.m_hWnd ? TreeGetSelection(m_Tree.m_hWnd) : 0;
    return item ? reinterpret_cast<CTreeComponentTreeItem*>(TreeGetItemData(m_Tree.m_hWnd, item)) : nullptr;
}

// Visits the whole tree with its own stack, as Rebuild does. The element is only compared, so null
// clears all the marks, and a null root is skipped.
void CTreeContentsDlg::MarkOnly(CTreeComponentTreeItem* element) {
    std::vector<CTreeComponentTreeItem*> pending{m_pRoot};
    while (!pending.empty()) {
        CTreeComponentTreeItem* at = pending.back();
        pending.pop_back();
        if (!at)
            continue;
        at->m_bSelected = at == element;
        for (int i = 0; i < at->GetChildCount(); ++i)
            pending.push_back(at->GetChildAt(i));
    }
}

void CTreeContentsDlg::OnAdd() {
    CTreeComponentTreeItem* selected = GetSelectedElement();
    if (!selected) {
        AfxMessageBox(IDS_SELECT_TREE_ELEMENT, MB_OK);
        return;
    }
    // The new element starts with placeholder texts and is passed to the editor before it joins
    // the tree. With no editor set, the callback answers false.
    auto element = std::make_unique<CTreeComponentTreeItem>();
    element->SetLabelAndId("label", "1");
    const bool added = selected->AddChildAfterEdit(std::move(element), [this](CTreeComponentTreeItem& item) {
        return m_EditElement && m_EditElement(item, true);
    });
    // The parent stays selected, not the new child, so pressing Add again makes a sibling.
    MarkOnly(selected);
    // The new child shows under its parent.
    Rebuild(added ? selected : nullptr);
}

void CTreeContentsDlg::OnEdit() {
    CTreeComponentTreeItem* selected = GetSelectedElement();
    if (!selected || !m_EditElement)
        return;
    // The answer is not used: the rows are rebuilt after a cancelled edit too, which shows the
    // same labels again.
    m_EditElement(*selected, false);
    MarkOnly(selected);
    Rebuild();
}

bool CTreeContentsDlg::CanDelete() const {
    const CTreeComponentTreeItem* selected = GetSelectedElement();
    // The root cannot be deleted, as the dialog and its caller both hold on to it.
    return selected && selected != m_pRoot && selected->GetParentItem();
}

void CTreeContentsDlg::OnDelete() {
    if (!CanDelete())
        return;
    CTreeComponentTreeItem* selected = GetSelectedElement();
    // Fetched before the removal, after which `selected` must not be used. The parent takes over
    // the selection.
    CTreeComponentTreeItem* parent = selected->GetParentItem();
    parent->RemoveChild(selected);
    MarkOnly(parent);
    Rebuild();
}

bool CTreeContentsDlg::CanMoveUp() const {
    const CTreeComponentTreeItem* selected = GetSelectedElement();
    const CTreeComponentTreeItem* parent = selected ? selected->GetParentItem() : nullptr;
    // Needs an index above 0, which rules out the first child.
    return parent && parent->GetChildCount() > 1 && parent->IndexOfChild(selected) > 0;
}

bool CTreeContentsDlg::CanMoveDown() const {
    const CTreeComponentTreeItem* selected = GetSelectedElement();
    const CTreeComponentTreeItem* parent = selected ? selected->GetParentItem() : nullptr;
    if (!parent || parent->GetChildCount() < 2)
        return false;
    const int index = parent->IndexOfChild(selected);
    // With three children, index 1 may move down (1 < 2) but index 2 may not.
    return index >= 0 && index < parent->GetChildCount() - 1;
}

// Checks nothing itself: OnUp and OnDown first make sure that there is a parent and a neighbour.
// Index 2 with `by` = -1 swaps children 2 and 1, and the moved element stays selected.
void CTreeContentsDlg::Move(int by) {
    CTreeComponentTreeItem* selected = GetSelectedElement();
    CTreeComponentTreeItem* parent = selected->GetParentItem();
    const int index = parent->IndexOfChild(selected);
    parent->SwapChildren(index, index + by);
    MarkOnly(selected);
    Rebuild();
}

void CTreeContentsDlg::OnUp() {
    if (CanMoveUp())
        Move(-1);
}

void CTreeContentsDlg::OnDown() {
    if (CanMoveDown())
        Move(1);
}

bool CTreeContentsDlg::OnCmdMsg(UINT id, int code, CCmdUI* update) {
    struct Command {
        int id;
        void (CTreeContentsDlg::*run)();
        // Null means no condition.
        bool (CTreeContentsDlg::*enabled)() const;
    };
    static const Command commands[] = {
        {IDC_TREE_ADD, &CTreeContentsDlg::OnAdd, nullptr},
        {IDC_TREE_EDIT, &CTreeContentsDlg::OnEdit, nullptr},
        {IDC_TREE_DELETE, &CTreeContentsDlg::OnDelete, &CTreeContentsDlg::CanDelete},
        {IDC_TREE_UP, &CTreeContentsDlg::OnUp, &CTreeContentsDlg::CanMoveUp},
        {IDC_TREE_DOWN, &CTreeContentsDlg::OnDown, &CTreeContentsDlg::CanMoveDown},
    };
    for (const Command& c : commands) {
        if (static_cast<UINT>(c.id) != id)
            continue;
        if (code == CN_UPDATE_COMMAND_UI && update) {
            // Edit is asked about separately because its condition, a selected element, has no
            // member function of the table's type.
            if (c.id == IDC_TREE_EDIT)
                update->Enable(GetSelectedElement() != nullptr);
            else
                update->Enable(!c.enabled || (this->*c.enabled)());
            return true;
        }
        if (code == CN_COMMAND || code == static_cast<int>(BN_CLICKED)) {
            (this->*c.run)();
            return true;
        }
    }
    return CDialog::OnCmdMsg(id, code, update);
}

// Makes the buttons follow the selection: each idle pass asks OnCmdMsg again which of them are
// enabled.
void CTreeContentsDlg::OnKickIdle() { UpdateDialogControls(this, false); }

bool CTreeContentsDlg::PreTranslateMessage(MSG* msg) {
    // The tooltips see the message before the base class, which may use it up.
    m_ToolTips.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

}  // namespace ui
