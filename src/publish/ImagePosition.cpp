/*
 * Runs the dialog that chooses a background picture, its left and top position and its JPEG
 * quality. A chosen file is loaded into a preview control, whose picture size then serves to
 * centre it. Each position is an edit box with a spin: a typed number moves the spin through
 * OnCommand, while an arrow click arrives in WindowProc and is added to the number shown.
 * m_nSpinPos keeps the position last given to each spin, which is what turns an arrow click into a
 * step.
 */
#include "publish/ImagePosition.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "imageposition.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "publish/SwfPublishing.h"

// Without a path both positions start at 0 whatever the caller passed, the same state that Clear
// leaves.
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
        // Both ends are allowed: 1000 passes and 1001 is refused. The range is checked only when
        // saving, and not after an exchange that has already failed, so one mistake does not bring
        // a second message.
        if (dx->m_bSaveAndValidate && !dx->m_bFailed && (*value < -kLimit || *value > kLimit)) {
            dx->PrepareCtrl(id);
            platform::AfxMessageBox("Enter an integer between -1000 and 1000.",
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION);
            dx->Fail();
        }
    }
    ui::DDX_Text(dx, IDC_IMAGE_QUALITY, m_strQuality);
}

bool CImagePosition::OnInitDialog()
{
    // The quality list, 20 to 95 in steps of 5, is filled before the base class sets up the
    // dialog.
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
    for (auto [spinId, editId] : {std::pair{IDC_IMAGE_LEFT_SPIN, IDC_IMAGE_LEFT}, std::pair{IDC_IMAGE_TOP_SPIN, IDC_IMAGE_TOP}}) {
        const platform::HWND spin = platform::GetDlgItem(m_hWnd, spinId);
        // The range goes in before MoveSpin sets a position, because an up-down control clips a
        // position to the range it has.
        platform::SendMessage(spin, platform::UDM_SETRANGE32, static_cast<platform::WPARAM>(-kLimit), kLimit);
        platform::SendMessage(spin, platform::UDM_SETBUDDY,
                              reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, editId)), 0);
        MoveSpin(spinId, editId == IDC_IMAGE_LEFT ? m_nLeft : m_nTop);
    }
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_IMAGE_BROWSE), platform::LoadString(IDS_SELECT_IMAGE));
        m_ToolTip.Activate(true);
    }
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
    if (platform::HIWORD(wParam) == platform::EN_CHANGE) {
        const int id = platform::LOWORD(wParam);
        if (id == IDC_IMAGE_LEFT || id == IDC_IMAGE_TOP) {
            // atoi reads an empty box or a lone minus sign as 0, so the spin rests at 0 until
            // digits follow.
            const std::string text = platform::GetWindowText(platform::GetDlgItem(m_hWnd, id));
            MoveSpin(id == IDC_IMAGE_LEFT ? IDC_IMAGE_LEFT_SPIN : IDC_IMAGE_TOP_SPIN, std::atoi(text.c_str()));
            return true;
        }
    }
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
    // An unset callback counts as a cancelled choice; both leave the picture and the positions as
    // they were.
    const std::string chosen = m_Ask ? m_Ask() : std::string();
    if (chosen.empty())
        return;
    m_strPath = m_Doc.MakeRelativePath(chosen);
    // A picture the preview refuses clears the earlier one too. Loading has to come before the
    // positions are worked out, since they use the size the preview found.
    if (!m_Preview.SetImageFile(m_strPath, &m_Doc)) {
        Clear();
        return;
    }
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_PATH), m_strPath);
    // Centred on the canvas.
    m_nLeft = (638 - m_Preview.m_PictureWidth) / 2 - 15 + m_nOffsetX;
    // With offsets of 0, a 438 by 206 picture gets left 100 - 15 = 85 and top 100 + 1 = 101. One
    // 838 wide starts at -115.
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
    // Only the edits are written; their change notices reach OnCommand, which moves the spins.
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_LEFT), std::to_string(m_nLeft));
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_IMAGE_TOP), std::to_string(m_nTop));
}

platform::LRESULT CImagePosition::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // A spin passes its own handle in lParam; a window's own scroll bar passes 0 and is left to
    // the base class.
    if (message == platform::WM_VSCROLL && lParam) {
        const auto from = reinterpret_cast<platform::HWND>(lParam);
        if (from == platform::GetDlgItem(m_hWnd, IDC_IMAGE_LEFT_SPIN)) {
            Stepped(IDC_IMAGE_LEFT_SPIN, IDC_IMAGE_LEFT);
            return 0;
        }
        if (from == platform::GetDlgItem(m_hWnd, IDC_IMAGE_TOP_SPIN)) {
            Stepped(IDC_IMAGE_TOP_SPIN, IDC_IMAGE_TOP);
            return 0;
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

bool CImagePosition::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CImagePosition::Stepped(int spinId, int editId)
{
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, spinId);
    int& last = m_nSpinPos[spinId == IDC_IMAGE_LEFT_SPIN ? 0 : 1];
    // The step is how far the spin moved from the position last recorded. If the edit shows 1500,
    // the spin rests at 500; an arrow takes it to 501, the step is 1 and the edit becomes 1501.
    const int step = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0)) - last;
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, editId);
    std::string text = platform::GetWindowText(edit);
    if (text.size() > 10)
        text.resize(10);
    // Writing the sum moves the spin through the edit's change.
    platform::SetWindowText(edit, std::to_string(std::atoi(text.c_str()) + step));
}

void CImagePosition::MoveSpin(int spinId, int position)
{
    constexpr int kMiddle = 500;
    // From 999 upwards, and from -999 downwards, the spin is put at 500 so that it has room both
    // ways. The recorded position must be the one sent to the spin, or the next step would include
    // the jump.
    if (position <= -kLimit + 1 || position >= kLimit - 1)
        position = kMiddle;
    m_nSpinPos[spinId == IDC_IMAGE_LEFT_SPIN ? 0 : 1] = position;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, spinId), platform::UDM_SETPOS32, 0, position);
}
