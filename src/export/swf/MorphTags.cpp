/*
 * Writes a shape tween, or its shadow, as one DefineMorphShape tag. The tag holds the bounds of
 * both ends, an offset, the paired fill and line styles, then the start edges and the end edges.
 * The player pairs the edges of the two ends in order, so the start and end walks must make the
 * same passes under the same conditions. MorphEdgesFit tells beforehand whether the outlines suit
 * a morph, and can keep them in a MorphEnds that the writing functions then reuse. The writer's
 * m_BodyStart carries the offset position from BeginOffset to PatchOffset.
 */
#include "export/swf/MorphTags.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "export/swf/ShapeTags.h"
#include "model/Geometry.h"
#include "model/gradient/Gradient.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenShape.h"

namespace {

// Clamped first, because converting a double outside the int range is undefined. Fractions are cut
// toward zero: 2.7 gives 2 and -2.7 gives -2.
int Trunc(double v) { return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)); }

// Frame 0 is the start state, so with a count of 10 the end state is frame 11.
int EndFrame(const CTweenShape& tween) { return tween.GetCount() + 1; }

float EndWidth(const CTweenShape& tween, int end)
{
    return end ? tween.GetEndScaledBorderWidth() : tween.GetStartScaledBorderWidth();
}

// Bounds of one end, in twips less the origin, with the pads of a morph.
void WriteEndBounds(CExportSwf& w, CTweenShape& tween, int frame, int x0, int y0, int outlineWidth, int shiftX,
                    int shiftY)
{
    PixelRect box;
    const bool scaled = tween.GetFrameBoundsWithEffects(box, IntPoint{}, 1.0f, frame) != 0;
    // Pixels become twips (20 each), with one pixel of room on every side. A box from 10 to 50
    // with x0 at 100 gives l = 200 - 100 - 20 = 80 and r = 1000 - 100 + 20 = 920.
    int l = box.left * 20 - x0 - 20, t = box.top * 20 - y0 - 20;
    int r = box.right * 20 - x0 + 20, b = box.bottom * 20 - y0 + 20;
    // A one-pixel outline widens the box by a pixel at the left and top only. A wider one adds
    // half its width all round: width 4 gives a pad of 40 twips, or 2 pixels.
    if (outlineWidth == 1) {
        l -= 20, t -= 20;
    } else if (outlineWidth > 1) {
        const int pad = Trunc(outlineWidth * 10.0);
        l -= pad, t -= pad, r += pad, b += pad;
    }
    l += shiftX, r += shiftX, t += shiftY, b += shiftY;
    // Two more pixels a side when the bounds call answers non-zero, or when the tween rotates or
    // has a spinning group.
    if (scaled || tween.HasRotateEffect() || tween.HasSpinningGroup())
        l -= 40, t -= 40, r += 40, b += 40;
    w.WriteRect(l, t, r, b);
    w.FlushBits();
}

// Offset placeholder; the position after it becomes m_BodyStart.
void BeginOffset(CExportSwf& w)
{
    w.WriteUI32(0);
    w.m_BodyStart = w.GetLength();
}

// The Offset field counts the bytes from after it to the end edges.
void PatchOffset(CExportSwf& w)
{
    // Pending bits go out first, or the last partly filled byte would be missing from the count.
    // The placeholder is the 4 bytes before m_BodyStart: with a body start of 60 and a length of
    // 200, the value 140 is written at 56, and PopPosition returns to the end of the data.
    w.FlushBits();
    const int offset = w.GetLength() - w.m_BodyStart;
    w.PushPosition(w.m_BodyStart - 4);
    w.WriteUI32(static_cast<uint32_t>(offset));
    w.PopPosition();
}

// The gradient squares over the end shapes' boxes, from the same origin as
// their edges (a group's member is drawn from its group's).
void WriteMorphGradient(CExportSwf& w, CTweenShape& tween, const CGradient& start, const CGradient& end, int x0,
                        int y0)
{
    // The SWF fill types for a linear (0x10) and a radial (0x12) gradient. The tag has one type
    // for both ends, and the start gradient decides it.
    w.WriteUI8(start.m_Linear ? 0x10 : 0x12);
    PixelRect a, b;
    tween.GetFrameBoundsWithEffects(a, IntPoint{}, 1.0f, 0);
    tween.GetFrameBoundsWithEffects(b, IntPoint{}, 1.0f, EndFrame(tween));
    w.WriteMatrix(GradientFillMatrix(start, static_cast<float>(a.left), static_cast<float>(a.top),
                                     static_cast<float>(a.Width()), static_cast<float>(a.Height()), x0, y0));
    w.WriteMatrix(GradientFillMatrix(end, static_cast<float>(b.left), static_cast<float>(b.top),
                                     static_cast<float>(b.Width()), static_cast<float>(b.Height()), x0, y0));
    int bands = tween.m_nGradientBands > 0 ? tween.m_nGradientBands : start.GetBandCount();
    // Each record pairs a start band with an end band, so the count cannot exceed either gradient
    // or the writer's limit. With 8 asked for, 5 in the start and 3 in the end, 3 are written.
    // GetBand below relies on this, as its results are used without a null test.
    bands = std::min({bands, start.GetBandCount(), end.GetBandCount(), w.GradientRecordLimit()});
    w.WriteUI8(bands);
    const int startFill = tween.GetStartBodyTransparency(), endFill = tween.GetEndBodyTransparency();
    for (int i = 0; i < bands; ++i) {
        const CGradientBand* s = start.GetBand(i);
        const CGradientBand* e = end.GetBand(i);
        // Positions are scaled to a byte: 0.5 is written as 127.
        w.WriteUI8(Trunc(static_cast<double>(s->m_Position) * 255.0));
        w.WriteRGBA(s->m_Color, MergedBandTransparency(s->m_Transparency, startFill));
        w.WriteUI8(Trunc(static_cast<double>(e->m_Position) * 255.0));
        w.WriteRGBA(e->m_Color, MergedBandTransparency(e->m_Transparency, endFill));
    }
}

// One end's outline less the origin: the one MorphEdgesFit kept, shifted,
// else built.
SwfOutline EndOutline(CTweenShape& tween, int end, int x0, int y0, const MorphEnds* ends)
{
    if (!ends)
        return TweenShapeOutline(tween, end ? EndFrame(tween) : 0, x0, y0);
    // A copy, since the kept outline is built from the origin 0, 0 and may be used again with
    // another origin, as the shadow does.
    SwfOutline o = (*ends)[static_cast<size_t>(end)];
    if (x0 != 0 || y0 != 0)
        for (SwfOutlineVertex& v : o.Vertices) {
            v.X -= x0, v.Y -= y0;
            // Control points are set only on curve vertices, so only those are moved.
            if (v.Curve)
                v.ControlX -= x0, v.ControlY -= y0;
        }
    return o;
}

// Each contour of a holed shape closes on its own first point at both ends,
// with the same edges.
constexpr auto kClosing = CExportSwf::Contours::EachClosedAlways;

// F: the line is drawn with fill style 0 set (no outline at either end, or
// a shadow of a filled tween).
void WriteStartWalk(CExportSwf& w, CTweenShape& tween, int x0, int y0, bool fillFirst, bool secondPass,
                    const MorphEnds* ends)
{
    const SwfOutline o = EndOutline(tween, 0, x0, y0, ends);
    if (o.Vertices.empty())
        return;
    // The walk begins at the writer's chosen start vertex, which need not be the first stored one;
    // the move must go to that same vertex.
    const SwfOutlineVertex& start = o.Vertices[CExportSwf::OutlineStartIndex(o)];
    int flags = CExportSwf::kStyleLineStyle | CExportSwf::kStyleMoveTo;
    if (fillFirst)
        flags |= CExportSwf::kStyleFillStyle0;
    w.WriteStyleChange(flags, start.X, start.Y, 1, 0, 1);
    w.WriteOutlineWalk(o, false, false, kClosing);
    if (secondPass) {
        // A walk through a hole as edges would fill a wedge of it: the
        // contours are filled each on its own, from the start vertex again.
        if (CExportSwf::HasSeveralContours(o)) {
            w.WriteStyleChange(CExportSwf::kStyleFillStyle0 | CExportSwf::kStyleMoveTo, start.X, start.Y, 1);
            w.WriteOutlineWalk(o, false, false, kClosing);
        } else {
            // With a single contour the fill pass goes on from where the line pass ended, so no
            // move is written.
            w.WriteStyleChange(CExportSwf::kStyleFillStyle0, 0, 0, 1);
            w.WriteOutlineWalk(o, true, false);
        }
    }
}

void WriteEndWalk(CExportSwf& w, CTweenShape& tween, int x0, int y0, bool secondPass, const MorphEnds* ends)
{
    const SwfOutline o = EndOutline(tween, 1, x0, y0, ends);
    if (o.Vertices.empty())
        return;
    const SwfOutlineVertex& start = o.Vertices[CExportSwf::OutlineStartIndex(o)];
    // The end edges carry moves but no style selections; the player takes the styles from the
    // start edges.
    w.WriteStyleChange(CExportSwf::kStyleMoveTo, start.X, start.Y);
    w.WriteOutlineWalk(o, false, false, kClosing);
    if (!secondPass)
        return;
    // The same split as in WriteStartWalk: a second move for several contours, none for one. A
    // different choice here would put the records of the two ends out of step.
    if (CExportSwf::HasSeveralContours(o)) {
        w.WriteStyleChange(CExportSwf::kStyleMoveTo, start.X, start.Y);
        w.WriteOutlineWalk(o, false, false, kClosing);
    } else {
        w.WriteOutlineWalk(o, true, false);
    }
}

// One outlined end is enough: the line style is shared by both ends, so a line may grow from or
// shrink to a width of 0.
bool Outlined(const CTweenShape& tween) { return tween.m_BorderWidth[0] != 0 || tween.m_BorderWidth[1] != 0; }

// The shadow offset of one end, scaled with that end's zoom.
void ShadowShift(CTweenShape& tween, int frame, int& dx, int& dy)
{
    const CShapeParent* d = tween.GetDefinition();
    const float s = tween.GetZoomAt(frame);
    // An offset of 3 pixels at zoom 2.0 gives 3 * 2 * 20 = 120 twips. Without a definition there
    // is no shift.
    dx = d ? Trunc(d->GetShadowOffsetX() * s * 20.0f) : 0;
    dy = d ? Trunc(d->GetShadowOffsetY() * s * 20.0f) : 0;
}

// Only the start state records the character id; without a start state nothing is stored.
void StoreId(CTweenShape& tween, int id)
{
    if (ShapeByFrame* start = tween.GetStartState())
        start->m_ExportId = id;
}

}  // namespace

int MergedBandTransparency(int band, int fill)
{
    if (fill > 0)
        band += ((255 - band) * fill) >> 8;
    return std::clamp(band, 0, 255);
}

void WriteMorphStartEdges(CExportSwf& w, CTweenShape& tween, int x0, int y0, const MorphEnds* ends)
{
    // Without an outline, one walk carries the fill. With an outline, the first walk draws the
    // line alone and a filled tween gets a second walk for its fill.
    const bool fillFirst = !Outlined(tween);
    WriteStartWalk(w, tween, x0, y0, fillFirst, tween.m_bFilled && !fillFirst, ends);
}

void WriteMorphEndEdges(CExportSwf& w, CTweenShape& tween, int x0, int y0, const MorphEnds* ends)
{
    // The second pass has the same condition as in WriteMorphStartEdges, filled and outlined, so
    // both ends write the same number of passes.
    WriteEndWalk(w, tween, x0, y0, tween.m_bFilled && Outlined(tween), ends);
}

void WriteMorphShadowStartEdges(CExportSwf& w, CTweenShape& tween, int x0, int y0, const MorphEnds* ends)
{
    // A shadow takes one pass whether or not the tween has an outline, because a filled shadow
    // needs no visible line.
    WriteStartWalk(w, tween, x0, y0, tween.m_bFilled != 0, false, ends);
}

void WriteMorphShadowEndEdges(CExportSwf& w, CTweenShape& tween, int x0, int y0, const MorphEnds* ends)
{
    WriteEndWalk(w, tween, x0, y0, false, ends);
}

void WriteDefineMorphShape(CExportSwf& w, CTweenShape& tween, int id, int x0, int y0, const MorphEnds* ends)
{
    w.FlushBits();
    w.FlushBuffer(0);
    StoreId(tween, id);
    w.BeginTag(kSwfTagDefineMorphShape);
    w.WriteUI16(id);
    WriteEndBounds(w, tween, 0, x0, y0, tween.m_BorderWidth[0], 0, 0);
    WriteEndBounds(w, tween, EndFrame(tween), x0, y0, tween.m_BorderWidth[1], 0, 0);
    BeginOffset(w);
    const int fills = tween.m_bFilled ? 1 : 0;
    w.WriteStyleCount(fills);
    if (fills) {
        const CGradient* start = tween.GetStartState() ? tween.GetStartState()->GetGradient() : nullptr;
        const CGradient* end = tween.GetEndState() ? tween.GetEndState()->GetGradient() : nullptr;
        // A gradient morph needs a gradient at both ends. If either lacks one, the fill is a solid
        // one (type 0x00) that runs between the two body colours.
        if (start && end) {
            WriteMorphGradient(w, tween, *start, *end, x0, y0);
        } else {
            w.WriteUI8(0x00);
            w.WriteRGBA(tween.m_BodyColor[0], tween.GetStartBodyTransparency());
            w.WriteRGBA(tween.m_BodyColor[1], tween.GetEndBodyTransparency());
        }
    }
    // A width of 0 is a hairline to the player: a tween without an outline
    // keeps its one line style, invisible.
    const bool outlined = Outlined(tween);
    w.WriteStyleCount(1);
    w.WriteUI16(Trunc(EndWidth(tween, 0) * 20.0f));
    w.WriteUI16(Trunc(EndWidth(tween, 1) * 20.0f));
    w.WriteRGBA(tween.m_BorderColor[0], outlined ? tween.GetStartBorderTransparency() : 255);
    w.WriteRGBA(tween.m_BorderColor[1], outlined ? tween.GetEndBorderTransparency() : 255);
    // Bit widths of the style indexes in the edge records: one bit for the fill index when there
    // is a fill, one for the single line style.
    w.WriteStyleIndexWidths(fills, 1);
    WriteMorphStartEdges(w, tween, x0, y0, ends);
    w.WriteEndRecord();
    // Must stand between the two edge lists: the end edges begin at the position measured here.
    PatchOffset(w);
    // No style index occurs in the end edges, so both widths are 0.
    w.WriteStyleIndexWidths(0, 0);
    WriteMorphEndEdges(w, tween, x0, y0, ends);
    w.EndShapeTag();
}

void WriteDefineMorphShadow(CExportSwf& w, CTweenShape& tween, int id, int x0, int y0, const MorphEnds* ends)
{
    const CShapeParent* d = tween.GetDefinition();
    const uint32_t colour = d ? d->GetShadowColor() : 0;
    const int transparency = d ? d->GetShadowTransparency() : 0;
    int sx = 0, sy = 0, ex = 0, ey = 0;
    ShadowShift(tween, 0, sx, sy);
    ShadowShift(tween, EndFrame(tween), ex, ey);
    StoreId(tween, id);
    w.BeginTag(kSwfTagDefineMorphShape);
    w.WriteUI16(id);
    WriteEndBounds(w, tween, 0, x0, y0, 0, sx, sy);
    WriteEndBounds(w, tween, EndFrame(tween), x0, y0, 0, ex, ey);
    BeginOffset(w);
    const int fills = tween.m_bFilled ? 1 : 0;
    w.WriteStyleCount(fills);
    if (fills) {
        w.WriteUI8(0x00);
        // The same colour and transparency at both ends: a shadow changes its shape and place, not
        // its tint.
        w.WriteRGBA(colour, transparency);
        w.WriteRGBA(colour, transparency);
    }
    w.WriteStyleCount(1);
    // A filled shadow shows through its fill, and its line is made invisible with transparency
    // 255. An unfilled one is drawn by its line, which then has the real widths and the shadow's
    // transparency.
    w.WriteUI16(fills ? 0 : Trunc(EndWidth(tween, 0) * 20.0f));
    w.WriteUI16(fills ? 0 : Trunc(EndWidth(tween, 1) * 20.0f));
    w.WriteRGBA(colour, fills ? 255 : transparency);
    w.WriteRGBA(colour, fills ? 255 : transparency);
    w.WriteStyleIndexWidths(fills, 1);
    // The origin is subtracted from the vertices, so taking sx off it moves the edges by +sx. With
    // x0 = 100 and sx = 60, a vertex at 500 lands at 460 instead of 400, in step with the shift
    // given to the bounds.
    WriteMorphShadowStartEdges(w, tween, x0 - sx, y0 - sy, ends);
    w.WriteEndRecord();
    PatchOffset(w);
    w.WriteStyleIndexWidths(0, 0);
    WriteMorphShadowEndEdges(w, tween, x0 - ex, y0 - ey, ends);
    w.EndShapeTag();
}

// True when both ends can be written as morph edges. With ends given, the outlines are built
// straight into it for later use; after a false answer it may hold only the first end or an
// unsuitable outline.
bool MorphEdgesFit(CTweenShape& tween, MorphEnds* ends)
{
    for (const int end : {0, 1}) {
        SwfOutline built;
        SwfOutline& o = ends ? (*ends)[static_cast<size_t>(end)] : built;
        o = TweenShapeOutline(tween, end ? EndFrame(tween) : 0, 0, 0);
        if (o.OutOfRange)
            return false;  // written as shapes, which refuse it
        const size_t n = o.Vertices.size();
        const bool contours = CExportSwf::HasSeveralContours(o);
        auto tooLong = [](const SwfOutlineVertex& from, const SwfOutlineVertex& to) {
            // Widened to 64 bits before subtracting, since the difference of two ints of opposite
            // sign may not fit an int.
            const int64_t dx = static_cast<int64_t>(to.X) - from.X, dy = static_cast<int64_t>(to.Y) - from.Y;
            return std::max(std::llabs(dx), std::llabs(dy)) > CExportSwf::kMaxShapeCoordinate;
        };
        size_t contourStart = 0;
        for (size_t i = 0; i < n; ++i) {
            if (o.Vertices[i].Restart)
                contourStart = i;
            // The modulo makes vertex 0 the target after the last vertex, so the closing edge of a
            // single contour is looked at too. An empty outline never enters the loop.
            const SwfOutlineVertex& to = o.Vertices[(i + 1) % n];
            // A contour's closing edge is split when long, and its two ends
            // may split it differently.
            if (contours && (to.Restart || i + 1 == n) && tooLong(o.Vertices[i], o.Vertices[contourStart]))
                return false;
            // Only straight edges are measured here. A vertex marked Restart begins a new contour,
            // and the step to it is a move, not an edge.
            if (to.Curve || to.Restart)
                continue;
            if (tooLong(o.Vertices[i], to))
                return false;
        }
    }
    return true;
}

