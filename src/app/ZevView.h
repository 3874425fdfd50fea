// The stage view: the current frame drawn by the program's renderer into an
// off-screen surface of the view's size, then copied to the screen; zoom and
// scrolling; the keys and wheel of the stage.
#pragma once

#include "common/Mask.h"
#include "render/polygon/ShapeFootPrint.h"
#include "model/movie/StageView.h"
#include "ui/Wnd.h"

class CMainFrame;
namespace tools {
class CStageInput;
}

// The scroll of a wheel turn of `delta` (WHEEL_DELTA a notch, positive
// away from the user) at `lines` lines a notch of `lineLength` pixels; -1
// lines scrolls a page a notch. Never more than a page.
int WheelScrollStep(int delta, int lines, int lineLength, int page);

class CZevView : public ui::CWnd, public CStageView {
public:
    explicit CZevView(CMainFrame& frame) : m_Frame(frame) {}
    bool Create(ui::CWnd* parent, const platform::RECT& rect, int id);

    // ---- CStageView
    int GetClientWidth() const override;
    int GetClientHeight() const override;
    CDibSurface& GetDibSurface() override { return m_Surface; }
    CMask& GetMask() override { return m_Mask; }
    const CStageDrawSettings& GetDrawSettings() const override { return m_Settings; }

    // Where the movie frame's top-left corner lies in the view at the
    // current zoom and scroll: centred where the view is larger, else
    // scrolled from the margin.
    platform::POINT MovieFrameTopLeft() const;
    // The stage point (0, 0) in view pixels.
    IntPoint StageOrigin() const;
    // The movie frame dragged away from its place, in stage units; the
    // stage and everything on it move with it.
    IntPoint GetMovieFrameOffset() const { return m_MovieFrameOffset; }
    void SetMovieFrameOffset(IntPoint offset);
    // Draws the current frame into the off-screen surface now.
    void DrawFrame();
    // Scrolls by pixels (clamped to the canvas).
    void ScrollBy(int dx, int dy);
    platform::POINT GetScroll() const { return m_Scroll; }
    // Back to the home place (the movie centred), repainted.
    void ResetScroll() { ScrollBy(-m_Scroll.x, -m_Scroll.y); }
    // The zoom becomes `zoom` and the stage point shown at view point `at`
    // comes to the middle of the view; at 100 % the movie goes home instead.
    void ZoomToMiddle(float zoom, platform::POINT at);
    // The stage tools take the mouse and keys from here on (null: none).
    void SetStageInput(tools::CStageInput* input) { m_pStageInput = input; }
    // The tools' cursor for the pixel under the pointer.
    int StageCursor() const;
    // The view's scroll bars (horizontal, vertical), children along its
    // right and bottom edges.
    platform::HWND GetScrollBar(bool vertical) const { return vertical ? m_VBar.m_hWnd : m_HBar.m_hWnd; }
    // Shows the bars the settings ask for ("bHorizontalScroll",
    // "bVerticalScroll"; none while single stepping) and puts the movie back
    // at its home place: at a new document, a change in Preferences and at
    // the start and end of single stepping.
    void ResetScrollSizes();
    bool ShowsScrollBar(bool vertical) const { return vertical ? m_bVBarShown : m_bHBarShown; }

protected:
    bool OnPaint(ui::CDC* dc) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;

private:
    void ClampScroll();
    // The canvas (the movie at the zoom and its margins) in view pixels.
    platform::SIZE CanvasSize() const;
    platform::SIZE ZoomedMovie() const;
    // The bars' position with the movie at its home place (m_Scroll is
    // counted from it: 0 is centred).
    platform::POINT HomeScroll() const;
    void PlaceScrollBars();
    // Range, page and position of both bars from the canvas and the scroll.
    void SyncScrollBars();
    void OnScroll(bool vertical, unsigned request, platform::HWND bar);
    // The wheel zooms where "nMouseWheel" says so or the view has no
    // vertical bar; a step in or out about the stage point under `screen`.
    bool WheelZooms() const;
    void WheelZoomAt(bool in, platform::POINT screen);
    // The menu key: the stage's menu just inside the view's top-left corner.
    void OpenMenuFromKey();
    CMainFrame& m_Frame;
    ui::CWnd m_HBar;
    ui::CWnd m_VBar;
    bool m_bHBarShown = false;
    bool m_bVBarShown = false;
    CDibSurface m_Surface;
    CMask m_Mask;
    // Sized with the window, for the shapes a binding pass marks.
    CShapeFootPrint m_FootPrint;
    CStageDrawSettings m_Settings;
    platform::POINT m_Scroll{0, 0};
    IntPoint m_MovieFrameOffset{};
    tools::CStageInput* m_pStageInput = nullptr;
    // Handed to the stage tools: true when taken.
    bool ForwardToTools(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);
};
