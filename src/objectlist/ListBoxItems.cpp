/*
 * Shows a sprite's parameters as rows of name and value and lets the user add, edit, delete and
 * reorder them. The shape holds the data; the list view is only a copy, refilled by Rebuild after
 * each change. m_nSel links the two, since a row's index is also its parameter's index. Button
 * commands arrive through OnCmdMsg, which runs the handlers and also answers whether a button is
 * enabled. Handlers that alter the shape finish through Changed, which refills the list and then
 * tells the listener.
 */
#include "objectlist/ListBoxItems.h"

#include <memory>
#include <utility>

#include "listboxitems.h"
#include "model/effect/Parameter.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "resource.h"
#include "ui/UiHost.h"

namespace ui {

using namespace platform;

void CItemListCtrl::OnLButtonDown(UINT flags, POINT point) {
    if (m_pOwner) {
        int item = ListViewHitTest(m_hWnd, point);
        // An index past the last row counts as no row, and -1 clears the selection.
        if (item >= ListViewGetItemCount(m_hWnd))
            item = -1;
        m_pOwner->m_nSel = item;
    }
    CWnd::OnLButtonDown(flags, point);
}

CListItem::CListItem(std::string name, std::string value, CWnd* parent)
    : CDialog(IDD_LIST_ITEM, parent), m_strValue(std::move(value)), m_strName(std::move(name)) {}

void CListItem::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_LIST_ITEM_VALUE, m_strValue);
    DDX_Text(dx, IDC_LIST_ITEM_NAME, m_strName);
}

namespace {

// A missing field reads as empty text, so callers cannot tell it from a field that is present but
// blank.
std::string Field(const CParameter& item, const char* tag) {
    const std::string* text = item.m_Record.Find(tag);
    return text ? *text : std::string();
}

}  // namespace

std::string ListItemName(const CParameter& item) { return Field(item, "$n$"); }
std::string ListItemValue(const CParameter& item) { return Field(item, "$v$"); }

// Answers whether the caller has something to store. Cancel leaves the item untouched and answers
// false.
bool EditListItem(CParameter& item, bool isNew, CWnd* parent) {
    CListItem dialog(ListItemName(item), ListItemValue(item), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // Compared before the assignments below, which overwrite the old texts in the record.
    const bool changed = dialog.m_strName != ListItemName(item) || dialog.m_strValue != ListItemValue(item);
    item.m_Record.Assign("$n$", dialog.m_strName);
    item.m_Record.Assign("$v$", dialog.m_strValue);
    // A new item counts even when both fields were left blank, so OnAdd still adds it.
    return changed || isNew;
}

CListBoxItems::CListBoxItems(CShapeSprite* shape, CWnd* parent)
    : CDialog(IDD_LIST_BOX_ITEMS, parent), m_pShape(shape) {
    // Kept as a callable so the editing step can be replaced; OnAdd and OnEdit do nothing when it
    // is empty.
    m_EditItem = [this](CParameter& item, bool isNew) { return EditListItem(item, isNew, this); };
}

CListBoxItems::~CListBoxItems() {
    // The window goes first, while the member controls and the button bitmaps still exist.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    DeleteBitmap(m_hStrip);
    DeleteBitmap(m_hDisabledStrip);
}

void CListBoxItems::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_TREE_ADD, m_AddButton);
    DDX_Control(dx, IDC_TREE_EDIT, m_EditButton);
    DDX_Control(dx, IDC_TREE_DELETE, m_DeleteButton);
    DDX_Control(dx, IDC_TREE_UP, m_UpButton);
    DDX_Control(dx, IDC_TREE_DOWN, m_DownButton);
    DDX_Control(dx, IDC_LIST_ITEMS, m_ItemList);
}

// Without a shape the count is 0, and the loops and handlers rely on that before they use
// m_pShape.
int CListBoxItems::ItemCount() const { return m_pShape ? m_pShape->GetParameterCount() : 0; }

bool CListBoxItems::OnInitDialog() {
    CDialog::OnInitDialog();
    m_ItemList.SetOwner(this);
    RECT client{};
    m_ItemList.GetClientRect(&client);
    // Integer division: a client width of 301 gives two columns of 150.
    const int half = client.right / 2;
    ListViewInsertColumn(m_ItemList.m_hWnd, 0, LoadString(IDS_LIST_ITEMS_NAME), half);
    ListViewInsertColumn(m_ItemList.m_hWnd, 1, LoadString(IDS_LIST_ITEMS_VALUE), half);
    SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                     {IDS_LIST_ITEMS_ADD_TIP, IDS_LIST_ITEMS_EDIT_TIP, IDS_LIST_ITEMS_DELETE_TIP, IDS_LIST_ITEMS_UP_TIP,
                      IDS_LIST_ITEMS_DOWN_TIP},
                     m_ToolTip, m_hStrip, m_hDisabledStrip);
    if (CreateListFont(m_Font))
        m_ItemList.SetFont(m_Font);
    // Chosen before Rebuild, which is what highlights the row.
    if (ItemCount() > 0)
        m_nSel = 0;
    Rebuild();
    return true;
}

void CListBoxItems::Rebuild() {
    const HWND list = m_ItemList.m_hWnd;
    if (!list)
        return;
    ListViewDeleteAllItems(list);
    for (int i = 0; i < ItemCount(); ++i) {
        const CParameter* item = m_pShape->GetSpriteParameter(i);
        // A null parameter still gets a blank row; skipping it would shift later rows away from
        // their parameter indexes.
        ListViewInsertItem(list, i, item ? ListItemName(*item) : std::string(), -1, i);
        ListViewSetItemText(list, i, 1, item ? ListItemValue(*item) : std::string());
    }
    // An index outside the list highlights nothing, which is the normal case for -1.
    if (m_nSel >= 0 && m_nSel < ItemCount()) {
        ListViewSetItemState(list, m_nSel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListViewEnsureVisible(list, m_nSel);
    }
    UpdateDialogControls(this, false);
}

void CListBoxItems::Changed() {
    // The list is refilled first, so the listener runs when the rows already match the shape.
    Rebuild();
    if (m_OnModified)
        m_OnModified();
}

bool CListBoxItems::CanEdit() const { return ItemCount() > 0 && m_nSel != -1; }
bool CListBoxItems::CanDelete() const { return m_nSel != -1; }
bool CListBoxItems::CanMoveUp() const { return m_nSel > 0; }
// The last row cannot move: with 4 rows, only selections 0 to 2 pass. The limit comes from the
// rows shown, so it depends on Rebuild having run.
bool CListBoxItems::CanMoveDown() const {
    return m_nSel != -1 && m_ItemList.m_hWnd && m_nSel < ListViewGetItemCount(m_ItemList.m_hWnd) - 1;
}

void CListBoxItems::OnAdd() {
    if (!m_pShape)
        return;
    const HeldLayout* layout = FindParameterLayout("$tpn$");
    auto item = std::make_unique<CParameter>(*layout);
    // A new item starts with no name and no value (a value read from no
    // line would be "0").
    item->m_Record.Assign("$n$", "");
    item->m_Record.Assign("$v$", "");
    // The item still belongs to this function here, so cancelling destroys it and the shape never
    // sees it.
    if (!m_EditItem || !m_EditItem(*item, true))
        return;
    m_pShape->AddParameter(std::move(item));
    Changed();
}

void CListBoxItems::OnEdit() {
    // CanEdit requires a count above 0, which also proves that m_pShape is set.
    CParameter* item = CanEdit() ? m_pShape->GetSpriteParameter(m_nSel) : nullptr;
    if (item && m_EditItem && m_EditItem(*item, false))
        Changed();
}

void CListBoxItems::OnDelete() {
    if (!CanDelete() || ItemCount() == 0)
        return;
    m_pShape->RemoveParameterAt(m_nSel);
    // Selects the row above: deleting row 2 selects row 1. Deleting row 0 gives -1, which disables
    // every button but Add.
    --m_nSel;
    Changed();
    // Runs after m_OnModified, so a deletion notifies both listeners.
    if (m_OnDeleted)
        m_OnDeleted();
}

void CListBoxItems::OnUp() {
    if (!CanMoveUp() || ItemCount() == 0)
        return;
    // Swapped with the old index, then the index follows the item: from row 2, parameters 1 and 2
    // trade places and row 1 is selected.
    m_pShape->SwapParameters(m_nSel - 1, m_nSel);
    --m_nSel;
    Changed();
}

void CListBoxItems::OnDown() {
    if (!CanMoveDown() || ItemCount() == 0)
        return;
    m_pShape->SwapParameters(m_nSel, m_nSel + 1);
    ++m_nSel;
    Changed();
}

// One table serves both enabling and running. A null `enabled` means the button is enabled
// unconditionally. Running does not consult that column, so each handler repeats its own check.
// Other notification codes and ids go to the base class.
bool CListBoxItems::OnCmdMsg(UINT id, int code, CCmdUI* update) {
    struct Command {
        int id;
        void (CListBoxItems::*run)();
        bool (CListBoxItems::*enabled)() const;
    };
    static const Command commands[] = {
        {IDC_TREE_ADD, &CListBoxItems::OnAdd, nullptr},
        {IDC_TREE_EDIT, &CListBoxItems::OnEdit, &CListBoxItems::CanEdit},
        {IDC_TREE_DELETE, &CListBoxItems::OnDelete, &CListBoxItems::CanDelete},
        {IDC_TREE_UP, &CListBoxItems::OnUp, &CListBoxItems::CanMoveUp},
        {IDC_TREE_DOWN, &CListBoxItems::OnDown, &CListBoxItems::CanMoveDown},
    };
    for (const Command& c : commands) {
        if (static_cast<UINT>(c.id) != id)
            continue;
        if (code == CN_UPDATE_COMMAND_UI && update) {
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

// Clicking a row changes m_nSel without a Rebuild, so the buttons catch up here.
void CListBoxItems::OnKickIdle() { UpdateDialogControls(this, false); }

bool CListBoxItems::PreTranslateMessage(MSG* msg) {
    // The tooltip has to see the message before the base class can consume it.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

}  // namespace ui
