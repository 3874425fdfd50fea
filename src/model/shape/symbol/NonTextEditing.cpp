// A drawn outline placed as a symbol: its points edited through the
// symbol's transform, and the symbol broken apart into a plain shape.
#include <cmath>
#include <memory>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// The seven effect lists a plain shape takes over as clones.
constexpr int kCopiedEffectLists = 7;

// True when some effect of those lists cannot be copied: the symbol then
// stays as it is rather than lose it.
bool HasUncopyableEffects(CShapeParent& d)
{
    // An effect can only show that it cannot be copied by returning null from Clone, so each one
    // is cloned on trial and the copy is dropped at once by the unique_ptr. Empty slots in a list
    // are skipped and do not count as uncopyable.
    for (int list = 0; list < kCopiedEffectLists; ++list)
        for (int i = 0; i < d.EffectList(list).GetSize(); ++i)
            if (const CEffect* effect = d.EffectList(list).GetAt(i)) {
                const std::unique_ptr<CEffect> copy(effect->Clone());
                if (!copy)
                    return true;
            }
    return false;
}

// Clones are appended to whatever the target lists already hold, in the same list and order. A
// null clone is passed over silently, which is why ConvertToPlainShape asks HasUncopyableEffects
// first.
void CloneEffects(CShapeParent& from, CShapeParent& to)
{
    for (int list = 0; list < kCopiedEffectLists; ++list)
        for (int i = 0; i < from.EffectList(list).GetSize(); ++i)
            if (const CEffect* effect = from.EffectList(list).GetAt(i))
                if (CEffect* copy = effect->Clone())
                    to.EffectList(list).AddRaw(copy);
}

// Plain differences of the edges: an empty rectangle gives 0, which the gradient code below has to
// expect as a divisor.
int Width(const PixelRect& r) { return r.right - r.left; }
int Height(const PixelRect& r) { return r.bottom - r.top; }

}  // namespace

// Builds a new definition in the current movie and returns a new placement on it, with the
// symbol's linear terms worked into the points. The symbol itself is not changed. The result is a
// raw pointer that nothing here keeps, so the caller takes it over; null means no conversion took
// place.
ShapeByFrame* CNonTextByFrame::ConvertToPlainShape() const
{
    const ShapeWVByFrame* outline = GetVectorOutline();
    CDocumentHost& host = GetDocumentHost();
    CZevMovie* movie = host.GetCurrentMovie();
    // These tests come before the new definition is created, so a refusal here leaves the movie as
    // it was. The effect test stands last because it needs m_Shape and clones whole lists.
    if (!m_Shape || !outline || !movie || HasUncopyableEffects(*m_Shape))
        return nullptr;
    const CShapeParent* drawing = outline->GetShape();

    // The closed flag comes from the drawing's own definition, not from the symbol's; without one
    // the shape counts as closed.
    auto* definition = new NSidedShape(host.MakeUniqueShapeName("S"), drawing ? drawing->m_Closed : 1);
    definition->AssignTopLevel(*movie);
    movie->AddShapeParent(definition);
    // Mask, shadow and effects are properties of the symbol, so they are read from m_Shape, while
    // the bitmap fill and the closed flag come from the drawing inside it.
    definition->SetIsMask(m_Shape->m_IsMask);
    definition->SetMaskDepth(m_Shape->GetMaskDepth());
    definition->SetShadow(m_Shape->HasShadow());
    definition->SetShadowOffsetX(m_Shape->GetShadowOffsetX());
    definition->SetShadowOffsetY(m_Shape->GetShadowOffsetY());
    definition->SetShadowColor(m_Shape->GetShadowColor());
    definition->SetShadowTransparency(m_Shape->GetShadowTransparency());
    CloneEffects(*m_Shape, *definition);
    // The drawing's bitmap fill goes with it, or the fill would be lost.
    if (drawing && drawing->GetFillBitmap())
        definition->SetFillBitmap(drawing->GetFillBitmap());

    // A copy of the drawing on the new definition, each vertex on a vertex
    // definition of its own, then as a plain drawn shape.
    ShapeWVByFrame* owned = outline->CloneForShape(definition);
    if (!owned)
        return nullptr;
    // The clone is only a stepping stone: its contents go into an NSidedByFrame and it is deleted,
    // so from here on all changes are made to `plain` and the symbol's drawing stays untouched.
    auto* plain = new NSidedByFrame;
    owned->CopyTo(*plain);
    delete owned;
    // Only the translation survives as a placement value. The four linear terms are multiplied
    // into the vertices below, which are relative to this translation and so must not have it
    // added again.
    plain->SetXTranslate(m_X);
    plain->SetYTranslate(m_Y);

    // Despite their names, cs and sn are just the cross terms: cs carries x into y, sn carries y
    // into x. With sx 2, sy 1, cs 0 and sn 0.5 the vertex (10, 4) becomes (2*10 + 0.5*4, 0*10 +
    // 1*4) = (22, 4).
    const float sx = m_fSx, sy = m_fSy, cs = m_fCos, sn = m_fSin;
    for (int i = 0; i < plain->GetVertexCount(); ++i) {
        CVertexByFrame* v = plain->GetVertexAt(i);
        if (!v)
            continue;
        // Both coordinates are read before either is written, because the new y still needs the
        // old x.
        const float x = v->GetX(), y = v->GetY();
        v->SetX(sx * x + sn * y);
        v->SetY(cs * x + sy * y);
        // Control points share the vertex's coordinate system and take the same terms; a vertex
        // without a curve has no control point worth moving.
        if (v->IsCurve()) {
            const float cx = v->GetControlX(), cy = v->GetControlY();
            v->SetControlX(sx * cx + sn * cy);
            v->SetControlY(cs * cx + sy * cy);
        }
    }

    // A bitmap fill has its own matrix, so turning the points alone would leave the picture
    // behind. The product applies the fill's terms first and the symbol's second. A fill with
    // terms 1, 1, 0, 0 ends up with exactly the symbol's own four terms.
    if (definition->GetFillBitmap()) {
        // The old terms are taken from the outline, not from `plain`, so the setters below can run
        // in any order without spoiling a later product.
        const float a = outline->GetBsx(), d = outline->GetBsy(), b = outline->GetBco(), c = outline->GetBsi();
        plain->SetBsx(a * sx + b * sn);
        plain->SetBsy(d * sy + c * cs);
        plain->SetBco(b * sy + a * cs);
        plain->SetBsi(c * sx + d * sn);
        // Unlike the vertices, the fill's position includes the shape's translation, so that is
        // added after the linear terms.
        const float X = outline->GetFillBitmapX(), Y = outline->GetFillBitmapY();
        plain->SetFillBitmapX(sx * X + sn * Y + plain->GetXTranslate());
        plain->SetFillBitmapY(cs * X + sy * Y + plain->GetYTranslate());
    } else if (CGradient* g = plain->GetGradient()) {
        // The gradient keeps its terms where the angle or the ratio of the
        // sizes cannot be had.
        const double det = static_cast<double>(sx) * sy - static_cast<double>(cs) * sn;
        // The value 2.0 marks a flattened symbol whose determinant is zero: it lies outside the
        // range of the arcsine, so the test below skips the gradient and no division by zero
        // happens. With sx and sy 1, cs 0 and sn 0.5 the determinant is 1 and the sine 0.5, an
        // angle of 30 degrees.
        const double sine = det != 0.0 ? std::fabs(static_cast<double>(sn)) / det : 2.0;
        if (sine >= -1.0 && sine <= 1.0) {
            const double angle = std::asin(sine);
            // Both boxes are taken at origin 0 and zoom 1, so they are in the shapes' own units.
            // The second one is only right once the vertex loop above has finished.
            const PixelRect before = outline->GetBoundingRect(IntPoint{}, 1.0f);
            const PixelRect after = plain->GetBoundingRect(IntPoint{}, 1.0f);
            const double denominator = Width(after) * std::cos(angle) + Height(after) * std::sin(angle);
            if (denominator != 0.0) {
                // The ratio of old to new size takes the growth back out of the gradient's terms.
                // For a symbol scaled by 2 both ways, with no cross terms, a box 100 wide becomes
                // 200 wide, so r is 0.5 and m_ScaleX becomes 0.5 * (g00 * 2), which is g00 again.
                const double r = (Width(before) * std::cos(angle) + Height(before) * std::sin(angle)) / denominator;
                // All four terms are saved first, since each new one mixes two old ones. The
                // products have the same order as those of the bitmap fill: gradient first, symbol
                // second.
                const double g00 = g->m_ScaleX, g11 = g->m_ScaleY, g10 = g->m_RotateSkew0, g01 = g->m_RotateSkew1;
                g->m_ScaleX = static_cast<float>(r * (g00 * sx + g10 * sn));
                g->m_ScaleY = static_cast<float>(r * (g11 * sy + g01 * cs));
                g->m_RotateSkew0 = static_cast<float>(r * (g10 * sy + g00 * cs));
                g->m_RotateSkew1 = static_cast<float>(r * (g01 * sx + g11 * sn));
            }
        }
    }
    return plain;
}

// ---- Points, through the drawing ----

void CNonTextByFrame::AddVertex(CVertexByFrame* vertex)
{
    // The drawing belongs to the definition and is shared by every instance, so an edit made
    // through one placement shows in all of them. GetVectorOutline gives null for a symbol without
    // a vector drawing, and the edit is then quietly dropped; the methods below follow the same
    // pattern.
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddVertex(vertex);
}

void CNonTextByFrame::AddCurveVertex(float x, float y, float cx, float cy, int restart)
{
    // The coordinates go on unchanged, so they must already be in the drawing's own units, not in
    // stage pixels.
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddCurveVertex(x, y, cx, cy, restart);
}

void CNonTextByFrame::AddLineVertex(float x, float y, int restart)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddLineVertex(x, y, restart);
}

void CNonTextByFrame::AddCurveVertexAtScreenF(float x, float y, float cx, float cy, IntPoint origin, float zoom,
                                              int restart)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddCurveVertexAtScreenF(x, y, cx, cy, origin, zoom, restart);
}

void CNonTextByFrame::AddLineVertexAtScreenF(float x, float y, IntPoint origin, float zoom, int restart)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddLineVertexAtScreenF(x, y, origin, zoom, restart);
}

void CNonTextByFrame::AddLineVertexAtScreen(IntPoint point, IntPoint origin, float zoom, int restart)
{
    // ToOutline has already taken off the origin and the symbol's position, so the drawing gets a
    // zero origin; passing the real one would subtract it twice. The zoom still goes along,
    // because the converted point remains in zoomed pixels.
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddLineVertexAtScreen(ToOutline(point, origin, zoom), IntPoint{}, zoom, restart);
}

void CNonTextByFrame::AddCurveVertexAtScreen(IntPoint point, IntPoint control, IntPoint origin, float zoom,
                                             int restart)
{
    // The point and its control are converted separately, each with the full inverse transform, so
    // the bend keeps its shape relative to the point.
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddCurveVertexAtScreen(ToOutline(point, origin, zoom), ToOutline(control, origin, zoom), IntPoint{}, zoom,
                                  restart);
}

void CNonTextByFrame::AddCurveVertexAtScreenFC(IntPoint point, float cx, float cy, IntPoint origin, float zoom,
                                               int restart)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddCurveVertexAtScreenFC(ToOutline(point, origin, zoom), cx, cy, IntPoint{}, zoom, restart);
}

void CNonTextByFrame::InsertVertexAt(int index, IntPoint click, IntPoint origin, float zoom)
{
    // The index counts in the drawing's own numbering, the same one HitTestOutline answers in, and
    // needs no conversion; only the click does.
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->InsertPointOnSegment(index, ToOutline(click, origin, zoom), IntPoint{}, zoom);
}

void CNonTextByFrame::AddEndCurveVertex(int atEnd, IntPoint click, IntPoint origin, float zoom)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddEndCurveVertex(atEnd, ToOutline(click, origin, zoom), IntPoint{}, zoom);
}

void CNonTextByFrame::InsertVertexForParent(CVertexParent* parent)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->AddVertexForParent(parent);
}

void CNonTextByFrame::SetVertexAt(int index, CVertexByFrame* vertex)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->SetVertexAt(index, vertex);
}

void CNonTextByFrame::DeleteVertexAt(int index)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->DeleteVertexAt(index);
}

void CNonTextByFrame::SetIndexMark(int mark)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->SetIndexMark(mark);
}

void CNonTextByFrame::SelectVertexAt(int index)
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->SelectVertexAt(index);
}

void CNonTextByFrame::DeleteAllVertices()
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->DeleteAllVertices();
}

void CNonTextByFrame::RemoveLastVertex()
{
    if (ShapeWVByFrame* o = GetVectorOutline())
        o->RemoveLastVertex();
}

// ---- Drag transforms, through the drawing ----

namespace {

// The drawing's own box, as left, right, top, bottom.
void DrawingBox(const ShapeByFrame& drawing, float& left, float& right, float& top, float& bottom)
{
    // Measured at origin 0 and zoom 1, so the result is in the drawing's own units. The values go
    // out as left, right, top, bottom, which is not the order of the CRect fields.
    CRect box;
    drawing.GetBoundingRect(box, CPoint{}, 1.0f);
    left = static_cast<float>(box.left);
    right = static_cast<float>(box.right);
    top = static_cast<float>(box.top);
    bottom = static_cast<float>(box.bottom);
}

// Replaces slots 0 to 3 of a set of drag values with the drawing's box and keeps the rest.
// `values` is taken by value, so the caller's set, which other shapes in the same drag may still
// use, is not changed.
template <class Values>
Values WithDrawingBox(const ShapeByFrame& start, Values values)
{
    DrawingBox(start, values[0], values[1], values[2], values[3]);
    return values;
}

}  // namespace

// Shared frame for the drag methods below: it checks that the symbol takes part, finds the drawing
// and the state it had when the drag began, and hands both to `work`. False means `work` was never
// called.
template <class Work>
bool CNonTextByFrame::RedirectToDrawing(Work&& work)
{
    // An unselected symbol takes part only while the main frame asks for unselected shapes too;
    // one that cannot be edited never does.
    if (!IsEditable() || (!IsSelected() && !GetMainFrameState().m_ApplyToUnselected))
        return false;
    // The start comes from the symbol holder's previous state. Transforming from there each time,
    // rather than from the current shape, keeps the successive steps of one drag from adding up.
    const CGlyphHolder* holder = GetSymbolHolder();
    const CModifiedGlyph* previous = holder ? holder->GetPreviousState() : nullptr;
    const ShapeByFrame* start = previous ? previous->GetShape() : nullptr;
    // Without the state the drag began from there is nothing to transform.
    if (!start)
        return false;
    ShapeByFrame* drawing = StyleTarget(true);
    if (!drawing)
        return false;
    const bool selected = IsSelected();
    // The drawing has a selection flag of its own, apart from the symbol's. It is set only while
    // the work runs and cleared after it, so the shared drawing is not left selected for the other
    // instances.
    if (selected)
        drawing->Select();
    work(*drawing, *start);
    if (selected)
        drawing->Deselect();
    return true;
}

void CNonTextByFrame::Slant(const ShapeByFrame&, const CDragValues& drag)
{
    // The start shape passed in describes the symbol, not its drawing, so it is ignored and the
    // holder's earlier drawing is used. The box in the drag values is swapped for the drawing's
    // own for the same reason.
    RedirectToDrawing([&](ShapeByFrame& d, const ShapeByFrame& s) { d.Slant(s, WithDrawingBox(s, drag)); });
}

void CNonTextByFrame::DeleteSelectedPoints(int& ok)
{
    // The selection is checked before StyleTarget is asked for the drawing, so a symbol with
    // nothing to delete never gets that far. `ok` then keeps the value the caller gave it.
    if (DrawingHasSelected(&CVertexByFrame::IsSelected))
        if (ShapeByFrame* drawing = StyleTarget(true))
            drawing->DeleteSelectedPoints(ok);
}

void CNonTextByFrame::DeleteSelectedControlPoints(int& ok)
{
    // Same order as for points, but asking for selected control points: a selected vertex alone
    // does not count here.
    if (DrawingHasSelected(&CVertexByFrame::IsControlSelected))
        if (ShapeByFrame* drawing = StyleTarget(true))
            drawing->DeleteSelectedControlPoints(ok);
}

bool CNonTextByFrame::DrawingHasSelected(bool (CVertexByFrame::*selected)() const) const
{
    // Only a drawing with selected points is asked about: after the first
    // instance deleted them, the others find none left.
    if (!IsEditable())
        return false;
    // GetVertexCount and GetVertexAt are forwarded to the drawing, so these are its vertices. The
    // member pointer picks which selection is meant, and a symbol without a drawing has a count of
    // 0 and answers false.
    for (int i = 0; i < GetVertexCount(); ++i)
        if (const CVertexByFrame* v = GetVertexAt(i); v && (v->*selected)())
            return true;
    return false;
}

int CNonTextByFrame::MoveSelectedPoints(const ShapeByFrame&, float dx, float dy)
{
    // Moving points changes the shared drawing, so nothing happens unless m_ChangeAllAnswer is
    // set.
    if (!IsEditable() || !GetMainFrameState().m_ChangeAllAnswer)
        return 0;
    CGlyphHolder* holder = GetSymbolHolder();
    const CModifiedGlyph* previous = holder ? holder->GetPreviousState() : nullptr;
    const ShapeByFrame* start = previous ? previous->GetShape() : nullptr;
    ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr;
    // Another instance moved the shared drawing already in this command.
    if (!start || !drawing || holder->m_PointMark || !ConfirmChangeAllInstances())
        return 0;
    // The mark sits on the holder, which the instances share, and is set before the move so that
    // the offset is applied once and not once per instance. While it stays set every further call
    // returns 0, so a new step depends on its being cleared first.
    holder->m_PointMark = 1;
    float localX = 0.0f, localY = 0.0f;
    // The stage offset is cut to whole units towards zero, then taken back through the symbol's
    // linear terms. With both scales 2 and no cross terms, a dx of 7.9 becomes 7 and moves the
    // drawing's points by 3.5.
    if (!BackThroughTerms(std::trunc(dx), std::trunc(dy), localX, localY))
        return 0;
    // A vector drawing also gets the symbol's position, which it cannot know by itself; other
    // drawings only get the local offset.
    if (auto* vector = dynamic_cast<ShapeWVByFrame*>(drawing))
        return vector->MoveSelectedPointsPlaced(*start, localX, localY, m_X, m_Y);
    return drawing->MoveSelectedPoints(*start, localX, localY);
}

// Solves the symbol's two linear equations for the drawing's coordinates. The translation is not
// handled, so positions must have m_X and m_Y taken off first, while offsets can go in directly.
// With m_fSx 2, m_fSy 1, m_fSin 0.5 and m_fCos 0, (22, 4) gives back (10, 4).
bool CNonTextByFrame::BackThroughTerms(double dx, double dy, float& localX, float& localY) const
{
    const double det = static_cast<double>(m_fSx) * m_fSy - static_cast<double>(m_fCos) * m_fSin;
    // A symbol flattened to a line or a point has no inverse. The outputs are left alone then, and
    // callers must heed the false.
    if (det == 0.0)
        return false;
    localX = static_cast<float>((m_fSy * dx - m_fSin * dy) / det);
    localY = static_cast<float>((m_fSx * dy - m_fCos * dx) / det);
    return true;
}

bool CNonTextByFrame::GetSelectedPointPosition(int& found, float& x, float& y) const
{
    // `found` may already be set by an earlier shape. Comparing it before and after the base call
    // shows whether x and y came from this symbol; another shape's point must not be put through
    // these terms.
    const int before = found;
    if (!ShapeByFrame::GetSelectedPointPosition(found, x, y))
        return false;
    if (found && !before) {
        // The base answer is the untransformed point plus the symbol's position, so the position
        // comes off, the terms are applied, and it goes back on. At position (100, 50) with the
        // terms 2, 1, 0.5, 0 from above, (110, 54) becomes (122, 54).
        const float lx = x - m_X, ly = y - m_Y;
        x = m_X + m_fSx * lx + m_fSin * ly;
        y = m_Y + m_fCos * lx + m_fSy * ly;
    }
    return true;
}

int CNonTextByFrame::MoveSelectedPointTo(float x, float y)
{
    // Either a selected point or a selected control point is enough; the drawing itself decides
    // which one moves.
    if (!DrawingHasSelected(&CVertexByFrame::IsSelected) && !DrawingHasSelected(&CVertexByFrame::IsControlSelected))
        return 0;
    float localX = 0.0f, localY = 0.0f;
    // StyleTarget is only asked when the position could be converted, so a flattened symbol leaves
    // the drawing alone.
    ShapeByFrame* drawing = BackThroughTerms(x - m_X, y - m_Y, localX, localY) ? StyleTarget(false) : nullptr;
    if (!drawing)
        return 0;
    // The drawing expects a target that includes its own translation. With the symbol at (100,
    // 50), the target (122, 54) is local (10, 4); a drawing translated by (3, 3) is asked for (13,
    // 7).
    return drawing->MoveSelectedPointTo(localX + drawing->GetXTranslate(), localY + drawing->GetYTranslate());
}

void CNonTextByFrame::ScaleGradient(const ShapeByFrame&, const CDragValues& drag)
{
    // The gradient gets the drag values as they come, including the box in the first slots; only
    // the start shape is exchanged.
    RedirectToDrawing([&](ShapeByFrame& d, const ShapeByFrame& s) { d.ScaleGradient(s, drag); });
}

void CNonTextByFrame::ScaleBitmapFill(const ShapeByFrame&, const CDragValues& drag)
{
    // Here the first four slots are replaced, as the bitmap fill is scaled against the drawing's
    // box.
    RedirectToDrawing([&](ShapeByFrame& d, const ShapeByFrame& s) { d.ScaleBitmapFill(s, WithDrawingBox(s, drag)); });
}

void CNonTextByFrame::ReshapeGradient(const ShapeByFrame&, float left, float right, float top, float bottom,
    double sine, double cosine, float relX, float relY)
{
    RedirectToDrawing([&](ShapeByFrame& d, const ShapeByFrame& s) {
        d.ReshapeGradient(s, left, right, top, bottom, sine, cosine, relX, relY);
    });
}

void CNonTextByFrame::RotateBitmapFill(const ShapeByFrame&, float, float, float, float, double sine, double cosine,
    float relX, float relY)
{
    RedirectToDrawing([&](ShapeByFrame& d, const ShapeByFrame& s) {
        float l = 0, r = 0, t = 0, b = 0;
        // The four box values passed in are ignored and measured again on the drawing's start
        // state, in the order left, right, top, bottom that RotateBitmapFill takes.
        DrawingBox(s, l, r, t, b);
        d.RotateBitmapFill(s, l, r, t, b, sine, cosine, relX, relY);
    });
}

void CNonTextByFrame::ShiftBitmapFill(const ShapeByFrame&, float dx, float dy)
{
    RedirectToDrawing([&](ShapeByFrame& d, const ShapeByFrame& s) { d.ShiftBitmapFill(s, dx, dy); });
}

int CNonTextByFrame::Perspective(const ShapeByFrame&, const CPerspectiveValues& drag)
{
    // The answer stays 0 when the redirect is refused, since the lambda is then never run; that is
    // why the bool from RedirectToDrawing can be dropped.
    int answer = 0;
    RedirectToDrawing(
        [&](ShapeByFrame& d, const ShapeByFrame& s) { answer = d.Perspective(s, WithDrawingBox(s, drag)); });
    return answer;
}
