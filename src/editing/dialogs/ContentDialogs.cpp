/*
 * Gathers input for content commands through small modal forms whose public members hold the
 * values going in and coming out. The number forms move and range-check those members in
 * DoDataExchange. The frame count form also keeps an edit and a spin in step, using a remembered
 * spin position and a flag that marks its own writes. The scroll bar form works on its own copy of
 * the specs: a swatch click runs a colour dialog whose Apply calls back into TakeColor, while the
 * other fields arrive through the data exchange.
 */
#include "editing/dialogs/ContentDialogs.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "colordialogs.h"
#include "contentdialogs.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "resource.h"

namespace editing {

CDefaultTweensDlg::CDefaultTweensDlg(int tweens, ui::CWnd* parent)
    : ui::CDialog(IDD_DEFAULT_TWEENS, parent), m_nTweens(tweens)
{
}

void CDefaultTweensDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_DEFAULT_TWEENS, m_nTweens);
    // Zero tweens is a valid answer. The check follows the transfer so that it tests the number
    // just read from the edit.
    DDV_MinMaxInt(dx, m_nTweens, 0, 10000);
}

namespace {
constexpr int kMostAddedFrames = 999;

// Reads leading decimal digits and stops at the first other character: "12x" gives 12, and an
// empty edit gives 0. No range is applied here; DoDataExchange does that.
int NumberIn(platform::HWND edit)
{
    const std::string text = platform::GetWindowText(edit);
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
}  // namespace

CNumberFramesDlg::CNumberFramesDlg(ui::CWnd* parent) : ui::CDialog(IDD_NUMBER_FRAMES, parent) {}

void CNumberFramesDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_NUMBER_FRAMES, m_nFrames);
    DDV_MinMaxInt(dx, m_nFrames, 1, kMostAddedFrames);
}

bool CNumberFramesDlg::OnInitDialog()
{
    // Filling the edit raises EN_CHANGE, which OnCommand would take for typing; the flag is up
    // while the base class puts the first number in.
    m_bWriting = true;
    ui::CDialog::OnInitDialog();
    m_bWriting = false;
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_NUMBER_FRAMES_SPIN);
    platform::SendMessage(spin, platform::UDM_SETRANGE32, 1, kMostAddedFrames);
    platform::SendMessage(spin, platform::UDM_SETBUDDY,
                          reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, IDC_NUMBER_FRAMES)), 0);
    // The remembered position must equal the one sent to the spin, since the first step is
    // measured from it.
    m_nSpinPos = m_nFrames;
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, m_nFrames);
    return true;
}

bool CNumberFramesDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    // A typed number moves the spin to it.
    if (platform::LOWORD(wParam) == IDC_NUMBER_FRAMES && platform::HIWORD(wParam) == platform::EN_CHANGE &&
        !m_bWriting) {
        // Remembering the typed number as the spin's position keeps the next step relative to it:
        // after typing 40, one step up reads 41 from the spin and adds 1.
        m_nSpinPos = NumberIn(platform::GetDlgItem(m_hWnd, IDC_NUMBER_FRAMES));
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_NUMBER_FRAMES_SPIN), platform::UDM_SETPOS32, 0,
                              m_nSpinPos);
        return true;
    }
    return ui::CDialog::OnCommand(wParam, lParam);
}

platform::LRESULT CNumberFramesDlg::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                               platform::LPARAM lParam)
{
    const platform::HWND spin = platform::GetDlgItem(m_hWnd, IDC_NUMBER_FRAMES_SPIN);
    // The null test matters: a scroll message from a window's own scroll bar has a zero lParam,
    // which would otherwise equal a missing spin.
    if (message == platform::WM_VSCROLL && spin && reinterpret_cast<platform::HWND>(lParam) == spin) {
        // The step goes onto the number in the edit.
        const int position = static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0));
        const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_NUMBER_FRAMES);
        // Only the spin's movement is added. With 20 in the edit, 20 remembered and the spin now
        // at 21, the result is 20 + 21 - 20 = 21. The old position has to be used before the next
        // line replaces it.
        const int number = NumberIn(edit) + position - m_nSpinPos;
        m_nSpinPos = position;
        // SetWindowText raises EN_CHANGE before it returns, so the flag needs to cover just this
        // call.
        m_bWriting = true;
        platform::SetWindowText(edit, std::to_string(number));
        m_bWriting = false;
        return 0;
    }
    return ui::CDialog::WindowProc(message, wParam, lParam);
}

CHtmlDivEditorDlg::CHtmlDivEditorDlg(std::string html, ui::CWnd* parent)
    : CResizingDialog(IDD_HTML_DIV_EDITOR, parent), m_Html(std::move(html))
{
    // The text takes up all extra width and height, while both buttons keep their size and follow
    // the bottom right corner.
    SetControlInfo(IDC_HTML_DIV_TEXT, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(ui::IDOK, RSZ_MOVE_X | RSZ_MOVE_Y);
    SetControlInfo(ui::IDCANCEL, RSZ_MOVE_X | RSZ_MOVE_Y);
}

void CHtmlDivEditorDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CResizingDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_HTML_DIV_TEXT, m_Html);
}

namespace {

// Ties a button's control id to the two spec fields it edits, as member pointers, so one loop or
// index serves all four swatches.
struct Swatch {
    int id;
    uint32_t CScrollSpecs::* color;
    int CScrollSpecs::* transparency;
};

// The order must match CScrollBarSpecDlg's enum, because its values index this table and
// m_Swatches alike.
const Swatch kSwatches[4] = {
    {IDC_SLIDER_BORDER_COLOR, &CScrollSpecs::sliderBorderColor, &CScrollSpecs::sliderBorderTransparency},
    {IDC_SLIDER_FILL_COLOR, &CScrollSpecs::sliderFillColor, &CScrollSpecs::sliderFillTransparency},
    {IDC_TRACK_BORDER_COLOR, &CScrollSpecs::trackBorderColor, &CScrollSpecs::trackBorderTransparency},
    {IDC_TRACK_FILL_COLOR, &CScrollSpecs::trackFillColor, &CScrollSpecs::trackFillTransparency},
};

// "yes" first: its index 0 stands for filled.
void FillYesNo(platform::HWND list)
{
    for (const char* text : {"yes", "no"})
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
}

void DDX_Filled(ui::CDataExchange* dx, int id, int& filled)
{
    // The list runs opposite to the flag: filled 1 selects index 0 and filled 0 selects index 1.
    // On saving, any index but 0, including no selection, gives 0.
    int index = filled ? 0 : 1;
    ui::DDX_CBIndex(dx, id, index);
    if (dx->m_bSaveAndValidate)
        filled = index == 0 ? 1 : 0;
}

}  // namespace

CScrollBarSpecDlg::CScrollBarSpecDlg(const CScrollSpecs& specs, ui::CWnd* parent, CEditingHost* host,
                                     ui::CWnd* mainWnd)
    : ui::CDialog(IDD_SCROLL_BAR_SPEC, parent), m_Specs(specs), m_pHost(host), m_pMainWnd(mainWnd)
{
}

void CScrollBarSpecDlg::TakeColor(Swatch swatch, platform::COLORREF color, int transparency)
{
    m_Specs.*kSwatches[swatch].color = color;
    m_Specs.*kSwatches[swatch].transparency = transparency;
    // The specs are stored even when the button has no window; only the display is skipped.
    if (m_Swatches[swatch].m_hWnd) {
        m_Swatches[swatch].SetColor(color);
        m_Swatches[swatch].SetTransparency(transparency);
        m_Swatches[swatch].Invalidate();
    }
}

void CScrollBarSpecDlg::ChooseColor(Swatch swatch)
{
    if (!m_pHost)
        return;
    // One colour window at a time: the main window's modeless one goes first.
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        platform::SendMessage(m_pMainWnd->m_hWnd, platform::WM_COMMAND, kCmdCloseColorDialog, 0);
    // The dialog starts from the current spec values, so choosing the same swatch again continues
    // from the last colour taken.
    const platform::COLORREF color = m_Specs.*kSwatches[swatch].color;
    const int transparency = m_Specs.*kSwatches[swatch].transparency;
    std::unique_ptr<CFillDlg> dialog;
    switch (swatch) {
    case kSliderBorder: dialog = std::make_unique<CSliderBorderColorDlg>(color, transparency, m_pHost, m_pMainWnd, this); break;
    case kSliderFill: dialog = std::make_unique<CSliderFillColorDlg>(color, transparency, m_pHost, m_pMainWnd, this); break;
    case kTrackBorder: dialog = std::make_unique<CTrackBorderColorDlg>(color, transparency, m_pHost, m_pMainWnd, this); break;
    case kTrackFill: dialog = std::make_unique<CTrackFillColorDlg>(color, transparency, m_pHost, m_pMainWnd, this); break;
    }
    // The result is not examined, since Apply has already passed an accepted colour to TakeColor.
    if (m_pRunChooser)
        m_pRunChooser(*dialog);
    else
        dialog->DoModal();
}

bool CScrollBarSpecDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam);
    if (platform::HIWORD(wParam) == platform::BN_CLICKED)
        for (int i = 0; i < 4; ++i)
            if (kSwatches[i].id == id) {
                ChooseColor(static_cast<Swatch>(i));
                return true;
            }
    return ui::CDialog::OnCommand(wParam, lParam);
}

CSliderBorderColorDlg::CSliderBorderColorDlg(platform::COLORREF color, int transparency, CEditingHost* host,
                                             ui::CWnd* mainWnd, CScrollBarSpecDlg* owner)
    : CFillDlg(IDD_LINE_COLOR, color, transparency, host, mainWnd), m_pOwner(owner)
{
    // The three derived dialogs inherit this constructor, so they also run without Preview and
    // differ only in Target().
    m_bHidePreview = 1;
}

void CSliderBorderColorDlg::Apply()
{
    if (m_pOwner)
        m_pOwner->TakeColor(Target(), GetColor(), GetTransparency());
}

bool CScrollBarSpecDlg::OnInitDialog()
{
    // Lists and swatches are set up before the base call, whose data exchange selects a list entry
    // and therefore needs the entries to exist.
    FillYesNo(platform::GetDlgItem(m_hWnd, IDC_SLIDER_FILLED));
    FillYesNo(platform::GetDlgItem(m_hWnd, IDC_TRACK_FILLED));
    for (int i = 0; i < 4; ++i) {
        m_Swatches[i].SubclassDlgItem(kSwatches[i].id, this);
        m_Swatches[i].SetColor(m_Specs.*kSwatches[i].color);
        m_Swatches[i].SetTransparency(m_Specs.*kSwatches[i].transparency);
    }
    return ui::CDialog::OnInitDialog();
}

void CScrollBarSpecDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    // Colours and transparencies have no transfer here because TakeColor writes them straight into
    // m_Specs.
    DDX_Filled(dx, IDC_SLIDER_FILLED, m_Specs.sliderFillShown);
    DDX_Filled(dx, IDC_TRACK_FILLED, m_Specs.trackFillShown);
    ui::DDX_Text(dx, IDC_SLIDER_BORDER, m_Specs.sliderBorderWidth);
    DDV_MinMaxInt(dx, m_Specs.sliderBorderWidth, 0, 6);
    ui::DDX_Text(dx, IDC_SLIDER_WIDTH, m_Specs.sliderSize);
    DDV_MinMaxInt(dx, m_Specs.sliderSize, 10, 40);
    ui::DDX_Text(dx, IDC_TRACK_BORDER, m_Specs.trackBorderWidth);
    DDV_MinMaxInt(dx, m_Specs.trackBorderWidth, 0, 6);
    ui::DDX_Text(dx, IDC_TRACK_WIDTH, m_Specs.trackWidth);
    DDV_MinMaxInt(dx, m_Specs.trackWidth, 10, 40);
}

}  // namespace editing
