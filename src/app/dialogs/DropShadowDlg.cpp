/*
 * Runs the drop shadow dialog: signed offsets are split into a direction and two sizes, edited,
 * and joined again for OK. Edits and arrows share three numbers, the slider only the last, and
 * m_nSpinPos and m_bWriting keep the controls in step. UpdateData moves the controls into the
 * members before Preview or OK uses them. Preview writes on the records of the shown key frame and
 * sets m_bPreviewed; OK and Cancel both go through TakeBack before Close.
 */
#include "app/dialogs/DropShadowDlg.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "colordialogs.h"
#include "dropshadow.h"
#include "editing/commands/EditingHost.h"
#include "editing/commands/FrameRecords.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/FillDlg.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/DialogValues.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/UpDown.h"
#include "resource.h"
#include "ui/DataChecks.h"
#include "ui/Dc.h"

namespace {

// The radio buttons in direction order, and the pictures beside them.
constexpr int kRadios[4] = {IDC_SHADOW_DOWN_RIGHT, IDC_SHADOW_DOWN_LEFT, IDC_SHADOW_UP_LEFT, IDC_SHADOW_UP_RIGHT};
// The array index is the direction number, here as in kRadios, so both must keep the same order.
constexpr int kPictures[4] = {IDC_SHADOW_PICTURE_DOWN_RIGHT, IDC_SHADOW_PICTURE_DOWN_LEFT, IDC_SHADOW_PICTURE_UP_LEFT,
                              IDC_SHADOW_PICTURE_UP_RIGHT};
// The x offset, y offset and transparency: edit, arrows and limit.
constexpr int kEdits[3] = {IDC_SHADOW_X, IDC_SHADOW_Y, IDC_SHADOW_TRANSPARENCY};
constexpr int kSpins[3] = {IDC_SHADOW_X_SPIN, IDC_SHADOW_Y_SPIN, IDC_SHADOW_TRANSPARENCY_SPIN};
// Read with the same field index as kEdits and kSpins, so a new order must be made in all three
// and in FieldMember.
constexpr int kLimits[3] = {CDropShadowDlg::kMaxOffset, CDropShadowDlg::kMaxOffset, 100};

// The number at the start of the text, 0 for none.
int NumberIn(const std::string& text)
{
    // from_chars leaves the value untouched when it finds no number or one too large for an int,
    // so this 0 is the answer then. "12 px" gives 12 and "-3" gives -3.
    int value = 0;
    const char* first = text.data();
    while (first < text.data() + text.size() && *first == ' ')
        ++first;
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

// The shadow colour chooser: OK hands the colour to the shadow dialog.
class CShadowColorDlg : public editing::COptionsColorDlg {
public:
    CShadowColorDlg(CDropShadowDlg& shadow, platform::COLORREF color, CEditingHost& host, ui::CWnd* mainWnd)
        : COptionsColorDlg(&shadow, color, &host, mainWnd, IDD_SHADOW_COLOR), m_Shadow(shadow)
    {
        m_bNoTransparency = 1;
        // The shadow's own transparency is the shadow dialog's; the sliders
        // pop-up is still the full one.
        m_nSlidersTemplate = IDD_COLOR_ADJUST;
    }
    void TakeColor(platform::COLORREF color) override { m_Shadow.SetShadowColor(color); }

private:
    // Held by reference, so the shadow dialog has to be alive whenever TakeColor runs.
    CDropShadowDlg& m_Shadow;
};

}  // namespace

void CShadowTransSlider::Init(CDropShadowDlg* owner, int min, int max, int pos)
{
    m_pOwner = owner;
    SetRange(min, max, true);
    SetPos(pos);
}

void CShadowTransSlider::OnValueChanged(int position)
{
    if (m_pOwner)
        m_pOwner->SetTransparencyFromSlider(position);
}

bool CShadowPicture::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    platform::RECT r;
    GetClientRect(&r);
    dc->FillSolidRect(0, 0, r.right, r.bottom, ui::GetSysColor(ui::COLOR_BTNFACE));
    // The square takes three fifths of the shorter side, and the shadow is moved by a quarter of
    // that, at least 2 pixels. A 100 by 80 picture gives a size of 48 and a shift of 12.
    const int size = std::min(r.right, r.bottom) * 3 / 5, shift = std::max(2, size / 4);
    const int dx = (m_nDirection == 0 || m_nDirection == 3) ? shift : -shift;
    const int dy = m_nDirection <= 1 ? shift : -shift;
    const int left = (r.right - size) / 2, top = (r.bottom - size) / 2;
    dc->FillSolidRect(left + dx, top + dy, size, size, ui::RGB(0x60, 0x60, 0x60));
    dc->FillSolidRect(left, top, size, size, ui::RGB(0x40, 0x80, 0xE0));
    return true;
}

// Offsets of -4 and 6 become direction 1 with sizes 4 and 6. Transparency is kept twice: as the
// percent the user edits and as the 0 to 255 value it came from, which OnOK needs.
CDropShadowDlg::CDropShadowDlg(int shadow, int xOffset, int yOffset, int transparency, platform::COLORREF color,
                               CEditingHost* host, ui::CWnd* mainFrame)
    : CDialog(IDD_DROP_SHADOW, mainFrame),
      m_bShadow(shadow ? 1 : 0),
      m_nDirection(DirectionOf(xOffset, yOffset)),
      m_nXOffset(std::abs(xOffset)),
      m_nYOffset(std::abs(yOffset)),
      m_nTransparency(editing::TransparencyToPercent(std::clamp(transparency, 0, 255))),
      m_crShadow(color),
      m_nOpenedTransparency(std::clamp(transparency, 0, 255)),
      m_pHost(host),
      m_pMainFrame(mainFrame)
{
    OnCommandId(IDC_SHADOW_PREVIEW, [this] { OnPreview(); });
    OnCommandId(IDC_SHADOW_COLOR, [this] { OnShadowColor(); });
    OnCommandId(IDC_SHADOW_ON, [this] { EnableShadowControls(); });
    OnNotifyCode(IDC_SHADOW_X, platform::EN_CHANGE, [this] { OnEditX(); });
    OnNotifyCode(IDC_SHADOW_Y, platform::EN_CHANGE, [this] { OnEditY(); });
    OnNotifyCode(IDC_SHADOW_TRANSPARENCY, platform::EN_CHANGE, [this] { OnEditTransparency(); });
}

int CDropShadowDlg::DirectionOf(int x, int y)
{
    if (x < 0 && y > 0)
        return 1;
    if (x < 0 && y < 0)
        return 2;
    if (x > 0 && y < 0)
        return 3;
    return 0;
}

// Expects sizes without a sign and puts the minus back: on x for the two left directions, on y for
// the two up ones. Direction 2 with 4 and 6 gives -4 and -6.
void CDropShadowDlg::SignedOffsets(int direction, int x, int y, int& dx, int& dy)
{
    dx = direction == 1 || direction == 2 ? -x : x;
    dy = direction == 2 || direction == 3 ? -y : y;
}

bool CDropShadowDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < 4; ++i) {
        m_Pictures[i].m_nDirection = i;
        m_Pictures[i].SubclassDlgItem(kPictures[i], this);
    }
    if (m_Slider.SubclassDlgItem(IDC_SHADOW_SLIDER, this))
        m_Slider.Init(this, 0, 100, m_nTransparency);
    for (int field = 0; field < 3; ++field) {
        const platform::HWND spin = platform::GetDlgItem(m_hWnd, kSpins[field]);
        // The range is set before the position, since an up-down control forces a position into
        // the range it has at that moment.
        platform::SendMessage(spin, platform::UDM_SETRANGE32, 0, kLimits[field]);
        platform::SendMessage(spin, platform::UDM_SETBUDDY,
                              reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, kEdits[field])), 0);
        m_nSpinPos[field] = FieldMember(field);
        platform::SendMessage(spin, platform::UDM_SETPOS32, 0, m_nSpinPos[field]);
    }
    m_ColorButton.SubclassDlgItem(IDC_SHADOW_COLOR, this);
    m_ColorButton.SetColor(m_crShadow);
    m_ColorButton.SetTransparency(0);
    m_ColorButton.SetColorVisible(1);
    EnableShadowControls();
    CenterWindow();
    return true;
}

void CDropShadowDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Check(dx, IDC_SHADOW_ON, m_bShadow);
    if (dx->m_bSaveAndValidate) {
        // The array index is the direction. If no button is checked, m_nDirection keeps its value.
        for (int i = 0; i < 4; ++i)
            if (platform::SendMessage(platform::GetDlgItem(m_hWnd, kRadios[i]), platform::BM_GETCHECK, 0, 0) == 1)
                m_nDirection = i;
    } else {
        for (int i = 0; i < 4; ++i)
            platform::SendMessage(platform::GetDlgItem(m_hWnd, kRadios[i]), platform::BM_SETCHECK,
                                  i == m_nDirection ? 1 : 0, 0);
    }
    ui::DDX_Text(dx, IDC_SHADOW_X, m_nXOffset);
    ui::DDV_MinMaxInt(dx, m_nXOffset, 0, kMaxOffset);
    ui::DDX_Text(dx, IDC_SHADOW_Y, m_nYOffset);
    ui::DDV_MinMaxInt(dx, m_nYOffset, 0, kMaxOffset);
    ui::DDX_Text(dx, IDC_SHADOW_TRANSPARENCY, m_nTransparency);
    ui::DDV_MinMaxInt(dx, m_nTransparency, 0, 100);
}

int& CDropShadowDlg::FieldMember(int field)
{
    return field == 0 ? m_nXOffset : field == 1 ? m_nYOffset : m_nTransparency;
}

void CDropShadowDlg::OnEdit(int field)
{
    // SetTransparencyFromSlider raises this flag while it writes the text, and updates the arrows
    // and the member itself.
    if (m_bWriting)
        return;
    const int id = kEdits[field], high = kLimits[field];
    // Empty text counts as 0 and stays empty, so the user can clear the edit and type anew.
    // Writing a corrected text below raises EN_CHANGE again and runs this method once more,
    // nested, with a number inside the limits.
    const int value = NumberIn(GetDlgItemText(id));
    // The clamped text is what Preview and OK read; the member keeps the
    // number as typed until then.
    if (value > high)
        SetDlgItemText(id, std::to_string(high));
    else if (value < 0)
        SetDlgItemText(id, "0");
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, kSpins[field]);
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, value);
    // Read back rather than copied, because the control holds the position within its range: after
    // 75 is typed for an offset the arrows stand at 50, and the next step is measured from there.
    m_nSpinPos[field] = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
    FieldMember(field) = std::clamp(value, 0, high);
}

void CDropShadowDlg::OnSpin(int field)
{
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, kSpins[field]);
    const int position = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
    // Only the movement since the last known position is added to the typed number. With 10 in the
    // edit, arrows last at 10 and now at 11, the result is 11.
    const int value = NumberIn(GetDlgItemText(kEdits[field])) + position - m_nSpinPos[field];
    // Stored before the text is written: the write runs OnEdit, which sets this position again,
    // and storing afterwards would put the older one back.
    m_nSpinPos[field] = position;
    // Writing the text runs the edit's own check as typing would.
    SetDlgItemText(kEdits[field], std::to_string(value));
    FieldMember(field) = std::clamp(value, 0, kLimits[field]);
}

void CDropShadowDlg::SetTransparencyFromSlider(int position)
{
    m_bWriting = true;
    SetDlgItemText(IDC_SHADOW_TRANSPARENCY, std::to_string(position));
    m_bWriting = false;
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_SHADOW_TRANSPARENCY_SPIN);
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, position);
    m_nSpinPos[2] = position;
    m_nTransparency = position;
}

void CDropShadowDlg::SetShadowColor(platform::COLORREF color)
{
    m_crShadow = color;
    m_ColorButton.SetColor(color);
    if (m_ColorButton.m_hWnd)
        m_ColorButton.Invalidate();
}

// Up-down controls report clicks to their parent as WM_VSCROLL with their own handle in lParam.
// Other scroll messages go on to the base class.
platform::LRESULT CDropShadowDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_VSCROLL)
        for (int field = 0; field < 3; ++field)
            if (reinterpret_cast<platform::HWND>(lParam) == platform::GetDlgItem(m_hWnd, kSpins[field])) {
                OnSpin(field);
                return 0;
            }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CDropShadowDlg::EnableShadowControls()
{
    // Asks the check box itself, since m_bShadow changes only with the next UpdateData.
    const bool on = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SHADOW_ON), platform::BM_GETCHECK, 0, 0) == 1;
    for (int id : {IDC_SHADOW_DOWN_RIGHT, IDC_SHADOW_DOWN_LEFT, IDC_SHADOW_UP_LEFT, IDC_SHADOW_UP_RIGHT, IDC_SHADOW_X,
                   IDC_SHADOW_Y, IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_COLOR})
        if (platform::HWND control = platform::GetDlgItem(m_hWnd, id))
            platform::EnableWindow(control, on);
}

void CDropShadowDlg::OnPreview()
{
    if (!UpdateData(true))
        return;
    CVKeyFrame* frame = m_pHost ? editing::ShownKeyFrame(*m_pHost) : nullptr;
    if (!frame || frame->GetShapeCount() == 0)
        return;
    CShadowDialogValues values;
    // Tells each record whether an earlier preview still stands: 0 for the first, 1 for repeats
    // until TakeBack clears the flag. The flag must therefore be raised only after this copy.
    values.m_AppliedOnce = m_bPreviewed;
    values.m_On = static_cast<uint8_t>(m_bShadow);
    values.m_Color = m_crShadow;
    values.m_DistanceX = m_nXOffset;
    values.m_DistanceY = m_nYOffset;
    values.m_TransparencyPercent = m_nTransparency;
    values.m_Direction = m_nDirection;
    for (ShapeByFrame* record : editing::RecordsOf(*frame))
        record->ApplyShadowDialog(values);
    frame->m_NeedsRedraw = 1;
    m_bPreviewed = 1;
    m_pHost->StageChanged();
}

void CDropShadowDlg::TakeBack()
{
    if (!m_bPreviewed || !m_pHost)
        return;
    if (CVKeyFrame* frame = editing::ShownKeyFrame(*m_pHost)) {
        for (ShapeByFrame* record : editing::RecordsOf(*frame))
            record->RevertShadowDialog();
        frame->m_NeedsRedraw = 1;
    }
    // Cleared so that a second call returns at the top and a later preview counts as a first one
    // again.
    m_bPreviewed = 0;
    m_pHost->StageChanged();
}

void CDropShadowDlg::OnShadowColor()
{
    if (m_pHost)
        editing::OpenColorWindow(new CShadowColorDlg(*this, m_crShadow, *m_pHost, m_pMainFrame),
                                 editing::ScreenColorTemplate(IDD_SHADOW_COLOR));
}

void CDropShadowDlg::Close(int result)
{
    if (!m_pMainFrame) {
        EndDialog(result);
        return;
    }
    // Posted, not sent, so that the main window handles it after this call has returned; until
    // then the dialog is only hidden.
    if (m_pMainFrame->m_hWnd)
        m_pMainFrame->PostMessage(platform::WM_COMMAND, kCloseCommand, 0);
    ShowWindow(platform::SW_HIDE);
}

void CDropShadowDlg::OnOK()
{
    // Checked before TakeBack, so a rejected number leaves both the dialog and the preview in
    // place.
    if (!UpdateData(true))
        return;
    // The undo step keeps the shadows from before the preview.
    TakeBack();
    int dx = 0, dy = 0;
    SignedOffsets(m_nDirection, m_nXOffset, m_nYOffset, dx, dy);
    // Copied to locals so that the lambda captures values and not the dialog.
    const int on = m_bShadow;
    const int transparency = editing::TransparencyOfShownPercent(m_nTransparency, m_nOpenedTransparency);
    const platform::COLORREF color = m_crShadow;
    if (m_pHost) {
        editing::ChangeOverScope(*m_pHost, "Drop shadow", [=](CVKeyFrame& frame) {
            frame.ApplyDropShadow(on, dx, dy, color, transparency);
        });
        m_pHost->StageChanged();
    }
    Close(ui::IDOK);
}

// Reads nothing from the controls, so a number out of range cannot hold the dialog open.
void CDropShadowDlg::OnCancel()
{
    TakeBack();
    Close(ui::IDCANCEL);
}
