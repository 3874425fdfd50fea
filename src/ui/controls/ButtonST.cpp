/*
 * Draws flat bitmap buttons and turns presses on them into commands or drawers. The mouse handlers
 * of CButtonST only change flags and repaint; DrawItem turns the flags into a picture and also
 * stores where the drawer mark lies, which CToolbarBtn tests on a press. A press on a CToolbarBtn
 * outside the mark starts a timer: release before it fires posts the command, otherwise the drawer
 * opens. The buttons without a drawer post on the press itself. Drawers and the selection scope
 * come from the current host.
 */
#include "ui/controls/ButtonST.h"

#include <utility>

#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "ui/controls/ToolPaletteHost.h"

namespace ui {

using namespace platform;

namespace {

CToolPaletteHost g_defaultHost;
// Never null, since SetToolPaletteHost puts the default back when given null; callers use the host
// without a check.
CToolPaletteHost* g_host = &g_defaultHost;

constexpr COLORREF kDrawerGrey = RGB(110, 110, 110);

DrawerBarOpener g_drawerBarOpener;

}  // namespace

void SetDrawerBarOpener(DrawerBarOpener opener) { g_drawerBarOpener = std::move(opener); }

// False when no opener is set, as well as when the opener itself declines.
bool OpenDrawerBar(const DrawerBarRequest& request) { return g_drawerBarOpener && g_drawerBarOpener(request); }

CToolPaletteHost& ToolPaletteHost() { return *g_host; }

// Returns null when the default was in place, so passing the result back in restores the earlier
// state. The host is not owned and must outlive its use here.
CToolPaletteHost* SetToolPaletteHost(CToolPaletteHost* host) {
    CToolPaletteHost* previous = g_host == &g_defaultHost ? nullptr : g_host;
    g_host = host ? host : &g_defaultHost;
    return previous;
}

// --- CButtonST

CButtonST::CButtonST() : m_BackColor(GetSysColor(COLOR_BTNFACE)) {}

void CButtonST::SetBitmapCell(HBITMAP strip, int index, int cellWidth, int commandId) {
    m_CommandId = commandId;
    m_CellIndex = index;
    m_ImageSize = SIZE{cellWidth, BitmapSize(strip).cy};
    // Cell 3 of width 24 starts at x 72.
    m_NormalCellX = index * cellWidth;
    m_NormalImage = strip;
    Repaint();
}

// The width only serves to find the offset; drawing uses m_ImageSize from the normal image, so the
// cells should match it in size. Nothing is repainted here.
void CButtonST::SetDisabledBitmapCell(HBITMAP strip, int index, int cellWidth) {
    m_DisabledCellX = index * cellWidth;
    m_DisabledImage = strip;
}

void CButtonST::SetSelectedBitmapCell(HBITMAP strip, int index, int cellWidth) {
    m_SelectedCellX = index * cellWidth;
    m_SelectedImage = strip;
}

// Does not touch m_NormalCellX: its initial -1 makes DrawBitmapCell take the whole bitmap, the one
// case in which that function can grey it.
void CButtonST::SetBitmap(HBITMAP bitmap, int commandId) {
    m_CommandId = commandId;
    m_ImageSize = BitmapSize(bitmap);
    m_NormalImage = bitmap;
    Repaint();
}

void CButtonST::SetSelected(bool selected) {
    if (m_bSelected == static_cast<int>(selected))
        return;
    m_bSelected = selected;
    Repaint();
}

void CButtonST::DrawItem(CDC& dc, const RECT& rect, unsigned, unsigned state) {
    m_bDisabled = (state & ODS_DISABLED) != 0;
    dc.FillRect(rect, m_BackColor);
    // The mark's box is 7 pixels square in the bottom right corner, moved 3 further in on buttons
    // wider than 30. With a right edge of 36 it starts at 26.
    m_DrawerX = rect.right - 7;
    m_DrawerY = rect.bottom - 7;
    if (rect.Width() > 30) {
        m_DrawerX -= 3;
        m_DrawerY -= 3;
    }
    HBITMAP image = m_NormalImage;
    int cellX = m_NormalCellX;
    m_DrawStateFlags = 0;
    if (m_bDisabled) {
        if (m_DisabledImage) {
            image = m_DisabledImage;
            cellX = m_DisabledCellX;
        } else {
            m_DrawStateFlags = 1;
        }
    }
    // Tested after the disabled image, so a latched button with a selected image shows that one
    // even when disabled.
    const bool selectedShown = m_bSelected && m_SelectedImage;
    if (selectedShown) {
        image = m_SelectedImage;
        cellX = m_SelectedCellX;
    }
    m_CurrentImage = image;
    if (!m_bDisabled)
        DrawBorder(dc, rect);
    // Centres the image; one larger than the button gets a negative offset and sticks out on both
    // sides.
    const int x = rect.left + ((rect.Width() - m_ImageSize.cx) >> 1);
    const int y = rect.top + ((rect.Height() - m_ImageSize.cy) >> 1);
    DrawBitmapCell(dc, image, cellX, m_ImageSize.cx, m_ImageSize.cy, x, y, m_DrawStateFlags != 0);
    // Fills around the image, leaving the outermost pixel on each side for the border drawn
    // before.
    if (m_bSelected) {
        const COLORREF fill = selectedShown ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
        for (int py = rect.top + 1; py < rect.bottom - 1; ++py)
            for (int px = rect.left + 1; px < rect.right - 1; ++px)
                if (!image || px < x || px >= x + m_ImageSize.cx || py < y || py >= y + m_ImageSize.cy)
                    dc.SetPixel(px, py, fill);
    }
    // Comes last, as the fill above would cover the mark. The mark is a black diagonal with a grey
    // triangle below and to the right of it.
    if (m_bHasDrawer && !m_bDisabled) {
        const int X = m_DrawerX + 4, Y = m_DrawerY + 4;
        for (POINT p : {POINT{X - 3, Y}, POINT{X - 2, Y - 1}, POINT{X - 1, Y - 2}, POINT{X, Y - 3}})
            dc.SetPixel(p.x, p.y, RGB(0, 0, 0));
        for (POINT p : {POINT{X - 2, Y}, POINT{X - 1, Y}, POINT{X, Y}, POINT{X - 1, Y - 1}, POINT{X, Y - 1},
                        POINT{X, Y - 2}})
            dc.SetPixel(p.x, p.y, kDrawerGrey);
    }
}

int CButtonST::DrawBorder(CDC& dc, const RECT& rect) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Pressed or latched wins over hot; swapping the two colours makes the edge look sunken.
    if (m_bMouseDown || m_bSelected)
        dc.Draw3dRect(rect, shadow, light);
    else if (m_bHot)
        dc.Draw3dRect(rect, light, shadow);
    return 0;
}

// Also ends the pressed look, so dragging off a held button raises it again.
void CButtonST::ClearHot() {
    if (!m_bHot)
        return;
    m_bHot = 0;
    m_bMouseDown = 0;
    Repaint();
}

void CButtonST::OnMouseMove(UINT flags, POINT point) {
    Default();
    POINT screen = point;
    ClientToScreen(&screen);
    HWND under = WindowFromPoint(screen);
    // The button is held but this window is not hot, as when a drag comes in from elsewhere; such
    // a move must not light it up.
    if ((flags & MK_LBUTTON) && !m_bHot)
        return;
    const bool tracking = m_bTrackAlways || GetActiveWindow() != nullptr;
    if (under == m_hWnd && tracking) {
        if (m_bHot)
            return;
        m_bHot = 1;
        Repaint();
        // Requested once on turning hot, because the pointer may leave without another move
        // arriving here.
        TrackMouseLeave(m_hWnd);
        return;
    }
    // Reached with the pointer over another window, which happens while the mouse is captured.
    ClearHot();
}

LRESULT CButtonST::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CANCELMODE) {
        // The press was taken away (a dialog opened before the release).
        m_bMouseDown = 0;
        // Lets a derived button drop its pending timer; the message still goes on to the base
        // class.
        OnPressCancelled();
        Repaint();
    }
    if (message == WM_LBUTTONDBLCLK) {
        // Windows sends this message in place of the second button-down. The call is virtual, so a
        // derived button's own press action runs again too.
        OnLButtonDown(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    }
    return COwnerDrawnButton::WindowProc(message, wParam, lParam);
}

void CButtonST::OnMouseLeave() { ClearHot(); }

void CButtonST::OnLButtonDown(UINT, POINT) {
    // Set before Default so that painting it causes already sees the press.
    m_bMouseDown = 1;
    Default();
}

void CButtonST::OnLButtonUp(UINT, POINT) {
    m_bMouseDown = 0;
    Default();
}

// --- CStaticBitmapBtn

void CStaticBitmapBtn::DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned) {
    // A focus change does not alter the picture.
    if (action == ODA_FOCUS)
        return;
    DrawBitmapCell(dc, m_NormalImage, m_NormalCellX, m_ImageSize.cx, m_ImageSize.cy, rect.left, rect.top);
}

// --- CToolbarBtn

// A press that cannot time itself stops the user wherever they are.
constexpr unsigned kSystemModal = 0x1000;

CToolbarBtn::CToolbarBtn(std::string toolName) : m_ToolName(std::move(toolName)) { m_bHasDrawer = 1; }

void CToolbarBtn::StartDrawerTimer() {
    // Stopping first keeps at most one timer per button.
    StopDrawerTimer();
    m_TimerId = SetTimer(kDrawerTimer, kDrawerDelay);
    if (!m_TimerId)
        MessageBox("Unable to obtain timer", "IDT_TIMER_0", MB_OK | kSystemModal);
}

// The result tells a short click from a long press: true means the release came before the timer
// fired. Clearing the id makes a second call return false.
bool CToolbarBtn::StopDrawerTimer() {
    if (!m_TimerId)
        return false;
    const bool killed = KillTimer(m_TimerId);
    m_TimerId = 0;
    return killed;
}

void CToolbarBtn::OnLButtonDown(UINT flags, POINT point) {
    if (point.x >= m_DrawerX && point.x < m_DrawerX + 7 && point.y >= m_DrawerY && point.y < m_DrawerY + 7) {
        // With no timer id the coming release posts no command, so a press on the mark only opens
        // the drawer.
        m_TimerId = 0;
        OpenDrawer();
    } else {
        StartDrawerTimer();
    }
    CButtonST::OnLButtonDown(flags, point);
}

void CToolbarBtn::OnTimer(std::uintptr_t id) {
    // A timer message already queued can still arrive after the timer was killed; the cleared id
    // keeps it from opening the drawer.
    if (id != kDrawerTimer || !m_TimerId) {
        Default();
        return;
    }
    // Windows timers repeat, so this one is stopped at its first tick. Stopping it also keeps the
    // later release from posting the command.
    StopDrawerTimer();
    OpenDrawer();
}

void CToolbarBtn::OnPressCancelled() { StopDrawerTimer(); }

void CToolbarBtn::OnLButtonUp(UINT flags, POINT point) {
    if (StopDrawerTimer())
        PostMainCommand(m_hWnd, m_CommandId);
    CButtonST::OnLButtonUp(flags, point);
}

// --- CNoDrawerToolbarBtn

CNoDrawerToolbarBtn::CNoDrawerToolbarBtn(std::string toolName) : CToolbarBtn(std::move(toolName)) { m_bHasDrawer = 0; }

void CNoDrawerToolbarBtn::OnLButtonDown(UINT flags, POINT point) {
    // Posts without starting a timer, so the release has nothing left to decide.
    PostMainCommand(m_hWnd, m_CommandId);
    CButtonST::OnLButtonDown(flags, point);
}

void CNoDrawerToolbarBtn::OnLButtonUp(UINT flags, POINT point) { CButtonST::OnLButtonUp(flags, point); }

// --- the drawer tools

#define PELLWICK_DRAWER_OPEN(Class, Open) \
    void Class::OpenDrawer() {            \
        SetSelected(false);               \
        ToolPaletteHost().Open();         \
    }
// Each drawer button drops its latched look, then asks whichever host is set at that moment to
// open its drawer.
PELLWICK_DRAWER_OPEN(CImportsBtn, OpenImportsDrawer)
PELLWICK_DRAWER_OPEN(CMakeSpriteBtn, OpenMakeSpriteDrawer)
PELLWICK_DRAWER_OPEN(CMakeButtonBtn, OpenMakeButtonDrawer)
PELLWICK_DRAWER_OPEN(CLibrariesBtn, OpenLibrariesDrawer)
PELLWICK_DRAWER_OPEN(CPrimitiveBtn, OpenPrimitiveDrawer)
PELLWICK_DRAWER_OPEN(CComponentBtn, OpenComponentDrawer)
PELLWICK_DRAWER_OPEN(CJQueryWidgetBtn, OpenJQueryWidgetDrawer)
PELLWICK_DRAWER_OPEN(CFreehandBtn, OpenFreehandDrawer)
PELLWICK_DRAWER_OPEN(CAddTextBtn, OpenAddTextDrawer)
PELLWICK_DRAWER_OPEN(CTransformBtn, OpenTransformDrawer)
PELLWICK_DRAWER_OPEN(CEffectBtn, OpenEffectDrawer)
PELLWICK_DRAWER_OPEN(CNSidedBtn, OpenNSidedDrawer)
PELLWICK_DRAWER_OPEN(CSelectPointBtn, OpenSelectPointDrawer)
#undef PELLWICK_DRAWER_OPEN

// --- the scope buttons

namespace {

// Command ids indexed by scope 0 to 3: scope 2 gives 32916 for shapes, 32915 for points and 627
// for frames.
constexpr int kShapeScope[] = {32882, 32894, 32916, 32917};
constexpr int kPointScope[] = {32881, 32895, 32915, 32914};
constexpr int kFrameScope[] = {625, 626, 627, 628};

// A scope outside the table gives 0, which the callers take as nothing to post.
int ScopeEntry(const int (&table)[4], int scope) { return scope >= 0 && scope < 4 ? table[scope] : 0; }

}  // namespace

int CSelectShapeBtn::ScopeCommand(int scope) { return ScopeEntry(kShapeScope, scope); }
int CSelectShapePointBtn::ScopeCommand(int scope) { return ScopeEntry(kPointScope, scope); }

// The button's own command picks the table: with 32895, scope 3 gives 32914; with a command not in
// kPointScope it gives 628.
int CSelectPointBtn::ScopeCommand(int scope) const {
    bool pointCommand = false;
    for (int c : kPointScope)
        pointCommand |= m_CommandId == c;
    return ScopeEntry(pointCommand ? kPointScope : kFrameScope, scope);
}

void CSelectShapeBtn::OnLButtonDown(UINT flags, POINT point) {
    if (int command = ScopeCommand(ToolPaletteHost().SelectionScope()))
        PostMainCommand(m_hWnd, command);
    // Goes straight to CButtonST, since CNoDrawerToolbarBtn would post m_CommandId as well.
    CButtonST::OnLButtonDown(flags, point);
}

void CSelectShapePointBtn::OnLButtonDown(UINT flags, POINT point) {
    if (int command = ScopeCommand(ToolPaletteHost().SelectionScope()))
        PostMainCommand(m_hWnd, command);
    CButtonST::OnLButtonDown(flags, point);
}

void CImportsMobileBtn::OnLButtonDown(UINT flags, POINT point) {
    PostMainCommand(m_hWnd, 32979);
    CButtonST::OnLButtonDown(flags, point);
}

void CSelectPointBtn::OnLButtonUp(UINT flags, POINT point) {
    // The press handler is inherited from CToolbarBtn, so a timer still running marks a short
    // click here too. The scope is read on release, not on press.
    if (StopDrawerTimer())
        if (int command = ScopeCommand(ToolPaletteHost().SelectionScope()))
            PostMainCommand(m_hWnd, command);
    CButtonST::OnLButtonUp(flags, point);
}

}  // namespace ui
