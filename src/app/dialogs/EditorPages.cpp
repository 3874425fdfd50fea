/*
 * Keeps a list of name and program pairs, once for audio editors and once for image editors. A
 * page shows its list as rows and applies each add, edit and delete to both the list control and
 * the vector it refers to, so row n and entry n stay the same editor. The small dialog collects
 * one pair and hands it back in its public strings, which the page reads after IDOK. m_nSelected
 * ties the page together: clicks and list changes set it, and the Edit and Delete buttons follow
 * it.
 */
#include "app/dialogs/EditorPages.h"

#include <memory>

#include "app/dialogs/PreferencesDlg.h"
#include "editors.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/FileDialog.h"

// ---- the add/edit dialog

CAddAudioEditorDlg::CAddAudioEditorDlg(std::string caption, std::string name, std::string location,
                                       ui::CWnd* parent)
    : CDialog(IDD_ADD_AUDIO_EDITOR, parent),
      m_strCaption(std::move(caption)),
      m_strName(std::move(name)),
      m_strLocation(std::move(location))
{
    OnCommandId(IDC_EDITOR_BROWSE, [this] { ChooseProgram(); });
}

// The exchange in DoDataExchange carries the name alone. The program's path is written to its
// control by hand, here and in ChooseProgram, and is not read back from there: m_strLocation is
// what counts.
bool CAddAudioEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_EDITOR_LOCATION, m_strLocation);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_EDITOR_BROWSE), platform::LoadString(IDS_OPEN_FILE));
        m_ToolTip.Activate(true);
    }
    return true;
}

// The length check follows directly on the transfer because it tests the text just read. The test
// for empty fields is skipped when the exchange has already failed, so the user gets one message
// at a time.
void CAddAudioEditorDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_EDITOR_NAME, m_strName);
    ui::DDV_MaxChars(dx, m_strName, kMaxName);
    // The stored lists end at an entry without a name or a program: such an
    // entry would be lost at the next start, so it is not taken.
    if (dx->m_bSaveAndValidate && !dx->m_bFailed && (m_strName.empty() || m_strLocation.empty())) {
        // With both fields empty the name is asked for first; the program is asked for once a name
        // is there.
        platform::AfxMessageBox(m_strName.empty() ? "Enter the editor's name."
                                                  : "Choose the editor's program with \"...\".");
        dx->Fail();
    }
}

bool CAddAudioEditorDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tip control sees the message before the base class, which may consume it; without this
    // relay the tip would not learn of the mouse resting on the button.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CAddAudioEditorDlg::ChooseProgram()
{
    // The chooser starts from the present program, and its flags accept just a path and file that
    // exist. Cancelling leaves both the string and the control as they were.
    ui::CFileDialog chooser(true, {}, m_strLocation, ui::CFileDialog::OFN_PATHMUSTEXIST | ui::CFileDialog::OFN_FILEMUSTEXIST,
                            platform::LoadString(IDS_PROGRAM_FILTER), m_hWnd);
    if (chooser.DoModal() != ui::IDOK)
        return;
    m_strLocation = chooser.GetPathName();
    SetDlgItemText(IDC_EDITOR_LOCATION, m_strLocation);
}

// ---- the pages

CEditorsPage::CEditorsPage(const Texts& texts, EditorList& editors, CPreferencesDlg* window)
    : TStackedPage(texts.templateId, window), m_Texts(texts), m_Editors(editors), m_pWindow(window)
{
    // Add and Delete have the same ids on both pages, while the Edit button and the list have ids
    // of their own and are taken from m_Texts.
    OnCommandId(IDC_EDITOR_ADD, [this] { OnAdd(); });
    OnCommandId(static_cast<platform::UINT>(m_Texts.editId), [this] { OnEdit(); });
    OnCommandId(IDC_EDITOR_DELETE, [this] { OnDelete(); });
    OnNotifyCode(static_cast<platform::UINT>(m_Texts.listId), static_cast<int>(platform::NM_CLICK), [this] {
        // The search starts before the first row and gives -1 when nothing is selected, so a click
        // on the empty part of the list also turns Edit and Delete off.
        m_nSelected = platform::ListViewGetNextItem(List(), -1, platform::LVNI_SELECTED);
        UpdateButtons();
    });
    for (platform::UINT id : {static_cast<platform::UINT>(m_Texts.editId), platform::UINT{IDC_EDITOR_DELETE}})
        OnUpdateId(id, [this](ui::CCmdUI* ui) { ui->Enable(m_nSelected >= 0); });
}

platform::HWND CEditorsPage::List() const { return platform::GetDlgItem(m_hWnd, m_Texts.listId); }

bool CEditorsPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    const platform::HWND list = List();
    platform::RECT client{};
    GetClientRect(&client);
    // The column widths are meant for a client area 440 wide and grow with it: at 880 the scale is
    // 2 and the columns become 200 and 610.
    const double scale = client.Width() / 440.0;
    platform::ListViewInsertColumn(list, 0, platform::LoadString(IDS_EDITOR_PROGRAM), static_cast<int>(100 * scale));
    platform::ListViewInsertColumn(list, 1, platform::LoadString(IDS_EDITOR_LOCATION), static_cast<int>(305 * scale));
    // The last row is remembered, though none is shown selected.
    for (const auto& [name, location] : m_Editors) {
        // Inserting at the present count appends, which keeps the rows in the order of m_Editors.
        // With three editors m_nSelected ends at 2; with none it stays -1.
        m_nSelected = platform::ListViewInsertItem(list, platform::ListViewGetItemCount(list), name);
        platform::ListViewSetItemText(list, m_nSelected, 1, location);
    }
    UpdateButtons();
    return true;
}

void CEditorsPage::OnKickIdle() { UpdateButtons(); }

// Runs the handlers registered with OnUpdateId, so a change of m_nSelected shows on the buttons at
// once instead of at the next idle call.
void CEditorsPage::UpdateButtons() { UpdateDialogControls(this, false); }

void CEditorsPage::OnAdd()
{
    const platform::HWND list = List();
    // Tested before the dialog opens, so that nobody fills it in for nothing. Five rows still let
    // one more in; six do not.
    if (platform::ListViewGetItemCount(list) >= kMaxEditors) {
        platform::AfxMessageBox(platform::LoadString(m_Texts.tooMany), platform::MB_OK);
        return;
    }
    CAddAudioEditorDlg dialog(platform::LoadString(m_Texts.addCaption), {}, {}, this);
    if (dialog.DoModal() != ui::IDOK)
        return;
    m_nSelected = platform::ListViewInsertItem(list, platform::ListViewGetItemCount(list), dialog.m_strName);
    platform::ListViewSetItemText(list, m_nSelected, 1, dialog.m_strLocation);
    m_Editors.emplace_back(dialog.m_strName, dialog.m_strLocation);
    UpdateButtons();
}

void CEditorsPage::OnEdit()
{
    if (m_nSelected < 0 || m_nSelected >= static_cast<int>(m_Editors.size()))
        return;
    // These are references into the vector, held while the dialog runs, so the list must not grow
    // or shrink until it closes. The dialog works on copies, and a cancelled edit changes nothing.
    auto& [name, location] = m_Editors[static_cast<std::size_t>(m_nSelected)];
    CAddAudioEditorDlg dialog(platform::LoadString(m_Texts.editCaption), name, location, this);
    if (dialog.DoModal() != ui::IDOK)
        return;
    name = dialog.m_strName;
    location = dialog.m_strLocation;
    platform::ListViewSetItemText(List(), m_nSelected, 0, name);
    platform::ListViewSetItemText(List(), m_nSelected, 1, location);
}

void CEditorsPage::OnDelete()
{
    if (m_nSelected < 0 || m_nSelected >= static_cast<int>(m_Editors.size()))
        return;
    const platform::HWND list = List();
    platform::ListViewDeleteItem(list, m_nSelected);
    m_Editors.erase(m_Editors.begin() + m_nSelected);
    // The row after the deleted one moves into its place and becomes the remembered one. Deleting
    // row 2 of three leaves a count of 2 and steps back to row 1; deleting the sole row gives -1.
    const int count = platform::ListViewGetItemCount(list);
    if (m_nSelected >= count)
        m_nSelected = count - 1;
    UpdateButtons();
}

// The page is bound to the window's own vector by reference, so `window` must not be null and must
// outlive the page.
CAudioEditorsPage::CAudioEditorsPage(CPreferencesDlg* window)
    : CEditorsPage({IDD_AUDIO_EDITORS, IDC_AUDIO_EDITOR_LIST, IDC_AUDIO_EDITOR_EDIT, IDS_MAX_AUDIO_EDITORS,
                    IDS_ADD_AUDIO_EDITOR, IDS_EDIT_AUDIO_EDITOR},
                   window->m_AudioEditors, window)
{
}

CImageEditorsPage::CImageEditorsPage(CPreferencesDlg* window)
    : CEditorsPage({IDD_IMAGE_EDITORS, IDC_IMAGE_EDITOR_LIST, IDC_IMAGE_EDITOR_EDIT, IDS_MAX_IMAGE_EDITORS,
                    IDS_ADD_IMAGE_EDITOR, IDS_EDIT_IMAGE_EDITOR},
                   window->m_ImageEditors, window)
{
}
