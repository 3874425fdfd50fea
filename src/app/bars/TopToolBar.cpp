/*
 * Builds the application's tool bars: a row or column of entries, each a command button, a
 * separator, or a slot whose place is given to another control such as a label, combo box or text
 * button. SetButtons fills m_Entries, LayoutEntries turns sizes, gaps and hidden flags into
 * rectangles, and ConvertSlot hands such a rectangle to the Add methods, which create a child
 * window and keep its object in m_Children. A click travels from the button to the bar as
 * WM_COMMAND, and WindowProc either lets OnBarCommand take it or posts it to the main window. In
 * the other direction, UpdateButtons asks the main window for each command's state and copies it
 * to the buttons. Entries must be set before LoadImageStrip can draw a strip of its own, since
 * that drawing walks m_Entries.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"
#include "platform/ui/ScrollBar.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"
#include "ui/controls/BitmapCell.h"
#include "ui/controls/TextImageBtns.h"

using namespace platform;

namespace {

constexpr const char* kBarClass = "PellwickToolBar";
constexpr const char* kButtonClass = "PellwickBarButton";
constexpr int kSeparatorWidth = 8;
// Ids that hold a place rather than a command: their buttons start disabled and without a tip,
// UpdateButtons skips them, and WindowProc does not forward them.
constexpr UINT kPlaceholders[] = {4136, 4137, 4150, 4174, 4175, 4176, 154, 155, 173, 182, 283, 670, 671, 676, 921};

// Called at the start of both create methods. The checks make it repeatable, so the second and
// later bars find the classes already registered.
void EnsureClasses() {
    if (!IsWindowClassRegistered(kBarClass))
        RegisterWindowClass(kBarClass, platform::DefWindowProc);
    if (!IsWindowClassRegistered(kButtonClass))
        RegisterWindowClass(kButtonClass, platform::DefWindowProc);
}

// A flat button of a bar: a cell of the navigation strip drawn as a small
// picture, or its tip's short name. A click sends its id to the bar.
class CBarButton : public ui::CWnd {
public:
    // The button keeps a reference to the bar, which owns it through m_Children and so must
    // outlive it. A cell from 0 to 4 selects a glyph drawn in OnPaint; another value, such as the
    // -1 given by SetButtons, leaves the drawing to the bar.
    CBarButton(const CToolBar& bar, int cell) : m_Bar(bar), m_Cell(cell) {}

protected:
    void OnLButtonDown(UINT, POINT) override {
        if (!IsWindowEnabled())
            return;
        m_bPressed = true;
        // With the capture held, the button-up message arrives here even when the pointer has left
        // the button, so the pressed look cannot get stuck.
        SetCapture(m_hWnd);
        Invalidate();
    }
    void OnLButtonUp(UINT, POINT p) override {
        // A release without a press that began on this button is not a click.
        if (!m_bPressed)
            return;
        m_bPressed = false;
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        Invalidate();
        RECT r;
        GetClientRect(&r);
        // Letting go outside the button cancels the click. The id goes in the low word of wParam
        // and the high word stays 0, which is the code the bar's WindowProc expects of a click.
        if (r.Contains(p) && IsWindowEnabled())
            platform::SendMessage(platform::GetParent(m_hWnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()),
                                  reinterpret_cast<LPARAM>(m_hWnd));
    }
    // The pointer on the button shows its darkened image until it leaves.
    void OnMouseMove(UINT, POINT) override {
        // The flag makes the button ask for the leave notice once per visit instead of at every
        // move; OnMouseLeave clears it, so the next visit asks again.
        if (m_bHot)
            return;
        m_bHot = true;
        TrackMouseLeave(m_hWnd);
        Invalidate();
    }
    void OnMouseLeave() override {
        m_bHot = false;
        Invalidate();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The ink colour depends on the enabled state, so a change of that state needs a repaint.
        if (message == WM_ENABLE)
            Invalidate();
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool OnPaint(ui::CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        // The checked state lives in the bar's entry, not in the button. A button laid over a slot
        // without an entry of its id therefore paints as unchecked.
        const bool checked = m_Bar.IsButtonChecked(static_cast<UINT>(GetDlgCtrlID()));
        dc->FillRect(r, checked ? ui::GetSysColor(ui::COLOR_3DHILIGHT) : ui::GetSysColor(ui::COLOR_3DFACE));
        if (m_bPressed || checked)
            dc->DrawEdge(&r, ui::BDR_SUNKENOUTER, ui::BF_RECT);
        const COLORREF ink = IsWindowEnabled() ? ui::GetSysColor(ui::COLOR_BTNTEXT) : ui::GetSysColor(ui::COLOR_GRAYTEXT);
        const int cx = r.Width() / 2, cy = r.Height() / 2;
        switch (m_Cell) {
        case 0:  // play: a triangle pointing right
            // Five columns, each two pixels shorter than the one before: the first is 9 pixels
            // high from cy - 4, the last is 1 pixel at cy, two pixels right of the centre.
            for (int i = 0; i < 5; ++i)
                dc->FillSolidRect(cx - 2 + i, cy - 4 + i, 1, 9 - 2 * i, ink);
            break;
        case 1:  // add: a plus
            dc->FillSolidRect(cx - 4, cy, 9, 1, ink);
            dc->FillSolidRect(cx, cy - 4, 1, 9, ink);
            break;
        case 2:  // delete: a minus
            dc->FillSolidRect(cx - 4, cy, 9, 1, ink);
            break;
        case 3:  // frame duration: a clock face
            dc->FrameRect(RECT{cx - 4, cy - 4, cx + 5, cy + 5}, ink);
            dc->FillSolidRect(cx, cy - 2, 1, 3, ink);
            dc->FillSolidRect(cx, cy, 3, 1, ink);
            break;
        case 4:  // scene: two stacked pages
            dc->FrameRect(RECT{cx - 4, cy - 4, cx + 3, cy + 3}, ink);
            dc->FrameRect(RECT{cx - 2, cy - 2, cx + 5, cy + 5}, ink);
            break;
        default:
            // The enabled test matters when a button is disabled under a resting pointer: m_bHot
            // is still set then, but the hot picture must not show.
            m_Bar.DrawButtonImage(*dc, m_hWnd, r, ink, m_bHot && IsWindowEnabled());
            break;
        }
        return true;
    }

private:
    const CToolBar& m_Bar;
    int m_Cell;
    bool m_bPressed = false;
    bool m_bHot = false;
};

// A label of a bar: sunken, its text left and centred up and down, on the
// bar's label colour.
class CBarLabel : public ui::CWnd {
public:
    explicit CBarLabel(const CTopToolBar& bar) : m_Bar(bar) {}

protected:
    bool OnPaint(ui::CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        dc->FillRect(r, m_Bar.LabelColor());
        dc->DrawEdge(&r, ui::BDR_SUNKENOUTER, ui::BF_RECT);
        // The label's own font wins over the default one. The previous font is put back before
        // returning, so the device context does not leave with this one selected.
        HFONT old = dc->SelectFont(GetFont() ? GetFont() : GetDefaultGuiFont());
        dc->SetBkMode(ui::TRANSPARENT);
        dc->SetTextColor(0);
        RECT t{r.left + 2, r.top, r.right - 2, r.bottom};
        dc->DrawText(GetWindowText(), &t, ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE);
        dc->SelectFont(old);
        return true;
    }

private:
    const CTopToolBar& m_Bar;
};

// A filler: the button face over part of a slot.
class CSpacerBtn : public ui::CWnd {
protected:
    bool OnPaint(ui::CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        dc->FillRect(r, ui::GetSysColor(ui::COLOR_3DFACE));
        return true;
    }
};

}  // namespace

// Sorts a screen width into classes, where medium and large both imply wide and exclude each
// other. For example, 640 sets nothing, 800 sets wide and medium, 1150 only wide, and 1280 wide
// and large.
ScreenClass ScreenClass::Of(int width) {
    ScreenClass s;
    s.wide = width > 650;
    s.medium = s.wide && width < 1050;
    s.large = s.wide && width > 1260;
    return s;
}

ScreenClass ScreenClass::Now() { return Of(GetSystemMetrics(SM_CXFULLSCREEN)); }

// Splits a string resource at its first newline: "Adds a frame\nAdd" gives the prompt "Adds a
// frame" and the tip "Add". Without a newline the whole text is the prompt and the tip stays
// empty.
ToolText ToolText::Of(UINT id) {
    ToolText t;
    const std::string text = LoadString(id);
    const std::size_t nl = text.find('\n');
    t.prompt = text.substr(0, nl);
    if (nl != std::string::npos)
        t.tip = text.substr(nl + 1);
    return t;
}

CToolBar::~CToolBar() {
    // The children go with the bar window; their objects go with the bar.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
    // The bar owns the strip handed to SetBitmap, so it is released here.
    ui::DeleteBitmap(m_Strip);
}

bool CToolBar::IsPlaceholder(UINT id) {
    return std::find(std::begin(kPlaceholders), std::end(kPlaceholders), id) != std::end(kPlaceholders);
}

// Only the top and bottom margins grow with the screen: 4 pixels on a large one, 3 on a medium
// one, otherwise 2. Left and right stay at 2.
RECT CToolBar::Borders(const ScreenClass& screen) {
    RECT b{2, 2, 2, 2};
    const int extra = screen.large ? 2 : screen.medium ? 1 : 0;
    b.top += extra;
    b.bottom += extra;
    return b;
}

bool CToolBar::CreateBar(CMainFrame* owner, UINT barId, int alignment) {
    EnsureClasses();
    m_BarId = barId;
    m_Alignment = alignment;
    m_Screen = ScreenClass::Now();
    m_Borders = Borders(m_Screen);
    // WS_CLIPCHILDREN keeps the background fill in OnPaint from painting over the buttons.
    if (!owner || !CreateEx(0, kBarClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 100, 30}, owner,
                            static_cast<int>(barId)))
        return false;
    // Set only once the window exists; WindowProc and UpdateButtons test this pointer before they
    // use the main window.
    m_pOwner = owner;
    m_Tips.Create(this);
    m_Tips.Activate(true);
    return true;
}

// The popup counterpart of CreateBar: no margins, laid out as a row, and created without
// WS_VISIBLE, so it has to be shown separately. The bar id is kept in m_BarId only and is not
// passed to the window.
bool CToolBar::CreateFloatingBar(CMainFrame* owner, UINT barId) {
    EnsureClasses();
    m_BarId = barId;
    m_Alignment = kBarTop;
    m_Screen = ScreenClass::Now();
    m_Borders = RECT{0, 0, 0, 0};
    if (!owner || !CreateEx(WS_EX_TOOLWINDOW, kBarClass, "", WS_POPUP | WS_BORDER | WS_CLIPCHILDREN,
                            RECT{0, 0, 100, 30}, owner, 0))
        return false;
    m_pOwner = owner;
    m_Tips.Create(this);
    m_Tips.Activate(true);
    return true;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
    m_ButtonSize = button;
    m_ImageSize = image;
    LayoutEntries();
}

// Takes the entries in display order, with 0 for a separator. Image numbers count the nonzero ids
// only, so {10, 0, 11} gives images 0 and 1; a placeholder still uses up a number, which keeps
// later buttons in step with the strip.
void CToolBar::SetButtons(const std::vector<UINT>& ids) {
    m_Entries.clear();
    int image = 0;
    for (UINT id : ids) {
        Entry e;
        e.id = id;
        if (id != 0)
            e.image = image++;
        m_Entries.push_back(e);
    }
    // The rectangles must be known before the loop below, which creates each button at its entry's
    // place.
    LayoutEntries();
    // Every real command becomes a button; a slot left unconverted stays a
    // blank, disabled one.
    for (Entry& e : m_Entries) {
        if (e.id == 0)
            continue;
        auto button = std::make_unique<CBarButton>(*this, -1);
        const bool slot = IsPlaceholder(e.id);
        if (button->CreateEx(0, kButtonClass, "", WS_CHILD | WS_VISIBLE, e.rect, this,
                             static_cast<int>(e.id))) {
            e.button = button->m_hWnd;
            if (slot)
                button->EnableWindow(false);
            else
                AddTip(button->m_hWnd, e.id);
            m_Children.push_back(std::move(button));
        }
    }
}

// Walks the entries along the bar and places each after the one before. With a left margin of 2
// and buttons 24 wide, a button, a separator and a button cover 2 to 26, 26 to 34 and 34 to 58.
// Only the entries' own buttons are moved; controls laid over converted slots stay where they were
// created.
void CToolBar::LayoutEntries() {
    const bool column = m_Alignment == kBarRight;
    int at = column ? m_Borders.top : m_Borders.left;
    for (Entry& e : m_Entries) {
        // A gap of 0 or more marks a converted slot and overrides the other sizes; a negative gap
        // means the entry still has its normal size.
        int size = e.gap >= 0 ? e.gap : e.id == 0 ? kSeparatorWidth : column ? m_ButtonSize.cy : m_ButtonSize.cx;
        if (e.hidden)
            size = 0;
        e.rect = column ? RECT{m_Borders.left, at, m_Borders.left + m_ButtonSize.cx, at + size}
                        : RECT{at, m_Borders.top, at + size, m_Borders.top + m_ButtonSize.cy};
        at += size;
        if (e.button)
            platform::MoveWindow(e.button, e.rect.left, e.rect.top, e.rect.Width(), e.rect.Height(), true);
    }
}

int CToolBar::GetBarHeight() const { return m_Borders.top + m_ButtonSize.cy + m_Borders.bottom; }

int CToolBar::GetBarWidth() const { return m_Borders.left + m_ButtonSize.cx + m_Borders.right; }

// Searches the windows registered with the tip control, so a tool without a tip is not found.
// Cursor and window rectangles are both in screen coordinates, and the right and bottom edges are
// excluded, so two adjoining tools never both match.
HWND CToolBar::GetPointedTool() const {
    // Asked of the pointer itself: it may have left for a window whose moves
    // the bar never sees.
    const POINT at = platform::GetCursorPos();
    for (const auto& [tool, text] : m_Tips.m_Tools) {
        RECT r;
        if (tool && platform::IsWindowVisible(tool) && platform::GetWindowRect(tool, &r) && at.x >= r.left &&
            at.x < r.right && at.y >= r.top && at.y < r.bottom)
            return tool;
    }
    return nullptr;
}

// Looks the id up among the child windows, so it finds entry buttons and added controls alike.
HWND CToolBar::GetItem(UINT id) const { return m_hWnd ? platform::GetDlgItem(m_hWnd, static_cast<int>(id)) : nullptr; }

// Returns the first entry with the id. An id of 0 never matches, because separators share it.
const CToolBar::Entry* CToolBar::FindEntry(UINT id) const {
    for (const Entry& e : m_Entries)
        if (e.id == id && e.id != 0)
            return &e;
    return nullptr;
}

// Takes a position in the list, separators included, not an id. The flag lets UpdateButtons copy
// the command's check state to this button; an index out of range is ignored.
void CToolBar::SetButtonCheckBox(int index) {
    if (index >= 0 && index < static_cast<int>(m_Entries.size()))
        m_Entries[static_cast<std::size_t>(index)].check = true;
}

void CToolBar::SetButtonChecked(UINT id, bool checked) {
    // FindEntry is const and returns a const pointer, but the entries of this non-const bar may be
    // changed.
    auto* e = const_cast<Entry*>(FindEntry(id));
    if (!e || e->checked == checked)
        return;
    e->checked = checked;
    if (e->button)
        platform::InvalidateRect(e->button, nullptr, true);
}

bool CToolBar::IsButtonChecked(UINT id) const {
    const Entry* e = FindEntry(id);
    return e && e->checked;
}

// The setting holds until the next UpdateButtons, which overwrites it with the command's own state
// unless the entry is hidden or a placeholder.
void CToolBar::EnableButton(UINT id, bool enable) {
    if (const Entry* e = FindEntry(id); e && e->button)
        platform::EnableWindow(e->button, enable);
}

void CToolBar::HideButton(UINT id, bool hide) {
    auto* e = const_cast<Entry*>(FindEntry(id));
    if (!e || e->hidden == hide)
        return;
    e->hidden = hide;
    if (e->button)
        platform::ShowWindow(e->button, hide ? SW_HIDE : SW_SHOW);
    // The flag has to be set by now: the layout gives a hidden entry size 0, so the entries after
    // it close up. The repaint that follows moves the separator lines, which the bar draws itself.
    LayoutEntries();
    Invalidate();
}

bool CToolBar::IsButtonHidden(UINT id) const {
    const Entry* e = FindEntry(id);
    return e && e->hidden;
}

// Takes ownership of the strip and releases the previous one, unless the same handle is passed
// again. The image lists are not touched; LoadImageStrip refills them afterwards.
void CToolBar::SetBitmap(HBITMAP strip) {
    if (strip != m_Strip)
        ui::DeleteBitmap(m_Strip);
    m_Strip = strip;
    Invalidate();
}

// Tries four sources in turn: the image lists, the strip, a drawn picture, and finally text. The
// entry is looked up by window handle, so a button laid over a slot has none and goes straight to
// the drawn picture or the text.
void CToolBar::DrawButtonImage(ui::CDC& dc, HWND button, const RECT& r, COLORREF ink, bool hot) const {
    const UINT id = static_cast<UINT>(platform::GetDlgCtrlID(button));
    const Entry* e = nullptr;
    for (const Entry& entry : m_Entries)
        if (entry.button == button)
            e = &entry;
    // The ink colour doubles as the signal for a disabled button.
    const bool greyed = ink == ui::GetSysColor(ui::COLOR_GRAYTEXT);
    // The greyed list keeps black ink black, and the bars' own pictures are
    // black line drawings: a disabled button keeps the embossed look below.
    const ui::CImageList::Image* image =
        m_bImageLists && e && !greyed ? m_Images.GetImageList(hot ? 1 : 0)->GetImage(e->image) : nullptr;
    if (image) {
        const CDibSurface& pixels = *image->pixels;
        const int x = r.left + (r.Width() - pixels.GetWidth()) / 2;
        const int y = r.top + (r.Height() - pixels.GetHeight()) / 2;
        for (int row = 0; row < pixels.GetHeight(); ++row)
            for (int col = 0; col < pixels.GetWidth(); ++col) {
                const COLORREF c = pixels.GetPixel(col, row);
                // Pixels in the key colour are left out, so the button's own background shows
                // through.
                if (!image->masked || c != image->key)
                    dc.SetPixel(x + col, y + row, c);
            }
        return;
    }
    if (m_Strip && e && e->image >= 0) {
        const SIZE strip = ui::BitmapSize(m_Strip);
        // The strip may hold fewer cells than the bar has commands. At 16 pixels per cell, a strip
        // 64 wide serves images 0 to 3; image 4 would need 80 and falls through to the drawn
        // picture.
        if ((e->image + 1) * m_ImageSize.cx <= strip.cx) {
            const int x = r.left + (r.Width() - m_ImageSize.cx) / 2;
            const int y = r.top + (r.Height() - m_ImageSize.cy) / 2;
            if (greyed)
                ui::DrawGreyedBitmapCell(dc, m_Strip, e->image * m_ImageSize.cx, m_ImageSize.cx, m_ImageSize.cy, x, y);
            else
                ui::DrawBitmapCell(dc, m_Strip, e->image * m_ImageSize.cx, m_ImageSize.cx, m_ImageSize.cy, x, y);
            return;
        }
    }
    // The largest square that leaves 2 pixels on each side, at most 24. At 8 or less no picture is
    // tried and the text is used.
    const int side = std::min({r.Width() - 4, r.Height() - 4, 24});
    const RECT cell{r.left + (r.Width() - side) / 2, r.top + (r.Height() - side) / 2,
                    r.left + (r.Width() - side) / 2 + side, r.top + (r.Height() - side) / 2 + side};
    if (side > 8 && DrawBarPicture(dc, id, cell, ink))
        return;
    // A caption of the button's own goes before the tip, which may need two lines.
    const std::string caption = platform::GetWindowText(button);
    const std::string tip = caption.empty() ? ToolText::Of(id).tip : caption;
    RECT t{r.left + 1, r.top, r.right - 1, r.bottom};
    // A tip that wraps to more lines than the button holds is drawn in a
    // smaller size of the same face, so that no line is cut.
    HFONT font = GetDefaultGuiFont(), smaller = nullptr;
    HFONT old = dc.SelectFont(font);
    LOGFONT description;
    // Each pass measures the text with the selected font and stops when it fits, or selects one a
    // step smaller. The description is read afresh from the default font every time, so a height
    // of 11 goes to 10, 9, 8 and at last 7.
    for (int step = 1; step <= 4 && GetFontInfo(GetDefaultGuiFont(), &description); ++step) {
        RECT measured = t;
        dc.DrawText(tip, &measured, ui::DT_CENTER | ui::DT_WORDBREAK | ui::DT_CALCRECT);
        if (measured.bottom - measured.top <= t.bottom - t.top)
            break;
        const int height = std::abs(description.lfHeight) - step;
        // The sign of lfHeight says whether it measures the character or the whole cell, so it is
        // kept while the size shrinks.
        description.lfHeight = description.lfHeight < 0 ? -height : height;
        HFONT next = CreateFontIndirect(description);
        if (!next)
            break;
        // The new font is selected before the previous one is deleted, because a font must not be
        // deleted while it is selected.
        dc.SelectFont(next);
        if (smaller)
            DeleteFont(smaller);
        smaller = next;
    }
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(ink);
    dc.DrawText(tip, &t, ui::DT_CENTER | ui::DT_VCENTER | (caption.empty() ? ui::DT_WORDBREAK : ui::DT_SINGLELINE));
    dc.SelectFont(old);
    if (smaller)
        DeleteFont(smaller);
}

// Gives the first unconverted entry with this id a width of its own, removes its blank button and
// returns the new rectangle, or an empty one if there is no such entry. Everything after it
// shifts: a slot going from 24 to 100 pushes later entries on by 76. Since controls already laid
// over later slots do not follow, convert slots from the start of the bar onward.
RECT CTopToolBar::ConvertSlot(UINT slot, int width) {
    for (Entry& e : m_Entries) {
        if (e.id != slot || e.gap >= 0)
            continue;
        // A negative width becomes 0, which still counts as converted.
        e.gap = std::max(0, width);
        if (e.button) {
            platform::DestroyWindow(e.button);
            e.button = nullptr;
        }
        LayoutEntries();
        return e.rect;
    }
    return RECT{};
}

void CToolBar::AddTip(HWND tool, UINT id) {
    const ToolText text = ToolText::Of(id);
    // The zoom list has no string of its own.
    const std::string tip = !text.tip.empty() ? text.tip : id == ID_ZOOM_LIST ? std::string("Zoom Level") : std::string();
    // A tool with no tip text is not registered, so GetPointedTool does not report it either.
    if (!tip.empty())
        m_Tips.AddTool(CWnd::FromHandle(tool), tip);
}

// An empty rectangle, as ConvertSlot returns for an unknown slot, yields no label, so the result
// of one can be passed straight to the other.
HWND CTopToolBar::AddLabel(UINT id, const RECT& r, HFONT font) {
    if (r.IsEmpty())
        return nullptr;
    auto label = std::make_unique<CBarLabel>(*this);
    if (!label->CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_SUNKEN, r, this, static_cast<int>(id)))
        return nullptr;
    if (font)
        label->SetFont(font, false);
    AddTip(label->m_hWnd, id);
    // The handle is read first because the move on the next line leaves the local pointer empty.
    HWND h = label->m_hWnd;
    m_Children.push_back(std::move(label));
    return h;
}

// All fillers share one id and have no tip. They also use the button window class, so
// UpdateButtons and WindowProc have to exclude them by that id.
HWND CTopToolBar::AddFiller(const RECT& r, bool shown) {
    auto filler = std::make_unique<CSpacerBtn>();
    if (!filler->CreateEx(0, kButtonClass, "", WS_CHILD | (shown ? WS_VISIBLE : 0u), r, this, ID_BAR_FILLER))
        return nullptr;
    HWND h = filler->m_hWnd;
    m_Children.push_back(std::move(filler));
    return h;
}

HWND CTopToolBar::AddCombo(UINT id, const RECT& r, HFONT font) {
    auto combo = std::make_unique<ui::CComboBox>();
    if (!combo->CreateEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, r, this,
                         static_cast<int>(id)))
        return nullptr;
    if (font)
        combo->SetFont(font, false);
    AddTip(combo->m_hWnd, id);
    HWND h = combo->m_hWnd;
    m_Children.push_back(std::move(combo));
    return h;
}

HWND CTopToolBar::AddScrollBar(UINT id, const RECT& r) {
    auto bar = std::make_unique<ui::CWnd>();
    // Created without WS_VISIBLE, so the scroll bar stays hidden until it is shown explicitly.
    if (!bar->CreateEx(0, SCROLLBAR_CLASS, "", std::uint32_t{WS_CHILD} | SBS_HORZ, r, this, static_cast<int>(id)))
        return nullptr;
    AddTip(bar->m_hWnd, id);
    HWND h = bar->m_hWnd;
    m_Children.push_back(std::move(bar));
    return h;
}

HWND CTopToolBar::AddButton(UINT id, const RECT& r, int cell) {
    auto button = std::make_unique<CBarButton>(*this, cell);
    if (!button->CreateEx(0, kButtonClass, "", WS_CHILD | WS_VISIBLE, r, this, static_cast<int>(id)))
        return nullptr;
    AddTip(button->m_hWnd, id);
    HWND h = button->m_hWnd;
    m_Children.push_back(std::move(button));
    return h;
}

// Takes ownership in every case: if the window cannot be created, the object is destroyed on
// return.
HWND CTopToolBar::AddOwnButton(std::unique_ptr<ui::CWnd> button, UINT id, const RECT& r) {
    if (!button || !button->CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE, r, this, static_cast<int>(id)))
        return nullptr;
    AddTip(button->m_hWnd, id);
    HWND h = button->m_hWnd;
    m_Children.push_back(std::move(button));
    return h;
}

// Loads the strip from a resource or, failing that, draws one with a cell for each command in
// m_Entries. Returns 1 when a strip was set and 0 when the width is not positive, there are no
// commands or the surface cannot be created.
int CTopToolBar::LoadImageStrip(UINT bitmapId, int imageWidth) {
    if (imageWidth <= 0)
        return 0;
    if (HBITMAP loaded = ui::LoadBitmapResource(static_cast<int>(bitmapId))) {
        m_ImageSize = SIZE{imageWidth, ui::BitmapSize(loaded).cy};
        // The strip must be in place first, since FillImageLists reads it from m_Strip.
        SetBitmap(loaded);
        FillImageLists(bitmapId);
        return 1;
    }
    int cells = 0;
    for (const Entry& e : m_Entries)
        cells += e.id != 0;
    const int height = m_ImageSize.cy > 0 ? m_ImageSize.cy : imageWidth;
    auto surface = std::make_unique<CDibSurface>();
    if (cells == 0 || !surface->Create(cells * imageWidth, height))
        return 0;
    ui::CDC dc(surface.get());
    dc.FillRect(RECT{0, 0, cells * imageWidth, height}, ui::GetSysColor(ui::COLOR_BTNFACE));
    const int side = std::min(imageWidth, height);
    for (Entry& e : m_Entries) {
        if (e.id == 0 || e.image < 0)
            continue;
        // A centred square within the entry's own cell. With cells 16 wide and 15 high the side is
        // 15, and image 2 covers 32 to 47 across.
        const RECT cell{e.image * imageWidth + (imageWidth - side) / 2, (height - side) / 2,
                        e.image * imageWidth + (imageWidth + side) / 2, (height + side) / 2};
        // An entry with no picture shows its short name instead.
        if (IsPlaceholder(e.id) || !DrawBarPicture(dc, e.id, cell, ui::GetSysColor(ui::COLOR_BTNTEXT)))
            e.image = -1;
    }
    m_ImageSize = SIZE{imageWidth, height};
    SetBitmap(ui::CreateBitmapFromSurface(std::move(surface)));
    FillImageLists(0);
    return 1;
}

void CTopToolBar::FillImageLists(UINT bitmapId) {
    // Cleared first, so that any early return below leaves DrawButtonImage working from the plain
    // strip.
    m_bImageLists = false;
    const CDibSurface* strip = ui::BitmapSurface(m_Strip);
    if (!strip || m_ImageSize.cx <= 0 || strip->GetWidth() < m_ImageSize.cx)
        return;
    // The bottom left pixel of the strip supplies the transparent colour.
    const COLORREF key = strip->GetPixel(0, strip->GetHeight() - 1);
    if (!m_Images.Create(m_ImageSize.cx, strip->GetHeight(), 1, strip->GetWidth() / m_ImageSize.cx))
        return;
    // The bars' own pictures stand on the face colour, which is their key.
    m_bImageLists = bitmapId ? m_Images.AddBitmap(bitmapId, key) != 0 : m_Images.AddStrip(*strip, 24, key) != 0;
}

// Converts the slot, covers the middle of its top and bottom 3 pixels with fillers, and returns
// the part between them. A slot 30 wide gives d = 12, so each filler runs from 12 to 18, 6 pixels
// wide. If a filler fails the result is empty, though the slot stays converted.
RECT CTopToolBar::SplitSlot(UINT slot, int width) {
    const RECT r = ConvertSlot(slot, width);
    if (r.IsEmpty())
        return r;
    const int d = (r.Width() - 6) / 2;
    if (!AddFiller(RECT{r.left + d, r.top, r.right - d, r.top + 3}, true) ||
        !AddFiller(RECT{r.left + d, r.bottom - 3, r.right - d, r.bottom}, true))
        return RECT{};
    return RECT{r.left, r.top + 3, r.right, r.bottom - 3};
}

ui::CDibTextBtn* CTopToolBar::AddTextButton(UINT id, const RECT& r, const std::string& caption, int icon, HFONT font) {
    if (r.IsEmpty())
        return nullptr;
    auto button = std::make_unique<ui::CDibTextBtn>();
    if (!button->CreateEx(0, "Button", caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, r, this, static_cast<int>(id)))
        return nullptr;
    if (font)
        button->SetFont(font, false);
    // An icon of 0 means the button has its caption only.
    if (icon)
        button->SetImages(MakeBarPicture(static_cast<UINT>(icon), 16));
    AddTip(button->m_hWnd, id);
    // The returned pointer is borrowed: m_Children owns the button.
    ui::CDibTextBtn* made = button.get();
    m_Children.push_back(std::move(button));
    return made;
}

bool CTopToolBar::OnZoomCommand(UINT id, int code) {
    if (id != ID_ZOOM_LIST)
        return false;
    if (code == static_cast<int>(CBN_SELCHANGE) && m_pOwner) {
        // The choice is stored before the command is posted, so it is already there when the main
        // window handles the command.
        m_pOwner->GetBars().m_ZoomIndex = static_cast<int>(platform::SendMessage(GetItem(ID_ZOOM_LIST), CB_GETCURSEL, 0, 0));
        platform::PostMessage(m_pOwner->m_hWnd, WM_COMMAND, ID_ZOOM_LIST, 0);
    }
    // Every other notification from the list is also reported as handled.
    return true;
}

void CTopToolBar::SetLabel(UINT id, const std::string& text) {
    HWND label = GetItem(id);
    // Unchanged text is not set again, so repeated calls cause no repaint.
    if (label && platform::GetWindowText(label) != text) {
        platform::SetWindowText(label, text);
        platform::InvalidateRect(label, nullptr, true);
    }
}

COLORREF CTopToolBar::LabelColor() const { return ui::GetSysColor(ui::COLOR_3DFACE); }

// Works in two passes: first the entries, then the bar buttons laid over slots, which exist only
// in m_Children. States are compared before they are set, because each change of the enabled state
// repaints the button.
void CToolBar::UpdateButtons() {
    if (!m_pOwner)
        return;
    for (const Entry& e : m_Entries) {
        if (!e.button || e.hidden || IsPlaceholder(e.id))
            continue;
        const ui::CCmdUI state = m_pOwner->QueryCommand(e.id);
        if (platform::IsWindowEnabled(e.button) != state.m_bEnabled)
            platform::EnableWindow(e.button, state.m_bEnabled);
        // A negative check value leaves the button as it is; any value above 0 shows as checked.
        if (e.check && state.m_nCheck >= 0)
            SetButtonChecked(e.id, state.m_nCheck > 0);
    }
    // Buttons laid over slots carry commands too.
    for (const auto& child : m_Children) {
        const UINT id = static_cast<UINT>(platform::GetDlgCtrlID(child->m_hWnd));
        // Only windows of the bar's button class pass. Labels, combo boxes and text buttons have
        // other classes, so their enabled state is left to the code that created them.
        if (GetClassName(child->m_hWnd) != kButtonClass || id == ID_BAR_FILLER || IsPlaceholder(id))
            continue;
        bool isEntry = false;
        // Entry buttons are in m_Children too; the first pass has already dealt with them,
        // including leaving the hidden ones alone.
        for (const Entry& e : m_Entries)
            isEntry = isEntry || e.button == child->m_hWnd;
        if (isEntry)
            continue;
        const bool enabled = m_pOwner->QueryCommand(id).m_bEnabled;
        if (platform::IsWindowEnabled(child->m_hWnd) != enabled)
            platform::EnableWindow(child->m_hWnd, enabled);
    }
}

bool CToolBar::OnPaint(ui::CDC* dc) {
    RECT r;
    GetClientRect(&r);
    dc->FillRect(r, ui::GetSysColor(ui::COLOR_3DFACE));
    // The border toward the stage.
    const COLORREF shadow = ui::GetSysColor(ui::COLOR_3DSHADOW);
    // The line runs along the bottom of a top bar, the left side of a right bar, and the top of a
    // bar with another alignment.
    if (m_Alignment == kBarTop)
        dc->FillSolidRect(0, r.bottom - 1, r.right, 1, shadow);
    else if (m_Alignment == kBarRight)
        dc->FillSolidRect(0, 0, 1, r.bottom, shadow);
    else
        dc->FillSolidRect(0, 0, r.right, 1, shadow);
    for (const Entry& e : m_Entries)
        if (e.id == 0 && !e.hidden) {
            // Each separator is a line through the middle of its slot, 2 pixels short at both
            // ends: across the bar's run, so horizontal in a column and vertical in a row. A slot
            // from 26 to 34 has its line at 30.
            if (m_Alignment == kBarRight)
                dc->FillSolidRect(e.rect.left + 2, (e.rect.top + e.rect.bottom) / 2, e.rect.Width() - 4, 1, shadow);
            else
                dc->FillSolidRect((e.rect.left + e.rect.right) / 2, e.rect.top + 2, 1, e.rect.Height() - 4, shadow);
        }
    return true;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        // The low word carries the control's id and the high word its notification code, 0 for a
        // click. Codes other than 0 that OnBarCommand does not take stop here and are not
        // forwarded.
        const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
        const int code = static_cast<int>(HIWORD(static_cast<std::uintptr_t>(wParam)));
        if (OnBarCommand(id, code))
            return 0;
        // A click reaches the main window as its command, posted: the
        // command may take this bar away (leaving a context, the bones bar).
        if (code == 0 && m_pOwner && !IsPlaceholder(id) && id != ID_BAR_FILLER)
            platform::PostMessage(m_pOwner->m_hWnd, WM_COMMAND, id, 0);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
