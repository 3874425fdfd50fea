// The 32-bit top-down off-screen surface every stage picture is drawn into.
// Pixels are words of blue (low byte), green, red and a top byte of 0; pixel
// (x, y) is word x + y × width. Everything outside the surface is silently
// dropped on write and reads as 0.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "render/surface/PixelFormat.h"

class CMask;

class CDibSurface {
public:
    // The memory device context of a surface: drawing code that takes a
    // device context reaches the surface's pixels through it.
    struct MemDC {
        CDibSurface* surface = nullptr;
    };

    CDibSurface() = default;
    CDibSurface(const CDibSurface&) = delete;
    CDibSurface& operator=(const CDibSurface&) = delete;
    ~CDibSurface() { Free(); }

    // 1 on success; 0 (surface freed) for a size of 0 or less, a size whose
    // pixel memory cannot be addressed, or when the memory is not available.
    // New pixel memory reads as black.
    int Create(int width, int height);
    void Free();
    void EnsureSize(int width, int height);

    // OpenGL is not available on this platform: set-up always fails, so
    // IsOpenGLActive stays false and callers take their other path.
    CDibSurface& EnableOpenGL(int flag) {
        m_bOpenGLWanted = flag;
        return *this;
    }
    int InitOpenGL();
    void ResetOpenGL();
    bool IsOpenGLActive() const { return m_bOpenGLReady && m_bOpenGLWanted; }

    MemDC* GetMemDC() { return m_bCreated ? &m_MemDC : nullptr; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool HasSize(int width, int height) const { return m_nWidth == width && m_nHeight == height; }
    bool IsCreated() const { return m_bCreated != 0; }
    std::uint32_t* GetBits() { return m_pBits.get(); }
    const std::uint32_t* GetBits() const { return m_pBits.get(); }

    CDibSurface& SetPenColor(COLORREF color) {
        m_PenColor = render::PixelFromColorRef(color);
        return *this;
    }
    CDibSurface& SetPenWidth(int width) {
        m_nPenWidth = width;
        return *this;
    }
    CDibSurface& SetLineStyle(int style) {
        m_nLineStyle = style;
        return *this;
    }
    void MoveTo(int x, int y) {
        m_PenX = x;
        m_PenY = y;
    }
    std::uint32_t GetPenColor() const { return m_PenColor; }
    std::uint32_t GetSecondColor() const { return m_SecondColor; }
    void SetSecondColor(std::uint32_t color) { m_SecondColor = color; }
    int GetPenWidth() const { return m_nPenWidth; }
    int GetLineStyle() const { return m_nLineStyle; }

    // --- the band: the rows a drawing shared out among threads keeps of this
    // surface (all of them unless set). Work whose pixels all lie outside it
    // may be left out, so rows outside hold whatever they held; only row-wise
    // work (each pixel read from its own row alone) may be left out so.
    void SetBand(int top, int bottom) {
        m_nBandTop = top;
        m_nBandBottom = bottom;
    }
    int GetBandTop() const { return m_nBandTop; }
    int GetBandBottom() const { return m_nBandBottom; }
    bool IsBanded() const { return m_nBandTop > 0 || m_nBandBottom < m_nHeight; }
    // Whether rows first..last (inclusive) meet the band.
    bool MeetsBand(long long first, long long last) const { return last >= m_nBandTop && first < m_nBandBottom; }
    // Rows top..bottom-1 of a surface of the same size, clamped to both.
    void CopyRowsFrom(const CDibSurface& other, int top, int bottom);

    // --- pixel access; x and y are tested as unsigned, so negatives are outside
    bool IsValidX(int x) const { return static_cast<unsigned>(x) < static_cast<unsigned>(m_nWidth); }
    bool IsValidY(int y) const { return static_cast<unsigned>(y) < static_cast<unsigned>(m_nHeight); }
    bool Contains(int x, int y) const { return IsValidX(x) && IsValidY(y); }

    COLORREF GetPixel(int x, int y) const {
        return Contains(x, y) ? render::ColorRefFromPixel(At(x, y)) : 0;
    }
    // The picture's pixel nearest (x, y): an edge that mixes with its
    // neighbour takes the picture's own where the neighbour lies off it, not
    // the black of GetPixel there.
    COLORREF GetNearestPixel(int x, int y) const {
        if (m_nWidth <= 0 || m_nHeight <= 0)
            return 0;
        return render::ColorRefFromPixel(At(x < 0 ? 0 : x >= m_nWidth ? m_nWidth - 1 : x,
                                            y < 0 ? 0 : y >= m_nHeight ? m_nHeight - 1 : y));
    }
    void SetPixelRGB(int x, int y, COLORREF color) {
        if (Contains(x, y))
            At(x, y) = render::PixelFromColorRef(color);
    }
    void SetPixel(int x, int y, std::uint32_t value) {
        if (Contains(x, y))
            At(x, y) = value;
    }
    // Transparency t: 0 stores the colour, 255 keeps the pixel.
    void SetPixelBlend(int x, int y, int t, COLORREF color) {
        if (!Contains(x, y))
            return;
        const std::uint32_t value = render::PixelFromColorRef(color);
        At(x, y) = t == 0 ? value : render::BlendWord(At(x, y), value, 255 - t);
    }
    void SetPixel3x3(int x, int y, COLORREF color);

    // --- fills and blends (weight a: 0..255 toward the new colour)
    void Clear(COLORREF color);
    void Clear(int r, int g, int b) { Clear(render::MakeColorRef(r, g, b)); }
    void FillRect(int x, int y, int width, int height, int r, int g, int b);
    template <class Rect>
    void FillRect(const Rect& rect, COLORREF color) {
        FillRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, render::RedOf(color),
                 render::GreenOf(color), render::BlueOf(color));
    }
    void BlendRect(int x, int y, int width, int height, int r, int g, int b, int a);
    void FillSpan(int x1, int x2, int y, std::uint32_t value);
    void BlendSpan(int x1, int x2, int y, std::uint32_t value, int a);
    // The plain row and column forms include both ends; the blended ones stop
    // before the second. The unclipped forms expect their ends inside the
    // surface; pixels outside are dropped all the same.
    void HorzLine(int x1, int y, int x2, int r, int g, int b);
    void VertLine(int x, int y1, int y2, int r, int g, int b);
    void HorzLineClipped(int x1, int y, int x2, int r, int g, int b);
    void VertLineClipped(int x, int y1, int y2, int r, int g, int b);
    void BlendHorzLine(int x1, int y, int x2, int r, int g, int b, int a);
    void BlendVertLine(int x, int y1, int y2, int r, int g, int b, int a);
    void BlendHorzLineClipped(int x1, int y, int x2, int r, int g, int b, int a);
    void BlendVertLineClipped(int x, int y1, int y2, int r, int g, int b, int a);

    // --- whole surface and surface to surface. The whole-surface forms need a
    // surface of the same size and do nothing otherwise; the positioned forms
    // put the source's top-left corner at (x, y) and clip.
    void BlendAll(int r, int g, int b, int a);
    void AverageAll(int r, int g, int b);
    void CheckerAll(int r, int g, int b);
    void CopyTo(CDibSurface& other) const;
    void CopyFrom(const CDibSurface& other);
    void CopyFromKeyed(const CDibSurface& other, int r, int g, int b);
    void AddFrom(const CDibSurface& other);
    void AddAt(const CDibSurface& source, int x, int y);
    void BlendFrom(const CDibSurface& other, int a);
    void BlendAt(const CDibSurface& source, int x, int y, int a);
    void AverageFrom(const CDibSurface& other);
    void AverageAt(const CDibSurface& source, int x, int y);
    void DarkenFrom(const CDibSurface& other);
    void DarkenAt(const CDibSurface& source, int x, int y);
    void LightenFrom(const CDibSurface& other);
    void LightenAt(const CDibSurface& source, int x, int y);
    void DifferenceFrom(const CDibSurface& other);
    void DifferenceAt(const CDibSurface& source, int x, int y);
    void MultiplyFrom(const CDibSurface& other);
    void MultiplyAt(const CDibSurface& source, int x, int y);
    void ScreenFrom(const CDibSurface& other);
    void ScreenAt(const CDibSurface& source, int x, int y);
    void DrawImage(const CDibSurface& source, int x, int y);
    void DrawImageKeyed(const CDibSurface& source, int x, int y, int r, int g, int b);
    // Blends with the source pixel's top byte as the weight.
    void DrawImageAlpha(const CDibSurface& source, int x, int y);
    // Nearest-neighbour scaled copies.
    void DrawImageScaledX(const CDibSurface& source, int x, int y, double sx);
    void DrawImageScaled(const CDibSurface& source, int x, int y, double sx, double sy);
    void DrawImageScaledBlend(const CDibSurface& source, int x, int y, double scale, int a);

    // --- device bitmaps: a device bitmap is a 32-bit surface and a device
    // context points at one (bodies in DibSurfaceDevice.cpp). Sizes that
    // differ copy the rows and columns both have; 1 on success.
    int ReadBitmapBits(MemDC* dc, const CDibSurface& bitmap);
    int WriteBitmapBits(MemDC* dc, CDibSurface& bitmap) const;
    // This surface becomes width x height, black, then takes the context's
    // pixels from (x, y).
    int CaptureFromDC(MemDC* dc, int x, int y, int width, int height);
    // Copies this surface from (sourceX, sourceY) to the context's (0, 0).
    int BltTo(MemDC* dc, int sourceX, int sourceY) const;

    // --- support
    bool ClampSpanX(int& x1, int y, int& x2) const;
    bool ClampSpanY(int x, int& y1, int& y2) const;
    bool ClipRect(int& x, int& y, int& width, int& height) const;
    static void CopyDwords(std::uint32_t* destination, const std::uint32_t* source, int n);
    static void CopyDwordsKeyed(std::uint32_t* destination, const std::uint32_t* source, int n, std::uint32_t key);
    static void FillDwords(std::uint32_t* destination, std::uint32_t value, int n);

    // --- lines and frames
    // One-pixel line from (x1, y1) up to, not including, (x2, y2), clipped;
    // dashed (2 on, 4 off) when the line style is 2.
    void DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b);
    void DrawLineMasked(const CMask& mask, int x1, int y1, int x2, int y2, int r, int g, int b);
    void DrawLineUnclipped(int x1, int y1, int x2, int y2, int r, int g, int b);
    void BlendLineUnclipped(int x1, int y1, int x2, int y2, int r, int g, int b, int a);
    void LineTo(int x, int y);
    CDibSurface& LineToMasked(const CMask& mask, int x, int y);
    template <class Rect>
    void DrawBorder(const Rect& rect) {
        DrawFrameRect(rect.left, rect.top, rect.right, rect.bottom);
    }
    void DrawFrameRect(int left, int top, int right, int bottom);
    void DrawChamferFrame(int left, int top, int right, int bottom);
    void DrawTriangleFrame(int left, int top, int right, int bottom);
    // Anti-aliased line `width` pixels thick, written with the transparency.
    void DrawThickLineAA(int x1, int y1, int x2, int y2, COLORREF color, int width, int transparency);
    void DrawThickLineAAMasked(const CMask& mask, int x1, int y1, int x2, int y2, COLORREF color, int width,
                               int transparency);

private:
    std::uint32_t& At(int x, int y) { return m_pBits[static_cast<std::size_t>(y) * m_nWidth + x]; }
    std::uint32_t At(int x, int y) const { return m_pBits[static_cast<std::size_t>(y) * m_nWidth + x]; }
    std::uint32_t* Row(int y) { return m_pBits.get() + static_cast<std::size_t>(y) * m_nWidth; }
    const std::uint32_t* Row(int y) const { return m_pBits.get() + static_cast<std::size_t>(y) * m_nWidth; }

    template <class Op>
    void CombineAt(const CDibSurface& source, int x, int y, Op op);
    template <class Op>
    void CombineAll(const CDibSurface& other, Op op);
    template <class Op>
    void ScaledCopy(const CDibSurface& source, int x, int y, double sx, double sy, Op op);
    template <class Plot>
    void WalkClippedLine(int x1, int y1, int x2, int y2, Plot plot);
    template <class Plot>
    void ThickLineAA(int x1, int y1, int x2, int y2, COLORREF color, int width, Plot plot);

    int m_bCreated = 0;
    int m_bOpenGLReady = 0;
    int m_bOpenGLWanted = 0;
    int m_nPenWidth = 1;
    int m_PenX = 0;
    int m_PenY = 0;
    std::uint32_t m_PenColor = 0;
    std::uint32_t m_SecondColor = 0xFFFFFF;  // kept for the surface's users
    int m_nLineStyle = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBandTop = 0;
    int m_nBandBottom = std::numeric_limits<int>::max();
    std::unique_ptr<std::uint32_t[]> m_pBits;
    MemDC m_MemDC;
};
