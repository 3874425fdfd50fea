// Drawn shapes on the stage: the tapered band of an open outline, the bones
// laid over the shape, the footprint of the outline, the point markers and
// the movie overview's row.
#include <algorithm>
#include <cmath>

#include "common/Mask.h"
#include "common/Notices.h"
#include "model/ModelStrings.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/shape/vector/TaperedBand.h"
#include "model/vertex/OutlineBuffers.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "render/polygon/ShapeFootPrint.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/stage/StageRenderers.h"
#include "render/surface/DibSurface.h"

namespace {

struct Point2 {
    double x = 0, y = 0;
};

// Positions are widened to double here, so the band's geometry is computed in double and goes back
// to float only when an entry is created.
Point2 PositionOf(const CVertexByFrame& v) { return {v.GetX(), v.GetY()}; }
Point2 ControlOf(const CVertexByFrame& v) { return {v.GetControlX(), v.GetControlY()}; }

bool IsCurveDefinition(const CVertexParent* parent) { return parent && parent->IsCurve(); }

// The precision of the band by zoom alone: sub-pixel factor, shift, curve
// depth.
void BandPrecision(float s, int& factor, int& shift, int& depth)
{
    // The tests run from the largest zoom down, so the first match wins. The factor is always 1 <<
    // shift, and the two must change together. For example, s = 2.5 gives factor 4, shift 2 and
    // depth 4.
    if (s >= 4.0f)
        factor = 1, shift = 0, depth = s > 10.0f ? 1 : 2;
    else if (s >= 3.0f)
        factor = 2, shift = 1, depth = 3;
    else if (s >= 2.0f)
        factor = 4, shift = 2, depth = 4;
    else
        factor = 8, shift = 3, depth = 4;
}

}  // namespace

// Half the band's width at position p along n vertices, where p may lie between two of them. Needs
// n of at least 2, as T is a divisor. Style 1 reaches the taper width in the middle, style 2 at
// the end, style 3 at the start. With widths 2 and 10 and n = 5, style 1 gives (2 + 8 * 4 / 4) / 2
// = 5 at p = 2, while style 2 gives 2 and style 3 gives 4 at p = 1.
double NSidedByFrame::TaperHalfWidth(double p, int n, double& last) const
{
    const double t1 = static_cast<unsigned>(m_BorderThickness);
    const double t2 = static_cast<unsigned>(m_nTaperWidth);
    const double T = n - 1;
    switch (GetTaperStyle()) {
    case 1: last = (t1 + (t2 - t1) * (T - p) * p / (T * 0.5 * 0.5 * T)) * 0.5; break;
    case 2: last = (t1 + (t2 - t1) * p / T) * 0.5; break;
    case 3: last = (t1 + (t2 - t1) * (T - p) / T) * 0.5; break;
    // Any other style leaves `last` alone, so the caller's previous value is returned.
    default: break;
    }
    return last;
}

// The taper applies only to open outlines without a fill; Draw uses this test to decide whether to
// add the band.
bool DrawsTaperedBand(const NSidedByFrame& outline)
{
    return outline.GetTaperStyle() != 0 && !outline.IsClosed() && !outline.HasFill();
}

// Builds the band as one contour of 2n entries: n along one side from the first vertex to the
// last, then n back along the other side. The result is empty for a closed outline, fewer than two
// vertices, no definition or a null vertex.
TaperedBand BuildTaperedBand(const NSidedByFrame& outline)
{
    TaperedBand band;
    const CTypedPtrArray<CVertexByFrame>& vertices = outline.m_Vertices;
    CShapeParent* const definition = outline.m_Shape;
    const int n = vertices.GetSize();
    if (outline.IsClosed() || n < 2 || !definition)
        return band;
    // Checking every vertex up front lets the lambdas below dereference them without a test of
    // their own.
    for (int i = 0; i < n; ++i)
        if (!vertices.GetAt(i))
            return band;
    auto P = [&](int i) { return PositionOf(*vertices.GetAt(i)); };
    auto C = [&](int i) { return ControlOf(*vertices.GetAt(i)); };
    // The index check matters because callers ask about i + 1, which can be one past the last
    // vertex.
    auto curve = [&](int i) { return i >= 0 && i < n && vertices.GetAt(i)->IsCurve(); };
    // Starting value for the half width. It stays 1 throughout, giving a band 2 wide, when the
    // taper style is none of the three known ones.
    double last = 1.0;
    // Q = p offset by h across the direction d0 -> d1.
    auto across = [](Point2 p, Point2 d0, Point2 d1, double h) {
        const double dx = d1.x - d0.x, dy = d1.y - d0.y;
        // The lower limit of 1 avoids a division by zero when both points coincide, and shortens
        // the offset for directions under one unit. For a direction (0, 0) to (10, 0) and h = 3,
        // the point moves by (0, -3).
        const double L = std::max(std::sqrt(dx * dx + dy * dy), 1.0);
        return Point2{p.x + h * dy / L, p.y - h * dx / L};
    };
    // Used for inner vertices only, so i - 1 and i + 1 are valid. Between two curves the line
    // joining their control points gives the direction; otherwise the line joining the
    // neighbouring vertices does.
    auto middleDirection = [&](int i, Point2& d0, Point2& d1) {
        if (curve(i) && curve(i + 1))
            d0 = C(i), d1 = C(i + 1);
        else
            d0 = P(i - 1), d1 = P(i + 1);
    };

    // First side, from the first vertex to the last.
    for (int i = 0; i < n; ++i) {
        const double h = outline.TaperHalfWidth(i, n, last);
        Point2 d0, d1;
        if (i == 0)
            d0 = P(0), d1 = curve(1) ? C(1) : P(1);
        else if (i == n - 1)
            d0 = curve(n - 1) ? C(n - 1) : P(n - 2), d1 = P(n - 1);
        else
            middleDirection(i, d0, d1);
        const Point2 q = across(P(i), d0, d1, h);
        CVertexParent* parent = vertices.GetAt(i)->GetParent();
        CVertexByFrame* entry = nullptr;
        if (IsCurveDefinition(parent)) {
            // No vertex before the first: the control point sits on the point.
            Point2 control = q;
            if (i > 0 && curve(i)) {
                const double ex = P(i).x - P(i - 1).x, ey = P(i).y - P(i - 1).y;
                const double m = std::sqrt(ex * ex + ey * ey);
                if (m >= 1) {
                    // The control point belongs to the middle of the segment, so its half width is
                    // taken at i - 0.5, and it is offset across the segment's chord. Chords under
                    // one unit skip this and keep the control on the point.
                    const double hc = outline.TaperHalfWidth(i - 0.5, n, last);
                    control = {C(i).x + hc * ey / m, C(i).y - hc * ex / m};
                }
            }
            entry = new CT1SplineVertexByFrame(parent, static_cast<float>(q.x), static_cast<float>(q.y),
                                               static_cast<float>(control.x), static_cast<float>(control.y));
        } else {
            entry = new CT1LineVertexByFrame(parent, static_cast<float>(q.x), static_cast<float>(q.y));
        }
        band.emplace_back(entry);
    }

    // Second side, back from the last vertex to the first. Each entry takes
    // the kind of the definition that shapes the forward segment ending at
    // the next vertex; the cap at the last vertex takes the first's.
    for (int j = 0; j < n; ++j) {
        const int i = n - 1 - j;
        // The negative half width puts this side opposite the first one. The direction still runs
        // forward along the outline, although the vertices are visited backwards.
        const double h = -outline.TaperHalfWidth(i, n, last);
        Point2 d0, d1;
        if (i == 0)
            d0 = P(0), d1 = curve(0) ? C(0) : P(1);
        else if (i == n - 1)
            d0 = curve(n - 1) ? C(n - 1) : P(n - 2), d1 = P(n - 1);
        else
            middleDirection(i, d0, d1);
        const Point2 q = across(P(i), d0, d1, h);
        CVertexParent* parent = definition->GetVertexParentAt(i + 1 == n ? 0 : i + 1);
        CVertexByFrame* entry = nullptr;
        if (IsCurveDefinition(parent)) {
            // No vertex after the last: the control point sits on the point.
            Point2 control = q;
            if (i + 1 < n) {
                const double fx = P(i + 1).x - P(i).x, fy = P(i + 1).y - P(i).y;
                const double m = std::sqrt(fx * fx + fy * fy);
                if (m >= 1) {
                    const double hc = -outline.TaperHalfWidth(i + 0.5, n, last);
                    // The definition can be a curve while the vertex is not; the middle of the
                    // segment then serves as its control point.
                    const Point2 b = curve(i + 1) ? C(i + 1) : Point2{(P(i).x + P(i + 1).x) / 2, (P(i).y + P(i + 1).y) / 2};
                    control = {b.x + hc * fy / m, b.y - hc * fx / m};
                }
            }
            entry = new CT2SplineVertexByFrame(parent, static_cast<float>(q.x), static_cast<float>(q.y),
                                               static_cast<float>(control.x), static_cast<float>(control.y));
        } else {
            entry = new CT2LineVertexByFrame(parent, static_cast<float>(q.x), static_cast<float>(q.y));
        }
        band.emplace_back(entry);
    }
    return band;
}

// Ownership passes from the band to m_OutlineVertices, and ClearOutlineVertices deletes the
// entries. New entries are appended to those already held, so replacing a band means clearing
// first.
void NSidedByFrame::BuildOutlineVertices()
{
    for (auto& entry : BuildTaperedBand(*this))
        m_OutlineVertices.Add(entry.release());
}

void NSidedByFrame::ClearOutlineVertices()
{
    for (int i = m_OutlineVertices.GetSize() - 1; i >= 0; --i)
        delete m_OutlineVertices.GetAt(i);
    m_OutlineVertices.RemoveAll();
}

// The base class draws first, then the bones go over the shape, and the band comes last.
void NSidedByFrame::Draw(const ShapeDrawRequest& request)
{
    ShapeWVByFrame::Draw(request);
    if (!request.surface || !m_Shape)
        return;
    if (m_pSkeleton) {
        // Bones are drawn from a changed copy of the request, with plain settings and no matrix,
        // fold or look of the shape. The band below still needs the original request.
        ShapeDrawRequest bones = request;
        bones.noMarkers = 0;
        bones.maskPass = 0;
        bones.antiAlias = 1;
        bones.outlineOnly = 0;
        bones.pointScale = 1.0f;
        bones.a = bones.d = 1.0f;
        bones.b = bones.c = 0.0f;
        bones.fillOffsetX = bones.fillOffsetY = 0.0f;
        bones.vertexOffsetX = bones.vertexOffsetY = 0.0f;
        bones.fold = 0;
        bones.look = nullptr;
        for (int i = 0; i < m_pSkeleton->GetBoneCount(); ++i)
            if (ShapeByFrame* bone = m_pSkeleton->GetBoneAt(i))
                bone->Draw(bones);
    }
    if (!DrawsTaperedBand(*this) || request.outlineOnly || !m_Shape->m_Visible)
        return;
    const TaperedBand band = BuildTaperedBand(*this);
    const int bandCount = static_cast<int>(band.size());
    if (bandCount == 0)
        return;

    EffectTransform e = ApplyEffectTransform(request);
    if (request.fold) {
        // Under a fold the translation joins the offset and is zeroed, so that px and py below
        // become 0 and it is not applied twice.
        e.offsetX += e.tx, e.offsetY += e.ty;
        e.tx = e.ty = 0.0f;
    }
    const float s = request.zoom * e.scale;
    int factor = 8, shift = 3, depth = 4;
    // The precision follows zoom times effect scale; pointScale enters only the transform's scale.
    BandPrecision(s, factor, shift, depth);
    const float L = request.a * e.scaleX + request.b * e.rotation2;
    const float M = request.c * e.scaleX + request.d * e.rotation1;
    const float N = request.d * e.scaleY + request.c * e.rotation1;
    const float O = request.b * e.scaleY + request.a * e.rotation2;
    EmitTransform t;
    t.depth = depth;
    t.scale = s * request.pointScale;
    t.a11 = L, t.a12 = M, t.a21 = O, t.a22 = N;
    t.ox = e.offsetX, t.oy = e.offsetY;
    t.px = static_cast<double>(s) * e.tx, t.py = static_cast<double>(s) * e.ty;
    t.qx = request.origin.x, t.qy = request.origin.y;
    t.factor = static_cast<unsigned>(factor);

    OutlinePointF* points = SharedFloatOutline();
    double sx = 0, sy = 0;
    const CVertexByFrame* first = band[0].get();
    t.Map(first->GetX(), first->GetY(), sx, sy);
    // The first entry is mapped here because each EmitPointsF call continues from the pen position
    // left by the one before.
    points[0] = {static_cast<float>(sx), static_cast<float>(sy), 0, 1};
    int count = 1;
    float penX = points[0].x, penY = points[0].y;
    // The loop runs one step past the last entry and wraps to entry 0, which closes the contour.
    // At the point limit it stops early, and the points gathered so far are still drawn.
    for (int k = 1; k <= bandCount; ++k) {
        if (count >= kOutlinePointLimit) {
            TellTooManyPointsOnce(GetShape());
            break;
        }
        band[static_cast<size_t>(k == bandCount ? 0 : k)]->EmitPointsF(penX, penY, t, points, count);
    }

    PolygonPoint* ints = PlaceOutline(points, count, factor, request);
    if (!ints)
        return;
    CDibSurface& surface = *request.surface;
    // Masking needs a request for it, from the shape or from underMask, as well as a mask that is
    // present and active.
    const bool masked = (DrawnMasked(request) || request.underMask) && request.mask && request.mask->IsActive();
    // Opaque in the border colour: neither the border transparency nor the
    // fade applies to the band.
    CSolidColorPolygon fill(&surface, request.mask, masked, 1, factor, shift, DrawnBorderColor(request));
    fill.Fill({count, ints});
}

void NSidedByFrame::DrawFootprint(CShapeFootPrint& grid, CPoint origin)
{
    const int n = m_Vertices.GetSize();
    // The first vertex must exist because the pen starts there; later null vertices are simply
    // passed over.
    if (!m_Shape || !m_Shape->m_Visible || n == 0 || !m_Vertices.GetAt(0))
        return;
    EmitTransform t;
    t.depth = 3;
    t.ox = m_X, t.oy = m_Y;
    t.qx = origin.x, t.qy = origin.y;
    OutlinePoint* points = SharedOutline();
    IntPoint pen = t.MapRounded(m_Vertices.GetAt(0)->GetX(), m_Vertices.GetAt(0)->GetY());
    points[0] = {pen.x, pen.y, 0, 1};
    int count = 1;
    bool warned = false;
    for (int j = 1; j <= n; ++j) {
        if (count >= kOutlinePointLimit) {
            if (!warned)
                TellTooManyPoints();
            warned = true;
            break;
        }
        // Index n wraps to vertex 0, so the footprint is closed even when the outline is open.
        if (const CVertexByFrame* v = m_Vertices.GetAt(j == n ? 0 : j))
            v->EmitPoints(pen, t, points, count);
    }
    int minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    // Only outlines of three or more points whose box touches the grid are rendered. With a grid
    // 100 wide, an outline from x = -20 to -1 is skipped, while one reaching 0 is kept.
    if (minX < grid.GetWidth() && maxX >= 0 && minY < grid.GetHeight() && maxY >= 0 && count > 2)
        CRenderFootPrint(&grid, count, points).Render();
}

void NSidedByFrame::DrawPointMarkers(CDibSurface& surface, IntPoint origin, float zoom) const
{
    if (m_Vertices.GetSize() == 0)
        return;
    surface.SetPenWidth(1);
    // The shape's origin and each vertex are scaled and cut to whole pixels separately, then
    // added. With m_X = 10.6, zoom 2, a vertex at 3.4 and origin 100, the marker's centre is 21 +
    // 6 + 100 = 127 and its square starts at 125.
    const int ox = static_cast<int>(m_X * zoom), oy = static_cast<int>(m_Y * zoom);
    auto mark = [&](int px, int py) { surface.FillRect(px + ox - 2, py + oy - 2, 4, 4, 193, 193, 193); };
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        const CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        mark(static_cast<int>(v->GetX() * zoom) + origin.x, static_cast<int>(v->GetY() * zoom) + origin.y);
        // Curve vertices get a second marker at their control point.
        if (v->IsCurve())
            mark(v->GetControlStageX(origin, zoom), v->GetControlStageY(origin, zoom));
    }
}
