/*
 * Turns a group of radio buttons into one index, m_nOption, which callers set before the dialog
 * opens and read after it closes. The help button leads to a context help page and also carries a
 * tool tip.
 */
#include "ui/dialogs/AddClipartOptionsDlg.h"

#include <iterator>

#include "addoptions.h"
#include "platform/Resources.h"
#include "resource.h"
#include "ui/UiHost.h"

namespace {

// The position of an id is its value in m_nOption, so another order here changes what callers
// read.
constexpr int kOptionIds[] = {IDC_ADD_CURRENT_FRAME, IDC_ADD_ALL_FRAMES, IDC_ADD_TO_LAST, IDC_ADD_TO_NEXT_LABEL,
                              IDC_ADD_TO_SCENE_END};
constexpr int kAddToCanvasHelpPage = 883;

}  // namespace

CAddClipartOptionsDlg::CAddClipartOptionsDlg(int templateId, std::string title, ui::CWnd* parent)
    : CDialog(static_cast<platform::UINT>(templateId), parent), m_strTitle(std::move(title))
{
    OnCommandId(IDC_ADD_OPTIONS_HELP, [] { ui::UiHost().ShowContextHelp(kAddToCanvasHelpPage); });
}

void CAddClipartOptionsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The radio buttons as one index; on the way back the first checked one
    // wins, and none checked keeps the index.
    for (int i = 0; i < static_cast<int>(std::size(kOptionIds)); ++i) {
        int checked = m_nOption == i ? 1 : 0;
        ui::DDX_Check(dx, kOptionIds[i], checked);
        if (dx->m_bSaveAndValidate && checked) {
            m_nOption = i;
            break;
        }
    }
}

bool CAddClipartOptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // An empty title leaves the caption the template brings.
    if (!m_strTitle.empty())
        SetWindowText(m_strTitle);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_ADD_OPTIONS_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CAddClipartOptionsDlg::PreTranslateMessage(platform::MSG* msg)
{
    // A tool tip notices the mouse only through relayed messages, so this comes before the base
    // class can consume them.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}
