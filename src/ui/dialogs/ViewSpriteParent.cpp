#include "ui/dialogs/ViewSpriteParent.h"

#include <charconv>
#include <string>

#include "overlayparent.h"
#include "platform/ui/Window.h"

namespace ui {

void CViewParentTransSlider::OnValueChanged(int v) {
    if (m_pOwner)
        m_pOwner->SetTransparency(v);
}

CViewSpriteParent::CViewSpriteParent(int overlay, int transparency, CWnd* parent)
    : CDialog(IDD_VIEW_SPRITE_PARENT, parent), m_bOverlay(overlay), m_nTransparency(transparency) {}

void CViewSpriteParent::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OVERLAY_TRANS_SLIDER, m_Slider);
    DDX_Check(dx, IDC_OVERLAY_MOVIE, m_bOverlay);
    DDX_Text(dx, IDC_OVERLAY_TRANS_EDIT, m_nTransparency);
}

bool CViewSpriteParent::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Slider.Init(this, 0, 100, m_nTransparency);
    return true;
}

void CViewSpriteParent::SetTransparency(int percent) {
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT), std::to_string(percent));
    m_nTransparency = percent;
}

void CViewSpriteParent::OnOK() {
    // A whole number beyond the range is taken as its nearer end, and the box shows it.
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT);
    std::string text = platform::GetWindowText(edit);
    const auto a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    text = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    long long typed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
    const bool whole = !text.empty() && end == text.data() + text.size();
    if (whole && (ec == std::errc::result_out_of_range || (ec == std::errc() && (typed < 0 || typed > 100))))
        platform::SetWindowText(edit, text[0] == '-' ? "0" : "100");
    CDialog::OnOK();
}

}  // namespace ui
