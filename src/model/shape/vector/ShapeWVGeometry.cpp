// Where a vector shape lies and what a stage point touches.
#include <algorithm>
#include <climits>
#include <vector>

#include "common/Notices.h"
#include "model/ModelStrings.h"
#include "model/vertex/OutlineBuffers.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// Shows "Too many points" once per outline walk.
void ReportTooManyPoints(bool& shown)
{
    if (shown)
        return;
    shown = true;
    TellTooManyPoints();
}

// Grows an integer extent by the points of one segment.
struct IntExtent {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void Add(const OutlinePoint* points, int count)
    {
        for (int i = 0; i < count; ++i) {
            left = std::min(left, points[i].x);
            right = std::max(right, points[i].x);
            top = std::min(top, points[i].y);
            bottom = std::max(bottom, points[i].y);
        }
    }
    PixelRect Rect() const
    {
        PixelRect r{left, top, right, bottom};
        if (r.left > r.right)
            r = {};
        if (r.left == r.right) {
            r.left -= 1;
            r.right += 1;
        }
        if (r.top == r.bottom) {
            r.top -= 1;
            r.bottom += 1;
        }
        return r;
    }
};

EmitTransform StageTransform(IntPoint origin, float k, float m11, float m22, float m21, float m12, float ox, float oy,
                             int toffX, int toffY, int depth)
{
    EmitTransform t;
    t.depth = depth;
    t.scale = k;
    t.a11 = m11, t.a22 = m22, t.a21 = m21, t.a12 = m12;
    t.ox = ox, t.oy = oy;
    t.px = toffX, t.py = toffY;
    t.qx = origin.x, t.qy = origin.y;
    t.factor = 1;
    return t;
}

// Even-odd test of (px, py) against the closed polygon of the points.
bool InsideEvenOdd(const OutlinePoint* points, int count, int px, int py)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const long long xi = points[i].x, yi = points[i].y, xj = points[j].x, yj = points[j].y;
        if ((py >= yi && py < yj && (yj - yi) * (px - xi) < (xj - xi) * (py - yi)) ||
            (py >= yj && py < yi && (xj - xi) * (py - yi) < (yj - yi) * (px - xi)))
            inside = !inside;
    }
    return inside;
}

// Whether (px, py) lies on the band of tolerance 3 around the pair p-q.
bool NearPair(OutlinePoint p, OutlinePoint q, int px, int py)
{
    constexpr int tol = 3;
    if (p.y == q.y)
        return px >= std::min(p.x, q.x) && px <= std::max(p.x, q.x) && py >= p.y - tol && py <= p.y + tol;
    if (p.x == q.x)
        return py >= std::min(p.y, q.y) && py <= std::max(p.y, q.y) && px >= p.x - tol && px <= p.x + tol;
    const int t = static_cast<int>(tol * 1.5 + 0.5);
    OutlinePoint quad[4];
    if (std::abs(q.x - p.x) < std::abs(q.y - p.y)) {
        quad[0].x = p.x - t, quad[0].y = p.y;
        quad[1].x = p.x + t, quad[1].y = p.y;
        quad[2].x = q.x + t, quad[2].y = q.y;
        quad[3].x = q.x - t, quad[3].y = q.y;
    } else {
        quad[0].x = p.x, quad[0].y = p.y - t;
        quad[1].x = p.x, quad[1].y = p.y + t;
        quad[2].x = q.x, quad[2].y = q.y + t;
        quad[3].x = q.x, quad[3].y = q.y - t;
    }
    return InsideEvenOdd(quad, 4, px, py);
}

}  // namespace

void ShapeWVByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    const PixelRect r = GetBoundingRect(IntPoint{origin.x, origin.y}, zoom);
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

void ShapeWVByFrame::GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    const PixelRect r = GetBoundingRectF(IntPoint{origin.x, origin.y}, zoom);
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

void ShapeWVByFrame::GetBounds(float& left, float& top, float& right, float& bottom, IntPoint origin, float zoom,
                               float scale, float m11, float m22, float m21, float m12, float ox, float oy,
                               int fold) const
{
    float tx = m_X, ty = m_Y;
    if (fold) {
        ox += tx, oy += ty;
        tx = ty = 0.0f;
    }
    GetBoundsAt(tx, ty, left, top, right, bottom, origin, zoom, scale, m11, m22, m21, m12, ox, oy);
}

void ShapeWVByFrame::GetBoundsAt(float tx, float ty, float& left, float& top, float& right, float& bottom,
                                 IntPoint origin, float zoom, float scale, float m11, float m22, float m21, float m12,
                                 float ox, float oy) const
{
    EmitTransform t = StageTransform(origin, zoom * scale, m11, m22, m21, m12, ox, oy, static_cast<int>(tx * zoom),
                                     static_cast<int>(ty * zoom), 3);
    left = top = 2147483648.0f;
    right = bottom = -2147483648.0f;
    const int n = m_Vertices.GetSize();
    if (n == 0 || !m_Vertices.GetAt(0))
        return;
    double sx = 0, sy = 0;
    t.Map(m_Vertices.GetAt(0)->GetX(), m_Vertices.GetAt(0)->GetY(), sx, sy);
    float penX = static_cast<float>(sx), penY = static_cast<float>(sy);
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        OutlinePointF points[kMaxSegmentPoints];
        int count = 0;
        v->EmitPointsF(penX, penY, t, points, count);
        for (int j = 0; j < count; ++j) {
            left = std::min(left, points[j].x);
            right = std::max(right, points[j].x);
            top = std::min(top, points[j].y);
            bottom = std::max(bottom, points[j].y);
        }
    }
}

namespace {

// The integer extent of the outline, segment by segment, so that no buffer
// limits how long an outline can be.
template <class Emit>
PixelRect OutlineRect(const CTypedPtrArray<CVertexByFrame>& vertices, const EmitTransform& t, Emit emit)
{
    IntExtent extent;
    const int n = vertices.GetSize();
    if (n == 0 || !vertices.GetAt(0))
        return {-1, -1, 1, 1};
    IntPoint pen = t.MapRounded(vertices.GetAt(0)->GetX(), vertices.GetAt(0)->GetY());
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = vertices.GetAt(i);
        if (!v)
            continue;
        OutlinePoint points[kMaxSegmentPoints];
        int count = 0;
        emit(*v, pen, t, points, count);
        extent.Add(points, count);
    }
    return extent.Rect();
}

void EmitFlat(const CVertexByFrame& v, IntPoint& pen, const EmitTransform& t, OutlinePoint* out, int& count)
{
    v.EmitPoints(pen, t, out, count);
}

void EmitControl(const CVertexByFrame& v, IntPoint&, const EmitTransform& t, OutlinePoint* out, int& count)
{
    v.EmitControlPolygon(t, out, count);
}

}  // namespace

void ShapeWVByFrame::GetDrawnBoundingRect(CRect& rect, const ShapeDrawRequest& request) const
{
    if (!request.look) {
        GetBoundingRect(rect, CPoint{}, 1.0f);
        return;
    }
    const EmitTransform t = StageTransform(IntPoint{}, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                           static_cast<int>(request.look->x), static_cast<int>(request.look->y), 3);
    const PixelRect r = OutlineRect(m_Vertices, t, EmitFlat);
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

PixelRect ShapeWVByFrame::GetBoundingRectAt(float x, float y, IntPoint origin, float zoom, float scale, float m11,
                                            float m22, float m21, float m12, float ox, float oy,
                                            bool controlPolygon) const
{
    const EmitTransform t = StageTransform(origin, zoom * scale, m11, m22, m21, m12, ox, oy,
                                           static_cast<int>(x * zoom), static_cast<int>(y * zoom), 3);
    return controlPolygon ? OutlineRect(m_Vertices, t, EmitControl) : OutlineRect(m_Vertices, t, EmitFlat);
}

PixelRect ShapeWVByFrame::GetBoundingRect(IntPoint origin, float zoom, float scale, float m11, float m22, float m21,
                                          float m12, float ox, float oy, int fold) const
{
    float tx = m_X, ty = m_Y;
    if (fold) {
        ox += tx, oy += ty;
        tx = ty = 0.0f;
    }
    const EmitTransform t = StageTransform(origin, zoom * scale, m11, m22, m21, m12, ox, oy,
                                           static_cast<int>(tx * zoom), static_cast<int>(ty * zoom), 3);
    return OutlineRect(m_Vertices, t, EmitFlat);
}

PixelRect ShapeWVByFrame::GetBoundingRectF(IntPoint origin, float zoom, float scale, float m11, float m22, float m21,
                                           float m12, float ox, float oy, int fold) const
{
    float tx = m_X, ty = m_Y;
    if (fold) {
        ox += tx, oy += ty;
        tx = ty = 0.0f;
    }
    const EmitTransform t = StageTransform(origin, zoom * scale, m11, m22, m21, m12, ox, oy,
                                           static_cast<int>(tx * zoom), static_cast<int>(ty * zoom), 3);
    return OutlineRect(m_Vertices, t, EmitControl);
}

bool ShapeWVByFrame::GetEffectBoundingRect(PixelRect& rect, IntPoint origin, float zoom,
                                           const ShapeDrawRequest& request) const
{
    const EffectTransform e = ApplyEffectTransform(request);
    const float z = zoom * e.scale;
    const EmitTransform t = StageTransform(origin, z, e.scaleX, e.scaleY, e.rotation2, e.rotation1, e.offsetX,
                                           e.offsetY, static_cast<int>(e.tx * z), static_cast<int>(e.ty * z), 3);
    rect = OutlineRect(m_Vertices, t, EmitFlat);
    return e.scale != 1.0f;
}

bool ShapeWVByFrame::GetEffectBoundingRectInMatrix(EffectBoxInMatrix& box, const ShapeDrawRequest& request) const
{
    const EffectTransform e = ApplyEffectTransform(request);
    box.zoom *= e.scale;
    box.vertexOffsetX = e.offsetX, box.vertexOffsetY = e.offsetY;
    box.tx = e.tx, box.ty = e.ty;
    // The caller matrix combined with the effect factors as the draw does.
    const float m11 = box.a * e.scaleX + box.b * e.rotation2;
    const float m12 = box.c * e.scaleX + box.d * e.rotation1;
    const float m22 = box.d * e.scaleY + box.c * e.rotation1;
    const float m21 = box.b * e.scaleY + box.a * e.rotation2;
    const float z = box.zoom;
    const EmitTransform t = StageTransform(box.origin, z * box.pointScale, m11, m22, m21, m12, e.offsetX, e.offsetY,
                                           static_cast<int>(e.tx * z), static_cast<int>(e.ty * z), 3);
    box.rect = OutlineRect(m_Vertices, t, EmitFlat);
    return e.scale != 1.0f;
}

bool ShapeWVByFrame::GetEffectControlBoundingRect(PixelRect& rect, IntPoint origin, float zoom,
                                                  const ShapeDrawRequest& request) const
{
    const EffectTransform e = ApplyEffectTransform(request);
    const float z = zoom * e.scale;
    const EmitTransform t = StageTransform(origin, z, e.scaleX, e.scaleY, e.rotation2, e.rotation1, e.offsetX,
                                           e.offsetY, static_cast<int>(e.tx * z), static_cast<int>(e.ty * z), 3);
    rect = OutlineRect(m_Vertices, t, EmitControl);
    return e.scale != 1.0f;
}

int ShapeWVByFrame::EmitForHitTest(IntPoint origin, float zoom, OutlinePoint* points) const
{
    const EmitTransform t = StageTransform(origin, zoom, 1, 1, 0, 0, 0, 0, static_cast<int>(m_X * zoom),
                                           static_cast<int>(m_Y * zoom), 3);
    const int n = m_Vertices.GetSize();
    int count = 0;
    if (n == 0 || !m_Vertices.GetAt(n - 1))
        return 0;
    IntPoint pen = t.MapRounded(m_Vertices.GetAt(n - 1)->GetX(), m_Vertices.GetAt(n - 1)->GetY());
    bool shown = false;
    for (int i = 0; i < n; ++i) {
        if (count >= kOutlinePointLimit) {
            ReportTooManyPoints(shown);
            break;
        }
        if (const CVertexByFrame* v = m_Vertices.GetAt(i))
            v->EmitPoints(pen, t, points, count);
    }
    return count;
}

bool ShapeWVByFrame::ContainsPoint(IntPoint point, IntPoint origin, float zoom) const
{
    if (!m_HasFill)
        return FindSegmentAt(point, origin, zoom) >= 0;
    if (m_Vertices.GetSize() == 0)
        return false;
    std::vector<OutlinePoint> points(kOutlineBufferSize);
    const int count = EmitForHitTest(origin, zoom, points.data());
    return count > 0 && InsideEvenOdd(points.data(), count, point.x, point.y);
}

int ShapeWVByFrame::FindVertexAt(IntPoint point, IntPoint origin, float zoom) const
{
    const int dx = static_cast<int>(m_X * zoom), dy = static_cast<int>(m_Y * zoom);
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (const CVertexByFrame* v = m_Vertices.GetAt(i); v && v->HitTest(point, dx, dy, origin, zoom, 0))
            return i;
    return -1;
}

int ShapeWVByFrame::FindControlPointAt(IntPoint point, IntPoint origin, float zoom) const
{
    const int dx = static_cast<int>(m_X * zoom), dy = static_cast<int>(m_Y * zoom);
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (const CVertexByFrame* v = m_Vertices.GetAt(i); v && v->HitTestControl(point, dx, dy, origin, zoom, 0))
            return i;
    return -1;
}

int ShapeWVByFrame::FindSegmentAt(IntPoint point, IntPoint origin, float zoom) const
{
    const int n = m_Vertices.GetSize();
    if (n == 0 || !m_Vertices.GetAt(n - 1))
        return -1;
    const PixelRect box = GetBoundingRect(origin, zoom);
    if (point.x < box.left - 3 || point.x > box.right + 3 || point.y < box.top - 3 || point.y > box.bottom + 3)
        return -1;
    const EmitTransform t = StageTransform(origin, zoom, 1, 1, 0, 0, 0, 0, static_cast<int>(m_X * zoom),
                                           static_cast<int>(m_Y * zoom), 3);
    std::vector<OutlinePoint> points(kOutlineBufferSize);
    IntPoint pen = t.MapRounded(m_Vertices.GetAt(n - 1)->GetX(), m_Vertices.GetAt(n - 1)->GetY());
    int count = 0, tested = 0;
    bool shown = false;
    const int last = IsClosed() ? n : n - 1;
    for (int i = 0; i <= last; ++i) {
        if (count >= kOutlinePointLimit) {
            ReportTooManyPoints(shown);
            break;
        }
        const CVertexByFrame* v = m_Vertices.GetAt(i == n ? 0 : i);
        if (!v)
            continue;
        v->EmitPoints(pen, t, points.data(), count);
        for (; tested + 1 < count; ++tested)
            if (NearPair(points[static_cast<size_t>(tested)], points[static_cast<size_t>(tested + 1)], point.x, point.y))
                return i == n ? 0 : i;
    }
    return -1;
}

template <typename Coordinate>
void ShapeWVByFrame::GetExtent(Coordinate coordinate, float offset, float& smallest, float& largest) const
{
    smallest = 50000.0f;
    largest = -50000.0f;
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (const CVertexByFrame* v = m_Vertices.GetAt(i)) {
            smallest = std::min(smallest, coordinate(*v) + offset);
            largest = std::max(largest, coordinate(*v) + offset);
        }
    if (smallest == largest) {
        smallest -= 1.0f;
        largest += 1.0f;
    }
}

void ShapeWVByFrame::GetXExtent(float& smallest, float& largest) const
{
    GetExtent([](const CVertexByFrame& v) { return v.GetX(); }, m_X, smallest, largest);
}

void ShapeWVByFrame::GetYExtent(float& smallest, float& largest) const
{
    GetExtent([](const CVertexByFrame& v) { return v.GetY(); }, m_Y, smallest, largest);
}
