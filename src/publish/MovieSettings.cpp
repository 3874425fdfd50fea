/*
 * Changes the stage size and frame rate in the document and runs the small windows that collect
 * such values. ApplyMovieSize and ApplyMovieSpeed compare the new value with the stored one, set
 * the modified flag only on a difference, adjust the timelines' content and then store the value.
 * TweenCountsOf and PutTweenCounts take and restore a snapshot of the in-between counts that a
 * rate change rewrites. The dialogs work on copies in their own members and do not write to the
 * document themselves.
 */
#include "publish/MovieSettings.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "publish/DocumentCommands.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "moviesettings.h"

namespace publish {

bool ApplyMovieSize(CZevDoc& doc, int width, int height, bool addToRightAndBottom)
{
    const int oldWidth = static_cast<int>(doc.m_MovieWidth), oldHeight = static_cast<int>(doc.m_MovieHeight);
    const bool changed = width != oldWidth || height != oldHeight;
    if (changed)
        doc.SetModifiedFlag(1);
    if (addToRightAndBottom) {
        // Halves truncate toward zero: one pixel more moves nothing.
        const float dx = static_cast<float>(-((width - oldWidth) / 2));
        // Widening from 550 to 600 gives -(50 / 2) = -25, and narrowing from 600 to 550 gives +25.
        // The height follows the same rule on its own.
        const float dy = static_cast<float>(-((height - oldHeight) / 2));
        CZevMovie& movie = doc.CurrentMovie();
        // The shift test sits in the loop condition, so a zero shift on both axes visits no key
        // frame at all.
        for (int k = 0; (dx != 0 || dy != 0) && k < movie.GetKeyFrameCount(); ++k)
            if (CVKeyFrame* frame = movie.GetKeyFrame(k))
                frame->ScaleAndMove(1, 1.0f, 0, 0, dx, dy);
    }
    doc.m_MovieWidth = static_cast<uint32_t>(width);
    doc.m_MovieHeight = static_cast<uint32_t>(height);
    return changed;
}

void ScaleTweensTree(CZevMovie& movie, int oldRate, int newRate)
{
    // The walk covers the whole tree below `movie`, because one frame rate drives every timeline
    // in it.
    movie_tree::ForEachMovie(movie, [&](CZevMovie& m) { m.RescaleTweenCounts(oldRate, newRate); });
}

TweenCounts TweenCountsOf(CZevMovie& movie)
{
    TweenCounts counts;
    movie_tree::ForEachMovie(movie, [&](CZevMovie& m) {
        // The frame's address serves as its identity and the list keeps the order of the walk.
        // PutTweenCounts compares position by position, so both must come from the same walk.
        for (int k = 0; k < m.GetKeyFrameCount(); ++k)
            if (CVKeyFrame* frame = m.GetKeyFrame(k))
                counts.emplace_back(frame, frame->m_Tweens);
    });
    return counts;
}

bool PutTweenCounts(CZevMovie& movie, const TweenCounts& counts)
{
    // The saved pointers may belong to key frames deleted since. They are only compared with the
    // addresses of a fresh walk, and none is followed until the whole list matches. A mismatch
    // therefore leaves all counts as they are rather than restoring some of them.
    const TweenCounts now = TweenCountsOf(movie);
    if (now.size() != counts.size())
        return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].first != counts[i].first)
            return false;
    for (const auto& [frame, tweens] : counts)
        frame->SetTweensRaw(tweens);
    return true;
}

bool ApplyMovieSpeed(CZevDoc& doc, int rate)
{
    const int old = static_cast<int>(doc.m_FrameRate);
    const bool changed = rate != old;
    if (changed) {
        // The rescaling starts at the main movie, not at the timeline being edited as
        // ApplyMovieSize does, since the rate belongs to the whole document.
        if (CZevMovie* main = doc.GetMovie())
            ScaleTweensTree(*main, old, rate);
        doc.SetModifiedFlag(1);
    }
    doc.m_FrameRate = static_cast<uint32_t>(rate);
    return changed;
}

CMovieSizeDlg::CMovieSizeDlg(int width, int height, ui::CWnd* parent)
    : CDialog(IDD_MOVIE_SIZE, parent), m_Width(width), m_Height(height)
{
}

void CMovieSizeDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MS_WIDTH, m_Width);
    editing::DDV_MinMaxInt(dx, m_Width, 1, 2880);
    ui::DDX_Text(dx, IDC_MS_HEIGHT, m_Height);
    editing::DDV_MinMaxInt(dx, m_Height, 1, 2880);
    ui::DDX_Check(dx, IDC_MS_ADD_RIGHT, m_AddToRightAndBottom);
}

CMovieSpeedDlg::CMovieSpeedDlg(int rate, ui::CWnd* parent) : CDialog(IDD_MOVIE_SPEED, parent), m_Rate(rate) {}

void CMovieSpeedDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MS_SPEED, m_Rate);
    editing::DDV_MinMaxInt(dx, m_Rate, 1, 60);
}

// The text must keep the exact form "width x height", because OnInitDialog finds the current size
// by comparing strings. The position matters too: PresetChosen uses the list box index as the
// index into this array, so the control has to keep the order of insertion.
const BannerPreset kBannerPresets[7] = {{"88 x 31", 88, 31},    {"120 x 30", 120, 30},   {"120 x 600", 120, 600},
                                        {"230 x 33", 230, 33},   {"234 x 60", 234, 60},   {"468 x 60", 468, 60},
                                        {"600 x 400", 600, 400}};

CMovieSettingsWizardDlg::CMovieSettingsWizardDlg(int width, int height, platform::COLORREF background,
                                                 ui::CWnd* parent)
    : CDialog(IDD_MOVIE_SETTINGS_WIZARD, parent), m_Width(width), m_Height(height), m_Background(background)
{
}

bool CMovieSettingsWizardDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_MS_PRESETS);
    const std::string size = std::to_string(m_Width) + " x " + std::to_string(m_Height);
    int match = -1;
    for (int i = 0; i < static_cast<int>(std::size(kBannerPresets)); ++i) {
        platform::SendMessage(list, platform::CB_ADDSTRING, 0,
                              reinterpret_cast<platform::LPARAM>(kBannerPresets[i].text));
        if (match < 0 && size == kBannerPresets[i].text)
            match = i;
    }
    // A size of 468 x 60 matches entry 5 and opens in preset mode. A size of 500 x 60 matches
    // none, so match stays -1 and the dialog opens in typed mode; the list then shows entry 0, but
    // the width and height are not changed.
    m_SizeMode = match >= 0 ? 0 : 1;
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(std::max(match, 0)), 0);
    for (int id : {IDC_MS_STANDARD, IDC_MS_USER_DEFINED})
        platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::BM_SETCHECK,
                              (id == IDC_MS_STANDARD) == (m_SizeMode == 0) ? 1 : 0, 0);
    m_Swatch.SubclassDlgItem(IDC_MS_BACKGROUND, this);
    m_Swatch.SetColor(m_Background);
    EnableForMode();
    return true;
}

void CMovieSettingsWizardDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MS_WIDTH, m_Width);
    // The lower limit is 2 here, while CMovieSizeDlg accepts 1.
    editing::DDV_MinMaxInt(dx, m_Width, 2, 2880);
    ui::DDX_Text(dx, IDC_MS_HEIGHT, m_Height);
    editing::DDV_MinMaxInt(dx, m_Height, 2, 2880);
}

void CMovieSettingsWizardDlg::EnableForMode()
{
    // Relies on m_SizeMode being set already, so callers assign the mode first.
    if (ui::CWnd* list = GetDlgItem(IDC_MS_PRESETS))
        list->EnableWindow(m_SizeMode == 0);
    for (int id : {IDC_MS_WIDTH, IDC_MS_HEIGHT})
        if (ui::CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(m_SizeMode == 1);
}

void CMovieSettingsWizardDlg::PresetChosen()
{
    const int at = static_cast<int>(
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MS_PRESETS), platform::CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL answers -1 when nothing is selected; the size then stays as it was.
    if (at < 0 || at >= static_cast<int>(std::size(kBannerPresets)))
        return;
    m_Width = kBannerPresets[at].width;
    m_Height = kBannerPresets[at].height;
    // The edits must follow the members, since DoDataExchange reads the size back from the edits
    // and would otherwise replace the preset with the old text.
    SetDlgItemText(IDC_MS_WIDTH, std::to_string(m_Width));
    SetDlgItemText(IDC_MS_HEIGHT, std::to_string(m_Height));
}

bool CMovieSettingsWizardDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    if ((id == IDC_MS_STANDARD || id == IDC_MS_USER_DEFINED) && code == platform::BN_CLICKED) {
        m_SizeMode = id == IDC_MS_STANDARD ? 0 : 1;
        EnableForMode();
        return true;
    }
    if (id == IDC_MS_PRESETS && code == platform::CBN_SELCHANGE) {
        PresetChosen();
        return true;
    }
    if (id == IDC_MS_BACKGROUND && code == platform::BN_CLICKED) {
        // The chooser works on a copy, so cancelling leaves m_Background and the swatch untouched.
        platform::COLORREF color = m_Background;
        const bool chosen = m_ChooseColor ? m_ChooseColor(color) : [&] {
            editing::CBasicColorNoTransDlg chooser(color, nullptr, this);
            if (chooser.DoModal() != ui::IDOK)
                return false;
            color = chooser.GetColor();
            return true;
        }();
        if (chosen) {
            m_Background = color;
            m_Swatch.SetColor(color);
            m_Swatch.Invalidate();
        }
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

CMovieTime::CMovieTime(double seconds, ui::CWnd* parent)
    : CDialog(IDD_MOVIE_DURATION, parent), m_Seconds(seconds), m_fSeconds(static_cast<float>(seconds))
{
}

void CMovieTime::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    editing::DDX_Text(dx, IDC_MD_SECONDS, m_fSeconds);
    // The edit is exchanged through the float, and this copy runs in both directions of the
    // exchange. m_Seconds thus carries float precision afterwards: 0.1 becomes about 0.1000000015.
    m_Seconds = m_fSeconds;
}

bool CMovieTime::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_MD_PLAY && platform::HIWORD(wParam) == platform::BN_CLICKED) {
        // The callback takes precedence and runs before this handler returns. The command is
        // posted instead, so the parent handles it later from the message queue. With neither a
        // callback nor a parent window the click is still consumed and nothing happens.
        if (m_PlayMovie)
            m_PlayMovie();
        else if (m_pParentWnd && m_pParentWnd->m_hWnd)
            m_pParentWnd->PostMessage(platform::WM_COMMAND, kCmdPlayInBrowser, 0);
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

}  // namespace publish
