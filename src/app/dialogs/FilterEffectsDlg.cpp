/*
 * Edits the V8 filter list of a shape by supplying the kinds, the pop-up and the access to that
 * list which the shared list chooser needs. A kind picked in the pop-up comes back as a posted
 * command, and OnCommand turns it into a new filter for AddEffect. The schedule command opens a
 * text editor for the grid's last row and writes the result to both the filter and the grid.
 * Previews are requested by posted messages, so they run after the current handler is done.
 */
#include "app/dialogs/FilterEffectsDlg.h"

#include "app/dialogs/SpreadParmDlg.h"

#include "app/ZevApp.h"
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

// Gives every filter class a factory of one signature, so that the kinds table can hold plain
// function pointers.
template <class Filter>
CEffect* MakeFilter()
{
    return new Filter;
}

}  // namespace

const std::vector<CFilterEffectsDlg::Kind>& CFilterEffectsDlg::Kinds()
{
    // Built on the first call and kept, so the reference stays valid. A new kind needs a command
    // that no other control or command of this dialog uses, since OnCommand looks here first.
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
    : CEffectListChooser(IDD_FILTER_EFFECTS, shape, host, mainWnd, doc, previewAll, IDS_FILTER_HELP, parent)
{
    // These controls keep their size and move sideways with the dialog's width; the web view takes
    // up the extra room in both directions.
    for (const platform::UINT id : {static_cast<platform::UINT>(IDC_FILTER_DEFAULT), static_cast<platform::UINT>(IDC_FILTER_HELP),
                                    static_cast<platform::UINT>(platform::IDOK), static_cast<platform::UINT>(platform::IDCANCEL),
                                    static_cast<platform::UINT>(IDC_FILTER_PREVIEW_ALL), static_cast<platform::UINT>(IDC_FILTER_REPLAY)})
        SetControlInfo(id, RSZ_MOVE_X);
    SetControlInfo(IDC_FILTER_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
}

// This and the next three methods tie the shared list logic to the shape's V8 filters; the V10
// filters are a separate list.
int CFilterEffectsDlg::ShapeEffectCount() const { return m_pShape->GetFilterEffectV8Count(); }

const CEffect* CFilterEffectsDlg::ShapeEffectAt(int index) const { return m_pShape->GetFilterEffectV8At(index); }

void CFilterEffectsDlg::DeleteShapeEffects() { m_pShape->DeleteFilterEffectsV8(); }

void CFilterEffectsDlg::AddShapeEffect(CEffect* effect) { m_pShape->AddFilterEffectV8(effect); }

void LoadConvolutionPresets()
{
    // The table is read once per run; the convolution kinds offer its kernels.
    if (CZevApp* app = GetZevApp())
        app->LoadConvolutionMatrices();
}

bool CFilterEffectsDlg::OnInitDialog()
{
    // The grid gets its owner and the presets are read before the base class sets up the dialog.
    m_paramList.SetOwnerDialog(this);
    LoadConvolutionPresets();
    return CEffectListChooser::OnInitDialog();
}

void CFilterEffectsDlg::OnAddEffect()
{
    ui::CMenu menu;
    for (const Kind& kind : Kinds())
        menu.AppendMenu(ui::MF_ENABLED, kind.command, kind.text);
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, kAdd), &button);
    // With TPM_RETURNCMD the menu returns the chosen command instead of sending it, and 0 when it
    // is dismissed. The choice is therefore posted by hand and reaches OnCommand after this method
    // has returned. The point is in screen coordinates, at the button's lower left corner.
    const int chosen =
        ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, platform::POINT{button.left, button.bottom}, m_hWnd);
    if (chosen > 0)
        PostMessage(platform::WM_COMMAND, static_cast<platform::WPARAM>(chosen), 0);
}

bool CFilterEffectsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    for (const Kind& kind : Kinds())
        if (kind.command == id) {
            // AddEffect takes over the new filter, and deletes it if the chooser refuses it.
            AddEffect(kind.make());
            return true;
        }
    if (id == kEditSchedule) {
        OnEditScheduleParameter();
        return true;
    }
    return CEffectListChooser::OnCommand(wParam, lParam);
}

void CFilterEffectsDlg::OnEditScheduleParameter()
{
    // The row serves as index into both the grid and the filter's parameters, so the two must keep
    // the same order.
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
    // The row gets the new text before the filter is handed the grid; otherwise ReadParameters
    // would meet the old schedule there.
    item->SetSpreadText(editor.m_strSchedule);
    filter->ReadParameters(m_paramList);
    RedrawParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}
