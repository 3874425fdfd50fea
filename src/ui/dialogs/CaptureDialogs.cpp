/*
 * Holds the dialogs that set up a capture or video export and the window that takes the pictures.
 * The option dialogs move their controls to and from members in DoDataExchange, and the two with
 * an interval share CCaptureIntervalDialog, which derives the picture count from duration and
 * interval. CSwfCapture shows a page in a browser view and is driven by one timer and the page's
 * title: it waits for the movie to start, waits a little more, then takes a picture at each tick.
 * The finished paths go into the caller's CaptureSeries.
 */
#include "ui/dialogs/CaptureDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "capture.h"
#include "resource.h"
#include "common/PlayingPage.h"
#include "common/Registry.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/CaptureDib.h"
#include "ui/DataChecks.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FolderChoosers.h"

using namespace platform;

namespace {

// Radio buttons of one group in value order.
void DDX_RadioGroup(ui::CDataExchange* dx, const std::vector<int>& ids, int& value) {
    // The position in ids is the value. When saving, the loop runs on after a hit, so the last
    // checked button would win, and value stays as it was if none is checked.
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        int on = value == i ? 1 : 0;
        ui::DDX_Check(dx, ids[static_cast<std::size_t>(i)], on);
        if (dx->m_bSaveAndValidate && on)
            value = i;
    }
}

void AddComboItem(HWND combo, const std::string& text) {
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ShowControl(HWND dialog, int id, bool on) {
    HWND control = GetDlgItem(dialog, id);
    ShowWindow(control, on ? SW_SHOW : SW_HIDE);
    EnableWindow(control, on);
}

}  // namespace

// Pads with zeros on the left: 7 with 4 digits gives "0007", while 12345 with 4 digits stays
// whole. Between one and five zeros are added; a wider gap leaves the number unpadded.
std::string CaptureNumberText(int number, int digits) {
    std::string text = std::to_string(number);
    const int missing = digits - static_cast<int>(text.size());
    if (missing >= 1 && missing <= 5)
        text.insert(0, static_cast<std::size_t>(missing), '0');
    return text;
}

// Counts the pictures at both ends of the span, hence the one added: 10 seconds at 0.5 give 20
// steps and 21 pictures. An interval of zero or less gives a single picture instead of a division
// by zero.
int CaptureCountFor(double durationSeconds, double intervalSeconds) {
    if (intervalSeconds <= 0)
        return 1;
    // A hair over, so that 10 / 0.5 counts 20 and not 19.999....
    return static_cast<int>(std::floor(durationSeconds / intervalSeconds + 1e-9)) + 1;
}

// --- methods and options

CScreenCaptureMethods::CScreenCaptureMethods(ui::CWnd* parent) : CDialog(IDD_SCREEN_CAPTURE_METHODS, parent) {}

void CScreenCaptureMethods::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_RadioGroup(dx, {IDC_CAPTURE_FROM_BROWSER, IDC_CAPTURE_FROM_PLAYER}, m_nMethod);
}

CCaptureOptions::CCaptureOptions(ui::CWnd* parent) : CDialog(IDD_CAPTURE_OPTIONS, parent) {}

void CCaptureOptions::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_RadioGroup(dx, {IDC_CAPTURE_BMP, IDC_CAPTURE_JPG, IDC_CAPTURE_PNG}, m_nFormat);
    DDX_RadioGroup(dx, {IDC_CAPTURE_CURRENT_FRAME, IDC_CAPTURE_KEY_FRAMES, IDC_CAPTURE_ALL_FRAMES}, m_nScope);
}

CCaptureIntervalDialog::CCaptureIntervalDialog(UINT templateId, double step, int items, int index, float duration,
                                               int minimumCount, ui::CWnd* parent)
    : CDialog(templateId, parent), m_nIntervalIndex(index), m_fDuration(duration), m_dStep(step), m_nItems(items),
      m_nMinimumCount(minimumCount) {
    // The first count is made for 0.1 second whatever step and index are passed. A derived class
    // that starts on another interval has to set the count itself.
    m_nCaptureCount = CaptureCountFor(duration, 0.1);
    OnNotifyCode(IDC_CAPTURE_INTERVAL, CBN_SELCHANGE, [this] { OnIntervalChanged(); });
    OnCommandId(IDC_CAPTURE_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SWF_CAPTURE_HELP); });
}

// Fills the list before the base class's OnInitDialog, so that the index in m_nIntervalIndex has
// an item to select when the controls are loaded.
bool CCaptureIntervalDialog::OnInitDialog() {
    HWND combo = platform::GetDlgItem(m_hWnd, IDC_CAPTURE_INTERVAL);
    for (int i = 0; i < m_nItems; ++i) {
        char text[16];
        // With a step of 0.05, an interval of 0.1 is printed as "0.10", loses its leading zero and
        // then its last one, and shows as ".1". With a step of 0.1 there is one decimal, and "1.0"
        // stays as it is.
        std::snprintf(text, sizeof text, "%.*f", m_dStep < 0.1 ? 2 : 1, IntervalSeconds(i));
        std::string shown = text[0] == '0' ? text + 1 : text;
        // ".1", ".05", ".15": no leading zero below one second, no second
        // decimal that is 0.
        if (m_dStep < 0.1 && shown.back() == '0')
            shown.pop_back();
        AddComboItem(combo, shown);
    }
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_CAPTURE_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    return CDialog::OnInitDialog();
}

bool CCaptureIntervalDialog::PreTranslateMessage(platform::MSG* msg) {
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Moves interval, duration and count. On saving, a bad duration ends the exchange here, so
// m_fDuration keeps its old value and the count is not read.
void CCaptureIntervalDialog::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_CAPTURE_INTERVAL, m_nIntervalIndex);
    if (dx->m_bSaveAndValidate) {
        HWND edit = dx->PrepareCtrl(IDC_CAPTURE_DURATION);
        std::size_t used = 0;
        const std::string text = platform::GetWindowText(edit);
        const double value = ParseDoubleC(text, &used);
        // The parser reports how many characters it used; comparing that with the length refuses
        // trailing text such as "5s", which would otherwise pass as 5.
        if (text.empty() || used != text.size() || value < 0 || value > 10000) {
            AfxMessageBox("Enter a number between 0 and 10000.", MB_OK | MB_ICONEXCLAMATION);
            dx->Fail();
            return;
        }
        m_fDuration = static_cast<float>(value);
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(m_fDuration));
        SetDlgItemText(IDC_CAPTURE_DURATION, text);
    }
    ui::DDX_Text(dx, IDC_CAPTURE_COUNT, m_nCaptureCount);
    // The lower bound comes from the derived class: 1 for CSwfCaptureOptions, 0 for CExportAVI.
    ui::DDV_MinMaxInt(dx, m_nCaptureCount, m_nMinimumCount, 10000);
}

void CCaptureIntervalDialog::OnIntervalChanged() {
    // CB_GETCURSEL gives a negative value when nothing is selected; index and count then stay as
    // they are.
    const int index = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_CAPTURE_INTERVAL), CB_GETCURSEL, 0, 0));
    if (index < 0)
        return;
    m_nIntervalIndex = index;
    m_nCaptureCount = CaptureCountFor(m_fDuration, IntervalSeconds(index));
    // The count is written into its box as well as the member, because the next save reads the box
    // back.
    SetDlgItemText(IDC_CAPTURE_COUNT, std::to_string(m_nCaptureCount));
}

CSwfCaptureOptions::CSwfCaptureOptions(float duration, ui::CWnd* parent)
    : CCaptureIntervalDialog(IDD_SWF_CAPTURE_OPTIONS, 0.1, 10, 0, duration, 1, parent) {}

void CSwfCaptureOptions::DoDataExchange(ui::CDataExchange* dx) {
    CCaptureIntervalDialog::DoDataExchange(dx);
    DDX_RadioGroup(dx, {IDC_CAPTURE_BMP, IDC_CAPTURE_JPG, IDC_CAPTURE_PNG}, m_nFormat);
}

CExportAVI::CExportAVI(UINT templateId, float duration, ui::CWnd* parent)
    : CCaptureIntervalDialog(templateId, 0.05, 10, 1, duration, 0, parent) {
    OnCommandId(IDC_CAPTURE_FOLDER_BROWSE, [this] { ChooseFolder(); });
}

// One class serves several templates; the GIF one has the colour correction hidden. The correction
// list is filled before the base call for the same reason as the interval list. Its order gives
// m_nCorrectionIndex its meaning: index 5 is "0%".
bool CExportAVI::OnInitDialog() {
    HWND correction = platform::GetDlgItem(m_hWnd, IDC_CAPTURE_CORRECTION);
    for (const char* text : {"+50%", "+40%", "+30%", "+20%", "+10%", "0%", "-10%", "-20%", "-30%", "-40%", "-50%"})
        AddComboItem(correction, text);
    const bool gif = GetTemplateId() == IDD_EXPORT_GIF_CAPTURE;
    ShowControl(m_hWnd, IDC_CAPTURE_CORRECTION, !gif);
    ShowControl(m_hWnd, IDC_CAPTURE_CORRECTION_LABEL, !gif);
    // Only the current movie is captured.
    for (int id : {IDC_CAPTURE_SWF_FILE, IDC_CAPTURE_SWF_PATH, IDC_CAPTURE_SWF_BROWSE})
        ShowControl(m_hWnd, id, false);
    return CCaptureIntervalDialog::OnInitDialog();
}

void CExportAVI::DoDataExchange(ui::CDataExchange* dx) {
    CCaptureIntervalDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_CAPTURE_FOLDER, m_strCaptureFolder);
    ui::DDX_CBIndex(dx, IDC_CAPTURE_CORRECTION, m_nCorrectionIndex);
    // The radio pair is always loaded with its second button, the current movie, and what comes
    // back is dropped: the controls for a separate file are hidden, so m_bCurrentMovie is fixed at
    // 1.
    int movie = 1;
    DDX_RadioGroup(dx, {IDC_CAPTURE_SWF_FILE, IDC_CAPTURE_CURRENT_MOVIE}, movie);
    m_bCurrentMovie = 1;
}

void CExportAVI::ChooseFolder() {
    // No title and no starting folder: the chooser opens on the top folders.
    CFolderDialog chooser("", "", this, 0x41);
    if (chooser.DoModal() != IDOK)
        return;
    std::string folder = chooser.GetFolderPath();
    // Takes off trailing separators, so "/home/a//" becomes "/home/a". The size test keeps a lone
    // "/" from turning into an empty path.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    m_strCaptureFolder = folder;
    SetDlgItemText(IDC_CAPTURE_FOLDER, folder);
}

void CExportAVI::OnOK() {
    // Looks at the box itself, since m_strCaptureFolder is not refreshed until the data exchange.
    // An empty folder keeps the dialog open.
    if (GetDlgItemText(IDC_CAPTURE_FOLDER).empty()) {
        AfxMessageBox(IDS_CAPTURE_NO_FOLDER);
        return;
    }
    CCaptureIntervalDialog::OnOK();
}

// --- the animated GIF options

namespace {
constexpr const char* kSettingsKey = "Software\\Pellwick";
constexpr const char* kConvertFolderValue = "ImageMagickFolder";
}  // namespace

const char* const CGifExportOptions::kConverterName = "convert";

CGifExportOptions::CGifExportOptions(unsigned delayMs, ui::CWnd* parent)
    : CDialog(IDD_GIF_EXPORT_OPTIONS, parent), m_nDelay(delayMs) {
    OnCommandId(IDC_GIF_BROWSE, [this] { Browse(); });
}

bool CGifExportOptions::OnInitDialog() {
    std::string folder;
    // The member is replaced only if a stored folder could be read, and before the base call, so
    // that the box can show it.
    if (CRegistry().ReadString(kSettingsKey, kConvertFolderValue, folder))
        m_strConvertFolder = folder;
    HWND loops = platform::GetDlgItem(m_hWnd, IDC_GIF_LOOPS);
    AddComboItem(loops, "infinite");
    // Item 0 is "infinite" and item n stands for n loops, so the index can be read directly as the
    // loop count.
    for (int i = 1; i <= 10; ++i)
        AddComboItem(loops, std::to_string(i));
    return CDialog::OnInitDialog();
}

void CGifExportOptions::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    int delay = static_cast<int>(m_nDelay);
    ui::DDX_Text(dx, IDC_GIF_DELAY, delay);
    ui::DDV_MinMaxInt(dx, delay, 5, 10000);
    // m_nDelay is unsigned and the exchange works on an int, so the value goes through a local. It
    // is copied back only when the range check passed: a typed 3 is refused and the old delay
    // stays.
    if (dx->m_bSaveAndValidate && !dx->m_bFailed)
        m_nDelay = static_cast<unsigned>(delay);
    ui::DDX_CBIndex(dx, IDC_GIF_LOOPS, m_nLoopsIndex);
    ui::DDX_Text(dx, IDC_GIF_CONVERT_FOLDER, m_strConvertFolder);
}

void CGifExportOptions::Browse() {
    CPathDialog chooser(LoadString(IDS_SELECT_FOLDER).c_str(), "", m_strConvertFolder.c_str(), this);
    if (chooser.DoModal() == IDOK) {
        m_strConvertFolder = chooser.GetPathName();
        std::error_code error;
        // The overload with an error code does not throw; a folder that cannot be examined counts
        // as one without the converter. The choice is then cleared, and the empty text is what
        // gets stored below.
        if (!std::filesystem::exists(std::filesystem::path(m_strConvertFolder) / kConverterName, error)) {
            AfxMessageBox(IDS_GIF_NO_CONVERTER);
            m_strConvertFolder.clear();
        }
        SetDlgItemText(IDC_GIF_CONVERT_FOLDER, m_strConvertFolder);
    }
    // Kept whether chosen or not: the folder shown now.
    CRegistry().WriteString(kSettingsKey, kConvertFolderValue, m_strConvertFolder.c_str());
}

// --- after a video export

const char* const CAddAudioToAVI::kToolUrl = "https://packages.debian.org/stable/ffmpeg";
// Both addresses must begin with the same eight-character scheme, because OnInitDialog makes the
// link texts by cutting off eight characters.
const char* const CAddAudioToAVI::kToolSiteUrl = "https://ffmpeg.org/";

CAddAudioToAVI::CAddAudioToAVI(ui::CWnd* parent) : CDialog(IDD_ADD_AUDIO_TO_AVI, parent) {}

void CAddAudioToAVI::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_ADD_AUDIO_LINK, m_Link);
    ui::DDX_Control(dx, IDC_ADD_AUDIO_LINK2, m_Link2);
}

bool CAddAudioToAVI::OnInitDialog() {
    // The base call comes first here: the link members have to be bound to their controls, which
    // DoDataExchange does, before they are given text and address.
    CDialog::OnInitDialog();
    // The address without its scheme is the link's text.
    m_Link.SetLinkText(std::string(kToolUrl).substr(8));
    m_Link.SetLinkUrl(kToolUrl);
    m_Link2.SetLinkText(std::string(kToolSiteUrl).substr(8));
    m_Link2.SetLinkUrl(kToolSiteUrl);
    return true;
}

// --- the browser capture

CSwfCapture::CSwfCapture(CaptureSeries& series, std::string pageUrl, int width, int height, int intervalMs, int count,
                         ui::CWnd* parent)
    : CDialog(IDD_SWF_CAPTURE, parent), m_nWidth(width), m_nHeight(height), m_nIntervalMs(intervalMs),
      m_nCaptureCount(count), m_pSeries(&series), m_strPageUrl(std::move(pageUrl)) {}

// Sizes the window, loads the page and resets the capture state. The series belongs to the caller
// and must outlive the dialog; paths from an earlier run are dropped.
bool CSwfCapture::OnInitDialog() {
    CDialog::OnInitDialog();
    HWND view = platform::GetDlgItem(m_hWnd, IDC_CAPTURE_BROWSER);
    // The view gets the picture's size plus the margins the capture leaves
    // out, before the page comes: it is never laid out at another size. The
    // window fits round it.
    const int viewWidth = m_nWidth + 30, viewHeight = m_nHeight + 10;
    platform::MoveWindow(view, 0, 0, viewWidth, viewHeight);
    // The view size is taken as the client area and widened by the borders of the window's own
    // style. A 550 by 400 picture gives a 580 by 410 view, and the window comes out larger by its
    // frame.
    RECT frame{0, 0, viewWidth, viewHeight};
    AdjustWindowRectEx(&frame, platform::GetStyle(m_hWnd), false, platform::GetExStyle(m_hWnd));
    platform::SetWindowPos(m_hWnd, nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    WebViewNavigate(view, m_strPageUrl);
    m_nFileNumber = m_pSeries->firstNumber;
    m_nTicks = 0;
    m_bWaitStart = 1;
    m_bWaitRestart = 0;
    m_strProblem.clear();
    m_pSeries->captures.clear();
    // Without an engine the view says why in place of the page, which
    // then never plays.
    if (!WebViewHasPage(view)) {
        StopBeforeCapturing(GetWebViewPicture(view).message);
        return true;
    }
    StartTimer();
    return true;
}

// Clearing the id makes a second call harmless, which matters as StartTimer, OnTimer and OnDestroy
// all come through here.
void CSwfCapture::StopTimer() {
    if (m_nTimerId)
        platform::KillTimer(m_hWnd, m_nTimerId);
    m_nTimerId = 0;
}

// Replaces any running timer, so there is one at a time. The wait flags choose the period, with
// m_bWaitStart before m_bWaitRestart, and a period of zero is raised to one millisecond.
void CSwfCapture::StartTimer() {
    StopTimer();
    // While the page starts, the timer only bounds the wait.
    const int period = m_bWaitStart ? kStartLimitMs : m_bWaitRestart ? kRestartWaitMs : m_nIntervalMs;
    m_nTimerId = platform::SetTimer(m_hWnd, kTimerId, static_cast<unsigned>(std::max(period, 1)));
    if (!m_nTimerId)
        MessageBox("Unable to obtain timer", "IDT_TIMER_0", MB_OK | MB_ICONERROR);
}

void CSwfCapture::StopBeforeCapturing(const std::string& problem) {
    // The timer goes first: the message box below runs its own message loop, in which a tick could
    // still arrive. With the wait flags cleared, a late page title is ignored too.
    StopTimer();
    m_bWaitStart = m_bWaitRestart = 0;
    m_strProblem = "The movie did not play in the capture window, so no picture was captured:\n" + problem;
    AfxMessageBox(m_strProblem, MB_OK | MB_ICONEXCLAMATION);
    EndDialog(IDCANCEL);
}

// The page reports through its title. A title that begins with the failure text carries the reason
// behind it, the exact playing title starts the capture, and others are passed over while the wait
// goes on.
void CSwfCapture::OnPageTitle(const std::string& title) {
    if (!m_bWaitStart)
        return;
    const std::string failed = common::kMovieFailedTitle;
    if (title.compare(0, failed.size(), failed) == 0) {
        StopBeforeCapturing(title.substr(failed.size()));
        return;
    }
    if (title != common::kMoviePlayingTitle)
        return;
    // The movie plays from its first frame now: what the page drew reaches
    // the view before the first picture.
    m_bWaitStart = 0;
    m_bWaitRestart = 1;
    m_nTicks = 1;
    // Starts the timer anew with the shorter purpose of the restart wait, which also ends the
    // limit set for the page's start.
    StartTimer();
}

bool CSwfCapture::OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) {
    const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
    if (header && header->idFrom == IDC_CAPTURE_BROWSER && header->code == WVN_TITLECHANGE) {
        OnPageTitle(WebViewGetTitle(header->hwndFrom));
        return true;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CSwfCapture::OnTimer(std::uintptr_t id) {
    if (id != kTimerId)
        return CDialog::OnTimer(id);
    // Each tick is handled with the timer stopped, and it is started again at the end. The time a
    // picture takes is therefore added to the interval, and ticks do not pile up behind a slow
    // one.
    StopTimer();
    if (m_bWaitStart) {
        StopBeforeCapturing("the page did not start the movie within " + std::to_string(kStartLimitMs / 1000) +
                            " seconds (" + m_strPageUrl + ").");
        return;
    }
    if (m_bWaitRestart) {
        m_bWaitRestart = 0;
        m_nTicks = 1;
    } else {
        CaptureNext();
    }
    // m_nTicks is one more than the pictures taken. For a count of 3 it is 1 after the restart
    // wait and 2, 3 and 4 after the captures, and 4 ends the dialog. A count of 0 ends it right
    // after the wait, with no picture.
    if (m_nTicks > m_nCaptureCount) {
        EndDialog(IDOK);
        return;
    }
    StartTimer();
}

// Takes one picture and records its path. Prefix "shot", number 7, 4 digits and extension "png"
// give "shot0007.png".
void CSwfCapture::CaptureNext() {
    CaptureSeries& series = *m_pSeries;
    series.currentPath = series.prefix + CaptureNumberText(m_nFileNumber, series.digits) + "." + series.extension;
    // What the page drew meanwhile reaches the view before the picture is taken.
    MSG msg;
    while (PeekMessage(&msg)) {
        if (msg.message == WM_QUIT) {
            // The quit message was taken from the queue here, so it is posted again for the outer
            // loop; leaving at once keeps this loop from fetching it over and over.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        DispatchMessage(msg);
    }
    ui::CCaptureDib capture;
    capture.CaptureWindowToFile(series.currentPath, platform::GetDlgItem(m_hWnd, IDC_CAPTURE_BROWSER), nullptr, false,
                                false, kPictureLeft, kPictureTop, -28, -8);
    series.captures.push_back(series.currentPath);
    ++m_nFileNumber;
    ++m_nTicks;
}

void CSwfCapture::OnDestroy() {
    // The timer is tied to m_hWnd, so it is stopped while the window is still being taken down.
    StopTimer();
    CDialog::OnDestroy();
}
