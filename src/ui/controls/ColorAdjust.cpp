/*
 * Keeps two groups of sliders, red-green-blue and hue-saturation-lightness, in step with each
 * other and with a fill page. A slider turns WM_HSCROLL into OnValueChanged, whose override calls
 * the matching handler of the dialog. A colour handler writes the new channel values to the page,
 * has it apply them, then moves the other group. A red, green or blue move reads the other two
 * channels back from the page, while a move in the other group starts from the triple held in the
 * dialog.
 */
#include "ui/controls/ColorAdjust.h"

#include <climits>
#include <cstdlib>

#include "resource.h"

namespace ui {

using namespace platform;

void CColorSlider::Init(CColorAdjust* owner, int min, int max, int pos) {
    m_pAdjust = owner;
    SetRange(min, max, true);
    SetPos(pos);
}

bool CColorSlider::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    if (message != WM_HSCROLL)
        return false;
    const unsigned code = LOWORD(wParam);
    // While the thumb is dragged the position comes from the high word, widened through int16 so
    // that 0xFFFF reads as -1; for other codes the control is asked.
    OnValueChanged(code == TB_THUMBTRACK ? static_cast<int>(static_cast<std::int16_t>(HIWORD(wParam))) : GetPos());
    if (result)
        *result = 0;
    return true;
}

void CRedSlider::OnValueChanged(int v) { m_pAdjust->OnRedChanged(v); }
void CGreenSlider::OnValueChanged(int v) { m_pAdjust->OnGreenChanged(v); }
void CBlueSlider::OnValueChanged(int v) { m_pAdjust->OnBlueChanged(v); }
void CHueSlider::OnValueChanged(int v) { m_pAdjust->OnHueChanged(v); }
void CSaturationSlider::OnValueChanged(int v) { m_pAdjust->OnSaturationChanged(v); }
void CLightnessSlider::OnValueChanged(int v) { m_pAdjust->OnLightnessChanged(v); }
void CTransparencySlider::OnValueChanged(int v) { m_pAdjust->OnTransparencyChanged(v); }

CColorAdjust::CColorAdjust(int templateId, CFillPageLink* page, CFillDlgLink* fillDlg, COLORREF color,
                           int transparencyPercent, int anchorX, int anchorY)
    : CDialog(static_cast<UINT>(templateId)),
      m_AnchorX(anchorX),
      m_AnchorY(anchorY),
      m_Transparency(transparencyPercent),
      m_Color(color),
      m_pFillDlg(fillDlg),
      m_pPage(page) {}

void CColorAdjust::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_SATURATION_SLIDER, m_SaturationSlider);
    DDX_Control(dx, IDC_RED_SLIDER, m_RedSlider);
    DDX_Control(dx, IDC_LIGHTNESS_SLIDER, m_LightnessSlider);
    DDX_Control(dx, IDC_HUE_SLIDER, m_HueSlider);
    DDX_Control(dx, IDC_GREEN_SLIDER, m_GreenSlider);
    DDX_Control(dx, IDC_BLUE_SLIDER, m_BlueSlider);
    DDX_Control(dx, IDC_TRANSPARENCY_SLIDER, m_TransparencySlider);
    DDX_Slider(dx, IDC_BLUE_SLIDER, m_Blue);
    DDX_Slider(dx, IDC_GREEN_SLIDER, m_Green);
    DDX_Slider(dx, IDC_HUE_SLIDER, m_Hue);
    DDX_Slider(dx, IDC_LIGHTNESS_SLIDER, m_Lightness);
    DDX_Slider(dx, IDC_RED_SLIDER, m_Red);
    DDX_Slider(dx, IDC_SATURATION_SLIDER, m_Saturation);
    DDX_Slider(dx, IDC_TRANSPARENCY_SLIDER, m_TransparencyPos);
}

bool CColorAdjust::OnInitDialog() {
    // The exchange attaches the slider members to their controls, so it has to come before the
    // Init calls below.
    UpdateData(false);
    SetWindowPos(nullptr, m_AnchorX + 34, m_AnchorY - 170, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const int r = GetRValue(m_Color), g = GetGValue(m_Color), b = GetBValue(m_Color);
    m_RedSlider.Init(this, 0, 255, r);
    m_GreenSlider.Init(this, 0, 255, g);
    m_BlueSlider.Init(this, 0, 255, b);
    // The triple is derived from the starting colour: RGB 255, 0, 0 puts these sliders at 0, 255
    // and 255.
    RgbToHsv(r, g, b, &m_Hue, &m_Saturation, &m_Lightness);
    m_HueSlider.Init(this, 0, 360, m_Hue);
    m_SaturationSlider.Init(this, 0, 255, m_Saturation);
    m_LightnessSlider.Init(this, 0, 255, m_Lightness);
    // The colour windows without transparency use the template without its slider.
    if (m_TransparencySlider.m_hWnd)
        m_TransparencySlider.Init(this, 0, 100, m_Transparency);
    return true;
}

LRESULT CColorAdjust::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        OnClose();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CColorAdjust::OnClose() {
    // Posting lets this handler return before the fill dialog handles the command.
    if (m_pFillDlg)
        platform::PostMessage(m_pFillDlg->GetFillWindow(), WM_COMMAND, ID_CLOSE_COLOR_ADJUST, 0);
    else
        EndDialog(IDCANCEL);  // shown on its own (the dialog command): the close ends it
}

void CColorAdjust::PostNcDestroy() {
    // The link is told while the object still exists. Deletion comes last, since no member may be
    // touched after it, and is valid only for a dialog made with new.
    if (m_pFillDlg)
        m_pFillDlg->ColorAdjustGone(this);
    if (m_bAutoDelete)
        delete this;
}

// Leading decimal digits of the edit box; 0 when there are none.
int CColorAdjust::ReadChannel(CFillPageLink::Channel channel) const {
    const std::string text = m_pPage ? m_pPage->GetEditText(channel) : std::string();
    // strtol stops at the first non-digit, so "12a" gives 12, and the clamp keeps a wider long
    // from being cut when it becomes an int.
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
}

void CColorAdjust::WriteChannel(CFillPageLink::Channel channel, int v) {
    if (!m_pPage)
        return;
    m_pPage->SetEditText(channel, std::to_string(v));
    m_pPage->SetSpin(channel, v);
}

void CColorAdjust::OnChannelChanged(CFillPageLink::Channel channel, int v) {
    // The edit boxes supply all three channels, then the moved one is replaced by v, with the enum
    // order red 0, green 1, blue 2 as the index. kTransparency is 3 and would run past the array,
    // so only colour channels may be passed.
    int rgb[3] = {ReadChannel(CFillPageLink::kRed), ReadChannel(CFillPageLink::kGreen),
                  ReadChannel(CFillPageLink::kBlue)};
    rgb[channel] = v;
    WriteChannel(channel, v);
    if (m_pPage)
        m_pPage->ApplyEditedColor(1);
    // A grey such as 90, 90, 90 gives hue 0 and saturation 0, so both of those sliders drop to
    // zero.
    RgbToHsv(rgb[0], rgb[1], rgb[2], &m_Hue, &m_Saturation, &m_Lightness);
    SetHsvSliders();
}

void CColorAdjust::OnRedChanged(int v) { OnChannelChanged(CFillPageLink::kRed, v); }
void CColorAdjust::OnGreenChanged(int v) { OnChannelChanged(CFillPageLink::kGreen, v); }
void CColorAdjust::OnBlueChanged(int v) { OnChannelChanged(CFillPageLink::kBlue, v); }

void CColorAdjust::OnHueChanged(int v) {
    m_Hue = v;
    OnHsvChanged();
}
void CColorAdjust::OnSaturationChanged(int v) {
    m_Saturation = v;
    OnHsvChanged();
}
void CColorAdjust::OnLightnessChanged(int v) {
    m_Lightness = v;
    OnHsvChanged();
}

// Transparency is independent of the colour, so neither slider group moves.
void CColorAdjust::OnTransparencyChanged(int v) {
    WriteChannel(CFillPageLink::kTransparency, v);
    if (m_pPage)
        m_pPage->ApplyEditedColor(1);
}

void CColorAdjust::SetHsvSliders() {
    m_HueSlider.SetPos(m_Hue);
    m_LightnessSlider.SetPos(m_Lightness);
    m_SaturationSlider.SetPos(m_Saturation);
}

// The hue/saturation/value triple into the page's channels, then the RGB sliders follow.
void CColorAdjust::OnHsvChanged() {
    // The triple is not recomputed from the truncated channels, so its settings survive: at
    // lightness 0 all three channels are 0, yet the hue stays where it was put.
    HsvToRgb(m_Hue, m_Saturation, m_Lightness, &m_Red, &m_Green, &m_Blue);
    WriteChannel(CFillPageLink::kRed, m_Red);
    WriteChannel(CFillPageLink::kGreen, m_Green);
    WriteChannel(CFillPageLink::kBlue, m_Blue);
    if (m_pPage)
        m_pPage->ApplyEditedColor(1);
    SetRgbSliders();
}

void CColorAdjust::SetRgbSliders() {
    m_RedSlider.SetPos(m_Red);
    m_GreenSlider.SetPos(m_Green);
    m_BlueSlider.SetPos(m_Blue);
}

}  // namespace ui
