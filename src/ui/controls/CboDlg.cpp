/*
 * Wraps one combo box in a small dialog and turns its notifications into two virtual calls for a
 * subclass. OnCommand keeps a flag that a selection change sets, so OnPickEnded can tell a new
 * pick from a repeat of the old one. Entries carry a raw pointer as item data, which the lookups
 * hand back without owning it.
 */
#include "ui/controls/CboDlg.h"

#include "navigation.h"
#include "platform/ui/Window.h"

using namespace platform;

CCboDlgBase::CCboDlgBase(ui::CWnd* parent) : CDialog(IDD_CELL_PICKER, parent) {}

bool CCboDlgBase::CreatePicker(ui::CWnd* parent) { return Create(IDD_CELL_PICKER, parent); }

void CCboDlgBase::DoDataExchange(ui::CDataExchange* dx) { ui::DDX_Control(dx, IDC_CELL_PICKER_CHOICE, m_cboChoice); }

bool CCboDlgBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    return true;
}

void CCboDlgBase::SetCurSelAndRepaint(int index)
{
    m_cboChoice.SetCurSel(index);
    m_cboChoice.Invalidate(false);
}

int CCboDlgBase::AddItem(const std::string& text, void* data)
{
    const int index = m_cboChoice.AddString(text);
    if (index >= 0)
        m_cboChoice.SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(data));
    return index;
}

void* CCboDlgBase::DataAt(int index) const
{
    // The range test also absorbs -1, which GetCurSel gives with no selection and m_nInitialSel
    // holds by default.
    if (!m_cboChoice.m_hWnd || index < 0 || index >= m_cboChoice.GetCount())
        return nullptr;
    return reinterpret_cast<void*>(m_cboChoice.SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

void* CCboDlgBase::GetSelectedData() const { return m_cboChoice.m_hWnd ? DataAt(m_cboChoice.GetCurSel()) : nullptr; }

void* CCboDlgBase::GetInitialData() const { return DataAt(m_nInitialSel); }

bool CCboDlgBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_CELL_PICKER_CHOICE) {
        switch (HIWORD(wParam)) {
        case CBN_DROPDOWN:
            m_bChangedSinceDrop = false;
            return true;
        case CBN_SELCHANGE:
            m_bChangedSinceDrop = true;
            OnChoiceMade();
            return true;
        case CBN_SELENDOK:
            OnPickEnded(m_bChangedSinceDrop);
            // Cleared here too, so a later pick without a fresh drop-down does not inherit this
            // change.
            m_bChangedSinceDrop = false;
            return true;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CCboDlgBase::OnSize(UINT type, int cx, int cy)
{
    // Leaving before the stored size changes keeps a minimize from shrinking the combo.
    if (type == SIZE_MINIMIZED)
        return;
    // The combo follows the dialog's edges from the second size on.
    if (m_nLastWidth != 0 && m_cboChoice.m_hWnd) {
        // Only the far edges move: a width going from 80 to 100 adds 20 to r.right and leaves
        // r.left alone.
        RECT r = GetWindowRectInParent(m_cboChoice.m_hWnd);
        r.right += cx - m_nLastWidth;
        r.bottom += cy - m_nLastHeight;
        m_cboChoice.MoveWindow(r);
    }
    m_nLastWidth = cx;
    m_nLastHeight = cy;
    CDialog::OnSize(type, cx, cy);
}
