/*
 * Lets the user search and replace in a CCrystalEditView through two modal dialogs. Each takes its
 * first search text from the view's selection or last search, and DoDataExchange moves the values
 * between controls and members. The buttons read the controls with UpdateData, then hand the text
 * and flags to the view, which does the searching and editing. The view also keeps the last text
 * and flags, so a later repeat there continues the search begun here.
 */
#include "ui/controls/CrystalFindDlgs.h"

#include "editorkit.h"
#include "platform/Messages.h"
#include <cctype>

#include "platform/ui/Controls.h"
#include "ui/controls/CrystalTextView.h"

namespace ui {

void ReportTextNotFound(const std::string& what)
{
    platform::MessageBox("Cannot find the string '" + what + "'.", "", platform::MB_OK | platform::MB_ICONINFORMATION);
}

namespace {

// The selection, when it is part of one line, is what the user looks for.
std::string SeedText(const CCrystalEditView* view)
{
    const std::string selected = view->GetSelectedText();
    // FindText refuses a text with a line end in it, so a selection over several lines could never
    // be found and the last search text is taken instead.
    if (!selected.empty() && selected.find_first_of("\r\n") == std::string::npos)
        return selected;
    return view->m_strLastFindWhat;
}

}  // namespace

CFindTextDlg::CFindTextDlg(CCrystalEditView* view) : CDialog(IDD_EDIT_FIND, view), m_pView(view)
{
    m_sText = SeedText(view);
    const unsigned flags = view->m_dwLastSearchFlags;
    m_bMatchCase = (flags & CCrystalTextView::FIND_MATCH_CASE) != 0;
    m_bWholeWord = (flags & CCrystalTextView::FIND_WHOLE_WORD) != 0;
    m_bDirectionUp = (flags & CCrystalTextView::FIND_DIRECTION_UP) != 0;
}

bool CFindTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // DoDataExchange only reads the direction back, so the button that starts out checked is set
    // here.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, m_bDirectionUp ? IDC_EDIT_DIRECTION_UP : IDC_EDIT_DIRECTION_DOWN),
                          platform::BM_SETCHECK, 1);
    const HWND edit = platform::GetDlgItem(m_hWnd, IDC_EDIT_FIND_TEXT);
    platform::SetFocus(edit);
    // The range 0 to -1 selects the whole text, so typing replaces the seed at once.
    platform::SendMessage(edit, platform::EM_SETSEL, 0, static_cast<LPARAM>(-1));
    // By the MFC convention, false says that the focus has already been placed.
    return false;
}

void CFindTextDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_EDIT_FIND_TEXT, m_sText);
    DDX_Check(dx, IDC_EDIT_MATCH_CASE, m_bMatchCase);
    DDX_Check(dx, IDC_EDIT_WHOLE_WORD, m_bWholeWord);
    if (dx->m_bSaveAndValidate)
        m_bDirectionUp = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_EDIT_DIRECTION_UP), platform::BM_GETCHECK) ? 1 : 0;
}

void CFindTextDlg::OnOK()
{
    if (!UpdateData(true) || m_sText.empty())
        return;
    const unsigned flags = (m_bMatchCase ? CCrystalTextView::FIND_MATCH_CASE : 0) |
                           (m_bWholeWord ? CCrystalTextView::FIND_WHOLE_WORD : 0) |
                           (m_bDirectionUp ? CCrystalTextView::FIND_DIRECTION_UP : 0);
    // FindAndSelect stores the text and flags in the view even when it finds nothing. After a
    // failure the dialog stays open so that the text can be changed.
    if (!m_pView->FindAndSelect(m_sText, flags)) {
        ReportTextNotFound(m_sText);
        return;
    }
    EndDialog(IDOK);
}

CEditReplaceDlg::CEditReplaceDlg(CCrystalEditView* view) : CDialog(IDD_EDIT_REPLACE, view), m_pView(view)
{
    m_sText = SeedText(view);
    m_bMatchCase = (view->m_dwLastSearchFlags & CCrystalTextView::FIND_MATCH_CASE) != 0;
    m_bWholeWord = (view->m_dwLastSearchFlags & CCrystalTextView::FIND_WHOLE_WORD) != 0;
    // Skip and Replace leave the dialog open; Replace All closes it once it has replaced
    // something.
    OnCommandId(IDC_EDIT_SKIP, [this] { OnSkip(); });
    OnCommandId(IDC_EDIT_REPLACE, [this] { OnReplace(); });
    OnCommandId(IDC_EDIT_REPLACE_ALL, [this] { OnReplaceAll(); });
}

bool CEditReplaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const HWND edit = platform::GetDlgItem(m_hWnd, IDC_EDIT_FIND_TEXT);
    platform::SetFocus(edit);
    platform::SendMessage(edit, platform::EM_SETSEL, 0, static_cast<LPARAM>(-1));
    return false;
}

void CEditReplaceDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_EDIT_FIND_TEXT, m_sText);
    DDX_Text(dx, IDC_EDIT_REPLACE_TEXT, m_sNewText);
    DDX_Check(dx, IDC_EDIT_MATCH_CASE, m_bMatchCase);
    DDX_Check(dx, IDC_EDIT_WHOLE_WORD, m_bWholeWord);
}

unsigned CEditReplaceDlg::Flags() const
{
    // There is no direction flag here, so replacing searches forwards.
    return (m_bMatchCase ? CCrystalTextView::FIND_MATCH_CASE : 0) | (m_bWholeWord ? CCrystalTextView::FIND_WHOLE_WORD : 0);
}

void CEditReplaceDlg::OnSkip()
{
    if (!UpdateData(true) || m_sText.empty())
        return;
    if (!m_pView->FindAndSelect(m_sText, Flags()))
        ReportTextNotFound(m_sText);
}

void CEditReplaceDlg::OnReplace()
{
    if (!UpdateData(true) || m_sText.empty())
        return;
    // The match found last is replaced, then the next one is selected.
    const std::string selected = m_pView->GetSelectedText();
    const bool matchCase = m_bMatchCase != 0;
    // Only a selection that equals the search text is replaced. With match case off, a selected
    // "Cat" passes for "cat"; when something else or nothing is selected, the button just finds
    // the next match.
    auto same = [&](const std::string& a, const std::string& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (matchCase ? a[i] != b[i] : std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    if (same(selected, m_sText))
        m_pView->ReplaceSelection(m_sNewText, CCrystalTextBuffer::kReplace);
    // ReplaceSelection leaves the caret behind the new text, so the search goes on from there and
    // does not begin inside the replacement.
    if (!m_pView->FindAndSelect(m_sText, Flags()))
        ReportTextNotFound(m_sText);
}

void CEditReplaceDlg::OnReplaceAll()
{
    if (!UpdateData(true) || m_sText.empty())
        return;
    // ReplaceAll searches with FindText, which records nothing, so the text and flags for a later
    // repeat are stored here.
    m_pView->m_strLastFindWhat = m_sText;
    m_pView->m_dwLastSearchFlags = Flags();
    if (m_pView->ReplaceAll(m_sText, m_sNewText, Flags()) == 0)
        ReportTextNotFound(m_sText);
    else
        EndDialog(IDOK);
}

}  // namespace ui
