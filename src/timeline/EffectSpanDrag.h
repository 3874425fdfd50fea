// Dragging the inner edge of an object's entrance or exit span on the
// score's effects page: the span's new width gives the new length of every
// entrance (or exit) effect of the object.
#pragma once

#include "platform/ui/WinTypes.h"
#include "timeline/ScoreRows.h"

class CShapeParent;
namespace ui {
class CEffectsWndBtn;
}

// A span of frames first..end in pixels of a row: x(first) - 2 to x(end) - 4,
// the left clipped to `areaLeft` - 4; empty (left == right) for no span.
struct SpanPixels {
    int left = 0, right = 0;
    bool Empty() const { return right <= left; }
    bool Holds(int x) const { return x >= left && x < right; }
};
SpanPixels SpanToPixels(const ScoreGeometry& g, int first, int end);

struct EffectSpanDrag {
    CShapeParent* shape = nullptr;
    bool entrance = false;
    SpanPixels rect;        // the span as dragged so far
    int lowest = 0, highest = 0;  // where the dragged edge may go
    int pressX = 0;
    bool active = false;

    bool Active() const { return active; }
    // Begins a drag when x lies in the row's entrance or exit span; false
    // elsewhere. `areaRight` is the frame area's right edge.
    bool Begin(CShapeParent* row, const EffectSpans& spans, const ScoreGeometry& g, int lastFrame, int areaRight, int x);
    // The drag window takes the dragged edge, its limits and the span;
    // back from it comes the span as dragged.
    void Arm(ui::CEffectsWndBtn& popup) const;
    void Take(const ui::CEffectsWndBtn& popup);
    // The length the dragged width stands for: (width + 3.2) / 8, truncated.
    int Length() const;
};

// Every entrance (fade in, grow, zoom in, rotation at the start) or exit
// (fade out, shrink, zoom out, rotation at the end) effect of the object
// gets `frames` frames; false when none changed.
bool SetEffectSpanLength(CShapeParent& shape, bool entrance, int frames);
