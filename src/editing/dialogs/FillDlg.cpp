#include "editing/dialogs/FillDlg.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "colordialogs.h"
#include "editing/commands/EditingHost.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace editing {

namespace {

// Leading decimal digits of a text, held within int; 0 when there are none.
int LeadingNumber(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int EditOf(ui::CFillPageLink::Channel channel) {
    switch (channel) {
    case ui::CFillPageLink::kRed: return IDC_FILL_RED;
    case ui::CFillPageLink::kGreen: return IDC_FILL_GREEN;
    case ui::CFillPageLink::kBlue: return IDC_FILL_BLUE;
    default: return IDC_FILL_TRANSPARENCY;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

int TransparencyToPercent(int transparency) { return static_cast<int>(transparency * 100.0 / 255.0 + 0.5); }

int PercentToTransparency(int percent) { return static_cast<int>(percent * 255.0 / 100.0 + 0.5); }

// ---- the solid colour page

CFillColorPage::CFillColorPage(ui::CWnd* parent) : CFillPage(IDD_FILL_COLOR_PAGE, parent) {}

bool CFillColorPage::OnInitDialog() {
    CFillPage::OnInitDialog();
    CFillDlg& dlg = *m_pFillDlg;
    if (platform::HWND area = platform::GetDlgItem(m_hWnd, IDC_FILL_HEXAGON_AREA)) {
        platform::RECT r;
        platform::GetWindowRect(area, &r);
        r = platform::ScreenToClient(m_hWnd, r);
        m_Hexagon.Create(nullptr, platform::WS_VISIBLE | platform::WS_TABSTOP, r, m_hWnd, IDC_FILL_HEXAGON,
                         dlg.m_crColor, 0);
    }
    WriteEdit(IDC_FILL_RED, std::to_string(dlg.m_nRed));
    WriteEdit(IDC_FILL_GREEN, std::to_string(dlg.m_nGreen));
    WriteEdit(IDC_FILL_BLUE, std::to_string(dlg.m_nBlue));
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(dlg.m_nTransparency));
    if (dlg.m_bNoTransparency) {
        for (int id : {IDC_FILL_TRANSPARENCY, IDC_FILL_TRANS_ICON}) {
            platform::HWND control = platform::GetDlgItem(m_hWnd, id);
            platform::ShowWindow(control, platform::SW_HIDE);
            platform::EnableWindow(control, false);
        }
    }
    UpdateHexText();
    return true;
}

void CFillColorPage::WriteEdit(int id, const std::string& text) {
    const bool was = m_bWriting;
    m_bWriting = true;
    SetDlgItemText(id, text);
    m_bWriting = was;
}

std::string CFillColorPage::GetEditText(Channel channel) const { return GetDlgItemText(EditOf(channel)); }

void CFillColorPage::SetEditText(Channel channel, const std::string& text) { WriteEdit(EditOf(channel), text); }

void CFillColorPage::ShowColor(platform::COLORREF color) {
    m_pFillDlg->m_crColor = color;
    WriteEdit(IDC_FILL_RED, std::to_string(ui::GetRValue(color)));
    WriteEdit(IDC_FILL_GREEN, std::to_string(ui::GetGValue(color)));
    WriteEdit(IDC_FILL_BLUE, std::to_string(ui::GetBValue(color)));
}

void CFillColorPage::ShowTransparency(int percent) {
    m_pFillDlg->m_nTransparency = percent;
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(percent));
}

void CFillColorPage::SyncTransparency() {
    m_pFillDlg->m_nTransparency = std::clamp(m_pFillDlg->m_nTransparency, 0, 100);
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(m_pFillDlg->m_nTransparency));
    UpdateFill(1);
}

void CFillColorPage::UpdateHexText() {
    const platform::COLORREF c = m_pFillDlg->m_crColor;
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ui::GetRValue(c) & 0xFF, ui::GetGValue(c) & 0xFF,
                  ui::GetBValue(c) & 0xFF);
    m_strHex = text;
    m_bSettingHex = 1;
    WriteEdit(IDC_FILL_HEX, m_strHex);
    m_bSettingHex = 0;
}

void CFillColorPage::SelectSolidSample(platform::COLORREF color, int transparency) {
    ShowColor(color);
    ShowTransparency(TransparencyToPercent(transparency));
    UpdateHexText();
    m_pFillDlg->RefreshSample();
}

void CFillColorPage::UpdateFill(int notify) {
    const int r = LeadingNumber(GetDlgItemText(IDC_FILL_RED));
    const int g = LeadingNumber(GetDlgItemText(IDC_FILL_GREEN));
    const int b = LeadingNumber(GetDlgItemText(IDC_FILL_BLUE));
    CFillDlg& dlg = *m_pFillDlg;
    dlg.m_crColor = ui::RGB(r & 0xFF, g & 0xFF, b & 0xFF);
    if (!dlg.m_bNoTransparency)
        dlg.m_nTransparency = LeadingNumber(GetDlgItemText(IDC_FILL_TRANSPARENCY));
    dlg.RefreshSample();
    if (notify)
        UpdateHexText();
}

// A number typed out of range is corrected in the text at once.
void CFillColorPage::OnNumberEdited(int id, int high) {
    const int v = LeadingNumber(GetDlgItemText(id));
    if (v > high)
        WriteEdit(id, std::to_string(high));
    else if (v < 0)
        WriteEdit(id, "0");
    UpdateFill(1);
}

void CFillColorPage::OnHexEdited() {
    std::string text = GetDlgItemText(IDC_FILL_HEX).substr(0, 20);
    // Only a complete text counts; shorter ones are still being typed.
    if (text.size() != 7)
        return;
    if (text[0] != '#') {
        platform::AfxMessageBox(platform::LoadString(IDS_START_WITH_HASH), platform::MB_OK);
        return;
    }
    for (std::size_t i = 1; i < 7; ++i)
        if (HexDigit(text[i]) < 0) {
            platform::AfxMessageBox(platform::LoadString(IDS_HEX_INVALID), platform::MB_OK);
            return;
        }
    m_bSettingHex = 1;
    for (int k = 0; k < 3; ++k) {
        const int v = HexDigit(text[1 + 2 * k]) * 16 + HexDigit(text[2 + 2 * k]);
        WriteEdit(k == 0 ? IDC_FILL_RED : k == 1 ? IDC_FILL_GREEN : IDC_FILL_BLUE, std::to_string(v));
    }
    UpdateFill(0);
    // The text shows again as the page writes it: upper case.
    UpdateHexText();
}

void CFillColorPage::ToggleSliders() {
    CFillDlg& dlg = *m_pFillDlg;
    if (dlg.m_bSlidersOpen) {
        dlg.CloseSliders();
        return;
    }
    platform::RECT r{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_FILL_SLIDERS), &r);
    auto* sliders = new ui::CColorAdjust(dlg.m_nSlidersTemplate, this, &dlg, dlg.m_crColor, dlg.m_nTransparency,
                                         r.right, r.bottom);
    sliders->m_bAutoDelete = true;
    dlg.m_bSlidersOpen = 1;
    dlg.m_pSliders = sliders;
    if (!sliders->Create(static_cast<platform::UINT>(dlg.m_nSlidersTemplate), this)) {
        dlg.m_bSlidersOpen = 0;
        dlg.m_pSliders = nullptr;
        delete sliders;
        return;
    }
    sliders->ShowWindow(platform::SW_SHOW);
}

void CFillColorPage::TakeColor(platform::COLORREF color) {
    m_pFillDlg->m_crColor = color;
    if (color == ui::CXColorHexagonCtrl::kNone)
        return;
    ShowColor(color);
    UpdateHexText();
    m_pFillDlg->RefreshSample();
}

bool CFillColorPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    const int id = platform::LOWORD(wParam);
    if (platform::HIWORD(wParam) == platform::EN_CHANGE) {
        if (m_bWriting && id != IDC_FILL_HEX)
            return true;
        switch (id) {
        case IDC_FILL_RED:
        case IDC_FILL_GREEN:
        case IDC_FILL_BLUE: OnNumberEdited(id, 255); return true;
        case IDC_FILL_TRANSPARENCY: OnNumberEdited(id, 100); return true;
        case IDC_FILL_HEX:
            if (!m_bSettingHex)
                OnHexEdited();
            return true;
        default: break;
        }
    }
    if (id == IDC_FILL_SLIDERS && platform::HIWORD(wParam) == platform::BN_CLICKED) {
        ToggleSliders();
        return true;
    }
    return CFillPage::OnCommand(wParam, lParam);
}

platform::LRESULT CFillColorPage::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                            platform::LPARAM lParam) {
    if (message == ui::CXColorHexagonCtrl::SelChangeMessage() || message == ui::CXColorHexagonCtrl::SelEndOkMessage()) {
        platform::SetFocus(m_hWnd);
        TakeColor(static_cast<platform::COLORREF>(wParam));
        return 0;
    }
    if (message == platform::WM_MOUSEMOVE && !m_bFocusTaken) {
        m_bFocusTaken = 1;
        platform::SetFocus(m_hWnd);
    }
    return CFillPage::WindowProc(message, wParam, lParam);
}

// ---- the dialog

CFillDlg::CFillDlg(platform::UINT templateId, platform::COLORREF color, int transparency, CEditingHost* host,
                   ui::CWnd* mainWnd)
    : TStackedDialog(IDC_FILL_PLACEHOLDER, templateId, mainWnd),
      m_nSlidersTemplate(IDD_COLOR_ADJUST),
      m_pHost(host),
      m_pMainWnd(mainWnd),
      m_nTransparency(TransparencyToPercent(transparency)),
      m_crColor(color),
      m_nRed(ui::GetRValue(color)),
      m_nGreen(ui::GetGValue(color)),
      m_nBlue(ui::GetBValue(color)) {
    if (host)
        m_nSavedTool = host->EditingState().m_CurrentTool;
}

CFillDlg::~CFillDlg() {
    if (m_pSliders) {
        m_pSliders->m_pFillDlg = nullptr;
        m_pSliders = nullptr;
    }
}

TStackedPage* CFillDlg::CreatePage(platform::UINT pageId) {
    if (pageId != IDD_FILL_COLOR_PAGE)
        return nullptr;
    m_pColorPage = new CFillColorPage(this);
    m_pColorPage->m_pFillDlg = this;
    return m_pColorPage;
}

void CFillDlg::OnPageChanged(platform::UINT, bool) {}

bool CFillDlg::OnInitDialog() {
    TStackedDialog::OnInitDialog();
    m_Sample.SubclassDlgItem(IDC_FILL_SAMPLE, this);
    m_Sample.SetColor(m_crColor, GetTransparency());
    AddPage(IDD_FILL_COLOR_PAGE);
    SetPage(IDD_FILL_COLOR_PAGE);
    if (!m_strCaption.empty())
        SetWindowText(m_strCaption);
    if (m_bHidePreview)
        if (platform::HWND preview = platform::GetDlgItem(m_hWnd, IDC_FILL_PREVIEW)) {
            platform::ShowWindow(preview, platform::SW_HIDE);
            platform::EnableWindow(preview, false);
        }
    m_bInitialised = 1;
    return true;
}

void CFillDlg::RefreshSample() {
    m_Sample.SetColor(m_crColor, GetTransparency());
    if (m_Sample.m_hWnd)
        m_Sample.Invalidate(false);
}

void CFillDlg::RepaintStage() {
    if (m_pHost)
        m_pHost->StageChanged();
}

void CFillDlg::RestoreStageTool() {
    if (!m_pHost)
        return;
    int& tool = m_pHost->EditingState().m_CurrentTool;
    if (tool == kToolColorEyeDropper || tool == kToolGradientEyeDropper)
        tool = m_nSavedTool;
}

void CFillDlg::CloseSliders() {
    if (!m_bSlidersOpen)
        return;
    m_bSlidersOpen = 0;
    if (ui::CColorAdjust* sliders = m_pSliders) {
        m_pSliders = nullptr;
        sliders->DestroyWindow();
    }
}

void CFillDlg::ColorAdjustGone(ui::CColorAdjust* dialog) {
    if (m_pSliders == dialog) {
        m_pSliders = nullptr;
        m_bSlidersOpen = 0;
    }
}

void CFillDlg::Finish(int result) {
    if (m_bModal)
        EndDialog(result);
    else if (m_pMainWnd && m_pMainWnd->m_hWnd)
        platform::PostMessage(m_pMainWnd->m_hWnd, platform::WM_COMMAND, kCmdCloseColorDialog, 0);
    else
        DestroyWindow();
}

void CFillDlg::OnOK() {
    // The page's edits may hold what the user typed last.
    if (m_pColorPage && m_pColorPage->m_hWnd)
        m_pColorPage->UpdateFill(0);
    RestoreStageTool();
    CloseSliders();
    Apply();
    RepaintStage();
    Finish(platform::IDOK);
}

void CFillDlg::CancelFill() {
    RestoreStageTool();
    CloseSliders();
    if (m_bPreviewed) {
        RevertPreview();
        m_bPreviewed = 0;
    }
    RepaintStage();
    Finish(platform::IDCANCEL);
}

void CFillDlg::CloseFill() {
    RestoreStageTool();
    CloseSliders();
    if (m_bPreviewed) {
        RevertPreview();
        m_bPreviewed = 0;
        RepaintStage();
    }
    Finish(platform::IDCANCEL);
}

bool CFillDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    switch (platform::LOWORD(wParam)) {
    case IDC_FILL_PREVIEW:
        if (m_pColorPage && m_pColorPage->m_hWnd)
            m_pColorPage->UpdateFill(0);
        CloseSliders();
        Preview();
        RepaintStage();
        return true;
    case IDC_FILL_CANCEL:
        CancelFill();
        return true;
    case ID_CLOSE_COLOR_ADJUST:
        CloseSliders();
        return true;
    default: break;
    }
    return TStackedDialog::OnCommand(wParam, lParam);
}

platform::LRESULT CFillDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == platform::WM_CLOSE) {
        CloseFill();
        return 0;
    }
    return TStackedDialog::WindowProc(message, wParam, lParam);
}

void CFillDlg::PostNcDestroy() {
    TStackedDialog::PostNcDestroy();
    if (m_bModal || !m_bAutoDelete)
        return;
    if (m_pOnGone)
        m_pOnGone(m_pGoneOwner, this);
    delete this;
}

}  // namespace editing
