// The view tools: they change how the stage is shown, never what it holds,
// and record nothing for undo. The click-zoom tools stay current; the zoom
// rectangle and the pan tool are one-shot: their release gives back the
// tool (and for pan the overlay) that was current before them.
#pragma once

#include "editing/tools/DrawTool.h"

namespace tools {

// The zoom a dragged band gives: the view over the band's size (a band
// counts as at least 60 x 40 pixels), the larger of the two ratios times
// the zoom, in whole steps; 0.5 when that is 0.
float ZoomForBand(int viewWidth, int viewHeight, int bandWidth, int bandHeight, float zoom);
// The zooms a click gives: in, one whole step up (below 0.6, straight to
// 1); out, one whole step down, never below 0.5.
float ZoomInStep(float zoom);
float ZoomOutStep(float zoom);

// The click-zoom tools: every press zooms about the clicked stage point.
class ZoomTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    void OnLButtonDown(unsigned, IntPoint) override {}

protected:
    // Zoom 1 centres the canvas; any other keeps the clicked stage point in
    // the middle of the view.
    void ZoomAbout(IntPoint point, float zoom);
};

class ZoomInTool : public ZoomTool {
public:
    using ZoomTool::ZoomTool;
    int GetCursorId() const override { return 4864; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
};

class ZoomOutTool : public ZoomTool {
public:
    using ZoomTool::ZoomTool;
    int GetCursorId() const override { return 4865; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
};

// A press starts the drag with the mouse captured.
class CViewDragTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void EndOperation() override;

protected:
    // The end of the drag: false when none was under way.
    bool EndViewDrag(unsigned flags, IntPoint point);
};

class ZoomInToFitTool : public CViewDragTool {
public:
    using CViewDragTool::CViewDragTool;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
};

class HandTool : public CViewDragTool {
public:
    using CViewDragTool::CViewDragTool;
    int GetCursorId() const override { return 201; }
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
};

}  // namespace tools
