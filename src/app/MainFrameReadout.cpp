// The status bar's readout of the pointer over the stage: the movie size on
// the frame's edges, the mouse position in stage units, and the rubber band,
// the selected point or the selection with its size and a symbol's terms.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/MainFrame.h"
#include "app/MainFrameTools.h"
#include "app/ZevView.h"
#include "document/ZevDoc.h"
#include "editing/tools/CurveTools.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Resources.h"

namespace {

// Drops leading spaces only. For a text of nothing but spaces find_first_not_of gives npos, and
// erasing that many characters leaves an empty string.
std::string Trimmed(const char* text)
{
    std::string out(text);
    out.erase(0, out.find_first_not_of(' '));
    return out;
}

std::string Fixed(float value, const char* format = "%#6.1f")
{
    // Holds the longest finite float: a sign, 39 digits, the point and two decimals make 43
    // characters. The width of 6 pads short numbers, so 12.34 is written as "  12.3" and trimmed
    // to "12.3".
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return Trimmed(buffer);
}

// The scale and rotate-skew terms: two decimals, no zero before the point.
std::string Term(float value)
{
    // 0.5 becomes "0.50" and then ".50"; -0.25 becomes "-.25", the sign kept by erasing at index
    // 1. 1.5 stays "1.50".
    std::string text = Fixed(value, "%#6.2f");
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

// Corners and size of a box in stage units; "***" beyond 90000 and no size.
std::string BoxText(float x1, float y1, float x2, float y2)
{
    // number clears this flag as a side effect, so the text must be built before the size is
    // decided. From (10, 20) to (110, 70) gives "(10.0, 20.0) x (110.0, 70.0)  W=100.0,  H=50.0";
    // a box without positive width gets its corners only.
    bool inRange = true;
    auto number = [&inRange](float v) {
        if (std::fabs(v) > 90000.0f) {
            inRange = false;
            return std::string("***");
        }
        return Fixed(v);
    };
    std::string text = "(" + number(x1) + ", " + number(y1) + ")" + " x (" + number(x2) + ", " + number(y2) + ")";
    if (x2 - x1 > 0.0f && inRange)
        text += "  W=" + Fixed(x2 - x1) + ",  H=" + Fixed(y2 - y1);
    return text;
}

bool IsPointTool(int id)
{
    using namespace tools;
    for (int tool : {static_cast<int>(kToolSelectPoints), static_cast<int>(kToolSelectPointsAll),
                     static_cast<int>(kToolSelectPointsToFirst), static_cast<int>(kToolSelectPointsToLast),
                     static_cast<int>(kToolMovePoint), static_cast<int>(kToolAddPointAllFrames),
                     static_cast<int>(kToolAddCurve), static_cast<int>(kToolDeletePoint)})
        if (tool == id)
            return true;
    return false;
}

}  // namespace

// Playback owns the readout: overlay text is dropped while it runs, just as ShowPlaybackHint does
// nothing unless it runs.
void CMainFrame::ShowOverlayStatus(const std::string& text)
{
    if (m_bPlaying)
        return;
    m_CursorReadout = "  " + text;
    RefreshStatusBar();
}

void CMainFrame::ShowPlaybackHint()
{
    if (!m_bPlaying)
        return;
    m_CursorReadout = PlaybackHint();
    RefreshStatusBar();
}

std::string CMainFrame::PlaybackHint() { return "  " + platform::LoadString(2890); }

// x and y are pixels in the same space as the movie frame's rectangle. The first case that fits
// wins: the frame's edge, a pointer far outside, and otherwise the mouse position followed by the
// band, point or selection.
void CMainFrame::UpdateCursorReadout(int x, int y)
{
    CZevDoc* doc = GetZevDoc();
    // The slide-show style's stage is the slide editor's: it has no readout.
    if (m_bPlaying || GetSkillLevel() == 6268 || !doc || !m_pToolLink || !m_pView)
        return;
    const PixelRect frame = m_pToolLink->GetMovieFrameRect();
    // Left and top are inside, right and bottom are not. A frame edge at 100 is therefore caught
    // from 98 to 101, four pixels at any zoom.
    auto in = [x, y](int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; };
    if (IsCurrentMovieTopLevel() &&
        (in(frame.left, frame.top - 2, frame.right, frame.top + 2) ||
         in(frame.left, frame.bottom - 2, frame.right, frame.bottom + 2) ||
         in(frame.left - 2, frame.top, frame.left + 2, frame.bottom) ||
         in(frame.right - 2, frame.top, frame.right + 2, frame.bottom))) {
        m_CursorReadout = "  Movie Frame: " + std::to_string(doc->m_MovieWidth) + " x " + std::to_string(doc->m_MovieHeight);
        RefreshStatusBar();
        return;
    }
    if (std::abs(x) > 100000 || std::abs(y) > 100000) {
        m_CursorReadout.clear();
        RefreshStatusBar();
        return;
    }
    // stageX and stageY divide by this, so a zoom of zero or less is replaced by 1.
    const float zoom = GetZoom() > 0.0f ? GetZoom() : 1.0f;
    // Stage units from the movie frame's top-left (the stage origin inside
    // a symbol's own timeline).
    const IntPoint origin = IsCurrentMovieTopLevel() ? IntPoint{frame.left, frame.top} : m_pView->StageOrigin();
    // At zoom 2 with the origin at 50, pixel 250 reads (250 - 50) / 2 = 100 units.
    auto stageX = [&](float v) { return (v - static_cast<float>(origin.x)) / zoom; };
    auto stageY = [&](float v) { return (v - static_cast<float>(origin.y)) / zoom; };
    const float mx = std::clamp(stageX(static_cast<float>(x)), -5000.0f, 5000.0f);
    const float my = std::clamp(stageY(static_cast<float>(y)), -5000.0f, 5000.0f);
    // Zoomed in, one pixel is a fraction of a unit, so a decimal is shown. Up to zoom 1 the cast
    // drops the fraction towards zero: -3.7 reads -3.
    auto mouse = [zoom](float v) { return zoom <= 1.0f ? std::to_string(static_cast<int>(v)) : Fixed(v); };
    std::string text = "  Mouse: (" + mouse(mx) + ", " + mouse(my) + ")";

    const tools::ToolSession* session = m_pTools ? &m_pTools->Session() : nullptr;
    const tools::Feedback* band = session ? &session->m_Feedback : nullptr;
    CVKeyFrame* key = doc->CurrentMovie().GetKeyFrame(State().m_CurrentFrame);
    CRect selection;
    const CPoint at{m_pView->StageOrigin().x, m_pView->StageOrigin().y};
    if (session && session->m_bDragging && band &&
        (band->kind == tools::Feedback::kRect || band->kind == tools::Feedback::kEllipse)) {
        // A drag may run up or left, so the corners are sorted first; BoxText gives no size when
        // x2 is not beyond x1.
        const float x1 = static_cast<float>(std::min(band->a.x, band->b.x));
        const float x2 = static_cast<float>(std::max(band->a.x, band->b.x));
        const float y1 = static_cast<float>(std::min(band->a.y, band->b.y));
        const float y2 = static_cast<float>(std::max(band->a.y, band->b.y));
        text += "  Dragging: " + BoxText(stageX(x1), stageY(y1), stageX(x2), stageY(y2));
    } else if (key && !key->GetSelectionBounds(selection, at, zoom)) {
        // Reached when GetSelectionBounds returns false. Points show only if their bounds shrink
        // to one spot; points spread over an area add nothing to the text.
        float left = 0, top = 0, right = 0, bottom = 0;
        const bool pointTool = IsPointTool(State().m_nCurrentTool);
        if ((pointTool || State().m_bPointsSelected) &&
            key->GetSelectedPointsBoundsF(left, top, right, bottom, at, zoom) && left == right && top == bottom)
            text += "  Selection: (" + Fixed(stageX(left)) + ", " + Fixed(stageY(top)) + ")";
    } else if (key) {
        // Runs from the highest index down and stops at the first selected record with a named
        // definition, so one name is shown even when several objects are selected.
        for (int i = key->GetShapeCount() - 1; i >= 0; --i)
            if (const ShapeByFrame* record = key->GetShapeAt(i);
                record && record->IsSelected() && record->GetShape() && !record->GetShape()->Name().empty()) {
                text += "  Object: " + record->GetShape()->Name();
                break;
            }
        text += "  Selection: " + BoxText(stageX(static_cast<float>(selection.left)), stageY(static_cast<float>(selection.top)),
                                          stageX(static_cast<float>(selection.right)),
                                          stageY(static_cast<float>(selection.bottom)));
        CSymbolTransformInfo info;
        key->GetSingleSymbolTransform(info);
        if (info.m_HasSymbol)
            text += "  Scale/Rot: Sx=" + Term(info.m_ScaleX) + " Sy=" + Term(info.m_ScaleY) + " Rb=" + Term(info.m_Skew0) +
                    " Rc=" + Term(info.m_Skew1);
    }
    m_CursorReadout = text;
    RefreshStatusBar();
}
