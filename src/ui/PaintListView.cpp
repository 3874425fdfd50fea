// The plain look of the list view: header buttons and rows in the report
// view, pictures over centred labels in the icon view.
#include <algorithm>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "ui/PaintParts.h"

namespace ui {

using namespace platform;

// Pixels are stored row by row, one 32-bit value apiece: alpha in the top byte, then red, green
// and blue. A clear pixel leaves the surface alone and an opaque one is written without reading
// back, so GetPixel runs just for the half-transparent ones.
void DrawPicture(CDC& dc, const ListViewImage& image, int x, int y) {
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            const std::uint32_t argb = image.pixels[static_cast<std::size_t>(row * image.width + col)];
            const unsigned a = argb >> 24;
            if (a == 0)
                continue;
            const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            if (a == 255) {
                dc.SetPixel(x + col, y + row, RGB(r, g, b));
                continue;
            }
            const COLORREF under = dc.GetPixel(x + col, y + row);
            // Weighted average in whole numbers, rounded down: with alpha 128, 200 over 100 gives
            // (200 * 128 + 100 * 127) / 255 = 150. The colours must not be premultiplied by alpha,
            // since the weight is applied here.
            const auto mix = [a](int top, int bottom) { return (top * static_cast<int>(a) + bottom * (255 - static_cast<int>(a))) / 255; };
            // A COLORREF has red in its low byte, the reverse of the picture's order, hence the
            // different shifts for `under`.
            dc.SetPixel(x + col, y + row, RGB(mix(r, under & 0xFF), mix(g, (under >> 8) & 0xFF), mix(b, (under >> 16) & 0xFF)));
        }
    }
}

namespace {

// The clip is narrowed on a copy of the context, because cells are drawn one after another from
// the same one and need their own bounds. DT_NOPREFIX keeps an ampersand in the data as a plain
// character.
void DrawCellText(const CDC& dc, const std::string& text, RECT r, unsigned format) {
    CDC cell = dc;
    cell.IntersectClipRect(r);
    cell.DrawText(text, &r, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Serves the styles other than LVS_ICON. Outside the report view an item has one text, which may
// run to `width`.
void PaintReport(CDC& dc, HWND hwnd, const RECT& client, int width) {
    const bool report = (GetStyle(hwnd) & LVS_TYPEMASK) == LVS_REPORT;
    // At least one column, so that a report without columns still shows its items' first text
    // across the full width.
    const int columns = report ? std::max(1, ListViewGetColumnCount(hwnd)) : 1;
    const RECT header = ListViewGetHeaderRect(hwnd);
    if (!header.IsEmpty()) {
        int x = 0;
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        for (int c = 0; c < ListViewGetColumnCount(hwnd); ++c) {
            RECT button{x, header.top, x + ListViewGetColumnWidth(hwnd, c), header.bottom};
            dc.FillRect(button, GetSysColor(COLOR_3DFACE));
            dc.DrawEdge(&button, EDGE_RAISED, BF_RECT);
            DrawCellText(dc, ListViewGetColumnText(hwnd, c), RECT{button.left + 5, button.top, button.right - 4, button.bottom},
                         ListViewGetColumnFormat(hwnd, c) == LVCFMT_RIGHT ? DT_RIGHT : DT_LEFT);
            x = button.right;
        }
        // The strip right of the last column gets the header's face colour, or the window
        // background would show there.
        if (x < width)
            dc.FillRect(RECT{x, header.top, width, header.bottom}, GetSysColor(COLOR_3DFACE));
    }
    const bool focused = GetFocus() == hwnd;
    const bool showAlways = (GetStyle(hwnd) & LVS_SHOWSELALWAYS) != 0;
    const int count = ListViewGetItemCount(hwnd);
    // Starts at the first scrolled-in row and stops at the first one wholly below the client area;
    // a row cut by the bottom edge is still drawn.
    for (int i = ListViewGetTopIndex(hwnd); i < count; ++i) {
        const RECT row = ListViewGetItemRect(hwnd, i, LVIR_BOUNDS);
        if (row.top >= client.bottom)
            break;
        const unsigned state = ListViewGetItemState(hwnd, i, LVIS_SELECTED | LVIS_FOCUSED);
        // Without the focus a selection shows just under LVS_SHOWSELALWAYS, and then in the grey
        // face colour with normal text.
        const bool selected = (state & LVIS_SELECTED) && (focused || showAlways);
        const RECT label = ListViewGetItemRect(hwnd, i, LVIR_LABEL);
        // The bar starts at the label, so the icon keeps its plain background. In the report view
        // it spans the columns, otherwise just the label.
        const RECT fill{label.left, row.top, report ? std::min(width, row.right) : label.right, row.bottom};
        if (selected)
            dc.FillRect(fill, focused ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_3DFACE));
        dc.SetTextColor(selected && focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
        if (const ListViewImage* image = ListViewGetImage(hwnd, LVSIL_SMALL, ListViewGetItemImage(hwnd, i))) {
            const RECT icon = ListViewGetItemRect(hwnd, i, LVIR_ICON);
            DrawPicture(dc, *image, icon.left, icon.top + (icon.Height() - image->height) / 2);
        }
        int x = 0;
        for (int c = 0; c < columns; ++c) {
            const int w = report && ListViewGetColumnCount(hwnd) ? ListViewGetColumnWidth(hwnd, c) : width;
            // `x` is the column's left edge. The first text starts after the icon, the others 5
            // pixels in like their header: with widths 100 and 60, the second text runs from 105
            // to 156.
            const int left = c == 0 ? label.left + 2 : x + 5;
            const unsigned format = report && ListViewGetColumnFormat(hwnd, c) == LVCFMT_RIGHT ? DT_RIGHT : DT_LEFT;
            DrawCellText(dc, ListViewGetItemText(hwnd, i, c), RECT{left, row.top, x + w - 4, row.bottom}, format);
            x += w;
        }
        if ((state & LVIS_FOCUSED) && focused)
            dc.DrawFocusRect(fill);
    }
}

void PaintIcons(CDC& dc, HWND hwnd, const RECT& client) {
    const bool focused = GetFocus() == hwnd;
    const bool showAlways = (GetStyle(hwnd) & LVS_SHOWSELALWAYS) != 0;
    const int count = ListViewGetItemCount(hwnd);
    for (int i = ListViewGetTopIndex(hwnd); i < count; ++i) {
        const RECT cell = ListViewGetItemRect(hwnd, i, LVIR_BOUNDS);
        if (cell.top >= client.bottom)
            break;
        const unsigned state = ListViewGetItemState(hwnd, i, LVIS_SELECTED | LVIS_FOCUSED);
        const bool selected = (state & LVIS_SELECTED) && (focused || showAlways);
        const RECT icon = ListViewGetItemRect(hwnd, i, LVIR_ICON);
        // A picture of another size than the icon area is centred in it; an item without a picture
        // still gets its frame and label.
        if (const ListViewImage* image = ListViewGetImage(hwnd, LVSIL_NORMAL, ListViewGetItemImage(hwnd, i)))
            DrawPicture(dc, *image, icon.left + (icon.Width() - image->width) / 2, icon.top + (icon.Height() - image->height) / 2);
        if (selected)
            dc.FrameRect(RECT{icon.left - 2, icon.top - 2, icon.right + 2, icon.bottom + 2}, GetSysColor(COLOR_HIGHLIGHT));
        const RECT label = ListViewGetItemRect(hwnd, i, LVIR_LABEL);
        const std::string text = ListViewGetItemText(hwnd, i);
        // The label box hugs the text but stays within the label area: for a label at 10, 80 wide,
        // and a text of 36, it is 40 wide and runs from 30 to 70.
        const int textWidth = std::min(label.Width(), dc.GetTextExtent(text).cx + 4);
        const RECT box{label.left + (label.Width() - textWidth) / 2, label.top, label.left + (label.Width() + textWidth) / 2, label.bottom};
        if (selected)
            dc.FillRect(box, focused ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_3DFACE));
        dc.SetTextColor(selected && focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
        DrawCellText(dc, text, box, DT_CENTER);
        if ((state & LVIS_FOCUSED) && focused)
            dc.DrawFocusRect(box);
    }
}

}  // namespace

void PaintListView(CDC& dc, HWND hwnd, const RECT& client) {
    dc.FillRect(client, IsWindowEnabled(hwnd) ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_3DFACE));
    dc.SetBkMode(TRANSPARENT);
    const ScrollBarInfo bar = GetVerticalScrollBar(hwnd);
    // Used as a right edge and as a width alike, which holds because client coordinates start at
    // 0.
    const int width = bar.shown ? bar.bar.left : client.right;
    {
        // The rows draw through a copy with a narrower clip, so they cannot run under the scroll
        // bar, while the bar itself is painted through the caller's context.
        CDC rows = dc;
        rows.IntersectClipRect(RECT{0, 0, width, client.bottom});
        if ((GetStyle(hwnd) & LVS_TYPEMASK) == LVS_ICON)
            PaintIcons(rows, hwnd, client);
        else
            PaintReport(rows, hwnd, client, width);
    }
    PaintVerticalScrollBar(dc, hwnd);
}

}  // namespace ui
