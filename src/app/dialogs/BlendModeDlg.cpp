#include "app/dialogs/BlendModeDlg.h"

#include <filesystem>

#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "valuedialogs.h"

namespace {

constexpr std::uintptr_t kReplayTimer = 1228;
constexpr unsigned kSystemModal = 0x1000;
constexpr unsigned kReplayDelayMs = 500;

}  // namespace

CBlendModeDlg::CBlendModeDlg(CShapeParent& definition, CZevDoc* doc, ui::CWnd* parent)
    : CResizingDialog(IDD_BLEND_MODE, parent), m_Definition(definition), m_pDoc(doc)
{
    for (const platform::UINT id : {platform::UINT(IDC_BLEND_DEFAULT), platform::UINT(IDC_BLEND_HELP), platform::UINT(platform::IDOK),
                                    platform::UINT(platform::IDCANCEL), platform::UINT(IDC_BLEND_REPLAY)})
        SetControlInfo(id, RSZ_MOVE_X);
    SetControlInfo(IDC_BLEND_LIST, RSZ_SIZE_Y);
    SetControlInfo(IDC_BLEND_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
    OnNotifyCode(IDC_BLEND_LIST, platform::LBN_SELCHANGE, [this] { ListSelectionChanged(); });
}

bool CBlendModeDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_BLEND_HELP), ui::Glyph::Help);
    m_List.SubclassDlgItem(IDC_BLEND_LIST, this);
    m_nStartMode = m_Definition.GetBlendMode();
    const platform::HWND list = m_List.m_hWnd;
    for (int n = 1; n <= kModeCount; ++n) {
        std::string name;
        m_Definition.GetBlendModeName(name, n);
        const auto index = platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(index),
                              static_cast<platform::LPARAM>(kFirstModeCommand - 1 + n));
    }
    // A stored 0 (normal, never chosen) shows no selection.
    m_nSelIndex = m_nPrevIndex = m_nStartMode - 1;
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nSelIndex), 0);
    m_List.Invalidate(true);
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, kRefreshCommand, 0);
    return true;
}

void CBlendModeDlg::ListSelectionChanged()
{
    StopTimer();
    const platform::HWND list = m_List.m_hWnd;
    const int selection = platform::GetListSelection(list);
    const int count = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (selection < 0 || selection >= count)
        return;
    m_nPrevIndex = m_nSelIndex;
    m_nSelIndex = selection;
    const auto command = platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(selection), 0);
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, static_cast<platform::WPARAM>(command), 0);
}

void CBlendModeDlg::SelectMode(int mode)
{
    m_Definition.SetBlendMode(mode);
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, kRefreshCommand, 0);
}

void CBlendModeDlg::RefreshPreview()
{
    StopTimer();
    if (m_bBusy || !m_pDoc)
        return;
    m_bBusy = 1;
    m_strPreviewPage.clear();
    const platform::HWND view = platform::GetDlgItem(m_hWnd, IDC_BLEND_BROWSER);
    // The view is blank while the movie is made; the preview is tried anyway.
    const std::string blank =
        publish::WriteBlankTestPage(publish::PlayFolder(*m_pDoc), publish::MarkOfWebSetting());
    if (blank.empty())
        platform::AfxMessageBox(IDS_COULD_NOT_CREATE_FILE);
    else
        platform::WebViewNavigate(view, blank);
    // A movie larger than the view is shown from its middle.
    platform::RECT area{};
    platform::GetClientRect(view, &area);
    const int scrollLeft = static_cast<int>((static_cast<double>(m_pDoc->GetMovieWidth()) - area.right) * 0.5);
    const int scrollTop = static_cast<int>((static_cast<double>(m_pDoc->GetMovieHeight()) - area.bottom) * 0.5);
    // An ActionScript 3 movie's components compile from the folders an
    // export of the document searches.
    CClassPathSearch search;
    if (const CZevApp* app = GetZevApp())
        search = app->ClassSearch();
    m_strPreviewPage =
        publish::WriteShapePreviewPage(*m_pDoc, m_Definition, 8, false, scrollLeft, scrollTop, {}, false, false, &search);
    if (!m_strPreviewPage.empty())
        platform::WebViewNavigate(view, m_strPreviewPage);
    m_bBusy = 0;
}

bool CBlendModeDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    if (id >= kFirstModeCommand && id < kFirstModeCommand + kModeCount) {
        SelectMode(static_cast<int>(id - kFirstModeCommand) + 1);
        return true;
    }
    switch (id) {
    case kRefreshCommand: RefreshPreview(); return true;
    case IDC_BLEND_REPLAY: platform::WebViewReload(platform::GetDlgItem(m_hWnd, IDC_BLEND_BROWSER)); return true;
    case IDC_BLEND_PREVIEW_ALL:
        m_bPreviewAll = !m_bPreviewAll;
        platform::PostMessage(m_hWnd, platform::WM_COMMAND, kRefreshCommand, 0);
        return true;
    case IDC_BLEND_DEFAULT: return true;
    default: break;
    }
    return CResizingDialog::OnCommand(wParam, lParam);
}

void CBlendModeDlg::OnSize(platform::UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    // The preview replays once the user has stopped resizing.
    if (m_nResizes++ > 1 && m_cxPrev) {
        StopTimer();
        m_nTimer = SetTimer(kReplayTimer, kReplayDelayMs);
        // Without a timer the preview only stays as it is.
        if (!m_nTimer)
            platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kSystemModal);
    }
}

void CBlendModeDlg::OnTimer(std::uintptr_t id)
{
    if (id != kReplayTimer)
        return CResizingDialog::OnTimer(id);
    StopTimer();
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, IDC_BLEND_REPLAY, 0);
}

void CBlendModeDlg::StopTimer()
{
    if (m_nTimer)
        KillTimer(kReplayTimer);
    m_nTimer = 0;
}

void CBlendModeDlg::OnOK()
{
    StopTimer();
    if (m_bBusy)
        return;
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CBlendModeDlg::OnCancel()
{
    StopTimer();
    if (m_bBusy)
        return;
    m_Definition.SetBlendMode(m_nStartMode);
    EndDialog(platform::IDCANCEL);
}
