/*
 * Runs the dialogs of a SWF import: the choice between object and editable import with the options
 * of each, the folder for the imported file, and a report window with a progress bar. Option
 * dialogs work on copies of the values, which are taken back only on OK. The report window is fed
 * by the running import through SetProgress, AddMissingElement and Pump. It shares a flag with the
 * importer through m_pKeepGoing, which may be null and is cleared to ask the import to stop.
 */
#include "ui/dialogs/ImportSwfDialogs.h"

#include "platform/Resources.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FolderChoosers.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

constexpr int kImportSwfHelpPage = 4496;
// The progress bar's range and position messages.
constexpr platform::UINT kSetRange32 = 0x0406, kSetPosition = 0x0402;

void SetChecked(ui::CWnd& dialog, int id, bool on)
{
    platform::SendMessage(platform::GetDlgItem(dialog.m_hWnd, id), platform::BM_SETCHECK, on ? 1 : 0);
}

bool IsChecked(const ui::CWnd& dialog, int id)
{
    // Any state other than unchecked counts as checked.
    return platform::SendMessage(platform::GetDlgItem(dialog.m_hWnd, id), platform::BM_GETCHECK) != 0;
}

void Enable(ui::CWnd& dialog, int id, bool on) { platform::EnableWindow(platform::GetDlgItem(dialog.m_hWnd, id), on); }

}  // namespace

// --- import mode

CImportSwfWarningsDlg::CImportSwfWarningsDlg(int importMode, int useSwfSize, int objectOption1, int objectOption2,
                                             int objectOption3, ui::CWnd* parent)
    : CDialog(IDD_IMPORT_SWF, parent), m_nImportMode(importMode), m_bUseSwfSize(useSwfSize),
      m_nObjectOption1(objectOption1), m_nObjectOption2(objectOption2), m_nObjectOption3(objectOption3)
{
    OnCommandId(IDC_IMPORT_AS_OBJECT, [this] { SetMode(0); });
    OnCommandId(IDC_IMPORT_AS_EDITABLE, [this] { SetMode(1); });
    OnCommandId(IDC_IMPORT_SWF_HELP, [] { ui::UiHost().ShowContextHelp(kImportSwfHelpPage); });
    // The dialog gets the current value and the member changes only on OK, so Cancel leaves the
    // earlier choice.
    OnCommandId(IDC_EDITABLE_OPTIONS, [this] {
        CEditableSwfOptionsDlg options(m_bUseSwfSize, this);
        if (options.DoModal() == ui::IDOK)
            m_bUseSwfSize = options.m_bUseSwfSize;
    });
    OnCommandId(IDC_OBJECT_OPTIONS, [this] {
        CSwfObjectOptions options(m_nObjectOption1, m_nObjectOption2, m_nObjectOption3, this);
        if (options.DoModal() == ui::IDOK) {
            // The three numbered options stand, in this order, for the labelled key frames flag,
            // the override labels flag and the frame mapping index of CSwfObjectOptions.
            m_nObjectOption1 = options.m_bLabelledKeyFrames;
            m_nObjectOption2 = options.m_bOverrideLabels;
            m_nObjectOption3 = options.m_nFrameMapping;
        }
    });
}

bool CImportSwfWarningsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_IMPORT_SWF_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    // Any mode other than 1 falls back to object import, so one of the two buttons is always
    // marked. This must follow the base call because SetMode works on the controls.
    SetMode(m_nImportMode == 1 ? 1 : 0);
    return true;
}

bool CImportSwfWarningsDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CImportSwfWarningsDlg::SetMode(int mode)
{
    m_nImportMode = mode;
    SetChecked(*this, IDC_IMPORT_AS_OBJECT, mode == 0);
    SetChecked(*this, IDC_IMPORT_AS_EDITABLE, mode == 1);
    // Each mode's options only while it is chosen.
    Enable(*this, IDC_OBJECT_OPTIONS, mode == 0);
    Enable(*this, IDC_EDITABLE_OPTIONS, mode == 1);
}

void CImportSwfWarningsDlg::OnOK()
{
    // The buttons are read once more, so the result matches what is on screen when the dialog
    // closes.
    m_nImportMode = IsChecked(*this, IDC_IMPORT_AS_EDITABLE) ? 1 : 0;
    CDialog::OnOK();
}

// --- folder

CImportedSwfFolder::CImportedSwfFolder(const std::string& folder, ui::CWnd* parent)
    : CImportedSwfFolder(IDD_IMPORTED_SWF_FOLDER, folder, parent)
{
}

// Takes the template as a parameter so that another dialog with the same folder controls can reuse
// the browse button and the exchange.
CImportedSwfFolder::CImportedSwfFolder(unsigned templateId, const std::string& folder, ui::CWnd* parent)
    : CDialog(templateId, parent), m_strFolder(folder)
{
    OnCommandId(IDC_SWF_FOLDER_BROWSE, [this] {
        // The box is read first so that the browser opens at a folder the user has just typed. If
        // the browser is cancelled, the box keeps that text.
        m_strFolder = GetDlgItemText(IDC_SWF_FOLDER);
        const std::string title = platform::LoadString(IDS_SELECT_FOLDER);
        // The title serves as both caption and heading; CPathDialog copies the texts it is given.
        CPathDialog chooser(title.c_str(), title.c_str(), m_strFolder.c_str(), this);
        if (chooser.DoModal() == ui::IDOK) {
            m_strFolder = chooser.GetPathName();
            SetDlgItemText(IDC_SWF_FOLDER, m_strFolder);
        }
    });
}

std::string CImportedSwfFolder::FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    // Cuts at the last slash of either kind: "/swf/a.swf" gives "/swf", and a name without a slash
    // gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool CImportedSwfFolder::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_SWF_FOLDER_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CImportedSwfFolder::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CImportedSwfFolder::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_SWF_FOLDER, m_strFolder);
}

// --- report

CSwfImportProgressDlg::CSwfImportProgressDlg(int range, bool* keepGoing, ui::CWnd* parent)
    : CDialog(IDD_SWF_IMPORT_REPORT, parent), m_nRange(range), m_pKeepGoing(keepGoing), m_pOwner(parent)
{
    // The template names the bar's class.
    ui::CProgressCtrlExx::RegisterClass();
}

bool CSwfImportProgressDlg::Create(ui::CWnd* parent)
{
    // The parent given here replaces the one from the constructor, as OnCancel later posts its
    // close command to this window.
    m_pOwner = parent;
    if (!CDialog::Create(IDD_SWF_IMPORT_REPORT, parent))
        return false;
    ShowWindow(platform::SW_SHOW);
    // Paints at once, since a busy import may not get round to handling paint messages for a
    // while.
    UpdateWindow();
    return true;
}

bool CSwfImportProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Progress.SubclassDlgItem(IDC_IMPORT_PROGRESS, this);
    // Positions given to SetProgress are on the scale 0 to m_nRange.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_IMPORT_PROGRESS), kSetRange32, 0,
                          m_nRange);
    SetDlgItemText(IDC_IMPORT_STATUS, platform::LoadString(IDS_IMPORTING));
    CenterWindow();
    return true;
}

void CSwfImportProgressDlg::SetProgress(int position)
{
    m_nPosition = position;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_IMPORT_PROGRESS), kSetPosition,
                          static_cast<platform::WPARAM>(position));
}

void CSwfImportProgressDlg::AddMissingElement(const std::string& text)
{
    // Sent rather than posted, so the text pointer is used while the string still exists.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MISSING_ELEMENTS), platform::LB_ADDSTRING, 0,
                          reinterpret_cast<platform::LPARAM>(text.c_str()));
    ++m_nMissing;
}

void CSwfImportProgressDlg::ShowDone()
{
    SetDlgItemText(IDC_IMPORT_STATUS, platform::LoadString(IDS_IMPORT_DONE));
    // Only the label changes. The button keeps the cancel id, so OnCancel serves both for stopping
    // a running import and for closing the finished report.
    SetDlgItemText(ui::IDCANCEL, platform::LoadString(IDS_IMPORT_CLOSE));
}

// Meant to be called again and again while the import occupies the thread. It handles the messages
// waiting at that moment and returns without blocking, which keeps the window painted and its
// button usable.
void CSwfImportProgressDlg::Pump()
{
    // The clicks and keys of the user come from the display.
    platform::ReadWaitingInput(m_hWnd);
    platform::MSG msg;
    while (platform::PeekMessage(&msg)) {
        // PeekMessage has already taken the quit message from the queue, so it is posted again;
        // otherwise the outer loop would never end.
        if (msg.message == platform::WM_QUIT) {
            // For the loop outside; the import stops with it.
            platform::PostQuitMessage(static_cast<int>(msg.wParam));
            if (m_pKeepGoing)
                *m_pKeepGoing = false;
            return;
        }
        // The rest of the program takes no clicks or keys until the import
        // ends: only this window answers the user meanwhile.
        // A caption's buttons (close, maximize) come as system commands.
        const bool input = (msg.message >= 0x0100 && msg.message <= 0x0109) ||
                           (msg.message >= 0x0200 && msg.message <= 0x020E) ||
                           msg.message == platform::WM_SYSCOMMAND;
        // Child controls count too, or a click on the stop button would be discarded.
        const bool ours = m_hWnd && (msg.hwnd == m_hWnd || platform::IsChild(m_hWnd, msg.hwnd));
        // Foreign input is dropped, not kept for later. A left click (0x0201) on the main window
        // vanishes here, while a paint message (0x000F) for it is not input and is dispatched
        // below.
        if (input && !ours)
            continue;
        // IsDialogMessage deals with Tab, Enter and Escape for this window and dispatches what it
        // accepts, so only the remaining messages are dispatched here.
        if (!ours || !platform::IsDialogMessage(m_hWnd, msg))
            platform::DispatchMessage(msg);
    }
}

void CSwfImportProgressDlg::OnCancel()
{
    // Stop while reading, Close after: either way the import ends and the
    // owner lets the window go.
    if (m_pKeepGoing)
        *m_pKeepGoing = false;
    // A modal report, or one without a live owner window, has nobody to receive the close command
    // and ends itself.
    if (m_bModal || !m_pOwner || !m_pOwner->m_hWnd) {
        CDialog::OnCancel();
        return;
    }
    ShowWindow(platform::SW_HIDE);
    // Posted, so the owner acts on it after this handler has returned and the window is not torn
    // down beneath it. Hiding it first makes it vanish at once.
    platform::PostMessage(m_pOwner->m_hWnd, platform::WM_COMMAND, kCloseCommand, 0);
}

// --- object options

CSwfObjectOptions::CSwfObjectOptions(int labelledKeyFrames, int overrideLabels, int frameMapping, ui::CWnd* parent)
    : CDialog(IDD_SWF_OBJECT_OPTIONS, parent), m_bLabelledKeyFrames(labelledKeyFrames),
      m_bOverrideLabels(overrideLabels), m_nFrameMapping(frameMapping)
{
}

bool CSwfObjectOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Combo.ResetContent();
    // The order of the strings defines the meaning of m_nFrameMapping, 0 to 2.
    for (int id : {IDS_KEY_FRAME_PER_FRAME, IDS_KEY_FRAME_PER_LABEL, IDS_KEY_FRAMES_PER_LABEL})
        m_Combo.AddString(platform::LoadString(id));
    // The selection is set after the list is filled, because clearing the list also clears its
    // selection. A value outside 0 to 2 selects the first entry.
    m_Combo.SetCurSel(m_nFrameMapping >= 0 && m_nFrameMapping <= 2 ? m_nFrameMapping : 0);
    return true;
}

void CSwfObjectOptions::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Attaches m_Combo to its control; OnInitDialog relies on this having run in the base call
    // before it fills the list.
    ui::DDX_Control(dx, IDC_FRAME_MAPPING, m_Combo);
    ui::DDX_Check(dx, IDC_LABELLED_KEY_FRAMES, m_bLabelledKeyFrames);
    ui::DDX_Check(dx, IDC_OVERRIDE_LABELS, m_bOverrideLabels);
    ui::DDX_CBIndex(dx, IDC_FRAME_MAPPING, m_nFrameMapping);
}
