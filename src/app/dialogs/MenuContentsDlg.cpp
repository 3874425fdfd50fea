#include "app/dialogs/MenuContentsDlg.h"

#include <memory>
#include <utility>

#include "app/dialogs/TextMenuItemDlg.h"
#include "buttonactions.h"
#include "document/ZevDoc.h"
#include "itemtexts.h"
#include "menucontents.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/DataChecks.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"

namespace {

constexpr int kMinWidth = 10;
constexpr int kMaxWidth = 500;

// One command of a list dialog: what it runs and when it is enabled.
template <class Dialog> struct ListCommand {
    int id;
    void (Dialog::*run)();
    bool (Dialog::*enabled)() const;
};

template <class Dialog, size_t N>
bool RouteListCommand(Dialog& dialog, const ListCommand<Dialog> (&commands)[N], platform::UINT id, int code,
                      ui::CCmdUI* update, bool& handled)
{
    handled = false;
    for (const ListCommand<Dialog>& c : commands) {
        if (static_cast<platform::UINT>(c.id) != id)
            continue;
        if (code == ui::CN_UPDATE_COMMAND_UI && update) {
            update->Enable(!c.enabled || (dialog.*c.enabled)());
            handled = true;
        } else if (code == ui::CN_COMMAND || code == static_cast<int>(platform::BN_CLICKED)) {
            (dialog.*c.run)();
            handled = true;
        }
        return handled;
    }
    return false;
}

}  // namespace

bool EditMenuItem(CMenuItem& item, int level, bool isNew, CZevDoc* doc, ui::CWnd* parent)
{
    CMenuPopup* submenu = item.GetPopup();
    if (!submenu) {
        std::string label = item.GetLabel(), value = item.GetValue();
        if (!CTextMenuItemDlg::EditTexts(IDD_MENU_ITEM_TEXT, label, value, isNew, parent))
            return false;
        item.SetLabelAndValue(label, value);
        return true;
    }
    CMenuContentsDlg dialog(IDD_MENU_SUBMENU, submenu, level + 1, item.GetLabel(), item.GetValue(), parent);
    dialog.m_pDoc = doc;
    dialog.DoModal();
    item.SetLabelAndValue(dialog.m_Name, dialog.m_Value);
    submenu->SetOrientation(dialog.m_nOrientation);
    submenu->SetItemWidth(dialog.m_nItemWidth);
    return true;
}

CMenuContentsDlg::CMenuContentsDlg(int templateId, CMenuPopup* popup, int level, std::string name,
                                   std::string value, ui::CWnd* parent)
    : CDialog(templateId, parent), m_nLevel(level), m_nOrientation(popup ? popup->GetOrientation() : 0),
      m_Name(std::move(name)), m_nItemWidth(popup ? popup->GetItemWidth() : 100), m_Value(std::move(value)),
      m_pPopup(popup), m_nOpenOrientation(m_nOrientation), m_nOpenItemWidth(m_nItemWidth), m_OpenName(m_Name),
      m_OpenValue(m_Value)
{
    OnNotifyCode(IDC_MC_LIST, platform::LBN_SELCHANGE, [this] {
        m_nSel = m_List.GetCurSel();
        UpdateDialogControls(this, false);
    });
    OnNotifyCode(IDC_MC_LIST, platform::LBN_DBLCLK, [this] { OnEdit(); });
    OnCommandId(ID_MENU_ADD_ITEM, [this] { AddItem(false); });
    OnCommandId(ID_MENU_ADD_SUBMENU, [this] { AddItem(true); });
    OnCommandId(IDC_MC_HELP, [] { ui::UiHost().ShowContextHelp(IDS_BTN_ACTIONS_HELP); });
}

CMenuContentsDlg::~CMenuContentsDlg()
{
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
}

void CMenuContentsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_CBIndex(dx, IDC_MC_ORIENTATION, m_nOrientation);
    ui::DDX_Text(dx, IDC_MC_NAME, m_Name);
    ui::DDX_Text(dx, IDC_MC_WIDTH, m_nItemWidth);
    ui::DDV_MinMaxInt(dx, m_nItemWidth, kMinWidth, kMaxWidth);
    ui::DDX_Text(dx, IDC_MC_VALUE, m_Value);
}

// A close refused for its width has read the controls already: Escape
// leaves the layout as it was all the same.
void CMenuContentsDlg::OnCancel()
{
    m_nOrientation = m_nOpenOrientation;
    m_nItemWidth = m_nOpenItemWidth;
    m_Name = m_OpenName;
    m_Value = m_OpenValue;
    CDialog::OnCancel();
}

bool CMenuContentsDlg::OnInitDialog()
{
    m_AddButton.SubclassDlgItem(IDC_MC_ADD, this);
    m_EditButton.SubclassDlgItem(IDC_MC_EDIT, this);
    m_DeleteButton.SubclassDlgItem(IDC_MC_DELETE, this);
    m_UpButton.SubclassDlgItem(IDC_MC_UP, this);
    m_DownButton.SubclassDlgItem(IDC_MC_DOWN, this);
    m_List.SubclassDlgItem(IDC_MC_LIST, this);
    const platform::HWND orientation = platform::GetDlgItem(m_hWnd, IDC_MC_ORIENTATION);
    for (const char* text : {"Horizontal", "Vertical"})
        platform::SendMessage(orientation, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
    CDialog::OnInitDialog();
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {IDS_MC_ADD_TIP, IDS_MC_EDIT_TIP, IDS_MC_DELETE_TIP, IDS_MC_UP_TIP, IDS_MC_DOWN_TIP},
                         m_ToolTip, m_hStrip, m_hDisabledStrip);
    if (ui::CreateListFont(m_Font))
        m_List.SetFont(m_Font);
    if (m_pPopup && m_pPopup->GetItemCount() > 0)
        m_nSel = 0;
    Rebuild();
    // Each submenu level opens 20 pixels right of and below the one under it.
    const platform::RECT area = platform::GetWorkArea();
    const int x = area.Width() / 2 + 20 * m_nLevel - 140;
    const int y = area.Height() / 2 + 20 * m_nLevel - 290;
    SetWindowPos(nullptr, x, y, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    return true;
}

platform::LRESULT CMenuContentsDlg::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                               platform::LPARAM lParam)
{
    // The close box keeps what was typed, as Enter does; Escape does not.
    if (message == platform::WM_CLOSE) {
        OnOK();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CMenuContentsDlg::Rebuild()
{
    if (!m_List.m_hWnd)
        return;
    m_List.ResetContent();
    for (int i = 0; m_pPopup && i < m_pPopup->GetItemCount(); ++i) {
        std::string line;
        m_pPopup->GetItemAt(i)->GetListText(line);
        m_List.AddString(line);
    }
    m_List.SetCurSel(m_nSel);
    UpdateDialogControls(this, false);
}

void CMenuContentsDlg::Changed()
{
    m_bChanged = 1;
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    Rebuild();
}

bool CMenuContentsDlg::CanEdit() const { return m_pPopup && m_pPopup->GetItemCount() > 0 && m_nSel != -1; }
bool CMenuContentsDlg::CanDelete() const { return m_nSel != -1; }
bool CMenuContentsDlg::CanMoveUp() const { return m_nSel > 0; }
bool CMenuContentsDlg::CanMoveDown() const
{
    return m_nSel != -1 && m_pPopup && m_nSel < m_pPopup->GetItemCount() - 1;
}

void CMenuContentsDlg::OnAdd()
{
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_MC_ADD), &button);
    ui::CMenu menu;
    menu.AppendMenu(ui::MF_ENABLED, ID_MENU_ADD_ITEM, "Add Item");
    menu.AppendMenu(ui::MF_ENABLED, ID_MENU_ADD_SUBMENU, "Add Submenu");
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, platform::POINT{button.left, button.bottom}, m_hWnd);
    if (chosen == ID_MENU_ADD_ITEM || chosen == ID_MENU_ADD_SUBMENU)
        AddItem(chosen == ID_MENU_ADD_SUBMENU);
}

void CMenuContentsDlg::AddItem(bool submenu)
{
    if (!m_pPopup)
        return;
    std::unique_ptr<CMenuItem> item;
    if (submenu) {
        item = std::make_unique<CMenuPopupItem>();
        item->SetLabelAndValue("submenu", "_blank");
        item->SetSubmenu(std::make_unique<CSubmenuPopup>());
    } else {
        item = std::make_unique<CMenuTextItem>();
        item->SetLabelAndValue("label", "");
    }
    if (!EditMenuItem(*item, m_nLevel, true, m_pDoc, this))
        return;
    m_pPopup->AddItem(std::move(item));
    m_nSel = m_pPopup->GetItemCount() - 1;
    Changed();
}

void CMenuContentsDlg::OnEdit()
{
    if (!CanEdit())
        return;
    if (CMenuItem* item = m_pPopup->GetItemAt(m_nSel); item && EditMenuItem(*item, m_nLevel, false, m_pDoc, this))
        Changed();
}

void CMenuContentsDlg::OnDelete()
{
    if (!CanDelete() || !m_pPopup || m_pPopup->GetItemCount() == 0)
        return;
    m_pPopup->DeleteItem(m_nSel);
    --m_nSel;
    Changed();
}

void CMenuContentsDlg::OnUp()
{
    if (!CanMoveUp() || !m_pPopup)
        return;
    m_pPopup->SwapItems(m_nSel - 1, m_nSel);
    --m_nSel;
    Changed();
}

void CMenuContentsDlg::OnDown()
{
    if (!CanMoveDown())
        return;
    m_pPopup->SwapItems(m_nSel, m_nSel + 1);
    ++m_nSel;
    Changed();
}

bool CMenuContentsDlg::OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update)
{
    using C = CMenuContentsDlg;
    static const ListCommand<C> commands[] = {
        {IDC_MC_ADD, &C::OnAdd, nullptr},
        {IDC_MC_EDIT, &C::OnEdit, &C::CanEdit},
        {IDC_MC_DELETE, &C::OnDelete, &C::CanDelete},
        {IDC_MC_UP, &C::OnUp, &C::CanMoveUp},
        {IDC_MC_DOWN, &C::OnDown, &C::CanMoveDown},
    };
    bool handled = false;
    if (RouteListCommand(*this, commands, id, code, update, handled))
        return true;
    return CDialog::OnCmdMsg(id, code, update);
}

void CMenuContentsDlg::OnKickIdle() { UpdateDialogControls(this, false); }

bool CMenuContentsDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// ---- multipage content

bool EditContentPage(CContentPage& page, ui::CWnd* parent)
{
    CContentPageDlg dialog(page.GetKind(), page.GetText(), parent);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    std::string text;
    for (char c : dialog.m_Text)
        if (c != '\r')
            text += c;
    page.SetKindAndText(dialog.m_nKind, text);
    return true;
}

CContentPageDlg::CContentPageDlg(int kind, std::string text, ui::CWnd* parent)
    : CDialog(IDD_CONTENT_PAGE, parent), m_nKind(kind), m_Text(std::move(text))
{
}

bool CContentPageDlg::OnInitDialog()
{
    const platform::HWND kinds = platform::GetDlgItem(m_hWnd, IDC_CP_KIND);
    CContentPage page;
    for (int kind = 0; kind <= 6; ++kind) {
        std::string name;
        page.SetKindAndText(kind, "");
        page.GetKindName(name);
        platform::SendMessage(kinds, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    }
    if (m_nKind < 0 || m_nKind > 6)
        m_nKind = 0;
    // The edit shows the page's lines as the platform separates them.
    std::string shown;
    for (char c : m_Text) {
        if (c == '\n' && (shown.empty() || shown.back() != '\r'))
            shown += '\r';
        shown += c;
    }
    m_Text = shown;
    return CDialog::OnInitDialog();
}

void CContentPageDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_CBIndex(dx, IDC_CP_KIND, m_nKind);
    ui::DDX_Text(dx, IDC_CP_TEXT, m_Text);
}

CMultiPageDlg::CMultiPageDlg(CShapeScrollPane* pane, CZevDoc* doc, ui::CWnd* parent)
    : CDialog(IDD_MULTIPAGE, parent), m_pPane(pane), m_pDoc(doc)
{
    OnNotifyCode(IDC_MC_LIST, platform::LBN_SELCHANGE, [this] {
        m_nSel = m_List.GetCurSel();
        UpdateDialogControls(this, false);
    });
    OnNotifyCode(IDC_MC_LIST, platform::LBN_DBLCLK, [this] { OnEdit(); });
    OnCommandId(IDC_MP_OPTIONS, [this] { OnOptions(); });
}

CMultiPageDlg::~CMultiPageDlg()
{
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
}

bool CMultiPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_AddButton.SubclassDlgItem(IDC_MC_ADD, this);
    m_EditButton.SubclassDlgItem(IDC_MC_EDIT, this);
    m_DeleteButton.SubclassDlgItem(IDC_MC_DELETE, this);
    m_UpButton.SubclassDlgItem(IDC_MC_UP, this);
    m_DownButton.SubclassDlgItem(IDC_MC_DOWN, this);
    m_List.SubclassDlgItem(IDC_MC_LIST, this);
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {IDS_MP_ADD_TIP, IDS_MP_EDIT_TIP, IDS_MP_DELETE_TIP, IDS_MP_UP_TIP, IDS_MP_DOWN_TIP},
                         m_ToolTip, m_hStrip, m_hDisabledStrip);
    if (ui::CreateListFont(m_Font))
        m_List.SetFont(m_Font);
    if (m_pPane && m_pPane->GetPageCount() > 0)
        m_nSel = 0;
    Rebuild();
    return true;
}

void CMultiPageDlg::Rebuild()
{
    if (!m_List.m_hWnd)
        return;
    m_List.ResetContent();
    for (int i = 0; m_pPane && i < m_pPane->GetPageCount(); ++i) {
        std::string line;
        m_pPane->GetPage(i)->GetKindName(line);
        m_List.AddString(line);
    }
    m_List.SetCurSel(m_nSel);
    UpdateDialogControls(this, false);
}

void CMultiPageDlg::Changed()
{
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    Rebuild();
}

bool CMultiPageDlg::CanEdit() const { return m_pPane && m_pPane->GetPageCount() > 0 && m_nSel != -1; }
bool CMultiPageDlg::CanDelete() const { return m_nSel != -1; }
bool CMultiPageDlg::CanMoveUp() const { return m_nSel > 0; }
bool CMultiPageDlg::CanMoveDown() const { return m_nSel != -1 && m_pPane && m_nSel < m_pPane->GetPageCount() - 1; }

void CMultiPageDlg::OnAdd()
{
    if (!m_pPane || !m_EditPage)
        return;
    auto page = std::make_unique<CContentPage>();
    if (!m_EditPage(*page))
        return;
    m_pPane->AddContentPage(std::move(page));
    m_nSel = m_pPane->GetPageCount() - 1;
    Changed();
}

void CMultiPageDlg::OnEdit()
{
    if (!CanEdit() || !m_EditPage)
        return;
    if (CContentPage* page = m_pPane->GetPage(m_nSel); page && m_EditPage(*page))
        Changed();
}

void CMultiPageDlg::OnDelete()
{
    if (!CanDelete() || !m_pPane || m_pPane->GetPageCount() == 0)
        return;
    m_pPane->DeletePage(m_nSel);
    --m_nSel;
    Changed();
}

void CMultiPageDlg::OnUp()
{
    if (!CanMoveUp() || !m_pPane)
        return;
    m_pPane->SwapPages(m_nSel - 1, m_nSel);
    --m_nSel;
    Changed();
}

void CMultiPageDlg::OnDown()
{
    if (!CanMoveDown())
        return;
    m_pPane->SwapPages(m_nSel, m_nSel + 1);
    ++m_nSel;
    Changed();
}

void CMultiPageDlg::OnOptions()
{
    if (!m_pPane)
        return;
    CMultiPageOptionsDlg options(m_pPane->GetPageNumberColor(), this);
    options.m_ChooseColour = m_ChooseColour;
    if (options.DoModal() != platform::IDOK)
        return;
    m_pPane->SetPageNumberColor(options.m_PageNumberColor);
    Changed();
}

bool CMultiPageDlg::OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update)
{
    using C = CMultiPageDlg;
    static const ListCommand<C> commands[] = {
        {IDC_MC_ADD, &C::OnAdd, nullptr},
        {IDC_MC_EDIT, &C::OnEdit, &C::CanEdit},
        {IDC_MC_DELETE, &C::OnDelete, &C::CanDelete},
        {IDC_MC_UP, &C::OnUp, &C::CanMoveUp},
        {IDC_MC_DOWN, &C::OnDown, &C::CanMoveDown},
    };
    bool handled = false;
    if (RouteListCommand(*this, commands, id, code, update, handled))
        return true;
    return CDialog::OnCmdMsg(id, code, update);
}

void CMultiPageDlg::OnKickIdle() { UpdateDialogControls(this, false); }

bool CMultiPageDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

CMultiPageOptionsDlg::CMultiPageOptionsDlg(uint32_t colour, ui::CWnd* parent)
    : CDialog(IDD_MULTIPAGE_OPTIONS, parent), m_PageNumberColor(colour)
{
    OnCommandId(IDC_MP_COLOUR, [this] {
        uint32_t colour = m_PageNumberColor;
        if (!m_ChooseColour || !m_ChooseColour(colour))
            return;
        m_PageNumberColor = colour;
        m_Swatch.SetColor(colour);
        m_Swatch.Invalidate();
    });
}

bool CMultiPageOptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Swatch.SubclassDlgItem(IDC_MP_COLOUR, this);
    m_Swatch.SetColor(m_PageNumberColor);
    m_Swatch.Invalidate();
    return true;
}
