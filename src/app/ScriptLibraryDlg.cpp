/*
 * Drives the script library window from tree selection to preview. A selection change is first
 * stored in the nodes; selected nodes then push their code, description and parameter set into the
 * dialog. SetScript starts a 200 ms timer whose message leads to OnRebuildPreview, which reads the
 * rows back into the file and has the file push its script again. That push restarts the timer, so
 * the preview follows the typing while a parameter set is present. Rows point into that set and
 * are dropped before it is rebuilt or replaced. OnOK takes the text to insert from the preview
 * control.
 */
#include "app/ScriptLibraryDlg.h"

#include <utility>

#include "app/ScriptLibrary.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "render/surface/DibSurface.h"
#include "scriptlibrary.h"
#include "timeline/FrameTreeCtrl.h"
#include "ui/Dc.h"

using platform::LPARAM;
using platform::LRESULT;
using platform::UINT;
using platform::WPARAM;

// ---- the nodes' part in the dialog

void CScriptLibraryFolder::ShowInDialog(CScriptLibraryDlg& dialog)
{
    // A selected folder empties the dialog and does not descend; an unselected one passes the call
    // on to its children. With several files selected each overwrites the one before, so the last
    // one visited stays shown.
    if (m_bSelected) {
        dialog.SetScript({}, {}, {});
        dialog.SetDescription({});
        dialog.SetParameters(nullptr);
        return;
    }
    for (const auto& child : m_Children)
        child->ShowInDialog(dialog);
}

void CScriptLibraryFile::ShowInDialog(CScriptLibraryDlg& dialog)
{
    if (!m_bSelected)
        return;
    LoadDetails();
    dialog.SetScript(m_Code, m_Placeholders, m_Values);
    dialog.SetDescription(m_Description);
    // The set keeps references to this file and to the dialog, so both must outlive it.
    dialog.SetParameters(std::make_unique<CScriptLibraryParameters>(*this, dialog));
}

void CScriptLibraryFile::PushScriptToDialog(CScriptLibraryDlg& dialog) const
{
    dialog.SetScript(m_Code, m_Placeholders, m_Values);
}

// ---- the parameter set

CScriptLibraryParameters::CScriptLibraryParameters(CScriptLibraryFile& file, CScriptLibraryDlg& dialog)
    : m_File(file),
      m_Dialog(dialog)
{}

void CScriptLibraryParameters::BuildParameters()
{
    m_Parameters.clear();
    for (int i = 0; i < m_File.GetParameterCount(); ++i) {
        auto parameter = std::make_unique<effects::CTextParm>();
        // Keys start at 1: parameter 0 of the file gets key 1, parameter 2 gets key 3.
        // ReadFromList relies on the same offset.
        parameter->SetLabelId(i + 1);
        std::string text;
        m_File.GetParameterDescription(i, text);
        parameter->SetName(text);
        m_File.GetParameterValue(i, text);
        parameter->SetValueText(text);
        m_Parameters.push_back(std::move(parameter));
    }
}

void CScriptLibraryParameters::ReadFromList(const CMotionScriptParmList& list) const
{
    // Without rows there is nothing to take over and the file keeps its values. A key that has no
    // row is skipped below to the same effect.
    if (list.GetItemCount() == 0)
        return;
    for (int i = 0; i < static_cast<int>(m_Parameters.size()); ++i) {
        if (!list.FindItemByKey(i + 1))
            continue;
        std::string text;
        list.GetValueStringByKey(i + 1, text);
        m_File.SetParameterValue(i, text);
    }
}

// ---- the tree

CScriptLibTreeCtrl::CScriptLibTreeCtrl() { m_Marker.LoadBitmap(kFrameMarkerBitmap); }

int CScriptLibTreeCtrl::PaintAfterLabel(ui::CDC& dc, ui::TreeHandle item, const platform::RECT& label)
{
    // A selected node keeps the marker beside it, also when the row's own
    // highlight is gone with the focus.
    if (item == GetRootItem())
        return 0;
    const auto* node = dynamic_cast<const CScriptLibraryTreeItem*>(GetItemObject(item));
    const CDibSurface* marker = ui::BitmapSurface(m_Marker);
    if (!node || !node->IsMarked() || !marker)
        return 0;
    // Centres the marker on the row, one pixel lower: label top 10, bottom 26 and a marker 12 high
    // give 10 + 2 + 1 = 13. The returned width counts 4 extra pixels, 2 of them the gap before the
    // marker.
    dc.DrawSurface(*marker, label.right + 2, label.top + (label.bottom - label.top - marker->GetHeight()) / 2 + 1);
    return marker->GetWidth() + 4;
}

// ---- the dialog

CScriptLibraryDlg::CScriptLibraryDlg(const std::vector<CScriptLibraryTreeItem*>& roots, ui::CWnd* parent)
    : CResizingDialog(IDD_SCRIPT_LIBRARY, parent),
      m_Roots(roots)
{
    SetControlInfo(platform::IDOK, RSZ_MOVE_X | RSZ_MOVE_Y);
    SetControlInfo(platform::IDCANCEL, RSZ_MOVE_X | RSZ_MOVE_Y);
    SetControlInfo(IDC_SL_TREE, RSZ_SIZE_Y);
    SetControlInfo(IDC_SL_DESCRIPTION, RSZ_SIZE_X);
    SetControlInfo(IDC_SL_PARAMETERS, RSZ_SIZE_X);
    SetControlInfo(IDC_SL_SCRIPT, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(IDC_SL_SEARCH_RESULTS, RSZ_SIZE_X);
    OnCommandId(IDC_SL_SEARCH, [this] { OnSearch(); });
}

// Members are destroyed in reverse order of declaration, so m_pParameters goes before
// m_listParameters. The list is emptied here, while the parameters still exist.
CScriptLibraryDlg::~CScriptLibraryDlg()
{
    // The rows point at the set's parameters.
    m_listParameters.DeleteAllItems();
}

bool CScriptLibraryDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    m_treeLibrary.SubclassDlgItem(IDC_SL_TREE, this);
    m_treeLibrary.m_bNoPropagation = 1;
    m_richScript.SubclassDlgItem(IDC_SL_SCRIPT, this);
    // The control from the resource only marks the place. Its rectangle is read before it is
    // destroyed and converted from screen to dialog coordinates; the real list takes over its id.
    const platform::HWND placeholder = platform::GetDlgItem(m_hWnd, IDC_SL_PARAMETERS);
    platform::RECT rect{};
    platform::GetWindowRect(placeholder, &rect);
    ScreenToClient(&rect);
    platform::DestroyWindow(placeholder);
    m_listParameters.Create(this, rect, IDC_SL_PARAMETERS);

    // The nodes remember their selection; showing it again shows no file.
    m_bRestoring = true;
    // Selection notices raised while m_bRestoring is set are ignored. Otherwise a half-restored
    // tree would be written back into the nodes.
    platform::TreeDeleteAllItems(m_treeLibrary.m_hWnd);
    const HTREEITEM root =
        m_treeLibrary.InsertItem(platform::LoadString(IDS_SCRIPT_LIBRARY_ROOT), 0, 0, nullptr, nullptr);
    for (CScriptLibraryTreeItem* node : m_Roots)
        node->InsertIntoTree(m_treeLibrary, root);
    m_treeLibrary.Expand(root);
    for (CScriptLibraryTreeItem* node : m_Roots)
        node->RestoreSelection(m_treeLibrary);
    m_bRestoring = false;
    RefreshParameterList();
    return true;
}

void CScriptLibraryDlg::SelectionChanged()
{
    if (m_bRestoring)
        return;
    // Every root takes in the new selection before the first one is shown. If nothing is selected,
    // no setter is called and the dialog keeps its content.
    for (CScriptLibraryTreeItem* node : m_Roots)
        node->UpdateSelection(m_treeLibrary);
    for (CScriptLibraryTreeItem* node : m_Roots)
        node->ShowInDialog(*this);
    m_treeLibrary.Invalidate();
}

void CScriptLibraryDlg::SetScript(const std::string& code, const std::vector<std::string>& placeholders,
                                  const std::vector<std::string>& values)
{
    m_strCode = code;
    m_astrPlaceholders = placeholders;
    m_astrValues = values;
    StartPreviewTimer(200);
}

void CScriptLibraryDlg::SetDescription(const std::string& text) { SetDlgItemText(IDC_SL_DESCRIPTION, text); }

void CScriptLibraryDlg::SetParameters(std::unique_ptr<CScriptLibraryParameters> parameters)
{
    // The rows go before the parameters they point at.
    m_listParameters.HideEditors();
    m_listParameters.DeleteAllItems();
    m_pParameters = std::move(parameters);
    RefreshParameterList();
    UpdateDialogControls(this, false);
}

void CScriptLibraryDlg::RefreshParameterList()
{
    if (!m_listParameters.m_hWnd)
        return;
    m_listParameters.KillEditTimer();
    // The rows go first, because BuildParameters destroys the parameters they point at.
    m_listParameters.DeleteAllItems();
    if (m_pParameters) {
        m_pParameters->BuildParameters();
        for (int i = 0; i < m_pParameters->GetCount(); ++i)
            if (auto row = m_pParameters->GetAt(i).CreatePropertyItem(m_hWnd))
                m_listParameters.AddItem(row.release());
        UpdateDialogControls(this, false);
    }
    m_listParameters.Invalidate();
}

void CScriptLibraryDlg::StartPreviewTimer(unsigned milliseconds)
{
    // One preview timer at a time: a new start replaces the running one and pushes the rebuild
    // back.
    StopPreviewTimer();
    m_nPreviewTimer = SetTimer(kPreviewTimer, milliseconds);
    if (!m_nPreviewTimer)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | platform::MB_ICONSTOP);
}

void CScriptLibraryDlg::StopPreviewTimer()
{
    if (m_nPreviewTimer)
        KillTimer(m_nPreviewTimer);
    m_nPreviewTimer = 0;
}

void CScriptLibraryDlg::StopTimers()
{
    StopPreviewTimer();
    m_listParameters.KillEditTimer();
}

void CScriptLibraryDlg::OnTimer(std::uintptr_t id)
{
    // Zero in m_nPreviewTimer means no timer, hence the extra test of id. Stopping it at once
    // makes it fire once per start; the rebuild is posted as a command and runs after this
    // handler.
    if (id == m_nPreviewTimer && id) {
        StopPreviewTimer();
        PostMessage(platform::WM_COMMAND, kRebuildPreview, 0);
    }
    CResizingDialog::OnTimer(id);
}

void CScriptLibraryDlg::OnRebuildPreview()
{
    StopTimers();
    if (!m_pParameters)
        return;
    // Typed values must reach the file first, because the file then pushes them into m_astrValues,
    // which the preview text is made from. The push also starts the next 200 ms wait; without a
    // parameter set the cycle ends above.
    m_pParameters->ReadFromList(m_listParameters);
    m_pParameters->GetFile().PushScriptToDialog(*this);
    m_richScript.SetRtf(ScriptPreviewRtf(m_strCode, m_astrPlaceholders, m_astrValues));
}

void CScriptLibraryDlg::OnParameterCommitted()
{
    if (!m_pParameters || m_listParameters.m_nLastRow == -1)
        return;
    m_pParameters->ReadFromList(m_listParameters);
    m_listParameters.HideEditorsAndRedraw();
}

void CScriptLibraryDlg::OnSearch()
{
    m_listParameters.KillEditTimer();
    MessageBox("not working yet", "", platform::MB_OK);
}

void CScriptLibraryDlg::OnOK()
{
    StopTimers();
    // Commits the editor still open before the rows are read; reading first would miss the value
    // being typed.
    m_listParameters.EndEdit();
    // The value committed last is kept for the next opening, though the
    // preview inserted is the one last rebuilt.
    if (m_pParameters)
        m_pParameters->ReadFromList(m_listParameters);
    m_richScript.GetText(m_strInsertText);
    EndDialog(platform::IDOK);
}

void CScriptLibraryDlg::OnCancel()
{
    // Values that a rebuild has already read into the file stay there; m_strInsertText is left
    // untouched.
    StopTimers();
    EndDialog(platform::IDCANCEL);
}

void CScriptLibraryDlg::CommitAndHideEditors()
{
    // Move and size messages can arrive before OnInitDialog has created the list.
    if (m_listParameters.m_hWnd)
        m_listParameters.EndEdit();
}

void CScriptLibraryDlg::OnSize(UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    CommitAndHideEditors();
}

void CScriptLibraryDlg::OnKickIdle() { UpdateDialogControls(this, false); }

bool CScriptLibraryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case kRebuildPreview:
        OnRebuildPreview();
        return true;
    case kParameterCommitted:
        OnParameterCommitted();
        return true;
    default:
        return CResizingDialog::OnCommand(wParam, lParam);
    }
}

bool CScriptLibraryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
    if (header && header->hwndFrom == m_treeLibrary.m_hWnd && header->code == platform::TVN_SELCHANGED) {
        SelectionChanged();
        return true;
    }
    return CResizingDialog::OnNotify(wParam, lParam, result);
}

LRESULT CScriptLibraryDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == platform::WM_CLOSE)
        StopTimers();
    const LRESULT result = CResizingDialog::WindowProc(message, wParam, lParam);
    if (message == platform::WM_MOVE)
        CommitAndHideEditors();
    return result;
}
