#include "app/ZevView.h"

#include <algorithm>
#include <cmath>

#include "app/MainFrame.h"
#include "model/movie/StageFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "ui/Dc.h"
#include "ui/Menu.h"
#include "editing/tools/StageInput.h"
#include "platform/ui/Backend.h"

using namespace platform;

namespace {

constexpr int kMargin = 16;
constexpr COLORREF kWorkArea = 0xC0C0C0;

}  // namespace

bool CZevView::Create(ui::CWnd* parent, const RECT& rect, int id)
{
    if (!IsWindowClassRegistered("PellwickStage"))
        RegisterWindowClass("PellwickStage", platform::DefWindowProc);
    // The point-by-point tools end a shape with a double click.
    platform::SetClassDoubleClicks("PellwickStage", true);
    return CreateEx(0, "PellwickStage", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id);
}

int CZevView::GetClientWidth() const
{
    RECT r;
    GetClientRect(&r);
    return r.right;
}

int CZevView::GetClientHeight() const
{
    RECT r;
    GetClientRect(&r);
    return r.bottom;
}

POINT CZevView::MovieFrameTopLeft() const
{
    const CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc)
        return POINT{0, 0};
    const float zoom = m_Frame.GetZoom();
    const int w = static_cast<int>(static_cast<float>(doc->m_MovieWidth) * zoom + 0.5f);
    const int h = static_cast<int>(static_cast<float>(doc->m_MovieHeight) * zoom + 0.5f);
    const int cw = GetClientWidth(), ch = GetClientHeight();
    POINT p;
    p.x = w + 2 * kMargin <= cw ? (cw - w) / 2 : kMargin - m_Scroll.x;
    p.y = h + 2 * kMargin <= ch ? (ch - h) / 2 : kMargin - m_Scroll.y;
    return p;
}

IntPoint CZevView::StageOrigin() const
{
    const POINT p = MovieFrameTopLeft();
    const IntPoint stage = StageTopLeft();
    const float zoom = m_Frame.GetZoom();
    return IntPoint{p.x - static_cast<int>(std::lround(static_cast<float>(stage.x) * zoom)),
                    p.y - static_cast<int>(std::lround(static_cast<float>(stage.y) * zoom))};
}

void CZevView::ClampScroll()
{
    const CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc)
        return;
    const float zoom = m_Frame.GetZoom();
    const int w = static_cast<int>(static_cast<float>(doc->m_MovieWidth) * zoom + 0.5f) + 2 * kMargin;
    const int h = static_cast<int>(static_cast<float>(doc->m_MovieHeight) * zoom + 0.5f) + 2 * kMargin;
    m_Scroll.x = std::clamp(m_Scroll.x, 0, std::max(0, w - GetClientWidth()));
    m_Scroll.y = std::clamp(m_Scroll.y, 0, std::max(0, h - GetClientHeight()));
}

void CZevView::ScrollBy(int dx, int dy)
{
    const POINT before = m_Scroll;
    m_Scroll.x += dx;
    m_Scroll.y += dy;
    ClampScroll();
    if (!(m_Scroll == before))
        Invalidate(false);
}

void CZevView::DrawFrame()
{
    CZevDoc* doc = m_Frame.GetZevDoc();
    const int cw = std::max(1, GetClientWidth()), ch = std::max(1, GetClientHeight());
    m_Surface.EnsureSize(cw, ch);
    m_Mask.EnsureSize(cw, ch);
    if (!m_Surface.IsCreated())
        return;
    if (!doc) {
        m_Surface.Clear(kWorkArea);
        return;
    }
    CZevMovie& movie = doc->CurrentMovie();
    CStageDrawSettings& s = m_Settings;
    s.stageColor = doc->GetBackgroundColor();
    s.workAreaColor = kWorkArea;
    s.movieWidth = doc->m_MovieWidth;
    s.movieHeight = doc->m_MovieHeight;
    s.antiAlias = 1;
    s.playing = m_Frame.IsPlayerRunning() ? 1 : 0;
    s.scrollOffset = IntPoint{m_Scroll.x, m_Scroll.y};
    int key = 0, step = 0;
    if (!LocateFrame(movie, m_Frame.GetTimelineFrame(), key, step)) {
        key = std::clamp(m_Frame.State().m_CurrentFrame, 0, std::max(0, movie.GetKeyFrameCount() - 1));
        step = 0;
    }
    s.currentFrame = key;
    DrawTimelineFrame(*this, movie, key, step, StageOrigin(), m_Frame.GetZoom());
}

bool CZevView::OnPaint(ui::CDC* dc)
{
    DrawFrame();
    if (m_pStageInput && m_Surface.IsCreated())
        m_pStageInput->DrawStageFeedback(m_Surface);
    if (m_Surface.IsCreated())
        dc->DrawSurface(m_Surface, 0, 0);
    return true;
}

void CZevView::OnLButtonDown(UINT, POINT)
{
    SetFocus();
}

bool CZevView::ForwardToTools(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_pStageInput)
        return false;
    const unsigned flags = static_cast<unsigned>(wParam);
    const IntPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus();
        m_pStageInput->OnStageButtonDown(flags, point);
        return true;
    case WM_MOUSEMOVE:
        m_pStageInput->OnStageMouseMove(flags, point);
        return true;
    case WM_LBUTTONUP:
        m_pStageInput->OnStageButtonUp(flags, point);
        return true;
    case WM_LBUTTONDBLCLK:
        m_pStageInput->OnStageDoubleClick(flags, point);
        return true;
    case WM_KEYDOWN:
        return !m_Frame.IsPlayerRunning() &&
               m_pStageInput->OnStageKeyDown(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam & 0xFFFF), 0);
    case WM_CHAR:
        return !m_Frame.IsPlayerRunning() &&
               m_pStageInput->OnStageChar(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam & 0xFFFF), 0);
    case WM_SETCURSOR:
        platform::SetCursor(platform::LoadCursor(m_pStageInput->GetStageCursor()));
        return true;
    default:
        return false;
    }
}

LRESULT CZevView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ForwardToTools(message, wParam, lParam))
        return message == WM_SETCURSOR ? 1 : 0;
    switch (message) {
    case WM_SIZE:
        ClampScroll();
        Invalidate(false);
        break;
    case WM_CHAR:
        // The stepping keys of the stage.
        if (wParam == '>' || wParam == '.') {
            m_Frame.RunCommand(ID_PLAY_STEP_FORWARD);
            return 0;
        }
        if (wParam == '<' || wParam == ',') {
            m_Frame.RunCommand(ID_PLAY_STEP_BACKWARD);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_ESCAPE:
            if (m_Frame.IsPlayerRunning()) {
                m_Frame.RunCommand(ID_PLAY_ESC_STOP);
                return 0;
            }
            break;
        case VK_NEXT: m_Frame.RunCommand(ID_FRAME_NEXT); return 0;
        case VK_PRIOR: m_Frame.RunCommand(ID_FRAME_PREVIOUS); return 0;
        default: break;
        }
        break;
    case WM_MOUSEWHEEL: {
        const int delta = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(wParam)));
        const int pixels = -delta / WHEEL_DELTA * 40;
        if (wParam & MK_CONTROL)
            m_Frame.RunCommand(delta > 0 ? ID_ZOOM_IN : ID_ZOOM_OUT);
        else if (wParam & MK_SHIFT)
            ScrollBy(pixels, 0);
        else
            ScrollBy(0, pixels);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
