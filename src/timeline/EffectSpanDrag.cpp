/*
 * Turns a press on a row's entrance or exit span into a drag of that span's inner edge. Begin
 * picks the span and the limits, Arm hands them to the popup, Take reads the moved edges back, and
 * Length converts the width to frames for SetEffectSpanLength to store in the effects.
 */
#include "timeline/EffectSpanDrag.h"

#include <algorithm>

#include "model/effect/Effect.h"
#include "model/shape/ShapeParent.h"
#include "ui/controls/EffectsWndBtn.h"

// The end frame is exclusive, so a span whose end is not past its first frame gives the empty
// result.
SpanPixels SpanToPixels(const ScoreGeometry& g, int first, int end)
{
    if (end <= first)
        return {};
    return {std::max(g.frameAreaLeft - 4, g.CentreX(first) - 2), g.CentreX(end) - 4};
}

// Clears any earlier drag first, so a press outside both spans returns false and leaves none
// active. The exit span is tested first and wins where the two overlap.
bool EffectSpanDrag::Begin(CShapeParent* row, const EffectSpans& spans, const ScoreGeometry& g, int lastFrame,
                           int areaRight, int x)
{
    *this = {};
    const SpanPixels in = SpanToPixels(g, spans.entranceFirst, spans.entranceEnd);
    const SpanPixels out = SpanToPixels(g, spans.exitFirst, spans.exitEnd);
    // Tenths of a pixel keep the limits' 5.6 exact.
    if (!out.Empty() && out.Holds(x)) {
        // The exit span's left edge, between the entrance span and one frame.
        entrance = false;
        // Rounds up the entrance's right edge plus 5.6: an edge at 100 gives 1065 / 10 = 106.
        lowest = ((in.Empty() ? g.frameAreaLeft : in.right) * 10 + 56 + 9) / 10;
        highest = out.right - 8;
    } else if (!in.Empty() && in.Holds(x)) {
        entrance = true;
        lowest = in.left + 8;
        if (!out.Empty()) {
            // Rounds down instead, so the edge stays at least 5.6 short of the exit span: 200
            // gives 1944 / 10 = 194.
            highest = (out.left * 10 - 56) / 10;
        } else {
            // With no exit span the limit is the end of the last frame, or the visible area's edge
            // if that comes first.
            const int end = g.CentreX(lastFrame + 1) - 2;
            highest = end < areaRight ? (end * 10 - 56) / 10 : areaRight;
        }
    } else {
        return false;
    }
    shape = row;
    pressX = x;
    rect = entrance ? in : out;
    active = true;
    return true;
}

void EffectSpanDrag::Arm(ui::CEffectsWndBtn& popup) const
{
    // The exit span's left edge, the entrance span's right edge.
    popup.m_bDragStart = !entrance;
    popup.m_bDragEnd = entrance;
    popup.m_MinX = lowest;
    popup.m_MaxX = highest;
    popup.m_PressX = pressX;
    popup.m_bMoved = false;
    popup.m_WindowRect.left = rect.left;
    popup.m_WindowRect.right = rect.right;
}

void EffectSpanDrag::Take(const ui::CEffectsWndBtn& popup)
{
    rect.left = popup.m_WindowRect.left;
    rect.right = popup.m_WindowRect.right;
}

// A frame is 8 pixels and a span is drawn 2 short of its frames, so 3 frames are 22 pixels: 252 /
// 80 = 3. The count becomes 4 from 29 pixels on.
int EffectSpanDrag::Length() const { return ((rect.right - rect.left) * 10 + 32) / 80; }

bool SetEffectSpanLength(CShapeParent& shape, bool entrance, int frames)
{
    if (frames < 1)
        return false;
    bool changed = false;
    for (int i = 0; i < shape.GetTransitionCount(); ++i) {
        CEffect* e = shape.GetTransitionAt(i);
        if (!e)
            continue;
        const bool fits = entrance ? e->IsFadeIn() || e->IsExpand() || e->IsZoomIn()
                                   : e->IsFadeOut() || e->IsShrink() || e->IsZoomOut();
        // Effects that already have this length are left alone, so the result is true only if a
        // count really changed.
        if (fits && e->GetKeyFrameCount() != frames) {
            e->SetKeyFrameCount(frames);
            changed = true;
        }
    }
    for (int i = 0; i < shape.GetSpinRotateEffectCount(); ++i) {
        CEffect* e = shape.GetSpinRotateEffectAt(i);
        if (!e || e->IsSpin())
            continue;
        if (entrance && e->RotatesInInitialFrames() && e->GetInitialFrameCount() != frames) {
            e->SetInitialFrameCount(frames);
            changed = true;
        } else if (!entrance && e->RotatesInFinalFrames() && e->GetFinalFrameCount() != frames) {
            e->SetFinalFrameCount(frames);
            changed = true;
        }
    }
    return changed;
}
