/*
 * Shows tips from a text file one by one and remembers in the registry where to go on. The
 * constructor does the main work before any window exists: it reads the settings, opens the file
 * and loads the first tip. ReadNextTip moves the file position forward, ShowNextTip puts the
 * result on screen, and the destructor stores the position for the next run. A null m_TipFile
 * means the file could not be opened, and the other methods test for it.
 */
#include "app/dialogs/TipDlg.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "common/Registry.h"
#include "mainwindows.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"
#include "ui/UiHost.h"

using namespace platform;

namespace {

// One read takes at most this many characters less one; the rest of a
// longer line is read as the next line.
constexpr int kLineBuffer = 2000;

// Drops only line breaks at the end, which fgets leaves on a line; m_TipText itself keeps them.
std::string ShownText(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

}  // namespace

// Makes a text that the constructor compares with the stored one. It is in local time, so a
// changed time zone also counts as a changed file and starts the tips again. A file whose time
// can't be read gives an empty text.
std::string CTipDlg::FileTimeText(const std::string& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(MapPath(path), error);
    if (error)
        return {};
    const auto system = std::chrono::file_clock::to_sys(written);
    // The file clock may tick in finer units than the system clock, so the value is cast before
    // to_time_t can take it.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    localtime_r(&seconds, &local);
    // English names whatever the user's language.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", days[local.tm_wday % 7], months[local.tm_mon % 12],
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
    return text;
}

CTipDlg::CTipDlg(const std::string& tipsPath, const std::string& profileKey, ui::CWnd* parent, int fontSize)
    : CDialog(IDD_TIP, parent), m_nFontSize(std::clamp(fontSize, 4, 48)), m_ProfileKey(profileKey)
{
    const CRegistry profile(HKEY_CURRENT_USER);
    // Zero is the starting value for both: show at startup, and read from the top of the file.
    uint32_t startUp = 0, position = 0;
    profile.ReadDWord(m_ProfileKey.c_str(), "StartUp", startUp);
    profile.ReadDWord(m_ProfileKey.c_str(), "FilePos", position);
    // The registry value is the opposite of the member: a stored 0 gives 1 here, and OnOK turns it
    // round again when saving.
    m_ShowAtStartup = startUp == 0 ? 1 : 0;
    m_TipFile = std::fopen(MapPath(tipsPath).c_str(), "r");
    if (!m_TipFile) {
        m_TipText = LoadString(IDS_TIP_FILE_ABSENT);
        AfxMessageBox(IDS_TIP_FILE_ABSENT);
        return;
    }
    // An edited file starts again with its first tip.
    const std::string stamp = FileTimeText(tipsPath);
    std::string stored;
    profile.ReadString(m_ProfileKey.c_str(), "TimeStamp", stored);
    if (stamp != stored) {
        position = 0;
        profile.WriteString(m_ProfileKey.c_str(), "TimeStamp", stamp.c_str());
    }
    // A position beyond the end is no error for fseek; the first read then fails and ReadNextTip
    // wraps to the top.
    if (std::fseek(m_TipFile, static_cast<long>(position), SEEK_SET) != 0) {
        AfxMessageBox(IDS_TIP_FILE_TROUBLE);
        return;
    }
    ReadNextTip();
}

CTipDlg::~CTipDlg()
{
    if (!m_TipFile)
        return;
    // The position lies just after the last tip read, so the next run begins with the one that
    // follows. If ftell fails with -1, the stored value is left alone.
    const long position = std::ftell(m_TipFile);
    if (position >= 0)
        CRegistry(HKEY_CURRENT_USER)
            .WriteDWord(m_ProfileKey.c_str(), "FilePos", static_cast<uint32_t>(position));
    std::fclose(m_TipFile);
}

// Skips blank lines and those that begin with a space, a tab or a semicolon, and wraps at the end
// of the file. With a single tip in the file, each call wraps and finds that tip again; with none,
// m_TipText stays empty.
void CTipDlg::ReadNextTip()
{
    m_TipText.clear();
    if (!m_TipFile)
        return;
    char line[kLineBuffer];
    // Ends after one wrap to the top without a tip: a file of comments only.
    bool wrapped = false;
    for (;;) {
        if (!std::fgets(line, kLineBuffer, m_TipFile)) {
            if (wrapped)
                return;
            wrapped = true;
            if (std::fseek(m_TipFile, 0, SEEK_SET) != 0) {
                AfxMessageBox(IDS_TIP_FILE_TROUBLE);
                return;
            }
            // A successful fseek resets only the end-of-file mark; this clears a read error as
            // well.
            std::clearerr(m_TipFile);
            continue;
        }
        const char first = line[0];
        if (first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == ';' || first == '\0')
            continue;
        m_TipText = line;
        return;
    }
}

// Without a file no window opens and the caller gets IDOK; the constructor has already shown the
// message.
std::intptr_t CTipDlg::DoModal() { return m_TipFile ? CDialog::DoModal() : std::intptr_t{ui::IDOK}; }

bool CTipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (ui::CWnd* check = GetDlgItem(IDC_TIP_STARTUP))
        platform::SendMessage(check->m_hWnd, BM_SETCHECK, m_ShowAtStartup ? 1 : 0, 0);
    SetDlgItemText(IDC_TIPSTRING, ShownText(m_TipText));
    if (!m_TipFile)
        if (ui::CWnd* next = GetDlgItem(IDC_TIP_NEXT))
            next->EnableWindow(false);
    CenterWindow();
    return true;
}

void CTipDlg::ShowNextTip()
{
    ReadNextTip();
    // Before the window exists the tip still advances, but there is nothing to update.
    if (!m_hWnd)
        return;
    SetDlgItemText(IDC_TIPSTRING, ShownText(m_TipText));
    // Only the tip's box is painted again.
    const RECT tip = ControlRect(IDC_TIPSTRING);
    // No background erase is asked for, because PaintTip fills the tip's box itself.
    InvalidateRect(&tip, false);
}

// Gives the rectangle in the dialog's client coordinates, or an empty one at 0,0 when the control
// doesn't exist.
RECT CTipDlg::ControlRect(int id) const
{
    RECT r{0, 0, 0, 0};
    if (const HWND control = platform::GetDlgItem(m_hWnd, id)) {
        platform::GetWindowRect(control, &r);
        ScreenToClient(&r);
    }
    return r;
}

void CTipDlg::PaintTip(ui::CDC* dc, bool tipOnly)
{
    const COLORREF window = ui::GetSysColor(ui::COLOR_WINDOW), shadow = ui::GetSysColor(ui::COLOR_BTNSHADOW);
    const RECT frame = ControlRect(IDC_TIP_FRAME), tip = ControlRect(IDC_TIPSTRING), bulb = ControlRect(IDC_TIP_BULB);
    if (!tipOnly) {
        dc->FillRect(frame, window);
        // The band ends 10 pixels before the tip: with frame.left 10 and tip.left 60 it is 40
        // wide. The max keeps the width from going negative.
        dc->FillSolidRect(frame.left, frame.top, std::max(0, tip.left - 10 - frame.left), frame.bottom - frame.top,
                          shadow);
        // A light bulb of 26 by 32 pixels on the band: the glass, its shine
        // and the screw base.
        const int x = bulb.left, y = bulb.top;
        dc->SelectPen(ui::PS_SOLID, ui::RGB(0x80, 0x80, 0x00));
        dc->SelectBrush(ui::RGB(0xFF, 0xFF, 0x00));
        dc->Rectangle(x + 5, y + 2, x + 21, y + 18);
        dc->Rectangle(x + 3, y + 5, x + 23, y + 15);
        dc->FillSolidRect(x + 7, y + 5, 3, 6, ui::RGB(0xFF, 0xFF, 0xFF));
        dc->Rectangle(x + 8, y + 18, x + 18, y + 22);
        dc->SelectBrush(ui::RGB(0xC0, 0xC0, 0xC0));
        dc->SelectPen(ui::PS_SOLID, ui::RGB(0x40, 0x40, 0x40));
        for (int row = 0; row < 3; ++row)
            dc->Rectangle(x + 8, y + 22 + row * 3, x + 18, y + 25 + row * 3);
        dc->FillSolidRect(x + 11, y + 31, 4, 1, ui::RGB(0x40, 0x40, 0x40));
        const int line = y + 32 + 6;
        dc->FillSolidRect(frame.left, line, frame.right - frame.left, 1, shadow);
    }
    const std::string face = ui::UiHost().MessageFace();
    ui::CFont bold, normal;
    // Both sizes follow the clamped font size: 10 gives 20 for the heading and 24 for the tip.
    bold.CreateFont(2 * m_nFontSize, 700, false, false, face);
    normal.CreateFont(2 * m_nFontSize + 4, 400, false, false, face);
    dc->SetBkMode(ui::TRANSPARENT);
    dc->SetTextColor(ui::GetSysColor(ui::COLOR_WINDOWTEXT));
    if (!tipOnly) {
        const HFONT before = dc->SelectFont(bold);
        RECT heading{tip.left, bulb.top, tip.right, tip.bottom};
        dc->DrawText(LoadString(IDS_TIP_HEADING), &heading, ui::DT_SINGLELINE | ui::DT_NOPREFIX);
        dc->SelectFont(before);
    }
    // Text is drawn transparently, so the previous tip must be painted over first.
    dc->FillRect(tip, window);
    const HFONT before = dc->SelectFont(normal);
    RECT text = tip;
    dc->DrawText(ShownText(m_TipText), &text, ui::DT_WORDBREAK | ui::DT_NOPREFIX);
    // The earlier font is selected again because normal is destroyed on return and must not stay
    // in the device context.
    dc->SelectFont(before);
}

bool CTipDlg::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    dc->FillSolidRect(0, 0, 4000, 4000, ui::GetSysColor(ui::COLOR_BTNFACE));
    PaintTip(dc, false);
    return true;
}

bool CTipDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TIP_NEXT) {
        ShowNextTip();
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CTipDlg::OnOK()
{
    // The check box is read only here, so a change to it is stored only when the dialog closes
    // through OK; the file position is saved by the destructor either way.
    if (ui::CWnd* check = GetDlgItem(IDC_TIP_STARTUP))
        m_ShowAtStartup = platform::SendMessage(check->m_hWnd, BM_GETCHECK, 0, 0) != 0 ? 1 : 0;
    CRegistry(HKEY_CURRENT_USER).WriteDWord(m_ProfileKey.c_str(), "StartUp", m_ShowAtStartup ? 0u : 1u);
    CDialog::OnOK();
}
