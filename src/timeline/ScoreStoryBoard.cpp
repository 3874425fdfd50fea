// The score's story board page: a thumbnail of every frame of the scene.
#include <algorithm>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "timeline/FrameThumbnail.h"
#include "timeline/ScoreDlg.h"
#include "ui/Dc.h"
#include "ui/UiHost.h"

using namespace platform;

namespace {

constexpr COLORREF kCurrentOutline = ui::RGB(153, 0, 0);

}  // namespace

// The text height is measured with whatever font is selected in the dc, so the caption font must
// be selected before this is called. Without a document the movie counts as 1 x 1, which keeps the
// proportions free of a zero.
StoryBoardLayout CScoreDlg::StoryBoardLayoutFor(ui::CDC& dc, const RECT& area) const
{
    const CZevDoc* doc = m_Host.GetScoreDocument();
    const int textHeight = dc.GetTextExtent("fg").cy;
    return LayoutStoryBoard(area.right - area.left, area.bottom - area.top, doc ? static_cast<int>(doc->m_MovieWidth) : 1,
                            doc ? static_cast<int>(doc->m_MovieHeight) : 1, StoryBoardCellHeight(), textHeight,
                            m_Host.GetScoreFrameState().m_CurrentFrame, SceneStart(), SceneEnd(), m_nFirstVisible);
}

// Works in a fixed order: font, layout, thumbnails, then outlines and captions on top. The layout
// is kept in m_StoryBoard and computed anew at each draw.
void CScoreDlg::DrawStoryBoard(ui::CDC& dc, const RECT& area)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    // The page is white; only the thumbnails show the movie's background.
    dc.FillSolidRect(area.left, area.top, area.right - area.left, area.bottom - area.top, ui::RGB(255, 255, 255));
    // Captions in a small font of their own (6 points, medium weight).
    if (!m_CaptionFont.GetSafeHandle())
        m_CaptionFont.CreateFont(-(6 * platform::GetScreenDpi() / 72), 500, false, false, ui::UiHost().MessageFace());
    // Stays null when the font could not be created; the dc then keeps its own font and there is
    // nothing to put back.
    const HFONT before = m_CaptionFont.GetSafeHandle() ? dc.SelectFont(m_CaptionFont) : nullptr;
    m_StoryBoard = StoryBoardLayoutFor(dc, area);
    if (!doc) {
        if (before)
            dc.SelectFont(before);
        return;
    }
    CZevMovie& movie = doc->CurrentMovie();
    const StoryBoardLayout& l = m_StoryBoard;
    const int current = m_Host.GetScoreFrameState().m_CurrentFrame;
    // The thumbnails show the frames as played: without the masks shown.
    const bool masking = m_Host.ScoreShowsAllMasking();
    // Changes the movie itself for the time of the drawing, so no return may come between here and
    // the matching call below.
    if (masking)
        movie.SetMasksShown(false);
    DrawStoryBoardCells(dc, *doc, l, area);
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(ui::RGB(0, 0, 0));
    const int textHeight = l.captionBand - 13;
    for (int cell = 0; cell < l.shown; ++cell) {
        const int index = l.first + cell;
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(index);
        // Missing frames and frame groups get no outline or caption, but their cell stays taken,
        // since index follows the cell number.
        if (!frame || frame->IsGroup())
            continue;
        RECT r = l.Thumbnail(cell);
        // The layout counts from the corner of the page; this moves the cell to where the page
        // lies in the dc.
        r = {r.left + area.left, r.top + area.top, r.right + area.left, r.bottom + area.top};
        // Two nested one-pixel frames make an outline two pixels thick just outside the thumbnail:
        // a left edge at 100 gives lines at 99 and 98.
        if (index == current) {
            dc.FrameRect(RECT{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, kCurrentOutline);
            dc.FrameRect(RECT{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, kCurrentOutline);
        }
        RECT caption{r.left, r.bottom + 3, r.right, r.bottom + 3 + textHeight};
        dc.DrawText(StoryBoardCaption(movie, index, doc->m_FrameRate), &caption,
                    ui::DT_LEFT | ui::DT_SINGLELINE | ui::DT_VCENTER | ui::DT_NOPREFIX);
    }
    if (masking)
        movie.SetMasksShown(true);
    if (before)
        dc.SelectFont(before);
}
