// The tool that drags the movie frame, and the stage with it, to another
// place in the view. Only the view moves: the document's coordinates, and
// so every export and render, stay as they were.
#pragma once

#include "editing/tools/ViewTools.h"

namespace tools {

// The command that chooses the tool.
inline constexpr int kToolMovieFrame = 33078;

// The offset a drag gives: the pointer's travel in stage units (truncated
// toward zero) added to the offset at the press.
IntPoint DraggedFrameOffset(IntPoint start, IntPoint point, float zoom, IntPoint startOffset);

// One drag, then the default select tool takes over.
class CDragMovieFrameTool : public CViewDragTool {
public:
    using CViewDragTool::CViewDragTool;
    int GetCursorId() const override { return kCursorSizeAll; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;

private:
    IntPoint m_ptStartFrameOffset{};
};

}  // namespace tools
