// The device context: drawing onto a CDibSurface with the pixel rules window
// code is written against. Coordinates are relative to the context's origin;
// everything is clipped to its clip rectangle (surface coordinates).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fonts/Fonts.h"
#include "platform/ui/WinTypes.h"
#include "render/surface/DibSurface.h"

namespace ui {

using platform::COLORREF;
using platform::HFONT;
using platform::POINT;
using platform::RECT;
using platform::SIZE;

constexpr COLORREF RGB(int r, int g, int b) { return static_cast<COLORREF>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16); }

// The fixed system colours.
enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_3DFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_3DSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DHILIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOBK = 24,
};
COLORREF GetSysColor(int index);

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { PS_SOLID = 0, PS_NULL = 5 };

// DrawEdge
enum : unsigned {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = 0xF,
    BF_MIDDLE = 0x800,
    BF_ADJUST = 0x2000,
};
// DrawFrameControl
enum : unsigned {
    DFC_SCROLL = 3,
    DFC_BUTTON = 4,
    DFCS_BUTTONCHECK = 0x0,
    DFCS_BUTTONRADIO = 0x4,
    DFCS_BUTTONPUSH = 0x10,
    DFCS_SCROLLCOMBOBOX = 0x5,
    DFCS_SCROLLSIZEGRIP = 0x8,
    DFCS_INACTIVE = 0x100,
    DFCS_PUSHED = 0x200,
    DFCS_CHECKED = 0x400,
};
// DrawText
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
};

class CDC {
public:
    // Draws onto the whole surface.
    explicit CDC(CDibSurface* surface);
    CDC(CDibSurface* surface, POINT origin, RECT clip);

    CDibSurface* GetSurface() const { return surface_; }
    POINT GetOrigin() const { return origin_; }
    RECT GetClip() const { return clip_; }
    // Narrows the clip rectangle (context coordinates).
    void IntersectClipRect(const RECT& rect);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return textColor_; }
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    HFONT SelectFont(HFONT font);
    HFONT GetCurrentFont() const;
    // A one-pixel pen of that style and colour; returns the previous colour.
    COLORREF SelectPen(int style, COLORREF color);
    // A solid brush, or none (hollow).
    void SelectBrush(COLORREF color);
    void SelectNullBrush();

    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);

    POINT MoveTo(int x, int y);
    // A line from the current position up to, not including, (x, y).
    bool LineTo(int x, int y);
    // The pen draws the outline of left..right-1 × top..bottom-1, the brush fills inside it.
    bool Rectangle(int left, int top, int right, int bottom);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(const RECT& rect, COLORREF color);
    void FrameRect(const RECT& rect, COLORREF color);
    // Top and left in one colour, right and bottom in the other; the top-right
    // and bottom-left corners take the bottom-right colour.
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
    bool DrawEdge(RECT* rect, unsigned edge, unsigned flags);
    bool DrawFrameControl(RECT* rect, unsigned type, unsigned state);
    void DrawFocusRect(const RECT& rect);

    bool GetTextMetrics(platform::TEXTMETRIC* metrics) const;
    SIZE GetTextExtent(std::string_view text) const;
    // Text with its top-left corner at (x, y).
    bool TextOut(int x, int y, std::string_view text);
    // Returns the height of the text drawn (or measured with DT_CALCRECT, which
    // also sets the rectangle's right and bottom).
    int DrawText(std::string_view text, RECT* rect, unsigned format);
    // Copies the source's pixels with their top-left corner at (x, y).
    void DrawSurface(const CDibSurface& source, int x, int y);
    // Copies pixels as the surface holds them (0x00RRGGBB, rows top-down).
    void DrawPixels(const std::uint32_t* pixels, int width, int height, int x, int y);

private:
    // The clipped rows of a picture of `width` by `height`, each pixel ANDed with `keep`.
    void CopyRows(const std::uint32_t* pixels, int width, int height, int x, int y, std::uint32_t keep);
    void Plot(int x, int y, COLORREF color);
    void Span(int x1, int x2, int y, COLORREF color);  // x1..x2-1, context coordinates
    void DrawLineText(std::string_view text, int x, int y, bool underline);

    CDibSurface* surface_;
    POINT origin_;
    RECT clip_;
    POINT pos_;
    COLORREF textColor_ = 0;
    COLORREF bkColor_ = 0xFFFFFF;
    int bkMode_ = OPAQUE;
    HFONT font_ = nullptr;
    int penStyle_ = PS_SOLID;
    COLORREF penColor_ = 0;
    bool brushNull_ = false;
    COLORREF brushColor_ = 0xFFFFFF;
};

}  // namespace ui
