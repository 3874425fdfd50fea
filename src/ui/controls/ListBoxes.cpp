/*
 * Answers the owner-draw requests of list and combo boxes, and gives a combo box a flat frame that
 * follows mouse and focus. A draw or measure message reaches OnChildNotify, which takes the
 * structure out of lParam, hands it to the drawing or measuring code and reports 1 as the result;
 * messages of other kinds get false. The flat combo box works differently: the default painting
 * runs first and DrawCombo lays the frame over it. Its look is kept in m_ShownState, which mouse,
 * focus and timer events change and OnPaint turns into colours.
 */
#include "ui/controls/ListBoxes.h"

#include <algorithm>

#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "ui/Paint.h"
#include "ui/controls/BitmapCell.h"

namespace ui {

using namespace platform;

namespace {

// A tick in the text colour, centred in a box `width` wide.
void DrawCheckMark(CDC& dc, int x, int y, int width, int height, COLORREF color) {
    // Both strokes scale with this size. A box 15 wide gives 9: the short stroke falls over 4
    // columns, the long one climbs over the next 6, and the second pass repeats both one pixel
    // higher to thicken them.
    const int size = std::min(width - 4, 9);
    const int left = x + (width - size) / 2, bottom = y + (height + size) / 2 - 1;
    for (int thick = 0; thick < 2; ++thick) {
        const int low = size / 3;
        for (int i = 0; i <= low; ++i)
            dc.SetPixel(left + i, bottom - low + i - thick, color);
        for (int i = 0; i < size - low; ++i)
            dc.SetPixel(left + low + 1 + i, bottom - 1 - i - thick, color);
    }
}

}  // namespace

std::string CListBox::GetText(int index) const {
    std::string text;
    // The message takes the address of a std::string here, not of a character buffer, so no length
    // has to be asked for first. If nothing is stored the result stays empty.
    SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
    return text;
}

bool CListBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Without a context nothing is drawn, yet the message still counts as handled.
        if (auto* dc = static_cast<CDC*>(item->hDC))
            DrawItem(*dc, *item);
    } else if (message == WM_MEASUREITEM) {
        MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    } else {
        return false;
    }
    if (result)
        *result = 1;
    return true;
}

void CCheckedListBox::MeasureItem(MEASUREITEMSTRUCT& item) {
    // Measuring needs a context with the list's font but no real picture, so a 1 by 1 surface is
    // enough.
    CDibSurface scratch;
    scratch.Create(1, 1);
    CDC dc(&scratch);
    dc.SelectFont(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    RECT r{0, 0, static_cast<int>(item.itemWidth), 0};
    // DT_CALCRECT draws nothing: it grows r downward to hold the text wrapped at the item's width.
    dc.DrawText(GetText(item.itemID), &r, DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT);
    // A single line of 13 pixels is raised to 16, while three such lines keep their 39.
    item.itemHeight = static_cast<unsigned>(std::max(16, r.Height()));
}

void CCheckedListBox::DrawItem(CDC& dc, const DRAWITEMSTRUCT& item) {
    // A negative id stands for no row, so there is no text to fetch.
    if (item.itemID < 0)
        return;
    const COLORREF oldText = dc.GetTextColor();
    const RECT r = item.rcItem;
    if (item.itemState & ODS_SELECTED) {
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc.FillRect(r, GetSysColor(COLOR_HIGHLIGHT));
        // The tick's box covers left + 4 to left + 19, which keeps it clear of the text starting
        // at left + 23. Unselected rows use the same indent, so text does not shift when a row is
        // selected.
        DrawCheckMark(dc, r.left + 4, r.top + 1, 15, r.Height() - 1, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.FillRect(r, IsWindowEnabled() ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_3DFACE));
    }
    dc.SetBkMode(TRANSPARENT);
    RECT text{r.left + 23, r.top, r.right, r.bottom};
    dc.DrawText(GetText(item.itemID), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_SELECTED))
        dc.DrawFocusRect(r);
    // The context outlives this row, so the text colour goes back to what the caller had.
    dc.SetTextColor(oldText);
}

// Stores the bitmap's handle as the item's data, so the bitmap must live as long as the item does.
// Returns the new index, or a negative value when the bitmap has no handle or the item could not
// be added.
int CBitmapCombo::AddBitmap(const CBitmap& bitmap) {
    if (!bitmap.GetSafeHandle())
        return -1;
    const int index = AddString("1");
    if (index >= 0)
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(bitmap.GetSafeHandle()));
    return index;
}

int CBitmapCombo::DrawBitmap(CDC& dc, const DRAWITEMSTRUCT& item, bool) {
    if (GetCurSel() < 0)
        return -1;
    if (GetCount() <= 0 || item.itemID < 0 || !item.itemData)
        return 0;
    const auto bitmap = reinterpret_cast<HBITMAP>(item.itemData);
    // Centres the 17 pixel picture: in a row 19 high, 19 / 2 - 8 puts it one pixel below the top
    // and leaves one pixel under it.
    DrawBitmapCell(dc, bitmap, -1, 18, 17, item.rcItem.left, item.rcItem.top + item.rcItem.Height() / 2 - 8,
                   (item.itemState & ODS_DISABLED) != 0);
    return 0;
}

bool CBitmapCombo::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 19;
    } else if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        auto* dc = static_cast<CDC*>(item.hDC);
        if (!dc)
            return false;
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        // A disabled item gets its picture without a fill. Otherwise a request that reports
        // nothing but a focus change skips both fill and picture and goes straight to the focus
        // rectangle.
        if (item.itemState & ODS_DISABLED) {
            DrawBitmap(*dc, item, selected);
        } else if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
            dc->FillRect(item.rcItem, GetSysColor(COLOR_WINDOW));
            dc->SetBkColor(selected ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW));
            dc->SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT));
            DrawBitmap(*dc, item, selected);
        }
        if (item.itemState & ODS_FOCUS)
            dc->DrawFocusRect(item.rcItem);
    } else {
        return false;
    }
    if (result)
        *result = 1;
    return true;
}

CCJFlatComboBox::CCJFlatComboBox()
    : m_ButtonWidth(GetSystemMetrics(SM_CXVSCROLL)), m_ColorHilite(GetSysColor(COLOR_3DHILIGHT)),
      m_ColorShadow(GetSysColor(COLOR_3DSHADOW)), m_ColorFace(GetSysColor(COLOR_3DFACE)) {}

// Works from the outside in: the outer border, a ring inside it, then two rings around the drop
// button at the right end. With a client area of 100 by 20 and a button 16 wide, the button's
// rectangle runs from x 82 to 98 and y 2 to 18.
void CCJFlatComboBox::DrawCombo(CDC& dc, int state, COLORREF topLeft, COLORREF bottomRight) {
    RECT r;
    GetClientRect(&r);
    dc.Draw3dRect(r, topLeft, bottomRight);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    const bool enabled = IsWindowEnabled();
    dc.Draw3dRect(r, enabled ? m_ColorFace : m_ColorHilite, enabled ? m_ColorFace : m_ColorHilite);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    r.left = r.right - m_ButtonWidth;
    dc.Draw3dRect(r, m_ColorFace, m_ColorFace);
    RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    dc.Draw3dRect(inner, m_ColorFace, m_ColorFace);
    // A disabled box has no button edge, whatever its state.
    if (!enabled)
        return;
    r.top -= 1, r.bottom += 1;
    switch (state) {
    case kNormal:
        dc.Draw3dRect(r, m_ColorHilite, m_ColorHilite);
        r.left -= 1;
        dc.Draw3dRect(r, m_ColorHilite, m_ColorHilite);
        break;
    case kRaised:
        dc.Draw3dRect(r, m_ColorHilite, m_ColorShadow);
        break;
    case kPressed:
        // Moves the whole edge one pixel right and down, so the button seems to sink.
        r = RECT{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        dc.Draw3dRect(r, m_ColorShadow, m_ColorHilite);
        break;
    default:
        break;
    }
}

bool CCJFlatComboBox::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    // The default painting has to come first, as it would otherwise cover the flat frame.
    PaintDefault(*dc, m_hWnd);
    switch (m_ShownState) {
    case kRaised: DrawCombo(*dc, kRaised, m_ColorShadow, m_ColorHilite); break;
    case kPressed: DrawCombo(*dc, kPressed, m_ColorShadow, m_ColorHilite); break;
    default: DrawCombo(*dc, kNormal, m_ColorFace, m_ColorFace); break;
    }
    return true;
}

void CCJFlatComboBox::ShowState(int state) {
    // TimerStep can run every 10 ms; comparing first keeps an unchanged look from being repainted
    // at that rate.
    if (state != m_ShownState) {
        m_ShownState = state;
        Invalidate();
    }
}

bool CCJFlatComboBox::PointerInside() const {
    RECT r;
    // The window rectangle and the cursor are both in screen coordinates, so no conversion is
    // needed.
    platform::GetWindowRect(m_hWnd, &r);
    return r.Contains(GetCursorPos());
}

// One step of the hover logic, run by the timer and by mouse moves. m_bPainted records that this
// method has raised the box, so each change of look is made once.
void CCJFlatComboBox::TimerStep() {
    // A negative key state means the button is down. The box turns pressed only if it was raised
    // before, so a drag that enters with the button held leaves it as it was. Clearing m_bPainted
    // lets a later step raise it again.
    if (GetKeyState(VK_LBUTTON) < 0) {
        KillTimer(1);
        if (m_bPainted) {
            ShowState(kPressed);
            m_bPainted = 0;
        }
        return;
    }
    const bool inside = PointerInside();
    if (inside || m_bHasFocus) {
        if (!m_bPainted) {
            ShowState(kRaised);
            m_bPainted = 1;
        }
        // The beat only watches for the pointer leaving: with the focus
        // alone the box stays raised until the focus goes.
        if (!inside)
            KillTimer(1);
        return;
    }
    KillTimer(1);
    if (m_bPainted) {
        ShowState(kNormal);
        m_bPainted = 0;
    }
}

void CCJFlatComboBox::OnTimer(std::uintptr_t id) {
    if (id == 1)
        TimerStep();
    else
        CComboBox::OnTimer(id);
}

void CCJFlatComboBox::OnMouseMove(UINT flags, POINT point) {
    // Moves restart the timer after a step has stopped it; the direct step below changes the look
    // at once instead of 10 ms later.
    SetTimer(1, 10);
    TimerStep();
    CComboBox::OnMouseMove(flags, point);
}

LRESULT CCJFlatComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the erase as done, so the background is not cleared before painting, which would
        // flicker.
        return 1;
    case WM_LBUTTONDOWN:
        m_bLButtonDown = 1;
        break;
    case WM_LBUTTONUP:
        m_bLButtonDown = 0;
        // The look after a release depends on pointer and focus, not on the look before it.
        m_ShownState = PointerInside() || m_bHasFocus ? kRaised : kNormal;
        Invalidate();
        break;
    case WM_SETFOCUS:
        m_bHasFocus = 1;
        ShowState(kRaised);
        break;
    case WM_KILLFOCUS:
        m_bHasFocus = 0;
        // Cleared with the focus so that, if the pointer is still over the box, the next step
        // raises it again.
        m_bPainted = 0;
        ShowState(kNormal);
        break;
    case WM_SYSCOLORCHANGE: {
        // The base class handles the change first; then the colours cached by the constructor are
        // read anew, since painting uses the cached ones.
        const LRESULT r = CComboBox::WindowProc(message, wParam, lParam);
        m_ColorHilite = GetSysColor(COLOR_3DHILIGHT);
        m_ColorShadow = GetSysColor(COLOR_3DSHADOW);
        m_ColorFace = GetSysColor(COLOR_3DFACE);
        return r;
    }
    default:
        break;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

}  // namespace ui
