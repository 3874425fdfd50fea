#include "publish/ImagePosition.h"

#include <cstdio>

#include "document/ZevDoc.h"
#include "imageposition.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "publish/SwfPublishing.h"

CImagePosition::CImagePosition(CZevDoc& doc, const std::string& path, int left, int top, int quality, int offsetX,
                               int offsetY, AskPicture ask, ui::CWnd* parent)
    : CDialog(IDD_IMAGE_POSITION, parent),
      m_strPath(path),
      m_nLeft(path.empty() ? 0 : left),
      m_nTop(path.empty() ? 0 : top),
      m_strQuality(std::to_string(quality)),
      m_Doc(doc),
      m_nOffsetX(offsetX),
      m_nOffsetY(offsetY),
      m_Ask(std::move(ask))
{
}

void CImagePosition::DoDataExchange(ui::CDataExchange* dx)
{
    for (auto [id, value] : {std::pair{IDC_IMAGE_LEFT, &m_nLeft}, std::pair{IDC_IMAGE_TOP, &m_nTop}}) {
        ui::DDX_Text(dx, id, *value);
        if (dx->m_bSaveAndValidate && !dx->m_bFailed && (*value < -kLimit || *value > kLimit)) {
            dx->PrepareCtrl(id);
            platform::AfxMessageBox("Please enter an integer between -1000 and 1000.",
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
            dx->Fail();
        }
    }
    ui::DDX_Text(dx, IDC_IMAGE_QUALITY, m_strQuality);
}

bool CImagePosition::OnInitDialog()
{
    const platform::HWND quality = platform::GetDlgItem(m_hWnd, IDC_IMAGE_QUALITY);
    for (int q = 20; q <= 95; q += 5) {
        const std::string item = std::to_string(q);
        platform::SendMessage(quality, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(item.c_str()));
    }
    CDialog::OnInitDialog();
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_PATH), m_strPath);
    m_Preview.SubclassDlgItem(IDC_IMAGE_PREVIEW, this);
    if (!m_strPath.empty())
        m_Preview.SetImageFile(m_strPath, &m_Doc);
    // The HTML5 styles publish no JPEG.
    if (publish::Html5StyleSetting())
        for (int id : {IDC_IMAGE_QUALITY, IDC_IMAGE_QUALITY_LABEL}) {
            platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), false);
            platform::ShowWindow(platform::GetDlgItem(m_hWnd, id), platform::SW_HIDE);
        }
    return true;
}

bool CImagePosition::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::HIWORD(wParam) == platform::BN_CLICKED) {
        switch (platform::LOWORD(wParam)) {
        case IDC_IMAGE_BROWSE:
            Browse();
            return true;
        case IDC_IMAGE_CLEAR:
            Clear();
            return true;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CImagePosition::Browse()
{
    const std::string chosen = m_Ask ? m_Ask() : std::string();
    if (chosen.empty())
        return;
    m_strPath = m_Doc.MakeRelativePath(chosen);
    if (!m_Preview.SetImageFile(m_strPath, &m_Doc)) {
        Clear();
        return;
    }
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_PATH), m_strPath);
    // Centred on the canvas.
    m_nLeft = (638 - m_Preview.m_PictureWidth) / 2 - 15 + m_nOffsetX;
    m_nTop = (406 - m_Preview.m_PictureHeight) / 2 + m_nOffsetY + 1;
    ShowPositions();
    m_Preview.Invalidate();
}

void CImagePosition::Clear()
{
    m_strPath.clear();
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_PATH), "");
    m_Preview.SetImageFile("", &m_Doc);
    m_nLeft = m_nTop = 0;
    ShowPositions();
    m_Preview.Invalidate();
}

void CImagePosition::ShowPositions()
{
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_LEFT), std::to_string(m_nLeft));
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_TOP), std::to_string(m_nTop));
}
