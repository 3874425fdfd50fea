/*
 * Fills polygons with one colour and blends their edges with the pixel next to the shape. The scan
 * first writes a solid span, then reworks its end pixels and the ramps along shallow edges. Each
 * mixing routine is a template: the plain form writes straight to the surface, the other passes
 * the result and the background to PutMixed. Recorded scans are replayed through the same
 * routines, with their coordinates moved.
 */
#include "render/polygon/SolidColorPolygon.h"

#include <typeinfo>

#include "common/Mask.h"
#include "render/polygon/EdgeRamps.h"
#include "render/polygon/ScanCache.h"
#include "render/surface/DibSurface.h"

using render::Rgb;

CSolidColorPolygon::CSolidColorPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                       int shift, COLORREF color)
    : CSolidColorPolygon(surface, mask, masked, antiAlias, factor, shift, color, 0, 0) {}

CSolidColorPolygon::CSolidColorPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                       int shift, COLORREF color, int greenTint, int blueTint)
    : CPolygon(surface, mask, masked, antiAlias, factor, shift, greenTint, blueTint),
      m_nRed(render::RedOf(color)),
      m_nGreen(render::GreenOf(color)),
      m_nBlue(render::BlueOf(color)) {
    // Runs once the channels are set, since both colour forms are derived from them.
    RebuildColor();
}

int CSolidColorPolygon::TargetRows() const {
    return m_pSurface ? m_pSurface->GetHeight() : CPolygon::TargetRows();
}

// Spans write m_FillPixel and blends take m_FillColor, while edges mix from the separate channels.
// A change of channel must be followed by this call, or the inside and the edges would differ in
// colour.
void CSolidColorPolygon::RebuildColor() {
    m_FillColor = render::MakeColorRef(m_nRed, m_nGreen, m_nBlue);
    m_FillPixel = render::PixelFromColorRef(m_FillColor);
}

void CSolidColorPolygon::PutMixed(int column, int row, COLORREF, const Rgb& m) {
    m_pSurface->SetPixelRGB(column, row, m.ToColorRef());
}

void CSolidColorPolygon::FillSpan(int x1, int x2, int row) {
    m_pSurface->FillSpan(x1, x2, row, m_FillPixel);
}

template <bool Plain>
void CSolidColorPolygon::Put(int column, int row, COLORREF background, const Rgb& m) {
    if constexpr (Plain)
        m_pSurface->SetPixelRGB(column, row, m.ToColorRef());
    else
        PutMixed(column, row, background, m);
}

// x is the first covered sub-pixel, so a counts the uncovered ones before it. The background comes
// from the column to the left because the span has already painted this one. With factor 8, shift
// 3, column 2 and x 19, a is 3: fill 200 over background 40 gives (3 * 40 + 5 * 200) >> 3 = 140.
// The shift divides rightly while the factor is 1 << shift.
template <bool Plain>
void CSolidColorPolygon::MixLeftPixel(int column, int row, int x) {
    const int a = x - column * m_nFactor, n = m_nFactor, s = m_nShift;
    const COLORREF bg = m_pSurface->GetNearestPixel(column - 1, row);
    const Rgb b = Rgb::Of(bg);
    Put<Plain>(column, row, bg,
               {(a * b.r + m_nRed * (n - a)) >> s, (a * b.g + m_nGreen * (n - a)) >> s,
                (a * b.b + m_nBlue * (n - a)) >> s});
}

// x is one past the last covered sub-pixel, so here a counts the covered ones. With factor 8 and
// column 2, x 21 gives a = 5, and x 24 gives a = 8, which leaves the pure fill colour. The
// background is the column to the right, outside the span.
template <bool Plain>
void CSolidColorPolygon::MixRightPixel(int column, int row, int x) {
    const int a = x - column * m_nFactor, n = m_nFactor, s = m_nShift;
    const COLORREF bg = m_pSurface->GetNearestPixel(column + 1, row);
    const Rgb b = Rgb::Of(bg);
    Put<Plain>(column, row, bg,
               {(b.r * (n - a) + m_nRed * a) >> s, (b.g * (n - a) + m_nGreen * a) >> s,
                (b.b * (n - a) + m_nBlue * a) >> s});
}

// The walk inlined, as it is the whole of the work.
template <bool Plain>
[[gnu::flatten]] void CSolidColorPolygon::MixLeftRamp(int start, int end, int y, int direction) {
    // g is the fill's weight in 512ths: at 128, fill 200 over background 40 gives (40 * 384 + 200
    // * 128) >> 9 = 80. The walk names the row to read apart from the row to write, so the
    // background need not come from the pixel being replaced.
    render::WalkLeftRamp(start, end, y, direction, m_nShift, m_pSurface->GetWidth(), [&](int c, int bgRow, int row, int g) {
        const COLORREF bg = m_pSurface->GetNearestPixel(c, bgRow);
        const Rgb b = Rgb::Of(bg);
        Put<Plain>(c, row, bg,
                   {(b.r * (512 - g) + m_nRed * g) >> 9, (b.g * (512 - g) + m_nGreen * g) >> 9,
                    (b.b * (512 - g) + m_nBlue * g) >> 9});
    });
}

template <bool Plain>
[[gnu::flatten]] void CSolidColorPolygon::MixRightRamp(int start, int end, int y, int direction) {
    // The weights are the other way round from the left ramp: g is the background's share, so 128
    // with the same colours gives (40 * 128 + 200 * 384) >> 9 = 160.
    render::WalkRightRamp(start, end, y, direction, m_nShift, m_pSurface->GetWidth(), [&](int c, int bgRow, int row, int g) {
        const COLORREF bg = m_pSurface->GetNearestPixel(c, bgRow);
        const Rgb b = Rgb::Of(bg);
        Put<Plain>(c, row, bg,
                   {(b.r * g + m_nRed * (512 - g)) >> 9, (b.g * g + m_nGreen * (512 - g)) >> 9,
                    (b.b * g + m_nBlue * (512 - g)) >> 9});
    });
}

int CSolidColorPolygon::FillSubSpan(int y, int x1, int x2, int skipLeft, int skipRight) {
    // A plain fill nothing records writes its span and edge pixels here, not
    // through a virtual step per call.
    if (m_pRecording || !PutsPlain())
        return CPolygon::FillSubSpan(y, x1, x2, skipLeft, skipRight);
    // SubSpanCalls keeps the clipping and the order of the standard sub-span, span before edge
    // pixels, so this shortcut must draw what the base's calls would.
    return SubSpanCalls(
        y, x1, x2, skipLeft, skipRight,
        [this](int a, int b, int row) { m_pSurface->FillSpan(a, b, row, m_FillPixel); },
        [this](int column, int row, int x) { MixLeftPixel<true>(column, row, x); },
        [this](int column, int row, int x) { MixRightPixel<true>(column, row, x); });
}

void CSolidColorPolygon::LeftEdgePixel(int column, int row, int x) {
    PutsPlain() ? MixLeftPixel<true>(column, row, x) : MixLeftPixel<false>(column, row, x);
}

void CSolidColorPolygon::RightEdgePixel(int column, int row, int x) {
    PutsPlain() ? MixRightPixel<true>(column, row, x) : MixRightPixel<false>(column, row, x);
}

void CSolidColorPolygon::LeftEdgeRamp(int start, int end, int y, int direction) {
    // The choice is made once per ramp, outside the walk, so the plain form carries no test per
    // pixel.
    PutsPlain() ? MixLeftRamp<true>(start, end, y, direction) : MixLeftRamp<false>(start, end, y, direction);
}

void CSolidColorPolygon::RightEdgeRamp(int start, int end, int y, int direction) {
    PutsPlain() ? MixRightRamp<true>(start, end, y, direction) : MixRightRamp<false>(start, end, y, direction);
}

void CSolidColorPolygon::ReplayRecorded(const std::vector<render::KeptOp>& ops, int dx, int dy) {
    // Kinds built on this one draw their own way through the virtual steps.
    if (typeid(*this) != typeid(CSolidColorPolygon)) {
        CPolygon::ReplayRecorded(ops, dx, dy);
        return;
    }
    // The same calls without a virtual step per call and per pixel.
    const int sx = dx * m_nFactor, sy = dy * m_nFactor;
    // Pixel values move by dx and dy, sub-pixel values by sx and sy; mixing them up would change
    // the coverage as well as the place.
    for (const render::KeptOp& op : ops) {
        switch (op.kind) {
        case render::kSpan: m_pSurface->FillSpan(op.a + dx, op.b + dx, op.c + dy, m_FillPixel); break;
        // Column and x move together, so the weight is kept: with factor 8 and dx 3, column 2 and
        // x 19 become 5 and 43, and a is still 43 - 40 = 3.
        case render::kLeftPixel: MixLeftPixel<true>(op.a + dx, op.b + dy, op.c + sx); break;
        case render::kRightPixel: MixRightPixel<true>(op.a + dx, op.b + dy, op.c + sx); break;
        // Ramps carry sub-pixels in all three coordinates; op.d is the direction and does not
        // move.
        case render::kLeftRamp: MixLeftRamp<true>(op.a + sx, op.b + sx, op.c + sy, op.d); break;
        case render::kRightRamp: MixRightRamp<true>(op.a + sx, op.b + sx, op.c + sy, op.d); break;
        // The mask is read afresh at the moved place, as the record holds the span but not its
        // coverage.
        case render::kSpanCoverage: FillSpanCoverage(op.a + dx, op.b + dx, op.c + dy); break;
        default: break;
        }
    }
}

// Needs m_pMask set. An empty range, x1 past x2, draws nothing.
void CSolidColorPolygon::FillSpanCoverage(int x1, int x2, int row) {
    for (int c = x1; c <= x2; ++c) {
        const int v = m_pMask->GetCoverage(c, row);
        if (v == 0)
            continue;
        // Full coverage writes the ready pixel without a blend. Partial coverage passes the
        // uncovered share: 200 hands over 55.
        if (v == 255)
            m_pSurface->SetPixel(c, row, m_FillPixel);
        else
            m_pSurface->SetPixelBlend(c, row, 255 - v, m_FillColor);
    }
}
