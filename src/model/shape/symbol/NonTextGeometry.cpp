// A drawn outline placed as a symbol: hit tests, bounds, drawing and SVG
// through the outline, after the symbol's own transform.
#include <cmath>
#include <ostream>

#include "model/holder/GlyphHolder.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Numbers.h"
#include "render/surface/DibSurface.h"
#include "common/Mask.h"

namespace {

// The comparison is exact, so a scale only a hair off 1 counts as a transform. The position is
// left out on purpose: WriteSvg adds it in both of its branches.
bool IsIdentity(const CSymbolByFrame& s)
{
    return s.m_fSx == 1.0f && s.m_fSy == 1.0f && s.m_fCos == 0.0f && s.m_fSin == 0.0f;
}

// A rectangle without width or height still covers one pixel.
void WidenEmpty(PixelRect& rect)
{
    // Only equal edges are widened, so a rectangle with swapped edges stays as it is.
    if (rect.right == rect.left)
        ++rect.right;
    if (rect.bottom == rect.top)
        ++rect.bottom;
}

}  // namespace

// Null covers two cases: the symbol has no outline, or the outline is not a vector drawing. The
// pointer is not const although the method is, because the drawing belongs to the definition and
// not to this placement.
ShapeWVByFrame* CNonTextByFrame::GetVectorOutline() const
{
    return dynamic_cast<ShapeWVByFrame*>(GetOutline());
}

bool CNonTextByFrame::IsClosed() const
{
    const ShapeByFrame* outline = GetOutline();
    // A missing drawing counts as closed, which is why this does not use FromOutline: that would
    // answer false.
    return outline ? outline->IsClosed() : true;
}

// The drawing's answer to `query`; a symbol without a drawing has none.
template <class Answer>
Answer CNonTextByFrame::FromOutline(Answer (ShapeByFrame::*query)() const) const
{
    const ShapeByFrame* outline = GetOutline();
    // Answer{} is 0 for the numeric queries and null for the gradient pointer, so callers need no
    // separate test for a missing drawing.
    return outline ? (outline->*query)() : Answer{};
}

// With no drawing the count is 0, so loops over the vertices simply do not run.
int CNonTextByFrame::GetVertexCount() const { return FromOutline(&ShapeByFrame::GetVertexCount); }

CVertexByFrame* CNonTextByFrame::GetVertexAt(int index) const
{
    // FromOutline takes only queries without arguments, so the index lookup repeats its null check
    // by hand.
    const ShapeByFrame* outline = GetOutline();
    return outline ? outline->GetVertexAt(index) : nullptr;
}

uint32_t CNonTextByFrame::GetOutlineColor() const { return FromOutline(&ShapeByFrame::GetOutlineColor); }
int CNonTextByFrame::GetOutlineThickness() const { return FromOutline(&ShapeByFrame::GetOutlineThickness); }
int CNonTextByFrame::GetBos() const { return FromOutline(&ShapeByFrame::GetBos); }
int CNonTextByFrame::GetOutlineTransparency() const { return FromOutline(&ShapeByFrame::GetOutlineTransparency); }
CGradient* CNonTextByFrame::GetGradient() const { return FromOutline(&ShapeByFrame::GetGradient); }

// Turns a stage pixel into a pixel relative to the drawing, still multiplied by zoom, so callers
// go on with a zero origin and the same zoom. At zoom 2, origin (10, 10) and position (100, 50),
// the pixel (254, 118) leaves (44, 8). The terms 2, 1, 0.5, 0 used for the points then lead back
// to (20, 8), which is the vertex (10, 4) at zoom 2.
IntPoint CNonTextByFrame::ToOutline(IntPoint point, IntPoint origin, float zoom) const
{
    // The symbol's pixel position is cut to an integer as a whole before it is subtracted, so the
    // same stage position always gives the same offset.
    int x = point.x - static_cast<int>(m_X * zoom + static_cast<float>(origin.x));
    int y = point.y - static_cast<int>(m_Y * zoom + static_cast<float>(origin.y));
    InverseTransformPoint(x, y);
    return {x, y};
}

bool CNonTextByFrame::ContainsPoint(IntPoint point, IntPoint origin, float zoom) const
{
    // An unfilled symbol is only hit on its line, as its inside is empty. The comparison with -1
    // matters, because segment 0 is a valid hit.
    if (!m_HasFill)
        return HitTestOutline(point, origin, zoom) != -1;
    const ShapeWVByFrame* outline = GetVectorOutline();
    return outline && outline->ContainsPoint(ToOutline(point, origin, zoom), IntPoint{}, zoom);
}

int CNonTextByFrame::HitTestVertex(IntPoint point, IntPoint origin, float zoom) const
{
    const ShapeWVByFrame* outline = GetVectorOutline();
    // The answer is an index into the drawing's vertices, valid for GetVertexAt here too; -1
    // stands for no hit as well as for no vector drawing.
    return outline ? outline->FindVertexAt(ToOutline(point, origin, zoom), IntPoint{}, zoom) : -1;
}

int CNonTextByFrame::HitTestControlPoint(IntPoint point, IntPoint origin, float zoom) const
{
    const ShapeWVByFrame* outline = GetVectorOutline();
    return outline ? outline->FindControlPointAt(ToOutline(point, origin, zoom), IntPoint{}, zoom) : -1;
}

int CNonTextByFrame::HitTestOutline(IntPoint point, IntPoint origin, float zoom) const
{
    const ShapeWVByFrame* outline = GetVectorOutline();
    // Gives the number of the segment that was hit, or -1. ContainsPoint relies on that -1 for
    // unfilled symbols.
    return outline ? outline->FindSegmentAt(ToOutline(point, origin, zoom), IntPoint{}, zoom) : -1;
}

template <class Measure>
bool CNonTextByFrame::MeasureMoved(PixelRect& rect, const CPlacementMatrix& outer, float dx, float dy,
                                   int addTranslation, Measure measure) const
{
    // An empty drawing has no box. False leaves `rect` as the caller had it, so the result must be
    // tested before the rectangle is used.
    ShapeWVByFrame* outline = GetVectorOutline();
    if (!outline || outline->GetVertexCount() == 0)
        return false;
    const CPlacementMatrix m = ComposeWith(outer);
    // Without addTranslation the symbol's position is used as it stands, and dx, dy and the
    // translation through `outer` are left out. With it, position plus offset is carried through
    // the outer terms: m_X 10, dx 5 and an outer scale of 2 give a tx of 30.
    float tx = m_X, ty = m_Y;
    if (addTranslation) {
        tx = (m_X + dx) * outer.m_Sx + (m_Y + dy) * outer.m_Sin;
        ty = (m_Y + dy) * outer.m_Sy + (m_X + dx) * outer.m_Cos;
    }
    // The drawing's own translation is added after the terms and is not turned by them; Draw and
    // WriteSvg place it in the same way, so box and picture agree.
    rect = measure(*outline, outline->GetXTranslate() + tx, outline->GetYTranslate() + ty, m);
    WidenEmpty(rect);
    return true;
}

bool CNonTextByFrame::GetBoundingRect(PixelRect& rect, IntPoint origin, float zoom, const CPlacementMatrix& outer,
                                      float dx, float dy, int addTranslation) const
{
    // The lambda only chooses how the outline is measured; the composed matrix and the place come
    // from MeasureMoved, so both kinds of box stay in step.
    return MeasureMoved(rect, outer, dx, dy, addTranslation,
                        [&](const ShapeWVByFrame& o, float x, float y, const CPlacementMatrix& m) {
                            return o.GetBoundingRectAt(x, y, origin, zoom, 1.0f, m.m_Sx, m.m_Sy, m.m_Cos, m.m_Sin);
                        });
}

bool CNonTextByFrame::GetBoundingRectF(PixelRect& rect, IntPoint origin, float zoom, const CPlacementMatrix& outer,
                                       float dx, float dy, int addTranslation) const
{
    return MeasureMoved(rect, outer, dx, dy, addTranslation,
                        [&](const ShapeWVByFrame& o, float x, float y, const CPlacementMatrix& m) {
                            return o.GetBoundingRectAt(x, y, origin, zoom, 1.0f, m.m_Sx, m.m_Sy, m.m_Cos, m.m_Sin, 0.0f,
                                                       0.0f, true);
                        });
}

void CNonTextByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    PixelRect r;
    // Measures the symbol without an outer placement or offset. If there is nothing to measure,
    // `rect` keeps its old value, so the caller should set it beforehand.
    if (!GetBoundingRect(r, IntPoint{origin.x, origin.y}, zoom, CPlacementMatrix{}, 0, 0, 0))
        return;
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CNonTextByFrame::GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin,
                                float zoom) const
{
    ShapeWVByFrame* outline = GetVectorOutline();
    // The four outputs are left untouched for a missing or empty drawing, and no return value
    // tells of it.
    if (!outline || outline->GetVertexCount() == 0)
        return;
    const CPlacementMatrix m = ComposeWith(CPlacementMatrix{});
    outline->GetBoundsAt(outline->GetXTranslate() + m_X, outline->GetYTranslate() + m_Y, left, top, right, bottom,
                         IntPoint{origin.x, origin.y}, zoom, 1.0f, m.m_Sx, m.m_Sy, m.m_Cos, m.m_Sin);
    // The counterpart of WidenEmpty in floats: a box with equal edges is made one unit wide or
    // high.
    if (right == left)
        right += 1.0f;
    if (bottom == top)
        bottom += 1.0f;
}

// Works out this instance's place, matrix and colours, then lets the shared outline draw itself
// with them, once for the shadow if there is one and once for the shape.
void CNonTextByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface || !m_Shape->m_Visible)
        return;
    CShapeParent& definition = *m_Shape;
    if (definition.IsMask() && request.mask) {
        // The mask is cleared before any later return, so a mask symbol with an empty drawing
        // leaves an empty mask and not the remains of the previous one.
        request.mask->Clear();
        if (definition.m_MaskShown && !request.maskPass)
            return;
    }
    ShapeWVByFrame* outline = GetVectorOutline();
    if (!outline || outline->GetVertexCount() == 0)
        return;

    EffectTransform e = ApplyEffectTransform(request);
    const float m00 = request.a, m11 = request.d, m10 = request.b, m01 = request.c;
    // The original request terms are kept in m00 to m01 for the folded case, while m is the full
    // matrix with the symbol and the effect worked in.
    const CPlacementMatrix m = DrawMatrix(request, e);
    float tx = e.tx, ty = e.ty;
    const float dx = request.vertexOffsetX, dy = request.vertexOffsetY;
    // Three ways to place the offset. A folded request carries the whole position through its own
    // matrix, the same sum MeasureMoved makes with addTranslation; the other two add a turned
    // offset to a position that is already final.
    if (request.fold) {
        tx = (e.tx + dx) * m00 + (e.ty + dy) * m01;
        ty = (e.ty + dy) * m11 + (e.tx + dx) * m10;
    } else if (e.offsetX != dx || e.offsetY != dy) {
        // A turning effect stands the symbol at its centre: the way back to
        // the drawing's place turns with the effect alone, so the symbol
        // stays in its box and turns about its middle.
        const CPlacementMatrix g = EffectMatrix(request, e);
        // The outline's translation is added back unturned when look.x and look.y are set, so it
        // is subtracted here after being turned. With ox 10, offsetX -30, the rest 0 and a quarter
        // turn (Sx 0, Sin -1, Cos 1, Sy 0), wx is -20; tx changes by -10 and ty by -20, so the
        // drawing lands at (0, -20) from the symbol's place.
        const float ox = outline->GetXTranslate(), oy = outline->GetYTranslate();
        const float wx = e.offsetX + ox, wy = e.offsetY + oy;
        tx += g.m_Sx * wx + g.m_Sin * wy - ox;
        ty += g.m_Cos * wx + g.m_Sy * wy - oy;
    } else {
        // A tween turning the symbol about its pivot places its own point
        // there: the offset turns with the drawing.
        tx += m.m_Sx * dx + m.m_Sin * dy;
        ty += m.m_Cos * dx + m.m_Sy * dy;
    }
    // The body transparency belongs to the instance, the border's to the shared outline. A request
    // value overrides either one, and the kUnsetInt test lets a requested 0 count as a real value.
    int body = m_BodyTransparency, border = outline->m_BorderTransparency;
    if (request.bodyTransparency != ShapeDrawRequest::kUnsetInt)
        body = request.bodyTransparency;
    if (request.borderTransparency != ShapeDrawRequest::kUnsetInt)
        border = request.borderTransparency;

    // The copy goes down with everything already worked in: zoom times the effect scale and the
    // full matrix. The effect fields, fold and offsets are reset so that the outline does not
    // apply them a second time.
    ShapeDrawRequest pass = request;
    pass.zoom = request.zoom * e.scale;
    pass.a = m.m_Sx, pass.d = m.m_Sy, pass.b = m.m_Cos, pass.c = m.m_Sin;
    pass.effectScale = pass.effectScaleX = pass.effectScaleY = ShapeDrawRequest::kUnsetFloat;
    pass.effectRotation1 = pass.effectRotation2 = ShapeDrawRequest::kUnsetFloat;
    pass.effectCenterX = pass.effectCenterY = ShapeDrawRequest::kUnsetInt;
    pass.fold = 0;
    pass.vertexOffsetX = pass.vertexOffsetY = 0;
    // The outline must not draw a marker of its own; the symbol draws its one marker at the end.
    pass.noMarkers = 1;

    // The outline is the definition's, shared by every instance and frame:
    // this instance's place and colours go down as values.
    const bool glyph = outline->IsNonTextGlyph();
    OutlineLook look;
    look.borderColor = outline->m_BorderColor;
    look.borderThickness = outline->m_BorderThickness;
    // The shadow is drawn first so that the shape covers it, and left out of a mask pass, where it
    // would enlarge the mask.
    if (HasDropShadow() && !request.maskPass) {
        OutlineLook shadow = look;
        shadow.x = outline->GetXTranslate() + (tx + static_cast<float>(definition.GetShadowOffsetX()));
        shadow.y = outline->GetYTranslate() + (ty + static_cast<float>(definition.GetShadowOffsetY()));
        shadow.bodyColor = shadow.borderColor = definition.GetShadowColor();
        // For a filled drawing the shadow is the body alone; an unfilled one keeps the border,
        // since otherwise nothing of it would show.
        if (outline->m_HasFill)
            shadow.borderThickness = 0;
        // The shadow is one colour: no bitmap or gradient for this pass.
        shadow.plainFill = true;
        // `pass` is used for both drawings, so its transparencies and its look are set again
        // below. The look must be replaced in any case, as it points to a local that ends with
        // this block.
        pass.bodyTransparency = pass.borderTransparency = definition.GetShadowTransparency();
        pass.look = &shadow;
        outline->Draw(pass);
    }
    look.x = outline->GetXTranslate() + tx;
    look.y = outline->GetYTranslate() + ty;
    look.bodyColor = m_BodyColor;
    // The mask setting is passed on only to outlines that are glyphs of a non-text symbol; for
    // others the look keeps its default.
    if (glyph)
        look.masked = IsMasked() ? 1 : 0;
    pass.bodyTransparency = body;
    pass.borderTransparency = border;
    pass.look = &look;
    outline->Draw(pass);

    // The marker uses the request's origin and zoom, not those of `pass`, so an effect's scale
    // does not change it.
    if (!request.noMarkers)
        DrawEffectMarker(*request.surface, request.origin, request.zoom);
}

void CNonTextByFrame::DrawHandles(CDibSurface& surface, int noHandles, int showPoints, uint32_t color,
                                  uint32_t markerColor, IntPoint origin, float zoom) const
{
    if (!m_Shape || !m_Shape->m_Visible || (m_Shape->IsMask() && m_Shape->m_MaskShown))
        return;
    const ShapeWVByFrame* outline = GetVectorOutline();
    if (!outline || outline->GetVertexCount() == 0 || noHandles)
        return;
    // The symbol's place is cut to whole pixels once, before the vertices are added, so all
    // handles of a symbol share the same base and keep their distances.
    const double bx = static_cast<int>((outline->GetXTranslate() + m_X) * zoom);
    const double by = static_cast<int>((outline->GetYTranslate() + m_Y) * zoom);
    surface.SetPenWidth(1);
    const uint32_t pen = m_Shape->m_Locked ? render::MakeColorRef(102, 102, 102) : color;
    const uint32_t restart = render::MakeColorRef(102, 102, 204);
    const int h = GetHandleSize();
    const bool selected = IsSelected();
    // Points are shown as dots only when the caller asks for them and this symbol is in point
    // editing; a selected symbol shows its handles regardless.
    const bool pointsShown = showPoints && m_PointEditing;
    // Forward transform of a vertex, rounded by adding 0.5 before the cut. For a symbol at (100,
    // 50) with the terms 2, 1, 0.5, 0, zoom 2 and origin (10, 10), the vertex (10, 4) lands on
    // (254, 118), the pixel ToOutline leads back from.
    auto pixel = [&](double vx, double vy) {
        const double X = m_fSx * vx * zoom + m_fSin * vy * zoom + bx;
        const double Y = m_fCos * vx * zoom + m_fSy * vy * zoom + by;
        return IntPoint{static_cast<int>(origin.x + X + 0.5), static_cast<int>(origin.y + Y + 0.5)};
    };
    // Eight single pixels around a square five pixels wide, with gaps between them and the middle
    // left free, so the line below stays visible.
    auto marker = [&](IntPoint p) {
        const int dots[8][2] = {{-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}};
        for (const auto& d : dots)
            surface.SetPixelRGB(p.x + d[0], p.y + d[1], markerColor);
    };
    const int n = outline->GetVertexCount();
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = outline->GetVertexAt(i);
        if (!v)
            continue;
        const IntPoint p = pixel(v->GetX(), v->GetY());
        // A selected vertex gets its box even when neither the symbol is selected nor the points
        // are shown. The dots are what remains for unselected vertices in point editing.
        if (pointsShown || selected || v->IsSelected()) {
            if (selected || v->IsSelected()) {
                surface.BlendRect(p.x - h, p.y - h, 2 * h, 2 * h, GetHandleRed(), GetHandleGreen(), GetHandleBlue(),
                                  GetHandleAlpha());
                // A vertex that starts a new contour gets its own frame colour, which wins over
                // the grey of a locked shape.
                surface.SetPenColor(v->IsRestart() ? restart : pen);
                surface.DrawFrameRect(p.x - h, p.y - h, p.x + h, p.y + h);
            } else if (showPoints) {
                marker(p);
            }
        }
        // Control points need the symbol selected or the points shown; a single selected vertex
        // does not bring up its control point.
        if (!v->IsCurve() || !(pointsShown || selected))
            continue;
        // A control point bends the segment that leads to its vertex. The first vertex of an open,
        // unfilled outline has no such segment, so its control point would have nothing to steer.
        if (i == 0 && !outline->IsClosed() && !outline->m_HasFill)
            continue;
        const IntPoint c = pixel(v->GetControlX(), v->GetControlY());
        if (selected) {
            surface.SetPenColor(pen);
            surface.DrawFrameRect(c.x - h, c.y - h, c.x + h, c.y + h);
        } else if (showPoints) {
            marker(c);
        }
    }
}

// Returns 0 for an invalid symbol and 1 when there was nothing to write, so a skipped symbol does
// not count as a failure; otherwise the drawing's own result is passed on.
int CNonTextByFrame::WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const
{
    if (m_Valid != 1)
        return 0;
    if (!writeAll && !(IsSelected() && IsEditable()))
        return 1;
    const ShapeByFrame* outline = GetOutline();
    if (!outline)
        return 1;
    const int dx = offsetX + static_cast<int>(m_X), dy = offsetY + static_cast<int>(m_Y);
    // Without linear terms the position can be handed down as an offset and no group is needed.
    // The drawing is always told to write everything, because the selection was already checked on
    // the symbol.
    if (IsIdentity(*this))
        return outline->WriteSvg(out, 1, dx, dy);
    // The drawing's own place is not turned, only its points: the group puts
    // it back where the drawing would write it, then applies the terms.
    const int ownX = static_cast<int>(outline->GetXTranslate()), ownY = static_cast<int>(outline->GetYTranslate());
    // The format keeps six significant digits, so 0.123456789 is written as 0.123457.
    auto number = [](double v) { return platform::FormatC("%g", v); };
    // SVG takes the matrix by columns, so the x-to-y term m_fCos comes before the y-to-x term
    // m_fSin. The translation stands first in the list and is therefore applied last, after the
    // points have been turned.
    out << "<g transform=\"translate(" << dx + ownX << "," << dy + ownY << ") matrix(" << number(m_fSx) << " "
        << number(m_fCos) << " " << number(m_fSin) << " " << number(m_fSy) << " 0 0)\">\n";
    // The negative offset cancels the drawing's own translation inside the group. With dx 100 and
    // ownX 5 the group moves by 105 and the drawing writes its points at -5 + 5 = 0, so they turn
    // about the drawing's own place.
    const int result = outline->WriteSvg(out, 1, -ownX, -ownY);
    out << "</g>\n";
    return result;
}
