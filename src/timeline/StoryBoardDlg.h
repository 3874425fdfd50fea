// The "Story Board" dialog: the current movie's key frames as pages of 24
// square thumbnails (6 by 4), paged with Previous and Next; a click picks a
// frame and Go To closes the dialog to go there.
#pragma once

#include <algorithm>
#include <string>

#include "ui/Wnd.h"

class CStoryBoardDlg;
class CZevDoc;

// The page arithmetic, apart from the window.
struct StoryBoardPages {
    static constexpr int kColumns = 6, kRows = 4, kPageSize = kColumns * kRows;
    int frames = 0;
    int first = 0;

    bool CanNext() const { return first + kPageSize < frames; }
    bool CanPrevious() const { return first - kPageSize >= 0; }
    void Next() { first = std::min(first + kPageSize, std::max(0, frames - 1)); }
    void Previous() { first = std::max(0, first - kPageSize); }
    // The frames the page shows, first..last (1-based in the title).
    int Shown() const { return std::max(0, std::min(kPageSize, frames - first)); }
    std::string Title() const;
    // The frame of the cell under a point of an area `width` wide, or -1.
    int FrameAt(int width, platform::POINT point) const;
};

// The thumbnails: squares of a sixth of the width, the selected one outlined.
class CStoryBoardBtn : public ui::CWnd {
public:
    explicit CStoryBoardBtn(CStoryBoardDlg& dialog) : m_Dialog(dialog) {}

protected:
    bool OnPaint(ui::CDC* dc) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;

private:
    CStoryBoardDlg& m_Dialog;
};

class CStoryBoardDlg : public ui::CDialog {
public:
    CStoryBoardDlg(CZevDoc& doc, int current, ui::CWnd* parent = nullptr);

    // Set by Go To: the caller goes to the selected frame.
    bool m_bGoTo = false;
    // The stage shows every mask: the thumbnails are drawn without.
    bool m_bShowAllMasking = false;
    int m_nSelected;
    const StoryBoardPages& Pages() const { return m_Pages; }
    // Draws the page into `dc` over an area `width` wide; retitles the dialog.
    void DrawFrames(ui::CDC& dc, int width);
    void ChooseAt(int width, platform::POINT point);

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void UpdateButtons();
    void DrawSelection(ui::CDC& dc, int width) const;

    CZevDoc& m_Doc;
    StoryBoardPages m_Pages;
    CStoryBoardBtn m_Button{*this};
};
