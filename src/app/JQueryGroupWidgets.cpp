/*
 * Runs the dialog that lists the widgets of one jQuery group and lets the user add, edit, reorder
 * and delete them. A separate property window stands beside it for the widget being edited; its
 * requests come back as commands, with an attribute's key and index left in m_Pending.
 * m_nSelection is both the list row and the child index, so handlers that change the group update
 * it and bring the list into step. Commands that act on a row go through TakeSelectedEntry, which
 * closes the property window before the children change.
 */
#include "app/JQueryGroupWidgets.h"

#include <algorithm>
#include <utility>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/tools/JQueryGroupTools.h"
#include "jquerygroup.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "timeline/ButtonEvents.h"
#include "ui/ButtonGlyphs.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"

namespace {

constexpr platform::UINT kSetAttribute = 6219;
constexpr platform::UINT kEditText = 6220;
constexpr platform::UINT kButtonEvents = 6221;
constexpr platform::UINT kEditContent = 6225;
constexpr const char* kSecondNavbar = "Toolbar already has a Navbar";

struct AddEntry {
    unsigned id;
    const char* text;
};
// The order here is the order of the menu, whatever order the ids are asked for in.
constexpr AddEntry kAddMenu[] = {
    {ID_GROUP_ADD_BUTTON, "Button"},        {ID_GROUP_ADD_CHECK_BOX, "CheckBox"},
    {ID_GROUP_ADD_RADIO_BOX, "RadioBox"},   {ID_GROUP_ADD_TEXT, "Text"},
    {ID_GROUP_ADD_TEXT_INPUT, "TextInput"}, {ID_GROUP_ADD_NAVBAR, "Navbar"},
};

// A widget inside a group is not selectable as such, and only a selected
// widget takes an attribute: the work is done with its mark forced on.
template <class Work> void Bracketed(ShapeByFrame& child, bool select, Work&& work)
{
    // Reading a widget's values asks for an ordinary selection too; setting an attribute does not.
    if (select)
        child.Select();
    // A child without a shape counts as outside a group and gets no forced mark.
    const bool forced = child.GetShape() && child.GetShape()->IsInJQueryGroup();
    if (forced)
        child.ForceSelect();
    work();
    if (forced)
        child.Deselect();
}

}  // namespace

CJQueryGroupWidgets::CJQueryGroupWidgets(ShapeByFrame* group, CMainFrame* frame, ui::CWnd* parent)
    : CDialog(IDD_JQUERY_GROUP_WIDGETS, parent), m_pFrame(frame), m_pGroup(group)
{
}

// The property window goes first because it holds pointers to this dialog and to m_Pending. The
// bitmaps go last, after the window whose buttons draw with them.
CJQueryGroupWidgets::~CJQueryGroupWidgets()
{
    ClosePropertyWindow();
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
}

// Ties the members to their controls. Until this has run m_List has no window handle, which is why
// the other methods test it before they touch the list.
void CJQueryGroupWidgets::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_ADD, m_AddButton);
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_EDIT, m_EditButton);
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_DELETE, m_DeleteButton);
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_UP, m_UpButton);
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_DOWN, m_DownButton);
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_HELP, m_HelpButton);
    ui::DDX_Control(dx, IDC_GROUP_WIDGET_LIST, m_List);
}

int CJQueryGroupWidgets::ChildCount() const { return m_pGroup ? m_pGroup->GetChildCount() : 0; }

bool CJQueryGroupWidgets::OnInitDialog()
{
    // The base class call comes first, since the buttons and the list must be bound before they
    // get pictures, tips and a font.
    CDialog::OnInitDialog();
    m_Pending.window = m_hWnd;
    std::string label;
    if (m_pGroup && m_pGroup->GetShape())
        m_pGroup->GetShape()->GetListLabel(label);
    SetWindowText("Content of " + label);
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {IDS_GROUP_WIDGET_ADD_TIP, IDS_GROUP_WIDGET_EDIT_TIP, IDS_GROUP_WIDGET_DELETE_TIP,
                          IDS_GROUP_WIDGET_UP_TIP, IDS_GROUP_WIDGET_DOWN_TIP},
                         m_ToolTip, m_hStrip, m_hDisabledStrip);
    m_HelpButton.SetBitmap(ui::GlyphBitmap(ui::Glyph::Help), IDC_GROUP_WIDGET_HELP);
    m_ToolTip.AddTool(&m_HelpButton, "Help");
    if (ui::CreateListFont(m_Font))
        m_List.SetFont(m_Font);
    // The first widget starts out chosen; -1 stands for none in an empty group.
    m_nSelection = ChildCount() > 0 ? 0 : -1;
    FillList();
    SelectEntry();
    return true;
}

// Writes one row for each child. A missing child or shape still gets a row with an empty label,
// because skipping it would shift the later rows away from their child indexes. Resetting the list
// also loses its highlight, so callers follow with SelectEntry.
void CJQueryGroupWidgets::FillList()
{
    if (!m_List.m_hWnd)
        return;
    m_List.ResetContent();
    for (int i = 0; i < ChildCount(); ++i) {
        std::string label;
        if (ShapeByFrame* child = m_pGroup->GetChildAt(i); child && child->GetShape())
            child->GetShape()->GetListLabel(label);
        m_List.AddString(label);
    }
    UpdateDialogControls(this, false);
}

void CJQueryGroupWidgets::SelectEntry()
{
    if (m_List.m_hWnd)
        m_List.SetCurSel(m_nSelection);
}

std::vector<std::string> CJQueryGroupWidgets::ListedLabels() const
{
    std::vector<std::string> out;
    // The handle is tested in the loop condition, so a dialog without its window gives an empty
    // result.
    for (int i = 0; m_List.m_hWnd && i < m_List.GetCount(); ++i)
        out.push_back(m_List.GetText(i));
    return out;
}

void CJQueryGroupWidgets::TakeKeysBack()
{
    // The caption question hands the keys to the main window, which is
    // disabled behind this one.
    if (!m_hWnd)
        return;
    platform::SetActiveWindow(m_hWnd);
    if (m_List.m_hWnd)
        platform::SetFocus(m_List.m_hWnd);
}

// Marks the document modified in either case, while m_bChanged records only real changes and stays
// set once true. An enclosing dialog reads m_bChanged after a nested one closes.
void CJQueryGroupWidgets::Modified(bool changed)
{
    m_bChanged = m_bChanged || changed;
    if (CZevDoc* doc = m_pFrame ? m_pFrame->GetZevDoc() : nullptr)
        doc->SetModifiedFlag(1);
}

// Brings a selection past the end back to the last child: with three children 3 becomes 2, and
// with none the result is -1.
void CJQueryGroupWidgets::ClampSelection()
{
    if (m_nSelection >= ChildCount())
        m_nSelection = ChildCount() - 1;
}

// Besides answering, this may correct the selection, so it is not const. It refuses while the
// button events or the text editor are open.
bool CJQueryGroupWidgets::CanEdit()
{
    if (ChildCount() == 0 || m_nSelection == -1 || m_bButtonEventsOpen || m_bTextEditOpen)
        return false;
    ClampSelection();
    return true;
}

bool CJQueryGroupWidgets::CanMoveDown() const
{
    // With three rows the last one, 2, fails 2 < 2 and cannot go down.
    return m_nSelection != -1 && m_List.m_hWnd && m_nSelection < m_List.GetCount() - 1;
}

// Lists what may be added to this kind of group. The first kind that matches decides, so the order
// of the tests counts, and a group of no listed kind gets an empty list.
std::vector<unsigned> CJQueryGroupWidgets::AddCommands() const
{
    std::vector<unsigned> kept;
    if (!m_pGroup)
        return kept;
    auto keep = [&](std::initializer_list<unsigned> ids) {
        for (const AddEntry& entry : kAddMenu)
            for (unsigned id : ids)
                if (entry.id == id)
                    kept.push_back(id);
    };
    if (m_pGroup->IsJQueryToolbar())
        keep({ID_GROUP_ADD_BUTTON, ID_GROUP_ADD_TEXT, ID_GROUP_ADD_NAVBAR});
    else if (m_pGroup->IsJQueryListView() || m_pGroup->IsJQueryNavbar())
        keep({ID_GROUP_ADD_BUTTON});
    else if (m_pGroup->IsJQueryContainer())
        keep({ID_GROUP_ADD_BUTTON, ID_GROUP_ADD_CHECK_BOX, ID_GROUP_ADD_RADIO_BOX, ID_GROUP_ADD_TEXT,
              ID_GROUP_ADD_TEXT_INPUT});
    return kept;
}

void CJQueryGroupWidgets::OnAdd()
{
    if (m_bButtonEventsOpen || m_bTextEditOpen)
        return;
    ClosePropertyWindow();
    const std::vector<unsigned> offered = AddCommands();
    unsigned chosen = 0;
    // When m_ChooseAdd is set it picks from the offered ids in place of the popup menu.
    if (m_ChooseAdd) {
        chosen = m_ChooseAdd(offered);
    } else {
        ui::CMenu menu;
        for (const AddEntry& entry : kAddMenu)
            for (unsigned id : offered)
                if (entry.id == id)
                    menu.AppendMenu(ui::MF_ENABLED, id, entry.text);
        platform::RECT button{};
        m_AddButton.GetWindowRect(&button);
        // The menu opens at the button's lower left corner. The return flag makes it hand back the
        // chosen id instead of sending a command; 0 means it was dismissed.
        chosen = static_cast<unsigned>(
            ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, platform::POINT{button.left, button.bottom}, m_hWnd));
    }
    if (chosen)
        OnAddCommand(chosen);
}

void CJQueryGroupWidgets::OnAddCommand(unsigned id)
{
    tools::CToolFrame* tools = m_pFrame ? m_pFrame->ToolFrame() : nullptr;
    if (!tools || !m_pGroup)
        return;
    ShapeByFrame* widget = nullptr;
    switch (id) {
    case ID_GROUP_ADD_TEXT:
        widget = tools::CAddJQueryTextToGroup(*tools).Create();
        break;
    case ID_GROUP_ADD_BUTTON:
        widget = tools::CAddJQueryButtonToGroup(*tools).Create();
        break;
    case ID_GROUP_ADD_CHECK_BOX:
        widget = tools::CAddJQueryCheckBoxToGroup(*tools).Create();
        break;
    case ID_GROUP_ADD_RADIO_BOX:
        widget = tools::CAddJQueryRadioBoxToGroup(*tools).Create();
        break;
    case ID_GROUP_ADD_TEXT_INPUT:
        widget = tools::CAddJQueryTextInputToGroup(*tools).Create();
        break;
    case ID_GROUP_ADD_NAVBAR:
        // A toolbar takes one navbar. The check comes before the widget is created, so a refusal
        // leaves nothing to clean up.
        if (m_pGroup->IsJQueryToolbar())
            for (int i = 0; i < ChildCount(); ++i)
                if (ShapeByFrame* child = m_pGroup->GetChildAt(i); child && child->IsJQueryNavbar()) {
                    platform::AfxMessageBox(kSecondNavbar, platform::MB_OK);
                    return;
                }
        widget = tools::CAddJQueryNavbarToGroup(*tools).Create();
        break;
    default:
        return;
    }
    // The keys are taken back before the result is tested, because they may have moved even when
    // no widget was made.
    TakeKeysBack();
    if (!widget)
        return;
    // The widget must be a child before its property window opens: CreatePropertyWindow counts the
    // toolbar's buttons among the children, and would miss this one.
    m_pGroup->AddChild(widget);
    // The definition is marked with the kind of group it now belongs to, using the first kind that
    // matches.
    if (CShapeParent* definition = widget->GetShape()) {
        if (m_pGroup->IsJQueryToolbar())
            definition->MarkToolbarItem();
        else if (m_pGroup->IsJQueryContainer())
            definition->MarkContainerItem();
        else if (m_pGroup->IsJQueryListView())
            definition->MarkListViewItem();
        else if (m_pGroup->IsJQueryNavbar())
            definition->MarkNavbarItem();
    }
    OpenPropertyWindow(widget);
    std::string label;
    if (widget->GetShape())
        widget->GetShape()->GetListLabel(label);
    // The label is read after the property window has opened, and the new row becomes the
    // selection, or -1 if the list could not take it.
    const int added = m_List.m_hWnd ? m_List.AddString(label) : -1;
    m_nSelection = added < 0 ? -1 : added;
    SelectEntry();
    UpdateDialogControls(this, false);
    Modified(true);
}

// Common start of the row commands: refuses while a nested editor is open, closes the property
// window, then checks and clamps the selection. The argument is the lowest usable row. OnUp passes
// 1, so row 0 is turned down, and the others pass 0. After true, m_nSelection is a valid child
// index.
bool CJQueryGroupWidgets::TakeSelectedEntry(int lowest)
{
    if (m_bButtonEventsOpen || m_bTextEditOpen)
        return false;
    ClosePropertyWindow();
    if (m_nSelection < lowest || ChildCount() == 0)
        return false;
    ClampSelection();
    return true;
}

void CJQueryGroupWidgets::OnEdit()
{
    if (!TakeSelectedEntry(0))
        return;
    OpenPropertyWindow(m_pGroup->GetChildAt(m_nSelection));
    FillList();
    SelectEntry();
    // Opening the properties marks the document modified but does not count as a change of this
    // dialog.
    Modified(false);
}

void CJQueryGroupWidgets::OnDoubleClick()
{
    ClosePropertyWindow();
    // The row is read from the list box itself, so the double click does not rely on an earlier
    // selection message.
    m_nSelection = m_List.m_hWnd ? m_List.GetCurSel() : -1;
    if (m_nSelection == -1 || ChildCount() == 0 || m_nSelection >= ChildCount())
        return;
    OpenPropertyWindow(m_pGroup->GetChildAt(m_nSelection));
    FillList();
    SelectEntry();
    Modified(false);
}

void CJQueryGroupWidgets::OnSelectionChange()
{
    ClosePropertyWindow();
    m_nSelection = m_List.m_hWnd ? m_List.GetCurSel() : -1;
    UpdateDialogControls(this, false);
}

void CJQueryGroupWidgets::OnDelete()
{
    if (!TakeSelectedEntry(0))
        return;
    // The pointer is fetched before the removal, because the index means another child afterwards.
    // RemoveChild only detaches the widget, and the delete here frees it.
    ShapeByFrame* removed = m_pGroup->GetChildAt(m_nSelection);
    m_pGroup->RemoveChild(removed);
    delete removed;
    // The row above takes the selection: deleting row 2 selects 1, and deleting row 0 leaves -1,
    // no selection.
    --m_nSelection;
    FillList();
    SelectEntry();
    Modified(true);
}

void CJQueryGroupWidgets::OnUp()
{
    if (!TakeSelectedEntry(1))
        return;
    // The selection moves with the widget: from row 2 the children 1 and 2 change places and row 1
    // is selected.
    m_pGroup->SwapChildren(m_nSelection - 1, m_nSelection);
    --m_nSelection;
    FillList();
    SelectEntry();
    Modified(true);
}

void CJQueryGroupWidgets::OnDown()
{
    if (!TakeSelectedEntry(0))
        return;
    // Tested after the clamp, so the index is compared with the current number of children; the
    // last one stays where it is.
    if (m_nSelection >= ChildCount() - 1)
        return;
    m_pGroup->SwapChildren(m_nSelection, m_nSelection + 1);
    ++m_nSelection;
    FillList();
    SelectEntry();
    Modified(true);
}

// ---- the property window

void CJQueryGroupWidgets::BuildPropertyRecord(CSelectionValues& record, ShapeByFrame& child)
{
    // The values are read while the child is marked selected. m_pFrame must be set here;
    // OpenPropertyWindow checks it, and a refresh needs a window that was opened that way.
    Bracketed(child, true, [&] { record = m_pFrame->RecordValues(child); });
}

// An empty name means the widget has no property dialog of its own. OpenPropertyWindow then shows
// nothing, while a refresh falls back to the empty dialog.
std::string CJQueryGroupWidgets::DialogClassFor(const ShapeByFrame& child) const
{
    if (child.IsJQueryText())
        return "CJQueryTextPropertiesDlg";
    if (child.IsJQueryButton())
        return "CJQueryButtonPropertiesDlg";
    if (child.IsJQueryTextInput())
        return "CJQueryTextInputPropertiesDlg";
    if (child.IsJQueryCheckBox())
        return "CJQueryCheckBoxPropertiesDlg";
    if (child.IsJQueryRadioBox())
        return "CJQueryRadioBoxPropertiesDlg";
    if (child.IsJQueryNavbar())
        return "CJQueryNavbarPropertiesDlg";
    return {};
}

void CJQueryGroupWidgets::CreatePropertyWindow(const std::string& dialogClass, const CSelectionValues& record)
{
    // A toolbar's only button may stand at either end of the bar.
    if (m_pPropertyWidget && m_pPropertyWidget->IsJQueryButton() && m_pPropertyWidget->GetShape()) {
        // Counts only in a toolbar. One button sets the mark; none, two or more, or any other
        // group leaves it at 0.
        int buttons = 0;
        if (m_pGroup->IsJQueryToolbar())
            for (int i = 0; i < ChildCount(); ++i)
                if (ShapeByFrame* child = m_pGroup->GetChildAt(i); child && child->IsJQueryButton())
                    ++buttons;
        m_pPropertyWidget->GetShape()->m_SoleToolbarButton = buttons == 1 ? 1 : 0;
    }
    // The record was filled before the button count was known, so a copy takes the fresh mark.
    CSelectionValues values = record;
    if (m_pPropertyWidget && m_pPropertyWidget->GetShape())
        values.widget.soleToolbarButton = m_pPropertyWidget->GetShape()->m_SoleToolbarButton != 0;
    m_pPropertyWindow = MakePropertiesDlgByClass(dialogClass, m_pFrame->PropertiesContext());
    if (!m_pPropertyWindow)
        return;
    m_pPropertyWindow->SetWidgetGroupDlg(this);
    m_pPropertyWindow->SetNotifyWindow(this, &m_Pending);
    m_bPropertyWindowShown = true;
    platform::RECT editor{};
    GetWindowRect(&editor);
    // The last stored size is used, or 260 by 354, and never less than 160 either way. The window
    // stands 8 pixels right of this dialog: with the right edge at 500 and the top at 100, the
    // defaults give 508, 100, 768, 454.
    const int w = std::max(160, ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CX", 260));
    const int h = std::max(160, ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CY", 354));
    const platform::RECT at{editor.right + 8, editor.top, editor.right + 8 + w, editor.top + h};
    // On failure both the object and the shown flag are reset, so later refreshes find no window
    // and return.
    if (!m_pPropertyWindow->Create(this, at, values)) {
        m_pPropertyWindow.reset();
        m_bPropertyWindowShown = false;
        return;
    }
    // Shown without activation, which leaves the keyboard with this dialog.
    m_pPropertyWindow->ShowWindow(platform::SW_SHOWNOACTIVATE);
    // The title window is an extra: if it cannot be created, the property window stays without it.
    m_pTitleWindow = std::make_unique<CPropertiesTitleDlg>(*m_pFrame, m_pPropertyWindow.get());
    if (!m_pTitleWindow->Create())
        m_pTitleWindow.reset();
}

void CJQueryGroupWidgets::OpenPropertyWindow(ShapeByFrame* child)
{
    // The widget is remembered even when no window follows. ClosePropertyWindow leaves this
    // pointer alone, so setting it before the close is fine.
    m_pPropertyWidget = child;
    ClosePropertyWindow();
    if (!child || !m_pFrame)
        return;
    CSelectionValues record;
    BuildPropertyRecord(record, *child);
    const std::string dialogClass = DialogClassFor(*child);
    if (!dialogClass.empty())
        CreatePropertyWindow(dialogClass, record);
}

// Brings the open property window up to date after a change. Values are read anew; if the dialog
// class still fits, the window is refreshed in place, otherwise it is closed and another one is
// made.
void CJQueryGroupWidgets::RefreshPropertyWindow()
{
    if (!m_pPropertyWindow || !m_bPropertyWindowShown || !m_pPropertyWidget)
        return;
    Modified(false);
    CSelectionValues record;
    BuildPropertyRecord(record, *m_pPropertyWidget);
    const std::string dialogClass = DialogClassFor(*m_pPropertyWidget);
    if (!dialogClass.empty() && dialogClass == m_pPropertyWindow->ClassName()) {
        m_pPropertyWindow->Refresh(record);
        m_pPropertyWindow->Invalidate();
        return;
    }
    ClosePropertyWindow();
    CreatePropertyWindow(dialogClass.empty() ? "CEmptyPropertiesDlg" : dialogClass, record);
}

void CJQueryGroupWidgets::ClosePropertyWindow()
{
    if (!m_pPropertyWindow)
        return;
    m_bPropertyWindowShown = false;
    // The member is emptied before the window is destroyed, so a second call arriving during the
    // destruction returns at once. The local keeps the object alive until the function ends, after
    // the title window that points to it is gone.
    std::unique_ptr<CPropertiesDlg> window = std::move(m_pPropertyWindow);
    if (window->m_hWnd)
        window->DestroyWindow();
    m_pTitleWindow.reset();
}

void CJQueryGroupWidgets::OnSetAttribute()
{
    // An attribute needs a widget, a key and an index of 0 or more; anything less is ignored.
    if (!m_pPropertyWidget || m_Pending.key.empty() || m_Pending.index < 0)
        return;
    Modified(true);
    Bracketed(*m_pPropertyWidget, false,
              [&] { SetJQueryAttribute(*m_pPropertyWidget, m_Pending.key, m_Pending.index); });
    // The new value can alter what the property window shows and how the widget is labelled, so
    // both are rebuilt.
    RefreshPropertyWindow();
    FillList();
    SelectEntry();
}

void CJQueryGroupWidgets::OnEditText()
{
    CShapeParent* widget = m_pPropertyWidget ? m_pPropertyWidget->GetShape() : nullptr;
    tools::CToolFrame* tools = m_pFrame ? m_pFrame->ToolFrame() : nullptr;
    if (!widget || !tools)
        return;
    // While this flag is set, adding, editing, moving and deleting are refused, so the widget
    // being edited cannot be removed from under the text editor.
    m_bTextEditOpen = true;
    const bool changed = tools::CJQueryEditText(*widget, *tools).EditText();
    m_bTextEditOpen = false;
    TakeKeysBack();
    // Only an edit that altered the text counts as a change of the group.
    Modified(changed);
    RefreshPropertyWindow();
    FillList();
    SelectEntry();
}

void CJQueryGroupWidgets::OnButtonEvents()
{
    CShapeParent* button = m_pPropertyWidget ? m_pPropertyWidget->GetShape() : nullptr;
    if (!button || !button->IsJQueryButton() || !m_pFrame)
        return;
    // Blocks the row commands while the events dialog is open, as the text flag does for its
    // editor.
    m_bButtonEventsOpen = true;
    FrameEventsContext context;
    context.doc = m_pFrame->GetZevDoc();
    context.button = button;
    context.style = m_pFrame->GetSkillLevel();
    CJQueryButtonEvents dialog(std::move(context), this);
    dialog.DoModal();
    m_bButtonEventsOpen = false;
    Modified(dialog.Changed());
    RefreshPropertyWindow();
    FillList();
    SelectEntry();
}

// A widget that is itself a group, such as a navbar, is edited by a second instance of this dialog
// with this one as its parent.
void CJQueryGroupWidgets::OnEditContent()
{
    if (!m_pPropertyWidget || !m_pPropertyWidget->GetShape() || !m_pPropertyWidget->GetShape()->IsGroupParentJQuery())
        return;
    CJQueryGroupWidgets nested(m_pPropertyWidget, m_pFrame, this);
    nested.DoModal();
    // A change further down counts as a change here too, and so passes up through each level.
    if (nested.m_bChanged)
        m_bChanged = true;
    RefreshPropertyWindow();
}

// ---- commands

bool CJQueryGroupWidgets::OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update)
{
    struct Command {
        unsigned id;
        void (CJQueryGroupWidgets::*run)();
        bool (CJQueryGroupWidgets::*enabled)();
    };
    // An entry with no test here is decided by the chain below, and Add is always enabled.
    // CanMoveDown is const and so does not fit this pointer type.
    static const Command commands[] = {
        {IDC_GROUP_WIDGET_ADD, &CJQueryGroupWidgets::OnAdd, nullptr},
        {IDC_GROUP_WIDGET_EDIT, &CJQueryGroupWidgets::OnEdit, &CJQueryGroupWidgets::CanEdit},
        {IDC_GROUP_WIDGET_DELETE, &CJQueryGroupWidgets::OnDelete, nullptr},
        {IDC_GROUP_WIDGET_UP, &CJQueryGroupWidgets::OnUp, nullptr},
        {IDC_GROUP_WIDGET_DOWN, &CJQueryGroupWidgets::OnDown, nullptr},
    };
    for (const Command& c : commands) {
        if (c.id != id)
            continue;
        if (code == ui::CN_UPDATE_COMMAND_UI && update) {
            bool enabled = true;
            if (c.enabled)
                enabled = (this->*c.enabled)();
            else if (id == IDC_GROUP_WIDGET_DELETE)
                enabled = CanDelete();
            else if (id == IDC_GROUP_WIDGET_UP)
                enabled = CanMoveUp();
            else if (id == IDC_GROUP_WIDGET_DOWN)
                enabled = CanMoveDown();
            update->Enable(enabled);
            return true;
        }
        // The click does not consult the enabled state; the handlers repeat the checks they need.
        if (code == ui::CN_COMMAND || code == static_cast<int>(platform::BN_CLICKED)) {
            (this->*c.run)();
            return true;
        }
    }
    return CDialog::OnCmdMsg(id, code, update);
}

bool CJQueryGroupWidgets::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const unsigned id = platform::LOWORD(wParam);
    const unsigned code = platform::HIWORD(wParam);
    // Every notification from the list ends here, including those that need no action.
    if (id == IDC_GROUP_WIDGET_LIST) {
        if (code == platform::LBN_SELCHANGE)
            OnSelectionChange();
        else if (code == platform::LBN_DBLCLK)
            OnDoubleClick();
        return true;
    }
    // A command with lParam 0 does not come from a control; this keeps the property window's
    // numbers apart from control notifications.
    if (lParam == 0) {
        switch (id) {
        case kSetAttribute:
            OnSetAttribute();
            return true;
        case kEditText:
            OnEditText();
            return true;
        case kButtonEvents:
            OnButtonEvents();
            return true;
        case kEditContent:
            OnEditContent();
            return true;
        case CPropertiesDlg::kCloseCommand:
            ClosePropertyWindow();
            return true;
        default:
            break;
        }
    }
    if (id == IDC_GROUP_WIDGET_HELP) {
        ui::UiHost().ShowContextHelp(IDS_GROUP_WIDGET_HELP_PAGE);
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CJQueryGroupWidgets::OnKickIdle() { UpdateDialogControls(this, false); }

bool CJQueryGroupWidgets::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip sees each message first but does not consume it.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CJQueryGroupWidgets::OnOK()
{
    ClosePropertyWindow();
    CDialog::OnOK();
}

void CJQueryGroupWidgets::OnCancel()
{
    ClosePropertyWindow();
    // The stage is redrawn so that it shows the widgets as they now stand; closing this way takes
    // no change back.
    if (m_pFrame)
        m_pFrame->InvalidateStage();
    CDialog::OnCancel();
}
