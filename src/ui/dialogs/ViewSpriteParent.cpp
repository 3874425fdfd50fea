/*
 * Keeps one percentage in step between a slider, an edit box, its pair of arrows and
 * m_nTransparency. Slider movements arrive through SetTransparency, typed text through OnCommand
 * and arrow steps through WindowProc, and each route updates the member as well as the box. The
 * arrows work by difference, so m_nSpinAt must be renewed whenever their position is set or read.
 * OnOK corrects an out-of-range number in the box before the base class finishes the dialog.
 */
#include "ui/dialogs/ViewSpriteParent.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "overlayparent.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"

namespace ui {

void CViewParentTransSlider::OnValueChanged(int v) {
    // The owner is null until Init has run, so a change reported before that is ignored.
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
    // The base goes first because its data exchange attaches m_Slider to its control and fills the
    // box; Init below needs the attached slider.
    CDialog::OnInitDialog();
    m_Slider.Init(this, 0, 100, m_nTransparency);
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_SPIN);
    platform::SendMessage(spin, platform::UDM_SETRANGE32, 0, 100);
    platform::SendMessage(spin, platform::UDM_SETBUDDY,
                          reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT)), 0);
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, m_nTransparency);
    // The position is read back instead of copied from the member, because the control limits it
    // to the range set above. The first step is then measured from where the arrows really stand.
    m_nSpinAt = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
    return true;
}

void CViewSpriteParent::SetTransparency(int percent) {
    // If the new text raises EN_CHANGE, OnCommand takes a value from 0 to 100 unchanged and moves
    // the arrows to it.
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT), std::to_string(percent));
    m_nTransparency = percent;
}

bool CViewSpriteParent::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    // A number typed beyond the range is its nearer end at once; the arrows
    // and the value follow the box.
    if (platform::LOWORD(wParam) == IDC_OVERLAY_TRANS_EDIT && platform::HIWORD(wParam) == platform::EN_CHANGE) {
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT);
        const std::string text = platform::GetWindowText(edit);
        // Text that does not start with a number counts as 0, and trailing characters are ignored:
        // "12x" is 12. Clamping happens on the long, before the narrowing to int, so a huge number
        // still ends at 100.
        const long typed = std::strtol(text.c_str(), nullptr, 10);
        const int number = static_cast<int>(std::clamp(typed, 0L, 100L));
        // The box is rewritten only when the number was out of range. An emptied box counts as 0
        // but stays empty, so the user can go on typing.
        if (typed != number) {
            platform::SetWindowText(edit, std::to_string(number));
            // Puts the caret at the end: 3 is the length of "100", the longest text written here.
            platform::SendMessage(edit, platform::EM_SETSEL, 3, 3);
        }
        const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_SPIN);
        platform::SendMessage(spin, platform::UDM_SETPOS32, 0, number);
        // Moves together with the arrows' position, otherwise the next step would include the jump
        // to the typed number.
        m_nSpinAt = number;
        m_nTransparency = number;
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

platform::LRESULT CViewSpriteParent::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                                platform::LPARAM lParam) {
    // Messages can arrive while there is no window handle yet, so the arrows are looked up only
    // when one exists.
    const platform::HWND spin = m_hWnd ? platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_SPIN) : nullptr;
    if (message == platform::WM_VSCROLL && spin && reinterpret_cast<platform::HWND>(lParam) == spin) {
        // The step goes onto the number in the box.
        const int at = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
        // Only the movement matters, not the position: arrows going from 40 to 41 give a step of
        // 1, which is added to whatever number the box shows. At an end of their range they stay
        // put and the step is 0.
        const int step = at - m_nSpinAt;
        m_nSpinAt = at;
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT);
        const int number = std::atoi(platform::GetWindowText(edit).c_str()) + step;
        platform::SetWindowText(edit, std::to_string(number));
        m_nTransparency = number;
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CViewSpriteParent::OnOK() {
    // A whole number beyond the range is taken as its nearer end, and the box shows it.
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_OVERLAY_TRANS_EDIT);
    std::string text = platform::GetWindowText(edit);
    // Blanks and tabs are trimmed by hand because from_chars does not skip leading ones. A box
    // with nothing else gives npos and becomes an empty text.
    const auto a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    text = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    long long typed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The parse must consume the whole text, so "12a" does not count. A number too large for long
    // long still does, since from_chars then reports a range error with its end pointer after the
    // last digit.
    const bool whole = !text.empty() && end == text.data() + text.size();
    // The sign picks the end, which also works when the parse overflowed and `typed` is still 0:
    // "250" becomes "100" and "-5" becomes "0". Text that is not a whole number is left as it is
    // for the base class.
    if (whole && (ec == std::errc::result_out_of_range || (ec == std::errc() && (typed < 0 || typed > 100))))
        platform::SetWindowText(edit, text[0] == '-' ? "0" : "100");
    CDialog::OnOK();
}

}  // namespace ui
