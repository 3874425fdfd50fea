/*
 * Runs two effect choosers that differ in where their edits live. C3DEffectDlg edits the object
 * directly: picking a row posts that row's id as a command, the command replaces the object's 3D
 * effect and starts the preview timer, and copies taken in OnInitDialog let Cancel put the old
 * effects back. C3DHtml5EffectsDlg edits entries of the document's catalogue and touches the
 * object only in OnOK, apart from a swap that OnPreview undoes before it returns. In both, an open
 * cell editor is committed first and the grid is then read into the effect, before a preview or OK
 * uses it.
 */
#include "app/dialogs/ThreeDEffectDlgs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "effects/LibrarySets.h"
#include "effects/ThreeDCatalogue.h"
#include "effects/bychar/ByCharKinds.h"
#include "model/shape/ShapeParent.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "publish/SwfPublishing.h"
#include "effectdialogs.h"
#include "threedeffects.h"
#include "ui/dialogs/InfoAskAgain.h"

namespace {

void AdviceTimerRefused()
{
    constexpr unsigned kSystemModal = 0x1000;
    platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kSystemModal);
}

// Serves both dialogs, since C3DHtml5EffectsDlg::kListId has the same value, 1698.
platform::HWND List(platform::HWND dialog) { return platform::GetDlgItem(dialog, C3DEffectDlg::kListId); }

// A motion script other than the stand-in for none.
bool HasMotionScript(const CShapeParent& shape)
{
    // The count is tested first, so entry 0 is only asked for when there is one.
    return shape.GetMotionScriptEffectCount() > 0 && !shape.GetMotionScriptEffectAt(0)->IsNoEffect();
}

}  // namespace

std::string HexColorParameterText(platform::COLORREF color)
{
    std::string hex;
    ColorToHex(color, hex);
    return "0x" + hex;
}

platform::COLORREF ColorOfHexParameterText(const std::string& text)
{
    // Reads two hexadecimal digits at a fixed place. The "0x" is skipped without being checked, a
    // text too short for a pair gives 0 for that channel, and strtoul gives 0 where no digit can
    // be read. "0xFF8000" splits into FF, 80 and 00, so red 255, green 128 and blue 0; "0xFF"
    // gives red 255 and leaves the other two at 0.
    auto pair = [&](size_t at) -> unsigned {
        if (text.size() < at + 2)
            return 0;
        return static_cast<unsigned>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16));
    };
    return ui::RGB(pair(2), pair(4), pair(6));
}

// ---- The 3D chooser ----

const std::vector<platform::UINT>& C3DEffectDlg::Rows()
{
    // Alphabetical, but for "Elastic" before "Disco Lights".
    static const std::vector<platform::UINT> rows = {
        791,  6066, 6052, 6020, 6021, 6067, 6022, 6068, 6053, 6025, 6054, 6055, 6069, 6070, 6056,
        6028, 6029, 6057, 6058, 6071, 6034, 6035, 6072, 6073, 6074, 6075, 6076, 6042, 6059, 6044,
        6077, 6038, 6039, 6078, 6079, 6040, 3577, 6060, 3579, 3581, 6061, 6041, 6062, 6080,
    };
    return rows;
}

// Makes a temporary effect of the kind just to ask for its display name. An id for which no effect
// can be made gives an empty text, so a new id in Rows() must be a kind that Create3dEffectForKind
// knows.
std::string C3DEffectDlg::RowText(platform::UINT id)
{
    if (id == kNoEffect)
        return platform::LoadString(IDS_MS_NO_EFFECT);
    std::unique_ptr<C3dEffect> effect(effects::Create3dEffectForKind(static_cast<int>(id)));
    return effect ? effect->GetDisplayName() : std::string();
}

bool C3DEffectDlg::UserEffectExists(int number)
{
    // Slots are numbered from 1 while the ids run on from kFirstUserSlot: slot 1 is 6014 and slot
    // 5 is 6018.
    std::unique_ptr<C3dEffect> slot(effects::Create3dEffectForKind(static_cast<int>(kFirstUserSlot) + number - 1));
    // With the error code, a path that can't be examined counts as no file instead of throwing out
    // of the dialog's start.
    std::error_code error;
    return slot && std::filesystem::is_regular_file(slot->GetTemplatePath(), error);
}

C3DEffectDlg::C3DEffectDlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc, int previewAll,
                           bool aboveVersion8, ui::CWnd* parent)
    : CEffectChooserFrame(IDD_3D_EFFECTS, shape, host, mainWnd, doc, previewAll, IDS_3D_HELP, parent),
      m_bAboveVersion8(aboveVersion8)
{
    SetControlInfo(kListId, RSZ_SIZE_Y);
    SetControlInfo(kBrowserId, RSZ_SIZE_X | RSZ_SIZE_Y);
    for (const int id : {static_cast<int>(platform::IDOK), static_cast<int>(platform::IDCANCEL), IDC_3D_EXAMPLES,
                         static_cast<int>(kHelp), static_cast<int>(kReplay), static_cast<int>(kPreviewAll),
                         static_cast<int>(kEnterKey)})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    SetControlInfo(IDC_3D_FRAMES_NOTE, RSZ_MOVE_Y);
    OnNotifyCode(kListId, platform::LBN_SELCHANGE, [this] { OnEffectSelChange(); });
}

C3DEffectDlg::~C3DEffectDlg() = default;

int C3DEffectDlg::RowCount() const
{
    return static_cast<int>(platform::SendMessage(List(m_hWnd), platform::LB_GETCOUNT, 0, 0));
}

void C3DEffectDlg::SelectRow(int row)
{
    platform::SendMessage(List(m_hWnd), platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row), 0);
}

// Fills the list and the grid from the object's present state. The order matters: the user slots
// are probed before their rows are added, and the object's effects are copied before any command
// can replace them.
bool C3DEffectDlg::OnInitDialog()
{
    CEffectChooserFrame::OnInitDialog();
    m_effectList.SubclassDlgItem(IDC_3D_LIST, this);
    CreateGrid();
    for (int n = 1; n <= 5; ++n)
        m_bUserEffectExists[n - 1] = UserEffectExists(n) ? 1 : 0;
    // These copies belong to the dialog and are what RestoreSavedEffects works from, so later
    // edits to the object's own effects don't reach them.
    for (int i = 0; i < m_pShape->Get3dEffectCount(); ++i)
        if (const CEffect* effect = m_pShape->Get3dEffectAt(i))
            if (CEffect* copy = effect->Clone())
                m_savedEffects.emplace_back(copy);
    // Stays 0 when the object has no 3D effect or its first one isn't a C3dEffect; the 0 then
    // matches no row in add below.
    int current = 0;
    if (m_pShape->Get3dEffectCount() > 0)
        if (const auto* effect = dynamic_cast<const C3dEffect*>(m_pShape->Get3dEffectAt(0)))
            current = effect->GetKindId();
    const bool none = m_pShape->Get3dEffectCount() == 0;
    // Remains -1 when the object has an effect whose kind has no row, for example a user slot
    // whose file is gone. GetCurrentEffect and FillParameterList treat -1 as nothing chosen.
    m_nCurSel = -1;
    const platform::HWND list = List(m_hWnd);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    // The id travels as the row's item data, because OnEffectSelChange later posts it as a
    // command. The index comes from the list's own answer, so the selection is right wherever the
    // row was put.
    auto add = [&](platform::UINT id) {
        const std::string text = RowText(id);
        const auto at = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(at), id);
        if ((id == kNoEffect && none) || (current != 0 && static_cast<int>(id) == current))
            m_nCurSel = static_cast<int>(at);
    };
    for (const platform::UINT id : Rows())
        add(id);
    for (int n = 0; n < 5; ++n)
        if (m_bUserEffectExists[n])
            add(kFirstUserSlot + static_cast<platform::UINT>(n));
    SelectRow(m_nCurSel);
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    WriteBlankPreviewPage();
    // Posted rather than called, so the first preview is built from the message queue and not in
    // the middle of the dialog's start.
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    return true;
}

// More than a getter: when the grid has rows, their values are written into the object's effect
// before it is returned. OnEffectSelChange and OnOK call it for that alone. It gives null when no
// valid row is selected, when the object has no 3D effect, or when the effect isn't a
// CMotionScriptEffect.
CMotionScriptEffect* C3DEffectDlg::GetCurrentEffect()
{
    if (m_nCurSel < 0 || m_nCurSel >= RowCount() || m_pShape->Get3dEffectCount() == 0)
        return nullptr;
    auto* effect = dynamic_cast<CMotionScriptEffect*>(m_pShape->Get3dEffectAt(0));
    if (effect && m_paramList.GetItemCount() > 0)
        effect->ReadParameters(m_paramList);
    return effect;
}

void C3DEffectDlg::FillParameterList()
{
    m_paramList.KillEditTimer();
    m_paramList.DeleteAllItems();
    if (m_nCurSel >= 0 && m_nCurSel < RowCount() && m_pShape->Get3dEffectCount() > 0)
        if (auto* effect = dynamic_cast<CMotionScriptEffect*>(m_pShape->Get3dEffectAt(0))) {
            // The parameter list is emptied before it is built again; otherwise a second call for
            // the same effect would start from the entries of the first.
            effect->RemoveAllParameters();
            effect->BuildParameters();
            m_paramList.ShowParameters(*effect, m_hWnd);
        }
    m_paramList.Invalidate();
    UpdateDialogControls(this, false);
}

// Returns true when the choice is refused, after the message has been shown and the selection put
// back to m_nPrevSel. The object isn't changed, so the row shown again still matches its effect.
bool C3DEffectDlg::RefuseBesideOtherEffects()
{
    if (m_pShape->GetTransitionCount() == 0 && m_pShape->GetSpinRotateEffectCount() == 0 && !HasMotionScript(*m_pShape))
        return false;
    platform::AfxMessageBox(platform::LoadString(IDS_MS_NOT_WITH_TRANSITIONS), platform::MB_OK);
    m_nCurSel = m_nPrevSel;
    SelectRow(m_nCurSel);
    return true;
}

void C3DEffectDlg::ApplyChosenEffect(CEffect* effect)
{
    // Takes ownership at once, so a refused effect is freed on the early return. Only release()
    // below hands it to the shape.
    std::unique_ptr<CEffect> chosen(effect);
    if (!chosen || RefuseBesideOtherEffects())
        return;
    // The old effects go before the new one is added: the rest of the dialog looks only at the 3D
    // effect at index 0, which must be the one just chosen.
    m_pShape->DeleteMotionScriptEffects();
    m_pShape->Delete3dEffects();
    m_pShape->Add3dEffect(chosen.release());
    m_paramList.HideEditors();
    FillParameterList();
    // The delay is longer, 1500 instead of 1000, only when both the version flag and the
    // whole-movie preview are on.
    StartPreviewTimer(m_bAboveVersion8 && m_bPreviewAll ? 1500 : 1000);
    UpdateDialogControls(this, false);
}

void C3DEffectDlg::OnChooseEffect(CEffect* effect) { ApplyChosenEffect(effect); }

// Needs no check for other effects as ApplyChosenEffect does, since nothing is added. The grid is
// emptied directly because there is no effect left to build parameters from.
void C3DEffectDlg::OnChooseNoEffect()
{
    m_pShape->DeleteMotionScriptEffects();
    m_pShape->Delete3dEffects();
    m_paramList.HideEditors();
    m_paramList.DeleteAllItems();
    m_paramList.Invalidate();
    StartPreviewTimer(m_bAboveVersion8 && m_bPreviewAll ? 1500 : 1000);
    UpdateDialogControls(this, false);
}

// Only records the new row and posts its id; the effect itself is replaced later, when OnCommand
// receives that id. m_nPrevSel keeps the old row so that a refusal there can go back to it.
void C3DEffectDlg::OnEffectSelChange()
{
    KillReplayTimer();
    m_paramList.KillEditTimer();
    const int row = platform::GetListSelection(List(m_hWnd));
    if (row < 0 || row >= RowCount())
        return;
    // What the grid holds belongs to the effect chosen before.
    GetCurrentEffect();
    m_nPrevSel = m_nCurSel;
    m_nCurSel = row;
    const auto id = platform::SendMessage(List(m_hWnd), platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(row), 0);
    PostMessage(platform::WM_COMMAND, static_cast<platform::WPARAM>(id), 0);
}

void C3DEffectDlg::OnPreviewAll()
{
    // The flag is taken from the check box itself, so it can't drift from what the user sees.
    m_bPreviewAll = static_cast<int>(
        platform::SendMessage(platform::GetDlgItem(m_hWnd, static_cast<int>(kPreviewAll)), platform::BM_GETCHECK, 0, 0));
    StartPreviewTimer(m_bAboveVersion8 && m_bPreviewAll ? 1500 : 1000);
}

void C3DEffectDlg::OnBuildPreview()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    // A call that arrives while a preview is being built is dropped, not queued. OnOK and OnCancel
    // test the same flag, so the dialog can't close under a running build.
    if (m_bBusy)
        return;
    m_bBusy = 1;
    {
        platform::WaitCursor wait;
        // The text still in an open cell editor must reach the grid first, or GetCurrentEffect
        // below would read the old value.
        m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
        // The grid's values go into the effect before the movie is built.
        if (m_pShape->Get3dEffectCount() == 0 || GetCurrentEffect()) {
            WriteBlankPreviewPage();
            if (m_bPreviewAll)
                PreviewWholeMovie();
            else
                PreviewShapeAlone(*m_pShape);
        }
    }
    m_bBusy = 0;
}

bool C3DEffectDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    // Tested before the loop because Rows() holds this id too, and choosing it must not go through
    // effect creation.
    if (id == kNoEffect) {
        OnChooseNoEffect();
        return true;
    }
    for (const platform::UINT row : Rows())
        if (row == id && id != kNoEffect) {
            OnChooseEffect(effects::Create3dEffectForKind(static_cast<int>(id)));
            return true;
        }
    // Only slots found when the dialog opened are accepted. For the third slot n is 2 and the id
    // 6016.
    for (int n = 0; n < 5; ++n)
        if (m_bUserEffectExists[n] && id == kFirstUserSlot + static_cast<platform::UINT>(n)) {
            OnChooseEffect(effects::Create3dEffectForKind(static_cast<int>(id)));
            return true;
        }
    if (id == kPreviewAll) {
        OnPreviewAll();
        return true;
    }
    if (id == IDC_3D_EXAMPLES)
        return true;
    return CEffectChooserFrame::OnCommand(wParam, lParam);
}

// Gives the object fresh clones, so m_savedEffects keeps owning its copies and can be cleared
// afterwards without touching what the object now holds.
void C3DEffectDlg::RestoreSavedEffects()
{
    m_pShape->Delete3dEffects();
    for (const auto& saved : m_savedEffects)
        if (CEffect* copy = saved->Clone())
            m_pShape->Add3dEffect(copy);
}

void C3DEffectDlg::OnOK()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    // Commit, then read: the editor's text goes into the grid, and GetCurrentEffect carries the
    // grid into the object's effect. The object already holds the chosen effect, so nothing else
    // has to be stored.
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    GetCurrentEffect();
    // The document pointer may be null in this dialog, unlike in the HTML5 one, whose constructor
    // takes a reference.
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    m_savedEffects.clear();
    EndDialog(platform::IDOK);
}

void C3DEffectDlg::OnCancel()
{
    KillReplayTimer();
    KillPreviewTimer();
    m_paramList.KillEditTimer();
    if (m_bBusy)
        return;
    RestoreSavedEffects();
    m_savedEffects.clear();
    EndDialog(platform::IDCANCEL);
}

// ---- The HTML5 3D effects ----

C3DHtml5EffectsDlg::C3DHtml5EffectsDlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc,
                                       int previewAll, int& dontShowAdvice, ui::CWnd* parent)
    : CEffectChooserFrame(IDD_3D_HTML5_EFFECTS, shape, host, mainWnd, &doc, previewAll, IDS_3D_HTML5_HELP, parent),
      m_bDontShowAdvice(dontShowAdvice)
{
    for (const int id : {static_cast<int>(kEnterKey), static_cast<int>(platform::IDOK),
                         static_cast<int>(platform::IDCANCEL), static_cast<int>(kExamples), static_cast<int>(kHelp),
                         static_cast<int>(kPreview), static_cast<int>(kPreviewAll)})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    SetControlInfo(kListId, RSZ_SIZE_Y);
    SetControlInfo(kGridId, RSZ_SIZE_X | RSZ_SIZE_Y);
    OnNotifyCode(kListId, platform::LBN_SELCHANGE, [this] { OnEffectSelChange(); });
}

C3DHtml5EffectsDlg::~C3DHtml5EffectsDlg()
{
    // The rows point into the catalogue.
    m_paramList.DeleteAllItems();
    m_pCurrentEffect = nullptr;
    // Comes last, once neither the grid nor m_pCurrentEffect refers to an entry. An effect
    // accepted with OK survives this because the object was given a clone.
    Doc().Delete3DHtml5Parameters();
}

bool C3DHtml5EffectsDlg::OnInitDialog()
{
    CEffectChooserFrame::OnInitDialog();
    m_effectList.SubclassDlgItem(IDC_3D_LIST, this);
    CreateGrid();
    if (m_toolTip.GetTipWindow()) {
        OnToolTipCreated();
        m_toolTip.AddTool(GetDlgItem(static_cast<int>(kPreviewAll)), "Preview Entire Movie");
    }
    // Only the object's first 3D effect counts, and only if it is of the HTML5 class; with any
    // other, the list opens on "No effect".
    const C3DHtml5Parameters* present = nullptr;
    if (m_pShape->Get3dEffectCount() > 0)
        present = dynamic_cast<const C3DHtml5Parameters*>(m_pShape->Get3dEffectAt(0));
    const platform::HWND list = List(m_hWnd);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    const std::string none = platform::LoadString(IDS_MS_NO_EFFECT);
    platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(none.c_str()));
    // A provisional -1 while a match is still being looked for. The loop replaces it with the
    // matching row, or the test after the loop sets it to 0.
    m_nCurSel = present ? -1 : 0;
    Doc().Load3DHtml5Effects();
    m_pCurrentEffect = nullptr;
    for (int i = 0; i < Doc().Get3DHtml5ParametersCount(); ++i) {
        C3DHtml5Parameters* entry = Doc().Get3DHtml5Parameters(i);
        // Skipped entries make catalogue indexes and list rows differ, which is why each row
        // carries the entry's pointer instead of relying on its position.
        if (!entry)
            continue;
        const std::string name = entry->GetDisplayName();
        const auto at = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(at),
                              reinterpret_cast<platform::LPARAM>(entry));
        // The object's values are copied into the catalogue entry with the same definition id, and
        // from here on the grid works on that entry. The object's own effect stays as it was until
        // OK.
        if (present && entry->GetDefinitionId() == present->GetDefinitionId()) {
            m_nCurSel = static_cast<int>(at);
            present->CopyNameValuesTo(*entry);
            entry->ReadLibraryDefinition(present);
            m_pCurrentEffect = entry;
        }
    }
    if (present && !m_pCurrentEffect)
        m_nCurSel = 0;  // an id no catalogue file has
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nCurSel), 0);
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    m_paramList.KillEditTimer();
    if (!m_bDontShowAdvice) {
        m_nInfoTimer = SetTimer(kInfoTimerId, kInfoDelayMs);
        if (!m_nInfoTimer)
            AdviceTimerRefused();
    }
    return true;
}

// Unlike C3DEffectDlg's version this doesn't read the grid; the methods here call ReadParameters
// themselves when they need its values.
CMotionScriptEffect* C3DHtml5EffectsDlg::GetCurrentEffect() { return m_pCurrentEffect; }

void C3DHtml5EffectsDlg::FillParameterList() { ShowLibraryEffect(m_pCurrentEffect); }

void C3DHtml5EffectsDlg::OnEffectSelChange()
{
    m_paramList.KillEditTimer();
    const platform::HWND list = List(m_hWnd);
    const int row = platform::GetListSelection(list);
    const int rows = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (row < 0 || row >= rows)
        return;
    m_nPrevSel = m_nCurSel;
    m_nCurSel = row;
    auto* entry = reinterpret_cast<C3DHtml5Parameters*>(
        platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(row), 0));
    // The "No effect" row was added without item data, so its entry is null and it can be chosen
    // beside transitions and rotations too.
    if (entry && (m_pShape->GetTransitionCount() > 0 || m_pShape->GetSpinRotateEffectCount() > 0)) {
        platform::AfxMessageBox(platform::LoadString(IDS_MS_NOT_WITH_TRANSITIONS), platform::MB_OK);
        m_nCurSel = m_nPrevSel;
        platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nCurSel), 0);
        return;
    }
    m_pCurrentEffect = entry;
    m_paramList.HideEditors();
    FillParameterList();
}

// Uses the last grid row both as the row and as the index of the parameter, so the two must be in
// the same order.
void C3DHtml5EffectsDlg::OnEditColorParameter()
{
    const int row = m_paramList.m_nLastRow;
    if (row < 0 || row >= m_paramList.GetItemCount())
        return;
    std::string value;
    m_paramList.GetItem(row)->GetValueString(value);
    editing::CBasicColorNoTransDlg chooser(ColorOfHexParameterText(value), m_pMainFrame, m_pMainWnd);
    if (chooser.DoModal() == platform::IDOK && m_pCurrentEffect) {
        // The new text goes into the grid item as well as the parameter. ReadParameters then takes
        // all values from the grid, and an unchanged item would bring the old colour back.
        const std::string text = HexColorParameterText(chooser.GetColor());
        if (effects::CParameter* parameter = m_pCurrentEffect->GetParameterAt(row))
            parameter->SetValueText(text);
        m_paramList.GetItem(row)->SetValueText(text);
        m_pCurrentEffect->ReadParameters(m_paramList);
    }
    RedrawParameterList();
}

void C3DHtml5EffectsDlg::OnPreview()
{
    m_paramList.KillEditTimer();
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    if (!m_pCurrentEffect)
        return;
    m_pCurrentEffect->ReadParameters(m_paramList);
    // The object's own effects step aside while the page is written.
    std::vector<CEffect*> kept;
    for (int i = 0; i < m_pShape->Get3dEffectCount(); ++i)
        kept.push_back(m_pShape->Get3dEffectAt(i));
    // Detaching must leave the effects alive, since the pointers in kept are put back below in the
    // same order.
    m_pShape->Detach3dEffects();
    // The clone stays owned here and is only lent to the shape. It has to be detached again before
    // this function ends and frees it, or the shape would keep a dangling pointer.
    std::unique_ptr<CEffect> clone(m_pCurrentEffect->Clone());
    if (clone)
        m_pShape->Add3dEffect(clone.get());
    const publish::PlayResult played = publish::PlayHtml5Page(Doc(), true);
    // Counts every attempt, including one that playing reports as failed.
    ++m_nPreviews;
    m_pShape->Detach3dEffects();
    for (CEffect* effect : kept)
        m_pShape->Add3dEffect(effect);
    if (!played.ok && !played.problem.empty())
        platform::AfxMessageBox(played.problem, platform::MB_OK);
}

bool C3DHtml5EffectsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case kPreview:
        OnPreview();
        return true;
    case kPreviewAll:
        m_bPreviewAll = !m_bPreviewAll;
        return true;
    case kExamples:
        return true;
    case ID_PARAM_ARRAY_CHANGED:
    case ID_PARAM_FONT_CHANGED:
        // Rows of these kinds tell nothing here.
        return true;
    case ID_PARAM_NUMBER_CHANGED:
    case ID_PARAM_TEXT_CHANGED:
    case ID_PARAM_BOOL_TRUE:
    case ID_PARAM_BOOL_FALSE:
    case ID_PARAM_CHOICE_CHANGED:
    case ID_PARAM_INTEGER_CHANGED:
        // Edits flow into the catalogue entry as soon as the grid reports them, then the rows are
        // drawn again. Without a last row or a chosen entry the message is taken and nothing
        // happens.
        if (m_paramList.m_nLastRow >= 0 && m_pCurrentEffect) {
            m_pCurrentEffect->ReadParameters(m_paramList);
            RedrawParameterList();
        }
        return true;
    default:
        break;
    }
    return CEffectChooserFrame::OnCommand(wParam, lParam);
}

void C3DHtml5EffectsDlg::OnOK()
{
    m_paramList.KillEditTimer();
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
    // Runs for "No effect" too, which is how that choice clears the object. The chosen entry
    // belongs to the catalogue, so it can still be read after this.
    m_pShape->Delete3dEffects();
    if (m_pCurrentEffect) {
        m_pCurrentEffect->ReadParameters(m_paramList);
        // The object gets a clone because the destructor deletes the catalogue's entries.
        if (CEffect* copy = m_pCurrentEffect->Clone())
            m_pShape->Add3dEffect(copy);
        Doc().SetModifiedFlag(1);
    }
    EndDialog(platform::IDOK);
}

// Nothing has to be restored, because edits went to catalogue entries and OnPreview had already
// put the object's effects back.
void C3DHtml5EffectsDlg::OnCancel()
{
    m_paramList.KillEditTimer();
    EndDialog(platform::IDCANCEL);
}

void C3DHtml5EffectsDlg::OnSize(platform::UINT type, int cx, int cy)
{
    // Nothing plays in the dialog: a resize only commits the grid's edit.
    CResizingDialog::OnSize(type, cx, cy);
    m_paramList.CommitEditIfActive(m_paramList.GetCurRow());
}

void C3DHtml5EffectsDlg::OnTimer(std::uintptr_t id)
{
    if (m_nInfoTimer && id == m_nInfoTimer) {
        // The timer is stopped and its id cleared before the advice opens. DoModal runs its own
        // message loop, and a timer still ticking every 500 ms could open a second box over the
        // first.
        KillTimer(m_nInfoTimer);
        m_nInfoTimer = 0;
        if (!m_bDontShowAdvice) {
            CInfoAskAgain advice(kAdviceCaption, kAdvice, this);
            advice.DoModal();
            // m_bDontShowAdvice is a reference to the caller's variable, so this writes the user's
            // answer straight back; that variable must outlive the dialog.
            m_bDontShowAdvice = advice.m_bDontShowAgain;
        }
    }
    CResizingDialog::OnTimer(id);
}
