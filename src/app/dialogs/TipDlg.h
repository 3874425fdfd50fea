// Tip of the day: one short tip at a time from the tips file, continuing
// where the user stopped reading the last time and starting again from the
// top when the file has changed since.
#pragma once

#include <cstdio>
#include <string>

#include "ui/Wnd.h"

class CTipDlg : public ui::CDialog {
public:
    // Reads the profile values under `profileKey` ("StartUp", "FilePos",
    // "TimeStamp") and the first tip of `tipsPath`; a missing file is told
    // at once.
    // `fontSize` is the user's font size setting the tip is written in.
    CTipDlg(const std::string& tipsPath, const std::string& profileKey, ui::CWnd* parent = nullptr,
            int fontSize = 8);
    // Keeps the reading position for the next showing.
    ~CTipDlg() override;
    CTipDlg(const CTipDlg&) = delete;
    CTipDlg& operator=(const CTipDlg&) = delete;

    // Only with a tips file; IDOK at once without one.
    std::intptr_t DoModal() override;
    // The next tip line, after the end back from the top; empty when the
    // file holds no tip.
    void ReadNextTip();
    void ShowNextTip();
    // The framed area: the band, the bulb, the heading and the tip; with
    // `tipOnly` just the tip's box.
    void PaintTip(ui::CDC* dc, bool tipOnly);
    // The modification time in the fixed 24-character form
    // ("Sat Dec  5 09:07:03 2026").
    static std::string FileTimeText(const std::string& path);

    int m_ShowAtStartup = 1;
    std::string m_TipText;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    bool OnPaint(ui::CDC* dc) override;

private:
    // A control's rectangle in this window's client coordinates.
    platform::RECT ControlRect(int id) const;
    int m_nFontSize = 8;
    std::string m_ProfileKey;
    std::FILE* m_TipFile = nullptr;
};
