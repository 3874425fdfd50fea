#include "app/ZevView.h"

#include <algorithm>
#include <cmath>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/StageMenu.h"
#include "app/bars/MainBars.h"
#include "timeline/ScoreDlg.h"
#include "model/movie/StageFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "ui/Dc.h"
#include "platform/ui/ScrollBar.h"
#include "ui/Menu.h"
#include "editing/tools/StageInput.h"
#include "editing/tools/ToolRegistry.h"
#include "platform/ui/Backend.h"

using namespace platform;

namespace {

constexpr int kMargin = 16;
constexpr int kLineStep = 16;
// Lines per wheel notch: the display has no setting for it, so the usual 3.
constexpr int kWheelLines = 3;
constexpr int kHBarId = 1;
constexpr int kVBarId = 2;
constexpr int kCmdProperties = 32952;
constexpr COLORREF kWorkArea = 0xC0C0C0;
constexpr int kSlideShowStyle = 6268;
// The menu key's virtual key, as the display layer hands it on.
constexpr WPARAM kMenuKey = 0x5D;
// The menu key opens the stage's menu this far inside the view's corner.
constexpr int kMenuKeyInset = 5;

// A page of the bars keeps one line of the last view in sight.
int PageStep(int viewLength)
{
    return std::max(1, viewLength - kLineStep);
}

}  // namespace

int WheelScrollStep(int delta, int lines, int lineLength, int page)
{
    // -1 lines: the wheel turns pages.
    if (lines == -1)
        return delta > 0 ? -page : page;
    const int step = MulDiv(-delta, lines, WHEEL_DELTA) * lineLength;
    return std::clamp(step, -page, page);
}

bool CZevView::Create(ui::CWnd* parent, const RECT& rect, int id)
{
    if (!IsWindowClassRegistered("PellwickStage"))
        RegisterWindowClass("PellwickStage", platform::DefWindowProc);
    // The point-by-point tools end a shape with a double click.
    platform::SetClassDoubleClicks("PellwickStage", true);
    if (!CreateEx(0, "PellwickStage", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id))
        return false;
    const RECT none{0, 0, 1, 1};
    if (!m_HBar.CreateEx(0, SCROLLBAR_CLASS, "", std::uint32_t{WS_CHILD} | SBS_HORZ, none, this, kHBarId) ||
        !m_VBar.CreateEx(0, SCROLLBAR_CLASS, "", std::uint32_t{WS_CHILD} | SBS_VERT, none, this, kVBarId))
        return false;
    ResetScrollSizes();
    return true;
}

void CZevView::ResetScrollSizes()
{
    const AppSettings& settings = m_Frame.GetApp().Settings();
    const bool stepping = m_Frame.IsSingleStep();
    m_bHBarShown = settings.bHorizontalScroll != 0 && !stepping;
    m_bVBarShown = settings.bVerticalScroll != 0 && !stepping;
    if (m_HBar.m_hWnd)
        m_HBar.ShowWindow(m_bHBarShown ? SW_SHOW : SW_HIDE);
    if (m_VBar.m_hWnd)
        m_VBar.ShowWindow(m_bVBarShown ? SW_SHOW : SW_HIDE);
    PlaceScrollBars();
    m_Scroll = POINT{0, 0};
    ClampScroll();
    SyncScrollBars();
    if (tools::CToolRegistry* tools = m_Frame.GetTools())
        tools->FitOverlayToSelection();
    Invalidate(false);
}

// The stage is the view less its shown scroll bars.
int CZevView::GetClientWidth() const
{
    RECT r;
    GetClientRect(&r);
    return std::max(0, r.right - (m_bVBarShown ? GetSystemMetrics(SM_CXVSCROLL) : 0));
}

int CZevView::GetClientHeight() const
{
    RECT r;
    GetClientRect(&r);
    return std::max(0, r.bottom - (m_bHBarShown ? GetSystemMetrics(SM_CYHSCROLL) : 0));
}

void CZevView::PlaceScrollBars()
{
    if (!m_HBar.m_hWnd || !m_VBar.m_hWnd)
        return;
    const int w = GetClientWidth(), h = GetClientHeight();
    m_HBar.MoveWindow(RECT{0, h, w, h + GetSystemMetrics(SM_CYHSCROLL)});
    m_VBar.MoveWindow(RECT{w, 0, w + GetSystemMetrics(SM_CXVSCROLL), h});
}

SIZE CZevView::ZoomedMovie() const
{
    const CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc)
        return SIZE{0, 0};
    const float zoom = m_Frame.GetZoom();
    return SIZE{static_cast<int>(static_cast<float>(doc->m_MovieWidth) * zoom + 0.5f),
                static_cast<int>(static_cast<float>(doc->m_MovieHeight) * zoom + 0.5f)};
}

SIZE CZevView::CanvasSize() const
{
    if (!m_Frame.GetZevDoc())
        return SIZE{0, 0};
    // The settings' scroll range, or more when the zoomed movie needs it.
    const AppSettings& settings = m_Frame.GetApp().Settings();
    const SIZE movie = ZoomedMovie();
    return SIZE{std::max({settings.nMaxHScroll, static_cast<int>(movie.cx) + 2 * kMargin, GetClientWidth()}),
                std::max({settings.nMaxVScroll, static_cast<int>(movie.cy) + 2 * kMargin, GetClientHeight()})};
}

POINT CZevView::HomeScroll() const
{
    // The bars' position at which the movie is centred in the view, or lies
    // a margin from its top-left where it is larger than the view.
    const SIZE canvas = CanvasSize(), movie = ZoomedMovie();
    const int cw = GetClientWidth(), ch = GetClientHeight();
    const auto home = [](int canvasLength, int movieLength, int view) {
        const int left = (canvasLength - movieLength) / 2;
        return movieLength + 2 * kMargin <= view ? left - (view - movieLength) / 2 : left - kMargin;
    };
    return POINT{home(canvas.cx, movie.cx, cw), home(canvas.cy, movie.cy, ch)};
}

void CZevView::SyncScrollBars()
{
    const SIZE canvas = CanvasSize();
    const auto sync = [](HWND bar, int length, int page, int pos) {
        if (!bar)
            return;
        SCROLLINFO now;
        now.fMask = SIF_ALL;
        GetScrollInfo(bar, &now);
        SCROLLINFO want;
        want.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        want.nMin = 0;
        want.nMax = std::max(0, length - 1);
        want.nPage = static_cast<unsigned>(std::max(0, page));
        want.nPos = pos;
        // Only a change repaints: this runs on every paint of the stage.
        if (now.nMax != want.nMax || now.nPage != std::min<unsigned>(want.nPage, static_cast<unsigned>(want.nMax + 1)) ||
            now.nPos != want.nPos)
            SetScrollInfo(bar, want, true);
    };
    const POINT home = HomeScroll();
    sync(m_HBar.m_hWnd, canvas.cx, GetClientWidth(), home.x + m_Scroll.x);
    sync(m_VBar.m_hWnd, canvas.cy, GetClientHeight(), home.y + m_Scroll.y);
}

void CZevView::OnScroll(bool vertical, unsigned request, HWND bar)
{
    const int page = vertical ? GetClientHeight() : GetClientWidth();
    const int now = vertical ? m_Scroll.y : m_Scroll.x;
    int to = now;
    switch (request) {
    case SB_LINEUP: to = now - kLineStep; break;
    case SB_LINEDOWN: to = now + kLineStep; break;
    case SB_PAGEUP: to = now - PageStep(page); break;
    case SB_PAGEDOWN: to = now + PageStep(page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(bar, &info);
        to = info.nTrackPos - (vertical ? HomeScroll().y : HomeScroll().x);
        break;
    }
    case SB_TOP: to = -(vertical ? HomeScroll().y : HomeScroll().x); break;
    case SB_BOTTOM: to = vertical ? CanvasSize().cy : CanvasSize().cx; break;
    default: return;
    }
    if (vertical)
        ScrollBy(0, to - now);
    else
        ScrollBy(to - now, 0);
    SyncScrollBars();
}

POINT CZevView::MovieFrameTopLeft() const
{
    const CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc)
        return POINT{0, 0};
    const float zoom = m_Frame.GetZoom();
    const SIZE canvas = CanvasSize(), movie = ZoomedMovie();
    const POINT home = HomeScroll();
    // The movie lies in the middle of the canvas; the bars' position is the
    // home position plus the scroll.
    POINT p;
    p.x = (canvas.cx - movie.cx) / 2 - home.x - m_Scroll.x;
    p.y = (canvas.cy - movie.cy) / 2 - home.y - m_Scroll.y;
    p.x += static_cast<int>(static_cast<float>(m_MovieFrameOffset.x) * zoom);
    p.y += static_cast<int>(static_cast<float>(m_MovieFrameOffset.y) * zoom);
    return p;
}

void CZevView::SetMovieFrameOffset(IntPoint offset)
{
    if (offset.x == m_MovieFrameOffset.x && offset.y == m_MovieFrameOffset.y)
        return;
    m_MovieFrameOffset = offset;
    if (tools::CToolRegistry* tools = m_Frame.GetTools())
        tools->FitOverlayToSelection();
    Invalidate(false);
}

IntPoint CZevView::StageOrigin() const
{
    const POINT p = MovieFrameTopLeft();
    IntPoint stage = StageTopLeft();
    // A clip's or a button's own timeline has its origin where the main
    // movie's frame has its middle: what it holds stays where it was seen.
    if (const CZevDoc* doc = m_Frame.GetZevDoc(); doc && doc->GetCurrentMovie() && !doc->CurrentMovie().m_IsMainMovie) {
        const IntPoint middle = StageTopLeftOf(0, 0);
        stage.x -= middle.x;
        stage.y -= middle.y;
    }
    const float zoom = m_Frame.GetZoom();
    return IntPoint{p.x - static_cast<int>(std::lround(static_cast<float>(stage.x) * zoom)),
                    p.y - static_cast<int>(std::lround(static_cast<float>(stage.y) * zoom))};
}

void CZevView::ClampScroll()
{
    if (!m_Frame.GetZevDoc())
        return;
    const SIZE canvas = CanvasSize();
    const POINT home = HomeScroll();
    m_Scroll.x = std::clamp(m_Scroll.x, -home.x, std::max(-home.x, static_cast<int>(canvas.cx) - GetClientWidth() - home.x));
    m_Scroll.y = std::clamp(m_Scroll.y, -home.y, std::max(-home.y, static_cast<int>(canvas.cy) - GetClientHeight() - home.y));
}

void CZevView::ScrollBy(int dx, int dy)
{
    const POINT before = m_Scroll;
    m_Scroll.x += dx;
    m_Scroll.y += dy;
    ClampScroll();
    if (!(m_Scroll == before)) {
        // The overlay's handles follow the selection to its new place.
        if (tools::CToolRegistry* tools = m_Frame.GetTools())
            tools->FitOverlayToSelection();
        Invalidate(false);
    }
}

bool CZevView::WheelZooms() const
{
    // Without a vertical bar the wheel has nothing to scroll.
    return m_Frame.GetApp().Settings().nMouseWheel == 1 || !m_bVBarShown;
}

void CZevView::WheelZoomAt(bool in, POINT screen)
{
    const float zoom = m_Frame.GetZoom();
    // Whole steps 0.5, 1, 2, 3 ...; back from below a half never zooms in.
    float next;
    if (in)
        next = zoom < 0.6f ? 1.0f : zoom + 1.0f;
    else
        next = zoom < 1.1f ? std::min(zoom, 0.5f) : zoom - 1.0f;
    if (next != zoom)
        ZoomToMiddle(next, platform::ScreenToClient(m_hWnd, screen));
}

void CZevView::ZoomToMiddle(float zoom, POINT at)
{
    const float before = m_Frame.GetZoom();
    const IntPoint origin = StageOrigin();
    const int sx = static_cast<int>(static_cast<float>(at.x - origin.x) / before + 0.5f);
    const int sy = static_cast<int>(static_cast<float>(at.y - origin.y) / before + 0.5f);
    m_Frame.SetZoom(zoom);
    if (zoom == 1.0f) {
        ResetScroll();
        return;
    }
    const float now = m_Frame.GetZoom();
    const IntPoint moved = StageOrigin();
    const int wantX = GetClientWidth() / 2 - static_cast<int>(static_cast<float>(sx) * now + 0.5f);
    const int wantY = GetClientHeight() / 2 - static_cast<int>(static_cast<float>(sy) * now + 0.5f);
    ScrollBy(moved.x - wantX, moved.y - wantY);
    SyncScrollBars();
}

void CZevView::OpenMenuFromKey()
{
    // A click in the score makes it the active window while the keys stay
    // with the stage: the menu key then asks for the score's menu.
    if (CScoreDlg* score = m_Frame.GetScoreWindow(); score && score->m_hWnd &&
                                                     platform::GetActiveWindow() == score->m_hWnd &&
                                                     platform::IsWindowVisible(score->m_hWnd)) {
        score->OpenMenuFromKey();
        return;
    }
    ShowStageMenu(m_Frame, platform::ClientToScreen(m_hWnd, POINT{kMenuKeyInset, kMenuKeyInset}));
}

void CZevView::DrawFrame()
{
    CZevDoc* doc = m_Frame.GetZevDoc();
    const int cw = std::max(1, GetClientWidth()), ch = std::max(1, GetClientHeight());
    m_Surface.EnsureSize(cw, ch);
    m_Mask.EnsureSize(cw, ch);
    m_FootPrint.EnsureSize(cw, ch);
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
    s.contextSurround = 1;
    s.contextColor = m_Frame.GetBars().m_StateColor;
    s.movieWidth = doc->m_MovieWidth;
    s.movieHeight = doc->m_MovieHeight;
    s.antiAlias = m_Frame.IsAntiAliased() ? 1 : 0;
    s.wireframe = m_Frame.IsWireFrame() ? 1 : 0;
    const CMainFrameState& editing = m_Frame.State();
    s.slideShow = editing.m_SkillLevel == kStyleSlideShow ? 1 : 0;
    s.slideAdStyle = s.slideShow;
    s.bonesColor = m_Frame.GetApp().Settings().cBonesColor;
    s.grid = editing.m_bGrid && editing.m_GridSize >= 1.0f ? 1 : 0;
    s.gridSpacing = static_cast<int>(editing.m_GridSize);
    s.gridOnTop = m_Frame.GetApp().Settings().bGridOnTop ? 1 : 0;
    s.playing = m_Frame.IsPlayerRunning() ? 1 : 0;
    s.onionSkin = doc->m_OnionSkin;
    s.onionBefore = doc->m_OnionBefore;
    s.onionAfter = doc->m_OnionAfter;
    s.scrollOffset = IntPoint{m_Scroll.x, m_Scroll.y};
    int key = 0, step = 0;
    if (!LocateFrame(movie, m_Frame.GetTimelineFrame(), key, step)) {
        key = std::clamp(m_Frame.State().m_CurrentFrame, 0, std::max(0, movie.GetKeyFrameCount() - 1));
        step = 0;
    }
    s.currentFrame = key;
    m_Frame.FillParentOverlay(s, StageOrigin(), m_Frame.GetZoom());
    FrameTweenOptions tweenOptions;
    tweenOptions.mainWindowOption = editing.m_TweenOption;
    DrawTimelineFrame(*this, movie, key, step, StageOrigin(), m_Frame.GetZoom(),
                      s.playing ? FrameLook::Plain : FrameLook::Editing, tweenOptions);
}

bool CZevView::OnPaint(ui::CDC* dc)
{
    ClampScroll();
    SyncScrollBars();
    // An open is asking for missing files: the movie is not whole yet.
    if (CZevDoc* doc = m_Frame.GetZevDoc(); doc && doc->m_ResolvingMedia) {
        m_Settings.stageColor = doc->GetBackgroundColor();
        m_Settings.workAreaColor = kWorkArea;
        m_Settings.contextSurround = 1;
        m_Settings.contextColor = m_Frame.GetBars().m_StateColor;
        m_Settings.movieWidth = doc->m_MovieWidth;
        m_Settings.movieHeight = doc->m_MovieHeight;
        doc->DrawEmptyStage(*this, dc, StageOrigin(), m_Frame.GetZoom());
        return true;
    }
    DrawFrame();
    if (m_pStageInput && m_Surface.IsCreated())
        m_pStageInput->DrawStageFeedback(m_Surface);
    // A paint without a display (headless) has no context to draw into.
    if (dc && m_Surface.IsCreated()) {
        dc->DrawSurface(m_Surface, 0, 0);
        // The colour dropper reads a picture fill's colour from what is shown.
        m_Frame.State().m_PresentedSurface = &m_Surface;
    }
    return true;
}

void CZevView::OnLButtonDown(UINT, POINT)
{
    SetFocus();
}

int CZevView::StageCursor() const
{
    if (!m_pStageInput)
        return IDC_ARROW;
    const POINT at = platform::ScreenToClient(m_hWnd, platform::GetCursorPos());
    return m_pStageInput->GetStageCursorOver(m_Surface, IntPoint{at.x, at.y});
}

bool CZevView::ForwardToTools(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_pStageInput)
        return false;
    // No tool works on a document whose records are still being read.
    if (const CZevDoc* doc = m_Frame.GetZevDoc(); doc && doc->IsReading())
        return false;
    const unsigned flags = static_cast<unsigned>(wParam);
    const IntPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus();
        // While the movie plays a press belongs to it, not to the tools.
        if (m_Frame.IsPlayerRunning()) {
            m_Frame.PlayerPointer(point, true);
            return true;
        }
        m_pStageInput->OnStageButtonDown(flags, point);
        return true;
    case WM_MOUSEMOVE:
        // The player draws the stage itself: the pointer tells how to stop
        // it and meets the movie's buttons.
        if (m_Frame.IsPlayerRunning()) {
            m_Frame.ShowPlaybackHint();
            m_Frame.PlayerPointer(point, false);
            return true;
        }
        m_pStageInput->OnStageMouseMove(flags, point);
        return true;
    case WM_LBUTTONUP:
        if (!m_Frame.IsPlayerRunning())
            m_pStageInput->OnStageButtonUp(flags, point);
        return true;
    case WM_LBUTTONDBLCLK:
        if (m_Frame.IsPlayerRunning())
            m_Frame.PlayerPointer(point, true);
        else
            m_pStageInput->OnStageDoubleClick(flags, point);
        return true;
    case WM_KEYDOWN:
        return !m_Frame.IsPlayerRunning() &&
               m_pStageInput->OnStageKeyDown(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam & 0xFFFF), 0);
    case WM_CHAR:
        return !m_Frame.IsPlayerRunning() &&
               m_pStageInput->OnStageChar(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam & 0xFFFF), 0);
    case WM_SETCURSOR:
        platform::SetCursor(platform::LoadCursor(StageCursor()));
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
        PlaceScrollBars();
        ClampScroll();
        Invalidate(false);
        break;
    case WM_RBUTTONUP: {
        ShowStageMenu(m_Frame, platform::ClientToScreen(m_hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll(message == WM_VSCROLL, LOWORD(static_cast<std::uintptr_t>(wParam)), reinterpret_cast<HWND>(lParam));
        return 0;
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
        // The click-zoom tools, as the Options menu shows their keys.
        if (wParam == '+' || wParam == '-') {
            m_Frame.RunCommand(wParam == '+' ? ID_ZOOM_IN : ID_ZOOM_OUT);
            return 0;
        }
        // P: Objects > Properties... (the tools took it first when they type).
        if (wParam == 'p' || wParam == 'P') {
            m_Frame.RunCommand(kCmdProperties);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_ESCAPE:
            if (m_Frame.IsPlayerRunning() || m_Frame.IsSingleStep()) {
                m_Frame.RunCommand(ID_PLAY_ESC_STOP);
                return 0;
            }
            break;
        case kMenuKey: OpenMenuFromKey(); return 0;
        case VK_F1 + 9:  // Shift+F10, the keyboard's other menu request
            if (GetKeyState(VK_SHIFT) & 0x8000) {
                OpenMenuFromKey();
                return 0;
            }
            break;
        case VK_NEXT: m_Frame.RunCommand(ID_FRAME_NEXT); return 0;
        case VK_PRIOR: m_Frame.RunCommand(ID_FRAME_PREVIOUS); return 0;
        default: break;
        }
        break;
    case WM_MOUSEWHEEL: {
        // The slide show and the player take no wheel.
        if (m_Frame.GetSkillLevel() == kSlideShowStyle || m_Frame.IsPlayerRunning())
            return 0;
        const int delta = static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(wParam)));
        if (delta == 0)
            return 0;
        if (wParam & MK_CONTROL)
            m_Frame.StepZoom(delta > 0);
        else if (WheelZooms())
            WheelZoomAt(delta > 0, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        else if (wParam & MK_SHIFT)
            ScrollBy(WheelScrollStep(delta, kWheelLines, kLineStep, PageStep(GetClientWidth())), 0);
        else
            ScrollBy(0, WheelScrollStep(delta, kWheelLines, kLineStep, PageStep(GetClientHeight())));
        SyncScrollBars();
        return 0;
    }
    case WM_CONTEXTMENU:
        // Only the menu key's own request (-1, -1): a click opens its menu on release.
        if (lParam == static_cast<LPARAM>(-1) || (GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1)) {
            OpenMenuFromKey();
            return 0;
        }
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
