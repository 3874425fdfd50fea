/*
 * Shows a movie's key frames a page at a time and lets the user pick one. StoryBoardPages does the
 * arithmetic, CStoryBoardBtn hands its paints and clicks to the dialog, and the dialog draws the
 * page into an off-screen surface before copying it out. Paging and picking change m_Pages or
 * m_nSelected and then invalidate the button, whose repaint shows the result. Drawing and hit
 * testing both derive the cell size from the width passed in, so they must be given the same one.
 */
#include "timeline/StoryBoardDlg.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameThumbnail.h"
#include "ui/Dc.h"

using namespace platform;

namespace {

constexpr COLORREF kSelectionColour = ui::RGB(228, 166, 139);

}  // namespace

std::string StoryBoardPages::Title() const
{
    return "Story Board of Frames " + std::to_string(first + 1) + " to " + std::to_string(first + Shown());
}

// At width 600 a cell is 100 wide, so point (250, 130) is column 2, row 1, cell 8, and on a page
// starting at 24 that is frame 32. Negative points are refused first because -5 / 100 is 0 in C++
// and would land in column 0.
int StoryBoardPages::FrameAt(int width, POINT point) const
{
    const int d = width / kColumns;
    if (d <= 0 || point.x < 0 || point.y < 0)
        return -1;
    const int col = point.x / d, row = point.y / d;
    // Width 605 still gives 100-pixel cells, so the last 5 pixels compute as column 6.
    if (col >= kColumns || row >= kRows)
        return -1;
    const int cell = row * kColumns + col;
    return cell < Shown() ? first + cell : -1;
}

bool CStoryBoardBtn::OnPaint(ui::CDC* dc)
{
    RECT r{};
    GetClientRect(&r);
    m_Dialog.DrawFrames(*dc, r.right - r.left);
    return true;
}

void CStoryBoardBtn::OnLButtonDown(UINT, POINT point)
{
    RECT r{};
    GetClientRect(&r);
    m_Dialog.ChooseAt(r.right - r.left, point);
}

CStoryBoardDlg::CStoryBoardDlg(CZevDoc& doc, int current, ui::CWnd* parent)
    : CDialog(IDD_STORY_BOARD, parent), m_nSelected(current), m_Doc(doc)
{
    // Counted once here; the page limits do not follow key frames added later.
    m_Pages.frames = doc.CurrentMovie().GetKeyFrameCount();
}

bool CStoryBoardDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Button.SubclassDlgItem(IDC_STORY_BOARD_FRAMES, this);
    platform::SetWindowText(m_hWnd, m_Pages.Title());
    UpdateButtons();
    return true;
}

void CStoryBoardDlg::UpdateButtons()
{
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_STORY_BOARD_NEXT), m_Pages.CanNext());
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_STORY_BOARD_PREVIOUS), m_Pages.CanPrevious());
}

void CStoryBoardDlg::DrawFrames(ui::CDC& dc, int width)
{
    const COLORREF background = m_Doc.GetBackgroundColor();
    const int d = width / StoryBoardPages::kColumns;
    CHeadlessStageView view(std::max(1, width), std::max(1, d * StoryBoardPages::kRows + 1));
    if (!ShowDocumentIn(view, m_Doc))
        return;
    CStageDrawSettings& s = view.Settings();
    CDibSurface& surface = view.GetDibSurface();
    surface.Clear(background);
    // The movie's frame in stage coordinates: each cell fits it, whatever
    // the editing view's zoom and scroll.
    const IntPoint stage = view.StageTopLeft();
    const CRect movieRect{stage.x, stage.y, stage.x + static_cast<int>(m_Doc.m_MovieWidth),
                          stage.y + static_cast<int>(m_Doc.m_MovieHeight)};
    CZevMovie& movie = m_Doc.CurrentMovie();
    // The switch is made on the movie itself, not on the view, so it has to be put back after the
    // loop; a return in between would leave the movie's masks hidden.
    if (m_bShowAllMasking)
        movie.SetMasksShown(false);
    for (int cell = 0; cell < m_Pages.Shown() && d > 0; ++cell) {
        const int index = m_Pages.first + cell;
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(index);
        // A skipped frame leaves its cell blank but keeps its place, so FrameAt still maps clicks
        // to the right index.
        if (!frame || frame->IsGroup())
            continue;
        s.currentFrame = index;
        movie.NumberAppearances(index, 0);
        frame->DrawContentInRect(view, StoryBoardPages::kColumns, cell % StoryBoardPages::kColumns,
                                 cell / StoryBoardPages::kColumns, movieRect, CPoint{0, 0});
    }
    if (m_bShowAllMasking)
        movie.SetMasksShown(true);
    dc.DrawSurface(surface, 0, 0);
    if (m_Pages.Shown() > 0)
        DrawSelection(dc, width);
}

void CStoryBoardDlg::DrawSelection(ui::CDC& dc, int width) const
{
    const int d = width / StoryBoardPages::kColumns;
    // The selection survives paging; when it lies on another page the cell falls outside the shown
    // range and no outline is drawn.
    const int cell = m_nSelected - m_Pages.first;
    if (cell < 0 || cell >= m_Pages.Shown())
        return;
    const int col = cell % StoryBoardPages::kColumns, row = cell / StoryBoardPages::kColumns;
    const RECT outer{d * col + 5, d * row + 5, d * col + d - 5, d * row + d - 5};
    dc.FrameRect(outer, kSelectionColour);
    dc.FrameRect(RECT{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1}, kSelectionColour);
}

void CStoryBoardDlg::ChooseAt(int width, POINT point)
{
    const int frame = m_Pages.FrameAt(width, point);
    if (frame < 0)
        return;
    m_nSelected = frame;
    m_Button.Invalidate(false);
}

bool CStoryBoardDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_STORY_BOARD_NEXT:
        if (m_Pages.CanNext())
            m_Pages.Next();
        break;
    case IDC_STORY_BOARD_PREVIOUS:
        if (m_Pages.CanPrevious())
            m_Pages.Previous();
        break;
    case IDC_STORY_BOARD_GOTO:
        // Set before the dialog ends so the caller can tell Go To from other ways of closing; the
        // refresh after the switch is skipped.
        m_bGoTo = true;
        EndDialog(ui::IDOK);
        return true;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
    platform::SetWindowText(m_hWnd, m_Pages.Title());
    UpdateButtons();
    m_Button.Invalidate(false);
    return true;
}

LRESULT CStoryBoardDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KICKIDLE) {
        UpdateButtons();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
