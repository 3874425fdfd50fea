// Moving, stretching and turning the gradient or bitmap fill of a drawn
// shape. Each step starts from the twin, the record as the drag found it.
#include <cmath>

#include "model/MainFrameState.h"
#include "model/gradient/Gradient.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// The stretch factors of a drag that moved the edges by fractions a .. d of
// the width w and height h: the width stretches only when it changed by more
// than a pixel; the height does when the width did not or it did too.
void StretchFactors(float w, float h, float a, float b, float c, float d, float& kx, float& ky)
{
    // A factor is the new size over the old. With w = 100, a = 0 and b = 0.5, dx is 50 and kx
    // becomes 1.5; ky stays 1 if the height moved by a pixel or less. Callers must rule out a zero
    // w or h, since both are divisors.
    kx = ky = 1.0f;
    const float dx = w * b - w * a, dy = h * d - h * c;
    if (std::fabs(dx) > 1)
        kx = dx / w + 1;
    // When the width stands still, even a height change below one pixel counts: h = 100 and dy =
    // 0.5 give 1.005.
    if (std::fabs(dx) <= 1 || std::fabs(dy) > 1)
        ky = dy / h + 1;
}

bool VertexEditing()
{
    return GetMainFrameState().m_PointEditMode != 0;
}

// A fill drag reaches the selected shapes, or every shape while a command
// applies to the whole frame.
bool Reached(const ShapeByFrame& record)
{
    // The whole-frame setting replaces only the need for a selection; a record that is not
    // editable is still left out.
    return record.IsEditable() && (record.IsSelected() || GetMainFrameState().m_ApplyToUnselected);
}

}  // namespace

void NSidedByFrame::ScaleGradient(const ShapeByFrame& twin, const CDragValues& drag)
{
    const CGradient* g0 = twin.GetGradient();
    // Both records need a gradient, since this one is written from the twin's values.
    if (!m_pGradient || !g0 || !IsEditable() || !IsSelected())
        return;
    CRect box;
    // The size comes from the twin, so it stays the same throughout a drag while this record
    // changes.
    twin.GetBoundingRect(box, CPoint{}, 1.0f);
    const auto w = static_cast<float>(box.right - box.left), h = static_cast<float>(box.bottom - box.top);
    if (w == 0 || h == 0)
        return;
    const float a = drag[4], b = drag[5], c = drag[6], d = drag[7];
    // The centre is weighted as a fraction of the box: at 0 it follows edge a alone, at 1 edge b
    // alone. A centre of 0.25 with a = 0 and b = 0.4 goes to 0.25 + 0.1 = 0.35.
    m_pGradient->m_CenterX = g0->m_CenterX + g0->m_CenterX * b + (1 - g0->m_CenterX) * a;
    m_pGradient->m_CenterY = g0->m_CenterY + g0->m_CenterY * d + (1 - g0->m_CenterY) * c;
    float kx = 1, ky = 1;
    StretchFactors(w, h, a, b, c, d, kx, ky);
    m_pGradient->m_ScaleX = g0->m_ScaleX * kx;
    m_pGradient->m_ScaleY = g0->m_ScaleY * ky;
    // The skew terms take the factor of the other scale's axis by index: skew 0 goes with ky and
    // skew 1 with kx, as Bco and Bsi do for bitmaps.
    m_pGradient->m_RotateSkew0 = g0->m_RotateSkew0 * ky;
    m_pGradient->m_RotateSkew1 = g0->m_RotateSkew1 * kx;
}

void NSidedByFrame::ScaleBitmapFill(const ShapeByFrame& twin, const CDragValues& drag)
{
    if (!m_Shape || !m_Shape->HasFillBitmap() || !IsEditable() || !IsSelected())
        return;
    // The first four drag values are the edges themselves, the last four their movements as
    // fractions of the size.
    const float left = drag[0], right = drag[1], top = drag[2], bottom = drag[3];
    const float w = right - left, h = bottom - top;
    if (w == 0 || h == 0)
        return;
    const float a = drag[4], b = drag[5], c = drag[6], d = drag[7];
    const float x = twin.GetFillBitmapX(), y = twin.GetFillBitmapY();
    // Unlike a gradient's centre, the bitmap position is in the units of the edges. With edges 0
    // and 200, x = 50, a = 0 and b = 0.1, it moves by 5 to 55.
    SetFillBitmapX(x + (x - left) * b + (right - x) * a);
    SetFillBitmapY(y + (y - top) * d + (bottom - y) * c);
    float kx = 1, ky = 1;
    StretchFactors(w, h, a, b, c, d, kx, ky);
    SetBsx(twin.GetBsx() * kx);
    SetBsy(twin.GetBsy() * ky);
    SetBco(twin.GetBco() * ky);
    SetBsi(twin.GetBsi() * kx);
}

void NSidedByFrame::ReshapeGradient(const ShapeByFrame& twin, float /*left*/, float /*right*/, float /*top*/,
                                    float /*bottom*/, double sine, double cosine, float centreX, float centreY)
{
    const CGradient* g0 = twin.GetGradient();
    if (VertexEditing() || !m_pGradient || !g0 || !Reached(*this))
        return;
    // The centre arrives already worked out by the caller and is stored as it is, which is why the
    // four edges go unused.
    m_pGradient->m_CenterX = centreX;
    m_pGradient->m_CenterY = centreY;
    if (!m_pGradient->m_Linear)
        return;
    m_pGradient->m_ScaleX = static_cast<float>(g0->m_ScaleX * cosine + g0->m_RotateSkew0 * sine);
    m_pGradient->m_ScaleY = static_cast<float>(g0->m_ScaleY * cosine - g0->m_RotateSkew1 * sine);
    m_pGradient->m_RotateSkew0 = static_cast<float>(g0->m_RotateSkew0 * cosine - g0->m_ScaleX * sine);
    m_pGradient->m_RotateSkew1 = static_cast<float>(g0->m_RotateSkew1 * cosine + g0->m_ScaleY * sine);
}

void NSidedByFrame::RotateBitmapFill(const ShapeByFrame& twin, float left, float right, float top, float bottom,
                                     double sine, double cosine, float fx, float fy)
{
    if (VertexEditing() || !m_Shape || !m_Shape->HasFillBitmap() || !Reached(*this))
        return;
    // The pivot is given as fractions of the box: edges 0 and 200 with fx = 0.25 put it at x = 50.
    const double cx = left + (right - left) * fx, cy = top + (bottom - top) * fy;
    const double x = twin.GetFillBitmapX(), y = twin.GetFillBitmapY();
    // All four terms are read before any is written, because each result mixes two of them.
    const double a = twin.GetBsx(), b = twin.GetBco(), c = twin.GetBsi(), d = twin.GetBsy();
    // With the pivot at (50, 50), sine 1 and cosine 0, a bitmap at (70, 50) goes to (50, 30). An
    // unturned matrix of scales 1 and skews 0 becomes scales 0, Bco -1 and Bsi 1.
    SetFillBitmapX(static_cast<float>((x - cx) * cosine + (y - cy) * sine + cx));
    SetFillBitmapY(static_cast<float>((y - cy) * cosine - (x - cx) * sine + cy));
    SetBsx(static_cast<float>(a * cosine + b * sine));
    SetBsy(static_cast<float>(d * cosine - c * sine));
    SetBco(static_cast<float>(b * cosine - a * sine));
    SetBsi(static_cast<float>(c * cosine + d * sine));
}

void NSidedByFrame::ShiftBitmapFill(const ShapeByFrame& twin, float dx, float dy)
{
    if (VertexEditing() || !m_Shape || !m_Shape->HasFillBitmap() || !Reached(*this))
        return;
    // dx and dy are the whole distance from the twin's position, not the step since the last call.
    SetFillBitmapX(twin.GetFillBitmapX() + dx);
    SetFillBitmapY(twin.GetFillBitmapY() + dy);
}

void NSidedByFrame::StretchSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e,
                                    float f, float g, float h)
{
    // The base call comes before the checks, so it runs for shapes without a bitmap fill too.
    ShapeWVByFrame::StretchSelected(reference, a, b, c, d, e, f, g, h);
    if (!m_Shape || !m_Shape->HasFillBitmap() || !IsEditable() || !IsSelected())
        return;
    const float x = reference.GetFillBitmapX(), y = reference.GetFillBitmapY();
    // Here a to d are the edges and e to h their fractional movements. The position is set before
    // the size check below, so a box without width or height still moves the bitmap but does not
    // scale it.
    SetFillBitmapX(x + (x - a) * f + (b - x) * e);
    SetFillBitmapY(y + (y - c) * h + (d - y) * g);
    CRect box;
    reference.GetBoundingRect(box, CPoint{}, 1.0f);
    const auto w = static_cast<float>(box.right - box.left), hh = static_cast<float>(box.bottom - box.top);
    if (w == 0 || hh == 0)
        return;
    float kx = 1, ky = 1;
    StretchFactors(w, hh, e, f, g, h, kx, ky);
    SetBsx(reference.GetBsx() * kx);
    SetBsi(reference.GetBsi() * kx);
    SetBsy(reference.GetBsy() * ky);
    SetBco(reference.GetBco() * ky);
}

void NSidedByFrame::RotateSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float s,
                                   float k, float g, float h)
{
    ShapeWVByFrame::RotateSelected(reference, a, b, c, d, s, k, g, h);
    if (!IsEditable() || !IsSelected())
        return;
    // A bitmap fill takes precedence: its branch returns, and the gradient is then left untouched.
    if (m_Shape && m_Shape->HasFillBitmap()) {
        // g and h are fractions of the box. The bitmap needs the pivot in the units of the edges,
        // while the gradient further down stores the fractions directly.
        const float cx = a + (b - a) * g, cy = c + (d - c) * h;
        const float x = reference.GetFillBitmapX(), y = reference.GetFillBitmapY();
        const float xs = reference.GetBsx(), xk = reference.GetBco(), yk = reference.GetBsi(),
                    ys = reference.GetBsy();
        SetFillBitmapX(cx + (x - cx) * k + (y - cy) * s);
        SetFillBitmapY(cy + (y - cy) * k - (x - cx) * s);
        SetBsx(xs * k + xk * s);
        SetBsy(ys * k - yk * s);
        SetBco(xk * k - xs * s);
        SetBsi(yk * k + ys * s);
        return;
    }
    const CGradient* g0 = reference.GetGradient();
    if (!m_pGradient || !g0)
        return;
    m_pGradient->m_CenterX = g;
    m_pGradient->m_CenterY = h;
    if (m_pGradient->m_Linear)
        return;
    m_pGradient->m_ScaleX = g0->m_ScaleX * k + g0->m_RotateSkew0 * s;
    m_pGradient->m_ScaleY = g0->m_ScaleY * k - g0->m_RotateSkew1 * s;
    m_pGradient->m_RotateSkew0 = g0->m_RotateSkew0 * k - g0->m_ScaleX * s;
    m_pGradient->m_RotateSkew1 = g0->m_RotateSkew1 * k + g0->m_ScaleY * s;
}

// ---- Hooks of the N-sided kinds ----

void NSidedByFrame::RotateNSided(double sine, double cosine, float x, float y)
{
    // The last two arguments are the pivot minus its rotated self, which keeps the pivot in place.
    // For (10, 0) with sine 1 and cosine 0 they are 10 and -10: the pivot turns to (0, 10) and the
    // shift brings it back to (10, 0).
    const auto s = static_cast<float>(sine), c = static_cast<float>(cosine);
    // About (x, y): p' = (x, y) + R (p - (x, y)).
    TransformVertices(c, s, -s, c, x - c * x + s * y, y - s * x - c * y);
}

void NSidedByFrame::CopyGradientFrom(const ShapeByFrame& other)
{
    const CGradient* source = other.GetGradient();
    // Equal pointers mean there is nothing to copy, which also covers both being null.
    if (source == m_pGradient)
        return;
    // The clone is released from its smart pointer and handed over to SetGradient, so the two
    // records never share a gradient. A null source removes this record's gradient.
    SetGradient(source ? source->Clone().release() : nullptr);
}

void NSidedByFrame::CopyGradientTransform(const ShapeByFrame& other)
{
    const CGradient* source = other.GetGradient();
    // Only the placement is copied, so a gradient must exist on both sides; none is created or
    // removed.
    if (!m_pGradient || !source || source == m_pGradient)
        return;
    m_pGradient->m_CenterX = source->m_CenterX;
    m_pGradient->m_CenterY = source->m_CenterY;
    m_pGradient->m_ScaleX = source->m_ScaleX;
    m_pGradient->m_ScaleY = source->m_ScaleY;
    m_pGradient->m_RotateSkew0 = source->m_RotateSkew0;
    m_pGradient->m_RotateSkew1 = source->m_RotateSkew1;
}

void NSidedByFrame::MoveGradient(float dx, float dy)
{
    if (!m_pGradient)
        return;
    // Adds to the current centre, so repeated calls accumulate, unlike the drag steps that start
    // from the twin.
    m_pGradient->m_CenterX += dx;
    m_pGradient->m_CenterY += dy;
}

int NSidedByFrame::ApplyToSelectedSkeleton(const std::function<void(CSkeleton&)>& apply)
{
    // Returns 1 when `apply` was run and 0 otherwise, so results from several shapes can be added
    // up.
    if (!m_pSkeleton || !IsSelectedAndEditable())
        return 0;
    apply(*m_pSkeleton);
    return 1;
}
