/*
 * Turns key-frame shapes and single steps of shape tweens into DefineShape3 tags. A define
 * function opens the tag, writes the id and the padded bounds, lets a body function write the fill
 * style, line style, index widths and outline in that order, then closes the tag. The outline is
 * first built in memory in twips, with a flag raised when a point lies too far out; a flagged
 * outline makes the writer fail and is left out. State passes between calls through the writer and
 * the m_ExportId fields: a bitmap's id is only read here, so it has to be set before a shape
 * filled with it is written.
 */
#include "export/swf/ShapeTags.h"

#include <algorithm>
#include <cmath>

#include "format/swf/SwfMessages.h"
#include "model/Geometry.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/shape/vector/TaperedBand.h"
#include "model/tween/TweenShape.h"
#include "model/tween/TweenShapeWV.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// 20.0 in 16.16 fixed point: a bitmap pixel is 20 twips.
constexpr double kTwentyFixed = 1310720.0;

// Cuts toward zero, so 127.5 gives 127 and -1.7 gives -1. The clamp comes first because converting
// a double outside int's range is undefined in C++.
int Trunc(double v) { return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)); }

// The farthest point a shape may reach, in twips: a SWF coordinate has 31
// bits, and the origin, padding and outline widening need room beside it.
constexpr double kFarthestTwips = 1 << 29;

// Twips of a point less the origin; a point beyond the farthest is marked
// (the shape is then refused) and held at the limit.
int TwipsLessOrigin(float v, int origin, bool& outOfRange)
{
    // Rounds to the nearest twip, halves upward: 1.03 pixels are 20.6 twips, plus 0.5 and floored
    // gives 21. The product is taken in double so that a large coordinate does not lose twips in
    // the multiplication.
    const double twips = std::floor(static_cast<double>(v) * 20.0 + 0.5);
    // The comparison is written negated so that NaN, which fails every comparison, also lands in
    // this branch. A point exactly at the limit still passes.
    if (!(std::fabs(twips) <= kFarthestTwips)) {
        outOfRange = true;
        return 0;
    }
    // The origin comes off after rounding, so a point lands on the same stage twip whichever
    // origin its shape is written against.
    return static_cast<int>(twips) - origin;
}

// Twips of a bounds edge in whole pixels, held within what a SWF rectangle holds.
int BoundsTwips(int pixels) { return Trunc(std::clamp(pixels * 20.0, -kFarthestTwips, kFarthestTwips)); }

// Twips of a bitmap fill's translation: the matrix places the picture's
// corner exactly where the stage draws it, in every version and timeline.
int TranslationTwips(double pixels) { return Trunc(std::floor(pixels * 20.0 + 0.5)); }

// The fill bitmap of a definition, when its image is there.
const CShapeBitmap* PresentFillBitmap(const CShapeParent* definition)
{
    // A null definition and a definition without a bitmap both end as null here, so callers need
    // one test before they fall back to a gradient or a plain colour.
    const CShapeBitmap* bitmap = definition ? definition->GetFillBitmap() : nullptr;
    if (!bitmap || bitmap->m_LoadFailed)
        return nullptr;
    return bitmap;
}

// The character id a fill refers to. A bitmap that shares another's image uses the id of that
// other bitmap, so its own m_ExportId is not consulted.
int BitmapCharacterId(const CShapeBitmap& bitmap)
{
    return (bitmap.m_SharedImage ? bitmap.m_SharedImage : &bitmap)->m_ExportId;
}

// Converts at most `count` bands, and never more than the gradient has. A position is scaled from
// 0..1 to the 0..255 ratio of a SWF gradient record: 0.5 becomes 127.
std::vector<SwfGradientRecord> GradientRecords(const CGradient& gradient, int count)
{
    std::vector<SwfGradientRecord> records;
    count = std::min(count, gradient.GetBandCount());
    for (int i = 0; i < count; ++i) {
        const CGradientBand* band = gradient.GetBand(i);
        records.push_back({Trunc(static_cast<double>(band->m_Position) * 255.0), band->m_Color, band->m_Transparency});
    }
    return records;
}

// The gradient square mapped onto bounds of W by H pixels at (left, top).
SwfMatrix GradientMatrix(float xx, float yy, float yx, float xy, float tx, float ty, float left, float top, float w,
                         float h, float ox, float oy, int x0, int y0)
{
    // SWF draws a gradient in a square 32768 twips wide, centred on zero, and matrix scales are
    // 16.16 fixed point. Covering w pixels takes w * 20 / 32768 * 65536 = 40 * w. For w = 100 and
    // xx = 1 that is 4000, and 4000 / 65536 * 32768 gives back 2000 twips, or 100 pixels.
    SwfMatrix m;
    m.ScaleX = Trunc(40.0 * xx * w);
    m.ScaleY = Trunc(40.0 * yy * h);
    m.RotateSkew0 = Trunc(40.0 * yx * w);
    m.RotateSkew1 = Trunc(40.0 * xy * h);
    // The translation places the middle of the square, since the square is centred on zero. With
    // left 10, w 100, tx 0.5 and no offset or origin the middle falls at 60 pixels, 1200 twips.
    m.TranslateX = Trunc((left + w * tx - ox) * 20.0f) - x0;
    m.TranslateY = Trunc((top + h * ty - oy) * 20.0f) - y0;
    return m;
}

// The shape's box in whole pixels, taken without an offset and at scale 1; the callers apply
// offset and origin themselves.
CRect FrameBounds(const ShapeByFrame& shape)
{
    CRect r;
    shape.GetBoundingRect(r, CPoint{0, 0}, 1.0f);
    return r;
}

// Pad of 20 twips, then the outline widening of an integer width.
// Sums in double, held to int: a bounds edge at the limit and an absurd
// outline width must not wrap.
void PadBounds(int& l, int& t, int& r, int& b, int outlineWidth)
{
    // Half the outline lies outside the path, hence 10 twips for each pixel of width: width 4
    // grows every side by 20 + 40 = 60. Width 1 is uneven, 40 at the top and left but 20 at the
    // bottom and right. Width 0 leaves the plain 20.
    double grow = 20, growTopLeft = 20;
    if (outlineWidth == 1)
        growTopLeft += 20;
    else if (outlineWidth > 1)
        grow = growTopLeft = 20.0 + Trunc(outlineWidth * 10.0);
    l = Trunc(l - growTopLeft), t = Trunc(t - growTopLeft);
    r = Trunc(r + grow), b = Trunc(b + grow);
}

// Writes the rectangle that precedes the styles in the tag. `widen` adds room for the line;
// without it only the fixed padding is added.
void WriteFrameShapeBounds(CExportSwf& writer, const ShapeByFrame& shape, const SwfShapeTransform& t, bool widen)
{
    const CRect box = FrameBounds(shape);
    int l = BoundsTwips(box.left), top = BoundsTwips(box.top), r = BoundsTwips(box.right), b = BoundsTwips(box.bottom);
    // A tapered band reaches half its widest width off the line.
    const int width = DrawnAsTaperedBand(shape) ? std::max(shape.GetOutlineThickness(), shape.GetT2())
                                                : shape.GetOutlineThickness();
    // Padding goes on before the offset is taken off, and the offset is turned into twips once for
    // both edges of an axis, so the rectangle keeps its size when it is moved.
    PadBounds(l, top, r, b, widen ? width : 0);
    const int ox = Trunc(t.ox * 20.0f), oy = Trunc(t.oy * 20.0f);
    writer.WriteRect(l - ox, top - oy, r - ox, b - oy);
}

// The tween's effect transform at a frame from a start position.
CTweenShape::EffectTransform TweenTransform(CTweenShape& tween, int frame, float refX, float refY)
{
    // The reference point is an input and has to be set before ComputeEffectTransform runs; the
    // outline passes the tween's start position, a bitmap fill half of its own position.
    CTweenShape::EffectTransform e;
    e.refX = refX;
    e.refY = refY;
    tween.ComputeEffectTransform(e, frame, false);
    return e;
}

// True when the tween has a rotate effect or a spinning group. It decides on extra room in the
// bounds and on whether a fill's matrix has to be combined with the tween's transform.
bool TweenTurns(const CTweenShape& tween) { return tween.HasRotateEffect() || tween.HasSpinningGroup(); }

// Bounds of one tween step less the origin, moved by the shadow offset in twips; a shape that is
// no shadow passes 0 for both.
void WriteTweenBounds(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0, bool widen, int shadowX,
                      int shadowY)
{
    PixelRect box;
    const bool scaled = tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, frame) != 0;
    int l = BoundsTwips(box.left) - x0, t = BoundsTwips(box.top) - y0, r = BoundsTwips(box.right) - x0,
        b = BoundsTwips(box.bottom) - y0;
    PadBounds(l, t, r, b, widen ? tween.GetBorderWidthAt(frame) : 0);
    l += shadowX, r += shadowX, t += shadowY, b += shadowY;
    // Two more pixels on every side when the step is scaled or turned. The box is in whole pixels
    // while the transformed points are rounded to twips, so the two need not meet exactly.
    if (scaled || TweenTurns(tween))
        l -= 40, t -= 40, r += 40, b += 40;
    writer.WriteRect(l, t, r, b);
}

}  // namespace

// The same mapping without a pixel offset, for callers that have bounds and an origin but no
// per-frame transform.
SwfMatrix GradientFillMatrix(const CGradient& gradient, float left, float top, float width, float height, int x0,
                             int y0)
{
    return GradientMatrix(gradient.m_ScaleX, gradient.m_ScaleY, gradient.m_RotateSkew0, gradient.m_RotateSkew1,
                          gradient.m_CenterX, gradient.m_CenterY, left, top, width, height, 0, 0, x0, y0);
}

// Collects the shape's vertices, passing over null entries, and hands them to VertexListOutline. A
// shape without vertices gives an empty outline with its flags at their defaults.
SwfOutline FrameShapeOutline(const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t)
{
    const int n = shape.GetVertexCount();
    std::vector<const CVertexByFrame*> vertices;
    for (int i = 0; i < n; ++i)
        if (const CVertexByFrame* v = shape.GetVertexAt(i))
            vertices.push_back(v);
    return VertexListOutline(shape, vertices, x0, y0, t);
}

SwfOutline VertexListOutline(const ShapeByFrame& shape, const std::vector<const CVertexByFrame*>& vertices, int x0,
                             int y0, const SwfShapeTransform& t)
{
    SwfOutline o;
    if (vertices.empty())
        return o;
    const int count = static_cast<int>(vertices.size());
    // Finds the vertex with the smallest y; the strict comparison keeps the first of several equal
    // ones. This vertex is an extreme point of the path, so its two neighbours are enough to tell
    // which way the path runs.
    int top = 0;
    for (int i = 1; i < count; ++i)
        if (vertices[i]->GetY() < vertices[top]->GetY())
            top = i;
    // Adding count before the remainder keeps the index from going negative: with 4 vertices and
    // top 0 the previous one is 3.
    const CVertexByFrame* prev = vertices[(top + count - 1) % count];
    const CVertexByFrame* next = vertices[(top + 1) % count];
    // With y growing downward, a path that leaves its topmost vertex to the right runs clockwise.
    // For (0,0), (10,0), (10,10), (0,10) the top is the first, next.x is 10 and prev.x is 0, so
    // StoredOrder is true. The vertices themselves are stored in list order either way.
    o.StoredOrder = next->GetX() > prev->GetX();
    const float tx = shape.GetXTranslate(), ty = shape.GetYTranslate();
    // Moves the point first, by the shape's translation less the offset, then applies the matrix,
    // so the matrix turns and scales about the offset point. One point out of range marks the
    // whole outline, and later points do not clear the mark.
    auto point = [&](float vx, float vy, int32_t& outX, int32_t& outY) {
        const float x = vx - t.ox + tx, y = vy - t.oy + ty;
        const float X = t.xx * x + t.xy * y;
        const float Y = t.yx * x + t.yy * y;
        outX = TwipsLessOrigin(X, x0, o.OutOfRange);
        outY = TwipsLessOrigin(Y, y0, o.OutOfRange);
    };
    for (const CVertexByFrame* v : vertices) {
        SwfOutlineVertex out;
        point(v->GetX(), v->GetY(), out.X, out.Y);
        out.Curve = v->IsCurve();
        if (out.Curve)
            point(v->GetControlX(), v->GetControlY(), out.ControlX, out.ControlY);
        out.Restart = v->IsRestart();
        // A single restart anywhere overrules the neighbour test above, which looks at one vertex
        // only and so cannot speak for several separate contours.
        if (out.Restart)
            o.StoredOrder = true;
        o.Vertices.push_back(out);
    }
    o.Closed = shape.IsClosed();
    o.Filled = shape.HasFill();
    o.Lined = shape.GetOutlineThickness() * 20 >= 1;
    return o;
}

bool DrawnAsTaperedBand(const ShapeByFrame& shape)
{
    // The cast gives null for a shape that is not an NSidedByFrame, so other kinds are never drawn
    // as bands.
    const auto* sided = dynamic_cast<const NSidedByFrame*>(&shape);
    return sided && DrawsTaperedBand(*sided);
}

SwfOutline TaperedBandOutline(const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t)
{
    const auto* sided = dynamic_cast<const NSidedByFrame*>(&shape);
    if (!sided)
        return {};
    // The band owns its vertices and the list below only borrows them, so it has to live until
    // VertexListOutline has copied the coordinates out.
    const TaperedBand band = BuildTaperedBand(*sided);
    std::vector<const CVertexByFrame*> vertices;
    for (const auto& v : band)
        vertices.push_back(v.get());
    SwfOutline o = VertexListOutline(shape, vertices, x0, y0, t);
    // VertexListOutline took these flags from the shape, which is an open line; the band built
    // around that line is a closed area with no stroke, so they are replaced.
    o.Closed = o.Filled = true;
    o.Lined = false;
    return o;
}

SwfOutline DrawnFrameOutline(const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t)
{
    return DrawnAsTaperedBand(shape) ? TaperedBandOutline(shape, x0, y0, t) : FrameShapeOutline(shape, x0, y0, t);
}

namespace {

// Whether a shape tween fills its outline at a frame: a key frame's own
// state draws no fill when it has none, though the tween blends one in.
// The state a tween's frame is a key frame of; none for an in-between.
const ShapeByFrame* KeyStateAt(const CTweenShape& tween, int frame)
{
    // Frame 0 is the start state and frame GetCount() + 1 the end state. With a count of 5, frames
    // 1 to 5 are in-betweens and frame 6 is the end.
    return frame == 0 ? tween.GetStartState() : frame == tween.GetCount() + 1 ? tween.GetEndState() : nullptr;
}

bool TweenFillsAt(const CTweenShape& tween, int frame)
{
    // An unfilled tween has no fill at any frame, not even at a key frame whose state has one. In
    // a filled tween the in-betweens always fill; only a ShapeWVByFrame key state that has no fill
    // and is no tapered band turns it off.
    if (!tween.m_bFilled)
        return false;
    const ShapeByFrame* state = KeyStateAt(tween, frame);
    return !state || !dynamic_cast<const ShapeWVByFrame*>(state) || state->HasFill() || DrawnAsTaperedBand(*state);
}

// A key frame's tapered band is opaque, whatever its line's transparency;
// the in-betweens blend the line's.
int TweenFillTransparencyAt(const CTweenShape& tween, int frame)
{
    const ShapeByFrame* state = KeyStateAt(tween, frame);
    return state && DrawnAsTaperedBand(*state) ? 0 : tween.GetBodyTransparencyAt(frame);
}

}  // namespace

// Builds the outline of one step from the tween's blended vertices, carrying each through the
// tween's effect transform before it is rounded to twips.
SwfOutline TweenShapeOutline(CTweenShape& tween, int frame, int x0, int y0)
{
    SwfOutline o;
    const int count = tween.GetTweenVertexCount();
    // A negative count would turn into an enormous size_t, so it is raised to zero before the
    // conversion.
    o.Vertices.reserve(static_cast<size_t>(std::max(count, 0)));
    const CTweenShape::EffectTransform e = TweenTransform(tween, frame, tween.m_fStartX, tween.m_fStartY);
    // The reference point is zoomed once here and added after the matrix, so that zooming a shape
    // also zooms its distance from the stage corner.
    const float k = e.zoom, px = e.refX * k, py = e.refY * k;
    // Without a turn, slant or shift the points are only scaled and moved.
    const bool plain = e.sx == 1.0f && e.sy == 1.0f && e.k0 == 0.0f && e.k1 == 0.0f && e.dx == 0.0f && e.dy == 0.0f;
    // Takes points relative to the reference point: shift, then slant and scale times the zoom,
    // then the zoomed reference point is added. The plain branch passes px or py and the zoom to
    // the tween's own getters instead.
    auto point = [&](float vx, float vy, int32_t& outX, int32_t& outY) {
        const float x = vx + e.dx, y = vy + e.dy;
        const float X = k * e.sx * x + k * e.k0 * y + px;
        const float Y = k * e.k1 * x + k * e.sy * y + py;
        outX = TwipsLessOrigin(X, x0, o.OutOfRange);
        outY = TwipsLessOrigin(Y, y0, o.OutOfRange);
    };
    // At a key frame an open path is its state's own points: those the
    // tween put round its gap would stroke the gap.
    const int which = frame == 0 ? 0 : frame == tween.GetCount() + 1 ? 1 : -1;
    // Applies to open paths at the two key frames only; in-betweens and closed paths keep all the
    // tween's vertices, so the outline can hold fewer points than `count`.
    const bool own = which >= 0 && !tween.m_bStartClosed;
    for (int i = 0; i < count; ++i) {
        if (own && !tween.IsStateVertex(i, which))
            continue;
        SwfOutlineVertex out;
        out.Curve = tween.IsCurveVertex(i);
        if (plain) {
            out.X = TwipsLessOrigin(tween.GetVertexXAtScaled(i, frame, px, k), x0, o.OutOfRange);
            out.Y = TwipsLessOrigin(tween.GetVertexYAtScaled(i, frame, py, k), y0, o.OutOfRange);
            if (out.Curve) {
                out.ControlX = TwipsLessOrigin(tween.GetControlXAtScaled(i, frame, px, k), x0, o.OutOfRange);
                out.ControlY = TwipsLessOrigin(tween.GetControlYAtScaled(i, frame, py, k), y0, o.OutOfRange);
            }
        } else {
            point(tween.GetVertexRelXAt(i, frame), tween.GetVertexRelYAt(i, frame), out.X, out.Y);
            if (out.Curve)
                point(tween.GetControlRelXAt(i, frame), tween.GetControlRelYAt(i, frame), out.ControlX, out.ControlY);
        }
        out.Restart = tween.IsRestartVertex(i);
        o.Vertices.push_back(out);
    }
    // The direction comes from the tween itself, not from a topmost vertex as in
    // VertexListOutline.
    o.StoredOrder = tween.IsClockwise();
    o.Closed = tween.m_bStartClosed != 0;
    o.Filled = TweenFillsAt(tween, frame);
    o.Lined = tween.GetBorderWidthAt(frame) * 20 > 0;
    return o;
}

// Returns true when the outline must not be written, also when the writer had failed before.
// Callers then leave out the outline but may go on to close their tag. The limit in the message is
// 536870912 / 20, cut to 26843545 pixels. A null definition leaves the name empty.
bool RefuseOutOfRange(CExportSwf& writer, const SwfOutline& outline, const CShapeParent* definition)
{
    if (!outline.OutOfRange)
        return false;
    // The first failure is the cause: a later shape neither replaces its
    // text nor aborts the writer again.
    if (!writer.Failed()) {
        std::string name;
        if (definition)
            definition->GetName(name);
        writer.Fail("The shape \"" + name + "\" has a point more than " +
                    std::to_string(static_cast<long long>(kFarthestTwips / 20)) +
                    " pixels from the stage, farther than a SWF movie reaches; the movie is not written.");
        writer.Abort(1);
    }
    return true;
}

// The styles and index widths have to be in the tag already, because the outline's records refer
// to them.
void WriteShapeOutline(CExportSwf& writer, const ShapeByFrame& shape, int x0, int y0, const SwfShapeTransform& t)
{
    const SwfOutline outline = FrameShapeOutline(shape, x0, y0, t);
    if (!RefuseOutOfRange(writer, outline, shape.GetShape()))
        writer.WriteOutline(outline);
}

void WriteTweenOutline(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0)
{
    const SwfOutline outline = TweenShapeOutline(tween, frame, x0, y0);
    if (!RefuseOutOfRange(writer, outline, tween.GetDefinition()))
        writer.WriteOutline(outline);
}

// Writes what follows the bounds in the tag. The order is fixed by the format: fill styles, line
// styles, index widths, then the outline. Each count is 0 or 1, as an object has at most one fill
// and one line.
void WriteShapeBody(CExportSwf& writer, ShapeByFrame& shape, const SwfShapeTransform& t)
{
    if (DrawnAsTaperedBand(shape)) {
        // The band, opaque in the line colour, without a line.
        writer.WriteStyleCount(1);
        writer.WriteSolidFillStyle(shape.GetOutlineColor(), 0);
        writer.WriteStyleCount(0);
        writer.WriteStyleIndexWidths(1, 0);
        const SwfOutline band = TaperedBandOutline(shape, 0, 0, t);
        if (!RefuseOutOfRange(writer, band, shape.GetShape()))
            writer.WriteOutline(band);
        return;
    }
    const int fills = shape.HasFill() ? 1 : 0;
    writer.WriteStyleCount(fills);
    if (fills) {
        const CShapeParent* definition = shape.GetShape();
        // A bitmap wins over a gradient, and a gradient over the plain colour. A bitmap whose
        // image failed to load counts as absent, so such a shape still gets one of the other fills
        // and the style count of 1 written above stays true.
        if (const CShapeBitmap* bitmap = PresentFillBitmap(definition)) {
            const double sx = shape.GetBsx(), sy = shape.GetBsy(), r0 = shape.GetBco(), r1 = shape.GetBsi();
            SwfMatrix m;
            // The bitmap's own matrix followed by the shape's, multiplied out. With both at
            // identity ScaleX is 1310720, which is 20 in 16.16 fixed point, and both skews are 0.
            m.ScaleX = Trunc((sx * t.xx + r0 * t.xy) * kTwentyFixed);
            m.ScaleY = Trunc((sy * t.yy + r1 * t.yx) * kTwentyFixed);
            m.RotateSkew0 = Trunc((r0 * t.yy + sx * t.yx) * kTwentyFixed);
            m.RotateSkew1 = Trunc((r1 * t.xx + sy * t.xy) * kTwentyFixed);
            m.TranslateX = TranslationTwips(shape.GetFillBitmapX() - t.ox);
            m.TranslateY = TranslationTwips(shape.GetFillBitmapY() - t.oy);
            writer.WriteBitmapFillStyle(false, BitmapCharacterId(*bitmap), m);
        } else if (const CGradient* gradient = shape.GetGradient()) {
            const CRect box = FrameBounds(shape);
            const auto w = static_cast<float>(box.right - box.left), h = static_cast<float>(box.bottom - box.top);
            const SwfMatrix m = GradientMatrix(gradient->m_ScaleX, gradient->m_ScaleY, gradient->m_RotateSkew0,
                                               gradient->m_RotateSkew1, gradient->m_CenterX, gradient->m_CenterY,
                                               static_cast<float>(box.left), static_cast<float>(box.top), w, h, t.ox,
                                               t.oy, 0, 0);
            writer.WriteGradientFillStyle(!gradient->m_Linear, m,
                                          GradientRecords(*gradient, gradient->GetBandCount()));
        } else {
            writer.WriteSolidFillStyle(shape.GetBodyColor(), shape.GetBodyTransparency());
        }
    }
    // A line thinner than one twip is cut to 0 and gets no line style: 0.04 pixels are 0.8 twips.
    // The style count and the index widths both follow this value and have to agree.
    const int width = Trunc(shape.GetScaledOutlineThickness() * 20.0f);
    writer.WriteStyleCount(width ? 1 : 0);
    if (width)
        writer.WriteLineStyle(width, shape.GetOutlineColor(), shape.GetOutlineTransparency());
    // One style takes one index bit and no style takes none, so the counts serve as bit widths
    // directly.
    writer.WriteStyleIndexWidths(fills, width ? 1 : 0);
    WriteShapeOutline(writer, shape, 0, 0, t);
}

// The id is stored in the shape's record before the tag is written, so that later code can place
// the shape by it.
void WriteDefineFrameShape(CExportSwf& writer, ShapeByFrame& shape, int id, const SwfShapeTransform& t)
{
    shape.m_ExportId = id;
    writer.BeginTag(kSwfTagDefineShape3);
    writer.WriteUI16(id);
    WriteFrameShapeBounds(writer, shape, t, true);
    WriteShapeBody(writer, shape, t);
    writer.EndShapeTag();
}

// Draws either the fill or the line, never both, and uses neither bitmap nor gradient.
void WriteSolidShapeBody(CExportSwf& writer, ShapeByFrame& shape, const SwfShapeTransform& t)
{
    const int fills = shape.HasFill() ? 1 : 0;
    writer.WriteStyleCount(fills);
    if (fills)
        writer.WriteSolidFillStyle(shape.GetBodyColor(), shape.GetBodyTransparency());
    const int width = fills ? 0 : Trunc(shape.GetScaledOutlineThickness() * 20.0f);
    writer.WriteStyleCount(width ? 1 : 0);
    if (width)
        writer.WriteLineStyle(width, shape.GetOutlineColor(), shape.GetOutlineTransparency());
    writer.WriteStyleIndexWidths(fills, width ? 1 : 0);
    WriteShapeOutline(writer, shape, 0, 0, t);
}

// Stores its id in the same m_ExportId field as WriteDefineFrameShape, so after both have run for
// one shape the record names whichever was written last.
void WriteDefineSolidShape(CExportSwf& writer, ShapeByFrame& shape, int id, const SwfShapeTransform& t)
{
    shape.m_ExportId = id;
    writer.BeginTag(kSwfTagDefineShape3);
    writer.WriteUI16(id);
    WriteFrameShapeBounds(writer, shape, t, false);
    WriteSolidShapeBody(writer, shape, t);
    writer.EndShapeTag();
}

// The tween counterpart of WriteShapeBody, with each colour, width and fill position taken at the
// given step. The origin (x0, y0) is taken off fill and outline alike, which keeps the picture in
// place inside the shape.
void WriteTweenShapeBody(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0)
{
    const int fills = TweenFillsAt(tween, frame) ? 1 : 0;
    writer.WriteStyleCount(fills);
    if (fills) {
        // The step's bands as the stage blends them, a short tween's too.
        const std::unique_ptr<CGradient> stepGradient = StepBandsGradient(tween, frame);
        const CGradient* gradient = stepGradient.get();
        // A tween that fills in its line colour ignores the definition's picture.
        const CShapeBitmap* picture = tween.FillsInLineColour() ? nullptr : PresentFillBitmap(tween.GetDefinition());
        if (const CShapeBitmap* bitmap = picture) {
            // These are multiplied by 20 only, not by kTwentyFixed, so the tween's values have to
            // arrive in 16.16 fixed point already.
            const double A = Trunc(20.0 * tween.GetBitmapScaleXAt(frame, true));
            const double B = Trunc(20.0 * tween.GetBitmapScaleYAt(frame, true));
            const double C = Trunc(20.0 * tween.GetBitmapSkew0At(frame, true));
            const double D = Trunc(20.0 * tween.GetBitmapSkew1At(frame, true));
            const auto tx = static_cast<float>(tween.GetBitmapXAt(frame, false));
            const auto ty = static_cast<float>(tween.GetBitmapYAt(frame, false));
            const CTweenShape::EffectTransform e = TweenTransform(tween, frame, tx / 2.0f, ty / 2.0f);
            const double k = e.zoom, a = e.sx, b = e.k0, cc = e.k1, d = e.sy;
            // The tween's transform after the fill's: x' = k (a x + b y),
            // y' = k (cc x + d y), as the outline's points go.
            SwfMatrix m;
            m.ScaleX = Trunc((A * a + C * b) * k);
            m.ScaleY = Trunc((B * d + D * cc) * k);
            m.RotateSkew0 = Trunc((C * d + A * cc) * k);
            m.RotateSkew1 = Trunc((D * a + B * b) * k);
            // With nothing to transform, the fill's position is written directly, without the
            // detour through halves and the reference point.
            const bool identity = k == 1.0 && a == 1.0 && d == 1.0 && b == 0.0 && cc == 0.0 && !TweenTurns(tween);
            if (identity) {
                m.TranslateX = TranslationTwips(tx);
                m.TranslateY = TranslationTwips(ty);
            } else {
                const double px = e.refX * k, py = e.refY * k;
                // Half the position goes through the matrix and the other half comes back as the
                // zoomed reference point. With tx 100, refX 50, k 2, a 1, b 0 and dx 0 this is 50
                // * 2 + 50 * 2 = 200 pixels, 4000 twips.
                m.TranslateX = TranslationTwips((tx / 2.0 + e.dx) * k * a + px + (ty / 2.0 + e.dy) * k * b);
                m.TranslateY = TranslationTwips((ty / 2.0 + e.dy) * k * d + py + (tx / 2.0 + e.dx) * k * cc);
            }
            m.TranslateX -= x0;
            m.TranslateY -= y0;
            writer.WriteBitmapFillStyle(false, BitmapCharacterId(*bitmap), m);
        } else if (gradient) {
            PixelRect box;
            tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, frame);
            float xx = gradient->m_ScaleX, yy = gradient->m_ScaleY, yx = gradient->m_RotateSkew0,
                  xy = gradient->m_RotateSkew1;
            if (TweenTurns(tween)) {
                const CTweenShape::EffectTransform e = TweenTransform(tween, frame, tween.m_fStartX, tween.m_fStartY);
                const float a = e.sx, b = e.k0, c2 = e.k1, d = e.sy;
                // All four results are worked out before any is stored, since each reads old
                // values that the line below overwrites.
                const float xx2 = xx * a + yx * c2, xy2 = xy * a + b * yy, yy2 = yy * d + xy * b, yx2 = yx * d + c2 * xx;
                xx = xx2, xy = xy2, yy = yy2, yx = yx2;
            }
            const SwfMatrix m = GradientMatrix(xx, yy, yx, xy, gradient->m_CenterX, gradient->m_CenterY,
                                               static_cast<float>(box.left), static_cast<float>(box.top),
                                               static_cast<float>(box.Width()), static_cast<float>(box.Height()), 0,
                                               0, x0, y0);
            // The tween's own band count is used when it is positive, otherwise the gradient's;
            // GradientRecords still holds it to the bands that exist.
            const int bands = tween.m_nGradientBands > 0 ? tween.m_nGradientBands : gradient->GetBandCount();
            writer.WriteGradientFillStyle(!gradient->m_Linear, m, GradientRecords(*gradient, bands));
        } else {
            writer.WriteSolidFillStyle(tween.GetBodyColorAt(frame), TweenFillTransparencyAt(tween, frame));
        }
    }
    const int width = Trunc(tween.GetScaledBorderWidthAt(frame) * 20.0f);
    writer.WriteStyleCount(width ? 1 : 0);
    if (width)
        writer.WriteLineStyle(width, tween.GetBorderColorAt(frame), tween.GetBorderTransparencyAt(frame));
    writer.WriteStyleIndexWidths(fills, width ? 1 : 0);
    WriteTweenOutline(writer, tween, frame, x0, y0);
}

void WriteDefineTweenShape(CExportSwf& writer, CTweenShape& tween, int id, int frame, int x0, int y0)
{
    writer.FlushBits();
    writer.FlushBuffer(0);
    // The key frame's own record names the shape of its first step: a
    // button's state is placed with it, never with an in-between's.
    if (ShapeByFrame* start = tween.GetStartState(); start && frame == 0)
        start->m_ExportId = id;
    writer.BeginTag(kSwfTagDefineShape3);
    writer.WriteUI16(id);
    WriteTweenBounds(writer, tween, frame, x0, y0, true, 0, 0);
    WriteTweenShapeBody(writer, tween, frame, x0, y0);
    writer.EndShapeTag();
}

// Draws the step's outline in the shadow's single colour, as a fill when the tween is filled and
// as a line otherwise. Without a definition colour, transparency and offset are all 0.
void WriteTweenShadowBody(CExportSwf& writer, CTweenShape& tween, int frame, int x0, int y0)
{
    const CShapeParent* definition = tween.GetDefinition();
    const uint32_t colour = definition ? definition->GetShadowColor() : 0;
    const int transparency = definition ? definition->GetShadowTransparency() : 0;
    const int fills = tween.m_bFilled ? 1 : 0;
    writer.WriteStyleCount(fills);
    if (fills)
        writer.WriteSolidFillStyle(colour, transparency);
    const int width = fills ? 0 : Trunc(tween.GetScaledBorderWidthAt(frame) * 20.0f);
    writer.WriteStyleCount(width ? 1 : 0);
    if (width)
        writer.WriteLineStyle(width, colour, transparency);
    writer.WriteStyleIndexWidths(fills, width ? 1 : 0);
    // The offset grows with the step's zoom: 4 pixels at zoom 1.5 are 4 * 20 * 1.5 = 120 twips.
    const float scale = tween.GetZoomAt(frame);
    const int dx = definition ? Trunc(definition->GetShadowOffsetX() * 20.0f * scale) : 0;
    const int dy = definition ? Trunc(definition->GetShadowOffsetY() * 20.0f * scale) : 0;
    // Points are written less the origin, so taking dx off the origin moves the shadow right by
    // dx, and dy moves it down.
    WriteTweenOutline(writer, tween, frame, x0 - dx, y0 - dy);
}

// Does not store the id in the tween's start state, which therefore goes on naming the shape
// itself and not its shadow.
void WriteDefineTweenShadow(CExportSwf& writer, CTweenShape& tween, int id, int frame, int x0, int y0)
{
    const CShapeParent* definition = tween.GetDefinition();
    writer.BeginTag(kSwfTagDefineShape3);
    writer.WriteUI16(id);
    WriteTweenBounds(writer, tween, frame, x0, y0, false, definition ? definition->GetShadowOffsetX() * 20 : 0,
                     definition ? definition->GetShadowOffsetY() * 20 : 0);
    WriteTweenShadowBody(writer, tween, frame, x0, y0);
    writer.EndShapeTag();
}
