/*
 * Edits the ordered effects of one shape through copies. Opening clones the shape's effects twice,
 * into a working list and a saved list; the list box shows the working list row for row, and the
 * grid shows the parameters of the effect at m_nCurSel. The grid's values belong to that effect,
 * so they are read back before m_nCurSel moves, and the grid is emptied before the next effect is
 * looked up. Previews and OK give the shape clones of the working list, and Cancel gives it clones
 * of the saved one.
 */
#include "app/dialogs/EffectListChooser.h"

#include <algorithm>
#include <utility>

#include "document/ZevDoc.h"
#include "effectdialogs.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

CEffectListChooser::CEffectListChooser(platform::UINT templateId, CShapeParent& shape, CEditingHost* host,
                                       ui::CWnd* mainWnd, CZevDoc* doc, int previewAll, int helpPage,
                                       ui::CWnd* parent)
    : CEffectChooserFrame(templateId, shape, host, mainWnd, doc, previewAll, helpPage, parent)
{
    // The update handlers look at m_nCurSel and the row count, so code that changes either has to
    // call UpdateDialogControls afterwards. With three rows, Down is on for row 1 (1 < 2) and off
    // for row 2.
    OnNotifyCode(kListId, platform::LBN_SELCHANGE, [this] { OnEffectSelChange(); });
    OnUpdateId(kDelete, [this](ui::CCmdUI* cmd) { cmd->Enable(m_nCurSel != -1); });
    OnUpdateId(kUp, [this](ui::CCmdUI* cmd) { cmd->Enable(m_nCurSel > 0); });
    OnUpdateId(kDown, [this](ui::CCmdUI* cmd) {
        const int rows = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId),
                                                                platform::LB_GETCOUNT, 0, 0));
        cmd->Enable(m_nCurSel != -1 && m_nCurSel < rows - 1);
    });
}

// The working and saved effects go with the dialog. The shape was given clones, so it is not left
// pointing at them.
CEffectListChooser::~CEffectListChooser() = default;

// Gives null for an index out of range and also for an effect of another class, so callers have to
// test the result even for a valid row.
CMotionScriptEffect* CEffectListChooser::GetEffectAt(int index) const
{
    if (index < 0 || index >= GetEffectCount())
        return nullptr;
    return dynamic_cast<CMotionScriptEffect*>(m_workingEffects[static_cast<size_t>(index)].get());
}

// Takes ownership of the effect; the caller must not delete it.
void CEffectListChooser::AddWorkingEffect(CEffect* effect) { m_workingEffects.emplace_back(effect); }

// Erasing destroys the effect. Grid rows that point at its parameters must be gone before this, as
// OnDeleteEffect sees to.
void CEffectListChooser::RemoveEffectAt(int index)
{
    if (index >= 0 && index < GetEffectCount())
        m_workingEffects.erase(m_workingEffects.begin() + index);
}

// Only the owning pointers change places: the effects stay where they are in memory, so pointers
// held by the grid and the list box stay valid. An index out of range changes nothing.
void CEffectListChooser::SwapEffects(int i, int j)
{
    if (i >= 0 && j >= 0 && i < GetEffectCount() && j < GetEffectCount())
        std::swap(m_workingEffects[static_cast<size_t>(i)], m_workingEffects[static_cast<size_t>(j)]);
}

bool CEffectListChooser::OnInitDialog()
{
    CEffectChooserFrame::OnInitDialog();
    CreateGrid();
    for (const auto& [id, glyph] : {std::pair{kAdd, ui::Glyph::Add}, std::pair{kDelete, ui::Glyph::Delete},
                                    std::pair{kUp, ui::Glyph::Up}, std::pair{kDown, ui::Glyph::Down}})
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, static_cast<int>(id)), glyph);
    // The list box uses the font's handle without owning it, so the font is a member and lives as
    // long as the dialog.
    if (ui::CreateListFont(m_listFont))
        platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::WM_SETFONT,
                              reinterpret_cast<platform::WPARAM>(m_listFont.GetSafeHandle()), 1);
    if (m_toolTip.GetTipWindow()) {
        m_toolTip.AddTool(GetDlgItem(kAdd), platform::LoadString(IDS_ADD_ACTION_TIP));
        m_toolTip.AddTool(GetDlgItem(kDelete), platform::LoadString(IDS_DELETE_ACTION_TIP));
        m_toolTip.AddTool(GetDlgItem(kUp), platform::LoadString(IDS_MOVE_ACTION_UP_TIP));
        m_toolTip.AddTool(GetDlgItem(kDown), platform::LoadString(IDS_MOVE_ACTION_DOWN_TIP));
    }
    if (ShapeEffectCount() > 0)
        m_nCurSel = 0;
    // Two separate clones are needed: edits change the working one, and the saved one must still
    // hold the values from the opening when Cancel asks for them.
    for (int i = 0; i < ShapeEffectCount(); ++i)
        if (const CEffect* effect = ShapeEffectAt(i)) {
            m_savedEffects.emplace_back(effect->Clone());
            m_workingEffects.emplace_back(effect->Clone());
        }
    RefillEffectList();
    SelectRow(m_nCurSel);
    m_nPrevSel = m_nCurSel;
    FillParameterList();
    // Posted, so the dialog finishes opening before the first preview is built.
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    return true;
}

// Row n must be m_workingEffects[n], as the row number is used as the index everywhere else.
// Emptying the list box also drops its selection, so callers follow this with SelectRow.
void CEffectListChooser::RefillEffectList()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    for (const auto& effect : m_workingEffects) {
        const std::string name = effect->GetDisplayName();
        const auto row =
            platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        // The row carries a plain pointer that owns nothing; the list box has to be refilled once
        // an effect is destroyed.
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(row),
                              reinterpret_cast<platform::LPARAM>(effect.get()));
    }
    UpdateDialogControls(this, false);
}

// A row of -1 clears the selection. Selecting by message raises no LBN_SELCHANGE, so callers fill
// the grid themselves.
void CEffectListChooser::SelectRow(int row)
{
    platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::LB_SETCURSEL,
                          static_cast<platform::WPARAM>(row), 0);
}

// More than a lookup: when the grid has rows, their values are read into the effect. Callers use
// it for that alone, to keep edits before they move the selection or the effects. An empty grid is
// not read.
CMotionScriptEffect* CEffectListChooser::GetCurrentEffect()
{
    const int rows =
        static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, kListId), platform::LB_GETCOUNT, 0, 0));
    if (m_nCurSel < 0 || m_nCurSel >= rows)
        return nullptr;
    CMotionScriptEffect* effect = GetEffectAt(m_nCurSel);
    if (effect && Grid().GetItemCount() > 0)
        effect->ReadParameters(Grid());
    return effect;
}

void CEffectListChooser::BuildEffectParameters(CMotionScriptEffect& effect)
{
    effect.RemoveAllParameters();
    effect.BuildParameters();
}

void CEffectListChooser::FillParameterList()
{
    Grid().KillEditTimer();
    // The rows must go before GetCurrentEffect is called. Otherwise it would read the former
    // effect's values into the one now selected.
    Grid().DeleteAllItems();
    if (CMotionScriptEffect* effect = GetCurrentEffect()) {
        // The parameters are rebuilt while no grid row points at them, and the rows are then made
        // from the new ones.
        BuildEffectParameters(*effect);
        Grid().ShowParameters(*effect, m_hWnd);
    }
    Grid().Invalidate();
    UpdateDialogControls(this, false);
}

// Replaces all of the shape's effects. It hands over clones, so the list passed in stays the
// chooser's own and can be given again at the next preview. An effect that yields no clone is left
// out.
void CEffectListChooser::GiveShape(const std::vector<std::unique_ptr<CEffect>>& effects)
{
    DeleteShapeEffects();
    for (const auto& effect : effects)
        if (CEffect* copy = effect->Clone())
            AddShapeEffect(copy);
}

void CEffectListChooser::OnBuildPreview()
{
    KillReplayTimer();
    Grid().KillEditTimer();
    // Building may take a while, and a second build must not start inside the first. OnOK and
    // OnCancel look at the same mark and do nothing while it is set.
    if (m_bBusy)
        return;
    m_bBusy = 1;
    {
        platform::WaitCursor wait;
        // An open edit is committed first. The shape must have the working effects before
        // PreviewList runs, as the preview is made from the shape.
        Grid().CommitEditIfActive(Grid().GetCurRow());
        WriteBlankPreviewPage();
        GiveShape(m_workingEffects);
        PreviewList();
    }
    m_bBusy = 0;
}

// Takes ownership of `effect`, which must not be null. A refused effect is deleted here and the
// selection goes back to m_nPrevSel.
void CEffectListChooser::AddEffect(CEffect* effect)
{
    if (RefusesNewEffect(*effect)) {
        delete effect;
        m_nCurSel = m_nPrevSel;
        SelectRow(m_nCurSel);
        return;
    }
    GetCurrentEffect();  // the grid's values stay with the effect chosen before
    m_workingEffects.emplace_back(effect);
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    const std::string name = effect->GetDisplayName();
    const auto row =
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    // LB_ADDSTRING gives a negative result on failure, and no row is then current. Otherwise the
    // new row is the last, matching the place of the new effect in m_workingEffects.
    m_nCurSel = row < 0 ? -1 : static_cast<int>(row);
    if (m_nCurSel >= 0)
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(row),
                              reinterpret_cast<platform::LPARAM>(effect));
    SelectRow(m_nCurSel);
    Grid().HideEditors();
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    UpdateDialogControls(this, false);
}

void CEffectListChooser::OnDeleteEffect()
{
    if (m_nCurSel == -1 || m_workingEffects.empty())
        return;
    Grid().CommitEditIfActive(Grid().GetCurRow());
    // The rows point at the effect's parameters.
    Grid().HideEditors();
    // With the grid empty, the GetCurrentEffect inside FillParameterList reads nothing, so the
    // deleted effect's values cannot reach its neighbour.
    Grid().DeleteAllItems();
    RemoveEffectAt(m_nCurSel);
    // The count passed is the one after the removal. An empty list gives -1, which also turns the
    // Delete, Up and Down buttons off.
    m_nCurSel = m_workingEffects.empty() ? -1 : RowAfterDelete(m_nCurSel, GetEffectCount());
    RefillEffectList();
    SelectRow(m_nCurSel);
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

// The grid is read before the swap, because GetCurrentEffect finds the effect by m_nCurSel and
// would afterwards give the values to the wrong one. Moving row 2 swaps entries 2 and 1 and leaves
// row 1 selected, so the selection stays with the moved effect.
void CEffectListChooser::OnMoveEffectUp()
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

void CEffectListChooser::OnMoveEffectDown()
{
    // The last row cannot go further down: with three effects, row 1 becomes row 2, and row 2
    // stops here.
    if (m_nCurSel == -1 || m_nCurSel >= GetEffectCount() - 1)
        return;
    // Read before the swap, for the same reason as when moving up.
    GetCurrentEffect();
    SwapEffects(m_nCurSel, m_nCurSel + 1);
    RefillEffectList();
    m_nCurSel = std::min(m_nCurSel + 1, GetEffectCount() - 1);
    SelectRow(m_nCurSel);
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
}

void CEffectListChooser::OnEffectSelChange()
{
    KillReplayTimer();
    Grid().KillEditTimer();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, kListId);
    const int row = platform::GetListSelection(list);
    const int rows = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (row < 0 || row >= rows)
        return;
    // What the grid holds belongs to the effect chosen before.
    GetCurrentEffect();
    // Set only after the grid was read into the former effect. m_nPrevSel keeps the row to return
    // to if AddEffect refuses an effect.
    m_nPrevSel = m_nCurSel;
    m_nCurSel = row;
    if (!platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(row), 0))
        return;
    Grid().HideEditors();
    FillParameterList();
    PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
    UpdateDialogControls(this, false);
}

bool CEffectListChooser::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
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
    // Answered here, so the base class's OnPreviewAll is not reached by this command.
    case kPreviewAll:
        return true;
    default:
        break;
    }
    return CEffectChooserFrame::OnCommand(wParam, lParam);
}

void CEffectListChooser::OnOK()
{
    KillReplayTimer();
    Grid().KillEditTimer();
    if (m_bBusy)
        return;
    // The order counts: the open edit goes into the grid, the grid into the effect, and only then
    // are the effects cloned onto the shape. An edit still being typed is therefore part of what
    // OK keeps.
    Grid().CommitEditIfActive(Grid().GetCurRow());
    GetCurrentEffect();
    GiveShape(m_workingEffects);
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CEffectListChooser::OnCancel()
{
    KillReplayTimer();
    Grid().KillEditTimer();
    if (m_bBusy)
        return;
    // Previews have already put working effects on the shape, so closing is not enough: the
    // effects it had at the start are put back. The document is not marked as modified here.
    GiveShape(m_savedEffects);
    EndDialog(platform::IDCANCEL);
}
