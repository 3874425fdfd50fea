/*
 * Converts a key frame's tween count to and from text, in tweens or seconds, applies a new
 * duration as an undo step, and runs the dialog that edits it. The dialog keeps the duration as a
 * tween count in m_nTweens whatever unit is shown, so changing the unit only reformats the text.
 * Typed and picked text both go through OnValueText(), which either updates that count or puts the
 * last valid value back. The dialog changes no key frame itself: its result is m_nTweens and
 * m_nUnit.
 */
#include "timeline/FrameDurationDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"
#include "framedefaults.h"
#include "resource.h"

using namespace platform;

namespace {

// Tween counts in both units: FillValueList() formats them, so at 12 frames a second the entry 5
// is listed as "0.500".
constexpr int kPresets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                            20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 160};

}  // namespace

std::string FormatDuration(int tweens, int unit, unsigned rate)
{
    if (unit == kDurationTweens)
        return std::to_string(tweens);
    // The key frame itself takes one frame besides its tweens, hence the + 1. A rate of 0 counts
    // as 1 and so never divides by zero.
    const float seconds = static_cast<float>((tweens + 1.0) / std::max(1u, rate));
    char text[64];
    std::snprintf(text, sizeof text, "%#8.3f", static_cast<double>(seconds));
    std::string out = text;
    // The format pads to eight characters, so 5 tweens at rate 12 give "   0.500" before the
    // blanks are cut.
    out.erase(0, out.find_first_not_of(' '));
    return out;
}

bool ParseDuration(const std::string& text, int unit, unsigned rate, int& tweens)
{
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            continue;
        // A second point falls through to the refusal, as do signs, blanks and exponents, so no
        // negative value gets past this loop.
        if (c == '.' && unit != kDurationTweens && !point) {
            point = true;
            continue;
        }
        return false;
    }
    if (unit == kDurationTweens) {
        // Beyond any movie's length: refused rather than wrapped.
        if (text.size() > 9)
            return false;
        // Nine digits at most reach this call, and 999999999 still fits an int.
        tweens = text.empty() ? 0 : std::atoi(text.c_str());
        return true;
    }
    const float seconds = text.empty() || text == "." ? 0.0f : std::strtof(text.c_str(), nullptr);
    const float frames = static_cast<float>(std::max(1u, rate)) * seconds;
    // Written as a negated comparison so that infinity and NaN fail too; converting such a value
    // to int would be undefined.
    if (!(frames < 1e9f))
        return false;
    // Rounds to the nearest whole frame, then takes off the key frame's own. At rate 12, 0.3 s is
    // 3.6 frames, rounded to 4, so 3 tweens; 0 s would give -1 and is held at 0.
    tweens = std::max(0, static_cast<int>(frames + 0.5f) - 1);
    return true;
}

bool SetFrameDurationAsStep(CVKeyFrame& frame, int tweens, int unit, int stepId)
{
    // The frame's own value (-1: the document's default), before and after.
    const int before = frame.m_Tweens, unitBefore = frame.GetTweenUnit();
    // Compares the effective count, not the stored one, so a frame on the default stays on it when
    // the same number comes back.
    if (frame.GetTweens() == tweens && unit == unitBefore)
        return false;
    // SetTweens() decides which raw value is stored. It runs once to learn that value, then the
    // old one is put back so that the undo state begins on the unchanged frame.
    frame.SetTweens(tweens);
    const int after = frame.m_Tweens;
    frame.SetTweensRaw(before);
    CModifiedFrame* state = frame.BeginModification(1, "Frame duration", stepId);
    state->m_ChangesDuration = true;
    state->m_TweensBefore = before;
    state->m_UnitBefore = unitBefore;
    state->m_TweensAfter = after;
    state->m_UnitAfter = unit;
    frame.SetTweensRaw(after);
    frame.SetTweenUnit(unit);
    return true;
}

CFrameDurationDlg::CFrameDurationDlg(int tweens, int unit, unsigned rate, ui::CWnd* parent,
                                     FrameDurationDefaults defaults)
    : CFrameDurationDlg(IDD_FRAME_DURATION, tweens, unit, rate, parent, std::move(defaults))
{
}

CFrameDurationDlg::CFrameDurationDlg(int templateId, int tweens, int unit, unsigned rate, ui::CWnd* parent,
                                     FrameDurationDefaults defaults)
    : CDialog(templateId, parent), m_nTweens(tweens), m_nUnit(unit == kDurationSeconds ? 1 : 0),
      m_nRate(std::max(1u, rate)), m_Defaults(std::move(defaults))
{
}

std::unique_ptr<CFrameDurationDlg> CFrameDurationDlg::MakeDefaultSettings(int tweens, int unit, unsigned rate,
                                                                      ui::CWnd* parent)
{
    // The constructor used here is private, which std::make_unique could not reach. The empty
    // defaults have no `store`, so this dialog offers no further defaults dialog.
    return std::unique_ptr<CFrameDurationDlg>(
        new CFrameDurationDlg(IDD_FRAME_DURATION_DEFAULTS, tweens, unit, rate, parent, {}));
}

void CFrameDurationDlg::OnDefaultSettings()
{
    // The key frame's own values in this dialog stay as they are.
    auto defaults = MakeDefaultSettings(m_Defaults.tweens, m_Defaults.unit, m_nRate, this);
    if (defaults->DoModal() != ui::IDOK)
        return;
    // The copy is updated as well, so opening the defaults again from this dialog starts from the
    // new values.
    m_Defaults.tweens = defaults->m_nTweens;
    m_Defaults.unit = defaults->m_nUnit;
    if (m_Defaults.store)
        m_Defaults.store(defaults->m_nTweens, defaults->m_nUnit);
}

bool CFrameDurationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Value.SubclassDlgItem(IDC_FRAME_DURATION_VALUE, this);
    m_Unit.SubclassDlgItem(IDC_FRAME_DURATION_UNIT, this);
    FillUnitList();
    m_Unit.SetCurSel(m_nUnit);
    FillValueList();
    m_Value.SetWindowText(FormatDuration(m_nTweens, m_nUnit, m_nRate));
    // Only a caller that keeps the defaults offers to change them.
    if (const HWND button = platform::GetDlgItem(m_hWnd, IDC_FRAME_DURATION_DEFAULTS); button && !m_Defaults.store)
        platform::ShowWindow(button, SW_HIDE);
    const HWND help = platform::GetDlgItem(m_hWnd, IDC_FRAME_DURATION_HELP);
    if (help) {
        m_Help.SubclassDlgItem(IDC_FRAME_DURATION_HELP, this);
        m_Help.SetBitmap(ui::GlyphBitmap(ui::Glyph::Help), IDC_FRAME_DURATION_HELP);
    }
    if (help && platform::IsWindowVisible(help) && m_ToolTips.Create(this)) {
        m_ToolTips.m_Tools.emplace_back(help, "Help");
        m_ToolTips.Activate(true);
    }
    return true;
}

bool CFrameDurationDlg::PreTranslateMessage(MSG* msg)
{
    m_ToolTips.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CFrameDurationDlg::FillUnitList()
{
    // The order must match kDurationTweens and kDurationSeconds, because the list index is used as
    // the unit.
    m_Unit.AddString("tweens");
    m_Unit.AddString("sec");
}

void CFrameDurationDlg::FillValueList()
{
    m_Value.ResetContent();
    for (int preset : kPresets)
        m_Value.AddString(FormatDuration(preset, m_nUnit, m_nRate));
}

void CFrameDurationDlg::OnValueText(const std::string& text, bool fromList)
{
    int tweens = m_nTweens;
    if (!ParseDuration(text, m_nUnit, m_nRate, tweens)) {
        // Refused text is replaced by the last valid duration, and m_nTweens stays as it was.
        m_Value.SetWindowText(FormatDuration(m_nTweens, m_nUnit, m_nRate));
        return;
    }
    m_nTweens = tweens;
    // Seconds snap to whole frames at once; typed tweens stay as typed.
    if (m_nUnit == kDurationSeconds || fromList)
        m_Value.SetWindowText(FormatDuration(m_nTweens, m_nUnit, m_nRate));
}

void CFrameDurationDlg::OnUnitChange()
{
    // No selection (-1) becomes tweens.
    m_nUnit = std::clamp(m_Unit.GetCurSel(), 0, 1);
    FillValueList();
    m_Value.SetWindowText(FormatDuration(m_nTweens, m_nUnit, m_nRate));
}

void CFrameDurationDlg::OnValueSelChange()
{
    const int index = m_Value.GetCurSel();
    if (index >= 0 && index < m_Value.GetCount())
        OnValueText(m_Value.GetLBText(index), true);
}

void CFrameDurationDlg::OnValueEditChange() { OnValueText(m_Value.GetWindowText(), false); }

bool CFrameDurationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_FRAME_DURATION_UNIT && code == CBN_SELCHANGE) {
        OnUnitChange();
        return true;
    }
    if (id == IDC_FRAME_DURATION_VALUE && code == CBN_SELCHANGE) {
        OnValueSelChange();
        return true;
    }
    if (id == IDC_FRAME_DURATION_DEFAULTS && code == BN_CLICKED) {
        OnDefaultSettings();
        return true;
    }
    if (id == IDC_FRAME_DURATION_HELP && code == BN_CLICKED) {
        ui::UiHost().ShowContextHelp(IDS_FRAME_DURATION_HELP);
        return true;
    }
    if (id == IDC_FRAME_DURATION_VALUE && code == platform::CBN_EDITCHANGE) {
        OnValueEditChange();
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFrameDurationDlg::OnOK()
{
    // A box without an edit part has no text of its own: its chosen entry
    // counts, and with neither the last valid value stands.
    std::string text = m_Value.GetWindowText();
    if (const int index = m_Value.GetCurSel(); text.empty() && index >= 0 && index < m_Value.GetCount())
        text = m_Value.GetLBText(index);
    // Empty text is skipped here because ParseDuration() would read it as 0 and overwrite the
    // duration.
    if (!text.empty())
        OnValueText(text, false);
    CDialog::OnOK();
}
