// The dialogs of frame captures: how frames are captured, their options,
// and "Capturing Frames -- please wait...", which shows a page in the web
// view and photographs it at a fixed interval into numbered image files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/dialogs/HyperlinkStatic.h"

// The naming of a series of numbered captures and the files written so far.
struct CaptureSeries {
    std::string prefix;     // folder, separator and base name
    std::string extension;  // without the dot
    int firstNumber = 1;
    int digits = 5;         // the width numbers are filled to
    std::string currentPath;
    std::vector<std::string> captures;
};

// `number` in decimal, with "0"s in front when it is 1 to 5 characters
// shorter than `digits` (a larger shortfall gets none).
std::string CaptureNumberText(int number, int digits);
// The whole part of duration / interval, plus 1.
int CaptureCountFor(double durationSeconds, double intervalSeconds);

// "Screen Capture Methods": 0 from the web browser, 1 from the internal player.
class CScreenCaptureMethods : public ui::CDialog {
public:
    explicit CScreenCaptureMethods(ui::CWnd* parent = nullptr);
    int m_nMethod = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Screen Capture Options": the format (0 BMP, 1 JPG, 2 PNG) and the scope
// (0 the current frame, 1 all key frames, 2 all key frames and tweens).
class CCaptureOptions : public ui::CDialog {
public:
    explicit CCaptureOptions(ui::CWnd* parent = nullptr);
    int m_nFormat = 0;
    int m_nScope = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// What the two interval dialogs share: the interval combo, the duration and
// the count that follows the interval.
class CCaptureIntervalDialog : public ui::CDialog {
public:
    int m_nIntervalIndex = 0;
    float m_fDuration = 0;
    int m_nCaptureCount = 1;
    // Seconds of an interval index.
    double IntervalSeconds(int index) const { return (index + 1) * m_dStep; }

protected:
    CCaptureIntervalDialog(platform::UINT templateId, double step, int items, int index, float duration,
                           int minimumCount, ui::CWnd* parent);
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void DoDataExchange(ui::CDataExchange* dx) override;

public:
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }

private:
    void OnIntervalChanged();
    double m_dStep;
    int m_nItems;
    int m_nMinimumCount;
    ui::CToolTipCtrl m_ToolTip;
};

// "Capture Options" of the browser capture: interval .1 to 1.0 s, duration,
// count and the format (PNG by default).
class CSwfCaptureOptions : public CCaptureIntervalDialog {
public:
    explicit CSwfCaptureOptions(float duration, ui::CWnd* parent = nullptr);
    int m_nFormat = 2;
    // (index + 1) × 100.
    int IntervalMs() const { return (m_nIntervalIndex + 1) * 100; }

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The screen capture options of the AVI export (IDD_EXPORT_AVI_CAPTURE) or,
// without the correction, of the animated GIF export
// (IDD_EXPORT_GIF_CAPTURE): interval .05 to .5 s, duration, count, the
// captures' folder and the speed correction. "Next" needs a folder.
class CExportAVI : public CCaptureIntervalDialog {
public:
    CExportAVI(platform::UINT templateId, float duration, ui::CWnd* parent = nullptr);
    std::string m_strCaptureFolder;
    int m_nCorrectionIndex = 5;
    int m_bCurrentMovie = 1;
    // (index + 1) × 50.
    int IntervalMs() const { return (m_nIntervalIndex + 1) * 50; }
    // (5 - index) × 0.1: +50% .. -50%.
    double Correction() const { return (5 - m_nCorrectionIndex) * 0.1; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;

private:
    void ChooseFolder();
};

// "Run ImageMagick": the delay (5 to 10000 ms) and loops (0 for ever, else
// 1 to 10) of the animated GIFs, and the folder of the converter, kept in
// the settings ("ImageMagickFolder").
class CGifExportOptions : public ui::CDialog {
public:
    explicit CGifExportOptions(unsigned delayMs, ui::CWnd* parent = nullptr);
    unsigned m_nDelay;
    int m_nLoopsIndex = 0;
    std::string m_strConvertFolder;
    // The converter's name inside the chosen folder.
    static const char* const kConverterName;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void Browse();
};

// "Add Audio to AVI": shown after a video export, where to get the tool
// that edits a video's sound track or converts it.
class CAddAudioToAVI : public ui::CDialog {
public:
    explicit CAddAudioToAVI(ui::CWnd* parent = nullptr);
    CHyperlinkStatic m_Link;
    CHyperlinkStatic m_Link2;
    static const char* const kToolUrl;
    static const char* const kToolSiteUrl;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

// "Capturing Frames -- please wait...": the page is waited for until it
// says that its movie plays (common::kMoviePlayingTitle), given 100 ms, then
// photographed every `intervalMs` until `count` files exist, named prefix +
// number + "." + extension from the series' first number on. A page that
// fails, or does not play within kStartLimitMs, ends the run with a message
// and no files. Closing the window ends the run with the files written so far.
class CSwfCapture : public ui::CDialog {
public:
    static constexpr std::uintptr_t kTimerId = 1226;
    static constexpr int kStartLimitMs = 60000, kRestartWaitMs = 100;
    // Where the picture lies in the view: the page puts the movie there.
    static constexpr int kPictureLeft = 2, kPictureTop = 2;

    CSwfCapture(CaptureSeries& series, std::string pageUrl, int width, int height, int intervalMs, int count,
                ui::CWnd* parent = nullptr);

    int m_bWaitStart = 0;
    int m_bWaitRestart = 0;
    std::uintptr_t m_nTimerId = 0;
    int m_nWidth, m_nHeight;
    int m_nIntervalMs;
    int m_nFileNumber = 1;
    int m_nTicks = 0;
    int m_nCaptureCount;
    CaptureSeries* m_pSeries;
    std::string m_strPageUrl;

    // Why the run stopped before its first capture; empty when it did not.
    std::string m_strProblem;

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    void OnDestroy() override;

private:
    void StartTimer();
    void StopTimer();
    void CaptureNext();
    // The page's title changed: it plays, or it cannot.
    void OnPageTitle(const std::string& title);
    void StopBeforeCapturing(const std::string& problem);
};
