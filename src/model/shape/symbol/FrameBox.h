// Records that stand on the stage as a plain box (HTML elements, scripted
// components): one place and size in every key frame of the current movie,
// drawn as a frame with both diagonals and the definition's name, since the
// stage cannot show what the box holds.
#pragma once

#include <algorithm>
#include <cmath>

#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/EffectMarker.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "render/surface/DibSurface.h"

namespace framebox {

// Runs `apply` over the record of `self`'s definition in every key frame of
// the current movie; a record outside them (a copy being edited) changes too.
template <class Record, class Apply>
void ForEachFrameState(Record& self, Apply apply)
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    bool self_seen = false;
    if (movie && self.m_Shape) {
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
            CVKeyFrame* frame = movie->GetKeyFrame(i);
            auto* state = frame ? dynamic_cast<Record*>(frame->FindShapeByDefinition(self.m_Shape)) : nullptr;
            if (state) {
                apply(*state);
                self_seen = self_seen || state == &self;
            }
        }
    }
    if (!self_seen)
        apply(self);
}

// The box on the stage: the size is whole pixels before the zoom.
inline CRect BoxRect(float x, float y, int width, int height, CPoint origin, float zoom)
{
    CRect r;
    r.left = static_cast<int>(x * zoom) + origin.x;
    r.top = static_cast<int>(y * zoom) + origin.y;
    r.right = r.left + static_cast<int>(static_cast<float>(width) * zoom);
    r.bottom = r.top + static_cast<int>(static_cast<float>(height) * zoom);
    return r;
}

// A side of no length still covers one pixel, so the box can be hit.
inline void WidenEmpty(CRect& r)
{
    if (r.right == r.left)
        r.right = r.left + 1;
    if (r.bottom == r.top)
        r.bottom = r.top + 1;
}

// The frame, its diagonals, the marker of effects the stage does not show
// round `marked`, and the name over the top edge.
inline void Draw(const CSymbolByFrame& record, const CRect& r, const CRect& marked, const ShapeDrawRequest& request)
{
    CDibSurface& surface = *request.surface;
    const COLORREF black = render::MakeColorRef(0, 0, 0);
    surface.SetPenWidth(1);
    surface.SetPenColor(black);
    surface.DrawFrameRect(r.left, r.top, r.right, r.bottom);
    if (request.extent) {
        request.extent->left = std::min(request.extent->left, static_cast<float>(r.left));
        request.extent->right = std::max(request.extent->right, static_cast<float>(r.right));
        request.extent->top = std::min(request.extent->top, static_cast<float>(r.top));
        request.extent->bottom = std::max(request.extent->bottom, static_cast<float>(r.bottom));
    }
    surface.DrawThickLineAA(r.left, r.top, r.right - 1, r.bottom - 1, black, 1, 0);
    surface.DrawThickLineAA(r.right - 1, r.top, r.left, r.bottom - 1, black, 1, 0);
    // Transitions and turns leave no mark on a box that does not move.
    const uint32_t unshown = render::MakeColorRef(150, 130, 255);
    if (record.m_Shape && EffectMarkerColor(*record.m_Shape) == unshown)
        ShapeByFrame::DrawRectOutline(surface, marked, static_cast<int>(4.0f * request.zoom), unshown);
    record.DrawNameLabel(surface, r.left, r.right - 1, r.top, 12);
}

// A handle drag of the box from the state it began with (its place x, y and
// size w, h), given the reference edges and the drag's factors: the new place
// and size. A change of at most a pixel on one side keeps that side.
struct Stretch {
    float x, y, width, height;
};

inline Stretch StretchBox(float x, float y, float w, float h, float left, float right, float top, float bottom,
                          float fx1, float fx2, float fy1, float fy2)
{
    Stretch s{x + (x - left) * fx2 + (right - x) * fx1, y + (y - top) * fy2 + (bottom - y) * fy1, w, h};
    const float dx = w * fx2 - w * fx1, dy = h * fy2 - h * fy1;
    if (std::fabs(dx) > 1 && std::fabs(dy) > 1) {
        s.width = w * (dx / w + 1);
        s.height = h * (dy / h + 1);
    } else if (std::fabs(dx) > 1) {
        s.width = w * (dx / w + 1);
    } else {
        s.height = h * (dy / h + 1);
    }
    return s;
}

}  // namespace framebox
