// The point tools that change an outline's kind: a point inserted in every
// key frame, a straight segment bent into a curve, an open outline extended.
#pragma once

#include "editing/tools/PointTools.h"

namespace tools {

enum : int { kToolAddPointAllFrames = 32904, kToolAddCurve = 32788, kToolExtendCurve = 32883 };

// The point goes into the shape in every key frame that shows it; the press
// goes on as the new point's drag.
class AddPointAllFrTool : public AddPointTool {
public:
    using AddPointTool::AddPointTool;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
};

// A straight segment becomes a curve whose control point follows the
// press. The outline's kind changes in every frame, so the undo history
// goes.
class AddCurveTool : public MovePointTool {
public:
    using MovePointTool::MovePointTool;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;

protected:
    int HoverCursor(IntPoint point) const override;
};

// A point appended to the selected end of an open outline (the nearer end
// when the whole shape is selected), dragged on with the same press.
class ExtendCurveTool : public MovePointTool {
public:
    using MovePointTool::MovePointTool;
    void OnLButtonDown(unsigned flags, IntPoint point) override;

protected:
    int HoverCursor(IntPoint) const override { return kCursorInsert; }
};

}  // namespace tools
