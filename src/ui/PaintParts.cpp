/*
 * Draws scroll bars, spin controls and tab controls out of filled rectangles, edges and
 * push-button frames. The painters ask the window for its parts, pressed state and enabled state
 * at the time of the call, so nothing is kept here between paints. They work from the background
 * up, and later drawing covers earlier drawing, so the order of the calls matters. A small
 * triangle helper supplies the arrow glyphs for the three controls.
 */
#include "ui/PaintParts.h"

#include <algorithm>

#include "platform/fonts/Fonts.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"

namespace ui {

using namespace platform;

namespace {

// A filled triangle centred in `r`, pointing the way of `direction`
// (0 up, 1 down, 2 left, 3 right).
void Arrow(CDC& dc, const RECT& r, int direction, COLORREF color) {
    // Four bars of 1, 3, 5 and 7 pixels make the triangle. With the centre at (10, 10), the up
    // arrow has its tip at row 8 and its base at row 11; the down arrow covers the same rows with
    // its tip at 11.
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        switch (direction) {
        case 0:
            dc.FillSolidRect(cx - i, cy - 2 + i, 2 * i + 1, 1, color);
            break;
        case 1:
            dc.FillSolidRect(cx - i, cy + 1 - i, 2 * i + 1, 1, color);
            break;
        case 2:
            dc.FillSolidRect(cx - 2 + i, cy - i, 1, 2 * i + 1, color);
            break;
        default:
            dc.FillSolidRect(cx + 1 - i, cy - i, 1, 2 * i + 1, color);
            break;
        }
    }
}

// Falls back to the default GUI font when the window answers WM_GETFONT with null.
HFONT FontOf(HWND hwnd) {
    auto font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    return font ? font : GetDefaultGuiFont();
}

}  // namespace

void PaintScrollBarControl(CDC& dc, HWND hwnd, const RECT& client) {
    const ScrollBarParts parts = GetScrollBarParts(hwnd);
    // A disabled window greys both arrows, whatever the bar's own arrow flags say.
    const unsigned disabled = IsWindowEnabled(hwnd) ? GetScrollBarDisabledArrows(hwnd) : ESB_DISABLE_BOTH;
    dc.FillRect(client, GetSysColor(COLOR_3DHILIGHT));
    // The held part is stored as a scroll request code. SB_LINEUP is 0, so a value of 0 draws the
    // first arrow pushed and does not mean that nothing is held.
    const auto pressedPart = [&](unsigned request) {
        return parts.pressed == static_cast<int>(request) ? static_cast<unsigned>(DFCS_PUSHED) : 0u;
    };
    if (parts.pressed == static_cast<int>(SB_PAGEUP))
        dc.FillRect(parts.pageUp, GetSysColor(COLOR_3DSHADOW));
    if (parts.pressed == static_cast<int>(SB_PAGEDOWN))
        dc.FillRect(parts.pageDown, GetSysColor(COLOR_3DSHADOW));
    RECT up = parts.lineUp, down = parts.lineDown;
    dc.DrawFrameControl(&up, DFC_BUTTON, DFCS_BUTTONPUSH | pressedPart(SB_LINEUP));
    dc.DrawFrameControl(&down, DFC_BUTTON, DFCS_BUTTONPUSH | pressedPart(SB_LINEDOWN));
    const COLORREF on = GetSysColor(COLOR_BTNTEXT), off = GetSysColor(COLOR_GRAYTEXT);
    Arrow(dc, up, parts.vertical ? 0 : 2, (disabled & ESB_DISABLE_LTUP) ? off : on);
    Arrow(dc, down, parts.vertical ? 1 : 3, (disabled & ESB_DISABLE_RTDN) ? off : on);
    RECT thumb = parts.thumb;
    // An empty thumb rectangle means there is no thumb to draw; the arrows and the track stay.
    if (!thumb.IsEmpty())
        dc.DrawFrameControl(&thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

void PaintUpDown(CDC& dc, HWND hwnd, const RECT& client) {
    const int pressed = GetUpDownPressed(hwnd);
    // With an odd height the lower button takes the spare pixel: 21 splits into 10 and 11.
    const int half = client.Height() / 2;
    RECT up{client.left, client.top, client.right, client.top + half};
    RECT down{client.left, client.top + half, client.right, client.bottom};
    dc.DrawFrameControl(&up, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed == 1 ? static_cast<unsigned>(DFCS_PUSHED) : 0u));
    dc.DrawFrameControl(&down, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed == 2 ? static_cast<unsigned>(DFCS_PUSHED) : 0u));
    const COLORREF colour = GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    Arrow(dc, up, 0, colour);
    Arrow(dc, down, 1, colour);
}

void PaintTabControl(CDC& dc, HWND hwnd, const RECT& client) {
    dc.FillRect(client, GetSysColor(COLOR_3DFACE));
    const bool bottom = (GetStyle(hwnd) & TCS_BOTTOM) != 0;
    RECT page = client;
    // With a wParam of 0 the message turns the control's rectangle into its page area, which tells
    // where the row of tabs ends.
    SendMessage(hwnd, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&page));
    // The frame lies 2 pixels outside the page on the side of the tabs: a page starting at 24 gets
    // its frame from 22.
    RECT frame = bottom ? RECT{client.left, client.top, client.right, page.bottom + 2}
                        : RECT{client.left, page.top - 2, client.right, client.bottom};
    dc.DrawEdge(&frame, EDGE_RAISED, BF_RECT);
    HFONT old = dc.SelectFont(FontOf(hwnd));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled(hwnd) ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    const int selected = TabGetCurSel(hwnd);
    const int count = TabGetItemCount(hwnd);
    // The selected tab last, raised and open toward its page.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            // Pass 0 skips the selected tab and pass 1 skips the others. When no tab is selected,
            // the second pass draws nothing.
            if ((i == selected) != (pass == 1))
                continue;
            RECT r = TabGetItemRect(hwnd, i);
            // The selected tab grows over its neighbours and one pixel into the frame: {50, 2,
            // 110, 22} at the top becomes {48, 0, 112, 23}. The fill below then wipes the frame
            // line under it, which joins the tab to its page.
            if (i == selected)
                r = bottom ? RECT{r.left - 2, r.top - 1, r.right + 2, r.bottom + 2}
                           : RECT{r.left - 2, r.top - 2, r.right + 2, r.bottom + 1};
            dc.FillRect(r, GetSysColor(COLOR_3DFACE));
            // The edge toward the page is left out.
            dc.DrawEdge(&r, EDGE_RAISED, BF_LEFT | BF_RIGHT | (bottom ? BF_BOTTOM : BF_TOP));
            RECT text = r;
            dc.DrawText(TabGetItemText(hwnd, i), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (i == selected && GetFocus() == hwnd)
                dc.FrameRect(RECT{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, GetSysColor(COLOR_BTNTEXT));
        }
    }
    dc.SelectFont(old);
    // The scroll arrows over the tabs that do not fit, greyed at either end of the row.
    RECT left, right;
    // Painted after the tabs, since the arrows cover those that run beneath them. The two
    // rectangles hold values just when the call returns true.
    if (TabGetScrollArrows(hwnd, &left, &right)) {
        dc.FillRect(RECT{left.left, client.top, client.right, client.bottom}, GetSysColor(COLOR_3DFACE));
        const COLORREF on = GetSysColor(COLOR_BTNTEXT), off = GetSysColor(COLOR_GRAYTEXT);
        dc.DrawFrameControl(&left, DFC_BUTTON, DFCS_BUTTONPUSH);
        dc.DrawFrameControl(&right, DFC_BUTTON, DFCS_BUTTONPUSH);
        // The left arrow is live once the first tab has moved left of 2, the right one while the
        // last tab ends beyond the arrows: with arrows at 260, a last tab ending at 300 keeps it
        // live.
        Arrow(dc, left, 2, TabGetItemRect(hwnd, 0).left < 2 ? on : off);
        Arrow(dc, right, 3, TabGetItemRect(hwnd, count - 1).right > left.left ? on : off);
    }
}

}  // namespace ui
