/*
 * Edits the V10 filter list of a shape with the same dialog template and the same add sequence as
 * the V8 filter chooser. The pop-up's choice is posted as a command, and OnCommand has the effects
 * library create the filter for that command id. The rest of the work on the list is left to the
 * shared base class.
 */
#include "app/dialogs/FilterEffectsV10Dlg.h"

#include "app/dialogs/FilterEffectsDlg.h"

#include "effectdialogs.h"
#include "effects/ShaderFilters.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/Menu.h"

const std::vector<CFilterEffectsV10Dlg::Kind>& CFilterEffectsV10Dlg::Kinds()
{
    // There are no factories here: the command alone selects the filter to create, so each id must
    // also be known to CreateFilterEffectV10ForCommand. The text is only the menu label.
    static const std::vector<Kind> kinds = {
        {6205, "ChromaKey"}, {6165, "Desaturation"}, {6166, "Halftone"}, {6167, "Posterize"},
        {6168, "Reflection"}, {6169, "Scanlines"},   {6170, "Sharpen"},  {6171, "Sketch"},
        {6172, "Tritone"},    {6173, "Vignet"},      {6174, "Zoom"},
    };
    return kinds;
}

CFilterEffectsV10Dlg::CFilterEffectsV10Dlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc,
                                           int previewAll, ui::CWnd* parent)
    : CEffectListChooser(IDD_FILTER_EFFECTS, shape, host, mainWnd, doc, previewAll, IDS_FILTER_HELP, parent)
{
    for (const platform::UINT id : {static_cast<platform::UINT>(IDC_FILTER_DEFAULT), static_cast<platform::UINT>(IDC_FILTER_HELP),
                                    static_cast<platform::UINT>(platform::IDOK), static_cast<platform::UINT>(platform::IDCANCEL),
                                    static_cast<platform::UINT>(IDC_FILTER_PREVIEW_ALL), static_cast<platform::UINT>(IDC_FILTER_REPLAY)})
        SetControlInfo(id, RSZ_MOVE_X);
    SetControlInfo(IDC_FILTER_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
}

// This and the next three methods give the base class the shape's V10 list; the V8 filters of the
// same shape are not touched.
int CFilterEffectsV10Dlg::ShapeEffectCount() const { return m_pShape->GetFilterEffectV10Count(); }

const CEffect* CFilterEffectsV10Dlg::ShapeEffectAt(int index) const { return m_pShape->GetFilterEffectV10At(index); }

void CFilterEffectsV10Dlg::DeleteShapeEffects() { m_pShape->DeleteFilterEffectsV10(); }

void CFilterEffectsV10Dlg::AddShapeEffect(CEffect* effect) { m_pShape->AddFilterEffectV10(effect); }

bool CFilterEffectsV10Dlg::OnInitDialog()
{
    // As in the V8 chooser, the grid and the presets are made ready before the base class sets up
    // the dialog.
    m_paramList.AttachDialog(this);
    LoadConvolutionPresets();
    const bool result = CEffectListChooser::OnInitDialog();
    // The template is shared with the V8 chooser, so the title is replaced once the window is set
    // up.
    SetWindowText(platform::LoadString(IDS_FILTER_V10_TITLE));
    return result;
}

void CFilterEffectsV10Dlg::OnAddEffect()
{
    ui::CMenu menu;
    for (const Kind& kind : Kinds())
        menu.AppendMenu(ui::MF_ENABLED, kind.command, kind.text);
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, kAdd), &button);
    // Returns 0 when the menu is closed without a choice; then nothing is posted and the list
    // stays as it is.
    const int chosen =
        ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, platform::POINT{button.left, button.bottom}, m_hWnd);
    if (chosen > 0)
        PostMessage(platform::WM_COMMAND, static_cast<platform::WPARAM>(chosen), 0);
}

bool CFilterEffectsV10Dlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    for (const Kind& kind : Kinds())
        if (kind.command == id) {
            // Ownership of the new filter passes to AddEffect. Ids outside the table go on to the
            // base class, which handles the list's own commands.
            AddEffect(effects::CreateFilterEffectV10ForCommand(static_cast<int>(id)));
            return true;
        }
    return CEffectListChooser::OnCommand(wParam, lParam);
}
