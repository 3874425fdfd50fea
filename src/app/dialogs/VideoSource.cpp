/*
 * Shows the video path and lets Browse replace it through a file dialog. The result stays in
 * m_strVideoPath for the caller, while the chosen file's folder goes to the document at once.
 */
#include "app/dialogs/VideoSource.h"

#include <filesystem>

#include "document/ZevDoc.h"
#include "editors.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"
#include "ui/dialogs/FileDialog.h"

CVideoSource::CVideoSource(CZevDoc& doc, CShapeMediaPlayer* owner, CPlayerItem* item, std::string videoPath,
                           ui::CWnd* parent)
    : CDialog(IDD_VIDEO_SOURCE, parent), m_pItem(item), m_pOwner(owner), m_strVideoPath(std::move(videoPath)), m_Doc(doc)
{
    OnCommandId(IDC_VIDEO_BROWSE, [this] { Browse(); });
}

bool CVideoSource::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_PathEdit.SubclassDlgItem(IDC_VIDEO_PATH, this);
    m_BrowseButton.SubclassDlgItem(IDC_VIDEO_BROWSE, this);
    m_PathEdit.SetWindowText(m_strVideoPath);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(&m_BrowseButton, platform::LoadString(IDS_SELECT_PATH));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CVideoSource::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip sees the mouse over the button just through messages relayed here.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CVideoSource::Browse()
{
    ui::CFileDialog chooser(true, {}, {}, ui::CFileDialog::OFN_PATHMUSTEXIST | ui::CFileDialog::OFN_FILEMUSTEXIST,
                            platform::LoadString(IDS_VIDEO_FILTER), m_hWnd);
    if (chooser.DoModal() != ui::IDOK)
        return;
    const std::string chosen = chooser.GetPathName();
    const std::string relative = m_Doc.MakeRelativePath(chosen);
    // An empty result means no relative path could be made, so the full one is kept.
    m_strVideoPath = relative.empty() ? chosen : relative;
    // The next media file is looked for where this one was found.
    std::string folder = platform::StoredFolderOf(std::filesystem::path(chosen).parent_path());
    // Drops a closing backslash, so "C:\Clips\" becomes "C:\Clips"; a lone "\" stays as it is.
    if (folder.size() > 1 && folder.back() == '\\')
        folder.pop_back();
    m_Doc.m_AlternateFolder = folder;
    m_PathEdit.SetWindowText(m_strVideoPath);
}
