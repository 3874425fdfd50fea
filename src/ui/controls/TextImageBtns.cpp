/*
 * Paints the owner-drawn buttons and keeps the image, cell and latch state they paint from.
 * Setters store a bitmap handle with its cell position and ask for a repaint; DrawItem later reads
 * those fields, ignores pure focus changes and draws the face before the image or caption. For the
 * latching buttons the paint itself changes state: Latch records a press when DrawItem sees
 * ODS_SELECTED. Most handles are borrowed, so the caller must keep a strip alive while a button
 * shows it.
 */
#include "ui/controls/TextImageBtns.h"

#include <algorithm>
#include <memory>

#include "ui/Bitmaps.h"
#include "ui/UiHost.h"

namespace ui {

using namespace platform;

// --- CTextBtn

void CTextBtn::SetChecked(bool checked) {
    if (m_bLatched == static_cast<int>(checked))
        return;
    m_bLatched = checked;
    Repaint();
}

void CTextBtn::DrawFace(CDC& dc, const RECT& rect, bool pushed) const {
    RECT r = rect;
    dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0u));
}

void CTextBtn::DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) {
    m_LastAction = action;
    m_LastState = state;
    if (action == ODA_FOCUS)
        return;
    // A hidden button paints plain face colour and returns before Latch, so a selected state seen
    // while hidden does not latch it.
    if (!m_bVisible) {
        dc.FillRect(rect, GetSysColor(COLOR_BTNFACE));
        return;
    }
    // Once latched, the button stays pushed in later paints even when ODS_SELECTED is gone, until
    // SetChecked(false) or a direct write clears m_bLatched.
    const bool pushed = Latch(m_bLatched, state);
    DrawFace(dc, rect, pushed);
    dc.SetBkMode(TRANSPARENT);
    DrawContent(dc, rect, pushed);
}

void CTextBtn::DrawContent(CDC& dc, const RECT& rect, bool) {
    std::string text = m_hWnd ? GetWindowText() : std::string();
    if (text.size() > 511)
        text.resize(511);
    RECT r = rect;
    dc.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// --- CDibTextBtn

CDibTextBtn::~CDibTextBtn() {
    DeleteBitmap(m_Image);
    DeleteBitmap(m_LatchedImage);
}

void CDibTextBtn::LoadImages(int bitmapId, int corner) {
    HBITMAP image = LoadBitmapResource(bitmapId);
    if (image)
        UiHost().BitmapBackgroundToFace(image, corner);
    SetImages(image);
}

// Takes ownership of the handle. The old pair is deleted first, so the new handle must not be the
// one already held. A null image just empties the button: both handles are null and the size is 0
// by 0.
void CDibTextBtn::SetImages(HBITMAP image) {
    DeleteBitmap(m_Image);
    DeleteBitmap(m_LatchedImage);
    m_Image = image;
    m_LatchedImage = nullptr;
    m_ImageSize = SIZE{0, 0};
    CDibSurface* source = BitmapSurface(image);
    if (!source)
        return;
    auto copy = std::make_unique<CDibSurface>();
    copy->Create(source->GetWidth(), source->GetHeight());
    for (int y = 0; y < source->GetHeight(); ++y)
        for (int x = 0; x < source->GetWidth(); ++x)
            copy->SetPixelRGB(x, y, source->GetPixel(x, y));
    m_LatchedImage = CreateBitmapFromSurface(std::move(copy));
    m_ImageSize = BitmapSize(m_Image);
    CDibSurface* s = BitmapSurface(m_LatchedImage);
    if (!s)
        return;
    // The key is read before the loop because pixel (0, 0) is the first to turn white. Starting x
    // at y % 2 gives the checkerboard: row 0 changes columns 0, 2, 4 and row 1 columns 1, 3, 5,
    // wherever the pixel still has the key colour.
    const COLORREF key = s->GetPixel(0, 0);
    for (int y = 0; y < s->GetHeight(); ++y)
        for (int x = y % 2; x < s->GetWidth(); x += 2)
            if (s->GetPixel(x, y) == key)
                s->SetPixelRGB(x, y, RGB(255, 255, 255));
}

void CDibTextBtn::DrawContent(CDC& dc, const RECT& rect, bool pushed) {
    RECT r = rect;
    // The caption starts after the picture: one 16 wide puts it at left + 18, and with no picture
    // it starts at left + 2.
    r.left += m_ImageSize.cx + 2;
    dc.DrawText(m_hWnd ? GetWindowText() : std::string(), &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawBitmapCell(dc, pushed ? m_LatchedImage : m_Image, -1, 0, 0, rect.left + 3, rect.top + 4);
}

// --- CBmpButton

namespace {

// One cell of a strip as a button's image.
template <class Button>
void StoreCell(Button& b, HBITMAP strip, int index, int cellWidth, int commandId) {
    b.m_CommandId = commandId;
    // The cell is kept as a pixel column, not an index: index 3 of 16-pixel cells gives 48. The
    // height is that of the whole strip.
    b.m_CellX = index * cellWidth;
    b.m_ImageSize = SIZE{cellWidth, BitmapSize(strip).cy};
    b.m_Image = strip;
}

}  // namespace

void CBmpButton::SetBitmapCell(HBITMAP strip, int index, int cellWidth, int commandId) {
    StoreCell(*this, strip, index, cellWidth, commandId);
    Repaint();
}

void CBmpButton::DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) {
    m_LastAction = action;
    m_LastState = state;
    if (action == ODA_FOCUS)
        return;
    const bool pushed = state & ODS_SELECTED;
    RECT r = rect;
    dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0u));
    if (!m_Image)
        return;
    // A column of -1 means no cell was chosen, so the whole bitmap is centred. A 16-pixel cell in
    // a 24-pixel button starts 4 pixels in, or 5 when pushed.
    const SIZE size = m_CellX == -1 ? BitmapSize(m_Image) : m_ImageSize;
    int x = rect.left + ((rect.Width() - size.cx) >> 1), y = rect.top + ((rect.Height() - size.cy) >> 1);
    if (pushed)
        ++x, ++y;
    DrawBitmapCell(dc, m_Image, m_CellX, m_ImageSize.cx, m_ImageSize.cy, x, y, (state & ODS_DISABLED) != 0);
}

// --- CStaticImageButton

void CStaticImageButton::SetImageZones(HBITMAP strip, int index, int cellWidth, Zone zone0, Zone zone1, Zone zone2) {
    m_Image = strip;
    m_CellX = index * cellWidth;
    m_CellWidth = cellWidth;
    m_ImageHeight = BitmapSize(strip).cy;
    const Zone zones[3] = {zone0, zone1, zone2};
    for (int i = 0; i < 3; ++i) {
        m_ZoneCommand[static_cast<size_t>(i)] = zones[i].command;
        m_ZoneFrom[static_cast<size_t>(i)] = zones[i].from;
        m_ZoneTo[static_cast<size_t>(i)] = zones[i].to;
    }
    Repaint();
}

void CStaticImageButton::SetImageIndex(int index) {
    // Relies on the cell width stored by SetImageZones, which must come first; until then the
    // width is 0 and any index gives column 0.
    m_CellX = index * m_CellWidth;
    Repaint();
}

int CStaticImageButton::HitCommand(int x) {
    // Both ends of a zone count as inside, and the lowest zone wins where two meet: with 0 to 10
    // and 10 to 20, x = 10 posts the first command. Command 0 marks an unused zone, as the fourth
    // stays after SetImageZones.
    for (size_t i = 0; i < 4; ++i)
        if (m_ZoneCommand[i] && x >= m_ZoneFrom[i] && x <= m_ZoneTo[i]) {
            PostMainCommand(m_hWnd, m_ZoneCommand[i]);
            return 1;
        }
    return 0;
}

void CStaticImageButton::DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned) {
    if (action == ODA_FOCUS || !m_Image)
        return;
    DrawBitmapCell(dc, m_Image, m_CellX, m_CellWidth, m_ImageHeight, rect.left, rect.top);
}

// --- CSXButton

CSXButton::~CSXButton() { DeleteBitmap(m_OwnedImage); }

void CSXButton::SetBitmapCell(HBITMAP strip, int index, int cellWidth, int commandId) {
    StoreCell(*this, strip, index, cellWidth, commandId);
    Repaint();
}

void CSXButton::SetBitmap(HBITMAP bitmap, int commandId) {
    m_CommandId = commandId;
    m_ImageSize = BitmapSize(bitmap);
    m_Image = bitmap;
    Repaint();
}

int CSXButton::LoadBitmap(int resourceId, int cx, int cy) {
    HBITMAP loaded = LoadBitmapResource(resourceId);
    const CDibSurface* source = BitmapSurface(loaded);
    if (!source || cx <= 0 || cy <= 0) {
        DeleteBitmap(loaded);
        return 0;
    }
    auto copy = std::make_unique<CDibSurface>();
    if (!copy->Create(cx, cy)) {
        DeleteBitmap(loaded);
        return 0;
    }
    // Scales by picking the nearest lower source pixel: from a source 32 wide to cx = 16, column 5
    // reads column 10. Since x is below cx, the source column stays below the source width.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            copy->SetPixelRGB(x, y, source->GetPixel(x * source->GetWidth() / cx, y * source->GetHeight() / cy));
    DeleteBitmap(loaded);
    // The previous owned picture goes only now, after every failure exit, so a failed load leaves
    // the button's image as it was. Only m_OwnedImage is ever deleted, since m_Image may be a
    // caller's strip.
    DeleteBitmap(m_OwnedImage);
    m_OwnedImage = CreateBitmapFromSurface(std::move(copy));
    m_Image = m_OwnedImage;
    m_ImageSize = SIZE{cx, cy};
    Repaint();
    return 1;
}

void CSXButton::OnLButtonDown(UINT flags, POINT point) {
    // The flag changes before the hook runs, so a hook already sees the new mouse state; the
    // default button handling comes last.
    m_bMouseDown = 1;
    OnButtonDownHook(flags, point);
    Default();
}

void CSXButton::OnLButtonUp(UINT flags, POINT point) {
    m_bMouseDown = 0;
    OnButtonUpHook(flags, point);
    Default();
}

// --- CLabelBtn

void CLabelBtn::DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) {
    m_LastAction = action;
    m_LastState = state;
    if (action == ODA_FOCUS)
        return;
    // Latching comes before the image test, so a press is remembered even while the label has no
    // image.
    const bool latched = Latch(m_bLatched, state);
    dc.FillRect(rect, GetSysColor(COLOR_BTNFACE));
    if (!m_Image)
        return;
    const SIZE size = m_CellX == -1 ? BitmapSize(m_Image) : m_ImageSize;
    int x = rect.left + ((rect.Width() - size.cx) >> 1), y = rect.top + ((rect.Height() - size.cy) >> 1);
    if (latched)
        ++x, ++y;
    DrawBitmapCell(dc, m_Image, m_CellX, m_ImageSize.cx, m_ImageSize.cy, x, y, (state & ODS_DISABLED) != 0);
}

}  // namespace ui
