#include "app/dialogs/FilterEffectsDlg.h"

#include "app/dialogs/SpreadParmDlg.h"

#include "document/ZevDoc.h"
#include "effectdialogs.h"
#include "effects/FilterEffects.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/Menu.h"

namespace {

template <class Filter>
CEffect* MakeFilter()
{
    return new Filter;
}

}  // namespace

const std::vector<CFilterEffectsDlg::Kind>& CFilterEffectsDlg::Kinds()
{
    static const std::vector<Kind> kinds = {
        {33231, "Adjust Color", &MakeFilter<CAdjustColorFilter>}, {33228, "Bevel", &MakeFilter<CBevelFilter>},
        {33230, "Blur", &MakeFilter<CBlurFilter>},                {6110, "Convolution", &MakeFilter<CConvolutionFilter>},
        {992, "Drop Shadow", &MakeFilter<CDropShadowFilter>},     {33229, "Glow", &MakeFilter<CGlowFilter>},
        {996, "Gradient Bevel", &MakeFilter<CGradientBevelFilter>}, {994, "Gradient Glow", &MakeFilter<CGradientGlowFilter>},
    };
    return kinds;
}

CFilterEffectsDlg::CFilterEffectsDlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc,
                                     int previewAll, ui::CWnd* parent)
    : CEffectChooserFrame(IDD_FILTER_EFFECTS, shape, host, mainWnd, doc, previewAll, IDS_FILTER_HELP, parent)
{
    for (const platform::UINT id : {static_cast<platform::UINT>(IDC_FILTER_DEFAULT), static_cast<platform::UINT>(IDC_FILTER_HELP),
                                    static_cast<platform::UINT>(platform::IDOK), static_cast<platform::UINT>(platform::IDCANCEL),
                                    static_cast<platform::UINT>(IDC_FILTER_PREVIEW_ALL), static_cast<platform::UINT>(IDC_FILTER_REPLAY)})
        SetControlInfo(id, RSZ_MOVE_X);
    SetControlInfo(IDC_FILTER_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
    OnNotifyCode(kListId, platform::LBN_SELCHANGE, [this] { OnEffectSelChange(); });
    OnUpdateId(kDelete, [this](ui::CCmdUI* cmd) { cmd->Enable(m_nCurSel != -1); });
    OnUpdateId(kUp, [this](ui::CCmdUI* cmd) { cmd->Enable(m_nCurSel > 0); });
    OnUpdateId(kDown, [this](ui::CCmdUI* cmd) {
        const int rows = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId),
                                                                platform::LB_GETCOUNT, 0, 0));
        cmd->Enable(m_nCurSel != -1 && m_nCurSel < rows - 1);
    });
}

CFilterEffectsDlg::~CFilterEffectsDlg() = default;

CMotionScriptEffect* CFilterEffectsDlg::GetEffectAt(int index) const
{
    if (index < 0 || index >= GetEffectCount())
        return nullptr;
    return dynamic_cast<CMotionScriptEffect*>(m_workingEffects[static_cast<size_t>(index)].get());
}

void CFilterEffectsDlg::AddWorkingEffect(CEffect* filter) { m_workingEffects.emplace_back(filter); }

void CFilterEffectsDlg::RemoveEffectAt(int index)
{
    if (index >= 0 && index < GetEffectCount())
        m_workingEffects.erase(m_workingEffects.begin() + index);
}

void CFilterEffectsDlg::SwapEffects(int i, int j)
{
    if (i >= 0 && j >= 0 && i < GetEffectCount() && j < GetEffectCount())
        std::swap(m_workingEffects[static_cast<size_t>(i)], m_workingEffects[static_cast<size_t>(j)]);
}

bool CFilterEffectsDlg::OnInitDialog()
{
    CEffectChooserFrame::OnInitDialog();
    CreateGrid();
    m_paramList.SetOwnerDialog(this);
    if (m_toolTip.GetTipWindow()) {
        m_toolTip.AddTool(GetDlgItem(kAdd), platform::LoadString(IDS_ADD_ACTION_TIP));
        m_toolTip.AddTool(GetDlgItem(kDelete), platform::LoadString(IDS_DELETE_ACTION_TIP));
        m_toolTip.AddTool(GetDlgItem(kUp), platform::LoadString(IDS_MOVE_ACTION_UP_TIP));
        m_toolTip.AddTool(GetDlgItem(kDown), platform::LoadString(IDS_MOVE_ACTION_DOWN_TIP));
    }
    if (m_pShape->GetFilterEffectV8Count() > 0)
        m_nCurSel = 0;
    for (int i = 0; i < m_pShape->GetFilterEffectV8Count(); ++i)
        if (const CEffect* filter = m_pShape->GetFilterEffectV8At(i)) {
            m_savedEffects.emplace_back(filter->Clone());
            m_workingEffects.emplace_back(filter->Clone());
        }
    RefillEffectList();
    SelectRow(m_nCurSel);
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    return true;
}

void CFilterEffectsDlg::RefillEffectList()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    for (const auto& filter : m_workingEffects) {
        const std::string name = filter->GetDisplayName();
        const auto row =
            platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(row),
                              reinterpret_cast<platform::LPARAM>(filter.get()));
    }
    UpdateDialogControls(this, false);
}

void CFilterEffectsDlg::SelectRow(int row)
{
    platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::LB_SETCURSEL,
                          static_cast<platform::WPARAM>(row), 0);
}

CMotionScriptEffect* CFilterEffectsDlg::GetCurrentEffect()
{
    const int rows =
        static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::LB_GETCOUNT, 0, 0));
    if (m_nCurSel < 0 || m_nCurSel >= rows)
        return nullptr;
    CMotionScriptEffect* filter = GetEffectAt(m_nCurSel);
    if (filter && m_paramList.GetItemCount() > 0)
        filter->ReadParameters(m_paramList);
    return filter;
}

void CFilterEffectsDlg::FillParameterList()
{
    m_paramList.KillEditTimer();
    m_paramList.DeleteAllItems();
    if (CMotionScriptEffect* filter = GetCurrentEffect()) {
        filter->RemoveAllParameters();
        filter->BuildParameters();
        m_paramList.ShowParameters(*filter, m_hWnd);
    }
    m_paramList.Invalidate();
    UpdateDialogControls(this, false);
}

void CFilterEffectsDlg::GiveShape(const std::vector<std::unique_ptr<CEffect>>& filters)
{
    m_pShape->DeleteFilterEffectsV8();
    for (const auto& filter : filters)
        if (CEffect* copy = filter->Clone())
            m_pShape->AddFilterEffectV8(copy);
}

void CFilterEffectsDlg::OnBuildPreview()
{
    KillReplayTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    m_bBusy = 1;
    {
        platform::WaitCursor wait;
        m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
        WriteBlankPreviewPage();
        GiveShape(m_workingEffects);
        PreviewWholeMovie();
    }
    m_bBusy = 0;
}

void CFilterEffectsDlg::OnAddEffect()
{
    ui::CMenu menu;
    for (const Kind& kind : Kinds())
        menu.AppendMenu(ui::MF_ENABLED, kind.command, kind.text);
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, kAdd), &button);
    const int chosen =
        ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, platform::POINT{button.left, button.bottom}, m_hWnd);
    if (chosen > 0)
        PostMessage(platform::WM_COMMAND, static_cast<platform::WPARAM>(chosen), 0);
}

void CFilterEffectsDlg::AddEffect(CEffect* filter)
{
    GetCurrentEffect();  // the grid's values stay with the filter chosen before
    m_workingEffects.emplace_back(filter);
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    const std::string name = filter->GetDisplayName();
    const auto row =
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    m_nCurSel = row < 0 ? -1 : static_cast<int>(row);
    if (m_nCurSel >= 0)
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(row),
                              reinterpret_cast<platform::LPARAM>(filter));
    SelectRow(m_nCurSel);
    m_paramList.HideEditors();
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    UpdateDialogControls(this, false);
}

void CFilterEffectsDlg::OnDeleteEffect()
{
    if (m_nCurSel == -1 || m_workingEffects.empty())
        return;
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    // The rows point at the filter's parameters.
    m_paramList.HideEditors();
    m_paramList.DeleteAllItems();
    RemoveEffectAt(m_nCurSel);
    // Row 0 stays chosen while filters remain; otherwise the one above.
    m_nCurSel = m_nCurSel == 0 && !m_workingEffects.empty() ? 0 : m_nCurSel - 1;
    RefillEffectList();
    SelectRow(m_nCurSel);
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

void CFilterEffectsDlg::OnMoveEffectUp()
{
    if (m_nCurSel <= 0 || m_workingEffects.empty())
        return;
    GetCurrentEffect();  // keeps what the grid holds
    SwapEffects(m_nCurSel, m_nCurSel - 1);
    RefillEffectList();
    --m_nCurSel;
    SelectRow(m_nCurSel);
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

void CFilterEffectsDlg::OnMoveEffectDown()
{
    if (m_nCurSel == -1 || m_nCurSel >= GetEffectCount() - 1)
        return;
    GetCurrentEffect();
    SwapEffects(m_nCurSel, m_nCurSel + 1);
    RefillEffectList();
    m_nCurSel = std::min(m_nCurSel + 1, GetEffectCount() - 1);
    SelectRow(m_nCurSel);
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

void CFilterEffectsDlg::OnEffectSelChange()
{
    KillReplayTimer();
    m_paramList.KillEditTimer();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    const int row = platform::GetListSelection(list);
    const int rows = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (row < 0 || row >= rows)
        return;
    // What the grid holds belongs to the filter chosen before.
    GetCurrentEffect();
    m_nPrevSel = m_nCurSel;
    m_nCurSel = row;
    if (!platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(row), 0))
        return;
    m_paramList.HideEditors();
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    UpdateDialogControls(this, false);
}

bool CFilterEffectsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    for (const Kind& kind : Kinds())
        if (kind.command == id) {
            AddEffect(kind.make());
            return true;
        }
    switch (id) {
    case kAdd:
        OnAddEffect();
        return true;
    case kDelete:
        OnDeleteEffect();
        return true;
    case kUp:
        OnMoveEffectUp();
        return true;
    case kDown:
        OnMoveEffectDown();
        return true;
    case kPreviewAll:
        return true;
    case kEditSchedule:
        OnEditScheduleParameter();
        return true;
    default:
        break;
    }
    return CEffectChooserFrame::OnCommand(wParam, lParam);
}

void CFilterEffectsDlg::OnEditScheduleParameter()
{
    const int row = m_paramList.m_nLastRow;
    if (row < 0 || row >= m_paramList.GetItemCount())
        return;
    properties::CPropertyItem* item = m_paramList.GetItem(row);
    std::string schedule;
    item->GetSpreadText(schedule);
    CSpreadParmDlg editor(item->GetSpreadMode() != 0, schedule, this);
    if (editor.DoModal() != platform::IDOK)
        return;
    CMotionScriptEffect* filter = GetCurrentEffect();
    if (!filter)
        return;
    if (effects::CParameter* parameter = filter->GetParameterAt(row))
        parameter->SetSpreadText(editor.m_strSchedule);
    item->SetSpreadText(editor.m_strSchedule);
    filter->ReadParameters(m_paramList);
    RedrawParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

void CFilterEffectsDlg::OnOK()
{
    KillReplayTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    GetCurrentEffect();
    GiveShape(m_workingEffects);
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CFilterEffectsDlg::OnCancel()
{
    KillReplayTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    GiveShape(m_savedEffects);
    EndDialog(platform::IDCANCEL);
}
