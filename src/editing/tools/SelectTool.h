// Select/Move Objects: a click selects the topmost object under the
// pointer, Shift adds or toggles, a drag on empty stage selects what a
// rubber band encloses, a drag inside the selection moves it, the arrow
// keys nudge it. A press on an edge of the main movie's frame drags that
// edge and resizes the movie about its centre.
#pragma once

#include <chrono>

#include "editing/tools/DrawTool.h"

namespace tools {

class SelectShapesTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    // Over an edge of the movie frame that a press would drag: the sizing
    // cursor of its axis.
    int GetCursorId() const override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void OnLButtonDblClk(unsigned flags, IntPoint point) override;
    void FindHover(IntPoint point) override;

    // Escape during a drag: a move goes back with its undo step, an edge
    // drag gives the movie its size back, a band goes.
    void CancelDrag() override;

    // The first 50 ms of a drag do nothing (a shaky click is no move).
    static constexpr std::chrono::milliseconds kClickDelay{50};

private:
    bool ClickDelayElapsed() const;
    // Selection by a click and by a band; true when anything changed.
    bool SelectAt(unsigned flags, IntPoint point);
    // The selection a click or band is about to replace, for Last Selection.
    void RememberSelection(const CVKeyFrame* frame);
    bool SelectInBand(unsigned flags, IntPoint a, IntPoint b);

    // An edge of the movie frame under a press: 1 top, 2 bottom, 3 left,
    // 4 right, 0 none.
    int EdgeAt(IntPoint point) const;
    void DragEdge(IntPoint point);

    bool m_bMoving = false;
    int m_nEdge = 0;
    int m_nHoverEdge = 0;
    // How far each edge has been dragged, in view pixels.
    int m_nEdgeDeltaTop = 0, m_nEdgeDeltaBottom = 0, m_nEdgeDeltaLeft = 0, m_nEdgeDeltaRight = 0;
    int m_nStartMovieWidth = 0, m_nStartMovieHeight = 0;
    IntPoint m_ptDragStartRaw;
    std::chrono::steady_clock::time_point m_Pressed;
};

// The same tool in the other selection scopes (the command that chooses one
// sets the scope): all frames, this frame to the first, to the last.
class SelectShapesAllFrTool : public SelectShapesTool {
public:
    using SelectShapesTool::SelectShapesTool;
};
class SelectShapesToStart : public SelectShapesTool {
public:
    using SelectShapesTool::SelectShapesTool;
};
class SelectShapesToEnd : public SelectShapesTool {
public:
    using SelectShapesTool::SelectShapesTool;
};

}  // namespace tools
