/*
 * Turns a shape's flattened outline into pixels, mask coverage or a footprint. Border and corner
 * renderers walk the points in two ranges: the first mainCount are the outline proper, and those
 * up to totalCount are closing points whose drawing depends on the closed and filled flags. The
 * body, mask and footprint renderers convert the points and hand them to a polygon fill picked for
 * the job. The renderers keep the caller's point pointer, so the array must stay alive and
 * unchanged until Render returns. The two functions at the end pick the border renderer and its
 * transparency.
 */
#include "render/stage/StageRenderers.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

#include "common/Mask.h"
#include "render/polygon/BitmapPolygon.h"
#include "render/polygon/CharGlyphPolygon.h"
#include "render/polygon/FootPrintPolygon.h"
#include "render/polygon/GradientPolygon.h"
#include "render/polygon/MaskPolygon.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentCharGlyphPolygon.h"
#include "render/polygon/TransparentPolygon.h"

namespace {

// Keeps 255 - t within 0..255 for the code that turns it into an opacity: 300 becomes 255 and -5
// becomes 0.
int ClampTransparency(int t) { return std::clamp(t, 0, 255); }

// The scan converter's input for a renderer's points.
std::vector<PolygonPoint> ToPolygonPoints(int count, const OutlinePoint* points)
{
    // A negative count gives an empty list; cast directly to size_t it would ask for a huge one.
    // Points may be null only when count is not positive, which the callers check beforehand.
    std::vector<PolygonPoint> out(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        out[i] = {points[i].x, points[i].y, points[i].restart};
    return out;
}

}  // namespace

// ---- plain borders ----

CRenderBorders::CRenderBorders(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int closed, int filled,
                               int mainCount, int totalCount, const OutlinePoint* points, COLORREF fillColor,
                               COLORREF borderColor, int width, int transparency)
    : m_pSurface(surface), m_pMask(mask), m_bMasked(masked), m_bAntiAlias(antiAlias), m_bClosed(closed),
      m_bFilled(filled), m_nMain(mainCount), m_nTotal(totalCount), m_Points(points), m_FillColor(fillColor),
      m_BorderColor(borderColor), m_nWidth(width), m_nTransparency(ClampTransparency(transparency))
{
}

// Asked for each segment drawn. A null or inactive mask counts as no mask, so the segment is then
// drawn unmasked instead of vanishing.
bool CRenderBorders::MaskHolds() const { return m_bMasked && m_pMask && m_pMask->IsActive(); }

bool CRenderBorders::OffBand(const OutlinePoint& a, const OutlinePoint& b) const
{
    if (!m_pSurface->IsBanded())
        return false;
    // A generous margin for the pen: width 3 reaches 8 rows each way, and width 0 counts as 1 and
    // reaches 4. The 64-bit sums keep y plus or minus the reach from overflowing near the int
    // limits.
    const long long reach = 2LL * std::max(m_nWidth, 1) + 2;
    return !m_pSurface->MeetsBand(std::min<long long>(a.y, b.y) - reach, std::max<long long>(a.y, b.y) + reach);
}

// The anti-aliased path draws from both ends, but the plain path uses LineTo, which starts at the
// surface's current position. Plain calls must therefore come in outline order, with a MoveTo at
// each break; `from` has no effect on them.
void CRenderBorders::Segment(int from, int to, COLORREF colour, bool plainLine)
{
    const OutlinePoint& a = m_Points[from];
    const OutlinePoint& b = m_Points[to];
    if (m_bAntiAlias) {
        // Each segment is drawn from its own two ends: one wholly off a
        // band's rows draws nothing there.
        if (OffBand(a, b))
            return;
        if (MaskHolds())
            m_pSurface->DrawThickLineAAMasked(*m_pMask, a.x, a.y, b.x, b.y, colour, m_nWidth, m_nTransparency);
        else
            m_pSurface->DrawThickLineAA(a.x, a.y, b.x, b.y, colour, m_nWidth, m_nTransparency);
    } else if (plainLine) {
        if (MaskHolds())
            m_pSurface->LineToMasked(*m_pMask, b.x, b.y);
        else
            m_pSurface->LineTo(b.x, b.y);
    }
}

void CRenderBorders::Render()
{
    if (!m_pSurface || !m_Points || m_nTotal <= 0)
        return;
    if (m_pSurface->IsBanded()) {
        // A drawing shared out in bands leaves out a border wholly off this
        // one's rows, with the pen's width on either side.
        long long low = m_Points[0].y, high = m_Points[0].y;
        // Closing points are counted even if they end up undrawn, so the range can be too tall but
        // never too short. This is the one band test for plain lines: skipping a single LineTo
        // would leave the next segment starting from the wrong point.
        for (int i = 1; i < m_nTotal; ++i) {
            low = std::min<long long>(low, m_Points[i].y);
            high = std::max<long long>(high, m_Points[i].y);
        }
        const long long reach = 2LL * std::max(m_nWidth, 1) + 2;
        if (!m_pSurface->MeetsBand(low - reach, high + reach))
            return;
    }
    // The cap keeps the first loop inside the array when mainCount exceeds totalCount.
    const int main = std::min(m_nMain, m_nTotal);
    if (!m_bAntiAlias) {
        m_pSurface->SetPenWidth(m_nWidth);
        m_pSurface->SetPenColor(m_BorderColor);
        m_pSurface->SetLineStyle(0);
        // The segment ending at point 0 starts at the very last point, so the pen has to wait
        // there before the loop begins.
        m_pSurface->MoveTo(m_Points[m_nTotal - 1].x, m_Points[m_nTotal - 1].y);
    }
    for (int i = 0; i < main; ++i) {
        // The segment ending at a restart is left out, and the position moves so that the next
        // plain line starts here. A restart on point 0 likewise drops the segment from the last
        // point.
        if (m_Points[i].restart) {
            m_pSurface->MoveTo(m_Points[i].x, m_Points[i].y);
            continue;
        }
        // Point 0 wraps to the last of the total, closing points included: with main 4 and total 5
        // the segments are 4-0, 0-1, 1-2 and 2-3, and the closing loop adds 3-4.
        Segment(i == 0 ? m_nTotal - 1 : i - 1, i, m_BorderColor, true);
    }
    if (!m_bClosed && !m_bFilled)
        return;
    // An open but filled outline gets its closing segments in the fill colour, so the body's edge
    // is smoothed there without showing a border.
    const COLORREF closing = m_bClosed ? m_BorderColor : m_FillColor;
    // Starting at 1 or later keeps i - 1 valid when there are no main points.
    for (int i = std::max(main, 1); i < m_nTotal; ++i) {
        if (m_Points[i].restart) {
            m_pSurface->MoveTo(m_Points[i].x, m_Points[i].y);
            continue;
        }
        // Without anti-aliasing only a closed outline draws it, in the pen
        // colour set above.
        Segment(i - 1, i, closing, m_bClosed != 0);
    }
}

// ---- OpenGL borders ----

CRenderBordersGL::CRenderBordersGL(CDibSurface* surface, CMask*, int, int, int closed, int filled, int mainCount,
                                   int totalCount, const OutlinePointF* points, COLORREF fillColor,
                                   COLORREF borderColor, int, int transparency)
    : m_pSurface(surface), m_bClosed(closed), m_bFilled(filled), m_nMain(mainCount), m_nTotal(totalCount),
      m_Points(points), m_FillColor(fillColor), m_BorderColor(borderColor),
      m_nTransparency(ClampTransparency(transparency))
{
}

void CRenderBordersGL::Render()
{
    if (!m_pSurface || !m_Points || m_nTotal <= 0)
        return;
    auto segment = [&](int a, int b, COLORREF colour) {
        // The casts drop the fraction towards zero, so 10.9 lands on pixel 10 and -0.5 on 0.
        m_pSurface->DrawLine(static_cast<int>(m_Points[a].x), static_cast<int>(m_Points[a].y),
                             static_cast<int>(m_Points[b].x), static_cast<int>(m_Points[b].y), render::RedOf(colour),
                             render::GreenOf(colour), render::BlueOf(colour));
    };
    // Same split of main and closing points as in CRenderBorders, with point 0 again joined to the
    // last point of the total.
    const int main = std::min(m_nMain, m_nTotal);
    for (int i = 0; i < main; ++i)
        segment(i == 0 ? m_nTotal - 1 : i - 1, i, m_BorderColor);
    if (m_bClosed || m_bFilled)
        for (int i = std::max(main, 1); i < m_nTotal; ++i)
            segment(i - 1, i, m_bClosed ? m_BorderColor : m_FillColor);
}

// ---- cairo borders ----

CRenderBordersGdiPlus::CRenderBordersGdiPlus(CDibSurface* surface, CMask*, int, int antiAlias, int closed, int,
                                             int mainCount, int totalCount, const OutlinePointF* points, COLORREF,
                                             COLORREF borderColor, int width, int transparency)
    : m_pSurface(surface), m_bAntiAlias(antiAlias), m_bClosed(closed), m_nMain(mainCount), m_nTotal(totalCount),
      m_Points(points),
      m_BorderColor(borderColor), m_nWidth(width), m_nTransparency(ClampTransparency(transparency))
{
}

void CRenderBordersGdiPlus::Render()
{
    if (!m_pSurface || !m_pSurface->GetBits() || !m_Points || m_nTotal <= 0)
        return;
    const int main = std::min(m_nMain, m_nTotal);
    // The poly-line: the point before each one, then for a closed outline the
    // closing points and the first entry again.
    std::vector<const OutlinePointF*> line;
    // With main 4 and total 5 this collects points 4, 0, 1, 2. Each entry is a predecessor, so
    // point 3 is still to come and is added by either branch below.
    for (int i = 0; i < main; ++i)
        line.push_back(&m_Points[i == 0 ? m_nTotal - 1 : i - 1]);
    if (m_bClosed) {
        // When there are no main points, i starts at 0 and its predecessor wraps to the last
        // point.
        for (int i = main; i < m_nTotal; ++i)
            line.push_back(&m_Points[i - 1 >= 0 ? i - 1 : m_nTotal - 1]);
    } else if (main > 0) {
        line.push_back(&m_Points[main - 1]);
    }
    // Repeated points are no segments: dropped, so a closed outline's last
    // corner joins its first instead of ending in a cap.
    auto same = [](const OutlinePointF* a, const OutlinePointF* b) { return a->x == b->x && a->y == b->y; };
    line.erase(std::unique(line.begin(), line.end(), same), line.end());
    // std::unique compares neighbours only, so the wrap from last to first needs its own loop: 0,
    // 1, 2, 0 becomes 0, 1, 2, and closing the path draws 2-0. One point is always kept.
    if (m_bClosed)
        while (line.size() > 1 && same(line.back(), line.front()))
            line.pop_back();
    // Leaving here, before any cairo object exists, means there is nothing to release.
    if (line.size() < 2)
        return;

    const int w = m_pSurface->GetWidth(), h = m_pSurface->GetHeight();
    // cairo borrows the surface's memory, so strokes land in it without a copy. The stride w * 4
    // relies on rows of 32-bit pixels with no padding between them.
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(m_pSurface->GetBits()), CAIRO_FORMAT_RGB24, w, h, w * 4);
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo still returns an object, an error surface, which is released like any
        // other.
        cairo_surface_destroy(target);
        return;
    }
    cairo_t* cr = cairo_create(target);
    // Options > Antialiased Rendering off draws the border's own pixels only.
    cairo_set_antialias(cr, m_bAntiAlias ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    // cairo wants opacity from 0 to 1: transparency 0 gives 1.0, and 127 gives 128 / 255, about
    // 0.5.
    cairo_set_source_rgba(cr, render::RedOf(m_BorderColor) / 255.0, render::GreenOf(m_BorderColor) / 255.0,
                          render::BlueOf(m_BorderColor) / 255.0, (255 - m_nTransparency) / 255.0);
    cairo_set_line_width(cr, static_cast<double>(m_nWidth));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_move_to(cr, line[0]->x, line[0]->y);
    for (std::size_t i = 1; i < line.size(); ++i)
        cairo_line_to(cr, line[i]->x, line[i]->y);
    // Closing the path makes a mitred join at the first corner; a mere line back to it would leave
    // two butt ends and a notch.
    if (m_bClosed)
        cairo_close_path(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The extents have to be read before cairo_stroke, which clears the path and would leave
    // nothing to measure.
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    cairo_stroke(cr);
    // The context holds a reference to the target, so it goes first. The flush completes pending
    // drawing before the loop below touches the same pixels directly.
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    // cairo leaves the unused top byte as it likes; the surface keeps it 0
    // where the stroke went.
    auto within = [](double v, int size) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(size))); };
    // The margin covers partly touched pixels: extents 10.4 to 20.6 give columns 9 to 21, the
    // right bound being exclusive. Clamping before the cast keeps far-off coordinates within the
    // surface, and a stroke wholly outside leaves an empty range.
    const int left = within(x1 - 1, w), right = within(x2 + 2, w);
    const int top = within(y1 - 1, h), bottom = within(y2 + 2, h);
    std::uint32_t* bits = m_pSurface->GetBits();
    // Only the stroke's box is visited, so a short border on a large surface stays cheap.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            bits[static_cast<std::size_t>(y) * w + x] &= 0x00FFFFFFu;
}

// ---- corners ----

CRenderCorners::CRenderCorners(CDibSurface::MemDC* dc, int antiAlias, int closed, int filled, int mainCount,
                               int totalCount, const OutlinePoint* points, COLORREF fillColor, COLORREF borderColor,
                               int mode)
    : m_pDC(dc), m_bAntiAlias(antiAlias), m_bClosed(closed), m_bFilled(filled), m_nMain(mainCount),
      m_nTotal(totalCount), m_Points(points), m_FillColor(fillColor), m_BorderColor(borderColor), m_nMode(mode)
{
}

void CRenderCorners::Render()
{
    if (!m_Points)
        return;
    const int main = std::min(m_nMain, m_nTotal);
    // A restart point gets no dot, just as no segment ends there. No check of the total is needed,
    // since zero or less runs neither loop.
    for (int i = 0; i < main; ++i)
        if (!m_Points[i].restart)
            DrawCorner(m_Points[i].x, m_Points[i].y, m_BorderColor);
    // This comes down to closed, or filled with anti-aliasing, the same cases in which
    // CRenderBorders draws its closing segments, so dots appear only where there is a line.
    if ((m_bClosed || m_bFilled) && (m_bAntiAlias || m_bClosed))
        for (int i = std::max(main, 0); i < m_nTotal; ++i)
            if (!m_Points[i].restart)
                DrawCorner(m_Points[i].x, m_Points[i].y, m_bClosed ? m_BorderColor : m_FillColor);
}

void CRenderCorners::DrawCorner(int x, int y, COLORREF colour)
{
    if (m_nMode != 2 || !m_pDC || !m_pDC->surface)
        return;
    CDibSurface& s = *m_pDC->surface;
    // A plus shape in the full colour; the diagonals that complete the 3 by 3 dot are softened
    // below.
    for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}})
        s.SetPixelRGB(x + dx, y + dy, colour);
    const render::Rgb c = render::Rgb::Of(colour);
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        // The sample lies outside the 3 by 3 dot, so it is never a pixel this dot has just
        // written. The weights add up to 255, not 256: black over white gives (127 * 255) >> 8 =
        // 126, and white over white gives 254.
        const render::Rgb b = render::Rgb::Of(s.GetPixel(x + 2 * dx, y + 2 * dy));
        s.SetPixelRGB(x + dx, y + dy,
                      render::MakeColorRef((127 * b.r + 128 * c.r) >> 8, (127 * b.g + 128 * c.g) >> 8,
                                           (127 * b.b + 128 * c.b) >> 8));
    }
}

// ---- body ----

CRenderPolygon::CRenderPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                               int count, const OutlinePoint* points, COLORREF fillColor, int transparency, int glyph,
                               int left, int width, int greenTint, int blueTint, const CBitmapSource* bitmap,
                               const GradientTables* gradient, int gradientLinear, int boundsLeft, int boundsTop,
                               int boundsRight, int boundsBottom, float zoom, int unusedFlag, int unusedX,
                               int unusedY, float m0, float m1, float m2, float m3, float f0, float f1, float f2,
                               float f3, float firstX, float firstY, float secondX, float secondY, float originX,
                               float originY)
    : m_pSurface(surface), m_pMask(mask), m_bMasked(masked), m_bAntiAlias(antiAlias), m_nFactor(factor),
      m_nShift(shift), m_nCount(count), m_Points(points), m_FillColor(fillColor),
      m_nTransparency(ClampTransparency(transparency)), m_bGlyph(glyph), m_nLeft(left), m_nWidth(width),
      m_bGreenTint(greenTint), m_bBlueTint(blueTint), m_pBitmap(bitmap), m_pGradient(gradient),
      m_bLinear(gradientLinear), m_Bounds{boundsLeft, boundsTop, boundsRight, boundsBottom}, m_fZoom(zoom),
      m_nUnused{unusedFlag, unusedX, unusedY}, m_Matrix{m0, m1, m2, m3}, m_Fill{f0, f1, f2, f3},
      m_First{firstX, firstY}, m_Second{secondX, secondY}, m_Origin{originX, originY}
{
}

void CRenderPolygon::Render()
{
    // Fewer than three points enclose no area.
    if (m_nCount < 3 || !m_Points || !m_pSurface)
        return;
    const std::vector<PolygonPoint> points = ToPolygonPoints(m_nCount, m_Points);
    const bool moves = std::any_of(points.begin(), points.end(), [](const PolygonPoint& p) { return p.move != 0; });
    // The list only points into `points`, which must therefore outlive every Fill call below.
    const PolygonPointList list{m_nCount, points.data()};
    CDibSurface* s = m_pSurface;
    CMask* k = m_pMask;
    const int a = m_bAntiAlias, f = m_nFactor, sh = m_nShift, masked = m_bMasked;
    // The order sets the precedence: a glyph ignores any bitmap or gradient, a bitmap wins over a
    // gradient, and the plain colour comes last. Each fill lives on the stack for a single Fill
    // call.
    if (m_bGlyph) {
        if (m_nTransparency > 0) {
            CTransparentCharGlyphPolygon fill(s, k, masked, a, f, sh, m_FillColor, m_nTransparency, m_bGreenTint,
                                              m_bBlueTint, m_nLeft, m_nWidth);
            fill.Fill(list);
        } else {
            CCharGlyphPolygon fill(s, k, masked, a, f, sh, m_FillColor, m_nLeft, m_nWidth);
            fill.Fill(list);
        }
    } else if (m_pBitmap) {
        // The bitmap fill takes the transparency itself, so there is no separate transparent kind
        // here. m_nUnused[1] is passed on despite its name, so it has to hold the caller's value.
        CBitmapPolygon fill(s, k, masked, a, f, sh, m_pBitmap, m_fZoom, m_nTransparency, m_nUnused[1], m_Matrix[0],
                            m_Matrix[1], m_Matrix[2], m_Matrix[3], m_Fill[0], m_Fill[1], m_Fill[2], m_Fill[3],
                            m_First[0], m_First[1], m_Second[0], m_Second[1], m_Origin[0], m_Origin[1]);
        fill.Fill(list);
    } else if (m_pGradient) {
        // Both gradient kinds take the same arguments, and neither is given m_FillColor or
        // m_nTransparency.
        if (m_bLinear) {
            CLinGradientPolygon fill(s, k, masked, a, f, sh, m_pGradient, m_Bounds[0], m_Bounds[1], m_Bounds[2],
                                     m_Bounds[3], m_bGreenTint, m_bBlueTint, m_fZoom, m_Matrix[0], m_Matrix[1],
                                     m_Matrix[2], m_Matrix[3], m_Fill[0], m_Fill[1], m_Fill[2], m_Fill[3], m_First[0],
                                     m_First[1], m_Second[0], m_Second[1], m_Origin[0], m_Origin[1]);
            fill.Fill(list);
        } else {
            CRadGradientPolygon fill(s, k, masked, a, f, sh, m_pGradient, m_Bounds[0], m_Bounds[1], m_Bounds[2],
                                     m_Bounds[3], m_bGreenTint, m_bBlueTint, m_fZoom, m_Matrix[0], m_Matrix[1],
                                     m_Matrix[2], m_Matrix[3], m_Fill[0], m_Fill[1], m_Fill[2], m_Fill[3], m_First[0],
                                     m_First[1], m_Second[0], m_Second[1], m_Origin[0], m_Origin[1]);
            fill.Fill(list);
        }
    } else if (m_nTransparency > 0) {
        // Tested before the whole-pixel shortcut, so a transparent body keeps its mask, factor and
        // anti-aliasing settings even at factor 1.
        CTransparentPolygon fill(s, k, masked, a, f, sh, m_FillColor, m_nTransparency, m_bGreenTint, m_bBlueTint);
        fill.Fill(list);
    } else if (f == 1 && !masked && !moves) {
        // The plain polygon: whole pixels, no edge blending.
        CSolidColorPolygon fill(s, nullptr, 0, 0, 1, 0, m_FillColor);
        fill.Fill(list);
    } else {
        // Reached by an opaque body with a factor other than 1, a mask, or a restart among its
        // points. The shortcut above passes neither mask nor anti-aliasing, even when the caller
        // set the flag.
        CSolidColorPolygon fill(s, k, masked, a, f, sh, m_FillColor);
        fill.Fill(list);
    }
}

// ---- mask and footprint ----

CRenderMask::CRenderMask(CMask* mask, int factor, int shift, int count, const OutlinePoint* points, int, int, int,
                         int, float, int, int, int)
    : m_pMask(mask), m_nFactor(factor), m_nShift(shift), m_nCount(count), m_Points(points)
{
}

void CRenderMask::Render()
{
    if (m_nCount < 3 || !m_Points || !m_pMask)
        return;
    const std::vector<PolygonPoint> points = ToPolygonPoints(m_nCount, m_Points);
    // Mask coverage takes the same factor and shift as the body fill; the constructor ignores the
    // bounds, zoom and flag arguments.
    CMaskPolygon fill(m_pMask, m_nFactor, m_nShift);
    fill.Fill({m_nCount, points.data()});
}

CRenderFootPrint::CRenderFootPrint(CShapeFootPrint* footPrint, int count, const OutlinePoint* points)
    : m_pFootPrint(footPrint), m_nCount(count), m_Points(points)
{
}

void CRenderFootPrint::Render()
{
    if (m_nCount < 3 || !m_Points || !m_pFootPrint)
        return;
    const std::vector<PolygonPoint> points = ToPolygonPoints(m_nCount, m_Points);
    // No factor or shift is handed over here, unlike for the body and the mask.
    CFootPrintPolygon fill(m_pFootPrint);
    fill.Fill({m_nCount, points.data()});
}

// ---- the choice ----

namespace render {

// The tests run from the most specific to the general, and the first match wins.
BorderRenderer ChooseBorderRenderer(const CDibSurface& surface, const CMask* mask, int masked, int width, int count,
                                    const OutlinePoint* points)
{
    auto sharesAxis = [&](int a, int b) { return points[a].x == points[b].x || points[a].y == points[b].y; };
    if (width == 1 && points) {
        // A line from (5, 10) to (90, 10) shares its y and passes; one to (90, 11) does not and
        // goes on to the later tests.
        if (count == 2 && sharesAxis(0, 1))
            return BorderRenderer::Plain;
        // The fourth test, from point 3 back to 0, rejects outlines whose last side is slanted.
        if (count == 4 && sharesAxis(0, 1) && sharesAxis(1, 2) && sharesAxis(2, 3) && sharesAxis(3, 0))
            return BorderRenderer::Plain;
    }
    int moves = 0;
    for (int i = 0; points && i < count; ++i)
        moves += points[i].restart != 0;
    // A single restart is let through, and two or more mean separate sub-paths. The cairo renderer
    // takes no notice of the flag and would join them with stray lines.
    if (moves >= 2)
        return BorderRenderer::Plain;
    // The OpenGL and cairo renderers discard their mask argument, so a mask holding coverage has
    // to be served by the plain one.
    if (masked && mask && mask->IsActive())
        return BorderRenderer::Plain;
    if (surface.IsOpenGLActive())
        return BorderRenderer::OpenGL;
    return BorderRenderer::Cairo;
}

int CairoBorderTransparency(float zoom, int transparency)
{
    // Only a fully opaque border is changed: at zoom 0.5, transparency 0 becomes 127 while 40
    // stays 40. Zoom 1.0 itself leaves the value alone.
    return zoom < 1.0f && transparency == 0 ? 127 : transparency;
}

}  // namespace render
