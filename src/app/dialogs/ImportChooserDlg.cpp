/*
 * Lets the user pick one of six import kinds and hands the pick back as a number. A kind's
 * position ties together its button in kKindButtons, its command in kCommands and the value of
 * m_nKind, so the order must be the same in both tables. The m_nKind set before the dialog opens
 * decides which button starts checked, and OnOK overwrites it.
 */
#include "app/dialogs/ImportChooserDlg.h"

#include "importchooser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace {

constexpr int kKindButtons[6] = {IDC_IMPORT_KIND_IMAGE,  IDC_IMPORT_KIND_GIF,    IDC_IMPORT_KIND_SWF,
                                 IDC_IMPORT_KIND_VIDEO, IDC_IMPORT_KIND_VECTOR, IDC_IMPORT_KIND_3D};

}  // namespace

CMenuImportDlg::CMenuImportDlg(ui::CWnd* parent, bool imagesOnly)
    : CDialog(IDD_MENU_IMPORT, parent), m_bImagesOnly(imagesOnly)
{
    OnCommandId(IDC_IMPORT_HELP, [] { ui::UiHost().ShowContextHelp(IDS_IMPORT_HELP_PAGE); });
}

bool CMenuImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_IMPORT_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_IMPORT_HELP), "Help");
        m_ToolTip.Activate(true);
    }
    for (int i = 0; i < 6; ++i) {
        const platform::HWND button = platform::GetDlgItem(m_hWnd, kKindButtons[i]);
        platform::SendMessage(button, platform::BM_SETCHECK,
                              i == m_nKind ? platform::BST_CHECKED : platform::BST_UNCHECKED, 0);
        // Only a picture can go into a symbol being edited.
        if ((m_bImagesOnly && i > 0) || (m_Takes && !m_Takes(kCommands[i])))
            platform::EnableWindow(button, false);
    }
    return true;
}

void CMenuImportDlg::OnOK()
{
    // Starts again from -1, so that a dialog with no button checked does not return the kind it
    // was opened with.
    m_nKind = -1;
    for (int i = 0; i < 6; ++i)
        if (platform::SendMessage(platform::GetDlgItem(m_hWnd, kKindButtons[i]), platform::BM_GETCHECK, 0, 0) ==
            platform::BST_CHECKED)
            m_nKind = i;
    CDialog::OnOK();
}

bool CMenuImportDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tool tip has to see mouse messages before the dialog handles them, or it could not tell
    // when to show.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}
