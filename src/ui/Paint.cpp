/*
 * Draws a window with its frame, client area and descendants into a memory surface, then hands the
 * pixels to the current backend. PaintWindow and CWindowPainter::Paint are the two ways in, and
 * both end in the PaintTree that takes a surface, which calls itself for child windows. That
 * function draws the frame, offers the client area to the window through WM_PAINT with the CDC in
 * wParam, and falls back to PaintDefault when the answer is zero. PaintDefault picks a drawing
 * routine by class name, and these routines query the control for its state instead of storing
 * any. The clip only shrinks on the way down, so a child cannot draw outside its parent's client
 * area.
 */
#include "ui/Paint.h"

#include <algorithm>

#include "platform/Ascii.h"
#include "platform/PngFile.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditScroll.h"
#include "platform/ui/Maximise.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/TreeImages.h"
#include "platform/ui/WebView.h"
#include "ui/PaintParts.h"

namespace ui {

using namespace platform;

namespace {

// Asks the window itself for its font; a window that answers null gets the default GUI font, so
// the result can be selected without a check.
HFONT FontOf(HWND hwnd) {
    auto font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    return font ? font : GetDefaultGuiFont();
}

// A button's text wraps at words (the style's BS_MULTILINE).
constexpr std::uint32_t kButtonMultiline = 0x2000;

// Handles three families by type: group boxes, check and radio boxes, and finally push buttons,
// which also take any type the earlier tests let through. The first two return early because they
// share nothing with the button face below.
void PaintButton(CDC& dc, HWND hwnd, const RECT& client) {
    const std::uint32_t style = GetStyle(hwnd);
    const std::uint32_t type = style & BS_TYPEMASK;
    const bool enabled = IsWindowEnabled(hwnd);
    const std::string text = GetWindowText(hwnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    if (type == BS_GROUPBOX) {
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        RECT frame = client;
        // The line starts half a text height down so that it runs through the middle of the
        // caption: with a 16 pixel font the frame's top is at 8.
        frame.top += tm.tmHeight / 2;
        dc.DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
        if (!text.empty()) {
            const SIZE extent = dc.GetTextExtent(text);
            // Clears the line behind the caption before the text goes on. The strip starts at 6
            // and the text at 8, which with the extra 4 pixels of width leaves a gap of 2 on
            // either side.
            dc.FillSolidRect(6, 0, extent.cx + 4, tm.tmHeight, GetSysColor(COLOR_3DFACE));
            RECT r{8, 0, client.right, tm.tmHeight};
            dc.DrawText(text, &r, DT_LEFT | DT_SINGLELINE);
        }
        return;
    }
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
        type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
        const int box = 13;
        // Opaque: a check box on a group box's line hides the line behind it.
        dc.FillRect(client, GetSysColor(COLOR_3DFACE));
        // The 13 pixel box is centred by height: in a client area 20 high it spans 3 to 16.
        RECT r{0, (client.Height() - box) / 2, box, (client.Height() - box) / 2 + box};
        unsigned state = (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
        if (SendMessage(hwnd, BM_GETCHECK, 0, 0))
            state |= DFCS_CHECKED;
        if (!enabled)
            state |= DFCS_INACTIVE;
        dc.DrawFrameControl(&r, DFC_BUTTON, state);
        RECT t{box + 4, 0, client.right, client.bottom};
        // A multi-line box wraps its text at words, the lines centred as one.
        const bool multiline = (style & kButtonMultiline) != 0;
        const unsigned lines = multiline ? DT_WORDBREAK : DT_SINGLELINE;
        RECT around = t;
        // DT_CALCRECT draws nothing and shrinks `around` to the size of the text. That size places
        // the wrapped lines and also sets the focus frame, so it is measured even for a single
        // line.
        dc.DrawText(text, &around, DT_LEFT | lines | DT_CALCRECT);
        // Centres the block of lines as a whole: 26 pixels of text in a height of 30 start at 2.
        const int top = (client.Height() - around.Height()) / 2;
        if (multiline) {
            RECT wrapped{t.left, top, t.right, top + around.Height()};
            dc.DrawText(text, &wrapped, DT_LEFT | DT_WORDBREAK);
        } else {
            dc.DrawText(text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        // The keyboard's place: a dotted frame round the text.
        if (GetFocus() == hwnd && !text.empty()) {
            // The frame lies one pixel outside the measured text and is cut at the client's right
            // edge when the text is too wide.
            dc.DrawFocusRect(RECT{t.left - 1, top - 1, std::min<int>(client.right, t.left + around.Width() + 1),
                                  top + around.Height() + 1});
        }
        return;
    }
    RECT r = client;
    // The default button's extra frame uses up one pixel on every side, so the face, text and
    // focus frame that follow work in the smaller `r`.
    if (type == BS_DEFPUSHBUTTON) {
        dc.FrameRect(r, GetSysColor(COLOR_WINDOWFRAME));
        r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    // Bit 4 of the BM_GETSTATE answer is the pressed state, separate from the check state in the
    // low bits.
    const bool pushed = (SendMessage(hwnd, BM_GETSTATE, 0, 0) & 4) != 0;
    dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? static_cast<unsigned>(DFCS_PUSHED) : 0u));
    // A bitmap button shows its picture centred in place of text, with no focus frame; when no
    // surface is found for the bitmap, the bare face remains.
    if (style & BS_BITMAP) {
        auto bitmap = reinterpret_cast<HBITMAP>(SendMessage(hwnd, BM_GETIMAGE, 0, 0));
        if (CDibSurface* image = BitmapSurface(bitmap))
            dc.DrawSurface(*image, (client.Width() - image->GetWidth()) / 2,
                           (client.Height() - image->GetHeight()) / 2);
        return;
    }
    dc.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The frame is inset by 3 on each side, so a face of 8 pixels or less in either direction goes
    // without; at 9 the frame is still 3 wide.
    if (GetFocus() == hwnd && r.Width() > 8 && r.Height() > 8)
        dc.DrawFocusRect(RECT{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3});
}

// Paints no background of its own: the text goes transparently over what the parent has already
// drawn, so the area must have been filled before this runs.
void PaintStatic(CDC& dc, HWND hwnd, const RECT& client) {
    const std::uint32_t style = GetStyle(hwnd);
    const std::uint32_t type = style & SS_TYPEMASK;
    if (type == SS_BLACKFRAME) {
        dc.FrameRect(client, GetSysColor(COLOR_WINDOWFRAME));
        return;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled(hwnd) ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
    RECT r = client;
    // Wrapping and tab expansion apply to whatever type is left, and left alignment is the case
    // where neither flag is added.
    unsigned format = DT_WORDBREAK | DT_EXPANDTABS;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    dc.DrawText(GetWindowText(hwnd), &r, format);
}

// A small filled triangle pointing up or down (left or right when `across`), centred in `r`.
void Arrow(CDC& dc, const RECT& r, bool up, COLORREF color, bool across = false) {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Four strips of 1, 3, 5 and 7 pixels build the triangle from its tip. Pointing up they run
    // from cy - 2 to cy + 1; pointing down the same rows are filled from the bottom, so both
    // directions cover the same height.
    for (int i = 0; i < 4; ++i) {
        if (across) {
            const int x = up ? cx - 2 + i : cx + 1 - i;
            dc.FillSolidRect(x, cy - i, 1, 2 * i + 1, color);
        } else {
            const int y = up ? cy - 2 + i : cy + 1 - i;
            dc.FillSolidRect(cx - i, y, 2 * i + 1, 1, color);
        }
    }
}

// Draws either kind of bar from its description alone; `across` swaps the roles of width and
// height. A bar that is not shown leaves the surface untouched, so callers need not test for it.
void PaintBar(CDC& dc, HWND hwnd, const ScrollBarInfo& info) {
    const bool across = info.across;
    if (!info.shown)
        return;
    const RECT bar = info.bar;
    // The arrow buttons are square, their side being the bar's thickness: a vertical bar 16 wide
    // and 100 high has them at 0 to 16 and 84 to 100.
    const int arrow = across ? bar.Height() : bar.Width();
    dc.FillRect(bar, GetSysColor(COLOR_3DHILIGHT));
    // When everything fits on one page there is nothing to scroll, and the arrows turn grey just
    // as they do in a disabled window.
    const bool active = info.count > info.page && IsWindowEnabled(hwnd);
    const COLORREF ink = active ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
    RECT up = across ? RECT{bar.left, bar.top, bar.left + arrow, bar.bottom} : RECT{bar.left, bar.top, bar.right, bar.top + arrow};
    RECT down = across ? RECT{bar.right - arrow, bar.top, bar.right, bar.bottom}
                       : RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    dc.DrawFrameControl(&up, DFC_BUTTON, DFCS_BUTTONPUSH);
    dc.DrawFrameControl(&down, DFC_BUTTON, DFCS_BUTTONPUSH);
    Arrow(dc, up, true, ink, across);
    Arrow(dc, down, false, ink, across);
    // An empty rectangle means there is no thumb to draw.
    RECT thumb = GetScrollThumbRect(info);
    if (!thumb.IsEmpty())
        dc.DrawFrameControl(&thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

void PaintScrollBar(CDC& dc, HWND hwnd) { PaintBar(dc, hwnd, GetVerticalScrollBar(hwnd)); }

// Caret, anchor and line bounds are all offsets into the one string from GetWindowText; x
// positions come from measuring pieces of it in the current font. Text is drawn first, then the
// selection over it, then the caret, and the scroll bars last.
void PaintEdit(CDC& dc, HWND hwnd, const RECT& client) {
    const std::uint32_t style = GetStyle(hwnd);
    const bool enabled = IsWindowEnabled(hwnd);
    // Read-only and disabled edits share the grey background; only a disabled one also gets grey
    // text.
    const bool plain = (style & ES_READONLY) || !enabled;
    dc.FillRect(client, plain ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    const std::string text = GetWindowText(hwnd);
    const EditView view = GetEditView(hwnd);
    const auto lines = GetEditLines(hwnd);
    const bool focused = GetFocus() == hwnd;
    // The caret may lie before or after the anchor, so the two are sorted into a half-open range;
    // when they are equal nothing is selected.
    const std::size_t from = std::min(view.caret, view.anchor), to = std::max(view.caret, view.anchor);
    {
        // The text stays inside its formatting rectangle; the scroll bar is drawn on `dc`.
        CDC clipped(dc.GetSurface(), dc.GetOrigin(), dc.GetClip());
        clipped.SelectFont(dc.GetCurrentFont());
        clipped.SetBkMode(TRANSPARENT);
        RECT format = view.format;
        // A single-line edit may draw down to the client's bottom edge, past the bottom of its
        // formatting rectangle.
        if (!(style & ES_MULTILINE))
            format.bottom = client.bottom;
        clipped.IntersectClipRect(format);
        // Hides the outer `dc` on purpose for the rest of the block: the loop below must draw
        // through the clipped context.
        CDC& dc = clipped;
        for (std::size_t i = static_cast<std::size_t>(std::max(0, view.firstLine)); i < lines.size(); ++i) {
            const int y = view.format.top + (static_cast<int>(i) - view.firstLine) * view.lineHeight;
            if (y >= client.bottom)
                break;
            const EditLine& line = lines[i];
            const std::string_view shown = std::string_view(text).substr(line.start, line.end - line.start);
            // Scrolling sideways moves the start of the line to the left, possibly below zero; the
            // clip cuts off what falls outside.
            const int x0 = view.format.left - view.scrollX;
            dc.SetTextColor(enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
            dc.TextOut(x0, y, shown);
            // The selected part of the line, highlighted where the edit has the focus.
            const std::size_t a = std::max(from, line.start), b = std::min(to, line.end);
            if (focused && a < b) {
                // Both edges are measured from the line's start, so that the highlighted piece
                // lands exactly over the same characters drawn before.
                const int xa = x0 + dc.GetTextExtent(std::string_view(text).substr(line.start, a - line.start)).cx;
                const int xb = x0 + dc.GetTextExtent(std::string_view(text).substr(line.start, b - line.start)).cx;
                dc.FillSolidRect(xa, y, xb - xa, view.lineHeight, GetSysColor(COLOR_HIGHLIGHT));
                dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
                dc.TextOut(xa, y, std::string_view(text).substr(a, b - a));
            }
            const bool caretHere = view.caret >= line.start && view.caret <= line.end &&
                                   (i + 1 == lines.size() || view.caret < lines[i + 1].start);
            if (focused && view.caretShown && caretHere && !(style & ES_READONLY)) {
                const int xc = x0 + dc.GetTextExtent(std::string_view(text).substr(line.start, view.caret - line.start)).cx;
                dc.FillSolidRect(xc, y, 1, view.lineHeight, GetSysColor(COLOR_WINDOWTEXT));
            }
        }
    }
    PaintScrollBar(dc, hwnd);
    const ScrollBarInfo across = GetEditHorizontalBar(hwnd);
    PaintBar(dc, hwnd, across);
    // The corner where both bars meet.
    if (across.shown && (style & WS_VSCROLL))
        dc.FillRect(RECT{across.bar.right, across.bar.top, client.right, client.bottom}, GetSysColor(COLOR_3DFACE));
}

// Asks the parent of an owner-drawn list or combo box to draw one row.
void DrawOwnerItem(CDC& dc, HWND hwnd, int index, const RECT& rect, unsigned state) {
    // The drop-down list of a combo box is a window of its own, so the combo is looked up first:
    // its parent gets the message, with the combo's id and handle. Without a source or a parent,
    // nothing is drawn.
    HWND source = hwnd;
    if (GetClassName(hwnd) == "ComboLBox")
        source = GetDropListCombo(hwnd);
    HWND parent = source ? GetParent(source) : nullptr;
    if (!parent)
        return;
    DRAWITEMSTRUCT dis;
    dis.CtlType = GetClassName(source) == "ComboBox" ? ODT_COMBOBOX : ODT_LISTBOX;
    dis.CtlID = static_cast<unsigned>(GetDlgCtrlID(source));
    // May be -1, which the combo box branch of PaintList passes for a box with nothing to show.
    dis.itemID = index;
    dis.itemAction = 1;  // the whole item
    // 4 is the ODS_DISABLED bit, added from the control that owns the list.
    dis.itemState = state | (IsWindowEnabled(source) ? 0u : 4u);
    dis.hwndItem = source;
    dis.hDC = &dc;
    dis.rcItem = rect;
    dis.itemData = GetListItemData(source, index);
    // The clip is narrowed on a copy, so the owner cannot paint over neighbouring rows and the
    // caller's context stays as wide as it was.
    CDC item = dc;
    item.IntersectClipRect(rect);
    dis.hDC = &item;
    // SendMessage returns only after the parent has handled the message, so pointers to these
    // locals are good for the call and must not be kept beyond it.
    SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// With `combo` set only the closed box is drawn, its edge, button and current entry, and the
// function returns; otherwise the rows of a list are drawn, by the owner or as text.
void PaintList(CDC& dc, HWND hwnd, const RECT& client, bool combo) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const auto items = GetListItems(hwnd);
    const int selection = GetListSelection(hwnd);
    const bool enabled = IsWindowEnabled(hwnd);
    const bool focused = GetFocus() == hwnd;
    dc.SetBkMode(TRANSPARENT);
    if (combo) {
        RECT box{0, 0, client.right, client.bottom};
        // BF_ADJUST shrinks `box` to the inside of the edge, and the button and text area are then
        // laid out within it.
        dc.DrawEdge(&box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        dc.FillRect(box, enabled ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_3DFACE));
        const int arrow = GetSystemMetrics(SM_CXVSCROLL);
        RECT button{box.right - arrow, box.top, box.right, box.bottom};
        dc.DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (GetComboDropList(hwnd) ? DFCS_PUSHED : 0u));
        RECT text{box.left + 1, box.top + 1, box.right - arrow - 1, box.bottom - 1};
        // A box with an edit field shows its own text (typed, or set by the
        // dialog), a list-only one its chosen entry.
        const bool editable = (GetStyle(hwnd) & 0x3) == CBS_DROPDOWN;
        const std::string shown = editable ? GetWindowText(hwnd)
                                  : selection >= 0 && selection < static_cast<int>(items.size())
                                      ? items[static_cast<std::size_t>(selection)]
                                      : std::string();
        // For a list-only box a valid selection counts even if its text is empty; an editable box
        // needs some text.
        const bool hasText = editable ? !shown.empty() : selection >= 0 && selection < static_cast<int>(items.size());
        // While the list is dropped down the box loses its highlight, since the list then shows
        // the selection.
        if (focused && !GetComboDropList(hwnd) && hasText) {
            dc.FillRect(text, GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            dc.SetTextColor(enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
        }
        if (IsOwnerDrawnList(hwnd)) {
            const bool focusedBox = focused && !GetComboDropList(hwnd);
            DrawOwnerItem(dc, hwnd, hasText ? selection : -1, text,
                          ODS_COMBOBOXEDIT | (focusedBox ? 0x11u : 0u));
            return;
        }
        RECT inner{text.left + 2, text.top, text.right, text.bottom};
        if (hasText)
            dc.DrawText(shown, &inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    dc.FillRect(client, enabled ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_3DFACE));
    const int row = GetListRowHeight(hwnd);
    const ScrollBarInfo bar = GetVerticalScrollBar(hwnd);
    // Rows end where the scroll bar begins, so highlight and focus frames do not run under it.
    const int width = bar.shown ? bar.bar.left : client.right;
    if (IsOwnerDrawnList(hwnd)) {
        for (int i = std::max(0, GetListTopIndex(hwnd)); i < static_cast<int>(items.size()); ++i) {
            // Each row's rectangle comes from the control here, while the plain list further down
            // counts rows in equal steps.
            const RECT r = GetListItemRect(hwnd, i);
            if (r.top >= client.bottom)
                break;
            unsigned state = GetListItemSelected(hwnd, i) ? 1u : 0u;
            // 0x10 is ODS_FOCUS, which goes to the row of the current selection; the selected bit
            // above is asked for row by row.
            if (i == selection && focused)
                state |= 0x10;
            DrawOwnerItem(dc, hwnd, i, RECT{0, r.top, width, r.bottom}, state);
        }
        PaintScrollBar(dc, hwnd);
        return;
    }
    // The style bit is only trusted for a real list box; the list of a combo box uses its single
    // selection.
    const bool multiple = (GetStyle(hwnd) & LBS_MULTIPLESEL) != 0 && GetClassName(hwnd) == "ListBox";
    int y = 0;
    // The loop goes on while a row's top edge is inside the client area, so a partly visible last
    // row is drawn too and the clip trims it.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, GetListTopIndex(hwnd))); i < items.size() && y < client.bottom;
         ++i, y += row) {
        const bool selected = multiple ? GetListItemSelected(hwnd, static_cast<int>(i)) : static_cast<int>(i) == selection;
        if (selected)
            dc.FillSolidRect(0, y, width, row, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                 : (enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT)));
        dc.TextOut(3, y, items[i]);
        if (selected && focused)
            dc.DrawFocusRect(RECT{0, y, width, y + row});
    }
    PaintScrollBar(dc, hwnd);
}

// Dotted lines: each row's column joins it to its siblings and, from the
// parent's label above, to its parent; the columns of the levels above go
// on through rows of a branch that has more below. The root level has them
// only with TVS_LINESATROOT.
void PaintTreeLines(CDC& dc, HWND hwnd, const std::vector<TreeRow>& rows, int first, int bottom) {
    const int row = TreeGetRowHeight(hwnd);
    const int lowest = (GetStyle(hwnd) & TVS_LINESATROOT) ? 0 : 1;
    // later[i][k]: a row after row i at depth k comes before any shallower row.
    std::vector<std::vector<bool>> later(rows.size());
    // Walks the rows from the last to the first. Resizing to the row's depth drops the flags of
    // deeper rows, which belong to a branch further down. For depths 0, 1, 1, 0 the second row
    // gets {true, true} and the third {true, false}: it has no further sibling, but the root level
    // goes on.
    std::vector<bool> seen;
    for (std::size_t i = rows.size(); i-- > 0;) {
        const auto depth = static_cast<std::size_t>(std::max(0, rows[i].depth));
        seen.resize(depth + 1, false);
        later[i] = seen;
        seen[depth] = true;
    }
    const COLORREF dots = GetSysColor(COLOR_3DSHADOW);
    auto down = [&](int x, int from, int to) {
        // Starts on an even y so that the dots of neighbouring rows keep one rhythm: a stretch
        // from 17 begins at 18.
        for (int y = from + (from & 1); y < to; y += 2)
            dc.SetPixel(x, y, dots);
    };
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(0, first)); i < rows.size() && y < bottom; ++i, y += row) {
        const int depth = std::max(0, rows[i].depth);
        // The columns of the ancestor levels, 16 apart and 7 in; level 2 is at x = 39. later[i]
        // has depth + 1 entries, so both this loop and the row's own level stay within it.
        for (int k = lowest; k < depth; ++k)
            if (later[i][static_cast<std::size_t>(k)])
                down(k * 16 + 7, y, y + row);
        if (depth < lowest)
            continue;
        const int x = depth * 16 + 7, centre = y + row / 2;
        // The very first row has nothing above it and starts at its centre; a row with no later
        // sibling stops there, which makes the corner of the branch.
        down(x, i == 0 ? centre : y, later[i][static_cast<std::size_t>(depth)] ? y + row : centre + 1);
        for (int across = x + 2; across < depth * 16 + 16; across += 2)
            dc.SetPixel(across, centre, dots);
    }
}

// Draws the tree view control; the overload that takes a surface is the one that walks the child
// windows. Lines go first, because the expand boxes and labels must cover them.
void PaintTree(CDC& dc, HWND hwnd, const RECT& client) {
    dc.FillRect(client, GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    const int row = TreeGetRowHeight(hwnd);
    const HTREEITEM selection = TreeGetSelection(hwnd);
    const HTREEITEM hot = TreeGetHotItem(hwnd);
    constexpr COLORREF kHotText = RGB(0, 102, 204);
    const bool focused = GetFocus() == hwnd;
    const auto rows = TreeVisibleRows(hwnd);
    if (GetStyle(hwnd) & TVS_HASLINES)
        PaintTreeLines(dc, hwnd, rows, TreeGetTopRow(hwnd), client.bottom);
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(0, TreeGetTopRow(hwnd))); i < rows.size() && y < client.bottom;
         ++i, y += row) {
        const TreeRow& r = rows[i];
        const int indent = r.depth * 16;
        if (r.hasChildren) {
            // The 9 pixel box has its middle at indent + 7, the column PaintTreeLines uses, so the
            // lines meet it in the centre.
            const int bx = indent + 3, by = y + (row - 9) / 2;
            dc.FillSolidRect(bx + 1, by + 1, 7, 7, GetSysColor(COLOR_WINDOW));  // over the lines
            dc.FrameRect(RECT{bx, by, bx + 9, by + 9}, GetSysColor(COLOR_3DSHADOW));
            dc.FillSolidRect(bx + 2, by + 4, 5, 1, GetSysColor(COLOR_WINDOWTEXT));
            // The upright stroke turns the minus into a plus, for a row whose children are hidden.
            if (!r.expanded)
                dc.FillSolidRect(bx + 4, by + 2, 1, 5, GetSysColor(COLOR_WINDOWTEXT));
        }
        const unsigned state = TreeGetItemState(hwnd, r.item);
        const int imageWidth = TreeGetImageWidth(hwnd);
        // The image is asked for by selection state, and the label keeps its place after the image
        // column even when this row has no image.
        if (imageWidth > 0)
            if (const ListViewImage* image =
                    TreeGetImage(hwnd, TreeGetItemImage(hwnd, r.item, (state & TVIS_SELECTED) != 0)))
                DrawPicture(dc, *image, indent + 16, y + (row - image->height) / 2);
        const std::string text = TreeGetItemText(hwnd, r.item);
        const int x = indent + 16 + imageWidth + 2;
        // Includes 2 pixels of margin on each side of the text, which is why the highlight starts
        // at x - 2 and the hot underline takes the 4 off again.
        const int cx = dc.GetTextExtent(text).cx + 4;
        if (state & (TVIS_SELECTED | TVIS_DROPHILITED)) {
            // A selection fades to grey when the tree lacks the focus, but a drop target stays
            // strongly marked, as the focus may be elsewhere during a drag.
            const bool strong = focused || (state & TVIS_DROPHILITED);
            dc.FillSolidRect(x - 2, y, cx, row, strong ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_3DFACE));
            dc.SetTextColor(strong ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
        } else if (r.item == hot) {
            // A hot row's label is underlined, as a link is.
            dc.SetTextColor(kHotText);
        } else {
            dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        }
        dc.TextOut(x, y + 1, text);
        if (r.item == hot)
            dc.FillSolidRect(x, y + row - 2, cx - 4, 1, kHotText);
        if (r.item == selection && focused)
            dc.DrawFocusRect(RECT{x - 2, y, x - 2 + cx, y + row});
    }
    PaintScrollBar(dc, hwnd);
}

// Channel and thumb rectangles come from the control, and the thumb is drawn second because it
// lies over the channel.
void PaintTrackbar(CDC& dc, HWND hwnd, const RECT& client) {
    dc.FillRect(client, GetSysColor(COLOR_3DFACE));
    RECT channel = GetTrackbarChannelRect(hwnd);
    dc.DrawEdge(&channel, EDGE_SUNKEN, BF_RECT);
    RECT thumb = GetTrackbarThumbRect(hwnd);
    dc.DrawFrameControl(&thumb, DFC_BUTTON, DFCS_BUTTONPUSH | (IsWindowEnabled(hwnd) ? 0u : DFCS_INACTIVE));
    if (GetFocus() == hwnd)
        dc.DrawFocusRect(client);
}

// The frame between the window rectangle and its client area.
void PaintFrame(CDC& dc, HWND hwnd, const RECT& window) {
    // The insets give the distance from the window's edge to its client area; the sunken edge is 2
    // pixels thick and sits directly around the client, so it starts 2 pixels outside it.
    const RECT in = GetNonClientInsets(hwnd);
    const std::uint32_t style = GetStyle(hwnd), ex = GetExStyle(hwnd);
    RECT r = window;
    if (ex & WS_EX_CLIENTEDGE) {
        RECT inner{r.left + in.left - 2, r.top + in.top - 2, r.right - in.right + 2, r.bottom - in.bottom + 2};
        dc.DrawEdge(&inner, EDGE_SUNKEN, BF_RECT);
    }
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared. A
    // window with WS_BORDER alone fails here and gets the thin frame further down.
    if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_DLGFRAME) || (style & WS_THICKFRAME)) {
        const RECT frame = r;
        RECT edge = frame;
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT | BF_ADJUST);
        const int f = (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
        // The raised edge has taken the outer 2 pixels, and the rest of the frame is filled ring
        // by ring: a width of 4 needs the rings 2 and 3.
        for (int k = 2; k < f; ++k)
            dc.FrameRect(RECT{frame.left + k, frame.top + k, frame.right - k, frame.bottom - k}, GetSysColor(COLOR_3DFACE));
        if ((style & WS_CAPTION) == WS_CAPTION) {
            RECT caption{frame.left + f, frame.top + f, frame.right - f, frame.top + f + GetSystemMetrics(SM_CYCAPTION)};
            dc.FillRect(caption, GetSysColor(COLOR_ACTIVECAPTION));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
            HFONT old = dc.SelectFont(GetDefaultGuiFont());
            RECT close = GetCloseBoxRect(hwnd);
            RECT maxBox = GetMaxBoxRect(hwnd);
            // The title ends at the leftmost box present: the maximise box, else the close box,
            // else the end of the caption.
            const int textRight = !maxBox.IsEmpty() ? maxBox.left : close.IsEmpty() ? caption.right : close.left;
            RECT text{caption.left + 5, caption.top, textRight - 5, caption.bottom};
            dc.DrawText(GetWindowText(hwnd), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            dc.SelectFont(old);
            if (!close.IsEmpty()) {
                dc.DrawFrameControl(&close, DFC_BUTTON, DFCS_BUTTONPUSH);
                // The cross, two diagonals.
                const int size = std::min(close.Width(), close.Height()) - 8;
                const int x0 = close.left + (close.Width() - size) / 2, y0 = close.top + (close.Height() - size) / 2;
                // Each step draws one row of both strokes, mirrored about the middle; the strokes
                // are 2 pixels wide so that the cross does not look thin.
                for (int k = 0; k < size; ++k) {
                    dc.FillSolidRect(x0 + k, y0 + k, 2, 1, GetSysColor(COLOR_BTNTEXT));
                    dc.FillSolidRect(x0 + size - 1 - k, y0 + k, 2, 1, GetSysColor(COLOR_BTNTEXT));
                }
            }
            if (!maxBox.IsEmpty()) {
                dc.DrawFrameControl(&maxBox, DFC_BUTTON, DFCS_BUTTONPUSH);
                // One window with a thick top edge; two overlapping ones when maximised.
                const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
                const auto box = [&](int x, int y, int w, int h) {
                    dc.FrameRect(RECT{x, y, x + w, y + h}, ink);
                    dc.FillSolidRect(x, y + 1, w, 1, ink);
                };
                const int size = std::min(maxBox.Width(), maxBox.Height()) - 7;
                const int x0 = maxBox.left + (maxBox.Width() - size) / 2, y0 = maxBox.top + (maxBox.Height() - size) / 2;
                if (IsZoomed(hwnd)) {
                    // With a size of 11 both boxes are 8 wide, the back one shifted 3 to the right
                    // and the front one 3 down. The fill between them wipes the part of the back
                    // box that the front one covers.
                    const int small = size - 3;
                    box(x0 + 3, y0, small, small);
                    dc.FillSolidRect(x0, y0 + 3, small, small, GetSysColor(COLOR_3DFACE));
                    box(x0, y0 + 3, small, small);
                } else {
                    box(x0, y0, size, size);
                }
            }
        }
    } else if (style & WS_BORDER) {
        dc.FrameRect(r, GetSysColor(COLOR_WINDOWFRAME));
    } else if (ex & WS_EX_STATICEDGE) {
        dc.Draw3dRect(r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    }
}

// `windowOrigin` is the window's top left corner on the surface and `parentClip` the area it may
// touch, also in surface coordinates. A window wholly outside the clip is skipped with its
// children, and its WM_PAINT is not sent.
void PaintTree(CDibSurface& surface, HWND hwnd, POINT windowOrigin, const RECT& parentClip) {
    RECT window = GetWindowRectInParent(hwnd);
    RECT frame{windowOrigin.x, windowOrigin.y, windowOrigin.x + window.Width(), windowOrigin.y + window.Height()};
    RECT visible;
    if (!IntersectRect(&visible, frame, parentClip))
        return;
    {
        CDC dc(&surface, windowOrigin, visible);
        // The context's origin is the window's corner, so the frame is drawn in window coordinates
        // that start at zero.
        PaintFrame(dc, hwnd, RECT{0, 0, window.Width(), window.Height()});
    }
    const RECT in = GetNonClientInsets(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    const POINT clientOrigin{windowOrigin.x + in.left, windowOrigin.y + in.top};
    RECT clientOnSurface{clientOrigin.x, clientOrigin.y, clientOrigin.x + client.right, clientOrigin.y + client.bottom};
    RECT clip;
    // A window with no visible client area ends here; its frame has been drawn, but its children
    // are not visited.
    if (!IntersectRect(&clip, clientOnSurface, visible))
        return;
    {
        CDC dc(&surface, clientOrigin, clip);
        // The font is selected before the message goes out, so a window that paints itself starts
        // with its own font, as PaintDefault does.
        dc.SelectFont(FontOf(hwnd));
        // The context is a local, so a handler may use the pointer only until it returns. A
        // non-zero answer means the window has painted itself.
        if (!SendMessage(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0))
            PaintDefault(dc, hwnd);
        ValidateWindow(hwnd);
    }
    // Group boxes first: they only frame the controls inside them, and a
    // check box standing on a group's line is drawn over it.
    const auto children = GetChildren(hwnd);
    const auto isGroup = [](HWND c) {
        return GetClassName(c) == "Button" && (GetStyle(c) & BS_TYPEMASK) == BS_GROUPBOX;
    };
    // Within each pass the list is walked backwards, so where siblings overlap, the one nearest
    // the front of the list is drawn last and ends up on top.
    for (bool groups : {true, false})
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // The handles were collected beforehand and paint handlers run in between, so each is
            // checked again before use.
            if (!IsWindow(*it) || !(GetStyle(*it) & WS_VISIBLE) || isGroup(*it) != groups)
                continue;
            const RECT cr = GetWindowRectInParent(*it);
            PaintTree(surface, *it, POINT{clientOrigin.x + cr.left, clientOrigin.y + cr.top}, clip);
        }
}

}  // namespace

// The drawing helper has internal linkage; this gives code in other source files a way to call it.
void PaintVerticalScrollBar(CDC& dc, HWND hwnd) { PaintScrollBar(dc, hwnd); }

namespace {

// The page's latest picture, white where it does not reach; or the reason
// there is none.
void PaintWebView(CDC& dc, HWND hwnd, const RECT& client) {
    // A picture takes precedence; the message is used only when there are no pixels, and with
    // neither the area stays white.
    const platform::WebViewPicture picture = platform::GetWebViewPicture(hwnd);
    dc.FillRect(client, RGB(255, 255, 255));
    if (picture.pixels) {
        dc.DrawPixels(picture.pixels->data(), picture.width, picture.height, 0, 0);
        return;
    }
    if (picture.message.empty())
        return;
    RECT text{client.left + 8, client.top + 8, client.right - 8, client.bottom - 8};
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    HFONT old = dc.SelectFont(GetDefaultGuiFont());
    dc.DrawText(picture.message, &text, DT_WORDBREAK);
    dc.SelectFont(old);
}

}  // namespace

// Some class names are compared exactly and others in lower case, so the spelling used at window
// creation matters for the first group. A class that matches nothing draws nothing, and what the
// parent painted stays visible.
void PaintDefault(CDC& dc, HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    const std::string cls = GetClassName(hwnd);
    if (cls == "#32770")
        dc.FillRect(client, GetSysColor(COLOR_3DFACE));
    else if (cls == "Button")
        PaintButton(dc, hwnd, client);
    else if (cls == "Static")
        PaintStatic(dc, hwnd, client);
    else if (cls == "Edit")
        PaintEdit(dc, hwnd, client);
    else if (cls == "ComboBox")
        PaintList(dc, hwnd, client, true);
    else if (cls == "ListBox" || cls == "ComboLBox")
        PaintList(dc, hwnd, client, false);
    else if (cls == "SysTreeView32")
        PaintTree(dc, hwnd, client);
    else if (AsciiLower(cls) == TRACKBAR_CLASS)
        PaintTrackbar(dc, hwnd, client);
    else if (AsciiLower(cls) == UPDOWN_CLASS)
        PaintUpDown(dc, hwnd, client);
    else if (AsciiLower(cls) == "scrollbar")
        PaintScrollBarControl(dc, hwnd, client);
    else if (AsciiLower(cls) == "systabcontrol32")
        PaintTabControl(dc, hwnd, client);
    else if (AsciiLower(cls) == "syslistview32")
        PaintListView(dc, hwnd, client);
    else if (IsWebView(hwnd))
        PaintWebView(dc, hwnd, client);
    else if (cls == TOOLTIPS_CLASS) {
        dc.FillRect(client, GetSysColor(COLOR_INFOBK));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        HFONT old = dc.SelectFont(GetDefaultGuiFont());
        // A tooltip is a single unwrapped line, set in by 3 and 1 pixels from the corner.
        dc.TextOut(3, 1, GetWindowText(hwnd));
        dc.SelectFont(old);
    }
}

// Paints the whole window afresh into the caller's surface, whatever was in it. Returns false,
// without telling the backend, for a window that is gone or empty or when the surface cannot be
// created.
bool PaintWindow(HWND hwnd, CDibSurface& surface) {
    if (!IsWindow(hwnd))
        return false;
    const RECT window = GetWindowRectInParent(hwnd);
    if (window.IsEmpty() || !surface.Create(window.Width(), window.Height()))
        return false;
    surface.Clear(GetSysColor(COLOR_3DFACE));
    PaintTree(surface, hwnd, POINT{0, 0}, RECT{0, 0, window.Width(), window.Height()});
    CurrentBackend().WindowPainted(hwnd, surface.GetWidth(), surface.GetHeight(), surface.GetBits());
    return true;
}

// Repaints only `dirty`, given in the window's own coordinates, on a surface kept from call to
// call; the rest of the picture stays from earlier paints.
void CWindowPainter::Paint(HWND top, const RECT& dirty) {
    // Surfaces of windows gone meanwhile are let go.
    for (auto it = surfaces_.begin(); it != surfaces_.end();)
        it = IsWindow(it->first) ? std::next(it) : surfaces_.erase(it);
    if (!IsWindow(top))
        return;
    const RECT window = GetWindowRectInParent(top);
    if (window.IsEmpty())
        return;
    CDibSurface& surface = surfaces_[top];
    RECT area = dirty;
    // A new or resized surface holds nothing to build on, so the dirty area grows to the full
    // window: going from 300 to 320 wide repaints everything even if only a 10 by 10 area was
    // reported.
    if (!surface.IsCreated() || surface.GetWidth() != window.Width() || surface.GetHeight() != window.Height()) {
        if (!surface.Create(window.Width(), window.Height()))
            return;
        area = RECT{0, 0, window.Width(), window.Height()};
    }
    RECT clip;
    // The area is cut to the window; if nothing remains, the paint counter and the backend are
    // left alone.
    if (!IntersectRect(&clip, area, RECT{0, 0, window.Width(), window.Height()}))
        return;
    {
        CDC dc(&surface, POINT{0, 0}, clip);
        // Controls that draw transparently rely on a fresh background, as old text would otherwise
        // show through the new.
        dc.FillRect(clip, GetSysColor(COLOR_3DFACE));
    }
    PaintTree(surface, top, POINT{0, 0}, clip);
    ++paints_;
    // The backend gets the complete surface, not just the repainted part.
    CurrentBackend().WindowPainted(top, surface.GetWidth(), surface.GetHeight(), surface.GetBits());
}

// Null until Paint has made a surface for the window. The pointer stays good only as long as the
// entry does, and Paint drops entries whose window is gone.
const CDibSurface* CWindowPainter::Surface(HWND top) const {
    auto it = surfaces_.find(top);
    return it == surfaces_.end() ? nullptr : &it->second;
}

// Installs itself as the painter and remembers the one it replaced; the destructor puts that one
// back. Painters that overlap in time must therefore be destroyed in reverse order of creation.
CWindowPainter::CWindowPainter() : previous_(SetPainter(this)) {}
CWindowPainter::~CWindowPainter() { SetPainter(previous_); }

// Goes through PaintWindow, so the backend is told of this paint as well. `error` may be null, and
// is filled in here only when painting fails; WritePngFile receives it for failures while writing.
bool WriteWindowPng(HWND hwnd, const std::filesystem::path& file, std::string* error) {
    CDibSurface surface;
    if (!PaintWindow(hwnd, surface)) {
        if (error)
            *error = "the window cannot be painted";
        return false;
    }
    return WritePngFile(file, surface.GetWidth(), surface.GetHeight(), surface.GetBits(), surface.GetWidth(), error);
}

}  // namespace ui
