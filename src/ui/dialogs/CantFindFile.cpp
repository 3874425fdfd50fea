/*
 * Lets the user pick a replacement for a missing file and hands it back as m_strPathText. The
 * dialog holds references into the document through m_Home, so the document's fields must outlive
 * it. The check box writes through them at once, the alternate folder only on OK.
 */
#include "ui/dialogs/CantFindFile.h"

#include "filenotices.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "ui/dialogs/ImportDialogs.h"

CCantFindFile::CCantFindFile(CMissingFileHome home, std::string missingFile, int image, int sound,
                             std::string message, int lookHereFirst, ui::CWnd* parent)
    : CDialog(IDD_CANT_FIND_FILE, parent),
      m_bImage(image),
      m_bSound(sound),
      m_strMissingFile(std::move(missingFile)),
      m_strMessage(std::move(message)),
      m_bLookHereFirst(lookHereFirst),
      m_Home(std::move(home))
{
    OnCommandId(IDC_CANT_FIND_BROWSE, [this] { OnBrowse(); });
    OnCommandId(IDC_LOOK_HERE_FIRST, [this] { OnLookHereFirst(); });
}

void CCantFindFile::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_CANT_FIND_MESSAGE, m_strMessage);
    ui::DDX_Check(dx, IDC_LOOK_HERE_FIRST, m_bLookHereFirst);
}

bool CCantFindFile::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_CANT_FIND_PATH, "");
    return true;
}

void CCantFindFile::OnBrowse()
{
    std::string filter = "All Files|*.*||";
    // The image filter wins when both flags are set.
    if (m_bImage)
        filter = platform::LoadString(IDS_IMAGE_FILE_FILTER);
    else if (m_bSound)
        filter = platform::LoadString(IDS_SOUND_FILE_FILTER);
    // The missing file's name stands in the chooser; its folder when it
    // still exists.
    const std::string missing = platform::ShownPathOf(m_strMissingFile);
    CImportImageDlg chooser(platform::LoadString(IDS_LOCATE_FILE) + " " + missing, true, {}, missing,
                            ui::CFileDialog::OFN_PATHMUSTEXIST | ui::CFileDialog::OFN_FILEMUSTEXIST, filter,
                            m_hWnd);
    if (chooser.DoModal() != platform::IDOK)
        return;
    m_strChosenPath = platform::StoredPathOf(chooser.GetPathName());
    // m_strChosenPath stays unshortened because OnOK cuts the folder from it; only the path for
    // the document is made relative.
    m_strPathText = m_Home.makeRelative ? m_Home.makeRelative(m_strChosenPath) : m_strChosenPath;
    SetDlgItemText(IDC_CANT_FIND_PATH, platform::ShownPathOf(m_strPathText));
}

void CCantFindFile::OnLookHereFirst()
{
    // The flip matches the box only because the data exchange gave both the same first state. The
    // document gets the new value here, so Cancel does not take it back.
    m_bLookHereFirst = !m_bLookHereFirst;
    m_Home.lookHereFirst = m_bLookHereFirst;
}

void CCantFindFile::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_bLookHereFirst && !m_strChosenPath.empty()) {
        // For "C:\media\a.png" the folder becomes "C:\media"; a path without a backslash leaves
        // the alternate folder as it was.
        const std::size_t slash = m_strChosenPath.rfind('\\');
        if (slash != std::string::npos)
            m_Home.alternateFolder = m_strChosenPath.substr(0, slash);
    }
    EndDialog(platform::IDOK);
}
