/*
 * Builds the property window, fills each tab's list from the kind's row table, and keeps it
 * current. Create makes the window, its buttons, the description box and the sheet, then lays them
 * out and calls the virtual BuildRows. Refresh later writes new values into the rows already
 * there, testing the same page and presence conditions. The window changes nothing in the
 * selection itself: commands from its buttons and its close are posted to an owner. Editors are
 * ended before a collapse, a move or a close, so an open edit is not left behind.
 */
#include "app/PropertiesDlg.h"

#include <tuple>

#include "app/JQueryGroupWidgets.h"
#include "app/PropertiesRowTable.h"
#include "platform/ui/Window.h"
#include "ui/UiHost.h"

using properties::CPropertiesPropSheet;
using properties::CPropertyItem;
using properties::CPropertyList;

namespace {

// Heights and widths in pixels, which Layout combines: the strip above the tabs is kToggleHeight +
// 4 = 24 high.
constexpr int kDescriptionHeight = 44;
constexpr int kToggleHeight = 20;
constexpr int kCollapseWidth = 14;
constexpr int kHelpWidth = 20;

}  // namespace

bool IsFullStyle(int style) { return style == kStyleAdvanced || style == kStyleBones; }

// The text "-1" stands for no value to show, so it becomes empty; other texts pass unchanged.
std::string ShownText(const std::string& text) { return text == "-1" ? std::string() : text; }

CPropertiesDlg::CPropertiesDlg(int templateId, std::string captionWord, CPropertiesContext context)
    : m_bEffectsLocked(context.effectsLocked ? 1 : 0),
      m_Context(context),
      m_strCaptionWord(std::move(captionWord)),
      m_nTemplate(templateId)
{
}

CPropertiesDlg::~CPropertiesDlg() = default;

// Null until the sheet exists and has a window, so callers must test the result. Pages count from
// 0, in the order All, Look, Effects, Behavior.
CPropertyList* CPropertiesDlg::ListOf(int page)
{
    CPropertiesPropSheet* sheet = GetPropertySheet();
    return sheet && sheet->m_hWnd ? sheet->ListOf(page) : nullptr;
}

CPropertyList* CPropertiesDlg::GetActivePropertyList()
{
    CPropertiesPropSheet* sheet = GetPropertySheet();
    if (!sheet)
        return nullptr;
    // The index is checked at both ends, so a sheet with no active tab gives null rather than a
    // page outside the range.
    const int tab = sheet->GetActiveIndex();
    return tab >= 0 && tab < CPropertiesPropSheet::kPageCount ? ListOf(tab) : nullptr;
}

// Picks the list with the highest m_nCommitOrder, where 0 means no commit yet. With orders 0, 4,
// 7, 0 the result is page 2. This relies on the numbers being comparable between lists, not
// counted separately in each.
CPropertyList* CPropertiesDlg::GetCommittedPropertyList()
{
    CPropertyList* latest = nullptr;
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page)
        if (CPropertyList* list = ListOf(page); list && list->m_nCommitOrder > 0 &&
                                                 (!latest || list->m_nCommitOrder > latest->m_nCommitOrder))
            latest = list;
    return latest ? latest : GetActivePropertyList();
}

void CPropertiesDlg::EndEditAll()
{
    if (CPropertiesPropSheet* sheet = GetPropertySheet(); sheet && sheet->m_hWnd)
        sheet->EndEditAll();
}

// An empty or "-1" name gives the general caption. With the caption word "Button" and the name
// "ok" the result is "Button ok".
std::string CPropertiesDlg::Caption(const CSelectionValues& values) const
{
    const std::string name = values.any ? ShownText(values.summary.m_sName) : "";
    return name.empty() ? "Object Properties" : m_strCaptionWord + " " + name;
}

bool CPropertiesDlg::Create(ui::CWnd* owner, const platform::RECT& rect, const CSelectionValues& values)
{
    // The class name is shared by every kind of property window, so it is registered just once.
    if (!platform::IsWindowClassRegistered(kWindowClass))
        platform::RegisterWindowClass(kWindowClass, platform::DefWindowProc);
    // Set before the window is created, because messages can already arrive during CreateEx.
    m_pOwner = owner;
    if (!CreateEx(platform::WS_EX_TOOLWINDOW, kWindowClass, Caption(values),
                  platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU | platform::WS_THICKFRAME, rect,
                  owner, 0))
        return false;
    if (owner)
        SetFont(owner->GetFont(), false);
    platform::RECT client;
    GetClientRect(&client);
    // The outer size, matching what GetWindowRect returns in OnSize. Until it is set its width is
    // 0, which keeps the sizing done during creation from counting as a resize by the user.
    m_CreatedSize = platform::SIZE{rect.right - rect.left, rect.bottom - rect.top};
    for (auto [button, id, label] : {std::tuple{&m_btnHelp, kHelpId, "?"}, std::tuple{&m_btnCollapse, kCollapseId, "-"}})
        if (button->CreateEx(0, "Button", label, platform::WS_CHILD | platform::WS_VISIBLE | platform::BS_PUSHBUTTON,
                             platform::RECT{0, 0, 10, 10}, this, id))
            button->SetFont(GetFont(), false);
    // Holds plain pointers to the buttons. They stay valid when the unique_ptr moves into
    // m_Toggles, since the button object itself does not move.
    std::vector<std::pair<ui::CWnd*, const char*>> tips;
    for (const ToggleButton& toggle : ToggleButtons()) {
        auto button = std::make_unique<ui::CButton>();
        if (button->CreateEx(0, "Button", toggle.label,
                             platform::WS_CHILD | platform::WS_VISIBLE | platform::BS_AUTORADIOBUTTON,
                             platform::RECT{0, 0, 60, kToggleHeight}, this, toggle.id)) {
            button->SetFont(GetFont(), false);
            tips.emplace_back(button.get(), toggle.tip);
            m_Toggles.push_back(std::move(button));
        }
    }
    // The tip control is made only when there are toggle buttons, and a button with a null tip
    // gets no tool.
    if (!tips.empty() && m_ToggleTips.Create(this)) {
        for (const auto& [button, tip] : tips)
            if (tip)
                m_ToggleTips.AddTool(button, tip);
        m_ToggleTips.Activate(true);
    }
    m_editDescription.CreateEx(0, "Edit", "",
                               platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_BORDER |
                                   platform::ES_MULTILINE | platform::ES_READONLY | platform::WS_VSCROLL,
                               platform::RECT{0, 0, 10, 10}, this, kDescriptionId);
    if (m_editDescription.m_hWnd) {
        m_editDescription.SetFont(GetFont(), false);
        m_editDescription.SetMargins(2, 2);
    }
    CPropertiesPropSheet* sheet = GetPropertySheet();
    if (!sheet || !sheet->Create(this, client))
        return false;
    // The WM_SIZE sent during CreateEx came before the child windows existed, so they are placed
    // here explicitly.
    Layout(client.right - client.left, client.bottom - client.top);
    BuildRows(values);
    ShowPressedToggle();
    // Set last, so that moves during creation do not reach m_OnMoved.
    m_bPlaced = true;
    return true;
}

// Adds rows in table order to each page whose bit is set in def.pages: a value of 9 (binary 1001)
// puts the row on pages 0 and 3. The notify window and pending choice are read here, which is why
// SetNotifyWindow must come before Create.
void CPropertiesDlg::BuildRows(const CSelectionValues& values)
{
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page) {
        CPropertyList* list = ListOf(page);
        if (!list)
            continue;
        list->m_pOwner = this;
        const CRowReading reading{values, m_Context, page, true,
                                  m_pNotifyWindow ? m_pNotifyWindow->m_hWnd : nullptr, m_pNotifyPending};
        for (const CPropertyRowDef& def : Rows()) {
            if ((def.pages & (1 << page)) == 0 || (def.present && !def.present(reading)))
                continue;
            list->AddItem(def.make(reading));
        }
    }
}

void CPropertiesDlg::Refresh(const CSelectionValues& values)
{
    SetWindowText(Caption(values));
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page) {
        CPropertyList* list = ListOf(page);
        if (!list)
            continue;
        const CRowReading reading{values, m_Context, page};
        for (const CPropertyRowDef& def : Rows()) {
            // Headings and rows without a refresh function carry nothing to update. A row whose
            // condition holds now but did not when the lists were built is not found below and is
            // passed over; no row is added or removed here.
            if (def.heading || !def.refresh || (def.pages & (1 << page)) == 0 ||
                (def.present && !def.present(reading)))
                continue;
            if (CPropertyItem* row = list->FindItemById(def.id))
                def.refresh(*row, reading);
        }
        list->Invalidate();
    }
    ShowPressedToggle();
}

// PressedToggle is an index into m_Toggles, not a button id. An index outside the range, such as
// -1, leaves every button unpressed.
void CPropertiesDlg::ShowPressedToggle()
{
    for (std::size_t i = 0; i < m_Toggles.size(); ++i)
        m_Toggles[i]->SetCheck(static_cast<int>(i) == PressedToggle() ? 1 : 0);
}

std::string CPropertiesDlg::Signature(const CSelectionValues& values) const
{
    std::string out = Caption(values);
    const CRowReading reading{values, m_Context, 0};
    for (const CPropertyRowDef& def : Rows())
        if (def.shown && (!def.present || def.present(reading)))
            out += '\x1f' + def.shown(reading);
    // Enabled rules that differ by page read the Behavior page.
    const CRowReading behavior{values, m_Context, 3};
    // A second separator keeps the Behavior readings apart from those of page 0.
    for (const CPropertyRowDef& def : Rows())
        if (def.shown && (def.pages & kPageBehaviorBit) && (!def.present || def.present(behavior)))
            out += '\x1e' + def.shown(behavior);
    return out;
}

int CPropertiesDlg::Commits()
{
    int commits = 0;
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page)
        if (CPropertyList* list = ListOf(page))
            commits += list->m_nCommits;
    return commits;
}

void CPropertiesDlg::Layout(int cx, int cy)
{
    // The strip above the tabs: help at the left, the kind's toggle
    // buttons after it edge to edge, as one switch, collapse at the right.
    if (m_btnHelp.m_hWnd)
        m_btnHelp.MoveWindow(platform::RECT{2, 2, 2 + kHelpWidth, 2 + kToggleHeight});
    if (m_btnCollapse.m_hWnd)
        m_btnCollapse.MoveWindow(platform::RECT{cx - 2 - kCollapseWidth, 2, cx - 2, 2 + kToggleHeight - 6});
    // The first toggle starts at 4 + 20 + 4 = 28 and each is 66 wide, so the second starts at 94.
    int x = 4 + kHelpWidth + 4;
    for (auto& toggle : m_Toggles) {
        toggle->MoveWindow(platform::RECT{x, 2, x + 66, 2 + kToggleHeight});
        x += 66;
    }
    const int top = kToggleHeight + 4;
    // The description box gets its room only when more than 132 pixels remain below the strip: a
    // client height of 157 leaves 133 and reserves 44, while 156 leaves 132 and gives the sheet
    // everything.
    const int description = cy - top > 3 * kDescriptionHeight ? kDescriptionHeight : 0;
    if (CPropertiesPropSheet* sheet = GetPropertySheet(); sheet && sheet->m_hWnd)
        sheet->MoveWindow(platform::RECT{0, top, cx, cy - description});
    if (m_editDescription.m_hWnd)
        m_editDescription.MoveWindow(platform::RECT{4, cy - description + 2, cx - 4, cy - 2});
}

void CPropertiesDlg::OnSize(platform::UINT type, int cx, int cy)
{
    ui::CWnd::OnSize(type, cx, cy);
    Layout(cx, cy);
    // Minimizing is not a size to remember, and a zero created size means that Create is still
    // running.
    if (type == platform::SIZE_MINIMIZED || !m_CreatedSize.cx)
        return;
    platform::RECT r;
    GetWindowRect(&r);
    if (r.right - r.left != m_CreatedSize.cx || r.bottom - r.top != m_CreatedSize.cy)
        m_bResized = true;
}

// Runs on WM_DESTROY, while the window handle can still be measured. A window never resized writes
// nothing, so the stored size stays as it was.
void CPropertiesDlg::RememberSize()
{
    if (!m_bResized || !m_hWnd)
        return;
    platform::RECT r;
    GetWindowRect(&r);
    ui::UiHost().WriteProfileInt(kSizeSection, "CX", r.right - r.left);
    ui::UiHost().WriteProfileInt(kSizeSection, "CY", r.bottom - r.top);
    m_bResized = false;
}

void CPropertiesDlg::ShowHelp()
{
    CPropertyList* list = GetActivePropertyList();
    if (m_editDescription.m_hWnd && list)
        m_editDescription.SetWindowText(list->m_strShownHelp);
}

bool CPropertiesDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const unsigned id = platform::LOWORD(wParam);
    // A row selection carries no control handle, hence the test for a zero lParam.
    if (id == CPropertyList::kRowSelectedCommand && lParam == 0) {
        ShowHelp();
        return true;
    }
    if (id == kHelpId) {
        ui::UiHost().ShowContextHelp(m_nHelpId);
        return true;
    }
    if (id == kCollapseId) {
        EndEditAll();
        if (m_OnCollapse)
            m_OnCollapse();
        return true;
    }
    for (const ToggleButton& toggle : ToggleButtons()) {
        if (static_cast<int>(id) != toggle.id)
            continue;
        // Posted, so the owner handles it after this handler has returned. A toggle with command 0
        // is still consumed but sends nothing.
        if (toggle.command && m_pOwner)
            m_pOwner->PostMessage(platform::WM_COMMAND, toggle.command, 0);
        return true;
    }
    return ui::CWnd::OnCommand(wParam, lParam);
}

std::string CPropertiesDlg::ToggleTip(int id) const
{
    for (const std::unique_ptr<ui::CButton>& toggle : m_Toggles)
        if (toggle->m_hWnd && platform::GetDlgCtrlID(toggle->m_hWnd) == id)
            return m_ToggleTips.GetText(toggle->m_hWnd);
    return {};
}

bool CPropertiesDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tip control has no view of the mouse messages sent to the buttons, so each message is
    // relayed before normal handling.
    m_ToggleTips.RelayEvent(msg);
    return ui::CWnd::PreTranslateMessage(msg);
}

platform::LRESULT CPropertiesDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_DESTROY)
        RememberSize();
    if (message == platform::WM_MOVE && m_bPlaced && m_OnMoved && m_hWnd) {
        const platform::POINT client = platform::ClientToScreen(m_hWnd, platform::POINT{0, 0});
        m_OnMoved(client.x, client.y - 24);
    }
    // An editor left open over a moved window would stand off its row: it
    // commits and closes.
    if (message == platform::WM_MOVE)
        EndEditAll();
    // Open editors commit before the close command is queued. Returning 0 skips the default
    // handling, which would destroy the window at once; destroying it is left to whoever receives
    // the command.
    if (message == platform::WM_CLOSE) {
        EndEditAll();
        ui::CWnd* closer = m_pWidgetGroupDlg ? static_cast<ui::CWnd*>(m_pWidgetGroupDlg) : m_pOwner;
        if (closer)
            closer->PostMessage(platform::WM_COMMAND, kCloseCommand, 0);
        return 0;
    }
    return ui::CWnd::WindowProc(message, wParam, lParam);
}

CComponentPropertiesDlg::CComponentPropertiesDlg(int templateId, std::string captionWord, CPropertiesContext context)
    : CPropertiesDlg(templateId, std::move(captionWord), context)
{
    // Replaces the base default, so the help button opens the topic of the components.
    m_nHelpId = 819;
}

CComponentPropertiesDlg::~CComponentPropertiesDlg() = default;

// Copies the selection's values into the fields, then builds the rows through the base. With
// nothing selected the numbers are -1 and the texts empty. Refresh does not come through here, so
// the fields keep their values from the time of building.
void CComponentPropertiesDlg::BuildRows(const CSelectionValues& values)
{
    const CSelectionProperties& s = values.summary;
    const bool any = values.any;
    auto text = [any](const std::string& value) { return any ? ShownText(value) : std::string(); };
    m_nVersion = any ? s.m_nComponentVersion : -1;
    m_nGradient = any ? s.m_nStyleGradient : -1;
    m_nLiquid = any ? s.m_nStyleLiquid : -1;
    m_nShaded = any ? s.m_nStyleShaded : -1;
    m_strArrowColor = text(s.m_sArrowColor);
    m_strBackgroundColor = text(s.m_sBackgroundColor);
    m_strBorderColor = text(s.m_sBorderKeyColor);
    m_strCheckColor = text(s.m_sCheckColor);
    m_strFaceColor = text(s.m_sFaceColor);
    m_strScrollBarColor = text(s.m_sScrollBarColor);
    m_strScrollTrackColor = text(s.m_sScrollTrackColor);
    m_strSelectionColor = text(s.m_sSelectionColor);
    m_strTextColor = text(s.m_sTextColor);
    m_strSelectedTextColor = text(s.m_sTextSelectedColor);
    m_strLabel = text(s.m_sComponentFont);
    // The actions and the items are taken as they are, without the "-1" conversion that the other
    // texts get.
    m_strOnChange = any ? values.actions : std::string();
    m_strContent = text(s.m_sSource);
    m_strItems = any ? values.items : std::string();
    m_strSkin = text(s.m_sSkin);
    m_strFiltersV10 = text(s.m_sFilters10);
    CPropertiesDlg::BuildRows(values);
}
