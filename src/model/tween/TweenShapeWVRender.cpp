// Drawing one frame of a morph into the frame surface or a mask.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/Mask.h"
#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShapeWV.h"
#include "model/vertex/OutlineBuffers.h"
#include "render/polygon/BitmapPolygon.h"
#include "render/polygon/GradientPolygon.h"
#include "render/polygon/MaskPolygon.h"
#include "render/polygon/Polygon.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentPolygon.h"
#include "render/stage/StageRenderers.h"
#include "render/surface/DibSurface.h"

namespace {

// Moves the points in place and leaves their restart flags alone, so the contours stay as they
// were. Being integer, the move is undone exactly by a second call with the offsets negated, which
// is how the shadow pass gets its outline back without a copy.
void Shift(PolygonPoint* p, int count, int dx, int dy)
{
    for (int i = 0; i < count; ++i)
        p[i].x += dx, p[i].y += dy;
}

}  // namespace

// Where a step's outline is emitted. Borderless frames are scan-converted
// at eight sub-pixels, bordered ones at whole pixels.
static EmitTransform StepTransform(const CTweenShape::EffectTransform& e, float s, IntPoint offset, int width)
{
    // The effect's matrix and shift are taken as they are, while the reference point is scaled and
    // rounded to a whole pixel before the factor applies. `s` must already include the effect's
    // zoom, as it does in both callers.
    EmitTransform tr;
    tr.scale = s;
    tr.a11 = e.sx, tr.a12 = e.k0, tr.a21 = e.k1, tr.a22 = e.sy;
    tr.ox = e.dx, tr.oy = e.dy;
    tr.px = PixelOf(e.refX * s), tr.py = PixelOf(e.refY * s);
    tr.qx = offset.x, tr.qy = offset.y;
    // Has to agree with the `shift` the callers work out from the same width: 8 goes with a shift
    // of 3, 1 with a shift of 0. If they differed, the outline would be read back at the wrong
    // size.
    tr.factor = width == 0 ? 8u : 1u;
    return tr;
}

// Finds the rows a frame can touch by emitting its outline, and keeps that outline for
// RenderFrame. On false, `top` and `bottom` are left unset and no outline is kept, so the caller
// must not read them.
bool CTweenShapeWV::FrameRows(IntPoint offset, float scale, int frame, long long& top, long long& bottom)
{
    // Dropped before the first early return, so that a failed call can't leave an earlier frame's
    // outline behind.
    m_KeptOutline.valid = false;
    // Masks fill the coverage buffer and filters spread past the outline.
    if (!m_pDefinition || m_pDefinition->IsMask() || m_pDefinition->GetFilterEffectV8Count() > 0)
        return false;
    const int width = GetBorderWidthAt(frame);
    const float t = GetProgress(frame);
    // The same outline as RenderFrame's.
    EffectTransform e;
    // Vertex positions are relative to the start translation, so the effects take that as their
    // reference point. RenderFrame must set it up the same way or the kept outline would never
    // match.
    e.refX = m_fStartX, e.refY = m_fStartY;
    ComputeEffectTransform(e, frame, false);
    const float s = scale * e.zoom;
    const int shift = width == 0 ? 3 : 0;
    const EmitTransform tr = StepTransform(e, s, offset, width);
    OutlinePoint* points = SharedOutline();
    int count = 0, openCount = 0;
    bool truncated = false;
    // A truncated outline isn't kept: RenderFrame then emits it again itself and gets to report
    // the truncation.
    if (!EmitOutline(frame, tr, points, count, openCount, truncated) || truncated || count <= 0)
        return false;
    m_KeptOutline.valid = true;
    m_KeptOutline.t = t;
    m_KeptOutline.transform = tr;
    m_KeptOutline.openCount = openCount;
    // Copied out because the points lie in a shared buffer that the next outline overwrites.
    m_KeptOutline.points.assign(points, points + count);
    long long low = points[0].y, high = points[0].y;
    for (int i = 1; i < count; ++i) {
        low = std::min<long long>(low, points[i].y);
        high = std::max<long long>(high, points[i].y);
    }
    // The border's pen either side, the shadow's offset and a row of
    // anti-aliasing.
    const long long shadow =
        m_pDefinition->HasShadow()
            ? std::llabs(static_cast<long long>(static_cast<float>(m_pDefinition->GetShadowOffsetY()) * s)) + 1
            : 0;
    // Added on both sides whichever way the shadow falls. With a width of 3, a shadow offset of -5
    // and `s` at 2, the shadow gives 10 + 1 = 11 and the reach is 6 + 4 + 11 = 21 rows.
    const long long reach = 2LL * width + 4 + shadow;
    // Back from sub-pixels to rows, rounding down. Borderless without a shadow, the reach is 4: a
    // low of -13 becomes -2 and a top of -6, a high of 21 becomes 2 and a bottom of 6. The reach
    // also covers the fraction the bottom loses.
    top = (low >> shift) - reach;
    bottom = (high >> shift) + reach;
    return true;
}

// Draws in a fixed order: the shadow of the fill, the fill itself, then the border over its edge.
// In mask mode only the coverage is filled, with no shadow and no border.
void CTweenShapeWV::RenderFrame(CDocumentHost* /*document*/, CDibSurface& surface, CMask* mask, int /*noMarkers*/,
                                int maskMode, IntPoint offset, float scale, int frame)
{
    if (!m_pDefinition)
        return;
    const bool isMask = m_pDefinition->IsMask();
    if (isMask && mask)
        mask->Clear();
    // Outside mask mode a mask shape paints nothing itself; it only leaves the mask cleared and
    // marked as unused.
    if (isMask && !maskMode) {
        if (mask)
            mask->m_bUsed = 0;
        return;
    }
    const int width = GetBorderWidthAt(frame);
    if (!m_bFilled && width == 0)
        return;
    const float t = GetProgress(frame);
    const uint32_t color = GetBodyColorAt(frame);
    const int bodyT = std::clamp(GetBodyTransparencyAt(frame), 0, 255);
    const int borderT = std::clamp(GetBorderTransparencyAt(frame), 0, 255);

    EffectTransform e;
    e.refX = m_fStartX, e.refY = m_fStartY;
    ComputeEffectTransform(e, frame, false);
    const float s = scale * e.zoom;
    const int factor = width == 0 ? 8 : 1;
    const int shift = width == 0 ? 3 : 0;
    const EmitTransform tr = StepTransform(e, s, offset, width);
    OutlinePoint* points = SharedOutline();
    int count = 0, openCount = 0;
    // Exact float comparison is enough here, since both sides come from the same calculations on
    // the same input. The transform includes the offset, so a call with another offset emits its
    // outline afresh.
    if (m_KeptOutline.valid && m_KeptOutline.t == t && m_KeptOutline.transform == tr) {
        // Copied: the shadow's border moves the points while it draws.
        count = static_cast<int>(m_KeptOutline.points.size());
        openCount = m_KeptOutline.openCount;
        std::copy(m_KeptOutline.points.begin(), m_KeptOutline.points.end(), points);
    } else {
        bool truncated = false;
        if (!EmitOutline(frame, tr, points, count, openCount, truncated))
            return;
        // The points that did fit are still drawn.
        if (truncated)
            TellTooManyPointsOnce(this);
    }

    // The fill works on its own copy, so shifting it for the shadow leaves `points` in place for
    // the border.
    PolygonPoint* ints = SharedPolygon();
    for (int i = 0; i < count; ++i)
        ints[i] = {points[i].x, points[i].y, points[i].restart};
    const PolygonPointList list{count, ints};
    const bool masked = IsMasked() && mask && mask->IsActive();
    const bool shadow = m_pDefinition->HasShadow() && !maskMode;
    // In outline units, cut towards zero: an offset of 5 at `s` 1.5 is 60 sub-pixels without a
    // border and 7 pixels with one.
    const int shadowDx = static_cast<int>(static_cast<float>(m_pDefinition->GetShadowOffsetX()) * s * factor);
    const int shadowDy = static_cast<int>(static_cast<float>(m_pDefinition->GetShadowOffsetY()) * s * factor);
    const int shadowT = std::clamp(m_pDefinition->GetShadowTransparency(), 0, 255);

    if (m_bFilled && count > 2) {
        if (shadow) {
            Shift(ints, count, shadowDx, shadowDy);
            CTransparentPolygon fill(&surface, mask, masked, 1, factor, shift, m_pDefinition->GetShadowColor(),
                                     shadowT, 0, 0);
            fill.Fill(list);
            Shift(ints, count, -shadowDx, -shadowDy);
        }
        // Only borderless outlines carry the sub-pixels that smoothing an edge needs.
        const int antiAlias = m_bSmoothing && width == 0 ? 1 : 0;
        // With five gradients, frame 7 uses index 4 and a negative frame index 0.
        CGradient* gradient = m_FrameGradients.empty()
                                  ? nullptr
                                  : m_FrameGradients[static_cast<size_t>(std::clamp(
                                                         frame, 0, static_cast<int>(m_FrameGradients.size()) - 1))]
                                        .get();
        CShapeBitmap* bitmap = FillsInLineColour() ? nullptr : m_pDefinition->GetFillBitmap();
        // The read comes first, as the failure flag and the size are only tested after it. A
        // bitmap that can't be used falls through to the gradient or the plain colour.
        if (bitmap && (!bitmap->ReadOnFirstUse(GetDocumentHost()) || bitmap->m_LoadFailed ||
                       bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0))
            bitmap = nullptr;
        if (maskMode && mask) {
            mask->m_bUsed = 1;
            CMaskPolygon fill(mask, factor, shift);
            fill.Fill(list);
        } else if (bitmap) {
            // The picture goes with the shape: its place and matrix are the
            // step's blend of the two key frames', as a key frame draws it,
            // and its origin zooms and turns about the shape's centre as the
            // outline's points do.
            EmitTransform at = tr;
            // The picture's origin is wanted in whole pixels; with the outline's factor of 8 it
            // would land eight times too far out.
            at.factor = 1;
            double fx = 0, fy = 0;
            at.Map(static_cast<float>(GetBitmapXAt(frame, false)) - m_fStartX,
                   static_cast<float>(GetBitmapYAt(frame, false)) - m_fStartY, fx, fy);
            // Rounds halves upwards on either side of zero: 10.5 gives 11 and -2.5 gives -2.
            const auto ox = static_cast<float>(std::floor(fx + 0.5));
            const auto oy = static_cast<float>(std::floor(fy + 0.5));
            CBitmapPolygon fill(&surface, mask, masked, antiAlias, factor, shift, bitmap, s, bodyT, 0, e.sx, e.sy,
                                e.k1, e.k0, static_cast<float>(GetBitmapScaleXAt(frame, false)),
                                static_cast<float>(GetBitmapScaleYAt(frame, false)),
                                static_cast<float>(GetBitmapSkew0At(frame, false)),
                                static_cast<float>(GetBitmapSkew1At(frame, false)), 0, 0, 0, 0, ox, oy);
            fill.Fill(list);
        } else if (gradient) {
            // The gradient maps a pixel's offset from the origin, so its box
            // is measured from the origin too, as a key frame's is.
            PixelRect box;
            GetFrameBoundsWithEffects(box, IntPoint{}, scale, frame);
            const auto ox = static_cast<float>(offset.x), oy = static_cast<float>(offset.y);
            // A turn goes into the fill's own terms.
            CGradient::Terms f = gradient->GetTerms();
            // The turn is already in these terms, which is why the fills below get the plain
            // matrix 1, 1, 0, 0 instead of the effect's.
            if (HasRotateEffect() || HasSpinningGroup())
                f = gradient->TermsTurnedBy(e.sx, e.sy, e.k0, e.k1);
            if (gradient->m_Linear) {
                CLinGradientPolygon fill(&surface, mask, masked, antiAlias, factor, shift, gradient, box.left, box.top,
                                         box.right, box.bottom, 0, 0, s, 1, 1, 0, 0, f.scaleX, f.scaleY, f.skew0,
                                         f.skew1, 0, 0, 0, 0, ox, oy);
                fill.Fill(list);
            } else {
                CRadGradientPolygon fill(&surface, mask, masked, antiAlias, factor, shift, gradient, box.left, box.top,
                                         box.right, box.bottom, 0, 0, s, 1, 1, 0, 0, f.scaleX, f.scaleY, f.skew0,
                                         f.skew1, 0, 0, 0, 0, ox, oy);
                fill.Fill(list);
            }
        } else if (bodyT == 0) {
            // A transparency of 0 is opaque, so nothing needs blending.
            CSolidColorPolygon fill(&surface, mask, masked, antiAlias, factor, shift, color);
            fill.Fill(list);
        } else {
            CTransparentPolygon fill(&surface, mask, masked, antiAlias, factor, shift, color, bodyT, 0, 0);
            fill.Fill(list);
        }
    }

    if (width <= 0 || maskMode)
        return;
    const int closed = m_pDefinition->m_Closed != 0 ? 1 : 0;
    CRenderBorders(&surface, mask, masked ? 1 : 0, m_bSmoothing, closed, m_bFilled, openCount, count, points, color,
                   GetBorderColorAt(frame), width, borderT)
        .Render();
    // A filled shape has already cast its shadow through the fill, so only an open or unfilled
    // outline needs one from its border. A border means a factor of 1, so the offsets are whole
    // pixels here, as `points` are.
    if (m_pDefinition->HasShadow() && !m_bFilled) {
        for (int i = 0; i < count; ++i)
            points[i].x += shadowDx, points[i].y += shadowDy;
        CRenderBorders(&surface, mask, masked ? 1 : 0, m_bSmoothing, closed, m_bFilled, openCount, count, points, color,
                       m_pDefinition->GetShadowColor(), width, shadowT)
            .Render();
        for (int i = 0; i < count; ++i)
            points[i].x -= shadowDx, points[i].y -= shadowDy;
    }
}
