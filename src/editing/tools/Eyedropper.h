// The eye droppers of the colour window: a click on a shape puts its
// colour, or its gradient, into the open window.
#pragma once

#include "editing/tools/DrawTool.h"

namespace tools {

enum : int { kToolColorEyeDropper = 700, kToolGradientEyeDropper = 701 };
inline constexpr int kCursorEyeDropper = 174;

class ColorEyeDropperTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    int GetCursorId() const override { return kCursorEyeDropper; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
};

class GradientEyeDropperTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    int GetCursorId() const override { return kCursorEyeDropper; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
};

}  // namespace tools
