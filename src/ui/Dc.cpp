#include "ui/Dc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ui {

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_ACTIVECAPTION:
        return RGB(153, 180, 209);
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME:
        return RGB(100, 100, 100);
    case COLOR_WINDOWTEXT:
    case COLOR_CAPTIONTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_3DFACE:
        return RGB(240, 240, 240);
    case COLOR_3DSHADOW:
        return RGB(160, 160, 160);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    case COLOR_3DHILIGHT:
        return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
        return RGB(227, 227, 227);
    case COLOR_INFOBK:
        return RGB(255, 255, 225);
    default:
        return RGB(200, 200, 200);
    }
}

CDC::CDC(CDibSurface* surface)
    : CDC(surface, {0, 0}, RECT{0, 0, surface ? surface->GetWidth() : 0, surface ? surface->GetHeight() : 0}) {}

CDC::CDC(CDibSurface* surface, POINT origin, RECT clip) : surface_(surface), origin_(origin), clip_(clip) {
    if (surface_)
        platform::IntersectRect(&clip_, clip_, RECT{0, 0, surface_->GetWidth(), surface_->GetHeight()});
}

void CDC::IntersectClipRect(const RECT& rect) {
    RECT r = rect;
    r.Offset(origin_.x, origin_.y);
    platform::IntersectRect(&clip_, clip_, r);
}

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }
int CDC::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }
HFONT CDC::SelectFont(HFONT font) { return std::exchange(font_, font); }
HFONT CDC::GetCurrentFont() const { return font_ ? font_ : platform::GetDefaultGuiFont(); }

COLORREF CDC::SelectPen(int style, COLORREF color) {
    penStyle_ = style;
    return std::exchange(penColor_, color);
}

void CDC::SelectBrush(COLORREF color) {
    brushNull_ = false;
    brushColor_ = color;
}

void CDC::SelectNullBrush() { brushNull_ = true; }

void CDC::Plot(int x, int y, COLORREF color) {
    const int sx = x + origin_.x, sy = y + origin_.y;
    if (surface_ && clip_.Contains({sx, sy}))
        surface_->SetPixelRGB(sx, sy, color);
}

void CDC::Span(int x1, int x2, int y, COLORREF color) {
    const int sy = y + origin_.y;
    if (!surface_ || sy < clip_.top || sy >= clip_.bottom)
        return;
    const int a = std::max(x1 + origin_.x, clip_.left), b = std::min(x2 + origin_.x, clip_.right);
    for (int x = a; x < b; ++x)
        surface_->SetPixelRGB(x, sy, color);
}

COLORREF CDC::GetPixel(int x, int y) const {
    return surface_ ? surface_->GetPixel(x + origin_.x, y + origin_.y) : 0;
}

void CDC::SetPixel(int x, int y, COLORREF color) { Plot(x, y, color); }

POINT CDC::MoveTo(int x, int y) { return std::exchange(pos_, POINT{x, y}); }

bool CDC::LineTo(int x, int y) {
    int x0 = pos_.x, y0 = pos_.y;
    pos_ = {x, y};
    if (penStyle_ == PS_NULL)
        return true;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        Plot(x0, y0, penColor_);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (penStyle_ == PS_NULL) {
        if (!brushNull_)
            FillSolidRect(left, top, right - left - 1, bottom - top - 1, brushColor_);
        return true;
    }
    if (!brushNull_)
        FillSolidRect(left + 1, top + 1, right - left - 2, bottom - top - 2, brushColor_);
    FrameRect(RECT{left, top, right, bottom}, penColor_);
    return true;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    if (cx < 0) {
        x += cx;
        cx = -cx;
    }
    if (cy < 0) {
        y += cy;
        cy = -cy;
    }
    for (int row = y; row < y + cy; ++row)
        Span(x, x + cx, row, color);
}

void CDC::FillRect(const RECT& rect, COLORREF color) {
    FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), color);
}

void CDC::FrameRect(const RECT& r, COLORREF color) {
    if (r.IsEmpty())
        return;
    Span(r.left, r.right, r.top, color);
    Span(r.left, r.right, r.bottom - 1, color);
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        Plot(r.left, y, color);
        Plot(r.right - 1, y, color);
    }
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(r.left, r.top, r.Width(), r.Height(), topLeft, bottomRight);
}

namespace {

// One ring of an edge, with only the sides asked for.
void EdgeRing(CDC& dc, const RECT& r, COLORREF tl, COLORREF br, unsigned sides) {
    const int w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0)
        return;
    if (sides & BF_TOP)
        dc.FillSolidRect(r.left, r.top, (sides & BF_RIGHT) ? w - 1 : w, 1, tl);
    if (sides & BF_LEFT)
        dc.FillSolidRect(r.left, r.top, 1, (sides & BF_BOTTOM) ? h - 1 : h, tl);
    if (sides & BF_RIGHT)
        dc.FillSolidRect(r.right - 1, r.top, 1, h, br);
    if (sides & BF_BOTTOM)
        dc.FillSolidRect(r.left, r.bottom - 1, w, 1, br);
}

void Shrink(RECT& r, unsigned sides) {
    if (sides & BF_LEFT)
        ++r.left;
    if (sides & BF_TOP)
        ++r.top;
    if (sides & BF_RIGHT)
        --r.right;
    if (sides & BF_BOTTOM)
        --r.bottom;
}

}  // namespace

bool CDC::DrawEdge(RECT* rect, unsigned edge, unsigned flags) {
    if (!rect)
        return false;
    RECT r = *rect;
    const unsigned sides = flags & BF_RECT;
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        if (edge & BDR_RAISEDOUTER)
            EdgeRing(*this, r, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW), sides);
        else
            EdgeRing(*this, r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT), sides);
        Shrink(r, sides);
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        if (edge & BDR_RAISEDINNER)
            EdgeRing(*this, r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW), sides);
        else
            EdgeRing(*this, r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT), sides);
        Shrink(r, sides);
    }
    if (flags & BF_MIDDLE)
        FillRect(r, GetSysColor(COLOR_3DFACE));
    if (flags & BF_ADJUST)
        *rect = r;
    return true;
}

bool CDC::DrawFrameControl(RECT* rect, unsigned type, unsigned state) {
    if (!rect)
        return false;
    RECT r = *rect;
    if (type == DFC_BUTTON && (state & DFCS_BUTTONPUSH)) {
        DrawEdge(&r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
        return true;
    }
    if (type == DFC_BUTTON && (state & DFCS_BUTTONRADIO)) {
        // A sunken circle, white inside, a dot when checked.
        const int size = std::min(r.Width(), r.Height()) & ~1;
        const double c = size / 2.0 - 0.5, radius = size / 2.0;
        const COLORREF inside = (state & DFCS_INACTIVE) ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW);
        const COLORREF ink = (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = x - c, dy = y - c, d = std::sqrt(dx * dx + dy * dy);
                if (d >= radius)
                    continue;
                // The upper left half of the rim in shadow, the lower right lit.
                const bool upperLeft = dx + dy < 0;
                COLORREF colour = inside;
                if (d >= radius - 1)
                    colour = upperLeft ? GetSysColor(COLOR_3DSHADOW) : GetSysColor(COLOR_3DHILIGHT);
                else if (d >= radius - 2)
                    colour = upperLeft ? GetSysColor(COLOR_3DDKSHADOW) : GetSysColor(COLOR_3DFACE);
                else if ((state & DFCS_CHECKED) && d < radius / 2.6)
                    colour = ink;
                Plot(r.left + x, r.top + y, colour);
            }
        return true;
    }
    if (type == DFC_BUTTON) {
        // Check box or radio button: a sunken square, white inside.
        DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        FillRect(r, (state & DFCS_INACTIVE) ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW));
        if (state & DFCS_CHECKED) {
            const COLORREF ink = (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0);
            const int x = r.left + (r.Width() - 7) / 2, y = r.top + (r.Height() - 7) / 2;
            if (state & DFCS_BUTTONRADIO) {
                FillSolidRect(x + 2, y + 2, 3, 3, ink);
            } else {
                // A tick three pixels thick.
                static const int dy[7] = {2, 3, 4, 3, 2, 1, 0};
                for (int i = 0; i < 7; ++i)
                    FillSolidRect(x + i, y + dy[i], 1, 3, ink);
            }
        }
        return true;
    }
    if (type == DFC_SCROLL && state == DFCS_SCROLLSIZEGRIP) {
        const COLORREF light = GetSysColor(COLOR_3DHILIGHT), dark = GetSysColor(COLOR_3DSHADOW);
        const int size = std::min(r.Width(), r.Height());
        for (int k = 0; k < 3; ++k) {
            const int d = size - 4 * k;  // diagonals from the corner inwards
            for (int i = 0; i < d && d > 0; ++i) {
                Plot(r.right - d + i, r.bottom - 1 - i, light);
                if (i + 1 < d)
                    Plot(r.right - d + i + 1, r.bottom - 1 - i, dark);
                if (i + 2 < d)
                    Plot(r.right - d + i + 2, r.bottom - 1 - i, dark);
            }
            (void)k;
        }
        return true;
    }
    if (type == DFC_SCROLL && (state & 0xFF) == DFCS_SCROLLCOMBOBOX) {
        DrawEdge(&r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
        const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2 - 1;
        for (int i = 0; i < 4; ++i)
            Span(cx - 3 + i, cx + 4 - i, cy + i, RGB(0, 0, 0));
        return true;
    }
    return false;
}

void CDC::DrawFocusRect(const RECT& r) {
    for (int x = r.left; x < r.right; x += 2) {
        Plot(x, r.top, RGB(0, 0, 0));
        Plot(x, r.bottom - 1, RGB(0, 0, 0));
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        Plot(r.left, y, RGB(0, 0, 0));
        Plot(r.right - 1, y, RGB(0, 0, 0));
    }
}

bool CDC::GetTextMetrics(platform::TEXTMETRIC* metrics) const {
    return platform::GetTextMetrics(GetCurrentFont(), metrics);
}

SIZE CDC::GetTextExtent(std::string_view text) const { return platform::GetTextExtent(GetCurrentFont(), text); }

void CDC::DrawLineText(std::string_view text, int x, int y, bool underline) {
    platform::TEXTMETRIC tm;
    HFONT font = GetCurrentFont();
    if (!platform::GetTextMetrics(font, &tm))
        return;
    if (bkMode_ == OPAQUE)
        FillSolidRect(x, y, platform::GetTextExtent(font, text).cx, tm.tmHeight, bkColor_);
    const int baseline = y + tm.tmAscent;
    const int r = textColor_ & 0xFF, g = textColor_ >> 8 & 0xFF, b = textColor_ >> 16 & 0xFF;
    const int width = platform::ForEachGlyph(font, text, [&](int penX, const platform::GlyphImage& glyph) {
        for (int gy = 0; gy < glyph.height; ++gy)
            for (int gx = 0; gx < glyph.width; ++gx) {
                const int a = glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx];
                if (a == 0)
                    continue;
                const int px = x + penX + glyph.left + gx, py = baseline - glyph.top + gy;
                const int sx = px + origin_.x, sy = py + origin_.y;
                if (!surface_ || !clip_.Contains({sx, sy}))
                    continue;
                const COLORREF old = surface_->GetPixel(sx, sy);
                auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
                surface_->SetPixelRGB(sx, sy,
                                      RGB(mix(r, old & 0xFF), mix(g, old >> 8 & 0xFF), mix(b, old >> 16 & 0xFF)));
            }
    });
    if (underline)
        FillSolidRect(x, baseline + tm.underlineOffset, width, tm.underlineThickness, textColor_);
}

bool CDC::TextOut(int x, int y, std::string_view text) {
    platform::LOGFONT log;
    const bool underline = platform::GetFontInfo(GetCurrentFont(), &log) && log.lfUnderline;
    DrawLineText(text, x, y, underline);
    return true;
}

namespace {

// The text without its "&" marks; `mnemonic` the index of the first marked
// character in it (std::string::npos for none; "&&" is a plain "&").
std::string StripPrefix(std::string_view text, std::size_t* mnemonic = nullptr) {
    std::string out;
    if (mnemonic)
        *mnemonic = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (mnemonic && text[i] != '&' && *mnemonic == std::string::npos)
                *mnemonic = out.size();
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

int CDC::DrawText(std::string_view input, RECT* rect, unsigned format) {
    if (!rect)
        return 0;
    std::size_t mnemonic = std::string::npos;
    std::string text = (format & DT_NOPREFIX) ? std::string(input) : StripPrefix(input, &mnemonic);
    if (format & DT_EXPANDTABS) {
        std::string expanded;
        for (char c : text)
            expanded += c == '\t' ? std::string(8, ' ') : std::string(1, c);
        text = expanded;
    }
    platform::TEXTMETRIC tm;
    GetTextMetrics(&tm);
    std::vector<std::string> lines;
    auto addParagraph = [&](const std::string& para) {
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            lines.push_back(para);
            return;
        }
        const int width = rect->Width();
        std::string line;
        std::size_t i = 0;
        while (i <= para.size()) {
            std::size_t end = para.find(' ', i);
            if (end == std::string::npos)
                end = para.size();
            const std::string word = para.substr(i, end - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && GetTextExtent(candidate).cx > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            i = end + 1;
        }
        lines.push_back(line);
    };
    if (format & DT_SINGLELINE) {
        std::string one;
        for (char c : text)
            if (c != '\r' && c != '\n')
                one.push_back(c);
        lines.push_back(one);
    } else {
        std::size_t start = 0;
        for (;;) {
            std::size_t nl = text.find('\n', start);
            std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!para.empty() && para.back() == '\r')
                para.pop_back();
            addParagraph(para);
            if (nl == std::string::npos)
                break;
            start = nl + 1;
        }
    }
    const int height = static_cast<int>(lines.size()) * tm.tmHeight;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const auto& l : lines)
            widest = std::max(widest, GetTextExtent(l).cx);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int y = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->Height() - tm.tmHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - tm.tmHeight;
    }
    platform::LOGFONT log;
    const bool underline = platform::GetFontInfo(GetCurrentFont(), &log) && log.lfUnderline;
    const RECT saved = clip_;
    IntersectClipRect(*rect);
    for (const auto& line : lines) {
        const int w = GetTextExtent(line).cx;
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->Width() - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        DrawLineText(line, x, y, underline);
        // The mnemonic's letter is underlined (one line of text: its place is known).
        if (mnemonic < line.size() && lines.size() == 1 && !(format & DT_EXPANDTABS)) {
            const int left = x + GetTextExtent(line.substr(0, mnemonic)).cx;
            const int width = GetTextExtent(line.substr(mnemonic, 1)).cx;
            FillSolidRect(left, y + tm.tmAscent + 1, std::max(1, width), 1, textColor_);
        }
        y += tm.tmHeight;
    }
    clip_ = saved;
    return height;
}

void CDC::DrawSurface(const CDibSurface& source, int x, int y) {
    if (source.GetBits())
        CopyRows(source.GetBits(), source.GetWidth(), source.GetHeight(), x, y, 0x00FFFFFFu);
}

void CDC::DrawPixels(const std::uint32_t* pixels, int width, int height, int x, int y) {
    if (pixels)
        CopyRows(pixels, width, height, x, y, 0xFFFFFFFFu);
}

// Row by row: the stage is copied into its window at every frame a movie
// plays, and a call per pixel kept the player behind its frames.
void CDC::CopyRows(const std::uint32_t* pixels, int width, int height, int x, int y, std::uint32_t keep) {
    if (!surface_ || !surface_->GetBits())
        return;
    const int dx = x + origin_.x, dy = y + origin_.y;
    const int left = std::max({dx, static_cast<int>(clip_.left), 0});
    const int right = std::min({dx + width, static_cast<int>(clip_.right), surface_->GetWidth()});
    const int top = std::max({dy, static_cast<int>(clip_.top), 0});
    const int bottom = std::min({dy + height, static_cast<int>(clip_.bottom), surface_->GetHeight()});
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t* from = pixels + static_cast<std::size_t>(row - dy) * static_cast<std::size_t>(width) + (left - dx);
        std::uint32_t* to = surface_->GetBits() + static_cast<std::size_t>(row) * surface_->GetWidth() + left;
        for (int i = 0; i < right - left; ++i)
            to[i] = from[i] & keep;
    }
}

}  // namespace ui
